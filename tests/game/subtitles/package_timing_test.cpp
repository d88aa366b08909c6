// The package's own lines played through the subtitle object, frame by frame: each language's
// line shows from its cue frame to the next cue, the French ones at frames of their own, a blank
// cue clears the line, and the last line stands from the timeline's last frame until the scene
// ends with its picture.
#include "game/common/scene_table.hpp"
#include "game/common/subtitles.hpp"
#include "game/subtitles/lines.hpp"
#include "tests/game/cutscenes/cutscene_rig.hpp"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using cutscene_test::Rig;
using namespace game;

struct Case {
    int lang;
    const char* key;
    int last_frame;
    std::vector<int> frames; // the cue frames, written out here so a table that drifts is caught
};

// A scene or two of each language; French where its timing departs most from the shared one.
const Case cases[] = {
    {0, "presklin_3", 410, {1, 149}},
    {0, "morvak_1", 282, {1}},
    {1, "dashvel_2", 371, {1, 180}},
    {2, "dashvel_1", 486, {1, 88, 135, 198, 342}}, // one cue fewer than the shared six
    {2, "quolmar_4", 371, {1, 77, 240}},           // blank, spoken, blank
    {2, "brassgar_3", 308, {1}},                   // nothing at the shared 117
    {2, "qbazaar_1", 986, {1, 219, 385, 646, 780, 855}},
    {3, "dashvel_1", 486, {1, 60, 120, 180, 274, 348}},
    {4, "qbazaar_1", 986, {1, 195, 372, 660, 798, 883}},
    {5, "wscar_1", 500, {1, 144, 377}},
    {6, "morvak_2", 423, {1, 280}},
};

// The line each frame of the scene should show: the latest cue at or before it.
std::vector<std::string> expected_trace(const Case& c, const std::vector<Cue>& cues) {
    std::vector<std::string> out(static_cast<std::size_t>(c.last_frame) + 1);
    std::size_t k = 0;
    std::string line;
    for (int f = 1; f <= c.last_frame; ++f) {
        if (k < cues.size() && cues[k].frame == f) line = cues[k++].line;
        out[static_cast<std::size_t>(f)] = line;
    }
    return out;
}

// One scene of one language a case, so that the cases run side by side.
class SubtitlePackage : public testing::TestWithParam<Case> {};

TEST_P(SubtitlePackage, EachLanguagesLinesShowFromTheirCueFramesUntilTheScenesEnd) {
    const Case& c = GetParam();
    Rig s(support::GameSim::Data::Package);
    ASSERT_TRUE(s.sim.start_without_hero(6));
    s.sim.run(1);
    std::vector<std::string> errors;
    const SubtitleLines lines =
        read_subtitles(std::string(GLIMSTAR_DATA_DIR) + "/subtitles", errors);
    ASSERT_TRUE(errors.empty());
    const int row = scene_row_of(c.key);
    ASSERT_GE(row, 0);
    const Scene& scene = scenes()[static_cast<std::size_t>(row)];
    ASSERT_EQ(scene.last_frame, c.last_frame);
    const std::vector<Cue>& cues = lines.cues(c.lang, row);
    std::vector<int> frames;
    frames.reserve(cues.size());
    for (const Cue& cue : cues)
        frames.push_back(cue.frame);
    ASSERT_EQ(frames, c.frames);

    s.sim.g().lang = c.lang;
    eng::instance_create_depth(0, 0, -10, scene.number);
    const std::vector<std::string> want = expected_trace(c, cues);
    int frame = 0;
    while (s.exists(scene.number) && frame < 10000) {
        s.sim.run(1);
        ++frame;
        const obj_subtitles* sub = eng::first<obj_subtitles>();
        ASSERT_NE(sub, nullptr) << "frame " << frame;
        const int count = std::min(frame, c.last_frame); // the clock stops on the last frame
        ASSERT_EQ(sub->duration, count) << "frame " << frame;
        ASSERT_EQ(sub->sub_text, want[static_cast<std::size_t>(count)]) << "frame " << frame;
    }
    EXPECT_GE(frame, c.last_frame) << "the scene ends no sooner than its timelines";
    s.sim.run(1);
    EXPECT_FALSE(s.exists(obj_subtitles::number));
}

// The subtitle file's name without its ending, and the scene: fr_dashvel_1.
INSTANTIATE_TEST_SUITE_P(Package, SubtitlePackage, testing::ValuesIn(cases),
                         [](const testing::TestParamInfo<Case>& p) {
                             const std::string file = subtitle_file_name(p.param.lang);
                             return file.substr(0, file.find('.')) + "_" + p.param.key;
                         });

} // namespace
