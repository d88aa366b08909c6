// The viewer figure: it stands in a playing room, shows its own animated sprite, and a strike of
// the hero's sword on it opens the cutscene viewer, one viewer a strike.
#pragma once

#include "engine/world/instance.hpp"
#include "game/vars.hpp"

namespace game {

#define OWN_VARS(X) X(bool, triggered) /* a strike opened a viewer less than 60 frames ago */
class cutscene_man : public eng::Instance {
public:
    static constexpr int number = 685;
    GLIMSTAR_VARS(eng::Instance, OWN_VARS);

    void create() override;
    void alarm_event(int n) override;
    void step() override;
};
#undef OWN_VARS

} // namespace game
