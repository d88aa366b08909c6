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

// Liang-Barsky clip against the box's area.
bool segment_meets_box(double x1, double y1, double x2, double y2, const BBox& b) {
    double t0 = 0, t1 = 1;
    const double dx = x2 - x1, dy = y2 - y1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1 - b.left, b.right + 1 - x1, y1 - b.top, b.bottom + 1 - y1};
    for (int k = 0; k < 4; ++k) {
        if (p[k] == 0) {
            if (q[k] < 0) return false;
            continue;
        }
        const double t = q[k] / p[k];
        if (p[k] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1) return false;
    }
    return true;
}

} // namespace eng
