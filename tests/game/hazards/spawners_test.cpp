// The hazard spawners: the cycle, the two windows in which each kind may come, the draws that
// decide it frame by frame, and the ostrel fight's fire with its three ends.
#include "engine/core/context.hpp"
#include "engine/core/numbers.hpp"
#include "game/common/bosses.hpp"
#include "game/common/enemies.hpp"
#include "game/hazards/hazards.hpp"
#include "game/hazards/spawners.hpp"
#include "game/objects.hpp"
#include "tests/game/items/items_fixture.hpp"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace itemtest {
namespace {

struct Cycle {
    int spawner;
    int first, reload; // the clock at creation and at each reload
    int a, b;          // the kinds of the 30-frame and the 60-frame window
};
const Cycle cycles[] = {
    {game::fire_spawner::number, 160, 200, game::obj_fire_a::number, game::obj_fire_b::number},
    {game::fire_down_spawner::number, 160, 200, game::obj_fire_left_a::number,
     game::obj_fire_left_b::number},
    {game::ice_spawner::number, 160, 200, game::obj_icicle::number, game::obj_icicle::number},
    {game::rock_down_spawner::number, 160, 200, game::obj_rock_a::number, game::obj_rock_b::number},
    {game::debris_spawner::number, 480, 500, game::obj_debris_a::number,
     game::obj_debris_b::number},
    {game::rolling_rock_spawner::number, 160, 200, game::obj_rolling_rock_a::number,
     game::obj_rolling_rock_b::number},
    {game::rolling_rock_spawner_left::number, 160, 200, game::obj_rolling_rock_left_a::number,
     game::obj_rolling_rock_left_b::number},
};

bool rising(int kind) {
    return kind == game::obj_fire_a::number || kind == game::obj_fire_b::number;
}

// The clock the Step compares in frame f (counted from the spawner's first Step, 1).
int clock_at(const Cycle& c, int f) {
    if (f < c.first) return c.first - f;
    return c.reload - (f - c.first) % c.reload;
}

class Spawners : public ItemTest {
protected:
    Spawners() { room(640, 240, "", false); }
    // Every hazard made since the last call: kind and position, by the frame that made it.
    struct Made {
        int kind;
        double x, y, depth;
    };
    std::vector<Made> newly_made() {
        std::vector<Made> out;
        for (const eng::Instance* i : sim.world().all_instances()) {
            if (!game::find_hazard(i->object_index) || seen_.count(i->id)) continue;
            seen_.insert(i->id);
            out.push_back({i->object_index, i->xstart, i->ystart, i->depth});
        }
        return out;
    }
    std::set<int> seen_;
};

TEST_F(Spawners, EachKindComesOnlyWhenItsDrawEqualsTheClock) {
    for (const Cycle& c : cycles) {
        SCOPED_TRACE(testing::Message() << "spawner " << c.spawner);
        room(640, 240, "", false);
        seen_.clear();
        // A at the first frame of the first window, B at the last; A again at the last frame of
        // the second cycle. Every other draw is 0, which never equals the clock.
        const int last = c.first + c.reload;
        const int a_first = c.first - 30, b_last = c.first - 1, a_again = last - 1;
        std::vector<double> draws;
        for (int f = 1; f <= last; ++f) {
            const int clock = clock_at(c, f);
            const bool a = f == a_first || f == a_again, b = f == b_last;
            draws.push_back(a ? clock : 0);
            if (a && rising(c.a)) draws.insert(draws.end(), {0, 1});
            draws.push_back(b ? clock : 0);
            if (b && rising(c.b)) draws.insert(draws.end(), {0, 1});
        }
        sim.scripted_random(draws);
        auto* s = static_cast<game::obj_hazard_spawner*>(sim.world().create(c.spawner, 200, 40, 0));
        EXPECT_DOUBLE_EQ(s->spawn_clock, c.first);
        std::map<int, std::vector<int>> released; // frame -> kinds
        for (int f = 1; f <= last; ++f) {
            frame();
            for (const Made& m : newly_made()) {
                released[f].push_back(m.kind);
                EXPECT_EQ(m.x, 200);
                EXPECT_EQ(m.y, 40);
                EXPECT_EQ(m.depth, -300);
            }
            if (f == c.first) {
                EXPECT_DOUBLE_EQ(s->spawn_clock, c.reload) << "reloaded";
            }
        }
        const std::map<int, std::vector<int>> expected{
            {a_first, {c.a}}, {b_last, {c.b}}, {a_again, {c.a}}};
        EXPECT_EQ(released, expected);
        EXPECT_EQ(eng::ctx().random.scripted_left(), 0u);
    }
}

TEST_F(Spawners, BothKindsInOneFrameAndTwoIciclesAtOnePoint) {
    std::vector<double> draws;
    for (int f = 1; f < 140; ++f)
        draws.insert(draws.end(), {0, 0});
    draws.insert(draws.end(), {20, 20}); // frame 140: the clock stands at 20
    sim.scripted_random(draws);
    sim.world().create(game::ice_spawner::number, 200, 40, 0);
    frames(139);
    EXPECT_TRUE(newly_made().empty());
    frame();
    const auto made_now = newly_made();
    ASSERT_EQ(made_now.size(), 2u);
    EXPECT_EQ(made_now[0].kind, game::obj_icicle::number);
    EXPECT_EQ(made_now[1].kind, game::obj_icicle::number);
}

// One spawner type a case, so that the long seeded runs go side by side.
class SeededSpawners : public Spawners, public testing::WithParamInterface<Cycle> {};

TEST_P(SeededSpawners, ASeededRunReleasesOnlyInTheWindows) {
    const Cycle& c = GetParam();
    eng::random_set_seed(7 + c.spawner);
    sim.world().create(c.spawner, 200, 40, 0);
    int a = 0, b = 0;
    const int frames_run = c.first + 5 * c.reload;
    for (int f = 1; f <= frames_run; ++f) {
        frame();
        const int clock = clock_at(c, f);
        for (const Made& m : newly_made()) {
            const bool in_a = m.kind == c.a && clock >= 1 && clock <= 30;
            const bool in_b = m.kind == c.b && clock >= 1 && clock <= 60;
            EXPECT_TRUE(in_a || in_b) << "frame " << f << " clock " << clock;
            a += m.kind == c.a;
            b += m.kind == c.b;
        }
        if (f < c.first - 60) {
            ASSERT_EQ(a + b, 0) << "nothing in the first frames";
        }
    }
    EXPECT_GT(a, 0);
    EXPECT_GT(b, 0);
}

INSTANTIATE_TEST_SUITE_P(Hazards, SeededSpawners, testing::ValuesIn(cycles),
                         [](const testing::TestParamInfo<Cycle>& p) {
                             return std::string(game::find_object(p.param.spawner)->name);
                         });

class OstrelSpawner : public Spawners {};

TEST_F(OstrelSpawner, OneFireEveryFourHundredFramesFromFrame340) {
    g.item_unlocked_crystal_of_vision = false;
    place(game::obj_ostrel_1::number, 300, 150, -200);
    auto* s = static_cast<game::obj_hazard_spawner*>(
        sim.world().create(game::fire_down_ostrel_spawner::number, 200, 40, 0));
    EXPECT_DOUBLE_EQ(s->spawn_clock, 240);
    std::vector<int> fires;
    for (int f = 1; f <= 1200; ++f) {
        frame();
        for (const Made& m : newly_made()) {
            EXPECT_EQ(m.kind, game::obj_fire_a_ostrel::number);
            fires.push_back(f);
        }
    }
    EXPECT_EQ(fires, (std::vector<int>{340, 740, 1140}));
}

TEST_F(OstrelSpawner, EndsWithTheFightOrNeverStarts) {
    // the crystal already owned: gone in its Create
    g.item_unlocked_crystal_of_vision = true;
    const int none = place(game::fire_down_ostrel_spawner::number, 200, 40, 0);
    EXPECT_FALSE(alive(none));
    // the boss beaten: gone in the first frame with no boss and a death puff
    g.item_unlocked_crystal_of_vision = false;
    const int boss = place(game::obj_ostrel_1::number, 300, 150, -200);
    const int s = place(game::fire_down_ostrel_spawner::number, 200, 40, 0);
    frames(50);
    ASSERT_TRUE(alive(s));
    find(boss)->instance_destroy();
    frames(3);
    EXPECT_TRUE(alive(s)) << "no boss and no puff: it goes on";
    place(game::obj_enemy_destroyed::number, 300, 150, -200);
    frame();
    EXPECT_FALSE(alive(s));
    // the crystal becomes owned
    eng::instance_destroy(game::obj_enemy_destroyed::number);
    place(game::obj_ostrel_1::number, 300, 150, -200);
    const int s2 = place(game::fire_down_ostrel_spawner::number, 200, 40, 0);
    frames(5);
    g.item_unlocked_crystal_of_vision = true;
    frame();
    EXPECT_FALSE(alive(s2));
}

} // namespace
} // namespace itemtest
