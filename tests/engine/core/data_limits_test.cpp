// Data files from a mod or a broken install: numbers beyond what the game can use and paths that
// leave the data folder are refused with file and line, before anything is allocated.
#include "engine/audio/sound_table.hpp"
#include "engine/collision/sprites.hpp"
#include "engine/gfx/font.hpp"
#include "engine/world/room.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Feeds bad lines to the readers for sprites, rooms, fonts and sounds, and checks that each is
// refused under the right file and line. A table pairs a reader with a text and the fault
// expected; read() puts a good first line before the text, runs the matching parser and returns
// its errors, which the first test searches. The other two tests cover sprites exactly at the
// limits, which must load, and a ramp mask built in code with a huge box.
enum class Reader { sprites, room, font, sounds };

struct Case {
    Reader reader;
    const char* text; // the bad line, or several lines after the first
    int line;         // where the fault is reported
    // Compared in full, without the file and line; a null pointer asks only for the fixed wording
    // of the path fault.
    const char* message;
};

// Begins with the quote that closes the path in the sprite and font messages. The sound reader
// puts no quotes round the path, so its cases spell the message out in full.
constexpr const char* leaves = "' must be a relative path that stays inside the data folder";

// clang-format off
const Case cases[] = {
    {Reader::sprites, "2000000000 spr_a size=8x8", 2, "sprite number 2000000000 is outside 0..9999"},
    {Reader::sprites, "50000000 spr_a", 2, "sprite number 50000000 is outside 0..9999"},
    {Reader::sprites, "2 spr_a frames=2000000000", 2, "frames 2000000000 is outside 1..1024"},
    {Reader::sprites, "2 spr_a size=100000x100000", 2, "size 100000 is outside 1..4096"},
    {Reader::sprites, "2 spr_a size=8x-8", 2, "size -8 is outside 1..4096"},
    {Reader::sprites, "2 spr_a size=4096x4096 frames=2", 2,
     "frames times size is 33554432 pixels, above the 16777216 a sprite may hold"},
    {Reader::sprites, "2 spr_a size=16x16 shape=ramp_left "
                      "bbox=-2147483648,-2147483648,2147483647,2147483647", 2,
     "bbox -2147483648 is outside -4096..4096"},
    {Reader::sprites, "2 spr_a origin=99999999999999999999,0", 2,
     "origin '99999999999999999999' is not a whole number"},
    {Reader::sprites, "2 spr_a speed=1e309", 2, "speed '1e309' is not a finite number"},
    {Reader::sprites, "2 spr_a speed=1e9", 2, "speed 1e9 is outside 0..1000"},
    {Reader::sprites, "2 spr_a file=../../../../etc/passwd", 2,
     "file '../../../../etc/passwd' must be a relative path that stays inside the data folder"},
    {Reader::sprites, "2 spr_a file=/etc/passwd", 2, nullptr},

    {Reader::room, "room 2000000000 big", 2, "room number 2000000000 is outside 0..9999"},
    {Reader::room, "size 2000000000 2000000000", 2, "room width 2000000000 is outside 1..16384"},
    {Reader::room, "size 16384 99999", 2, "room height 99999 is outside 1..16384"},
    {Reader::room, "speed 99999999999", 2, "speed 99999999999 is outside 1..1000"},
    {Reader::room, "tile 100000", 2, "tile 100000 is outside 1..1024"},
    {Reader::room, "background 0x1000000", 2, "expected 'background 0xRRGGBB'"},
    {Reader::room, "view 8 384 240", 2, "view 8 is outside 0..7"},
    {Reader::room, "view 0 1e9 240", 2, "view width 1e9 is outside 0..16384"},
    {Reader::room, "view 0 384 240 port=-1,5", 2, "port -1 is outside 0..16384"},
    {Reader::room, "view 0 384 240 at=1e300,0", 2, "at 1e300 is outside -1e+06..1e+06"},
    {Reader::room, "instance obj_a 1e308 0", 2, "x 1e308 is outside -1e+06..1e+06"},
    {Reader::room, "instance obj_a 0 nan", 2, "y 'nan' is not a finite number"},
    {Reader::room, "instance obj_a 0 0 xscale=1e9", 2, "xscale 1e9 is outside -1024..1024"},
    {Reader::room, "legend t obj_a tile=2000000000", 2, "tile 2000000000 is outside 0..1023"},
    {Reader::room, "tile 1024\nterrain\n.......\n#################\nend", 5,
     "grid row of 17 cells reaches beyond 16384 pixels, the largest room"},
    {Reader::room, "tile 1024\ndecor\n#\n#\n#\n#\n#\n#\n#\n#\n#\n#\n#\n#\n#\n#\n#\n#\n#\nend", 20,
     "grid row 17 lies beyond 16384 pixels, the largest room"},

    {Reader::font, "font 2000000000 big", 2, "font number 2000000000 is outside 0..9999"},
    {Reader::font, "glyph U+0041 2147483647 0 4 8 0 0 5", 2,
     "glyph sx 2147483647 is outside 0..8192"},
    {Reader::font, "glyph U+0041 0 0 99999 8 0 0 5", 2, "glyph w 99999 is outside 0..8192"},
    {Reader::font, "glyph U+0041 0 0 4 8 -99999 0 5", 2,
     "glyph xoffset -99999 is outside -4096..4096"},
    {Reader::font, "glyph U+0041 0 0 4 8 0 0 2147483648", 2,
     "glyph advance 2147483648 is outside -4096..4096"},
    {Reader::font, "line_height 2000000000", 2, "line_height 2000000000 is outside 1..4096"},
    {Reader::font, "atlas ../../secret.png", 2, nullptr},
    {Reader::font, "atlas /tmp/a.png", 2, nullptr},

    {Reader::sounds, "2 snd_b kind=file file=../../../../etc/passwd", 2,
     "file=../../../../etc/passwd must be a relative path that stays inside the data folder"},
    {Reader::sounds, "2 snd_b kind=file file=/dev/zero", 2,
     "file=/dev/zero must be a relative path that stays inside the data folder"},
};
// clang-format on

std::vector<std::string> read(const Case& c, const std::string& file) {
    std::vector<std::string> errors;
    switch (c.reader) {
    case Reader::sprites: {
        eng::SpriteTable t;
        t.parse_table("1 spr_ok size=16x16\n" + std::string(c.text) + "\n", file, errors);
        EXPECT_EQ(t.size(), 1u) << "only the good line is kept";
        break;
    }
    case Reader::room:
        eng::parse_room("room 3 r\n" + std::string(c.text) + "\n", file, {}, {}, errors);
        break;
    case Reader::font: {
        eng::FontTable t;
        t.load_fnt("# a font\n" + std::string(c.text) + "\n", file, "/nonexistent", errors);
        break;
    }
    case Reader::sounds: {
        eng::SoundTable t;
        t.parse("1 snd_a kind=silence dur=1\n" + std::string(c.text) + "\n", file, errors);
        EXPECT_EQ(t.sounds.size(), 1u);
        break;
    }
    }
    return errors;
}

TEST(DataLimits, ExtremeLinesAreRefusedWithFileAndLine) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string file = "data/mod/x.txt";
        const auto errors = read(c, file);
        const std::string prefix = file + ":" + std::to_string(c.line) + ": ";
        // One matching error is enough, since a reader may find more than one fault in a text; the
        // whole list is printed if none matches.
        const bool found = std::any_of(errors.begin(), errors.end(), [&](const std::string& e) {
            if (c.message) return e == prefix + c.message;
            // rfind() with position 0 can match only at the start, so this asks whether the error
            // begins with the file and line.
            return e.rfind(prefix, 0) == 0 && e.find(leaves) != std::string::npos;
        });
        EXPECT_TRUE(found) << testing::PrintToString(errors);
    }
}

TEST(DataLimits, SpritesAtTheLimitsLoad) {
    eng::SpriteTable t;
    std::vector<std::string> errors;
    // Both sprites hold exactly the 16777216 pixels allowed: 4096 * 4096 in one frame and 128 *
    // 128 * 1024 in 1024 frames. A second frame of the first size would give 33554432, which the
    // table above expects to be refused. The numbers 9999 and 0 are the two ends of their range.
    t.parse_table("9999 spr_last size=4096x4096 origin=-4096,4096 bbox=-4096,0,4096,4095\n"
                  "0 spr_long frames=1024 size=128x128 speed=1000 file=a/../b.png\n",
                  "s.txt", errors);
    EXPECT_TRUE(errors.empty()) << errors.front();
    ASSERT_NE(t.find(9999), nullptr);
    ASSERT_NE(t.find(0), nullptr);
    EXPECT_EQ(t.find(0)->frames, 1024);
    // The ".." goes back no further than the folder it started from, so the path is allowed, and
    // it is kept as written.
    EXPECT_EQ(t.find(0)->file, "a/../b.png");
}

// Masks built from code (not a file) get any box: a ramp at the int limits is clipped to the
// sprite instead of overflowing or looping for ever.
TEST(DataLimits, RampMaskOfAHugeBoxIsClippedToTheSprite) {
    eng::SpriteInfo s;
    s.number = 4;
    s.width = 8;
    s.height = 4;
    s.shape = eng::MaskShape::RampLeft;
    s.precise = true;
    // From INT32_MIN to INT32_MAX the box is 2^32 pixels wide, more than an int can hold, so its
    // width and height need a wider type.
    s.bbox_left = INT32_MIN;
    s.bbox_top = INT32_MIN;
    s.bbox_right = INT32_MAX;
    s.bbox_bottom = INT32_MAX;
    eng::SpriteTable t;
    // No mask is set on s; the one checked below is made by the table from shape and box.
    t.add(s);
    const eng::SpriteInfo* got = t.find(4);
    ASSERT_NE(got, nullptr);
    ASSERT_EQ(got->masks.size(), 1u);
    // One entry for each pixel of the 8 by 4 sprite, however large the box is.
    EXPECT_EQ(got->masks[0].bits.size(), 32u);
    // the sprite sits in the middle of the huge box, on its diagonal: the lower left is solid
    EXPECT_TRUE(got->masks[0].at(0, 3));
    // The opposite corner, upper right, lies above the slope and stays empty.
    EXPECT_FALSE(got->masks[0].at(7, 0));
}

} // namespace
