// The enemy families: what every enemy carries, the three ground parents with their pixel mover,
// the death puff, and the spawners with their triggers. The kinds themselves are rows of the
// tables in game/common/enemy_kinds.hpp.
#pragma once

#include "engine/world/instance.hpp"
#include "game/objects.hpp"
#include "game/vars.hpp"

#include <string_view>

namespace game {

// What every enemy has, on the ground or in the air. Room instance codes set pickup after the
// enemy's Create.
#define OWN_VARS(X)                                                                                \
    X(double, pickup)     /* the object left where it dies; obj_none: nothing */                   \
    X(double, flipped)    /* its own facing, 1 right, -1 left */                                   \
    X(bool, can_attack)   /* contact may hurt the hero; Alarm 0 sets it again */                   \
    X(bool, is_attacking) /* the attack pose */
class Enemy : public eng::Instance {
public:
    GLIMSTAR_VARS(eng::Instance, OWN_VARS);
};
#undef OWN_VARS

// The ground parent: the ground test before the behaviour, the mover after it. User Event 0 of
// the kind answers a wall, User Event 1 a floor or ceiling.
#define OWN_VARS(X)                                                                                \
    X(double, hspd)          /* pixels per frame, positive to the right */                         \
    X(double, vspd)          /* pixels per frame, positive downwards */                            \
    X(double, phspd)         /* the walking direction to resume after a stop */                    \
    X(double, S_GRAVITY)     /* added to vspd each frame */                                        \
    X(double, S_MAX_V)       /* the fastest fall */                                                \
    X(double, S_SLOPE_SLOW)  /* taken off hspd in a frame that climbed */                          \
    X(bool, on_ground)       /* checkBelow as of this frame's Begin Step */                        \
    X(bool, reversed)        /* has turned on the marker it stands on */                           \
    X(bool, on_level)        /* the hero is in a thrower's line of sight */                        \
    X(bool, throwing)        /* a throw is under way */                                            \
    X(double, throwable_obj) /* the projectile's object */                                         \
    X(double, enemy_health)  /* blows left (multi-hit kinds) */                                    \
    X(double, hit_clock)     /* frames in which no blow counts */                                  \
    X(double, chance)        /* the roll of a drop by chance */
class par_enemy : public Enemy {
public:
    static constexpr int number = 148;

    GLIMSTAR_VARS(Enemy, OWN_VARS);

    void create() override;
    void begin_step() override;
    void end_step() override;

    // The count a blow takes off: enemy_health here, a boss's own count in a boss.
    virtual double& blows_left() { return enemy_health; }
};
#undef OWN_VARS

// The fire and ice families run the parent's code unchanged; the hero's weapons tell them apart
// by their types.
class par_fire_enemy : public par_enemy {
public:
    static constexpr int number = 156;
};
class par_ice_enemy : public par_enemy {
public:
    static constexpr int number = 178;
};

// The death puff: the hit sound, one run of its animation, gone.
class obj_enemy_destroyed : public eng::Instance {
public:
    static constexpr int number = 146;
    void create() override;
    void animation_end() override;
};

// Releases flyers of one object at its origin, one every 360 Steps from Step 180 on, until
// spawn_count is spent. One class serves the template and every per-kind spawner, which differ
// in `enemy` alone.
#define OWN_VARS(X)                                                                                \
    X(double, spawn_clock) /* counts down from 360 */                                              \
    X(double, spawn_count) /* flyers still to release */                                           \
    X(double, enemy)       /* the object released; 0 for the template */
class flying_enemy_spawn_parent : public eng::Instance {
public:
    static constexpr int number = 111;

    GLIMSTAR_VARS(eng::Instance, OWN_VARS);

    void create() override;
    void step() override;
};
#undef OWN_VARS

// Every per-kind flyer spawner object: the template's events, with its flyer from its row.
class FlyerSpawner : public flying_enemy_spawn_parent {
public:
    static constexpr int number = -1; // one class for many rows
};

// The markers a wave waits on: gone at the hero's first touch.
class SpawnTrigger : public eng::Instance {
public:
    void create() override;
    void step() override;
};
class enemy_spawn_trigger_a : public SpawnTrigger {
public:
    static constexpr int number = 112;
};
class enemy_spawn_trigger_b : public SpawnTrigger {
public:
    static constexpr int number = 113;
};
class enemy_spawn_trigger_c : public SpawnTrigger {
public:
    static constexpr int number = 114;
};

// A room's wave spawner: releases each of its waves once, when the triggers it waits on are
// gone. One class serves the template, which has no rows in the wave table and releases
// nothing, and every room spawner, which runs its rows (game/enemies/wave_table.hpp).
#define OWN_VARS(X)                                                                                \
    X(bool, created_a)                                                                             \
    X(bool, created_b)                                                                             \
    X(bool, created_c)
class enemy_spawn_parent : public eng::Instance {
public:
    static constexpr int number = 116;

    GLIMSTAR_VARS(eng::Instance, OWN_VARS);

    void create() override;
    void step() override;
    void end_step() override;

private:
    std::string_view name; // its rows' spawner
    bool& flag(char letter);
};
#undef OWN_VARS

// Every room spawner object: the template's events with its rows.
class RoomSpawner : public enemy_spawn_parent {
public:
    static constexpr int number = -1; // one class for many rows
};

// The classes of the flying kinds that the snowball tests: those it glances off (224) and
// those it hurts (236).
class object_224 : public EventlessType<224> {};
class object_236 : public EventlessType<236> {};

} // namespace game
