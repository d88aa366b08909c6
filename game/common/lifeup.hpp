// The extra heart's animation: while the world stands frozen it fills the heart row where the
// hero's hearts are drawn, ticking a jingle, and ends the freeze at the frame of the new number
// of hearts.
#pragma once

#include "engine/world/instance.hpp"
#include "game/vars.hpp"

namespace game {

#define OWN_VARS(X) X(double, sound_loop) /* frames to the next tick of the jingle */
class obj_lifeup_cs : public eng::Instance {
public:
    static constexpr int number = 601;
    GLIMSTAR_VARS(eng::Instance, OWN_VARS);

    void create() override;
    void draw() override; // the logic; it draws nothing
    void draw_gui() override;
};
#undef OWN_VARS

} // namespace game
