#include "game/common/hero_weapons.hpp"

#include "engine/audio/audio.hpp"
#include "engine/core/numbers.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/world/world.hpp"
#include "game/assets/sounds.hpp"
#include "game/assets/sprites.hpp"
#include "game/common/enemies.hpp"
#include "game/common/obstacles.hpp"
#include "game/common/player.hpp"
#include "game/common/sparks.hpp"
#include "game/common/terrain.hpp"
#include "game/common/villagers.hpp"
#include "game/globals.hpp"

namespace game {

namespace {

void play_unless_playing(int sound) {
    if (!eng::audio_is_playing(sound)) eng::audio_play_sound(sound, 1, false);
}

// The box's shape follows the facing; a facing other than 1 and -1 leaves it as it was.
void mirror_by_facing(eng::Instance& self) {
    const double f = global().flipped;
    if (eng::eq(f, 1)) self.image_xscale = 1;
    if (eng::eq(f, -1)) self.image_xscale = -1;
}

} // namespace

// The global attack is the hero's copy from the start of its Step, so the box outlives the swing
// by the frame or two that the copy takes.
void obj_player_attack::step() {
    if (eng::instance_exists<obj_player>() && !global().attack) instance_destroy();
    if (!eng::instance_exists<obj_player>()) instance_destroy();
}

void obj_player_attack::draw() {
    mirror_by_facing(*this);
}

void obj_magic_sword_hurt::create() {
    image_speed = 0.2;
    flipped = 1;
    const double f = global().flipped;
    if (eng::eq(f, 1)) {
        hspeed = 4;
        flipped = 1;
    }
    if (eng::eq(f, -1)) {
        hspeed = -4;
        flipped = -1;
    }
}

// Every match acts: the shot is gone after the first, but the event runs on, so one frame's
// two contacts give both sparks and both sounds.
void obj_magic_sword_hurt::step() {
    auto touching = [this](int obj) { return place_meeting(x, y, obj); };
    auto spark = [this](int obj) { eng::instance_create_depth(x, y, -203, obj); };
    auto glance = [&] {
        play_unless_playing(snd_deflect);
        spark(obj_block_fx::number);
        instance_destroy();
    };
    if (touching(obj_enemy_destroyed::number)) instance_destroy();
    if (touching(par_enemy::number)) {
        spark(obj_hurt::number);
        play_unless_playing(snd_hit);
        instance_destroy();
    }
    if (touching(par_ice_enemy::number)) {
        spark(obj_block_fx::number);
        play_unless_playing(snd_deflect);
        instance_destroy();
    }
    if (touching(par_fire_enemy::number)) glance();
    if (touching(obj_hurt::number)) instance_destroy();
    if (touching(par_boulder::number)) glance();
    if (touching(par_skull_wall::number)) glance();
    if (touching(obj_solid::number)) glance();
    if (touching(par_npc::number)) glance();
    if (touching(obj_block_fx::number)) instance_destroy();
}

void obj_magic_sword_hurt::outside_view(int view) {
    if (view == 0) instance_destroy();
}

void obj_magic_sword_hurt::draw() {
    eng::draw_sprite_ext(spr_sword_shot, image_index, x, y, flipped, image_yscale, image_angle,
                         image_blend, image_alpha);
}

// Reads the hero's own attack, not the global copy: the punch lasts as long as a swing that is
// running now.
void obj_player_power_glove_attack::step() {
    const obj_player* hero = eng::first<obj_player>();
    if (hero && !hero->attack) instance_destroy();
    if (!hero) instance_destroy();
}

// The shape is mirrored, the picture is not.
void obj_player_power_glove_attack::draw() {
    mirror_by_facing(*this);
    eng::draw_sprite(spr_power_glove_box, 1, x, y);
}

} // namespace game
