// The walk cycle as the walkers live it: frames moved and stood in a cycle, the turn marker that
// holds the walk's clock, the fisherman who never stands; the two poses of the standers.
#include "game/assets/sprites.hpp"
#include "tests/game/villagers/villager_rig.hpp"

namespace {

using namespace game;
using villager_test::Rig;

struct Rhythm {
    int moved = 0, stood = 0;
};

// Frames from `from` to `to` (1 the room's first) in which the villager moved or stood still.
Rhythm rhythm(Rig& s, const eng::Instance* v, int from, int to) {
    Rhythm r;
    for (int f = 1; f <= to; ++f) {
        const double x = v->x;
        s.sim.run(1);
        if (f < from) continue;
        (v->x != x ? r.moved : r.stood) += 1;
    }
    return r;
}

TEST(Walk, EachCycleAfterTheFirstMovesAndStandsAsTheTypeCounts) {
    struct Case {
        const char* villager;
        int cycle, moved, stood;
    };
    const Case cases[] = {
        {"obj_npc_pelgan", 240, 179, 61},  {"obj_npc_tessik", 240, 179, 61},
        {"obj_npc_fentiro", 240, 179, 61}, {"obj_npc_fish_lady", 500, 249, 251},
        {"obj_npc_ressa", 500, 500, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.villager);
        Rig s;
        const eng::Instance* v = s.start(k.villager, false);
        ASSERT_NE(v, nullptr);
        const Rhythm r = rhythm(s, v, k.cycle + 1, 2 * k.cycle);
        EXPECT_EQ(r.moved, k.moved);
        EXPECT_EQ(r.stood, k.stood);
        EXPECT_EQ(v->y, villager_test::at_y) << "the pull never lowers it on level ground";
    }
}

// Its box meets the marker at x 400 in the second cycle's walk: it turns there, and that frame
// does not count off the walk, which is a frame longer and the stand a frame shorter.
TEST(Walk, AFrameOnATurnMarkerLengthensTheWalk) {
    Rig s;
    auto* v = static_cast<par_walker*>(
        s.start("obj_npc_tessik", false, "instance obj_turn_marker 407 128\n"));
    const Rhythm r = rhythm(s, v, 241, 480);
    EXPECT_EQ(r.moved, 180);
    EXPECT_EQ(r.stood, 60);
    EXPECT_LT(v->x, 400) << "it turned at the marker";
    EXPECT_EQ(v->phspd, -1);
    EXPECT_FALSE(v->reversed) << "off the marker again";
}

// The walk ends just as the box enters a marker: Tessik stands there at once, the fish lady turns
// and walks on until she is off it.
TEST(Walk, TessikStopsOnAMarkerTheFishLadyOnlyOffIt) {
    struct Case {
        const char* villager;
        int walk;
        double stands_at;
    };
    const Case cases[] = {
        {"obj_npc_tessik", 180, 380},
        {"obj_npc_fish_lady", 250, 449},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.villager);
        Rig s;
        const double edge = villager_test::at_x + k.walk + 7; // its box's right edge then
        const eng::Instance* v = s.start(
            k.villager, false, "instance obj_turn_marker " + std::to_string(int(edge)) + " 128\n");
        s.sim.run(k.walk);
        EXPECT_EQ(v->x, villager_test::at_x + k.walk);
        s.sim.run(10);
        EXPECT_EQ(v->x, k.stands_at);
    }
}

// A walker keeps its heading through a stand: the stand in the first cycle ends walking the same
// way, and a turn in the second makes it face the other.
TEST(Walk, FacingFollowsTheWalkAndTheSpritesFollowTheClock) {
    Rig s;
    auto* v = static_cast<par_walker*>(
        s.start("obj_npc_tessik", false, "instance obj_turn_marker 407 128\n"));
    s.sim.run(180);
    EXPECT_EQ(v->sprite_index, spr_npc_tessik_stand) << "shown from the frame after the walk";
    s.sim.run(62);
    EXPECT_EQ(v->sprite_index, spr_npc_tessik_walk);
    EXPECT_EQ(v->flipped, 1);
    EXPECT_EQ(v->hspd, 1) << "resumed the way it walked";
    s.sim.run(25);
    EXPECT_EQ(v->flipped, -1);
}

// Brisell and Sorvik: the first cycle starts at once; each after it shows the first pose for 119
// frames and the second for 61, and they never move.
TEST(Walk, TheStandersTwoPosesKeepA119And61Rhythm) {
    struct Case {
        const char* villager;
        int first, second;
        double image_speed;
    };
    const Case cases[] = {
        {"obj_npc_dovrins_daughter", spr_npc_dovrins_daughter_walk, spr_npc_dovrins_daughter_stand,
         0.1},
        {"obj_npc_sorvik", spr_npc_sorvik_walk, spr_npc_sorvik_stand, 0.05},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.villager);
        Rig s;
        const eng::Instance* v = s.start(k.villager, false);
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->image_speed, k.image_speed);
        int first = 0, second = 0;
        for (int f = 1; f <= 360; ++f) {
            const int drawn = v->sprite_index; // the sprite this frame's Draw shows
            s.sim.run(1);
            if (f <= 180) continue;
            (drawn == k.first ? first : second) += 1;
            EXPECT_TRUE(drawn == k.first || drawn == k.second);
        }
        EXPECT_EQ(first, 119);
        EXPECT_EQ(second, 61);
        EXPECT_EQ(v->x, villager_test::at_x);
    }
}

} // namespace
