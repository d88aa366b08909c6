// The command line of glimstar, the game in a window.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace app {

struct GameOptions {
    std::string data_dir; // empty: the built-in data package
    std::string save_dir; // empty: the default save folder
    long frames = 0;      // quit after this many frames (timing runs); 0: play until closed
    bool help = false;
};

std::string game_usage();

// nullopt with a message in error on a bad command line.
std::optional<GameOptions> parse_game_args(const std::vector<std::string>& args,
                                           std::string& error);

} // namespace app
