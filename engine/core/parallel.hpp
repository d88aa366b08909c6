// Work that splits into independent pieces (decoding the pictures of the data package) spread
// over a few threads, so that starting waits for the slowest piece, not for their sum.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <thread>
#include <vector>

namespace eng {

// Calls job(i) once for every i in 0 .. count - 1, on up to `most` threads (the caller's one
// among them), and returns when all are done. Jobs must not touch what other jobs touch.
template <class Job> void parallel_for(std::size_t count, Job&& job, unsigned most = 4) {
    const unsigned cores = std::max(1U, std::thread::hardware_concurrency());
    const auto helpers = static_cast<std::size_t>(std::min(most, cores)) - 1;
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        for (std::size_t i = next++; i < count; i = next++)
            job(i);
    };
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t + 1 < std::min(helpers + 1, count); ++t)
        threads.emplace_back(work);
    work();
    for (std::thread& t : threads)
        t.join();
}

} // namespace eng
