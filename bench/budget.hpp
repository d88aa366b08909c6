// What the benchmarks report beside their time: the share of one frame at 60 frames a second
// (16.7 ms) that an iteration takes, as "frame%", from this thread's CPU time (on a loaded
// machine that is steadier than the clock on the wall), and where a budget is given its share
// of that budget, as "of_budget%".
#pragma once

#include <benchmark/benchmark.h>

#include <ctime>

namespace bench {

inline constexpr double frame_seconds = 1.0 / 60;

// A time as a share of one frame, in percent.
inline double frame_percent(double seconds) {
    return seconds / frame_seconds * 100;
}

inline double thread_seconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Start it just before the timed loop; report after it.
class FrameShare {
public:
    FrameShare() : start_(thread_seconds()) {}
    // Seconds of CPU time per iteration.
    double per_iteration(const benchmark::State& state) const {
        const auto n = static_cast<double>(state.iterations());
        return n > 0 ? (thread_seconds() - start_) / n : 0;
    }
    void report(benchmark::State& state) const {
        state.counters["frame%"] = frame_percent(per_iteration(state));
    }
    // With the budget of an iteration, as a share of a frame in percent.
    void report(benchmark::State& state, double budget_frame_percent) const {
        report(state);
        state.counters["of_budget%"] =
            frame_percent(per_iteration(state)) / budget_frame_percent * 100;
    }

private:
    double start_;
};

} // namespace bench
