// The one fixture every suite uses: a runner with a fresh context and headless devices, a save
// directory of its own, rooms built in code or loaded from the data package, frames run one by
// one.
#pragma once

#include "engine/backend/headless/video_headless.hpp"
#include "engine/runner.hpp"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace support {

class Sim {
public:
    Sim();
    ~Sim();
    Sim(const Sim&) = delete;
    Sim& operator=(const Sim&) = delete;

    eng::World& world() { return runner_->world; }
    eng::Runner& runner() { return *runner_; }

    // Registers type T for this run.
    template <class T> Sim& object(std::string name, eng::ObjectInfo info = {}) {
        world().registry.add<T>(std::move(name), std::move(info));
        return *this;
    }
    // A sprite of the given size with its origin at the top-left and a full mask box.
    Sim& sprite(int number, int w, int h, int frames = 1);
    Sim& sprite(eng::SpriteInfo info);
    // Enters a bare room of the given size (view 0 the room's top-left 384 by 240).
    Sim& empty_room(int w, int h);
    // Parses room text into the room table (faults fail the test) and returns its number.
    int add_room(const std::string& text);
    // Parses room text and enters it.
    Sim& room_text(const std::string& text);

    template <class T> T* create(double x, double y, double depth = 0) {
        return static_cast<T*>(world().create(T::number, x, y, depth));
    }

    // Key presses raised as key-press events next frame (runner without an input service).
    Sim& press(int key);
    // At the start of that frame (as Sim::frame counts), a global or OBJ.field of every instance
    // of OBJ and its child types takes the value (glimstar-sim --set-at). A name that cannot be
    // set fails the test at once.
    Sim& set_at(long frame, std::string name, eng::Value value);
    // A 440 Hz tone of the given length under sound number n (suites without the data package).
    Sim& add_tone(int n, double seconds);
    // Numbers that irandom and random return first, in order (glimstar-sim --random).
    Sim& scripted_random(const std::vector<double>& values);
    // Records every draw call from the next frame on; draw_log() gives the last frame's, one a
    // line as glimstar-sim --draw-log writes them.
    Sim& log_draws(bool on = true);
    std::vector<std::string> draw_log();
    // Called after every frame that run() runs, while the frame's draw log stands.
    Sim& after_each_frame(std::function<void()> fn);
    Sim& run(int frames = 1);
    long frame() const;
    int room() { return world().room(); }

    // The run's own save directory (removed with the fixture).
    const std::filesystem::path& save_dir() const { return save_dir_; }
    eng::HeadlessVideo& video();

private:
    struct SetAt {
        long frame;
        std::string name;
        eng::Value value;
    };
    eng::ContextScope scope_;
    std::vector<SetAt> set_at_;
    std::function<void()> after_frame_;
    std::filesystem::path save_dir_;
    std::unique_ptr<eng::Runner> runner_;
};

// A new empty directory under the system's temporary folder.
std::filesystem::path make_temp_dir(const std::string& prefix = "glimstar-test-");

// An event log shared by test objects: "name:event" entries in the order they ran.
struct EventLog {
    std::vector<std::string> entries;
    void add(std::string s) { entries.push_back(std::move(s)); }
    void clear() { entries.clear(); }
};

} // namespace support
