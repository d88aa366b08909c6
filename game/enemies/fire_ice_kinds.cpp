// The fire kinds, which only the snowball kills, and the frostbrutes, which only the firestone
// kills: a walker, a walking thrower and two guards. Sprites: walking or standing,
// the attack pose, the throw pose.
#include "game/assets/sprites.hpp"
#include "game/common/enemy_kinds.hpp"

namespace game {

namespace {

// clang-format off
constexpr GroundKindDesc rows[] = {
    {.name = "obj_fire_axescale_r", .behaviour = &fire_walker, .hspd = 1, .phspd = 1, .flipped = -1, .pickup = "obj_collectable_firestone", .walk = spr_fire_axescale_walk, .attack = spr_fire_axescale_attack},
    {.name = "obj_fire_axescale_l", .behaviour = &fire_walker, .hspd = -1, .phspd = -1, .flipped = 1, .pickup = "obj_collectable_firestone", .walk = spr_fire_axescale_walk, .attack = spr_fire_axescale_attack},
    // the frostbrute walkers are drawn as the walking throwers are, a frame late
    {.name = "obj_frostbrute_l", .behaviour = &ice_walker, .hspd = -1, .phspd = -1, .flipped = 1, .pickup = "obj_collectable_snowball", .throwable = "obj_coconut", .walk = spr_frostbrute_walk, .attack = spr_frostbrute_attack, .throw_pose = spr_frostbrute_attack, .draw = draw_then_pick},
    {.name = "obj_frostbrute_r", .behaviour = &ice_walker, .hspd = 1, .phspd = 1, .flipped = -1, .pickup = "obj_collectable_snowball", .throwable = "obj_coconut", .walk = spr_frostbrute_walk, .attack = spr_frostbrute_attack, .throw_pose = spr_frostbrute_attack, .draw = draw_then_pick},
    {.name = "obj_fire_axescale_throw_stat_l", .behaviour = &fire_stationary, .image_speed = 0.05, .flipped = -1, .pickup = "obj_collectable_firestone", .throwable = "obj_axe", .walk = spr_fire_axescale_stat_walk, .attack = spr_fire_axescale_stat_attack},
    {.name = "obj_fire_axescale_throw_stat_r", .behaviour = &fire_stationary, .image_speed = 0.05, .flipped = 1, .pickup = "obj_collectable_firestone", .throwable = "obj_axe", .walk = spr_fire_axescale_stat_walk, .attack = spr_fire_axescale_stat_attack},
    {.name = "obj_frostbrute_throw_stat_r", .behaviour = &ice_stationary, .image_speed = 0.05, .flipped = 1, .pickup = "obj_collectable_snowball", .throwable = "obj_coconut", .walk = spr_frostbrute_stat_walk, .attack = spr_frostbrute_attack},
    {.name = "obj_frostbrute_throw_stat_l", .behaviour = &ice_stationary, .image_speed = 0.05, .flipped = -1, .pickup = "obj_collectable_snowball", .throwable = "obj_coconut", .walk = spr_frostbrute_stat_walk, .attack = spr_frostbrute_attack},
};
// clang-format on

} // namespace

std::span<const GroundKindDesc> fire_ice_kinds() {
    return rows;
}

} // namespace game
