// PNG files as RGBA images (libpng; no SDL needed). Files are read whole within the limit of a
// picture (engine/core/file_read.hpp), and written as the saves are, by a rename.
#pragma once

#include "engine/gfx/image.hpp"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace eng {

// Reads any PNG as 8-bit RGBA. On failure returns false, leaves out alone and says why in error.
bool read_png(const std::string& path, Image& out, std::string& error);
bool decode_png(const std::uint8_t* data, std::size_t size, Image& out, std::string& error);
// Reads only the size of a PNG, failing where read_png would fail before decoding.
bool read_png_size(const std::string& path, int& width, int& height, std::string& error);
// Reads a PNG that needs no conversion but its palette's (8-bit RGBA or 8-bit palette, not
// interlaced, sRGB's gamma or none, no colour profile or significant-bits chunk) one row at a time,
// so that no whole picture is held: begin(width, height) once (false stops), then row(y, pixels)
// for each row. False for every other file, for a fault and when begin refuses: read_png then
// decodes it whole and says what is wrong.
bool read_plain_png_rows(const std::string& path, const std::function<bool(int, int)>& begin,
                         const std::function<void(int, const Rgba*)>& row);
bool decode_plain_png_rows(const std::uint8_t* data, std::size_t size,
                           const std::function<bool(int, int)>& begin,
                           const std::function<void(int, const Rgba*)>& row);

// Writes img as an 8-bit RGBA PNG, atomically: the old file stays whole when the write fails,
// and a path that is not a regular file (a device, a pipe) is refused.
bool write_png(const std::string& path, const Image& img, std::string& error);
bool encode_png(const Image& img, std::vector<std::uint8_t>& out, std::string& error);

} // namespace eng
