// The road as one game: a later script travels the map from where the last one ended to its
// face and enters, and its leading set lines are claims on what the game carries, checked and
// never applied.
#include "tests/play/play_fixture.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

using support::GameSim;
using support::play_road;

// Presklin's arrival, 7 rubies owned, and its plain exit a few steps left: the map with the
// cursor on Presklin, the far side of the island from Emberwick.
constexpr const char* to_the_map = "start presklin_area_1 998,171\n"
                                   "set rubie_amt=7\n"
                                   "wait 30\n"
                                   "hold vk_left until obj_player.x < 940 within 100\n"
                                   "hold x/12 until room == main_menu within 300\n"
                                   "until count(obj_glimstar_cursor) == 1 within 10\n";

struct Case {
    const char* name;
    const char* next;  // the second script
    const char* fault; // how the road's report starts; nullptr: the road plays through
};

const Case cases[] = {
    {"ClaimsThatHoldPlayOnTheGameCarried",
     "start emberwick_area_1 1022,131\nset swordtype=1\nset rubie_amt=5\n"
     "set face_unlocked_ashmere=false\nwait 1\n"
     "expect rubie_amt == 7\nexpect room == emberwick_area_1\nexpect obj_player.x == 1022\n",
     nullptr},
    {"ALevelClaimedMustHold", "start emberwick_area_1 1022,131\nset swordtype=2\nwait 1\n",
     "next.play: claims swordtype=2, the game carries 1"},
    {"AFlagClaimedMustHold",
     "start emberwick_area_1 1022,131\nset rubie_amt=7\nset presklin_area_5_key=true\nwait 1\n",
     "next.play: claims presklin_area_5_key=true, the game carries false"},
    {"AnAmountClaimedMustBeCarried",
     "start emberwick_area_1 1022,131\nset rubie_amt=8\nset swordtype=3\nwait 1\n",
     "next.play: claims rubie_amt=8 or more, the game carries 7; claims swordtype=3, the game "
     "carries 1"},
    {"AStartNoFaceArrivesAtFails", "start emberwick_area_1 500,131\nwait 1\n",
     "next.play: starts where no face of the map arrives"},
    {"ALockedFaceCannotBeEntered", "start ashmere_area_1 90,63\nwait 1\n",
     "the map before next.play:"},
};

class RoadSteps : public testing::TestWithParam<Case> {};

TEST_P(RoadSteps, FromTheMapWhereTheLastEnded) {
    GameSim sim(GameSim::Data::Package);
    const Case& c = GetParam();
    const auto r = play_road(sim, {{.origin = "first.play", .text = to_the_map},
                                   {.origin = "next.play", .text = c.next}});
    if (!c.fault) {
        EXPECT_TRUE(r.ok) << r.error;
        return;
    }
    ASSERT_FALSE(r.ok);
    EXPECT_EQ(r.error.rfind(c.fault, 0), 0u) << r.error;
}

INSTANTIATE_TEST_SUITE_P(Map, RoadSteps, testing::ValuesIn(cases),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(RoadSteps, AFaultOfTheFirstScriptStopsTheRoad) {
    GameSim sim(GameSim::Data::Package);
    const auto r = play_road(sim, {{.origin = "first.play",
                                    .text = "start presklin_area_1\n"
                                            "expect rubie_amt == 1\n"},
                                   {.origin = "next.play", .text = "wait 1\n"}});
    ASSERT_FALSE(r.ok);
    EXPECT_EQ(r.error.rfind("first.play:2: expected rubie_amt == 1", 0), 0u) << r.error;
}

} // namespace
