// The creation codes that rooms and placed instances name: the world map's start, the region
// values of each region's first area, and the codes that tune single placed instances.
#pragma once

#include "engine/world/room.hpp"
#include "game/items/items.hpp"

#include <string_view>

namespace game {

// Where a region lies on the map and its number, which its first area stores in last_area_x/y
// and in_world.
struct RegionEntry {
    std::string_view room; // the first area
    double last_area_x = 0, last_area_y = 0, in_world = 0;
};

// Registers every room and instance code by the name the room files give.
void register_world_codes(eng::CodeTable& codes);

} // namespace game
