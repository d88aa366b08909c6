#include "game/common/cutscene_fades.hpp"

#include "engine/audio/audio.hpp"
#include "engine/core/numbers.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/world/world.hpp"
#include "game/assets/rooms.hpp"
#include "game/common/intro_ending.hpp"
#include "game/common/view_cover.hpp"
#include "game/cutscenes/credits.hpp"
#include "game/cutscenes/logo_title.hpp"
#include "game/globals.hpp"

namespace game {

// The same four steps for every fade, once per drawn frame. The last step also runs in the frame
// in which the fade removed itself, so that frame is drawn too.
void cutscene_fade::draw() {
    const Look l = look();
    a = eng::clamp(a + fade * l.step, 0, 1);
    if (l.darkens_first && eng::eq(a, 1)) at_full_darkness();
    if (l.ends_when_clear && eng::eq(a, 0) && eng::eq(fade, -1)) {
        at_end();
        instance_destroy();
    }
    eng::draw_set_colour(l.colour);
    eng::draw_set_alpha(a);
    cover();
    eng::draw_set_alpha(1);
    if (l.leaves_white) eng::draw_set_colour(eng::c_white);
}

void cutscene_fade::cover() const {
    draw_over_camera();
}

void obj_fade_bootup::create() {
    a = 0;
    fade = 1;
    fade_begin = false;
}

void obj_fade_bootup::at_full_darkness() {
    if (!eng::instance_exists<cs_opening_title>())
        eng::instance_create_depth<cs_opening_title>(x, y - 20, 0);
    fade = -1;
    fade_begin = true;
}

void obj_fade_opening::create() {
    a = 0;
    fade = 1;
    fade_begin = false;
}

// The change lands at the end of this frame; the fade goes on in the world map.
void obj_fade_opening::at_full_darkness() {
    eng::room_goto(rooms::main_menu);
    fade = -1;
    fade_begin = true;
}

void obj_fade_cs::create() {
    a = 0;
    fade = 1;
    col = title_overlay_colour;
}

cutscene_fade::Look obj_fade_cs::look() const {
    return {.colour = col, .leaves_white = false};
}

void obj_fade_cs2::create() {
    a = 1;
    fade = -1;
    col = title_overlay_colour;
}

cutscene_fade::Look obj_fade_cs2::look() const {
    return {.step = 0.02, .colour = col, .darkens_first = false, .leaves_white = false};
}

void obj_fade_cs2::cover() const {
    eng::draw_rectangle(253, 37, 276, 54, false);
    eng::draw_rectangle(59, 87, 325, 152, false);
}

void obj_fade_cs3::create() {
    a = 1;
    fade = -1;
    col = title_overlay_colour;
}

cutscene_fade::Look obj_fade_cs3::look() const {
    return {.step = 0.02, .colour = col, .darkens_first = false, .leaves_white = false};
}

void obj_fade_cs3::cover() const {
    eng::draw_rectangle(23, 149, 360, 212, false);
}

void obj_fade_intro::create() {
    a = 0;
    fade = 1;
}

// The intro's Create freezes the world inside this call and wakes this fade again, so the fade
// can still remove itself afterwards. With an intro already running it only clears, and then
// ends like the other fades instead of lingering (it would hold the map cursor still).
void obj_fade_intro::at_full_darkness() {
    const Globals& g = global();
    eng::audio_sound_gain(g.music, 0, 400);
    fade = -1;
    if (!eng::instance_exists<cs_intro>()) {
        eng::instance_create_depth<cs_intro>(g.view_center_x, g.view_center_y, 0);
        eng::instance_create_depth<cs_intro_bg>(g.view_center_x, g.view_center_y, 10);
        instance_destroy();
    }
}

void obj_fade_ending::create() {
    a = 0;
    fade = 1;
    fade_end = false;
}

void obj_fade_ending::at_full_darkness() {
    const double* top = credits_piece_tops;
    if (!eng::instance_exists<cs_credits_0>())
        eng::instance_create_depth<cs_credits_0>(0, top[0], 100);
    if (!eng::instance_exists<cs_credits_1>())
        eng::instance_create_depth<cs_credits_1>(0, top[1], 100);
    if (!eng::instance_exists<cs_credits_2>())
        eng::instance_create_depth<cs_credits_2>(0, top[2], 100);
    if (!eng::instance_exists<cs_credits_3>())
        eng::instance_create_depth<cs_credits_3>(0, top[3], 100);
    fade = -1;
}

void obj_fade_ending::at_end() {
    fade_end = true;
}

void obj_fade_ending_2::create() {
    a = 0;
    fade = 1;
}

// No test for an existing closing picture here, unlike the first ending fade. The controller is
// gone since the ending, so the design's timer write on it is left out.
void obj_fade_ending_2::at_full_darkness() {
    eng::instance_create_depth<cs_credits_4>(0, 0, -1000);
    fade = -1;
}

void obj_fade_ending_2::at_end() {
    eng::instance_destroy(cs_credits_3::number);
}

} // namespace game
