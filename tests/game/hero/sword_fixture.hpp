// The sword suites: the hero fixture with the weapon sprites, the swing and hit sounds, stand-in
// targets, and frames in which the attack verb is pressed.
#pragma once

#include "engine/audio/audio.hpp"
#include "game/common/enemies.hpp"
#include "game/common/hero_boxes.hpp"
#include "game/common/hero_weapons.hpp"
#include "game/common/items.hpp"
#include "game/common/obstacles.hpp"
#include "game/common/sparks.hpp"
#include "game/common/villagers.hpp"
#include "tests/game/hero/hero_fixture.hpp"

#include <set>

namespace swordtest {

using herotest::Input;

using game::obj_block_fx, game::obj_hurt, game::obj_player_block_mask, game::par_boulder,
    game::par_collectable, game::par_enemy, game::par_fire_enemy, game::par_ice_enemy,
    game::par_npc, game::par_skull_wall;
inline constexpr int target_sprite = 700; // 16 by 16, origin at its centre

// Something the weapons meet: no events of its own, so only the weapon's rules show.
class Target : public eng::Instance {};

class SwordTest : public herotest::HeroTest {
protected:
    SwordTest();

    // A floor along y 200..215; the hero on it at (x, 184), one frame run.
    game::obj_player* standing(double x = 200);
    // One frame with the attack verb pressed.
    void attack_frame(Input in = herotest::none);
    // An instance of a kind that stands in for its real type.
    eng::Instance* target(int kind, double x, double y);

    std::size_t plays(int sound) { return sim.runner().audio.play_count(sound); }
    // The priority of the newest playing instance of a sound; -1 when none plays.
    double priority_of(int sound);
    int count(int obj) { return eng::instance_number(obj); }
    std::set<int> ids_of(int obj);
};

} // namespace swordtest
