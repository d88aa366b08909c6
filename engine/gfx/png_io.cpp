/*
 * Turns PNG bytes into RGBA pictures and back through libpng, by two reading routes. The general
 * route uses libpng's simplified png_image calls and converts a picture whole; the plain route
 * uses the row reader and hands rows to a callback as they are decoded. The reading functions that
 * take a path load the file into memory first and then share the memory decoders' code. Writing
 * encodes in memory before a file is touched. Both routes apply the same size limits before pixels
 * are allocated.
 */
#include "engine/gfx/png_io.hpp"

#include "engine/core/file_read.hpp"
#include "engine/gfx/font.hpp"
#include "engine/io/files.hpp"

#include <png.h>

#include <csetjmp>
#include <cstring>

namespace eng {

namespace {

// Larger pictures are certainly a broken file; refuse them before allocating. The largest the
// game reads is a font atlas.
constexpr png_uint_32 max_side = 16384;
constexpr std::uint64_t max_pixels = std::uint64_t(max_font_atlas_side) * max_font_atlas_side;

// libpng's simplified calls need a zeroed struct with its version set. The zeroes also make
// png_image_free do nothing on an image that was never opened, so failure paths can call it
// regardless.
png_image fresh_image() {
    png_image img;
    std::memset(&img, 0, sizeof img);
    img.version = PNG_IMAGE_VERSION;
    return img;
}

// On refusal this has already freed img, so the caller only returns. On success img is still open
// and the caller must finish or free it.
bool size_supported(png_image& img, std::string& error) {
    if (img.width == 0 || img.height == 0 || img.width > max_side || img.height > max_side ||
        std::uint64_t(img.width) * img.height > max_pixels) {
        error = "unsupported picture size " + std::to_string(img.width) + "x" +
                std::to_string(img.height);
        png_image_free(&img);
        return false;
    }
    return true;
}

// Expects an image whose header has been read. Decodes into a local picture and moves it to out
// only at the end, so a fault halfway leaves out as it was.
bool finish_read(png_image& img, Image& out, std::string& error) {
    if (!size_supported(img, error)) return false;
    img.format = PNG_FORMAT_RGBA;
    Image result(static_cast<int>(img.width), static_cast<int>(img.height));
    // A row stride of 0 means tightly packed rows, width * 4 bytes for this format, which is how
    // Image lays out its pixels. A successful finish also releases img, so only the failure branch
    // frees it.
    if (!png_image_finish_read(&img, nullptr, result.pixels.data(), 0, nullptr)) {
        error = img.message;
        png_image_free(&img);
        return false;
    }
    out = std::move(result);
    return true;
}

bool check_writable(const Image& img, std::string& error) {
    // libpng gets a bare pointer and reads width * height pixels from it: a 2x2 image holding
    // three pixels would be read past its end.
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

// libpng reports faults by jumping back to the setjmp of the reading function; the plain-row
// reader below keeps no C++ object alive across those jumps.
[[noreturn]] void jump_on_error(png_structp png, png_const_charp /*message*/) {
    // libpng requires that an error handler never returns. The value 1 makes the setjmp in
    // progress yield non-zero, so that function returns false.
    png_longjmp(png, 1);
}
// Given to libpng because its default handler prints warnings to stderr.
void ignore_warning(png_structp /*png*/, png_const_charp /*message*/) {}

struct PlainHeader {
    png_uint_32 width = 0, height = 0;
    bool plain = false;
};

// The bytes of a file read whole, handed to libpng as it asks for them.
struct MemoryInput {
    // Points into the caller's bytes without owning them, so they must outlive the libpng reader.
    const std::uint8_t* at;
    std::size_t left;
};
void read_memory(png_structp png, png_bytep out, png_size_t count) {
    auto* in = static_cast<MemoryInput*>(png_get_io_ptr(png));
    // png_error does not return, so a truncated file never reaches the copy.
    if (count > in->left) png_error(png, "the file ends early");
    std::memcpy(out, in->at, count);
    in->at += count;
    in->left -= count;
}

bool read_plain_header(png_structp png, png_infop info, MemoryInput& input, PlainHeader& out) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_read_fn(png, &input, read_memory);
    png_read_info(png, info);
    int depth = 0, colour = 0, interlace = 0;
    png_get_IHDR(png, info, &out.width, &out.height, &depth, &colour, &interlace, nullptr, nullptr);
    // read_png converts from a gamma other than sRGB's and knows nothing of the others
    constexpr png_fixed_point srgb_gamma = 45455; // 1/2.2, as an sRGB chunk implies
    // Stays at this value when the file states no gamma, so such a file counts as plain.
    png_fixed_point gamma = srgb_gamma;
    if (png_get_valid(png, info, PNG_INFO_gAMA)) png_get_gAMA_fixed(png, info, &gamma);
    const bool palette = colour == PNG_COLOR_TYPE_PALETTE;
    out.plain = depth == 8 && (colour == PNG_COLOR_TYPE_RGBA || palette) &&
                interlace == PNG_INTERLACE_NONE && gamma == srgb_gamma &&
                png_get_valid(png, info, PNG_INFO_iCCP | PNG_INFO_sBIT) == 0 && out.width > 0 &&
                out.height > 0 && out.width <= max_side && out.height <= max_side &&
                std::uint64_t(out.width) * out.height <= max_pixels;
    if (out.plain && palette) {
        // each index becomes its colour, its alpha the transparency chunk's or opaque
        png_set_palette_to_rgb(png);
        if (png_get_valid(png, info, PNG_INFO_tRNS) != 0)
            png_set_tRNS_to_alpha(png);
        else
            png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
        // Row sizes reflect the requested conversions only after this call. A palette row 100
        // pixels wide goes from 100 bytes to 400, the size of the caller's line buffer; any other
        // size would not fit it, so plain is withdrawn.
        png_read_update_info(png, info);
        out.plain = png_get_rowbytes(png, info) == std::size_t(out.width) * sizeof(Rgba);
    }
    return true;
}

// Sets its own setjmp because a jump into read_plain_header, which has returned by now, would be
// undefined. Each row overwrites line, so the callback must copy what it wants to keep.
bool read_plain_body(png_structp png, png_uint_32 height, Rgba* line,
                     const std::function<void(int, const Rgba*)>& row) {
    if (setjmp(png_jmpbuf(png))) return false;
    for (png_uint_32 y = 0; y < height; ++y) {
        png_read_row(png, reinterpret_cast<png_bytep>(line), nullptr);
        row(static_cast<int>(y), line);
    }
    // Reads the chunks after the pixels. A fault here gives false although every row was
    // delivered, so rows count only once the result is true.
    png_read_end(png, nullptr);
    return true;
}

// A picture file read whole: bounded and regular-file checked, so no pipe can stall the game.
bool read_picture_file(const std::string& path, std::string& bytes, std::string& error) {
    FileRead r = read_file(path, file_kind::picture);
    if (r.status != FileRead::Status::ok) {
        error = r.status == FileRead::Status::absent ? "no such file" : r.error;
        return false;
    }
    bytes = std::move(r.bytes);
    return true;
}

const std::uint8_t* bytes_of(const std::string& s) {
    return reinterpret_cast<const std::uint8_t*>(s.data());
}

} // namespace

bool read_plain_png_rows(const std::string& path, const std::function<bool(int, int)>& begin,
                         const std::function<void(int, const Rgba*)>& row) {
    std::string bytes, error;
    return read_picture_file(path, bytes, error) &&
           decode_plain_png_rows(bytes_of(bytes), bytes.size(), begin, row);
}

bool decode_plain_png_rows(const std::uint8_t* data, std::size_t size,
                           const std::function<bool(int, int)>& begin,
                           const std::function<void(int, const Rgba*)>& row) {
    // Null data becomes an empty input, which fails at libpng's first read.
    MemoryInput input{data, data ? size : 0};
    png_structp png =
        png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, jump_on_error, ignore_warning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    bool read = false;
    PlainHeader head;
    // The order matters: begin is called only for a header that was read and found plain, and no
    // row arrives unless it accepts.
    if (info && read_plain_header(png, info, input, head) && head.plain &&
        begin(static_cast<int>(head.width), static_cast<int>(head.height))) {
        // Allocated here, outside the functions that call setjmp, so an error jump cannot skip its
        // destructor.
        std::vector<Rgba> line(head.width);
        read = read_plain_body(png, head.height, line.data(), row);
    }
    // Reached on every path, and accepts a null png or a missing info when creation failed.
    png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    return read;
}

bool read_png(const std::string& path, Image& out, std::string& error) {
    std::string bytes;
    return read_picture_file(path, bytes, error) &&
           decode_png(bytes_of(bytes), bytes.size(), out, error);
}

// The file is still read whole, but only its header is parsed; width and height are set on success
// alone.
bool read_png_size(const std::string& path, int& width, int& height, std::string& error) {
    std::string bytes;
    if (!read_picture_file(path, bytes, error)) return false;
    png_image img = fresh_image();
    if (!png_image_begin_read_from_memory(&img, bytes.data(), bytes.size())) {
        error = img.message;
        png_image_free(&img);
        return false;
    }
    if (!size_supported(img, error)) return false;
    width = static_cast<int>(img.width);
    height = static_cast<int>(img.height);
    // No pixel read follows to release img, so it is freed here.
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
    // Encoded in memory and written as the saves are: libpng's own file writer removes its
    // target when a write fails, so a full disk would lose the old picture.
    std::vector<std::uint8_t> bytes;
    if (!encode_png(img, bytes, error)) return false;
    // An empty string means success, so error is also cleared when the write succeeds.
    error = write_file_atomically(
        path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), false);
    return error.empty();
}

// A failed first pass leaves out untouched; a failed second one leaves it resized with unusable
// contents.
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
    // The second call sets size to the bytes it wrote, so out ends exactly there.
    out.resize(size);
    return true;
}

} // namespace eng
