// The region texture groups: each region's pictures are a group of their own, loaded by its
// world-map marker and all let go again when the map opens.
#pragma once

namespace game {

// Unloads the fifteen region groups, so that play holds at most the group of the region entered
// next. Other groups are left alone.
void scr_textures_flush();

} // namespace game
