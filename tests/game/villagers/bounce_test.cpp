// The hero's weapons glancing off the shopkeeper and the wizard: which count within the square,
// which go, and one sound and one spark for all of a moment's hits.
#include "tests/game/villagers/villager_fixture.hpp"

#include "engine/audio/audio.hpp"
#include "engine/world/world.hpp"
#include "game/assets/rooms.hpp"
#include "game/assets/sounds.hpp"
#include "game/common/items.hpp"
#include "game/common/sparks.hpp"
#include "game/villagers/shop.hpp"
#include "game/villagers/wizard.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace villagertest {
namespace {

using game::obj_block_fx;

struct Villager {
    const char* name;
    int object;
    int room;
    double square;
};
const Villager villagers[] = {
    {"wizard", game::obj_npc_yarsim::number, game::rooms::dashvel_area_3, 40},
    {"shopkeeper", game::obj_npc_pelgan::number, game::rooms::dashvel_area_2, 30},
};

constexpr double vx = 300, vy = VillagerTest::standing_y;

class Bounce : public VillagerTest {
public:
    void villager(const Villager& v) {
        eng::audio_stop_all(); // the last case's sound would hold this one's back
        floor_room(v.room);
        make(v.object, vx, vy);
    }
    std::size_t deflections() { return sounds(game::snd_deflect); }
};

TEST_F(Bounce, EachWeaponGlancesOffWithinTheSquare) {
    struct Case {
        const char* what;
        int weapon;
        double dx, dy; // from the villager, in squares (1: on the edge)
        bool grounded; // the bomb has landed
        bool bounces, removed;
    };
    const double out = 1.025; // one pixel past the wizard's square, 1.2 past the shopkeeper's
    const Case cases[] = {
        {"shot on the edge", game::obj_magic_sword_hurt::number, 1, 0, false, true, true},
        {"shot past it", game::obj_magic_sword_hurt::number, out, 0, false, false, false},
        {"firestone on a corner", game::obj_firestone_hurt_straight::number, -1, 1, false, true,
         true},
        {"firestone below it", game::obj_firestone_hurt_straight::number, 0, out, false, false,
         false},
        {"bomb in flight", game::obj_item_bomb::number, 0.5, -0.5, false, true, true},
        {"bomb on the ground", game::obj_item_bomb::number, 0.5, 0, true, false, false},
        {"glove", game::obj_player_power_glove_attack::number, -1, 0, false, true, false},
        {"snowball", game::obj_snowball::number, 0, -1, false, true, true},
        {"blast on him", game::obj_bomb_radius::number, 0, 0, false, true, false},
        // the blast counts by touch: its box reaches no further than 32 from its origin
        {"blast out of touch", game::obj_bomb_radius::number, 60 / 40.0, 0, false, false, false},
    };
    for (const Villager& v : villagers)
        for (const Case& k : cases) {
            SCOPED_TRACE(std::string(v.name) + ": " + k.what);
            villager(v);
            g.bomb_grounded = k.grounded;
            const double sq = k.weapon == game::obj_bomb_radius::number ? 40 : v.square;
            eng::Instance* w = still_weapon(k.weapon, vx + k.dx * sq, vy + k.dy * sq);
            const int left = w->bbox_left();
            const std::size_t before = deflections();
            sim.run(1);
            EXPECT_EQ(deflections() - before, k.bounces ? 1U : 0U);
            ASSERT_EQ(count(obj_block_fx::number), k.bounces ? 1 : 0);
            if (k.bounces) {
                const eng::Instance* s = sim.world().first(obj_block_fx::number);
                EXPECT_EQ(s->x, left) << "the weapon's left edge, whichever way the hero faces";
                EXPECT_EQ(s->y, vy);
                EXPECT_EQ(s->depth, -205);
            }
            EXPECT_EQ(count(k.weapon), k.removed ? 0 : 1);
        }
}

TEST_F(Bounce, TwoWeaponsInOneMomentMakeOneSoundAndOneSpark) {
    for (const Villager& v : villagers) {
        SCOPED_TRACE(v.name);
        villager(v);
        still_weapon(game::obj_magic_sword_hurt::number, vx + 10, vy);
        still_weapon(game::obj_snowball::number, vx - 10, vy);
        still_weapon(game::obj_snowball::number, vx - 20, vy);
        const std::size_t before = deflections();
        sim.run(1);
        EXPECT_EQ(deflections() - before, 1U);
        EXPECT_EQ(count(obj_block_fx::number), 1);
        EXPECT_EQ(count(game::obj_magic_sword_hurt::number), 0);
        EXPECT_EQ(count(game::obj_snowball::number), 0) << "every snowball goes";
    }
}

// The shots that fly up or down and the thrown book are none of his business.
TEST_F(Bounce, OtherShotsPassUntouched) {
    for (const Villager& v : villagers) {
        SCOPED_TRACE(v.name);
        villager(v);
        for (int kind : {game::obj_firestone_hurt_up::number, game::obj_firestone_hurt_down::number,
                         game::obj_book_of_velmora_throwable::number})
            still_weapon(kind, vx, vy);
        sim.run(1);
        EXPECT_EQ(count(obj_block_fx::number), 0);
        EXPECT_EQ(count(game::obj_firestone_hurt_up::number), 1);
        EXPECT_EQ(count(game::obj_book_of_velmora_throwable::number), 1);
    }
}

} // namespace
} // namespace villagertest
