// What the hero's weapons do to each enemy family: one table a behaviour, tried row by row in
// the order given.
#pragma once

#include "game/common/enemy_kit.hpp"
#include "game/common/hero_boxes.hpp"
#include "game/common/hero_weapons.hpp"
#include "game/common/items.hpp"
#include "game/common/player.hpp"

#include <array>

namespace game {

namespace weapon {
inline constexpr int sword = obj_player_attack::number;
inline constexpr int glove = obj_player_power_glove_attack::number;
inline constexpr int shot = obj_magic_sword_hurt::number; // the magic sword's
inline constexpr int bomb = obj_item_bomb::number;
inline constexpr int blast = obj_bomb_radius::number;
inline constexpr int snowball = obj_snowball::number;
inline constexpr int firestone = obj_firestone_hurt_straight::number;
inline constexpr int firestone_up = obj_firestone_hurt_up::number;
inline constexpr int firestone_down = obj_firestone_hurt_down::number;
} // namespace weapon

inline constexpr double near30 = 30, near60 = 60;
inline constexpr double blast_puff = -2000; // drawn over a fade
inline constexpr double ice_spark = -305;

inline constexpr Contact walker_contact{
    .target = obj_player::number, .rest = 45, .not_while_swinging = true};
inline constexpr Contact flyer_contact{
    .target = obj_player_mask::number, .rest = 80, .not_while_swinging = false};

// clang-format off
inline constexpr WeaponRow sword_kills[] = {
    {.weapon = weapon::sword, .gate = swinging, .hit = Hit::kill, .spark = true}};
inline constexpr WeaponRow sword_glances[] = {
    {.weapon = weapon::sword, .gate = swinging, .hit = Hit::deflect}};
inline constexpr WeaponRow sword_glances_ice[] = {
    {.weapon = weapon::sword, .gate = swinging, .hit = Hit::deflect, .deflect_at = ice_spark}};
inline constexpr WeaponRow sword_counts[] = {
    {.weapon = weapon::sword, .gate = swinging | clock_ready, .hit = Hit::count, .spark = true, .sound = true}};

// The walkers: near the weapon's origin first, then by touch. The second blast row is the one
// whose puff would stand over a fade; the first always takes the kill before it.
inline constexpr WeaponRow walker_weapons[] = {
    {.weapon = weapon::bomb, .reach = near30, .gate = bomb_flying, .hit = Hit::kill, .fuse = true},
    {.weapon = weapon::blast, .hit = Hit::kill},
    {.weapon = weapon::shot, .reach = near30, .hit = Hit::kill},
    {.weapon = weapon::firestone, .reach = near30, .hit = Hit::kill},
    {.weapon = weapon::glove, .reach = near30, .hit = Hit::kill, .spark = true},
    {.weapon = weapon::snowball, .reach = near30, .hit = Hit::deflect},
    {.weapon = weapon::bomb, .gate = bomb_airborne, .hit = Hit::kill, .fuse = true},
    {.weapon = weapon::blast, .hit = Hit::kill, .depth = blast_puff},
    {.weapon = weapon::shot, .hit = Hit::kill},
    {.weapon = weapon::firestone, .hit = Hit::kill},
    {.weapon = weapon::glove, .hit = Hit::kill, .spark = true},
    {.weapon = weapon::snowball, .hit = Hit::deflect},
};

// clang-format on

// The walking throwers ask the global landed flag where the walkers ask the bomb's own.
inline constexpr auto thrower_weapons = [] {
    auto rows = std::to_array(walker_weapons);
    static_assert(walker_weapons[6].weapon == weapon::bomb && walker_weapons[6].reach == 0);
    rows[6].gate = bomb_flying; // the touching bomb

    return rows;
}();

// clang-format off
// Only the snowball hurts the fire walker; a bomb that glances off keeps burning.
inline constexpr WeaponRow fire_walker_weapons[] = {
    {.weapon = weapon::snowball, .reach = near30, .hit = Hit::kill},
    {.weapon = weapon::snowball, .hit = Hit::kill},
    {.weapon = weapon::shot, .reach = near60, .hit = Hit::deflect},
    {.weapon = weapon::firestone, .reach = near60, .hit = Hit::deflect},
    {.weapon = weapon::blast, .hit = Hit::deflect},
    {.weapon = weapon::bomb, .reach = near30, .gate = bomb_flying, .hit = Hit::deflect},
    {.weapon = weapon::glove, .reach = near30, .hit = Hit::deflect},
};

// Only the straight firestone hurts the frostbrute.
inline constexpr WeaponRow ice_walker_weapons[] = {
    {.weapon = weapon::shot, .reach = near60, .hit = Hit::deflect},
    {.weapon = weapon::blast, .hit = Hit::deflect},
    {.weapon = weapon::bomb, .reach = near30, .gate = bomb_flying, .hit = Hit::deflect},
    {.weapon = weapon::glove, .reach = near30, .hit = Hit::deflect},
    {.weapon = weapon::snowball, .reach = near30, .hit = Hit::deflect},
    {.weapon = weapon::firestone, .reach = near30, .hit = Hit::kill},
    {.weapon = weapon::firestone, .hit = Hit::kill},
};

// The stationary throwers test by touch alone.
inline constexpr WeaponRow stationary_weapons[] = {
    {.weapon = weapon::bomb, .gate = bomb_flying, .hit = Hit::kill, .fuse = true},
    {.weapon = weapon::blast, .hit = Hit::kill, .depth = blast_puff},
    {.weapon = weapon::shot, .hit = Hit::kill},
    {.weapon = weapon::firestone, .hit = Hit::kill},
    {.weapon = weapon::glove, .hit = Hit::kill, .spark = true},
    {.weapon = weapon::snowball, .hit = Hit::deflect},
};
inline constexpr WeaponRow fire_stationary_weapons[] = {
    {.weapon = weapon::bomb, .gate = bomb_flying, .hit = Hit::deflect},
    {.weapon = weapon::blast, .hit = Hit::deflect},
    {.weapon = weapon::shot, .hit = Hit::deflect},
    {.weapon = weapon::firestone, .hit = Hit::deflect},
    {.weapon = weapon::glove, .hit = Hit::deflect},
    {.weapon = weapon::snowball, .hit = Hit::kill},
};
// Every firestone shot kills the standing frostbrute; its sparks stand in front of the others.
inline constexpr WeaponRow ice_stationary_weapons[] = {
    {.weapon = weapon::bomb, .gate = bomb_flying, .hit = Hit::deflect, .deflect_at = ice_spark},
    {.weapon = weapon::blast, .hit = Hit::deflect, .deflect_at = ice_spark},
    {.weapon = weapon::shot, .hit = Hit::deflect, .deflect_at = ice_spark},
    {.weapon = weapon::snowball, .hit = Hit::deflect, .deflect_at = ice_spark},
    {.weapon = weapon::glove, .hit = Hit::deflect, .deflect_at = ice_spark},
    {.weapon = weapon::firestone, .hit = Hit::kill},
    {.weapon = weapon::firestone_up, .hit = Hit::kill},
    {.weapon = weapon::firestone_down, .hit = Hit::kill},
};

// The multi-hit kinds: the shot, the firestone and the sword cost a blow each, at most one in
// 20 frames; the glove and a bomb that only touches end it at its next Step; a near bomb in
// flight and the blast kill at once.
inline constexpr WeaponRow multi_hit_near[] = {
    {.weapon = weapon::bomb, .reach = near30, .gate = bomb_flying, .hit = Hit::kill, .fuse = true},
    {.weapon = weapon::blast, .hit = Hit::kill},
    {.weapon = weapon::shot, .reach = near30, .gate = clock_ready, .hit = Hit::count, .spark = true, .sound = true},
    {.weapon = weapon::firestone, .reach = near30, .gate = clock_ready, .hit = Hit::count, .spark = true, .sound = true},
    {.weapon = weapon::glove, .reach = near30, .gate = clock_ready, .hit = Hit::finish, .spark = true, .sound = true},
    {.weapon = weapon::snowball, .reach = near30, .hit = Hit::deflect},
};
inline constexpr WeaponRow multi_hit_touch[] = {
    {.weapon = weapon::bomb, .gate = clock_ready | bomb_flying, .hit = Hit::finish, .fuse = true},
    {.weapon = weapon::blast, .gate = clock_ready, .hit = Hit::finish},
    {.weapon = weapon::shot, .gate = clock_ready, .hit = Hit::count},
    {.weapon = weapon::firestone, .gate = clock_ready, .hit = Hit::count},
    {.weapon = weapon::glove, .gate = clock_ready, .hit = Hit::finish, .spark = true},
    {.weapon = weapon::snowball, .gate = clock_ready, .hit = Hit::deflect},
};

// The flyers test by touch alone.
inline constexpr WeaponRow flyer_weapons[] = {
    {.weapon = weapon::bomb, .gate = bomb_flying, .hit = Hit::kill, .fuse = true},
    {.weapon = weapon::blast, .hit = Hit::kill},
    {.weapon = weapon::shot, .hit = Hit::kill},
    {.weapon = weapon::firestone, .hit = Hit::kill},
    {.weapon = weapon::glove, .hit = Hit::kill, .spark = true},
    {.weapon = weapon::snowball, .hit = Hit::deflect},
};
// clang-format on

} // namespace game
