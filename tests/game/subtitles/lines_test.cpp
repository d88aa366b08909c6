// The subtitle line files: what a cue line holds byte for byte, the faults of a broken line,
// the scene table's rules, and the data package's files.
#include "game/common/scene_table.hpp"
#include "game/subtitles/lines.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

using game::Cue;
using game::SubtitleLines;

// Tries the parser on small texts held in memory, then the scene table's check, then the reading
// of whole directories. Errors gather in a list the caller passes in, so a test that checks the
// same lines twice clears it in between. The parser judges a cue's form, its frame and its place
// after the cue before it; agreement with the shared frames is left to check_subtitles, which
// works on lines already parsed.
constexpr int english = 0, french = 2;

// Cues are looked up by the scene's row in the table, not by its key. The result goes straight to
// cues(), so pass a key the table holds.
int row(std::string_view key) {
    return game::scene_row_of(key);
}

std::string joined(const std::vector<std::string>& v) {
    std::string out;
    for (const std::string& s : v)
        out += s + "\n";
    return out;
}

TEST(SubtitleLines, LinesStayByteForByte) {
    SubtitleLines lines;
    std::vector<std::string> errors;
    // Comments and empty lines are skipped, and extra spaces are allowed around the frame number
    // and after the closing quote. Spaces between the quotes belong to the text.
    lines.parse(english,
                "# a comment\n"
                "\n"
                "presklin_1 1 \"  two spaces first, three last   \"\n"
                "presklin_1   270   \"He said \"go\" twice.\"\r\n"
                "ending 1 \"\xD0\x94\xD0\xB0.\"\n"
                "ending 1920 \"\"   \n",
                "en.txt", errors);
    EXPECT_TRUE(errors.empty()) << joined(errors);
    const std::vector<Cue>& p = lines.cues(english, row("presklin_1"));
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[0].frame, 1);
    EXPECT_EQ(p[0].line, "  two spaces first, three last   ");
    EXPECT_EQ(p[1].frame, 270);
    // The text runs to the last quote of the line, so the quotes around "go" need no escaping.
    EXPECT_EQ(p[1].line, "He said \"go\" twice."); // a CR LF line end is not part of it
    const std::vector<Cue>& e = lines.cues(english, row("ending"));
    ASSERT_EQ(e.size(), 2u);
    // Cyrillic text in the English file is no error at this stage: the parser asks for valid
    // UTF-8, and which letters a language may use is a matter for check_language.
    EXPECT_EQ(e[0].line, "\xD0\x94\xD0\xB0.");
    EXPECT_EQ(e[1].frame, 1920);
    EXPECT_EQ(e[1].line, "") << "a blank cue is a cue";
    EXPECT_TRUE(lines.cues(english, row("intro")).empty()) << "a scene the file leaves out";
    EXPECT_TRUE(lines.cues(french, row("ending")).empty()) << "another language";
}

TEST(SubtitleLines, BrokenLinesAreReportedAndLeftOut) {
    struct Case {
        std::string line;
        std::string fault;
    };
    // The frame must be a whole number from 1 to one below the scene's last frame: presklin_1 ends
    // at 308, so 0, 308 and "1x" all fail. A carriage return is refused inside the text, though
    // one before the line feed is part of the line end. The lone byte C3 fails because it opens a
    // two-byte character that never gets its second byte.
    const Case cases[] = {
        {"presklin_1 1 no quotes", "expected KEY FRAME \"LINE\""},
        {"presklin_1 1 \"one quote", "expected KEY FRAME \"LINE\""},
        {"presklin_1 \"no frame\"", "expected KEY FRAME \"LINE\""},
        {"presklin_1 1 \"text\" after", "expected KEY FRAME \"LINE\""},
        {" presklin_1 1 \"indented\"", "expected KEY FRAME \"LINE\""},
        {"presklin_9 1 \"x\"", "unknown scene key 'presklin_9'"},
        {"presklin_1 0 \"x\"", "the cue frame of presklin_1"},
        {"presklin_1 308 \"at the last frame\"", "the cue frame of presklin_1"},
        {"presklin_1 1x \"x\"", "the cue frame of presklin_1"},
        {"presklin_1 1 \"a\tb\"", "a control character inside the line"},
        {"presklin_1 1 \"a\rb\"", "a control character inside the line"},
        {"presklin_1 1 \"\xC3\"", "not valid UTF-8"},
        {"presklin_1 1 \"\xC0\xAF\"", "not valid UTF-8"},     // overlong
        {"presklin_1 1 \"\xED\xA0\x80\"", "not valid UTF-8"}, // a surrogate
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        SubtitleLines lines;
        std::vector<std::string> errors;
        lines.parse(english, c.line + "\n", "en.txt", errors);
        // Exactly one error: a broken line is reported once, for one reason.
        ASSERT_EQ(errors.size(), 1u) << joined(errors);
        // Searching backwards from position 0 can match at the start alone, so this tests that the
        // message begins with the file and line number.
        EXPECT_EQ(errors[0].rfind("en.txt:1: ", 0), 0u) << errors[0];
        EXPECT_NE(errors[0].find(c.fault), std::string::npos) << errors[0];
        EXPECT_TRUE(lines.cues(english, row("presklin_1")).empty());
    }
}

TEST(SubtitleLines, CuesRiseAndTheFileHasNoByteOrderMark) {
    SubtitleLines lines;
    std::vector<std::string> errors;
    // The byte-order mark is reported, but the cue behind it is still read. The other two errors
    // come from frames that do not rise: 270 after 270, then 200 after 270.
    lines.parse(english,
                "\xEF\xBB\xBFpresklin_1 1 \"a\"\n"
                "presklin_1 270 \"b\"\n"
                "presklin_1 270 \"again\"\n"
                "presklin_1 200 \"back\"\n",
                "en.txt", errors);
    ASSERT_EQ(errors.size(), 3u) << joined(errors);
    EXPECT_NE(errors[0].find("en.txt:1: the file starts with a byte-order mark"),
              std::string::npos);
    EXPECT_NE(errors[1].find("en.txt:3: cue frame 270 of presklin_1 after frame 270"),
              std::string::npos);
    EXPECT_NE(errors[2].find("en.txt:4: cue frame 200"), std::string::npos);
    const std::vector<Cue>& p = lines.cues(english, row("presklin_1"));
    ASSERT_EQ(p.size(), 2u) << "the line after the mark is read";
    EXPECT_EQ(p[0].line, "a");
    // Of two cues at the same frame the first one stays, so the text is "b" and not "again".
    EXPECT_EQ(p[1].line, "b");
}

TEST(SubtitleLines, TheSceneTableHoldsEveryLanguageButFrenchToTheSharedFrames) {
    const std::string text = "presklin_1 1 \"a\"\n"
                             "presklin_1 250 \"b\"\n"  // shared: 1, 270
                             "presklin_3 5 \"late\"\n" // the first cue is at 1
                             "qfish_falls_4 1 \"one\"\n";
    // The same text is checked as both languages. French may leave the shared frames, so its one
    // error is the late first cue of presklin_3; English gets that one and two more for the frames
    // that differ.
    for (int lang : {english, french}) {
        SCOPED_TRACE(lang);
        SubtitleLines lines;
        std::vector<std::string> errors;
        // The name "x" serves the parser's messages; check_subtitles makes the file name from the
        // language itself.
        lines.parse(lang, text, "x", errors);
        ASSERT_TRUE(errors.empty()) << joined(errors);
        game::check_subtitles(lines, lang, false, errors);
        const std::string code = game::subtitle_file_name(lang);
        std::vector<std::string> want = {code + ": presklin_3: the first cue is at frame 5, not 1"};
        if (lang == english) {
            // The order matters, since the whole lists are compared: presklin_1 comes before
            // presklin_3, and within presklin_3 the late first cue comes before the differing
            // frames.
            want.insert(want.begin(), code + ": presklin_1: cue frames 1, 250 differ from the "
                                             "shared cue frames 1, 270");
            want.push_back(code + ": presklin_3: cue frames 5 differ from the shared cue frames 1, "
                                  "149");
        }
        EXPECT_EQ(errors, want);
        // Without this the errors of the first check would still be in the list. The second check
        // passes true, which also reports scenes that have no cues.
        errors.clear();
        game::check_subtitles(lines, lang, true, errors);
        int missing = 0;
        for (const std::string& e : errors)
            missing += e.find(": no cues") != std::string::npos;
        // The text gives cues to three scenes, so all the others are missing.
        EXPECT_EQ(missing, game::scene_count - 3);
    }
}

TEST(SubtitleLines, TheDataPackagesFilesFollowTheSceneTable) {
    std::vector<std::string> errors;
    const SubtitleLines lines =
        game::read_subtitles(std::string(GLIMSTAR_DATA_DIR) + "/subtitles", errors);
    for (int lang = 0; lang < 7; ++lang)
        game::check_subtitles(lines, lang, true, errors);
    EXPECT_TRUE(errors.empty()) << joined(errors);
}

TEST(SubtitleLines, AFileWithoutCuesIsReported) {
    const auto dir = std::filesystem::temp_directory_path() / "glimstar-empty-subtitles";
    std::filesystem::create_directories(dir);
    // All seven files are copied, so that the emptied en.txt is the one thing wrong. Overwriting
    // lets the test run over files left behind by a run that was cut short.
    for (int lang = 0; lang < 7; ++lang)
        std::filesystem::copy_file(std::string(GLIMSTAR_DATA_DIR) + "/subtitles/" +
                                       game::subtitle_file_name(lang),
                                   dir / game::subtitle_file_name(lang),
                                   std::filesystem::copy_options::overwrite_existing);
    // The stream is a temporary that closes at the end of this statement, so the comment is on
    // disk before the files are read.
    std::ofstream(dir / "en.txt", std::ios::trunc) << "# nothing but a comment\n";
    std::vector<std::string> errors;
    game::read_subtitles(dir.string(), errors);
    std::filesystem::remove_all(dir);
    EXPECT_EQ(errors, (std::vector<std::string>{
                          (dir / "en.txt").string() +
                          ": holds no cue line; the scenes show no lines in this language"}));
}

TEST(SubtitleLines, AMissingFileIsReported) {
    std::vector<std::string> errors;
    const SubtitleLines lines = game::read_subtitles("/nonexistent-subtitles", errors);
    // One error for each language, in language order, which puts ru.txt at index 6. ASSERT stops
    // the test here if the list is shorter, before that index is read.
    ASSERT_EQ(errors.size(), 7u);
    EXPECT_NE(errors[6].find("ru.txt: cannot be read"), std::string::npos) << errors[6];
    // Lines that could not be read can still be asked for cues and give an empty list.
    EXPECT_TRUE(lines.cues(english, 0).empty());
}

} // namespace
