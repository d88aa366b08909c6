// The carried platforms: par_moving_platform moves each of them by whole pixels along its rails
// (obj_platform_guide) and ramps (obj_platform_slope) in its End Step, and obj_moving_platform
// shuttles on its own between turn markers. The hero rides them by its own Step.
#pragma once

#include "engine/world/instance.hpp"
#include "game/objects.hpp"
#include "game/vars.hpp"

namespace game {

// Parent of the moving platforms and rafts; ground seen from above for every mover.
// User Event 0 is raised at a wall, User Event 1 on landing on a rail; each child answers them.
#define OWN_VARS(X)                                                                                \
    X(double, S_SLOPE_SLOW) /* taken off hspd in a frame that climbed */                           \
    X(double, hspd)         /* pixels per frame, rounded by the mover */                           \
    X(double, vspd)                                                                                \
    X(bool, on_ground) /* a rail one pixel below, as of this frame's Begin Step */
class par_moving_platform : public eng::Instance {
public:
    static constexpr int number = 17;

    GLIMSTAR_VARS(eng::Instance, OWN_VARS);

    void create() override;
    void begin_step() override;
    void end_step() override;

    // What a rider reads of the platform under it. A kind without the field reads false.
    virtual bool rider_slope() const { return false; }
    virtual bool rider_slope_left() const { return false; }
    virtual bool rider_slope_right() const { return false; }

protected:
    // The children's answers to the mover: reverse at a wall, stop falling on a rail.
    void wall_or_landing(int n);
};
#undef OWN_VARS

// A platform that shuttles at one pixel a frame, turning at turn markers while a hero is in the
// room and at walls, and falling onto its rails.
#define OWN_VARS(X)                                                                                \
    X(double, phspd)     /* the last direction, restored when hspd has become 0 */                 \
    X(double, S_GRAVITY) /* added to vspd a frame */                                               \
    X(double, S_MAX_V)                                                                             \
    X(bool, touching_slope) /* a ramp one pixel below: no gravity */
class obj_moving_platform : public par_moving_platform {
public:
    static constexpr int number = 18;

    GLIMSTAR_VARS(par_moving_platform, OWN_VARS);

    void create() override;
    void step() override;
    void user_event(int n) override { wall_or_landing(n); }
    bool rider_slope() const override { return touching_slope; }
};
#undef OWN_VARS

} // namespace game
