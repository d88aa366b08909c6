// The fixed points of the island that the rooms must serve, besides the game's own rows
// (game/common/island_tables.hpp): where the raft doors put the hero, what the waves and the
// game create where, the map points, and the numbers the game's code names. Written by
// tools/make_rooms.py from tools/island/tables.py, the source of the game's rows too.
#pragma once

#include <array>

namespace datacheck {

struct DoorRow {
    const char* door;    // door object
    const char* room;    // the room it stands in
    const char* dest;    // the room it leads to
    int x, y;            // where the hero arrives there
    const char* boulder; // the boulder that closes it, or nullptr
};

// Arrivals that the game's rows do not hold: the raft doors' (which the game creates).
struct Arrival {
    const char* room;
    int x, y;
    const char* by;
};
namespace island {
inline constexpr std::array<Arrival, 2> other_arrivals{{
    {"quillmere_falls_area_2", 69, 128, "obj_autodoor_area_1_to_area_2"},
    {"quillmere_falls_area_1", 614, 123, "obj_autodoor_area_2_to_area_1"},
}};
} // namespace island

// Doors whose arrival point cannot lie in their way back: two doors into one room share one
// arrival point, and one room cannot stand two doors on one spot; and a door back stands
// beside the arrival where a wave makes a thrower there that the sword cannot fell.
namespace island {
inline constexpr std::array<const char*, 2> shared_arrival_doors{
    "obj_door_qbzr_area_6_to_area_5", "obj_door_wexmoor_caves_area_1_to_area_2"};
} // namespace island

// Things the game creates at fixed points while a room runs; each needs floor under it, and
// one that never falls (stands) needs it right under its box.
struct FloorPoint {
    const char* room;
    const char* object;
    int x, y;
    bool stands = false;
};
namespace island {
inline constexpr std::array<FloorPoint, 49> floor_points{{
    {"presklin_area_1", "enemy_spawn_trigger_b", 366, 186},
    {"presklin_area_1", "obj_hurlok_l", 526, 190},
    {"presklin_area_1", "obj_tuskard_r", 582, 188},
    {"presklin_area_2", "obj_hurlok_throw_stat_r", 94, 76},
    {"presklin_area_3", "obj_tuskard_r", 127, 184},
    {"presklin_area_3", "enemy_spawn_trigger_c", 284, 140},
    {"presklin_area_3", "obj_tuskard_throw_stat_r", 92, 186},
    {"presklin_area_3", "obj_tuskard_r", 127, 184},
    {"presklin_area_4", "obj_tuskard_throw_stat_l", 280, 170},
    {"presklin_area_4", "obj_tuskard_l", 240, 168},
    {"dashvel_area_1", "enemy_spawn_trigger_a", 576, 58},
    {"dashvel_area_1", "enemy_spawn_trigger_b", 420, 156},
    {"dashvel_area_1", "enemy_spawn_trigger_c", 792, 168},
    {"dashvel_area_1", "obj_axescale_r", 276, 86},
    {"dashvel_area_1", "obj_axescale_l", 672, 58},
    {"dashvel_area_1", "enemy_spawn_trigger_a", 576, 58},
    {"dashvel_area_1", "enemy_spawn_trigger_b", 420, 156},
    {"dashvel_area_1", "enemy_spawn_trigger_c", 792, 168},
    {"emberwick_area_1", "obj_eyecrawler_l", 518, 43},
    {"quillmere_falls_area_2", "obj_hurlok_r", 107, 646},
    {"caldry_lighthouse_area_2", "obj_tuskard_walk_throw_l", 336, 129},
    {"caldry_lighthouse_area_2", "obj_tuskard_walk_throw_r", 99, 428},
    {"quillmere_falls_area_3", "obj_hurlok_throw_stat_r", 107, 646},
    {"wexmoor_caves_area_1", "obj_frostbrute_throw_stat_l", 275, 187},
    {"wexmoor_caves_area_2", "enemy_spawn_trigger_b", 200, 80},
    {"wexmoor_caves_area_2", "obj_frostbrute_throw_stat_r", 84, 198},
    {"wexmoor_caves_area_4", "obj_frostbrute_throw_stat_r", 467, 166},
    {"fortress_dolvane_area_1", "obj_ironhulk_l", 1029, 53},
    {"fortress_dolvane_area_3", "obj_stoneguard_l", 328, 103},
    {"fortress_dolvane_area_3", "obj_stoneguard_r", 122, 178},
    {"fortress_dolvane_area_4", "obj_stoneguard_l", 300, 180},
    {"fortress_dolvane_area_5", "obj_squidlet_l", 275, 172},
    {"brassgar_area_3", "obj_ironhulk_r", 410, 63},
    {"quolmar_area_2", "obj_cragsaurs_r", 105, 62},
    {"lonmere_area_1", "obj_fenfolk_r", 408, 184},
    {"lonmere_area_1", "obj_fenfolk_r", 556, 183},
    {"lonmere_area_1", "obj_fenfolk_r", 710, 192},
    {"lonmere_area_1", "obj_tuskard_walk_throw_l", 963, 165},
    {"lonmere_area_1", "obj_tuskard_walk_throw_l", 1012, 165},
    {"morvaks_lair_area_1", "obj_fenfolk_l", 752, 216},
    {"morvaks_lair_area_1", "obj_fenfolk_l", 585, 177},
    {"ashmere_area_2", "obj_tt_firestone_wunlock_to_map", 273, 572},
    {"fortress_dolvane_area_6", "obj_tt_fdolv_wunlock_to_map", 256, 176},
    {"dashvel_area_4", "obj_tt_dashvel_wunlock_to_map", 320, 156},
    {"brassgar_area_4", "obj_tt_brassgar_wunlock_to_map", 302, 427},
    {"quolmar_area_7", "obj_tt_quolmar_wunlock_to_map", 272, 107},
    {"ostrel_area_5", "obj_tt_ostrel_wunlock_to_map", 232, 176},
    {"emberwick_area_1", "obj_key_ewick_area_1_2", 485, 118},
    {"fortress_dolvane_area_6", "obj_dashvel_1", 97, 178, true},
}};
} // namespace island

// Map points: the face whose picture must hold each point where the map cursor appears.
struct MapPoint {
    const char* face;
    int x, y;
};
namespace island {
inline constexpr std::array<MapPoint, 16> map_points{{
    {"obj_face_presklin", 192, 100},
    {"obj_face_presklin", 192, 60},
    {"obj_face_dashvel", 329, 377},
    {"obj_face_emberwick", 512, 370},
    {"obj_face_ashmere", 303, 102},
    {"obj_face_fortress_dolvane", 235, 152},
    {"obj_face_morvaks_lair", 325, 216},
    {"obj_face_quolmar", 163, 265},
    {"obj_face_quibbard_bazaar", 467, 111},
    {"obj_face_lonmere", 309, 294},
    {"obj_face_ostrel", 124, 137},
    {"obj_face_brassgar", 580, 165},
    {"obj_face_wexmoor_caves", 337, 47},
    {"obj_face_wrenscar", 456, 240},
    {"obj_face_quillmere_falls", 597, 297},
    {"obj_face_caldry_lighthouse", 112, 374},
}};
} // namespace island
namespace island {
inline constexpr std::array<const char*, 3> always_open_faces{
    "obj_face_presklin", "obj_face_dashvel", "obj_face_emberwick"};
} // namespace island
// The lockable faces are created at the controller's position.
inline constexpr int controller_x = 0, controller_y = 0;

// Objects that stand exactly once in a given room.
struct Placed {
    const char* room;
    const char* object;
    bool on_floor; // within a short fall of the ground, so the hero can reach it
};
namespace island {
inline constexpr std::array<Placed, 138> placed_once{{
    {"presklin_area_1", "obj_tt_presklin_to_map", true},
    {"dashvel_area_1", "obj_tt_dashvel_to_map", true},
    {"emberwick_area_1", "obj_tt_emberwick_to_map", true},
    {"caldry_lighthouse_area_1", "obj_tt_caldry_lighthouse_to_map", true},
    {"ashmere_area_1", "obj_tt_ashmere_to_map", true},
    {"quillmere_falls_area_1", "obj_tt_quillmere_falls_to_map", true},
    {"wexmoor_caves_area_1", "obj_tt_wexmoor_caves_to_map", true},
    {"fortress_dolvane_area_1", "obj_tt_fortress_dolvane_to_map", true},
    {"quibbard_bazaar_area_1", "obj_tt_quibbard_bazaar_to_map", true},
    {"brassgar_area_1", "obj_tt_brassgar_to_map", true},
    {"wrenscar_area_1", "obj_tt_wrenscar_to_map", true},
    {"quolmar_area_1", "obj_tt_quolmar_to_map", true},
    {"ostrel_area_1", "obj_tt_ostrel_to_map", true},
    {"lonmere_area_1", "obj_tt_lonmere_to_map", true},
    {"morvaks_lair_area_1", "obj_tt_morvaks_lair_to_map", true},
    {"presklin_area_6", "obj_tt_presklin_wunlock_to_map", true},
    {"caldry_lighthouse_area_4", "obj_tt_caldry_wunlock_to_map", true},
    {"wrenscar_area_3", "obj_tt_wrensk_wunlock_to_map", true},
    {"emberwick_area_4", "obj_tt_emberwick_wunlock_to_map", true},
    {"quillmere_falls_area_7", "obj_tt_quillmere_wunlock_to_map", true},
    {"wexmoor_caves_area_4", "obj_tt_wexmoor_wunlock_to_map", true},
    {"quibbard_bazaar_area_5", "obj_tt_quibbard_wunlock_to_map", true},
    {"presklin_area_4", "obj_key_presklin_area_5", true},
    {"emberwick_area_1", "obj_key_ewick_area_1_1", true},
    {"caldry_lighthouse_area_1", "obj_key_clhouse_area_1", true},
    {"quillmere_falls_area_5", "obj_key_qffalls_area_5", true},
    {"wrenscar_area_1", "obj_key_wscar_area_1", true},
    {"emberwick_area_1", "ewick_key_trigger", true},
    {"presklin_area_1", "enemy_spawn_presklin_area_1", false},
    {"presklin_area_2", "enemy_spawn_presklin_area_2", false},
    {"presklin_area_3", "enemy_spawn_presklin_area_3", false},
    {"presklin_area_4", "enemy_spawn_presklin_area_4", false},
    {"dashvel_area_1", "enemy_spawn_dashvel_area_1", false},
    {"emberwick_area_1", "enemy_spawn_ewk_area_1", false},
    {"quillmere_falls_area_2", "enemy_spawn_quillmere_2", false},
    {"caldry_lighthouse_area_1", "enemy_spawn_caldry_1", false},
    {"caldry_lighthouse_area_2", "enemy_spawn_caldry_2", false},
    {"caldry_lighthouse_area_3", "enemy_spawn_caldry_3", false},
    {"quillmere_falls_area_2", "enemy_spawn_qfish_2", false},
    {"quillmere_falls_area_3", "enemy_spawn_qfish_3", false},
    {"quillmere_falls_area_5", "enemy_spawn_qfish_5", false},
    {"wexmoor_caves_area_1", "enemy_wcaves_1", false},
    {"wexmoor_caves_area_2", "enemy_wcaves_2", false},
    {"wexmoor_caves_area_4", "enemy_wcaves_4", false},
    {"fortress_dolvane_area_1", "enemy_spawn_fdolv1", false},
    {"fortress_dolvane_area_2", "enemy_spawn_fdolv2", false},
    {"fortress_dolvane_area_3", "enemy_spawn_fdolv3", false},
    {"fortress_dolvane_area_4", "enemy_spawn_fdolv4", false},
    {"fortress_dolvane_area_5", "enemy_spawn_fdolv5", false},
    {"brassgar_area_3", "enemy_spawn_brassgar_3", false},
    {"quolmar_area_2", "enemy_spawn_quolmar_2", false},
    {"quolmar_area_3", "enemy_spawn_quolmar_3", false},
    {"quolmar_area_5", "enemy_spawn_quolmar_5", false},
    {"quolmar_area_6", "enemy_spawn_quolmar_6", false},
    {"lonmere_area_1", "enemy_spawn_lonmere", false},
    {"morvaks_lair_area_1", "enemy_spawn_morvak_1", false},
    {"dashvel_area_4", "obj_dashvel_2", true},
    {"ashmere_area_2", "obj_fd_cinderwyrm", true},
    {"quillmere_falls_area_7", "obj_hydrake", true},
    {"fortress_dolvane_area_6", "obj_dashvel_ardwyn_trap", true},
    {"quibbard_bazaar_area_4", "obj_quibbard_1", true},
    {"brassgar_area_4", "obj_brassgar_1", true},
    {"quolmar_area_5", "obj_quolmar_1", true},
    {"quolmar_area_7", "obj_quolmar_2", true},
    {"ostrel_area_4", "obj_quibbard_2", true},
    {"ostrel_area_5", "obj_ostrel_1", true},
    {"morvaks_lair_area_3", "obj_brassgar_2", true},
    {"morvaks_lair_area_6", "obj_morvak", true},
    {"dashvel_area_4", "obj_collectable_bell", true},
    {"unlock_message", "obj_message", false},
    {"main_menu", "obj_cheat", false},
    {"presklin_area_2", "obj_npc_jorla", true},
    {"presklin_area_6", "obj_npc_emrit", true},
    {"emberwick_area_2", "obj_npc_fish_lady", true},
    {"emberwick_area_3", "obj_npc_ressa", true},
    {"emberwick_area_3", "obj_npc_ressas_crab", true},
    {"dashvel_area_2", "obj_npc_pelgan", true},
    {"dashvel_area_3", "obj_npc_yarsim", true},
    {"ashmere_area_2", "obj_npc_yarsim", true},
    {"caldry_lighthouse_area_2", "obj_npc_iseth", true},
    {"caldry_lighthouse_area_4", "obj_npc_tessik", true},
    {"quillmere_falls_area_4", "obj_npc_fairy_a", true},
    {"quillmere_falls_area_4", "obj_npc_fairy_b", true},
    {"quillmere_falls_area_7", "obj_npc_crone", true},
    {"wexmoor_caves_area_4", "obj_npc_ilvane", true},
    {"quibbard_bazaar_area_1", "obj_npc_yarsim", true},
    {"quibbard_bazaar_area_5", "obj_npc_fentiro", true},
    {"brassgar_area_1", "obj_npc_yarsim", true},
    {"wrenscar_area_2", "obj_npc_dovrins_daughter", true},
    {"wrenscar_area_3", "obj_npc_dovrin", true},
    {"wrenscar_area_3", "obj_dovrin_chains", true},
    {"quolmar_area_3", "obj_npc_sorvik", true},
    {"quolmar_area_4", "obj_npc_yarsim", true},
    {"ostrel_area_1", "obj_npc_yarsim", true},
    {"lonmere_area_2", "obj_npc_yarsim", true},
    {"morvaks_lair_area_7", "obj_npc_ardwyn", true},
    {"morvaks_lair_area_7", "obj_ardwyn_gong", true},
    {"wexmoor_caves_area_2", "obj_dark_room", false},
    {"wexmoor_caves_area_3", "obj_dark_room", false},
    {"wexmoor_caves_area_4", "obj_dark_room", false},
    {"morvaks_lair_area_5", "obj_dark_room", false},
    {"morvaks_lair_area_6", "obj_dark_room", false},
    {"main_menu", "obj_face_presklin", false},
    {"main_menu", "obj_face_dashvel", false},
    {"main_menu", "obj_face_emberwick", false},
    {"ashmere_area_2", "obj_pomvel_berries", true},
    {"wexmoor_caves_area_1", "obj_ice_crystal", true},
    {"presklin_area_5", "obj_wol", true},
    {"dashvel_area_3", "obj_wol", true},
    {"dashvel_area_4", "obj_wol", true},
    {"ashmere_area_1", "obj_wol", true},
    {"caldry_lighthouse_area_3", "obj_wol", true},
    {"quillmere_falls_area_5", "obj_wol", true},
    {"wexmoor_caves_area_1", "obj_wol", true},
    {"fortress_dolvane_area_5", "obj_wol", true},
    {"quibbard_bazaar_area_3", "obj_wol", true},
    {"brassgar_area_3", "obj_wol", true},
    {"quolmar_area_4", "obj_wol", true},
    {"quolmar_area_6", "obj_wol", true},
    {"ostrel_area_3", "obj_wol", true},
    {"lonmere_area_1", "obj_wol", true},
    {"morvaks_lair_area_2", "obj_wol", true},
    {"morvaks_lair_area_5", "obj_wol", true},
    {"morvaks_lair_area_6", "obj_wol", true},
    {"emberwick_area_3", "fire_spawner", true},
    {"ashmere_area_1", "fire_spawner", true},
    {"ashmere_area_2", "fire_down_spawner", false},
    {"quillmere_falls_area_4", "rock_down_spawner", false},
    {"wexmoor_caves_area_2", "ice_spawner", false},
    {"wexmoor_caves_area_3", "ice_spawner", false},
    {"fortress_dolvane_area_4", "debris_spawner", false},
    {"fortress_dolvane_area_6", "debris_spawner", false},
    {"brassgar_area_2", "rock_down_spawner", false},
    {"wrenscar_area_1", "rolling_rock_spawner", false},
    {"wrenscar_area_2", "rolling_rock_spawner_left", false},
    {"ostrel_area_4", "ice_spawner", false},
    {"ostrel_area_5", "fire_down_ostrel_spawner", false},
    {"morvaks_lair_area_1", "debris_spawner", false},
}};
} // namespace island

// Creation codes: each region's first area records the region; the map room makes the cursor.
struct RoomCode {
    const char* room;
    const char* code;
};
namespace island {
inline constexpr std::array<RoomCode, 16> room_codes{{
    {"main_menu", "main_menu_create"},
    {"presklin_area_1", "presklin_area_1_create"},
    {"emberwick_area_1", "emberwick_area_1_create"},
    {"dashvel_area_1", "dashvel_area_1_create"},
    {"ashmere_area_1", "ashmere_area_1_create"},
    {"caldry_lighthouse_area_1", "caldry_lighthouse_area_1_create"},
    {"quillmere_falls_area_1", "quillmere_falls_area_1_create"},
    {"wexmoor_caves_area_1", "wexmoor_caves_area_1_create"},
    {"fortress_dolvane_area_1", "fortress_dolvane_area_1_create"},
    {"quibbard_bazaar_area_1", "quibbard_bazaar_area_1_create"},
    {"brassgar_area_1", "brassgar_area_1_create"},
    {"wrenscar_area_1", "wrenscar_area_1_create"},
    {"quolmar_area_1", "quolmar_area_1_create"},
    {"ostrel_area_1", "ostrel_area_1_create"},
    {"lonmere_area_1", "lonmere_area_1_create"},
    {"morvaks_lair_area_1", "morvaks_lair_area_1_create"},
}};
} // namespace island
// Instance creation codes, in the order the room lists the instances that carry them.
struct InstanceCodes {
    const char* room;
    std::array<const char*, 5> codes; // nullptr past the last
};
namespace island {
inline constexpr std::array<InstanceCodes, 14> instance_codes{{
    {"dashvel_area_3", {"gone_if_bell", nullptr, nullptr, nullptr, nullptr}},
    {"caldry_lighthouse_area_3", {"pickup_rubie_5", "pickup_rubie_5", nullptr, nullptr, nullptr}},
    {"caldry_lighthouse_area_4", {"pickup_rubie_5", "pickup_rubie_5", nullptr, nullptr, nullptr}},
    {"quillmere_falls_area_2", {"pickup_none", "pickup_none", "pickup_rubie_10", nullptr, nullptr}},
    {"fortress_dolvane_area_2",
     {"pickup_rubie_10", "pickup_rubie_10", "pickup_rubie_10", "pickup_rubie_10",
      "pickup_rubie_10"}},
    {"fortress_dolvane_area_3", {"pickup_key_fdolv_area_3", nullptr, nullptr, nullptr, nullptr}},
    {"quibbard_bazaar_area_1", {"gone_if_qbzr_area_5_key", nullptr, nullptr, nullptr, nullptr}},
    {"quibbard_bazaar_area_4", {"spawn_count_2", nullptr, nullptr, nullptr, nullptr}},
    {"brassgar_area_1",
     {"gone_if_winged_helmet", "pickup_rubie_1", "pickup_rubie_1", "pickup_rubie_1",
      "pickup_rubie_1"}},
    {"wrenscar_area_1",
     {"pickup_rubie_1", "pickup_rubie_1", "pickup_rubie_1", "pickup_rubie_1", nullptr}},
    {"quolmar_area_2",
     {"pickup_key_quolmar_area_2", "pickup_rubie_5", "pickup_rubie_5", "pickup_rubie_5", nullptr}},
    {"quolmar_area_4", {"gone_if_book_of_velmora", nullptr, nullptr, nullptr, nullptr}},
    {"ostrel_area_1", {"gone_if_crystal_of_vision", nullptr, nullptr, nullptr, nullptr}},
    {"lonmere_area_2", {"gone_if_lantern_of_vision", nullptr, nullptr, nullptr, nullptr}},
}};
} // namespace island

// The least distance between two ground enemies a room places on about the same floor.
namespace island {
inline constexpr int min_enemy_gap = 48;
}
// How far, walked and climbed, a pick-up a room lays out lies from a point of arrival.
namespace island {
inline constexpr int pickup_reach = 720;
}
// The least distance between a walking enemy and an arrival point on its way.
namespace island {
inline constexpr int patrol_arrival_gap = 32;
}

} // namespace datacheck
