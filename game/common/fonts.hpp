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

// The sprite font of the glyph sprite, whatever the font option: the pouch's amounts stand in it
// beside the pouch's own pixel lettering. Built on the first call, then kept.
int pixel_font();

// The text with a one-pixel outline: eight copies in the outline colour around (x, y), then the
// text in its own colour on top. Font and alignment are the caller's; the drawing colour is the
// text colour afterwards. A "#" is no line break here: callers convert the text first.
void draw_text_outlined(double x, double y, int outline_colour, int text_colour,
                        std::string_view text, double sep, double width);

// Draws with a font and alignment of its own and gives the ones it found back when it goes, so
// that the drawing after it sees the state that the design leaves.
class OwnTextState {
public:
    OwnTextState(int font, int halign, int valign);
    ~OwnTextState();
    OwnTextState(const OwnTextState&) = delete;
    OwnTextState& operator=(const OwnTextState&) = delete;

private:
    int font_, halign_, valign_;
};

// The message boxes' frame (a one-off notice, an item's name): a grey outline that the black box
// then covers, so only the black box shows. The drawing colour is white afterwards; font and
// alignment stay the caller's.
void draw_message_box(double x1, double y1, double x2, double y2);

// A notice: the message box about the middle of (x1, y1)-(x2, y2) and the text in its middle in
// the font given, 20 between lines, its lines centred and broken where the words end at the box's
// inner width, runs of spaces drawn as one; a text too big for the box widens the box about its
// middle. The drawing colour is white afterwards, the font and alignment the ones it found.
void draw_notice(double x1, double y1, double x2, double y2, int font, std::string_view text);

} // namespace game
