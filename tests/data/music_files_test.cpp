// The music loops the build renders: one for every stream the game opens, each fit to loop.
#include "game/common/music.hpp"

#include "tests/data/ogg_file.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace game {
void PrintTo(const MusicStream& s, std::ostream* os) {
    *os << s.name;
}
} // namespace game

namespace {

using Loop = OggFile;

// Sample `i` of the loop played over and over.
float sample(const Loop& l, long i, int c) {
    const long n = long(l.frames());
    return l.at(std::size_t((i % n + n) % n), c);
}

// The largest step between neighbouring samples over frames [from, to) of the loop played twice.
float largest_step(const Loop& l, long from, long to) {
    float worst = 0;
    for (long i = from; i < to; ++i)
        for (int c = 0; c < l.channels; ++c)
            worst = std::max(worst, std::abs(sample(l, i + 1, c) - sample(l, i, c)));
    return worst;
}

// The largest bend over frames [from, to): how far a sample lands from where the two before it
// head, the step less the step before it.
float largest_bend(const Loop& l, long from, long to) {
    float worst = 0;
    for (long i = from; i < to; ++i)
        for (int c = 0; c < l.channels; ++c)
            worst = std::max(
                worst, std::abs(sample(l, i + 1, c) - 2 * sample(l, i, c) + sample(l, i - 1, c)));
    return worst;
}

class MusicFile : public ::testing::TestWithParam<game::MusicStream> {};

TEST_P(MusicFile, LoopsWithoutClickAtFullLength) {
    const std::string path =
        std::string(GLIMSTAR_DATA_DIR) + "/music/" + std::string(GetParam().name) + ".ogg";
    ASSERT_TRUE(std::filesystem::is_regular_file(path))
        << path << " is missing: the build renders it with tools/make_audio.py";
    Loop loop;
    const std::string error = decode_ogg(path, loop);
    ASSERT_EQ(error, "") << path;
    ASSERT_EQ(loop.rate, 44100);
    ASSERT_EQ(loop.channels, 2);
    // exactly one pass of the form, and long enough not to tire on repeat
    EXPECT_EQ(std::to_string(loop.frames()), loop.comments["LOOPLENGTH"])
        << "the file is not one whole loop";
    EXPECT_GE(double(loop.frames()) / double(loop.rate), 20.0);

    std::size_t clipped = 0;
    for (float s : loop.samples)
        clipped += std::abs(s) >= 0.999f;
    EXPECT_EQ(clipped, 0u) << "samples at full scale";

    // no stretch of two seconds falls silent, and the whole is at a playing level
    const std::size_t window = std::size_t(2 * loop.rate);
    double total = 0;
    for (std::size_t from = 0; from + window <= loop.frames(); from += window) {
        double sum = 0;
        for (std::size_t i = from * 2; i < (from + window) * 2; ++i)
            sum += double(loop.samples[i]) * loop.samples[i];
        total += sum;
        const double db = 10 * std::log10(sum / double(window * 2) + 1e-20);
        EXPECT_GT(db, -50.0) << "silent from " << double(from) / double(loop.rate) << " s";
    }
    const double level = 10 * std::log10(total / double(loop.samples.size()) + 1e-20);
    EXPECT_GT(level, -26.0);
    EXPECT_LT(level, -10.0);

    // the step from the last sample to the first is no larger than the steps just before and
    // after it, and it bends the wave no more than the music bends it around the join, give or
    // take the coder's noise (0.005): a cut-off ring or the coder's edge at the end of a stream
    // would stand out
    const long n = long(loop.frames());
    const float step = largest_step(loop, n - 1, n);
    const float steps = std::max(largest_step(loop, n - 33, n - 1), largest_step(loop, 0, 32));
    EXPECT_LE(step, 1.25f * steps + 0.005f) << "a click where the loop starts again";
    const float bend = largest_bend(loop, n - 1, n + 1);
    const float bends = std::max(largest_bend(loop, n - 1025, n - 1), largest_bend(loop, 1, 1025));
    EXPECT_LE(bend, 1.25f * bends + 0.005f) << "the wave breaks where the loop starts again";
}

std::vector<game::MusicStream> streams() {
    auto s = game::music_streams();
    return {s.begin(), s.end()};
}

INSTANTIATE_TEST_SUITE_P(Streams, MusicFile, ::testing::ValuesIn(streams()),
                         [](const auto& p) { return std::string(p.param.name); });

} // namespace
