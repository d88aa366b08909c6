/*
 * Lays the text out relative to its own origin, joins the glyph quads into one box, and only then
 * applies the call's scale and position.
 */
#include "tests/support/text_box.hpp"

#include "engine/gfx/text.hpp"

#include <algorithm>

namespace support {

std::optional<Box> ink_box(const eng::FontTable& fonts, const eng::DrawCall& call) {
    if (call.kind != eng::DrawKind::Text) return std::nullopt;
    const eng::Font* font = call.font >= 0 ? fonts.find(call.font) : nullptr;
    if (!font) font = fonts.fallback_font();
    if (!font) return std::nullopt;
    const auto quads =
        eng::layout_text(*font, call.text, call.halign, call.valign, call.sep, call.wrap);
    if (quads.empty()) return std::nullopt;
    // Inverted bounds let the first quad set all four edges.
    Box b{1e300, 1e300, -1e300, -1e300};
    for (const eng::GlyphQuad& q : quads) {
        b.left = std::min(b.left, q.dx);
        b.top = std::min(b.top, q.dy);
        b.right = std::max(b.right, q.dx + q.sw);
        b.bottom = std::max(b.bottom, q.dy + q.sh);
    }
    // Scaling is about the call's position: a left edge of -10 at x 100 with xscale 2 gives 80.
    return Box{call.x + b.left * call.xscale, call.y + b.top * call.yscale,
               call.x + b.right * call.xscale, call.y + b.bottom * call.yscale};
}

} // namespace support
