// The ground mover: whole-pixel steps sideways then vertically, climbing one-pixel rises,
// following ramps down, stopping at walls and floors.
#include "tests/game/enemies/enemy_fixture.hpp"

#include <string>
#include <vector>

namespace enemytest {
namespace {

// A walker's box spans x - 8 .. x + 7 and y - 12 .. y + 15: standing on a floor whose top is F,
// its y is F - 16.
class Mover : public EnemyTest {
protected:
    // A floor along y 160 and a walker on it at x, walking right.
    par_enemy* walker_on_floor(double x, const std::string& extra = "") {
        room(480, 240, "", shape("obj_solid", 0, 160, 480, 16) + extra);
        return enemy("obj_hurlok_r", x, 144);
    }
};

TEST_F(Mover, FreeFallGainsGravityEveryFrameAndMovesByWholePixels) {
    room(320, 480, "");
    auto* e = enemy("obj_hurlok_r", 100, 40);
    const double offsets[] = {0, 1, 2, 3, 5, 7, 9, 11, 14, 17, 20, 24, 28, 32, 36};
    for (int f = 1; f <= 15; ++f) {
        sim.run(1);
        EXPECT_EQ(e->y - 40, offsets[f - 1]) << "frame " << f;
    }
    sim.run(10);
    EXPECT_EQ(e->vspd, 4) << "the fall is capped";
}

TEST_F(Mover, StandingReportsTheLandingEveryOtherFrame) {
    auto* e = walker_on_floor(100);
    for (int f = 1; f <= 6; ++f) {
        sim.run(1);
        EXPECT_EQ(e->y, 144) << "frame " << f;
        EXPECT_EQ(e->x, 100 + f) << "one pixel a frame";
        // 0.3 rounds to no step; 0.6 makes one, which finds the floor: User Event 1 clears it
        EXPECT_NEAR(e->vspd, f % 2 ? 0.3 : 0, 1e-9) << "frame " << f;
    }
}

// A rise ahead of the walker, starting at x 160, `rise` pixels above the floor.
struct Step {
    const char* what;
    std::string kind;
    int rise;
    bool climbs, turns;
};

TEST_F(Mover, OnePixelRisesAreClimbedHigherSolidsTurnHigherRampsHold) {
    const Step steps[] = {
        {"a one-pixel solid step", "solid", 1, true, false},
        {"a two-pixel solid step", "solid", 2, false, true},
        {"a two-pixel ramp edge", "ramp", 2, false, false},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        const std::string rise =
            s.kind == "solid"
                ? shape("obj_solid", 160, 160 - s.rise, 320, s.rise)
                : "instance obj_slope 176 158 xscale=-1 yscale=" + std::to_string(s.rise / 16.0) +
                      "\n";
        auto* e = walker_on_floor(130, rise);
        std::vector<double> xs;
        for (int f = 0; f < 40; ++f) {
            sim.run(1);
            xs.push_back(e->x);
        }
        if (s.climbs) {
            EXPECT_EQ(e->y, 144 - s.rise);
            EXPECT_EQ(e->x, 170) << "one pixel a frame, the climb included";
        } else if (s.turns) {
            EXPECT_EQ(xs[21], 152) << "the last pixel before the wall";
            EXPECT_EQ(e->x, 152 - 17) << "turned in the frame it met the wall, without a step";
            EXPECT_EQ(e->hspd, -1);
        } else {
            EXPECT_EQ(e->x, 152) << "pressed against the ramp";
            EXPECT_EQ(e->hspd, 1) << "not turned";
        }
    }
}

TEST_F(Mover, RampsAreWalkedDownButSolidLedgesAreWalkedOff) {
    // a floor to x 96, then a ramp falling 16 pixels to the right onto a lower floor
    room(320, 240, "",
         shape("obj_solid", 0, 160, 96, 16) + "instance obj_slope 112 160 xscale=-1\n" +
             shape("obj_solid", 112, 176, 200, 16));
    auto* down = enemy("obj_hurlok_r", 80, 144);
    for (int f = 0; f < 60; ++f) {
        const double y = down->y;
        sim.run(1);
        EXPECT_GE(down->y - y, 0) << "frame " << f;
        EXPECT_LE(down->y - y, 1) << "down the ramp a pixel at a time, frame " << f;
    }
    EXPECT_EQ(down->y, 160) << "on the lower floor";

    // the same drop made of solids: off the ledge it falls with gravity
    room(320, 240, "", shape("obj_solid", 0, 160, 96, 16) + shape("obj_solid", 96, 176, 200, 16));
    auto* off = enemy("obj_hurlok_r", 80, 144);
    std::vector<double> drops;
    for (int f = 0; f < 40; ++f) {
        const double y = off->y;
        sim.run(1);
        if (off->y != y) drops.push_back(off->y - y);
    }
    EXPECT_EQ(off->y, 160);
    // a ramp would take it down a pixel a frame; off a solid it falls with gravity
    const std::vector<double> fall{1, 1, 1, 2, 2, 2, 2, 3, 2};
    EXPECT_EQ(drops, fall);
}

} // namespace
} // namespace enemytest
