#include "game/common/obj_controls.hpp"

#include "engine/input/codes.hpp"
#include "engine/input/input.hpp"
#include "engine/input/verbs.hpp"
#include "engine/world/world.hpp"
#include "game/common/short_screens.hpp"
#include "game/globals.hpp"

namespace game {

namespace {
constexpr double axis_deadzone = 0.5;
constexpr double button_threshold = 0.5;
} // namespace

void obj_controls::create() {
    Globals& g = global();
    g.brelvocheat = false;
    g.pad = 0;
    g.gamepad = false;
    read_verbs(); // booleans from the first frame on
    eng::gamepad_set_axis_deadzone(static_cast<int>(g.pad), axis_deadzone);
    keyboard = false;
}

void obj_controls::step() {
    Globals& g = global();
    read_verbs();

    // The game's own record of the device in use (read by the menu selector); the verbs follow
    // their own. The pad test runs first, so a frame with both ends on the keyboard.
    const int slot = static_cast<int>(g.pad);
    if (!g.gamepad) {
        // every code up to the right stick's vertical axis, buttons and axes alike
        for (int code = eng::gp_face1; code <= eng::gp_axisrv; ++code) {
            if (eng::gamepad_button_check(slot, code)) {
                keyboard = false;
                g.gamepad = true;
            }
        }
    }
    if (!keyboard && eng::keyboard_check_pressed(eng::vk_anykey)) {
        g.gamepad = false;
        keyboard = true;
    }

    // the logo cheat outlives every pause
    if (g.brelvocheat) eng::instance_activate_object(obj_vurazezodedi::number);
}

void obj_controls::async_system(const eng::AsyncEvent& e) {
    Globals& g = global();
    if (e.event_type == "gamepad discovered") {
        g.pad = e.pad_index;
        eng::gamepad_set_axis_deadzone(e.pad_index, axis_deadzone);
        eng::gamepad_set_button_threshold(e.pad_index, button_threshold);
    } else if (e.event_type == "gamepad lost") {
        // pad keeps naming the lost slot until another pad is discovered
        g.pad = e.pad_index;
    }
}

// Escape ends the program from anywhere, also while a pause or a cutscene has put the
// controller to sleep (the controller has its own Escape too; ending twice does no harm).
void obj_controls::key_press(int key) {
    if (key == eng::vk_escape) eng::game_end();
}

void obj_controls::read_verbs() {
    Globals& g = global();
    g.key_right = eng::input_check("right");
    g.key_left = eng::input_check("left");
    g.key_up = eng::input_check("up");
    g.key_down = eng::input_check("down");
    g.menu_key_right = eng::input_check_pressed("right");
    g.menu_key_left = eng::input_check_pressed("left");
    g.menu_key_up = eng::input_check_pressed("up");
    g.menu_key_down = eng::input_check_pressed("down");
    g.key_jump = eng::input_check_pressed("jump");
    g.key_attack = eng::input_check_pressed("attack");
    g.key_use = eng::input_check_pressed("use");
    g.key_menu = eng::input_check_pressed("menu");
    g.key_hint = eng::input_check_pressed("hint");
}

} // namespace game
