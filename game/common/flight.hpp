// The flight the flyers and the fairies share: the facing drives the sideways speed, and two
// latches, set by the hero's box above or below, climb or dive until the hero is level.
#pragma once

#include "engine/core/numbers.hpp"
#include "engine/world/world.hpp"
#include "game/common/hero_boxes.hpp"

namespace game {

// A flyer level with the hero turns back once its box is this far past the hero's.
inline constexpr double turn_gap = 80;

// The latches move it from the frame after they were set; level flight keeps its vspeed.
template <class T> void fly_by_latches(T& e, double speed) {
    e.image_xscale = e.flipped;
    if (eng::eq(e.flipped, 1)) e.hspeed = speed;
    if (eng::eq(e.flipped, -1)) e.hspeed = -speed;
    if (!e.line_sight) {
        if (e.descending) e.vspeed = speed;
        if (e.ascending) e.vspeed = -speed;
    }
}

// From this frame's line_sight: the hero's box in the box above or below sets its latch, by
// bounding boxes; on the sight line both clear and the flight is level.
template <class T> void latch_toward_hero(T& e) {
    constexpr int box = obj_player_mask::number;
    if (!e.ascending &&
        eng::collision_rectangle(e.x - 192, e.y - 120, e.x + 192, e.y, box, false, true))
        e.ascending = true;
    if (!e.descending &&
        eng::collision_rectangle(e.x - 192, e.y, e.x + 192, e.y + 120, box, false, true))
        e.descending = true;
    if (!e.line_sight) return;
    e.ascending = false;
    e.descending = false;
    e.vspeed = 0;
}

// The level sight line, 384 pixels to each side.
template <class T> bool level_with_hero(const T& e) {
    return eng::collision_line(e.x - 384, e.y, e.x + 384, e.y, obj_player_mask::number, false,
                               true) != nullptr;
}

template <class T> void turn_round(T& e) {
    if (eng::eq(e.flipped, 1))
        e.flipped = -1;
    else if (eng::eq(e.flipped, -1))
        e.flipped = 1;
}

// Out of the room: turned round, a dive swapped for a climb and a climb for a dive (a level
// flight stays level).
template <class T> void turn_back_into_room(T& e) {
    turn_round(e);
    if (e.ascending) {
        e.ascending = false;
        e.descending = true;
    } else if (e.descending) {
        e.descending = false;
        e.ascending = true;
    }
}

} // namespace game
