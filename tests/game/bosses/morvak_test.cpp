// The morvak: its volleys on a clock of their own, the book that alone takes its one point, the
// weapons that glance off; its fire's facing and the shield it glances off.
#include "game/assets/sounds.hpp"
#include "tests/game/bosses/boss_fixture.hpp"

namespace bosstest {
namespace {

using game::obj_morvak, game::obj_morvak_fire;

int key() {
    return game::object_number("obj_key_morvak_area_6");
}

class Morvak : public BossTest {};

// The volley needs no sight: with no hero at all the fires still leave, three 20 frames apart
// every 300, and the boss stands through the volley.
TEST_F(Morvak, VolleysAt172192And212ThenEvery300) {
    arena();
    auto* b = boss<obj_morvak>(200);
    std::vector<int> fires, standing;
    for (int f = 1; f <= 520; ++f) {
        const int before = count(obj_morvak_fire::number);
        const double x = b->x;
        sim.run(1);
        if (count(obj_morvak_fire::number) > before) fires.push_back(f);
        if (f <= 300 && b->x == x) standing.push_back(f);
    }
    EXPECT_EQ(fires, (std::vector<int>{172, 192, 212, 472, 492, 512}));
    ASSERT_FALSE(standing.empty());
    EXPECT_EQ(standing.front(), 173) << "the Step that starts the volley still walks";
    EXPECT_EQ(standing.back(), 230) << "the Step that ends it still stands";
    EXPECT_EQ(standing.size(), 58u);
    const auto* fire = eng::first<obj_morvak_fire>();
    EXPECT_EQ(fire->ystart, b->y - 8) << "8 above its origin";
}

TEST_F(Morvak, OnlyTheBookHurtsIt) {
    struct Case {
        Weapon w;
        bool hurt;
        int blocks;
        double fuse_after = 140;
    };
    using namespace game;
    const Case cases[] = {
        {weapons::book, true, 0},
        {weapons::sword, false, 1},
        {weapons::magic_sword, false, 1},
        {weapons::blast, false, 1},
        {weapons::bomb_in_flight, false, 1, 0},
        {weapons::grounded_bomb, false, 0},
        {weapons::snowball, false, 1},
        {weapons::firestone, false, 0},
        {weapons::glove, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.w.what);
        const int id = touched(obj_morvak::number, c.w);
        auto* b = boss_by(id);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->boss_health, c.hurt ? 0 : 1);
        EXPECT_EQ(count(obj_block_fx::number), c.blocks);
        EXPECT_EQ(g.bomb_countdown, c.fuse_after);
        EXPECT_EQ(played(game::snd_deflect), c.blocks ? 1u : 0u);
        ASSERT_EQ(count(obj_hurt::number), c.hurt ? 1 : 0);
        if (!c.hurt) continue;
        const auto* spark = eng::first<obj_hurt>();
        const auto* book = eng::world().first(c.w.object);
        EXPECT_EQ(spark->x, book->x) << "at the book";
        EXPECT_EQ(spark->y, book->y);
        const double bx = b->x, by = b->y;
        eng::instance_destroy(c.w.object);
        sim.run(1);
        EXPECT_FALSE(alive(id));
        ASSERT_EQ(count(key()), 1);
        const auto* k = eng::world().first(key());
        EXPECT_EQ(k->x, bx);
        EXPECT_EQ(k->y, by);
        EXPECT_EQ(k->depth, -205);
        EXPECT_EQ(count(obj_enemy_destroyed::number), 1);
    }
}

// Each fire takes the side the boss last saw the hero on, left winning; a fire made with the
// boss gone keeps its own facing.
TEST_F(Morvak, ItsFireFacesTheSideTheHeroWasSeenOn) {
    struct Case {
        const char* what;
        bool left, right;
        double flipped;
    };
    const Case cases[] = {
        {"left", true, false, -1},
        {"right", false, true, 1},
        {"both", true, true, -1},
        {"neither", false, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        next_case();
        arena();
        auto* b = boss<obj_morvak>(300);
        b->on_left = c.left;
        b->on_right = c.right;
        auto* f = dynamic_cast<game::BossShot*>(make(obj_morvak_fire::number, 300, 100));
        EXPECT_EQ(f->flipped, c.flipped);
    }
}

TEST_F(Morvak, TheHeroLevelWithItIsSeenOnThatSideOnly) {
    arena("", 1200);
    auto* h = hero(300, hero_y);
    auto* b = boss<obj_morvak>(600);
    sim.run(1);
    EXPECT_TRUE(b->on_left);
    EXPECT_FALSE(b->on_right);
    put(*h, b->x + 300, hero_y);
    sim.run(1);
    EXPECT_FALSE(b->on_left);
    EXPECT_TRUE(b->on_right);
    put(*h, b->x + 500, hero_y);
    sim.run(1);
    EXPECT_FALSE(b->on_right) << "beyond 384 pixels";
}

// It glances off the shield, spark and sound every Step and flies on; a Step it meets the shield
// does not also hurt.
TEST_F(Morvak, ItsFireGlancesOffTheShieldEveryStepAndHurtsPastIt) {
    arena();
    g.health_amt = 6;
    auto* h = hero(300, hero_y);
    auto* shield = shield_for(*h);
    sim.run(1); // the shield takes its place before the hero
    auto* f = make(obj_morvak_fire::number, shield->x, shield->y);
    f->set_speed(0);
    const int id = f->id;
    sim.run(3);
    EXPECT_TRUE(alive(id));
    EXPECT_EQ(played(game::snd_deflect), 3u);
    EXPECT_EQ(g.health_amt, 6);
    eng::instance_destroy(shield);
    f->x = h->x;
    f->y = h->y;
    sim.run(1);
    EXPECT_FALSE(alive(id));
    EXPECT_EQ(g.health_amt, 5);
}

TEST_F(Morvak, GoneAtCreateWithTheKeyTaken) {
    arena();
    g.morvaks_lair_area_7_key = true;
    const int id = boss<obj_morvak>(300)->id;
    sim.run(300);
    EXPECT_FALSE(alive(id));
    EXPECT_EQ(count(obj_morvak_fire::number), 0);
}

} // namespace
} // namespace bosstest
