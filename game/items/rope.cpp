#include "game/common/rope.hpp"

#include "engine/core/numbers.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/world/world.hpp"
#include "game/assets/sprites.hpp"
#include "game/common/hero_boxes.hpp"
#include "game/common/player.hpp"
#include "game/common/terrain.hpp"
#include "game/globals.hpp"

namespace game {

void obj_item_rope::create() {
    image_speed = 0.3;
    climb_up = false;
    e_clock = 60;
}

// Each end runs on after a destroy: a rope back at frame 0 frees the hero in the same Step its
// clock runs out.
void obj_item_rope::step() {
    if (!climb_up && place_meeting<obj_rope_anchor>(x, y)) {
        Globals& g = global();
        if (!eng::eq(g.rope_amt, 0)) g.rope_amt -= 1;
        if (image_index > 0.5) image_speed = -0.5;
        e_clock = 30;
        climb_up = true;
        caught_now_ = true;
        eng::for_each<obj_player>([](obj_player& p) { p.climb_up = true; });
    }
    if (!climb_up && eng::ge(image_index, 9)) image_speed = -0.3;
    if (eng::eq(image_index, 0)) {
        eng::for_each<obj_player>([](obj_player& p) { p.rope_throw = false; });
        instance_destroy();
    }
    if (!eng::eq(e_clock, 0)) e_clock -= 1;
    if (eng::eq(e_clock, 0)) instance_destroy();
}

// The first Draw shows the type's own sprite, every later one the thrown rope's. A caught rope
// rolls back slowly as it rises, and goes once the hero's climb is over.
void obj_item_rope::draw() {
    eng::draw_sprite_ext(sprite_index, image_index, x, y, 1, image_yscale, image_angle, image_blend,
                         image_alpha);
    sprite_index = spr_rope_throw;
    if (!climb_up) return;
    sprite_index = spr_rope_throw;
    image_speed = -0.1;
    vspeed = -1.3;
    const obj_player* hero = eng::first<obj_player>();
    const bool figure_due = caught_now_ && hero;
    caught_now_ = false;
    if (!eng::instance_exists<obj_player_climb>() && !figure_due) {
        vspeed = 0;
        instance_destroy();
    }
    if (hero && !hero->climb_up) {
        vspeed = 0;
        instance_destroy();
    }
}

} // namespace game
