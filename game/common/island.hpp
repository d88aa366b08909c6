// The shape of the island's rows (game/common/island_tables.hpp, written from
// tools/island/tables.py): the doors, the raft doors, the world-map faces, the region exits, the
// keys, the regions' map points and the raft rooms. The world runs on them; the saved game and the
// controller read them too.
#pragma once

#include "game/globals.hpp"

#include <array>
#include <string_view>

namespace game {

// What a door does besides the room change, and where in it.
enum class DoorEffect {
    none,
    shop_reset, // after the facing: shop_cs_played false
    quolmar_cs, // after the facing: scripted_cs_trigger false while quolmar_1_dead is false
    ostrel_cs,  // before the spawn point: scripted_cs_trigger false
};

// One door object. A key door names its flag, an obstacle door its boulder, the boss-locked door
// its boss; the others leave them empty.
struct DoorDesc {
    std::string_view name; // the door object
    int in = -1;           // the room it stands in
    int to = -1;           // room_destination
    double spawn_x = 0, spawn_y = 0;
    double facing = 1; // fade_flipped
    Value Globals::*key = nullptr;
    std::string_view obstacle; // locked while one overlaps the door
    std::string_view boss;     // locked while one exists anywhere in the room
    DoorEffect effect = DoorEffect::none;
};

// Where a raft door puts the hero (spawn and fade_flipped) and which room it leads to.
struct AutodoorDesc {
    std::string_view name; // the door object
    int in = -1;           // the room it stands in
    int to = -1;           // room_destination
    double spawn_x = 0, spawn_y = 0;
    double facing = 1;
};

// One region marker of the world map.
struct FaceDesc {
    std::string_view name;           // the face object
    Value Globals::*flag = nullptr;  // nullptr: always open
    int room = -1;                   // the region's first area
    double spawn_x = 0, spawn_y = 0; // player_spawn_x, player_spawn_y
    double facing = 1;               // fade_flipped
    std::string_view texture_group;  // loaded at the confirm
    std::array<int, 4> sprites{};    // default (English, Spanish, Italian, Russian), French,
                                     // German, Dutch
};

// One region exit back to the world map.
struct ExitDesc {
    std::string_view name;         // the exit object
    double map_x = 0, map_y = 0;   // cursor_spawn_x, cursor_spawn_y: the exit's own region
    bool clears_shop_flag = false; // shop_cs_played false after the map point (plain strikes)
    // Unlocking exits: the flag the first strike sets and the opened region's map point.
    Value Globals::*opens = nullptr;
    double first_x = 0, first_y = 0;
    int delay = 0; // Steps after creation during which the exit does nothing
};

// One area key.
struct KeyDesc {
    std::string_view name; // the key object
    Value Globals::*flag = nullptr;
    std::string_view clock;      // the waiting keys' counter: its name, "" for none
    bool waits_for_puff = false; // not taken while a death puff is in the room
};

// Where a region lies on the map and its number, which its first area stores in last_area_x/y
// and in_world.
struct RegionEntry {
    std::string_view room; // the first area
    double last_area_x = 0, last_area_y = 0, in_world = 0;
};

// One raft room: its raft, the point each spawner makes it at, and the door that the left
// spawner makes with it.
struct RaftRoom {
    int room = -1;
    bool lava = false; // obj_lava_raft, else obj_raft
    double left_x = 0, left_y = 0, right_x = 0, right_y = 0;
    std::string_view door; // "" for none
    double door_x = 0, door_y = 0;
};

} // namespace game
