// Whether instances' masks meet: boxes first, then the per-pixel shapes of precise sprites.
#pragma once

#include "engine/collision/masks.hpp"
#include "engine/world/instance.hpp"

namespace eng {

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

} // namespace eng
