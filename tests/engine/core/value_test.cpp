/*
 * Checks how eng::Value compares, acts as a condition and turns into text. Text compares with a
 * boolean by its number or by the words true and false, with a number by its leading number, and
 * with other text exactly, case included.
 */
#include "engine/core/value.hpp"

#include <gtest/gtest.h>

using eng::Value;

TEST(Value, TextAgainstBooleans) {
    struct Case {
        const char* text;
        bool equals_true, equals_false;
    };
    // A row with false in both columns, such as abc, equals neither boolean. The limit lies just
    // above 0.5: 0.5 is false and 0.50001 true, and -1 is false as well.
    const Case cases[] = {
        {"1", true, false},    {"0", false, true},       {"true", true, false},
        {"TRUE", true, false}, {"False", false, true},   {"abc", false, false},
        {"0.5", false, true},  {"0.50001", true, false}, {"2.000000", true, false},
        {"", false, false},    {"-1", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const Value v(c.text);
        EXPECT_EQ(v == true, c.equals_true);
        EXPECT_EQ(v == false, c.equals_false);
        EXPECT_EQ(Value(true) == v, c.equals_true) << "symmetric through Value";
    }
}

TEST(Value, TextAsCondition) {
    EXPECT_TRUE(static_cast<bool>(Value("1")));
    EXPECT_FALSE(static_cast<bool>(Value("0")));
    EXPECT_FALSE(static_cast<bool>(Value("abc"))) << "neither true nor false counts as false";
    EXPECT_TRUE(static_cast<bool>(Value("True")));
}

TEST(Value, TextAgainstNumbersByLeadingNumber) {
    EXPECT_TRUE(Value("1") == 1);
    EXPECT_TRUE(Value("0") == 0);
    EXPECT_TRUE(Value("2.000000") == 2);
    EXPECT_TRUE(Value("3abc") == 3);
    EXPECT_FALSE(Value("abc") == 0) << "a text without a number equals no number";
    EXPECT_FALSE(Value("true") == 1) << "the word true is not a number";
    EXPECT_TRUE(Value("1.000001") == 1) << "within tolerance";
}

TEST(Value, NumbersToleranceAndBooleans) {
    // In binary doubles 0.1 + 0.2 is not exactly 0.3, so this holds only through the tolerance.
    EXPECT_TRUE(Value(0.1 + 0.2) == 0.3);
    EXPECT_TRUE(Value(true) == 1);
    EXPECT_TRUE(Value(false) == 0);
    EXPECT_FALSE(Value(1.0001) == 1);
    EXPECT_TRUE(Value(0.7) == true) << "a number above 0.5 is true";
    EXPECT_TRUE(Value(0.5) == false);
}

TEST(Value, StringForms) {
    EXPECT_EQ(Value(true).string(), "1");
    EXPECT_EQ(Value(false).string(), "0");
    EXPECT_EQ(Value(2.0).string(), "2");
    // The sign of a negative zero must not reach the text.
    EXPECT_EQ(Value(-0.0).string(), "0");
    // 1.5 is filled up to two decimals, while the whole number 2.0 above shows none.
    EXPECT_EQ(Value(1.5).string(), "1.50");
    EXPECT_EQ(Value("abc").string(), "abc");
    EXPECT_TRUE(Value("abc") == Value("abc"));
    EXPECT_FALSE(Value("abc") == Value("ABC"));
}
