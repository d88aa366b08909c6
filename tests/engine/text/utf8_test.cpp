/*
 * Pins down the text codec at its edges: valid text must survive decoding and encoding unchanged,
 * malformed bytes must decode to a fixed number of U+FFFD, and code points without a UTF-8 form
 * must encode as U+FFFD. A last test covers the separate step that turns '#' into a line break.
 */
#include "engine/gfx/text.hpp"

#include <gtest/gtest.h>

namespace {

using eng::utf8_decode;
using eng::utf8_encode;

TEST(Utf8, RoundTripsTheGamesScripts) {
    const struct {
        const char* text;
        std::u32string code_points;
    } cases[] = {
        {"Locked!", U"Locked!"},
        {"¿Continuar?", U"\u00BFContinuar?"},
        {"¡Cerrado!", U"\u00A1Cerrado!"},
        {"«œuvre» – …", U"\u00ABœuvre\u00BB \u2013 \u2026"},
        {"Недостаточно рубинов!", U"\u041D\u0435\u0434\u043E\u0441\u0442\u0430\u0442\u043E\u0447"
                                  U"\u043D\u043E \u0440\u0443\u0431\u0438\u043D\u043E\u0432!"},
        {"A. Cпасти", U"A. C\u043F\u0430\u0441\u0442\u0438"}, // Latin A and C before Cyrillic
        {"\xF0\x9F\x98\x80", U"\U0001F600"},
        {"", U""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(utf8_decode(c.text), c.code_points);
        EXPECT_EQ(utf8_encode(c.code_points), c.text);
    }
}

// A lead byte and the continuations that validly follow it share one U+FFFD, so E2 82 before 'z'
// gives one. In E0 80 AF the 80 may not follow E0, so each byte gets its own.
TEST(Utf8, BadBytesBecomeOneReplacementEach) {
    const std::u32string R = U"\uFFFD";
    const struct {
        // A std::string rather than a char pointer, so the last row keeps all 3 bytes past its
        // NUL.
        std::string bytes;
        std::u32string decoded;
    } cases[] = {
        {"a\x80z", U"a" + R + U"z"},         // stray continuation byte
        {"a\xC3", U"a" + R},                 // truncated at the end
        {"\xC3(", R + U"("},                 // broken: resumes at the breaking byte
        {"\xE2\x82z", R + U"z"},             // truncated three-byte form: one U+FFFD
        {"\xC0\xAF", R + R},                 // overlong '/'
        {"\xE0\x80\xAF", R + R + R},         // overlong three-byte form
        {"\xED\xA0\x80", R + R + R},         // UTF-16 surrogate
        {"\xF4\x90\x80\x80", R + R + R + R}, // beyond U+10FFFF
        {"\xFF\xFE", R + R},                 // never valid
        {std::string("x\0y", 3), std::u32string(U"x\0y", 3)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.bytes));
        EXPECT_EQ(utf8_decode(c.bytes), c.decoded);
    }
}

TEST(Utf8, EncodeReplacesWhatUtf8CannotHold) {
    // EF BF BD is U+FFFD itself; 0x110000 below is one past the last code point.
    EXPECT_EQ(utf8_encode(std::u32string{char32_t(0xD800)}), "\xEF\xBF\xBD");
    EXPECT_EQ(utf8_encode(std::u32string{char32_t(0x110000)}), "\xEF\xBF\xBD");
}

TEST(HashToNewline, EveryHashBecomesALineBreak) {
    EXPECT_EQ(eng::string_hash_to_newline("Crystal of#Reflection"), "Crystal of\nReflection");
    EXPECT_EQ(eng::string_hash_to_newline("##a#"), "\n\na\n");
    EXPECT_EQ(eng::string_hash_to_newline("\\#"), "\\\n"); // no escape form
    EXPECT_EQ(eng::string_hash_to_newline("Кристалл"), "Кристалл");
}

} // namespace
