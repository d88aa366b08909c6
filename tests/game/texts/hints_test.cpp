// The hint table: the row each region's progress picks, the texts by language, and the states
// that leave the hint as it was.
#include "game/common/hints.hpp"
#include "game/common/texts.hpp"
#include "tests/support/game_fixture.hpp"

#include <gtest/gtest.h>

#include <functional>

namespace {

using G = game::Globals;

// These tests check how the state of the game becomes a hint, in two steps: the region and the
// progress flags pick a row number, and the row and the language pick a text. The table cases
// build a fresh state, apply one small change and compare the row alone. The later tests go
// through the whole path, where the text is written into a string that the caller passes in. Row 0
// stands for no row, and then that string must stay as it was.
struct RowCase {
    const char* what;
    double region;
    std::function<void(G&)> state;
    int row;
};

// Every region starts from a new game's state (sword 1, shield 1, no lantern, nothing owned).
const RowCase row_cases[] = {
    {"world map", 0, [](G&) {}, 1},
    {"Emberwick, first sword, every face open", 1,
     [](G& g) {
         // All three faces are open, yet row 2 is expected: with sword 1 the faces are not what
         // decides. They count only from sword 2, where the falls' flag turns row 3 into row 33.
         g.face_unlocked_quillmere_falls = true;
         g.face_unlocked_caldry_lighthouse = true;
         g.face_unlocked_fortress_dolvane = true;
     },
     2},
    {"Emberwick, second sword", 1, [](G& g) { g.swordtype = 2; }, 3},
    {"Emberwick, falls open", 1,
     [](G& g) {
         g.swordtype = 2;
         g.face_unlocked_quillmere_falls = true;
     },
     33},
    {"Ashmere", 2, [](G&) {}, 5},
    {"Ashmere, berries without the diamond", 2, [](G& g) { g.item_unlocked_pomvel_berries = true; },
     5},
    {"Ashmere, diamond", 2, [](G& g) { g.item_unlocked_fire_diamond = true; }, 6},
    {"Ashmere, both", 2,
     [](G& g) {
         // The diamond is asked for before the berries. Berries alone still give row 5, the
         // diamond alone gives 6, and both together give 4.
         g.item_unlocked_fire_diamond = true;
         g.item_unlocked_pomvel_berries = true;
     },
     4},
    {"Fortress", 3, [](G&) {}, 7},
    {"Fortress, crystal", 3, [](G& g) { g.item_unlocked_crystal_of_reflection = true; }, 4},
    {"lair, lantern 2, book and key owned", 4,
     [](G& g) {
         // Lantern 2 gives row 10 even with the book and the key owned, so the lantern is judged
         // first. From lantern 3 the order goes on: nothing gives 8, the book 9, the book and the
         // key 4.
         g.lanterntype = 2;
         g.item_unlocked_book_of_velmora = true;
         g.morvaks_lair_area_7_key = true;
     },
     10},
    {"lair, vision", 4, [](G& g) { g.lanterntype = 3; }, 8},
    {"lair, vision and book", 4,
     [](G& g) {
         g.lanterntype = 3;
         g.item_unlocked_book_of_velmora = true;
     },
     9},
    {"lair, vision, book and key", 4,
     [](G& g) {
         g.lanterntype = 3;
         g.item_unlocked_book_of_velmora = true;
         g.morvaks_lair_area_7_key = true;
     },
     4},
    {"Quolmar", 5, [](G& g) { g.item_unlocked_book_of_velmora = true; }, 11},
    {"Quolmar, first fight won", 5, [](G& g) { g.quolmar_1_dead = true; }, 12},
    {"Quolmar, won and book", 5,
     [](G& g) {
         // The fight comes before the book: the book alone stays at row 11, the fight alone gives
         // 12, and both give 4.
         g.quolmar_1_dead = true;
         g.item_unlocked_book_of_velmora = true;
     },
     4},
    {"Dashvel, no lantern, bell owned", 6, [](G& g) { g.item_unlocked_bell = true; }, 13},
    {"Dashvel, lantern", 6, [](G& g) { g.lanterntype = 1; }, 14},
    {"Dashvel, lantern and bell", 6,
     [](G& g) {
         g.lanterntype = 1;
         g.item_unlocked_bell = true;
     },
     4},
    {"bazaar, no key, vision", 7, [](G& g) { g.lanterntype = 3; }, 15},
    {"bazaar, key, no lantern", 7, [](G& g) { g.quibbard_bazaar_area_5_key = true; }, 16},
    {"bazaar, key, lantern", 7,
     [](G& g) {
         // Lantern 1 is treated like no lantern here: with the key, both give row 16. Without the
         // key the row is 15 even with lantern 3.
         g.quibbard_bazaar_area_5_key = true;
         g.lanterntype = 1;
     },
     16},
    {"bazaar, key, magic lantern", 7,
     [](G& g) {
         g.quibbard_bazaar_area_5_key = true;
         g.lanterntype = 2;
     },
     4},
    {"bazaar, key, vision", 7,
     [](G& g) {
         g.quibbard_bazaar_area_5_key = true;
         g.lanterntype = 3;
     },
     4},
    {"bazaar, key, lantern 4", 7,
     [](G& g) {
         // Lantern 4 matches no rule once the key is owned, so no row is picked. The lantern test
         // is therefore not an open-ended "2 or more".
         g.quibbard_bazaar_area_5_key = true;
         g.lanterntype = 4;
     },
     0},
    {"Lonmere, magic lantern", 8, [](G& g) { g.lanterntype = 2; }, 17},
    {"Lonmere, vision", 8, [](G& g) { g.lanterntype = 3; }, 4},
    {"Ostrel, first shield, crystal owned", 9,
     [](G& g) { g.item_unlocked_crystal_of_vision = true; }, 19},
    {"Ostrel, mirror shield", 9, [](G& g) { g.shieldtype = 2; }, 18},
    {"Ostrel, mirror shield and crystal", 9,
     [](G& g) {
         g.shieldtype = 2;
         g.item_unlocked_crystal_of_vision = true;
     },
     4},
    {"Brassgar", 10, [](G&) {}, 20},
    {"Brassgar, helmet", 10, [](G& g) { g.item_unlocked_winged_helmet = true; }, 4},
    {"Presklin", 11, [](G&) {}, 21},
    {"Presklin, lighthouse open", 11, [](G& g) { g.face_unlocked_caldry_lighthouse = true; }, 4},
    {"Wexmoor, mirror shield", 12, [](G& g) { g.shieldtype = 2; }, 22},
    {"Wexmoor, fortress open", 12, [](G& g) { g.face_unlocked_fortress_dolvane = true; }, 24},
    {"Wexmoor, open, shield", 12,
     [](G& g) {
         // The fortress flag is judged before the shield: shield 2 with the fortress closed gives
         // row 22. Once it is open, shield 1 gives 24, shield 2 gives 23, and the ice crystal on
         // top of that gives 34.
         g.face_unlocked_fortress_dolvane = true;
         g.shieldtype = 2;
     },
     23},
    {"Wexmoor, open, shield, crystal", 12,
     [](G& g) {
         g.face_unlocked_fortress_dolvane = true;
         g.shieldtype = 2;
         g.item_unlocked_ice_crystal = true;
     },
     34},
    {"Wrenscar, daughter freed, no helmet", 13, [](G& g) { g.daughter_life = true; }, 25},
    {"Wrenscar, helmet", 13, [](G& g) { g.item_unlocked_winged_helmet = true; }, 26},
    {"Wrenscar, helmet, daughter, sword 2", 13,
     [](G& g) {
         // The steps run helmet, daughter, sword. The daughter freed without the helmet stays at
         // row 25, the helmet alone gives 26, both with sword 2 give 27, and sword 3 ends at 4.
         g.item_unlocked_winged_helmet = true;
         g.daughter_life = true;
         g.swordtype = 2;
     },
     27},
    {"Wrenscar, helmet, daughter, sword 3", 13,
     [](G& g) {
         g.item_unlocked_winged_helmet = true;
         g.daughter_life = true;
         g.swordtype = 3;
     },
     4},
    {"falls, necklace, no fairy heart", 14, [](G& g) { g.item_unlocked_necklace = true; }, 28},
    {"falls, fairy heart", 14, [](G& g) { g.fairy_life = true; }, 29},
    {"falls, fairy heart, necklace", 14,
     [](G& g) {
         g.fairy_life = true;
         g.item_unlocked_necklace = true;
     },
     30},
    {"falls, all three", 14,
     [](G& g) {
         // Each item counts only after the one before it. The necklace without the fairy heart is
         // still row 28, then the heart gives 29, the necklace 30 and the gloves 4.
         g.fairy_life = true;
         g.item_unlocked_necklace = true;
         g.item_unlocked_gloves_of_power = true;
     },
     4},
    {"lighthouse, canteen, no lantern", 15, [](G& g) { g.item_unlocked_canteen = true; }, 31},
    {"lighthouse, lantern", 15, [](G& g) { g.lanterntype = 1; }, 32},
    {"lighthouse, lantern and canteen", 15,
     [](G& g) {
         g.lanterntype = 1;
         g.item_unlocked_canteen = true;
     },
     4},
    {"no region 16", 16, [](G&) {}, 0},
    {"no region -1", -1, [](G&) {}, 0},
};

TEST(Hints, EachRegionPicksItsRowInOrder) {
    for (const RowCase& k : row_cases) {
        SCOPED_TRACE(k.what);
        // A new simulation for each row keeps the flags set by one case out of the next, since a
        // case only sets what it needs and never clears anything.
        support::GameSim sim;
        G& g = sim.g();
        // The starting values must be written before the case's own change, or they would
        // overwrite a sword, shield or lantern that the case has just set.
        g.swordtype = 1;
        g.shieldtype = 1;
        g.lanterntype = 0;
        g.in_world = k.region;
        k.state(g);
        EXPECT_EQ(game::hint_row(g), k.row);
    }
}

// Flags read back from a saved game are the texts "1" and "0".
TEST(Hints, StoredFlagTextsCountAsTheirValues) {
    support::GameSim sim;
    G& g = sim.g();
    g.in_world = 2;
    // The pair tells the possible readings apart. Read by value, the diamond is owned and the
    // berries are not, which gives row 6. If any non-empty text counted as true, both would be
    // owned and the row would be 4; if no text did, it would be 5.
    g.item_unlocked_fire_diamond = eng::Value("1");
    g.item_unlocked_pomvel_berries = eng::Value("0");
    EXPECT_EQ(game::hint_row(g), 6);
}

TEST(Hints, TextsByLanguage) {
    struct Case {
        double lang, region;
        std::function<void(G&)> state;
        std::string text;
    };
    // This state leads to row 33, whose text in language 1 has one more sentence than row 4.
    const auto done_in_emberwick = [](G& g) {
        g.swordtype = 2;
        g.face_unlocked_quillmere_falls = true;
    };
    // The Spanish pair compares row 33 with row 4, and the Italian pair row 34 with row 4, where
    // only the final full stop differs. The accented letters are UTF-8 bytes in hex escapes. One
    // literal is split before "Adelante" because its A is a hex digit and would be read as part of
    // the escape.
    const Case cases[] = {
        {0, 0, [](G&) {}, "Hmm, how did you manage to see this, dearie? Curious indeed."},
        {1, 1, done_in_emberwick,
         "Ya no hay m\xC3\xA1s que debas hacer aqu\xC3\xAD, Tarro. \xC2\xA1"
         "Adelante!"},
        {1, 10, [](G& g) { g.item_unlocked_winged_helmet = true; },
         "Ya no hay m\xC3\xA1s que debas hacer aqu\xC3\xAD, Tarro."},
        {5, 12,
         [](G& g) {
             g.face_unlocked_fortress_dolvane = true;
             g.shieldtype = 2;
             g.item_unlocked_ice_crystal = true;
         },
         "Hai gia esplorato interamente questo posto, Tarro"},
        {5, 10, [](G& g) { g.item_unlocked_winged_helmet = true; },
         "Hai gia esplorato interamente questo posto, Tarro."},
        {6, 0, [](G&) {},
         "\xD0\xA5\xD0\xBC\xD0\xBC\xD0\xBC, \xD0\xBA\xD0\xB0\xD0\xBA \xD1\x82\xD1\x8B "
         "\xD0\xBD\xD0\xB0\xD1\x88\xD0\xB5\xD0\xBB \xD1\x8D\xD1\x82\xD0\xBE "
         "\xD0\xBC\xD0\xB5\xD1\x81\xD1\x82\xD0\xBE, "
         "\xD0\xB4\xD0\xBE\xD1\x80\xD0\xBE\xD0\xB3\xD1\x83\xD1\x88\xD0\xB0? "
         "\xD0\x98\xD0\xBD\xD1\x82\xD0\xB5\xD1\x80\xD0\xB5\xD1\x81\xD0\xBD\xD0\xBE, "
         "\xD0\xBE\xD1\x87\xD0\xB5\xD0\xBD\xD1\x8C "
         "\xD0\xB8\xD0\xBD\xD1\x82\xD0\xB5\xD1\x80\xD0\xB5\xD1\x81\xD0\xBD\xD0\xBE."},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE("lang " + std::to_string(k.lang) + " region " + std::to_string(k.region));
        support::GameSim sim;
        G& g = sim.g();
        g.swordtype = 1;
        g.shieldtype = 1;
        g.lanterntype = 0;
        g.lang = k.lang;
        g.in_world = k.region;
        k.state(g);
        std::string hint;
        game::scr_hints(hint);
        EXPECT_EQ(hint, k.text);
    }
}

// Rows 33 and 34 stand apart from row 4 each in one language only.
TEST(Hints, DoneRowsDifferFromRowFourOnlyWhereTranslated) {
    support::GameSim sim;
    const game::TextTable& t = game::text_tables().hints;
    for (int lang = 0; lang < game::language_count; ++lang) {
        SCOPED_TRACE(lang);
        const std::string& four = game::text_of(t, lang, "hint_04");
        // Two empty texts would also be equal, so the comparisons below mean something only if row
        // 4 has a text.
        EXPECT_FALSE(four.empty());
        // The comparison must be true in each language except 1 and false in that one, so a single
        // line checks both the likeness and the difference.
        EXPECT_EQ(game::text_of(t, lang, "hint_33") == four, lang != 1);
        EXPECT_EQ(game::text_of(t, lang, "hint_34") == four, lang != 5);
    }
}

TEST(Hints, NothingPickedLeavesTheHintAsItWas) {
    support::GameSim sim;
    G& g = sim.g();
    struct Case {
        double lang, region, lantern;
    };
    // The first three cases fail on the language: 7, 10 and -1 have no texts, though their regions
    // do pick a row. The last two have a valid language but no row, because of region 16 and of
    // lantern 4 in region 7.
    const Case cases[] = {{7, 0, 0}, {10, 0, 0}, {-1, 1, 0}, {0, 16, 0}, {0, 7, 4}};
    for (const Case& k : cases) {
        // The simulation is shared here, so each pass writes all the fields that tell the cases
        // apart.
        g.lang = k.lang;
        g.in_world = k.region;
        g.lanterntype = k.lantern;
        // The last case needs the key: without it region 7 would pick row 15 before looking at the
        // lantern, and the hint would be replaced.
        g.quibbard_bazaar_area_5_key = true;
        std::string hint = "before";
        game::scr_hints(hint);
        EXPECT_EQ(hint, "before") << k.lang << " " << k.region << " " << k.lantern;
    }
}

} // namespace
