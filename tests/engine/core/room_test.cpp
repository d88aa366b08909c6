// Room files, room start order and room changes at the end of the frame.
#include "tests/engine/core/test_objects.hpp"

#include <gtest/gtest.h>

#include <utility>

using namespace testobj;
using Entries = std::vector<std::string>;

namespace {

// Registered as terrain with a 16 by 16 sprite, so one terrain cell of kRoom is exactly one
// unscaled Solid.
struct Solid : eng::Instance {
    static constexpr int number = 9;
};
// Registered as persistent. Its count of steps shows whether the same instance goes on living
// across a room change.
struct Keeper : eng::Instance {
    static constexpr int number = 70;
    int steps = 0;
    void step() override { ++steps; }
};

// Registers the shared probes with a terrain type and a persistent type, and binds the two
// creation codes that kRoom names. event_log points at this fixture's events only from SetUp to
// TearDown; the probes test it for null, so any event after TearDown records nothing.
class Rooms : public ::testing::Test {
protected:
    void SetUp() override {
        event_log = &events;
        register_all(sim);
        sim.sprite(9, 16, 16);
        sim.object<Solid>("obj_solid", {.sprite = 9, .terrain = true})
            .object<Keeper>("obj_keeper", {.sprite = 1, .persistent = true});
        auto& codes = sim.world().codes;
        // Logs the tag first and changes it afterwards, so the log shows the tag that create left
        // and the instance shows that the code ran on it. The cast to A holds because kRoom gives
        // ic_mark to an obj_a only.
        codes.instance_codes["ic_mark"] = [&](eng::Instance& i) {
            events.add("code:" + static_cast<A&>(i).tag);
            static_cast<A&>(i).tag = "marked";
        };
        codes.room_codes["rc_start"] = [&] { events.add("room code"); };
    }
    void TearDown() override { event_log = nullptr; }
    support::EventLog events;
    support::Sim sim;
};

// Ten columns of 16 pixels fill the width of 160, and the four terrain rows lie at y 0, 16, 32 and
// 48. Neighbouring # cells join into one stretched instance, while the word single keeps each =
// cell an instance of its own.
const char* kRoom = R"(# a test room
room 7 test_room
size 160 96
speed 60
background 0x203040
view 0 80 48 follow=obj_a border=20,10
creation rc_start
tile 16
legend # obj_solid
legend = obj_solid single
terrain
..........
..........
###..==...
##########
end
instance obj_a 40 20 code=ic_mark
instance obj_b 60 20
)";

} // namespace

TEST_F(Rooms, ParsesTerrainIntoStretchedRunsThenListedInstances) {
    std::vector<std::string> errors;
    auto& w = sim.world();
    const eng::Room r = eng::parse_room(
        kRoom, "t.room", {},
        [&](const std::string& o) -> std::pair<int, int> {
            return o == "obj_solid" ? std::pair{16, 16} : std::pair{0, 0};
        },
        errors);
    ASSERT_TRUE(errors.empty()) << errors[0];
    EXPECT_EQ(r.number, 7);
    EXPECT_EQ(r.width, 160);
    EXPECT_EQ(r.background, 0x203040);
    // Row 2 gives a run of three at x 0, y 2 * 16 = 32, and two single cells in columns 5 and 6 at
    // x 80 and 96. Row 3 gives one run of ten. With the listed obj_a and obj_b that makes six.
    ASSERT_EQ(r.instances.size(), 6u);
    EXPECT_EQ(r.instances[0].x, 0);
    EXPECT_EQ(r.instances[0].y, 32);
    EXPECT_EQ(r.instances[0].xscale, 3) << "a run of three cells is one instance";
    EXPECT_EQ(r.instances[1].x, 80) << "single cells are not merged";
    EXPECT_EQ(r.instances[1].xscale, 1);
    EXPECT_EQ(r.instances[2].x, 96);
    EXPECT_EQ(r.instances[3].xscale, 10);
    EXPECT_EQ(r.instances[4].object, "obj_a");
    EXPECT_EQ(r.instances[4].code, "ic_mark");
    (void)w;
}

TEST_F(Rooms, FaultsAreReportedWithFileAndLine) {
    std::vector<std::string> errors;
    eng::parse_room("room 3 x\nsize 10\nterrain\n.?.\nend\nbogus\ninstance obj_a 1\n", "bad.room",
                    {}, {}, errors);
    ASSERT_EQ(errors.size(), 4u);
    EXPECT_EQ(errors[0], "bad.room:2: expected 'size W H'");
    EXPECT_EQ(errors[1], "bad.room:6: unknown line 'bogus'");
    EXPECT_NE(errors[2].find("bad.room:7:"), std::string::npos);
    EXPECT_EQ(errors[3], "bad.room:4: no legend for '?'");
}

TEST_F(Rooms, StartOrderCreateThenInstanceCodeThenRoomCode) {
    sim.room_text(kRoom);
    // An instance gets its create and its own code before the next instance is created, and the
    // room's code comes last. The entry reads p10 and not marked because ic_mark logs before it
    // changes the tag.
    const Entries want{"p10:create", "code:p10", "p20:create", "room code"};
    EXPECT_EQ(events.entries, want);
    EXPECT_EQ(sim.room(), 7);
    EXPECT_EQ(eng::first<A>()->tag, "marked");
    EXPECT_EQ(eng::instance_number<Solid>(), 4);
}

TEST_F(Rooms, RoomChangeHappensAtTheEndOfTheFrameKeepingPersistent) {
    auto& w = sim.world();
    eng::Room other;
    other.number = 8;
    other.name = "other";
    other.instances.push_back({.object = "obj_b", .x = 1, .y = 2});
    w.rooms.add(other);
    sim.room_text(kRoom);
    auto* keeper = sim.create<Keeper>(0, 0);
    auto* a = eng::first<A>();
    // The request is made in a Step, with the rest of that frame still to come.
    a->on_step = [&](A&) { eng::room_goto(8); };
    events.clear();
    sim.run();
    // the whole frame ran in room 7, including draws after the request
    EXPECT_NE(std::find(events.entries.begin(), events.entries.end(), "p20:draw"),
              events.entries.end());
    EXPECT_EQ(sim.room(), 8);
    EXPECT_EQ(eng::first<Keeper>(), keeper) << "persistent instances stay";
    // One step, from the frame that asked for the change: starting room 8 does not step the kept
    // instance again within the same run.
    EXPECT_EQ(keeper->steps, 1);
    EXPECT_EQ(eng::instance_number<A>(), 0);
    EXPECT_EQ(eng::instance_number<Solid>(), 0);
    // This is the B that room 8 places. Had room 7's B stayed, the count would be 2.
    EXPECT_EQ(eng::instance_number<B>(), 1);
    EXPECT_EQ(std::count(events.entries.begin(), events.entries.end(), "p10:destroy"), 0)
        << "removed without events";
    sim.run();
    EXPECT_EQ(keeper->steps, 2);
}

TEST_F(Rooms, PersistentInstancesStepFirstThenThePlacedOnesInFileOrderThenTheRest) {
    sim.object<Probe<60>>("obj_kept", {.sprite = 1, .persistent = true});
    // Room code runs after the placed instances are created, so this A is younger than all of them
    // although its type number is the lowest.
    sim.world().codes.room_codes["rc_make"] = [] {
        eng::instance_create_depth<A>(0, 0, 0)->tag = "by code";
    };
    const int next = sim.add_room("room 8 next\nsize 160 96\ncreation rc_make\n"
                                  "instance obj_c 0 0\ninstance obj_a 0 0\ninstance obj_b 0 0\n");
    sim.create<Probe<60>>(0, 0)->tag = "kept"; // the highest type number
    eng::room_goto(next);
    // Three runs are needed: this one ends with the room change, the next lets C make one more A,
    // and the last one, with the log cleared, records the order with all six in place.
    sim.run();
    bool made = false;
    eng::first<C>()->on_step = [&made](C&) {
        // std::exchange returns the old flag and sets it, so C makes an instance in its first Step
        // only, though the hook runs in every frame.
        if (!std::exchange(made, true)) eng::instance_create_depth<A>(0, 0, 0)->tag = "made";
    };
    sim.run();
    events.clear();
    sim.run();
    // p30, p10, p20 is the order of the room text and not of the type numbers. The two instances
    // made by code follow in the order they were made.
    EXPECT_EQ(ending_with(events, ":step"), (Entries{"kept:step", "p30:step", "p10:step",
                                                     "p20:step", "by code:step", "made:step"}));
}

TEST_F(Rooms, ViewFollowsInsideBordersClampedToTheRoom) {
    sim.room_text(kRoom); // view 80 by 48 in a 160 by 96 room, borders 20 and 10
    auto* a = eng::first<A>();
    auto& v = sim.world().views[0];
    a->x = 70;
    a->y = 20;
    sim.run();
    EXPECT_EQ(v.x, 10) << "right border: 70 + 20 - 80";
    // y 20 lies between the borders at 10 and 48 - 10 = 38, so the view has no reason to move
    // down.
    EXPECT_EQ(v.y, 0);
    // The border alone would ask for 200 + 20 - 80 = 140, but the last place where the view fits
    // is 160 - 80 = 80.
    a->x = 200;
    sim.run();
    EXPECT_EQ(v.x, 80) << "clamped to the room";
    // Now the left border asks for 0 - 20 = -20, which is held at 0.
    a->x = 0;
    sim.run();
    EXPECT_EQ(v.x, 0);
}

TEST_F(Rooms, GameRestartClearsEverythingAndStartsTheFirstRoom) {
    sim.room_text(kRoom);
    sim.create<Keeper>(0, 0);
    bool restarted = false;
    sim.world().on_restart = [&] { restarted = true; };
    eng::game_restart();
    sim.run();
    EXPECT_TRUE(restarted);
    EXPECT_EQ(sim.room(), 7);
    // The test made the Keeper and the room text does not place one, so it cannot come back as A
    // does when room 7 starts again.
    EXPECT_EQ(eng::instance_number<Keeper>(), 0) << "even persistent ones go";
    EXPECT_EQ(eng::instance_number<A>(), 1);
}

TEST_F(Rooms, ObjectSpritesComeFromTheDataPackage) {
    auto& w = sim.world();
    std::vector<std::string> errors;
    eng::parse_object_sprites("# comment\nobj_b 9\nobj_a spr_test_2\r\nobj_nothing 9\nobj_c 777\n"
                              "obj_a\n",
                              "objects.txt", w.registry, w.sprites, errors);
    EXPECT_EQ(w.registry.find("obj_b")->sprite, 9);
    EXPECT_EQ(w.registry.find("obj_a")->sprite, 2) << "by sprite name";
    EXPECT_EQ(sim.create<B>(0, 0)->sprite_index, 9) << "new instances start with it";
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_EQ(errors[0], "objects.txt:4: unknown object 'obj_nothing'");
    EXPECT_EQ(errors[1], "objects.txt:5: unknown sprite '777'");
    EXPECT_EQ(errors[2], "objects.txt:6: expected 'OBJECT SPRITE'");
}

TEST_F(Rooms, AnObjectTableWithoutEntriesIsReported) {
    auto& w = sim.world();
    std::vector<std::string> errors;
    // Neither a comment nor a blank line is an entry. The fault concerns the whole text, so its
    // message carries no line number.
    eng::parse_object_sprites("# every object drawn as nothing\n\n", "objects.txt", w.registry,
                              w.sprites, errors);
    EXPECT_EQ(errors, (std::vector<std::string>{
                          "objects.txt: holds no 'OBJECT SPRITE' line; no object has its sprite"}));
}

TEST_F(Rooms, TileLayerFromDecorAndTerrain) {
    std::vector<std::string> errors;
    const eng::Room r = eng::parse_room("room 9 tiles\nsize 64 32\ntileset spr_town\n"
                                        "legend # obj_solid tile=0\nlegend w - tile=3\n"
                                        "decor\n.w..\nend\nterrain\n....\n##..\nend\n",
                                        "t.room", {}, {}, errors);
    ASSERT_TRUE(errors.empty()) << errors[0];
    EXPECT_EQ(r.tileset, "spr_town");
    // One decor tile and two terrain tiles: the w in column 1 lands at x 16, and the ## in row 1
    // gives tiles at x 0 and 16, both at y 16.
    ASSERT_EQ(r.tiles.size(), 3u);
    EXPECT_EQ(r.tiles[0].x, 16) << "decor first";
    EXPECT_EQ(r.tiles[0].frame, 3);
    EXPECT_EQ(r.tiles[1].y, 16);
    EXPECT_EQ(r.tiles[2].x, 16) << "a tile per cell though the instance is one run";
    ASSERT_EQ(r.instances.size(), 1u) << "a tile-only legend places nothing";
    EXPECT_EQ(r.instances[0].object, "obj_solid");
}

TEST_F(Rooms, TilesNeedATileset) {
    std::vector<std::string> errors;
    eng::parse_room("room 9 t\nlegend w - tile=1\nlegend x -\ndecor\nw\nend\n", "t.room", {}, {},
                    errors);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0], "t.room:3: expected 'legend CHAR OBJECT|- [single] [tile=FRAME]'");
    EXPECT_EQ(errors[1], "t.room:1: tiles without a 'tileset'");
}

TEST(SpriteTable, PlaybackRateField) {
    eng::SpriteTable t;
    std::vector<std::string> errors;
    // The refused second entry does not undo the first, which keeps its fractional speed.
    t.parse_table("7 spr_intro frames=30 size=8x8 speed=0.01\n8 spr_bad size=8x8 speed=0\n",
                  "sprites.txt", errors);
    ASSERT_NE(t.find(7), nullptr);
    EXPECT_DOUBLE_EQ(t.find(7)->speed, 0.01);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "sprites.txt:2: speed must be above 0");
}
