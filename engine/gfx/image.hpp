// An RGBA picture in memory: sprite frames, font atlases, the application surface.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace eng {

struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Rgba&) const = default;
};

// Each row of a picture as runs of clear (alpha 0), opaque (alpha 255) and partly covered
// pixels, so that drawing it passes over the clear ones and copies the opaque ones whole. Made
// by index_runs once a picture's pixels are final (sprite frames, font atlases); the renderer
// trusts it, so pixels written afterwards need index_runs again.
struct RowRuns {
    enum Kind : std::uint8_t { Clear, Opaque, Partial };
    struct Run {
        std::int32_t end; // one past its last column; it begins where the one before ends
        Kind kind;
    };
    std::vector<std::uint32_t> first; // row y's runs are runs[first[y]] .. runs[first[y + 1]]
    std::vector<Run> runs;
    bool empty() const { return first.empty(); }
};

struct Image {
    int width = 0, height = 0;
    std::vector<Rgba> pixels; // row-major, width*height
    RowRuns runs;             // empty unless index_runs made it for these pixels
    Image() = default;
    Image(int w, int h, Rgba fill = {}) : width(w), height(h), pixels(std::size_t(w) * h, fill) {}
    Rgba& at(int px, int py) { return pixels[std::size_t(py) * width + px]; }
    const Rgba& at(int px, int py) const { return pixels[std::size_t(py) * width + px]; }
    bool empty() const { return width <= 0 || height <= 0; }
};

// Every frame clears, composites and shows whole surfaces, so these copy memory in blocks: a loop
// a pixel at a time is what makes unoptimised (test) builds slow.

// Sets n pixels from p on to colour, doubling the copied block each time.
inline void fill_pixels(Rgba* p, std::size_t n, Rgba colour) {
    if (n == 0) return;
    p[0] = colour;
    for (std::size_t done = 1; done < n;) {
        const std::size_t k = std::min(done, n - done);
        std::memcpy(p + done, p, k * sizeof(Rgba));
        done += k;
    }
}

// Makes `to` a copy of `from`, reusing its buffer once the size is settled.
inline void copy_image(Image& to, const Image& from) {
    to.width = from.width;
    to.height = from.height;
    to.runs = from.runs;
    to.pixels.resize(from.pixels.size());
    if (!from.pixels.empty())
        std::memcpy(to.pixels.data(), from.pixels.data(), from.pixels.size() * sizeof(Rgba));
}

// Makes img.runs for its pixels as they are now.
void index_runs(Image& img);

} // namespace eng
