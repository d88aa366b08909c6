// The dashvel pair, the boss frame unchanged, and the fortress trap that brings in the first.
#include "engine/gfx/draw.hpp"
#include "engine/world/world.hpp"
#include "game/assets/sprites.hpp"
#include "game/bosses/boss_weapons.hpp"
#include "game/common/bosses.hpp"
#include "game/common/hero_weapons.hpp"
#include "game/common/items.hpp"
#include "game/common/player.hpp"

namespace game {

namespace {

// clang-format off
// Only the magic sword's slash and the straight firestone hurt; the slash shows its spark and
// sound only while the swing is on, but costs a point all the same.
constexpr WeaponRow dashvel_inside[] = {
    {.weapon = weapon::sword, .gate = swinging, .hit = Hit::deflect},
    {.weapon = weapon::shot, .gate = clock_ready, .hit = Hit::count, .spark = true, .sound = true,
     .spark_at_weapon = true, .show = swinging},
    {.weapon = weapon::firestone, .gate = clock_ready, .hit = Hit::count, .sound = true},
};

// The first throws every 180 frames from its 60th Step, at the hero wherever it is; the second
// starts a cycle only in a Step that finds the hero level with it.
constexpr BossDesc dashvel_1{
    .win_flag = &Globals::item_unlocked_crystal_of_reflection, .first_cycle = 60,
    .reward = "obj_crystal_of_reflection", .projectile = obj_dashvel_fireball::number,
    .throw_sprite = spr_boss_dashvel_attack, .walk_sprite = spr_boss_dashvel_walk,
    .inside = dashvel_inside, .after = armour_after};
// clang-format on
constexpr BossDesc dashvel_2 = [] {
    BossDesc d = dashvel_1;
    d.win_flag = &Globals::item_unlocked_bell;
    d.first_cycle = -1;
    d.reward = {};
    d.sight_end = SightEnd::own_height;
    d.restart = Restart::on_level;
    return d;
}();

constexpr double boss_x = 97, boss_y = 178, boss_depth = -10;

} // namespace

const BossDesc& obj_dashvel_1::row() const {
    return dashvel_1;
}
const BossDesc& obj_dashvel_2::row() const {
    return dashvel_2;
}

// Disarmed, the trap hands the room to the boss at once; that boss leaves again in its own
// Create when the crystal is owned, so the crystal is not asked here.
void obj_dashvel_ardwyn_trap::create() {
    hspd = 0;
    vspd = 0;
    const Globals& g = global();
    if (!g.dashvel_trap_active) {
        eng::instance_create_depth<obj_dashvel_1>(boss_x, boss_y, boss_depth);
        instance_destroy();
    }
    if (g.item_unlocked_crystal_of_reflection == 1) instance_destroy();
    image_speed = 0.05;
    triggered = false;
    eng::sprite_prefetch(spr_trap_scene);
}

// The scene's Create disarms the trap, so the trap is gone in the Step that struck it.
void obj_dashvel_ardwyn_trap::step() {
    const Globals& g = global();
    const auto* hero = eng::first<obj_player>();
    if (hero && place_meeting<obj_player_attack>(x, y) && hero->attack && !triggered) {
        triggered = true;
        eng::instance_create_depth(g.view_center_x, g.view_center_y, -10,
                                   object_number("cs_fortress_dolvane6_1"));
    }
    if (!g.dashvel_trap_active) instance_destroy();
}

} // namespace game
