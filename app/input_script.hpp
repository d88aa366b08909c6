// Input scripts: what glimstar-sim --input and the playthrough tests feed the game, and the
// player that runs one against a runner frame by frame.
#pragma once

#include "engine/core/file_read.hpp"
#include "engine/core/value.hpp"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace eng {
class Runner;
class HeadlessVideo;
} // namespace eng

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
    long frame = 0; // timed lines only
    Kind kind = Kind::KeyDown;
    int code = 0; // key code, button or axis
    int pad = 0;
    double value = 0; // axis value; focus: 1 on, 0 off
};

// NAME OP VALUE, read after a frame: NAME is a global, OBJ.field (the first instance's),
// count(OBJ) or room; VALUE is true, false, a number, "text", or a room's name after room.
struct Condition {
    enum class Op { eq, ne, lt, le, gt, ge };
    std::string name;
    Op op = Op::eq;
    eng::Value value;
    std::string text; // as written, for reports
};

// A key held through a hold step; every > 0 taps it instead: down on the step's frames 0,
// every, 2 * every ..., up on the frame after each.
struct HeldKey {
    InputEvent down;
    int every = 0;
};

// A step is small, whatever it holds: a script of a million waits stays a few megabytes. What
// only some steps have (keys, events, a condition, a value) lies in the script's tables.
struct ScriptStep {
    enum class Kind : std::uint8_t {
        input,  // down/up KEY...: now
        hold,   // tap, wait, hold ... for N, [hold ...] until COND within N
        expect, // expect COND
        set     // set NAME=VALUE
    };
    static constexpr std::uint32_t none = ~std::uint32_t(0);
    Kind kind = Kind::input;
    int line = 0;
    std::int32_t frames = 0; // hold: its length, or the limit of its condition
    // input: its events in InputScript::events; hold: its keys in InputScript::keys
    std::uint32_t first = 0, count = 0;
    // hold with a condition, expect: the condition in InputScript::conditions; set: the value
    // in InputScript::sets
    std::uint32_t detail = none;
};

struct InputScript {
    std::string origin; // the file, for reports
    // Timed lines ("FRAME EVENT"), in frame order: each at the start of its frame, whatever the
    // steps are doing.
    std::vector<InputEvent> timed;
    // The other lines, one after another, and what their steps hold.
    std::vector<ScriptStep> steps;
    std::vector<InputEvent> events;
    std::vector<HeldKey> keys;
    std::vector<Condition> conditions;
    std::vector<std::pair<std::string, eng::Value>> sets; // name, value

    std::span<const InputEvent> events_of(const ScriptStep& s) const;
    std::span<const HeldKey> keys_of(const ScriptStep& s) const;
    // The condition a hold step waits for (nullptr for none), or an expect step's.
    const Condition* condition_of(const ScriptStep& s) const;
    const std::pair<std::string, eng::Value>& set_of(const ScriptStep& s) const;
    // "start ROOM [X,Y]": where the run starts; empty: the game's own start.
    std::string start_room;
    std::optional<std::pair<double, double>> start_at;

    // The set steps before the first step that runs a frame: the state the run starts from
    // (the caller applies them before the start too, as glimstar-sim's --set).
    std::vector<std::pair<std::string, eng::Value>> leading_sets() const;
    // Removes those set steps: the run starts from a state made elsewhere.
    void drop_leading_sets();
    // The frame after the last timed line (0 without one).
    long timed_end() const { return timed.empty() ? 0 : timed.back().frame + 1; }
};

// Input scripts larger than this are refused.
inline constexpr std::uintmax_t max_script_bytes = eng::file_kind::script.max_bytes;
// over 19 days at 60 frames a second; within a step's frame count
inline constexpr long max_script_frame = 100'000'000;

// The lines of an input script, one a line; blank lines and lines starting with '#' are
// skipped. KEY is a key name (vk_left, a letter or digit) or a pad button (gp_face1, or
// gp_face1@N for pad N).
//   FRAME down|up KEY, FRAME focus on|off, FRAME pad-connect|pad-disconnect N,
//   FRAME axis N AXIS VALUE     at the start of that frame (0 to max_script_frame)
//   start ROOM [X,Y]            the first line only: the run starts in ROOM (name or number)
//   set NAME=VALUE              a global or OBJ.field, now
//   down KEY...  /  up KEY...   now
//   tap KEY...                  down for one frame, then up
//   wait N                      N frames
//   hold KEY[/N]... for N       the keys down for N frames (KEY/N: tapped every N frames)
//   [hold KEY[/N]...] until COND within N
//                               frames run, the keys down, until COND holds; N frames
//                               without it fail the run
//   expect COND                 fails the run unless COND holds
// COND is NAME OP VALUE with OP one of == != < <= > >=. False with "ORIGIN:N: ..." (or
// "line N: ..." without an origin) in error on a fault.
bool parse_input_script(std::string_view text, InputScript& out, std::string& error,
                        const std::string& origin = {});

// Resolves what needs the loaded game: the names of conditions and sets, room names. False
// with "ORIGIN:N: ..." in error on an unknown name.
bool bind_input_script(eng::Runner& runner, InputScript& script, std::string& error);

// Applies a device event to the runner's headless input (focus goes to the video device).
void apply_input(eng::Runner& runner, eng::HeadlessVideo& video, const InputEvent& e);

// Runs a bound script: call before_frame before each frame the caller runs.
class ScriptPlayer {
public:
    ScriptPlayer(const InputScript& script, eng::Runner& runner, eng::HeadlessVideo& video);

    // Applies what is due before the next frame: timed lines of that frame, then steps until
    // one needs a frame run. False once every step has ended, or when the run failed.
    bool before_frame();
    bool failed() const { return !error_.empty(); }
    // "ORIGIN:LINE: what failed (frame F, room R, hero at X,Y)".
    const std::string& error() const { return error_; }
    // Frames run since the start, as before_frame counts them.
    long frame() const { return frame_; }

private:
    eng::Value read(const std::string& name) const;
    bool holds(const Condition& c) const;
    std::string where() const;
    void fail(const ScriptStep& s, const std::string& why);
    void release(const ScriptStep& s);

    const InputScript& script_;
    eng::Runner& runner_;
    eng::HeadlessVideo& video_;
    std::size_t next_timed_ = 0;
    std::size_t step_ = 0;
    long step_frames_ = -1; // frames the current hold step has run; -1 before its start
    long frame_ = -1;       // frames run before this before_frame
    std::string error_;
};

} // namespace app
