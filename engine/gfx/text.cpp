/*
 * Turns UTF-8 text into glyph rectangles placed relative to an origin point. Text is decoded to
 * code points, cut at line ends, wrapped paragraph by paragraph, and then each line is measured
 * and aligned. The width, height and quad functions all go through layout_lines, so a measured
 * size agrees with what is laid out. Nothing is kept between calls, but the quads point at the
 * font's atlas, so the font must outlive them.
 */
#include "engine/gfx/text.hpp"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

constexpr char32_t replacement = U'\uFFFD';

// A character without a glyph adds no width, just as layout_text skips it, so measuring and
// placing agree. Advances simply add up with no pair adjustment, which lets wrap_paragraph sum
// word widths instead of measuring the joined line again.
int run_width(const Font& f, std::u32string_view s) {
    int w = 0;
    for (char32_t c : s)
        if (const Glyph* g = f.glyph_for(c)) w += g->advance;
    return w;
}

// Greedy filling: each space may break the line; the space at a break is dropped. Words are what
// lies between single spaces, so runs of spaces keep their width on whichever line they land.
void wrap_paragraph(const Font& f, std::u32string_view para, double wrap_w,
                    std::vector<std::u32string>& out) {
    if (wrap_w < 0) {
        out.emplace_back(para);
        return;
    }
    // With every advance 8 and wrap_w 40, "ab cd ef" starts at 16; adding "cd" gives 16 + 8 + 16 =
    // 40, which still fits, and adding "ef" would give 64, so "ef" begins the second line.
    const int space = run_width(f, U" ");
    std::u32string line;
    int line_w = 0;
    bool first = true;
    std::size_t i = 0;
    for (;;) {
        const std::size_t j = para.find(U' ', i);
        // Two spaces in a row yield an empty word of width 0; joining it still adds its space. An
        // empty paragraph is one empty word and so gives one empty line.
        const std::u32string_view word =
            para.substr(i, j == std::u32string_view::npos ? std::u32string_view::npos : j - i);
        const int word_w = run_width(f, word);
        if (first) {
            line = word; // a word wider than the line stays whole
            line_w = word_w;
            first = false;
        } else if (line_w + space + word_w <= wrap_w) {
            line += U' ';
            line += word;
            line_w += space + word_w;
        } else {
            out.push_back(std::move(line));
            line = word;
            line_w = word_w;
        }
        if (j == std::u32string_view::npos) break;
        i = j + 1;
    }
    out.push_back(std::move(line));
}

// Only a negative separation selects the font's own height; 0 is taken as given and puts all lines
// at the same y.
double line_sep(const Font& f, double sep) {
    return sep < 0 ? f.line_height : sep;
}

} // namespace

std::vector<std::u32string> layout_lines(const Font& f, std::string_view utf8, double wrap_w) {
    const std::u32string text = utf8_decode(utf8);
    std::vector<std::u32string> lines;
    std::size_t start = 0;
    // The loop runs one step past the end so that the last line is closed too. Empty text
    // therefore gives one empty line, and a trailing newline gives an extra one.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != U'\n' && text[i] != U'\r') continue;
        wrap_paragraph(f, std::u32string_view(text).substr(start, i - start), wrap_w, lines);
        // In "a\r\nb" the break is found at 1, i moves on to 2 and the next line starts at 3, so
        // the pair counts as one break.
        if (i + 1 < text.size() && text[i] == U'\r' && text[i + 1] == U'\n') ++i;
        start = i + 1;
    }
    return lines;
}

std::vector<GlyphQuad> layout_text(const Font& f, std::string_view utf8, HAlign h, VAlign v,
                                   double sep, double wrap_w) {
    const auto lines = layout_lines(f, utf8, wrap_w);
    const double step = line_sep(f, sep);
    // The last line counts with its full step as well, which is the same sum text_height returns.
    const double block_h = step * static_cast<double>(lines.size());
    // Centring moves by whole pixels so that glyphs stay on the pixel grid.
    const double top = v == VAlign::Top      ? 0.0
                       : v == VAlign::Middle ? -std::floor(block_h / 2)
                                             : -block_h;
    std::vector<GlyphQuad> quads;
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const auto& line = lines[n];
        const double w = run_width(f, line);
        const double left = h == HAlign::Left ? 0.0 : h == HAlign::Center ? -std::floor(w / 2) : -w;
        const double y = top + step * static_cast<double>(n);
        int pen = 0;
        for (char32_t c : line) {
            const Glyph* g = f.glyph_for(c);
            if (!g) continue;
            // A glyph without area, such as a usual space, draws nothing but still moves the pen
            // below.
            if (g->w > 0 && g->h > 0)
                quads.push_back(GlyphQuad{&f.atlas, g->sx, g->sy, g->w, g->h,
                                          left + pen + g->xoffset, y + g->yoffset});
            pen += g->advance;
        }
    }
    return quads;
}

double text_width(const Font& f, std::string_view utf8, double /*sep*/, double wrap_w) {
    int widest = 0;
    for (const auto& line : layout_lines(f, utf8, wrap_w))
        widest = std::max(widest, run_width(f, line));
    return widest;
}

double text_height(const Font& f, std::string_view utf8, double sep, double wrap_w) {
    return line_sep(f, sep) * static_cast<double>(layout_lines(f, utf8, wrap_w).size());
}

std::string string_hash_to_newline(std::string_view s) {
    std::string out(s);
    // Replacing single bytes is sound in UTF-8, because an ASCII byte never occurs inside a longer
    // sequence.
    std::replace(out.begin(), out.end(), '#', '\n');
    return out;
}

std::u32string utf8_decode(std::string_view s) {
    std::u32string out;
    // Each code point uses up at least one byte, so the byte count is enough room.
    out.reserve(s.size());
    const std::size_t n = s.size();
    std::size_t i = 0;
    while (i < n) {
        const auto b = static_cast<unsigned char>(s[i]);
        if (b < 0x80) {
            out += static_cast<char32_t>(b);
            ++i;
            continue;
        }
        // Lead byte: sequence length, first payload bits and the allowed range of the second
        // byte, which rules out overlong forms, surrogates and code points past U+10FFFF.
        int len = 0;
        char32_t cp = 0;
        unsigned char lo = 0x80, hi = 0xBF;
        if (b >= 0xC2 && b <= 0xDF) {
            len = 2;
            cp = b & 0x1Fu;
        } else if (b >= 0xE0 && b <= 0xEF) {
            len = 3;
            cp = b & 0x0Fu;
            if (b == 0xE0) lo = 0xA0;
            if (b == 0xED) hi = 0x9F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            len = 4;
            cp = b & 0x07u;
            if (b == 0xF0) lo = 0x90;
            if (b == 0xF4) hi = 0x8F;
        } else {
            out += replacement;
            ++i;
            continue;
        }
        std::size_t j = i + 1;
        bool ok = true;
        for (int k = 1; k < len; ++k, ++j) {
            const auto c = j < n ? static_cast<unsigned char>(s[j]) : 0;
            if (j >= n || c < lo || c > hi) {
                ok = false;
                break;
            }
            // The narrowed range holds for the second byte only; later ones may be anything from
            // 0x80 to 0xBF.
            lo = 0x80;
            hi = 0xBF;
            // Each continuation byte brings six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
            cp = (cp << 6) | (c & 0x3Fu);
        }
        // A broken sequence is one replacement; decoding resumes at the byte that broke it.
        out += ok ? cp : replacement;
        // j is at least i + 1 even when the second byte fails, so the loop always moves forward.
        i = j;
    }
    return out;
}

std::string utf8_encode(std::u32string_view s) {
    std::string out;
    out.reserve(s.size());
    for (char32_t c : s) {
        // Surrogates and values past the Unicode range have no valid encoding, so they are swapped
        // first and the output is well-formed whatever comes in.
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = replacement;
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            // U+00E9 becomes C3 A9: 0xE9 >> 6 is 3, and the low six bits are 0x29.
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

} // namespace eng
