// The darkness of a dark room: one black rectangle over the whole camera view at opacity `a`.
// Each dark room places one. The hero's lamp clears it for a time set by the lantern level; the
// time left is the global dark_room_alarm, counted down by the controller, so a light carries
// over into the next dark room.
#pragma once

#include "engine/world/instance.hpp"

namespace game {

class obj_dark_room : public eng::Instance {
public:
    static constexpr int number = 595;

    double a = 1;         // opacity of the darkness: 1 dark, 0 lit
    double fade = 0;      // 1 darkening, -1 clearing (or held); 0 before the first Draw
    bool darken = true;   // Draw moves `a` by the step while this is true
    bool alm_set = false; // the lit time of the current lighting has been started

    void create() override;
    void step() override;
    void draw() override;
    void list_vars(std::map<std::string, eng::Value>& out) const override;
};

} // namespace game
