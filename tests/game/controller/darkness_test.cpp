// The darkness of dark rooms and its lamp times, and the glove's flash that lifts it.
#include "game/common/dark_room.hpp"
#include "game/common/flash.hpp"
#include "tests/data/island_points.hpp"
#include "tests/game/controller/control_fixture.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using control_test::ControlSim;
using control_test::Prop;

class Darkness : public ::testing::Test {
protected:
    void SetUp() override { sim.play_room(64, 0); }
    game::obj_dark_room* enter_dark_room() {
        return static_cast<game::obj_dark_room*>(
            sim.world().create(game::obj_dark_room::number, 0, 0));
    }
    // The darkness this frame as drawn: the alpha of its rectangle, none when not drawn.
    std::optional<double> drawn(const game::obj_dark_room* d) {
        for (const eng::DrawCall& call : sim.calls_of(d->id))
            if (call.kind == eng::DrawKind::Rectangle) {
                EXPECT_EQ(call.colour, eng::c_black);
                EXPECT_EQ(call.x, 64);
                EXPECT_EQ(call.x2, 64 + 384);
                EXPECT_EQ(call.y2, 240);
                return call.alpha;
            }
        return std::nullopt;
    }
    // The hero lights its lamp: lamp_use for the 9 frames of its use pose.
    void light_lamp() {
        sim.g().lamp_use = true;
        sim.run(9);
        sim.g().lamp_use = false;
    }
    ControlSim sim;
};

TEST_F(Darkness, NoLightLeftIsFullyDarkFromTheFirstFrame) {
    auto* d = enter_dark_room();
    EXPECT_EQ(d->fade, 0);
    sim.run(1);
    EXPECT_EQ(drawn(d), 1.0);
    EXPECT_EQ(d->fade, -1);
    EXPECT_FALSE(d->darken);
    sim.run(100);
    EXPECT_EQ(drawn(d), 1.0) << "held dark";
}

TEST_F(Darkness, LightLeftFromAnEarlierRoomShowsItLitUntilTheCountEnds) {
    sim.g().dark_room_alarm = 50;
    auto* d = enter_dark_room();
    sim.run(49); // the controller counts 50 down to 1
    EXPECT_EQ(drawn(d), 0.0);
    EXPECT_EQ(sim.g().dark_room_alarm, 1);
    sim.run(1); // 0: the overlay starts darkening in the same frame
    EXPECT_NEAR(*drawn(d), 0.01, 1e-9);
    sim.run(98);
    EXPECT_NEAR(*drawn(d), 0.99, 1e-9);
    sim.run(1);
    EXPECT_EQ(drawn(d), 1.0);
    EXPECT_FALSE(d->darken);
}

TEST_F(Darkness, LampClearsOverOneHundredFramesAndLightsForTheLanternsTime) {
    struct Case {
        double lanterntype;
        int lit_frames; // frames shown fully lit
    };
    for (const Case k : {Case{1, 1800}, Case{0, 1}}) {
        SCOPED_TRACE("lantern " + std::to_string(k.lanterntype));
        ControlSim s;
        s.play_room();
        s.g().lanterntype = k.lanterntype;
        auto* d =
            static_cast<game::obj_dark_room*>(s.world().create(game::obj_dark_room::number, 0, 0));
        s.run(1);
        ASSERT_EQ(d->a, 1);
        // frame L: lit; the overlay then clears by 0.01 a frame
        s.g().lamp_use = true;
        int frame = 0, first_lit = -1, last_lit = -1, dark_again = -1;
        for (; frame < 4000 && dark_again < 0; ++frame) {
            if (frame == 9) s.g().lamp_use = false;
            s.run(1);
            if (eng::eq(d->a, 0)) {
                if (first_lit < 0) {
                    first_lit = frame;
                    EXPECT_EQ(s.g().dark_room_alarm, k.lit_frames == 1 ? 0 : k.lit_frames);
                }
                last_lit = frame;
            } else if (first_lit >= 0 && eng::eq(d->a, 1)) {
                dark_again = frame;
            }
        }
        EXPECT_EQ(first_lit, 100);
        EXPECT_EQ(last_lit - first_lit + 1, k.lit_frames);
        EXPECT_EQ(dark_again - last_lit, 100) << "darkening takes 100 frames";
        EXPECT_EQ(s.g().dark_room_alarm, 0);
    }
}

TEST_F(Darkness, LitTimeByLanternLevelIsStartedOncePerLighting) {
    const double expected[] = {0, 1800, 3600, 3600, 0};
    for (int level = 0; level <= 4; ++level) {
        SCOPED_TRACE("lantern " + std::to_string(level));
        ControlSim s;
        s.play_room();
        s.g().lanterntype = level;
        auto* d =
            static_cast<game::obj_dark_room*>(s.world().create(game::obj_dark_room::number, 0, 0));
        s.run(1);
        s.g().lamp_use = true;
        s.run(9);
        s.g().lamp_use = false;
        s.run(92); // the frame it has cleared
        ASSERT_EQ(d->a, 0);
        EXPECT_EQ(s.g().dark_room_alarm, expected[level]);
        if (expected[level] == 0) continue;
        s.run(10);
        EXPECT_EQ(s.g().dark_room_alarm, expected[level] - 10) << "not started again while lit";
    }
}

TEST_F(Darkness, FishEndingTheLightDarkensFromTheNextStep) {
    sim.g().dark_room_alarm = 1000;
    auto* d = enter_dark_room();
    sim.run(20);
    EXPECT_EQ(drawn(d), 0.0);
    sim.g().dark_room_alarm = 0; // an attacking flying fish touched the hero
    sim.run(1);
    EXPECT_NEAR(*drawn(d), 0.01, 1e-9);
}

TEST_F(Darkness, FlashLiftsTheDarknessForItsTenFrames) {
    auto* d = enter_dark_room();
    sim.run(5);
    // the glove: the hero makes the flash in its Step, after the flash's own turn
    bool make = true;
    Prop* glove = sim.prop(0, 0);
    glove->on_step = [&make](Prop& self) {
        if (!make) return;
        make = false;
        eng::instance_create_depth<game::obj_flash>(self.x, self.y, -215);
    };
    // drawn after the flash without an alpha of its own
    Prop* later = sim.prop(0, 0, -300);
    later->on_draw = [](Prop&) { eng::draw_rectangle(0, 0, 4, 4, false); };

    int flash_frames = 0;
    for (int f = 0; f < 10; ++f) {
        SCOPED_TRACE("flash frame " + std::to_string(f));
        sim.run(1);
        const auto* flash = eng::first<game::obj_flash>();
        ASSERT_NE(flash, nullptr);
        EXPECT_FALSE(d->active());
        EXPECT_FALSE(drawn(d).has_value());
        const auto calls = sim.calls_of(flash->id);
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].colour, eng::c_white);
        EXPECT_EQ(calls[0].alpha, 0.5);
        EXPECT_EQ(calls[0].x, 64);
        EXPECT_EQ(calls[0].x2, 64 + 384);
        ++flash_frames;
        const auto after = sim.calls_of(later->id);
        ASSERT_EQ(after.size(), 1u);
        EXPECT_EQ(after[0].alpha, 0.5) << "the flash leaves its alpha to what follows";
    }
    EXPECT_EQ(flash_frames, 10);
    sim.run(1); // its last Step: the darkness is back in this very frame
    EXPECT_FALSE(eng::instance_exists<game::obj_flash>());
    EXPECT_TRUE(d->active());
    EXPECT_EQ(drawn(d), 1.0);
    EXPECT_EQ(sim.calls_of(later->id).at(0).alpha, 1);
}

TEST_F(Darkness, FlashEndWakesADarknessItDidNotPutToSleep) {
    eng::instance_create_depth<game::obj_flash>(0, 0, -215); // no darkness in the room yet
    auto* d = enter_dark_room();
    sim.world().deactivate(*d); // a box froze it meanwhile
    sim.run(10);
    EXPECT_FALSE(eng::instance_exists<game::obj_flash>());
    EXPECT_TRUE(d->active());
}

// The island's dark rooms, through the data package: each is wholly dark in the first frame
// after arriving with no light left, and lit while a light from an earlier room still runs;
// the caves' daylit mouth is not dark.
TEST(DarkRooms, DarkOnArrivalUnlessALightStillRuns) {
    eng::log_set_quiet(true);
    std::vector<std::string> dark;
    for (const auto& p : datacheck::island::placed_once)
        if (std::string(p.object) == "obj_dark_room") dark.emplace_back(p.room);
    ASSERT_GE(dark.size(), 5u) << "the caves and the lair's deep rooms";
    support::GameSim sim(support::GameSim::Data::Package);
    auto arrive = [&](const std::string& name, double light) {
        sim.g().dark_room_alarm = light;
        const eng::Room* room = sim.world().rooms.find(name);
        EXPECT_NE(room, nullptr) << name;
        if (room) sim.world().start_room(room->number);
        sim.run(1);
        const eng::Image& f = sim.runner().gfx.surface(); // the view, under the GUI layer
        long n = 0;
        for (int y = 0; y < f.height; ++y)
            for (int x = 0; x < f.width; ++x)
                n += f.at(x, y) == eng::Rgba{0, 0, 0, 255};
        return double(n) / (double(f.width) * f.height); // the share of black
    };
    for (const std::string& name : dark) {
        SCOPED_TRACE(name);
        EXPECT_EQ(arrive(name, 0), 1) << "all dark from the first frame";
        EXPECT_LT(arrive(name, 1800), 0.5) << "still lit";
    }
    EXPECT_LT(arrive("wexmoor_caves_area_1", 0), 0.5);
    eng::log_set_quiet(false);
}

} // namespace
