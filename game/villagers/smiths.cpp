// The smith's family of Wrenscar, and Sorvik of Quolmar: the standers whose conversation follows
// the sword's level and the fire diamond.
#include "engine/core/numbers.hpp"
#include "engine/world/world.hpp"
#include "game/common/story_scenes.hpp"
#include "game/globals.hpp"
#include "game/villagers/people.hpp"
#include "game/villagers/talk.hpp"

#include <algorithm>
#include <iterator>

namespace game {

namespace {
bool sword_at_3(const Globals& g) {
    return eng::eq(g.swordtype, 3);
}

struct PoserRow {
    int number;
    int (*scene)(const Globals&);
    bool (*gone)(const Globals&) = nullptr; // tested at Create
};

// The extra heart's conversation until the sword is at level 3 (it gives the heart only once).
int daughter(const Globals& g) {
    if (g.daughter_life == false) return cs_wrenscar_area2_1::number;
    return sword_at_3(g) ? cs_wrenscar_area2_2::number : cs_wrenscar_area2_1::number;
}

constexpr PoserRow rows[] = {
    {.number = obj_npc_dovrins_daughter::number, .scene = daughter},
    {.number = obj_npc_sorvik::number,
     .scene = [](const Globals&) { return cs_quolmar_area3_1::number; },
     .gone = [](const Globals& g) { return g.quolmar_1_dead == true; }},
};

const PoserRow& row_of(int number) {
    return *std::find_if(std::begin(rows), std::end(rows),
                         [&](const PoserRow& r) { return r.number == number; });
}
} // namespace

void npc_poser::create() {
    par_npc::create();
    walker_create(*this);
    const PoserRow& r = row_of(object_index);
    if (r.gone && r.gone(global())) eng::instance_destroy(this);
}

int npc_poser::conversation(const Globals& g, int) {
    const PoserRow& r = row_of(object_index);
    return r.gone && r.gone(g) ? -1 : r.scene(g);
}

// No test for the hero; the poses then the hearts.
void npc_poser::step() {
    if (talk::struck(*this, triggered))
        talk::start(*this, triggered, row_of(object_index).scene(global()));
    walk_clock(*this);
    talk::heart_reward(*this);
}

void npc_poser::draw() {
    walk_draw(*this);
}

void obj_npc_dovrin::create() {
    image_speed = 0.05;
    if (sword_at_3(global())) {
        eng::instance_destroy(this);
        return;
    }
    triggered = false;
    alarm[0] = 0;
    hspd = 0;
    vspd = 0;
}

int obj_npc_dovrin::conversation(const Globals& g, int) {
    return sword_at_3(g) ? -1 : cs_wrenscar_area3_1::number;
}

void obj_npc_dovrin::alarm_event(int n) {
    if (n == 0) triggered = false;
}

// Freed as soon as the chains' conversation has ended and the room wakes.
void obj_npc_dovrin::step() {
    const int scene = conversation(global(), eng::room());
    if (scene < 0) {
        eng::instance_destroy(this);
        return;
    }
    if (talk::hero_here() && talk::struck(*this, triggered)) talk::start(*this, triggered, scene);
}

void obj_dovrin_chains::create() {
    triggered = false;
}

// They answer only the fire diamond, and only until the sword is at level 3.
int obj_dovrin_chains::conversation(const Globals& g, int) {
    return g.item_unlocked_fire_diamond == true && !sword_at_3(g) ? cs_wrenscar_area3_2::number
                                                                  : -1;
}

void obj_dovrin_chains::alarm_event(int n) {
    if (n == 0) triggered = false;
}

void obj_dovrin_chains::step() {
    if (talk::hero_here()) {
        const int scene = conversation(global(), eng::room());
        if (scene >= 0 && talk::struck(*this, triggered)) talk::start(*this, triggered, scene);
    }
    talk::heart_reward(*this);
}

} // namespace game
