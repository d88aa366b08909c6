#include "game/menus/menus.hpp"

#include "engine/core/numbers.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/input/input_controller.hpp"
#include "engine/world/world.hpp"
#include "game/assets.hpp"
#include "game/controller/cutscene_fades.hpp"
#include "game/controller/short_screens.hpp"
#include "game/globals.hpp"
#include "game/menus/menu_items.hpp"
#include "game/menus/selector.hpp"
#include "game/world/map_cursor.hpp"

namespace game {

namespace {

// Lines stand at depth -50 unless a menu puts one in front.
template <class T> void line(const eng::Instance& menu, double dx, double dy, double depth = -50) {
    eng::instance_create_depth<T>(menu.x + dx, menu.y + dy, depth);
}

void destroy_selectors() {
    eng::instance_destroy(obj_mm_select::number);
}

// Frame 0 of a container's picture is English, frame 1 every other language.
void language_frame(eng::Instance& menu) {
    menu.image_speed = 0;
    menu.image_index = eng::eq(global().lang, 0) ? 0 : 1;
}

} // namespace

void par_main_menu::create() {
    image_speed = 0;
}

// ---- the main menu -----------------------------------------------------------------------------

void obj_main_menu::create() {
    Globals& g = global();
    if (eng::room() != rooms::main_menu) {
        instance_destroy();
        return;
    }
    language_frame(*this);
    if (!eng::instance_exists<version_bot>())
        eng::instance_create_depth(x, y, -1000, version_bot::number);
    idle_timer = 7200;
    g.main_menu_open = true;
    g.mm_closed = false;
    g.menu_back = false;
    eng::instance_activate_object(eng::input_controller_object::number);
    eng::draw_set_font(static_cast<int>(g.font));
    eng::instance_deactivate_object(obj_glimstar_cursor::number);
    const bool extras = g.extras_unlocked == true;
    line<obj_mm_title>(*this, -65, -165);
    line<obj_mm_game_menu>(*this, -40, -140);
    line<obj_mm_select>(*this, -40, -115);
    if (g.first_run)
        line<obj_mm_start_game>(*this, -40, -115);
    else
        line<obj_mm_continue>(*this, -40, -115);
    line<obj_mm_load>(*this, -40, -95);
    line<obj_mm_save>(*this, -40, -75);
    line<obj_mm_new>(*this, -40, -55);
    line<obj_mm_options>(*this, -40, -35);
    if (extras) line<obj_mm_extras>(*this, -40, -15);
    line<obj_mm_end_game>(*this, -40, extras ? 5 : -15);
    vspeed = 5;
    alarm[0] = 40;
}

void obj_main_menu::alarm_event(int n) {
    if (n != 0) return;
    global().menu_control = true;
    vspeed = 0;
}

void obj_main_menu::step() {
    Globals& g = global();
    eng::draw_set_halign(eng::fa_left);
    eng::draw_set_font(static_cast<int>(g.font));
    if (!g.first_run && eng::eq(vspeed, 0) && g.key_menu) g.main_menu_open = false;
    // Rising: the alarm is held off every frame until the menu is out of view.
    auto rise = [&] {
        g.menu_control = false;
        vspeed = -5;
        alarm[0] = 60;
        destroy_selectors();
    };
    if (g.next_menu) rise();
    if (!g.main_menu_open) rise();
    if (!g.first_run) {
        if (eng::window_has_focus() && !eng::eq(idle_timer, 0)) idle_timer -= 1;
        if (eng::eq(idle_timer, 0)) {
            g.main_menu_open = false;
            g.next_menu = false;
            g.play_intro = true;
        }
    }
    if (const obj_mm_select* s = eng::first<obj_mm_select>(); s && s->moving) idle_timer = 7200;
}

void obj_main_menu::outside_view(int view) {
    if (view != 0) return;
    Globals& g = global();
    if (!g.main_menu_open && !g.play_intro) eng::instance_activate_all(); // back to play
    g.mm_closed = true;
    if (!g.next_menu && g.play_intro && !eng::instance_exists<obj_fade_intro>())
        eng::instance_create_depth(x, y, -1000, obj_fade_intro::number);
    instance_destroy();
}

// ---- the sub-menus -----------------------------------------------------------------------------

void SubMenu::create() {
    if (eng::room() != rooms::main_menu) {
        instance_destroy();
        return;
    }
    language_frame(*this);
    global().next_menu = false;
    on_open();
    make_lines();
    vspeed = 5;
    alarm[0] = 40;
}

void SubMenu::alarm_event(int n) {
    if (n != 0) return;
    global().menu_control = true;
    vspeed = 0;
}

// A sub-menu leaves only by going back; next_menu does not move it.
void SubMenu::step() {
    Globals& g = global();
    if (g.menu_back) {
        g.menu_control = false;
        vspeed = -5;
        alarm[0] = 60;
        destroy_selectors();
    }
}

void SubMenu::outside_view(int view) {
    if (view != 0) return;
    on_closed();
    instance_destroy();
}

// mm_closed false with menu_back set brings the main menu back (the controller's upkeep); after a
// loaded slot main_menu_open is false and the menus close instead.
void SubMenu::on_closed() {
    Globals& g = global();
    g.mm_closed = false;
    g.next_menu = false;
}

void obj_save_menu::on_open() {
    global().save_menu = true;
}
void obj_save_menu::on_closed() {
    SubMenu::on_closed();
    global().save_menu = false;
}
void obj_save_menu::make_lines() {
    line<obj_mm_title>(*this, -65, -165);
    line<obj_mm_save_title>(*this, -40, -135);
    line<obj_mm_select>(*this, -40, -100);
    line<obj_mm_game_one>(*this, -40, -100);
    line<obj_mm_game_two>(*this, -40, -80);
    line<obj_mm_game_three>(*this, -40, -60);
    line<obj_mm_back>(*this, -40, -40);
}

void obj_load_menu::on_open() {
    global().load_menu = true;
}
void obj_load_menu::on_closed() {
    SubMenu::on_closed();
    global().load_menu = false;
}
void obj_load_menu::make_lines() {
    line<obj_mm_title>(*this, -65, -165);
    line<obj_mm_load_title>(*this, -40, -135);
    line<obj_mm_select>(*this, -40, -100);
    line<obj_mm_game_one>(*this, -40, -100);
    line<obj_mm_game_two>(*this, -40, -80);
    line<obj_mm_game_three>(*this, -40, -60);
    line<obj_mm_back>(*this, -40, -40);
}

// The selector starts on the remastered entry's second line; the last two rows stand in front.
void obj_options_menu::make_lines() {
    line<obj_mm_title>(*this, -65, -170);
    line<obj_mm_options_title>(*this, -40, -145);
    line<obj_mm_select>(*this, -40, -100);
    line<obj_mm_remastered>(*this, -40, -120);
    line<obj_mm_fullscreen>(*this, -40, -80);
    line<obj_mm_aspect>(*this, -40, -60);
    line<obj_mm_subtitles>(*this, -40, -40);
    line<obj_mm_autosave>(*this, -40, -20, -55);
    line<obj_mm_back>(*this, -40, 0, -55);
}

void obj_endgame_menu::make_lines() {
    line<obj_mm_title>(*this, -65, -155);
    line<obj_mm_endgame_title>(*this, -40, -125);
    line<obj_mm_select>(*this, -40, -90);
    line<obj_mm_yes>(*this, -40, -90);
    line<obj_mm_no>(*this, -40, -70);
}

void obj_newgame_menu::make_lines() {
    line<obj_mm_title>(*this, -65, -165);
    line<obj_mm_newgame_title>(*this, -40, -135);
    line<obj_mm_select>(*this, -40, -100);
    line<obj_mm_yes_new>(*this, -40, -100);
    line<obj_mm_no>(*this, -40, -80);
    if (global().hero_mode_unlocked == true) line<obj_mm_hero_m>(*this, -40, -60);
}

// A new game hands over to the intro fade and keeps the main menu away; No brings it back.
void obj_newgame_menu::on_closed() {
    Globals& g = global();
    g.next_menu = false;
    if (g.play_intro) {
        if (!eng::instance_exists<obj_fade_intro>())
            eng::instance_create_depth(x, y, -1000, obj_fade_intro::number);
        g.mm_closed = true;
    } else {
        g.mm_closed = false;
    }
}

// The selector starts 20 pixels below the character entry, on its second line.
void obj_extras_menu::make_lines() {
    const bool cheats = global().cheats_unlocked == true;
    line<obj_mm_title>(*this, -65, -170);
    line<obj_mm_extras_title>(*this, -40, -165);
    line<obj_mm_select>(*this, -40, -100);
    line<obj_mm_char_select>(*this, -40, -120);
    if (cheats) {
        line<obj_mm_god_toggle>(*this, -40, -80);
        line<obj_mm_unlimited_items_toggle>(*this, -40, -60);
    }
    line<obj_mm_back>(*this, -40, cheats ? -40 : -80, -55);
}

} // namespace game
