// The walkers that take several blows: the eyecrawler and the ironhulk four, the squidlet two,
// which also stops to throw rocks in pairs. Sprites: walking, the attack pose, the
// throw pose.
#include "game/assets/sprites.hpp"
#include "game/common/enemy_kinds.hpp"

namespace game {

namespace {

// clang-format off
constexpr GroundKindDesc rows[] = {
    {.name = "obj_eyecrawler_r", .behaviour = &multi_hit, .hspd = 1, .phspd = 1, .flipped = -1, .pickup = "obj_rubie_5", .enemy_health = 4, .walk = spr_eyecrawler_walk, .attack = spr_eyecrawler_attack},
    {.name = "obj_eyecrawler_l", .behaviour = &multi_hit, .hspd = -1, .phspd = -1, .flipped = -1, .pickup = "obj_rubie_5", .enemy_health = 4, .walk = spr_eyecrawler_walk, .attack = spr_eyecrawler_attack},
    {.name = "obj_ironhulk_r", .behaviour = &multi_hit, .hspd = 1, .phspd = 1, .flipped = -1, .pickup = "obj_rubie_1", .enemy_health = 4, .walk = spr_ironhulk_walk, .attack = spr_ironhulk_attack},
    {.name = "obj_ironhulk_l", .behaviour = &multi_hit, .hspd = -1, .phspd = -1, .flipped = -1, .pickup = "obj_rubie_1", .enemy_health = 4, .walk = spr_ironhulk_walk, .attack = spr_ironhulk_attack},
    // the squidlet is drawn a frame late, and shows no attack pose
    {.name = "obj_squidlet_r", .behaviour = &multi_hit_thrower, .hspd = 1, .phspd = 1, .flipped = 1, .pickup = "obj_rubie_1", .throwable = "obj_squidlet_rock", .enemy_health = 2, .walk = spr_squidlet_walk, .throw_pose = spr_squidlet_attack, .draw = draw_then_pick},
    {.name = "obj_squidlet_l", .behaviour = &multi_hit_thrower, .hspd = -1, .phspd = -1, .flipped = 1, .pickup = "obj_rubie_1", .throwable = "obj_squidlet_rock", .enemy_health = 2, .walk = spr_squidlet_walk, .throw_pose = spr_squidlet_attack, .draw = draw_then_pick},
};
// clang-format on

} // namespace

std::span<const GroundKindDesc> multi_hit_kinds() {
    return rows;
}

} // namespace game
