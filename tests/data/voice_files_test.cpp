// The voice tracks the build speaks: one for every voice global in English and in each dubbed
// language, each line starting at its cue and ending before the next; and every scene, the intro
// and the ending playing on until their last line has been read and their voice spoken.
#include "engine/audio/audio.hpp"
#include "engine/audio/sound_table.hpp"
#include "engine/core/log.hpp"
#include "game/common/scene_table.hpp"
#include "game/common/subtitles.hpp"
#include "game/common/voices.hpp"
#include "game/subtitles/lines.hpp"
#include "tests/data/ogg_file.hpp"
#include "tests/support/game_fixture.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace {

const std::string data_dir = GLIMSTAR_DATA_DIR;
constexpr double fps = 60;

struct Track {
    const game::VoiceTrack* voice;
    int lang; // 0 (English, also played for 1, 5 and 6), 2, 3 or 4
};

void PrintTo(const Track& t, std::ostream* os) {
    *os << t.voice->name << " in " << t.lang;
}

const eng::SoundTable& sound_table() {
    static const eng::SoundTable table = [] {
        eng::SoundTable t;
        std::vector<std::string> errors;
        t.load(data_dir + "/sounds/sounds.txt", errors);
        return t;
    }();
    return table;
}

const game::SubtitleLines& lines() {
    static const game::SubtitleLines l = [] {
        std::vector<std::string> errors;
        return game::read_subtitles(data_dir + "/subtitles", errors);
    }();
    return l;
}

// The scene row that plays a global: the object is named like it with cs_ for csa_, but the
// two Presklin area 6 globals have an underscore before the 6 that their objects lack.
int scene_row(std::string_view global) {
    std::string object = "cs_" + std::string(global.substr(4));
    if (const auto at = object.find("area_6"); at != std::string::npos) object.erase(at + 4, 1);
    for (std::size_t i = 0; i < game::scenes().size(); ++i)
        if (game::scenes()[i].name == object) return static_cast<int>(i);
    return -1;
}

// The file the game plays: the stream's for English, the sound table's for a dub.
std::string file_of(const Track& t) {
    if (t.lang == 0) return data_dir + "/voice/" + std::string(t.voice->name) + ".ogg";
    const int number = t.lang == 2   ? t.voice->french
                       : t.lang == 3 ? t.voice->german
                                     : t.voice->dutch;
    for (const eng::SoundDesc& d : sound_table().sounds)
        if (d.number == number && d.kind == eng::SoundKind::File) return data_dir + "/" + d.file;
    return "";
}

// Whether anything of a subtitle line is said: a letter outside its bracketed captions.
bool said(std::string_view line) {
    int depth = 0;
    for (char c : line) {
        if (c == '(' || c == '[') ++depth;
        if (c == ')' || c == ']') depth = depth > 0 ? depth - 1 : 0;
        if (depth == 0 && (std::isalpha(static_cast<unsigned char>(c)) || (c & 0x80))) return true;
    }
    return false;
}

class VoiceFile : public ::testing::TestWithParam<Track> {};

TEST_P(VoiceFile, SpeaksEachLineAtItsCueWithinTheScene) {
    const Track t = GetParam();
    const std::string path = file_of(t);
    ASSERT_NE(path, "") << "the sound table has no file for this dub";
    ASSERT_TRUE(std::filesystem::is_regular_file(path))
        << path << " is missing: the build speaks it with tools/make_audio.py";
    OggFile ogg;
    ASSERT_EQ(decode_ogg(path, ogg), "") << path;
    ASSERT_GT(ogg.rate, 0);
    const int row = scene_row(t.voice->name);
    ASSERT_GE(row, 0);
    const game::Scene& scene = game::scenes()[std::size_t(row)];
    const double seconds = double(ogg.frames()) / double(ogg.rate);
    EXPECT_LE(seconds, scene.last_frame / fps) << "longer than the scene";
    EXPECT_GT(ogg.peak(0, seconds), 0.5f) << "silent";
    EXPECT_LT(ogg.peak(0, seconds), 0.999f) << "at full scale";

    // a cue's line is shown from the count of its frame, counted from 1 as the voice starts
    const std::vector<game::Cue>& cues = lines().cues(t.lang, row);
    ASSERT_FALSE(cues.empty());
    int spoken = 0;
    for (const game::Cue& c : cues) {
        const double at = (c.frame - 1) / fps;
        if (c.frame > 1) {
            EXPECT_LT(ogg.peak(at - 0.03, at - 0.005), 0.02f)
                << "still speaking as the cue of frame " << c.frame << " comes";
        }
        if (!said(c.line)) continue;
        ++spoken;
        EXPECT_GT(ogg.peak(at, at + 0.15), 0.05f)
            << "no speech where frame " << c.frame << " shows \"" << c.line << "\"";
    }
    EXPECT_GT(spoken, 0);
}

std::vector<Track> tracks() {
    std::vector<Track> out;
    for (const game::VoiceTrack& v : game::voice_tracks())
        for (int lang : {0, 2, 3, 4})
            out.push_back({&v, lang});
    return out;
}

std::string track_name(const ::testing::TestParamInfo<Track>& p) {
    return std::string(p.param.voice->name) + "_" +
           game::subtitle_file_name(p.param.lang)
               .substr(0, game::subtitle_file_name(p.param.lang).find('.'));
}

INSTANTIATE_TEST_SUITE_P(Tracks, VoiceFile, ::testing::ValuesIn(tracks()), track_name);

// ---- how long a scene plays -------------------------------------------------------------------

// Starts a scene in its Step, as villagers, props and the controller do.
class Starter : public eng::Instance {
public:
    static constexpr int number = 941;
    int scene = -1;
    void step() override {
        if (scene < 0) return;
        const game::Globals& g = game::global();
        eng::instance_create_depth(g.view_center_x, g.view_center_y, -10, scene);
        scene = -1;
    }
};

// The frames a line has to stay up once its cue has come: time to read it to its end.
constexpr int reading_frames = 120;

class SceneLength : public ::testing::TestWithParam<const game::VoiceTrack*> {};

// The scene is played through once as the game plays it, in English: the subtitle clock of each
// frame of its life is kept (it counts the same in every language), and the frames that show
// its last line are those from that line's cue on while the picture is still up. The voice's
// length in each language comes from the file the game plays for it.
TEST_P(SceneLength, LastsUntilItsLastLineIsReadAndItsVoiceIsSpoken) {
    eng::log_set_quiet(true);
    const int row = scene_row(GetParam()->name);
    ASSERT_GE(row, 0);
    const game::Scene& scene = game::scenes()[std::size_t(row)];
    support::GameSim sim(support::GameSim::Data::Package);
    sim.object<Starter>("test_starter");
    ASSERT_TRUE(sim.start_without_hero(6));
    sim.g().lang = 0;
    sim.create<Starter>(0, 0)->scene = scene.number;
    const game::Cue& english = lines().cues(0, row).back();
    std::vector<double> clock; // the subtitle clock of each frame after which the picture is up
    int life = 0;              // the frames the scene lived, the one that made it included
    do {
        sim.run(1);
        ++life;
        const auto* sub = eng::first<game::obj_subtitles>();
        if (!eng::instance_exists(scene.number) || !sub) continue;
        clock.push_back(sub->duration);
        if (sub->duration >= english.frame) {
            EXPECT_EQ(sub->sub_text, english.line) << "frame " << life;
        }
    } while (eng::instance_exists(scene.number) && life < 10000);

    for (int lang = 0; lang < 7; ++lang) {
        SCOPED_TRACE("language " + std::to_string(lang));
        const std::vector<game::Cue>& cues = lines().cues(lang, row);
        ASSERT_FALSE(cues.empty());
        const int cue = cues.back().frame;
        const auto shown =
            std::count_if(clock.begin(), clock.end(), [&](double d) { return d >= cue; });
        EXPECT_GE(shown, reading_frames)
            << "the last line, at " << cue << ", shows for " << shown << " frames";
        const Track track{GetParam(), lang == 2 || lang == 3 || lang == 4 ? lang : 0};
        OggFile ogg;
        ASSERT_EQ(decode_ogg(file_of(track), ogg), "") << file_of(track);
        ASSERT_GT(ogg.rate, 0);
        const int voice_frames =
            int(std::ceil(double(ogg.frames()) * fps / double(ogg.rate) - 1e-9));
        EXPECT_GE(life, voice_frames)
            << "the voice runs " << voice_frames << " frames, the scene " << life;
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, SceneLength, ::testing::ValuesIn([] {
                             std::vector<const game::VoiceTrack*> out;
                             for (const game::VoiceTrack& v : game::voice_tracks())
                                 out.push_back(&v);
                             return out;
                         }()),
                         [](const ::testing::TestParamInfo<const game::VoiceTrack*>& p) {
                             return std::string(p.param->name);
                         });

// The game finds the files where it looks: a bound handle of each kind has the file's length.
TEST(VoicesInGame, BoundHandlesHaveTheRecordedLengths) {
    eng::log_set_quiet(true);
    support::GameSim sim(support::GameSim::Data::Package);
    for (int lang : {0, 6, 3}) {
        SCOPED_TRACE(lang);
        sim.g().lang = lang;
        game::scr_cutscene_audio();
        const Track t{&game::voice_tracks()[1], lang == 3 ? 3 : 0}; // the ending
        OggFile ogg;
        ASSERT_EQ(decode_ogg(file_of(t), ogg), "");
        const double ms = sim.runner().audio.sound_length_ms(static_cast<int>(sim.g().csa_ending));
        EXPECT_NEAR(ms, 1000.0 * double(ogg.frames()) / double(ogg.rate), 1.0);
        EXPECT_GE(game::play_voice(sim.g().csa_ending, 10), 0);
        EXPECT_EQ(sim.runner().audio.voices().size(), 1u);
        game::stop_voice(sim.g().csa_ending);
    }
}

} // namespace
