#include "game/common/platforms.hpp"

#include "engine/core/numbers.hpp"
#include "engine/world/world.hpp"
#include "game/common/mover.hpp"
#include "game/common/player.hpp"
#include "game/common/terrain.hpp"

#include <cmath>

namespace game {

void par_moving_platform::create() {
    S_SLOPE_SLOW = 0.5;
    hspd = 0;
    vspd = 0;
    on_ground = false;
}

void par_moving_platform::begin_step() {
    on_ground = checkPlatGuide(*this);
}

// The carrier mover: rails and ramps are all it meets; walls, floors and actors never stop it.
// Speeds are rounded once (halves to even) and no fraction is carried over.
void par_moving_platform::end_step() {
    const double hs = eng::round(hspd);
    const double vs = eng::round(vspd);
    bool wall = false;
    bool climbed = false;

    const double s = eng::sign(hs);
    const int xsteps = static_cast<int>(std::fabs(hs));
    for (int i = 0; i < xsteps; ++i) {
        if (!place_meeting<obj_platform_guide>(x + s, y)) {
            if (place_meeting<obj_platform_slope>(x + s, y)) {
                if (place_meeting<obj_platform_slope>(x + s, y - 1)) {
                    wall = true;
                    break;
                }
                y -= 1;
                x += s;
                climbed = true;
                continue;
            }
            // on_ground is this frame's Begin Step value, not refreshed pixel by pixel
            if (on_ground && !place_meeting<obj_platform_slope>(x + s, y + 1) &&
                place_meeting<obj_platform_slope>(x + s, y + 2))
                y += 1;
            x += s;
            continue;
        }
        // a rail ahead is climbed by one pixel or is a wall: a platform never steps down a rail
        if (place_meeting<obj_platform_guide>(x + s, y - 1)) {
            wall = true;
            break;
        }
        y -= 1;
        x += s;
        climbed = true;
    }
    if (wall) event_user(0);
    if (climbed) hspd = approach(hspd, 0, S_SLOPE_SLOW);

    bool landed = false;
    const double t = eng::sign(vs);
    const int ysteps = static_cast<int>(std::fabs(vs));
    for (int i = 0; i < ysteps; ++i) {
        if (eng::le(vspd, 0) ? place_meeting<obj_platform_guide>(x, y + t)
                             : checkPlatGuide(*this)) {
            landed = true;
            break;
        }
        y += t;
    }
    if (landed) event_user(1);
}

void par_moving_platform::wall_or_landing(int n) {
    if (n == 0) hspd = -hspd;
    if (n == 1) vspd = 0;
}

void obj_moving_platform::create() {
    par_moving_platform::create();
    hspd = -1;
    vspd = 0;
    phspd = 1;
    S_GRAVITY = 0.3;
    S_MAX_V = 1;
    touching_slope = false;
}

void obj_moving_platform::step() {
    hspd = eng::sign(hspd);
    if (eng::eq(hspd, 0)) hspd = phspd;
    phspd = hspd;
    if (!place_meeting<obj_platform_slope>(x, y + 1)) {
        touching_slope = false;
        vspd = approach(vspd, S_MAX_V, S_GRAVITY);
    } else {
        touching_slope = true;
    }
    // Markers turn it only once a hero is in the room, so it waits out the frames before one is
    // made after a room change.
    if (eng::instance_exists<obj_player>() && place_meeting<obj_turn_marker>(x, y))
        hspd = eng::eq(hspd, 1) ? -1 : 1;
}

} // namespace game
