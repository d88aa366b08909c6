// glimstar-sim: the game without a window, for tests, benchmarks and screenshots.
#include "app/input_script.hpp"
#include "app/sim_options.hpp"
#include "app/sim_report.hpp"
#include "engine/backend/headless/video_headless.hpp"
#include "engine/core/log.hpp"
#include "engine/core/program.hpp"
#include "engine/gfx/png_io.hpp"
#include "engine/io/files.hpp"
#include "engine/io/save_dir.hpp"
#include "engine/world/fields.hpp"
#include "game/game.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>

namespace {

// Status 2 marks a run refused before its first frame. Status 1 is kept for a run that began and
// then failed, through its script or an output that was not written. The message goes through
// eng::printable because it can quote raw text from the command line.
int usage_error(const std::string& why) {
    std::cerr << "glimstar-sim: " << eng::printable(why) << "\n" << app::sim_usage();
    return 2;
}

// mkdtemp replaces the six X's in place, so it needs a writable buffer and pattern then holds the
// real path. An empty path means failure, which main tests for.
std::filesystem::path new_temp_dir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "glimstar-sim-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) return {};
    return pattern;
}

} // namespace

int main(int argc, char** argv) {
    eng::set_program_name(game::program_name);
    std::string error;
    auto parsed = app::parse_sim_args(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!parsed) return usage_error(error);
    app::SimOptions o = std::move(*parsed);
    // Answered before the data package is looked at, so help works without one. A bad argument
    // elsewhere on the line still wins, because the whole line is parsed first.
    if (o.help) {
        std::cout << app::sim_usage();
        return 0;
    }
    const std::string data_dir = o.data_dir.empty() ? GLIMSTAR_DATA_DIR : o.data_dir;
    if (!eng::is_data_package(data_dir, error)) return usage_error("--data: " + error);
    // Checked before the game is built, so a mistyped folder fails at once and not after a long
    // run. A bare file name has an empty parent and is let through as the current folder. The
    // error_code overload makes is_directory return false where it would otherwise throw.
    for (const auto* outputs : {&o.dumps, &o.pngs, &o.draw_logs})
        for (const auto& [frame, file] : *outputs) {
            const std::filesystem::path dir = std::filesystem::path(file).parent_path();
            std::error_code ec;
            if (!dir.empty() && !std::filesystem::is_directory(dir, ec))
                return usage_error("cannot write '" + file + "': no folder '" + dir.string() + "'");
        }

    std::filesystem::path save = o.save_dir;
    if (save.empty()) save = new_temp_dir();
    if (save.empty()) return usage_error("cannot make a temporary save directory");
    eng::set_save_dir(save);

    eng::RunnerOptions options;
    options.save_dir = save;
    options.seed = o.seed;
    auto video_owned = std::make_unique<eng::HeadlessVideo>();
    // Taken before the pointer is moved away. Moving a unique_ptr leaves the object at its
    // address, so the reference still names the device that ScriptPlayer gets further down.
    eng::HeadlessVideo& video = *video_owned;
    options.video_device = std::move(video_owned);
    eng::Runner runner(std::move(options));
    // Queued before setup and start, so numbers drawn there already come from the list.
    eng::ctx().random.script(o.random);

    game::setup(runner);
    std::vector<std::string> faults;
    runner.load_data(data_dir, faults);
    // Faults in the data are only warnings and the run goes on, while the field faults gathered
    // below end it with status 2.
    for (const auto& f : faults)
        eng::log_warn(f);
    std::vector<std::string> field_faults;
    runner.world.rooms.each([&](const eng::Room& r) {
        eng::check_room_fields(runner.world.registry, r, field_faults);
    });
    if (!field_faults.empty()) {
        for (const auto& f : field_faults)
            std::cerr << "glimstar-sim: " << eng::printable(f) << "\n";
        return 2;
    }

    if (!app::bind_input_script(runner, o.input, error)) return usage_error("--input: " + error);
    // Globals are set before the start, so start-up code sees them (lang), and again after the
    // start-up objects' Create events, which set many globals themselves. A script's leading
    // set lines are set with them; its player sets them again after the start.
    for (const auto& [name, value] : o.input.leading_sets())
        if (!eng::write_named(runner.world, runner.vars, name, value, error))
            return usage_error("--input: " + error);
    // Written after the script's leading sets, so at this point --set wins where both name the
    // same global. The parser has already checked the value texts.
    for (const auto& [name, text] : o.sets)
        if (!eng::write_named(runner.world, runner.vars, name, eng::parse_value_arg(text), error))
            return usage_error("--set: " + error);
    // Nothing is written yet. Checking name and value now makes a mistake in --set-at 500:... fail
    // here and not 500 frames into the run.
    for (const app::SetAt& s : o.set_at) {
        const eng::Value v = eng::parse_value_arg(s.value);
        if (!eng::check_named(runner.world, runner.vars, s.name, error, &v))
            return usage_error("--set-at: " + error);
    }
    for (const auto& name : o.trace)
        if (!app::check_trace_name(runner, name, error)) return usage_error(error);
    // Hooked up before the start, so sounds played by start-up code are logged too. The lines
    // share standard output with the trace and fall between its lines.
    if (o.audio_log)
        runner.audio.call_log = [](std::string_view line) { std::cout << line << "\n"; };

    if (o.room.empty()) {
        game::start(runner);
    } else {
        const int room = app::room_named_or_numbered(runner.world.rooms, o.room);
        // the room's instances see the script's and the options' globals in their Create
        const auto settle = [&] {
            // The results are ignored because the same names and values were accepted by the
            // writes above.
            for (const auto& [name, value] : o.input.leading_sets())
                eng::write_named(runner.world, runner.vars, name, value, error);
            for (const auto& [name, text] : o.sets)
                eng::write_named(runner.world, runner.vars, name, eng::parse_value_arg(text),
                                 error);
        };
        // A negative room is caught first. A number outside the table is not, since
        // room_named_or_numbered does not check it, so that case rests on start_in_room returning
        // false.
        if (room < 0 || !game::start_in_room(runner, room, o.at, !o.no_hero, settle))
            return usage_error("no room '" + o.room + "'");
    }
    // Straight to the globals: the parser refuses a --set name with a dot, so no field can be
    // among them.
    for (const auto& [name, text] : o.sets)
        runner.vars.set(name, eng::parse_value_arg(text));

    if (!o.trace.empty()) std::cout << app::trace_header(o.trace) << "\n";
    app::ScriptPlayer player(o.input, runner, video);
    std::size_t written = 0;
    // When this is true, o.frames still holds its default of 1 and is ignored; the script decides
    // the length.
    const bool scripted_length = !o.input_file.empty() && !o.frames_given;
    // Frames count from 0, so --frames 3 runs 0, 1 and 2. The order within a frame matters:
    // script, --set-at, the frame itself, then trace and outputs, which therefore show the state
    // after it.
    for (long f = 0; (scripted_length || f < o.frames) && runner.running(); ++f) {
        // False covers both a failed script and a finished one, hence the test of failed(). With
        // --frames given, a finished script does not stop the loop and the remaining frames still
        // run.
        if (!player.before_frame()) {
            if (player.failed()) {
                // Flushed first, so that the trace lines come before the message when both streams
                // go to one place.
                std::cout.flush();
                std::cerr << "glimstar-sim: " << eng::printable(player.error()) << "\n";
                return 1;
            }
            if (scripted_length) break;
        }
        // After before_frame, so --set-at has the last word before the frame runs.
        for (const app::SetAt& s : o.set_at)
            if (s.frame == f)
                eng::write_named(runner.world, runner.vars, s.name, eng::parse_value_arg(s.value),
                                 error);
        // Must be decided before runner.frame(), which makes the draw calls. Other frames are not
        // recorded.
        runner.gfx.draw_log.enabled = std::any_of(o.draw_logs.begin(), o.draw_logs.end(),
                                                  [f](const auto& d) { return d.first == f; });
        runner.frame();
        if (!o.trace.empty()) std::cout << app::trace_line(runner, f, o.trace) << "\n";
        // every output as the saves are written: a failed write keeps the old file whole
        const auto output = [&](const std::string& file, const std::string& bytes) {
            if (const std::string why = eng::write_file_atomically(file, bytes, false); why.empty())
                ++written;
            else
                eng::log_error("cannot write '" + file + "': " + why);
        };
        for (const auto& [frame, file] : o.dumps)
            if (frame == f) output(file, app::dump_json(runner, f));
        for (const auto& [frame, file] : o.draw_logs) {
            if (frame != f) continue;
            std::string lines;
            for (const eng::DrawCall& c : runner.gfx.draw_log.calls)
                lines += eng::draw_call_line(c, &runner.world.sprites, &runner.gfx.fonts) + "\n";
            output(file, lines);
        }
        for (const auto& [frame, file] : o.pngs) {
            if (frame != f) continue;
            if (eng::write_png(file, runner.gfx.surface(), error))
                ++written;
            else
                eng::log_error("cannot write '" + file + "': " + error);
        }
    }
    std::cout.flush();
    // Numbers left over are worth a warning but do not change the exit status.
    if (const std::size_t left = eng::ctx().random.scripted_left())
        eng::log_warn("--random: " + std::to_string(left) + " of " +
                      std::to_string(o.random.size()) + " scripted numbers were never drawn");
    // an output asked for and not written (a failed write, or the game ended first) fails the run
    if (written < o.dumps.size() + o.pngs.size() + o.draw_logs.size()) {
        // A failed write has already logged its own reason, so a message is added only for a run
        // that ended early. With --frames given, the parser has refused outputs beyond the last
        // frame.
        if (!runner.running())
            eng::log_error("the game ended before every --dump, --png and --draw-log frame ran");
        else if (scripted_length)
            eng::log_error("the script ended before every --dump, --png and --draw-log frame ran");
        return 1;
    }
    return 0;
}
