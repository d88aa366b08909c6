// Key and gamepad names as input scripts write them.
#include "engine/input/codes.hpp"
#include "engine/input/names.hpp"

#include <gtest/gtest.h>

#include <string>

using namespace eng;

TEST(InputNames, KeyCodes) {
    struct Case {
        const char* name;
        int code;
    };
    // The vk_ prefix is optional and letter case does not matter, so "a" and "A" both give 65.
    // Function keys count up from vk_f1 at 112, which makes F12 123, and stop there: f0 and vk_f13
    // are unknown. Failure is -1, never 0, because 0 is the valid code vk_nokey; callers must not
    // test for zero.
    const Case cases[] = {
        {"vk_left", vk_left},
        {"vk_space", vk_space},
        {"VK_ENTER", vk_enter},
        {"escape", vk_escape},
        {"vk_anykey", 1},
        {"vk_nokey", 0},
        {"A", 65},
        {"a", 65},
        {"z", 90},
        {"7", 55},
        {"0", 48},
        {"vk_f1", 112},
        {"F12", 123},
        {"vk_numpad3", 99},
        {"vk_lshift", vk_lshift},
        {"vk_pagedown", 34},
        {";", 186},
        {"vk_f13", -1},
        {"vk_numpad", -1},
        {"", -1},
        {"vk_", -1},
        {"leftt", -1},
        {"@", -1},
        {"f0", -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(key_code_from_name(c.name), c.code) << c.name;
}

TEST(InputNames, PadButtonsAndAxes) {
    EXPECT_EQ(pad_button_from_name("gp_face1"), 32769);
    EXPECT_EQ(pad_button_from_name("gp_select"), 32777);
    EXPECT_EQ(pad_button_from_name("GP_PADR"), 32784);
    EXPECT_EQ(pad_button_from_name("shoulderlb"), gp_shoulderlb);
    // Buttons and axes have separate lookups, and each refuses the other's names, although their
    // codes adjoin: the last button is 32784 and the first axis 32785.
    EXPECT_EQ(pad_button_from_name("gp_axislh"), -1) << "an axis is not a button";
    EXPECT_EQ(pad_button_from_name("gp_face5"), -1);
    EXPECT_EQ(pad_axis_from_name("gp_axislh"), 32785);
    EXPECT_EQ(pad_axis_from_name("gp_axisrv"), 32788);
    EXPECT_EQ(pad_axis_from_name("gp_face1"), -1);
    // every button name round-trips to a distinct code in order
    const char* buttons[] = {
        "face1",  "face2", "face3",  "face4",  "shoulderl", "shoulderr", "shoulderlb", "shoulderrb",
        "select", "start", "stickl", "stickr", "padu",      "padd",      "padl",       "padr"};
    // The table must stay in code order, since entry i is expected at gp_face1 + i: "select" is
    // entry 8, giving 32769 + 8 = 32777.
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(pad_button_from_name(std::string("gp_") + buttons[i]), gp_face1 + i)
            << buttons[i];
}
