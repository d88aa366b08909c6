#include "game/villagers/wizard.hpp"

#include "engine/core/numbers.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/world/world.hpp"
#include "game/assets.hpp"
#include "game/cutscenes/cutscene.hpp"
#include "game/cutscenes/story_scenes.hpp"
#include "game/globals.hpp"
#include "game/hero/movement.hpp"
#include "game/hero/sword.hpp"
#include "game/villagers/bounce.hpp"
#include "game/world/terrain.hpp"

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

// The first Step turns hspd 0.1 into 1: he sets off to the right.
void obj_npc_yarsim::create() {
    par_npc::create();
    image_speed = 0.1;
    triggered = false;
    alarm[0] = 0;
    hspd = 0.1;
    vspd = 0;
    phspd = 0.1;
    flipped = 1;
    S_GRAVITY = 0.3;
    S_MAX_V = 4;
}

void obj_npc_yarsim::alarm_event(int n) {
    if (n == 0) triggered = false;
}

void obj_npc_yarsim::step() {
    Globals& g = global();
    const bool bell = eng::ne(g.bell_timer, 0);
    if (!bell) {
        // a conversation's stop is kept until it ends
        if (!eng::instance_exists<par_cutscene>()) {
            hspd = eng::sign(hspd);
            if (eng::eq(hspd, 0)) hspd = phspd;
            phspd = hspd;
        }
    } else {
        hspd = 0;
    }
    vspd = approach(vspd, S_MAX_V, S_GRAVITY);
    // struck outside his rooms he says nothing, and stays unlocked
    if (place_meeting<obj_player_attack>(x, y) && g.attack && !triggered) {
        const int room = eng::room();
        for (const WizardVisit& v : visits) {
            if (v.room != room) continue;
            triggered = true;
            eng::instance_create_depth(g.view_center_x, g.view_center_y, -10, v.scene);
            alarm[0] = 60;
        }
    }
    if (eng::room() == rooms::lonmere_area_2 && eng::eq(g.lanterntype, leaving_lantern))
        instance_destroy();
    if (place_meeting<obj_turn_marker>(x, y)) {
        if (!reversed) {
            hspd = eng::eq(hspd, 1) ? -1 : 1;
            reversed = true;
        }
    } else if (reversed) {
        reversed = false;
    }
    bounce_weapons(*this, square);
    image_speed = bell ? 0 : 0.1;
}

void obj_npc_yarsim::draw() {
    if (hspd > 0) flipped = 1;
    if (hspd < 0) flipped = -1;
    eng::draw_sprite_ext(sprite_index, image_index, x, y, flipped, image_yscale, image_angle,
                         image_blend, image_alpha);
    sprite_index = spr_npc_yarsim_walk;
}

} // namespace game
