// The settings file "savedata.ini": its name, its sections, and every key of "options" and
// "extras" with the form it is stored in and the default its readers pass. Several objects read
// the same key (the boot object and the language screen both read "fullscreen"), so the default
// lives with the key and every reader gets the same one.
#pragma once

#include "engine/core/value.hpp"
#include "engine/io/ini.hpp"

#include <string_view>

namespace game::settings {

inline constexpr std::string_view file_name = "savedata.ini";

inline constexpr std::string_view section_options = "options";
inline constexpr std::string_view section_extras = "extras";
inline constexpr std::string_view section_game_one = "game one";
inline constexpr std::string_view section_game_two = "game two";
inline constexpr std::string_view section_game_three = "game three";

// The section of save slot 1, 2 or 3; "" for any other number.
constexpr std::string_view slot_section(int slot) {
    switch (slot) {
    case 1:
        return section_game_one;
    case 2:
        return section_game_two;
    case 3:
        return section_game_three;
    default:
        return {};
    }
}

// Hero mode of the game in a slot: the slot entries of the save and load menus read it too.
inline constexpr std::string_view slot_key_hero_mode = "hmodeactive";

// A flag: stored as the text "1"/"0", read back as that text (a boolean default gives "1"/"0").
struct FlagKey {
    std::string_view section;
    std::string_view key;
    bool def;
};
// A number: stored in "%f" form, read back as a number.
struct NumberKey {
    std::string_view section;
    std::string_view key;
    double def;
};

// clang-format off
// Section "options".
inline constexpr FlagKey   aspect            {.section = section_options, .key = "aspect",            .def = false};
inline constexpr FlagKey   wide              {.section = section_options, .key = "wide",              .def = false};
inline constexpr NumberKey window_scale      {.section = section_options, .key = "window_scale",      .def = 1};
inline constexpr FlagKey   fullscreen        {.section = section_options, .key = "fullscreen",        .def = true};
inline constexpr FlagKey   remastered        {.section = section_options, .key = "remastered",        .def = false};
inline constexpr FlagKey   autosave          {.section = section_options, .key = "autosave",          .def = true};
inline constexpr FlagKey   subtitles         {.section = section_options, .key = "subtitles",         .def = true};
inline constexpr FlagKey   intro_skip        {.section = section_options, .key = "intro_skip",        .def = false};
inline constexpr NumberKey character         {.section = section_options, .key = "character",         .def = 0};
inline constexpr FlagKey   vibration         {.section = section_options, .key = "vibration",         .def = true};
inline constexpr FlagKey   ccontrols_enabled {.section = section_options, .key = "ccontrols_enabled", .def = false};
// The slot saved last: 1, 2 or 3; 0 while no slot was ever saved. Only the saves write it.
inline constexpr NumberKey last_sslot        {.section = section_options, .key = "last_sslot",        .def = 0};
// Section "extras".
inline constexpr FlagKey   unlocked          {.section = section_extras,  .key = "unlocked",          .def = false};
inline constexpr FlagKey   hmode             {.section = section_extras,  .key = "hmode",             .def = false};
inline constexpr FlagKey   cheats_u          {.section = section_extras,  .key = "cheats_u",          .def = false};
inline constexpr NumberKey gbeat             {.section = section_extras,  .key = "gbeat",             .def = 0};
// clang-format on

// Reads and writes in the key's form; the file must be open (ini_open(file_name)).
inline eng::Value read(const FlagKey& k) {
    return eng::ini_read_string(k.section, k.key, k.def);
}
inline double read(const NumberKey& k) {
    return eng::ini_read_real(k.section, k.key, k.def);
}
inline void write(const FlagKey& k, const eng::Value& v) {
    eng::ini_write_string(k.section, k.key, v);
}
inline void write(const NumberKey& k, double v) {
    eng::ini_write_real(k.section, k.key, v);
}

} // namespace game::settings
