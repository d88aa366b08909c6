#include "game/world/textures.hpp"

#include "engine/gfx/draw.hpp"

namespace game {

void scr_textures_flush() {
    static constexpr const char* region_groups[] = {
        "txg_emberwick", "txg_dashvel",  "txg_ashme_lake", "txg_fdolv",     "txg_morvak",
        "txg_quolmar",   "txg_quibbard", "txg_lonmr",      "txg_ostrel",    "txg_brassgar",
        "txg_presklin",  "txg_wexmoor",  "txg_wrensk",     "txg_quillmere", "txg_caldry"};
    for (const char* group : region_groups)
        eng::texturegroup_unload(group);
}

} // namespace game
