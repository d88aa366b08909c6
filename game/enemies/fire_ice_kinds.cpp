// The fire kinds, which only the snowball kills, and the frostbrutes, which only the firestone
// kills: a walker, a walking thrower and two guards. Sprites by number: walking or standing,
// the attack pose, the throw pose.
#include "game/common/enemy_kinds.hpp"

namespace game {

namespace {

// clang-format off
constexpr GroundKindDesc rows[] = {
    {.name = "obj_fire_axescale_r", .behaviour = &fire_walker, .hspd = 1, .phspd = 1, .flipped = -1, .pickup = "obj_collectable_firestone", .walk = 169, .attack = 166},
    {.name = "obj_fire_axescale_l", .behaviour = &fire_walker, .hspd = -1, .phspd = -1, .flipped = 1, .pickup = "obj_collectable_firestone", .walk = 169, .attack = 166},
    // the frostbrute walkers are drawn as the walking throwers are, a frame late
    {.name = "obj_frostbrute_l", .behaviour = &ice_walker, .hspd = -1, .phspd = -1, .flipped = 1, .pickup = "obj_collectable_snowball", .throwable = "obj_coconut", .walk = 152, .attack = 154, .throw_pose = 154, .draw = draw_then_pick},
    {.name = "obj_frostbrute_r", .behaviour = &ice_walker, .hspd = 1, .phspd = 1, .flipped = -1, .pickup = "obj_collectable_snowball", .throwable = "obj_coconut", .walk = 152, .attack = 154, .throw_pose = 154, .draw = draw_then_pick},
    {.name = "obj_fire_axescale_throw_stat_l", .behaviour = &fire_stationary, .image_speed = 0.05, .flipped = -1, .pickup = "obj_collectable_firestone", .throwable = "obj_axe", .walk = 167, .attack = 168},
    {.name = "obj_fire_axescale_throw_stat_r", .behaviour = &fire_stationary, .image_speed = 0.05, .flipped = 1, .pickup = "obj_collectable_firestone", .throwable = "obj_axe", .walk = 167, .attack = 168},
    {.name = "obj_frostbrute_throw_stat_r", .behaviour = &ice_stationary, .image_speed = 0.05, .flipped = 1, .pickup = "obj_collectable_snowball", .throwable = "obj_coconut", .walk = 153, .attack = 154},
    {.name = "obj_frostbrute_throw_stat_l", .behaviour = &ice_stationary, .image_speed = 0.05, .flipped = -1, .pickup = "obj_collectable_snowball", .throwable = "obj_coconut", .walk = 153, .attack = 154},
};
// clang-format on

} // namespace

std::span<const GroundKindDesc> fire_ice_kinds() {
    return rows;
}

} // namespace game
