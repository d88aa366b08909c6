// The creation codes: the world map's start, the region values of each first area, and the
// instance codes on enemies, spawners and the instances progress removes.
#include "tests/game/world/world_fixture.hpp"

#include "game/common/controller.hpp"
#include "game/common/map_cursor.hpp"
#include "game/world/creation_codes.hpp"

#include <algorithm>
#include <string>

namespace worldtest {
namespace {

// The helpers look a code up by its name and call it directly, so a test can run one without a
// room that names it. An unknown name fails the test and leaves the helper before the end iterator
// is used.
class Codes : public WorldTest {
protected:
    void room_code(const std::string& name) {
        const auto& codes = sim.world().codes.room_codes;
        const auto it = codes.find(name);
        ASSERT_NE(it, codes.end()) << name;
        it->second();
    }
    void instance_code(const std::string& name, eng::Instance& inst) {
        const auto& codes = sim.world().codes.instance_codes;
        const auto it = codes.find(name);
        ASSERT_NE(it, codes.end()) << name;
        it->second(inst);
    }
};

// An enemy and a flyer spawner of test types, on the classes that carry the two variables.
class Enemy : public game::Enemy {
public:
    static constexpr int number = 900;
    // 531 is also what pickup_rubie_1 stores, so a test has to overwrite it before it can tell
    // that code's value from this one.
    void create() override { pickup = 531; }
};
class Spawner : public game::flying_enemy_spawn_parent {
public:
    static constexpr int number = 901;
    void create() override { spawn_count = 5; }
};

TEST_F(Codes, FirstAreasStoreTheirRegion) {
    struct Row {
        int room;
        double x, y, in_world;
    };
    const Row rows[] = {
        {12, 512, 370, 1},  {20, 303, 102, 2},  {37, 235, 152, 3},  {70, 325, 216, 4},
        {56, 163, 265, 5},  {16, 329, 377, 6},  {43, 467, 111, 7},  {68, 309, 294, 8},
        {63, 124, 137, 9},  {49, 580, 165, 10}, {6, 192, 100, 11},  {33, 337, 47, 12},
        {53, 456, 240, 13}, {26, 597, 297, 14}, {22, 112, 374, 15},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.room);
        // -1 is in no row, so the values found after the start were written by it.
        g.last_area_x = g.last_area_y = g.in_world = -1;
        sim.world().start_room(r.room);
        EXPECT_EQ(g.last_area_x, r.x);
        EXPECT_EQ(g.last_area_y, r.y);
        EXPECT_EQ(g.in_world, r.in_world);
        // the region's other areas leave them
        sim.world().start_room(r.room + 1);
        // Room 12 stores region 1, and room 13, started next, must leave that 1 in place.
        EXPECT_EQ(g.in_world, r.in_world);
    }
}

TEST_F(Codes, WorldMapBringsTheControllerBackAndMakesACursor) {
    eng::Instance* controller = sim.world().create(obj_controller::number, 0, 0);
    // The controller is put to sleep by hand, so that its waking has to be the work of the map's
    // start.
    sim.world().deactivate(*controller);
    g.cursor_spawn_x = 235;
    g.cursor_spawn_y = 152;
    g.in_world = 3;
    // This value is to be kept: the map's start takes in_world from 3 back to 0 but leaves
    // last_area_x alone.
    g.last_area_x = 9;
    sim.world().start_room(4);
    EXPECT_TRUE(controller->active());
    const auto* c = eng::first<game::obj_glimstar_cursor>();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->x, 235);
    EXPECT_EQ(c->y, 152);
    EXPECT_EQ(c->depth, -10);
    EXPECT_EQ(g.in_world, 0);
    EXPECT_EQ(g.last_area_x, 9);
    const auto& calls = sim.runner().gfx.service_calls();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "texturegroup_unload txg_caldry"), calls.end())
        << "the new cursor lets the region pictures go";
    // no test for a cursor already there
    room_code("main_menu_create");
    EXPECT_EQ(eng::instance_number(obj_glimstar_cursor::number), 2);
}

TEST_F(Codes, PickupCodesReplaceWhatTheEnemysCreateChose) {
    // The numbers given here must be the ones passed to make, 900 and 901, since the static casts
    // below rely on them to get the matching class.
    sim.object<Enemy>("test_enemy", {.number = 900});
    sim.object<Spawner>("test_spawner", {.number = 901});
    room();
    const std::pair<const char*, double> cases[] = {
        {"pickup_none", 488},
        {"pickup_rubie_1", 531},
        {"pickup_rubie_5", 532},
        {"pickup_rubie_10", 533},
        {"pickup_key_fdolv_area_3", 625},
        {"pickup_key_quolmar_area_2", 628},
    };
    for (const auto& [code, object] : cases) {
        auto* e = static_cast<Enemy*>(make(900, 10, 10));
        // This wipes the 531 of create, or the pickup_rubie_1 row would pass even if its code did
        // nothing.
        e->pickup = -1;
        instance_code(code, *e);
        EXPECT_EQ(e->pickup, object) << code;
    }
    auto* s = static_cast<Spawner*>(make(901, 10, 10));
    instance_code("spawn_count_2", *s);
    EXPECT_EQ(s->spawn_count, 2);
}

TEST_F(Codes, PlacedCodesRunAfterTheInstancesCreate) {
    sim.object<Enemy>("test_enemy", {.number = 900});
    sim.room_text(
        "room 90 codes_test\nsize 320 240\ninstance test_enemy 10 10 code=pickup_rubie_10\n"
        "instance test_enemy 20 10\n");
    const auto enemies = sim.world().instances_of(900);
    ASSERT_EQ(enemies.size(), 2u);
    // Both creates store 531. The first instance ends with 533 because its code follows its
    // create; the other way round, create would have put 531 back.
    EXPECT_EQ(dynamic_cast<Enemy*>(enemies[0])->pickup, 533);
    EXPECT_EQ(dynamic_cast<Enemy*>(enemies[1])->pickup, 531);
}

TEST_F(Codes, GoneCodesRemoveTheInstanceOnlyOnceProgressIsMade) {
    struct Case {
        const char* code;
        void (*set)(game::Globals&);
    };
    const Case cases[] = {
        {"gone_if_bell", [](game::Globals& gl) { gl.item_unlocked_bell = 1.0; }},
        {"gone_if_qbzr_area_5_key",
         [](game::Globals& gl) { gl.quibbard_bazaar_area_5_key = true; }},
        {"gone_if_winged_helmet", [](game::Globals& gl) { gl.item_unlocked_winged_helmet = "1"; }},
        {"gone_if_book_of_velmora",
         [](game::Globals& gl) { gl.item_unlocked_book_of_velmora = true; }},
        {"gone_if_crystal_of_vision",
         [](game::Globals& gl) { gl.item_unlocked_crystal_of_vision = true; }},
        {"gone_if_lantern_of_vision", [](game::Globals& gl) { gl.lanterntype = 3; }},
    };
    room();
    // Flags set by earlier rows stay set, so each later row's kept instance also shows that its
    // code does not answer to the progress of the rows before it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // The codes take a plain eng::Instance, so one kind of object can carry all six.
        eng::Instance* kept = make(number("obj_npc_yarsim"), 10, 10);
        instance_code(c.code, *kept);
        EXPECT_TRUE(kept->alive());
        // The progress is made between the two calls: the first shows that the code spares an
        // instance without it, the second runs the same code on a fresh instance with it.
        c.set(g);
        eng::Instance* gone = make(number("obj_npc_yarsim"), 10, 10);
        instance_code(c.code, *gone);
        EXPECT_FALSE(gone->alive());
    }
    // The last row left 3 here, and the test is for that level itself, not for having a lantern at
    // all.
    g.lanterntype = 2;
    eng::Instance* lit = make(number("obj_npc_yarsim"), 10, 10);
    instance_code("gone_if_lantern_of_vision", *lit);
    EXPECT_TRUE(lit->alive()) << "only the third lantern removes it";
}

TEST_F(Codes, EveryCodeTheRoomsNameIsRegistered) {
    const auto& codes = sim.world().codes;
    sim.world().rooms.each([&](const eng::Room& r) {
        // An empty name means that the room has no code. Room and instance codes are looked up in
        // separate maps, so a name registered in the wrong one fails.
        if (!r.creation_code.empty()) {
            EXPECT_TRUE(codes.room_codes.count(r.creation_code))
                << r.name << " " << r.creation_code;
        }
        for (const eng::PlacedInstance& p : r.instances) {
            if (!p.code.empty()) {
                EXPECT_TRUE(codes.instance_codes.count(p.code)) << r.name << " " << p.code;
            }
        }
    });
}

} // namespace
} // namespace worldtest
