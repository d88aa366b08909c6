// The breakable obstacles: six boulders and four skull walls, each with a saved flag that keeps
// it broken for the rest of the saved game. A sword or its beam only glances off; a bomb, its
// blast or a punch of the power glove breaks a light one at once; a heavy boulder takes ten bomb
// hits at least 20 frames apart, or one punch. A standing obstacle is solid for every mover.
#pragma once

#include "engine/world/instance.hpp"
#include "game/globals.hpp"
#include "game/objects.hpp"

#include <span>
#include <string_view>

namespace game {

struct ObstacleDesc {
    std::string_view name; // the obstacle object
    Value Globals::*flag = nullptr;
    bool heavy = false; // heavy_bomb_hits bomb hits instead of one
};
inline constexpr double heavy_bomb_hits = 10;

std::span<const ObstacleDesc> obstacle_table();

// What the movers meet while an obstacle stands: its box drawn in by 4 pixels a side (and at the
// top), so a thrown weapon, at 4 pixels a frame, meets the obstacle before the block.
class obj_obstacle_block : public eng::Instance {
public:
    static constexpr int number = 38;
};

// Every boulder and skull wall: Create drops it when its flag is set, Step runs its rules.
class obj_obstacle : public eng::Instance {
public:
    void create() override;
    void step() override;
    void list_vars(eng::NamedVars& out) override;

    const ObstacleDesc* desc = nullptr;
    double counter = 0;  // heavy boulders: the bomb hits still needed
    double hitclock = 0; // heavy boulders: frames before a bomb hit counts again

private:
    void light_step();
    void heavy_step();
    void glances();
    void deflect(double at_x);
    void smash();   // the puff, the flag, and gone
    int block = -1; // the id of its obj_obstacle_block
};

// The parents other objects test against when any boulder, or any skull wall, will do.
class par_boulder : public obj_obstacle {
public:
    static constexpr int number = 519;
};
class par_skull_wall : public obj_obstacle {
public:
    static constexpr int number = 526;
};

// The rows of the six boulders and the four skull walls make these.
class obj_boulder : public par_boulder {
public:
    static constexpr int number = -1;
};
class obj_skullwall : public par_skull_wall {
public:
    static constexpr int number = -1;
};

} // namespace game
