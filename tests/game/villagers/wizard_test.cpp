// The wizard: his walk and its turns, the bell's stop, the conversation of each of his rooms, his
// departure from room 69, and the weapons that glance off his square.
#include "tests/game/villagers/villager_fixture.hpp"

#include "engine/world/world.hpp"
#include "game/assets/rooms.hpp"
#include "game/common/cutscene.hpp"
#include "game/common/items.hpp"
#include "game/common/sparks.hpp"
#include "game/common/story_scenes.hpp"
#include "game/villagers/wizard.hpp"

#include <gtest/gtest.h>

namespace villagertest {
namespace {

using game::obj_npc_yarsim;

class Wizard : public VillagerTest {
public:
    obj_npc_yarsim* wizard(int room, double x = 300, const std::string& lines = "") {
        floor_room(room, lines);
        return static_cast<obj_npc_yarsim*>(make(obj_npc_yarsim::number, x, standing_y));
    }
    // Ends a running conversation as its end does: gone, the world awake again.
    void end_conversation() {
        eng::instance_destroy(game::par_cutscene::number);
        eng::instance_activate_all();
    }
    int conversations() { return count(game::par_cutscene::number); }
};

TEST_F(Wizard, SetsOffRightAndTurnsOnceInEachMarker) {
    // a marker two tiles wide 40 pixels to his right
    obj_npc_yarsim* w =
        wizard(game::rooms::ashmere_area_2, 300, "instance obj_turn_marker 340 176 xscale=2\n");
    sim.run(1);
    EXPECT_EQ(w->hspd, 1);
    EXPECT_EQ(w->phspd, 1);
    EXPECT_EQ(w->x, 301);
    EXPECT_EQ(w->y, standing_y) << "the pull never lowers him on the floor";
    int turned_at = -1;
    for (int f = 0; f < 60 && turned_at < 0; ++f) {
        sim.run(1);
        if (w->hspd < 0) turned_at = static_cast<int>(w->x);
    }
    ASSERT_GT(turned_at, 0) << "no turn";
    EXPECT_TRUE(w->reversed);
    // back out of the marker without a second turn, then on to the left
    for (int f = 0; f < 40; ++f) {
        const double before = w->x;
        sim.run(1);
        ASSERT_EQ(w->hspd, -1) << "frame " << f;
        ASSERT_EQ(w->x, before - 1) << "frame " << f;
    }
    EXPECT_FALSE(w->reversed);
    sim.run(1);
    sim.log_draws();
    sim.run(1);
    EXPECT_EQ(w->flipped, -1);
}

TEST_F(Wizard, BellHoldsHimWithAFrozenFrameThenHeWalksOnTheSameWay) {
    obj_npc_yarsim* w = wizard(game::rooms::ashmere_area_2);
    w->hspd = -1;
    w->phspd = -1;
    sim.run(5);
    g.bell_timer = 100;
    sim.run(1);
    const double x = w->x, frame = w->image_index;
    sim.run(30);
    EXPECT_EQ(w->x, x);
    EXPECT_EQ(w->image_index, frame);
    EXPECT_EQ(w->image_speed, 0);
    EXPECT_EQ(w->phspd, -1);
    EXPECT_EQ(w->flipped, -1) << "standing keeps his facing";
    g.bell_timer = 0;
    sim.run(1);
    EXPECT_EQ(w->hspd, -1);
    EXPECT_EQ(w->x, x - 1);
    EXPECT_EQ(w->image_speed, 0.1);
}

TEST_F(Wizard, EachRoomOfHisTableStartsItsConversation) {
    for (const game::WizardVisit& v : game::wizard_visits()) {
        SCOPED_TRACE("room " + std::to_string(v.room));
        g.lanterntype = 0; // so that he stays in room 69 too
        obj_npc_yarsim* w = wizard(v.room);
        hero_on(*w);
        strike(*w);
        sim.run(1);
        ASSERT_EQ(count(v.scene), 1);
        EXPECT_EQ(conversations(), 1);
        const eng::Instance* s = sim.world().first(v.scene);
        EXPECT_EQ(s->x, g.view_center_x);
        EXPECT_EQ(s->depth, -10);
        EXPECT_TRUE(w->triggered);
        EXPECT_EQ(w->alarm[0], 60);
    }
    EXPECT_EQ(game::wizard_visits().size(), 7U);
}

TEST_F(Wizard, StruckOutsideHisRoomsHeSaysNothingAndStaysOpen) {
    obj_npc_yarsim* w = wizard(game::rooms::dashvel_area_2);
    hero_on(*w);
    strike(*w);
    sim.run(90);
    EXPECT_EQ(conversations(), 0);
    EXPECT_FALSE(w->triggered);
}

// Held on him, the sword starts one conversation; the next waits for 60 of his own frames.
TEST_F(Wizard, SwordHeldOnHimTalksOnceATalkLock) {
    // walking on the spot against a wall, so that the sword stays on him
    obj_npc_yarsim* w =
        wizard(game::rooms::dashvel_area_3, 300, "instance obj_solid 320 152 yscale=3\n");
    sim.run(30);
    ASSERT_EQ(w->hspd, 1);
    hero_on(*w);
    strike(*w);
    sim.run(1);
    end_conversation();
    sim.run(59);
    EXPECT_EQ(conversations(), 0);
    sim.run(1);
    EXPECT_EQ(conversations(), 1);
}

TEST_F(Wizard, LeavesRoom69OnceTheLanternIsAtItsLastLevel) {
    struct Case {
        int room;
        double lantern;
        bool stays;
    };
    const Case cases[] = {
        {game::rooms::lonmere_area_2, 2, false},
        {game::rooms::lonmere_area_2, 1, false},
        {game::rooms::lonmere_area_2, 0, true}, // the conversation raises nothing from 0
        {game::rooms::dashvel_area_3, 2, true}, // only room 69's conversation raises it
    };
    for (const Case& k : cases) {
        SCOPED_TRACE("room " + std::to_string(k.room) + " lantern " + std::to_string(k.lantern));
        g.lanterntype = k.lantern;
        obj_npc_yarsim* w = wizard(k.room);
        const int id = w->id;
        hero_on(*w);
        strike(*w);
        sim.run(1);
        ASSERT_EQ(conversations(), 1);
        end_conversation();
        sim.run(1);
        EXPECT_EQ(sim.world().find(id) != nullptr, k.stays);
    }
}

TEST_F(Wizard, EnteringRoom69WithTheLastLanternHeGoesAtOnce) {
    g.lanterntype = 3;
    const int id = wizard(game::rooms::lonmere_area_2)->id;
    sim.run(1);
    EXPECT_EQ(sim.world().find(id), nullptr);
}

} // namespace
} // namespace villagertest
