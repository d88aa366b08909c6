#include "game/common/thrown.hpp"

#include "engine/audio/audio.hpp"
#include "engine/core/numbers.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/world/world.hpp"
#include "game/assets/sounds.hpp"
#include "game/assets/sprites.hpp"
#include "game/common/enemies.hpp"
#include "game/common/obstacles.hpp"
#include "game/common/sparks.hpp"
#include "game/common/terrain.hpp"
#include "game/common/villagers.hpp"
#include "game/objects.hpp"

#include <algorithm>

namespace game {

namespace {

using E = ShotEffect;

// clang-format off
constexpr ShotContact snowball_contacts[] = {
    {.touches = obj_enemy_destroyed::number, .effect = E::Vanish},
    {.touches = par_fire_enemy::number, .effect = E::Hit},
    {.touches = object_236::number, .effect = E::Hit},
    {.touches = obj_solid::number, .effect = E::Deflect},
    {.touches = obj_block_fx::number, .effect = E::Vanish},
    {.touches = par_enemy::number, .effect = E::Deflect},
    {.touches = par_npc::number, .effect = E::Deflect},
    {.touches = object_224::number, .effect = E::Deflect},
    {.touches = par_boulder::number, .effect = E::Deflect},
    {.touches = par_skull_wall::number, .effect = E::Deflect},
};
// Kept as it is: an ordinary enemy meets both hit rows, so it gets two hit sparks. Jorla reacts
// to the straight shot in his own Step, so the shots pass him.
constexpr ShotContact firestone_contacts[] = {
    {.touches = obj_enemy_destroyed::number, .effect = E::Vanish},
    {.touches = par_boulder::number, .effect = E::Deflect},
    {.touches = par_skull_wall::number, .effect = E::Deflect},
    {.touches = par_enemy::number, .unless_touching = "obj_fire_axescale_r", .effect = E::Hit},
    {.touches = par_enemy::number, .unless_touching = "obj_fire_axescale_l", .effect = E::Hit},
    {.touches = obj_solid::number, .effect = E::Deflect},
    {.touches = par_npc::number, .unless_touching = "obj_npc_jorla", .effect = E::Deflect},
    {.touches = obj_block_fx::number, .effect = E::Vanish},
};
// The book hits nothing: only the final villain's own code answers it.
constexpr ShotContact book_contacts[] = {
    {.touches = obj_solid::number, .effect = E::Deflect},
    {.touches = obj_enemy_destroyed::number, .effect = E::Vanish},
    {.touches = obj_block_fx::number, .effect = E::Vanish},
    {.touches = par_boulder::number, .effect = E::Deflect},
    {.touches = par_skull_wall::number, .effect = E::Deflect},
    {.touches = par_npc::number, .effect = E::Deflect},
    {.touches = par_enemy::number, .effect = E::Deflect},
};

constexpr ShotDesc shots[] = {
    {.number = obj_snowball::number, .sprite = spr_snowball, .ammunition = &Globals::snowball_amt,
     .contacts = snowball_contacts},
    {.number = obj_firestone_hurt_straight::number, .sprite = spr_firestone_shot,
     .ammunition = &Globals::firestone_amt, .contacts = firestone_contacts},
    {.number = obj_firestone_hurt_up::number, .sprite = spr_firestone_shot, .climb = -1,
     .contacts = firestone_contacts},
    {.number = obj_firestone_hurt_down::number, .sprite = spr_firestone_shot, .climb = 1,
     .contacts = firestone_contacts},
    {.number = obj_book_of_velmora_throwable::number, .sprite = spr_book_throwable,
     .contacts = book_contacts},
};
// clang-format on

void play_unless_playing(int sound) {
    if (!eng::audio_is_playing(sound)) eng::audio_play_sound(sound, 1, false);
}

} // namespace

std::span<const ShotDesc> shot_table() {
    return shots;
}

const ShotDesc* find_shot(int number) {
    const auto it = std::find_if(std::begin(shots), std::end(shots),
                                 [number](const ShotDesc& s) { return s.number == number; });
    return it != std::end(shots) ? it : nullptr;
}

// A facing other than 1 and -1 leaves the shot still across and unmirrored.
void obj_thrown_shot::create() {
    desc_ = find_shot(object_index);
    Globals& g = global();
    if (desc_ && desc_->ammunition && !eng::eq(g.*desc_->ammunition, 0)) g.*desc_->ammunition -= 1;
    image_speed = 0.2;
    flipped = 1;
    if (eng::eq(g.flipped, 1)) {
        hspeed = 4;
        flipped = 1;
    }
    if (eng::eq(g.flipped, -1)) {
        hspeed = -4;
        flipped = -1;
    }
}

// Every row that holds acts, also once an earlier row has destroyed the shot, so one Step can
// give two sparks.
void obj_thrown_shot::step() {
    if (!desc_) return;
    if (!eng::eq(desc_->climb, 0)) vspeed = desc_->climb;
    for (const ShotContact& c : desc_->contacts) {
        if (!place_meeting(x, y, c.touches)) continue;
        if (!c.unless_touching.empty() && place_meeting(x, y, object_number(c.unless_touching)))
            continue;
        if (c.effect == ShotEffect::Deflect) {
            play_unless_playing(snd_deflect);
            eng::instance_create_depth<obj_block_fx>(x, y, -203);
        } else if (c.effect == ShotEffect::Hit) {
            play_unless_playing(snd_hit);
            eng::instance_create_depth<obj_hurt>(x, y, -203);
        }
        instance_destroy();
    }
}

void obj_thrown_shot::outside_view(int view) {
    if (view == 0) instance_destroy();
}

void obj_thrown_shot::draw() {
    if (!desc_) return;
    eng::draw_sprite_ext(desc_->sprite, image_index, x, y, flipped, image_yscale, image_angle,
                         image_blend, image_alpha);
}

void obj_arcing_shot::create() {
    obj_thrown_shot::create();
    ascend = true;
    fall = false;
    alarm[0] = 20;
}

// Not set again: from now on the shot sinks until something ends it.
void obj_arcing_shot::alarm_event(int n) {
    if (n != 0) return;
    ascend = false;
    fall = true;
}

void obj_arcing_shot::step() {
    if (ascend) vspeed = -1;
    if (fall) vspeed = 1;
    obj_thrown_shot::step();
}

// The fan's other two shots start at the same point with the same facing.
void obj_firestone_hurt_straight::create() {
    obj_thrown_shot::create();
    eng::instance_create_depth<obj_firestone_hurt_up>(x, y, -200);
    eng::instance_create_depth<obj_firestone_hurt_down>(x, y, -200);
}

} // namespace game
