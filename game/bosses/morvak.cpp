// The morvak: the boss frame with gravity, one point of health that only the thrown book takes,
// and a volley of three fires on a 300-frame clock of its own that does not wait for the sight.
#include "engine/world/world.hpp"
#include "game/assets/sprites.hpp"
#include "game/bosses/boss_weapons.hpp"
#include "game/common/bosses.hpp"

namespace game {

namespace {

// clang-format off
// The sword and the magic sword glance off; the book's spark stands where the book is.
constexpr WeaponRow morvak_inside[] = {
    {.weapon = weapon::sword, .gate = swinging, .hit = Hit::deflect},
    {.weapon = weapon::shot, .hit = Hit::deflect},
    {.weapon = obj_book_of_velmora_throwable::number, .gate = clock_ready, .hit = Hit::count,
     .spark = true, .sound = true, .spark_at_weapon = true},
};

constexpr BossDesc morvak{
    .win_flag = &Globals::morvaks_lair_area_7_key, .health = 1, .reward = "obj_key_morvak_area_6",
    .reward_depth = -205, .gravity = true, .sight = BossSight::custom,
    .projectile = obj_morvak_fire::number, .throw_sprite = spr_boss_morvak_attack,
    .walk_sprite = spr_boss_morvak_walk, .inside = morvak_inside, .after = armour_after};
// clang-format on

constexpr double volley = 300;    // attack_clock at a restart
constexpr double volley_end = 70; // the walk resumes
constexpr double fire_rise = 8;   // the fires leave this far above its origin

} // namespace

const BossDesc& obj_morvak::row() const {
    return morvak;
}

void obj_morvak::create() {
    Boss::create();
    attack_clock = volley;
    on_left = false;
    on_right = false;
}

// No alarm 2: the volley runs on attack_clock.
void obj_morvak::alarm_event(int n) {
    if (n != 2) Boss::alarm_event(n);
}

// Both sides every Step, whatever the facing, each line slanting to the hero's height.
void obj_morvak::sight_block() {
    if (!hero_exists()) return;
    on_left = sees_hero(*this, -384, SightEnd::hero_box, on_left);
    on_right = sees_hero(*this, 384, SightEnd::hero_box, on_right);
}

// Fires at 128, 108 and 88. Nothing earlier in the Step reads the clock, so it is counted here.
void obj_morvak::cycle_block() {
    if (!eng::eq(attack_clock, 0)) attack_clock -= 1;
    if (eng::eq(attack_clock, 0)) {
        throwing = false;
        attack_clock = volley;
    }
    for (double mark : {128.0, 108.0, 88.0})
        if (eng::eq(attack_clock, mark)) {
            throwing = true;
            eng::instance_create_depth<obj_morvak_fire>(x, y - fire_rise, projectile_depth);
        }
    if (eng::eq(attack_clock, volley_end)) throwing = false;
    face_shot(spr_boss_morvak_attack, obj_morvak_fire::number);
}

} // namespace game
