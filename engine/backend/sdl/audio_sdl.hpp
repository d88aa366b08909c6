// The SDL_mixer device: one mixer channel per voice, effects as chunks made from the
// synthesized samples, and recorded files (music and voice streams) decoded into chunks when
// first played, so several streams sound at once. A few decoded files stay cached; the least
// recently used one that is not sounding is freed beyond that. The master gain scales the
// final mix with saturation. Open one device at a time.
#pragma once

#include "engine/backend/audio_device.hpp"

#include <cstddef>
#include <memory>

namespace eng {

class SdlAudioDevice final : public AudioDevice {
public:
    struct Options {
        int frequency = 44100;
        int buffer_samples = 1024;
        std::size_t cached_files = 4; // decoded files kept while not sounding
    };
    // Opens the sound device; on failure says what failed and stays silent (ok() is false).
    SdlAudioDevice();
    explicit SdlAudioDevice(Options options);
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    bool ok() const;

    void reserve_channels(int count) override;
    bool load_pcm(SoundId sound, const Pcm& pcm) override;
    bool load_file(SoundId sound, const std::string& path) override;
    void unload(SoundId sound) override;
    VoiceId start(SoundId sound, double gain, bool loop) override;
    void set_gain(VoiceId voice, double gain) override;
    void set_paused(VoiceId voice, bool paused) override;
    void stop(VoiceId voice) override;
    void set_master_gain(double gain) override;
    bool is_sounding(VoiceId voice) const override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace eng
