// The game's record of the device in use (gamepad, keyboard) and the gamepad slot it watches.
#include "controls_rig.hpp"
#include "engine/input/codes.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using controls_test::Rig;

// One frame of a scenario. The state expected after it also depends on the steps before, so the
// order of the steps matters.
struct Step {
    const char* what;
    std::function<void(eng::Input&)> act; // input reported before the frame
    bool gamepad, keyboard;               // the state after it
};

struct Scenario {
    const char* name;
    std::vector<Step> steps;
};

// Each scenario gets a new Rig and so starts from no device, while the steps inside it share that
// Rig and build on each other's held keys and buttons.
void run_scenario(const Scenario& s) {
    SCOPED_TRACE(s.name);
    Rig r;
    int frame = 0;
    for (const Step& st : s.steps) {
        st.act(r.in());
        r.run(1);
        ++frame;
        EXPECT_EQ(r.g().gamepad, st.gamepad) << "frame " << frame << ": " << st.what;
        EXPECT_EQ(r.controls->keyboard, st.keyboard) << "frame " << frame << ": " << st.what;
    }
}

auto nothing = [](eng::Input&) {};
// Makes an act for a Step; k and down are captured by value, because the act runs long after this
// call has returned.
auto key = [](int k, bool down) {
    return [=](eng::Input& in) { down ? in.key_down(k) : in.key_up(k); };
};
// Reports on slot 0, the slot these scenarios connect.
auto button = [](int b, bool down) { return [=](eng::Input& in) { in.pad_button(0, b, down); }; };

// A held pad button counts in every frame, a key only in the frame of its press, and the key is
// tested last. So d-pad left with Q ends on the keyboard, and one frame later, with both still
// held, the pad takes it back. Letting go changes nothing: the last device stays in use.
TEST(ControlsDevices, StateFollowsTheScanThenTheKeyTest) {
    const Scenario scenarios[] = {
        {"a pad held and a key pressed in one frame ends on the keyboard",
         {
             {"pad connected", [](eng::Input& in) { in.pad_connect(0); }, false, false},
             {"d-pad left and a key",
              [](eng::Input& in) {
                  in.pad_button(0, eng::gp_padl, true);
                  in.key_down('Q');
              },
              false, true},
             {"the d-pad still held takes it back", nothing, true, false},
             {"the key still held is no new press", nothing, true, false},
         }},
        {"keyboard, gamepad and back",
         {
             {"a key from no device yet", key('Q', true), false, true},
             {"held", nothing, false, true},
             {"another key on the keyboard", key('E', true), false, true},
             {"pad connected", [](eng::Input& in) { in.pad_connect(0); }, false, true},
             {"a button", button(eng::gp_face1, true), true, false},
             {"still held", nothing, true, false},
             {"a second button", button(eng::gp_shoulderr, true), true, false},
             {"buttons let go",
              [](eng::Input& in) {
                  in.pad_button(0, eng::gp_face1, false);
                  in.pad_button(0, eng::gp_shoulderr, false);
              },
              true, false},
             {"a key released is no press", key('Q', false), true, false},
             {"a key pressed", key('Q', true), false, true},
         }},
        {"a button from no device yet",
         {
             {"pad connected", [](eng::Input& in) { in.pad_connect(0); }, false, false},
             {"start, which drives no verb, still counts", button(eng::gp_start, true), true,
              false},
             {"released", button(eng::gp_start, false), true, false},
         }},
    };
    for (const Scenario& s : scenarios)
        run_scenario(s);
}

TEST(ControlsDevices, ADiscoveredPadBecomesTheWatchedSlotWithTheGamesSettings) {
    Rig r;
    // Values other than 0.5 are put on slot 1 beforehand, so finding 0.5 later proves that the
    // discovery wrote them.
    r.in().gamepad_set_axis_deadzone(1, 0.1);
    r.in().gamepad_set_button_threshold(1, 0.2);
    r.in().pad_connect(0);
    r.run(1);
    EXPECT_EQ(r.g().pad, 0);
    r.in().pad_connect(1);
    r.run(1);
    EXPECT_EQ(r.g().pad, 1);
    EXPECT_DOUBLE_EQ(r.in().gamepad_get_axis_deadzone(1), 0.5);
    EXPECT_DOUBLE_EQ(r.in().gamepad_get_button_threshold(1), 0.5);

    // Moves the state to the keyboard first, so that a pad input that counts will show as a
    // change.
    r.in().key_down('Q');
    r.run(1);
    ASSERT_TRUE(r.controls->keyboard);
    // This button stays held on slot 0 to the end of the test, so the later switch to the gamepad
    // has to come from the trigger on slot 1.
    r.in().pad_button(0, eng::gp_face1, true);
    r.run(1);
    EXPECT_FALSE(r.g().gamepad) << "slot 0 is no longer watched";
    r.in().pad_axis(1, eng::gp_shoulderlb, 0.4);
    r.run(1);
    EXPECT_FALSE(r.g().gamepad) << "a trigger below the threshold of 0.5 is not held";
    r.in().pad_axis(1, eng::gp_shoulderlb, 0.6);
    r.run(1);
    EXPECT_TRUE(r.g().gamepad);
    EXPECT_FALSE(r.controls->keyboard);
}

TEST(ControlsDevices, ALostPadNamesItsSlotAndLeavesTheState) {
    Rig r;
    // The slot found last is the one watched, so slot 1 is watched after this loop.
    for (int slot : {0, 1}) {
        r.in().pad_connect(slot);
        r.run(1);
    }
    // Puts the gamepad in use, so the checks after the loss can tell a kept state from one that
    // was reset.
    r.in().pad_button(1, eng::gp_face2, true);
    r.run(1);
    ASSERT_TRUE(r.g().gamepad);

    r.in().pad_disconnect(1);
    r.run(1);
    EXPECT_EQ(r.g().pad, 1) << "the pad in slot pad is lost";
    EXPECT_TRUE(r.g().gamepad);
    EXPECT_FALSE(r.controls->keyboard);

    r.in().pad_connect(2);
    r.run(1);
    ASSERT_EQ(r.g().pad, 2);
    // Slot 0 is not the watched one here, yet its loss still moves pad from 2 to 0.
    r.in().pad_disconnect(0);
    r.run(1);
    EXPECT_EQ(r.g().pad, 0) << "pad follows the lost slot, though slot 2 is still connected";
    EXPECT_TRUE(r.g().gamepad);

    // Carries slot 2, a value unlike the current pad of 0, so a handler that ignored the event's
    // type would be caught.
    r.sim.runner().pending_input.async.push_back({"some other event", 2});
    r.run(1);
    EXPECT_EQ(r.g().pad, 0) << "other event types are ignored";

    r.in().key_down('Q');
    r.run(1);
    EXPECT_FALSE(r.g().gamepad) << "with the gamepad in use, a key press moves to the keyboard";
    EXPECT_TRUE(r.controls->keyboard);
    // Two frames are run, so the button is seen both newly pressed and held, and neither may count
    // from an unwatched slot.
    r.in().pad_button(2, eng::gp_face1, true);
    r.run(2);
    EXPECT_FALSE(r.g().gamepad) << "the lost slot is watched, the button is on slot 2";
}

} // namespace
