// The input flags: which key, button or stick half drives which flag, held or pressed, frame by
// frame.
#include "controls_rig.hpp"
#include "engine/input/codes.hpp"

#include <gtest/gtest.h>

namespace {

using controls_test::flags_on;
using controls_test::Rig;

// The right arrow is pressed and one frame run, then a second controls object is made with no
// frame after it. What the checks see is therefore the work of its Create alone, including the
// menu flag that lasts only for the frame of the press.
TEST(ControlsFlags, CreateReadsTheVerbsAndStartsWithNoDevice) {
    Rig r;
    r.in().key_down(eng::vk_right);
    r.run(1);
    // left from an earlier run: Create sets them all again
    r.g().key_jump = true;
    // Each global is given a value that Create has to undo; left at their defaults, the checks
    // would pass even if Create did nothing.
    r.g().pad = 3;
    r.g().gamepad = true;
    r.g().brelvocheat = true;
    r.in().gamepad_set_axis_deadzone(0, 0.1);
    auto* second = r.sim.create<game::obj_controls>(0, 0);
    EXPECT_EQ(flags_on(r.g()), "key_right menu_key_right") << "this frame's verbs, at once";
    EXPECT_EQ(r.g().pad, 0);
    EXPECT_FALSE(r.g().gamepad);
    EXPECT_FALSE(r.g().brelvocheat);
    EXPECT_FALSE(second->keyboard);
    EXPECT_DOUBLE_EQ(r.in().gamepad_get_axis_deadzone(0), 0.5);
}

// Both strings are compared whole with the output of flags_on, so names must stand in its order
// with one space between them, and an empty string means that no flag is on.
struct KeyCase {
    const char* name;
    int key;
    const char* pressed; // flags in the frame of the press
    const char* held;    // flags in the frames after, while held
};

// Directions set two flags: the key_ one for as long as the key is held and the menu_ one only in
// the frame of the press. The other verbs are on for the press frame alone, so their held string
// is empty.
TEST(ControlsFlags, EachKeyDrivesItsVerbFlags) {
    const KeyCase cases[] = {
        {"right arrow", eng::vk_right, "key_right menu_key_right", "key_right"},
        {"D", 'D', "key_right menu_key_right", "key_right"},
        {"left arrow", eng::vk_left, "key_left menu_key_left", "key_left"},
        {"A", 'A', "key_left menu_key_left", "key_left"},
        {"up arrow", eng::vk_up, "key_up menu_key_up", "key_up"},
        {"W", 'W', "key_up menu_key_up", "key_up"},
        {"down arrow", eng::vk_down, "key_down menu_key_down", "key_down"},
        {"S", 'S', "key_down menu_key_down", "key_down"},
        {"Z", 'Z', "key_jump", ""},
        {"X", 'X', "key_attack", ""},
        {"V", 'V', "key_use", ""},
        {"C", 'C', "key_menu", ""},
        {"space", eng::vk_space, "key_hint", ""},
        {"enter", eng::vk_enter, "", ""},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        Rig r;
        // Idle frames first, so a flag left on from the start-up would show before any key is
        // touched.
        r.run(2);
        EXPECT_EQ(flags_on(r.g()), "") << "nothing held";
        r.in().key_down(c.key);
        r.run(1);
        EXPECT_EQ(flags_on(r.g()), c.pressed) << "frame of the press";
        for (int f = 1; f <= 2; ++f) {
            r.run(1);
            EXPECT_EQ(flags_on(r.g()), c.held) << "held, frame " << f << " after the press";
        }
        r.in().key_up(c.key);
        r.run(1);
        EXPECT_EQ(flags_on(r.g()), "") << "released";
        // A second press after the release must raise the press flags again, which fails if the
        // release was not noticed.
        r.in().key_down(c.key);
        r.run(1);
        EXPECT_EQ(flags_on(r.g()), c.pressed) << "pressed again";
        // None of these keys, enter and space among them, may end the run.
        EXPECT_TRUE(r.sim.runner().running());
    }
}

// Presses belong to the verb and not to the key: a new press needs a frame in which no key of the
// verb is held. W added to a held up arrow therefore raises no menu_key_up, and letting go of the
// arrow while W is down leaves key_up on.
TEST(ControlsFlags, ArrowAndLetterOfOneVerbCountOnce) {
    Rig r;
    r.in().key_down(eng::vk_up);
    r.run(1);
    EXPECT_EQ(flags_on(r.g()), "key_up menu_key_up");
    r.in().key_down('W');
    r.run(1);
    EXPECT_EQ(flags_on(r.g()), "key_up") << "W while up is held is no second press";
    r.in().key_up(eng::vk_up);
    r.run(1);
    EXPECT_EQ(flags_on(r.g()), "key_up") << "W alone still holds up";
    r.in().key_up('W');
    r.run(1);
    EXPECT_EQ(flags_on(r.g()), "");

    // both in the same frame: one press
    r.in().key_down(eng::vk_up);
    r.in().key_down('W');
    r.run(1);
    EXPECT_EQ(flags_on(r.g()), "key_up menu_key_up");
}

// One input on slot 0. For a button, value goes unused and stands as 0; for an axis its sign picks
// the direction, with negative meaning left or up.
struct PadCase {
    const char* name;
    int code;     // a button, or an axis pushed to value
    double value; // for an axis
    const char* pressed;
    const char* held;
};

TEST(ControlsFlags, EachPadInputDrivesItsVerbFlags) {
    const PadCase cases[] = {
        {"d-pad right", eng::gp_padr, 0, "key_right menu_key_right", "key_right"},
        {"d-pad left", eng::gp_padl, 0, "key_left menu_key_left", "key_left"},
        {"d-pad up", eng::gp_padu, 0, "key_up menu_key_up", "key_up"},
        {"d-pad down", eng::gp_padd, 0, "key_down menu_key_down", "key_down"},
        {"stick right", eng::gp_axislh, 0.8, "key_right menu_key_right", "key_right"},
        {"stick left", eng::gp_axislh, -0.8, "key_left menu_key_left", "key_left"},
        {"stick up", eng::gp_axislv, -0.8, "key_up menu_key_up", "key_up"},
        {"stick down", eng::gp_axislv, 0.8, "key_down menu_key_down", "key_down"},
        {"bottom face", eng::gp_face1, 0, "key_jump", ""},
        {"left face", eng::gp_face3, 0, "key_attack", ""},
        {"right face", eng::gp_face2, 0, "key_use", ""},
        {"top face", eng::gp_face4, 0, "key_menu", ""},
        {"select", eng::gp_select, 0, "key_hint", ""},
        {"start", eng::gp_start, 0, "", ""},
        {"right stick", eng::gp_axisrv, -1, "", ""},
    };
    for (const PadCase& c : cases) {
        SCOPED_TRACE(c.name);
        Rig r;
        // The pad is connected and a frame run before any input, so the controls have found the
        // slot and set its dead zone by the time the case begins.
        r.in().pad_connect(0);
        r.run(1);
        // An axis is let go by returning it to 0, a button by reporting it up, so one table serves
        // both kinds of input.
        auto set = [&](bool down) {
            if (eng::is_gamepad_axis(c.code))
                r.in().pad_axis(0, c.code, down ? c.value : 0);
            else
                r.in().pad_button(0, c.code, down);
        };
        set(true);
        r.run(1);
        EXPECT_EQ(flags_on(r.g()), c.pressed) << "frame of the press";
        r.run(1);
        EXPECT_EQ(flags_on(r.g()), c.held) << "held";
        set(false);
        r.run(1);
        EXPECT_EQ(flags_on(r.g()), "") << "released";
    }
}

TEST(ControlsFlags, StickCountsOnlyBeyondTheDeadZoneOfTheGamesSlot) {
    Rig r;
    r.in().pad_connect(0);
    r.run(1);
    r.in().pad_axis(0, eng::gp_axislv, -0.45); // past the library's 0.3, within the dead zone
    // Two frames, so neither a press nor a hold slips through within the dead zone.
    r.run(2);
    EXPECT_EQ(flags_on(r.g()), "");
    r.in().pad_axis(0, eng::gp_axislv, -0.55);
    r.run(1);
    EXPECT_EQ(flags_on(r.g()), "key_up menu_key_up");
    r.in().pad_axis(0, eng::gp_axislv, -0.45);
    r.run(1);
    EXPECT_EQ(flags_on(r.g()), "") << "back within the dead zone";
}

TEST(ControlsFlags, DiagonalStickHoldsTwoDirectionsAndTheDpadAddsNoPress) {
    Rig r;
    r.in().pad_connect(0);
    r.run(1);
    r.in().pad_axis(0, eng::gp_axislh, -0.7);
    r.in().pad_axis(0, eng::gp_axislv, -0.7);
    r.run(1);
    // Left comes before up, and the held flags before the menu ones, because flags_on writes them
    // in that fixed order.
    EXPECT_EQ(flags_on(r.g()), "key_left key_up menu_key_left menu_key_up");
    r.in().pad_button(0, eng::gp_padu, true);
    r.run(1);
    // Both menu flags are gone: the left and up presses are a frame old, and the d-pad joins an up
    // that is already held.
    EXPECT_EQ(flags_on(r.g()), "key_left key_up") << "stick and d-pad drive one verb";
    r.in().pad_axis(0, eng::gp_axislh, 0);
    r.in().pad_axis(0, eng::gp_axislv, 0);
    r.run(1);
    // Passing from stick to d-pad leaves no gap in the hold, so menu_key_up does not come on
    // again.
    EXPECT_EQ(flags_on(r.g()), "key_up") << "the d-pad alone holds up";
}

} // namespace
