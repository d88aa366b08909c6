#include "game/common/spring.hpp"

#include "engine/audio/audio.hpp"
#include "engine/world/world.hpp"
#include "game/assets/sounds.hpp"
#include "game/common/amounts.hpp"
#include "game/common/hero_weapons.hpp"
#include "game/common/player.hpp"
#include "game/globals.hpp"

namespace game {

void obj_wol::create() {
    image_speed = 0.1;
    triggered = false;
    alarm[0] = 0;
}

void obj_wol::alarm_event(int n) {
    if (n == 0) triggered = false;
}

// It fills the canteen whether or not the canteen has been found; in hero mode it stays dry.
void obj_wol::step() {
    const obj_player* hero = eng::first<obj_player>();
    if (!hero || !place_meeting<obj_player_attack>(x, y) || !hero->attack || triggered) return;
    Globals& g = global();
    g.health_amt = g.max_health;
    if (g.canteen_full == false) fill_canteen(g);
    eng::audio_play_sound(snd_pickup, 1, false);
    triggered = true;
    alarm[0] = 60;
}

} // namespace game
