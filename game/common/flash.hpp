// The power glove's flash: a half-transparent white layer over the view for ten frames, during
// which the darkness of a dark room is switched off. The hero makes at most one at a time.
#pragma once

#include "engine/world/instance.hpp"
#include "game/vars.hpp"

namespace game {

#define OWN_VARS(X) X(double, flash_timer) /* frames left */
class obj_flash : public eng::Instance {
public:
    static constexpr int number = 594;

    GLIMSTAR_VARS(eng::Instance, OWN_VARS);

    void create() override;
    void step() override;
    void draw() override;
};
#undef OWN_VARS

} // namespace game
