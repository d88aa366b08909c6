#include "game/common/fade.hpp"

#include "engine/audio/audio.hpp"
#include "engine/core/numbers.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/world/world.hpp"
#include "game/common/view_cover.hpp"
#include "game/globals.hpp"

namespace game {

void obj_fade::create() {
    a = 0;
    fade = 1;
    fade_begin = false;
}

// All the fade's work happens in Draw, so its timing counts drawn frames.
void obj_fade::draw() {
    Globals& g = global();
    a = eng::clamp(a + fade * 0.04, 0, 1);
    if (eng::eq(a, 1)) {
        // the change lands at the end of this frame; the new room's first frame is still dark
        eng::room_goto(static_cast<int>(eng::round(g.room_destination)));
        fade = -1;
        fade_begin = true;
        eng::instance_activate_all();
        g.flipped = g.fade_flipped;
    }
    if (eng::eq(a, 0) && eng::eq(fade, -1)) {
        eng::audio_stop_all();
        eng::instance_activate_all();
        instance_destroy();
    }
    eng::draw_set_colour(eng::c_black);
    eng::draw_set_alpha(a);
    draw_over_camera();
    eng::draw_set_alpha(1);
    eng::draw_set_colour(eng::c_white);
}

} // namespace game
