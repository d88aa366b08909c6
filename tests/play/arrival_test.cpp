// Nothing meets a hero who has just come into a room: standing still where a door or a face of the
// map puts him, he keeps all his health for his first moments there, whatever the room's enemies,
// throwers and hazards do meanwhile.
#include "game/world/doors.hpp"
#include "game/world/faces.hpp"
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

} // namespace
