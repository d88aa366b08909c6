// Text forms of the INI store: numbers, the tolerant reader and the exact writer.
#include "engine/io/ini.hpp"
#include "engine/io/ini_document.hpp"

#include "tests/engine/io/io_test_files.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <random>

using eng::IniDocument;
using io_test::crlf;

TEST(IniRealText, IsPercentFWithSixDecimals) {
    const struct {
        double v;
        const char* text;
    } cases[] = {
        {2, "2.000000"},
        {-1.5, "-1.500000"},
        {1e20, "100000000000000000000.000000"},
        {3, "3.000000"},
        {0.5, "0.500000"},
        {192, "192.000000"},
        {-1, "-1.000000"},
        {2.0 / 3.0, "0.666667"},
        {1e-7, "0.000000"},
        {-0.0, "-0.000000"},
        {1.9999999, "2.000000"}, // rounded at the sixth decimal,
                                 // carrying, as printf does
        {-0.0000004, "-0.000000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(eng::ini_real_text(c.v), c.text);
        char buf[400];
        std::snprintf(buf, sizeof buf, "%f", c.v);
        EXPECT_EQ(eng::ini_real_text(c.v), buf);
    }
}

TEST(IniTextReal, ReadsTheLeadingDecimalNumberElseZero) {
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        const char* text;
        double v;
    } cases[] = {
        {"3.000000", 3},  {"1", 1},   {"-1.500000", -1.5},
        {" 2.5x", 2.5},   {"\t7", 7}, {"+4", 4},
        {".5", 0.5},      {"5.", 5},  {"1e3", 1000},
        {"2E-2", 0.02},   {"1e", 1},  {"1e+", 1},
        {"abc", 0},       {"", 0},    {"-", 0},
        {".", 0},         {"x1", 0},  {"0x10", 0},
        {"inf", 0},       {"nan", 0}, {"1e400", inf},
        {"-1e400", -inf}, {"1,5", 1}, {"100000000000000000000.000000", 1e20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("text \"") + c.text + "\"");
        EXPECT_EQ(eng::ini_text_real(c.text), c.v);
    }
}

// One hand-edited file with every tolerated form. Bytes are spelled out: line ends vary.
const char* const tolerant_file = "\xEF\xBB\xBF"
                                  "; a comment line\r\n"
                                  "top=\"before any section\"\r\n"
                                  "\r\n"
                                  "   \r\n"
                                  "[options]\r\n"
                                  "# another comment\r\n"
                                  "  aspect  =  1  ; trailing comment\r\n"
                                  "\twide\t=\t'0'\r\n"
                                  "fullscreen=\"1\" # after the quotes\r\n"
                                  "quoted_marks=\"a;b#c\"\r\n"
                                  "single='say \"hi\"'\r\n"
                                  "bare=hello world  \r\n"
                                  "empty=\r\n"
                                  "empty_quotes=\"\"\r\n"
                                  "spaced = \"  keeps inner spaces  \"\r\n"
                                  "not a key line\r\n"
                                  "=no key\r\n"
                                  "; key=commented out\r\n"
                                  "dup=\"first\"\r\n"
                                  "[ extras ]\n"
                                  "unlocked=\"1\"\n"
                                  "\n"
                                  "[game one]\r"
                                  "rubies=\"12.000000\"\r"
                                  "Rubies=\"5\"\r"
                                  "[options]\r\n"
                                  "dup=\"last\"\r\n"
                                  "[game two]\r\n"
                                  "hmodeactive=\"1";

TEST(IniDocumentParse, ReadsEveryToleratedForm) {
    const auto doc = IniDocument::parse(tolerant_file);
    const struct {
        const char* section;
        const char* key;
        const char* value; // nullptr: missing
    } cases[] = {
        {"", "top", "before any section"},
        {"options", "aspect", "1"},
        {"options", "wide", "0"},
        {"options", "fullscreen", "1"},
        {"options", "quoted_marks", "a;b#c"},
        {"options", "single", "say \"hi\""},
        {"options", "bare", "hello world"},
        {"options", "empty", ""},
        {"options", "empty_quotes", ""},
        {"options", "spaced", "  keeps inner spaces  "},
        {"options", "dup", "last"}, // a repeated key: the last value wins
        {"extras", "unlocked", "1"},
        {"game one", "rubies", "12.000000"},
        {"game one", "Rubies", "5"},      // letter case counts
        {"game two", "hmodeactive", "1"}, // truncated: no closing quote, no line end
        {"options", "not a key line", nullptr},
        {"options", "key", nullptr},
        {"options", "top", nullptr},
        {"Options", "aspect", nullptr},
        {"options", "", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("[") + c.section + "] " + c.key);
        const std::string* v = doc.find(c.section, c.key);
        if (c.value) {
            ASSERT_NE(v, nullptr);
            EXPECT_EQ(*v, c.value);
        } else {
            EXPECT_EQ(v, nullptr);
        }
    }
    EXPECT_TRUE(doc.has_section("extras"));
    EXPECT_FALSE(doc.has_section(" extras "));
    EXPECT_EQ(doc.skipped_lines(), 2); // "not a key line" and "=no key"
}

// Held in the reverse of the file's order, the new key first in its section; the keys before any
// header stay first. "dup" keeps the place of its first line.
TEST(IniDocumentText, RewritesAToleratedFileInTheStoredFormInReverseOrder) {
    auto doc = IniDocument::parse(tolerant_file);
    doc.set("game two", "new", "x");
    EXPECT_EQ(doc.text(), crlf(R"(top="before any section"
[game two]
new="x"
hmodeactive="1"
[game one]
Rubies="5"
rubies="12.000000"
[extras]
unlocked="1"
[options]
dup="last"
spaced="  keeps inner spaces  "
empty_quotes=""
empty=""
bare="hello world"
single='say "hi"'
quoted_marks="a;b#c"
fullscreen="1"
wide="0"
aspect="1"
)"));
}

TEST(IniDocumentParse, TruncatedOrBrokenEndsReadWhatTheyCan) {
    const struct {
        const char* text;
        const char* section;
        const char* key;
        const char* value;
    } cases[] = {
        {"[a]\r\nk=\"v\"\r\n[game th", "a", "k", "v"},
        {"[a]\r\nk=\"v\"\r\nrubi", "a", "k", "v"},
        {"[a]\r\nk=\"v\"\r\nr=", "a", "r", ""},
        {"[a]\r\nk=\"v\"\r", "a", "k", "v"},
        {"[a\r\nk=v", "a", "k", "v"},        // header without ']'
        {"[a ; note\r\nk=v", "a", "k", "v"}, // and with a comment
        {"\xEF\xBB", "", nullptr, nullptr},  // half a byte-order mark: junk, skipped
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto doc = IniDocument::parse(c.text);
        if (c.key) {
            const std::string* v = doc.find(c.section, c.key);
            ASSERT_NE(v, nullptr);
            EXPECT_EQ(*v, c.value);
        }
    }
    // "[a]k=v" is one header line: the bracket ends the name, the rest is dropped.
    EXPECT_TRUE(IniDocument::parse("[a]k=v").has_section("a"));
    EXPECT_FALSE(IniDocument::parse("[a]k=v").has_key("a", "k"));
}

TEST(IniDocumentParse, GarbageNeverCrashesAndRewritesAreStable) {
    // Random files built from the characters the reader cares about. Each rewrite flips the
    // order, so two rewrites of what was read must give back the same text: the writer never
    // produces what the reader misreads.
    const std::string alphabet = std::string("[]=;#\"' \t\r\nab\xEF\xBB\xBF") + '\0';
    std::mt19937 rng(12345);
    for (int round = 0; round < 3000; ++round) {
        std::string text;
        const int len = static_cast<int>(rng() % 120);
        for (int i = 0; i < len; ++i)
            text += alphabet[rng() % alphabet.size()];
        const std::string once = IniDocument::parse(text).text();
        const std::string twice = IniDocument::parse(once).text();
        const std::string thrice = IniDocument::parse(twice).text();
        ASSERT_EQ(once, thrice) << "round " << round;
    }
    for (int round = 0; round < 3000; ++round) {
        std::string text;
        const int len = static_cast<int>(rng() % 120);
        for (int i = 0; i < len; ++i)
            text += static_cast<char>(rng() % 256);
        (void)IniDocument::parse(text).text();
    }
}

// Every key of a document with its value, section by section, whatever the order.
std::map<std::pair<std::string, std::string>, std::string> contents(const IniDocument& doc) {
    std::map<std::pair<std::string, std::string>, std::string> out;
    doc.for_each([&](std::string_view section, std::string_view key, std::string_view value) {
        out[{std::string(section), std::string(key)}] = std::string(value);
    });
    return out;
}

// What the writer stores, the reader gives back: the same sections, keys and values.
TEST(IniDocumentText, ReadsBackWhatItWrote) {
    const struct {
        const char* what;
        std::string text;
    } findings[] = {
        {"a bare value holding both quote marks", "[s]\r\nk=say \"hi\" it's\r\n"},
        {"a key made only of a byte-order mark", "\xEF\xBB\xBF\xEF\xBB\xBF=v\r\n"},
        {"a key that starts with a byte-order mark", "\xEF\xBB\xBF\xEF\xBB\xBF[k=v\r\n[s]\r\n"},
        {"both quote marks after an empty section", "[e]\r\n[s]\r\nk=a'b\"c'\r\n"},
    };
    for (const auto& f : findings) {
        SCOPED_TRACE(f.what);
        const auto doc = IniDocument::parse(f.text);
        ASSERT_FALSE(contents(doc).empty());
        EXPECT_EQ(contents(IniDocument::parse(doc.text())), contents(doc)) << doc.text();
    }

    // Random files made of the characters that matter to the reader and the writer.
    const std::string alphabet = std::string("[]=;#\"' \tab\r\n\xEF\xBB\xBF") + '\0';
    std::mt19937 rng(2024);
    for (int round = 0; round < 20000; ++round) {
        std::string text = rng() % 4 == 0 ? "\xEF\xBB\xBF" : "";
        const int len = static_cast<int>(rng() % 60);
        for (int i = 0; i < len; ++i)
            text += alphabet[rng() % alphabet.size()];
        const auto doc = IniDocument::parse(text);
        const auto again = IniDocument::parse(doc.text());
        ASSERT_EQ(contents(again), contents(doc)) << "round " << round << ": " << doc.text();
        // and a second rewrite restores the order, empty sections included
        ASSERT_EQ(IniDocument::parse(again.text()).text(), doc.text()) << "round " << round;
    }
}

// Set values go through the same forms; only those that no form can hold are refused as such.
TEST(IniDocumentText, ValuesSetReadBackUnlessNoFormHoldsThem) {
    const struct {
        const char* value;
        bool reads_back;
        const char* line;
    } cases[] = {
        {"plain", true, "k=\"plain\""},
        {"say \"hi\"", true, "k='say \"hi\"'"},
        {"it's", true, "k=\"it's\""},
        {"a\"b'c", true, "k=a\"b'c"},
        {"a \"b\" c's", true, "k=a \"b\" c's"},
        {"\"a'", false, nullptr},    // a leading quote would open a quoted value
        {"a\"b' ", false, nullptr},  // bare values lose their edge blanks
        {"a\"b';c", false, nullptr}, // and everything from a comment sign
        {"line\nbreak", false, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(IniDocument::value_reads_back(c.value), c.reads_back);
        IniDocument doc;
        doc.set("s", "k", c.value);
        if (c.line) {
            EXPECT_EQ(doc.text(), crlf(std::string("[s]\n") + c.line + "\n"));
        }
        if (c.reads_back) {
            EXPECT_EQ(*IniDocument::parse(doc.text()).find("s", "k"), c.value);
        }
    }
}
