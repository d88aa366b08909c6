// The world suites' fixture: the game with the data package (its sprites, sounds and rooms), a
// hero that stands still wherever it is put unless a test moves it, and helpers to make the
// sword box, the doors and the other objects by name.
#pragma once

#include "engine/world/world.hpp"
#include "game/common/controller.hpp"
#include "game/common/enemies.hpp"
#include "game/common/faces.hpp"
#include "game/common/fade.hpp"
#include "game/common/hero_boxes.hpp"
#include "game/common/hero_weapons.hpp"
#include "game/common/locked_message.hpp"
#include "game/common/map_cursor.hpp"
#include "game/common/menus.hpp"
#include "game/common/obstacles.hpp"
#include "game/common/player.hpp"
#include "tests/support/package_test.hpp"

#include <gtest/gtest.h>

#include <string_view>

namespace worldtest {

using game::obj_controller, game::obj_enemy_destroyed, game::obj_fade, game::obj_glimstar_cursor,
    game::obj_locked_message, game::obj_main_menu, game::obj_map_border, game::obj_player_attack,
    game::obj_player_mask, game::par_boulder;

using support::StillHero;

// A test stand-in under a type's number that does nothing at all.
class Inert : public eng::Instance {};

class WorldTest : public support::PackageTest {
public:
    WorldTest() : PackageTest(0) {}

    // A still hero standing so that its box overlaps the instance's box.
    StillHero* hero_on(const eng::Instance& at);
    // A bare room of the given size, view at its top-left.
    void room(int w = 640, int h = 480) { sim.empty_room(w, h); }
    // One frame with the door verb pressed.
    void press_door();
    std::size_t sounds(int n) { return sim.runner().audio.play_count(n); }
};

} // namespace worldtest
