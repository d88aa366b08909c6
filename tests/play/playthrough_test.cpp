// The island's main road and the villagers' gifts beside it, played: each script starts where a
// player would stand with what a player would own by then, plays through its region's rooms to its
// prize and back to the map, and checks the flags, items and room it ends with.
#include "tests/play/play_fixture.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Playthrough {
    const char* name;
    const char* file;
};

// In the order of the main road.
const Playthrough playthroughs[] = {
    {"NewGameToPresklinsExit", "new_game.play"},
    {"CaldryLighthouse", "caldry.play"},
    {"Emberwick", "emberwick.play"},
    {"ShopFirstVisit", "shop_first.play"},
    {"Dashvel", "dashvel.play"},
    {"Ashmere", "ashmere.play"},
    {"QuillmereFalls", "quillmere.play"},
    {"QuibbardBazaar", "quibbard.play"},
    {"ShopBombsForBrassgar", "bombs.play"},
    {"Brassgar", "brassgar.play"},
    {"Wrenscar", "wrenscar.play"},
    {"ShopBombsForQuolmar", "bombs.play"},
    {"Quolmar", "quolmar.play"},
    {"Ostrel", "ostrel.play"},
    {"ShopLampOil", "shop.play"},
    {"WexmoorCaves", "wexmoor.play"},
    {"FortressDolvane", "dolvane.play"},
    {"IlvanesShield", "ilvane.play"},
    {"OstrelBoss", "ostrel_boss.play"},
    {"Lonmere", "lonmere.play"},
    {"MorvaksLairToTheCredits", "lair.play"},
};

class Road : public testing::TestWithParam<Playthrough> {};

TEST_P(Road, PlaysToItsEnd) {
    support::GameSim sim(support::GameSim::Data::Package);
    const auto r = support::play_file(sim, GetParam().file);
    EXPECT_TRUE(r.ok) << r.error;
}

INSTANTIATE_TEST_SUITE_P(Island, Road, testing::ValuesIn(playthroughs),
                         [](const auto& p) { return std::string(p.param.name); });

// The road above in one game from its first frame, as one player plays it: each script from the
// map where the last ended, on what the last left, its claims checked instead of applied. No
// frame of it shows a placeholder or the cheat watcher's text (no code is typed on the road).
TEST(Road, TheWholeIslandInOneGame) {
    std::vector<std::string> files;
    for (const Playthrough& p : playthroughs)
        files.emplace_back(p.file);
    support::GameSim sim(support::GameSim::Data::Package);
    bool placeholders = false;
    sim.world().sprites.each([&](const eng::SpriteInfo& s) { placeholders |= s.placeholder; });
    ASSERT_TRUE(placeholders) << "the package marks no placeholder: the watch would see nothing";
    const support::ScreenWatch watch(sim);
    const auto r = support::play_road_files(sim, files);
    EXPECT_TRUE(r.ok) << r.error;
    EXPECT_EQ(watch.faults(), 0) << "in " << watch.frames() << " frames:\n" << watch.report();
}

// The villagers' gifts off the main road, each from where the villager stands with what a player
// owns by then, and back to the map.
const Playthrough prizes[] = {
    {"HydrakesNecklace", "necklace.play"},  {"CanteenForTheNecklace", "canteen.play"},
    {"GlovesForTheBerries", "gloves.play"}, {"FairiesHeartAndWater", "fairy.play"},
    {"FentirosLantern", "fentiro.play"},    {"SmithsHeartAndSword", "smiths.play"},
};

INSTANTIATE_TEST_SUITE_P(Villagers, Road, testing::ValuesIn(prizes),
                         [](const auto& p) { return std::string(p.param.name); });

} // namespace
