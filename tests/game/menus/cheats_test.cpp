// The cheat codes: each sequence within its window, the shared window, the once-per-run codes and
// the refusal in hero mode.
#include "engine/audio/audio.hpp"
#include "engine/gfx/draw.hpp"
#include "game/menus/cheats.hpp"
#include "tests/game/menus/menu_fixture.hpp"
#include "tests/support/game_fixture.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using game::CheatVerb;
using game::Globals;
using menu_test::MenuSim;

struct CheatRig {
    MenuSim sim;
    game::obj_cheat* watcher = nullptr;
    CheatRig() {
        sim.add_room(menu_test::room_text(6));
        sim.room_text(menu_test::room_text(7));
        // In the tests below 71 sounds when a code takes effect, 72 when one is switched off and
        // 112 when one is refused.
        for (int s : {71, 72, 112})
            sim.add_sound(s);
        watcher = sim.create<game::obj_cheat>(50, 50, 0);
    }
    static bool Globals::*flag(CheatVerb v) {
        switch (v) {
        case CheatVerb::up:
            return &Globals::key_up;
        case CheatVerb::down:
            return &Globals::key_down;
        case CheatVerb::left:
            return &Globals::key_left;
        case CheatVerb::right:
            return &Globals::key_right;
        case CheatVerb::attack:
            return &Globals::key_attack;
        case CheatVerb::use:
            return &Globals::key_use;
        }
        // Reached only by a value outside the listed verbs; it keeps the function from ending
        // without a return.
        return &Globals::key_use;
    }
    // Types code n one step a frame, with `gap` idle frames between the steps.
    void type(int n, int gap = 0) {
        const game::CheatCode& c = game::cheat_codes[n];
        for (int s = 0; s < c.steps; ++s) {
            sim.press(flag(c.sequence[s]));
            sim.run(gap);
        }
    }
};

TEST(Cheats, GodModeTogglesWithItsSounds) {
    CheatRig rig;
    rig.type(0);
    EXPECT_TRUE(rig.sim.g().health_toggle);
    EXPECT_TRUE(eng::audio_is_playing(71));
    // A finished code shuts the window at once, so the same code can be typed again straight away.
    EXPECT_EQ(rig.watcher->cheat_counter, 0);
    rig.type(0);
    EXPECT_FALSE(rig.sim.g().health_toggle);
    EXPECT_TRUE(eng::audio_is_playing(72));
}

TEST(Cheats, WorldAndItemsWorkOncePerRun) {
    CheatRig rig;
    auto& g = rig.sim.g();
    rig.type(1);
    EXPECT_TRUE(g.worldunlock);
    EXPECT_TRUE(g.face_unlocked_lonmere == true);
    EXPECT_TRUE(g.face_unlocked_quillmere_falls == true);
    rig.type(2, 10); // 8 steps with gaps: 78 frames, inside the 160-frame window
    EXPECT_TRUE(g.allunlock);
    EXPECT_EQ(g.rubie_amt, 999);
    EXPECT_EQ(g.max_health, 12);
    EXPECT_EQ(g.bomb_amt, 99);
    EXPECT_TRUE(g.item_unlocked_bell == false) << "quest items untouched";
    // Moved off 999 so that a second grant would show, and the sounds are stopped so that a 71
    // from the first use is not taken for a new one.
    g.rubie_amt = 10;
    eng::audio_stop_all();
    rig.type(2);
    EXPECT_EQ(g.rubie_amt, 10) << "the second time changes nothing";
    EXPECT_FALSE(eng::audio_is_playing(71));
    EXPECT_EQ(rig.watcher->cheat_counter, 0) << "the window still closes";
}

TEST(Cheats, LogoCodeMakesTheLogoAndSwitchesOff) {
    CheatRig rig;
    rig.type(3);
    EXPECT_TRUE(rig.sim.g().brelvocheat);
    EXPECT_TRUE(rig.sim.world().exists(688));
    rig.type(3);
    EXPECT_FALSE(rig.sim.g().brelvocheat);
    EXPECT_TRUE(eng::audio_is_playing(72));
}

// The count loses one a frame: 119 after the first press, 118 after the stray one, 1 after 117
// more, then 0. The progress outlives the count by a frame and is cleared in the one after.
TEST(Cheats, WindowOpensWithTheFirstStepAndRunsOut) {
    CheatRig rig;
    rig.sim.press(&Globals::key_up);
    EXPECT_EQ(rig.watcher->cheat_counter, 119) << "120 in the frame of the first step, less one";
    EXPECT_EQ(rig.watcher->h_ind, 1);
    rig.sim.press(&Globals::key_attack); // a stray verb cancels nothing
    EXPECT_EQ(rig.watcher->h_ind, 1);
    rig.sim.run(117);
    EXPECT_EQ(rig.watcher->cheat_counter, 1);
    EXPECT_EQ(rig.watcher->h_ind, 1);
    rig.sim.run(1);
    EXPECT_EQ(rig.watcher->cheat_counter, 0);
    rig.sim.run(1);
    EXPECT_EQ(rig.watcher->h_ind, 0) << "progress cleared once the window is shut";
    // the last step in frame F + 120 is too late
    rig.type(0, 28); // 4 gaps of 28: the last step at F + 4 + 112 = F + 116
    EXPECT_TRUE(rig.sim.g().health_toggle);
    rig.sim.run(5);
    rig.type(0, 29); // the last step at F + 120
    // The flag is still on from the first round. Had the late code counted, it would have toggled
    // god mode off, so true here means that it was refused.
    EXPECT_TRUE(rig.sim.g().health_toggle) << "the window had run out";
}

// The count is a developer's read-out: it shows only while a code's window runs, never at rest on
// the title, the menus or the map.
TEST(Cheats, CountShowsOnlyWhileAWindowRuns) {
    CheatRig rig;
    // Picks out the watcher's own texts, in drawing order. The log covers the last frame only:
    // after 118 more frames it still gives one label and one count.
    const auto watcher_texts = [&] {
        std::vector<std::string> out;
        for (const eng::DrawCall& c : rig.sim.runner().gfx.draw_log.calls)
            if (c.kind == eng::DrawKind::Text && c.instance == rig.watcher->id)
                out.push_back(c.text);
        return out;
    };
    rig.sim.log_draws().run(1);
    EXPECT_TRUE(watcher_texts().empty()) << "no window";
    rig.sim.press(&Globals::key_up);
    EXPECT_EQ(watcher_texts(), (std::vector<std::string>{"cheattime:", "119"}));
    rig.sim.run(118);
    EXPECT_EQ(watcher_texts(), (std::vector<std::string>{"cheattime:", "1"}));
    rig.sim.run(1);
    EXPECT_EQ(rig.watcher->cheat_counter, 0);
    EXPECT_TRUE(watcher_texts().empty()) << "the window ran out";
}

TEST(Cheats, RefusedInHeroModeWithTheBox) {
    for (int n = 0; n < 4; ++n) {
        SCOPED_TRACE("code " + std::to_string(n));
        // Each code gets a fresh rig, so no flag, sound or box from the code before can decide the
        // result.
        CheatRig rig;
        auto& g = rig.sim.g();
        g.hero_mode = "1";
        rig.type(n);
        EXPECT_TRUE(eng::audio_is_playing(112));
        EXPECT_TRUE(rig.sim.world().exists(game::obj_no_cheat::number));
        EXPECT_FALSE(g.health_toggle || g.worldunlock || g.allunlock || g.brelvocheat);
        // The watcher is inactive while the box is up; the jump key closes the box and wakes it
        // again.
        EXPECT_FALSE(rig.watcher->active()) << "the box freezes the game";
        rig.sim.press(&Globals::key_jump);
        EXPECT_FALSE(rig.sim.world().exists(game::obj_no_cheat::number));
        EXPECT_TRUE(rig.watcher->active());
    }
}

} // namespace

namespace {

// The window's count sits past its label in the menus' own font, which is wider than the fixed
// spot was laid out for.
TEST(Cheats, CountClearsItsLabelInTheGameFont) {
    constexpr int main_menu_room = 4;
    support::GameSim sim(support::GameSim::Data::Package);
    ASSERT_TRUE(sim.start_without_hero(main_menu_room));
    sim.run(1);
    auto* watcher = sim.world().first(game::obj_cheat::number);
    ASSERT_NE(watcher, nullptr);
    // Set by hand, which spares typing a code. The frame that follows takes one off before it
    // draws, hence the 119 looked for below.
    static_cast<game::obj_cheat*>(watcher)->cheat_counter = 120;
    sim.log_draws().run(1);
    double label_end = -1, count_x = -1;
    for (const std::string& line : sim.draw_log()) {
        if (line.find("text=\"cheattime:\"") != std::string::npos) {
            // string_width measures in the font that is set at the time, so the game's own font
            // must be set first.
            eng::draw_set_font(static_cast<int>(sim.g().font));
            label_end = 6 + eng::string_width("cheattime:");
        } else if (label_end >= 0 && count_x < 0 &&
                   line.find("text=\"119\"") != std::string::npos) {
            count_x = std::stod(line.substr(line.find(" x=") + 3));
        }
    }
    // This also fails if the label was never drawn, as label_end is then still -1. In the same way
    // a count that was not found stays at -1 and fails the last check.
    ASSERT_GE(label_end, 45) << "the game's font is wider than the spot's";
    EXPECT_GE(count_x, label_end);
    sim.log_draws(false);
}

} // namespace
