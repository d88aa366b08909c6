// The credits: the delay after the ending fade, the scroll of 1.3 pixels per focused frame, the
// stop, the closing fade and picture, the exit fade, the skip and the focus pauses.
#include "engine/gfx/draw.hpp"
#include "game/assets/rooms.hpp"
#include "game/assets/sounds.hpp"
#include "game/assets/sprites.hpp"
#include "game/common/cutscene_fades.hpp"
#include "game/common/fonts.hpp"
#include "game/common/short_screens.hpp"
#include "game/common/texts.hpp"
#include "game/cutscenes/credits.hpp"
#include "tests/game/cutscenes/cutscene_rig.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

using cutscene_test::Rig;
using namespace game;

// Starts the credits the way the game does: room 5, the ending fade, and 25 frames until the fade
// is dark and creates the pieces. Frame numbers in the tests count from the creation of the fade,
// so each test begins at frame 25.
struct Credits : Rig {
    Credits() {
        add_sound(game::snd_credits_music, 120);
        enter(5);
        fade = eng::instance_create_depth<obj_fade_ending>(0, 0, -1000);
        sim.run(25); // frame 25: the pieces are made at full darkness
    }
    // The last piece carries the timers, so most tests follow this one. Null before the pieces are
    // made and after the last one is removed.
    cs_credits_3* last() { return eng::first<cs_credits_3>(); }
    // Valid only until frame 50, when the fade destroys itself.
    obj_fade_ending* fade = nullptr;
};

TEST(CreditsScroll, DelayThenOnePointThreePixelsAFrame) {
    Credits s;
    EXPECT_TRUE(s.playing(game::snd_credits_music));
    cs_credits_3* last = s.last();
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->end_timer, 4462) << "made in a Draw: no Step yet";
    s.sim.run(25); // the fade clears and goes in its 50th draw, frame 50
    EXPECT_FALSE(s.exists(obj_fade_ending::number));
    EXPECT_EQ(last->credit_timer, 100) << "held while the fade exists";
    // The two timers start apart: end_timer already counts while the fade clears, but credit_timer
    // waits until the fade is gone.
    EXPECT_EQ(last->end_timer, 4462 - 25);
    s.sim.run(99);
    EXPECT_EQ(last->credit_timer, 1);
    EXPECT_EQ(last->y, 4828);
    s.sim.run(1);
    EXPECT_EQ(last->credit_timer, 0);
    EXPECT_NEAR(last->y, 4828 - 1.3, 1e-9) << "moves in the frame its delay ends";
    s.sim.run(10);
    // Eleven moves so far, the one in the frame the delay ended and ten more: 4828 - 14.3 =
    // 4813.7. The comparison allows a small error because 1.3 is subtracted again and again in
    // floating point.
    EXPECT_NEAR(last->y, 4828 - 1.3 * 11, 1e-9);
    const eng::Instance* p0 = s.first(cs_credits_0::number);
    const eng::Instance* p1 = s.first(cs_credits_1::number);
    const eng::Instance* p2 = s.first(cs_credits_2::number);
    // The distances between the pieces' tops: 0, 1568, 3328 and 4828. They must stay the same
    // during the scroll, or the column would tear apart.
    EXPECT_NEAR(p1->y - p0->y, 1568, 1e-9) << "one column";
    EXPECT_NEAR(p2->y - p1->y, 1760, 1e-9);
    EXPECT_NEAR(last->y - p2->y, 1500, 1e-9);
}

TEST(CreditsScroll, StopHoldFadeClosingPictureAndExit) {
    Credits s;
    cs_credits_3* last = s.last();
    // end_timer counts from the pieces' first Step, frame 26: it reaches 0 in frame 4487
    s.sim.run(4462 - 1);
    EXPECT_EQ(last->end_timer, 1);
    s.sim.run(1);
    EXPECT_EQ(last->end_timer, 0);
    const double stop_y = last->y;
    // The stop comes one frame after end_timer reaches 0. In this frame the last piece comes to
    // rest, the other three are removed and the hold begins, which is why fade_timer is already at
    // 299.
    s.sim.run(1);
    EXPECT_EQ(last->vspeed, 0);
    EXPECT_EQ(last->y, stop_y) << "the last piece stops";
    EXPECT_FALSE(s.exists(cs_credits_0::number));
    EXPECT_FALSE(s.exists(cs_credits_1::number));
    EXPECT_FALSE(s.exists(cs_credits_2::number));
    EXPECT_EQ(last->fade_timer, 299);
    s.sim.run(298);
    EXPECT_EQ(last->fade_timer, 1);
    EXPECT_FALSE(s.exists(obj_fade_ending_2::number));
    s.sim.run(1);
    EXPECT_EQ(s.count(obj_fade_ending_2::number), 1);
    // The fade is darkest in its 25th frame. It ran its first in the frame that made it, so 24
    // more are needed here.
    s.sim.run(24);
    ASSERT_TRUE(s.exists(cs_credits_4::number)) << "closing picture at full darkness";
    // The last piece stays under the fade until it has cleared. Its removal is also what starts
    // the count of the closing picture.
    s.sim.run(25);
    EXPECT_FALSE(s.exists(cs_credits_3::number)) << "removed once clear";
    auto* closing = eng::first<cs_credits_4>();
    EXPECT_EQ(closing->sprite_index, 41);
    // 540 frames from the first Step that finds the last piece gone
    s.sim.run(539);
    EXPECT_FALSE(s.exists(obj_fade_message::number));
    s.sim.run(1);
    const eng::Instance* exit = s.first(obj_fade_message::number);
    ASSERT_NE(exit, nullptr);
    // Drawn further in front than the exit fade of a skip, which has depth -1000.
    EXPECT_EQ(exit->depth, -10000);
    EXPECT_TRUE(s.sim.g().first_run_trigger);
    EXPECT_TRUE(s.playing(game::snd_credits_music)) << "the natural end leaves the music";
}

TEST(CreditsScroll, FocusLossHaltsScrollAndDelaysTheStop) {
    Credits s;
    cs_credits_3* last = s.last();
    s.sim.run(25 + 100 + 20); // scrolling for 20 frames
    const double y = last->y;
    s.focus(false);
    s.sim.run(30);
    EXPECT_EQ(last->y, y);
    EXPECT_TRUE(s.paused(game::snd_credits_music));
    // Read after the pause, so the check below only shows that the count resumes by one a frame.
    // That it stands still without the focus is checked in the next test.
    const double end_left = last->end_timer;
    s.focus(true);
    s.sim.run(1);
    EXPECT_NEAR(last->y, y - 1.3, 1e-9) << "on from the same place";
    EXPECT_FALSE(s.paused(game::snd_credits_music));
    EXPECT_EQ(last->end_timer, end_left - 1);
}

// The three counts treat the focus differently: the delay runs on without it, while the scroll and
// end_timer wait for it. The 125 frames are the 25 that clear the fade and the 100 of the delay.
TEST(CreditsScroll, FocusLossDuringTheDelayStillCountsIt) {
    Credits s;
    cs_credits_3* last = s.last();
    s.focus(false);
    s.sim.run(25 + 100);
    EXPECT_EQ(last->credit_timer, 0);
    EXPECT_EQ(last->y, 4828) << "no scroll without the focus";
    EXPECT_EQ(last->end_timer, 4462) << "but end_timer only counts with it";
    s.focus(true);
    s.sim.run(1);
    EXPECT_NEAR(last->y, 4828 - 1.3, 1e-9);
}

TEST(CreditsSkip, JumpDuringTheDelayStartsTheExitFadeOnce) {
    Credits s;
    s.sim.run(30);
    s.jump();
    const eng::Instance* exit = s.first(obj_fade_message::number);
    ASSERT_NE(exit, nullptr);
    EXPECT_EQ(exit->depth, -1000);
    // The last piece's own position, which is still 4828 because the delay is not over.
    EXPECT_EQ(exit->y, 4828);
    EXPECT_FALSE(s.playing(game::snd_credits_music));
    EXPECT_TRUE(s.sim.g().first_run_trigger);
    s.jump();
    EXPECT_EQ(s.count(obj_fade_message::number), 1);
    // Five delay frames passed before the first press, since the fade was gone after 25 of the 30,
    // and each of the two presses took one more: 100 - 7 = 93.
    EXPECT_EQ(s.last()->credit_timer, 100 - 7) << "the pieces go on with their course";
}

TEST(CreditsClosing, PictureByLanguageAndOnlyInTheCreditsRoom) {
    struct Case {
        double lang;
        double sprite;
    };
    // Languages 2, 3 and 4 have a picture of their own; the others here share 41.
    const Case cases[] = {{0, 41}, {1, 41}, {2, 501}, {3, 472}, {4, 495}, {5, 41}, {6, 41}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.lang);
        Rig rig;
        rig.enter(6);
        rig.sim.g().lang = k.lang;
        auto* c = eng::instance_create_depth<cs_credits_4>(0, 0, -1000);
        rig.sim.run(1);
        EXPECT_EQ(c->sprite_index, k.sprite);
        rig.jump();
        // Still at its full 540 after two frames, the one above and the one of the press.
        EXPECT_EQ(c->copy_room_timer, 540) << "outside room 5 it neither counts";
        EXPECT_FALSE(rig.exists(obj_fade_message::number)) << "nor takes the skip";
    }
}

TEST(CreditsClosing, CountsWithoutFocusAndTakesTheSkip) {
    Rig rig;
    rig.add_sound(game::snd_credits_music);
    rig.enter(5);
    // Started by hand, because the picture is created alone here, without the pieces and their
    // music.
    eng::audio_play_sound(game::snd_credits_music, 10, false);
    auto* c = eng::instance_create_depth<cs_credits_4>(0, 0, -1000);
    rig.focus(false);
    rig.sim.run(40);
    // 540 - 40: unlike the scroll, this count does not wait for the focus.
    EXPECT_EQ(c->copy_room_timer, 500);
    rig.jump();
    EXPECT_EQ(rig.count(obj_fade_message::number), 1);
    EXPECT_FALSE(rig.playing(game::snd_credits_music)) << "the skip stops the music";
}

} // namespace

namespace {

using cutscene_test::Rig;
using namespace game;

// This frame's texts of the credits: who drew it, its words and row on the screen.
struct Drawn {
    // The position in the list of pieces, 0 to 3, and not the object number.
    int piece;
    std::string text;
    double y;
};
// Reads the draw log of the last frame and keeps the texts drawn by the four credits pieces, in
// drawing order. The result is valid for that frame only, so it has to be asked for again after
// each run.
std::vector<Drawn> credit_texts(Rig& rig) {
    // In the order of the column, so that an index here can be compared with one into
    // credits_piece_tops.
    constexpr int pieces[] = {cs_credits_0::number, cs_credits_1::number, cs_credits_2::number,
                              cs_credits_3::number};
    std::vector<Drawn> out;
    for (const eng::DrawCall& c : rig.sim.runner().gfx.draw_log.calls) {
        const eng::Instance* i = rig.sim.world().find(c.instance);
        // The instance may be gone by the time the log is read; such a call can no longer be
        // assigned to a piece.
        if (c.kind != eng::DrawKind::Text || !i) continue;
        for (int p = 0; p < 4; ++p)
            if (i->object_index == pieces[p]) out.push_back({p, c.text, c.y});
    }
    return out;
}

// The words are the pieces' own text: each piece draws the entries of its part of the column, at
// the column's scroll, and once the last one rests the view holds the closing page alone.
TEST(CreditsWords, EachPieceDrawsItsPartOfTheColumnAndRestsOnTheClosingPage) {
    Credits s;
    const auto places = credits_layout(text_tables().credits);
    ASSERT_FALSE(places.empty());
    s.sim.run(1);
    std::vector<Drawn> drawn = credit_texts(s);
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(drawn.front().text, places.front().entry->text) << "the title first";
    // Nothing has scrolled yet, so the row on the screen equals the row in the column.
    EXPECT_EQ(drawn.front().y, places.front().row);
    int checked = 0;
    std::set<std::string> seen;
    for (int f = 0; f < 4462; ++f) {
        s.sim.run(1);
        const eng::Instance* first = s.first(cs_credits_3::number);
        ASSERT_NE(first, nullptr);
        // How far the column has moved up. After ten moves the last piece is at 4815, so 13 is
        // added to a text's screen row to get its row in the column.
        const double scrolled = credits_piece_tops[3] - first->y;
        for (const Drawn& d : credit_texts(s)) {
            const double row = d.y + scrolled;
            // Matches row and words together, as the same words may stand in more than one place.
            // The small tolerance absorbs the error that builds up over thousands of steps of 1.3.
            const auto at = std::find_if(places.begin(), places.end(), [&](const CreditPlace& p) {
                return std::abs(p.row - row) < 1e-6 && p.entry->text == d.text;
            });
            ASSERT_NE(at, places.end()) << d.text << " at row " << row << ", frame " << f;
            // Finds the last piece whose top is not below the row. With tops 0, 1568, 3328 and
            // 4828, row 2000 gives index 2 from upper_bound and so piece 1; a row exactly at 1568
            // belongs to piece 1 as well.
            const int own =
                static_cast<int>(std::upper_bound(std::begin(credits_piece_tops),
                                                  std::end(credits_piece_tops), at->row) -
                                 std::begin(credits_piece_tops) - 1);
            EXPECT_EQ(d.piece, own) << d.text;
            seen.insert(d.text);
            // Shows at the end that the inner loop had texts to check and did not pass simply by
            // finding none.
            ++checked;
        }
    }
    for (const CreditPlace& p : places)
        EXPECT_TRUE(seen.count(p.entry->text)) << p.entry->text << " never drawn";
    EXPECT_GT(checked, 0);
    s.sim.run(1); // at rest
    drawn = credit_texts(s);
    std::vector<std::string> words;
    for (const Drawn& d : drawn) {
        // Each remaining text must be wholly on the screen, with 40 pixels allowed for its height.
        EXPECT_GE(d.y, 0) << d.text;
        EXPECT_LE(d.y + 40, 240) << d.text;
        words.push_back(d.text);
    }
    std::vector<std::string> end_lines;
    for (const CreditPlace& p : places)
        if (p.entry->kind == CreditEntry::Kind::end) end_lines.push_back(p.entry->text);
    // Compares the order too, so the closing lines must be drawn from top to bottom and no line of
    // another kind may remain.
    EXPECT_EQ(words, end_lines) << "the closing page alone";
}

// Every entry, at its scale, fits the narrowest view (320 pixels, 10 kept clear at each side) in
// the menus' font of every font option, the Cyrillic one included.
TEST(CreditsWords, EveryEntryFitsTheNarrowView) {
    support::GameSim sim(support::GameSim::Data::Package);
    const auto places = credits_layout(text_tables().credits);
    for (int option : {0, 1, 2})
        for (int lang : {0, 6}) {
            sim.g().font_type = option;
            sim.g().lang = lang;
            // Has to come before the font is set, because it chooses g.font from the option and
            // language of this round.
            scr_font();
            eng::draw_set_font(static_cast<int>(sim.g().font));
            for (const CreditPlace& p : places)
                EXPECT_LE(eng::string_width(p.entry->text) * p.scale, 300)
                    << p.entry->text << ", font option " << option << ", language " << lang;
        }
}

} // namespace
