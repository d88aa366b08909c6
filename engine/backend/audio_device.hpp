// What the runner asks of a mixer. The Audio service keeps all bookkeeping (what plays, paused,
// gains, when a sound ends); a device only makes the noise, so the headless model and the SDL
// mixer give the game the same observable state.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace eng {

using SoundId = int; // a sound number of the table or a stream index
using VoiceId = int; // one sounding voice inside a device
inline constexpr VoiceId no_voice = -1;

// Mono 16-bit samples, as the effect synthesizer makes them.
struct Pcm {
    int rate = 44100;
    std::vector<std::int16_t> samples;
};

class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    // At least this many voices must be able to sound at once.
    virtual void reserve_channels(int count) = 0;
    // Gives the device the samples of a sound (replacing what it had under that id).
    virtual bool load_pcm(SoundId sound, const Pcm& pcm) = 0;
    // Binds a sound to a file (Ogg Vorbis or WAV); the device may decode it lazily.
    virtual bool load_file(SoundId sound, const std::string& path) = 0;
    virtual void unload(SoundId sound) = 0;

    // Starts a voice; no_voice when the sound cannot be heard (nothing loaded, no free channel).
    virtual VoiceId start(SoundId sound, double gain, bool loop) = 0;
    virtual void set_gain(VoiceId voice, double gain) = 0;
    virtual void set_paused(VoiceId voice, bool paused) = 0;
    virtual void stop(VoiceId voice) = 0;
    // Scales the whole mix; above 1 the mix saturates.
    virtual void set_master_gain(double gain) = 0;
    // Still making noise (a paused voice counts). Diagnostics only: the Audio service decides
    // by itself when a sound has ended.
    virtual bool is_sounding(VoiceId voice) const = 0;
};

} // namespace eng
