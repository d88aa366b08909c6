#include "game/villagers/bounce.hpp"

#include "engine/world/world.hpp"
#include "game/common/enemy_kit.hpp"
#include "game/common/hero_weapons.hpp"
#include "game/common/items.hpp"
#include "game/globals.hpp"

namespace game {

namespace {

struct Bounce {
    int weapon;
    bool by_touch = false;  // the villager's own mask meets it, wherever its origin is
    bool in_flight = false; // only while the bomb has not landed
    bool removed = true;    // every instance of it goes after the bounce
};

constexpr Bounce bounces[] = {
    {.weapon = obj_magic_sword_hurt::number},
    {.weapon = obj_firestone_hurt_straight::number},
    {.weapon = obj_bomb_radius::number, .by_touch = true, .removed = false},
    {.weapon = obj_item_bomb::number, .in_flight = true},
    {.weapon = obj_player_power_glove_attack::number, .removed = false},
    {.weapon = obj_snowball::number},
};

} // namespace

void bounce_weapons(const eng::Instance& villager, double reach) {
    for (const Bounce& b : bounces) {
        if (!eng::instance_exists(b.weapon)) continue;
        if (b.in_flight && global().bomb_grounded) continue;
        if (b.by_touch ? !touches(villager, b.weapon) : !near(villager, b.weapon, reach)) continue;
        deflect(villager, b.weapon, spark_depth, Edge::left);
        if (b.removed) eng::instance_destroy(b.weapon);
    }
}

} // namespace game
