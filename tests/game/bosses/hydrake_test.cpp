// The hydrake: its breath and heads on the 240-frame cycle, the hurts of its six weapons, its
// death; the heads' flight and the weapons that end them.
#include "game/assets/sounds.hpp"
#include "tests/game/bosses/boss_fixture.hpp"

namespace bosstest {
namespace {

using game::obj_hydrake, game::obj_hydrake_breath, game::obj_hydrake_head_l;

// Looked up by name at run time, so the tests can count the reward and find it through its number
// without a C++ type for it.
int necklace() {
    return game::object_number("obj_necklace");
}

// Adds nothing to BossTest. The separate type gives these tests their own suite name, and each
// TEST_F gets a fresh fixture.
class Hydrake : public BossTest {};

// The cycle restarts in the first Step: the breath 12 frames on, the head at 120 unless the hero
// stands on the 184-pixel line to its left.
TEST_F(Hydrake, BreathEveryCycleAndAHeadUnlessTheHeroIsLevelOnItsLeft) {
    struct Case {
        const char* where;
        double x, y;
        // Frames, counted from 1, in which a new head is expected within the 500 that are run.
        std::vector<int> heads;
    };
    // The boss stands at 400, so x 222 is 178 pixels away and still inside the 184, while x 150 is
    // 250 away and outside. The last row keeps the x of the first and changes only the height.
    const Case cases[] = {
        {"level, 100 to the left", 300, hero_y, {}},
        {"level, 180 to the left", 222, hero_y, {}},
        {"level, 250 to the left", 150, hero_y, {121, 361}},
        {"level, to the right", 500, hero_y, {121, 361}},
        {"above, to the left", 300, hero_y - 64, {121, 361}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        // GoogleTest builds the fixture once for the whole test, not for each row, so every pass
        // has to begin its own case before it lays out the room.
        next_case();
        arena();
        hero(c.x, c.y);
        auto* b = boss<obj_hydrake>(400);
        std::vector<int> breaths, heads;
        for (int f = 1; f <= 500; ++f) {
            // Counted before the Step, so that a rise after it marks the frame in which something
            // was made.
            const int nb = count(obj_hydrake_breath::number),
                      nh = count(obj_hydrake_head_l::number);
            sim.run(1);
            if (count(obj_hydrake_breath::number) > nb) breaths.push_back(f);
            if (count(obj_hydrake_head_l::number) > nh) heads.push_back(f);
            if (f == 13) {
                const auto* br = eng::first<obj_hydrake_breath>();
                ASSERT_NE(br, nullptr);
                EXPECT_EQ(br->ystart, b->y + 5);
            }
        }
        // 13 + 240 = 253 and 253 + 240 = 493. The heads follow the same period, 121 and then 361,
        // and the next at 601 would fall past the run.
        EXPECT_EQ(breaths, (std::vector<int>{13, 253, 493}));
        EXPECT_EQ(heads, c.heads);
        if (!c.heads.empty()) {
            const auto* h = eng::first<obj_hydrake_head_l>();
            // The start position is compared, not the current one, because the head has been
            // flying since it was made.
            EXPECT_EQ(h->xstart, b->x + 16);
            EXPECT_EQ(h->ystart, b->y);
        }
        EXPECT_EQ(b->x, 400) << "it never walks";
    }
}

TEST_F(Hydrake, TwoGloveHitsEndItAndLeaveThePuffAndTheNecklace) {
    arena();
    hero(560, 60);
    auto* b = boss<obj_hydrake>(400);
    auto* glove = make(game::obj_player_power_glove_attack::number, b->x, b->y);
    const Fight f = fight(*b, 30, [] {});
    EXPECT_EQ(f.hits, (std::vector<int>{1, 21}));
    // Ten points a hit from 16: 6, then -4. The health is not held at 0, and the glove stays in
    // place, so the 20 Steps between hits come from the boss.
    EXPECT_EQ(f.health, (std::vector<double>{6, -4}));
    EXPECT_EQ(f.gone, 22) << "gone in the Step after the second";
    EXPECT_EQ(count(obj_enemy_destroyed::number), 1);
    ASSERT_EQ(count(necklace()), 1);
    EXPECT_EQ(eng::world().first(necklace())->depth, -500);
    (void)glove;
}

TEST_F(Hydrake, WeaponTable) {
    struct Case {
        Weapon w;
        double health_after;
        int hurts, blocks;
        // The fuse keeps 140 in every row but the bomb in flight, which expects 0.
        double fuse_after = 140;
    };
    using namespace game;
    const Case cases[] = {
        {weapons::sword, 15, 1, 0},
        {weapons::resting_sword, 16, 0, 0},
        {weapons::bomb_in_flight, 11, 0, 0, 0},
        {weapons::grounded_bomb, 16, 0, 0},
        {weapons::blast, 15, 0, 0},
        {weapons::magic_sword, 15, 0, 0},
        {weapons::firestone, 15, 0, 0},
        {weapons::glove, 6, 1, 0},
        {weapons::snowball, 16, 0, 1},
        {weapons::book, 16, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.w.what);
        // The counts below are absolute, so each row relies on touched to give it a fresh room and
        // a boss at full health.
        const int id = touched(obj_hydrake::number, c.w, 400);
        auto* b = boss_by(id);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->boss_health, c.health_after);
        EXPECT_EQ(count(obj_hurt::number), c.hurts);
        EXPECT_EQ(count(obj_block_fx::number), c.blocks);
        EXPECT_EQ(g.bomb_countdown, c.fuse_after);
        // The sound goes with lost health, not with the spark: the blast takes a point and sounds,
        // yet leaves no obj_hurt.
        EXPECT_EQ(played(game::snd_hit), c.health_after < 16 ? 1u : 0u);
        EXPECT_EQ(played(game::snd_deflect), c.blocks ? 1u : 0u);
    }
}

// Sword first: with the sword and the glove on it in one Step the sword's point is the one taken.
TEST_F(Hydrake, TwoWeaponsInOneStepTakeOneHurt) {
    arena();
    hero(560, 60);
    auto* b = boss<obj_hydrake>(400);
    strike(*b);
    make(game::obj_player_power_glove_attack::number, b->x, b->y);
    sim.run(1);
    // 16 - 1 = 15. The glove alone would leave 6, and both together 5.
    EXPECT_EQ(b->boss_health, 15);
    EXPECT_EQ(b->hit_clock, 20);
}

TEST_F(Hydrake, GoneAtCreateWithTheNecklaceOwned) {
    arena();
    // Set before the boss is made, because its Create is what reads the flag.
    g.item_unlocked_necklace = true;
    const int id = boss<obj_hydrake>(400)->id;
    // Long enough to pass frames 13 and 121, where a living boss would have made its first breath
    // and head.
    sim.run(300);
    EXPECT_FALSE(alive(id));
    EXPECT_EQ(count(obj_hydrake_breath::number), 0);
    EXPECT_EQ(count(obj_hydrake_head_l::number), 0);
}

// ---- the heads ----------------------------------------------------------------------------

class HydrakeHead : public BossTest {};

TEST_F(HydrakeHead, ANewHeadClimbsLeftTwoPixelsAFrame) {
    arena("", 1200);
    hero(1000, hero_y);
    auto* h = make(obj_hydrake_head_l::number, 600, 120);
    for (int f = 1; f <= 5; ++f) {
        sim.run(1);
        EXPECT_EQ(h->x, 600 - 2 * f);
        EXPECT_EQ(h->y, 120 - 2 * f);
    }
}

TEST_F(HydrakeHead, WeaponTable) {
    struct Case {
        Weapon w;
        bool dies;
        int blocks;
    };
    using namespace game;
    const Case cases[] = {
        {weapons::sword, true, 0},          {weapons::resting_sword, false, 0},
        {weapons::bomb_in_flight, true, 0}, {weapons::grounded_bomb, false, 0},
        {weapons::blast, true, 0},          {weapons::magic_sword, true, 0},
        {weapons::glove, true, 0},          {weapons::firestone, false, 0},
        {weapons::snowball, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.w.what);
        next_case();
        arena("", 1200);
        hero(1100, 40);
        auto* h = make(obj_hydrake_head_l::number, 600, 100);
        // Taken before the Step, since the head may be destroyed in it and the pointer must not be
        // used afterwards.
        const int id = h->id;
        // Rows can share an object and differ only in these two globals, so both are set before
        // the Step that tests the touch.
        g.attack = c.w.swing;
        g.bomb_grounded = c.w.grounded;
        make(c.w.object, 600, 100);
        sim.run(1);
        EXPECT_EQ(!alive(id), c.dies);
        EXPECT_EQ(count(obj_enemy_destroyed::number), c.dies ? 1 : 0);
        EXPECT_EQ(count(obj_rubie_5::number), c.dies ? 1 : 0);
        EXPECT_EQ(count(obj_block_fx::number), c.blocks);
    }
}

} // namespace
} // namespace bosstest
