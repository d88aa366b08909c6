// The room the game ends in: the princess, whom the sword glances off, and her gong, which ends
// the game.
#include "engine/world/world.hpp"
#include "game/assets/sounds.hpp"
#include "game/common/enemy_kit.hpp"
#include "game/common/hero_weapons.hpp"
#include "game/common/intro_ending.hpp"
#include "game/common/sparks.hpp"
#include "game/globals.hpp"
#include "game/villagers/givers.hpp"
#include "game/villagers/talk.hpp"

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

void obj_ardwyn_gong::create() {
    triggered = false;
}

// Nothing releases the lock: one ending a stay.
void obj_ardwyn_gong::step() {
    if (!talk::hero_here() || !talk::struck(*this, triggered)) return;
    const Globals& g = global();
    triggered = true;
    eng::instance_create_depth<cs_ending>(g.view_center_x, g.view_center_y, talk::scene_depth);
}

} // namespace game
