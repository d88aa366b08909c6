// The sound service over the headless mixer: what plays, paused, gain, priorities and time.
#include "engine/audio/audio.hpp"
#include "engine/audio/limiter.hpp"
#include "engine/backend/headless/audio_headless.hpp"
#include "engine/core/context.hpp"
#include "engine/core/log.hpp"
#include "tests/engine/audio/audio_files.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using eng::Audio;

namespace {

// Runs the Audio service over HeadlessAudioDevice, so each test can compare what the service
// reports with the voices and samples the device holds. The fixture installs the service in
// eng::ctx(), which lets tests mix direct calls with the eng::audio_ functions. No real time
// passes: a test calls frames(), and each update moves clocks and ramps on by 1000 / room_speed
// milliseconds. Samples come from device.mix(), which the tests call separately from the updates.
// The expected numbers therefore follow from durations and frame counts alone.
eng::SoundDesc tone(int number, double dur, double vol = 0.4) {
    eng::SoundDesc d;
    d.number = number;
    d.name = "snd_" + std::to_string(number);
    d.kind = eng::SoundKind::Tone;
    d.freq = 441;
    d.dur = dur;
    d.vol = vol;
    return d;
}

// Member order carries meaning here. Members are destroyed in reverse, so the service goes before
// the device it was built on, and the context scope goes last.
class AudioTest : public ::testing::Test {
protected:
    // The channel count is a parameter so that a derived fixture can run short of channels. The
    // default keeps this class constructible by TEST_F itself.
    explicit AudioTest(int channels = 4) {
        eng::log_set_quiet(true);
        root = audiotest::temp_dir("svc");
        audio = std::make_unique<Audio>(device, eng::AudioOptions{channels, root.string()});
        eng::ctx().audio = audio.get();
        eng::ctx().room_speed = 60;
        for (int n : {1, 2, 3})
            audio->add_sound(tone(n, 1.0)); // 60 frames long
        audio->add_sound(tone(4, 0.1));     // 6 frames long
    }
    ~AudioTest() override {
        // The context must let go of the service first, since the unique_ptr frees it right after
        // this body.
        eng::ctx().audio = nullptr;
        std::filesystem::remove_all(root);
    }

    // Updates first and counts the frame afterwards, so the first update after a play runs under
    // the same frame number as the play. At room_speed 60, frames(15) is 250 ms of sound time.
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            audio->update();
            ++eng::ctx().frame;
        }
    }
    // Counts voices in the device, not in the service. The two can differ: a missing stream plays
    // in the service with no device voice.
    std::size_t sounding() const { return device.voice_count(); }

    eng::ContextScope scope;
    eng::HeadlessAudioDevice device;
    std::filesystem::path root;
    std::unique_ptr<Audio> audio;
};

// With two channels, a third play has to evict a voice or be refused.
class TwoChannels : public AudioTest {
protected:
    TwoChannels() : AudioTest(2) {}
};

TEST_F(AudioTest, HandlesAreDistinctFromSoundIndices) {
    int h1 = eng::audio_play_sound(1, 1, false);
    int h2 = eng::audio_play_sound(1, 1, false);
    EXPECT_GE(h1, Audio::first_handle);
    EXPECT_NE(h1, h2);
    // The same query takes a sound index or a handle. An index asks whether some instance of that
    // sound plays, a handle asks about that one instance.
    EXPECT_TRUE(eng::audio_is_playing(1));
    EXPECT_TRUE(eng::audio_is_playing(h1));
    EXPECT_FALSE(eng::audio_is_playing(2));
    EXPECT_EQ(sounding(), 2u);
    EXPECT_EQ(audio->play_count(1), 2u);
}

TEST_F(TwoChannels, LowestPriorityGivesWayWhenChannelsRunOut) {
    int low = audio->play(1, 1, false);
    int high = audio->play(2, 5, false);
    // Below every playing priority: not started, nothing changes.
    EXPECT_EQ(audio->play(3, 0, false), Audio::none);
    EXPECT_TRUE(audio->is_playing(low));
    EXPECT_TRUE(audio->is_playing(high));
    EXPECT_FALSE(audio->is_playing(3));
    // Equal to the lowest: the lowest gives way.
    int equal = audio->play(3, 1, false);
    EXPECT_NE(equal, Audio::none);
    EXPECT_FALSE(audio->is_playing(low));
    EXPECT_TRUE(audio->is_playing(high));
    EXPECT_EQ(sounding(), 2u) << "the replaced voice must stop in the device too";
    // A paused sound keeps its channel and can still be the one that gives way.
    audio->pause(equal);
    // The channels hold priorities 1 (paused) and 5. A play at 9 outranks both, and the lower one
    // goes even though it is paused.
    int top = audio->play(1, 9, true);
    EXPECT_FALSE(audio->is_playing(equal));
    EXPECT_TRUE(audio->is_playing(top));
    EXPECT_TRUE(audio->is_playing(high));
}

TEST_F(TwoChannels, OldestOfEqualPrioritiesGivesWay) {
    int first = audio->play(1, 2, false);
    // One update between the plays makes the first voice clearly older; with equal priorities, age
    // alone decides.
    frames(1);
    int second = audio->play(2, 2, false);
    audio->play(3, 2, false);
    EXPECT_FALSE(audio->is_playing(first));
    EXPECT_TRUE(audio->is_playing(second));
}

TEST_F(AudioTest, PausedSoundCountsAsPlayingAndItsClockStandsStill) {
    // An update is 1000 / 60 = 16.67 ms. Three of them put the clock at 50 ms, the hundred paused
    // ones add nothing, two more reach 83.3 ms and the last one reaches 100 ms, where the sound
    // ends.
    int h = audio->play(4, 1, false); // 100 ms: ends on its 6th update
    frames(3);
    eng::audio_pause_all();
    EXPECT_TRUE(eng::audio_is_playing(4));
    EXPECT_TRUE(eng::audio_is_playing(h));
    EXPECT_TRUE(eng::audio_is_paused(h));
    frames(100);
    EXPECT_TRUE(audio->is_playing(h));
    EXPECT_NEAR(audio->voices().at(0).position_ms, 50, 1e-9);
    eng::audio_resume_all();
    frames(2);
    EXPECT_TRUE(audio->is_playing(h));
    frames(1);
    EXPECT_FALSE(audio->is_playing(h));
    EXPECT_EQ(sounding(), 0u);
}

TEST_F(AudioTest, PauseAndResumeEveryFrameIsHarmless) {
    // The focus pause: pause_all every frame without focus, resume_all every frame with it.
    int h = audio->play(1, 1, false);
    // Moves the device voice off position 0, so that a restart would show up as a changed position
    // at the end.
    device.mix(100);
    ASSERT_EQ(sounding(), 1u);
    // This is a copy on purpose: it keeps the id and position from before the pausing, to be
    // compared with the live voice later.
    const auto [voice_id, voice] = *device.voices().begin();
    for (int i = 0; i < 30; ++i) { // focused: resume_all on sounds that are not paused
        eng::audio_resume_all();
        frames(1);
    }
    for (int i = 0; i < 20; ++i) { // unfocused
        // Two pauses in one frame against a single resume later: pausing is a state and not a
        // counter, so one resume_all is enough.
        eng::audio_pause_all();
        eng::audio_pause_all();
        frames(1);
    }
    EXPECT_TRUE(audio->is_paused(h));
    // Mixing while paused must neither give sound nor move the voice; the position check further
    // down relies on the second part.
    auto paused_mix = device.mix(100);
    for (auto s : paused_mix)
        ASSERT_EQ(s, 0) << "a paused voice makes no noise";
    // 30 focused updates before and 29 here make 59 of the 60 that a one-second sound lasts. The
    // single update at the end completes it.
    for (int i = 0; i < 29; ++i) {
        eng::audio_resume_all();
        frames(1);
    }
    EXPECT_TRUE(audio->is_playing(h)) << "59 unpaused frames of a 60-frame sound";
    EXPECT_DOUBLE_EQ(audio->gain(h), 1);
    // Still the same device voice, where it stood: resuming never restarts a sound.
    ASSERT_EQ(sounding(), 1u);
    EXPECT_EQ(device.voices().begin()->first, voice_id);
    EXPECT_EQ(device.voices().begin()->second.position, voice.position);
    EXPECT_FALSE(device.voices().begin()->second.paused);
    eng::audio_resume_all();
    frames(1);
    EXPECT_FALSE(audio->is_playing(h));
    EXPECT_EQ(sounding(), 0u);
}

// frames_to_target is ms * speed / 1000, for example 400 * 60 / 1000 = 24. It is written out
// rather than computed, so the test does not repeat the arithmetic it checks.
struct RampCase {
    double from, to, ms, speed;
    int frames_to_target;
};

TEST_F(AudioTest, HandleRampsMoveFrameByFrame) {
    const RampCase cases[] = {
        {1, 0, 1000, 60, 60},
        {0, 1, 400, 60, 24},
        {1, 0.4, 1000, 30, 30},
        {0.25, 0.75, 100, 60, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to << " over " << c.ms << " ms at "
                                        << c.speed << " fps");
        eng::ctx().room_speed = c.speed;
        // Looping, because the longest case runs 63 updates and a one-shot of 60 would end before
        // the ramp has been checked past its target.
        int h = audio->play(1, 1, true);
        eng::audio_sound_gain(h, c.from, 0);
        EXPECT_DOUBLE_EQ(eng::audio_sound_get_gain(h), c.from);
        eng::audio_sound_gain(h, c.to, c.ms);
        EXPECT_DOUBLE_EQ(eng::audio_sound_get_gain(h), c.from) << "a ramp moves only in update";
        // Runs three updates beyond the target to show that the gain stays there and does not
        // overshoot; the min below caps the expected value in the same way.
        for (int f = 1; f <= c.frames_to_target + 3; ++f) {
            frames(1);
            double t = std::min(1.0, double(f) / c.frames_to_target);
            double want = c.from + (c.to - c.from) * t;
            ASSERT_NEAR(eng::audio_sound_get_gain(h), want, 1e-9) << "update " << f;
            if (f == c.frames_to_target) {
                // Exact equality, unlike the tolerance above: rounding gathered along the way must
                // not leave the gain just short of its target.
                ASSERT_EQ(eng::audio_sound_get_gain(h), c.to);
            }
            ASSERT_EQ(device.voices().size(), 1u);
            ASSERT_EQ(device.voices().begin()->second.gain, eng::audio_sound_get_gain(h))
                << "the device hears the gain of update " << f;
        }
        EXPECT_DOUBLE_EQ(eng::audio_sound_get_gain(1), 1) << "a handle ramp leaves its sound alone";
        // The next case expects exactly one device voice, so this one's looping voice has to go.
        audio->stop_all();
    }
}

TEST_F(AudioTest, PausedSoundsRampStandsStill) {
    int h = audio->play(1, 1, true);
    audio->set_gain(h, 0, 1000);
    frames(15);
    ASSERT_EQ(sounding(), 1u);
    // A reference this time, so the checks after pause and resume see the live device voice.
    const auto& voice = device.voices().begin()->second;
    EXPECT_NEAR(voice.gain, 0.75, 1e-9);
    audio->pause(h);
    EXPECT_TRUE(voice.paused);
    // These 30 updates would take the gain from 0.75 to 0.25 if the ramp ran on. Only the 15 after
    // the resume count, which gives 0.5.
    frames(30);
    EXPECT_NEAR(audio->gain(h), 0.75, 1e-9);
    audio->resume(h);
    EXPECT_FALSE(voice.paused);
    frames(15);
    EXPECT_NEAR(audio->gain(h), 0.5, 1e-9);
}

TEST_F(AudioTest, RampRestartedEveryFrameDecaysFromTheCurrentGain) {
    // The room-change fade: every frame a new 400 ms ramp to 0 from wherever the gain stands.
    int h = audio->play(1, 1, true);
    for (int i = 0; i < 10; ++i) {
        audio->set_gain(h, 0, 400);
        frames(1);
    }
    // Each update covers 16.67 of 400 ms, or 1/24 of the way to 0, and the next ramp starts from
    // what is left. Ten rounds leave (23/24)^10, about 0.65, so a ramp restarted this way decays
    // but does not reach 0.
    EXPECT_NEAR(audio->gain(h), std::pow(1 - 1.0 / 24, 10), 1e-12);
}

// A gain set by sound index is kept for the sound as well as for its instances, so it also decides
// where a later play starts. A gain set by handle touches that instance only.
TEST_F(AudioTest, SoundRampAppliesToPlayingInstancesAndFuturePlays) {
    int a = audio->play(1, 1, true);
    eng::audio_sound_gain(1, 0, 1000);
    frames(30);
    EXPECT_NEAR(audio->gain(1), 0.5, 1e-9);
    EXPECT_NEAR(audio->gain(a), 0.5, 1e-9);
    int b = audio->play(1, 1, true); // joins the ramp where the sound stands
    EXPECT_NEAR(audio->gain(b), 0.5, 1e-9);
    // The ramp has 500 ms left when b joins. 15 updates use 250 ms of it and bring b to 0.25,
    // level with a, and the next 15 bring both to 0.
    frames(15);
    EXPECT_NEAR(audio->gain(b), 0.25, 1e-9);
    frames(15);
    EXPECT_EQ(audio->gain(a), 0);
    EXPECT_EQ(audio->gain(b), 0);
    // A later play starts silent, until its own handle is raised (the controller's music).
    int c = audio->play(1, 1, true);
    EXPECT_EQ(audio->gain(c), 0);
    audio->set_gain(c, 1, 0);
    EXPECT_EQ(audio->gain(c), 1);
    // Raising c by its handle must not wake the other instances of the same sound.
    EXPECT_EQ(audio->gain(a), 0);
    // A gain set at once on a sound (the pause screens' 0.4) reaches every instance at once.
    audio->set_gain(1, 0.4, 0);
    for (int h : {a, b, c})
        EXPECT_DOUBLE_EQ(audio->gain(h), 0.4);
}

TEST_F(AudioTest, StopBySoundStopsEveryInstanceStopByHandleOnlyOne) {
    // Two instances of one sound and one of another, looping so that none of them can end by
    // itself and pass for stopped.
    int a1 = audio->play(1, 1, true);
    int a2 = audio->play(1, 1, true);
    int b = audio->play(2, 1, true);
    eng::audio_stop_sound(a1);
    EXPECT_FALSE(audio->is_playing(a1));
    EXPECT_TRUE(audio->is_playing(a2));
    EXPECT_TRUE(audio->is_playing(1));
    eng::audio_stop_sound(1);
    EXPECT_FALSE(audio->is_playing(a2));
    EXPECT_FALSE(audio->is_playing(1));
    EXPECT_TRUE(audio->is_playing(b));
    EXPECT_EQ(sounding(), 1u);
    eng::audio_stop_all();
    EXPECT_FALSE(audio->is_playing(b));
    EXPECT_EQ(sounding(), 0u);
    EXPECT_TRUE(audio->voices().empty());
}

TEST_F(AudioTest, NonLoopingSoundEndsAfterItsDurationLoopingOneDoesNot) {
    struct Case {
        double dur, speed;
        int last_playing_update; // still playing after this many updates, ended after one more
    };
    // A sound ends on the update that brings its clock to its length. At 30 fps, 0.1 s is reached
    // on the third update, so two still play; 0.01 s is shorter than one update, so none do.
    const Case cases[] = {{1.0, 60, 59}, {0.1, 60, 5}, {0.1, 30, 2}, {0.01, 60, 0}, {0.5, 50, 24}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dur << " s at " << c.speed << " fps");
        eng::ctx().room_speed = c.speed;
        // Adding number 9 again gives it this case's length, which is why the previous case's
        // voices are stopped first.
        audio->add_sound(tone(9, c.dur));
        int once = audio->play(9, 1, false);
        int loop = audio->play(9, 1, true);
        frames(c.last_playing_update);
        EXPECT_TRUE(audio->is_playing(once));
        frames(1);
        EXPECT_FALSE(audio->is_playing(once));
        frames(500);
        EXPECT_TRUE(audio->is_playing(loop));
        // The one-shot has ended, so voice 0 is the looping one. Its position has to wrap at the
        // sound's length instead of growing through all those updates.
        EXPECT_LT(audio->voices().at(0).position_ms, c.dur * 1000);
        audio->stop_all();
    }
}

TEST_F(AudioTest, MissingStreamIsReportedOnceAndPlaysSilence) {
    eng::log_warn("marker");
    int s = eng::audio_create_stream("music/m_nowhere.ogg");
    // Streams are numbered from first_stream up to below first_handle, so the one number passed to
    // the audio functions tells a stream from a handle.
    EXPECT_GE(s, Audio::first_stream);
    EXPECT_LT(s, Audio::first_handle);
    EXPECT_EQ(eng::log_last(), "marker") << "reported with the frame's other missing files";
    // Opening the same path twice gives two separate streams, so destroying or fading one need not
    // concern the other.
    int again = eng::audio_create_stream("music/m_nowhere.ogg");
    EXPECT_NE(again, s);
    int loop = eng::audio_play_sound(s, 1, true);
    int once = eng::audio_play_sound(again, 1, false);
    EXPECT_TRUE(eng::audio_is_playing(loop));
    EXPECT_TRUE(eng::audio_is_playing(once));
    EXPECT_EQ(sounding(), 0u) << "nothing reaches the device";
    // The report comes out of update, not out of creating or playing the stream. The marker lines
    // show whether anything was logged after them.
    frames(1);
    EXPECT_NE(eng::log_last().find("music/m_nowhere.ogg"), std::string::npos) << eng::log_last();
    eng::log_warn("marker");
    eng::audio_create_stream("music/m_nowhere.ogg");
    frames(1);
    EXPECT_EQ(eng::log_last(), "marker") << "reported once, not at every stream or play";
    EXPECT_FALSE(eng::audio_is_playing(once)) << "silence of length 0 ends at once";
    frames(600);
    EXPECT_TRUE(eng::audio_is_playing(loop)) << "looping music keeps 'playing' silence";
}

TEST_F(AudioTest, ManyMissingFilesAreOneLineWithTheirCountAndFolder) {
    audiotest::write_wav(root / "voice" / "csa_here.wav", 22050, 100);
    eng::audio_create_stream("voice/csa_here.wav");
    for (int n = 0; n < 5; ++n)
        eng::audio_create_stream("voice/csa_gone_" + std::to_string(n) + ".ogg");
    // A repeat of a file already missing. It must not raise the count to 6, and the file that
    // exists does not count either.
    eng::audio_create_stream("voice/csa_gone_0.ogg");
    eng::log_warn("marker");
    frames(1);
    EXPECT_EQ(eng::log_last(), "audio: 5 sound files missing in " + (root / "voice").string() +
                                   "; they play as silence");
    eng::log_warn("marker");
    frames(1);
    EXPECT_EQ(eng::log_last(), "marker") << "nothing new, nothing reported";
    // Two folders with one new missing file each give two lines. log_last holds the last of them,
    // so the voice folder's line is the one checked.
    eng::audio_create_stream("music/m_gone.ogg");
    eng::audio_create_stream("voice/csa_gone_9.ogg");
    frames(1);
    EXPECT_EQ(eng::log_last(), "audio: missing \"" + (root / "voice" / "csa_gone_9.ogg").string() +
                                   "\"; it plays as silence")
        << "one line a folder; a lone file is named";
}

TEST_F(AudioTest, StreamsTakeTheirLengthFromTheFile) {
    // 11025 samples at 22050 Hz make 0.5 s, and an end position of 96000 at 48000 Hz makes 2 s.
    // The Ogg file closes with a page whose position is -1, so the length has to come from the
    // page before it.
    audiotest::write_wav(root / "voice" / "csa_test.wav", 22050, 11025);   // 0.5 s
    audiotest::write_ogg(root / "music" / "m_test.ogg", 48000, 48000 * 2); // 2 s
    int voice = eng::audio_create_stream("voice/csa_test.wav");
    int music = eng::audio_create_stream("music/m_test.ogg");
    EXPECT_DOUBLE_EQ(audio->sound_length_ms(voice), 500);
    EXPECT_DOUBLE_EQ(audio->sound_length_ms(music), 2000);
    ASSERT_NE(device.file_of(voice), nullptr);
    EXPECT_EQ(*device.file_of(voice), (root / "voice" / "csa_test.wav").string());
    // Music and a voice track at once.
    int m = eng::audio_play_sound(music, 1, true);
    int v = eng::audio_play_sound(voice, 10, false);
    EXPECT_EQ(sounding(), 2u);
    // 500 ms is 30 updates at 60 fps: still playing after 29, ended after one more. The looping
    // music runs on beside it.
    frames(29);
    EXPECT_TRUE(eng::audio_is_playing(v));
    frames(1);
    EXPECT_FALSE(eng::audio_is_playing(v));
    EXPECT_TRUE(eng::audio_is_playing(m));
    // Destroying a stream also stops its playing instances, and its number can no longer be
    // played.
    eng::audio_destroy_stream(music);
    EXPECT_FALSE(eng::audio_is_playing(m));
    EXPECT_EQ(eng::audio_play_sound(music, 1, true), Audio::none);
}

TEST_F(AudioTest, MixSaturatesInsteadOfWrapping) {
    eng::SoundDesc loud = tone(20, 0.05, 1.0);
    // Without attack and release the tone is at full level from the first sample, so the two
    // voices add up to twice full scale throughout.
    loud.attack_ms = 0;
    loud.release_ms = 0;
    audio->add_sound(loud);
    audio->play(20, 1, false);
    audio->play(20, 1, false); // two full-scale square waves
    auto two = device.mix(400);
    int at_limit = 0;
    for (std::size_t i = 0; i < two.size(); ++i) {
        // At 441 Hz and 44100 samples a second a period is 100 samples, so the expression is i /
        // 50: samples 0 to 49 are high, 50 to 99 low. A sum that wrapped would have the opposite
        // sign.
        bool high = (i * 441 * 2 / 44100) % 2 == 0; // first half of each period
        if (i % 50 == 0) continue;                  // phase edge
        ASSERT_EQ(two[i] > 0, high) << "sample " << i << " wrapped to " << two[i];
        at_limit += std::abs(two[i]) >= 32767;
    }
    // Of 400 samples 8 are skipped as edges, which leaves 392. Asking for more than 300 at the
    // limit shows that the sum really saturated.
    EXPECT_GT(at_limit, 300);
}

// The logo cheat asks for a master gain of 260 (+48 dB): the mixer boosts by at most 4 and
// limits the result below full scale, so the sound gets louder but never clips.
TEST_F(AudioTest, MasterBoostIsCappedAndLimitedNeverClipped) {
    eng::SoundDesc loud = tone(20, 0.05, 1.0);
    loud.attack_ms = 0;
    loud.release_ms = 0;
    audio->add_sound(loud);
    const int ceiling = static_cast<int>(eng::MasterLimiter::ceiling * 32768);
    // Starts at a given sample so that the fade-in can be left out: 5 ms is about 220 samples, and
    // 300 lies past it.
    auto peak = [](const std::vector<std::int16_t>& v, std::size_t from) {
        int p = 0;
        for (std::size_t i = from; i < v.size(); ++i)
            p = std::max(p, std::abs(int(v[i])));
        return p;
    };
    audio->play(1, 1, false); // 0.4 of full scale, 5 ms fade-in
    const int plain = peak(device.mix(2000), 300);
    audio->stop_all();

    eng::audio_master_gain(260);
    EXPECT_EQ(device.master_gain(), 260) << "the game's own value stays";
    EXPECT_EQ(eng::audio_get_master_gain(), 260);
    audio->play(1, 1, false);
    const auto quiet = device.mix(2000);
    // At 0.4 of full scale a boost of 4 would give 1.6, so the limiter has to act. The result must
    // still be more than twice the plain peak, or limiting would have eaten the boost.
    EXPECT_GT(peak(quiet, 300), plain * 2) << "still a boost";
    EXPECT_LE(peak(quiet, 0), ceiling);
    audio->stop_all();

    audio->play(20, 1, false); // a full-scale square wave, twice over
    audio->play(20, 1, false);
    // The sound is 0.05 s or 2205 samples long, so both voices last through all 2000 mixed here.
    const auto hot = device.mix(2000);
    EXPECT_LE(peak(hot, 0), ceiling);
    for (std::size_t i = 0; i < hot.size(); ++i) {
        if (i % 50 == 0) continue; // phase edge
        const bool high = (i * 441 * 2 / 44100) % 2 == 0;
        ASSERT_EQ(hot[i] > 0, high) << "sample " << i << " wrapped to " << hot[i];
    }

    // back to 1, the mix is the plain one again
    audio->stop_all();
    eng::audio_master_gain(1);
    audio->play(1, 1, false);
    // Exact equality also shows that the limiter holds no reduction left over from the loud mix.
    EXPECT_EQ(peak(device.mix(2000), 300), plain);
}

TEST_F(AudioTest, CallLogGetsOneLinePerCallWithTheFrame) {
    std::vector<std::string> lines;
    // The lambda gets a string_view, and emplace_back copies it into a string of its own, so the
    // lines can still be compared after the calls.
    audio->call_log = [&](std::string_view l) { lines.emplace_back(l); };
    eng::ctx().frame = 7;
    int h = eng::audio_play_sound(2, 1, true);
    eng::audio_sound_gain(h, 0.5, 400);
    eng::ctx().frame = 8;
    eng::audio_pause_all();
    eng::audio_resume_all();
    eng::audio_stop_sound(2);
    // No sound has number 777. The refused call is logged too, with -1 as its result.
    eng::audio_play_sound(777, 1, false);
    const std::vector<std::string> want = {
        "frame 7: audio_play_sound(2, 1, true) -> " + std::to_string(h),
        "frame 7: audio_sound_gain(" + std::to_string(h) + ", 0.5, 400)",
        "frame 8: audio_pause_all()",
        "frame 8: audio_resume_all()",
        "frame 8: audio_stop_sound(2)",
        "frame 8: audio_play_sound(777, 1, false) -> -1",
    };
    EXPECT_EQ(lines, want);
}

TEST(AudioNoService, CallsDoNothingWithoutAnAudioService) {
    // A plain TEST with its own scope, since the fixture would install a service. Queries give
    // false or 0, calls that return a handle or stream give Audio::none, and the others simply
    // return.
    eng::ContextScope scope;
    EXPECT_EQ(eng::audio_play_sound(1, 1, false), Audio::none);
    EXPECT_FALSE(eng::audio_is_playing(1));
    eng::audio_pause_all();
    eng::audio_sound_gain(1, 0, 100);
    EXPECT_EQ(eng::audio_sound_get_gain(1), 0);
    EXPECT_EQ(eng::audio_create_stream("music/x.ogg"), Audio::none);
}

} // namespace
