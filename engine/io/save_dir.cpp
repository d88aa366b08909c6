/*
 * Picks the folder that saves go into and builds file paths inside it. A folder given through
 * set_save_dir() is held in a function-local static and wins over the environment. Without one,
 * resolve_save_dir() tries the two base folders in turn, and save_dir() adds the fallbacks that
 * ask the system: the password database, then the working folder. No result is cached, so a call
 * to save_dir() reads the override and the environment anew.
 */
#include "engine/io/save_dir.hpp"

#include "engine/core/log.hpp"
#include "engine/core/program.hpp"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace eng {

namespace {
// Process-wide, like the command line it comes from.
std::filesystem::path& save_dir_override() {
    static std::filesystem::path dir;
    return dir;
}

// Null, empty and relative bases fail: "/srv/data" passes, "data" does not.
bool usable_base(const char* dir) {
    return dir && dir[0] == '/';
}

} // namespace

void set_save_dir(const std::filesystem::path& dir) {
    std::error_code ec;
    // Absolute now, so a later change of working folder cannot move the saves.
    save_dir_override() = dir.empty() ? dir : std::filesystem::absolute(dir, ec);
    // absolute() returns an empty path on error, which would clear the override, so the path as
    // given is put back.
    if (ec) save_dir_override() = dir;
}

std::filesystem::path resolve_save_dir(const std::filesystem::path& override_dir,
                                       const char* xdg_data_home, const char* home) {
    if (!override_dir.empty()) return override_dir;
    // Relative XDG paths are invalid by the XDG rules and are ignored, as are empty ones.
    if (usable_base(xdg_data_home)) return std::filesystem::path(xdg_data_home) / program_name();
    if (usable_base(home)) return std::filesystem::path(home) / ".local/share" / program_name();
    return {};
}

std::filesystem::path save_dir() {
    auto dir =
        resolve_save_dir(save_dir_override(), std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    if (!dir.empty()) return dir;
    // Reached when neither variable was usable; the home folder found here must be absolute too.
    if (const passwd* pw = getpwuid(getuid()); pw && usable_base(pw->pw_dir)) {
        return std::filesystem::path(pw->pw_dir) / ".local/share" / program_name();
    }
    log_warn_once("save-dir-none", "no HOME or XDG_DATA_HOME: saving into ./" + program_name());
    std::error_code ec;
    return std::filesystem::absolute(program_name(), ec);
}

std::optional<std::filesystem::path> save_file_path(const std::filesystem::path& dir,
                                                    std::string_view name) {
    // The explicit length 3 keeps the NUL among the refused characters, where a plain literal
    // would end before it. "a/b" is refused, "a..b" passes.
    const bool bad = name.empty() || name == "." || name == ".." ||
                     name.find_first_of(std::string_view("/\\\0", 3)) != std::string_view::npos;
    if (bad) {
        log_warn("refusing save file name \"" + printable(name) +
                 "\": only plain names inside the save folder are allowed");
        return std::nullopt;
    }
    return dir / std::filesystem::path(std::string(name));
}

} // namespace eng
