// The intro and the ending: what each freezes and keeps awake, the intro's skip and end through
// the room fade, its background's clock, and the ending's unlocks written to "extras".
#include "engine/io/ini.hpp"
#include "game/common/controller.hpp"
#include "game/common/cutscene_fades.hpp"
#include "game/common/fade.hpp"
#include "game/common/intro_ending.hpp"
#include "tests/game/cutscenes/cutscene_rig.hpp"

namespace {

using cutscene_test::Rig;
using namespace game;

constexpr int spr_scene = 950; // a test picture of 4 frames
constexpr int snd_voice = 901;

// Room 6 with the controls, the input object and an arrow. The arrow has no part in the scenes, so
// it stands for the rest of the world that they freeze. Both voice globals name the same test
// tone, so one sound number serves the intro and the ending.
struct Intro : Rig {
    Intro() {
        sim.sprite(spr_scene, 16, 16, 4);
        add_sound(snd_voice);
        sim.g().csa_intro = snd_voice;
        sim.g().csa_ending = snd_voice;
        enter(6, "instance obj_controls 0 0\ninstance input_controller_object 0 0\n"
                 "instance obj_win_arrow 5 5\n");
    }
};

TEST(IntroCutscene, CreateFreezesAllButWhatItNeeds) {
    Intro s;
    auto* c = s.sim.create<obj_controller>(0, 0);
    // This flag and the two globals below start true, so finding them false at the end shows that
    // the intro's create cleared them.
    c->new_variable_set = true;
    s.sim.g().play_intro = true;
    s.sim.g().first_run = true;
    auto* fade = eng::instance_create_depth<obj_fade_intro>(0, 0, -1000);
    auto* bg = eng::instance_create_depth<cs_intro_bg>(0, 0, 10);
    // Both are put to sleep before the intro exists. Finding them active afterwards shows that its
    // create wakes them itself, not merely that the freeze passes over them.
    eng::instance_deactivate_object(obj_fade_intro::number);
    eng::instance_deactivate_object(cs_intro_bg::number);
    auto* intro = eng::instance_create_depth<cs_intro>(0, 0, 0);
    EXPECT_FALSE(s.exists(611)) << "the world is frozen";
    EXPECT_TRUE(s.exists(8));
    EXPECT_TRUE(fade->active());
    EXPECT_TRUE(bg->active());
    EXPECT_TRUE(c->active());
    EXPECT_TRUE(s.playing(snd_voice));
    EXPECT_EQ(s.sim.runner().audio.voices().front().priority, 10);
    EXPECT_FALSE(intro->pressed);
    EXPECT_FALSE(s.sim.g().play_intro);
    EXPECT_FALSE(s.sim.g().first_run);
    EXPECT_FALSE(c->new_variable_set);
}

TEST(IntroCutscene, JumpStopsTheVoiceAndWaitsForTheFadeToChangeTheRoom) {
    Intro s;
    auto* intro = eng::instance_create_depth<cs_intro>(30, 40, 0);
    // Any value other than 4 will do: the check after the press then proves that the skip writes
    // the destination itself.
    s.sim.g().room_destination = 12;
    s.sim.run(5);
    s.jump();
    EXPECT_TRUE(intro->pressed);
    EXPECT_FALSE(s.playing(snd_voice));
    EXPECT_EQ(s.sim.g().room_destination, 4);
    const obj_fade* f = eng::first<obj_fade>();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->depth, -1000);
    EXPECT_EQ(f->x, 30);
    // The intro outlives the first press while it waits for the fade, so it is still there to see
    // this one.
    s.jump();
    EXPECT_EQ(eng::instance_number<obj_fade>(), 1) << "a second press does nothing";
    // The fade draws in the frame of the first press and in that of the second, so 1 + 1 + 22
    // makes 24 draws, one short of the room change.
    s.sim.run(22);
    EXPECT_EQ(s.sim.room(), 6);
    EXPECT_TRUE(s.exists(cs_intro::number));
    s.sim.run(1);
    EXPECT_EQ(s.sim.room(), 4) << "the 25th draw of the fade";
    EXPECT_FALSE(s.exists(cs_intro::number));
}

TEST(IntroCutscene, AnimationEndStartsTheFadeWithoutTouchingTheDestination) {
    Intro s;
    auto* intro = eng::instance_create_depth<cs_intro>(0, 0, 0);
    // The picture moves one of its four frames per game frame: three runs pass without a fade and
    // the fourth makes it.
    intro->sprite_index = spr_scene;
    s.sim.g().room_destination = 79;
    s.sim.run(3);
    EXPECT_FALSE(eng::instance_exists<obj_fade>());
    s.sim.run(1);
    EXPECT_TRUE(eng::instance_exists<obj_fade>()) << "four frames of picture";
    // Here the intro goes in the same frame, while after a skip it stays until the room changes.
    EXPECT_FALSE(s.exists(cs_intro::number));
    EXPECT_TRUE(s.playing(snd_voice)) << "the voice is not stopped";
    EXPECT_EQ(s.sim.g().room_destination, 79);
}

TEST(IntroCutscene, FocusLossFreezesPictureSoundAndBackground) {
    Intro s;
    auto* intro = eng::instance_create_depth<cs_intro>(0, 0, 0);
    intro->sprite_index = spr_scene;
    auto* bg = eng::instance_create_depth<cs_intro_bg>(0, 0, 10);
    s.sim.run(2);
    s.focus(false);
    // Two of the four picture frames are used up, so 20 more would run well past the end if the
    // picture were not held. The background's count must stay at 2 and reach 3 with the first
    // focused frame.
    s.sim.run(20);
    EXPECT_EQ(intro->image_speed, 0);
    EXPECT_TRUE(s.paused(snd_voice));
    EXPECT_EQ(bg->duration, 2);
    EXPECT_FALSE(eng::instance_exists<obj_fade>()) << "the picture cannot end without focus";
    s.focus(true);
    s.sim.run(1);
    EXPECT_FALSE(s.paused(snd_voice));
    EXPECT_EQ(bg->duration, 3);
}

TEST(IntroBackground, Timeline) {
    Intro s;
    // The background goes when the intro does, so an intro has to stand here through the whole
    // run. It is not given the test picture, whose four frames would end it long before the change
    // at 210.
    eng::instance_create_depth<cs_intro>(0, 0, 0);
    auto* bg = eng::instance_create_depth<cs_intro_bg>(0, 0, 10);
    // Starts from another picture, so that the first cue, picture 0 in frame 1, is a visible
    // change.
    bg->image_index = 2;
    struct Cue {
        int at;
        double picture;
    };
    // Frames count from 1. Neighbouring cues must differ in their picture, because the check one
    // frame before each change relies on it.
    const Cue cues[] = {{1, 0},    {210, 1},  {462, 0},  {606, 2}, {1086, 1},
                        {1248, 2}, {1470, 0}, {1614, 2}, {1836, 0}};
    int frame = 0;
    for (const Cue& c : cues) {
        // Stops one frame short of the cue: for 210, with frame at 1, it runs 208 frames and
        // stands at 209. The single run below then lands on the cue.
        s.sim.run(c.at - 1 - frame);
        if (c.at > 1) {
            EXPECT_NE(bg->image_index, c.picture) << "before " << c.at;
        }
        s.sim.run(1);
        frame = c.at;
        EXPECT_EQ(bg->image_index, c.picture) << "at " << c.at;
        EXPECT_EQ(bg->image_speed, 0);
    }
    // From the last cue at 1836 this runs 269 frames, to 2105, the last frame that ends with the
    // background still there.
    s.sim.run(2105 - frame);
    EXPECT_TRUE(s.exists(cs_intro_bg::number));
    s.sim.run(1);
    EXPECT_FALSE(s.exists(cs_intro_bg::number)) << "frame 2106";
}

TEST(IntroBackground, GoesWithTheIntro) {
    Intro s;
    auto* intro = eng::instance_create_depth<cs_intro>(0, 0, 0);
    eng::instance_create_depth<cs_intro_bg>(0, 0, 10);
    s.sim.run(3);
    eng::instance_destroy(intro);
    s.sim.run(1);
    EXPECT_FALSE(s.exists(cs_intro_bg::number));
}

// The four "extras" keys exactly as the ending writes them.
std::string extras(Rig& rig) {
    eng::ini_open("savedata.ini");
    std::string out;
    // A key absent from the file reads as "-" and so fails the comparison. Each pair ends in a
    // space, hence the space at the end of the expected texts.
    for (const char* key : {"hmode", "unlocked", "cheats_u", "gbeat"})
        out += std::string(key) + "=" + eng::ini_read_string("extras", key, "-").string() + " ";
    eng::ini_close();
    (void)rig;
    return out;
}

TEST(EndingCutscene, UnlockRules) {
    struct Case {
        double game_beaten;
        bool hero_mode;
        double character;
        const char* file; // "extras" before, as read back at start
        const char* written;
    };
    // In these rows hero mode sets unlocked, character 2 sets cheats_u, and hmode is set by the
    // one row in normal mode with character 0. gbeat may rise but does not fall: 1 becomes 2 with
    // character 0 and 4 with character 2, while 3 and 5 stay.
    const Case cases[] = {
        // first ending, normal mode, the hero: hero mode unlocked, the other texts kept
        {0, false, 0, "hmode=\"0\"\r\nunlocked=\"0\"\r\ncheats_u=\"0\"\r\n",
         "hmode=1 unlocked=0 cheats_u=0 gbeat=0.000000 "},
        {1, true, 0, "", "hmode=0 unlocked=1 cheats_u=0 gbeat=2.000000 "},
        {3, true, 0, "", "hmode=0 unlocked=1 cheats_u=0 gbeat=3.000000 "},
        {1, true, 2, "", "hmode=0 unlocked=1 cheats_u=1 gbeat=4.000000 "},
        {5, false, 2, "", "hmode=0 unlocked=0 cheats_u=1 gbeat=5.000000 "},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.written);
        Intro s;
        s.sim.write_save_file("savedata.ini", std::string("[extras]\r\n") + k.file);
        auto& g = s.sim.g();
        eng::ini_open("savedata.ini");
        // The fallback is false, not a text. With an empty section the flags therefore hold false,
        // which the ending writes as 0 in the later rows.
        g.hero_mode_unlocked = eng::ini_read_string("extras", "hmode", false);
        g.extras_unlocked = eng::ini_read_string("extras", "unlocked", false);
        g.cheats_unlocked = eng::ini_read_string("extras", "cheats_u", false);
        eng::ini_close();
        g.game_beaten = k.game_beaten;
        g.hero_mode = k.hero_mode;
        g.character = k.character;
        // No frame runs between this and the check, so the whole write has to happen in the
        // create.
        eng::instance_create_depth<cs_ending>(0, 0, -10);
        EXPECT_EQ(extras(s), k.written) << "stored before the first frame";
    }
}

TEST(EndingCutscene, EntersTheCreditsRoomWithoutTheController) {
    Intro s;
    s.sim.create<obj_controller>(0, 0);
    auto* ending = eng::instance_create_depth<cs_ending>(10, 20, -10);
    // The opposite of the intro, which keeps the controller active.
    EXPECT_FALSE(eng::instance_exists<obj_controller>());
    EXPECT_FALSE(s.exists(611)) << "the world is frozen";
    EXPECT_TRUE(s.exists(1)) << "the controls object stays awake";
    EXPECT_TRUE(s.exists(8));
    EXPECT_TRUE(s.playing(snd_voice));
    s.sim.run(1);
    EXPECT_EQ(s.sim.room(), 5);
    // The same pointer after the room change shows that the ending was carried over and not made
    // anew in room 5.
    ASSERT_EQ(eng::first<cs_ending>(), ending) << "persistent";
    EXPECT_FALSE(ending->pressed);
}

TEST(EndingCutscene, JumpHandsOverToTheEndingFadeAtOnce) {
    Intro s;
    // Takes the place of the empty room 5 that enter() added. It has to come before the first
    // frame, which already changes the room.
    s.add_room(5, "instance cs_ending_bg 0 0\n");
    eng::instance_create_depth<cs_ending>(10, 20, -10);
    s.sim.run(2);
    EXPECT_TRUE(s.exists(cs_ending_bg::number));
    s.jump();
    // The ending goes in the frame of the press itself, handing its position to the fade. The
    // background is gone one frame later.
    EXPECT_FALSE(s.exists(cs_ending::number));
    EXPECT_FALSE(s.playing(snd_voice));
    const eng::Instance* f = s.first(obj_fade_ending::number);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->x, 10);
    EXPECT_EQ(f->y, 20);
    EXPECT_EQ(f->depth, -1000);
    s.sim.run(1);
    EXPECT_FALSE(s.exists(cs_ending_bg::number)) << "the background follows";
}

TEST(EndingCutscene, AnimationEndStopsTheVoiceAndStartsTheFade) {
    Intro s;
    auto* ending = eng::instance_create_depth<cs_ending>(0, 0, -10);
    ending->sprite_index = spr_scene;
    // The first of these frames changes the room. The ending takes its picture's progress along,
    // so the animation still ends in the fourth. Unlike at the end of the intro, the voice stops
    // too.
    s.sim.run(4);
    EXPECT_FALSE(s.exists(cs_ending::number));
    EXPECT_FALSE(s.playing(snd_voice));
    EXPECT_EQ(s.count(obj_fade_ending::number), 1);
}

} // namespace
