/*
 * Connects the game to the engine's runner and puts the first room on screen. One call registers
 * the object types, the room codes, the controls and the globals; after it, one of two entry calls
 * loads the texts and starts a room. The plain entry leaves the rest to the first room of the
 * order, while the entry for a chosen room makes the run-long objects itself and sets the arrival
 * point before it starts that room. That second path works through the shared Globals struct, so
 * it needs the setup to have run.
 */
#include "game/game.hpp"

#include "game/common/controller.hpp"
#include "game/common/doors.hpp"
#include "game/common/fonts.hpp"
#include "game/common/music.hpp"
#include "game/common/obj_controls.hpp"
#include "game/common/texts.hpp"
#include "game/common/verbs.hpp"
#include "game/common/voices.hpp"
#include "game/controller/boot.hpp"
#include "game/globals.hpp"
#include "game/objects.hpp"
#include "game/subtitles/lines.hpp"
#include "game/world/creation_codes.hpp"

namespace game {

// Does the registration that both entry calls build on. The Globals struct is made here too, so
// global() has nothing to return before this has run.
void setup(eng::Runner& runner) {
    register_objects(runner.world.registry);
    register_world_codes(runner.world.codes);
    setup_controls();
    // Constructing the struct already gives it a full starting state, since its constructor
    // applies the running game's values and a new game's saved values.
    Globals& g = runner.make_user_data<Globals>();
    // The member is passed by reference, so it is the struct's own variable that is registered
    // under the name, not a copy. The generic lambda is instantiated for each type used in the
    // lists (Value, double, bool and std::string), so a global of a further type also needs
    // vars.add to accept it.
    g.each([&](const char* name, auto& member) { runner.vars.add(name, member); });
}

namespace {
// The package's texts and subtitle lines, from the data folder the runner loaded.
void load_package_texts(eng::Runner& runner) {
    // Without a data folder the paths would come out as "/texts" and "/subtitles", at the root of
    // the file system. Returning early leaves the texts unloaded and lets the start go on.
    if (runner.data_dir().empty()) return;
    load_texts(runner.data_dir() + "/texts");
    load_subtitles(runner.data_dir() + "/subtitles");
}
} // namespace

void start(eng::Runner& runner) {
    // Loaded ahead of the room, so the texts are in place by the time the room's own code runs.
    load_package_texts(runner);
    const int first = runner.world.rooms.first();
    // A negative number means that the room order has no first room; then no room is started and
    // the call returns quietly.
    if (first >= 0) runner.world.start_room(first);
}

// Builds by hand the state that the start-up rooms would have left, then enters the room. The
// order matters: the controller's Create resets the running game's globals, so the music is bound
// before it, and the spawn point and settle come after it.
bool start_in_room(eng::Runner& runner, int room, std::optional<std::pair<double, double>> at,
                   bool hero, const std::function<void()>& settle) {
    const eng::Room* r = runner.world.rooms.find(room);
    // Checked before anything is created or loaded, so an unknown room number leaves the world as
    // it was.
    if (!r) return false;
    load_package_texts(runner);
    eng::World& w = runner.world;
    w.create(input_controller_object::number, 0, 0);
    w.create(obj_controls::number, 0, 0);
    // This reference stays good through the controller's Create, because start_running_game
    // assigns to the members in place and does not replace the struct.
    Globals& g = global();
    // what the language screen does once a language is chosen (lang stays as set: English
    // unless a tool set another)
    scr_font();
    scr_game_text();
    scr_cutscene_audio();
    read_start_settings();
    // Has to come before the controller is made: its Create sets music from m_main_menu, which is
    // -1 until the streams are bound.
    scr_music_audio();
    auto* controller = static_cast<obj_controller*>(w.create(obj_controller::number, 0, 0));
    // The given point wins, then the room's first arrival, then the centre. A room of 640 by 360
    // without either puts the hero at 320, 180; dividing by 2.0 keeps the half of an odd size. The
    // arguments of value_or are evaluated in any case, so first_arrival is called even when a
    // point was given.
    const auto [x, y] =
        at.value_or(first_arrival(room).value_or(std::pair{r->width / 2.0, r->height / 2.0}));
    // Written only now because the controller's Create puts both spawn coordinates back to 0; set
    // any earlier, the arrival point would be lost.
    g.player_spawn_x = x;
    g.player_spawn_y = y;
    // The pointer is tested first, so if no controller came back the hero flag is skipped and the
    // room still starts.
    if (controller) controller->can_spawn = hero;
    // Last step before the room, so it may overrule everything set above, the spawn point
    // included. The default is an empty function, and calling that would throw, hence the test.
    if (settle) settle();
    w.start_room(room);
    return true;
}

} // namespace game
