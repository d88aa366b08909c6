// The headless mixer: no sound card, but the voices the Audio service started, with their gain
// and pause state, and a software mix that tests can read (it saturates like SDL_mixer's).
// Recorded files are not decoded: their voices are silent.
#pragma once

#include "engine/audio/limiter.hpp"
#include "engine/backend/audio_device.hpp"

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace eng {

class HeadlessAudioDevice final : public AudioDevice {
public:
    explicit HeadlessAudioDevice(int rate = 44100) : rate_(rate) {}

    void reserve_channels(int count) override;
    bool load_pcm(SoundId sound, const Pcm& pcm) override;
    bool load_file(SoundId sound, const std::string& path) override;
    void unload(SoundId sound) override;
    VoiceId start(SoundId sound, double gain, bool loop) override;
    void set_gain(VoiceId voice, double gain) override;
    void set_paused(VoiceId voice, bool paused) override;
    void stop(VoiceId voice) override;
    void set_master_gain(double gain) override {
        master_ = gain;
        limiter_.set_gain(gain);
    }
    bool is_sounding(VoiceId voice) const override { return voices_.count(voice) != 0; }

    struct Voice {
        SoundId sound = -1;
        double gain = 1;
        bool loop = false;
        bool paused = false;
        std::size_t position = 0; // in samples
    };
    const Voice* voice(VoiceId id) const;
    const std::map<VoiceId, Voice>& voices() const { return voices_; }
    std::size_t voice_count() const { return voices_.size(); }
    double master_gain() const { return master_; }
    int channels() const { return channels_; }
    int rate() const { return rate_; }
    bool has_samples(SoundId sound) const;
    const std::string* file_of(SoundId sound) const;

    // Mixes the next n samples of every unpaused voice (mono), scaled by voice gain, clipping at
    // the 16-bit limits, then by the master gain as the SDL mixer applies it (a boost capped and
    // limited), and moves them on; a non-looping voice that runs out stops sounding.
    std::vector<std::int16_t> mix(std::size_t n);

private:
    struct Loaded {
        std::vector<std::int16_t> samples;
        std::string file;
    };
    int rate_;
    int channels_ = 0;
    double master_ = 1;
    MasterLimiter limiter_{rate_};
    std::map<SoundId, Loaded> sounds_;
    std::map<VoiceId, Voice> voices_;
    VoiceId next_voice_ = 1;
};

} // namespace eng
