// The water of life: a strike fills the health and the canteen, then the spring rests for 60
// frames; a touch does nothing.
#include "game/assets/sounds.hpp"
#include "game/common/hero_weapons.hpp"
#include "game/common/items.hpp"
#include "tests/game/items/items_fixture.hpp"

namespace itemtest {
namespace {

class Spring : public ItemTest {
protected:
    Spring() { room(); }
    game::obj_wol* spring_before(const game::obj_player* h) {
        return make<game::obj_wol>(h->x + 16 * g.flipped, h->y, 0);
    }
};

TEST_F(Spring, AStrikeRefillsThenItRestsSixtyFrames) {
    auto* h = hero(200);
    auto* w = spring_before(h);
    EXPECT_DOUBLE_EQ(w->image_speed, 0.1);
    g.max_health = 8;
    g.health_amt = 3;
    g.canteen_full = false;
    frames(5);
    EXPECT_DOUBLE_EQ(g.health_amt, 3) << "standing at it does nothing";
    const std::size_t sounds = plays(game::snd_pickup);
    strike();
    EXPECT_DOUBLE_EQ(g.health_amt, 8);
    EXPECT_EQ(g.canteen_full, true);
    EXPECT_EQ(plays(game::snd_pickup) - sounds, 1u);
    EXPECT_EQ(priority_of(game::snd_pickup), 1);
    EXPECT_TRUE(w->triggered);
    EXPECT_EQ(w->alarm[0], 60);
    // resting: another strike does nothing
    g.health_amt = 2;
    frames(20);
    strike();
    frames(10);
    EXPECT_DOUBLE_EQ(g.health_amt, 2);
    EXPECT_EQ(plays(game::snd_pickup) - sounds, 1u);
    frames(30); // 61 frames after the use: ready again
    EXPECT_FALSE(w->triggered);
    strike();
    EXPECT_DOUBLE_EQ(g.health_amt, 8);
    EXPECT_EQ(plays(game::snd_pickup) - sounds, 2u);
}

TEST_F(Spring, AtFullHealthTheUseStillSoundsAndRests) {
    auto* h = hero(200);
    auto* w = spring_before(h);
    g.max_health = 6;
    g.health_amt = 6;
    g.canteen_full = true;
    const std::size_t sounds = plays(game::snd_pickup);
    strike();
    EXPECT_EQ(plays(game::snd_pickup) - sounds, 1u);
    EXPECT_TRUE(w->triggered);
    EXPECT_EQ(g.canteen_full, true);
}

TEST_F(Spring, NeedsASwordBoxOnItWhileTheHeroSwings) {
    auto* h = hero(200);
    auto* w = make<game::obj_wol>(400, h->y, 0);
    // a swing out of its reach
    strike();
    frames(3);
    EXPECT_FALSE(w->triggered);
    frames(20);
    // a sword box on it while the hero does not swing (the box goes in its own Step)
    place(game::obj_player_attack::number, 400, h->y, -200);
    frame();
    EXPECT_FALSE(w->triggered);
    // without a hero nothing happens, sword box or not
    const double y = h->y;
    h->instance_destroy();
    frame();
    place(game::obj_player_attack::number, 400, y, -200);
    frame();
    EXPECT_FALSE(w->triggered);
}

// The controller steps first, so its emptying would come a frame late: the canteen stays dry in
// the frame of the strike.
TEST_F(Spring, InHeroModeTheCanteenStaysEmptyFromTheFrameOfTheStrike) {
    controller();
    auto* h = hero(200);
    spring_before(h);
    g.hero_mode = true;
    g.max_health = 6;
    g.health_amt = 2;
    strike();
    EXPECT_DOUBLE_EQ(g.health_amt, 6) << "the strike landed";
    EXPECT_EQ(g.canteen_full, false);
    frame();
    EXPECT_EQ(g.canteen_full, false);
}

} // namespace
} // namespace itemtest
