// The quibbard and brassgar pairs, which six weapons hurt and whose cycles start only on sight,
// and the fire-diamond cinderwyrm, which only snowballs hurt.
#include "game/assets/sounds.hpp"
#include "tests/game/bosses/boss_fixture.hpp"

namespace bosstest {
namespace {

using game::obj_brassgar_1, game::obj_brassgar_2, game::obj_quibbard_1, game::obj_quibbard_2,
    game::obj_fd_cinderwyrm;

class Walkers : public BossTest {};

// Both pairs take the same points from the same weapons; the snowball glances off.
TEST_F(Walkers, SixWeaponsHurtAndTheSnowballGlances) {
    struct Case {
        Weapon w;
        double points;
        int hurts, blocks;
        double fuse_after = 140;
    };
    using namespace game;
    const Case cases[] = {
        {weapons::sword, 1, 1, 0},
        {weapons::resting_sword, 0, 0, 0},
        {weapons::bomb_in_flight, 2, 0, 0, 0},
        {weapons::grounded_bomb, 0, 0, 0},
        {weapons::blast, 1, 0, 0},
        {weapons::magic_sword, 1, 0, 0},
        {weapons::firestone, 1, 0, 0},
        {weapons::glove, 2, 1, 0},
        {weapons::snowball, 0, 0, 1},
        {weapons::book, 0, 0, 0},
    };
    for (int boss : {obj_quibbard_1::number, obj_quibbard_2::number, obj_brassgar_1::number,
                     obj_brassgar_2::number}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(boss) + ": " + c.w.what);
            auto* b = boss_by(touched(boss, c.w));
            ASSERT_NE(b, nullptr);
            EXPECT_EQ(b->row().health - b->boss_health, c.points);
            EXPECT_EQ(count(obj_hurt::number), c.hurts);
            EXPECT_EQ(count(obj_block_fx::number), c.blocks);
            EXPECT_EQ(g.bomb_countdown, c.fuse_after);
            EXPECT_EQ(played(game::snd_hit), c.points > 0 ? 1u : 0u);
        }
    }
}

// Held by another enemy's puff, a two-point blow at 1 leaves -1, and below 0 no blow counts.
TEST_F(Walkers, ATwoPointBlowAtOneGoesBelowZeroAndNoFurther) {
    arena();
    hero(560, 20);
    auto* b = boss<obj_quibbard_1>(300);
    make(obj_enemy_destroyed::number, 100, 100);
    b->boss_health = 1;
    auto* glove = make(game::obj_player_power_glove_attack::number, b->x, b->y);
    const Fight f = fight(*b, 90, [&] { glove->x = b->x; });
    EXPECT_EQ(f.hits, (std::vector<int>{1}));
    EXPECT_EQ(f.health, (std::vector<double>{-1}));
    EXPECT_GT(f.gone, 21) << "it waited out the other puff";
}

// The health, the reward and its depth of each; the reward stays single.
TEST_F(Walkers, EachLeavesItsRewardOnce) {
    struct Case {
        int boss;
        double health;
        const char* reward;
    };
    const Case cases[] = {
        {obj_quibbard_1::number, 5, "obj_key_qbzr_area_4"},
        {obj_quibbard_2::number, 6, "obj_rubie_10"},
        {obj_brassgar_1::number, 5, nullptr},
        {obj_brassgar_2::number, 5, "obj_rubie_10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.boss);
        next_case();
        arena();
        hero(560, 20);
        auto* b = dynamic_cast<game::Boss*>(make(c.boss, 300, boss_y));
        EXPECT_EQ(b->boss_health, c.health);
        if (c.reward) make(c.reward, 100, 100); // one already lies in the room
        b->boss_health = 0;
        sim.run(1);
        EXPECT_EQ(count(obj_enemy_destroyed::number), 1);
        if (!c.reward) continue;
        EXPECT_EQ(count(c.reward), 1) << "no second";
        eng::instance_destroy(game::object_number(c.reward));
        auto* again = dynamic_cast<game::Boss*>(make(c.boss, 300, boss_y));
        eng::instance_destroy(obj_enemy_destroyed::number);
        again->boss_health = 0;
        sim.run(1);
        ASSERT_EQ(count(c.reward), 1);
        EXPECT_EQ(eng::world().first(game::object_number(c.reward))->depth, -205);
    }
}

// No cycle before the hero is first on the line; then one shot 10 (brassgar) or 15 (quibbard)
// frames after each restart, every 120 or 180 frames while it stays there.
TEST_F(Walkers, CyclesStartOnlyWhileTheHeroIsOnTheSightLine) {
    struct Case {
        int boss, shot;
        std::vector<int> shots;
    };
    const Case cases[] = {
        {obj_brassgar_1::number, game::obj_brassgar_fire::number, {11, 131, 251, 371}},
        {obj_quibbard_1::number, game::obj_quibbard_ball::number, {16, 196, 376}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.boss);
        next_case();
        arena("", 1200);
        auto* h = hero(1100, 40); // far ahead and above: off the line
        auto* b = dynamic_cast<game::Boss*>(make(c.boss, 200, boss_y));
        EXPECT_TRUE(frames_made(150, c.shot).empty());
        const auto shots = frames_made(
            400, [&] { put(*h, b->x + 100 * b->flipped, hero_y); }, c.shot);
        EXPECT_EQ(shots, c.shots);
    }
}

// The first brassgar tells where it stands at its last Step, and 0 when it leaves in its Create.
TEST_F(Walkers, TheFirstBrassgarPublishesItsPlace) {
    arena();
    hero(560, 20);
    auto* b = boss<obj_brassgar_1>(300);
    sim.run(5);
    EXPECT_EQ(g.brassgar_x, 304);
    EXPECT_EQ(g.brassgar_y, b->y);
    next_case();
    g.brassgar_x = 77;
    g.item_unlocked_winged_helmet = true;
    arena();
    boss<obj_brassgar_1>(300);
    EXPECT_EQ(g.brassgar_x, 0);
    EXPECT_EQ(g.brassgar_y, 0);
}

// ---- the fire-diamond cinderwyrm ----------------------------------------------------------

class FireDiamondWyrm : public BossTest {};

TEST_F(FireDiamondWyrm, ThreeSnowballHitsTwentyStepsApartEndIt) {
    arena();
    hero(560, 20);
    auto* b = boss<obj_fd_cinderwyrm>(300);
    make(game::obj_snowball::number, b->x, b->y);
    make(game::obj_snowball::number, b->x, b->y); // two at once do one hurt
    const Fight f = fight(*b, 60, [&] { EXPECT_EQ(b->x, 300) << "it never moves"; });
    EXPECT_EQ(f.hits, (std::vector<int>{1, 21, 41}));
    EXPECT_EQ(f.gone, 42);
    const int diamond = game::object_number("obj_fire_diamond");
    ASSERT_EQ(count(diamond), 1);
    EXPECT_EQ(eng::world().first(diamond)->depth, -500);
    EXPECT_EQ(count(obj_enemy_destroyed::number), 1);
}

TEST_F(FireDiamondWyrm, WeaponsThatGlanceAndWeaponsThatPass) {
    using namespace game;
    const std::pair<Weapon, int> cases[] = {
        {weapons::magic_sword, 1},   {weapons::blast, 1}, {weapons::bomb_in_flight, 1},
        {weapons::grounded_bomb, 0}, {weapons::sword, 0}, {weapons::firestone, 0},
        {weapons::glove, 0},
    };
    for (const auto& [w, blocks] : cases) {
        SCOPED_TRACE(w.what);
        auto* b = boss_by(touched(obj_fd_cinderwyrm::number, w, 560));
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->boss_health, 3);
        EXPECT_EQ(count(obj_block_fx::number), blocks);
        EXPECT_EQ(played(game::snd_deflect), blocks ? 1u : 0u);
        EXPECT_EQ(played(game::snd_hit), 0u);
        EXPECT_EQ(g.bomb_countdown, 140) << "the bomb keeps its fuse";
    }
}

TEST_F(FireDiamondWyrm, TouchingItCostsTheHeroNothing) {
    arena();
    g.health_amt = 6;
    hero(300, hero_y);
    boss<obj_fd_cinderwyrm>(300);
    sim.run(120);
    EXPECT_EQ(g.health_amt, 6);
    EXPECT_EQ(count(obj_hurt::number), 0);
}

} // namespace
} // namespace bosstest
