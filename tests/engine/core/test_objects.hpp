// Small object types for the runner's own tests. Each records its events in a shared event_log.
#pragma once

#include "tests/support/fixture.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace testobj {

inline support::EventLog* event_log = nullptr;

// The entries of the log that end with suffix, in order (":step" gives every Step).
inline std::vector<std::string> ending_with(const support::EventLog& log,
                                            const std::string& suffix) {
    std::vector<std::string> out;
    for (const auto& e : log.entries)
        if (e.size() >= suffix.size() &&
            e.compare(e.size() - suffix.size(), suffix.size(), suffix) == 0)
            out.push_back(e);
    return out;
}

// A probe whose events record "name:event" and run optional hooks.
template <int N> class Probe : public eng::Instance {
public:
    static constexpr int number = N;
    std::string tag = "p" + std::to_string(N);
    std::function<void(Probe&)> on_step, on_begin, on_alarm0, on_create, on_draw;
    int steps = 0, draws = 0, alarms = 0, outside_rooms = 0, outside_views = 0, anim_ends = 0;

    void create() override {
        if (event_log) event_log->add(tag + ":create");
        if (on_create) on_create(*this);
    }
    void destroy() override {
        if (event_log) event_log->add(tag + ":destroy");
    }
    void begin_step() override {
        if (event_log) event_log->add(tag + ":begin");
        if (on_begin) on_begin(*this);
    }
    void alarm_event(int n) override {
        ++alarms;
        if (event_log) event_log->add(tag + ":alarm" + std::to_string(n));
        if (n == 0 && on_alarm0) on_alarm0(*this);
    }
    void step() override {
        ++steps;
        if (event_log) event_log->add(tag + ":step");
        if (on_step) on_step(*this);
    }
    void end_step() override {
        if (event_log) event_log->add(tag + ":end");
    }
    void draw() override {
        ++draws;
        if (event_log) event_log->add(tag + ":draw");
        if (on_draw) on_draw(*this);
    }
    void key_press(int) override {
        if (event_log) event_log->add(tag + ":key");
    }
    void outside_room() override {
        ++outside_rooms;
        if (event_log) event_log->add(tag + ":outside_room");
    }
    void outside_view(int) override {
        ++outside_views;
        if (event_log) event_log->add(tag + ":outside_view");
    }
    void animation_end() override {
        ++anim_ends;
        if (event_log) event_log->add(tag + ":anim_end");
    }
};

using A = Probe<10>;
using B = Probe<20>;
using C = Probe<30>;

// Parent and child types: a test against the parent matches the child.
class Parent : public eng::Instance {
public:
    static constexpr int number = 40;
    int value = 0;
    void step() override {
        if (event_log) event_log->add("parent:step");
    }
};
class Child : public Parent {
public:
    static constexpr int number = 41;
    void step() override {
        Parent::step(); // the inherited event
        if (event_log) event_log->add("child:step");
    }
};
class Blank : public Parent {
public:
    static constexpr int number = 42;
    void step() override {} // an empty event replaces the parent's
};
class Heir : public Parent {
public:
    static constexpr int number = 43; // no step: inherits the parent's
};

inline void register_all(support::Sim& sim) {
    sim.sprite(1, 16, 16).sprite(2, 16, 16, 4);
    sim.object<A>("obj_a", {.sprite = 1})
        .object<B>("obj_b", {.sprite = 1})
        .object<C>("obj_c", {.sprite = 2})
        .object<Parent>("par_thing", {.sprite = 1})
        .object<Child>("obj_child", {.parent = Parent::number, .sprite = 1})
        .object<Blank>("obj_blank", {.parent = Parent::number, .sprite = 1})
        .object<Heir>("obj_heir", {.parent = Parent::number, .sprite = 1});
}

// A bare 640 by 480 room with the test objects registered, their events in `events`.
class LoggedRoom : public ::testing::Test {
protected:
    void SetUp() override {
        event_log = &events;
        register_all(sim);
        sim.empty_room(640, 480);
    }
    void TearDown() override { event_log = nullptr; }
    support::EventLog events;
    support::Sim sim;
};

} // namespace testobj
