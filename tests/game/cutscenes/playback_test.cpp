// The story-cutscene template: the frozen world, the voice, the focus hold, the skip and the end
// of the animation, the story effects and end actions on every way out.
#include "game/common/cutscene.hpp"
#include "game/common/dark_room.hpp"
#include "game/common/short_screens.hpp"
#include "tests/game/cutscenes/cutscene_rig.hpp"

#include <functional>

namespace {

using cutscene_test::Rig;
using namespace game;

constexpr int spr_scene = 950; // 4 frames
constexpr int snd_voice = 901, snd_music = 902;

// A scene as the story scenes are built: its voice, an effect in room 6, an end action.
class Scene : public story_cutscene {
public:
    static constexpr int number = 910;
    // The template takes a pointer to the global that holds the voice's sound number. A test binds
    // the voice, or unbinds it with -1, by setting that global before it makes the scene.
    Scene() : story_cutscene(&Globals::csa_presklin_area2_1) {}
    bool darkness = false;
    std::vector<std::string>* log = nullptr;

protected:
    bool keeps_darkness() const override { return darkness; }
    void story_effects() override {
        // The room check belongs to the scene, not to the template, which runs the effects from
        // the create.
        if (eng::room() == 6) global().health_amt = global().max_health;
    }
    // Each hook leaves its own mark: full health for the story effects, sword 2 for the skip, one
    // more on lanterntype for the end. Adding instead of setting would show end actions that ran
    // twice.
    void on_skip() override { global().swordtype = 2; }
    void end_actions() override { global().lanterntype += 1; }
};

// A second scene type that keeps the darkness overlay awake.
class DarkScene : public Scene {
public:
    static constexpr int number = 911;
    // Set in the constructor, so it already holds when the create decides what to freeze.
    DarkScene() { darkness = true; }
};

// A scene that notes the world, through probe, as its skip path reaches its own steps.
class OrderScene : public story_cutscene {
public:
    static constexpr int number = 912;
    OrderScene() : story_cutscene(&Globals::csa_presklin_area2_1) {}
    // The test has to set both members before the skip, because both hooks use them.
    std::function<std::string()> probe;
    std::vector<std::string>* notes = nullptr; // kept by the test: the scene is freed at its end

protected:
    void on_skip() override { notes->push_back("skip:" + probe()); }
    void end_actions() override { notes->push_back("end:" + probe()); }
};

// The scene types are children of par_cutscene with the four-frame picture, so a scene left alone
// ends in its fourth frame. Health starts at 2 of 8 so that the story effect has something to
// fill.
struct Playback : Rig {
    Playback() {
        sim.object<Scene>("test_scene", {.parent = par_cutscene::number, .sprite = spr_scene});
        sim.object<DarkScene>("test_dark_scene",
                              {.parent = par_cutscene::number, .sprite = spr_scene});
        sim.object<OrderScene>("test_order_scene",
                               {.parent = par_cutscene::number, .sprite = spr_scene});
        sim.sprite(spr_scene, 16, 16, 4);
        add_sound(snd_voice);
        add_sound(snd_music);
        sim.g().csa_presklin_area2_1 = snd_voice;
        enter(6, "instance obj_controls 0 0\ninstance input_controller_object 0 0\n"
                 "instance obj_win_arrow 5 5\ninstance obj_dark_room 0 0\n");
        // Looped music from before the scene. The handle is kept so that a test can ask about this
        // very playback and not about the sound number.
        music = eng::audio_play_sound(snd_music, 1, true);
        sim.g().health_amt = 2;
        sim.g().max_health = 8;
    }
    int music = -1;
};

TEST(Playback, CreateFreezesTheWorldAndPlaysTheVoice) {
    Playback s;
    auto* scene = s.sim.create<Scene>(0, 0, -10);
    EXPECT_FALSE(eng::audio_is_playing(s.music)) << "all sound stopped";
    EXPECT_TRUE(s.playing(snd_voice));
    // The front voice is the scene's own, because the create has stopped the music.
    EXPECT_EQ(s.sim.runner().audio.voices().front().priority, 1);
    EXPECT_FALSE(s.exists(game::obj_win_arrow::number));
    EXPECT_FALSE(s.exists(game::obj_dark_room::number)) << "the darkness is frozen with the rest";
    EXPECT_TRUE(s.exists(8)) << "the verbs stay current";
    EXPECT_TRUE(scene->active());
    EXPECT_EQ(s.sim.g().health_amt, 8) << "story effects already applied";
}

TEST(Playback, DarknessKeptAwakeWhenTheSceneSaysSo) {
    Playback s;
    // This type differs from Scene only in the darkness flag, so the overlay stays awake because
    // of keeps_darkness(). The arrow still freezes.
    s.sim.create<DarkScene>(0, 0, -10);
    EXPECT_TRUE(s.exists(game::obj_dark_room::number));
    EXPECT_FALSE(s.exists(game::obj_win_arrow::number));
}

TEST(Playback, AnimationEndWakesTheWorldAndLeavesTheVoicePlaying) {
    Playback s;
    s.sim.create<Scene>(0, 0, -10);
    s.sim.run(3);
    EXPECT_TRUE(s.exists(Scene::number));
    s.sim.run(1);
    EXPECT_FALSE(s.exists(Scene::number)) << "four frames of picture";
    EXPECT_TRUE(s.exists(game::obj_win_arrow::number));
    EXPECT_TRUE(s.playing(snd_voice));
    // lanterntype starts at 0, so 1 means that the end actions ran exactly once.
    EXPECT_EQ(s.sim.g().lanterntype, 1) << "end action";
    EXPECT_EQ(s.sim.g().swordtype, 1) << "the skip's own action only on the skip";
}

TEST(Playback, JumpSkipsEvenWithoutFocus) {
    Playback s;
    s.sim.create<Scene>(0, 0, -10);
    s.sim.run(1);
    s.focus(false);
    // Ten frames would carry the four-frame picture past its end if it kept moving.
    s.sim.run(10);
    EXPECT_TRUE(s.exists(Scene::number)) << "the picture holds without the focus";
    EXPECT_TRUE(s.paused(snd_voice));
    EXPECT_EQ(s.first(Scene::number)->image_speed, 0);
    // The verb is still read while the picture is held, and the skip also ends the voice that the
    // lost focus had paused.
    s.jump();
    EXPECT_FALSE(s.exists(Scene::number));
    EXPECT_FALSE(s.playing(snd_voice));
    EXPECT_TRUE(s.exists(game::obj_win_arrow::number));
    EXPECT_EQ(s.sim.g().swordtype, 2);
    EXPECT_EQ(s.sim.g().lanterntype, 1);
}

// The skip: the voice stopped, every instance awake, the sound resumed, then the end actions,
// and the scene destroyed last.
TEST(Playback, TheSkipsStepsInOrder) {
    Playback s;
    auto* scene = s.sim.create<OrderScene>(0, 0, -10);
    std::vector<std::string> notes;
    scene->notes = &notes;
    // Started after the create, which stops all sound; started earlier it would be gone before the
    // skip.
    const int other = eng::audio_play_sound(snd_music, 1, false); // a sound of the scene's time
    // The lambda refers to locals of the test. That holds because the jump below ends the scene
    // while they still exist.
    scene->probe = [&] {
        std::string n = s.playing(snd_voice) ? "voice" : "silent";
        n += s.exists(game::obj_win_arrow::number) ? ",awake" : ",frozen";
        n += s.paused(snd_music) ? ",paused" : ",running";
        n += scene->alive() ? ",here" : ",gone";
        return n;
    };
    s.sim.run(1);
    // The lost focus pauses the sounds. Without it the step that resumes them would leave nothing
    // to see.
    s.focus(false);
    s.sim.run(2);
    ASSERT_TRUE(s.paused(snd_music));
    s.jump();
    // A paused sound still counts as playing, so the first note can name the voice. on_skip() runs
    // before the steps, and end_actions() finds them done with the scene still alive.
    EXPECT_EQ(notes, (std::vector<std::string>{"skip:voice,frozen,paused,here",
                                               "end:silent,awake,running,here"}));
    EXPECT_FALSE(s.exists(OrderScene::number));
    EXPECT_TRUE(eng::audio_is_playing(other));
}

TEST(Playback, FocusReturnsWhereItLeft) {
    Playback s;
    auto* scene = s.sim.create<Scene>(0, 0, -10);
    s.sim.run(1);
    const double frame = scene->image_index;
    s.focus(false);
    s.sim.run(5);
    EXPECT_EQ(scene->image_index, frame);
    s.focus(true);
    s.sim.run(1);
    EXPECT_EQ(scene->image_speed, 1);
    // The picture goes on by one from where it stopped; the five frames without focus are not
    // caught up.
    EXPECT_EQ(scene->image_index, frame + 1);
    EXPECT_FALSE(s.paused(snd_voice));
}

TEST(Playback, OutsideItsRoomTheCreateChangesNothing) {
    Playback s;
    s.sim.room_text(Rig::room_text(7));
    // Set again after the room change, so that the comparison starts from a known value below the
    // maximum.
    s.sim.g().health_amt = 2;
    s.sim.create<Scene>(0, 0, -10);
    EXPECT_EQ(s.sim.g().health_amt, 2);
    s.jump();
    EXPECT_EQ(s.sim.g().lanterntype, 1) << "end actions still run";
}

TEST(Playback, UnboundVoiceLeavesTheSceneSilentButWorking) {
    Playback s;
    // Has to come before the create, which plays whatever the global names at that moment.
    s.sim.g().csa_presklin_area2_1 = -1;
    s.sim.create<Scene>(0, 0, -10);
    EXPECT_TRUE(s.sim.runner().audio.voices().empty());
    // The end depends on the picture alone, so four frames still finish a scene without a voice.
    s.sim.run(4);
    EXPECT_FALSE(s.exists(Scene::number));
}

TEST(Playback, ParentStepClearsTheVibrationRequest) {
    Playback s;
    // A bare parent without a story scene's hooks, so it must be the parent's own Step that clears
    // the flag.
    eng::instance_create_depth(0, 0, 0, par_cutscene::number);
    s.sim.g().rumble = true;
    s.sim.run(1);
    EXPECT_FALSE(s.sim.g().rumble);
}

} // namespace
