// The verb library's controller object: brings the verbs up to date in its Begin Step, before
// any Step reads them, and keeps one object of the game awake through pauses. Every pause
// keeps this object active, so whatever it wakes goes on following the devices. The game
// registers it under a number of its own, by a class that adds the number.
#pragma once

#include "engine/world/instance.hpp"

namespace eng {

class InputController : public Instance {
public:
    // Re-activates the object named by input_keep_active.
    void create() override;
    void begin_step() override;
    void step() override;
};

// Names the object that the controller re-activates in its Create and every Step (the game's
// input flags object); -1 for none. Acts on ctx().input.
void input_keep_active(int object);

// Names a key whose press ends the game, checked by the controller object in its Begin Step:
// it works wherever the player is, through every pause. -1 for none.
void input_end_game_key(int key);

} // namespace eng
