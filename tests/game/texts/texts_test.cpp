// The text tables: the data files, the tricky strings among them, scr_game_text, and a glyph for
// every character in the font that draws it.
#include "engine/core/log.hpp"
#include "engine/gfx/text.hpp"
#include "game/common/fonts.hpp"
#include "game/common/hints.hpp"
#include "game/common/texts.hpp"
#include "game/common/worldnames.hpp"
#include "tests/support/fixture.hpp"
#include "tests/support/game_fixture.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <set>

namespace {

// Text is followed from the parsers to the screen: strings written in the tests go through parse
// and parse_credits, the files through read_texts, and the loaded tables through scr_game_text
// into the globals, whose characters are then looked up in the fonts. scr_game_text takes its
// language from the globals, so lang has to be set before the call, and the texts stay until a
// later call replaces them. Tests of faulty files write altered copies to a temporary folder and
// leave the real ones alone.
const std::string texts_dir = std::string(GLIMSTAR_DATA_DIR) + "/texts";

// The member pointer lets one helper read whichever text a case names. The simulation keeps this
// lang and its texts afterwards, but the result is a copy that the next call can't change.
std::string text_in(support::GameSim& sim, double lang, std::string game::Globals::*member) {
    sim.g().lang = lang;
    game::scr_game_text();
    return sim.g().*member;
}

TEST(TextData, FilesLoadWithEveryKeyInEveryLanguage) {
    std::vector<std::string> errors;
    const game::TextTables t = game::read_texts(texts_dir, errors);
    EXPECT_TRUE(errors.empty()) << errors.front();
    for (int lang = 0; lang < game::language_count; ++lang) {
        EXPECT_EQ(t.game_text.keys(lang).size(), game::game_text_globals().size()) << lang;
        EXPECT_EQ(t.worldname_sub.keys(lang).size(), game::worldname_globals().size()) << lang;
        EXPECT_EQ(t.hints.keys(lang).size(), std::size_t(game::hint_rows)) << lang;
    }
    EXPECT_EQ(t.lang_screen.keys(game::TextTable::every_language).size(), 9u);
}

TEST(TextData, TrickyStringsStayByteForByte) {
    support::GameSim sim;
    using G = game::Globals;
    struct Case {
        double lang;
        std::string G::*member;
        // Letters outside ASCII are written as UTF-8 escapes. A hex escape takes in every hex
        // digit that follows, so a literal must be split where the next letter is one: without the
        // break in "\xBF" "Continuar?" the C would become part of the escape.
        std::string bytes;
    };
    // Runs of spaces are built by count, so that an editor can't trim them and the number can be
    // read. English "On" with 10 spaces and Dutch "Aan" with 9 both bring their line to 30
    // characters.
    const Case cases[] = {
        // two spaces after the colon, ten at the end
        {0, &G::txt_char_tarro, "Character:  Tarro" + std::string(10, ' ')},
        {2, &G::txt_char_tarro, "Personnage: Tarro" + std::string(10, ' ')},
        {6, &G::txt_char_tarro,
         "\xD0\x9F\xD0\xB5\xD1\x80\xD1\x81\xD0\xBE\xD0\xBD\xD0\xB0\xD0\xB6:  Tarro"},
        {0, &G::txt_remast_on, "Remastered Mode:  On" + std::string(10, ' ')},
        {0, &G::txt_reamst_off, "Remastered Mode:" + std::string(8, ' ') + "Off"},
        {1, &G::txt_reamst_off, "Remasterizado:" + std::string(8, ' ') + "No "},
        {4, &G::txt_remast_on, "Remastered Mode:  Aan" + std::string(9, ' ')},
        // Latin A and C, then Cyrillic "пасти: Вкл"
        {6, &G::txt_autosave_on,
         "A. C\xD0\xBF\xD0\xB0\xD1\x81\xD1\x82\xD0\xB8: \xD0\x92\xD0\xBA\xD0\xBB"},
        {6, &G::txt_autosave_off,
         "A. C\xD0\xBF\xD0\xB0\xD1\x81\xD1\x82\xD0\xB8: \xD0\x92\xD1\x8B\xD0\xBA\xD0\xBB"},
        {6, &G::txt_yes, "Yes"},
        {6, &G::txt_no, "\xD0\x9D\xD0\xB5\xD1\x82"},
        {1, &G::txt_game_over,
         "\xC2\xBF"
         "Continuar?"},
        {1, &G::txt_locked,
         "\xC2\xA1"
         "Cerrado!"},
        {2, &G::txt_no_money, "Pas assez de rubis!"},
        {2, &G::txt_no_money_remast, "Pas assez de rubis!"},
        {3, &G::txt_godmode_on, "God Mode: An"},
        {4, &G::txt_endgame, "Be\xC3\xABindig spel"},
        {5, &G::txt_locked, "Chiuso !"},
        {5, &G::txt_no_money, "Non hai abbastanza rubini !"},
        {6, &G::txt_no_money_remast,
         "\xD0\x9D\xD0\xB5\xD0\xB4\xD0\xBE\xD1\x81\xD1\x82\xD0\xB0\xD1\x82\xD0\xBE\xD1\x87\xD0\xBD"
         "\xD0\xBE dravels!"},
    };
    for (const Case& c : cases) {
        const std::string got = text_in(sim, c.lang, c.member);
        // The brackets in the message make spaces at the end of the text visible.
        EXPECT_EQ(got, c.bytes) << "lang " << c.lang << ": [" << got << "]";
    }
}

TEST(GameText, EveryGlobalTakesItsLanguagesText) {
    support::GameSim sim;
    const auto globals = game::game_text_globals();
    std::set<std::string_view> names;
    for (const game::TextGlobal& t : globals)
        names.insert(t.name);
    EXPECT_EQ(names.size(), globals.size()) << "no key twice";
    const game::TextTable& table = game::text_tables().game_text;
    // Each global is overwritten before the call, so one that scr_game_text passes over shows up
    // as (unset). Without this, txt_gametitle would pass with the value left from the language
    // before, since it is the same in all of them.
    for (int lang = 0; lang < game::language_count; ++lang) {
        for (const game::TextGlobal& t : globals)
            sim.g().*t.member = "(unset)";
        sim.g().lang = lang;
        game::scr_game_text();
        for (const game::TextGlobal& t : globals)
            EXPECT_EQ(sim.g().*t.member, *table.find(lang, t.name)) << lang << " " << t.name;
    }
    // a second call with another language replaces every text
    sim.g().lang = 0;
    game::scr_game_text();
    EXPECT_EQ(sim.g().txt_back, "Back");
    EXPECT_EQ(sim.g().txt_gametitle, "Skarnvale");
}

TEST(GameText, LanguageOutsideTheSevenLeavesTextsAsTheyWere) {
    support::GameSim sim;
    sim.g().lang = 3;
    game::scr_game_text();
    // 7 is the first number past the last language and -1 lies just below the first. 2.5 lies
    // between two valid ones: cut down to 2 it would bring the French "Annuler" into txt_back, in
    // place of the German text loaded above.
    for (double lang : {10.0, 7.0, -1.0, 2.5}) {
        sim.g().lang = lang;
        game::scr_game_text();
        EXPECT_EQ(sim.g().txt_back, "Zurück") << lang;
        EXPECT_EQ(sim.g().txt_wingedhelm, "Geflügelter Helm") << lang;
    }
}

TEST(TextTable, FormatKeepsBytesAndReportsBadLines) {
    game::TextTable t;
    std::vector<std::string> errors;
    t.parse("# a comment\r\n"
            "[-]\r\n"
            "a \"  padded  \"\r\n"
            "quoted \"say \"hi\" there\"\n"
            "empty \"\"\n"
            "\n"
            "[3]\n"
            "a \"drei\"\n"
            "a \"again\"\n"
            "[9]\n"
            "b \"nowhere\"\n"
            "bad line\n"
            "c \"x\" trailing\n",
            "t.txt", errors);
    EXPECT_EQ(*t.find(game::TextTable::every_language, "a"), "  padded  ");
    // The text runs from the first quote to the last one on the line, so quotes inside it need no
    // escape. That is also why the line ending in "trailing" is refused: its last character must
    // be the closing quote.
    EXPECT_EQ(*t.find(game::TextTable::every_language, "quoted"), "say \"hi\" there");
    EXPECT_EQ(*t.find(game::TextTable::every_language, "empty"), "");
    EXPECT_EQ(*t.find(3, "a"), "drei") << "the first of a key given twice stays";
    // The [-] block is no fallback: it has a key "a", yet language 0 doesn't find it. A key that
    // isn't there gives a null pointer, unlike "empty", which is found and has an empty text.
    EXPECT_EQ(t.find(0, "a"), nullptr);
    EXPECT_EQ(t.find(7, "a"), nullptr);
    const std::vector<std::string> expected = {
        "t.txt:9: 'a' given twice", "t.txt:10: a block is [-] or [0] to [6]",
        "t.txt:11: a text outside any block", "t.txt:12: expected KEY \"TEXT\"",
        "t.txt:13: expected KEY \"TEXT\""};
    EXPECT_EQ(errors, expected);
}

TEST(Credits, EntriesInOrderWithTheirPackages) {
    using Kind = game::CreditEntry::Kind;
    std::vector<std::string> errors;
    const auto e = game::parse_credits("# credits\n"
                                       "title \"Game\"\n"
                                       "heading \"Made with\"\n"
                                       "part libfoo-dev,foo-data \"Foo \"the\" library\"\n"
                                       "line \"by Someone\"\n"
                                       "licence \"MIT licence;\"\n"
                                       "licence \"parts public domain\"\n"
                                       "end \"Thanks\"\n",
                                       "c.txt", errors);
    EXPECT_TRUE(errors.empty()) << errors.front();
    ASSERT_EQ(e.size(), 7u);
    EXPECT_EQ(e[0].kind, Kind::title);
    EXPECT_EQ(e[2].kind, Kind::part);
    EXPECT_EQ(e[2].text, "Foo \"the\" library");
    // The names before the text are split at the commas, in their order.
    EXPECT_EQ(e[2].packages, (std::vector<std::string>{"libfoo-dev", "foo-data"}));
    EXPECT_TRUE(e[3].packages.empty());
    EXPECT_EQ(e[5].kind, Kind::licence);
    EXPECT_EQ(e[6].text, "Thanks");
}

TEST(Credits, APartWithoutItsLicenceAndOtherBadLinesAreReported) {
    std::vector<std::string> errors;
    game::parse_credits("part a \"A\"\n"            // 1: the next part comes first
                        "part b \"B\"\n"            // 2: the heading comes first
                        "heading \"H\"\n"           // 3
                        "licence \"stray\"\n"       // 4: no part before it
                        "part \"no packages\"\n"    // 5
                        "line pkg \"not a part\"\n" // 6
                        "credit \"unknown\"\n"      // 7
                        "part c \"C\"\n",           // 8: the file ends first
                        "c.txt", errors);
    const std::vector<std::string> expected = {
        "c.txt:1: a part without a licence after it",
        "c.txt:2: a part without a licence after it",
        "c.txt:4: a licence without its part before it",
        "c.txt:5: a part names its Debian packages before its text",
        "c.txt:6: only a part names packages",
        "c.txt:7: expected title, heading, line, part PACKAGES, licence or end, then \"TEXT\"",
        "c.txt:8: a part without a licence after it"};
    EXPECT_EQ(errors, expected);
}

TEST(TextTable, MissingAndUnknownKeysAreReported) {
    const auto dir = support::make_temp_dir();
    // With drop set, lines that begin with extra_or_drop are left out; otherwise it is added as
    // the last line. The space after a dropped key keeps longer keys with the same beginning. Both
    // streams close when the lambda returns, so the copy is complete before read_texts opens it.
    auto copy = [&](const std::string& name, const std::string& extra_or_drop, bool drop) {
        std::ifstream in(texts_dir + "/" + name);
        std::ofstream out(dir / name);
        std::string l;
        while (std::getline(in, l))
            if (!(drop && l.rfind(extra_or_drop, 0) == 0)) out << l << "\n";
        if (!drop) out << extra_or_drop << "\n";
    };
    copy("game_text.txt", "txt_zzz \"stray\"", false); // lands in the last block, [6]
    copy("worldname_sub.txt", "txt_qbzr ", true);      // gone from every language
    copy("lang_screen.txt", "name_6 ", true);
    copy("hints.txt", "hint_34 ", true);
    copy("credits.txt", "", false);
    std::vector<std::string> errors;
    game::read_texts(dir.string(), errors);
    std::filesystem::remove_all(dir);
    std::set<std::string> got(errors.begin(), errors.end());
    EXPECT_TRUE(got.count("game_text.txt: language 6: unknown key 'txt_zzz'"));
    EXPECT_TRUE(got.count("worldname_sub.txt: language 0: no text 'txt_qbzr'"));
    EXPECT_TRUE(got.count("worldname_sub.txt: language 6: no text 'txt_qbzr'"));
    EXPECT_TRUE(got.count("lang_screen.txt: [-]: no text 'name_6'"));
    EXPECT_TRUE(got.count("hints.txt: language 5: no text 'hint_34'"));
    // One unknown key, txt_qbzr missing from 7 languages, name_6 missing once because its block is
    // [-], and hint_34 missing from 7 languages: 1 + 7 + 1 + 7 = 16. The vector is counted, not
    // the set, so a fault reported twice would be noticed.
    EXPECT_EQ(errors.size(), 16u) << "one per fault";
}

// A NUL byte or text in another encoding is told, with the file and line, and the line left out.
TEST(TextTable, BytesThatAreNoTextAreReported) {
    const auto dir = support::make_temp_dir();
    const struct {
        const char* file;
        // A std::string can hold the NUL of the first case, but only when built with its length,
        // 13; from the bare literal it would end at the NUL. That byte is the 11th of the line,
        // which the message gives as byte 11, counting from 1.
        std::string bad; // put before the first line
    } cases[] = {{"hints.txt", std::string("hint_00 \"a\0b\"", 13)},
                 {"lang_screen.txt", "loading \"caf\xE9\""},
                 {"game_text.txt", ""},
                 {"worldname_sub.txt", ""},
                 {"credits.txt", ""}};
    for (const auto& c : cases) {
        std::ifstream in(texts_dir + "/" + c.file, std::ios::binary);
        std::ofstream out(dir / c.file, std::ios::binary);
        out << c.bad << (c.bad.empty() ? "" : "\n") << in.rdbuf();
    }
    std::vector<std::string> errors;
    game::read_texts(dir.string(), errors);
    std::filesystem::remove_all(dir);
    // The whole list is compared, so the skipped lines may cause no further fault, such as a text
    // outside any block, and the good lines after them must still be read. The order is that of
    // read_texts, not of the cases above.
    const std::vector<std::string> expected = {
        (dir / "lang_screen.txt").string() +
            ":1: the line is not valid UTF-8 at byte 13; the line is skipped",
        (dir / "hints.txt").string() +
            ":1: a control character inside the line (0x00) at byte 11; the line is skipped"};
    EXPECT_EQ(errors, expected);
}

TEST(TextTable, MissingFolderGivesEmptyTextsAndFaults) {
    std::vector<std::string> errors;
    const game::TextTables t = game::read_texts("/nonexistent-glimstar-texts", errors);
    EXPECT_FALSE(errors.empty());
    EXPECT_EQ(game::text_of(t.game_text, 0, "txt_back"), "");
}

// Every character of every text has a glyph, in the font that draws it, for every language and
// font option: menus and boxes draw the short texts in `font`, the map cursor the region names
// in `txt_font`, the language screen its lines in the text font.
TEST(Glyphs, EveryCharacterOfEveryTextHasOne) {
    eng::log_set_quiet(true);
    support::GameSim sim(support::GameSim::Data::Package);
    const eng::FontTable& fonts = sim.runner().gfx.fonts;
    auto check = [&](int font_number, const std::string& text, const std::string& what) {
        const eng::Font* font = fonts.find(font_number);
        // An ASSERT in a lambda leaves only the lambda, so a missing font fails this text and the
        // loops go on with the next one.
        ASSERT_NE(font, nullptr) << what << ": no font " << font_number;
        for (char32_t c : eng::utf8_decode(text)) {
            const auto it = font->glyphs.find(c);
            // A space may have a glyph without width, as nothing is drawn for it. Any other
            // character needs a width above 0, so an empty glyph counts as missing.
            const bool drawn = it != font->glyphs.end() && (c == U' ' || it->second.w > 0);
            EXPECT_TRUE(drawn) << what << ": U+" << std::hex << static_cast<unsigned>(c)
                               << " in font " << std::dec << font_number << " (" << text << ")";
        }
    };
    for (double option : {0.0, 1.0, 2.0}) {
        for (int lang = 0; lang < game::language_count; ++lang) {
            auto& g = sim.g();
            g.font_type = option;
            g.lang = lang;
            // g.font and g.txt_font are read below only after this call has run for the current
            // option and language. Three options and seven languages make 21 rounds.
            game::scr_font();
            game::scr_game_text();
            game::scr_worldname_sub();
            const std::string where =
                "option " + std::to_string(int(option)) + " lang " + std::to_string(lang);
            for (const game::TextGlobal& t : game::game_text_globals())
                check(static_cast<int>(g.font), g.*t.member, where + " " + std::string(t.name));
            for (const game::TextGlobal& t : game::worldname_globals())
                check(static_cast<int>(g.txt_font), g.*t.member, where + " " + std::string(t.name));
            // the hint screen: txt_font in English and Russian, the hint font in the others
            const int hint_font =
                lang == 0 || lang == 6 ? static_cast<int>(g.txt_font) : game::fnt_hint;
            const game::TextTable& hints = game::text_tables().hints;
            for (const std::string& key : hints.keys(lang))
                check(hint_font, *hints.find(lang, key), where + " " + key);
            // The credits have no language of their own, but g.font is set anew in each round, so
            // they are checked against it every time.
            for (const game::CreditEntry& e : game::text_tables().credits)
                check(static_cast<int>(g.font), e.text, where + " credits");
        }
    }
    const game::TextTable& screen = game::text_tables().lang_screen;
    for (const std::string& key : screen.keys(game::TextTable::every_language))
        check(game::fnt_text, *screen.find(game::TextTable::every_language, key), key);
    // the marks of the longer texts: inverted question mark and the oe ligature
    sim.g().font_type = 0;
    // The loops leave option 2 and language 6 behind, so both are set again before scr_font picks
    // the font for the last check.
    sim.g().lang = 2;
    game::scr_font();
    check(static_cast<int>(sim.g().font), "\xC2\xBF\xC5\x93\xC5\x92", "sprite font");
    check(game::fnt_text, "\xC2\xBF\xC5\x93\xC5\x92", "text font");
}

} // namespace
