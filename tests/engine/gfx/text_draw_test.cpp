// Text reaches the surface as the layout's glyph quads, tinted by the colour and alpha asked.
// Layout itself (wrapping, alignment maths) is tested with the fonts.
#include "gfx_fixture.hpp"

#include "engine/gfx/draw.hpp"
#include "engine/world/world.hpp"

using namespace eng;
using gfx_test::black;

namespace {

// Fixture that works out where text should appear by laying it out again with the current font and
// alignment. It tests the step from layout to pixels, so the state must be the same at the check
// as at the draw.
class TextDraw : public gfx_test::GfxTest {
protected:
    // Where the glyph pixels of text drawn at (x, y) must be, from the layout.
    std::vector<std::pair<int, int>> expected(std::string_view text, int x, int y, double sep = -1,
                                              double w = -1) {
        std::vector<std::pair<int, int>> out;
        for (const GlyphQuad& q :
             layout_text(gfx.current_font(), text, gfx.state.halign, gfx.state.valign, sep, w))
            for (int v = 0; v < q.sh; ++v)
                for (int u = 0; u < q.sw; ++u)
                    if (q.atlas->at(q.sx + u, q.sy + v).a > 0)
                        out.emplace_back(x + static_cast<int>(q.dx) + u,
                                         y + static_cast<int>(q.dy) + v);
        return out;
    }
    // Checks the colour at each expected pixel, then that nothing else is lit. This needs a colour
    // other than black, text wholly on the surface, glyphs that don't overlap and atlas pixels
    // that are either clear or fully opaque.
    void expect_text(std::string_view text, int x, int y, Rgba colour, double sep = -1,
                     double w = -1) {
        const auto where = expected(text, x, y, sep, w);
        // With no expected pixels the checks after it would prove nothing. The ASSERT leaves this
        // helper but not the test that called it.
        ASSERT_FALSE(where.empty());
        for (auto [px_x, px_y] : where)
            EXPECT_EQ(px(px_x, px_y), colour) << px_x << "," << px_y;
        EXPECT_EQ(lit().size(), where.size());
    }
};

TEST_F(TextDraw, GlyphsInTheDrawColour) {
    draw_set_colour(c_red);
    blank();
    draw_text(20, 30, "HI!");
    expect_text("HI!", 20, 30, Rgba{255, 0, 0, 255});
}

TEST_F(TextDraw, DrawAlphaAppliesAndAboveOneIsOpaque) {
    draw_set_colour(c_white);
    draw_set_alpha(0.5);
    blank();
    draw_text(20, 30, "Ab");
    // White at 0.5 is 255 * 128 / 255 = 128 over black, and the pixel stays opaque.
    expect_text("Ab", 20, 30, Rgba{128, 128, 128, 255});
    draw_set_alpha(3);
    blank();
    draw_text(20, 30, "Ab");
    expect_text("Ab", 20, 30, Rgba{255, 255, 255, 255});
}

TEST_F(TextDraw, AlignmentMovesTheBlock) {
    draw_set_halign(fa_center);
    draw_set_valign(fa_middle);
    blank();
    draw_text(100, 100, "MMMM");
    expect_text("MMMM", 100, 100, Rgba{255, 255, 255, 255});
    // centred: lit pixels on both sides of x
    bool left = false, right = false;
    // The layout decides both the drawing and the expected pixels, so agreement between them can't
    // show that the text is centred. Comparing the columns with x = 100 does.
    for (const auto& [x, y] : expected("MMMM", 100, 100)) {
        left = left || x < 100;
        right = right || x > 100;
    }
    EXPECT_TRUE(left && right);
}

// The state holds red at 0.1, so a colour form that read it would come out faint and red. The
// alpha of 2 in the second call is held to opaque, and neither call may change the state.
TEST_F(TextDraw, ColourFormsTakeTheirOwnColourAndAlpha) {
    draw_set_colour(c_red);
    draw_set_alpha(0.1); // not used by the colour forms
    blank();
    draw_text_colour(10, 10, "ok", c_lime, c_lime, c_lime, c_lime, 1);
    expect_text("ok", 10, 10, Rgba{0, 255, 0, 255});
    blank();
    draw_text_ext_colour(10, 10, "one two three", 20, 30, c_blue, c_blue, c_blue, c_blue, 2);
    expect_text("one two three", 10, 10, Rgba{0, 0, 255, 255}, 20, 30);
    EXPECT_EQ(draw_get_colour(), c_red);
    EXPECT_EQ(draw_get_alpha(), 0.1);
}

// The wrap width of 30 holds one word per line. The height is then 3 lines * 20 = 60, and the
// width is that of the widest line, "three". A width of -1 turns wrapping off, leaving one line of
// 20.
TEST_F(TextDraw, WrappedTextWithItsLineSeparation) {
    blank();
    draw_text_ext(10, 10, "one two three", 20, 30);
    expect_text("one two three", 10, 10, Rgba{255, 255, 255, 255}, 20, 30);
    EXPECT_GT(string_height("a\nb"), string_height("a"));
    EXPECT_GT(string_width("MM"), string_width("M"));
    // measured as drawn: three words on three lines of 20
    EXPECT_EQ(string_height_ext("one two three", 20, 30), 60);
    EXPECT_EQ(string_width_ext("one two three", 20, 30), string_width("three"));
    EXPECT_EQ(string_height_ext("one two three", 20, -1), 20);
}

TEST_F(TextDraw, TextGoesThroughTheView) {
    RoomView v;
    v.enabled = true;
    v.x = 200;
    v.y = 100;
    gfx.begin_draw(&v, 0);
    draw_text(210, 105, "I");
    // The view's corner (200, 100) comes off the room position (210, 105), so the glyph is
    // expected from surface position (10, 5).
    expect_text("I", 10, 5, Rgba{255, 255, 255, 255});
}

TEST_F(TextDraw, ScaledTextCoversFourTimesThePixels) {
    blank();
    draw_text(10, 10, "W");
    const std::size_t one = lit().size();
    blank();
    // At a scale of 2 both ways, each glyph pixel becomes a 2 by 2 block, so the count grows by
    // exactly four.
    draw_text_transformed(10, 10, "W", 2, 2, 0);
    EXPECT_EQ(lit().size(), 4 * one);
}

// The log holds what was asked for: font 2 although it is missing, with the separation and wrap
// width as passed. The last check shows that the fallback font did draw something.
TEST_F(TextDraw, RecordedWithFontAndAlignment) {
    gfx.draw_log.enabled = true;
    draw_set_font(2); // missing: drawn in the fallback font, recorded as asked
    draw_set_halign(fa_right);
    blank();
    draw_text_ext(5, 6, "x", 18, 100);
    ASSERT_EQ(gfx.draw_log.calls.size(), 1u);
    const DrawCall& c = gfx.draw_log.calls[0];
    EXPECT_EQ(c.kind, DrawKind::Text);
    EXPECT_EQ(c.text, "x");
    EXPECT_EQ(c.font, 2);
    EXPECT_EQ(c.halign, HAlign::Right);
    EXPECT_EQ(c.sep, 18);
    EXPECT_EQ(c.wrap, 100);
    EXPECT_FALSE(lit().empty());
}

} // namespace
