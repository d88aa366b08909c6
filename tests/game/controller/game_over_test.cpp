// Game over: the controller's start of it, the screen's wait, its 360-frame countdown, the
// continue into the room of the death and the returns to the world map; the screen's texts in its
// box in every language and font.
#include "engine/core/log.hpp"
#include "engine/gfx/draw.hpp"
#include "game/assets/rooms.hpp"
#include "game/assets/sounds.hpp"
#include "game/common/dark_room.hpp"
#include "game/common/enemies.hpp"
#include "game/common/fade.hpp"
#include "game/common/fonts.hpp"
#include "game/common/texts.hpp"
#include "game/common/verbs.hpp"
#include "game/controller/game_over.hpp"
#include "tests/game/controller/control_fixture.hpp"
#include "tests/support/text_box.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using control_test::ControlSim;
using control_test::Hero;
using control_test::Prop;

constexpr double view_x = 64; // the camera's corner; the screen is placed from it

// Most tests below share one setup: a played room with the camera at x 64, a hero at (200, 100)
// and a prop that stands for the room's moving things. A test lets the hero die with die() and
// then counts frames, where one sim.run(1) is one Step and one Draw. The countdown's length and
// the ten-frame delay are therefore checked to the exact frame. Tests that need other starting
// values build a ControlSim of their own.
class GameOver : public ::testing::Test {
protected:
    void SetUp() override {
        eng::log_set_quiet(true); // the poses are data-package sprites this suite does without
        // The spawn point, last area and hero position set below all differ from one another, so a
        // value copied from the wrong field shows up in the checks.
        c = sim.play_room(view_x, 0);
        sim.add_sound(game::snd_swing);
        auto& g = sim.g();
        g.player_spawn_x = 80; // where the last door let the hero in
        g.player_spawn_y = 120;
        g.last_area_x = 300;
        g.last_area_y = 90;
        hero = sim.hero(200, 100);
        mover = sim.prop(0, 0);
    }
    // The quiet flag is set outside the sim and would outlast it, so it is put back for the suites
    // that follow.
    void TearDown() override { eng::log_set_quiet(false); }

    // Health runs out; the hero vanishes at once (its puff left out); the screen comes up in the
    // next frame's Step. Returns false when no screen came.
    bool die() {
        // Two frames are needed. In the first the controller sees the empty health and starts game
        // over while the hero still holds the screen back; in the second the hero is gone, and the
        // screen is made and draws at once. Later counts start from that Draw, so sim.run(99)
        // after die() ends on Draw 99 + 1 = 100.
        sim.g().health_amt = 0;
        sim.run(1);
        eng::instance_destroy(hero);
        sim.run(1); // Draw 1 of the screen
        return eng::instance_exists<game::obj_game_over>();
    }
    game::obj_game_over* screen() { return eng::first<game::obj_game_over>(); }
    // The last text this frame of the screen with this id, its countdown, if it drew one.
    std::optional<eng::DrawCall> countdown(int id) {
        // The question is drawn first and the digit second, so overwriting on each match leaves
        // the digit. Matching on the id also works in the frame in which the screen removes
        // itself, because its texts are still in that frame's log.
        std::optional<eng::DrawCall> out;
        for (const eng::DrawCall& d : sim.runner().gfx.draw_log.calls)
            if (d.kind == eng::DrawKind::Text && d.instance == id) out = d;
        return out;
    }
    // The key is held for exactly one frame and released by hand. A key left true would count as
    // another press in the next frame and restart the delay.
    void press_jump() {
        sim.g().key_jump = true;
        sim.run(1);
        sim.g().key_jump = false;
    }

    ControlSim sim;
    game::obj_controller* c = nullptr;
    Hero* hero = nullptr;
    Prop* mover = nullptr;
};

TEST_F(GameOver, StartsOnceAndSpendsAContinueOnlyInClassicMode) {
    struct Case {
        bool remastered;
        double continues, health, continues_after;
    };
    // Health below zero counts as death just like zero. In classic mode 3 continues become 2 and 1
    // becomes 0, but 0 stays 0 and never turns negative; with remastered set the number is left as
    // it was.
    const Case cases[] = {
        {false, 3, 0, 2}, {false, 2, -1, 1}, {false, 1, 0, 0},
        {false, 0, 0, 0}, {true, 3, 0, 3},   {true, 1, -2, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE("remastered " + std::to_string(k.remastered) + ", continues " +
                     std::to_string(k.continues) + ", health " + std::to_string(k.health));
        // Each case gets a fresh sim, since game_over stays true after a death and would keep the
        // next case from starting its own.
        ControlSim s;
        s.play_room();
        s.hero(100, 100); // the dying hero keeps the screen back
        auto& g = s.g();
        g.remastered = k.remastered;
        g.continues = k.continues;
        g.health_amt = k.health;
        s.run(1);
        EXPECT_TRUE(g.game_over);
        EXPECT_EQ(g.continues, k.continues_after);
        // Health stays at or below zero for these 30 frames, so a start that was not guarded by
        // game_over would take another continue in each of them.
        s.run(30);
        EXPECT_EQ(g.continues, k.continues_after) << "spent once";
        EXPECT_FALSE(eng::instance_exists<game::obj_game_over>());
    }
}

TEST_F(GameOver, ScreenWaitsForTheHeroAndItsPuffThenFreezesTheRoom) {
    // Both are made before the death, so that the freeze meets them as existing instances and has
    // to spare them.
    auto* darkness = sim.world().create(game::obj_dark_room::number, 0, 0);
    auto* verbs = sim.world().create(game::input_controller_object::number, 0, 0);
    sim.g().health_amt = 0;
    sim.run(30);
    EXPECT_FALSE(eng::instance_exists<game::obj_game_over>()) << "the hero is still there";
    eng::instance_destroy(hero);
    // The puff is made in the same gap in which the hero is destroyed, with no frame between them;
    // one frame with neither present would already bring up the screen.
    eng::Instance* puff = sim.world().create(game::obj_enemy_destroyed::number, 200, 100, -200);
    sim.run(30);
    EXPECT_FALSE(eng::instance_exists<game::obj_game_over>()) << "the puff still plays";
    eng::instance_destroy(puff);
    sim.run(1);
    const auto* s = screen();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->x, c->x);
    EXPECT_EQ(s->y, c->y);
    EXPECT_EQ(s->depth, -1000);
    // The freeze puts the ordinary prop to sleep but spares the controller, the verbs' input
    // object and the darkness. The three checks after this one pin that list of exceptions.
    EXPECT_FALSE(mover->active());
    EXPECT_TRUE(c->active());
    EXPECT_TRUE(verbs->active());
    EXPECT_TRUE(darkness->active());
}

TEST_F(GameOver, CountsDownFromFiveOverThreeHundredSixtyFramesThenReturnsToTheMap) {
    auto& g = sim.g();
    // With remastered set the death spends nothing, so continues is still 2 when the count ends
    // and the 3 found later must come from the return. The three flags below likewise start at the
    // opposite of what the return leaves.
    g.remastered = true;
    g.continues = 2;
    g.dashvel_trap_active = false;
    g.scripted_cs_trigger = true;
    g.morvak_sp_fix = true;
    ASSERT_TRUE(die()); // Draw 1
    // The id is copied because the screen no longer exists after Draw 360, while its last digit
    // still has to be looked up.
    const int id = screen()->id;
    for (int draw = 1; draw <= 360; ++draw) {
        SCOPED_TRACE("draw " + std::to_string(draw));
        if (draw > 1) sim.run(1);
        const auto digit = countdown(id);
        ASSERT_TRUE(digit.has_value());
        // Integer division gives each digit 60 draws: Draws 1 to 60 show 5, Draw 61 shows 5 - 60 /
        // 60 = 4, and Draws 301 to 360 show 0.
        EXPECT_EQ(digit->text, std::to_string(5 - (draw - 1) / 60));
        if (draw < 360) {
            ASSERT_TRUE(eng::instance_exists<game::obj_game_over>());
            EXPECT_FALSE(eng::instance_exists<game::obj_fade>());
            // The clock has already been lowered when the frame ends, so it reads 359 after Draw 1
            // and 1 after Draw 359. The 360th Draw takes it to zero and ends the screen.
            EXPECT_EQ(screen()->goClock, 360 - draw);
        }
        if (draw == 2) {
            const auto* clock = eng::first<game::obj_goclock>();
            ASSERT_NE(clock, nullptr);
            EXPECT_EQ(clock->x, view_x + 245);
            EXPECT_EQ(clock->y, 105);
            EXPECT_EQ(clock->depth, -2000);
        }
    }
    // Draw 360: the count has run out
    EXPECT_FALSE(eng::instance_exists<game::obj_game_over>());
    const auto* fade = eng::first<game::obj_fade>();
    ASSERT_NE(fade, nullptr);
    EXPECT_EQ(fade->depth, -100);
    EXPECT_FALSE(g.game_over);
    // Room 4 is the world map. The cursor goes to last_area, (300, 90), and not to the spawn point
    // in the room, (80, 120).
    EXPECT_EQ(g.room_destination, 4);
    EXPECT_EQ(g.cursor_spawn_x, 300);
    EXPECT_EQ(g.cursor_spawn_y, 90);
    EXPECT_EQ(g.health_amt, g.max_health);
    EXPECT_EQ(g.continues, 3);
    EXPECT_TRUE(g.dashvel_trap_active);
    EXPECT_FALSE(g.scripted_cs_trigger);
    EXPECT_FALSE(g.morvak_sp_fix);
    // Starting the fade only sets the destination; the room changes when the screen is fully dark,
    // which these 26 frames cover.
    sim.run(26);
    EXPECT_EQ(sim.room(), 4);
    EXPECT_FALSE(eng::instance_exists(Hero::number));
}

TEST_F(GameOver, JumpContinuesTenFramesLaterInTheRoomOfTheDeath) {
    ASSERT_TRUE(die());
    // Draw 1 came in die(), so these frames are Draws 2 to 100.
    sim.run(99);
    press_jump(); // Draw 101
    auto& g = sim.g();
    EXPECT_TRUE(screen()->attack);
    EXPECT_EQ(sim.runner().audio.play_count(game::snd_swing), 1u);
    // Health and destination are set in the frame of the press, but game_over stays true and no
    // fade exists until the alarm fires. The alarm falls on Draw 101 + 10 = 111, which the runs of
    // 1, 8 and 1 frames below reach.
    EXPECT_EQ(g.health_amt, g.max_health);
    EXPECT_EQ(g.room_destination, 6);
    EXPECT_EQ(g.player_spawn_x, 80) << "the checkpoint";
    EXPECT_EQ(g.player_spawn_y, 120);
    EXPECT_TRUE(g.game_over);
    sim.run(1);
    EXPECT_FALSE(eng::instance_exists<game::obj_goclock>()) << "the clock leaves on a continue";
    sim.run(8); // nine frames after the press
    EXPECT_FALSE(eng::instance_exists<game::obj_fade>());
    sim.run(1); // the tenth: the screen's alarm
    const auto* fade = eng::first<game::obj_fade>();
    ASSERT_NE(fade, nullptr);
    EXPECT_EQ(fade->depth, -100);
    EXPECT_FALSE(g.game_over);
    EXPECT_FALSE(eng::instance_exists<game::obj_game_over>());
    sim.run(24); // full darkness: the room of the death starts again
    EXPECT_EQ(sim.room(), 6);
    // In the frame of the room change there is no hero yet. It is made one frame later, at the
    // spawn point the press left untouched.
    EXPECT_FALSE(eng::instance_exists(Hero::number));
    sim.run(1);
    const eng::Instance* h = sim.world().first(Hero::number);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->x, 80);
    EXPECT_EQ(h->y, 120);
}

TEST_F(GameOver, EveryPressRestartsTheDelayAndPlaysTheSoundAgain) {
    ASSERT_TRUE(die());
    press_jump();
    sim.run(4);
    press_jump(); // five frames after the first
    // With the first press in frame P, the second is in P + 5 and this run ends in P + 14. An
    // alarm kept from the first press would have fired in P + 10; the restarted one fires in P +
    // 15.
    sim.run(9);
    EXPECT_FALSE(eng::instance_exists<game::obj_fade>());
    sim.run(1);
    EXPECT_TRUE(eng::instance_exists<game::obj_fade>());
    EXPECT_EQ(sim.runner().audio.play_count(game::snd_swing), 2u);
}

TEST_F(GameOver, PressInTheFrameTheCountRunsOutContinues) {
    ASSERT_TRUE(die());
    // Draws 2 to 359 pass here, so the press falls on the very Draw in which the clock reaches
    // zero.
    sim.run(358);
    press_jump(); // Draw 360
    EXPECT_FALSE(eng::instance_exists<game::obj_fade>());
    EXPECT_EQ(sim.g().room_destination, 6);
    // The destination is checked again after the delay, because a count still acting at zero would
    // have replaced room 6 with the map.
    sim.run(10);
    EXPECT_TRUE(eng::instance_exists<game::obj_fade>());
    EXPECT_EQ(sim.g().room_destination, 6);
}

TEST_F(GameOver, ClassicModeWithNoContinueLeftReturnsInTheFirstFrame) {
    // the last continue is spent by this death; a press in that very frame still continues
    for (const bool press : {false, true}) {
        SCOPED_TRACE(press ? "jump pressed in that frame" : "no press");
        // die() is not used here, since the key has to be set between the frame that spends the
        // continue and the frame that brings up the screen.
        ControlSim s;
        s.play_room();
        auto& g = s.g();
        g.remastered = false;
        g.continues = 1;
        g.player_spawn_x = 80;
        g.player_spawn_y = 120;
        Hero* h = s.hero(200, 100);
        g.health_amt = 0;
        s.run(1);
        EXPECT_EQ(g.continues, 0);
        eng::instance_destroy(h);
        g.key_jump = press;
        s.run(1); // the screen's first Draw
        g.key_jump = false;
        EXPECT_FALSE(eng::instance_exists<game::obj_game_over>());
        ASSERT_TRUE(eng::instance_exists<game::obj_fade>());
        // Both ways out restore three continues and full health, so only the room reached below
        // tells them apart: 6 after a press, 4 without one.
        EXPECT_EQ(g.continues, 3);
        EXPECT_EQ(g.health_amt, g.max_health);
        EXPECT_FALSE(g.game_over);
        bool digit_seen = false;
        // Texts may still be in the log with alpha 0, so the check looks for a visible one and not
        // for an empty log.
        for (const eng::DrawCall& d : s.runner().gfx.draw_log.calls)
            digit_seen |= d.kind == eng::DrawKind::Text && d.alpha > 0;
        EXPECT_FALSE(digit_seen) << "the screen is drawn invisibly";
        // These frames cover the fade, the room change and the one further frame the hero needs to
        // appear, so its presence can be compared with press.
        s.run(30);
        EXPECT_EQ(s.room(), press ? 6 : 4);
        EXPECT_EQ(eng::instance_exists(Hero::number), press);
    }
}

TEST_F(GameOver, ScreenGoesWhileAFadeRunsAndGameOverEndsOnTheMap) {
    ASSERT_TRUE(die());
    // a change to the map started elsewhere, as every starter does it: game over ends with it
    sim.g().room_destination = 4;
    // Clearing game_over and refilling the health belong together: empty health is what makes the
    // controller start a game over.
    sim.g().game_over = false;
    sim.g().health_amt = sim.g().max_health;
    eng::instance_create_depth<game::obj_fade>(0, 0, -1000);
    sim.run(1);
    EXPECT_FALSE(eng::instance_exists<game::obj_game_over>());
    // The flag is set only after the screen has gone, so its clearing must come from the change to
    // the map and not from the screen.
    sim.g().scripted_cs_trigger = true;
    sim.run(25);
    EXPECT_EQ(sim.room(), 4);
    EXPECT_FALSE(sim.g().game_over);
    EXPECT_FALSE(sim.g().scripted_cs_trigger);
    sim.g().game_over = true; // never kept on the map
    sim.run(1);
    EXPECT_FALSE(sim.g().game_over);
    EXPECT_FALSE(eng::instance_exists<game::obj_game_over>());
}

TEST_F(GameOver, QuestionFigureAndCountdownOnTheBoxsMiddleRow) {
    for (double lang : {0.0, 6.0}) {
        SCOPED_TRACE("lang " + std::to_string(lang));
        ControlSim s;
        s.play_room(view_x, 0);
        // A known alignment is set beforehand, so that the last check can tell whether the screen
        // restored it or left its own.
        s.runner().gfx.state.valign = eng::VAlign::Top;
        auto& g = s.g();
        g.lang = lang;
        g.txt_game_over = "Go#on?";
        // Setting the flag directly skips the death. No hero stands in this room, so the screen
        // comes and draws within the single frame run below.
        g.game_over = true;
        s.run(1);
        std::vector<eng::DrawCall> texts;
        bool box = false;
        for (const eng::DrawCall& d : s.runner().gfx.draw_log.calls) {
            if (d.kind == eng::DrawKind::Text) texts.push_back(d);
            // The box runs from y 80 to 150 with its right edge at view_x + 270 = 334; its left
            // edge is only bounded, at 164 or less. The row the texts must share is the middle of
            // that height, (80 + 150) / 2 = 115.
            box |= d.kind == eng::DrawKind::Rectangle && !d.outline && d.colour == eng::c_black &&
                   d.y == 80 && d.x2 == view_x + 270 && d.y2 == 150 && d.x <= view_x + 100;
        }
        ASSERT_EQ(texts.size(), 2u);
        // The # in the game's text is a line break, so the log holds a newline in its place.
        EXPECT_EQ(texts[0].text, "Go\non?");
        EXPECT_EQ(texts[1].text, "5");
        for (const eng::DrawCall& t : texts) {
            EXPECT_EQ(t.y, 115);
            EXPECT_EQ(t.valign, eng::VAlign::Middle);
            EXPECT_EQ(t.halign, eng::HAlign::Center);
            EXPECT_EQ(t.colour, eng::c_white);
        }
        EXPECT_LT(texts[0].x, view_x + 208) << "left of the figure";
        EXPECT_GT(texts[1].x, view_x + 232) << "right of the figure";
        EXPECT_TRUE(box);
        EXPECT_EQ(eng::draw_get_valign(), lang == 6 ? eng::fa_middle : eng::fa_top)
            << "Russian leaves the middle alignment, the others the one found";
    }
}

} // namespace

namespace {

// In every language and font option the question and the countdown stand inside the box, the
// question left of the figure and the countdown right of it, each in the middle of the box's
// height; the countdown stays whole and white, and the clock's bar under it runs out with the
// second.
TEST(GameOverScreen, TextsInsideTheBoxAndTheCountdownReadable) {
    eng::log_set_quiet(true);
    support::GameSim sim(support::GameSim::Data::Package);
    ASSERT_TRUE(sim.start_in_room(game::rooms::presklin_area_1));
    sim.run(2);
    sim.g().health_amt = 0;
    // The real hero takes an unstated number of frames to die and vanish. The limit of 300 ends
    // the wait with a failed check instead of an endless loop.
    for (int k = 0; k < 300 && !eng::instance_exists<game::obj_game_over>(); ++k)
        sim.run(1);
    ASSERT_TRUE(eng::instance_exists<game::obj_game_over>());
    sim.log_draws();
    // The corner is read once for all combinations; they run one frame each, 3 * 7 = 21 in all, so
    // the count is still far from its end.
    const double vx = sim.g().view_center_x, vy = sim.g().view_center_y;
    for (double option : {0.0, 1.0, 2.0})
        for (double lang = 0; lang < 7; ++lang) {
            SCOPED_TRACE(testing::Message() << "font option " << option << ", language " << lang);
            sim.g().font_type = option;
            sim.g().lang = lang;
            // Both scripts must run after the options are set and before the frame is drawn, or
            // the screen would be measured with the font and texts of the previous combination.
            game::scr_font();
            game::scr_game_text();
            sim.run(1);
            const auto* screen = eng::first<game::obj_game_over>();
            ASSERT_NE(screen, nullptr);
            std::optional<support::Box> box, question, digit;
            for (const eng::DrawCall& d : sim.runner().gfx.draw_log.calls) {
                if (d.instance != screen->id) continue;
                if (d.kind == eng::DrawKind::Rectangle && !d.outline)
                    box = support::Box{d.x, d.y, d.x2, d.y2};
                if (d.kind == eng::DrawKind::Text) {
                    (question ? digit : question) = support::ink_box(sim.runner().gfx.fonts, d);
                    EXPECT_EQ(d.colour, eng::c_white);
                    EXPECT_GE(d.alpha, 1);
                }
            }
            ASSERT_TRUE(box && question && digit);
            EXPECT_TRUE(question->inside(*box, 4));
            EXPECT_TRUE(digit->inside(*box, 4));
            EXPECT_LE(question->right, vx + 208) << "into the figure";
            EXPECT_GE(digit->left, vx + 232) << "into the figure";
            // The ink of a text seldom sits exactly on its line's middle, as letters differ in
            // height above and below it, hence the tolerance of 3.
            EXPECT_NEAR(question->centre_y(), vy + 115, 3);
            EXPECT_NEAR(digit->centre_y(), vy + 115, 3);
            for (const eng::DrawCall& d : sim.runner().gfx.draw_log.calls) {
                const auto* clock = eng::first<game::obj_goclock>();
                // The clock is an instance of its own with its own id. It may be absent in a
                // frame, and then there is no bar to check.
                if (!clock || d.instance != clock->id) continue;
                // A rectangle's far corner is a pixel that is still drawn, so the box's edge lies
                // one further right and down.
                const support::Box bar{d.x, d.y, d.x2 + 1, d.y2 + 1};
                EXPECT_GE(bar.top, digit->bottom) << "the clock's bar under the digit";
                EXPECT_TRUE(bar.inside(*box, 2));
            }
        }
    // the bar runs out with its clock's second
    const auto bar = [&](int id) {
        for (const eng::DrawCall& d : sim.runner().gfx.draw_log.calls)
            if (d.instance == id && d.kind == eng::DrawKind::Rectangle) return d.x2 - d.x;
        // A missing bar gives -1, which fails the checks for a width above 0 instead of passing
        // for an empty bar.
        return -1.0;
    };
    sim.run(1);
    const auto* clock = eng::first<game::obj_goclock>();
    ASSERT_NE(clock, nullptr);
    const int id = clock->id;
    const double left = clock->clock, before = bar(id);
    // Half of the frames left shortens the bar without using it up: with 40 left, 20 are run. The
    // pointer check after it makes sure that both widths belong to the same clock.
    sim.run(static_cast<int>(left) / 2);
    ASSERT_EQ(eng::first<game::obj_goclock>(), clock) << "the same second";
    EXPECT_GT(before, 0);
    EXPECT_LT(bar(id), before);
    EXPECT_GT(bar(id), 0);
    sim.log_draws(false);
    eng::log_set_quiet(false);
}

} // namespace
