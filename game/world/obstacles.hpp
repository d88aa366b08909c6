// The obstacles that other subsystems already name (weapons, doors, the controller): boulders
// and skull walls. Their classes come with them; until then the walls are Unbuilt.
#pragma once

#include "game/objects.hpp"

namespace game {

class par_boulder : public EventlessType<519> {};
class par_skull_wall : public UnbuiltType<526> {};

} // namespace game
