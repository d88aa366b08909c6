// Boulders and skull walls against every weapon, the heavy boulders' rhythm, the saved flags, the
// block that bars the movers; the Wrenscar barrier and the practice rope.
#include "tests/game/world/world_fixture.hpp"

#include "engine/core/numbers.hpp"
#include "game/assets/rooms.hpp"
#include "game/assets/sounds.hpp"
#include "game/common/items.hpp"
#include "game/common/obstacles.hpp"
#include "game/common/player.hpp"
#include "game/common/sparks.hpp"
#include "game/common/terrain.hpp"
#include "game/saves/slots.hpp"
#include "game/world/barrier_rope.hpp"

#include <algorithm>
#include <string>
#include <vector>

namespace worldtest {
namespace {

using game::obj_obstacle, game::obj_obstacle_block;

// An obstacle is made by table name, a weapon's box is laid over it, and one or more frames are
// run. The results are read from the saved flag, the obstacle's id, its block, the death puffs
// and, for heavy boulders, the counter and the hit clock. Weapons are mostly still boxes, so the
// number of frames in contact is exact, while the thrown bomb and the practice rope use the real
// objects. Pointers to an obstacle are good only while it stands, so positions and ids are copied
// before the frame that may break it.
class Obstacles : public WorldTest {
public:
    Obstacles() {
        room();
        // the weapons' boxes go once no hero is left: one stands by, out of the way
        stand_in<StillHero>(game::obj_player::number);
        // still boxes for the bomb and its blast: the rows are the obstacles' own rules, not the
        // bomb's flight and fuse
        stand_in<Inert>(game::obj_item_bomb::number);
        stand_in<Inert>(game::obj_bomb_radius::number);
        // Far from the default obstacle at 200,300, so the hero never overlaps it by accident.
        hero = static_cast<StillHero*>(make(game::obj_player::number, 600, 40));
        hero->attack = true;
    }
    StillHero* hero = nullptr;

    obj_obstacle* obstacle(std::string_view name, double x = 200, double y = 300) {
        return static_cast<obj_obstacle*>(make(name, x, y));
    }
    // A weapon's box centred on the obstacle's.
    eng::Instance* weapon(int kind, const eng::Instance& at) {
        // Made at the origin first, because its box is known only once it exists, then shifted by
        // the distance between the two box centres. With an obstacle box centred on 200 and a
        // weapon box centred on 10, x grows by 190. Setting x to 200 directly would be off by
        // those 10 wherever the sprite's origin is not its box centre.
        eng::Instance* w = make(kind, 0, 0, -200);
        const eng::BBox b = at.bbox(), wb = w->bbox();
        w->x += (b.left + b.right) / 2.0 - (wb.left + wb.right) / 2.0;
        w->y += (b.top + b.bottom) / 2.0 - (wb.top + wb.bottom) / 2.0;
        return w;
    }
    int count(int kind) { return eng::instance_number(kind); }
    // By id: a destroyed instance's memory goes at the end of its frame.
    bool standing(int id) { return sim.world().find(id) != nullptr; }
    int puffs() { return count(obj_enemy_destroyed::number); }
    bool flag(std::string_view name) {
        for (const game::ObstacleDesc& d : game::obstacle_table())
            if (d.name == name) return g.*d.flag == true;
        // An unknown name fails the test outright. The false returned below would otherwise look
        // like an obstacle that is still whole.
        ADD_FAILURE() << name;
        return false;
    }
};

// These have no hits to count down: the first weapon that can break them does so.
const char* const light[] = {"obj_boulder_dashvel",   "obj_boulder_ashme",
                             "obj_boulder_quillmere", "obj_skullwall_fdolv",
                             "obj_skullwall_quolmar", "obj_skullwall_brassgar",
                             "obj_skullwall_morvak"};
// These start with a counter of 10 and lose one for each counted bomb or blast. The glove ignores
// the counter.
const char* const heavy[] = {"obj_boulder_wexmoor", "obj_boulder_brassgar", "obj_boulder_quolmar"};

TEST_F(Obstacles, LightOnesBreakAtTheFirstBombBlastOrPunch) {
    // Whether a bomb is in flight or landed is a global, not part of the bomb, so the first two
    // rows use the same object and differ only in that flag.
    const struct {
        const char* what;
        int kind;
        bool grounded;
        bool breaks;
    } weapons[] = {
        {"bomb in flight", game::obj_item_bomb::number, false, true},
        {"landed bomb", game::obj_item_bomb::number, true, false},
        {"blast", game::obj_bomb_radius::number, false, true},
        {"punch", game::obj_player_power_glove_attack::number, false, true},
    };
    for (const char* name : light) {
        for (const auto& w : weapons) {
            SCOPED_TRACE(testing::Message() << name << ", " << w.what);
            room();
            hero = static_cast<StillHero*>(make(game::obj_player::number, 600, 40));
            hero->attack = true;
            // The row before may have set this obstacle's flag, and an obstacle whose flag is set
            // is gone as soon as it is made.
            for (const game::ObstacleDesc& d : game::obstacle_table())
                g.*d.flag = false;
            g.bomb_grounded = w.grounded;
            // A mark to look for afterwards: a bomb set off by the obstacle has its countdown put
            // to 0, anything else leaves 100.
            g.bomb_countdown = 100;
            obj_obstacle* o = obstacle(name);
            // Copied now, since the puff must stand at this point and the obstacle may be gone
            // when it is checked.
            const double ox = o->x, oy = o->y;
            const int id = o->id;
            weapon(w.kind, *o);
            sim.run(1);
            EXPECT_EQ(standing(id), !w.breaks);
            EXPECT_EQ(flag(name), w.breaks);
            // The block is made and removed together with its obstacle, or an invisible wall would
            // stay behind.
            EXPECT_EQ(count(obj_obstacle_block::number), w.breaks ? 0 : 1);
            ASSERT_EQ(puffs(), w.breaks ? 1 : 0);
            if (w.breaks) {
                const eng::Instance* puff = sim.world().first(obj_enemy_destroyed::number);
                EXPECT_EQ(puff->x, ox);
                EXPECT_EQ(puff->y, oy);
                EXPECT_EQ(puff->depth, -200);
            }
            // Only the bomb in flight is set off. The landed one keeps its own fuse, and the blast
            // and the punch have nothing to do with it.
            EXPECT_EQ(g.bomb_countdown, std::string(w.what) == "bomb in flight" ? 0 : 100);
        }
    }
}

TEST_F(Obstacles, HeavyOnesCountOneBombHitIn20FramesAndBreakAtTheTenth) {
    for (const char* name : heavy) {
        SCOPED_TRACE(name);
        room();
        hero = static_cast<StillHero*>(make(game::obj_player::number, 600, 40));
        obj_obstacle* o = obstacle(name);
        const int id = o->id;
        weapon(game::obj_item_bomb::number, *o); // a bomb that stays in flight against it
        g.bomb_grounded = false;
        std::vector<int> hits;
        // The tenth hit is due in frame 181. The limit of 200 ends the loop even if the boulder
        // never breaks.
        for (int f = 1; f <= 200 && standing(id); ++f) {
            const double before = o->counter;
            // Wound up again each frame, so a 0 after the step can only come from a hit in this
            // very frame.
            g.bomb_countdown = 100;
            sim.run(1);
            // The id is checked first, as the counter of a broken boulder must not be read.
            if (standing(id) && o->counter != before) {
                hits.push_back(f);
                EXPECT_EQ(g.bomb_countdown, 0) << "set off, frame " << f;
                EXPECT_EQ(o->hitclock, 20);
            } else if (standing(id)) {
                EXPECT_EQ(g.bomb_countdown, 100) << "ignored, and not set off, frame " << f;
            }
            if (f == 180) {
                // Ten less the nine hits of frames 1 to 161 leaves 1, and the rest begun in frame
                // 161 still holds in frame 180.
                EXPECT_EQ(o->counter, 1) << "nine hits leave it standing";
            }
        }
        // Each hit starts a rest of 20 frames, so hits come at 1, 21, 41 and so on up to 1 + 8 *
        // 20 = 161. The tenth is not in the list, because the boulder no longer stands when that
        // frame is recorded.
        EXPECT_EQ(hits, (std::vector<int>{1, 21, 41, 61, 81, 101, 121, 141, 161}));
        EXPECT_FALSE(standing(id)) << "the tenth hit, in frame 181, breaks it";
        EXPECT_TRUE(flag(name));
        EXPECT_EQ(puffs(), 1);
    }
}

TEST_F(Obstacles, HeavyBoulderBlastCountsOnceAndTheGloveBreaksItAtAnyCount) {
    obj_obstacle* o = obstacle("obj_boulder_wexmoor");
    eng::Instance* blast = weapon(game::obj_bomb_radius::number, *o);
    sim.run(10); // a blast lasts 10 frames
    // The blast touches in all ten frames, but the rest begun by the first is 20 long, so the
    // counter drops from 10 to 9 and no further.
    EXPECT_EQ(o->counter, 9);
    blast->instance_destroy();
    sim.run(1);
    const int id = o->id;
    // The counter is at 9 and the rest from the blast is still running, so the glove passes over
    // both.
    weapon(game::obj_player_power_glove_attack::number, *o);
    sim.run(1);
    EXPECT_FALSE(standing(id));
    EXPECT_TRUE(g.wexmoor_boulder_destroyed == true);
}

// The real bomb tossed at a heavy boulder on the floor: it reaches the boulder before the block
// under it turns it, counts one hit and goes off; its blast falls within the rest that hit began.
class ThrownBomb : public WorldTest {};

TEST_F(ThrownBomb, AgainstAHeavyBoulderCountsOnceWithItsOwnBlast) {
    room();
    // The toss goes the way the hero faces: right, from 150 towards the boulder at 200.
    g.flipped = 1;
    // inside the view, which a bomb leaves for good
    make(game::obj_solid::number, 0, 200)->image_xscale = 40;
    auto* o = static_cast<obj_obstacle*>(make("obj_boulder_wexmoor", 200, 200));
    // Only the id is kept, since the bomb is expected to be gone after the hit.
    const int bomb = make(game::obj_item_bomb::number, 150, 180, -200)->id;
    // Stops in the frame of the first hit, so the clock and the blast can be checked while fresh.
    for (int f = 1; f <= 60 && eng::eq(o->counter, 10); ++f)
        sim.run(1);
    ASSERT_EQ(o->counter, 9) << "never counted";
    EXPECT_FALSE(sim.world().find(bomb)) << "set off by the hit";
    EXPECT_EQ(eng::instance_number(game::obj_bomb_radius::number), 1);
    EXPECT_EQ(o->hitclock, 20);
    // Long enough for both the 10 frames of the blast and the 20 of the rest to run out.
    sim.run(30);
    EXPECT_EQ(eng::instance_number(game::obj_bomb_radius::number), 0) << "the blast is over";
    EXPECT_EQ(o->counter, 9) << "its own blast does not count again";
    EXPECT_EQ(eng::instance_number(obj_enemy_destroyed::number), 0);
    EXPECT_FALSE(g.wexmoor_boulder_destroyed == true);
}

// The first break does not end the obstacle's Step: the second weapon is still handled, and each
// leaves its own puff.
TEST_F(Obstacles, TwoBreakingWeaponsInOneStepGiveTwoPuffs) {
    g.bomb_grounded = false;
    obj_obstacle* o = obstacle("obj_boulder_ashme");
    const int id = o->id;
    weapon(game::obj_item_bomb::number, *o);
    weapon(game::obj_player_power_glove_attack::number, *o);
    sim.run(1);
    EXPECT_FALSE(standing(id));
    EXPECT_EQ(puffs(), 2);
    EXPECT_TRUE(g.amere_boulder_destroyed == true);
}

TEST_F(Obstacles, SwordAndBeamGlanceOffWithASparkAtTheirSide) {
    // The sword's spark stands at the edge on the side the hero faces, the beam's at the opposite
    // edge. Facing right, that is the right edge of the sword's box but the left edge of the
    // beam's.
    const struct {
        const char* what;
        int kind;
        double facing;
        bool right_edge; // where the spark stands
    } cases[] = {
        {"sword facing right", game::obj_player_attack::number, 1, true},
        {"sword facing left", game::obj_player_attack::number, -1, false},
        {"beam facing right", game::obj_magic_sword_hurt::number, 1, false},
        {"beam facing left", game::obj_magic_sword_hurt::number, -1, true},
    };
    for (const char* name : {"obj_boulder_quolmar", "obj_skullwall_morvak"}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << name << ", " << c.what);
            room();
            hero = static_cast<StillHero*>(make(game::obj_player::number, 600, 40));
            // The deflect sound is not started again while it plays, so one left over from the row
            // before would hide this row's.
            sim.runner().audio.stop_all();
            const std::size_t before = sounds(game::snd_deflect);
            g.flipped = c.facing;
            g.attack = true;
            obj_obstacle* o = obstacle(name);
            const int id = o->id;
            eng::Instance* w = weapon(c.kind, *o);
            // Read before the step, from the box as the obstacle will meet it.
            const double edge = c.right_edge ? w->bbox_right() : w->bbox_left();
            sim.run(1);
            ASSERT_TRUE(standing(id)) << "never broken by a blade";
            EXPECT_EQ(sounds(game::snd_deflect) - before, 1u);
            ASSERT_GE(count(game::obj_block_fx::number), 1);
            const eng::Instance* spark = sim.world().first(game::obj_block_fx::number);
            EXPECT_EQ(spark->x, edge);
            // Only x comes from the weapon. The height is the obstacle's own.
            EXPECT_EQ(spark->y, o->y);
            EXPECT_EQ(spark->depth, -205);
        }
    }
}

TEST_F(Obstacles, NoSecondSparkWhileOneShowsAndNothingWithoutASwing) {
    g.attack = true;
    obj_obstacle* o = obstacle("obj_boulder_dashvel");
    strike(*o);
    // The sword touches in all three frames, so a spark or a sound for each contact would show up
    // as more than one.
    sim.run(3);
    EXPECT_EQ(count(game::obj_block_fx::number), 1) << "one spark while it lasts";
    EXPECT_EQ(sounds(game::snd_deflect), 1u) << "not again while it plays";

    // A new room clears the first spark, which would otherwise be counted below.
    room();
    hero = static_cast<StillHero*>(make(game::obj_player::number, 600, 40));
    g.attack = false;
    o = obstacle("obj_boulder_dashvel");
    weapon(game::obj_player_attack::number, *o);
    sim.run(1);
    EXPECT_EQ(count(game::obj_block_fx::number), 0) << "the box without a swing";
}

TEST_F(Obstacles, FlagSetMeansGoneSilentlyAtRoomStart) {
    for (const game::ObstacleDesc& d : game::obstacle_table()) {
        SCOPED_TRACE(d.name);
        g.*d.flag = true;
        obj_obstacle* o = obstacle(d.name);
        // Checked before any frame runs, while the instance's memory is still there. The frame
        // after it shows that nothing is left over: no puff, no block and no sound.
        EXPECT_FALSE(o->alive());
        sim.run(1);
        EXPECT_EQ(puffs(), 0);
        EXPECT_EQ(count(obj_obstacle_block::number), 0);
        EXPECT_EQ(sounds(game::snd_hit), 0u);
    }
}

TEST_F(Obstacles, StandingOneBarsTheMoversAndTheBrokenOneNoLonger) {
    obj_obstacle* o = obstacle("obj_skullwall_quolmar");
    const eng::BBox b = o->bbox();
    ASSERT_EQ(count(obj_obstacle_block::number), 1);
    const eng::Instance* block = sim.world().first(obj_obstacle_block::number);
    const eng::BBox k = block->bbox();
    // The block is 4 narrower on the left, on the right and at the top, and level at the bottom. A
    // box from 184 to 216 gives a block from 188 to 212, so a weapon or a mover can overlap the
    // obstacle's edge before the block stops it.
    EXPECT_EQ(k.left, b.left + 4);
    EXPECT_EQ(k.right, b.right - 4);
    EXPECT_EQ(k.top, b.top + 4);
    EXPECT_EQ(k.bottom, b.bottom);
    const double x = o->x, y = o->y - 16;
    // Asks what the hero would meet at that point without moving him there. The block answers as a
    // solid, which is how movers are barred without knowing about obstacles.
    EXPECT_TRUE(hero->place_meeting(x, y, game::obj_solid::number));
    weapon(game::obj_bomb_radius::number, *o);
    sim.run(1);
    EXPECT_FALSE(hero->place_meeting(x, y, game::obj_solid::number));
}

TEST_F(Obstacles, BrokenStaysBrokenAcrossASaveAndStandsInANewGame) {
    obj_obstacle* o = obstacle("obj_boulder_brassgar");
    // The glove breaks even this heavy boulder in one frame, so the flag is set without ten bomb
    // hits.
    weapon(game::obj_player_power_glove_attack::number, *o);
    sim.run(1);
    ASSERT_TRUE(g.brassgar_boulder_destroyed == true);
    game::save_slot(2);
    game::new_game(g);
    EXPECT_TRUE(g.brassgar_boulder_destroyed == false);
    // The flag is read when an obstacle is made, so a new one is made after each change to see its
    // effect.
    EXPECT_TRUE(obstacle("obj_boulder_brassgar")->alive()) << "a new game has it again";
    game::load_slot(2);
    EXPECT_TRUE(g.brassgar_boulder_destroyed == true);
    EXPECT_FALSE(obstacle("obj_boulder_brassgar")->alive());
}

TEST_F(Obstacles, ItsDoorOpensOnceTheBoulderIsGone) {
    eng::Instance* door = make("obj_door_qfishfalls_area_2_to_area_3", 300, 300);
    // Laid right over the door. Nothing else about the door or the hero changes between the two
    // presses, so the boulder alone decides whether it opens.
    obj_obstacle* o = obstacle("obj_boulder_quillmere", door->x, door->y);
    const int id = o->id;
    StillHero* h = hero_on(*door);
    h->vspd = 0;
    press_door();
    EXPECT_FALSE(eng::instance_exists<obj_fade>()) << "closed while the boulder stands";
    weapon(game::obj_player_power_glove_attack::number, *o);
    sim.run(1);
    ASSERT_FALSE(standing(id));
    press_door();
    EXPECT_TRUE(eng::instance_exists<obj_fade>());
    EXPECT_EQ(g.room_destination, game::rooms::quillmere_falls_area_3);
}

// The helmet is looked at only when the barrier is made. Owned then, the barrier is gone at once;
// won later, it has no effect on a barrier already standing, even after 30 frames.
TEST_F(Obstacles, BarrierStandsExactlyWhenTheHelmetIsNotOwnedAtRoomStart) {
    g.item_unlocked_winged_helmet = true;
    EXPECT_FALSE(make(game::wrensk_wh_barrier::number, 100, 100)->alive());
    g.item_unlocked_winged_helmet = false;
    eng::Instance* b = make(game::wrensk_wh_barrier::number, 100, 100);
    EXPECT_TRUE(b->alive());
    EXPECT_TRUE(hero->place_meeting(b->x, b->y, game::obj_solid::number)) << "a solid";
    g.item_unlocked_winged_helmet = true;
    sim.run(30);
    EXPECT_TRUE(b->alive()) << "won meanwhile, it stays for this visit";
}

// The practice rope in its Presklin room, struck by the real hero's swing.
class PracticeRope : public ::testing::Test {
public:
    support::GameSim sim{support::GameSim::Data::Package};
    game::Globals& g = sim.g();
    void SetUp() override {
        eng::log_set_quiet(true);
        const eng::Room* r = sim.world().rooms.find(game::rooms::presklin_area_1);
        // The rope's place is looked up in the room's data, so the hero still starts beside it if
        // the room is rearranged.
        const auto it =
            std::find_if(r->instances.begin(), r->instances.end(),
                         [](const eng::PlacedInstance& p) { return p.object == "test_rope"; });
        // A fatal failure here keeps the test body from running, and the end iterator from being
        // read below.
        ASSERT_NE(it, r->instances.end());
        // the hero arrives just left of the rope, facing it
        ASSERT_TRUE(sim.start_in_room(r->number, std::pair{it->x - 20, it->y - 16}));
        // A few frames for the hero to settle before the swing.
        sim.run(5);
    }
    void TearDown() override { eng::log_set_quiet(false); }
};

// The rope steps before the hero and its sword box, so each frame it sees the box the frame
// before left, and the hero's attack as the alarms of this frame leave it (alarm 0 ends the swing).
TEST_F(PracticeRope, ASwingGivesARopeForEachFrameOfContact) {
    g.rope_amt = 0;
    const game::obj_player* h = eng::first<game::obj_player>();
    const eng::Instance* rope = sim.world().first(game::test_rope::number);
    ASSERT_NE(h, nullptr);
    ASSERT_NE(rope, nullptr);
    int contact = 0;
    sim.tap('X');
    for (int f = 0; f < 40; ++f) {
        // An alarm at 1 runs out in the coming frame, before the rope's Step, so the rope will no
        // longer see an attack although it is still on now.
        const bool ends = h->alarm[0] == 1;
        // Worked out before the frame runs, from the same box the rope will meet, and then
        // compared with what the rope really gave.
        const bool touching =
            h->attack && !ends &&
            rope->place_meeting(rope->x, rope->y, game::obj_player_attack::number);
        const double before = g.rope_amt;
        sim.run(1);
        EXPECT_EQ(g.rope_amt - before, touching ? 1 : 0) << "frame " << f;
        contact += touching;
    }
    // Without this the test would also pass if the swing never reached the rope and every frame
    // gave 0.
    EXPECT_GE(contact, 6) << "a whole swing against the rope";
    EXPECT_EQ(g.rope_amt, contact);
    EXPECT_FALSE(h->attack);
    sim.run(30);
    EXPECT_EQ(g.rope_amt, contact) << "nothing while no swing is on";
}

// The rope is younger than the controller, whose cap would come a frame late.
TEST_F(PracticeRope, NeverAboveNinetyNineInAnyFrame) {
    // One below the cap, while a swing touches for at least 6 frames: uncapped, it would reach 104
    // or more.
    g.rope_amt = 98;
    sim.tap('X');
    for (int f = 0; f < 40; ++f) {
        sim.run(1);
        // Checked after every frame, since a single frame at 100 would be gone again by the end.
        EXPECT_LE(g.rope_amt, 99) << "frame " << f;
    }
    EXPECT_EQ(g.rope_amt, 99) << "the swing filled it to the cap";
}

} // namespace
} // namespace worldtest
