// The weapon tables more than one boss family uses.
#pragma once

#include "game/common/weapon_tables.hpp"

namespace game {

// clang-format off
// The armoured bosses, after their own rows: the blast, a bomb in flight (which bursts on them,
// also when a spark is already shown) and the snowball glance off.
inline constexpr WeaponRow armour_after[] = {
    {.weapon = weapon::blast, .hit = Hit::deflect},
    {.weapon = weapon::bomb, .gate = bomb_flying, .hit = Hit::deflect, .fuse = true},
    {.weapon = weapon::snowball, .hit = Hit::deflect},
};

// Six weapons hurt, the bomb in flight and the glove for two points; the bomb bursts once it
// scored or found the boss below 0.
inline constexpr WeaponRow six_weapons_hurt[] = {
    {.weapon = weapon::sword, .gate = swinging | clock_ready, .hit = Hit::count, .spark = true, .sound = true},
    {.weapon = weapon::bomb, .gate = bomb_flying | clock_ready, .hit = Hit::count, .sound = true, .fuse = true, .damage = 2},
    {.weapon = weapon::blast, .gate = clock_ready, .hit = Hit::count, .sound = true},
    {.weapon = weapon::shot, .gate = clock_ready, .hit = Hit::count, .sound = true},
    {.weapon = weapon::firestone, .gate = clock_ready, .hit = Hit::count, .sound = true},
    {.weapon = weapon::glove, .gate = clock_ready, .hit = Hit::count, .spark = true, .sound = true, .damage = 2},
};

inline constexpr WeaponRow snowball_glances[] = {
    {.weapon = weapon::snowball, .hit = Hit::deflect},
};
// clang-format on

} // namespace game
