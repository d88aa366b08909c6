// The brassgar pair: the boss frame with gravity and a 120-frame cycle while the hero is on its
// sight line, hurt by six weapons. The first publishes where it stands, so that the controller
// can lay the winged helmet where it fell.
#include "game/assets/sprites.hpp"
#include "game/bosses/boss_weapons.hpp"
#include "game/common/bosses.hpp"

namespace game {

namespace {

// clang-format off
constexpr BossDesc brassgar_1{
    .win_flag = &Globals::item_unlocked_winged_helmet, .health = 5, .gravity = true,
    .restart = Restart::on_level, .cycle = 120, .throw_mark = 115, .shot_mark = 110,
    .walk_mark = 105, .projectile = obj_brassgar_fire::number,
    .throw_sprite = spr_boss_brassgar_attack, .walk_sprite = spr_boss_brassgar_walk,
    .inside = six_weapons_hurt, .after = snowball_glances};
// clang-format on
// The second fight leaves ten rubies.
constexpr BossDesc brassgar_2 = [] {
    BossDesc d = brassgar_1;
    d.win_flag = &Globals::brassgar_2_dead;
    d.reward = "obj_rubie_10";
    d.reward_depth = -205;
    return d;
}();

} // namespace

const BossDesc& obj_brassgar_1::row() const {
    return brassgar_1;
}
const BossDesc& obj_brassgar_2::row() const {
    return brassgar_2;
}

// Left at 0 also when the boss has just left for good.
void obj_brassgar_1::create() {
    Boss::create();
    Globals& g = global();
    g.brassgar_x = 0;
    g.brassgar_y = 0;
}

// Its position as of this Step, before anything in the Step could move it.
void obj_brassgar_1::step() {
    Globals& g = global();
    g.brassgar_x = x;
    g.brassgar_y = y;
    Boss::step();
}

} // namespace game
