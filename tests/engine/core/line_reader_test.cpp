// The reader of the data package's text formats: lines, comments, fields and their faults.
#include "engine/core/line_reader.hpp"

#include <gtest/gtest.h>

namespace {

// Runs a text through the reader to its end and returns the words of each line it yields, copied
// into strings of their own; lines, when given, receives the matching line numbers. The tests
// below use it for plain splitting. Those that check faults, raw rows or positions drive a
// LineReader themselves, since it appends its messages to a list owned by the caller. The last
// tests call the free parsing functions, which answer true or false and report nothing.
std::vector<std::vector<std::string>> read_all(std::string_view text, eng::Comments comments,
                                               std::vector<int>* lines = nullptr) {
    std::vector<std::string> errors;
    eng::LineReader in(text, "f.txt", errors, comments);
    std::vector<std::vector<std::string>> out;
    while (in.next()) {
        out.emplace_back(in.words().begin(), in.words().end());
        if (lines) lines->push_back(in.line());
    }
    return out;
}

using Words = std::vector<std::vector<std::string>>;

TEST(LineReader, SkipsBlankAndCommentLinesAndCountsEveryLine) {
    std::vector<int> lines;
    const char* text = "# head\r\n\n  a b\t c \r\n   # indented comment\nd #e f\n\n   \ng";
    // With whole-line comments, '#' matters only as the first character after any indent, so #e
    // stays a word.
    EXPECT_EQ(read_all(text, eng::Comments::line, &lines),
              (Words{{"a", "b", "c"}, {"d", "#e", "f"}, {"g"}}));
    // Skipped lines still count, so a message points at the line as an editor shows it. The last
    // line has no newline and is read all the same.
    EXPECT_EQ(lines, (std::vector<int>{3, 5, 8}));
    EXPECT_EQ(read_all(text, eng::Comments::trailing), (Words{{"a", "b", "c"}, {"d"}, {"g"}}))
        << "a word starting with '#' ends the line; '#' inside a word (F#4) does not";
    EXPECT_EQ(read_all("n=F#4 x", eng::Comments::trailing), (Words{{"n=F#4", "x"}}));
}

// A NUL, an escape sequence or bytes that are not UTF-8 (a file saved in another encoding, or
// broken) are no text of any format: the first such line is told with its place, the rest are
// counted, and all are skipped, grid rows too.
TEST(LineReader, LinesThatAreNotTextAreToldAndSkipped) {
    std::vector<std::string> errors;
    // The length is given because the text holds a NUL, at which a view made from the bare literal
    // would end.
    eng::LineReader in(std::string_view("a \xC3\xA9 \xD0\x96\nb \0c\nd\n\x1B[31mred\n"
                                        "caf\xE9\nover\xC0\xAF\n\x7F\ne",
                                        39),
                       "f.txt", errors);
    std::vector<std::string> kept;
    while (in.next())
        kept.push_back(std::string(in[0]) + "@" + std::to_string(in.line()));
    EXPECT_EQ(kept, (std::vector<std::string>{"a@1", "d@3", "e@8"})) << "UTF-8 letters are text";
    EXPECT_EQ(errors, (std::vector<std::string>{
                          "f.txt:2: a control character inside the line (0x00) at byte 3; the "
                          "line is skipped",
                          "f.txt: 4 more line(s) with control characters or bytes that are not "
                          "UTF-8 were skipped"}));
    errors.clear();
    eng::LineReader grid("terrain\n..\xFF.\n", "g.room", errors);
    ASSERT_TRUE(grid.next());
    // The only row after the heading is bad, so skipping it reaches the end of the text. With a
    // single bad line there is no summary message.
    EXPECT_FALSE(grid.next_raw());
    EXPECT_EQ(errors, (std::vector<std::string>{
                          "g.room:2: the line is not valid UTF-8 at byte 3; the line is skipped"}));
}

// next and next_raw share one position, so a caller can read a heading by words, take the grid row
// by row and then return to words.
TEST(LineReader, RawRowsKeepEveryLineAsItStands) {
    std::vector<std::string> errors;
    eng::LineReader in("grid\r\n# x \n\n..#\nend\nafter\n", "g.room", errors);
    ASSERT_TRUE(in.next());
    std::vector<std::string> rows;
    // The loop itself has to look for the closing word, because raw reading gives no line a
    // meaning. That line is consumed here, so the next call starts after it.
    while (in.next_raw() && in.text() != "end")
        rows.emplace_back(in.text());
    EXPECT_EQ(rows, (std::vector<std::string>{"# x ", "", "..#"}));
    ASSERT_TRUE(in.next());
    EXPECT_EQ(in[0], "after");
    // Raw rows advance the count as well: one heading, three rows and the closing word come before
    // this line.
    EXPECT_EQ(in.line(), 6);
    EXPECT_EQ(in[5], "") << "past the last word reads as empty";
    EXPECT_FALSE(in.next());
}

TEST(LineReader, FaultsNameFileAndLineAndTheLimit) {
    std::vector<std::string> errors;
    eng::LineReader in("\nx\n", "data/a.txt", errors);
    ASSERT_TRUE(in.next());
    // The values start at 7 so that a failed call that wrote to its target would show.
    int i = 7;
    double d = 7;
    int pair[2] = {7, 7};
    enum class Mode { on, off };
    const eng::Named<Mode> modes[] = {{"on", Mode::on}, {"off", Mode::off}};
    Mode m = Mode::on;
    std::string path = "kept";
    EXPECT_FALSE(in.whole("frames", "3000", 1, 1024, i));
    EXPECT_FALSE(in.whole("frames", "12x", 1, 1024, i));
    EXPECT_FALSE(in.real("speed", "inf", 0, 10, d));
    EXPECT_FALSE(in.real("speed", "11", 0, 10, d));
    EXPECT_FALSE(in.wholes("size", "4x", 'x', 1, 10, pair));
    // The 4 is valid and only the 40 is out of range, so both parts must be checked before either
    // is stored.
    EXPECT_FALSE(in.wholes("size", "4x40", 'x', 1, 10, pair));
    EXPECT_FALSE(in.named<Mode>("mode", "maybe", modes, m));
    EXPECT_FALSE(in.relative_path("file", "../x.png", path));
    EXPECT_EQ(i, 7);
    EXPECT_EQ(d, 7);
    EXPECT_EQ(pair[0], 7) << "a bad pair leaves both numbers as they were";
    EXPECT_EQ(path, "kept");
    const std::string leaves = "data/a.txt:2: file '../x.png' must be a relative path that stays "
                               "inside the data folder";
    EXPECT_EQ(errors, (std::vector<std::string>{
                          "data/a.txt:2: frames 3000 is outside 1..1024",
                          "data/a.txt:2: frames '12x' is not a whole number",
                          "data/a.txt:2: speed 'inf' is not a finite number",
                          "data/a.txt:2: speed 11 is outside 0..10",
                          "data/a.txt:2: size '' is not a whole number",
                          "data/a.txt:2: size 40 is outside 1..10",
                          "data/a.txt:2: mode 'maybe' is not one of on, off",
                          leaves,
                      }));
    // The value starts as on, so reading off proves that a match is written.
    EXPECT_TRUE(in.named<Mode>("mode", "off", modes, m));
    EXPECT_EQ(m, Mode::off);
    // Both limits are inclusive: 10 is accepted as the upper one. The minus sign belongs to the
    // first number and does not disturb the split at x.
    EXPECT_TRUE(in.wholes("size", "-3x10", 'x', -5, 10, pair));
    EXPECT_EQ(pair[0], -3);
    EXPECT_EQ(pair[1], 10);

    std::vector<std::string> bare;
    eng::LineReader script("1 x\n", "", bare);
    ASSERT_TRUE(script.next());
    // Lets a caller add a fault of its own, with the current line placed in front.
    script.fail("why");
    EXPECT_EQ(bare, std::vector<std::string>{"line 1: why"});
}

// The entire text must be the number: spaces, a plus sign, a fraction or an exponent make it fail.
// One past either end of the 64-bit range is refused, not wrapped or clamped.
TEST(LineReader, WholeNumbersAreStrictAndSixtyFourBit) {
    struct Case {
        const char* text;
        // Hexadecimal is read only on request: "0x10" fails without this flag and gives 16 with
        // it.
        bool hex;
        bool ok;
        std::int64_t value;
    };
    const Case cases[] = {
        {"0", false, true, 0},
        {"-12", false, true, -12},
        {"9223372036854775807", false, true, INT64_MAX},
        {"-9223372036854775808", false, true, INT64_MIN},
        {"9223372036854775808", false, false, 0},
        {"99999999999999999999", false, false, 0},
        {"", false, false, 0},
        {"-", false, false, 0},
        {"+1", false, false, 0},
        {"--1", false, false, 0},
        {"-+1", false, false, 0},
        {" 1", false, false, 0},
        {"1 ", false, false, 0},
        {"1.0", false, false, 0},
        {"1e3", false, false, 0},
        {"0x10", false, false, 0},
        {"0x10", true, true, 16},
        {"0xFFfFFF", true, true, 0xFFFFFF},
        {"0x", true, false, 0},
        {"0x-1", true, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::int64_t v = 0;
        EXPECT_EQ(eng::parse_whole(c.text, v, c.hex), c.ok);
        // The result counts only on success, so failing cases leave their value unchecked.
        if (c.ok) {
            EXPECT_EQ(v, c.value);
        }
    }
}

TEST(LineReader, RealsAreFinite) {
    // The largest double is near 1.8e308, so 1e308 is read while 1e309 overflows and is refused.
    // Infinity and NaN are refused even when spelled out.
    const std::pair<const char*, bool> cases[] = {
        {"1.5", true},  {"-0.25", true},  {"1e3", true},  {"1e308", true}, {"1e309", false},
        {"inf", false}, {"-inf", false},  {"nan", false}, {"+1", false},   {"", false},
        {"1,5", false}, {"0x1p3", false}, {".5", true},
    };
    for (const auto& [text, ok] : cases) {
        double v = 0;
        EXPECT_EQ(eng::parse_real(text, v), ok) << text;
    }
}

// What matters is whether the path ever climbs above its start, not whether it contains "..". In
// "a/b/../../c.png" the depth goes 1, 2, 1, 0 and stays inside; in "a/../../b.png" it goes 1, 0,
// -1 and is refused. Paths that end at the folder itself, such as "a/..", are refused too, as are
// backslashes and control characters.
TEST(LineReader, InnerPathsStayInTheirFolder) {
    const std::pair<const char*, bool> cases[] = {
        {"sprites/png/001_a.png", true},
        {"a.png", true},
        {"./a.png", true},
        {"a/../b.png", true},
        {"a/b/../../c.png", true},
        {"", false},
        {"/etc/passwd", false},
        {"../a.png", false},
        {"../../../../etc/passwd", false},
        {"a/../../b.png", false},
        {"a/..", false},
        {".", false},
        {"a\\..\\..\\b.png", false},
        {"a\tb.png", false},
    };
    for (const auto& [path, ok] : cases)
        EXPECT_EQ(eng::is_inner_path(path), ok) << path;
}

TEST(LineReader, KeyValueAndLists) {
    std::string_view k, v;
    EXPECT_TRUE(eng::split_key_value("size=3x4", k, v));
    EXPECT_EQ(k, "size");
    EXPECT_EQ(v, "3x4");
    // An empty value is allowed, but an empty key or a missing '=' is not.
    EXPECT_TRUE(eng::split_key_value("code=", k, v));
    EXPECT_EQ(v, "");
    EXPECT_FALSE(eng::split_key_value("=3", k, v));
    EXPECT_FALSE(eng::split_key_value("single", k, v));
    // Empty items are kept, so positions in a list hold their meaning. Even an empty text gives
    // one item, and callers cannot take a non-empty result as proof of content.
    EXPECT_EQ(eng::split_list("a,,b", ','), (std::vector<std::string_view>{"a", "", "b"}));
    EXPECT_EQ(eng::split_list("", ','), (std::vector<std::string_view>{""}));
}

} // namespace
