// The object table: stated numbers, parents and flags.
#include "game/objects.hpp"

#include "engine/core/context.hpp"
#include "engine/world/world.hpp"
#include "game/common/verbs.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

// Fills a fresh eng::Registry from the game's object table before each test and then checks that
// the two agree with each other and with the numbers, parents and flags written out here. Lookups
// go by name or number through the registry and through the table's own functions, so a row that
// was lost or overwritten on the way from one to the other shows. The helpers turn names into
// numbers and numbers into names for the checks. The later tests go on from data to objects: they
// create instances in a world and call factories directly to see which class comes out.
class Registry : public ::testing::Test {
protected:
    void SetUp() override { game::register_objects(reg); }

    // An unknown name is recorded as a failure but does not stop the test, because the ASSERT_
    // macros work only in functions that return void. The negative number is still returned, so a
    // caller goes on with it and may report further failures after this one.
    int n(std::string_view name) const {
        const int v = reg.number_of(name);
        EXPECT_GE(v, 0) << name << " is not registered";
        return v;
    }
    // The types of a family without the parent itself: nothing creates a parent's own instance.
    std::vector<int> children(std::string_view parent) const {
        std::vector<int> out = reg.family(n(parent));
        // Removes each entry equal to the parent's number and does nothing if there is none, so
        // the counts checked further down never include the parent.
        std::erase(out, n(parent));
        return out;
    }
    // Every table row whose name starts with prefix.
    static std::vector<int> named_like(std::string_view prefix) {
        // Reads the table and not the registry, so it needs no fixture state. The match is on the
        // start of the name: "obj_door_" finds "obj_door_to_area_5_from_area_2" but not
        // "obj_autodoor_area_2_to_area_1".
        std::vector<int> out;
        for (const game::ObjectRow& r : game::object_table())
            if (r.name.starts_with(prefix)) out.push_back(r.number);
        return out;
    }
    // For failure messages. A number the registry does not know becomes text such as "#3" in place
    // of a null dereference.
    std::string name_of(int number) const {
        const eng::ObjectInfo* o = reg.find(number);
        return o ? o->name : "#" + std::to_string(number);
    }
    eng::Registry reg;
};

// One expected pair, kept apart from the game's table so that a renumbered or renamed type no
// longer matches.
struct Stated {
    const char* name;
    int number;
};

// Numbers that rooms, stored values and the rules of play fix.
constexpr Stated stated_numbers[] = {
    {"obj_fade_message", 0},
    {"obj_controls", 1},
    {"obj_extras_menu", 2},
    {"obj_mm_char_select", 4},
    {"obj_lang", 5},
    {"obj_no_cheat", 6},
    {"obj_mm_hero_m", 7},
    {"input_controller_object", 8},
    {"obj_solid", 9},
    {"obj_slope", 11},
    {"obj_slope_solid", 16},
    {"par_moving_platform", 17},
    {"obj_raft", 19},
    {"obj_rope_anchor", 21},
    {"obj_ladder", 22},
    {"obj_ladder_block", 23},
    {"obj_ladder_top", 25},
    {"obj_climb_sprite_zone", 27},
    {"obj_kill_floor", 28},
    {"obj_platform_guide", 29},
    {"obj_raft_dock_a", 30},
    {"obj_raft_dock_b", 31},
    {"obj_platform_slope", 32},
    {"obj_raft_slope_right", 33},
    {"obj_raft_slope_left", 34},
    {"par_cutscene", 45},
    {"cs_intro", 46},
    {"cs_ending", 47},
    {"cs_vusk_logo", 48},
    {"sprite_loader", 52},
    {"cs_presklin_area2_1", 57},
    {"obj_map_blank", 90},
    {"cs_brassgar_area4_2", 91},
    {"obj_mm_default", 105},
    {"obj_message", 108},
    {"cs_morvaks_lair_area3_1", 109},
    {"flying_enemy_spawn_parent", 111},
    {"enemy_spawn_trigger_a", 112},
    {"enemy_spawn_trigger_b", 113},
    {"enemy_spawn_trigger_c", 114},
    {"obj_turn_marker", 115},
    {"obj_hint_screen", 125},
    {"enemy_spawn_qfish_2", 128},
    {"obj_enemy_destroyed", 146},
    {"obj_hurt", 147},
    {"par_enemy", 148},
    {"obj_axescale_r", 149},
    {"obj_axe", 155},
    {"par_fire_enemy", 156},
    {"obj_fire_axescale_r", 157},
    {"obj_fire_axescale_l", 158},
    {"par_ice_enemy", 178},
    {"obj_squidlet_stationary", 186},
    {"obj_fire_bonewight_stat_l", 194},
    {"obj_fire_bonewight_stat_r", 195},
    {"obj_gripshade", 197},
    {"obj_bots_special_ostrel_area_3", 211},
    {"obj_shellbug_l", 223},
    {"obj_hydrake_head_l", 225},
    {"obj_gryfel_r", 230},
    {"flying_enemy_spawn_cinderwyrm_left", 234},
    {"obj_cinderwyrm_r", 237},
    {"obj_cinderwyrm_l", 238},
    {"flying_enemy_spawn_duskbat_left", 240},
    {"flying_enemy_spawn_purple_Stingwing_right", 265},
    {"obj_mm_unlimited_items_toggle", 285},
    {"obj_flying_snake_l", 295},
    {"obj_hydrake_breath", 297},
    {"obj_dashvel_1", 298},
    {"obj_dashvel_2", 299},
    {"par_npc", 300},
    {"obj_dashvel_ardwyn_trap", 301},
    {"obj_dashvel_fireball", 302},
    {"obj_quibbard_1", 303},
    {"obj_quibbard_2", 304},
    {"obj_quibbard_ball", 305},
    {"obj_brassgar_1", 306},
    {"obj_brassgar_2", 307},
    {"obj_brassgar_fire", 308},
    {"obj_ostrel_1", 309},
    {"obj_ostrel_fire", 310},
    {"obj_quolmar_1", 311},
    {"obj_quolmar_2", 312},
    {"obj_morvak", 313},
    {"obj_morvak_fire", 314},
    {"obj_fire_a", 316},
    {"obj_fire_b", 329},
    {"fire_spawner", 331},
    {"rolling_rock_spawner_left", 338},
    {"par_door", 339},
    {"obj_mm_vibration", 426},
    {"obj_hearts_amt", 459},
    {"cs_credits_0", 463},
    {"obj_magic_pouch", 467},
    {"par_inv_cell", 468},
    {"obj_inv_snowballs", 469},
    {"obj_inv_canteen", 476},
    {"obj_inv_select", 484},
    {"obj_inv_rope", 485},
    {"obj_inv_bombs", 487},
    {"obj_none", 488},
    {"par_collectable", 489},
    {"obj_tt_presklin_to_map", 490},
    {"obj_mm_extras_title", 491},
    {"obj_tt_ostrel_wunlock_to_map", 518},
    {"par_boulder", 519},
    {"obj_boulder_dashvel", 520},
    {"obj_boulder_quolmar", 525},
    {"par_skull_wall", 526},
    {"obj_rubie_1", 531},
    {"obj_rubie_10", 533},
    {"obj_collectable_snowball", 534},
    {"obj_collectable_firestone", 535},
    {"obj_pomvel_berries", 536},
    {"obj_collectable_bell", 540},
    {"obj_book_of_velmora", 543},
    {"obj_winged_helmet", 544},
    {"obj_wol", 545},
    {"obj_shop_bombs", 549},
    {"obj_magic_sword_hurt", 550},
    {"obj_item_rope", 552},
    {"obj_snowball", 553},
    {"obj_firestone_hurt_straight", 554},
    {"obj_firestone_hurt_down", 556},
    {"obj_item_bomb", 557},
    {"obj_bomb_radius", 558},
    {"obj_bomb_hurt_5", 563},
    {"obj_player_power_glove_attack", 564},
    {"obj_book_of_velmora_throwable", 565},
    {"raft_spawn_left", 566},
    {"raft_spawn_right", 567},
    {"obj_npc_jorla", 568},
    {"obj_npc_ardwyn", 587},
    {"par_moveable", 588},
    {"par_menu_item", 589},
    {"obj_controller", 591},
    {"obj_block_fx", 592},
    {"obj_subtitles", 593},
    {"obj_dark_room", 595},
    {"obj_game_over", 596},
    {"obj_collect_pause", 600},
    {"obj_lifeup_cs", 601},
    {"obj_fade", 602},
    {"obj_fade_opening", 609},
    {"obj_fade_bootup", 610},
    {"version_bot", 612},
    {"obj_cheat", 614},
    {"obj_player_attack", 615},
    {"obj_player", 616},
    {"obj_player_mask", 617},
    {"obj_player_climb", 618},
    {"obj_player_block_mask", 619},
    {"obj_key_presklin_area_5", 620},
    {"obj_key_morvak_area_6", 630},
    {"ewick_key_trigger", 631},
    {"obj_face_presklin", 632},
    {"obj_face_caldry_lighthouse", 646},
    {"par_main_menu", 647},
    {"obj_ladder_floor", 648},
    {"obj_main_menu", 649},
    {"obj_newgame_menu", 654},
    {"obj_map_border", 655},
    {"obj_mm_select", 681},
    {"obj_mm_title", 683},
    {"obj_glimstar_cursor", 684},
    {"cutscene_man", 685},
    {"cs_viewer", 686},
    {"cs_select", 687},
    {"obj_vurazezodedi", 688},
};

// Tests each pair in both directions. For "obj_player" the name must give 616 and 616 must give
// back "obj_player"; the second half fails if another type registered later under the same number.
TEST_F(Registry, EveryStatedNumberIsRegisteredUnderItsName) {
    for (const Stated& s : stated_numbers) {
        SCOPED_TRACE(s.name);
        EXPECT_EQ(reg.number_of(s.name), s.number);
        const eng::ObjectInfo* o = reg.find(s.number);
        // Ends the whole test, not just this round, because the next line reads through the
        // pointer. Pairs further down the list then stay unchecked until this one is right.
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->name, s.name);
        // Asks the table's own lookup, which has to give the same number as the registry filled
        // from it.
        EXPECT_EQ(game::object_number(s.name), s.number);
    }
}

// insert() returns a pair whose second part is false when the value was already in the set, so the
// later of two equal rows is the one reported.
TEST_F(Registry, NoTwoTypesShareANameOrANumber) {
    std::set<std::string_view> names;
    std::set<int> numbers;
    for (const game::ObjectRow& r : game::object_table()) {
        EXPECT_TRUE(names.insert(r.name).second) << "name twice: " << r.name;
        EXPECT_TRUE(numbers.insert(r.number).second) << "number twice: " << r.number;
        ASSERT_NE(reg.find(r.number), nullptr) << r.name;
        // With a number used twice the registry can answer with one name only, so the other row
        // fails here even though both were registered.
        EXPECT_EQ(reg.find(r.number)->name, r.name) << "overwritten: " << r.number;
    }
    // An empty or badly shortened table would pass the loop without a single failure. This demands
    // at least 651 different numbers.
    EXPECT_GT(numbers.size(), 650u);
}

// Climbs from each type through its parents until a negative number marks the root. Two different
// guards are needed to end the climb when the parents form a ring.
TEST_F(Registry, EveryParentExistsAndNoTypeIsItsOwnAncestor) {
    const auto table = game::object_table();
    for (const game::ObjectRow& r : table) {
        int at = r.number;
        for (std::size_t steps = 0; at >= 0; ++steps) {
            // Null here means that a row names a parent number which no type holds. In the first
            // step the row looks up itself.
            const game::ObjectRow* row = game::find_object(at);
            ASSERT_NE(row, nullptr) << r.name << ": parent " << at << " is not a type";
            // Catches a ring that the starting type leads into but is not part of, such as A to B
            // to C and back to B, where A never comes up again. A climb without repeats visits at
            // most as many rows as the table has, so reaching that count proves a repeat.
            ASSERT_LT(steps, table.size()) << r.name << " lies on a parent cycle";
            at = row->parent;
            // Catches a ring through the starting type itself, including a type that is its own
            // parent, where the first step already comes back to it.
            ASSERT_NE(at, r.number) << r.name << " lies on a parent cycle";
        }
    }
}

TEST_F(Registry, LookupsAnswerUnknownNamesAndNumbers) {
    EXPECT_EQ(game::object_number("obj_nothing_like_it"), -1);
    EXPECT_EQ(game::find_object(3), nullptr); // a number no type holds
    // Far above the numbers stated in this test, so a lookup that uses the number as an index has
    // to check its bound first.
    EXPECT_EQ(game::find_object(100000), nullptr);
    // The counterpart to the nulls above: a lookup that always answered null would pass without
    // it.
    ASSERT_NE(game::find_object(616), nullptr);
    EXPECT_EQ(game::find_object(616)->name, "obj_player");
}

// ---- parents ---------------------------------------------------------------------------------

TEST_F(Registry, StatedParentsHold) {
    const struct {
        const char* child;
        const char* parent;
    } pairs[] = {
        {"obj_moving_platform", "par_moving_platform"},
        {"obj_raft", "par_moving_platform"},
        {"obj_lava_raft", "par_moving_platform"},
        {"obj_tuskard_r", "par_enemy"},
        {"obj_squidlet_stationary", "par_enemy"},
        {"obj_fire_bonewight_stat_r", "par_enemy"},
        {"obj_cragsaurs_l", "par_enemy"},
        {"obj_fire_axescale_r", "par_fire_enemy"},
        {"obj_fire_axescale_throw_stat_l", "par_fire_enemy"},
        {"obj_frostbrute_l", "par_ice_enemy"},
        {"obj_frostbrute_throw_stat_r", "par_ice_enemy"},
        {"obj_player", "par_moveable"},
        {"obj_glimstar_cursor", "par_moveable"},
        {"obj_door_to_area_5_from_area_2", "par_door"},
        {"obj_door_morvak_area_7_to_area_6", "par_door"},
        {"obj_boulder_ashme", "par_boulder"},
        {"obj_skullwall_morvak", "par_skull_wall"},
        {"cs_intro", "par_cutscene"},
        {"cs_ending", "par_cutscene"},
        {"cs_wrenscar_area2_1", "par_cutscene"},
        {"obj_extras_menu", "par_main_menu"},
        {"obj_mm_back", "par_menu_item"},
        {"obj_mm_title", "par_menu_item"},
        {"obj_inv_canteen", "par_inv_cell"},
        {"obj_rubie_10", "par_collectable"},
        {"flying_enemy_spawn_gryfel_left", "flying_enemy_spawn_parent"},
        {"enemy_spawn_qfish_2", "enemy_spawn_parent"},
        {"obj_npc_yarsim", "par_npc"},
    };
    for (const auto& p : pairs) {
        SCOPED_TRACE(p.child);
        ASSERT_NE(reg.find(p.child), nullptr);
        // Compares the direct parent, not a more distant ancestor. If the parent's name were
        // unknown, n() would give a negative number that might equal the -1 of a type without a
        // parent, but n() has recorded a failure by then.
        EXPECT_EQ(reg.find(p.child)->parent, n(p.parent));
    }
}

// The counts leave out the parent. Under "par_moving_platform" they come to 3, the same moving
// platform, raft and lava raft that StatedParentsHold names. Adding or removing a type in one of
// these families means changing its number here as well.
TEST_F(Registry, FamiliesHoldExactlyTheirMembers) {
    const struct {
        const char* parent;
        std::size_t children;
    } families[] = {
        {"par_door", 116},          {"flying_enemy_spawn_parent", 34},
        {"enemy_spawn_parent", 28}, {"par_cutscene", 52},
        {"par_main_menu", 7},       {"par_inv_cell", 10},
        {"par_moving_platform", 3}, {"par_boulder", 6},
        {"par_skull_wall", 4},      {"par_moveable", 2},
    };
    for (const auto& f : families)
        EXPECT_EQ(children(f.parent).size(), f.children) << f.parent;
    // every door by name is a door by family; the raft autodoors are not
    for (int d : named_like("obj_door_"))
        EXPECT_TRUE(reg.is_a(d, n("par_door"))) << name_of(d);
    // Shows that is_a() can also answer no for a type with "door" in its name, which the loop
    // above cannot show.
    EXPECT_FALSE(reg.is_a(n("obj_autodoor_area_2_to_area_1"), n("par_door")));
}

TEST_F(Registry, FireAndIceKindsAreNotOrdinaryEnemies) {
    // the weapons tell the families apart by testing the parents
    EXPECT_FALSE(reg.is_a(n("obj_fire_axescale_r"), n("par_enemy")));
    // Paired with the next line: the type is found under its own family and not under the ordinary
    // one. A parent link added between the two families would break the second check.
    EXPECT_TRUE(reg.is_a(n("obj_frostbrute_r"), n("par_ice_enemy")));
    EXPECT_FALSE(reg.is_a(n("obj_frostbrute_r"), n("par_enemy")));
    // A parent of -1 means the type is a root. As both family parents are roots, no climb from a
    // fire or ice type through them can end at "par_enemy".
    EXPECT_EQ(reg.find("par_fire_enemy")->parent, -1);
    EXPECT_EQ(reg.find("par_ice_enemy")->parent, -1);
}

// A name that starts with "obj_inv_" does not make a cell: "obj_inv_canteen" is a child of
// "par_inv_cell", while "obj_inv_sword" and "obj_inv_select" must not be.
TEST_F(Registry, InventoryPanelsAreNotCellsOfTheCursor) {
    for (const char* panel : {"obj_hearts_amt", "obj_inv_sword", "obj_selection_text",
                              "obj_inv_necklace", "obj_inv_select"})
        EXPECT_FALSE(reg.is_a(n(panel), n("par_inv_cell"))) << panel;
}

// ---- flags -----------------------------------------------------------------------------------

TEST_F(Registry, PersistentTypesAreExactlyTheLongLivedOnes) {
    std::set<std::string_view> persistent;
    for (const game::ObjectRow& r : game::object_table())
        if (r.persistent) persistent.insert(r.name);
    const std::set<std::string_view> expected{
        "obj_controller",         "obj_controls",     "obj_fade",
        "obj_fade_opening",       "obj_fade_message", "cs_ending",
        "input_controller_object"};
    // Comparing whole sets fails both for a type that became persistent and for one that stopped
    // being so. The sets sort their names, so the order of the rows does not matter.
    EXPECT_EQ(persistent, expected);
    // The set was built from the table. These two lines check that the flag also reaches the
    // registry, once as true and once as false.
    EXPECT_TRUE(reg.find("obj_controller")->persistent);
    EXPECT_FALSE(reg.find("obj_player")->persistent);
}

TEST_F(Registry, CollisionKindsAreHiddenTerrainWithoutEvents) {
    for (const char* kind :
         {"obj_solid", "obj_slope", "obj_slope_solid", "obj_rope_anchor", "obj_ladder",
          "obj_ladder_block", "obj_ladder_top", "obj_climb_sprite_zone", "obj_kill_floor",
          "obj_platform_guide", "obj_platform_slope", "obj_ladder_floor", "obj_turn_marker",
          "obj_raft_dock_a", "obj_raft_dock_b", "obj_raft_slope_right", "obj_raft_slope_left"}) {
        SCOPED_TRACE(kind);
        const eng::ObjectInfo* o = reg.find(kind);
        ASSERT_NE(o, nullptr);
        EXPECT_TRUE(o->terrain);
        EXPECT_FALSE(o->visible);
        // Whether a type has events is read from the table row's factory, while the two flags
        // above come from the registry entry.
        EXPECT_FALSE(game::find_object(kind)->factory.has_events);
    }
    // no events, but it stands for an item and is created as one
    EXPECT_FALSE(reg.find("obj_none")->terrain);
    // types with events never count as terrain, though some are children of a kind
    for (const char* moving : {"obj_player", "obj_raft", "par_moving_platform", "wrensk_wh_barrier",
                               "obj_enemy_destroyed"})
        EXPECT_FALSE(reg.find(moving)->terrain) << moving;
}

// ---- instances -------------------------------------------------------------------------------

TEST_F(Registry, TypesWithoutAClassCanBeCreatedAndMatchTheirParents) {
    // Locals are destroyed in reverse order, so the world goes before the context scope that was
    // opened ahead of it. Keep the two in this order, as the context is given a pointer to the
    // world below.
    eng::ContextScope scope;
    eng::World world;
    // The world has a registry of its own, separate from the fixture's. Both are filled by the
    // same function, which is why n() can supply numbers for this world too. It has to be filled
    // before the first create().
    game::register_objects(world.registry);
    eng::ctx().world = &world;
    world.start_empty_room(320, 240);

    // any type still without its class, under a parent
    const auto rows = game::object_table();
    // A row without its class is recognised by its create function being the one in game::unbuilt.
    // The parent must be a real type, because the test later asks the world for it.
    const auto it = std::find_if(rows.begin(), rows.end(), [](const game::ObjectRow& r) {
        return r.factory.create == game::unbuilt.create && r.parent >= 0;
    });
    // Skipping leaves the test at this point, so the check on "obj_solid" at the end does not run
    // either.
    if (it == rows.end()) GTEST_SKIP() << "every type has its class";
    eng::Instance* made = world.create(it->number, 40, 50);
    ASSERT_NE(made, nullptr);
    EXPECT_NE(dynamic_cast<game::Unbuilt*>(made), nullptr) << it->name;
    EXPECT_EQ(made->object_index, it->number);
    EXPECT_EQ(made->depth, it->depth); // the type's default depth
    // Only the child was created, yet asking for the parent must find it: exists() has to count
    // the instances of descendants.
    EXPECT_TRUE(world.exists(it->parent)) << it->name;
    EXPECT_FALSE(world.exists(n("obj_controller"))) << it->name;

    // The other case of a type without a class: a collision kind does not get the placeholder
    // class.
    eng::Instance* wall = world.create(n("obj_solid"), 0, 0);
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(dynamic_cast<game::Unbuilt*>(wall), nullptr); // complete without a class
    EXPECT_FALSE(wall->visible);
}

// Calls the factory straight from the table row, without a world, and looks at the real type of
// what comes back. The number the class carries must be that of its row, so a class put into the
// wrong row fails.
TEST_F(Registry, ARowWithItsClassMakesThatClass) {
    const game::ObjectRow* row = game::find_object("input_controller_object");
    ASSERT_NE(row, nullptr);
    const auto made = row->factory.create();
    EXPECT_NE(dynamic_cast<game::input_controller_object*>(made.get()), nullptr);
    EXPECT_EQ(row->factory.number, row->number);
}

// A class made just for the factory test. It uses the number of "obj_player" but is never
// registered, so the two do not clash.
struct obj_probe : eng::Instance {
    static constexpr int number = 616;
};

TEST(ObjectFactory, CarriesTheClassNumberForTheRowCheck) {
    // Checked by the compiler, so a wrong number stops the build before any test runs. A class
    // gives its own number to the factory, here 616, and the placeholder class gives -1.
    static_assert(game::make<obj_probe>.number == 616);
    static_assert(game::make<game::Unbuilt>.number == -1);
    // create() returns an owner that lives until the end of this statement, long enough for the
    // cast. The raw pointer must not be kept beyond it.
    EXPECT_NE(dynamic_cast<obj_probe*>(game::make<obj_probe>.create().get()), nullptr);
}

} // namespace
