#include "game/common/flash.hpp"

#include "engine/core/numbers.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/world/world.hpp"
#include "game/common/dark_room.hpp"
#include "game/common/view_cover.hpp"

namespace game {

void obj_flash::create() {
    flash_timer = 10;
    if (eng::instance_exists<obj_dark_room>())
        eng::instance_deactivate_object(obj_dark_room::number);
}

void obj_flash::step() {
    if (!eng::eq(flash_timer, 0)) flash_timer -= 1;
    if (eng::eq(flash_timer, 0)) {
        // wakes the darkness whether or not this flash put one to sleep
        eng::instance_activate_object(obj_dark_room::number);
        eng::draw_set_alpha(1);
        instance_destroy();
    }
}

// Leaves the drawing alpha at 0.5 for whatever draws after it; the last Step puts it back.
void obj_flash::draw() {
    eng::draw_set_alpha(0.5);
    eng::draw_set_colour(eng::c_white);
    draw_over_camera();
}

} // namespace game
