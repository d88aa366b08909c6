// The hero: the one instance the player steers. Its Step only decides the speeds and the hero's
// state; the End Step of par_moveable moves it.
#pragma once

#include "game/common/mover.hpp"
#include "game/vars.hpp"

namespace game {

// What a punch of the power glove costs in rubies, by mode.
inline constexpr double glove_cost_classic = 10, glove_cost_remastered = 5;

#define OWN_VARS(X)                                                                                \
    X(double, S_GRAVITY)                                                                           \
    X(double, S_RUN_ACCEL)                                                                         \
    X(double, S_RUN_FRIC)                                                                          \
    X(double, S_AIR_ACCEL)                                                                         \
    X(double, S_AIR_FRIC)                                                                          \
    X(double, S_JUMP_SPEED) /* only the very first Step jumps at -3; later ones at -5 */           \
    X(double, S_MAX_H)                                                                             \
    X(double, S_MAX_V)                                                                             \
    X(bool, crouch)                                                                                \
    X(bool, attack)    /* the sword swing is active */                                             \
    X(bool, attacking) /* the attack or item-use pose shows; Alarm 0 clears it */                  \
    X(bool, on_ladder)                                                                             \
    X(bool, climbing) /* moving on a ladder */                                                     \
    X(bool, ladder_end)                                                                            \
    X(double, hurtClock) /* a copy for other objects to read; the hero uses the global one */      \
    X(double, stanceClock)                                                                         \
    X(double, lastDir)                                                                             \
    X(bool, rope_throw)                                                                            \
    X(bool, can_climb)                                                                             \
    X(bool, can_move)                                                                              \
    X(bool, climb_up) /* being pulled up a hooked rope */                                          \
    X(double, ropeClock)                                                                           \
    X(bool, ropeClockOn)                                                                           \
    X(bool, crouch_check)                                                                          \
    X(double, w_helmet_clock)
class obj_player : public par_moveable {
public:
    static constexpr int number = 616;

    // Constants (two are rewritten by every Step: S_JUMP_SPEED and S_MAX_H), then the state, in
    // the order Create sets it.
    GLIMSTAR_VARS(par_moveable, OWN_VARS);

    void create() override;
    void alarm_event(int n) override;
    void step() override;
    void draw() override;
    void draw_gui() override;
    void outside_room() override;
    void user_event(int n) override;

private:
    // The sections of the Step, in its order.
    void mirror_globals();
    void run(double accel, double fric);
    void ride_platform();
    void jump_and_gravity();
    void movement_lock();
    void god_mode();
    void ladders();
    void crouch_and_cap();
    void swing_start();
    void sword_box();
    void inventory_keys();
    void item_use();
    void helmet_flight();
    void rope_hold();
    void rope_climb();
    void shield_stance();
    void hurt_push();
    void deadly_floor();
    void death();
    void sword_shot();
    void draw_hearts_in_room(); // last step of the Draw
    // What the item use shares.
    void use_pose();
    void throw_rope(double rx, double ry);
    bool lay_bomb();          // false while a bomb is out
    bool afford(double cost); // shows the too-few-rubies box when not
};
#undef OWN_VARS

} // namespace game
