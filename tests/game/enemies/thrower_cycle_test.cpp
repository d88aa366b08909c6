// One thrower at a time: the walking thrower's cycle on alarm 2, the stationary throwers' cycle
// on alarm 1 and their poses, and what the weapons do to each throwing family.
#include "tests/game/enemies/enemy_fixture.hpp"

#include <string>
#include <vector>

namespace enemytest {
namespace {

using game::obj_bomb_radius, game::obj_firestone_hurt_down, game::obj_firestone_hurt_straight,
    game::obj_firestone_hurt_up, game::obj_item_bomb, game::obj_magic_sword_hurt,
    game::obj_player_power_glove_attack, game::obj_snowball;

class ThrowerCycle : public EnemyTest {
protected:
    void floor() { room(640, 240, "", shape("obj_solid", 0, 160, 640, 16)); }
};

TEST_F(ThrowerCycle, AWalkingThrowerStopsAtSixThrowsAtTwelveWalksOnAtSixteen) {
    floor();
    auto* h = hero(370, 144);
    auto* e = enemy("obj_tuskard_walk_throw_r", 220, 144);
    const Watched w = watch_throws(*e, *h, "obj_spear_walk", 256);
    const std::vector<double>& xs = w.x;
    const int spear = number("obj_spear_walk");
    // frame 1 starts the cycle and walks; 6 to 15 stand; 16 walks on
    for (int f = 1; f <= 6; ++f)
        EXPECT_EQ(xs[f], 220 + f) << "frame " << f;
    for (int f = 7; f <= 16; ++f)
        EXPECT_EQ(xs[f], 226) << "standing, frame " << f;
    EXPECT_EQ(xs[17], 227) << "walking again";
    // the next cycle starts as the alarm runs out, standing from that frame for 16 frames
    EXPECT_EQ(xs[241], xs[240]);
    EXPECT_EQ(xs[256], xs[240]);
    EXPECT_EQ(w.throws, (std::vector<int>{13, 253}));
    const eng::Instance* last = sim.world().instances_of(spear).back();
    EXPECT_EQ(last->xstart, xs[252] + 5) << "five pixels ahead";
    EXPECT_EQ(last->ystart, 144 - 2);
    EXPECT_EQ(last->depth, -200);
}

TEST_F(ThrowerCycle, TheHeroLeavingTheLineEndsTheStopButNotTheThrow) {
    floor();
    auto* h = hero(370, 144);
    auto* e = enemy("obj_tuskard_walk_throw_r", 220, 144);
    const int spear = number("obj_spear_walk");
    sim.run(8); // the cycle runs, it stands
    EXPECT_TRUE(e->throwing);
    put(*h, 370, 60); // far above the line
    sim.run(1);
    EXPECT_FALSE(e->on_level);
    EXPECT_FALSE(e->throwing);
    const double x = e->x;
    sim.run(1);
    EXPECT_EQ(e->x, x + 1) << "walking again";
    sim.run(3);
    EXPECT_EQ(count(spear), 1) << "the running cycle still throws at 228";
}

// The stationary throwers watch 184 pixels ahead; the pose and the throw follow alarm 1.
TEST_F(ThrowerCycle, AStationaryThrowersPoseAndThrowFollowItsCycle) {
    floor();
    hero(400, 144);
    auto* e = enemy("obj_tuskard_throw_stat_r", 300, 144);
    const int spear = number("obj_spear");
    std::vector<int> pose, throws;
    for (int f = 1; f <= 260; ++f) {
        const int before = count(spear);
        sim.run(1);
        if (e->is_attacking) pose.push_back(f);
        if (count(spear) > before) throws.push_back(f);
    }
    std::vector<int> expected;
    for (int f = 6; f <= 15; ++f)
        expected.push_back(f); // the first cycle: 10 frames
    for (int f = 241; f <= 255; ++f)
        expected.push_back(f); // every later one: 15, from the alarm's own event
    EXPECT_EQ(pose, expected);
    EXPECT_EQ(throws, (std::vector<int>{13, 253}));
    const eng::Instance* last = sim.world().instances_of(spear).back();
    EXPECT_EQ(last->xstart, 295) << "five pixels left, whichever way it faces";
    EXPECT_EQ(last->ystart, 144);
    EXPECT_EQ(e->x, 300) << "never moves";
}

TEST_F(ThrowerCycle, AStationaryThrowerOutOfSightDropsThePoseItsAlarmGives) {
    floor();
    auto* h = hero(400, 144);
    auto* e = enemy("obj_fenfolk_r", 300, 144);
    sim.run(5);
    put(*h, 400, 40); // out of the line from now on
    sim.run(8);       // the throw at 228
    EXPECT_EQ(count("obj_fenfolk_rock"), 1);
    sim.run(228); // the alarm runs out in the last of these frames
    EXPECT_LE(e->alarm[1], 0);
    EXPECT_FALSE(e->is_attacking) << "cleared before it was drawn";
}

TEST_F(ThrowerCycle, KilledByTheSwordAsItThrowsItThrowsNothing) {
    floor();
    hero(400, 144);
    auto* e = enemy("obj_hurlok_throw_stat_r", 300, 144);
    const int e_id = e->id;
    sim.run(12);
    strike(*e);
    sim.run(1); // the frame that reads 228
    EXPECT_FALSE(alive(e_id));
    EXPECT_EQ(count("obj_boomerang"), 0);
    EXPECT_EQ(count(obj_enemy_destroyed::number), 1);
}

// A weapon meeting a stationary thrower of one family.
struct Meet {
    const char* kind;
    int weapon;
    enum { nothing, kill, deflect } result;
    double spark_depth = -205;
    double puff_depth = -200;
    bool bomb_landed = false;
};

TEST_F(ThrowerCycle, EachStationaryFamilyKillsOrDeflectsByItsOwnRows) {
    const Meet meets[] = {
        {"obj_fenfolk_r", obj_snowball::number, Meet::deflect},
        {"obj_fenfolk_r", obj_bomb_radius::number, Meet::kill, -205, -2000},
        {"obj_fenfolk_r", obj_item_bomb::number, Meet::kill},
        {"obj_fenfolk_r", obj_item_bomb::number, Meet::nothing, -205, -200, true},
        {"obj_fenfolk_r", obj_firestone_hurt_up::number, Meet::nothing},
        {"obj_fenfolk_r", obj_player_power_glove_attack::number, Meet::kill},
        {"obj_fire_axescale_throw_stat_r", obj_snowball::number, Meet::kill},
        {"obj_fire_axescale_throw_stat_r", obj_magic_sword_hurt::number, Meet::deflect},
        {"obj_fire_axescale_throw_stat_r", obj_bomb_radius::number, Meet::deflect},
        {"obj_fire_axescale_throw_stat_r", obj_firestone_hurt_down::number, Meet::nothing},
        {"obj_frostbrute_throw_stat_r", obj_snowball::number, Meet::deflect, -305},
        {"obj_frostbrute_throw_stat_r", obj_item_bomb::number, Meet::deflect, -305},
        {"obj_frostbrute_throw_stat_r", obj_firestone_hurt_straight::number, Meet::kill},
        {"obj_frostbrute_throw_stat_r", obj_firestone_hurt_up::number, Meet::kill},
        {"obj_frostbrute_throw_stat_r", obj_firestone_hurt_down::number, Meet::kill},
    };
    for (const Meet& m : meets) {
        SCOPED_TRACE(testing::Message() << m.kind << " meets object " << m.weapon);
        floor();
        g.bomb_grounded = m.bomb_landed;
        g.bomb_countdown = 99;
        auto* e = enemy(m.kind, 300, 144);
        const int e_id = e->id;
        make(m.weapon, 304, 146, -200);
        sim.run(1);
        EXPECT_EQ(alive(e_id), m.result != Meet::kill);
        EXPECT_EQ(count(obj_enemy_destroyed::number), m.result == Meet::kill ? 1 : 0);
        // the thrower's own spark (a thrown weapon may make its own, at -203)
        int sparks = 0;
        sim.world().for_each(obj_block_fx::number, [&](eng::Instance& i) {
            if (i.depth == m.spark_depth) ++sparks;
        });
        EXPECT_EQ(sparks, m.result == Meet::deflect ? 1 : 0);
        if (const auto* puff = eng::first<obj_enemy_destroyed>()) {
            EXPECT_EQ(puff->depth, m.puff_depth);
        }
        // only the ordinary family sets the bomb off
        const bool fuse = m.weapon == obj_item_bomb::number && m.result == Meet::kill;
        EXPECT_EQ(g.bomb_countdown, fuse ? 0 : 99);
        next_case();
    }
}

TEST_F(ThrowerCycle, TheSwordGlancesOffTheFireAndIceThrowers) {
    for (const char* kind : {"obj_fire_axescale_throw_stat_r", "obj_frostbrute_throw_stat_r"}) {
        SCOPED_TRACE(kind);
        floor();
        hero(100, 144);
        auto* e = enemy(kind, 300, 144);
        const int e_id = e->id;
        strike(*e);
        sim.run(1);
        EXPECT_TRUE(alive(e_id));
        EXPECT_EQ(count(obj_block_fx::number), 1);
        EXPECT_EQ(count(obj_hurt::number), 0);
        next_case();
    }
}

} // namespace
} // namespace enemytest
