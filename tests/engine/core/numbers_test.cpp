/*
 * Checks the engine's tolerant comparisons, rounding, sign and clamp, then its random draws. The
 * draw tests open a ContextScope first, because the generator and the scripted numbers are reached
 * through the context. Scripted numbers are used up before the seeded generator is asked again.
 * Sequences from the generator are compared with an earlier run from the same seed, not with
 * written numbers.
 */
#include "engine/core/context.hpp"
#include "engine/core/log.hpp"
#include "engine/core/numbers.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

TEST(Numbers, TolerantComparisons) {
    EXPECT_TRUE(eng::eq(1.0, 1.000009));
    // A gap of 0.00002 is over the tolerance and one of 0.000009 is within it, so the limit lies
    // between the two.
    EXPECT_FALSE(eng::eq(1.0, 1.00002));
    EXPECT_FALSE(eng::lt(1.0, 1.000009)) << "equal within tolerance is not less";
    EXPECT_TRUE(eng::le(1.000009, 1.0));
    EXPECT_TRUE(eng::lt(1.0, 1.0001));
    EXPECT_FALSE(eng::gt(1.000009, 1.0));
    EXPECT_TRUE(eng::ge(0.99999999, 1.0));
}

TEST(Numbers, RoundHalfToEven) {
    struct Case {
        double in, out;
    };
    // Ties go to the even neighbour, so 1.5 and 2.5 both give 2, while 2.5001 is past the tie and
    // gives 3.
    const Case cases[] = {{0.5, 0},   {1.5, 2},    {2.5, 2},    {-0.5, 0}, {-1.5, -2},
                          {-2.5, -2}, {2.4999, 2}, {2.5001, 3}, {3, 3},    {-3.7, -4}};
    for (const auto& c : cases)
        EXPECT_EQ(eng::round(c.in), c.out) << c.in;
}

TEST(Numbers, SignAndClamp) {
    EXPECT_EQ(eng::sign(-3), -1);
    EXPECT_EQ(eng::sign(0), 0);
    EXPECT_EQ(eng::sign(0.001), 1);
    EXPECT_EQ(eng::clamp(5, 0, 3), 3);
    EXPECT_EQ(eng::clamp(-1, 0, 3), 0);
}

TEST(Numbers, IrandomIsInclusiveAndSeedable) {
    eng::ContextScope scope;
    eng::random_set_seed(7);
    std::set<double> seen;
    std::vector<double> first;
    for (int i = 0; i < 400; ++i) {
        const double v = eng::irandom(3);
        first.push_back(v);
        seen.insert(v);
        ASSERT_GE(v, 0);
        ASSERT_LE(v, 3);
        ASSERT_EQ(v, std::floor(v));
    }
    EXPECT_EQ(seen.size(), 4u) << "0 and n are both reachable";
    eng::random_set_seed(7);
    for (double v : first)
        ASSERT_EQ(eng::irandom(3), v) << "same seed, same sequence";
    EXPECT_EQ(eng::irandom(0), 0);
}

TEST(Numbers, ScriptedDrawsComeFirstThenTheSeededGenerator) {
    eng::ContextScope scope;
    eng::random_set_seed(7);
    // The generator's own draws for this seed, compared with the last two draws below. Both places
    // must draw in the same order, since each draw moves the generator on.
    const double a = eng::irandom(10), b = eng::random(1);
    eng::random_set_seed(7);
    eng::ctx().random.script({3, 0.25, 2});
    EXPECT_EQ(eng::irandom(10), 3);
    eng::random_set_seed(7); // a reseed keeps the script's place
    EXPECT_EQ(eng::random(1), 0.25);
    // Taken as an offset, the scripted 2 would give 2 + 2 = 4.
    EXPECT_EQ(eng::irandom_range(2, 5), 2) << "the scripted number is the draw, not an offset";
    EXPECT_EQ(eng::ctx().random.scripted_left(), 0u);
    EXPECT_EQ(eng::irandom(10), a) << "then the generator, untouched by the script";
    EXPECT_EQ(eng::random(1), b);
}

TEST(Numbers, ScriptedDrawsACallCannotGiveAreBroughtIntoRange) {
    eng::ContextScope scope;
    eng::log_set_quiet(true);
    struct Case {
        double scripted;
        double (*draw)();
        double expected;
    };
    // irandom drops the fraction, so 2.5 gives 2, and a number outside the range becomes its
    // nearer end, so 8 in 2 to 5 gives 5.
    const Case cases[] = {
        {9, [] { return eng::irandom(3); }, 3},
        {-1, [] { return eng::irandom(3); }, 0},
        {2.5, [] { return eng::irandom(3); }, 2},
        {1.5, [] { return eng::random(1); }, 1},
        {-0.5, [] { return eng::random(2); }, 0},
        {8, [] { return eng::irandom_range(2, 5); }, 5},
        {1, [] { return eng::irandom_range(2, 5); }, 2},
    };
    for (const Case& c : cases) {
        eng::ctx().random.script({c.scripted});
        EXPECT_EQ(c.draw(), c.expected) << c.scripted;
        EXPECT_NE(eng::log_last().find("random: scripted"), std::string::npos) << c.scripted;
    }
    eng::log_set_quiet(false);
}
