#include "game/controller/controller.hpp"

#include "engine/audio/audio.hpp"
#include "engine/core/log.hpp"
#include "engine/core/numbers.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/input/codes.hpp"
#include "engine/input/input.hpp"
#include "engine/input/input_controller.hpp"
#include "engine/io/ini.hpp"
#include "engine/world/world.hpp"
#include "game/assets.hpp"
#include "game/controller/collect_pause.hpp"
#include "game/controller/cutscene_fades.hpp"
#include "game/controller/fade.hpp"
#include "game/controller/game_over.hpp"
#include "game/controller/map_cursor.hpp"
#include "game/controller/short_screens.hpp"
#include "game/cutscenes/cutscene.hpp"
#include "game/cutscenes/intro_ending.hpp"
#include "game/cutscenes/music.hpp"
#include "game/enemies/enemies.hpp"
#include "game/globals.hpp"
#include "game/hero/player.hpp"
#include "game/hero/sword.hpp"
#include "game/items/items.hpp"
#include "game/menus/menu_items.hpp"
#include "game/menus/menus.hpp"
#include "game/menus/selector.hpp"
#include "game/objects.hpp"
#include "game/saves/settings_keys.hpp"
#include "game/saves/slots.hpp"
#include "game/villagers/villagers.hpp"
#include "game/world/doors.hpp"
#include "game/world/faces.hpp"
#include "game/world/island_tables.hpp"
#include "game/world/keys.hpp"
#include "game/world/map_cursor.hpp"
#include "game/world/obstacles.hpp"
#include "game/world/terrain.hpp"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

template <class T> bool exists() {
    return eng::instance_exists<T>();
}

} // namespace

void obj_controller::create() {
    // One controller at most: a second one (the world map places one, and the map is entered
    // many times) leaves at once, before it touches anything.
    for (eng::Instance* other : world().instances_by_object(number))
        if (other != this && other->alive()) {
            instance_destroy();
            return;
        }
    Globals& g = global();
    // 1.
    g.gamepad = false;
    debug_toggle = true;
    g.health_toggle = g.itemscheat = g.brelvocheat = g.worldunlock = g.allunlock = false;
    // 2.
    eng::gamepad_set_axis_deadzone(0, 0.5);
    // 3.
    eng::ini_open("savedata.ini");
    last_save_slot = eng::ini_read_real("options", "last_sslot", 0);
    // A hand-edited slot number outside 0 to 3 counts as none: a first run.
    if (!(last_save_slot == 0 || last_save_slot == 1 || last_save_slot == 2 || last_save_slot == 3))
        last_save_slot = 0;
    new_variable_set = false;
    menu_press = false;
    can_spawn = false;
    menu_speed = 0;
    // The game loaded below is in its slot; a first run's new game takes slot one, unless that
    // holds a game already (the slot number was lost), which must not be overwritten.
    if (last_save_slot != 0)
        slot_in_play = static_cast<int>(last_save_slot);
    else
        slot_in_play = eng::ini_section_exists(settings::section_game_one) ? 0 : 1;
    eng::ini_close();
    // 4.
    if (last_save_slot == 0) {
        g.first_run = true;
        g.play_intro = true;
        if (!new_variable_set) {
            default_variables(*this);
            new_variable_set = true;
        }
    } else {
        g.first_run = false;
        g.play_intro = false;
    }
    // 5. and 6.
    g.first_run_trigger = false;
    widescreen = false;
    g.widescreen_on = false;
    autosave = false;
    g.skip_intro = false;
    // 7.
    g.view_center_x = 0;
    g.view_center_y = 0;
    g.crouch = g.inven_open = g.lamp_use = g.bell_use = false;
    g.last_item = obj_none::number;
    g.flipped = 1;
    g.fade_flipped = 1;
    g.player_spawn_x = g.player_spawn_y = g.checkpoint_x = g.checkpoint_y = 0;
    g.doorkey = g.key_menu;
    g.game_over = false;
    g.last_area_x = g.last_area_y = 0;
    g.room_destination = 4;
    g.in_world = 0;
    g.music = g.m_main_menu;
    g.music_playing = 0;
    g.health_event = g.paused = g.event_pause = g.shop_cs_played = g.lifeup_event = false;
    g.dark_room_alarm = 0;
    g.bell_timer = 0;
    g.dashvel_trap_active = true;
    g.scripted_cs_trigger = false;
    g.morvak_sp_fix = false;
    g.menuSelect = 0;
    g.next_menu = g.main_menu_open = g.menu_back = g.mm_closed = g.menu_control = false;
    g.save_menu = g.load_menu = false;
    pause_sprite = -1;
    // 8. the load runs after every default, so its values win
    if (last_save_slot == 1)
        gameone_load();
    else if (last_save_slot == 2)
        gametwo_load();
    else if (last_save_slot == 3)
        gamethree_load();
}

// The duties of a frame, in their fixed order; later subsystems have their places marked.
void obj_controller::step() {
    heart_capacity();
    display_mode();
    sound_on_focus();
    event_pause_duty();
    hero_after_room_change();
    world_map_refill();
    bell_timer_duty();
    world_map_upkeep();
    menu_actions();
    autosave_duty();
    menu_cleanup();
    music_duty();
    room_table();
    selection_fixup();
    game_over_duties();
    dark_room_timer();
    // Boss and story follow-ups of the rooms where a fight decides the story.
    if (debug_toggle) marker_visibility();
    region_markers();
    amount_caps();
    cheat_effects();
    door_verb(); // last of all: the doors, younger than the controller, read it this frame
}

// Heart containers set the maximum and the hearts picture; an extra heart being given fills up.
void obj_controller::heart_capacity() {
    Globals& g = global();
    struct Capacity {
        double max_health, health_cap;
    };
    constexpr Capacity by_lifeup[] = {
        {6, spr_hearts_3}, {8, spr_hearts_4}, {10, spr_hearts_5}, {12, spr_hearts_6}};
    for (int k = 0; k < 4; ++k)
        if (eng::eq(g.lifeup, k)) {
            g.max_health = by_lifeup[k].max_health;
            g.health_cap = by_lifeup[k].health_cap;
        }
    if (g.lifeup_event) g.health_amt = g.max_health;
}

// The view, window and surface of the display mode, set again every frame, and the view's
// reference corner from which boxes and menus are placed.
void obj_controller::display_mode() {
    Globals& g = global();
    g.widescreen_on = widescreen;
    const int cam = eng::view_camera[0];
    // a window_scale outside 1 to 4 leaves the window as it is
    auto window = [&g](int w) {
        for (int s = 1; s <= 4; ++s)
            if (eng::eq(g.window_scale, s)) eng::window_set_size(w * s, 240 * s);
    };
    auto whole_view = [&](int w) {
        eng::camera_set_view_size(cam, w, 240);
        eng::view_set_wport(0, w);
        eng::view_set_hport(0, 240);
        window(w);
        eng::surface_resize(eng::application_surface, w, 240);
    };
    if (widescreen) {
        whole_view(430);
    } else if (g.camera_changed == false) {
        whole_view(384);
    } else { // 4:3: the camera and the port height stay as the room set them
        eng::view_set_wport(0, 320);
        window(320);
        eng::surface_resize(eng::application_surface, 320, 240);
    }
    g.view_center_x = eng::camera_get_view_x(cam) + (widescreen ? 22 : 0);
    g.view_center_y = eng::camera_get_view_y(cam);
}

void obj_controller::sound_on_focus() {
    if (eng::window_has_focus())
        eng::audio_resume_all();
    else
        eng::audio_pause_all();
}

// A pick-up's pause: the last frame is kept as a picture and the world frozen but for the verbs,
// the overlay and the extra-heart animation; it thaws when event_pause is cleared.
void obj_controller::event_pause_duty() {
    Globals& g = global();
    if (g.game_over) return;
    if (!g.paused && g.event_pause) {
        const int app = eng::application_surface;
        pause_sprite =
            eng::sprite_create_from_surface(app, 0, 0, eng::surface_get_width(app),
                                            eng::surface_get_height(app), false, false, 0, 0);
        g.paused = true;
        eng::instance_deactivate_all(true);
        eng::instance_activate_object(eng::input_controller_object::number);
        if (g.lifeup_event) eng::instance_activate_object(obj_lifeup_cs::number);
        eng::instance_activate_object(obj_collect_pause::number);
    } else if (g.paused && !g.event_pause) {
        g.paused = false;
        if (pause_sprite >= 0) eng::sprite_delete(static_cast<int>(pause_sprite));
        pause_sprite = -1;
        eng::instance_activate_all();
    }
}

// can_spawn latches at a fade's full darkness and holds until a hero is made, so a hero kept
// back by a cutscene, a pause or game over arrives in the first frame none of them holds.
void obj_controller::hero_after_room_change() {
    const Globals& g = global();
    if (const obj_fade* f = eng::first<obj_fade>(); f && eng::eq(f->a, 1)) can_spawn = true;
    const int r = eng::room();
    if (can_spawn && !exists<obj_fade_ending>() && r != rooms::credits && r != rooms::main_menu &&
        !exists<par_cutscene>() && !g.game_over && !g.paused && !exists<obj_player>()) {
        eng::instance_create_depth(g.player_spawn_x, g.player_spawn_y, -400, obj_player::number);
        can_spawn = false;
    }
}

void obj_controller::world_map_refill() {
    Globals& g = global();
    if (eng::room() != rooms::main_menu) return;
    if (!eng::eq(g.health_amt, g.max_health)) g.health_amt = g.max_health;
    g.continues = 3;
    if (eng::audio_is_playing(snd_title_music)) eng::audio_stop_sound(snd_title_music);
}

// Runs 480 frames from the bell's use, and again while the bell stays in use.
void obj_controller::bell_timer_duty() {
    Globals& g = global();
    if (g.bell_use && eng::eq(g.bell_timer, 0)) g.bell_timer = 480;
    if (!eng::eq(g.bell_timer, 0)) g.bell_timer -= 1;
}

// The map cursor held during the intro and room changes; the cursor woken after a pause; the
// main menu brought back after a submenu.
void obj_controller::world_map_upkeep() {
    Globals& g = global();
    if (exists<obj_glimstar_cursor>()) {
        const bool hold =
            exists<cs_intro>() || exists<obj_fade_intro>() || eng::instance_exists<obj_fade>();
        eng::world().for_each(obj_glimstar_cursor::number, [hold](eng::Instance& i) {
            if (auto* cursor = dynamic_cast<MapCursorHold*>(&i)) cursor->cursor_move = !hold;
        });
    }
    const bool on_map = eng::room() == rooms::main_menu;
    if (on_map && !g.play_intro && !exists<par_cutscene>() && !g.main_menu_open) {
        if (!exists<par_main_menu>() && !exists<obj_glimstar_cursor>())
            eng::instance_activate_object(obj_glimstar_cursor::number);
        g.mm_closed = true;
    }
    if (on_map && !eng::instance_exists<obj_fade>()) {
        // the second test sees a menu made by the first: one main menu a frame at most
        auto main_menu = [&g] {
            eng::instance_create_depth(g.view_center_x + 192, g.view_center_y, -10,
                                       obj_main_menu::number);
        };
        if (!exists<obj_main_menu>() && !exists<obj_options_menu>() && !g.mm_closed && g.menu_back)
            main_menu();
        if (!exists<obj_main_menu>() && !exists<obj_endgame_menu>() && !g.mm_closed && g.menu_back)
            main_menu();
    }
}

// ---- menu actions ------------------------------------------------------------------------------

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

} // namespace

// The row under the selector acts on the jump verb. Rows that open or leave a menu wait until
// the lines rest; option rows act on every press while a menu is open.
void obj_controller::menu_actions() {
    Globals& g = global();
    if (eng::Instance* row = eng::world().first(MenuItem::number)) menu_speed = row->vspeed;
    menu_press = !eng::eq(menu_speed, 0);

    const bool jump = g.key_jump;
    const bool present = exists<par_main_menu>();
    const int sel = static_cast<int>(std::lround(g.menuSelect));
    if (!eng::eq(g.menuSelect, sel)) return;

    // Rows that lead to another menu, with the menu each one opens.
    struct Forward {
        int row, menu;
    };
    constexpr Forward forward[] = {{2, obj_load_menu::number},     {3, obj_save_menu::number},
                                   {4, obj_options_menu::number},  {5, obj_endgame_menu::number},
                                   {10, obj_newgame_menu::number}, {11, obj_extras_menu::number}};
    for (const Forward& f : forward) {
        if (sel != f.row) continue;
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

    switch (sel) {
    case 0: // Start Game closes to the intro, moving lines or not
        if (jump && g.first_run) {
            g.main_menu_open = false;
            destroy_selectors();
        }
        break;
    case 1:
        if (!menu_press && jump) {
            g.main_menu_open = false;
            destroy_selectors();
            menu_press = true;
        }
        break;
    case 6:
        if (present && jump) switch_flag(g.remastered, settings::remastered);
        break;
    case 7:
        if (!menu_press && jump) {
            destroy_selectors();
            menu_press = true;
            g.menu_back = true;
            g.next_menu = true;
        }
        break;
    case 8: // nothing is saved
        if (jump) eng::game_end();
        break;
    case 9: // the window first, then the file
        if (present && jump) {
            const bool full = !eng::window_get_fullscreen();
            eng::window_set_fullscreen(full);
            write_flag(settings::fullscreen, full);
        }
        break;
    case 12:
        if (present && jump) aspect_cycle();
        break;
    case 13:
        if (present && jump) switch_flag(g.subtitles_enabled, settings::subtitles);
        break;
    case 14:
    case 15:
    case 16:
        if (!new_variable_set && !menu_press && jump) slot_chosen(sel - 13);
        break;
    case 17:
    case 19:
        if (!menu_press && jump) new_game(sel == 19);
        break;
    case 18:
        if (present && jump) switch_flag(g.autosave, settings::autosave);
        break;
    case 20: // a character outside 0 to 2 (a hand-edited file) stays as it is
        if (present && jump) {
            double next = -1;
            if (eng::eq(g.character, 0))
                next = 1;
            else if (eng::eq(g.character, 1))
                next = 2;
            else if (eng::eq(g.character, 2))
                next = 0;
            if (next >= 0) {
                eng::ini_open(settings::file_name);
                settings::write(settings::character, next);
                eng::ini_close();
                g.character = next;
            }
        }
        break;
    case 21: // god mode and unlimited items live for the run only
        if (present && jump) g.health_toggle = !g.health_toggle;
        break;
    case 22:
        if (present && jump) g.itemscheat = !g.itemscheat;
        break;
    default:
        break;
    }
}

// Normal, wide, 4:3, normal again; each step writes only the keys it changes.
void obj_controller::aspect_cycle() {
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
        widescreen = false;
        g.camera_changed = true;
    }
}

// A slot taken in the save or the load menu. The slot becomes the game in play, so the autosave
// goes on writing into it rather than into the slot recorded at start.
void obj_controller::slot_chosen(int slot) {
    Globals& g = global();
    destroy_selectors();
    menu_press = true;
    if (g.save_menu) {
        save_slot(slot);
        last_save_slot = slot;
        slot_in_play = slot;
        g.menu_back = true;
        g.next_menu = true;
    }
    if (g.load_menu) {
        load_slot(slot);
        last_save_slot = slot;
        slot_in_play = slot;
        g.menu_control = false;
        g.menu_back = true;
        g.main_menu_open = false;
        g.mm_closed = true;
    }
}

// A new game: its defaults once (hero mode right after them), then the menus close to the intro.
// With the defaults already pending (the first run) hero mode is still set: the player chose it.
void obj_controller::new_game(bool hero) {
    Globals& g = global();
    destroy_selectors();
    eng::instance_destroy(obj_glimstar_cursor::number);
    menu_press = true;
    if (exists<cs_intro>()) return;
    if (!new_variable_set) {
        default_variables(*this);
        new_variable_set = true;
    }
    if (hero) g.hero_mode = true;
    g.play_intro = true;
    g.menu_control = false;
    g.menu_back = true;
    g.main_menu_open = false;
    g.mm_closed = true;
    g.music = g.m_main_menu;
}

// ---- autosave, music and the room table ---------------------------------------------------------

// One save per arrival on the world map, into the slot of the game in play (slot one before
// any save). Without one, nothing is saved until the player saves or loads a slot.
void obj_controller::autosave_duty() {
    const Globals& g = global();
    if (eng::room() != rooms::main_menu || !(g.autosave == true) || autosave) return;
    if (slot_in_play == 0) {
        eng::log_warn_once(
            "autosave-no-slot",
            "autosave skipped: savedata.ini names no slot saved last, and slot one "
            "holds a game that this run did not load; save into a slot to choose it");
        return;
    }
    save_slot(slot_in_play);
    last_save_slot = slot_in_play;
    autosave = true;
}

// With no menu open there is no row; while a menu moves on, no selector.
void obj_controller::menu_cleanup() {
    Globals& g = global();
    if (!exists<par_main_menu>()) g.menuSelect = 100;
    if (g.next_menu) destroy_selectors();
}

// The room's music loops; a room-change fade fades it out over 400 ms, and the fade's stop of all
// sound lets the new room's music start from its beginning.
void obj_controller::music_duty() {
    Globals& g = global();
    if (exists<par_cutscene>()) return;
    if (eng::instance_exists<obj_fade>()) {
        music_playing_gain(0, 400);
    } else if (!eng::audio_is_playing(g.music)) {
        g.music_playing = eng::audio_play_sound(g.music, 1, true);
        eng::audio_sound_gain(g.music_playing, 1, 0);
    }
}

namespace {

// Each area room's music.
struct RoomEntry {
    int room;
    double Globals::*music;
};
// clang-format off
constexpr RoomEntry room_entries[] = {
    {6, &Globals::m_presklin_area_1},                {7, &Globals::m_presklin_area_2},
    {8, &Globals::m_presklin_area_3},                {9, &Globals::m_presklin_area_4},
    {10, &Globals::m_presklin_area_5},               {11, &Globals::m_presklin_area_6},
    {12, &Globals::m_emberwick_area_1},              {13, &Globals::m_emberwick_area_2_and_3},
    {14, &Globals::m_emberwick_area_2_and_3},        {15, &Globals::m_emberwick_area_4},
    {16, &Globals::m_dashvel_area_1},                {17, &Globals::m_dashvel_area_2},
    {18, &Globals::m_dashvel_area_3},                {19, &Globals::m_dashvel_area_4},
    {20, &Globals::m_ashmere_area_1},                {21, &Globals::m_ashmere_area_2},
    {22, &Globals::m_caldry_lighthouse_area_1},      {23, &Globals::m_caldry_lighthouse_area_2},
    {24, &Globals::m_caldry_lighthouse_area_3},      {25, &Globals::m_caldry_lighthouse_area_4},
    {26, &Globals::m_quillmere_falls_area_1},        {27, &Globals::m_quillmere_falls_area_2},
    {28, &Globals::m_quillmere_falls_area_3},        {29, &Globals::m_quillmere_falls_area_4},
    {30, &Globals::m_quillmere_falls_area_5},        {31, &Globals::m_quillmere_falls_area_6},
    {32, &Globals::m_quillmere_falls_area_7},        {33, &Globals::m_wexmoor_caves_area_1},
    {34, &Globals::m_wexmoor_caves_area_2},          {35, &Globals::m_wexmoor_caves_area_3},
    {36, &Globals::m_wexmoor_caves_area_4},          {37, &Globals::m_fortress_dolvane_area_1},
    {38, &Globals::m_fortress_dolvane_area_2},       {39, &Globals::m_fortress_dolvane_area_3_and_5},
    {40, &Globals::m_fortress_dolvane_area_4_and_6}, {41, &Globals::m_fortress_dolvane_area_3_and_5},
    {42, &Globals::m_fortress_dolvane_area_4_and_6}, {43, &Globals::m_quibbard_bazaar_area_1},
    {44, &Globals::m_quibbard_bazaar_area_2},        {45, &Globals::m_quibbard_bazaar_area_3},
    {46, &Globals::m_quibbard_bazaar_area_4},        {47, &Globals::m_quibbard_bazaar_area_5},
    {48, &Globals::m_quibbard_bazaar_area_6},        {49, &Globals::m_brassgar_area_1},
    {50, &Globals::m_brassgar_area_2},               {51, &Globals::m_brassgar_area_3},
    {52, &Globals::m_brassgar_area_4},               {53, &Globals::m_wrenscar_area_1},
    {54, &Globals::m_wrenscar_area_2},               {55, &Globals::m_wrenscar_area_3},
    {56, &Globals::m_quolmar_area_1_and_2},          {57, &Globals::m_quolmar_area_1_and_2},
    {58, &Globals::m_quolmar_area_3},                {59, &Globals::m_quolmar_area_4},
    {60, &Globals::m_quolmar_area_5},                {61, &Globals::m_quolmar_area_6},
    {62, &Globals::m_quolmar_area_7},                {63, &Globals::m_ostrel_area_1},
    {64, &Globals::m_ostrel_area_2},                 {65, &Globals::m_ostrel_area_3},
    {66, &Globals::m_ostrel_area_4},                 {67, &Globals::m_ostrel_area_5},
    {68, &Globals::m_lonmere_area_1},                {69, &Globals::m_lonmere_area_2},
    {70, &Globals::m_morvaks_lair_area_1},           {71, &Globals::m_morvaks_lair_area_2},
    {72, &Globals::m_morvaks_lair_area_3},           {73, &Globals::m_morvaks_lair_area_4},
    {74, &Globals::m_morvaks_lair_area_5},           {75, &Globals::m_morvaks_lair_area_6},
    {76, &Globals::m_morvaks_lair_area_7},
};
// clang-format on

} // namespace

// The room's music and wide view; the title menu opens on the first arrival on the world map.
void obj_controller::room_table() {
    Globals& g = global();
    const int r = eng::room();
    auto wide_allowed = [&] {
        if (g.widescreen == true && !widescreen) widescreen = true;
    };
    auto wide_off = [&] { widescreen = false; };
    if (r == rooms::main_menu) {
        g.music = g.m_main_menu;
        wide_allowed();
    } else {
        autosave = false;
    }
    if (r == rooms::main_menu && !g.first_run_trigger) {
        g.first_run_trigger = true;
        const double dx = g.widescreen == false ? 192 : 214;
        eng::instance_create_depth(g.view_center_x + dx, g.view_center_y, -10,
                                   obj_main_menu::number);
    }
    for (const RoomEntry& e : room_entries) {
        if (e.room != r) continue;
        g.music = g.*e.music;
        if (std::find(std::begin(island::wide_rooms), std::end(island::wide_rooms), r) !=
            std::end(island::wide_rooms))
            wide_allowed();
        else
            wide_off();
    }
    if (r == rooms::credits) wide_off();
}

// Health run out starts game over (a continue is spent in classic mode); the screen waits for
// the hero and its death puff to be gone; the world map and any fade end it.
void obj_controller::game_over_duties() {
    Globals& g = global();
    if (eng::le(g.health_amt, 0) && !g.game_over) {
        g.game_over = true;
        if (g.remastered == false && !eng::eq(g.continues, 0)) g.continues -= 1;
    }
    if (g.game_over && !exists<obj_player>() && !exists<obj_enemy_destroyed>() &&
        !eng::instance_exists<obj_game_over>())
        eng::instance_create_depth<obj_game_over>(x, y, -1000);
    if (eng::room() == rooms::main_menu) {
        g.game_over = false;
        if (eng::instance_exists<obj_game_over>()) eng::instance_destroy(obj_game_over::number);
        if (g.scripted_cs_trigger) g.scripted_cs_trigger = false;
        if (g.morvak_sp_fix) g.morvak_sp_fix = false;
    }
    if (eng::instance_exists<obj_fade>() && eng::instance_exists<obj_game_over>())
        eng::instance_destroy(obj_game_over::number);
    // the checkpoint: where a continue puts the hero back
    g.checkpoint_x = g.player_spawn_x;
    g.checkpoint_y = g.player_spawn_y;
}

// The lamp's lit time in dark rooms, which the darkness overlay starts.
void obj_controller::dark_room_timer() {
    Globals& g = global();
    if (!eng::eq(g.dark_room_alarm, 0)) g.dark_room_alarm -= 1;
}

namespace {

// Types placed in rooms only to be found by number: never drawn in play, whatever alpha they
// were placed with.
constexpr int hidden_markers[] = {
    obj_player_power_glove_attack::number,
    obj_bomb_radius::number,
    enemy_spawn_trigger_a::number,
    enemy_spawn_trigger_b::number,
    enemy_spawn_trigger_c::number,
    enemy_spawn_parent::number,
    flying_enemy_spawn_parent::number,
    obj_solid::number,
    obj_ramp_solid::number,
    obj_ladder::number,
    obj_ladder_top::number,
    obj_climb_sprite_zone::number,
    obj_rope_anchor::number,
    obj_kill_floor::number,
    obj_platform_guide::number,
    par_door::number,
    obj_dovrin_chains::number,
    obj_ardwyn_gong::number,
    ewick_key_trigger::number,
    obj_turn_marker::number,
    obj_raft_dock_a::number,
    obj_raft_dock_b::number,
    obj_raft_slope_right::number,
    obj_raft_slope_left::number,
    object_10::number,
    object_12::number,
    object_13::number,
    object_14::number,
    object_15::number,
    object_24::number,
    object_26::number,
    object_35::number,
    object_36::number,
    object_330::number,
};

void set_alpha(int obj, double alpha) {
    eng::World& w = eng::world();
    for (int n : w.registry.family(obj))
        for (eng::Instance* i : w.instances_by_object(n))
            if (i->active()) i->image_alpha = alpha;
}

} // namespace

// An item whose ammunition is gone is unbound; each test sees the one before it.
void obj_controller::selection_fixup() {
    Globals& g = global();
    const struct {
        int item;
        double Globals::*amount;
    } ammo[] = {{1, &Globals::snowball_amt},
                {2, &Globals::firestone_amt},
                {3, &Globals::rope_amt},
                {4, &Globals::bomb_amt}};
    for (const auto& a : ammo)
        if (eng::eq(g.invSelect, a.item) && eng::eq(g.*a.amount, 0)) g.invSelect = 0;
}

void obj_controller::marker_visibility() {
    for (int obj : hidden_markers)
        set_alpha(obj, 0);
    set_alpha(par_skull_wall::number, 1);
    set_alpha(obj_autodoor_area_1_to_area_2::number, 0);
}

// An unlocked region whose marker is missing from the map gets it back where the controller
// stands; nothing while a new game waits for its intro.
void obj_controller::region_markers() {
    if (new_variable_set || eng::room() != rooms::main_menu) return;
    Globals& g = global();
    // the lockable faces, in the order of their numbers
    for (const FaceDesc& f : face_table()) {
        if (!f.flag || !(g.*f.flag == true)) continue;
        const int marker = object_number(f.name);
        if (!eng::instance_exists(marker)) eng::instance_create_depth(x, y, 0, marker);
    }
}

// Snowballs and firestones have no cap here: their pick-ups stop at 99.
void obj_controller::amount_caps() {
    Globals& g = global();
    const struct {
        double Globals::*amount;
        double cap;
    } caps[] = {{&Globals::rubie_amt, 999},
                {&Globals::lampoil_amt, 99},
                {&Globals::rope_amt, 99},
                {&Globals::bomb_amt, 99}};
    for (const auto& c : caps)
        if (eng::gt(g.*c.amount, c.cap)) g.*c.amount = c.cap;
}

// The logo cheat stays awake through pauses; hero mode keeps the canteen dry; unlimited items
// refill whatever was spent.
void obj_controller::cheat_effects() {
    Globals& g = global();
    if (g.brelvocheat) eng::instance_activate_object(obj_vurazezodedi::number);
    if (g.hero_mode == true) g.canteen_full = false;
    if (g.itemscheat) {
        g.snowball_amt = 99;
        g.firestone_amt = 99;
        g.lampoil_amt = 99;
        g.rope_amt = 99;
        g.bomb_amt = 99;
    }
}

// Remastered mode opens doors with up, classic mode with the menu verb.
void obj_controller::door_verb() {
    Globals& g = global();
    g.doorkey = g.remastered == true ? g.menu_key_up : g.key_menu;
}

void obj_controller::key_press(int key) {
    if (key == eng::vk_escape) eng::game_end();
}

} // namespace game
