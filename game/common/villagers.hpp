// The villagers' parent body, which the hero's weapons and the controller name.
#pragma once

#include "engine/world/instance.hpp"
#include "game/common/hint_screen.hpp" // made by the hero, beside the villagers
#include "game/common/money_box.hpp"   // the box, made by the hero too
#include "game/objects.hpp"
#include "game/vars.hpp"

namespace game {

// The villagers' parent: the ground test before the Step, the pixel mover after it. Walkers run
// its Create first; standing villagers keep both speeds at 0, so it never moves them.
#define OWN_VARS(X)                                                                                \
    X(double, S_SLOPE_SLOW, 0) /* taken off hspd in a frame that climbed */                        \
    X(double, hspd, 0)         /* pixels per frame, moved by its rounded value */                  \
    X(double, vspd, 0)         /* the same, positive downwards */                                  \
    X(double, h_counter, 0)                                                                        \
    X(double, v_counter, 0)                                                                        \
    X(bool, on_ground, false) /* checkBelow as of this frame's Begin Step */                       \
    X(bool, reversed, false)  /* has turned on the marker it overlaps */
class par_npc : public eng::Instance {
public:
    static constexpr int number = 300;
    GLIMSTAR_VARS(eng::Instance, OWN_VARS);

    void create() override;
    void begin_step() override;
    void end_step() override;
};
#undef OWN_VARS

} // namespace game
