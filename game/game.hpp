// The game as the programs see it: what it installs on a runner and how it starts.
#pragma once

#include "engine/runner.hpp"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace game {

// The program's name: the runner's log lines and the save folder carry it.
inline constexpr std::string_view program_name = "glimstar";

// Registers every object type, the creation codes and the named globals on the runner. Runs
// before the data package is loaded (rooms name the objects).
void setup(eng::Runner& runner);

// Enters the first room of the room order, as the game does at start-up.
void start(eng::Runner& runner);

// Starts in a given room instead (glimstar-sim --room): the objects that live for the whole run
// are made first, as the start-up rooms make them (the boot object's settings and music without
// its logo, the controller with its slot) in the language `lang` holds (English unless a tool
// set another), then the room, with the hero to arrive as after a room change at `at`
// (default: the room's first door arrival, else its centre), or with no hero at all when hero is
// false. settle, when given, runs after the start-up objects' Create events (which set many
// globals) and before the room's own instances are made, so that what it sets is what they see.
// False when there is no such room.
bool start_in_room(eng::Runner& runner, int room,
                   std::optional<std::pair<double, double>> at = std::nullopt, bool hero = true,
                   const std::function<void()>& settle = {});

} // namespace game
