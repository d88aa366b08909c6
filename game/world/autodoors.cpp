#include "game/world/autodoors.hpp"

#include "engine/core/log.hpp"
#include "engine/world/world.hpp"
#include "game/common/enemies.hpp"
#include "game/common/fade.hpp"
#include "game/common/island_tables.hpp"
#include "game/common/player.hpp"
#include "game/globals.hpp"
#include "game/objects.hpp"
#include "game/world/rafts.hpp"

#include <algorithm>

namespace game {

std::span<const AutodoorDesc> autodoor_table() {
    return island::autodoors;
}

void obj_autodoor::create() {
    const ObjectRow* row = find_object(object_index);
    const auto table = autodoor_table();
    const auto it = std::find_if(table.begin(), table.end(), [row](const AutodoorDesc& d) {
        return row && d.name == row->name;
    });
    desc = it != table.end() ? &*it : nullptr;
    if (!desc) eng::log_warn_once("autodoor without row", "a raft door has no row in its table");
    // The controller hides the door to area 2 from its next Step on; hidden from the start, it
    // never shows in the frame it is made in.
    if (object_index == obj_autodoor_area_1_to_area_2::number) image_alpha = 0;
}

// The tests are nested: the first that fails ends the step for this frame.
void obj_autodoor::step() {
    if (!desc) return;
    Globals& g = global();
    if (!eng::instance_exists<obj_player>()) return;
    if (!place_meeting<obj_player>(x, y)) return;
    if (!eng::first<obj_player>()->on_platform) return;
    if (g.game_over) return;
    if (eng::instance_exists<obj_fade>()) return;
    g.player_spawn_x = desc->spawn_x;
    g.player_spawn_y = desc->spawn_y;
    eng::for_each<obj_player>([](obj_player& p) { p.can_move = false; });
    eng::for_each<obj_raft>([](obj_raft& r) { r.hspd = 0; });
    eng::instance_create_depth<obj_fade>(x, y, -1000);
    g.room_destination = desc->to;
    g.fade_flipped = desc->facing;
}

void autodoor_trigger::create() {
    created_a = false;
    created_b = false;
}

void autodoor_trigger::step() {
    if (!eng::instance_exists<enemy_spawn_trigger_a>() && !created_a) {
        // tried again every frame while a door stands there already
        if (!eng::instance_exists<obj_autodoor_area_1_to_area_2>()) {
            for (const RaftRoom& r : raft_rooms())
                if (r.door == "obj_autodoor_area_1_to_area_2")
                    eng::instance_create_depth<obj_autodoor_area_1_to_area_2>(r.door_x, r.door_y,
                                                                              -100);
            created_a = true;
        }
    }
    if (!eng::instance_exists<enemy_spawn_trigger_b>() && !created_b) {
        eng::for_each<obj_raft>([](obj_raft& r) { r.scripted_left = true; });
        created_b = true;
    }
}

} // namespace game
