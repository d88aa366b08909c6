#include "game/common/player.hpp"

#include "engine/core/numbers.hpp"
#include "engine/world/world.hpp"
#include "game/assets/sprites.hpp"
#include "game/common/controller.hpp"
#include "game/common/enemies.hpp"
#include "game/common/fade.hpp"
#include "game/common/hero_boxes.hpp"
#include "game/common/items.hpp"
#include "game/common/leave_room.hpp"
#include "game/common/platforms.hpp"
#include "game/common/terrain.hpp"
#include "game/globals.hpp"

namespace game {

void obj_player::create() {
    par_moveable::create();
    eng::instance_create_depth<obj_player_mask>(x, y, -10);
    // The hero collides with its box sprite, whatever figure it shows.
    mask_index = spr_hero_mask;

    Globals& g = global();
    S_GRAVITY = 0.3;
    S_RUN_ACCEL = 0.8;
    S_RUN_FRIC = 0.5;
    S_AIR_ACCEL = 0.4;
    S_AIR_FRIC = 0.2;
    S_JUMP_SPEED = -3;
    S_MAX_H = 2;
    S_MAX_V = 4;
    S_SLOPE_SLOW = 0.7;

    crouch = false;
    g.crouch = crouch;
    attack = false;
    g.attack = attack;
    attacking = false;
    on_ladder = false;
    g.on_ladder = on_ladder;
    climbing = false;
    ladder_end = false;
    hurtClock = 0;
    g.hurtClock = 0;
    stanceClock = 0;
    lastDir = -1;
    rope_throw = false;
    can_climb = false;
    can_move = true;
    climb_up = false;
    g.climb_up = climb_up;
    ropeClock = 0;
    ropeClockOn = true;
    crouch_check = false;
    w_helmet_clock = 0;
}

// Ends the use pose, the swing and the lamp and bell uses.
void obj_player::alarm_event(int n) {
    if (n != 0) return;
    attack = false;
    attacking = false;
    global().lamp_use = false;
    global().bell_use = false;
}

void obj_player::step() {
    // acceleration and friction by the ground that Begin Step found
    const double accel = on_ground ? S_RUN_ACCEL : S_AIR_ACCEL;
    const double fric = on_ground ? S_RUN_FRIC : S_AIR_FRIC;
    mirror_globals();
    run(accel, fric);
    ride_platform();
    jump_and_gravity();
    movement_lock();
    god_mode();
    ladders();
    if (!climbing) {
        crouch_and_cap();
        swing_start();
    }
    sword_box();
    inventory_keys();
    item_use();
    helmet_flight();
    rope_hold();
    rope_climb();
    // the rope clock
    if (eng::ne(ropeClock, 0)) ropeClock -= 1;
    shield_stance();
    hurt_push();
    // the stance clock
    if (eng::ne(stanceClock, 0)) stanceClock -= 1;
    deadly_floor();
    death();
    sword_shot();
}

// Other objects see the values the previous frame ended with.
void obj_player::mirror_globals() {
    Globals& g = global();
    g.attack = attack;
    g.crouch = crouch;
    g.on_ladder = on_ladder;
    g.climb_up = climb_up;
    g.hspd = hspd;
    g.vspd = vspd;
}

// Right wins when both are held; turning brakes and accelerates in the same frame.
void obj_player::run(double accel, double fric) {
    const Globals& g = global();
    if (g.key_right) {
        if (eng::lt(hspd, 0)) hspd = approach(hspd, 0, fric);
        hspd = approach(hspd, S_MAX_H, accel);
    } else if (g.key_left) {
        if (eng::gt(hspd, 0)) hspd = approach(hspd, 0, fric);
        hspd = approach(hspd, -S_MAX_H, accel);
    } else {
        hspd = approach(hspd, 0, fric);
    }
}

// The hero rides by the engine's motion (the platform's speed) plus its own hspd. It reads the
// platform under its box; with none there (the platform has already moved this frame) the
// room's first one.
void obj_player::ride_platform() {
    if (!on_platform) {
        vspeed = 0;
        hspeed = 0;
        return;
    }
    eng::Instance* under = instance_place(x, y + 1, par_moving_platform::number);
    if (!under) under = world().first(par_moving_platform::number);
    // A platform kind not built yet carries no fields: it reads as level and still.
    const auto* p = dynamic_cast<const par_moving_platform*>(under);
    const double p_hspd = p ? p->hspd : 0;
    on_ground = true;
    if (!(p && p->rider_slope())) {
        vspd = 0;
        vspeed = 0;
    }
    if (p && p->rider_slope_left()) {
        if (eng::eq(p_hspd, 1))
            vspd = 1;
        else
            vspeed = -1;
    }
    if (p && p->rider_slope_right()) {
        if (eng::eq(p_hspd, 1))
            vspeed = -1;
        else
            vspd = 1;
    }
    hspeed = p_hspd;
    if (global().key_jump) vspd = S_JUMP_SPEED;
}

// A jump starts only in a frame that found ground; small leftovers snap to 0 on the ground.
void obj_player::jump_and_gravity() {
    if (on_ground) {
        if (global().key_jump) vspd = S_JUMP_SPEED;
        for (double v : {-0.4, -0.3, -0.2, -0.1, 0.1, 0.2, 0.3, 0.4, 0.5})
            if (eng::eq(vspd, v)) vspd = 0;
    } else {
        vspd = approach(vspd, S_MAX_V, S_GRAVITY);
    }
}

// Doors stop the hero for the length of their fade.
void obj_player::movement_lock() {
    if (!can_move) hspd = 0;
    if (!eng::instance_exists<obj_fade>()) can_move = true;
}

// God mode keeps the hearts full while the controller runs.
void obj_player::god_mode() {
    Globals& g = global();
    if (eng::instance_exists<obj_controller>() && g.health_toggle) g.health_amt = g.max_health;
}

// Every ladder state is decided again each frame from the kinds at the hero's position.
void obj_player::ladders() {
    Globals& g = global();
    if (on_ladder) {
        if (place_meeting<obj_ladder_floor>(x, y + 1))
            on_ladder = can_climb = ladder_end = climbing = false;
        if (g.key_jump) {
            on_ladder = can_climb = climbing = false;
            vspd = S_JUMP_SPEED;
        }
    }
    if (!place_meeting<obj_ladder_top>(x, y + 1) && eng::ne(hspd, 0) && !on_ladder)
        can_climb = climbing = false;
    if (!place_meeting<obj_ladder_block>(x, y)) {
        if (can_climb && place_meeting<obj_ladder>(x, y + 1)) {
            if (on_ladder) {
                hspd = 0;
                if (!g.key_down) vspd = 0;
                g.hurtClock = 0;
            }
            if (g.key_up) {
                on_ladder = true;
                if (place_meeting<obj_ladder>(x, y)) {
                    vspd = -2;
                    climbing = true;
                }
            }
            if (!place_meeting<obj_ladder_floor>(x, y + 1) && g.key_down) {
                on_ladder = true;
                climbing = true;
                vspd = 2;
            }
            if (place_meeting<obj_ladder_top>(x, y + 1)) {
                ladder_end = true;
                can_climb = true;
            } else {
                ladder_end = false;
            }
        }
        // A ladder is taken only after a frame of standing completely still.
        if (eng::eq(vspd, 0) && eng::eq(hspd, 0)) can_climb = true;
    }
    if (!place_meeting<obj_ladder>(x, y)) on_ladder = ladder_end = climbing = false;
    if (ladder_end && !on_ladder && !place_meeting<obj_ladder_top>(x, y + 1) && !g.key_down)
        ladder_end = can_climb = false;
    if (!place_meeting<obj_ladder_block>(x, y + 1) && can_climb && !on_ladder &&
        place_meeting<obj_ladder_top>(x, y + 1)) {
        if (g.key_down) {
            ladder_end = can_climb = on_ladder = true;
            on_ground = false;
            vspeed = 2; // the engine carries the hero through the top piece, untested
        } else if (g.key_jump) {
            can_climb = false;
            vspd = S_JUMP_SPEED;
        }
    }
}

// 9, first half. The crouch needs vspd exactly 0, not ground; it stays until up or a rise.
void obj_player::crouch_and_cap() {
    const Globals& g = global();
    if (!crouch && eng::eq(vspd, 0) && !place_meeting<obj_ladder>(x, y) && g.key_down)
        crouch = true;
    if (crouch && g.key_up) crouch = false;
    if (eng::lt(vspd, 0)) crouch = false;
    S_MAX_H = crouch ? 1 : 2;
}

// While a thrown rope is out the hero can neither run nor jump, and is not hurt.
void obj_player::rope_hold() {
    if (rope_throw) {
        global().hurtClock = 0;
        hspd = 0;
        S_JUMP_SPEED = 0;
    } else {
        S_JUMP_SPEED = -5;
    }
}

// Pulled straight up, through anything, until the anchor or a ceiling ends the climb.
void obj_player::rope_climb() {
    if (!climb_up) return;
    global().hurtClock = 0;
    hspd = 0;
    vspd = 0;
    y -= 2;
    crouch = attack = attacking = rope_throw = false;
    mask_index = -1;
    if (!eng::instance_exists<obj_player_climb>())
        eng::instance_create_depth<obj_player_climb>(x - 12, y, -205);
    if (ropeClockOn) {
        if (eng::eq(ropeClock, 0)) ropeClock = 20;
        ropeClockOn = false;
    }
    const bool at_anchor = eng::eq(ropeClock, 0) && place_meeting<obj_rope_anchor>(x, y + 25);
    const bool head_hit =
        place_meeting<obj_solid>(x, y - 1) && !eng::instance_exists<obj_item_rope>();
    if (at_anchor || head_hit) {
        mask_index = spr_hero_mask; // the hero's box again
        climb_up = false;
        ropeClockOn = true;
    }
}

// Pushed one pixel a frame away from the facing, which the stance then keeps.
void obj_player::hurt_push() {
    Globals& g = global();
    if (eng::eq(g.hurtClock, 0)) return;
    stanceClock = 5;
    if (eng::eq(g.flipped, -1)) {
        hspd = 1;
        lastDir = -1;
    }
    if (eng::eq(g.flipped, 1)) {
        hspd = -1;
        lastDir = 1;
    }
    if (on_ground) vspd = 0;
    g.hurtClock -= 1;
}

// Standing on a deadly floor, or already in it.
void obj_player::deadly_floor() {
    if (place_meeting<obj_kill_floor>(x, y + 1)) global().health_amt = 0;
}

// The rest of the Step still runs for the destroyed hero.
void obj_player::death() {
    if (!global().game_over) return;
    eng::instance_create_depth(x, y, -200, obj_enemy_destroyed::number);
    instance_destroy();
}

// A hero wholly outside the room goes back to the world map.
void obj_player::outside_room() {
    scr_oob_fix();
}

void obj_player::user_event(int n) {
    if (n == 0) hspd = 0; // a wall
    if (n == 1) vspd = 0; // ground or a ceiling
}

} // namespace game
