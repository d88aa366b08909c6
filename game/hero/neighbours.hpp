// What the hero reads of objects that other parts of the game build: the moving platforms'
// fields. Their behaviour lives with them; only the shape the hero relies on is fixed here.
#pragma once

#include "engine/world/instance.hpp"
#include "game/objects.hpp"
#include "game/vars.hpp"

namespace game {

// Parent of the moving platforms and rafts; ground seen from above for every mover.
#define OWN_VARS(X)                                                                                \
    X(double, hspd)              /* pixels per frame, 1 when moving right */                       \
    X(bool, touching_slope)      /* the platform rides a slope */                                  \
    X(bool, touching_slope_left) /* a slope piece beside its left side (rafts only) */             \
    X(bool, touching_slope_right)
class par_moving_platform : public eng::Instance {
public:
    static constexpr int number = 17;

    GLIMSTAR_VARS(eng::Instance, OWN_VARS);
};
#undef OWN_VARS

// The carried platform of the rooms; its class comes with the platforms.
class obj_moving_platform : public UnbuiltType<18> {};

} // namespace game
