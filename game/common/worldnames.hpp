// The region names under the world-map cursor, by language.
#pragma once

#include "game/common/texts.hpp"

#include <span>

namespace game {

// The region-name globals, GLIMSTAR_GLOBALS_REGION_NAMES in its order, the order
// scr_worldname_sub assigns them.
std::span<const TextGlobal> worldname_globals();

// Sets the region names for lang; a lang outside 0 to 6 leaves them as they were. The
// map cursor calls it in every Draw GUI, so a change of lang shows in the next frame.
void scr_worldname_sub();

} // namespace game
