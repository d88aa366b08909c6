// Sprite pictures: frames cut from a PNG strip, or placeholder art where the data package has no
// picture, so that every sprite of the table draws something recognisable.
#pragma once

#include "engine/collision/sprites.hpp"
#include "engine/gfx/image.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace eng {

// Cuts s.frames frames of s.width x s.height, side by side, out of strip. Returns false (and
// says why) when the strip is not exactly frames*width by height.
bool cut_strip(const Image& strip, const SpriteInfo& s, std::vector<Image>& frames,
               std::string& error);

// Whether a width by height strip holds the sprite's frames side by side; else says why as
// cut_strip does.
bool strip_fits(int width, int height, const SpriteInfo& s, std::string& error);
// What load_strip would say against the file, from its size alone (no decoding).
bool check_strip(const std::string& path, const SpriteInfo& s, std::string& error);

// Reads and cuts the strip at path.
bool load_strip(const std::string& path, const SpriteInfo& s, std::vector<Image>& frames,
                std::string& error);

// A strip's frames as indices into one palette of at most 256 colours: a quarter of the memory
// of its pixels, each frame made whole when it is drawn.
struct PackedStrip {
    int width = 0, height = 0; // of a frame
    std::vector<Rgba> palette;
    std::vector<std::vector<std::uint8_t>> frames;
};
// Reads the strip at path packed; false for a strip of more colours, a file that row-by-row
// reading does not take (see read_plain_png_rows) and a fault, which load_strip then tells.
bool load_packed_strip(const std::string& path, const SpriteInfo& s, PackedStrip& out);
Image unpack_frame(const PackedStrip& strip, std::size_t frame);

// Generated art: the sprite's mask shape filled in a colour of its own (from its number), a
// darker frame around the mask box, an arrow pointing right (so that mirroring shows) and a tick
// that moves with the frame number. The sprite's full size is traced faintly unless the shape is
// Picture, whose collision mask is taken from this art.
std::vector<Image> placeholder_frames(const SpriteInfo& s);
Rgba placeholder_colour(int number);

// The precise collision shapes of a Picture sprite: one per frame, from the frames' alpha.
std::vector<PixelMask> masks_from_frames(const std::vector<Image>& frames);

} // namespace eng
