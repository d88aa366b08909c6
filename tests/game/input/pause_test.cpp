// Through pauses: the verb library's controller wakes the controls object, which goes on
// writing the flags, keeps the logo cheat awake, and ends the program on Escape.
#include "controls_rig.hpp"
#include "engine/input/codes.hpp"
#include "engine/world/world.hpp"
#include "game/common/controller.hpp"
#include "game/common/short_screens.hpp"
#include "game/common/verbs.hpp"
#include "game/menus/lang.hpp"

#include <gtest/gtest.h>

namespace {

using controls_test::flags_on;
using controls_test::Rig;

// Freezes the game from its Step, as the boxes and screens do: everything but itself asleep,
// then the verb library's controller woken again (unless the pause forgets it).
class test_pauser : public eng::Instance {
public:
    // An instance type needs its own object number, which the registration in PauseRig ties to
    // this class.
    static constexpr int number = 900;
    bool armed = false;
    bool keep_input = true;
    void step() override {
        if (!armed) return;
        // Cleared before the freeze so that it happens once: the pauser stays awake, and its later
        // Steps would otherwise put the controls back to sleep in every frame.
        armed = false;
        eng::instance_deactivate_all(true);
        // Only the library's controller is woken here, not the controls, so they stay asleep for
        // the rest of this frame and come back through the controller in the next.
        if (keep_input) eng::instance_activate_object(game::input_controller_object::number);
    }
};

// The type is registered before the first create of it. Nothing in the pause wakes the bystander,
// so its sleep shows that the freeze still holds while the controls run.
struct PauseRig : Rig {
    PauseRig() {
        sim.object<test_pauser>("test_pauser");
        pauser = sim.create<test_pauser>(0, 0);
        bystander = sim.world().create(game::obj_lang::number, 0, 0);
    }
    test_pauser* pauser = nullptr;
    eng::Instance* bystander = nullptr;
};

TEST(ControlsPause, FlagsFollowTheKeyboardThroughAPause) {
    PauseRig r;
    r.in().key_down(eng::vk_right);
    r.run(1);
    ASSERT_EQ(flags_on(r.g()), "key_right menu_key_right");

    r.pauser->armed = true;
    r.run(1); // the pause starts after the controls' Step
    // The menu flag is gone because it lasts one frame of a held key. That it was cleared shows
    // the controls ran in this frame before the freeze.
    EXPECT_EQ(flags_on(r.g()), "key_right");
    EXPECT_FALSE(eng::instance_exists<game::obj_controls>());

    // The keys change while the controls are asleep, so the flags can follow only if the controls
    // run in the very next frame.
    r.in().key_up(eng::vk_right);
    r.in().key_down(eng::vk_left);
    r.run(1); // the older library controller wakes the controls before their turn
    EXPECT_EQ(flags_on(r.g()), "key_left menu_key_left") << "first frame of the pause";
    EXPECT_TRUE(eng::instance_exists<game::obj_controls>());
    EXPECT_FALSE(r.bystander->active());

    r.run(1);
    EXPECT_EQ(flags_on(r.g()), "key_left");
    // The jump flag lasts one frame after the tap, while the held left key keeps its own.
    r.sim.tap('Z');
    r.run(1);
    EXPECT_EQ(flags_on(r.g()), "key_left key_jump");
    r.run(1);
    EXPECT_EQ(flags_on(r.g()), "key_left");
    r.in().key_up(eng::vk_left);
    r.run(1);
    EXPECT_EQ(flags_on(r.g()), "");
    EXPECT_FALSE(r.bystander->active()) << "the pause still holds the rest";
}

TEST(ControlsPause, APauseThatForgetsTheLibrarysControllerFreezesTheFlags) {
    PauseRig r;
    r.in().key_down(eng::vk_right);
    r.run(1);
    // With the controller asleep too, nothing wakes the controls: the right key is let go, yet its
    // flag still stands three frames later.
    r.pauser->keep_input = false;
    r.pauser->armed = true;
    r.run(1);
    r.in().key_up(eng::vk_right);
    r.run(3);
    EXPECT_EQ(flags_on(r.g()), "key_right");
    EXPECT_FALSE(eng::instance_exists<game::obj_controls>());
}

TEST(ControlsPause, LogoCheatKeepsTheLogoAwake) {
    PauseRig r;
    eng::Instance* logo = r.sim.world().create(game::obj_vurazezodedi::number, 0, 0);
    // The logo is put to sleep by hand, so with the cheat off the two frames below show that the
    // controls leave it alone.
    eng::instance_deactivate_object(game::obj_vurazezodedi::number);
    r.run(2);
    EXPECT_FALSE(logo->active()) << "cheat off: the logo stays asleep";

    r.g().brelvocheat = true;
    r.run(1);
    EXPECT_TRUE(logo->active()) << "woken by the next Step of the controls";

    r.pauser->armed = true;
    r.run(1);
    EXPECT_FALSE(logo->active()) << "the pause put it to sleep after the controls' Step";
    r.run(1);
    EXPECT_TRUE(logo->active()) << "the controls, woken first, woke it in their next Step";
    EXPECT_FALSE(r.bystander->active());
}

TEST(ControlsPause, EscapeEndsTheGameWithoutTheController) {
    Rig r;
    r.sim.tap('Q');
    r.run(2);
    EXPECT_TRUE(r.sim.runner().running()) << "other keys do not end it";
    r.sim.tap(eng::vk_escape);
    r.run(1);
    EXPECT_FALSE(r.sim.runner().running());
}

TEST(ControlsPause, EscapeEndsTheGameWhileAPauseHasTheControllerAsleep) {
    PauseRig r;
    // The game's controller exists here and is then frozen. The two assertions below pin that
    // state, so that the end on Escape is the work of the controls.
    r.sim.create<game::obj_controller>(0, 0);
    r.run(1);
    r.pauser->armed = true;
    // The first frame starts the pause, the second lets the library's controller wake the
    // controls.
    r.run(2);
    ASSERT_FALSE(eng::instance_exists<game::obj_controller>());
    ASSERT_TRUE(eng::instance_exists<game::obj_controls>());
    EXPECT_TRUE(r.sim.runner().running());
    r.sim.tap(eng::vk_escape);
    r.run(1);
    EXPECT_FALSE(r.sim.runner().running());
}

} // namespace
