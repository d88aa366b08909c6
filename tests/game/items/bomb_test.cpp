// The bomb: its arc, the walls it turns at, the floors it lands on, the fuse, what sets it off
// or removes it, and the blast with its spark and pieces.
#include "game/assets/rooms.hpp"
#include "game/assets/sounds.hpp"
#include "game/assets/sprites.hpp"
#include "game/common/cutscene.hpp"
#include "game/common/enemies.hpp"
#include "game/common/items.hpp"
#include "game/common/obstacles.hpp"
#include "game/common/sparks.hpp"
#include "game/common/terrain.hpp"
#include "tests/game/items/items_fixture.hpp"

#include <vector>

namespace itemtest {
namespace {

using game::obj_bomb_radius, game::obj_item_bomb;

// Each test starts in a room with the floor's top at 200 and g.flipped at 1, which sends the bomb
// right at 3 pixels a frame. The room holds nothing else, so the bomb meets only what the test
// adds.
class Bomb : public ItemTest {
protected:
    Bomb() {
        room();
        g.flipped = 1;
    }
    // Making a bomb takes one from g.bomb_amt if any is left and sets g.bomb_countdown to 140, so
    // a test that wants a shorter fuse has to write it after this call. The id is kept for asking
    // about the bomb once its memory is gone.
    obj_item_bomb* bomb(double x = 100, double y = 180) {
        auto* b = make<obj_item_bomb>(x, y, -200);
        id = b->id;
        return b;
    }
    int id = 0;
};

TEST_F(Bomb, ArcsLandsAndExplodes139StepsAfterLanding) {
    g.bomb_amt = 2;
    auto* b = bomb();
    EXPECT_DOUBLE_EQ(g.bomb_amt, 1);
    EXPECT_FALSE(g.bomb_grounded);
    EXPECT_DOUBLE_EQ(g.bomb_countdown, 140);
    // frame, x and y offsets from the throw: up 1 a frame until the alarm at frame 10, then
    // vspeed from -0.8 toward 4 by 0.2 a Step
    const struct {
        // Worked through: frame 10 adds -0.8 to the height, frame 11 adds -0.6, and so on to 0 at
        // frame 14, the top of the arc at -11. The speed then reaches 2 at frame 24, back at the
        // height of the throw, and 3 at frame 29.
        int frame;
        double dx, dy;
    } path[] = {{1, 3, -1},    {9, 27, -9},  {10, 30, -9.8}, {11, 33, -10.4}, {13, 39, -11},
                {14, 42, -11}, {18, 54, -9}, {24, 72, 0},    {28, 84, 10},    {29, 87, 13}};
    int f = 0;
    for (const auto& p : path) {
        while (f < p.frame) {
            frame();
            ++f;
        }
        EXPECT_DOUBLE_EQ(b->x, 100 + p.dx) << "frame " << f;
        EXPECT_NEAR(b->y, 180 + p.dy, 1e-9) << "frame " << f;
        EXPECT_FALSE(b->grounded) << "frame " << f;
        EXPECT_DOUBLE_EQ(g.bomb_countdown, 140 - f) << "frame " << f;
    }
    // frame 30: the floor lies 2 pixels under its box: it lands, stops, and the fuse restarts
    frame();
    // The landing frame does not move the bomb: it stays where frame 29 left it. The fuse goes
    // back to 140 and loses one in the same Step, hence 139 and not 110.
    EXPECT_TRUE(b->grounded);
    EXPECT_FALSE(g.bomb_grounded) << "the copy is taken at the start of the Step";
    EXPECT_DOUBLE_EQ(b->x, 187);
    EXPECT_NEAR(b->y, 193, 1e-9);
    EXPECT_DOUBLE_EQ(b->hspeed, 0);
    EXPECT_DOUBLE_EQ(b->vspeed, 0);
    EXPECT_DOUBLE_EQ(g.bomb_countdown, 139);
    frame();
    EXPECT_TRUE(g.bomb_grounded);
    frames(137);
    EXPECT_TRUE(alive(id)) << "138 Steps after landing";
    EXPECT_DOUBLE_EQ(g.bomb_countdown, 1);
    const std::size_t blasts = plays(game::snd_blast);
    frame();
    EXPECT_FALSE(alive(id)) << "the 139th";
    EXPECT_EQ(plays(game::snd_blast) - blasts, 1u);
    EXPECT_EQ(priority_of(game::snd_blast), 1);
    EXPECT_TRUE(g.bomb_grounded) << "kept once the bomb is gone";
}

TEST_F(Bomb, TheBlastMakesSevenThingsInOrderAndLastsTenFrames) {
    bomb(300, 100);
    g.bomb_countdown = 0;
    frame();
    ASSERT_FALSE(alive(id));
    const int order[] = {obj_bomb_radius::number,       game::obj_hurt::number,
                         game::obj_bomb_hurt_1::number, game::obj_bomb_hurt_2::number,
                         game::obj_bomb_hurt_3::number, game::obj_bomb_hurt_4::number,
                         game::obj_bomb_hurt_5::number};
    std::vector<eng::Instance*> blast_parts;
    // With the floor and the bomb skipped, what remains is the blast, since the room holds nothing
    // else. The list is read in creation order, so making the parts in another order fails the
    // test.
    for (eng::Instance* i : sim.world().all_instances())
        if (i->id > 0 && i->alive() && i->object_index != game::obj_solid::number &&
            i->object_index != obj_item_bomb::number)
            blast_parts.push_back(i);
    ASSERT_EQ(blast_parts.size(), 7u);
    for (std::size_t k = 0; k < 7; ++k) {
        EXPECT_EQ(blast_parts[k]->object_index, order[k]) << "creation " << k;
        EXPECT_EQ(blast_parts[k]->depth, -300);
    }
    // the pieces: their constant speeds
    const struct {
        int number;
        double hspeed, vspeed;
    } pieces[] = {{game::obj_bomb_hurt_1::number, 0, -4},
                  {game::obj_bomb_hurt_2::number, -4, -4},
                  {game::obj_bomb_hurt_3::number, 4, -4},
                  {game::obj_bomb_hurt_4::number, -4, 0},
                  {game::obj_bomb_hurt_5::number, 4, 0}};
    for (const auto& p : pieces) {
        const eng::Instance* i = sim.world().first(p.number);
        ASSERT_NE(i, nullptr);
        EXPECT_DOUBLE_EQ(i->hspeed, p.hspeed);
        EXPECT_DOUBLE_EQ(i->vspeed, p.vspeed);
        EXPECT_DOUBLE_EQ(i->image_speed, 0.3);
    }
    const int blast = sim.world().first(obj_bomb_radius::number)->id;
    frames(9);
    EXPECT_TRUE(alive(blast)) << "frames 1 to 9 after the blast";
    frame();
    EXPECT_FALSE(alive(blast)) << "gone at its alarm, 10 frames on";
    // 100 frames at 4 pixels carry a piece 400, more than the 300 from the blast to the view's
    // left edge.
    frames(100);
    for (const auto& p : pieces)
        EXPECT_FALSE(exists(p.number)) << "out of the view, piece " << p.number;
}

// The controller steps first, so its pass cannot reach the blast area in the frame the area is
// made: the area, a marker, is made hidden.
TEST_F(Bomb, TheBlastAreaIsHiddenInTheFrameItIsMade) {
    controller();
    bomb(300, 100);
    g.bomb_countdown = 0;
    frame();
    ASSERT_FALSE(alive(id));
    const eng::Instance* blast = sim.world().first(obj_bomb_radius::number);
    ASSERT_NE(blast, nullptr);
    EXPECT_EQ(blast->image_alpha, 0);
    frame();
    EXPECT_EQ(blast->image_alpha, 0) << "the next frame";
}

// The blast area is a marker that the controller hides (alpha 0); its own Draw shows the burst,
// whole, its pictures two frames each over the area's ten frames.
TEST_F(Bomb, TheBlastShowsItsBurstOverItsTenFrames) {
    bomb(300, 100);
    g.bomb_countdown = 0;
    sim.log_draws();
    std::vector<int> shown;
    int blast = 0;
    for (int f = 0; f < 12; ++f) {
        frame();
        if (const eng::Instance* b = sim.world().first(obj_bomb_radius::number)) blast = b->id;
        for (const eng::DrawCall& c : sim.runner().gfx.draw_log.calls) {
            if (c.instance != blast || c.kind != eng::DrawKind::Sprite) continue;
            EXPECT_EQ(c.sprite, game::spr_bomb_blast);
            EXPECT_EQ(c.alpha, 1) << "the burst shows whatever the area's own alpha";
            shown.push_back(c.frame);
        }
        // No controller is in this room, so the test hides the area itself after each frame. From
        // the second frame on, the burst is thus drawn at alpha 1 from an area at alpha 0.
        for (eng::Instance* b : sim.world().instances_by_object(obj_bomb_radius::number))
            b->image_alpha = 0; // the controller's hiding
    }
    EXPECT_EQ(shown, (std::vector<int>{0, 0, 1, 1, 2, 2, 3, 3, 4, 4}));
}

TEST_F(Bomb, ExplodesInTheAirAtItsHundredFortiethStep) {
    room(640, 2000, "", false); // nothing to land on
    auto* b = bomb(100, 50);
    // At 3 pixels a frame it would pass the view's right edge before its fuse ends: 100 + 3 * 140
    // = 520 against 384.
    b->hspeed = 0;
    // the view keeps it in sight as it falls
    for (int f = 1; f <= 139; ++f) {
        // A bomb outside the view is removed without a blast. Centring the 240 pixel high view
        // before each frame prevents that, as the fall is at most 4 pixels a frame.
        sim.world().views[0].y = b->y - 120;
        frame();
        ASSERT_TRUE(alive(id)) << "frame " << f;
    }
    sim.world().views[0].y = b->y - 120;
    frame();
    EXPECT_FALSE(alive(id));
    EXPECT_TRUE(exists(obj_bomb_radius::number));
}

// The numbers are object kinds: 9 is obj_solid, 16 obj_slope_solid and 11 obj_slope. A turn shows
// as hspeed going from 3 to -3; obj_slope leaves it at 3, although the bomb can land on one.
TEST_F(Bomb, WallsOfNineAndSixteenTurnItElevenDoesNot) {
    // the bomb's box spans x-6..x+5: a wall from x+6 on lies one pixel ahead; the slopes rise
    // to the left, so their full height faces the bomb
    const struct {
        const char* name;
        std::string wall;
        double turned;
    } cases[] = {{"solid 9", shape(game::obj_solid::number, 106, 144, 16, 16), -3},
                 {"kind 16", "instance obj_slope_solid 122 144 xscale=-1\n", -3},
                 {"kind 11", "instance obj_slope 122 144 xscale=-1\n", 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        room(640, 240, c.wall);
        auto* b = bomb(100, 150);
        frame();
        EXPECT_DOUBLE_EQ(b->hspeed, c.turned);
    }
}

// The first wall alone would leave -3. The second covers x 78 to 93, next to the box's left side
// at 94, and has the last word: the speed is 3 again when the Step ends.
TEST_F(Bomb, BetweenTwoWallsOnePixelAwayItEndsTheStepMovingRight) {
    sim.world().create(game::obj_solid::number, 106, 150, 0);
    sim.world().create(game::obj_solid::number, 78, 150, 0); // its right edge at x-7
    auto* b = bomb(100, 150);
    frame();
    EXPECT_DOUBLE_EQ(b->hspeed, 3);
}

// The solid at 106 turns the bomb even with a boulder overlapping it, but adding a skull wall at
// the boulder's place stops the turn.
TEST_F(Bomb, WedgedBetweenABoulderAndASkullWallItTurnsAtNoWall) {
    target_kind(game::par_boulder::number);
    target_kind(game::par_skull_wall::number);
    for (const bool both : {true, false}) {
        SCOPED_TRACE(both ? "boulder and skull wall" : "boulder only");
        room();
        g.flipped = 1;
        sim.world().create(game::obj_solid::number, 106, 150, 0);
        sim.world().create(game::par_boulder::number, 96, 146, 0);
        if (both) sim.world().create(game::par_skull_wall::number, 96, 146, 0);
        auto* b = bomb(100, 150);
        frame();
        EXPECT_DOUBLE_EQ(b->hspeed, both ? 3 : -3);
    }
}

// A bomb at 113 is 7 above the floor's top at 120, the same gap as y 193 over 200 in the arc test.
// At 117 it is too deep to land.
TEST_F(Bomb, LandsOnNineSixteenAndElevenButNotWhenSunkIn) {
    const struct {
        const char* name;
        std::string floor;
        double y; // where the bomb is when its falling Step runs
        bool lands;
    } cases[] = {
        {"solid 9", shape(game::obj_solid::number, 0, 120, 640, 16), 113, true},
        {"kind 16 upside down", "instance obj_slope_solid 64 136 xscale=8 yscale=-1\n", 113, true},
        {"kind 11 upside down", "instance obj_slope 64 136 xscale=8 yscale=-1\n", 113, true},
        {"sunk two pixels deeper", shape(game::obj_solid::number, 0, 120, 640, 16), 117, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        room(640, 240, c.floor, false);
        auto* b = bomb(100, c.y);
        b->hspeed = 0;
        // Puts the bomb straight into its fall: the rise is switched off together with alarm 0,
        // which would end it.
        b->alarm[0] = -1;
        b->ascend = false;
        b->fall = true;
        frame();
        EXPECT_EQ(b->grounded, c.lands);
    }
}

TEST_F(Bomb, ACountdownSetToZeroExplodesItInItsNextStepUnlessItLandsThere) {
    // in flight
    bomb(300, 100);
    frames(3);
    g.bomb_countdown = 0;
    frame();
    EXPECT_FALSE(alive(id));
    // landing in that very Step: the fuse restarts instead
    room(640, 240, shape(game::obj_solid::number, 0, 120, 640, 16), false);
    auto* b = bomb(100, 113);
    b->hspeed = 0;
    b->ascend = false;
    b->fall = true;
    // Landing is handled before the fuse is judged: it puts 140 in place of this 0, and the same
    // Step then takes one.
    g.bomb_countdown = 0;
    frame();
    EXPECT_TRUE(alive(id));
    EXPECT_DOUBLE_EQ(g.bomb_countdown, 139);
}

TEST_F(Bomb, ACutsceneSetsItOffOnlyInTheTwoQuolmarAreas) {
    for (const int room_no :
         {game::rooms::quolmar_area_5, game::rooms::quolmar_area_7, game::rooms::quolmar_area_6}) {
        SCOPED_TRACE(testing::Message() << "room " << room_no);
        ASSERT_TRUE(sim.start_without_hero(room_no));
        // The room's own cutscene objects go first, so that the bomb survives a frame and the
        // cutscene created below is what sets it off.
        eng::instance_destroy(game::par_cutscene::number);
        eng::instance_destroy(game::par_enemy::number); // the room's boss would meet the bomb
        bomb(sim.world().views[0].x + 100, sim.world().views[0].y + 40);
        frame();
        ASSERT_TRUE(alive(id));
        sim.world().create(game::par_cutscene::number, 0, 0, -500);
        frame();
        // Area 6 is the counterexample: the bomb lives on there, while in areas 5 and 7 it is gone
        // one frame after the cutscene appears.
        EXPECT_EQ(alive(id), room_no == game::rooms::quolmar_area_6);
    }
}

TEST_F(Bomb, ASparkAtItsPlaceOrTheViewsEdgeRemovesItWithoutABlast) {
    for (const int spark : {game::obj_block_fx::number, game::obj_hurt::number}) {
        SCOPED_TRACE(testing::Message() << "spark " << spark);
        room();
        bomb(300, 100);
        frames(2);
        const double fuse = g.bomb_countdown;
        // Two frames take the bomb 6 right and 2 up from its start, so the spark sits exactly on
        // its origin.
        sim.world().create(spark, 306, 98, -203);
        frame();
        EXPECT_FALSE(alive(id));
        EXPECT_FALSE(exists(obj_bomb_radius::number));
        EXPECT_DOUBLE_EQ(g.bomb_countdown, fuse - 1) << "its last Step still ran";
    }
    room();
    const std::size_t blasts = plays(game::snd_blast);
    bomb(376, 100); // box 370..381: it leaves the view's right edge at x 390
    // Four frames bring x to 388, still in sight; the fifth gives 391, past the limit of 390.
    // Those five Steps take the fuse from 140 to 135.
    frames(4);
    ASSERT_TRUE(alive(id));
    frame();
    EXPECT_FALSE(alive(id));
    EXPECT_FALSE(exists(obj_bomb_radius::number));
    EXPECT_EQ(plays(game::snd_blast), blasts);
    EXPECT_DOUBLE_EQ(g.bomb_countdown, 135) << "kept as it was";
}

TEST_F(Bomb, AnExplosionWhileTheSoundPlaysStartsNoSecondOne) {
    eng::audio_play_sound(game::snd_blast, 1, false);
    // Counted after the test's own play, so an unchanged count means the blast started no sound;
    // its area and pieces are made all the same.
    const std::size_t blasts = plays(game::snd_blast);
    bomb(300, 100);
    g.bomb_countdown = 0;
    frame();
    EXPECT_EQ(plays(game::snd_blast), blasts);
    EXPECT_TRUE(exists(obj_bomb_radius::number));
    EXPECT_TRUE(exists(game::obj_bomb_hurt_5::number));
}

// With no ammunition the count stays at 0 and the bomb is still made. With g.flipped at 0 it gets
// no sideways speed but rises 1 a frame, from 100 to 95 in five.
TEST_F(Bomb, NoAmmunitionBelowZeroAndNoFacingNoMove) {
    g.bomb_amt = 0;
    g.flipped = 0;
    auto* b = bomb(300, 100);
    EXPECT_DOUBLE_EQ(g.bomb_amt, 0);
    frames(5);
    EXPECT_EQ(b->x, 300);
    EXPECT_EQ(b->y, 95);
}

} // namespace
} // namespace itemtest
