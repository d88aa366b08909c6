// The controller on the world map: the refill on arrival, the cursor and the main menu kept,
// the unlocked regions' markers, and the autosave.
#include "game/common/controller.hpp"

#include "engine/audio/audio.hpp"
#include "engine/core/log.hpp"
#include "engine/core/numbers.hpp"
#include "engine/world/world.hpp"
#include "game/assets/rooms.hpp"
#include "game/assets/sounds.hpp"
#include "game/common/cutscene.hpp"
#include "game/common/cutscene_fades.hpp"
#include "game/common/faces.hpp"
#include "game/common/fade.hpp"
#include "game/common/intro_ending.hpp"
#include "game/common/map_cursor.hpp"
#include "game/common/map_cursor_hold.hpp"
#include "game/common/menus.hpp"
#include "game/globals.hpp"
#include "game/objects.hpp"
#include "game/saves/slots.hpp"

namespace game {

void obj_controller::world_map_refill() {
    Globals& g = global();
    if (eng::room() != rooms::main_menu) return;
    if (!eng::eq(g.health_amt, g.max_health)) g.health_amt = g.max_health;
    g.continues = 3;
    if (eng::audio_is_playing(snd_title_music)) eng::audio_stop_sound(snd_title_music);
}

// The map cursor held during the intro and room changes; the cursor woken after a pause; the
// main menu brought back after a submenu.
void obj_controller::world_map_upkeep() {
    Globals& g = global();
    if (eng::instance_exists<obj_glimstar_cursor>()) {
        const bool hold = eng::instance_exists<cs_intro>() ||
                          eng::instance_exists<obj_fade_intro>() ||
                          eng::instance_exists<obj_fade>();
        eng::world().for_each(obj_glimstar_cursor::number, [hold](eng::Instance& i) {
            if (auto* cursor = dynamic_cast<MapCursorHold*>(&i)) cursor->cursor_move = !hold;
        });
    }
    const bool on_map = eng::room() == rooms::main_menu;
    if (on_map && !g.play_intro && !eng::instance_exists<par_cutscene>() && !g.main_menu_open) {
        if (!eng::instance_exists<par_main_menu>() && !eng::instance_exists<obj_glimstar_cursor>())
            eng::instance_activate_object(obj_glimstar_cursor::number);
        g.mm_closed = true;
    }
    if (on_map && !eng::instance_exists<obj_fade>()) {
        // the second test sees a menu made by the first: one main menu a frame at most
        auto main_menu = [&g] {
            eng::instance_create_depth(g.view_center_x + 192, g.view_center_y, -10,
                                       obj_main_menu::number);
        };
        if (!eng::instance_exists<obj_main_menu>() && !eng::instance_exists<obj_options_menu>() &&
            !g.mm_closed && g.menu_back)
            main_menu();
        if (!eng::instance_exists<obj_main_menu>() && !eng::instance_exists<obj_endgame_menu>() &&
            !g.mm_closed && g.menu_back)
            main_menu();
    }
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

} // namespace game
