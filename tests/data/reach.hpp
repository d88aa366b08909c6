// Reachability of every room's points from each of its arrivals, walked with the hero's own
// movement on the room's collision: the End Step's pixel rule (game/common/mover.hpp) and the
// speeds the real hero has in the air, measured once by running it in the headless runner.
#pragma once

#include "game/world/rafts.hpp"
#include "tests/data/package_check.hpp"

#include <span>
#include <string_view>
#include <vector>

namespace datacheck {

// One way of steering through the air: held direction d1 for the first k frames, then d2.
struct AirPlan {
    bool jump; // leaves the ground with a jump; else starts falling at rest vertically
    double h0; // hspd as the flight starts
    int d1, k, d2;
};

// The hero's speeds in each frame of a flight, as its End Step gets them.
struct AirFrame {
    double hspd, vspd;
    bool on_ground; // Begin Step's ground test
};

struct Flight {
    AirPlan plan;
    std::vector<AirFrame> frames; // to a dozen frames past its last switch
};

// What the checker knows of the hero's movement, every number taken from the real hero.
struct HeroMoves {
    std::vector<Flight> jumps; // from standing ground
    std::vector<Flight> drops; // from a ledge, a ladder's top or a rope's end
    // vspd frame by frame of a jump, and of a fall from rest (after a ceiling too, which leaves
    // vspd 0 and gravity starting again).
    std::vector<double> rise, fall_from_rest;
    // After a wall hspd is 0 and the held direction builds it again, per direction -1, 0, 1.
    std::vector<double> run_from_rest[3];
};

// Runs the real hero in an open room of the headless runner, once per plan.
HeroMoves measure_hero_moves();

// A point of a room the hero must reach.
struct ReachPoint {
    std::string what; // the object's name
    int object = -1;
    double x = 0, y = 0, xscale = 1, yscale = 1;
    int line = 0;                                 // in the room file; 0 for what the game creates
    enum class By { standing, touch, strike } by; // doors are entered standing in them
    bool way_out = false; // a door, an exit or a raft door: the hero leaves the room by it
};

// The points of a room: its doors, exits, keys, quest items, villagers and bosses, and the exits,
// keys and bosses the game creates there among `created`.
std::vector<ReachPoint> reach_points(const Package& p, const eng::Room& r,
                                     std::span<const FloorPoint> created);

// From every arrival of every room (the doors' and the others'), every point of the room can be
// reached and the arrival reached again from it. A raft door's arrival is reached again on the
// raft that carried the hero in. No place the hero reaches is a trap: from each some way out is
// reached, and none lets him fall out of the room's bottom or jump out over its top. Only the rooms
// whose names start with `rooms_named`.
Faults check_reach(const Package& p, const HeroMoves& moves, std::span<const DoorRow> doors,
                   std::span<const Arrival> others, std::span<const game::RaftRoom> rafts,
                   std::span<const FloorPoint> created, std::string_view rooms_named = "");

} // namespace datacheck
