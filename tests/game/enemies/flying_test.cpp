// The flying behaviour: 2 pixels a frame each way, the dive and the climb toward the hero's
// height, level flight on the sight line, the turn after passing the hero, contact with its
// 80-frame rest, the bell's freeze, the turn outside the room.
#include "game/assets/sprites.hpp"
#include "tests/game/enemies/enemy_fixture.hpp"

#include <string>
#include <vector>

namespace enemytest {
namespace {

using game::FlyingKind, game::obj_bomb_radius, game::obj_rubie_1;

class Flying : public EnemyTest {
protected:
    // The cast gives nullptr when the name belongs to an object that is not a FlyingKind, and the
    // tests use the result unchecked, so pass only names of flying kinds.
    FlyingKind* flyer(const char* name, double x, double y) {
        return dynamic_cast<FlyingKind*>(make(name, x, y));
    }
};

TEST_F(Flying, ANewFlyerDivesTwoPixelsEachWay) {
    room(640, 480, "");
    auto* f = flyer("obj_gryfel_r", 100, 60);
    auto* l = flyer("obj_gryfel_l", 500, 60);
    // No hero is placed, so there is no height to level at and both keep their starting dive:
    // after frame 10 the right one is at (120, 80), the left one at x 480.
    for (int k = 1; k <= 10; ++k) {
        sim.run(1);
        EXPECT_EQ(f->x, 100 + 2 * k) << "frame " << k;
        EXPECT_EQ(f->y, 60 + 2 * k) << "frame " << k;
        EXPECT_EQ(l->x, 500 - 2 * k) << "frame " << k;
    }
    EXPECT_EQ(f->image_xscale, 1);
    EXPECT_EQ(l->image_xscale, -1);
}

TEST_F(Flying, ItLevelsTheFrameItsLineMeetsTheHerosBox) {
    room(640, 480, "");
    hero(400, 120); // its box spans rows 106 to 135
    auto* f = flyer("obj_gryfel_r", 100, 60);
    std::vector<double> ys;
    // From y 60 at 2 a frame, the 23rd frame ends at 60 + 46 = 106. That is entry 22, as the list
    // counts from 0, and level flight then repeats it in entry 23.
    for (int k = 1; k <= 40; ++k) {
        sim.run(1);
        ys.push_back(f->y);
    }
    // it meets the box at y 106: the Step that finds it there sets vspeed 0 at once
    EXPECT_EQ(ys[22], 106);
    EXPECT_EQ(ys[23], 106);
    EXPECT_EQ(ys.back(), 106);
    EXPECT_TRUE(f->line_sight);
}

TEST_F(Flying, ItTurnsOnceThePassedHeroLiesBeyond80Pixels) {
    room(1000, 480, "");
    hero(400, 60);
    auto* f = flyer("obj_gryfel_r", 100, 60);
    int turned = 0;
    double gap_then = 0, gap_before = 0;
    for (int k = 1; k <= 200 && !turned; ++k) {
        // The gap is read before the frame, as the Step will find it, because the frame itself
        // moves the flyer. The loop ends at the turn, so a frame earlier the gap was 2 less and
        // still within 80.
        gap_before = f->distance_to_object<obj_player_mask>();
        sim.run(1);
        if (f->flipped == -1) {
            turned = k;
            gap_then = gap_before;
        }
    }
    ASSERT_GT(turned, 0);
    EXPECT_GT(f->x, 400) << "past the hero";
    EXPECT_GT(gap_then, 80);
    EXPECT_LE(gap_then - 2, 80) << "the first frame beyond 80";
    const double x = f->x;
    sim.run(1);
    EXPECT_EQ(f->x, x - 2) << "back the other way from the next frame";
}

TEST_F(Flying, AFlyerThatNeverCameWithin80NeverTurns) {
    room(1000, 480, "");
    hero(900, 60);
    auto* f = flyer("obj_gryfel_l", 500, 60); // flies away from the hero on its line
    // 100 frames carry it from x 500 to 300, still inside the room, so the edge cannot cause a
    // turn. The gap starts far beyond 80 and only grows: distance alone is not enough without
    // having been near first.
    sim.run(100);
    EXPECT_EQ(f->flipped, -1);
}

TEST_F(Flying, ContactHurtsEvery80FramesWithA15FramePose) {
    room(2000, 480, "");
    auto* h = hero(100, 60);
    g.health_amt = 6;
    auto* f = flyer("obj_gryfel_r", 100, 60);
    std::vector<int> hurts, pose;
    for (int k = 1; k <= 170; ++k) {
        // Moved along before every frame, as the flyer goes on by 2 each time. Contact then does
        // not lapse, and the rest alone spaces the hurts: 1, 1 + 80, 81 + 80.
        put(*h, f->x, f->y); // the hero keeps touching it
        const double health = g.health_amt;
        sim.run(1);
        if (g.health_amt != health) hurts.push_back(k);
        if (f->sprite_index == game::spr_gryfel_attack) pose.push_back(k);
    }
    EXPECT_EQ(hurts, (std::vector<int>{1, 81, 161}));
    EXPECT_EQ(pose.front(), 1);
    EXPECT_EQ(pose[14], 15);
    EXPECT_EQ(pose[15], 81) << "the pose lasts 15 frames";
}

TEST_F(Flying, TheBellHoldsItStillAndHarmlessButWeaponsStillKill) {
    room(640, 480, "");
    auto* h = hero(100, 60);
    g.health_amt = 6;
    g.bell_timer = 100;
    auto* f = flyer("obj_gryfel_r", 100, 60);
    const int f_id = f->id;
    sim.run(5);
    put(*h, 100, 60);
    sim.run(5);
    EXPECT_EQ(f->x, 100);
    EXPECT_EQ(f->y, 60);
    EXPECT_EQ(f->image_speed, 0);
    EXPECT_EQ(g.health_amt, 6);
    make(obj_bomb_radius::number, 100, 60, -300);
    sim.run(1);
    EXPECT_FALSE(alive(f_id));
    EXPECT_EQ(count(obj_rubie_1::number), 1);
    g.bell_timer = 0;
}

TEST_F(Flying, LeavingTheRoomTurnsItAndSwapsTheDiveForAClimb) {
    room(320, 480, "");
    auto* f = flyer("obj_gryfel_r", 300, 100);
    int out = 0;
    for (int k = 1; k <= 40 && !out; ++k) {
        sim.run(1);
        if (f->flipped == -1) out = k;
    }
    ASSERT_GT(out, 0);
    EXPECT_GT(f->bbox_left(), 319) << "wholly outside";
    EXPECT_TRUE(f->ascending);
    EXPECT_FALSE(f->descending);
    const double y = f->y;
    sim.run(1);
    EXPECT_EQ(f->y, y - 2) << "climbing";
    EXPECT_EQ(f->hspeed, -2);
    // Guards the loop below: after one frame back the box must still lie past 319, the last column
    // of a 320-wide room, or the loop would check nothing.
    ASSERT_GT(f->bbox_left(), 319) << "still wholly outside";
    while (f->bbox_left() > 319) {
        sim.run(1);
        EXPECT_EQ(f->flipped, -1) << "no second turn while outside";
    }
}

TEST_F(Flying, TheClimbWinsOverTheDiveAndTheRoomEdgeSwapsOnlyOne) {
    struct Latches {
        bool ascending, descending;
        double vspeed;                      // in the frame after they are set, off the sight line
        bool ascending_out, descending_out; // after leaving the room
    };
    // The climb comes first at the edge as in flight: with both set it is cleared and the dive
    // stays on, where a plain exchange would leave both on. With neither set the flyer goes level
    // and the edge sets nothing.
    const Latches cases[] = {
        {true, true, -2, false, true},
        {true, false, -2, false, true},
        {false, true, 2, true, false},
        {false, false, 0, false, false},
    };
    for (const Latches& c : cases) {
        SCOPED_TRACE(testing::Message() << "climb " << c.ascending << " dive " << c.descending);
        room(320, 480, "");
        auto* f = flyer("obj_gryfel_r", 300, 200);
        f->ascending = c.ascending;
        f->descending = c.descending;
        sim.run(1);
        EXPECT_EQ(f->vspeed, c.vspeed);
        for (int k = 0; k < 40 && f->flipped == 1; ++k)
            sim.run(1);
        ASSERT_EQ(f->flipped, -1) << "out of the room";
        EXPECT_EQ(f->ascending, c.ascending_out);
        EXPECT_EQ(f->descending, c.descending_out);
        next_case();
    }
}

TEST_F(Flying, AHeroWithoutItsBoxLeavesTheSightAsItWasYetTheSwordKills) {
    for (const char* kind : {"obj_gryfel_r", "obj_cinderwyrm_r"}) {
        SCOPED_TRACE(kind);
        room(640, 480, "");
        hero(300, 100);
        auto* f = flyer(kind, 300, 100);
        const int id = f->id;
        // Both flags are raised by hand, so finding them still true after the frame shows that the
        // missing box left them alone rather than cleared them.
        f->line_sight = true;
        f->can_flip = true;
        sim.world().for_each(obj_player_mask::number,
                             [](eng::Instance& m) { m.instance_destroy(); });
        sim.run(1);
        EXPECT_TRUE(f->line_sight);
        EXPECT_TRUE(f->can_flip);
        EXPECT_EQ(f->vspeed, 0) << "level, by the sight it had";
        strike(*f);
        sim.run(1);
        EXPECT_EQ(alive(id), std::string(kind) != "obj_gryfel_r") << "the sword still meets it";
        next_case();
    }
}

TEST_F(Flying, TheDarkKindsShowOnlyByTheBrightestLantern) {
    room(640, 480, "");
    g.lanterntype = 2;
    auto* f = flyer("obj_cryptwisps_l", 300, 100);
    // Read before any frame has run, so the hiding is in place at creation; the brighter lantern
    // is given one frame to show.
    EXPECT_EQ(f->image_alpha, 0);
    g.lanterntype = 3;
    sim.run(1);
    EXPECT_EQ(f->image_alpha, 1);
}

} // namespace
} // namespace enemytest
