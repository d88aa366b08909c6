/*
 * Answers whether two placed instances, or an instance and a pixel rectangle, touch. The tests go
 * from cheap to costly: a missing sprite or boxes that miss each other end them early, and the
 * shared rectangle is scanned pixel by pixel only when a precise mask takes part. MaskProbe looks
 * up its own sprite, mask and box once, to be reused against many others. Box edges are inclusive
 * pixels throughout.
 */
#include "engine/world/contact.hpp"

#include "engine/world/world.hpp"

#include <algorithm>

namespace eng {

namespace {

const SpriteInfo* sprite_of(const Instance& inst) {
    const int s = inst.collision_sprite();
    return s < 0 ? nullptr : inst.world().sprites.find(s);
}

// Is the pixel (px, py) solid for an instance at (ix, iy) whose box is known to contain it?
bool solid_at(const Instance& inst, const SpriteInfo& s, const PixelMask* m, double ix, double iy,
              int px, int py) {
    if (!m) return true;
    // Maps the pixel's centre back into the sprite: take off the position, undo the scale, add the
    // origin. With px 12, ix 10, scale 2 and xorig 4, u is 2.5 / 2 + 4 = 5.25, so column 5 is
    // read. A negative scale mirrors the lookup.
    const double u = (px + 0.5 - ix) / inst.image_xscale + s.xorig;
    const double v = (py + 0.5 - iy) / inst.image_yscale + s.yorig;
    return m->at(pixel_floor(u), pixel_floor(v));
}

// Null tells solid_at() to count the whole box as solid. The mask depends on image_index, so it
// can change as the instance animates.
const PixelMask* precise_mask(const Instance& inst, const SpriteInfo& s, bool prec) {
    return prec && s.precise ? s.mask_for(inst.image_index) : nullptr;
}

} // namespace

// Sprite, mask and box are taken as they are now, so a probe must be made again after the instance
// changes its sprite, scale or image_index.
MaskProbe::MaskProbe(const Instance& inst, double px, double py)
    : self(inst), x(px), y(py), sprite(sprite_of(inst)),
      mask(sprite ? precise_mask(inst, *sprite, true) : nullptr),
      box(mask_bbox(sprite, px, py, inst.image_xscale, inst.image_yscale)) {}

bool MaskProbe::meets(const Instance& other, const BBox& other_box) const {
    if (!boxes_overlap(box, other_box)) return false;
    const SpriteInfo* so = sprite_of(other);
    if (!so) return false;
    const PixelMask* mo = precise_mask(other, *so, true);
    if (!mask && !mo) return true;
    // Only pixels inside both boxes can be solid in both: columns 0 to 9 and 6 to 15 share 6 to 9.
    const int l = std::max(box.left, other_box.left), r = std::min(box.right, other_box.right);
    const int t = std::max(box.top, other_box.top), b = std::min(box.bottom, other_box.bottom);
    for (int py = t; py <= b; ++py)
        for (int px = l; px <= r; ++px)
            if (solid_at(self, *sprite, mask, x, y, px, py) &&
                solid_at(other, *so, mo, other.x, other.y, px, py))
                return true;
    return false;
}

bool masks_overlap(const Instance& a, double ax, double ay, const Instance& b, bool prec) {
    const SpriteInfo* sa = sprite_of(a);
    const SpriteInfo* sb = sprite_of(b);
    if (!sa || !sb) return false;
    const BBox ba = mask_bbox(sa, ax, ay, a.image_xscale, a.image_yscale);
    const BBox bb = mask_bbox(sb, b.x, b.y, b.image_xscale, b.image_yscale);
    if (!boxes_overlap(ba, bb)) return false;
    const PixelMask* ma = precise_mask(a, *sa, prec);
    const PixelMask* mb = precise_mask(b, *sb, prec);
    // Without a precise shape on either side, the overlap of the boxes is already the answer.
    if (!ma && !mb) return true;
    const int l = std::max(ba.left, bb.left), r = std::min(ba.right, bb.right);
    const int t = std::max(ba.top, bb.top), btm = std::min(ba.bottom, bb.bottom);
    for (int py = t; py <= btm; ++py)
        for (int px = l; px <= r; ++px)
            if (solid_at(a, *sa, ma, ax, ay, px, py) && solid_at(b, *sb, mb, b.x, b.y, px, py))
                return true;
    return false;
}

bool mask_meets_rect(const Instance& inst, const BBox& rect, bool prec) {
    const SpriteInfo* s = sprite_of(inst);
    if (!s) return false;
    const BBox box = mask_bbox(s, inst.x, inst.y, inst.image_xscale, inst.image_yscale);
    if (!boxes_overlap(box, rect)) return false;
    const PixelMask* m = precise_mask(inst, *s, prec);
    if (!m) return true;
    // The rectangle is solid everywhere, so one solid pixel of the instance in the shared part is
    // enough.
    const int l = std::max(box.left, rect.left), r = std::min(box.right, rect.right);
    const int t = std::max(box.top, rect.top), b = std::min(box.bottom, rect.bottom);
    for (int py = t; py <= b; ++py)
        for (int px = l; px <= r; ++px)
            if (solid_at(inst, *s, m, inst.x, inst.y, px, py)) return true;
    return false;
}

bool mask_covers_point(const Instance& inst, double px, double py, bool prec) {
    const int ix = pixel_floor(px);
    const int iy = pixel_floor(py);
    // With inclusive edges a point is a rectangle of one pixel: (3.7, 8.2) tests pixel (3, 8).
    return mask_meets_rect(inst, BBox{ix, iy, ix, iy}, prec);
}

} // namespace eng
