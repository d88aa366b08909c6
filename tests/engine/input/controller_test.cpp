// The controller object in a world: verbs updated in its Begin Step, before any Step reads
// them, and the game's input object kept awake through pauses.
#include "engine/core/context.hpp"
#include "engine/core/log.hpp"
#include "engine/input/input.hpp"
#include "engine/input/input_controller.hpp"
#include "engine/runner.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace eng;

namespace {

// The controller under the number a game gives it.
class input_controller_object : public InputController {
public:
    static constexpr int number = 8;
};

// Stands in for the game's input flags object: copies a verb in its Step.
class Flags : public Instance {
public:
    static constexpr int number = 1;
    std::vector<bool> jump_pressed; // one entry per Step run
    void step() override { jump_pressed.push_back(input_check_pressed("jump")); }
};

// An object made after the controller (as every room's are) that reads the verb in its own
// Begin Step.
class Late : public Instance {
public:
    static constexpr int number = 20;
    std::vector<bool> jump_at_begin;
    void begin_step() override { jump_at_begin.push_back(input_check_pressed("jump")); }
};

class ControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        log_set_quiet(true);
        world.registry.add<input_controller_object>("input_controller_object",
                                                    {.visible = false, .persistent = true});
        world.registry.add<Flags>("obj_flags");
        world.registry.add<Late>("obj_late");
        world.start_empty_room(320, 240);
        input.verbs.configure({{"jump", {input_binding_key("Z")}, {}}});
        input_keep_active(Flags::number);
    }
    void TearDown() override { log_set_quiet(false); }
    void frame() { runner.frame(); }
    // What a pause does: everything asleep but the controller.
    void pause() {
        instance_deactivate_all(false);
        instance_activate_object(input_controller_object::number);
    }
    ContextScope scope;
    Runner runner;
    World& world = runner.world;
    Input& input = runner.input;
};

} // namespace

TEST_F(ControllerTest, VerbsAreFreshBeforeAnyStep) {
    world.create(input_controller_object::number, 0, 0); // the oldest, as the first room makes it
    auto* flags = static_cast<Flags*>(world.create(Flags::number, 0, 0));
    auto* late = static_cast<Late*>(world.create(Late::number, 0, 0));
    frame();
    input.key_down('Z');
    frame();
    frame();
    EXPECT_EQ(flags->jump_pressed, (std::vector<bool>{false, true, false}))
        << "the press shows in the Step of the frame it happened";
    EXPECT_EQ(late->jump_at_begin, (std::vector<bool>{false, true, false}));
}

TEST_F(ControllerTest, WithoutTheControllerTheVerbsStandStill) {
    auto* flags = static_cast<Flags*>(world.create(Flags::number, 0, 0));
    input.key_down('Z');
    frame();
    EXPECT_EQ(flags->jump_pressed, std::vector<bool>{false});
}

TEST_F(ControllerTest, KeepsTheInputObjectRunningThroughAPause) {
    world.create(input_controller_object::number, 0, 0);
    auto* flags = static_cast<Flags*>(world.create(Flags::number, 0, 0));
    auto* other = static_cast<Late*>(world.create(Late::number, 0, 0));
    frame();
    pause();
    EXPECT_FALSE(flags->active());
    input.key_down('Z');
    frame(); // woken by the controller's Step before its own turn comes
    EXPECT_TRUE(flags->active());
    EXPECT_FALSE(other->active()) << "only the named object is woken";
    EXPECT_EQ(flags->jump_pressed, (std::vector<bool>{false, true}))
        << "the paused game sees the press in its frame";
}

TEST_F(ControllerTest, CreateWakesTheInputObjectAtOnce) {
    auto* flags = static_cast<Flags*>(world.create(Flags::number, 0, 0));
    instance_deactivate_all(false);
    world.create(input_controller_object::number, 0, 0);
    EXPECT_TRUE(flags->active());
}

TEST_F(ControllerTest, ControllerIsPersistentAndInvisible) {
    Instance* c = world.create(input_controller_object::number, 0, 0);
    EXPECT_TRUE(c->persistent);
    EXPECT_FALSE(c->visible);
}

TEST_F(ControllerTest, TwoControllersDoNotEatAPress) {
    auto* flags = static_cast<Flags*>(world.create(Flags::number, 0, 0));
    world.create(input_controller_object::number, 0, 0);
    world.create(input_controller_object::number, 0, 0);
    input.key_down('Z');
    frame();
    EXPECT_EQ(flags->jump_pressed, std::vector<bool>{true});
}

TEST_F(ControllerTest, EndKeyEndsTheGameInTheFirstFrameOfAPause) {
    world.create(Flags::number, 0, 0);
    world.create(input_controller_object::number, 0, 0);
    input_end_game_key(vk_escape);
    frame();
    pause(); // the kept object sleeps through the next frame's key-press and Step passes
    input.key_down(vk_escape);
    frame();
    EXPECT_TRUE(world.end_requested());
}

TEST_F(ControllerTest, NoEndKeyByDefault) {
    world.create(input_controller_object::number, 0, 0);
    input.key_down(vk_escape);
    frame();
    EXPECT_FALSE(world.end_requested());
}
