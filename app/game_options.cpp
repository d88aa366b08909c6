#include "app/game_options.hpp"

namespace app {

std::string game_usage() {
    return "usage: glimstar [--save-dir DIR] [--data DIR] [--help]\n"
           "  --save-dir DIR  keep settings and saves in DIR (default: $XDG_DATA_HOME/glimstar,\n"
           "                  else ~/.local/share/glimstar)\n"
           "  --data DIR      read the data package from DIR\n"
           "  --help          print this and exit\n";
}

std::optional<GameOptions> parse_game_args(const std::vector<std::string>& args,
                                           std::string& error) {
    GameOptions o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--help") {
            o.help = true;
        } else if (a == "--save-dir" || a == "--data") {
            if (i + 1 >= args.size() || args[i + 1].empty()) {
                error = a + " needs a folder";
                return std::nullopt;
            }
            (a == "--data" ? o.data_dir : o.save_dir) = args[++i];
        } else {
            error = "unknown argument '" + a + "'";
            return std::nullopt;
        }
    }
    return o;
}

} // namespace app
