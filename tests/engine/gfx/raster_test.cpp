// The blitter's unscaled copies (plain and mirrored, tinted, faded, clipped, narrow and wide,
// with and without their runs) and faded fills against a direct reading of their rule: a target
// pixel takes the source pixel under its centre, blended "over"; the block fill of runs of every
// length, and what it leaves either side.
#include "gfx_fixture.hpp"

#include "engine/gfx/raster.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using namespace eng;

namespace {

int div255(int v) {
    return (v + 127) / 255;
}

// A target pixel at a time, straight from the rule; only exact for unit scales.
void reference_blit(Image& dst, const Image& src, int sx, int sy, int sw, int sh, const Affine& m,
                    Rgba tint, int alpha) {
    for (int y = 0; y < dst.height; ++y)
        for (int x = 0; x < dst.width; ++x) {
            const double u = std::floor((x + 0.5 - m.tx) / m.a);
            const double v = std::floor((y + 0.5 - m.ty) / m.d);
            if (u < 0 || u >= sw || v < 0 || v >= sh) continue;
            const int cu = sx + static_cast<int>(u), cv = sy + static_cast<int>(v);
            if (cu < 0 || cu >= src.width || cv < 0 || cv >= src.height) continue;
            Rgba s = src.at(cu, cv);
            if (s.a == 0) continue;
            s.r = static_cast<std::uint8_t>(div255(s.r * tint.r));
            s.g = static_cast<std::uint8_t>(div255(s.g * tint.g));
            s.b = static_cast<std::uint8_t>(div255(s.b * tint.b));
            const int a = div255(s.a * alpha);
            Rgba& d = dst.at(x, y);
            if (a >= 255) {
                d = Rgba{s.r, s.g, s.b, 255};
            } else if (a > 0) {
                d.r = static_cast<std::uint8_t>(div255(s.r * a + d.r * (255 - a)));
                d.g = static_cast<std::uint8_t>(div255(s.g * a + d.g * (255 - a)));
                d.b = static_cast<std::uint8_t>(div255(s.b * a + d.b * (255 - a)));
                d.a = static_cast<std::uint8_t>(a + div255(d.a * (255 - a)));
            }
        }
}

// Rows that are opaque all along, rows with holes, long clear and long opaque stretches, and
// half-transparent pixels.
Image source(int width) {
    Image img(width, 7);
    for (int v = 0; v < img.height; ++v)
        for (int u = 0; u < img.width; ++u) {
            std::uint8_t a = 255;
            if (v == 1 && u >= 3 && u < width - 3) a = 0;
            if (v == 2 && u % 3 == 0) a = 0;
            if (v == 3 && (u < 2 || u >= width / 2)) a = 0;
            if (v >= 4) a = static_cast<std::uint8_t>(40 * u + 10 * v);
            img.at(u, v) =
                Rgba{static_cast<std::uint8_t>(25 * u), static_cast<std::uint8_t>(30 * v),
                     static_cast<std::uint8_t>(90 + u + v), a};
        }
    return img;
}

Image backdrop(int width) {
    Image img(width, 16);
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x)
            img.at(x, y) = Rgba{static_cast<std::uint8_t>(7 * x), static_cast<std::uint8_t>(11 * y),
                                60, static_cast<std::uint8_t>(x % 2 ? 255 : 128)};
    return img;
}

// Each case on a narrow source (a glyph's rows, drawn pixel by pixel), a wide one (rows
// scanned for clear and opaque stretches) and the wide one with its runs made (rows drawn by
// them).
TEST(Raster, UnitScaleCopiesTakeThePixelUnderEachCentre) {
    struct Case {
        const char* name;
        double a, d, tx, ty;
        int sx, sy, sw, sh;
    };
    struct Source {
        const char* name;
        Image img;
    };
    Source sources[] = {{"narrow", source(9)}, {"wide", source(72)}, {"wide by runs", source(72)}};
    index_runs(sources[2].img);
    struct Look {
        const char* name;
        Rgba tint;
        int alpha;
    };
    const Look looks[] = {
        {"plain", {255, 255, 255, 255}, 255},
        {"faded", {255, 255, 255, 255}, 100},
        {"tinted", {200, 90, 255, 255}, 255},
    };
    for (const Source& from : sources) {
        const Image& src = from.img;
        const int w = src.width;
        const double dw = w;
        const Case cases[] = {
            {"whole pixels", 1, 1, 3, 2, 0, 0, w, 7},
            {"mirrored", -1, 1, dw + 3, 2, 0, 0, w, 7},
            {"flipped", 1, -1, 3, 10, 0, 0, w, 7},
            {"both", -1, -1, dw + 3, 10, 0, 0, w, 7},
            {"half pixel", 1, 1, 3.5, 2.5, 0, 0, w, 7},
            {"half pixel mirrored", -1, -1, dw + 3.5, 9.5, 0, 0, w, 7},
            {"quarter pixels", 1, 1, -0.25, 4.75, 0, 0, w, 7},
            {"tenths of a pixel", -1, 1, dw + 3.1, 2.9, 0, 0, w, 7},
            {"off the left and top", 1, 1, -4, -3, 0, 0, w, 7},
            {"off the right and bottom", 1, 1, dw + 6, 12, 0, 0, w, 7},
            {"mirrored off the left", -1, 1, 3, 1, 0, 0, w, 7},
            {"a cell of the source", 1, 1, 6, 6, 2, 1, w - 4, 4},
            {"a cell past the source's edges", 1, 1, 6, 6, -2, -1, w - 1, 12},
            {"a mirrored cell", -1, 1, dw, 6, 3, 2, w - 5, 5},
            {"far away", 1, 1, 5e8, -7e8, 0, 0, w, 7},
        };
        for (const Case& c : cases)
            for (const Look& look : looks) {
                SCOPED_TRACE(std::string(from.name) + ", " + c.name + ", " + look.name);
                Affine m;
                m.a = c.a;
                m.d = c.d;
                m.tx = c.tx;
                m.ty = c.ty;
                Image got = backdrop(w + 11), want = backdrop(w + 11);
                blit(got, src, c.sx, c.sy, c.sw, c.sh, m, look.tint, look.alpha);
                reference_blit(want, src, c.sx, c.sy, c.sw, c.sh, m, look.tint, look.alpha);
                for (int y = 0; y < got.height; ++y)
                    for (int x = 0; x < got.width; ++x)
                        ASSERT_EQ(got.at(x, y), want.at(x, y)) << "pixel " << x << "," << y;
            }
    }
}

// A faded fill, over runs of every parity and every opacity, is the rule at each pixel.
TEST(Raster, FadedFillsBlendEachPixelByTheRule) {
    const Rgba colour{200, 37, 150, 255};
    for (int alpha = 1; alpha < 255; ++alpha)
        for (const int w : {1, 2, 3, 6, 7}) {
            SCOPED_TRACE("alpha " + std::to_string(alpha) + ", width " + std::to_string(w));
            Image got = backdrop(20);
            const Image before = got;
            fill_rect(got, 1, 2, w, 13, colour, alpha);
            for (int y = 0; y < got.height; ++y)
                for (int x = 0; x < got.width; ++x) {
                    Rgba want = before.at(x, y);
                    if (x >= 1 && x <= w && y >= 2 && y <= 13) {
                        const int ia = 255 - alpha;
                        want =
                            Rgba{static_cast<std::uint8_t>(div255(colour.r * alpha + want.r * ia)),
                                 static_cast<std::uint8_t>(div255(colour.g * alpha + want.g * ia)),
                                 static_cast<std::uint8_t>(div255(colour.b * alpha + want.b * ia)),
                                 static_cast<std::uint8_t>(alpha + div255(want.a * ia))};
                    }
                    ASSERT_EQ(got.at(x, y), want) << "pixel " << x << "," << y;
                }
        }
}

// Lengths around the doubling blocks: the run is the colour, the pixels either side untouched.
TEST(Raster, FillPixelsSetsTheRunAndNothingBeside) {
    const Rgba outside{1, 2, 3, 4}, colour{200, 100, 50, 255};
    for (const std::size_t n : {0u, 1u, 2u, 3u, 4u, 5u, 7u, 8u, 9u, 100u, 384u * 240u}) {
        SCOPED_TRACE(n);
        std::vector<Rgba> px(n + 2, outside);
        fill_pixels(px.data() + 1, n, colour);
        EXPECT_EQ(px.front(), outside);
        EXPECT_EQ(px.back(), outside);
        EXPECT_EQ(static_cast<std::size_t>(std::count(px.begin(), px.end(), colour)), n);
    }
}

} // namespace
