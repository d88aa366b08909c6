/*
 * Works out once per frame how far each configured verb is pushed on the device being followed,
 * and answers queries from that stored result. An update notes which stick halves are past the
 * threshold, lets choose_source settle the device, and only then takes each verb's largest binding
 * value from the matching profile. A value above zero means held; pressed and released come from
 * comparing that with the update before. The free functions at the end forward to the verbs of the
 * installed input service.
 */
#include "engine/input/verbs.hpp"

#include "engine/core/context.hpp"
#include "engine/core/log.hpp"
#include "engine/input/input.hpp"
#include "engine/input/names.hpp"

#include <algorithm>
#include <cmath>

namespace eng {

InputBinding input_binding_key(int key) {
    return {InputBinding::Kind::key, key, false};
}

InputBinding input_binding_key(std::string_view name) {
    const int code = key_code_from_name(name);
    // The binding is still returned, with code -1, so one unknown name does not stop a
    // configuration from being built.
    if (code < 0) log_warn("input: no key named \"" + std::string(name) + "\" to bind");
    return input_binding_key(code);
}

InputBinding input_binding_gamepad_button(int button) {
    if (!is_gamepad_button(button))
        log_warn("input: " + std::to_string(button) + " is not a gamepad button");
    return {InputBinding::Kind::gamepad_button, button, false};
}

InputBinding input_binding_gamepad_axis(int axis, bool negative) {
    if (!is_gamepad_axis(axis))
        log_warn("input: " + std::to_string(axis) + " is not a gamepad axis");
    return {InputBinding::Kind::gamepad_axis, axis, negative};
}

namespace {

// How far a stick half is pushed, 0 at the lower threshold and 1 from full deflection on.
double half_value(double axis, bool negative) {
    // Flipping the sign lets one formula serve both halves: a push the other way turns negative
    // and stops at the minimum. For the negative half, an axis at -0.625 gives (0.625 - 0.3) /
    // 0.65 = 0.5.
    const double v = negative ? -axis : axis;
    if (v <= Verbs::axis_threshold_min) return 0;
    return std::min(1.0, (v - Verbs::axis_threshold_min) /
                             (Verbs::axis_threshold_max - Verbs::axis_threshold_min));
}

} // namespace

// The followed device and the stick history are kept. New verbs read inactive until the next
// update, and one whose key is already held then counts as pressed, since was_held starts false.
void Verbs::configure(std::vector<VerbConfig> config) {
    verbs_.clear();
    for (VerbConfig& c : config) {
        if (find(c.verb)) {
            log_warn("input: verb \"" + c.verb + "\" is configured twice; the first one stands");
            continue;
        }
        Verb v;
        v.name = std::move(c.verb);
        v.bindings[static_cast<int>(InputProfile::keyboard_and_mouse)] =
            std::move(c.keyboard_and_mouse);
        v.bindings[static_cast<int>(InputProfile::gamepad)] = std::move(c.gamepad);
        verbs_.push_back(std::move(v));
    }
}

bool Verbs::has_verb(std::string_view verb) const {
    return find(verb) != nullptr;
}

// The pointer leads into verbs_ and goes stale when configure refills it, so it must not be kept.
// Names are compared exactly, including case.
const Verbs::Verb* Verbs::find(std::string_view verb) const {
    for (const Verb& v : verbs_)
        if (v.name == verb) return &v;
    return nullptr;
}

namespace {

void report_unknown(std::string_view verb) {
    // The verb's name is part of the key, so each unknown verb gets a report of its own.
    log_warn_once("input.verb." + std::string(verb),
                  "input: no verb named \"" + std::string(verb) + "\"");
}

} // namespace

bool Verbs::check(std::string_view verb) const {
    const Verb* v = find(verb);
    if (!v) {
        report_unknown(verb);
        return false;
    }
    return v->held;
}

bool Verbs::check_pressed(std::string_view verb) const {
    const Verb* v = find(verb);
    if (!v) {
        report_unknown(verb);
        return false;
    }
    return v->held && !v->was_held;
}

bool Verbs::check_released(std::string_view verb) const {
    const Verb* v = find(verb);
    if (!v) {
        report_unknown(verb);
        return false;
    }
    return !v->held && v->was_held;
}

double Verbs::value(std::string_view verb) const {
    const Verb* v = find(verb);
    if (!v) {
        report_unknown(verb);
        return 0;
    }
    return v->value;
}

double Verbs::binding_value(const Input& input, const InputBinding& b) const {
    switch (b.kind) {
    case InputBinding::Kind::key:
        return source_ < 0 && input.keyboard_check(b.code) ? 1 : 0;
    case InputBinding::Kind::gamepad_button:
        // held means a value above the threshold, so a held button never reads 0
        if (source_ < 0 || !input.gamepad_button_check(source_, b.code)) return 0;
        // With the threshold at 0.5, a trigger at 0.7 gives 0.7, while one at 0.4 has already left
        // with 0 above.
        return input.gamepad_button_value(source_, b.code);
    case InputBinding::Kind::gamepad_axis:
        if (source_ < 0) return 0;
        // The pad's dead zone acts before the verb threshold: with a dead zone of 0.4, a stick at
        // 0.35 arrives here as 0, although it is past 0.3.
        return half_value(input.gamepad_axis_value(source_, b.code), b.negative);
    }
    return 0;
}

// The current device keeps the verbs while it brings something new; otherwise the first
// device that does (the keyboard, then the pads by slot) takes them over. "New" is an edge
// (a key or button pressed, a stick half pushed past the threshold), so a key still held on
// one device cannot fight a stick still held on another.
void Verbs::choose_source(const Input& input,
                          const std::array<AxisHalves, gamepad_slot_count>& now) {
    auto fresh = [&](int source) {
        if (source < 0) return input.keyboard_check_pressed(vk_anykey);
        if (!input.gamepad_is_connected(source)) return false;
        for (int b = gp_face1; b <= gp_padr; ++b)
            if (input.gamepad_button_check_pressed(source, b)) return true;
        const auto s = static_cast<std::size_t>(source);
        for (int h = 0; h < halves; ++h)
            if (now[s][static_cast<std::size_t>(h)] &&
                !halves_past_[s][static_cast<std::size_t>(h)])
                return true;
        return false;
    };
    // The fallback needs no key press, so a verb held on the lost pad reads released in this
    // update unless the device followed next holds it too.
    if (source_ >= 0 && !input.gamepad_is_connected(source_)) source_ = -1; // its pad is gone
    if (fresh(source_)) return;
    for (int s = -1; s < gamepad_slot_count; ++s) {
        if (s != source_ && fresh(s)) {
            source_ = s;
            return;
        }
    }
}

void Verbs::update(const Input& input) {
    // A second pass in the same frame would copy held into was_held and wipe out the press. The
    // stored frame starts at -1, so the first call runs even while the frame count is still 0.
    if (updated_frame_ == input.frames()) return;
    updated_frame_ = input.frames();

    std::array<AxisHalves, gamepad_slot_count> now{};
    for (int s = 0; s < gamepad_slot_count; ++s)
        for (int a = 0; a < gamepad_axis_count; ++a) {
            const double v = input.gamepad_axis_value(s, gp_axislh + a);
            // Each axis fills two entries, the negative half first: axis 1 at -0.5 sets entry 2
            // and leaves entry 3 false.
            now[static_cast<std::size_t>(s)][2 * static_cast<std::size_t>(a)] =
                half_value(v, true) > 0;
            now[static_cast<std::size_t>(s)][2 * static_cast<std::size_t>(a) + 1] =
                half_value(v, false) > 0;
        }
    choose_source(input, now);
    // Stored only after choose_source has compared both sets; any earlier, no half would look
    // newly pushed and a stick could not take over.
    halves_past_ = now;

    // Read after choose_source, because the profile follows from the device it picks.
    const auto profile_index = static_cast<std::size_t>(profile());
    for (Verb& v : verbs_) {
        double value = 0;
        // Bindings do not add up: 0.4 and 0.7 give 0.7, and an empty list leaves 0.
        for (const InputBinding& b : v.bindings[profile_index])
            value = std::max(value, binding_value(input, b));
        // Must precede the new held value. A verb held on both the old and the new device stays
        // held across a switch, with no second press.
        v.was_held = v.held;
        v.held = value > 0;
        v.value = value;
    }
}

// ---- the library's queries -----------------------------------------------------------------

namespace {

Verbs* library(const char* fn) {
    Input* in = ctx().input;
    if (!in) {
        log_warn_once("input.none", std::string(fn) + ": no input service is installed");
        return nullptr;
    }
    return &in->verbs;
}

} // namespace

bool input_check(std::string_view verb) {
    const Verbs* v = library("input_check");
    return v && v->check(verb);
}
bool input_check_pressed(std::string_view verb) {
    const Verbs* v = library("input_check_pressed");
    return v && v->check_pressed(verb);
}
bool input_check_released(std::string_view verb) {
    const Verbs* v = library("input_check_released");
    return v && v->check_released(verb);
}
double input_value(std::string_view verb) {
    const Verbs* v = library("input_value");
    return v ? v->value(verb) : 0;
}
void input_configure(std::vector<VerbConfig> config) {
    // Without an input service the configuration is dropped, so the service has to be installed
    // before this call.
    if (Verbs* v = library("input_configure")) v->configure(std::move(config));
}

} // namespace eng
