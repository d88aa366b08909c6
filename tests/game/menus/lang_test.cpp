// The language screen: the choice, its file, the wait, the hand-over to room 2 and the full
// screen, through real keys and the controls object.
#include "engine/audio/audio.hpp"
#include "engine/core/log.hpp"
#include "engine/gfx/display.hpp"
#include "engine/input/codes.hpp"
#include "engine/world/room.hpp"
#include "game/assets/sprites.hpp"
#include "game/common/fonts.hpp"
#include "game/menus/lang.hpp"
#include "tests/support/game_fixture.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr int key_jump = 'Z';

// A run with the start-up room as the data package has it (input library, controls, language
// screen) and room 2 to hand over to.
struct Screen {
    // The helpers shown and line read the draw log, so it is switched on before the first frame.
    Screen() {
        eng::log_set_quiet(true);
        sim.runner().gfx.draw_log.enabled = true;
    }

    game::obj_lang* start() {
        // Room 2 is registered before the start-up room is entered, since the screen hands over to
        // it. A test must write its settings files before this call, because the screen has
        // already read its language file when it returns.
        std::vector<std::string> errors;
        sim.world().rooms.add(
            eng::parse_room("room 2 boot\nsize 384 240\n", "boot.room", {}, {}, errors));
        EXPECT_TRUE(errors.empty());
        sim.room_text("room 0 init\nsize 384 240\n"
                      "instance input_controller_object 0 0\n"
                      "instance obj_controls 0 0\n"
                      "instance obj_lang 0 0\n");
        return eng::first<game::obj_lang>();
    }

    // The texts this frame's Draw wrote in white: the heading, then the line.
    std::vector<std::string> shown() {
        // Each line of text is drawn nine times, with black copies for the outline, so filtering
        // by white leaves one entry per line.
        std::vector<std::string> out;
        for (const eng::DrawCall& c : sim.runner().gfx.draw_log.calls)
            if (c.kind == eng::DrawKind::Text && c.colour == eng::c_white) out.push_back(c.text);
        return out;
    }
    std::string line() {
        // With a count other than two it returns a text such as "(0 white texts)", so a failed
        // comparison names the count and s[1] is not read out of range.
        const auto s = shown();
        return s.size() == 2 ? s[1] : "(" + std::to_string(s.size()) + " white texts)";
    }

    // Taps a key, runs the frame that sees it pressed and the one that sees it released (a key
    // changes at most once a frame).
    void press(int key) {
        sim.tap(key);
        sim.run(2);
    }

    support::GameSim sim;
};

class LangScreen : public ::testing::Test, protected Screen {};

TEST_F(LangScreen, FirstStartOffersEnglishAndWaits) {
    game::obj_lang* s = start();
    EXPECT_EQ(sim.g().lang, 10);
    EXPECT_EQ(s->select_time, 120);
    EXPECT_EQ(sim.g().font, game::fnt_text);
    EXPECT_EQ(sim.g().txt_font, game::fnt_text);
    // 300 frames is more than the wait of 120, which shows that the countdown starts with the
    // choice and not with the screen. Language 10 marks that none is chosen.
    sim.run(300);
    EXPECT_EQ(sim.room(), 0) << "nothing happens until a language is taken";
    EXPECT_EQ(shown(), (std::vector<std::string>{"Select Language", "English"}));
    EXPECT_EQ(sim.read_save_file("language.ini"), "") << "nothing written before the choice";
    EXPECT_EQ(sim.g().txt_back, "") << "no texts yet";
}

TEST_F(LangScreen, SideVerbsStepThroughTheNamesAndWrap) {
    start();
    sim.run(1);
    // Left from English, index 0, wraps to Russian, index 6, and right from there returns to 0.
    // The seven presses in the loop then pass each name once and end where they began.
    press(eng::vk_left);
    EXPECT_EQ(line(), "Russian");
    press(eng::vk_right);
    EXPECT_EQ(line(), "English") << "right from Russian";
    const char* forward[] = {"Español",  "Français", "Deutsch", "Nederlands",
                             "Italiano", "Russian",  "English"};
    for (const char* name : forward) {
        press(eng::vk_right);
        EXPECT_EQ(line(), name);
    }
}

TEST_F(LangScreen, LeftAndRightInOneFrameStayPut) {
    game::obj_lang* s = start();
    press(eng::vk_right);
    press(eng::vk_right);
    // Both keys go down in the same frame, so the step right and the step left cancel and the
    // selector stays at 2.
    sim.key_down(eng::vk_left).key_down(eng::vk_right);
    sim.run(1);
    EXPECT_EQ(s->lang_selector, 2);
    EXPECT_EQ(line(), "Français");
}

TEST_F(LangScreen, ChoiceIsStoredByteExactAndLoadsAfter120Frames) {
    game::obj_lang* s = start();
    sim.run(1);
    press(eng::vk_right);
    press(eng::vk_right);
    press(eng::vk_right); // Deutsch
    sim.tap(key_jump);
    sim.run(1); // the Step of the choice: 120 -> 119
    EXPECT_EQ(sim.g().lang, 3);
    EXPECT_TRUE(s->selected);
    EXPECT_EQ(s->select_time, 119);
    EXPECT_EQ(sim.read_save_file("language.ini"), "[settings]\r\nlanguage=\"3.000000\"\r\n");
    EXPECT_EQ(line(), "OK, Loading...") << "the frame of the choice";
    // 118 more frames of waiting; the verbs do nothing now
    for (int f = 2; f <= 119; ++f) {
        // After loading frame f the wait stands at 120 - f, so it is 1 after frame 119 and the
        // hand-over comes in the 120th. Taps alternate between jump on even frames and left on odd
        // ones, and neither may change the language or restart the wait.
        sim.tap(f % 2 ? eng::vk_left : key_jump);
        sim.run(1);
        ASSERT_EQ(sim.room(), 0) << "loading frame " << f;
        ASSERT_EQ(line(), "OK, Loading...") << "loading frame " << f;
        ASSERT_EQ(sim.g().txt_back, "") << "loading frame " << f;
    }
    EXPECT_EQ(s->select_time, 1);
    EXPECT_EQ(sim.g().lang, 3);
    EXPECT_EQ(sim.g().font, game::fnt_text);
    sim.run(1); // the 120th: the set-up runs, and room 2 starts at the frame's end
    EXPECT_EQ(sim.room(), game::obj_lang::next_room);
    EXPECT_EQ(sim.g().txt_back, "Zurück");
    EXPECT_EQ(sim.g().csa_intro, 73) << "German dub";
    EXPECT_EQ(sim.g().txt_font, game::fnt_text);
    EXPECT_FALSE(eng::instance_exists<game::obj_lang>());
    EXPECT_EQ(sim.read_save_file("language.ini"), "[settings]\r\nlanguage=\"3.000000\"\r\n");
}

TEST_F(LangScreen, SideVerbAndJumpTogetherTakeTheWrappedLanguage) {
    start();
    sim.run(1);
    // The side step takes effect before the choice in the same frame, so jump takes index 6,
    // reached by wrapping from 0, and not the English the screen started on.
    sim.key_down(eng::vk_left).key_down(key_jump);
    sim.run(1);
    EXPECT_EQ(sim.g().lang, 6);
    EXPECT_EQ(sim.read_save_file("language.ini"), "[settings]\r\nlanguage=\"6.000000\"\r\n");
}

TEST_F(LangScreen, StoredLanguagePassesStraightOn) {
    const std::string stored = "[settings]\r\nlanguage=\"4.000000\"\r\nfont_opt=\"2.000000\"\r\n";
    sim.write_save_file("language.ini", stored);
    game::obj_lang* s = start();
    EXPECT_EQ(sim.g().lang, 4);
    EXPECT_EQ(sim.g().font_type, 2);
    // With a stored language the wait starts at 0, so the first Step already does the set-up and
    // the hand-over, and the file must come out unchanged.
    EXPECT_EQ(s->select_time, 0);
    sim.run(1);
    EXPECT_EQ(sim.room(), game::obj_lang::next_room) << "after the first frame";
    EXPECT_EQ(sim.g().txt_back, "Terug");
    EXPECT_EQ(sim.g().font, game::fnt_serif) << "font option 2";
    EXPECT_EQ(sim.g().csa_intro, 114) << "Dutch dub";
    EXPECT_EQ(sim.read_save_file("language.ini"), stored) << "never written without a choice";
}

TEST_F(LangScreen, JumpInTheFirstFrameReplacesTheStoredLanguage) {
    sim.write_save_file("language.ini", "[settings]\r\nlanguage=\"4.000000\"\r\n");
    // Held before the room starts, so the very first Step sees the press. The stored 4 leaves no
    // wait, so the screen still ends in that Step, but the choice takes the selector's starting
    // index 0 and overwrites the file.
    sim.key_down(key_jump);
    start();
    sim.run(1);
    EXPECT_EQ(sim.g().lang, 0);
    EXPECT_EQ(sim.g().txt_back, "Back");
    EXPECT_EQ(sim.room(), game::obj_lang::next_room) << "still ends in that Step";
    EXPECT_EQ(sim.read_save_file("language.ini"), "[settings]\r\nlanguage=\"0.000000\"\r\n");
}

TEST_F(LangScreen, HandEditedLanguageCountsAsNoneChosen) {
    // The valid languages are 0 to 6. These values lie above or below that range or are not whole,
    // and 10 is itself the mark for no choice; each must lead to the full wait of 120.
    for (const char* value : {"7.000000", "-1.000000", "11", "2.5", "10.000000"}) {
        SCOPED_TRACE(value);
        Screen run;
        run.sim.write_save_file("language.ini",
                                std::string("[settings]\r\nlanguage=\"") + value + "\"\r\n");
        game::obj_lang* s = run.start();
        EXPECT_EQ(run.sim.g().lang, 10);
        EXPECT_EQ(s->select_time, 120);
        run.sim.run(2);
        EXPECT_EQ(run.sim.room(), 0);
        EXPECT_EQ(run.line(), "English");
        EXPECT_EQ(run.sim.g().txt_back, "") << "no texts set up";
    }
}

// The set-up runs fonts, then texts, then voices, all before the room change is asked for:
// seen from the voices' first stream.
TEST_F(LangScreen, SetUpOrderBeforeRoomTwo) {
    sim.write_save_file("language.ini", "[settings]\r\nlanguage=\"5.000000\"\r\n");
    // a glyph sprite, so that the font option 0 builds a font the test can see
    sim.sprite(game::spr_font_glyphs, 4, 4, 3);
    start();
    const std::size_t fonts_before = sim.runner().gfx.fonts.size();
    struct Seen {
        bool any = false;
        std::size_t fonts = 0;
        std::string back;
        int pending = 0;
        int room = 0;
    } seen;
    // The hook takes its picture at the first stream created and ignores later ones. At that
    // moment the extra font and the texts must already be there, while a pending room of -1 means
    // that no change has been asked for yet.
    sim.runner().audio.call_log = [&](std::string_view line) {
        if (seen.any || line.find("audio_create_stream") == std::string_view::npos) return;
        seen = {true, sim.runner().gfx.fonts.size(), sim.g().txt_back, sim.world().pending_room(),
                sim.room()};
    };
    sim.run(1);
    ASSERT_TRUE(seen.any) << "Italian streams its voices";
    EXPECT_EQ(seen.fonts, fonts_before + 1) << "the sprite font was built first";
    EXPECT_EQ(seen.back, "Indietro") << "the texts were filled first";
    EXPECT_EQ(seen.pending, -1) << "the room change comes last";
    EXPECT_EQ(seen.room, 0);
    EXPECT_EQ(sim.room(), 2);
    EXPECT_EQ(sim.runner().audio.voices().size(), 0u) << "binding plays nothing";
}

TEST_F(LangScreen, DrawsBothLinesOutlinedInTheTextFontCentred) {
    start();
    sim.run(1);
    const auto& calls = sim.runner().gfx.draw_log.calls;
    // Two lines of nine drawings each make 18. The ninth of each, at index 8 and 17, is checked
    // for its place: the heading at y 80 and the language 25 pixels lower.
    ASSERT_EQ(calls.size(), 18u);
    for (std::size_t i = 0; i < calls.size(); ++i) {
        SCOPED_TRACE(i);
        const eng::DrawCall& c = calls[i];
        const bool heading = i < 9;
        EXPECT_EQ(c.text, heading ? "Select Language" : "English");
        EXPECT_EQ(c.font, game::fnt_text);
        EXPECT_EQ(c.halign, eng::HAlign::Center);
        EXPECT_EQ(c.sep, heading ? 30 : 20);
        EXPECT_EQ(c.wrap, 330);
        EXPECT_EQ(c.gui, false) << "room coordinates";
    }
    EXPECT_EQ(calls[8].x, 180);
    EXPECT_EQ(calls[8].y, 80);
    EXPECT_EQ(calls[17].x, 180);
    EXPECT_EQ(calls[17].y, 105);
    EXPECT_EQ(calls[0].colour, eng::c_black);
}

TEST_F(LangScreen, FullScreenOptionAppliedEveryFrame) {
    start();
    sim.run(1);
    EXPECT_TRUE(eng::window_get_fullscreen()) << "no settings file: full screen";
    // Switching the window back by hand shows that the option is applied in each Step and not just
    // once at the start.
    eng::window_set_fullscreen(false);
    sim.run(1);
    EXPECT_TRUE(eng::window_get_fullscreen()) << "set again in the next Step";
}

TEST_F(LangScreen, FullScreenOffLeavesTheWindowAlone) {
    sim.write_save_file("savedata.ini", "[options]\r\nfullscreen=\"0\"\r\n");
    start();
    sim.run(3);
    EXPECT_FALSE(eng::window_get_fullscreen());
}

TEST_F(LangScreen, PreloadsItsTextureGroup) {
    start();
    const auto& calls = sim.runner().gfx.service_calls();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "texturegroup_load txg_preload"), calls.end());
}

} // namespace
