#include "game/common/leave_room.hpp"

#include "engine/gfx/draw.hpp"
#include "engine/world/world.hpp"
#include "game/common/fade.hpp"
#include "game/controller/game_over.hpp"

namespace game {

void scr_oob_fix() {
    // One return at a time: a hero that leaves the room again while a fade runs (its own, or a
    // door's) changes nothing, so no second fade is ever made.
    if (eng::instance_exists<obj_fade>()) return;
    const eng::Instance* hero = eng::self();
    eng::draw_set_alpha(0);
    eng::instance_create_depth<obj_fade>(hero ? hero->x : 0, hero ? hero->y : 0, -100);
    return_to_map_values();
    eng::instance_destroy(obj_game_over::number);
}

} // namespace game
