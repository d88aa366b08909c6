// The input-verb library: named verbs bound per device profile to keys, gamepad buttons and
// stick halves, answered per frame as held, pressed or released.
//
// One player in hot-swap mode: the verbs follow the device used last, the keyboard (profile
// keyboard_and_mouse) or a gamepad (profile gamepad). Presses are not buffered: a verb is
// pressed only in the frame in which it turns active.
#pragma once

#include "engine/input/codes.hpp"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Input;

struct InputBinding {
    enum class Kind { key, gamepad_button, gamepad_axis };
    Kind kind = Kind::key;
    int code = -1;         // key code, gp_ button or gp_ axis; -1 never turns active
    bool negative = false; // axis: the half below zero (stick up or left)
};

InputBinding input_binding_key(int key);
// A key by name: "W" (a letter key), "vk_up" ...; an unknown name is reported and never active.
InputBinding input_binding_key(std::string_view name);
InputBinding input_binding_gamepad_button(int button);
InputBinding input_binding_gamepad_axis(int axis, bool negative);

enum class InputProfile { keyboard_and_mouse, gamepad };

// One verb of the configuration: its name and its bindings in each profile. A verb is active
// while any of its bindings in the active profile is.
struct VerbConfig {
    std::string verb;
    std::vector<InputBinding> keyboard_and_mouse;
    std::vector<InputBinding> gamepad;
};

class Verbs {
public:
    // A stick half turns active beyond min of full deflection; max counts as full (value 1).
    static constexpr double axis_threshold_min = 0.3;
    static constexpr double axis_threshold_max = 0.95;

    // Replaces the verb configuration; every verb starts inactive.
    void configure(std::vector<VerbConfig> config);
    bool has_verb(std::string_view verb) const;

    // Queries of this frame. An unknown verb is reported once and reads inactive.
    bool check(std::string_view verb) const;
    bool check_pressed(std::string_view verb) const;
    bool check_released(std::string_view verb) const;
    // 0..1: keys and buttons 0 or 1 (a trigger its value), stick halves scaled between the
    // thresholds.
    double value(std::string_view verb) const;

    // The device the verbs follow: the keyboard (-1) or a gamepad slot.
    int source_pad() const { return source_; }
    InputProfile profile() const {
        return source_ < 0 ? InputProfile::keyboard_and_mouse : InputProfile::gamepad;
    }

    // Brings the verbs up to date from this frame's device state. Runs once per input frame;
    // further calls in the same frame change nothing, so two callers cannot eat a press.
    void update(const Input& input);

    // The object that the controller object keeps active through pauses (-1: none).
    void set_keep_active(int object) { keep_active_ = object; }
    int keep_active() const { return keep_active_; }
    // A key whose press ends the game from the controller object, which every pause keeps
    // awake (-1: none).
    void set_end_key(int key) { end_key_ = key; }
    int end_key() const { return end_key_; }

private:
    struct Verb {
        std::string name;
        std::array<std::vector<InputBinding>, 2> bindings; // by InputProfile
        bool held = false, was_held = false;
        double value = 0;
    };
    static constexpr int halves = 2 * gamepad_axis_count;
    using AxisHalves = std::array<bool, halves>;

    const Verb* find(std::string_view verb) const;
    void choose_source(const Input& input, const std::array<AxisHalves, gamepad_slot_count>& now);
    double binding_value(const Input& input, const InputBinding& b) const;

    std::vector<Verb> verbs_;
    int source_ = -1;
    std::array<AxisHalves, gamepad_slot_count> halves_past_{}; // last frame, per pad
    long updated_frame_ = -1;
    int keep_active_ = -1;
    int end_key_ = -1;
};

// ---- the library's queries (act on ctx().input) ---------------------------------------
bool input_check(std::string_view verb);
bool input_check_pressed(std::string_view verb);
bool input_check_released(std::string_view verb);
double input_value(std::string_view verb);
// Sets the configuration of the running library.
void input_configure(std::vector<VerbConfig> config);

} // namespace eng
