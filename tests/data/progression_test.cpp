// The island's progression, from a new game: the order found is printed a step a line; a chain
// that breaks fails with the steps that cannot be made. The fixture under fixtures/progress is a
// region of three rooms whose key lies behind a wall that nothing breaks.
#include "tests/data/progression.hpp"

#include "game/common/villagers.hpp"
#include "game/enemies/wave_table.hpp"
#include "game/villagers/shop.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <memory>
#include <set>

using namespace datacheck;

namespace {

const std::string data_dir = GLIMSTAR_DATA_DIR;
const std::string fixture_dir = std::string(GLIMSTAR_SOURCE_DIR) + "/tests/data/fixtures/progress";

// The shop's goods: every object whose instance is a good, at the shop's own price.
std::vector<SaleGood> shop_goods(const Package& p) {
    std::vector<SaleGood> out;
    for (int n = 0; n <= p.registry.max_number(); ++n) {
        const eng::ObjectInfo* o = p.registry.find(n);
        if (!o || !o->factory) continue;
        const std::unique_ptr<eng::Instance> i = o->factory();
        if (!dynamic_cast<const game::ShopGood*>(i.get())) continue;
        const game::Good& good = game::good_of(n);
        out.push_back({.object = n, .price = good.price, .amount = good.amount});
    }
    return out;
}

// The game's own tables.
Rules game_rules(std::span<const SaleGood> goods) {
    return Rules{.faces = game::face_table(),
                 .doors = game::door_table(),
                 .autodoors = game::autodoor_table(),
                 .exits = game::exit_table(),
                 .keys = game::key_table(),
                 .obstacles = game::obstacle_table(),
                 .quest_items = game::quest_item_table(),
                 .pickups = game::pickup_table(),
                 .ground_kinds = game::ground_kinds(),
                 .flying_kinds = game::flying_kinds(),
                 .wave_spawners = game::waves::spawners,
                 .waves = game::waves::rows,
                 .scenes = game::scenes(),
                 .followups = game::followup_table(),
                 .travels = game::kept_travels(),
                 .created = island::floor_points,
                 .goods = goods};
}

// The fixture's region: the map's face leads into fx_start, a door to fx_hall, where the key of
// the door to fx_vault lies behind a skull wall.
using game::Globals;
constexpr game::FaceDesc fx_faces[] = {{.name = "obj_face_presklin", .room = 1, .spawn_x = 40}};
constexpr game::DoorDesc fx_doors[] = {
    {.name = "obj_door_to_area_3_from_presklin", .in = 1, .to = 2, .spawn_x = 40},
    {.name = "obj_door_to_area_5_from_area_2",
     .in = 2,
     .to = 3,
     .spawn_x = 40,
     .key = &Globals::presklin_area_5_key},
    {.name = "obj_door_to_area_4_from_presklin", .in = 1, .to = 4, .spawn_x = 40},
    {.name = "obj_door_to_house_from_presklin", .in = 1, .to = 5, .spawn_x = 40},
};
// The lodge's conversations: the fisherman's gives the lantern, the chains' the sword.
constexpr game::Scene fx_scenes[] = {
    {.number = 68,
     .name = "cs_emberwick_area3_1",
     .story = {.room = 5, .effect = [](Globals& g) { g.lanterntype = 1; }}},
    {.number = 95,
     .name = "cs_wrenscar_area3_2",
     .story = {.room = 5, .effect = [](Globals& g) { g.swordtype = 3; }}},
};
constexpr game::KeyDesc fx_keys[] = {
    {.name = "obj_key_presklin_area_5", .flag = &Globals::presklin_area_5_key}};
constexpr game::ObstacleDesc fx_walls[] = {
    {.name = "obj_skullwall_fdolv", .flag = &Globals::fdolv_skullwall_destroyed}};
// The fisherman's conversation giving the power glove beside the lantern.
constexpr game::Scene fx_glove_scenes[] = {
    {.number = 68,
     .name = "cs_emberwick_area3_1",
     .story = {.room = 5,
               .effect =
                   [](Globals& g) {
                       g.lanterntype = 1;
                       g.item_unlocked_gloves_of_power = true;
                   }}},
};
// The same wall weighed as a heavy boulder.
constexpr game::ObstacleDesc fx_heavy_walls[] = {
    {.name = "obj_skullwall_fdolv", .flag = &Globals::fdolv_skullwall_destroyed, .heavy = true}};
constexpr SaleGood fx_goods[] = {{.object = 546, .price = 5, .amount = &Globals::lampoil_amt},
                                 {.object = 549, .price = 20, .amount = &Globals::bomb_amt}};

Rules fixture_rules(std::span<const game::PickupDesc> money, bool shop, bool lodge = true,
                    bool heavy = false, bool glove = false) {
    Rules r{.faces = fx_faces,
            .doors = fx_doors,
            .keys = fx_keys,
            .obstacles = heavy ? std::span(fx_heavy_walls) : std::span(fx_walls),
            .pickups = money};
    if (shop) r.goods = fx_goods;
    if (lodge)
        r.scenes = glove ? std::span<const game::Scene>(fx_glove_scenes)
                         : std::span<const game::Scene>(fx_scenes);
    return r;
}

const Package& fixture() {
    static const std::unique_ptr<Package> p = std::make_unique<Package>(fixture_dir);
    return *p;
}

bool has(const std::vector<std::string>& lines, const std::string& text) {
    return std::find(lines.begin(), lines.end(), text) != lines.end();
}

std::string joined(const std::vector<std::string>& lines) {
    std::string s;
    for (const std::string& line : lines)
        s += "  " + line + "\n";
    return s;
}

} // namespace

// The island's own road, searched once.
struct IslandRoad {
    Package package{data_dir};
    std::vector<SaleGood> goods = shop_goods(package);
    Rules rules = game_rules(goods);
    Progress got = check_progression(package, rules);
};
const IslandRoad& island_road() {
    static const std::unique_ptr<IslandRoad> i = std::make_unique<IslandRoad>();
    return *i;
}

TEST(Progression, EveryRoomBossQuestItemAndTheEndingInSomeOrder) {
    const Progress& got = island_road().got;
    std::cout << "the order found:\n" << joined(got.order);
    EXPECT_FALSE(island_road().goods.empty()) << "no object of the package is a shop good";
    EXPECT_TRUE(got.faults.empty()) << got.faults.size() << " faults:\n" << joined(got.faults);
}

// Ilvane gives the second shield only for the crystal of reflection, and only a fire the second
// shield sends back hurts the ostrel; the widow gives the canteen only for the necklace, the
// chains the third sword only for the fire diamond, the astronomer the second lantern only for the
// ice crystal: each step after the one it needs.
TEST(Progression, AStepComesOnlyAfterWhatItNeeds) {
    const struct {
        const char* before;
        const char* after;
    } cases[] = {
        {"take obj_crystal_of_reflection in fortress_dolvane_area_6 (left by obj_dashvel_1): "
         "item_unlocked_crystal_of_reflection",
         "talk to obj_npc_ilvane in wexmoor_caves_area_4 (cs_wexmoor_caves_area4_2): shieldtype 1 "
         "-> 2"},
        {"talk to obj_npc_ilvane in wexmoor_caves_area_4 (cs_wexmoor_caves_area4_2): shieldtype 1 "
         "-> 2",
         "beat obj_ostrel_1 in ostrel_area_5: item_unlocked_crystal_of_vision, leaves "
         "obj_crystal_of_vision"},
        {"take obj_necklace in quillmere_falls_area_7 (left by obj_hydrake): "
         "item_unlocked_necklace",
         "talk to obj_npc_iseth in caldry_lighthouse_area_2 (cs_caldry_lighthouse_area2_3): "
         "item_unlocked_canteen false -> true"},
        {"take obj_fire_diamond in ashmere_area_2 (left by obj_fd_cinderwyrm): "
         "item_unlocked_fire_diamond",
         "talk to obj_dovrin_chains in wrenscar_area_3 (cs_wrenscar_area3_2): swordtype 2 -> 3"},
        {"take obj_ice_crystal in wexmoor_caves_area_1: item_unlocked_ice_crystal",
         "talk to obj_npc_fentiro in quibbard_bazaar_area_5 (cs_quibbard_bazaar_area5_2): "
         "lanterntype 1 -> 2"},
    };
    const std::vector<std::string>& order = island_road().got.order;
    for (const auto& c : cases) {
        const auto before = std::find(order.begin(), order.end(), c.before);
        const auto after = std::find(order.begin(), order.end(), c.after);
        ASSERT_NE(before, order.end()) << c.before << "\n" << joined(order);
        ASSERT_NE(after, order.end()) << c.after << "\n" << joined(order);
        EXPECT_TRUE(before < after) << c.after << "\n  comes before\n" << c.before;
    }
}

// The chain breaks where the search cannot go on: each failing step is named with what it lacks.
TEST(ProgressionFixture, ABrokenChainFailsWithTheStepThatCannotBeMade) {
    const game::PickupDesc worth_5 = {.number = game::obj_rubie_10::number,
                                      .amount = &Globals::rubie_amt,
                                      .value_classic = 5,
                                      .value_remastered = 5};
    const struct {
        bool shop;
        game::PickupDesc money;
        const char* fault;
    } cases[] = {
        {false, worth_5,
         "progression: cannot break obj_skullwall_fdolv in fx_hall: bomb_amt 1 needed, no room "
         "places a good that sells it (or item_unlocked_gloves_of_power)"},
        {true, worth_5,
         "progression: cannot break obj_skullwall_fdolv in fx_hall: bomb_amt 1 needed: "
         "obj_shop_bombs costs 20, the rubies collected so far leave 10 (or "
         "item_unlocked_gloves_of_power)"},
    };
    for (const auto& c : cases) {
        const Progress got = check_progression(fixture(), fixture_rules({&c.money, 1}, c.shop));
        EXPECT_TRUE(has(got.faults, c.fault)) << joined(got.faults);
        for (const char* f :
             {"progression: cannot use obj_key_presklin_area_5 in fx_hall: behind "
              "obj_skullwall_fdolv in fx_hall, until it is broken",
              "progression: cannot go through obj_door_to_area_5_from_area_2 from fx_hall to "
              "fx_vault: locked until presklin_area_5_key is set",
              "progression: fx_vault is never reached"})
            EXPECT_TRUE(has(got.faults, f)) << f << "\n" << joined(got.faults);
        EXPECT_FALSE(
            has(got.order, "go through obj_door_to_area_5_from_area_2 from fx_hall to fx_vault"));
    }
}

const game::PickupDesc worth_10 = {.number = game::obj_rubie_10::number,
                                   .amount = &Globals::rubie_amt,
                                   .value_classic = 10,
                                   .value_remastered = 20};
const game::PickupDesc snowballs = {.number = game::obj_collectable_snowball::number,
                                    .amount = &Globals::snowball_amt};

TEST(ProgressionFixture, ABossThatNoCarriedWeaponHurtsIsNeverBeaten) {
    const Progress got = check_progression(fixture(), fixture_rules({&worth_10, 1}, true));
    EXPECT_TRUE(has(got.faults, "progression: cannot beat obj_fd_cinderwyrm in fx_vault: hurt "
                                "only by obj_snowball (snowball_amt)"))
        << joined(got.faults);
    EXPECT_TRUE(has(got.faults, "progression: obj_fd_cinderwyrm in fx_vault is never beaten"));
}

// The cellar is entered with a lantern, from the lodge's conversation, and oil from the shop.
TEST(ProgressionFixture, ADarkRoomWantsTheLanternAndItsOil) {
    const struct {
        bool shop, lodge;
        const char* why;
    } cases[] = {
        {true, false, "fx_cellar is dark and lanterntype is 0"},
        {false, true,
         "fx_cellar is dark: lampoil_amt 1 needed, no room places a good that sells it"},
    };
    for (const auto& c : cases) {
        const Progress got =
            check_progression(fixture(), fixture_rules({&worth_10, 1}, c.shop, c.lodge));
        EXPECT_TRUE(has(got.faults, std::string("progression: cannot go through "
                                                "obj_door_to_area_4_from_presklin from fx_start "
                                                "to fx_cellar: ") +
                                        c.why))
            << joined(got.faults);
        EXPECT_TRUE(has(got.faults, "progression: fx_cellar is never reached"));
    }
}

TEST(ProgressionFixture, MoneyEnoughBuysTheBombThatOpensTheWay) {
    const game::PickupDesc money_and_snow[] = {worth_10, snowballs};
    const Progress got = check_progression(fixture(), fixture_rules(money_and_snow, true));
    const std::vector<std::string> road = {
        "enter fx_start from the map by obj_face_presklin",
        "collect in fx_start: rubie_amt +30, snowball_amt +1 (rubie_amt 30)",
        "go through obj_door_to_area_3_from_presklin from fx_start to fx_hall",
        "talk to obj_npc_ressa in fx_lodge (cs_emberwick_area3_1): lanterntype 0 -> 1",
        "buy obj_shop_lamp_oil in fx_start for 5 (rubie_amt 30 -> 25, lampoil_amt 3)",
        "go through obj_door_to_area_4_from_presklin from fx_start to fx_cellar",
        "buy obj_shop_bombs in fx_start for 20 (rubie_amt 25 -> 5, bomb_amt 3)",
        "break obj_skullwall_fdolv in fx_hall with 1 bomb(s)",
        "take obj_key_presklin_area_5 in fx_hall: presklin_area_5_key",
        "go through obj_door_to_area_5_from_area_2 from fx_hall to fx_vault",
        "beat obj_fd_cinderwyrm in fx_vault: item_unlocked_fire_diamond, leaves obj_fire_diamond",
    };
    auto at = got.order.begin();
    for (const std::string& s : road) {
        at = std::find(at, got.order.end(), s);
        EXPECT_NE(at, got.order.end()) << "missing or out of order: " << s << "\n"
                                       << joined(got.order);
    }
    for (const std::string& f : got.faults)
        EXPECT_TRUE(f.find("cannot") == std::string::npos && f.find(" fx_") == std::string::npos)
            << f;
}

// The power glove lies off the main road: without it the heavy boulders take bombs, and the money
// of a first visit to each room buys them at the shop.
TEST(Progression, WithoutTheGloveTheMoneyCollectedBuysTheBombsForTheHeavyBoulders) {
    const Package p(data_dir);
    const std::vector<SaleGood> goods = shop_goods(p);
    std::vector<game::Scene> scenes;
    for (const game::Scene& s : game::scenes())
        if (s.name != "cs_quillmere_falls_area7_3") scenes.push_back(s); // the crone's gift
    Rules rules = game_rules(goods);
    rules.scenes = scenes;
    const Progress got = check_progression(p, rules);
    std::cout << "the order found:\n" << joined(got.order);
    EXPECT_EQ(got.faults, Faults{"progression: item_unlocked_gloves_of_power is never set"})
        << joined(got.faults);
    int heavy = 0;
    for (const game::ObstacleDesc& o : game::obstacle_table()) {
        if (!o.heavy) continue;
        ++heavy;
        const std::string start = "break " + std::string(o.name) + " in ";
        EXPECT_TRUE(std::any_of(got.order.begin(), got.order.end(), [&](const std::string& s) {
            return s.starts_with(start) && s.ends_with(" with 10 bomb(s)");
        })) << o.name;
    }
    EXPECT_EQ(heavy, 3);
}

// The fixture with its wall weighed as a heavy boulder, each of fx_start's three pick-ups worth
// `worth`, the glove given by the lodge or not.
namespace {
Progress heavy_wall_progress(double worth, bool glove) {
    const game::PickupDesc money[] = {{.number = game::obj_rubie_10::number,
                                       .amount = &Globals::rubie_amt,
                                       .value_classic = worth,
                                       .value_remastered = worth},
                                      snowballs};
    return check_progression(fixture(), fixture_rules(money, true, true, true, glove));
}
} // namespace

// A heavy boulder takes heavy_bomb_hits bombs, four batches from the shop: the money collected
// pays for them all, or the break fails with what the money leaves.
TEST(ProgressionFixture, TheMoneyCollectedPaysForEveryBombOfAHeavyBoulder) {
    const struct {
        double worth; // each of fx_start's three pick-ups
        std::vector<std::string> road;
        const char* fault;
    } cases[] = {
        {40,
         {"collect in fx_start: rubie_amt +120, snowball_amt +1 (rubie_amt 120)",
          "buy obj_shop_lamp_oil in fx_start for 5 (rubie_amt 120 -> 115, lampoil_amt 3)",
          "buy obj_shop_bombs in fx_start for 20 (rubie_amt 115 -> 95, bomb_amt 3)",
          "buy obj_shop_bombs in fx_start for 20 (rubie_amt 55 -> 35, bomb_amt 12)",
          "break obj_skullwall_fdolv in fx_hall with 10 bomb(s)",
          "take obj_key_presklin_area_5 in fx_hall: presklin_area_5_key",
          "go through obj_door_to_area_5_from_area_2 from fx_hall to fx_vault"},
         nullptr},
        {25,
         {"buy obj_shop_bombs in fx_start for 20 (rubie_amt 30 -> 10, bomb_amt 9)"},
         "progression: cannot break obj_skullwall_fdolv in fx_hall: bomb_amt 10 needed: "
         "obj_shop_bombs costs 20, the rubies collected so far leave 10 (or "
         "item_unlocked_gloves_of_power)"},
    };
    for (const auto& c : cases) {
        const Progress got = heavy_wall_progress(c.worth, false);
        auto at = got.order.begin();
        for (const std::string& s : c.road) {
            at = std::find(at, got.order.end(), s);
            EXPECT_NE(at, got.order.end()) << c.worth << ": missing or out of order: " << s << "\n"
                                           << joined(got.order);
        }
        if (c.fault) {
            EXPECT_TRUE(has(got.faults, c.fault)) << joined(got.faults);
            EXPECT_TRUE(has(got.faults, "progression: fx_vault is never reached"));
            EXPECT_FALSE(has(got.order, "break obj_skullwall_fdolv in fx_hall with 10 bomb(s)"));
        } else {
            for (const std::string& f : got.faults)
                EXPECT_TRUE(f.find(" fx_") == std::string::npos) << f;
        }
    }
}

// A villager gives only what it chooses to say: the chains wait for the fire diamond, which the
// vault's boss leaves when snowballs can be had.
TEST(ProgressionFixture, AVillagersGiftWaitsForWhatItAsks) {
    const std::string gift =
        "talk to obj_dovrin_chains in fx_lodge (cs_wrenscar_area3_2): swordtype 1 -> 3";
    const std::string waiting = "progression: cs_wrenscar_area3_2 in fx_lodge is never opened, so "
                                "swordtype 1 -> 3 never happens";
    const std::string beaten =
        "beat obj_fd_cinderwyrm in fx_vault: item_unlocked_fire_diamond, leaves obj_fire_diamond";
    for (const bool snow : {true, false}) {
        const game::PickupDesc money_and_snow[] = {worth_10, snowballs};
        const Progress got =
            check_progression(fixture(), fixture_rules({money_and_snow, snow ? 2u : 1u}, true));
        const auto won = std::find(got.order.begin(), got.order.end(), beaten);
        const auto given = std::find(got.order.begin(), got.order.end(), gift);
        if (snow) {
            EXPECT_LT(won, given) << joined(got.order);
            EXPECT_NE(given, got.order.end()) << joined(got.order);
            EXPECT_FALSE(has(got.faults, waiting)) << joined(got.faults);
        } else {
            EXPECT_EQ(given, got.order.end()) << joined(got.order);
            EXPECT_TRUE(has(got.faults, waiting)) << joined(got.faults);
        }
    }
}

// The glove breaks the heavy wall at one punch, which the rubies pay for; too poor for the punch
// and for the bombs, the break fails with both.
TEST(ProgressionFixture, TheGlovesPunchIsPaidForToo) {
    const struct {
        double worth; // each of fx_start's three pick-ups
        const char* step;
        const char* fault;
    } cases[] = {
        {10, "break obj_skullwall_fdolv in fx_hall with the power glove for 10 (rubie_amt ",
         nullptr},
        {1, nullptr,
         "progression: cannot break obj_skullwall_fdolv in fx_hall: bomb_amt 10 needed: "
         "obj_shop_bombs costs 20, the rubies collected so far leave 3 (or 10 for a punch of the "
         "glove)"},
    };
    for (const auto& c : cases) {
        const Progress got = heavy_wall_progress(c.worth, true);
        const bool punched = std::any_of(got.order.begin(), got.order.end(), [](const auto& s) {
            return s.starts_with("break obj_skullwall_fdolv in fx_hall with the power glove");
        });
        EXPECT_EQ(punched, c.step != nullptr) << joined(got.order);
        if (c.step) {
            EXPECT_TRUE(std::any_of(got.order.begin(), got.order.end(), [&](const auto& s) {
                return s.starts_with(c.step);
            })) << joined(got.order);
        }
        if (c.fault) {
            EXPECT_TRUE(has(got.faults, c.fault)) << joined(got.faults);
        }
    }
}
