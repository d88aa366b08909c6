// The doors between areas: par_door keeps the one latch and timer every door has, and one door
// class serves every door object, reading its destination, arrival and kind from the door table.
#pragma once

#include "engine/world/instance.hpp"
#include "game/common/island.hpp"
#include "game/globals.hpp"
#include "game/objects.hpp"
#include "game/vars.hpp"

#include <optional>
#include <span>
#include <string_view>
#include <utility>

namespace game {

// Every door of the island, region by region (game/common/island_tables.hpp, written from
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
