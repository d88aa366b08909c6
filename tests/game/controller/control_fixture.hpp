// Shared pieces of the control suites: a stand-in hero, rooms made from text, a play room with the
// controller in it, and the drawing of one frame.
#pragma once

#include "engine/audio/audio.hpp"
#include "engine/core/log.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/world/world.hpp"
#include "game/common/controller.hpp"
#include "tests/support/game_fixture.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace control_test {

// Stands in for the hero under its number and parent, so the suites test the controller's
// handling of the hero whatever the hero itself does. It calls the room-leaving script from its
// Outside Room event as the hero does, when asked to.
class Hero : public eng::Instance {
public:
    static constexpr int number = 616;
    bool leaves_by_script = false;
    void outside_room() override;
};

// A second type drawn, moved or made by the tests, after the controller in pass order.
class Prop : public eng::Instance {
public:
    static constexpr int number = 900;
    std::function<void(Prop&)> on_step, on_draw, on_draw_gui;
    void step() override {
        if (on_step) on_step(*this);
    }
    void draw() override {
        if (on_draw) on_draw(*this);
    }
    void draw_gui() override {
        if (on_draw_gui) on_draw_gui(*this);
    }
};

// Text of a room without terrain; its view 0 is 384 by 240 at (view_x, view_y).
std::string room_text(int number, int w = 640, int h = 240, double view_x = 0, double view_y = 0);

class ControlSim : public support::GameSim {
public:
    ControlSim();
    // Enters play room 6 (with rooms 7 and 4 in the table), its view at (view_x, view_y), and
    // makes the controller in it at (16, 16).
    game::obj_controller* play_room(double view_x = 0, double view_y = 0);
    game::obj_controller* controller() { return controller_; }
    Hero* hero(double x, double y);
    Prop* prop(double x, double y, double depth = 0);
    // Adds a short tone as sound n to the sound table.
    void add_sound(int n);
    // A looping sound of number n, started now.
    int loop_sound(int n);
    // This frame's draw calls made by one instance.
    std::vector<eng::DrawCall> calls_of(int instance_id);

private:
    game::obj_controller* controller_ = nullptr;
};

} // namespace control_test
