// Logic frame of a busy room: 200 movers stepping pixel by pixel against 5,000 terrain tiles;
// the Draw and Draw GUI passes' ordering.
#include "budget.hpp"
#include "engine/runner.hpp"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

struct Tile : eng::Instance {
    static constexpr int number = 9;
};

// Moves a few pixels a frame one pixel at a time, turning at walls, falling onto floors.
struct Walker : eng::Instance {
    static constexpr int number = 100;
    double hspd = 2, vspd = 0;
    void end_step() override {
        vspd = std::min(vspd + 0.25, 4.0);
        const double sx = eng::sign(hspd);
        for (int i = 0; i < static_cast<int>(std::fabs(hspd)); ++i) {
            if (place_meeting<Tile>(x + sx, y)) {
                hspd = -hspd;
                break;
            }
            x += sx;
        }
        const double sy = eng::sign(vspd);
        for (int i = 0; i < static_cast<int>(std::ceil(std::fabs(vspd))); ++i) {
            if (place_meeting<Tile>(x, y + sy)) {
                vspd = 0;
                break;
            }
            y += sy;
        }
    }
};

struct BusyRoom {
    eng::ContextScope scope;
    eng::Runner runner;
    BusyRoom() {
        auto& w = runner.world;
        eng::SpriteInfo tile{.number = 1, .name = "tile", .width = 16, .height = 16};
        tile.bbox_right = tile.bbox_bottom = 15;
        w.sprites.add(tile);
        eng::SpriteInfo hero{.number = 2, .name = "hero", .width = 16, .height = 24};
        hero.bbox_left = 3;
        hero.bbox_right = 12;
        hero.bbox_bottom = 23;
        w.sprites.add(hero);
        w.registry.add<Walker>("obj_walker", {.sprite = 2});
        // 200 by 100 cells of 16 pixels: a floor every 5 rows, walls, scattered blocks; as in
        // the game's rooms the terrain itself is invisible
        w.registry.add<Tile>("obj_tile", {.sprite = 1, .visible = false, .terrain = true});
        w.start_empty_room(3200, 1600);
        int tiles = 0;
        for (int row = 0; row < 100 && tiles < 5000; ++row)
            for (int col = 0; col < 200 && tiles < 5000; ++col) {
                const bool floor = row % 5 == 4, wall = col == 0 || col == 199;
                const bool block = row % 5 == 3 && (row * 31 + col * 17) % 3 == 0;
                if (floor || wall || block) {
                    w.create(Tile::number, col * 16, row * 16);
                    ++tiles;
                }
            }
        for (int i = 0; i < 200; ++i) {
            const int row = i / 40, col = i % 40;
            w.create(Walker::number, 40 + col * 78, 8 + row * 80);
        }
    }
};

void BM_LogicFrame200Movers5000Tiles(benchmark::State& state) {
    BusyRoom room;
    for (auto _ : state)
        room.runner.frame();
    state.counters["instances"] = static_cast<double>(room.runner.world.all_instances().size());
}
BENCHMARK(BM_LogicFrame200Movers5000Tiles)->Unit(benchmark::kMicrosecond);

void BM_PlaceMeetingIn5000Tiles(benchmark::State& state) {
    BusyRoom room;
    eng::Instance* w = room.runner.world.first(Walker::number);
    double dx = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(w->place_meeting<Tile>(w->x + dx, w->y + 1));
        dx = dx > 30 ? 0 : dx + 1;
    }
}
BENCHMARK(BM_PlaceMeetingIn5000Tiles);

// Shown, at a depth of its own, with a Draw GUI that draws nothing.
struct Shown : eng::Instance {
    static constexpr int number = 101;
    void draw_gui() override {}
};

// The Draw and Draw GUI passes over 500 instances at scattered depths, none drawing a pixel: the
// cost of ordering and visiting them.
void BM_DrawPasses500Instances(benchmark::State& state) {
    eng::ContextScope scope;
    eng::Runner runner;
    eng::World& w = runner.world;
    w.registry.add<Shown>("obj_shown");
    w.start_empty_room(400, 400);
    for (int i = 0; i < 500; ++i)
        w.create(Shown::number, i % 400, i / 2.0, (i * 37) % 101);
    const bench::FrameShare share;
    for (auto _ : state) {
        w.run_draw();
        w.run_draw_gui();
    }
    share.report(state);
}
BENCHMARK(BM_DrawPasses500Instances)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
