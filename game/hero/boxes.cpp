/*
 * Keeps the helper instances that go with the hero in place: a contact box, the figure shown
 * during a rope climb and the shield's box. Their per-frame events look up the first obj_player,
 * copy its position with an offset where needed, and read crouch, climb, attack, speed and facing
 * from the globals. With no hero left, the contact box and the climbing figure destroy themselves.
 */
#include "game/common/hero_boxes.hpp"

#include "engine/core/numbers.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/world/world.hpp"
#include "game/assets/sprites.hpp"
#include "game/common/items.hpp"
#include "game/common/player.hpp"
#include "game/common/terrain.hpp"
#include "game/globals.hpp"

namespace game {

namespace {

// The climbing figure per character: while climbing, and at the top.
struct ClimbLook {
    int climbing, top;
};
constexpr ClimbLook climb_looks[] = {{spr_char0_ladder_zone, spr_char0_ladder_end},
                                     {spr_char1_ladder_zone, spr_char1_ladder_end},
                                     {spr_char2_ladder_zone, spr_char2_ladder_end}};

// Any character other than 0, 1 or 2 gives null, and the climbing figure then keeps its current
// sprite and leaves the rope alone.
const ClimbLook* climb_look(double character) {
    for (int c = 0; c < 3; ++c)
        if (eng::eq(character, c)) return &climb_looks[c];
    return nullptr;
}

} // namespace

void obj_player_mask::step() {
    const obj_player* hero = eng::first<obj_player>();
    if (!hero) {
        instance_destroy();
        return;
    }
    x = hero->x;
    y = hero->y;
    // The hero copies crouch to the global before deciding it anew, so this box changes no sooner
    // than the frame after.
    mask_index = global().crouch ? 356 : 355;
}

void obj_player_mask::draw() {
    eng::draw_sprite_ext(spr_hero_contact, image_index, x, y, global().flipped, image_yscale,
                         image_angle, image_blend, image_alpha);
}

void obj_player_climb::create() {
    image_speed = 0.2;
}

void obj_player_climb::step() {
    const obj_player* hero = eng::first<obj_player>();
    if (!hero) {
        instance_destroy();
        return;
    }
    x = hero->x - 12;
    y = hero->y;
    // The hero copies climb_up before rope_climb creates this figure, so the flag is already set
    // in its first step.
    if (!global().climb_up) instance_destroy();
}

void obj_player_climb::draw() {
    if (const ClimbLook* look = climb_look(global().character)) {
        sprite_index = look->climbing;
        if (place_meeting<obj_rope_anchor>(x, y + 15)) {
            sprite_index = look->top;
            // rope_climb ignores a solid overhead while an obj_item_rope exists; removing the rope
            // lets that solid end the climb.
            eng::instance_destroy(obj_item_rope::number);
        }
    }
    // Always faces right.
    eng::draw_sprite_ext(sprite_index, image_index, x, y, 1, image_yscale, image_angle, image_blend,
                         image_alpha);
}

// Follows in the End Step, after the hero has moved; stays put once the hero is gone.
void obj_player_block_mask::end_step() {
    const obj_player* hero = eng::first<obj_player>();
    if (!hero) return;
    const Globals& g = global();
    // Each test on its own: the event goes on after a destroy.
    if (eng::ne(g.vspd, 0)) instance_destroy();
    if (eng::ne(g.hspd, 0)) instance_destroy();
    if (g.attack) instance_destroy();
    // Held in front of the hero: at hero x 100 it stands at 113 facing right and at 87 facing
    // left.
    if (eng::eq(g.flipped, 1)) {
        x = hero->x + 13;
        y = hero->y + 2;
    }
    if (eng::eq(g.flipped, -1)) {
        x = hero->x - 13;
        y = hero->y + 2;
    }
}

void obj_player_block_mask::draw() {
    const Globals& g = global();
    image_speed = 0;
    eng::draw_sprite_ext(spr_shield, g.remastered == true ? 1 : 0, x, y, g.flipped, image_yscale,
                         image_angle, image_blend, image_alpha);
}

} // namespace game
