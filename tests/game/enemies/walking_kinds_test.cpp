// The plain walking kinds row by row: the way they walk, turn at a wall, look and fall, and
// what each leaves; the bonewight's pictures by the remastered switch; the bots that carries
// the key of its area.
#include "tests/game/enemies/enemy_fixture.hpp"

#include <string>
#include <vector>

namespace enemytest {
namespace {

// A floor along y 160 (a walker on it stands at y 144) between two walls: the one on the left
// spans x 96..111, the one on the right x 368..383.
class WalkingKinds : public EnemyTest {
protected:
    void walled_floor() {
        room(480, 240, "",
             shape("obj_solid", 0, 160, 480, 16) + shape("obj_solid", 96, 112, 16, 48) +
                 shape("obj_solid", 368, 112, 16, 48));
    }
};

struct Kind {
    const char* name;
    double dir;       // the way it walks from its first Step
    int walk, attack; // sprites
    int drop;         // its drop; 0: by chance
};

// clang-format off
const Kind kinds[] = {
    {"obj_axescale_r", 1, 145, 146, 0},       {"obj_axescale_l", -1, 145, 146, 0},
    {"obj_hurlok_r", 1, 138, 133, 0},         {"obj_hurlok_l", -1, 138, 133, 0},
    {"obj_tuskard_r", 1, 142, 139, 534},      {"obj_tuskard_l", -1, 142, 139, 534},
    {"obj_bonewight_r", 1, 190, 194, 0},      {"obj_bonewight_l", -1, 190, 194, 0},
    {"obj_stoneguard_r", 1, 156, 157, 531},   {"obj_stoneguard_l", -1, 156, 157, 531},
    {"obj_boars_r", 1, 158, 158, 488},        {"obj_boars_l", -1, 158, 158, 488},
    {"obj_oozelings_r", 1, 199, 199, 531},    {"obj_oozelings_l", -1, 199, 199, 531},
    {"obj_spiders_r", 1, 189, 189, 533},      {"obj_spiders_l", -1, 189, 189, 533},
    {"obj_sidesteppers_r", 1, 188, 188, 531}, {"obj_sidesteppers_l", -1, 188, 188, 531},
    {"obj_bots_r", 1, 159, 159, 488},         {"obj_bots_l", -1, 159, 159, 488},
    {"obj_bots_special_ostrel_area_3", 1, 159, 159, 629},
    {"obj_ants_r", 1, 155, 155, 531},         {"obj_ants_l", -1, 155, 155, 531},
    {"obj_worms_r", 1, 198, 198, 488},        {"obj_worms_l", -1, 198, 198, 488},
    {"obj_webdrop_r", 1, 162, 163, 532},      {"obj_webdrop_l", -1, 162, 163, 532},
    {"obj_shellbug_r", 1, 184, 184, 488},     {"obj_shellbug_l", -1, 184, 184, 488},
};
// clang-format on

TEST_F(WalkingKinds, EachWalksAPixelAFrameFacingItsWayAndTurnsAtAWall) {
    sim.log_draws();
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.name);
        walled_floor();
        hero(40, 40); // out of its way, up on the left wall's side
        auto* e = enemy(k.name, 240, 144);
        const int id = e->id;
        sim.run(1);
        EXPECT_EQ(e->x, 240 + k.dir) << "a pixel in its first Step, whatever its Create speed";
        const eng::DrawCall* d = drawn(id);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->sprite, k.walk);
        EXPECT_EQ(d->xscale, k.dir) << "drawn facing its way from the first frame";
        // to the wall ahead: the right one stops its box (x + 7) at 367, the left one (x - 8)
        // at 112; then back the other way, every kind (the left axescale too)
        const double stop = k.dir > 0 ? 360 : 120;
        for (int f = 0; f < 200 && e->x != stop; ++f)
            sim.run(1);
        ASSERT_EQ(e->x, stop);
        sim.run(3);
        EXPECT_EQ(e->x, stop - 2 * k.dir) << "turned at the wall";
        EXPECT_EQ(drawn(id)->xscale, -k.dir);
        next_case();
    }
}

TEST_F(WalkingKinds, EachShowsItsAttackPoseAfterAHitAndDiesToTheSwordLeavingItsDrop) {
    sim.log_draws();
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.name);
        walled_floor();
        g.health_amt = 6;
        if (k.drop == 0) sim.scripted_random({5, 4});
        // the hero 20 pixels ahead: their boxes meet after seven steps
        hero(240 + 20 * k.dir, 144);
        auto* e = enemy(k.name, 240, 144);
        const int id = e->id;
        sim.run(7);
        EXPECT_EQ(g.health_amt, 6);
        sim.run(1);
        EXPECT_EQ(g.health_amt, 5) << "hurt on contact in the eighth Step";
        EXPECT_EQ(drawn(id)->sprite, k.attack);
        sim.run(15);
        EXPECT_FALSE(e->is_attacking);
        EXPECT_EQ(drawn(id)->sprite, k.walk) << "the pose lasts 15 frames";
        if (k.drop == 0) {
            EXPECT_EQ(enemy(k.name, 60, 40)->pickup, game::obj_rubie_1::number) << "a roll of 4";
        }
        strike(*e);
        const double x = e->x;
        sim.run(1);
        EXPECT_FALSE(alive(id));
        EXPECT_EQ(count(obj_enemy_destroyed::number), 1);
        const int drop = k.drop == 0 ? game::obj_rubie_5::number : k.drop;
        const eng::Instance* left = eng::world().first(drop);
        ASSERT_NE(left, nullptr) << "its drop " << drop;
        EXPECT_EQ(left->x, x);
        EXPECT_EQ(left->depth, -200);
        next_case();
    }
}

TEST_F(WalkingKinds, FallsUntilItLands) {
    walled_floor();
    auto* e = enemy("obj_worms_l", 200, 40);
    sim.run(40);
    EXPECT_EQ(e->y, 144) << "standing on the floor";
    EXPECT_LT(e->x, 200) << "walking on as it fell";
}

TEST_F(WalkingKinds, TheBonewightsPicturesFollowTheRemasteredSwitchFromTheNextFrame) {
    sim.log_draws();
    walled_floor();
    g.health_amt = 6;
    hero(260, 144);
    auto* e = enemy("obj_bonewight_r", 200, 144);
    const int id = e->id;
    sim.run(2);
    EXPECT_EQ(drawn(id)->sprite, 190);
    g.remastered = true;
    sim.run(1);
    EXPECT_EQ(drawn(id)->sprite, 193) << "the remastered walk, in the very next Draw";
    while (!e->is_attacking && sim.frame() < 100)
        sim.run(1);
    ASSERT_TRUE(e->is_attacking) << "it reached the hero";
    EXPECT_EQ(drawn(id)->sprite, 195) << "the remastered attack pose";
    g.remastered = false;
    sim.run(1);
    EXPECT_EQ(drawn(id)->sprite, 194) << "the classic one, in the middle of the pose";
}

TEST_F(WalkingKinds, TheKeyCarrierLeavesTheKeyOfItsAreaUnlessItIsTaken) {
    for (bool taken : {false, true}) {
        SCOPED_TRACE(taken);
        walled_floor();
        g.ostrel_area_4_key = taken;
        hero(40, 40);
        auto* e = enemy("obj_bots_special_ostrel_area_3", 200, 144);
        make(game::obj_bomb_radius::number, 200, 144, -300);
        sim.run(1);
        EXPECT_EQ(count(obj_enemy_destroyed::number), 1);
        const int key = number("obj_key_ostrel_area_3");
        if (taken) {
            EXPECT_EQ(count(key), 0) << "gone in its own Create";
        } else {
            const eng::Instance* k = eng::world().first(key);
            ASSERT_NE(k, nullptr);
            EXPECT_EQ(k->x, 200);
            EXPECT_EQ(k->y, 144);
            EXPECT_EQ(k->depth, -200);
            sim.run(30);
            EXPECT_EQ(k->x, 200) << "it waits where the bots fell";
        }
        (void)e;
        next_case();
    }
}

} // namespace
} // namespace enemytest
