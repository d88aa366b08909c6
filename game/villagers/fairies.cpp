// The fairies of the falls: a sideways drift, a rise or sink until level with the hero, a turn
// outside the room, stillness while the bell rings.
#include "engine/core/numbers.hpp"
#include "engine/world/world.hpp"
#include "game/common/flight.hpp"
#include "game/common/hero_weapons.hpp"
#include "game/common/player.hpp"
#include "game/common/story_scenes.hpp"
#include "game/globals.hpp"
#include "game/villagers/givers.hpp"
#include "game/villagers/talk.hpp"

namespace game {

namespace {
constexpr double flight_speed = 0.1; // image_speed while not held by the bell

int other_fairy(int self) {
    return self == obj_npc_fairy_a::number ? obj_npc_fairy_b::number : obj_npc_fairy_a::number;
}

} // namespace

void npc_fairy::create() {
    image_speed = flight_speed;
    triggered = false;
    alarm[0] = 0;
    hspd = 0;
    vspd = 0;
    flipped = object_index == obj_npc_fairy_a::number ? 1 : -1;
    descending = true;
    ascending = false;
    line_sight = false;
}

// The heart first; once it is given, the water of life.
int npc_fairy::conversation(const Globals& g, int) {
    return g.fairy_life == false ? cs_quillmere_falls_area4_1::number
                                 : cs_quillmere_falls_area4_2::number;
}

void npc_fairy::alarm_event(int n) {
    if (n == 0) triggered = false;
}

void npc_fairy::step() {
    const Globals& g = global();
    fly_by_latches(*this, 1);
    if (eng::instance_exists<obj_player>()) {
        line_sight = level_with_hero(*this);
        latch_toward_hero(*this);
        if (place_meeting<obj_player_attack>(x, y)) talk_when_struck();
    }
    talk::heart_reward(*this);
    if (!eng::eq(g.bell_timer, 0)) {
        vspeed = 0;
        hspeed = 0;
        image_speed = 0;
    } else {
        image_speed = flight_speed;
    }
}

// A strike hides the other fairy, locked or not; it opens no second copy of a conversation.
void npc_fairy::talk_when_struck() {
    eng::instance_deactivate_object(other_fairy(object_index));
    const int scene = conversation(global(), eng::room());
    if (!global().attack || triggered) return;
    if (eng::instance_exists(scene)) {
        triggered = true;
        alarm[0] = talk::lock;
    } else {
        talk::start(*this, triggered, scene);
    }
}

void npc_fairy::outside_room() {
    turn_back_into_room(*this);
}

} // namespace game
