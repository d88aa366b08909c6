// The area keys: taken by the sword in classic mode and by a touch in remastered mode, the
// waiting keys' 30 Steps, the bazaar key behind the death puff, and the Emberwick trigger.
#include "tests/game/world/world_fixture.hpp"

#include "game/assets/sounds.hpp"
#include "game/common/enemies.hpp"
#include "game/common/hero_boxes.hpp"
#include "game/common/player.hpp"
#include "game/world/keys.hpp"

namespace worldtest {
namespace {

// The tests make a key by name, lay a sword box or a hero on it, run a counted number of frames,
// and then read three traces: the key's flag in the globals, whether its instance is still found,
// and how often the pickup sound was played. Instances are looked up again by id, because a taken
// key may be gone by the end of the frame. The mode is set before the frames run, as it decides
// whether the sword or the touch takes a key.
class Keys : public WorldTest {
protected:
    Keys() { room(); }
    // A hero far from the key, and a contact box that follows it.
    StillHero* far_hero() {
        stand_in<StillHero>(game::obj_player::number);
        return static_cast<StillHero*>(make(game::obj_player::number, 600, 400, -400));
    }
    eng::Instance* touch(const eng::Instance& key) {
        const int id = key.id; // the key may be taken, and gone, after the frame
        StillHero* h = hero_on(key);
        sim.run(1); // the contact box follows the hero
        const eng::Instance* k = sim.world().find(id);
        // Passes if the key is already gone. If it still stands, the contact box must really
        // overlap it, so a test that expects no taking can't succeed merely because the hero
        // missed the key.
        EXPECT_TRUE(!k || k->place_meeting(k->x, k->y, obj_player_mask::number));
        return h;
    }
};

TEST_F(Keys, EveryKeyIsTakenByTheSwordInClassicMode) {
    for (const game::KeyDesc& k : game::key_table()) {
        SCOPED_TRACE(std::string(k.name));
        // A fresh room for each row, so the hero and sword of the row before don't act on this
        // key.
        room();
        g.remastered = false;
        g.*k.flag = false;
        far_hero();
        eng::Instance* key = make(k.name, 200, 200, -200);
        const int key_id = key->id;
        eng::Instance* sword = strike(*key);
        // The sound count runs on over all rows, so only the difference from here is checked.
        const std::size_t before = sounds(game::snd_pickup);
        // A key without a clock goes in the first Step. One with a clock waits 30 Steps and goes
        // in the next, hence 31.
        sim.run(k.clock.empty() ? 1 : 31);
        EXPECT_TRUE(g.*k.flag == true);
        EXPECT_EQ(sim.world().find(key_id), nullptr);
        EXPECT_EQ(sounds(game::snd_pickup), before + 1);
        eng::instance_destroy(sword);
    }
}

TEST_F(Keys, ClassicModeIgnoresTheTouch) {
    g.remastered = false;
    eng::Instance* key = make("obj_key_wscar_area_1", 200, 200, -200);
    const int key_id = key->id;
    touch(*key);
    sim.run(5);
    EXPECT_NE(sim.world().find(key_id), nullptr);
    EXPECT_TRUE(g.wrenscar_area_2_key == false);
}

TEST_F(Keys, RemasteredModeTakesByTouchAndIgnoresTheSword) {
    g.remastered = true;
    eng::Instance* key = make("obj_key_wscar_area_1", 200, 200, -200);
    const int key_id = key->id;
    // A hero must exist for a sword to take anything, so one stands far off. The key then survives
    // because of the mode and not for want of a hero.
    far_hero();
    eng::Instance* sword = strike(*key);
    sim.run(5);
    EXPECT_NE(sim.world().find(key_id), nullptr)
        << "the sword alone takes nothing in remastered mode";
    eng::instance_destroy(sword);
    // The far hero goes first, and a frame passes, so that the hero placed by the touch is the
    // only one.
    eng::instance_destroy(game::obj_player::number);
    sim.run(1);
    touch(*key);
    sim.run(1);
    EXPECT_EQ(sim.world().find(key_id), nullptr);
    EXPECT_TRUE(g.wrenscar_area_2_key == true);
}

// The mode and the sword are right for a taking. Only the hero is absent, and that alone keeps the
// key.
TEST_F(Keys, NoHeroNoTaking) {
    g.remastered = false;
    eng::Instance* key = make("obj_key_presklin_area_5", 200, 200, -200);
    const int key_id = key->id;
    strike(*key);
    sim.run(3);
    EXPECT_NE(sim.world().find(key_id), nullptr);
}

TEST_F(Keys, TakenKeyNeverShowsAgain) {
    g.quolmar_area_3_key = 1.0; // a loaded flag
    const std::size_t before = sounds(game::snd_pickup);
    eng::Instance* key = make("obj_key_quolmar_area_2", 200, 200, -200);
    const int key_id = key->id;
    // No frame has run yet: the key is gone as soon as it is made, and silently.
    EXPECT_EQ(sim.world().find(key_id), nullptr);
    EXPECT_EQ(sounds(game::snd_pickup), before);
}

TEST_F(Keys, WaitingKeyIsFirstTakenInItsThirtyFirstStep) {
    g.remastered = false;
    far_hero();
    eng::Instance* key = make("obj_key_ewick_area_1_2", 200, 200, -200);
    const int key_id = key->id;
    strike(*key);
    sim.run(30);
    EXPECT_NE(sim.world().find(key_id), nullptr) << "30 Steps of waiting";
    sim.run(1);
    EXPECT_EQ(sim.world().find(key_id), nullptr);
    EXPECT_TRUE(g.emberwick_area_4_key == true);
}

TEST_F(Keys, BazaarKeyWaitsForEveryDeathPuff) {
    g.remastered = false;
    stand_in<Inert>(obj_enemy_destroyed::number);
    far_hero();
    eng::Instance* key = make("obj_key_qbzr_area_4", 200, 200, -200);
    const int key_id = key->id;
    strike(*key);
    // The puff lies far from both key and hero, so its mere existence holds the key back, not its
    // place.
    eng::Instance* puff = make(obj_enemy_destroyed::number, 500, 50, -200);
    sim.run(10);
    EXPECT_NE(sim.world().find(key_id), nullptr);
    eng::instance_destroy(puff);
    sim.run(1);
    EXPECT_EQ(sim.world().find(key_id), nullptr);
    EXPECT_TRUE(g.quibbard_bazaar_area_5_key == true);
}

// Remastered mode is the one where a touch takes keys, so it shows best that the trigger differs
// from them.
TEST_F(Keys, EmberwickTriggerWantsTheSwordInBothModes) {
    g.remastered = true;
    eng::Instance* trigger = make("ewick_key_trigger", 300, 100);
    const int trigger_id = trigger->id;
    touch(*trigger);
    sim.run(3);
    EXPECT_NE(sim.world().find(trigger_id), nullptr) << "a touch does nothing";
    const std::size_t before = sounds(game::snd_pickup);
    eng::Instance* sword = strike(*trigger);
    sim.run(1);
    EXPECT_EQ(sim.world().find(trigger_id), nullptr);
    EXPECT_EQ(sounds(game::snd_pickup), before + 1);
    // The key appears at its own fixed point, 485,118, and not where the trigger stood at 300,100.
    const eng::Instance* key = sim.world().first(number("obj_key_ewick_area_1_2"));
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(key->x, 485);
    EXPECT_EQ(key->y, 118);
    EXPECT_EQ(key->depth, -200);
    // The next trigger stands at the same point, so the old sword must go before it is made.
    eng::instance_destroy(sword);
    // a second trigger with the key already there: sound, gone, no second key
    eng::Instance* again = make("ewick_key_trigger", 300, 100);
    const int again_id = again->id;
    sword = strike(*again);
    sim.run(1);
    EXPECT_EQ(sim.world().find(again_id), nullptr);
    EXPECT_EQ(eng::instance_number(number("obj_key_ewick_area_1_2")), 1);
    EXPECT_EQ(sounds(game::snd_pickup), before + 2);
    // once the key is taken, the trigger does nothing
    g.emberwick_area_4_key = true;
    // Made at the point of the last strike, whose sword is not removed here. The flag is what
    // keeps this trigger standing and silent.
    eng::Instance* late = make("ewick_key_trigger", 300, 100);
    const int late_id = late->id;
    sim.run(1);
    EXPECT_NE(sim.world().find(late_id), nullptr);
    EXPECT_EQ(sounds(game::snd_pickup), before + 2);
}

} // namespace
} // namespace worldtest
