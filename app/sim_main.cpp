// glimstar-sim: the game without a window, for tests, benchmarks and screenshots.
#include "app/sim_options.hpp"
#include "app/sim_report.hpp"
#include "engine/backend/headless/video_headless.hpp"
#include "engine/core/log.hpp"
#include "engine/gfx/png_io.hpp"
#include "engine/io/save_dir.hpp"
#include "game/game.hpp"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>

namespace {

int usage_error(const std::string& why) {
    std::cerr << "glimstar-sim: " << why << "\n" << app::sim_usage();
    return 2;
}

std::filesystem::path new_temp_dir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "glimstar-sim-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) return {};
    return pattern;
}

void apply_input(eng::Runner& r, eng::HeadlessVideo& video, const app::InputEvent& e) {
    using K = app::InputEvent::Kind;
    switch (e.kind) {
    case K::KeyDown:
        r.input.key_down(e.code);
        break;
    case K::KeyUp:
        r.input.key_up(e.code);
        break;
    case K::ButtonDown:
        r.input.pad_button(e.pad, e.code, true);
        break;
    case K::ButtonUp:
        r.input.pad_button(e.pad, e.code, false);
        break;
    case K::Focus:
        video.set_focus(e.value != 0);
        break;
    case K::PadConnect:
        r.input.pad_connect(e.pad);
        break;
    case K::PadDisconnect:
        r.input.pad_disconnect(e.pad);
        break;
    case K::Axis:
        r.input.pad_axis(e.pad, e.code, e.value);
        break;
    }
}

} // namespace

int main(int argc, char** argv) {
    std::string error;
    const auto parsed = app::parse_sim_args(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!parsed) return usage_error(error);
    const app::SimOptions& o = *parsed;

    std::filesystem::path save = o.save_dir;
    if (save.empty()) save = new_temp_dir();
    if (save.empty()) return usage_error("cannot make a temporary save directory");
    eng::set_save_dir(save);

    eng::RunnerOptions options;
    options.save_dir = save;
    options.seed = o.seed;
    auto video_owned = std::make_unique<eng::HeadlessVideo>();
    eng::HeadlessVideo& video = *video_owned;
    options.video_device = std::move(video_owned);
    eng::Runner runner(std::move(options));

    game::setup(runner);
    std::vector<std::string> faults;
    runner.load_data(o.data_dir.empty() ? GLIMSTAR_DATA_DIR : o.data_dir, faults);
    for (const auto& f : faults)
        eng::log_warn(f);

    // Globals are set before the start, so start-up code sees them (lang), and again after the
    // start-up objects' Create events, which set many globals themselves.
    for (const auto& [name, text] : o.sets)
        if (!runner.vars.set(name, eng::parse_value_arg(text)))
            return usage_error("--set: unknown global '" + name + "'");
    for (const auto& name : o.trace)
        if (!app::check_trace_name(runner, name, error)) return usage_error(error);
    if (o.audio_log)
        runner.audio.call_log = [](std::string_view line) { std::cout << line << "\n"; };

    if (o.room.empty()) {
        game::start(runner);
    } else {
        int room = runner.world.rooms.number_of(o.room);
        if (room < 0 && std::isdigit(static_cast<unsigned char>(o.room[0])))
            room = std::atoi(o.room.c_str());
        if (!game::start_in_room(runner, room, o.at))
            return usage_error("no room '" + o.room + "'");
    }
    for (const auto& [name, text] : o.sets)
        runner.vars.set(name, eng::parse_value_arg(text));

    if (!o.trace.empty()) std::cout << app::trace_header(o.trace) << "\n";
    std::size_t next_event = 0;
    std::vector<app::InputEvent> events = o.input;
    std::stable_sort(
        events.begin(), events.end(),
        [](const app::InputEvent& a, const app::InputEvent& b) { return a.frame < b.frame; });
    for (long f = 0; f < o.frames && runner.running(); ++f) {
        while (next_event < events.size() && events[next_event].frame <= f)
            apply_input(runner, video, events[next_event++]);
        runner.frame();
        if (!o.trace.empty()) std::cout << app::trace_line(runner, f, o.trace) << "\n";
        for (const auto& [frame, file] : o.dumps) {
            if (frame != f) continue;
            std::ofstream out(file, std::ios::binary);
            out << app::dump_json(runner, f);
            if (!out) eng::log_error("cannot write " + file);
        }
        for (const auto& [frame, file] : o.pngs) {
            if (frame != f) continue;
            if (!eng::write_png(file, runner.gfx.surface(), error))
                eng::log_error("cannot write " + file + ": " + error);
        }
    }
    std::cout.flush();
    return 0;
}
