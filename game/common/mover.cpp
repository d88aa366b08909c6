#include "game/common/mover.hpp"

#include "engine/core/numbers.hpp"
#include "game/common/platforms.hpp"
#include "game/common/terrain.hpp"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

// Tried in this order; the first that passes ends the test.
constexpr int ground_kinds[] = {obj_solid::number,           obj_ramp_solid::number,
                                obj_ladder_floor::number,    obj_ramp::number,
                                par_moving_platform::number, obj_ladder_top::number};

bool stands_on(const eng::Instance& self, int kind) {
    return self.place_meeting(self.x, self.y + 1, kind) &&
           !self.place_meeting(self.x, self.y - 1, kind);
}

} // namespace

double approach(double value, double target, double step) {
    if (eng::lt(value, target)) return std::min(value + step, target);
    return std::max(value - step, target);
}

bool checkBelow(const eng::Instance& self) {
    for (int kind : ground_kinds)
        if (stands_on(self, kind)) return true;
    return false;
}

bool checkMovPlatform(const eng::Instance& self) {
    return stands_on(self, par_moving_platform::number);
}

bool checkPlatGuide(const eng::Instance& self) {
    return self.place_meeting<obj_platform_guide>(self.x, self.y + 1);
}

void par_moveable::create() {
    S_SLOPE_SLOW = 0.5;
    hspd = 0;
    vspd = 0;
    on_ground = false;
    on_platform = false;
}

void par_moveable::begin_step() {
    on_ground = checkBelow(*this);
    on_platform = checkMovPlatform(*this);
}

void par_moveable::end_step() {
    constexpr StepKinds kinds{obj_solid::number, obj_ramp::number, obj_ramp_solid::number};
    const auto at = [this](int kind, double px, double py) { return place_meeting(px, py, kind); };
    const Sideways moved = step_sideways(x, y, hspd, on_ground, kinds, at);
    if (moved.wall) event_user(0);
    if (moved.climbed) hspd = approach(hspd, 0, S_SLOPE_SLOW);
    // x and y are this instance's own, so checkBelow sees the point being tried
    if (step_vertical(x, y, vspd, kinds, at, [this](double, double) { return checkBelow(*this); }))
        event_user(1);
}

void walk_pixels(eng::Instance& self, double& hspd, const double& vspd, bool on_ground,
                 double slope_slow) {
    auto& x = self.x;
    auto& y = self.y;
    const auto at = [&self](double px, double py, int kind) {
        return self.place_meeting(px, py, kind);
    };
    constexpr int solid = obj_solid::number;
    constexpr int ramp = obj_ramp::number;
    const double hs = eng::round(hspd);
    const double vs = eng::round(vspd);
    const double s = eng::sign(hs);
    bool wall = false;
    bool climbed = false;
    for (int i = 0, n = static_cast<int>(std::fabs(hs)); i < n; ++i) {
        if (!at(x + s, y, solid)) {
            if (at(x + s, y, ramp)) {
                // a ramp more than a pixel high holds it where it is, without a turn
                if (!at(x + s, y - 1, ramp)) {
                    y -= 1;
                    x += s;
                    climbed = true;
                }
            } else {
                // down a ramp only: off solid ground it walks straight out and falls
                if (on_ground && !at(x + s, y + 1, ramp) && at(x + s, y + 2, ramp)) y += 1;
                x += s;
            }
        } else if (!at(x + s, y - 1, solid)) {
            y -= 1;
            x += s;
            climbed = true;
        } else {
            wall = true;
            break;
        }
    }
    if (wall) self.event_user(0);
    if (climbed) hspd = approach(hspd, 0, slope_slow);

    bool hit = false;
    const double d = eng::sign(vs);
    for (int i = 0, n = static_cast<int>(std::fabs(vs)); i < n; ++i) {
        // only solids stop a rise; every ground kind stops a fall
        if (eng::le(vspd, 0) && at(x, y + d, solid)) {
            hit = true;
            break;
        }
        if (eng::gt(vspd, 0) && checkBelow(self)) {
            hit = true;
            break;
        }
        y += d;
    }
    if (hit) self.event_user(1);
}

} // namespace game
