// The room-change fade: every change of room during play goes through it. The starter sets the
// navigation globals (room_destination, the spawn point and fade_flipped, or the map cursor's
// place) and creates one obj_fade, never a second while one exists. The fade darkens for 25
// frames, changes the room at full darkness, brightens for 25 frames in the new room and then
// stops all sound. It is persistent: its instance lives through the change it makes.
#pragma once

#include "engine/world/instance.hpp"
#include "game/vars.hpp"

namespace game {

#define OWN_VARS(X)                                                                                \
    X(double, a)        /* opacity of the black cover, 0 to 1 */                                   \
    X(double, fade)     /* 1 while darkening, -1 while brightening */                              \
    X(bool, fade_begin) /* true from the frame of full darkness on */
class obj_fade : public eng::Instance {
public:
    static constexpr int number = 602;

    GLIMSTAR_VARS(eng::Instance, OWN_VARS);

    void create() override;
    void draw() override;
};
#undef OWN_VARS

} // namespace game
