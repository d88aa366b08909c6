#include "game/villagers/wizard.hpp"

#include "engine/core/numbers.hpp"
#include "engine/world/world.hpp"
#include "game/assets/rooms.hpp"
#include "game/common/cutscene.hpp"
#include "game/common/mover.hpp"
#include "game/common/story_scenes.hpp"
#include "game/globals.hpp"
#include "game/villagers/bounce.hpp"
#include "game/villagers/talk.hpp"

#include <array>

namespace game {

namespace {
constexpr std::array visits{
    WizardVisit{rooms::dashvel_area_3, cs_dashvel_area3_1::number},
    WizardVisit{rooms::ashmere_area_2, cs_ashmere_area2_1::number},
    WizardVisit{rooms::quibbard_bazaar_area_1, cs_quibbard_bazaar_area1_1::number},
    WizardVisit{rooms::brassgar_area_1, cs_brassgar_area1_1::number},
    WizardVisit{rooms::quolmar_area_4, cs_quolmar_area1_1::number},
    WizardVisit{rooms::ostrel_area_1, cs_ostrel_area1_1::number},
    // this conversation raises the lantern to its last level, and he leaves
    WizardVisit{rooms::lonmere_area_2, cs_lonmere_area2_1::number},
};
constexpr double square = 40; // the weapons glance off within it
constexpr int leaving_lantern = 3;
} // namespace

std::span<const WizardVisit> wizard_visits() {
    return visits;
}

// His row starts hspd at 0.1: the first Step makes it 1, and he sets off to the right.
void obj_npc_yarsim::create() {
    par_npc::create();
    walker_create(*this);
    S_GRAVITY = 0.3;
    S_MAX_V = 4;
}

int obj_npc_yarsim::conversation(const Globals&, int room) {
    for (const WizardVisit& v : visits)
        if (v.room == room) return v.scene;
    return -1;
}

void obj_npc_yarsim::step() {
    Globals& g = global();
    const bool bell = eng::ne(g.bell_timer, 0);
    if (bell)
        hspd = 0;
    else if (!eng::instance_exists<par_cutscene>()) // a conversation's stop lasts until it ends
        keep_heading(*this);
    vspd = approach(vspd, S_MAX_V, S_GRAVITY);
    // struck outside his rooms he says nothing, and stays unlocked
    if (talk::struck(*this, triggered))
        if (const int scene = conversation(g, eng::room()); scene >= 0)
            talk::start(*this, triggered, scene);
    if (eng::room() == rooms::lonmere_area_2 && eng::eq(g.lanterntype, leaving_lantern))
        instance_destroy();
    walk_turn(*this);
    bounce_weapons(*this, square);
    image_speed = bell ? 0 : 0.1;
}

void obj_npc_yarsim::draw() {
    walk_draw(*this);
}

} // namespace game
