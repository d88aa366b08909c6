// The boot object: reads the settings, binds the music, and for 30 frames holds the window,
// view and surface at the base size of the chosen display mode before the logo starts.
#pragma once

#include "engine/world/instance.hpp"
#include "game/vars.hpp"

namespace game {

// Reads the "options" and "extras" keys of "savedata.ini" that start-up uses into the globals,
// in the boot order; returns the "fullscreen" text. Also used by glimstar-sim's --room start.
eng::Value read_start_settings();

#define OWN_VARS(X)                                                                                \
    X(eng::Value, fullscreen)                                                                      \
    X(double, load_time)
class sprite_loader : public eng::Instance {
public:
    static constexpr int number = 52;

    GLIMSTAR_VARS(eng::Instance, OWN_VARS);

    void create() override;
    void step() override;
};
#undef OWN_VARS

} // namespace game
