#include "game/common/collect_pause.hpp"

#include "engine/gfx/draw.hpp"
#include "engine/world/world.hpp"
#include "game/common/controller.hpp"
#include "game/common/verbs.hpp"
#include "game/globals.hpp"

namespace game {

void obj_collect_pause::create() {
    alarm[0] = 300;
    eng::instance_activate_object(input_controller_object::number);
}

void obj_collect_pause::alarm_event(int n) {
    if (n != 0) return;
    Globals& g = global();
    // during an extra heart the animation ends the pause; the alarm is not set again
    if (g.lifeup_event) return;
    g.event_pause = false;
    eng::instance_activate_all();
    instance_destroy();
}

void obj_collect_pause::draw_gui() {
    Globals& g = global();
    eng::draw_set_font(static_cast<int>(g.font));
    if (g.paused) {
        const obj_controller* c = eng::first<obj_controller>();
        if (c && c->pause_sprite >= 0)
            eng::draw_sprite_ext(static_cast<int>(c->pause_sprite), 0, 0, 0, image_xscale,
                                 image_yscale, 0, image_blend, image_alpha);
    }
    // The controller wakes the world in its next Step; the overlay leaves that to it.
    if (!g.lifeup_event && g.key_jump) {
        g.event_pause = false;
        instance_destroy();
    }
}

} // namespace game
