// The controller's first duties of every frame: hearts, display mode and view corner, sound and
// focus, the holds on the new hero, the world-map refill, the bell timer and the map upkeep.
#include "game/assets/sounds.hpp"
#include "game/common/cutscene.hpp"
#include "game/common/cutscene_fades.hpp"
#include "game/common/fade.hpp"
#include "game/common/intro_ending.hpp"
#include "game/common/map_cursor_hold.hpp"
#include "game/common/menus.hpp"
#include "tests/game/controller/control_fixture.hpp"

#include <gtest/gtest.h>

namespace {

using control_test::ControlSim;
using control_test::Hero;

// Stands in for the world-map cursor: only the flag the controller sets.
class Cursor : public eng::Instance, public game::MapCursorHold {
public:
    // Nothing else is declared here; the cursor_move flag that the tests read is inherited.
    static constexpr int number = 684;
};

// For 0 to 3 extra hearts the capacity is 6 + 2 * lifeup and health_cap is 359 + lifeup, so 3
// gives 12 and 362. Any value outside the table must leave both fields alone: 7 keeps the 10 and
// 361 set below.
TEST(FrameDuties, HeartCapacityFollowsTheExtraHearts) {
    struct Case {
        double lifeup, max_health, health_cap;
    };
    // 7 is no capacity: the one before stays
    const Case cases[] = {{0, 6, 359}, {1, 8, 360}, {2, 10, 361}, {3, 12, 362}, {7, 10, 361}};
    for (const Case& k : cases) {
        SCOPED_TRACE("lifeup " + std::to_string(k.lifeup));
        ControlSim sim;
        sim.play_room();
        auto& g = sim.g();
        g.max_health = 10; // as a slot may have loaded it
        g.health_cap = 361;
        g.health_amt = 3;
        g.lifeup = k.lifeup;
        sim.run(1);
        EXPECT_EQ(g.max_health, k.max_health);
        EXPECT_EQ(g.health_cap, k.health_cap);
        EXPECT_EQ(g.health_amt, 3) << "no refill without an extra heart";
        // The event, not the new capacity, triggers the refill. It fills to the capacity in force,
        // so the lifeup of 7 refills to the retained 10.
        g.lifeup_event = true;
        sim.run(1);
        EXPECT_EQ(g.health_amt, k.max_health);
    }
}

// The wide flag takes precedence over camera_changed, which chooses between 4:3 and standard. The
// window is the port times the scale, for example 430 * 3 by 240 * 3 = 1290 by 720, and the
// application surface follows the port, unscaled.
TEST(FrameDuties, DisplayModesByOptionAndWindowScale) {
    struct Case {
        const char* name;
        bool wide; // the controller's: the wide view in force in this room
        // Holds a bool or a text, as the option may come from a file. The text "0" has to count as
        // off; testing merely for a non-empty text would select 4:3.
        eng::Value camera_changed;
        double window_scale;
        // Widths of camera view, port, window and surface. Only the window needs a height of its
        // own, since the others stay at 240.
        int camera_w, port_w, window_w, window_h, surface_w;
        // Added to the camera's x of 64 to give view_center_x: 86 in the wide view, 64 otherwise.
        // It is 22, not the 23 that halving the 46 extra pixels would give.
        double corner_offset;
    };
    const Case cases[] = {
        {"wide x3", true, false, 3, 430, 430, 1290, 720, 430, 22},
        {"wide wins over 4:3", true, "1", 1, 430, 430, 430, 240, 430, 22},
        {"standard x2", false, false, 2, 384, 384, 768, 480, 384, 0},
        {"standard from the file's text", false, "0", 1, 384, 384, 384, 240, 384, 0},
        {"4:3 x4 keeps the room's camera", false, "1", 4, 384, 320, 1280, 960, 320, 0},
        {"scale 5 leaves the window", false, false, 5, 384, 384, 500, 300, 384, 0},
        {"scale 0 leaves the window", true, false, 0, 430, 430, 500, 300, 430, 22},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        ControlSim sim;
        game::obj_controller* c = sim.play_room(64, 0);
        // A size that no mode in the table produces, so a window left alone can be told from one
        // that was resized.
        eng::window_set_size(500, 300);
        c->widescreen = k.wide;
        sim.g().camera_changed = k.camera_changed;
        sim.g().window_scale = k.window_scale;
        sim.run(1);
        const int cam = eng::view_camera[0];
        EXPECT_EQ(eng::camera_get_view_width(cam), k.camera_w);
        EXPECT_EQ(eng::camera_get_view_height(cam), 240);
        EXPECT_EQ(eng::view_wport(0), k.port_w);
        EXPECT_EQ(eng::view_hport(0), 240);
        EXPECT_EQ(eng::window_get_width(), k.window_w);
        EXPECT_EQ(eng::window_get_height(), k.window_h);
        EXPECT_EQ(eng::surface_get_width(eng::application_surface), k.surface_w);
        EXPECT_EQ(eng::surface_get_height(eng::application_surface), 240);
        EXPECT_EQ(sim.g().view_center_x, 64 + k.corner_offset);
        EXPECT_EQ(sim.g().view_center_y, 0);
        EXPECT_EQ(sim.g().widescreen_on, k.wide);
    }
}

// The 4:3 mode sets port and surface but not the camera's width. After a wide frame the camera
// therefore stays at 430 while the other two drop to 320.
TEST(FrameDuties, FourThreeAfterAnotherModeLeavesTheCameraAsItWas) {
    ControlSim sim;
    game::obj_controller* c = sim.play_room();
    c->widescreen = true;
    sim.run(1);
    c->widescreen = false;
    sim.g().camera_changed = true;
    sim.run(1);
    EXPECT_EQ(eng::view_wport(0), 320);
    EXPECT_EQ(eng::camera_get_view_width(eng::view_camera[0]), 430);
    EXPECT_EQ(eng::surface_get_width(eng::application_surface), 320);
}

TEST(FrameDuties, SoundPausesWithoutFocusAndResumesEveryFocusedFrame) {
    ControlSim sim;
    sim.play_room();
    const int music = sim.loop_sound(950);
    sim.video().set_focus(false);
    // Several frames without focus, so the pause is also applied to sound that is already paused.
    sim.run(3);
    EXPECT_TRUE(eng::audio_is_paused(music));
    EXPECT_TRUE(eng::audio_is_playing(music)) << "a paused sound still counts as playing";
    sim.video().set_focus(true);
    sim.run(1);
    EXPECT_FALSE(eng::audio_is_paused(music));
    // The resume does not depend on focus having just returned. A pause made elsewhere while the
    // window has focus lasts only until the controller's next frame.
    eng::audio_pause_all(); // paused by anything else: the next focused frame resumes it
    sim.run(1);
    EXPECT_FALSE(eng::audio_is_paused(music));
}

TEST(FrameDuties, BellTimerRunsFourHundredEightyFrames) {
    ControlSim sim;
    sim.play_room();
    auto& g = sim.g();
    g.bell_use = true;
    // The timer is loaded with 480 and counted down in the same frame, hence 479 after it.
    sim.run(1);
    g.bell_use = false; // used at frame 0 and released at once
    EXPECT_EQ(g.bell_timer, 479);
    // 479 - 478 = 1, and one more frame reaches 0, the 480th since the bell was used. Releasing
    // the bell early does not shorten the run.
    sim.run(478);
    EXPECT_EQ(g.bell_timer, 1);
    sim.run(1);
    EXPECT_EQ(g.bell_timer, 0);
    sim.run(5);
    EXPECT_EQ(g.bell_timer, 0);
    g.bell_use = true; // held in use: it starts again when it runs out
    // A bell held in use does not reload a running timer: these 480 frames go from 479 down to 0,
    // and the reload comes in the frame after that.
    sim.run(480);
    EXPECT_EQ(g.bell_timer, 0);
    sim.run(1);
    EXPECT_EQ(g.bell_timer, 479);
}

TEST(FrameDuties, HeroWaitsWhileAnythingHoldsIt) {
    enum class Hold { EndingFade, Paused, CreditsRoom };
    for (const Hold hold : {Hold::EndingFade, Hold::Paused, Hold::CreditsRoom}) {
        SCOPED_TRACE(static_cast<int>(hold));
        ControlSim sim;
        sim.add_room(control_test::room_text(5));
        game::obj_controller* c = sim.play_room();
        if (hold == Hold::CreditsRoom) {
            sim.room_text(control_test::room_text(5));
            // Fetched again after entering room 5, so that the latch below is set on the
            // controller found in that room.
            c = eng::first<game::obj_controller>();
        }
        eng::Instance* fade = nullptr;
        if (hold == Hold::EndingFade)
            fade = sim.world().create(game::obj_fade_ending::number, 0, 0, -1000);
        if (hold == Hold::Paused) sim.g().paused = sim.g().event_pause = true;
        // Set by hand in place of a room change. The latch has to survive the three held frames,
        // since nothing sets it again before the hero is expected.
        c->can_spawn = true;
        sim.run(3);
        EXPECT_FALSE(eng::instance_exists(Hero::number));
        // Here the room itself is the hold, so there is nothing to release.
        if (hold == Hold::CreditsRoom) continue;
        if (fade) eng::instance_destroy(fade);
        sim.g().paused = sim.g().event_pause = false;
        sim.run(1);
        EXPECT_TRUE(eng::instance_exists(Hero::number));
    }
}

// A plain instance in the place of a real type: these tests are about what the controller does
// while such an instance exists, not about what the type itself does.
template <int N> struct Standin : eng::Instance { static constexpr int number = N; };

// Puts the controller in the world map, room 4, with the view's corner at (32, 16) and the intro
// and menu triggers off, so that a test sees only the behaviour it switches on itself.
class WorldMap : public ::testing::Test {
protected:
    void SetUp() override {
        sim.object<Cursor>("obj_glimstar_cursor", {.parent = 588, .depth = -10});
        sim.room_text(control_test::room_text(4, 704, 432, 32, 16));
        c = sim.create<game::obj_controller>(100, 100);
        // Written after the controller is created, so that its creation cannot overwrite them.
        auto& g = sim.g();
        g.play_intro = false;
        g.main_menu_open = false;
        g.first_run_trigger = true; // the title menu of the first arrival has been shown
    }
    ControlSim sim;
    game::obj_controller* c = nullptr;
};

TEST_F(WorldMap, RefillsHealthAndContinuesAndStopsTheOpeningTitleSound) {
    const int title = sim.loop_sound(game::snd_title_music);
    auto& g = sim.g();
    g.health_amt = 2;
    g.continues = 0;
    sim.run(1);
    EXPECT_EQ(g.health_amt, g.max_health);
    EXPECT_EQ(g.continues, 3);
    EXPECT_FALSE(eng::audio_is_playing(title));
}

TEST_F(WorldMap, CursorHeldDuringTheIntroAndRoomChanges) {
    sim.object<Standin<game::obj_fade_intro::number>>("obj_fade_intro", {.depth = -1000});
    sim.object<Standin<game::cs_intro::number>>("cs_intro", {.parent = game::par_cutscene::number});
    auto* cursor = sim.create<Cursor>(200, 100, -10);
    sim.run(1);
    EXPECT_TRUE(cursor->cursor_move);
    for (const int holder :
         {game::obj_fade::number, game::obj_fade_intro::number, game::cs_intro::number}) {
        SCOPED_TRACE(holder);
        eng::Instance* h = sim.world().create(holder, 0, 0, -1000);
        // The hold is worked out anew in each frame: false in the frame with a holder present,
        // true again in the first one without it.
        sim.run(1);
        EXPECT_FALSE(cursor->cursor_move);
        eng::instance_destroy(h);
        sim.run(1);
        EXPECT_TRUE(cursor->cursor_move);
    }
}

TEST_F(WorldMap, CursorWokenWhenNoMenuIsOpen) {
    sim.object<Standin<game::obj_save_menu::number>>(
        "obj_save_menu", {.parent = game::par_main_menu::number, .depth = -10});
    auto* cursor = sim.create<Cursor>(200, 100, -10);
    auto* save_menu = sim.world().create(game::obj_save_menu::number, 0, 0, -10);
    // Put to sleep by hand, as an open menu would leave it.
    sim.world().deactivate(*cursor);
    sim.run(1);
    EXPECT_FALSE(cursor->active()) << "a menu is on screen";
    EXPECT_TRUE(sim.g().mm_closed);
    eng::instance_destroy(save_menu);
    // Cleared so that the last check proves the controller set it again in the frame that woke the
    // cursor.
    sim.g().mm_closed = false;
    sim.run(1);
    EXPECT_TRUE(cursor->active());
    EXPECT_TRUE(sim.g().mm_closed);
}

// With main_menu_open and menu_back set and mm_closed clear, more than one test in the controller
// can ask for the menu; the count guards against two being made in one frame.
TEST_F(WorldMap, MainMenuComesBackOnceAfterASubmenu) {
    auto& g = sim.g();
    g.main_menu_open = true; // a submenu has slid away
    g.menu_back = true;
    g.mm_closed = false;
    sim.run(1);
    ASSERT_EQ(eng::instance_number(game::obj_main_menu::number), 1) << "one menu a frame at most";
    const eng::Instance* menu = sim.world().first(game::obj_main_menu::number);
    // Half of the 384-pixel view right of its corner, 32 + 192 = 224. The start position is
    // compared because the menu may already have moved by the end of the frame.
    EXPECT_EQ(menu->xstart, 32 + 192);
    EXPECT_EQ(menu->ystart, 16) << "made at the view's top; it slides from there";
    EXPECT_EQ(menu->depth, -10);
}

TEST_F(WorldMap, MainMenuNotBroughtBackDuringAFadeOrBesideAnotherMenu) {
    auto& g = sim.g();
    g.main_menu_open = true;
    g.menu_back = true;
    g.mm_closed = false;
    auto* fade = eng::instance_create_depth<game::obj_fade>(0, 0, -1000);
    // The fade only delays the menu: the three flags are not set again below, yet the menu appears
    // once the fade is gone.
    sim.run(1);
    EXPECT_EQ(eng::instance_number(game::obj_main_menu::number), 0);
    eng::instance_destroy(fade);
    // beside the options menu the second test still makes one, since no end-game menu is there
    sim.world().create(game::obj_options_menu::number, 0, 0, -10);
    sim.run(1);
    EXPECT_EQ(eng::instance_number(game::obj_main_menu::number), 1);
}

} // namespace
