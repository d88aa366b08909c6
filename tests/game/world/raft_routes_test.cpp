// Each raft route of the package ridden end to end: the hero boards the raft that a spawner
// makes where the room's own hero would meet it, and stays aboard until it rests on the far
// dock (or until the falls' door takes it to the next area).
#include "engine/world/world.hpp"
#include "game/assets/rooms.hpp"
#include "game/common/fade.hpp"
#include "game/common/player.hpp"
#include "game/common/terrain.hpp"
#include "game/world/autodoors.hpp"
#include "game/world/rafts.hpp"
#include "tests/support/game_fixture.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

namespace {

using game::obj_player, game::par_moving_platform;

class RaftRoutes : public ::testing::TestWithParam<std::tuple<game::RaftRoom, bool>> {
public:
    support::GameSim sim{support::GameSim::Data::Package};
    game::Globals& g = sim.g();

    eng::Instance* only(int obj) {
        auto all = sim.world().instances_of(obj);
        EXPECT_EQ(all.size(), 1u) << game::find_object(obj)->name;
        return all.empty() ? nullptr : all[0];
    }
    obj_player* hero() { return eng::first<obj_player>(); }
    // The room entered with the hero arriving on the spawner, which makes the raft in the first
    // frame; then the hero is put on the raft once it rests.
    par_moving_platform* spawn_and_board(int room, const char* spawner) {
        const eng::Room* data = sim.world().rooms.find(room);
        const auto it =
            std::find_if(data->instances.begin(), data->instances.end(),
                         [&](const eng::PlacedInstance& p) { return p.object == spawner; });
        if (it == data->instances.end()) {
            ADD_FAILURE() << "no " << spawner;
            return nullptr;
        }
        EXPECT_TRUE(sim.start_in_room(room, std::pair{it->x, it->y}));
        sim.run(2);
        auto* r = eng::first<par_moving_platform>();
        if (!r) {
            ADD_FAILURE() << spawner << " made no raft";
            return nullptr;
        }
        for (int f = 0; f < 120 && !(game::checkPlatGuide(*r) && eng::eq(r->vspd, 0)); ++f)
            sim.run(1);
        obj_player* h = hero();
        h->x = r->x;
        h->y = r->bbox_top() - 1 - (h->bbox_bottom() - h->y);
        h->vspd = 0;
        return r;
    }
    bool at(const eng::Instance& r, int dock) { return r.place_meeting(r.x, r.y, dock); }
};

// obj_raft leaves the left end for the right, the lava raft the right end for the left; each
// route is ridden from the raft that each spawner makes.
TEST_P(RaftRoutes, RiddenFromDockToDock) {
    const auto& [row, from_left] = GetParam();
    const char* spawner = from_left ? "raft_spawn_left" : "raft_spawn_right";
    par_moving_platform* r = spawn_and_board(row.room, spawner);
    ASSERT_NE(r, nullptr);
    obj_player* h = hero();
    const int hero_id = h->id;
    const double dx = h->x - r->x;
    const int goal =
        from_left != row.lava ? game::obj_raft_dock_b::number : game::obj_raft_dock_a::number;
    int f = 0, still = 0;
    for (; f < 3000 && still < 30; ++f) {
        const double x0 = r->x;
        sim.run(1);
        if (eng::instance_exists<game::obj_fade>()) break;
        ASSERT_EQ(sim.world().find(hero_id), h) << "the hero is gone in frame " << f;
        ASSERT_TRUE(h->on_platform) << "frame " << f;
        // The hero steps before a raft made after it, so it takes up a change of the raft's
        // speed a frame late: one pixel behind as the raft sets off, level again as it stops.
        ASSERT_LE(std::fabs(h->x - r->x - dx), 1) << "frame " << f;
        still = r->x == x0 ? still + 1 : 0;
    }
    if (eng::instance_exists<game::obj_fade>()) {
        // the falls' door: straight on to the next area
        EXPECT_EQ(row.room, game::rooms::quillmere_falls_area_1);
        EXPECT_TRUE(from_left);
        EXPECT_EQ(g.room_destination, game::rooms::quillmere_falls_area_2);
        return;
    }
    EXPECT_NE(row.room == game::rooms::quillmere_falls_area_1 && from_left, true)
        << "the falls' ride ends in its door";
    EXPECT_TRUE(at(*r, goal)) << "stopped at x " << r->x << " after " << f << " frames";
    EXPECT_LE(std::fabs(h->x - r->x - dx), 1) << "carried the whole way";
}

INSTANTIATE_TEST_SUITE_P(Package, RaftRoutes,
                         testing::Combine(testing::ValuesIn(game::raft_rooms()), testing::Bool()),
                         [](const testing::TestParamInfo<RaftRoutes::ParamType>& p) {
                             return "room_" + std::to_string(std::get<0>(p.param).room) +
                                    (std::get<1>(p.param) ? "_from_the_left" : "_from_the_right");
                         });

// The falls both ways on foot, with the real wave triggers: coming back from the second area
// the hero passes its triggers, so the wave places the door that ends the ride at dock A; in the
// first area the raft made at the arrival drives itself to dock A and waits there until the
// hero has walked past the room's triggers, which also place the door on to the second area.
TEST(FallsOnFoot, WayBackThroughTheWavesDoorAndTheHoldReleasedByTheTriggers) {
    support::GameSim sim{support::GameSim::Data::Package};
    const auto triggers = [&](int room, std::string_view kind) {
        std::vector<const eng::PlacedInstance*> found;
        for (const eng::PlacedInstance& p : sim.world().rooms.find(room)->instances)
            if (p.object.starts_with(kind)) found.push_back(&p);
        return found;
    };
    const auto east = triggers(game::rooms::quillmere_falls_area_2, "enemy_spawn_trigger_a");
    ASSERT_FALSE(east.empty());
    const auto* last =
        *std::max_element(east.begin(), east.end(), [](auto* a, auto* b) { return a->x < b->x; });
    ASSERT_TRUE(
        sim.start_in_room(game::rooms::quillmere_falls_area_2, std::pair{last->x + 48.0, last->y}));
    sim.key_down(eng::vk_left);
    for (int f = 0; f < 400 && !(eng::first<obj_player>() && eng::first<obj_player>()->on_platform);
         ++f)
        sim.run(1);
    sim.key_up(eng::vk_left);
    ASSERT_TRUE(eng::first<obj_player>()->on_platform) << "never boarded";
    EXPECT_TRUE(eng::instance_exists<game::obj_autodoor_area_2_to_area_1>())
        << "the wave's door is placed once the triggers are passed";
    for (int f = 0; f < 3000 && sim.world().room() != game::rooms::quillmere_falls_area_1; ++f)
        sim.run(1);
    ASSERT_EQ(sim.world().room(), game::rooms::quillmere_falls_area_1) << "the ride ends in a door";
    for (int f = 0; f < 60 && !eng::first<obj_player>(); ++f)
        sim.run(1);
    obj_player* h = eng::first<obj_player>();
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->x, 614);
    EXPECT_EQ(h->y, 123);
    EXPECT_EQ(sim.g().flipped, -1);

    // the raft tumbles in from the arrival and holds at dock A
    sim.run(2);
    auto* r = eng::first<game::obj_raft>();
    ASSERT_NE(r, nullptr) << "the right spawner lies on the arrival";
    for (int f = 0; f < 600 && !r->place_meeting(r->x, r->y, game::obj_raft_dock_a::number); ++f)
        sim.run(1);
    sim.run(200);
    EXPECT_TRUE(r->place_meeting(r->x, r->y, game::obj_raft_dock_a::number)) << "x " << r->x;
    EXPECT_FALSE(r->scripted_left);
    EXPECT_FALSE(eng::instance_exists<game::obj_autodoor_area_1_to_area_2>());

    // off the walkway and along the bank past the triggers: released, and the door is there
    const auto west = triggers(game::rooms::quillmere_falls_area_1, "enemy_spawn_trigger_");
    const auto* first =
        *std::min_element(west.begin(), west.end(), [](auto* a, auto* b) { return a->x < b->x; });
    sim.key_down(eng::vk_left);
    for (int f = 0; f < 600 && h->x > first->x - 32; ++f)
        sim.run(1);
    sim.key_up(eng::vk_left).run(1);
    EXPECT_LE(h->x, first->x - 32) << "the way from the walkway to the bank";
    EXPECT_TRUE(r->scripted_left);
    EXPECT_TRUE(eng::instance_exists<game::obj_autodoor_area_1_to_area_2>());
}

} // namespace
