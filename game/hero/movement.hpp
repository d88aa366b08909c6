// The movement scripts every mover shares (approach and the ground tests) and par_moveable, the
// pixel-step mover that the hero inherits.
#pragma once

#include "engine/world/instance.hpp"
#include "game/vars.hpp"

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

// The ground walkers' End Step (enemies and villagers): whole pixels sideways, climbing one-pixel
// rises of solid blocks and ramps and following ramps down from ground, then vertically, a rise
// stopped by solid blocks, a fall by ground. A solid wall performs User Event 0, a ramp more than
// a pixel high just holds; a stopped vertical move performs User Event 1. A frame that climbed
// takes slope_slow off hspd.
void walk_pixels(eng::Instance& self, double& hspd, const double& vspd, bool on_ground,
                 double slope_slow);

// The pixel-step mover: a child sets hspd and vspd in its Step; the End Step moves it by whole
// pixels, climbing one-pixel rises and ramps, stepping down ramps and stopping at walls, ceilings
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
