/*
 * Derives polar motion from hspeed and vspeed, which alone hold the velocity. speed() and
 * direction() compute their results from that pair, and both setters rewrite it through
 * motion_set, reading the half they keep first. last_direction_ supplies the heading while the
 * pair is zero. Drawing and destruction are passed on through world_.
 */
#include "engine/world/instance.hpp"

#include "engine/world/world.hpp"

#include <cmath>
#include <numbers>

namespace eng {

namespace {
constexpr double deg = std::numbers::pi / 180.0;
}

double Instance::speed() const {
    return std::hypot(hspeed, vspeed);
}

double Instance::direction() const {
    if (hspeed == 0 && vspeed == 0) return last_direction_;
    double d = std::atan2(-vspeed, hspeed) / deg;
    if (d < 0) d += 360;
    return d;
}

void Instance::set_speed(double s) {
    motion_set(direction(), s);
}

void Instance::set_direction(double d) {
    motion_set(d, speed());
}

void Instance::motion_set(double dir, double spd) {
    dir = std::fmod(dir, 360.0);
    if (dir < 0) dir += 360;
    // Remembered apart from the pair, so set_speed(0) and then set_speed(4) moves off along the
    // old heading.
    last_direction_ = dir;
    hspeed = spd * std::cos(dir * deg);
    vspeed = -spd * std::sin(dir * deg);
    // keep exact zeros on the axes so that pixel tests see whole speeds
    if (std::fabs(hspeed) < 1e-12) hspeed = 0;
    if (std::fabs(vspeed) < 1e-12) vspeed = 0;
}

void Instance::move_towards_point(double tx, double ty, double spd) {
    const double dx = tx - x, dy = ty - y;
    // At the target there is no heading to compute, so last_direction_ stays as it was.
    if (dx == 0 && dy == 0) {
        hspeed = vspeed = 0;
        return;
    }
    double d = std::atan2(-dy, dx) / deg;
    motion_set(d, spd);
}

int Instance::image_number() const {
    if (sprite_index < 0 || !world_) return 0;
    const SpriteInfo* s = world_->sprites.find(sprite_index);
    return s ? s->frames : 0;
}

void Instance::draw() {
    draw_self();
}

void Instance::draw_self() {
    if (world_ && world_->draw_hook) world_->draw_hook->draw_self(*this);
}

void Instance::instance_destroy() {
    if (world_) world_->destroy(*this);
}

} // namespace eng
