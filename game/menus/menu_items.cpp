/*
 * Moves, draws and hit-tests the lines of the menus. MenuItem handles the motion through vspeed
 * and alarm 0, steered by the menu flags in the globals; MenuEntry and MenuHeading add the drawing
 * and ask each concrete line for its label. Labels are fetched anew at every draw, so a changed
 * option or text shows without the line being told. Nothing here acts on a choice: touching the
 * selector changes just an entry's colour.
 */
#include "game/menus/menu_items.hpp"

#include "engine/core/numbers.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/io/ini.hpp"
#include "engine/world/world.hpp"
#include "game/common/settings_keys.hpp"
#include "game/globals.hpp"
#include "game/menus/selector.hpp"

#include <cmath>

namespace game {

eng::BBox menu_box_at(const eng::Instance& inst, double px, double py) {
    int top = 0;
    if (const auto* item = dynamic_cast<const MenuItem*>(&inst)) {
        // An empty box keeps a heading from being touched, since menu_meeting drops empty boxes on
        // both sides.
        if (item->heading()) return {};
        top = item->box_top();
    } else if (!dynamic_cast<const obj_mm_select*>(&inst)) {
        return inst.bbox_at(px, py); // a line of another kind keeps its own mask
    }
    // Rounds down rather than toward zero, so a line crossing the top edge keeps an even box: y =
    // -0.5 gives -1, not 0. The right and bottom edges are the last pixels inside, so left 40
    // gives right 149, which is 110 columns.
    const int left = static_cast<int>(std::floor(px));
    const int t = static_cast<int>(std::floor(py)) + top;
    return {left, t, left + menu_box_width - 1, t + menu_box_height - 1};
}

bool menu_meeting(const eng::Instance& inst, double px, double py, int obj) {
    const eng::BBox mine = menu_box_at(inst, px, py);
    if (mine.empty()) return false;
    for (eng::Instance* other : eng::world().instances_of(obj)) {
        // The instance itself is skipped, or a test against its own type would succeed at once.
        if (other == &inst || !other->active()) continue;
        const eng::BBox theirs = menu_box_at(*other, other->x, other->y);
        // The edges are inclusive, hence <= throughout. Rows 20 pixels apart stay separate: boxes
        // 100 to 115 and 120 to 135 share no row, so a selector resting on one line does not light
        // the next.
        if (!theirs.empty() && mine.left <= theirs.right && theirs.left <= mine.right &&
            mine.top <= theirs.bottom && theirs.top <= mine.bottom)
            return true;
    }
    return false;
}

// ---- the template ------------------------------------------------------------------------------

void MenuItem::create() {
    color = 0;
    vspeed = 5;
    alarm[0] = 40;
}

void MenuItem::alarm_event(int n) {
    // The same alarm ends both the slide in and the slide out.
    if (n == 0) vspeed = 0;
}

// Each flag that holds restarts the rise: the line stops 60 frames after the last such frame.
void MenuItem::step() {
    const Globals& g = global();
    const bool hold = ((exits_ & exit_next) && g.next_menu) ||
                      ((exits_ & exit_back) && g.menu_back) ||
                      ((exits_ & exit_closed) && !g.main_menu_open);
    // Setting the alarm again also replaces what is left of the 40 frames of the slide in, so a
    // line caught halfway turns round at once. A flag held for a single frame still lifts the line
    // about 300 pixels, beyond the 200 it came down.
    if (hold) {
        vspeed = -5;
        alarm[0] = 60;
    }
}

// While the first run lasts or a menu is open, lines out of view wait there; so does a line that
// still slides in from above the view (the cutscene viewer's, opened in a playing room).
void MenuItem::outside_view(int view) {
    const Globals& g = global();
    if (view == 0 && !g.first_run && !g.main_menu_open && !eng::gt(vspeed, 0)) instance_destroy();
}

void MenuEntry::draw() {
    // Worked out at every draw, because the selector can move on or off the line between frames.
    color = menu_meeting(*this, x, y, obj_mm_select::number) ? select_color : title_color;
    bool drawn = true;
    // label may clear drawn, so it has to run before the test below. Each "#" in a label becomes a
    // line break.
    const std::string text = eng::string_hash_to_newline(label(drawn));
    if (!drawn) return;
    if (wrapped())
        eng::draw_text_ext_color(x, y, text, 20, 110, color, color, color, color, 1);
    else
        eng::draw_text_color(x, y, text, color, color, color, color, 1);
}

// Passing true marks the line as a heading, which is what menu_box_at checks.
MenuHeading::MenuHeading(unsigned exits, int picture, double text_dx)
    : MenuItem(exits, true), picture_(picture), text_dx_(text_dx) {}

void MenuHeading::create() {
    MenuItem::create();
    title_color = title_brown;
}

void MenuHeading::draw() {
    // The picture goes first so that the label lies on top of it.
    eng::draw_sprite(picture_, 1, x, y + 10);
    const std::string text = eng::string_hash_to_newline(label());
    const int c = title_color;
    eng::draw_text_color(x + text_dx(), y, text, c, c, c, c, 1);
}

// ---- headings ----------------------------------------------------------------------------------

void obj_mm_title::create() {
    MenuHeading::create();
    // Must follow the base create, which sets brown and would otherwise overwrite the red.
    title_color = title_red;
}
std::string obj_mm_title::label() const {
    return global().txt_gametitle;
}
// Replaces the offset given to the constructor, so a change to that argument has no effect on this
// heading.
double obj_mm_title::text_dx() const {
    return eng::eq(global().lang, 4) ? -16 : 0;
}
std::string obj_mm_game_menu::label() const {
    return global().txt_game_menu;
}
std::string obj_mm_options_title::label() const {
    return global().txt_options;
}
std::string obj_mm_save_title::label() const {
    return global().txt_savegame;
}
std::string obj_mm_load_title::label() const {
    return global().txt_loadgame;
}
std::string obj_mm_endgame_title::label() const {
    return global().txt_endgame;
}
std::string obj_mm_newgame_title::label() const {
    return global().txt_newgame;
}
std::string obj_mm_extras_title::label() const {
    return global().txt_extras;
}

// ---- entries -----------------------------------------------------------------------------------

std::string obj_mm_start_game::label(bool&) const {
    // The parameter is left unnamed and untouched, so drawn stays true as MenuEntry::draw set it.
    // The other fixed labels below do the same.
    return global().txt_startgame;
}
std::string obj_mm_continue::label(bool&) const {
    return global().txt_m_continue;
}
std::string obj_mm_load::label(bool&) const {
    return global().txt_loadgame;
}
std::string obj_mm_save::label(bool&) const {
    return global().txt_savegame;
}
std::string obj_mm_new::label(bool&) const {
    return global().txt_newgame;
}
std::string obj_mm_options::label(bool&) const {
    return global().txt_options;
}
std::string obj_mm_extras::label(bool&) const {
    return global().txt_extras;
}
std::string obj_mm_end_game::label(bool&) const {
    return global().txt_endgame;
}
std::string obj_mm_yes::label(bool&) const {
    return global().txt_yes;
}
std::string obj_mm_yes_new::label(bool&) const {
    return global().txt_yes;
}
std::string obj_mm_no::label(bool&) const {
    return global().txt_no;
}
std::string obj_mm_back::label(bool&) const {
    return global().txt_back;
}
std::string obj_mm_hero_m::label(bool&) const {
    return global().txt_heromode;
}

// A flag read from the file may still be its text: a value that is neither true nor false shows
// "on" for remastered mode and "off" for subtitles and autosave, as the tests ask opposite things.
std::string obj_mm_remastered::label(bool&) const {
    const Globals& g = global();
    return g.remastered == false ? g.txt_reamst_off : g.txt_remast_on;
}
// The window's present state, not the stored option.
std::string obj_mm_fullscreen::label(bool&) const {
    const Globals& g = global();
    return eng::window_get_fullscreen() ? g.txt_fs_on : g.txt_fs_off;
}
std::string obj_mm_aspect::label(bool&) const {
    const Globals& g = global();
    // Wide screen is tested first and wins whatever camera_changed holds. Asking for "not false"
    // means that a value which is neither true nor false counts as set, in both tests.
    if (!(g.widescreen == false)) return g.txt_aspectwide;
    if (!(g.camera_changed == false)) return g.txt_aspect43;
    return g.txt_aspectog;
}
std::string obj_mm_subtitles::label(bool&) const {
    const Globals& g = global();
    return g.subtitles_enabled == true ? g.txt_subs_on : g.txt_subs_off;
}
std::string obj_mm_autosave::label(bool&) const {
    const Globals& g = global();
    return g.autosave == true ? g.txt_autosave_on : g.txt_autosave_off;
}
std::string obj_mm_god_toggle::label(bool&) const {
    const Globals& g = global();
    // obj_cheat flips the same flag when its first code completes, so the label follows the code
    // as well as the menu.
    return g.health_toggle ? g.txt_godmode_on : g.txt_godmode_off;
}
std::string obj_mm_unlimited_items_toggle::label(bool&) const {
    const Globals& g = global();
    return g.itemscheat ? g.txt_cheat_unlitems_on : g.txt_cheat_unlitems_off;
}
std::string obj_mm_char_select::label(bool& drawn) const {
    const Globals& g = global();
    if (eng::eq(g.character, 0)) return g.txt_char_tarro;
    if (eng::eq(g.character, 1)) return g.txt_char_ardwyn;
    if (eng::eq(g.character, 2)) return g.txt_char_tovr;
    // The empty text alone would not tell draw to stop; clearing drawn makes it return before any
    // drawing call.
    drawn = false;
    return {};
}

// ---- slots -------------------------------------------------------------------------------------

void MenuSlot::create() {
    // Without the base create the slot would get neither its speed nor the alarm that stops it.
    MenuItem::create();
    eng::ini_open(settings::file_name);
    // A slot without the key gets the default false, which label treats as a normal game.
    hero = eng::ini_read_string(settings::slot_section(slot_), settings::slot_key_hero_mode, false);
    eng::ini_close();
}

// Any text that does not read as false (the empty text too) shows the hero-mode label.
std::string MenuSlot::label(bool&) const {
    const Globals& g = global();
    const bool normal = hero == false;
    switch (slot_) {
    case 1:
        return normal ? g.txt_game_one : g.txt_game_one_hm;
    case 2:
        return normal ? g.txt_game_two : g.txt_game_two_hm;
    // Slot 3 lands here, as would any number other than 1 and 2.
    default:
        return normal ? g.txt_game_three : g.txt_game_three_hm;
    }
}

} // namespace game
