// The extra heart's animation: its stop frame by the number of hearts, the jingle's ticks, and
// the end of the freeze it holds.
#include "game/assets/sounds.hpp"
#include "game/assets/sprites.hpp"
#include "game/common/items.hpp"
#include "tests/game/items/items_fixture.hpp"

namespace itemtest {
namespace {

// Runs the extra heart's animation frame by frame and checks when it ends, what it plays and what
// it draws. Each test sets the globals first, lifeup above all because the stop frame follows from
// it, then makes the object and counts frames. Where ticks are counted, a tally of plays taken
// beforehand is subtracted, so earlier sounds do not matter.
class Lifeup : public ItemTest {
protected:
    Lifeup() { room(); }
};

TEST_F(Lifeup, StopsAtTheFrameOfTheNewHeartCount) {
    const struct {
        double lifeup, max_health;
        // At a speed of 0.04 the advances are stop_frame / 0.04, and a tick falls on each 26th: 4
        // / 0.04 = 100, which holds 3 whole ticks (26, 52, 78).
        int stop_frame, advances, ticks;
    } cases[] = {{0, 6, 4, 100, 3}, {1, 8, 5, 125, 4}, {2, 10, 6, 150, 5}, {3, 12, 6, 150, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "lifeup " << c.lifeup);
        g.lifeup = c.lifeup;
        g.max_health = c.max_health;
        g.health_event = true;
        g.lifeup_event = true;
        g.event_pause = true;
        const std::size_t ticks = plays(game::snd_pickup);
        // made in a Step, as the bell and the villagers make it; that frame is its first advance
        make_in_next_step(game::obj_lifeup_cs::number, 100, 100);
        frame();
        const int id = made;
        EXPECT_FALSE(g.health_event) << "taken at once";
        EXPECT_DOUBLE_EQ(find(id)->image_speed, 0.04);
        // Frame 1 ran above, so this goes up to advances - 1 and leaves the image one step short
        // of the stop frame, at 3.96 for a stop frame of 4.
        for (int f = 2; f < c.advances; ++f) {
            frame();
            ASSERT_TRUE(alive(id)) << "frame " << f;
        }
        EXPECT_TRUE(g.lifeup_event);
        EXPECT_NEAR(find(id)->image_index, c.stop_frame - 0.04, 1e-9);
        frame();
        EXPECT_FALSE(alive(id));
        EXPECT_FALSE(g.lifeup_event);
        EXPECT_FALSE(g.event_pause);
        EXPECT_EQ(plays(game::snd_pickup) - ticks, static_cast<std::size_t>(c.ticks));
        EXPECT_FALSE(eng::audio_is_playing(game::snd_pickup)) << "the last tick is cut off";
    }
}

TEST_F(Lifeup, TicksEveryTwentySixDrawsAndDrawsTheRowWhereTheHeartsAre) {
    g.lifeup = 1;
    g.max_health = 8;
    const std::size_t ticks = plays(game::snd_pickup);
    const int id = place(game::obj_lifeup_cs::number, 100, 100);
    frames(25);
    EXPECT_EQ(plays(game::snd_pickup), ticks);
    frame();
    EXPECT_EQ(plays(game::snd_pickup) - ticks, 1u) << "the 26th Draw";
    EXPECT_EQ(priority_of(game::snd_pickup), 1);
    frames(25);
    EXPECT_EQ(plays(game::snd_pickup) - ticks, 1u);
    frame();
    EXPECT_EQ(plays(game::snd_pickup) - ticks, 2u) << "the 52nd";
    const auto calls = calls_of(id);
    ASSERT_EQ(calls.size(), 1u) << "its Draw draws nothing";
    EXPECT_TRUE(calls[0].gui);
    EXPECT_EQ(calls[0].sprite, game::spr_lifeup);
    EXPECT_EQ(calls[0].x, 32);
    EXPECT_EQ(calls[0].y, 24);
    // After 52 frames at 0.04 the image index is about 2.08, drawn as frame 2.
    EXPECT_EQ(calls[0].frame, 2);
}

TEST_F(Lifeup, StopsEveryOtherPickUpSoundAndACountBeyondThreeStillEnds) {
    g.lifeup = 7; // only a hand-edited save holds this
    g.max_health = 12;
    const int id = place(game::obj_lifeup_cs::number, 100, 100);
    // One frame short of the 150 that stop frame 6 takes, so the sound started next is still fresh
    // when the animation ends.
    frames(149);
    eng::audio_play_sound(game::snd_pickup, 3, false);
    frame();
    EXPECT_FALSE(alive(id));
    EXPECT_FALSE(eng::audio_is_playing(game::snd_pickup));
}

} // namespace
} // namespace itemtest
