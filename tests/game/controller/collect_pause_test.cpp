// The event pause of a pick-up: the captured screen, the frozen world, and its three ends (the
// jump verb, the overlay's 300 frames, the extra heart's animation).
#include "game/common/collect_pause.hpp"
#include "game/common/items.hpp"
#include "game/common/verbs.hpp"
#include "tests/game/controller/control_fixture.hpp"

#include <gtest/gtest.h>

namespace {

using control_test::ControlSim;
using control_test::Prop;

class Pause : public ::testing::Test {
protected:
    void SetUp() override {
        c = sim.play_room();
        // the room's picture: red in the world, blue in the GUI layer over the same pixels
        Prop* painter = sim.prop(0, 0);
        painter->on_draw = [](Prop&) {
            eng::draw_set_colour(eng::c_red);
            eng::draw_rectangle(10, 10, 20, 20, false);
            eng::draw_set_colour(eng::c_white);
        };
        painter->on_draw_gui = [](Prop&) {
            eng::draw_set_colour(eng::c_blue);
            eng::draw_rectangle(10, 10, 20, 20, false);
            eng::draw_set_colour(eng::c_white);
        };
        mover = sim.prop(100, 100);
        mover->hspeed = 1;
    }
    // A quest item taken in the next frame's Step (after the controller's): the pause is asked
    // for and the overlay made at depth -300, or -200 with the heart animation for an extra heart.
    void take_item(bool extra_heart = false) {
        Prop* item = sim.prop(60, 60);
        item->on_step = [this, extra_heart](Prop& self) {
            if (taken) return;
            taken = true;
            auto& g = sim.g();
            g.event_pause = true;
            if (extra_heart) {
                g.lifeup_event = true;
                eng::instance_create_depth(self.x, self.y, -200, game::obj_lifeup_cs::number);
            }
            overlay = eng::instance_create_depth<game::obj_collect_pause>(
                self.x, self.y, extra_heart ? -200 : -300);
        };
    }
    bool frozen() { return sim.g().paused && !mover->active(); }

    ControlSim sim;
    game::obj_controller* c = nullptr;
    Prop* mover = nullptr;
    game::obj_collect_pause* overlay = nullptr;
    bool taken = false;
};

TEST_F(Pause, CapturesTheLastFrameWithoutGuiAndFreezesAllButTheNamedInstances) {
    auto* verbs = sim.world().create(game::input_controller_object::number, 0, 0);
    take_item();
    sim.run(1); // frame 0: the item is taken after the controller's Step
    EXPECT_FALSE(sim.g().paused);
    const double x_before = mover->x;
    sim.run(1); // frame 1: the controller freezes the world
    ASSERT_TRUE(sim.g().paused);
    ASSERT_GE(c->pause_sprite, 0);
    const auto* frames = sim.runner().gfx.sprite_frames(static_cast<int>(c->pause_sprite));
    ASSERT_NE(frames, nullptr);
    const eng::Image& pic = frames->at(0);
    EXPECT_EQ(pic.width, 384);
    EXPECT_EQ(pic.height, 240);
    const eng::Rgba px = pic.at(15, 15);
    EXPECT_EQ(px.r, 255) << "the world's red, not the GUI's blue";
    EXPECT_EQ(px.b, 0);

    EXPECT_TRUE(c->active());
    EXPECT_TRUE(overlay->active());
    EXPECT_TRUE(verbs->active());
    EXPECT_FALSE(mover->active());
    sim.run(50);
    EXPECT_EQ(mover->x, x_before) << "nothing moves while frozen";
    // the overlay shows the picture at the GUI's origin
    bool shown = false;
    for (const eng::DrawCall& d : sim.calls_of(overlay->id))
        shown |= d.gui && d.kind == eng::DrawKind::Sprite && d.sprite == c->pause_sprite &&
                 d.x == 0 && d.y == 0 && d.frame == 0;
    EXPECT_TRUE(shown);
}

TEST_F(Pause, EndsAfterThreeHundredFramesOfTheOverlay) {
    take_item();
    sim.run(1); // frame 0: the overlay is made
    sim.run(299);
    EXPECT_TRUE(frozen()) << "frame 299";
    const int picture = static_cast<int>(c->pause_sprite);
    sim.run(1); // frame 300: the overlay's alarm, then the controller's Step
    EXPECT_FALSE(sim.g().paused);
    EXPECT_FALSE(sim.g().event_pause);
    EXPECT_TRUE(mover->active());
    EXPECT_FALSE(eng::instance_exists<game::obj_collect_pause>());
    EXPECT_EQ(c->pause_sprite, -1);
    EXPECT_EQ(sim.runner().gfx.sprite_frames(picture), nullptr) << "the picture is deleted";
}

TEST_F(Pause, JumpEndsItAndTheControllerWakesTheWorldNextStep) {
    take_item();
    sim.run(40);
    ASSERT_TRUE(frozen());
    sim.g().key_jump = true;
    sim.run(1); // the overlay sees the verb in its Draw GUI
    sim.g().key_jump = false;
    EXPECT_FALSE(sim.g().event_pause);
    EXPECT_FALSE(eng::instance_exists<game::obj_collect_pause>());
    EXPECT_TRUE(frozen()) << "the overlay leaves the waking to the controller";
    const double x = mover->x;
    sim.run(1);
    EXPECT_FALSE(sim.g().paused);
    EXPECT_TRUE(mover->active());
    EXPECT_EQ(mover->x, x + 1);
}

TEST_F(Pause, JumpInTheFrameTheOverlayIsMadeMeansTheWorldNeverFreezes) {
    take_item();
    sim.g().key_jump = true;
    sim.run(1);
    sim.g().key_jump = false;
    EXPECT_FALSE(sim.g().event_pause);
    for (int f = 0; f < 5; ++f) {
        sim.run(1);
        EXPECT_FALSE(sim.g().paused);
        EXPECT_TRUE(mover->active());
    }
    EXPECT_EQ(c->pause_sprite, -1);
}

TEST_F(Pause, ExtraHeartEndsOnlyByItsAnimation) {
    take_item(true);
    sim.run(2);
    ASSERT_TRUE(frozen());
    EXPECT_TRUE(eng::instance_exists(game::obj_lifeup_cs::number)) << "the heart animation runs on";
    sim.run(320); // past the overlay's alarm
    sim.g().key_jump = true;
    sim.run(1);
    sim.g().key_jump = false;
    EXPECT_TRUE(frozen()) << "neither the alarm nor the jump verb ends it";
    EXPECT_TRUE(sim.g().event_pause);
    // the animation has reached the new heart: it clears both flags
    sim.g().lifeup_event = false;
    sim.g().event_pause = false;
    sim.run(1);
    EXPECT_FALSE(sim.g().paused);
    EXPECT_TRUE(mover->active());
    ASSERT_TRUE(eng::instance_exists<game::obj_collect_pause>()) << "left until the next jump";
    for (const eng::DrawCall& d : sim.calls_of(overlay->id))
        EXPECT_NE(d.kind, eng::DrawKind::Sprite) << "no picture once the world runs";
    sim.g().key_jump = true;
    sim.run(1);
    EXPECT_FALSE(eng::instance_exists<game::obj_collect_pause>());
}

TEST_F(Pause, NoPauseStartsDuringGameOver) {
    sim.hero(50, 50); // still dying: no game-over screen yet
    sim.g().game_over = true;
    take_item();
    sim.run(10);
    EXPECT_FALSE(sim.g().paused);
    EXPECT_TRUE(mover->active());
    sim.g().game_over = false;
    sim.run(1);
    EXPECT_TRUE(frozen());
}

} // namespace
