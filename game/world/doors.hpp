// The doors between areas: par_door keeps the one latch and timer every door has, and one door
// class serves every door object, reading its destination, arrival and kind from the door table.
#pragma once

#include "engine/world/instance.hpp"
#include "game/globals.hpp"
#include "game/objects.hpp"
#include "game/vars.hpp"

#include <optional>
#include <span>
#include <string_view>
#include <utility>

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

// Every door of the island, region by region (game/world/island_tables.hpp, written from
// tools/island/tables.py).
std::span<const DoorDesc> door_table();
const DoorDesc* find_door(std::string_view name);

// The first arrival point that a door puts into the room, if any door leads there.
std::optional<std::pair<double, double>> first_arrival(int room);

#define OWN_VARS(X) X(bool, triggered) /* holds off the door verb after the locked box */
class par_door : public eng::Instance {
public:
    static constexpr int number = 339;

    GLIMSTAR_VARS(eng::Instance, OWN_VARS);

    void create() override;
    void alarm_event(int n) override;
};
#undef OWN_VARS

// Every obj_door_ object: the door step with its own row of the table.
class obj_door : public par_door {
public:
    static constexpr int number = -1; // one class for many rows

    void create() override;
    void step() override;

    const DoorDesc* desc = nullptr;

private:
    int obstacle = -1, boss = -1; // object numbers, -1: none
    void locked_branch();
    void room_change();
};

} // namespace game
