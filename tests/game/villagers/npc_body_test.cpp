// The villagers' body: standing villagers never moved, walls and ramps met sideways, one-pixel
// steps climbed with the slowdown, and the pull on level ground that never lowers them.
#include "game/common/villagers.hpp"
#include "tests/support/game_fixture.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

constexpr int test_sprite = 9999;

// A villager type of the walking kind: it runs the parent's Create, sets its speed once and
// adds the pull every Step if asked; it counts the user events the body performs.
class TestVillager : public game::par_npc {
public:
    static constexpr int number = 901;
    double start_hspd = 0;
    bool pull = false;
    std::array<int, 2> events{};
    void create() override {
        par_npc::create();
        sprite_index = test_sprite;
    }
    void step() override {
        if (pull) vspd += 1;
    }
    void user_event(int n) override { ++events.at(static_cast<std::size_t>(n)); }
};

// A 16 by 16 villager standing at (x, 144) on a floor along y 160, with more terrain given.
class NpcBody : public ::testing::Test {
protected:
    TestVillager* villager(double x, double hspd, const std::string& terrain = "") {
        sim.sprite(test_sprite, 16, 16);
        sim.object<TestVillager>("test_villager", {.parent = game::par_npc::number});
        sim.room_text("room 900 npc_test\nsize 480 240\n" +
                      std::string("instance obj_solid 0 160 xscale=30 yscale=1\n") + terrain);
        auto* v = sim.create<TestVillager>(x, 144);
        v->hspd = hspd;
        return v;
    }
    support::GameSim sim{support::GameSim::Data::Package};
};

TEST_F(NpcBody, CreateSetsTheBodyAtRest) {
    auto* v = villager(100, 0);
    EXPECT_EQ(v->S_SLOPE_SLOW, 0.5);
    EXPECT_EQ(v->vspd, 0);
    EXPECT_FALSE(v->on_ground) << "known from the first Begin Step";
    EXPECT_FALSE(v->reversed);
}

TEST_F(NpcBody, StandingVillagerIsNeverMovedAndPerformsNoEvent) {
    // walls hard against both sides
    auto* v = villager(100, 0,
                       "instance obj_solid 84 112 xscale=1 yscale=3\n"
                       "instance obj_solid 116 112 xscale=1 yscale=3\n");
    sim.run(20);
    EXPECT_EQ(v->x, 100);
    EXPECT_EQ(v->y, 144);
    EXPECT_TRUE(v->on_ground);
    EXPECT_EQ(v->events, (std::array<int, 2>{0, 0}));
}

// A wall of solid blocks ends the move with User Event 0 once in the frame; a ramp as high only
// holds the villager, without an event.
TEST_F(NpcBody, WallsEndTheMoveRampsHold) {
    struct Case {
        const char* what;
        std::string wall;
        int wall_events;
    };
    const Case cases[] = {
        {"solid", "instance obj_solid 120 128 xscale=1 yscale=2\n", 1},
        {"ramp", "instance obj_slope 120 128 xscale=1 yscale=2\n", 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        auto* v = villager(100, 3, k.wall);
        sim.run(1);
        EXPECT_EQ(v->x, 103);
        EXPECT_EQ(v->events[0], 0);
        sim.run(1);
        EXPECT_EQ(v->x, 104) << "up to the wall, then no further";
        EXPECT_EQ(v->events[0], k.wall_events);
        EXPECT_EQ(v->y, 144);
        EXPECT_EQ(v->hspd, 3) << "no climb, no slowdown";
    }
}

TEST_F(NpcBody, OnePixelStepIsClimbedAndSlowsTheWalk) {
    auto* v = villager(103, 2, "instance obj_solid 120 159 xscale=12 yscale=0.0625\n");
    sim.run(1);
    EXPECT_EQ(v->x, 105);
    EXPECT_EQ(v->y, 143) << "a pixel up and a pixel on";
    EXPECT_EQ(v->hspd, 1.5);
    sim.run(1);
    EXPECT_EQ(v->x, 107) << "1.5 rounds to two pixels";
    EXPECT_EQ(v->y, 143);
    EXPECT_EQ(v->hspd, 1.5) << "no climb, no slowdown";
    EXPECT_EQ(v->events, (std::array<int, 2>{0, 0}));
}

// Walking off a floor's edge: down a ramp it follows a pixel a frame from the ground; off a solid
// ledge, or over the ramp from the air, it does not follow (without pull it does not fall either).
// The ramp ends a pixel above the lower solid floor: that last pixel is not followed.
TEST_F(NpcBody, StepsDownFollowOnlyRampsAndOnlyFromTheGround) {
    struct Case {
        const char* what;
        std::string lower; // beyond the floor's end at x 96
        double start_y;
        double end_y;
    };
    const std::string ramp_down = "instance obj_slope 112 160 xscale=-1\n"
                                  "instance obj_solid 112 176 xscale=12 yscale=1\n";
    const Case cases[] = {
        {"ramp, from the ground", ramp_down, 144, 159}, // the last pixel, onto a solid, not
        {"solid ledge", "instance obj_solid 96 176 xscale=14 yscale=1\n", 144, 144},
        {"ramp, from the air", ramp_down, 140, 140},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        sim.sprite(test_sprite, 16, 16);
        sim.object<TestVillager>("test_villager", {.parent = game::par_npc::number});
        sim.room_text(
            "room 900 npc_test\nsize 480 240\ninstance obj_solid 0 160 xscale=6 yscale=1\n" +
            k.lower);
        auto* v = sim.create<TestVillager>(70, k.start_y);
        v->hspd = 1;
        for (int f = 0; f < 60; ++f) {
            const double y = v->y;
            sim.run(1);
            EXPECT_GE(v->y - y, 0) << "frame " << f;
            EXPECT_LE(v->y - y, 1) << "a pixel at a time, frame " << f;
        }
        EXPECT_EQ(v->x, 130);
        EXPECT_EQ(v->y, k.end_y);
    }
}

// The pull is never reset: vspd grows, and each frame's fall stops at its first pixel.
TEST_F(NpcBody, PullOnLevelGroundKeepsTheHeight) {
    auto* v = villager(100, 0);
    v->pull = true;
    for (int f = 1; f <= 5; ++f) {
        sim.run(1);
        EXPECT_EQ(v->y, 144) << "frame " << f;
        EXPECT_EQ(v->vspd, f);
        EXPECT_EQ(v->events[1], f) << "stopped on the ground every frame";
    }
}

} // namespace
