// The hazard spawners placed in rooms. Seven cycle for ever and, near the end of every cycle,
// release two kinds of hazard at random frames; the ostrel fight's spawner drops one fire at a
// fixed point of its cycle and ends with the fight.
#pragma once

#include "engine/world/instance.hpp"
#include "game/vars.hpp"

#include <span>

namespace game {

struct SpawnerDesc {
    int number = -1;
    double first_clock = 160; // spawn_clock at creation
    double reload = 200;      // spawn_clock when it reaches 0
    int hazard_a = -1;        // possible while the clock stands at 30 down to 1
    int hazard_b = -1;        // possible while it stands at 60 down to 1
};

std::span<const SpawnerDesc> spawner_table();
const SpawnerDesc* find_spawner(int number);

#define OWN_VARS(X) X(double, spawn_clock) /* frames left in the cycle */
class obj_hazard_spawner : public eng::Instance {
public:
    GLIMSTAR_VARS(eng::Instance, OWN_VARS);

    void create() override;
    void step() override;

protected:
    // Counts down, reloading at 0.
    void count();

private:
    const SpawnerDesc* desc_ = nullptr;
};
#undef OWN_VARS

class fire_spawner : public obj_hazard_spawner {
public:
    static constexpr int number = 331;
};
class fire_down_spawner : public obj_hazard_spawner {
public:
    static constexpr int number = 332;
};
class ice_spawner : public obj_hazard_spawner {
public:
    static constexpr int number = 333;
};
class rock_down_spawner : public obj_hazard_spawner {
public:
    static constexpr int number = 334;
};
class debris_spawner : public obj_hazard_spawner {
public:
    static constexpr int number = 336;
};
class rolling_rock_spawner : public obj_hazard_spawner {
public:
    static constexpr int number = 337;
};
class rolling_rock_spawner_left : public obj_hazard_spawner {
public:
    static constexpr int number = 338;
};

// One fire every 400 frames in the ostrel boss room, until the boss is beaten.
class fire_down_ostrel_spawner : public obj_hazard_spawner {
public:
    static constexpr int number = 335;
    void create() override;
    void step() override;
};

} // namespace game
