// The command line of glimstar, the game in a window.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace app {

// The options of a command line that take one value: a second one would silently take the
// first one's place, so it is refused.
class SingleOptions {
public:
    explicit SingleOptions(std::span<const std::string_view> names) : names_(names) {}
    // False with "OPTION is given twice" in error when arg is one of them and came before.
    bool first_time(std::string_view arg, std::string& error);

private:
    std::span<const std::string_view> names_;
    std::vector<std::string_view> seen_;
};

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
