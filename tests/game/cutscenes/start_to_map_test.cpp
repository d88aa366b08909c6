// Whole roads through the data package: a first start through the logo and the title to the
// world map, the intro from there back to the map, and the ending through the credits and the
// unlock message to a world map with a controller again.
#include "game/common/controller.hpp"
#include "game/common/cutscene_fades.hpp"
#include "game/common/fade.hpp"
#include "game/common/intro_ending.hpp"
#include "game/common/map_cursor.hpp"
#include "game/common/short_screens.hpp"
#include "game/controller/message.hpp"
#include "game/cutscenes/credits.hpp"
#include "game/cutscenes/logo_title.hpp"
#include "tests/game/cutscenes/cutscene_rig.hpp"

namespace {

using cutscene_test::Rig;
using namespace game;

constexpr int key_jump = 'Z';

struct Road : Rig {
    Road() : Rig(support::GameSim::Data::Package) {
        sim.write_save_file("language.ini", "[settings]\r\nlanguage=\"0.000000\"\r\n");
        place_controller_on_the_map();
    }
    // The map room is where the controller stands: it makes the one controller on a first start
    // and after the ending. Rooms that lack the placement get it here, first of the instances.
    void place_controller_on_the_map() {
        eng::Room map = *sim.world().rooms.find(4);
        for (const auto& p : map.instances)
            if (p.object == "obj_controller") return;
        map.instances.insert(map.instances.begin(),
                             eng::PlacedInstance{.object = "obj_controller"});
        sim.world().rooms.add(std::move(map));
    }
    void press_jump() {
        sim.tap(key_jump);
        sim.run(2);
    }
    // Instances of obj alive, awake or frozen (a menu freezes the map cursor).
    int alive(int obj) {
        int n = 0;
        for (const eng::Instance* i : sim.world().all_instances())
            n += i->alive() && i->object_index == obj;
        return n;
    }
    // Runs until the room is `room`, at most `limit` frames; returns the frames run.
    int run_until_room(int room, int limit) {
        for (int f = 1; f <= limit; ++f) {
            sim.run(1);
            if (sim.room() == room) return f;
        }
        return -1;
    }
};

TEST(Road, FirstStartThroughLogoAndTitleToTheWorldMapThenTheIntro) {
    Road r;
    r.sim.world().start_room(0);
    ASSERT_EQ(r.run_until_room(2, 5), 1) << "a stored language: straight to the boot room";
    const int frames = r.run_until_room(4, 2000);
    // boot wait 30; logo 577; boot fade to full darkness 25; title 960 (its first draw comes in
    // the frame after); opening fade 25
    EXPECT_EQ(frames, 30 + 577 + 24 + 960 + 25) << "no press needed";
    EXPECT_EQ(eng::instance_number<obj_controller>(), 1);
    r.sim.run(30);
    EXPECT_EQ(r.sim.room(), 4);
    EXPECT_EQ(eng::instance_number<obj_controller>(), 1);
    EXPECT_FALSE(r.exists(cs_opening_title::number));
    EXPECT_FALSE(r.exists(obj_fade_opening::number));
    EXPECT_TRUE(r.sim.g().play_intro) << "a first run asks for the intro";
    EXPECT_TRUE(r.sim.g().first_run);

    // the menus make the intro fade when a new game is chosen
    eng::instance_create_depth<obj_fade_intro>(0, 0, -1000);
    r.sim.run(25);
    ASSERT_TRUE(r.exists(cs_intro::number));
    EXPECT_TRUE(r.exists(cs_intro_bg::number));
    EXPECT_FALSE(r.sim.g().play_intro);
    EXPECT_FALSE(r.sim.g().first_run);
    r.sim.run(60);
    r.press_jump();
    EXPECT_TRUE(eng::instance_exists<obj_fade>());
    r.sim.run(60);
    EXPECT_EQ(r.sim.room(), 4);
    EXPECT_FALSE(r.exists(cs_intro::number));
    EXPECT_FALSE(r.exists(cs_intro_bg::number));
    EXPECT_FALSE(eng::instance_exists<obj_fade>());
    EXPECT_EQ(eng::instance_number<obj_controller>(), 1);
    EXPECT_EQ(r.alive(game::obj_glimstar_cursor::number), 1);
    EXPECT_FALSE(r.exists(616)) << "no hero on the world map";
}

// Plays the ending from the world map and skips through the credits; returns on the world map.
void ending_to_map(Road& r, bool message_due) {
    eng::instance_create_depth(0, 0, 0, 1);
    eng::instance_create_depth(0, 0, 0, 8);
    eng::instance_create_depth<cs_ending>(r.sim.g().view_center_x, r.sim.g().view_center_y, -10);
    EXPECT_FALSE(eng::instance_exists<obj_controller>()) << "the ending removes it";
    r.sim.run(1);
    ASSERT_EQ(r.sim.room(), 5);
    r.sim.run(10);
    r.press_jump(); // skip the ending
    ASSERT_TRUE(r.exists(obj_fade_ending::number));
    r.sim.run(30);
    ASSERT_TRUE(r.exists(cs_credits_3::number));
    r.press_jump(); // skip the credits
    ASSERT_TRUE(r.exists(obj_fade_message::number));
    if (message_due) {
        ASSERT_GT(r.run_until_room(79, 40), 0);
        r.sim.run(5);
        const obj_message* m = eng::first<obj_message>();
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->message_text.rfind("You have unlocked Hero Mode!", 0), 0u);
        r.press_jump();
    }
    ASSERT_GT(r.run_until_room(4, 60), 0);
    r.sim.run(40);
}

TEST(Road, AfterTheCreditsTheWorldMapHasOneControllerAgain) {
    Road r;
    r.sim.write_save_file("savedata.ini", "[options]\r\nlast_sslot=\"2.000000\"\r\n"
                                          "[extras]\r\ngbeat=\"1.000000\"\r\n"
                                          "[game two]\r\nrubies=\"321.000000\"\r\n");
    r.sim.g().game_beaten = 1;
    r.sim.world().start_room(4);
    ASSERT_EQ(eng::instance_number<obj_controller>(), 1);
    r.sim.run(5);
    r.sim.g().rubie_amt = 5; // play went on since the load
    ending_to_map(r, false);
    EXPECT_EQ(r.sim.room(), 4);
    EXPECT_EQ(eng::instance_number<obj_controller>(), 1) << "made as at start-up";
    EXPECT_EQ(r.sim.g().rubie_amt, 321) << "it loaded the last saved slot";
    EXPECT_FALSE(r.sim.g().first_run);
    EXPECT_EQ(r.alive(game::obj_glimstar_cursor::number), 1);
}

TEST(Road, HandEditedGameBeatenStillEndsInARoom) {
    Road r;
    r.sim.write_save_file("savedata.ini", "[extras]\r\ngbeat=\"9.000000\"\r\n");
    r.sim.g().game_beaten = 9;
    r.sim.world().start_room(4);
    r.sim.run(5);
    ending_to_map(r, true);
    EXPECT_EQ(r.sim.room(), 4);
    EXPECT_EQ(r.sim.g().game_beaten, 1) << "read as 0: the first message, then seen";
    EXPECT_NE(r.sim.read_save_file("savedata.ini").find("gbeat=\"1.000000\""), std::string::npos);
    EXPECT_EQ(eng::instance_number<obj_controller>(), 1);
}

} // namespace
