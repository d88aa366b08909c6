#include "game/common/controller.hpp"

#include "engine/input/codes.hpp"
#include "engine/input/input.hpp"
#include "engine/io/ini.hpp"
#include "engine/world/world.hpp"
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
    // The running game starts afresh: no device chosen, no cheat on, the view narrow, the title
    // menu waiting for the first arrival on the map (every value in globals.hpp).
    start_running_game(g);
    // The marker pass runs in every frame.
    debug_toggle = true;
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
    }
    widescreen = false;
    autosave = false;
    g.last_item = obj_none::number;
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
