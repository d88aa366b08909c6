// The sword shot: when the hero fires it, where it starts, how it flies, what stops it, and the
// power-glove box.
#include "game/assets/sounds.hpp"
#include "game/common/enemies.hpp"
#include "game/common/hero_weapons.hpp"
#include "game/common/items.hpp"
#include "game/common/obstacles.hpp"
#include "game/common/sparks.hpp"
#include "game/common/terrain.hpp"
#include "game/common/villagers.hpp"
#include "tests/game/hero/sword_fixture.hpp"

#include <vector>

namespace swordtest {
namespace {

using herotest::down;
using herotest::jump;
using herotest::none;

// Adds only a lookup of the shots in the world; the hero, the rooms, the sound counts and the
// attack input come from the fixture.
class Shot : public SwordTest {
protected:
    std::vector<eng::Instance*> shots() {
        return sim.world().instances_of(game::obj_magic_sword_hurt::number);
    }
};

// Level 2 needs full health and no pick-up under the hero, while level 3 ignores both. The sound
// and the shot are decided apart: with 6 of 6 health over a pick-up, level 2 still plays the power
// swing but fires nothing, and with 5 of 6 it falls back to the plain swing.
TEST_F(Shot, FiredBySwordLevelHealthAndCollectables) {
    const struct {
        const char* name;
        double swordtype, health;
        bool over_collectable;
        int shots, sound;
    } cases[] = {
        {"level 2 at full health", 2, 6, false, 1, game::snd_swing_power},
        {"level 2 half a heart short", 2, 5, false, 0, game::snd_swing},
        {"level 2 over a pick-up", 2, 6, true, 0, game::snd_swing_power},
        {"level 3 at low health", 3, 1, false, 1, game::snd_swing_power},
        {"level 3 over a pick-up", 3, 6, true, 1, game::snd_swing_power},
        {"level 1", 1, 6, false, 0, game::snd_swing},
        {"level 0", 0, 6, false, 0, game::snd_swing},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* h = standing();
        if (c.over_collectable) target(par_collectable::number, h->x, h->y + 5);
        g.swordtype = c.swordtype;
        g.max_health = 6;
        g.health_amt = c.health;
        // Play counts add up over the cases, so each case compares against its own starting count.
        // The deflect and hit sounds need no such baseline, because no case here may play them at
        // all.
        const std::size_t full = plays(game::snd_swing_power), plain = plays(game::snd_swing);
        attack_frame();
        EXPECT_EQ(static_cast<int>(shots().size()), c.shots);
        EXPECT_EQ(plays(game::snd_swing_power) - full, c.sound == game::snd_swing_power ? 1u : 0u);
        EXPECT_EQ(plays(game::snd_swing) - plain, c.sound == game::snd_swing ? 1u : 0u);
        EXPECT_EQ(plays(game::snd_deflect) + plays(game::snd_hit), 0u)
            << "the shot has no sound of its own";
    }
}

// The plain frame in between lets the button go, so the second attack frame is a new press. The
// first shot is still in flight then, which is why both are counted together.
TEST_F(Shot, OnePerPressAtLevelThree) {
    standing();
    g.swordtype = 3;
    attack_frame();
    frame();
    attack_frame();
    EXPECT_EQ(shots().size(), 2u);
}

// Each new call to standing() must leave no shot of the previous stance behind, or the count of 1
// and the use of front() would not pick the right one.
TEST_F(Shot, StartsBelowOrAboveTheHeroByItsStance) {
    g.swordtype = 3;
    // standing: 6 below the origin
    auto* h = standing();
    attack_frame();
    ASSERT_EQ(shots().size(), 1u);
    EXPECT_EQ(shots().front()->y, h->y + 6);
    EXPECT_EQ(shots().front()->depth, -200);
    // crouching: 12 below
    h = standing();
    frame(down);
    ASSERT_TRUE(h->crouch);
    attack_frame();
    ASSERT_EQ(shots().size(), 1u);
    EXPECT_EQ(shots().front()->y, h->y + 12);
    // in mid-jump: 3 above where the hero stood in that Step
    h = standing();
    frame(jump);
    frames(2);
    ASSERT_NE(h->vspd, 0);
    attack_frame();
    ASSERT_EQ(shots().size(), 1u);
    // In the air the hero has already moved on by the end of the frame, so the shot's start is
    // measured from yprevious. On the ground y does not change within the frame, and the two
    // stances above can use it directly.
    EXPECT_EQ(shots().front()->y, h->yprevious - 3);
}

TEST_F(Shot, FliesFourPixelsAFrameTheWayTheHeroFacedAndIsDrawnSo) {
    g.swordtype = 3;
    for (double facing : {1.0, -1.0}) {
        SCOPED_TRACE(facing);
        auto* h = standing(200);
        // Set before the attack, since the shot takes its direction from this global when it is
        // created and keeps it from then on.
        g.flipped = facing;
        sim.runner().gfx.draw_log.enabled = true;
        attack_frame();
        ASSERT_EQ(shots().size(), 1u);
        auto* s = static_cast<game::obj_magic_sword_hurt*>(shots().front());
        EXPECT_EQ(s->x, h->x + 4 * facing) << "moved in its first frame";
        std::vector<double> xs;
        for (int f = 0; f < 3; ++f) {
            frame();
            xs.push_back(s->x);
        }
        // The first frame already moved it 4 pixels, so three more give 8, 12 and 16 from the
        // hero, to the left when facing is -1. This counts on the hero standing still.
        EXPECT_EQ(xs,
                  (std::vector<double>{h->x + 8 * facing, h->x + 12 * facing, h->x + 16 * facing}));
        g.flipped = -facing; // the hero turning does not turn a shot in flight
        frame();
        EXPECT_EQ(s->x, h->x + 20 * facing);
        // Without this flag the loop would pass when the shot was never drawn, as no logged call
        // would be compared.
        bool drawn = false;
        for (const eng::DrawCall& c : sim.runner().gfx.draw_log.calls)
            if (c.instance == s->id) {
                drawn = true;
                EXPECT_EQ(c.sprite, 353);
                EXPECT_EQ(c.xscale, facing);
            }
        EXPECT_TRUE(drawn);
    }
}

// Shots are created directly here, so no swing or sword level plays a part. A facing of 0 gives
// speed 0, but the shot's own flipped falls back to 1.
TEST_F(Shot, TakesTheFacingOfTheMomentAndStaysStillWithoutOne) {
    standing();
    const struct { double facing, hspeed, flipped; } cases[] = {{1, 4, 1}, {-1, -4, -1}, {0, 0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.facing);
        g.flipped = c.facing;
        auto* s = sim.create<game::obj_magic_sword_hurt>(100, 100, -200);
        EXPECT_EQ(s->hspeed, c.hspeed);
        EXPECT_EQ(s->flipped, c.flipped);
        EXPECT_EQ(s->image_speed, 0.2);
        s->instance_destroy();
    }
}

TEST_F(Shot, WhatItMeetsDecidesTheSparkAndTheSound) {
    const struct {
        const char* name;
        int kind;         // -1: a wall of the room
        int spark, sound; // -1: none
    } cases[] = {
        {"death puff", 146, -1, -1},
        {"enemy", par_enemy::number, obj_hurt::number, game::snd_hit},
        {"ice enemy", par_ice_enemy::number, obj_block_fx::number, game::snd_deflect},
        {"fire enemy", par_fire_enemy::number, obj_block_fx::number, game::snd_deflect},
        {"hit spark", obj_hurt::number, -1, -1},
        {"boulder", par_boulder::number, obj_block_fx::number, game::snd_deflect},
        {"skull wall", par_skull_wall::number, obj_block_fx::number, game::snd_deflect},
        {"wall", -1, obj_block_fx::number, game::snd_deflect},
        {"villager", par_npc::number, obj_block_fx::number, game::snd_deflect},
        {"deflection spark", obj_block_fx::number, -1, -1},
    };
    g.flipped = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A sound still playing from the case before would not be started again, and this case
        // would then count no play.
        sim.runner().audio.stop_all();
        room(400, 240, "", c.kind < 0 ? shape(herotest::obj_solid::number, 200, 90, 16, 16) : "");
        // The wall covers x 200 to 215 and y 90 to 105, so a shot created at 204, 98 is inside it
        // from the start; the other kinds are put 4 pixels to its right.
        if (c.kind >= 0) target(c.kind, 208, 98);
        // Counted after the target is placed, because in two cases the target is itself a spark.
        // The hit spark case starts at 1 and must still show a difference of 0.
        const int hurts = count(obj_hurt::number), blocks = count(obj_block_fx::number);
        const std::size_t hit = plays(game::snd_hit), block = plays(game::snd_deflect);
        // The id is kept instead of the pointer, since the shot is expected to be gone after one
        // frame.
        const int shot = sim.create<game::obj_magic_sword_hurt>(204, 98, -200)->id;
        frame();
        EXPECT_EQ(sim.world().find(shot), nullptr) << "gone at its first contact";
        EXPECT_EQ(count(obj_hurt::number) - hurts, c.spark == obj_hurt::number ? 1 : 0);
        EXPECT_EQ(count(obj_block_fx::number) - blocks, c.spark == obj_block_fx::number ? 1 : 0);
        if (c.spark >= 0) {
            const eng::Instance* spark = sim.world().instances_of(c.spark).back();
            // The spark appears where the shot was created, not 4 pixels further on, and its depth
            // is 3 less than the shot's -200.
            EXPECT_EQ(spark->x, 204);
            EXPECT_EQ(spark->y, 98);
            EXPECT_EQ(spark->depth, -203);
        }
        EXPECT_EQ(plays(game::snd_hit) - hit, c.sound == game::snd_hit ? 1u : 0u);
        EXPECT_EQ(plays(game::snd_deflect) - block, c.sound == game::snd_deflect ? 1u : 0u);
        if (c.sound >= 0) {
            EXPECT_EQ(priority_of(c.sound), 1);
        }
    }
}

// Meeting one kind must not cut short the test for the other, even though each alone ends the
// shot.
TEST_F(Shot, WallAndEnemyInOneFrameGiveBothSparksAndBothSounds) {
    room(400, 240, "", shape(herotest::obj_solid::number, 200, 90, 16, 16));
    target(par_enemy::number, 208, 98);
    sim.create<game::obj_magic_sword_hurt>(204, 98, -200);
    frame();
    EXPECT_EQ(count(game::obj_magic_sword_hurt::number), 0);
    EXPECT_EQ(count(obj_hurt::number), 1);
    EXPECT_EQ(count(obj_block_fx::number), 1);
    EXPECT_EQ(plays(game::snd_hit), 1u);
    EXPECT_EQ(plays(game::snd_deflect), 1u);
}

TEST_F(Shot, ASoundAlreadyPlayingIsNotStartedAgainButTheSparkStillComes) {
    room(400, 240, "", shape(herotest::obj_solid::number, 200, 90, 16, 16));
    // Started as a loop so that it is still playing at the contact. This call is itself the one
    // play counted below, so the shot added none.
    eng::audio_play_sound(game::snd_deflect, 1, true);
    sim.create<game::obj_magic_sword_hurt>(204, 98, -200);
    frame();
    EXPECT_EQ(plays(game::snd_deflect), 1u);
    EXPECT_EQ(count(obj_block_fx::number), 1);
}

TEST_F(Shot, LeavingTheViewEndsItSilently) {
    room(400, 240, "");
    g.flipped = 1;
    // At 4 pixels a frame the shot is at 392 after three frames and at 412 after eight, past the
    // right edge of the 400-pixel room.
    const int shot = sim.create<game::obj_magic_sword_hurt>(380, 100, -200)->id;
    frames(3);
    ASSERT_NE(sim.world().find(shot), nullptr) << "still touching the view's edge";
    frames(5);
    EXPECT_EQ(sim.world().find(shot), nullptr);
    EXPECT_EQ(plays(game::snd_deflect) + plays(game::snd_hit), 0u);
    EXPECT_EQ(count(obj_block_fx::number) + count(obj_hurt::number), 0);
}

class Glove : public SwordTest {};

TEST_F(Glove, WithoutASwingGoneAtItsFirstStep) {
    standing();
    sim.create<game::obj_player_power_glove_attack>(210, 184, -300);
    // Creating the box does not remove it; that happens in the frame that follows.
    EXPECT_EQ(count(game::obj_player_power_glove_attack::number), 1);
    frame();
    EXPECT_EQ(count(game::obj_player_power_glove_attack::number), 0);
}

TEST_F(Glove, DuringASwingLastsUntilTheHerosOwnAttackEnds) {
    auto* h = standing();
    attack_frame();
    sim.create<game::obj_player_power_glove_attack>(210, 184, -300);
    std::vector<bool> there;
    // The attack frame above is frame 1, so the list covers frames 2 to 10: eight with the box
    // present, then one without.
    for (int f = 2; f <= 10; ++f) {
        frame();
        there.push_back(count(game::obj_player_power_glove_attack::number) == 1);
    }
    // It reads the hero's own attack, which Alarm 0 clears in frame 10 before any Step; the
    // sword boxes, reading the global copy that the older hero makes before they step, go in
    // the same frame.
    EXPECT_EQ(there, (std::vector<bool>{true, true, true, true, true, true, true, true, false}));
    EXPECT_FALSE(h->attack);
    EXPECT_EQ(count(game::obj_player_attack::number), 0);
}

// With no hero there is no attack to read, and the box must end just as it does without a swing.
TEST_F(Glove, GoneWithoutAHero) {
    room(400, 240, "");
    sim.create<game::obj_player_power_glove_attack>(210, 184, -300);
    frame();
    EXPECT_EQ(count(game::obj_player_power_glove_attack::number), 0);
}

TEST_F(Glove, DrawsFrameOneUnmirroredWhileItsShapeFollowsTheFacing) {
    auto* h = standing();
    // The swing has to be running first, or the box would be gone before it could be drawn.
    attack_frame();
    g.flipped = -1;
    auto* glove = sim.create<game::obj_player_power_glove_attack>(h->x - 10, h->y, -300);
    sim.runner().gfx.draw_log.enabled = true;
    frame();
    ASSERT_EQ(count(game::obj_player_power_glove_attack::number), 1);
    // The mirrored scale belongs to the instance and so to its collision shape; the draw call
    // checked below keeps a scale of 1.
    EXPECT_EQ(glove->image_xscale, -1);
    bool drawn = false;
    for (const eng::DrawCall& c : sim.runner().gfx.draw_log.calls)
        if (c.instance == glove->id) {
            drawn = true;
            EXPECT_EQ(c.sprite, 337);
            EXPECT_EQ(c.frame, 1);
            EXPECT_EQ(c.xscale, 1);
        }
    EXPECT_TRUE(drawn);
}

} // namespace
} // namespace swordtest
