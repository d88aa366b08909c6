// The seven languages' lines against their rules: the data package's files keep them, and a file
// that breaks one is caught at the cue that breaks it.
#include "engine/core/file_read.hpp"
#include "engine/gfx/text.hpp"
#include "game/common/scene_table.hpp"
#include "game/subtitles/lines.hpp"
#include "tests/game/subtitles/language_rules.hpp"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Runs the language rules over the package's subtitle files, then damages one cue at a time in
// memory to prove that the rules notice. Both ways end in check_language: the first test passes it
// the files as read, the second a set that with_line has patched and parsed again. The damaged
// cases count on the package parsing without errors, since with_line looks up its cue there and a
// parse error stops the test. The last test needs no files and calls line_shape directly.
const std::string dir = std::string(GLIMSTAR_DATA_DIR) + "/subtitles";

// One error to a row, so a failed check prints the whole list.
std::string joined(const std::vector<std::string>& v) {
    std::string out;
    for (const std::string& s : v)
        out += s + "\n";
    return out;
}

// Gives the raw text, so that with_line can edit it before parsing. A failed read is recorded with
// EXPECT because ASSERT needs a function that returns void; the bytes are returned even then.
std::string package_file(int lang) {
    const eng::FileRead f = eng::read_file(
        std::filesystem::path(dir) / game::subtitle_file_name(lang), eng::file_kind::data);
    EXPECT_EQ(f.status, eng::FileRead::Status::ok) << game::subtitle_file_name(lang);
    return f.bytes;
}

TEST(SubtitleLanguages, EveryFileKeepsItsLanguagesRules) {
    std::vector<std::string> errors;
    // Read errors join the same list as the rule faults of the loop below, so one run reports on
    // all seven languages instead of stopping at the first bad file.
    const game::SubtitleLines lines = game::read_subtitles(dir, errors);
    for (int lang = 0; lang < 7; ++lang) {
        // With true, a scene that has no cues is an error as well.
        game::check_subtitles(lines, lang, true, errors);
        const subcheck::Faults f = subcheck::check_language(lines, lang);
        errors.insert(errors.end(), f.begin(), f.end());
    }
    EXPECT_TRUE(errors.empty()) << joined(errors);
}

// The package's lines with one line of a file replaced (the whole "KEY FRAME ..." line).
game::SubtitleLines with_line(int lang, const std::string& old_head, const std::string& line,
                              std::vector<std::string>& errors) {
    game::SubtitleLines lines = game::read_subtitles(dir, errors);
    std::string text = package_file(lang);
    // The newline ties the match to the start of a line and the space ends the frame number:
    // "ending 1" must not find "ending 1920". A cue on the very first line of a file has no
    // newline before it and is not found.
    const std::size_t at = text.find("\n" + old_head + " ");
    EXPECT_NE(at, std::string::npos) << old_head;
    if (at != std::string::npos) {
        const std::size_t end = text.find('\n', at + 1);
        // Both newlines stay: with at 10 and end 30, the 19 characters from 11 to 29 are replaced.
        // If the last line has no newline, end is npos and replace stops at the end of the text.
        text.replace(at + 1, end - at - 1, line);
    }
    game::SubtitleLines fresh;
    // All seven files are parsed, not just the patched one, because a rule can compare languages:
    // the last case below expects a Spanish line to be caught for matching the English one.
    for (int l = 0; l < 7; ++l)
        fresh.parse(l, l == lang ? text : package_file(l), game::subtitle_file_name(l), errors);
    return fresh;
}

TEST(SubtitleLanguages, ALineThatBreaksItsLanguageIsCaught) {
    struct Case {
        int lang;
        std::string head; // the cue replaced: "KEY FRAME"
        std::string said; // its new line's text
        std::string fault;
        std::string new_head = {}; // the new line's "KEY FRAME", where it differs
    };
    // Characters and bytes are counted apart, as a Cyrillic letter takes two bytes in UTF-8: the
    // Russian ostrel_3 line has 61 letters and 15 spaces and marks, so 76 characters and 137
    // bytes. Spaces at the end count too: "Benvenuto in vetta." is 19 characters and its two
    // spaces make 21. A caption is measured without its brackets, which gives 35 for the long
    // Russian one.
    const Case cases[] = {
        // frames and blank cues
        {2, "dashvel_1 88", "Huile de lampe ! Corde !",
         "fr.txt: dashvel_1: cue frames 1, 60, 135, 198, 342, not 1, 88, 135, 198, 342",
         "dashvel_1 60"},
        {0, "ending 1920", "The end.", "en.txt: ending 1920: should be a blank cue"},
        {2, "ending 1", "Le gong !", "fr.txt: ending 1: should be a blank cue"},
        {3, "intro 606", "", "ger.txt: intro 606: a blank cue where a line belongs"},
        // characters
        {6, "ending 1274", "Ура, Tarro!", "'T' is not a character"},
        {6, "ending 1274", "Ёлки!", "'Ё' is not a character"},
        {2, "ending 1244", "Hourra, Ardwyn !", "'w' is not a character"},
        {3, "presklin_3 1", "Über den Gipfel.", "'Ü' is not a character"},
        {3, "intro 1986", "Sein Name war Tarro 1.",
         "ger.txt: intro 1986: the characters '01' stand at their own cues only"},
        {4, "intro 1986", "Zijn naam was Tarrö.",
         "nl.txt: intro 1986: the characters 'ö' stand at their own cues only, once each"},
        {1, "intro 1986", "Se llamaba TARRÓ.", "'Ó' is not a character"},
        // spaces
        {0, "presklin_3 1", "Welcome to the summit.",
         "en.txt: presklin_3 1: should end in two spaces"},
        {5, "presklin_3 1", "Benvenuto in vetta.  ", "it.txt: presklin_3 1: 21 characters, not 24"},
        {3, "intro 1986", "Sein Name  war Tarro.", "two spaces in a row"},
        {2, "intro 1992", "Il s'appelait Tarro!", "no space before '!'"},
        // captions
        {0, "intro 606", "(thunder rolls) Boom!", "the parts CS, not C"},
        {0, "intro 606", "( thunder rolls)", "a space just inside"},
        {0, "dashvel_4 336", "Come closer, little hero? (cackles)",
         "speech before a caption ends in '!' or '.'"},
        {0, "dashvel_4 336", "Come closer, little hero!(cackles)",
         "set off by other than one space"},
        {3, "quolmar_1 280", "Ein Auge. (Magenknurren) Verzeihung.", "the parts SCS, not S"},
        {4, "intro 606", "(donder)", "'(' is not a character"},
        {4, "intro 606", "[boem!]", "a caption holds only letters and spaces"},
        {4, "ostrel_1 702", "[hatsjoe]", "a caption alone where speech belongs"},
        {6, "intro 606", "(раскат грома, потом еще один раскат)", "a caption of 35 characters"},
        {2, "intro 1992", "Il s'appelait Tarro (souffle).", "'(' is not a character"},
        // speakers
        {5, "ending 1650", "Grazie, Tarro. Non è stato niente.",
         "the two speakers' turns should each open"},
        {3, "ending 1650", "- Danke, Tarro. - Ach, nichts.",
         "only the line of two speakers opens with a dash"},
        // lengths and named lines
        {0, "wscar_1 144", "Morvak's men took my father.",
         "en.txt: wscar_1 144: 28 characters and 28 bytes, not 75"},
        {6, "ostrel_3 1",
         "Маленький герой забрался на мою гору? Гори вместе со всеми остальными! "
         "(рык)",
         "ru.txt: ostrel_3 1: 76 characters and 137 bytes, not 78 and 141"},
        {6, "intro 1986",
         "Его звали Тарро, и он был самым упрямым юношей во всем славном "
         "Скарнвейле.",
         "ru.txt: 3 lines longer than 70 characters, not 2"},
        {0, "wscar_4 273", "Yes", "3 characters, outside 4 to 75"},
        {2, "dashvel_1 88", "Corde !", "should repeat the line of dashvel_1 1"},
        {0, "dashvel_1 1", "Lamp oil.", "should read \"Lamp Oil.\""},
        {2, "qbazaar_1 219", "Reste avec moi !", "should be in capitals throughout"},
        {3, "intro 1986", "Sein Name war Tarrooooooooooooooo.",
         "a run of 20 characters without a space"},
        // repeats
        {0, "intro 1986", "Off you go!", "repeats the line of"},
        {3, "caldry_lhouse_2 1", "Oh, ich Arme!", "should repeat the line of caldry_lhouse_1 1"},
        {1, "intro 1986", "His name was Tarro.", "the same as the English line"},
    };
    for (const Case& c : cases) {
        const std::string line = (c.new_head.empty() ? c.head : c.new_head) + " \"" + c.said + "\"";
        SCOPED_TRACE(std::string(game::language_codes[static_cast<std::size_t>(c.lang)]) + ": " +
                     line);
        std::vector<std::string> errors;
        const game::SubtitleLines lines = with_line(c.lang, c.head, line, errors);
        // The new line must still parse, so that the fault below comes from the language rules and
        // not from the file format. A failure here ends the test and leaves the later cases unrun.
        ASSERT_TRUE(errors.empty()) << joined(errors);
        const subcheck::Faults f = subcheck::check_language(lines, c.lang);
        ASSERT_FALSE(f.empty());
        // One change can break several rules, so it is enough that one of the faults holds the
        // expected text.
        EXPECT_TRUE(std::any_of(f.begin(), f.end(), [&](const std::string& s) {
            return s.find(c.fault) != std::string::npos;
        })) << joined(f);
    }
}

TEST(SubtitleLanguages, ALinesPartsAreItsSpeechAndCaptions) {
    struct Case {
        std::u32string line;
        std::string shape;
        std::string fault; // "" none
    };
    // A broken line still gets a shape: an unclosed caption counts as C. "Run (fast)" has no fault
    // here, although check_language wants speech before a caption to end in '!' or '.'.
    const Case cases[] = {
        {U"Hello.", "S", ""},
        {U"(thunder)", "C", ""},
        {U"(air hisses) (a squeak)", "CC", ""},
        {U"(drums) Run! (gasps)", "CSC", ""},
        {U"One eye. (growl) Sorry.", "SCS", ""},
        {U"Run (fast)", "SC", ""},
        {U"Run! (fast", "SC", "a caption is not closed"},
        {U"(a (b) c)", "CS", "captions nest"},
        {U"Run!  (fast)", "SC", "a caption set off by other than one space"},
        {U"(fast)Run!", "CS", "a caption set off by other than one space"},
        {U"Run! ;-)", "S", "a closing bracket without its opening one"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(eng::utf8_encode(c.line));
        // New for each case, so that a message left by the case before cannot pass for this one's.
        std::string fault;
        EXPECT_EQ(subcheck::line_shape(c.line, U'(', U')', &fault), c.shape);
        EXPECT_EQ(fault, c.fault);
    }
}

} // namespace
