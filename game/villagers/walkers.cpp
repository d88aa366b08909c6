// The walkers of Caldry, Quibbard and Emberwick, and the fisherman with his crab.
#include "engine/core/numbers.hpp"
#include "engine/world/world.hpp"
#include "game/common/cutscene.hpp"
#include "game/common/story_scenes.hpp"
#include "game/globals.hpp"
#include "game/villagers/people.hpp"
#include "game/villagers/talk.hpp"

#include <algorithm>
#include <iterator>

namespace game {

namespace {
struct WalkerRow {
    int number;
    int (*scene)(const Globals&);
    bool (*gone)(const Globals&) = nullptr; // tested at Create and in every Step after the pull
};

// A type listed here needs a row in walk_rows() too: walker_create looks it up and throws without
// one.
constexpr WalkerRow rows[] = {
    // the astronomer leaves once he has made the lantern level 2
    {.number = obj_npc_fentiro::number,
     .scene =
         [](const Globals& g) {
             return g.item_unlocked_ice_crystal == false ? cs_quibbard_bazaar_area5_1::number
                                                         : cs_quibbard_bazaar_area5_2::number;
         },
     .gone = [](const Globals& g) { return eng::ge(g.lanterntype, 2); }},
    {.number = obj_npc_tessik::number,
     .scene =
         [](const Globals& g) {
             return eng::eq(g.lanterntype, 0) ? cs_caldry_lighthouse_area4_1::number
                                              : cs_caldry_lighthouse_area4_2::number;
         }},
    {.number = obj_npc_fish_lady::number,
     .scene = [](const Globals&) { return cs_emberwick_area2_1::number; }},
};

// The number must belong to one of the rows, as the search result is used directly.
const WalkerRow& row_of(int number) {
    return *std::find_if(std::begin(rows), std::end(rows),
                         [&](const WalkerRow& r) { return r.number == number; });
}
} // namespace

void npc_walker::create() {
    par_npc::create();
    const WalkerRow& r = row_of(object_index);
    if (r.gone && r.gone(global())) {
        eng::instance_destroy(this);
        return;
    }
    walker_create(*this);
}

// Answers -1 once the villager is due to go, even if his next Step has yet to remove him.
int npc_walker::conversation(const Globals& g, int) {
    const WalkerRow& r = row_of(object_index);
    return r.gone && r.gone(g) ? -1 : r.scene(g);
}

void npc_walker::step() {
    const WalkerRow& r = row_of(object_index);
    walk_heading(*this);
    walk_pull(*this);
    // This comes before the talk, and the return matters: without it a villager just destroyed
    // could still be struck and open a scene.
    if (r.gone && r.gone(global())) {
        eng::instance_destroy(this);
        return;
    }
    if (talk::struck(*this, triggered)) talk::start(*this, triggered, r.scene(global()));
    walk_turn(*this);
    walk_clock(*this);
}

void npc_walker::draw() {
    walk_draw(*this);
}

void obj_npc_ressa::create() {
    par_npc::create();
    walker_create(*this);
}

// The sword alone decides: swordtype 1 gives the first conversation, any other value the second.
// The room is ignored.
int obj_npc_ressa::conversation(const Globals& g, int) {
    return eng::eq(g.swordtype, 1) ? cs_emberwick_area3_1::number : cs_emberwick_area3_2::number;
}

// He walks on through everything; only a running conversation keeps his heading untouched.
void obj_npc_ressa::step() {
    // This step runs no walk_clock, so displayClock stays 0 and walk_heading would skip him every
    // time; keep_heading is called directly instead. During a conversation it must wait, because
    // it would turn an hspd of 0 straight back into phspd.
    if (!eng::instance_exists<par_cutscene>()) keep_heading(*this);
    if (talk::struck(*this, triggered))
        talk::start(*this, triggered, conversation(global(), eng::room()));
    walk_turn(*this);
    talk::heart_reward(*this);
}

void obj_npc_ressa::draw() {
    walk_draw(*this);
}

void obj_npc_ressas_crab::create() {
    hspd = 0;
    vspd = 0;
}

} // namespace game
