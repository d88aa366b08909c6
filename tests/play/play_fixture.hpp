// Runs an input script in a game with the data package, as glimstar-sim --input runs it, and
// the island's road as one game: script after script, travelling the world map between them.
#pragma once

#include "tests/support/game_fixture.hpp"

#include <functional>
#include <string>
#include <vector>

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

struct RoadScript {
    std::string origin; // the file's name, for reports
    std::string text;
};

// Called after every frame a road plays, with the file of the script that plays it (or whose map
// crossing it is).
using FrameWatch = std::function<void(const std::string& origin)>;

// Plays the scripts one after another in one game on sim, everything carried over. The first
// plays as play_script plays it. Each later one starts on the world map, where the last ended:
// the cursor travels to the face whose arrival is the script's start and enters, and the
// script's leading set lines are not applied but checked as claims against what the game
// carries on arrival: a flag or level must hold, an amount (a NAME_amt) be at most what is
// carried. Then its steps play. The first fault stops the road, with the script and line.
PlayResult play_road(GameSim& sim, const std::vector<RoadScript>& scripts,
                     const FrameWatch& watch = {});
// The same for files of the playthrough folder.
PlayResult play_road_files(GameSim& sim, const std::vector<std::string>& names,
                           const FrameWatch& watch = {});

// Watches every frame that sim runs from now on for what no player may see: a sprite that the
// package marks as a placeholder, drawn where it shows (alpha above 0), and the cheat watcher's
// text while no code's window runs. Draw logging stays on while it watches.
class ScreenWatch {
public:
    explicit ScreenWatch(GameSim& sim);
    ~ScreenWatch();
    ScreenWatch(const ScreenWatch&) = delete;
    ScreenWatch& operator=(const ScreenWatch&) = delete;

    long faults() const { return faults_; }
    // The first few faults, each with its frame, room and drawer.
    const std::string& report() const { return report_; }
    long frames() const { return frames_; }

private:
    void scan();
    GameSim& sim_;
    long faults_ = 0, frames_ = 0;
    std::string report_;
};

} // namespace support
