// SDL's keyboard and game controllers feeding the input service. The window's event pump hands
// every keyboard, controller and window event here.
#pragma once

#include "engine/input/input.hpp"

#include <SDL.h>

namespace eng {

// Keys by the runner's codes; controllers opened when added, each in the lowest free slot
// (hot-plug becomes the gamepad discovered/lost events), and closed when removed. Losing the
// window focus lets go of every key, since the key-ups go to another window.
void sdl_input_handle_event(Input& input, const SDL_Event& event);

// The runner's code for an SDL key (by its key code first, by its position when the layout's
// key has no runner code); -1 for keys the runner does not know.
int sdl_input_key_code(const SDL_Keysym& key);

// Closes every controller that was opened for the input service (at shutdown).
void sdl_input_close_all(Input& input);

} // namespace eng
