/*
 * Gives the game's globals their starting values and the access point through which other code
 * reaches them. The values of the running game come from the list in the header, turned into
 * assignments by a macro, so that they can be applied again to a struct already in use. The
 * constructor applies them once and adds a new game's saved values.
 */
#include "game/globals.hpp"

#include "engine/core/context.hpp"
#include "game/assets/rooms.hpp"
#include "game/saves/slots.hpp"

namespace game {

// By the time the body runs, the members have their own initial values, which the running game's
// list reads: doorkey starts as key_menu's false and music as m_main_menu's -1. A later
// start_running_game, with the streams bound, gives music the real handle.
Globals::Globals() {
    start_running_game(*this);
    new_game(*this);
}

// The parameter of the function using this must be called g, since the entries are written with
// that name. Braces refuse a narrowing conversion, so a value that might not fit its type stops
// the build.
#define GLIMSTAR_GLOBAL_START(type, name, ...) g.name = type{__VA_ARGS__};

// The assignments run in list order. An entry whose value names another global sees what that
// global holds at that moment: doorkey takes the current key_menu, which this list does not reset.
// If a value named another entry of the same list, it would get the fresh value only when that
// entry stands above it.
void start_running_game(Globals& g){GLIMSTAR_GLOBALS_RUNNING(GLIMSTAR_GLOBAL_START)}

#undef GLIMSTAR_GLOBAL_START

// Valid only after setup has made the struct and while the engine's context is in place. The cast
// from the untyped user pointer is not checked, so the runner's user data must be a Globals and
// nothing else.
Globals& global() {
    return *static_cast<Globals*>(eng::ctx().user);
}

} // namespace game
