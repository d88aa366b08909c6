// Text layout: UTF-8 decoding, line breaking and alignment, and the quads that draw a text.
// Drawing itself (tint, alpha, scaling) is the draw service's; this only says what goes where.
#pragma once

#include "engine/gfx/font.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class HAlign { Left = 0, Center = 1, Right = 2 }; // fa_left fa_center fa_right
enum class VAlign { Top = 0, Middle = 1, Bottom = 2 }; // fa_top fa_middle fa_bottom

// One glyph to draw: a cell of the atlas and where its top-left goes, unscaled, relative to the
// text's origin point (0,0) = the x,y passed to draw_text.
struct GlyphQuad {
    const Image* atlas;
    int sx, sy, sw, sh;
    double dx, dy;
};

// Lines split at "\n" (also "\r\n" and "\r"); "#" only through string_hash_to_newline, which the
// game calls itself. sep < 0 means the font's line height; wrap_w < 0 means no wrapping; lines
// break at spaces, and a word wider than wrap_w stays whole on a line of its own. The whole block
// is aligned: each line against x by its own width, the block against y by its height.
std::vector<GlyphQuad> layout_text(const Font& f, std::string_view utf8, HAlign h, VAlign v,
                                   double sep, double wrap_w);
// The widest line, in pixels.
double text_width(const Font& f, std::string_view utf8, double sep = -1, double wrap_w = -1);
// Lines times the separation.
double text_height(const Font& f, std::string_view utf8, double sep = -1, double wrap_w = -1);

// The text lines after breaking, as they would be drawn (for wrapping checks and tools).
std::vector<std::u32string> layout_lines(const Font& f, std::string_view utf8, double wrap_w);

// Every "#" becomes "\n".
std::string string_hash_to_newline(std::string_view s);

// Invalid bytes become U+FFFD (one per maximal invalid sequence); never fails.
std::u32string utf8_decode(std::string_view s);
std::string utf8_encode(std::u32string_view s);

} // namespace eng
