/*
 * Sets the font globals and draws outlined text, message boxes and notices. A notice first tidies
 * its spaces, then holds its own font and centring in an OwnTextState while it measures the text,
 * draws the box and writes over it. The drawing colour is shared state that is not restored: the
 * box leaves it white, and the notice's text relies on that.
 */
#include "game/common/fonts.hpp"

#include "engine/core/numbers.hpp"
#include "engine/gfx/colour.hpp"
#include "engine/gfx/draw.hpp"
#include "game/assets/sprites.hpp"
#include "game/globals.hpp"

#include <algorithm>
#include <string>

namespace game {

void scr_font() {
    Globals& g = global();
    if (eng::eq(g.font_type, 0)) {
        if (eng::eq(g.lang, 6)) {
            g.font = fnt_cyrillic;
            g.txt_font = fnt_cyrillic;
        } else {
            // built anew at each call and never freed; the game calls this once per start
            g.font = eng::font_add_sprite(spr_font_glyphs, 32, true, 1);
            g.txt_font = fnt_text;
        }
    } else if (eng::eq(g.font_type, 1)) {
        g.font = fnt_sans;
        g.txt_font = fnt_sans;
    } else if (eng::eq(g.font_type, 2)) {
        g.font = fnt_serif;
        g.txt_font = fnt_serif;
    }
}

int pixel_font() {
    Globals& g = global();
    // A negative global means not built yet; storing the index keeps later calls from adding
    // another font.
    if (g.pixel_font < 0) g.pixel_font = eng::font_add_sprite(spr_font_glyphs, 32, true, 1);
    return static_cast<int>(g.pixel_font);
}

void draw_text_outlined(double x, double y, int outline_colour, int text_colour,
                        std::string_view text, double sep, double width) {
    static constexpr int offsets[8][2] = {{1, 1},  {-1, -1}, {0, 1},  {1, 0},
                                          {0, -1}, {-1, 0},  {-1, 1}, {1, -1}};
    eng::draw_set_colour(outline_colour);
    for (const auto& o : offsets)
        eng::draw_text_ext(x + o[0], y + o[1], text, sep, width);
    eng::draw_set_colour(text_colour);
    eng::draw_text_ext(x, y, text, sep, width);
}

// The initialisers read the current state before the body replaces it; the drawing colour is not
// saved.
OwnTextState::OwnTextState(int font, int halign, int valign)
    : font_(eng::draw_get_font()), halign_(eng::draw_get_halign()),
      valign_(eng::draw_get_valign()) {
    eng::draw_set_font(font);
    eng::draw_set_halign(halign);
    eng::draw_set_valign(valign);
}

OwnTextState::~OwnTextState() {
    eng::draw_set_font(font_);
    eng::draw_set_halign(halign_);
    eng::draw_set_valign(valign_);
}

void draw_message_box(double x1, double y1, double x2, double y2) {
    eng::draw_rectangle_colour(x1, y1, x2, y2, eng::c_grey, eng::c_grey, eng::c_grey, eng::c_grey,
                               true);
    eng::draw_rectangle_colour(x1, y1, x2, y2, eng::c_black, eng::c_black, eng::c_black,
                               eng::c_black, false);
    eng::draw_set_colour(eng::c_white);
}

void draw_notice(double x1, double y1, double x2, double y2, int font, std::string_view text) {
    constexpr double sep = 20, pad = 8;
    // laid out by words: the spaces that placed words for one font are not kept
    std::string words;
    // Drops a space at the start or end of a line or after another space, so "a  b \n c" becomes
    // "a b\nc". The size test comes before text[i + 1], which keeps the read in range.
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool at_line_edge =
            words.empty() || words.back() == '\n' || i + 1 == text.size() || text[i + 1] == '\n';
        if (c == ' ' && (at_line_edge || words.back() == ' ')) continue;
        words += c;
    }
    // Must precede the measuring below, which uses the current font; it lasts until the text is
    // drawn.
    const OwnTextState state(font, eng::fa_center, eng::fa_middle);
    const double wrap = x2 - x1 - 2 * pad;
    // With a box 200 wide, wrap is 184: text that wide gives 92 + 8 = 100, the box's own half,
    // while an unbreakable word of 240 gives 128.
    const double half_w =
        std::max((x2 - x1) / 2, eng::string_width_ext(words, sep, wrap) / 2 + pad);
    const double half_h =
        std::max((y2 - y1) / 2, eng::string_height_ext(words, sep, wrap) / 2 + pad / 2);
    const double cx = (x1 + x2) / 2, cy = (y1 + y2) / 2;
    draw_message_box(cx - half_w, cy - half_h, cx + half_w, cy + half_h);
    eng::draw_text_ext(cx, cy, words, sep, wrap);
}

} // namespace game
