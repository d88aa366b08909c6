// The darkness of a dark room: one black rectangle over the whole camera view at opacity `a`.
// Each dark room places one. The hero's lamp clears it for a time set by the lantern level; the
// time left is the global dark_room_alarm, counted down by the controller, so a light carries
// over into the next dark room.
#pragma once

#include "engine/world/instance.hpp"
#include "game/vars.hpp"

namespace game {

#define OWN_VARS(X)                                                                                \
    X(double, a)     /* opacity of the darkness: 1 dark, 0 lit */                                  \
    X(double, fade)  /* 1 darkening, -1 clearing (or held); 0 before the first Draw */             \
    X(bool, darken)  /* Draw moves `a` by the step while this is true */                           \
    X(bool, alm_set) /* the lit time of the current lighting has been started */
class obj_dark_room : public eng::Instance {
public:
    static constexpr int number = 595;

    GLIMSTAR_VARS(eng::Instance, OWN_VARS);

    void create() override;
    void step() override;
    void draw() override;
};
#undef OWN_VARS

} // namespace game
