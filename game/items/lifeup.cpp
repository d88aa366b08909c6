#include "game/common/lifeup.hpp"

#include "engine/audio/audio.hpp"
#include "engine/core/numbers.hpp"
#include "engine/gfx/draw.hpp"
#include "game/assets/sounds.hpp"
#include "game/assets/sprites.hpp"
#include "game/globals.hpp"

namespace game {

void obj_lifeup_cs::create() {
    global().health_event = false; // one animation per heart given
    image_speed = 0.04;
    sound_loop = 26;
}

void obj_lifeup_cs::draw() {
    Globals& g = global();
    // The frame of the new heart count; a fourth heart stops where the third does, and so does
    // a count beyond (from a hand-edited save), so the freeze always ends.
    const bool listed = eng::eq(g.lifeup, 0) || eng::eq(g.lifeup, 1) || eng::eq(g.lifeup, 2);
    const double stop = listed ? g.max_health / 2 + 1 : 6;
    if (eng::eq(image_index, stop)) {
        image_speed = 0;
        g.lifeup_event = false;
        g.event_pause = false;
        eng::audio_stop_sound(snd_pickup);
        instance_destroy();
    }
    if (sound_loop > 0.5) sound_loop -= 1;
    if (eng::eq(sound_loop, 0)) {
        eng::audio_play_sound(snd_pickup, 1, false);
        sound_loop = 26;
    }
}

void obj_lifeup_cs::draw_gui() {
    eng::draw_sprite(spr_lifeup, image_index, 32, 24);
}

} // namespace game
