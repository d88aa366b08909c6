// Money and ammunition: the rest before they can be collected, the collector of each mode, the
// values and caps, the flashing and the end.
#include "game/assets/sounds.hpp"
#include "game/common/controller.hpp"
#include "game/common/cutscene.hpp"
#include "game/common/hero_boxes.hpp"
#include "game/common/hero_weapons.hpp"
#include "game/common/items.hpp"
#include "tests/game/items/items_fixture.hpp"

namespace itemtest {
namespace {

using game::Globals;

// Drops money and ammunition into a room, lays collector boxes over them and counts frames to
// check when they are taken, what they add and when they vanish. The remastered flag decides the
// look, the value and which box collects, so the tests that depend on it set it before placing the
// pick-up. Most of the timing runs on the pick-up's own age: ready at frame 20, flashing from 240,
// gone at 420. Bare boxes isolate these rules first, and the last test repeats the collecting with
// the real hero.
struct Member {
    int number;
    // A pointer to member, so one loop can reset and read whichever counter the type feeds, as
    // g.*m.amount.
    double Globals::*amount;
    double classic, remastered; // values
    // Sprite indices by mode, at rest and while flashing. The look may be own, which is resolved
    // through own_sprite before comparing.
    int look_classic, look_remastered, flash_classic, flash_remastered;
};
constexpr int own = -1; // the type's own sprite
// The money sprites change places between modes: 277 is the classic 1 but the remastered 10, which
// is then worth 20. A look therefore identifies a value only together with the mode.
const Member members[] = {
    {game::obj_rubie_1::number, &Globals::rubie_amt, 1, 1, 277, 279, 278, 280},
    {game::obj_rubie_5::number, &Globals::rubie_amt, 5, 5, 279, 281, 280, 282},
    {game::obj_rubie_10::number, &Globals::rubie_amt, 10, 20, 281, 277, 282, 278},
    {game::obj_collectable_snowball::number, &Globals::snowball_amt, 1, 1, own, own, 284, 284},
    {game::obj_collectable_firestone::number, &Globals::firestone_amt, 1, 1, own, own, 287, 287},
};

constexpr int sword_box = game::obj_player_attack::number;
constexpr int body_box = game::obj_player_mask::number;

class Pickups : public ItemTest {
protected:
    // The hero's boxes as bare shapes, so that only the pick-up's rules show.
    Pickups() {
        stand_in<game::Unbuilt>(sword_box);
        stand_in<game::Unbuilt>(body_box);
        room();
    }
    // Read from the registry, not from an instance, so the expected sprite does not come from the
    // object under test.
    int own_sprite(int number) { return sim.world().registry.find(number)->sprite; }
};

TEST_F(Pickups, RestTwentyFramesThenTheModesCollectorTakesThem) {
    for (const bool remastered : {false, true}) {
        for (const Member& m : members) {
            SCOPED_TRACE(testing::Message()
                         << "object " << m.number << " remastered " << remastered);
            g.remastered = remastered;
            g.*m.amount = 0;
            const int collector = remastered ? body_box : sword_box;
            const int other = remastered ? sword_box : body_box;
            int p = place(m.number, 300, 150);
            const int look = remastered ? m.look_remastered : m.look_classic;
            EXPECT_EQ(find(p)->sprite_index, look == own ? own_sprite(m.number) : look);
            // Both boxes overlap the pick-up from the start, so its surviving 19 frames is due to
            // the rest alone and not to a missing collector.
            const int other_box = place(other, 300, 150, -10);
            const int box = place(collector, 300, 150, -10);
            const std::size_t sounds = plays(game::snd_pickup);
            for (int f = 1; f <= 19; ++f) {
                frame();
                ASSERT_TRUE(alive(p)) << "frame " << f;
            }
            EXPECT_DOUBLE_EQ(g.*m.amount, 0);
            frame(); // frame 20: ready, and taken in the same frame
            EXPECT_FALSE(alive(p));
            EXPECT_DOUBLE_EQ(g.*m.amount, remastered ? m.remastered : m.classic);
            EXPECT_EQ(plays(game::snd_pickup) - sounds, 1u);
            EXPECT_EQ(priority_of(game::snd_pickup), 3);
            // the other mode's collector alone takes nothing, however long it stays
            find(box)->instance_destroy();
            p = place(m.number, 300, 150);
            // Well past the 20 frames of rest and well short of the flashing at 240, so only the
            // missing collector can explain why it is still there.
            frames(100);
            EXPECT_TRUE(alive(p)) << "the other box alone";
            find(other_box)->instance_destroy();
            find(p)->instance_destroy();
            frame();
        }
    }
}

TEST_F(Pickups, FlashFromFrameTwoFortyAndGoAtFourTwenty) {
    for (const bool remastered : {false, true}) {
        for (const Member& m : members) {
            SCOPED_TRACE(testing::Message()
                         << "object " << m.number << " remastered " << remastered);
            g.remastered = remastered;
            const int p = place(m.number, 300, 150);
            // Taken from the instance, which also covers the types whose look is own.
            const int normal = find(p)->sprite_index;
            // The counts add up to the ages named: 239 + 1 = 240 for the first flashing frame,
            // then 179 more make 419, and one more ends it. No box is placed, so nothing can take
            // it earlier.
            frames(239);
            EXPECT_EQ(find(p)->sprite_index, normal);
            EXPECT_DOUBLE_EQ(find(p)->image_speed, 0.1);
            frame();
            EXPECT_EQ(find(p)->sprite_index, remastered ? m.flash_remastered : m.flash_classic);
            EXPECT_DOUBLE_EQ(find(p)->image_speed, 0.4);
            frames(179);
            EXPECT_TRUE(alive(p)) << "frame 419";
            frame();
            EXPECT_FALSE(alive(p)) << "frame 420";
        }
    }
}

TEST_F(Pickups, TakenBelowTheCapAndNeverCarryingAnAmountPastIt) {
    const struct {
        const char* name;
        int number;
        bool remastered;
        double Globals::*amount;
        // Where the sum passes the cap it is cut: 998 + 20 = 1018 becomes 999. 979 + 20 reaches
        // 999 exactly, and at the cap itself nothing is taken.
        double before, after; // after the pick-up's Step
        bool stays;
    } cases[] = {
        {"money at 999", game::obj_rubie_1::number, false, &Globals::rubie_amt, 999, 999, true},
        {"a 20 at 999", game::obj_rubie_10::number, true, &Globals::rubie_amt, 999, 999, true},
        {"a 20 at 998", game::obj_rubie_10::number, true, &Globals::rubie_amt, 998, 999, false},
        {"a 5 at 997", game::obj_rubie_5::number, false, &Globals::rubie_amt, 997, 999, false},
        {"a 20 at 979", game::obj_rubie_10::number, true, &Globals::rubie_amt, 979, 999, false},
        {"snowballs at 98", game::obj_collectable_snowball::number, false, &Globals::snowball_amt,
         98, 99, false},
        {"snowballs at 99", game::obj_collectable_snowball::number, false, &Globals::snowball_amt,
         99, 99, true},
        {"firestones at 99", game::obj_collectable_firestone::number, true, &Globals::firestone_amt,
         99, 99, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        g.remastered = c.remastered;
        g.*c.amount = c.before;
        const int p = place(c.number, 300, 150);
        const int box = place(c.remastered ? body_box : sword_box, 300, 150, -10);
        const std::size_t sounds = plays(game::snd_pickup);
        // Exactly the rest, so the last of these frames is the first in which it can be taken or
        // refused.
        frames(20);
        EXPECT_DOUBLE_EQ(g.*c.amount, c.after);
        EXPECT_EQ(alive(p), c.stays);
        // A refused pick-up must be silent as well as stay.
        EXPECT_EQ(plays(game::snd_pickup) - sounds, c.stays ? 0u : 1u);
        if (c.stays) {
            // below the cap again before its time is out, it is taken
            g.*c.amount -= 1;
            // One frame is enough, because the rest is already behind it and being refused does
            // not start it again.
            frame();
            EXPECT_FALSE(alive(p)) << "taken once the amount drops";
        }
        // A box left here would lie over the next case's pick-up, which is placed at the same
        // spot.
        find(box)->instance_destroy();
        frame();
    }
}

// The controller steps before the pick-up, so its cap would come a frame late: the money is at
// its cap in the frame the pick-up lands.
TEST_F(Pickups, MoneyIsAtItsCapInTheFrameThePickUpLands) {
    controller();
    g.remastered = true;
    g.rubie_amt = 998;
    const int p = place(game::obj_rubie_10::number, 300, 150);
    place(body_box, 300, 150, -10);
    // The box lies over it all this time, so the unchanged 998 below shows that nothing is added
    // during the rest.
    frames(19);
    ASSERT_TRUE(alive(p));
    EXPECT_DOUBLE_EQ(g.rubie_amt, 998);
    frame();
    EXPECT_FALSE(alive(p)) << "taken in its 20th frame";
    EXPECT_DOUBLE_EQ(g.rubie_amt, 999);
}

TEST_F(Pickups, TheTenTurnsInvisibleForGoodOnceACutsceneRuns) {
    const int ten = place(game::obj_rubie_10::number, 300, 150);
    const int five = place(game::obj_rubie_5::number, 330, 150);
    frame();
    EXPECT_DOUBLE_EQ(find(ten)->image_alpha, 1);
    // An instance of the parent object itself is enough to count as a running cutscene.
    const int scene = place(game::par_cutscene::number, 0, 0, -500);
    frame();
    EXPECT_DOUBLE_EQ(find(ten)->image_alpha, 0);
    EXPECT_DOUBLE_EQ(find(five)->image_alpha, 1) << "only the 10";
    find(scene)->instance_destroy();
    // These frames also carry the 10 past its 20 frames of rest, so the single frame after the
    // sword box is placed can collect it.
    frames(30);
    EXPECT_DOUBLE_EQ(find(ten)->image_alpha, 0) << "nothing sets it back";
    // Classic mode, since the sword box placed next collects nothing in remastered mode.
    g.remastered = false;
    place(sword_box, 300, 150, -10);
    frame();
    EXPECT_FALSE(alive(ten)) << "still collected";
}

TEST_F(Pickups, NeverMoveAndTheParentKeepsAnimating) {
    const int p = place(game::obj_rubie_1::number, 300, 100);
    // Below the 240 frames at which flashing starts and the 420 at which it would be gone, so the
    // instance can still be looked up.
    frames(60);
    EXPECT_EQ(find(p)->x, 300);
    EXPECT_EQ(find(p)->y, 100) << "created in mid-air, it stays there";
    eng::Instance* parent = sim.world().create(game::par_collectable::number, 0, 0, 0);
    // Zeroed first, so the 0.1 found after the frame must have been set during that frame and not
    // left from creation.
    parent->image_speed = 0;
    frame();
    EXPECT_DOUBLE_EQ(parent->image_speed, 0.1);
}

// With the real hero: walking into a pick-up collects it only in remastered mode; a stroke
// collects it only in classic mode.
class PickupsByTheHero : public ItemTest {};

TEST_F(PickupsByTheHero, ClassicNeedsTheSwordRemasteredTheBody) {
    for (const bool remastered : {false, true}) {
        SCOPED_TRACE(remastered ? "remastered" : "classic");
        room();
        g.remastered = remastered;
        g.rubie_amt = 0;
        const auto* h = hero(200);
        // on the hero's body
        const int touched = place(game::obj_rubie_1::number, h->x, h->y);
        // More than the 20 frames of rest, so in classic mode it survives because the body does
        // not collect, not because it is still resting.
        frames(25);
        EXPECT_EQ(alive(touched), !remastered) << "touched";
        // In classic mode it is still lying there, and the stroke below would take it too and
        // spoil the count of 1.
        if (alive(touched)) find(touched)->instance_destroy();
        // The remastered pass has just earned 1 by touch, which would hide whether the second
        // pick-up added anything.
        g.rubie_amt = 0;
        // in front of the hero, out of its body's reach but in the sword's
        const int struck = place(game::obj_rubie_1::number, h->x + 18 * g.flipped, h->y);
        // The rest has to be over before the stroke, or the sword would pass over a pick-up that
        // cannot be taken yet.
        frames(20);
        strike();
        EXPECT_EQ(alive(struck), remastered) << "struck";
        EXPECT_DOUBLE_EQ(g.rubie_amt, remastered ? 0 : 1);
    }
}

} // namespace
} // namespace itemtest
