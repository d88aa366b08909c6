// The region names under the world-map cursor.
#include "game/common/worldnames.hpp"
#include "tests/support/game_fixture.hpp"

#include <gtest/gtest.h>

namespace {

// Counts the name globals that hold text, reaching each through its member pointer in the table;
// the bool from the test adds 0 or 1.
std::size_t labelled(const game::Globals& g) {
    std::size_t n = 0;
    for (const game::TextGlobal& t : game::worldname_globals())
        n += !(g.*t.member).empty();
    return n;
}

TEST(RegionNames, LabelsPerLanguage) {
    support::GameSim sim;
    auto& g = sim.g();
    // Indexed by language: 1, 5 and 6 fill 10, 9 and 15 names, and the other four leave every name
    // empty.
    const std::size_t expected[] = {0, 10, 0, 0, 0, 9, 15};
    for (int lang = 0; lang < 7; ++lang) {
        // Stale text goes into every global first, so a name the call failed to overwrite would be
        // counted and language 0 could not come out at 0.
        for (const game::TextGlobal& t : game::worldname_globals())
            g.*t.member = "(left over)";
        g.lang = lang;
        game::scr_worldname_sub();
        EXPECT_EQ(labelled(g), expected[lang]) << "lang " << lang;
    }
}

TEST(RegionNames, SpanishItalianAndRussianNames) {
    support::GameSim sim;
    auto& g = sim.g();
    g.lang = 1;
    game::scr_worldname_sub();
    EXPECT_EQ(g.txt_qbzr, "Bazar Quibbard");
    EXPECT_EQ(g.txt_presklin, "");
    g.lang = 5;
    game::scr_worldname_sub();
    EXPECT_EQ(g.txt_qbzr, "") << "Italian has no name for the bazaar";
    EXPECT_EQ(g.txt_fdolv, "Dolvane della Fortezza");
    g.lang = 6;
    game::scr_worldname_sub();
    EXPECT_EQ(g.txt_qbzr, "Quibbard \xD0\x91\xD0\xB0\xD0\xB7\xD0\xB0\xD1\x80");
    EXPECT_EQ(g.txt_caldry_lhouse, "\xD0\x9C\xD0\xB0\xD1\x8F\xD0\xBA Caldry");
    g.lang = 0;
    game::scr_worldname_sub();
    EXPECT_EQ(labelled(g), 0u) << "the next call shows the new language";
}

TEST(RegionNames, OtherLanguagesTouchNothing) {
    support::GameSim sim;
    auto& g = sim.g();
    g.lang = 6;
    game::scr_worldname_sub();
    // Nothing is reset between these values, so each must keep the 15 names that language 6 wrote
    // before the loop.
    for (double lang : {10.0, 7.0, -1.0}) {
        g.lang = lang;
        game::scr_worldname_sub();
        EXPECT_EQ(labelled(g), 15u) << lang;
        EXPECT_EQ(g.txt_dashvel, "Dashvel") << lang;
    }
}

} // namespace
