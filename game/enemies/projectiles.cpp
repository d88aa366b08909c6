#include "game/enemies/projectiles.hpp"

#include "engine/audio/audio.hpp"
#include "engine/core/numbers.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/world/world.hpp"
#include "game/assets/sounds.hpp"
#include "game/assets/sprites.hpp"
#include "game/common/enemies.hpp"
#include "game/common/enemy_kit.hpp"
#include "game/common/fade.hpp"
#include "game/common/hero_boxes.hpp"
#include "game/common/mover.hpp"
#include "game/common/player.hpp"
#include "game/common/sparks.hpp"
#include "game/objects.hpp"

namespace game {

namespace {

inline constexpr double aimed_spark_depth = -200;
inline constexpr double spear_spark_depth = -10;
inline constexpr double flight_speed = 4;

// Heads for the hero's origin as it is now; with no hero it hangs where it is.
void aim_at_hero(eng::Instance& p) {
    if (const auto* hero = eng::first<obj_player>())
        p.move_towards_point(hero->x, hero->y, flight_speed);
}

// The shield stops it (its spark, sound 61), else the hero's body takes the blow unless a room
// change runs (the hit spark; sound 63 and the damage while the hero has health and the game
// goes on). True once the projectile has ended: a blocked one never hurts, even on the body.
bool meets_hero(eng::Instance& p, double spark_depth) {
    if (!eng::instance_exists<obj_player>()) return false;
    if (p.place_meeting<obj_player_block_mask>(p.x, p.y)) {
        eng::instance_create_depth(p.x, p.y, spark_depth, obj_block_fx::number);
        eng::audio_play_sound(snd_deflect, 3, false);
        p.instance_destroy();
        return true;
    }
    if (eng::instance_exists<obj_fade>() || !p.place_meeting<obj_player_mask>(p.x, p.y))
        return false;
    eng::instance_create_depth(p.x, p.y, spark_depth, obj_hurt::number);
    if (hurt_hero()) eng::audio_play_sound(snd_hit, 3, false);
    p.instance_destroy();
    return true;
}

// A room change under way takes every projectile with it.
void gone_in_a_fade(eng::Instance& p) {
    if (eng::instance_exists<obj_fade>()) p.instance_destroy();
}

} // namespace

// ---- aimed ------------------------------------------------------------------------------------

void AimedProjectile::create() {
    image_speed = 0.2;
    aim_at_hero(*this);
}

void AimedProjectile::step() {
    if (meets_hero(*this, aimed_spark_depth)) return;
    gone_in_a_fade(*this);
}

void AimedProjectile::outside_view(int view) {
    if (view == 0) instance_destroy();
}

// ---- spears -----------------------------------------------------------------------------------

void Spear::step() {
    if (meets_hero(*this, spear_spark_depth)) return;
    flight();
    gone_in_a_fade(*this);
}

void Spear::outside_view(int view) {
    if (view == 0) instance_destroy();
}

void Spear::draw() {
    eng::draw_sprite_ext(spr_spear, image_index, x, y, flipped, image_yscale, image_angle,
                         image_blend, image_alpha);
}

void obj_spear::create() {
    image_speed = 0.2;
    fall = false;
    flipped = 1;
    // made inside its thrower's box: that thrower's facing sends it; a left one wins a tie
    if (place_meeting(x, y, object_number("obj_tuskard_throw_stat_r"))) {
        hspeed = flight_speed;
        flipped = 1;
    }
    if (place_meeting(x, y, object_number("obj_tuskard_throw_stat_l"))) {
        hspeed = -flight_speed;
        flipped = -1;
    }
    alarm[0] = 30;
}

void obj_spear::alarm_event(int n) {
    if (n == 0) fall = true;
}

void obj_spear::flight() {
    if (fall) vspeed = approach(vspeed, 4, 0.3);
}

void obj_spear_walk::create() {
    image_speed = 0.2;
    aim_at_hero(*this);
    flipped = eng::lt(hspeed, 0) ? -1 : 1;
    alarm[0] = 30; // as its standing twin's, though nothing answers it
}

void obj_spear_walk::thrown_by(const par_enemy& thrower) {
    if (eng::eq(hspeed, 0)) flipped = thrower.flipped;
}

} // namespace game
