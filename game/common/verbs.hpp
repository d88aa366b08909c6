// The game's share of the input-verb library: its nine verbs and their default bindings.
#pragma once

#include "engine/input/input_controller.hpp"
#include "engine/input/verbs.hpp"

#include <vector>

namespace game {

// The verb library's controller object under the game's number for it: persistent and unseen,
// it brings the verbs up to date before any Step and keeps obj_controls awake through pauses.
class input_controller_object : public eng::InputController {
public:
    static constexpr int number = 8;
};

// The verb configuration: "up", "down", "left", "right", "jump", "attack", "menu", "use",
// "hint", each bound in the keyboard_and_mouse and the gamepad profile. The game never rebinds.
std::vector<eng::VerbConfig> input_config_verbs();

// Hands the configuration to the running library once, at start-up, and names obj_controls as
// the object its controller keeps awake through pauses.
void setup_controls();

} // namespace game
