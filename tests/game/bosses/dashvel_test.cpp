// The boss frame on its telling member, the first dashvel boss: walking and turning, the throw
// cycle, the hurt and deflect blocks, the death with its reward; the second's level sight; the
// fireball; the fortress trap.
#include "game/assets/sounds.hpp"
#include "tests/game/bosses/boss_fixture.hpp"

#include <cmath>

namespace bosstest {
namespace {

using game::obj_dashvel_1, game::obj_dashvel_2, game::obj_dashvel_fireball;

int crystal() {
    return game::object_number("obj_crystal_of_reflection");
}

class Dashvel : public BossTest {};

TEST_F(Dashvel, WalksAPixelAFrameTurningOncePerMarkerAndAtWalls) {
    arena(shape("obj_turn_marker", 400, 144, 16, 16));
    hero(610, 60); // beyond every sight line: the throws stop it for single Steps only
    auto* b = boss<obj_dashvel_1>(300);
    std::vector<double> turns;
    std::vector<int> stops;
    double last = b->x, dir = 1;
    for (int f = 1; f <= 500; ++f) {
        sim.run(1);
        const double d = b->x - last;
        if (d == 0) {
            stops.push_back(f);
        } else {
            ASSERT_EQ(std::abs(d), 1) << "frame " << f;
            if (d != dir) turns.push_back(last);
            dir = d;
        }
        last = b->x;
    }
    // its box (x + 17) meets the marker at 400 from x 383; the wall at 16 stops its box (x - 18)
    // at x 34, where it stands a frame before turning
    ASSERT_GE(turns.size(), 2u);
    EXPECT_EQ(turns[0], 383);
    EXPECT_EQ(turns[1], 34);
    // the alarm's throw and the throw mark hold it for a Step each, the sight ends each throw at
    // once; the wall holds it for the Step that met it
    EXPECT_EQ(stops, (std::vector<int>{60, 66, 240, 246, 420, 426, 439}));
}

// Walking toward a hero ahead it sees it through its first throw; past it, the later throws stop
// it for single Steps, but the clock keeps its rhythm.
TEST_F(Dashvel, ThrowsAtItsSixtiethStepThenEvery180) {
    arena("", 1200);
    hero(400, hero_y);
    auto* b = boss<obj_dashvel_1>(200);
    std::vector<int> standing, shots;
    for (int f = 1; f <= 440; ++f) {
        const double x = b->x;
        const int before = count(obj_dashvel_fireball::number);
        sim.run(1);
        if (b->x == x) standing.push_back(f);
        if (count(obj_dashvel_fireball::number) > before) shots.push_back(f);
    }
    std::vector<int> expected;
    for (int f = 60; f <= 80; ++f)
        expected.push_back(f); // from the alarm through the walk mark
    for (int f : {240, 246, 420, 426})
        expected.push_back(f);
    EXPECT_EQ(standing, expected);
    EXPECT_EQ(shots, (std::vector<int>{75, 255, 435}));
}

TEST_F(Dashvel, FireballFliesAtTheHeroAndCostsTwoOrFourInHeroMode) {
    for (bool hard : {false, true}) {
        SCOPED_TRACE(hard ? "hero mode" : "normal");
        next_case();
        arena();
        g.health_amt = 6;
        g.hero_mode = hard;
        auto* h = hero(400, hero_y);
        auto* f = make(obj_dashvel_fireball::number, 200, 100);
        EXPECT_NEAR(f->speed(), 4, 1e-9);
        EXPECT_NEAR(f->vspeed / f->hspeed, (hero_y - 100) / 200.0, 1e-9) << "aimed at the hero";
        const int id = f->id;
        for (int n = 0; n < 80 && alive(id); ++n)
            sim.run(1);
        EXPECT_FALSE(alive(id));
        EXPECT_EQ(g.health_amt, hard ? 2 : 4);
        EXPECT_EQ(count(obj_hurt::number), 1) << "its spark where it hit";
        EXPECT_EQ(played(game::snd_hit), 1u);
        (void)h;
    }
}

TEST_F(Dashvel, TheShieldStopsAFireballWithoutAHurtInThatStep) {
    arena();
    g.health_amt = 6;
    g.flipped = -1;
    auto* h = hero(400, hero_y);
    shield_for(*h);
    sim.run(1); // the shield takes its place before the hero
    const int id = make(obj_dashvel_fireball::number, 300, hero_y)->id;
    int block_frame = -1;
    for (int f = 1; f <= 40 && alive(id); ++f) {
        sim.run(1);
        if (!alive(id)) block_frame = f;
    }
    EXPECT_GT(block_frame, 0);
    EXPECT_EQ(g.health_amt, 6);
    EXPECT_EQ(count(obj_block_fx::number), 1);
    EXPECT_EQ(count(obj_hurt::number), 0);
    EXPECT_EQ(played(game::snd_deflect), 1u);
}

TEST_F(Dashvel, ThreeHitsAtLeastTwentyStepsApartLeaveOneCrystalAndThePuff) {
    arena();
    hero(560, 60);
    auto* b = boss<obj_dashvel_1>(300);
    // a firestone shot resting on it: a hit every 20 Steps
    auto* shot = make(game::obj_firestone_hurt_straight::number, 300, boss_y);
    const Fight f = fight(*b, 60, [&] { shot->x = b->x; });
    EXPECT_EQ(f.hits, (std::vector<int>{1, 21, 41}));
    EXPECT_EQ(f.health, (std::vector<double>{2, 1, 0}));
    EXPECT_EQ(f.gone, 42) << "gone in the Step after the third";
    EXPECT_EQ(count(crystal()), 1);
    const auto* c = eng::world().first(crystal());
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->depth, -500);
    EXPECT_EQ(count(obj_enemy_destroyed::number), 1);
}

TEST_F(Dashvel, WhileAPuffIsShownItFightsOnAndMakesNoSecondCrystal) {
    arena();
    hero(560, 60);
    auto* b = boss<obj_dashvel_1>(300);
    const int id = b->id;
    make(obj_enemy_destroyed::number, 100, 100); // another enemy's
    b->boss_health = 0;
    sim.run(3);
    EXPECT_TRUE(alive(id));
    EXPECT_EQ(count(crystal()), 1);
    // one more hit lands at 0, none below
    make(game::obj_firestone_hurt_straight::number, b->x, b->y);
    sim.run(1);
    EXPECT_EQ(b->boss_health, -1);
    sim.run(25);
    EXPECT_EQ(b->boss_health, -1);
}

TEST_F(Dashvel, WeaponTable) {
    struct Case {
        Weapon w;
        double health_after;
        int hurts, blocks;
        double fuse_after = 140;
    };
    using namespace game;
    const Case cases[] = {
        {weapons::sword, 3, 0, 1},
        {weapons::resting_sword, 3, 0, 0},
        {weapons::magic_slash, 2, 1, 0},
        {weapons::magic_sword, 2, 0, 0},
        {weapons::firestone, 2, 0, 0},
        {weapons::blast, 3, 0, 1},
        {weapons::bomb_in_flight, 3, 0, 1, 0},
        {weapons::grounded_bomb, 3, 0, 0},
        {weapons::snowball, 3, 0, 1},
        {weapons::glove, 3, 0, 0},
        {weapons::book, 3, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.w.what);
        auto* b = boss_by(touched(obj_dashvel_1::number, c.w));
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->boss_health, c.health_after);
        EXPECT_EQ(count(obj_hurt::number), c.hurts);
        EXPECT_EQ(count(obj_block_fx::number), c.blocks);
        EXPECT_EQ(g.bomb_countdown, c.fuse_after);
        const bool hit = c.health_after < 3;
        EXPECT_EQ(played(game::snd_hit),
                  hit && (c.w.object != obj_magic_sword_hurt::number || c.w.swing) ? 1u : 0u);
        EXPECT_EQ(played(game::snd_deflect), c.blocks ? 1u : 0u);
    }
}

// A sword box resting on it is turned every Step, but with one spark and one sound at a time; a
// bomb in flight bursts on it even while that spark is shown.
TEST_F(Dashvel, OneDeflectionSparkAndSoundAtATimeAndTheBombBurstsAllTheSame) {
    arena();
    hero(560, 60);
    auto* b = boss<obj_dashvel_1>(300);
    auto* sword = strike(*b);
    for (int f = 1; f <= 4; ++f) { // within the deflection sound's 80 ms
        const double x = b->x;
        sim.run(1);
        sword->x += b->x - x; // kept on the boss as it walks
        EXPECT_EQ(count(obj_block_fx::number), 1) << "frame " << f;
    }
    EXPECT_EQ(played(game::snd_deflect), 1u);
    g.bomb_grounded = false;
    g.bomb_countdown = 140;
    make(game::obj_item_bomb::number, b->x, b->y);
    sim.run(1);
    EXPECT_EQ(g.bomb_countdown, 0);
    EXPECT_EQ(count(obj_block_fx::number), 1);
}

TEST_F(Dashvel, HitSparkOfTheSlashAtTheSlashDeflectionSparkAtTheSwordEdge) {
    for (double facing : {1.0, -1.0}) {
        SCOPED_TRACE(facing);
        next_case();
        arena();
        hero(560, 60);
        auto* b = boss<obj_dashvel_1>(300);
        g.flipped = facing;
        auto* sword = strike(*b);
        const double left = sword->bbox_left(), right = sword->bbox_right();
        sim.run(1);
        const auto* spark = eng::first<obj_block_fx>();
        ASSERT_NE(spark, nullptr);
        EXPECT_EQ(spark->x, facing == 1 ? right : left);
        EXPECT_EQ(spark->y, b->y);
        EXPECT_EQ(spark->depth, -205);
        eng::instance_destroy(sword);
        g.attack = true;
        auto* slash = make(game::obj_magic_sword_hurt::number, b->x + 5, b->y - 3);
        sim.run(1);
        const auto* hurt = eng::first<obj_hurt>();
        ASSERT_NE(hurt, nullptr);
        EXPECT_EQ(hurt->x, slash->x);
        EXPECT_EQ(hurt->y, slash->y);
    }
}

TEST_F(Dashvel, TheSecondStartsACycleOnlyWhenItSeesTheHeroLevel) {
    arena("", 1200);
    // ahead on a ledge above: the first would throw all the same
    auto* h = hero(400, hero_y - 48);
    auto* b = boss<obj_dashvel_2>(200);
    EXPECT_TRUE(frames_made(150, obj_dashvel_fireball::number).empty());
    // now level with it and kept 100 pixels ahead: one cycle every 180 frames
    const auto shots = frames_made(
        400, [&] { put(*h, b->x + 100, hero_y); }, obj_dashvel_fireball::number);
    EXPECT_EQ(shots, (std::vector<int>{16, 196, 376})) << "15 frames after the cycle starts";
}

TEST_F(Dashvel, ItsFireballIsDrawnAtItsFacingFromItsBoss) {
    arena();
    hero(100, hero_y);
    auto* b = boss<obj_dashvel_2>(300);
    b->flipped = -1;
    auto* f = dynamic_cast<game::BossShot*>(make(obj_dashvel_fireball::number, 300, boss_y));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->flipped, -1);
    const int id = b->id;
    eng::instance_destroy(b);
    sim.run(1);
    ASSERT_FALSE(alive(id));
    auto* later = dynamic_cast<game::BossShot*>(make(obj_dashvel_fireball::number, 300, boss_y));
    EXPECT_EQ(later->flipped, 1) << "no boss: its own facing";
}

TEST_F(Dashvel, GoneAtCreateWithTheCrystalOwned) {
    arena();
    g.item_unlocked_crystal_of_reflection = true;
    const int id = boss<obj_dashvel_1>(300)->id;
    sim.run(1);
    EXPECT_FALSE(alive(id));
    EXPECT_EQ(count(obj_enemy_destroyed::number), 0);
    EXPECT_EQ(count(crystal()), 0);
}

// ---- the frame's rules on its telling member -------------------------------------------------

// Without a hero the markers and the weapons inside the hero-present block are not tested; the
// snowball after it still glances off.
TEST_F(Dashvel, WithoutAHeroItNeitherTurnsAtMarkersNorTakesHits) {
    arena(shape("obj_turn_marker", 400, 144, 16, 16));
    auto* b = boss<obj_dashvel_1>(380);
    make(game::obj_firestone_hurt_straight::number, 380, boss_y);
    auto* ball = make(game::obj_snowball::number, 380, boss_y);
    sim.run(1);
    EXPECT_EQ(b->boss_health, 3);
    EXPECT_EQ(count(obj_block_fx::number), 1);
    eng::instance_destroy(ball);
    sim.run(30);
    EXPECT_EQ(b->x, 411) << "walked through the marker";
}

// Standing on a marker with the latch open while it stands (hspd 0) turns it to 1: the boss
// steps a pixel right in that frame.
TEST_F(Dashvel, AMarkerTurnsAStoppedBossRight) {
    arena();
    hero(560, 60);
    auto* b = boss<obj_dashvel_1>(300);
    b->throwing = true;
    b->hspd = 0;
    make("obj_turn_marker", 300, 150);
    sim.run(1);
    EXPECT_EQ(b->x, 301);
    EXPECT_TRUE(b->reversed);
}

// ---- the trap ----------------------------------------------------------------------------

class Trap : public BossTest {};

TEST_F(Trap, RoomStartCases) {
    struct Case {
        const char* what;
        bool armed, crystal;
        int traps, bosses;
    };
    const Case cases[] = {
        {"armed", true, false, 1, 0},
        {"disarmed: the boss at once", false, false, 0, 1},
        {"crystal owned", true, true, 0, 0},
        {"disarmed, crystal owned", false, true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        next_case();
        arena();
        g.dashvel_trap_active = c.armed;
        g.item_unlocked_crystal_of_reflection = c.crystal;
        make(game::obj_dashvel_ardwyn_trap::number, 200, 136);
        sim.run(1);
        EXPECT_EQ(count(game::obj_dashvel_ardwyn_trap::number), c.traps);
        EXPECT_EQ(count(obj_dashvel_1::number), c.bosses);
        if (const auto* b = eng::first<obj_dashvel_1>()) {
            EXPECT_EQ(b->xstart, 97);
            EXPECT_EQ(b->ystart, 178);
            EXPECT_EQ(b->depth, -10);
        }
    }
}

TEST_F(Trap, ASwordStrikeStartsTheSceneOnceAndTheSceneDisarmsIt) {
    arena();
    g.dashvel_trap_active = true;
    g.view_center_x = 192;
    g.view_center_y = 120;
    auto* h = hero(200, hero_y);
    auto* trap = make(game::obj_dashvel_ardwyn_trap::number, 200, 136);
    const int scene = game::object_number("cs_fortress_dolvane6_1");
    // the hero's own swing flag counts, not the global
    auto* sword = strike(*trap);
    g.attack = true;
    h->attack = false;
    sim.run(2);
    EXPECT_EQ(count(scene), 0);
    h->attack = true;
    sim.run(1);
    EXPECT_EQ(count(scene), 1);
    const auto* s = eng::world().first(scene);
    EXPECT_EQ(s->x, 192);
    EXPECT_EQ(s->y, 120);
    EXPECT_EQ(s->depth, -10);
    sim.run(3);
    EXPECT_EQ(count(scene), 1) << "one trap starts it once";
    g.dashvel_trap_active = false; // the scene's own Create does this
    sim.run(1);
    EXPECT_EQ(count(game::obj_dashvel_ardwyn_trap::number), 0);
    (void)sword;
}

} // namespace
} // namespace bosstest
