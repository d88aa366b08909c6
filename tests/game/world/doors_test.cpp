// The door step: the tests in their order, the locked box with its freeze and its 30-frame
// rest, obstacle doors under their boulder, the boss-locked door and the doors' own effects.
#include "tests/game/world/world_fixture.hpp"

#include "game/common/doors.hpp"
#include "game/common/fade.hpp"
#include "game/common/locked_message.hpp"
#include "game/game.hpp"

namespace worldtest {
namespace {

// door_room sets the scene, press_door gives the verb for one frame, and the result is read from
// the fade, the box count and the hero's can_move. The members are public so that the lambdas of
// the case tables can reach them through a Doors&.
class Doors : public WorldTest {
public:
    eng::Instance* door = nullptr;
    StillHero* hero = nullptr;

    // A room with one door of the given name and the hero standing in it.
    void door_room(std::string_view name) {
        room();
        door = make(name, 200, 200);
        hero = hero_on(*door);
    }
    int boxes() { return eng::instance_number(obj_locked_message::number); }
};

TEST_F(Doors, PlainDoorStartsTheRoomChangeInOrder) {
    door_room("obj_door_ashmel_area_1_to_area_2");
    g.fade_flipped = -1;
    press_door();
    ASSERT_TRUE(eng::instance_exists(obj_fade::number));
    const eng::Instance* f = sim.world().first(obj_fade::number);
    EXPECT_EQ(f->x, door->x);
    EXPECT_EQ(f->y, door->y);
    EXPECT_EQ(f->depth, -1000);
    EXPECT_EQ(g.room_destination, 21);
    EXPECT_EQ(g.player_spawn_x, 80);
    EXPECT_EQ(g.player_spawn_y, 83);
    EXPECT_EQ(g.fade_flipped, 1);
    EXPECT_FALSE(hero->can_move);
    // one press, one fade: the door holds off while the fade runs
    g.player_spawn_x = 0;
    press_door();
    EXPECT_EQ(eng::instance_number(obj_fade::number), 1);
    // The first press wrote 80 here before it was zeroed; a second room change would have brought
    // the 80 back.
    EXPECT_EQ(g.player_spawn_x, 0);
}

TEST_F(Doors, EachTestStopsTheStep) {
    struct Case {
        const char* what;
        void (*set)(Doors&);
    };
    const Case cases[] = {
        {"hero in the air", [](Doors& t) { t.hero->vspd = 0.5; }},
        {"hero rising by less than the tolerance counts as standing", nullptr},
        {"hero not in the doorway", [](Doors& t) { t.hero->x += 200; }},
        {"game over", [](Doors& t) { t.g.game_over = true; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        door_room("obj_door_to_shop_from_dashvel");
        // The row without a set function is the one that must open. Its vspd of 0.000001 passes
        // where 0.5 is refused, so standing is judged with a small tolerance and not by exact
        // zero. Both checks below turn on this same null.
        if (c.set)
            c.set(*this);
        else
            hero->vspd = 0.000001;
        press_door();
        EXPECT_EQ(eng::instance_exists(obj_fade::number), c.set == nullptr);
        EXPECT_EQ(hero->can_move, c.set != nullptr);
        // A fade left running would hold off the next row's door, and a game over would stop it,
        // so each row clears both along with its hero.
        eng::instance_destroy(obj_fade::number);
        eng::instance_destroy(hero);
        g.game_over = false;
        sim.run(1);
    }
    // no verb: nothing
    door_room("obj_door_to_shop_from_dashvel");
    sim.run(3);
    EXPECT_FALSE(eng::instance_exists(obj_fade::number));
}

TEST_F(Doors, KeyDoorShowsTheBoxAndRestsThirtyFramesAfterItCloses) {
    door_room("obj_door_clhouse_area_1_to_area_2");
    // 4 is a marker: a locked door that began the room change before it showed the box would have
    // overwritten it.
    g.room_destination = 4;
    press_door();
    ASSERT_EQ(boxes(), 1) << "the first press shows the box";
    EXPECT_FALSE(eng::instance_exists(obj_fade::number));
    EXPECT_EQ(g.room_destination, 4);
    EXPECT_TRUE(hero->can_move);
    // the box freezes everything else, the door and its alarm included
    EXPECT_FALSE(door->active());
    EXPECT_FALSE(hero->active());
    // 50 frames outlast the rest of 30. If the door's alarm had counted on behind the box, it
    // would have run out here, and the first press after the closing frame would show a new box.
    sim.run(50);
    EXPECT_EQ(boxes(), 1) << "only the jump verb closes it";
    g.key_jump = true;
    sim.run(1); // the closing frame
    // The flag stays set until it is cleared by hand; left true, it would close the next box in
    // the very frame that shows it.
    g.key_jump = false;
    EXPECT_EQ(boxes(), 0);
    EXPECT_TRUE(door->active());
    // The verb is pressed in each of these frames, so the loop also shows that a refused press
    // does not start the rest anew.
    for (int k = 1; k <= 29; ++k) {
        press_door();
        ASSERT_EQ(boxes(), 0) << "frame " << k << " after the closing frame";
    }
    press_door();
    EXPECT_EQ(boxes(), 1) << "the 30th frame after the closing frame finds the door ready";
}

TEST_F(Doors, JumpInTheFrameOfThePressClosesTheBoxAtOnce) {
    door_room("obj_door_clhouse_area_1_to_area_2");
    g.key_jump = true;
    press_door();
    EXPECT_EQ(boxes(), 0);
    EXPECT_TRUE(hero->active());
    // No box at the end could also mean that none was ever made; the latch tells the two apart.
    EXPECT_EQ(static_cast<const game::par_door*>(door)->triggered, true);
}

TEST_F(Doors, LockedDoorShowsTheBoxEvenDuringAFadeButNeverInGameOver) {
    door_room("obj_door_morvak_area_6_to_area_7");
    make(obj_fade::number, 0, 0, -1000);
    press_door();
    EXPECT_EQ(boxes(), 1);
    g.key_jump = true;
    sim.run(1);
    g.key_jump = false;
    eng::instance_destroy(obj_fade::number);
    // This lets the door's rest run out. Without it the latch would refuse the last press, and the
    // test would pass with no game over at all.
    sim.run(30);
    g.game_over = true;
    press_door();
    EXPECT_EQ(boxes(), 0);
}

TEST_F(Doors, ExistingBoxStillLatchesTheDoor) {
    door_room("obj_door_wscar_area_1_to_area_2");
    eng::Instance* other = make(obj_locked_message::number, 0, 0, -1000);
    eng::instance_activate_all(); // the box froze the room; wake it for the test
    ASSERT_TRUE(other->active());
    press_door();
    EXPECT_EQ(boxes(), 1);
    EXPECT_TRUE(static_cast<const game::par_door*>(door)->triggered);
    // The alarm still reads 30 at the end of the press's own frame, so the whole rest lies in the
    // frames after it.
    EXPECT_EQ(door->alarm[0], 30);
}

TEST_F(Doors, KeyDoorsOpenWithTheirFlagOnly) {
    room();
    eng::Instance* to2 = make("obj_door_ewick_area_1_to_area_2", 100, 200);
    eng::Instance* to4 = make("obj_door_ewick_area_1_to_area_4", 400, 200);
    // The flag for area 2 is set while the hero stands at the door to area 4, so a door that took
    // either key would open here.
    g.emberwick_area_2_key = true;
    StillHero* h = hero_on(*to4);
    press_door();
    EXPECT_EQ(boxes(), 1) << "area 4 wants its own key";
    g.key_jump = true;
    sim.run(1);
    g.key_jump = false;
    eng::instance_destroy(h);
    hero_on(*to2);
    // This press needs no wait: the latch and its alarm belong to the door to area 4, and this
    // door has not been tried yet.
    press_door();
    EXPECT_EQ(boxes(), 0);
    EXPECT_TRUE(eng::instance_exists(obj_fade::number));
    EXPECT_EQ(g.room_destination, 13);
    EXPECT_EQ(g.player_spawn_x, 135);
    EXPECT_EQ(g.player_spawn_y, 169);
}

TEST_F(Doors, ObstacleDoorIsInertWhileItsBoulderOverlapsIt) {
    stand_in<Inert>(game::object_number("obj_boulder_quillmere"));
    door_room("obj_door_qfishfalls_area_2_to_area_3");
    eng::Instance* boulder = make(game::object_number("obj_boulder_quillmere"), door->x, door->y);
    ASSERT_TRUE(
        door->place_meeting(door->x, door->y, game::object_number("obj_boulder_quillmere")));
    press_door();
    EXPECT_FALSE(eng::instance_exists(obj_fade::number));
    EXPECT_EQ(boxes(), 0);
    EXPECT_TRUE(hero->can_move);
    // another boulder kind does not count; a boulder elsewhere does not either
    boulder->x += 400;
    // The door's own kind of boulder now stands 400 pixels off and another kind lies right on the
    // door, so one press rules out both a test of mere existence and a test for any boulder.
    stand_in<Inert>(number("obj_boulder_dashvel"));
    make("obj_boulder_dashvel", door->x, door->y);
    press_door();
    EXPECT_TRUE(eng::instance_exists(obj_fade::number));
    EXPECT_EQ(g.room_destination, 28);
    EXPECT_EQ(g.player_spawn_x, 50);
    EXPECT_EQ(g.player_spawn_y, 662);
    EXPECT_EQ(g.fade_flipped, 1);
}

TEST_F(Doors, BossLockedDoorLocksWhileTheBossIsAnywhereInTheRoom) {
    stand_in<Inert>(game::object_number("obj_dashvel_1"));
    door_room("obj_door_fdolv_area_6_to_area_5");
    // At 600, 50 the boss is far from the door at 200, 200, so his existence locks it and not an
    // overlap.
    eng::Instance* boss = make(game::object_number("obj_dashvel_1"), 600, 50);
    press_door();
    EXPECT_EQ(boxes(), 1);
    EXPECT_FALSE(eng::instance_exists(obj_fade::number));
    g.key_jump = true;
    sim.run(1);
    g.key_jump = false;
    eng::instance_destroy(boss);
    // Only the closing frame of the 30-frame rest has passed, so the door is still latched; the
    // latch holds back the box and not the room change.
    press_door();
    EXPECT_EQ(boxes(), 0) << "the boss gone, the door opens at once, latch or not";
    EXPECT_TRUE(eng::instance_exists(obj_fade::number));
    EXPECT_EQ(g.room_destination, 41);
    EXPECT_EQ(g.player_spawn_x, 88);
    EXPECT_EQ(g.player_spawn_y, 106);
}

TEST_F(Doors, OwnEffectsRunOnlyWithTheRoomChange) {
    struct Case {
        const char* door;
        bool quolmar_1_dead;
        bool shop_after, trigger_after;
    };
    // Both flags start as true, so false in a row means that the door cleared that flag. The two
    // rows of the same quolmar door differ in quolmar_1_dead: with false the trigger is cleared,
    // with true it stays.
    const Case cases[] = {
        {"obj_door_to_dashvel_from_shop", false, false, true},
        {"obj_door_to_shop_from_dashvel", false, true, true},
        {"obj_door_quolmar_area_6_to_area_7", false, true, false},
        {"obj_door_quolmar_area_6_to_area_7", true, true, true},
        {"obj_door_ostrel_area_4_to_area_5", true, true, false},
        {"obj_door_ostrel_area_3_to_area_2", false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.door);
        door_room(c.door);
        g.quolmar_1_dead = c.quolmar_1_dead;
        g.shop_cs_played = true;
        g.scripted_cs_trigger = true;
        hero->vspd = 1;
        press_door(); // refused: no effect
        EXPECT_TRUE(g.shop_cs_played);
        EXPECT_TRUE(g.scripted_cs_trigger);
        hero->vspd = 0;
        press_door();
        EXPECT_TRUE(eng::instance_exists(obj_fade::number));
        EXPECT_EQ(g.shop_cs_played, c.shop_after);
        EXPECT_EQ(g.scripted_cs_trigger, c.trigger_after);
        eng::instance_destroy(obj_fade::number);
        eng::instance_destroy(hero);
        sim.run(1);
    }
}

TEST_F(Doors, FreshDoorNeverRunsItsAlarm) {
    room();
    auto* d = static_cast<game::par_door*>(make("obj_door_fdolv_area_3_to_area_4", 100, 100));
    // 40 frames outlast the rest of 30, long enough for an alarm started at creation to run out.
    sim.run(40);
    EXPECT_FALSE(d->triggered);
    EXPECT_EQ(d->alarm[0], -1);
}

// The door verb from the keyboard, in a real room started as the program starts: the objects
// that outlive every room first, then the room's doors, then the hero the controller makes.
class DoorVerb : public WorldTest {
public:
    eng::Instance* door = nullptr;
    game::obj_player* hero = nullptr;

    // The hero arrives on the door and lands.
    void arrive_at(std::string_view name) {
        const game::DoorDesc* d = game::find_door(name);
        ASSERT_NE(d, nullptr);
        ASSERT_TRUE(game::start_in_room(sim.runner(), d->in, std::nullopt));
        door = sim.world().first(number(name));
        ASSERT_NE(door, nullptr);
        sim.run(1);
        hero = eng::first<game::obj_player>();
        ASSERT_NE(hero, nullptr) << "made by the controller in the room's first frame";
        const eng::BBox b = door->bbox();
        hero->x = (b.left + b.right) / 2.0;
        // His origin is put at the door's top edge and he falls from there, with 60 frames to
        // land. The door step wants him standing, so a press during the fall would be refused.
        hero->y = b.top;
        sim.run(60);
        ASSERT_EQ(hero->vspd, 0) << "landed";
        ASSERT_TRUE(door->place_meeting(door->x, door->y, game::obj_player::number));
        ASSERT_FALSE(eng::instance_exists(obj_fade::number));
    }
};

TEST_F(DoorVerb, PlainDoorStartsTheRoomChangeInTheFrameOfThePress) {
    arrive_at("obj_door_ashmel_area_1_to_area_2");
    sim.tap('C').run(1);
    EXPECT_TRUE(eng::instance_exists(obj_fade::number));
    EXPECT_FALSE(hero->can_move);
}

TEST_F(DoorVerb, LockedDoorShowsTheBoxInTheFrameOfThePress) {
    arrive_at("obj_door_clhouse_area_1_to_area_2"); // no key yet
    sim.tap('C').run(1);
    EXPECT_TRUE(eng::instance_exists(obj_locked_message::number));
    EXPECT_FALSE(hero->active()) << "frozen by the box";
    EXPECT_FALSE(eng::instance_exists(obj_fade::number));
}

TEST_F(DoorVerb, JumpPressedWithTheDoorVerbClosesTheBoxInTheSameFrame) {
    arrive_at("obj_door_clhouse_area_1_to_area_2");
    const double y = hero->y;
    // Both keys go down before the one frame runs, so that the door and the box meet them in the
    // same frame.
    sim.tap('C').tap('Z').run(1);
    EXPECT_TRUE(static_cast<const game::par_door*>(door)->triggered) << "the box was shown";
    EXPECT_FALSE(eng::instance_exists(obj_locked_message::number))
        << "and closed in its first Draw";
    EXPECT_TRUE(hero->active());
    // Ten frames give a delayed jump time to show, and y must then match exactly.
    sim.run(10);
    EXPECT_EQ(hero->y, y) << "the hero slept through the press: no jump";
}

} // namespace
} // namespace worldtest
