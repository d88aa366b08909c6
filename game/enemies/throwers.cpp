// The throwers: the walking thrower that stops for a throw while the hero stands in front of
// it, and the stationary throwers of the three families that only watch and throw.
#include "game/common/enemy_kinds.hpp"
#include "game/common/enemy_kit.hpp"
#include "game/common/weapon_tables.hpp"

namespace game {

namespace {

// The walking throwers' cycle on alarm 2, by the frames it has left as the Step sees them:
// stand at 235, throw at 228, walk on at 225. Runs whether or not a hero exists.
void walking_throw_cycle(par_enemy& e) {
    if (e.throwing) e.hspd = 0;
    if (e.alarm[2] <= 0 && e.on_level) e.alarm[2] = 240;
    const int clock = e.alarm[2];
    if (clock == 235) e.throwing = true;
    if (clock == 228) throw_ahead(e, 2);
    if (clock == 225) e.throwing = false;
}

// The stationary cycle on alarm 1; the projectile leaves 5 pixels to the left whichever way the
// thrower faces. The sword rule before it may have killed: then nothing is thrown.
void stationary_cycle(par_enemy& e) {
    const int clock = e.alarm[1];
    if (clock <= 0) {
        if (e.on_level)
            e.alarm[1] = 240;
        else
            e.is_attacking = false;
    }
    if (clock == 235) e.is_attacking = true;
    if (clock == 228) throw_from(e, e.x - 5, e.y);
    if (clock == 225) e.is_attacking = false;
}

// Sight, sword and cycle only while a hero exists; the weapons always.
void watch_and_throw(par_enemy& e, std::span<const WeaponRow> sword,
                     std::span<const WeaponRow> rows) {
    if (hero_exists()) {
        sight_rule(e, 184, false);
        if (weapon_rows(e, sword)) return;
        stationary_cycle(e);
    }
    weapon_rows(e, rows);
}

} // namespace

// Only a throw suspends walking here; the contact pose does not.
void ai_ground_enemy_throw(par_enemy& e) {
    walk_rule(e, e.throwing);
    gravity_rule(e);
    if (hero_exists()) sight_rule(e, 192, true);
    walking_throw_cycle(e);
    if (hero_exists()) {
        turn_marker_rule(e);
        if (weapon_rows(e, sword_kills)) return;
        contact_rule(e, walker_contact);
        hero_block_rule(e);
    }
    weapon_rows(e, thrower_weapons);
}

void ai_stationary_ground_enemy(par_enemy& e) {
    watch_and_throw(e, sword_kills, stationary_weapons);
}

void ai_stationary_ground_enemy_fire(par_enemy& e) {
    watch_and_throw(e, sword_glances, fire_stationary_weapons);
}

void ai_stationary_ground_enemy_ice(par_enemy& e) {
    watch_and_throw(e, sword_glances_ice, ice_stationary_weapons);
}

} // namespace game
