// What the throwers throw: the aimed projectiles' straight flight at where the hero stood, the
// shield that stops them, the blow they deal, their end in a fade or outside the view; the
// standing tuskard's spear that flies level and then drops, the walking tuskard's that faces
// the way it flies.
#include "game/assets/sounds.hpp"
#include "tests/game/enemies/enemy_fixture.hpp"

#include <cmath>
#include <string>
#include <vector>

namespace enemytest {
namespace {

using game::obj_fade, game::obj_player_block_mask;

// An open room the size of the view.
class Projectiles : public EnemyTest {
protected:
    // The view covers the whole room, so a projectile inside the room is not removed for being out
    // of view. Extra room lines go after the view line.
    void open_room(const std::string& extra = "") {
        room(384, 240, "", "view 0 384 240\n" + extra);
    }
    // Gives 0 when nothing was drawn for the id, which matches neither facing and so fails the
    // checks against 1 and -1. The callers turn on sim.log_draws() first.
    double drawn_xscale(int id) {
        const eng::DrawCall* d = drawn(id);
        return d ? d->xscale : 0;
    }
};

const char* const aimed[] = {"obj_axe",           "obj_boomerang",           "obj_coconut",
                             "obj_squidlet_rock", "obj_fire_bonewight_fire", "obj_fenfolk_rock"};

TEST_F(Projectiles, EachFliesStraightAtFourTowardWhereTheHeroStoodWhenItWasMade) {
    for (const char* name : aimed) {
        SCOPED_TRACE(name);
        open_room();
        StillHero* h = hero(220, 50);
        // The aim is taken here. The offset to the hero is (220 - 100, 50 - 140), or (120, -90),
        // which is 150 long; scaled to a speed of 4 that is 120 * 4 / 150 = 3.2 across and -90 * 4
        // / 150 = -2.4 down.
        eng::Instance* p = make(name, 100, 140);
        EXPECT_EQ(p->image_speed, 0.2);
        put(*h, 300, 200); // the hero walks off: the projectile keeps its course
        sim.run(10);
        // (120, -90) away: 3.2 and -2.4 a frame
        EXPECT_NEAR(p->x, 132, 1e-9);
        // Ten Steps of -2.4 lift it from 140 to 116. The tolerance is for the rounding of repeated
        // additions.
        EXPECT_NEAR(p->y, 116, 1e-9);
        next_case();
    }
}

TEST_F(Projectiles, WithoutAHeroOneHangsUntilARoomChangeTakesIt) {
    for (const char* name : {"obj_coconut", "obj_spear_walk"}) {
        SCOPED_TRACE(name);
        sim.log_draws();
        open_room();
        eng::Instance* p = make(name, 100, 140);
        const int id = p->id;
        // 40 Steps at the usual speed of 4 would be 160 pixels, so an unchanged position shows
        // that it has no speed at all, not a slow one.
        sim.run(40);
        EXPECT_EQ(p->x, 100);
        EXPECT_EQ(p->y, 140);
        EXPECT_EQ(drawn_xscale(id), 1) << "facing right";
        // The fade stands for the room change; one Step with it present has to remove the
        // projectile, though it is well inside the view.
        eng::Instance* fade = make(obj_fade::number, 0, 0, -1000);
        sim.run(1);
        EXPECT_FALSE(alive(id));
        fade->instance_destroy();
        sim.run(1);
        next_case();
    }
}

TEST_F(Projectiles, GoneOnceWhollyOutsideTheView) {
    room(640, 240, "", "view 0 384 240\n"); // the hero, whom it flies at, beyond the view
    hero(470, 100);
    eng::Instance* p = make("obj_boomerang", 370, 100);
    const int id = p->id;
    // The boomerang's box reaches 6 pixels left of its origin. After five Steps of 4 it is at 390
    // and the box begins at 384, level with the view's right edge; the sixth puts it at 394 and
    // the box at 388, wholly outside.
    sim.run(5);
    EXPECT_TRUE(alive(id)) << "its box still reaches the view's edge";
    sim.run(1);
    EXPECT_FALSE(alive(id));
}

// The hero at (200, 100) facing right with its shield box at (213, 102).
enum class Where { shield, body, both, apart };
// One way of meeting the hero and what must be left after a single Step. The defaults describe a
// healthy hero with six health, no fade and no game over, and a projectile that leaves no effects
// but is gone.
struct Meeting {
    const char* what;
    Where where;
    double health = 6;
    bool fade = false, game_over = false, hero_mode = false;
    int blocks = 0, hit_sparks = 0, hit_sounds = 0;
    double health_after = 6;
    bool gone = true;
};

// The reaches let the test place a box's edge on an exact pixel whatever its width; spark_depth is
// the depth at which both the block effect and the hurt spark are expected.
struct Thrown {
    const char* name;
    double left, right; // the box's reach from the origin
    double spark_depth;
};

TEST_F(Projectiles, TheShieldStopsOneWithoutHarmTheBodyTakesTheBlowOfTheRest) {
    // The body rows separate the spark from the sound. At no health or in a game over the spark
    // still appears, but without sound or loss; in a fade there is neither. Hero mode takes two,
    // so one health ends at -1. The shield rows cost no health, even in a fade. Apart from the
    // hero, only the fade removes the projectile.
    const Meeting meetings[] = {
        {"the shield alone", Where::shield, 6, false, false, false, 1, 0, 0, 6},
        {"the body alone", Where::body, 6, false, false, false, 0, 1, 1, 5},
        {"shield and body: the shield wins", Where::both, 6, false, false, false, 1, 0, 0, 6},
        {"shield and body in a fade", Where::both, 6, true, false, false, 1, 0, 0, 6},
        {"the body in a fade: no harm, gone", Where::body, 6, true, false, false, 0, 0, 0, 6},
        {"the body at no health", Where::body, 0, false, false, false, 0, 1, 0, 0},
        {"the body in a game over", Where::body, 6, false, true, false, 0, 1, 0, 6},
        {"the body in hero mode at one", Where::body, 1, false, false, true, 0, 1, 1, -1},
        {"apart", Where::apart, 6, false, false, false, 0, 0, 0, 6, false},
        {"apart in a fade", Where::apart, 6, true, false, false, 0, 0, 0, 6, true},
    };
    const Thrown kinds[] = {
        {"obj_boomerang", 6, 5, -200}, {"obj_spear", 12, 11, -10}, {"obj_spear_walk", 12, 11, -10}};
    for (const Thrown& k : kinds) {
        for (const Meeting& m : meetings) {
            SCOPED_TRACE(std::string(k.name) + ": " + m.what);
            open_room();
            g.flipped = 1;
            g.health_amt = m.health;
            g.game_over = m.game_over;
            g.hero_mode = m.hero_mode;
            hero(200, 100);
            make(obj_player_block_mask::number, 213, 102, -10); // its box: 208..217, 94..109
            eng::Instance* fade = m.fade ? make(obj_fade::number, 0, 0, -1000) : nullptr;
            // the hero's contact box spans 194..205 by 86..115
            double x = 0, y = 102;
            switch (m.where) {
            case Where::shield:
                // Puts the box's left edge at 216, inside the shield's 208..217 and clear of the
                // contact box, which ends at 205. The boomerang is made at 222 for this, the
                // spears at 228.
                x = 216 + k.left;
                break;
            case Where::body:
                // Puts the box's right edge on 205, the contact box's last column and three short
                // of the shield. The boomerang is made at 200, the spears at 194.
                x = 205 - k.right, y = 100;
                break;
            case Where::both:
                // At 206 the boomerang covers 200..211 and a spear 194..217, so either one
                // overlaps the contact box and the shield box at once.
                x = 206;
                break;
            case Where::apart:
                x = 300;
                break;
            }
            eng::Instance* p = make(k.name, x, y);
            const int id = p->id;
            p->hspeed = p->vspeed = 0; // it meets the hero where it is made
            sim.run(1);
            // The counts are compared in rows that expect none as well, so a block that also
            // hurts, or a blow that also sounds like a block, fails.
            EXPECT_EQ(count(obj_block_fx::number), m.blocks);
            EXPECT_EQ(played(game::snd_deflect), static_cast<std::size_t>(m.blocks));
            EXPECT_EQ(count(obj_hurt::number), m.hit_sparks);
            EXPECT_EQ(played(game::snd_hit), static_cast<std::size_t>(m.hit_sounds));
            if (m.blocks) {
                EXPECT_EQ(priority_of(game::snd_deflect), 3);
                EXPECT_EQ(eng::first<obj_block_fx>()->depth, k.spark_depth);
                EXPECT_EQ(eng::first<obj_block_fx>()->x, x) << "at the projectile";
            }
            if (m.hit_sparks) {
                EXPECT_EQ(eng::first<obj_hurt>()->depth, k.spark_depth);
            }
            if (m.hit_sounds) {
                EXPECT_EQ(priority_of(game::snd_hit), 3);
            }
            EXPECT_EQ(g.health_amt, m.health_after);
            EXPECT_EQ(alive(id), !m.gone);
            // The fade was made for this row alone and goes before the closing Step, so it is not
            // there to remove the next row's projectile.
            if (fade) fade->instance_destroy();
            sim.run(1);
            next_case();
        }
    }
}

TEST_F(Projectiles, EveryTouchHurtsWithoutAHurtClock) {
    open_room();
    g.health_amt = 6;
    hero(200, 100);
    g.hurtClock = 20;
    // Three axes overlap the hero in the same Step, and each takes one health: 6 becomes 3. A
    // hurtClock of 20 that was respected would have left 6, and one started by the first axe would
    // have left 5.
    for (int i = 0; i < 3; ++i)
        make("obj_axe", 196 + i, 100);
    sim.run(1);
    EXPECT_EQ(g.health_amt, 3);
    EXPECT_EQ(g.hurtClock, 20) << "neither read nor started";
}

// A standing tuskard on a floor, the hero behind it.
class Spears : public Projectiles {
protected:
    // The hero is made before the tuskard, and both stand at 144 on the floor whose top is 160.
    void tuskard(const char* name, double x, double hero_x) {
        open_room(shape("obj_solid", 0, 160, 384, 16));
        hero(hero_x, 144);
        enemy(name, x, 144);
    }
};

TEST_F(Spears, TheStandingTuskardsSpearFlies120PixelsLevelThenDropsGatheringSpeed) {
    sim.log_draws();
    for (double dir : {1.0, -1.0}) {
        SCOPED_TRACE(dir);
        // The hero is put behind the thrower in both directions, at 10 for the one facing right
        // and at 374 for the one facing left. A spear aimed at the hero would fly the other way,
        // so the check on hspeed shows that the thrower decides.
        const double x = dir > 0 ? 100 : 290;
        if (dir > 0)
            tuskard("obj_tuskard_throw_stat_r", x, 10);
        else
            tuskard("obj_tuskard_throw_stat_l", x, 374);
        // The spear is made five pixels to the left of the thrower for both facings; the offset is
        // not mirrored.
        auto* s = make("obj_spear", x - 5, 144);
        const int id = s->id;
        EXPECT_EQ(s->hspeed, 4 * dir) << "its thrower's way, from where the thrower makes it";
        std::vector<double> vspeeds;
        for (int f = 1; f <= 44; ++f) {
            sim.run(1);
            // Level flight lasts 120 / 4 = 30 Steps, but y is checked for the first 29 only, since
            // the drop starts in the thirtieth. An ASSERT is used so that one wrong frame does not
            // fill the log.
            if (f <= 29) {
                ASSERT_EQ(s->y, 144) << "level in frame " << f;
            }
            if (f == 30) {
                EXPECT_EQ(s->x, x - 5 + 120 * dir);
            }
            // Frame 30 goes to index 0 and frame 44 to index 14, which gives the fifteen values
            // read below.
            if (f >= 30) vspeeds.push_back(s->vspeed);
            EXPECT_EQ(drawn_xscale(id), dir);
        }
        // Index 0 is 0.3 and index 12 is 3.9. One more gain would make 4.2, so the fourteenth
        // value is held at 4 and the fifteenth stays there.
        for (std::size_t i = 0; i < 13; ++i)
            EXPECT_NEAR(vspeeds[i], 0.3 * static_cast<double>(i + 1), 1e-9) << "step " << i + 1;
        EXPECT_EQ(vspeeds[13], 4) << "full speed in the 14th Step";
        EXPECT_EQ(vspeeds[14], 4);
        next_case();
    }
}

TEST_F(Spears, ASpearMadeAwayFromAStandingTuskardHangsThenDropsStraight) {
    tuskard("obj_tuskard_throw_stat_r", 100, 10);
    auto* s = make("obj_spear", 200, 100);
    // With no thrower where it is made it gets no sideways speed, yet the wait before the drop is
    // the same: 29 Steps still, then falling by Step 34 with x unchanged.
    sim.run(29);
    EXPECT_EQ(s->x, 200);
    EXPECT_EQ(s->y, 100);
    sim.run(5);
    EXPECT_EQ(s->x, 200);
    EXPECT_GT(s->y, 100);
}

TEST_F(Spears, ThroughWallsFloorsAndEnemies) {
    // The wall fills the room's height from x 150 to 181, so the flight has to pass through it.
    // The hero is level with the spear, which keeps the course flat: 30 Steps of 4 take it from
    // 100 to 220.
    open_room(shape("obj_solid", 150, 0, 32, 240));
    hero(300, 100);
    enemy("obj_stoneguard_l", 240, 100);
    auto* s = make("obj_spear_walk", 100, 100);
    sim.run(30);
    EXPECT_NEAR(s->x, 220, 1e-9) << "on its way";
}

// Two walking tuskards throwing from either side of the hero: each spear faces the way its own
// thrower threw it.
TEST_F(Spears, AWalkingTuskardsSpearFacesTheWayItFliesOrItsOwnThrower) {
    for (bool hero_there : {true, false}) {
        SCOPED_TRACE(hero_there ? "aimed" : "the hero gone before the throw");
        sim.log_draws();
        open_room(shape("obj_solid", 0, 160, 384, 16));
        StillHero* h = hero(192, 144);
        auto* left = enemy("obj_tuskard_walk_throw_r", 60, 144);
        auto* right = enemy("obj_tuskard_walk_throw_l", 324, 144);
        const int spear = number("obj_spear_walk");
        // The hero has to be there for the throwers' first Step, which is when they notice it. In
        // the second case it is removed after five Steps, so the throw is already under way when
        // the spear finds nobody to aim at.
        sim.run(5);
        if (!hero_there) h->instance_destroy();
        sim.run(7);
        EXPECT_EQ(count(spear), 0);
        sim.run(1); // both throw in their thirteenth Step, having seen the hero in the first
        std::vector<eng::Instance*> spears;
        // The order in which the world hands out the spears is not relied on; the side of the
        // hero's x, 192, tells whose spear it is, since one starts near 65 and the other near 319.
        sim.world().for_each(spear, [&](eng::Instance& s) { spears.push_back(&s); });
        ASSERT_EQ(spears.size(), 2u);
        for (const eng::Instance* s : spears) {
            const bool from_left = s->x < 192;
            SCOPED_TRACE(from_left ? "from the left" : "from the right");
            // made in the thrower's Step, moved once that frame
            EXPECT_EQ(s->x - s->hspeed, from_left ? left->x + 5 : right->x - 5);
            EXPECT_EQ(s->y - s->vspeed, 142);
            if (hero_there) {
                // signbit is true for a negative speed, so the spear from the left must fly right
                // and the one from the right must fly left.
                EXPECT_EQ(std::signbit(s->hspeed), !from_left) << "aimed at the hero";
            } else {
                EXPECT_EQ(s->hspeed, 0) << "nothing to aim at";
            }
            // With the hero gone hspeed is 0 and says nothing about direction, so this facing can
            // come only from the thrower.
            EXPECT_EQ(drawn_xscale(s->id), from_left ? 1 : -1);
        }
        next_case();
    }
}

} // namespace
} // namespace enemytest
