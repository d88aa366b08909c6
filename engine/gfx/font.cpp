/*
 * Builds bitmap fonts from three sources, .fnt text with a PNG atlas, the frames of a sprite, and
 * a table of bits compiled in, and keeps the first two in a FontTable by number. Each source ends
 * in the same form: a Font whose glyphs point at cells of one atlas, with the atlas passed to
 * index_runs once its pixels are final. Loading gathers faults in a list of messages and goes on
 * where it can. The built-in font stays outside the table and stands in only while the table is
 * empty.
 */
#include "engine/gfx/font.hpp"

#include "engine/core/file_read.hpp"
#include "engine/core/line_reader.hpp"
#include "engine/gfx/png_io.hpp"

#include <algorithm>
#include <charconv>
#include <filesystem>

namespace eng {

// The pointer leads into this font's own glyph map, so it must not be kept past a replacement of
// the font by FontTable::add. The result is null when the fallback character has no glyph either.
const Glyph* Font::glyph_for(char32_t c) const {
    auto it = glyphs.find(c);
    if (it == glyphs.end()) it = glyphs.find(fallback);
    return it == glyphs.end() ? nullptr : &it->second;
}

namespace {

// "U+00E9" -> 0xE9
bool parse_code(std::string_view s, char32_t& out) {
    // Three to eight characters means one to six hex digits after the prefix, so the value cannot
    // overflow an unsigned before the range check.
    if (s.size() < 3 || s.size() > 8 || s.substr(0, 2) != "U+") return false;
    unsigned v = 0;
    const auto [p, ec] = std::from_chars(s.data() + 2, s.data() + s.size(), v, 16);
    // The end pointer must reach the end of the text, so trailing characters such as the g in
    // U+41g are refused. out is written only on success.
    if (ec != std::errc() || p != s.data() + s.size() || v > 0x10FFFF) return false;
    out = static_cast<char32_t>(v);
    return true;
}

// A glyph line waits here until the atlas has been read, because its cell can be checked only
// against the real atlas size. The line number is kept so that a late fault still points at its
// source.
struct PendingGlyph {
    char32_t code;
    Glyph g;
    int line;
};

// Bounding box of a frame's opaque pixels; false when the frame is blank.
bool opaque_box(const Image& img, int& l, int& t, int& r, int& b) {
    // The box starts inside out, so the first opaque pixel sets all four sides. A blank frame
    // leaves r at -1, which is what the return value tests, and its other sides mean nothing.
    l = img.width;
    t = img.height;
    r = b = -1;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x)
            if (img.at(x, y).a > 0) {
                l = std::min(l, x);
                r = std::max(r, x);
                t = std::min(t, y);
                b = std::max(b, y);
            }
    return r >= 0;
}

// A plain copy, alpha included, with no blending and no clipping: the caller must keep both
// rectangles inside their images.
void blit(const Image& src, int sx, int sy, int w, int h, Image& dst, int dx, int dy) {
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            dst.at(dx + x, dy + y) = src.at(sx + x, sy + y);
}

// The built-in font's pictures (tools/make_fonts.py --builtin, from the public-domain 5x7
// misc-fixed font): seven rows a glyph, bit 4 the leftmost of five columns, U+0020 to U+007E.
// clang-format off
constexpr unsigned char builtin_rows[95][7] = {
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}, // space
    {0x04, 0x04, 0x04, 0x04, 0x00, 0x04, 0x00}, // !
    {0x0A, 0x0A, 0x0A, 0x00, 0x00, 0x00, 0x00}, // "
    {0x00, 0x0A, 0x1F, 0x0A, 0x1F, 0x0A, 0x00}, // #
    {0x00, 0x0E, 0x14, 0x0E, 0x05, 0x0E, 0x00}, // $
    {0x10, 0x12, 0x04, 0x08, 0x12, 0x02, 0x00}, // %
    {0x00, 0x08, 0x14, 0x08, 0x14, 0x0A, 0x00}, // &
    {0x04, 0x04, 0x04, 0x00, 0x00, 0x00, 0x00}, // '
    {0x04, 0x08, 0x08, 0x08, 0x08, 0x04, 0x00}, // (
    {0x08, 0x04, 0x04, 0x04, 0x04, 0x08, 0x00}, // )
    {0x00, 0x0A, 0x04, 0x0E, 0x04, 0x0A, 0x00}, // *
    {0x00, 0x04, 0x04, 0x1F, 0x04, 0x04, 0x00}, // +
    {0x00, 0x00, 0x00, 0x00, 0x06, 0x04, 0x08}, // ,
    {0x00, 0x00, 0x00, 0x1E, 0x00, 0x00, 0x00}, // -
    {0x00, 0x00, 0x00, 0x00, 0x0C, 0x0C, 0x00}, // .
    {0x00, 0x02, 0x04, 0x08, 0x10, 0x00, 0x00}, // /
    {0x04, 0x0A, 0x0A, 0x0A, 0x0A, 0x04, 0x00}, // 0
    {0x04, 0x0C, 0x04, 0x04, 0x04, 0x0E, 0x00}, // 1
    {0x0C, 0x12, 0x02, 0x04, 0x08, 0x1E, 0x00}, // 2
    {0x1E, 0x02, 0x0C, 0x02, 0x12, 0x0C, 0x00}, // 3
    {0x04, 0x0C, 0x14, 0x1E, 0x04, 0x04, 0x00}, // 4
    {0x1E, 0x10, 0x1C, 0x02, 0x12, 0x0C, 0x00}, // 5
    {0x0C, 0x10, 0x1C, 0x12, 0x12, 0x0C, 0x00}, // 6
    {0x1E, 0x02, 0x04, 0x04, 0x08, 0x08, 0x00}, // 7
    {0x0C, 0x12, 0x0C, 0x12, 0x12, 0x0C, 0x00}, // 8
    {0x0C, 0x12, 0x12, 0x0E, 0x02, 0x0C, 0x00}, // 9
    {0x00, 0x0C, 0x0C, 0x00, 0x0C, 0x0C, 0x00}, // :
    {0x00, 0x0C, 0x0C, 0x00, 0x0C, 0x08, 0x10}, // ;
    {0x00, 0x02, 0x04, 0x08, 0x04, 0x02, 0x00}, // <
    {0x00, 0x00, 0x1E, 0x00, 0x1E, 0x00, 0x00}, // =
    {0x00, 0x08, 0x04, 0x02, 0x04, 0x08, 0x00}, // >
    {0x04, 0x0A, 0x02, 0x04, 0x00, 0x04, 0x00}, // ?
    {0x0C, 0x12, 0x16, 0x16, 0x10, 0x0C, 0x00}, // @
    {0x0C, 0x12, 0x12, 0x1E, 0x12, 0x12, 0x00}, // A
    {0x1C, 0x12, 0x1C, 0x12, 0x12, 0x1C, 0x00}, // B
    {0x0C, 0x12, 0x10, 0x10, 0x12, 0x0C, 0x00}, // C
    {0x1C, 0x12, 0x12, 0x12, 0x12, 0x1C, 0x00}, // D
    {0x1E, 0x10, 0x1C, 0x10, 0x10, 0x1E, 0x00}, // E
    {0x1E, 0x10, 0x1C, 0x10, 0x10, 0x10, 0x00}, // F
    {0x0C, 0x12, 0x10, 0x16, 0x12, 0x0E, 0x00}, // G
    {0x12, 0x12, 0x1E, 0x12, 0x12, 0x12, 0x00}, // H
    {0x0E, 0x04, 0x04, 0x04, 0x04, 0x0E, 0x00}, // I
    {0x02, 0x02, 0x02, 0x02, 0x12, 0x0C, 0x00}, // J
    {0x12, 0x14, 0x18, 0x18, 0x14, 0x12, 0x00}, // K
    {0x10, 0x10, 0x10, 0x10, 0x10, 0x1E, 0x00}, // L
    {0x12, 0x1E, 0x1E, 0x12, 0x12, 0x12, 0x00}, // M
    {0x12, 0x1A, 0x1A, 0x16, 0x16, 0x12, 0x00}, // N
    {0x0C, 0x12, 0x12, 0x12, 0x12, 0x0C, 0x00}, // O
    {0x1C, 0x12, 0x12, 0x1C, 0x10, 0x10, 0x00}, // P
    {0x0C, 0x12, 0x12, 0x12, 0x1A, 0x0C, 0x02}, // Q
    {0x1C, 0x12, 0x12, 0x1C, 0x14, 0x12, 0x00}, // R
    {0x0C, 0x12, 0x08, 0x04, 0x12, 0x0C, 0x00}, // S
    {0x0E, 0x04, 0x04, 0x04, 0x04, 0x04, 0x00}, // T
    {0x12, 0x12, 0x12, 0x12, 0x12, 0x0C, 0x00}, // U
    {0x12, 0x12, 0x12, 0x12, 0x0C, 0x0C, 0x00}, // V
    {0x12, 0x12, 0x12, 0x1E, 0x1E, 0x12, 0x00}, // W
    {0x12, 0x12, 0x0C, 0x0C, 0x12, 0x12, 0x00}, // X
    {0x0A, 0x0A, 0x0A, 0x04, 0x04, 0x04, 0x00}, // Y
    {0x1E, 0x02, 0x04, 0x08, 0x10, 0x1E, 0x00}, // Z
    {0x0E, 0x08, 0x08, 0x08, 0x08, 0x0E, 0x00}, // [
    {0x00, 0x10, 0x08, 0x04, 0x02, 0x00, 0x00}, // backslash
    {0x0E, 0x02, 0x02, 0x02, 0x02, 0x0E, 0x00}, // ]
    {0x04, 0x0A, 0x00, 0x00, 0x00, 0x00, 0x00}, // ^
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x1E, 0x00}, // _
    {0x08, 0x04, 0x00, 0x00, 0x00, 0x00, 0x00}, // `
    {0x00, 0x00, 0x0E, 0x12, 0x16, 0x0A, 0x00}, // a
    {0x10, 0x10, 0x1C, 0x12, 0x12, 0x1C, 0x00}, // b
    {0x00, 0x00, 0x0C, 0x10, 0x10, 0x0C, 0x00}, // c
    {0x02, 0x02, 0x0E, 0x12, 0x12, 0x0E, 0x00}, // d
    {0x00, 0x00, 0x0C, 0x16, 0x18, 0x0C, 0x00}, // e
    {0x04, 0x0A, 0x08, 0x1C, 0x08, 0x08, 0x00}, // f
    {0x00, 0x00, 0x0E, 0x12, 0x0C, 0x10, 0x0E}, // g
    {0x10, 0x10, 0x1C, 0x12, 0x12, 0x12, 0x00}, // h
    {0x04, 0x00, 0x0C, 0x04, 0x04, 0x0E, 0x00}, // i
    {0x02, 0x00, 0x02, 0x02, 0x02, 0x0A, 0x04}, // j
    {0x10, 0x10, 0x14, 0x18, 0x14, 0x12, 0x00}, // k
    {0x0C, 0x04, 0x04, 0x04, 0x04, 0x0E, 0x00}, // l
    {0x00, 0x00, 0x14, 0x1E, 0x12, 0x12, 0x00}, // m
    {0x00, 0x00, 0x1C, 0x12, 0x12, 0x12, 0x00}, // n
    {0x00, 0x00, 0x0C, 0x12, 0x12, 0x0C, 0x00}, // o
    {0x00, 0x00, 0x1C, 0x12, 0x12, 0x1C, 0x10}, // p
    {0x00, 0x00, 0x0E, 0x12, 0x12, 0x0E, 0x02}, // q
    {0x00, 0x00, 0x1C, 0x12, 0x10, 0x10, 0x00}, // r
    {0x00, 0x00, 0x0E, 0x18, 0x06, 0x1C, 0x00}, // s
    {0x08, 0x08, 0x1C, 0x08, 0x08, 0x06, 0x00}, // t
    {0x00, 0x00, 0x12, 0x12, 0x12, 0x0E, 0x00}, // u
    {0x00, 0x00, 0x0A, 0x0A, 0x0A, 0x04, 0x00}, // v
    {0x00, 0x00, 0x12, 0x12, 0x1E, 0x1E, 0x00}, // w
    {0x00, 0x00, 0x12, 0x0C, 0x0C, 0x12, 0x00}, // x
    {0x00, 0x00, 0x12, 0x12, 0x0A, 0x04, 0x08}, // y
    {0x00, 0x00, 0x1E, 0x04, 0x08, 0x1E, 0x00}, // z
    {0x02, 0x04, 0x0C, 0x04, 0x04, 0x02, 0x00}, // {
    {0x04, 0x04, 0x04, 0x04, 0x04, 0x04, 0x00}, // |
    {0x08, 0x04, 0x06, 0x04, 0x04, 0x08, 0x00}, // }
    {0x0A, 0x14, 0x00, 0x00, 0x00, 0x00, 0x00}, // ~
};
// clang-format on

Font make_builtin() {
    Font f;
    // Numbers read from files start at 0, so -1 cannot be mistaken for a loaded font.
    f.number = -1;
    f.name = "builtin";
    f.line_height = 8;
    constexpr int cell_w = 5, cell_h = 7, count = 95;
    // Each cell gets one spare column after it, which makes the atlas 95 * 6 = 570 pixels wide and
    // 7 high.
    f.atlas = Image(count * (cell_w + 1), cell_h);
    for (int i = 0; i < count; ++i) {
        Glyph g;
        g.advance = cell_w; // the cells carry their own spacing column
        bool any = false;
        // The mask 16 >> x walks from bit 4 at x = 0 down to bit 0 at x = 4, matching columns from
        // left to right.
        for (int y = 0; y < cell_h; ++y)
            for (int x = 0; x < cell_w; ++x)
                if (builtin_rows[i][y] & (16 >> x)) {
                    f.atlas.at(i * (cell_w + 1) + x, y) = Rgba{255, 255, 255, 255};
                    any = true;
                }
        // A picture with no pixels keeps a cell of size 0: nothing is drawn for it, but its
        // advance still moves the pen.
        if (any) {
            g.sx = i * (cell_w + 1);
            g.w = cell_w;
            g.h = cell_h;
        }
        // Index 33 becomes U+0041, the letter A, with its cell at column 33 * 6 = 198.
        f.glyphs[static_cast<char32_t>(0x20 + i)] = g;
    }
    return f;
}

} // namespace

// Works in two stages: the whole text is read first, then the atlas, and only then are the glyphs
// accepted. Lines may therefore come in any order. The font is built in a local and added at the
// very end, so an early return leaves the table as it was.
bool FontTable::load_fnt(std::string_view text, const std::string& origin,
                         const std::string& atlas_dir, std::vector<std::string>& errors) {
    Font f;
    std::string atlas_file;
    bool have_font = false, have_height = false;
    std::vector<PendingGlyph> pending;
    int header_line = 0, atlas_line = 0;

    LineReader in(text, origin, errors);
    while (in.next()) {
        const std::string_view key = in[0];
        if (key == "glyph") {
            PendingGlyph p{};
            p.line = in.line();
            Glyph& g = p.g;
            // The key and eight values make nine fields. The code is parsed here too, so a bad
            // code gets the same message as a wrong count.
            if (in.size() != 9 || !parse_code(in[1], p.code)) {
                in.fail("expected 'glyph U+XXXX sx sy w h xoffset yoffset advance'");
                continue;
            }
            // The checks run left to right and stop at the first value out of range; the glyph is
            // then dropped whole, and the lines after it are still read.
            if (in.whole("glyph sx", in[2], 0, max_font_atlas_side, g.sx) &&
                in.whole("glyph sy", in[3], 0, max_font_atlas_side, g.sy) &&
                in.whole("glyph w", in[4], 0, max_font_atlas_side, g.w) &&
                in.whole("glyph h", in[5], 0, max_font_atlas_side, g.h) &&
                in.whole("glyph xoffset", in[6], -max_glyph_reach, max_glyph_reach, g.xoffset) &&
                in.whole("glyph yoffset", in[7], -max_glyph_reach, max_glyph_reach, g.yoffset) &&
                in.whole("glyph advance", in[8], -max_glyph_reach, max_glyph_reach, g.advance))
                pending.push_back(p);
        } else if (key == "font") {
            // The flag is set only by a line that was accepted, so a malformed first line does not
            // block a good one later.
            if (have_font) {
                in.fail("second 'font' line ignored");
            } else if (in.size() != 3) {
                in.fail("expected 'font NUMBER NAME'");
            } else if (in.whole("font number", in[1], 0, max_font_number, f.number)) {
                f.name = std::string(in[2]);
                have_font = true;
                header_line = in.line();
            }
        } else if (key == "atlas") {
            // A later valid atlas line replaces an earlier one, unlike the font line, where the
            // first accepted one stays.
            if (in.size() != 2)
                in.fail("expected 'atlas FILE'");
            else if (in.relative_path("atlas", in[1], atlas_file))
                atlas_line = in.line();
        } else if (key == "line_height") {
            if (in.size() != 2)
                in.fail("expected 'line_height PIXELS'");
            else if (in.whole("line_height", in[1], 1, max_glyph_reach, f.line_height))
                have_height = true;
        } else if (key == "fallback") {
            // The fallback need not have a glyph in this font; glyph_for then finds nothing for a
            // character that is missing.
            char32_t c = 0;
            if (in.size() != 2 || !parse_code(in[1], c))
                in.fail("expected 'fallback U+XXXX'");
            else
                f.fallback = c;
        } else {
            in.fail("unknown item '" + std::string(key) + "'");
        }
    }

    // From here on a fault either ends the load or costs a single glyph. Without a number there is
    // no place in the table for the font, so this comes first.
    if (!have_font) {
        in.fail("no 'font NUMBER NAME' line; font not loaded");
        return false;
    }
    if (atlas_file.empty()) {
        in.fail_at(header_line, "no 'atlas FILE' line; font not loaded");
        return false;
    }
    const std::string atlas_path = (std::filesystem::path(atlas_dir) / atlas_file).string();
    std::string why;
    if (!read_png(atlas_path, f.atlas, why)) {
        in.fail_at(atlas_line, atlas_path + ": " + why + "; font not loaded");
        return false;
    }
    // Checked after decoding, since the size is known only from the picture itself.
    if (f.atlas.width > max_font_atlas_side || f.atlas.height > max_font_atlas_side) {
        in.fail_at(atlas_line, atlas_path + ": atlas size " + std::to_string(f.atlas.width) + "x" +
                                   std::to_string(f.atlas.height) + " is above " +
                                   std::to_string(max_font_atlas_side) + "; font not loaded");
        return false;
    }
    // The lowest pixel row reached by an accepted glyph, counted from the line top; used when the
    // file gives no line height.
    int bottom = 0;
    for (const auto& p : pending) {
        const Glyph& g = p.g;
        // Cells without area are let through, as no pixel is read for them. In an atlas 256 wide,
        // sx 250 with w 6 just fits and w 7 is refused. Both terms were limited to
        // max_font_atlas_side above, so the sums stay small.
        if (g.w > 0 && g.h > 0 && (g.sx + g.w > f.atlas.width || g.sy + g.h > f.atlas.height)) {
            in.fail_at(p.line, "cell lies outside the " + std::to_string(f.atlas.width) + "x" +
                                   std::to_string(f.atlas.height) + " atlas");
            continue;
        }
        // emplace leaves an existing entry alone, so the first of two glyphs with one code is the
        // one kept.
        if (!f.glyphs.emplace(p.code, g).second) {
            in.fail_at(p.line, "glyph listed twice");
            continue;
        }
        bottom = std::max(bottom, g.yoffset + g.h);
    }
    if (!have_height) {
        in.fail_at(header_line, "no 'line_height'; using the glyphs' height");
        // A glyph with yoffset 2 and height 9 gives a line of 11. The minimum of 1 covers a font
        // with no glyphs, or with glyphs that all end at or above the line top.
        f.line_height = std::max(1, bottom);
    }
    // add would replace the font of that number, so the test has to come before it: among loaded
    // files the first one wins.
    if (find(f.number)) {
        in.fail_at(header_line, "font " + std::to_string(f.number) + " is already loaded; skipped");
        return false;
    }
    add(std::move(f));
    return true;
}

void FontTable::load_dir(const std::string& dir, std::vector<std::string>& errors) {
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    // The forms taking an error code are used for opening and stepping, so a missing or unreadable
    // directory ends the loop with ec set instead of throwing.
    for (auto it = std::filesystem::directory_iterator(dir, ec);
         !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        if (it->path().extension() == ".fnt") files.push_back(it->path());
    }
    // An error part way through the listing also lands here, and then none of the files found so
    // far is loaded.
    if (ec) {
        errors.push_back(dir + ": cannot be read (" + ec.message() + ")");
        return;
    }
    // A directory is listed in no fixed order. Sorting decides which file wins when two give the
    // same font number, and makes the order of the messages repeatable.
    std::sort(files.begin(), files.end());
    for (const auto& path : files) {
        std::string text;
        // One file that cannot be read does not stop the others.
        if (!read_data_file(path, file_kind::data, text, errors)) continue;
        // The result can be ignored, because load_fnt adds a message whenever it returns false.
        load_fnt(text, path.string(), path.parent_path().string(), errors);
    }
}

const Font* FontTable::find(int number) const {
    const auto it = fonts_.find(number);
    return it == fonts_.end() ? nullptr : it->second.get();
}

// A linear search in number order, so of two fonts with the same name the lower-numbered one is
// returned.
const Font* FontTable::find(std::string_view name) const {
    for (const auto& [number, font] : fonts_)
        if (font->name == name) return font.get();
    return nullptr;
}

void FontTable::add(Font font) {
    index_runs(font.atlas); // the atlas is final now
    // The index operator makes an empty slot for a new number, and that emptiness tells adding
    // from replacing below.
    auto& slot = fonts_[font.number];
    if (slot)
        *slot = std::move(font); // keep the address: others may hold a pointer to it
    else
        slot = std::make_unique<Font>(std::move(font));
}

// Runs over the frames twice: the first pass measures the opaque box of each and sums the atlas
// size, the second copies the boxes side by side and fills in the glyphs. Pixels are copied into
// the font's own atlas, so the frames are not needed afterwards.
int FontTable::add_sprite_font(const std::vector<const Image*>& frames, int origin_x, int origin_y,
                               char32_t first, bool proportional, int sep) {
    struct Cell {
        const Image* img;
        int l, t, r, b;
        bool blank;
    };
    std::vector<Cell> cells;
    cells.reserve(frames.size());
    // The height starts at 1 so that the atlas has a row even when every frame is blank or
    // missing. The line height can stay 0 in that case when no frame has a size.
    int atlas_w = 0, atlas_h = 1, line_height = 0;
    int narrowest = 0; // opaque width of the narrowest glyph; 0 while there is none
    for (const Image* img : frames) {
        // A null or empty frame still takes a place in the list, so the frames after it keep their
        // character codes.
        Cell c{img, 0, 0, -1, -1, true};
        if (img && !img->empty()) {
            c.blank = !opaque_box(*img, c.l, c.t, c.r, c.b);
            // Taken from the whole frame, blank rows included, not from the opaque box.
            line_height = std::max(line_height, img->height);
            if (!c.blank) {
                const int w = c.r - c.l + 1;
                // Opaque widths of 3 and 5 add up to an atlas width of 4 + 6 = 10.
                atlas_w += w + 1; // one spare column between cells
                atlas_h = std::max(atlas_h, c.b - c.t + 1);
                narrowest = narrowest == 0 ? w : std::min(narrowest, w);
            }
        }
        cells.push_back(c);
    }

    Font f;
    // The map is sorted by number, so its last key is the highest one.
    f.number = fonts_.empty() ? 0 : fonts_.rbegin()->first + 1;
    f.name = "sprite_font_" + std::to_string(f.number);
    f.line_height = line_height;
    f.atlas = Image(std::max(1, atlas_w), atlas_h);
    int x = 0;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const Cell& c = cells[i];
        if (!c.img || c.img->empty()) continue; // a missing frame gives no glyph
        Glyph g;
        if (c.blank) {
            // The space of a proportional font is as wide as its narrowest glyph (an i, a
            // full stop), not a whole frame, which would open a gap of a letter and more.
            g.advance = (proportional && narrowest > 0 ? narrowest : c.img->width) + sep;
        } else {
            // For a frame 8 wide with opaque columns 2 to 4, origin 0 and sep 1, the cell is 3
            // wide. A proportional font places it at 0 and advances 4; a fixed one places it at 2
            // and advances 9.
            g.sx = x;
            g.w = c.r - c.l + 1;
            g.h = c.b - c.t + 1;
            g.xoffset = proportional ? -origin_x : c.l - origin_x;
            g.yoffset = c.t - origin_y;
            g.advance = (proportional ? g.w : c.img->width) + sep;
            blit(*c.img, c.l, c.t, g.w, g.h, f.atlas, x, 0);
            // The same step of width plus one was summed in the first pass, so the cells end
            // within the atlas.
            x += g.w + 1;
        }
        f.glyphs[first + static_cast<char32_t>(i)] = g;
    }
    // Read before the font is moved into the table.
    const int number = f.number;
    add(std::move(f));
    return number;
}

const Font& FontTable::builtin() {
    // immutable: built once, shared by every table
    static const Font font = [] {
        // This font does not pass through add, so its runs are indexed here. Initialisation of a
        // local static happens once, even when several threads ask at the same time.
        Font f = make_builtin();
        index_runs(f.atlas);
        return f;
    }();
    return font;
}

// Never null, so callers can dereference the result at once.
const Font* FontTable::fallback_font() const {
    return fonts_.empty() ? &builtin() : fonts_.begin()->second.get();
}

} // namespace eng
