#include "game/common/dark_room.hpp"

#include "engine/core/numbers.hpp"
#include "engine/gfx/draw.hpp"
#include "game/common/view_cover.hpp"
#include "game/globals.hpp"

namespace game {

void obj_dark_room::create() {
    if (eng::eq(global().dark_room_alarm, 0)) {
        a = 1; // no light left: dark from the first frame
        fade = 0;
        darken = true;
        alm_set = false;
    } else {
        a = 0; // a light from an earlier room still runs
        fade = -1;
        darken = false;
        alm_set = true;
    }
}

void obj_dark_room::step() {
    if (eng::eq(a, 0) && eng::eq(fade, -1) && eng::eq(global().dark_room_alarm, 0)) {
        darken = true;
        fade = 1;
    }
}

void obj_dark_room::draw() {
    Globals& g = global();
    if (darken) a = eng::clamp(a + fade * 0.01, 0, 1);
    if (eng::eq(a, 1)) {
        darken = false;
        fade = -1;
    }
    if (g.lamp_use) {
        alm_set = false;
        darken = true;
    }
    // the lit time starts once per lighting, when the room has cleared
    if (eng::eq(a, 0) && eng::eq(fade, -1) && !alm_set) {
        if (eng::eq(g.lanterntype, 1)) {
            g.dark_room_alarm = 1800;
            alm_set = true;
        }
        if (eng::eq(g.lanterntype, 2)) {
            g.dark_room_alarm = 3600;
            alm_set = true;
        }
        if (eng::eq(g.lanterntype, 3)) {
            g.dark_room_alarm = 3600;
            alm_set = true;
        }
    }
    eng::draw_set_color(eng::c_black);
    eng::draw_set_alpha(a);
    draw_over_camera();
    eng::draw_set_alpha(1);
    eng::draw_set_color(eng::c_white);
}

} // namespace game
