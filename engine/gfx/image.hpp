// An RGBA picture in memory: sprite frames, font atlases, the application surface.
#pragma once

#include <cstdint>
#include <vector>

namespace eng {

struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Rgba&) const = default;
};

struct Image {
    int width = 0, height = 0;
    std::vector<Rgba> pixels; // row-major, width*height
    Image() = default;
    Image(int w, int h, Rgba fill = {}) : width(w), height(h), pixels(std::size_t(w) * h, fill) {}
    Rgba& at(int px, int py) { return pixels[std::size_t(py) * width + px]; }
    const Rgba& at(int px, int py) const { return pixels[std::size_t(py) * width + px]; }
    bool empty() const { return width <= 0 || height <= 0; }
};

} // namespace eng
