#include "game/menus/viewer_trigger.hpp"

#include "engine/world/world.hpp"
#include "game/common/hero_weapons.hpp"
#include "game/common/player.hpp"
#include "game/globals.hpp"
#include "game/menus/viewer.hpp"

namespace game {

void cutscene_man::create() {
    image_speed = 0.1;
    triggered = false;
    alarm[0] = 0; // not running: an alarm set to 0 does not fire
}

void cutscene_man::alarm_event(int n) {
    if (n == 0) triggered = false;
}

// The sword box stays while the swing lasts; the lock keeps it from opening a second viewer.
void cutscene_man::step() {
    const Globals& g = global();
    const obj_player* hero = eng::first<obj_player>();
    if (hero && place_meeting<obj_player_attack>(x, y) && hero->attack && !triggered) {
        triggered = true;
        eng::instance_create_depth<cs_viewer>(g.view_center_x + 192, g.view_center_y, -200);
        alarm[0] = 60;
    }
}

} // namespace game
