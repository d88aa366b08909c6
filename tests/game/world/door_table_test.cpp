// Every door of every table, in its real room: the hero standing in it presses the door verb,
// and arrives in the listed room at the listed point with the listed facing.
#include "tests/game/world/world_fixture.hpp"

#include "game/common/controller.hpp"
#include "game/common/cutscene.hpp"
#include "game/common/doors.hpp"
#include "game/common/fade.hpp"
#include "game/common/obj_controls.hpp"
#include "game/common/obstacles.hpp"
#include "game/common/player.hpp"
#include "game/common/verbs.hpp"
#include "game/objects.hpp"

#include <algorithm>
#include <set>
#include <string>

namespace worldtest {
namespace {

class DoorTable : public WorldTest {};

TEST_F(DoorTable, HasEveryDoorObjectOnce) {
    std::set<std::string> names;
    for (const game::DoorDesc& d : game::door_table())
        EXPECT_TRUE(names.insert(std::string(d.name)).second) << d.name;
    int doors = 0;
    for (const game::ObjectRow& r : game::object_table())
        if (r.parent == game::par_door::number) {
            ++doors;
            EXPECT_TRUE(names.count(std::string(r.name))) << r.name;
        }
    EXPECT_EQ(doors, 116);
    EXPECT_EQ(names.size(), 116u);
}

// A dozen doors of the table a case, so that the cases run side by side.
constexpr std::size_t doors_a_case = 12;

class DoorRows : public WorldTest, public testing::WithParamInterface<std::size_t> {};

TEST_P(DoorRows, EveryDoorArrivesWhereItsRowSays) {
    const auto table = game::door_table();
    ASSERT_LT(GetParam(), table.size());
    const auto rows = table.subspan(GetParam(), std::min(doors_a_case, table.size() - GetParam()));
    // the objects that outlive every room, made in the start-up's order
    make(game::input_controller_object::number, 0, 0);
    make(game::obj_controls::number, 0, 0);
    make(obj_controller::number, 0, 0);
    for (const game::DoorDesc& d : rows) {
        SCOPED_TRACE(std::string(d.name));
        sim.world().start_room(d.in);
        // what keeps a door shut is not under test here
        eng::instance_destroy(par_boulder::number);
        eng::instance_destroy(game::object_number("obj_dashvel_1"));
        if (d.key) g.*d.key = true;
        const int n = number(d.name);
        const eng::Instance* door = sim.world().first(n);
        ASSERT_NE(door, nullptr) << "placed in room " << d.in;
        stand_in<game::obj_player>(game::obj_player::number); // the real hero this time
        const eng::BBox b = door->bbox();
        eng::Instance* hero = make(game::obj_player::number, (b.left + b.right) / 2.0,
                                   (b.top + b.bottom) / 2.0, -400);
        ASSERT_TRUE(door->place_meeting(door->x, door->y, game::obj_player::number));
        g.fade_flipped = -d.facing;
        sim.tap('C').run(1); // the menu verb: the door verb in classic mode
        if (eng::instance_exists(game::par_cutscene::number)) {
            // nor is the scene that opens or closes the room's fight: it is skipped, and the
            // hero, back in the door and still, presses again once the key is up
            eng::instance_activate_all();
            eng::instance_destroy(game::par_cutscene::number);
            sim.run(1);
            auto* p = static_cast<game::obj_player*>(hero);
            p->x = (b.left + b.right) / 2.0;
            p->y = (b.top + b.bottom) / 2.0;
            p->vspd = 0;
            sim.tap('C').run(1);
        }
        ASSERT_TRUE(eng::instance_exists(obj_fade::number));
        EXPECT_EQ(g.room_destination, d.to);
        EXPECT_FALSE(static_cast<game::obj_player*>(hero)->can_move);
        sim.run(23);
        EXPECT_EQ(sim.room(), d.in) << "the room holds until full darkness";
        sim.run(1);
        ASSERT_EQ(sim.room(), d.to);
        EXPECT_EQ(g.flipped, d.facing);
        sim.run(1);
        const eng::Instance* arrived = sim.world().first(game::obj_player::number);
        ASSERT_NE(arrived, nullptr);
        EXPECT_EQ(arrived->xstart, d.spawn_x);
        EXPECT_EQ(arrived->ystart, d.spawn_y);
        eng::instance_destroy(obj_fade::number);
    }
}

// The first row of each case and its last: doors_0_to_11.
INSTANTIATE_TEST_SUITE_P(Island, DoorRows,
                         testing::Range<std::size_t>(0, game::door_table().size(), doors_a_case),
                         [](const testing::TestParamInfo<std::size_t>& p) {
                             const std::size_t last =
                                 std::min(p.param + doors_a_case, game::door_table().size()) - 1;
                             return "doors_" + std::to_string(p.param) + "_to_" +
                                    std::to_string(last);
                         });

TEST_F(DoorTable, FirstArrivalOfARoom) {
    const auto a = game::first_arrival(21);
    ASSERT_TRUE(a.has_value());
    EXPECT_EQ(a->first, 80);
    EXPECT_EQ(a->second, 83);
    EXPECT_FALSE(game::first_arrival(26).has_value()) << "the raft alone reaches falls area 1";
}

} // namespace
} // namespace worldtest
