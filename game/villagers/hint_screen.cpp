/*
 * Shows a hint over a halted room. Creation deactivates the other instances, then wakes the input
 * controller and the dark room; each step refreshes the text until key_hint closes the screen, and
 * draw_gui prints it. Closing reactivates everything and sets the music gain and font again.
 */
#include "game/common/hint_screen.hpp"

#include "engine/audio/audio.hpp"
#include "engine/core/numbers.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/gfx/text.hpp"
#include "engine/world/world.hpp"
#include "game/common/dark_room.hpp"
#include "game/common/fonts.hpp"
#include "game/common/hints.hpp"
#include "game/common/verbs.hpp"
#include "game/globals.hpp"

namespace game {

void obj_hint_screen::create() {
    Globals& g = global();
    hint_text = "";
    g.key_hint = false; // the press that opened the screen must not close it in its first Step
    eng::instance_deactivate_all(true);
    eng::instance_activate_object(input_controller_object::number);
    eng::instance_activate_object(obj_dark_room::number);
    eng::audio_sound_gain(g.music, 0.4, 0);
    g.rumble = false;
}

void obj_hint_screen::step() {
    Globals& g = global();
    if (g.key_hint) {
        g.crouch = false;
        eng::instance_activate_all();
        eng::audio_sound_gain(g.music, 1, 0);
        eng::draw_set_font(static_cast<int>(g.font));
        instance_destroy();
    }
    // Runs on the closing step too, as destroying the instance does not return from the method.
    scr_hints(hint_text);
}

void obj_hint_screen::draw_gui() {
    const Globals& g = global();
    const bool latin_font = !eng::eq(g.lang, 6) && !eng::eq(g.lang, 0);
    eng::draw_set_font(latin_font ? fnt_hint : static_cast<int>(g.txt_font));
    eng::draw_set_halign(eng::fa_center);
    // Other languages keep whatever vertical alignment was set before.
    if (eng::eq(g.lang, 6)) eng::draw_set_valign(eng::fa_top);
    const std::string text = eng::string_hash_to_newline(hint_text);
    // camera_changed is tested first and wins over widescreen_on: with both set, the text centres
    // on x 160, not 214.
    if (g.camera_changed == true)
        draw_text_outlined(160, 60, eng::c_black, eng::c_white, text, 16, 274);
    else if (g.widescreen_on)
        draw_text_outlined(214, 60, eng::c_black, eng::c_white, text, 20, 324);
    else
        draw_text_outlined(192, 60, eng::c_black, eng::c_white, text, 20, 324);
}

} // namespace game
