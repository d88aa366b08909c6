// The standers who only talk: which conversation each opens, who gives the hearts, and who goes
// once the story has moved on.
#include "engine/core/numbers.hpp"
#include "engine/world/world.hpp"
#include "game/common/hero_weapons.hpp"
#include "game/common/pickups.hpp"
#include "game/common/story_scenes.hpp"
#include "game/common/thrown.hpp"
#include "game/globals.hpp"
#include "game/villagers/people.hpp"
#include "game/villagers/talk.hpp"

#include <algorithm>
#include <iterator>

namespace game {

namespace {
struct TalkerRow {
    int number;
    double image_speed;
    int (*scene)(npc_talker&, const Globals&);
    bool reward = false;
    int firestone_scene = 0; // the conversation a straight firestone shot opens; 0: none
    double scene_depth = talk::scene_depth;
    bool (*gone)(const Globals&) = nullptr; // gone at Create, or after a Step awake leaving `gift`
    int gift = -1;
};

int jorla(npc_talker&, const Globals&) {
    return cs_presklin_area2_1::number;
}

// The first conversation once a stay while the quest's item is missing, then the reminder; with
// the item, the gift's conversation while the gift is missing, then the reminder again.
struct QuestTalk {
    Value Globals::*item;
    Value Globals::*gift;
    int first, reminder, giving;
};

int quest_talk(npc_talker& self, const Globals& g, const QuestTalk& q) {
    if (g.*q.item == false) {
        if (self.cs_played) return q.reminder;
        self.cs_played = true;
        return q.first;
    }
    return g.*q.gift == false ? q.giving : q.reminder;
}

int iseth(npc_talker& self, const Globals& g) {
    return quest_talk(self, g,
                      {&Globals::item_unlocked_necklace, &Globals::item_unlocked_canteen,
                       cs_caldry_lighthouse_area2_1::number, cs_caldry_lighthouse_area2_2::number,
                       cs_caldry_lighthouse_area2_3::number});
}

int emrit(npc_talker&, const Globals& g) {
    return g.item_unlocked_book_of_velmora == false ? cs_presklin_area6_1::number
                                                    : cs_presklin_area6_2::number;
}

int crone(npc_talker& self, const Globals& g) {
    return quest_talk(self, g,
                      {&Globals::item_unlocked_pomvel_berries,
                       &Globals::item_unlocked_gloves_of_power, cs_quillmere_falls_area7_1::number,
                       cs_quillmere_falls_area7_2::number, cs_quillmere_falls_area7_3::number});
}

int ilvane(npc_talker&, const Globals& g) {
    return g.item_unlocked_crystal_of_reflection == false ? cs_wexmoor_caves_area4_1::number
                                                          : cs_wexmoor_caves_area4_2::number;
}

bool shield_raised(const Globals& g) {
    return eng::eq(g.shieldtype, 2);
}

constexpr TalkerRow rows[] = {
    {.number = obj_npc_jorla::number,
     .image_speed = 0.1,
     .scene = jorla,
     .reward = true,
     .firestone_scene = cs_presklin_area2_2::number},
    {.number = obj_npc_iseth::number, .image_speed = 0.05, .scene = iseth},
    {.number = obj_npc_emrit::number, .image_speed = 0.1, .scene = emrit},
    {.number = obj_npc_crone::number, .image_speed = 0.05, .scene = crone},
    {.number = obj_npc_ilvane::number,
     .image_speed = 0.1,
     .scene = ilvane,
     .scene_depth = -300,
     .gone = shield_raised,
     .gift = obj_rubie_10::number},
};

const TalkerRow& row_of(int number) {
    return *std::find_if(std::begin(rows), std::end(rows),
                         [&](const TalkerRow& r) { return r.number == number; });
}
} // namespace

// Gone already on entering the room: nothing is left behind.
void npc_talker::create() {
    const TalkerRow& r = row_of(object_index);
    if (r.gone && r.gone(global())) instance_destroy();
    image_speed = r.image_speed;
    triggered = false;
    alarm[0] = 0;
    hspd = 0;
    vspd = 0;
    cs_played = false;
}

int npc_talker::conversation(const Globals& g, int) {
    const TalkerRow& r = row_of(object_index);
    return r.gone && r.gone(g) ? -1 : r.scene(*this, g);
}

void npc_talker::alarm_event(int n) {
    if (n == 0) triggered = false;
}

// The sword first: a shot that meets him under the sword box opens nothing of its own. A
// conversation that moves the story on puts the villager to sleep in this Step: it goes in its
// first Step awake after it, so its gift never comes during the conversation.
void npc_talker::step() {
    const TalkerRow& r = row_of(object_index);
    if (talk::hero_here()) {
        if (talk::struck(*this, triggered)) {
            talk::start(*this, triggered, r.scene(*this, global()), r.scene_depth);
        } else if (r.firestone_scene != 0 && !place_meeting<obj_player_attack>(x, y) &&
                   place_meeting<obj_firestone_hurt_straight>(x, y) && !triggered) {
            talk::start(*this, triggered, r.firestone_scene, r.scene_depth);
        }
    }
    if (r.reward) talk::heart_reward(*this);
    if (r.gone && r.gone(global()) && active()) {
        if (r.gift >= 0) eng::instance_create_depth(x, y, -200, r.gift);
        instance_destroy();
    }
}

} // namespace game
