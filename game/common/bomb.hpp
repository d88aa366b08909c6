// The hero's bomb: tossed forward in a short arc, bouncing off walls, at rest on the first floor
// it meets falling, it burns a fuse and explodes into a blast area, a spark and five pieces.
// Nothing of it hurts anything by itself: targets test the bomb (while it flies), the blast
// area, and the fuse they may cut short (bomb_countdown).
#pragma once

#include "engine/world/instance.hpp"
#include "game/vars.hpp"

namespace game {

#define OWN_VARS(X)                                                                                \
    X(bool, grounded) /* landed; bomb_grounded is its copy from the start of the Step */           \
    X(bool, ascend)                                                                                \
    X(bool, fall)                                                                                  \
    X(bool, can_count)  /* landed: the fuse restarts */                                            \
    X(bool, stop_count) /* the restart has happened */
class obj_item_bomb : public eng::Instance {
public:
    static constexpr int number = 557;
    GLIMSTAR_VARS(eng::Instance, OWN_VARS);

    void create() override;
    void alarm_event(int n) override;
    void step() override;
    void outside_view(int view) override;

private:
    void flight_and_fuse();
    void wall_test();
    void landing_test();
    void explode();
};
#undef OWN_VARS

// The blast area: 10 frames where the bomb burst. The controller hides it as a marker; its
// Draw shows the burst.
class obj_bomb_radius : public eng::Instance {
public:
    static constexpr int number = 558;
    void create() override;
    void alarm_event(int n) override;
    void draw() override;
};

// The five flying pieces, each at its own constant speed until it leaves the view.
class obj_bomb_shard : public eng::Instance {
public:
    void create() override;
    void outside_view(int view) override;
};

class obj_bomb_hurt_1 : public obj_bomb_shard {
public:
    static constexpr int number = 559;
};
class obj_bomb_hurt_2 : public obj_bomb_shard {
public:
    static constexpr int number = 560;
};
class obj_bomb_hurt_3 : public obj_bomb_shard {
public:
    static constexpr int number = 561;
};
class obj_bomb_hurt_4 : public obj_bomb_shard {
public:
    static constexpr int number = 562;
};
class obj_bomb_hurt_5 : public obj_bomb_shard {
public:
    static constexpr int number = 563;
};

} // namespace game
