/*
 * Models a mixer in memory: sounds and voices sit in two maps, and voices move on only when mix is
 * called. A voice names its sound by number and keeps its own position in the samples. The channel
 * count is merely recorded and does not limit how many voices start. The master gain is applied by
 * the limiter after the voices are summed.
 */
#include "engine/backend/headless/audio_headless.hpp"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
constexpr std::int32_t sample_max = 32767, sample_min = -32768;
std::int32_t clip(std::int64_t v) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, sample_min, sample_max));
}
} // namespace

void HeadlessAudioDevice::reserve_channels(int count) {
    channels_ = std::max(channels_, count);
}

bool HeadlessAudioDevice::load_pcm(SoundId sound, const Pcm& pcm) {
    Loaded l;
    if (pcm.rate == rate_ || pcm.rate <= 0) {
        l.samples = pcm.samples;
    } else { // nearest sample is enough for a model
        // 100 samples at 22050 become 200 at 44100, and output 199 reads input 99. The min below
        // guards the last index when n was rounded up; empty input gives n = 0 and skips the loop.
        auto n = static_cast<std::size_t>(
            std::llround(static_cast<double>(pcm.samples.size()) * rate_ / pcm.rate));
        l.samples.resize(n);
        for (std::size_t i = 0; i < n; ++i)
            l.samples[i] = pcm.samples[std::min(pcm.samples.size() - 1,
                                                i * static_cast<std::size_t>(pcm.rate) /
                                                    static_cast<std::size_t>(rate_))];
    }
    sounds_[sound] = std::move(l);
    return true;
}

bool HeadlessAudioDevice::load_file(SoundId sound, const std::string& path) {
    sounds_[sound] = Loaded{{}, path};
    return true;
}

void HeadlessAudioDevice::unload(SoundId sound) {
    // The voices must go too, because mix looks up each voice's sound with at(), which throws for
    // a missing one.
    std::erase_if(voices_, [&](const auto& v) { return v.second.sound == sound; });
    sounds_.erase(sound);
}

VoiceId HeadlessAudioDevice::start(SoundId sound, double gain, bool loop) {
    if (!sounds_.count(sound)) return no_voice;
    // Ids only count up, so the id of an ended voice finds nothing in the setters.
    VoiceId id = next_voice_++;
    voices_[id] = Voice{sound, gain, loop, false, 0};
    return id;
}

void HeadlessAudioDevice::set_gain(VoiceId voice, double gain) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.gain = gain;
}

void HeadlessAudioDevice::set_paused(VoiceId voice, bool paused) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.paused = paused;
}

void HeadlessAudioDevice::stop(VoiceId voice) {
    voices_.erase(voice);
}

const HeadlessAudioDevice::Voice* HeadlessAudioDevice::voice(VoiceId id) const {
    auto it = voices_.find(id);
    return it == voices_.end() ? nullptr : &it->second;
}

bool HeadlessAudioDevice::has_samples(SoundId sound) const {
    auto it = sounds_.find(sound);
    return it != sounds_.end() && !it->second.samples.empty();
}

const std::string* HeadlessAudioDevice::file_of(SoundId sound) const {
    auto it = sounds_.find(sound);
    return it == sounds_.end() || it->second.file.empty() ? nullptr : &it->second.file;
}

std::vector<std::int16_t> HeadlessAudioDevice::mix(std::size_t n) {
    // Like SDL_mixer: each voice is scaled to a volume of 0..128 and added with clipping; the
    // master gain then scales the sum as the SDL device's post-mix does.
    std::vector<std::int32_t> acc(n, 0);
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& v = it->second;
        const auto& samples = sounds_.at(v.sound).samples;
        if (v.paused || (samples.empty() && v.loop)) { // a silent loop sounds on, silently
            ++it;
            continue;
        }
        // Gain 0.4 gives volume 51, so a sample of 10000 adds 3984.
        const std::int64_t volume = std::lround(std::clamp(v.gain, 0.0, 1.0) * 128);
        for (std::size_t i = 0; i < n && !samples.empty(); ++i) {
            if (v.position >= samples.size()) {
                if (!v.loop) break;
                v.position = 0;
            }
            // Clipping after each voice makes the order matter: 30000, 10000 and -10000 sum to
            // 22767, not 30000.
            acc[i] = clip(acc[i] + samples[v.position++] * volume / 128);
        }
        // A voice without samples that does not loop also ends here, at its first unpaused mix.
        if (!v.loop && v.position >= samples.size())
            it = voices_.erase(it);
        else
            ++it;
    }
    std::vector<std::int16_t> out(n);
    // The second clip is needed because 1.0 scales to 32768, one above the largest sample.
    for (std::size_t i = 0; i < n; ++i)
        out[i] = static_cast<std::int16_t>(
            clip(std::llround(limiter_.process(acc[i] / 32768.0) * 32768.0)));
    return out;
}

} // namespace eng
