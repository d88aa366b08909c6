// The frame order and the snapshot rules of passes.
#include "tests/engine/core/test_objects.hpp"

#include <gtest/gtest.h>

using namespace testobj;
using Entries = std::vector<std::string>;

// Tests here build a small room through the inherited sim, advance it by whole frames with run,
// and then check the shared events log or the counters that the instances keep. Log entries read
// as a tag and a phase, such as p10:step, and appear in the order the events ran, so comparing
// them checks the frame order. Creating instances can write to the same log, so tests that compare
// entries clear it between their setup and the run.
class Frame : public LoggedRoom {
protected:
    // Narrows the log to one phase and keeps the order of its entries, so the order of instances
    // within a phase can be checked apart from the order of the phases.
    Entries only(const std::string& suffix) const { return ending_with(events, suffix); }
};

// Sets up every instance so that all nine phases apply to it in a single frame, then checks each
// phase against the order of creation. A pass that grouped instances by type would put a1 and a2
// together and fail.
TEST_F(Frame, EveryPassRunsInCreationOrderWhateverTheType) {
    // types interleaved against their numbers (A 10, B 20, C 30); every one lies wholly outside
    // the room and the view, has an alarm due and is on the last frame of its sprite
    const std::pair<int, const char*> made[] = {{B::number, "b1"},
                                                {A::number, "a1"},
                                                {C::number, "c1"},
                                                {B::number, "b2"},
                                                {A::number, "a2"}};
    Entries order;
    for (const auto& [type, tag] : made) {
        // Creation by number gives back the base type, so the casts below are needed to reach the
        // tag.
        eng::Instance* i = sim.world().create(type, -100, -100);
        if (type == A::number) static_cast<A*>(i)->tag = tag;
        if (type == B::number) static_cast<B*>(i)->tag = tag;
        if (type == C::number) static_cast<C*>(i)->tag = tag;
        i->alarm[0] = 1;
        // One step past the last frame reaches the frame count and wraps, which raises the
        // animation end in this very run.
        i->image_index = i->image_number() - 1;
        order.push_back(tag);
    }
    sim.press(37);
    events.clear();
    sim.run();
    for (const char* phase : {":begin", ":alarm0", ":key", ":step", ":outside_room",
                              ":outside_view", ":end", ":anim_end", ":draw"}) {
        SCOPED_TRACE(phase);
        Entries want;
        for (const std::string& tag : order)
            want.push_back(tag + phase);
        // For ":step" the expected list is b1:step, a1:step, c1:step, b2:step, a2:step.
        EXPECT_EQ(only(phase), want);
    }
}

// Compares the whole log, so an extra event fails as well as a misplaced one. The instance stands
// inside both the room and the view, which is why no outside events appear.
TEST_F(Frame, PhasesInOrder) {
    auto* a = sim.create<A>(0, 0); // a sprite of one frame: its animation ends every frame
    a->alarm[0] = 1;
    sim.press(37);
    events.clear();
    sim.run();
    EXPECT_EQ(events.entries, (Entries{"p10:begin", "p10:alarm0", "p10:key", "p10:step", "p10:end",
                                       "p10:anim_end", "p10:draw"}));
}

TEST_F(Frame, CreatedInStepSkipsThatStepButMovesEndsAndDraws) {
    auto* a = sim.create<A>(0, 0);
    B* made = nullptr;
    a->on_step = [&](A&) {
        // Step runs again in the second frame; the guard keeps it from making another instance.
        if (made) return;
        made = sim.create<B>(100, 100);
        // Set within the Step that creates it, so the motion later in this frame already carries
        // it from 100 to 103.
        made->hspeed = 3;
    };
    events.clear();
    sim.run();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->steps, 0) << "no Step in the frame of its creation";
    EXPECT_EQ(made->x, 103) << "motion of the same frame includes it";
    EXPECT_EQ(made->draws, 1);
    EXPECT_EQ(only(":end"), (Entries{"p10:end", "p20:end"}));
    sim.run();
    EXPECT_EQ(made->steps, 1);
}

TEST_F(Frame, CreatedDuringAPassWaitsForTheNextFrameThenFollowsItsMaker) {
    // b makes a lower-numbered and a higher-numbered type during its Step: neither steps in
    // that frame; from the next frame on both follow b, the older instance
    auto* b = sim.create<B>(0, 0);
    A* low = nullptr;
    C* high = nullptr;
    b->on_step = [&](B&) {
        // Only the first Step creates the pair; the second frame then shows the settled order.
        if (low) return;
        low = sim.create<A>(0, 0);
        high = sim.create<C>(0, 0);
    };
    events.clear();
    sim.run();
    EXPECT_EQ(only(":step"), (Entries{"p20:step"}));
    events.clear();
    sim.run();
    // The order is 20, 10, 30: by age, not by number. The maker is oldest, and the other two
    // follow in the order they were made.
    EXPECT_EQ(only(":step"), (Entries{"p20:step", "p10:step", "p30:step"}));
}

TEST_F(Frame, SleepOrWakeBeforeItsTurnDecidesWhetherAnInstanceRunsInThatPass) {
    auto* waker = sim.create<A>(0, 0);
    auto* sleeper = sim.create<B>(0, 0);
    auto* woken = sim.create<C>(0, 0);
    // Asleep before the frame starts, so its one Step can come only from being woken during the
    // pass.
    sim.world().deactivate(*woken);
    // The waker was created first, so its Step comes before the turns of the other two and can
    // still change whether they run.
    waker->on_step = [&](A&) {
        sim.world().deactivate(*sleeper);
        eng::instance_activate_object(C::number);
    };
    sim.run();
    EXPECT_EQ(sleeper->steps, 0) << "put to sleep by an older instance before its turn";
    EXPECT_EQ(woken->steps, 1) << "woken by an older instance before its turn";
}

TEST_F(Frame, DestroyedEarlierInPassIsSkippedAndRunningEventFinishes) {
    auto* a = sim.create<A>(0, 0);
    auto* b = sim.create<B>(0, 0);
    bool after_destroy_ran = false;
    // Destroys the younger instance, then itself twice. The rest of the event must still run, so
    // an instance has to stay usable until its running event returns, even though lookups no
    // longer find it.
    a->on_step = [&](A& self) {
        eng::instance_destroy(b);
        self.instance_destroy();
        self.instance_destroy(); // a second destroy does nothing
        after_destroy_ran = true;
        EXPECT_FALSE(eng::instance_exists(A::number)) << "gone from tests at once";
    };
    events.clear();
    sim.run();
    EXPECT_TRUE(after_destroy_ran);
    EXPECT_EQ(only(":step"), (Entries{"p10:step"})) << "b was destroyed earlier in the pass";
    // Two entries for three destroy calls: the repeated one raises no event. The order is that of
    // the calls, not of age.
    EXPECT_EQ(only(":destroy"), (Entries{"p20:destroy", "p10:destroy"}));
    EXPECT_TRUE(only(":draw").empty());
}

TEST_F(Frame, DeactivatedInstanceIsFrozenAndInvisibleToTests) {
    auto* a = sim.create<A>(0, 0);
    a->alarm[0] = 2;
    a->hspeed = 1;
    sim.world().deactivate(*a);
    // Five frames are more than the alarm's two, so an alarm that kept counting during sleep would
    // have fired by now.
    sim.run(5);
    EXPECT_EQ(a->steps, 0);
    EXPECT_EQ(a->alarm[0], 2) << "alarms stand still";
    EXPECT_EQ(a->x, 0) << "no motion";
    EXPECT_EQ(a->draws, 0);
    EXPECT_FALSE(eng::instance_exists(A::number));
    EXPECT_EQ(eng::instance_number(A::number), 0);
    eng::instance_activate_object(A::number);
    // The alarm still stands at 2, so it fires in the second of these frames, and both frames run
    // a Step.
    sim.run(2);
    EXPECT_EQ(a->alarms, 1) << "the alarm resumes where it stood";
    EXPECT_EQ(a->steps, 2);
}

TEST_F(Frame, DeactivateAllNotMeThenActivateByParentType) {
    auto* a = sim.create<A>(0, 0);
    auto* child = sim.create<Child>(0, 0);
    auto* heir = sim.create<Heir>(0, 0);
    // The checks sit inside the event because sleeping and waking take effect at once, not at the
    // end of the frame.
    a->on_step = [&](A&) {
        eng::instance_deactivate_all(true);
        EXPECT_TRUE(a->active()) << "notme";
        EXPECT_FALSE(child->active());
        eng::instance_activate_object(Parent::number); // its children too
    };
    sim.run();
    EXPECT_TRUE(child->active());
    EXPECT_TRUE(heir->active());
}

// An alarm is lowered once a frame and fires on reaching 0: 3 becomes 2, then 1, then 0 in the
// third frame. One that starts at 0 passes to -1 without an event and rests there.
TEST_F(Frame, AlarmZeroNeverFiresAlarmNFiresNFramesLater) {
    auto* zero = sim.create<A>(0, 0);
    zero->alarm[0] = 0;
    auto* three = sim.create<B>(0, 0);
    three->alarm[0] = 3;
    sim.run(2);
    EXPECT_EQ(three->alarms, 0);
    sim.run(1);
    EXPECT_EQ(three->alarms, 1) << "third frame after setting";
    sim.run(5);
    EXPECT_EQ(three->alarms, 1);
    EXPECT_EQ(zero->alarms, 0);
    EXPECT_EQ(zero->alarm[0], -1);
}

TEST_F(Frame, AlarmSetInCreateFiresBeforeStepOfNthFrame) {
    auto* a = sim.create<A>(0, 0);
    a->on_create = nullptr;
    a->alarm[1] = 1;
    events.clear();
    sim.run();
    // Entry 0 is p10:begin, so the alarm takes index 1 and Step index 2.
    EXPECT_EQ(events.entries[1], "p10:alarm1");
    EXPECT_EQ(events.entries[2], "p10:step");
}

TEST_F(Frame, AlarmReArmedInItsEventRepeats) {
    auto* a = sim.create<A>(0, 0);
    a->alarm[0] = 2;
    // Setting the alarm again inside its own event starts a new count of two, so it fires in
    // frames 2, 4 and 6.
    a->on_alarm0 = [](A& self) { self.alarm[0] = 2; };
    sim.run(6);
    EXPECT_EQ(a->alarms, 3);
}

TEST_F(Frame, AlarmSetByAnEarlierAlarmFiresNFramesLater) {
    auto* a = sim.create<A>(0, 0);
    a->alarm[0] = 1;
    // Alarm 1 comes after alarm 0 in the same pass, so a value set here could lose one count at
    // once. It must stay 3 through frame 1, then go to 2, 1 and 0 in frames 2 to 4.
    a->on_alarm0 = [](A& self) { self.alarm[1] = 3; };
    events.clear();
    sim.run(1);
    EXPECT_EQ(a->alarm[1], 3) << "not lowered in the pass that set it";
    sim.run(2);
    EXPECT_EQ(a->alarms, 1);
    sim.run(1);
    EXPECT_EQ(a->alarms, 2) << "the third frame after alarm 0";
}

TEST_F(Frame, OutsideRoomOncePerExitOutsideViewEveryFrame) {
    // view 0 is 384 by 240 at (0, 0) in a 640 by 480 room
    auto* a = sim.create<A>(630, 100);
    a->hspeed = 4; // box 630..645: leaves the room's right edge (640) after 3 frames
    sim.run(1);
    EXPECT_EQ(a->outside_rooms, 0) << "box 634..649 still meets the room";
    // The left edge moves to 638 and then 642; only the second lies past 640.
    sim.run(2);
    EXPECT_EQ(a->outside_rooms, 1) << "left the room";
    sim.run(3);
    EXPECT_EQ(a->outside_rooms, 1) << "once per exit";
    EXPECT_EQ(a->outside_views, 6) << "every frame wholly outside the view";
    a->hspeed = 0;
    a->x = 100;
    // A frame spent inside the room is needed before the next exit can count as a new one.
    sim.run(1);
    a->x = -40;
    sim.run(1);
    EXPECT_EQ(a->outside_rooms, 2) << "a second exit raises it again";
}

TEST_F(Frame, OutsideViewTouchingEdgeCountsInside) {
    // The comparison is inclusive: 384 still touches the view, and 385 is the first position
    // wholly outside.
    auto* a = sim.create<A>(384, 100); // box left edge on the view's right edge line
    sim.run(1);
    EXPECT_EQ(a->outside_views, 0);
    a->x = 385;
    sim.run(1);
    EXPECT_EQ(a->outside_views, 1);
}

TEST_F(Frame, AnimationWrapsBothWaysAndRaisesAnimationEnd) {
    auto* c = sim.create<C>(0, 0); // 4 frames
    c->image_speed = 0.5;
    // Seven halves make 3.5, still within the four frames. The eighth step reaches 4, which wraps
    // to 0 and raises the event.
    sim.run(7);
    EXPECT_DOUBLE_EQ(c->image_index, 3.5);
    EXPECT_EQ(c->anim_ends, 0);
    sim.run(1);
    EXPECT_DOUBLE_EQ(c->image_index, 0);
    EXPECT_EQ(c->anim_ends, 1);
    c->image_speed = -1;
    sim.run(1);
    EXPECT_DOUBLE_EQ(c->image_index, 3) << "wraps below 0 to the last frame";
    EXPECT_EQ(c->anim_ends, 2);
    c->image_speed = 0.2;
    c->image_index = 0;
    c->anim_ends = 0;
    sim.run(20); // 0.2 twenty times is 4 give or take rounding
    // Rounding may leave the sum a hair below 4; without a tolerance the wrap would then slip to
    // the next frame.
    EXPECT_EQ(c->anim_ends, 1) << "tolerant wrap at the whole frame count";
    EXPECT_NEAR(c->image_index, 0, 1e-9);
}

// Greater depth draws first, and equal depths keep creation order. The hidden instance, at depth
// 0, would otherwise draw between deep2 and front.
TEST_F(Frame, DrawByDepthThenAge) {
    sim.create<A>(0, 0, 5)->tag = "deep";
    sim.create<B>(0, 0, -5)->tag = "front";
    sim.create<C>(0, 0, 5)->tag = "deep2";
    auto* hidden = sim.create<A>(0, 0, 0);
    hidden->tag = "hidden";
    hidden->visible = false;
    events.clear();
    sim.run();
    EXPECT_EQ(only(":draw"), (Entries{"deep:draw", "deep2:draw", "front:draw"}));
}

TEST_F(Frame, InheritedAndReplacedEvents) {
    sim.create<Child>(0, 0);
    sim.create<Blank>(0, 0);
    sim.create<Heir>(0, 0);
    events.clear();
    sim.run();
    // Child adds two entries because its Step runs the parent's first and then its own; Heir has
    // the parent's Step alone, and Blank adds nothing.
    EXPECT_EQ(events.entries, (Entries{"parent:step", "child:step", "parent:step"}));
}

namespace {
// Records the key codes it receives, and also writes to the shared log so that keys can be placed
// relative to Step. The log pointer may be null, so each event checks it before use.
struct Keyed : eng::Instance {
    static constexpr int number = 50;
    std::vector<int> keys;
    void key_press(int k) override {
        keys.push_back(k);
        if (event_log) event_log->add("key" + std::to_string(k));
    }
    void step() override {
        if (event_log) event_log->add("step");
    }
};
} // namespace

TEST_F(Frame, KeyPressEventsRunBetweenAlarmsAndStep) {
    // The type must be registered before an instance of it can be created.
    sim.object<Keyed>("obj_keyed");
    auto* k = sim.create<Keyed>(0, 0);
    sim.press(37).press(38);
    events.clear();
    sim.run();
    // Each press raises its own event, in the order the keys were pressed.
    EXPECT_EQ(k->keys, (std::vector<int>{37, 38}));
    EXPECT_EQ(events.entries, (Entries{"key37", "key38", "step"}));
}

TEST_F(Frame, SpritePlaybackRateScalesImageSpeed) {
    eng::SpriteInfo slow;
    slow.number = 3;
    slow.name = "spr_slow";
    slow.frames = 2;
    slow.speed = 0.25; // a frame every four steps at image_speed 1
    sim.sprite(slow);
    auto* c = sim.create<C>(0, 0);
    // Replaces the sprite that came with the type, so the wrap now follows two frames at the
    // slower rate.
    c->sprite_index = 3;
    // Each step adds 0.25, giving 1.75 after seven; the eighth reaches 2, the frame count, as 2 /
    // 0.25 = 8.
    sim.run(7);
    EXPECT_DOUBLE_EQ(c->image_index, 1.75);
    EXPECT_EQ(c->anim_ends, 0);
    sim.run(1);
    EXPECT_EQ(c->anim_ends, 1) << "the end comes after frames / rate steps";
}
