// The command line of glimstar-sim and its input scripts.
#pragma once

#include "app/input_script.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace eng {
class RoomTable;
} // namespace eng

namespace app {

// Positions beyond eng::max_position and values beyond eng::max_value_number are refused;
// input scripts and number lists larger than max_script_bytes too.

// --set-at FRAME:NAME=VALUE: a global or OBJ.field written at the start of a frame.
struct SetAt {
    long frame = 0;
    std::string name;
    std::string value; // as given; eng::parse_value_arg reads it
};

struct SimOptions {
    std::string data_dir;
    std::string save_dir; // empty: a new temporary directory
    std::uint64_t seed = 1;
    std::string room; // number or name; empty: the first room
    long frames = 1;
    bool frames_given = false; // else a run with --input lasts as long as its script
    std::optional<std::pair<double, double>> at; // hero arrival for --room
    bool no_hero = false;                        // --room without the hero
    std::string input_file;
    InputScript input;
    std::vector<std::pair<std::string, std::string>> sets; // name, value text
    std::vector<SetAt> set_at;
    std::vector<std::string> trace;
    std::vector<std::pair<long, std::string>> dumps; // frame, file
    std::vector<std::pair<long, std::string>> pngs;
    std::vector<std::pair<long, std::string>> draw_logs;
    std::vector<double> random; // what irandom and random return first
    bool audio_log = false;
    bool help = false;
};

std::string sim_usage();

// A room given by number: decimal digits only, within int (no sign, no hex, no trailing text).
bool room_number(std::string_view s, int& out);
// A room given by name, else by number (not checked against the table); -1 when neither.
int room_named_or_numbered(const eng::RoomTable& rooms, std::string_view s);

// nullopt with a message in error on a bad command line.
std::optional<SimOptions> parse_sim_args(const std::vector<std::string>& args, std::string& error);

// Numbers separated by blanks or line ends; '#' starts a comment that runs to the line's end.
// False with "ORIGIN:N: ..." in error on a word that is no number within +-eng::max_value_number.
bool parse_number_list(std::string_view text, std::vector<double>& out, std::string& error,
                       const std::string& origin = {});

} // namespace app
