// The hero: the one instance the player steers. Its Step only decides the speeds and the hero's
// state; the End Step of par_moveable moves it.
#pragma once

#include "game/hero/movement.hpp"

namespace game {

class obj_player : public par_moveable {
public:
    static constexpr int number = 616;

    // Constants (two are rewritten by every Step: S_JUMP_SPEED and S_MAX_H).
    double S_GRAVITY = 0.3;
    double S_RUN_ACCEL = 0.8;
    double S_RUN_FRIC = 0.5;
    double S_AIR_ACCEL = 0.4;
    double S_AIR_FRIC = 0.2;
    double S_JUMP_SPEED = -3; // only the very first Step jumps at -3; later ones at -5
    double S_MAX_H = 2;
    double S_MAX_V = 4;

    // State, in the order Create sets it.
    bool crouch = false;
    bool attack = false;    // the sword swing is active
    bool attacking = false; // the attack or item-use pose shows; Alarm 0 clears it
    bool on_ladder = false;
    bool climbing = false; // moving on a ladder
    bool ladder_end = false;
    double hurtClock = 0; // a copy for other objects to read; the hero uses the global one
    double stanceClock = 0;
    double lastDir = -1;
    bool rope_throw = false;
    bool can_climb = false;
    bool can_move = true;
    bool climb_up = false; // being pulled up a hooked rope
    double ropeClock = 0;
    bool ropeClockOn = true;
    bool crouch_check = false;
    double w_helmet_clock = 0;

    void create() override;
    void alarm_event(int n) override;
    void step() override;
    void draw() override;
    void draw_gui() override;
    void outside_room() override;
    void user_event(int n) override;
    void list_vars(std::map<std::string, eng::Value>& out) const override;

private:
    // The sections of the Step, by their place in it.
    void mirror_globals();               // 2
    void run(double accel, double fric); // 3
    void ride_platform();                // 4
    void jump_and_gravity();             // 5
    void movement_lock();                // 6
    void god_mode();                     // 7
    void ladders();                      // 8
    void crouch_and_cap();               // 9, first half
    void swing_start();                  // 9, second half
    void sword_box();                    // 10
    void rope_hold();                    // 14
    void rope_climb();                   // 15
    void shield_stance();                // 17
    void hurt_push();                    // 18
    void deadly_floor();                 // 20
    void death();                        // 21
    void sword_shot();                   // 22
    void draw_hearts_in_room();          // last step of the Draw
};

} // namespace game
