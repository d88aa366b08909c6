/*
 * Wires the world, input, sound, graphics and INI store together through the shared context table
 * and drives them frame by frame. The constructor points the table at this runner's members,
 * load_data() fills them from a package folder, and frame() gathers input, runs the world's
 * passes, then updates sound and draws. Objects must be registered before load_data(), which looks
 * them up for sprites, placed instance sizes and view checks.
 */
#include "engine/runner.hpp"

#include "engine/backend/headless/audio_headless.hpp"
#include "engine/backend/headless/video_headless.hpp"
#include "engine/io/save_dir.hpp"
#include "engine/world/fields.hpp"

#include <algorithm>
#include <thread>

namespace eng {

namespace {

std::unique_ptr<AudioDevice> or_headless(std::unique_ptr<AudioDevice> d) {
    return d ? std::move(d) : std::make_unique<HeadlessAudioDevice>();
}
std::unique_ptr<VideoDevice> or_headless(std::unique_ptr<VideoDevice> d) {
    return d ? std::move(d) : std::make_unique<HeadlessVideo>();
}

std::filesystem::path sprite_table_of(const std::filesystem::path& root) {
    return root / "sprites" / "sprites.txt";
}
std::filesystem::path rooms_of(const std::filesystem::path& root) {
    return root / "rooms";
}

} // namespace

// The overloads taking an error code do not throw on a file system error: the test just comes out
// false. why is written only on failure.
bool is_data_package(const std::string& dir, std::string& why) {
    std::error_code ec;
    const std::filesystem::path root(dir);
    if (!std::filesystem::is_directory(root, ec)) {
        why = "no folder '" + dir + "'";
        return false;
    }
    if (!std::filesystem::is_regular_file(sprite_table_of(root), ec) ||
        !std::filesystem::is_directory(rooms_of(root), ec)) {
        why = "'" + dir + "' holds no data package (it needs sprites/sprites.txt and rooms/)";
        return false;
    }
    return true;
}

// Members are built in the order they are declared, so the audio device exists before audio is
// made from it, and both devices are destroyed after the services.
Runner::Runner(RunnerOptions options)
    : audio_device_(or_headless(std::move(options.audio_device))),
      video_device_(or_headless(std::move(options.video_device))),
      ini(options.save_dir.empty() ? save_dir() : options.save_dir), audio(*audio_device_) {
    Context& c = ctx();
    c.world = &world;
    c.input = &input;
    c.ini = &ini;
    c.audio = &audio;
    c.gfx = &gfx;
    c.random.set_seed(options.seed);
    world.draw_hook = &gfx;
    gfx.set_video(video_device_.get());
}

Runner::~Runner() {
    Context& c = ctx();
    // A runner made later has put its own world in the table; clearing it then would cut that
    // runner off.
    if (c.world == &world) c = Context{};
}

void Runner::load_data(const std::string& dir, std::vector<std::string>& errors) {
    data_dir_ = dir;
    const std::filesystem::path root(dir);
    // The fonts and the sounds share nothing with the sprites and rooms: they load beside them.
    // Faults come in the same order either way.
    std::vector<std::string> font_errors, sound_errors;
    // Each thread has its own error lists, because a vector must not be appended to from two
    // threads at once. join() has to come before the lists are merged.
    std::thread fonts_and_sounds([&] {
        gfx.fonts.load_dir((root / "fonts").string(), font_errors);
        audio.set_data_root(dir);
        audio.load_table((root / "sounds" / "sounds.txt").string(), sound_errors);
    });
    world.sprites.load_table(sprite_table_of(root).string(), errors);
    gfx.load_sprites(world.sprites, dir, errors);
    load_object_sprites((root / "sprites" / "objects.txt").string(), world.registry, world.sprites,
                        errors);
    fonts_and_sounds.join();
    errors.insert(errors.end(), font_errors.begin(), font_errors.end());
    errors.insert(errors.end(), sound_errors.begin(), sound_errors.end());
    // Rooms wait for the sprite tables because this callback turns an object name into the size of
    // its sprite. An unknown object, or one without a sprite, gives 0 by 0.
    world.rooms.load_dir(
        rooms_of(root).string(),
        [this](const std::string& object) -> std::pair<int, int> {
            const ObjectInfo* info = world.registry.find(object);
            const SpriteInfo* s = info ? world.sprites.find(info->sprite) : nullptr;
            return s ? std::pair{s->width, s->height} : std::pair{0, 0};
        },
        errors);
    world.rooms.each([&](const Room& r) { check_room_views(world.registry, r, errors); });
}

// The window's events, then this frame's devices, verbs and key presses, with what tests added.
FrameInput Runner::read_input() {
    // A closed window is only noted here: this frame still runs to its end, and running() turns
    // false for the caller's loop.
    if (!video_device_->pump_events()) window_closed_ = true;
    input.begin_frame();
    FrameInput in = input.take_frame_input();
    for (int k : pending_input.keys_pressed)
        in.keys_pressed.push_back(k);
    // unique() drops only neighbouring duplicates, so the sort must come first; it also gives the
    // ascending order FrameInput asks for. Keys 38, 13, 38 become 13, 38.
    std::sort(in.keys_pressed.begin(), in.keys_pressed.end());
    in.keys_pressed.erase(std::unique(in.keys_pressed.begin(), in.keys_pressed.end()),
                          in.keys_pressed.end());
    for (auto& e : pending_input.async)
        in.async.push_back(std::move(e));
    // Emptied once merged, so an added press or event counts for one frame only.
    pending_input = {};
    return in;
}

// Through the view after its followed object, then the GUI.
void Runner::draw() {
    world.update_views();
    gfx.render(world);
}

// Input is read once, before the passes, so a key added to pending_input during a pass waits for
// the next frame. The counter goes up last, so the passes and the drawing still run under this
// frame's number.
void Runner::frame() {
    const FrameInput in = read_input();
    world.remember_positions();
    world.async_events(in.async);
    world.begin_step_pass();
    world.alarm_pass();
    world.key_press_pass(in.keys_pressed);
    world.step_pass();
    world.motion();
    world.outside_tests();
    world.end_step_pass();
    world.animation();
    audio.update();
    draw();
    world.finish_frame();
    ++ctx().frame;
}

} // namespace eng
