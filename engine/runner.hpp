// The runner: owns the world and the services, and runs one frame in the fixed order.
#pragma once

#include "engine/world/world.hpp"

#include <memory>

namespace eng {

class Runner {
public:
    Runner();
    ~Runner();
    Runner(const Runner&) = delete;
    Runner& operator=(const Runner&) = delete;

    World world;

    // One frame: input, logic passes, draw, the room change.
    void frame();
    long frame_number() const { return ctx().frame; }
    bool running() const { return !world.end_requested(); }

    // Key presses and device events of the next frame when no input service is installed
    // (tests of the world alone).
    FrameInput pending_input;

private:
    Context* installed_ = nullptr;
};

} // namespace eng
