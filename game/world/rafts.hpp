// The ferries: a raft rests at a dock (obj_raft_dock_a, obj_raft_dock_b) until the hero boards,
// crosses to the other dock and stops there with the hero aboard; left alone at a dock it goes
// back by itself after 900 frames. The raft spawners make a raft room's one raft where the hero
// first reaches them.
#pragma once

#include "game/common/island.hpp"
#include "game/common/platforms.hpp"

#include <span>
#include <string_view>

namespace game {

// The rules both rafts share; `depart` is the direction a raft leaves dock A in (+1 for
// obj_raft, whose dock A is the left end of its route, -1 for the lava raft).
#define OWN_VARS(X)                                                                                \
    X(double, phspd) /* the last direction while moving */                                         \
    X(double, S_GRAVITY)                                                                           \
    X(double, S_MAX_V)                                                                             \
    X(bool, touching_slope)       /* a ramp one pixel below: no gravity */                         \
    X(bool, touching_slope_left)  /* the rider's marker of a rise to the left */                   \
    X(bool, touching_slope_right) /* the rider's marker of a rise to the right */                  \
    X(bool, touching_player)      /* the hero is aboard */                                         \
    X(double, touch_timer)        /* frames left before a raft alone at a dock sets off */         \
    X(bool, touch_timer_set)      /* dock B armed the timer last */                                \
    X(bool, player_stopped)       /* whether the hero aboard at a dock makes it go or stay */      \
    X(bool, automove)             /* set off alone from a dock */
class raft_rules : public par_moving_platform {
public:
    GLIMSTAR_VARS(par_moving_platform, OWN_VARS);

    void create() override;
    void step() override;
    void user_event(int n) override { wall_or_landing(n); }
    bool rider_slope() const override { return touching_slope; }
    bool rider_slope_left() const override { return touching_slope_left; }
    bool rider_slope_right() const override { return touching_slope_right; }

protected:
    explicit raft_rules(double depart) : depart_(depart) {}
    bool at_dock_a() const;

private:
    double depart_;
};
#undef OWN_VARS

// The falls' raft. In quillmere_falls_area_1 a raft made by the right spawner drives itself to
// dock A and is held there until scripted_left is set.
#define OWN_VARS(X) X(bool, scripted_left) /* set by autodoor_trigger: ends the hold */
class obj_raft : public raft_rules {
public:
    static constexpr int number = 19;

    GLIMSTAR_VARS(raft_rules, OWN_VARS);

    obj_raft() : raft_rules(1) {}
    void create() override;
    void step() override;
};
#undef OWN_VARS

// The raft of Morvak's lava: obj_raft mirrored, without the hold.
class obj_lava_raft : public raft_rules {
public:
    static constexpr int number = 20;
    obj_lava_raft() : raft_rules(-1) {}
};

// The two spawners of a raft room: the first the hero's contact box touches makes the room's
// raft at its point, unless the other has done so.
#define OWN_VARS(X) X(bool, created) /* this spawner has made its raft */
class raft_spawner : public eng::Instance {
public:
    GLIMSTAR_VARS(eng::Instance, OWN_VARS);

    void create() override;
    void step() override;

protected:
    explicit raft_spawner(bool right) : right_(right) {}

private:
    bool right_;
};
#undef OWN_VARS

class raft_spawn_left : public raft_spawner {
public:
    static constexpr int number = 566;
    raft_spawn_left() : raft_spawner(false) {}
};

class raft_spawn_right : public raft_spawner {
public:
    static constexpr int number = 567;
    raft_spawn_right() : raft_spawner(true) {}
};

std::span<const RaftRoom> raft_rooms();

} // namespace game
