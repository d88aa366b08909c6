// The controller's Create: the running game's start values, a first run or the last slot.
#include "engine/input/codes.hpp"
#include "game/common/controller.hpp"
#include "game/saves/slots.hpp"
#include "tests/support/game_fixture.hpp"

#include <gtest/gtest.h>

namespace {

// As the controller reads its saved slot during creation, make() writes the file first; an empty
// string leaves the simulator without one.
class Controller : public ::testing::Test {
protected:
    game::obj_controller* make(const std::string& ini = "") {
        if (!ini.empty()) sim.write_save_file("savedata.ini", ini);
        sim.empty_room(384, 240);
        return sim.create<game::obj_controller>(0, 0);
    }
    support::GameSim sim;
};

// Without a save file the last slot is 0, which means a first run with the values of a new game.
TEST_F(Controller, FirstRunSetsANewGame) {
    sim.g().rubie_amt = 500; // left from somewhere: the new game resets it
    auto* c = make();
    const auto& g = sim.g();
    EXPECT_EQ(c->last_save_slot, 0);
    EXPECT_TRUE(g.first_run);
    EXPECT_TRUE(g.play_intro);
    EXPECT_TRUE(c->new_variable_set);
    EXPECT_EQ(g.continues, 3);
    EXPECT_EQ(g.health_amt, 6);
    EXPECT_EQ(g.max_health, 6);
    EXPECT_EQ(g.health_cap, 359);
    EXPECT_EQ(g.rubie_amt, 0);
    EXPECT_EQ(g.last_item, 488) << "no item on the use verb, not 0";
    EXPECT_EQ(g.room_destination, 4);
    EXPECT_EQ(g.flipped, 1);
    EXPECT_TRUE(g.dashvel_trap_active);
}

TEST_F(Controller, LastSlotTwoLoadsGameTwo) {
    // a saved game two with a few values of its own
    {
        // The saved game is produced by the real save function in a second simulator, so the test
        // follows the file format by itself. Its text must be copied into sim inside this block,
        // while writer still exists.
        support::GameSim writer;
        writer.g().rubie_amt = 77;
        writer.g().continues = 1;
        writer.g().face_unlocked_ashmere = true;
        writer.g().last_item = 470;
        game::gametwo_save();
        sim.write_save_file("savedata.ini", writer.read_save_file("savedata.ini"));
    }
    auto* c = make();
    const auto& g = sim.g();
    EXPECT_EQ(c->last_save_slot, 2);
    EXPECT_FALSE(g.first_run);
    EXPECT_FALSE(g.play_intro);
    EXPECT_FALSE(c->new_variable_set);
    EXPECT_EQ(g.rubie_amt, 77);
    EXPECT_EQ(g.continues, 1);
    EXPECT_TRUE(g.face_unlocked_ashmere == true);
    EXPECT_EQ(g.face_unlocked_ashmere.string(), "1") << "a loaded flag holds the text";
    // The writer held 470, but a loaded game also starts with 488, just as a new one does.
    EXPECT_EQ(g.last_item, 488);
    EXPECT_EQ(g.room_destination, 4);
}

TEST_F(Controller, SlotNumberOutsideZeroToThreeIsAFirstRun) {
    // 7 and -1 lie outside the slots, 2.5 lies between two of them and abc is no number; all four
    // end as slot 0. Health is set to 1 beforehand so that the 6 read later can only come from the
    // new game's values.
    for (const char* bad : {"7.000000", "-1.000000", "2.5", "abc"}) {
        SCOPED_TRACE(bad);
        support::GameSim s;
        s.write_save_file("savedata.ini",
                          std::string("[options]\r\nlast_sslot=\"") + bad + "\"\r\n");
        s.g().health_amt = 1;
        s.empty_room(384, 240);
        auto* c = s.create<game::obj_controller>(0, 0);
        EXPECT_EQ(c->last_save_slot, 0);
        EXPECT_TRUE(s.g().first_run);
        EXPECT_EQ(s.g().health_amt, 6) << "the new game's values";
    }
}

TEST_F(Controller, SkipIntroIsClearedByTheControllersCreate) {
    // Set as text, the form in which loaded flags are held, and compared with false afterwards.
    sim.g().skip_intro = "1";
    make();
    EXPECT_TRUE(sim.g().skip_intro == false);
}

// Both values are copied during creation, so key_menu and m_main_menu have to be set before
// make().
TEST_F(Controller, DoorkeyStartsAsTheMenuFlagAndMusicAsTheMapStream) {
    sim.g().key_menu = true;
    sim.g().m_main_menu = 50003;
    make();
    EXPECT_TRUE(sim.g().doorkey);
    EXPECT_EQ(sim.g().music, 50003);
}

// Made again (the ending removes the controller, the credits bring one back), it sets the running
// game afresh and leaves the rest as it was.
TEST_F(Controller, CreateSetsTheRunningGameAfresh) {
    // Every value set here differs from the one a fresh start gives, so a field that creation
    // skips would show. The last two, with credits_replay, are the opposite check: they must come
    // through unchanged.
    auto& g = sim.g();
    g.gamepad = true;
    g.room_destination = 9;
    g.flipped = g.fade_flipped = -1;
    g.player_spawn_x = 120;
    g.paused = g.event_pause = true;
    g.dashvel_trap_active = false;
    g.music_playing = 2;
    g.menuSelect = 3;
    g.load_menu = true;
    g.credits_replay = true;
    g.bomb_countdown = 50;
    g.brassgar_x = 77;
    make();
    EXPECT_FALSE(g.gamepad);
    EXPECT_EQ(g.room_destination, 4) << "the world map";
    EXPECT_EQ(g.flipped, 1);
    EXPECT_EQ(g.fade_flipped, 1);
    EXPECT_EQ(g.player_spawn_x, 0);
    EXPECT_FALSE(g.paused);
    EXPECT_FALSE(g.event_pause);
    EXPECT_TRUE(g.dashvel_trap_active);
    EXPECT_EQ(g.music_playing, 0);
    EXPECT_EQ(g.menuSelect, 0);
    EXPECT_FALSE(g.load_menu);
    EXPECT_TRUE(g.credits_replay) << "not the controller's to set";
    EXPECT_EQ(g.bomb_countdown, 50);
    EXPECT_EQ(g.brassgar_x, 77);
}

TEST_F(Controller, NeverMoreThanOne) {
    auto* first = make();
    first->persistent = true;
    sim.g().rubie_amt = 42;
    // No frame runs before the checks, so the second controller must give way during its own
    // creation, before it sets any globals. Otherwise making one by accident would wipe the
    // running game, here the 42 in rubie_amt.
    auto* second = sim.create<game::obj_controller>(10, 10);
    EXPECT_FALSE(second->alive());
    EXPECT_EQ(eng::instance_number<game::obj_controller>(), 1);
    EXPECT_EQ(sim.g().rubie_amt, 42) << "the second one touched nothing";
    // A search among active instances alone would miss the sleeping controller and let a third one
    // start.
    sim.world().deactivate(*first);
    auto* third = sim.create<game::obj_controller>(10, 10);
    EXPECT_FALSE(third->alive()) << "a deactivated controller still counts";
}

TEST_F(Controller, EscapeEndsTheGame) {
    make();
    // The key press is queued first and acted on in the one frame that follows.
    sim.tap(eng::vk_escape).run(1);
    EXPECT_FALSE(sim.runner().running());
}

TEST_F(Controller, DefaultVariablesKeepsWhatItDoesNotList) {
    auto* c = make();
    auto& g = sim.g();
    g.lang = 3;
    g.player_spawn_x = 99;
    g.remastered = true;
    g.bomb_amt = 20;
    // Set to true so that the false expected at the end proves that default_variables clears it.
    // Likewise bomb_amt goes from 20 to 0, while lang, player_spawn_x and remastered keep what was
    // put in.
    c->new_variable_set = true;
    game::default_variables(*c);
    EXPECT_EQ(g.lang, 3);
    EXPECT_EQ(g.player_spawn_x, 99);
    EXPECT_TRUE(g.remastered == true);
    EXPECT_EQ(g.bomb_amt, 0);
    EXPECT_FALSE(c->new_variable_set);
}

} // namespace
