// The climbing rope: unrolling and rolling back when nothing catches it, the catch on an anchor
// with the one rope it takes, the rise while the hero climbs, and its ends.
#include "game/assets/sprites.hpp"
#include "game/common/hero_boxes.hpp"
#include "game/common/items.hpp"
#include "game/common/terrain.hpp"
#include "tests/game/items/items_fixture.hpp"

namespace itemtest {
namespace {

using game::obj_item_rope;

class Rope : public ItemTest {
protected:
    Rope() { room(); }
    // Thrown in the next frame's Step, as the hero throws it; that frame is run.
    obj_item_rope* thrown(double x, double y) {
        make_in_next_step(obj_item_rope::number, x, y);
        frame();
        return static_cast<obj_item_rope*>(find(made));
    }
};

TEST_F(Rope, UncaughtItUnrollsThirtyStepsRollsBackThirtyAndFreesTheHero) {
    auto* h = hero(200);
    g.rope_amt = 2;
    h->rope_throw = true;
    auto* r = thrown(h->x - 8, h->y - 15);
    const int id = r->id;
    EXPECT_DOUBLE_EQ(r->e_clock, 60);
    EXPECT_EQ(r->sprite_index, game::spr_rope_throw);
    for (int step = 1; step <= 29; ++step) {
        frame();
        ASSERT_DOUBLE_EQ(r->image_speed, 0.3) << "Step " << step;
    }
    frame(); // Step 30: frame 9, it turns
    EXPECT_DOUBLE_EQ(r->image_speed, -0.3);
    frames(29);
    ASSERT_TRUE(alive(id)) << "Step 59";
    EXPECT_TRUE(h->rope_throw);
    frame(); // Step 60: back at frame 0 as its clock runs out
    EXPECT_FALSE(alive(id));
    EXPECT_FALSE(h->rope_throw);
    EXPECT_DOUBLE_EQ(g.rope_amt, 2) << "a rope that caught nothing costs nothing";
}

TEST_F(Rope, ACatchTakesOneRopeStartsTheClimbAndRises) {
    // an anchor above the hero, within the rope's reach
    room(640, 240, shape(game::obj_rope_anchor::number, 184, 112, 16, 16));
    auto* h = hero(200);
    g.rope_amt = 3;
    auto* r = thrown(h->x - 8, h->y - 15);
    const int id = r->id;
    frame(); // the rope's first Step: it catches
    EXPECT_TRUE(r->climb_up);
    EXPECT_TRUE(h->climb_up);
    EXPECT_DOUBLE_EQ(g.rope_amt, 2);
    EXPECT_DOUBLE_EQ(r->e_clock, 29);
    EXPECT_DOUBLE_EQ(r->image_speed, -0.1) << "the Draw's slow roll replaces the catch's";
    EXPECT_DOUBLE_EQ(r->vspeed, -1.3);
    ASSERT_TRUE(alive(id)) << "it waits for the climbing figure the hero makes next";
    const double y = r->y;
    frame();
    EXPECT_TRUE(eng::instance_exists<game::obj_player_climb>());
    EXPECT_NEAR(r->y, y - 1.3, 1e-9);
    frames(5);
    EXPECT_NEAR(r->y, y - 6 * 1.3, 1e-9);
    EXPECT_DOUBLE_EQ(g.rope_amt, 2) << "one rope per catch";
    // the climb goes on; the rope is gone at the latest in its 29th Step after the catch
    int steps = 6;
    while (alive(id) && steps < 40) {
        frame();
        ++steps;
    }
    EXPECT_LE(steps, 29);
}

TEST_F(Rope, GoesInTheFirstDrawAfterTheHerosClimbIsOver) {
    room(640, 240, shape(game::obj_rope_anchor::number, 184, 112, 16, 16));
    auto* h = hero(200);
    auto* r = thrown(h->x - 8, h->y - 15);
    const int id = r->id;
    frames(3);
    ASSERT_TRUE(alive(id));
    h->climb_up = false;
    frame();
    EXPECT_FALSE(alive(id));
}

TEST_F(Rope, CatchesWhileRollingBackAndWithNoRopeLeft) {
    auto* h = hero(200);
    g.rope_amt = 0;
    auto* r = thrown(h->x - 8, h->y - 15);
    frames(35);
    ASSERT_DOUBLE_EQ(r->image_speed, -0.3);
    sim.world().create(game::obj_rope_anchor::number, 184, 112, 0);
    frame();
    EXPECT_TRUE(r->climb_up);
    EXPECT_TRUE(h->climb_up);
    EXPECT_DOUBLE_EQ(g.rope_amt, 0);
}

TEST_F(Rope, WithoutAHeroTheCatchEndsItInItsFirstDraw) {
    room(640, 240, shape(game::obj_rope_anchor::number, 184, 112, 16, 16));
    g.rope_amt = 1;
    auto* r = thrown(192, 169);
    const int id = r->id;
    frame();
    EXPECT_FALSE(alive(id));
    EXPECT_DOUBLE_EQ(g.rope_amt, 0);
}

} // namespace
} // namespace itemtest
