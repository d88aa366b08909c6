// The walk cycle of the villagers that walk: walk a while, stand a while, turn once on entering a
// turn marker, face the way they move. Each type is a row of walk_rows(); the two-pose standers
// run the same clock and drawing with their two poses as the walking and standing sprites.
//
// A walking type derives from par_walker and, in its events:
//   create():  par_npc::create(); walker_create(*this);
//   step():    walk_heading(*this); walk_pull(*this);  [its removal, then the talk trigger]
//              walk_turn(*this); walk_clock(*this);     [then anything of its own]
//   draw():    walk_draw(*this);
// Alarm 0 (the talk lock's release) is par_walker's own.
#pragma once

#include "game/common/villagers.hpp"

#include <span>

namespace game {

enum class Halt {
    standing_sprite, // stands whenever the standing sprite is shown
    off_markers,     // ... but walks on while it overlaps a turn marker
    never,
};

struct WalkRow {
    int number;            // the object
    double walk_time;      // frames of walking a cycle starts with
    double cycle;          // frames of the whole cycle; 0: no cycle, it walks on
    bool pull;             // vspd grows by 1 every Step
    int walking, standing; // sprites
    Halt halt = Halt::standing_sprite;
    double start_hspd = 1; // hspd and phspd at Create
    double image_speed = 0.1;
    bool markers_hold = true; // frames on a turn marker do not count off the walk
};

std::span<const WalkRow> walk_rows();
const WalkRow& walk_row(int number); // the row of a type that has one

#define OWN_VARS(X)                                                                                \
    X(bool, triggered)      /* talk lock, released by alarm 0 */                                   \
    X(double, displayClock) /* frames of walking left; 0 while standing */                         \
    X(double, canDisplay)   /* frames until the next cycle may start */                            \
    X(bool, can_count)      /* a new cycle may start */                                            \
    X(double, phspd)        /* the last walking direction, resumed after standing */               \
    X(double, flipped)      /* its own facing: 1 right, -1 left */
class par_walker : public par_npc {
public:
    GLIMSTAR_VARS(par_npc, OWN_VARS);

    void alarm_event(int n) override;

    const WalkRow& row() const { return walk_row(object_index); }
};
#undef OWN_VARS

// The walker's variables, after par_npc's Create.
void walker_create(par_walker& w);
// hspd keeps its sign only, resumes phspd after a stop; phspd follows.
void keep_heading(par_walker& w);
// Walk steps 1 and 2: keep_heading while walking; the pull.
void walk_heading(par_walker& w);
void walk_pull(par_walker& w);
// Step 3: turns once on entering a turn marker.
void walk_turn(par_walker& w);
// Steps 4 to 7: the cycle's clocks, then the halt of the type.
void walk_clock(par_walker& w);
// Faces by hspd, draws mirrored, then picks next frame's sprite by displayClock.
void walk_draw(par_walker& w);

} // namespace game
