// The SDL side: synthetic keyboard events, and a virtual game controller plugged in and out.
#include "engine/backend/sdl/input_sdl.hpp"
#include "engine/core/log.hpp"

#include <gtest/gtest.h>

using namespace eng;

namespace {

// Builds a keyboard event by hand. The pressed or released state follows from the type, so the two
// can't disagree, and the default unknown scancode leaves the keycode alone to identify the key.
SDL_Event key_event(Uint32 type, SDL_Keycode sym, SDL_Scancode scancode = SDL_SCANCODE_UNKNOWN,
                    bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.type = type;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.repeat = repeat ? 1 : 0;
    e.key.keysym.sym = sym;
    e.key.keysym.scancode = scancode;
    return e;
}

} // namespace

TEST(InputSdl, KeyDownAndUpGiveRunnerCodes) {
    Input in;
    sdl_input_handle_event(in, key_event(SDL_KEYDOWN, SDLK_LEFT));
    in.begin_frame();
    EXPECT_TRUE(in.keyboard_check(vk_left));
    EXPECT_TRUE(in.keyboard_check_pressed(vk_left));
    // An auto-repeat and the release arrive between the same two begin_frame calls. The repeat
    // must not keep the key held: after the next begin_frame it is up and reported as released.
    sdl_input_handle_event(in, key_event(SDL_KEYDOWN, SDLK_LEFT, SDL_SCANCODE_LEFT, true));
    sdl_input_handle_event(in, key_event(SDL_KEYUP, SDLK_LEFT));
    in.begin_frame();
    EXPECT_FALSE(in.keyboard_check(vk_left));
    EXPECT_TRUE(in.keyboard_check_released(vk_left));
}

TEST(InputSdl, KeyMapping) {
    struct Case {
        SDL_Keycode sym;
        SDL_Scancode scancode;
        // The runner code expected, or -1 for a key that has none, such as volume up.
        int code;
    };
    const Case cases[] = {
        {SDLK_z, SDL_SCANCODE_Z, 'Z'},
        {SDLK_a, SDL_SCANCODE_Q, 'A'}, // a French layout: the letter, not the position
        {SDLK_7, SDL_SCANCODE_7, '7'},
        {SDLK_SPACE, SDL_SCANCODE_SPACE, vk_space},
        {SDLK_RETURN, SDL_SCANCODE_RETURN, vk_enter},
        {SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, vk_escape},
        {SDLK_UP, SDL_SCANCODE_UP, vk_up},
        {SDLK_DOWN, SDL_SCANCODE_DOWN, vk_down},
        {SDLK_RIGHT, SDL_SCANCODE_RIGHT, vk_right},
        {SDLK_F1, SDL_SCANCODE_F1, vk_f1},
        {SDLK_F12, SDL_SCANCODE_F12, vk_f12},
        {SDLK_KP_4, SDL_SCANCODE_KP_4, vk_numpad0 + 4},
        {SDLK_KP_0, SDL_SCANCODE_KP_0, vk_numpad0}, // the pad's 0 is not in the run of its digits
        {SDLK_KP_9, SDL_SCANCODE_KP_9, vk_numpad0 + 9},
        {SDLK_QUOTE, SDL_SCANCODE_APOSTROPHE, vk_quote}, // the last of the punctuation
        {SDLK_SEMICOLON, SDL_SCANCODE_SEMICOLON, vk_semicolon},
        {SDLK_RSHIFT, SDL_SCANCODE_RSHIFT, vk_rshift},
        {0x0444, SDL_SCANCODE_A, 'A'}, // a Cyrillic letter: by where the key sits
        {SDLK_VOLUMEUP, SDL_SCANCODE_VOLUMEUP, -1},
    };
    for (const Case& c : cases) {
        SDL_Keysym k{};
        k.sym = c.sym;
        k.scancode = c.scancode;
        // The keycode prints in decimal on failure, so the 0x0444 row shows as 1092.
        EXPECT_EQ(sdl_input_key_code(k), c.code) << "SDL key " << c.sym;
    }
}

TEST(InputSdl, ShiftHoldsThePlainCodeAndFocusLossReleasesKeys) {
    Input in;
    // The left shift key must answer to the plain vk_shift, and the lower-case x keycode to the
    // capital 'X'.
    sdl_input_handle_event(in, key_event(SDL_KEYDOWN, SDLK_LSHIFT));
    sdl_input_handle_event(in, key_event(SDL_KEYDOWN, SDLK_x));
    in.begin_frame();
    EXPECT_TRUE(in.keyboard_check(vk_shift));
    EXPECT_TRUE(in.keyboard_check('X'));
    // No key-up events follow for shift or X, so the focus loss alone has to release them. The
    // vk_anykey check then covers both at once.
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    sdl_input_handle_event(in, focus);
    in.begin_frame();
    EXPECT_FALSE(in.keyboard_check(vk_anykey));
}

TEST(InputSdl, ControllerEventsOfAnUnknownControllerAreIgnored) {
    Input in;
    SDL_Event e{};
    e.type = SDL_CONTROLLERBUTTONDOWN;
    // No controller was added to this Input, so id 42 matches none.
    e.cbutton.which = 42;
    e.cbutton.button = SDL_CONTROLLER_BUTTON_A;
    sdl_input_handle_event(in, e);
    // The members of SDL_Event share storage, so clearing it keeps the button fields out of the
    // removal event.
    e = {};
    e.type = SDL_CONTROLLERDEVICEREMOVED;
    e.cdevice.which = 42;
    sdl_input_handle_event(in, e);
    in.begin_frame();
    // An unknown id being removed must not report a lost gamepad.
    EXPECT_TRUE(in.take_async().empty());
    EXPECT_FALSE(in.gamepad_button_check(0, gp_face1));
}

// A virtual controller goes through SDL's real game-controller layer.
class VirtualPad : public ::testing::Test {
protected:
    void SetUp() override {
        log_set_quiet(true);
        if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
            GTEST_SKIP() << "no SDL game controllers: " << SDL_GetError();
        // Set only once the subsystem is up. TearDown runs even after a skip in SetUp, and this
        // keeps it from quitting a subsystem that never started.
        started_ = true;
        pump(); // drop what SDL had queued before
    }
    // The order matters: detach first so that pump can deliver the removal, then close what the
    // input side still has open, and quit the subsystem last.
    void TearDown() override {
        if (device_ >= 0) SDL_JoystickDetachVirtual(device_);
        if (started_) {
            pump();
            sdl_input_close_all(in);
            SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
        }
        log_set_quiet(false);
    }
    // Hands every queued SDL event to the Input under test. Tests call begin_frame afterwards,
    // before checking buttons or axes.
    void pump() {
        SDL_PumpEvents();
        SDL_Event e;
        while (SDL_PollEvent(&e))
            sdl_input_handle_event(in, e);
    }
    // Plugs in a virtual pad with the standard buttons and axes; returns its joystick.
    SDL_Joystick* plug() {
        device_ = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER,
                                            SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
        if (device_ < 0) return nullptr;
        // Attaching gives a device index, while opened controllers are looked up by instance id.
        const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(device_);
        // The lookup below finds only opened controllers, so the added event has to be handled
        // first. The joystick returned belongs to its controller, and callers must not close it.
        pump();
        SDL_GameController* gc = SDL_GameControllerFromInstanceID(id);
        return gc ? SDL_GameControllerGetJoystick(gc) : nullptr;
    }
    Input in;
    // Device index of the attached pad, or -1 for none. A test that detaches the pad itself resets
    // this, so TearDown won't detach it again.
    int device_ = -1;
    bool started_ = false;
};

TEST_F(VirtualPad, PlugPressUnplug) {
    SDL_Joystick* joy = plug();
    if (!joy) GTEST_SKIP() << "no virtual controller: " << SDL_GetError();
    in.begin_frame();
    ASSERT_TRUE(in.gamepad_is_connected(0));
    std::vector<AsyncEvent> events = in.take_async();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].event_type, "gamepad discovered");
    EXPECT_EQ(events[0].pad_index, 0);

    // The virtual pad's buttons and axes come in SDL's controller order.
    SDL_JoystickSetVirtualButton(joy, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
    SDL_JoystickSetVirtualButton(joy, SDL_CONTROLLER_BUTTON_DPAD_LEFT, SDL_PRESSED);
    // -32768 is the lowest 16-bit value and must read as exactly -1.0; dividing it by 32767 would
    // overshoot slightly.
    SDL_JoystickSetVirtualAxis(joy, SDL_CONTROLLER_AXIS_LEFTY, -32768);
    SDL_JoystickSetVirtualAxis(joy, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
    // SDL turns the virtual values set above into events only when it updates its joysticks, which
    // happens while pumping.
    pump();
    // With no dead zone, the axis value is compared without any cut-off near the centre.
    in.gamepad_set_axis_deadzone(0, 0);
    in.begin_frame();
    EXPECT_TRUE(in.gamepad_button_check_pressed(0, gp_face1));
    EXPECT_TRUE(in.gamepad_button_check(0, gp_padl));
    EXPECT_FALSE(in.gamepad_button_check(0, gp_face2));
    EXPECT_DOUBLE_EQ(in.gamepad_axis_value(0, gp_axislv), -1.0);
    // The trigger is an axis in SDL but a button here: fully pulled, 32767 counts as held and has
    // the value 1.0.
    EXPECT_TRUE(in.gamepad_button_check(0, gp_shoulderrb));
    EXPECT_DOUBLE_EQ(in.gamepad_button_value(0, gp_shoulderrb), 1.0);

    SDL_JoystickDetachVirtual(device_);
    device_ = -1;
    pump();
    in.begin_frame();
    EXPECT_FALSE(in.gamepad_is_connected(0));
    events = in.take_async();
    // Exactly one event: the earlier discovery was already taken, and the unplugging is reported
    // once.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].event_type, "gamepad lost");
    EXPECT_EQ(events[0].pad_index, 0);
}
