// The creation codes that rooms and placed instances name: the world map's start, the region
// values of each region's first area, and the codes that tune single placed instances.
#pragma once

#include "engine/world/room.hpp"
#include "game/common/island.hpp"
#include "game/common/items.hpp"

#include <string_view>

namespace game {

// Registers every room and instance code by the name the room files give.
void register_world_codes(eng::CodeTable& codes);

} // namespace game
