// The one table of object types. Rooms and saved values store these numbers: never renumber
// a row. Numbers do not order the passes: instances run in creation order, whatever the type,
// so the rules of play that need an order get it from who makes whom (the hero makes its
// weapons after the room's targets, so a target tests a weapon before the weapon's own Step can
// remove it; the controller, made at start-up, answers a pick-up's freeze in its next Step). A
// number marked "picked" was free to choose; its comment says why it sits there.
//
// Parents follow the families the game tests: ground enemies and the bosses under par_enemy
// (148), fire kinds and the fire-diamond dragon under par_fire_enemy (156), ice kinds under
// par_ice_enemy (178); flying enemies under the event-less class 224, off which a snowball
// glances, and the two armoured cinderwyrms under 236, which a snowball hurts.
#include "game/objects.hpp"

#include "game/assets/sprites.hpp"
#include "game/common/bosses.hpp"
#include "game/common/collect_pause.hpp"
#include "game/common/controller.hpp"
#include "game/common/cutscene.hpp"
#include "game/common/cutscene_fades.hpp"
#include "game/common/dark_room.hpp"
#include "game/common/doors.hpp"
#include "game/common/enemies.hpp"
#include "game/common/enemy_kinds.hpp"
#include "game/common/faces.hpp"
#include "game/common/fade.hpp"
#include "game/common/flash.hpp"
#include "game/common/hero_boxes.hpp"
#include "game/common/hero_weapons.hpp"
#include "game/common/hint_screen.hpp"
#include "game/common/intro_ending.hpp"
#include "game/common/items.hpp"
#include "game/common/locked_message.hpp"
#include "game/common/map_cursor.hpp"
#include "game/common/menus.hpp"
#include "game/common/obj_controls.hpp"
#include "game/common/obstacles.hpp"
#include "game/common/platforms.hpp"
#include "game/common/player.hpp"
#include "game/common/pouch.hpp"
#include "game/common/short_screens.hpp"
#include "game/common/sparks.hpp"
#include "game/common/story_scenes.hpp"
#include "game/common/subtitles.hpp"
#include "game/common/terrain.hpp"
#include "game/common/verbs.hpp"
#include "game/common/villagers.hpp"
#include "game/controller/boot.hpp"
#include "game/controller/game_over.hpp"
#include "game/controller/message.hpp"
#include "game/cutscenes/credits.hpp"
#include "game/cutscenes/logo_title.hpp"
#include "game/enemies/projectiles.hpp"
#include "game/hazards/hazards.hpp"
#include "game/hazards/spawners.hpp"
#include "game/inventory/panels.hpp"
#include "game/menus/cheats.hpp"
#include "game/menus/lang.hpp"
#include "game/menus/menu_items.hpp"
#include "game/menus/selector.hpp"
#include "game/menus/viewer.hpp"
#include "game/menus/viewer_trigger.hpp"
#include "game/villagers/givers.hpp"
#include "game/villagers/people.hpp"
#include "game/villagers/shop.hpp"
#include "game/villagers/wizard.hpp"
#include "game/world/autodoors.hpp"
#include "game/world/barrier_rope.hpp"
#include "game/world/exits.hpp"
#include "game/world/keys.hpp"
#include "game/world/rafts.hpp"

#include <algorithm>
#include <string>

namespace game {

namespace {

// clang-format off
constexpr ObjectRow rows[] = {
    // The controls object, a few menu rows and the verb library's controller
    {.number = 0, .name = "obj_fade_message", .depth = -1000, .persistent = true, .factory = make<obj_fade_message>},
    {.number = 1, .name = "obj_controls", .persistent = true, .factory = make<obj_controls>},
    {.number = 2, .name = "obj_extras_menu", .parent = par_main_menu::number, .depth = -10, .factory = make<obj_extras_menu>},
    {.number = 4, .name = "obj_mm_char_select", .parent = par_menu_item::number, .depth = -50, .factory = make<obj_mm_char_select>},
    {.number = 5, .name = "obj_lang", .factory = make<obj_lang>},
    {.number = 6, .name = "obj_no_cheat", .depth = -5000, .factory = make<obj_no_cheat>},
    {.number = 7, .name = "obj_mm_hero_m", .parent = par_menu_item::number, .depth = -50, .factory = make<obj_mm_hero_m>},
    {.number = 8, .name = "input_controller_object", .visible = false, .persistent = true, .factory = make<input_controller_object>},

    // Collision kinds and markers: shapes without events that rooms place; carried platforms (17-20)
    {.number = 9, .name = "obj_solid", .visible = false, .terrain = true, .factory = make<obj_solid>},
    {.number = 10, .name = "object_10", .visible = false, .terrain = true, .factory = make<object_10>}, // unnamed: the design gives it by number only, and no code but the marker pass names it
    {.number = 11, .name = "obj_slope", .visible = false, .terrain = true, .factory = make<obj_slope>},
    {.number = 12, .name = "object_12", .visible = false, .terrain = true, .factory = make<object_12>}, // unnamed: the design gives it by number only, and no code but the marker pass names it
    {.number = 13, .name = "object_13", .visible = false, .terrain = true, .factory = make<object_13>}, // unnamed: the design gives it by number only, and no code but the marker pass names it
    {.number = 14, .name = "object_14", .visible = false, .terrain = true, .factory = make<object_14>}, // unnamed: the design gives it by number only, and no code but the marker pass names it
    {.number = 15, .name = "object_15", .visible = false, .terrain = true, .factory = make<object_15>}, // unnamed: the design gives it by number only, and no code but the marker pass names it
    {.number = 16, .name = "obj_slope_solid", .visible = false, .terrain = true, .factory = make<obj_slope_solid>},
    {.number = 17, .name = "par_moving_platform", .factory = make<par_moving_platform>},
    {.number = 18, .name = "obj_moving_platform", .parent = par_moving_platform::number, .factory = make<obj_moving_platform>}, // picked; with the other carried platforms, beside their parent (17)
    {.number = 19, .name = "obj_raft", .parent = par_moving_platform::number, .depth = -101, .factory = make<obj_raft>},
    {.number = 20, .name = "obj_lava_raft", .parent = par_moving_platform::number, .depth = -101, .factory = make<obj_lava_raft>}, // picked; with the other carried platforms
    {.number = 21, .name = "obj_rope_anchor", .visible = false, .terrain = true, .factory = make<obj_rope_anchor>},
    {.number = 22, .name = "obj_ladder", .visible = false, .terrain = true, .factory = make<obj_ladder>},
    {.number = 23, .name = "obj_ladder_block", .visible = false, .terrain = true, .factory = make<obj_ladder_block>},
    {.number = 24, .name = "object_24", .visible = false, .terrain = true, .factory = make<object_24>}, // unnamed: the design gives it by number only, and no code but the marker pass names it
    {.number = 25, .name = "obj_ladder_top", .visible = false, .terrain = true, .factory = make<obj_ladder_top>},
    {.number = 26, .name = "object_26", .visible = false, .terrain = true, .factory = make<object_26>}, // unnamed: the design gives it by number only, and no code but the marker pass names it
    {.number = 27, .name = "obj_climb_sprite_zone", .visible = false, .terrain = true, .factory = make<obj_climb_sprite_zone>},
    {.number = 28, .name = "obj_kill_floor", .visible = false, .terrain = true, .factory = make<obj_kill_floor>},
    {.number = 29, .name = "obj_platform_guide", .visible = false, .terrain = true, .factory = make<obj_platform_guide>},
    {.number = 30, .name = "obj_raft_dock_a", .visible = false, .terrain = true, .factory = make<obj_raft_dock_a>},
    {.number = 31, .name = "obj_raft_dock_b", .visible = false, .terrain = true, .factory = make<obj_raft_dock_b>},
    {.number = 32, .name = "obj_platform_slope", .visible = false, .terrain = true, .factory = make<obj_platform_slope>},
    {.number = 33, .name = "obj_raft_slope_right", .visible = false, .terrain = true, .factory = make<obj_raft_slope_right>},
    {.number = 34, .name = "obj_raft_slope_left", .visible = false, .terrain = true, .factory = make<obj_raft_slope_left>},
    {.number = 35, .name = "object_35", .visible = false, .terrain = true, .factory = make<object_35>}, // unnamed: the design gives it by number only, and no code but the marker pass names it
    {.number = 36, .name = "object_36", .visible = false, .terrain = true, .factory = make<object_36>}, // unnamed: the design gives it by number only, and no code but the marker pass names it
    {.number = 37, .name = "wrensk_wh_barrier", .parent = obj_solid::number, .factory = make<wrensk_wh_barrier>}, // picked; a solid (9) while it stands, so it bars the way
    {.number = 38, .name = "obj_obstacle_block", .parent = obj_solid::number, .visible = false, .factory = make<obj_obstacle_block>}, // picked; a solid (9) under a standing boulder or skull wall

    // Cutscenes, with the boot object and a few screens among them
    {.number = 45, .name = "par_cutscene", .factory = make<par_cutscene>},
    {.number = 46, .name = "cs_intro", .parent = par_cutscene::number, .factory = make<cs_intro>},
    {.number = 47, .name = "cs_ending", .parent = par_cutscene::number, .depth = -10, .persistent = true, .factory = make<cs_ending>},
    {.number = 48, .name = "cs_vusk_logo", .factory = make<cs_vusk_logo>},
    {.number = 49, .name = "cs_intro_bg", .depth = 10, .factory = make<cs_intro_bg>},
    {.number = 50, .name = "cs_ending_bg", .factory = make<cs_ending_bg>},
    {.number = 51, .name = "cs_opening_title", .factory = make<cs_opening_title>},
    {.number = 52, .name = "sprite_loader", .factory = make<sprite_loader>},
    {.number = 53, .name = "cs_credits_1", .depth = 100, .factory = make<cs_credits_1>},
    {.number = 54, .name = "cs_credits_2", .depth = 100, .factory = make<cs_credits_2>},
    {.number = 55, .name = "cs_credits_3", .depth = 100, .factory = make<cs_credits_3>},
    {.number = 56, .name = "cs_credits_4", .depth = -1000, .factory = make<cs_credits_4>},
    {.number = 57, .name = "cs_presklin_area2_1", .parent = par_cutscene::number, .depth = -10, .factory = make<cs_presklin_area2_1>},
    {.number = 58, .name = "cs_presklin_area2_2", .parent = par_cutscene::number, .depth = -10, .factory = make<cs_presklin_area2_2>},
    {.number = 59, .name = "cs_presklin_area6_1", .parent = par_cutscene::number, .depth = -10, .factory = make<cs_presklin_area6_1>},
    {.number = 60, .name = "cs_presklin_area6_2", .parent = par_cutscene::number, .depth = -10, .factory = make<cs_presklin_area6_2>},
    {.number = 61, .name = "cs_dashvel_area2_1", .parent = par_cutscene::number, .depth = -10, .factory = make<cs_dashvel_area2_1>},
    {.number = 62, .name = "cs_dashvel_area2_2", .parent = par_cutscene::number, .depth = -10, .factory = make<cs_dashvel_area2_2>},
    {.number = 63, .name = "cs_dashvel_area3_1", .parent = par_cutscene::number, .depth = -10, .factory = make<cs_dashvel_area3_1>},
    {.number = 64, .name = "cs_dashvel_area4_1", .parent = par_cutscene::number, .depth = -500, .factory = make<cs_dashvel_area4_1>},
    {.number = 65, .name = "cs_dashvel_area4_2", .parent = par_cutscene::number, .depth = -500, .factory = make<cs_dashvel_area4_2>},
    {.number = 66, .name = "cs_ashmere_area2_1", .parent = par_cutscene::number, .depth = -10, .factory = make<cs_ashmere_area2_1>},
    {.number = 67, .name = "cs_fortress_dolvane6_1", .parent = par_cutscene::number, .depth = -10, .factory = make<cs_fortress_dolvane6_1>},
    {.number = 68, .name = "cs_emberwick_area3_1", .parent = par_cutscene::number, .depth = -10, .factory = make<cs_emberwick_area3_1>},
    {.number = 69, .name = "cs_emberwick_area3_2", .parent = par_cutscene::number, .depth = -10, .factory = make<cs_emberwick_area3_2>},
    {.number = 70, .name = "cs_emberwick_area2_1", .parent = par_cutscene::number, .depth = -10, .factory = make<cs_emberwick_area2_1>},
    {.number = 71, .name = "cs_caldry_lighthouse_area2_1", .parent = par_cutscene::number, .depth = -10, .factory = make<cs_caldry_lighthouse_area2_1>},
    {.number = 72, .name = "cs_caldry_lighthouse_area2_2", .parent = par_cutscene::number, .depth = -10, .factory = make<cs_caldry_lighthouse_area2_2>},
    {.number = 73, .name = "cs_caldry_lighthouse_area2_3", .parent = par_cutscene::number, .depth = -10, .factory = make<cs_caldry_lighthouse_area2_3>},
    {.number = 74, .name = "cs_caldry_lighthouse_area4_1", .parent = par_cutscene::number, .depth = -10, .factory = make<cs_caldry_lighthouse_area4_1>},
    {.number = 75, .name = "cs_caldry_lighthouse_area4_2", .parent = par_cutscene::number, .depth = -10, .factory = make<cs_caldry_lighthouse_area4_2>},
    {.number = 76, .name = "cs_quillmere_falls_area4_1", .parent = par_cutscene::number, .depth = -10, .factory = make<cs_quillmere_falls_area4_1>},
    {.number = 77, .name = "cs_quillmere_falls_area4_2", .parent = par_cutscene::number, .depth = -10, .factory = make<cs_quillmere_falls_area4_2>},
    {.number = 78, .name = "cs_quillmere_falls_area7_1", .parent = par_cutscene::number, .depth = -10, .factory = make<cs_quillmere_falls_area7_1>},
    {.number = 79, .name = "cs_quillmere_falls_area7_2", .parent = par_cutscene::number, .depth = -10, .factory = make<cs_quillmere_falls_area7_2>},
    {.number = 80, .name = "cs_quillmere_falls_area7_3", .parent = par_cutscene::number, .depth = -10, .factory = make<cs_quillmere_falls_area7_3>},
    {.number = 81, .name = "cs_wexmoor_caves_area4_1", .parent = par_cutscene::number, .depth = -300, .factory = make<cs_wexmoor_caves_area4_1>},
    {.number = 82, .name = "cs_wexmoor_caves_area4_2", .parent = par_cutscene::number, .depth = -300, .factory = make<cs_wexmoor_caves_area4_2>},
    {.number = 83, .name = "cs_quibbard_bazaar_area1_1", .parent = par_cutscene::number, .depth = -10, .factory = make<cs_quibbard_bazaar_area1_1>},
    {.number = 84, .name = "cs_quibbard_bazaar_area4_1", .parent = par_cutscene::number, .depth = -500, .factory = make<cs_quibbard_bazaar_area4_1>},
    {.number = 85, .name = "cs_quibbard_bazaar_area4_2", .parent = par_cutscene::number, .depth = -500, .factory = make<cs_quibbard_bazaar_area4_2>},
    {.number = 86, .name = "cs_quibbard_bazaar_area5_1", .parent = par_cutscene::number, .depth = -10, .factory = make<cs_quibbard_bazaar_area5_1>},
    {.number = 87, .name = "cs_quibbard_bazaar_area5_2", .parent = par_cutscene::number, .depth = -10, .factory = make<cs_quibbard_bazaar_area5_2>},
    {.number = 88, .name = "cs_brassgar_area1_1", .parent = par_cutscene::number, .depth = -10, .factory = make<cs_brassgar_area1_1>},
    {.number = 89, .name = "cs_brassgar_area4_1", .parent = par_cutscene::number, .depth = -500, .factory = make<cs_brassgar_area4_1>},
    {.number = 90, .name = "obj_map_blank", .visible = false, .terrain = true, .factory = make<obj_map_blank>},
    {.number = 91, .name = "cs_brassgar_area4_2", .parent = par_cutscene::number, .depth = -500, .factory = make<cs_brassgar_area4_2>},
    {.number = 92, .name = "cs_wrenscar_area2_1", .parent = par_cutscene::number, .depth = -10, .factory = make<cs_wrenscar_area2_1>},
    {.number = 93, .name = "cs_wrenscar_area2_2", .parent = par_cutscene::number, .depth = -10, .factory = make<cs_wrenscar_area2_2>},
    {.number = 94, .name = "cs_wrenscar_area3_1", .parent = par_cutscene::number, .depth = -10, .factory = make<cs_wrenscar_area3_1>},
    {.number = 95, .name = "cs_wrenscar_area3_2", .parent = par_cutscene::number, .depth = -10, .factory = make<cs_wrenscar_area3_2>},
    {.number = 96, .name = "cs_quolmar_area1_1", .parent = par_cutscene::number, .depth = -10, .factory = make<cs_quolmar_area1_1>},
    {.number = 97, .name = "cs_quolmar_area3_1", .parent = par_cutscene::number, .depth = -10, .factory = make<cs_quolmar_area3_1>},
    {.number = 98, .name = "cs_quolmar_area5_1", .parent = par_cutscene::number, .depth = -500, .factory = make<cs_quolmar_area5_1>},
    {.number = 99, .name = "cs_quolmar_area5_2", .parent = par_cutscene::number, .depth = -500, .factory = make<cs_quolmar_area5_2>},
    {.number = 100, .name = "cs_ostrel_area1_1", .parent = par_cutscene::number, .depth = -10, .factory = make<cs_ostrel_area1_1>},
    {.number = 101, .name = "cs_ostrel_area4_1", .parent = par_cutscene::number, .depth = -500, .factory = make<cs_ostrel_area4_1>},
    {.number = 102, .name = "cs_ostrel_area5_1", .parent = par_cutscene::number, .depth = -500, .factory = make<cs_ostrel_area5_1>},
    {.number = 103, .name = "cs_ostrel_area5_2", .parent = par_cutscene::number, .depth = -500, .factory = make<cs_ostrel_area5_2>},
    {.number = 104, .name = "cs_lonmere_area2_1", .parent = par_cutscene::number, .depth = -10, .factory = make<cs_lonmere_area2_1>},
    {.number = 105, .name = "obj_mm_default", .parent = par_menu_item::number, .depth = -50},
    {.number = 106, .name = "cs_morvaks_lair_area7_1", .parent = par_cutscene::number, .depth = -500, .factory = make<cs_morvaks_lair_area7_1>},
    {.number = 107, .name = "cs_morvaks_lair_area7_2", .parent = par_cutscene::number, .depth = -500, .factory = make<cs_morvaks_lair_area7_2>},
    {.number = 108, .name = "obj_message", .depth = -1000, .factory = make<obj_message>},
    {.number = 109, .name = "cs_morvaks_lair_area3_1", .parent = par_cutscene::number, .depth = -500, .factory = make<cs_morvaks_lair_area3_1>},
    {.number = 110, .name = "autodoor_trigger", .visible = false, .factory = make<autodoor_trigger>}, // picked; beside the wave triggers it watches

    // Spawner parents, wave triggers and the turn marker
    {.number = 111, .name = "flying_enemy_spawn_parent", .factory = make<flying_enemy_spawn_parent>},
    {.number = 112, .name = "enemy_spawn_trigger_a", .factory = make<enemy_spawn_trigger_a>},
    {.number = 113, .name = "enemy_spawn_trigger_b", .factory = make<enemy_spawn_trigger_b>},
    {.number = 114, .name = "enemy_spawn_trigger_c", .factory = make<enemy_spawn_trigger_c>},
    {.number = 115, .name = "obj_turn_marker", .visible = false, .terrain = true, .factory = make<obj_turn_marker>},

    // Wave spawners of the rooms (picked: the template, then the spawners as their wave tables list them)
    {.number = 116, .name = "enemy_spawn_parent", .factory = make<enemy_spawn_parent>}, // picked; wave spawner template; its room spawners follow it
    {.number = 117, .name = "enemy_spawn_presklin_area_1", .parent = enemy_spawn_parent::number, .factory = make<RoomSpawner>},
    {.number = 118, .name = "enemy_spawn_presklin_area_2", .parent = enemy_spawn_parent::number, .factory = make<RoomSpawner>},
    {.number = 119, .name = "enemy_spawn_presklin_area_3", .parent = enemy_spawn_parent::number, .factory = make<RoomSpawner>},
    {.number = 120, .name = "enemy_spawn_presklin_area_4", .parent = enemy_spawn_parent::number, .factory = make<RoomSpawner>},
    {.number = 121, .name = "enemy_spawn_dashvel_area_1", .parent = enemy_spawn_parent::number, .factory = make<RoomSpawner>},
    {.number = 122, .name = "enemy_spawn_ewk_area_1", .parent = enemy_spawn_parent::number, .factory = make<RoomSpawner>},
    {.number = 123, .name = "enemy_spawn_quillmere_2", .parent = enemy_spawn_parent::number, .factory = make<RoomSpawner>},
    {.number = 124, .name = "enemy_spawn_caldry_1", .parent = enemy_spawn_parent::number, .factory = make<RoomSpawner>},
    {.number = 125, .name = "obj_hint_screen", .depth = -1000, .factory = make<obj_hint_screen>},
    {.number = 126, .name = "enemy_spawn_caldry_2", .parent = enemy_spawn_parent::number, .factory = make<RoomSpawner>},
    {.number = 127, .name = "enemy_spawn_caldry_3", .parent = enemy_spawn_parent::number, .factory = make<RoomSpawner>},
    {.number = 128, .name = "enemy_spawn_qfish_2", .parent = enemy_spawn_parent::number, .factory = make<RoomSpawner>},
    {.number = 129, .name = "enemy_spawn_qfish_3", .parent = enemy_spawn_parent::number, .factory = make<RoomSpawner>},
    {.number = 130, .name = "enemy_spawn_qfish_5", .parent = enemy_spawn_parent::number, .factory = make<RoomSpawner>},
    {.number = 131, .name = "enemy_wcaves_1", .parent = enemy_spawn_parent::number, .factory = make<RoomSpawner>},
    {.number = 132, .name = "enemy_wcaves_2", .parent = enemy_spawn_parent::number, .factory = make<RoomSpawner>},
    {.number = 133, .name = "enemy_wcaves_4", .parent = enemy_spawn_parent::number, .factory = make<RoomSpawner>},
    {.number = 134, .name = "enemy_spawn_fdolv1", .parent = enemy_spawn_parent::number, .factory = make<RoomSpawner>},
    {.number = 135, .name = "enemy_spawn_fdolv2", .parent = enemy_spawn_parent::number, .factory = make<RoomSpawner>},
    {.number = 136, .name = "enemy_spawn_fdolv3", .parent = enemy_spawn_parent::number, .factory = make<RoomSpawner>},
    {.number = 137, .name = "enemy_spawn_fdolv4", .parent = enemy_spawn_parent::number, .factory = make<RoomSpawner>},
    {.number = 138, .name = "enemy_spawn_fdolv5", .parent = enemy_spawn_parent::number, .factory = make<RoomSpawner>},
    {.number = 139, .name = "enemy_spawn_brassgar_3", .parent = enemy_spawn_parent::number, .factory = make<RoomSpawner>},
    {.number = 140, .name = "enemy_spawn_quolmar_2", .parent = enemy_spawn_parent::number, .factory = make<RoomSpawner>},
    {.number = 141, .name = "enemy_spawn_quolmar_3", .parent = enemy_spawn_parent::number, .factory = make<RoomSpawner>},
    {.number = 142, .name = "enemy_spawn_quolmar_5", .parent = enemy_spawn_parent::number, .factory = make<RoomSpawner>},
    {.number = 143, .name = "enemy_spawn_quolmar_6", .parent = enemy_spawn_parent::number, .factory = make<RoomSpawner>},
    {.number = 144, .name = "enemy_spawn_lonmere", .parent = enemy_spawn_parent::number, .factory = make<RoomSpawner>},
    {.number = 145, .name = "enemy_spawn_morvak_1", .parent = enemy_spawn_parent::number, .factory = make<RoomSpawner>},

    // Death puff, hit spark, ground enemies and their projectiles
    {.number = 146, .name = "obj_enemy_destroyed", .depth = -200, .factory = make<obj_enemy_destroyed>},
    {.number = 147, .name = "obj_hurt", .depth = -205, .factory = make<obj_hurt>},
    {.number = 148, .name = "par_enemy", .factory = make<par_enemy>},
    {.number = 149, .name = "obj_axescale_r", .parent = par_enemy::number, .depth = -200, .factory = make<GroundKind<par_enemy>>},
    {.number = 150, .name = "obj_axescale_l", .parent = par_enemy::number, .depth = -200, .factory = make<GroundKind<par_enemy>>},
    {.number = 151, .name = "obj_axescale_walk_throw_r", .parent = par_enemy::number, .depth = -200, .factory = make<GroundKind<par_enemy>>},
    {.number = 152, .name = "obj_axescale_walk_throw_l", .parent = par_enemy::number, .depth = -200, .factory = make<GroundKind<par_enemy>>},
    {.number = 153, .name = "obj_axescale_throw_stat_l", .parent = par_enemy::number, .depth = -200, .factory = make<GroundKind<par_enemy>>},
    {.number = 154, .name = "obj_axescale_throw_stat_r", .parent = par_enemy::number, .depth = -200, .factory = make<GroundKind<par_enemy>>},
    {.number = 155, .name = "obj_axe", .depth = -200, .factory = make<AimedProjectile>},
    {.number = 156, .name = "par_fire_enemy", .factory = make<par_fire_enemy>},
    {.number = 157, .name = "obj_fire_axescale_r", .parent = par_fire_enemy::number, .depth = -200, .factory = make<GroundKind<par_fire_enemy>>},
    {.number = 158, .name = "obj_fire_axescale_l", .parent = par_fire_enemy::number, .depth = -200, .factory = make<GroundKind<par_fire_enemy>>},
    {.number = 159, .name = "obj_fire_axescale_throw_stat_l", .parent = par_fire_enemy::number, .depth = -200, .factory = make<GroundKind<par_fire_enemy>>},
    {.number = 160, .name = "obj_fire_axescale_throw_stat_r", .parent = par_fire_enemy::number, .depth = -200, .factory = make<GroundKind<par_fire_enemy>>},
    {.number = 161, .name = "obj_hurlok_r", .parent = par_enemy::number, .depth = -200, .factory = make<GroundKind<par_enemy>>},
    {.number = 162, .name = "obj_hurlok_l", .parent = par_enemy::number, .depth = -200, .factory = make<GroundKind<par_enemy>>},
    {.number = 163, .name = "obj_hurlok_throw_stat_l", .parent = par_enemy::number, .depth = -200, .factory = make<GroundKind<par_enemy>>},
    {.number = 164, .name = "obj_hurlok_throw_stat_r", .parent = par_enemy::number, .depth = -200, .factory = make<GroundKind<par_enemy>>},
    {.number = 165, .name = "obj_hurlok_walk_throw_r", .parent = par_enemy::number, .depth = -200, .factory = make<GroundKind<par_enemy>>},
    {.number = 166, .name = "obj_hurlok_walk_throw_l", .parent = par_enemy::number, .depth = -200, .factory = make<GroundKind<par_enemy>>},
    {.number = 167, .name = "obj_boomerang", .depth = -200, .factory = make<AimedProjectile>},
    {.number = 168, .name = "obj_tuskard_r", .parent = par_enemy::number, .depth = -200, .factory = make<GroundKind<par_enemy>>},
    {.number = 169, .name = "obj_tuskard_l", .parent = par_enemy::number, .depth = -200, .factory = make<GroundKind<par_enemy>>},
    {.number = 170, .name = "obj_tuskard_walk_throw_r", .parent = par_enemy::number, .depth = -200, .factory = make<GroundKind<par_enemy>>},
    {.number = 171, .name = "obj_tuskard_walk_throw_l", .parent = par_enemy::number, .depth = -200, .factory = make<GroundKind<par_enemy>>},
    {.number = 172, .name = "obj_tuskard_throw_stat_l", .parent = par_enemy::number, .depth = -200, .factory = make<GroundKind<par_enemy>>},
    {.number = 173, .name = "obj_tuskard_throw_stat_r", .parent = par_enemy::number, .depth = -200, .factory = make<GroundKind<par_enemy>>},
    {.number = 174, .name = "obj_spear", .depth = -200, .factory = make<obj_spear>},
    {.number = 175, .name = "obj_spear_walk", .depth = -200, .factory = make<obj_spear_walk>},
    {.number = 176, .name = "obj_eyecrawler_r", .parent = par_enemy::number, .depth = -200, .factory = make<GroundKind<par_enemy>>},
    {.number = 177, .name = "obj_eyecrawler_l", .parent = par_enemy::number, .depth = -200, .factory = make<GroundKind<par_enemy>>},
    {.number = 178, .name = "par_ice_enemy", .factory = make<par_ice_enemy>},
    {.number = 179, .name = "obj_frostbrute_l", .parent = par_ice_enemy::number, .depth = -200, .factory = make<GroundKind<par_ice_enemy>>},
    {.number = 180, .name = "obj_frostbrute_r", .parent = par_ice_enemy::number, .depth = -200, .factory = make<GroundKind<par_ice_enemy>>},
    {.number = 181, .name = "obj_frostbrute_throw_stat_r", .parent = par_ice_enemy::number, .depth = -200, .factory = make<GroundKind<par_ice_enemy>>},
    {.number = 182, .name = "obj_frostbrute_throw_stat_l", .parent = par_ice_enemy::number, .depth = -200, .factory = make<GroundKind<par_ice_enemy>>},
    {.number = 183, .name = "obj_coconut", .depth = -200, .factory = make<AimedProjectile>},
    {.number = 184, .name = "obj_squidlet_r", .parent = par_enemy::number, .depth = -200, .factory = make<GroundKind<par_enemy>>},
    {.number = 185, .name = "obj_squidlet_l", .parent = par_enemy::number, .depth = -200, .factory = make<GroundKind<par_enemy>>},
    {.number = 186, .name = "obj_squidlet_stationary", .parent = par_enemy::number, .depth = -200, .factory = make<GroundKind<par_enemy>>},
    {.number = 187, .name = "obj_squidlet_rock", .depth = -200, .factory = make<AimedProjectile>},
    {.number = 188, .name = "obj_ironhulk_r", .parent = par_enemy::number, .depth = -200, .factory = make<GroundKind<par_enemy>>},
    {.number = 189, .name = "obj_ironhulk_l", .parent = par_enemy::number, .depth = -200, .factory = make<GroundKind<par_enemy>>},
    {.number = 190, .name = "obj_bonewight_r", .parent = par_enemy::number, .depth = -200, .factory = make<GroundKind<par_enemy>>},
    {.number = 191, .name = "obj_bonewight_l", .parent = par_enemy::number, .depth = -200, .factory = make<GroundKind<par_enemy>>},
    {.number = 192, .name = "obj_fire_bonewight_r", .parent = par_enemy::number, .depth = -200, .factory = make<GroundKind<par_enemy>>},
    {.number = 193, .name = "obj_fire_bonewight_l", .parent = par_enemy::number, .depth = -200, .factory = make<GroundKind<par_enemy>>},
    {.number = 194, .name = "obj_fire_bonewight_stat_l", .parent = par_enemy::number, .sprite = spr_fire_bonewight_attack, .depth = -200, .factory = make<GroundKind<par_enemy>>},
    {.number = 195, .name = "obj_fire_bonewight_stat_r", .parent = par_enemy::number, .sprite = spr_fire_bonewight_attack, .depth = -200, .factory = make<GroundKind<par_enemy>>},
    {.number = 196, .name = "obj_fire_bonewight_fire", .depth = -200, .factory = make<AimedProjectile>},
    {.number = 197, .name = "obj_gripshade", .parent = par_enemy::number, .depth = -200, .factory = make<GroundKind<par_enemy>>},
    {.number = 198, .name = "obj_stoneguard_r", .parent = par_enemy::number, .depth = -200, .factory = make<GroundKind<par_enemy>>},
    {.number = 199, .name = "obj_stoneguard_l", .parent = par_enemy::number, .depth = -200, .factory = make<GroundKind<par_enemy>>},
    {.number = 200, .name = "obj_boars_r", .parent = par_enemy::number, .depth = -200, .factory = make<GroundKind<par_enemy>>},
    {.number = 201, .name = "obj_boars_l", .parent = par_enemy::number, .depth = -200, .factory = make<GroundKind<par_enemy>>},
    {.number = 202, .name = "obj_oozelings_r", .parent = par_enemy::number, .depth = -200, .factory = make<GroundKind<par_enemy>>},
    {.number = 203, .name = "obj_oozelings_l", .parent = par_enemy::number, .depth = -200, .factory = make<GroundKind<par_enemy>>},
    {.number = 204, .name = "obj_spiders_r", .parent = par_enemy::number, .depth = -200, .factory = make<GroundKind<par_enemy>>},
    {.number = 205, .name = "obj_spiders_l", .parent = par_enemy::number, .depth = -200, .factory = make<GroundKind<par_enemy>>},
    {.number = 206, .name = "obj_cragsaurs_r", .parent = par_enemy::number, .depth = -200, .factory = make<GroundKind<par_enemy>>},
    {.number = 207, .name = "obj_cragsaurs_l", .parent = par_enemy::number, .depth = -200, .factory = make<GroundKind<par_enemy>>},
    {.number = 208, .name = "obj_sidesteppers_r", .parent = par_enemy::number, .depth = -200, .factory = make<GroundKind<par_enemy>>},
    {.number = 209, .name = "obj_sidesteppers_l", .parent = par_enemy::number, .depth = -200, .factory = make<GroundKind<par_enemy>>},
    {.number = 210, .name = "obj_bots_r", .parent = par_enemy::number, .depth = -200, .factory = make<GroundKind<par_enemy>>},
    {.number = 211, .name = "obj_bots_special_ostrel_area_3", .parent = par_enemy::number, .depth = -200, .factory = make<GroundKind<par_enemy>>},
    {.number = 212, .name = "obj_bots_l", .parent = par_enemy::number, .depth = -200, .factory = make<GroundKind<par_enemy>>},
    {.number = 213, .name = "obj_fenfolk_r", .parent = par_enemy::number, .depth = -200, .factory = make<GroundKind<par_enemy>>},
    {.number = 214, .name = "obj_fenfolk_l", .parent = par_enemy::number, .depth = -200, .factory = make<GroundKind<par_enemy>>},
    {.number = 215, .name = "obj_fenfolk_rock", .depth = -200, .factory = make<AimedProjectile>},
    {.number = 216, .name = "obj_ants_r", .parent = par_enemy::number, .depth = -200, .factory = make<GroundKind<par_enemy>>},
    {.number = 217, .name = "obj_ants_l", .parent = par_enemy::number, .depth = -200, .factory = make<GroundKind<par_enemy>>},
    {.number = 218, .name = "obj_worms_r", .parent = par_enemy::number, .depth = -200, .factory = make<GroundKind<par_enemy>>},
    {.number = 219, .name = "obj_worms_l", .parent = par_enemy::number, .depth = -200, .factory = make<GroundKind<par_enemy>>},
    {.number = 220, .name = "obj_webdrop_l", .parent = par_enemy::number, .depth = -200, .factory = make<GroundKind<par_enemy>>},
    {.number = 221, .name = "obj_webdrop_r", .parent = par_enemy::number, .depth = -200, .factory = make<GroundKind<par_enemy>>},
    {.number = 222, .name = "obj_shellbug_r", .parent = par_enemy::number, .depth = -200, .factory = make<GroundKind<par_enemy>>},
    {.number = 223, .name = "obj_shellbug_l", .parent = par_enemy::number, .depth = -200, .factory = make<GroundKind<par_enemy>>},

    // Flying enemies and their spawners (224: the class the snowball glances off, 236: the one it hurts)
    {.number = 224, .name = "object_224", .factory = eventless}, // unnamed: the design gives it by number only, as the class the snowball glances off
    {.number = 225, .name = "obj_hydrake_head_l", .parent = object_224::number, .depth = -200, .factory = make<obj_hydrake_head_l>},
    {.number = 226, .name = "flying_enemy_spawn_gryfel_small_right", .parent = flying_enemy_spawn_parent::number, .factory = make<FlyerSpawner>},
    {.number = 227, .name = "flying_enemy_spawn_gryfel_small_left", .parent = flying_enemy_spawn_parent::number, .factory = make<FlyerSpawner>},
    {.number = 228, .name = "flying_enemy_spawn_gryfel_left", .parent = flying_enemy_spawn_parent::number, .factory = make<FlyerSpawner>},
    {.number = 229, .name = "flying_enemy_spawn_gryfel_right", .parent = flying_enemy_spawn_parent::number, .factory = make<FlyerSpawner>},
    {.number = 230, .name = "obj_gryfel_r", .parent = object_224::number, .depth = -200, .factory = make<FlyingKind>},
    {.number = 231, .name = "obj_gryfel_small_r", .parent = object_224::number, .depth = -200, .factory = make<FlyingKind>},
    {.number = 232, .name = "obj_gryfel_small_l", .parent = object_224::number, .depth = -200, .factory = make<FlyingKind>},
    {.number = 233, .name = "obj_gryfel_l", .parent = object_224::number, .depth = -200, .factory = make<FlyingKind>},
    {.number = 234, .name = "flying_enemy_spawn_cinderwyrm_left", .parent = flying_enemy_spawn_parent::number, .factory = make<FlyerSpawner>},
    {.number = 235, .name = "flying_enemy_spawn_cinderwyrm_right", .parent = flying_enemy_spawn_parent::number, .factory = make<FlyerSpawner>},
    {.number = 236, .name = "object_236", .factory = eventless}, // unnamed: the design gives it by number only, as the class the snowball hurts
    {.number = 237, .name = "obj_cinderwyrm_r", .parent = object_236::number, .depth = -200, .factory = make<FlyingKind>},
    {.number = 238, .name = "obj_cinderwyrm_l", .parent = object_236::number, .depth = -200, .factory = make<FlyingKind>},
    {.number = 239, .name = "flying_enemy_spawn_duskbat_right", .parent = flying_enemy_spawn_parent::number, .factory = make<FlyerSpawner>},
    {.number = 240, .name = "flying_enemy_spawn_duskbat_left", .parent = flying_enemy_spawn_parent::number, .factory = make<FlyerSpawner>},
    {.number = 241, .name = "obj_duskbat_r", .parent = object_224::number, .depth = -200, .factory = make<FlyingKind>},
    {.number = 242, .name = "obj_duskbat_l", .parent = object_224::number, .depth = -200, .factory = make<FlyingKind>},
    {.number = 243, .name = "flying_enemy_spawn_quillmere_right", .parent = flying_enemy_spawn_parent::number, .factory = make<FlyerSpawner>},
    {.number = 244, .name = "flying_enemy_spawn_quillmere_left", .parent = flying_enemy_spawn_parent::number, .factory = make<FlyerSpawner>},
    {.number = 245, .name = "obj_quillmere_r", .parent = object_224::number, .depth = -200, .factory = make<FlyingKind>},
    {.number = 246, .name = "obj_quillmere_l", .parent = object_224::number, .depth = -200, .factory = make<FlyingKind>},
    {.number = 247, .name = "flying_enemy_spawn_vimbles_right", .parent = flying_enemy_spawn_parent::number, .factory = make<FlyerSpawner>},
    {.number = 248, .name = "flying_enemy_spawn_vimbles_left", .parent = flying_enemy_spawn_parent::number, .factory = make<FlyerSpawner>},
    {.number = 249, .name = "obj_vimble_l", .parent = object_224::number, .depth = -200, .factory = make<FlyingKind>},
    {.number = 250, .name = "obj_vimble_r", .parent = object_224::number, .depth = -200, .factory = make<FlyingKind>},
    {.number = 251, .name = "flying_enemy_spawn_ghoulkin_left", .parent = flying_enemy_spawn_parent::number, .factory = make<FlyerSpawner>},
    {.number = 252, .name = "flying_enemy_spawn_ghoulkin_right", .parent = flying_enemy_spawn_parent::number, .factory = make<FlyerSpawner>},
    {.number = 253, .name = "obj_ghoulkin_r", .parent = object_224::number, .depth = -200, .factory = make<FlyingKind>},
    {.number = 254, .name = "obj_ghoulkin_l", .parent = object_224::number, .depth = -200, .factory = make<FlyingKind>},
    {.number = 255, .name = "flying_enemy_spawn_shadewisp_yellow_left", .parent = flying_enemy_spawn_parent::number, .factory = make<FlyerSpawner>},
    {.number = 256, .name = "flying_enemy_spawn_shadewisp_yellow_right", .parent = flying_enemy_spawn_parent::number, .factory = make<FlyerSpawner>},
    {.number = 257, .name = "flying_enemy_spawn_shadewisp_green_left", .parent = flying_enemy_spawn_parent::number, .factory = make<FlyerSpawner>},
    {.number = 258, .name = "flying_enemy_spawn_shadewisp_green_right", .parent = flying_enemy_spawn_parent::number, .factory = make<FlyerSpawner>},
    {.number = 259, .name = "obj_shadewisp_yellow_r", .parent = object_224::number, .depth = -200, .factory = make<FlyingKind>},
    {.number = 260, .name = "obj_shadewisp_yellow_l", .parent = object_224::number, .depth = -200, .factory = make<FlyingKind>},
    {.number = 261, .name = "obj_shadewisp_green_l", .parent = object_224::number, .depth = -200, .factory = make<FlyingKind>},
    {.number = 262, .name = "obj_shadewisp_green_r", .parent = object_224::number, .depth = -200, .factory = make<FlyingKind>},
    {.number = 263, .name = "flying_enemy_spawn_red_stingwing_left", .parent = flying_enemy_spawn_parent::number, .factory = make<FlyerSpawner>},
    {.number = 264, .name = "flying_enemy_spawn_red_stingwing_right", .parent = flying_enemy_spawn_parent::number, .factory = make<FlyerSpawner>},
    {.number = 265, .name = "flying_enemy_spawn_purple_Stingwing_right", .parent = flying_enemy_spawn_parent::number, .factory = make<FlyerSpawner>},
    {.number = 266, .name = "flying_enemy_spawn_purple_Stingwing_left", .parent = flying_enemy_spawn_parent::number, .factory = make<FlyerSpawner>},
    {.number = 267, .name = "obj_stingwing_red_r", .parent = object_224::number, .depth = -200, .factory = make<FlyingKind>},
    {.number = 268, .name = "obj_stingwing_red_l", .parent = object_224::number, .depth = -200, .factory = make<FlyingKind>},
    {.number = 269, .name = "obj_stingwing_purple_r", .parent = object_224::number, .depth = -200, .factory = make<FlyingKind>},
    {.number = 270, .name = "obj_stingwing_purple_l", .parent = object_224::number, .depth = -200, .factory = make<FlyingKind>},
    {.number = 271, .name = "flying_enemy_spawn_flying_fish_left", .parent = flying_enemy_spawn_parent::number, .factory = make<FlyerSpawner>},
    {.number = 272, .name = "flying_enemy_spawn_flying_fish_right", .parent = flying_enemy_spawn_parent::number, .factory = make<FlyerSpawner>},
    {.number = 273, .name = "obj_flying_fish_r", .parent = object_224::number, .depth = -200, .factory = make<FlyingKind>},
    {.number = 274, .name = "obj_flying_fish_l", .parent = object_224::number, .depth = -200, .factory = make<FlyingKind>},
    {.number = 275, .name = "flying_enemy_spawn_wingfiend_left", .parent = flying_enemy_spawn_parent::number, .factory = make<FlyerSpawner>},
    {.number = 276, .name = "flying_enemy_spawn_wingfiend_right", .parent = flying_enemy_spawn_parent::number, .factory = make<FlyerSpawner>},
    {.number = 277, .name = "obj_wingfiend_l", .parent = object_224::number, .depth = -200, .factory = make<FlyingKind>},
    {.number = 278, .name = "obj_wingfiend_r", .parent = object_224::number, .depth = -200, .factory = make<FlyingKind>},
    {.number = 279, .name = "flying_enemy_spawn_cryptwisps_left", .parent = flying_enemy_spawn_parent::number, .factory = make<FlyerSpawner>},
    {.number = 280, .name = "flying_enemy_spawn_cryptwisps_right", .parent = flying_enemy_spawn_parent::number, .factory = make<FlyerSpawner>},
    {.number = 281, .name = "obj_cryptwisps_l", .parent = object_224::number, .depth = -200, .factory = make<FlyingKind>},
    {.number = 282, .name = "obj_cryptwisps_r", .parent = object_224::number, .depth = -200, .factory = make<FlyingKind>},
    {.number = 283, .name = "flying_enemy_spawn_gargoyles_left", .parent = flying_enemy_spawn_parent::number, .factory = make<FlyerSpawner>},
    {.number = 284, .name = "flying_enemy_spawn_gargoyles_right", .parent = flying_enemy_spawn_parent::number, .factory = make<FlyerSpawner>},
    {.number = 285, .name = "obj_mm_unlimited_items_toggle", .parent = par_menu_item::number, .depth = -50, .factory = make<obj_mm_unlimited_items_toggle>},
    {.number = 286, .name = "obj_gargoyles_r", .parent = object_224::number, .depth = -200, .factory = make<FlyingKind>},
    {.number = 287, .name = "obj_gargoyles_l", .parent = object_224::number, .depth = -200, .factory = make<FlyingKind>},
    {.number = 288, .name = "flying_enemy_spawn_glowmote_left", .parent = flying_enemy_spawn_parent::number, .factory = make<FlyerSpawner>},
    {.number = 289, .name = "flying_enemy_spawn_glowmote_right", .parent = flying_enemy_spawn_parent::number, .factory = make<FlyerSpawner>},
    {.number = 290, .name = "obj_glowmote_l", .parent = object_224::number, .depth = -200, .factory = make<FlyingKind>},
    {.number = 291, .name = "obj_glowmote_r", .parent = object_224::number, .depth = -200, .factory = make<FlyingKind>},
    {.number = 292, .name = "flying_enemy_spawn_flying_snake_left", .parent = flying_enemy_spawn_parent::number, .factory = make<FlyerSpawner>},
    {.number = 293, .name = "flying_enemy_spawn_flying_snake_right", .parent = flying_enemy_spawn_parent::number, .factory = make<FlyerSpawner>},
    {.number = 294, .name = "obj_flying_snake_r", .parent = object_224::number, .depth = -200, .factory = make<FlyingKind>},
    {.number = 295, .name = "obj_flying_snake_l", .parent = object_224::number, .depth = -200, .factory = make<FlyingKind>},

    // Bosses and their shots
    {.number = 296, .name = "obj_hydrake", .parent = par_enemy::number, .depth = -200, .factory = make<obj_hydrake>}, // picked; beside its breath (297)
    {.number = 297, .name = "obj_hydrake_breath", .depth = -200, .factory = make<obj_hydrake_breath>},
    {.number = 298, .name = "obj_dashvel_1", .parent = par_enemy::number, .depth = -10, .factory = make<obj_dashvel_1>},
    {.number = 299, .name = "obj_dashvel_2", .parent = par_enemy::number, .depth = -200, .factory = make<obj_dashvel_2>},
    {.number = 300, .name = "par_npc", .factory = make<par_npc>},
    {.number = 301, .name = "obj_dashvel_ardwyn_trap", .factory = make<obj_dashvel_ardwyn_trap>},
    {.number = 302, .name = "obj_dashvel_fireball", .depth = -200, .factory = make<obj_dashvel_fireball>},
    {.number = 303, .name = "obj_quibbard_1", .parent = par_enemy::number, .depth = -200, .factory = make<obj_quibbard_1>},
    {.number = 304, .name = "obj_quibbard_2", .parent = par_enemy::number, .depth = -200, .factory = make<obj_quibbard_2>},
    {.number = 305, .name = "obj_quibbard_ball", .depth = -200, .factory = make<obj_quibbard_ball>},
    {.number = 306, .name = "obj_brassgar_1", .parent = par_enemy::number, .depth = -200, .factory = make<obj_brassgar_1>},
    {.number = 307, .name = "obj_brassgar_2", .parent = par_enemy::number, .depth = -200, .factory = make<obj_brassgar_2>},
    {.number = 308, .name = "obj_brassgar_fire", .depth = -200, .factory = make<obj_brassgar_fire>},
    {.number = 309, .name = "obj_ostrel_1", .parent = par_enemy::number, .depth = -200, .factory = make<obj_ostrel_1>},
    {.number = 310, .name = "obj_ostrel_fire", .depth = -200, .factory = make<obj_ostrel_fire>},
    {.number = 311, .name = "obj_quolmar_1", .parent = par_enemy::number, .depth = -200, .factory = make<obj_quolmar_1>},
    {.number = 312, .name = "obj_quolmar_2", .parent = par_enemy::number, .depth = -200, .factory = make<obj_quolmar_2>},
    {.number = 313, .name = "obj_morvak", .parent = par_enemy::number, .depth = -200, .factory = make<obj_morvak>},
    {.number = 314, .name = "obj_morvak_fire", .depth = -200, .factory = make<obj_morvak_fire>},
    {.number = 315, .name = "obj_fd_cinderwyrm", .parent = par_fire_enemy::number, .sprite = spr_boss_fd_cinderwyrm_walk, .depth = -200, .factory = make<obj_fd_cinderwyrm>}, // picked; a boss; only the snowball hurts it

    // Hazards, and their spawners under 330
    {.number = 316, .name = "obj_fire_a", .depth = -300, .factory = make<obj_fire_a>},
    {.number = 317, .name = "obj_icicle", .depth = -300, .factory = make<obj_icicle>},
    {.number = 318, .name = "obj_fire_a_ostrel", .depth = -300, .factory = make<obj_fire_a_ostrel>},
    {.number = 319, .name = "obj_rolling_rock_a", .depth = -300, .factory = make<obj_rolling_rock_a>},
    {.number = 320, .name = "obj_rolling_rock_left_b", .depth = -300, .factory = make<obj_rolling_rock_left_b>},
    {.number = 321, .name = "obj_rolling_rock_left_a", .depth = -300, .factory = make<obj_rolling_rock_left_a>},
    {.number = 322, .name = "obj_fire_left_b", .depth = -300, .factory = make<obj_fire_left_b>},
    {.number = 323, .name = "obj_fire_left_a", .depth = -300, .factory = make<obj_fire_left_a>},
    {.number = 324, .name = "obj_rock_a", .depth = -300, .factory = make<obj_rock_a>},
    {.number = 325, .name = "obj_debris_a", .depth = -300, .factory = make<obj_debris_a>},
    {.number = 326, .name = "obj_debris_b", .depth = -300, .factory = make<obj_debris_b>},
    {.number = 327, .name = "obj_rolling_rock_b", .depth = -300, .factory = make<obj_rolling_rock_b>},
    {.number = 328, .name = "obj_rock_b", .depth = -300, .factory = make<obj_rock_b>},
    {.number = 329, .name = "obj_fire_b", .depth = -300, .factory = make<obj_fire_b>},
    {.number = 330, .name = "object_330", .factory = make<object_330>}, // unnamed: the design gives it by number only, and no code but the marker pass names it
    {.number = 331, .name = "fire_spawner", .parent = object_330::number, .factory = make<fire_spawner>},
    {.number = 332, .name = "fire_down_spawner", .parent = object_330::number, .factory = make<fire_down_spawner>},
    {.number = 333, .name = "ice_spawner", .parent = object_330::number, .factory = make<ice_spawner>},
    {.number = 334, .name = "rock_down_spawner", .parent = object_330::number, .factory = make<rock_down_spawner>},
    {.number = 335, .name = "fire_down_ostrel_spawner", .parent = object_330::number, .factory = make<fire_down_ostrel_spawner>},
    {.number = 336, .name = "debris_spawner", .parent = object_330::number, .factory = make<debris_spawner>},
    {.number = 337, .name = "rolling_rock_spawner", .parent = object_330::number, .factory = make<rolling_rock_spawner>},
    {.number = 338, .name = "rolling_rock_spawner_left", .parent = object_330::number, .factory = make<rolling_rock_spawner_left>},

    // Doors: the parent, then every door (picked: in the order of the door tables; 426 was taken)
    {.number = 339, .name = "par_door", .factory = make<par_door>},
    {.number = 340, .name = "obj_door_to_area_3_from_presklin", .parent = par_door::number, .factory = make<obj_door>},
    {.number = 341, .name = "obj_door_to_area_4_from_presklin", .parent = par_door::number, .factory = make<obj_door>},
    {.number = 342, .name = "obj_door_to_area_2_from_area_5", .parent = par_door::number, .factory = make<obj_door>},
    {.number = 343, .name = "obj_door_to_area_5_from_area_2", .parent = par_door::number, .factory = make<obj_door>},
    {.number = 344, .name = "obj_door_to_area_6_from_area_5", .parent = par_door::number, .factory = make<obj_door>},
    {.number = 345, .name = "obj_door_to_area_5_from_area_6", .parent = par_door::number, .factory = make<obj_door>},
    {.number = 346, .name = "obj_door_to_house_from_presklin", .parent = par_door::number, .factory = make<obj_door>},
    {.number = 347, .name = "obj_door_to_presklin_from_area_3", .parent = par_door::number, .factory = make<obj_door>},
    {.number = 348, .name = "obj_door_to_presklin_from_area_4", .parent = par_door::number, .factory = make<obj_door>},
    {.number = 349, .name = "obj_door_to_presklin_from_house", .parent = par_door::number, .factory = make<obj_door>},
    {.number = 350, .name = "obj_door_to_shop_from_dashvel", .parent = par_door::number, .factory = make<obj_door>},
    {.number = 351, .name = "obj_door_to_dashvel_from_shop", .parent = par_door::number, .factory = make<obj_door>},
    {.number = 352, .name = "obj_door_dashvel_area_1_to_area_3", .parent = par_door::number, .factory = make<obj_door>},
    {.number = 353, .name = "obj_door_dashvel_area_3_to_area_1", .parent = par_door::number, .factory = make<obj_door>},
    {.number = 354, .name = "obj_door_dashvel_area_3_to_area_4", .parent = par_door::number, .factory = make<obj_door>},
    {.number = 355, .name = "obj_door_dashvel_area_4_to_area_3", .parent = par_door::number, .factory = make<obj_door>},
    {.number = 356, .name = "obj_door_ewick_area_1_to_area_2", .parent = par_door::number, .factory = make<obj_door>},
    {.number = 357, .name = "obj_door_ewick_area_2_to_area_1", .parent = par_door::number, .factory = make<obj_door>},
    {.number = 358, .name = "obj_door_ewick_area_1_to_area_3", .parent = par_door::number, .factory = make<obj_door>},
    {.number = 359, .name = "obj_door_ewick_area_3_to_area_1", .parent = par_door::number, .factory = make<obj_door>},
    {.number = 360, .name = "obj_door_ewick_area_1_to_area_4", .parent = par_door::number, .factory = make<obj_door>},
    {.number = 361, .name = "obj_door_ewick_area_4_to_area_1", .parent = par_door::number, .factory = make<obj_door>},
    {.number = 362, .name = "obj_door_ashmel_area_1_to_area_2", .parent = par_door::number, .factory = make<obj_door>},
    {.number = 363, .name = "obj_door_ashmel_area_2_to_area_1", .parent = par_door::number, .factory = make<obj_door>},
    {.number = 364, .name = "obj_door_clhouse_area_1_to_area_2", .parent = par_door::number, .factory = make<obj_door>},
    {.number = 365, .name = "obj_door_clhouse_area_2_to_area_1", .parent = par_door::number, .factory = make<obj_door>},
    {.number = 366, .name = "obj_door_clhouse_area_2_to_area_3", .parent = par_door::number, .factory = make<obj_door>},
    {.number = 367, .name = "obj_door_clhouse_area_3_to_area_2", .parent = par_door::number, .factory = make<obj_door>},
    {.number = 368, .name = "obj_door_clhouse_area_3_to_area_4", .parent = par_door::number, .factory = make<obj_door>},
    {.number = 369, .name = "obj_door_clhouse_area_4_to_area_3", .parent = par_door::number, .factory = make<obj_door>},
    {.number = 370, .name = "obj_door_qfishfalls_area_2_to_area_3", .parent = par_door::number, .factory = make<obj_door>},
    {.number = 371, .name = "obj_door_qfishfalls_area_3_to_area_2", .parent = par_door::number, .factory = make<obj_door>},
    {.number = 372, .name = "obj_door_qfishfalls_area_3_to_area_4", .parent = par_door::number, .factory = make<obj_door>},
    {.number = 373, .name = "obj_door_qfishfalls_area_4_to_area_3", .parent = par_door::number, .factory = make<obj_door>},
    {.number = 374, .name = "obj_door_qfishfalls_area_4_to_area_5", .parent = par_door::number, .factory = make<obj_door>},
    {.number = 375, .name = "obj_door_qfishfalls_area_5_to_area_4", .parent = par_door::number, .factory = make<obj_door>},
    {.number = 376, .name = "obj_door_qfishfalls_area_5_to_area_6", .parent = par_door::number, .factory = make<obj_door>},
    {.number = 377, .name = "obj_door_qfishfalls_area_6_to_area_5", .parent = par_door::number, .factory = make<obj_door>},
    {.number = 378, .name = "obj_door_qfishfalls_area_5_to_area_7", .parent = par_door::number, .factory = make<obj_door>},
    {.number = 379, .name = "obj_door_qfishfalls_area_7_to_area_5", .parent = par_door::number, .factory = make<obj_door>},
    {.number = 380, .name = "obj_autodoor_area_1_to_area_2", .depth = -100, .factory = make<obj_autodoor_area_1_to_area_2>},
    {.number = 381, .name = "obj_autodoor_area_2_to_area_1", .depth = -200, .factory = make<obj_autodoor_area_2_to_area_1>},
    {.number = 382, .name = "obj_door_wexmoor_caves_area_1_to_area_2", .parent = par_door::number, .factory = make<obj_door>},
    {.number = 383, .name = "obj_door_wexmoor_caves_area_2_to_area_1", .parent = par_door::number, .factory = make<obj_door>},
    {.number = 384, .name = "obj_door_wexmoor_caves_area_1_to_area_3", .parent = par_door::number, .factory = make<obj_door>},
    {.number = 385, .name = "obj_door_wexmoor_caves_area_3_to_area_1", .parent = par_door::number, .factory = make<obj_door>},
    {.number = 386, .name = "obj_door_wexmoor_caves_area_1_to_area_4", .parent = par_door::number, .factory = make<obj_door>},
    {.number = 387, .name = "obj_door_wexmoor_caves_area_4_to_area_1", .parent = par_door::number, .factory = make<obj_door>},
    {.number = 388, .name = "obj_door_fdolv_area_1_to_area_2", .parent = par_door::number, .factory = make<obj_door>},
    {.number = 389, .name = "obj_door_fdolv_area_2_to_area_1", .parent = par_door::number, .factory = make<obj_door>},
    {.number = 390, .name = "obj_door_fdolv_area_2_to_area_3", .parent = par_door::number, .factory = make<obj_door>},
    {.number = 391, .name = "obj_door_fdolv_area_3_to_area_2", .parent = par_door::number, .factory = make<obj_door>},
    {.number = 392, .name = "obj_door_fdolv_area_3_to_area_4", .parent = par_door::number, .factory = make<obj_door>},
    {.number = 393, .name = "obj_door_fdolv_area_4_to_area_3", .parent = par_door::number, .factory = make<obj_door>},
    {.number = 394, .name = "obj_door_fdolv_area_2_to_area_5", .parent = par_door::number, .factory = make<obj_door>},
    {.number = 395, .name = "obj_door_fdolv_area_5_to_area_6", .parent = par_door::number, .factory = make<obj_door>},
    {.number = 396, .name = "obj_door_fdolv_area_6_to_area_5", .parent = par_door::number, .factory = make<obj_door>},
    {.number = 397, .name = "obj_door_fdolv_area_5_to_area_2", .parent = par_door::number, .factory = make<obj_door>},
    {.number = 398, .name = "obj_door_lmere_area_1_to_area_2", .parent = par_door::number, .factory = make<obj_door>},
    {.number = 399, .name = "obj_door_lmere_area_2_to_area_1", .parent = par_door::number, .factory = make<obj_door>},
    {.number = 400, .name = "obj_door_qbzr_area_1_to_area_2", .parent = par_door::number, .factory = make<obj_door>},
    {.number = 401, .name = "obj_door_qbzr_area_1_to_area_6", .parent = par_door::number, .factory = make<obj_door>},
    {.number = 402, .name = "obj_door_qbzr_area_2_to_area_1", .parent = par_door::number, .factory = make<obj_door>},
    {.number = 403, .name = "obj_door_qbzr_area_2_to_area_3", .parent = par_door::number, .factory = make<obj_door>},
    {.number = 404, .name = "obj_door_qbzr_area_3_to_area_2", .parent = par_door::number, .factory = make<obj_door>},
    {.number = 405, .name = "obj_door_qbzr_area_3_to_area_4", .parent = par_door::number, .factory = make<obj_door>},
    {.number = 406, .name = "obj_door_qbzr_area_3_to_area_6", .parent = par_door::number, .factory = make<obj_door>},
    {.number = 407, .name = "obj_door_qbzr_area_4_to_area_3", .parent = par_door::number, .factory = make<obj_door>},
    {.number = 408, .name = "obj_door_qbzr_area_4_to_area_5", .parent = par_door::number, .factory = make<obj_door>},
    {.number = 409, .name = "obj_door_qbzr_area_5_to_area_4", .parent = par_door::number, .factory = make<obj_door>},
    {.number = 410, .name = "obj_door_qbzr_area_5_to_area_6", .parent = par_door::number, .factory = make<obj_door>},
    {.number = 411, .name = "obj_door_qbzr_area_6_to_area_1", .parent = par_door::number, .factory = make<obj_door>},
    {.number = 412, .name = "obj_door_qbzr_area_6_to_area_3", .parent = par_door::number, .factory = make<obj_door>},
    {.number = 413, .name = "obj_door_qbzr_area_6_to_area_5", .parent = par_door::number, .factory = make<obj_door>},
    {.number = 414, .name = "obj_door_brassgar_area_1_to_area_2", .parent = par_door::number, .factory = make<obj_door>},
    {.number = 415, .name = "obj_door_brassgar_area_2_to_area_1", .parent = par_door::number, .factory = make<obj_door>},
    {.number = 416, .name = "obj_door_brassgar_area_2_to_area_3", .parent = par_door::number, .factory = make<obj_door>},
    {.number = 417, .name = "obj_door_brassgar_area_3_to_area_2", .parent = par_door::number, .factory = make<obj_door>},
    {.number = 418, .name = "obj_door_brassgar_area_3_to_area_4", .parent = par_door::number, .factory = make<obj_door>},
    {.number = 419, .name = "obj_door_brassgar_area_4_to_area_3", .parent = par_door::number, .factory = make<obj_door>},
    {.number = 420, .name = "obj_door_wscar_area_1_to_area_2", .parent = par_door::number, .factory = make<obj_door>},
    {.number = 421, .name = "obj_door_wscar_area_2_to_area_1", .parent = par_door::number, .factory = make<obj_door>},
    {.number = 422, .name = "obj_door_wscar_area_2_to_area_3", .parent = par_door::number, .factory = make<obj_door>},
    {.number = 423, .name = "obj_door_wscar_area_3_to_area_2", .parent = par_door::number, .factory = make<obj_door>},
    {.number = 424, .name = "obj_door_quolmar_area_1_to_area_2", .parent = par_door::number, .factory = make<obj_door>},
    {.number = 425, .name = "obj_door_quolmar_area_2_to_area_1", .parent = par_door::number, .factory = make<obj_door>},
    {.number = 426, .name = "obj_mm_vibration", .parent = par_menu_item::number, .depth = -50},
    {.number = 427, .name = "obj_door_quolmar_area_2_to_area_3", .parent = par_door::number, .factory = make<obj_door>},
    {.number = 428, .name = "obj_door_quolmar_area_2_to_area_4", .parent = par_door::number, .factory = make<obj_door>},
    {.number = 429, .name = "obj_door_quolmar_area_3_to_area_2", .parent = par_door::number, .factory = make<obj_door>},
    {.number = 430, .name = "obj_door_quolmar_area_3_to_area_4", .parent = par_door::number, .factory = make<obj_door>},
    {.number = 431, .name = "obj_door_quolmar_area_4_to_area_2", .parent = par_door::number, .factory = make<obj_door>},
    {.number = 432, .name = "obj_door_quolmar_area_4_to_area_3", .parent = par_door::number, .factory = make<obj_door>},
    {.number = 433, .name = "obj_door_quolmar_area_4_to_area_5", .parent = par_door::number, .factory = make<obj_door>},
    {.number = 434, .name = "obj_door_quolmar_area_5_to_area_4", .parent = par_door::number, .factory = make<obj_door>},
    {.number = 435, .name = "obj_door_quolmar_area_5_to_area_6", .parent = par_door::number, .factory = make<obj_door>},
    {.number = 436, .name = "obj_door_quolmar_area_6_to_area_5", .parent = par_door::number, .factory = make<obj_door>},
    {.number = 437, .name = "obj_door_quolmar_area_6_to_area_7", .parent = par_door::number, .factory = make<obj_door>},
    {.number = 438, .name = "obj_door_quolmar_area_7_to_area_6", .parent = par_door::number, .factory = make<obj_door>},
    {.number = 439, .name = "obj_door_ostrel_area_1_to_area_2", .parent = par_door::number, .factory = make<obj_door>},
    {.number = 440, .name = "obj_door_ostrel_area_2_to_area_1", .parent = par_door::number, .factory = make<obj_door>},
    {.number = 441, .name = "obj_door_ostrel_area_2_to_area_3", .parent = par_door::number, .factory = make<obj_door>},
    {.number = 442, .name = "obj_door_ostrel_area_3_to_area_2", .parent = par_door::number, .factory = make<obj_door>},
    {.number = 443, .name = "obj_door_ostrel_area_3_to_area_4", .parent = par_door::number, .factory = make<obj_door>},
    {.number = 444, .name = "obj_door_ostrel_area_4_to_area_3", .parent = par_door::number, .factory = make<obj_door>},
    {.number = 445, .name = "obj_door_ostrel_area_4_to_area_5", .parent = par_door::number, .factory = make<obj_door>},
    {.number = 446, .name = "obj_door_ostrel_area_5_to_area_4", .parent = par_door::number, .factory = make<obj_door>},
    {.number = 447, .name = "obj_door_morvak_area_1_to_area_2", .parent = par_door::number, .factory = make<obj_door>},
    {.number = 448, .name = "obj_door_morvak_area_2_to_area_1", .parent = par_door::number, .factory = make<obj_door>},
    {.number = 449, .name = "obj_door_morvak_area_2_to_area_3", .parent = par_door::number, .factory = make<obj_door>},
    {.number = 450, .name = "obj_door_morvak_area_3_to_area_2", .parent = par_door::number, .factory = make<obj_door>},
    {.number = 451, .name = "obj_door_morvak_area_3_to_area_4", .parent = par_door::number, .factory = make<obj_door>},
    {.number = 452, .name = "obj_door_morvak_area_4_to_area_3", .parent = par_door::number, .factory = make<obj_door>},
    {.number = 453, .name = "obj_door_morvak_area_4_to_area_5", .parent = par_door::number, .factory = make<obj_door>},
    {.number = 454, .name = "obj_door_morvak_area_5_to_area_4", .parent = par_door::number, .factory = make<obj_door>},
    {.number = 455, .name = "obj_door_morvak_area_5_to_area_6", .parent = par_door::number, .factory = make<obj_door>},
    {.number = 456, .name = "obj_door_morvak_area_6_to_area_5", .parent = par_door::number, .factory = make<obj_door>},
    {.number = 457, .name = "obj_door_morvak_area_6_to_area_7", .parent = par_door::number, .factory = make<obj_door>},
    {.number = 458, .name = "obj_door_morvak_area_7_to_area_6", .parent = par_door::number, .factory = make<obj_door>},

    // Inventory panels, slots and cursor; 488 stands for no object
    {.number = 459, .name = "obj_hearts_amt", .depth = -2000, .factory = make<obj_hearts_amt>},
    {.number = 462, .name = "obj_rubies_amt", .depth = -2000, .factory = make<obj_rubies_amt>},
    {.number = 463, .name = "cs_credits_0", .depth = 100, .factory = make<cs_credits_0>},
    {.number = 464, .name = "obj_lampoil_amt", .depth = -2000, .factory = make<obj_lampoil_amt>},
    {.number = 465, .name = "obj_inv_sword", .depth = -2000, .factory = make<obj_inv_sword>},
    {.number = 466, .name = "obj_inv_shield", .depth = -2000, .factory = make<obj_inv_shield>},
    {.number = 467, .name = "obj_magic_pouch", .depth = -1000, .factory = make<obj_magic_pouch>},
    {.number = 468, .name = "par_inv_cell", .factory = make<par_inv_cell>},
    {.number = 469, .name = "obj_inv_snowballs", .parent = par_inv_cell::number, .depth = -2000, .factory = make<obj_inv_snowballs>},
    {.number = 470, .name = "obj_inv_firestones", .parent = par_inv_cell::number, .depth = -2000, .factory = make<obj_inv_firestones>},
    {.number = 471, .name = "obj_inv_power_glove", .parent = par_inv_cell::number, .depth = -2000, .factory = make<obj_inv_power_glove>},
    {.number = 472, .name = "obj_inv_bell", .parent = par_inv_cell::number, .depth = -2000, .factory = make<obj_inv_bell>},
    {.number = 473, .name = "obj_inv_lantern", .parent = par_inv_cell::number, .depth = -2000, .factory = make<obj_inv_lantern>},
    {.number = 474, .name = "obj_inv_winged_helmet", .parent = par_inv_cell::number, .depth = -2000, .factory = make<obj_inv_winged_helmet>},
    {.number = 475, .name = "obj_inv_book_of_velmora", .parent = par_inv_cell::number, .depth = -2000, .factory = make<obj_inv_book_of_velmora>},
    {.number = 476, .name = "obj_inv_canteen", .parent = par_inv_cell::number, .depth = -2000, .factory = make<obj_inv_canteen>},
    {.number = 477, .name = "obj_inv_fire_diamond", .depth = -2000, .factory = make<obj_inv_fire_diamond>},
    {.number = 478, .name = "obj_inv_ice_crystal", .depth = -2000, .factory = make<obj_inv_ice_crystal>},
    {.number = 479, .name = "obj_inv_pomvel_berries", .depth = -2000, .factory = make<obj_inv_pomvel_berries>},
    {.number = 480, .name = "obj_inv_necklace", .depth = -2000, .factory = make<obj_inv_necklace>},
    {.number = 481, .name = "obj_inv_crystal_of_reflection", .depth = -2000, .factory = make<obj_inv_crystal_of_reflection>},
    {.number = 482, .name = "obj_inv_crystal_of_vision", .depth = -2000, .factory = make<obj_inv_crystal_of_vision>},
    {.number = 483, .name = "obj_selection_text", .depth = -2000, .factory = make<obj_selection_text>},
    {.number = 484, .name = "obj_inv_select", .depth = -1500, .factory = make<obj_inv_select>},
    {.number = 485, .name = "obj_inv_rope", .parent = par_inv_cell::number, .depth = -2000, .factory = make<obj_inv_rope>},
    {.number = 487, .name = "obj_inv_bombs", .parent = par_inv_cell::number, .depth = -2000, .factory = make<obj_inv_bombs>},
    {.number = 488, .name = "obj_none", .visible = false, .factory = make<obj_none>},
    {.number = 489, .name = "par_collectable", .factory = make<par_collectable>},

    // Region exits to the world map
    {.number = 490, .name = "obj_tt_presklin_to_map", .factory = make<obj_tt_to_map>},
    {.number = 491, .name = "obj_mm_extras_title", .parent = par_menu_item::number, .depth = -50, .factory = make<obj_mm_extras_title>},
    {.number = 492, .name = "obj_tt_dashvel_to_map", .factory = make<obj_tt_to_map>},
    {.number = 493, .name = "obj_tt_emberwick_to_map", .factory = make<obj_tt_to_map>},
    {.number = 494, .name = "obj_tt_caldry_lighthouse_to_map", .factory = make<obj_tt_to_map>},
    {.number = 495, .name = "obj_tt_ashmere_to_map", .factory = make<obj_tt_to_map>},
    {.number = 496, .name = "obj_tt_quillmere_falls_to_map", .factory = make<obj_tt_to_map>},
    {.number = 497, .name = "obj_tt_wexmoor_caves_to_map", .factory = make<obj_tt_to_map>},
    {.number = 498, .name = "obj_tt_fortress_dolvane_to_map", .factory = make<obj_tt_to_map>},
    {.number = 499, .name = "obj_tt_quibbard_bazaar_to_map", .factory = make<obj_tt_to_map>},
    {.number = 500, .name = "obj_tt_brassgar_to_map", .factory = make<obj_tt_to_map>},
    {.number = 501, .name = "obj_tt_wrenscar_to_map", .factory = make<obj_tt_to_map>},
    {.number = 502, .name = "obj_tt_quolmar_to_map", .factory = make<obj_tt_to_map>},
    {.number = 503, .name = "obj_tt_ostrel_to_map", .factory = make<obj_tt_to_map>},
    {.number = 504, .name = "obj_tt_lonmere_to_map", .factory = make<obj_tt_to_map>},
    {.number = 505, .name = "obj_tt_morvaks_lair_to_map", .factory = make<obj_tt_to_map>},
    {.number = 506, .name = "obj_tt_emberwick_wunlock_to_map", .factory = make<obj_tt_to_map>},
    {.number = 507, .name = "obj_tt_presklin_wunlock_to_map", .factory = make<obj_tt_to_map>},
    {.number = 508, .name = "obj_tt_caldry_wunlock_to_map", .factory = make<obj_tt_to_map>},
    {.number = 509, .name = "obj_tt_firestone_wunlock_to_map", .factory = make<obj_tt_to_map>},
    {.number = 510, .name = "obj_tt_quillmere_wunlock_to_map", .factory = make<obj_tt_to_map>},
    {.number = 511, .name = "obj_tt_wexmoor_wunlock_to_map", .factory = make<obj_tt_to_map>},
    {.number = 512, .name = "obj_tt_fdolv_wunlock_to_map", .factory = make<obj_tt_to_map>},
    {.number = 513, .name = "obj_tt_dashvel_wunlock_to_map", .factory = make<obj_tt_to_map>},
    {.number = 514, .name = "obj_tt_quibbard_wunlock_to_map", .factory = make<obj_tt_to_map>},
    {.number = 515, .name = "obj_tt_brassgar_wunlock_to_map", .factory = make<obj_tt_to_map>},
    {.number = 516, .name = "obj_tt_wrensk_wunlock_to_map", .factory = make<obj_tt_to_map>},
    {.number = 517, .name = "obj_tt_quolmar_wunlock_to_map", .factory = make<obj_tt_to_map>},
    {.number = 518, .name = "obj_tt_ostrel_wunlock_to_map", .factory = make<obj_tt_to_map>},

    // Boulders and skull walls
    {.number = 519, .name = "par_boulder", .factory = make<par_boulder>},
    {.number = 520, .name = "obj_boulder_dashvel", .parent = par_boulder::number, .factory = make<obj_boulder>},
    {.number = 521, .name = "obj_boulder_ashme", .parent = par_boulder::number, .factory = make<obj_boulder>}, // picked; with the other boulders
    {.number = 522, .name = "obj_boulder_quillmere", .parent = par_boulder::number, .factory = make<obj_boulder>},
    {.number = 523, .name = "obj_boulder_wexmoor", .parent = par_boulder::number, .factory = make<obj_boulder>},
    {.number = 524, .name = "obj_boulder_brassgar", .parent = par_boulder::number, .factory = make<obj_boulder>},
    {.number = 525, .name = "obj_boulder_quolmar", .parent = par_boulder::number, .factory = make<obj_boulder>},
    {.number = 526, .name = "par_skull_wall", .factory = make<par_skull_wall>},
    {.number = 527, .name = "obj_skullwall_fdolv", .parent = par_skull_wall::number, .factory = make<obj_skullwall>}, // picked; with the other skull walls
    {.number = 528, .name = "obj_skullwall_quolmar", .parent = par_skull_wall::number, .factory = make<obj_skullwall>}, // picked
    {.number = 529, .name = "obj_skullwall_brassgar", .parent = par_skull_wall::number, .factory = make<obj_skullwall>}, // picked
    {.number = 530, .name = "obj_skullwall_morvak", .parent = par_skull_wall::number, .factory = make<obj_skullwall>}, // picked

    // Pick-ups, quest items, the spring and the shop goods
    {.number = 531, .name = "obj_rubie_1", .parent = par_collectable::number, .depth = -200, .factory = make<obj_rubie_1>},
    {.number = 532, .name = "obj_rubie_5", .parent = par_collectable::number, .depth = -200, .factory = make<obj_rubie_5>},
    {.number = 533, .name = "obj_rubie_10", .parent = par_collectable::number, .depth = -200, .factory = make<obj_rubie_10>},
    {.number = 534, .name = "obj_collectable_snowball", .parent = par_collectable::number, .depth = -200, .factory = make<obj_collectable_snowball>},
    {.number = 535, .name = "obj_collectable_firestone", .parent = par_collectable::number, .depth = -200, .factory = make<obj_collectable_firestone>},
    {.number = 536, .name = "obj_pomvel_berries", .depth = -500, .factory = make<obj_pomvel_berries>},
    {.number = 537, .name = "obj_fire_diamond", .depth = -500, .factory = make<obj_fire_diamond>},
    {.number = 538, .name = "obj_ice_crystal", .depth = -500, .factory = make<obj_ice_crystal>},
    {.number = 539, .name = "obj_crystal_of_reflection", .depth = -500, .factory = make<obj_crystal_of_reflection>},
    {.number = 540, .name = "obj_collectable_bell", .depth = -500, .factory = make<obj_collectable_bell>},
    {.number = 541, .name = "obj_necklace", .depth = -500, .factory = make<obj_necklace>},
    {.number = 542, .name = "obj_crystal_of_vision", .depth = -500, .factory = make<obj_crystal_of_vision>},
    {.number = 543, .name = "obj_book_of_velmora", .depth = -500, .factory = make<obj_book_of_velmora>},
    {.number = 544, .name = "obj_winged_helmet", .depth = -450, .factory = make<obj_winged_helmet>},
    {.number = 545, .name = "obj_wol", .factory = make<obj_wol>},
    {.number = 546, .name = "obj_shop_lamp_oil", .factory = make<obj_shop_lamp_oil>},
    {.number = 547, .name = "obj_shop_rope", .factory = make<obj_shop_rope>},
    {.number = 548, .name = "obj_mm_god_toggle", .parent = par_menu_item::number, .depth = -50, .factory = make<obj_mm_god_toggle>},
    {.number = 549, .name = "obj_shop_bombs", .factory = make<obj_shop_bombs>},

    // Thrown and laid items
    {.number = 550, .name = "obj_magic_sword_hurt", .depth = -200, .factory = make<obj_magic_sword_hurt>},
    {.number = 551, .name = "test_rope", .factory = make<test_rope>}, // picked; placed in rooms, it steps before the hero and its boxes: it sees the swing of the frame before
    {.number = 552, .name = "obj_item_rope", .depth = -200, .factory = make<obj_item_rope>},
    {.number = 553, .name = "obj_snowball", .depth = -200, .factory = make<obj_snowball>},
    {.number = 554, .name = "obj_firestone_hurt_straight", .depth = -200, .factory = make<obj_firestone_hurt_straight>},
    {.number = 555, .name = "obj_firestone_hurt_up", .depth = -200, .factory = make<obj_firestone_hurt_up>},
    {.number = 556, .name = "obj_firestone_hurt_down", .depth = -200, .factory = make<obj_firestone_hurt_down>},
    {.number = 557, .name = "obj_item_bomb", .depth = -200, .factory = make<obj_item_bomb>},
    {.number = 558, .name = "obj_bomb_radius", .depth = -300, .factory = make<obj_bomb_radius>},
    {.number = 559, .name = "obj_bomb_hurt_1", .depth = -300, .factory = make<obj_bomb_hurt_1>},
    {.number = 560, .name = "obj_bomb_hurt_2", .depth = -300, .factory = make<obj_bomb_hurt_2>},
    {.number = 561, .name = "obj_bomb_hurt_3", .depth = -300, .factory = make<obj_bomb_hurt_3>},
    {.number = 562, .name = "obj_bomb_hurt_4", .depth = -300, .factory = make<obj_bomb_hurt_4>},
    {.number = 563, .name = "obj_bomb_hurt_5", .depth = -300, .factory = make<obj_bomb_hurt_5>},
    {.number = 564, .name = "obj_player_power_glove_attack", .depth = -300, .factory = make<obj_player_power_glove_attack>},
    {.number = 565, .name = "obj_book_of_velmora_throwable", .depth = -200, .factory = make<obj_book_of_velmora_throwable>},

    // Raft spawners, villagers and their props
    {.number = 566, .name = "raft_spawn_left", .visible = false, .factory = make<raft_spawn_left>},
    {.number = 567, .name = "raft_spawn_right", .visible = false, .factory = make<raft_spawn_right>},
    {.number = 568, .name = "obj_npc_jorla", .parent = par_npc::number, .factory = make<obj_npc_jorla>},
    {.number = 569, .name = "obj_npc_iseth", .parent = par_npc::number, .factory = make<obj_npc_iseth>},
    {.number = 570, .name = "obj_npc_emrit", .parent = par_npc::number, .factory = make<obj_npc_emrit>},
    {.number = 571, .name = "obj_npc_pelgan", .parent = par_npc::number, .factory = make<obj_npc_pelgan>},
    {.number = 572, .name = "obj_npc_dovrins_daughter", .parent = par_npc::number, .factory = make<obj_npc_dovrins_daughter>},
    {.number = 573, .name = "obj_npc_sorvik", .parent = par_npc::number, .factory = make<obj_npc_sorvik>},
    {.number = 574, .name = "obj_npc_dovrin", .parent = par_npc::number, .factory = make<obj_npc_dovrin>},
    {.number = 575, .name = "obj_npc_fentiro", .parent = par_npc::number, .factory = make<obj_npc_fentiro>},
    {.number = 576, .name = "obj_npc_tessik", .parent = par_npc::number, .factory = make<obj_npc_tessik>},
    {.number = 577, .name = "obj_npc_fish_lady", .parent = par_npc::number, .factory = make<obj_npc_fish_lady>},
    {.number = 578, .name = "obj_npc_ressa", .parent = par_npc::number, .factory = make<obj_npc_ressa>},
    {.number = 579, .name = "obj_npc_yarsim", .parent = par_npc::number, .factory = make<obj_npc_yarsim>},
    {.number = 580, .name = "obj_npc_ressas_crab", .factory = make<obj_npc_ressas_crab>},
    {.number = 581, .name = "obj_npc_fairy_a", .parent = par_npc::number, .factory = make<obj_npc_fairy_a>},
    {.number = 582, .name = "obj_npc_fairy_b", .parent = par_npc::number, .factory = make<obj_npc_fairy_b>},
    {.number = 583, .name = "obj_npc_crone", .parent = par_npc::number, .factory = make<obj_npc_crone>},
    {.number = 584, .name = "obj_npc_ilvane", .parent = par_npc::number, .factory = make<obj_npc_ilvane>},
    {.number = 585, .name = "obj_dovrin_chains", .factory = make<obj_dovrin_chains>},
    {.number = 586, .name = "obj_ardwyn_gong", .factory = make<obj_ardwyn_gong>},
    {.number = 587, .name = "obj_npc_ardwyn", .parent = par_npc::number, .factory = make<obj_npc_ardwyn>},

    // Parents of the hero and of the menu rows, the controller, shared screens and fades
    {.number = 588, .name = "par_moveable", .factory = make<par_moveable>},
    {.number = 589, .name = "par_menu_item"},
    {.number = 591, .name = "obj_controller", .persistent = true, .factory = make<obj_controller>},
    {.number = 592, .name = "obj_block_fx", .depth = -205, .factory = make<obj_block_fx>},
    {.number = 593, .name = "obj_subtitles", .depth = -1000, .factory = make<obj_subtitles>},
    {.number = 594, .name = "obj_flash", .depth = -215, .factory = make<obj_flash>}, // picked; beside the darkness overlay (595) it switches off
    {.number = 595, .name = "obj_dark_room", .depth = -490, .factory = make<obj_dark_room>}, // picked depth: over the hero (-400) and the helmet reward (-450), under cutscenes and screens
    {.number = 596, .name = "obj_game_over", .depth = -1000, .factory = make<obj_game_over>},
    {.number = 597, .name = "obj_goclock", .depth = -2000, .factory = make<obj_goclock>}, // picked; after the game-over screen (596) that makes it
    {.number = 598, .name = "obj_locked_message", .depth = -1000, .factory = make<obj_locked_message>},
    {.number = 599, .name = "obj_not_enough_money", .depth = -1000, .factory = make<obj_not_enough_money>},
    {.number = 600, .name = "obj_collect_pause", .depth = -300, .factory = make<obj_collect_pause>},
    {.number = 601, .name = "obj_lifeup_cs", .depth = -200, .factory = make<obj_lifeup_cs>},
    {.number = 602, .name = "obj_fade", .depth = -1000, .persistent = true, .factory = make<obj_fade>},
    {.number = 603, .name = "obj_fade_cs", .depth = -200, .factory = make<obj_fade_cs>},
    {.number = 604, .name = "obj_fade_cs2", .depth = -200, .factory = make<obj_fade_cs2>},
    {.number = 605, .name = "obj_fade_cs3", .depth = -200, .factory = make<obj_fade_cs3>},
    {.number = 606, .name = "obj_fade_intro", .depth = -1000, .factory = make<obj_fade_intro>},
    {.number = 607, .name = "obj_fade_ending", .depth = -1000, .factory = make<obj_fade_ending>},
    {.number = 608, .name = "obj_fade_ending_2", .depth = -1000, .factory = make<obj_fade_ending_2>},
    {.number = 609, .name = "obj_fade_opening", .depth = -200, .persistent = true, .factory = make<obj_fade_opening>},
    {.number = 610, .name = "obj_fade_bootup", .depth = -1000, .factory = make<obj_fade_bootup>},
    {.number = 611, .name = "obj_win_arrow", .factory = make<obj_win_arrow>}, // picked; with the short screens
    {.number = 612, .name = "version_bot", .depth = -1000, .factory = make<version_bot>},
    {.number = 613, .name = "obj_demo_message", .factory = make<obj_demo_message>}, // picked; with the short screens
    {.number = 614, .name = "obj_cheat", .factory = make<obj_cheat>},

    // The hero and its boxes
    {.number = 615, .name = "obj_player_attack", .depth = -200, .factory = make<obj_player_attack>},
    {.number = 616, .name = "obj_player", .parent = par_moveable::number, .depth = -400, .factory = make<obj_player>},
    {.number = 617, .name = "obj_player_mask", .depth = -10, .visible = false, .factory = make<obj_player_mask>}, // a box to test against, not a picture
    {.number = 618, .name = "obj_player_climb", .depth = -205, .factory = make<obj_player_climb>},
    {.number = 619, .name = "obj_player_block_mask", .depth = -10, .factory = make<obj_player_block_mask>},

    // Keys, world map and menus
    {.number = 620, .name = "obj_key_presklin_area_5", .depth = -200, .factory = make<obj_key>},
    {.number = 621, .name = "obj_key_ewick_area_1_1", .depth = -200, .factory = make<obj_key>},
    {.number = 622, .name = "obj_key_ewick_area_1_2", .depth = -200, .factory = make<obj_key_ewick_area_1_2>},
    {.number = 623, .name = "obj_key_clhouse_area_1", .depth = -200, .factory = make<obj_key>},
    {.number = 624, .name = "obj_key_qffalls_area_5", .depth = -200, .factory = make<obj_key>},
    {.number = 625, .name = "obj_key_fdolv_area_3", .depth = -200, .factory = make<obj_key>},
    {.number = 626, .name = "obj_key_qbzr_area_4", .depth = -200, .factory = make<obj_key>},
    {.number = 627, .name = "obj_key_wscar_area_1", .depth = -200, .factory = make<obj_key>},
    {.number = 628, .name = "obj_key_quolmar_area_2", .depth = -200, .factory = make<obj_key>},
    {.number = 629, .name = "obj_key_ostrel_area_3", .depth = -200, .factory = make<obj_key>},
    {.number = 630, .name = "obj_key_morvak_area_6", .depth = -200, .factory = make<obj_key>},
    {.number = 631, .name = "ewick_key_trigger", .factory = make<ewick_key_trigger>},
    {.number = 632, .name = "obj_face_presklin", .factory = make<obj_face_presklin>},
    {.number = 633, .name = "obj_face_dashvel", .factory = make<obj_face_dashvel>},
    {.number = 634, .name = "obj_face_emberwick", .factory = make<obj_face_emberwick>},
    {.number = 635, .name = "obj_face_ashmere", .factory = make<obj_face_ashmere>},
    {.number = 636, .name = "obj_face_fortress_dolvane", .factory = make<obj_face_fortress_dolvane>},
    {.number = 637, .name = "obj_face_morvaks_lair", .factory = make<obj_face_morvaks_lair>},
    {.number = 638, .name = "obj_face_quolmar", .factory = make<obj_face_quolmar>},
    {.number = 639, .name = "obj_face_quibbard_bazaar", .factory = make<obj_face_quibbard_bazaar>},
    {.number = 640, .name = "obj_face_lonmere", .factory = make<obj_face_lonmere>},
    {.number = 641, .name = "obj_face_ostrel", .factory = make<obj_face_ostrel>},
    {.number = 642, .name = "obj_face_brassgar", .factory = make<obj_face_brassgar>},
    {.number = 643, .name = "obj_face_wexmoor_caves", .factory = make<obj_face_wexmoor_caves>},
    {.number = 644, .name = "obj_face_wrenscar", .factory = make<obj_face_wrenscar>},
    {.number = 645, .name = "obj_face_quillmere_falls", .factory = make<obj_face_quillmere_falls>},
    {.number = 646, .name = "obj_face_caldry_lighthouse", .factory = make<obj_face_caldry_lighthouse>},
    {.number = 647, .name = "par_main_menu", .factory = make<par_main_menu>},
    {.number = 648, .name = "obj_ladder_floor", .visible = false, .terrain = true, .factory = make<obj_ladder_floor>},
    {.number = 649, .name = "obj_main_menu", .parent = par_main_menu::number, .depth = -10, .factory = make<obj_main_menu>},
    {.number = 650, .name = "obj_save_menu", .parent = par_main_menu::number, .depth = -10, .factory = make<obj_save_menu>},
    {.number = 651, .name = "obj_options_menu", .parent = par_main_menu::number, .depth = -10, .factory = make<obj_options_menu>},
    {.number = 652, .name = "obj_load_menu", .parent = par_main_menu::number, .depth = -10, .factory = make<obj_load_menu>},
    {.number = 653, .name = "obj_endgame_menu", .parent = par_main_menu::number, .depth = -10, .factory = make<obj_endgame_menu>},
    {.number = 654, .name = "obj_newgame_menu", .parent = par_main_menu::number, .depth = -10, .factory = make<obj_newgame_menu>},
    {.number = 655, .name = "obj_map_border", .factory = make<obj_map_border>},
    {.number = 656, .name = "obj_mm_continue", .parent = par_menu_item::number, .depth = -50, .factory = make<obj_mm_continue>},
    {.number = 657, .name = "obj_mm_load", .parent = par_menu_item::number, .depth = -50, .factory = make<obj_mm_load>},
    {.number = 658, .name = "obj_mm_save", .parent = par_menu_item::number, .depth = -50, .factory = make<obj_mm_save>},
    {.number = 659, .name = "obj_mm_game_one", .parent = par_menu_item::number, .depth = -50, .factory = make<obj_mm_game_one>},
    {.number = 660, .name = "obj_mm_game_two", .parent = par_menu_item::number, .depth = -50, .factory = make<obj_mm_game_two>},
    {.number = 661, .name = "obj_mm_game_three", .parent = par_menu_item::number, .depth = -50, .factory = make<obj_mm_game_three>},
    {.number = 662, .name = "obj_mm_new", .parent = par_menu_item::number, .depth = -50, .factory = make<obj_mm_new>},
    {.number = 663, .name = "obj_mm_extras", .parent = par_menu_item::number, .depth = -50, .factory = make<obj_mm_extras>},
    {.number = 664, .name = "obj_mm_yes", .parent = par_menu_item::number, .depth = -50, .factory = make<obj_mm_yes>},
    {.number = 665, .name = "obj_mm_yes_new", .parent = par_menu_item::number, .depth = -50, .factory = make<obj_mm_yes_new>},
    {.number = 666, .name = "obj_mm_no", .parent = par_menu_item::number, .depth = -50, .factory = make<obj_mm_no>},
    {.number = 667, .name = "obj_mm_remastered", .parent = par_menu_item::number, .depth = -50, .factory = make<obj_mm_remastered>},
    {.number = 668, .name = "obj_mm_fullscreen", .parent = par_menu_item::number, .depth = -50, .factory = make<obj_mm_fullscreen>},
    {.number = 669, .name = "obj_mm_aspect", .parent = par_menu_item::number, .depth = -50, .factory = make<obj_mm_aspect>},
    {.number = 670, .name = "obj_mm_subtitles", .parent = par_menu_item::number, .depth = -50, .factory = make<obj_mm_subtitles>},
    {.number = 671, .name = "obj_mm_autosave", .parent = par_menu_item::number, .depth = -55, .factory = make<obj_mm_autosave>},
    {.number = 672, .name = "obj_mm_back", .parent = par_menu_item::number, .depth = -50, .factory = make<obj_mm_back>},
    {.number = 673, .name = "obj_mm_end_game", .parent = par_menu_item::number, .depth = -50, .factory = make<obj_mm_end_game>},
    {.number = 674, .name = "obj_mm_game_menu", .parent = par_menu_item::number, .depth = -50, .factory = make<obj_mm_game_menu>},
    {.number = 675, .name = "obj_mm_options_title", .parent = par_menu_item::number, .depth = -50, .factory = make<obj_mm_options_title>},
    {.number = 676, .name = "obj_mm_save_title", .parent = par_menu_item::number, .depth = -50, .factory = make<obj_mm_save_title>},
    {.number = 677, .name = "obj_mm_load_title", .parent = par_menu_item::number, .depth = -50, .factory = make<obj_mm_load_title>},
    {.number = 678, .name = "obj_mm_endgame_title", .parent = par_menu_item::number, .depth = -50, .factory = make<obj_mm_endgame_title>},
    {.number = 679, .name = "obj_mm_newgame_title", .parent = par_menu_item::number, .depth = -50, .factory = make<obj_mm_newgame_title>},
    {.number = 680, .name = "obj_mm_options", .parent = par_menu_item::number, .depth = -50, .factory = make<obj_mm_options>},
    {.number = 681, .name = "obj_mm_select", .depth = -50, .factory = make<obj_mm_select>},
    {.number = 682, .name = "obj_mm_start_game", .parent = par_menu_item::number, .depth = -50, .factory = make<obj_mm_start_game>},
    {.number = 683, .name = "obj_mm_title", .parent = par_menu_item::number, .depth = -50, .factory = make<obj_mm_title>},

    // World-map cursor, cutscene viewer, joke mode
    {.number = 684, .name = "obj_glimstar_cursor", .parent = par_moveable::number, .depth = -10, .factory = make<obj_glimstar_cursor>},
    {.number = 685, .name = "cutscene_man", .factory = make<cutscene_man>},
    {.number = 686, .name = "cs_viewer", .depth = -200, .factory = make<cs_viewer>},
    {.number = 687, .name = "cs_select", .depth = -300, .factory = make<cs_select>},
    {.number = 688, .name = "obj_vurazezodedi", .depth = -4000, .factory = make<obj_vurazezodedi>},
    // the cutscene viewer's own selector
    {.number = 689, .name = "cs_viewer_select", .parent = obj_mm_select::number, .depth = -300, .factory = make<cs_viewer_select>},
};
// clang-format on

constexpr const ObjectRow* row_of(int number) {
    // Walks the whole table from the front and does not count on the numbers being in order. That
    // makes it fit for the compile-time checks below: parents_exist gets a right answer even when
    // a misplaced row makes numbers_ascend fail, so each assertion reports its own mistake. At run
    // time find_object does the same job by binary search.
    for (const ObjectRow& r : rows)
        if (r.number == number) return &r;
    // A null result means that no row carries the number. Gaps are normal in this table: 3 and
    // 590, for example, belong to no type.
    return nullptr;
}

// Checks the order on which the binary search in find_object(int) rests. Only the order is
// required, not an unbroken run: 2 followed by 4 passes, 4 followed by 2 fails, and so does 2
// followed by 2. Because of the gaps a row's position is not its number; number 4 sits at index 3.
// Nothing may therefore index the table by object number.
constexpr bool numbers_ascend() {
    // Testing the first row is enough to keep all numbers at zero or above, since every later one
    // must be greater than the one before it. Negative values stay free to mean "none":
    // object_number returns -1 for an unknown name, and a negative parent means that a row has no
    // parent.
    if (rows[0].number < 0) return false;
    // Starts at 1 because each row is compared with the one before it. The comparison is "greater
    // or equal", so a repeated number fails as well; with a plain "greater" two rows could share a
    // number and a lookup would find only the first of them.
    for (std::size_t i = 1; i < std::size(rows); ++i)
        if (rows[i - 1].number >= rows[i].number) return false;
    return true;
}

// Checks each stated parent against the whole table, since a parent may stand after its child:
// obj_extras_menu is row 2 and its parent, par_main_menu, is row 647. A negative parent is
// accepted as "no parent" and is not looked up.
constexpr bool parents_exist() {
    // The two failures are a row that names itself, which would keep row_is_a on the same row for
    // ever, and a parent number with no row, at which the climb would end early and the type would
    // silently drop out of its family. A parent chain has to end at a row without a parent; in
    // this table each parent is itself such a row, so a climb takes one step at most.
    for (const ObjectRow& r : rows)
        if (r.parent >= 0 && (r.parent == r.number || !row_of(r.parent))) return false;
    return true;
}

// Ties the number a class states about itself to the row it is listed on. Game code asks for a
// type through the class, as in instance_create_depth(x, y, -1000, obj_fade_intro::number), while
// the table decides which factory answers to that number. If the two disagreed, the call would
// create an instance of some other type.
constexpr bool classes_match_rows() {
    // A negative factory number means that the class is not bound to one row, and the row is
    // passed over. This is how one class can serve many rows: obj_door stands on row 340, 341 and
    // the other doors, and RoomSpawner on all the room spawners, which no single number could
    // match. The check is worth nothing for such rows, so their number and name have to be right
    // by hand.
    for (const ObjectRow& r : rows)
        if (r.factory.number >= 0 && r.factory.number != r.number) return false;
    return true;
}

// Holds the rows marked terrain to what that mark promises: the type has no events to run and is
// not drawn. A type that needs a Step or a picture must not carry the mark, even when it acts as a
// solid.
constexpr bool terrain_is_plain_and_hidden() {
    // The rule goes one way only. A hidden row need not be terrain: input_controller_object is
    // hidden and is not marked. Nor does the mark pass from parent to child: wrensk_wh_barrier has
    // obj_solid, a terrain row, as its parent, yet is not marked itself, so this check leaves it
    // free to have events and be drawn. Each row is judged by its own fields.
    for (const ObjectRow& r : rows)
        if (r.terrain && (r.visible || r.factory.has_events)) return false;
    return true;
}

// The four checks run while the file compiles and cost nothing in the game; they are possible
// because the table is constexpr. For this one a new row has to be put in at its place by number,
// even when its family stands elsewhere: obj_mm_vibration (426) is a menu row in the middle of the
// doors. Appended at the end instead, it would break the build here and not go missing in a lookup
// later.
static_assert(numbers_ascend(), "object rows must ascend by number, each number once");
// Removing a parent row while children still name it stops the build here. Without this the
// children would still be registered, with a parent number that leads nowhere.
static_assert(parents_exist(), "every parent must be a row of its own");
// Catches the slip that is easiest to make when a row is copied and its number edited but its
// factory left alone: if the class states a number of its own, it no longer agrees with the row.
static_assert(classes_match_rows(), "a class must sit on the row of its own number");
// A marker kind that gains an event handler, or loses its ".visible = false", fails here until its
// terrain mark is taken off.
static_assert(terrain_is_plain_and_hidden(), "terrain kinds have no events and are not drawn");

} // namespace

// Hands out a view of the table, not a copy. The array has static storage, so the span stays valid
// for the whole run, and its elements are const. The rows come in ascending order of number, but
// with gaps: to get from a number to its row use find_object, not the span's index.
std::span<const ObjectRow> object_table() {
    return rows;
}

// The lookup by number, used for every step of the climb in row_is_a. It accepts any int: numbers
// in a gap, beyond the end or below zero give null, so callers need not check a number first. The
// pointer leads into the static table and must not be freed; it stays valid for the whole run.
const ObjectRow* find_object(int number) {
    // Halves the range until it stands on the first row whose number is not less than the one
    // asked for, about ten comparisons for this table. That is correct only for ascending rows,
    // which the assertion on numbers_ascend guarantees. The lambda compares a row with a bare int,
    // so no dummy row has to be built for the search.
    const auto it = std::lower_bound(std::begin(rows), std::end(rows), number,
                                     [](const ObjectRow& r, int n) { return r.number < n; });
    // The search finds a place, not a match, so the number is compared once more. Asked for 4 it
    // stops on row 4 and returns it; asked for 3 it also stops on row 4, the numbers differ, and
    // the result is null. Asked for 700 it runs to the end, and that test has to come first
    // because the end may not be read. Asked for -1 it stops on row 0, which again does not match.
    return it != std::end(rows) && it->number == number ? it : nullptr;
}

// The lookup by name. The rows are not sorted by name, so it reads from the front until one fits,
// up to the whole table for an unknown name; the lookup by number is the cheaper one where a
// number is at hand. The name is the row's, not the class's: "obj_door" finds nothing, because
// that class serves rows with longer names such as "obj_door_to_house_from_presklin".
const ObjectRow* find_object(std::string_view name) {
    // The whole name is compared and case counts: "flying_enemy_spawn_purple_Stingwing_left" is
    // found only with its capital S. No assertion keeps names unique as one does for numbers; if
    // two rows shared a name, the one with the lower number would be returned.
    const auto it = std::find_if(std::begin(rows), std::end(rows),
                                 [name](const ObjectRow& r) { return r.name == name; });
    // On an array the iterator is a plain pointer, so it can be returned as it is; the end
    // position becomes null for the caller.
    return it != std::end(rows) ? it : nullptr;
}

// Turns a name into the number that the rest of the game uses for the type, for callers that have
// no use for the row itself.
int object_number(std::string_view name) {
    const ObjectRow* r = find_object(name);
    // The result for an unknown name is -1, which no row can have. Compare with zero and do not
    // test for truth: 0 is a real answer, the number of obj_fade_message. Passing -1 on to
    // find_object is harmless and gives null.
    return r ? r->number : -1;
}

namespace {

// Tells whether a row is the given type or descends from it. The row itself counts: obj_solid is
// an obj_solid. Relations come from the parent numbers in the table, not from the inheritance of
// the C++ classes, so the two have to be kept in agreement where code relies on both.
bool row_is_a(const ObjectRow* r, int ancestor) {
    // Climbs one parent at a time. For cs_viewer_select (689) and ancestor 681, row 689 does not
    // match, its parent 681 does, and the answer is true. For obj_solid (9) and ancestor 17, row 9
    // does not match, its negative parent makes find_object return null, and the loop ends. The
    // same null test covers a null row passed in, which is related to nothing.
    for (; r; r = find_object(r->parent))
        if (r->number == ancestor) return true;
    // Reached when the top of the family has been passed without a match.
    return false;
}

// The marker pass's alpha for the types it hides or shows, from the first frame on.
double start_alpha(const ObjectRow& r) {
    // A type that no entry covers, itself or through a parent, starts fully opaque.
    double alpha = 1;
    // The list is read to its end without a break, so when several entries cover a row the last
    // one wins. An entry also reaches the children of its type: one for obj_solid (9) would set
    // the alpha of wrensk_wh_barrier (37) and obj_obstacle_block (38) too. To give a child a value
    // of its own, its entry has to stand after the parent's; the other way round the parent's
    // value would replace it.
    for (const MarkerAlpha& m : marker_alphas())
        if (row_is_a(&r, m.object)) alpha = m.alpha;
    return alpha;
}

} // namespace

// Copies the table into the engine's registry, one entry per row. What the engine receives differs
// from the row in three ways: the name becomes a string of its own, the start alpha is worked out
// here, and of the factory only the create function is passed on. The factory's number and
// has_events serve the compile-time checks above and go no further.
void register_objects(eng::Registry& registry) {
    // Rows are added in ascending number, so a child can be added before its parent:
    // obj_extras_menu (2) goes in long before par_main_menu (647). The parent is passed as a bare
    // number, and nothing in this loop asks the registry about it. start_alpha climbs through the
    // static table instead, which is complete from the start, so it finds the parent whatever has
    // been registered so far.
    for (const ObjectRow& r : rows) {
        // The fields are named, and C++ requires such names to follow the order in which the
        // struct declares its members, so a new field goes in at its declared place and not simply
        // at the end. Whatever a row leaves out arrives here as ObjectRow's default. That includes
        // the factory: par_menu_item (589), obj_mm_default (105) and obj_mm_vibration (426) name
        // none and are registered all the same, so they can be looked up and, like 589, serve as a
        // parent.
        registry.add(eng::ObjectInfo{.number = r.number,
                                     .name = std::string(r.name),
                                     .parent = r.parent,
                                     .sprite = r.sprite,
                                     .depth = r.depth,
                                     .visible = r.visible,
                                     .alpha = start_alpha(r),
                                     .persistent = r.persistent,
                                     .terrain = r.terrain,
                                     .factory = r.factory.create});
    }
}

} // namespace game
