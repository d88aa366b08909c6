#include "game/world/exits.hpp"

#include "engine/audio/audio.hpp"
#include "engine/core/log.hpp"
#include "engine/core/numbers.hpp"
#include "engine/world/world.hpp"
#include "game/assets/rooms.hpp"
#include "game/assets/sounds.hpp"
#include "game/common/fade.hpp"
#include "game/common/hero_weapons.hpp"
#include "game/common/island_tables.hpp"
#include "game/common/player.hpp"
#include "game/objects.hpp"

#include <algorithm>

namespace game {

std::span<const ExitDesc> exit_table() {
    return island::exits;
}

const ExitDesc* find_exit(std::string_view name) {
    const auto it = std::find_if(std::begin(island::exits), std::end(island::exits),
                                 [name](const ExitDesc& e) { return e.name == name; });
    return it != std::end(island::exits) ? it : nullptr;
}

// The row of this object number (the type serves several numbers).
const ExitDesc* obj_tt_to_map::own_row() const {
    const ObjectRow* row = find_object(object_index);
    return row ? find_exit(row->name) : nullptr;
}

void obj_tt_to_map::create() {
    desc = own_row();
    if (!desc) {
        eng::log_warn_once("exit without row", "an exit object has no row in the exit table");
        return;
    }
    spawn_timer = desc->delay;
}

void obj_tt_to_map::step() {
    if (!desc) return;
    if (desc->delay > 0) {
        // the test comes before the count: the exit answers from its 31st Step
        if (eng::eq(spawn_timer, 0)) unlocking_step();
        if (!eng::eq(spawn_timer, 0)) spawn_timer -= 1;
        return;
    }
    unlocking_step();
}

void obj_tt_to_map::unlocking_step() {
    if (eng::instance_exists<obj_fade>()) return;
    Globals& g = global();
    if (!desc->opens || !(g.*desc->opens == false)) {
        exit_step(desc->map_x, desc->map_y, desc->clears_shop_flag);
        return;
    }
    if (!place_meeting<obj_player_attack>(x, y)) return;
    // the flag first, so the opening strike happens once
    g.*desc->opens = true;
    exit_step(desc->first_x, desc->first_y, false);
}

// The strike: only the sword box counts; no door verb, no standing, no game-over test.
void obj_tt_to_map::exit_step(double map_x, double map_y, bool clear_shop_flag) {
    if (eng::instance_exists<obj_fade>()) return;
    if (!place_meeting<obj_player_attack>(x, y)) return;
    Globals& g = global();
    eng::for_each<obj_player>([](obj_player& p) { p.can_move = false; });
    g.room_destination = rooms::main_menu;
    eng::audio_play_sound(snd_pickup, 1, false);
    eng::instance_create_depth<obj_fade>(x, y, -1000);
    g.cursor_spawn_x = map_x;
    g.cursor_spawn_y = map_y;
    if (clear_shop_flag) g.shop_cs_played = false;
}

void obj_tt_to_map::list_vars(eng::NamedVars& out) {
    // before Create too, so that tools can check names on an instance not yet made
    const ExitDesc* d = desc ? desc : own_row();
    if (d && d->delay > 0) out["spawn_timer"] = spawn_timer;
}

} // namespace game
