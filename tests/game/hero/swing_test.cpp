// The swing: its sound by sword level, the nine frames of sword boxes, the stop it puts on
// running, what keeps it from starting, and the shield the hero puts up while standing.
#include "game/assets/sounds.hpp"
#include "game/common/hero_boxes.hpp"
#include "game/common/hero_weapons.hpp"
#include "game/common/terrain.hpp"
#include "tests/game/hero/sword_fixture.hpp"

#include <vector>

namespace swordtest {
namespace {

using herotest::down;
using herotest::none;
using herotest::right;
using herotest::up;

class Swing : public SwordTest {};

TEST_F(Swing, SoundBySwordLevelAndHealth) {
    const struct {
        double swordtype;
        double health; // of 6
        int sound;     // -1: none
    } cases[] = {{0, 6, game::snd_swing},
                 {1, 6, game::snd_swing},
                 {1, 1, game::snd_swing},
                 {2, 6, game::snd_swing_power},
                 {2, 5, game::snd_swing},
                 {3, 6, game::snd_swing_power},
                 {3, 1, game::snd_swing_power},
                 {4, 6, -1},
                 {2.5, 6, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "swordtype " << c.swordtype << " health " << c.health);
        // Ends the voices of the row before, so that priority_of reads a voice started by this
        // row's swing.
        sim.runner().audio.stop_all();
        auto* h = standing();
        g.swordtype = c.swordtype;
        g.max_health = 6;
        g.health_amt = c.health;
        // The play counts run on through all the rows of this one sim, so each row compares the
        // difference made by its own press.
        const std::size_t full = plays(game::snd_swing_power), plain = plays(game::snd_swing);
        attack_frame();
        EXPECT_EQ(plays(game::snd_swing_power) - full, c.sound == game::snd_swing_power ? 1u : 0u);
        EXPECT_EQ(plays(game::snd_swing) - plain, c.sound == game::snd_swing ? 1u : 0u);
        if (c.sound >= 0) {
            EXPECT_EQ(priority_of(c.sound), 2);
        }
        // the swing starts at every level, sounded or not
        EXPECT_TRUE(h->attack);
        EXPECT_TRUE(h->attacking);
        // Read at the end of the press frame, with the full count still to run: the swing lasts
        // this frame and eight more, and the alarm ends it in the tenth.
        EXPECT_EQ(h->alarm[0], 9);
    }
}

// A box is made in each swing frame and none is removed until the swing ends, so the number alive
// climbs from 1 to 9 and then drops to 0 at once, in frame 10.
TEST_F(Swing, NineFramesOfBoxesEachLivingUntilTheGlobalCopyEnds) {
    auto* h = standing();
    std::set<int> seen;
    std::vector<int> alive;
    std::vector<bool> attack;
    attack_frame();
    for (int f = 1; f <= 11; ++f) {
        // Frame 1 was already run by attack_frame, so the loop steps the game only from frame 2 on
        // and its index stays equal to the swing frame.
        if (f > 1) frame();
        const std::set<int> now = ids_of(game::obj_player_attack::number);
        seen.insert(now.begin(), now.end());
        alive.push_back(static_cast<int>(now.size()));
        attack.push_back(h->attack);
    }
    // Ids are gathered in a set, so a box that lives through several frames counts once; nine ids
    // mean nine separate instances and not one box reused.
    EXPECT_EQ(seen.size(), 9u) << "one box in each frame of the swing";
    // The hero, older than its boxes, copies attack into the global before they step: every
    // box lives on to the Step that copies the end of the swing, and all go in that frame.
    EXPECT_EQ(alive, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 0}));
    EXPECT_EQ(attack, (std::vector<bool>{true, true, true, true, true, true, true, true, true,
                                         false, false}));
    EXPECT_FALSE(h->attacking);
}

// Two frames are run so that both the box of the press frame and one made in a later frame are
// checked against the hero's place.
TEST_F(Swing, BoxesStandWhereTheHeroStoodAtDepth200AndFaceItsWay) {
    for (double facing : {1.0, -1.0}) {
        SCOPED_TRACE(facing);
        auto* h = standing(180);
        g.flipped = facing;
        attack_frame();
        frame();
        const auto boxes = sim.world().instances_of(game::obj_player_attack::number);
        // Stops the test here on a wrong count, as the loop below would check nothing on an empty
        // list.
        ASSERT_EQ(boxes.size(), 2u);
        for (const eng::Instance* box : boxes) {
            EXPECT_EQ(box->x, h->x);
            EXPECT_EQ(box->y, h->y);
            EXPECT_EQ(box->depth, -200);
            EXPECT_EQ(box->image_xscale, facing);
            // the box's shape reaches forward, on the faced side
            const eng::BBox b = box->bbox();
            // With the fixture's box of 20 pixels in front and 4 behind, ahead is about 20 and
            // behind about 4, which clears the margin of 10. If the box were not mirrored for
            // facing -1, the two values would swap and the check would fail.
            const double ahead = facing > 0 ? b.right - h->x : h->x - b.left;
            const double behind = facing > 0 ? h->x - b.left : b.right - h->x;
            EXPECT_GT(ahead, behind + 10);
        }
    }
}

TEST_F(Swing, BoxIsNeverDrawnAndGoesWithTheHero) {
    auto* h = standing();
    // Switched on before the swing starts, so the log covers the frame in which the first box
    // appears as well as the next one.
    sim.runner().gfx.draw_log.enabled = true;
    attack_frame();
    frame();
    const auto boxes = sim.world().instances_of(game::obj_player_attack::number);
    ASSERT_EQ(boxes.size(), 2u);
    for (const eng::DrawCall& c : sim.runner().gfx.draw_log.calls)
        for (const eng::Instance* box : boxes)
            EXPECT_NE(c.instance, box->id);
    // The hero goes in the second of the nine swing frames, long before Alarm 0 is due, so the
    // boxes can only vanish because their hero is gone.
    h->instance_destroy();
    frame();
    EXPECT_EQ(count(game::obj_player_attack::number), 0);
}

// The right key stays held through the whole swing, so standing still is the swing's doing and not
// a missing input.
TEST_F(Swing, RunningStopsForTheSwingButAHurtPushStillMoves) {
    auto* h = standing(100);
    frames(6, right);
    // Without real speed before the press, the check for a stop would pass for a hero that had
    // never run.
    ASSERT_GT(h->hspd, 1);
    // Taken before the press frame, so a hero that still slid in that frame would also fail the
    // comparison with x0.
    const double x0 = h->x;
    attack_frame(right);
    std::vector<double> xs;
    for (int f = 2; f <= 9; ++f) {
        frame(right);
        xs.push_back(h->x);
    }
    EXPECT_EQ(xs, std::vector<double>(8, x0)) << "stopped in every frame of the swing";
    frame(right); // Alarm 0 ends the swing before this Step
    EXPECT_GT(h->x, x0);

    // hurt during a swing: pushed one pixel a frame away from the facing
    h = standing(200);
    // Facing right makes the push go left: with hurtClock at 3, three frames of one pixel each
    // take the hero from x1 to x1 - 3, and attack stays on throughout.
    g.flipped = 1;
    attack_frame();
    g.hurtClock = 3;
    const double x1 = h->x;
    frames(3);
    EXPECT_TRUE(h->attack);
    EXPECT_EQ(h->x, x1 - 3);
}

// The first swing would have ended in frame 10. The press in frame 8 sets Alarm 0 back to 9, so
// attack holds for frames 8 to 16 and drops in frame 17.
TEST_F(Swing, PressOnTheEighthFrameRestartsTheNineFrames) {
    auto* h = standing();
    std::set<int> seen;
    // Must run after every frame of the swing, as a box that came and went between two calls would
    // be missed.
    auto note = [&] {
        const std::set<int> now = ids_of(game::obj_player_attack::number);
        seen.insert(now.begin(), now.end());
    };
    attack_frame();
    note();
    for (int f = 2; f <= 7; ++f) {
        frame();
        note();
    }
    attack_frame(); // frame 8
    note();
    EXPECT_EQ(h->alarm[0], 9);
    EXPECT_EQ(plays(game::snd_swing), 2u) << "the sound plays again";
    for (int f = 9; f <= 16; ++f) {
        frame();
        note();
        EXPECT_TRUE(h->attack) << "frame " << f;
    }
    frame(); // 17: Alarm 0
    EXPECT_FALSE(h->attack);
    // Seven frames before the second press and nine from it on give 7 + 9 = 16 boxes: the restart
    // neither skips a box nor adds a second one in frame 8.
    EXPECT_EQ(seen.size(), 16u);
}

// The block hangs on the pair of character and sprite: 351 blocks character 0 but not character 1,
// and 474 the other way round. Character 3 is blocked with sprite 346, with which character 0 may
// swing.
TEST_F(Swing, NothingStartsWhileTheRopeThrowFigureShows) {
    const struct {
        double character;
        int sprite;
        bool starts;
    } cases[] = {{0, 351, false}, {1, 474, false}, {2, 477, false}, {1, 351, true},
                 {0, 474, true},  {0, 346, true},  {3, 346, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "character " << c.character << " sprite " << c.sprite);
        auto* h = standing();
        g.character = c.character;
        // Level 3 gives a swing both a sound and a shot, so a blocked press has to hold back all
        // three effects checked below.
        g.swordtype = 3;
        // Set after standing() has run its frame and directly before the press, so no other frame
        // comes between the forced sprite and the test of it.
        h->sprite_index = c.sprite;
        const std::size_t before = plays(game::snd_swing_power);
        const int shots = count(game::obj_magic_sword_hurt::number);
        attack_frame();
        EXPECT_EQ(h->attack, c.starts);
        EXPECT_EQ(plays(game::snd_swing_power) - before, c.starts ? 1u : 0u);
        EXPECT_EQ(count(game::obj_magic_sword_hurt::number) - shots, c.starts ? 1 : 0);
    }
}

TEST_F(Swing, NothingStartsWhilePulledUpARope) {
    auto* h = standing();
    g.swordtype = 3;
    // Forced by hand on a hero standing on plain ground, so climb_up alone is what stops the
    // swing.
    h->climb_up = true;
    attack_frame();
    EXPECT_EQ(plays(game::snd_swing_power), 0u);
    EXPECT_FALSE(h->attack);
    EXPECT_EQ(count(game::obj_magic_sword_hurt::number), 0);
}

// A ladder from the ground (top 208) up to an upper floor (top 64).
class LadderSwing : public SwordTest {
protected:
    void ladder_room() {
        using namespace herotest;
        // The ladder fills x 160 to 176 from y 64 down to 208, with its top piece over the upper
        // 16 pixels. The ladder floor closes the gap between the two ground solids at its foot,
        // and the upper floor begins at its right edge.
        room(400, 240, "",
             shape(obj_solid::number, 0, 208, 160, 32) +
                 shape(obj_ladder_floor::number, 160, 208, 16, 32) +
                 shape(obj_solid::number, 176, 208, 224, 32) +
                 shape(obj_solid::number, 176, 64, 224, 16) +
                 shape(obj_ladder::number, 160, 64, 16, 144) +
                 shape(obj_ladder_top::number, 160, 64, 16, 16));
    }
};

TEST_F(LadderSwing, OnALadderOnlyBeforeTheFirstMoveAndNeverAShot) {
    ladder_room();
    g.swordtype = 3;
    // onto the ladder from its top piece: on it, not yet moving on it
    auto* h = hero(166, 48);
    frames(2);
    // One frame of down takes the hero onto the ladder, and the next, without input, leaves it
    // there before any climbing. That is the one state on a ladder from which a swing is expected
    // here.
    frame(down);
    frame();
    ASSERT_TRUE(h->on_ladder);
    ASSERT_FALSE(h->climbing);
    attack_frame();
    EXPECT_TRUE(h->attack);
    EXPECT_EQ(plays(game::snd_swing_power), 1u);
    EXPECT_EQ(count(game::obj_magic_sword_hurt::number), 0) << "no shot while on a ladder";

    // from the foot, climbing at once: nothing
    ladder_room();
    // Origin y 192 is 16 above the ground at 208, the same height over the floor as in standing(),
    // with 184 over 200.
    h = hero(166, 192);
    frames(2);
    frame(up);
    ASSERT_TRUE(h->on_ladder);
    ASSERT_TRUE(h->climbing);
    // Up stays held in the press frame, so the hero is still climbing when the attack flag is
    // read.
    attack_frame(up);
    EXPECT_FALSE(h->attack);
    // Still the one play from the first half, since the count carries over into the rebuilt room.
    EXPECT_EQ(plays(game::snd_swing_power), 1u);
    EXPECT_EQ(count(game::obj_magic_sword_hurt::number), 0);
}

TEST_F(Swing, ShieldGoesUpOnceOnTheFacedSideWhileStandingStill) {
    for (double facing : {1.0, -1.0}) {
        SCOPED_TRACE(facing);
        room(400, 240, "", shape(herotest::obj_solid::number, 0, 200, 400, 16));
        g.flipped = facing;
        auto* h = hero(200, 184);
        // Five frames of standing still must leave a single shield; one made anew each frame would
        // give more.
        frames(5);
        const auto shields = sim.world().instances_of(obj_player_block_mask::number);
        ASSERT_EQ(shields.size(), 1u);
        // For the hero at x 200 this is 213 when facing right and 187 when facing left.
        EXPECT_EQ(shields.front()->x, h->x + 13 * facing);
        EXPECT_EQ(shields.front()->y, h->y + 2);
        EXPECT_EQ(shields.front()->depth, -10);
    }
}

TEST_F(Swing, NoShieldWithTheInventoryOpenOnALadderOrRunning) {
    room(400, 240, "", shape(herotest::obj_solid::number, 0, 200, 400, 16));
    // Opened before the hero exists, so there is no frame in which it stands with the inventory
    // closed and could raise a shield.
    g.inven_open = true;
    hero(200, 184);
    frames(3);
    EXPECT_EQ(count(obj_player_block_mask::number), 0);

    // Closed again, so that in the second room only the running can keep the shield down.
    g.inven_open = false;
    room(400, 240, "", shape(herotest::obj_solid::number, 0, 200, 400, 16));
    hero(100, 184);
    frames(5, right);
    EXPECT_EQ(count(obj_player_block_mask::number), 0);
}

TEST_F(LadderSwing, NoShieldOnALadder) {
    ladder_room();
    auto* h = hero(166, 192);
    frames(2);
    frame(up);
    ASSERT_TRUE(h->on_ladder);
    // The hero stood on the ground for two frames and may have raised a shield there. Clearing it
    // first makes the final count tell whether one is made on the ladder.
    for (eng::Instance* s : sim.world().instances_of(obj_player_block_mask::number))
        s->instance_destroy();
    frames(3, up);
    // Checked again after climbing, as a hero that had left the ladder would make the count below
    // meaningless.
    ASSERT_TRUE(h->on_ladder);
    EXPECT_EQ(count(obj_player_block_mask::number), 0);
}

} // namespace
} // namespace swordtest
