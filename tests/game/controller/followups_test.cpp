// The controller's watch over the rooms where a fight decides the story: the opening and closing
// scenes, the helmet and defeat flags no boss sets, and the travel object once the prize is owned.
#include "game/common/bosses.hpp"
#include "game/common/cutscene.hpp"
#include "game/common/enemies.hpp"
#include "game/common/fade.hpp"
#include "game/objects.hpp"
#include "tests/game/controller/control_fixture.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using control_test::ControlSim;
using game::Globals;
using game::Value;

class FollowUps : public ::testing::Test {
protected:
    // Enters room `number` with the controller in it, the view's corner at (64, 32), the latch
    // clear; the controller's Create has set the running game's globals.
    Globals& enter(int number) {
        end_scene();
        sim.room_text(control_test::room_text(number, 640, 640, 64, 32));
        sim.create<game::obj_controller>(16, 16);
        Globals& g = sim.g();
        g.view_center_x = 64;
        g.view_center_y = 32;
        return g;
    }
    int count(std::string_view name) { return sim.world().count(game::object_number(name)); }
    const eng::Instance* first(std::string_view name) {
        return sim.world().first(game::object_number(name));
    }
    // The frames (from 1) of the next `frames` in which an instance of `name` was made.
    std::vector<int> frames_made(int frames, std::string_view name) {
        std::vector<int> out;
        for (int f = 1; f <= frames; ++f) {
            const int before = count(name);
            sim.run(1);
            if (count(name) > before) out.push_back(f);
        }
        return out;
    }
    eng::Instance* boss(int number) { return sim.world().create(number, 300, 100); }
    // Ends a running scene as its skip does: the world it froze awake again, the scene gone.
    void end_scene() {
        eng::instance_activate_all();
        eng::instance_destroy(game::par_cutscene::number);
    }
    ControlSim sim;
};

struct StandardRoom {
    int room;
    int boss;
    const char* opening;
    const char* closing;
    Value Globals::*flag;
};

// clang-format off
const StandardRoom standard_rooms[] = {
    {19, game::obj_dashvel_2::number, "cs_dashvel_area4_1", "cs_dashvel_area4_2", &Globals::item_unlocked_bell},
    {46, game::obj_quibbard_1::number, "cs_quibbard_bazaar_area4_1", "cs_quibbard_bazaar_area4_2", &Globals::quibbard_bazaar_area_5_key},
    {52, game::obj_brassgar_1::number, "cs_brassgar_area4_1", "cs_brassgar_area4_2", &Globals::item_unlocked_winged_helmet},
    {60, game::obj_quolmar_1::number, "cs_quolmar_area5_1", "cs_quolmar_area5_2", &Globals::quolmar_1_dead},
    {66, game::obj_quibbard_2::number, "cs_ostrel_area4_1", "cs_quibbard_bazaar_area4_2", &Globals::quibbard_2_dead},
    {67, game::obj_ostrel_1::number, "cs_ostrel_area5_1", "cs_ostrel_area5_2", &Globals::item_unlocked_crystal_of_vision},
    {72, game::obj_brassgar_2::number, "cs_morvaks_lair_area3_1", "cs_brassgar_area4_2", &Globals::brassgar_2_dead},
    {75, game::obj_morvak::number, "cs_morvaks_lair_area7_1", "cs_morvaks_lair_area7_2", &Globals::morvaks_lair_area_7_key},
};
// clang-format on

// Each room's fight from end to end: the opening once while the boss stands, nothing while its
// puff plays, the closing in the first frame with neither, at the view's corner.
TEST_F(FollowUps, EachBossRoomOpensOnceAndClosesWhenBossAndPuffAreGone) {
    for (const StandardRoom& r : standard_rooms) {
        SCOPED_TRACE(r.room);
        Globals& g = enter(r.room);
        g.*r.flag = false;
        const int b = boss(r.boss)->id;
        EXPECT_EQ(frames_made(30, r.opening), (std::vector<int>{1}));
        const auto* scene = first(r.opening);
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(scene->x, 64);
        EXPECT_EQ(scene->y, 32);
        EXPECT_EQ(scene->depth, -500);
        EXPECT_TRUE(g.scripted_cs_trigger);
        end_scene();

        auto* puff = sim.world().create(game::obj_enemy_destroyed::number, 300, 100);
        sim.world().find(b)->instance_destroy();
        EXPECT_TRUE(frames_made(10, r.closing).empty()) << "waits for the puff";
        puff->instance_destroy();
        EXPECT_EQ(frames_made(10, r.closing), (std::vector<int>{1}));
        EXPECT_EQ(first(r.closing)->depth, -500);
        EXPECT_FALSE(g.scripted_cs_trigger);
    }
}

TEST_F(FollowUps, NoOpeningWhileTheEntryFadeRunsThenInTheFirstFrameAfter) {
    enter(19).item_unlocked_bell = false;
    auto* fade = sim.world().create(game::obj_fade::number, 0, 0, -1000);
    boss(game::obj_dashvel_2::number);
    sim.run(5);
    EXPECT_EQ(count("cs_dashvel_area4_1"), 0);
    fade->instance_destroy();
    EXPECT_EQ(frames_made(5, "cs_dashvel_area4_1"), (std::vector<int>{1}));
}

TEST_F(FollowUps, ALatchLeftSetAfterAContinueKeepsTheOpeningFromPlayingAgain) {
    Globals& g = enter(19);
    g.item_unlocked_bell = false;
    g.scripted_cs_trigger = true;
    boss(game::obj_dashvel_2::number);
    sim.run(30);
    EXPECT_EQ(count("cs_dashvel_area4_1"), 0);
}

// The defeat flags no boss sets are set with the closing scene; the room is done from then on.
TEST_F(FollowUps, TheSecondQuibbardAndBrassgarRoomsSetTheirFlagWithTheClosing) {
    const std::pair<int, Value Globals::*> rooms[] = {{66, &Globals::quibbard_2_dead},
                                                      {72, &Globals::brassgar_2_dead}};
    for (auto [room, flag] : rooms) {
        SCOPED_TRACE(room);
        Globals& g = enter(room);
        g.*flag = false;
        g.scripted_cs_trigger = true; // the opening has played and the boss is down
        sim.run(1);
        EXPECT_TRUE(g.*flag == true);
        EXPECT_FALSE(g.scripted_cs_trigger);
        const char* closing = room == 66 ? "cs_quibbard_bazaar_area4_2" : "cs_brassgar_area4_2";
        EXPECT_EQ(count(closing), 1);
        end_scene();
        g.scripted_cs_trigger = true;
        EXPECT_TRUE(frames_made(10, closing).empty()) << "the room is done";
    }
}

TEST_F(FollowUps, TheFirstBrassgarLeavesTheHelmetWhereItLastStoodOnlyOnce) {
    Globals& g = enter(52);
    g.item_unlocked_winged_helmet = false;
    g.scripted_cs_trigger = true;
    g.brassgar_x = 210;
    g.brassgar_y = 180;
    sim.run(1);
    EXPECT_EQ(count("cs_brassgar_area4_2"), 1) << "in the helmet's frame";
    end_scene(); // the scene froze the helmet made just before it
    ASSERT_EQ(count("obj_winged_helmet"), 1);
    const auto* helmet = first("obj_winged_helmet");
    EXPECT_EQ(helmet->x, 210);
    EXPECT_EQ(helmet->y, 180);
    EXPECT_EQ(helmet->depth, -450);

    // a helmet already there is not doubled
    g.scripted_cs_trigger = true;
    EXPECT_EQ(frames_made(1, "cs_brassgar_area4_2"), (std::vector<int>{1}));
    end_scene();
    EXPECT_EQ(count("obj_winged_helmet"), 1);
}

struct TravelRoom {
    int room;
    Value Globals::*flag;
    const char* travel;
    double x, y;
};

// clang-format off
const TravelRoom travel_rooms[] = {
    {21, &Globals::item_unlocked_fire_diamond, "obj_tt_firestone_wunlock_to_map", 273, 572},
    {42, &Globals::item_unlocked_crystal_of_reflection, "obj_tt_fdolv_wunlock_to_map", 256, 176},
    {19, &Globals::item_unlocked_bell, "obj_tt_dashvel_wunlock_to_map", 320, 156},
    {52, &Globals::item_unlocked_winged_helmet, "obj_tt_brassgar_wunlock_to_map", 302, 427},
    {62, &Globals::item_unlocked_book_of_velmora, "obj_tt_quolmar_wunlock_to_map", 272, 107},
    {67, &Globals::item_unlocked_crystal_of_vision, "obj_tt_ostrel_wunlock_to_map", 232, 176},
};
// clang-format on

TEST_F(FollowUps, AnOwnedPrizeKeepsOneTravelObjectAtItsPoint) {
    for (const TravelRoom& r : travel_rooms) {
        SCOPED_TRACE(r.room);
        Globals& g = enter(r.room);
        g.*r.flag = false;
        sim.run(3);
        EXPECT_EQ(count(r.travel), 0) << "not before the prize";
        g.*r.flag = true;
        sim.run(3);
        ASSERT_EQ(count(r.travel), 1);
        EXPECT_EQ(first(r.travel)->x, r.x);
        EXPECT_EQ(first(r.travel)->y, r.y);
        EXPECT_EQ(first(r.travel)->depth, -200);
    }
}

TEST_F(FollowUps, FortressWaitsForTheTrapThenClosesAndHoldsTheLatch) {
    Globals& g = enter(42);
    g.item_unlocked_crystal_of_reflection = false;
    sim.run(20);
    EXPECT_EQ(count("cs_dashvel_area4_2"), 0) << "the armed trap holds the room";
    g.dashvel_trap_active = false; // the trap's scene ran and brought the boss in
    const int b = boss(game::obj_dashvel_1::number)->id;
    sim.run(20);
    EXPECT_EQ(count("cs_dashvel_area4_2"), 0);
    sim.world().find(b)->instance_destroy();
    EXPECT_EQ(frames_made(30, "cs_dashvel_area4_2"), (std::vector<int>{1}));
    EXPECT_TRUE(g.scripted_cs_trigger) << "until the crystal's pick-up clears it";
}

TEST_F(FollowUps, TheSecondQuolmarsClosingDoesNotWaitForAFade) {
    Globals& g = enter(62);
    g.item_unlocked_book_of_velmora = false;
    g.quolmar_2_dead = true;
    sim.world().create(game::obj_fade::number, 0, 0, -1000);
    EXPECT_EQ(frames_made(10, "cs_quolmar_area5_2"), (std::vector<int>{1}));
    EXPECT_EQ(first("cs_quolmar_area5_2")->depth, -10);
    EXPECT_TRUE(g.scripted_cs_trigger);
}

// The latch another room left set is cleared on the hall's first frame only.
TEST_F(FollowUps, MorvaksHallClearsTheLatchOncePerVisit) {
    for (bool first_frame : {true, false}) {
        SCOPED_TRACE(first_frame);
        Globals& g = enter(75);
        g.morvaks_lair_area_7_key = false;
        g.scripted_cs_trigger = true;
        g.morvak_sp_fix = !first_frame;
        boss(game::obj_morvak::number);
        sim.run(10);
        EXPECT_EQ(count("cs_morvaks_lair_area7_1"), first_frame ? 1 : 0);
        EXPECT_TRUE(g.morvak_sp_fix);
        EXPECT_TRUE(g.scripted_cs_trigger);
    }
}

TEST_F(FollowUps, NothingDuringAGameOverOrInAnotherRoom) {
    for (int room : {19, 20}) {
        SCOPED_TRACE(room);
        Globals& g = enter(room);
        g.item_unlocked_bell = false;
        g.game_over = room == 19;
        boss(game::obj_dashvel_2::number);
        sim.run(10);
        EXPECT_EQ(count("cs_dashvel_area4_1"), 0);
        EXPECT_FALSE(g.scripted_cs_trigger);
    }
}

} // namespace
