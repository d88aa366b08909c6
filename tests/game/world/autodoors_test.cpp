// The raft doors: the room change of a hero standing on a carried platform inside one, every
// test that holds it off, and autodoor_trigger's two rules.
#include "tests/game/world/platform_fixture.hpp"

#include "game/assets/rooms.hpp"
#include "game/common/enemies.hpp"
#include "game/common/player.hpp"
#include "game/world/autodoors.hpp"

namespace worldtest {
namespace {

using game::obj_autodoor_area_1_to_area_2, game::obj_autodoor_area_2_to_area_1, game::obj_raft;

// ride_into lays a scene that a test then disturbs through g or the hero before it runs frames.
// The members are public because the case table's lambdas reach them through an Autodoors&, and
// protected members would refuse that from a class derived from the fixture.
class Autodoors : public PlatformTest {
public:
    // A raft resting on its rail inside a door, and the real hero standing on it.
    game::obj_player* hero = nullptr;
    obj_raft* raft = nullptr;
    eng::Instance* door = nullptr;
    // On the ground instead, the hero stands on a block where the raft would be.
    void ride_into(int door_kind, bool on_ground = false) {
        // The block runs from x 276 to 324 around the hero's 300, with its top at 184, so his feet
        // at 183 are as high on it as on the raft.
        lay(guide(0, 200, 1280) + (on_ground ? cell("obj_solid", 276, 184, 48, 16) : ""));
        if (!on_ground) {
            raft = static_cast<obj_raft*>(make(obj_raft::number, 300, 192, -101));
            // The raft moves, so that the stop a room change brings shows as a drop from 1 to 0.
            // With on_ground set the pointer is not assigned and must not be read.
            raft->hspd = 1;
        }
        hero = static_cast<game::obj_player*>(make(game::obj_player::number, 300, 0));
        // The hero is made at y 0 first because the distance from his origin to his feet comes
        // from his own box. If the box ended 10 below the origin, y would become 173 and the feet
        // would be at 183.
        hero->y = 183 - (hero->bbox_bottom() - hero->y);
        door = make(door_kind, 300, hero->y, -100);
    }
};

TEST_F(Autodoors, HeroOnTheRaftInsideChangesTheRoomInOrder) {
    const struct {
        int kind;
        int to;
        double spawn_x, spawn_y, facing;
    } cases[] = {
        {obj_autodoor_area_1_to_area_2::number, game::rooms::quillmere_falls_area_2, 69, 128, 1},
        {obj_autodoor_area_2_to_area_1::number, game::rooms::quillmere_falls_area_1, 614, 123, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(game::find_object(c.kind)->name);
        ride_into(c.kind);
        // 0 is neither of the two facings, so the 1 or -1 expected below has to come from the
        // door.
        g.fade_flipped = 0;
        sim.run(1);
        ASSERT_TRUE(eng::instance_exists<game::obj_fade>()) << "no door verb needed";
        const eng::Instance* f = sim.world().first(game::obj_fade::number);
        EXPECT_EQ(f->x, door->x);
        EXPECT_EQ(f->y, door->y);
        EXPECT_EQ(f->depth, -1000);
        EXPECT_EQ(g.room_destination, c.to);
        EXPECT_EQ(g.player_spawn_x, c.spawn_x);
        EXPECT_EQ(g.player_spawn_y, c.spawn_y);
        EXPECT_EQ(g.fade_flipped, c.facing);
        EXPECT_FALSE(hero->can_move);
        EXPECT_DOUBLE_EQ(raft->hspd, 0) << "every raft stopped";
        // one fade: the door holds off while it runs
        g.player_spawn_x = 0;
        sim.run(1);
        EXPECT_EQ(eng::instance_number(game::obj_fade::number), 1);
        // A second room change would have written 69 or 614 over the 0.
        EXPECT_EQ(g.player_spawn_x, 0);
        eng::instance_destroy(game::obj_fade::number); // it outlives the room
    }
}

TEST_F(Autodoors, NothingWithoutAHeroOnAPlatformOrDuringGameOver) {
    const struct {
        const char* what;
        bool on_ground;
        void (*set)(Autodoors&);
    } cases[] = {
        {"hero on the ground inside, door verb pressed", true,
         [](Autodoors& t) { t.g.doorkey = true; }},
        {"hero in the air above the raft", false, [](Autodoors& t) { t.hero->y -= 20; }},
        {"no hero", false, [](Autodoors& t) { t.hero->instance_destroy(); }},
        {"game over", false, [](Autodoors& t) { t.g.game_over = true; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ride_into(obj_autodoor_area_1_to_area_2::number, c.on_ground);
        // The row's change comes after the whole scene is laid, since it may move or destroy the
        // hero that ride_into has just made.
        c.set(*this);
        g.room_destination = -1;
        sim.run(1);
        EXPECT_FALSE(eng::instance_exists<game::obj_fade>());
        EXPECT_EQ(g.room_destination, -1);
        // ride_into leaves these flags alone, so a door key still pressed here would carry over
        // into the later rows.
        g.doorkey = false;
        g.game_over = false;
    }
}

TEST_F(Autodoors, LandingOnTheRaftInsideChangesTheRoomInTheFirstFrameOnIt) {
    ride_into(obj_autodoor_area_1_to_area_2::number);
    raft->hspd = 0;
    hero->y -= 6;
    int frames = 0;
    // Each frame that ends without a fade must also end with the hero off the platform, so the
    // fade has to come in the frame that sets on_platform. The limit of 30 ends the loop if no
    // fade comes, and the check after it then fails.
    while (!eng::instance_exists<game::obj_fade>() && frames < 30) {
        sim.run(1);
        ++frames;
        if (!eng::instance_exists<game::obj_fade>()) {
            EXPECT_FALSE(hero->on_platform);
        }
    }
    EXPECT_TRUE(hero->on_platform) << "the frame that found it on the raft";
    // A count of 1 would mean that he had started on the raft and never landed.
    EXPECT_GT(frames, 1);
}

TEST_F(Autodoors, AnyCarriedPlatformWill) {
    lay(guide(0, 200, 1280));
    auto* p = moving_platform(300, 192);
    hero = static_cast<game::obj_player*>(make(game::obj_player::number, 300, 0));
    hero->y = p->bbox_top() - 1 - (hero->bbox_bottom() - hero->y);
    make(obj_autodoor_area_2_to_area_1::number, 300, hero->y, -200);
    sim.run(1);
    EXPECT_TRUE(eng::instance_exists<game::obj_fade>());
}

class Trigger : public PlatformTest {
public:
    eng::Instance* trigger = nullptr;
    // Leaving a zone out lets its rule act from the first frame; putting it in holds the rule back
    // until the test destroys the zone.
    void lay_trigger(bool zone_a, bool zone_b) {
        std::string lines = cell("autodoor_trigger", 24, 40);
        if (zone_a) lines += cell("enemy_spawn_trigger_a", 200, 100);
        if (zone_b) lines += cell("enemy_spawn_trigger_b", 400, 100);
        lay(lines, 1280, 480, game::rooms::quillmere_falls_area_1, "quillmere_falls_area_1");
        trigger = sim.world().first(game::autodoor_trigger::number);
    }
    int doors() { return eng::instance_number(obj_autodoor_area_1_to_area_2::number); }
};

TEST_F(Trigger, ZoneAGoneMakesTheDoorOnce) {
    lay_trigger(true, true);
    sim.run(3);
    EXPECT_EQ(doors(), 0);
    eng::instance_destroy(game::enemy_spawn_trigger_a::number);
    sim.run(1);
    ASSERT_EQ(doors(), 1);
    const eng::Instance* d = sim.world().first(obj_autodoor_area_1_to_area_2::number);
    EXPECT_EQ(d->x, 612);
    EXPECT_EQ(d->y, 142);
    EXPECT_EQ(d->depth, -100);
    // With the zone and the door both gone, only the trigger's own record of having acted keeps a
    // second door away.
    eng::instance_destroy(obj_autodoor_area_1_to_area_2::number);
    sim.run(5);
    EXPECT_EQ(doors(), 0) << "made once";
}

TEST_F(Trigger, WhileADoorStandsNoSecondAndTheRuleWaits) {
    lay_trigger(false, true);
    make(obj_autodoor_area_1_to_area_2::number, 612, 142, -100);
    // Zone A is missing from the start, so the rule is due in all three frames, yet the standing
    // door does not use it up.
    sim.run(3);
    EXPECT_EQ(doors(), 1);
    eng::instance_destroy(obj_autodoor_area_1_to_area_2::number);
    sim.run(1);
    EXPECT_EQ(doors(), 1) << "tried again once the first one was gone";
}

TEST_F(Trigger, ZoneBGoneReleasesTheRaftsThatExist) {
    lay_trigger(false, false);
    sim.run(1); // no raft yet
    auto* later = static_cast<obj_raft*>(make(obj_raft::number, 300, 300, -101));
    sim.run(1);
    EXPECT_FALSE(later->scripted_left) << "a raft made after the rule acted keeps its hold";

    // Laying the room again brings a new trigger whose rules have not acted yet; the one before
    // had spent both.
    lay_trigger(true, true);
    auto* r = static_cast<obj_raft*>(make(obj_raft::number, 300, 300, -101));
    eng::instance_destroy(game::enemy_spawn_trigger_a::number);
    eng::instance_destroy(game::enemy_spawn_trigger_b::number);
    sim.run(1);
    EXPECT_TRUE(r->scripted_left);
    EXPECT_EQ(doors(), 1) << "both rules in one frame";
}

} // namespace
} // namespace worldtest
