// Makes the samples of a table sound from its description (tone, sweep, noise, jingle, silence).
// The output depends only on the description, so every run sounds the same.
#pragma once

#include "engine/audio/sound_table.hpp"
#include "engine/backend/audio_device.hpp"

namespace eng {

inline constexpr int synth_rate = 44100;

// The samples of a synthesized sound, round(dur * rate) of them; empty for kind=file.
Pcm synthesize(const SoundDesc& desc, int rate = synth_rate);

} // namespace eng
