// The sword suites: the hero fixture with the weapon sprites, the swing and hit sounds, stand-in
// targets, and frames in which the attack verb is pressed.
#pragma once

#include "engine/audio/audio.hpp"
#include "game/hero/sword.hpp"
#include "tests/game/hero/hero_fixture.hpp"

#include <set>

namespace swordtest {

using herotest::Input;

inline constexpr int snd_block = 61, snd_hit = 63, snd_swing_full = 64, snd_swing = 66;
inline constexpr int obj_hurt = 147, obj_block_fx = 592, par_enemy = 148, par_fire_enemy = 156,
                     par_ice_enemy = 178, par_npc = 300, par_collectable = 489, par_boulder = 519,
                     par_skull_wall = 526, obj_player_block_mask = 619;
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
