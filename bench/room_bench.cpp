// A whole frame (logic, sound, drawing) of real rooms of the data package with the hero in them,
// and of crowds of walkers; entering a crowded room.
#include "budget.hpp"
#include "engine/runner.hpp"
#include "game/game.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// The game with its data package, in a save folder of its own.
struct Game {
    eng::ContextScope scope;
    std::filesystem::path save;
    std::unique_ptr<eng::Runner> runner;
    Game() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "glimstar-bench-XXXXXX").string();
        save = ::mkdtemp(pattern.data());
        eng::RunnerOptions options;
        options.save_dir = save;
        runner = std::make_unique<eng::Runner>(std::move(options));
        game::setup(*runner);
        std::vector<std::string> faults;
        runner->load_data(GLIMSTAR_DATA_DIR, faults);
    }
    ~Game() {
        runner.reset();
        std::error_code ec;
        std::filesystem::remove_all(save, ec);
    }
    // The hero has arrived and landed.
    void settle() {
        for (int i = 0; i < 60; ++i)
            runner->frame();
    }
};

struct RealRoom : Game {
    explicit RealRoom(int room) {
        game::start_in_room(*runner, room);
        settle();
    }
};

// A floor of 640 pixels between walls, the hero at its left end and `count` walkers crowded
// on the 160 pixels between two turn markers at its right, none of them starting on a marker (a
// walker turns once on the marker it stands on, then walks off it); every walker asks each frame
// for a marker, the hero and the weapons where it stands.
struct CrowdRoom : Game {
    static constexpr int number = 990;
    explicit CrowdRoom(int count) {
        std::string text = "room " + std::to_string(number) +
                           " bench_crowd\nsize 640 240\nspeed 60\nbackground 0x000000\n"
                           "view 0 384 240 follow=obj_player border=128,80\nterrain\n";
        const std::string wall = "#" + std::string(38, '.') + "#\n";
        for (int row = 0; row < 13; ++row)
            text += wall;
        text += std::string(40, '#') + "\n" + std::string(40, '#') + "\nend\n";
        text += "instance obj_turn_marker 400 192\ninstance obj_turn_marker 576 192\n";
        for (int i = 0; i < count; ++i)
            text += std::string(i % 2 ? "instance obj_hurlok_l " : "instance obj_hurlok_r ") +
                    std::to_string(424 + (i * 37) % 144) + " 192\n";
        std::vector<std::string> faults;
        auto& w = runner->world;
        const std::string legend_file = std::string(GLIMSTAR_DATA_DIR) + "/rooms/legend.txt";
        std::ifstream in(legend_file);
        const std::string legend{std::istreambuf_iterator<char>(in), {}};
        w.rooms.add(eng::parse_room(
            text, "bench_crowd.room", eng::parse_legend(legend, legend_file, faults),
            [&w](const std::string& obj) -> std::pair<int, int> {
                const eng::ObjectInfo* info = w.registry.find(obj);
                const eng::SpriteInfo* s = info ? w.sprites.find(info->sprite) : nullptr;
                return s ? std::pair{s->width, s->height} : std::pair{0, 0};
            },
            faults));
    }
    // Enters the room, the hero at the floor's left end, and runs its first frame; returns the
    // seconds that took.
    double enter() {
        const double start = bench::thread_seconds();
        game::start_in_room(*runner, number, std::pair{48.0, 192.0});
        runner->frame();
        return bench::thread_seconds() - start;
    }
};

// The rooms measured: the world map, a town, the caves, the bazaar and the lair, and the five
// rooms of the package with most instances (placed ones and terrain; ties by number). A list
// from the data, not from a timed sample: a noisy machine does not change what is measured.
std::vector<int> measured_rooms() {
    std::vector<int> rooms{4, 6, 33, 45, 70};
    eng::ContextScope scope;
    eng::RoomTable table;
    std::vector<std::string> faults;
    table.load_dir(
        std::string(GLIMSTAR_DATA_DIR) + "/rooms",
        [](const std::string&) {
            return std::pair{0, 0};
        },
        faults);
    std::vector<std::pair<std::size_t, int>> by_count;
    table.each([&](const eng::Room& r) { by_count.emplace_back(r.instances.size(), r.number); });
    std::sort(by_count.begin(), by_count.end(), [](const auto& a, const auto& b) {
        return a.first > b.first || (a.first == b.first && a.second < b.second);
    });
    for (std::size_t k = 0; k < std::min<std::size_t>(5, by_count.size()); ++k)
        if (std::find(rooms.begin(), rooms.end(), by_count[k].second) == rooms.end())
            rooms.push_back(by_count[k].second);
    return rooms;
}

// A whole frame of each room; the budget is 0.6% of a frame (100 µs). Beside it the frame's
// drawing alone (its views, Draw and Draw GUI events and picture, no step between), the least
// that frame could cost, and the whole frame as a multiple of it (frame_per_draw).
void BM_RealRoomFrame(benchmark::State& state) {
    RealRoom r(static_cast<int>(state.range(0)));
    const bench::FrameShare share;
    for (auto _ : state)
        r.runner->frame();
    share.report(state, 0.6);
    const double frame = share.per_iteration(state);
    constexpr int draws = 2000;
    const double start = bench::thread_seconds();
    for (int i = 0; i < draws; ++i) {
        r.runner->world.update_views();
        r.runner->gfx.render(r.runner->world);
    }
    const double draw = (bench::thread_seconds() - start) / draws;
    state.counters["draw_us"] = draw * 1e6;
    state.counters["frame_per_draw"] = draw > 0 ? frame / draw : 0;
    state.counters["instances"] = static_cast<double>(r.runner->world.all_instances().size());
}
BENCHMARK(BM_RealRoomFrame)
    ->Apply([](benchmark::internal::Benchmark* b) {
        for (int room : measured_rooms())
            b->Arg(room);
    })
    ->Unit(benchmark::kMicrosecond);

// Walkers crowded on one stretch: each meets only a few markers and one hero however many share
// its ground, so the frame grows with the crowd, not with its square. The budget is 3 µs a
// walker: 3 ms for 1,000 (18% of a frame), 15 ms for 5,000 (90%).
void BM_CrowdedWalkersFrame(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    CrowdRoom r(count);
    r.enter();
    r.settle();
    const bench::FrameShare share;
    for (auto _ : state)
        r.runner->frame();
    share.report(state, bench::frame_percent(count * 3e-6));
    state.counters["instances"] = static_cast<double>(r.runner->world.all_instances().size());
}
BENCHMARK(BM_CrowdedWalkersFrame)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

// Entering a room of 5,000 walkers and its first frame: their Create events, the grids and the
// first look of each around itself (budget 100 ms).
void BM_StartCrowdedRoom(benchmark::State& state) {
    double total = 0;
    for (auto _ : state) {
        state.PauseTiming();
        CrowdRoom r(static_cast<int>(state.range(0)));
        state.ResumeTiming();
        total += r.enter();
    }
    const double mean = total / static_cast<double>(state.iterations());
    state.counters["start_ms"] = mean * 1000;
    state.counters["of_budget%"] = mean / 0.100 * 100;
}
BENCHMARK(BM_StartCrowdedRoom)->Arg(5000)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
