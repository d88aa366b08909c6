// The water of life: struck with the sword it fills the hero's health and the canteen, then
// rests for 60 frames. It never runs dry.
#pragma once

#include "engine/world/instance.hpp"
#include "game/vars.hpp"

namespace game {

#define OWN_VARS(X) X(bool, triggered) /* resting after a use */
class obj_wol : public eng::Instance {
public:
    static constexpr int number = 545;
    GLIMSTAR_VARS(eng::Instance, OWN_VARS);

    void create() override;
    void alarm_event(int n) override;
    void step() override;
};
#undef OWN_VARS

} // namespace game
