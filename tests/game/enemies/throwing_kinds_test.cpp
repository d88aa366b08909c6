// The throwing kinds row by row, frame by frame: a walking thrower's stops and throws while the
// hero stays in front of it, drawn a frame late; a stationary thrower's poses and throws.
#include "tests/game/enemies/enemy_fixture.hpp"

#include <string>
#include <vector>

namespace enemytest {
namespace {

class ThrowingKinds : public EnemyTest {};

std::vector<int> frames(int from, int to) {
    std::vector<int> out;
    for (int f = from; f <= to; ++f)
        out.push_back(f);
    return out;
}

std::vector<int> joined(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct WalkingThrower {
    const char* name;
    double dir;
    int first_sight; // the frame it first sees the hero ahead (T)
    const char* projectile;
    int walk, pose;
};

// With the hero kept 100 pixels ahead: first cycle stands 10 Steps, the later ones 16, one
// throw every 240 frames; the pose is drawn a frame after it is taken.
TEST_F(ThrowingKinds, AWalkingThrowerStopsToThrowEvery240FramesWhileTheHeroStaysAhead) {
    const WalkingThrower kinds[] = {
        // its Create faces it away from its walk: the first Step looks behind it
        {"obj_axescale_walk_throw_r", 1, 2, "obj_axe", 145, 150},
        {"obj_hurlok_walk_throw_l", -1, 1, "obj_boomerang", 136, 137},
        {"obj_tuskard_walk_throw_r", 1, 1, "obj_spear_walk", 144, 143},
        {"obj_frostbrute_r", 1, 2, "obj_coconut", 152, 154},
    };
    sim.log_draws();
    for (const WalkingThrower& k : kinds) {
        SCOPED_TRACE(k.name);
        long_floor();
        g.health_amt = 1000;
        const double start = k.dir > 0 ? 200 : 800;
        StillHero* h = hero(start + 100 * k.dir, 144);
        auto* e = enemy(k.name, start, 144);
        const int id = e->id;
        const int projectile = number(k.projectile);
        const bool frostbrute = std::string(k.name).starts_with("obj_frostbrute");
        std::vector<int> standing, thrown, posed;
        for (int f = 1; f <= 500; ++f) {
            const double x = e->x;
            put(*h, x + 100 * k.dir, 144);
            sim.run(1);
            if (e->x == x) standing.push_back(f);
            for (const eng::Instance* p : new_ones(projectile)) {
                thrown.push_back(f);
                EXPECT_EQ(p->x - p->hspeed, e->x + 5 * k.dir) << "5 pixels ahead";
                EXPECT_EQ(p->y - p->vspeed, 142) << "2 above its origin";
            }
            const eng::DrawCall* d = drawn(id);
            ASSERT_NE(d, nullptr);
            if (f == 1) {
                EXPECT_EQ(d->xscale, k.first_sight == 1 ? k.dir : -k.dir) << "its Create facing";
            }
            if (d->sprite == k.pose) posed.push_back(f);
        }
        const int t = k.first_sight;
        // the frostbrute stops from the frame after the start: 15 Steps in its first cycle
        const std::vector<int> first = frostbrute ? frames(t + 1, t + 15) : frames(t + 6, t + 15);
        EXPECT_EQ(standing,
                  joined(joined(first, frames(t + 240, t + 255)), frames(t + 480, t + 495)));
        EXPECT_EQ(thrown, (std::vector<int>{t + 12, t + 252, t + 492}));
        const std::vector<int> first_pose =
            frostbrute ? frames(t + 1, t + 15) : frames(t + 6, t + 15);
        EXPECT_EQ(posed,
                  joined(joined(first_pose, frames(t + 241, t + 255)), frames(t + 481, t + 495)));
        next_case();
    }
}

struct Stationary {
    const char* name;
    double facing;
    int idle, pose;
    const char* projectile;
};

// Frame 0 of a cycle is the frame whose Step starts it: here frame 1, with the hero in the line
// from the start, and frame 241 for the next.
TEST_F(ThrowingKinds, AStationaryThrowerPosesFromFrame5Then0To14AndThrowsInFrame12) {
    const Stationary kinds[] = {
        {"obj_axescale_throw_stat_l", -1, 147, 148, "obj_axe"},
        {"obj_axescale_throw_stat_r", 1, 147, 148, "obj_axe"},
        {"obj_hurlok_throw_stat_l", -1, 134, 135, "obj_boomerang"},
        {"obj_hurlok_throw_stat_r", 1, 134, 135, "obj_boomerang"},
        {"obj_tuskard_throw_stat_l", -1, 140, 141, "obj_spear"},
        {"obj_tuskard_throw_stat_r", 1, 140, 141, "obj_spear"},
        {"obj_fenfolk_r", 1, 200, 201, "obj_fenfolk_rock"},
        {"obj_fenfolk_l", -1, 200, 201, "obj_fenfolk_rock"},
        {"obj_fire_axescale_throw_stat_l", -1, 167, 168, "obj_axe"},
        {"obj_fire_axescale_throw_stat_r", 1, 167, 168, "obj_axe"},
        {"obj_frostbrute_throw_stat_r", 1, 153, 154, "obj_coconut"},
        {"obj_frostbrute_throw_stat_l", -1, 153, 154, "obj_coconut"},
    };
    sim.log_draws();
    for (const Stationary& k : kinds) {
        SCOPED_TRACE(k.name);
        long_floor(384);
        g.health_amt = 1000;
        hero(192 + 150 * k.facing, 144); // 150 pixels in front: within its 184
        auto* e = enemy(k.name, 192, 144);
        const int id = e->id;
        const int projectile = number(k.projectile);
        std::vector<int> posed, thrown;
        for (int f = 1; f <= 260; ++f) {
            sim.run(1);
            for (const eng::Instance* p : new_ones(projectile)) {
                thrown.push_back(f);
                EXPECT_EQ(p->x - p->hspeed, 187) << "5 pixels left of it, whichever way it faces";
                EXPECT_EQ(p->y - p->vspeed, 144);
                if (std::string(k.projectile) == "obj_spear") {
                    EXPECT_EQ(p->hspeed, 4 * k.facing) << "the spear goes its thrower's way";
                }
            }
            const eng::DrawCall* d = drawn(id);
            ASSERT_NE(d, nullptr);
            EXPECT_EQ(d->xscale, k.facing);
            if (d->sprite == k.pose) {
                posed.push_back(f);
            } else {
                EXPECT_EQ(d->sprite, k.idle);
            }
        }
        EXPECT_EQ(e->x, 192) << "it never moves";
        EXPECT_EQ(posed, joined(frames(6, 15), frames(241, 255)));
        EXPECT_EQ(thrown, (std::vector<int>{13, 253}));
        next_case();
    }
}

TEST_F(ThrowingKinds, AHeroCrossingTheLineForOneFrameDrawsOneThrowBehindItNone) {
    long_floor(384);
    StillHero* h = hero(300, 144);
    auto* e = enemy("obj_hurlok_throw_stat_r", 192, 144);
    const int rang = number("obj_boomerang");
    sim.run(1);
    put(*h, 60, 144); // behind it
    std::vector<int> thrown;
    for (int f = 2; f <= 300; ++f) {
        sim.run(1);
        if (!new_ones(rang).empty()) thrown.push_back(f);
    }
    EXPECT_EQ(thrown, (std::vector<int>{13}));
    EXPECT_FALSE(e->is_attacking);
}

} // namespace
} // namespace enemytest
