// Instance services: creation, reads and writes through a type, counts with child types.
#include "tests/engine/core/test_objects.hpp"

#include "engine/core/log.hpp"
#include "engine/core/program.hpp"
#include "engine/world/world.hpp"

#include <gtest/gtest.h>

using namespace testobj;

// These tests create instances in the room held by sim and call the engine's services on them
// directly, mostly without running a frame, because the services act at once. Lookups, counts and
// writes through a type cover its child types too, and lookups and writes pass over sleeping
// instances. Types beyond the shared test objects have to be registered with sim before they are
// created.
class Instances : public LoggedRoom {};

TEST_F(Instances, CreateRunsCreateAtOnceInsideTheCallersEvent) {
    auto* a = sim.create<A>(0, 0);
    a->on_step = [&](A&) {
        // The two markers bracket the creation: p20:create must fall between them, which shows
        // that Create is not put off until the Step has finished.
        events.add("before");
        sim.create<B>(5, 6);
        events.add("after");
    };
    events.clear();
    sim.run();
    const std::vector<std::string> want{"p10:begin", "p10:step", "before", "p20:create", "after"};
    // Only the first five entries matter; the later phases of the frame are left out of the
    // comparison.
    EXPECT_EQ(std::vector<std::string>(events.entries.begin(), events.entries.begin() + 5), want);
}

TEST_F(Instances, CreateSetsBuiltInsFromTheRegistry) {
    // These values are the type's defaults, and each new instance starts from them. The depth of
    // 77 gives way when the creating call names its own.
    sim.object<Probe<60>>(
        "obj_deep", {.sprite = 2, .depth = 77, .visible = false, .alpha = 0, .persistent = true});
    auto* i = eng::instance_create_depth<Probe<60>>(3, 4, -12);
    EXPECT_EQ(i->image_alpha, 0);
    EXPECT_EQ(i->sprite_index, 2);
    EXPECT_EQ(i->depth, -12) << "the depth given wins";
    EXPECT_FALSE(i->visible);
    EXPECT_TRUE(i->persistent);
    EXPECT_EQ(i->xstart, 3);
    EXPECT_EQ(i->ystart, 4);
    EXPECT_EQ(i->object_index, 60);
    auto* j = sim.world().create(60, 0, 0);
    EXPECT_EQ(j->depth, 77) << "the type's default depth";
    // Ids grow with creation, which is what lets the lowest id stand for the oldest instance.
    EXPECT_GT(j->id, i->id);
}

TEST_F(Instances, FirstIsLowestActiveIdAmongTypeAndChildren) {
    // Created before its parent type on purpose, so that the lowest id belongs to a child.
    auto* heir = sim.create<Heir>(0, 0);
    auto* parent = sim.create<Parent>(0, 0);
    auto* child = sim.create<Child>(0, 0);
    heir->value = 1;
    parent->value = 2;
    child->value = 3;
    EXPECT_EQ(eng::first<Parent>(), heir) << "a child created first is the first parent";
    // With the lowest id asleep, the search moves on to the next active one.
    sim.world().deactivate(*heir);
    EXPECT_EQ(eng::first<Parent>(), parent);
    EXPECT_EQ(eng::first<Child>(), child);
    EXPECT_EQ(eng::first<A>(), nullptr);
}

TEST_F(Instances, WriteThroughTypeWritesEveryActiveOneAndNoneIsHarmless) {
    auto* p = sim.create<Parent>(0, 0);
    auto* c = sim.create<Child>(0, 0);
    auto* off = sim.create<Heir>(0, 0);
    sim.world().deactivate(*off);
    // The callback receives each match as its parent type, so one write reaches a Parent and a
    // Child alike.
    eng::for_each<Parent>([](Parent& i) { i.value = 9; });
    EXPECT_EQ(p->value, 9);
    EXPECT_EQ(c->value, 9);
    EXPECT_EQ(off->value, 0) << "deactivated instances are not written";
    int touched = 0;
    // With no instance of the type the callback is not called at all, so callers need no existence
    // check first.
    eng::for_each<A>([&](A&) { ++touched; });
    EXPECT_EQ(touched, 0);
}

TEST_F(Instances, CountsAndExistenceFollowChildren) {
    sim.create<Child>(0, 0);
    sim.create<Heir>(0, 0);
    // Two are counted although no plain Parent was created.
    EXPECT_EQ(eng::instance_number<Parent>(), 2);
    EXPECT_EQ(eng::instance_number<Child>(), 1);
    EXPECT_TRUE(eng::instance_exists<Parent>());
    EXPECT_FALSE(eng::instance_exists<Blank>());
    // Destroying by a parent's number takes its children too.
    eng::instance_destroy(Parent::number);
    EXPECT_EQ(eng::instance_number<Parent>(), 0);
}

namespace {
// Keeps the event numbers in the order they arrive, so a test can see both which ran and when.
struct U : eng::Instance {
    static constexpr int number = 61;
    std::vector<int> got;
    void user_event(int n) override { got.push_back(n); }
};
} // namespace

TEST_F(Instances, UserEventRunsAtOnce) {
    sim.object<U>("obj_u");
    auto* u = sim.create<U>(0, 0);
    // No frame is run in this test: the event has finished by the time the call returns.
    u->event_user(1);
    u->event_user(0);
    EXPECT_EQ(u->got, (std::vector<int>{1, 0}));
}

TEST_F(Instances, UnknownObjectIsReportedNotCreated) {
    eng::log_set_quiet(true);
    // Creation by number can give null, so callers that pass an unchecked number must test the
    // result.
    EXPECT_EQ(sim.world().create(999, 0, 0), nullptr);
    eng::log_set_quiet(false);
    // Quiet mode does not stop the message from being recorded.
    EXPECT_NE(eng::log_last().find("999"), std::string::npos);
}

// The runner runs through these, so the line on stderr is a warning, not an error.
TEST_F(Instances, WhatTheRunnerRunsThroughIsAWarning) {
    // Each case pairs an action with the start of the warning it must leave as the last log line.
    const struct {
        const char* what;
        std::function<void()> act;
        const char* message;
    } cases[] = {
        {"an unknown object", [&] { sim.world().create(999, 0, 0); },
         "cannot create an instance of unknown object 999"},
        {"a change to no room", [&] { eng::room_goto(999); }, "room_goto: no room 999"},
        {"a room not there", [&] { sim.world().start_room(999); }, "no room 999"},
        {"a type without a number",
         [&] { sim.world().registry.add(eng::ObjectInfo{.name = "obj_nameless"}); },
         "object 'obj_nameless' registered without a number"},
        // last: it takes A's number away
        {"a number given twice",
         [&] { sim.world().registry.add(eng::ObjectInfo{.number = A::number, .name = "obj_b"}); },
         "object number 10 registered twice"},
    };
    eng::log_set_quiet(true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.act();
        const std::string& line = eng::log_last_line();
        // A search limited to position 0 is a prefix test, so a message may go on after the
        // expected text.
        EXPECT_EQ(line.rfind(eng::program_name() + ": warning: " + c.message, 0), 0u) << line;
    }
    eng::log_set_quiet(false);
}

TEST_F(Instances, SpeedAndDirectionStayInStep) {
    auto* a = sim.create<A>(0, 0);
    a->hspeed = 3;
    a->vspeed = -4;
    EXPECT_DOUBLE_EQ(a->speed(), 5);
    // y grows downward, so a vspeed of -4 points up and the angle is about 53 degrees, not -53.
    EXPECT_NEAR(a->direction(), 53.1301, 1e-3);
    a->set_direction(180);
    EXPECT_DOUBLE_EQ(a->hspeed, -5);
    // Compared exactly: the tiny remainder that a sine of 180 degrees leaves in floating point
    // must not remain as drift.
    EXPECT_EQ(a->vspeed, 0);
    a->set_speed(0);
    EXPECT_EQ(a->hspeed, 0);
    // Zero speed has no angle of its own, so the direction has to be kept apart from hspeed and
    // vspeed. The next set_speed relies on it to give -2.
    EXPECT_DOUBLE_EQ(a->direction(), 180) << "direction survives a stop";
    a->set_speed(2);
    EXPECT_DOUBLE_EQ(a->hspeed, -2);
    a->motion_set(270, 1);
    EXPECT_DOUBLE_EQ(a->vspeed, 1) << "270 points down";
}
