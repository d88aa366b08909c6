// The carrier mover (rounding, climbs, walls, landings, the step down a ramp), the shuttling
// platform and the hero riding one.
#include "tests/game/world/platform_fixture.hpp"

#include "engine/core/numbers.hpp"
#include "game/assets/sprites.hpp"
#include "game/common/player.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace worldtest {
namespace {

using game::par_moving_platform;

// The bare mover with the children's answers, logging each user event it gets.
class Carrier : public par_moving_platform {
public:
    static constexpr int number = 9001;
    void user_event(int n) override {
        events.push_back(n);
        wall_or_landing(n);
    }
    std::vector<int> events;
};

class CarrierMover : public PlatformTest {
public:
    CarrierMover() {
        sim.object<Carrier>("test_carrier", {.number = Carrier::number,
                                             .parent = par_moving_platform::number,
                                             .sprite = game::spr_moving_platform});
    }
    // A carrier whose box is x-24..x+23, y-8..y+7.
    Carrier* carrier(double x, double y, double hspd, double vspd = 0) {
        auto* c = sim.create<Carrier>(x, y);
        c->hspd = hspd;
        c->vspd = vspd;
        return c;
    }
};

TEST_F(CarrierMover, RoundsEachSpeedOnceHalvesToEven) {
    const struct {
        double hspd, moved;
    } cases[] = {{0.4, 0}, {0.5, 0}, {-0.5, 0}, {1.5, 2}, {2.5, 2}, {-1.5, -2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "hspd " << c.hspd);
        lay("");
        Carrier* p = carrier(200, 100, c.hspd);
        sim.run(30);
        EXPECT_EQ(p->x - 200, c.moved * 30) << "no fraction carries over";
        EXPECT_EQ(p->y, 100);
        EXPECT_TRUE(p->events.empty());
        EXPECT_DOUBLE_EQ(p->hspd, c.hspd) << "no climb, no wall: the speed stands";
    }
}

TEST_F(CarrierMover, ClimbsARailOnePixelHighAndSlowsOnce) {
    lay(guide(124, 107)); // meets the box's bottom row one pixel ahead
    Carrier* p = carrier(100, 100, 1);
    sim.run(1);
    EXPECT_EQ(p->x, 101);
    EXPECT_EQ(p->y, 99);
    EXPECT_DOUBLE_EQ(p->hspd, 0.5);
    EXPECT_TRUE(p->events.empty());
}

TEST_F(CarrierMover, RailTwoPixelsHighIsAWall) {
    lay(guide(124, 106));
    Carrier* p = carrier(100, 100, 1);
    sim.run(1);
    EXPECT_EQ(p->x, 100);
    EXPECT_EQ(p->y, 100);
    EXPECT_EQ(p->events, std::vector<int>{0});
    EXPECT_DOUBLE_EQ(p->hspd, -1);
}

TEST_F(CarrierMover, WallEndsTheFramesMoveAtOnce) {
    lay(guide(125, 100)); // one pixel of space, then the wall
    Carrier* p = carrier(100, 100, 2);
    sim.run(1);
    EXPECT_EQ(p->x, 101);
    EXPECT_EQ(p->events, std::vector<int>{0});
    EXPECT_DOUBLE_EQ(p->hspd, -2) << "reversed; it moves back from the next frame";
    sim.run(1);
    EXPECT_EQ(p->x, 99);
}

TEST_F(CarrierMover, RampIsClimbedOrAWall) {
    // the ramp's first column ahead is one pixel high under the box's bottom row
    lay(slope(124, 92));
    Carrier* p = carrier(100, 100, 1);
    sim.run(1);
    EXPECT_EQ(p->x, 101);
    EXPECT_EQ(p->y, 99);
    EXPECT_DOUBLE_EQ(p->hspd, 0.5);
    EXPECT_TRUE(p->events.empty());
    // two pixels high: a wall
    lay(slope(124, 91));
    p = carrier(100, 100, 1);
    sim.run(1);
    EXPECT_EQ(p->x, 100);
    EXPECT_EQ(p->y, 100);
    EXPECT_EQ(p->events, std::vector<int>{0});
}

TEST_F(CarrierMover, LandsOnARailButNotOnARoundedZero) {
    lay(guide(76, 108, 48));
    Carrier* p = carrier(100, 100, 0, 0.6);
    sim.run(1);
    EXPECT_EQ(p->y, 100);
    EXPECT_EQ(p->events, std::vector<int>{1});
    EXPECT_DOUBLE_EQ(p->vspd, 0);

    lay(guide(76, 108, 48));
    p = carrier(100, 100, 0, 0.3);
    sim.run(1);
    EXPECT_TRUE(p->events.empty()) << "vspd 0.3 rounds to 0: no pass, no landing";
    EXPECT_DOUBLE_EQ(p->vspd, 0.3);
}

TEST_F(CarrierMover, RisingStopsUnderARail) {
    lay(guide(76, 76, 48)); // its bottom row is 91, one above the box
    Carrier* p = carrier(100, 100, 0, -1);
    sim.run(1);
    EXPECT_EQ(p->y, 100);
    EXPECT_EQ(p->events, std::vector<int>{1});
}

TEST_F(CarrierMover, StepsDownARampOnlyFromARail) {
    // the ramp's highest pixel is two below the box one pixel ahead, none one below
    const std::string ramp = slope(109, 109);
    lay(guide(76, 108, 48) + ramp);
    Carrier* p = carrier(100, 100, 1);
    sim.run(1);
    EXPECT_EQ(p->x, 101);
    EXPECT_EQ(p->y, 101) << "on a rail: one ahead and one down";

    lay(ramp);
    p = carrier(100, 100, 1);
    sim.run(1);
    EXPECT_EQ(p->x, 101);
    EXPECT_EQ(p->y, 100) << "off the rails it moves level";
}

TEST_F(CarrierMover, BothEventsInOneFrameWallFirst) {
    lay(guide(124, 90, 16, 16) + guide(76, 108, 48));
    Carrier* p = carrier(100, 100, 1, 1);
    sim.run(1);
    EXPECT_EQ(p->events, (std::vector<int>{0, 1}));
}

class MovingPlatform : public PlatformTest {
public:
    // Speeds built up by repeated additions, compared within the runner's tolerance.
    static bool same(const std::vector<double>& got, std::initializer_list<double> want) {
        return std::equal(got.begin(), got.end(), want.begin(), want.end(),
                          [](double a, double b) { return eng::eq(a, b); });
    }
};

TEST_F(MovingPlatform, StartsLeftAndFallsOntoItsRail) {
    lay(guide(0, 120, 640));
    auto* p = moving_platform(300, 80); // box bottom 87
    std::vector<double> vs;
    for (int f = 1; f <= 5; ++f) {
        sim.run(1);
        vs.push_back(p->vspd);
    }
    EXPECT_EQ(p->x, 295) << "one pixel left a frame";
    EXPECT_TRUE(same(vs, {0.3, 0.6, 0.9, 1, 1})) << "free fall up to 1";
    EXPECT_EQ(p->y, 84);
    // it falls a pixel a frame until frame 33 leaves it on the rail; frame 34 lands
    sim.run(29);
    EXPECT_EQ(p->bbox_bottom(), 119);
    EXPECT_DOUBLE_EQ(p->vspd, 0);
    std::vector<double> rest;
    for (int f = 0; f < 4; ++f) {
        sim.run(1);
        rest.push_back(p->vspd);
    }
    EXPECT_TRUE(same(rest, {0.3, 0, 0.3, 0})) << "0.3 moves nothing, 0.6 lands";
    EXPECT_EQ(p->bbox_bottom(), 119);
}

TEST_F(MovingPlatform, TurnsAtAMarkerOnlyWhileAHeroExists) {
    for (bool hero : {false, true}) {
        SCOPED_TRACE(hero ? "with a hero" : "without a hero");
        lay(guide(0, 120, 640) + marker(240, 104));
        auto* p = moving_platform(290, 112); // resting on the rail; its left edge is 266
        if (hero) {
            stand_in<StillHero>(game::obj_player::number);
            make(game::obj_player::number, 600, 40);
        }
        double lowest = p->x;
        for (int f = 0; f < 40; ++f) {
            sim.run(1);
            lowest = std::min<double>(lowest, p->x);
        }
        if (hero) {
            // it first meets the marker (right edge 255) at x 279, turns and moves back out
            EXPECT_EQ(lowest, 279);
            EXPECT_EQ(p->x, 308);
        } else {
            EXPECT_EQ(p->x, 250) << "passes the marker";
        }
    }
}

TEST_F(MovingPlatform, WallsTurnItWithoutAHero) {
    lay(guide(0, 120, 640) + guide(200, 104)); // a rail block 16 pixels high
    auto* p = moving_platform(250, 112);
    sim.run(10);
    EXPECT_EQ(p->x, 240);
    sim.run(1);
    EXPECT_EQ(p->x, 240) << "the wall stops this frame's pixel";
    EXPECT_DOUBLE_EQ(p->hspd, 1);
    sim.run(29);
    EXPECT_EQ(p->x, 269);
}

TEST_F(MovingPlatform, AClimbDoesNotSlowIt) {
    lay(guide(0, 120, 640) + guide(0, 119, 200)); // one pixel higher left of x 200
    auto* p = moving_platform(240, 112);
    sim.run(17);
    EXPECT_EQ(p->x, 223);
    EXPECT_EQ(p->y, 111) << "climbed one pixel";
    EXPECT_DOUBLE_EQ(p->hspd, -0.5);
    sim.run(3);
    EXPECT_EQ(p->x, 220) << "back to one pixel a frame";
    EXPECT_EQ(p->y, 111);
}

TEST_F(MovingPlatform, RampUnderItSuspendsGravity) {
    lay(slope(292, 118)); // its highest pixel one below the box
    auto* p = moving_platform(300, 110);
    p->vspd = 0.6;
    p->hspd = 0;
    sim.run(1);
    EXPECT_TRUE(p->touching_slope);
    EXPECT_DOUBLE_EQ(p->vspd, 0.6) << "kept, not cleared";
}

TEST_F(MovingPlatform, HasNoSlopeMarkersForItsRider) {
    lay("");
    auto* p = moving_platform(300, 110);
    p->touching_slope = true;
    EXPECT_TRUE(p->rider_slope());
    EXPECT_FALSE(p->rider_slope_left());
    EXPECT_FALSE(p->rider_slope_right());
}

// The real hero standing on the platforms of a room.
class RidingHero : public PlatformTest {
public:
    game::obj_player* hero_on_top(const eng::Instance& p, double dx = 0) {
        auto* h = static_cast<game::obj_player*>(make(game::obj_player::number, p.x + dx, 0));
        h->y = p.bbox_top() - 1 - (h->bbox_bottom() - h->y);
        return h;
    }
};

TEST_F(RidingHero, HeroMovesExactlyWithItsPlatformFor200Frames) {
    lay(guide(0, 200, 640) + marker(200, 184) + marker(360, 184));
    auto* p = moving_platform(300, 192);
    sim.run(2); // settled on its rail
    auto* h = hero_on_top(*p);
    const double dx = h->x - p->x, dy = h->y - p->y;
    double lowest = p->x, highest = p->x;
    for (int f = 1; f <= 200; ++f) {
        sim.run(1);
        ASSERT_EQ(h->x - p->x, dx) << "frame " << f;
        ASSERT_EQ(h->y - p->y, dy) << "frame " << f;
        ASSERT_TRUE(h->on_platform) << "frame " << f;
        lowest = std::min<double>(lowest, p->x);
        highest = std::max<double>(highest, p->x);
    }
    EXPECT_EQ(lowest, 239) << "turned at the left marker";
    EXPECT_EQ(highest, 337) << "and at the right one";
}

TEST_F(RidingHero, OnTheSecondOfTwoPlatformsMovingApartItRidesTheSecond) {
    lay(guide(0, 200, 1200));
    auto* first = moving_platform(300, 192); // the room's first: moving left
    auto* second = moving_platform(600, 192);
    sim.run(2);
    second->hspd = 1;
    second->phspd = 1;
    auto* h = hero_on_top(*second);
    const double dx = h->x - second->x;
    sim.run(100);
    EXPECT_LT(first->x, 200);
    EXPECT_GT(second->x, 690);
    EXPECT_EQ(h->x - second->x, dx);
    EXPECT_TRUE(h->on_platform);
}

} // namespace
} // namespace worldtest
