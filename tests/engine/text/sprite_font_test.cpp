/*
 * Checks how eng::FontTable::add_sprite_font turns a row of image frames into a font whose
 * characters follow one another from a given first one. The tests draw small frames, pass them as
 * pointers, and look at the resulting glyphs directly or through layout_text, whose quads show
 * both the placement and the atlas cell. They cover proportional and fixed spacing, the origin
 * shift, the choice of font number, and null or absent frames.
 */
#include "engine/gfx/text.hpp"

#include <gtest/gtest.h>

namespace {

constexpr eng::Rgba red{200, 0, 0, 255};

// Three 8x10 frames: blank (the space), a bar over columns 2..4 and rows 3..8, a bar over
// columns 1..6 and rows 0..9.
std::vector<eng::Image> frames() {
    std::vector<eng::Image> f(3, eng::Image(8, 10));
    for (int y = 3; y <= 8; ++y)
        for (int x = 2; x <= 4; ++x)
            f[1].at(x, y) = red;
    // Alpha 128 makes sure that half-transparent pixels count as ink too and keep their value in
    // the atlas.
    for (int y = 0; y <= 9; ++y)
        for (int x = 1; x <= 6; ++x)
            f[2].at(x, y) = eng::Rgba{0, 0, 255, 128};
    return f;
}

// The pointers refer into f, which must hold at least three frames and outlive them.
std::vector<const eng::Image*> pointers(const std::vector<eng::Image>& f) {
    return {&f[0], &f[1], &f[2]};
}

TEST(SpriteFont, ProportionalSpacingUsesTheOpaqueWidth) {
    const auto img = frames();
    eng::FontTable table;
    // After the frames come the origin's x and y, the first character, whether spacing is
    // proportional, and the gap added to each advance.
    const int n = table.add_sprite_font(pointers(img), 0, 0, U' ', true, 1);
    const eng::Font* f = table.find(n);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->line_height, 10);
    ASSERT_TRUE(f->has_glyph(U' ') && f->has_glyph(U'!') && f->has_glyph(U'"'));
    EXPECT_FALSE(f->has_glyph(U'#'));
    // the space is as wide as the narrowest glyph, "!", not the whole frame
    EXPECT_EQ(f->glyphs.at(U' ').advance, 3 + 1);
    EXPECT_EQ(f->glyphs.at(U'!').advance, 3 + 1);
    EXPECT_EQ(f->glyphs.at(U'"').advance, 6 + 1);

    // The pen goes 0, 4 after "!", 8 after the space and 15 after the quote mark. The space yields
    // no quad, so four characters give three.
    const auto q = eng::layout_text(*f, "! \"!", eng::HAlign::Left, eng::VAlign::Top, -1, -1);
    ASSERT_EQ(q.size(), 3u);
    EXPECT_EQ(q[0].dx, 0); // blank columns dropped: the bar starts at the pen
    EXPECT_EQ(q[0].dy, 3);
    EXPECT_EQ(q[1].dx, 4 + 4);
    EXPECT_EQ(q[1].dy, 0);
    EXPECT_EQ(q[2].dx, 4 + 4 + 7);
    EXPECT_EQ(eng::text_width(*f, "! \"!"), 4 + 4 + 7 + 4);

    // with nothing but blank frames there is no glyph to measure: the frame's width
    const std::vector<eng::Image> blanks(2, eng::Image(8, 10));
    // The quads in q still point into the first font's atlas and are read again below, so adding
    // this font must not move the earlier one.
    const eng::Font* b =
        table.find(table.add_sprite_font({&blanks[0], &blanks[1]}, 0, 0, U' ', true, 1));
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->glyphs.at(U' ').advance, 8 + 1);

    // the cells carry the frames' own pixels
    const auto& a = *q[0].atlas;
    // The cell is cut down to the ink: columns 2 to 4 and rows 3 to 8 make 3 by 6.
    EXPECT_EQ(q[0].sw, 3);
    EXPECT_EQ(q[0].sh, 6);
    for (int y = 0; y < q[0].sh; ++y)
        for (int x = 0; x < q[0].sw; ++x)
            EXPECT_EQ(a.at(q[0].sx + x, q[0].sy + y), red);
    EXPECT_EQ(a.at(q[1].sx + 5, q[1].sy + 9), (eng::Rgba{0, 0, 255, 128}));
}

TEST(SpriteFont, FixedSpacingUsesTheFrameWidth) {
    const auto img = frames();
    eng::FontTable table;
    const eng::Font* f = table.find(table.add_sprite_font(pointers(img), 0, 0, U'A', false, 2));
    ASSERT_NE(f, nullptr);
    for (char32_t c : {U'A', U'B', U'C'})
        EXPECT_EQ(f->glyphs.at(c).advance, 8 + 2);
    const auto q = eng::layout_text(*f, "BC", eng::HAlign::Left, eng::VAlign::Top, -1, -1);
    ASSERT_EQ(q.size(), 2u);
    EXPECT_EQ(q[0].dx, 2); // the bar keeps its place in the frame
    // The pen stands at 8 + 2 = 10 for 'C', whose bar begins in column 1 of its frame.
    EXPECT_EQ(q[1].dx, 10 + 1);
}

TEST(SpriteFont, TheOriginShiftsEveryGlyph) {
    const auto img = frames();
    eng::FontTable table;
    for (bool prop : {true, false}) {
        SCOPED_TRACE(prop);
        const eng::Font* f = table.find(table.add_sprite_font(pointers(img), 1, 2, U' ', prop, 1));
        ASSERT_NE(f, nullptr);
        const auto q = eng::layout_text(*f, "!", eng::HAlign::Left, eng::VAlign::Top, -1, -1);
        ASSERT_EQ(q.size(), 1u);
        // Proportional spacing has already dropped the two blank columns, giving 0 - 1 = -1; fixed
        // spacing keeps them, giving 2 - 1 = 1.
        EXPECT_EQ(q[0].dx, (prop ? 0 : 2) - 1);
        EXPECT_EQ(q[0].dy, 3 - 2);
    }
}

TEST(SpriteFont, GetsTheNextFreeNumber) {
    const auto img = frames();
    eng::FontTable table;
    eng::Font data;
    // Leaves 0 to 5 unused, which shows that a new font goes above the highest number and does not
    // fill a gap.
    data.number = 6;
    table.add(data);
    const int first = table.add_sprite_font(pointers(img), 0, 0, U' ', true, 1);
    const int second = table.add_sprite_font(pointers(img), 0, 0, U' ', true, 1);
    EXPECT_EQ(first, 7);
    EXPECT_EQ(second, 8);
    EXPECT_NE(table.find(6), nullptr);
    EXPECT_EQ(table.size(), 3u);
}

TEST(SpriteFont, MissingFramesAreSkipped) {
    const auto img = frames();
    eng::FontTable table;
    // A null frame still uses up its character: 'b' gets no glyph and the next frame stays 'c'.
    const eng::Font* f =
        table.find(table.add_sprite_font({&img[1], nullptr, &img[2]}, 0, 0, U'a', true, 1));
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->has_glyph(U'a'));
    EXPECT_FALSE(f->has_glyph(U'b'));
    EXPECT_TRUE(f->has_glyph(U'c'));
    // An empty frame list still registers a font. It has no glyph to fall back on, so its text
    // yields no quads.
    const eng::Font* empty = table.find(table.add_sprite_font({}, 0, 0, U'a', true, 1));
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(
        eng::layout_text(*empty, "abc", eng::HAlign::Left, eng::VAlign::Top, -1, -1).empty());
}

} // namespace
