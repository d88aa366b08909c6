/*
 * Turns a list of argument words into a GameOptions, or into one message for the first fault.
 * parse_game_args walks the words once from left to right, lets SingleOptions refuse a repeated
 * value option, and then takes that option's value from the next word.
 */
#include "app/game_options.hpp"

#include <algorithm>
#include <charconv>

namespace app {

bool SingleOptions::first_time(std::string_view arg, std::string& error) {
    if (std::find(names_.begin(), names_.end(), arg) == names_.end()) return true;
    if (std::find(seen_.begin(), seen_.end(), arg) != seen_.end()) {
        error = std::string(arg) + " is given twice; it takes one value";
        return false;
    }
    // seen_ keeps views, not copies, so the strings behind arg must outlive this object, as the
    // elements of args do in parse_game_args.
    seen_.push_back(arg);
    return true;
}

std::string game_usage() {
    return "usage: glimstar [--save-dir DIR] [--data DIR] [--frames N] [--help]\n"
           "  --save-dir DIR  keep settings and saves in DIR (default: $XDG_DATA_HOME/glimstar,\n"
           "                  else ~/.local/share/glimstar)\n"
           "  --data DIR      read the data package from DIR\n"
           "  --frames N      quit after N frames (for timing runs)\n"
           "  --help          print this and exit\n";
}

std::optional<GameOptions> parse_game_args(const std::vector<std::string>& args,
                                           std::string& error) {
    static constexpr std::string_view single[] = {"--save-dir", "--data", "--frames"};
    SingleOptions once(single);
    GameOptions o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (!once.first_time(a, error)) return std::nullopt;
        if (a == "--help") {
            o.help = true;
        } else if (a == "--save-dir" || a == "--data") {
            // An empty folder is refused because an empty string in GameOptions stands for the
            // default.
            if (i + 1 >= args.size() || args[i + 1].empty()) {
                error = a + " needs a folder";
                return std::nullopt;
            }
            (a == "--data" ? o.data_dir : o.save_dir) = args[++i];
        } else if (a == "--frames") {
            const std::string v = i + 1 < args.size() ? args[++i] : "";
            const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), o.frames);
            // from_chars stops at the first character it can't use: '12x' yields 12 with end
            // before the x, so end is compared as well.
            if (v.empty() || ec != std::errc() || end != v.data() + v.size() || o.frames < 1) {
                error = "--frames takes a whole number above 0, not '" + v + "'";
                return std::nullopt;
            }
        } else {
            error = "unknown argument '" + a + "'";
            return std::nullopt;
        }
    }
    return o;
}

} // namespace app
