// The doors' arrivals as the game's design gives them: for every door and raft door, the room it
// stands in, the room it leads to (by name and number), where the hero arrives and which way it
// faces. The game's rows (game/common/island_tables.hpp, written from tools/island/tables.py)
// must say the same, so an arrival edited there fails here.
#include "tests/data/package_check.hpp"

#include "game/common/island_tables.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <span>
#include <string>

namespace {

// Holds a hand-kept copy of the door design and compares it with the game's compiled rows and with
// the room numbers in the data package. Two tables of design rows, one for doors and one for raft
// doors, each feed a test that calls the shared comparison expect_as_designed. That comparison
// runs both ways: it looks up a game row for each design row and checks its fields, then looks for
// game rows that no design row names. Room names become numbers through the room table of one
// package, which package() loads on first use and both tests share.
struct DesignDoor {
    // The key of the row: the game's row is found by this name alone, so a door renamed on one
    // side is reported twice, once as a design row missing from the game and once as a game row
    // the design lacks.
    const char* door;
    // Held by name only, so the number it is compared with comes from the package's room table at
    // run time and follows the package if the rooms are renumbered.
    const char* in; // the room it stands in
    const char* to; // the room it leads to
    // Written out beside the name on purpose: the game's row stores a number, and the name is
    // resolved separately, so the two are checked against each other as well as against the game.
    // All rows with the same destination must carry the same number, as the rows into
    // presklin_area_1 all carry 6.
    int to_number;
    // Coordinates in the room the door leads to, not in the room it stands in. Doors into one room
    // usually differ here: presklin_area_1 is entered at 530, 187 from presklin_area_3 but at 136,
    // 91 from presklin_area_4.
    int x, y; // the arrival: player_spawn_x, player_spawn_y
    // Either 1 or -1 in the rows below, and compared exactly, so a 0 or a larger value in the
    // game's row fails.
    int facing;
};

// clang-format off
constexpr DesignDoor design_doors[] = {
    {"obj_door_to_area_3_from_presklin", "presklin_area_1", "presklin_area_3", 8, 289, 167, -1},
    {"obj_door_to_area_4_from_presklin", "presklin_area_1", "presklin_area_4", 9, 98, 183, 1},
    {"obj_door_to_area_2_from_area_5", "presklin_area_5", "presklin_area_2", 7, 299, 165, -1},
    {"obj_door_to_area_5_from_area_2", "presklin_area_2", "presklin_area_5", 10, 310, 642, -1},
    {"obj_door_to_area_6_from_area_5", "presklin_area_5", "presklin_area_6", 11, 195, 79, 1},
    {"obj_door_to_area_5_from_area_6", "presklin_area_6", "presklin_area_5", 10, 156, 83, 1},
    {"obj_door_to_house_from_presklin", "presklin_area_1", "presklin_area_2", 7, 94, 72, 1},
    {"obj_door_to_presklin_from_area_3", "presklin_area_3", "presklin_area_1", 6, 530, 187, 1},
    {"obj_door_to_presklin_from_area_4", "presklin_area_4", "presklin_area_1", 6, 136, 91, 1},
    {"obj_door_to_presklin_from_house", "presklin_area_2", "presklin_area_1", 6, 1004, 108, 1},
    {"obj_door_to_shop_from_dashvel", "dashvel_area_1", "dashvel_area_2", 17, 80, 136, 1},
    {"obj_door_to_dashvel_from_shop", "dashvel_area_2", "dashvel_area_1", 16, 132, 116, 1},
    {"obj_door_dashvel_area_1_to_area_3", "dashvel_area_1", "dashvel_area_3", 18, 123, 59, 1},
    {"obj_door_dashvel_area_3_to_area_1", "dashvel_area_3", "dashvel_area_1", 16, 959, 63, -1},
    {"obj_door_dashvel_area_3_to_area_4", "dashvel_area_3", "dashvel_area_4", 19, 78, 562, 1},
    {"obj_door_dashvel_area_4_to_area_3", "dashvel_area_4", "dashvel_area_3", 18, 1072, 115, -1},
    {"obj_door_ewick_area_1_to_area_2", "emberwick_area_1", "emberwick_area_2", 13, 135, 169, 1},
    {"obj_door_ewick_area_2_to_area_1", "emberwick_area_2", "emberwick_area_1", 12, 792, 66, -1},
    {"obj_door_ewick_area_1_to_area_3", "emberwick_area_1", "emberwick_area_3", 14, 297, 175, 1},
    {"obj_door_ewick_area_3_to_area_1", "emberwick_area_3", "emberwick_area_1", 12, 100, 59, 1},
    {"obj_door_ewick_area_1_to_area_4", "emberwick_area_1", "emberwick_area_4", 15, 85, 179, 1},
    {"obj_door_ewick_area_4_to_area_1", "emberwick_area_4", "emberwick_area_1", 12, 547, 125, 1},
    {"obj_door_ashmel_area_1_to_area_2", "ashmere_area_1", "ashmere_area_2", 21, 80, 83, 1},
    {"obj_door_ashmel_area_2_to_area_1", "ashmere_area_2", "ashmere_area_1", 20, 1070, 51, -1},
    {"obj_door_clhouse_area_1_to_area_2", "caldry_lighthouse_area_1", "caldry_lighthouse_area_2", 23, 296, 127, -1},
    {"obj_door_clhouse_area_2_to_area_1", "caldry_lighthouse_area_2", "caldry_lighthouse_area_1", 22, 1068, 147, -1},
    {"obj_door_clhouse_area_2_to_area_3", "caldry_lighthouse_area_2", "caldry_lighthouse_area_3", 24, 56, 75, 1},
    {"obj_door_clhouse_area_3_to_area_2", "caldry_lighthouse_area_3", "caldry_lighthouse_area_2", 23, 95, 418, 1},
    {"obj_door_clhouse_area_3_to_area_4", "caldry_lighthouse_area_3", "caldry_lighthouse_area_4", 25, 179, 655, -1},
    {"obj_door_clhouse_area_4_to_area_3", "caldry_lighthouse_area_4", "caldry_lighthouse_area_3", 24, 1079, 79, -1},
    {"obj_door_qfishfalls_area_2_to_area_3", "quillmere_falls_area_2", "quillmere_falls_area_3", 28, 50, 662, 1},
    {"obj_door_qfishfalls_area_3_to_area_2", "quillmere_falls_area_3", "quillmere_falls_area_2", 27, 1018, 46, -1},
    {"obj_door_qfishfalls_area_3_to_area_4", "quillmere_falls_area_3", "quillmere_falls_area_4", 29, 66, 144, 1},
    {"obj_door_qfishfalls_area_4_to_area_3", "quillmere_falls_area_4", "quillmere_falls_area_3", 28, 254, 60, -1},
    {"obj_door_qfishfalls_area_4_to_area_5", "quillmere_falls_area_4", "quillmere_falls_area_5", 30, 332, 656, -1},
    {"obj_door_qfishfalls_area_5_to_area_4", "quillmere_falls_area_5", "quillmere_falls_area_4", 29, 319, 53, -1},
    {"obj_door_qfishfalls_area_5_to_area_6", "quillmere_falls_area_5", "quillmere_falls_area_6", 31, 51, 59, 1},
    {"obj_door_qfishfalls_area_6_to_area_5", "quillmere_falls_area_6", "quillmere_falls_area_5", 30, 279, 308, -1},
    {"obj_door_qfishfalls_area_5_to_area_7", "quillmere_falls_area_5", "quillmere_falls_area_7", 32, 264, 176, -1},
    {"obj_door_qfishfalls_area_7_to_area_5", "quillmere_falls_area_7", "quillmere_falls_area_5", 30, 118, 87, 1},
    {"obj_door_wexmoor_caves_area_1_to_area_2", "wexmoor_caves_area_1", "wexmoor_caves_area_2", 34, 84, 188, 1},
    {"obj_door_wexmoor_caves_area_2_to_area_1", "wexmoor_caves_area_2", "wexmoor_caves_area_1", 33, 621, 136, -1},
    {"obj_door_wexmoor_caves_area_1_to_area_3", "wexmoor_caves_area_1", "wexmoor_caves_area_3", 35, 256, 48, 1},
    {"obj_door_wexmoor_caves_area_3_to_area_1", "wexmoor_caves_area_3", "wexmoor_caves_area_1", 33, 464, 171, -1},
    {"obj_door_wexmoor_caves_area_1_to_area_4", "wexmoor_caves_area_1", "wexmoor_caves_area_4", 36, 298, 63, -1},
    {"obj_door_wexmoor_caves_area_4_to_area_1", "wexmoor_caves_area_4", "wexmoor_caves_area_1", 33, 155, 79, 1},
    {"obj_door_fdolv_area_1_to_area_2", "fortress_dolvane_area_1", "fortress_dolvane_area_2", 38, 186, 653, 1},
    {"obj_door_fdolv_area_2_to_area_1", "fortress_dolvane_area_2", "fortress_dolvane_area_1", 37, 1027, 55, -1},
    {"obj_door_fdolv_area_2_to_area_3", "fortress_dolvane_area_2", "fortress_dolvane_area_3", 39, 113, 173, 1},
    {"obj_door_fdolv_area_3_to_area_2", "fortress_dolvane_area_3", "fortress_dolvane_area_2", 38, 113, 145, 1},
    {"obj_door_fdolv_area_3_to_area_4", "fortress_dolvane_area_3", "fortress_dolvane_area_4", 40, 270, 175, -1},
    {"obj_door_fdolv_area_4_to_area_3", "fortress_dolvane_area_4", "fortress_dolvane_area_3", 39, 320, 98, -1},
    {"obj_door_fdolv_area_2_to_area_5", "fortress_dolvane_area_2", "fortress_dolvane_area_5", 41, 259, 163, 1},
    {"obj_door_fdolv_area_5_to_area_6", "fortress_dolvane_area_5", "fortress_dolvane_area_6", 42, 89, 177, 1},
    {"obj_door_fdolv_area_6_to_area_5", "fortress_dolvane_area_6", "fortress_dolvane_area_5", 41, 88, 106, 1},
    {"obj_door_fdolv_area_5_to_area_2", "fortress_dolvane_area_5", "fortress_dolvane_area_2", 38, 253, 145, 1},
    {"obj_door_lmere_area_1_to_area_2", "lonmere_area_1", "lonmere_area_2", 69, 89, 191, 1},
    {"obj_door_lmere_area_2_to_area_1", "lonmere_area_2", "lonmere_area_1", 68, 998, 163, -1},
    {"obj_door_qbzr_area_1_to_area_2", "quibbard_bazaar_area_1", "quibbard_bazaar_area_2", 44, 137, 54, 1},
    {"obj_door_qbzr_area_1_to_area_6", "quibbard_bazaar_area_1", "quibbard_bazaar_area_6", 48, 122, 423, 1},
    {"obj_door_qbzr_area_2_to_area_1", "quibbard_bazaar_area_2", "quibbard_bazaar_area_1", 43, 453, 98, 1},
    {"obj_door_qbzr_area_2_to_area_3", "quibbard_bazaar_area_2", "quibbard_bazaar_area_3", 45, 160, 179, 1},
    {"obj_door_qbzr_area_3_to_area_2", "quibbard_bazaar_area_3", "quibbard_bazaar_area_2", 44, 590, 54, -1},
    {"obj_door_qbzr_area_3_to_area_4", "quibbard_bazaar_area_3", "quibbard_bazaar_area_4", 46, 194, 101, 1},
    {"obj_door_qbzr_area_3_to_area_6", "quibbard_bazaar_area_3", "quibbard_bazaar_area_6", 48, 284, 64, 1},
    {"obj_door_qbzr_area_4_to_area_3", "quibbard_bazaar_area_4", "quibbard_bazaar_area_3", 45, 189, 317, 1},
    {"obj_door_qbzr_area_4_to_area_5", "quibbard_bazaar_area_4", "quibbard_bazaar_area_5", 47, 188, 186, 1},
    {"obj_door_qbzr_area_5_to_area_4", "quibbard_bazaar_area_5", "quibbard_bazaar_area_4", 46, 702, 70, -1},
    {"obj_door_qbzr_area_5_to_area_6", "quibbard_bazaar_area_5", "quibbard_bazaar_area_6", 48, 61, 63, 1},
    {"obj_door_qbzr_area_6_to_area_1", "quibbard_bazaar_area_6", "quibbard_bazaar_area_1", 43, 630, 76, 1},
    {"obj_door_qbzr_area_6_to_area_3", "quibbard_bazaar_area_6", "quibbard_bazaar_area_3", 45, 188, 650, 1},
    {"obj_door_qbzr_area_6_to_area_5", "quibbard_bazaar_area_6", "quibbard_bazaar_area_5", 47, 188, 186, 1},
    {"obj_door_brassgar_area_1_to_area_2", "brassgar_area_1", "brassgar_area_2", 50, 61, 87, 1},
    {"obj_door_brassgar_area_2_to_area_1", "brassgar_area_2", "brassgar_area_1", 49, 214, 176, 1},
    {"obj_door_brassgar_area_2_to_area_3", "brassgar_area_2", "brassgar_area_3", 51, 364, 188, 1},
    {"obj_door_brassgar_area_3_to_area_2", "brassgar_area_3", "brassgar_area_2", 50, 1047, 74, 1},
    {"obj_door_brassgar_area_3_to_area_4", "brassgar_area_3", "brassgar_area_4", 52, 186, 248, 1},
    {"obj_door_brassgar_area_4_to_area_3", "brassgar_area_4", "brassgar_area_3", 51, 157, 42, 1},
    {"obj_door_wscar_area_1_to_area_2", "wrenscar_area_1", "wrenscar_area_2", 54, 89, 89, 1},
    {"obj_door_wscar_area_2_to_area_1", "wrenscar_area_2", "wrenscar_area_1", 53, 306, 133, 1},
    {"obj_door_wscar_area_2_to_area_3", "wrenscar_area_2", "wrenscar_area_3", 55, 91, 63, 1},
    {"obj_door_wscar_area_3_to_area_2", "wrenscar_area_3", "wrenscar_area_2", 54, 243, 163, -1},
    {"obj_door_quolmar_area_1_to_area_2", "quolmar_area_1", "quolmar_area_2", 57, 97, 54, 1},
    {"obj_door_quolmar_area_2_to_area_1", "quolmar_area_2", "quolmar_area_1", 56, 265, 407, -1},
    {"obj_door_quolmar_area_2_to_area_3", "quolmar_area_2", "quolmar_area_3", 58, 317, 183, -1},
    {"obj_door_quolmar_area_2_to_area_4", "quolmar_area_2", "quolmar_area_4", 59, 210, 77, 1},
    {"obj_door_quolmar_area_3_to_area_2", "quolmar_area_3", "quolmar_area_2", 57, 1083, 49, 1},
    {"obj_door_quolmar_area_3_to_area_4", "quolmar_area_3", "quolmar_area_4", 59, 82, 170, 1},
    {"obj_door_quolmar_area_4_to_area_2", "quolmar_area_4", "quolmar_area_2", 57, 986, 59, 1},
    {"obj_door_quolmar_area_4_to_area_3", "quolmar_area_4", "quolmar_area_3", 58, 63, 58, 1},
    {"obj_door_quolmar_area_4_to_area_5", "quolmar_area_4", "quolmar_area_5", 60, 92, 59, 1},
    {"obj_door_quolmar_area_5_to_area_4", "quolmar_area_5", "quolmar_area_4", 59, 987, 70, 1},
    {"obj_door_quolmar_area_5_to_area_6", "quolmar_area_5", "quolmar_area_6", 61, 84, 656, 1},
    {"obj_door_quolmar_area_6_to_area_5", "quolmar_area_6", "quolmar_area_5", 60, 616, 129, -1},
    {"obj_door_quolmar_area_6_to_area_7", "quolmar_area_6", "quolmar_area_7", 62, 191, 194, 1},
    {"obj_door_quolmar_area_7_to_area_6", "quolmar_area_7", "quolmar_area_6", 61, 293, 83, -1},
    {"obj_door_ostrel_area_1_to_area_2", "ostrel_area_1", "ostrel_area_2", 64, 176, 392, 1},
    {"obj_door_ostrel_area_2_to_area_1", "ostrel_area_2", "ostrel_area_1", 63, 90, 57, 1},
    {"obj_door_ostrel_area_2_to_area_3", "ostrel_area_2", "ostrel_area_3", 65, 89, 430, 1},
    {"obj_door_ostrel_area_3_to_area_2", "ostrel_area_3", "ostrel_area_2", 64, 302, 64, 1},
    {"obj_door_ostrel_area_3_to_area_4", "ostrel_area_3", "ostrel_area_4", 66, 177, 416, 1},
    {"obj_door_ostrel_area_4_to_area_3", "ostrel_area_4", "ostrel_area_3", 65, 189, 69, 1},
    {"obj_door_ostrel_area_4_to_area_5", "ostrel_area_4", "ostrel_area_5", 67, 185, 131, 1},
    {"obj_door_ostrel_area_5_to_area_4", "ostrel_area_5", "ostrel_area_4", 66, 182, 309, 1},
    {"obj_door_morvak_area_1_to_area_2", "morvaks_lair_area_1", "morvaks_lair_area_2", 71, 1071, 56, -1},
    {"obj_door_morvak_area_2_to_area_1", "morvaks_lair_area_2", "morvaks_lair_area_1", 70, 1014, 57, -1},
    {"obj_door_morvak_area_2_to_area_3", "morvaks_lair_area_2", "morvaks_lair_area_3", 72, 76, 162, 1},
    {"obj_door_morvak_area_3_to_area_2", "morvaks_lair_area_3", "morvaks_lair_area_2", 71, 146, 64, 1},
    {"obj_door_morvak_area_3_to_area_4", "morvaks_lair_area_3", "morvaks_lair_area_4", 73, 269, 412, -1},
    {"obj_door_morvak_area_4_to_area_3", "morvaks_lair_area_4", "morvaks_lair_area_3", 72, 686, 68, -1},
    {"obj_door_morvak_area_4_to_area_5", "morvaks_lair_area_4", "morvaks_lair_area_5", 74, 190, 406, 1},
    {"obj_door_morvak_area_5_to_area_4", "morvaks_lair_area_5", "morvaks_lair_area_4", 73, 102, 73, 1},
    {"obj_door_morvak_area_5_to_area_6", "morvaks_lair_area_5", "morvaks_lair_area_6", 75, 189, 49, 1},
    {"obj_door_morvak_area_6_to_area_5", "morvaks_lair_area_6", "morvaks_lair_area_5", 74, 187, 61, 1},
    {"obj_door_morvak_area_6_to_area_7", "morvaks_lair_area_6", "morvaks_lair_area_7", 76, 86, 188, 1},
    {"obj_door_morvak_area_7_to_area_6", "morvaks_lair_area_7", "morvaks_lair_area_6", 75, 60, 78, 1},
};

// A separate table because the game keeps these rows in an array of another type; a row moved into
// design_doors would be sought among game::island::doors instead. The two rows are a pair, out and
// back: room 26 to room 27 at 69, 128, and room 27 to room 26 at 614, 123. The same two arrivals
// also stand in other_arrivals in island_points.hpp, so a changed arrival concerns both places.
constexpr DesignDoor design_autodoors[] = {
    {"obj_autodoor_area_1_to_area_2", "quillmere_falls_area_1", "quillmere_falls_area_2", 27, 69, 128, 1},
    {"obj_autodoor_area_2_to_area_1", "quillmere_falls_area_2", "quillmere_falls_area_1", 26, 614, 123, -1},
};
// clang-format on

const datacheck::Package& package() {
    // A function-local static is built on the first call, so the package is loaded once per
    // process however many tests ask for it. Should the constructor throw, the static stays unset
    // and the next call tries again.
    static const std::unique_ptr<datacheck::Package> p =
        std::make_unique<datacheck::Package>(GLIMSTAR_DATA_DIR);
    // The static keeps ownership; callers get a reference that stays good until the program's
    // statics are destroyed, so they may hold on to parts of the package during a test.
    return *p;
}

// Each design row against the game's row of the same name; then no game row the design lacks.
template <class Desc>
void expect_as_designed(std::span<const DesignDoor> design, std::span<const Desc> game_rows) {
    // Refers into the shared package without copying it. The template itself needs only that Desc
    // has name, in, to, spawn_x, spawn_y and facing, which is how one body serves both row types.
    const eng::RoomTable& rooms = package().rooms;
    // Holds std::string, not const char*, so that the lookup in the last loop compares the text of
    // the names; a set of pointers would compare addresses.
    std::set<std::string> named;
    for (const DesignDoor& d : design) {
        // Collected for the second loop, whether or not the game has a row of this name.
        named.insert(d.door);
        // A search by name, so the two tables need not be in the same order. If a name occurred
        // twice in the game's rows, the first would be the one compared.
        const auto it = std::find_if(game_rows.begin(), game_rows.end(),
                                     [&](const Desc& g) { return g.name == d.door; });
        // Must come before the field checks, since the end iterator may not be dereferenced.
        if (it == game_rows.end()) {
            // Records a failure without leaving the function, so the remaining doors are still
            // checked and one run lists all the differences.
            ADD_FAILURE() << d.door << " has no row in the game";
            continue;
        }
        // The EXPECT forms also carry on after a mismatch, so a door with several wrong fields
        // reports each of them.
        EXPECT_EQ(it->in, rooms.number_of(d.in)) << d.door << " stands in " << d.in;
        // Compares number with number. For obj_door_to_area_3_from_presklin the game's row must
        // hold 8; the room's name is only in the message here.
        EXPECT_EQ(it->to, d.to_number) << d.door << " leads to " << d.to;
        // Ties the design's number to its room name, without looking at the game's row. In the
        // same example presklin_area_3 must be room 8 in the package. If the package's rooms were
        // renumbered and the game's rows left alone, the check above would still pass and this one
        // would fail.
        EXPECT_EQ(rooms.number_of(d.to), d.to_number) << d.to;
        // The two coordinates are checked apart, so the failure tells which one moved.
        EXPECT_EQ(it->spawn_x, d.x) << d.door << " arrival x";
        EXPECT_EQ(it->spawn_y, d.y) << d.door << " arrival y";
        EXPECT_EQ(it->facing, d.facing) << d.door << " facing";
    }
    // The first loop walks the design only and cannot notice an extra door in the game. This one
    // does: a door added to the game's rows fails until a design row of the same name is added.
    for (const Desc& g : game_rows)
        EXPECT_TRUE(named.count(std::string(g.name))) << g.name << " is no door of the design";
}

TEST(DoorArrivals, EveryDoorLeadsWhereTheDesignSays) {
    // The row type is named because it cannot be deduced: the parameters are spans and the
    // arguments are converted to them, which happens only once Desc is known. The spans carry the
    // tables' lengths, so rows can be added without changing a count here.
    expect_as_designed<game::DoorDesc>(design_doors, game::island::doors);
}

TEST(DoorArrivals, EveryRaftDoorLeadsWhereTheDesignSays) {
    // The same comparison over the raft doors' rows. Run apart from the doors, it checks for extra
    // rows only against design_autodoors, so each table must be complete for its own kind.
    expect_as_designed<game::AutodoorDesc>(design_autodoors, game::island::autodoors);
}

} // namespace
