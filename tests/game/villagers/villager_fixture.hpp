// The shop's and the wizard's suites: the world fixture in a room of a chosen number with a floor
// along y 200, still stand-ins for the weapons, and the counts the tests ask for.
#pragma once

#include "tests/game/world/world_fixture.hpp"

#include <string>

namespace villagertest {

class VillagerTest : public worldtest::WorldTest {
public:
    static constexpr double floor_y = 200;
    static constexpr double standing_y = 184; // a 32-pixel villager's origin on the floor

    // Enters room `number` (its package room replaced) with a floor and the given lines.
    void floor_room(int number, const std::string& lines = "") {
        sim.room_text("room " + std::to_string(number) + " test_room\nsize 640 240\n" +
                      "instance obj_solid 0 200 xscale=40 yscale=1\n" + lines);
    }
    // A weapon that keeps still where it is put (its own flight is not what is tested).
    eng::Instance* still_weapon(int kind, double x, double y) {
        stand_in<worldtest::Inert>(kind);
        return make(kind, x, y, -200);
    }
    int count(int obj) { return eng::instance_number(obj); }
};

} // namespace villagertest
