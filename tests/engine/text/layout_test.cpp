#include "engine/gfx/text.hpp"

#include <gtest/gtest.h>

namespace {

using eng::HAlign;
using eng::VAlign;

// Letters 'a'..'z' and '?' advance 6 with a 5x7 cell two rows below the line top; the space
// advances 4; 'W' is wide (advance 9, cell offset 1 to the right). Line height 10. Each glyph has
// its own atlas column so a quad tells which character it draws.
eng::Font test_font() {
    eng::Font f;
    f.number = 0;
    f.name = "test";
    f.line_height = 10;
    f.atlas = eng::Image(200, 7, eng::Rgba{255, 255, 255, 255});
    int sx = 0;
    auto add = [&](char32_t c, int w, int xoff, int adv) {
        f.glyphs[c] = eng::Glyph{sx, 0, w, 7, xoff, 2, adv};
        sx += w;
    };
    for (char32_t c = U'a'; c <= U'z'; ++c)
        add(c, 5, 0, 6);
    add(U'?', 5, 0, 6);
    add(U'W', 7, 1, 9);
    f.glyphs[U' '] = eng::Glyph{0, 0, 0, 0, 0, 0, 4};
    return f;
}

int cell_of(char32_t c) {
    return c == U'?' ? 26 * 5 : int(c - U'a') * 5;
}

std::vector<std::u32string> lines(const eng::Font& f, const char* text, double wrap) {
    return eng::layout_lines(f, text, wrap);
}

TEST(Wrap, ALineExactlyAsWideAsTheLimitStays) {
    const auto f = test_font();
    // "aaa bbb" is 6*3 + 4 + 6*3 = 40 pixels wide
    ASSERT_EQ(eng::text_width(f, "aaa bbb"), 40);
    EXPECT_EQ(lines(f, "aaa bbb", 40), (std::vector<std::u32string>{U"aaa bbb"}));
    EXPECT_EQ(lines(f, "aaa bbb", 39), (std::vector<std::u32string>{U"aaa", U"bbb"}));
    EXPECT_EQ(lines(f, "aaa bbb", -1), (std::vector<std::u32string>{U"aaa bbb"}));
    EXPECT_EQ(eng::text_height(f, "aaa bbb", 20, 39), 40);
}

TEST(Wrap, BreaksAtTheLastSpaceThatFits) {
    const auto f = test_font();
    // widths: "aa bb" = 28, "aa bb cc" = 44
    EXPECT_EQ(lines(f, "aa bb cc dd", 44), (std::vector<std::u32string>{U"aa bb cc", U"dd"}));
    EXPECT_EQ(lines(f, "aa bb cc dd", 43), (std::vector<std::u32string>{U"aa bb", U"cc dd"}));
}

TEST(Wrap, AWordWiderThanTheLineStaysWholeOnItsOwnLine) {
    const auto f = test_font();
    EXPECT_EQ(lines(f, "a bbbbbbbbbb c", 20),
              (std::vector<std::u32string>{U"a", U"bbbbbbbbbb", U"c"}));
    EXPECT_EQ(lines(f, "bbbbbbbbbb", 0), (std::vector<std::u32string>{U"bbbbbbbbbb"}));
    EXPECT_EQ(eng::text_width(f, "a bbbbbbbbbb c", -1, 20), 60);
}

TEST(Wrap, ExtraSpacesKeepTheirWidth) {
    const auto f = test_font();
    // one space is dropped at the break, the others stay at the start of the next line
    EXPECT_EQ(lines(f, "aaa   bbb", 30), (std::vector<std::u32string>{U"aaa  ", U"bbb"}));
    EXPECT_EQ(lines(f, "aaa   bbb", 25), (std::vector<std::u32string>{U"aaa ", U" bbb"}));
    EXPECT_EQ(eng::text_width(f, "ab  "), 20); // trailing spaces count
}

TEST(Wrap, ExplicitNewlinesAreKeptAndWrappedEachOnTheirOwn) {
    const auto f = test_font();
    EXPECT_EQ(lines(f, "aa bb\ncc", -1), (std::vector<std::u32string>{U"aa bb", U"cc"}));
    EXPECT_EQ(lines(f, "aa bb\r\ncc\rdd\n", 20),
              (std::vector<std::u32string>{U"aa", U"bb", U"cc", U"dd", U""}));
    EXPECT_EQ(lines(f, "a#b", -1),
              (std::vector<std::u32string>{U"a#b"})); // '#' only via the hash conversion
    EXPECT_EQ(lines(f, eng::string_hash_to_newline("a#b").c_str(), -1),
              (std::vector<std::u32string>{U"a", U"b"}));
}

TEST(Layout, LinesStepBySeparationOrTheLineHeight) {
    const auto f = test_font();
    for (double sep : {-1.0, 20.0, 7.0}) {
        SCOPED_TRACE(sep);
        const double step = sep < 0 ? 10 : sep;
        const auto q = eng::layout_text(f, "ab\ncd", HAlign::Left, VAlign::Top, sep, -1);
        ASSERT_EQ(q.size(), 4u);
        EXPECT_EQ(q[0].dx, 0);
        EXPECT_EQ(q[0].dy, 2); // cell two rows below the line top
        EXPECT_EQ(q[1].dx, 6);
        EXPECT_EQ(q[2].dx, 0);
        EXPECT_EQ(q[2].dy, step + 2);
        EXPECT_EQ(q[3].sx, cell_of(U'd'));
        EXPECT_EQ(eng::text_height(f, "ab\ncd", sep), 2 * step);
    }
}

TEST(Layout, TheWholeBlockIsAligned) {
    const auto f = test_font();
    // "aaa" is 18 wide, "bbbbbbb" 42; with separation 15 the block is 30 high
    const struct {
        HAlign h;
        VAlign v;
        double line1_x, line2_x, top;
    } cases[] = {
        {HAlign::Left, VAlign::Top, 0, 0, 0},
        {HAlign::Center, VAlign::Top, -9, -21, 0},
        {HAlign::Right, VAlign::Top, -18, -42, 0},
        {HAlign::Left, VAlign::Middle, 0, 0, -15},
        {HAlign::Center, VAlign::Middle, -9, -21, -15},
        {HAlign::Right, VAlign::Bottom, -18, -42, -30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "h " << int(c.h) << " v " << int(c.v));
        const auto q = eng::layout_text(f, "aaa\nbbbbbbb", c.h, c.v, 15, -1);
        ASSERT_EQ(q.size(), 10u);
        EXPECT_EQ(q[0].dx, c.line1_x);
        EXPECT_EQ(q[0].dy, c.top + 2);
        EXPECT_EQ(q[3].dx, c.line2_x);
        EXPECT_EQ(q[3].dy, c.top + 15 + 2);
        EXPECT_EQ(q[9].dx, c.line2_x + 36);
    }
}

TEST(Layout, CentringAnOddWidthStaysOnWholePixels) {
    const auto f = test_font();
    // "W" is 9 wide and the one-line block 15 high: each moves by half, rounded down
    EXPECT_EQ(eng::layout_text(f, "W", HAlign::Center, VAlign::Middle, 15, -1)[0].dx, -4 + 1);
    EXPECT_EQ(eng::layout_text(f, "W", HAlign::Center, VAlign::Middle, 15, -1)[0].dy, -7 + 2);
}

TEST(Layout, WrappedCentredLinesAreEachCentredOnX) {
    const auto f = test_font();
    const auto q = eng::layout_text(f, "aa bbbb", HAlign::Center, VAlign::Top, 20, 30);
    ASSERT_EQ(q.size(), 6u);
    EXPECT_EQ(q[0].dx, -6);  // "aa" 12 wide
    EXPECT_EQ(q[2].dx, -12); // "bbbb" 24 wide
    EXPECT_EQ(q[2].dy, 22);
}

TEST(Layout, MissingCharactersDrawTheFallback) {
    auto f = test_font();
    auto q = eng::layout_text(f, "a\u20ACb", HAlign::Left, VAlign::Top, -1, -1);
    ASSERT_EQ(q.size(), 3u);
    EXPECT_EQ(q[1].sx, cell_of(U'?'));
    EXPECT_EQ(q[2].dx, 12);
    // without a fallback glyph the character takes no room
    f.glyphs.erase(U'?');
    q = eng::layout_text(f, "a\u20ACb", HAlign::Left, VAlign::Top, -1, -1);
    ASSERT_EQ(q.size(), 2u);
    EXPECT_EQ(q[1].dx, 6);
}

TEST(Layout, SpacesMoveThePenButDrawNothing) {
    const auto f = test_font();
    const auto q = eng::layout_text(f, " a  ", HAlign::Left, VAlign::Top, -1, -1);
    ASSERT_EQ(q.size(), 1u);
    EXPECT_EQ(q[0].dx, 4);
    EXPECT_EQ(q[0].atlas, &f.atlas);
    EXPECT_EQ(q[0].sw, 5);
    EXPECT_EQ(q[0].sh, 7);
    EXPECT_TRUE(eng::layout_text(f, "", HAlign::Center, VAlign::Middle, -1, -1).empty());
    EXPECT_EQ(eng::text_width(f, ""), 0);
}

TEST(Layout, WidthIsTheWidestLine) {
    const auto f = test_font();
    EXPECT_EQ(eng::text_width(f, "aaaa\nb\nWW"), 24);
    EXPECT_EQ(eng::text_width(f, "aaaa bbbbbb", -1, 40), 36);
    EXPECT_EQ(eng::text_height(f, "aaaa bbbbbb", -1, 40), 20);
    EXPECT_EQ(eng::text_height(f, "aaaa bbbbbb", 16, -1), 16);
}

} // namespace
