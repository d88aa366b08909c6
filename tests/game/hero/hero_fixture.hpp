// The hero suites' fixture: the game with the hero's sprites and the collision kinds' shapes
// built in code (so the suites do not lean on the data package), rooms from text, and input
// given as the flags obj_controls would set, one frame at a time.
#pragma once

#include "engine/core/log.hpp"
#include "engine/world/world.hpp"
#include "game/assets/sprites.hpp"
#include "game/common/controller.hpp"
#include "game/common/enemies.hpp"
#include "game/common/fade.hpp"
#include "game/common/items.hpp"
#include "game/common/platforms.hpp"
#include "game/common/player.hpp"
#include "game/common/terrain.hpp"
#include "tests/support/game_fixture.hpp"

#include <gtest/gtest.h>

#include <string>

namespace herotest {

// The collision kinds and the other types the suites place and test.
using game::obj_climb_sprite_zone, game::obj_kill_floor, game::obj_ladder, game::obj_ladder_block,
    game::obj_ladder_floor, game::obj_ladder_top, game::obj_platform_guide, game::obj_slope,
    game::obj_slope_solid, game::obj_rope_anchor, game::obj_solid;
using game::obj_controller, game::obj_enemy_destroyed, game::obj_fade, game::obj_item_rope,
    game::par_moving_platform;

// The hero's box (as in the data package): 32 by 32, origin at the centre, box columns -6..5
// and rows -14..15 around the origin, so a hero at y stands on a floor whose top is y + 16.
inline constexpr int hero_box_sprite = game::spr_hero_mask;

// What the player holds and presses in one frame.
struct Input {
    bool right = false, left = false, up = false, down = false;
    bool jump = false; // pressed this frame
};
inline constexpr Input none{};
inline constexpr Input right{.right = true};
inline constexpr Input left{.left = true};
inline constexpr Input up{.up = true};
inline constexpr Input down{.down = true};
inline constexpr Input jump{.jump = true};

class HeroTest : public ::testing::Test {
protected:
    HeroTest();
    ~HeroTest() override { eng::log_set_quiet(false); }

    // The sprite that a type is placed, drawn and tested with.
    void kind_sprite(int object, int sprite);
    // Replaces a type's factory (stand-ins for objects other parts of the game build).
    template <class T> void stand_in(int object) {
        eng::ObjectInfo info = *sim.world().registry.find(object);
        info.factory = [] { return std::unique_ptr<eng::Instance>(new T()); };
        sim.world().registry.add(std::move(info));
    }

    // A room of the given size: terrain rows in 16-pixel tiles ('#' solid, '=' ladder floor,
    // 'T' ladder top, 'K' kill floor, 'L' ladder, 'B' ladder block, '/' slope, '\' solid slope,
    // 'Z' climb-sprite zone, 'A' rope anchor), then room-file lines of their own.
    void room(int w, int h, const std::string& terrain, const std::string& lines = "");
    // A shape of a kind covering the pixel rectangle [x, x + w) by [y, y + h).
    std::string shape(int kind, int x, int y, int w, int h) const;

    game::obj_player* hero(double x, double y) { return sim.create<game::obj_player>(x, y, -400); }
    // One frame with this input; the pressed flags last only this frame.
    void frame(Input in = none);
    void frames(int n, Input in = none) {
        for (int i = 0; i < n; ++i)
            frame(in);
    }

    support::GameSim sim;
    game::Globals& g = sim.g();
};

} // namespace herotest
