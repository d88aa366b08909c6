#include "game/menus/selector.hpp"

#include "engine/core/numbers.hpp"
#include "engine/input/codes.hpp"
#include "engine/input/input.hpp"
#include "engine/world/world.hpp"
#include "game/common/fade.hpp"
#include "game/globals.hpp"
#include "game/menus/menu_items.hpp"

namespace game {

void obj_mm_select::create() {
    vspeed = 5;
    alarm[0] = 40;
    pressed = false;
    moving = false;
}

void obj_mm_select::alarm_event(int n) {
    if (n == 0) vspeed = 0;
}

void obj_mm_select::let_go() {
    const Globals& g = global();
    if (g.gamepad) {
        const int p = static_cast<int>(g.pad);
        eng::gamepad_set_axis_deadzone(p, 0.5);
        if (eng::eq(eng::gamepad_axis_value(p, eng::gp_axislv), 0)) pressed = false;
    } else if (eng::keyboard_check_released(eng::vk_anykey)) {
        pressed = false;
    }
}

// The start entry is looked for 30 pixels to the right.
void obj_mm_select::report_row() {
    Globals& g = global();
    for (const EntryRow& r : entry_rows) {
        const double px = r.object == obj_mm_start_game::number ? x + 30 : x;
        if (menu_meeting(*this, px, y, r.object)) g.menuSelect = static_cast<int>(r.row);
    }
}

void obj_mm_select::step() {
    Globals& g = global();
    // 1. No repeat.
    let_go();
    const bool resting = eng::eq(vspeed, 0);
    // 2. The row under it.
    if (resting) report_row();
    // 3. A step only onto a row where a line lies: it stops at the first and the last.
    bool moved = false;
    if (resting && g.menu_control) {
        if (menu_meeting(*this, x, y + 22, MenuItem::number) && g.menu_key_down && !pressed) {
            y += 20;
            pressed = moving = moved = true;
        }
        if (menu_meeting(*this, x, y - 22, MenuItem::number) && g.menu_key_up && !pressed) {
            y -= 20;
            pressed = moving = moved = true;
        }
    }
    // 4. Still unless it stepped.
    if (!moved) moving = false;
    // 5. Four tests of their own; a room change also takes the input away from the menus.
    if (g.next_menu) instance_destroy();
    if (g.menu_back) instance_destroy();
    if (eng::instance_exists<obj_fade>()) {
        g.menu_control = false;
        instance_destroy();
    }
    if (!g.main_menu_open) instance_destroy();
}

void obj_mm_select::outside_view(int view) {
    const Globals& g = global();
    if (view == 0 && !g.first_run && !g.main_menu_open) instance_destroy();
}

} // namespace game
