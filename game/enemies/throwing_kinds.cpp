// The throwers: walkers that stop to throw at a hero in front of them, and the guards that
// keep their post and throw every 240 frames. Sprites by number: walking or standing, the
// attack pose, the throw pose.
#include "game/common/enemy_kinds.hpp"

namespace game {

namespace {

// clang-format off
constexpr GroundKindDesc rows[] = {
    // walking throwers: drawn a frame late, the first frame in the object's own sprite
    {.name = "obj_axescale_walk_throw_r", .behaviour = &walking_thrower, .hspd = 1, .phspd = 1, .flipped = -1, .throwable = "obj_axe", .walk = 145, .attack = 146, .throw_pose = 150, .draw = draw_then_pick},
    {.name = "obj_axescale_walk_throw_l", .behaviour = &walking_thrower, .hspd = -1, .phspd = -1, .flipped = 1, .throwable = "obj_axe", .walk = 145, .attack = 146, .throw_pose = 150, .draw = draw_then_pick},
    {.name = "obj_hurlok_walk_throw_r", .behaviour = &walking_thrower, .hspd = 1, .phspd = 1, .flipped = 1, .throwable = "obj_boomerang", .walk = 136, .throw_pose = 137, .draw = draw_then_pick},
    {.name = "obj_hurlok_walk_throw_l", .behaviour = &walking_thrower, .hspd = -1, .phspd = -1, .flipped = -1, .throwable = "obj_boomerang", .walk = 136, .throw_pose = 137, .draw = draw_then_pick},
    {.name = "obj_tuskard_walk_throw_r", .behaviour = &walking_thrower, .hspd = 1, .phspd = 1, .flipped = 1, .throwable = "obj_spear_walk", .walk = 144, .throw_pose = 143, .draw = draw_then_pick},
    {.name = "obj_tuskard_walk_throw_l", .behaviour = &walking_thrower, .hspd = -1, .phspd = -1, .flipped = -1, .throwable = "obj_spear_walk", .walk = 144, .throw_pose = 143, .draw = draw_then_pick},
    // stationary throwers
    {.name = "obj_axescale_throw_stat_l", .behaviour = &stationary, .image_speed = 0.05, .flipped = -1, .pickup = "obj_rubie_5", .throwable = "obj_axe", .walk = 147, .attack = 148},
    {.name = "obj_axescale_throw_stat_r", .behaviour = &stationary, .image_speed = 0.05, .flipped = 1, .pickup = "obj_rubie_5", .throwable = "obj_axe", .walk = 147, .attack = 148},
    {.name = "obj_hurlok_throw_stat_l", .behaviour = &stationary, .image_speed = 0.05, .flipped = -1, .throwable = "obj_boomerang", .walk = 134, .attack = 135, .keeps_sight_off_view = true},
    {.name = "obj_hurlok_throw_stat_r", .behaviour = &stationary, .image_speed = 0.05, .flipped = 1, .throwable = "obj_boomerang", .walk = 134, .attack = 135, .keeps_sight_off_view = true},
    {.name = "obj_tuskard_throw_stat_l", .behaviour = &stationary, .image_speed = 0.05, .flipped = -1, .pickup = "obj_collectable_snowball", .throwable = "obj_spear", .walk = 140, .attack = 141},
    {.name = "obj_tuskard_throw_stat_r", .behaviour = &stationary, .image_speed = 0.05, .flipped = 1, .pickup = "obj_collectable_snowball", .throwable = "obj_spear", .walk = 140, .attack = 141},
    {.name = "obj_fenfolk_r", .behaviour = &stationary, .image_speed = 0.05, .flipped = 1, .pickup = "obj_rubie_10", .throwable = "obj_fenfolk_rock", .walk = 200, .attack = 201},
    {.name = "obj_fenfolk_l", .behaviour = &stationary, .image_speed = 0.05, .flipped = -1, .pickup = "obj_rubie_10", .throwable = "obj_fenfolk_rock", .walk = 200, .attack = 201},
};
// clang-format on

} // namespace

std::span<const GroundKindDesc> throwing_kinds() {
    return rows;
}

} // namespace game
