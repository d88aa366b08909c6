#include "game/common/story_scenes.hpp"

#include "engine/world/world.hpp"
#include "game/globals.hpp"

namespace game {

namespace {

const Scene& row_of(int number) {
    return scenes()[static_cast<std::size_t>(scene_row_of(number))];
}

} // namespace

table_scene::table_scene(int object) : story_cutscene(row_of(object).voice), row_(row_of(object)) {}

bool table_scene::keeps_darkness() const {
    return row_.story.dark;
}

// A replay outside the story room changes no global through its Create.
void table_scene::story_effects() {
    if (row_.story.effect && eng::room() == row_.story.room) row_.story.effect(global());
}

void table_scene::on_skip() {
    if (row_.story.skip) row_.story.skip(global());
}

void table_scene::end_actions() {
    if (row_.story.end) row_.story.end(global());
}

} // namespace game
