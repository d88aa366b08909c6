#include "engine/audio/audio.hpp"
#include "engine/core/numbers.hpp"
#include "game/assets/sounds.hpp"
#include "game/common/enemies.hpp"
#include "game/common/mover.hpp"
#include "game/common/terrain.hpp"

#include <cmath>

namespace game {

void par_enemy::create() {
    S_SLOPE_SLOW = 0.5;
    hspd = 0;
    vspd = 0;
    on_ground = false;
    reversed = false;
}

void par_enemy::begin_step() {
    on_ground = checkBelow(*this);
}

// The speeds the behaviour chose this frame, a whole pixel at a time: sideways first (climbing a
// one-pixel rise of solid or slope, stepping down slopes, stopping at a wall), then up or down.
// on_ground is this frame's Begin Step's; nothing here measures it again.
void par_enemy::end_step() {
    walk_pixels(*this, hspd, vspd, on_ground, S_SLOPE_SLOW);
}

void obj_enemy_destroyed::create() {
    eng::audio_play_sound(snd_hit, 3, false);
    image_speed = 0.2;
}

void obj_enemy_destroyed::animation_end() {
    instance_destroy();
}

} // namespace game
