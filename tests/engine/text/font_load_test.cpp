/*
 * Checks how eng::FontTable reads .fnt text files with their PNG atlases, and what it offers when
 * nothing has been loaded. The fixture gives each test its own folder; a test writes atlases and
 * font files there, calls load_dir, then compares the collected errors and the fonts found by
 * number or name. Errors begin with the full path of the file or folder concerned, so the expected
 * texts are built from the same folder path. The last two tests need no files and look at the
 * built-in font and at replacing a font through add().
 */
#include "engine/gfx/font.hpp"

#include <png.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// A fresh folder per test, removed afterwards.
class FontDir : public testing::Test {
protected:
    void SetUp() override {
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        // Test name and process id together keep tests running in parallel processes out of each
        // other's folder.
        dir_ = fs::temp_directory_path() /
               ("glimstar_text_" + std::string(info->name()) + "_" + std::to_string(::getpid()));
        // Files left by a run that ended before TearDown would otherwise be loaded too and change
        // the error counts.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Binary mode writes the bytes as given, so "\r\n" in a text reaches the loader unchanged.
    void write(const std::string& name, const std::string& text) {
        std::ofstream(dir_ / name, std::ios::binary) << text;
    }
    // A 16x8 atlas: opaque white in the left half, transparent in the right.
    void write_atlas(const std::string& name) {
        // The zero fill makes the whole atlas transparent, and the loops then set all four bytes
        // of the left-half pixels. Pixel (3, 7), for example, starts at byte (7 * 16 + 3) * 4 =
        // 460.
        std::vector<unsigned char> px(16 * 8 * 4, 0);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                for (int k = 0; k < 4; ++k)
                    px[(y * 16 + x) * 4 + k] = 255;
        // libpng's simplified API wants the structure zeroed and the version set before it is
        // used.
        png_image img{};
        img.version = PNG_IMAGE_VERSION;
        img.width = 16;
        img.height = 8;
        img.format = PNG_FORMAT_RGBA;
        // A row stride of 0 means tightly packed rows, here 16 * 4 = 64 bytes each.
        ASSERT_TRUE(png_image_write_to_file(&img, (dir_ / name).c_str(), 0, px.data(), 0, nullptr));
    }
    std::string path(const std::string& name) const { return (dir_ / name).string(); }

    fs::path dir_;
};

// Compares whole strings, so path, line number and wording must all agree.
bool has_error(const std::vector<std::string>& errors, const std::string& text) {
    for (const auto& e : errors)
        if (e == text) return true;
    return false;
}

TEST_F(FontDir, AMalformedFileReportsEachBadLineAndLoadsTheRest) {
    write_atlas("003_small.png");
    // Lines are counted from 1 and the leading comment counts as well, which puts the first bad
    // glyph line at 6. The blank line near the end must raise no error.
    write("003_small.fnt", "# a test font\n"
                           "font 3 fnt_small\n"
                           "atlas 003_small.png\n"
                           "line_height 9\n"
                           "glyph U+0041 0 0 4 8 0 1 5\n"
                           "glyph U+0042 4 0 4\n"           // 6: too few fields
                           "glyph U+ZZ 0 0 4 8 0 1 5\n"     // 7: bad code point
                           "colour red\n"                   // 8: unknown item
                           "glyph U+0043 12 4 8 8 0 0 9\n"  // 9: outside the atlas
                           "glyph U+0041 4 0 4 8 0 1 5\r\n" // 10: listed twice
                           "glyph U+0020 0 0 0 0 0 0 3\n"
                           "\n"
                           "glyph U+00E9 4 0 4 8 0 -1 5\n");
    eng::FontTable table;
    std::vector<std::string> errors;
    table.load_dir(dir_.string(), errors);

    const std::string f = path("003_small.fnt");
    EXPECT_EQ(errors.size(), 5u) << testing::PrintToString(errors);
    EXPECT_TRUE(
        has_error(errors, f + ":6: expected 'glyph U+XXXX sx sy w h xoffset yoffset advance'"));
    EXPECT_TRUE(
        has_error(errors, f + ":7: expected 'glyph U+XXXX sx sy w h xoffset yoffset advance'"));
    EXPECT_TRUE(has_error(errors, f + ":8: unknown item 'colour'"));
    // The cell would reach x = 12 + 8 = 20 and y = 4 + 8 = 12, past both edges.
    EXPECT_TRUE(has_error(errors, f + ":9: cell lies outside the 16x8 atlas"));
    // This line ends in CR LF, yet it is reported as a duplicate and not as malformed, so the CR
    // must not disturb the parsing.
    EXPECT_TRUE(has_error(errors, f + ":10: glyph listed twice"));

    const eng::Font* font = table.find(3);
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(table.find("fnt_small"), font);
    EXPECT_EQ(font->name, "fnt_small");
    EXPECT_EQ(font->line_height, 9);
    // Seven glyph lines less the four rejected ones leave 'A', the space and U+00E9. The space
    // shows that an empty 0x0 cell is accepted.
    EXPECT_EQ(font->glyphs.size(), 3u);
    EXPECT_TRUE(font->has_glyph(U'A') && font->has_glyph(U' ') && font->has_glyph(U'\u00E9'));
    EXPECT_FALSE(font->has_glyph(U'B') || font->has_glyph(U'C'));
    EXPECT_EQ(font->glyphs.at(U'A').sx, 0); // the first of the two 'A' lines wins
    EXPECT_EQ(font->glyphs.at(U'\u00E9').yoffset, -1);
    ASSERT_EQ(font->atlas.width, 16);
    ASSERT_EQ(font->atlas.height, 8);
    // One pixel from each half: (3, 7) is in the white part, (12, 0) in the transparent one.
    EXPECT_EQ(font->atlas.at(3, 7), (eng::Rgba{255, 255, 255, 255}));
    EXPECT_EQ(font->atlas.at(12, 0).a, 0);
}

TEST_F(FontDir, UnusableFilesAreSkippedWhole) {
    write_atlas("a.png");
    // The numbered file names matter: this file has to be read before 004_twice.fnt for the later
    // one to be refused as the second font 0.
    write("000_good.fnt", "font 0 good\natlas a.png\nline_height 8\nglyph U+0041 0 0 4 8 0 0 5\n");
    write("001_noheader.fnt", "atlas a.png\nglyph U+0041 0 0 4 8 0 0 5\n");
    write("002_noatlas.fnt", "font 2 noatlas\nline_height 8\nglyph U+0041 0 0 4 8 0 0 5\n");
    write("003_badpng.fnt", "font 3 badpng\natlas missing.png\nline_height 8\n");
    write("004_twice.fnt", "font 0 twice\natlas a.png\nline_height 8\n");
    write("005_noheight.fnt", "font 5 noheight\natlas a.png\nglyph U+0041 0 0 4 6 0 1 5\n");
    write("notes.txt", "not a font");

    eng::FontTable table;
    std::vector<std::string> errors;
    table.load_dir(dir_.string(), errors);
    // One error for each of the five faulty files. The .txt file is passed over without a message.
    EXPECT_EQ(errors.size(), 5u) << testing::PrintToString(errors);
    EXPECT_TRUE(has_error(errors, path("001_noheader.fnt") +
                                      ":2: no 'font NUMBER NAME' line; font not loaded"));
    EXPECT_TRUE(
        has_error(errors, path("002_noatlas.fnt") + ":1: no 'atlas FILE' line; font not loaded"));
    EXPECT_TRUE(has_error(errors, path("004_twice.fnt") + ":1: font 0 is already loaded; skipped"));
    EXPECT_TRUE(has_error(errors, path("005_noheight.fnt") +
                                      ":1: no 'line_height'; using the glyphs' height"));
    // The reason after the missing image's path is left open, so only the start of the message is
    // compared; rfind with position 0 can match nowhere else.
    bool png_reported = false;
    for (const auto& e : errors)
        png_reported |=
            e.rfind(path("003_badpng.fnt") + ":2: " + path("missing.png") + ": ", 0) == 0;
    EXPECT_TRUE(png_reported) << testing::PrintToString(errors);

    // Fonts 0 and 5 remain: a missing line_height is reported but does not stop the font from
    // loading.
    EXPECT_EQ(table.size(), 2u);
    ASSERT_NE(table.find(0), nullptr);
    EXPECT_EQ(table.find(0)->name, "good");
    ASSERT_NE(table.find(5), nullptr);
    // Derived from the only glyph: yoffset 1 plus height 6 gives 7.
    EXPECT_EQ(table.find(5)->line_height, 7);
    EXPECT_EQ(table.find(2), nullptr);
    EXPECT_EQ(table.fallback_font(), table.find(0));
}

TEST_F(FontDir, AMissingFolderIsOneError) {
    eng::FontTable table;
    std::vector<std::string> errors;
    table.load_dir((dir_ / "nowhere").string(), errors);
    // Must stop the test on a wrong count, because errors[0] is read next.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].rfind((dir_ / "nowhere").string() + ": cannot be read", 0), 0u);
    EXPECT_EQ(table.size(), 0u);
}

TEST(FontTable, WithoutFontsTheBuiltInFontDrawsAscii) {
    eng::FontTable table;
    const eng::Font* f = table.fallback_font();
    ASSERT_NE(f, nullptr);
    // Compares addresses: an empty table hands out the shared built-in font itself, not a copy.
    EXPECT_EQ(f, &eng::FontTable::builtin());
    EXPECT_GT(f->line_height, 0);
    // Covers 0x20 to 0x7E, the printable ASCII characters; 0x7F is a control character.
    for (char32_t c = 0x20; c < 0x7F; ++c) {
        ASSERT_TRUE(f->has_glyph(c)) << int(c);
        const auto& g = f->glyphs.at(c);
        // Counts the pixels of the glyph's atlas cell that are not fully transparent. A glyph
        // entry with an empty cell would pass has_glyph but draw nothing.
        int ink = 0;
        for (int y = 0; y < g.h; ++y)
            for (int x = 0; x < g.w; ++x)
                ink += f->atlas.at(g.sx + x, g.sy + y).a > 0;
        EXPECT_EQ(ink > 0, c != U' ') << "character " << int(c);
    }
}

TEST(FontTable, ReplacingAFontKeepsItsAddress) {
    eng::FontTable table;
    eng::Font a;
    a.number = 2;
    a.name = "first";
    table.add(a);
    // Held across the second add() on purpose: whoever keeps a font pointer must see the new
    // contents through it.
    const eng::Font* before = table.find(2);
    a.name = "second";
    table.add(a);
    EXPECT_EQ(table.find(2), before);
    EXPECT_EQ(before->name, "second");
    // The old name must go as well, or it would still lead to the font now called "second".
    EXPECT_EQ(table.find("first"), nullptr);
}

} // namespace
