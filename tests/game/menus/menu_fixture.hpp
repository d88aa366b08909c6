// The menus' suites: the world map (room 4) with the controller in it, an area room beside it,
// and small helpers that press a verb for one frame or run until the menu rests.
#pragma once

#include "engine/world/world.hpp"
#include "game/common/controller.hpp"
#include "tests/support/game_fixture.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace menu_test {

// Room text without terrain, view 0 of 384 by 240 at (view_x, view_y).
std::string room_text(int number, double view_x = 0, double view_y = 0);

class MenuSim : public support::GameSim {
public:
    // first_run: no slot was ever saved; otherwise the settings name slot one.
    explicit MenuSim(bool first_run = false, const std::string& extra_settings = "");
    // Enters room 4 (view at view_x, view_y) and makes the controller in it.
    game::obj_controller* world_map(double view_x = 0, double view_y = 0);
    game::obj_controller* controller() { return controller_; }

    // The flag is true for one frame.
    void press(bool game::Globals::*flag);
    // A key tapped and let go, so the selector takes its next move.
    void let_go();
    // Runs frames until pred holds (at most max); returns the frames run.
    int run_until(const std::function<bool()>& pred, int max = 600);
    // Runs until a menu container of type obj rests and takes input, and the controller's debounce
    // sees the lines at rest (the first line may be a parked one of the menu before).
    void until_rest(int obj);
    // Moves the selector n rows down (n < 0: up), each move followed by a release.
    void move(int n);
    // Adds a short tone as sound n.
    void add_sound(int n);
    // Music streams of the rooms as sounds: m_main_menu 500, room r's stream 500 + r.
    void bind_music();

private:
    game::obj_controller* controller_ = nullptr;
};

// A settings file that names the slot saved last.
std::string settings_with_slot(int slot);

} // namespace menu_test
