/*
 * Turns the command line into one SimOptions, or stops at the first mistake with a message.
 * parse_sim_args walks the arguments once from left to right and reads script and number files as
 * it meets them. Checks between options wait until after that loop, because the options may come
 * in any order. The small readers at the top insist that the whole text is used, so trailing
 * characters are an error. Globals, objects and rooms are not looked up while parsing, since that
 * needs a loaded world; room_named_or_numbered does it later for the room.
 */
#include "app/sim_options.hpp"

#include "app/game_options.hpp"
#include "engine/core/file_read.hpp"
#include "engine/core/line_reader.hpp"
#include "engine/core/named_vars.hpp"
#include "engine/core/numbers.hpp"
#include "engine/input/codes.hpp"
#include "engine/input/names.hpp"
#include "engine/world/room.hpp"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace app {

namespace {

// from_chars stops at the first character it cannot use, so the end pointer has to be compared:
// "12x" stops at the x and is refused. A minus sign is taken, a plus sign or a leading blank is
// not, and a number too large for long fails through ec. Use out only on true, as "12x" has
// already stored 12 there.
bool to_long(std::string_view s, long& out) {
    const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return !s.empty() && ec == std::errc() && p == s.data() + s.size();
}

// Finite only: from_chars takes "nan" and "inf" too.
bool to_double(std::string_view s, double& out) {
    const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return !s.empty() && ec == std::errc() && p == s.data() + s.size() && std::isfinite(out);
}

// "FRAME:FILE"
bool frame_file(std::string_view s, std::pair<long, std::string>& out) {
    // The first colon splits, so the file name may contain more of them: "3:a:b.png" gives frame 3
    // and file "a:b.png".
    const auto colon = s.find(':');
    // Refuses "3:", which has no file name. A missing frame, as in ":a.png", is left for to_long
    // to refuse as empty.
    if (colon == std::string_view::npos || colon + 1 >= s.size()) return false;
    long f = 0;
    if (!to_long(s.substr(0, colon), f) || f < 0) return false;
    out = {f, std::string(s.substr(colon + 1))};
    return true;
}

// The parsed value is dropped. The options keep the text, which is parsed again when it is
// written, so this only makes a bad value fail early and with a reason.
bool check_value_arg(std::string_view text, std::string& why) {
    eng::Value v;
    return eng::parse_value_checked(text, v, why);
}

// A text file named on the command line: a regular file of a sane size (a device or a FIFO
// would read without end).
bool read_arg_file(const std::string& path, std::string& text, std::string& why) {
    eng::FileRead r = eng::read_file(path, eng::file_kind::script);
    if (r.status == eng::FileRead::Status::ok) {
        text = std::move(r.bytes);
        return true;
    }
    // An absent file gets a plain wording of its own; any other failure puts the reader's reason
    // after the path.
    why = r.status == eng::FileRead::Status::absent ? "no file '" + path + "'"
                                                    : "'" + path + "': " + r.error;
    return false;
}

} // namespace

// The two limits are built from the constants that the checks use, so they cannot drift apart. The
// defaults named in the text, seed 1 and 1 frame, repeat the initial values in SimOptions and have
// to be changed together with them.
std::string sim_usage() {
    return "usage: glimstar-sim [options]\n"
           "  --data DIR            the data package (default: the built-in one)\n"
           "  --save-dir DIR        settings and saves (default: a new temporary folder)\n"
           "  --seed N              the random generator's seed (default 1)\n"
           "  --room N|NAME         start in this room, the hero arriving as after a room change\n"
           "  --at X,Y              where the hero arrives (with --room)\n"
           "  --no-hero             with --room: the room starts as after a room change, but\n"
           "                        the hero is not made\n"
           "  --frames N            frames to run (default 1)\n"
           "  --input FILE          an input script: FRAME down|up KEY lines at their frames,\n"
           "                        steps (tap, hold KEY... until COND within N, expect COND,\n"
           "                        ...) one after another; without --frames the run lasts\n"
           "                        as long as the script, which fails it with status 1\n"
           "  --set NAME=VALUE      a global, before start-up and after it (repeatable)\n"
           "  --set-at FRAME:NAME=VALUE\n"
           "                        at the start of that frame, a global or OBJ.field (every\n"
           "                        instance of OBJ and its child types; repeatable)\n"
           "  --random FILE         numbers that irandom and random return first, in order\n"
           "                        (blank-separated, # comments), then the seeded generator\n"
           "  --trace A,B,...       a CSV line a frame: globals, OBJ.field, count(OBJ)\n"
           "  --dump FRAME:FILE     JSON of every global and instance after that frame\n"
           "  --png FRAME:FILE      the picture of that frame\n"
           "  --draw-log FRAME:FILE every draw call of that frame in order, one a line: kind,\n"
           "                        layer, instance, position, sprite and frame or text, font,\n"
           "                        colour (0xBBGGRR), alpha, alignment\n"
           "  --audio-log           one line per sound call\n"
           "  --help                print this and exit\n"
           "A VALUE is true, false, a number or \"text\"; OBJ is an object's name or number.\n"
           "Numbers are plain decimals: positions within +-" +
           eng::to_string(eng::max_position) + ", values within +-" +
           eng::to_string(eng::max_value_number) +
           ".\n"
           "In room files, 'instance OBJ X Y FIELD=VALUE...' sets any field that --trace can\n"
           "read on that instance, after its Create and before its creation code.\n";
}

bool room_number(std::string_view s, int& out) {
    // Needed because from_chars alone would accept "-3". After this scan only a number too large
    // for int can still fail. Leading zeros are fine: "007" is 7.
    if (s.empty() || s.find_first_not_of("0123456789") != std::string_view::npos) return false;
    const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

// The name is tried first, so a room that is called "12" is found before room number 12.
int room_named_or_numbered(const eng::RoomTable& rooms, std::string_view s) {
    int room = rooms.number_of(s);
    // Set back to -1 by hand, so the result on failure does not depend on what number_of or
    // room_number left in room.
    if (room < 0 && !room_number(s, room)) room = -1;
    return room;
}

std::optional<SimOptions> parse_sim_args(const std::vector<std::string>& args, std::string& error) {
    // These options hold one value, so giving one twice is an error. --set, --set-at, --trace and
    // the output options append and may be repeated; repeating a plain switch changes nothing.
    static constexpr std::string_view single[] = {"--data",   "--save-dir", "--seed",  "--room",
                                                  "--frames", "--at",       "--input", "--random"};
    SingleOptions once(single);
    SimOptions o;
    bool& frames_given = o.frames_given;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (!once.first_time(a, error)) return std::nullopt;
        // Takes the next argument and moves i past it, so the loop does not read it as an option.
        // It is taken whatever it looks like: "--room --help" asks for a room named "--help". The
        // reference a was bound before i moved and still names the option.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--help") {
            o.help = true;
        } else if (a == "--no-hero") {
            o.no_hero = true;
        } else if (a == "--audio-log") {
            o.audio_log = true;
        } else if (a == "--data" || a == "--save-dir") {
            if (!value(v)) return std::nullopt;
            // An empty folder must be refused, because an empty string in SimOptions means that
            // the option was not given.
            if (v.empty()) {
                error = a + " needs a folder";
                return std::nullopt;
            }
            (a == "--data" ? o.data_dir : o.save_dir) = v;
        } else if (a == "--room") {
            if (!value(o.room)) return std::nullopt;
            if (o.room.empty()) {
                error = "--room needs a room number or name";
                return std::nullopt;
            }
        } else if (a == "--seed") {
            long n = 0;
            if (!value(v)) return std::nullopt;
            // Negative numbers are ruled out here, so the cast to an unsigned seed keeps the
            // value.
            if (!to_long(v, n) || n < 0) {
                error = "--seed takes a whole number, not '" + v + "'";
                return std::nullopt;
            }
            o.seed = static_cast<std::uint64_t>(n);
        } else if (a == "--frames") {
            if (!value(v)) return std::nullopt;
            // Parsed straight into o.frames; a bad value left there is never seen, since the
            // function then returns nullopt.
            if (!to_long(v, o.frames) || o.frames < 1) {
                error = "--frames takes a whole number above 0, not '" + v + "'";
                return std::nullopt;
            }
            // Keeps an explicit "--frames 1" apart from the default of 1, which matters when a
            // script would otherwise set the length.
            frames_given = true;
        } else if (a == "--at") {
            if (!value(v)) return std::nullopt;
            // Only the first comma splits, so "1,2,3" fails because "2,3" is no number. to_double
            // has already refused nan, which would slip past the range tests, as every comparison
            // with it is false.
            const auto comma = v.find(',');
            double x = 0, y = 0;
            if (comma == std::string::npos || !to_double(std::string_view(v).substr(0, comma), x) ||
                !to_double(std::string_view(v).substr(comma + 1), y) ||
                std::fabs(x) > eng::max_position || std::fabs(y) > eng::max_position) {
                error = "--at takes X,Y within +-" + eng::to_string(eng::max_position) + ", not '" +
                        v + "'";
                return std::nullopt;
            }
            o.at = {x, y};
        } else if (a == "--input") {
            if (!value(o.input_file)) return std::nullopt;
            std::string text, why;
            if (!read_arg_file(o.input_file, text, why)) {
                error = "--input: " + why;
                return std::nullopt;
            }
            // Parsed right away, so the script's start line is known to the checks after the loop.
            if (!parse_input_script(text, o.input, error, o.input_file)) return std::nullopt;
        } else if (a == "--random") {
            if (!value(v)) return std::nullopt;
            std::string text, why;
            if (!read_arg_file(v, text, why)) {
                error = "--random: " + why;
                return std::nullopt;
            }
            if (!parse_number_list(text, o.random, error, v)) return std::nullopt;
        } else if (a == "--set") {
            if (!value(v)) return std::nullopt;
            // The first '=' splits, so a text value may hold more of them: msg="a=b" has the name
            // msg. An '=' in first place leaves no name and is refused.
            const auto eq = v.find('=');
            std::string why;
            if (eq == std::string::npos || eq == 0) {
                error = "--set takes NAME=VALUE, not '" + v + "'";
                return std::nullopt;
            }
            if (!check_value_arg(std::string_view(v).substr(eq + 1), why)) {
                error = "--set " + v.substr(0, eq) + ": " + why;
                return std::nullopt;
            }
            // Only a dot before the '=' makes it a field. In x=1.5 the '=' is at 1 and the dot at
            // 3, so it passes, and with no dot find returns npos, which is never below eq.
            if (v.find('.') < eq) {
                error = "--set takes a global; a field needs instances: --set-at 0:" + v;
                return std::nullopt;
            }
            o.sets.emplace_back(v.substr(0, eq), v.substr(eq + 1));
        } else if (a == "--set-at") {
            if (!value(v)) return std::nullopt;
            const auto colon = v.find(':');
            const auto eq = v.find('=');
            long f = 0;
            std::string why;
            // eq must leave room for a name of at least one character. "5:x=1" has its colon at 1
            // and '=' at 3, which just passes, while "5:=1" has '=' at 2 and fails. The npos tests
            // come first, so colon + 2 cannot wrap around.
            if (colon == std::string::npos || eq == std::string::npos || eq < colon + 2 ||
                !to_long(std::string_view(v).substr(0, colon), f) || f < 0) {
                error = "--set-at takes FRAME:NAME=VALUE, not '" + v + "'";
                return std::nullopt;
            }
            if (!check_value_arg(std::string_view(v).substr(eq + 1), why)) {
                error = "--set-at " + v.substr(0, eq) + ": " + why;
                return std::nullopt;
            }
            // The length leaves out both separators: for "5:x=1" it is 3 - 1 - 1 = 1, the name x.
            o.set_at.push_back({f, v.substr(colon + 1, eq - colon - 1), v.substr(eq + 1)});
        } else if (a == "--trace") {
            if (!value(v)) return std::nullopt;
            std::string item;
            std::istringstream in(v);
            // Empty items are skipped, so "a,,b" gives two columns. A lone "," gives none and is
            // refused below, unless an earlier --trace already added a name.
            while (std::getline(in, item, ','))
                if (!item.empty()) o.trace.push_back(item);
            if (o.trace.empty()) {
                error = "--trace needs at least one name";
                return std::nullopt;
            }
        } else if (a == "--dump" || a == "--png" || a == "--draw-log") {
            if (!value(v)) return std::nullopt;
            std::pair<long, std::string> ff;
            if (!frame_file(v, ff)) {
                error = a + " takes FRAME:FILE, not '" + v + "'";
                return std::nullopt;
            }
            (a == "--dump" ? o.dumps : a == "--png" ? o.pngs : o.draw_logs).push_back(ff);
        } else {
            error = "unknown argument '" + a + "'";
            return std::nullopt;
        }
    }
    // Done after the loop, so it makes no difference whether --room stands before or after
    // --input.
    if (!o.input.start_room.empty()) {
        if (!o.room.empty()) {
            error = "--room and the start line of '" + o.input_file + "' both name a room";
            return std::nullopt;
        }
        o.room = o.input.start_room;
        // A position on the command line wins over the script's, while two rooms are a conflict.
        if (!o.at) o.at = o.input.start_at;
    }
    // Has to follow the step above, so that --at and --no-hero may also rest on a room named by
    // the script.
    if ((o.at || o.no_hero) && o.room.empty()) {
        error = std::string(o.at ? "--at" : "--no-hero") + " needs --room";
        return std::nullopt;
    }
    // o.at may have come from the script's start line, so a script that gives a position conflicts
    // with --no-hero too.
    if (o.at && o.no_hero) {
        error = "--at places the hero that --no-hero leaves out";
        return std::nullopt;
    }
    // a script's length shows only as it runs
    if (!o.input_file.empty() && !frames_given) return o;
    // With --frames 10 the last frame is 9, so frame 10 is refused here and does not silently pass
    // without effect. The message says "default" when the count was not given.
    for (const SetAt& s : o.set_at)
        if (s.frame >= o.frames) {
            error = "--set-at frame " + std::to_string(s.frame) + " is never run (" +
                    (frames_given ? "" : "default ") + "--frames " + std::to_string(o.frames) + ")";
            return std::nullopt;
        }
    // The same rule for outputs: one that could never be written would otherwise show only as a
    // failed run at the very end.
    for (const auto* outputs : {&o.dumps, &o.pngs, &o.draw_logs})
        for (const auto& [frame, file] : *outputs)
            if (frame >= o.frames) {
                error = "frame " + std::to_string(frame) + " of '" + file + "' is never run (" +
                        (frames_given ? "" : "default ") + "--frames " + std::to_string(o.frames) +
                        ")";
                return std::nullopt;
            }
    return o;
}

// Appends to out without clearing it. On failure the numbers before the bad word stay there: "1 2
// x" leaves 1 and 2. parse_sim_args then drops the whole result.
bool parse_number_list(std::string_view text, std::vector<double>& out, std::string& error,
                       const std::string& origin) {
    std::vector<std::string> errors;
    eng::LineReader in(text, origin, errors, eng::Comments::trailing);
    // The error list doubles as the stop flag. The break below leaves only the words of one line;
    // it is the entry made for the bad word that ends the outer loop, so at most the first bad
    // word is reported.
    while (errors.empty() && in.next())
        for (std::string_view w : in.words())
            if (double d = 0;
                in.real("number", w, -eng::max_value_number, eng::max_value_number, d))
                out.push_back(d);
            else
                break;
    if (errors.empty()) return true;
    error = errors.front();
    return false;
}

} // namespace app
