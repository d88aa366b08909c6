// Where a recorded text lands: the box of its glyphs' ink, laid out as the runner draws it (font,
// alignment, line distance, wrapping and scale of the call), for tests that check that a text
// sits inside its panel or is centred in it.
#pragma once

#include "engine/gfx/draw_log.hpp"
#include "engine/gfx/font.hpp"

#include <optional>

namespace support {

struct Box {
    double left, top, right, bottom; // right and bottom: one past the last pixel
    double centre_x() const { return (left + right) / 2; }
    double centre_y() const { return (top + bottom) / 2; }
    bool inside(const Box& outer, double margin = 0) const {
        return left >= outer.left + margin && top >= outer.top + margin &&
               right <= outer.right - margin && bottom <= outer.bottom - margin;
    }
};

// The ink of a text call (unrotated); nullopt for a call that is no text or draws no glyph.
std::optional<Box> ink_box(const eng::FontTable& fonts, const eng::DrawCall& call);

} // namespace support
