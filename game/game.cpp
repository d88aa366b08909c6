#include "game/game.hpp"

#include "game/globals.hpp"
#include "game/objects.hpp"

namespace game {

void setup(eng::Runner& runner) {
    register_objects(runner.world.registry);
    Globals& g = runner.make_user_data<Globals>();
    g.each([&](const char* name, auto& member) { runner.vars.add(name, member); });
}

void start(eng::Runner& runner) {
    const int first = runner.world.rooms.first();
    if (first >= 0) runner.world.start_room(first);
}

bool start_in_room(eng::Runner& runner, int room) {
    if (!runner.world.rooms.find(room)) return false;
    runner.world.start_room(room);
    return true;
}

} // namespace game
