// The rafts' ferry cycle (docks, the 900-frame wait, boarding, the fade stop), the lava raft's
// mirrored directions, the falls' hold and the spawners that make each room's raft.
#include "tests/game/world/platform_fixture.hpp"

#include "game/assets/rooms.hpp"
#include "game/common/fade.hpp"
#include "game/common/player.hpp"
#include "game/world/autodoors.hpp"

namespace worldtest {
namespace {

using game::obj_lava_raft, game::obj_raft, game::raft_rules, game::raft_spawn_left,
    game::raft_spawn_right;

// A river: water on a rail whose top is 200, dock A at x 100..115 and dock B at 500..515. A raft
// resting on it has y 192 and its box from x - 24 to x + 23.
class Rafts : public PlatformTest {
public:
    // The docks fill rows 184 to 199, the same rows as the box of a raft resting on the rail, so a
    // raft meets a dock as soon as their columns overlap.
    static std::string river() { return guide(0, 200, 1280) + dock_a(100, 184) + dock_b(500, 184); }
    // The number decides which rules apply: the falls' hold needs that area's own room number,
    // while 900 gives a plain river. The extra lines follow the river's, so their instances come
    // after the docks in the room.
    void lay_river(int number = 900, const std::string& name = "platform_test",
                   const std::string& more = "") {
        lay(river() + more, 1280, 480, number, name);
    }
    // Puts a raft straight into the room without a spawner, so no spawner's created flag changes.
    // The depth is the one the spawners give their rafts.
    template <class R = obj_raft> R* raft(double x, double y = 192) {
        return static_cast<R*>(make(R::number, x, y, -101));
    }
    // The real hero standing on the raft's top.
    game::obj_player* board(const eng::Instance& r, double dx = 0) {
        auto* h = static_cast<game::obj_player*>(make(game::obj_player::number, r.x + dx, 0));
        // The bracket is the distance from the hero's origin to its bottom row, which does not
        // depend on where it stands. With the raft at y 192 its top is 184, so the hero's bottom
        // row lands on 183, touching but not overlapping.
        h->y = r.bbox_top() - 1 - (h->bbox_bottom() - h->y);
        return h;
    }
    // Frames run until the raft's x stops changing for a frame; the number run.
    int until_still(const eng::Instance& r, int limit = 2000) {
        // The count includes the still frame itself, so a raft already at rest gives 1 and a run
        // of n moves gives n + 1. Reaching the limit gives -1, which fails the callers'
        // greater-than checks.
        for (int f = 1; f <= limit; ++f) {
            const double x0 = r.x;
            sim.run(1);
            if (r.x == x0) return f;
        }
        return -1;
    }
};

TEST_F(Rafts, NewRaftAtDockALeavesAtOnceAndWaits900FramesAtDockB) {
    lay_river();
    obj_raft* r = raft(110); // its box meets dock A
    sim.run(1);
    EXPECT_EQ(r->x, 111) << "alone at dock A with its timer out: off at once";
    EXPECT_TRUE(r->automove);
    // dock B's left edge is 500: the box meets it at x 477
    sim.run(365);
    // 111 plus 365 moves is 476, where the right edge is 499, one pixel short of the dock.
    EXPECT_EQ(r->x, 476);
    sim.run(1);
    // This is the frame of the arrival. The next 900 frames are the wait, the first of them arming
    // the timer, so the raft moves again in frame armed + 901.
    const long armed = sim.frame();
    EXPECT_EQ(r->x, 477) << "moved onto the dock in the frame before the arming";
    for (int f = 1; f <= 900; ++f) {
        sim.run(1);
        ASSERT_EQ(r->x, 477) << "waiting, frame " << f << " counting the arming frame as 1";
        ASSERT_TRUE(r->player_stopped);
    }
    sim.run(1);
    EXPECT_EQ(sim.frame() - armed, 901);
    EXPECT_EQ(r->x, 476) << "off in the 901st frame";
    EXPECT_TRUE(r->automove);
    // and back at dock A it waits 900 frames too: dock B armed the timer last
    EXPECT_GT(until_still(*r), 300);
    EXPECT_EQ(r->bbox_left(), 115);
    EXPECT_FALSE(r->touch_timer_set);
    EXPECT_FALSE(r->player_stopped);
    // 899 and not 900, because the still frame that ended until_still was already the first frame
    // of this wait.
    sim.run(899);
    EXPECT_EQ(r->bbox_left(), 115);
    sim.run(1);
    EXPECT_EQ(r->bbox_left(), 116) << "off again in the 901st frame";
}

TEST_F(Rafts, NewRaftAtDockBWaitsFirst) {
    lay_river();
    // The box covers 466 to 513 and so meets dock B from the start. Arriving there is not needed
    // to arm the timer, whereas a new raft at dock A finds it already out.
    obj_raft* r = raft(490);
    sim.run(900);
    EXPECT_EQ(r->x, 490);
    sim.run(1);
    EXPECT_EQ(r->x, 489);
}

// Where each raft leaves for, table by table: the lava raft runs every rule mirrored.
TEST_F(Rafts, DeparturesOfBothRafts) {
    // The rows show that player_stopped reads opposite ways at the two docks: with the hero
    // aboard, a set flag holds the raft at dock A but sends it off from dock B. The lava raft
    // mirrors the direction of travel and not this reading of the flag.
    const struct {
        const char* what;
        bool lava;
        double x;        // the raft's start
        bool hero;       // the hero aboard
        bool stopped;    // player_stopped before the Step
        double expected; // hspd after the frame's Step
    } cases[] = {
        {"obj_raft: dock A alone", false, 110, false, false, 1},
        {"obj_raft: dock A with the hero", false, 110, true, false, 1},
        {"obj_raft: dock A with the hero it brought", false, 110, true, true, 0},
        {"obj_raft: dock B with the hero", false, 490, true, true, -1},
        {"obj_raft: dock B with the hero it brought", false, 490, true, false, 0},
        {"lava raft: dock A alone", true, 110, false, false, -1},
        {"lava raft: dock A with the hero", true, 110, true, false, -1},
        {"lava raft: dock A with the hero it brought", true, 110, true, true, 0},
        {"lava raft: dock B with the hero", true, 490, true, true, 1},
        {"lava raft: dock B with the hero it brought", true, 490, true, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        lay_river();
        // The two raft classes are cast to their shared base so that both branches have one type
        // and the flag can be set the same way for either.
        raft_rules* r = c.lava ? static_cast<raft_rules*>(raft<obj_lava_raft>(c.x))
                               : static_cast<raft_rules*>(raft(c.x));
        r->player_stopped = c.stopped;
        if (c.hero) board(*r);
        sim.run(1);
        EXPECT_DOUBLE_EQ(r->hspd, c.expected);
        EXPECT_EQ(r->x, c.x + c.expected) << "moved by it in the same frame";
    }
    // dock B alone after the wait
    for (bool lava : {false, true}) {
        SCOPED_TRACE(lava ? "lava raft at dock B" : "obj_raft at dock B");
        lay_river();
        raft_rules* r = lava ? static_cast<raft_rules*>(raft<obj_lava_raft>(490))
                             : static_cast<raft_rules*>(raft(490));
        // 900 frames of waiting and the one in which the raft leaves; a frame less would still
        // find hspd 0.
        sim.run(901);
        EXPECT_DOUBLE_EQ(r->hspd, lava ? 1 : -1);
    }
}

TEST_F(Rafts, FerriesTheHeroAcrossAndBackAgain) {
    lay_river();
    obj_raft* r = raft(300); // at rest between the docks
    sim.run(5);
    EXPECT_EQ(r->x, 300);
    auto* h = board(*r);
    sim.run(1);
    EXPECT_EQ(r->x, 300) << "boarding is seen in this frame, the move starts in the next";
    EXPECT_TRUE(r->touching_player);
    sim.run(1);
    EXPECT_EQ(r->x, 301);
    // Taken after the first moved frame, so the comparison at the far dock covers the ride from
    // 301 to 477 and the stop, but not the setting off.
    const double dx = h->x - r->x;
    EXPECT_GT(until_still(*r), 170);
    EXPECT_EQ(r->x, 477) << "stopped on dock B with the hero";
    EXPECT_EQ(h->x - r->x, dx) << "carried the whole way";
    sim.run(300);
    EXPECT_EQ(r->x, 477) << "the hero it brought does not send it back";
    // stepping off and on again does
    h->x = 560;
    // The frame without the hero matters: it sets player_stopped, and with a hero aboard dock B
    // sends the raft off only when that flag is set.
    sim.run(1);
    EXPECT_TRUE(r->player_stopped);
    h->x = r->x + dx;
    h->y = r->bbox_top() - 1 - (h->bbox_bottom() - h->y);
    sim.run(1);
    EXPECT_EQ(r->x, 476) << "boarding at dock B sends it left in the same frame";
    until_still(*r);
    EXPECT_EQ(r->bbox_left(), 115) << "and it stops on dock A";
    EXPECT_EQ(h->x - r->x, dx);
}

TEST_F(Rafts, AboardMeansWithinFourPixelsAbove) {
    for (int gap : {0, 3, 4}) {
        SCOPED_TRACE(testing::Message() << "gap " << gap);
        lay_river();
        obj_raft* r = raft(300);
        stand_in<StillHero>(game::obj_player::number);
        auto* h = make(game::obj_player::number, 300, 0);
        // The gap counts the empty rows between hero and raft. The raft's top is 184, so gap 0
        // puts the hero's bottom row on 183, gap 3 on 180, which still counts as aboard, and gap 4
        // on 179, which does not.
        h->y = r->bbox_top() - 1 - gap - (h->bbox_bottom() - h->y);
        sim.run(1);
        EXPECT_EQ(r->touching_player, gap < 4);
    }
}

TEST_F(Rafts, FadeStopsItBetweenTheDocksButNotAtOne) {
    lay_river();
    obj_raft* away = raft(300);
    // The state of a raft under way is set by hand, so staying at 300 shows the fade's stop; a
    // raft without it would rest there anyway.
    away->automove = true;
    away->hspd = 1;
    obj_raft* docked = raft(110);
    make(game::obj_fade::number, 0, 0, -1000);
    sim.run(1);
    EXPECT_EQ(away->x, 300);
    EXPECT_EQ(docked->x, 111) << "dock A's rule comes after the fade stop";
}

TEST_F(Rafts, TimerRunsWhileTheHeroIsAboardAwayFromTheDocks) {
    lay_river();
    obj_raft* r = raft(300);
    r->touch_timer = 50;
    board(*r);
    // One count a frame takes the timer from 50 to 40. The raft is still far from dock B after ten
    // frames, so no dock rule touches the timer.
    sim.run(10);
    EXPECT_DOUBLE_EQ(r->touch_timer, 40);
}

TEST_F(Rafts, AbandonedBetweenTheDocksItDriftsOn) {
    lay_river();
    obj_raft* r = raft(300);
    auto* h = board(*r);
    sim.run(5);
    h->x = 1000; // the hero jumps off, leaving hspd 1 behind
    // The first five frames gave four moves, since boarding is only noticed in the first, so the
    // raft is at 304 here and 20 more pixels bring it to 324.
    sim.run(20);
    EXPECT_FALSE(r->touching_player);
    EXPECT_DOUBLE_EQ(r->hspd, 1);
    EXPECT_EQ(r->x, 324);
}

class FallsHold : public Rafts {
public:
    // The right spawner stands at x 900, well away from both docks and the raft's path. Leaving it
    // out gives the same room with no spawner for the hold to find.
    void lay_falls(bool with_right = true) {
        lay_river(game::rooms::quillmere_falls_area_1, "quillmere_falls_area_1",
                  with_right ? cell("raft_spawn_right", 900, 40) : "");
    }
};

TEST_F(FallsHold, RaftFromTheRightDrivesToDockAAndHoldsTillReleased) {
    lay_falls();
    // The raft below is made by the test and not by the spawner, so the flag has to be set by
    // hand. Without it the raft would stay at rest, as the next test shows.
    eng::first<raft_spawn_right>()->created = true;
    obj_raft* r = raft(300);
    sim.run(10);
    EXPECT_EQ(r->x, 290) << "left at a pixel a frame, with nobody aboard";
    until_still(*r);
    EXPECT_EQ(r->bbox_left(), 115);
    EXPECT_TRUE(r->player_stopped);
    board(*r);
    sim.run(100);
    EXPECT_EQ(r->bbox_left(), 115) << "held with the hero aboard too";
    // released while nobody is aboard: dock A's rule sends it off at once
    eng::instance_destroy(game::obj_player::number);
    // A frame passes with the hero gone and the hold still on, so the release that follows finds
    // an empty raft.
    sim.run(1);
    r->scripted_left = true;
    sim.run(1);
    EXPECT_DOUBLE_EQ(r->hspd, 1);
    EXPECT_TRUE(r->automove);
    EXPECT_EQ(r->bbox_left(), 116);
}

TEST_F(FallsHold, NoHoldWithoutARaftMadeOnTheRight) {
    // The first pass has no right spawner and the second has one whose created flag is still
    // unset; neither is enough for a hold.
    for (bool with_right : {false, true}) {
        SCOPED_TRACE(with_right ? "right spawner waiting" : "no right spawner");
        lay_falls(with_right);
        obj_raft* r = raft(300);
        sim.run(10);
        EXPECT_EQ(r->x, 300) << "at rest";
    }
    lay_river(); // another room: no hold whatever the spawner did
    // The plain river holds no spawner, so one is made here and marked as used. That leaves the
    // room number as the one condition of the hold that is not met.
    make(raft_spawn_right::number, 900, 40);
    eng::first<raft_spawn_right>()->created = true;
    obj_raft* r = raft(300);
    sim.run(10);
    EXPECT_EQ(r->x, 300);
}

TEST_F(FallsHold, LavaRaftIsNeverHeld) {
    lay_falls();
    eng::first<raft_spawn_right>()->created = true;
    obj_lava_raft* r = raft<obj_lava_raft>(300);
    // With the same setup an obj_raft has reached 290 after these ten frames.
    sim.run(10);
    EXPECT_EQ(r->x, 300);
}

class Spawners : public Rafts {
public:
    // Both spawners in a room of that number, 200 pixels apart.
    void lay_spawners(int number) {
        lay(cell("raft_spawn_left", 100, 300) + cell("raft_spawn_right", 300, 300), 1280, 480,
            number, "raft_room");
    }
    // The spawner must already be in the room, because the lookup's result is dereferenced
    // unchecked.
    void touch(const char* spawner) { hero_on(*sim.world().first(number(spawner))); }
    // Both kinds are gathered, so a raft of the wrong kind or a second one of either kind shows up
    // in the count.
    std::vector<eng::Instance*> rafts() {
        auto all = sim.world().instances_of(obj_raft::number);
        auto lava = sim.world().instances_of(obj_lava_raft::number);
        all.insert(all.end(), lava.begin(), lava.end());
        return all;
    }
};

TEST_F(Spawners, OneRaftPerRoomAtItsTablePointAndDepth) {
    for (const game::RaftRoom& row : game::raft_rooms()) {
        for (bool right : {false, true}) {
            SCOPED_TRACE(testing::Message() << "room " << row.room << (right ? " right" : " left"));
            lay_spawners(row.room);
            touch(right ? "raft_spawn_right" : "raft_spawn_left");
            sim.run(1);
            auto made = rafts();
            ASSERT_EQ(made.size(), 1u);
            EXPECT_EQ(made[0]->object_index, row.lava ? obj_lava_raft::number : obj_raft::number);
            EXPECT_EQ(made[0]->x, right ? row.right_x : row.left_x);
            EXPECT_EQ(made[0]->y, right ? row.right_y : row.left_y);
            EXPECT_EQ(made[0]->depth, -101);
            // the other spawner, touched now, makes nothing
            touch(right ? "raft_spawn_left" : "raft_spawn_right");
            sim.run(5);
            EXPECT_EQ(rafts().size(), 1u);
            const int doors = eng::instance_number(game::obj_autodoor_area_1_to_area_2::number);
            // The door comes with the left spawner's raft. In the right-hand pass the left spawner
            // is touched as well, but second, so it makes neither raft nor door and the count
            // stays 0.
            EXPECT_EQ(doors, !right && row.room == game::rooms::quillmere_falls_area_1 ? 1 : 0);
        }
    }
}

TEST_F(Spawners, LeftSpawnerOfTheFallsMakesItsDoorEvenBesideAnother) {
    lay_spawners(game::rooms::quillmere_falls_area_1);
    make(game::obj_autodoor_area_1_to_area_2::number, 0, 0, -100);
    touch("raft_spawn_left");
    sim.run(1);
    ASSERT_EQ(eng::instance_number(game::obj_autodoor_area_1_to_area_2::number), 2);
    // The door at 0, 0 was made first, so index 1 is the spawner's own.
    const eng::Instance* d =
        sim.world().instances_of(game::obj_autodoor_area_1_to_area_2::number)[1];
    EXPECT_EQ(d->x, 612);
    EXPECT_EQ(d->y, 142);
    EXPECT_EQ(d->depth, -100);
}

TEST_F(Spawners, TouchingBothInOneFrameTheFirstInOrderWins) {
    // Both spawners lie on the same spot, so a hero put on one touches the other too. The right
    // one's line comes first, which makes it step first.
    lay(cell("raft_spawn_right", 100, 300) + cell("raft_spawn_left", 100, 300), 1280, 480,
        game::rooms::ashmere_area_1, "raft_room");
    touch("raft_spawn_left");
    sim.run(1);
    ASSERT_EQ(rafts().size(), 1u);
    EXPECT_EQ(rafts()[0]->x, 656) << "the right spawner steps first here";
}

TEST_F(Spawners, DoNothingOutsideARaftRoomOrAlone) {
    lay_spawners(900);
    touch("raft_spawn_left");
    sim.run(3);
    EXPECT_TRUE(rafts().empty()) << "not a raft room";
    // This number does belong to a raft room, so the missing right spawner is what keeps the left
    // one idle here.
    lay(cell("raft_spawn_left", 100, 300), 1280, 480, game::rooms::ashmere_area_1, "raft_room");
    touch("raft_spawn_left");
    sim.run(3);
    EXPECT_TRUE(rafts().empty()) << "no spawner of the other kind";
}

} // namespace
} // namespace worldtest
