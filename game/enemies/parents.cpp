#include "engine/audio/audio.hpp"
#include "engine/core/numbers.hpp"
#include "game/assets.hpp"
#include "game/enemies/enemies.hpp"
#include "game/hero/movement.hpp"
#include "game/world/terrain.hpp"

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
// one-pixel rise of solid or ramp, stepping down ramps, stopping at a wall), then up or down.
// on_ground is this frame's Begin Step's; nothing here measures it again.
void par_enemy::end_step() {
    const double hs = eng::round(hspd);
    const double vs = eng::round(vspd);
    const double s = eng::sign(hs);
    bool wall = false;
    bool climbed = false;
    for (int i = 0, n = static_cast<int>(std::fabs(hs)); i < n; ++i) {
        if (!place_meeting<obj_solid>(x + s, y)) {
            if (place_meeting<obj_ramp>(x + s, y)) {
                // a ramp more than a pixel high holds it where it is, without a turn
                if (!place_meeting<obj_ramp>(x + s, y - 1)) {
                    y -= 1;
                    x += s;
                    climbed = true;
                }
            } else {
                // down a ramp only: off solid ground it walks straight out and falls
                if (on_ground && !place_meeting<obj_ramp>(x + s, y + 1) &&
                    place_meeting<obj_ramp>(x + s, y + 2))
                    y += 1;
                x += s;
            }
        } else if (!place_meeting<obj_solid>(x + s, y - 1)) {
            y -= 1;
            x += s;
            climbed = true;
        } else {
            wall = true;
            break;
        }
    }
    if (wall) event_user(0);
    if (climbed) hspd = approach(hspd, 0, S_SLOPE_SLOW);

    bool hit = false;
    const double d = eng::sign(vs);
    for (int i = 0, n = static_cast<int>(std::fabs(vs)); i < n; ++i) {
        // only solids stop a rise; every ground kind stops a fall
        if (eng::le(vspd, 0) && place_meeting<obj_solid>(x, y + d)) {
            hit = true;
            break;
        }
        if (eng::gt(vspd, 0) && checkBelow(*this)) {
            hit = true;
            break;
        }
        y += d;
    }
    if (hit) event_user(1);
}

void obj_enemy_destroyed::create() {
    eng::audio_play_sound(snd_hit, 3, false);
    image_speed = 0.2;
}

void obj_enemy_destroyed::animation_end() {
    instance_destroy();
}

} // namespace game
