/*
 * Drives the menus frame by frame for the menu suites. The constructor writes the settings file
 * before a controller exists; world_map then enters room 4 and creates the controller, so it has
 * to come before the helpers that wait for menus. These raise verb flags in the shared Globals for
 * one frame, and move pairs each press with let_go because the selector waits for a release.
 */
#include "tests/game/menus/menu_fixture.hpp"

#include "engine/audio/sound_table.hpp"
#include "engine/input/codes.hpp"
#include "engine/world/room.hpp"
#include "game/common/menus.hpp"

namespace menu_test {

std::string room_text(int number, double view_x, double view_y) {
    return "room " + std::to_string(number) + " test_room_" + std::to_string(number) +
           "\nsize 1024 480\nview 0 384 240 at=" + std::to_string(static_cast<int>(view_x)) + "," +
           std::to_string(static_cast<int>(view_y)) + "\n";
}

std::string settings_with_slot(int slot) {
    return "[options]\r\nlast_sslot=\"" + std::to_string(slot) + ".000000\"\r\n";
}

MenuSim::MenuSim(bool first_run, const std::string& extra_settings) {
    runner().gfx.draw_log.enabled = true;
    if (!first_run || !extra_settings.empty())
        write_save_file("savedata.ini",
                        (first_run ? std::string() : settings_with_slot(1)) + extra_settings);
}

game::obj_controller* MenuSim::world_map(double view_x, double view_y) {
    add_room(menu_test::room_text(6));
    add_room(menu_test::room_text(7));
    room_text(menu_test::room_text(4, view_x, view_y));
    controller_ = create<game::obj_controller>(16, 16);
    return controller_;
}

void MenuSim::press(bool game::Globals::*flag) {
    g().*flag = true;
    run(1);
    g().*flag = false;
}

void MenuSim::let_go() {
    tap(eng::vk_shift);
    run(2);
}

int MenuSim::run_until(const std::function<bool()>& pred, int max) {
    // The condition is tested before each frame, so the result is 0 when it already holds. Running
    // out of frames records a failure but does not end the test.
    for (int n = 0; n < max; ++n) {
        if (pred()) return n;
        run(1);
    }
    ADD_FAILURE() << "condition not reached in " << max << " frames";
    return max;
}

void MenuSim::until_rest(int obj) {
    run_until([&] {
        const eng::Instance* m = world().first(obj);
        const eng::Instance* line = world().first(589); // the line the controller's debounce reads
        // The container and the first line must both be still, since some rows ignore a press
        // while that line moves.
        return m && m->vspeed == 0 && g().menu_control && (!line || line->vspeed == 0);
    });
    run(1); // the selector reports its row
}

void MenuSim::move(int n) {
    for (; n != 0; n += n > 0 ? -1 : 1) {
        press(n > 0 ? &game::Globals::menu_key_down : &game::Globals::menu_key_up);
        let_go();
    }
}

void MenuSim::add_sound(int n) {
    add_tone(n, 0.5);
}

void MenuSim::bind_music() {
    add_sound(500);
    g().m_main_menu = 500;
    add_sound(506);
    g().m_presklin_area_1 = 506;
    add_sound(507);
    g().m_presklin_area_2 = 507;
    add_sound(513);
    g().m_emberwick_area_2_and_3 = 513;
}

} // namespace menu_test
