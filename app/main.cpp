// glimstar: the game in a window.
#include "engine/backend/sdl/audio_sdl.hpp"
#include "engine/backend/sdl/window_sdl.hpp"
#include "engine/core/log.hpp"
#include "engine/io/save_dir.hpp"
#include "game/game.hpp"

#include <iostream>
#include <string>
#include <vector>

namespace {

int usage(const std::string& why) {
    std::cerr << "glimstar: " << why << "\nusage: glimstar [--save-dir DIR] [--data DIR]\n";
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    std::string data_dir = GLIMSTAR_DATA_DIR;
    std::string save;
    const std::vector<std::string> args(argv + 1, argv + argc);
    for (std::size_t i = 0; i < args.size(); ++i) {
        if ((args[i] == "--save-dir" || args[i] == "--data") && i + 1 < args.size()) {
            (args[i] == "--data" ? data_dir : save) = args[i + 1];
            ++i;
        } else {
            return usage("unknown argument '" + args[i] + "'");
        }
    }
    if (!save.empty()) eng::set_save_dir(save);

    auto window = std::make_unique<eng::SdlWindow>();
    std::string error;
    // Windowed at the base size; the game's own full-screen option decides afterwards.
    if (!window->open("Glimstar", 384, 240, false, error)) {
        eng::log_error("cannot open a window: " + error);
        return 1;
    }
    eng::RunnerOptions options;
    options.save_dir = eng::save_dir();
    options.audio_device = std::make_unique<eng::SdlAudioDevice>();
    eng::SdlWindow& win = *window;
    options.video_device = std::move(window);
    eng::Runner runner(std::move(options));
    win.set_input(&runner.input);

    game::setup(runner);
    std::vector<std::string> faults;
    runner.load_data(data_dir, faults);
    for (const auto& f : faults)
        eng::log_warn(f);
    game::start(runner);

    while (runner.running()) {
        runner.frame();
        win.wait_frame(runner.world.room_speed());
    }
    return 0;
}
