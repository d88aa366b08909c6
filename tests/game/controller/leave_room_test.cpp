// Leaving the room: the hero that lies wholly outside the room is taken back to the world map,
// and only one return is ever started.
#include "engine/gfx/draw.hpp"
#include "game/common/fade.hpp"
#include "game/common/leave_room.hpp"
#include "game/controller/game_over.hpp"
#include "tests/game/controller/control_fixture.hpp"

#include <gtest/gtest.h>

namespace {

using control_test::ControlSim;
using control_test::Hero;

struct Exit {
    const char* side;
    double x, y, hspeed, vspeed;
};

TEST(LeaveRoom, AnySideReturnsToTheMapWithFullHealthAndThreeContinues) {
    const Exit exits[] = {
        {"bottom", 300, 236, 0, 3},
        {"top", 300, 4, 0, -3},
        {"left", 4, 100, -3, 0},
        {"right", 636, 100, 3, 0},
    };
    for (const Exit& e : exits) {
        SCOPED_TRACE(e.side);
        ControlSim sim;
        sim.play_room();
        auto& g = sim.g();
        g.remastered = false;
        g.continues = 0; // classic mode with none left still gets three
        g.health_amt = 1;
        g.last_area_x = 210;
        g.last_area_y = 130;
        g.dashvel_trap_active = false;
        g.scripted_cs_trigger = true;
        g.morvak_sp_fix = true;
        Hero* h = sim.hero(e.x, e.y);
        h->leaves_by_script = true;
        h->hspeed = e.hspeed;
        h->vspeed = e.vspeed;
        sim.run(1); // the hero reaches the edge
        EXPECT_FALSE(eng::instance_exists<game::obj_fade>());
        sim.run(1); // and lies wholly outside
        const auto* fade = eng::first<game::obj_fade>();
        ASSERT_NE(fade, nullptr);
        EXPECT_EQ(fade->depth, -100);
        EXPECT_EQ(fade->x, e.x + 2 * e.hspeed);
        EXPECT_EQ(fade->y, e.y + 2 * e.vspeed);
        EXPECT_EQ(g.room_destination, 4);
        EXPECT_EQ(g.cursor_spawn_x, 210);
        EXPECT_EQ(g.cursor_spawn_y, 130);
        EXPECT_EQ(g.health_amt, g.max_health);
        EXPECT_EQ(g.continues, 3);
        EXPECT_TRUE(g.dashvel_trap_active);
        EXPECT_FALSE(g.scripted_cs_trigger);
        EXPECT_FALSE(g.morvak_sp_fix);
        EXPECT_FALSE(g.game_over);
        sim.run(24);
        EXPECT_EQ(sim.room(), 4);
        sim.run(30);
        EXPECT_FALSE(eng::instance_exists(Hero::number)) << "no hero on the world map";
    }
}

TEST(LeaveRoom, ScriptMakesTheDrawingInvisibleAndRemovesTheGameOverScreen) {
    ControlSim sim;
    sim.play_room();
    sim.world().create(game::obj_game_over::number, 0, 0, -1000);
    sim.world().activate_all();
    eng::draw_set_alpha(1);
    game::scr_oob_fix();
    EXPECT_EQ(eng::draw_get_alpha(), 0);
    EXPECT_FALSE(eng::instance_exists<game::obj_game_over>());
    EXPECT_EQ(eng::instance_number<game::obj_fade>(), 1);
}

// The mended fault: every exit from the room used to add a fade of its own.
TEST(LeaveRoom, LeavingAgainWhileTheFadeRunsMakesNoSecondFade) {
    ControlSim sim;
    sim.play_room();
    Hero* h = sim.hero(300, 230);
    h->leaves_by_script = true;
    h->vspeed = 20;
    sim.run(1); // out below: the return starts
    ASSERT_EQ(eng::instance_number<game::obj_fade>(), 1);
    for (int k = 0; k < 3; ++k) { // back in, out again
        h->y = 100;
        sim.run(1);
        h->y = 235;
        sim.run(1);
        EXPECT_EQ(eng::instance_number<game::obj_fade>(), 1) << "round " << k;
    }
    sim.run(20);
    EXPECT_EQ(sim.room(), 4);
}

TEST(LeaveRoom, FallingOutDuringADoorsFadeKeepsTheDoorsDestination) {
    ControlSim sim;
    sim.play_room();
    auto& g = sim.g();
    g.room_destination = 7;
    g.cursor_spawn_x = 5;
    g.health_amt = 2;
    eng::instance_create_depth<game::obj_fade>(0, 0, -1000); // a door's change is running
    Hero* h = sim.hero(300, 235);
    h->leaves_by_script = true;
    h->vspeed = 20;
    sim.run(2);
    EXPECT_EQ(eng::instance_number<game::obj_fade>(), 1);
    EXPECT_EQ(g.room_destination, 7);
    EXPECT_EQ(g.cursor_spawn_x, 5);
    EXPECT_EQ(g.health_amt, 2);
    sim.run(24);
    EXPECT_EQ(sim.room(), 7);
}

} // namespace
