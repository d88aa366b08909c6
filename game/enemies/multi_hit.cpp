// The walkers that take several blows, and the squidlet that also stops to throw two rocks.
#include "game/common/enemy_kinds.hpp"
#include "game/common/enemy_kit.hpp"
#include "game/common/weapon_tables.hpp"

namespace game {

namespace {

void weapons(par_enemy& e) {
    if (weapon_rows(e, multi_hit_near)) return;
    weapon_rows(e, multi_hit_touch);
}

} // namespace

// Turns at markers with or without a hero.
void ai_multi_hit_ground_enemy(par_enemy& e) {
    walk_rule(e, e.is_attacking);
    gravity_rule(e);
    if (hit_clock_rule(e)) return;
    turn_marker_rule(e);
    if (weapon_rows(e, sword_counts)) return;
    if (hero_exists()) {
        contact_rule(e, walker_contact);
        hero_block_rule(e);
    }
    weapons(e);
}

// Stands from 235 to 200 of its cycle on alarm 2 and throws at 228 and 206. Turn markers, the
// sword and contact wait for a hero; contact does not wait for a sword box.
void ai_multi_hit_ground_enemy_throw(par_enemy& e) {
    walk_rule(e, e.throwing);
    gravity_rule(e);
    if (hit_clock_rule(e)) return;
    if (hero_exists()) sight_rule(e, 192, true);
    if (e.throwing) e.hspd = 0;
    if (e.alarm[2] <= 0) {
        if (e.on_level)
            e.alarm[2] = 240;
        else
            e.throwing = false;
    }
    const int clock = e.alarm[2];
    if (clock == 235) e.throwing = true;
    if (clock == 228 || clock == 206) throw_ahead(e, 2);
    if (clock == 200) e.throwing = false;
    if (hero_exists()) {
        turn_marker_rule(e);
        if (weapon_rows(e, sword_counts)) return;
        contact_rule(e, walker_contact);
        hero_block_rule(e);
    }
    weapons(e);
}

} // namespace game
