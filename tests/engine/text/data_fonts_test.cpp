// The fonts of the data package, read with the real loader.
#include "engine/gfx/text.hpp"

#include <gtest/gtest.h>

namespace {

const eng::FontTable& data_fonts() {
    static const eng::FontTable table = [] {
        eng::FontTable t;
        std::vector<std::string> errors;
        t.load_dir(std::string(GLIMSTAR_DATA_DIR) + "/fonts", errors);
        EXPECT_TRUE(errors.empty()) << testing::PrintToString(errors);
        return t;
    }();
    return table;
}

constexpr int game_fonts[] = {0, 1, 2, 4, 6};

// What every font promises: printable Latin-1, the French ligatures, basic Cyrillic and the
// typographic marks of translated texts.
std::vector<char32_t> promised() {
    std::vector<char32_t> cps;
    for (char32_t c = 0x20; c <= 0x7E; ++c)
        cps.push_back(c);
    for (char32_t c = 0xA0; c <= 0xFF; ++c)
        cps.push_back(c);
    for (char32_t c = 0x400; c <= 0x45F; ++c)
        cps.push_back(c);
    for (char32_t c : U"\u0152\u0153\u0178\u2013\u2014\u2018\u2019\u201A\u201C\u201D\u201E"
                      U"\u2022\u2026\u2039\u203A\u20AC\u2116\u2122\uFFFD")
        if (c) cps.push_back(c);
    return cps;
}

TEST(DataFonts, EveryGameFontIsThere) {
    const auto& t = data_fonts();
    for (int n : game_fonts)
        EXPECT_NE(t.find(n), nullptr) << "font " << n;
    EXPECT_EQ(t.size(), std::size(game_fonts));
    EXPECT_EQ(t.fallback_font(), t.find(0));
}

TEST(DataFonts, EveryPromisedGlyphExistsWithInk) {
    const auto& t = data_fonts();
    for (int n : game_fonts) {
        const eng::Font* f = t.find(n);
        ASSERT_NE(f, nullptr);
        SCOPED_TRACE(f->name);
        EXPECT_TRUE(f->has_glyph(f->fallback));
        for (char32_t c : promised()) {
            ASSERT_TRUE(f->has_glyph(c)) << "U+" << std::hex << unsigned(c);
            const eng::Glyph& g = f->glyphs.at(c);
            const bool blank = c == U' ' || c == U'\u00A0';
            EXPECT_EQ(g.w > 0 && g.h > 0, !blank) << "U+" << std::hex << unsigned(c);
            EXPECT_GT(g.advance, 0) << "U+" << std::hex << unsigned(c);
        }
    }
}

TEST(DataFonts, GlyphsAreCrispAndFitTheLine) {
    const auto& t = data_fonts();
    for (int n : game_fonts) {
        const eng::Font* f = t.find(n);
        ASSERT_NE(f, nullptr);
        SCOPED_TRACE(f->name);
        // the hint screen of the 4:3 view separates lines by 16 pixels
        EXPECT_LE(f->line_height, 16);
        for (const auto& [c, g] : f->glyphs) {
            EXPECT_LE(g.yoffset + g.h, f->line_height) << "U+" << std::hex << unsigned(c);
            EXPECT_GE(g.yoffset, -1) << "U+" << std::hex << unsigned(c); // capital accents
        }
        int odd = 0;
        for (const auto& p : f->atlas.pixels)
            odd += !(p.a == 0 || p == eng::Rgba{255, 255, 255, 255});
        EXPECT_EQ(odd, 0) << "pixels neither transparent nor opaque white";
    }
}

// A few of the game's texts in each script: the fonts that show them draw every character.
TEST(DataFonts, TheGamesTextsNeedNoFallback) {
    const auto& t = data_fonts();
    const char* latin[] = {"¡No tienes suficientes rubíes!",
                           "¿Continuar?",
                           "Casque Ailé",
                           "Beëindig spel",
                           "Geflügelter Helm",
                           "Modalità Eroe",
                           "Menù di Gioco",
                           "Character:  Tarro          ",
                           "Aspect: 4:3",
                           "Juego 1 -MH"};
    const char* russian[] = {"Недостаточно рубинов!", "A. Cпасти: Выкл",   "Полный Экран: да",
                             "Кристалл Прозрения",    "Персонаж:  Ardwyn", "Недостаточно dravels!"};
    auto check = [&](int n, const char* text) {
        const eng::Font* f = t.find(n);
        ASSERT_NE(f, nullptr);
        for (char32_t c : eng::utf8_decode(text))
            EXPECT_TRUE(f->has_glyph(c)) << "font " << n << ": " << text;
    };
    for (int n : game_fonts)
        for (const char* s : latin)
            check(n, s);
    for (int n : game_fonts)
        for (const char* s : russian)
            check(n, s);
}

// The Russian menu font draws the boxes' texts at fixed places; they must end inside the box.
TEST(DataFonts, RussianBoxTextsFitTheirBoxes) {
    const eng::Font* f = data_fonts().find(4);
    ASSERT_NE(f, nullptr);
    const struct {
        const char* text;
        int x, box_right;
    } cases[] = {
        {"Заперто!", 165, 270},  // locked door
        {"Колокол", 160, 250},   // bell
        {"Кристалл", 147, 270},  // crystal of reflection, upper line
        {"Отражения", 145, 270}, // and lower line
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_LE(c.x + eng::text_width(*f, c.text), c.box_right);
    }
}

} // namespace
