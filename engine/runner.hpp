// The runner: owns the world and the services, loads the data package and runs one frame in the
// fixed order. Programs and tests make one; it installs itself in the context table.
#pragma once

#include "engine/audio/audio.hpp"
#include "engine/backend/audio_device.hpp"
#include "engine/backend/video_device.hpp"
#include "engine/core/named_vars.hpp"
#include "engine/gfx/gfx.hpp"
#include "engine/input/input.hpp"
#include "engine/io/ini.hpp"
#include "engine/world/world.hpp"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace eng {

struct RunnerOptions {
    std::filesystem::path save_dir;            // empty: save_dir()
    std::unique_ptr<AudioDevice> audio_device; // null: the headless mixer model
    std::unique_ptr<VideoDevice> video_device; // null: the headless window
    std::uint64_t seed = 1;
};

// True when dir holds a data package (its sprite table and its room folder), else false with
// why: a folder that is missing or holds something else is refused before anything loads.
bool is_data_package(const std::string& dir, std::string& why);

class Runner {
public:
    explicit Runner(RunnerOptions options = {});
    ~Runner();
    Runner(const Runner&) = delete;
    Runner& operator=(const Runner&) = delete;

private:
    std::unique_ptr<AudioDevice> audio_device_;
    std::unique_ptr<VideoDevice> video_device_;

public:
    World world;
    Input input;
    IniStore ini;
    Audio audio;
    Gfx gfx;
    // Globals the game makes reachable by name (glimstar-sim --set, --trace, --dump).
    NamedVars vars;
    // The program's own state, kept alive as long as the runner; ctx().user points at it.
    template <class T> T& make_user_data() {
        auto p = std::make_shared<T>();
        user_data_ = p;
        ctx().user = p.get();
        return *p;
    }

    AudioDevice& audio_device() { return *audio_device_; }
    VideoDevice& video_device() { return *video_device_; }

    // Loads the data package under dir: the sprite table and pictures, the fonts, the sounds
    // and the rooms. The game registers its objects first (rooms name them). Faults go to errors;
    // whatever loads is used.
    void load_data(const std::string& dir, std::vector<std::string>& errors);
    const std::string& data_dir() const { return data_dir_; }

    // One frame: the window's events and input, then the world's phases in the fixed order,
    // sound, drawing, the room change.
    void frame();
    // Until game_end or the window closes.
    bool running() const { return !world.end_requested() && !window_closed_; }
    long frame_number() const { return ctx().frame; }

    // Key presses and device events added to the next frame's (world tests without devices).
    FrameInput pending_input;

private:
    FrameInput read_input();
    void draw();

    std::string data_dir_;
    bool window_closed_ = false;
    std::shared_ptr<void> user_data_;
};

} // namespace eng
