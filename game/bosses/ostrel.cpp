// The ostrel boss and its fire. No hero weapon hurts the boss: every 100 frames it throws a fire
// toward the side it last saw the hero on, and only a fire the second shield sent back hurts it.
#include "game/common/bosses.hpp"

#include "engine/audio/audio.hpp"
#include "engine/core/numbers.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/world/world.hpp"
#include "game/assets/sounds.hpp"
#include "game/assets/sprites.hpp"
#include "game/bosses/boss_weapons.hpp"
#include "game/common/fade.hpp"
#include "game/common/hero_boxes.hpp"
#include "game/common/sparks.hpp"

namespace game {

namespace {

// clang-format off
constexpr WeaponRow ostrel_inside[] = {
    {.weapon = weapon::sword, .gate = swinging, .hit = Hit::deflect},
    {.weapon = weapon::shot, .hit = Hit::deflect},
    {.weapon = weapon::firestone, .hit = Hit::deflect},
};

// Its cycle needs no sight: the throw starts and the fire leaves at 90, the walk resumes at 85.
constexpr BossDesc ostrel{
    .win_flag = &Globals::item_unlocked_crystal_of_vision, .reward = "obj_crystal_of_vision",
    .sight = BossSight::custom, .cycle = 100, .throw_mark = 90, .shot_mark = 90, .walk_mark = 85,
    .walk_below_mark = true, .projectile = obj_ostrel_fire::number, .shot_rise = 8,
    .throw_sprite = spr_boss_ostrel_attack, .walk_sprite = spr_boss_ostrel_walk,
    .inside = ostrel_inside, .after = armour_after};
// clang-format on

constexpr double fire_speed = 4;
constexpr int fire_rise = 20; // frames of rising after a throw or a return

} // namespace

const BossDesc& obj_ostrel_1::row() const {
    return ostrel;
}

void obj_ostrel_1::create() {
    Boss::create();
    on_left = false;
    on_right = false;
}

// Two level lines of 384 pixels, whatever the facing; they leave the throw alone.
void obj_ostrel_1::sight_block() {
    if (!hero_exists()) return;
    on_left = sees_hero(*this, -384, SightEnd::own_height, on_left);
    on_right = sees_hero(*this, 384, SightEnd::own_height, on_right);
}

// A fire scores by its own return: any fire that was sent back and touches the boss, not the
// first fire of the room.
void obj_ostrel_1::hero_weapons() {
    Boss::hero_weapons();
    if (!hero_exists() || !eng::eq(hit_clock, 0)) return;
    obj_ostrel_fire* scoring = nullptr;
    eng::for_each<obj_ostrel_fire>([&](obj_ostrel_fire& f) {
        if (!scoring && f.reversed && f.instance_place(f.x, f.y, object_index) == this)
            scoring = &f;
    });
    if (scoring) hurt_at(*this, *scoring);
}

void obj_ostrel_fire::create() {
    image_speed = 0.2;
    reversed = false;
    ascend = true;
    fall = false;
    alarm[0] = fire_rise;
    flipped = 1;
    hspeed = fire_speed;
    // left when the hero was last seen on the left, also when seen on both sides
    if (const auto* boss = eng::first<obj_ostrel_1>()) {
        if (boss->on_right) {
            hspeed = fire_speed;
            flipped = 1;
        }
        if (boss->on_left) {
            hspeed = -fire_speed;
            flipped = -1;
        }
    }
}

void obj_ostrel_fire::alarm_event(int n) {
    if (n != 0) return;
    ascend = false;
    fall = true;
}

// Sent back, it turns and swaps its rise for a fall (or back) in every Step it meets the shield;
// the spark and the sound come only the first time.
void obj_ostrel_fire::step() {
    const Globals& g = global();
    if (ascend) vspeed = -1;
    if (fall) vspeed = 1;
    if (eng::instance_exists<obj_player>()) {
        if (eng::eq(g.shieldtype, 2) && eng::eq(g.hspd, 0) &&
            place_meeting<obj_player_block_mask>(x, y)) {
            if (!reversed) {
                eng::instance_create_depth(x, y, -200, obj_block_fx::number);
                eng::audio_play_sound(snd_deflect, 3, false);
            }
            reversed = true;
            if (eng::eq(hspeed, fire_speed)) {
                hspeed = -fire_speed;
                flipped = -1;
            } else if (eng::eq(hspeed, -fire_speed)) {
                hspeed = fire_speed;
                flipped = 1;
            }
            if (fall) {
                fall = false;
                ascend = true;
            } else {
                fall = true;
                ascend = false;
            }
            alarm[0] = fire_rise;
        }
        if (!eng::instance_exists<obj_fade>() && !reversed &&
            place_meeting<obj_player_mask>(x, y)) {
            eng::instance_create_depth(x, y, -200, obj_hurt::number);
            Globals& gm = global();
            if (eng::gt(gm.health_amt, 0) && !gm.game_over) {
                eng::audio_play_sound(snd_hit, 3, false);
                gm.health_amt -= gm.hero_mode == true ? 2 : 1;
            }
            instance_destroy();
        }
    }
    // the boss, older, has scored it in its own Step already
    if (eng::instance_exists<obj_ostrel_1>() && reversed && place_meeting<obj_ostrel_1>(x, y))
        instance_destroy();
}

void obj_ostrel_fire::outside_room() {
    instance_destroy();
}

void obj_ostrel_fire::draw() {
    eng::draw_sprite_ext(spr_ostrel_fire, image_index, x, y, flipped, image_yscale, image_angle,
                         image_blend, image_alpha);
}

} // namespace game
