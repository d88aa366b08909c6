// The fire and ice kinds against every weapon, cell by cell: which weapon kills and which
// glances off, from how near or only by touch, and where the deflection spark stands.
#include "game/assets/sounds.hpp"
#include "tests/game/enemies/enemy_fixture.hpp"

#include <string>

namespace enemytest {
namespace {

using game::obj_bomb_radius, game::obj_firestone_hurt_down, game::obj_firestone_hurt_straight,
    game::obj_firestone_hurt_up, game::obj_item_bomb, game::obj_magic_sword_hurt,
    game::obj_player_power_glove_attack, game::obj_snowball;

class FireIce : public EnemyTest {
protected:
    // The sword's shot and the glove join the weapons the fixture already replaces, so all eight
    // in the table stand where they are put and none flies off or ends by itself during the frame.
    FireIce() {
        stand_in<StillWeapon>(obj_magic_sword_hurt::number);
        stand_in<StillWeapon>(obj_player_power_glove_attack::number);
    }
};

enum class Does { nothing, kills, deflects };

// A weapon's cell: what it does, and from where. reach 0: only by touch.
struct Cell {
    int weapon;
    Does does;
    double reach;
};

// What one enemy does with each weapon. The drop is an object number, counted after a kill, and
// the spark depth is the one expected of a deflection.
struct Kind {
    const char* name;
    int drop;
    double spark_depth;
    bool needs_hero; // weapons count only while a hero exists
    // The order matters: the test without a hero reads cell 1 as the snowball and cell 2 as the
    // straight firestone.
    Cell cells[8];
};

constexpr int shot = obj_magic_sword_hurt::number, snowball = obj_snowball::number,
              firestone = obj_firestone_hurt_straight::number, up = obj_firestone_hurt_up::number,
              down = obj_firestone_hurt_down::number, bomb = obj_item_bomb::number,
              blast = obj_bomb_radius::number, glove = obj_player_power_glove_attack::number;
constexpr Does K = Does::kills, D = Does::deflects, N = Does::nothing;

// clang-format off
const Kind kinds[] = {
    {"obj_fire_axescale_r", 535, -205, false,
     {{shot, D, 60}, {snowball, K, 30}, {firestone, D, 60}, {up, N, 0}, {down, N, 0},
      {bomb, D, 30}, {blast, D, 0}, {glove, D, 30}}},
    {"obj_fire_axescale_throw_stat_l", 535, -205, false,
     {{shot, D, 0}, {snowball, K, 0}, {firestone, D, 0}, {up, N, 0}, {down, N, 0},
      {bomb, D, 0}, {blast, D, 0}, {glove, D, 0}}},
    {"obj_frostbrute_l", 534, -205, true,
     {{shot, D, 60}, {snowball, D, 30}, {firestone, K, 30}, {up, N, 0}, {down, N, 0},
      {bomb, D, 30}, {blast, D, 0}, {glove, D, 30}}},
    {"obj_frostbrute_throw_stat_r", 534, -305, false,
     {{shot, D, 0}, {snowball, D, 0}, {firestone, K, 0}, {up, K, 0}, {down, K, 0},
      {bomb, D, 0}, {blast, D, 0}, {glove, D, 0}}},
};
// clang-format on

// Where the weapon's origin stands from the enemy's: touching, at the edge of its reach (its
// box clear of the enemy's), and a pixel beyond.
struct Spot {
    const char* what;
    double dx;
    bool touching;
};

// Every weapon is tried from two or three places, or from one for the blast, each in a room of its
// own. The snowball against obj_fire_axescale_r has reach 30, so it kills at dx 0 and at 30 and
// does nothing at 31.
TEST_F(FireIce, EveryWeaponKillsOrGlancesOffAsItsCellSays) {
    for (const Kind& k : kinds) {
        for (const Cell& c : k.cells) {
            std::vector<Spot> spots;
            // the glove's box starts at its origin; every other one is centred on it
            spots.push_back({"touching", c.weapon == glove ? -10.0 : 0.0, true});
            // A weapon with a reach is tested on both sides of its limit. One that works by touch
            // is also put 30 pixels off, to show that being near is not enough; the blast gets the
            // touching place alone.
            if (c.reach > 0) {
                spots.push_back({"at the edge of its reach", c.reach, false});
                spots.push_back({"a pixel beyond", c.reach + 1, false});
            } else if (c.weapon != blast) {
                spots.push_back({"near but not touching", 30, false});
            }
            for (const Spot& s : spots) {
                SCOPED_TRACE(std::string(k.name) + ", weapon " + std::to_string(c.weapon) + " " +
                             s.what);
                room(480, 240, "", shape("obj_solid", 0, 160, 480, 16));
                // Facing right makes the expected spark stand on the weapon's right edge.
                g.flipped = 1;
                g.bomb_grounded = false;
                g.bomb_countdown = 99;
                hero(20, 40); // far behind, out of every sight line
                auto* e = enemy(k.name, 200, 144);
                const int id = e->id;
                eng::Instance* w = make(c.weapon, 200 + s.dx, 144);
                // Checks the layout before the frame runs: at a distance the two boxes must be
                // clear of each other, or a result by reach could not be told from one by touch.
                ASSERT_EQ(e->place_meeting(e->x, e->y, c.weapon), s.touching);
                // With reach 0, a weapon at dx 30 fails both tests and is expected to do nothing.
                // The glove's touching place at -10 passes through the first.
                const bool acts = s.touching || s.dx <= c.reach;
                const Does does = acts ? c.does : Does::nothing;
                sim.run(1);
                EXPECT_EQ(alive(id), does != Does::kills);
                EXPECT_EQ(count(obj_enemy_destroyed::number), does == Does::kills ? 1 : 0);
                EXPECT_EQ(count(k.drop), does == Does::kills ? 1 : 0);
                EXPECT_EQ(count(obj_block_fx::number), does == Does::deflects ? 1 : 0);
                // Counts from the last next_case, so a deflection in an earlier case does not add
                // to this one.
                EXPECT_EQ(played(game::snd_deflect), does == Does::deflects ? 1u : 0u);
                if (does == Does::deflects) {
                    const auto* spark = eng::first<obj_block_fx>();
                    EXPECT_EQ(spark->depth, k.spark_depth);
                    EXPECT_EQ(spark->y, 144) << "at the enemy's height";
                    EXPECT_EQ(spark->x, w->bbox_right()) << "on the weapon's edge the hero faces";
                    EXPECT_EQ(priority_of(game::snd_deflect), 1);
                }
                EXPECT_EQ(g.bomb_countdown, 99) << "the bomb keeps its fuse";
                next_case();
            }
        }
    }
}

TEST_F(FireIce, TheSwordGlancesOffEveryOne) {
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.name);
        room(480, 240, "", shape("obj_solid", 0, 160, 480, 16));
        g.flipped = 1;
        hero(20, 40);
        auto* e = enemy(k.name, 200, 144);
        const int id = e->id;
        // The edge is read before the frame, so the expected place of the spark does not depend on
        // the sword still being there afterwards.
        const eng::Instance* sword = strike(*e);
        const double edge = sword->bbox_right();
        sim.run(1);
        EXPECT_TRUE(alive(id));
        EXPECT_EQ(count(obj_hurt::number), 0);
        const auto* spark = eng::first<obj_block_fx>();
        ASSERT_NE(spark, nullptr);
        EXPECT_EQ(spark->x, edge);
        EXPECT_EQ(spark->depth, k.spark_depth);
        EXPECT_EQ(played(game::snd_deflect), 1u);
        // The swing is ended and one more frame run before the globals are replaced for the next
        // kind.
        g.attack = false;
        sim.run(1);
        next_case();
    }
}

TEST_F(FireIce, WithoutAHeroTheFrostbruteWalkerIgnoresEveryWeaponTheOthersDoNot) {
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.name);
        room(480, 240, "", shape("obj_solid", 0, 160, 480, 16));
        auto* e = enemy(k.name, 200, 144);
        const int id = e->id;
        // Picks the weapon that kills this kind: the snowball for the two fire kinds, and the
        // straight firestone for the frostbrutes, whose snowball cell deflects.
        const Cell& killer = k.cells[1].does == Does::kills ? k.cells[1] : k.cells[2];
        make(killer.weapon, 200, 144);
        sim.run(1);
        // Survival has to match needs_hero, so obj_frostbrute_l lives through its own killer,
        // while the standing frostbrute dies just as it does with a hero in the room.
        EXPECT_EQ(alive(id), k.needs_hero);
        next_case();
    }
}

TEST_F(FireIce, AFireWalkerStillHurtsByTouchAFrostbruteNeither) {
    for (const char* name : {"obj_fire_axescale_r", "obj_frostbrute_r"}) {
        SCOPED_TRACE(name);
        room(480, 240, "", shape("obj_solid", 0, 160, 480, 16));
        g.health_amt = 6;
        // Ten pixels to the left is near enough to touch. In three frames the fire walker takes
        // one health and stays at 200, so contact does not cost health in every frame; the
        // frostbrute takes none and moves a pixel a frame to 203.
        hero(190, 144); // touching it, behind it once it faces its way
        auto* e = enemy(name, 200, 144);
        sim.run(3);
        const bool fire = std::string(name) == "obj_fire_axescale_r";
        EXPECT_EQ(g.health_amt, fire ? 5 : 6);
        EXPECT_EQ(e->x, fire ? 200 : 203) << (fire ? "held by the hero" : "walks through");
        next_case();
    }
}

} // namespace
} // namespace enemytest
