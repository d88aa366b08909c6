// The walkers that count blows: four (or two) blows at least 20 frames apart, then the death in
// the next Step; the fatal weapons; the squidlet's two throws.
#include "game/assets/sounds.hpp"
#include "tests/game/enemies/enemy_fixture.hpp"

#include <vector>

namespace enemytest {
namespace {

using game::obj_bomb_radius, game::obj_item_bomb, game::obj_magic_sword_hurt,
    game::obj_player_power_glove_attack, game::obj_rubie_5, game::obj_snowball;

class MultiHit : public EnemyTest {
protected:
    // The floor's top is at 160, so a walker placed at y 144 stands on it from the first frame and
    // does not fall.
    void floor() { room(640, 240, "", shape("obj_solid", 0, 160, 640, 16)); }
};

TEST_F(MultiHit, FourBlowsAtLeastTwentyFramesApartThenDeathTheNextFrame) {
    floor();
    hero(312, 144); // holds it still; the swing keeps it from hurting
    auto* e = enemy("obj_eyecrawler_r", 300, 144);
    // The id is kept because e must not be read once the walker is gone; the loop asks alive(e_id)
    // before it touches e->enemy_health.
    const int e_id = e->id;
    strike(*e);
    std::vector<int> blows;
    int death = 0;
    // Stops at the death. A fall in health is logged as a blow, while the frame in which the
    // instance disappears goes to death alone.
    for (int f = 1; f <= 80 && !death; ++f) {
        const double health = e->enemy_health;
        sim.run(1);
        if (!alive(e_id))
            death = f;
        else if (e->enemy_health != health)
            blows.push_back(f);
        if (f == 1) {
            EXPECT_EQ(priority_of(game::snd_hit), 1) << "a counted blow";
            EXPECT_EQ(count(obj_hurt::number), 1);
        }
    }
    // The blows follow one another by exactly 20 frames: 1, 21, 41, 61. The fourth takes the last
    // health in frame 61, and the walker is removed in frame 62.
    EXPECT_EQ(blows, (std::vector<int>{1, 21, 41, 61}));
    EXPECT_EQ(death, 62) << "the last blow leaves it standing for the rest of its Step";
    EXPECT_EQ(count(obj_enemy_destroyed::number), 1);
    EXPECT_EQ(count(obj_rubie_5::number), 1);
}

TEST_F(MultiHit, TheGloveFinishesTheBlastAndANearBombKillAtOnceTheSnowballGlances) {
    struct Case {
        const char* what;
        int weapon;
        double dx, dy;
        bool dies_now, dies_next;
        // Goes into hit_clock before the weapon is made. With 10 the walker is still between two
        // counted blows: the blast and the bomb kill it regardless, the shot does nothing.
        double clock = 0;
    };
    const Case cases[] = {
        {"a glove punch near", obj_player_power_glove_attack::number, 30, -20, false, true},
        {"a blast, the clock running", obj_bomb_radius::number, 0, 0, true, false, 10},
        {"a bomb in flight near, the clock running", obj_item_bomb::number, 25, -20, true, false,
         10},
        {"a shot near, the clock running", obj_magic_sword_hurt::number, 25, -20, false, false, 10},
        {"a snowball touching", obj_snowball::number, 4, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        floor();
        // 99 is a marker value: the bomb in flight must set it to 0, and the other weapons must
        // leave it as it is.
        g.bomb_countdown = 99;
        auto* e = enemy("obj_ironhulk_r", 300, 144);
        const int e_id = e->id;
        e->hit_clock = c.clock;
        make(c.weapon, 300 + c.dx, 144 + c.dy, -200);
        sim.run(1);
        EXPECT_EQ(alive(e_id), !c.dies_now);
        if (alive(e_id)) {
            // The glove empties the health at once but the instance lives out this Step; a walker
            // that is not hurt keeps its four.
            EXPECT_EQ(e->enemy_health, c.dies_next ? 0 : 4);
            // The weapon is taken away before the second Step, so a death there comes from the
            // health already at 0 and not from another touch.
            sim.world().for_each(c.weapon, [](eng::Instance& w) { w.instance_destroy(); });
            sim.run(1);
            EXPECT_EQ(alive(e_id), !c.dies_next);
        }
        EXPECT_EQ(count(obj_enemy_destroyed::number), c.dies_now || c.dies_next ? 1 : 0);
        EXPECT_EQ(g.bomb_countdown, c.weapon == obj_item_bomb::number ? 0 : 99);
        next_case();
    }
}

TEST_F(MultiHit, TheSquidletThrowsTwiceAndStandsUntil200) {
    floor();
    auto* h = hero(450, 144);
    auto* e = enemy("obj_squidlet_r", 300, 144);
    const Watched w = watch_throws(*e, *h, "obj_squidlet_rock", 45);
    // Until it throws, the index matches the pixels walked: xs[6] is 300 + 6. The same 306 from
    // index 6 to 41 is the stand, with the throws at 13 and 35 inside it.
    const std::vector<double>& xs = w.x;
    EXPECT_EQ(xs[6], 306) << "walks through the frame that sets throwing";
    EXPECT_EQ(xs[7], 306);
    EXPECT_EQ(xs[41], 306) << "stands until the frame that reads 200";
    EXPECT_EQ(xs[42], 307);
    EXPECT_EQ(w.throws, (std::vector<int>{13, 35}));
}

TEST_F(MultiHit, TheSquidletHurtsByContactWithoutASwordBox) {
    floor();
    hero(312, 144);
    g.health_amt = 6;
    auto* e = enemy("obj_squidlet_r", 300, 144);
    sim.run(1);
    EXPECT_EQ(g.health_amt, 5);
    EXPECT_EQ(e->x, 300) << "and stands while they touch";
}

TEST_F(MultiHit, WithoutAHeroTheWalkerTurnsAtMarkersTheSquidletDoesNot) {
    room(640, 240, "",
         shape("obj_solid", 0, 160, 640, 16) + shape("obj_turn_marker", 320, 144, 16, 16));
    auto* walker = enemy("obj_eyecrawler_r", 300, 144);
    // At a pixel a frame 30 frames are enough to reach the marker, which begins 20 pixels ahead,
    // so the sign of hspd tells whether it was obeyed.
    sim.run(30);
    EXPECT_EQ(walker->hspd, -1);
    room(640, 240, "",
         shape("obj_solid", 0, 160, 640, 16) + shape("obj_turn_marker", 320, 144, 16, 16));
    auto* squidlet = enemy("obj_squidlet_r", 300, 144);
    sim.run(30);
    EXPECT_EQ(squidlet->hspd, 1);
}

} // namespace
} // namespace enemytest
