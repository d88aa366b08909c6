// The world suites' fixture: the game with the data package (its sprites, sounds and rooms), a
// hero that stands still wherever it is put unless a test moves it, and helpers to make the
// sword box, the doors and the other objects by name.
#pragma once

#include "engine/core/log.hpp"
#include "engine/world/world.hpp"
#include "game/controller/controller.hpp"
#include "game/controller/fade.hpp"
#include "game/enemies/enemies.hpp"
#include "game/hero/boxes.hpp"
#include "game/hero/player.hpp"
#include "game/hero/sword.hpp"
#include "game/menus/menus.hpp"
#include "game/world/faces.hpp"
#include "game/world/locked_message.hpp"
#include "game/world/map_cursor.hpp"
#include "game/world/obstacles.hpp"
#include "tests/support/game_fixture.hpp"

#include <gtest/gtest.h>

#include <string_view>

namespace worldtest {

using game::obj_controller, game::obj_enemy_destroyed, game::obj_fade, game::obj_glimstar_cursor,
    game::obj_locked_message, game::obj_main_menu, game::obj_map_border, game::obj_player_attack,
    game::obj_player_mask, game::par_boulder;

// The hero with its Create and box, but no movement of its own: it keeps the vspd a test gives.
class StillHero : public game::obj_player {
public:
    void begin_step() override {}
    void step() override {}
    void end_step() override {}
};

// A test stand-in under a type's number that does nothing at all.
class Inert : public eng::Instance {};

class WorldTest : public ::testing::Test {
public:
    WorldTest();
    ~WorldTest() override { eng::log_set_quiet(false); }

    // Replaces a type's factory for this run.
    template <class T> void stand_in(int object) {
        eng::ObjectInfo info = *sim.world().registry.find(object);
        info.factory = [] { return std::unique_ptr<eng::Instance>(new T()); };
        sim.world().registry.add(std::move(info));
    }
    int number(std::string_view name) const;
    eng::Instance* make(std::string_view name, double x, double y, double depth = 0);
    eng::Instance* make(int object, double x, double y, double depth = 0);
    // A still hero standing so that its box overlaps the instance's box.
    StillHero* hero_on(const eng::Instance& at);
    // A sword box over the instance, with the swing on (the box goes once attack is false or
    // no hero is left).
    eng::Instance* strike(const eng::Instance& at);
    // A bare room of the given size, view at its top-left.
    void room(int w = 640, int h = 480) { sim.empty_room(w, h); }
    // One frame with the door verb pressed.
    void press_door();
    std::size_t sounds(int n) { return sim.runner().audio.play_count(n); }

    support::GameSim sim{support::GameSim::Data::Package};
    game::Globals& g = sim.g();
};

} // namespace worldtest
