// The programs as a player meets them: how long glimstar-sim and the window take from start to
// their first frame, their peak resident memory, and the share of one core that the window takes
// on an idle title screen. Each runs the real executables; the window ones need an X display
// (tools/run-bench gives them Xvfb) and are skipped without one.
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>

#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct Run {
    bool ok = false;
    double wall = 0;    // seconds
    double cpu = 0;     // seconds, user and system
    double peak_mb = 0; // resident, MiB
};

Run run(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    argv.reserve(args.size() + 1);
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    Run r;
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0) return r;
    int status = 0;
    rusage use{};
    if (wait4(pid, &status, 0, &use) != pid) return r;
    r.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    r.cpu = static_cast<double>(use.ru_utime.tv_sec + use.ru_stime.tv_sec) +
            static_cast<double>(use.ru_utime.tv_usec + use.ru_stime.tv_usec) * 1e-6;
    r.peak_mb = static_cast<double>(use.ru_maxrss) / 1024.0; // kilobytes on Linux
    r.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return r;
}

// A save folder where the language is chosen, so that the game starts at its title screen.
struct SaveDir {
    fs::path path;
    SaveDir() {
        std::string pattern = (fs::temp_directory_path() / "glimstar-bench-XXXXXX").string();
        path = ::mkdtemp(pattern.data());
        std::ofstream(path / "language.ini", std::ios::binary)
            << "[settings]\r\nlanguage=\"0.000000\"\r\n";
    }
    ~SaveDir() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

std::vector<std::string> sim(const SaveDir& save, std::vector<std::string> more) {
    std::vector<std::string> args{GLIMSTAR_SIM, "--save-dir", save.path.string()};
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

std::vector<std::string> game(const SaveDir& save, long frames) {
    return {GLIMSTAR_GAME, "--save-dir", save.path.string(), "--frames", std::to_string(frames)};
}

bool have_display(benchmark::State& state) {
    if (std::getenv("DISPLAY")) return true;
    state.SkipWithError("no X display (tools/run-bench runs these under Xvfb)");
    return false;
}

// Times the runs by hand: the benchmark's own clock would count this process, not the child.
// The budget holds for every run: the slowest is reported against it too.
void time_runs(benchmark::State& state, const std::vector<std::string>& args, double budget_s) {
    double worst_mb = 0, total = 0, slowest = 0;
    for (auto _ : state) {
        const Run r = run(args);
        if (!r.ok) {
            state.SkipWithError("the program failed");
            return;
        }
        state.SetIterationTime(r.wall);
        total += r.wall;
        slowest = std::max(slowest, r.wall);
        worst_mb = std::max(worst_mb, r.peak_mb);
    }
    const double mean =
        total / static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
    state.counters["budget_ms"] = budget_s * 1000;
    state.counters["of_budget%"] = mean / budget_s * 100;
    state.counters["slowest_of_budget%"] = slowest / budget_s * 100;
    state.counters["peak_MB"] = worst_mb;
}

// glimstar-sim from start to its first frame (the exit after it included), at the game's start
// and straight into two rooms; 100 ms is the budget.
void BM_SimStartToFirstFrame(benchmark::State& state) {
    const SaveDir save;
    std::vector<std::string> more{"--frames", "1"};
    if (state.range(0) >= 0) {
        more.emplace_back("--room");
        more.push_back(std::to_string(state.range(0)));
    }
    time_runs(state, sim(save, more), 0.100);
}
BENCHMARK(BM_SimStartToFirstFrame)
    ->Arg(-1)
    ->Arg(4)
    ->Arg(6)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// glimstar-sim's peak resident memory: ten seconds in every room, the hero walking right and
// back so the view scrolls, and a long game from the start (room -1): 60,000 frames, once with a
// fresh save folder (the menu waits) and once with the one that left (the menu plays the intro
// after a while). The worst is reported against the 40 MB budget.
void BM_SimPeakMemoryInAnyRoom(benchmark::State& state) {
    const SaveDir save;
    const fs::path walk = save.path / "walk.txt";
    std::ofstream(walk) << "60 down right\n240 up right\n250 down left\n430 up left\n";
    std::vector<int> rooms{-1, -1}; // -1: the game's start
    for (const auto& e : fs::directory_iterator(std::string(GLIMSTAR_DATA_DIR) + "/rooms"))
        if (e.path().extension() == ".room")
            rooms.push_back(std::stoi(e.path().filename().string().substr(0, 3)));
    double worst = 0;
    int worst_room = -1;
    for (auto _ : state) {
        for (int room : rooms) {
            const Run r = run(room < 0 ? sim(save, {"--frames", "60000"})
                                       : sim(save, {"--room", std::to_string(room), "--frames",
                                                    "600", "--input", walk.string()}));
            if (!r.ok) {
                state.SkipWithError("glimstar-sim failed");
                return;
            }
            if (r.peak_mb > worst) {
                worst = r.peak_mb;
                worst_room = room;
            }
        }
    }
    state.counters["peak_MB"] = worst;
    state.counters["room"] = worst_room;
    state.counters["of_budget%"] = worst / 40 * 100;
}
BENCHMARK(BM_SimPeakMemoryInAnyRoom)->Iterations(1)->Unit(benchmark::kSecond);

// The window from start to its first frame, in ten starts: 250 ms is the budget of each.
void BM_WindowStartToFirstFrame(benchmark::State& state) {
    if (!have_display(state)) return;
    const SaveDir save;
    time_runs(state, game(save, 1), 0.250);
}
BENCHMARK(BM_WindowStartToFirstFrame)
    ->Iterations(10)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The window at its title screen, full screen as the game starts: the peak resident memory of
// half a minute (budget 100 MB) and the share of one core between its fifth and fifteenth second
// (the difference of two runs, so that starting up does not count; budget 3%).
void BM_WindowIdleTitleScreen(benchmark::State& state) {
    if (!have_display(state)) return;
    const SaveDir save;
    double share = 0, peak = 0;
    for (auto _ : state) {
        const Run short_run = run(game(save, 300));
        const Run long_run = run(game(save, 900));
        if (!short_run.ok || !long_run.ok) {
            state.SkipWithError("glimstar failed");
            return;
        }
        share = (long_run.cpu - short_run.cpu) / (long_run.wall - short_run.wall) * 100;
        const Run half_minute = run(game(save, 1800));
        peak = half_minute.peak_mb;
    }
    state.counters["core%"] = share;
    state.counters["core_of_budget%"] = share / 3 * 100;
    state.counters["peak_MB"] = peak;
    state.counters["peak_of_budget%"] = peak / 100 * 100;
}
BENCHMARK(BM_WindowIdleTitleScreen)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

BENCHMARK_MAIN();
