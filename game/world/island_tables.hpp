// The island's rows that the game's code runs on: doors, world-map faces, region exits, keys,
// the regions' map points, the raft rooms and the raft doors. Written by tools/make_rooms.py from
// tools/island/tables.py, the tables the rooms are built from: edit them there and run the tool (a
// test fails while this file and the tables differ).
#pragma once

#include "game/assets.hpp"
#include "game/world/autodoors.hpp"
#include "game/world/creation_codes.hpp"
#include "game/world/doors.hpp"
#include "game/world/exits.hpp"
#include "game/world/faces.hpp"
#include "game/world/keys.hpp"
#include "game/world/rafts.hpp"

namespace game::island {

// clang-format off
inline constexpr DoorDesc doors[] = {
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

// A row without a flag is open from the start: presklin, dashvel and emberwick. Each other row's
// flag is set by the first strike on one unlocking exit in the exits table. For example,
// obj_tt_presklin_wunlock_to_map sets face_unlocked_caldry_lighthouse, which opens the last row
// here. A flag changed in one table must change in the other, or the face never opens. The order
// of the sprites matters, since obj_face::step picks by position: the plain picture, then fr, de
// and nl for languages 2, 3 and 4. Names must equal the object names, because find_face looks rows
// up by them.
inline constexpr FaceDesc faces[] = {
    {.name = "obj_face_presklin", .room = 6, .spawn_x = 998, .spawn_y = 171, .facing = -1, .texture_group = "txg_presklin", .sprites = {spr_face_presklin, spr_face_presklin_fr, spr_face_presklin_de, spr_face_presklin_nl}},
    {.name = "obj_face_dashvel", .room = 16, .spawn_x = 132, .spawn_y = 116, .facing = 1, .texture_group = "txg_dashvel", .sprites = {spr_face_dashvel, spr_face_dashvel_fr, spr_face_dashvel_de, spr_face_dashvel_nl}},
    {.name = "obj_face_emberwick", .room = 12, .spawn_x = 1022, .spawn_y = 131, .facing = 1, .texture_group = "txg_emberwick", .sprites = {spr_face_emberwick, spr_face_emberwick_fr, spr_face_emberwick_de, spr_face_emberwick_nl}},
    {.name = "obj_face_ashmere", .flag = &Globals::face_unlocked_ashmere, .room = 20, .spawn_x = 90, .spawn_y = 63, .facing = 1, .texture_group = "txg_ashme_lake", .sprites = {spr_face_ashmere, spr_face_ashmere_fr, spr_face_ashmere_de, spr_face_ashmere_nl}},
    {.name = "obj_face_fortress_dolvane", .flag = &Globals::face_unlocked_fortress_dolvane, .room = 37, .spawn_x = 105, .spawn_y = 50, .facing = 1, .texture_group = "txg_fdolv", .sprites = {spr_face_fdolv, spr_face_fdolv_fr, spr_face_fdolv_de, spr_face_fdolv_nl}},
    {.name = "obj_face_morvaks_lair", .flag = &Globals::face_unlocked_morvaks_lair, .room = 70, .spawn_x = 63, .spawn_y = 131, .facing = 1, .texture_group = "txg_morvak", .sprites = {spr_face_morvak, spr_face_morvak_fr, spr_face_morvak_de, spr_face_morvak_nl}},
    {.name = "obj_face_quolmar", .flag = &Globals::face_unlocked_quolmar, .room = 56, .spawn_x = 268, .spawn_y = 81, .facing = 1, .texture_group = "txg_quolmar", .sprites = {spr_face_quolmar, spr_face_quolmar_fr, spr_face_quolmar_de, spr_face_quolmar_nl}},
    {.name = "obj_face_quibbard_bazaar", .flag = &Globals::face_unlocked_quibbard_bazaar, .room = 43, .spawn_x = 112, .spawn_y = 80, .facing = 1, .texture_group = "txg_quibbard", .sprites = {spr_face_quibbard, spr_face_quibbard_fr, spr_face_quibbard_de, spr_face_quibbard_nl}},
    {.name = "obj_face_lonmere", .flag = &Globals::face_unlocked_lonmere, .room = 68, .spawn_x = 668, .spawn_y = 81, .facing = 1, .texture_group = "txg_lonmr", .sprites = {spr_face_lonmere, spr_face_lonmere_fr, spr_face_lonmere_de, spr_face_lonmere_nl}},
    {.name = "obj_face_ostrel", .flag = &Globals::face_unlocked_ostrel, .room = 63, .spawn_x = 126, .spawn_y = 626, .facing = 1, .texture_group = "txg_ostrel", .sprites = {spr_face_ostrel, spr_face_ostrel_fr, spr_face_ostrel_de, spr_face_ostrel_nl}},
    {.name = "obj_face_brassgar", .flag = &Globals::face_unlocked_brassgar, .room = 49, .spawn_x = 107, .spawn_y = 618, .facing = 1, .texture_group = "txg_brassgar", .sprites = {spr_face_brassgar, spr_face_brassgar_fr, spr_face_brassgar_de, spr_face_brassgar_nl}},
    {.name = "obj_face_wexmoor_caves", .flag = &Globals::face_unlocked_wexmoor_caves, .room = 33, .spawn_x = 973, .spawn_y = 66, .facing = 1, .texture_group = "txg_wexmoor", .sprites = {spr_face_wexmoor, spr_face_wexmoor_fr, spr_face_wexmoor_de, spr_face_wexmoor_nl}},
    {.name = "obj_face_wrenscar", .flag = &Globals::face_unlocked_wrenscar, .room = 53, .spawn_x = 186, .spawn_y = 181, .facing = 1, .texture_group = "txg_wrensk", .sprites = {spr_face_wrenscar, spr_face_wrenscar_fr, spr_face_wrenscar_de, spr_face_wrenscar_nl}},
    {.name = "obj_face_quillmere_falls", .flag = &Globals::face_unlocked_quillmere_falls, .room = 26, .spawn_x = 137, .spawn_y = 67, .facing = 1, .texture_group = "txg_quillmere", .sprites = {spr_face_quillmere, spr_face_quillmere_fr, spr_face_quillmere_de, spr_face_quillmere_nl}},
    {.name = "obj_face_caldry_lighthouse", .flag = &Globals::face_unlocked_caldry_lighthouse, .room = 22, .spawn_x = 201, .spawn_y = 175, .facing = 1, .texture_group = "txg_caldry", .sprites = {spr_face_caldry, spr_face_caldry_fr, spr_face_caldry_de, spr_face_caldry_nl}},
};

// The plain exits, then the unlocking exits chain by chain.
inline constexpr ExitDesc exits[] = {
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
    {.name = "obj_tt_quolmar_wunlock_to_map", .map_x = 163, .map_y = 265},
};

// Each key has a flag of its own, and the same flag stands in the key field of at least one door
// row. One key can serve several doors: quibbard_bazaar_area_5_key is named by the doors into room
// 47 from rooms 46 and 48, and quolmar_area_3_key by both doors between rooms 57 and 58. Changing
// a flag here without changing those door rows parts the key from its lock. The clock names differ
// between the two rows that have one, spawn_clock and spawn_timer, so neither can be copied to the
// other as if they were one name.
inline constexpr KeyDesc keys[] = {
    {.name = "obj_key_presklin_area_5", .flag = &Globals::presklin_area_5_key},
    {.name = "obj_key_ewick_area_1_1", .flag = &Globals::emberwick_area_2_key},
    {.name = "obj_key_ewick_area_1_2", .flag = &Globals::emberwick_area_4_key, .clock = "spawn_clock"},
    {.name = "obj_key_clhouse_area_1", .flag = &Globals::caldry_lighthouse_area_2_key},
    {.name = "obj_key_qffalls_area_5", .flag = &Globals::quillmere_falls_area_7_key},
    {.name = "obj_key_fdolv_area_3", .flag = &Globals::fortress_dolvane_area_4_key},
    {.name = "obj_key_qbzr_area_4", .flag = &Globals::quibbard_bazaar_area_5_key, .waits_for_puff = true},
    {.name = "obj_key_wscar_area_1", .flag = &Globals::wrenscar_area_2_key},
    {.name = "obj_key_quolmar_area_2", .flag = &Globals::quolmar_area_3_key, .clock = "spawn_timer"},
    {.name = "obj_key_ostrel_area_3", .flag = &Globals::ostrel_area_4_key},
    {.name = "obj_key_morvak_area_6", .flag = &Globals::morvaks_lair_area_7_key},
};

// Rooms are given by name here, while the door, face and raft rows use numbers. The in_world
// values run from 1 to 15 without a gap or a repeat, and they do not follow the order of the faces
// table: presklin is the first face but has 11 here. Each map point equals map_x and map_y of that
// region's exits, so moving one means moving the other. Presklin is the exception: its exits
// return to 192, 60, while this row has 192, 100, the same point as start_map_x and start_map_y.
inline constexpr RegionEntry regions[] = {
    {.room = "emberwick_area_1", .last_area_x = 512, .last_area_y = 370, .in_world = 1},
    {.room = "ashmere_area_1", .last_area_x = 303, .last_area_y = 102, .in_world = 2},
    {.room = "fortress_dolvane_area_1", .last_area_x = 235, .last_area_y = 152, .in_world = 3},
    {.room = "morvaks_lair_area_1", .last_area_x = 325, .last_area_y = 216, .in_world = 4},
    {.room = "quolmar_area_1", .last_area_x = 163, .last_area_y = 265, .in_world = 5},
    {.room = "dashvel_area_1", .last_area_x = 329, .last_area_y = 377, .in_world = 6},
    {.room = "quibbard_bazaar_area_1", .last_area_x = 467, .last_area_y = 111, .in_world = 7},
    {.room = "lonmere_area_1", .last_area_x = 309, .last_area_y = 294, .in_world = 8},
    {.room = "ostrel_area_1", .last_area_x = 124, .last_area_y = 137, .in_world = 9},
    {.room = "brassgar_area_1", .last_area_x = 580, .last_area_y = 165, .in_world = 10},
    {.room = "presklin_area_1", .last_area_x = 192, .last_area_y = 100, .in_world = 11},
    {.room = "wexmoor_caves_area_1", .last_area_x = 337, .last_area_y = 47, .in_world = 12},
    {.room = "wrenscar_area_1", .last_area_x = 456, .last_area_y = 240, .in_world = 13},
    {.room = "quillmere_falls_area_1", .last_area_x = 597, .last_area_y = 297, .in_world = 14},
    {.room = "caldry_lighthouse_area_1", .last_area_x = 112, .last_area_y = 374, .in_world = 15},
};

// The raft rooms: where each spawner makes the raft, and the door the left one makes with it.
inline constexpr RaftRoom raft_rooms[] = {
    {.room = 20, .left_x = 120, .left_y = 186, .right_x = 656, .right_y = 201},
    {.room = 26, .left_x = 415, .left_y = 207, .right_x = 596, .right_y = 152, .door = "obj_autodoor_area_1_to_area_2", .door_x = 612, .door_y = 142},
    {.room = 27, .left_x = 52, .left_y = 157, .right_x = 552, .right_y = 197},
    {.room = 70, .left_x = 467, .left_y = 162, .right_x = 750, .right_y = 162},
    {.room = 71, .lava = true, .left_x = 860, .left_y = 158, .right_x = 984, .right_y = 158},
};

// These two rows are the only link between rooms 26 and 27, as no row of the doors table joins
// them. The first name also stands in the raft_rooms row of room 26, which places that door at
// 612, 142, so a new name has to be written in both tables. The row for room 27 names no door. The
// way back arrives at 614, 123, close to where the first door stands: 2 across and 19 up. If that
// door is moved, this arrival point has to be looked at too.
inline constexpr AutodoorDesc autodoors[] = {
    {.name = "obj_autodoor_area_1_to_area_2", .in = 26, .to = 27, .spawn_x = 69, .spawn_y = 128, .facing = 1},
    {.name = "obj_autodoor_area_2_to_area_1", .in = 27, .to = 26, .spawn_x = 614, .spawn_y = 123, .facing = -1},
};
// clang-format on

// Where a new game puts the map cursor (cursor_spawn_x, cursor_spawn_y).
inline constexpr double start_map_x = 192, start_map_y = 100;

// Rooms where the wide view may be used.
inline constexpr int wide_rooms[] = {4,  6,  12, 15, 16, 18, 20, 22, 24, 26, 27, 33, 36, 37,
                                     43, 44, 46, 50, 51, 53, 57, 59, 60, 68, 70, 71, 72};

} // namespace game::island
