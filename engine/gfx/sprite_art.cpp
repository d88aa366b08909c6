/*
 * Turns a picture holding equal frames side by side into separate images or palette-indexed
 * frames, and draws placeholder frames from a sprite's size, box and mask alone. Each way of
 * loading passes the picture size through the same fit check before any frame is cut. The
 * row-by-row loaders hand two callbacks to the PNG reader: one checks the size and allocates the
 * frames, the other spreads each row across them. Loaded frames gather in a local and move to the
 * caller's output only on success, so a failed load leaves that output as it was.
 */
#include "engine/gfx/sprite_art.hpp"

#include "engine/gfx/png_io.hpp"

#include <algorithm>
#include <cmath>

namespace eng {

// Both dimensions must match exactly: 4 frames of 32x48 need a 128x48 picture, and a larger one is
// refused too. Error is written only on a mismatch.
bool strip_fits(int width, int height, const SpriteInfo& s, std::string& error) {
    const long want_w = long(s.frames) * s.width;
    if (width == want_w && height == s.height) return true;
    error = "picture is " + std::to_string(width) + "x" + std::to_string(height) + ", expected " +
            std::to_string(want_w) + "x" + std::to_string(s.height) + " (" +
            std::to_string(s.frames) + " frames of " + std::to_string(s.width) + "x" +
            std::to_string(s.height) + ")";
    return false;
}

// The size is compared only once it has been read, so error holds either the reader's message or
// the mismatch, and no frames are built.
bool check_strip(const std::string& path, const SpriteInfo& s, std::string& error) {
    int w = 0, h = 0;
    return read_png_size(path, w, h, error) && strip_fits(w, h, s, error);
}

bool cut_strip(const Image& strip, const SpriteInfo& s, std::vector<Image>& frames,
               std::string& error) {
    if (!strip_fits(strip.width, strip.height, s, error)) return false;
    std::vector<Image> out;
    out.reserve(static_cast<std::size_t>(s.frames));
    for (int f = 0; f < s.frames; ++f) {
        Image frame(s.width, s.height);
        for (int y = 0; y < s.height; ++y) {
            // Frame f starts f frame widths into the strip's row. With 4 frames of width 32, row 1
            // of frame 2 begins at pixel 1*128 + 2*32 = 192.
            const Rgba* src =
                &strip.pixels[std::size_t(y) * strip.width + std::size_t(f) * s.width];
            std::copy(src, src + s.width, &frame.pixels[std::size_t(y) * s.width]);
        }
        out.push_back(std::move(frame));
    }
    frames = std::move(out);
    return true;
}

// Tries the row reader first and falls back to decoding the whole picture. The first attempt
// reports nothing, so error always comes from the second.
bool load_strip(const std::string& path, const SpriteInfo& s, std::vector<Image>& frames,
                std::string& error) {
    // A plain file is cut row by row: the whole strip never stands beside its frames.
    std::vector<Image> cut;
    const auto begin = [&](int width, int height) {
        std::string unused; // a strip that does not fit is told by the whole decode below
        if (!strip_fits(width, height, s, unused)) return false;
        cut.assign(static_cast<std::size_t>(s.frames), Image(s.width, s.height));
        return true;
    };
    // Relies on begin having sized the frames, since it writes straight into their pixels.
    const auto row = [&](int y, const Rgba* pixels) {
        for (std::size_t f = 0; f < cut.size(); ++f) {
            const Rgba* src = pixels + f * std::size_t(s.width);
            std::copy(src, src + s.width, &cut[f].pixels[std::size_t(y) * s.width]);
        }
    };
    if (read_plain_png_rows(path, begin, row)) {
        frames = std::move(cut);
        return true;
    }
    // Destroys the partly filled frames before the whole strip is decoded, so both are not held at
    // once.
    cut = {};
    Image strip;
    if (!read_png(path, strip, error)) return false;
    return cut_strip(strip, s, frames, error);
}

// Gives each distinct RGBA value a palette entry in order of first appearance and stores one byte
// per pixel. A 257th colour makes the load fail. False comes without a message, whatever the
// cause.
bool load_packed_strip(const std::string& path, const SpriteInfo& s, PackedStrip& out) {
    PackedStrip packed;
    // colour -> palette index + 1, open addressing over a table four times the palette's size
    constexpr std::size_t slots = 1024;
    std::vector<std::uint32_t> keys(slots);
    std::vector<std::uint16_t> index(slots, 0);
    bool fits = true;
    const auto begin = [&](int width, int height) {
        std::string unused;
        if (!strip_fits(width, height, s, unused)) return false;
        packed.width = s.width;
        packed.height = s.height;
        packed.frames.assign(static_cast<std::size_t>(s.frames),
                             std::vector<std::uint8_t>(std::size_t(s.width) * s.height));
        return true;
    };
    const auto row = [&](int y, const Rgba* pixels) {
        // The callback returns nothing and so cannot stop the reader; once the palette has
        // overflowed, the remaining rows are skipped here.
        if (!fits) return;
        for (std::size_t f = 0; f < packed.frames.size(); ++f) {
            const Rgba* src = pixels + f * std::size_t(s.width);
            std::uint8_t* dst = &packed.frames[f][std::size_t(y) * s.width];
            for (int x = 0; x < s.width; ++x) {
                const Rgba p = src[x];
                const std::uint32_t key = std::uint32_t{p.r} | std::uint32_t{p.g} << 8 |
                                          std::uint32_t{p.b} << 16 | std::uint32_t{p.a} << 24;
                // The product wraps at 32 bits, so the shift leaves a slot from 0 to 1023,
                // matching the table size.
                std::size_t slot = (key * 2654435761u) >> 22; // the top 10 bits
                // An index of 0 marks a free slot. At most 256 of the 1024 slots are ever taken,
                // so probing always reaches a match or a free one.
                while (index[slot] != 0 && keys[slot] != key)
                    slot = (slot + 1) % slots;
                if (index[slot] == 0) {
                    if (packed.palette.size() == 256) {
                        fits = false;
                        return;
                    }
                    packed.palette.push_back(p);
                    keys[slot] = key;
                    // The size after the push is the new index plus one, up to 256, which is why
                    // the table holds 16-bit values while pixels need only 8.
                    index[slot] = static_cast<std::uint16_t>(packed.palette.size());
                }
                dst[x] = static_cast<std::uint8_t>(index[slot] - 1);
            }
        }
    };
    if (!read_plain_png_rows(path, begin, row) || !fits) return false;
    out = std::move(packed);
    return true;
}

// The frame number is not checked and must be below the strip's frame count.
Image unpack_frame(const PackedStrip& strip, std::size_t frame) {
    Image img(strip.width, strip.height);
    const std::vector<std::uint8_t>& from = strip.frames[frame];
    for (std::size_t k = 0; k < from.size(); ++k)
        img.pixels[k] = strip.palette[from[k]];
    return img;
}

// Converts a hue with fixed saturation and brightness to opaque RGB. Number 0 gives (235, 82, 82);
// number 1 has hue 3.708, sector 3, and gives (82, 127, 235). Negative numbers share the colour of
// 0.
Rgba placeholder_colour(int number) {
    // golden-ratio steps around the hue circle keep neighbouring numbers apart
    const double hue = std::fmod(std::max(0, number) * 0.6180339887498949, 1.0) * 6.0;
    const double sat = 0.65, val = 0.92;
    const int sector = static_cast<int>(hue) % 6;
    const double f = hue - std::floor(hue);
    const double p = val * (1 - sat), q = val * (1 - sat * f), t = val * (1 - sat * (1 - f));
    double r = val, g = t, b = p;
    switch (sector) {
    case 0:
        r = val, g = t, b = p;
        break;
    case 1:
        r = q, g = val, b = p;
        break;
    case 2:
        r = p, g = val, b = t;
        break;
    case 3:
        r = p, g = q, b = val;
        break;
    case 4:
        r = t, g = p, b = val;
        break;
    default:
        r = val, g = p, b = q;
        break;
    }
    auto byte = [](double v) { return static_cast<std::uint8_t>(std::lround(v * 255)); };
    return Rgba{byte(r), byte(g), byte(b), 255};
}

namespace {

Rgba scaled(Rgba c, double k) {
    auto ch = [k](std::uint8_t v) {
        return static_cast<std::uint8_t>(std::clamp(std::lround(v * k), 0L, 255L));
    };
    return Rgba{ch(c.r), ch(c.g), ch(c.b), c.a};
}

// Moves each channel three fifths of the way to 255 in whole numbers, so it cannot overflow: 82
// becomes 82 + 173*3/5 = 185.
Rgba lighter(Rgba c) {
    auto ch = [](std::uint8_t v) { return static_cast<std::uint8_t>(v + (255 - v) * 3 / 5); };
    return Rgba{ch(c.r), ch(c.g), ch(c.b), 255};
}

} // namespace

// Builds one base picture and copies it for every frame, adding only the tick. Sizes and frame
// count below 1 are raised to 1, so there is always at least one frame.
std::vector<Image> placeholder_frames(const SpriteInfo& s) {
    const int w = std::max(1, s.width), h = std::max(1, s.height);
    // the solid region: the geometric shape where there is one, else the mask box
    std::vector<std::uint8_t> solid(std::size_t(w) * h, 0);
    const PixelMask* shape =
        s.shape != MaskShape::Rect && s.shape != MaskShape::Picture && !s.masks.empty()
            ? &s.masks[0]
            : nullptr;
    // Clamping keeps the box inside the picture. If left still exceeds right, or top exceeds
    // bottom, the box test marks nothing solid.
    const int l = std::clamp(s.bbox_left, 0, w - 1), r = std::clamp(s.bbox_right, 0, w - 1);
    const int t = std::clamp(s.bbox_top, 0, h - 1), b = std::clamp(s.bbox_bottom, 0, h - 1);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            solid[std::size_t(y) * w + x] =
                shape ? shape->at(x, y) : (x >= l && x <= r && y >= t && y <= b);
    auto is_solid = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < w && y < h && solid[std::size_t(y) * w + x];
    };

    const Rgba body = placeholder_colour(s.number);
    const Rgba edge = scaled(body, 0.55);
    const Rgba mark = lighter(body);
    Image base(w, h);
    // Outlines the full picture faintly, before the solid region is painted so that the region
    // covers it where they meet.
    if (s.shape != MaskShape::Picture) {
        const Rgba faint{body.r, body.g, body.b, 96};
        for (int x = 0; x < w; ++x)
            base.at(x, 0) = base.at(x, h - 1) = faint;
        for (int y = 0; y < h; ++y)
            base.at(0, y) = base.at(w - 1, y) = faint;
    }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (!is_solid(x, y)) continue;
            // Positions outside the picture count as not solid, so a region touching the picture's
            // side still gets its dark edge there.
            const bool border = !is_solid(x - 1, y) || !is_solid(x + 1, y) || !is_solid(x, y - 1) ||
                                !is_solid(x, y + 1);
            base.at(x, y) = border ? edge : body;
        }
    // an arrow pointing right, wide at its left end
    const int bw = r - l + 1, bh = b - t + 1;
    if (bw >= 6 && bh >= 6) {
        const int xl = l + bw / 4, xr = r - bw / 4;
        const double cy = (t + b) / 2.0, half = bh / 4.0;
        for (int x = xl; x <= xr; ++x) {
            // The half height shrinks linearly to 0 at the tip. For a 32x32 box at the origin, x
            // runs from 8 to 23: column 8 marks rows 8 to 23, and column 23 marks none because the
            // centre 15.5 falls between rows.
            const double hh = half * (xr - x) / std::max(1, xr - xl);
            for (int y = static_cast<int>(std::ceil(cy - hh)); y <= static_cast<int>(cy + hh); ++y)
                if (is_solid(x, y)) base.at(x, y) = mark;
        }
    }
    std::vector<Image> frames;
    const int count = std::max(1, s.frames);
    frames.reserve(static_cast<std::size_t>(count));
    for (int f = 0; f < count; ++f) {
        Image img = base;
        if (count > 1 && bw >= 3 && bh >= 3) {
            // a tick along the bottom of the box that walks with the frame
            const int tx = l + 1 + f * std::max(1, bw - 2) / count;
            for (int y = std::max(t + 1, b - 2); y < b; ++y)
                if (is_solid(tx, y)) img.at(tx, y) = Rgba{255, 255, 255, 255};
        }
        frames.push_back(std::move(img));
    }
    return frames;
}

// Makes one mask per frame in the same order. Pixels are passed as raw bytes with a row stride of
// width*4, which holds only while Rgba is exactly four bytes.
std::vector<PixelMask> masks_from_frames(const std::vector<Image>& frames) {
    std::vector<PixelMask> masks;
    masks.reserve(frames.size());
    for (const Image& f : frames)
        masks.push_back(mask_from_alpha(reinterpret_cast<const std::uint8_t*>(f.pixels.data()),
                                        f.width, f.height, f.width * 4));
    return masks;
}

} // namespace eng
