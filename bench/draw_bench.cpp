// The software renderer's share of the frame budget: a busy frame at the wide view's 430x240,
// 500 sprites and 2,000 characters of text, and its parts alone.
#include "engine/core/context.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/gfx/gfx.hpp"
#include "engine/world/world.hpp"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

// Draws a fixed synthetic scene in software and times it whole, in parts and with the draw log on.
// Each benchmark builds its own Scene before its loop, so making sprites, pictures and text lines
// is not timed. The passes derive positions, angles and opacity from the loop index alone, which
// makes every iteration draw the same things. Sprites are placed in room coordinates around the
// view, text in screen coordinates, so a full frame draws the sprites first and calls begin_gui
// before the text.
struct Scene {
    // Members are destroyed in reverse order, so the scope is there before the constructor calls
    // eng::ctx() and ends after gfx is gone.
    eng::ContextScope scope;
    eng::SpriteTable sprites;
    eng::Gfx gfx;
    eng::RoomView view;
    std::vector<std::string> lines;

    Scene() {
        for (int n = 0; n < 24; ++n) {
            eng::SpriteInfo s;
            s.number = n;
            s.name = "spr" + std::to_string(n);
            // Widths cycle through 16, 24 and 32 and heights through 16, 24, 32 and 40, so the 24
            // sprites cover all 12 sizes twice.
            s.width = 16 + (n % 3) * 8;
            s.height = 16 + (n % 4) * 8;
            s.frames = 4;
            s.xorig = s.width / 2;
            s.yorig = s.height;
            s.bbox_left = 2;
            s.bbox_top = 2;
            s.bbox_right = s.width - 3;
            s.bbox_bottom = s.height - 1;
            sprites.add(s);
        }
        gfx.set_sprite_table(sprites);
        for (int n = 0; n < 24; ++n)
            gfx.sprite_frames(n); // pictures made before timing
        eng::ctx().gfx = &gfx;
        gfx.surface_resize(eng::application_surface, 430, 240);
        view.enabled = true;
        view.x = 1000;
        view.y = 300;
        view.width = view.port_w = 430;
        view.height = view.port_h = 240;
        // 40 lines of 50 characters
        const std::string words = "The quick brown fox jumps over the lazy dog. 0123456789 ";
        for (int i = 0; i < 40; ++i) {
            std::string line;
            while (line.size() < 50)
                line += words[(line.size() + i * 7) % words.size()];
            lines.push_back(line);
        }
    }

    // Rotates one sprite in angle_every; 0 rotates none, and the test for it also keeps the modulo
    // from dividing by zero. Pass 0 or at least 1, since a fraction below 1 would truncate to a
    // zero divisor.
    void sprites_pass(double angle_every) {
        for (int i = 0; i < 500; ++i) {
            // x runs from 980 to 1449 and y from 300 to 579, past the view's edges at 1000, 1430
            // and 540, so some sprites are cut off or miss the picture.
            const double x = view.x - 20 + (i * 37) % 470, y = view.y + (i * 53) % 280;
            const double angle = angle_every > 0 && i % int(angle_every) == 0 ? i * 7.0 : 0;
            eng::draw_sprite_ext(i % 24, i, x, y, i % 2 ? 1 : -1, 1, angle, eng::c_white,
                                 i % 5 ? 1.0 : 0.5);
        }
    }
    void text_pass() {
        for (int i = 0; i < 40; ++i)
            eng::draw_text_colour(4, 4 + i * 6, lines[static_cast<std::size_t>(i)], eng::c_white,
                                  eng::c_white, eng::c_white, eng::c_white, 1);
    }
};

void BM_BusyFrame(benchmark::State& state) {
    Scene s;
    for (auto _ : state) {
        s.gfx.begin_draw(&s.view, 0x203040);
        // One in 25 gives 19 turned sprites, as sprite 0 has angle 0; all of them are half
        // transparent too, being multiples of 5.
        s.sprites_pass(25);
        s.gfx.begin_gui();
        s.text_pass();
        s.gfx.end_frame();
        benchmark::DoNotOptimize(s.gfx.surface().pixels.data());
    }
}
BENCHMARK(BM_BusyFrame)->Unit(benchmark::kMicrosecond);

void BM_500SpritesUnrotated(benchmark::State& state) {
    Scene s;
    for (auto _ : state) {
        s.gfx.begin_draw(&s.view, 0);
        s.sprites_pass(0);
        benchmark::DoNotOptimize(s.gfx.surface().pixels.data());
    }
}
BENCHMARK(BM_500SpritesUnrotated)->Unit(benchmark::kMicrosecond);

void BM_500SpritesAllRotated(benchmark::State& state) {
    Scene s;
    for (auto _ : state) {
        s.gfx.begin_draw(&s.view, 0);
        s.sprites_pass(1);
        benchmark::DoNotOptimize(s.gfx.surface().pixels.data());
    }
}
BENCHMARK(BM_500SpritesAllRotated)->Unit(benchmark::kMicrosecond);

void BM_2000Characters(benchmark::State& state) {
    Scene s;
    for (auto _ : state) {
        // No view here: the text starts at 4,4, far from the scene's view at 1000,300.
        s.gfx.begin_draw(nullptr, 0);
        s.text_pass();
        benchmark::DoNotOptimize(s.gfx.surface().pixels.data());
    }
}
BENCHMARK(BM_2000Characters)->Unit(benchmark::kMicrosecond);

void BM_BusyFrameRecorded(benchmark::State& state) {
    Scene s;
    // The frame is the same as in BM_BusyFrame, so the difference between the two times is the
    // cost of recording.
    s.gfx.draw_log.enabled = true;
    for (auto _ : state) {
        s.gfx.begin_draw(&s.view, 0x203040);
        s.sprites_pass(25);
        s.gfx.begin_gui();
        s.text_pass();
        s.gfx.end_frame();
        benchmark::DoNotOptimize(s.gfx.draw_log.calls.data());
    }
}
BENCHMARK(BM_BusyFrameRecorded)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
