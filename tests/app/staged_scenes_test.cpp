// Scenes staged through the fixture as glimstar-sim stages them: a room without the hero,
// scripted random draws, and the draw calls of a frame.
#include "engine/world/world.hpp"
#include "game/game.hpp"
#include "tests/support/game_fixture.hpp"

#include <gtest/gtest.h>

namespace {

constexpr int presklin_area_1 = 6;

TEST(StagedScene, RoomWithoutTheHeroStartsAsAfterARoomChange) {
    support::GameSim with(support::GameSim::Data::Package);
    ASSERT_TRUE(with.start_in_room(presklin_area_1));
    with.run(60);
    EXPECT_EQ(with.world().count(with.world().registry.number_of("obj_player")), 1);

    support::GameSim sim(support::GameSim::Data::Package);
    ASSERT_TRUE(sim.start_without_hero(presklin_area_1));
    sim.run(60);
    const auto count = [&](const char* name) {
        return sim.world().count(sim.world().registry.number_of(name));
    };
    EXPECT_EQ(count("obj_player"), 0) << "never made, not even after the first frame";
    EXPECT_EQ(count("obj_controller"), 1) << "the run's own objects are there";
    EXPECT_EQ(count("obj_controls"), 1);
    EXPECT_EQ(sim.room(), presklin_area_1);
    EXPECT_GT(count("obj_solid"), 0) << "the room's own instances are placed";
    EXPECT_TRUE(eng::audio_is_playing(sim.g().music)) << "the room's music starts as usual";
}

// Each Step drops a marker in one of four columns, as a spawner picks its place.
class Dropper : public eng::Instance {
public:
    static constexpr int number = 9001;
    void step() override {
        eng::world().create(9002, 16 * eng::irandom(3), 0, 0);
        picks.push_back(eng::random(1));
    }
    std::vector<double> picks;
};
class Marker : public eng::Instance {
public:
    static constexpr int number = 9002;
};

TEST(StagedScene, ScriptedDrawsComeBeforeTheSeededOnes) {
    auto columns = [](const std::vector<double>& script) {
        support::Sim sim;
        sim.object<Dropper>("test_dropper").object<Marker>("test_marker");
        sim.empty_room(128, 64);
        sim.scripted_random(script);
        auto* d = sim.create<Dropper>(0, 0);
        sim.run(4);
        std::vector<double> xs;
        for (eng::Instance* m : sim.world().instances_of(Marker::number))
            xs.push_back(m->x);
        xs.insert(xs.end(), d->picks.begin(), d->picks.end());
        return xs;
    };
    const auto seeded = columns({});
    const auto staged = columns({2, 0.5, 0, 0.25});
    ASSERT_EQ(staged.size(), 8u);
    EXPECT_EQ(staged[0], 32) << "frame 0: irandom(3) gives the first number";
    EXPECT_EQ(staged[1], 0) << "frame 1: the third";
    EXPECT_EQ(staged[4], 0.5) << "random(1) gives the second";
    EXPECT_EQ(staged[5], 0.25);
    EXPECT_EQ(staged[2], seeded[0]) << "then the seeded generator from its start";
    EXPECT_EQ(staged[3], seeded[1]);
    EXPECT_EQ(staged[6], seeded[4]);
}

TEST(StagedScene, DrawLogOfTheLanguageScreen) {
    support::GameSim sim(support::GameSim::Data::Package);
    game::start(sim.runner());
    sim.log_draws().run(2);
    const std::vector<std::string> lines = sim.draw_log();
    ASSERT_GE(lines.size(), 18u) << "two outlined texts";
    const std::string heading = "text view instance=%ID% x=180 y=80 font=fnt_text(2) "
                                "colour=0xFFFFFF alpha=1 halign=center valign=top xscale=1 "
                                "yscale=1 angle=0 sep=30 wrap=330 text=\"Select Language\"";
    const eng::Instance* lang = sim.world().first(sim.world().registry.number_of("obj_lang"));
    ASSERT_NE(lang, nullptr);
    std::string expected = heading;
    expected.replace(expected.find("%ID%"), 4, std::to_string(lang->id));
    EXPECT_EQ(lines[8], expected) << "the heading's own colour after its eight outline copies";
    for (int k = 0; k < 8; ++k)
        EXPECT_NE(lines[static_cast<std::size_t>(k)].find("colour=0x000000"), std::string::npos)
            << lines[static_cast<std::size_t>(k)];
    EXPECT_NE(lines[17].find("text=\"English\""), std::string::npos) << lines[17];
    sim.log_draws(false).run(1);
    EXPECT_TRUE(sim.draw_log().empty()) << "nothing recorded once off";
}

} // namespace

namespace {

// The hero placed mid-jump by its room line: the fields land after its Create.
TEST(StagedScene, RoomLineFieldsPlaceTheHeroMidJump) {
    auto first_frame_y = [](const std::string& fields) {
        support::GameSim sim(support::GameSim::Data::Package);
        sim.room_text("room 90 staged\nsize 640 480\nview 0 384 240\n"
                      "instance obj_player 200 200 " +
                      fields + "\n");
        const eng::Instance* hero = sim.world().first(sim.world().registry.number_of("obj_player"));
        EXPECT_NE(hero, nullptr);
        if (!hero) return 0.0;
        sim.run(1);
        return double(hero->y);
    };
    EXPECT_GE(first_frame_y(""), 200) << "left alone it does not rise";
    EXPECT_LT(first_frame_y("vspd=-5"), 200) << "staged rising";
}

// Health gone at a chosen frame starts game over in that frame; remastered mode, switched on in
// the same frame, keeps the continue that classic mode spends.
TEST(StagedScene, SettingsAtAFrameTakeEffectInThatFrame) {
    auto run = [](bool remastered_at_30) {
        support::GameSim sim(support::GameSim::Data::Package);
        EXPECT_TRUE(sim.start_in_room(presklin_area_1));
        sim.set_at(30, "health_amt", 0.0);
        if (remastered_at_30) sim.set_at(30, "remastered", true);
        sim.set_at(10, "obj_player.x", 300.0);
        sim.run(11);
        const eng::Instance* hero = sim.world().first(sim.world().registry.number_of("obj_player"));
        EXPECT_NE(hero, nullptr);
        if (hero) {
            EXPECT_NEAR(hero->x, 300, 3) << "moved at the start of frame 10";
        }
        const double continues = sim.g().continues;
        sim.run(19);
        EXPECT_FALSE(sim.g().game_over) << "frame 29";
        sim.run(1);
        EXPECT_TRUE(sim.g().game_over) << "frame 30";
        return continues - sim.g().continues;
    };
    EXPECT_EQ(run(false), 1) << "classic mode spends a continue";
    EXPECT_EQ(run(true), 0) << "remastered from frame 30 on";
}

} // namespace
