#include "game/hazards/hazards.hpp"

#include "engine/audio/audio.hpp"
#include "engine/core/numbers.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/world/world.hpp"
#include "game/assets/sounds.hpp"
#include "game/assets/sprites.hpp"
#include "game/common/hero_boxes.hpp"
#include "game/common/player.hpp"
#include "game/common/sparks.hpp"
#include "game/globals.hpp"

#include <algorithm>

namespace game {

namespace {

// The "rolling" and "left" kinds slide in a straight line, whatever their names say.
// clang-format off
constexpr HazardDesc hazards[] = {
    {.number = obj_fire_a::number},
    {.number = obj_icicle::number, .vspeed = 4},
    {.number = obj_fire_a_ostrel::number, .vspeed = 4},
    {.number = obj_rolling_rock_a::number, .hspeed = 2, .vspeed = 3},
    {.number = obj_rolling_rock_left_b::number, .hspeed = -2, .vspeed = 3},
    {.number = obj_rolling_rock_left_a::number, .hspeed = -2, .vspeed = 3},
    {.number = obj_fire_left_b::number, .hspeed = -2, .vspeed = 3},
    {.number = obj_fire_left_a::number, .hspeed = -2, .vspeed = 3},
    {.number = obj_rock_a::number, .vspeed = 3},
    {.number = obj_debris_a::number, .vspeed = 3, .ends_outside_room = true},
    {.number = obj_debris_b::number, .vspeed = 3, .ends_outside_room = true},
    {.number = obj_rolling_rock_b::number, .hspeed = 2, .vspeed = 3},
    {.number = obj_rock_b::number, .vspeed = 3},
    {.number = obj_fire_b::number},
};
// clang-format on

} // namespace

std::span<const HazardDesc> hazard_table() {
    return hazards;
}

const HazardDesc* find_hazard(int number) {
    const auto it = std::find_if(std::begin(hazards), std::end(hazards),
                                 [number](const HazardDesc& h) { return h.number == number; });
    return it != std::end(hazards) ? it : nullptr;
}

void obj_hazard::create() {
    desc_ = find_hazard(object_index);
    image_speed = 0.2;
    if (!desc_) return;
    if (!eng::eq(desc_->hspeed, 0)) hspeed = desc_->hspeed;
    vspeed = desc_->vspeed;
}

// The hurt clock is neither read nor started, and a fade does not stop it: every touch hurts.
// A touch of both boxes in one frame runs both: the event goes on after the destroy.
void obj_hazard::step() {
    if (!eng::instance_exists<obj_player>()) return;
    Globals& g = global();
    if (place_meeting<obj_player_mask>(x, y)) {
        eng::instance_create_depth<obj_hurt>(x, y, -10);
        // Kept as it is: a hit at 0 still takes the health below 0.
        if (eng::ge(g.health_amt, 0)) {
            eng::audio_play_sound(snd_hit, 3, false);
            g.health_amt -= g.hero_mode == false ? 1 : 2;
        }
        instance_destroy();
    }
    if (place_meeting<obj_player_block_mask>(x, y)) {
        eng::instance_create_depth<obj_block_fx>(x, y, -10);
        eng::audio_play_sound(snd_deflect, 3, false);
        instance_destroy();
    }
}

void obj_hazard::outside_view(int view) {
    if (view == 0 && !(desc_ && desc_->ends_outside_room)) instance_destroy();
}

void obj_hazard::outside_room() {
    if (desc_ && desc_->ends_outside_room) instance_destroy();
}

// Two separate draws: a fire drifts left half the time, right a quarter, straight a quarter.
void obj_rising_fire::create() {
    image_speed = 0.2;
    desc_ = find_hazard(object_index);
    ascend = true;
    fall = false;
    flipped = 1;
    if (eng::eq(eng::irandom(1), 1)) {
        hspeed = 1;
        flipped = 1;
    }
    if (eng::eq(eng::irandom(1), 0)) {
        hspeed = -1;
        flipped = -1;
    }
    alarm[0] = 5;
}

void obj_rising_fire::alarm_event(int n) {
    if (n != 0) return;
    ascend = false;
    fall = true;
}

void obj_rising_fire::step() {
    if (ascend) vspeed = -3;
    if (fall) vspeed = 3;
    obj_hazard::step();
}

void obj_rising_fire::draw() {
    const int sprite = object_index == obj_fire_b::number ? spr_rising_fire_b : spr_rising_fire_a;
    eng::draw_sprite_ext(sprite, image_index, x, y, flipped, image_yscale, image_angle, image_blend,
                         image_alpha);
}

} // namespace game
