// The controller's menu actions: every row's guard and effect, the option writes, the aspect
// cycle, saving and loading through the menus, new games and the autosave into the game in play.
#include "engine/core/log.hpp"
#include "engine/gfx/display.hpp"
#include "engine/io/ini.hpp"
#include "game/common/cutscene_fades.hpp"
#include "game/common/menus.hpp"
#include "game/globals.hpp"
#include "game/menus/menu_items.hpp"
#include "game/menus/selector.hpp"
#include "game/saves/slots.hpp"
#include "tests/game/menus/menu_fixture.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <set>
#include <string>

namespace {

using game::Globals;
using menu_test::MenuSim;

// The lines of the settings file, in any order: the order of keys is the INI store's matter.
std::multiset<std::string> lines_of(const std::string& text) {
    // Splits at each CRLF; a last piece without one is dropped, so an unterminated line shows up
    // as missing. The multiset keeps repeats, which makes a key written twice fail the comparison
    // where a plain set would hide it.
    std::multiset<std::string> out;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        out.insert(text.substr(start, end - start));
    return out;
}
std::multiset<std::string> lines_of(std::initializer_list<const char*> lines) {
    return {lines.begin(), lines.end()};
}

// The world map without the title menu or autosave, a bare menu container and one line whose
// motion the test sets.
struct RowRig {
    // Built with false, so the settings name slot one and this is not a first run. A test that
    // needs one has to set the flag itself or use MenuSim directly.
    MenuSim sim;
    eng::Instance* line = nullptr;
    RowRig() : sim(false) {
        sim.world_map();
        auto& g = sim.g();
        // This flag and autosave have to be set before the first frame runs, because the
        // controller opens the title menu and autosaves in its first Step on the map.
        g.first_run_trigger = true;
        g.autosave = false;
        g.main_menu_open = true;
        sim.world().create(game::par_main_menu::number, 0, 0, -10);
        line = sim.create<game::obj_mm_yes>(0, -500, -50);
        // An alarm of -1 is off, so the line's own timer cannot stop it and its speed stays what
        // confirm sets.
        line->alarm[0] = -1;
    }
    // Writes the row straight into menuSelect, so a test reaches a row without a selector. The row
    // is written again for every press, as it can read 100 after a frame. The speed of 5 or 0 is
    // what the guard against sliding menus reads.
    void confirm(double row, bool moving) {
        line->vspeed = moving ? 5 : 0;
        sim.g().menuSelect = row;
        sim.press(&Globals::key_jump);
    }
};

// Runs each row of the table twice, with the line moving and at rest, in a fresh rig each time. At
// rest the row must act; while moving, just the rows marked acts_while_moving may. Row 6 acts in
// both runs, while row 2 must leave next_menu false when the line has speed 5.
TEST(MenuActions, EachRowActsOnConfirmWithItsGuard) {
    struct Case {
        double row;
        bool acts_while_moving;
        std::function<void(Globals&)> setup;
        std::function<bool(Globals&)> acted;
    };
    auto none = [](Globals&) {};
    const Case cases[] = {
        {0, true, [](Globals& g) { g.first_run = true; },
         [](Globals& g) { return !g.main_menu_open; }},
        {1, false, none, [](Globals& g) { return !g.main_menu_open; }},
        {2, false, none, [](Globals& g) { return g.next_menu; }},
        {3, false, none, [](Globals& g) { return g.next_menu; }},
        {4, false, none, [](Globals& g) { return g.next_menu; }},
        {5, false, none, [](Globals& g) { return g.next_menu; }},
        {6, true, none, [](Globals& g) { return g.remastered == true; }},
        {7, false, none, [](Globals& g) { return g.menu_back && g.next_menu; }},
        {9, true, none, [](Globals&) { return eng::window_get_fullscreen(); }},
        {10, false, none, [](Globals& g) { return g.next_menu; }},
        {11, false, none, [](Globals& g) { return g.next_menu; }},
        {12, true, none, [](Globals& g) { return g.widescreen == true; }},
        {13, true, none, [](Globals& g) { return g.subtitles_enabled == false; }},
        {14, false, [](Globals& g) { g.save_menu = true; }, [](Globals& g) { return g.menu_back; }},
        {17, false, none, [](Globals& g) { return g.play_intro && !g.main_menu_open; }},
        {18, true, none, [](Globals& g) { return g.autosave == true; }},
        {19, false, none, [](Globals& g) { return g.hero_mode == true; }},
        {20, true, none, [](Globals& g) { return g.character == 1; }},
        {21, true, none, [](Globals& g) { return g.health_toggle; }},
        {22, true, none, [](Globals& g) { return g.itemscheat; }},
    };
    for (const Case& k : cases)
        for (bool moving : {true, false}) {
            SCOPED_TRACE("row " + std::to_string(static_cast<int>(k.row)) +
                         (moving ? " while moving" : " at rest"));
            RowRig rig;
            // The window state lies outside the rig's Globals, so it is put back for each run. Row
            // 9 is a toggle and reaches full screen only when it starts from a window.
            eng::window_set_fullscreen(false);
            k.setup(rig.sim.g());
            rig.confirm(k.row, moving);
            EXPECT_EQ(k.acted(rig.sim.g()), !moving || k.acts_while_moving);
        }
}

TEST(MenuActions, OptionRowsNeedAMenuAndRowZeroTheFirstRun) {
    RowRig rig;
    // The container is removed so that the press finds a row and a line at rest but no menu. Row 6
    // must then do nothing, and menuSelect falls back to 100, the value also read when no row is
    // reported.
    rig.sim.world().for_each(game::par_main_menu::number,
                             [](eng::Instance& i) { i.instance_destroy(); });
    rig.sim.g().menuSelect = 6;
    rig.sim.press(&Globals::key_jump);
    EXPECT_TRUE(rig.sim.g().remastered == false) << "no menu open";
    EXPECT_EQ(rig.sim.g().menuSelect, 100);

    RowRig later;
    later.confirm(0, false);
    EXPECT_TRUE(later.sim.g().main_menu_open) << "Start Game only in the first run";
}

TEST(MenuActions, EndGameYesEndsTheProgram) {
    // Row 8 is kept out of the table because its effect shows in the world and not in Globals. The
    // line is moving, to show that this row does not wait for rest.
    RowRig rig;
    rig.confirm(8, true);
    EXPECT_TRUE(rig.sim.world().end_requested());
}

TEST(MenuActions, SlotRowsWaitWhileNewGameDefaultsArePending) {
    RowRig rig;
    // Row 15 belongs to slot two, since a slot's row is 13 plus its number. With save_menu set and
    // the line at rest, the pending defaults are what has to stop the save, so neither menu_back
    // nor a [game two] section may appear.
    rig.sim.g().save_menu = true;
    rig.sim.controller()->new_variable_set = true;
    rig.confirm(15, false);
    EXPECT_FALSE(rig.sim.g().menu_back);
    EXPECT_EQ(rig.sim.read_save_file("savedata.ini").find("[game two]"), std::string::npos);
}

TEST(MenuActions, AspectCycleWritesOnlyItsKeys) {
    RowRig rig;
    auto& g = rig.sim.g();
    // Emptying the file drops the slot setting the rig wrote, so the text shows exactly which keys
    // the row writes. The presses take widescreen and camera_changed through (on, off), (off, on)
    // and (off, off). The first writes only wide; the other two write both keys.
    rig.sim.write_save_file("savedata.ini", "");
    rig.confirm(12, false);
    EXPECT_TRUE(g.widescreen == true);
    EXPECT_TRUE(g.camera_changed == false);
    EXPECT_EQ(rig.sim.read_save_file("savedata.ini"), "[options]\r\nwide=\"1\"\r\n");
    rig.sim.run(1);
    EXPECT_TRUE(rig.sim.controller()->widescreen) << "the world map allows the wide view";
    rig.confirm(12, false);
    EXPECT_TRUE(g.widescreen == false);
    EXPECT_TRUE(g.camera_changed == true);
    EXPECT_FALSE(rig.sim.controller()->widescreen) << "left at once";
    EXPECT_EQ(lines_of(rig.sim.read_save_file("savedata.ini")),
              lines_of({"[options]", "wide=\"0\"", "aspect=\"1\""}));
    rig.confirm(12, false);
    EXPECT_TRUE(g.widescreen == false);
    EXPECT_TRUE(g.camera_changed == false);
    EXPECT_EQ(lines_of(rig.sim.read_save_file("savedata.ini")),
              lines_of({"[options]", "wide=\"0\"", "aspect=\"0\""}));
}

TEST(MenuActions, TogglesWriteTheirFlagsAndCharacterCycles) {
    RowRig rig;
    auto& g = rig.sim.g();
    rig.sim.write_save_file("savedata.ini", "");
    g.subtitles_enabled = "1";             // as read from the file
    // With this mark unset, switching the autosave option on could lead to a save that adds a
    // slot's keys to the file compared below.
    rig.sim.controller()->autosave = true; // this stay's autosave is done
    rig.confirm(13, false);
    rig.confirm(18, false); // autosave was off
    rig.confirm(6, false);
    rig.confirm(6, false);
    EXPECT_EQ(lines_of(rig.sim.read_save_file("savedata.ini")),
              lines_of({"[options]", "subtitles=\"0\"", "autosave=\"1\"", "remastered=\"0\""}));
    // Character 2 wraps to 0 and is stored as a number with six decimals, unlike the flags, which
    // are stored as a bare 0 or 1. A value past the cycle, such as 3, is not brought back into it
    // by the press.
    g.character = 2;
    rig.confirm(20, false);
    EXPECT_EQ(g.character, 0);
    EXPECT_NE(rig.sim.read_save_file("savedata.ini").find("character=\"0.000000\""),
              std::string::npos);
    g.character = 3;
    rig.confirm(20, false);
    EXPECT_EQ(g.character, 3) << "a hand-edited character stays";
}

TEST(MenuActions, FullScreenRowSwitchesTheWindowAndStoresIt) {
    RowRig rig;
    rig.sim.write_save_file("savedata.ini", "");
    eng::window_set_fullscreen(true);
    rig.confirm(9, false);
    EXPECT_FALSE(eng::window_get_fullscreen());
    EXPECT_EQ(rig.sim.read_save_file("savedata.ini"), "[options]\r\nfullscreen=\"0\"\r\n");
}

// Through the menus: Save Game, then slot one, two or three.
void save_through_menus(MenuSim& sim, int slot) {
    // Two moves down from Continue lead from row 1 over 2 to 3. A failed ASSERT in a helper ends
    // only the helper, so the calling test runs on and may then fail in its own checks as well.
    sim.until_rest(game::obj_main_menu::number);
    sim.move(2);
    ASSERT_EQ(sim.g().menuSelect, 3);
    sim.press(&Globals::key_jump);
    sim.run_until([&] { return sim.world().exists(game::obj_save_menu::number); });
    sim.until_rest(game::obj_save_menu::number);
    sim.move(slot - 1);
    ASSERT_EQ(sim.g().menuSelect, 13 + slot);
    sim.press(&Globals::key_jump);
}

TEST(SlotsThroughMenus, SaveWritesExactlyTheSlotWriterBytes) {
    for (int slot = 1; slot <= 3; ++slot) {
        SCOPED_TRACE("slot " + std::to_string(slot));
        MenuSim sim;
        sim.world_map();
        sim.g().autosave = false;
        sim.run(1);
        sim.g().rubie_amt = 321;
        save_through_menus(sim, slot);
        EXPECT_TRUE(sim.g().menu_back);
        EXPECT_TRUE(sim.g().next_menu);
        EXPECT_EQ(sim.controller()->last_save_slot, slot);
        const std::string through_menu = sim.read_save_file("savedata.ini");
        EXPECT_NE(through_menu.find("last_sslot=\"" + std::to_string(slot) + ".000000\""),
                  std::string::npos);
        // The file is put back to what MenuSim wrote at the start. Otherwise the keys of the first
        // save would still be there and could hide a key that the direct writer leaves out.
        sim.write_save_file("savedata.ini", menu_test::settings_with_slot(1));
        game::save_slot(slot);
        EXPECT_EQ(through_menu, sim.read_save_file("savedata.ini"));
        // the save menu goes back and the main menu returns
        sim.run_until([&] { return sim.world().exists(game::obj_main_menu::number); });
    }
}

// Loading slot three: the menus close, the values come back, and the next arrival on the world
// map autosaves into slot three, not into the slot recorded at start.
TEST(SlotsThroughMenus, LoadClosesTheMenusAndTheAutosaveFollowsTheLoadedSlot) {
    MenuSim sim;
    sim.world_map();
    auto& g = sim.g();
    g.autosave = false;
    sim.run(1);
    // Slot three gets 123 while the running game goes on with 5, so reading 123 after the press
    // proves that the value came from the slot.
    g.rubie_amt = 123;
    game::gamethree_save();
    g.rubie_amt = 5;
    sim.until_rest(game::obj_main_menu::number);
    sim.move(1);
    ASSERT_EQ(g.menuSelect, 2);
    sim.press(&Globals::key_jump);
    sim.run_until([&] { return sim.world().exists(game::obj_load_menu::number); });
    EXPECT_TRUE(g.load_menu);
    sim.until_rest(game::obj_load_menu::number);
    sim.move(2);
    sim.press(&Globals::key_jump);
    EXPECT_EQ(g.rubie_amt, 123);
    EXPECT_FALSE(g.main_menu_open);
    EXPECT_TRUE(g.mm_closed);
    EXPECT_EQ(sim.controller()->last_save_slot, 3);
    sim.run_until([&] { return !sim.world().exists(game::par_main_menu::number); });
    sim.run(5);
    EXPECT_FALSE(sim.world().exists(game::obj_main_menu::number)) << "no main menu follows";
    EXPECT_FALSE(g.load_menu);

    // to an area and back: one autosave, into slot three
    g.autosave = true;
    // Leaving the map clears the controller's autosave mark, and coming back allows one save. The
    // 77 rubies set in between must land in slot three. The default of -1 for slot one tells a
    // missing key from a stored zero.
    eng::room_goto(6);
    sim.run(2);
    g.rubie_amt = 77;
    eng::room_goto(4);
    sim.run(2);
    eng::ini_open("savedata.ini");
    EXPECT_EQ(eng::ini_read_real("game three", "rubies", 0), 77);
    EXPECT_EQ(eng::ini_read_real("game one", "rubies", -1), -1) << "slot one untouched";
    EXPECT_EQ(eng::ini_read_real("options", "last_sslot", 0), 3);
    eng::ini_close();
}

TEST(Autosave, OncePerArrivalIntoSlotOneBeforeAnySave) {
    MenuSim sim(true);
    sim.world_map();
    auto& g = sim.g();
    g.first_run_trigger = true;
    sim.run(1);
    eng::ini_open("savedata.ini");
    EXPECT_EQ(eng::ini_read_real("options", "last_sslot", 0), 1);
    eng::ini_close();
    EXPECT_TRUE(sim.controller()->autosave);
    // Changed after this stay's save, so the 40 must not reach the file in thirty more frames. It
    // is written once the trip to room 6 has cleared the mark and room 4 is entered again.
    g.rubie_amt = 40;
    sim.run(30);
    eng::ini_open("savedata.ini");
    EXPECT_EQ(eng::ini_read_real("game one", "rubies", 0), 0) << "one save per stay";
    eng::ini_close();
    eng::room_goto(6);
    sim.run(2);
    EXPECT_FALSE(sim.controller()->autosave) << "cleared outside the world map";
    eng::room_goto(4);
    sim.run(2);
    eng::ini_open("savedata.ini");
    EXPECT_EQ(eng::ini_read_real("game one", "rubies", 0), 40);
    eng::ini_close();
}

// A "last_sslot" that names no slot reads as a first run; the game stored in slot one is not
// this run's, so the autosave on reaching the map must leave it (and the whole file) as it is.
TEST(Autosave, NeverOverwritesSlotOneOfAFirstRunThatDidNotLoadIt) {
    const std::string game_one = "[game one]\r\nrubies=\"555.000000\"\r\nlifeup=\"3.000000\"\r\n";
    const struct {
        const char* what;
        std::string options;
    } cases[] = {
        {"2.5", "[options]\r\nlast_sslot=\"2.5\"\r\n"},
        {"-1", "[options]\r\nlast_sslot=\"-1.000000\"\r\n"},
        {"7", "[options]\r\nlast_sslot=\"7.000000\"\r\n"},
        {"nan", "[options]\r\nlast_sslot=\"nan\"\r\n"},
        {"1e309", "[options]\r\nlast_sslot=\"1e309\"\r\n"},
        {"empty", "[options]\r\nlast_sslot=\"\"\r\n"},
        {"missing", "[options]\r\nautosave=\"1\"\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string file = c.options + game_one;
        // With first_run true the fixture writes exactly this text and no slot setting of its own,
        // so the whole file can be compared. The 9 rubies would replace the 555 if the autosave
        // did run.
        MenuSim sim(true, file);
        sim.world_map();
        ASSERT_TRUE(sim.g().first_run);
        sim.g().rubie_amt = 9;
        sim.run(3);
        EXPECT_EQ(sim.read_save_file("savedata.ini"), file);
        EXPECT_FALSE(sim.controller()->autosave);

        // once the player saves into a slot (after the intro, whose end allows it), the
        // autosave follows it
        sim.g().first_run = false;
        sim.controller()->new_variable_set = false;
        save_through_menus(sim, 2);
        eng::room_goto(6);
        sim.run(2);
        sim.g().rubie_amt = 31;
        eng::room_goto(4);
        sim.run(2);
        eng::ini_open("savedata.ini");
        EXPECT_EQ(eng::ini_read_real("game two", "rubies", 0), 31);
        EXPECT_EQ(eng::ini_read_real("game one", "rubies", 0), 555) << "slot one untouched";
        eng::ini_close();
    }
    // With slot one free, a bad number loses nothing: the new game takes slot one.
    MenuSim sim(true, "[options]\r\nlast_sslot=\"7.000000\"\r\n");
    // Nothing is stored in slot one here, so the bad number 7 does not hold the autosave back: the
    // 9 rubies go into slot one and last_sslot changes from 7 to 1.
    sim.world_map();
    sim.g().first_run_trigger = true;
    sim.g().rubie_amt = 9;
    sim.run(1);
    eng::ini_open("savedata.ini");
    EXPECT_EQ(eng::ini_read_real("game one", "rubies", 0), 9);
    EXPECT_EQ(eng::ini_read_real("options", "last_sslot", 0), 1);
    eng::ini_close();
}

TEST(Autosave, OffOptionSavesNothing) {
    MenuSim sim(true);
    sim.world_map();
    sim.g().autosave = "0";
    sim.g().first_run_trigger = true;
    sim.run(3);
    EXPECT_EQ(sim.read_save_file("savedata.ini"), "");
}

TEST(NewGame, DefaultsIntroAndHeroMode) {
    for (bool hero : {false, true}) {
        SCOPED_TRACE(hero ? "hero mode" : "new game");
        MenuSim sim;
        sim.world_map();
        auto& g = sim.g();
        g.autosave = false;
        // Hero mode's row exists only when unlocked. Without this flag, two moves down would end
        // on Back, row 7, and not on 19.
        g.hero_mode_unlocked = true;
        eng::Instance* cursor = sim.world().create(684, 10, 10, -10);
        sim.run(1);
        g.rubie_amt = 500;
        g.music = -7;
        sim.until_rest(game::obj_main_menu::number);
        sim.move(3);
        sim.press(&Globals::key_jump);
        sim.run_until([&] { return sim.world().exists(game::obj_newgame_menu::number); });
        sim.until_rest(game::obj_newgame_menu::number);
        sim.move(hero ? 2 : 0);
        ASSERT_EQ(g.menuSelect, hero ? 19 : 17);
        sim.press(&Globals::key_jump);
        EXPECT_EQ(g.rubie_amt, 0) << "the new game's defaults";
        EXPECT_EQ(g.hero_mode == true, hero);
        EXPECT_TRUE(g.play_intro);
        EXPECT_FALSE(g.main_menu_open);
        EXPECT_TRUE(g.mm_closed);
        EXPECT_TRUE(sim.controller()->new_variable_set);
        // the open menu keeps the cursor deactivated, and destroying by type spares it; it
        // goes with the room when the intro returns to the world map
        EXPECT_FALSE(cursor->active());
        sim.run_until([&] { return sim.world().exists(game::obj_fade_intro::number); });
        EXPECT_FALSE(sim.world().exists(game::obj_newgame_menu::number));
        sim.run(3);
        EXPECT_FALSE(sim.world().exists(game::obj_main_menu::number)) << "no main menu follows";
        EXPECT_EQ(sim.world().count(game::obj_fade_intro::number), 1);
    }
}

// On a first run the new game's defaults are already in place when the player picks a game:
// hero mode still takes, and a plain new game stays a plain one.
TEST(NewGame, HeroModeOnAFirstRunStartsAHeroModeGame) {
    // RowRig is not a first run, so its steps are repeated here on a first-run MenuSim. Unlike in
    // the test above, new_variable_set is already true when the row is pressed: 12 rubies stay 12,
    // where 500 became 0 there.
    for (const bool hero : {true, false}) {
        SCOPED_TRACE(hero ? "hero mode" : "new game");
        MenuSim sim(true);
        sim.world_map();
        auto& g = sim.g();
        ASSERT_TRUE(g.first_run);
        ASSERT_TRUE(sim.controller()->new_variable_set) << "the defaults are pending";
        g.first_run_trigger = true;
        g.autosave = false;
        g.main_menu_open = true;
        sim.world().create(game::par_main_menu::number, 0, 0, -10);
        eng::Instance* line = sim.create<game::obj_mm_yes>(0, -500, -50);
        line->alarm[0] = -1;
        line->vspeed = 0; // at rest
        g.rubie_amt = 12; // picked up before choosing: the defaults are not applied again
        g.menuSelect = hero ? 19 : 17;
        sim.press(&Globals::key_jump);
        EXPECT_EQ(g.hero_mode == true, hero);
        EXPECT_EQ(g.rubie_amt, 12);
        EXPECT_TRUE(g.play_intro);
        EXPECT_TRUE(g.mm_closed) << "the new game was started";
    }
}

TEST(NewGame, WhileTheIntroRunsOnlyTheSelectorAndCursorGo) {
    // The same press on row 17 starts a new game in the table above. With the intro's object in
    // the room it must not: the 9 rubies stay, the menu stays open and no defaults become pending.
    RowRig rig;
    rig.sim.world().create(46, 0, 0, 0); // cs_intro
    rig.sim.g().rubie_amt = 9;
    rig.confirm(17, false);
    EXPECT_EQ(rig.sim.g().rubie_amt, 9) << "no new defaults";
    EXPECT_TRUE(rig.sim.g().main_menu_open);
    EXPECT_FALSE(rig.sim.controller()->new_variable_set);
}

} // namespace
