#include "game/common/fonts.hpp"

#include "engine/core/numbers.hpp"
#include "engine/gfx/colour.hpp"
#include "engine/gfx/draw.hpp"
#include "game/assets/sprites.hpp"
#include "game/globals.hpp"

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

void draw_message_box(double x1, double y1, double x2, double y2) {
    eng::draw_rectangle_colour(x1, y1, x2, y2, eng::c_grey, eng::c_grey, eng::c_grey, eng::c_grey,
                               true);
    eng::draw_rectangle_colour(x1, y1, x2, y2, eng::c_black, eng::c_black, eng::c_black,
                               eng::c_black, false);
    eng::draw_set_colour(eng::c_white);
}

} // namespace game
