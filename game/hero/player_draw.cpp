// The hero's Draw (its figure by state and character, the facing) and the hearts display.
#include "engine/core/numbers.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/world/world.hpp"
#include "game/common/controller.hpp"
#include "game/common/fade.hpp"
#include "game/common/player.hpp"
#include "game/common/terrain.hpp"
#include "game/globals.hpp"

namespace game {

namespace {

// The sprites of one playable figure.
struct HeroLook {
    double speed; // base image_speed
    int hurt, stand, run, attack, crouch, crouch_move, attack_crouch, attack_air, rise, fall, rope,
        ladder, ladder_zone, ladder_end;
};

// clang-format off
constexpr HeroLook looks[] = {
    // speed  hurt stand run attack crouch c_move att_cr att_air rise fall rope ladder zone end
    {0.2,     345, 346,  352, 350,   341,   342,   348,   349,    347, 343, 351, 339,   340, 338},
    {0.17,    496, 503,  509, 511,   519,   471,   480,   502,    57,  518, 474, 489,   444, 497},
    {0.2,     244, 488,  529, 171,   476,   486,   58,    493,    514, 473, 477, 505,   535, 491},
};
// clang-format on

// Only the values 0, 1 and 2 have a figure; any other keeps the last frame's look.
const HeroLook* look_of(double character) {
    for (int c = 0; c < 3; ++c)
        if (eng::eq(character, c)) return &looks[c];
    return nullptr;
}

} // namespace

void obj_player::draw() {
    Globals& g = global();
    if (const HeroLook* look = look_of(g.character)) {
        const HeroLook& l = *look;
        image_speed = l.speed;
        if (!on_ladder) {
            if (eng::gt(g.hurtClock, 0)) {
                sprite_index = l.hurt;
            } else if (eng::eq(g.hurtClock, 0)) {
                if (eng::ge(vspd, 0) || eng::eq(vspd, -0.2)) {
                    if (!crouch) {
                        sprite_index = eng::eq(hspd, 0) && !attacking ? l.stand : l.run;
                        if (attacking) sprite_index = l.attack;
                    }
                }
                if (crouch) {
                    if (eng::eq(hspd, 0) && !attacking) {
                        sprite_index = l.crouch;
                    } else {
                        image_speed = 0.1;
                        sprite_index = l.crouch_move;
                    }
                    if (attacking) sprite_index = l.attack_crouch;
                }
            }
            // The facing follows the motion, or stays during the hurt stance.
            if (eng::eq(g.hurtClock, 0)) {
                if (eng::eq(stanceClock, 0)) {
                    if (eng::gt(hspd, 0)) g.flipped = 1;
                    if (eng::lt(hspd, 0)) g.flipped = -1;
                } else if (eng::gt(stanceClock, 0)) {
                    g.flipped = lastDir;
                }
            }
            // In the air; with vspd exactly 0 the ground figure stays.
            if (!on_ground) {
                if (attacking) {
                    if (eng::lt(vspd, 0) || eng::gt(vspd, 0)) sprite_index = l.attack_air;
                } else {
                    if (eng::lt(vspd, 0)) sprite_index = l.rise;
                    if (eng::gt(vspd, 0)) sprite_index = l.fall;
                }
            }
            if (rope_throw) sprite_index = l.rope;
            // The climbing figure stands in for the hero on a rope; above 1 draws opaque.
            image_alpha = climb_up ? 0 : 2;
        } else {
            sprite_index = place_meeting<obj_climb_sprite_zone>(x, y) ? l.ladder_zone : l.ladder;
            if (eng::eq(vspd, 0)) image_speed = 0;
            if (ladder_end) sprite_index = l.ladder_end;
        }
    }
    eng::draw_sprite_ext(sprite_index, image_index, x, y, g.flipped, image_yscale, image_angle,
                         image_blend, image_alpha);
    draw_hearts_in_room();
}

// While a fade runs, the hearts go into the room at the view's corner, so the fade darkens them.
void obj_player::draw_hearts_in_room() {
    const Globals& g = global();
    if (!eng::instance_exists<obj_fade>()) return;
    double dx = 32;
    if (g.camera_changed == true) {
        dx = 40;
    } else if (const auto* controller = eng::first<obj_controller>();
               controller && controller->widescreen) {
        dx = 10;
    }
    eng::draw_sprite(static_cast<int>(g.health_cap), g.health_amt, g.view_center_x + dx,
                     g.view_center_y + 24);
}

// The hearts in the top-left corner of the screen; left out while a fade runs.
void obj_player::draw_gui() {
    const Globals& g = global();
    if (eng::instance_exists<obj_fade>()) return;
    const int sprite = static_cast<int>(g.health_cap);
    if (g.camera_changed == false) {
        eng::draw_sprite(sprite, g.health_amt, 32, 24);
    } else {
        // Narrower in the 4:3 view, and hidden with the hero while it climbs a rope.
        eng::draw_sprite_ext(sprite, g.health_amt, 32, 24, 0.85, image_yscale, image_angle,
                             image_blend, image_alpha);
    }
}

} // namespace game
