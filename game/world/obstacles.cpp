#include "game/common/obstacles.hpp"

#include "engine/audio/audio.hpp"
#include "engine/core/numbers.hpp"
#include "engine/world/world.hpp"
#include "game/assets/sounds.hpp"
#include "game/common/enemies.hpp"
#include "game/common/hero_boxes.hpp"
#include "game/common/hero_weapons.hpp"
#include "game/common/items.hpp"
#include "game/common/sparks.hpp"

#include <algorithm>

namespace game {

namespace {

// clang-format off
constexpr ObstacleDesc obstacles[] = {
    {.name = "obj_boulder_dashvel",    .flag = &Globals::dashvel_boulder_destroyed},
    {.name = "obj_boulder_ashme",      .flag = &Globals::amere_boulder_destroyed},
    {.name = "obj_boulder_quillmere",  .flag = &Globals::qfish_boulder_destroyed},
    {.name = "obj_boulder_wexmoor",    .flag = &Globals::wexmoor_boulder_destroyed,   .heavy = true},
    {.name = "obj_boulder_brassgar",   .flag = &Globals::brassgar_boulder_destroyed,  .heavy = true},
    {.name = "obj_boulder_quolmar",    .flag = &Globals::quolmar_boulder_destroyed,   .heavy = true},
    {.name = "obj_skullwall_fdolv",    .flag = &Globals::fdolv_skullwall_destroyed},
    {.name = "obj_skullwall_quolmar",  .flag = &Globals::quolmar_skullwall_destroyed},
    {.name = "obj_skullwall_brassgar", .flag = &Globals::brassgar_skullwall_destroyed},
    {.name = "obj_skullwall_morvak",   .flag = &Globals::morvak_skullwall_destroyed},
};
// clang-format on

constexpr double hit_rest = 20; // frames between two counted bomb hits

} // namespace

std::span<const ObstacleDesc> obstacle_table() {
    return obstacles;
}

void obj_obstacle::create() {
    const ObjectRow* row = find_object(object_index);
    const auto it =
        std::find_if(std::begin(obstacles), std::end(obstacles),
                     [row](const ObstacleDesc& d) { return row && d.name == row->name; });
    desc = it != std::end(obstacles) ? it : nullptr;
    if (!desc) return; // a bare parent: no rules of its own
    if (desc->heavy) {
        counter = heavy_bomb_hits;
        hitclock = 0;
    }
    if (global().*desc->flag == true) {
        instance_destroy(); // broken in this saved game: gone without a puff or a sound
        return;
    }
    eng::Instance* b = eng::instance_create_depth<obj_obstacle_block>(x, y, depth);
    b->mask_index = collision_sprite();
    b->image_xscale = image_xscale;
    b->image_yscale = image_yscale;
    // draw the block's box in by 4 pixels a side and at the top, keeping the bottom on the floor
    const eng::BBox box = bbox();
    const double w = box.right - box.left + 1, h = box.bottom - box.top + 1;
    if (w > 8 && h > 4) {
        b->image_xscale *= (w - 8) / w;
        b->image_yscale *= (h - 4) / h;
        const eng::BBox in = b->bbox();
        b->x += (box.left + 4) - in.left;
        b->y += box.bottom - in.bottom;
    }
    block = b->id;
}

void obj_obstacle::step() {
    if (!desc) return;
    if (desc->heavy)
        heavy_step();
    else
        light_step();
}

void obj_obstacle::list_vars(eng::NamedVars& out) {
    eng::Instance::list_vars(out);
    if (desc && desc->heavy) {
        out["counter"] = counter;
        out["hitclock"] = hitclock;
    }
}

// Each test is made whatever the earlier ones did: two breaking weapons in one Step give two
// puffs, and the obstacle goes once.
void obj_obstacle::light_step() {
    Globals& g = global();
    glances();
    if (place_meeting<obj_item_bomb>(x, y) && !g.bomb_grounded) {
        smash();
        g.bomb_countdown = 0; // the bomb goes off at its next Step
    }
    if (place_meeting<obj_bomb_radius>(x, y)) smash();
    if (place_meeting<obj_player_power_glove_attack>(x, y)) smash();
}

// One bomb is one hit: its own blast lasts 10 frames, less than the rest after a hit, and the
// blast is tested only when the bomb did not count in the same Step.
void obj_obstacle::heavy_step() {
    Globals& g = global();
    if (eng::ne(hitclock, 0)) hitclock -= 1;
    glances();
    if (eng::eq(hitclock, 0) && place_meeting<obj_item_bomb>(x, y) && !g.bomb_grounded) {
        counter -= 1;
        g.bomb_countdown = 0;
        hitclock = hit_rest;
    }
    if (eng::eq(hitclock, 0) && place_meeting<obj_bomb_radius>(x, y)) {
        counter -= 1;
        g.bomb_countdown = 0;
        hitclock = hit_rest;
    }
    if (eng::eq(counter, 0)) smash();
    if (place_meeting<obj_player_power_glove_attack>(x, y)) smash();
}

// The sword's spark stands at the box's leading edge, the beam's at its trailing one.
void obj_obstacle::glances() {
    const Globals& g = global();
    const bool left = eng::eq(g.flipped, -1);
    if (g.attack && place_meeting<obj_player_attack>(x, y)) {
        const eng::Instance* s = eng::first<obj_player_attack>();
        deflect(left ? s->bbox_left() : s->bbox_right());
    }
    if (g.attack && place_meeting<obj_magic_sword_hurt>(x, y)) {
        const eng::Instance* s = eng::first<obj_magic_sword_hurt>();
        deflect(left ? s->bbox_right() : s->bbox_left());
    }
}

void obj_obstacle::deflect(double at_x) {
    if (!eng::audio_is_playing(snd_deflect)) eng::audio_play_sound(snd_deflect, 1, false);
    if (!eng::instance_exists<obj_block_fx>())
        eng::instance_create_depth<obj_block_fx>(at_x, y, -205);
}

void obj_obstacle::smash() {
    eng::instance_create_depth(x, y, -200, obj_enemy_destroyed::number);
    global().*desc->flag = true;
    if (eng::Instance* b = eng::world().find(block)) b->instance_destroy();
    instance_destroy();
}

} // namespace game
