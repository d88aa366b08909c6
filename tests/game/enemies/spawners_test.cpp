// The flyer spawners' clock and count, the wave triggers, and the room spawners: every wave of
// the table, the chained, shared, conditional, self-placing and replacing spawners.
#include "tests/game/enemies/enemy_fixture.hpp"

#include "game/assets/rooms.hpp"
#include "game/enemies/wave_table.hpp"
#include "game/objects.hpp"

#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace enemytest {
namespace {

using game::enemy_spawn_parent, game::enemy_spawn_trigger_a, game::enemy_spawn_trigger_b,
    game::enemy_spawn_trigger_c, game::flying_enemy_spawn_parent;

class Spawners : public EnemyTest {
protected:
    // The frames in which a new instance of the object appeared, over n frames.
    std::vector<int> releases(int object, int frames) {
        // Frames are numbered from 1 at each call, so a caller that continues a run adds the
        // frames already gone. A frame is listed when the count has grown by its end; two made
        // together still give one entry.
        std::vector<int> out;
        for (int f = 1; f <= frames; ++f) {
            const int before = count(object);
            sim.run(1);
            if (count(object) > before) out.push_back(f);
        }
        return out;
    }
    // Stands in for the hero's touch: a trigger signals by being gone, so destroying the instances
    // of all three letters has the same effect as walking over them.
    void touch_all_triggers() {
        for (int t : {enemy_spawn_trigger_a::number, enemy_spawn_trigger_b::number,
                      enemy_spawn_trigger_c::number})
            sim.world().for_each(t, [](eng::Instance& i) { i.instance_destroy(); });
    }
    // What a creation left: object, where and at which depth it was made.
    struct Made {
        // Equality lets whole vectors be compared, order included, and the stream operator makes a
        // failed comparison print names and places instead of raw bytes.
        std::string object;
        double x, y, depth;
        bool operator==(const Made&) const = default;
        friend std::ostream& operator<<(std::ostream& o, const Made& m) {
            return o << m.object << " (" << m.x << ", " << m.y << ") at " << m.depth;
        }
    };
    // Appends what was made after instance `last`, and moves `last` on.
    void record_made(std::vector<Made>& out, int& last) {
        for (eng::Instance* i : sim.world().all_instances()) {
            // Ids serve as a high-water mark. As `last` moves on inside the loop, instances have
            // to come in rising id order; one listed after a higher id would be passed over.
            if (i->id <= last) continue;
            // xstart and ystart are the place of creation, so something that has moved since still
            // compares equal to its table row.
            out.push_back({std::string(game::find_object(i->object_index)->name), i->xstart,
                           i->ystart, i->depth});
            last = i->id;
        }
    }
};

TEST_F(Spawners, AFlyerSpawnerReleasesAtStep180AndEvery360AfterUntilItsCountIsSpent) {
    room(640, 480, "");
    // The number has to be queued before make, because the spawner draws its spawn_count as it is
    // created.
    sim.scripted_random({8});
    auto* s = dynamic_cast<flying_enemy_spawn_parent*>(
        make("flying_enemy_spawn_gryfel_small_left", 320, 100));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->spawn_count, 8);
    EXPECT_EQ(s->enemy, number("obj_gryfel_small_l"));
    const int flyer = number("obj_gryfel_small_l");
    std::vector<int> at = releases(flyer, 180);
    // Looked up right after frame 180, while the first flyer is new; later it may have left the
    // room.
    const auto* first = dynamic_cast<game::FlyingKind*>(eng::world().first(flyer));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->xstart, 320);
    EXPECT_EQ(first->ystart, 100);
    EXPECT_EQ(first->depth, -200);
    EXPECT_EQ(first->flipped, -1) << "a left spawner's flyer flies left";
    // The second call starts again at frame 1, hence the 180 added back: its 360 is frame 540. The
    // run goes on to frame 3100, past 180 + 8 * 360 = 3060, where a ninth release would fall if
    // the count of eight were not spent.
    for (int f : releases(flyer, 2920))
        at.push_back(180 + f);
    EXPECT_EQ(at, (std::vector<int>{180, 540, 900, 1260, 1620, 1980, 2340, 2700}));
    EXPECT_EQ(s->spawn_count, 0);
}

TEST_F(Spawners, EverySpawnerTypeReleasesItsFlyerOnItsSteps) {
    // A spawner's name, its object number and the number of the flyer it makes. The literal
    // numbers pin the object table, so renumbering objects means changing these rows.
    struct Type {
        const char* spawner;
        int number, flyer;
    };
    // clang-format off
    const Type types[] = {
        {"flying_enemy_spawn_gryfel_small_right", 226, 231}, {"flying_enemy_spawn_gryfel_small_left", 227, 232},
        {"flying_enemy_spawn_gryfel_left", 228, 233}, {"flying_enemy_spawn_gryfel_right", 229, 230},
        {"flying_enemy_spawn_cinderwyrm_left", 234, 238}, {"flying_enemy_spawn_cinderwyrm_right", 235, 237},
        {"flying_enemy_spawn_duskbat_right", 239, 241}, {"flying_enemy_spawn_duskbat_left", 240, 242},
        {"flying_enemy_spawn_quillmere_right", 243, 245}, {"flying_enemy_spawn_quillmere_left", 244, 246},
        {"flying_enemy_spawn_vimbles_right", 247, 250}, {"flying_enemy_spawn_vimbles_left", 248, 249},
        {"flying_enemy_spawn_ghoulkin_left", 251, 254}, {"flying_enemy_spawn_ghoulkin_right", 252, 253},
        {"flying_enemy_spawn_shadewisp_yellow_left", 255, 260}, {"flying_enemy_spawn_shadewisp_yellow_right", 256, 259},
        {"flying_enemy_spawn_shadewisp_green_left", 257, 261}, {"flying_enemy_spawn_shadewisp_green_right", 258, 262},
        {"flying_enemy_spawn_red_stingwing_left", 263, 268}, {"flying_enemy_spawn_red_stingwing_right", 264, 267},
        {"flying_enemy_spawn_purple_Stingwing_right", 265, 269}, {"flying_enemy_spawn_purple_Stingwing_left", 266, 270},
        {"flying_enemy_spawn_flying_fish_left", 271, 274}, {"flying_enemy_spawn_flying_fish_right", 272, 273},
        {"flying_enemy_spawn_wingfiend_left", 275, 277}, {"flying_enemy_spawn_wingfiend_right", 276, 278},
        {"flying_enemy_spawn_cryptwisps_left", 279, 281}, {"flying_enemy_spawn_cryptwisps_right", 280, 282},
        {"flying_enemy_spawn_gargoyles_left", 283, 287}, {"flying_enemy_spawn_gargoyles_right", 284, 286},
        {"flying_enemy_spawn_glowmote_left", 288, 290}, {"flying_enemy_spawn_glowmote_right", 289, 291},
        {"flying_enemy_spawn_flying_snake_left", 292, 295}, {"flying_enemy_spawn_flying_snake_right", 293, 294},
    };
    // clang-format on
    // Every type at once in one room: a spawner makes no kind but its own, and no two types
    // share a flyer, so the frames in which a kind is made are its spawner's releases.
    room(640, 480, "");
    // One 2 is queued for each spawner, drawn as the loop below creates them.
    sim.scripted_random(std::vector<double>(std::size(types), 2));
    int last = 0;
    for (const Type& t : types) {
        SCOPED_TRACE(t.spawner);
        EXPECT_EQ(number(t.spawner), t.number);
        auto* s = dynamic_cast<flying_enemy_spawn_parent*>(make(t.number, 320, 100));
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->enemy, t.flyer);
        EXPECT_EQ(s->spawn_count, 2);
        // Ends up as the id of the last spawner; what has a higher id afterwards was made during
        // the run.
        last = s->id;
    }
    struct Release {
        int frame;
        double x, y, depth, flipped;
    };
    std::map<int, std::vector<Release>> made; // flyer -> its releases
    // 1000 frames reach beyond 900, when a third release would come, so two entries also prove
    // that the count of two ends the series.
    for (int f = 1; f <= 1000; ++f) {
        sim.run(1);
        for (eng::Instance* i : sim.world().all_instances()) {
            if (i->id <= last) continue;
            last = i->id;
            const auto* flyer = dynamic_cast<game::FlyingKind*>(i);
            // An instance that is not a FlyingKind is recorded with flipped 0, which fails the
            // facing check whichever way its spawner points.
            made[i->object_index].push_back(
                {f, i->xstart, i->ystart, i->depth, flyer ? flyer->flipped : 0});
        }
    }
    for (const Type& t : types) {
        SCOPED_TRACE(t.spawner);
        // Indexing the map adds an empty list for a flyer that was not made. The comparison with
        // {180, 540} then reports it, and the continue keeps got[0] from being read.
        const std::vector<Release>& got = made[t.flyer];
        std::vector<int> at;
        at.reserve(got.size());
        for (const Release& r : got)
            at.push_back(r.frame);
        EXPECT_EQ(at, (std::vector<int>{180, 540}));
        if (got.empty()) continue;
        EXPECT_EQ(got[0].x, 320);
        EXPECT_EQ(got[0].y, 100);
        EXPECT_EQ(got[0].depth, -200);
        EXPECT_EQ(got[0].flipped, std::string(t.spawner).ends_with("_left") ? -1 : 1);
    }
}

TEST_F(Spawners, AWaveMadeSpawnerCountsFromItsOwnFirstStepAndTwinsReleaseTogether) {
    room(640, 480, "",
         "instance enemy_spawn_quolmar_6 24 24\n"
         "instance enemy_spawn_trigger_a 600 400\n"
         "instance enemy_spawn_trigger_b 560 400\n");
    const int flyer = number("obj_gryfel_small_r");
    sim.run(100);
    ASSERT_EQ(count("flying_enemy_spawn_gryfel_small_right"), 0);
    // Two values for two spawners: the wave about to come makes a pair, and each draws its count
    // of three when it is created. Queued here, after the idle 100 frames and before the trigger
    // goes.
    sim.scripted_random({3, 3});
    // Trigger b alone is removed. Trigger a stays, which holds back the wave of that letter for
    // the rest of the test.
    sim.world().for_each(enemy_spawn_trigger_b::number,
                         [](eng::Instance& i) { i.instance_destroy(); });
    std::map<int, int> made; // frame after the touch -> flyers new in it
    // The spawners are made in frame 1 and run their Step 180 in frame 181. Then come 541 and 901;
    // a fourth pair would be due at 1261, inside the 1300 frames, so its absence shows the count
    // was used up.
    for (int f = 1; f <= 1300; ++f) {
        const int before = count(flyer);
        sim.run(1);
        if (count(flyer) > before) made[f] = count(flyer) - before;
    }
    EXPECT_EQ(count("flying_enemy_spawn_gryfel_small_right"), 2);
    // made in the frame of the touch, each runs its first Step in the next
    EXPECT_EQ(made, (std::map<int, int>{{181, 2}, {541, 2}, {901, 2}}));
}

TEST_F(Spawners, ACountOfNoneReleasesNothingAndTheRoomsCodeSetsTwo) {
    room(640, 480, "");
    // With a count of 0 the 600 frames cover both the first release time, 180, and the second,
    // 540, without a flyer.
    sim.scripted_random({0});
    make("flying_enemy_spawn_duskbat_right", 320, 100);
    EXPECT_TRUE(releases(number("obj_duskbat_r"), 600).empty());
    // The draw would give eight, but the instance's own code from the room sets two. Had the eight
    // stood, 900 and 1260 would be in the list as well.
    sim.scripted_random({8});
    room(640, 480, "", "instance flying_enemy_spawn_gryfel_small_left 384 48 code=spawn_count_2\n");
    EXPECT_EQ(releases(number("obj_gryfel_small_l"), 1300), (std::vector<int>{180, 540}));
}

TEST_F(Spawners, ATriggerGoesAtTheHerosTouchOnly) {
    room(640, 480, "");
    auto* t = make(enemy_spawn_trigger_a::number, 200, 200, 0);
    const int id = t->id;
    auto* h = hero(400, 200);
    // The attack box lies right on the trigger while the hero is 200 pixels away, so a trigger
    // that answered to anything of the hero's would go in these two Steps.
    make(obj_player_attack::number, 200, 200); // the hero's other boxes do not count
    sim.run(2);
    EXPECT_TRUE(alive(id));
    put(*h, 210, 200);
    sim.run(1);
    EXPECT_FALSE(alive(id));
}

// The order in which a spawner's waves come when every trigger goes as soon as it stands: a
// chained wave waits a frame for the trigger its wave made.
const std::map<std::string, std::string> wave_order = {
    {"enemy_spawn_presklin_area_1", "ab"},
    {"enemy_spawn_presklin_area_3", "abc"},
    {"enemy_wcaves_2", "acb"},
};

TEST_F(Spawners, EveryWaveOfEveryRoomSpawnerInAnEmptyRoom) {
    // Pins the size of the table, so a spawner added or lost is noticed here before its waves are
    // compared.
    EXPECT_EQ(std::size(game::waves::spawners), 28u);
    int made_total = 0;
    for (const game::WaveSpawner& sp : game::waves::spawners) {
        SCOPED_TRACE(std::string(sp.name));
        room(2000, 1000, "");
        const int spawner = make(sp.name, 24, 24, 0)->id;
        std::vector<Made> got;
        int last = spawner;
        // Takes in what the spawner made in its Create, before a Step has run; these come first,
        // like the create rows in the expected list.
        record_made(got, last);
        // Each round runs a Step, notes what came, then clears the triggers. A wave whose letter
        // has no trigger standing comes in the next Step, so four rounds leave time for a chain
        // such as a, b, c, where one wave makes the next one's trigger.
        for (int f = 0; f < 4; ++f) {
            sim.run(1);
            record_made(got, last);
            touch_all_triggers();
        }
        // what the table says, wave by wave in their order of release
        std::vector<Made> want;
        // Appends the rows of this spawner for one moment of release, in table order. The
        // comparison is of ordered lists, so the order of rows within a wave matters too.
        auto add = [&](game::WaveWhen when) {
            for (const game::WaveRow& r : game::waves::rows)
                if (r.spawner == sp.name && r.when == when)
                    want.push_back({std::string(r.object), r.x, r.y, r.depth});
        };
        add(game::WaveWhen::create);
        const auto order = wave_order.find(std::string(sp.name));
        // Takes the letters as a, b, c unless wave_order names the spawner. In enemy_wcaves_2 the
        // b wave waits for a trigger, so c overtakes it.
        for (char c : order == wave_order.end() ? std::string("abc") : order->second)
            add(c == 'a' ? game::WaveWhen::a : c == 'b' ? game::WaveWhen::b : game::WaveWhen::c);
        add(game::WaveWhen::end_step);
        EXPECT_EQ(got, want);
        made_total += static_cast<int>(got.size());
        // every kind the waves bring is built, but the heavy walker and the raft's door
        for (eng::Instance* i : sim.world().all_instances()) {
            // Leaves out the spawner itself and whatever was in the room before it.
            if (i->id <= spawner) continue;
            const std::string name(game::find_object(i->object_index)->name);
            if (name == "obj_cragsaurs_r" || name == "obj_autodoor_area_2_to_area_1") continue;
            // The cast gives null for a kind with a class of its own; an instance that is still an
            // Unbuilt is reported by name.
            EXPECT_EQ(dynamic_cast<game::Unbuilt*>(i), nullptr) << name;
        }
        next_case();
    }
    EXPECT_EQ(made_total, 68) << "every creation of the table but the game-over triggers";
}

TEST_F(Spawners, WavesComeOnceEachAsTheHeroTouchesTheirTriggers) {
    // One trigger for each letter, spread along y 300 and far enough apart that the hero touches
    // one at a time. It starts at (800, 100), away from all three.
    room(1000, 600, "",
         "instance enemy_spawn_caldry_2 24 24\ninstance enemy_spawn_trigger_a 100 300\n"
         "instance enemy_spawn_trigger_b 300 300\ninstance enemy_spawn_trigger_c 500 300\n");
    auto* h = hero(800, 100);
    const int a = number("obj_tuskard_walk_throw_l"),
              b = number("flying_enemy_spawn_gryfel_small_left"),
              c = number("obj_tuskard_walk_throw_r");
    sim.run(3);
    EXPECT_EQ(count(a) + count(b) + count(c), 0);
    put(*h, 100, 300);
    sim.run(2);
    EXPECT_EQ(count(a), 1);
    EXPECT_EQ(count(b) + count(c), 0);
    put(*h, 500, 300); // c before b
    sim.run(2);
    EXPECT_EQ(count(c), 1);
    EXPECT_EQ(count(b), 0);
    put(*h, 300, 300);
    sim.run(2);
    EXPECT_EQ(count(b), 1);
    // Nothing is left to touch and no trigger stands, which is the very condition for a wave to
    // come; a spawner that did not remember its past waves would repeat them in these Steps.
    sim.run(5);
    EXPECT_EQ(count(a), 1) << "never again";
    EXPECT_EQ(count(c), 1);
}

TEST_F(Spawners, AWaveWaitsForEveryTriggerOfItsLetter) {
    room(1000, 600, "",
         "instance enemy_spawn_fdolv5 24 24\ninstance enemy_spawn_trigger_a 100 300\n"
         "instance enemy_spawn_trigger_a 600 300\n");
    // The hero is made on the first of two a triggers. Once that one is gone the other still
    // stands 500 pixels away and must hold the wave back.
    auto* h = hero(100, 300);
    sim.run(3);
    EXPECT_EQ(count("obj_squidlet_l"), 0);
    put(*h, 600, 300);
    sim.run(2);
    EXPECT_EQ(count("obj_squidlet_l"), 1);
}

TEST_F(Spawners, AChainedWaveNeverComesBeforeTheWaveThatMakesItsTrigger) {
    room(1000, 400, "",
         "instance enemy_spawn_presklin_area_1 24 24\n"
         "instance enemy_spawn_trigger_a 100 186\n");
    auto* h = hero(800, 100);
    sim.run(5);
    EXPECT_EQ(count("obj_hurlok_l"), 0) << "no trigger b stands, yet wave a has not come";
    // Standing here too early must do nothing: the trigger does not exist until wave a makes it,
    // and wave a still waits for the trigger at (100, 186).
    put(*h, 366, 186); // where wave a puts trigger b
    sim.run(1);
    EXPECT_EQ(count(enemy_spawn_trigger_b::number), 0) << "not yet made";
    put(*h, 100, 186);
    sim.run(1);
    // Back on the same spot after wave a's trigger has been touched, the hero meets the new
    // trigger b, and the chained wave follows within three Steps.
    put(*h, 366, 186);
    sim.run(3);
    EXPECT_EQ(count("obj_hurlok_l"), 1);
    EXPECT_EQ(count("obj_tuskard_r"), 1);
}

TEST_F(Spawners, OneTriggerReleasesBothWavesAFirst) {
    room(1000, 400, "", "instance enemy_wcaves_4 24 24\ninstance enemy_spawn_trigger_a 100 200\n");
    auto* h = hero(800, 100);
    sim.run(2);
    put(*h, 100, 200);
    sim.run(2);
    const auto* spawner = eng::world().first(number("flying_enemy_spawn_ghoulkin_left"));
    const auto* brute = eng::world().first(number("obj_frostbrute_throw_stat_r"));
    ASSERT_NE(spawner, nullptr);
    ASSERT_NE(brute, nullptr);
    // Ids rise in order of creation, so the lower one was made first, though both appear after a
    // single touch.
    EXPECT_LT(spawner->id, brute->id) << "wave a's first";
}

TEST_F(Spawners, TheRaftsDoorIsMadeOnlyWhenNoneStands) {
    for (bool door_stands : {false, true}) {
        SCOPED_TRACE(door_stands);
        room(1200, 400, "", "instance enemy_spawn_qfish_2 24 24\n");
        // The standing door has to be in place before the first Step, when the spawner releases
        // its waves and looks for one. The expected count is 1 in both cases: made when missing,
        // not doubled when present.
        if (door_stands) make("obj_autodoor_area_2_to_area_1", 48, 128);
        sim.run(2);
        EXPECT_EQ(count("obj_autodoor_area_2_to_area_1"), 1);
        // Shows that a door already there holds back nothing but the door; both duskbat spawners
        // still come.
        EXPECT_EQ(count("flying_enemy_spawn_duskbat_left"), 2) << "both waves";
        next_case();
    }
}

TEST_F(Spawners, TheReplacementComesInTheFrameTheLeftThrowerDiesOnce) {
    room(640, 240, "",
         shape("obj_solid", 0, 160, 640, 16) + "instance enemy_spawn_presklin_area_2 24 24\n");
    auto* left = enemy("obj_hurlok_throw_stat_l", 300, 144);
    sim.run(3);
    EXPECT_EQ(count("obj_hurlok_throw_stat_r"), 0);
    // The blast is made right on the thrower, which dies in the next Step. That same Step must
    // bring the replacement and remove the spawner, so one run(1) comes before all these checks.
    make(game::obj_bomb_radius::number, left->x, left->y, -300);
    sim.run(1);
    EXPECT_EQ(count("obj_hurlok_throw_stat_l"), 0);
    EXPECT_EQ(count("obj_hurlok_throw_stat_r"), 1) << "in the frame of the death";
    const auto* right = eng::world().first(number("obj_hurlok_throw_stat_r"));
    EXPECT_EQ(right->x, 94);
    EXPECT_EQ(right->y, 76);
    EXPECT_EQ(count(enemy_spawn_parent::number), 0) << "the spawner is gone";
    // Further Steps without a left thrower must not bring a second replacement.
    sim.run(5);
    EXPECT_EQ(count("obj_hurlok_throw_stat_r"), 1);
}

TEST_F(Spawners, AGameOverArmsTheSelfPlacingSpawnerAgainOneTriggerOfALetterAtATime) {
    room(1200, 400, "", "instance enemy_spawn_dashvel_area_1 24 24\n");
    // No Step has run yet, so the triggers found here were placed by the spawner's Create.
    for (int t : {enemy_spawn_trigger_a::number, enemy_spawn_trigger_b::number,
                  enemy_spawn_trigger_c::number}) {
        ASSERT_EQ(count(t), 1);
        EXPECT_EQ(eng::world().first(t)->depth, 0) << "made in its Create";
    }
    sim.run(1);
    touch_all_triggers();
    sim.run(2);
    EXPECT_EQ(count("obj_axescale_r"), 1);
    EXPECT_EQ(count("obj_gryfel_r"), 2);
    auto* spawner =
        dynamic_cast<enemy_spawn_parent*>(eng::world().first(enemy_spawn_parent::number));
    ASSERT_NE(spawner, nullptr);
    // While the flag is set the spawner runs five Steps with it. A trigger is placed only where
    // its letter has none, so the count stays at one; the depth of -200 tells these from the first
    // set, made at 0.
    g.game_over = true;
    sim.run(5);
    for (int t : {enemy_spawn_trigger_a::number, enemy_spawn_trigger_b::number,
                  enemy_spawn_trigger_c::number}) {
        EXPECT_EQ(count(t), 1) << "one of each letter, however many Steps";
        EXPECT_EQ(eng::world().first(t)->depth, -200);
    }
    // The created flags have to be cleared along with the new triggers, or the waves would count
    // as already given and touching them again would bring nothing.
    EXPECT_FALSE(spawner->created_a);
    EXPECT_FALSE(spawner->created_b);
    EXPECT_FALSE(spawner->created_c);
    g.game_over = false;
    sim.run(3);
    EXPECT_EQ(count("obj_axescale_r"), 1) << "the waves wait for their new triggers";
    // The second touch repeats the wave: the first axescale is still there, so the count goes from
    // one to two.
    touch_all_triggers();
    sim.run(2);
    EXPECT_EQ(count("obj_axescale_r"), 2);
}

// The first area of the island as the player meets it: walking over the room's trigger makes the
// second one, and walking on brings the wave onto the ground.
TEST_F(Spawners, ThePresklinWavesComeAsTheHeroWalksIn) {
    ASSERT_TRUE(sim.start_in_room(game::rooms::presklin_area_1));
    sim.run(2);
    // The room brings its own player instance, and the cast checks that it is the fixture's still
    // hero, which put can move about.
    auto* h = dynamic_cast<StillHero*>(eng::first<obj_player>());
    ASSERT_NE(h, nullptr);
    const eng::Instance* a = eng::first<enemy_spawn_trigger_a>();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(count("obj_hurlok_l"), 0);
    put(*h, a->x, a->y);
    sim.run(2);
    const eng::Instance* b = eng::first<enemy_spawn_trigger_b>();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->x, 366);
    EXPECT_EQ(count("obj_hurlok_l"), 0);
    put(*h, b->x, b->y);
    // Time for the wave to arrive and for both walkers to drop onto the ground from where the
    // table makes them, as on_ground is read below.
    sim.run(60);
    for (const char* kind : {"obj_hurlok_l", "obj_tuskard_r"}) {
        SCOPED_TRACE(kind);
        auto* e = dynamic_cast<par_enemy*>(eng::world().first(number(kind)));
        ASSERT_NE(e, nullptr);
        EXPECT_TRUE(e->on_ground) << "on the room's ground";
        // One of each kind: the hero stays where trigger b was, and that must not bring the wave
        // again.
        EXPECT_EQ(eng::instance_number(number(kind)), 1);
    }
}

} // namespace
} // namespace enemytest
