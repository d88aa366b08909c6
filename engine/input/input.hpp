// The input service: keyboard and gamepad state by the runner's codes, latched once per frame.
//
// Devices (a backend's event pump, or a script in headless runs) report changes at any time
// through key_down, pad_button and friends. Those changes wait in a queue until begin_frame,
// which the runner calls once at the start of every frame; from then until the next
// begin_frame every query gives the same answer.
//
// A switch (key or digital button) changes at most once per frame: when a key goes down and up
// again between two frames, the next frame sees it pressed (and held), and the frame after
// that sees it released. So no tap is ever lost, pressed always implies held, and every press
// is followed by exactly one release. Further changes of the same switch wait for later frames.
// Axis and trigger values take the last value reported before the frame.
#pragma once

#include "engine/input/codes.hpp"
#include "engine/input/verbs.hpp"
#include "engine/world/events.hpp"

#include <array>
#include <bitset>
#include <vector>

namespace eng {

class Input {
public:
    Input();

    // ---- the frame --------------------------------------------------------------------
    // Applies the device changes reported since the last call and fixes this frame's state.
    void begin_frame();
    // Gamepad discovered/lost events raised by this frame's begin_frame (handed over once).
    std::vector<AsyncEvent> take_async();
    // Key codes that went down this frame, ascending (for the key-press events).
    std::vector<int> keys_pressed() const;
    // What the world's passes need from this frame: its key presses and device events.
    FrameInput take_frame_input();
    // begin_frame calls so far.
    long frames() const { return frames_; }

    // ---- keyboard (vk_anykey: any key; vk_nokey: no key) ----------------------------------
    bool keyboard_check(int key) const;
    bool keyboard_check_pressed(int key) const;
    bool keyboard_check_released(int key) const;

    // ---- gamepads by slot ---------------------------------------------------------------
    bool gamepad_is_connected(int pad) const;
    // The number of slots (connected or not), as the runner reports it.
    int gamepad_get_device_count() const { return gamepad_slot_count; }
    // Buttons gp_face1 .. gp_padr. An analogue trigger counts as held above the pad's button
    // threshold. Axis codes are not buttons: never held.
    bool gamepad_button_check(int pad, int button) const;
    bool gamepad_button_check_pressed(int pad, int button) const;
    bool gamepad_button_check_released(int pad, int button) const;
    // 0..1; a digital button gives 0 or 1.
    double gamepad_button_value(int pad, int button) const;
    // -1..1 (left/up negative); 0 while the axis lies within the pad's dead zone (inclusive).
    // Values outside it are given as they are, not rescaled.
    double gamepad_axis_value(int pad, int axis) const;
    // Settings per slot; they hold whether or not a pad is connected, and across reconnects.
    void gamepad_set_axis_deadzone(int pad, double deadzone);
    double gamepad_get_axis_deadzone(int pad) const;
    void gamepad_set_button_threshold(int pad, double threshold);
    double gamepad_get_button_threshold(int pad) const;
    // Motors 0..1. Recorded for the backend and tests; nothing here drives a motor.
    void gamepad_set_vibration(int pad, double left, double right);
    struct Vibration {
        double left = 0, right = 0;
    };
    Vibration gamepad_vibration(int pad) const;

    static constexpr double default_axis_deadzone = 0.15;
    static constexpr double default_button_threshold = 0.5;

    // ---- devices: changes take effect at the next begin_frame -----------------------------
    // Either side of a modifier also drives the plain code (vk_lshift drives vk_shift too).
    void key_down(int key);
    void key_up(int key);
    // Every key that is down goes up (the window lost the focus).
    void release_all_keys();
    void pad_connect(int pad);
    void pad_disconnect(int pad);
    void pad_button(int pad, int button, bool down);
    // An axis gp_axislh .. gp_axisrv (-1..1), or a trigger gp_shoulderlb/rb (0..1).
    void pad_axis(int pad, int axis, double value);

    // State once every queued change has been applied (backends pairing downs and ups).
    bool key_live(int key) const;
    bool pad_live_connected(int pad) const;

    // Backend devices by their own ids (0 or more): attach takes the lowest free slot and connects
    // it
    // (-1 when every slot is taken or the device is already attached); detach disconnects the
    // device's slot and returns it (-1 when unknown).
    int pad_attach(long device);
    int pad_detach(long device);
    int pad_slot_of(long device) const;
    long pad_device(int pad) const; // -1 for a free slot or a scripted pad

    // The verb library, brought up to date by its controller object each frame.
    Verbs verbs;

private:
    enum class Change { key, button, axis, connect, disconnect };
    struct DeviceChange {
        Change kind;
        int pad = 0;
        int code = 0; // key code, or button/axis index
        double value = 0;
    };
    struct Pad {
        bool connected = false;
        std::bitset<gamepad_button_count> digital, prev_held;
        std::array<double, gamepad_axis_count> axes{};
        std::array<double, 2> triggers{}; // gp_shoulderlb, gp_shoulderrb
        double deadzone = default_axis_deadzone;
        double threshold = default_button_threshold;
        Vibration vibration;
        long device = -1;
    };
    void push(const DeviceChange& c);
    const Pad* live_pad(int pad) const; // connected pad in this frame, else nullptr
    bool button_held(const Pad& p, int index) const;
    bool live_digital(int pad, int index) const;
    static bool valid_pad(int pad);

    std::bitset<key_code_count> keys_, prev_keys_;
    std::array<Pad, gamepad_slot_count> pads_{};
    std::array<bool, gamepad_slot_count> live_connected_{};
    std::vector<DeviceChange> pending_;
    std::vector<AsyncEvent> async_;
    long frames_ = 0;
};

// ---- the runner API (acts on ctx().input) -------------------------------------------------
bool keyboard_check(int key);
bool keyboard_check_pressed(int key);
bool keyboard_check_released(int key);
bool gamepad_is_connected(int pad);
int gamepad_get_device_count();
bool gamepad_button_check(int pad, int button);
bool gamepad_button_check_pressed(int pad, int button);
bool gamepad_button_check_released(int pad, int button);
double gamepad_button_value(int pad, int button);
double gamepad_axis_value(int pad, int axis);
void gamepad_set_axis_deadzone(int pad, double deadzone);
void gamepad_set_button_threshold(int pad, double threshold);
void gamepad_set_vibration(int pad, double left, double right);

} // namespace eng
