// Every subtitle line of every language, laid out in the font its language draws with under each
// font option, fits the rows the screen has for it in each aspect: two rows from y 180 in the base
// and the wide view, three from y 150 in 4:3, each row within the view, every character a glyph
// of the font.
#include "engine/core/log.hpp"
#include "engine/gfx/text.hpp"
#include "game/common/fonts.hpp"
#include "game/common/scene_table.hpp"
#include "game/subtitles/lines.hpp"
#include "tests/support/game_fixture.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Where the subtitle object draws in each aspect: the middle of the view, the top row's y, the
// wrapping width; the separation of rows is 30.
struct Aspect {
    const char* name;
    double view_w, x, y, wrap;
};
constexpr Aspect aspects[] = {
    {"base", 384, 192, 180, 360},
    {"wide", 428, 214, 180, 360},
    {"4:3", 320, 160, 150, 310},
};
constexpr double view_h = 240, sep = 30, outline = 1;

TEST(SubtitleLayout, EveryLineFitsItsRowsInEveryAspectAndFont) {
    eng::log_set_quiet(true);
    support::GameSim sim(support::GameSim::Data::Package);
    eng::log_set_quiet(false);
    std::vector<std::string> errors;
    const game::SubtitleLines lines =
        game::read_subtitles(std::string(GLIMSTAR_DATA_DIR) + "/subtitles", errors);
    ASSERT_TRUE(errors.empty());
    int checked = 0;
    for (int lang = 0; lang < 7; ++lang) {
        for (int option = 0; option < 3; ++option) {
            auto& g = sim.g();
            g.lang = lang;
            g.font_type = option;
            game::scr_font();
            const eng::Font* font = sim.runner().gfx.fonts.find(static_cast<int>(g.txt_font));
            ASSERT_NE(font, nullptr) << "language " << lang << ", font option " << option;
            for (int row = 0; row < game::scene_count; ++row) {
                for (const game::Cue& cue : lines.cues(lang, row)) {
                    const std::string where = game::subtitle_file_name(lang) + ": " +
                                              std::string(game::scenes()[row].key) + " " +
                                              std::to_string(cue.frame) + ", font option " +
                                              std::to_string(option);
                    for (char32_t c : eng::utf8_decode(cue.line))
                        EXPECT_TRUE(font->has_glyph(c))
                            << where << ": no glyph for U+" << std::hex << int(c) << std::dec;
                    for (const Aspect& a : aspects) {
                        const auto rows = eng::layout_lines(*font, cue.line, a.wrap);
                        const double bottom =
                            a.y + sep * double(rows.size() - 1) + font->line_height;
                        EXPECT_LE(bottom + outline, view_h)
                            << where << ", " << a.name << ": " << rows.size() << " rows";
                        for (const auto& r : rows) {
                            const double w = eng::text_width(*font, eng::utf8_encode(r));
                            const double left = a.x - std::floor(w / 2);
                            EXPECT_LE(w, a.wrap) << where << ", " << a.name;
                            EXPECT_GE(left - outline, 0) << where << ", " << a.name;
                            EXPECT_LE(left + w + outline, a.view_w) << where << ", " << a.name;
                        }
                        ++checked;
                    }
                }
            }
        }
    }
    EXPECT_EQ(checked, (6 * 170 + 173) * 3 * 3) << "every cue, font option and aspect";
}

} // namespace
