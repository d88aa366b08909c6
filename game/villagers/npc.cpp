#include "game/common/mover.hpp"
#include "game/common/villagers.hpp"

namespace game {

void par_npc::create() {
    S_SLOPE_SLOW = 0.5;
    hspd = 0;
    vspd = 0;
    h_counter = 0;
    v_counter = 0;
    on_ground = false;
    reversed = false;
}

void par_npc::begin_step() {
    on_ground = checkBelow(*this);
}

// No pull of its own: a walker adds it to vspd in its Step.
void par_npc::end_step() {
    walk_pixels(*this, hspd, vspd, on_ground, S_SLOPE_SLOW);
}

} // namespace game
