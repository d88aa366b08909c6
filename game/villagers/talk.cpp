/*
 * Turns a sword strike into one conversation per lock, with the caller's triggered flag and alarm
 * 0 as the shared state between struck, start and heart_reward.
 */
#include "game/villagers/talk.hpp"

#include "engine/world/world.hpp"
#include "game/common/collect_pause.hpp"
#include "game/common/hero_weapons.hpp"
#include "game/common/lifeup.hpp"
#include "game/common/player.hpp"
#include "game/globals.hpp"

namespace game::talk {

bool hero_here() {
    return eng::instance_exists<obj_player>();
}

bool struck(const eng::Instance& self, bool triggered) {
    return self.place_meeting<obj_player_attack>(self.x, self.y) && global().attack && !triggered;
}

void start(eng::Instance& self, bool& triggered, int scene, double depth) {
    const Globals& g = global();
    // Nothing here clears the flag again, so a type whose alarm 0 handler does not reset it stays
    // locked.
    triggered = true;
    self.alarm[0] = lock;
    eng::instance_create_depth(g.view_center_x, g.view_center_y, depth, scene);
}

// obj_lifeup_cs clears health_event as it is made, so one conversation gives one display.
void heart_reward(const eng::Instance& self) {
    Globals& g = global();
    // Only the exact count passes: a health_event raised when alarm 0 is already at 29 waits for
    // the next lock.
    if (self.alarm[0] != reward_at || !g.health_event) return;
    eng::instance_create_depth<obj_lifeup_cs>(self.x, self.y, reward_depth);
    eng::instance_create_depth<obj_collect_pause>(self.x, self.y, reward_depth);
    g.lifeup_event = true;
    g.event_pause = true;
}

} // namespace game::talk
