// The small objects that travel with the hero: its contact box, its shield box and the figure
// shown while it climbs a rope. Each puts itself at a fixed offset from the hero every frame.
#pragma once

#include "engine/world/instance.hpp"

namespace game {

// The box enemies, hazards and keys test against; lower while the hero crouches.
class obj_player_mask : public eng::Instance {
public:
    static constexpr int number = 617;
    void step() override;
    void draw() override;
};

// The climbing figure; the hero itself is invisible meanwhile. It removes the rope at the top.
class obj_player_climb : public eng::Instance {
public:
    static constexpr int number = 618;
    void create() override;
    void step() override;
    void draw() override;
};

// The shield, beside the hero while it stands still; projectiles glance off it by their own code.
class obj_player_block_mask : public eng::Instance {
public:
    static constexpr int number = 619;
    void end_step() override;
    void draw() override;
};

} // namespace game
