// Variables by name: the fields of placed instances in room lines, and "NAME" or "OBJ.field"
// read and written as tools do.
#include "engine/core/log.hpp"
#include "engine/world/fields.hpp"
#include "tests/engine/core/test_objects.hpp"

#include <gtest/gtest.h>

namespace {

// Create sets its own speed; the creation code records what it finds.
class Walker : public eng::Instance {
public:
    static constexpr int number = 30;
    double hspd = 0;
    bool angry = false;
    std::string name = "none";
    // -1 is given neither by Create nor by a room line, so it shows that the creation code has not
    // run.
    double seen_by_code = -1;
    // Makes the stages distinguishable: 0 before Create, 1 after it, and another value once a
    // field has been written.
    void create() override { hspd = 1; }
    // These assignments tie a name to the member and do not just copy its value: the tests write
    // through the name and find the member changed. seen_by_code is left out, so no room line can
    // set it.
    void list_vars(eng::NamedVars& out) override {
        out["hspd"] = hspd;
        out["angry"] = angry;
        out["name"] = name;
    }
};
// Inherits create() and list_vars(), so it has the same fields under its own number.
class FastWalker : public Walker {
public:
    static constexpr int number = 31;
};
// Lists no fields of its own, which leaves the built-in ones such as x.
class Other : public eng::Instance {
public:
    static constexpr int number = 32;
};

class Fields : public ::testing::Test {
protected:
    Fields() {
        sim.object<Walker>("obj_walker")
            .object<FastWalker>("obj_fast_walker", {.parent = Walker::number})
            .object<Other>("obj_other");
        // Run for a room line that says code=ic_look. The cast is valid only for a Walker or a
        // type derived from it, so no other object may name this code.
        sim.world().codes.instance_codes["ic_look"] = [](eng::Instance& i) {
            auto& w = static_cast<Walker&>(i);
            w.seen_by_code = w.hspd;
        };
        // The names are tied to the two members below, so a write through globals can be checked
        // directly in rubies.
        globals.add("rubie_amt", rubies);
        globals.add("remastered", remastered);
    }
    // Gives the walker at place k, or null if there are fewer, so a test should check the first
    // one before using it.
    Walker* walker(std::size_t k = 0) {
        const auto all = sim.world().instances_of(Walker::number);
        return k < all.size() ? static_cast<Walker*>(all[k]) : nullptr;
    }
    std::string room(const std::string& lines) { return "room 3 fields\nsize 320 240\n" + lines; }
    support::Sim sim;
    eng::NamedVars globals;
    double rubies = 0;
    bool remastered = false;
};

TEST_F(Fields, RoomLineFieldsComeAfterCreateAndBeforeTheCreationCode) {
    sim.room_text(room("instance obj_walker 10 20 hspd=3 angry=true name=\"Bo\" "
                       "image_alpha=0.5 code=ic_look\n"
                       "instance obj_walker 40 20\n"));
    Walker* a = walker(0);
    ASSERT_NE(a, nullptr);
    // The order is Create, then the fields, then the creation code. Fields set before Create would
    // be overwritten with 1, and a creation code run before the fields would have recorded 1 in
    // seen_by_code.
    EXPECT_EQ(a->hspd, 3) << "over what Create set";
    EXPECT_EQ(a->seen_by_code, 3) << "the creation code sees the field";
    EXPECT_TRUE(a->angry);
    EXPECT_EQ(a->name, "Bo");
    EXPECT_EQ(a->image_alpha, 0.5) << "built-in variables too";
    EXPECT_EQ(walker(1)->hspd, 1) << "a line without fields keeps Create's";
}

TEST_F(Fields, RoomLineFieldsAreReadInOrderAndCheckedAgainstTheObject) {
    std::vector<std::string> errors;
    const eng::Room r = eng::parse_room(room("instance obj_walker 1 2 hspd=3 angry=false\n"
                                             "instance obj_walker 1 2 hspd=1e309\n"
                                             "instance obj_walker 1 2 hspd=\n"
                                             "instance obj_walker 1 2 speedy=2\n"
                                             "instance obj_walker 1 2 hspd=fast name=4\n"
                                             "instance obj_fast_walker 1 2 angry=1 id=5\n"),
                                        "f.room", {}, {}, errors);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0].rfind("f.room:4: hspd:", 0), 0u) << errors[0];
    EXPECT_EQ(errors[1].rfind("f.room:5:", 0), 0u) << errors[1];
    ASSERT_EQ(r.instances.size(), 4u);
    // Kept as a list of pairs in the order written; 3 has already become a number.
    const auto& f = r.instances[0].fields;
    ASSERT_EQ(f.size(), 2u);
    EXPECT_EQ(f[0].first, "hspd");
    EXPECT_EQ(f[0].second, 3.0);
    EXPECT_EQ(f[1].first, "angry");
    errors.clear();
    // The second stage compares names and types with the registered objects. angry=1 and name=4
    // pass, as a number suits both a true/false field and a text field.
    eng::check_room_fields(sim.world().registry, r, errors);
    EXPECT_EQ(errors, (std::vector<std::string>{
                          "f.room:6: obj_walker has no field 'speedy'",
                          "f.room:7: obj_walker.hspd takes a number or true/false, not 'fast'",
                          "f.room:8: obj_fast_walker.id cannot be set",
                      }))
        << "a child type has its parent's fields; a text goes into a text field";
}

TEST_F(Fields, AFieldThatCannotBeSetIsReportedAndSkippedWhenTheRoomStarts) {
    eng::log_set_quiet(true);
    // Starts an ordinary room first, so that the room built by hand is entered by a change of
    // room.
    sim.room_text("room 4 r\nsize 64 64\n");
    // rooms the data checker did not see
    eng::Room r;
    r.number = 5;
    r.file = "r5.room";
    // Filled in directly, so neither the parser nor check_room_fields() sees it and the fault
    // first shows at the start of the room. The bad field comes before the good one, to prove that
    // the rest of the line is still applied.
    r.instances.push_back({.object = "obj_walker",
                           .fields = {{"speedy", eng::Value(2.0)}, {"hspd", eng::Value(4.0)}},
                           .line = 9});
    sim.world().rooms.add(r);
    sim.world().start_room(5);
    // Only the last message is compared, so nothing else may be logged after the fault.
    EXPECT_EQ(eng::log_last(), "r5.room:9: obj_walker has no field 'speedy'");
    EXPECT_EQ(walker()->hspd, 4) << "the other fields are set";
    // The quiet setting belongs to the log and not to the fixture, so it has to be put back for
    // the tests that follow.
    eng::log_set_quiet(false);
}

TEST_F(Fields, WritingThroughAnObjectReachesEveryActiveInstanceOfItsFamily) {
    sim.empty_room(320, 240);
    auto* a = sim.create<Walker>(0, 0);
    auto* b = sim.create<FastWalker>(0, 0);
    auto* c = sim.create<Walker>(0, 0);
    // Deactivated before the write, so it must keep the 1 from its Create.
    sim.world().deactivate(*c);
    std::string why;
    ASSERT_TRUE(eng::write_named(sim.world(), globals, "obj_walker.hspd", eng::Value(7.0), why))
        << why;
    EXPECT_EQ(a->hspd, 7);
    EXPECT_EQ(b->hspd, 7) << "a child type";
    EXPECT_EQ(c->hspd, 1) << "not a deactivated one";
    // Number 31 is the child type alone: a write reaches the object named and its children but not
    // its parent, so a stays at 0.
    ASSERT_TRUE(eng::write_named(sim.world(), globals, "31.x", eng::Value(12.0), why)) << why;
    EXPECT_EQ(b->x, 12) << "an object by number";
    EXPECT_EQ(a->x, 0);
    EXPECT_TRUE(eng::write_named(sim.world(), globals, "obj_other.x", eng::Value(1.0), why))
        << "none there: nothing, and no fault";
    ASSERT_TRUE(eng::write_named(sim.world(), globals, "rubie_amt", eng::Value(50.0), why));
    EXPECT_EQ(rubies, 50);
    // A read gives one value although the name covers several instances. The walkers all have 7
    // here.
    EXPECT_EQ(eng::read_named(sim.world(), globals, "obj_walker.hspd"), 7.0) << "the first";
    EXPECT_EQ(eng::read_named(sim.world(), globals, "obj_fast_walker.x"), 12.0);
    // No instance means an undefined value for a read, while the write above counts as done.
    EXPECT_TRUE(eng::read_named(sim.world(), globals, "obj_other.x").is_undefined());
    EXPECT_EQ(eng::read_named(sim.world(), globals, "rubie_amt"), 50.0);
}

TEST_F(Fields, NamesThatCannotBeWrittenSayWhy) {
    sim.empty_room(320, 240);
    const eng::Value one(1.0), text(std::string("abc"));
    const std::pair<std::string, std::string> bad[] = {
        {"obj_nothing.x", "unknown object 'obj_nothing'"},
        {"99.x", "unknown object '99'"},
        {"obj_walker.speedy", "obj_walker has no field 'speedy'"},
        {"obj_walker.object_index", "obj_walker.object_index cannot be set"},
        {"nothing", "unknown global 'nothing'"},
    };
    for (const auto& [name, why] : bad) {
        std::string got;
        // Passing a value asks whether it could be written. That is why object_index is refused,
        // with a reason different from that of an unknown field.
        EXPECT_FALSE(eng::check_named(sim.world(), globals, name, got, &one)) << name;
        EXPECT_EQ(got, why);
    }
    std::string got;
    // The text "abc" cannot become true or false, so the write fails and says which value was
    // wrong.
    EXPECT_FALSE(eng::write_named(sim.world(), globals, "remastered", text, got));
    EXPECT_EQ(got, "remastered takes a number or true/false, not 'abc'");
    EXPECT_FALSE(eng::check_named(sim.world(), globals, "obj_walker.hspd", got, &text));
    EXPECT_TRUE(eng::check_named(sim.world(), globals, "obj_walker.name", got, &one))
        << "a number goes into a text field as its text";
    // Without a value the type is not checked. The name may also pick one element of an array by
    // its index.
    EXPECT_TRUE(eng::check_named(sim.world(), globals, "obj_walker.alarm[3]", got))
        << "reading needs only the name";
}

} // namespace
