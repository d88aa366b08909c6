// Keyboard and gamepad state: latched per frame, edges, device events, dead zones, thresholds.
#include "engine/core/context.hpp"
#include "engine/core/log.hpp"
#include "engine/input/input.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace eng;

namespace {

// One key's three answers from the same frame, so that a single comparison covers them and a
// failure shows the whole state. In the single-key scripts below, pressed comes only with held,
// and released only without it.
struct KeyState {
    bool held, pressed, released;
    bool operator==(const KeyState&) const = default;
};

// No begin_frame runs between the three queries, so they all describe the same latched frame. It
// also accepts vk_anykey, whose answers combine all keys.
KeyState key_state(const Input& in, int key) {
    return {in.keyboard_check(key), in.keyboard_check_pressed(key),
            in.keyboard_check_released(key)};
}

std::string show(const KeyState& s) {
    return std::string("held=") + (s.held ? "1" : "0") + " pressed=" + (s.pressed ? "1" : "0") +
           " released=" + (s.released ? "1" : "0");
}

// One frame of a script: device changes before begin_frame, then the state of one key.
struct KeyFrame {
    // Empty when the frame brings no device change; scripts write nullptr for that. run_key_script
    // must test it first, because calling an empty std::function throws.
    std::function<void(Input&)> before;
    KeyState expect;
};

// All frames run on the same Input, so each expectation depends on every earlier step, and
// inserting or reordering a frame changes the ones after it. A mismatch does not stop the script;
// the frame number in the message counts from 0.
void run_key_script(Input& in, int key, const std::vector<KeyFrame>& frames) {
    for (std::size_t f = 0; f < frames.size(); ++f) {
        if (frames[f].before) frames[f].before(in);
        in.begin_frame();
        const KeyState got = key_state(in, key);
        EXPECT_EQ(got, frames[f].expect) << "frame " << f << ": " << show(got);
    }
}

// The lambda holds k by value because it runs later, inside run_key_script, when this call's
// parameter is gone.
auto down(int k) {
    return [k](Input& in) { in.key_down(k); };
}
auto up(int k) {
    return [k](Input& in) { in.key_up(k); };
}
// Both changes reach the service with no begin_frame between them, which is what makes this differ
// from down and up placed in separate frames.
auto tap(int k) {
    return [k](Input& in) {
        in.key_down(k);
        in.key_up(k);
    };
}

class InputTest : public ::testing::Test {
protected:
    // The quiet switch is set through a free function and not through the fixture's own state, so
    // TearDown has to turn it back for tests that run later.
    void SetUp() override { log_set_quiet(true); }
    void TearDown() override { log_set_quiet(false); }
    // GoogleTest builds a new fixture object for each test, so every test starts with no keys
    // down, no pads and default settings.
    Input in;
};

} // namespace

TEST_F(InputTest, HeldPressedReleasedOverFrames) {
    run_key_script(in, vk_left,
                   {
                       {nullptr, {false, false, false}},
                       {down(vk_left), {true, true, false}},
                       {nullptr, {true, false, false}},
                       {nullptr, {true, false, false}},
                       {up(vk_left), {false, false, true}},
                       {nullptr, {false, false, false}},
                   });
}

TEST_F(InputTest, ChangesWaitForTheNextFrame) {
    in.begin_frame();
    // Arrives after the frame was latched, so it waits: the query below still sees the key up, and
    // the next begin_frame turns it into a press.
    in.key_down(vk_space);
    EXPECT_FALSE(in.keyboard_check(vk_space)) << "a key goes down only at begin_frame";
    in.begin_frame();
    // The release is queued while the frame that shows the press is still current. Queries in that
    // frame must not change halfway, or two objects asking in the same frame could get different
    // answers.
    in.key_up(vk_space);
    EXPECT_TRUE(in.keyboard_check(vk_space));
    EXPECT_TRUE(in.keyboard_check_pressed(vk_space)) << "the frame keeps its answers";
}

// A tap between two frames is pressed (and held) in the next frame, released in the one after.
TEST_F(InputTest, TapBetweenFramesIsNeverLost) {
    run_key_script(in, 'Z',
                   {
                       {tap('Z'), {true, true, false}},
                       {nullptr, {false, false, true}},
                       {nullptr, {false, false, false}},
                   });
}

TEST_F(InputTest, ReleaseAndPressWhileHeldGivesBothEdges) {
    // Key up and down again between two frames cannot both show in one frame, since the key would
    // look as if it had never moved. The release takes the first frame, with held false, and the
    // new press is carried over to the next: down in frame 0, released in frame 1, pressed again
    // in frame 2, plainly held in frame 3.
    run_key_script(in, 'X',
                   {
                       {down('X'), {true, true, false}},
                       {[](Input& i) {
                            i.key_up('X');
                            i.key_down('X');
                        },
                        {false, false, true}},
                       {nullptr, {true, true, false}},
                       {nullptr, {true, false, false}},
                   });
}

TEST_F(InputTest, RepeatedDownsCountOnce) {
    // Downs without an up between them collapse into one press, both within a frame (three in
    // frame 0) and across frames (one more in frame 1). A device that repeats its down message
    // while a key is held therefore makes no extra presses.
    run_key_script(in, 'C',
                   {
                       {[](Input& i) {
                            i.key_down('C');
                            i.key_down('C');
                            i.key_down('C');
                        },
                        {true, true, false}},
                       {down('C'), {true, false, false}},
                   });
}

TEST_F(InputTest, AnyKeyAndNoKey) {
    in.begin_frame();
    // vk_anykey is true if any key has the state asked for, so its three answers may come from
    // different keys. vk_nokey is the opposite of any key being held.
    EXPECT_EQ(key_state(in, vk_anykey), (KeyState{false, false, false}));
    EXPECT_TRUE(in.keyboard_check(vk_nokey));

    in.key_down('A');
    in.begin_frame();
    EXPECT_EQ(key_state(in, vk_anykey), (KeyState{true, true, false}));
    EXPECT_FALSE(in.keyboard_check(vk_nokey));

    in.key_down('B'); // a second key while one is held is still a new press
    in.begin_frame();
    EXPECT_EQ(key_state(in, vk_anykey), (KeyState{true, true, false}));

    // A supplies the released edge and B the held state, so held and released are both true in
    // this frame. For a single key the scripts above never give that pair.
    in.key_up('A');
    in.begin_frame();
    EXPECT_EQ(key_state(in, vk_anykey), (KeyState{true, false, true})) << "B is still held";

    in.key_up('B');
    in.begin_frame();
    EXPECT_EQ(key_state(in, vk_anykey), (KeyState{false, false, true}));
    EXPECT_TRUE(in.keyboard_check(vk_nokey));
}

TEST_F(InputTest, EitherSideOfAModifierHoldsThePlainCode) {
    in.key_down(vk_lshift);
    in.key_down(vk_rshift);
    in.begin_frame();
    // The plain code is derived from the two sides: held while at least one is down.
    EXPECT_TRUE(in.keyboard_check(vk_shift));
    EXPECT_TRUE(in.keyboard_check(vk_lshift));
    in.key_up(vk_lshift);
    in.begin_frame();
    EXPECT_TRUE(in.keyboard_check(vk_shift)) << "the right shift is still down";
    EXPECT_FALSE(in.keyboard_check(vk_lshift));
    in.key_up(vk_rshift);
    in.begin_frame();
    EXPECT_FALSE(in.keyboard_check(vk_shift));
    // The plain code's release edge comes when the second side goes up and held turns false.
    EXPECT_TRUE(in.keyboard_check_released(vk_shift));
}

TEST_F(InputTest, KeysPressedListsThisFramesPressesAscending) {
    in.key_down(vk_escape);
    in.key_down('H');
    in.key_down(vk_space);
    in.begin_frame();
    // The keys went down as escape, H, space, yet the list is sorted by key code, with 'H' (72)
    // last. Callers cannot read the order of the presses from it.
    EXPECT_EQ(in.keys_pressed(), (std::vector<int>{vk_escape, vk_space, 'H'}));
    in.begin_frame();
    EXPECT_TRUE(in.keys_pressed().empty()) << "held keys raise no second key-press event";
}

TEST_F(InputTest, ReleaseAllKeysLetsGoOfEveryKey) {
    in.key_down('A');
    in.key_down(vk_up);
    in.begin_frame();
    // Letting go this way still gives each key its ordinary release edge in the next frame, so
    // code that waits for a release is not left hanging.
    in.release_all_keys();
    in.begin_frame();
    EXPECT_FALSE(in.keyboard_check(vk_anykey));
    EXPECT_TRUE(in.keyboard_check_released('A'));
    EXPECT_TRUE(in.keyboard_check_released(vk_up));
}

TEST_F(InputTest, BadKeyCodesReadFalse) {
    // -5 and 4000 lie outside the key range. vk_anykey has a small code of its own but stands for
    // a question about all keys, so a device cannot press it. Had any of the three been stored,
    // the vk_anykey query below would be true.
    in.key_down(-5);
    in.key_down(vk_anykey); // query-only code
    in.key_down(4000);
    in.begin_frame();
    EXPECT_FALSE(in.keyboard_check(vk_anykey));
    EXPECT_FALSE(in.keyboard_check(4000));
    EXPECT_FALSE(in.keyboard_check(-1));
}

// ---- gamepads ------------------------------------------------------------------------------

TEST_F(InputTest, ConnectAndLoseRaiseDeviceEventsWithTheSlot) {
    in.pad_connect(2);
    EXPECT_FALSE(in.gamepad_is_connected(2)) << "connections land at begin_frame too";
    in.begin_frame();
    EXPECT_TRUE(in.gamepad_is_connected(2));
    std::vector<AsyncEvent> events = in.take_async();
    // ASSERT, not EXPECT: the lines below index the vector and must not run when it is empty.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].event_type, "gamepad discovered");
    EXPECT_EQ(events[0].pad_index, 2);
    EXPECT_TRUE(in.take_async().empty()) << "events are handed over once";

    in.pad_disconnect(2);
    in.begin_frame();
    EXPECT_FALSE(in.gamepad_is_connected(2));
    events = in.take_async();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].event_type, "gamepad lost");
    EXPECT_EQ(events[0].pad_index, 2);
}

TEST_F(InputTest, ConnectAndLoseWithinOneFrameRaiseBothInOrder) {
    in.pad_connect(0);
    in.pad_disconnect(0);
    in.pad_connect(1);
    in.pad_connect(1); // already connected by then: no second event
    // The four queued calls are replayed in the order they were made. Slot 0 is found and then
    // lost, so it ends up disconnected although both events are raised, and slot 1 is found once:
    // three events from four calls.
    in.begin_frame();
    const std::vector<AsyncEvent> events = in.take_async();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].event_type, "gamepad discovered");
    EXPECT_EQ(events[1].event_type, "gamepad lost");
    EXPECT_EQ(events[1].pad_index, 0);
    EXPECT_EQ(events[2].pad_index, 1);
    EXPECT_FALSE(in.gamepad_is_connected(0));
    EXPECT_TRUE(in.gamepad_is_connected(1));
}

TEST_F(InputTest, TakeFrameInputCarriesKeysAndDeviceEvents) {
    in.pad_connect(0);
    in.key_down(vk_escape);
    in.begin_frame();
    // One call hands over the frame's key presses and the device events together, the same data
    // that keys_pressed and take_async give separately.
    const FrameInput f = in.take_frame_input();
    EXPECT_EQ(f.keys_pressed, std::vector<int>{vk_escape});
    ASSERT_EQ(f.async.size(), 1u);
    EXPECT_EQ(f.async[0].pad_index, 0);
}

TEST_F(InputTest, ButtonEdgesOverFramesAndATapBetweenFrames) {
    in.pad_connect(0);
    in.begin_frame();
    in.pad_button(0, gp_face1, true);
    in.begin_frame();
    EXPECT_TRUE(in.gamepad_button_check(0, gp_face1));
    EXPECT_TRUE(in.gamepad_button_check_pressed(0, gp_face1));
    EXPECT_FALSE(in.gamepad_button_check(1, gp_face1)) << "another slot";
    in.begin_frame();
    EXPECT_TRUE(in.gamepad_button_check(0, gp_face1));
    EXPECT_FALSE(in.gamepad_button_check_pressed(0, gp_face1));
    in.pad_button(0, gp_face1, false);
    in.begin_frame();
    EXPECT_TRUE(in.gamepad_button_check_released(0, gp_face1));

    // Buttons follow the tap rule of the keys: down and up before one begin_frame become a press
    // in that frame and a release in the next.
    in.pad_button(0, gp_start, true);
    in.pad_button(0, gp_start, false);
    in.begin_frame();
    EXPECT_TRUE(in.gamepad_button_check_pressed(0, gp_start));
    in.begin_frame();
    EXPECT_TRUE(in.gamepad_button_check_released(0, gp_start));
}

TEST_F(InputTest, ALostPadReadsNothingAndComesBackAtRest) {
    in.pad_connect(0);
    in.pad_button(0, gp_padl, true);
    // Pushed to the end of its range, so a value left over after the pad is lost or returns would
    // show up in the checks below.
    in.pad_axis(0, gp_axislh, -1);
    in.begin_frame();
    EXPECT_TRUE(in.gamepad_button_check(0, gp_padl));
    in.pad_disconnect(0);
    in.begin_frame();
    EXPECT_FALSE(in.gamepad_button_check(0, gp_padl));
    // Losing the pad clears its buttons without a release edge. Code that waits for a button
    // release therefore has to watch for the lost pad as well.
    EXPECT_FALSE(in.gamepad_button_check_released(0, gp_padl));
    EXPECT_EQ(in.gamepad_axis_value(0, gp_axislh), 0);
    // Queued before the connect below, so it is replayed while the slot is still empty and gets
    // dropped. With the two calls swapped it would count as a press.
    in.pad_button(0, gp_face2, true); // a disconnected pad reports nothing
    in.pad_connect(0);
    in.begin_frame();
    EXPECT_FALSE(in.gamepad_button_check(0, gp_padl));
    EXPECT_FALSE(in.gamepad_button_check(0, gp_face2));
    EXPECT_EQ(in.gamepad_axis_value(0, gp_axislh), 0);
}

TEST_F(InputTest, AxisDeadzone) {
    struct Case {
        double deadzone, raw, expect;
    };
    // A value must lie strictly beyond the dead zone: with 0.5, a raw 0.5 reads 0 and 0.51 reads
    // 0.51. What passes is not rescaled from the edge of the zone, so the reading jumps from 0 to
    // just over 0.5. The sign is kept, and a zone of 0 lets 0.01 through.
    const Case cases[] = {
        {0.5, 0.49, 0},    {0.5, 0.5, 0}, {0.5, 0.51, 0.51}, {0.5, -0.7, -0.7},
        {0.0, 0.01, 0.01}, {0.0, 0, 0},   {0.2, -0.2, 0},    {0.2, 1.5, 1.0}, // clamped to -1..1
    };
    in.pad_connect(3);
    for (const Case& c : cases) {
        SCOPED_TRACE("deadzone " + std::to_string(c.deadzone) + " raw " + std::to_string(c.raw));
        in.gamepad_set_axis_deadzone(3, c.deadzone);
        in.pad_axis(3, gp_axisrv, c.raw);
        in.begin_frame();
        EXPECT_DOUBLE_EQ(in.gamepad_axis_value(3, gp_axisrv), c.expect);
        EXPECT_EQ(in.gamepad_axis_value(3, gp_axisrh), 0) << "other axes stay at rest";
    }
}

TEST_F(InputTest, DeadzoneAndThresholdBelongToTheirSlotAndOutliveReconnects) {
    // Set while no pad is in the slot: the settings belong to the slot and not to the device, so
    // the connect, loss and reconnect below must leave them alone.
    in.gamepad_set_axis_deadzone(1, 0.5);
    in.gamepad_set_button_threshold(1, 0.8);
    EXPECT_EQ(in.gamepad_get_axis_deadzone(0), Input::default_axis_deadzone);
    in.pad_connect(1);
    in.pad_disconnect(1);
    in.pad_connect(1);
    in.begin_frame();
    EXPECT_EQ(in.gamepad_get_axis_deadzone(1), 0.5);
    EXPECT_EQ(in.gamepad_get_button_threshold(1), 0.8);
}

TEST_F(InputTest, TriggerCountsAsHeldAboveTheButtonThreshold) {
    in.pad_connect(0);
    in.gamepad_set_button_threshold(0, 0.5);
    struct Step {
        double value;
        bool held, pressed, released;
    };
    // The steps form one movement of the trigger, so their order matters: each edge compares with
    // the step before. 0.5 is not above the threshold of 0.5, 0.6 presses, 1.0 only holds, and 0.4
    // releases.
    const Step steps[] = {
        {0.3, false, false, false}, {0.5, false, false, false}, {0.6, true, true, false},
        {1.0, true, false, false},  {0.4, false, false, true},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE("trigger at " + std::to_string(s.value));
        in.pad_axis(0, gp_shoulderrb, s.value);
        in.begin_frame();
        EXPECT_EQ(in.gamepad_button_check(0, gp_shoulderrb), s.held);
        EXPECT_EQ(in.gamepad_button_check_pressed(0, gp_shoulderrb), s.pressed);
        EXPECT_EQ(in.gamepad_button_check_released(0, gp_shoulderrb), s.released);
        // The analog value is reported as it is, even below the threshold: at 0.3 the button is
        // not held but its value is 0.3.
        EXPECT_DOUBLE_EQ(in.gamepad_button_value(0, gp_shoulderrb), s.value);
    }
    // The trigger still stands at 0.4 from the last step, now above 0.2, and the check below
    // passes with no begin_frame.
    in.gamepad_set_button_threshold(0, 0.2); // takes effect for the current frame's queries
    EXPECT_TRUE(in.gamepad_button_check(0, gp_shoulderrb));
}

TEST_F(InputTest, AxisCodesAreNotButtonsAndBadSlotsReadNothing) {
    in.pad_connect(0);
    in.pad_axis(0, gp_axislv, 1);
    // An unknown button code and a slot out of range are both ignored when the frame is latched.
    in.pad_button(0, 12345, true);
    in.pad_button(99, gp_face1, true);
    in.begin_frame();
    // Relies on the axis codes being consecutive. The axis at 1 would count as held if axis codes
    // were accepted as buttons.
    for (int code = gp_axislh; code <= gp_axisrv; ++code)
        EXPECT_FALSE(in.gamepad_button_check(0, code)) << code;
    EXPECT_FALSE(in.gamepad_button_check(-1, gp_face1));
    // Slots run from 0 to gamepad_slot_count - 1, so the count itself is the first bad index.
    EXPECT_FALSE(in.gamepad_is_connected(gamepad_slot_count));
    EXPECT_EQ(in.gamepad_axis_value(0, gp_face1), 0);
    // The number of slots, not of connected pads: just one pad is connected here.
    EXPECT_EQ(in.gamepad_get_device_count(), gamepad_slot_count);
}

TEST_F(InputTest, VibrationIsRecordedPerSlot) {
    // Takes effect at once, without begin_frame and without a pad in the slot. Strengths are
    // limited to 1, so 2.0 is stored as 1.0.
    in.gamepad_set_vibration(1, 0.25, 2.0);
    EXPECT_EQ(in.gamepad_vibration(1).left, 0.25);
    EXPECT_EQ(in.gamepad_vibration(1).right, 1.0);
    EXPECT_EQ(in.gamepad_vibration(0).left, 0);
}

TEST_F(InputTest, BackendDevicesTakeTheLowestFreeSlot) {
    // Not latched yet, but the slot already counts as taken, so the first attach below gets slot
    // 1.
    in.pad_connect(0); // a scripted pad holds slot 0
    EXPECT_EQ(in.pad_attach(700), 1);
    EXPECT_EQ(in.pad_attach(701), 2);
    EXPECT_EQ(in.pad_attach(700), -1) << "already attached";
    // pad_detach returns the slot it freed, and -1 for a device that is not attached. The other
    // device keeps its slot: 701 stays in 2 even while 1 is empty.
    EXPECT_EQ(in.pad_detach(700), 1);
    EXPECT_EQ(in.pad_slot_of(700), -1);
    EXPECT_EQ(in.pad_attach(702), 1) << "the freed slot is reused";
    EXPECT_EQ(in.pad_slot_of(701), 2);
    EXPECT_EQ(in.pad_detach(999), -1);
    in.begin_frame();
    EXPECT_TRUE(in.gamepad_is_connected(1));
    EXPECT_TRUE(in.gamepad_is_connected(2));
    EXPECT_EQ(in.take_async().size(), 5u); // 0, 1, 2 found; 1 lost; 1 found again
}

// ---- the runner API ------------------------------------------------------------------------

TEST_F(InputTest, FreeFunctionsActOnTheInstalledService) {
    ContextScope scope;
    EXPECT_FALSE(keyboard_check(vk_anykey)) << "no service: false, no crash";
    EXPECT_EQ(gamepad_axis_value(0, gp_axislh), 0);

    // The context keeps just a pointer. The fixture member outlives the local scope, so the
    // pointer stays valid for as long as it is installed.
    ctx().input = &in;
    in.key_down('A');
    in.pad_connect(0);
    in.pad_axis(0, gp_axislh, 0.9);
    in.begin_frame();
    EXPECT_TRUE(keyboard_check(65));
    EXPECT_TRUE(keyboard_check_pressed('A'));
    EXPECT_FALSE(keyboard_check_released('A'));
    EXPECT_TRUE(gamepad_is_connected(0));
    // The axis was latched at 0.9, but the dead zone is applied when the value is asked for, so
    // raising it to 0.95 gives 0 within the same frame.
    gamepad_set_axis_deadzone(0, 0.95);
    EXPECT_EQ(gamepad_axis_value(0, gp_axislh), 0);
    gamepad_set_button_threshold(0, 0.1);
    EXPECT_EQ(in.gamepad_get_button_threshold(0), 0.1);
    EXPECT_EQ(gamepad_get_device_count(), gamepad_slot_count);
}
