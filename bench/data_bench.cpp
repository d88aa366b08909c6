// Loading the data package: the whole of it as the runner does at start (sprite table and
// pictures, fonts, sounds with their synthesis, rooms), and each part on its own.
#include "engine/audio/sound_table.hpp"
#include "engine/collision/sprites.hpp"
#include "engine/core/context.hpp"
#include "engine/core/log.hpp"
#include "engine/gfx/png_io.hpp"
#include "engine/runner.hpp"
#include "engine/world/room.hpp"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unordered_map>

namespace {

// Times the data loaders with Google Benchmark. Inside the timed loops the runner, the tables and
// the images are built anew, so each pass fills empty ones and pays for their destruction too.
// Input that the passes share, such as the picture paths and the object sizes, is prepared before
// the loop and stays out of the figure. A result of each load goes through DoNotOptimize, so that
// the compiler can't drop the work.
const std::string data_dir = GLIMSTAR_DATA_DIR;

// The sprite sizes that stretch terrain cells, from the package's object sprites.
std::unordered_map<std::string, std::pair<int, int>> object_sizes(const eng::SpriteTable& t) {
    // Holds just the objects whose sprite number the table knows; a name listed twice keeps the
    // later known size. If the file can't be opened, the first getline fails and the map comes
    // back empty.
    std::unordered_map<std::string, std::pair<int, int>> out;
    std::ifstream in(data_dir + "/sprites/objects.txt");
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream w(line);
        std::string name;
        int n = -1;
        // Both fields must parse: a name followed by 12 looks up sprite 12, while a name alone
        // fails the second read and is skipped.
        if (line.empty() || line[0] == '#' || !(w >> name >> n)) continue;
        if (const eng::SpriteInfo* s = t.find(n)) out[name] = {s->width, s->height};
    }
    return out;
}

void BM_WholePackage(benchmark::State& state) {
    eng::log_set_quiet(true);
    for (auto _ : state) {
        // Declared before the runner, so it is destroyed after it.
        eng::ContextScope scope;
        eng::Runner runner;
        std::vector<std::string> errors;
        runner.load_data(data_dir, errors);
        benchmark::DoNotOptimize(errors.size());
    }
}
BENCHMARK(BM_WholePackage)->Unit(benchmark::kMillisecond);

void BM_SpriteTable(benchmark::State& state) {
    for (auto _ : state) {
        eng::SpriteTable t;
        std::vector<std::string> errors;
        t.load_table(data_dir + "/sprites/sprites.txt", errors);
        benchmark::DoNotOptimize(t.size());
    }
}
BENCHMARK(BM_SpriteTable)->Unit(benchmark::kMillisecond);

void BM_SpritePictures(benchmark::State& state) {
    eng::SpriteTable t;
    std::vector<std::string> errors;
    t.load_table(data_dir + "/sprites/sprites.txt", errors);
    std::vector<std::string> files;
    t.each([&](const eng::SpriteInfo& s) { files.push_back(data_dir + "/" + s.file); });
    for (auto _ : state) {
        std::size_t pixels = 0;
        for (const std::string& f : files) {
            eng::Image im;
            std::string err;
            // A picture that can't be read adds nothing to the sum, and the pass goes on with the
            // next.
            if (eng::read_png(f, im, err)) pixels += im.pixels.size();
        }
        benchmark::DoNotOptimize(pixels);
    }
}
BENCHMARK(BM_SpritePictures)->Unit(benchmark::kMillisecond);

void BM_Rooms(benchmark::State& state) {
    eng::SpriteTable t;
    std::vector<std::string> errors;
    t.load_table(data_dir + "/sprites/sprites.txt", errors);
    const auto sizes = object_sizes(t);
    for (auto _ : state) {
        eng::RoomTable rooms;
        rooms.load_dir(
            data_dir + "/rooms",
            [&](const std::string& obj) {
                const auto it = sizes.find(obj);
                // An object without a known sprite size counts as 0 by 0.
                return it == sizes.end() ? std::pair{0, 0} : it->second;
            },
            errors);
        benchmark::DoNotOptimize(rooms.first());
    }
}
BENCHMARK(BM_Rooms)->Unit(benchmark::kMillisecond);

void BM_SoundTable(benchmark::State& state) {
    for (auto _ : state) {
        eng::SoundTable t;
        std::vector<std::string> errors;
        t.load(data_dir + "/sounds/sounds.txt", errors);
        benchmark::DoNotOptimize(t.sounds.size());
    }
}
BENCHMARK(BM_SoundTable)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
