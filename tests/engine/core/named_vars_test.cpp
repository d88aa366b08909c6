/*
 * Checks that eng::NamedVars ties each name to the caller's own variable, so a set through the
 * name changes the local and a get reads it. It also checks that eng::parse_value_arg makes a
 * bool, number or string Value out of argument text.
 */
#include "engine/core/named_vars.hpp"

#include <gtest/gtest.h>

TEST(NamedVars, ReadsAndWritesThroughTheVariablesType) {
    double rubies = 5;
    bool remastered = false;
    eng::Value flag("1");
    int slot = 0;
    eng::NamedVars vars;
    vars.add("rubie_amt", rubies);
    vars.add("remastered", remastered);
    vars.add("autosave", flag);
    vars.add("slot", slot);
    EXPECT_EQ(vars.get("rubie_amt").number(), 5);
    EXPECT_TRUE(vars.set("rubie_amt", eng::parse_value_arg("12.5")));
    EXPECT_EQ(rubies, 12.5);
    EXPECT_TRUE(vars.set("remastered", eng::parse_value_arg("true")));
    EXPECT_TRUE(remastered);
    // The inner quotes make this text instead of a number, so flag ends up holding the string 0,
    // which still compares equal to false.
    EXPECT_TRUE(vars.set("autosave", eng::parse_value_arg("\"0\"")));
    EXPECT_TRUE(flag.is_string()) << "a Value keeps the text";
    EXPECT_TRUE(flag == false);
    EXPECT_TRUE(vars.set("slot", eng::Value(2.0)));
    EXPECT_EQ(slot, 2);
    EXPECT_FALSE(vars.set("nothing", eng::Value(1)));
    EXPECT_TRUE(vars.get("nothing").is_undefined());
}

TEST(NamedVars, ValueArguments) {
    EXPECT_TRUE(eng::parse_value_arg("false").is_bool());
    EXPECT_EQ(eng::parse_value_arg("-3").number(), -3);
    EXPECT_EQ(eng::parse_value_arg("\"a b\"").string(), "a b");
    EXPECT_EQ(eng::parse_value_arg("word").string(), "word");
    EXPECT_TRUE(eng::parse_value_arg("\"12\"").is_string());
}
