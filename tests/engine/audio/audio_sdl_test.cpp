// The SDL_mixer device on SDL's dummy driver: it opens, plays, pauses and stops, and a failed
// open leaves a silent device.
#include "engine/audio/audio.hpp"
#include "engine/audio/synth.hpp"
#include "engine/backend/sdl/audio_sdl.hpp"
#include "engine/core/context.hpp"
#include "engine/core/log.hpp"
#include "tests/engine/audio/audio_files.hpp"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Builds short tones and plays them through SdlAudioDevice, once with a driver name that cannot
// open and otherwise on the dummy driver. The driver is picked through an environment variable, so
// it has to be set before the device is constructed. Some tests drive the device directly by voice
// id. Others put an Audio service on top, which the eng::audio_ functions reach through
// eng::ctx().audio.
eng::SoundDesc blip(int number) {
    eng::SoundDesc d;
    d.number = number;
    d.name = "blip" + std::to_string(number);
    d.kind = eng::SoundKind::Tone;
    d.freq = 660;
    d.dur = 2;
    return d;
}

TEST(SdlAudio, FailedOpenFallsBackToSilence) {
    eng::log_set_quiet(true);
    ::setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    eng::SdlAudioDevice device;
    EXPECT_FALSE(device.ok());
    EXPECT_NE(eng::log_last().find("audio: cannot"), std::string::npos) << eng::log_last();
    EXPECT_NE(eng::log_last_line().find(": warning: audio: cannot"), std::string::npos)
        << "the game runs on: " << eng::log_last_line();
    // Loading still reports success on a device that did not open, while start hands out no voice.
    // The service below copes with that: its handle plays on without a device voice.
    EXPECT_TRUE(device.load_pcm(1, eng::synthesize(blip(1))));
    EXPECT_EQ(device.start(1, 1, false), eng::no_voice);
    // The bookkeeping does not depend on the device.
    eng::ContextScope scope;
    eng::Audio audio(device);
    audio.add_sound(blip(1));
    int h = audio.play(1, 1, false);
    EXPECT_TRUE(audio.is_playing(h));
    audio.update();
    audio.stop_all();
}

class SdlDummy : public ::testing::Test {
protected:
    // The overwrite flag of setenv matters here, because the failed-open test may have left its
    // own driver name in the same process. GTEST_SKIP inside SetUp also keeps the test body from
    // running.
    void SetUp() override {
        eng::log_set_quiet(true);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        device = std::make_unique<eng::SdlAudioDevice>();
        if (!device->ok())
            GTEST_SKIP() << "the dummy audio driver cannot open: " << eng::log_last();
    }
    std::unique_ptr<eng::SdlAudioDevice> device;
};

TEST_F(SdlDummy, VoicesPlayPauseAndStop) {
    device->reserve_channels(4);
    ASSERT_TRUE(device->load_pcm(1, eng::synthesize(blip(1))));
    // The tone lasts 2 seconds, so the one-shot voice cannot run out before the checks that expect
    // it to sound.
    eng::VoiceId a = device->start(1, 0.5, false);
    eng::VoiceId b = device->start(1, 1, true);
    ASSERT_NE(a, eng::no_voice);
    ASSERT_NE(b, eng::no_voice);
    EXPECT_NE(a, b);
    EXPECT_TRUE(device->is_sounding(a));
    device->set_gain(a, 0.25);
    device->set_paused(a, true);
    EXPECT_TRUE(device->is_sounding(a)) << "a paused voice still holds its channel";
    device->set_paused(a, false);
    device->set_master_gain(260);
    device->stop(a);
    EXPECT_FALSE(device->is_sounding(a));
    EXPECT_TRUE(device->is_sounding(b));
    device->unload(1);
    EXPECT_FALSE(device->is_sounding(b)) << "unloading a sound silences its voices";
    EXPECT_EQ(device->start(1, 1, false), eng::no_voice);
}

TEST_F(SdlDummy, StreamsDecodeOnFirstPlayAndSeveralSoundAtOnce) {
    auto dir = audiotest::temp_dir("sdl");
    audiotest::write_wav(dir / "music" / "m_a.wav", 22050, 22050 * 3);
    audiotest::write_wav(dir / "voice" / "csa_a.wav", 22050, 22050 * 2);
    eng::ContextScope scope;
    eng::Audio audio(*device, eng::AudioOptions{8, dir.string()});
    eng::ctx().audio = &audio;
    audio.add_sound(blip(1));
    int music = eng::audio_create_stream("music/m_a.wav");
    int voice = eng::audio_create_stream("voice/csa_a.wav");
    int broken_file = eng::audio_create_stream("voice/missing.ogg");
    int m = eng::audio_play_sound(music, 1, true);
    int v = eng::audio_play_sound(voice, 10, false);
    int s = eng::audio_play_sound(1, 2, false);
    eng::audio_play_sound(broken_file, 1, false);
    for (int h : {m, v, s})
        EXPECT_TRUE(eng::audio_is_playing(h));
    eng::audio_pause_all();
    eng::audio_sound_gain(m, 0, 400);
    eng::audio_resume_all();
    for (int i = 0; i < 10; ++i)
        audio.update();
    eng::audio_stop_all();
    EXPECT_FALSE(eng::audio_is_playing(m));
    // The context holds a plain pointer to the local service, so it is cleared before that service
    // goes out of scope.
    eng::ctx().audio = nullptr;
    std::filesystem::remove_all(dir);
}

TEST_F(SdlDummy, CachedDecodedFilesAreTrimmed) {
    auto dir = audiotest::temp_dir("sdlcache");
    // Two channels for eight files: each voice is stopped before the next start, so a failed start
    // points to the file and not to a lack of channels.
    device->reserve_channels(2);
    for (int i = 0; i < 8; ++i) {
        auto p = dir / ("f" + std::to_string(i) + ".wav");
        audiotest::write_wav(p, 11025, 1000);
        ASSERT_TRUE(device->load_file(100 + i, p.string()));
        eng::VoiceId v = device->start(100 + i, 1, false);
        ASSERT_NE(v, eng::no_voice) << "file " << i;
        device->stop(v);
    }
    // Every file still plays after the cache has dropped older ones.
    for (int i = 0; i < 8; ++i) {
        eng::VoiceId v = device->start(100 + i, 1, false);
        EXPECT_NE(v, eng::no_voice) << "file " << i;
        device->stop(v);
    }
    // The files stay on disk until here because the second loop may have to decode them again.
    std::filesystem::remove_all(dir);
}

} // namespace
