#include "game/world/barrier_rope.hpp"

#include "engine/world/world.hpp"
#include "game/globals.hpp"
#include "game/hero/boxes.hpp"
#include "game/hero/player.hpp"
#include "game/hero/sword.hpp"
#include "game/items/amounts.hpp"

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
