// The sound table format, the effect synthesizer and the file length probe.
#include "engine/audio/sound_file.hpp"
#include "engine/audio/sound_table.hpp"
#include "engine/audio/synth.hpp"
#include "tests/engine/audio/audio_files.hpp"
#include "tests/support/child_process.hpp"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

// Exercises three parts of the audio code in turn: the text parser for sound tables, the
// synthesizer that turns a description into 16-bit samples, and the probe that works out a file's
// length. The table tests hand text or a path to the table and compare the sounds kept with the
// error strings collected. The synth tests start from desc(), change what they need and check
// length, peak, pitch and repeatability on the samples. The probe tests write small files into a
// temporary folder, probe them by path or as bytes, and remove the folder at the end.
TEST(SoundTable, ParsesEveryKind) {
    eng::SoundTable t;
    std::vector<std::string> errors;
    t.parse("# effects\n"
            "61 snd_deflect kind=tone wave=sine freq=1320 dur=0.08 vol=0.35  # trailing note\n"
            "\n"
            "62 snd_pickup kind=jingle notes=E5,-,C6,300 dur=0.24 attack=2 release=10\n"
            "63 snd_hit kind=noise freq=6000 dur=0.15\n"
            "64 snd_swing kind=sweep wave=saw freq=900 to=180 dur=0.12\n"
            "65 snd_gap kind=silence dur=2\n"
            "73 csa_intro_de kind=file file=voice_de/csa_intro.ogg\n",
            "t.sounds", errors);
    // The streamed message is evaluated only when the assertion fails, so front() is never called
    // on an empty list.
    ASSERT_TRUE(errors.empty()) << errors.front();
    ASSERT_EQ(t.sounds.size(), 6u);
    const auto& tone = t.sounds[0];
    EXPECT_EQ(tone.number, 61);
    EXPECT_EQ(tone.name, "snd_deflect");
    EXPECT_EQ(tone.kind, eng::SoundKind::Tone);
    EXPECT_EQ(tone.wave, eng::Wave::Sine);
    EXPECT_EQ(tone.freq, 1320);
    EXPECT_EQ(tone.dur, 0.08);
    EXPECT_EQ(tone.vol, 0.35);
    const auto& jingle = t.sounds[1];
    ASSERT_EQ(jingle.notes.size(), 4u);
    // A jingle's notes all end up in Hz: E5 lies 7 semitones above A4, so 440 * 2^(7/12) =
    // 659.255. The rest "-" is stored as 0 and a bare number such as 300 is taken as it stands.
    EXPECT_NEAR(jingle.notes[0], 659.255, 1e-3);
    EXPECT_EQ(jingle.notes[1], 0);
    EXPECT_NEAR(jingle.notes[2], 1046.502, 1e-3);
    EXPECT_EQ(jingle.notes[3], 300);
    EXPECT_EQ(jingle.attack_ms, 2);
    EXPECT_EQ(jingle.release_ms, 10);
    EXPECT_EQ(t.sounds[3].freq_to, 180);
    EXPECT_EQ(t.sounds[5].kind, eng::SoundKind::File);
    EXPECT_EQ(t.sounds[5].file, "voice_de/csa_intro.ogg");
}

TEST(SoundTable, FaultsNameFileAndLineAndSkipTheLine) {
    struct Case {
        const char* line;
        const char* message;
    };
    // Each line holds exactly one fault, since the loop expects exactly one error. The last two
    // cases clash on purpose with number 5 and name "taken" of the good line that the loop puts
    // first.
    const Case cases[] = {
        {"1 a kind=tone freq=440", "kind=tone needs dur="},
        {"1 a freq=440 dur=1", "missing kind="},
        {"1 a kind=bell dur=1", "unknown kind 'bell'"},
        {"x a kind=silence dur=1", "bad sound number 'x'"},
        {"50000 a kind=silence dur=1", "sound number 50000 is outside 0..49999"},
        {"1 a-b kind=silence dur=1", "bad sound name 'a-b'"},
        {"1 a kind=silence dur=0", "dur= must be above 0"},
        {"1 a kind=silence dur=1s", "bad number '1s' for dur="},
        {"1 a kind=tone freq=440 dur=1 vol=2", "vol=2 is outside 0..1"},
        {"1 a kind=tone freq=440 dur=1 pitch=3", "unknown key 'pitch'"},
        {"1 a kind=silence dur=1 freq=3", "key 'freq' is not used by kind=silence"},
        {"1 a kind=file file=x.ogg dur=1", "key 'dur' is not used by kind=file"},
        {"1 a kind=jingle notes=C5,H2 dur=1", "bad note 'H2'"},
        {"1 a kind=tone wave=pulse freq=440 dur=1", "unknown wave 'pulse'"},
        {"1 a kind=tone freq=440 freq=220 dur=1", "key 'freq' given twice"},
        {"1 a kind=tone freq dur=1", "expected key=value, found 'freq'"},
        {"5 first kind=silence dur=1", "sound number 5 is used twice"},
        {"6 taken kind=silence dur=1", "sound name 'taken' is used twice"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        eng::SoundTable t;
        std::vector<std::string> errors;
        t.parse("5 taken kind=silence dur=1\n\n" + std::string(c.line) +
                    "\n7 after kind=silence dur=1\n",
                "data/sounds/x.sounds", errors);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0], std::string("data/sounds/x.sounds:3: ") + c.message);
        ASSERT_EQ(t.sounds.size(), 2u) << "only the faulty line is skipped";
        EXPECT_EQ(t.sounds[1].name, "after");
    }
}

TEST(SoundTable, UnreadableFileIsOneFault) {
    eng::SoundTable t;
    std::vector<std::string> errors;
    t.load("/nonexistent/glimstar.sounds", errors);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "/nonexistent/glimstar.sounds: cannot be read (no such file)");
}

TEST(SoundTable, SampleTableLoadsCleanly) {
    eng::SoundTable t;
    std::vector<std::string> errors;
    // GLIMSTAR_DATA_DIR has to be a string literal, because it is joined to the path by literal
    // concatenation.
    t.load(GLIMSTAR_DATA_DIR "/sounds/sample.sounds", errors);
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_GE(t.sounds.size(), 5u);
}

TEST(SoundTable, NoteNames) {
    EXPECT_DOUBLE_EQ(eng::note_hz("A4"), 440);
    EXPECT_DOUBLE_EQ(eng::note_hz("a5"), 880);
    // Equal temperament from A4 = 440: C4 is 9 semitones lower, 440 * 2^(-9/12) = 261.626, and Bb3
    // is 11 lower, 233.082.
    EXPECT_NEAR(eng::note_hz("C4"), 261.626, 1e-3);
    EXPECT_NEAR(eng::note_hz("F#4"), 369.994, 1e-3);
    EXPECT_NEAR(eng::note_hz("Bb3"), 233.082, 1e-3);
    // In lower case the first b is the note and the second one the flat.
    EXPECT_NEAR(eng::note_hz("bb3"), 233.082, 1e-3);
    EXPECT_DOUBLE_EQ(eng::note_hz("123.5"), 123.5);
    // A bad name gives a negative value rather than 0, which already stands for a rest in a
    // jingle.
    EXPECT_LT(eng::note_hz("H4"), 0);
    EXPECT_LT(eng::note_hz("C"), 0);
    EXPECT_LT(eng::note_hz("C4x"), 0);
}

// Base description for the synth tests. At 44100 samples a second 441 Hz has a period of exactly
// 100 samples, and freq_to is one octave up. The notes stay unset, so a jingle test must fill them
// in.
eng::SoundDesc desc(eng::SoundKind kind, double dur) {
    eng::SoundDesc d;
    d.number = 3;
    d.kind = kind;
    d.dur = dur;
    d.freq = 441;
    d.freq_to = 882;
    d.vol = 0.5;
    return d;
}

// Counts the sign changes between neighbouring samples in [from, to); to must not exceed the size.
// Zero counts as positive, so 5, 0, -3 is one crossing and not two. A sine crosses twice per
// period, which makes the count a measure of pitch.
int crossings(const std::vector<std::int16_t>& s, std::size_t from, std::size_t to) {
    int n = 0;
    for (std::size_t i = from + 1; i < to; ++i)
        n += (s[i - 1] < 0) != (s[i] < 0);
    return n;
}

TEST(Synth, LengthLevelAndPitch) {
    for (auto kind : {eng::SoundKind::Tone, eng::SoundKind::Sweep, eng::SoundKind::Noise,
                      eng::SoundKind::Silence}) {
        SCOPED_TRACE(int(kind));
        auto pcm = eng::synthesize(desc(kind, 0.25));
        EXPECT_EQ(pcm.rate, 44100);
        // 0.25 s * 44100 = 11025 samples, for silence as well.
        ASSERT_EQ(pcm.samples.size(), 11025u);
        int peak = 0;
        for (auto s : pcm.samples)
            peak = std::max(peak, std::abs(int(s)));
        // Volume 0.5 of the 16-bit full scale of 32768 is 16384. The lower bound further down
        // makes sure the sound really gets near that level.
        EXPECT_LE(peak, 16384);
        if (kind == eng::SoundKind::Silence)
            EXPECT_EQ(peak, 0);
        else
            EXPECT_GT(peak, 12000);
        EXPECT_EQ(pcm.samples.front(), 0) << "fades in from silence";
    }
    // 441 Hz crosses zero 882 times a second; the sweep to 882 Hz ends twice as fast.
    auto tone = eng::synthesize(desc(eng::SoundKind::Tone, 1.0)).samples;
    EXPECT_NEAR(crossings(tone, 0, 44100), 882, 3);
    auto sweep = eng::synthesize(desc(eng::SoundKind::Sweep, 1.0)).samples;
    // Expected from a linear glide: the first tenth of a second averages 441 + 441 * 0.05 = 463
    // Hz, or 46.3 periods and about 93 crossings. The last tenth averages 860 Hz, which gives 172.
    EXPECT_NEAR(crossings(sweep, 0, 4410), 93, 3);
    EXPECT_NEAR(crossings(sweep, 44100 - 4410, 44100), 172, 3);
}

TEST(Synth, JingleRestsAreSilentAndNoiseIsRepeatable) {
    auto d = desc(eng::SoundKind::Jingle, 0.3);
    d.notes = {440, 0, 880};
    auto j = eng::synthesize(d).samples;
    // 0.3 s is 13230 samples, shared equally by three notes: 4410 each, with the rest in the
    // middle third.
    ASSERT_EQ(j.size(), 13230u);
    // True if the half-open range [from, to) has at least one sample that is not 0, so a rest
    // passes only when it is exactly silent.
    auto loud = [&](std::size_t from, std::size_t to) {
        return std::any_of(j.begin() + long(from), j.begin() + long(to),
                           [](auto s) { return s != 0; });
    };
    EXPECT_TRUE(loud(0, 4410));
    EXPECT_FALSE(loud(4410, 8820));
    EXPECT_TRUE(loud(8820, 13230));

    auto n = desc(eng::SoundKind::Noise, 0.1);
    auto a = eng::synthesize(n).samples;
    EXPECT_EQ(a, eng::synthesize(n).samples);
    // Nothing but the number changes, so the noise has to depend on it; the same number must give
    // the same samples again.
    n.number = 4;
    EXPECT_NE(a, eng::synthesize(n).samples) << "each sound its own noise";
}

TEST(SoundFile, LengthsFromHeaders) {
    auto dir = audiotest::temp_dir("probe");
    // 12000 / 8000 = 1.5 s; the next file has 154350 / 44100 = 3.5 s.
    audiotest::write_wav(dir / "a.wav", 8000, 12000);
    audiotest::write_ogg(dir / "b.ogg", 44100, 44100 * 3 + 22050);
    audiotest::write_ogg(dir / "long.ogg", 22050, 22050 * 100, 600); // last page far from the start
    // Starts with the mark of an ID3 tag, which is neither a WAV nor an Ogg header.
    audiotest::write_file(dir / "c.mp3", {'I', 'D', '3', 0, 0, 0, 0, 0, 0, 0, 0, 0});
    audiotest::write_file(dir / "empty.ogg", {});
    std::string why;
    EXPECT_DOUBLE_EQ(eng::sound_file_seconds((dir / "a.wav").string(), why).value_or(-1), 1.5);
    EXPECT_DOUBLE_EQ(eng::sound_file_seconds((dir / "b.ogg").string(), why).value_or(-1), 3.5);
    EXPECT_DOUBLE_EQ(eng::sound_file_seconds((dir / "long.ogg").string(), why).value_or(-1), 100);
    for (const char* bad : {"c.mp3", "empty.ogg", "missing.ogg"}) {
        SCOPED_TRACE(bad);
        // Cleared so that a reason left by the case before cannot pass for this one.
        why.clear();
        EXPECT_FALSE(eng::sound_file_seconds((dir / bad).string(), why));
        EXPECT_FALSE(why.empty());
    }
    std::filesystem::remove_all(dir);
}

// A sound's kind is told by its first bytes, so any file of the sound table or the music can be
// a WAV. One of 60 bytes whose chunk length wraps the walk's step to 0 once held the game at its
// start; it must be refused, and a file that is no regular one must not be waited on.
TEST(SoundFile, BrokenFilesAreRefusedAtOnce) {
    auto dir = audiotest::temp_dir("broken");
    // The RIFF size of 52 agrees with the final 60 bytes less the 8 of its own header, so the
    // chunk length is the odd part.
    std::vector<char> wrap = {'R', 'I', 'F', 'F', 52,  0,   0,   0,
                              'W', 'A', 'V', 'E', 'j', 'u', 'n', 'k'};
    // The step over a chunk is 8 header bytes, the length and a pad byte if the length is odd: 8 +
    // 0xFFFFFFF7 + 1 = 2^32, which is 0 in 32 bits.
    audiotest::put_le(wrap, 0xFFFFFFF7, 4);
    wrap.resize(60, 0);
    audiotest::write_file(dir / "music.ogg", wrap);
    // Opening a pipe to read normally blocks until a writer comes, and here none does. /dev/zero,
    // linked below, never ends.
    ASSERT_EQ(::mkfifo((dir / "pipe.wav").c_str(), 0644), 0);
    std::filesystem::create_symlink("/dev/zero", dir / "zero.wav");
    for (const char* name : {"music.ogg", "pipe.wav", "zero.wav"}) {
        SCOPED_TRACE(name);
        // The verdict leaves the child as its status: 0 if both probes refuse and the file probe
        // gives a reason, 2 if not.
        const int status = support::in_child(
            [&] {
                std::string why;
                const bool refused =
                    !eng::sound_file_seconds((dir / name).string(), why) && !why.empty();
                std::string bytes_why;
                // Tests the same wrapped bytes in each round, whatever file is named, because this
                // entry point takes memory and no path.
                const bool bytes_refused = !eng::sound_bytes_seconds(
                    std::string_view(wrap.data(), wrap.size()), bytes_why);
                return refused && bytes_refused ? 0 : 2;
            },
            5);
        EXPECT_EQ(status, 0) << "2: read as a sound";
    }
    // chunks before the samples, one of odd length, are still stepped over
    audiotest::write_wav(dir / "a.wav", 8000, 12000);
    std::ifstream in(dir / "a.wav", std::ios::binary);
    std::string wav((std::istreambuf_iterator<char>(in)), {});
    // Offset 36 is the end of the 12-byte RIFF header and a 24-byte fmt chunk, just before the
    // samples' chunk. The inserted chunk has 8 header bytes, 5 of data and 1 pad byte; a walk that
    // leaves out the pad would read the next header one byte early. The length 14 is passed
    // because the literal contains zero bytes.
    wav.insert(36, std::string("LIST\x05\0\0\0INFOx\0", 14));
    std::string why;
    EXPECT_DOUBLE_EQ(eng::sound_bytes_seconds(wav, why).value_or(-1), 1.5) << why;
    std::filesystem::remove_all(dir);
}

} // namespace
