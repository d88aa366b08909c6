// The climbing rope: thrown up beside the hero it unrolls and rolls back; if it meets a rope
// anchor on the way it catches, takes one rope and pulls the hero up, rising with it.
#pragma once

#include "engine/world/instance.hpp"
#include "game/vars.hpp"

namespace game {

#define OWN_VARS(X)                                                                                \
    X(bool, climb_up)  /* caught on an anchor */                                                   \
    X(double, e_clock) /* Steps left to live */
class obj_item_rope : public eng::Instance {
public:
    static constexpr int number = 552;
    GLIMSTAR_VARS(eng::Instance, OWN_VARS);

    void create() override;
    void step() override;
    void draw() override;

private:
    // Caught in this frame's Step. The hero that throws the rope steps before it, so the climbing
    // figure comes with the hero's next Step: the Draw of the catch does not ask for it.
    bool caught_now_ = false;
};
#undef OWN_VARS

} // namespace game
