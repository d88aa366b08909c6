// glimstar: the game in a window.
#include "app/game_options.hpp"
#include "engine/backend/sdl/audio_sdl.hpp"
#include "engine/backend/sdl/window_sdl.hpp"
#include "engine/core/log.hpp"
#include "engine/core/program.hpp"
#include "engine/io/save_dir.hpp"
#include "game/game.hpp"

#include <iostream>
#include <string>
#include <thread>
#include <vector>

namespace {

int usage_error(const std::string& why) {
    std::cerr << "glimstar: " << eng::printable(why) << "\n" << app::game_usage();
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    eng::set_program_name(game::program_name);
    std::string error;
    const auto parsed =
        app::parse_game_args(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!parsed) return usage_error(error);
    if (parsed->help) {
        std::cout << app::game_usage();
        return 0;
    }
    const std::string data_dir = parsed->data_dir.empty() ? GLIMSTAR_DATA_DIR : parsed->data_dir;
    if (!eng::is_data_package(data_dir, error)) return usage_error("--data: " + error);
    if (!parsed->save_dir.empty()) eng::set_save_dir(parsed->save_dir);

    auto window = std::make_unique<eng::SdlWindow>();
    eng::SdlWindow& win = *window;
    eng::RunnerOptions options;
    options.save_dir = eng::save_dir();
    options.audio_device = std::make_unique<eng::SdlAudioDevice>();
    options.video_device = std::move(window);
    eng::Runner runner(std::move(options));

    // The data package loads while the window opens: opening it is mostly waiting for the
    // display server, which answers in turn with everything else running on the machine.
    // Loading touches neither the window nor the display.
    std::vector<std::string> faults;
    std::thread loading([&] {
        game::setup(runner);
        runner.load_data(data_dir, faults);
    });
    // Windowed at the base size; the game's own full-screen option decides afterwards.
    const bool opened = win.open("Glimstar", 384, 240, false, error);
    loading.join();
    if (!opened) {
        eng::log_error("cannot open a window: " + error);
        return 1;
    }
    runner.gfx.set_video(&win); // the window's size and state, now that it is open
    win.set_input(&runner.input);
    for (const auto& f : faults)
        eng::log_warn(f);
    game::start(runner);

    eng::catch_stop_signals();
    for (long f = 0; runner.running() && (parsed->frames == 0 || f < parsed->frames); ++f) {
        runner.frame();
        win.wait_frame(runner.world.room_speed());
    }
    return 0;
}
