/*
 * Runs both sparks at 0.3 image speed and destroys each at its animation's end, before it can
 * loop.
 */
#include "game/common/sparks.hpp"

namespace game {

void obj_hurt::create() {
    image_speed = 0.3;
}

void obj_hurt::animation_end() {
    instance_destroy();
}

void obj_block_fx::create() {
    image_speed = 0.3;
}

void obj_block_fx::animation_end() {
    instance_destroy();
}

} // namespace game
