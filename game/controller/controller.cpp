#include "game/common/controller.hpp"

#include "engine/input/codes.hpp"
#include "engine/input/input.hpp"
#include "engine/io/ini.hpp"
#include "engine/world/world.hpp"
#include "game/assets/rooms.hpp"
#include "game/common/items.hpp"
#include "game/common/settings_keys.hpp"
#include "game/globals.hpp"
#include "game/saves/slots.hpp"

namespace game {

void obj_controller::create() {
    // One controller at most: a second one (the world map places one, and the map is entered
    // many times) leaves at once, before it touches anything.
    for (eng::Instance* other : world().instances_by_object(number))
        if (other != this && other->alive()) {
            instance_destroy();
            return;
        }
    Globals& g = global();
    // No device chosen and no cheat on yet; the marker pass runs in every frame.
    g.gamepad = false;
    debug_toggle = true;
    g.health_toggle = g.itemscheat = g.brelvocheat = g.worldunlock = g.allunlock = false;
    eng::gamepad_set_axis_deadzone(0, 0.5);
    // The slot saved last, the game to load.
    eng::ini_open(settings::file_name);
    last_save_slot = settings::read(settings::last_sslot);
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
    // A first run starts a new game with the intro.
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
    // The title menu waits for the first arrival on the map; the view starts narrow.
    g.first_run_trigger = false;
    widescreen = false;
    g.widescreen_on = false;
    autosave = false;
    g.skip_intro = false;
    // The running game's state.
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
    g.room_destination = rooms::main_menu;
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
    // The load runs after every default, so its values win.
    if (last_save_slot == 1)
        gameone_load();
    else if (last_save_slot == 2)
        gametwo_load();
    else if (last_save_slot == 3)
        gamethree_load();
}

// The duties of a frame, in their fixed order; later subsystems have their places marked. The
// duties live by seam: controller_upkeep.cpp, controller_map.cpp (the world map),
// controller_menus.cpp and controller_rooms.cpp (music and rooms).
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
    boss_followups();
    if (debug_toggle) marker_visibility();
    region_markers();
    amount_caps();
    cheat_effects();
    door_verb(); // last of all: the doors, younger than the controller, read it this frame
}

void obj_controller::key_press(int key) {
    if (key == eng::vk_escape) eng::game_end();
}

} // namespace game
