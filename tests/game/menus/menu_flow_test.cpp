// The menus as the player meets them: the title menu's arrival and slide, its rows, the selector's
// moves and rows, the hand-over to a sub-menu and back, and the ways out to play or to the intro.
#include "game/common/cutscene_fades.hpp"
#include "game/common/map_cursor.hpp"
#include "game/common/menus.hpp"
#include "game/globals.hpp"
#include "game/menus/menu_items.hpp"
#include "game/menus/selector.hpp"
#include "tests/game/menus/menu_fixture.hpp"

#include <gtest/gtest.h>

namespace {

using game::Globals;
using menu_test::MenuSim;

// Finds the instance by number and casts without a check, relying on T::number naming T's own
// type. With no such instance the result is null, so it has to be tested before use.
template <class T> T* first(MenuSim& sim) {
    return static_cast<T*>(sim.world().first(T::number));
}

TEST(TitleMenu, OpensOnArrivalAndSlidesFivePixelsAFrameForFortyFrames) {
    MenuSim sim;
    // A view away from the origin shows that the menu is placed relative to it. x is the corner
    // plus half of 384, so 64 + 192 = 256; y starts at the view's top, 32, and the first frame
    // already adds 5.
    sim.world_map(64, 32);
    sim.run(1);
    auto* menu = first<game::obj_main_menu>(sim);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->x, 64 + 192);
    EXPECT_EQ(menu->y, 32 + 5) << "created in the controller's Step, moved the same frame";
    auto* cont = first<game::obj_mm_continue>(sim);
    auto* sel = first<game::obj_mm_select>(sim);
    ASSERT_NE(cont, nullptr);
    ASSERT_NE(sel, nullptr);
    EXPECT_EQ(cont->x, 64 + 192 - 40);
    EXPECT_EQ(cont->y, 32 - 115 + 5);
    EXPECT_EQ(sel->y, cont->y);
    EXPECT_TRUE(sim.g().first_run_trigger);
    // At 5 pixels a frame the slide covers 200 in forty frames, so y ends at 32 + 200 = 232. The
    // first line stays 115 above the container all the way, and in frame 41 the menu stands still
    // and takes input.
    for (int f = 2; f <= 40; ++f) {
        sim.run(1);
        ASSERT_EQ(menu->y, 32 + 5 * f) << "frame " << f;
        ASSERT_EQ(cont->y, 32 - 115 + 5 * f) << "frame " << f;
        ASSERT_FALSE(sim.g().menu_control) << "frame " << f;
    }
    sim.run(1);
    EXPECT_EQ(menu->y, 32 + 200);
    EXPECT_EQ(sel->y, cont->y);
    EXPECT_TRUE(sim.g().menu_control);
    EXPECT_EQ(sim.g().menuSelect, 1) << "Continue reported once at rest";
    sim.run(200);
    EXPECT_EQ(sim.world().count(game::obj_main_menu::number), 1) << "no second title menu";
}

TEST(TitleMenu, WideOptionPlacesItFurtherRight) {
    MenuSim sim;
    sim.world_map();
    sim.g().widescreen = true;
    sim.run(1);
    auto* menu = first<game::obj_main_menu>(sim);
    ASSERT_NE(menu, nullptr);
    // the wide view is on from this frame, so the view's corner already lies 22 further right
    EXPECT_EQ(menu->x, sim.g().view_center_x + 214);
}

TEST(TitleMenu, RowsByFirstRunAndExtras) {
    struct Case {
        bool first_run, extras;
        int first_row_obj, end_dy;
        bool extras_row;
    };
    // Lines are 20 apart and the first is 115 above the container. With five rows before it, End
    // Game sits at -115 + 5 * 20 = -15; the Extras row moves it to -115 + 6 * 20 = 5. The unlock
    // flag is given as text, and "0" must count as locked.
    const Case cases[] = {{true, false, game::obj_mm_start_game::number, -15, false},
                          {false, false, game::obj_mm_continue::number, -15, false},
                          {false, true, game::obj_mm_continue::number, 5, true}};
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string("first run ") + (k.first_run ? "yes" : "no") + ", extras " +
                     (k.extras ? "yes" : "no"));
        MenuSim sim(k.first_run);
        sim.world_map();
        sim.g().extras_unlocked = k.extras ? eng::Value("1") : eng::Value("0");
        sim.run(1);
        auto* menu = first<game::obj_main_menu>(sim);
        ASSERT_NE(menu, nullptr);
        eng::Instance* row = sim.world().first(k.first_row_obj);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->y, menu->y - 115);
        EXPECT_EQ(sim.world().exists(game::obj_mm_extras::number), k.extras_row);
        auto* end = first<game::obj_mm_end_game>(sim);
        ASSERT_NE(end, nullptr);
        EXPECT_EQ(end->y, menu->y + k.end_dy);
    }
}

TEST(Selector, StepsOneRowPerPressStopsAtTheEndsAndReportsRows) {
    MenuSim sim;
    sim.world_map();
    sim.run(1);
    sim.until_rest(game::obj_main_menu::number);
    auto* sel = first<game::obj_mm_select>(sim);
    ASSERT_NE(sel, nullptr);
    const double top = sel->y;
    sim.press(&Globals::menu_key_up);
    EXPECT_EQ(sel->y, top) << "nothing above the first row";
    // Row numbers do not follow the order on screen: 10, the new game row, comes between 3 and 4.
    // A row is reported a frame after the move, once moving is false again, so menuSelect is read
    // only after the extra frame.
    const double rows[] = {2, 3, 10, 4, 5};
    for (int n = 0; n < 5; ++n) {
        sim.let_go();
        sim.press(&Globals::menu_key_down);
        EXPECT_EQ(sel->y, top + 20 * (n + 1));
        EXPECT_TRUE(sel->moving);
        sim.run(1);
        EXPECT_FALSE(sel->moving);
        EXPECT_EQ(sim.g().menuSelect, rows[n]) << "row " << n + 1;
    }
    sim.let_go();
    sim.press(&Globals::menu_key_down);
    EXPECT_EQ(sel->y, top + 100) << "nothing below End Game";
}

TEST(Selector, HeldInputMovesOnceUntilAKeyIsLetGo) {
    MenuSim sim;
    sim.world_map();
    sim.run(1);
    sim.until_rest(game::obj_main_menu::number);
    auto* sel = first<game::obj_mm_select>(sim);
    const double top = sel->y;
    // press clears its flag again, but the selector also waits for a key to be let go, which
    // let_go supplies. Without it the second press is lost: the selector is 20 pixels down after
    // two presses and 40 after the third.
    sim.press(&Globals::menu_key_down);
    sim.press(&Globals::menu_key_down);
    EXPECT_EQ(sel->y, top + 20) << "the second press waits for a release";
    sim.let_go();
    sim.press(&Globals::menu_key_down);
    EXPECT_EQ(sel->y, top + 40);
}

TEST(Selector, IgnoresMovesWhileSliding) {
    MenuSim sim;
    sim.world_map();
    sim.run(1);
    auto* sel = first<game::obj_mm_select>(sim);
    // Selector and container slide together, so the test compares their distance; the absolute y
    // changes in each of these frames even without a move.
    const double dy = sel->y - first<game::obj_main_menu>(sim)->y;
    sim.press(&Globals::menu_key_down);
    EXPECT_EQ(sel->y - first<game::obj_main_menu>(sim)->y, dy);
    EXPECT_EQ(sim.g().menuSelect, 100) << "no row reported while sliding";
}

// Save Game: the main menu rises and leaves, the save menu arrives in the next frame, and Back
// brings a fresh main menu.
TEST(MenuFlow, ForwardToTheSaveMenuAndBack) {
    MenuSim sim;
    sim.world_map();
    sim.run(1);
    sim.until_rest(game::obj_main_menu::number);
    sim.move(2);
    ASSERT_EQ(sim.g().menuSelect, 3);
    sim.press(&Globals::key_jump);
    EXPECT_TRUE(sim.g().next_menu);
    EXPECT_FALSE(sim.world().exists(game::obj_mm_select::number));
    auto* menu = first<game::obj_main_menu>(sim);
    const double y0 = menu->y;
    sim.run(1);
    EXPECT_EQ(menu->y, y0 - 5);
    // rises until wholly above the view, then the save menu follows a frame later
    const int frames =
        sim.run_until([&] { return !sim.world().exists(game::obj_main_menu::number); });
    EXPECT_TRUE(sim.g().mm_closed);
    EXPECT_FALSE(sim.world().exists(game::obj_save_menu::number));
    // At rest the container is 200 below the view's top, and thirty frames at 5 pixels would lift
    // it by only 150. A count above thirty proves that it slides out and is not removed at once.
    EXPECT_GT(frames, 30);
    sim.run(1);
    ASSERT_TRUE(sim.world().exists(game::obj_save_menu::number));
    EXPECT_FALSE(sim.g().next_menu);
    EXPECT_TRUE(sim.g().save_menu);
    sim.until_rest(game::obj_save_menu::number);
    EXPECT_EQ(sim.g().menuSelect, 14);
    // From row 14 three moves pass the other two slots and end on 7, Back. That row raises
    // menu_back, and save_menu and mm_closed must be false again by the time the save menu is
    // gone, a frame before the main menu returns.
    sim.move(3);
    EXPECT_EQ(sim.g().menuSelect, 7);
    sim.press(&Globals::key_jump);
    EXPECT_TRUE(sim.g().menu_back);
    sim.run_until([&] { return !sim.world().exists(game::obj_save_menu::number); });
    EXPECT_FALSE(sim.g().save_menu);
    EXPECT_FALSE(sim.g().mm_closed);
    sim.run(1);
    ASSERT_TRUE(sim.world().exists(game::obj_main_menu::number)) << "the main menu comes back";
    EXPECT_EQ(first<game::obj_main_menu>(sim)->idle_timer, 7200);
    EXPECT_FALSE(sim.g().menu_back);
}

TEST(MenuFlow, ContinueClosesToPlayAndWakesTheCursor) {
    MenuSim sim;
    sim.world_map();
    // Created before the first frame, because the menu opens in that frame and has to find the
    // cursor to freeze it. Deactivating does not destroy the instance, so the pointer stays usable
    // throughout.
    eng::Instance* cursor = sim.world().create(game::obj_glimstar_cursor::number, 100, 100, -10);
    sim.run(1);
    EXPECT_FALSE(cursor->active()) << "the menu freezes the cursor";
    sim.until_rest(game::obj_main_menu::number);
    sim.press(&Globals::key_jump);
    EXPECT_FALSE(sim.g().main_menu_open);
    sim.run_until([&] { return !sim.world().exists(game::par_main_menu::number); });
    EXPECT_TRUE(cursor->active());
    EXPECT_FALSE(sim.world().exists(game::obj_fade_intro::number));
    sim.run(200);
    EXPECT_FALSE(sim.world().exists(game::obj_mm_load::number)) << "lines gone once out of view";
    EXPECT_EQ(sim.g().menuSelect, 100);
}

TEST(MenuFlow, StartGameInTheFirstRunClosesToTheIntroFade) {
    MenuSim sim(true);
    sim.world_map();
    sim.run(1);
    // Start Game acts on a press even while the lines slide... once the selector reported it
    sim.until_rest(game::obj_main_menu::number);
    EXPECT_EQ(sim.g().menuSelect, 0);
    // Without a saved slot the first row is Start Game, row 0. The same press that takes Continue
    // back to play ends here in the intro fade.
    sim.press(&Globals::key_jump);
    EXPECT_FALSE(sim.g().main_menu_open);
    sim.run_until([&] { return sim.world().exists(game::obj_fade_intro::number); });
    EXPECT_FALSE(sim.world().exists(game::obj_main_menu::number));
    EXPECT_TRUE(sim.g().mm_closed);
}

TEST(MenuFlow, IdleTimerPlaysTheIntroAfter7200FocusedFrames) {
    MenuSim sim;
    sim.world_map();
    sim.run(1);
    auto* menu = first<game::obj_main_menu>(sim);
    // The timer starts at 7200, so 7199 frames leave 1 and the next one starts the intro. Stopping
    // one frame early is what pins the exact length.
    sim.run(7199); // counted from the frame after its creation
    EXPECT_TRUE(sim.g().main_menu_open);
    EXPECT_EQ(menu->idle_timer, 1);
    sim.run(1);
    EXPECT_FALSE(sim.g().main_menu_open);
    EXPECT_TRUE(sim.g().play_intro);
    sim.run_until([&] { return sim.world().exists(game::obj_fade_intro::number); });
}

TEST(MenuFlow, MenuVerbClosesOnlyAtRestAndNotInTheFirstRun) {
    for (bool first_run : {false, true}) {
        SCOPED_TRACE(first_run ? "first run" : "later run");
        MenuSim sim(first_run);
        sim.world_map();
        sim.run(1);
        sim.press(&Globals::key_menu);
        EXPECT_TRUE(sim.g().main_menu_open) << "ignored while sliding in";
        sim.until_rest(game::obj_main_menu::number);
        sim.press(&Globals::key_menu);
        // At rest the verb closes the menu in a later run, so the flag must be false; in a first
        // run it must stay true. The expected value is therefore first_run itself.
        EXPECT_EQ(sim.g().main_menu_open, first_run);
    }
}

TEST(MenuFlow, NewGameMenuOffersHeroModeOnlyWhenUnlocked) {
    for (bool unlocked : {false, true}) {
        SCOPED_TRACE(unlocked ? "unlocked" : "locked");
        MenuSim sim;
        sim.world_map();
        sim.g().hero_mode_unlocked = unlocked;
        sim.run(1);
        sim.until_rest(game::obj_main_menu::number);
        sim.move(3);
        ASSERT_EQ(sim.g().menuSelect, 10);
        sim.press(&Globals::key_jump);
        sim.run_until([&] { return sim.world().exists(game::obj_newgame_menu::number); });
        sim.until_rest(game::obj_newgame_menu::number);
        EXPECT_EQ(sim.world().exists(game::obj_mm_hero_m::number), unlocked);
        // Two moves from row 17 reach 19 when Hero Mode is there. Without it, Back, row 7, takes
        // that place.
        sim.move(2);
        EXPECT_EQ(sim.g().menuSelect, unlocked ? 19 : 7);
    }
}

TEST(MenuFlow, ExtrasMenuOnlyWhenUnlockedAndItsBackRow) {
    for (bool cheats : {false, true}) {
        SCOPED_TRACE(cheats ? "cheats unlocked" : "cheats locked");
        MenuSim sim;
        sim.world_map();
        sim.g().extras_unlocked = true;
        sim.g().cheats_unlocked = cheats;
        sim.run(1);
        sim.until_rest(game::obj_main_menu::number);
        // With the Extras row present the fifth move ends on 11, the place that End Game has
        // without it.
        sim.move(5);
        ASSERT_EQ(sim.g().menuSelect, 11);
        sim.press(&Globals::key_jump);
        sim.run_until([&] { return sim.world().exists(game::obj_extras_menu::number); });
        auto* menu = first<game::obj_extras_menu>(sim);
        auto* back = first<game::obj_mm_back>(sim);
        ASSERT_NE(back, nullptr);
        // The cheat rows push Back down by 40 pixels, which is two rows of 20.
        EXPECT_EQ(back->y - menu->y, cheats ? -40 : -80);
        EXPECT_EQ(back->depth, -55);
        EXPECT_EQ(sim.world().exists(game::obj_mm_god_toggle::number), cheats);
        sim.until_rest(game::obj_extras_menu::number);
        EXPECT_EQ(sim.g().menuSelect, 20);
        sim.move(1);
        EXPECT_EQ(sim.g().menuSelect, cheats ? 21 : 7);
    }
}

TEST(MenuItems, SlideOutWhileAFlagHoldsAndStopSixtyFramesAfter) {
    MenuSim sim;
    sim.world_map();
    sim.run(1);
    sim.until_rest(game::obj_main_menu::number);
    auto* back_free = first<game::obj_mm_options>(sim); // no menu_back test
    auto* load = first<game::obj_mm_load>(sim);
    const double y_opt = back_free->y, y_load = load->y;
    // The flag holds for one frame only. In that frame Load moves up 5 and its alarm is set to 60;
    // 59 more frames bring it to 60 * 5 = 300 before the alarm stops it.
    sim.g().menu_back = true;
    sim.run(1);
    sim.g().menu_back = false;
    EXPECT_EQ(back_free->y, y_opt) << "Options has no back test";
    EXPECT_EQ(load->y, y_load - 5);
    EXPECT_EQ(load->alarm[0], 60);
    sim.run(59);
    EXPECT_EQ(load->y, y_load - 300);
    sim.run(1);
    EXPECT_EQ(load->vspeed, 0) << "the alarm stops it 60 frames after the flag";
    EXPECT_TRUE(load->alive()) << "parked out of view while the menu is open";
}

TEST(MenuItems, SlotLabelFollowsTheHeroModeKeyReadAtCreation) {
    // The key is read when a line is created, so the file has to exist before the three lines are
    // made. The label texts are filled in by hand below, as this test does not run the language
    // set-up.
    MenuSim sim(false, "[game two]\r\nhmodeactive=\"1\"\r\n[game three]\r\nhmodeactive=\"\"\r\n");
    sim.world_map();
    auto& g = sim.g();
    g.txt_game_one = "One";
    g.txt_game_two_hm = "Two HM";
    g.txt_game_three_hm = "Three HM";
    auto* one = sim.create<game::obj_mm_game_one>(0, 0, -50);
    auto* two = sim.create<game::obj_mm_game_two>(0, 20, -50);
    auto* three = sim.create<game::obj_mm_game_three>(0, 40, -50);
    bool drawn = true;
    EXPECT_EQ(one->label(drawn), "One") << "a missing key reads as false";
    EXPECT_EQ(two->label(drawn), "Two HM");
    EXPECT_EQ(three->label(drawn), "Three HM") << "an empty text is not false";
}

} // namespace
