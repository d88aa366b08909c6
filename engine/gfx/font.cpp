#include "engine/gfx/font.hpp"

#include <png.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace eng {

const Glyph* Font::glyph_for(char32_t c) const {
    auto it = glyphs.find(c);
    if (it == glyphs.end()) it = glyphs.find(fallback);
    return it == glyphs.end() ? nullptr : &it->second;
}

namespace {

static_assert(sizeof(Rgba) == 4, "atlas pixels are read straight into Image");

constexpr int max_atlas_side = 8192; // far beyond any font; guards against a corrupt header

bool read_png(const std::string& path, Image& out, std::string& why) {
    png_image img{};
    img.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&img, path.c_str())) {
        why = img.message;
        return false;
    }
    if (img.width == 0 || img.height == 0 || img.width > max_atlas_side ||
        img.height > max_atlas_side) {
        png_image_free(&img);
        why = "atlas size " + std::to_string(img.width) + "x" + std::to_string(img.height) +
              " out of range";
        return false;
    }
    img.format = PNG_FORMAT_RGBA;
    Image result(static_cast<int>(img.width), static_cast<int>(img.height));
    if (!png_image_finish_read(&img, nullptr, result.pixels.data(), 0, nullptr)) {
        why = img.message;
        png_image_free(&img);
        return false;
    }
    out = std::move(result);
    return true;
}

bool parse_int(std::string_view s, int& out) {
    const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

// "U+00E9" -> 0xE9
bool parse_code(std::string_view s, char32_t& out) {
    if (s.size() < 3 || s.substr(0, 2) != "U+") return false;
    unsigned v = 0;
    const auto [p, ec] = std::from_chars(s.data() + 2, s.data() + s.size(), v, 16);
    if (ec != std::errc() || p != s.data() + s.size() || v > 0x10FFFF) return false;
    out = static_cast<char32_t>(v);
    return true;
}

std::vector<std::string_view> split_fields(std::string_view line) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
            ++i;
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t')
            ++i;
        if (i > start) out.push_back(line.substr(start, i - start));
    }
    return out;
}

struct PendingGlyph {
    char32_t code;
    Glyph g;
    int line;
};

// Bounding box of a frame's opaque pixels; false when the frame is blank.
bool opaque_box(const Image& img, int& l, int& t, int& r, int& b) {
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
    f.number = -1;
    f.name = "builtin";
    f.line_height = 8;
    constexpr int cell_w = 5, cell_h = 7, count = 95;
    f.atlas = Image(count * (cell_w + 1), cell_h);
    for (int i = 0; i < count; ++i) {
        Glyph g;
        g.advance = cell_w; // the cells carry their own spacing column
        bool any = false;
        for (int y = 0; y < cell_h; ++y)
            for (int x = 0; x < cell_w; ++x)
                if (builtin_rows[i][y] & (16 >> x)) {
                    f.atlas.at(i * (cell_w + 1) + x, y) = Rgba{255, 255, 255, 255};
                    any = true;
                }
        if (any) {
            g.sx = i * (cell_w + 1);
            g.w = cell_w;
            g.h = cell_h;
        }
        f.glyphs[static_cast<char32_t>(0x20 + i)] = g;
    }
    return f;
}

} // namespace

bool FontTable::load_fnt(std::string_view text, const std::string& origin,
                         const std::string& atlas_dir, std::vector<std::string>& errors) {
    Font f;
    std::string atlas_file;
    bool have_font = false, have_height = false;
    std::vector<PendingGlyph> pending;
    int header_line = 0, atlas_line = 0;

    std::istringstream in{std::string(text)};
    std::string raw;
    int line_no = 0;
    auto fail = [&](int line, const std::string& why) {
        errors.push_back(origin + ":" + std::to_string(line) + ": " + why);
    };
    while (std::getline(in, raw)) {
        ++line_no;
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        const auto fields = split_fields(raw);
        if (fields.empty() || fields[0][0] == '#') continue;
        const std::string_view key = fields[0];
        if (key == "glyph") {
            PendingGlyph p{};
            p.line = line_no;
            Glyph& g = p.g;
            int* nums[] = {&g.sx, &g.sy, &g.w, &g.h, &g.xoffset, &g.yoffset, &g.advance};
            bool ok = fields.size() == 9 && parse_code(fields[1], p.code);
            for (std::size_t i = 0; ok && i < 7; ++i)
                ok = parse_int(fields[2 + i], *nums[i]);
            if (!ok) {
                fail(line_no, "expected 'glyph U+XXXX sx sy w h xoffset yoffset advance'");
            } else if (g.sx < 0 || g.sy < 0 || g.w < 0 || g.h < 0) {
                fail(line_no, "negative atlas cell");
            } else {
                pending.push_back(p);
            }
        } else if (key == "font") {
            int number = -1;
            if (have_font) {
                fail(line_no, "second 'font' line ignored");
            } else if (fields.size() != 3 || !parse_int(fields[1], number) || number < 0) {
                fail(line_no, "expected 'font NUMBER NAME'");
            } else {
                f.number = number;
                f.name = std::string(fields[2]);
                have_font = true;
                header_line = line_no;
            }
        } else if (key == "atlas") {
            if (fields.size() != 2)
                fail(line_no, "expected 'atlas FILE'");
            else {
                atlas_file = std::string(fields[1]);
                atlas_line = line_no;
            }
        } else if (key == "line_height") {
            int h = 0;
            if (fields.size() != 2 || !parse_int(fields[1], h) || h <= 0) {
                fail(line_no, "expected 'line_height PIXELS' above 0");
            } else {
                f.line_height = h;
                have_height = true;
            }
        } else if (key == "fallback") {
            char32_t c = 0;
            if (fields.size() != 2 || !parse_code(fields[1], c))
                fail(line_no, "expected 'fallback U+XXXX'");
            else
                f.fallback = c;
        } else {
            fail(line_no, "unknown item '" + std::string(key) + "'");
        }
    }

    if (!have_font) {
        fail(line_no, "no 'font NUMBER NAME' line; font not loaded");
        return false;
    }
    if (atlas_file.empty()) {
        fail(header_line, "no 'atlas FILE' line; font not loaded");
        return false;
    }
    const std::string atlas_path = (std::filesystem::path(atlas_dir) / atlas_file).string();
    std::string why;
    if (!read_png(atlas_path, f.atlas, why)) {
        fail(atlas_line, atlas_path + ": " + why + "; font not loaded");
        return false;
    }
    int bottom = 0;
    for (const auto& p : pending) {
        const Glyph& g = p.g;
        if (g.w > 0 && g.h > 0 && (g.sx + g.w > f.atlas.width || g.sy + g.h > f.atlas.height)) {
            fail(p.line, "cell lies outside the " + std::to_string(f.atlas.width) + "x" +
                             std::to_string(f.atlas.height) + " atlas");
            continue;
        }
        if (!f.glyphs.emplace(p.code, g).second) {
            fail(p.line, "glyph listed twice");
            continue;
        }
        bottom = std::max(bottom, g.yoffset + g.h);
    }
    if (!have_height) {
        fail(header_line, "no 'line_height'; using the glyphs' height");
        f.line_height = std::max(1, bottom);
    }
    if (find(f.number)) {
        fail(header_line, "font " + std::to_string(f.number) + " is already loaded; skipped");
        return false;
    }
    add(std::move(f));
    return true;
}

void FontTable::load_dir(const std::string& dir, std::vector<std::string>& errors) {
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    for (auto it = std::filesystem::directory_iterator(dir, ec);
         !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        if (it->path().extension() == ".fnt") files.push_back(it->path());
    }
    if (ec) {
        errors.push_back(dir + ": cannot be read (" + ec.message() + ")");
        return;
    }
    std::sort(files.begin(), files.end());
    for (const auto& path : files) {
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            errors.push_back(path.string() + ": cannot be read");
            continue;
        }
        std::ostringstream ss;
        ss << in.rdbuf();
        load_fnt(ss.str(), path.string(), path.parent_path().string(), errors);
    }
}

const Font* FontTable::find(int number) const {
    const auto it = fonts_.find(number);
    return it == fonts_.end() ? nullptr : it->second.get();
}

const Font* FontTable::find(std::string_view name) const {
    for (const auto& [number, font] : fonts_)
        if (font->name == name) return font.get();
    return nullptr;
}

void FontTable::add(Font font) {
    auto& slot = fonts_[font.number];
    if (slot)
        *slot = std::move(font); // keep the address: others may hold a pointer to it
    else
        slot = std::make_unique<Font>(std::move(font));
}

int FontTable::add_sprite_font(const std::vector<const Image*>& frames, int origin_x, int origin_y,
                               char32_t first, bool proportional, int sep) {
    struct Cell {
        const Image* img;
        int l, t, r, b;
        bool blank;
    };
    std::vector<Cell> cells;
    cells.reserve(frames.size());
    int atlas_w = 0, atlas_h = 1, line_height = 0;
    for (const Image* img : frames) {
        Cell c{img, 0, 0, -1, -1, true};
        if (img && !img->empty()) {
            c.blank = !opaque_box(*img, c.l, c.t, c.r, c.b);
            line_height = std::max(line_height, img->height);
            if (!c.blank) {
                atlas_w += c.r - c.l + 2; // one spare column between cells
                atlas_h = std::max(atlas_h, c.b - c.t + 1);
            }
        }
        cells.push_back(c);
    }

    Font f;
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
            g.advance = c.img->width + sep;
        } else {
            g.sx = x;
            g.w = c.r - c.l + 1;
            g.h = c.b - c.t + 1;
            g.xoffset = proportional ? -origin_x : c.l - origin_x;
            g.yoffset = c.t - origin_y;
            g.advance = (proportional ? g.w : c.img->width) + sep;
            blit(*c.img, c.l, c.t, g.w, g.h, f.atlas, x, 0);
            x += g.w + 1;
        }
        f.glyphs[first + static_cast<char32_t>(i)] = g;
    }
    const int number = f.number;
    add(std::move(f));
    return number;
}

const Font& FontTable::builtin() {
    static const Font font = make_builtin(); // immutable: built once, shared by every table
    return font;
}

const Font* FontTable::fallback_font() const {
    return fonts_.empty() ? &builtin() : fonts_.begin()->second.get();
}

} // namespace eng
