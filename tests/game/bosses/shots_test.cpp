// The bosses' shots as one family: what each costs, the fade they pass through, the health they
// may take below 0, and the walls they ignore.
#include "game/assets/sounds.hpp"
#include "tests/game/bosses/boss_fixture.hpp"

namespace bosstest {
namespace {

using namespace game;

class Shots : public BossTest {};

struct Member {
    int shot;
    double damage;
};
const Member members[] = {
    {obj_dashvel_fireball::number, 2}, {obj_hydrake_breath::number, 1},
    {obj_quibbard_ball::number, 1},    {obj_brassgar_fire::number, 1},
    {obj_morvak_fire::number, 1},
};

// One made beside the hero hits it in its first Step.
TEST_F(Shots, EachCostsItsDamageTwiceInHeroMode) {
    for (const Member& m : members)
        for (bool hard : {false, true}) {
            SCOPED_TRACE(std::to_string(m.shot) + (hard ? " hero mode" : ""));
            next_case();
            arena();
            g.health_amt = 6;
            g.hero_mode = hard;
            auto* h = hero(300, hero_y);
            const int id = make(m.shot, h->x, h->y)->id;
            sim.run(1);
            EXPECT_FALSE(alive(id));
            EXPECT_EQ(g.health_amt, 6 - m.damage * (hard ? 2 : 1));
            EXPECT_EQ(count(obj_hurt::number), 1);
            EXPECT_EQ(played(snd_hit), 1u);
        }
}

// While a fade runs it passes through; with the health spent or in a game over it still goes,
// with its spark but without sound or cost; a hit larger than what is left goes below 0.
TEST_F(Shots, FadeSpentHealthAndGameOver) {
    struct Case {
        const char* what;
        double health;
        bool fade, game_over;
        double health_after;
        bool gone;
        int sparks;
        std::size_t sounds;
    };
    const Case cases[] = {
        {"through a fade", 6, true, false, 6, false, 0, 0},
        {"health spent", 0, false, false, 0, true, 1, 0},
        {"game over", 6, false, true, 6, true, 1, 0},
        {"one half-heart left", 1, false, false, -1, true, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        next_case();
        arena();
        g.health_amt = c.health;
        g.game_over = c.game_over;
        auto* h = hero(300, hero_y);
        if (c.fade) make(obj_fade::number, 0, 0, -1000);
        const int id = make(obj_dashvel_fireball::number, h->x, h->y)->id;
        sim.run(1);
        EXPECT_EQ(g.health_amt, c.health_after);
        EXPECT_EQ(!alive(id), c.gone);
        EXPECT_EQ(count(obj_hurt::number), c.sparks);
        EXPECT_EQ(played(snd_hit), c.sounds);
        eng::instance_destroy(obj_fade::number); // it lives through room changes
    }
}

// Aimed once, it flies straight on through a wall and never turns after the hero.
TEST_F(Shots, StraightThroughWallsAimedOnce) {
    arena(shape("obj_solid", 200, 100, 16, 60));
    auto* h = hero(400, hero_y);
    auto* s = make(obj_quibbard_ball::number, 100, hero_y);
    const double hs = s->hspeed, vs = s->vspeed;
    EXPECT_NEAR(hs, 4, 1e-9);
    put(*h, 400, 40);
    sim.run(40);
    EXPECT_NEAR(s->x, 100 + 40 * hs, 1e-9);
    EXPECT_EQ(s->hspeed, hs);
    EXPECT_EQ(s->vspeed, vs);
}

TEST_F(Shots, MadeWithoutAHeroItStaysWhereItWasMade) {
    arena();
    auto* s = make(obj_brassgar_fire::number, 100, 100);
    sim.run(10);
    EXPECT_EQ(s->x, 100);
    EXPECT_EQ(s->y, 100);
}

} // namespace
} // namespace bosstest
