#include "game/common/short_screens.hpp"

#include "engine/audio/audio.hpp"
#include "engine/core/numbers.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/input/codes.hpp"
#include "engine/input/input.hpp"
#include "engine/world/world.hpp"
#include "game/assets/rooms.hpp"
#include "game/assets/sprites.hpp"
#include "game/common/cutscene.hpp"
#include "game/common/fonts.hpp"
#include "game/common/menus.hpp"
#include "game/common/verbs.hpp"
#include "game/common/view_cover.hpp"
#include "game/globals.hpp"

namespace game {

double beaten_stage(double game_beaten) {
    for (int k = 0; k <= 5; ++k)
        if (eng::eq(game_beaten, k)) return k;
    return 0;
}

void obj_fade_message::create() {
    a = 0;
    fade = 1;
}

// The room-change fade's pattern with the room chosen here; it wakes no instance, sets no
// facing and stops no sound.
void obj_fade_message::draw() {
    const Globals& g = global();
    a = eng::clamp(a + fade * 0.04, 0, 1);
    if (eng::eq(a, 1)) {
        const double stage = beaten_stage(g.game_beaten);
        if (eng::eq(stage, 1) || eng::eq(stage, 3) || eng::eq(stage, 5)) {
            eng::room_goto(rooms::main_menu);
            eng::draw_set_font(static_cast<int>(g.font));
        } else {
            eng::room_goto(rooms::unlock_message);
        }
        fade = -1;
    }
    if (eng::eq(a, 0) && eng::eq(fade, -1)) instance_destroy();
    eng::draw_set_colour(eng::c_black);
    eng::draw_set_alpha(a);
    draw_over_camera();
    eng::draw_set_alpha(1);
    eng::draw_set_colour(eng::c_white);
}

void obj_win_arrow::step() {
    image_alpha = global().remastered == 1 ? 1 : 0;
}

void obj_demo_message::create() {
    eng::instance_deactivate_all(true);
    eng::instance_activate_object(input_controller_object::number);
}

void obj_demo_message::draw() {
    const Globals& g = global();
    // the same words in every language, in the font left by others
    draw_notice(g.view_center_x + 100, g.view_center_y + 80, g.view_center_x + 270,
                g.view_center_y + 150, eng::draw_get_font(), "Thanks for playing!");
    if (eng::keyboard_check_pressed(88) || eng::gamepad_button_check_pressed(0, eng::gp_face3))
        eng::game_end();
}

void version_bot::step() {
    if (!eng::instance_exists<par_main_menu>()) instance_destroy();
    if (eng::instance_exists<par_cutscene>()) instance_destroy();
}

// In the bottom-right corner of the screen, whatever its width, in the menus' font, outlined so
// that it reads over the map; its own image_alpha does not touch text. The alignment drawn after
// it is the one it found.
void version_bot::draw_gui() {
    image_alpha = 0.5;
    const OwnTextState state(static_cast<int>(global().font), eng::fa_right, eng::fa_bottom);
    const double right = eng::surface_get_width(eng::application_surface) - version_margin;
    const double bottom = eng::surface_get_height(eng::application_surface) - version_margin;
    draw_text_outlined(right, bottom, eng::c_black, eng::c_white, version_text, -1, -1);
}

void obj_vurazezodedi::create() {
    eng::audio_master_gain(260);
    eng::gpu_set_tex_filter(true);
}

void obj_vurazezodedi::step() {
    if (global().brelvocheat == false) {
        eng::audio_master_gain(1);
        eng::gpu_set_tex_filter(false);
        instance_destroy();
    }
}

void obj_vurazezodedi::draw_gui() {
    eng::draw_sprite(spr_logo, 0, global().camera_changed == false ? 192 : 140, 216);
}

} // namespace game
