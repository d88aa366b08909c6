#include "game/world/doors.hpp"

#include "engine/core/log.hpp"
#include "engine/core/numbers.hpp"
#include "engine/world/world.hpp"
#include "game/controller/fade.hpp"
#include "game/hero/player.hpp"
#include "game/objects.hpp"
#include "game/world/locked_message.hpp"

#include <algorithm>

namespace game {

namespace {

// Spawn and facing are where the hero appears in the destination room ("in" and "to" are room
// numbers: 6-11 Presklin, 12-15 Emberwick, 16-19 Dashvel, 20-21 Ashmere, 22-25 Caldry, 26-32
// Quillmere, 33-36 Wexmoor, 37-42 Dolvane, 43-48 Quibbard, 49-52 Brassgar, 53-55 Wrenscar,
// 56-62 Quolmar, 63-67 Ostrel, 68-69 Lonmere, 70-76 Morvak's lair).
// clang-format off
constexpr DoorDesc doors[] = {
    {.name = "obj_door_to_area_3_from_presklin", .in = 6, .to = 8, .spawn_x = 289, .spawn_y = 167, .facing = -1},
    {.name = "obj_door_to_area_4_from_presklin", .in = 6, .to = 9, .spawn_x = 98, .spawn_y = 183, .facing = 1},
    {.name = "obj_door_to_area_2_from_area_5", .in = 10, .to = 7, .spawn_x = 299, .spawn_y = 165, .facing = -1},
    {.name = "obj_door_to_area_5_from_area_2", .in = 7, .to = 10, .spawn_x = 310, .spawn_y = 642, .facing = -1, .key = &Globals::presklin_area_5_key},
    {.name = "obj_door_to_area_6_from_area_5", .in = 10, .to = 11, .spawn_x = 195, .spawn_y = 79, .facing = 1},
    {.name = "obj_door_to_area_5_from_area_6", .in = 11, .to = 10, .spawn_x = 156, .spawn_y = 83, .facing = 1},
    {.name = "obj_door_to_house_from_presklin", .in = 6, .to = 7, .spawn_x = 94, .spawn_y = 72, .facing = 1},
    {.name = "obj_door_to_presklin_from_area_3", .in = 8, .to = 6, .spawn_x = 530, .spawn_y = 187, .facing = 1},
    {.name = "obj_door_to_presklin_from_area_4", .in = 9, .to = 6, .spawn_x = 136, .spawn_y = 91, .facing = 1},
    {.name = "obj_door_to_presklin_from_house", .in = 7, .to = 6, .spawn_x = 1004, .spawn_y = 108, .facing = 1},
    {.name = "obj_door_to_shop_from_dashvel", .in = 16, .to = 17, .spawn_x = 80, .spawn_y = 136, .facing = 1},
    {.name = "obj_door_to_dashvel_from_shop", .in = 17, .to = 16, .spawn_x = 132, .spawn_y = 116, .facing = 1, .effect = DoorEffect::shop_reset},
    {.name = "obj_door_dashvel_area_1_to_area_3", .in = 16, .to = 18, .spawn_x = 123, .spawn_y = 59, .facing = 1, .obstacle = "obj_boulder_dashvel"},
    {.name = "obj_door_dashvel_area_3_to_area_1", .in = 18, .to = 16, .spawn_x = 959, .spawn_y = 63, .facing = -1},
    {.name = "obj_door_dashvel_area_3_to_area_4", .in = 18, .to = 19, .spawn_x = 78, .spawn_y = 562, .facing = 1},
    {.name = "obj_door_dashvel_area_4_to_area_3", .in = 19, .to = 18, .spawn_x = 1072, .spawn_y = 115, .facing = -1},
    {.name = "obj_door_ewick_area_1_to_area_2", .in = 12, .to = 13, .spawn_x = 135, .spawn_y = 169, .facing = 1, .key = &Globals::emberwick_area_2_key},
    {.name = "obj_door_ewick_area_2_to_area_1", .in = 13, .to = 12, .spawn_x = 792, .spawn_y = 66, .facing = -1},
    {.name = "obj_door_ewick_area_1_to_area_3", .in = 12, .to = 14, .spawn_x = 297, .spawn_y = 175, .facing = 1},
    {.name = "obj_door_ewick_area_3_to_area_1", .in = 14, .to = 12, .spawn_x = 100, .spawn_y = 59, .facing = 1},
    {.name = "obj_door_ewick_area_1_to_area_4", .in = 12, .to = 15, .spawn_x = 85, .spawn_y = 179, .facing = 1, .key = &Globals::emberwick_area_4_key},
    {.name = "obj_door_ewick_area_4_to_area_1", .in = 15, .to = 12, .spawn_x = 547, .spawn_y = 125, .facing = 1},
    {.name = "obj_door_ashmel_area_1_to_area_2", .in = 20, .to = 21, .spawn_x = 80, .spawn_y = 83, .facing = 1},
    {.name = "obj_door_ashmel_area_2_to_area_1", .in = 21, .to = 20, .spawn_x = 1070, .spawn_y = 51, .facing = -1},
    {.name = "obj_door_clhouse_area_1_to_area_2", .in = 22, .to = 23, .spawn_x = 296, .spawn_y = 127, .facing = -1, .key = &Globals::caldry_lighthouse_area_2_key},
    {.name = "obj_door_clhouse_area_2_to_area_1", .in = 23, .to = 22, .spawn_x = 1068, .spawn_y = 147, .facing = -1},
    {.name = "obj_door_clhouse_area_2_to_area_3", .in = 23, .to = 24, .spawn_x = 56, .spawn_y = 75, .facing = 1},
    {.name = "obj_door_clhouse_area_3_to_area_2", .in = 24, .to = 23, .spawn_x = 95, .spawn_y = 418, .facing = 1},
    {.name = "obj_door_clhouse_area_3_to_area_4", .in = 24, .to = 25, .spawn_x = 179, .spawn_y = 655, .facing = -1},
    {.name = "obj_door_clhouse_area_4_to_area_3", .in = 25, .to = 24, .spawn_x = 1079, .spawn_y = 79, .facing = -1},
    {.name = "obj_door_qfishfalls_area_2_to_area_3", .in = 27, .to = 28, .spawn_x = 50, .spawn_y = 662, .facing = 1, .obstacle = "obj_boulder_quillmere"},
    {.name = "obj_door_qfishfalls_area_3_to_area_2", .in = 28, .to = 27, .spawn_x = 1018, .spawn_y = 46, .facing = -1},
    {.name = "obj_door_qfishfalls_area_3_to_area_4", .in = 28, .to = 29, .spawn_x = 66, .spawn_y = 144, .facing = 1},
    {.name = "obj_door_qfishfalls_area_4_to_area_3", .in = 29, .to = 28, .spawn_x = 254, .spawn_y = 60, .facing = -1},
    {.name = "obj_door_qfishfalls_area_4_to_area_5", .in = 29, .to = 30, .spawn_x = 332, .spawn_y = 656, .facing = -1},
    {.name = "obj_door_qfishfalls_area_5_to_area_4", .in = 30, .to = 29, .spawn_x = 319, .spawn_y = 53, .facing = -1},
    {.name = "obj_door_qfishfalls_area_5_to_area_6", .in = 30, .to = 31, .spawn_x = 51, .spawn_y = 59, .facing = 1},
    {.name = "obj_door_qfishfalls_area_6_to_area_5", .in = 31, .to = 30, .spawn_x = 279, .spawn_y = 308, .facing = -1},
    {.name = "obj_door_qfishfalls_area_5_to_area_7", .in = 30, .to = 32, .spawn_x = 264, .spawn_y = 176, .facing = -1, .key = &Globals::quillmere_falls_area_7_key},
    {.name = "obj_door_qfishfalls_area_7_to_area_5", .in = 32, .to = 30, .spawn_x = 118, .spawn_y = 87, .facing = 1},
    {.name = "obj_door_wexmoor_caves_area_1_to_area_2", .in = 33, .to = 34, .spawn_x = 84, .spawn_y = 188, .facing = 1},
    {.name = "obj_door_wexmoor_caves_area_2_to_area_1", .in = 34, .to = 33, .spawn_x = 621, .spawn_y = 136, .facing = -1},
    {.name = "obj_door_wexmoor_caves_area_1_to_area_3", .in = 33, .to = 35, .spawn_x = 256, .spawn_y = 48, .facing = 1},
    {.name = "obj_door_wexmoor_caves_area_3_to_area_1", .in = 35, .to = 33, .spawn_x = 464, .spawn_y = 171, .facing = -1},
    {.name = "obj_door_wexmoor_caves_area_1_to_area_4", .in = 33, .to = 36, .spawn_x = 298, .spawn_y = 63, .facing = -1, .obstacle = "obj_boulder_wexmoor"},
    {.name = "obj_door_wexmoor_caves_area_4_to_area_1", .in = 36, .to = 33, .spawn_x = 155, .spawn_y = 79, .facing = 1},
    {.name = "obj_door_fdolv_area_1_to_area_2", .in = 37, .to = 38, .spawn_x = 186, .spawn_y = 653, .facing = 1},
    {.name = "obj_door_fdolv_area_2_to_area_1", .in = 38, .to = 37, .spawn_x = 1027, .spawn_y = 55, .facing = -1},
    {.name = "obj_door_fdolv_area_2_to_area_3", .in = 38, .to = 39, .spawn_x = 113, .spawn_y = 173, .facing = 1},
    {.name = "obj_door_fdolv_area_3_to_area_2", .in = 39, .to = 38, .spawn_x = 113, .spawn_y = 145, .facing = 1},
    {.name = "obj_door_fdolv_area_3_to_area_4", .in = 39, .to = 40, .spawn_x = 270, .spawn_y = 175, .facing = -1, .key = &Globals::fortress_dolvane_area_4_key},
    {.name = "obj_door_fdolv_area_4_to_area_3", .in = 40, .to = 39, .spawn_x = 320, .spawn_y = 98, .facing = -1},
    {.name = "obj_door_fdolv_area_2_to_area_5", .in = 38, .to = 41, .spawn_x = 259, .spawn_y = 163, .facing = 1},
    {.name = "obj_door_fdolv_area_5_to_area_6", .in = 41, .to = 42, .spawn_x = 89, .spawn_y = 177, .facing = 1},
    {.name = "obj_door_fdolv_area_6_to_area_5", .in = 42, .to = 41, .spawn_x = 88, .spawn_y = 106, .facing = 1, .boss = "obj_dashvel_1"},
    {.name = "obj_door_fdolv_area_5_to_area_2", .in = 41, .to = 38, .spawn_x = 253, .spawn_y = 145, .facing = 1},
    {.name = "obj_door_lmere_area_1_to_area_2", .in = 68, .to = 69, .spawn_x = 89, .spawn_y = 191, .facing = 1},
    {.name = "obj_door_lmere_area_2_to_area_1", .in = 69, .to = 68, .spawn_x = 998, .spawn_y = 163, .facing = -1},
    {.name = "obj_door_qbzr_area_1_to_area_2", .in = 43, .to = 44, .spawn_x = 137, .spawn_y = 54, .facing = 1},
    {.name = "obj_door_qbzr_area_1_to_area_6", .in = 43, .to = 48, .spawn_x = 122, .spawn_y = 423, .facing = 1},
    {.name = "obj_door_qbzr_area_2_to_area_1", .in = 44, .to = 43, .spawn_x = 453, .spawn_y = 98, .facing = 1},
    {.name = "obj_door_qbzr_area_2_to_area_3", .in = 44, .to = 45, .spawn_x = 160, .spawn_y = 179, .facing = 1},
    {.name = "obj_door_qbzr_area_3_to_area_2", .in = 45, .to = 44, .spawn_x = 590, .spawn_y = 54, .facing = -1},
    {.name = "obj_door_qbzr_area_3_to_area_4", .in = 45, .to = 46, .spawn_x = 194, .spawn_y = 101, .facing = 1},
    {.name = "obj_door_qbzr_area_3_to_area_6", .in = 45, .to = 48, .spawn_x = 284, .spawn_y = 64, .facing = 1},
    {.name = "obj_door_qbzr_area_4_to_area_3", .in = 46, .to = 45, .spawn_x = 189, .spawn_y = 317, .facing = 1},
    {.name = "obj_door_qbzr_area_4_to_area_5", .in = 46, .to = 47, .spawn_x = 188, .spawn_y = 186, .facing = 1, .key = &Globals::quibbard_bazaar_area_5_key},
    {.name = "obj_door_qbzr_area_5_to_area_4", .in = 47, .to = 46, .spawn_x = 702, .spawn_y = 70, .facing = -1},
    {.name = "obj_door_qbzr_area_5_to_area_6", .in = 47, .to = 48, .spawn_x = 61, .spawn_y = 63, .facing = 1},
    {.name = "obj_door_qbzr_area_6_to_area_1", .in = 48, .to = 43, .spawn_x = 630, .spawn_y = 76, .facing = 1},
    {.name = "obj_door_qbzr_area_6_to_area_3", .in = 48, .to = 45, .spawn_x = 188, .spawn_y = 650, .facing = 1},
    {.name = "obj_door_qbzr_area_6_to_area_5", .in = 48, .to = 47, .spawn_x = 188, .spawn_y = 186, .facing = 1, .key = &Globals::quibbard_bazaar_area_5_key},
    {.name = "obj_door_brassgar_area_1_to_area_2", .in = 49, .to = 50, .spawn_x = 61, .spawn_y = 87, .facing = 1, .obstacle = "obj_boulder_brassgar"},
    {.name = "obj_door_brassgar_area_2_to_area_1", .in = 50, .to = 49, .spawn_x = 214, .spawn_y = 176, .facing = 1},
    {.name = "obj_door_brassgar_area_2_to_area_3", .in = 50, .to = 51, .spawn_x = 364, .spawn_y = 188, .facing = 1},
    {.name = "obj_door_brassgar_area_3_to_area_2", .in = 51, .to = 50, .spawn_x = 1047, .spawn_y = 74, .facing = 1},
    {.name = "obj_door_brassgar_area_3_to_area_4", .in = 51, .to = 52, .spawn_x = 186, .spawn_y = 248, .facing = 1},
    {.name = "obj_door_brassgar_area_4_to_area_3", .in = 52, .to = 51, .spawn_x = 157, .spawn_y = 42, .facing = 1},
    {.name = "obj_door_wscar_area_1_to_area_2", .in = 53, .to = 54, .spawn_x = 89, .spawn_y = 89, .facing = 1, .key = &Globals::wrenscar_area_2_key},
    {.name = "obj_door_wscar_area_2_to_area_1", .in = 54, .to = 53, .spawn_x = 306, .spawn_y = 133, .facing = 1},
    {.name = "obj_door_wscar_area_2_to_area_3", .in = 54, .to = 55, .spawn_x = 91, .spawn_y = 63, .facing = 1},
    {.name = "obj_door_wscar_area_3_to_area_2", .in = 55, .to = 54, .spawn_x = 243, .spawn_y = 163, .facing = -1},
    {.name = "obj_door_quolmar_area_1_to_area_2", .in = 56, .to = 57, .spawn_x = 97, .spawn_y = 54, .facing = 1},
    {.name = "obj_door_quolmar_area_2_to_area_1", .in = 57, .to = 56, .spawn_x = 265, .spawn_y = 407, .facing = -1},
    {.name = "obj_door_quolmar_area_2_to_area_3", .in = 57, .to = 58, .spawn_x = 317, .spawn_y = 183, .facing = -1, .key = &Globals::quolmar_area_3_key},
    {.name = "obj_door_quolmar_area_2_to_area_4", .in = 57, .to = 59, .spawn_x = 210, .spawn_y = 77, .facing = 1},
    {.name = "obj_door_quolmar_area_3_to_area_2", .in = 58, .to = 57, .spawn_x = 1083, .spawn_y = 49, .facing = 1, .key = &Globals::quolmar_area_3_key},
    {.name = "obj_door_quolmar_area_3_to_area_4", .in = 58, .to = 59, .spawn_x = 82, .spawn_y = 170, .facing = 1},
    {.name = "obj_door_quolmar_area_4_to_area_2", .in = 59, .to = 57, .spawn_x = 986, .spawn_y = 59, .facing = 1},
    {.name = "obj_door_quolmar_area_4_to_area_3", .in = 59, .to = 58, .spawn_x = 63, .spawn_y = 58, .facing = 1},
    {.name = "obj_door_quolmar_area_4_to_area_5", .in = 59, .to = 60, .spawn_x = 92, .spawn_y = 59, .facing = 1},
    {.name = "obj_door_quolmar_area_5_to_area_4", .in = 60, .to = 59, .spawn_x = 987, .spawn_y = 70, .facing = 1},
    {.name = "obj_door_quolmar_area_5_to_area_6", .in = 60, .to = 61, .spawn_x = 84, .spawn_y = 656, .facing = 1, .obstacle = "obj_boulder_quolmar"},
    {.name = "obj_door_quolmar_area_6_to_area_5", .in = 61, .to = 60, .spawn_x = 616, .spawn_y = 129, .facing = -1},
    {.name = "obj_door_quolmar_area_6_to_area_7", .in = 61, .to = 62, .spawn_x = 191, .spawn_y = 194, .facing = 1, .effect = DoorEffect::quolmar_cs},
    {.name = "obj_door_quolmar_area_7_to_area_6", .in = 62, .to = 61, .spawn_x = 293, .spawn_y = 83, .facing = -1},
    {.name = "obj_door_ostrel_area_1_to_area_2", .in = 63, .to = 64, .spawn_x = 176, .spawn_y = 392, .facing = 1},
    {.name = "obj_door_ostrel_area_2_to_area_1", .in = 64, .to = 63, .spawn_x = 90, .spawn_y = 57, .facing = 1},
    {.name = "obj_door_ostrel_area_2_to_area_3", .in = 64, .to = 65, .spawn_x = 89, .spawn_y = 430, .facing = 1},
    {.name = "obj_door_ostrel_area_3_to_area_2", .in = 65, .to = 64, .spawn_x = 302, .spawn_y = 64, .facing = 1},
    {.name = "obj_door_ostrel_area_3_to_area_4", .in = 65, .to = 66, .spawn_x = 177, .spawn_y = 416, .facing = 1, .key = &Globals::ostrel_area_4_key},
    {.name = "obj_door_ostrel_area_4_to_area_3", .in = 66, .to = 65, .spawn_x = 189, .spawn_y = 69, .facing = 1},
    {.name = "obj_door_ostrel_area_4_to_area_5", .in = 66, .to = 67, .spawn_x = 185, .spawn_y = 131, .facing = 1, .effect = DoorEffect::ostrel_cs},
    {.name = "obj_door_ostrel_area_5_to_area_4", .in = 67, .to = 66, .spawn_x = 182, .spawn_y = 309, .facing = 1},
    {.name = "obj_door_morvak_area_1_to_area_2", .in = 70, .to = 71, .spawn_x = 1071, .spawn_y = 56, .facing = -1},
    {.name = "obj_door_morvak_area_2_to_area_1", .in = 71, .to = 70, .spawn_x = 1014, .spawn_y = 57, .facing = -1},
    {.name = "obj_door_morvak_area_2_to_area_3", .in = 71, .to = 72, .spawn_x = 76, .spawn_y = 162, .facing = 1},
    {.name = "obj_door_morvak_area_3_to_area_2", .in = 72, .to = 71, .spawn_x = 146, .spawn_y = 64, .facing = 1},
    {.name = "obj_door_morvak_area_3_to_area_4", .in = 72, .to = 73, .spawn_x = 269, .spawn_y = 412, .facing = -1},
    {.name = "obj_door_morvak_area_4_to_area_3", .in = 73, .to = 72, .spawn_x = 686, .spawn_y = 68, .facing = -1},
    {.name = "obj_door_morvak_area_4_to_area_5", .in = 73, .to = 74, .spawn_x = 190, .spawn_y = 406, .facing = 1},
    {.name = "obj_door_morvak_area_5_to_area_4", .in = 74, .to = 73, .spawn_x = 102, .spawn_y = 73, .facing = 1},
    {.name = "obj_door_morvak_area_5_to_area_6", .in = 74, .to = 75, .spawn_x = 189, .spawn_y = 49, .facing = 1},
    {.name = "obj_door_morvak_area_6_to_area_5", .in = 75, .to = 74, .spawn_x = 187, .spawn_y = 61, .facing = 1},
    {.name = "obj_door_morvak_area_6_to_area_7", .in = 75, .to = 76, .spawn_x = 86, .spawn_y = 188, .facing = 1, .key = &Globals::morvaks_lair_area_7_key},
    {.name = "obj_door_morvak_area_7_to_area_6", .in = 76, .to = 75, .spawn_x = 60, .spawn_y = 78, .facing = 1},
};
// clang-format on

int number_or_none(std::string_view name) {
    return name.empty() ? -1 : object_number(name);
}

} // namespace

std::span<const DoorDesc> door_table() {
    return doors;
}

const DoorDesc* find_door(std::string_view name) {
    const auto it = std::find_if(std::begin(doors), std::end(doors),
                                 [name](const DoorDesc& d) { return d.name == name; });
    return it != std::end(doors) ? it : nullptr;
}

std::optional<std::pair<double, double>> first_arrival(int room) {
    for (const DoorDesc& d : doors)
        if (d.to == room) return std::pair{d.spawn_x, d.spawn_y};
    return std::nullopt;
}

void par_door::create() {
    triggered = false;
    alarm[0] = 0; // idle: a counter set to 0 never runs its event
}

void par_door::alarm_event(int n) {
    if (n == 0) triggered = false;
}

void obj_door::create() {
    par_door::create();
    const ObjectRow* row = find_object(object_index);
    desc = row ? find_door(row->name) : nullptr;
    if (!desc) {
        eng::log_warn_once("door without row", "a door object has no row in the door table");
        return;
    }
    obstacle = number_or_none(desc->obstacle);
    boss = number_or_none(desc->boss);
}

// The tests are nested: the first that fails ends the step for this frame.
void obj_door::step() {
    if (!desc) return;
    const Globals& g = global();
    if (obstacle >= 0 && place_meeting(x, y, obstacle)) return;
    if (!place_meeting<obj_player>(x, y)) return;
    if (!eng::eq(eng::first<obj_player>()->vspd, 0)) return;
    if (!g.doorkey) return;
    if (g.game_over) return;
    const bool locked =
        (desc->key && g.*desc->key == false) || (boss >= 0 && eng::instance_exists(boss));
    // the locked branch does not wait for a running fade
    if (locked) {
        locked_branch();
        return;
    }
    if (eng::instance_exists<obj_fade>()) return;
    room_change();
}

void obj_door::locked_branch() {
    if (triggered) return;
    if (!eng::instance_exists<obj_locked_message>())
        eng::instance_create_depth<obj_locked_message>(x, y, -1000);
    triggered = true;
    alarm[0] = 30;
}

void obj_door::room_change() {
    Globals& g = global();
    if (desc->effect == DoorEffect::ostrel_cs) g.scripted_cs_trigger = false;
    g.player_spawn_x = desc->spawn_x;
    g.player_spawn_y = desc->spawn_y;
    eng::for_each<obj_player>([](obj_player& p) { p.can_move = false; });
    eng::instance_create_depth<obj_fade>(x, y, -1000);
    g.room_destination = desc->to;
    g.fade_flipped = desc->facing;
    if (desc->effect == DoorEffect::shop_reset) g.shop_cs_played = false;
    if (desc->effect == DoorEffect::quolmar_cs && g.quolmar_1_dead == false)
        g.scripted_cs_trigger = false;
}

} // namespace game
