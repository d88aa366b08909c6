// Where settings and saves live: --save-dir DIR, else $XDG_DATA_HOME/NAME, else
// ~/.local/share/NAME, NAME being the program's (engine/core/program.hpp). The folder is made on
// the first write, not here.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace eng {

// The program passes --save-dir here before the runner starts; an empty path clears it.
void set_save_dir(const std::filesystem::path& dir);
// The save folder for this process, from the override and the environment.
std::filesystem::path save_dir();

// The rule behind save_dir(), with the environment handed in (nullptr for an unset variable).
std::filesystem::path resolve_save_dir(const std::filesystem::path& override_dir,
                                       const char* xdg_data_home, const char* home);

// A bare file name such as "savedata.ini" joined to dir. Names that could reach outside dir
// (absolute paths, "..", path separators, empty names) give nullopt and are reported.
std::optional<std::filesystem::path> save_file_path(const std::filesystem::path& dir,
                                                    std::string_view name);

} // namespace eng
