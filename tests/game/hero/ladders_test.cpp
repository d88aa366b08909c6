// Ladders, crouching and the rope climb.
#include "game/common/hero_boxes.hpp"
#include "game/common/items.hpp"
#include "game/common/terrain.hpp"
#include "tests/game/hero/hero_fixture.hpp"

#include <vector>

namespace herotest {
namespace {

// A ladder from the ground (top 208) up to an upper floor (top 64), built as the rooms build
// them: the body at x 160..175 from y 64 to 207, its top piece over the body's top cell, its
// foot piece in the ground under it.
class Ladder : public HeroTest {
protected:
    static constexpr double ground_y = 192; // a hero standing on the ground
    static constexpr double top_y = 48;     // a hero standing on the top piece
    void ladder_room(const std::string& extra = "") {
        room(400, 240, "",
             shape(obj_solid::number, 0, 208, 160, 32) +
                 shape(obj_ladder_floor::number, 160, 208, 16, 32) +
                 shape(obj_solid::number, 176, 208, 224, 32) +
                 shape(obj_solid::number, 176, 64, 224, 16) +
                 shape(obj_ladder::number, 160, 64, 16, 144) +
                 shape(obj_ladder_top::number, 160, 64, 16, 16) + extra);
    }
    // The hero stands still at the ladder's foot and has stood there for a frame.
    game::obj_player* at_foot() {
        ladder_room();
        auto* h = hero(166, ground_y);
        frames(2);
        return h;
    }
};

TEST_F(Ladder, MovingSidewaysNeverTakesTheLadder) {
    ladder_room();
    auto* h = hero(150, ground_y);
    frame();
    // walk right over the ladder with up held, then keep only up held
    std::vector<bool> on;
    std::vector<double> hs;
    for (int f = 0; f < 3; ++f) {
        frame({.right = true, .up = true});
        on.push_back(h->on_ladder);
        hs.push_back(h->hspd);
    }
    for (int f = 0; f < 5; ++f) {
        frame(up);
        on.push_back(h->on_ladder);
        hs.push_back(h->hspd);
    }
    EXPECT_EQ(hs, (std::vector<double>{0.8, 1.6, 2, 1.5, 1, 0.5, 0, 0}));
    // the frame whose speed reached 0 sets can_climb; the next one climbs
    EXPECT_EQ(on, (std::vector<bool>{false, false, false, false, false, false, false, true}));
    EXPECT_EQ(h->y, ground_y - 2);
    EXPECT_TRUE(h->climbing);
}

TEST_F(Ladder, ClimbsTwoPixelsAFrameToTheTopAndStandsThere) {
    auto* h = at_foot();
    frame(up);
    ASSERT_TRUE(h->on_ladder);
    int frames_up = 1;
    while (h->on_ladder && frames_up < 200) {
        EXPECT_EQ(h->y, ground_y - 2 * frames_up) << "frame " << frames_up;
        EXPECT_DOUBLE_EQ(h->hspd, 0);
        frame(up);
        ++frames_up;
    }
    // at y 48 the body covers (x, y + 1) but not (x, y): up no longer moves the hero
    EXPECT_EQ(h->y, top_y);
    EXPECT_EQ(frames_up, 73);
    frames(3, up);
    EXPECT_EQ(h->y, top_y);
    EXPECT_FALSE(h->on_ladder);
    EXPECT_FALSE(h->climbing);
    EXPECT_TRUE(h->on_ground) << "standing on the top piece";
}

TEST_F(Ladder, StopsWhenNothingIsHeldAndClimbsDownToTheFoot) {
    auto* h = at_foot();
    frames(10, up);
    const double mid = h->y;
    frames(5);
    EXPECT_EQ(h->y, mid) << "gravity is overridden on the ladder";
    EXPECT_TRUE(h->on_ladder);
    std::vector<double> ys;
    for (int f = 0; f < 12; ++f) {
        frame(down);
        ys.push_back(h->y);
    }
    EXPECT_EQ(ys,
              (std::vector<double>{mid + 2, mid + 4, mid + 6, mid + 8, mid + 10, mid + 12, mid + 14,
                                   mid + 16, mid + 18, mid + 20, ground_y, ground_y}));
    EXPECT_FALSE(h->on_ladder) << "the foot piece one pixel below ends the climb";
    EXPECT_FALSE(h->crouch) << "no crouch on the ladder's body";
}

TEST_F(Ladder, HoldingUpAndDownClimbsDown) {
    auto* h = at_foot();
    frames(10, up);
    const double mid = h->y;
    frame({.up = true, .down = true});
    EXPECT_EQ(h->y, mid + 2);
}

TEST_F(Ladder, JumpLeavesTheLadderAtAnyHeight) {
    auto* h = at_foot();
    frames(20, up);
    const double mid = h->y;
    frame(jump);
    EXPECT_FALSE(h->on_ladder);
    EXPECT_DOUBLE_EQ(h->vspd, -5);
    EXPECT_EQ(h->y, mid - 5);
    frame(up);
    EXPECT_FALSE(h->on_ladder) << "up does not catch the ladder in mid-air";
}

TEST_F(Ladder, DownFromTheTopPieceStartsTheDescentAtOnce) {
    ladder_room();
    auto* h = hero(168, top_y);
    frame(); // standing still sets can_climb
    ASSERT_TRUE(h->can_climb);
    frame(left); // walking on the top piece keeps it
    frame(left);
    EXPECT_TRUE(h->can_climb);
    const double x = h->x;
    frame(down);
    EXPECT_TRUE(h->on_ladder);
    EXPECT_TRUE(h->ladder_end);
    EXPECT_DOUBLE_EQ(h->vspeed, 2);
    // 2 pixels by the engine's motion through the top piece, 2 by the mover below it
    EXPECT_EQ(h->y, top_y + 4);
    frame(down);
    EXPECT_DOUBLE_EQ(h->vspeed, 0);
    EXPECT_EQ(h->y, top_y + 6);
    EXPECT_EQ(h->x, x - 1) << "the climb holds the hero in place sideways";
}

TEST_F(Ladder, JumpFromTheTopPiece) {
    ladder_room();
    auto* h = hero(168, top_y);
    frames(2);
    frame(jump);
    EXPECT_DOUBLE_EQ(h->vspd, -5);
    EXPECT_FALSE(h->can_climb);
}

TEST_F(Ladder, WalkingOffTheTopPieceLosesTheClimb) {
    ladder_room();
    auto* h = hero(168, top_y);
    frame();
    frames(8, right);
    EXPECT_EQ(h->x, 183);
    EXPECT_TRUE(h->can_climb) << "the Step saw the box still over the top piece's last column";
    frame(right);
    EXPECT_FALSE(h->can_climb) << "moving sideways off the top piece clears it";
}

TEST_F(Ladder, BlockSwitchesTheLadderOff) {
    ladder_room(shape(obj_ladder_block::number, 150, 176, 40, 32));
    auto* h = hero(166, ground_y);
    frames(3);
    EXPECT_FALSE(h->can_climb) << "standing still does not set it where a block lies";
    frames(5, up);
    EXPECT_FALSE(h->on_ladder);
    EXPECT_EQ(h->y, ground_y);
}

TEST_F(Ladder, AHurtOnTheLadderEndsAtOnce) {
    auto* h = at_foot();
    frames(10, up);
    const double x = h->x, y = h->y;
    g.hurtClock = 20;
    frame();
    EXPECT_DOUBLE_EQ(g.hurtClock, 0);
    EXPECT_DOUBLE_EQ(h->stanceClock, 0);
    EXPECT_EQ(h->x, x);
    EXPECT_EQ(h->y, y);
}

class Crouch : public HeroTest {
protected:
    game::obj_player* standing() {
        room(400, 240, "",
             shape(obj_solid::number, 0, 200, 200, 16) + shape(obj_solid::number, 0, 232, 400, 8));
        auto* h = hero(100, 184);
        frame();
        return h;
    }
    int contact_mask() { return eng::first<game::obj_player_mask>()->mask_index; }
};

TEST_F(Crouch, DownCrouchesAndTheContactBoxFollowsAFrameLater) {
    auto* h = standing();
    EXPECT_EQ(contact_mask(), 355);
    frame(down);
    EXPECT_TRUE(h->crouch);
    EXPECT_EQ(contact_mask(), 355) << "the box reads the global copy, mirrored next Step";
    frame();
    EXPECT_TRUE(h->crouch) << "the crouch stays after down is released";
    EXPECT_EQ(contact_mask(), 356);
    frame(up);
    EXPECT_FALSE(h->crouch);
    EXPECT_EQ(contact_mask(), 356);
    frame();
    EXPECT_EQ(contact_mask(), 355);
}

TEST_F(Crouch, NeedsVspdZeroAndEndsOnlyByUpOrARise) {
    room(400, 480, "", shape(obj_solid::number, 0, 460, 400, 16));
    auto* h = hero(100, 40);
    frames(3, down);
    EXPECT_FALSE(h->crouch) << "falling: vspd is not 0";

    auto* s = standing();
    frame(down);
    ASSERT_TRUE(s->crouch);
    // walk off the ledge crouched: the fall keeps the crouch
    int guard = 0;
    while (s->on_ground && ++guard < 200)
        frame(right);
    frames(10, right);
    EXPECT_GT(s->vspd, 0);
    EXPECT_TRUE(s->crouch);
    EXPECT_DOUBLE_EQ(s->S_MAX_H, 1);
    guard = 0;
    while (!(s->on_ground && s->vspd == 0) && ++guard < 200)
        frame();
    frame(jump);
    EXPECT_FALSE(s->crouch) << "a rise ends it";
    EXPECT_DOUBLE_EQ(s->S_MAX_H, 2);
}

// The rope climb: the hooked rope sets climb_up; the hero goes up 2 pixels a frame.
class Rope : public HeroTest {
protected:
    // A rope that lies still, so only the hero's own rules show.
    Rope() { stand_in<game::Unbuilt>(obj_item_rope::number); }
    game::obj_player* climber(const std::string& extra) {
        room(400, 240, "", shape(obj_solid::number, 0, 200, 400, 16) + extra);
        auto* h = hero(200, 184);
        frame();
        h->climb_up = true;
        return h;
    }
    // Frames until the climb ends (at most 100).
    int climb(game::obj_player* h) {
        int n = 0;
        while (h->climb_up && n < 100) {
            frame();
            ++n;
            EXPECT_EQ(h->y, 184 - 2 * n) << "climb frame " << n;
        }
        return n;
    }
};

TEST_F(Rope, ClimbsAtLeastTwentyOneFramesThenStopsAtTheAnchor) {
    // the anchor already lies where the climb may stop: it stops in the 21st frame
    auto* h = climber(shape(obj_rope_anchor::number, 192, 160, 16, 16));
    EXPECT_EQ(climb(h), 21);
    EXPECT_EQ(h->y, 184 - 42);
    EXPECT_EQ(h->mask_index, 354);
    EXPECT_TRUE(h->ropeClockOn);
    // an anchor higher up: the climb goes on until it lies 25 pixels under the hero's origin
    h = climber(shape(obj_rope_anchor::number, 192, 130, 16, 16));
    EXPECT_EQ(climb(h), 25);
    EXPECT_EQ(h->y, 134);
}

TEST_F(Rope, ClimbHoldsTheHeroAndMakesTheFigure) {
    auto* h = climber(shape(obj_rope_anchor::number, 192, 130, 16, 16));
    h->crouch = h->attack = h->attacking = h->rope_throw = true;
    g.hurtClock = 20;
    frame({.right = true, .jump = true});
    EXPECT_EQ(h->x, 200);
    EXPECT_EQ(h->y, 182);
    EXPECT_DOUBLE_EQ(g.hurtClock, 0);
    EXPECT_FALSE(h->crouch || h->attack || h->attacking || h->rope_throw);
    EXPECT_EQ(h->mask_index, -1) << "the figure's own shape while climbing";
    EXPECT_DOUBLE_EQ(h->image_alpha, 0) << "the climbing figure stands in for the hero";
    const auto* fig = eng::first<game::obj_player_climb>();
    ASSERT_NE(fig, nullptr);
    EXPECT_EQ(sim.world().count(game::obj_player_climb::number), 1);
    EXPECT_EQ(fig->x, 188);
    EXPECT_EQ(fig->y, 182);
    EXPECT_EQ(fig->depth, -205);
    frame();
    EXPECT_EQ(sim.world().count(game::obj_player_climb::number), 1) << "one figure only";
    EXPECT_EQ(fig->y, 180);
}

TEST_F(Rope, PassesThroughBlocksWhileTheRopeIsOut) {
    // a block above the hero; the rope still exists: the climb goes through
    auto* h = climber(shape(obj_solid::number, 0, 120, 400, 16) +
                      shape(obj_rope_anchor::number, 192, 60, 16, 16));
    sim.world().create(obj_item_rope::number, 200, 100, -200);
    frames(40);
    EXPECT_TRUE(h->climb_up);
    EXPECT_EQ(h->y, 184 - 80);
    // once no rope is out, a block touching the head ends the climb
    h = climber(shape(obj_solid::number, 0, 120, 400, 16));
    int n = 0;
    while (h->climb_up && n < 100) {
        frame();
        ++n;
    }
    EXPECT_EQ(h->y, 150) << "top row 136, right under the block";
    EXPECT_FALSE(h->climb_up);
}

TEST_F(Rope, ClockRearmsForTheNextClimb) {
    auto* h = climber(shape(obj_rope_anchor::number, 192, 160, 16, 16));
    climb(h);
    EXPECT_DOUBLE_EQ(h->ropeClock, 0);
    frame();
    EXPECT_EQ(eng::first<game::obj_player_climb>(), nullptr)
        << "the figure goes in the first Step that sees climb_up false";
    h->climb_up = true;
    frame();
    EXPECT_DOUBLE_EQ(h->ropeClock, 19);
}

} // namespace
} // namespace herotest
