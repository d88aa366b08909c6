#include "game/world/creation_codes.hpp"

#include "engine/core/log.hpp"
#include "engine/core/numbers.hpp"
#include "engine/world/world.hpp"
#include "game/common/controller.hpp"
#include "game/common/enemies.hpp"
#include "game/common/island_tables.hpp"
#include "game/common/items.hpp"
#include "game/common/map_cursor.hpp"
#include "game/globals.hpp"
#include "game/objects.hpp"

#include <string>
#include <string_view>

namespace game {

namespace {

// The codes that set what an enemy leaves: "pickup_" and the object's name without "obj_".
constexpr std::string_view pickups[] = {
    "obj_none",     "obj_rubie_1",          "obj_rubie_5",
    "obj_rubie_10", "obj_key_fdolv_area_3", "obj_key_quolmar_area_2"};

// The instance codes' flag tests compare with true by number, so a flag holding 1 passes too.
struct GoneCode {
    std::string_view name;
    bool (*made)(const Globals&);
};
constexpr GoneCode gone[] = {
    {"gone_if_bell", [](const Globals& g) { return g.item_unlocked_bell == true; }},
    {"gone_if_qbzr_area_5_key",
     [](const Globals& g) { return g.quibbard_bazaar_area_5_key == true; }},
    {"gone_if_winged_helmet",
     [](const Globals& g) { return g.item_unlocked_winged_helmet == true; }},
    {"gone_if_book_of_velmora",
     [](const Globals& g) { return g.item_unlocked_book_of_velmora == true; }},
    {"gone_if_crystal_of_vision",
     [](const Globals& g) { return g.item_unlocked_crystal_of_vision == true; }},
    {"gone_if_lantern_of_vision", [](const Globals& g) { return eng::eq(g.lanterntype, 3); }},
};

// A type whose class a later part of the game builds carries nothing yet; any other type that
// cannot take the code is a fault of the room data.
void warn_unless_unbuilt(const eng::Instance& inst, std::string_view code) {
    if (dynamic_cast<const Unbuilt*>(&inst)) return;
    const ObjectRow* row = find_object(inst.object_index);
    const std::string who = row ? std::string(row->name) : std::to_string(inst.object_index);
    eng::log_warn_once("code " + std::string(code) + " " + who,
                       "creation code " + std::string(code) + " does not fit " + who);
}

void main_menu_create() {
    Globals& g = global();
    eng::instance_activate_object(obj_controller::number);
    // no test for a cursor already there: the map gets a fresh one each visit
    eng::instance_create_depth<obj_glimstar_cursor>(g.cursor_spawn_x, g.cursor_spawn_y, -10);
    g.in_world = 0;
}

} // namespace

void register_world_codes(eng::CodeTable& codes) {
    codes.room_codes["main_menu_create"] = main_menu_create;
    for (const RegionEntry& r : island::regions)
        codes.room_codes[std::string(r.room) + "_create"] = [r] {
            Globals& g = global();
            g.last_area_x = r.last_area_x;
            g.last_area_y = r.last_area_y;
            g.in_world = r.in_world;
        };
    for (std::string_view object : pickups) {
        const std::string code = "pickup_" + std::string(object.substr(4));
        const double left = object_number(object);
        codes.instance_codes[code] = [code, left](eng::Instance& inst) {
            if (auto* enemy = dynamic_cast<Enemy*>(&inst))
                enemy->pickup = left;
            else
                warn_unless_unbuilt(inst, code);
        };
    }
    codes.instance_codes["spawn_count_2"] = [](eng::Instance& inst) {
        if (auto* spawner = dynamic_cast<flying_enemy_spawn_parent*>(&inst))
            spawner->spawn_count = 2;
        else
            warn_unless_unbuilt(inst, "spawn_count_2");
    };
    for (const GoneCode& c : gone)
        codes.instance_codes[std::string(c.name)] = [c](eng::Instance& inst) {
            if (c.made(global())) inst.instance_destroy();
        };
}

} // namespace game
