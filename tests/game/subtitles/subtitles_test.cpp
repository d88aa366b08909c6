// The subtitle object and its timelines: the cue frames of each language, the clock that counts
// only focused frames up to the scene's last frame, the place of the line in each aspect, and the
// object's end with a fade or with the last scene; the intro's and the ending's subtitle objects.
#include "engine/gfx/draw.hpp"
#include "game/common/fade.hpp"
#include "game/common/intro_ending.hpp"
#include "game/common/scene_table.hpp"
#include "game/common/story_scenes.hpp"
#include "game/common/subtitles.hpp"
#include "game/subtitles/lines.hpp"
#include "tests/game/cutscenes/cutscene_rig.hpp"

#include <map>

namespace {

using cutscene_test::Rig;
using namespace game;

constexpr int english = 0, french = 2;

// A few lines of our own: Jorla's first scene (last frame 308, shared cues 1 and 270), her
// second (513), the ending's last two cues, and the French timing of the first.
constexpr std::string_view english_lines = "presklin_1 1 \"Hello there.\"\n"
                                           "presklin_1 270 \"Off you go.\"\n"
                                           "presklin_4 1 \"Another scene.\"\n"
                                           "ending 1 \"The gong rang.\"\n"
                                           "ending 1920 \"\"\n";
constexpr std::string_view french_lines = "presklin_1 1 \"Bonjour.\"\n"
                                          "presklin_1 100 \"Au revoir.\"\n";

struct Subtitles : Rig {
    explicit Subtitles(support::GameSim::Data data = support::GameSim::Data::None) : Rig(data) {
        use_test_lines();
        if (data == support::GameSim::Data::None)
            enter(6, "instance input_controller_object 0 0\ninstance obj_win_arrow 5 5\n");
    }
    // In place of the package's (a start in a room loads those).
    void use_test_lines() {
        SubtitleLines lines;
        std::vector<std::string> errors;
        lines.parse(english, english_lines, "en", errors);
        lines.parse(french, french_lines, "fr", errors);
        EXPECT_TRUE(errors.empty());
        sim.g().subtitle_lines = std::make_shared<SubtitleLines>(lines);
        sim.g().lang = english;
    }
    obj_subtitles* subtitles() { return eng::first<obj_subtitles>(); }
    // The frames (since the scene's creation) at which the line changed, with the new line.
    std::map<int, std::string> changes(int frames) {
        std::map<int, std::string> out;
        std::string last = subtitles() ? subtitles()->sub_text : "";
        for (int f = 1; f <= frames; ++f) {
            sim.run(1);
            const obj_subtitles* s = subtitles();
            if (s && s->sub_text != last) out[f] = last = s->sub_text;
        }
        return out;
    }
};

TEST(SubtitleTimeline, LinesChangeAtTheirCueFramesInEachLanguage) {
    struct Case {
        double lang;
        std::map<int, std::string> changes;
    };
    const Case cases[] = {
        {english, {{1, "Hello there."}, {270, "Off you go."}}},
        {french, {{1, "Bonjour."}, {100, "Au revoir."}}}, // frames of its own
        {10, {}},                                         // no language chosen: no timeline runs
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lang);
        Subtitles s;
        s.sim.g().lang = c.lang;
        s.sim.create<cs_presklin_area2_1>(0, 0, -10);
        EXPECT_EQ(s.subtitles()->sub_text, "") << "nothing before its first Step";
        EXPECT_EQ(s.changes(400), c.changes);
        EXPECT_EQ(s.subtitles()->duration, eng::eq(c.lang, 10) ? 0 : 308)
            << "stopped at the last frame";
    }
}

TEST(SubtitleTimeline, TheClockCountsFocusedFramesOnly) {
    Subtitles s;
    s.focus(false);
    s.sim.create<cs_presklin_area2_1>(0, 0, -10);
    s.sim.run(5);
    EXPECT_EQ(s.subtitles()->duration, 0);
    EXPECT_EQ(s.subtitles()->sub_text, "") << "no line until the focus comes";
    s.focus(true);
    s.sim.run(1);
    EXPECT_EQ(s.subtitles()->sub_text, "Hello there.");
    s.sim.run(100);
    s.focus(false);
    s.sim.run(50);
    EXPECT_EQ(s.subtitles()->duration, 101);
    s.focus(true);
    EXPECT_EQ(s.changes(169), (std::map<int, std::string>{{169, "Off you go."}}))
        << "every line keeps its distance in focused frames";
}

// Both timelines run in one Step on the one count, each adding its own 1 and testing for its
// own last frame by equality; so each meets only every other value, and a count carried past a
// last frame goes on rising.
TEST(SubtitleTimeline, TwoScenesAtOnceRunBothOnTheOneCount) {
    Subtitles s;
    s.sim.create<cs_presklin_area2_1>(0, 0, -10);
    s.sim.create<cs_presklin_area6_2>(0, 0, -10); // freezes the first scene and its subtitles
    eng::instance_activate_all();
    ASSERT_EQ(s.count(obj_subtitles::number), 2);
    obj_subtitles* second = nullptr;
    eng::world().for_each(obj_subtitles::number,
                          [&](eng::Instance& i) { second = static_cast<obj_subtitles*>(&i); });
    s.sim.run(200);
    // presklin_1 (308) adds nothing in the one Step that starts on 308, presklin_4 (692) goes on
    EXPECT_EQ(second->duration, 154 * 2 + 1 + 45 * 2);
    // presklin_1 meets 1 but never 270; presklin_4 never meets its frame 1
    EXPECT_EQ(second->sub_text, "Hello there.");
}

TEST(SubtitleDisplay, TheLineStandsInTheMiddleOfEachAspect) {
    struct Case {
        bool four_three, wide;
        double x, y, width;
    };
    const Case cases[] = {
        {true, true, 160, 150, 310}, // the 4:3 mode decides first
        {true, false, 160, 150, 310},
        {false, true, 214, 180, 360},
        {false, false, 192, 180, 360},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.four_three) + std::to_string(c.wide));
        Subtitles s;
        s.sim.g().camera_changed = c.four_three;
        s.sim.g().widescreen_on = c.wide;
        s.sim.g().txt_font = 3;
        s.sim.create<cs_presklin_area2_1>(0, 0, -10);
        s.sim.run(1);
        const std::vector<eng::DrawCall> calls = s.calls_of(s.subtitles()->id);
        ASSERT_EQ(calls.size(), 9u) << "eight outline copies and the line";
        for (std::size_t k = 0; k < calls.size(); ++k) {
            const eng::DrawCall& d = calls[k];
            EXPECT_TRUE(d.gui);
            EXPECT_EQ(d.kind, eng::DrawKind::Text);
            EXPECT_EQ(d.text, "Hello there.");
            EXPECT_EQ(d.font, 3);
            EXPECT_EQ(d.halign, eng::HAlign::Center);
            EXPECT_EQ(d.valign, eng::VAlign::Top);
            EXPECT_EQ(d.sep, 30);
            EXPECT_EQ(d.wrap, c.width);
            EXPECT_EQ(d.colour, k < 8 ? eng::c_black : eng::c_white);
            EXPECT_LE(std::abs(d.x - c.x), 1);
            EXPECT_LE(std::abs(d.y - c.y), 1);
        }
        EXPECT_EQ(calls.back().x, c.x);
        EXPECT_EQ(calls.back().y, c.y);
    }
}

TEST(SubtitleDisplay, OptionOffDrawsNothingButTheClockRuns) {
    Subtitles s;
    s.sim.g().subtitles_enabled = false;
    s.sim.create<cs_presklin_area2_1>(0, 0, -10);
    s.sim.run(3);
    EXPECT_TRUE(s.calls_of(s.subtitles()->id).empty());
    EXPECT_EQ(s.subtitles()->duration, 3);
    s.sim.g().subtitles_enabled = true;
    s.sim.run(1);
    EXPECT_EQ(s.calls_of(s.subtitles()->id).back().text, "Hello there.") << "due at once";
}

// Notes, in the End Step of the frame that destroys it (the world frees it when the frame ends),
// whether the subtitle object still lives and its count.
class Watch : public eng::Instance {
public:
    static constexpr int number = 941;
    obj_subtitles* sub = nullptr;
    bool alive = true;
    double duration = -1;
    void end_step() override {
        if (!sub) return;
        alive = sub->alive();
        duration = sub->duration;
        if (!alive) sub = nullptr;
    }
};

// The object goes in the first Step that finds a room fade or no scene, after one more timeline
// run, and gives the general font back.
TEST(SubtitleObject, GoesWithARoomFadeOrWithTheLastScene) {
    for (const bool fade : {true, false}) {
        SCOPED_TRACE(fade ? "a fade" : "no scene");
        Subtitles s;
        s.sim.object<Watch>("test_watch");
        s.sim.g().font = 5;
        s.sim.g().txt_font = 3;
        auto* scene = s.sim.create<cs_presklin_area2_1>(0, 0, -10);
        auto* watch = s.sim.create<Watch>(0, 0);
        watch->sub = s.subtitles();
        s.sim.run(10);
        ASSERT_TRUE(watch->alive);
        ASSERT_EQ(eng::draw_get_font(), 3);
        if (fade)
            eng::instance_create_depth<obj_fade>(0, 0, -1000);
        else
            eng::instance_destroy(scene);
        s.sim.run(1);
        EXPECT_FALSE(watch->alive);
        EXPECT_FALSE(s.exists(obj_subtitles::number));
        EXPECT_EQ(watch->duration, fade ? 11 : 10) << "the timeline's last run";
        EXPECT_EQ(eng::draw_get_font(), 5);
    }
}

TEST(SubtitleObject, TheIntroPutsItTwentyTwoPixelsRightInTheWideView) {
    for (const bool wide : {false, true}) {
        Subtitles s;
        s.sim.g().widescreen = wide;
        s.sim.create<cs_intro>(40, 30, 0);
        ASSERT_EQ(s.count(obj_subtitles::number), 1);
        EXPECT_EQ(s.subtitles()->x, wide ? 62 : 40);
        EXPECT_EQ(s.subtitles()->y, 30);
        EXPECT_EQ(s.subtitles()->depth, -1000);
    }
}

// The ending makes none of its own: one is made after its freeze and kept through the change to
// the credits room, where the ending's timeline runs; it goes once the ending has gone.
TEST(SubtitleObject, TheEndingShowsItsLinesInTheCreditsRoom) {
    Subtitles s(support::GameSim::Data::Package);
    ASSERT_TRUE(s.sim.start_without_hero(6));
    s.use_test_lines();
    s.sim.run(1);
    eng::instance_create_depth<cs_ending>(0, 0, -10);
    ASSERT_EQ(s.count(obj_subtitles::number), 1);
    EXPECT_TRUE(s.subtitles()->active()) << "made after the freeze";
    EXPECT_EQ(s.subtitles()->depth, -1000);
    s.sim.run(1);
    ASSERT_EQ(s.sim.room(), 5);
    ASSERT_NE(s.subtitles(), nullptr);
    EXPECT_EQ(s.subtitles()->sub_text, "The gong rang.");
    s.sim.run(1918);
    EXPECT_EQ(s.subtitles()->duration, 1919);
    EXPECT_EQ(s.subtitles()->sub_text, "The gong rang.");
    s.sim.run(1);
    EXPECT_EQ(s.subtitles()->sub_text, "") << "the blank cue at 1920";
    s.sim.run(100);
    EXPECT_TRUE(s.exists(cs_ending::number)) << "its picture outlasts its timeline";
    EXPECT_EQ(s.subtitles()->duration, 1972) << "stopped at the last frame";
    s.jump();
    EXPECT_FALSE(s.exists(cs_ending::number));
    s.sim.run(1);
    EXPECT_FALSE(s.exists(obj_subtitles::number));
}

TEST(SubtitleTimeline, EveryTimelineByItsName) {
    int named = 0;
    for (int lang = 0; lang < 7; ++lang)
        for (int row = 0; row < scene_count; ++row) {
            const std::string name = timeline_name({lang, row});
            const auto t = timeline_named(name);
            ASSERT_TRUE(t.has_value()) << name;
            EXPECT_EQ(t->lang, lang);
            EXPECT_EQ(t->row, row);
            ++named;
        }
    EXPECT_EQ(named, 364);
    EXPECT_EQ(timeline_name({3, scene_row_of("dashvel_3")}), "cs_sub_ger_dashvel_3");
    for (const char* bad : {"cs_sub_de_dashvel_3", "cs_sub_en_", "cs_sub_en_dashvel_9", "intro"})
        EXPECT_FALSE(timeline_named(bad).has_value()) << bad;
}

} // namespace
