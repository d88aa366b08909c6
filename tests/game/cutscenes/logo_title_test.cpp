// The makers' logo and the opening title: the logo's 577 focused frames or the jump verb, the
// boot fade and the title's timeline (140, 290, 640, 960) with its skip.
#include "game/assets/sounds.hpp"
#include "game/common/cutscene_fades.hpp"
#include "game/cutscenes/logo_title.hpp"
#include "tests/game/cutscenes/cutscene_rig.hpp"

namespace {

using cutscene_test::Rig;
using namespace game;

// Room 2 is entered without a controls object, so jump() sets the verb's flag directly. The tones
// stand under the game's own sound numbers, which the logo and the title play as soon as they are
// made.
struct Screens : Rig {
    Screens() {
        add_sound(game::snd_title_music);
        add_sound(game::snd_logo_jingle);
        enter(2);
    }
    cs_vusk_logo* logo() { return eng::instance_create_depth<cs_vusk_logo>(0, 0, 0); }
    // Made at y -20, the height at which the boot fade makes it. The title's fades are checked
    // against this same position.
    cs_opening_title* title() { return eng::instance_create_depth<cs_opening_title>(0, -20, 0); }
};

TEST(Logo, BootFadeAfter577FocusedFrames) {
    Screens s;
    cs_vusk_logo* logo = s.logo();
    EXPECT_TRUE(s.playing(game::snd_logo_jingle));
    // The count runs down from 577, so 576 frames leave 1 and the next frame makes the fade.
    s.sim.run(576);
    EXPECT_EQ(logo->duration, 1);
    EXPECT_FALSE(s.exists(obj_fade_bootup::number));
    s.sim.run(1);
    const eng::Instance* fade = s.first(obj_fade_bootup::number);
    ASSERT_NE(fade, nullptr) << "frame 577";
    EXPECT_EQ(fade->depth, -1000);
    EXPECT_TRUE(s.playing(game::snd_logo_jingle)) << "the jingle plays out under the fade";
    // the fade's first draw is in that same frame: full darkness on its 25th, frame 601
    s.sim.run(23);
    EXPECT_FALSE(s.exists(cs_opening_title::number));
    s.sim.run(1);
    EXPECT_TRUE(s.exists(cs_opening_title::number)) << "frame 601";
    EXPECT_TRUE(s.exists(cs_vusk_logo::number)) << "the logo goes in its next Step";
    s.sim.run(1);
    EXPECT_FALSE(s.exists(cs_vusk_logo::number));
    // The logo lived on through frame 601 with its count used up, and must not have made another
    // fade in those frames.
    EXPECT_EQ(s.count(obj_fade_bootup::number), 1) << "one fade only";
}

TEST(Logo, LosingTheFocusHoldsTheCountAndTheSound) {
    Screens s;
    cs_vusk_logo* logo = s.logo();
    s.sim.run(100);
    s.focus(false);
    s.sim.run(50);
    // 577 less the 100 focused frames; the 50 without focus take nothing off.
    EXPECT_EQ(logo->duration, 477);
    EXPECT_EQ(logo->image_speed, 0);
    EXPECT_TRUE(s.paused(game::snd_logo_jingle));
    s.focus(true);
    s.sim.run(1);
    EXPECT_FALSE(s.paused(game::snd_logo_jingle));
    EXPECT_EQ(logo->image_speed, 1);
    // 100 + 1 + 476 makes up the 577 focused frames.
    s.sim.run(476);
    EXPECT_TRUE(s.exists(obj_fade_bootup::number)) << "577 focused frames, 50 frames later";
}

TEST(Logo, JumpStopsTheJingleAndStartsOneFade) {
    Screens s;
    cs_vusk_logo* logo = s.logo();
    s.sim.run(10);
    s.jump();
    EXPECT_TRUE(logo->pressed);
    // A press cuts the jingle off, while a count that runs out lets it play on.
    EXPECT_FALSE(s.playing(game::snd_logo_jingle));
    EXPECT_EQ(s.count(obj_fade_bootup::number), 1);
    s.jump();
    EXPECT_EQ(s.count(obj_fade_bootup::number), 1) << "a second press starts nothing";
}

TEST(Title, PicturesByLanguage) {
    struct Case {
        double lang;
        double c, d;
    };
    // Languages 2, 3 and 4 have pictures of their own; the other numbers tried here share 38 and
    // 39.
    const Case cases[] = {{0, 38, 39},   {1, 38, 39}, {2, 459, 191}, {3, 469, 524},
                          {4, 500, 344}, {5, 38, 39}, {6, 38, 39}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.lang);
        Screens s;
        // The title picks its pictures when it is made, so the language has to be set before that.
        s.sim.g().lang = k.lang;
        s.title();
        EXPECT_EQ(s.sim.g().anim_opening_c, k.c);
        EXPECT_EQ(s.sim.g().anim_opening_d, k.d);
    }
}

TEST(Title, Timeline) {
    Screens s;
    // Language 3 does not use the shared pair, so the sprites checked below show that the title
    // really draws the language's choice.
    s.sim.g().lang = 3;
    cs_opening_title* t = s.title();
    EXPECT_TRUE(s.playing(game::snd_title_music));
    struct Cue {
        int frame;
        int made; // object made in this frame, -1 none
    };
    const Cue cues[] = {{140, obj_fade_cs::number},
                        {290, obj_fade_cs2::number},
                        {640, obj_fade_cs3::number},
                        {960, obj_fade_opening::number}};
    int frame = 0;
    // Entry k belongs to frame k + 1, with -1 for a frame in which the title drew nothing. Both
    // places that run a frame must add one entry, or the checks below would look at the wrong
    // frames.
    std::vector<int> sprites; // the sprite drawn in each frame
    for (const Cue& c : cues) {
        while (frame < c.frame - 1) {
            s.sim.run(1);
            ++frame;
            const auto calls = s.calls_of(t->id);
            sprites.push_back(calls.empty() ? -1 : calls[0].sprite);
        }
        // Checked one frame early, so that an object made too soon fails as well as one made too
        // late.
        EXPECT_FALSE(s.exists(c.made)) << "frame " << frame;
        s.sim.run(1);
        ++frame;
        sprites.push_back(s.calls_of(t->id).empty() ? -1 : s.calls_of(t->id)[0].sprite);
        const eng::Instance* made = s.sim.world().instances_of(c.made).empty()
                                        ? nullptr
                                        : s.sim.world().instances_of(c.made).back();
        ASSERT_NE(made, nullptr) << "frame " << frame;
        // A lower depth is drawn later, so -200 lays the fade over the title, which is at depth 0.
        EXPECT_EQ(made->depth, -200);
        EXPECT_EQ(made->x, 0);
        EXPECT_EQ(made->y, -20);
    }
    // This count runs up, unlike the logo's, which runs down.
    EXPECT_EQ(t->duration, 960);
    // a cue's picture shows from the draw after it
    EXPECT_EQ(sprites[0], -1);
    // Entry 1 is frame 2. Entries 159 and 160 are frames 160 and 161: the change made in frame 160
    // is seen one draw later.
    EXPECT_EQ(sprites[1], 36);
    EXPECT_EQ(sprites[159], 36);
    EXPECT_EQ(sprites[160], 468);
    EXPECT_EQ(sprites[180], 37);
    EXPECT_EQ(sprites[300], 469) << "the German picture c";
    EXPECT_EQ(sprites[650], 524) << "the German picture d";
    EXPECT_EQ(t->image_index, 0);
    EXPECT_EQ(t->image_speed, 0) << "stopped since frame 250";
    // the opening fade's full darkness, 25 frames on: the title goes in the next Step, the
    // room changes at the end of that frame anyway
    s.sim.run(25);
    EXPECT_EQ(s.sim.room(), 4);
    EXPECT_FALSE(s.exists(cs_opening_title::number));
}

TEST(Title, JumpStopsTheMusicAndStartsTheOpeningFade) {
    Screens s;
    cs_opening_title* t = s.title();
    // Frame 200 is far from 960, where the title makes the opening fade by itself, so the fade
    // found below comes from the press.
    s.sim.run(200);
    s.jump();
    EXPECT_TRUE(t->pressed);
    EXPECT_FALSE(s.playing(game::snd_title_music));
    const eng::Instance* fade = s.first(obj_fade_opening::number);
    ASSERT_NE(fade, nullptr);
    EXPECT_EQ(fade->depth, -200);
    EXPECT_EQ(fade->y, -20);
    s.jump();
    EXPECT_EQ(s.count(obj_fade_opening::number), 1);
    s.sim.run(22); // the fade drew in the frame of the press: 25 draws in all
    EXPECT_EQ(s.sim.room(), 2);
    EXPECT_TRUE(s.exists(cs_opening_title::number));
    s.sim.run(1);
    EXPECT_EQ(s.sim.room(), 4);
}

TEST(Title, FocusLossStopsTheAnimationForGoodButNotTheClock) {
    Screens s;
    cs_opening_title* t = s.title();
    // Frame 190 comes before the title stops its own animation at 250, so a speed of 0 in frame
    // 200 is due to the lost focus. The logo, by contrast, gets its speed of 1 back.
    s.sim.run(190);
    s.focus(false);
    s.sim.run(10);
    EXPECT_EQ(t->duration, 190) << "the clock holds";
    EXPECT_TRUE(s.paused(game::snd_title_music));
    s.focus(true);
    s.sim.run(10);
    EXPECT_EQ(t->duration, 200);
    EXPECT_EQ(t->image_speed, 0) << "nothing sets it back";
    EXPECT_FALSE(s.paused(game::snd_title_music));
}

TEST(Title, RestartKey) {
    Screens s;
    s.title();
    bool restarted = false;
    // The world reports a restart through this hook. The test notes the call in a flag and reads
    // it after two frames.
    s.sim.world().on_restart = [&restarted] { restarted = true; };
    s.sim.press('R');
    s.sim.run(2);
    EXPECT_TRUE(restarted);
}

} // namespace
