// The verb library: held and pressed verbs from either device profile, stick thresholds,
// hot-swap between the keyboard and gamepads, and no buffering of presses.
#include "engine/core/log.hpp"
#include "engine/input/input.hpp"
#include "engine/world/world.hpp"

#include <gtest/gtest.h>

#include <string>

using namespace eng;

namespace {

// A few verbs in the game's style: arrows or letters, stick halves or the d-pad.
std::vector<VerbConfig> test_verbs() {
    // Each entry gives the verb's name, its keyboard bindings and its gamepad bindings. The flag
    // on an axis binding picks the negative half, so left and right share gp_axislh without both
    // being held, and up is the negative half of gp_axislv.
    return {
        {"up",
         {input_binding_key(vk_up), input_binding_key("W")},
         {input_binding_gamepad_axis(gp_axislv, true), input_binding_gamepad_button(gp_padu)}},
        {"left",
         {input_binding_key(vk_left), input_binding_key("A")},
         {input_binding_gamepad_axis(gp_axislh, true), input_binding_gamepad_button(gp_padl)}},
        {"right",
         {input_binding_key(vk_right), input_binding_key("D")},
         {input_binding_gamepad_axis(gp_axislh, false), input_binding_gamepad_button(gp_padr)}},
        {"jump", {input_binding_key("Z")}, {input_binding_gamepad_button(gp_face1)}},
        {"hint", {input_binding_key(vk_space)}, {input_binding_gamepad_button(gp_select)}},
        {"fire", {input_binding_key("X")}, {input_binding_gamepad_button(gp_shoulderrb)}},
    };
}

class VerbsTest : public ::testing::Test {
protected:
    void SetUp() override {
        log_set_quiet(true);
        in.verbs.configure(test_verbs());
    }
    void TearDown() override { log_set_quiet(false); }
    // One frame as the runner and the controller object run it.
    void frame() {
        // The order matters: update reads the state that begin_frame has just latched. The other
        // way round, the verbs would lag one frame behind the devices.
        in.begin_frame();
        in.verbs.update(in);
    }
    bool held(const char* v) const { return in.verbs.check(v); }
    bool pressed(const char* v) const { return in.verbs.check_pressed(v); }
    // Runs a frame so that the connection has landed before the test sends input. The dead zone is
    // set to 0 so that stick values reach the verbs unchanged, leaving the verbs' own threshold as
    // the only one.
    void connect_pad(int n = 0) {
        in.pad_connect(n);
        in.gamepad_set_axis_deadzone(n, 0);
        frame();
    }
    Input in;
};

} // namespace

TEST_F(VerbsTest, PressedOnlyInTheFirstFrameOfAHold) {
    in.key_down('Z');
    frame();
    EXPECT_TRUE(held("jump"));
    EXPECT_TRUE(pressed("jump"));
    for (int f = 1; f <= 3; ++f) {
        frame();
        EXPECT_TRUE(held("jump")) << "frame " << f;
        EXPECT_FALSE(pressed("jump")) << "frame " << f;
    }
    in.key_up('Z');
    frame();
    EXPECT_FALSE(held("jump"));
    EXPECT_TRUE(in.verbs.check_released("jump"));
}

TEST_F(VerbsTest, ArrowAndLetterDriveOneVerb) {
    in.key_down(vk_up);
    frame();
    EXPECT_TRUE(pressed("up"));
    // The key W has a press edge of its own in this frame, but the verb was already held through
    // the arrow. Verb edges come from the verb's combined state, which is held while any of its
    // bindings is, so the press and later the release of one key do not show while another holds
    // it.
    in.key_down('W');
    frame();
    EXPECT_TRUE(held("up"));
    EXPECT_FALSE(pressed("up")) << "W while up is held gives no second press";
    in.key_up(vk_up);
    frame();
    EXPECT_TRUE(held("up")) << "W still holds it";
    EXPECT_FALSE(in.verbs.check_released("up"));
}

TEST_F(VerbsTest, ATapBetweenFramesIsPressedForExactlyOneFrame) {
    in.key_down(vk_space);
    in.key_up(vk_space);
    frame();
    EXPECT_TRUE(pressed("hint"));
    // The service holds a tap for one frame and releases it in the next, so the verb needs no tap
    // handling of its own.
    frame();
    EXPECT_FALSE(held("hint"));
    EXPECT_FALSE(pressed("hint"));
}

// A press is not kept for a later query: if the verbs are updated in a frame without the key,
// the press of the frame before is gone.
TEST_F(VerbsTest, PressesAreNotBuffered) {
    in.key_down('Z');
    in.begin_frame(); // the library did not run in this frame (say, its object was inactive)
    // The key's press edge belonged to the frame in which update did not run. By the time it runs,
    // the latched state has the key up, so the verb sees neither a hold nor a press.
    in.key_up('Z');
    frame();
    EXPECT_FALSE(pressed("jump"));
    EXPECT_FALSE(held("jump"));
}

TEST_F(VerbsTest, SecondUpdateInAFrameKeepsThePress) {
    in.key_down('Z');
    frame();
    // At this second update the verb is already held, so comparing with the previous update alone
    // would turn the press into a plain hold. The press has to last for the whole frame, however
    // often update is called.
    in.verbs.update(in);
    EXPECT_TRUE(pressed("jump"));
}

TEST_F(VerbsTest, StickHalfThresholdOnTopOfTheDeadzone) {
    connect_pad();
    struct Case {
        double deadzone, lh;
        bool left, right;
    };
    // Two limits apply in turn. The dead zone comes first: with 0.5, an axis at 0.45 reads 0 and
    // holds nothing, though it is past 0.3. What remains must then be strictly beyond 0.3, so 0.3
    // itself holds nothing and 0.31 holds right.
    const Case cases[] = {
        {0.0, 0.0, false, false},  {0.0, 0.29, false, false},  {0.0, 0.3, false, false},
        {0.0, 0.31, false, true},  {0.0, -0.35, true, false},  {0.0, -1.0, true, false},
        {0.5, 0.45, false, false}, {0.5, -0.49, false, false}, {0.5, 0.55, false, true},
    };
    // Needed because the first cases leave the stick at or near rest, which would not bring the
    // verbs to the pad. The button stays down and no key is pressed, so the profile holds through
    // all cases.
    in.pad_button(0, gp_face1, true); // the pad takes over the verbs
    frame();
    ASSERT_EQ(in.verbs.profile(), InputProfile::gamepad);
    for (const Case& c : cases) {
        SCOPED_TRACE("deadzone " + std::to_string(c.deadzone) + " axis " + std::to_string(c.lh));
        in.gamepad_set_axis_deadzone(0, c.deadzone);
        in.pad_axis(0, gp_axislh, c.lh);
        frame();
        EXPECT_EQ(held("left"), c.left);
        EXPECT_EQ(held("right"), c.right);
    }
}

TEST_F(VerbsTest, StickValueScalesBetweenTheThresholds) {
    connect_pad();
    // The verb's value is (0.625 - 0.3) / (0.95 - 0.3) = 0.325 / 0.65 = 0.5. Past 0.95 it stays at
    // 1, so a stick that never quite reaches its end still gives full strength, and the opposite
    // half reads 0.
    in.pad_axis(0, gp_axislh, 0.625); // halfway between 0.3 and 0.95
    frame();
    EXPECT_NEAR(in.verbs.value("right"), 0.5, 1e-9);
    in.pad_axis(0, gp_axislh, 0.97);
    frame();
    EXPECT_DOUBLE_EQ(in.verbs.value("right"), 1.0);
    EXPECT_DOUBLE_EQ(in.verbs.value("left"), 0.0);
}

TEST_F(VerbsTest, DiagonalStickHoldsTwoDirections) {
    connect_pad();
    // Each axis is compared with the threshold by itself, so both directions are held, and both
    // are pressed in the very frame in which the stick takes over the profile.
    in.pad_axis(0, gp_axislh, -0.7);
    in.pad_axis(0, gp_axislv, -0.7);
    frame();
    EXPECT_EQ(in.verbs.profile(), InputProfile::gamepad) << "pushing the stick is using the pad";
    EXPECT_TRUE(pressed("up"));
    EXPECT_TRUE(pressed("left"));
    EXPECT_FALSE(held("right"));
}

TEST_F(VerbsTest, StickAndPadCountOnce) {
    connect_pad();
    in.pad_button(0, gp_padl, true);
    frame();
    EXPECT_TRUE(pressed("left"));
    in.pad_axis(0, gp_axislh, -1);
    frame();
    EXPECT_TRUE(held("left"));
    EXPECT_FALSE(pressed("left")) << "the stick joins a held d-pad: no second press";
    // The stick alone now holds the verb. Passing from one binding to another without a gap is
    // neither a release nor a new press.
    in.pad_button(0, gp_padl, false);
    frame();
    EXPECT_TRUE(held("left"));
    EXPECT_FALSE(pressed("left"));
}

TEST_F(VerbsTest, TriggerBindingFollowsTheButtonThreshold) {
    connect_pad();
    in.gamepad_set_button_threshold(0, 0.5);
    // Below the button threshold of 0.5, so the binding is not held although the trigger has
    // moved.
    in.pad_axis(0, gp_shoulderrb, 0.4);
    in.pad_button(0, gp_face2, true); // take the verbs over to the pad
    frame();
    EXPECT_FALSE(held("fire"));
    in.pad_axis(0, gp_shoulderrb, 0.7);
    frame();
    EXPECT_TRUE(pressed("fire"));
    // A trigger's value goes through as it is, unlike a stick half, which is rescaled between its
    // two thresholds.
    EXPECT_DOUBLE_EQ(in.verbs.value("fire"), 0.7);
}

TEST_F(VerbsTest, HotSwapFollowsTheDeviceUsedLast) {
    connect_pad();
    in.key_down('Z');
    frame();
    EXPECT_EQ(in.verbs.profile(), InputProfile::keyboard_and_mouse);
    EXPECT_TRUE(pressed("jump"));

    in.pad_button(0, gp_padr, true); // first gamepad input
    frame();
    EXPECT_EQ(in.verbs.profile(), InputProfile::gamepad);
    EXPECT_EQ(in.verbs.source_pad(), 0);
    EXPECT_TRUE(pressed("right")) << "the input that switched counts at once";
    EXPECT_FALSE(held("jump")) << "the key held on the keyboard no longer drives the verb";

    // Z is still down on the keyboard. Only new input moves the profile; if held keys counted, it
    // would flip back here.
    frame();
    EXPECT_EQ(in.verbs.profile(), InputProfile::gamepad) << "a key still held does not switch";

    in.key_down(vk_space); // the next key press moves back
    frame();
    EXPECT_EQ(in.verbs.profile(), InputProfile::keyboard_and_mouse);
    EXPECT_TRUE(pressed("hint"));
    // Z was never let go, and the keyboard state kept being latched while the pad drove the verbs,
    // so the verb is held again as soon as the profile returns.
    EXPECT_TRUE(held("jump"));
    EXPECT_FALSE(held("right")) << "the d-pad held on the pad no longer drives the verb";

    frame();
    EXPECT_EQ(in.verbs.profile(), InputProfile::keyboard_and_mouse)
        << "a button still held does not switch back";
}

TEST_F(VerbsTest, BothDevicesInOneFrameLeaveTheVerbsWhereTheyAre) {
    connect_pad();
    in.key_down('Z');
    in.pad_button(0, gp_face1, true);
    // New input from both sides in the same frame is a tie, and a tie leaves the profile alone.
    // The second half of the test checks the same from the gamepad side.
    frame();
    EXPECT_EQ(in.verbs.profile(), InputProfile::keyboard_and_mouse);
    // Key and button are let go first, so that the d-pad press is the only new input in its frame
    // and face1 can give a fresh press later.
    in.key_up('Z');
    frame();
    in.pad_button(0, gp_face1, false);
    frame();
    in.pad_button(0, gp_padr, true); // to the pad
    frame();
    ASSERT_EQ(in.verbs.profile(), InputProfile::gamepad);
    in.key_down(vk_right);
    in.pad_button(0, gp_face1, true);
    frame();
    EXPECT_EQ(in.verbs.profile(), InputProfile::gamepad);
    EXPECT_TRUE(pressed("jump"));
}

TEST_F(VerbsTest, TheDevicesKeepTheirOwnBindings) {
    connect_pad();
    in.pad_button(0, gp_start, true); // start drives no verb but is gamepad use
    frame();
    ASSERT_EQ(in.verbs.profile(), InputProfile::gamepad);
    in.pad_button(0, gp_select, true);
    frame();
    EXPECT_TRUE(pressed("hint")) << "hint is select on a gamepad";
    EXPECT_FALSE(held("jump"));
}

TEST_F(VerbsTest, SecondPadTakesOverWhenUsed) {
    connect_pad(0);
    connect_pad(1);
    in.pad_button(1, gp_face1, true);
    frame();
    EXPECT_EQ(in.verbs.source_pad(), 1);
    EXPECT_TRUE(pressed("jump"));
    // The source moves to pad 0 at once, but the verb was held in the frame before, so the change
    // of pad gives no second press.
    in.pad_button(0, gp_face1, true);
    frame();
    EXPECT_EQ(in.verbs.source_pad(), 0);
    EXPECT_FALSE(pressed("jump")) << "already held through pad 1's button";
    EXPECT_TRUE(held("jump"));
}

TEST_F(VerbsTest, LosingTheSourcePadFallsBackToTheKeyboard) {
    connect_pad();
    in.key_down(vk_left); // held on the keyboard the whole time
    frame();
    in.pad_button(0, gp_padr, true);
    frame();
    ASSERT_EQ(in.verbs.profile(), InputProfile::gamepad);
    EXPECT_TRUE(held("right"));
    // The fallback needs no key press: the left arrow, down since before the pad took over, drives
    // its verb again in the same frame.
    in.pad_disconnect(0);
    frame();
    EXPECT_EQ(in.verbs.profile(), InputProfile::keyboard_and_mouse);
    EXPECT_FALSE(held("right"));
    EXPECT_TRUE(held("left"));
}

TEST_F(VerbsTest, UnknownVerbsAndBadBindingsReadInactive) {
    // A key name that cannot be resolved gives a binding that no key triggers, so the verb exists
    // but stays inactive.
    in.verbs.configure({{"odd", {input_binding_key("no_such_key")}, {}}});
    in.key_down('A');
    frame();
    EXPECT_FALSE(held("odd"));
    EXPECT_FALSE(held("jump")) << "configure replaced the verbs";
    EXPECT_FALSE(in.verbs.has_verb("jump"));
    EXPECT_FALSE(in.verbs.check_pressed("missing"));
    EXPECT_EQ(in.verbs.value("missing"), 0);
}

TEST_F(VerbsTest, LibraryQueriesActOnTheInstalledService) {
    ContextScope scope;
    EXPECT_FALSE(input_check("jump")) << "no service: false, no crash";
    ctx().input = &in;
    // Reaches in.verbs through the installed context, so it has to come after ctx().input is set.
    // frame() then updates that same object.
    input_configure(test_verbs());
    in.key_down('Z');
    frame();
    EXPECT_TRUE(input_check("jump"));
    EXPECT_TRUE(input_check_pressed("jump"));
    EXPECT_FALSE(input_check_released("jump"));
    // A verb driven by a key has no analog value of its own, so being held counts as 1.
    EXPECT_EQ(input_value("jump"), 1);
}
