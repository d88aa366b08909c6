// The pick-up pause overlay. A quest item, the bell or a villager's extra heart asks for an event
// pause: it sets event_pause (and, for an extra heart, lifeup_event with the heart animation
// obj_lifeup_cs) and creates this overlay. The controller then freezes the world and captures
// the screen; the overlay shows that picture in the GUI layer until the jump verb or its 300
// frames end the pause. During an extra heart only the heart animation ends it.
#pragma once

#include "engine/world/instance.hpp"

namespace game {

class obj_collect_pause : public eng::Instance {
public:
    static constexpr int number = 600;

    void create() override;
    void alarm_event(int n) override;
    void draw_gui() override;
};

} // namespace game
