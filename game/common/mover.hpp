// The movement scripts every mover shares (approach and the ground tests) and par_moveable, the
// pixel-step mover that the hero inherits.
#pragma once

#include "engine/core/numbers.hpp"
#include "engine/world/instance.hpp"
#include "game/vars.hpp"

#include <cmath>

namespace game {

// Moves value toward target by step without passing it.
double approach(double value, double target, double step);

// The ground tests run on the caller's own box, with the caller standing where it stands.
// Stands on a ground kind: its box moved one pixel down touches it, moved one pixel up does not.
bool checkBelow(const eng::Instance& self);
// The same standing rule for the moving platforms alone.
bool checkMovPlatform(const eng::Instance& self);
// Touches a platform rail one pixel below (no upward test).
bool checkPlatGuide(const eng::Instance& self);

// The ground walkers' End Step (enemies and villagers): walk_sideways, then User Event 0 after a
// wall and slope_slow off hspd after a climb, then step_vertical by the vertical speed as it was
// before the wall's event, then User Event 1 after a stop.
void walk_pixels(eng::Instance& self, double& hspd, const double& vspd, bool on_ground,
                 double slope_slow);

// The pixel steps of par_moveable's End Step on any collision, so the data checker walks the
// rooms by the hero's own rule: at(kind, x, y) tells whether the mover's box at (x, y) meets
// that kind (obj_solid, obj_slope or obj_slope_solid), below(x, y) is checkBelow there. Num is
// the mover's coordinate type.
struct StepKinds {
    int solid, slope, slope_solid;
};
struct Sideways {
    bool wall = false;    // a solid wall stopped it
    bool climbed = false; // it climbed a pixel
};

// Sideways by whole pixels: climbing one-pixel rises and slopes, stepping down slopes from ground.
template <class Num, class At>
Sideways step_sideways(Num& x, Num& y, double hspd, bool on_ground, StepKinds k, const At& at) {
    Sideways out;
    // Whole pixels, taken once; no fraction is carried to the next frame.
    const double sx = eng::round(hspd);
    const double d = eng::sign(sx);
    const int steps = static_cast<int>(std::fabs(sx));
    for (int i = 0; i < steps; ++i) {
        if (at(k.solid, x + d, y)) {
            if (at(k.solid, x + d, y - 1)) {
                out.wall = true;
                break;
            }
            y -= 1;
            x += d;
            out.climbed = true;
        } else if (at(k.slope, x + d, y) || at(k.slope_solid, x + d, y)) {
            // Only both slope kinds together above refuse the climb.
            if (at(k.slope, x + d, y - 1) && at(k.slope_solid, x + d, y - 1)) {
                out.wall = true;
                break;
            }
            y -= 1;
            x += d;
            out.climbed = true;
        } else {
            if (on_ground &&
                ((!at(k.slope, x + d, y + 1) && at(k.slope, x + d, y + 2)) ||
                 (!at(k.slope_solid, x + d, y + 1) && at(k.slope_solid, x + d, y + 2))))
                y += 1;
            x += d;
        }
    }
    return out;
}

// Vertically by whole pixels, as many and that way as `taken` says; vspd as it stands tells a
// rise from a fall. True when ground or a ceiling stopped it.
template <class Num, class At, class Below>
bool step_vertical(Num& x, Num& y, double taken, double vspd, StepKinds k, const At& at,
                   const Below& below) {
    const double sy = eng::round(taken);
    const double e = eng::sign(sy);
    const int steps = static_cast<int>(std::fabs(sy));
    for (int i = 0; i < steps; ++i) {
        // Rising: only solid blocks stop it, so everything else is a one-way floor.
        if (eng::le(vspd, 0) ? at(k.solid, x, y + e) : below(x, y)) return true;
        y += e;
    }
    return false;
}

// The mover's: the speed taken as it stands.
template <class Num, class At, class Below>
bool step_vertical(Num& x, Num& y, double vspd, StepKinds k, const At& at, const Below& below) {
    return step_vertical(x, y, vspd, vspd, k, at, below);
}

// The walkers' sideways pass by whole pixels, on any world (the data checker walks the rooms'
// enemies by it): a one-pixel rise of solid blocks or slopes is climbed and a slope followed down
// from the ground; a slope more than a pixel high holds the walker where it stands, a solid wall
// stops the pass. at(kind, x, y) as for step_sideways; only k.solid and k.slope count.
template <class Num, class At>
Sideways walk_sideways(Num& x, Num& y, double hspd, bool on_ground, StepKinds k, const At& at) {
    Sideways out;
    const double hs = eng::round(hspd);
    const double s = eng::sign(hs);
    for (int i = 0, n = static_cast<int>(std::fabs(hs)); i < n; ++i) {
        if (!at(k.solid, x + s, y)) {
            if (at(k.slope, x + s, y)) {
                // a slope more than a pixel high holds it where it is, without a turn
                if (!at(k.slope, x + s, y - 1)) {
                    y -= 1;
                    x += s;
                    out.climbed = true;
                }
            } else {
                // down a slope only: off solid ground it walks straight out and falls
                if (on_ground && !at(k.slope, x + s, y + 1) && at(k.slope, x + s, y + 2)) y += 1;
                x += s;
            }
        } else if (!at(k.solid, x + s, y - 1)) {
            y -= 1;
            x += s;
            out.climbed = true;
        } else {
            out.wall = true;
            break;
        }
    }
    return out;
}

// The pixel-step mover: a child sets hspd and vspd in its Step; the End Step moves it by whole
// pixels, climbing one-pixel rises and slopes, stepping down slopes and stopping at walls, ceilings
// and ground. User Event 0: a wall stopped it sideways; User Event 1: ground or a ceiling stopped
// it vertically.
#define OWN_VARS(X)                                                                                \
    X(double, S_SLOPE_SLOW) /* taken off hspd after a frame that climbed */                        \
    X(double, hspd)                                                                                \
    X(double, vspd)                                                                                \
    X(bool, on_ground)   /* checkBelow as of this frame's Begin Step */                            \
    X(bool, on_platform) /* checkMovPlatform as of this frame's Begin Step */
class par_moveable : public eng::Instance {
public:
    static constexpr int number = 588;

    GLIMSTAR_VARS(eng::Instance, OWN_VARS);

    void create() override;
    void begin_step() override;
    void end_step() override;
};
#undef OWN_VARS

} // namespace game
