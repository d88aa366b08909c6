#include "game/common/mover.hpp"

#include "engine/core/numbers.hpp"
#include "game/common/platforms.hpp"
#include "game/common/terrain.hpp"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

// Tried in this order; the first that passes ends the test.
constexpr int ground_kinds[] = {obj_solid::number,           obj_slope_solid::number,
                                obj_ladder_floor::number,    obj_slope::number,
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
    constexpr StepKinds kinds{obj_solid::number, obj_slope::number, obj_slope_solid::number};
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
    constexpr StepKinds kinds{obj_solid::number, obj_slope::number, obj_slope_solid::number};
    const auto at = [&self](int kind, double px, double py) {
        return self.place_meeting(px, py, kind);
    };
    // taken before anything moves: the wall's event may change vspd, not the steps
    const double taken = vspd;
    const Sideways moved = walk_sideways(self.x, self.y, hspd, on_ground, kinds, at);
    if (moved.wall) self.event_user(0);
    if (moved.climbed) hspd = approach(hspd, 0, slope_slow);
    // x and y are the walker's own, so checkBelow sees the point being tried
    if (step_vertical(self.x, self.y, taken, vspd, kinds, at,
                      [&self](double, double) { return checkBelow(self); }))
        self.event_user(1);
}

} // namespace game
