// Small objects that each show one thing: the fade that leaves the credits, the arrow of the
// remastered mode, the closing screen, the version text under the menus and the joke mode.
#pragma once

#include "engine/world/instance.hpp"
#include "game/vars.hpp"

#include <string_view>

namespace game {

// "How far the game has been beaten" as the credits and the unlock message read it: a stored
// value other than 0 to 5 (only a hand-edited file holds one) counts as 0, so the credits always
// end in a room.
double beaten_stage(double game_beaten);

// The fade that follows the credits: at full darkness the unlock message (room 79) when one is
// due, else the world map. Persistent, so the next room clears from black.
#define OWN_VARS(X)                                                                                \
    X(double, a)                                                                                   \
    X(double, fade)
class obj_fade_message : public eng::Instance {
public:
    static constexpr int number = 0;
    GLIMSTAR_VARS(eng::Instance, OWN_VARS);

    void create() override;
    void draw() override;
};
#undef OWN_VARS

// A marker placed in rooms, shown only in remastered mode; the runner draws it with its alpha.
class obj_win_arrow : public eng::Instance {
public:
    static constexpr int number = 611;
    void step() override;
};

// A closing screen that stops the world, thanks the player and ends the program on X or the
// gamepad's left face button, read from the devices.
class obj_demo_message : public eng::Instance {
public:
    static constexpr int number = 613;
    void create() override;
    void draw() override;
};

// The version text at the foot of the GUI while a menu is open and no cutscene runs.
inline constexpr std::string_view version_text = "v1.0";
inline constexpr double version_margin = 4; // from the screen's right and bottom edges

class version_bot : public eng::Instance {
public:
    static constexpr int number = 612;
    void step() override;
    void draw_gui() override;
};

// The joke mode of a cheat: the logo, the master volume far up, smoothed textures.
class obj_vurazezodedi : public eng::Instance {
public:
    static constexpr int number = 688;
    void create() override;
    void step() override;
    void draw_gui() override;
};

} // namespace game
