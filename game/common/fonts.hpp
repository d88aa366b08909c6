// The two fonts of the game and the outlined text that draws its long texts.
#pragma once

#include <string_view>

namespace game {

// Data-package fonts and the glyph sprite that scr_font uses.
inline constexpr int fnt_sans = 0;     // font option 1
inline constexpr int fnt_serif = 1;    // font option 2
inline constexpr int fnt_text = 2;     // outlined texts; the language screen
inline constexpr int fnt_cyrillic = 4; // Russian
inline constexpr int fnt_hint = 6;     // the hint screen

// Chooses font and txt_font by the font option (font_type) and the language. Option 0: Russian
// draws everything in the Cyrillic font, the other languages draw menus in a new font built from
// the glyph sprite and long texts in fnt_text; option 1 fnt_sans, option 2 fnt_serif for both;
// any other option leaves both as they are.
void scr_font();

// The text with a one-pixel outline: eight copies in the outline colour around (x, y), then the
// text in its own colour on top. Font and alignment are the caller's; the drawing colour is the
// text colour afterwards. A "#" is no line break here: callers convert the text first.
void draw_text_outlined(double x, double y, int outline_colour, int text_colour,
                        std::string_view text, double sep, double width);

// The message boxes' frame (a one-off notice, an item's name): a grey outline that the black box
// then covers, so only the black box shows. The drawing colour is white afterwards; font and
// alignment stay the caller's.
void draw_message_box(double x1, double y1, double x2, double y2);

} // namespace game
