#include "game/common/pickups.hpp"

#include "engine/audio/audio.hpp"
#include "engine/core/numbers.hpp"
#include "engine/world/world.hpp"
#include "game/assets/sounds.hpp"
#include "game/assets/sprites.hpp"
#include "game/common/amounts.hpp"
#include "game/common/cutscene.hpp"
#include "game/common/hero_boxes.hpp"
#include "game/common/hero_weapons.hpp"

#include <algorithm>

namespace game {

namespace {

// In remastered mode the money looks rotate: the 1 wears the classic 5's, the 5 the 10's and the
// 10 the 1's.
// clang-format off
constexpr PickupDesc pickups[] = {
    {.number = obj_rubie_1::number, .amount = &Globals::rubie_amt,
     .sprite_classic = spr_ruby_green, .sprite_remastered = spr_ruby_blue,
     .flash_classic = spr_ruby_green_flash, .flash_remastered = spr_ruby_blue_flash},
    {.number = obj_rubie_5::number, .amount = &Globals::rubie_amt, .value_classic = 5, .value_remastered = 5,
     .sprite_classic = spr_ruby_blue, .sprite_remastered = spr_ruby_red,
     .flash_classic = spr_ruby_blue_flash, .flash_remastered = spr_ruby_red_flash},
    {.number = obj_rubie_10::number, .amount = &Globals::rubie_amt, .value_classic = 10, .value_remastered = 20,
     .sprite_classic = spr_ruby_red, .sprite_remastered = spr_ruby_green,
     .flash_classic = spr_ruby_red_flash, .flash_remastered = spr_ruby_green_flash},
    {.number = obj_collectable_snowball::number, .amount = &Globals::snowball_amt,
     .flash_classic = spr_snowball_pickup_flash, .flash_remastered = spr_snowball_pickup_flash},
    {.number = obj_collectable_firestone::number, .amount = &Globals::firestone_amt,
     .flash_classic = spr_firestone_pickup_flash, .flash_remastered = spr_firestone_pickup_flash},
};
// clang-format on

// A look for each mode; a mode value that is neither leaves the sprite as it is.
void wear(eng::Instance& self, int classic, int remastered) {
    const Globals& g = global();
    if (g.remastered == false && classic >= 0) self.sprite_index = classic;
    if (g.remastered == true && remastered >= 0) self.sprite_index = remastered;
}

} // namespace

std::span<const PickupDesc> pickup_table() {
    return pickups;
}

const PickupDesc* find_pickup(int number) {
    const auto it = std::find_if(std::begin(pickups), std::end(pickups),
                                 [number](const PickupDesc& p) { return p.number == number; });
    return it != std::end(pickups) ? it : nullptr;
}

void par_collectable::step() {
    image_speed = 0.1;
}

void obj_pickup::create() {
    desc_ = find_pickup(object_index);
    if (desc_) wear(*this, desc_->sprite_classic, desc_->sprite_remastered);
    collectable = false;
    image_speed = 0.1;
    alarm[0] = 240;
    alarm[3] = 20;
}

// 0: the flashing starts, 180 frames before the end; 1: gone; 3: ready to be collected.
void obj_pickup::alarm_event(int n) {
    if (n == 3) collectable = true;
    if (n == 1) instance_destroy();
    if (n != 0) return;
    image_speed = 0.4;
    if (desc_) wear(*this, desc_->flash_classic, desc_->flash_remastered);
    alarm[1] = 180;
}

// Taken only below the cap; a 5, 10 or 20 that would carry the money past it fills it to the cap.
void obj_pickup::step() {
    Globals& g = global();
    const bool classic = g.remastered == false;
    const int collector = classic ? obj_player_attack::number : obj_player_mask::number;
    if (desc_ && collectable && place_meeting(x, y, collector)) {
        if (eng::lt(g.*desc_->amount, amount_cap(desc_->amount))) {
            add_amount(g, desc_->amount, classic ? desc_->value_classic : desc_->value_remastered);
            eng::audio_play_sound(snd_pickup, 3, false);
            instance_destroy();
        }
    }
    // Kept as it is: the 10 stays invisible for the rest of its life once a cutscene has run.
    if (object_index == obj_rubie_10::number && eng::instance_exists<par_cutscene>())
        image_alpha = 0;
}

} // namespace game
