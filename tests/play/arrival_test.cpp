// Nothing meets a hero who has just come into a room: standing still where a door or a face of the
// map puts him, he keeps all his health for his first moments there, whatever the room's enemies,
// throwers and hazards do meanwhile. And a thrower that the sword cannot fell, made by a wave to
// stand for good, leaves him unharmed anywhere in each door of its room, so he can leave by it.
#include "engine/world/world.hpp"
#include "game/common/doors.hpp"
#include "game/common/enemy_kinds.hpp"
#include "game/common/faces.hpp"
#include "game/common/player.hpp"
#include "game/common/terrain.hpp"
#include "game/enemies/wave_table.hpp"
#include "tests/support/game_fixture.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr int calm_frames = 90; // a second and a half to see where he is

struct Arrive {
    std::string by;
    int room;
    double x, y;
};

void PrintTo(const Arrive& a, std::ostream* os) {
    *os << a.by;
}

std::vector<Arrive> arrivals() {
    std::vector<Arrive> out;
    for (const game::DoorDesc& d : game::door_table())
        out.push_back({std::string(d.name), d.to, d.spawn_x, d.spawn_y});
    for (const game::FaceDesc& f : game::face_table())
        out.push_back({std::string(f.name), f.room, f.spawn_x, f.spawn_y});
    return out;
}

class Arrivals : public testing::TestWithParam<Arrive> {};

TEST_P(Arrivals, NoHarmComesToAHeroStandingThere) {
    const Arrive& a = GetParam();
    support::GameSim sim(support::GameSim::Data::Package);
    ASSERT_TRUE(sim.start_in_room(a.room, std::pair{a.x, a.y}));
    const double health = sim.g().health_amt;
    for (int f = 0; f < calm_frames && sim.room() == a.room; ++f) {
        sim.run(1);
        ASSERT_GE(sim.g().health_amt, health)
            << a.by << " puts the hero at (" << a.x << ", " << a.y << ") in room " << a.room
            << ", hurt in his frame " << f;
    }
}

INSTANTIATE_TEST_SUITE_P(Island, Arrivals, testing::ValuesIn(arrivals()),
                         [](const auto& p) { return p.param.by; });

// The waves' rows of the standing kinds off which the sword glances (the fire and ice families):
// they stay where they are made until a snowball or a firestone fells them.
std::vector<game::WaveRow> standing_rows(int room) {
    std::vector<game::WaveRow> out;
    for (const game::WaveRow& w : game::waves::rows) {
        const game::GroundKindDesc* kind = game::find_ground_kind(w.object);
        // the plain standing kind is the one the sword fells
        if (!kind || !kind->behaviour || !kind->behaviour->stands ||
            kind->behaviour == &game::stationary)
            continue;
        for (const game::WaveSpawner& sp : game::waves::spawners)
            if (sp.name == w.spawner && sp.room == room) out.push_back(w);
    }
    return out;
}

std::vector<std::string> doors_by_standing_kinds() {
    std::vector<std::string> out;
    for (const game::DoorDesc& d : game::door_table())
        if (!standing_rows(d.in).empty()) out.emplace_back(d.name);
    return out;
}

class DoorsByStandingKinds : public testing::TestWithParam<std::string> {};

// Anywhere wholly in the door the hero keeps all his health while the room's standing kinds
// stand where their waves make them: one that stands in a door hits a hero come back to it.
TEST_P(DoorsByStandingKinds, LeaveTheHeroUnharmedInTheDoor) {
    const game::DoorDesc* d = game::find_door(GetParam());
    ASSERT_NE(d, nullptr);
    support::GameSim sim(support::GameSim::Data::Package);
    ASSERT_TRUE(sim.start_in_room(d->in));
    const eng::Registry& reg = sim.world().registry;
    const eng::Instance* door = eng::instance_find(reg.number_of(d->name), 0);
    ASSERT_NE(door, nullptr) << d->name << " stands nowhere in room " << d->in;
    const double door_x = door->x, floor = door->y;
    sim.run(calm_frames); // the arrival's fade
    // the room's other enemies and hazards leave: the standing kinds alone are tried here
    for (eng::Instance* i : sim.world().all_instances())
        if (dynamic_cast<game::Enemy*>(i) || dynamic_cast<game::flying_enemy_spawn_parent*>(i) ||
            dynamic_cast<game::enemy_spawn_parent*>(i) ||
            reg.is_a(i->object_index, game::object_330::number))
            eng::instance_destroy(i);
    const std::vector<game::WaveRow> rows = standing_rows(d->in);
    std::vector<int> kinds;
    kinds.reserve(rows.size());
    for (const game::WaveRow& w : rows)
        kinds.push_back(reg.number_of(w.object));
    // the hero's box wholly in the door's: 10 pixels either way of its middle
    constexpr int half_free = 10;
    std::string hurt;
    for (int dx = -half_free; dx <= half_free; dx += 2) {
        auto* hero = eng::first<game::obj_player>();
        ASSERT_NE(hero, nullptr) << "the hero is gone before x " << door_x + dx;
        hero->x = door_x + dx;
        hero->y = floor - 16;
        hero->hspd = hero->vspd = 0;
        game::Globals& g = sim.g();
        g.health_amt = g.max_health;
        g.hurtClock = 0;
        // each place meets the kinds as they are made, their throws still to come
        for (const int k : kinds)
            eng::instance_destroy(k);
        for (const game::WaveRow& w : rows)
            eng::instance_create_depth(w.x, w.y, w.depth, reg.number_of(w.object));
        int f = 0;
        while (f < calm_frames && sim.room() == d->in && g.health_amt >= g.max_health) {
            sim.run(1);
            ++f;
        }
        if (g.health_amt < g.max_health)
            hurt += " at x " + std::to_string(int(door_x + dx)) + " in frame " + std::to_string(f) +
                    ";";
    }
    EXPECT_EQ(hurt, "") << d->name << " at (" << door_x << ", " << floor << ") hurts the hero"
                        << hurt;
}

INSTANTIATE_TEST_SUITE_P(Island, DoorsByStandingKinds, testing::ValuesIn(doors_by_standing_kinds()),
                         [](const auto& p) { return p.param; });

} // namespace
