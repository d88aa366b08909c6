/*
 * Plays sounds through SDL_mixer. Synthesized samples are wrapped as a WAV in memory and decoded
 * on loading; a file is only noted then and decoded when first started, and idle decoded files
 * beyond a limit are freed again. A table holds the last voice started on each mixer channel, so
 * calls for an ended voice find no channel and do nothing. The master gain travels through an
 * atomic to the post-mix callback on the mixing thread. If the device cannot be opened, loading
 * still reports success and no voice starts.
 */
#include "engine/backend/sdl/audio_sdl.hpp"

#include "engine/audio/limiter.hpp"
#include "engine/core/file_read.hpp"
#include "engine/core/log.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace eng {

namespace {

int mixer_volume(double gain) {
    // Gains above 1 are not boosted here; 0.4 gives 51 of 128.
    return static_cast<int>(std::lround(std::clamp(gain, 0.0, 1.0) * MIX_MAX_VOLUME));
}

void put16(std::vector<std::uint8_t>& b, std::uint32_t v) {
    // Low byte first on every host, as WAV requires: 0x1234 is stored as 34 12.
    b.push_back(std::uint8_t(v & 0xff));
    b.push_back(std::uint8_t(v >> 8 & 0xff));
}
void put32(std::vector<std::uint8_t>& b, std::uint32_t v) {
    put16(b, v & 0xffff);
    put16(b, v >> 16);
}

// A mono 16-bit WAV in memory, which SDL_mixer converts to the device's format.
std::vector<std::uint8_t> wav_bytes(const Pcm& pcm) {
    std::vector<std::uint8_t> b;
    // Two bytes a sample: 3528 samples make 7056 data bytes, a RIFF size of 7092 and 7100 bytes in
    // all.
    const auto data = static_cast<std::uint32_t>(pcm.samples.size() * 2);
    const auto rate = static_cast<std::uint32_t>(pcm.rate);
    b.reserve(44 + data);
    for (char c : std::string_view("RIFF"))
        b.push_back(std::uint8_t(c));
    // The RIFF size leaves out its own 8 bytes of tag and size, hence 36 of the 44 header bytes.
    put32(b, 36 + data);
    for (char c : std::string_view("WAVEfmt "))
        b.push_back(std::uint8_t(c));
    // Length of the format fields that follow, through the bits per sample: 2 + 2 + 4 + 4 + 2 + 2.
    put32(b, 16);
    put16(b, 1); // PCM
    put16(b, 1); // mono
    put32(b, rate);
    put32(b, rate * 2); // bytes per second
    put16(b, 2);        // block align
    put16(b, 16);       // bits
    for (char c : std::string_view("data"))
        b.push_back(std::uint8_t(c));
    put32(b, data);
    for (std::int16_t s : pcm.samples)
        put16(b, static_cast<std::uint16_t>(s));
    return b;
}

} // namespace

struct SdlAudioDevice::Impl {
    struct Entry {
        Mix_Chunk* chunk = nullptr;
        std::string file; // empty for synthesized sounds
        // Keeps later starts from reading a bad file again; loading the sound anew makes a fresh
        // entry and clears it.
        bool failed = false;
        // The value of use_clock at the last start; the smallest is the first to leave the cache.
        std::uint64_t last_use = 0;
    };

    Options options;
    bool opened = false;
    bool sdl_inited_here = false;
    int mix_init_flags = 0;
    // Replaced by the opened device's format, which decides how postmix reads the stream.
    Uint16 format = AUDIO_S16SYS;
    // Written by set_master_gain and read in postmix on the mixing thread, hence atomic.
    std::atomic<float> master{1.0f};
    std::map<SoundId, Entry> sounds;
    std::vector<VoiceId> channel_voice; // the voice each mixer channel last started
    VoiceId next_voice = 1;
    std::uint64_t use_clock = 0;

    MasterLimiter limiter; // touched by the mixing thread only

    // The master gain, capped and limited: SDL_mixer's own mix saturates, then the boost of a
    // master gain above 1 goes through the limiter instead of clipping.
    static void postmix(void* udata, Uint8* stream, int len) {
        auto* self = static_cast<Impl*>(udata);
        const float m = self->master.load(std::memory_order_relaxed);
        // The new gain is handed to the limiter here rather than in set_master_gain, so the
        // limiter needs no lock.
        if (m != self->limiter.applied_gain()) self->limiter.set_gain(m);
        if (!self->limiter.active()) return;
        // len counts bytes, and the samples of all output channels are handled in one run. Formats
        // other than the two below pass through unchanged.
        if (self->format == AUDIO_S16SYS) {
            const auto n = static_cast<std::size_t>(len) / sizeof(Sint16);
            for (std::size_t i = 0; i < n; ++i) {
                Sint16 s;
                // The stream is a plain byte buffer; memcpy avoids assuming its alignment or type.
                std::memcpy(&s, stream + i * sizeof s, sizeof s);
                const double v = self->limiter.process(s / 32768.0) * 32768.0;
                // Full scale 1.0 becomes 32768, which does not fit a Sint16, so the value is
                // clamped before the cast.
                s = static_cast<Sint16>(std::lround(std::clamp(v, -32768.0, 32767.0)));
                std::memcpy(stream + i * sizeof s, &s, sizeof s);
            }
        } else if (self->format == AUDIO_F32SYS) {
            const auto n = static_cast<std::size_t>(len) / sizeof(float);
            for (std::size_t i = 0; i < n; ++i) {
                float s;
                std::memcpy(&s, stream + i * sizeof s, sizeof s);
                s = static_cast<float>(std::clamp(self->limiter.process(s), -1.0, 1.0));
                std::memcpy(stream + i * sizeof s, &s, sizeof s);
            }
        }
    }

    int channel_of(VoiceId voice) const {
        if (voice == no_voice) return -1;
        // An ended voice leaves its id in the table, so the channel must also be playing.
        // Mix_Playing counts a paused channel as playing, which lets a paused voice be found and
        // resumed.
        for (std::size_t c = 0; c < channel_voice.size(); ++c)
            if (channel_voice[c] == voice && Mix_Playing(static_cast<int>(c))) return int(c);
        return -1;
    }

    bool in_use(const Mix_Chunk* chunk) const {
        // Mix_GetChunk still returns the last chunk of a channel that has finished, so the playing
        // test is needed as well.
        for (std::size_t c = 0; c < channel_voice.size(); ++c)
            if (Mix_Playing(int(c)) && Mix_GetChunk(int(c)) == chunk) return true;
        return false;
    }

    void free_entry(Entry& e) {
        if (!e.chunk) return;
        // Channels are halted before the chunk is freed, so the mixing thread cannot read released
        // samples.
        for (std::size_t c = 0; c < channel_voice.size(); ++c)
            if (Mix_GetChunk(int(c)) == e.chunk) Mix_HaltChannel(int(c));
        Mix_FreeChunk(e.chunk);
        // A null chunk with a file name left in place makes the next start decode the file again.
        e.chunk = nullptr;
    }

    // Frees decoded files beyond the cache size, least recently used first, never one that
    // is sounding.
    void trim_cache() {
        std::vector<Entry*> decoded;
        // Synthesized sounds are passed over, because they have no file to be decoded from again.
        // Sounding files do not count towards the limit either.
        for (auto& [id, e] : sounds)
            if (e.chunk && !e.file.empty() && !in_use(e.chunk)) decoded.push_back(&e);
        if (decoded.size() <= options.cached_files) return;
        std::sort(decoded.begin(), decoded.end(),
                  [](const Entry* a, const Entry* b) { return a->last_use < b->last_use; });
        // With five idle files and a cache of three, i takes 0 and 1, the two least recently used.
        for (std::size_t i = 0; i + options.cached_files < decoded.size(); ++i)
            free_entry(*decoded[i]);
    }
};

SdlAudioDevice::SdlAudioDevice() : SdlAudioDevice(Options{}) {}

SdlAudioDevice::SdlAudioDevice(Options options) : impl_(std::make_unique<Impl>()) {
    Impl& m = *impl_;
    m.options = options;
    // SDL audio may already be running; sdl_inited_here makes the destructor shut down only what
    // was started here.
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1"); // as the window does: see its open
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            log_warn(std::string("audio: cannot start SDL audio (") + SDL_GetError() +
                     "); the game runs without sound");
            return;
        }
        m.sdl_inited_here = true;
    }
    // Missing Ogg support is no reason to give up, since synthesized sounds are loaded as WAV.
    m.mix_init_flags = Mix_Init(MIX_INIT_OGG);
    if (!(m.mix_init_flags & MIX_INIT_OGG))
        log_warn(std::string("audio: SDL_mixer has no Ogg Vorbis support (") + Mix_GetError() +
                 "); music and voices stay silent");
    if (Mix_OpenAudio(options.frequency, AUDIO_S16SYS, 2, options.buffer_samples) != 0) {
        log_warn(std::string("audio: cannot open the sound device (") + Mix_GetError() +
                 "); the game runs without sound");
        if (m.mix_init_flags) Mix_Quit();
        // SDL's audio stays started: quitting it now waits for its thread that watches for
        // sound devices, which wakes every 100 ms, and the window's start would wait with it
        return;
    }
    int freq = 0, chans = 0;
    // Reads back what was really opened; the limiter's rate is built from it, so 44100 Hz in
    // stereo gives 88200.
    Mix_QuerySpec(&freq, &m.format, &chans);
    if (m.format != AUDIO_S16SYS && m.format != AUDIO_F32SYS)
        log_warn("audio: the sound device's sample format ignores a master gain other than 1");
    // the channels' samples come interleaved: the limiter counts them all
    m.limiter = MasterLimiter(freq * std::max(chans, 1));
    m.opened = true;
    // An argument of -1 only asks for the channel count, so the table starts with one slot for
    // each existing channel.
    m.channel_voice.assign(static_cast<std::size_t>(std::max(0, Mix_AllocateChannels(-1))),
                           no_voice);
    // Installed last, because from here on the mixing thread may read the format and the limiter.
    Mix_SetPostMix(&Impl::postmix, &m);
}

SdlAudioDevice::~SdlAudioDevice() {
    Impl& m = *impl_;
    if (!m.opened) return;
    // The order matters: silence the channels, detach the callback that uses Impl, free the
    // chunks, and only then close the mixer.
    Mix_HaltChannel(-1);
    Mix_SetPostMix(nullptr, nullptr);
    for (auto& [id, e] : m.sounds)
        if (e.chunk) Mix_FreeChunk(e.chunk);
    Mix_CloseAudio();
    if (m.mix_init_flags) Mix_Quit();
    if (m.sdl_inited_here) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudioDevice::ok() const {
    return impl_->opened;
}

void SdlAudioDevice::reserve_channels(int count) {
    Impl& m = *impl_;
    // The count only grows; allocating fewer channels would cut off voices on the upper ones.
    if (!m.opened || count <= static_cast<int>(m.channel_voice.size())) return;
    Mix_AllocateChannels(count);
    m.channel_voice.resize(static_cast<std::size_t>(count), no_voice);
}

bool SdlAudioDevice::load_pcm(SoundId sound, const Pcm& pcm) {
    Impl& m = *impl_;
    if (!m.opened) return true; // silence was announced when opening failed
    // Stops voices still playing the old samples. If decoding then fails, the sound has no entry
    // and start returns no_voice.
    unload(sound);
    auto bytes = wav_bytes(pcm);
    // The mixer decodes into a buffer of its own, so bytes need only last through this call; the
    // final 1 closes the SDL stream.
    Mix_Chunk* chunk =
        Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    if (!chunk) return false;
    m.sounds[sound].chunk = chunk;
    return true;
}

bool SdlAudioDevice::load_file(SoundId sound, const std::string& path) {
    Impl& m = *impl_;
    if (!m.opened) return true;
    unload(sound);
    m.sounds[sound].file = path; // decoded at its first play
    return true;
}

void SdlAudioDevice::unload(SoundId sound) {
    Impl& m = *impl_;
    auto it = m.sounds.find(sound);
    if (it == m.sounds.end()) return;
    m.free_entry(it->second);
    m.sounds.erase(it);
}

VoiceId SdlAudioDevice::start(SoundId sound, double gain, bool loop) {
    Impl& m = *impl_;
    if (!m.opened) return no_voice;
    auto it = m.sounds.find(sound);
    if (it == m.sounds.end()) return no_voice;
    Impl::Entry& e = it->second;
    // Reached at a file's first start and again after trim_cache freed it, so such a start also
    // pays for reading and decoding.
    if (!e.chunk) {
        if (e.file.empty() || e.failed) return no_voice;
        // read by the bounded reader: the file may have become a pipe since it was measured
        const FileRead file = read_file(e.file, file_kind::sound);
        // SDL takes the size as an int, so a larger file is refused rather than cast to a wrong
        // length.
        if (file.status == FileRead::Status::ok && file.bytes.size() <= INT_MAX)
            e.chunk = Mix_LoadWAV_RW(
                SDL_RWFromConstMem(file.bytes.data(), static_cast<int>(file.bytes.size())), 1);
        if (!e.chunk) {
            e.failed = true;
            log_warn_once(
                "sdl-audio-decode:" + e.file,
                "audio: cannot decode \"" + e.file + "\" (" +
                    (file.status == FileRead::Status::ok ? Mix_GetError() : file.error.c_str()) +
                    "); it plays as silence");
            return no_voice;
        }
    }
    e.last_use = ++m.use_clock;
    int channel = -1;
    // Paused channels count as playing and are not taken over.
    for (std::size_t c = 0; c < m.channel_voice.size() && channel < 0; ++c)
        if (!Mix_Playing(int(c))) channel = int(c);
    if (channel < 0) {
        log_warn_once("sdl-audio-channels", "audio: all mixer channels are busy; a sound is lost");
        return no_voice;
    }
    // The volume first, so the voice never sounds a block at the previous one's.
    Mix_Volume(channel, mixer_volume(gain));
    // A loop count of -1 repeats without end, and 0 plays once.
    if (Mix_PlayChannel(channel, e.chunk, loop ? -1 : 0) < 0) {
        log_warn_once("sdl-audio-play",
                      std::string("audio: SDL_mixer cannot play (") + Mix_GetError() + ")");
        return no_voice;
    }
    VoiceId id = m.next_voice++;
    m.channel_voice[static_cast<std::size_t>(channel)] = id;
    // Trimming waits until the voice is playing, so in_use protects its chunk. Done earlier with a
    // cache size of 0, it would free the chunk about to be played.
    if (!e.file.empty()) m.trim_cache();
    return id;
}

void SdlAudioDevice::set_gain(VoiceId voice, double gain) {
    int c = impl_->channel_of(voice);
    if (c >= 0) Mix_Volume(c, mixer_volume(gain));
}

void SdlAudioDevice::set_paused(VoiceId voice, bool paused) {
    // A voice that has ended gives -1, so a channel since reused by another voice is not paused by
    // mistake.
    int c = impl_->channel_of(voice);
    if (c < 0) return;
    if (paused)
        Mix_Pause(c);
    else
        Mix_Resume(c);
}

void SdlAudioDevice::stop(VoiceId voice) {
    int c = impl_->channel_of(voice);
    if (c >= 0) Mix_HaltChannel(c);
}

void SdlAudioDevice::set_master_gain(double gain) {
    // Negative gains become 0. Relaxed order is enough because no other data is published with the
    // value; the callback picks it up at its next block.
    impl_->master.store(static_cast<float>(std::max(0.0, gain)), std::memory_order_relaxed);
}

bool SdlAudioDevice::is_sounding(VoiceId voice) const {
    return impl_->channel_of(voice) >= 0;
}

} // namespace eng
