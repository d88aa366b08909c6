// The short screens: the fade that leaves the credits, the remastered arrow, the closing screen,
// the version text and the joke mode.
#include "engine/gfx/display.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/input/codes.hpp"
#include "game/common/cutscene.hpp"
#include "game/common/fonts.hpp"
#include "game/common/menus.hpp"
#include "game/common/short_screens.hpp"
#include "tests/game/cutscenes/cutscene_rig.hpp"
#include "tests/support/text_box.hpp"

namespace {

using cutscene_test::Rig;
using namespace game;

// Runs the fade for its whole life of 50 frames: 25 to darken, with the room change on the last of
// them, and 25 to clear. Stages 1, 3 and 5 lead to room 4, the other values tried lead to room 79.
TEST(FadeMessage, NextRoomByHowFarTheGameIsBeaten) {
    struct Case {
        double game_beaten;
        int room;
    };
    // a value no ending or message writes counts as 0: the message room, never a dead end
    const Case cases[] = {{0, 79}, {1, 4},  {2, 79},  {3, 4},    {4, 79},
                          {5, 4},  {7, 79}, {-1, 79}, {2.5, 79}, {3.000001, 4}};
    for (const Case& k : cases) {
        SCOPED_TRACE("game_beaten " + std::to_string(k.game_beaten));
        Rig rig;
        rig.enter(5);
        rig.sim.g().game_beaten = k.game_beaten;
        rig.sim.g().font = 3;
        // Differs from the global font 3, so that the later check can tell whether the fade has
        // set the font (3) or left it alone (1).
        eng::draw_set_font(1);
        auto* fade = eng::instance_create_depth<obj_fade_message>(0, 0, -10000);
        // The id is kept because the fade destroys itself in the second half, and its pointer must
        // not be followed after that.
        const int fade_id = fade->id;
        int opaque = 0;
        for (int f = 1; f <= 25; ++f) {
            rig.sim.run(1);
            const auto r = rig.rects_of(fade_id);
            ASSERT_EQ(r.size(), 1u);
            // Counted over both halves, so a second fully black frame on either side of the room
            // change would be noticed.
            if (r[0].alpha == 1) ++opaque;
            EXPECT_EQ(rig.sim.room(), f < 25 ? 5 : k.room) << "frame " << f;
        }
        EXPECT_EQ(eng::draw_get_font(), k.room == 4 ? 3 : 1) << "the font is set for the world map";
        ASSERT_EQ(eng::first<obj_fade_message>(), fade) << "it lives through the change";
        for (int f = 26; f <= 50; ++f) {
            rig.sim.run(1);
            // A loop and not a check for exactly one rectangle, as in the first half, because the
            // fade goes away during these frames.
            for (const auto& r : rig.rects_of(fade_id))
                if (r.alpha == 1) ++opaque;
        }
        EXPECT_EQ(opaque, 1) << "black on exactly one frame, the frame of the change";
        EXPECT_FALSE(rig.exists(obj_fade_message::number));
        // The draw colour is shared state: if the fade left its own behind, later drawing that
        // sets no colour would take it over.
        EXPECT_EQ(eng::draw_get_colour(), eng::c_white);
    }
}

// The setting may be text or a boolean, and the arrow must read both. It looks again each step, so
// a change shows after one frame in either direction.
TEST(WinArrow, ShownOnlyInRemasteredModeFromItsNextStep) {
    Rig rig;
    rig.enter(6, "instance obj_win_arrow 50 50\n");
    eng::Instance* arrow = rig.first(obj_win_arrow::number);
    ASSERT_NE(arrow, nullptr);
    rig.sim.g().remastered = eng::Value("0"); // as read from the settings file
    rig.sim.run(1);
    EXPECT_EQ(arrow->image_alpha, 0);
    rig.sim.g().remastered = eng::Value("1");
    rig.sim.run(1);
    EXPECT_EQ(arrow->image_alpha, 1);
    rig.sim.g().remastered = false;
    rig.sim.run(1);
    EXPECT_EQ(arrow->image_alpha, 0);
}

TEST(DemoMessage, FreezesTheWorldThanksAndEndsOnX) {
    Rig rig;
    rig.enter(6, "instance obj_controls 0 0\ninstance input_controller_object 0 0\n"
                 "instance obj_win_arrow 9 9\ninstance obj_demo_message 0 0\n");
    // Checked before any frame is run by the test: the freeze is already in force when the room
    // has been entered.
    EXPECT_FALSE(rig.exists(obj_win_arrow::number)) << "everything else is frozen";
    EXPECT_TRUE(rig.exists(8)) << "but the verb library";
    // With these values the corners expected below are 130, 90 and 300, 160. The text goes to
    // their middle: (130 + 300) / 2 = 215 and (90 + 160) / 2 = 125.
    rig.sim.g().view_center_x = 30;
    rig.sim.g().view_center_y = 10;
    rig.sim.run(1);
    const eng::Instance* screen = rig.first(obj_demo_message::number);
    const auto calls = rig.calls_of(screen->id);
    // The order matters because later calls cover earlier ones: first the grey frame, then the
    // black box, then the words.
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_TRUE(calls[0].outline);
    EXPECT_EQ(calls[0].colour, eng::c_gray);
    EXPECT_EQ(calls[0].x, 130);
    EXPECT_EQ(calls[0].y, 90);
    EXPECT_EQ(calls[0].x2, 300);
    EXPECT_EQ(calls[0].y2, 160);
    EXPECT_FALSE(calls[1].outline);
    EXPECT_EQ(calls[1].colour, eng::c_black);
    EXPECT_EQ(calls[2].text, "Thanks for playing!");
    EXPECT_EQ(calls[2].x, 215) << "in the middle of the box";
    EXPECT_EQ(calls[2].y, 125);
    EXPECT_EQ(calls[2].halign, eng::HAlign::Center);
    EXPECT_EQ(calls[2].valign, eng::VAlign::Middle);
    EXPECT_EQ(calls[2].colour, eng::c_white);
    rig.sim.tap('Z');
    rig.sim.run(2);
    EXPECT_FALSE(rig.sim.world().end_requested()) << "the verbs do not end it";
    // 88 is the key code of X. The same key works whatever the verbs are bound to.
    rig.sim.tap(88);
    rig.sim.run(1);
    EXPECT_TRUE(rig.sim.world().end_requested());
}

// The label stands whole in the screen's bottom-right corner in every width of the screen,
// language and font option, outlined.
TEST(VersionBot, InTheScreensCornerInEveryAspectLanguageAndFont) {
    Rig rig(support::GameSim::Data::Package);
    rig.enter(4);
    // The label removes itself when no menu is open, so it needs this one to stay alive through
    // all 18 combinations.
    eng::instance_create_depth(0, 0, -10, game::obj_main_menu::number);
    auto* v = eng::instance_create_depth<version_bot>(0, 0, -1000);
    for (int width : {384, 430, 320})
        for (double lang : {0.0, 6.0})
            for (double option : {0.0, 1.0, 2.0}) {
                SCOPED_TRACE(testing::Message() << "width " << width << ", language " << lang
                                                << ", font option " << option);
                // The label is placed by the width of the application surface, so the surface is
                // resized before the frame that draws it.
                eng::surface_resize(eng::application_surface, width, 240);
                rig.sim.g().lang = lang;
                rig.sim.g().font_type = option;
                // Chooses the font from the language and the option just set; the label is
                // expected in g.font, not in the message font.
                scr_font();
                rig.sim.run(1);
                const auto calls = rig.calls_of(v->id);
                ASSERT_EQ(calls.size(), 9u) << "eight outline copies and the label";
                EXPECT_TRUE(calls.back().gui);
                EXPECT_EQ(calls.back().text, version_text);
                EXPECT_EQ(calls.back().font, rig.sim.g().font);
                // The box of the drawn glyphs, not of the text's nominal position, since only the
                // glyphs show whether a letter is cut off or the label has left the corner.
                const auto ink = support::ink_box(rig.sim.runner().gfx.fonts, calls.back());
                ASSERT_TRUE(ink);
                EXPECT_TRUE(ink->inside({0, 0, double(width), 240}, 2)) << "cut by an edge";
                // For a width of 384 the ink must end to the right of 372, and for each width
                // below row 228. Together with the check above this holds the label close to the
                // edge without crossing it.
                EXPECT_GT(ink->right, width - 12) << "in the corner";
                EXPECT_GT(ink->bottom, 240 - 12) << "in the corner";
                EXPECT_EQ(v->image_alpha, 0.5);
            }
}

// Stands in for a story scene: a plain child of the cutscene parent.
class Scene : public par_cutscene {
public:
    // Has to be a number that no other registered object uses.
    static constexpr int number = 901;
};

TEST(VersionBot, GoesWithTheMenuOrAsSoonAsACutsceneRuns) {
    Rig rig;
    // The parent link is what matters: the label looks for a running cutscene, and this scene
    // counts as one only through par_cutscene.
    rig.sim.object<Scene>("test_scene", {.parent = par_cutscene::number});
    rig.enter(4);
    eng::Instance* menu = eng::instance_create_depth(0, 0, -10, game::obj_main_menu::number);
    eng::instance_create_depth<version_bot>(0, 0, -1000);
    rig.sim.run(3);
    EXPECT_TRUE(rig.exists(version_bot::number));
    rig.sim.create<Scene>(0, 0);
    rig.sim.run(1);
    EXPECT_FALSE(rig.exists(version_bot::number)) << "a cutscene, the menu still open";
    EXPECT_TRUE(rig.exists(game::par_main_menu::number));
    // The first label is gone, so a second one is made. The scene is destroyed along with the
    // menu, which leaves the missing menu as the only reason for this label to go.
    eng::instance_create_depth<version_bot>(0, 0, -1000);
    eng::instance_destroy(rig.first(Scene::number));
    eng::instance_destroy(menu);
    rig.sim.run(1);
    EXPECT_FALSE(rig.exists(version_bot::number)) << "no menu";
}

// The object changes the master gain and the texture filter, which are shared by the whole game
// and outlast it. It must therefore put both back when the cheat ends, before it goes.
TEST(JokeMode, LoudAndSmoothWhileTheCheatIsOn) {
    for (bool four_three : {false, true}) {
        Rig rig;
        rig.enter(6);
        rig.sim.g().camera_changed = four_three;
        rig.sim.g().brelvocheat = true;
        auto* joke = eng::instance_create_depth<obj_vurazezodedi>(0, 0, -4000);
        // Both effects are in force straight after creation, before any step has run.
        EXPECT_EQ(eng::audio_get_master_gain(), 260);
        EXPECT_TRUE(rig.sim.runner().gfx.gpu_get_tex_filter());
        rig.sim.run(1);
        const auto calls = rig.calls_of(joke->id);
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].sprite, 470);
        // The picture is not centred in the 4:3 view: it stands at 140, where the middle would be
        // 160.
        EXPECT_EQ(calls[0].x, four_three ? 140 : 192);
        EXPECT_EQ(calls[0].y, 216);
        rig.sim.g().brelvocheat = false;
        // One frame is enough to notice that the cheat is off, restore the gain to 1, turn the
        // filter off and remove the object.
        rig.sim.run(1);
        EXPECT_EQ(eng::audio_get_master_gain(), 1);
        EXPECT_FALSE(rig.sim.runner().gfx.gpu_get_tex_filter());
        EXPECT_FALSE(rig.exists(obj_vurazezodedi::number));
    }
}

} // namespace
