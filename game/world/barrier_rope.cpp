#include "game/world/barrier_rope.hpp"

#include "engine/world/world.hpp"
#include "game/common/amounts.hpp"
#include "game/common/hero_boxes.hpp"
#include "game/common/hero_weapons.hpp"
#include "game/common/player.hpp"
#include "game/globals.hpp"

namespace game {

// Won meanwhile, the helmet leaves a standing barrier until the room is entered again.
void wrensk_wh_barrier::create() {
    if (global().*gone_once == true) instance_destroy();
}

// The hero's own attack, not the global copy.
void test_rope::step() {
    const obj_player* hero = eng::first<obj_player>();
    if (hero && hero->attack && place_meeting<obj_player_attack>(x, y))
        add_amount(global(), &Globals::rope_amt, 1);
}

} // namespace game
