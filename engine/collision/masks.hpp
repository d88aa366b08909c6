// Collision shapes of instances: bounding boxes with inclusive integer edges (a pixel belongs to
// a box when its centre lies inside the scaled mask box) and per-pixel tests for precise sprites.
#pragma once

#include "engine/world/instance.hpp"
#include "engine/world/sprites.hpp"

namespace eng {

// Coordinates far beyond any room are clamped to this many pixels, so that turning a double into
// a pixel is always defined and sums of pixels stay within int.
inline constexpr int pixel_limit = 1 << 30;
// The pixel at or before v (floor) and at or after v (ceil), within +-pixel_limit; NaN, which
// is no place, gives -pixel_limit.
int pixel_floor(double v);
int pixel_ceil(double v);

// The box of a sprite's mask placed at (x, y) with the given scale; empty without a sprite.
BBox mask_bbox(const SpriteInfo* s, double x, double y, double xscale, double yscale);

// Whether the mask of a (placed at ax, ay) overlaps the mask of b at its own position.
// With prec false only the boxes are compared.
bool masks_overlap(const Instance& a, double ax, double ay, const Instance& b, bool prec = true);

// One instance's mask placed at a point, prepared for testing against many others.
struct MaskProbe {
    MaskProbe(const Instance& inst, double px, double py);
    // Whether the probe meets other, whose box at its own position is other_box.
    bool meets(const Instance& other, const BBox& other_box) const;
    const Instance& self;
    double x, y;
    const SpriteInfo* sprite;
    const PixelMask* mask; // precise shape, or nullptr for the whole box
    BBox box;
};

// Whether the instance's mask covers the pixel (px, py) (floored).
bool mask_covers_point(const Instance& inst, double px, double py, bool prec = true);
// Whether the instance's mask meets the inclusive pixel rectangle.
bool mask_meets_rect(const Instance& inst, const BBox& rect, bool prec = true);

inline bool boxes_overlap(const BBox& a, const BBox& b) {
    return !a.empty() && !b.empty() && a.left <= b.right && b.left <= a.right &&
           a.top <= b.bottom && b.top <= a.bottom;
}

} // namespace eng
