// The quibbard pair: the boss frame with gravity, a cycle that restarts only while the hero is on
// its sight line, and six weapons that hurt it.
#include "game/assets/sprites.hpp"
#include "game/bosses/boss_weapons.hpp"
#include "game/common/bosses.hpp"

namespace game {

namespace {

// clang-format off
constexpr BossDesc quibbard_1{
    .win_flag = &Globals::quibbard_bazaar_area_5_key, .health = 5, .reward = "obj_key_qbzr_area_4",
    .reward_depth = -205, .gravity = true, .restart = Restart::on_level,
    .projectile = obj_quibbard_ball::number, .throw_sprite = spr_boss_quibbard_attack,
    .walk_sprite = spr_boss_quibbard_walk, .inside = six_weapons_hurt, .after = snowball_glances};
// clang-format on
// The rematch: one point more and ten rubies.
constexpr BossDesc quibbard_2 = [] {
    BossDesc d = quibbard_1;
    d.win_flag = &Globals::quibbard_2_dead;
    d.health = 6;
    d.reward = "obj_rubie_10";
    return d;
}();

} // namespace

const BossDesc& obj_quibbard_1::row() const {
    return quibbard_1;
}
const BossDesc& obj_quibbard_2::row() const {
    return quibbard_2;
}

} // namespace game
