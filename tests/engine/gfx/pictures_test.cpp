// Sprite pictures: PNG files in and out, strips cut into frames, faults reported, placeholder
// art where there is no picture, and precise collision shapes taken from the pixels.
#include "gfx_fixture.hpp"
#include "tests/support/child_process.hpp"

#include "engine/gfx/draw.hpp"
#include "engine/gfx/sprite_art.hpp"
#include "engine/world/world.hpp"

#include <png.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

using namespace eng;
using gfx_test::pattern;

namespace {

Image varied(int w, int h) {
    Image img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.at(x, y) =
                Rgba{static_cast<std::uint8_t>(x * 37), static_cast<std::uint8_t>(y * 51),
                     static_cast<std::uint8_t>(x * y), static_cast<std::uint8_t>((x + y) * 29)};
    return img;
}

TEST(Png, RoundTripThroughAFileAndMemory) {
    gfx_test::TempDir dir;
    const Image img = varied(7, 5);
    std::string err;
    const std::string path = dir.path() + "/frame.png";
    ASSERT_TRUE(write_png(path, img, err)) << err;
    Image back;
    ASSERT_TRUE(read_png(path, back, err)) << err;
    EXPECT_EQ(back.width, 7);
    EXPECT_EQ(back.height, 5);
    EXPECT_TRUE(back.pixels == img.pixels);

    std::vector<std::uint8_t> bytes;
    ASSERT_TRUE(encode_png(img, bytes, err)) << err;
    ASSERT_GT(bytes.size(), 8u);
    EXPECT_EQ(bytes[1], 'P');
    Image mem;
    ASSERT_TRUE(decode_png(bytes.data(), bytes.size(), mem, err)) << err;
    EXPECT_TRUE(mem.pixels == img.pixels);
}

TEST(Png, BadFilesAreRefusedWithAReason) {
    gfx_test::TempDir dir;
    std::string err;
    Image out(1, 1);
    EXPECT_FALSE(read_png(dir.path() + "/none.png", out, err));
    EXPECT_FALSE(err.empty());
    const std::string junk = dir.path() + "/junk.png";
    std::ofstream(junk) << "not a picture";
    err.clear();
    EXPECT_FALSE(read_png(junk, out, err));
    EXPECT_FALSE(err.empty());
    const std::uint8_t bytes[] = {0x89, 'P', 'N', 'G', 1, 2, 3};
    EXPECT_FALSE(decode_png(bytes, sizeof bytes, out, err));
    EXPECT_EQ(out.width, 1) << "a failed read leaves the image alone";
    EXPECT_FALSE(write_png(dir.path() + "/empty.png", Image{}, err));
    EXPECT_FALSE(write_png(dir.path() + "/no/such/dir.png", varied(2, 2), err));
}

// A picture is written as the saves are: a write that fails (a full disk, a file-size limit)
// leaves the old picture whole, and a target that is no regular file is refused and kept, never
// removed (libpng's own writer removes its target when a write fails; run as root on a device
// node, it deleted the node).
TEST(Png, AFailedWriteKeepsWhatWasThere) {
    namespace fs = std::filesystem;
    gfx_test::TempDir dir;
    const fs::path old = fs::path(dir.path()) / "old.png";
    std::string err;
    ASSERT_TRUE(write_png(old.string(), varied(3, 3), err)) << err;
    std::ifstream in(old, std::ios::binary);
    const std::string before((std::istreambuf_iterator<char>(in)), {});
    const int status = support::in_child([&] {
        std::signal(SIGXFSZ, SIG_DFL); // as a shell gives it: the limit would kill
        rlimit small{before.size(), before.size()};
        if (::setrlimit(RLIMIT_FSIZE, &small) != 0) return 3;
        std::string why;
        const bool refused = !write_png(old.string(), varied(200, 200), why) &&
                             why.find("File too large") != std::string::npos;
        return refused ? 0 : 2;
    });
    EXPECT_EQ(status, 0) << "2: written, or the wrong reason";
    std::ifstream again(old, std::ios::binary);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(again)), {}), before);

    const fs::path pipe = fs::path(dir.path()) / "pipe.png";
    const fs::path device = fs::path(dir.path()) / "device.png";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    fs::create_symlink("/dev/full", device);
    for (const fs::path& target : {pipe, device}) {
        SCOPED_TRACE(target.filename().string());
        err.clear();
        EXPECT_FALSE(write_png(target.string(), varied(2, 2), err));
        EXPECT_NE(err.find("not a regular file"), std::string::npos) << err;
    }
    EXPECT_TRUE(fs::is_fifo(pipe));
    EXPECT_TRUE(fs::is_symlink(device));
    std::set<std::string> left;
    for (const auto& e : fs::directory_iterator(dir.path()))
        left.insert(e.path().filename().string());
    EXPECT_EQ(left, (std::set<std::string>{"old.png", "pipe.png", "device.png"})) << "no part";
}

// Writes img as a PNG of another layout: 8-bit grey (from the red channel) or 16-bit linear
// RGBA, which carries a gamma chunk.
void write_other_png(const std::string& path, const Image& img, png_uint_32 format) {
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(img.width);
    png.height = static_cast<png_uint_32>(img.height);
    png.format = format;
    std::vector<std::uint16_t> wide;
    std::vector<std::uint8_t> grey, colours;
    const void* data = nullptr;
    if (format == PNG_FORMAT_RGBA_COLORMAP) {
        // an index a pixel into a palette of the picture's colours, some of them see-through
        std::vector<Rgba> palette;
        for (const Rgba& p : img.pixels) {
            auto at = std::find(palette.begin(), palette.end(), p);
            if (at == palette.end()) at = palette.insert(palette.end(), p);
            grey.push_back(static_cast<std::uint8_t>(at - palette.begin()));
        }
        ASSERT_LE(palette.size(), 256u);
        for (const Rgba& p : palette)
            colours.insert(colours.end(), {p.r, p.g, p.b, p.a});
        png.colormap_entries = static_cast<png_uint_32>(palette.size());
        data = grey.data();
    } else if (format == PNG_FORMAT_LINEAR_RGB_ALPHA) {
        for (const Rgba& p : img.pixels)
            for (std::uint8_t c : {p.r, p.g, p.b, p.a})
                wide.push_back(static_cast<std::uint16_t>(c * 257));
        data = wide.data();
    } else {
        for (const Rgba& p : img.pixels)
            grey.push_back(p.r);
        data = grey.data();
    }
    ASSERT_NE(png_image_write_to_file(&png, path.c_str(), 0, data, 0,
                                      colours.empty() ? nullptr : colours.data()),
              0)
        << png.message;
}

// Plain 8-bit RGBA and palette strips are cut row by row; every other layout is decoded whole.
// Either way the frames are those cut from the whole picture.
TEST(Png, StripsAreCutAsFromTheWholePicture) {
    gfx_test::TempDir dir;
    const Image strip = varied(9, 4); // three frames of 3x4
    SpriteInfo s;
    s.frames = 3;
    s.width = 3;
    s.height = 4;
    struct Case {
        const char* what;
        bool own; // written by write_png, else in `format`
        png_uint_32 format;
        bool plain;
    };
    const Case cases[] = {
        {"8-bit RGBA", true, 0, true},
        {"8-bit palette", false, PNG_FORMAT_RGBA_COLORMAP, true},
        {"8-bit grey", false, PNG_FORMAT_GRAY, false},
        {"16-bit linear RGBA", false, PNG_FORMAT_LINEAR_RGB_ALPHA, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = dir.path() + "/strip.png";
        std::string err;
        if (c.own)
            ASSERT_TRUE(write_png(path, strip, err)) << err;
        else
            write_other_png(path, strip, c.format);
        int rows = 0;
        const bool plain = read_plain_png_rows(
            path, [](int w, int h) { return w == 9 && h == 4; },
            [&](int y, const Rgba*) { EXPECT_EQ(y, rows++); });
        EXPECT_EQ(plain, c.plain);
        EXPECT_EQ(rows, c.plain ? 4 : 0);

        Image whole;
        std::vector<Image> want, got;
        ASSERT_TRUE(read_png(path, whole, err)) << err;
        ASSERT_TRUE(cut_strip(whole, s, want, err)) << err;
        ASSERT_TRUE(load_strip(path, s, got, err)) << err;
        ASSERT_EQ(got.size(), 3u);
        for (std::size_t f = 0; f < 3; ++f)
            EXPECT_TRUE(got[f].pixels == want[f].pixels) << "frame " << f;
    }
}

// A plain file cut short, or one that does not fit the sprite, fails as the whole decode does,
// with its reason.
TEST(Png, BrokenPlainStripsFailAsTheWholeDecode) {
    gfx_test::TempDir dir;
    std::string err;
    const std::string good = dir.path() + "/good.png";
    ASSERT_TRUE(write_png(good, varied(40, 30), err)) << err;
    const auto size = std::filesystem::file_size(good);
    const std::string cut_short = dir.path() + "/short.png";
    std::filesystem::copy_file(good, cut_short);
    std::filesystem::resize_file(cut_short, size / 2);
    SpriteInfo s;
    s.frames = 2;
    s.width = 20;
    s.height = 30;
    SpriteInfo wrong = s;
    wrong.frames = 3;
    for (const auto& [path, info] : {std::pair{cut_short, s}, std::pair{good, wrong}}) {
        SCOPED_TRACE(path + " with " + std::to_string(info.frames) + " frames");
        std::string whole_err;
        Image whole;
        std::vector<Image> unused;
        const bool whole_ok =
            read_png(path, whole, whole_err) && cut_strip(whole, info, unused, whole_err);
        ASSERT_FALSE(whole_ok);
        std::vector<Image> frames;
        err.clear();
        EXPECT_FALSE(load_strip(path, info, frames, err));
        EXPECT_EQ(err, whole_err);
        EXPECT_TRUE(frames.empty());
    }
}

using Pictures = gfx_test::GfxTest;

TEST_F(Pictures, StripIsCutIntoFrames) {
    const Image strip = pattern(6, 2); // three 2x2 frames
    picture_sprite(info(5, 2, 2, 3), strip);
    EXPECT_TRUE(errors.empty());
    const auto* frames = gfx.sprite_frames(5);
    ASSERT_NE(frames, nullptr);
    ASSERT_EQ(frames->size(), 3u);
    for (int f = 0; f < 3; ++f)
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 2; ++x)
                EXPECT_EQ((*frames)[f].at(x, y), strip.at(2 * f + x, y));
    EXPECT_FALSE(gfx.sprite_is_placeholder(5));
}

TEST_F(Pictures, StripOfTheWrongSizeIsReportedAndReplaced) {
    picture_sprite(info(6, 2, 2, 3), pattern(5, 2));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("5x2"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("6x2"), std::string::npos) << errors[0];
    EXPECT_TRUE(gfx.sprite_is_placeholder(6));
    ASSERT_NE(gfx.sprite_frames(6), nullptr);
    EXPECT_EQ(gfx.sprite_frames(6)->size(), 3u);
}

// Pictures are decoded on first use: a file whose size is right but whose pixels are broken
// loads without a fault, then draws as placeholder art (told once on stderr), and a file that
// changes after loading is read as it is at first use.
TEST_F(Pictures, PicturesAreReadOnFirstUse) {
    picture_sprite(info(10, 2, 2, 2), pattern(4, 2));
    picture_sprite(info(11, 2, 2, 1), pattern(2, 2));
    std::vector<std::uint8_t> png;
    std::string err;
    ASSERT_TRUE(encode_png(pattern(4, 2), png, err)) << err;
    png.resize(png.size() - 20); // the end of the pixel data is lost
    std::ofstream(dir.path() + "/spr_10.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    const Image later = varied(2, 2);
    ASSERT_TRUE(write_png(dir.path() + "/spr_11.png", later, err)) << err;
    reload();
    EXPECT_TRUE(errors.empty()) << errors[0];
    EXPECT_TRUE(gfx.sprite_is_placeholder(10));
    ASSERT_NE(gfx.sprite_frames(10), nullptr);
    EXPECT_EQ(gfx.sprite_frames(10)->size(), 2u);
    ASSERT_NE(gfx.sprite_frames(11), nullptr);
    EXPECT_EQ((*gfx.sprite_frames(11))[0].pixels, later.pixels);
}

// A picture not drawn for ten seconds is let go at the end of a frame and read again when it is
// drawn again; one drawn every frame stays, and so does a capture, which nothing could make again.
TEST_F(Pictures, PicturesNotDrawnForTenSecondsAreLetGo) {
    const Rgba teal{9, 99, 199, 255};
    picture_sprite(info(20, 2, 2), pattern(2, 2));
    picture_sprite(info(21, 2, 2), Image(2, 2, teal));
    int captured = -1;
    for (long f = 0; f <= 660; ++f) {
        ctx().frame = f;
        blank();
        gfx.draw_sprite(20, 0, 0, 0);
        if (f == 0) {
            gfx.draw_sprite(21, 0, 4, 0);
            captured =
                gfx.sprite_create_from_surface(application_surface, 4, 0, 2, 2, false, false, 0, 0);
        }
        gfx.end_frame();
        if (f == 600) {
            EXPECT_TRUE(gfx.sprite_is_decoded(21)) << "not yet ten seconds";
        }
    }
    EXPECT_TRUE(gfx.sprite_is_decoded(20));
    EXPECT_FALSE(gfx.sprite_is_decoded(21));
    EXPECT_TRUE(gfx.sprite_is_decoded(captured));
    blank();
    gfx.draw_sprite(21, 0, 4, 0);
    gfx.draw_sprite(captured, 0, 8, 0);
    EXPECT_EQ(px(5, 1), teal) << "read again";
    EXPECT_EQ(px(9, 1), teal) << "the capture kept";
}

// A large picture of few colours is held packed, a byte a pixel, and a frame is made whole only
// while it is drawn (let go when not drawn for a second); one of more colours is held whole. Either
// way every frame is the one cut from the file.
TEST_F(Pictures, LargePicturesOfFewColoursAreMadeAFrameAtATime) {
    constexpr int side = 256, frames = 10; // 2.5 MB of pixels
    constexpr std::size_t frame_bytes = std::size_t{side} * side * sizeof(Rgba);
    for (const bool few : {true, false}) {
        SCOPED_TRACE(few ? "few colours" : "many colours");
        const int number = few ? 30 : 31;
        Image strip(side * frames, side);
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < strip.width; ++x)
                strip.at(x, y) =
                    few ? Rgba{static_cast<std::uint8_t>(40 * (x / side)),
                               static_cast<std::uint8_t>(50 * (y / 64)), 7,
                               static_cast<std::uint8_t>(x % 3 == 0 ? 0 : 255 / (x % 3))}
                        : Rgba{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y),
                               static_cast<std::uint8_t>(x / side), 255};
        picture_sprite(info(number, side, side, frames), strip);
        ASSERT_TRUE(errors.empty()) << errors[0];
        const std::size_t before = gfx.picture_bytes();
        std::string err;
        std::vector<Image> want;
        ASSERT_TRUE(cut_strip(strip, *table.find(number), want, err)) << err;
        const std::size_t whole = frame_bytes * frames, packed = whole / sizeof(Rgba);

        ctx().frame = 0;
        gfx.surface_resize(application_surface, side, side);
        blank();
        gfx.draw_sprite(number, 3, 0, 0);
        gfx.end_frame();
        EXPECT_EQ(gfx.picture_bytes() - before, few ? packed + frame_bytes : whole);
        const auto* all = gfx.sprite_frames(number);
        ASSERT_NE(all, nullptr);
        ASSERT_EQ(all->size(), want.size());
        for (std::size_t f = 0; f < want.size(); ++f)
            EXPECT_TRUE((*all)[f].pixels == want[f].pixels) << "frame " << f;
        // a second of drawing frame 3 alone lets the others go
        for (long f = 1; f <= 60; ++f) {
            ctx().frame = f;
            blank();
            gfx.draw_sprite(number, 3, 0, 0);
            gfx.end_frame();
        }
        EXPECT_EQ(gfx.picture_bytes() - before, few ? packed + frame_bytes : whole);
        gfx.draw_sprite(number, 5, 0, 0);
        int opaque = 0; // those drawn as they are over the black surface
        for (const int y : {1, 70, 255})
            for (int x = 0; x < side; ++x)
                if (want[5].at(x, y).a == 255) {
                    ++opaque;
                    ASSERT_EQ(px(x, y), want[5].at(x, y)) << x << "," << y;
                }
        EXPECT_GT(opaque, 100);
        gfx.sprite_delete(number);
    }
}

TEST_F(Pictures, MissingFileIsReported) {
    SpriteInfo s = info(7, 4, 4);
    s.file = "nowhere/missing.png";
    table.add(s);
    reload();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("missing.png"), std::string::npos);
    EXPECT_TRUE(gfx.sprite_is_placeholder(7));
}

TEST_F(Pictures, PlaceholderArtShowsTheMaskBox) {
    SpriteInfo s = info(8, 16, 12, 2);
    s.bbox_left = 3;
    s.bbox_top = 2;
    s.bbox_right = 12;
    s.bbox_bottom = 10;
    table.add(s);
    table.add(info(9, 16, 12, 1));
    reload();
    EXPECT_TRUE(errors.empty());
    EXPECT_TRUE(gfx.sprite_is_placeholder(8));
    const auto& frames = *gfx.sprite_frames(8);
    ASSERT_EQ(frames.size(), 2u);
    const Image& f = frames[0];
    ASSERT_EQ(f.width, 16);
    ASSERT_EQ(f.height, 12);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 16; ++x) {
            const bool in_box = x >= 3 && x <= 12 && y >= 2 && y <= 10;
            if (in_box)
                EXPECT_EQ(f.at(x, y).a, 255) << x << "," << y;
            else
                EXPECT_LT(f.at(x, y).a, 255) << x << "," << y;
        }
    EXPECT_FALSE(frames[0].pixels == frames[1].pixels) << "frames tell themselves apart";
    // the box's edge is darker than its inside
    EXPECT_LT(int(f.at(3, 6).r) + f.at(3, 6).g + f.at(3, 6).b,
              int(f.at(4, 3).r) + f.at(4, 3).g + f.at(4, 3).b);
    // a picture that does not look the same mirrored
    bool asymmetric = false;
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 16; ++x)
            asymmetric = asymmetric || !(f.at(x, y) == f.at(15 - x, y));
    EXPECT_TRUE(asymmetric);
    // and each sprite its own colour
    EXPECT_FALSE(frames[0].at(5, 5) == (*gfx.sprite_frames(9))[0].at(5, 5));
}

TEST_F(Pictures, PlaceholderColoursAreDistinct) {
    std::set<std::tuple<int, int, int>> seen;
    for (int n = 0; n < 64; ++n) {
        const Rgba c = placeholder_colour(n);
        seen.emplace(c.r, c.g, c.b);
    }
    EXPECT_EQ(seen.size(), 64u);
}

TEST_F(Pictures, RampPlaceholderShowsTheSlope) {
    SpriteInfo s = info(10, 16, 16);
    s.shape = MaskShape::RampRight;
    s.precise = true;
    table.add(s);
    reload();
    const SpriteInfo* stored = table.find(10);
    ASSERT_FALSE(stored->masks.empty());
    const Image& f = (*gfx.sprite_frames(10))[0];
    for (int y = 1; y < 15; ++y)
        for (int x = 1; x < 15; ++x)
            EXPECT_EQ(f.at(x, y).a == 255, stored->masks[0].at(x, y)) << x << "," << y;
}

TEST_F(Pictures, PreciseShapesComeFromThePicture) {
    Image strip(4, 2); // two 2x2 frames, a different pixel solid in each
    strip.at(0, 0) = {9, 9, 9, 255};
    strip.at(3, 1) = {9, 9, 9, 1}; // any alpha counts
    SpriteInfo s = info(11, 2, 2, 2);
    s.shape = MaskShape::Picture;
    s.precise = true;
    picture_sprite(s, strip);
    const SpriteInfo* stored = table.find(11);
    ASSERT_EQ(stored->masks.size(), 2u);
    EXPECT_TRUE(stored->masks[0].at(0, 0));
    EXPECT_FALSE(stored->masks[0].at(1, 1));
    EXPECT_TRUE(stored->masks[1].at(1, 1));
    EXPECT_FALSE(stored->masks[1].at(0, 0));
    EXPECT_EQ(stored->mask_for(1), &stored->masks[1]);
}

TEST_F(Pictures, PreciseShapeOfAPlaceholderIsItsMaskBox) {
    SpriteInfo s = info(12, 8, 8);
    s.bbox_left = s.bbox_top = 2;
    s.bbox_right = s.bbox_bottom = 5;
    s.shape = MaskShape::Picture;
    s.precise = true;
    table.add(s);
    reload();
    const SpriteInfo* stored = table.find(12);
    ASSERT_EQ(stored->masks.size(), 1u);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(stored->masks[0].at(x, y), x >= 2 && x <= 5 && y >= 2 && y <= 5);
}

TEST_F(Pictures, SpriteAddedLaterGetsItsPictureOnFirstDraw) {
    table.add(info(13, 3, 3));
    blank();
    draw_sprite(13, 0, 0, 0);
    EXPECT_FALSE(lit().empty());
    EXPECT_TRUE(gfx.sprite_is_placeholder(13));
    table.add(info(13, 5, 4, 2)); // given again with another size
    ASSERT_EQ(gfx.sprite_frames(13)->size(), 2u);
    EXPECT_EQ((*gfx.sprite_frames(13))[1].width, 5);
    EXPECT_EQ((*gfx.sprite_frames(13))[1].height, 4);
}

TEST_F(Pictures, FontFromASpritesFrames) {
    Image strip(6, 3, Rgba{255, 255, 255, 255}); // two solid 3x3 glyphs
    picture_sprite(info(14, 3, 3, 2), strip);
    const int font = font_add_sprite(14, 'A', false, 1);
    ASSERT_GE(font, 0);
    draw_set_font(font);
    EXPECT_EQ(string_width("AB"), 8); // 3 + 1 and 3 + 1
    blank();
    draw_text(0, 0, "AB");
    EXPECT_EQ(lit().size(), 18u);
    EXPECT_EQ(font_add_sprite(99, 'A', false, 0), -1);
}

} // namespace
