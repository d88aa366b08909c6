// The fire walker, which only the snowball kills, and the frostbrute, which only the straight
// firestone kills and which throws coconuts on a cycle of its own.
#include "tests/game/enemies/enemy_fixture.hpp"

#include <string>
#include <vector>

namespace enemytest {
namespace {

using game::obj_bomb_radius, game::obj_firestone_hurt_straight, game::obj_firestone_hurt_up,
    game::obj_item_bomb, game::obj_magic_sword_hurt, game::obj_player_power_glove_attack,
    game::obj_snowball;

class Elements : public EnemyTest {
protected:
    // The floor's top is at y 160, 16 pixels below the y of 144 at which these tests place the
    // walkers and the hero.
    void floor() { room(640, 240, "", shape("obj_solid", 0, 160, 640, 16)); }
};

// A weapon at (dx, dy) from a walker at (300, 144), in the air above the floor unless it touches.
struct Cell {
    const char* kind;
    int weapon;
    double dx, dy;
    // The enumerators belong to Cell, so the rows write Cell::kill. The last field may be left out
    // of a row, which then means a bomb still in the air.
    enum { nothing, kill, deflect } result;
    bool bomb_landed = false;
};

TEST_F(Elements, TheWeaponMatrixOfTheFireWalkerAndTheFrostbrute) {
    // Rows for one weapon bracket its reach. The snowball kills the fire walker from dx 30, even
    // 30 pixels up, and does nothing from 31; the straight firestone glances off at 60 and is
    // ignored at 61. The same bomb at (25, -20) glances off in flight and does nothing once
    // landed.
    const Cell cells[] = {
        {"obj_fire_axescale_r", obj_snowball::number, 30, -30, Cell::kill},
        {"obj_fire_axescale_r", obj_snowball::number, 31, 0, Cell::nothing},
        {"obj_fire_axescale_r", obj_snowball::number, 4, 0, Cell::kill},
        {"obj_fire_axescale_r", obj_magic_sword_hurt::number, -60, -60, Cell::deflect},
        {"obj_fire_axescale_r", obj_firestone_hurt_straight::number, 60, -40, Cell::deflect},
        {"obj_fire_axescale_r", obj_firestone_hurt_straight::number, 61, -40, Cell::nothing},
        {"obj_fire_axescale_r", obj_bomb_radius::number, 0, 0, Cell::deflect},
        {"obj_fire_axescale_r", obj_item_bomb::number, 25, -20, Cell::deflect},
        {"obj_fire_axescale_r", obj_item_bomb::number, 25, -20, Cell::nothing, true},
        {"obj_fire_axescale_r", obj_player_power_glove_attack::number, 30, -20, Cell::deflect},
        {"obj_fire_axescale_r", obj_firestone_hurt_up::number, 4, 0, Cell::nothing},
        {"obj_frostbrute_r", obj_firestone_hurt_straight::number, 30, -30, Cell::kill},
        {"obj_frostbrute_r", obj_firestone_hurt_straight::number, 4, 0, Cell::kill},
        {"obj_frostbrute_r", obj_snowball::number, 30, -30, Cell::deflect},
        {"obj_frostbrute_r", obj_magic_sword_hurt::number, 60, -60, Cell::deflect},
        {"obj_frostbrute_r", obj_bomb_radius::number, 0, 0, Cell::deflect},
        {"obj_frostbrute_r", obj_item_bomb::number, -25, -20, Cell::deflect},
        {"obj_frostbrute_r", obj_firestone_hurt_up::number, 4, 0, Cell::nothing},
    };
    for (const Cell& c : cells) {
        SCOPED_TRACE(testing::Message()
                     << c.kind << " meets " << c.weapon << " at " << c.dx << "," << c.dy);
        floor();
        hero(600, 144); // the frostbrute heeds weapons only while a hero exists
        // The flag and the countdown are set for every row, because next_case replaces all the
        // globals. 99 is a marker: finding it unchanged after the frame shows that the enemy did
        // not touch the fuse.
        g.bomb_grounded = c.bomb_landed;
        g.bomb_countdown = 99;
        auto* e = enemy(c.kind, 300, 144);
        // The id is taken before the frame, since a killed enemy's pointer may no longer be read
        // afterwards.
        const int e_id = e->id;
        make(c.weapon, 300 + c.dx, 144 + c.dy, -200);
        sim.run(1);
        EXPECT_EQ(alive(e_id), c.result != Cell::kill);
        EXPECT_EQ(count(obj_enemy_destroyed::number), c.result == Cell::kill ? 1 : 0);
        // Adding both kinds of drop catches a second drop of either kind, but does not tell which
        // of the two fell.
        EXPECT_EQ(count(game::obj_collectable_firestone::number) +
                      count(game::obj_collectable_snowball::number),
                  c.result == Cell::kill ? 1 : 0)
            << "one drop";
        EXPECT_EQ(count(obj_block_fx::number), c.result == Cell::deflect ? 1 : 0);
        EXPECT_EQ(g.bomb_countdown, 99) << "a bomb goes on burning";
        next_case();
    }
}

TEST_F(Elements, TheSwordGlancesOffBothAndTheFireWalkerStillHurts) {
    floor();
    hero(312, 144);
    auto* fire = enemy("obj_fire_axescale_r", 300, 144);
    const int fire_id = fire->id;
    // The strike also leaves the attack flag set, which is what holds off contact in the first
    // frame although the hero stands 12 pixels away.
    strike(*fire);
    g.health_amt = 6;
    sim.run(1);
    EXPECT_TRUE(alive(fire_id));
    EXPECT_EQ(count(obj_block_fx::number), 1);
    EXPECT_EQ(g.health_amt, 6) << "no contact while the hero swings";
    // With the swing over, the same overlap costs one health in the next frame, 6 to 5.
    g.attack = false;
    sim.run(1);
    EXPECT_EQ(g.health_amt, 5) << "the fire walker hurts by contact";
}

TEST_F(Elements, TheFrostbruteNeverHurtsByContactAndWalksThroughTheHero) {
    // The inert class replaces the coconut before anything can throw one, so a loss of health over
    // the 61 frames could come only from touching the walker.
    stand_in<StillWeapon>(number("obj_coconut")); // its coconuts would hurt
    floor();
    hero(312, 144);
    g.health_amt = 6;
    auto* e = enemy("obj_frostbrute_r", 300, 144);
    sim.run(1);
    EXPECT_EQ(e->x, 301) << "the hero does not stop it";
    sim.run(60);
    EXPECT_EQ(g.health_amt, 6);
}

TEST_F(Elements, TheFrostbruteStandsFromTheFrameAfterItsCycleStarts) {
    floor();
    auto* h = hero(450, 144);
    auto* e = enemy("obj_frostbrute_r", 300, 144);
    // The hero is put back 150 pixels ahead before each of the 20 frames, so it stays in sight
    // however far the walker moves. x[0] is 300, which makes x[f] the place after frame f.
    const Watched w = watch_throws(*e, *h, "obj_coconut", 20);
    const std::vector<double>& xs = w.x;
    // its first Step looks the way its Create faced it, away from the hero: the cycle starts in
    // frame 2, which still moves
    EXPECT_EQ(xs[2], 302);
    // The walker stands for 15 frames, 3 to 17, and takes its next pixel in frame 18.
    for (int f = 3; f <= 17; ++f)
        EXPECT_EQ(xs[f], 302) << "frame " << f;
    EXPECT_EQ(xs[18], 303);
    // One coconut in 20 frames, in frame 14: 12 frames after the cycle starts and while the walker
    // still stands.
    EXPECT_EQ(w.throws, (std::vector<int>{14}));
}

TEST_F(Elements, WithoutAHeroTheFrostbruteOnlyWalksAndFalls) {
    floor();
    auto* e = enemy("obj_frostbrute_r", 300, 144);
    const int e_id = e->id;
    // The firestone lies 4 pixels from the walker, close enough to kill it if a hero existed.
    // Without one the walker goes on at a pixel a frame, 300 to 310 in ten frames.
    make(obj_firestone_hurt_straight::number, 304, 146, -200);
    sim.run(10);
    EXPECT_TRUE(alive(e_id)) << "not even its firestone";
    EXPECT_EQ(e->x, 310);
    EXPECT_EQ(e->alarm[2], -1) << "no cycle";
}

} // namespace
} // namespace enemytest
