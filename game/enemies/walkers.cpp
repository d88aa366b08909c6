// The walking behaviours: the plain walker, the fire walker that only the snowball kills, and
// the frostbrute that only the straight firestone kills and throws coconuts.
#include "engine/core/numbers.hpp"
#include "game/common/enemy_kinds.hpp"
#include "game/common/enemy_kit.hpp"
#include "game/common/player.hpp"
#include "game/common/weapon_tables.hpp"

namespace game {

namespace {

// The plain and the fire walker differ in what the sword and the weapons do to them.
void walking(par_enemy& e, std::span<const WeaponRow> sword, std::span<const WeaponRow> weapons) {
    walk_rule(e, e.is_attacking);
    gravity_rule(e);
    if (hero_exists()) {
        turn_marker_rule(e);
        if (weapon_rows(e, sword)) return;
        contact_rule(e, walker_contact);
        hero_block_rule(e);
    }
    weapon_rows(e, weapons);
}

} // namespace

void ai_basic_ground_enemy(par_enemy& e) {
    walking(e, sword_kills, walker_weapons);
}

void ai_basic_ground_enemy_fire(par_enemy& e) {
    walking(e, sword_glances, fire_walker_weapons);
}

// Everything beyond walking and falling waits for a hero.
void ai_basic_ground_enemy_ice(par_enemy& e) {
    walk_rule(e, e.throwing);
    gravity_rule(e);
    if (!hero_exists()) return;
    sight_rule(e, 192, true);
    // its own cycle: it stops from the frame after the start, without the walking throwers' 235
    const int clock = e.alarm[2];
    if (e.throwing) e.hspd = 0;
    if (clock <= 0 && e.on_level) {
        e.throwing = true;
        e.alarm[2] = 240;
    }
    if (clock == 228) throw_ahead(e, 2);
    if (clock == 225) e.throwing = false;
    turn_marker_rule(e);
    weapon_rows(e, sword_glances);
    weapon_rows(e, ice_walker_weapons);
}

} // namespace game
