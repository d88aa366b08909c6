// Lengths of recorded sounds, read from the file headers without decoding, so the headless
// model knows when a stream ends exactly as the SDL mixer's bookkeeping does.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace eng {

// The length in seconds of an Ogg Vorbis or RIFF WAV file, told by its first bytes whatever its
// name; nullopt with why set when the file cannot be read (not a regular file, larger than a
// sound file may be) or is neither.
std::optional<double> sound_file_seconds(const std::string& path, std::string& why);
// The same for the bytes of a whole file.
std::optional<double> sound_bytes_seconds(std::string_view bytes, std::string& why);

} // namespace eng
