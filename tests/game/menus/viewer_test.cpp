// The cutscene viewer in a playing room: the figure that opens it on a sword strike, one viewer a
// strike; the container, list, back entry and selector through their slide-in; the list's steps,
// its wrap and the start of an entry with its lock; the back entry and the list's own back key;
// the credits entry.
#include "engine/input/codes.hpp"
#include "game/assets/sounds.hpp"
#include "game/common/controller.hpp"
#include "game/common/cutscene_fades.hpp"
#include "game/common/enemies.hpp"
#include "game/common/fade.hpp"
#include "game/common/player.hpp"
#include "game/common/short_screens.hpp"
#include "game/common/story_scenes.hpp"
#include "game/cutscenes/credits.hpp"
#include "game/menus/menu_items.hpp"
#include "game/menus/viewer.hpp"
#include "game/menus/viewer_trigger.hpp"
#include "tests/game/cutscenes/cutscene_rig.hpp"

namespace {

using cutscene_test::Rig;
using namespace game;

// Presklin's first area, where the viewer figure stands, with the hero beside it.
struct Viewer : Rig {
    Viewer() : Rig(support::GameSim::Data::Package) {
        double fx = 0, fy = 0;
        for (const eng::PlacedInstance& p : sim.world().rooms.find(6)->instances)
            if (p.object == "cutscene_man") fx = p.x, fy = p.y;
        EXPECT_TRUE(sim.start_in_room(6, std::pair{fx - 24, fy}));
        // the room's enemies would knock the hero away from the figure: not under test here
        eng::instance_destroy(par_enemy::number);
        sim.g().first_run = false; // a game in play: the intro has run
        sim.run(2);
        figure = eng::first<cutscene_man>();
    }
    // A swing of the sword: the attack key pressed for a frame, then the swing runs out.
    void strike() {
        sim.key_down('X');
        sim.run(1);
        sim.key_up('X');
        sim.run(1);
    }
    // A press in the next frame.
    void tap(int key) {
        sim.tap(key);
        sim.run(1);
    }
    // Opens a viewer and lets it come to rest.
    cs_select* open() {
        strike();
        sim.run(45);
        return eng::first<cs_select>();
    }
    double view_x() { return sim.g().view_center_x; }
    double view_y() { return sim.g().view_center_y; }

    cutscene_man* figure = nullptr;
};

TEST(ViewerTrigger, AStrikeOpensOneViewerAndTheNextOnlySixtyFramesLater) {
    Viewer s;
    ASSERT_NE(s.figure, nullptr);
    EXPECT_EQ(s.figure->image_speed, 0.1);
    s.sim.run(20);
    EXPECT_EQ(s.count(cs_viewer::number), 0) << "touching it without a swing does nothing";
    s.sim.key_down('X');
    for (int k = 0; k < 5 && !s.exists(cs_viewer::number); ++k)
        s.sim.run(1);
    ASSERT_EQ(s.count(cs_viewer::number), 1);
    const eng::Instance* v = s.first(cs_viewer::number);
    EXPECT_EQ(v->xstart, s.view_x() + 192);
    EXPECT_EQ(v->ystart, s.view_y());
    EXPECT_EQ(v->depth, -200);
    EXPECT_TRUE(s.figure->triggered);
    s.sim.key_up('X');
    s.sim.run(30);
    s.strike();
    EXPECT_EQ(s.count(cs_viewer::number), 1) << "within 60 frames of the first";
    s.sim.run(27);
    EXPECT_TRUE(s.figure->triggered);
    s.sim.run(1); // the lock's 60th frame
    EXPECT_FALSE(s.figure->triggered);
    s.strike();
    EXPECT_EQ(s.count(cs_viewer::number), 2) << "also while the first is still shown";
}

TEST(Viewer, ComesThroughItsSlideInAndRestsInTheView) {
    Viewer s;
    s.strike();
    const double vx = s.view_x(), vy = s.view_y();
    s.sim.run(39);
    EXPECT_FALSE(s.sim.g().menu_control);
    s.sim.run(1);
    EXPECT_TRUE(s.sim.g().menu_control);
    const eng::Instance* box = s.first(cs_viewer::number);
    const eng::Instance* list = s.first(cs_select::number);
    const eng::Instance* back = s.first(obj_mm_back::number);
    const eng::Instance* selector = s.first(cs_viewer_select::number);
    ASSERT_TRUE(box && list && back && selector);
    EXPECT_EQ(box->y, vy + 200);
    EXPECT_EQ(list->x, vx + 192 - 40);
    EXPECT_EQ(list->y, vy + 110);
    EXPECT_EQ(back->y, vy + 160);
    EXPECT_EQ(selector->y, list->y) << "the selector stands on the list";
    for (const eng::Instance* i : {box, list, back, selector})
        EXPECT_EQ(i->vspeed, 0);
}

TEST(Viewer, TheListStepsOneEntryAHeldFrameAndWraps) {
    Viewer s;
    cs_select* list = s.open();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->a, 0);
    EXPECT_EQ(list->cs_text, "Intro");
    s.sim.key_down(eng::vk_left);
    s.sim.run(1);
    EXPECT_EQ(list->a, 52) << "left on the first entry shows the last";
    EXPECT_EQ(list->cs_text, "Morvak Death");
    s.sim.key_up(eng::vk_left);
    s.sim.key_down(eng::vk_right);
    s.sim.run(1);
    EXPECT_EQ(list->a, 0) << "right on the last shows the first";
    s.sim.run(10);
    EXPECT_EQ(list->a, 10) << "one entry each frame the key is held";
    EXPECT_EQ(list->cs_text, "Dashvel Intro");
    s.sim.key_down(eng::vk_left);
    s.sim.run(5);
    EXPECT_EQ(list->a, 10) << "both held cancel";
    s.sim.key_up(eng::vk_left);
    s.sim.key_up(eng::vk_right);
    s.sim.run(1);
    EXPECT_EQ(list->a, 10);
}

TEST(Viewer, EntriesInTheStorysOrderWithTheCreditsThird) {
    const auto& list = viewer_list();
    EXPECT_EQ(list[0], 46);
    EXPECT_EQ(list[1], 47);
    EXPECT_EQ(list[2], 5);
    EXPECT_EQ(list[14], 70) << "Emberwick's order is the story's";
    EXPECT_EQ(list[15], 68);
    EXPECT_EQ(list[50], 109);
    EXPECT_EQ(list[52], 107);
    EXPECT_EQ(viewer_title(2), "Credits");
    EXPECT_EQ(viewer_title(13), "Dashvel's Trap");
    EXPECT_EQ(viewer_title(36), "Brassgar Death");
}

// The entry starts as the story starts it; the list keeps the press that skipped it, and any
// other, from starting again until 60 of its own frames after the scene has ended.
TEST(Viewer, JumpStartsTheEntryThenWaitsSixtyListFramesAfterItEnds) {
    Viewer s;
    cs_select* list = s.open();
    ASSERT_NE(list, nullptr);
    list->a = 3; // "Jorla 1"
    s.sim.run(1);
    const double vx = s.view_x(), vy = s.view_y();
    s.tap('Z');
    const eng::Instance* scene = s.first(cs_presklin_area2_1::number);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->x, vx);
    EXPECT_EQ(scene->y, vy);
    EXPECT_EQ(scene->depth, -10);
    EXPECT_TRUE(list->triggered);
    EXPECT_FALSE(list->active()) << "frozen with the world";
    s.sim.run(5);
    s.tap('Z'); // skips the scene
    ASSERT_FALSE(s.exists(cs_presklin_area2_1::number));
    EXPECT_TRUE(list->active());
    EXPECT_EQ(list->a, 3) << "the same entry shown";
    s.sim.run(58);
    s.tap('Z'); // the list's 59th frame since
    EXPECT_FALSE(s.exists(cs_presklin_area2_1::number));
    EXPECT_TRUE(list->triggered);
    s.sim.run(1); // its 60th
    EXPECT_FALSE(list->triggered);
    s.tap('Z');
    EXPECT_TRUE(s.exists(cs_presklin_area2_1::number));
}

// The selector steps down to the back entry, which reports row 7; the jump verb there makes the
// controller raise menu_back, and the viewer rises away whole. The list is lit only under it.
TEST(Viewer, TheBackEntryClosesTheViewer) {
    Viewer s;
    cs_select* list = s.open();
    ASSERT_NE(list, nullptr);
    auto list_colour = [&] { return s.calls_of(list->id).at(0).colour; };
    s.sim.run(1);
    EXPECT_EQ(list_colour(), 65535);
    s.tap(eng::vk_down);
    s.sim.run(1);
    const eng::Instance* back = s.first(obj_mm_back::number);
    EXPECT_EQ(s.first(cs_viewer_select::number)->y, back->y);
    EXPECT_EQ(s.sim.g().menuSelect, 7);
    EXPECT_EQ(list_colour(), 128);
    s.tap('Z');
    EXPECT_TRUE(s.sim.g().menu_back);
    EXPECT_FALSE(s.exists(cs_viewer_select::number));
    EXPECT_EQ(s.count(par_cutscene::number), 0) << "no entry started";
    s.sim.run(1);
    EXPECT_EQ(s.first(cs_viewer::number)->vspeed, -5);
    EXPECT_EQ(list->vspeed, -5);
    s.sim.run(60);
    EXPECT_FALSE(s.exists(cs_viewer::number));
    EXPECT_FALSE(s.exists(cs_select::number));
    EXPECT_FALSE(s.exists(obj_mm_back::number));
    // the next viewer starts without the flags the last one left
    s.sim.run(10);
    s.open();
    EXPECT_TRUE(s.exists(cs_select::number));
    EXPECT_EQ(s.first(cs_viewer::number)->vspeed, 0);
}

// The list's own back key (the menu verb's keyboard key, read from the device) takes only the
// list away, and only once it stands.
TEST(Viewer, TheListsOwnBackKeyWorksOnlyWhileItStands) {
    Viewer s;
    s.strike();
    s.sim.run(5);
    cs_select* list = eng::first<cs_select>();
    ASSERT_NE(list, nullptr);
    s.tap('C');
    EXPECT_EQ(list->vspeed, 5) << "ignored during the slide-in";
    s.sim.run(45);
    s.tap('C');
    EXPECT_EQ(list->vspeed, -5);
    s.sim.run(60);
    EXPECT_FALSE(s.exists(cs_select::number));
    EXPECT_TRUE(s.exists(cs_viewer::number));
    EXPECT_TRUE(s.exists(obj_mm_back::number));
}

// The credits by their own route, to their end: the credits room and its pieces, never the
// language screen nor the unlock message, then the room-change fade back into the room the viewer
// was opened in, the hero where he stood. Nothing is unlocked or written, and the game in play
// stays as it was (a new controller would load the slot again).
TEST(Viewer, TheCreditsEntryPlaysTheCreditsAndComesBackWhereItWasOpened) {
    const struct {
        const char* name;
        int skip_piece; // jump pressed once this credits object exists; -1: no press
    } cases[] = {
        {"run out", -1},
        {"skipped during the scroll", cs_credits_3::number},
        {"skipped on the closing picture", cs_credits_4::number},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Viewer s;
        cs_select* list = s.open();
        ASSERT_NE(list, nullptr);
        list->a = 2;
        Globals& g = s.sim.g();
        g.game_beaten = 0;
        g.hero_mode_unlocked = false;
        g.rubie_amt = 123; // not saved: the game in play
        const eng::Instance* hero = s.first(obj_player::number);
        ASSERT_NE(hero, nullptr);
        const double hx = hero->x, hy = hero->y, facing = g.flipped;
        const int room = s.sim.room();
        const std::string saved = s.sim.read_save_file("savedata.ini");
        s.tap('Z');
        EXPECT_FALSE(s.exists(5));
        s.sim.run(1);
        EXPECT_EQ(s.sim.room(), 5);
        bool pieces = false, pressed = false;
        int frames = 0;
        for (; frames < 8000; ++frames) {
            pieces = pieces || s.exists(cs_credits_0::number);
            if (c.skip_piece >= 0 && !pressed && s.exists(c.skip_piece) && pieces &&
                !s.exists(obj_fade_ending::number)) {
                s.jump();
                pressed = true;
                continue;
            }
            s.sim.run(1);
            ASSERT_FALSE(s.exists(5)) << "never the language screen, frame " << frames;
            ASSERT_NE(s.sim.room(), 79) << "never the unlock message, frame " << frames;
            ASSERT_NE(s.sim.room(), 4) << "nor the map, frame " << frames;
            if (s.sim.room() == 5) {
                ASSERT_FALSE(s.playing(static_cast<int>(g.music)))
                    << "no room music over the credits, frame " << frames;
            }
            if (s.sim.room() == room && s.exists(obj_player::number)) break;
        }
        ASSERT_TRUE(pieces) << "the credits played";
        EXPECT_EQ(c.skip_piece >= 0, pressed);
        ASSERT_EQ(s.sim.room(), room) << "back after " << frames << " frames";
        hero = s.first(obj_player::number);
        ASSERT_NE(hero, nullptr);
        EXPECT_EQ(hero->xstart, hx) << "where the viewer was opened";
        EXPECT_EQ(hero->ystart, hy);
        EXPECT_EQ(g.flipped, facing);
        EXPECT_EQ(s.count(obj_controller::number), 1) << "the same controller";
        EXPECT_FALSE(s.exists(obj_fade_message::number));
        EXPECT_TRUE(g.hero_mode_unlocked == false) << "no unlock";
        EXPECT_EQ(g.game_beaten, 0);
        EXPECT_FALSE(g.credits_replay) << "a later ending's credits are its own";
        EXPECT_EQ(g.rubie_amt, 123) << "the game in play kept";
        EXPECT_EQ(s.sim.read_save_file("savedata.ini"), saved) << "nothing written";
        s.sim.run(60); // the fade has cleared: the room's music plays
        EXPECT_FALSE(s.exists(obj_fade::number));
        EXPECT_TRUE(s.playing(static_cast<int>(g.music)));
        EXPECT_FALSE(s.playing(snd_credits_music));
    }
}

} // namespace
