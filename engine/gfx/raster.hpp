// The software renderer: everything the game draws ends up as these few operations on the RGBA
// application surface. Nearest-neighbour sampling, "over" alpha blending, pictures placed by an
// affine map and sampled by inverse mapping. Every operation clips to the target.
#pragma once

#include "engine/gfx/image.hpp"

namespace eng {

// Maps a point of the source cell (in source pixels from the cell's top-left) to target pixels:
// x' = a*x + b*y + tx, y' = c*x + d*y + ty. A target pixel is covered when its centre maps back
// inside the cell.
struct Affine {
    double a = 1, b = 0, c = 0, d = 1;
    double tx = 0, ty = 0;
};

// Whether a placement offset keeps pixel mapping exact in doubles: at most 20 fractional bits and
// far within int. Unit-scale placements at such offsets map pixels by whole-number steps.
bool exact_pixel_offset(double offset);

// Draws the sw by sh cell at (sx, sy) of src. Each source pixel is multiplied by tint (its rgb;
// tint.a is ignored) and its alpha by alpha (0..255), then blended over the target.
void blit(Image& dst, const Image& src, int sx, int sy, int sw, int sh, const Affine& m, Rgba tint,
          int alpha);
// Target pixels x0 <= x < x1, y0 <= y < y1.
struct PixelBounds {
    int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
};
// The target pixels that such a blit (at any alpha above 0) may write; false when it writes none.
bool blit_bounds(const Image& dst, const Image& src, int sx, int sy, int sw, int sh,
                 const Affine& m, PixelBounds& out);

// Whether such a blit sets every pixel of the target to an opaque one: an unscaled, unrotated
// placement over the whole target at full alpha, of a picture whose runs (index_runs) show
// every pixel it shows there opaque.
bool blit_covers(const Image& dst, const Image& src, int sx, int sy, int sw, int sh,
                 const Affine& m, int alpha);

// Fills the target pixels x0..x1, y0..y1 (inclusive) with colour at alpha (0..255).
void fill_rect(Image& dst, int x0, int y0, int x1, int y1, Rgba colour, int alpha);

// The same with four corner colours (top-left, top-right, bottom-right, bottom-left) mixed
// across the rectangle. Only the pixels where `only_edge` allows are drawn when it is set:
// the one-pixel frame of the rectangle.
void fill_rect_gradient(Image& dst, int x0, int y0, int x1, int y1, const Rgba corners[4],
                        int alpha, bool only_edge = false);

void clear(Image& dst, Rgba colour);

} // namespace eng
