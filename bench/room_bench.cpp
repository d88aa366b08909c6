// A whole frame (logic, sound, drawing) of real rooms of the data package with the hero in them.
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
    for (auto _ : state)
        r.runner->frame();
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

} // namespace

BENCHMARK_MAIN();
