// The island's main road and the villagers' gifts beside it, played: each script starts where a
// player would stand with what a player would own by then, plays through its region's rooms to its
// prize and back to the map, and checks the flags, items and room it ends with.
#include "tests/play/play_fixture.hpp"

#include "game/common/boss.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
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

std::vector<std::string> road_files() {
    std::vector<std::string> files;
    for (const Playthrough& p : playthroughs)
        files.emplace_back(p.file);
    return files;
}

// The road above in one game from its first frame, as one player plays it: each script from the
// map where the last ended, on what the last left, its claims checked instead of applied. No
// frame of it shows a placeholder or the cheat watcher's text (no code is typed on the road).
TEST(Road, TheWholeIslandInOneGame) {
    support::GameSim sim(support::GameSim::Data::Package);
    bool placeholders = false;
    sim.world().sprites.each([&](const eng::SpriteInfo& s) { placeholders |= s.placeholder; });
    ASSERT_TRUE(placeholders) << "the package marks no placeholder: the watch would see nothing";
    const support::ScreenWatch watch(sim);
    const auto r = support::play_road_files(sim, road_files());
    EXPECT_TRUE(r.ok) << r.error;
    EXPECT_EQ(watch.faults(), 0) << "in " << watch.frames() << " frames:\n" << watch.report();
}

// What the road costs the hero in one game, region by region in the order he first comes there,
// in the game's half hearts: what its ordinary rooms take (in all, and the most of his hearts
// they take at one time, before he mends) and what each of its boss fights takes (the frames a
// boss is in the room; a boss the road passes by is no fight).
struct Fight {
    std::string boss;
    int lost = 0;        // while it was in the room
    bool felled = false; // a boss the road passes by is no fight
};
struct RegionCost {
    std::string region;
    int hearts = 0;   // his full hearts there, in half hearts
    int ordinary = 0; // lost outside the fights
    int deepest = 0;  // the most of his hearts the ordinary rooms took at one time
    std::vector<Fight> fights;
};

// The boss in the room, also while a pause holds it inactive.
const game::Boss* boss_in(const eng::World& w) {
    for (eng::Instance* i : w.all_instances())
        if (const auto* b = dynamic_cast<const game::Boss*>(i)) return b;
    return nullptr;
}

std::vector<RegionCost> road_costs(support::PlayResult& result) {
    support::GameSim sim(support::GameSim::Data::Package);
    std::vector<RegionCost> costs;
    int last_room = -1;
    double last_health = 0;
    std::string last_boss;
    int deficit = 0; // what the ordinary rooms took since he last mended
    result = support::play_road_files(sim, road_files(), [&](const std::string&) {
        const eng::World& w = sim.world();
        const eng::Room* room = w.rooms.find(w.room());
        const game::Globals& g = game::global();
        const int room_no = w.room();
        const double health = g.health_amt;
        const bool same = room_no == last_room;
        const double before = last_health;
        last_room = room_no;
        last_health = health;
        // a spring, a heart or the map between regions mends what the ordinary rooms took
        if (health > before) deficit = std::max(0, deficit - static_cast<int>(health - before));
        const std::string::size_type area = room ? room->name.find("_area_") : std::string::npos;
        if (area == std::string::npos) return;
        const std::string region = room->name.substr(0, area);
        auto it = std::find_if(costs.begin(), costs.end(),
                               [&](const RegionCost& c) { return c.region == region; });
        if (it == costs.end()) it = costs.insert(costs.end(), RegionCost{.region = region});
        it->hearts = static_cast<int>(g.max_health);
        const game::Boss* boss = boss_in(w);
        const std::string name =
            boss ? std::string(game::find_object(boss->object_index)->name) : "";
        const int lost = same && health < before ? static_cast<int>(before - health) : 0;
        auto fight = std::find_if(it->fights.begin(), it->fights.end(), [&](const Fight& f) {
            return f.boss == (boss ? name : last_boss);
        });
        // gone from the room it was in: felled
        if (!boss && same && !last_boss.empty() && fight != it->fights.end()) fight->felled = true;
        last_boss = same || boss ? name : "";
        if (boss) {
            if (fight == it->fights.end()) fight = it->fights.insert(it->fights.end(), {name});
            fight->lost += lost;
        } else {
            it->ordinary += lost;
            deficit += lost;
            it->deepest = std::max(it->deepest, deficit);
        }
    });
    return costs;
}

std::string hearts(int half) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%g", half / 2.0);
    return buf;
}

// The road grows harder as it goes: its regions in road order, five stages of three, and what
// each stage costs him (ordinary rooms and fights); no later stage costs less than the first. No
// region's ordinary rooms take more than half his hearts before he mends.
constexpr int stages = 5;

int lost_in(const RegionCost& c) {
    int lost = c.ordinary;
    for (const Fight& f : c.fights)
        lost += f.lost;
    return lost;
}

TEST(Road, HeartsLostByRegion) {
    support::PlayResult r;
    const std::vector<RegionCost> costs = road_costs(r);
    ASSERT_TRUE(r.ok) << r.error;
    ASSERT_EQ(costs.size() % stages, 0u) << costs.size() << " regions";
    const std::size_t per_stage = costs.size() / stages;
    std::string table = "stage region              hearts  ordinary (deepest)  boss fights\n";
    std::vector<int> stage(stages, 0);
    for (std::size_t i = 0; i < costs.size(); ++i) {
        const RegionCost& c = costs[i];
        stage[i / per_stage] += lost_in(c);
        char line[96];
        std::snprintf(line, sizeof line, "%5zu %-19s %6s %9s (%7s)  ", i / per_stage + 1,
                      c.region.c_str(), hearts(c.hearts).c_str(), hearts(c.ordinary).c_str(),
                      hearts(c.deepest).c_str());
        table += line;
        for (const Fight& f : c.fights)
            table += f.boss + " " + (f.felled ? hearts(f.lost) : "passed by") + "  ";
        table += "\n";
    }
    table += "by stage:";
    for (const int s : stage)
        table += " " + hearts(s);
    table += "\n";
    std::printf("%s", table.c_str());
    for (std::size_t s = 1; s < stage.size(); ++s)
        EXPECT_GT(stage[s], stage.front()) << "stage " << s + 1 << "\n" << table;
    for (const RegionCost& c : costs)
        EXPECT_LE(c.deepest, c.hearts / 2) << c.region << "\n" << table;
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
