#include "game/world/exits.hpp"

#include "engine/audio/audio.hpp"
#include "engine/core/log.hpp"
#include "engine/core/numbers.hpp"
#include "engine/world/world.hpp"
#include "game/assets.hpp"
#include "game/controller/fade.hpp"
#include "game/hero/player.hpp"
#include "game/hero/sword.hpp"
#include "game/objects.hpp"

#include <algorithm>

namespace game {

namespace {

// Presklin's exits put the cursor at (192, 60), not at the region's stored (192, 100).
// clang-format off
constexpr ExitDesc exits[] = {
    {.name = "obj_tt_presklin_to_map", .map_x = 192, .map_y = 60},
    {.name = "obj_tt_dashvel_to_map", .map_x = 329, .map_y = 377, .clears_shop_flag = true},
    {.name = "obj_tt_emberwick_to_map", .map_x = 512, .map_y = 370},
    {.name = "obj_tt_caldry_lighthouse_to_map", .map_x = 112, .map_y = 374},
    {.name = "obj_tt_ashmere_to_map", .map_x = 303, .map_y = 102},
    {.name = "obj_tt_quillmere_falls_to_map", .map_x = 597, .map_y = 297},
    {.name = "obj_tt_wexmoor_caves_to_map", .map_x = 337, .map_y = 47},
    {.name = "obj_tt_fortress_dolvane_to_map", .map_x = 235, .map_y = 152},
    {.name = "obj_tt_quibbard_bazaar_to_map", .map_x = 467, .map_y = 111},
    {.name = "obj_tt_brassgar_to_map", .map_x = 580, .map_y = 165},
    {.name = "obj_tt_wrenscar_to_map", .map_x = 456, .map_y = 240},
    {.name = "obj_tt_quolmar_to_map", .map_x = 163, .map_y = 265},
    {.name = "obj_tt_ostrel_to_map", .map_x = 124, .map_y = 137},
    {.name = "obj_tt_lonmere_to_map", .map_x = 309, .map_y = 294},
    {.name = "obj_tt_morvaks_lair_to_map", .map_x = 325, .map_y = 216},
    // the unlocking exits, chain by chain
    {.name = "obj_tt_presklin_wunlock_to_map", .map_x = 192, .map_y = 60, .opens = &Globals::face_unlocked_caldry_lighthouse, .first_x = 112, .first_y = 374},
    {.name = "obj_tt_caldry_wunlock_to_map", .map_x = 112, .map_y = 374, .opens = &Globals::face_unlocked_ashmere, .first_x = 303, .first_y = 102},
    {.name = "obj_tt_firestone_wunlock_to_map", .map_x = 303, .map_y = 102, .opens = &Globals::face_unlocked_wrenscar, .first_x = 456, .first_y = 240, .delay = 30},
    {.name = "obj_tt_wrensk_wunlock_to_map", .map_x = 456, .map_y = 240, .opens = &Globals::face_unlocked_ostrel, .first_x = 124, .first_y = 137},
    {.name = "obj_tt_ostrel_wunlock_to_map", .map_x = 124, .map_y = 137, .opens = &Globals::face_unlocked_lonmere, .first_x = 309, .first_y = 294},
    {.name = "obj_tt_emberwick_wunlock_to_map", .map_x = 512, .map_y = 370, .opens = &Globals::face_unlocked_quillmere_falls, .first_x = 597, .first_y = 297},
    {.name = "obj_tt_quillmere_wunlock_to_map", .map_x = 597, .map_y = 297, .opens = &Globals::face_unlocked_wexmoor_caves, .first_x = 337, .first_y = 47},
    {.name = "obj_tt_wexmoor_wunlock_to_map", .map_x = 337, .map_y = 47, .opens = &Globals::face_unlocked_fortress_dolvane, .first_x = 235, .first_y = 152},
    {.name = "obj_tt_fdolv_wunlock_to_map", .map_x = 235, .map_y = 152, .opens = &Globals::face_unlocked_morvaks_lair, .first_x = 325, .first_y = 216},
    {.name = "obj_tt_dashvel_wunlock_to_map", .map_x = 329, .map_y = 377, .clears_shop_flag = true, .opens = &Globals::face_unlocked_quibbard_bazaar, .first_x = 467, .first_y = 111},
    {.name = "obj_tt_quibbard_wunlock_to_map", .map_x = 467, .map_y = 111, .opens = &Globals::face_unlocked_brassgar, .first_x = 580, .first_y = 165},
    {.name = "obj_tt_brassgar_wunlock_to_map", .map_x = 580, .map_y = 165, .opens = &Globals::face_unlocked_quolmar, .first_x = 163, .first_y = 265},
    // the end of its chain: opens nothing
    {.name = "obj_tt_quolmar_wunlock_to_map", .map_x = 163, .map_y = 265},
};
// clang-format on

} // namespace

std::span<const ExitDesc> exit_table() {
    return exits;
}

const ExitDesc* find_exit(std::string_view name) {
    const auto it = std::find_if(std::begin(exits), std::end(exits),
                                 [name](const ExitDesc& e) { return e.name == name; });
    return it != std::end(exits) ? it : nullptr;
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
