// The throwers: walkers that stop to throw at a hero in front of them, and the guards that
// keep their post and throw every 240 frames. Sprites: walking or standing, the
// attack pose, the throw pose.
#include "game/assets/sprites.hpp"
#include "game/common/enemy_kinds.hpp"

namespace game {

namespace {

// clang-format off
constexpr GroundKindDesc rows[] = {
    // walking throwers: drawn a frame late, the first frame in the object's own sprite
    {.name = "obj_axescale_walk_throw_r", .behaviour = &walking_thrower, .hspd = 1, .phspd = 1, .flipped = -1, .throwable = "obj_axe", .walk = spr_axescale_walk, .attack = spr_axescale_attack, .throw_pose = spr_axescale_throw, .draw = draw_then_pick},
    {.name = "obj_axescale_walk_throw_l", .behaviour = &walking_thrower, .hspd = -1, .phspd = -1, .flipped = 1, .throwable = "obj_axe", .walk = spr_axescale_walk, .attack = spr_axescale_attack, .throw_pose = spr_axescale_throw, .draw = draw_then_pick},
    {.name = "obj_hurlok_walk_throw_r", .behaviour = &walking_thrower, .hspd = 1, .phspd = 1, .flipped = 1, .throwable = "obj_boomerang", .walk = spr_hurlok_walk_throw_walk, .throw_pose = spr_hurlok_walk_throw_attack, .draw = draw_then_pick},
    {.name = "obj_hurlok_walk_throw_l", .behaviour = &walking_thrower, .hspd = -1, .phspd = -1, .flipped = -1, .throwable = "obj_boomerang", .walk = spr_hurlok_walk_throw_walk, .throw_pose = spr_hurlok_walk_throw_attack, .draw = draw_then_pick},
    {.name = "obj_tuskard_walk_throw_r", .behaviour = &walking_thrower, .hspd = 1, .phspd = 1, .flipped = 1, .throwable = "obj_spear_walk", .walk = spr_tuskard_walk_throw_walk, .throw_pose = spr_tuskard_walk_throw_attack, .draw = draw_then_pick},
    {.name = "obj_tuskard_walk_throw_l", .behaviour = &walking_thrower, .hspd = -1, .phspd = -1, .flipped = -1, .throwable = "obj_spear_walk", .walk = spr_tuskard_walk_throw_walk, .throw_pose = spr_tuskard_walk_throw_attack, .draw = draw_then_pick},
    // stationary throwers
    {.name = "obj_axescale_throw_stat_l", .behaviour = &stationary, .image_speed = 0.05, .flipped = -1, .pickup = "obj_rubie_5", .throwable = "obj_axe", .walk = spr_axescale_stat_walk, .attack = spr_axescale_stat_attack},
    {.name = "obj_axescale_throw_stat_r", .behaviour = &stationary, .image_speed = 0.05, .flipped = 1, .pickup = "obj_rubie_5", .throwable = "obj_axe", .walk = spr_axescale_stat_walk, .attack = spr_axescale_stat_attack},
    {.name = "obj_hurlok_throw_stat_l", .behaviour = &stationary, .image_speed = 0.05, .flipped = -1, .throwable = "obj_boomerang", .walk = spr_hurlok_stat_walk, .attack = spr_hurlok_stat_attack, .keeps_sight_off_view = true},
    {.name = "obj_hurlok_throw_stat_r", .behaviour = &stationary, .image_speed = 0.05, .flipped = 1, .throwable = "obj_boomerang", .walk = spr_hurlok_stat_walk, .attack = spr_hurlok_stat_attack, .keeps_sight_off_view = true},
    {.name = "obj_tuskard_throw_stat_l", .behaviour = &stationary, .image_speed = 0.05, .flipped = -1, .pickup = "obj_collectable_snowball", .throwable = "obj_spear", .walk = spr_tuskard_stat_walk, .attack = spr_tuskard_stat_attack},
    {.name = "obj_tuskard_throw_stat_r", .behaviour = &stationary, .image_speed = 0.05, .flipped = 1, .pickup = "obj_collectable_snowball", .throwable = "obj_spear", .walk = spr_tuskard_stat_walk, .attack = spr_tuskard_stat_attack},
    {.name = "obj_fenfolk_r", .behaviour = &stationary, .image_speed = 0.05, .flipped = 1, .pickup = "obj_rubie_10", .throwable = "obj_fenfolk_rock", .walk = spr_fenfolk_walk, .attack = spr_fenfolk_attack},
    {.name = "obj_fenfolk_l", .behaviour = &stationary, .image_speed = 0.05, .flipped = -1, .pickup = "obj_rubie_10", .throwable = "obj_fenfolk_rock", .walk = spr_fenfolk_walk, .attack = spr_fenfolk_attack},
};
// clang-format on

} // namespace

// Hands out the table of throwing kinds as a view, without copying it. The first six rows walk and
// name both speeds, with hspd and phspd equal and signed by the side in the name; the other eight
// give no speed, only flipped and an image_speed of 0.05. What flipped means for a side depends on
// the sprite: the axescale walking right has -1, while the hurlok and tuskard walking right have
// 1, so copying a row to another kind needs its sign checked. Stationary rows name an attack
// sprite and no throw_pose, matching stationary_cycle, which raises is_attacking instead of
// throwing.
std::span<const GroundKindDesc> throwing_kinds() {
    // The span takes its length from the array, so a new row is counted without further change.
    // The array is constexpr at namespace scope and lives as long as the program, so callers may
    // keep the span. A field that a row leaves out falls back to the default in GroundKindDesc:
    // the walking hurlok and tuskard name no attack sprite, and no walking thrower names a pickup.
    // Fields that are written must follow the order of their declaration in the struct, or the row
    // does not compile.
    return rows;
}

} // namespace game
