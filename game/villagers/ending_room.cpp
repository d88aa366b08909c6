// The room the game ends in: the princess, whom the sword glances off.
#include "engine/world/world.hpp"
#include "game/assets.hpp"
#include "game/enemies/kit.hpp"
#include "game/globals.hpp"
#include "game/hero/sparks.hpp"
#include "game/hero/sword.hpp"
#include "game/villagers/givers.hpp"

namespace game {

void obj_npc_ardwyn::create() {
    image_speed = 0.01;
    hspd = 0;
    vspd = 0;
}

// No lock: a held swing sounds again once the last sound has ended, sparks once the last is gone.
void obj_npc_ardwyn::step() {
    if (!place_meeting<obj_player_attack>(x, y) || !global().attack) return;
    play_unless_playing(snd_deflect);
    if (!eng::instance_exists<obj_block_fx>()) eng::instance_create_depth<obj_block_fx>(x, y, -205);
}

} // namespace game
