// The room-change fade and the protocol around it: darkness, the room change, the hero in the
// new room, the brightening and the stop of all sound, frame by frame.
#include "game/common/fade.hpp"
#include "tests/game/controller/control_fixture.hpp"

#include <gtest/gtest.h>

namespace {

using control_test::ControlSim;
using control_test::Hero;
using control_test::Prop;

// A door: in the first Step after it is armed, and only while no fade runs, it starts a change
// into `to` with the hero to arrive at (120, 150) facing left.
Prop* door(ControlSim& sim, int to, bool& armed) {
    Prop* d = sim.prop(40, 100);
    d->on_step = [&sim, to, &armed](Prop& self) {
        if (!armed || eng::instance_exists<game::obj_fade>()) return;
        armed = false;
        auto& g = sim.g();
        g.player_spawn_x = 120;
        g.player_spawn_y = 150;
        eng::instance_create_depth<game::obj_fade>(self.x, self.y, -1000);
        g.room_destination = to;
        g.fade_flipped = -1;
    };
    return d;
}

struct FrameState {
    int room = -1;
    bool fade = false;
    double a = -1;
    bool fade_begin = false;
    bool hero = false;
    double hero_x = 0, hero_y = 0;
    double flipped = 0;
    bool sound = false;
};

TEST(Fade, DoorUsedInFrameZero) {
    ControlSim sim;
    game::obj_controller* c = sim.play_room();
    sim.hero(50, 100);
    const int music = sim.loop_sound(950);
    sim.g().flipped = 1;
    bool armed = true;
    door(sim, 7, armed);

    std::vector<FrameState> states;
    std::vector<eng::DrawCall> frame24;
    for (int f = 0; f <= 50; ++f) {
        sim.run(1);
        FrameState s;
        s.room = sim.room();
        if (const auto* fade = eng::first<game::obj_fade>()) {
            s.fade = true;
            s.a = fade->a;
            s.fade_begin = fade->fade_begin;
            if (f == 24) frame24 = sim.calls_of(fade->id);
        }
        if (const eng::Instance* h = sim.world().first(Hero::number)) {
            s.hero = true;
            s.hero_x = h->x;
            s.hero_y = h->y;
        }
        s.flipped = sim.g().flipped;
        s.sound = eng::audio_is_playing(music);
        states.push_back(s);
    }

    for (int f = 0; f <= 23; ++f) {
        SCOPED_TRACE("frame " + std::to_string(f));
        EXPECT_EQ(states[f].room, 6);
        ASSERT_TRUE(states[f].fade);
        EXPECT_NEAR(states[f].a, 0.04 * (f + 1), 1e-9);
        EXPECT_FALSE(states[f].fade_begin);
        EXPECT_EQ(states[f].flipped, 1);
    }
    // frame 24: full darkness, the change lands at its end and takes the old hero with the room
    EXPECT_EQ(states[24].a, 1);
    EXPECT_TRUE(states[24].fade_begin);
    EXPECT_EQ(states[24].flipped, -1);
    EXPECT_EQ(states[24].room, 7);
    EXPECT_FALSE(states[24].hero);
    ASSERT_EQ(frame24.size(), 1u);
    EXPECT_EQ(frame24[0].kind, eng::DrawKind::Rectangle);
    EXPECT_EQ(frame24[0].colour, eng::c_black);
    EXPECT_EQ(frame24[0].alpha, 1);
    EXPECT_EQ(frame24[0].x2 - frame24[0].x, 384);
    EXPECT_EQ(frame24[0].y2 - frame24[0].y, 240);
    // frame 25: the new room's first frame, the hero at the spawn point facing fade_flipped
    EXPECT_TRUE(states[25].hero);
    EXPECT_EQ(states[25].hero_x, 120);
    EXPECT_EQ(states[25].hero_y, 150);
    EXPECT_EQ(states[25].flipped, -1);
    EXPECT_FALSE(c->can_spawn);
    for (int f = 25; f <= 48; ++f) {
        SCOPED_TRACE("frame " + std::to_string(f));
        EXPECT_EQ(states[f].room, 7);
        ASSERT_TRUE(states[f].fade);
        EXPECT_NEAR(states[f].a, 1 - 0.04 * (f - 24), 1e-9);
        EXPECT_TRUE(states[f].sound) << "sound plays on until the fade ends";
    }
    // frame 49: bright again, the fade gone and every sound stopped
    EXPECT_FALSE(states[49].fade);
    EXPECT_FALSE(states[49].sound);
    EXPECT_TRUE(sim.runner().audio.voices().empty());
    EXPECT_TRUE(states[49].hero);
    EXPECT_EQ(states[50].room, 7);
    EXPECT_EQ(eng::instance_number(Hero::number), 1) << "one hero, made once";
}

TEST(Fade, AStarterWritingFlippedItselfIsOverruledAtFullDarkness) {
    ControlSim sim;
    sim.play_room();
    auto& g = sim.g();
    g.fade_flipped = -1; // left by an earlier door
    g.room_destination = 7;
    g.player_spawn_x = 60;
    g.player_spawn_y = 60;
    eng::instance_create_depth<game::obj_fade>(0, 0, -1000);
    g.flipped = 1; // a world-map face writes the facing itself
    sim.run(26);
    EXPECT_EQ(sim.room(), 7);
    EXPECT_TRUE(eng::instance_exists(Hero::number));
    EXPECT_EQ(g.flipped, -1);
}

TEST(Fade, WorldMapGetsNoHeroButFullHealthAndThreeContinues) {
    ControlSim sim;
    game::obj_controller* c = sim.play_room();
    auto& g = sim.g();
    g.health_amt = 2;
    g.continues = 1;
    g.room_destination = 4;
    eng::instance_create_depth<game::obj_fade>(0, 0, -1000);
    sim.run(60);
    EXPECT_EQ(sim.room(), 4);
    EXPECT_FALSE(eng::instance_exists(Hero::number));
    EXPECT_TRUE(c->can_spawn) << "the latch waits for a play room";
    EXPECT_EQ(g.health_amt, g.max_health);
    EXPECT_EQ(g.continues, 3);
}

TEST(Fade, HeroHeldBackArrivesInTheFirstFrameNothingHoldsIt) {
    // a cutscene that starts in the new room, or game over, keeps the latch set
    for (const bool cutscene : {true, false}) {
        SCOPED_TRACE(cutscene ? "cutscene" : "game over");
        ControlSim sim;
        game::obj_controller* c = sim.play_room();
        auto& g = sim.g();
        sim.add_room(control_test::room_text(8) + (cutscene ? "instance par_cutscene 10 10\n"
                                                            : "")); // a scene that freezes nothing
        g.room_destination = 8;
        g.player_spawn_x = 200;
        g.player_spawn_y = 100;
        eng::instance_create_depth<game::obj_fade>(0, 0, -1000);
        sim.run(25);
        eng::log_set_quiet(true); // the game-over screen draws poses this suite has no art for
        if (!cutscene) g.game_over = true;
        sim.run(20);
        ASSERT_EQ(sim.room(), 8);
        EXPECT_FALSE(eng::instance_exists(Hero::number));
        EXPECT_TRUE(c->can_spawn);
        if (cutscene)
            eng::instance_destroy(45);
        else
            g.game_over = false;
        sim.run(1);
        const eng::Instance* h = sim.world().first(Hero::number);
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(h->x, 200);
        EXPECT_EQ(h->y, 100);
        EXPECT_FALSE(c->can_spawn);
        eng::log_set_quiet(false);
    }
}

TEST(Fade, WakesEveryInstanceAtFullDarknessAndAtItsEnd) {
    ControlSim sim;
    sim.play_room();
    Prop* keeper = sim.prop(0, 0);
    keeper->persistent = true;
    sim.g().room_destination = 7;
    eng::instance_create_depth<game::obj_fade>(0, 0, -1000);
    sim.run(10);
    sim.world().deactivate(*keeper); // a pause or a menu of the old room
    sim.run(14);                     // frame 23
    EXPECT_FALSE(keeper->active());
    sim.run(1); // frame 24
    EXPECT_TRUE(keeper->active());
    sim.run(10);
    sim.world().deactivate(*keeper);
    sim.run(15); // frame 49, the fade's last
    EXPECT_TRUE(keeper->active());
    EXPECT_FALSE(eng::instance_exists<game::obj_fade>());
}

} // namespace
