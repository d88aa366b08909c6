// The input script player on a real room: holds end on the frame their condition holds, limits
// fail the run with the line and where the hero stood, taps press once, timed lines keep their
// frames while the steps run.
#include "tests/play/play_fixture.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

using support::GameSim;
using support::play_script;

// presklin_area_3: the hero arrives at 289,167 on flat ground, the way right open for 100 px.
constexpr const char* start = "start presklin_area_3\nwait 30\n";

TEST(ScriptPlayer, HoldEndsOnTheFrameItsConditionHolds) {
    // 2 px a frame at full speed; once the step ends the key is up and the hero slows to a stop
    GameSim sim(GameSim::Data::Package);
    const auto r =
        play_script(sim,
                    std::string(start) + "hold vk_right until obj_player.x >= 320 within 120\n"
                                         "expect obj_player.x < 322\n"
                                         "wait 30\n"
                                         "expect obj_player.x < 326\n",
                    "t.play");
    EXPECT_TRUE(r.ok) << r.error;
}

TEST(ScriptPlayer, ALimitRunOutFailsWithTheLineAndTheHero) {
    GameSim sim(GameSim::Data::Package);
    const auto r = play_script(
        sim, std::string(start) + "hold vk_left until obj_player.x > 5000 within 40\nwait 5\n",
        "t.play");
    ASSERT_FALSE(r.ok);
    EXPECT_EQ(r.error.rfind("t.play:3: obj_player.x > 5000 not reached within 40 frames "
                            "(obj_player.x is ",
                            0),
              0u)
        << r.error;
    EXPECT_NE(r.error.find("room 8 presklin_area_3, hero at "), std::string::npos) << r.error;
    EXPECT_EQ(r.frames, 30 + 40) << "the run stops at the failure";
}

TEST(ScriptPlayer, ExpectNamesTheValueFound) {
    GameSim sim(GameSim::Data::Package);
    const auto r = play_script(
        sim, "start presklin_area_3\nwait 2\nexpect room == presklin_area_4\n", "t.play");
    ASSERT_FALSE(r.ok);
    EXPECT_EQ(r.error.rfind("t.play:3: expected room == presklin_area_4 (room is 8; frame 2,", 0),
              0u)
        << r.error;
}

TEST(ScriptPlayer, TapsPressOnceAndRepeatAtTheirInterval) {
    // the swing starts a frame after the press, lasts 8 frames and takes a press, not a held key
    GameSim sim(GameSim::Data::Package);
    auto r =
        play_script(sim,
                    std::string(start) +
                        "tap x\nwait 1\nexpect attack == true\nwait 12\nexpect attack == false\n"
                        "hold x for 30\nexpect attack == false\n"
                        "hold x/20 for 22\nexpect attack == true\n",
                    "t.play");
    EXPECT_TRUE(r.ok) << r.error;
}

TEST(ScriptPlayer, TimedLinesKeepTheirFramesWhileStepsRun) {
    GameSim sim(GameSim::Data::Package);
    const auto r = play_script(sim,
                               "start presklin_area_3\n"
                               "60 up vk_right\n"
                               "40 down vk_right\n"
                               "wait 40\n"
                               "expect obj_player.x == 289\n"
                               "wait 1\n"
                               "expect obj_player.x > 289\n",
                               "t.play");
    EXPECT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.frames, 60) << "the run lasts to its last timed line";
}

TEST(ScriptPlayer, UnknownNamesAreRefusedBeforeTheRun) {
    const std::pair<const char*, const char*> bad[] = {
        {"wait 1\nuntil nosuch_global == 1 within 5\n", "t.play:2: unknown global 'nosuch_global'"},
        {"expect count(obj_nosuch) == 0\n", "t.play:1: unknown object 'obj_nosuch'"},
        {"expect room == nowhere\n", "t.play:1: no room 'nowhere'"},
        {"start nowhere\n", "t.play: no room 'nowhere'"},
        {"set obj_player.nosuch=1\n", "t.play:1: "},
    };
    for (const auto& [text, why] : bad) {
        GameSim sim(GameSim::Data::Package);
        const auto r = play_script(sim, text, "t.play");
        EXPECT_FALSE(r.ok) << text;
        EXPECT_EQ(r.error.rfind(why, 0), 0u) << r.error;
        EXPECT_EQ(r.frames, 0) << text;
    }
}

// A boss that removes itself in its Create while its win flag is set is gone in the start room
// too: the leading set lines come before the room's instances are made. Without the flag the
// rematch's scene opens (and holds the boss and the hero still).
TEST(ScriptPlayer, TheStartRoomsInstancesSeeTheLeadingSets) {
    const struct {
        const char* set;
        const char* expect;
    } cases[] = {
        {"", "expect count(cs_ostrel_area4_1) == 1\n"},
        {"set quibbard_2_dead=true\n",
         "expect count(obj_quibbard_2) == 0\nexpect count(cs_ostrel_area4_1) == 0\n"},
    };
    for (const auto& c : cases) {
        GameSim sim(GameSim::Data::Package);
        const auto r = play_script(
            sim, std::string("start ostrel_area_4\n") + c.set + "wait 1\n" + c.expect, "t.play");
        EXPECT_TRUE(r.ok) << c.set << r.error;
    }
}

} // namespace
