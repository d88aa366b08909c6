/*
 * Settles which language the game runs in before the next room starts. create reads the stored
 * choice and sets select_time, step takes a new choice or counts that timer down, and draw shows
 * the result. At 0 select_time lets step load and leave; at 120 it holds the screen until selected
 * is set. The three set-up calls take no argument, so g.lang must hold the language before they
 * run.
 */
#include "game/menus/lang.hpp"

#include "engine/core/numbers.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/io/ini.hpp"
#include "engine/world/world.hpp"
#include "game/common/fonts.hpp"
#include "game/common/settings_keys.hpp"
#include "game/common/texts.hpp"
#include "game/common/voices.hpp"
#include "game/globals.hpp"

namespace game {

namespace {

// Looked up under every_language, since these lines are needed before a language has been chosen.
const std::string& screen_text(std::string_view key) {
    return text_of(text_tables().lang_screen, TextTable::every_language, key);
}

bool is_language(double lang) {
    for (int k = 0; k < language_count; ++k)
        if (eng::eq(lang, k)) return true;
    return false;
}

} // namespace

void obj_lang::create() {
    Globals& g = global();
    eng::ini_open(settings::file_name);
    fullscreen = settings::read(settings::fullscreen);
    eng::ini_close();

    eng::ini_open("language.ini");
    g.lang = eng::ini_read_real("settings", "language", no_language);
    g.font_type = eng::ini_read_real("settings", "font_opt", 0);
    eng::ini_close();
    // A hand-edited language that is none of the seven counts as none chosen: the screen shows.
    if (!is_language(g.lang)) g.lang = no_language;

    select_time = eng::eq(g.lang, no_language) ? 120 : 0;
    lang_selector = 0;
    selected = false;

    g.font = fnt_text;
    g.txt_font = fnt_text;
    eng::draw_set_font(static_cast<int>(g.font));
    eng::draw_set_colour(eng::c_white);
    eng::texturegroup_load("txg_preload");
}

void obj_lang::step() {
    Globals& g = global();
    if (!selected) {
        if (g.menu_key_left) lang_selector -= 1;
        if (g.menu_key_right) lang_selector += 1;
        // The selector moves at most one whole step a frame, so testing the two values just
        // outside 0 to 6 is enough: left from 0 gives -1, which becomes 6.
        if (eng::eq(lang_selector, -1)) lang_selector = 6;
        if (eng::eq(lang_selector, 7)) lang_selector = 0;
        if (g.key_jump) {
            g.lang = lang_selector;
            eng::ini_open("language.ini");
            eng::ini_write_real("settings", "language", g.lang);
            eng::ini_close();
            selected = true;
        }
    }

    if (!selected) {
        // The cast matters: to_string of the double 3 gives "3.000000", and the key would not be
        // "name_3".
        lang_text = screen_text("name_" + std::to_string(static_cast<int>(lang_selector)));
    } else {
        lang_text = screen_text("loading");
        // The count starts in the same step that takes the choice: 120 becomes 119 at once and
        // reaches 0 in the 120th step.
        if (!eng::eq(select_time, 0)) select_time -= 1;
    }

    // Once: should room 2 be missing, the screen stays, and must not bind 52 streams a frame.
    if (eng::eq(select_time, 0) && !handed_on_) {
        handed_on_ = true;
        scr_font();
        scr_game_text();
        scr_cutscene_audio();
        eng::room_goto(next_room);
    }

    if (fullscreen == true) eng::window_set_fullscreen(true);
}

void obj_lang::draw() {
    const Globals& g = global();
    eng::draw_set_font(static_cast<int>(g.txt_font));
    eng::draw_set_halign(eng::fa_center);
    draw_text_outlined(180, 80, eng::c_black, eng::c_white, screen_text("heading"), 30, 330);
    draw_text_outlined(180, 105, eng::c_black, eng::c_white, lang_text, 20, 330);
}

} // namespace game
