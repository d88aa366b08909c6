#include "game/common/bomb.hpp"

#include "engine/audio/audio.hpp"
#include "engine/core/numbers.hpp"
#include "engine/gfx/colour.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/world/world.hpp"
#include "game/assets/rooms.hpp"
#include "game/assets/sounds.hpp"
#include "game/common/cutscene.hpp"
#include "game/common/mover.hpp"
#include "game/common/obstacles.hpp"
#include "game/common/sparks.hpp"
#include "game/common/terrain.hpp"
#include "game/globals.hpp"

#include <cmath>

namespace game {

namespace {

// The two Quolmar areas in which a running cutscene sets a bomb off at once.
constexpr int cutscene_blast_rooms[] = {rooms::quolmar_area_5, rooms::quolmar_area_7};

struct PieceSpeed {
    int number;
    double hspeed, vspeed;
};
constexpr PieceSpeed pieces[] = {
    {obj_bomb_hurt_1::number, 0, -4}, {obj_bomb_hurt_2::number, -4, -4},
    {obj_bomb_hurt_3::number, 4, -4}, {obj_bomb_hurt_4::number, -4, 0},
    {obj_bomb_hurt_5::number, 4, 0},
};

} // namespace

void obj_item_bomb::create() {
    Globals& g = global();
    if (!eng::eq(g.bomb_amt, 0)) g.bomb_amt -= 1;
    grounded = false;
    g.bomb_grounded = grounded;
    ascend = true;
    fall = false;
    if (eng::eq(g.flipped, 1)) hspeed = 3;
    if (eng::eq(g.flipped, -1)) hspeed = -3;
    alarm[0] = 10;
    g.bomb_countdown = 140;
    can_count = false;
    stop_count = false;
}

// Not set again: once landed the bomb stays put, floor or none.
void obj_item_bomb::alarm_event(int n) {
    if (n != 0) return;
    ascend = false;
    fall = true;
}

// The flight and the fuse run for every bomb there is; the sparks end only this one.
void obj_item_bomb::step() {
    eng::for_each<obj_item_bomb>([](obj_item_bomb& b) { b.flight_and_fuse(); });
    if (place_meeting<obj_block_fx>(x, y)) instance_destroy();
    if (place_meeting<obj_hurt>(x, y)) instance_destroy();
}

void obj_item_bomb::flight_and_fuse() {
    Globals& g = global();
    g.bomb_grounded = grounded;
    if (ascend) vspeed = -1;
    for (int r : cutscene_blast_rooms)
        if (eng::room() == r && eng::instance_exists<par_cutscene>()) g.bomb_countdown = 0;
    if (fall) vspeed = approach(vspeed, 4, 0.2);
    // Wedged between a boulder and a skull wall the bomb no longer turns at walls.
    if (!(place_meeting<par_boulder>(x, y) && place_meeting<par_skull_wall>(x, y))) wall_test();
    if (fall) landing_test();
    if (can_count && !stop_count) {
        g.bomb_countdown = 140;
        stop_count = true;
    }
    if (g.bomb_countdown > 0.5) g.bomb_countdown -= 1;
    if (eng::eq(g.bomb_countdown, 0)) explode();
}

// The left test reads the speed the right one may just have turned: between two walls a pixel
// away on each side the bomb ends the Step moving right again.
void obj_item_bomb::wall_test() {
    if (eng::eq(hspeed, 3)) {
        if (place_meeting<obj_solid>(x + 1, y)) hspeed = -3;
        if (place_meeting<obj_slope_solid>(x + 1, y)) hspeed = -3;
    }
    if (eng::eq(hspeed, -3)) {
        if (place_meeting<obj_solid>(x - 1, y)) hspeed = 3;
        if (place_meeting<obj_slope_solid>(x - 1, y)) hspeed = 3;
    }
}

// A floor two pixels below that is not also two pixels above: a bomb sunk deep into a floor does
// not land on it.
void obj_item_bomb::landing_test() {
    for (int floor : {obj_solid::number, obj_slope_solid::number, obj_slope::number}) {
        if (place_meeting(x, y + 2, floor) && !place_meeting(x, y - 2, floor)) {
            ascend = false;
            fall = false;
            grounded = true;
            hspeed = 0;
            vspeed = 0;
            can_count = true;
        }
    }
}

void obj_item_bomb::explode() {
    if (!eng::audio_is_playing(snd_blast)) eng::audio_play_sound(snd_blast, 1, false);
    eng::instance_create_depth<obj_bomb_radius>(x, y, -300);
    eng::instance_create_depth<obj_hurt>(x, y, -300);
    for (const PieceSpeed& p : pieces)
        eng::instance_create_depth(x, y, -300, p.number);
    instance_destroy();
}

// Gone without a blast; the fuse keeps the value it had.
void obj_item_bomb::outside_view(int view) {
    if (view == 0) instance_destroy();
}

void obj_bomb_radius::create() {
    alarm[0] = 10;
}

void obj_bomb_radius::alarm_event(int n) {
    if (n == 0) instance_destroy();
}

// The burst's pictures spread over the area's ten frames, at full strength whatever alpha the
// controller gives the area itself.
void obj_bomb_radius::draw() {
    constexpr double life = 10;
    const double age = life - alarm[0];
    const double frames = eng::sprite_get_number(sprite_index);
    eng::draw_sprite_ext(sprite_index, std::floor(age * frames / life), x, y, 1, 1, 0, eng::c_white,
                         1);
}

void obj_bomb_shard::create() {
    image_speed = 0.3;
    for (const PieceSpeed& p : pieces) {
        if (p.number != object_index) continue;
        if (!eng::eq(p.hspeed, 0)) hspeed = p.hspeed;
        if (!eng::eq(p.vspeed, 0)) vspeed = p.vspeed;
    }
}

void obj_bomb_shard::outside_view(int view) {
    if (view == 0) instance_destroy();
}

} // namespace game
