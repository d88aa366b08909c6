// The fifty story cutscenes: each one, started as a villager starts it, plays alone with its
// voice and picture, holds without the focus and ends on the jump verb; its story effect happens
// in its own room only; the end actions of the trap and of the fisherman's first scene.
#include "engine/core/numbers.hpp"
#include "game/common/bosses.hpp"
#include "game/common/dark_room.hpp"
#include "game/common/scene_table.hpp"
#include "game/common/story_scenes.hpp"
#include "game/common/subtitles.hpp"
#include "game/subtitles/lines.hpp"
#include "tests/game/cutscenes/cutscene_rig.hpp"

#include <functional>
#include <map>

namespace {

using cutscene_test::Rig;
using namespace game;
using G = Globals;

// Starts a scene in its Step as the villagers do, and goes on with its event afterwards.
class Villager : public eng::Instance {
public:
    static constexpr int number = 940;
    // The object number of the scene to start, or -1 for none. A test writes it, and the next step
    // uses it up.
    int scene = -1;
    // Set only after the create call has returned, so it stays false if starting a scene cuts
    // short the event that started it.
    bool finished = false;
    void step() override {
        if (scene < 0) return;
        const G& g = global();
        eng::instance_create_depth(g.view_center_x, g.view_center_y, -10, scene);
        // Cleared at once so that one request starts one scene. Left set, the villager would start
        // the scene again as soon as it was active after the end.
        scene = -1;
        finished = true;
    }
};

// Drops rows 0 and 1 of the scene table by position, so those two must stay first. An index into
// this span is two lower than the same row's index in scenes().
std::span<const Scene> story_rows() {
    return scenes().subspan(2); // the intro and the ending have classes of their own
}

// Instances that are alive but frozen are left out, which is how a test sees what a scene has put
// to sleep. The pointers belong to the world, so use the list before running another frame.
std::vector<const eng::Instance*> active_instances() {
    std::vector<const eng::Instance*> out;
    for (const eng::Instance* i : eng::world().all_instances())
        if (i->alive() && i->active()) out.push_back(i);
    return out;
}

// The game frames a picture plays at image speed 1, counted as the runner counts them.
int frames_to_end(const eng::SpriteInfo& s) {
    // The speed is added frame by frame instead of dividing once, so any rounding builds up as it
    // does in play. A picture of 10 frames at speed 0.25 gives 40.
    double index = 0;
    int n = 0;
    // The cap ends the loop for a picture whose speed is 0, which would never reach its end.
    while (!eng::ge(index, s.frames) && n < 100000) {
        index += s.speed;
        ++n;
    }
    return n;
}

// One rig serves all the rows in turn. Each pass has the villager start a scene, checks who is
// awake and what was heard, takes the focus away and gives it back, then skips. The skip must
// leave the villager active, or the next row could not be started.
TEST(StoryScenes, EachPlaysAloneWithItsVoiceAndPictureHoldsWithoutFocusAndEndsOnJump) {
    Rig s(support::GameSim::Data::Package);
    s.sim.object<Villager>("test_villager");
    ASSERT_TRUE(s.sim.start_without_hero(6));
    auto* villager = s.sim.create<Villager>(100, 100);
    // Present for all the rows: a row with the dark flag must keep it awake, and any other row
    // must freeze it.
    eng::instance_create_depth<obj_dark_room>(0, 0, -490);
    std::vector<std::string> calls;
    s.sim.runner().audio.call_log = [&](std::string_view c) { calls.emplace_back(c); };
    s.sim.run(2);
    ASSERT_EQ(story_rows().size(), 50u);
    for (const Scene& row : story_rows()) {
        SCOPED_TRACE(std::string(row.name));
        // Emptied for each row so that the search below finds this scene's stop call and not one
        // from the row before.
        calls.clear();
        villager->scene = row.number;
        villager->finished = false;
        // The single frame in which the villager's step creates the scene.
        s.sim.run(1);
        EXPECT_TRUE(villager->finished) << "the creator's event runs to its end";

        // only the scene, the verbs' object, one new subtitle object and the darkness it keeps
        const eng::Instance* scene = s.first(row.number);
        ASSERT_NE(scene, nullptr);
        // A multiset, so a second subtitle object or a second copy of the scene fails the
        // comparison. The villager is not among the wanted objects, which also proves that it is
        // frozen.
        std::multiset<int> awake;
        for (const eng::Instance* i : active_instances())
            awake.insert(i->object_index);
        std::multiset<int> want = {row.number, 8, obj_subtitles::number};
        if (row.story.dark) want.insert(obj_dark_room::number);
        EXPECT_EQ(awake, want);
        // The log shows the sound as a whole number, so the handle is cast before it is turned
        // into text.
        const std::string voice = "audio_play_sound(" +
                                  std::to_string(static_cast<int>(s.sim.g().*row.voice)) +
                                  ", 1, false)";
        // the creator's frame: all sound stopped, then the voice
        std::size_t stop = 0;
        while (stop < calls.size() && calls[stop].find(": audio_stop_all()") == std::string::npos)
            ++stop;
        // Fails when no stop call was logged or when it was the last call, and so guards the index
        // used on the next line.
        ASSERT_LT(stop + 1, calls.size());
        EXPECT_NE(calls[stop + 1].find(": " + voice), std::string::npos) << calls[stop + 1];

        // its picture lasts at least as long as its timelines count
        const eng::SpriteInfo* picture = s.sim.world().sprites.find(scene->sprite_index);
        ASSERT_NE(picture, nullptr);
        // A longer picture is accepted here. A shorter one would end the scene before its
        // timelines had counted to their last frame.
        EXPECT_GE(frames_to_end(*picture), row.last_frame);

        // Gives the picture and the subtitle clock a few frames of running before their values are
        // taken for the hold.
        s.sim.run(3);
        const auto* subtitles = eng::first<obj_subtitles>();
        ASSERT_NE(subtitles, nullptr);
        // Copies, because both objects stay alive and their members are read again after the
        // frames without focus.
        const double index = scene->image_index, count = subtitles->duration;
        s.focus(false);
        s.sim.run(3);
        EXPECT_EQ(scene->image_index, index) << "the picture holds";
        EXPECT_EQ(subtitles->duration, count) << "the subtitle clock holds";
        for (const auto& v : s.sim.runner().audio.voices())
            EXPECT_TRUE(v.paused);
        s.focus(true);
        s.sim.run(1);
        // Shows that the hold was caused by the focus alone: one frame with the focus back moves
        // the picture on.
        EXPECT_GT(scene->image_index, index);

        s.jump();
        EXPECT_FALSE(s.exists(row.number));
        EXPECT_TRUE(villager->active()) << "the world runs again";
        // The scene is gone directly after the jump, but its subtitle object needs this further
        // frame to notice and go.
        s.sim.run(1);
        EXPECT_FALSE(s.exists(obj_subtitles::number)) << "the subtitle object follows";
    }
}

// A picture's end is the scene's end: the scene lives its picture's number of frames, its creation
// frame included, and the cue one below the last frame shows in the last of them.
TEST(StoryScenes, ThePictureEndsTheSceneOnItsLastFrame) {
    Rig s(support::GameSim::Data::Package);
    ASSERT_TRUE(s.sim.start_without_hero(6));
    s.sim.run(1);
    SubtitleLines lines;
    std::vector<std::string> errors;
    // Two cues replace the real text of this scene: one at its start and one at 140, just below
    // its end. The 140 has to follow if the scene's last frame is ever changed.
    lines.parse(0, "wscar_2 1 \"first\"\nwscar_2 140 \"last\"\n", "test", errors);
    ASSERT_TRUE(errors.empty());
    // Set before the scene is created, so the test's lines are in place from its first frame. The
    // language set next is 0 because the lines were parsed for language 0.
    s.sim.g().subtitle_lines = std::make_shared<SubtitleLines>(lines);
    s.sim.g().lang = 0;
    // The row number counts from the start of the whole table, so it indexes scenes() and not
    // story_rows().
    const int last = scenes()[static_cast<std::size_t>(scene_row_of("wscar_2"))].last_frame;
    const auto* scene = eng::instance_create_depth<cs_wrenscar_area2_2>(0, 0, -10);
    const eng::SpriteInfo* picture = s.sim.world().sprites.find(scene->sprite_index);
    ASSERT_NE(picture, nullptr);
    // Equality is needed here, unlike in the test above: the count below compares the scene's life
    // with this same number.
    ASSERT_EQ(frames_to_end(*picture), last) << "the scene's picture ends with its timelines";
    int frames = 1; // the creation frame
    std::string shown;
    // The frame in which the scene disappears is counted too, hence the minus one after the loop.
    // A scene of 3 frames would leave frames at 4. The limit stops the test if the scene never
    // ends.
    while (s.exists(cs_wrenscar_area2_2::number) && frames < 1000) {
        s.sim.run(1);
        ++frames;
        // Overwritten in each frame that has a subtitle object, so after the loop it holds the
        // last text seen.
        if (const auto* sub = eng::first<obj_subtitles>()) shown = sub->sub_text;
    }
    EXPECT_EQ(frames - 1, last) << "frames the scene existed";
    EXPECT_EQ(shown, "last");
}

// ---- story effects ---------------------------------------------------------------------------

struct Effect {
    // Object number of the scene, matched against Scene::number when cases are looked up.
    int scene;
    int room;
    // Runs after the room has started and before the scene is created, and puts the globals where
    // the effect, or its refusal, can be seen.
    std::function<void(G&)> setup;
    std::function<void(G&)> expect; // in the story room; elsewhere nothing changes
    // Names the case in the failure output.
    const char* what;
};

// Health starts at 2 of 8 so that a refill shows as 8, and the flags start false so that raising
// them shows.
void base(G& g) {
    g.health_amt = 2;
    g.max_health = 8;
    g.health_event = false;
    g.canteen_full = false;
    g.lifeup = 0;
}

// clang-format off
const Effect effects[] = {
    {58, 7, base, [](G& g) {
         EXPECT_EQ(g.health_amt, 8); EXPECT_TRUE(g.canteen_full == true); EXPECT_TRUE(g.health_event);
     }, "Jorla: refill, canteen, heart"},
    {58, 7, [](G& g) { base(g); g.canteen_full = true; }, [](G& g) {
         EXPECT_TRUE(g.canteen_full == true); EXPECT_EQ(g.health_amt, 8);
     }, "Jorla with a full canteen"},
    {58, 7, [](G& g) { base(g); g.hero_mode = true; }, [](G& g) {
         // Only hero_mode differs from the first case: health still goes from 2 to 8, but
         // canteen_full stays false.
         EXPECT_TRUE(g.canteen_full == false); EXPECT_EQ(g.health_amt, 8);
     }, "Jorla in hero mode: the canteen stays dry"},
    {65, 19, [](G& g) { base(g); g.lifeup = 1; g.dashvel_life = false; }, [](G& g) {
         // The step goes from 1 to 2 and dashvel_life records that it was given.
         EXPECT_EQ(g.lifeup, 2); EXPECT_TRUE(g.dashvel_life == true); EXPECT_TRUE(g.health_event);
     }, "Dashvel's end: one step of lifeup"},
    {65, 19, [](G& g) { base(g); g.lifeup = 3; g.dashvel_life = false; }, [](G& g) {
         // 3 is the top: no step is added and dashvel_life stays false, yet health_event is still
         // raised.
         EXPECT_EQ(g.lifeup, 3); EXPECT_TRUE(g.dashvel_life == false); EXPECT_TRUE(g.health_event);
     }, "Dashvel's end at lifeup 3"},
    {65, 19, [](G& g) { base(g); g.dashvel_life = true; }, [](G& g) {
         // With dashvel_life already true, lifeup stays at the 0 that base set, so the step cannot
         // be had twice.
         EXPECT_EQ(g.lifeup, 0); EXPECT_TRUE(g.health_event);
     }, "Dashvel's end once given"},
    {67, 42, [](G& g) { g.dashvel_trap_active = true; }, [](G& g) {
         EXPECT_FALSE(g.dashvel_trap_active);
     }, "the trap disarmed"},
    {68, 14, [](G& g) { base(g); g.swordtype = 1; }, [](G& g) {
         EXPECT_EQ(g.swordtype, 2); EXPECT_EQ(g.health_amt, 8); EXPECT_TRUE(g.health_event);
     }, "Ressa: the sword"},
    {68, 14, [](G& g) { base(g); g.swordtype = 3; }, [](G& g) {
         // The scene raises swordtype from 1 to 2 but must not pull a 3 down to 2. The refill
         // comes all the same.
         EXPECT_EQ(g.swordtype, 3); EXPECT_EQ(g.health_amt, 8);
     }, "Ressa with the best sword"},
    {69, 14, base, [](G& g) { EXPECT_EQ(g.health_amt, 8); EXPECT_TRUE(g.health_event); }, "Ressa again"},
    {73, 23, [](G& g) { g.item_unlocked_canteen = false; }, [](G& g) {
         EXPECT_TRUE(g.item_unlocked_canteen == true);
     }, "Iseth: the canteen"},
    {74, 25, [](G& g) { g.lanterntype = 0; }, [](G& g) { EXPECT_EQ(g.lanterntype, 1); }, "Tessik: the lantern"},
    {74, 25, [](G& g) { g.lanterntype = 2; }, [](G& g) { EXPECT_EQ(g.lanterntype, 2); }, "Tessik, lantern 2"},
    {76, 29, [](G& g) { base(g); g.lifeup = 2; g.fairy_life = false; }, [](G& g) {
         EXPECT_EQ(g.lifeup, 3); EXPECT_TRUE(g.fairy_life == true); EXPECT_EQ(g.health_amt, 8);
         EXPECT_TRUE(g.health_event);
     }, "the fairies' heart"},
    {76, 29, [](G& g) { base(g); g.lifeup = 3; g.fairy_life = false; }, [](G& g) {
         EXPECT_EQ(g.lifeup, 3); EXPECT_TRUE(g.fairy_life == false); EXPECT_TRUE(g.health_event);
     }, "the fairies at lifeup 3"},
    {77, 29, base, [](G& g) {
         EXPECT_EQ(g.health_amt, 8); EXPECT_TRUE(g.canteen_full == true); EXPECT_TRUE(g.health_event);
     }, "the fairies' water"},
    {80, 32, [](G& g) { g.item_unlocked_pomvel_berries = true; g.item_unlocked_gloves_of_power = false; },
     [](G& g) {
         // The berries open the way to the gloves but are not used up by them.
         EXPECT_TRUE(g.item_unlocked_gloves_of_power == true);
         EXPECT_TRUE(g.item_unlocked_pomvel_berries == true);
     }, "the crone's gloves"},
    {80, 32, [](G& g) { g.item_unlocked_pomvel_berries = false; g.item_unlocked_gloves_of_power = false; },
     [](G& g) { EXPECT_TRUE(g.item_unlocked_gloves_of_power == false); }, "the crone without berries"},
    {82, 36, [](G& g) { g.shieldtype = 1; }, [](G& g) { EXPECT_EQ(g.shieldtype, 2); }, "Ilvane's shield"},
    {82, 36, [](G& g) { g.shieldtype = 2; }, [](G& g) { EXPECT_EQ(g.shieldtype, 2); }, "Ilvane, shield 2"},
    {87, 47, [](G& g) { g.lanterntype = 1; }, [](G& g) { EXPECT_EQ(g.lanterntype, 2); }, "Fentiro's lantern"},
    {87, 47, [](G& g) { g.lanterntype = 0; }, [](G& g) { EXPECT_EQ(g.lanterntype, 0); }, "Fentiro, no lantern"},
    {92, 54, [](G& g) { base(g); g.lifeup = 2; g.daughter_life = false; }, [](G& g) {
         EXPECT_EQ(g.lifeup, 3); EXPECT_TRUE(g.daughter_life == true); EXPECT_EQ(g.health_amt, 8);
         EXPECT_TRUE(g.health_event);
     }, "the daughter's heart"},
    {92, 54, [](G& g) { base(g); g.lifeup = 3; g.daughter_life = false; }, [](G& g) {
         EXPECT_EQ(g.lifeup, 3); EXPECT_TRUE(g.daughter_life == false); EXPECT_TRUE(g.health_event);
     }, "the daughter at lifeup 3"},
    {93, 54, base, [](G& g) { EXPECT_EQ(g.health_amt, 8); EXPECT_TRUE(g.health_event); }, "the daughter again"},
    {95, 55, [](G& g) { base(g); g.swordtype = 2; }, [](G& g) {
         EXPECT_EQ(g.swordtype, 3); EXPECT_EQ(g.health_amt, 8); EXPECT_TRUE(g.health_event);
     }, "the smith's sword"},
    {95, 55, [](G& g) { base(g); g.swordtype = 3; }, [](G& g) {
         EXPECT_EQ(g.swordtype, 3); EXPECT_TRUE(g.health_event);
     }, "the smith, sword 3"},
    {99, 60, [](G& g) { g.quolmar_1_dead = false; }, [](G& g) { EXPECT_TRUE(g.quolmar_1_dead == true); },
     "Quolmar's first fight won"},
    {104, 69, [](G& g) { g.lanterntype = 2; }, [](G& g) { EXPECT_EQ(g.lanterntype, 3); }, "the lantern of vision"},
    {104, 69, [](G& g) { g.lanterntype = 0; }, [](G& g) { EXPECT_EQ(g.lanterntype, 0); }, "no lantern to raise"},
};
// clang-format on

// Every global as text, to see that nothing changed.
std::map<std::string, std::string> snapshot(G& g) {
    std::map<std::string, std::string> out;
    // Covers the members that each visits. Strings are taken as they are, a Value through its own
    // string(), and the rest through std::to_string, which writes a double with six decimals, so a
    // smaller change would not show.
    g.each([&](const char* name, const auto& v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::string>)
            out[name] = v;
        else if constexpr (std::is_same_v<T, Value>)
            out[name] = v.string();
        else
            out[name] = std::to_string(v);
    });
    return out;
}

// Works without the data package: the rooms are small ones made here.
struct Rooms : Rig {
    Rooms() {
        // Room 6 is the neutral one, and the others are the rooms named in the effects table. An
        // effect in a new room needs that room added here.
        for (int r : {6, 7, 14, 19, 23, 25, 29, 32, 36, 42, 47, 54, 55, 60, 69})
            add_room(r, "instance obj_win_arrow 5 5\n");
    }
    void play(int room) {
        sim.world().start_room(room);
        sim.run(1);
    }
};

TEST(StoryEffects, EachInItsRoom) {
    for (const Effect& e : effects) {
        SCOPED_TRACE(e.what);
        // A new rig for each case, so nothing one scene changed can reach the next.
        Rooms s;
        s.play(e.room);
        e.setup(s.sim.g());
        eng::instance_create_depth(0, 0, -10, e.scene);
        // No frame is run before the check that follows, so the effect has to happen within the
        // creation itself.
        e.expect(s.sim.g());
        s.jump();
        e.expect(s.sim.g()); // a skip keeps it
    }
}

// In any other room a scene's Create changes no global, with the globals set up so that its
// effect would change some.
TEST(StoryEffects, NoneOutsideTheStoryRoom) {
    for (const Scene& row : story_rows()) {
        SCOPED_TRACE(std::string(row.name));
        // Points into the effects table, or at plain below, which lives until this row is done.
        std::vector<const Effect*> cases;
        for (const Effect& e : effects)
            if (e.scene == row.number) cases.push_back(&e);
        // A scene without a table entry is still tried once, from the base values. Its empty
        // expect is never called in this test.
        const Effect plain{row.number, -1, base, nullptr, "a scene without an effect"};
        if (cases.empty()) cases.push_back(&plain);
        for (const Effect* e : cases) {
            Rooms s;
            // No entry of the effects table has room 6 as its story room.
            s.play(6);
            e->setup(s.sim.g());
            // Taken after the setup, so the setup's own writes do not count as changes.
            const auto before = snapshot(s.sim.g());
            eng::instance_create_depth(0, 0, -10, row.number);
            EXPECT_EQ(snapshot(s.sim.g()), before) << e->what;
        }
    }
}

// ---- end actions -----------------------------------------------------------------------------

// Runs a scene to its end: skipped by the jump verb, or played out to the picture's end.
void finish(Rig& s, int scene, bool skip) {
    // One frame passes before either way of ending is tried. The 2000 frames below bound the wait
    // for a picture that never ends.
    s.sim.run(1);
    if (skip)
        s.jump();
    else
        for (int k = 0; k < 2000 && s.exists(scene); ++k)
            s.sim.run(1);
    // A failed ASSERT leaves only this helper, and the calling test goes on.
    ASSERT_FALSE(s.exists(scene));
}

TEST(StoryEndActions, TheTrapStartsTheFirstDashvelFightInAnyRoomEitherWay) {
    Rig s(support::GameSim::Data::Package);
    ASSERT_TRUE(s.sim.start_without_hero(6));
    struct Case {
        int room;
        bool skip;
    };
    // The two cases cover both the rooms and the ways of ending: skipped in room 42, played out in
    // room 6.
    for (const Case c : {Case{42, true}, Case{6, false}}) {
        SCOPED_TRACE(std::to_string(c.room) + (c.skip ? " skipped" : " played out"));
        s.sim.world().start_room(c.room);
        s.sim.run(1);
        // Clears any boss the room brought along, so that the one counted later can only come from
        // the scene's end.
        eng::instance_destroy(obj_dashvel_1::number);
        eng::instance_create_depth<cs_fortress_dolvane6_1>(0, 0, -10);
        s.sim.run(5);
        EXPECT_FALSE(s.exists(obj_dashvel_1::number));
        finish(s, cs_fortress_dolvane6_1::number, c.skip);
        ASSERT_EQ(s.count(obj_dashvel_1::number), 1);
        const eng::Instance* boss = s.first(obj_dashvel_1::number);
        EXPECT_EQ(boss->xstart, 97) << "where it was made; the fight moves it at once";
        EXPECT_EQ(boss->ystart, 178);
        EXPECT_EQ(boss->depth, -10);
    }
}

// Skipping the fisherman's first scene raises the sword from 1 to 2 in any room; played out
// elsewhere it gives nothing.
TEST(StoryEndActions, TheFishermansFirstSceneRaisesTheSwordOnTheSkipInAnyRoom) {
    Rig s(support::GameSim::Data::Package);
    ASSERT_TRUE(s.sim.start_without_hero(6));
    struct Case {
        double sword;
        bool skip;
        double after;
    };
    // A sword of 1 becomes 2 on the skip, a 3 is not lowered, and a scene played out in room 6
    // leaves the 1 alone.
    for (const Case c : {Case{1, true, 2}, Case{3, true, 3}, Case{1, false, 1}}) {
        SCOPED_TRACE(std::to_string(c.sword) + (c.skip ? " skipped" : " played out"));
        s.sim.g().swordtype = c.sword;
        eng::instance_create_depth<cs_emberwick_area3_1>(0, 0, -10);
        EXPECT_EQ(s.sim.g().swordtype, c.sword) << "the Create gives nothing here";
        // The finish also checks that the scene is gone, so the next case starts without a
        // leftover.
        finish(s, cs_emberwick_area3_1::number, c.skip);
        EXPECT_EQ(s.sim.g().swordtype, c.after);
    }
}

} // namespace
