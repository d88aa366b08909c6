// What the input layer hands the world each frame: key presses and device events.
#pragma once

#include <string>
#include <vector>

namespace eng {

// What the asynchronous system event carries (the runner's async_load map).
struct AsyncEvent {
    std::string event_type; // "gamepad discovered", "gamepad lost"
    int pad_index = -1;
};

// What world passes need from outside: key presses of this frame and device events.
struct FrameInput {
    std::vector<int> keys_pressed; // runner key codes pressed this frame, ascending
    std::vector<AsyncEvent> async; // device events raised this frame
};

} // namespace eng
