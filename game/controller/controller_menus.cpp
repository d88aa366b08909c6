// The controller's answers to the menus: the row under the selector acts on the jump verb.
#include "game/common/controller.hpp"

#include "engine/core/numbers.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/io/ini.hpp"
#include "engine/world/world.hpp"
#include "game/common/intro_ending.hpp"
#include "game/common/map_cursor.hpp"
#include "game/common/menus.hpp"
#include "game/common/settings_keys.hpp"
#include "game/globals.hpp"
#include "game/menus/menu_items.hpp"
#include "game/menus/selector.hpp"
#include "game/saves/slots.hpp"

#include <cmath>

namespace game {

namespace {

void destroy_selectors() {
    eng::instance_destroy(obj_mm_select::number);
}

// An option change: the file is written and closed first, then the global changes.
void write_flag(const settings::FlagKey& key, bool value) {
    eng::ini_open(settings::file_name);
    settings::write(key, value);
    eng::ini_close();
}

void switch_flag(Value& option, const settings::FlagKey& key) {
    const bool on = option == false;
    write_flag(key, on);
    option = on;
}

// Normal, wide, 4:3, normal again; each step writes only the keys it changes.
void aspect_cycle(obj_controller& c) {
    Globals& g = global();
    if (g.camera_changed == true) {
        write_flag(settings::aspect, false);
        g.camera_changed = false;
    } else if (g.widescreen == false) {
        write_flag(settings::wide, true);
        g.widescreen = true; // the room table turns the view wide where the room allows it
    } else {
        eng::ini_open(settings::file_name);
        settings::write(settings::aspect, true);
        settings::write(settings::wide, false);
        eng::ini_close();
        g.widescreen = false;
        c.widescreen = false;
        g.camera_changed = true;
    }
}

// A character outside 0 to 2 (a hand-edited file) stays as it is.
void next_character() {
    Globals& g = global();
    double next = -1;
    if (eng::eq(g.character, 0))
        next = 1;
    else if (eng::eq(g.character, 1))
        next = 2;
    else if (eng::eq(g.character, 2))
        next = 0;
    if (next < 0) return;
    eng::ini_open(settings::file_name);
    settings::write(settings::character, next);
    eng::ini_close();
    g.character = next;
}

// A slot taken in the save or the load menu, while no new game's defaults are pending. The slot
// becomes the game in play, so the autosave goes on writing into it rather than into the slot
// recorded at start.
void slot_chosen(obj_controller& c, MenuRow row) {
    if (c.new_variable_set) return;
    const int slot = static_cast<int>(row) - static_cast<int>(MenuRow::game_one) + 1;
    Globals& g = global();
    destroy_selectors();
    c.menu_press = true;
    if (g.save_menu) {
        save_slot(slot);
        c.last_save_slot = slot;
        c.slot_in_play = slot;
        g.menu_back = true;
        g.next_menu = true;
    }
    if (g.load_menu) {
        load_slot(slot);
        c.last_save_slot = slot;
        c.slot_in_play = slot;
        g.menu_control = false;
        g.menu_back = true;
        g.main_menu_open = false;
        g.mm_closed = true;
    }
}

// A new game: its defaults once (hero mode right after them), then the menus close to the intro.
// With the defaults already pending (the first run) hero mode is still set: the player chose it.
void new_game(obj_controller& c, MenuRow row) {
    Globals& g = global();
    destroy_selectors();
    eng::instance_destroy(obj_glimstar_cursor::number);
    c.menu_press = true;
    if (eng::instance_exists<cs_intro>()) return;
    if (!c.new_variable_set) {
        default_variables(c);
        c.new_variable_set = true;
    }
    if (row == MenuRow::hero_mode) g.hero_mode = true;
    g.play_intro = true;
    g.menu_control = false;
    g.menu_back = true;
    g.main_menu_open = false;
    g.mm_closed = true;
    g.music = g.m_main_menu;
}

// The rows that lead to another menu, with the menu each one opens.
struct Forward {
    MenuRow row;
    int menu;
};
constexpr Forward forwards[] = {
    {MenuRow::load_game, obj_load_menu::number},   {MenuRow::save_game, obj_save_menu::number},
    {MenuRow::options, obj_options_menu::number},  {MenuRow::end_game, obj_endgame_menu::number},
    {MenuRow::new_game, obj_newgame_menu::number}, {MenuRow::extras, obj_extras_menu::number}};

// When a row answers the jump verb: at once, once the menu's lines rest, or while a menu is open.
enum class When { at_once, at_rest, menu_open };

// What every other row does on the jump verb.
struct RowAction {
    MenuRow row;
    When when;
    void (*act)(obj_controller& c, MenuRow row);
};
// clang-format off
constexpr RowAction row_actions[] = {
    // Start Game closes to the intro on a first run, moving lines or not
    {MenuRow::start_game, When::at_once, [](obj_controller&, MenuRow) {
        if (!global().first_run) return;
        global().main_menu_open = false;
        destroy_selectors();
    }},
    {MenuRow::continue_game, When::at_rest, [](obj_controller& c, MenuRow) {
        global().main_menu_open = false;
        destroy_selectors();
        c.menu_press = true;
    }},
    {MenuRow::remastered, When::menu_open, [](obj_controller&, MenuRow) {
        switch_flag(global().remastered, settings::remastered);
    }},
    {MenuRow::back, When::at_rest, [](obj_controller& c, MenuRow) {
        destroy_selectors();
        c.menu_press = true;
        global().menu_back = true;
        global().next_menu = true;
    }},
    // nothing is saved
    {MenuRow::yes_end, When::at_once, [](obj_controller&, MenuRow) { eng::game_end(); }},
    // the window first, then the file
    {MenuRow::fullscreen, When::menu_open, [](obj_controller&, MenuRow) {
        const bool full = !eng::window_get_fullscreen();
        eng::window_set_fullscreen(full);
        write_flag(settings::fullscreen, full);
    }},
    {MenuRow::aspect, When::menu_open, [](obj_controller& c, MenuRow) { aspect_cycle(c); }},
    {MenuRow::subtitles, When::menu_open, [](obj_controller&, MenuRow) {
        switch_flag(global().subtitles_enabled, settings::subtitles);
    }},
    {MenuRow::game_one, When::at_rest, slot_chosen},
    {MenuRow::game_two, When::at_rest, slot_chosen},
    {MenuRow::game_three, When::at_rest, slot_chosen},
    {MenuRow::yes_new, When::at_rest, new_game},
    {MenuRow::autosave, When::menu_open, [](obj_controller&, MenuRow) {
        switch_flag(global().autosave, settings::autosave);
    }},
    {MenuRow::hero_mode, When::at_rest, new_game},
    {MenuRow::character, When::menu_open, [](obj_controller&, MenuRow) { next_character(); }},
    // god mode and unlimited items live for the run only
    {MenuRow::god_mode, When::menu_open, [](obj_controller&, MenuRow) {
        global().health_toggle = !global().health_toggle;
    }},
    {MenuRow::unlimited_items, When::menu_open, [](obj_controller&, MenuRow) {
        global().itemscheat = !global().itemscheat;
    }},
};
// clang-format on

} // namespace

// The row under the selector acts on the jump verb, by the tables above.
void obj_controller::menu_actions() {
    Globals& g = global();
    if (eng::Instance* line = eng::world().first(MenuItem::number)) menu_speed = line->vspeed;
    menu_press = !eng::eq(menu_speed, 0);

    const bool jump = g.key_jump;
    const int sel = static_cast<int>(std::lround(g.menuSelect));
    if (!eng::eq(g.menuSelect, sel)) return;
    const auto row = static_cast<MenuRow>(sel);

    for (const Forward& f : forwards) {
        if (row != f.row) continue;
        if (!menu_press && jump) {
            g.next_menu = true;
            menu_press = true;
            destroy_selectors();
        }
        // the old menu has left the view: its successor comes in
        if (g.next_menu && g.mm_closed && !eng::instance_exists(f.menu))
            eng::instance_create_depth(g.view_center_x + 192, g.view_center_y, -10, f.menu);
        return;
    }
    for (const RowAction& a : row_actions) {
        if (row != a.row) continue;
        const bool answers = a.when == When::at_once || (a.when == When::at_rest && !menu_press) ||
                             (a.when == When::menu_open && eng::instance_exists<par_main_menu>());
        if (jump && answers) a.act(*this, row);
        return;
    }
}

// With no menu open there is no row; while a menu moves on, no selector.
void obj_controller::menu_cleanup() {
    Globals& g = global();
    if (!eng::instance_exists<par_main_menu>()) g.menuSelect = no_menu_row;
    if (g.next_menu) destroy_selectors();
}

} // namespace game
