// The item weapons against real targets of other families, each deciding its own fate: a fire
// walker that only the snowball kills, whose drop the hero takes, and that glances the firestone
// off; the cinderwyrm flyer, which glances it off too and falls to the snowball, and a plain
// flyer that glances the snowball off; a boulder that a bomb in flight breaks and sets off.
#include "game/assets/sounds.hpp"
#include "game/common/enemies.hpp"
#include "game/common/enemy_kinds.hpp"
#include "game/common/items.hpp"
#include "game/common/obstacles.hpp"
#include "game/common/sparks.hpp"
#include "tests/game/items/items_fixture.hpp"

namespace itemtest {
namespace {

class Targets : public ItemTest {
protected:
    Targets() {
        room();
        g.flipped = 1;
    }
    // A kind of another family, by its name, standing on the floor.
    eng::Instance* target(std::string_view name, double x) {
        return sim.world().create(game::object_number(name), x, hero_y, -200);
    }
};

TEST_F(Targets, ASnowballKillsAFireWalkerWhoseDropTheHeroThenTakes) {
    g.remastered = true;
    g.firestone_amt = 0;
    const int walker = target("obj_fire_axescale_l", 200)->id;
    const int ball = make<game::obj_snowball>(100, hero_y - 8)->id;
    double gap = 0;
    for (int f = 0; f < 60 && alive(walker); ++f) {
        gap = find(walker)->x - find(ball)->x;
        frame();
    }
    ASSERT_FALSE(alive(walker));
    EXPECT_LE(gap, 30) << "it dies once the snowball is within its reach";
    EXPECT_EQ(count(game::obj_enemy_destroyed::number), 1);
    EXPECT_EQ(count(game::obj_hurt::number), 0) << "no hit spark: the walker's own rule killed it";
    auto* drop = eng::first<game::obj_collectable_firestone>();
    ASSERT_NE(drop, nullptr) << "its drop, where it fell";
    // the hero walks into it; in remastered mode the body collects
    hero(drop->x);
    frames(25);
    EXPECT_EQ(g.firestone_amt, 1);
    EXPECT_EQ(count(game::obj_collectable_firestone::number), 0);
}

TEST_F(Targets, AFireWalkerGlancesTheFirestoneOffAndLives) {
    const int walker = target("obj_fire_axescale_l", 200)->id;
    const int shot = make<game::obj_firestone_hurt_straight>(100, hero_y - 8)->id;
    int frames_run = 0;
    while (alive(shot) && frames_run < 60) {
        frame();
        ++frames_run;
    }
    EXPECT_FALSE(alive(shot));
    EXPECT_TRUE(alive(walker));
    EXPECT_EQ(plays(game::snd_deflect), 1u);
    EXPECT_EQ(count(game::obj_hurt::number), 0);
    EXPECT_EQ(count(game::obj_enemy_destroyed::number), 0);
}

// The cinderwyrm flyer glances the straight firestone off; the shot itself has no row for the
// flyers and vanishes in the deflection spark. Only the snowball brings it down.
TEST_F(Targets, ACinderwyrmGlancesAFirestoneOffAndFallsToASnowball) {
    const int wyrm = target("obj_cinderwyrm_l", 200)->id;
    find(wyrm)->y = hero_y - 40;
    // it flies down and left, two pixels a frame each way: the shot meets it ten frames on
    const int shot = make<game::obj_firestone_hurt_straight>(140, hero_y - 20)->id;
    for (int f = 0; f < 60 && alive(shot); ++f)
        frame();
    EXPECT_FALSE(alive(shot));
    ASSERT_TRUE(alive(wyrm));
    EXPECT_EQ(plays(game::snd_deflect), 1u);
    EXPECT_EQ(count(game::obj_hurt::number), 0) << "no hit row of the shot meets a flyer";
    EXPECT_EQ(count(game::obj_enemy_destroyed::number), 0);
    frames(30); // the spark and the other two shots go
    ASSERT_TRUE(alive(wyrm)) << "nothing else brings it down";
    const eng::Instance* w = find(wyrm);
    make<game::obj_snowball>(w->x, w->y);
    for (int f = 0; f < 60 && alive(wyrm); ++f)
        frame();
    EXPECT_FALSE(alive(wyrm));
    EXPECT_EQ(count(game::obj_enemy_destroyed::number), 1);
}

TEST_F(Targets, APlainFlyerGlancesTheSnowballOffAndLives) {
    auto* f = static_cast<game::FlyingKind*>(target("obj_gryfel_l", 200));
    f->y = hero_y - 24;    // where the ball's arc meets it
    f->descending = false; // level, flying at the ball
    const int flyer = f->id;
    const int ball = make<game::obj_snowball>(100, hero_y - 8)->id;
    for (int k = 0; k < 40 && alive(ball); ++k)
        frame();
    EXPECT_FALSE(alive(ball)) << "spent on it";
    EXPECT_TRUE(alive(flyer));
    EXPECT_EQ(plays(game::snd_deflect), 1u);
    EXPECT_EQ(count(game::obj_enemy_destroyed::number), 0);
    EXPECT_EQ(count(game::obj_rubie_1::number), 0);
}

TEST_F(Targets, ABombInFlightBreaksABoulderAndGoesOffInTheSameFrame) {
    g.dashvel_boulder_destroyed = false;
    const int boulder = target("obj_boulder_dashvel", 200)->id;
    const int bomb = make<game::obj_item_bomb>(100, hero_y - 8)->id;
    double bomb_x = 0;
    for (int f = 0; f < 60 && alive(boulder); ++f) {
        bomb_x = find(bomb)->x;
        frame();
    }
    ASSERT_FALSE(alive(boulder));
    EXPECT_TRUE(g.dashvel_boulder_destroyed == true);
    EXPECT_FALSE(alive(bomb)) << "set off by the boulder, it went off in its own Step";
    ASSERT_EQ(count(game::obj_bomb_radius::number), 1);
    EXPECT_EQ(eng::first<game::obj_bomb_radius>()->x, bomb_x) << "where the bomb stood in its Step";
    EXPECT_EQ(plays(game::snd_blast), 1u);
}

} // namespace
} // namespace itemtest
