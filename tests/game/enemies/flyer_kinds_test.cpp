// Every flying kind from its numbers: the start values, drop and sprites of each object, the
// weapons that kill or glance off the plain flyers and the armoured one, the dark kinds that
// only the brightest lantern shows, and the fish that puts out the lantern's light.
#include "tests/game/enemies/enemy_fixture.hpp"

#include "game/assets/sounds.hpp"
#include "game/assets/sprites.hpp"
#include "game/common/dark_room.hpp"
#include "game/objects.hpp"

#include <string>
#include <vector>

namespace enemytest {
namespace {

using game::FlyingKind, game::obj_bomb_radius, game::obj_firestone_hurt_straight,
    game::obj_firestone_hurt_up, game::obj_item_bomb, game::obj_magic_sword_hurt,
    game::obj_player_power_glove_attack, game::obj_snowball;

// Object numbers of what a flyer leaves behind. Even none is a real object here: the kill test
// looks for an instance of 488 and expects exactly one.
constexpr int none = 488, ruby1 = 531, ruby5 = 532;

// One flying object as the design numbers it.
struct Kind {
    // Each row is checked twice over: the name must lead to this number in the object table, and
    // the instance made from the number must carry these values. The sprites for flying and
    // attacking may be the same, as in both duskbats.
    const char* name;
    int number;
    int pickup;
    int fly, attack; // sprites
    // Such a kind starts with alpha 0 while the lantern is below 3, and is otherwise hit and hurts
    // like the rest.
    bool dark = false;
};

// clang-format off
constexpr Kind kinds[] = {
    {"obj_gryfel_r", 230, ruby1, 101, 99},           {"obj_gryfel_l", 233, ruby1, 101, 99},
    {"obj_gryfel_small_r", 231, ruby1, 104, 105},    {"obj_gryfel_small_l", 232, ruby1, 104, 105},
    {"obj_duskbat_r", 241, none, 123, 123},          {"obj_duskbat_l", 242, none, 123, 123},
    {"obj_quillmere_r", 245, ruby1, 129, 131},       {"obj_quillmere_l", 246, ruby1, 129, 131},
    {"obj_vimble_r", 250, none, 106, 107},           {"obj_vimble_l", 249, none, 106, 107},
    {"obj_ghoulkin_r", 253, none, 108, 109},         {"obj_ghoulkin_l", 254, none, 108, 109},
    {"obj_shadewisp_yellow_r", 259, ruby1, 118, 118}, {"obj_shadewisp_yellow_l", 260, ruby1, 118, 118},
    {"obj_shadewisp_green_r", 262, ruby1, 117, 117}, {"obj_shadewisp_green_l", 261, ruby1, 117, 117},
    {"obj_stingwing_red_r", 267, ruby1, 121, 122},   {"obj_stingwing_red_l", 268, ruby1, 121, 122},
    {"obj_stingwing_purple_r", 269, ruby1, 119, 120}, {"obj_stingwing_purple_l", 270, ruby1, 119, 120},
    {"obj_cinderwyrm_r", 237, ruby1, 126, 126},      {"obj_cinderwyrm_l", 238, ruby1, 126, 126},
    {"obj_flying_fish_r", 273, none, 112, 111, true}, {"obj_flying_fish_l", 274, none, 112, 111, true},
    {"obj_wingfiend_r", 278, ruby1, 103, 103, true}, {"obj_wingfiend_l", 277, ruby1, 103, 103, true},
    {"obj_cryptwisps_r", 282, none, 128, 128, true}, {"obj_cryptwisps_l", 281, none, 128, 128, true},
    {"obj_gargoyles_r", 286, ruby5, 115, 116, true}, {"obj_gargoyles_l", 287, ruby5, 115, 116, true},
    {"obj_glowmote_r", 291, none, 124, 124, true},   {"obj_glowmote_l", 290, none, 124, 124, true},
    {"obj_flying_snake_r", 294, ruby5, 113, 114, true}, {"obj_flying_snake_l", 295, ruby5, 113, 114, true},
};
// clang-format on

bool armoured(const Kind& k) {
    // Goes by the start of the name, so it covers both the right and the left cinderwyrm.
    return std::string(k.name).starts_with("obj_cinderwyrm");
}
// The suffix gives the direction as a sign, used for flipped, for image_xscale and for the step in
// x.
double facing(const Kind& k) {
    return std::string(k.name).ends_with("_r") ? 1 : -1;
}

class FlyerKinds : public EnemyTest {
protected:
    // Gives null if the object made is not a FlyingKind.
    FlyingKind* flyer(int number, double x, double y) {
        return dynamic_cast<FlyingKind*>(make(number, x, y));
    }
    // The frames of n in which the hero lost health, the hero kept on the flyer.
    std::vector<int> hurts_while_touching(StillHero& h, const FlyingKind& f, int frames) {
        // Frames are numbered from 1 in each call, so a second call starts its count again
        // although the flyer's own timers run on.
        std::vector<int> out;
        for (int k = 1; k <= frames; ++k) {
            // The flyer moves in every free frame, so the hero is put on it again before each one;
            // otherwise contact would be lost after a few frames.
            put(h, f.x, f.y);
            const double health = g.health_amt;
            sim.run(1);
            if (g.health_amt != health) out.push_back(k);
        }
        return out;
    }
};

TEST_F(FlyerKinds, EachObjectStartsFromItsNumbersAndFliesItsWayDiving) {
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.name);
        room(640, 480, "");
        const game::ObjectRow* row = game::find_object(k.name);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->number, k.number);
        EXPECT_EQ(row->depth, -200);
        FlyingKind* f = flyer(k.number, 300, 100);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->image_speed, 0.1);
        EXPECT_EQ(f->flipped, facing(k));
        EXPECT_TRUE(f->descending);
        EXPECT_FALSE(f->ascending);
        EXPECT_FALSE(f->line_sight);
        EXPECT_TRUE(f->can_attack);
        EXPECT_FALSE(f->is_attacking);
        EXPECT_FALSE(f->can_flip);
        EXPECT_EQ(f->pickup, k.pickup);
        EXPECT_EQ(f->sprite_fly, k.fly);
        EXPECT_EQ(f->sprite_attack, k.attack);
        // No lantern has been set, so the dark kinds are made unseen and the others fully visible.
        EXPECT_EQ(f->image_alpha, k.dark ? 0 : 1) << "lantern 0";
        sim.run(1);
        // One frame moves a flyer 2 pixels its own way and, as it starts out descending, 2 pixels
        // down: from (300, 100) to (302, 102) facing right, or to (298, 102) facing left.
        EXPECT_EQ(f->x, 300 + 2 * facing(k));
        EXPECT_EQ(f->y, 102);
        EXPECT_EQ(f->image_xscale, facing(k));
        EXPECT_EQ(f->sprite_index, k.fly);
        next_case();
    }
}

TEST_F(FlyerKinds, EachDiesToItsWeaponLeavingThePuffAndItsDropWhereItWas) {
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.name);
        room(640, 480, "");
        hero(600, 400);
        // Type 2 is one short of what shows the dark kinds.
        g.lanterntype = 2; // the dark ones unseen, yet they die all the same
        FlyingKind* f = flyer(k.number, 300, 100);
        const int id = f->id;
        // A sword only glances off the armoured kind, so that one gets the snowball, its killer.
        if (armoured(k))
            make(obj_snowball::number, 300, 100);
        else
            strike(*f);
        sim.run(1);
        EXPECT_FALSE(alive(id));
        const auto* puff = eng::first<obj_enemy_destroyed>();
        ASSERT_NE(puff, nullptr);
        // Puff and drop stand at (300, 100) and not at (302, 102), so the kill comes before the
        // frame's flight would have moved the flyer.
        EXPECT_EQ(puff->x, 300);
        EXPECT_EQ(puff->y, 100);
        EXPECT_EQ(count(obj_enemy_destroyed::number), 1);
        const eng::Instance* drop = eng::world().first(k.pickup);
        ASSERT_NE(drop, nullptr);
        EXPECT_EQ(drop->x, 300);
        EXPECT_EQ(drop->y, 100);
        EXPECT_EQ(drop->depth, -200);
        EXPECT_EQ(drop->image_alpha, 1) << "the drop is seen";
        // The sum over all three drop objects rules out a second drop of another kind, which
        // counting the expected one would not show.
        EXPECT_EQ(count(ruby1) + count(ruby5) + count(none), 1) << "one drop, and none other";
        next_case();
    }
}

// A weapon laid on a flyer at (300, 100), the hero at (600, 400) facing right.
struct Meeting {
    int weapon;
    // One weapon has two outcomes, the first for the plain flyer and the second for the armoured
    // one.
    enum Result { nothing, kill, deflect } plain, armour;
    // A row for a landed bomb has to write out the swing too, since the fields are filled in
    // order.
    bool swing = true, bomb_landed = false;
};

TEST_F(FlyerKinds, WhatEachWeaponDoesToAPlainFlyerAndToTheArmouredOne) {
    using M = Meeting;
    // The armour turns the results round: what kills the plain flyer glances off the armoured one,
    // and the snowball does the opposite. A sword without a swing, a landed bomb and the upward
    // firestone do nothing to either.
    const Meeting meetings[] = {
        {obj_player_attack::number, M::kill, M::deflect},
        {obj_player_attack::number, M::nothing, M::nothing, false},
        {obj_item_bomb::number, M::kill, M::deflect},
        {obj_item_bomb::number, M::nothing, M::nothing, true, true},
        {obj_bomb_radius::number, M::kill, M::deflect},
        {obj_magic_sword_hurt::number, M::kill, M::deflect},
        {obj_firestone_hurt_straight::number, M::kill, M::deflect},
        {obj_firestone_hurt_up::number, M::nothing, M::nothing},
        {obj_player_power_glove_attack::number, M::kill, M::deflect},
        {obj_snowball::number, M::deflect, M::kill},
    };
    for (const char* name : {"obj_gryfel_r", "obj_cinderwyrm_l"}) {
        for (const Meeting& m : meetings) {
            SCOPED_TRACE(testing::Message() << name << " meets " << m.weapon << " swing " << m.swing
                                            << " landed " << m.bomb_landed);
            const M::Result want = std::string(name) == "obj_gryfel_r" ? m.plain : m.armour;
            room(640, 480, "");
            hero(600, 400);
            g.flipped = 1;
            g.bomb_grounded = m.bomb_landed;
            g.bomb_countdown = 99;
            FlyingKind* f = flyer(number(name), 300, 100);
            const int id = f->id;
            eng::Instance* w =
                m.weapon == obj_player_attack::number ? strike(*f) : make(m.weapon, 300, 100, -200);
            // Set after strike, which turns the attack on; set earlier, the row without a swing
            // would still be tested with one.
            g.attack = m.swing;
            // Taken before the frame, while the weapon is certain to exist.
            const double edge = w->bbox_right();
            sim.run(1);
            EXPECT_EQ(alive(id), want != M::kill);
            EXPECT_EQ(count(obj_enemy_destroyed::number), want == M::kill ? 1 : 0);
            EXPECT_EQ(count(ruby1), want == M::kill ? 1 : 0);
            EXPECT_EQ(count(obj_block_fx::number), want == M::deflect ? 1 : 0);
            EXPECT_EQ(played(game::snd_deflect), want == M::deflect ? 1u : 0u);
            if (want == M::deflect) {
                const auto* spark = eng::first<obj_block_fx>();
                EXPECT_EQ(spark->x, edge) << "the weapon's edge on the hero's side";
                EXPECT_EQ(spark->y, 100);
                EXPECT_EQ(spark->depth, -205);
                EXPECT_EQ(priority_of(game::snd_deflect), 1);
            }
            // A bomb that kills the plain flyer has its countdown cut from 99 to 0. One that
            // glances off the armour, or has landed, keeps its 99, and so does every row with
            // another weapon.
            const bool burst = want == M::kill && m.weapon == obj_item_bomb::number;
            EXPECT_EQ(g.bomb_countdown, burst ? 0 : 99) << "a bomb that kills bursts";
            next_case();
        }
    }
}

TEST_F(FlyerKinds, AGlancingBlowSparksOnTheHerosSideOnceAtATimeAndSoundsWhenQuiet) {
    room(640, 480, "");
    hero(600, 400);
    // Facing left moves the expected spark to the weapon's left edge, the mirror of the table test
    // above.
    g.flipped = -1;
    // A ringing bell stops the flyer, so it stays on the blast for all four frames and meets it
    // again in each; the counts below would prove nothing if it had flown clear.
    g.bell_timer = 1000; // hold it on the weapon
    FlyingKind* f = flyer(number("obj_cinderwyrm_r"), 300, 100);
    const eng::Instance* w = make(obj_bomb_radius::number, 300, 100, -300);
    const double left = w->bbox_left();
    sim.run(1);
    const auto* spark = eng::first<obj_block_fx>();
    ASSERT_NE(spark, nullptr);
    EXPECT_EQ(spark->x, left) << "the hero faces left";
    sim.run(3);
    EXPECT_EQ(count(obj_block_fx::number), 1) << "no second spark while one shows";
    EXPECT_EQ(played(game::snd_deflect), 1u) << "no second sound while it plays";
    EXPECT_TRUE(alive(f->id));
    g.bell_timer = 0;
}

TEST_F(FlyerKinds, TheArmouredOneWithoutAHeroStillFliesGlancesAndFallsToASnowball) {
    room(640, 480, "");
    FlyingKind* f = flyer(number("obj_cinderwyrm_r"), 300, 100);
    const int id = f->id;
    // Set against its starting value of false, so that a sight test run without a hero would show
    // by changing it.
    f->can_flip = true;
    // The sword lies on the flyer, but its test needs a hero: no spark comes and the flight goes
    // on, 300 to 302.
    strike(*f);
    sim.run(1);
    EXPECT_EQ(count(obj_block_fx::number), 0) << "no sword test without a hero";
    EXPECT_TRUE(f->can_flip) << "its sight keeps what it had";
    EXPECT_EQ(f->x, 302);
    // Put where the flyer is now, not where it began. The blast and then the snowball work without
    // a hero, unlike the sword.
    make(obj_bomb_radius::number, f->x, f->y, -300);
    sim.run(1);
    EXPECT_EQ(count(obj_block_fx::number), 1);
    EXPECT_TRUE(alive(id));
    make(obj_snowball::number, f->x, f->y, -200);
    sim.run(1);
    EXPECT_FALSE(alive(id));
    EXPECT_EQ(count(ruby1), 1);
}

TEST_F(FlyerKinds, TheArmouredOneHurtsAndFreezesLikeTheRest) {
    room(2000, 480, "");
    auto* h = hero(100, 60);
    g.health_amt = 6;
    FlyingKind* f = flyer(number("obj_cinderwyrm_r"), 100, 60);
    // Contact costs health at once and then every 80 frames: 1, 81 and 161 within the 170 frames.
    EXPECT_EQ(hurts_while_touching(*h, *f, 170), (std::vector<int>{1, 81, 161}));
    EXPECT_EQ(f->sprite_index, game::spr_cinderwyrm_fly);
    // The next loss would fall in frame 241 of the whole run, the 71st of the 100 frames that
    // follow, so an empty list shows that the bell holds it back.
    g.bell_timer = 1; // over the frame it could hurt again
    const double x = f->x;
    EXPECT_TRUE(hurts_while_touching(*h, *f, 100).empty()) << "the bell: no contact";
    EXPECT_EQ(f->x, x);
    EXPECT_EQ(f->image_speed, 0);
    g.bell_timer = 0;
}

TEST_F(FlyerKinds, TheDarkKindsHurtUnseenAndShowFromTheStepTheLanternReaches3) {
    for (const Kind& k : kinds) {
        if (!k.dark) continue;
        SCOPED_TRACE(k.name);
        room(2000, 480, "");
        auto* h = hero(100, 60);
        g.health_amt = 6;
        g.lanterntype = 2;
        FlyingKind* f = flyer(k.number, 100, 60);
        // Contact takes health in the first frame although the alpha is still 0.
        EXPECT_EQ(hurts_while_touching(*h, *f, 1), (std::vector<int>{1}));
        EXPECT_EQ(f->image_alpha, 0);
        // The lantern is changed on a live flyer, which shows it after its next step. The one made
        // below is visible before any step has run, so the start value follows the lantern too.
        g.lanterntype = 3;
        sim.run(1);
        EXPECT_EQ(f->image_alpha, 1);
        EXPECT_EQ(flyer(k.number, 300, 60)->image_alpha, 1) << "born by a lantern of 3";
        next_case();
    }
}

// The hero kept on a fish from its birth: the frames of n on which the light was put out (the
// global set back to 500 after each).
struct Light {
    const char* what;
    bool remastered;
    double bell;
    // Frame numbers from 1 to 82, in rising order; empty means the light was left alone
    // throughout.
    std::vector<int> out;
};

TEST_F(FlyerKinds, AFishInItsAttackPoseOnTheHeroPutsOutTheLight) {
    const Light cases[] = {
        {"the contact and the pose after it",
         false,
         0,
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 81, 82}},
        {"never in the remastered mode", true, 0, {}},
        {"no pose while the bell rings", false, 100, {}},
    };
    for (const Light& c : cases) {
        SCOPED_TRACE(c.what);
        room(2000, 480, "");
        auto* h = hero(100, 60);
        g.remastered = c.remastered;
        g.bell_timer = c.bell;
        g.health_amt = 20;
        FlyingKind* f = flyer(number("obj_flying_fish_r"), 100, 60);
        std::vector<int> out;
        // The run stops at 82, two frames into the second contact. The first contact, in frame 1,
        // puts the fish in its pose, which puts the light out up to frame 15; then nothing happens
        // until contact comes round again at 81.
        for (int k = 1; k <= 82; ++k) {
            // Set again before each frame, so a 0 afterwards was written in that frame and is not
            // left from an earlier one.
            g.dark_room_alarm = 500;
            put(*h, f->x, f->y);
            sim.run(1);
            if (g.dark_room_alarm == 0) out.push_back(k);
        }
        EXPECT_EQ(out, c.out);
        next_case();
    }
}

TEST_F(FlyerKinds, AFishLeavesTheLightAloneWhenThePoseRunsOffTheHero) {
    room(2000, 480, "");
    hero(100, 60);
    g.health_amt = 20;
    // This flyer is on the hero and does the hurting, while the fish is far off at (1000, 300).
    // Together they separate the two conditions: a hurt without a fish, and a pose without
    // contact.
    FlyingKind* other = flyer(number("obj_wingfiend_r"), 100, 60);
    FlyingKind* f = flyer(number("obj_flying_fish_r"), 1000, 300);
    // The pose is forced by hand, as a fish this far away has had no contact to start it.
    f->is_attacking = true;
    g.dark_room_alarm = 500;
    sim.run(1);
    EXPECT_EQ(g.dark_room_alarm, 500) << "posing, but not on the hero";
    EXPECT_LT(g.health_amt, 20) << "the other kind hurts without putting the light out";
    EXPECT_TRUE(alive(other->id));
}

TEST_F(FlyerKinds, AFishKilledOnTheFrameItHurtsStillPutsTheLightOut) {
    room(2000, 480, "");
    hero(100, 60);
    g.health_amt = 20;
    g.dark_room_alarm = 500;
    FlyingKind* f = flyer(number("obj_flying_fish_r"), 100, 60);
    const int id = f->id;
    // The fatal blow and the contact fall in the same frame: the fish is gone after it, yet one
    // health is lost, 20 to 19, and the light is out.
    strike(*f);
    sim.run(1);
    EXPECT_FALSE(alive(id));
    EXPECT_EQ(g.health_amt, 19);
    EXPECT_EQ(g.dark_room_alarm, 0);
}

TEST_F(FlyerKinds, TheOverlayDarkensOverTheNext100FramesOnceTheFishHasHurt) {
    // Has to be set before the room is made, because the overlay takes its starting darkness from
    // it.
    g.dark_room_alarm = 1000; // a light still runs: the overlay starts clear
    room(2000, 480, "", "instance obj_dark_room 0 0\n");
    auto* h = hero(100, 60);
    g.health_amt = 20;
    auto* dark = eng::first<game::obj_dark_room>();
    ASSERT_NE(dark, nullptr);
    sim.run(1);
    EXPECT_EQ(dark->a, 0);
    // The fish comes in after the overlay has been seen clear, so the darkening that follows
    // starts from its contact.
    FlyingKind* f = flyer(number("obj_flying_fish_r"), 100, 60);
    put(*h, f->x, f->y);
    sim.run(1);
    EXPECT_EQ(g.dark_room_alarm, 0);
    // Half of the 100 frames should give about 0.5; the bounds leave room for a few frames either
    // way.
    sim.run(50);
    EXPECT_GT(dark->a, 0.4);
    EXPECT_LT(dark->a, 0.6);
    // By now 110 frames have passed since the hurt, more than the fade needs, so exactly 1 also
    // shows that the darkness stops there.
    sim.run(60);
    EXPECT_EQ(dark->a, 1);
}

} // namespace
} // namespace enemytest
