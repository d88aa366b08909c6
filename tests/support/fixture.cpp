/*
 * Drives the engine's runner for tests against a temporary save folder of its own. Most setup
 * calls return the Sim, so a test chains them: sprites and rooms go into the runner's world, while
 * key presses and timed sets wait for run(). That loop applies the sets due, plays one frame, then
 * calls the hook. Bad room text or names are reported as test failures without throwing.
 */
#include "tests/support/fixture.hpp"

#include "engine/backend/headless/video_headless.hpp"
#include "engine/world/fields.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>
#include <system_error>

namespace support {

std::filesystem::path make_temp_dir(const std::string& prefix) {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "XXXXXX")).string();
    // mkdtemp overwrites the six X's in place, so pattern then holds the path of the new folder.
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary directory");
    return pattern;
}

Sim::Sim() : save_dir_(make_temp_dir()) {
    eng::RunnerOptions options;
    options.save_dir = save_dir_;
    runner_ = std::make_unique<eng::Runner>(std::move(options));
}

Sim::~Sim() {
    // The runner goes before its save folder does, so nothing it still holds there outlives the
    // folder.
    runner_.reset();
    std::error_code ec;
    // With an error code the removal does not throw, which in a destructor would end the whole
    // test program.
    std::filesystem::remove_all(save_dir_, ec);
}

eng::HeadlessVideo& Sim::video() {
    return static_cast<eng::HeadlessVideo&>(runner_->video_device());
}

Sim& Sim::sprite(int number, int w, int h, int frames) {
    eng::SpriteInfo s;
    s.number = number;
    s.name = "spr_test_" + std::to_string(number);
    s.width = w;
    s.height = h;
    s.frames = frames;
    // The box edges are inclusive: a sprite 16 wide has its right edge at 15.
    s.bbox_right = w - 1;
    s.bbox_bottom = h - 1;
    world().sprites.add(std::move(s));
    return *this;
}

Sim& Sim::sprite(eng::SpriteInfo info) {
    world().sprites.add(std::move(info));
    return *this;
}

Sim& Sim::empty_room(int w, int h) {
    world().start_empty_room(w, h);
    return *this;
}

int Sim::add_room(const std::string& text) {
    std::vector<std::string> errors;
    auto& w = world();
    eng::Room r = eng::parse_room(
        text, "test.room", {},
        [&w](const std::string& obj) -> std::pair<int, int> {
            // An unknown object, or one without a known sprite, counts as 0 by 0.
            const auto* info = w.registry.find(obj);
            const auto* s = info ? w.sprites.find(info->sprite) : nullptr;
            return s ? std::pair{s->width, s->height} : std::pair{0, 0};
        },
        errors);
    eng::check_room_fields(w.registry, r, errors);
    for (const auto& e : errors)
        ADD_FAILURE() << e;
    // Read before the move below, which may leave r emptied.
    const int n = r.number;
    w.rooms.add(std::move(r));
    return n;
}

Sim& Sim::room_text(const std::string& text) {
    world().start_room(add_room(text));
    return *this;
}

Sim& Sim::press(int key) {
    runner_->pending_input.keys_pressed.push_back(key);
    return *this;
}

Sim& Sim::set_at(long frame, std::string name, eng::Value value) {
    std::string why;
    // Checked at the call, so a wrong name is reported even if its frame is never run.
    if (!eng::check_named(world(), runner_->vars, name, why, &value))
        ADD_FAILURE() << "set_at " << name << ": " << why;
    set_at_.push_back({frame, std::move(name), std::move(value)});
    return *this;
}

Sim& Sim::add_tone(int n, double seconds) {
    eng::SoundDesc d;
    d.number = n;
    d.name = "snd_test_" + std::to_string(n);
    d.kind = eng::SoundKind::Tone;
    d.freq = 440;
    d.dur = seconds;
    runner_->audio.add_sound(d);
    return *this;
}

Sim& Sim::scripted_random(const std::vector<double>& values) {
    // The random source belongs to the engine's context, not to the runner.
    eng::ctx().random.script(values);
    return *this;
}

Sim& Sim::log_draws(bool on) {
    runner_->gfx.draw_log.enabled = on;
    return *this;
}

std::vector<std::string> Sim::draw_log() {
    std::vector<std::string> lines;
    for (const eng::DrawCall& c : runner_->gfx.draw_log.calls)
        lines.push_back(eng::draw_call_line(c, &world().sprites, &runner_->gfx.fonts));
    return lines;
}

Sim& Sim::run(int frames) {
    for (int i = 0; i < frames; ++i) {
        std::string why;
        for (const SetAt& s : set_at_)
            if (s.frame == frame() &&
                !eng::write_named(world(), runner_->vars, s.name, s.value, why))
                ADD_FAILURE() << "set_at " << s.name << " at frame " << s.frame << ": " << why;
        runner_->frame();
        if (after_frame_) after_frame_();
    }
    return *this;
}

Sim& Sim::after_each_frame(std::function<void()> fn) {
    // There is one hook: a second call replaces the first, and an empty function turns it off.
    after_frame_ = std::move(fn);
    return *this;
}

long Sim::frame() const {
    return eng::ctx().frame;
}

} // namespace support
