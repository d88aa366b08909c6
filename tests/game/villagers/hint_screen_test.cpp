// The hint screen: the frozen world around the input object and the darkness, the quiet music,
// the press that opens it left unseen, the hint chosen again every Step, where and in which font
// it is drawn, and the close on the next press.
#include "engine/audio/audio.hpp"
#include "engine/world/world.hpp"
#include "game/common/dark_room.hpp"
#include "game/common/fonts.hpp"
#include "game/common/hint_screen.hpp"
#include "game/common/obj_controls.hpp"
#include "game/common/verbs.hpp"
#include "tests/game/controller/control_fixture.hpp"

#include <gtest/gtest.h>

namespace {

using control_test::ControlSim;
using control_test::Prop;
using game::obj_hint_screen;

// The fixture sets one moving prop beside the objects that must stay awake, so each test can tell
// a frozen world from a running one by position as well as by the active flags. The pointers are
// filled in SetUp, after the room is entered, and a screen is opened by the test itself.
class HintScreen : public ::testing::Test {
protected:
    void SetUp() override {
        sim.play_room(32, 48);
        controls = sim.create<game::obj_controls>(0, 0);
        input = sim.create<game::input_controller_object>(0, 0);
        dark = sim.create<game::obj_dark_room>(0, 0);
        mover = sim.prop(100, 100);
        // One pixel a frame while awake: an unchanged x proves the freeze, and one pixel more
        // proves the waking.
        mover->hspeed = 1;
        // The loop must already be playing when the screen opens, for its gain is read as 0.4
        // while open and 1 after the close.
        sim.g().music = sim.loop_sound(50);
        sim.g().in_world = 0;
    }
    // Opened as the hero does, in its Step of a frame whose press set the hint verb.
    obj_hint_screen* open() {
        // Both are set by hand just before the creation, so that a test can see the screen's
        // Create clear them without any frame having run.
        sim.g().key_hint = true;
        sim.g().rumble = true;
        return eng::instance_create_depth<obj_hint_screen>(sim.g().view_center_x,
                                                           sim.g().view_center_y, -1000);
    }
    // The hint verb pressed through its key, seen in the next frame.
    void press() {
        sim.tap(eng::vk_space);
        sim.run(1);
    }
    bool open_now() { return eng::instance_exists<obj_hint_screen>(); }

    ControlSim sim;
    eng::Instance* controls = nullptr;
    eng::Instance* input = nullptr;
    eng::Instance* dark = nullptr;
    Prop* mover = nullptr;
};

TEST_F(HintScreen, FreezesAllButInputAndDarknessUntilTheNextPress) {
    obj_hint_screen* s = open();
    EXPECT_FALSE(sim.g().key_hint) << "the opening press is used up";
    EXPECT_FALSE(sim.g().rumble);
    // Create leaves the text empty; the first Step chooses it, which is why the words are compared
    // only after frames have run.
    EXPECT_EQ(s->hint_text, "");
    EXPECT_TRUE(input->active());
    EXPECT_TRUE(dark->active());
    EXPECT_FALSE(sim.controller()->active());
    EXPECT_FALSE(mover->active());
    EXPECT_DOUBLE_EQ(sim.runner().audio.gain(static_cast<int>(sim.g().music)), 0.4);
    const double x = mover->x;
    sim.run(10);
    EXPECT_TRUE(open_now());
    // Awake, it would have gone ten pixels in these ten frames.
    EXPECT_EQ(mover->x, x);
    EXPECT_TRUE(controls->active()) << "the input object wakes the controls every frame";
    EXPECT_EQ(s->hint_text, "Hmm, how did you manage to see this, dearie? Curious indeed.");

    // Set while the screen is open, so the check after the press shows that the closing itself
    // clears it.
    sim.g().crouch = true;
    press();
    EXPECT_FALSE(open_now());
    EXPECT_FALSE(sim.g().crouch);
    EXPECT_FALSE(sim.g().rumble) << "a dropped vibration stays dropped";
    EXPECT_TRUE(mover->active());
    EXPECT_TRUE(sim.controller()->active());
    EXPECT_DOUBLE_EQ(sim.runner().audio.gain(static_cast<int>(sim.g().music)), 1);
    EXPECT_EQ(eng::draw_get_font(), static_cast<int>(sim.g().font));
    EXPECT_EQ(mover->x, x + 1) << "woken in the closing Step, it moves in that frame";
}

// Were key_hint still set after Create, the first Step could take it for the closing press and the
// screen would be gone after one frame.
TEST_F(HintScreen, FirstStepDoesNotSeeTheOpeningPress) {
    open();
    sim.run(1);
    EXPECT_TRUE(open_now());
}

// Instances asleep before the screen opened wake with the rest when it closes.
TEST_F(HintScreen, ClosingWakesEveryInstance) {
    sim.world().deactivate(*mover);
    open();
    sim.run(1);
    press();
    EXPECT_TRUE(mover->active());
}

// The same screen is kept while the progress changes under it: one frame after the helmet is owned
// the text differs, with no reopening.
TEST_F(HintScreen, HintFollowsProgressWhileOpen) {
    sim.g().in_world = 10;
    obj_hint_screen* s = open();
    sim.run(1);
    // A search from position 0 backwards can match only at the start, so 0 means that the text
    // begins with these words.
    EXPECT_EQ(s->hint_text.rfind("Stock up on supplies", 0), 0u) << s->hint_text;
    sim.g().item_unlocked_winged_helmet = true;
    sim.run(1);
    EXPECT_EQ(s->hint_text, "You've explored and exhausted this area fully, Tarro.");
}

TEST_F(HintScreen, DrawnByViewAndLanguage) {
    struct Case {
        double lang;
        bool camera_changed, widescreen;
        double x, sep, wrap;
        bool hint_font;
    };
    // A changed camera wins over widescreen: language 1 has both and is drawn at x 160 with wrap
    // 274, as language 3 is without widescreen. With the camera unchanged, widescreen moves x from
    // 192 to 214 and leaves the spacing and wrap alone.
    const Case cases[] = {
        {0, false, false, 192, 20, 324, false}, {6, false, true, 214, 20, 324, false},
        {1, true, true, 160, 16, 274, true},    {3, true, false, 160, 16, 274, true},
        {5, false, true, 214, 20, 324, true},
    };
    sim.g().txt_font = game::fnt_text;
    obj_hint_screen* s = open();
    // One screen serves all rows, so position, wrap and font must be worked out anew in each
    // frame's drawing.
    for (const Case& k : cases) {
        SCOPED_TRACE("lang " + std::to_string(k.lang));
        sim.g().lang = k.lang;
        sim.g().camera_changed = k.camera_changed;
        sim.g().widescreen_on = k.widescreen;
        // Put back before each row, or the Top left by the Russian row would carry over into the
        // next ones.
        eng::draw_set_valign(eng::fa_bottom);
        sim.run(1);
        const auto calls = sim.calls_of(s->id);
        // The order matters to the checks below: the black copies come first and the white text
        // last, so it lies on top of them.
        ASSERT_EQ(calls.size(), 9u) << "eight outline copies and the text";
        const eng::DrawCall& text = calls.back();
        EXPECT_TRUE(text.gui);
        EXPECT_EQ(text.text, s->hint_text);
        EXPECT_FALSE(text.text.empty());
        EXPECT_EQ(text.x, k.x);
        EXPECT_EQ(text.y, 60);
        EXPECT_EQ(text.sep, k.sep);
        EXPECT_EQ(text.wrap, k.wrap);
        EXPECT_EQ(text.colour, eng::c_white);
        EXPECT_EQ(calls.front().colour, eng::c_black);
        EXPECT_EQ(text.font, k.hint_font ? game::fnt_hint : game::fnt_text);
        EXPECT_EQ(text.halign, eng::HAlign::Center);
        // only Russian sets the vertical alignment
        EXPECT_EQ(text.valign, k.lang == 6 ? eng::VAlign::Top : eng::VAlign::Bottom);
    }
}

} // namespace
