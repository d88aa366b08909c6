// The heavy kinds: the fire bonewight walkers and their standing kin, the standing squidlet, the
// gripshade and the cragsaurs; their lines of sight, throw cycles, weapon tables, turn markers and
// contact forms.
#include "game/assets/sounds.hpp"
#include "tests/game/enemies/enemy_fixture.hpp"

#include <string>
#include <utility>
#include <vector>

namespace enemytest {
namespace {

using game::obj_bomb_radius, game::obj_firestone_hurt_straight, game::obj_item_bomb,
    game::obj_magic_sword_hurt, game::obj_player_power_glove_attack, game::obj_snowball;

// A floor along y 304 (a heavy kind on it stands at y 288), 700 wide and 480 high.
class Heavy : public EnemyTest {
protected:
    // The shot stands still too: its own spark on meeting an enemy is not the enemy's. So do
    // the fire and the rocks: where and when they are thrown is the kind's, their flight theirs.
    Heavy() {
        stand_in<StillWeapon>(obj_magic_sword_hurt::number);
        stand_in<StillWeapon>(number("obj_fire_bonewight_fire"));
        stand_in<StillWeapon>(number("obj_squidlet_rock"));
    }
    static constexpr double ground = 288;
    void floor(const std::string& extra = "") {
        room(700, 480, "", shape("obj_solid", 0, 304, 700, 16) + extra);
    }
    // The newest instance of an object, nullptr when there is none.
    eng::Instance* newest(std::string_view name) {
        // The last instance visited wins, so the result is the newest only as long as for_each
        // visits them in the order of their creation.
        eng::Instance* last = nullptr;
        sim.world().for_each(number(name), [&](eng::Instance& i) { last = &i; });
        return last;
    }
    // The draw call of an instance in the last frame's log.
    std::string drawn(const eng::Instance& i) {
        // The trailing space ends the number, so instance 12 does not match a line for instance
        // 123. An instance without a line gives an empty string, in which the callers' search
        // fails too.
        const std::string id = "instance=" + std::to_string(i.id) + " ";
        for (const std::string& line : sim.draw_log())
            if (line.find(id) != std::string::npos) return line;
        return "";
    }
};

TEST_F(Heavy, TheBonewightsLineReaches384AheadSlantingToTheHerosBox) {
    struct Case {
        const char* what;
        const char* kind;
        double dx, dy;
        bool wall, seen;
    };
    // The hero's box begins 6 before its x, so 390 puts its near edge on the line's end at 384 and
    // 391 just past it. With the hero 100 higher the line climbs 100 over its 384: after 200 it is
    // only about 52 up, under a box that spans 85 to 114 up, while at 380 it is about 99 up and
    // meets it.
    const Case cases[] = {
        {"level, its box at the line's end", "obj_fire_bonewight_r", 390, 0, false, true},
        {"level, a pixel beyond", "obj_fire_bonewight_r", 391, 0, false, false},
        {"behind it", "obj_fire_bonewight_r", -100, 0, false, false},
        {"ahead of the left-facing one", "obj_fire_bonewight_l", -200, 0, false, true},
        {"100 higher near the line's end", "obj_fire_bonewight_r", 380, -100, false, true},
        {"100 higher halfway along", "obj_fire_bonewight_r", 200, -100, false, false},
        {"100 lower near the line's end", "obj_fire_bonewight_r", 380, 100, false, true},
        {"a wall between", "obj_fire_bonewight_r", 200, 0, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The wall stands on the floor from x 350, across the way from 250 to 450, and the hero is
        // seen all the same: a solid does not block this sight.
        floor(c.wall ? shape("obj_solid", 350, 200, 16, 104) : "");
        hero(250 + c.dx, ground + c.dy);
        auto* e = enemy(c.kind, 250, ground);
        sim.run(1);
        EXPECT_EQ(e->on_level, c.seen);
        EXPECT_EQ(e->alarm[2], c.seen ? 240 : -1) << "a cycle starts on sight";
        next_case();
    }
}

TEST_F(Heavy, TheBonewightStandsFromFrame6To40AndFiresAtFrames12And32) {
    for (bool remastered : {false, true}) {
        SCOPED_TRACE(remastered ? "remastered" : "classic");
        floor();
        g.remastered = remastered;
        // The hero starts 380 ahead, within the 390 still in sight. By frame 240 the walker has
        // gone about 205 pixels, to near x 305, so the hero at 480 is still ahead of it and
        // untouched when the next cycle is due.
        hero(480, ground);
        auto* e = enemy("obj_fire_bonewight_r", 100, ground);
        std::vector<int> standing, fired;
        for (int f = 0; f < 300; ++f) {
            // Taken before the frame, so an equal x afterwards means that the walker stood through
            // it. It stands at both throws, which makes x + 5 right for its place at the throw
            // too.
            const double x = e->x;
            const int fires = count("obj_fire_bonewight_fire");
            sim.run(1);
            if (e->x == x) standing.push_back(f);
            if (count("obj_fire_bonewight_fire") > fires) {
                fired.push_back(f);
                const eng::Instance* fire = newest("obj_fire_bonewight_fire");
                EXPECT_EQ(fire->xstart, x + 5) << "frame " << f;
                EXPECT_EQ(fire->ystart, ground - 2) << "frame " << f;
                EXPECT_EQ(fire->depth, -200);
            }
            if (f == 0) {
                EXPECT_EQ(e->sprite_index, remastered ? 172 : 170);
            }
            // The pose is in place after frame 5, one frame before the walker first stands still,
            // and the walking sprite is back after frame 40, the last frame it stands.
            if (f == 5) {
                EXPECT_EQ(e->sprite_index, remastered ? 175 : 174) << "the pose";
            }
            if (f == 40) {
                EXPECT_EQ(e->sprite_index, remastered ? 172 : 170);
            }
        }
        std::vector<int> expected;
        for (int f = 6; f <= 40; ++f)
            expected.push_back(f);
        // the cycle ends on frame 240 with the hero still in sight: the next starts at once and
        // the walker stops in that same frame
        for (int f = 240; f <= 280; ++f)
            expected.push_back(f);
        EXPECT_EQ(standing, expected);
        EXPECT_EQ(fired, (std::vector<int>{12, 32, 252, 272}));
        next_case();
    }
}

TEST_F(Heavy, WithoutAHeroTheBonewightOnlyPacesAndFalls) {
    floor(shape("obj_turn_marker", 240, 272, 16, 16));
    auto* e = enemy("obj_fire_bonewight_r", 200, ground - 40);
    const int id = e->id;
    make(obj_firestone_hurt_straight::number, 260, ground, -200);
    // 80 frames at 1 pixel each give x 280 exactly, so the walk goes on during the 40-pixel fall,
    // and neither the marker at 240 nor the firestone at 260 holds or turns it for a single frame.
    sim.run(80);
    ASSERT_TRUE(alive(id));
    EXPECT_EQ(e->x, 280) << "through the marker and the firestone";
    EXPECT_EQ(e->y, ground) << "fell to the floor";
    EXPECT_EQ(e->alarm[2], -1);
}

// A weapon at (dx, dy) from a heavy kind at (200, 288), a hero far off; the sword's swing flags
// of the globals and of the hero instance, the bomb's landed flags of the global and its own.
struct Blow {
    const char* kind;
    const char* what;
    int weapon;
    double dx, dy;
    bool swing, own_swing;
    bool landed, own_landed;
    // then: 0 alive after two frames, 1 dead in the first, 2 dead at the start of the second
    int death;
    // A row with death 1 may carry a count, but it is not compared, as the enemy is gone by then;
    // the 2 in the squidlet's blast row is such a one.
    double health; // after the first frame (-1: no count kept)
    int hit_sparks, block_sparks;
    std::size_t hit_sounds; // in the first frame, the puff's included
    // Whether the global countdown goes from 99 to 0. It comes before puff_depth, so a row that
    // needs another depth must spell this out too, as the standing kin's blast does with false,
    // -2000.
    bool fuse = false;
    double puff_depth = -200;
};
constexpr int sword = obj_player_attack::number, glove = obj_player_power_glove_attack::number,
              blast = obj_bomb_radius::number, bomb = obj_item_bomb::number,
              shot = obj_magic_sword_hurt::number, stone = obj_firestone_hurt_straight::number,
              ball = obj_snowball::number;
// A mark, not a distance: it is compared for equality and calls for strike() when the weapon is
// the sword. With another weapon it would be added to 200 and put that weapon far outside the
// 700-wide room.
constexpr double centred = 1000; // the sword box centred on the enemy's box

// The kinds differ in which flags they read, the globals or those of the hero and bomb instances,
// and in whether a hit destroys at once or takes health. A hit that leaves 0 shows as death 2,
// since the kind dies in its next Step: a glove takes the squidlet from 2 to 0 in the first frame,
// and it is gone in the second.
TEST_F(Heavy, WeaponTablesKindByKind) {
    const char* walker = "obj_fire_bonewight_r";
    const char* squidlet = "obj_squidlet_stationary";
    const char* standing = "obj_fire_bonewight_stat_l";
    const char* grip = "obj_gripshade";
    const char* crag = "obj_cragsaurs_r";
    // clang-format off
    const Blow blows[] = {
        {walker, "the sword on it", sword, centred, 0, true, true, false, false, 1, -1, 1, 0, 1},
        {walker, "the sword's origin within 60, apart", sword, 50, 0, true, true, false, false, 1, -1, 1, 0, 1},
        {walker, "the sword, the hero's own swing off", sword, centred, 0, true, false, false, false, 0, -1, 0, 0, 0},
        {walker, "a blast", blast, 0, 0, false, false, false, false, 1, -1, 0, 0, 1},
        {walker, "a bomb in flight by its own flag", bomb, 25, 0, false, false, true, false, 1, -1, 0, 0, 1, true},
        {walker, "a bomb landed by its own flag", bomb, 25, 0, false, false, false, true, 0, -1, 0, 0, 0},
        {walker, "a shot near", shot, 25, 0, false, false, false, false, 1, -1, 0, 0, 1},
        {walker, "a glove near", glove, 20, 0, false, false, false, false, 1, -1, 1, 0, 1},
        {walker, "a snowball", ball, 10, 0, false, false, false, false, 0, -1, 0, 1, 0},

        {squidlet, "the sword on it", sword, centred, 0, true, true, false, false, 0, 1, 1, 0, 1},
        {squidlet, "the sword's origin within 60, apart", sword, 50, 0, true, true, false, false, 0, 1, 1, 0, 1},
        {squidlet, "the sword, the hero's own swing off", sword, centred, 0, true, false, false, false, 0, 2, 0, 0, 0},
        {squidlet, "a glove near", glove, 20, 0, false, false, false, false, 2, 0, 1, 0, 1},
        {squidlet, "a glove touching only", glove, -31, 0, false, false, false, false, 2, 0, 1, 0, 0},
        {squidlet, "a blast", blast, 0, 0, false, false, false, false, 1, 2, 0, 0, 1},
        {squidlet, "a bomb in flight by its own flag", bomb, 25, 0, false, false, true, false, 1, 2, 0, 0, 1, true},
        {squidlet, "a shot near", shot, 25, 0, false, false, false, false, 0, 1, 1, 0, 1},
        {squidlet, "a firestone near", stone, 12, 0, false, false, false, false, 0, 1, 1, 0, 1},
        {squidlet, "a snowball", ball, 10, 0, false, false, false, false, 0, 2, 0, 1, 0},

        {standing, "the sword on it", sword, centred, 0, true, true, false, false, 1, -1, 1, 0, 1},
        {standing, "the sword's origin within 60, apart", sword, 50, 0, true, true, false, false, 0, -1, 0, 0, 0},
        {standing, "the sword, the hero's own swing off", sword, centred, 0, true, false, false, false, 0, -1, 0, 0, 0},
        {standing, "a blast", blast, 0, 0, false, false, false, false, 1, -1, 0, 0, 1, false, -2000},
        {standing, "a bomb in flight by its own flag", bomb, 5, 0, false, false, true, false, 1, -1, 0, 0, 1, true},
        {standing, "a bomb landed by its own flag", bomb, 5, 0, false, false, false, true, 0, -1, 0, 0, 0},
        {standing, "a shot", shot, 5, 0, false, false, false, false, 1, -1, 0, 0, 1},
        {standing, "a glove", glove, 0, 0, false, false, false, false, 1, -1, 1, 0, 1},
        {standing, "a snowball", ball, 10, 0, false, false, false, false, 0, -1, 0, 1, 0},

        {grip, "the sword by the global swing", sword, centred, 0, true, false, false, false, 0, 7, 1, 0, 1},
        {grip, "the sword, only the hero's own swing on", sword, centred, 0, false, true, false, false, 0, 8, 0, 0, 0},
        {grip, "a glove", glove, 0, 0, false, false, false, false, 2, 0, 1, 0, 0},
        {grip, "a blast", blast, 0, 0, false, false, false, false, 2, 0, 0, 0, 0},
        {grip, "a bomb in flight by the global flag", bomb, 5, 0, false, false, false, true, 2, 0, 0, 0, 0, true},
        {grip, "a bomb landed by the global flag", bomb, 5, 0, false, false, true, false, 0, 8, 0, 0, 0},
        {grip, "a shot", shot, 5, 0, false, false, false, false, 0, 7, 0, 0, 0},
        {grip, "a snowball", ball, 10, 0, false, false, false, false, 0, 8, 0, 1, 0},

        {crag, "the sword", sword, centred, 0, true, false, false, false, 0, 4, 0, 1, 0},
        {crag, "a shot near", shot, 25, 0, false, false, false, false, 0, 4, 0, 1, 0},
        {crag, "a firestone near", stone, 12, 0, false, false, false, false, 0, 4, 0, 1, 0},
        {crag, "a glove near", glove, 20, 0, false, false, false, false, 2, 0, 1, 0, 1},
        {crag, "a glove touching only", glove, -31, 0, false, false, false, false, 2, 0, 1, 0, 0},
        {crag, "a blast", blast, 0, 0, false, false, false, false, 1, 4, 0, 0, 1},
        {crag, "a bomb near, in flight by the global flag", bomb, 25, 0, false, false, false, true, 1, 4, 0, 0, 1, true},
        {crag, "a bomb near, landed by the global flag", bomb, 25, 0, false, false, true, false, 0, 4, 0, 0, 0},
        {crag, "a bomb touching, in flight by its own flag", bomb, 5, 0, false, false, true, false, 1, 4, 0, 0, 1, true},
        {crag, "a snowball", ball, 10, 0, false, false, false, false, 0, 4, 0, 1, 0},
    };
    // clang-format on
    for (const Blow& b : blows) {
        SCOPED_TRACE(std::string(b.kind) + ": " + b.what);
        floor();
        // 400 away is beyond the 390 at which the walker still sees a hero, so no throw cycle
        // starts to mix with the effects of the weapon.
        StillHero* h = hero(600, ground);
        g.bomb_grounded = b.landed;
        g.bomb_countdown = 99;
        auto* e = enemy(b.kind, 200, ground);
        const int id = e->id;
        eng::Instance* w = b.weapon == sword && b.dx == centred
                               ? strike(*e)
                               : make(b.weapon, 200 + b.dx, ground + b.dy, -200);
        const int weapon_id = w->id;
        // Set after strike(), so that the row's two swing flags hold whatever strike() left in
        // them; the rows with only one flag on depend on this order.
        g.attack = b.swing;
        h->attack = b.own_swing;
        if (auto* still = dynamic_cast<StillBomb*>(w)) still->grounded = b.own_landed;
        sim.run(1);
        EXPECT_EQ(alive(id), b.death != 1);
        if (b.health >= 0 && alive(id)) {
            EXPECT_EQ(e->enemy_health, b.health);
        }
        EXPECT_EQ(count(obj_hurt::number), b.hit_sparks);
        EXPECT_EQ(count(obj_block_fx::number), b.block_sparks);
        EXPECT_EQ(played(game::snd_hit), b.hit_sounds);
        EXPECT_EQ(g.bomb_countdown, b.fuse ? 0 : 99);
        // A puff exists here only for a death in the first frame; a death in the second is covered
        // by the count at the end.
        if (const auto* puff = eng::first<obj_enemy_destroyed>()) {
            EXPECT_EQ(puff->depth, b.puff_depth);
        }
        // The weapon goes before the second frame, so a death there follows from health already
        // lost, not from a second hit. It may have gone by itself, hence the question by id first.
        if (alive(weapon_id)) w->instance_destroy();
        g.attack = false;
        sim.run(1);
        EXPECT_EQ(alive(id), b.death == 0);
        EXPECT_EQ(count(obj_enemy_destroyed::number), b.death == 0 ? 0 : 1) << "one puff a death";
        next_case();
    }
}

TEST_F(Heavy, ASnowballGlancesOffWithItsSparkOnItsLeftEdgeWhicheverWayTheHeroFaces) {
    for (double facing : {1.0, -1.0}) {
        for (const char* kind : {"obj_fire_bonewight_r", "obj_squidlet_stationary",
                                 "obj_fire_bonewight_stat_r", "obj_gripshade", "obj_cragsaurs_l"}) {
            SCOPED_TRACE(std::string(kind) + (facing == 1 ? " facing right" : " facing left"));
            floor();
            g.flipped = facing;
            hero(600, ground);
            const int id = enemy(kind, 200, ground)->id;
            // The snowball lies 10 to the right of the enemy, yet the spark belongs on the
            // snowball's left edge under both facings, with a depth 5 less than the snowball's
            // -200.
            const eng::Instance* snowball = make(obj_snowball::number, 210, ground, -200);
            sim.run(1);
            const auto* spark = eng::first<obj_block_fx>();
            ASSERT_NE(spark, nullptr);
            EXPECT_EQ(spark->x, snowball->bbox_left());
            EXPECT_EQ(spark->y, ground);
            EXPECT_EQ(spark->depth, -205);
            EXPECT_TRUE(alive(id));
            next_case();
        }
    }
}

TEST_F(Heavy, TheCragsaurTurnsTheSwordWithANewSparkEveryFrameOnTheEdgeTheHeroFaces) {
    for (double facing : {1.0, -1.0}) {
        SCOPED_TRACE(facing);
        floor();
        g.flipped = facing;
        hero(600, ground);
        auto* e = enemy("obj_cragsaurs_r", 200, ground);
        e->hspd = 0;
        e->phspd = 0;
        eng::Instance* s = strike(*e);
        for (int f = 1; f <= 3; ++f) {
            // the box as the Step meets it (the sword's Draw mirrors it by the facing)
            const double edge = facing == -1 ? s->bbox_left() : s->bbox_right();
            sim.run(1);
            // The count equals the frame number only if each frame adds a spark and none has ended
            // yet; newest() then picks this frame's spark to compare with the edge.
            EXPECT_EQ(count(obj_block_fx::number), f) << "frame " << f;
            EXPECT_EQ(newest("obj_block_fx")->x, edge) << "frame " << f;
        }
        EXPECT_EQ(played(game::snd_deflect), 1u) << "a new sound only once the last has ended";
        EXPECT_EQ(e->enemy_health, 4);
        next_case();
    }
}

TEST_F(Heavy, TheStandingBonewightsFastAnimationStartsAtFrame0LeftAndFrame5Right) {
    struct Case {
        const char* kind;
        double dx;
        int fast_from;
    };
    // The left one goes fast in the frame it sees the hero, the right one 5 frames later. Both
    // slow to 0.05 in frame 15, and both throw in frame 12 regardless of when the fast animation
    // began.
    for (const Case c :
         {Case{"obj_fire_bonewight_stat_l", -150, 0}, Case{"obj_fire_bonewight_stat_r", 150, 5}}) {
        SCOPED_TRACE(c.kind);
        floor();
        StillHero* h = hero(300 + c.dx, ground);
        auto* e = enemy(c.kind, 300, ground);
        for (int f = 0; f <= 20; ++f) {
            sim.run(1);
            const bool fast = f >= c.fast_from && f < 15;
            EXPECT_EQ(e->image_speed, fast ? 0.2 : 0.05) << "frame " << f;
            if (f == 11) {
                EXPECT_EQ(count("obj_fire_bonewight_fire"), 0);
            }
            if (f == 12) {
                const eng::Instance* fire = newest("obj_fire_bonewight_fire");
                ASSERT_NE(fire, nullptr);
                EXPECT_EQ(fire->xstart, 295) << "5 to the left whichever way it faces";
                EXPECT_EQ(fire->ystart, ground);
            }
        }
        // off the line the fast animation comes back when the cycle runs out, and stays
        put(*h, 300 - 2 * c.dx, ground);
        // 21 frames have run, so 220 more end on frame 240, when the cycle runs out. The hero is
        // now at x 600 for the left one and 0 for the right one, behind each, so no new cycle
        // starts and the count of fires stays 1.
        sim.run(220);
        EXPECT_EQ(e->image_speed, 0.2);
        EXPECT_EQ(count("obj_fire_bonewight_fire"), 1);
        EXPECT_EQ(e->x, 300);
        next_case();
    }
}

TEST_F(Heavy, TheStandingBonewightNeverHurtsByTouch) {
    floor();
    g.health_amt = 6;
    hero(300, ground);
    const int id = enemy("obj_fire_bonewight_stat_r", 300, ground)->id;
    // The hero shares its place for 100 frames, far longer than the 45-frame rest that follows a
    // walker's bite, so a touch that hurt would have shown.
    sim.run(100);
    EXPECT_EQ(g.health_amt, 6);
    EXPECT_EQ(g.hurtClock, 0);
    EXPECT_TRUE(alive(id));
}

TEST_F(Heavy, TheSquidletsLineIsLevelWithIt) {
    struct Case {
        const char* what;
        double dx, dy;
        bool seen;
    };
    // The hero's box runs from 14 above its y to 15 below. At dy -15 its last row is 288 - 15 + 15
    // = 288, the squidlet's own height; at dy 15 its first row is 288 + 15 - 14 = 289, one below
    // the line; at dy -30 it ends at 273. This line does not slant as the walker's does.
    const Case cases[] = {
        {"level, 384 ahead", -390, 0, true},
        {"level, beyond", -391, 0, false},
        {"behind", 100, 0, false},
        {"its box just reaching the height", -200, -15, true},
        {"its box wholly below the height", -200, 15, false},
        {"its box wholly above, though near", -100, -30, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        floor();
        hero(450 + c.dx, ground + c.dy);
        auto* e = enemy("obj_squidlet_stationary", 450, ground);
        sim.run(1);
        EXPECT_EQ(e->on_level, c.seen);
        EXPECT_EQ(e->throwing, c.seen) << "the volley pose starts with the cycle";
        next_case();
    }
}

TEST_F(Heavy, TheSquidletsVolleyPosesFrames0To15AndThrowsAt12And34) {
    floor();
    hero(200, ground);
    auto* e = enemy("obj_squidlet_stationary", 450, ground);
    std::vector<int> posed, thrown;
    // 260 frames take in the second volley's first throw, 240 + 12 = 252, but end before its
    // second at 240 + 34 = 274, so three throws are expected and not four.
    for (int f = 0; f < 260; ++f) {
        const int rocks = count("obj_squidlet_rock");
        sim.run(1);
        if (e->throwing) posed.push_back(f);
        if (count("obj_squidlet_rock") > rocks) {
            thrown.push_back(f);
            const eng::Instance* rock = newest("obj_squidlet_rock");
            EXPECT_EQ(rock->xstart, 445);
            EXPECT_EQ(rock->ystart, ground - 2);
        }
        if (f == 0) {
            EXPECT_EQ(e->sprite_index, 187) << "the pose drawn from frame 1";
        }
        if (f == 15) {
            EXPECT_EQ(e->sprite_index, 185);
        }
    }
    std::vector<int> expected;
    for (int f : {0, 240})
        for (int k = 0; k < 15; ++k)
            expected.push_back(f + k);
    EXPECT_EQ(posed, expected);
    EXPECT_EQ(thrown, (std::vector<int>{12, 34, 252}));
    EXPECT_EQ(e->x, 450) << "it never moves";
}

TEST_F(Heavy, TheSquidletTakesTwoSwordBlowsAtLeast20FramesApart) {
    floor();
    StillHero* h = hero(600, ground);
    auto* e = enemy("obj_squidlet_stationary", 300, ground);
    const int id = e->id;
    // A blow lasts a single frame: the sword is taken away and both swing flags are cleared before
    // the next, so the frames between hold nothing that could hit. The squidlet asks the hero's
    // own flag, which is therefore raised beside strike().
    auto blow = [&] {
        eng::Instance* s = strike(*e);
        h->attack = true;
        sim.run(1);
        s->instance_destroy();
        g.attack = h->attack = false;
    };
    blow();
    EXPECT_EQ(e->enemy_health, 1);
    EXPECT_EQ(e->hit_clock, 20);
    // Counted from the first blow, 18 idle frames make the second blow the 19th frame and the
    // third the 20th. The clock loses 1 a frame from 20, so the second finds it at 1 and does
    // nothing, while the third finds it at 0 and lands.
    sim.run(18);
    blow(); // 19 frames after the first: the clock still at 1
    EXPECT_EQ(e->enemy_health, 1);
    blow();
    EXPECT_EQ(e->enemy_health, 0);
    EXPECT_TRUE(alive(id)) << "it dies at the start of its next Step";
    sim.run(1);
    EXPECT_FALSE(alive(id));
    EXPECT_EQ(count("obj_rubie_5"), 1);
    EXPECT_EQ(count(obj_enemy_destroyed::number), 1);
}

TEST_F(Heavy, TheGripshadeTakesEightBlowsAndShowsItsGripByItsSprite) {
    floor();
    g.health_amt = 10;
    hero(600, ground);
    auto* e = enemy("obj_gripshade", 300, ground);
    const int id = e->id;
    for (int k = 1; k <= 8; ++k) {
        if (k > 1) sim.run(19); // the clock runs out in the 20th frame after a blow
        // A sword left in place could strike again whenever the clock ran out, so each blow gets
        // its own, and the global swing, the flag the gripshade asks for, is cleared after its
        // frame.
        eng::Instance* s = strike(*e);
        sim.run(1);
        s->instance_destroy();
        g.attack = false;
        EXPECT_EQ(e->enemy_health, 8 - k) << "blow " << k;
        EXPECT_EQ(played(game::snd_hit), static_cast<std::size_t>(k));
    }
    EXPECT_TRUE(alive(id));
    sim.run(1);
    EXPECT_FALSE(alive(id));
    EXPECT_EQ(count("obj_rubie_5"), 1);
}

TEST_F(Heavy, TheGripshadesSpriteFollowsTheContactRuleAndIsNeverMirrored) {
    floor(shape("obj_turn_marker", 296, 280, 16, 16));
    g.health_amt = 10;
    StillHero* h = hero(600, ground);
    auto* e = enemy("obj_gripshade", 300, ground);
    EXPECT_EQ(e->sprite_index, 196);
    h->x = 305; // touching while it swings: no bite, no change
    g.attack = true;
    sim.run(1);
    EXPECT_EQ(e->sprite_index, 196);
    EXPECT_EQ(g.health_amt, 10);
    g.attack = false;
    sim.run(1);
    EXPECT_EQ(e->sprite_index, 197) << "a hurting touch";
    EXPECT_EQ(g.health_amt, 9);
    h->x = 600;
    // 44 frames are one short of the 45 that a contact rests, so the hurting sprite holds; the
    // single frame after them brings the other back.
    sim.run(44);
    EXPECT_EQ(e->sprite_index, 197) << "kept while it rests, the hero gone";
    sim.log_draws().run(1);
    EXPECT_EQ(e->sprite_index, 196) << "free and ready again";
    // it rocks on its marker one pixel each way, drawn as placed
    EXPECT_NE(drawn(*e).find(" xscale=1 "), std::string::npos) << drawn(*e);
    // On the marker it turns every frame, so the two logged frames go opposite ways, and an xscale
    // of 1 in both shows that the drawing does not follow the direction.
    const double x = e->x;
    sim.run(1);
    EXPECT_EQ(std::abs(e->x - x), 1);
    EXPECT_NE(drawn(*e).find(" xscale=1 "), std::string::npos) << drawn(*e);
}

TEST_F(Heavy, HeavyKindsTurnOnEveryFrameTheyTouchAMarker) {
    // each starts left or standing, so the marker sends it right first
    for (const char* kind :
         {"obj_gripshade", "obj_cragsaurs_l", "obj_squidlet_stationary", "obj_fire_bonewight_l"}) {
        SCOPED_TRACE(kind);
        // The marker spans x 192 to 223 around a kind at 208, so a pixel either way keeps them in
        // touch. A turn on first contact alone would read 209, 210, 211; a turn in each frame
        // gives 209, 208, 209, 208.
        floor(shape("obj_turn_marker", 192, 272, 32, 16));
        hero(650, 100); // markers count for the squidlet and the walker only with a hero
        auto* e = enemy(kind, 208, ground);
        std::vector<double> xs;
        for (int f = 0; f < 4; ++f) {
            sim.run(1);
            xs.push_back(e->x);
        }
        EXPECT_EQ(xs, (std::vector<double>{209, 208, 209, 208}));
        next_case();
    }
}

TEST_F(Heavy, ContactReadsTheHerosFlagsInTheKindsForm) {
    // the walkers and the squidlet ask the hero instance, the gripshade and the cragsaur the
    // globals; the hero stands in each one's box
    struct Case {
        const char* kind;
        bool swing, own_swing, hurt;
    };
    // Each kind has two rows, with one flag raised in each and opposite results. The pair tells
    // which of the two flags the kind reads, which a row with both raised could not.
    const Case cases[] = {
        {"obj_fire_bonewight_r", true, false, true},
        {"obj_fire_bonewight_r", false, true, false},
        {"obj_squidlet_stationary", true, false, true},
        {"obj_squidlet_stationary", false, true, false},
        {"obj_gripshade", true, false, false},
        {"obj_gripshade", false, true, true},
        {"obj_cragsaurs_r", true, false, false},
        {"obj_cragsaurs_r", false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.kind << " swing " << c.swing << " own " << c.own_swing);
        floor();
        g.health_amt = 6;
        StillHero* h = hero(304, ground);
        auto* e = enemy(c.kind, 300, ground);
        g.attack = c.swing;
        h->attack = c.own_swing;
        sim.run(1);
        EXPECT_EQ(g.health_amt, c.hurt ? 5 : 6);
        if (c.hurt) {
            EXPECT_EQ(e->alarm[0], 45);
            EXPECT_EQ(g.hurtClock, 20);
        }
        next_case();
    }
}

// The hero's contact box where a test puts it, apart from the hero.
class StillBox : public obj_player_mask {
public:
    // With an empty Step the box keeps the x that a test writes to it, wherever the hero is.
    void step() override {}
};

TEST_F(Heavy, TheCragsaurBitesThroughTheHerosBoxAndHaltsOnTheHero) {
    // Comes before hero(), so that the box made along with the hero is already the still one.
    stand_in<StillBox>(obj_player_mask::number);
    struct Case {
        const char* what;
        double hero_x, box_x;
        bool bites, halts;
    };
    const Case cases[] = {
        {"the box on it, the hero apart", 600, 210, true, false},
        {"the hero on it, its box apart", 210, 600, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        floor();
        g.health_amt = 6;
        hero(c.hero_x, ground);
        // Moved after hero() has put both in place: the bite must answer to box_x and the halt to
        // hero_x, so each case brings one of them to 210 and leaves the other at 600.
        sim.world().for_each(obj_player_mask::number, [&](eng::Instance& m) { m.x = c.box_x; });
        auto* e = enemy("obj_cragsaurs_r", 200, ground);
        sim.run(1);
        EXPECT_EQ(g.health_amt, c.bites ? 5 : 6);
        EXPECT_EQ(e->is_attacking, c.bites);
        EXPECT_EQ(e->x, c.halts ? 200 : 201) << "only the hero itself holds it";
        next_case();
    }
}

TEST_F(Heavy, TheCragsaurStandsBitingFor15FramesThenWalksOnFacingItsWay) {
    floor();
    g.health_amt = 6;
    StillHero* h = hero(205, ground);
    auto* e = enemy("obj_cragsaurs_r", 200, ground);
    sim.log_draws().run(1);
    EXPECT_TRUE(e->is_attacking);
    const auto* spark = eng::first<obj_hurt>();
    ASSERT_NE(spark, nullptr);
    EXPECT_EQ(spark->x, e->bbox_left()) << "a bite before the first Draw: its Create's facing";
    EXPECT_NE(drawn(*e).find("sprite=spr_cragsaurs_attack(164)"), std::string::npos) << drawn(*e);
    EXPECT_NE(drawn(*e).find(" xscale=-1 "), std::string::npos) << "held still, the same facing";
    // With the hero far off, the bite alone keeps the cragsaur at 200. The first frame and 14 more
    // make the 15 of the bite; the 16th moves it to 201, and by then its xscale is 1.
    put(*h, 600, ground);
    sim.run(14);
    EXPECT_EQ(e->x, 200) << "standing while it bites";
    sim.run(1);
    EXPECT_EQ(e->x, 201) << "on its way again";
    EXPECT_NE(drawn(*e).find("sprite=spr_cragsaurs_walk(165)"), std::string::npos) << drawn(*e);
    EXPECT_NE(drawn(*e).find(" xscale=1 "), std::string::npos) << drawn(*e);
}

} // namespace
} // namespace enemytest
