// The game as the programs see it: what it installs on a runner and how it starts.
#pragma once

#include "engine/runner.hpp"

#include <string>

namespace game {

// Registers every object type, the creation codes and the named globals on the runner. Runs
// before the data package is loaded (rooms name the objects).
void setup(eng::Runner& runner);

// Enters the first room of the room order, as the game does at start-up.
void start(eng::Runner& runner);

// Starts in a given room instead (glimstar-sim --room): the start-up objects first, as at a
// normal start, then the room. False when there is no such room.
bool start_in_room(eng::Runner& runner, int room);

} // namespace game
