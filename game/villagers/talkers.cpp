// The standers who only talk: which conversation each opens, and who gives the hearts.
#include "game/cutscenes/story_scenes.hpp"
#include "game/globals.hpp"
#include "game/hero/sword.hpp"
#include "game/items/thrown.hpp"
#include "game/villagers/people.hpp"
#include "game/villagers/talk.hpp"

#include <algorithm>
#include <iterator>

namespace game {

namespace {
struct TalkerRow {
    int number;
    double image_speed;
    int (*scene)(npc_talker&);
    bool reward = false;
    int firestone_scene = 0; // the conversation a straight firestone shot opens; 0: none
};

int jorla(npc_talker&) {
    return cs_presklin_area2_1::number;
}

// Her first conversation once a stay while the necklace is missing, then the reminder; with the
// necklace, the canteen while it is missing.
int iseth(npc_talker& self) {
    const Globals& g = global();
    if (g.item_unlocked_necklace == false) {
        if (self.cs_played) return cs_caldry_lighthouse_area2_2::number;
        self.cs_played = true;
        return cs_caldry_lighthouse_area2_1::number;
    }
    return g.item_unlocked_canteen == false ? cs_caldry_lighthouse_area2_3::number
                                            : cs_caldry_lighthouse_area2_2::number;
}

int emrit(npc_talker&) {
    return global().item_unlocked_book_of_velmora == false ? cs_presklin_area6_1::number
                                                           : cs_presklin_area6_2::number;
}

constexpr TalkerRow rows[] = {
    {.number = obj_npc_jorla::number,
     .image_speed = 0.1,
     .scene = jorla,
     .reward = true,
     .firestone_scene = cs_presklin_area2_2::number},
    {.number = obj_npc_iseth::number, .image_speed = 0.05, .scene = iseth},
    {.number = obj_npc_emrit::number, .image_speed = 0.1, .scene = emrit},
};

const TalkerRow& row_of(int number) {
    return *std::find_if(std::begin(rows), std::end(rows),
                         [&](const TalkerRow& r) { return r.number == number; });
}
} // namespace

void npc_talker::create() {
    image_speed = row_of(object_index).image_speed;
    triggered = false;
    alarm[0] = 0;
    hspd = 0;
    vspd = 0;
    cs_played = false;
}

void npc_talker::alarm_event(int n) {
    if (n == 0) triggered = false;
}

// The sword first: a shot that meets him under the sword box opens nothing of its own.
void npc_talker::step() {
    const TalkerRow& r = row_of(object_index);
    if (talk::hero_here()) {
        if (talk::struck(*this, triggered)) {
            talk::start(*this, triggered, r.scene(*this));
        } else if (r.firestone_scene != 0 && !place_meeting<obj_player_attack>(x, y) &&
                   place_meeting<obj_firestone_hurt_straight>(x, y) && !triggered) {
            talk::start(*this, triggered, r.firestone_scene);
        }
    }
    if (r.reward) talk::heart_reward(*this);
}

} // namespace game
