#include "engine/core/context.hpp"
#include "engine/core/numbers.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

TEST(Numbers, TolerantComparisons) {
    EXPECT_TRUE(eng::eq(1.0, 1.000009));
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
