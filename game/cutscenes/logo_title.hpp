// The two screens of every start: the makers' logo with its jingle, then the opening title to its
// music. Each can be skipped with the jump verb and hands over to a black fade, which makes the
// next screen (the title, then the world map) at full darkness.
#pragma once

#include "engine/world/instance.hpp"

namespace game {

class cs_vusk_logo : public eng::Instance {
public:
    static constexpr int number = 48;
    double duration = 0;  // focused frames left to show
    bool pressed = false; // the boot fade has been started

    void create() override;
    void step() override;
    void list_vars(std::map<std::string, eng::Value>& out) const override;
};

// Runs its timeline in Draw: pictures, the three overlays, and the opening fade at frame 960.
class cs_opening_title : public eng::Instance {
public:
    static constexpr int number = 51;
    double duration = 0; // focused drawn frames, at most 3486
    bool pressed = false;

    void create() override;
    void step() override;
    void draw() override;
    void key_press(int key) override;
    void list_vars(std::map<std::string, eng::Value>& out) const override;
};

} // namespace game
