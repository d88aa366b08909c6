// The contact box, the shield box, the climbing figure and the sparks.
#include "game/common/hero_boxes.hpp"
#include "game/common/items.hpp"
#include "game/common/sparks.hpp"
#include "game/common/terrain.hpp"
#include "tests/game/hero/hero_fixture.hpp"

namespace herotest {
namespace {

class Boxes : public HeroTest {
protected:
    // Lays out the room anew on each call, so the case loops can start over; take the hero's
    // pointer from the latest call. The floor's top is at y 200 and the hero stands 16 above it,
    // at 184. The one frame run here lets the hero's first Step pass before a test looks at
    // anything.
    game::obj_player* standing(double x = 200) {
        room(400, 240, "", shape(obj_solid::number, 0, 200, 400, 16));
        auto* h = hero(x, 184);
        frame();
        return h;
    }
    // Puts the shield where its own Step is expected to keep it, so a test sees no jump in the
    // first frame: for a hero at 200, 184 facing right that is 213, 186.
    game::obj_player_block_mask* shield(const game::obj_player* h) {
        return sim.create<game::obj_player_block_mask>(h->x + 13 * g.flipped, h->y + 2, -10);
    }
};

TEST_F(Boxes, ContactBoxFollowsTheHero) {
    auto* h = standing();
    const auto* box = eng::first<game::obj_player_mask>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->depth, -10);
    frames(6, right);
    EXPECT_EQ(box->x, h->xprevious) << "it follows in its Step, before the mover's End Step";
    EXPECT_EQ(box->y, 184);
    // With no key held the box still shows the hero's position from before this frame's move, so
    // the order holds at the end of a walk as well.
    frame();
    EXPECT_EQ(box->x, h->xprevious);
}

TEST_F(Boxes, ContactBoxDrawsItsSpriteMirrored) {
    standing();
    auto* box = eng::first<game::obj_player_mask>();
    box->visible = true;
    g.flipped = -1;
    sim.runner().gfx.draw_log.enabled = true;
    frame();
    // The checks in the loop pass untouched if the box draws nothing, so the flag makes a missing
    // draw fail the test.
    bool drawn = false;
    for (const eng::DrawCall& c : sim.runner().gfx.draw_log.calls)
        if (c.instance == box->id) {
            drawn = true;
            EXPECT_EQ(c.sprite, 355);
            EXPECT_EQ(c.xscale, -1);
        }
    EXPECT_TRUE(drawn);
}

TEST_F(Boxes, ShieldGoesWhenTheHeroMovesOrSwings) {
    // The shield reads the globals, which the hero mirrors at the start of its Step: a speed
    // that this Step sets is seen one frame later.
    const struct {
        const char* name;
        Input in;
        bool swing;
        // Only zero or above zero matters: 1 means the shield outlives the first frame, 0 that it
        // is gone within it. In both cases it must be gone after the second.
        int frames_kept;
    } cases[] = {{"walking", right, false, 1},
                 {"jumping", jump, false, 1},
                 {"attack already set", none, true, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* h = standing();
        shield(h);
        // Set before the frame, so the hero's mirroring at the start of its Step already passes it
        // on and the shield goes in that same frame.
        if (c.swing) h->attack = true;
        frame(c.in);
        EXPECT_EQ(eng::instance_exists<game::obj_player_block_mask>(), c.frames_kept > 0);
        frame(c.in);
        EXPECT_FALSE(eng::instance_exists<game::obj_player_block_mask>());
    }
    // standing still it stays
    auto* h = standing();
    shield(h);
    frames(5);
    EXPECT_TRUE(eng::instance_exists<game::obj_player_block_mask>());
}

TEST_F(Boxes, ShieldStandsOnTheFacedSide) {
    auto* h = standing();
    auto* s = shield(h);
    frame();
    EXPECT_EQ(s->x, 213);
    EXPECT_EQ(s->y, 186);
    // Turned by hand between two frames: the shield works out its place afresh, 200 - 13 = 187,
    // and its height stays the same.
    g.flipped = -1;
    frame();
    EXPECT_EQ(s->x, 187);
    EXPECT_EQ(s->y, 186);
}

TEST_F(Boxes, ShieldFrameByControlMode) {
    auto* h = standing();
    auto* s = shield(h);
    sim.runner().gfx.draw_log.enabled = true;
    for (const bool remastered : {false, true}) {
        g.remastered = remastered;
        frame();
        bool drawn = false;
        for (const eng::DrawCall& c : sim.runner().gfx.draw_log.calls)
            if (c.instance == s->id) {
                drawn = true;
                EXPECT_EQ(c.sprite, 335);
                EXPECT_EQ(c.frame, remastered ? 1 : 0);
            }
        EXPECT_TRUE(drawn);
        // The picture is picked by the mode, so the animation must stand still or it would run on
        // from the chosen frame.
        EXPECT_DOUBLE_EQ(s->image_speed, 0);
    }
}

TEST_F(Boxes, WithoutTheHeroTheBoxesGoButTheShieldStays) {
    auto* h = standing();
    auto* s = shield(h);
    g.climb_up = true;
    sim.create<game::obj_player_climb>(h->x - 12, h->y, -205);
    // Destroyed before the next frame, so no further hero Step can overwrite the climb_up set
    // above.
    h->instance_destroy();
    frame();
    EXPECT_FALSE(eng::instance_exists<game::obj_player_mask>());
    EXPECT_FALSE(eng::instance_exists<game::obj_player_climb>());
    ASSERT_TRUE(eng::instance_exists<game::obj_player_block_mask>());
    // Still at the x it was created with, 200 + 13, as there is no hero left to follow.
    EXPECT_EQ(s->x, 213);
}

TEST_F(Boxes, ClimbingFigureShowsTheTopAndRemovesTheRopes) {
    room(400, 240, "",
         shape(obj_solid::number, 0, 200, 400, 16) +
             shape(obj_rope_anchor::number, 192, 130, 16, 16));
    auto* h = hero(200, 184);
    frame();
    g.character = 1;
    stand_in<game::Unbuilt>(obj_item_rope::number); // ropes that lie still: only the figure acts
    sim.world().create(obj_item_rope::number, 200, 120, -200);
    // Far from the climb at x 200, this second rope shows that the removal does not depend on
    // distance.
    sim.world().create(obj_item_rope::number, 100, 120, -200);
    h->climb_up = true;
    frame();
    const auto* fig = eng::first<game::obj_player_climb>();
    ASSERT_NE(fig, nullptr);
    EXPECT_EQ(fig->sprite_index, 444);
    EXPECT_DOUBLE_EQ(fig->image_speed, 0.2);
    // The figure's appearance alone must not take the ropes; they go only with the change of
    // sprite.
    EXPECT_EQ(sim.world().count(obj_item_rope::number), 2);
    // the anchor comes within 15 pixels under the figure's box at hero y 144
    while (h->y > 146 && h->climb_up) {
        frame();
        EXPECT_EQ(fig->sprite_index, 444) << "hero y " << h->y;
        EXPECT_EQ(sim.world().count(obj_item_rope::number), 2) << "hero y " << h->y;
    }
    frame();
    ASSERT_EQ(h->y, 144);
    EXPECT_EQ(fig->sprite_index, 497);
    EXPECT_EQ(sim.world().count(obj_item_rope::number), 0) << "every thrown rope goes";
}

TEST_F(Boxes, ClimbingFigureDrawsFacingRight) {
    auto* h = standing();
    // Facing left on purpose: neither the figure's scale nor its offset of 12 to the left of the
    // hero may follow the facing.
    g.flipped = -1;
    h->climb_up = true;
    sim.runner().gfx.draw_log.enabled = true;
    frames(2);
    const auto* fig = eng::first<game::obj_player_climb>();
    ASSERT_NE(fig, nullptr);
    bool drawn = false;
    for (const eng::DrawCall& c : sim.runner().gfx.draw_log.calls)
        if (c.instance == fig->id) {
            drawn = true;
            EXPECT_EQ(c.sprite, 340);
            EXPECT_EQ(c.xscale, 1);
            EXPECT_EQ(c.x, h->x - 12);
        }
    EXPECT_TRUE(drawn);
}

// Sparks play their four frames once at 0.3 a frame and go.
class Sparks : public HeroTest {
protected:
    Sparks() {
        eng::SpriteInfo s;
        s.number = 658;
        s.name = "spr_spark";
        s.frames = 4;
        s.width = s.height = 16;
        // The box edges are inclusive, so 15 closes a sprite 16 pixels wide and high.
        s.bbox_right = s.bbox_bottom = 15;
        sim.sprite(s);
        // Both kinds get the same four-frame sprite, so one frame count serves for both.
        kind_sprite(game::obj_hurt::number, 658);
        kind_sprite(game::obj_block_fx::number, 658);
        room(400, 240, "");
    }
};

TEST_F(Sparks, PlayOnceAndGo) {
    for (int kind : {game::obj_hurt::number, game::obj_block_fx::number}) {
        SCOPED_TRACE(testing::Message() << "spark " << kind);
        const eng::Instance* spark = sim.world().create(kind, 50, 50, -205);
        EXPECT_DOUBLE_EQ(spark->image_speed, 0.3);
        // Kept because the spark is looked up after its end, when its pointer may no longer be
        // read.
        const int id = spark->id;
        frames(13);
        EXPECT_NE(sim.world().find(id), nullptr) << "3.9 frames shown after 13 game frames";
        // 14 × 0.3 = 4.2 passes the sprite's four frames, which ends the spark.
        frame();
        EXPECT_EQ(sim.world().find(id), nullptr) << "gone in the 14th";
    }
}

TEST_F(Sparks, TwoSparksLiveIndependently) {
    const int a = sim.create<game::obj_hurt>(10, 10, -205)->id;
    const int b = sim.create<game::obj_hurt>(20, 10, -205)->id;
    frames(5);
    const int c = sim.create<game::obj_hurt>(30, 10, -205)->id;
    // The first two have now run 5 + 9 = 14 frames and are gone; the third has run 9, at 2.7 of
    // its four frames, and reaches its own 14 after five more.
    frames(9);
    EXPECT_EQ(sim.world().find(a), nullptr);
    EXPECT_EQ(sim.world().find(b), nullptr);
    EXPECT_NE(sim.world().find(c), nullptr);
    frames(5);
    EXPECT_EQ(sim.world().find(c), nullptr);
}

} // namespace
} // namespace herotest
