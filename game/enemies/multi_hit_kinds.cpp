// The walkers that take several blows: the eyecrawler and the ironhulk four, the squidlet two,
// which also stops to throw rocks in pairs. Sprites by number: walking, the attack pose, the
// throw pose.
#include "game/common/enemy_kinds.hpp"

namespace game {

namespace {

// clang-format off
constexpr GroundKindDesc rows[] = {
    {.name = "obj_eyecrawler_r", .behaviour = &multi_hit, .hspd = 1, .phspd = 1, .flipped = -1, .pickup = "obj_rubie_5", .enemy_health = 4, .walk = 182, .attack = 183},
    {.name = "obj_eyecrawler_l", .behaviour = &multi_hit, .hspd = -1, .phspd = -1, .flipped = -1, .pickup = "obj_rubie_5", .enemy_health = 4, .walk = 182, .attack = 183},
    {.name = "obj_ironhulk_r", .behaviour = &multi_hit, .hspd = 1, .phspd = 1, .flipped = -1, .pickup = "obj_rubie_1", .enemy_health = 4, .walk = 160, .attack = 161},
    {.name = "obj_ironhulk_l", .behaviour = &multi_hit, .hspd = -1, .phspd = -1, .flipped = -1, .pickup = "obj_rubie_1", .enemy_health = 4, .walk = 160, .attack = 161},
    // the squidlet is drawn a frame late, and shows no attack pose
    {.name = "obj_squidlet_r", .behaviour = &multi_hit_thrower, .hspd = 1, .phspd = 1, .flipped = 1, .pickup = "obj_rubie_1", .throwable = "obj_squidlet_rock", .enemy_health = 2, .walk = 185, .throw_pose = 187, .draw = draw_then_pick},
    {.name = "obj_squidlet_l", .behaviour = &multi_hit_thrower, .hspd = -1, .phspd = -1, .flipped = 1, .pickup = "obj_rubie_1", .throwable = "obj_squidlet_rock", .enemy_health = 2, .walk = 185, .throw_pose = 187, .draw = draw_then_pick},
};
// clang-format on

} // namespace

std::span<const GroundKindDesc> multi_hit_kinds() {
    return rows;
}

} // namespace game
