/*
 * Moves and draws villagers who walk and stand in turn, each type set by a row of constants. In a
 * Step the heading comes first, then pull, turn and clock; walk_draw picks the next frame's sprite
 * from displayClock, and the next walk_clock reads that sprite to decide the halt. Stops and
 * starts therefore take effect a Step after the clock changes.
 */
#include "game/villagers/walk.hpp"

#include "engine/core/numbers.hpp"
#include "engine/gfx/draw.hpp"
#include "game/assets/sprites.hpp"
#include "game/common/terrain.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace game {

namespace {
// Pelgan is the shop's; the two-pose standers pose for 120 of 180 frames and never walk.
constexpr WalkRow rows[] = {
    {.number = 571,
     .walk_time = 180,
     .cycle = 240,
     .pull = true,
     .walking = spr_npc_pelgan_walk,
     .standing = spr_npc_pelgan_stand},
    {.number = 572,
     .walk_time = 120,
     .cycle = 180,
     .pull = false,
     .walking = spr_npc_dovrins_daughter_walk,
     .standing = spr_npc_dovrins_daughter_stand,
     .halt = Halt::never,
     .start_hspd = 0,
     .markers_hold = false},
    {.number = 573,
     .walk_time = 120,
     .cycle = 180,
     .pull = false,
     .walking = spr_npc_sorvik_walk,
     .standing = spr_npc_sorvik_stand,
     .halt = Halt::never,
     .start_hspd = 0,
     .image_speed = 0.05,
     .markers_hold = false},
    {.number = 575,
     .walk_time = 180,
     .cycle = 240,
     .pull = true,
     .walking = spr_npc_fentiro_walk,
     .standing = spr_npc_fentiro_stand},
    {.number = 576,
     .walk_time = 180,
     .cycle = 240,
     .pull = true,
     .walking = spr_npc_tessik_walk,
     .standing = spr_npc_tessik_stand},
    {.number = 577,
     .walk_time = 250,
     .cycle = 500,
     .pull = false,
     .walking = spr_npc_fish_lady_walk,
     .standing = spr_npc_fish_lady_stand,
     .halt = Halt::off_markers},
    // Ressa keeps walking: no cycle, one sprite
    {.number = 578,
     .walk_time = 0,
     .cycle = 0,
     .pull = false,
     .walking = spr_npc_ressa_walk,
     .standing = spr_npc_ressa_walk,
     .halt = Halt::never},
    // the wizard walks on too, his pull his own; his first Step makes the 0.1 a 1
    {.number = 579,
     .walk_time = 0,
     .cycle = 0,
     .pull = false,
     .walking = spr_npc_yarsim_walk,
     .standing = spr_npc_yarsim_walk,
     .halt = Halt::never,
     .start_hspd = 0.1},
};

bool on_marker(const par_walker& w) {
    return w.place_meeting<obj_turn_marker>(w.x, w.y);
}
} // namespace

std::span<const WalkRow> walk_rows() {
    return rows;
}

// Throws for a type without a row, so callers of par_walker::row() can use the result untested.
const WalkRow& walk_row(int number) {
    const auto* r = std::find_if(std::begin(rows), std::end(rows),
                                 [&](const WalkRow& row) { return row.number == number; });
    if (r == std::end(rows))
        throw std::logic_error("no walk row for object " + std::to_string(number));
    return *r;
}

void par_walker::alarm_event(int n) {
    if (n == 0) triggered = false;
}

// With can_count true and displayClock 0, the first walk_clock starts a cycle at once.
void walker_create(par_walker& w) {
    const WalkRow& r = w.row();
    w.image_speed = r.image_speed;
    w.triggered = false;
    w.alarm[0] = 0;
    w.displayClock = 0;
    w.canDisplay = 0;
    w.can_count = true;
    w.hspd = r.start_hspd;
    w.vspd = 0;
    w.phspd = r.start_hspd;
    w.flipped = 1;
}

// A start of 0.1 becomes 1. An hspd of 0 takes phspd, so a villager who walked at -1 before
// standing sets off at -1 again.
void keep_heading(par_walker& w) {
    w.hspd = eng::sign(w.hspd);
    if (eng::eq(w.hspd, 0)) w.hspd = w.phspd;
    w.phspd = w.hspd;
}

void walk_heading(par_walker& w) {
    if (!eng::eq(w.displayClock, 0)) keep_heading(w);
}

void walk_pull(par_walker& w) {
    if (w.row().pull) w.vspd += 1;
}

// Without reversed, hspd would flip in every Step of the overlap. Only 1 becomes -1; other speeds,
// 0 included, become 1.
void walk_turn(par_walker& w) {
    if (on_marker(w)) {
        if (!w.reversed) {
            w.hspd = eng::eq(w.hspd, 1) ? -1 : 1;
            w.reversed = true;
        }
    } else if (w.reversed) {
        w.reversed = false;
    }
}

// With 180 and 240, and no marker met, displayClock reaches 0 in the 180th Step and canDisplay in
// the 240th; the 241st starts the next cycle. Held markers delay displayClock alone, so a new
// cycle may have to wait for it after can_count is true.
void walk_clock(par_walker& w) {
    const WalkRow& r = w.row();
    if (w.can_count && eng::eq(w.displayClock, 0)) {
        w.can_count = false;
        w.displayClock = r.walk_time;
        w.canDisplay = r.cycle;
    }
    if (!eng::eq(w.displayClock, 0) && !(r.markers_hold && on_marker(w))) w.displayClock -= 1;
    if (!eng::eq(w.canDisplay, 0)) w.canDisplay -= 1;
    if (eng::eq(w.canDisplay, 0)) w.can_count = true;
    const bool standing = w.sprite_index == r.standing;
    if ((r.halt == Halt::standing_sprite && standing) ||
        (r.halt == Halt::off_markers && standing && !on_marker(w)))
        w.hspd = 0;
}

void walk_draw(par_walker& w) {
    const WalkRow& r = w.row();
    // At hspd 0 flipped keeps its value, so a standing villager still faces the way he last
    // walked.
    if (eng::gt(w.hspd, 0)) w.flipped = 1;
    if (eng::lt(w.hspd, 0)) w.flipped = -1;
    eng::draw_sprite_ext(w.sprite_index, w.image_index, w.x, w.y, w.flipped, w.image_yscale,
                         w.image_angle, w.image_blend, w.image_alpha);
    w.sprite_index = eng::eq(w.displayClock, 0) ? r.standing : r.walking;
}

} // namespace game
