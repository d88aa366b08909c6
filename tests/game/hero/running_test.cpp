// Running, jumping, platforms, the movement lock, the rope hold, the hurt push and death.
#include "game/common/controller.hpp"
#include "game/common/enemies.hpp"
#include "game/common/fade.hpp"
#include "game/common/hero_boxes.hpp"
#include "game/common/platforms.hpp"
#include "game/common/terrain.hpp"
#include "tests/game/hero/hero_fixture.hpp"

#include <algorithm>
#include <vector>

namespace herotest {
namespace {

// Floor tops at y 200: a hero at y 184 stands on it.
constexpr double floor_y = 184;

class Running : public HeroTest {
protected:
    game::obj_player* on_floor(double x = 200, int width = 800) {
        room(width, 240, "", shape(obj_solid::number, 0, 200, width, 16));
        game::obj_player* h = hero(x, floor_y);
        frame(); // the first Step jumps at -3; every later one at -5
        return h;
    }
    std::vector<double> hspds(int n, Input in, game::obj_player* h) {
        std::vector<double> out;
        for (int i = 0; i < n; ++i) {
            frame(in);
            out.push_back(h->hspd);
        }
        return out;
    }
};

void expect_near(const std::vector<double>& got, const std::vector<double>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i)
        EXPECT_NEAR(got[i], want[i], 1e-9) << "frame " << i + 1;
}

TEST_F(Running, StartAndStopOnTheGround) {
    auto* h = on_floor();
    std::vector<double> xs;
    for (int i = 0; i < 4; ++i) {
        frame(right);
        xs.push_back(h->x);
    }
    EXPECT_EQ(xs, (std::vector<double>{201, 203, 205, 207})) << "0.8, 1.6, 2, 2 rounded";
    EXPECT_DOUBLE_EQ(h->hspd, 2);
    std::vector<double> speeds;
    xs.clear();
    for (int i = 0; i < 4; ++i) {
        frame();
        speeds.push_back(h->hspd);
        xs.push_back(h->x);
    }
    expect_near(speeds, {1.5, 1, 0.5, 0});
    EXPECT_EQ(xs, (std::vector<double>{209, 210, 210, 210})) << "2, 1, 0, 0 pixels";
}

TEST_F(Running, RightWinsAndTurningBrakesInTheSameFrame) {
    auto* h = on_floor();
    expect_near(hspds(3, {.right = true, .left = true}, h), {0.8, 1.6, 2});
    expect_near(hspds(2, left, h), {0.7, -0.6}); // friction to 1.5, then accel toward -2
    expect_near(hspds(2, left, h), {-1.4, -2});
}

TEST_F(Running, AirAccelerationAndFriction) {
    room(800, 480, "", shape(obj_solid::number, 0, 460, 800, 16));
    auto* h = hero(200, 40); // high in the air: falls for many frames
    frame();
    expect_near(hspds(6, right, h), {0.4, 0.8, 1.2, 1.6, 2, 2});
    expect_near(hspds(2, none, h), {1.8, 1.6});
    expect_near(hspds(1, left, h), {1.0}); // 1.6 - 0.2, then - 0.4
    h->hspd = 2;
    expect_near(hspds(1, left, h), {1.4});
}

TEST_F(Running, CrouchingAtFullSpeedApproachesTheLowerCap) {
    auto* h = on_floor();
    hspds(3, right, h);
    expect_near(hspds(3, {.right = true, .down = true}, h), {2, 1.2, 1});
    EXPECT_TRUE(h->crouch);
    EXPECT_DOUBLE_EQ(h->S_MAX_H, 1);
    expect_near(hspds(2, right, h), {1, 1}); // the crouch stays after down is released
    EXPECT_TRUE(h->crouch);
    expect_near(hspds(2, {.right = true, .up = true}, h), {1, 1.8}); // up ends it
    EXPECT_FALSE(h->crouch);
}

// A jump at -5: height above the start after each frame, the jump frame first. Gravity adds 0.3
// a frame in doubles, the mover rounds half to even: the rise is 45 pixels and the hero is back
// down in the 36th frame, standing again in the 37th.
TEST_F(Running, JumpRisesFortyFivePixelsAndLandsInThe36thFrame) {
    auto* h = on_floor();
    const std::vector<double> height = {5,  10, 14, 18, 22, 26, 29, 32, 35, 37, 39, 41,
                                        42, 43, 44, 45, 45, 45, 45, 44, 43, 42, 40, 38,
                                        36, 34, 31, 28, 25, 21, 17, 13, 9,  5,  1,  0};
    frame(jump);
    std::vector<double> got{floor_y - h->y};
    for (std::size_t f = 1; f < height.size(); ++f) {
        frame();
        got.push_back(floor_y - h->y);
        EXPECT_FALSE(h->on_ground) << "frame " << f << " began in the air";
    }
    EXPECT_EQ(got, height);
    EXPECT_DOUBLE_EQ(h->vspd, 0) << "the landing ran User Event 1";
    frame();
    EXPECT_TRUE(h->on_ground);
    EXPECT_EQ(h->y, floor_y);
}

TEST_F(Running, JumpInTheVeryFirstStepIsTheCreateSpeed) {
    room(400, 240, "", shape(obj_solid::number, 0, 200, 400, 16));
    auto* h = hero(200, floor_y);
    frame(jump);
    EXPECT_DOUBLE_EQ(h->vspd, -3);
    double top = 0;
    int frames_up = 1;
    while (h->y < floor_y && frames_up < 100) {
        frame();
        top = std::max(top, floor_y - h->y);
        ++frames_up;
    }
    EXPECT_EQ(top, 17);
    EXPECT_EQ(frames_up, 22) << "back down in the 22nd frame, the jump frame first";
    EXPECT_DOUBLE_EQ(h->S_JUMP_SPEED, -5);
}

TEST_F(Running, JumpNeedsGroundFoundByThisFramesBeginStep) {
    room(400, 240, "", shape(obj_solid::number, 0, 200, 400, 16));
    auto* h = hero(200, floor_y - 10);
    frame();
    // press jump in every frame of the fall, the landing frame too: nothing happens
    int guard = 0;
    while (!(h->y == floor_y && h->vspd == 0) && ++guard < 50) {
        frame(jump);
        EXPECT_GE(h->vspd, 0) << "no jump in the air";
    }
    ASSERT_EQ(h->y, floor_y);
    frame(jump); // the first frame on the ground
    EXPECT_DOUBLE_EQ(h->vspd, -5);
    EXPECT_EQ(h->y, floor_y - 5);
    frame(jump); // a second press in the air
    EXPECT_NEAR(h->vspd, -4.7, 1e-9);
}

TEST_F(Running, LandingSnapOnTheGround) {
    const struct { double vspd; } cases[] = {{0.3}, {-0.2}, {0.5}, {-0.4}, {0.7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "vspd " << c.vspd);
        auto* h = on_floor();
        h->vspd = c.vspd;
        frame();
        EXPECT_DOUBLE_EQ(h->vspd, 0);
        EXPECT_EQ(h->y, floor_y);
    }
    // without ground under it nothing snaps: -0.2 grows by gravity
    room(400, 480, "", shape(obj_solid::number, 0, 460, 400, 16));
    auto* h = hero(200, 40);
    frame();
    h->vspd = -0.2;
    frame();
    EXPECT_NEAR(h->vspd, 0.1, 1e-9);
}

TEST_F(Running, GlobalsMirrorThePreviousFrame) {
    auto* h = on_floor();
    frame(right);
    EXPECT_DOUBLE_EQ(h->hspd, 0.8);
    EXPECT_DOUBLE_EQ(g.hspd, 0);
    frame(right);
    EXPECT_DOUBLE_EQ(g.hspd, 0.8);
    h->attack = true; // as a sword start does late in a Step
    EXPECT_FALSE(g.attack);
    frame();
    EXPECT_TRUE(g.attack);
}

TEST_F(Running, AlarmZeroEndsThePoseNineFramesAfterTheLastStart) {
    auto* h = on_floor();
    h->attack = h->attacking = true;
    g.lamp_use = g.bell_use = true;
    h->alarm[0] = 9;
    frames(5);
    h->alarm[0] = 9; // a second start
    frames(8);
    EXPECT_TRUE(h->attacking);
    EXPECT_TRUE(g.lamp_use);
    frame();
    EXPECT_FALSE(h->attack);
    EXPECT_FALSE(h->attacking);
    EXPECT_FALSE(g.lamp_use);
    EXPECT_FALSE(g.bell_use);
}

// A carried platform that moves itself by its speed in its Step.
class Platform : public game::par_moving_platform {
public:
    static constexpr int number = game::obj_moving_platform::number;
    void step() override { x += hspd; }
    void end_step() override {}
    bool rider_slope() const override { return touching_slope; }
    bool rider_slope_left() const override { return touching_slope_left; }
    bool rider_slope_right() const override { return touching_slope_right; }
    bool touching_slope = false, touching_slope_left = false, touching_slope_right = false;
};

class Riding : public Running {
protected:
    Riding() { stand_in<Platform>(game::obj_moving_platform::number); }
    Platform* platform(double x, double y, double speed, double w = 64) {
        auto* p = sim.create<Platform>(x, y);
        p->image_xscale = w / 16;
        p->hspd = speed;
        return p;
    }
};

TEST_F(Riding, RidesThePlatformItStandsOn) {
    room(800, 240, "");
    Platform* far = platform(600, 100, -1); // the room's first platform, elsewhere
    platform(100, 200, 1);
    (void)far;
    auto* h = hero(130, floor_y);
    frame();
    const double x0 = h->x;
    std::vector<double> xs;
    for (int i = 0; i < 5; ++i) {
        frame();
        xs.push_back(h->x - x0);
        EXPECT_EQ(h->y, floor_y);
        EXPECT_DOUBLE_EQ(h->vspd, 0);
    }
    EXPECT_EQ(xs, (std::vector<double>{1, 2, 3, 4, 5})) << "carried by the platform under it";
    EXPECT_DOUBLE_EQ(h->hspeed, 1);
}

TEST_F(Riding, JumpsFromAPlatformAndStopsTheRideOffIt) {
    room(800, 240, "");
    platform(100, 200, 1);
    auto* h = hero(130, floor_y);
    frames(2);
    frame(jump);
    EXPECT_DOUBLE_EQ(h->vspd, -5) << "the jump is set after the platform's reset";
    EXPECT_EQ(h->y, floor_y - 5);
    frame();
    EXPECT_FALSE(h->on_platform);
    EXPECT_DOUBLE_EQ(h->hspeed, 0) << "off the platform the engine motion stops at once";
    EXPECT_DOUBLE_EQ(h->vspeed, 0);
}

TEST_F(Riding, SlopeFlags) {
    const struct {
        bool slope, left, right;
        double speed;
        double vspeed; // as section 4 leaves it
        double lifted; // pixels the engine lifts the hero in the frame
    } cases[] = {
        {false, false, false, 1, 0, 0},
        {true, false, true, 1, -1, 1},  // right-hand slope moving right: up
        {true, true, false, -1, -1, 1}, // left-hand slope moving left: up
        {true, true, false, 1, 0, 0},   // left-hand slope moving right: vspd 1 for the mover
        {true, false, true, -1, 0, 0},  // right-hand slope moving left: likewise
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "slope " << c.slope << " left " << c.left << " right "
                                        << c.right << " speed " << c.speed);
        room(800, 240, "");
        Platform* p = platform(300, 200, c.speed);
        p->touching_slope = c.slope;
        p->touching_slope_left = c.left;
        p->touching_slope_right = c.right;
        auto* h = hero(330, floor_y);
        frame();
        EXPECT_DOUBLE_EQ(h->vspeed, c.vspeed);
        EXPECT_EQ(floor_y - h->y, c.lifted);
    }
}

TEST_F(Riding, PlatformKindsNotBuiltYetReadAsLevelAndStill) {
    room(800, 240, "");
    sim.world().registry.add(
        eng::ObjectInfo{.number = game::obj_moving_platform::number,
                        .name = "obj_moving_platform",
                        .parent = par_moving_platform::number,
                        .sprite = 647,
                        .factory = [] { return std::make_unique<eng::Instance>(); }});
    sim.world().create(game::obj_moving_platform::number, 100, 200)->image_xscale = 4;
    auto* h = hero(130, floor_y);
    frames(3);
    EXPECT_TRUE(h->on_platform);
    EXPECT_EQ(h->x, 130);
    EXPECT_EQ(h->y, floor_y);
}

// A fade that only exists (the real one changes rooms).
class Fade : public eng::Instance {
public:
    static constexpr int number = obj_fade::number;
};

TEST_F(Running, MovementLockHoldsWhileAFadeRuns) {
    stand_in<Fade>(obj_fade::number);
    auto* h = on_floor();
    auto* fade = sim.create<Fade>(0, 0);
    h->can_move = false; // as a door does
    frames(5, right);
    EXPECT_EQ(h->x, 200);
    EXPECT_FALSE(h->can_move);
    fade->instance_destroy();
    frame(right);
    EXPECT_EQ(h->x, 200) << "held in the first frame without a fade too";
    EXPECT_TRUE(h->can_move) << "released at the end of it";
    frame(right);
    EXPECT_EQ(h->x, 201);
}

TEST_F(Running, RopeOutHoldsTheHero) {
    auto* h = on_floor();
    h->rope_throw = true;
    frame(); // the throw's frame: the jump speed becomes 0
    EXPECT_DOUBLE_EQ(h->S_JUMP_SPEED, 0);
    g.hurtClock = 20;
    frames(5, {.right = true, .jump = true});
    EXPECT_EQ(h->x, 200);
    EXPECT_EQ(h->y, floor_y);
    EXPECT_DOUBLE_EQ(g.hurtClock, 0) << "a hurt is cleared every frame";
    EXPECT_DOUBLE_EQ(h->stanceClock, 0) << "no knock-back";
    h->rope_throw = false;
    frame();
    EXPECT_DOUBLE_EQ(h->S_JUMP_SPEED, -5);
}

TEST_F(Running, HurtPushesTwentyPixelsAndKeepsTheFacing) {
    auto* h = on_floor(300);
    frame(right);
    frames(3);
    ASSERT_EQ(g.flipped, 1);
    const double x0 = h->x;
    g.hurtClock = 20; // an enemy's hit
    for (int f = 1; f <= 20; ++f) {
        frame({.right = true, .jump = true}); // running and jumping change nothing
        EXPECT_EQ(h->x, x0 - f) << "frame " << f;
        EXPECT_EQ(h->y, floor_y) << "frame " << f;
        EXPECT_EQ(g.flipped, 1) << "frame " << f;
    }
    EXPECT_DOUBLE_EQ(g.hurtClock, 0);
    EXPECT_DOUBLE_EQ(h->stanceClock, 4);
    EXPECT_EQ(h->lastDir, 1);
    // running left: the facing stays for the stance, then follows the motion
    std::vector<double> facing;
    for (int f = 0; f < 4; ++f) {
        frame(left);
        facing.push_back(g.flipped);
    }
    EXPECT_EQ(facing, (std::vector<double>{1, 1, 1, -1}));
}

TEST_F(Running, HurtFacingLeftPushesRight) {
    auto* h = on_floor(300);
    frame(left);
    frames(3);
    ASSERT_EQ(g.flipped, -1);
    const double x0 = h->x;
    g.hurtClock = 3;
    frames(3);
    EXPECT_EQ(h->x, x0 + 3);
    EXPECT_EQ(h->lastDir, -1);
}

TEST_F(Running, KillFloorEmptiesHealth) {
    // standing on it, or sunk into it
    for (double y : {floor_y, floor_y + 3}) {
        room(400, 240, "", shape(obj_kill_floor::number, 0, 200, 400, 16));
        hero(200, y);
        g.health_amt = 5;
        frame();
        EXPECT_EQ(g.health_amt, 0) << "hero y " << y;
    }
    room(400, 240, "", shape(obj_kill_floor::number, 0, 200, 400, 16));
    hero(200, floor_y - 1);
    g.health_amt = 5;
    frame();
    EXPECT_EQ(g.health_amt, 5) << "one pixel above it";
}

TEST_F(Running, GameOverLeavesAPuffAndRemovesTheHero) {
    auto* h = on_floor(250);
    EXPECT_EQ(sim.world().count(game::obj_player_mask::number), 1);
    g.game_over = true;
    frame();
    EXPECT_FALSE(eng::instance_exists<game::obj_player>());
    const eng::Instance* puff = sim.world().first(obj_enemy_destroyed::number);
    ASSERT_NE(puff, nullptr);
    EXPECT_EQ(puff->x, 250);
    EXPECT_EQ(puff->y, floor_y);
    EXPECT_EQ(puff->depth, -200);
    EXPECT_EQ(sim.world().count(game::obj_player_mask::number), 0)
        << "the contact box goes in its own Step of the same frame";
    (void)h;
}

// A controller that only exists (the real one also sets the heart capacity).
class Controller : public game::obj_controller {
public:
    void create() override {}
    void step() override {}
};

TEST_F(Running, GodModeRefillsWhileTheControllerExists) {
    on_floor();
    g.health_toggle = true;
    g.max_health = 8;
    g.health_amt = 3;
    frame();
    EXPECT_EQ(g.health_amt, 3) << "no controller";
    stand_in<Controller>(obj_controller::number);
    sim.create<Controller>(0, 0);
    frame();
    EXPECT_EQ(g.health_amt, 8);
    g.health_toggle = false;
    g.health_amt = 3;
    frame();
    EXPECT_EQ(g.health_amt, 3);
}

} // namespace
} // namespace herotest
