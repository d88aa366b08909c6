// The thrown weapons: the arcs of the snowball and the book, the firestone's fan, the ammunition
// taken once, and what each shot's contact tests do to it.
#include "game/assets/sounds.hpp"
#include "game/assets/sprites.hpp"
#include "game/common/enemies.hpp"
#include "game/common/items.hpp"
#include "game/common/obstacles.hpp"
#include "game/common/sparks.hpp"
#include "game/common/terrain.hpp"
#include "game/villagers/people.hpp"
#include "tests/game/items/items_fixture.hpp"

#include <vector>

namespace itemtest {
namespace {

using game::obj_block_fx, game::obj_hurt;

// The kinds are kept as plain numbers so that one table row or loop can hand different shots to
// create() while the test body stays the same.
constexpr int snowball = game::obj_snowball::number;
constexpr int straight = game::obj_firestone_hurt_straight::number;
constexpr int up_shot = game::obj_firestone_hurt_up::number;
constexpr int down_shot = game::obj_firestone_hurt_down::number;
constexpr int book = game::obj_book_of_velmora_throwable::number;

class Thrown : public ItemTest {
protected:
    Thrown() { room(640, 480, "", false); }
};

// Both kinds share one arc: 4 pixels a frame across, 1 up for 19 frames, then 1 down. Thrown from
// (200, 150) facing right, a shot is at (276, 131) after frame 19 and back at height 150 in frame
// 38.
TEST_F(Thrown, ArcsOfTheSnowballAndTheBook) {
    for (const int kind : {snowball, book}) {
        for (const double facing : {1.0, -1.0}) {
            SCOPED_TRACE(testing::Message() << "object " << kind << " facing " << facing);
            // The facing has to be set before create(), since the shot takes its speed and its own
            // flipped from it there; both are checked below before a frame has run.
            g.flipped = facing;
            auto* s = static_cast<game::obj_thrown_shot*>(sim.world().create(kind, 200, 150, -200));
            // The id is kept because the last loop asks after the shot once it is gone, when s may
            // no longer be used.
            const int id = s->id;
            EXPECT_DOUBLE_EQ(s->hspeed, 4 * facing);
            EXPECT_DOUBLE_EQ(s->flipped, facing);
            EXPECT_DOUBLE_EQ(s->image_speed, 0.2);
            // rising from its first Step until the alarm, 20 frames after the throw
            for (int f = 1; f <= 19; ++f) {
                frame();
                ASSERT_EQ(s->y, 150 - f) << "frame " << f;
                ASSERT_EQ(s->x, 200 + 4 * facing * f) << "frame " << f;
            }
            // The turn already shows in frame 20: y goes from 131 to 132 with no frame at rest
            // between. By frame 40 it is 152, below the height of the throw.
            for (int f = 20; f <= 40; ++f) {
                frame();
                ASSERT_EQ(s->y, 131 + (f - 19)) << "falling, frame " << f;
            }
            // it never lands: it sinks on until it leaves the view
            int n = 0;
            // The 500 only bounds the loop, so that a shot that stayed would fail the check below
            // instead of hanging the test.
            while (alive(id) && n < 500) {
                frame();
                ++n;
            }
            EXPECT_FALSE(alive(id));
        }
    }
}

// Creating the straight shot makes the other two within create() itself, as they are looked up
// before a frame has run. The three cross at the same pace and so stay in one column: after 10
// frames to the left they are at x 260, at heights 190, 200 and 210.
TEST_F(Thrown, TheFirestoneFansOutFromOnePoint) {
    g.flipped = -1;
    sim.world().create(straight, 300, 200, -200);
    const auto ups = sim.world().instances_of(up_shot);
    const auto downs = sim.world().instances_of(down_shot);
    ASSERT_EQ(ups.size(), 1u);
    ASSERT_EQ(downs.size(), 1u);
    eng::Instance* s = sim.world().instances_of(straight).front();
    for (const eng::Instance* i : {ups[0], downs[0]}) {
        EXPECT_EQ(i->x, 300);
        EXPECT_EQ(i->y, 200);
        EXPECT_EQ(i->depth, -200);
        EXPECT_DOUBLE_EQ(i->hspeed, -4);
    }
    for (int f = 1; f <= 10; ++f) {
        frame();
        EXPECT_EQ(s->y, 200);
        EXPECT_EQ(ups[0]->y, 200 - f);
        EXPECT_EQ(downs[0]->y, 200 + f);
        EXPECT_EQ(ups[0]->x, s->x);
        EXPECT_EQ(downs[0]->x, s->x);
    }
}

// Each row gives both stocks before and after. The row that starts with 0 snowballs still creates
// the shot and must leave 0, not -1; the book touches neither stock.
TEST_F(Thrown, AmmunitionTakenOnceAtTheThrowNeverBelowZero) {
    const struct {
        int kind;
        double before_snow, before_fire, after_snow, after_fire;
    } cases[] = {
        {snowball, 3, 3, 2, 3}, {snowball, 0, 3, 0, 3}, {straight, 3, 3, 3, 2},
        {straight, 3, 0, 3, 0}, {book, 3, 3, 3, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "object " << c.kind << " from " << c.before_snow << "/" << c.before_fire);
        g.snowball_amt = c.before_snow;
        g.firestone_amt = c.before_fire;
        sim.world().create(c.kind, 300, 200, -200);
        // Three frames pass before the check, so a shot that went on taking ammunition in its
        // Steps would leave less than the 2 expected from 3.
        frames(3);
        EXPECT_DOUBLE_EQ(g.snowball_amt, c.after_snow);
        EXPECT_DOUBLE_EQ(g.firestone_amt, c.after_fire) << "the fan's two take none";
    }
}

// The speed across is 4 times the facing, so a facing of 0 leaves x at 300, while the rise does
// not depend on it. The shot's own flipped stays at 1 instead of taking over the 0.
TEST_F(Thrown, AFacingNeitherWayLeavesTheShotStillAcross) {
    g.flipped = 0;
    auto* s = static_cast<game::obj_thrown_shot*>(sim.world().create(snowball, 300, 200, -200));
    frames(3);
    EXPECT_EQ(s->x, 300);
    EXPECT_EQ(s->y, 197) << "it still rises";
    EXPECT_DOUBLE_EQ(s->flipped, 1);
}

TEST_F(Thrown, DrawnMirroredByItsFacing) {
    const struct {
        int kind, sprite;
    } cases[] = {{snowball, game::spr_snowball},
                 {straight, game::spr_firestone_shot},
                 {up_shot, game::spr_firestone_shot},
                 {book, game::spr_book_throwable}};
    g.flipped = -1;
    for (const auto& c : cases) {
        const int id = sim.world().create(c.kind, 300, 200, -200)->id;
        frame();
        // Only the draws of this id are looked at. The straight row also makes an up and a down
        // shot, and shots of earlier rows can still be flying, so the whole log could hold more
        // than one call.
        const auto calls = calls_of(id);
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].sprite, c.sprite);
        EXPECT_EQ(calls[0].xscale, -1);
    }
}

// The box runs from x - 6 to x + 5. In frame 3 x is 388 and the box starts at 382, partly in view,
// which is enough to keep the shot. In frame 4 x is 392, the box starts at 386, and the shot goes.
TEST_F(Thrown, LeavesWhenWhollyOutsideTheView) {
    g.flipped = 1;
    const int id = sim.world().create(straight, 376, 100, -200)->id;
    frames(3); // box 382..393 at the third frame: still touching the view's last column
    EXPECT_TRUE(alive(id));
    frame();
    EXPECT_FALSE(alive(id));
}

// Contacts: what each shot does when it meets one kind.
enum class Outcome { None, Deflect, Hit, TwoHits, Vanish };

class Contacts : public Thrown {
protected:
    // Bare shapes for the kinds that only stand in the way; the sparks and the puff are the
    // real ones, which the shots make themselves.
    Contacts() {
        for (int kind : bare)
            target_kind(kind);
        g.flipped = 1;
    }
    // Both walkers must stay declared above bare: members are initialised in the order of their
    // declaration, and bare reads these two.
    const int fire_walker_r = game::object_number("obj_fire_axescale_r");
    const int fire_walker_l = game::object_number("obj_fire_axescale_l");
    // C++ does not deduce the bound of a member array from its initialiser, so it is written out.
    // A new kind needs a higher number; one set too high would leave zeros at the end, and the
    // constructor would register kind 0.
    const int bare[13] = {
        game::par_fire_enemy::number,
        game::object_236::number,
        game::obj_solid::number,
        game::par_enemy::number,
        game::par_npc::number,
        game::object_224::number,
        game::par_boulder::number,
        game::par_skull_wall::number,
        fire_walker_r,
        fire_walker_l,
        game::obj_npc_jorla::number,
        game::obj_slope::number,
        game::obj_slope_solid::number,
    };
};

TEST_F(Contacts, EachShotByTheKindItMeets) {
    using O = Outcome;
    // The snowball and the firestone mirror each other: the snowball hits the fire kinds and
    // glances off par_enemy, the firestone hits par_enemy and flies through the fire kinds. The
    // book has no row that hits.
    const struct {
        int shot, kind;
        Outcome outcome;
    } cases[] = {
        {snowball, game::obj_enemy_destroyed::number, O::Vanish},
        {snowball, game::par_fire_enemy::number, O::Hit},
        {snowball, fire_walker_l, O::Hit},
        {snowball, game::object_236::number, O::Hit},
        {snowball, game::obj_solid::number, O::Deflect},
        {snowball, obj_block_fx::number, O::Vanish},
        {snowball, game::par_enemy::number, O::Deflect},
        {snowball, game::par_npc::number, O::Deflect},
        {snowball, game::object_224::number, O::Deflect},
        {snowball, game::par_boulder::number, O::Deflect},
        {snowball, game::par_skull_wall::number, O::Deflect},
        {snowball, game::obj_slope::number, O::None},
        {snowball, game::obj_slope_solid::number, O::None},
        {snowball, obj_hurt::number, O::None},
        {straight, game::obj_enemy_destroyed::number, O::Vanish},
        {straight, game::par_boulder::number, O::Deflect},
        {straight, game::par_skull_wall::number, O::Deflect},
        {straight, game::par_enemy::number, O::TwoHits},
        {up_shot, game::par_enemy::number, O::TwoHits},
        {down_shot, game::par_enemy::number, O::TwoHits},
        {straight, fire_walker_r, O::None}, // a fire kind, no par_enemy
        {straight, game::par_fire_enemy::number, O::None},
        {straight, game::obj_solid::number, O::Deflect},
        {straight, game::par_npc::number, O::Deflect},
        {straight, game::obj_npc_jorla::number, O::None},
        {down_shot, game::obj_npc_jorla::number, O::None},
        {straight, obj_block_fx::number, O::Vanish},
        {straight, game::object_224::number, O::None},
        {straight, game::obj_slope_solid::number, O::None},
        {book, game::obj_solid::number, O::Deflect},
        {book, game::obj_enemy_destroyed::number, O::Vanish},
        {book, obj_block_fx::number, O::Vanish},
        {book, game::par_boulder::number, O::Deflect},
        {book, game::par_skull_wall::number, O::Deflect},
        {book, game::par_npc::number, O::Deflect},
        {book, game::par_enemy::number, O::Deflect},
        {book, game::par_fire_enemy::number, O::None},
        {book, game::object_236::number, O::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "shot " << c.shot << " meets " << c.kind);
        // A sound that is still playing is not started again, so one left over from the row before
        // would keep this row's count at 0.
        sim.runner().audio.stop_all();
        const int target = sim.world().create(c.kind, 300, 200, 0)->id;
        // the fan's own two, made beside a straight shot, fly off unseen
        const int shot = sim.world().create(c.shot, 306, 208, -200)->id;
        // The fan's two start at the same point as the straight shot and would add their own
        // sparks to the counts. The test on c.shot matters: without it the up_shot and down_shot
        // rows would destroy the very shot they are about.
        for (int k : {up_shot, down_shot})
            if (c.shot == straight) eng::instance_destroy(k);
        // Only differences are compared, because the target can itself be a spark. In the row
        // where the snowball meets obj_block_fx, sparks is already 1 before the frame.
        const int sparks = count(obj_block_fx::number), hits = count(obj_hurt::number);
        const std::size_t deflects = plays(game::snd_deflect), hit_sounds = plays(game::snd_hit);
        frame();
        const int new_sparks = count(obj_block_fx::number) - sparks;
        const int new_hits = count(obj_hurt::number) - hits;
        const bool gone = !alive(shot);
        switch (c.outcome) {
        case O::None:
            EXPECT_FALSE(gone);
            EXPECT_EQ(new_sparks + new_hits, 0);
            break;
        case O::Vanish:
            EXPECT_TRUE(gone);
            EXPECT_EQ(new_sparks + new_hits, 0);
            // The two sums are equal only if neither sound was started, so a vanishing shot is
            // silent as well as sparkless.
            EXPECT_EQ(plays(game::snd_deflect) + plays(game::snd_hit), deflects + hit_sounds);
            break;
        case O::Deflect:
            EXPECT_TRUE(gone);
            EXPECT_EQ(new_sparks, 1);
            EXPECT_EQ(new_hits, 0);
            EXPECT_EQ(plays(game::snd_deflect) - deflects, 1u);
            EXPECT_EQ(priority_of(game::snd_deflect), 1);
            break;
        case O::Hit:
        case O::TwoHits:
            EXPECT_TRUE(gone);
            EXPECT_EQ(new_hits, c.outcome == O::Hit ? 1 : 2);
            EXPECT_EQ(new_sparks, 0);
            EXPECT_EQ(plays(game::snd_hit) - hit_sounds, 1u) << "one sound for both sparks";
            EXPECT_EQ(priority_of(game::snd_hit), 1);
            break;
        }
        if (gone && c.outcome != O::Vanish) {
            // The spark stands at 306, 208, where the shot was made, although the shot flies 4
            // pixels a frame: the contact is settled before the frame's movement. Its depth is the
            // shot's -200 less 3. With two hits only the last spark is looked at.
            const eng::Instance* spark =
                sim.world().instances_of(new_hits ? obj_hurt::number : obj_block_fx::number).back();
            EXPECT_EQ(spark->x, 306);
            EXPECT_EQ(spark->y, 208);
            EXPECT_EQ(spark->depth, -203);
        }
        // The rows share one spot, so target, shot and sparks must all go; a solid left at 300,
        // 200 would meet the next shot too. The target is found without a check, so a row needs
        // one that outlasts its frame.
        find(target)->instance_destroy();
        if (alive(shot)) find(shot)->instance_destroy();
        eng::instance_destroy(obj_block_fx::number);
        eng::instance_destroy(obj_hurt::number);
        frame();
    }
}

// The contact tests do not stop at the first match: the shot overlaps both targets and makes a
// spark for each. The sound is already playing at the second contact and is not started twice.
TEST_F(Contacts, AWallAndAnEnemyAtOnceGiveTwoSparksAndOneSound) {
    sim.world().create(game::obj_solid::number, 300, 200, 0);
    sim.world().create(game::par_enemy::number, 302, 202, 0);
    sim.world().create(snowball, 306, 208, -200);
    const std::size_t before = plays(game::snd_deflect);
    frame();
    EXPECT_EQ(count(obj_block_fx::number), 2);
    EXPECT_EQ(plays(game::snd_deflect) - before, 1u);
}

TEST_F(Contacts, ASoundStillPlayingIsNotStartedAgain) {
    eng::audio_play_sound(game::snd_deflect, 1, false);
    sim.world().create(game::par_npc::number, 300, 200, 0);
    sim.world().create(book, 306, 208, -200);
    // Taken after the sound was started by hand, so that start is already in the count and the
    // contact must add nothing to it.
    const std::size_t before = plays(game::snd_deflect);
    frame();
    EXPECT_EQ(count(obj_block_fx::number), 1) << "the spark all the same";
    EXPECT_EQ(plays(game::snd_deflect), before);
}

} // namespace
} // namespace itemtest
