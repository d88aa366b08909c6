// A whole frame (logic, sound, drawing) of real rooms of the data package with the hero in them,
// and of the busiest of them all.
#include "budget.hpp"
#include "engine/runner.hpp"
#include "game/game.hpp"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

namespace {

struct RealRoom {
    eng::ContextScope scope;
    std::filesystem::path save;
    std::unique_ptr<eng::Runner> runner;
    explicit RealRoom(int room) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "glimstar-bench-XXXXXX").string();
        save = ::mkdtemp(pattern.data());
        eng::RunnerOptions options;
        options.save_dir = save;
        runner = std::make_unique<eng::Runner>(std::move(options));
        game::setup(*runner);
        std::vector<std::string> faults;
        runner->load_data(GLIMSTAR_DATA_DIR, faults);
        game::start_in_room(*runner, room);
        for (int i = 0; i < 60; ++i)
            runner->frame(); // the hero has arrived and landed
    }
    ~RealRoom() {
        runner.reset();
        std::error_code ec;
        std::filesystem::remove_all(save, ec);
    }
};

void BM_RealRoomFrame(benchmark::State& state) {
    RealRoom r(static_cast<int>(state.range(0)));
    const bench::FrameShare share;
    for (auto _ : state)
        r.runner->frame();
    share.report(state);
    state.counters["instances"] = static_cast<double>(r.runner->world.all_instances().size());
}
// the world map, a town, the caves, the bazaar and the lair
BENCHMARK(BM_RealRoomFrame)
    ->Arg(4)
    ->Arg(6)
    ->Arg(33)
    ->Arg(45)
    ->Arg(70)
    ->Unit(benchmark::kMicrosecond);

// The room whose frame costs most, found by running five seconds of every room of the package.
int busiest_room() {
    static const int busiest = [] {
        eng::ContextScope scope;
        eng::RoomTable rooms;
        std::vector<std::string> faults;
        rooms.load_dir(
            std::string(GLIMSTAR_DATA_DIR) + "/rooms",
            [](const std::string&) {
                return std::pair{0, 0};
            },
            faults);
        std::vector<int> numbers;
        rooms.each([&](const eng::Room& r) { numbers.push_back(r.number); });
        int worst = -1;
        double worst_time = -1;
        for (int n : numbers) {
            RealRoom r(n);
            const double start = bench::thread_seconds();
            for (int f = 0; f < 300; ++f)
                r.runner->frame();
            const double t = bench::thread_seconds() - start;
            if (t > worst_time) {
                worst_time = t;
                worst = n;
            }
        }
        return worst;
    }();
    return busiest;
}

void BM_BusiestRoomFrame(benchmark::State& state) {
    const int room = busiest_room();
    RealRoom r(room);
    const bench::FrameShare share;
    for (auto _ : state)
        r.runner->frame();
    share.report(state);
    state.counters["room"] = room;
}
BENCHMARK(BM_BusiestRoomFrame)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
