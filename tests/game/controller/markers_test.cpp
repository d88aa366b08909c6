// The world map's region markers brought back by the controller, and the pass that hides the
// placement-only types and shows the skull walls.
#include "tests/game/controller/control_fixture.hpp"

#include <vector>

namespace upkeep_test {
namespace {

using control_test::ControlSim;
using control_test::Prop;

// The fixture starts a played room and keeps its controller, whose Step does both jobs tested
// here: making missing markers on the world map, and setting the alpha of listed types in any
// room. Marker tests first call onto_world_map(); alpha tests stay in the starting room and swap
// the types for plain instances, so that no code of their own changes the alpha.
class Markers : public ::testing::Test {
protected:
    Markers() {
        eng::log_set_quiet(true);
        controller = sim.play_room();
    }
    ~Markers() override { eng::log_set_quiet(false); }

    // The controller carried onto the world map, the new game's defaults already past.
    void onto_world_map() {
        // The controller survives the room change, so the pointer taken in the constructor stays
        // good. Its new_variable_set flag must be cleared as well, because no marker is made while
        // it is true.
        eng::room_goto(4);
        sim.run(1);
        ASSERT_EQ(sim.room(), 4);
        controller->new_variable_set = false;
    }
    // Sleeping instances are not counted, which the test with a deactivated marker depends on.
    int active(int obj) { return eng::instance_number(obj); }

    ControlSim sim;
    // This reference is bound from sim, so sim has to stay declared above it: members are
    // initialised in the order of their declaration.
    game::Globals& g = sim.g();
    game::obj_controller* controller = nullptr;
};

// The twelve markers that unlock, in the order the controller tests them.
constexpr int unlocking_faces[] = {635, 636, 637, 638, 639, 640, 641, 642, 643, 644, 645, 646};
// These three have no unlock flag among those tested here, and the controller must not make them
// even when they are missing.
constexpr int open_faces[] = {632, 633, 634};

TEST_F(Markers, UnlockedMissingMarkersComeBackAtTheControllersPlace) {
    onto_world_map();
    g.face_unlocked_ashmere = true;
    g.face_unlocked_lonmere = eng::Value("1"); // as read back from a saved game
    sim.run(1);
    for (int face : unlocking_faces) {
        SCOPED_TRACE(face);
        // Only the first and sixth entries of the table are unlocked, 635 for ashmere and 640 for
        // lonmere. The other ten must stay absent, so a flag tied to the wrong marker fails here.
        const bool unlocked = face == 635 || face == 640;
        ASSERT_EQ(active(face), unlocked ? 1 : 0);
        if (!unlocked) continue;
        const eng::Instance* m = sim.world().first(face);
        EXPECT_EQ(m->x, controller->x);
        EXPECT_EQ(m->y, controller->y);
        EXPECT_EQ(m->depth, 0);
    }
    for (int face : open_faces)
        EXPECT_EQ(active(face), 0) << "the always-open markers are not the controller's";
    sim.run(2);
    EXPECT_EQ(active(635), 1) << "made once: present from then on";
}

TEST_F(Markers, AllTwelveInTheTablesOrder) {
    onto_world_map();
    using Flag = eng::Value game::Globals::*;
    // The flags stand in the same order as unlocking_faces, but setting them in this order proves
    // nothing yet, since no frame runs until all are true.
    for (Flag flag :
         {&game::Globals::face_unlocked_ashmere, &game::Globals::face_unlocked_fortress_dolvane,
          &game::Globals::face_unlocked_morvaks_lair, &game::Globals::face_unlocked_quolmar,
          &game::Globals::face_unlocked_quibbard_bazaar, &game::Globals::face_unlocked_lonmere,
          &game::Globals::face_unlocked_ostrel, &game::Globals::face_unlocked_brassgar,
          &game::Globals::face_unlocked_wexmoor_caves, &game::Globals::face_unlocked_wrenscar,
          &game::Globals::face_unlocked_quillmere_falls,
          &game::Globals::face_unlocked_caldry_lighthouse})
        g.*flag = true;
    sim.run(1);
    std::vector<int> ids;
    for (int face : unlocking_faces) {
        ASSERT_EQ(active(face), 1) << face;
        ids.push_back(sim.world().first(face)->id);
    }
    // Ids rise with each instance made, so ids that grow along the table show that the controller
    // went through it from front to back.
    for (std::size_t k = 1; k < ids.size(); ++k)
        EXPECT_LT(ids[k - 1], ids[k]) << "made in the order of the table";
}

TEST_F(Markers, APresentMarkerIsLeftAloneAndASleepingOneDoesNotCount) {
    onto_world_map();
    g.face_unlocked_ostrel = true;
    g.face_unlocked_brassgar = true;
    // 641 stands awake in a place of its own and must stay there. 642 is put to sleep, so the
    // controller takes it for missing and makes a second one at its own place.
    eng::Instance* placed = sim.world().create(641, 300, 200, 0);
    eng::Instance* asleep = sim.world().create(642, 320, 200, 0);
    sim.world().deactivate(*asleep);
    sim.run(1);
    EXPECT_EQ(active(641), 1);
    EXPECT_EQ(placed->x, 300);
    EXPECT_EQ(active(642), 1);
    const eng::Instance* made = sim.world().first(642);
    EXPECT_NE(made, asleep);
    EXPECT_EQ(made->x, controller->x);
}

TEST_F(Markers, NothingWhileTheNewGameWaitsOrOffTheMap) {
    onto_world_map();
    g.face_unlocked_quolmar = true;
    controller->new_variable_set = true;
    sim.run(2);
    EXPECT_EQ(active(638), 0) << "the intro has not cleared the new game's flag";
    controller->new_variable_set = false;
    sim.run(1);
    EXPECT_EQ(active(638), 1);

    // The flag for 638 stays true, so after the marker is removed only the change to room 6 can
    // keep it from coming back.
    eng::instance_destroy(638);
    eng::room_goto(6);
    sim.run(2);
    ASSERT_EQ(sim.room(), 6);
    EXPECT_EQ(active(638), 0) << "only the world map gets markers";
}

// Turns a type into a plain instance under its own number and parent, so only the
// controller's pass acts on it.
void plain(ControlSim& sim, int obj) {
    // The entry is copied and only its factory replaced, so number and parent stay as the pass
    // sees them. This has to happen before an instance is created, since the factory decides what
    // gets made.
    eng::ObjectInfo info = *sim.world().registry.find(obj);
    info.factory = [] { return std::make_unique<eng::Instance>(); };
    sim.world().registry.add(std::move(info));
}

constexpr int hidden_types[] = {564, 558, 112, 113, 114, 116, 111, 9,   16, 22,  25, 27,
                                21,  28,  29,  339, 585, 586, 631, 115, 30, 31,  33, 34,
                                10,  12,  13,  14,  15,  24,  26,  35,  36, 330, 380};
// These are reached through their parents and not by their own numbers, which is why plain() must
// keep the parent.
constexpr int children_of_hidden[] = {340, 117, 226}; // a door, a spawner, a flying spawner
constexpr int skull_wall = 526;

TEST_F(Markers, PlacementTypesAreHiddenAndSkullWallsShownEveryFrame) {
    std::vector<eng::Instance*> hidden;
    for (int obj : hidden_types)
        plain(sim, obj);
    for (int obj : children_of_hidden)
        plain(sim, obj);
    plain(sim, skull_wall);
    for (int obj : hidden_types)
        hidden.push_back(sim.world().create(obj, 100, 100, 0));
    for (int obj : children_of_hidden)
        hidden.push_back(sim.world().create(obj, 100, 100, 0));
    eng::Instance* wall = sim.world().create(skull_wall, 100, 100, 0);
    Prop* other = sim.prop(100, 100);
    // Every alpha starts at neither 0 nor 1, so a result of 0, 1 or 0.5 shows whether the pass hid
    // the instance, showed it or left it alone.
    for (eng::Instance* i : hidden)
        i->image_alpha = 0.5;
    wall->image_alpha = 0.3;
    other->image_alpha = 0.5;
    sim.run(1);
    for (const eng::Instance* i : hidden)
        EXPECT_EQ(i->image_alpha, 0) << "object " << i->object_index;
    EXPECT_EQ(wall->image_alpha, 1);
    EXPECT_EQ(other->image_alpha, 0.5) << "types not listed keep their alpha";
    // set again in every frame
    hidden.front()->image_alpha = 1;
    wall->image_alpha = 0;
    sim.run(1);
    EXPECT_EQ(hidden.front()->image_alpha, 0);
    EXPECT_EQ(wall->image_alpha, 1);
}

TEST_F(Markers, OneMadeAfterTheControllersStepKeepsItsAlphaForThatFrame) {
    plain(sim, 340);
    Prop* p = sim.prop(0, 0);
    eng::Instance* door = nullptr;
    // The prop steps after the controller, so the door misses that frame's pass and is first
    // caught in the next one. The 0.6 is set by hand because the type would otherwise start at 0.
    p->on_step = [&door](Prop&) {
        door = eng::instance_create_depth(50, 50, 0, 340);
        door->image_alpha = 0.6;
    };
    sim.run(1);
    // Without this the second frame would make another door and door would point to that one,
    // again too late for the pass.
    p->on_step = nullptr;
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(door->image_alpha, 0.6);
    sim.run(1);
    EXPECT_EQ(door->image_alpha, 0);
}

// Each type the pass hides starts invisible, so one made after the pass in its frame (a bomb's
// blast, a raft room's door) is not drawn in that frame either; the skull walls and the types the
// pass leaves alone start opaque.
TEST_F(Markers, HiddenTypesAreInvisibleFromTheFrameTheyAreMadeIn) {
    std::vector<int> types(std::begin(hidden_types), std::end(hidden_types));
    types.insert(types.end(), std::begin(children_of_hidden), std::end(children_of_hidden));
    // Even with the plain factory these types must start at alpha 0, so the starting value cannot
    // depend on code in their own classes.
    for (int obj : types)
        plain(sim, obj);
    plain(sim, skull_wall);
    std::vector<eng::Instance*> made;
    eng::Instance* wall = nullptr;
    Prop* p = sim.prop(0, 0);
    p->on_step = [&](Prop&) {
        for (int obj : types)
            made.push_back(eng::instance_create_depth(50, 50, 0, obj));
        wall = eng::instance_create_depth(50, 50, 0, skull_wall);
    };
    sim.run(1);
    p->on_step = nullptr;
    // The sizes are compared first, so that the loop below cannot pass on an empty or partly
    // filled list.
    ASSERT_EQ(made.size(), types.size());
    for (const eng::Instance* i : made)
        EXPECT_EQ(i->image_alpha, 0) << "object " << i->object_index << ", made after the pass";
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(wall->image_alpha, 1);
    EXPECT_EQ(sim.prop(0, 0)->image_alpha, 1) << "a type not listed";
}

TEST_F(Markers, NoPassWithoutTheDebugToggle) {
    plain(sim, 339);
    eng::Instance* door = sim.world().create(339, 50, 50, 0);
    door->image_alpha = 0.6;
    // The toggle goes off before the first frame; a single pass would already have replaced the
    // 0.6.
    controller->debug_toggle = false;
    sim.run(1);
    EXPECT_EQ(door->image_alpha, 0.6);
}

} // namespace
} // namespace upkeep_test
