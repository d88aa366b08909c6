// The command line of glimstar-sim and its input scripts.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace app {

struct InputEvent {
    enum class Kind {
        KeyDown,
        KeyUp,
        ButtonDown,
        ButtonUp,
        Focus,
        PadConnect,
        PadDisconnect,
        Axis
    };
    long frame = 0;
    Kind kind = Kind::KeyDown;
    int code = 0; // key code, button or axis
    int pad = 0;
    double value = 0; // axis value; focus: 1 on, 0 off
};

// Positions beyond eng::max_position and values beyond eng::max_value_number are refused.
// Input scripts and number lists larger than this are refused.
inline constexpr std::uintmax_t max_script_bytes = 4u << 20;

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
    std::optional<std::pair<double, double>> at; // hero arrival for --room
    bool no_hero = false;                        // --room without the hero
    std::string input_file;
    std::vector<InputEvent> input;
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

// nullopt with a message in error on a bad command line.
std::optional<SimOptions> parse_sim_args(const std::vector<std::string>& args, std::string& error);

// One event a line: "FRAME down KEY", "FRAME up KEY", "FRAME focus on|off",
// "FRAME pad-connect N", "FRAME pad-disconnect N", "FRAME axis N AXIS VALUE". KEY is a key name
// (vk_left, a letter or digit) or a pad button (gp_face1, or gp_face1@N for pad N). Blank lines
// and lines starting with '#' are skipped; FRAME is 0 to max_script_frame, an axis value -1 to 1.
// False with "ORIGIN:N: ..." (or "line N: ..." without an origin) in error on a fault.
inline constexpr long max_script_frame = 100'000'000; // over 19 days at 60 frames a second
bool parse_input_script(std::string_view text, std::vector<InputEvent>& out, std::string& error,
                        const std::string& origin = {});

// Numbers separated by blanks or line ends; '#' starts a comment that runs to the line's end.
// False with "ORIGIN:N: ..." in error on a word that is no number within +-eng::max_value_number.
bool parse_number_list(std::string_view text, std::vector<double>& out, std::string& error,
                       const std::string& origin = {});

} // namespace app
