// The boot object: settings read at start, the 30 frames of display sizing, the hand-over.
#include "engine/gfx/display.hpp"
#include "game/common/cutscene_fades.hpp"
#include "game/common/music.hpp"
#include "game/controller/boot.hpp"
#include "game/cutscenes/logo_title.hpp"
#include "tests/support/game_fixture.hpp"

#include <gtest/gtest.h>

#include <set>

namespace {

// Googletest builds a new fixture for each test, and with it a new sim, so no test sees the
// globals that another one left in its simulator.
class Boot : public ::testing::Test {
protected:
    // Writes the options section (if any), then places the boot object at (100, 60).
    game::sprite_loader* boot(const std::string& options = "") {
        // Must come before the create below: the settings are read while the object is being
        // created. With empty options nothing is written, which gives the case of no settings
        // file.
        if (!options.empty()) sim.write_save_file("savedata.ini", "[options]\r\n" + options);
        sim.empty_room(384, 240);
        return sim.create<game::sprite_loader>(100, 60);
    }
    support::GameSim sim;
};

// The globals are checked before any frame has run, so creation alone must set them. The view,
// port, window and surface sizes are checked after one frame.
TEST_F(Boot, NoSettingsFileGivesTheDefaults) {
    boot();
    const auto& g = sim.g();
    EXPECT_TRUE(g.autosave.is_string()) << "flags hold the text read";
    EXPECT_EQ(g.autosave.string(), "1");
    EXPECT_EQ(g.subtitles_enabled.string(), "1");
    EXPECT_EQ(g.widescreen.string(), "0");
    EXPECT_EQ(g.camera_changed.string(), "0");
    EXPECT_EQ(g.window_scale, 1);
    EXPECT_EQ(g.character, 0);
    EXPECT_EQ(g.game_beaten, 0);
    sim.run(1);
    EXPECT_EQ(eng::camera_get_view_width(eng::view_camera[0]), 384);
    EXPECT_EQ(eng::view_wport(0), 384);
    EXPECT_EQ(eng::window_get_width(), 384);
    EXPECT_EQ(eng::window_get_height(), 240);
    EXPECT_EQ(eng::surface_get_width(eng::application_surface), 384);
    EXPECT_TRUE(eng::window_get_fullscreen());
}

// After 29 frames load_time has come down to 1, and the next frame makes the logo and removes the
// boot object. The pointer b is therefore read only before that frame. The logo's height is the
// boot object's 60 less 20, hence 40.
TEST_F(Boot, LogoStartsInTheThirtiethStepRaisedByTwentyPixels) {
    auto* b = boot();
    sim.run(29);
    EXPECT_FALSE(eng::instance_exists(game::cs_vusk_logo::number)) << "frame 29";
    EXPECT_EQ(b->load_time, 1);
    sim.run(1);
    const eng::Instance* logo = sim.world().first(game::cs_vusk_logo::number);
    ASSERT_NE(logo, nullptr) << "frame 30";
    EXPECT_EQ(logo->x, 100);
    EXPECT_EQ(logo->y, 40);
    EXPECT_EQ(logo->depth, 0);
    EXPECT_FALSE(eng::instance_exists(game::sprite_loader::number)) << "the boot object is gone";
    EXPECT_FALSE(eng::instance_exists(game::obj_fade_opening::number));
}

// The fade takes the boot object's own place, (100, 60), without the logo's 20 pixel lift.
TEST_F(Boot, IntroSkipStartsTheOpeningFadeInstead) {
    boot("intro_skip=\"1\"\r\n");
    sim.run(30);
    const eng::Instance* fade = sim.world().first(game::obj_fade_opening::number);
    ASSERT_NE(fade, nullptr);
    EXPECT_EQ(fade->depth, -200);
    EXPECT_EQ(fade->x, 100);
    EXPECT_EQ(fade->y, 60);
    EXPECT_FALSE(eng::instance_exists(game::cs_vusk_logo::number));
}

// With both flags set, wide wins over aspect: 428 everywhere. With aspect alone the port, window
// and surface shrink to 320 by 240, which is 4:3, while the camera keeps 384. The last two rows
// show that the words true and FALSE work as flags as well as the digits.
TEST_F(Boot, DisplayModes) {
    struct Case {
        const char* options;
        int camera_w, port_w, window_w, surface_w;
    };
    // the room's own view is 384 wide; the 4:3 branch leaves the camera as the room set it
    const Case cases[] = {
        {"wide=\"1\"\r\naspect=\"1\"\r\n", 428, 428, 428, 428},
        {"aspect=\"1\"\r\n", 384, 320, 320, 320},
        {"wide=\"true\"\r\n", 428, 428, 428, 428},
        {"wide=\"0\"\r\naspect=\"FALSE\"\r\n", 384, 384, 384, 384},
    };
    // Each row creates its own simulator and settings file, because the settings are read once,
    // when the boot object is made.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options);
        support::GameSim s;
        s.write_save_file("savedata.ini", std::string("[options]\r\n") + c.options);
        s.empty_room(384, 240);
        s.create<game::sprite_loader>(0, 20);
        s.run(1);
        EXPECT_EQ(eng::camera_get_view_width(eng::view_camera[0]), c.camera_w);
        EXPECT_EQ(eng::view_wport(0), c.port_w);
        EXPECT_EQ(eng::window_get_width(), c.window_w);
        EXPECT_EQ(eng::surface_get_width(eng::application_surface), c.surface_w);
        EXPECT_EQ(eng::window_get_height(), 240);
    }
}

TEST_F(Boot, FlagsThatAreNeitherTrueNorFalseChangeNoSize) {
    // A size that no display mode uses, so a width still at 500 shows that no sizing branch ran.
    // The text abc equals neither true nor false, so code that tests for one and then the other
    // takes neither path.
    eng::window_set_size(500, 300);
    boot("wide=\"abc\"\r\naspect=\"abc\"\r\n");
    sim.run(1);
    EXPECT_EQ(eng::window_get_width(), 500);
    EXPECT_FALSE(sim.g().widescreen == true);
    EXPECT_FALSE(sim.g().widescreen == false);
}

// A scale of 3 applied to the base width would give 1152; the window stays at 384 although the
// setting itself has been read as 3.
TEST_F(Boot, FullscreenOffStaysWindowedAtTheBaseSize) {
    boot("fullscreen=\"0\"\r\nwindow_scale=\"3.000000\"\r\n");
    sim.run(2);
    EXPECT_FALSE(eng::window_get_fullscreen());
    EXPECT_EQ(eng::window_get_width(), 384) << "the boot sizes never use window_scale";
    EXPECT_EQ(sim.g().window_scale, 3);
}

TEST_F(Boot, ExtrasAreRead) {
    // Written directly because boot() starts the file with the options section, and here the
    // extras come first.
    sim.write_save_file("savedata.ini", "[extras]\r\nunlocked=\"1\"\r\nhmode=\"1\"\r\n"
                                        "cheats_u=\"0\"\r\ngbeat=\"3.000000\"\r\n"
                                        "[options]\r\ncharacter=\"2.000000\"\r\n");
    sim.empty_room(384, 240);
    sim.create<game::sprite_loader>(0, 20);
    EXPECT_TRUE(sim.g().extras_unlocked == true);
    EXPECT_TRUE(sim.g().hero_mode_unlocked == true);
    EXPECT_TRUE(sim.g().cheats_unlocked == false);
    EXPECT_EQ(sim.g().game_beaten, 3);
    EXPECT_EQ(sim.g().character, 2);
}

// Hand-edited numbers that no menu could store read as the nearest the game has.
TEST(BootSettings, CharacterAndWindowScaleOutsideTheirRanges) {
    // The two settings treat bad numbers differently. A character other than 0, 1 or 2 becomes 0,
    // so 3 gives 0 and not 2. A window scale is held between 1 and 4 and may be fractional: 2.5
    // stays 2.5, 7 becomes 4 and -1 becomes 1. Text that is no number gives 1, and so does 1e309,
    // which is too large for a double, while 1e300 still fits and is cut to 4.
    const struct {
        const char* text;
        double character, window_scale;
    } cases[] = {
        {"1.000000", 1, 1}, {"2", 2, 2},     {"3", 0, 3},     {"4", 0, 4},
        {"7", 0, 4},        {"-1", 0, 1},    {"0.5", 0, 1},   {"2.5", 0, 2.5},
        {"abc", 0, 1},      {"1e309", 0, 1}, {"1e300", 0, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        support::GameSim sim;
        sim.write_save_file("savedata.ini", std::string("[options]\r\ncharacter=\"") + c.text +
                                                "\"\r\nwindow_scale=\"" + c.text + "\"\r\n");
        sim.empty_room(384, 240);
        sim.create<game::sprite_loader>(0, 20);
        EXPECT_EQ(sim.g().character, c.character);
        EXPECT_EQ(sim.g().window_scale, c.window_scale);
    }
}

TEST_F(Boot, EveryMusicStreamIsOpenedAtBootWithItsFile) {
    boot();
    // A set drops duplicates, so 68 entries at the end mean that no two streams share a handle.
    std::set<double> handles;
    for (const auto& s : game::music_streams()) {
        const double h = sim.g().*s.handle;
        EXPECT_TRUE(sim.runner().audio.sound_exists(static_cast<int>(h))) << s.name;
        handles.insert(h);
    }
    EXPECT_EQ(game::music_streams().size(), 68u);
    EXPECT_EQ(handles.size(), 68u) << "one stream each";
    EXPECT_EQ(game::music_streams().front().name, "m_main_menu");
}

} // namespace
