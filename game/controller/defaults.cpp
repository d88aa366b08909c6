/*
 * Resets the globals through new_game, then clears the calling controller's new_variable_set.
 */
#include "game/common/controller.hpp"
#include "game/globals.hpp"
#include "game/saves/slots.hpp"

namespace game {

void default_variables(obj_controller& caller) {
    new_game(global());
    caller.new_variable_set = false;
}

} // namespace game
