// Sprites drawn through the runner API: placement by origin, mirroring, scaling, rotation,
// tint, alpha and the choice of frame, checked pixel by pixel.
#include "gfx_fixture.hpp"

#include "engine/gfx/draw.hpp"
#include "engine/world/world.hpp"

#include <functional>

using namespace eng;
using gfx_test::black;
using gfx_test::pattern;
using gfx_test::pattern_px;

namespace {

// Fixture for tests that draw sprite 1, a single frame with its origin at (1, 1). As no two of its
// pixels match, a picture that is mirrored, turned or shifted the wrong way can't pass for the
// right one.
class SpriteDraw : public gfx_test::GfxTest {
protected:
    SpriteDraw() {
        // 4 by 2, every pixel different
        picture_sprite(info(1, 4, 2, 1, 1, 1), pattern(4, 2));
    }
    // Expects exactly the sprite's 8 pixels, source (u, v) at where(u, v).
    void expect_placed(const std::function<std::pair<int, int>(int, int)>& where) {
        // The loop proves that each source pixel is where it should be; the count after it proves
        // that nothing else was drawn. The count takes in the whole surface, so a caller must
        // start from a blank frame and draw the sprite once.
        for (int v = 0; v < 2; ++v)
            for (int u = 0; u < 4; ++u) {
                const auto [x, y] = where(u, v);
                EXPECT_EQ(px(x, y), pattern_px(u, v)) << "source " << u << "," << v;
            }
        EXPECT_EQ(lit().size(), 8u);
    }
};

TEST_F(SpriteDraw, OriginLandsOnThePosition) {
    blank();
    draw_sprite(1, 0, 10, 10);
    // The origin (1, 1) lands on (10, 10), so source (0, 0) is one pixel up and left of it, at (9,
    // 9).
    expect_placed([](int u, int v) { return std::pair{9 + u, 9 + v}; });
}

// One way of drawing sprite 1, with the origin to give it and the target pixel expected for each
// source pixel.
struct Placement {
    const char* name;
    double xscale, yscale, angle;
    int xorig, yorig;
    std::function<std::pair<int, int>(int, int)> where; // drawn at (10, 10)
};

// Pixels are unit squares, so a mirrored one lands a pixel over from its negated coordinate. With
// origin 1, column 0 spans -1..0 about the origin; mirrored it spans 0..1, which is pixel 10,
// hence 10 - u.
TEST_F(SpriteDraw, MirrorScaleAndQuarterTurns) {
    const Placement cases[] = {
        {"mirrored", -1, 1, 0, 1, 1,
         [](int u, int v) {
             return std::pair{10 - u, 9 + v};
         }},
        {"flipped", 1, -1, 0, 1, 1,
         [](int u, int v) {
             return std::pair{9 + u, 10 - v};
         }},
        {"rotate 90", 1, 1, 90, 0, 0,
         [](int u, int v) {
             // Positive angles turn counter-clockwise on screen. Along the row, u then runs
             // upwards from the origin: column 0 spans -1..0 in y, which is pixel 9, hence 9 - u,
             // while v runs to the right.
             return std::pair{10 + v, 9 - u};
         }},
        {"rotate 180", 1, 1, 180, 0, 0,
         [](int u, int v) {
             return std::pair{9 - u, 9 - v};
         }},
        {"rotate -90", 1, 1, -90, 0, 0,
         [](int u, int v) {
             return std::pair{9 - v, 10 + u};
         }},
        {"rotate 450", 1, 1, 450, 0, 0,
         [](int u, int v) {
             // 450 is a full turn plus 90, so the result must match the 90 degree case.
             return std::pair{10 + v, 9 - u};
         }},
        {"mirrored rotate 90", -1, 1, 90, 0, 0,
         [](int u, int v) {
             // The scale is applied before the rotation: the mirrored row points left, and the
             // quarter turn then points it down. The other order would give (9 - v, 9 - u).
             return std::pair{10 + v, 10 + u};
         }},
    };
    for (const Placement& c : cases) {
        SCOPED_TRACE(c.name);
        // Adds sprite 1 again under the same id with this case's origin, replacing its entry. The
        // picture given in the constructor stays in use.
        table.add([&] {
            SpriteInfo s = *table.find(1);
            s.xorig = c.xorig;
            s.yorig = c.yorig;
            return s;
        }());
        blank();
        draw_sprite_ext(1, 0, 10, 10, c.xscale, c.yscale, c.angle, c_white, 1);
        expect_placed(c.where);
    }
}

// The origin's distance from the sprite's corner scales too: the left edge is 10 - 1 * 2 = 8 and
// the top is 10 - 1 * 3 = 7.
TEST_F(SpriteDraw, ScaledPixelsGrowAwayFromTheOrigin) {
    blank();
    draw_sprite_ext(1, 0, 10, 10, 2, 3, 0, c_white, 1);
    // source column u covers 8+2u and 9+2u; source row v covers 7+3v .. 9+3v
    for (int v = 0; v < 2; ++v)
        for (int u = 0; u < 4; ++u)
            for (int dy = 0; dy < 3; ++dy)
                for (int dx = 0; dx < 2; ++dx)
                    EXPECT_EQ(px(8 + 2 * u + dx, 7 + 3 * v + dy), pattern_px(u, v))
                        << u << "," << v;
    EXPECT_EQ(lit().size(), 8u * 6u);
}

// The halved sprite spans 9.5 to 11.5, so the centres 9.5 and 10.5 fall exactly on the starts of
// columns 0 and 2, and 11.5 is just outside. Mirrored, it spans 10.5 down to 8.5 and the same
// columns must come out in reverse. Rounding a boundary the other way would pick other columns.
TEST_F(SpriteDraw, HalvedSpritesSampleTheSameColumnsMirroredOrNot) {
    // four columns squeezed into two; each target pixel samples the column under its centre
    blank();
    draw_sprite_ext(1, 0, 10, 10, 0.5, 1, 0, c_white, 1);
    EXPECT_EQ(px(9, 9), pattern_px(0, 0));
    EXPECT_EQ(px(10, 9), pattern_px(2, 0));
    EXPECT_EQ(lit().size(), 4u);
    blank();
    draw_sprite_ext(1, 0, 10, 10, -0.5, 1, 0, c_white, 1);
    EXPECT_EQ(px(10, 9), pattern_px(0, 0));
    EXPECT_EQ(px(9, 9), pattern_px(2, 0));
    EXPECT_EQ(lit().size(), 4u);
}

TEST_F(SpriteDraw, BlendColourMultiplies) {
    blank();
    draw_sprite_ext(1, 0, 10, 10, 1, 1, 0, c_red, 1);
    // Source (2, 1) is drawn at (9 + 2, 9 + 1) = (11, 10), the pixel probed below.
    const Rgba p = pattern_px(2, 1);
    EXPECT_EQ(px(11, 10), (Rgba{p.r, 0, 0, 255}));
    blank();
    draw_sprite_ext(1, 0, 10, 10, 1, 1, 0, make_colour_rgb(128, 255, 0), 1);
    EXPECT_EQ(px(11, 10), (Rgba{static_cast<std::uint8_t>((p.r * 128 + 127) / 255), p.g, 0, 255}));
}

TEST_F(SpriteDraw, AlphaAboveOneIsOpaqueAndBelowZeroInvisible) {
    const Rgba p = pattern_px(0, 0);
    // An alpha of 0.5 is 128 of 255. Over the black frame the blend leaves just the source's
    // share, rounded to nearest by the + 127.
    const auto half = static_cast<std::uint8_t>((p.r * 128 + 127) / 255);
    struct Case {
        double alpha;
        std::uint8_t red;
    } cases[] = {{2, p.r}, {1, p.r}, {1.0000001, p.r}, {0.5, half}, {0, 0}, {-1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.alpha);
        blank();
        draw_sprite_ext(1, 0, 10, 10, 1, 1, 0, c_white, c.alpha);
        EXPECT_EQ(px(9, 9).r, c.red);
    }
}

// Were the red draw colour used as a tint, green and blue would be 0. The result's own alpha is
// 255 because the frame beneath is opaque: 128 + 127.
TEST_F(SpriteDraw, PlainDrawSpriteUsesTheDrawAlphaButNotTheDrawColour) {
    draw_set_colour(c_red);
    draw_set_alpha(0.5);
    blank();
    draw_sprite(1, 0, 10, 10);
    const Rgba p = pattern_px(0, 0);
    EXPECT_EQ(px(9, 9), (Rgba{static_cast<std::uint8_t>((p.r * 128 + 127) / 255),
                              static_cast<std::uint8_t>((p.g * 128 + 127) / 255),
                              static_cast<std::uint8_t>((p.b * 128 + 127) / 255), 255}));
}

// The index is floored and taken modulo the 3 frames, also below zero: -3.5 floors to -4, which is
// frame 2. An index a hair under a whole number counts as that number, so 0.99999999 is frame 1
// and 2.9999999 is 3, which wraps to 0.
TEST_F(SpriteDraw, ImageIndexIsFlooredAndWrapped) {
    // three one-pixel frames: red, green, blue
    Image strip(3, 1);
    strip.at(0, 0) = {255, 0, 0, 255};
    strip.at(1, 0) = {0, 255, 0, 255};
    strip.at(2, 0) = {0, 0, 255, 255};
    picture_sprite(info(2, 1, 1, 3), strip);
    gfx.draw_log.enabled = true;
    const struct {
        double index;
        int frame;
    } cases[] = {{0, 0},  {1, 1},    {2.5, 2},        {3, 0},         {5, 2},
                 {-1, 2}, {-3.5, 2}, {0.99999999, 1}, {2.9999999, 0}, {1e9, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        blank();
        draw_sprite(2, c.index, 0, 0);
        // The new frame emptied the log, so the single entry is this draw. ASSERT stops the test
        // before the entry is read if there is none.
        ASSERT_EQ(gfx.draw_log.calls.size(), 1u);
        EXPECT_EQ(gfx.draw_log.calls[0].frame, c.frame);
        EXPECT_EQ(px(0, 0), strip.at(c.frame, 0));
    }
}

// The 2 by 2 part starting at source (1, 0) has its top-left pixel put at (20, 20). Had the origin
// (1, 1) counted, it would start at (19, 19).
TEST_F(SpriteDraw, PartIgnoresTheOrigin) {
    blank();
    draw_sprite_part(1, 0, 1, 0, 2, 2, 20, 20);
    for (int v = 0; v < 2; ++v)
        for (int u = 0; u < 2; ++u)
            EXPECT_EQ(px(20 + u, 20 + v), pattern_px(1 + u, v));
    EXPECT_EQ(lit().size(), 4u);
}

TEST_F(SpriteDraw, ClippedAtTheSurfaceEdges) {
    const int w = gfx.surface().width, h = gfx.surface().height;
    blank();
    draw_sprite(1, 0, 0, 0); // origin (1,1): pixels from (-1,-1)
    EXPECT_EQ(px(0, 0), pattern_px(1, 1));
    // Columns -1..2 and rows -1..0 are asked for; columns 0..2 of row 0 are on the surface.
    EXPECT_EQ(lit().size(), 3u);
    blank();
    draw_sprite(1, 0, w, h); // only source (0,0) lands inside
    EXPECT_EQ(px(w - 1, h - 1), pattern_px(0, 0));
    EXPECT_EQ(lit().size(), 1u);
    blank();
    // A position this far out can't be held in an int, and a zero width has no inverse to map
    // target pixels back to the source. Both must come through without harm.
    draw_sprite_ext(1, 0, 1e300, -1e300, 1e200, 1, 12, c_white, 1);
    draw_sprite_ext(1, 0, 10, 10, 0, 1, 0, c_white, 1);      // no width: nothing
    draw_sprite_ext(1, 0, 10, 10, 1e9, 1e9, 33, c_white, 1); // covers everything, still clipped
    // The origin lies inside the picture, so at 1e9 times its size the sprite reaches past the
    // surface on all sides, and the lit pixels are exactly the surface's.
    EXPECT_EQ(lit().size(), std::size_t(w) * h);
}

// A sprite that can't be found is still logged under the id asked for. Its frame is -1, as there
// are no frames to wrap the index into.
TEST_F(SpriteDraw, UnknownSpriteDrawsNothingButIsRecorded) {
    gfx.draw_log.enabled = true;
    blank();
    draw_sprite(99, 0, 10, 10);
    EXPECT_TRUE(lit().empty());
    ASSERT_EQ(gfx.draw_log.calls.size(), 1u);
    EXPECT_EQ(gfx.draw_log.calls[0].sprite, 99);
    EXPECT_EQ(gfx.draw_log.calls[0].frame, -1);
}

TEST_F(SpriteDraw, RecordingIsOffUntilEnabled) {
    blank();
    draw_sprite(1, 0, 10, 10);
    EXPECT_TRUE(gfx.draw_log.calls.empty());
    gfx.draw_log.enabled = true;
    // The log keeps the arguments as given, so the mirrored scale and the angle come back
    // unchanged. The draw made before enabling isn't added later.
    draw_sprite_ext(1, 0, 3, 4, -1, 2, 45, c_red, 0.25);
    ASSERT_EQ(gfx.draw_log.calls.size(), 1u);
    const DrawCall& c = gfx.draw_log.calls[0];
    EXPECT_EQ(c.kind, DrawKind::Sprite);
    EXPECT_FALSE(c.gui);
    EXPECT_EQ(c.x, 3);
    EXPECT_EQ(c.y, 4);
    EXPECT_EQ(c.xscale, -1);
    EXPECT_EQ(c.yscale, 2);
    EXPECT_EQ(c.angle, 45);
    EXPECT_EQ(c.colour, c_red);
    EXPECT_EQ(c.alpha, 0.25);
    // The reference c points into the list emptied here, so it must not be read after this line.
    blank(); // a new frame starts a new list
    EXPECT_TRUE(gfx.draw_log.calls.empty());
}

} // namespace

// A frame is cleared to its background unless its first drawing covers every pixel with an opaque
// one: a backdrop of the surface's size drawn whole, not one with a hole, one placed a pixel off
// the edge, one faded (blended over the clear, not over the frame before), or no drawing at all.
TEST_F(SpriteDraw, OnlyAnOpaqueBackdropOfTheWholeSurfaceStandsInForTheClear) {
    // The previous frame's red is unlike the sky in all channels, so a clear that was wrongly
    // skipped shows in the pixels compared below.
    const Rgba sky{10, 20, 30, 255}, before{250, 0, 0, 255};
    Image holed = pattern(384, 240);
    // The hole is at the very pixel probed below, where the sky must show through.
    holed.at(100, 50).a = 0;
    picture_sprite(info(2, 384, 240), pattern(384, 240));
    picture_sprite(info(3, 384, 240), holed);
    const auto half = [&](Rgba s) { // the rule at alpha 128 over the sky
        const auto mix = [](int a, int b) {
            return static_cast<std::uint8_t>((a * 128 + b * 127 + 127) / 255);
        };
        // The alpha is 128 from the sprite plus 127 of the opaque sky, so the blended pixel is
        // fully opaque.
        return Rgba{mix(s.r, sky.r), mix(s.g, sky.g), mix(s.b, sky.b),
                    static_cast<std::uint8_t>(128 + (255 * 127 + 127) / 255)};
    };
    struct Case {
        const char* name;
        int sprite;
        double x, alpha;
        Rgba at_100_50, at_0_0;
    };
    // A shift of 1 puts source column 99 at column 100 and leaves column 0 uncovered. 128 / 255.0
    // is an opacity of exactly 128, which half() assumes. Sprite -1 stands for no draw call.
    const Case cases[] = {
        {"whole backdrop", 2, 0, 1, pattern_px(100, 50), pattern_px(0, 0)},
        {"a hole in it", 3, 0, 1, sky, pattern_px(0, 0)},
        {"a pixel off the edge", 2, 1, 1, pattern_px(99, 50), sky},
        {"faded", 2, 0, 128 / 255.0, half(pattern_px(100, 50)), half(pattern_px(0, 0))},
        {"nothing drawn", -1, 0, 1, sky, sky},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gfx.begin_draw(nullptr, 0xFA0000);
        gfx.end_frame();
        // The old colour has to be on the surface first; otherwise the second frame couldn't show
        // whether it was cleared.
        ASSERT_EQ(px(0, 0), before);
        gfx.begin_draw(nullptr, 0x0A141E);
        if (c.sprite >= 0) draw_sprite_ext(c.sprite, 0, c.x, 0, 1, 1, 0, c_white, c.alpha);
        gfx.end_frame();
        EXPECT_EQ(px(100, 50), c.at_100_50);
        EXPECT_EQ(px(0, 0), c.at_0_0);
    }
}
