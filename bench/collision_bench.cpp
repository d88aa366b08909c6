// Moving instances that test each other: each frame every mover looks one step ahead along each
// axis for another of its type and turns back when it would meet one. The room grows with the
// count, so the crowd stays as dense: a cost that stays linear shows as the same time per mover.
#include "budget.hpp"
#include "engine/runner.hpp"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

struct Mover : eng::Instance {
    static constexpr int number = 1;
    double hs = 0, vs = 0;
    void step() override {
        if (place_meeting<Mover>(x + hs, y) || x + hs < 0 || x + hs > room_w) hs = -hs;
        if (place_meeting<Mover>(x, y + vs) || y + vs < 0 || y + vs > room_h) vs = -vs;
        x += hs;
        y += vs;
    }
    double room_w = 0, room_h = 0;
};

struct Crowd {
    eng::ContextScope scope;
    eng::Runner runner;
    explicit Crowd(int count) {
        auto& w = runner.world;
        eng::SpriteInfo body{.number = 0, .name = "body", .width = 12, .height = 12};
        body.bbox_right = body.bbox_bottom = 11;
        w.sprites.add(body);
        // invisible, so that the frame is the logic alone
        w.registry.add<Mover>("obj_mover", {.sprite = 0, .visible = false});
        // one mover to every 40 by 40 pixels
        const int side = static_cast<int>(std::ceil(std::sqrt(count)));
        w.start_empty_room(side * 40, side * 40);
        for (int i = 0; i < count; ++i) {
            const int col = i % side, row = i / side;
            auto* m =
                static_cast<Mover*>(w.create(Mover::number, 14 + col * 40.0, 14 + row * 40.0));
            m->hs = (i * 7) % 5 - 2;
            m->vs = (i * 3) % 5 - 2;
            m->room_w = m->room_h = side * 40 - 12;
        }
        for (int f = 0; f < 10; ++f)
            runner.frame();
    }
};

void BM_MoversTestingEachOther(benchmark::State& state) {
    Crowd crowd(static_cast<int>(state.range(0)));
    const bench::FrameShare share;
    for (auto _ : state)
        crowd.runner.frame();
    share.report(state);
    state.counters["ns_per_mover"] =
        share.per_iteration(state) * 1e9 / static_cast<double>(state.range(0));
}
BENCHMARK(BM_MoversTestingEachOther)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
