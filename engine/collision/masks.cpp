#include "engine/collision/masks.hpp"

#include <algorithm>
#include <cmath>

namespace eng {

int pixel_floor(double v) {
    constexpr double lim = pixel_limit;
    if (!(v > -lim)) return -pixel_limit; // NaN too
    if (v >= lim) return pixel_limit;
    return static_cast<int>(std::floor(v));
}

int pixel_ceil(double v) {
    constexpr double lim = pixel_limit;
    if (!(v > -lim)) return -pixel_limit;
    if (v >= lim) return pixel_limit;
    return static_cast<int>(std::ceil(v));
}

namespace {

// First pixel whose centre lies at or after edge, and last one whose centre lies before edge.
// A NaN edge gives an empty box: last_pixel < first_pixel.
int first_pixel(double edge) {
    return pixel_ceil(edge - 0.5);
}
int last_pixel(double edge) {
    return pixel_ceil(edge - 0.5) - 1;
}

} // namespace

BBox mask_bbox(const SpriteInfo* s, double x, double y, double xscale, double yscale) {
    if (!s) return {};
    double l = x + xscale * (s->bbox_left - s->xorig);
    double r = x + xscale * (s->bbox_right + 1 - s->xorig);
    double t = y + yscale * (s->bbox_top - s->yorig);
    double b = y + yscale * (s->bbox_bottom + 1 - s->yorig);
    if (l > r) std::swap(l, r);
    if (t > b) std::swap(t, b);
    return {first_pixel(l), first_pixel(t), last_pixel(r), last_pixel(b)};
}

} // namespace eng
