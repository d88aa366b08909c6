// Every menu, in every language, laid out with the data package's fonts and pictures: the title
// and the headings stand on their plates, every entry on the menu's panel, and the two-line
// entries put their state on the second line.
#include "engine/core/log.hpp"
#include "engine/gfx/text.hpp"
#include "engine/world/world.hpp"
#include "game/common/fonts.hpp"
#include "game/common/menus.hpp"
#include "game/common/texts.hpp"
#include "game/menus/menu_items.hpp"
#include "tests/support/game_fixture.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// Opens seven menus under three font options and every language, runs real frames, and judges the
// recorded draw calls instead of pixels. The fixture holds one simulator for the whole test, so
// the language has to be set before a menu is opened, and a menu's calls read before the next
// frame runs. Each sprite or text call is turned into a rectangle in room coordinates, and the
// test then asks whether one rectangle lies inside another. The string helpers serve only the
// check on two-line entries.
struct Box {
    double left, top, right, bottom;
};

// Strips plain spaces only, by code point. A line of nothing but spaces comes back empty, which is
// how the row count below leaves out blank rows.
std::string trimmed(std::u32string_view s) {
    while (!s.empty() && s.back() == U' ')
        s.remove_suffix(1);
    while (!s.empty() && s.front() == U' ')
        s.remove_prefix(1);
    return eng::utf8_encode(std::u32string(s));
}

// The last word of a text, its trailing spaces dropped.
std::string last_word(const std::string& text) {
    // "Sound  Off " gives "Off"; a text without a space is returned whole.
    std::u32string s = eng::utf8_decode(text);
    while (!s.empty() && s.back() == U' ')
        s.pop_back();
    const auto space = s.rfind(U' ');
    return eng::utf8_encode(space == std::u32string::npos ? s : s.substr(space + 1));
}

class MenuLayout : public ::testing::Test {
protected:
    MenuLayout() {
        // The quiet switch outlives the fixture, so the destructor turns it back. The draw log has
        // to be on before any frame runs, or open() would have no calls to return.
        eng::log_set_quiet(true);
        sim.runner().gfx.draw_log.enabled = true;
    }
    ~MenuLayout() override { eng::log_set_quiet(false); }

    void language(int lang, int font_option = 0) {
        auto& g = sim.g();
        // Both globals are set before the two script calls, so fonts and texts are loaded with the
        // new values.
        g.lang = lang;
        g.font_type = font_option;
        game::scr_font();
        game::scr_game_text();
        // every line a menu can show
        g.first_run = lang % 2 == 0; // "Start Game" or "Continue"
        g.extras_unlocked = g.hero_mode_unlocked = g.cheats_unlocked = true;
        g.main_menu_open = true;
        // Cycles through 0, 1 and 2, so language 4 gets character 1; a language is tested with one
        // character, not with all three.
        g.character = lang % 3;
    }
    // The menu made at the view's top edge, then left to slide in and rest; the last frame's
    // drawing.
    const std::vector<eng::DrawCall>& open(int menu) {
        // The room is as large as the view and the view stands at 0,0, so drawing positions can be
        // compared directly with the 384 by 240 screen.
        sim.room_text("room 4 test_map\nsize 384 240\nview 0 384 240\n");
        sim.world().create(menu, 192, 0, -10);
        // Has to outlast the slide-in; the test checks that vspeed is 0 before it trusts any
        // position.
        sim.run(45);
        return sim.runner().gfx.draw_log.calls;
    }
    Box sprite_box(const eng::DrawCall& c) {
        const eng::SpriteInfo* s = sim.world().sprites.find(c.sprite);
        // EXPECT, since gtest's ASSERT macros cannot be used in a function that returns a value;
        // the empty box only lets the run go on.
        EXPECT_NE(s, nullptr) << "sprite " << c.sprite;
        if (!s) return {};
        // A sprite is drawn by its origin, so the origin is taken off to reach the corner: x 192
        // with xorig 100 and width 200 spans 92 to 292.
        const double l = c.x - s->xorig, t = c.y - s->yorig;
        return {l, t, l + s->width, t + s->height};
    }
    Box text_box(const eng::DrawCall& c) {
        const eng::Font* f = sim.runner().gfx.fonts.find(c.font);
        EXPECT_NE(f, nullptr) << "font " << c.font;
        if (!f) return {};
        const double w = eng::text_width(*f, c.text, c.sep, c.wrap);
        const auto rows = eng::layout_lines(*f, c.text, c.wrap).size();
        // A negative sep stands for the font's own line height.
        const double line = c.sep < 0 ? f->line_height : c.sep;
        // Rows are sep apart and the last one adds a full line height: two rows with sep 20 and
        // line height 16 are 36 high. At least one row is assumed; the test passes no empty text.
        return {c.x, c.y, c.x + w, c.y + line * double(rows - 1) + f->line_height};
    }
    support::GameSim sim{support::GameSim::Data::Package};
};

// The margin narrows the sides only; top and bottom may touch the edge. With margin 4, an outer
// box from 0 to 100 admits 4 to 96.
bool inside(const Box& inner, const Box& outer, double margin) {
    return inner.left >= outer.left + margin && inner.right <= outer.right - margin &&
           inner.top >= outer.top && inner.bottom <= outer.bottom;
}

std::string describe(const Box& b) {
    return "(" + std::to_string(int(b.left)) + "," + std::to_string(int(b.top)) + ")-(" +
           std::to_string(int(b.right)) + "," + std::to_string(int(b.bottom)) + ")";
}

TEST_F(MenuLayout, HeadingsOnTheirPlatesEntriesOnThePanelInEveryLanguage) {
    const int menus[] = {game::obj_main_menu::number,    game::obj_options_menu::number,
                         game::obj_save_menu::number,    game::obj_load_menu::number,
                         game::obj_endgame_menu::number, game::obj_newgame_menu::number,
                         game::obj_extras_menu::number};
    int two_line_entries = 0;
    for (int option = 0; option < 3; ++option)
        for (int lang = 0; lang < game::language_count; ++lang) {
            language(lang, option);
            for (const int menu : menus) {
                SCOPED_TRACE("font option " + std::to_string(option) + ", language " +
                             std::to_string(lang) + ", menu " + std::to_string(menu));
                const auto& calls = open(menu);
                // the panel: the container's own picture
                const eng::Instance* container = sim.world().first(menu);
                // A failed ASSERT here ends the whole test, so later menus and languages are not
                // reached.
                ASSERT_NE(container, nullptr);
                ASSERT_EQ(container->vspeed, 0) << "at rest";
                // If the container draws several sprites, the last one drawn counts as the panel.
                std::optional<Box> panel;
                for (const auto& c : calls)
                    if (c.kind == eng::DrawKind::Sprite && c.instance == container->id)
                        panel = sprite_box(c);
                ASSERT_TRUE(panel) << "the menu draws its panel";
                EXPECT_TRUE(inside(*panel, Box{0, 0, 384, 240}, 0)) << describe(*panel);

                int texts = 0;
                for (const auto& c : calls) {
                    if (c.kind != eng::DrawKind::Text || c.text.empty()) continue;
                    const eng::Instance* by = sim.world().find(c.instance);
                    // The cast of a null pointer is null, so one check skips both a vanished
                    // instance and a drawer that is not a menu item.
                    const auto* item = dynamic_cast<const game::MenuItem*>(by);
                    if (!item) continue;
                    ++texts;
                    const Box text = text_box(c);
                    SCOPED_TRACE("\"" + c.text + "\" at " + describe(text));
                    if (item->heading()) {
                        // the plate drawn by the same line
                        std::optional<Box> plate;
                        for (const auto& p : calls)
                            if (p.kind == eng::DrawKind::Sprite && p.instance == c.instance)
                                plate = sprite_box(p);
                        ASSERT_TRUE(plate);
                        EXPECT_TRUE(inside(text, *plate, 3)) << "plate " << describe(*plate);
                    } else {
                        EXPECT_TRUE(inside(text, *panel, 4)) << "panel " << describe(*panel);
                    }
                    // the two-line entries: label, then the state; their wrap widths are made for
                    // the menus' own sprite font
                    if (c.wrap > 0 && option == 0) {
                        ++two_line_entries;
                        const eng::Font* f = sim.runner().gfx.fonts.find(c.font);
                        // Blank rows are dropped, so padding spaces that wrap onto a row of their
                        // own do not upset the count of two.
                        std::vector<std::string> rows;
                        for (const auto& line : eng::layout_lines(*f, c.text, c.wrap))
                            if (!trimmed(line).empty()) rows.push_back(trimmed(line));
                        ASSERT_EQ(rows.size(), 2u);
                        EXPECT_EQ(c.sep, 20);
                        const std::string state = last_word(c.text);
                        // Compares only the row's tail, as the state may follow other words there.
                        // Both strings are UTF-8, so the byte sizes match.
                        EXPECT_EQ(rows[1].substr(rows[1].size() - state.size()), state)
                            << "the state on the second line";
                    }
                }
                // Keeps the test from passing when no text was recorded.
                EXPECT_GE(texts, 4) << "title, heading and entries";
            }
        }
    // Entries are counted under font option 0 alone, two a language; without this, entries that
    // lost their wrap width would skip the block above unnoticed.
    EXPECT_EQ(two_line_entries, 2 * game::language_count) << "remastered and character";
}

} // namespace
