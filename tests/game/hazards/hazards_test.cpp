// The hazards: each one's speeds, the rising fires' climb, drift and mirror, what a touch of the
// hero's body or shield does, and how each ends.
#include "game/assets/sounds.hpp"
#include "game/assets/sprites.hpp"
#include "game/common/hero_boxes.hpp"
#include "game/common/player.hpp"
#include "game/common/sparks.hpp"
#include "game/common/terrain.hpp"
#include "game/hazards/hazards.hpp"
#include "tests/game/items/items_fixture.hpp"

namespace itemtest {
namespace {

constexpr int body = game::obj_player_mask::number;
constexpr int shield = game::obj_player_block_mask::number;

class Hazards : public ItemTest {
protected:
    // The hero and its boxes as bare shapes: only the hazards' rules show.
    Hazards() {
        stand_in<game::Unbuilt>(game::obj_player::number);
        stand_in<game::Unbuilt>(body);
        stand_in<game::Unbuilt>(shield);
        room(640, 480, "", false);
    }
};

TEST_F(Hazards, EachFallsOrSlidesAtItsSpeed) {
    const struct {
        int number;
        double hspeed, vspeed;
    } cases[] = {
        {game::obj_icicle::number, 0, 4},
        {game::obj_fire_a_ostrel::number, 0, 4},
        {game::obj_rolling_rock_a::number, 2, 3},
        {game::obj_rolling_rock_b::number, 2, 3},
        {game::obj_rolling_rock_left_a::number, -2, 3},
        {game::obj_rolling_rock_left_b::number, -2, 3},
        {game::obj_fire_left_a::number, -2, 3},
        {game::obj_fire_left_b::number, -2, 3},
        {game::obj_rock_a::number, 0, 3},
        {game::obj_rock_b::number, 0, 3},
        {game::obj_debris_a::number, 0, 3},
        {game::obj_debris_b::number, 0, 3},
    };
    // a floor and a wall in the way: they pass through both
    sim.world().create(game::obj_solid::number, 0, 120, 0)->image_xscale = 40;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "object " << c.number);
        eng::Instance* h = sim.world().create(c.number, 200, 100, -300);
        EXPECT_DOUBLE_EQ(h->image_speed, 0.2);
        frames(10);
        EXPECT_EQ(h->x, 200 + 10 * c.hspeed);
        EXPECT_EQ(h->y, 100 + 10 * c.vspeed);
        h->instance_destroy();
    }
}

TEST_F(Hazards, RisingFiresClimbFourFramesThenFallAndDriftByTwoDraws) {
    const struct {
        double first, second; // the two irandom(1) draws
        double hspeed, flipped;
    } cases[] = {{1, 1, 1, 1}, {1, 0, -1, -1}, {0, 0, -1, -1}, {0, 1, 0, 1}};
    for (const int kind : {game::obj_fire_a::number, game::obj_fire_b::number}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message()
                         << "object " << kind << " draws " << c.first << "," << c.second);
            sim.scripted_random({c.first, c.second});
            make_in_next_step(kind, 200, 200, -300);
            frame(); // the release: no climb yet
            auto* f = static_cast<game::obj_rising_fire*>(find(made));
            ASSERT_NE(f, nullptr);
            EXPECT_DOUBLE_EQ(f->hspeed, c.hspeed);
            EXPECT_DOUBLE_EQ(f->flipped, c.flipped);
            EXPECT_EQ(f->y, 200);
            frames(4);
            EXPECT_EQ(f->y, 188) << "12 pixels in frames one to four";
            EXPECT_TRUE(f->ascend);
            frame();
            EXPECT_TRUE(f->fall);
            EXPECT_EQ(f->y, 191);
            EXPECT_EQ(f->x, 200 + 6 * c.hspeed);
            const auto calls = calls_of(f->id);
            ASSERT_EQ(calls.size(), 1u);
            EXPECT_EQ(calls[0].sprite, kind == game::obj_fire_a::number ? game::spr_rising_fire_a
                                                                        : game::spr_rising_fire_b);
            EXPECT_EQ(calls[0].xscale, c.flipped);
            f->instance_destroy();
        }
    }
}

TEST_F(Hazards, ATouchHurtsByModeAndAShieldBreaksThem) {
    const struct {
        const char* name;
        bool on_body, on_shield, hero_mode;
        double health, after;
        bool hit_sound;
    } cases[] = {
        {"body", true, false, false, 4, 3, true},
        {"body in hero mode", true, false, true, 4, 2, true},
        {"body at 0", true, false, false, 0, -1, true},
        {"body at 0 in hero mode", true, false, true, 0, -2, true},
        {"body below 0", true, false, false, -1, -1, false},
        {"shield", false, true, false, 4, 4, false},
        {"both at once", true, true, false, 4, 3, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        g.health_amt = c.health;
        g.hero_mode = c.hero_mode;
        g.hurtClock = 30; // neither read nor started
        sim.world().create(game::obj_player::number, 0, 0, -400);
        if (c.on_body) sim.world().create(body, 200, 130, -10);
        if (c.on_shield) sim.world().create(shield, 200, 130, -10);
        const std::size_t hits = plays(game::snd_hit), blocks = plays(game::snd_deflect);
        make_in_next_step(game::obj_rock_a::number, 200, 120, -300);
        frame(); // released in a Step, as a spawner does: no test in that frame
        const int h = made;
        EXPECT_DOUBLE_EQ(g.health_amt, c.health);
        frame();
        EXPECT_FALSE(alive(h));
        EXPECT_DOUBLE_EQ(g.health_amt, c.after);
        EXPECT_EQ(plays(game::snd_hit) - hits, c.hit_sound ? 1u : 0u);
        EXPECT_EQ(plays(game::snd_deflect) - blocks, c.on_shield ? 1u : 0u);
        EXPECT_EQ(count(game::obj_hurt::number), c.on_body ? 1 : 0) << "the spark even below 0";
        EXPECT_EQ(count(game::obj_block_fx::number), c.on_shield ? 1 : 0);
        for (int k : {game::obj_hurt::number, game::obj_block_fx::number})
            if (const eng::Instance* s = sim.world().first(k)) {
                EXPECT_EQ(s->depth, -10);
                EXPECT_EQ(s->y, 123);
            }
        EXPECT_DOUBLE_EQ(g.hurtClock, 30);
        for (int k : {game::obj_player::number, body, shield, game::obj_hurt::number,
                      game::obj_block_fx::number})
            eng::instance_destroy(k);
        frame();
    }
}

TEST_F(Hazards, TwoInConsecutiveFramesBothHurt) {
    sim.world().create(game::obj_player::number, 0, 0, -400);
    sim.world().create(body, 200, 130, -10);
    g.health_amt = 6;
    g.hero_mode = false;
    place(game::obj_icicle::number, 200, 120, -300);
    frame();
    EXPECT_DOUBLE_EQ(g.health_amt, 5);
    place(game::obj_icicle::number, 200, 120, -300);
    frame();
    EXPECT_DOUBLE_EQ(g.health_amt, 4) << "no hurt clock holds the second back";
}

TEST_F(Hazards, WithoutAHeroTheyEndOnlyAtTheEdgeOfTheView) {
    sim.world().create(body, 200, 130, -10);
    g.health_amt = 6;
    const int h = place(game::obj_icicle::number, 200, 120, -300);
    // its box reaches 8 above its origin; touching the view's bottom edge (240) still counts as
    // inside, so it is gone once its origin passes 248
    int n = 0;
    while (alive(h) && n < 100) {
        frame();
        ++n;
    }
    EXPECT_EQ(n, 33);
    EXPECT_DOUBLE_EQ(g.health_amt, 6);
}

TEST_F(Hazards, OffScreenTheyAreGoneAtOnceButDebrisFallsOnToTheRoomsEnd) {
    const int rock = place(game::obj_rock_a::number, 500, 100, -300); // right of the view
    const int debris = place(game::obj_debris_a::number, 500, 100, -300);
    frame();
    EXPECT_FALSE(alive(rock));
    EXPECT_TRUE(calls_of(rock).empty()) << "never drawn";
    ASSERT_TRUE(alive(debris));
    // the room is 480 high: the box (origin 8, 8, 16 high) lies wholly below it from y 488
    int n = 1;
    while (alive(debris) && n < 200) {
        frame();
        ++n;
    }
    EXPECT_EQ(n, (488 - 100 + 2) / 3);
}

} // namespace
} // namespace itemtest

namespace itemtest {
namespace {

// With the real hero: what falls on its head hurts it, what falls on its raised shield breaks.
class HazardsAndTheHero : public ItemTest {};

TEST_F(HazardsAndTheHero, TheHeadIsHurtTheShieldHolds) {
    room();
    auto* h = hero(200);
    g.health_amt = 6;
    g.hero_mode = false;
    frames(5); // standing still: the shield is up on the faced side
    ASSERT_TRUE(eng::instance_exists<game::obj_player_block_mask>());
    const int rock = place(game::obj_rock_a::number, h->x, 100, -300);
    int n = 0;
    while (alive(rock) && n < 60) {
        frame();
        ++n;
    }
    EXPECT_DOUBLE_EQ(g.health_amt, 5);
    EXPECT_EQ(count(game::obj_hurt::number), 1);
    frames(60);
    const int on_shield = place(game::obj_rock_b::number, h->x + 14 * g.flipped, 100, -300);
    n = 0;
    while (alive(on_shield) && n < 60) {
        frame();
        ++n;
    }
    EXPECT_LT(n, 60);
    EXPECT_DOUBLE_EQ(g.health_amt, 5) << "blocked";
    EXPECT_EQ(count(game::obj_block_fx::number), 1);
}

} // namespace
} // namespace itemtest
