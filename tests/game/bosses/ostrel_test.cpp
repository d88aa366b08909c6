// The ostrel: its 100-frame cycle that needs no sight, the fire's rise and fall, the second
// shield that sends it back, and the sent-back fires that alone hurt the boss.
#include "game/assets/sounds.hpp"
#include "tests/game/bosses/boss_fixture.hpp"

namespace bosstest {
namespace {

using game::obj_ostrel_1, game::obj_ostrel_fire;

int crystal() {
    return game::object_number("obj_crystal_of_vision");
}

class Ostrel : public BossTest {};

// The first Step starts the cycle: the fire at the 11th, the boss standing through alarm 85;
// later cycles stand 16 Steps from the alarm's end.
TEST_F(Ostrel, FirstFireAtStepElevenThenEveryHundred) {
    arena();
    hero(300, 20); // above both sight lines: every fire flies right
    auto* b = boss<obj_ostrel_1>(200);
    std::vector<int> fires, standing;
    for (int f = 1; f <= 250; ++f) {
        const int before = count(obj_ostrel_fire::number);
        const double x = b->x;
        sim.run(1);
        if (count(obj_ostrel_fire::number) > before) fires.push_back(f);
        if (b->x == x) standing.push_back(f);
    }
    EXPECT_EQ(fires, (std::vector<int>{11, 111, 211}));
    std::vector<int> expected;
    for (auto [from, to] : {std::pair{12, 16}, {101, 116}, {201, 216}})
        for (int f = from; f <= to; ++f)
            expected.push_back(f);
    EXPECT_EQ(standing, expected);
}

// Left when the hero was last seen on the left line, right in every other case; it starts 8 above
// the boss, rises a pixel a frame for 20 frames, then sinks, 4 pixels a frame sideways.
TEST_F(Ostrel, TheFireGoesToTheHerosSideThenRisesAndSinks) {
    for (bool left : {true, false}) {
        SCOPED_TRACE(left ? "hero on the left" : "hero on the right");
        next_case();
        arena("", 1200);
        hero(left ? 300 : 900, hero_y);
        auto* b = boss<obj_ostrel_1>(600);
        sim.run(10);
        const int before = count(obj_ostrel_fire::number);
        sim.run(1);
        ASSERT_EQ(count(obj_ostrel_fire::number), before + 1);
        auto* f = eng::first<obj_ostrel_fire>();
        EXPECT_EQ(f->ystart, b->y - 8);
        const double x0 = f->x, y0 = f->y;
        sim.run(19);
        EXPECT_EQ(f->x, x0 + (left ? -4 : 4) * 19);
        EXPECT_EQ(f->y, y0 - 19) << "rising";
        EXPECT_EQ(f->flipped, left ? -1 : 1);
        sim.run(10);
        EXPECT_EQ(f->y, y0 - 19 + 10) << "sinking since its alarm, 20 frames after it was made";
    }
}

TEST_F(Ostrel, OnlyTheSecondShieldOfAStillHeroSendsItBack) {
    struct Case {
        const char* what;
        double shieldtype, hspd;
        bool sent_back;
    };
    const Case cases[] = {
        {"second shield, standing", 2, 0, true},
        {"first shield", 1, 0, false},
        {"second shield, walking", 2, 1.5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        next_case();
        arena();
        g.health_amt = 6;
        g.shieldtype = c.shieldtype;
        g.hspd = c.hspd;
        g.flipped = 1;
        auto* h = hero(300, hero_y);
        shield_for(*h);
        sim.run(1); // the shield stands 13 ahead of the hero (a walking hero has none)
        // between the shield and the hero's own box, touching both
        auto* f = dynamic_cast<obj_ostrel_fire*>(make(obj_ostrel_fire::number, h->x + 8, h->y));
        const int id = f->id;
        sim.run(1);
        EXPECT_EQ(g.health_amt, c.sent_back ? 6 : 5);
        ASSERT_EQ(alive(id), c.sent_back);
        if (!c.sent_back) continue;
        EXPECT_TRUE(f->reversed);
        EXPECT_EQ(f->hspeed, -4);
        EXPECT_EQ(f->flipped, -1);
        EXPECT_TRUE(f->fall) << "sent back while rising, it sinks";
        EXPECT_EQ(count(obj_block_fx::number), 1);
        EXPECT_EQ(played(game::snd_deflect), 1u);
        // touching the hero afterwards hurts nothing
        eng::instance_destroy(game::obj_player_block_mask::number);
        f->x = h->x;
        f->y = h->y;
        sim.run(1);
        EXPECT_EQ(g.health_amt, 6);
        EXPECT_TRUE(alive(id));
    }
}

// A fresh sent-back fire is laid on the boss every frame: it scores at most once per 20 Steps,
// and the fire that touches scores, whatever the first fire of the room is.
TEST_F(Ostrel, ThreeSentBackFiresAtLeastTwentyStepsApartEndIt) {
    arena();
    hero(560, 20);
    auto* b = boss<obj_ostrel_1>(300);
    auto* first = dynamic_cast<obj_ostrel_fire*>(make(obj_ostrel_fire::number, 40, 40));
    first->hspeed = 0;
    first->alarm[0] = -1;
    first->ascend = false;
    const Fight f = fight(*b, 60, [&] {
        auto* fire = dynamic_cast<obj_ostrel_fire*>(make(obj_ostrel_fire::number, b->x, b->y));
        fire->reversed = true;
    });
    EXPECT_EQ(f.hits, (std::vector<int>{1, 21, 41}));
    EXPECT_EQ(f.gone, 42);
    EXPECT_EQ(count(crystal()), 1);
    EXPECT_EQ(count(obj_enemy_destroyed::number), 1);
}

TEST_F(Ostrel, NoHeroWeaponHurtsIt) {
    using namespace game;
    const std::pair<Weapon, int> cases[] = {
        {weapons::sword, 1},
        {weapons::magic_sword, 1},
        {weapons::firestone, 1},
        {weapons::blast, 1},
        {weapons::bomb_in_flight, 1},
        {weapons::snowball, 1},
        {weapons::glove, 0},
        {weapons::book, 0},
        {{"a fire not sent back", obj_ostrel_fire::number}, 0},
    };
    for (const auto& [w, blocks] : cases) {
        SCOPED_TRACE(w.what);
        const int id = touched(obj_ostrel_1::number, w);
        auto* b = boss_by(id);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->boss_health, 3);
        EXPECT_EQ(count(obj_block_fx::number), blocks);
        EXPECT_EQ(count(obj_hurt::number), 0);
    }
}

} // namespace
} // namespace bosstest
