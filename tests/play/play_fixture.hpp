// Runs an input script in a game with the data package, as glimstar-sim --input runs it.
#pragma once

#include "tests/support/game_fixture.hpp"

#include <string>

namespace support {

struct PlayResult {
    bool ok = false;
    std::string error; // the reader's or the player's, with file and line
    long frames = 0;
};

// Reads, binds and plays the script on sim (built with the data package): its leading set lines
// before the start and again after it, then its start room (else the game's own start), then
// every step.
PlayResult play_script(GameSim& sim, const std::string& text, const std::string& origin);
// The same for a file of the playthrough folder.
PlayResult play_file(GameSim& sim, const std::string& name);

} // namespace support
