// The movement scripts and the pixel-step mover, on small shapes built in code.
#include "game/common/mover.hpp"
#include "game/common/platforms.hpp"
#include "game/common/terrain.hpp"
#include "tests/game/hero/hero_fixture.hpp"

#include <vector>

namespace herotest {
namespace {

TEST(Approach, MovesTowardTheTargetWithoutPassingIt) {
    struct Case {
        double value, target, step, expected;
    };
    const Case cases[] = {
        {0, 2, 0.8, 0.8},  {1.6, 2, 0.8, 2},        {2, 0, 0.5, 1.5}, {-0.3, 0, 0.5, 0},
        {2, 2, 0.5, 2},    {2 - 0.000005, 2, 1, 2}, {1.9, 2, 0.8, 2}, {-2, 0, 0.5, -1.5},
        {-2, -2, 0.8, -2}, {0, -2, 0.8, -0.8},      {0.7, 1, 0.8, 1}, {2, 1, 0.8, 1.2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "approach(" << c.value << ", " << c.target << ", " << c.step << ")");
        EXPECT_DOUBLE_EQ(game::approach(c.value, c.target, c.step), c.expected);
    }
}

// A mover that keeps the speeds it is given and records its user events.
class Mover : public game::par_moveable {
public:
    static constexpr int number = 700;
    double set_h = 0, set_v = 0;
    std::vector<int> events;
    void step() override {
        hspd = set_h;
        vspd = set_v;
    }
    void user_event(int n) override { events.push_back(n); }
};

class MoverTest : public HeroTest {
protected:
    MoverTest() {
        sim.object<Mover>("test_mover",
                          {.parent = game::par_moveable::number, .sprite = hero_box_sprite});
    }
    Mover* mover(double x, double y, double h = 0, double v = 0) {
        auto* m = sim.create<Mover>(x, y);
        m->set_h = h;
        m->set_v = v;
        return m;
    }
};

// Ground tests: the box one pixel lower must touch the kind, one pixel higher must not.
TEST_F(MoverTest, GroundTestsByKindAndDepth) {
    // a 16 by 16 piece of each kind, top at y 100, under a mover at x 110
    struct Kind {
        int kind;
        bool ground, platform;
    };
    const Kind kinds[] = {
        {obj_solid::number, true, false},
        {obj_slope_solid::number, true, false},
        {obj_ladder_floor::number, true, false},
        {obj_slope::number, true, false},
        {game::obj_moving_platform::number, true, true},
        {obj_ladder_top::number, true, false},
        {obj_ladder::number, false, false},
        {obj_kill_floor::number, false, false},
        {obj_platform_guide::number, false, false},
    };
    // mover y and whether it stands: 84 rests on top, 85 sinks one row in, 86 two rows, 83 hovers
    const struct {
        double y;
        bool stands;
    } depths[] = {{84, true}, {85, true}, {86, false}, {83, false}};
    for (const Kind& k : kinds) {
        for (const auto& d : depths) {
            SCOPED_TRACE(testing::Message() << "kind " << k.kind << ", mover y " << d.y);
            // the ramps' full column is their right edge: the mover's box ends there
            room(240, 240, "", shape(k.kind, 100, 100, 16, 16));
            const Mover* m = mover(110, d.y);
            EXPECT_EQ(game::checkBelow(*m), k.ground && d.stands);
            EXPECT_EQ(game::checkMovPlatform(*m), k.platform && d.stands);
        }
    }
}

TEST_F(MoverTest, PlatGuideHasNoUpwardTest) {
    for (double y : {84.0, 86.0, 95.0}) {
        room(240, 240, "", shape(obj_platform_guide::number, 100, 100, 16, 16));
        EXPECT_TRUE(game::checkPlatGuide(*mover(110, y))) << "mover y " << y;
    }
    room(240, 240, "", shape(obj_platform_guide::number, 100, 100, 16, 16));
    EXPECT_FALSE(game::checkPlatGuide(*mover(110, 83)));
}

// Whole pixels per frame, halves to the even neighbour, nothing carried over.
TEST_F(MoverTest, SpeedsRoundToWholePixels) {
    const struct {
        double hspd;
        int frames;
        double moved;
    } cases[] = {{0.4, 10, 0}, {0.5, 4, 0},   {0.6, 1, 1},  {1.5, 1, 2},   {2.5, 1, 2},
                 {3.5, 1, 4},  {-1.5, 1, -2}, {-0.5, 3, 0}, {-2.5, 1, -2}, {2, 3, 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "hspd " << c.hspd);
        room(400, 240, "", shape(obj_solid::number, 0, 200, 400, 16));
        Mover* m = mover(200, 184, c.hspd);
        frames(c.frames);
        EXPECT_EQ(m->x, 200 + c.moved);
        EXPECT_EQ(m->y, 184);
        EXPECT_TRUE(m->events.empty());
    }
}

TEST_F(MoverTest, OnePixelRiseIsClimbedTwoPixelsStop) {
    // floor top 200; a one-pixel step begins at x 120
    room(400, 240, "",
         shape(obj_solid::number, 0, 200, 400, 16) + shape(obj_solid::number, 120, 199, 100, 1));
    Mover* m = mover(114, 184, 2); // box right edge at 119
    frame();
    EXPECT_EQ(m->x, 116);
    EXPECT_EQ(m->y, 183) << "one pixel up, on top of the step";
    EXPECT_DOUBLE_EQ(m->hspd, 1.5) << "S_SLOPE_SLOW once after the climb";
    EXPECT_TRUE(m->events.empty());

    room(400, 240, "",
         shape(obj_solid::number, 0, 200, 400, 16) + shape(obj_solid::number, 120, 198, 100, 2));
    m = mover(112, 184, 3);
    frame();
    EXPECT_EQ(m->x, 114) << "two pixels move, the third meets the two-pixel rise";
    EXPECT_EQ(m->y, 184);
    EXPECT_EQ(m->events, std::vector<int>{0});
    EXPECT_DOUBLE_EQ(m->hspd, 3) << "no climb, no slow-down";
}

TEST_F(MoverTest, RampIsClimbedAtFullSpeedAndSlowedOnce) {
    // a ramp cell rising to the right from the floor: surface at x 120 + c is row 215 - c
    room(400, 240, "",
         shape(obj_solid::number, 0, 216, 400, 16) + shape(obj_slope::number, 120, 200, 16, 16));
    Mover* m = mover(114, 200, 2);
    std::vector<double> ys;
    for (int f = 0; f < 4; ++f) {
        frame();
        ys.push_back(m->y);
        EXPECT_DOUBLE_EQ(m->hspd, 1.5) << "frame " << f;
    }
    EXPECT_EQ(ys, (std::vector<double>{198, 196, 194, 192}));
    EXPECT_EQ(m->x, 122);
}

TEST_F(MoverTest, RampSolidAloneIsClimbedAndStopsOnlyUnderRampToo) {
    // rectangular ramp pieces: a wall is a rise like any other to the ramp rule
    sim.sprite({.number = 620,
                .name = "spr_wall",
                .width = 16,
                .height = 16,
                .bbox_right = 15,
                .bbox_bottom = 15});
    kind_sprite(obj_slope_solid::number, 620);
    kind_sprite(obj_slope::number, 620);
    room(400, 240, "",
         shape(obj_solid::number, 0, 200, 400, 16) +
             shape(obj_slope_solid::number, 120, 168, 16, 32));
    Mover* m = mover(114, 184, 2);
    frame();
    EXPECT_EQ(m->x, 116);
    EXPECT_EQ(m->y, 182) << "climbed into the wall pixel by pixel";
    EXPECT_TRUE(m->events.empty());

    room(400, 240, "",
         shape(obj_solid::number, 0, 200, 400, 16) +
             shape(obj_slope_solid::number, 120, 168, 16, 32) +
             shape(obj_slope::number, 120, 160, 16, 32));
    m = mover(114, 184, 2);
    frame();
    EXPECT_EQ(m->x, 114);
    EXPECT_EQ(m->y, 184);
    EXPECT_EQ(m->events, std::vector<int>{0}) << "both ramp kinds above refuse the climb";
}

TEST_F(MoverTest, StepsDownRampsButNotSteeperDrops) {
    // walking left down a ramp on the ground follows it pixel by pixel
    room(400, 240, "",
         shape(obj_solid::number, 0, 216, 400, 16) + shape(obj_slope::number, 120, 200, 16, 16));
    Mover* m = mover(130, 184, -2); // box right edge 135 on the surface row 200
    frame();                        // Begin Step finds ground before the first move
    EXPECT_EQ(m->x, 128);
    EXPECT_EQ(m->y, 186);
    EXPECT_TRUE(game::checkBelow(*m)) << "still standing on the ramp";

    // a ramp twice as steep drops two pixels a pixel: the mover walks off it
    room(400, 240, "",
         shape(obj_solid::number, 0, 232, 400, 8) + shape(obj_slope::number, 120, 200, 16, 32));
    m = mover(130, 184, -2);
    ASSERT_TRUE(game::checkBelow(*m));
    frame();
    EXPECT_EQ(m->x, 128);
    EXPECT_EQ(m->y, 184);
    EXPECT_FALSE(game::checkBelow(*m));

    // obj_solid stairs are not stepped down either
    room(400, 240, "",
         shape(obj_solid::number, 0, 200, 400, 16) + shape(obj_solid::number, 120, 199, 100, 1));
    m = mover(116, 183, -2); // on the step's left end
    frame();
    EXPECT_EQ(m->x, 114);
    EXPECT_EQ(m->y, 183);
    EXPECT_FALSE(game::checkBelow(*m)) << "walked off the step into the air";
}

TEST_F(MoverTest, StepDownNeedsGroundFromBeginStep) {
    room(400, 240, "",
         shape(obj_solid::number, 0, 216, 400, 16) + shape(obj_slope::number, 120, 200, 16, 16));
    Mover* m = mover(130, 183, -2); // hovering one pixel above the ramp
    frame();
    EXPECT_EQ(m->x, 128);
    EXPECT_EQ(m->y, 183) << "not on the ground: no step down";
}

TEST_F(MoverTest, OneWayFloorsFromBelowAndLandingFromAbove) {
    for (int kind : {game::obj_moving_platform::number, obj_slope::number, obj_ladder_top::number,
                     obj_ladder_floor::number}) {
        SCOPED_TRACE(testing::Message() << "kind " << kind);
        // a platform at rows 100..115; the mover starts under it, its top at row 121
        room(240, 240, "", shape(kind, 100, 100, 16, 16));
        Mover* m = mover(110, 135, 0, -3);
        frames(10);
        EXPECT_EQ(m->y, 105) << "rose 30 pixels straight through";
        EXPECT_TRUE(m->events.empty());

        // from above it stops on the top and runs User Event 1
        room(240, 240, "", shape(kind, 100, 100, 16, 16));
        m = mover(110, 70, 0, 3);
        frames(5);
        EXPECT_EQ(m->y, 84);
        ASSERT_FALSE(m->events.empty());
        EXPECT_EQ(m->events.back(), 1);
    }
}

TEST_F(MoverTest, DeepInsideAPlatformFallsThrough) {
    room(240, 240, "", shape(game::obj_moving_platform::number, 100, 100, 16, 16));
    Mover* m = mover(110, 86, 0, 2); // two rows in
    frame();
    EXPECT_EQ(m->y, 88);
    EXPECT_TRUE(m->events.empty());
}

TEST_F(MoverTest, CeilingStopsARiseRightUnderIt) {
    room(240, 240, "", shape(obj_solid::number, 0, 100, 240, 16)); // bottom row 115
    Mover* m = mover(110, 132, 0, -3);                             // top row 118
    frame();
    EXPECT_EQ(m->y, 130) << "top row 116, right under the ceiling";
    EXPECT_EQ(m->events, std::vector<int>{1});
    // a ramp or a platform above does not stop it
    room(240, 240, "", shape(obj_slope::number, 100, 100, 16, 16));
    m = mover(110, 132, 0, -3);
    frame();
    EXPECT_EQ(m->y, 129);
}

TEST_F(MoverTest, SmallFallSpeedOnTheGround) {
    room(240, 240, "", shape(obj_solid::number, 0, 200, 240, 16));
    Mover* m = mover(110, 184, 0, 0.3);
    frame();
    EXPECT_EQ(m->y, 184);
    EXPECT_TRUE(m->events.empty()) << "0.3 rounds to no step: no User Event 1";
    m->set_v = 0.6;
    frame();
    EXPECT_EQ(m->y, 184);
    EXPECT_EQ(m->events, std::vector<int>{1}) << "0.6 is one step, refused by the ground";
}

TEST_F(MoverTest, FallingStopsOnTheSurfaceMidFrame) {
    room(240, 240, "", shape(obj_solid::number, 0, 200, 240, 16));
    Mover* m = mover(110, 182, 0, 4);
    frame();
    EXPECT_EQ(m->y, 184);
    EXPECT_EQ(m->events, std::vector<int>{1});
}

} // namespace
} // namespace herotest
