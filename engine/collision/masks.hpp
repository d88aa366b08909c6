// Collision shapes: where a sprite's mask box lies in the room (a pixel belongs to a box when its
// centre lies inside the scaled mask box) and how doubles become pixels.
#pragma once

#include "engine/collision/bbox.hpp"
#include "engine/collision/sprites.hpp"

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

// Whether the segment meets the box's area [left, right + 1] x [top, bottom + 1].
bool segment_meets_box(double x1, double y1, double x2, double y2, const BBox& b);

} // namespace eng
