#include "game/control/controller.hpp"

#include "engine/audio/audio.hpp"
#include "engine/core/numbers.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/input/codes.hpp"
#include "engine/input/input.hpp"
#include "engine/input/input_controller.hpp"
#include "engine/io/ini.hpp"
#include "engine/world/world.hpp"
#include "game/control/collect_pause.hpp"
#include "game/control/fade.hpp"
#include "game/control/game_over.hpp"
#include "game/control/map_cursor.hpp"
#include "game/globals.hpp"
#include "game/saves/slots.hpp"

namespace game {

namespace {

// Types of other subsystems the duties test or make, by their numbers in the object table.
constexpr int par_cutscene = 45;
constexpr int cs_intro = 46;
constexpr int obj_enemy_destroyed = 146;
constexpr int obj_lifeup_cs = 601;
constexpr int obj_fade_intro = 606;
constexpr int obj_fade_ending = 607;
constexpr int obj_player = 616;
constexpr int par_main_menu = 647;
constexpr int obj_main_menu = 649;
constexpr int obj_options_menu = 651;
constexpr int obj_endgame_menu = 653;
constexpr int obj_glimstar_cursor = 684;

constexpr int room_main_menu = 4; // the world map
constexpr int room_credits = 5;

constexpr int snd_opening_title = 67;

bool exists(int obj) {
    return eng::instance_exists(obj);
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
    g.last_item = 488;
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
    // Menu actions: the chosen row's action, the option writes, slot saves and loads.
    // Autosave on arrival on the world map, the room's music, the per-room music and wide view.
    // Use-verb selection fix-up: an item whose ammunition is gone is unbound.
    game_over_duties();
    dark_room_timer();
    // Boss and story follow-ups of the rooms where a fight decides the story.
    // Marker visibility: placement-only types invisible, skull walls opaque.
    // World-map region markers restored, caps on amounts, cheat effects, hero mode's canteen.
    // Last of all: the door verb of the active control mode.
}

// Heart containers set the maximum and the hearts picture; an extra heart being given fills up.
void obj_controller::heart_capacity() {
    Globals& g = global();
    struct Capacity {
        double max_health, health_cap;
    };
    constexpr Capacity by_lifeup[] = {{6, 359}, {8, 360}, {10, 361}, {12, 362}};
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
        if (g.lifeup_event) eng::instance_activate_object(obj_lifeup_cs);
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
    if (can_spawn && !exists(obj_fade_ending) && r != room_credits && r != room_main_menu &&
        !exists(par_cutscene) && !g.game_over && !g.paused && !exists(obj_player)) {
        eng::instance_create_depth(g.player_spawn_x, g.player_spawn_y, -400, obj_player);
        can_spawn = false;
    }
}

void obj_controller::world_map_refill() {
    Globals& g = global();
    if (eng::room() != room_main_menu) return;
    if (!eng::eq(g.health_amt, g.max_health)) g.health_amt = g.max_health;
    g.continues = 3;
    if (eng::audio_is_playing(snd_opening_title)) eng::audio_stop_sound(snd_opening_title);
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
    if (exists(obj_glimstar_cursor)) {
        const bool hold =
            exists(cs_intro) || exists(obj_fade_intro) || eng::instance_exists<obj_fade>();
        eng::world().for_each(obj_glimstar_cursor, [hold](eng::Instance& i) {
            if (auto* cursor = dynamic_cast<MapCursorHold*>(&i)) cursor->cursor_move = !hold;
        });
    }
    const bool on_map = eng::room() == room_main_menu;
    if (on_map && !g.play_intro && !exists(par_cutscene) && !g.main_menu_open) {
        if (!exists(par_main_menu) && !exists(obj_glimstar_cursor))
            eng::instance_activate_object(obj_glimstar_cursor);
        g.mm_closed = true;
    }
    if (on_map && !eng::instance_exists<obj_fade>()) {
        // the second test sees a menu made by the first: one main menu a frame at most
        auto main_menu = [&g] {
            eng::instance_create_depth(g.view_center_x + 192, g.view_center_y, -10, obj_main_menu);
        };
        if (!exists(obj_main_menu) && !exists(obj_options_menu) && !g.mm_closed && g.menu_back)
            main_menu();
        if (!exists(obj_main_menu) && !exists(obj_endgame_menu) && !g.mm_closed && g.menu_back)
            main_menu();
    }
}

// Health run out starts game over (a continue is spent in classic mode); the screen waits for
// the hero and its death puff to be gone; the world map and any fade end it.
void obj_controller::game_over_duties() {
    Globals& g = global();
    if (eng::le(g.health_amt, 0) && !g.game_over) {
        g.game_over = true;
        if (g.remastered == false && !eng::eq(g.continues, 0)) g.continues -= 1;
    }
    if (g.game_over && !exists(obj_player) && !exists(obj_enemy_destroyed) &&
        !eng::instance_exists<obj_game_over>())
        eng::instance_create_depth<obj_game_over>(x, y, -1000);
    if (eng::room() == room_main_menu) {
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

void obj_controller::key_press(int key) {
    if (key == eng::vk_escape) eng::game_end();
}

void obj_controller::list_vars(std::map<std::string, eng::Value>& out) const {
    out["debug_toggle"] = debug_toggle;
    out["last_save_slot"] = last_save_slot;
    out["new_variable_set"] = new_variable_set;
    out["menu_press"] = menu_press;
    out["menu_speed"] = menu_speed;
    out["can_spawn"] = can_spawn;
    out["widescreen"] = widescreen;
    out["autosave"] = autosave;
    out["pause_sprite"] = pause_sprite;
}

} // namespace game
