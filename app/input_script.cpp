/*
 * Reads a script of input events and steps, checks its names against the loaded game, and plays it
 * into a runner one frame at a time. parse_input_script fills the flat tables of InputScript,
 * where a step refers to its keys, events, condition or value by index. bind_input_script then
 * checks those names and turns room names in conditions into numbers, so it has to run before a
 * ScriptPlayer does. The player walks two cursors over the result, one for the timed lines and one
 * for the steps, and sends device events through apply_input.
 */
#include "app/input_script.hpp"

#include "engine/backend/headless/video_headless.hpp"
#include "engine/core/line_reader.hpp"
#include "engine/core/log.hpp"
#include "engine/core/named_vars.hpp"
#include "engine/core/numbers.hpp"
#include "engine/input/codes.hpp"
#include "engine/input/names.hpp"
#include "engine/runner.hpp"
#include "engine/world/fields.hpp"

#include <algorithm>
#include <utility>

namespace app {

namespace {

using Kind = InputEvent::Kind;

// A key or pad button as its down event.
bool read_key(const eng::LineReader& in, std::string_view word, InputEvent& e) {
    // 'gp_face1@1' splits into the name 'gp_face1' and pad 1; without an '@' the pad stays as the
    // event had it, 0 for a fresh one.
    std::string_view name = word;
    const auto at = name.find('@');
    if (at != std::string_view::npos) {
        if (!in.whole("pad number", name.substr(at + 1), 0, eng::gamepad_slot_count - 1, e.pad))
            return false;
        name = name.substr(0, at);
    }
    if (const int button = eng::pad_button_from_name(name); button >= 0) {
        e.kind = Kind::ButtonDown;
        e.code = button;
        return true;
    }
    const int key = eng::key_code_from_name(name);
    // Pad buttons have returned by now, so an '@' here belongs to a keyboard key, which has no
    // pad: 'vk_left@1' is refused like an unknown name.
    if (key < 0 || at != std::string_view::npos) {
        in.fail("unknown key '" + std::string(word) + "'");
        return false;
    }
    e.kind = Kind::KeyDown;
    e.code = key;
    return true;
}

// Expects a down event: whatever isn't ButtonDown comes back as KeyUp. Code and pad are kept, so
// the release reaches the same key or button that was pressed.
InputEvent released(InputEvent e) {
    e.kind = e.kind == Kind::ButtonDown ? Kind::ButtonUp : Kind::KeyUp;
    return e;
}

// "FRAME EVENT ..." of the timed lines.
bool read_timed(const eng::LineReader& in, InputEvent& e) {
    if (in.size() < 2) {
        in.fail("expected 'FRAME EVENT ...'");
        return false;
    }
    if (!in.whole("frame", in[0], 0, max_script_frame, e.frame)) return false;
    const std::string_view kind = in[1];
    // The word count is part of each match, so a known event with too few or too many words ends
    // in the 'unknown event' report below.
    if ((kind == "down" || kind == "up") && in.size() == 3) {
        if (!read_key(in, in[2], e)) return false;
        if (kind == "up") e = released(e);
    } else if (kind == "focus" && in.size() == 3 && (in[2] == "on" || in[2] == "off")) {
        e.kind = Kind::Focus;
        e.value = in[2] == "on" ? 1 : 0;
    } else if ((kind == "pad-connect" || kind == "pad-disconnect") && in.size() == 3) {
        if (!in.whole("pad number", in[2], 0, eng::gamepad_slot_count - 1, e.pad)) return false;
        e.kind = kind == "pad-connect" ? Kind::PadConnect : Kind::PadDisconnect;
    } else if (kind == "axis" && in.size() == 5) {
        if (!in.whole("pad number", in[2], 0, eng::gamepad_slot_count - 1, e.pad)) return false;
        e.kind = Kind::Axis;
        e.code = eng::pad_axis_from_name(in[3]);
        if (e.code < 0) {
            in.fail("unknown axis '" + std::string(in[3]) + "'");
            return false;
        }
        if (!in.real("axis value", in[4], -1, 1, e.value)) return false;
    } else {
        in.fail("unknown event '" + std::string(in.text()) + "'");
        return false;
    }
    return true;
}

// NAME OP VALUE: words [from, to).
bool read_condition(const eng::LineReader& in, std::size_t from, std::size_t to, Condition& c) {
    static constexpr std::pair<std::string_view, Condition::Op> ops[] = {
        {"==", Condition::Op::eq}, {"!=", Condition::Op::ne}, {"<", Condition::Op::lt},
        {"<=", Condition::Op::le}, {">", Condition::Op::gt},  {">=", Condition::Op::ge}};
    // Callers pass the range between their own keywords, so a missing or extra word shows up here
    // as a wrong length, before in[from] is read.
    if (to != from + 3) {
        in.fail("expected a condition 'NAME OP VALUE'");
        return false;
    }
    c.name = std::string(in[from]);
    const auto op = std::find_if(std::begin(ops), std::end(ops),
                                 [&](const auto& o) { return o.first == in[from + 1]; });
    if (op == std::end(ops)) {
        in.fail("unknown comparison '" + std::string(in[from + 1]) + "' (==, !=, <, <=, >, >=)");
        return false;
    }
    c.op = op->second;
    std::string why;
    if (!eng::parse_value_checked(in[from + 2], c.value, why)) {
        in.fail(why);
        return false;
    }
    // Rebuilt with single spaces from the three words, because c.value alone no longer shows how
    // the value was written.
    c.text = c.name + " " + std::string(in[from + 1]) + " " + std::string(in[from + 2]);
    return true;
}

// At least 1, so a hold step without a condition always runs a frame before it ends.
bool read_frames(const eng::LineReader& in, std::string_view word, std::int32_t& out) {
    return in.whole("frame count", word, 1, max_script_frame, out);
}

// Table positions are stored in 32 bits to keep ScriptStep within the size asserted below.
std::uint32_t index(std::size_t i) {
    return static_cast<std::uint32_t>(i);
}

// The keys of a hold step, words [from, to): KEY or KEY/N.
bool read_held(const eng::LineReader& in, std::size_t from, std::size_t to, ScriptStep& s,
               InputScript& out) {
    // The keys of a step lie side by side in out.keys: first is taken before the pushes and count
    // after them. With 5 keys already stored, a step with two keys gets first 5 and count 2.
    s.first = index(out.keys.size());
    for (std::size_t i = from; i < to; ++i) {
        HeldKey k;
        std::string_view w = in[i];
        if (const auto slash = w.find('/'); slash != std::string_view::npos) {
            // The interval starts at 2 because a tap needs one frame down and one up; with 1, the
            // remainder in before_frame would always be 0 and the key would never be let go.
            if (!in.whole("tap interval", w.substr(slash + 1), 2, 1000, k.every)) return false;
            w = w.substr(0, slash);
        }
        if (!read_key(in, w, k.down)) return false;
        out.keys.push_back(k);
    }
    s.count = index(out.keys.size()) - s.first;
    return true;
}

bool read_step_condition(const eng::LineReader& in, std::size_t from, std::size_t to, ScriptStep& s,
                         InputScript& out) {
    Condition c;
    if (!read_condition(in, from, to, c)) return false;
    s.detail = index(out.conditions.size());
    out.conditions.push_back(std::move(c));
    return true;
}

// One step line; false after reporting.
bool read_step(const eng::LineReader& in, ScriptStep& s, InputScript& out) {
    const std::string_view verb = in[0];
    const std::size_t n = in.size();
    if ((verb == "down" || verb == "up") && n >= 2) {
        s.kind = ScriptStep::Kind::input;
        s.first = index(out.events.size());
        for (std::size_t i = 1; i < n; ++i) {
            InputEvent e;
            if (!read_key(in, in[i], e)) return false;
            out.events.push_back(verb == "up" ? released(e) : e);
        }
        s.count = index(out.events.size()) - s.first;
        return true;
    }
    // A tap is a hold of one frame: the key goes down before that frame, and the player releases
    // it at the next before_frame.
    if (verb == "tap" && n >= 2) {
        s.kind = ScriptStep::Kind::hold;
        s.frames = 1;
        return read_held(in, 1, n, s, out);
    }
    if (verb == "wait" && n == 2) {
        s.kind = ScriptStep::Kind::hold;
        return read_frames(in, in[1], s.frames);
    }
    // The length test comes first, so in[n - 2] can't reach before the line's start. A hold
    // without 'for' goes on to the 'until' form below.
    if (verb == "hold" && n >= 4 && in[n - 2] == "for") {
        s.kind = ScriptStep::Kind::hold;
        return read_held(in, 1, n - 2, s, out) && read_frames(in, in[n - 1], s.frames);
    }
    if (verb == "hold" || verb == "until") {
        // [hold KEY...] until NAME OP VALUE within N
        const auto until = std::find(in.words().begin(), in.words().end(), "until");
        const std::size_t u = static_cast<std::size_t>(until - in.words().begin());
        // A plain 'until' has u = 0, while a hold needs at least one key before it, so u >= 2. n <
        // u + 3 is tested before in[n - 2], which would wrap around on a line of one word. In
        // 'hold vk_left until hp < 3 within 60', n is 8 and u is 2: the keys are words [1, 2) and
        // the condition is words [3, 6).
        if (u == n || (verb == "hold") != (u >= 2) || n < u + 3 || in[n - 2] != "within") {
            in.fail("expected '[hold KEY...] until NAME OP VALUE within FRAMES'");
            return false;
        }
        s.kind = ScriptStep::Kind::hold;
        // For a plain 'until' the key range is [1, 0), which the loop in read_held takes as empty,
        // leaving a count of 0.
        return read_held(in, 1, u, s, out) && read_step_condition(in, u + 1, n - 2, s, out) &&
               read_frames(in, in[n - 1], s.frames);
    }
    if (verb == "expect" && n >= 2) {
        s.kind = ScriptStep::Kind::expect;
        return read_step_condition(in, 1, n, s, out);
    }
    if (verb == "set" && n == 2) {
        s.kind = ScriptStep::Kind::set;
        const std::string_view w = in[1];
        // The first '=' splits the word, so later ones belong to the value: 'a=b=c' gives the name
        // 'a' and the value text 'b=c'.
        const auto eq = w.find('=');
        std::string why;
        if (eq == std::string_view::npos || eq == 0) {
            in.fail("expected 'set NAME=VALUE'");
            return false;
        }
        eng::Value value;
        if (!eng::parse_value_checked(w.substr(eq + 1), value, why)) {
            in.fail(why);
            return false;
        }
        s.detail = index(out.sets.size());
        out.sets.emplace_back(std::string(w.substr(0, eq)), std::move(value));
        return true;
    }
    in.fail("unknown step '" + std::string(in.text()) + "'");
    return false;
}

// Goes by the kind alone. A hold whose condition is already true ends without a frame, but that is
// known only during the run, so it counts here too.
bool runs_a_frame(const ScriptStep& s) {
    return s.kind == ScriptStep::Kind::hold;
}

bool is_set(const ScriptStep& s) {
    return s.kind == ScriptStep::Kind::set;
}

} // namespace

// A step stays this small (see ScriptStep).
static_assert(sizeof(ScriptStep) <= 24);

std::span<const InputEvent> InputScript::events_of(const ScriptStep& s) const {
    // first and count index a different table for each kind, so the kind is checked before they
    // are used; other steps get an empty span.
    if (s.kind != ScriptStep::Kind::input) return {};
    return std::span(events).subspan(s.first, s.count);
}

std::span<const HeldKey> InputScript::keys_of(const ScriptStep& s) const {
    if (s.kind != ScriptStep::Kind::hold) return {};
    return std::span(keys).subspan(s.first, s.count);
}

const Condition* InputScript::condition_of(const ScriptStep& s) const {
    // A set step uses detail as well, but as an index into sets, so detail alone can't tell
    // whether there is a condition.
    const bool has = s.kind == ScriptStep::Kind::hold || s.kind == ScriptStep::Kind::expect;
    return has && s.detail != ScriptStep::none ? &conditions[s.detail] : nullptr;
}

// Makes no check of the kind: the caller must pass a set step, whose detail read_step has filled.
const std::pair<std::string, eng::Value>& InputScript::set_of(const ScriptStep& s) const {
    return sets[s.detail];
}

std::vector<std::pair<std::string, eng::Value>> InputScript::leading_sets() const {
    std::vector<std::pair<std::string, eng::Value>> out;
    // Input and expect steps in this stretch are passed over without ending it. If no step runs a
    // frame, the stretch is the whole script.
    const auto end = std::find_if(steps.begin(), steps.end(), runs_a_frame);
    for (auto s = steps.begin(); s != end; ++s)
        if (is_set(*s)) out.push_back(set_of(*s));
    return out;
}

void InputScript::drop_leading_sets() {
    const auto end = std::find_if(steps.begin(), steps.end(), runs_a_frame);
    // Only the gap before end is erased, so the steps from the first hold onwards stay, and so do
    // the inputs and expects before it. The sets table is left whole because later steps hold
    // indices into it.
    steps.erase(std::remove_if(steps.begin(), end, is_set), end);
}

// Appends to the tables of out without clearing them, so it should be given a fresh InputScript.
// After a failure out may hold the lines read before the fault.
bool parse_input_script(std::string_view text, InputScript& out, std::string& error,
                        const std::string& origin) {
    std::vector<std::string> errors;
    eng::LineReader in(text, origin, errors);
    out.origin = origin;
    bool first = true;
    std::optional<std::string> disordered;
    while (errors.empty() && in.next()) {
        // Cleared by the first line the reader delivers, whatever it is, so a 'start' after a set
        // or a timed line is refused.
        const bool was_first = std::exchange(first, false);
        if (in[0] == "start") {
            if (!was_first) {
                in.fail("'start' comes first in a script");
                break;
            }
            if (in.size() < 2 || in.size() > 3) {
                in.fail("expected 'start ROOM [X,Y]'");
                break;
            }
            out.start_room = std::string(in[1]);
            if (in.size() == 3) {
                double at[2] = {};
                if (!in.reals("arrival", in[2], ',', -1e6, 1e6, at)) break;
                out.start_at = std::pair{at[0], at[1]};
            }
            continue;
        }
        if (!in[0].empty() && in[0].find_first_not_of("0123456789") == std::string_view::npos) {
            InputEvent e;
            if (!read_timed(in, e)) break;
            // Compares with the line just before and remembers only the first slip: frames 10, 5,
            // 7 report the 5, and the 7 passes because it follows 5.
            if (!out.timed.empty() && e.frame < out.timed.back().frame && !disordered)
                disordered = in.where(in.line()) + "frame " + std::to_string(e.frame) +
                             " comes after frame " + std::to_string(out.timed.back().frame) +
                             "; the timed lines are run in frame order";
            out.timed.push_back(e);
            continue;
        }
        ScriptStep s;
        // Kept for bind_input_script and the player, which report faults after the text has been
        // read.
        s.line = in.line();
        if (!read_step(in, s, out)) break;
        out.steps.push_back(s);
    }
    // timed lines may come in any order; each happens at its own frame, and the first line out
    // of order is told, in case it was a slip
    if (disordered && errors.empty()) eng::log_warn(*disordered);
    // before_frame advances through timed with one cursor and needs ascending frames. The sort is
    // stable so that a down and an up written for the same frame keep their order.
    std::stable_sort(out.timed.begin(), out.timed.end(),
                     [](const InputEvent& a, const InputEvent& b) { return a.frame < b.frame; });
    if (errors.empty()) return true;
    error = errors.front();
    return false;
}

namespace {

// "ORIGIN:N: ", or "line N: " without an origin, as the line reader reports.
std::string at_line(const std::string& origin, int line) {
    return (origin.empty() ? "line " : origin + ":") + std::to_string(line) + ": ";
}

bool check_condition(eng::Runner& r, const InputScript& script, int line, Condition& c,
                     std::string& error) {
    const std::string at = at_line(script.origin, line);
    if (c.name == "room") {
        if (const std::string* name = c.value.as_string()) {
            const int n = r.world.rooms.number_of(*name);
            if (n < 0) {
                error = at + "no room '" + *name + "'";
                return false;
            }
            // The player reads 'room' as a number, so a room name is replaced by its number here;
            // left as text, it would be compared with a number.
            c.value = n;
        }
        return true;
    }
    if (c.name.starts_with("count(") && c.name.ends_with(")")) {
        // Cuts off 'count(' and ')', 7 characters together. The shortest name that passes the test
        // is 'count()', so the length can't drop below 0.
        const std::string obj = c.name.substr(6, c.name.size() - 7);
        if (eng::object_named(r.world.registry, obj) >= 0) return true;
        error = at + "unknown object '" + obj + "'";
        return false;
    }
    std::string why;
    if (eng::check_named(r.world, r.vars, c.name, why)) return true;
    error = at + why;
    return false;
}

} // namespace

bool bind_input_script(eng::Runner& r, InputScript& script, std::string& error) {
    if (!script.start_room.empty() && !r.world.rooms.find(script.start_room)) {
        bool digits = script.start_room.find_first_not_of("0123456789") == std::string::npos;
        // The name was tried first, so a room named '12' wins over room number 12. At most 9
        // digits go to stoi, since 999999999 still fits a 32-bit int and a longer number might
        // throw.
        if (!digits || script.start_room.size() > 9 ||
            !r.world.rooms.find(std::stoi(script.start_room))) {
            error = (script.origin.empty() ? std::string() : script.origin + ": ") + "no room '" +
                    script.start_room + "'";
            return false;
        }
    }
    for (const ScriptStep& s : script.steps) {
        // Passes the stored condition itself, not a copy, because check_condition may rewrite its
        // value.
        if (script.condition_of(s) &&
            !check_condition(r, script, s.line, script.conditions[s.detail], error))
            return false;
        std::string why;
        if (s.kind == ScriptStep::Kind::set &&
            !eng::check_named(r.world, r.vars, script.sets[s.detail].first, why,
                              &script.sets[s.detail].second)) {
            error = at_line(script.origin, s.line) + why;
            return false;
        }
    }
    return true;
}

void apply_input(eng::Runner& r, eng::HeadlessVideo& video, const InputEvent& e) {
    switch (e.kind) {
    case Kind::KeyDown:
        r.input.key_down(e.code);
        break;
    case Kind::KeyUp:
        r.input.key_up(e.code);
        break;
    case Kind::ButtonDown:
        r.input.pad_button(e.pad, e.code, true);
        break;
    case Kind::ButtonUp:
        r.input.pad_button(e.pad, e.code, false);
        break;
    case Kind::Focus:
        video.set_focus(e.value != 0);
        break;
    case Kind::PadConnect:
        r.input.pad_connect(e.pad);
        break;
    case Kind::PadDisconnect:
        r.input.pad_disconnect(e.pad);
        break;
    case Kind::Axis:
        r.input.pad_axis(e.pad, e.code, e.value);
        break;
    }
}

// Keeps references, so the script, runner and video must outlive the player. The steps hold
// indices into the script's tables, so those must not change during the run.
ScriptPlayer::ScriptPlayer(const InputScript& script, eng::Runner& runner,
                           eng::HeadlessVideo& video)
    : script_(script), runner_(runner), video_(video) {}

// Handles the same special names as check_condition; a form added to one is needed in the other.
eng::Value ScriptPlayer::read(const std::string& name) const {
    if (name == "room") return runner_.world.room();
    if (name.starts_with("count(") && name.ends_with(")")) {
        const int obj = eng::object_named(runner_.world.registry, name.substr(6, name.size() - 7));
        return obj < 0 ? 0 : runner_.world.count(obj);
    }
    return eng::read_named(runner_.world, runner_.vars, name);
}

bool ScriptPlayer::holds(const Condition& c) const {
    const eng::Value v = read(c.name);
    using Op = Condition::Op;
    // Uses just == and < of eng::Value: the greater-than cases swap the sides, and the inclusive
    // ones add the equality test.
    switch (c.op) {
    case Op::eq:
        return v == c.value;
    case Op::ne:
        return !(v == c.value);
    case Op::lt:
        return v < c.value;
    case Op::le:
        return v < c.value || v == c.value;
    case Op::gt:
        return c.value < v;
    case Op::ge:
        return c.value < v || v == c.value;
    }
    return false;
}

std::string ScriptPlayer::where() const {
    const eng::Room* room = runner_.world.rooms.find(runner_.world.room());
    std::string s = "frame " + std::to_string(frame_) + ", room " +
                    std::to_string(runner_.world.room()) + (room ? " " + room->name : "");
    const eng::Value x = eng::read_named(runner_.world, runner_.vars, "obj_player.x");
    // An undefined x is taken to mean that there is no obj_player, so y isn't read.
    if (x.is_undefined()) return s + ", no hero";
    const eng::Value y = eng::read_named(runner_.world, runner_.vars, "obj_player.y");
    return s + ", hero at " + eng::to_string(x.number()) + "," + eng::to_string(y.number());
}

void ScriptPlayer::fail(const ScriptStep& s, const std::string& why) {
    // Dereferences the condition, so only expect steps and holds with a condition may come here.
    // The message set below is never empty, which is what failed() tests.
    const std::string& name = script_.condition_of(s)->name;
    const eng::Value v = read(name);
    error_ = at_line(script_.origin, s.line) + why + " (" + name + " is " +
             (v.is_undefined() ? "undefined" : v.string()) + "; " + where() + ")";
}

// Sends an up for every key of the step, even one whose tap is up at the moment or that was never
// pressed because the condition held at once.
void ScriptPlayer::release(const ScriptStep& s) {
    for (const HeldKey& k : script_.keys_of(s))
        apply_input(runner_, video_, released(k.down));
}

bool ScriptPlayer::before_frame() {
    // Starts from -1, so the first call prepares frame 0.
    ++frame_;
    if (failed()) return false;
    const std::vector<InputEvent>& timed = script_.timed;
    // Timed lines go before the steps, so when both touch a key at the same frame, the step has
    // the last word.
    while (next_timed_ < timed.size() && timed[next_timed_].frame <= frame_)
        apply_input(runner_, video_, timed[next_timed_++]);
    while (step_ < script_.steps.size()) {
        const ScriptStep& s = script_.steps[step_];
        switch (s.kind) {
        case ScriptStep::Kind::input:
            for (const InputEvent& e : script_.events_of(s))
                apply_input(runner_, video_, e);
            break;
        case ScriptStep::Kind::set: {
            std::string why;
            const auto& [name, value] = script_.set_of(s);
            eng::write_named(runner_.world, runner_.vars, name, value, why);
            break;
        }
        case ScriptStep::Kind::expect: {
            const Condition& check = *script_.condition_of(s);
            if (!holds(check)) {
                fail(s, "expected " + check.text);
                return false;
            }
            break;
        }
        case ScriptStep::Kind::hold: {
            // Counts calls for this step, from 0. With 'wait 3' the values 0, 1 and 2 each let a
            // frame run; at 3 the step ends and the next one starts within the same call.
            ++step_frames_;
            const Condition* until = script_.condition_of(s);
            // Tested before the limit, so a condition that comes true in the very last frame still
            // counts: 'within 60' looks at it up to 61 times, the last time after 60 frames.
            if (until && holds(*until)) {
                release(s);
                break;
            }
            if (step_frames_ >= s.frames) {
                if (until) {
                    release(s);
                    fail(s, until->text + " not reached within " + std::to_string(s.frames) +
                                " frames");
                    return false;
                }
                release(s);
                break;
            }
            for (const HeldKey& k : script_.keys_of(s)) {
                // With every = 5 the key goes down at step frames 0, 5, 10 and up at 1, 6, 11.
                // Without an interval the phase is the frame count itself, so the key goes down
                // once, at 0.
                const long phase = k.every > 0 ? step_frames_ % k.every : step_frames_;
                if (phase == 0) apply_input(runner_, video_, k.down);
                if (k.every > 0 && phase == 1) apply_input(runner_, video_, released(k.down));
            }
            return true;
        }
        }
        // Reached when a step has ended; a hold that needs another frame returns above and keeps
        // its count. The reset to -1 lets the next hold start at 0.
        step_frames_ = -1;
        ++step_;
    }
    // With the steps done, timed lines still ahead keep the run going. If the last is at frame 40,
    // the call for frame 39 gives true, and the one for 40 applies it and gives false.
    return next_timed_ < timed.size();
}

} // namespace app
