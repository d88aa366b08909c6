#include "tests/play/play_fixture.hpp"

#include "app/input_script.hpp"
#include "app/sim_options.hpp"
#include "engine/world/fields.hpp"
#include "game/game.hpp"

#include <fstream>
#include <sstream>

namespace support {

PlayResult play_script(GameSim& sim, const std::string& text, const std::string& origin) {
    PlayResult r;
    app::InputScript script;
    eng::Runner& runner = sim.runner();
    if (!app::parse_input_script(text, script, r.error, origin) ||
        !app::bind_input_script(runner, script, r.error))
        return r;
    const auto set_leading = [&] {
        for (const auto& [name, value] : script.leading_sets())
            eng::write_named(runner.world, runner.vars, name, value, r.error);
    };
    set_leading();
    if (script.start_room.empty()) {
        game::start(runner);
    } else {
        int room = runner.world.rooms.number_of(script.start_room);
        if (room < 0 && !app::room_number(script.start_room, room)) room = -1;
        if (room < 0 || !game::start_in_room(runner, room, script.start_at, true, set_leading)) {
            r.error = origin + ": no room '" + script.start_room + "'";
            return r;
        }
    }
    app::ScriptPlayer player(script, runner, sim.video());
    while (player.before_frame())
        sim.run(1);
    r.frames = player.frame();
    r.ok = !player.failed();
    r.error = player.error();
    return r;
}

PlayResult play_file(GameSim& sim, const std::string& name) {
    const std::string path = std::string(GLIMSTAR_PLAY_DIR) + "/" + name;
    std::ifstream in(path, std::ios::binary);
    if (!in) return {.ok = false, .error = "cannot read '" + path + "'"};
    std::ostringstream text;
    text << in.rdbuf();
    return play_script(sim, text.str(), name);
}

} // namespace support
