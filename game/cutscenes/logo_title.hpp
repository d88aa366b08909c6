// The two screens of every start: the makers' logo with its jingle, then the opening title to its
// music. Each can be skipped with the jump verb and hands over to a black fade, which makes the
// next screen (the title, then the world map) at full darkness.
#pragma once

#include "engine/world/instance.hpp"
#include "game/vars.hpp"

namespace game {

#define OWN_VARS(X)                                                                                \
    X(double, duration) /* focused frames left to show */                                          \
    X(bool, pressed)    /* the boot fade has been started */
class cs_vusk_logo : public eng::Instance {
public:
    static constexpr int number = 48;
    GLIMSTAR_VARS(eng::Instance, OWN_VARS);

    void create() override;
    void step() override;
};
#undef OWN_VARS

// Runs its timeline in Draw: pictures, the three overlays, and the opening fade at frame 960.
#define OWN_VARS(X)                                                                                \
    X(double, duration) /* focused drawn frames, at most 3486 */                                   \
    X(bool, pressed)
class cs_opening_title : public eng::Instance {
public:
    static constexpr int number = 51;
    GLIMSTAR_VARS(eng::Instance, OWN_VARS);

    void create() override;
    void step() override;
    void draw() override;
    void key_press(int key) override;
};
#undef OWN_VARS

} // namespace game
