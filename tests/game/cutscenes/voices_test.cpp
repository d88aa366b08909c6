// The voice bindings: streams of the English recordings, the dubs' sound numbers, nothing for
// other languages, and silence for a handle that names no sound.
#include "engine/audio/audio.hpp"
#include "engine/core/log.hpp"
#include "game/common/voices.hpp"
#include "tests/support/game_fixture.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// Each test gets a new sim and an empty list of audio calls. The log callback adds to that list
// until a test clears it, so a test that counts calls clears it just before the step it is about.
class Voices : public ::testing::Test {
protected:
    Voices() {
        eng::log_set_quiet(true);
        sim.runner().audio.call_log = [this](std::string_view l) { audio_calls.emplace_back(l); };
    }
    // The binding takes no argument and reads the language from the globals, so the language must
    // be set first. Handles from an earlier bind are not reset here.
    void bind(double lang) {
        sim.g().lang = lang;
        game::scr_cutscene_audio();
    }
    // Counts log lines and not occurrences: a line holding the text twice counts once.
    std::size_t calls_with(std::string_view what) const {
        std::size_t n = 0;
        for (const auto& l : audio_calls)
            n += l.find(what) != std::string::npos;
        return n;
    }
    support::GameSim sim;
    std::vector<std::string> audio_calls;
};

TEST_F(Voices, TableHoldsFiftyTwoScenesAndDistinctDubs) {
    const auto tracks = game::voice_tracks();
    ASSERT_EQ(tracks.size(), 52u);
    std::set<int> numbers;
    std::set<std::string_view> names;
    for (const game::VoiceTrack& t : tracks) {
        names.insert(t.name);
        // Each dub number must lie from 0 to 172, both ends included.
        for (int n : {t.french, t.german, t.dutch}) {
            EXPECT_GE(n, 0);
            EXPECT_LE(n, 172);
            numbers.insert(n);
        }
    }
    EXPECT_EQ(names.size(), 52u);
    // 52 scenes times 3 dubs is 156, so one shared number would make the set smaller.
    EXPECT_EQ(numbers.size(), 156u) << "no number serves two scenes or two languages";
}

TEST_F(Voices, StreamLanguagesOpenTheSameFiftyTwoFiles) {
    for (double lang : {0.0, 1.0, 5.0, 6.0}) {
        SCOPED_TRACE(lang);
        audio_calls.clear();
        bind(lang);
        ASSERT_EQ(calls_with("audio_create_stream"), 52u);
        // Walks the log in step with the table: line n must name track n. Any other audio call
        // logged during the bind would shift the lines and fail the check.
        std::size_t row = 0;
        for (const game::VoiceTrack& t : game::voice_tracks()) {
            const double handle = sim.g().*t.handle;
            EXPECT_TRUE(eng::audio_exists(handle)) << t.name;
            EXPECT_EQ(sim.runner().audio.sound_name(static_cast<int>(handle)),
                      "voice/" + std::string(t.name) + ".ogg");
            // in table order
            EXPECT_NE(audio_calls[row++].find("\"voice/" + std::string(t.name) + ".ogg\""),
                      std::string::npos)
                << t.name;
        }
    }
    // Read after the loop, so this is the handle left by the last bind, for language 6.
    EXPECT_EQ(sim.runner().audio.sound_name(static_cast<int>(sim.g().csa_presklin_area_6_1)),
              "voice/csa_presklin_area_6_1.ogg")
        << "the file follows the global, underscore included";
    EXPECT_EQ(sim.runner().audio.voices().size(), 0u) << "binding plays nothing";
}

TEST_F(Voices, DubbedLanguagesStoreSoundNumbersAndOpenNoFile) {
    struct Case {
        double lang;
        int intro, ending, morvak_7_2;
    };
    // The 0 for French is a real sound number, so only a negative handle can mean that nothing is
    // bound.
    for (const Case c : {Case{2, 102, 41, 0}, Case{3, 73, 115, 130}, Case{4, 114, 103, 147}}) {
        SCOPED_TRACE(c.lang);
        audio_calls.clear();
        bind(c.lang);
        EXPECT_EQ(calls_with("audio_create_stream"), 0u);
        EXPECT_EQ(sim.g().csa_intro, c.intro);
        EXPECT_EQ(sim.g().csa_ending, c.ending);
        EXPECT_EQ(sim.g().csa_morvaks_lair_area7_2, c.morvak_7_2);
        for (const game::VoiceTrack& t : game::voice_tracks()) {
            // The last branch stands for language 4 only because the cases hold nothing but 2, 3
            // and 4.
            const int expected = c.lang == 2 ? t.french : c.lang == 3 ? t.german : t.dutch;
            EXPECT_EQ(sim.g().*t.handle, expected) << t.name;
        }
    }
}

TEST_F(Voices, OtherLanguagesBindNothing) {
    // Puts the known German number 73 in place, so the loop can tell a handle left alone from one
    // that was reset.
    bind(3);
    // 0.5 lies between two languages that do bind, so it would open streams if the language were
    // rounded or cut to a whole number.
    for (double lang : {10.0, 7.0, -1.0, 0.5}) {
        audio_calls.clear();
        bind(lang);
        EXPECT_TRUE(audio_calls.empty()) << lang;
        EXPECT_EQ(sim.g().csa_intro, 73) << lang;
    }
    // A second sim is needed for the unbound value, because the first already holds 73.
    support::GameSim fresh;
    fresh.g().lang = 10;
    game::scr_cutscene_audio();
    EXPECT_EQ(fresh.g().csa_intro, -1) << "never bound";
}

TEST_F(Voices, UnboundHandlePlaysNothingSilently) {
    EXPECT_EQ(game::play_voice(sim.g().csa_intro, 10), -1) << "never bound";
    bind(2); // French: the data package here has none of the dubs
    // Drops what the bind logged, so that the list shows only the play and stop calls below.
    audio_calls.clear();
    // a copy: the log moves on below
    const std::string after_bind = eng::log_last(); // NOLINT(performance-unnecessary-copy-*)
    EXPECT_EQ(game::play_voice(sim.g().csa_ending, 10), -1);
    game::stop_voice(sim.g().csa_ending);
    // The front() is evaluated only when the check fails, and then the list has an entry.
    EXPECT_TRUE(audio_calls.empty()) << audio_calls.front();
    EXPECT_EQ(eng::log_last(), after_bind) << "nothing reported when played";
    EXPECT_EQ(sim.runner().audio.voices().size(), 0u);
}

TEST_F(Voices, BoundStreamPlaysAndStops) {
    bind(0);
    // The result identifies this one playback, while csa_intro holds the sound being played. The
    // voice below is matched by the sound.
    const int h = game::play_voice(sim.g().csa_intro, 10);
    ASSERT_GE(h, eng::Audio::first_handle) << "a missing file still gives a stream";
    ASSERT_EQ(sim.runner().audio.voices().size(), 1u);
    EXPECT_EQ(sim.runner().audio.voices()[0].sound, sim.g().csa_intro);
    EXPECT_FALSE(sim.runner().audio.voices()[0].loop);
    EXPECT_EQ(sim.runner().audio.voices()[0].priority, 10);
    // Stopping goes by the sound's handle and not by the playback handle returned above.
    game::stop_voice(sim.g().csa_intro);
    EXPECT_EQ(sim.runner().audio.voices().size(), 0u);
}

} // namespace
