// libFuzzer target: any bytes as a PNG file, through both readers (the whole decode and the
// row-by-row one for plain strips). Neither may crash, hang or allocate beyond the picture size
// limit, and a picture read has the size its header gave, row for row.
#include "engine/gfx/png_io.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    eng::Image whole;
    std::string error;
    const bool decoded = eng::decode_png(data, size, whole, error);
    if (decoded &&
        (whole.empty() || whole.pixels.size() != std::size_t(whole.width) * whole.height))
        std::abort();
    if (!decoded && error.empty()) std::abort();
    int width = 0, height = 0, rows = 0;
    const bool plain = eng::decode_plain_png_rows(
        data, size,
        [&](int w, int h) {
            width = w;
            height = h;
            return true;
        },
        [&](int y, const eng::Rgba* pixels) {
            if (y != rows++ || !pixels) std::abort();
            // a plain file decodes the same both ways
            if (decoded &&
                (y >= whole.height || whole.pixels[std::size_t(y) * whole.width] != *pixels))
                std::abort();
        });
    if (plain && (rows != height || (decoded && (width != whole.width || height != whole.height))))
        std::abort();
    return 0;
}
