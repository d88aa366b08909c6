// Bitmap fonts: the data package's fonts (data/fonts/NNN_name.fnt with a PNG atlas), fonts built
// from a sprite's frames (font_add_sprite), and a built-in font for when nothing else is there.
#pragma once

#include "engine/gfx/image.hpp"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace eng {

// What the game can use of a font; the reader refuses more (a broken or hostile file).
inline constexpr int max_font_number = 9999;
inline constexpr int max_font_atlas_side = 8192; // atlas size and glyph cells within it
inline constexpr int max_glyph_reach = 4096;     // offsets, advance and line height

struct Glyph {
    int sx = 0, sy = 0, w = 0, h = 0; // cell in the atlas (w or h 0: nothing to draw)
    // where the cell's top-left sits from the pen (y from the line top)
    int xoffset = 0, yoffset = 0;
    int advance = 0; // pen movement
};

struct Font {
    int number = -1;
    std::string name;
    Image atlas; // white glyphs on transparent (alpha carries coverage)
    std::unordered_map<char32_t, Glyph> glyphs;
    int line_height = 0; // height of one line (string_height of "M")
    char32_t fallback = U'?';
    bool has_glyph(char32_t c) const { return glyphs.find(c) != glyphs.end(); }
    // The glyph drawn for c: its own, else the fallback character's, else none.
    const Glyph* glyph_for(char32_t c) const;
};

class FontTable {
public:
    // Loads every *.fnt of dir (in name order) with its atlas PNG, which lies inside dir. Faults
    // are appended to errors as "file:line: message"; a bad line is skipped, a file without a
    // usable header or atlas is skipped whole.
    void load_dir(const std::string& dir, std::vector<std::string>& errors);
    // Reads one font from .fnt text; its atlas is read from atlas_dir. Returns false (and adds
    // nothing) when the font cannot be used at all.
    bool load_fnt(std::string_view text, const std::string& origin, const std::string& atlas_dir,
                  std::vector<std::string>& errors);

    const Font* find(int number) const;
    const Font* find(std::string_view name) const;
    // Adds or replaces the font of that number.
    void add(Font font);
    std::size_t size() const { return fonts_.size(); }

    // font_add_sprite: frame i becomes the glyph of first + i. Each frame is placed like the
    // sprite drawn at the pen: its top-left at pen - origin. Proportional spacing drops a frame's
    // blank columns and advances by its opaque width; otherwise by the frame width. A blank frame
    // (the space) advances by the narrowest glyph's opaque width in a proportional font, by the
    // frame width otherwise. sep pixels follow every glyph.
    // Returns the new font's number, one above the highest in the table.
    int add_sprite_font(const std::vector<const Image*>& frames, int origin_x, int origin_y,
                        char32_t first, bool proportional, int sep);

    // Used when the asked font is missing: the lowest-numbered font of the table, else the
    // built-in one.
    const Font* fallback_font() const;
    // A 5x7 ASCII font that needs no data files.
    static const Font& builtin();

private:
    std::map<int, std::unique_ptr<Font>> fonts_; // pointers stay valid as fonts are added
};

} // namespace eng
