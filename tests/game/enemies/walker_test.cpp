// The walking behaviour and the rules it is made of: walking, turn markers, contact damage with
// its two timers, the hero block, the sword, the weapon rows, the kill.
#include "game/assets/sounds.hpp"
#include "tests/game/enemies/enemy_fixture.hpp"

#include <string>
#include <vector>

namespace enemytest {
namespace {

using game::obj_bomb_radius, game::obj_firestone_hurt_straight, game::obj_firestone_hurt_up,
    game::obj_item_bomb, game::obj_magic_sword_hurt, game::obj_player_power_glove_attack,
    game::obj_rubie_1, game::obj_snowball;

// A floor along y 160 (a walker on it stands at y 144), 480 wide.
class Walker : public EnemyTest {
protected:
    // The extra shapes are appended to the floor's own, so a test's turn markers enter the room
    // together with the floor.
    void floor(const std::string& extra = "") {
        room(480, 240, "", shape("obj_solid", 0, 160, 480, 16) + extra);
    }
    // Walking right from x 190 into a hero standing at 212: they touch in the tenth Step.
    par_enemy* walking_into_hero() {
        // Nine free Steps take it from x 190 to 199; the tenth meets the hero and leaves it at
        // 199. A test that needs some state in force at first contact can run 9 frames, set it,
        // then run one more.
        floor();
        // The callers count from this 6: three hits leave 3, and a test that expects no hit
        // expects 6 again.
        g.health_amt = 6;
        hero(212, 144);
        return enemy("obj_stoneguard_r", 190, 144);
    }
};

TEST_F(Walker, WalksAPixelAFrameAndTurnsOncePerMarker) {
    floor(shape("obj_turn_marker", 240, 144, 16, 16) + shape("obj_turn_marker", 96, 144, 16, 16));
    hero(440, 144); // turn markers count only while a hero exists
    auto* e = enemy("obj_hurlok_r", 200, 144);
    std::vector<double> turns; // x where the direction changed
    // dir starts at 1 because this kind walks right, so its first Step is not recorded as a turn.
    double last = e->x, dir = 1;
    // It reaches 233 in frame 33 and then needs 114 frames for each leg between 233 and 119, so
    // reversed Steps come in frames 34, 148, 262 and 376. 400 frames hold the three turns checked
    // below with room to spare.
    for (int f = 0; f < 400; ++f) {
        sim.run(1);
        const double d = e->x - last;
        // This holds in the turning frame too: a turn costs no pause, the walker goes straight
        // from 233 to 232.
        ASSERT_EQ(std::abs(d), 1) << "frame " << f;
        // last is the x before the first reversed Step, so the recorded value is the furthest
        // point reached in the old direction.
        if (d != dir) turns.push_back(last);
        dir = d;
        last = e->x;
    }
    // its box (x + 7) first touches the marker at 240 from x 233, which it reached before
    // turning; back the other way its box (x - 8) reaches 111 at x 119
    ASSERT_GE(turns.size(), 3u);
    EXPECT_EQ(turns[0], 233);
    EXPECT_EQ(turns[1], 119);
    EXPECT_EQ(turns[2], 233);
}

TEST_F(Walker, WithoutAHeroMarkersAndTheSwordAreIgnoredButWeaponsKill) {
    floor(shape("obj_turn_marker", 240, 144, 16, 16));
    auto* e = enemy("obj_stoneguard_r", 200, 144);
    // The id is taken while the walker exists, so its death can be checked without reading through
    // e.
    const int e_id = e->id;
    // Sixty Steps separate the two outcomes clearly: ignoring the marker gives 200 + 60 = 260,
    // while turning at 233 would leave it 27 pixels back, at 206.
    sim.run(60);
    EXPECT_EQ(e->x, 260) << "walked through the marker";
    make(obj_bomb_radius::number, e->x, e->y, -300);
    sim.run(1);
    EXPECT_FALSE(alive(e_id));
    EXPECT_EQ(count(obj_enemy_destroyed::number), 1);
}

TEST_F(Walker, ContactHurtsOnceEvery45FramesAndHoldsItStill) {
    auto* e = walking_into_hero();
    std::vector<int> hurt_frames;
    std::vector<double> xs;
    for (int f = 1; f <= 100; ++f) {
        // Health is sampled around each single frame, so a hit is dated to the exact Step that
        // dealt it.
        const double health = g.health_amt;
        sim.run(1);
        if (g.health_amt != health) hurt_frames.push_back(f);
        xs.push_back(e->x);
        if (f == 10) {
            EXPECT_TRUE(e->is_attacking);
            // Two timers start with the hit: the longer one keeps can_attack false until the next
            // hit is due, the shorter one only ends the pose.
            EXPECT_FALSE(e->can_attack);
            EXPECT_EQ(g.hurtClock, 20) << "the standing hero is knocked back";
            EXPECT_EQ(priority_of(game::snd_hit), 3);
            const auto* spark = eng::first<obj_hurt>();
            ASSERT_NE(spark, nullptr);
            EXPECT_EQ(spark->x, e->bbox_right()) << "on the front edge";
            EXPECT_EQ(spark->y, e->y);
            EXPECT_EQ(spark->depth, -205);
        }
        // The pose starts in frame 10, so its 15 frames are 10 to 24 and frame 25 is the first
        // without it.
        if (f == 24) {
            EXPECT_TRUE(e->is_attacking) << "the pose lasts 15 frames";
        }
        if (f == 25) {
            EXPECT_FALSE(e->is_attacking);
        }
    }
    // The hits are 45 frames apart, and the loop ends exactly on the third, which is why 6 health
    // comes down to 3.
    EXPECT_EQ(hurt_frames, (std::vector<int>{10, 55, 100}));
    EXPECT_EQ(g.health_amt, 3);
    // xs counts from zero, so xs[9] is the position after frame 10, the contact frame.
    EXPECT_EQ(xs[9], 199);
    EXPECT_EQ(xs.back(), 199) << "touching the hero it never walks on";
}

TEST_F(Walker, NoContactHitWhileSwingingOrFadingYetTheHeroStopsIt) {
    struct Case {
        const char* what;
        bool swing, fade;
    };
    for (const Case c : {Case{"the hero swings", true, false}, Case{"a fade runs", false, true}}) {
        SCOPED_TRACE(c.what);
        auto* e = walking_into_hero();
        g.attack = c.swing;
        if (c.fade) make(game::obj_fade::number, 0, 0, -1000);
        // Contact comes in frame 10, so 20 frames leave ten more in which a delayed hit would
        // show.
        sim.run(20);
        EXPECT_EQ(g.health_amt, 6);
        EXPECT_FALSE(e->is_attacking);
        EXPECT_EQ(e->x, 199) << "held by the hero all the same";
        g.attack = false;
    }
}

TEST_F(Walker, KnockBackOnlyForAStillHeroOffALadderDamageAlways) {
    struct Case {
        bool ladder;
        double hero_speed, clock;
        double clock_after, health_after;
        double health_before = 6;
        bool game_over = false, hero_mode = false;
    };
    // The first row is the plain hit: clock to 20, one health lost. A ladder, a moving hero or a
    // clock already running (7 stays 7) each prevent the knock-back but not the damage. Hero mode
    // doubles the loss, 6 to 4. Health already at 0 stays there, and game over leaves 3 untouched,
    // yet both still start the knock-back.
    const Case cases[] = {
        {false, 0, 0, 20, 5},
        {true, 0, 0, 0, 5},
        {false, 1.5, 0, 0, 5},
        {false, 0, 7, 7, 5},
        {false, 0, 0, 20, 4, 6, false, true},
        {false, 0, 0, 20, 0, 0},
        {false, 0, 0, 20, 3, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "ladder " << c.ladder << " speed " << c.hero_speed
                                        << " clock " << c.clock << " health " << c.health_before
                                        << " over " << c.game_over << " hero mode " << c.hero_mode);
        auto* e = walking_into_hero();
        // Stopping one frame short of contact puts the state below in force for the hit itself,
        // without affecting the approach.
        sim.run(9);
        g.on_ladder = c.ladder;
        g.hspd = c.hero_speed;
        g.hurtClock = c.clock;
        g.health_amt = c.health_before;
        g.game_over = c.game_over;
        g.hero_mode = c.hero_mode;
        sim.run(1);
        EXPECT_EQ(g.hurtClock, c.clock_after);
        EXPECT_EQ(g.health_amt, c.health_after);
        EXPECT_EQ(played(game::snd_hit), 1u) << "the sound whatever the health";
        // Both alarms still show their full values because they were set in this very frame and
        // have not yet counted down.
        EXPECT_EQ(e->alarm[0], 45);
        EXPECT_EQ(e->alarm[1], 15);
        next_case();
    }
}

TEST_F(Walker, TheSwordKillsWithASparkAtItsEdgeAPuffAndTheDrop) {
    for (double facing : {1.0, -1.0}) {
        SCOPED_TRACE(facing);
        floor();
        g.flipped = facing;
        hero(100, 144);
        auto* e = enemy("obj_stoneguard_r", 200, 144);
        const int e_id = e->id;
        const eng::Instance* sword = strike(*e);
        // The edge follows the hero's facing, not the side the enemy is on. It is read before the
        // frame runs, so the spark is compared with where the sword stood when it struck.
        const double edge = facing == -1 ? sword->bbox_left() : sword->bbox_right();
        sim.run(1);
        EXPECT_FALSE(alive(e_id));
        const auto* spark = eng::first<obj_hurt>();
        ASSERT_NE(spark, nullptr);
        EXPECT_EQ(spark->x, edge);
        EXPECT_EQ(spark->y, 144);
        const auto* puff = eng::first<obj_enemy_destroyed>();
        ASSERT_NE(puff, nullptr);
        EXPECT_EQ(puff->x, 200);
        EXPECT_EQ(puff->depth, -200);
        const eng::Instance* drop = eng::world().first(obj_rubie_1::number);
        ASSERT_NE(drop, nullptr);
        EXPECT_EQ(drop->x, 200);
        EXPECT_EQ(drop->y, 144);
        EXPECT_EQ(drop->depth, -200);
        EXPECT_EQ(played(game::snd_hit), 1u) << "the puff's";
        next_case();
    }
}

// A weapon at (dx, dy) from a walker at (200, 144), the landed flags as given.
struct Blow {
    const char* what;
    int weapon;
    double dx, dy;
    // puffs also says whether the walker dies: 0 means it must survive, 1 that it must be gone and
    // have left one drop.
    int puffs, hit_sparks, block_sparks;
    // bomb_landed goes into the global state and own_landed into the bomb instance, so the two can
    // disagree. fuse says whether the blow must bring the bomb's countdown to 0.
    bool bomb_landed = false, own_landed = false, fuse = false;
    // No row below overrides this, so even the blast expects -200 here, unlike the -2000 expected
    // for a stationary fenfolk.
    double puff_depth = -200;
};

TEST_F(Walker, WeaponRowsNearOrTouching) {
    // Near is a square reaching 30 pixels on each axis, limit included: (30, -30) counts although
    // it is about 42 pixels away, while (31, 0) does not. Rows that are both near and touching
    // still expect one puff, so a double match must not kill twice. The last row separates the
    // landed flags: with the global one set, a touching bomb still kills if its own flag is unset.
    const Blow blows[] = {
        {"a snowball near at the corner", obj_snowball::number, 30, -30, 0, 0, 1},
        {"a snowball just beyond", obj_snowball::number, 31, 0, 0, 0, 0},
        {"a snowball touching", obj_snowball::number, 10, 0, 0, 0, 1},
        {"a shot near at the other corner", obj_magic_sword_hurt::number, -30, -30, 1, 0, 0},
        {"a shot near and touching", obj_magic_sword_hurt::number, 4, 0, 1, 0, 0},
        {"a straight firestone near below", obj_firestone_hurt_straight::number, 30, 30, 1, 0, 0},
        {"an upward firestone touching", obj_firestone_hurt_up::number, 4, 0, 0, 0, 0},
        {"a glove punch near", obj_player_power_glove_attack::number, 30, 0, 1, 1, 0},
        {"a glove punch near and touching", obj_player_power_glove_attack::number, 0, 0, 1, 1, 0},
        {"a blast meeting both blast rows", obj_bomb_radius::number, 0, 0, 1, 0, 0},
        {"a bomb in flight near", obj_item_bomb::number, 25, 0, 1, 0, 0, false, false, true},
        {"a landed bomb near", obj_item_bomb::number, 25, 0, 0, 0, 0, true, true},
        {"a landed bomb touching", obj_item_bomb::number, 5, 6, 0, 0, 0, true, true},
        {"a bomb touching, its own flag still in flight", obj_item_bomb::number, 5, 6, 1, 0, 0,
         true, false, true},
    };
    for (const Blow& b : blows) {
        SCOPED_TRACE(b.what);
        floor();
        g.bomb_grounded = b.bomb_landed;
        // 99 is a marker value: a blow that sets the bomb off turns it to 0, and any other must
        // leave it as it is.
        g.bomb_countdown = 99;
        auto* e = enemy("obj_stoneguard_r", 200, 144);
        const int e_id = e->id;
        eng::Instance* w = make(b.weapon, 200 + b.dx, 144 + b.dy, -200);
        // Only the bomb carries a landed flag of its own; for other weapons the cast gives null
        // and the step is skipped.
        if (auto* bomb = dynamic_cast<StillBomb*>(w)) bomb->grounded = b.own_landed;
        sim.run(1);
        EXPECT_EQ(alive(e_id), b.puffs == 0);
        EXPECT_EQ(count(obj_enemy_destroyed::number), b.puffs);
        EXPECT_EQ(count(obj_rubie_1::number), b.puffs) << "one drop a death";
        EXPECT_EQ(count(obj_hurt::number), b.hit_sparks);
        EXPECT_EQ(count(obj_block_fx::number), b.block_sparks);
        EXPECT_EQ(played(game::snd_deflect), b.block_sparks ? 1u : 0u);
        EXPECT_EQ(g.bomb_countdown, b.fuse ? 0 : 99);
        if (const auto* puff = eng::first<obj_enemy_destroyed>()) {
            EXPECT_EQ(puff->depth, b.puff_depth);
        }
        next_case();
    }
}

TEST_F(Walker, ADeflectionSparkStandsOnTheWeaponsEdgeTheHeroFacesOnceAtATime) {
    floor();
    g.flipped = -1;
    auto* e = enemy("obj_stoneguard_r", 200, 144);
    const int e_id = e->id;
    // The ball is placed 6 pixels below the enemy, so a spark at y 144 can only have taken its
    // height from the enemy, while its x comes from the ball.
    eng::Instance* ball = make(obj_snowball::number, 210, 150, -200);
    sim.run(1);
    const auto* spark = eng::first<obj_block_fx>();
    ASSERT_NE(spark, nullptr);
    EXPECT_EQ(spark->x, ball->bbox_left());
    EXPECT_EQ(spark->y, 144) << "at the enemy's height";
    EXPECT_EQ(spark->depth, -205);
    EXPECT_EQ(priority_of(game::snd_deflect), 1);
    // The ball is left in place for these frames, so the deflection could repeat if a visible
    // spark did not hold it back.
    sim.run(3);
    EXPECT_EQ(count(obj_block_fx::number), 1) << "no second spark while one shows";
    EXPECT_EQ(plays(game::snd_deflect), 1u) << "nor a second sound while it plays";
    EXPECT_TRUE(alive(e_id));
}

TEST_F(Walker, ADropByChanceIsTheFiveOnlyOnAFive) {
    floor();
    // The script must be set before the enemies are made: each creation uses up one value, in
    // order, so 5 gives 532 and then 4 and 0 both give 531.
    sim.scripted_random({5, 4, 0});
    const int drops[] = {532, 531, 531};
    for (int d : drops) {
        const auto* e = enemy("obj_hurlok_r", 200, 144);
        // No frame has run yet, so the drop is already settled at creation and not at death.
        EXPECT_EQ(e->pickup, d);
    }
}

TEST_F(Walker, ADropOfNothingLeavesAnInertNone) {
    floor();
    auto* e = enemy("obj_stoneguard_r", 200, 144);
    // Replacing the drop after creation works because the kill reads pickup at that moment; the
    // chosen object is still created, even when it is the empty one.
    e->pickup = game::obj_none::number;
    make(obj_bomb_radius::number, 200, 144, -300);
    sim.run(1);
    EXPECT_EQ(count(game::obj_none::number), 1);
    EXPECT_EQ(count(obj_rubie_1::number), 0);
}

} // namespace
} // namespace enemytest
