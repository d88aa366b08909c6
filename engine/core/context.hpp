// The running runner's services. Each service is its own class; the runner fills this table and
// the runner's free functions (audio_play_sound, ini_open, keyboard_check ...) reach their
// service through it. Tests of one service fill only that entry.
#pragma once

#include "engine/core/numbers.hpp"

namespace eng {

class World;
class Audio;
class Gfx;
class Input;
class IniStore;

struct Context {
    World* world = nullptr;
    Audio* audio = nullptr;
    Gfx* gfx = nullptr;
    Input* input = nullptr;
    IniStore* ini = nullptr;
    Random random{1};
    void* user = nullptr;   // the program's own state (the game's globals), owned by the runner
    long frame = 0;         // frames run since start; frame 0 is the first
    double room_speed = 60; // frames per second, for ms-based services (gain ramps)
};

Context& ctx();

// Installs a fresh context for the lifetime of the guard (tests, nested runners), restoring the
// previous one afterwards.
class ContextScope {
public:
    ContextScope();
    ~ContextScope();
    ContextScope(const ContextScope&) = delete;
    ContextScope& operator=(const ContextScope&) = delete;

private:
    Context saved_;
};

} // namespace eng
