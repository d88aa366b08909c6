// Lengths of recorded sounds, read from the file headers without decoding, so the headless
// model knows when a stream ends exactly as the SDL mixer's bookkeeping does.
#pragma once

#include <optional>
#include <string>

namespace eng {

// The length in seconds of an Ogg Vorbis or RIFF WAV file; nullopt with why set when the file
// cannot be read or is neither.
std::optional<double> sound_file_seconds(const std::string& path, std::string& why);

} // namespace eng
