// The font choice by option and language, the sprite font, and the outlined text.
#include "engine/core/log.hpp"
#include "engine/gfx/draw.hpp"
#include "game/common/fonts.hpp"
#include "tests/support/game_fixture.hpp"
#include "tests/support/text_box.hpp"

#include <gtest/gtest.h>

#include <array>

namespace {

// These tests cover how text gets its font and how it reaches the screen. The font tests reset
// both font globals, run the chooser on an option and a language, then compare the globals and the
// number of fonts held. The drawing tests switch on the draw log, call one helper and read the
// logged calls back in order, since what is drawn later covers what came before. The last test
// skips the log and checks the finished picture pixel by pixel, so it needs a room, an instance
// that draws, and a frame run first.
class Fonts : public ::testing::Test {
protected:
    Fonts() { eng::log_set_quiet(true); }
    // the language screen's fonts, then scr_font
    void choose(double option, double lang) {
        // Both globals go back to the same known font before each choice. Without this a case that
        // should change nothing, such as option 3, would be compared with whatever the case before
        // it left behind.
        sim.g().font = sim.g().txt_font = game::fnt_text;
        sim.g().font_type = option;
        sim.g().lang = lang;
        game::scr_font();
    }
    support::GameSim sim{support::GameSim::Data::Package};
};

TEST_F(Fonts, ByOptionAndLanguage) {
    struct Case {
        double option, lang;
        int font, txt_font;
    };
    // Option 0 with language 6 gives the Cyrillic font, while options 1 and 2 give the same font
    // whatever the language. Option 0 with the other languages is left to the next test, because
    // there the two globals part.
    const Case cases[] = {
        {0, 6, game::fnt_cyrillic, game::fnt_cyrillic},
        {1, 6, game::fnt_sans, game::fnt_sans},
        {1, 0, game::fnt_sans, game::fnt_sans},
        {2, 6, game::fnt_serif, game::fnt_serif},
        {2, 3, game::fnt_serif, game::fnt_serif},
        {3, 0, game::fnt_text, game::fnt_text}, // an unknown option changes nothing
        {-1, 6, game::fnt_text, game::fnt_text},
    };
    for (const Case& c : cases) {
        // One simulation serves all the cases, so the count is taken just before each choice and
        // compared with itself, not with a fixed number.
        const std::size_t fonts = sim.runner().gfx.fonts.size();
        choose(c.option, c.lang);
        EXPECT_EQ(sim.g().font, c.font) << "option " << c.option << " lang " << c.lang;
        EXPECT_EQ(sim.g().txt_font, c.txt_font) << "option " << c.option << " lang " << c.lang;
        EXPECT_EQ(sim.runner().gfx.fonts.size(), fonts) << "no sprite font built";
    }
}

// Here the two globals differ: font gets the newly built sprite font, while txt_font stays where
// choose put it. The fonts of earlier passes are kept, so three languages add three fonts, and
// each pass must take its own starting count.
TEST_F(Fonts, OptionZeroBuildsTheSpriteFontForLatinLanguages) {
    for (double lang : {0.0, 1.0, 5.0}) {
        const std::size_t fonts = sim.runner().gfx.fonts.size();
        choose(0, lang);
        EXPECT_EQ(sim.runner().gfx.fonts.size(), fonts + 1) << "built anew at each call";
        EXPECT_EQ(sim.g().txt_font, game::fnt_text) << "outlined texts keep the text font";
        const eng::Font* f = sim.runner().gfx.fonts.find(static_cast<int>(sim.g().font));
        ASSERT_NE(f, nullptr);
        for (int known : {0, 1, 2, 4, 6})
            EXPECT_NE(sim.g().font, known) << "a font of its own";
        // frame 0 is the space; proportional glyphs are as wide as their ink, plus 1 between
        ASSERT_TRUE(f->has_glyph(U' ') && f->has_glyph(U'i') && f->has_glyph(U'W'));
        // The at lookup throws on a missing glyph, which is why the three glyphs are asserted to
        // exist first.
        EXPECT_EQ(f->glyphs.at(U' ').w, 0) << "the space is blank";
        const eng::Glyph& i = f->glyphs.at(U'i');
        const eng::Glyph& w = f->glyphs.at(U'W');
        // The advance is the ink width plus one column of space, so a glyph with 3 columns of ink
        // moves the pen by 4.
        EXPECT_EQ(i.advance, i.w + 1);
        EXPECT_EQ(w.advance, w.w + 1);
        EXPECT_LT(i.advance, w.advance) << "proportional";
        EXPECT_TRUE(f->has_glyph(U'\u0153')) << "up to the end of Latin Extended-A";
    }
}

// Russian under option 0 draws everything in the Cyrillic font.
TEST_F(Fonts, CyrillicOptionZeroNeedsNoSpriteFont) {
    const std::size_t fonts = sim.runner().gfx.fonts.size();
    choose(0, 6);
    EXPECT_EQ(sim.runner().gfx.fonts.size(), fonts);
    const eng::Font* f = sim.runner().gfx.fonts.find(game::fnt_cyrillic);
    ASSERT_NE(f, nullptr);
    // U+0416 is a capital letter of the Cyrillic block, so finding it shows that the chosen font
    // can really write the language.
    EXPECT_TRUE(f->has_glyph(U'\u0416'));
}

class Outlined : public ::testing::Test {
protected:
    Outlined() {
        eng::log_set_quiet(true);
        // The helpers return nothing to compare, so the log has to be on before a test draws.
        sim.runner().gfx.draw_log.enabled = true;
    }
    const std::vector<eng::DrawCall>& calls() { return sim.runner().gfx.draw_log.calls; }
    support::GameSim sim;
};

// The order matters as much as the positions: the text comes last so that it lies over the eight
// shifted copies.
TEST_F(Outlined, EightOutlineCopiesInOrderThenTheText) {
    eng::draw_set_font(game::fnt_text);
    eng::draw_set_halign(eng::fa_center);
    // This green is neither the outline nor the text colour, so the colour check at the end can
    // only pass if the helper set the colour itself.
    eng::draw_set_colour(0x00FF00);
    game::draw_text_outlined(50, 60, 0x123456, 0xABCDEF, "Hi there", 20, 330);
    ASSERT_EQ(calls().size(), 9u);
    // Read as pairs with dy, the first eight entries name each neighbour of a pixel once, and the
    // ninth is the text itself. Call 0 is therefore expected at (51, 61) and call 8 at (50, 60).
    const double dx[] = {1, -1, 0, 1, 0, -1, -1, 1, 0};
    const double dy[] = {1, -1, 1, 0, -1, 0, 1, -1, 0};
    for (std::size_t i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        const eng::DrawCall& c = calls()[i];
        EXPECT_EQ(c.kind, eng::DrawKind::Text);
        EXPECT_EQ(c.x, 50 + dx[i]);
        EXPECT_EQ(c.y, 60 + dy[i]);
        EXPECT_EQ(c.colour, i < 8 ? 0x123456 : 0xABCDEF);
        EXPECT_EQ(c.text, "Hi there");
        EXPECT_EQ(c.sep, 20);
        EXPECT_EQ(c.wrap, 330);
        EXPECT_EQ(c.font, game::fnt_text) << "the caller's font";
        EXPECT_EQ(c.halign, eng::HAlign::Center) << "the caller's alignment";
    }
    EXPECT_EQ(eng::draw_get_colour(), 0xABCDEF) << "left at the text colour";
}

TEST_F(Outlined, OwnTextStateDrawsWithItsOwnAndGivesTheFoundOneBack) {
    eng::draw_set_font(game::fnt_serif);
    eng::draw_set_halign(eng::fa_right);
    eng::draw_set_valign(eng::fa_bottom);
    {
        // The object works by its lifetime: it sets the state when built and gives the old one
        // back when the block ends. It needs a name, because an unnamed temporary would end at its
        // own semicolon, before the text is drawn.
        const game::OwnTextState own(game::fnt_text, eng::fa_center, eng::fa_middle);
        eng::draw_text(0, 0, "x");
    }
    ASSERT_EQ(calls().size(), 1u);
    EXPECT_EQ(calls()[0].font, game::fnt_text);
    EXPECT_EQ(calls()[0].halign, eng::HAlign::Center);
    EXPECT_EQ(calls()[0].valign, eng::VAlign::Middle);
    EXPECT_EQ(eng::draw_get_font(), game::fnt_serif);
    EXPECT_EQ(eng::draw_get_halign(), eng::fa_right);
    EXPECT_EQ(eng::draw_get_valign(), eng::fa_bottom);
}

// A notice lays its words out itself: the spaces that placed them for one font go, its lines
// stand in the middle of the box, and a word too long for the box widens it about its middle.
TEST(Notice, WordsInTheMiddleOfTheBoxWhichGrowsToHoldThem) {
    eng::log_set_quiet(true);
    support::GameSim sim(support::GameSim::Data::Package);
    sim.log_draws();
    const auto& calls = sim.runner().gfx.draw_log.calls;
    // The fill is the call just before the words, so it is found from the end of the log. That way
    // the same helper serves both notices, though the log still holds the first one when the
    // second is drawn.
    const auto fill = [&] {
        const eng::DrawCall& r = calls[calls.size() - 2];
        return support::Box{r.x, r.y, r.x2, r.y2};
    };
    eng::draw_set_halign(eng::fa_right);
    game::draw_notice(100, 80, 270, 150, game::fnt_text, "No  cheating  in\n   Hero  Mode!");
    ASSERT_EQ(calls.size(), 3u) << "the box's two rectangles and the words";
    EXPECT_EQ(calls[2].text, "No cheating in\nHero Mode!");
    EXPECT_EQ(calls[2].font, game::fnt_text);
    EXPECT_EQ(calls[2].halign, eng::HAlign::Center);
    EXPECT_EQ(calls[2].valign, eng::VAlign::Middle);
    EXPECT_EQ(fill().left, 100);
    EXPECT_EQ(fill().right, 270);
    auto ink = support::ink_box(sim.runner().gfx.fonts, calls[2]);
    ASSERT_TRUE(ink);
    // The box runs from 100 to 270 and from 80 to 150, so its middle is (185, 115). The ink may
    // lie a little off it, because glyphs do not fill their line evenly.
    EXPECT_NEAR(ink->centre_x(), 185, 2);
    EXPECT_NEAR(ink->centre_y(), 115, 3);
    EXPECT_EQ(eng::draw_get_halign(), eng::fa_right) << "the alignment it found";
    EXPECT_EQ(eng::draw_get_colour(), eng::c_white);
    game::draw_notice(150, 100, 200, 120, game::fnt_text, "Vechthandschoenen");
    ink = support::ink_box(sim.runner().gfx.fonts, calls.back());
    ASSERT_TRUE(ink);
    EXPECT_LT(fill().left, 150) << "widened";
    // The box asked for runs from 150 to 200, with its middle at 175. Growing equally on both
    // sides keeps the sum of the edges at 350, as 140 and 210 would.
    EXPECT_EQ(fill().left + fill().right, 350) << "about its middle";
    EXPECT_TRUE(ink->inside(fill(), 3));
    eng::log_set_quiet(false);
}

TEST_F(Outlined, HashIsNoLineBreakHere) {
    game::draw_text_outlined(0, 0, eng::c_black, eng::c_white, "a#b", -1, -1);
    ASSERT_EQ(calls().size(), 9u);
    EXPECT_EQ(calls()[8].text, "a#b");
}

// The notices' and item names' frame: the grey outline first, covered by the black box; text
// drawn after it is white in the caller's font and alignment.
TEST_F(Outlined, MessageBoxIsAGreyOutlineUnderABlackBoxThenWhite) {
    eng::draw_set_font(game::fnt_text);
    eng::draw_set_halign(eng::fa_right);
    eng::draw_set_colour(0x00FF00);
    game::draw_message_box(100, 80, 270, 150);
    ASSERT_EQ(calls().size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const eng::DrawCall& c = calls()[i];
        EXPECT_EQ(c.kind, eng::DrawKind::Rectangle);
        EXPECT_EQ(c.outline, i == 0);
        const int want = i == 0 ? eng::c_grey : eng::c_black;
        // One colour in all four corners means a flat rectangle with no gradient.
        EXPECT_EQ(c.colours, (std::array<int, 4>{want, want, want, want}));
        EXPECT_EQ(c.x, 100);
        EXPECT_EQ(c.y, 80);
        EXPECT_EQ(c.x2, 270);
        EXPECT_EQ(c.y2, 150);
    }
    EXPECT_EQ(eng::draw_get_colour(), eng::c_white);
    EXPECT_EQ(eng::draw_get_font(), game::fnt_text);
    EXPECT_EQ(eng::draw_get_halign(), eng::fa_right);
}

// Drawn for real: every pixel of the white text has only white or black neighbours, and every
// black pixel touches a white one.
struct Writer : eng::Instance {
    static constexpr int number = 9001;
    std::string text;
    void draw() override {
        eng::draw_set_font(game::fnt_text);
        eng::draw_set_halign(eng::fa_left);
        game::draw_text_outlined(20, 20, eng::c_black, eng::c_white, text, -1, -1);
    }
};

TEST(OutlinedPixels, BlackBorderOnePixelWideAllRound) {
    eng::log_set_quiet(true);
    support::GameSim pkg(support::GameSim::Data::Package);
    pkg.object<Writer>("test_writer");
    // The grey background is neither black nor white, so each pixel of those two colours in the
    // area searched below must come from the text.
    pkg.room_text("room 900 t\nsize 384 240\nbackground 0x808080\ninstance test_writer 0 0\n");
    auto* w = eng::first<Writer>();
    ASSERT_NE(w, nullptr);
    w->text = "Wq!";
    pkg.run(1);
    const eng::Image& s = pkg.runner().gfx.surface();
    auto is = [&](int x, int y, std::uint8_t v) {
        const eng::Rgba p = s.at(x, y);
        return p.r == v && p.g == v && p.b == v;
    };
    int white = 0, black = 0;
    // The scan starts at 1 because the neighbour loops step back by one, and this keeps their
    // coordinates from going below 0.
    for (int y = 1; y < 60; ++y)
        for (int x = 1; x < 100; ++x) {
            bool near_white = false;
            for (int oy = -1; oy <= 1; ++oy)
                for (int ox = -1; ox <= 1; ++ox) {
                    // A neighbour of a white pixel must be white or pure black. A smoothed grey
                    // edge, or background showing through the outline, fails here.
                    if (is(x, y, 255) && !is(x + ox, y + oy, 255)) {
                        EXPECT_TRUE(is(x + ox, y + oy, 0)) << "around " << x << "," << y;
                    }
                    near_white = near_white || is(x + ox, y + oy, 255);
                }
            white += is(x, y, 255);
            if (is(x, y, 0)) {
                ++black;
                EXPECT_TRUE(near_white) << "stray black at " << x << "," << y;
            }
        }
    // The checks in the loop also hold for a picture with no text at all, so these counts prove
    // that something was drawn.
    EXPECT_GT(white, 20);
    EXPECT_GT(black, white / 2);
    // an empty text leaves the background as it was
    w->text = "";
    pkg.run(1);
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 100; ++x)
            ASSERT_TRUE(is(x, y, 0x80)) << x << "," << y;
}

} // namespace
