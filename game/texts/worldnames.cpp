/*
 * Copies the region names of the current language from the text tables into the globals, by the
 * same list that worldname_globals hands out.
 */
#include "game/common/worldnames.hpp"

#include "engine/core/numbers.hpp"

namespace game {

namespace {

constexpr TextGlobal names[] = {GLIMSTAR_GLOBALS_REGION_NAMES(GLIMSTAR_TEXT_GLOBAL)};

} // namespace

std::span<const TextGlobal> worldname_globals() {
    return names;
}

void scr_worldname_sub() {
    Globals& g = global();
    const TextTable& table = text_tables().worldname_sub;
    // A g.lang that matches no index leaves the names as they were.
    for (int k = 0; k < language_count; ++k)
        if (eng::eq(g.lang, k))
            for (const TextGlobal& name : names)
                g.*name.member = text_of(table, k, name.name);
}

} // namespace game
