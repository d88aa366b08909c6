// The eight fades of the logo, the title, the intro, the ending and the credits: their opacity
// frame by frame, what each starts at full darkness and the drawing state each leaves.
#include "game/common/cutscene_fades.hpp"
#include "game/common/intro_ending.hpp"
#include "game/cutscenes/credits.hpp"
#include "game/cutscenes/logo_title.hpp"
#include "tests/game/cutscenes/cutscene_rig.hpp"

#include <functional>

namespace {

using cutscene_test::Rig;
using namespace game;

// One fade's course: the opacity of its rectangle in each drawn frame and whether it still
// exists after that frame.
struct Course {
    // Entry f - 1 belongs to draw f. The value -1, which no opacity takes, marks a frame in which
    // the fade drew no rectangle.
    std::vector<double> alpha;
    // Read after the frame has run, so the frame in which the fade removes itself has a drawn
    // opacity and false here.
    std::vector<bool> alive;
};

// Runs one frame at a time and samples the fade after it. Rectangles are looked up by instance id
// and existence by object number, because in its last frame the fade draws and is then gone; a
// pointer to it would not outlive that frame. Where a fade draws several rectangles, the first one
// counts.
Course follow(Rig& rig, int id, int obj, int frames) {
    Course c;
    for (int f = 1; f <= frames; ++f) {
        rig.sim.run(1);
        const auto rects = rig.rects_of(id);
        c.alpha.push_back(rects.empty() ? -1 : rects.front().alpha);
        c.alive.push_back(rig.exists(obj));
    }
    return c;
}

// The opacity climbs by 0.04 a draw, so 25 draws reach 1 and another 25 bring it back to 0.
// Following 52 frames runs past the end, to see that the drawing stops with the fade.
TEST(Fades, DarkeningFadesTake25FramesEachWay) {
    struct Case {
        const char* name;
        int obj;
    };
    const Case cases[] = {{"obj_fade_bootup", obj_fade_bootup::number},
                          {"obj_fade_cs", obj_fade_cs::number},
                          {"obj_fade_ending", obj_fade_ending::number},
                          {"obj_fade_ending_2", obj_fade_ending_2::number}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Rig rig;
        rig.enter(5);
        eng::Instance* fade = eng::instance_create_depth(10, 30, -1000, k.obj);
        // Copied before the frames run, because the instance is destroyed while they do.
        const int fade_id = fade->id;
        const Course c = follow(rig, fade_id, k.obj, 52);
        for (int f = 1; f <= 24; ++f) {
            SCOPED_TRACE("draw " + std::to_string(f));
            EXPECT_NEAR(c.alpha[f - 1], 0.04 * f, 1e-9);
        }
        // Compared exactly, unlike the steps around it: a value that merely comes close to 1 fails
        // here.
        EXPECT_EQ(c.alpha[24], 1) << "draw 25: the one opaque frame";
        for (int f = 26; f <= 49; ++f) {
            SCOPED_TRACE("draw " + std::to_string(f));
            // Draw 26 gives 0.96 and draw 49 gives 0.04, the climb in reverse.
            EXPECT_NEAR(c.alpha[f - 1], 1 - 0.04 * (f - 25), 1e-9);
            EXPECT_TRUE(c.alive[f - 1]);
        }
        EXPECT_NEAR(c.alpha[49], 0, 1e-9) << "the last frame is drawn, clear";
        EXPECT_FALSE(c.alive[49]) << "gone after its 50th draw";
        // Index 50 is draw 51, the first frame without the fade.
        EXPECT_EQ(c.alpha[50], -1);
    }
}

// These two have no darkening half. The first draw is already one step down at 0.98, draw 25 is at
// 0.5 and draw 50 at 0, half the speed of the 0.04 fades.
TEST(Fades, TitleOverlaysStartOpaqueAndClearOverFiftyDraws) {
    struct Case {
        int obj;
        // Left, top, right and bottom of each rectangle, listed in the order in which the fade
        // draws them, since they are compared by index.
        std::vector<std::array<double, 4>> rects;
    };
    const Case cases[] = {
        {obj_fade_cs2::number, {{253, 37, 276, 54}, {59, 87, 325, 152}}},
        {obj_fade_cs3::number, {{23, 149, 360, 212}}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.obj);
        Rig rig;
        rig.enter(5);
        eng::Instance* fade = eng::instance_create_depth(0, 0, -200, k.obj);
        const int fade_id = fade->id;
        for (int f = 1; f <= 50; ++f) {
            SCOPED_TRACE("draw " + std::to_string(f));
            rig.sim.run(1);
            const auto rects = rig.rects_of(fade_id);
            // A fatal check, because the loop below indexes the expected list by the number of
            // rectangles drawn.
            ASSERT_EQ(rects.size(), k.rects.size());
            for (std::size_t i = 0; i < rects.size(); ++i) {
                EXPECT_NEAR(rects[i].alpha, 1 - 0.02 * f, 1e-9);
                EXPECT_EQ(rects[i].colour, 0x101010);
                EXPECT_FALSE(rects[i].outline);
                EXPECT_EQ(rects[i].x, k.rects[i][0]);
                EXPECT_EQ(rects[i].y, k.rects[i][1]);
                EXPECT_EQ(rects[i].x2, k.rects[i][2]);
                EXPECT_EQ(rects[i].y2, k.rects[i][3]);
            }
            // The fade survives draws 1 to 49 and is gone after the 50th, whose clear rectangles
            // are still recorded under its id.
            EXPECT_EQ(rig.exists(k.obj), f < 50);
        }
        EXPECT_EQ(eng::draw_get_colour(), 0x101010) << "the grey stays the drawing colour";
        EXPECT_EQ(eng::draw_get_alpha(), 1);
    }
}

TEST(Fades, DrawingStateLeftBehind) {
    struct Case {
        int obj;
        // The global drawing colour once the frame is over, which later drawing inherits. It need
        // not be the rectangle's own: the fades that draw black leave white behind, while
        // obj_fade_cs draws grey and leaves that grey.
        int colour_after;
    };
    const Case cases[] = {
        {obj_fade_cs::number, 0x101010},      {obj_fade_bootup::number, 0xFFFFFF},
        {obj_fade_opening::number, 0xFFFFFF}, {obj_fade_intro::number, 0xFFFFFF},
        {obj_fade_ending::number, 0xFFFFFF},  {obj_fade_ending_2::number, 0xFFFFFF}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.obj);
        Rig rig;
        rig.enter(6);
        eng::Instance* fade = eng::instance_create_depth(0, 0, -1000, k.obj);
        const int fade_id = fade->id;
        // Three frames stop the fade partway through its darkening, so a drawing alpha of 1
        // afterwards shows that the fade put it back after a translucent rectangle.
        rig.sim.run(3);
        const auto rects = rig.rects_of(fade_id);
        ASSERT_EQ(rects.size(), 1u);
        EXPECT_EQ(rects[0].colour, k.obj == obj_fade_cs::number ? 0x101010 : eng::c_black);
        EXPECT_EQ(rects[0].x2 - rects[0].x, 384) << "over the camera view";
        EXPECT_EQ(rects[0].y2 - rects[0].y, 240);
        EXPECT_EQ(eng::draw_get_colour(), k.colour_after);
        EXPECT_EQ(eng::draw_get_alpha(), 1);
    }
}

// The title takes its place from the fade: x is kept and y goes from 60 to 60 - 20 = 40.
TEST(Fades, BootFadeMakesOneTitleRaisedByTwentyPixels) {
    Rig rig;
    rig.enter(2);
    auto* fade = eng::instance_create_depth<obj_fade_bootup>(40, 60, -1000);
    // One draw short of full darkness, to pin the title to draw 25 and not earlier.
    rig.sim.run(24);
    EXPECT_FALSE(rig.exists(cs_opening_title::number));
    EXPECT_FALSE(fade->fade_begin);
    rig.sim.run(1);
    EXPECT_TRUE(fade->fade_begin) << "draw 25";
    const eng::Instance* title = rig.first(cs_opening_title::number);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->x, 40);
    EXPECT_EQ(title->y, 40);
    EXPECT_EQ(title->depth, 0);
    // a second boot fade at its full darkness finds the title and makes none
    eng::instance_create_depth<obj_fade_bootup>(0, 0, -1000);
    // The first fade has had 25 draws, so these 25 frames finish its clearing while the second one
    // reaches its own darkness.
    rig.sim.run(25);
    EXPECT_EQ(rig.count(cs_opening_title::number), 1);
}

TEST(Fades, OpeningFadeEntersTheWorldMapAndClearsThere) {
    Rig rig;
    rig.enter(2);
    auto* fade = eng::instance_create_depth<obj_fade_opening>(0, 20, -200);
    rig.sim.run(24);
    EXPECT_EQ(rig.sim.room(), 2);
    rig.sim.run(1);
    EXPECT_TRUE(fade->fade_begin);
    EXPECT_EQ(rig.sim.room(), 4) << "the change lands at the end of the 25th frame";
    // Fatal, because the pointer is read again below and must still be the same instance after the
    // room change.
    ASSERT_EQ(eng::first<obj_fade_opening>(), fade) << "the fade lives through its change";
    // 24 clearing steps from 1 leave 1 - 0.96 = 0.04, so one more frame ends the fade.
    rig.sim.run(24);
    EXPECT_NEAR(fade->a, 0.04, 1e-9);
    rig.sim.run(1);
    EXPECT_FALSE(rig.exists(obj_fade_opening::number));
    EXPECT_EQ(rig.sim.room(), 4);
}

TEST(Fades, IntroFadeSilencesTheMusicAndStartsTheIntroAtFullDarkness) {
    Rig rig;
    rig.add_sound(900);
    rig.enter(4);
    // Different from the fade's own (0, 0), so the positions checked below prove that the scene is
    // placed by these globals.
    rig.sim.g().view_center_x = 100; // the controller keeps these; none runs here
    rig.sim.g().view_center_y = 50;
    rig.sim.g().music = 900;
    const int music = eng::audio_play_sound(900, 1, true);
    auto* fade = eng::instance_create_depth<obj_fade_intro>(0, 0, -1000);
    // Needed for the last check, which reads the fade's rectangle after the instance is gone.
    const int id = fade->id;
    rig.sim.run(24);
    EXPECT_FALSE(rig.exists(cs_intro::number));
    EXPECT_EQ(rig.sim.runner().audio.gain(music), 1);
    rig.sim.run(1);
    const eng::Instance* intro = rig.first(cs_intro::number);
    const eng::Instance* bg = rig.first(cs_intro_bg::number);
    ASSERT_NE(intro, nullptr);
    ASSERT_NE(bg, nullptr);
    EXPECT_EQ(intro->x, 100);
    EXPECT_EQ(intro->y, 50);
    EXPECT_EQ(intro->depth, 0);
    EXPECT_EQ(bg->x, 100);
    EXPECT_EQ(bg->y, 50);
    EXPECT_EQ(bg->depth, 10);
    EXPECT_FALSE(rig.exists(obj_fade_intro::number)) << "it ends at full darkness";
    const auto rects = rig.rects_of(id);
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(rects[0].alpha, 1) << "its last frame is drawn opaque";
}

// An existing cs_intro stops the fade from making either piece, the background included. Instead
// of ending at full darkness it turns round and takes the 25 clearing draws.
TEST(Fades, IntroFadeFindingAnIntroOnlyClearsAndEnds) {
    Rig rig;
    rig.enter(4);
    eng::instance_create_depth<cs_intro>(0, 0, 0);
    auto* fade = eng::instance_create_depth<obj_fade_intro>(0, 0, -1000);
    rig.sim.run(25);
    // The direction has already flipped to clearing by the end of draw 25.
    EXPECT_EQ(fade->fade, -1);
    EXPECT_EQ(rig.count(cs_intro::number), 1);
    EXPECT_FALSE(rig.exists(cs_intro_bg::number));
    rig.sim.run(24);
    EXPECT_TRUE(rig.exists(obj_fade_intro::number));
    rig.sim.run(1);
    EXPECT_FALSE(rig.exists(obj_fade_intro::number)) << "clear again, it ends like the others";
}

TEST(Fades, EndingFadePutsUpTheFourPiecesOnce) {
    Rig rig;
    rig.enter(5);
    // Its y of 7 and the count tell it apart from a piece the fade would make.
    eng::instance_create_depth<cs_credits_2>(7, 7, 100); // one already there
    auto* fade = eng::instance_create_depth<obj_fade_ending>(0, 0, -1000);
    rig.sim.run(25);
    struct Piece {
        int obj;
        double y;
    };
    // The existence test is made per piece: the cs_credits_2 already present does not keep these
    // three from being made.
    for (const Piece p : {Piece{cs_credits_0::number, 0}, Piece{cs_credits_1::number, 1568},
                          Piece{cs_credits_3::number, 4828}}) {
        SCOPED_TRACE(p.obj);
        ASSERT_EQ(rig.count(p.obj), 1);
        const eng::Instance* i = rig.first(p.obj);
        EXPECT_EQ(i->x, 0);
        EXPECT_EQ(i->y, p.y);
        EXPECT_EQ(i->depth, 100);
    }
    EXPECT_EQ(rig.count(cs_credits_2::number), 1) << "no second copy";
    EXPECT_EQ(rig.first(cs_credits_2::number)->y, 7);
    rig.sim.run(24);
    // Read after draw 49, while the pointer is still valid; the next frame destroys the fade.
    EXPECT_FALSE(fade->fade_end) << "set only in the draw in which it goes";
    rig.sim.run(1);
    EXPECT_FALSE(rig.exists(obj_fade_ending::number));
}

// Unlike the first ending fade, this one makes its piece at full darkness without looking for an
// existing one. The removal of cs_credits_3 belongs to the other end, draw 50, together with the
// fade itself.
TEST(Fades, SecondEndingFadeAlwaysMakesAClosingPictureAndRemovesTheLastPiece) {
    Rig rig;
    rig.enter(5);
    eng::instance_create_depth<cs_credits_4>(0, 0, -1000);
    eng::instance_create_depth<cs_credits_3>(0, 0, 100);
    eng::instance_create_depth<obj_fade_ending_2>(0, 0, -1000);
    rig.sim.run(25);
    EXPECT_EQ(rig.count(cs_credits_4::number), 2) << "made even though one exists";
    // The last entry is taken as the newly made picture.
    const eng::Instance* made = rig.sim.world().instances_of(cs_credits_4::number).back();
    EXPECT_EQ(made->x, 0);
    EXPECT_EQ(made->y, 0);
    EXPECT_EQ(made->depth, -1000);
    rig.sim.run(24);
    EXPECT_TRUE(rig.exists(cs_credits_3::number));
    rig.sim.run(1);
    EXPECT_FALSE(rig.exists(cs_credits_3::number)) << "clear again: the last piece goes";
    EXPECT_FALSE(rig.exists(obj_fade_ending_2::number));
}

} // namespace
