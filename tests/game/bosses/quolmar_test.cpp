// The quolmar pair: the walk-and-rest rhythm, the contact that costs two, and the bomb in flight
// that alone ends the fight.
#include "tests/game/bosses/boss_fixture.hpp"

namespace bosstest {
namespace {

using game::obj_quolmar_1, game::obj_quolmar_2;

class Quolmar : public BossTest {};

// 180 walking Steps first, then each 240-Step period rests 61 and walks 179.
TEST_F(Quolmar, WalksAndRestsOnItsRhythm) {
    arena("", 1200);
    auto* b = boss<obj_quolmar_1>(800);
    std::vector<int> standing;
    for (int f = 1; f <= 730; ++f) {
        const double x = b->x;
        sim.run(1);
        if (b->x == x) standing.push_back(f);
    }
    std::vector<int> expected;
    for (int from : {181, 421, 661})
        for (int f = from; f < from + 61; ++f)
            expected.push_back(f);
    EXPECT_EQ(standing, expected);
    EXPECT_EQ(b->x, 800 - (730 - 183)) << "walking left all the while";
}

TEST_F(Quolmar, OnlyABombInFlightEndsIt) {
    using namespace game;
    const KillRow rows[] = {
        {weapons::bomb_in_flight, true, 0}, {weapons::grounded_bomb, false, 0},
        {weapons::blast, false, 1},         {weapons::sword, false, 1},
        {weapons::magic_sword, false, 1},   {weapons::firestone, false, 1},
        {weapons::snowball, false, 1},      {weapons::glove, false, 0},
        {weapons::book, false, 0},
    };
    check_kill_rows(rows, obj_rubie_10::number,
                    [&](const Weapon& w) { return touched(obj_quolmar_1::number, w); });
    // the bomb bursts on it, and the reward stands where it fell
    touched(obj_quolmar_1::number, weapons::bomb_in_flight);
    EXPECT_EQ(g.bomb_countdown, 0);
    EXPECT_EQ(count(obj_hurt::number), 1);
    const auto* r = eng::world().first(obj_rubie_10::number);
    const auto* puff = eng::first<obj_enemy_destroyed>();
    ASSERT_TRUE(r && puff);
    EXPECT_EQ(r->x, puff->x);
    EXPECT_EQ(r->y, puff->y);
    EXPECT_EQ(r->depth, -205);
}

// A hero standing against it is hurt for two every 45 frames; the boss stops while it touches.
TEST_F(Quolmar, ContactCostsTwoEvery45Frames) {
    for (bool hard : {false, true}) {
        SCOPED_TRACE(hard ? "hero mode" : "normal");
        next_case();
        arena();
        g.health_amt = 20;
        g.hero_mode = hard;
        auto* b = boss<obj_quolmar_1>(300);
        hero(300, hero_y);
        std::vector<int> hurts;
        double health = g.health_amt;
        for (int f = 1; f <= 100; ++f) {
            sim.run(1);
            if (g.health_amt < health) {
                hurts.push_back(f);
                EXPECT_EQ(health - g.health_amt, hard ? 4 : 2);
            }
            health = g.health_amt;
        }
        EXPECT_EQ(hurts, (std::vector<int>{1, 46, 91}));
        EXPECT_EQ(b->x, 300) << "held by the touch";
    }
}

// A puff already shown holds the boss: the bomb bursts and the reward is left, but it fights on.
TEST_F(Quolmar, WhileAPuffIsShownABombLeavesTheRewardButNotTheEnd) {
    arena();
    hero(560, 20);
    auto* b = boss<obj_quolmar_2>(300);
    const int id = b->id;
    make(obj_enemy_destroyed::number, 100, 100);
    g.bomb_grounded = false;
    auto* bomb = make(game::obj_item_bomb::number, b->x, b->y);
    sim.run(1);
    EXPECT_TRUE(alive(id));
    EXPECT_EQ(count(game::object_number("obj_book_of_velmora")), 1);
    EXPECT_FALSE(g.quolmar_2_dead == true);
    eng::instance_destroy(obj_enemy_destroyed::number);
    bomb->x = b->x;
    sim.run(1);
    EXPECT_FALSE(alive(id));
    EXPECT_EQ(count(game::object_number("obj_book_of_velmora")), 1) << "no second book";
    EXPECT_TRUE(g.quolmar_2_dead == true) << "the second marks its own end";
}

// Kept as designed: every Create of the second clears the flag, also when the book is owned.
TEST_F(Quolmar, TheSecondClearsItsFlagOnEveryCreate) {
    for (bool book : {false, true}) {
        SCOPED_TRACE(book ? "book owned" : "book not owned");
        next_case();
        arena();
        g.quolmar_2_dead = true;
        g.item_unlocked_book_of_velmora = book;
        const int id = boss<obj_quolmar_2>(300)->id;
        sim.run(1);
        EXPECT_FALSE(g.quolmar_2_dead == true);
        EXPECT_EQ(alive(id), !book);
    }
}

} // namespace
} // namespace bosstest
