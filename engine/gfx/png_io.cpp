#include "engine/gfx/png_io.hpp"

#include <png.h>

#include <cstring>

namespace eng {

namespace {

// Larger pictures are certainly a broken file; refuse them before allocating.
constexpr png_uint_32 max_side = 16384;

png_image fresh_image() {
    png_image img;
    std::memset(&img, 0, sizeof img);
    img.version = PNG_IMAGE_VERSION;
    return img;
}

bool size_supported(png_image& img, std::string& error) {
    if (img.width == 0 || img.height == 0 || img.width > max_side || img.height > max_side) {
        error = "unsupported picture size " + std::to_string(img.width) + "x" +
                std::to_string(img.height);
        png_image_free(&img);
        return false;
    }
    return true;
}

bool finish_read(png_image& img, Image& out, std::string& error) {
    if (!size_supported(img, error)) return false;
    img.format = PNG_FORMAT_RGBA;
    Image result(static_cast<int>(img.width), static_cast<int>(img.height));
    if (!png_image_finish_read(&img, nullptr, result.pixels.data(), 0, nullptr)) {
        error = img.message;
        png_image_free(&img);
        return false;
    }
    out = std::move(result);
    return true;
}

bool check_writable(const Image& img, std::string& error) {
    if (img.empty() || img.pixels.size() != std::size_t(img.width) * img.height) {
        error = "empty or malformed image";
        return false;
    }
    return true;
}

png_image write_header(const Image& img) {
    png_image png = fresh_image();
    png.width = static_cast<png_uint_32>(img.width);
    png.height = static_cast<png_uint_32>(img.height);
    png.format = PNG_FORMAT_RGBA;
    return png;
}

} // namespace

bool read_png(const std::string& path, Image& out, std::string& error) {
    png_image img = fresh_image();
    if (!png_image_begin_read_from_file(&img, path.c_str())) {
        error = img.message;
        png_image_free(&img);
        return false;
    }
    return finish_read(img, out, error);
}

bool read_png_size(const std::string& path, int& width, int& height, std::string& error) {
    png_image img = fresh_image();
    if (!png_image_begin_read_from_file(&img, path.c_str())) {
        error = img.message;
        png_image_free(&img);
        return false;
    }
    if (!size_supported(img, error)) return false;
    width = static_cast<int>(img.width);
    height = static_cast<int>(img.height);
    png_image_free(&img);
    return true;
}

bool decode_png(const std::uint8_t* data, std::size_t size, Image& out, std::string& error) {
    png_image img = fresh_image();
    if (!data || !png_image_begin_read_from_memory(&img, data, size)) {
        error = data ? img.message : "no data";
        png_image_free(&img);
        return false;
    }
    return finish_read(img, out, error);
}

bool write_png(const std::string& path, const Image& img, std::string& error) {
    if (!check_writable(img, error)) return false;
    png_image png = write_header(img);
    if (!png_image_write_to_file(&png, path.c_str(), 0, img.pixels.data(), 0, nullptr)) {
        error = png.message;
        png_image_free(&png);
        return false;
    }
    return true;
}

bool encode_png(const Image& img, std::vector<std::uint8_t>& out, std::string& error) {
    if (!check_writable(img, error)) return false;
    png_image png = write_header(img);
    png_alloc_size_t size = 0;
    // first call measures, second writes
    if (!png_image_write_to_memory(&png, nullptr, &size, 0, img.pixels.data(), 0, nullptr)) {
        error = png.message;
        png_image_free(&png);
        return false;
    }
    out.resize(size);
    if (!png_image_write_to_memory(&png, out.data(), &size, 0, img.pixels.data(), 0, nullptr)) {
        error = png.message;
        png_image_free(&png);
        return false;
    }
    out.resize(size);
    return true;
}

} // namespace eng
