// The room's music: started when nothing plays, faded out over 400 ms while a room-change fade
// runs, held while a cutscene exists, and chosen per room with the wide view.
#include "engine/audio/audio.hpp"
#include "game/common/fade.hpp"
#include "tests/game/menus/menu_fixture.hpp"

#include <gtest/gtest.h>

namespace {

using menu_test::MenuSim;

// Runs the simulator frame by frame and compares the music the room has chosen with what the audio
// engine is playing. Each test or table case builds its own simulator, so no sound or global
// carries over. The choice appears in g.music after one frame and the sound starts a frame later,
// which is why the frame counts matter. g.music_playing holds the handle of the running sound, so
// a changed handle means a new start even when the stream is the same.
TEST(Music, StartsLoopingAtFullGainAndFadesDuringARoomChange) {
    MenuSim sim;
    sim.bind_music();
    sim.world_map();
    auto& g = sim.g();
    g.first_run_trigger = true;
    g.autosave = false;
    sim.run(1);
    EXPECT_EQ(g.music, 500);
    sim.run(1);
    ASSERT_TRUE(eng::audio_is_playing(500)) << "started the frame after the room chose it";
    const double first = g.music_playing;
    EXPECT_DOUBLE_EQ(eng::audio_sound_get_gain(first), 1);
    sim.run(10);
    EXPECT_EQ(g.music_playing, first) << "started once";

    g.room_destination = 6;
    sim.create<game::obj_fade>(0, 0, -1000);
    sim.run(6); // 6 frames of about 16.7 ms into a 400 ms ramp begun anew each frame
    const double gain = eng::audio_sound_get_gain(first);
    // About 100 of the 400 ms have passed. A single ramp to silence would stand near 0.75, and one
    // begun anew each frame from the current gain near 0.78, so the bounds admit either but not an
    // untouched or finished fade.
    EXPECT_LT(gain, 1);
    EXPECT_GT(gain, 0.5);
    sim.run_until([&] { return !eng::instance_exists<game::obj_fade>(); });
    EXPECT_EQ(sim.room(), 6);
    EXPECT_EQ(g.music, 506);
    sim.run(1);
    EXPECT_TRUE(eng::audio_is_playing(506)) << "the new room's music after the fade";
    EXPECT_NE(g.music_playing, first);
    // The new sound has a gain of its own and does not inherit the faded one.
    EXPECT_DOUBLE_EQ(eng::audio_sound_get_gain(g.music_playing), 1);
}

TEST(Music, NothingStartsWhileACutsceneExists) {
    MenuSim sim;
    sim.bind_music();
    sim.world_map();
    sim.g().first_run_trigger = true;
    sim.run(1);
    // Clears the audio after the first frame, and the cutscene is created before the second, the
    // one in which the first test sees the music start.
    eng::audio_stop_all();
    sim.world().create(45, 0, 0, 0); // par_cutscene
    sim.run(5);
    EXPECT_FALSE(eng::audio_is_playing(500));
}

TEST(Music, SharedStreamStillRestartsAfterTheFade) {
    MenuSim sim;
    sim.bind_music();
    sim.add_room(menu_test::room_text(13));
    sim.add_room(menu_test::room_text(14));
    sim.world_map();
    auto& g = sim.g();
    g.first_run_trigger = true;
    g.autosave = false;
    eng::room_goto(13);
    sim.run(3);
    EXPECT_EQ(g.music, 513);
    const double before = g.music_playing;
    g.room_destination = 14;
    sim.create<game::obj_fade>(0, 0, -1000);
    sim.run_until([&] { return !eng::instance_exists<game::obj_fade>(); });
    sim.run(1);
    // Rooms 13 and 14 share this stream, so g.music cannot show the change; only the handle below
    // can.
    EXPECT_EQ(g.music, 513);
    EXPECT_TRUE(eng::audio_is_playing(513));
    EXPECT_NE(g.music_playing, before) << "a new start from the beginning";
}

TEST(RoomTable, WideViewByRoom) {
    struct Case {
        int room;
        bool wide;
    };
    const Case cases[] = {{4, true},  {6, true},   {7, false}, {13, false}, {27, true},
                          {57, true}, {56, false}, {72, true}, {73, false}, {5, false}};
    for (const Case& k : cases) {
        SCOPED_TRACE("room " + std::to_string(k.room));
        MenuSim sim;
        // Room 4 is where the simulator already stands after world_map(), so it is neither added
        // nor entered again.
        if (k.room != 4) sim.add_room(menu_test::room_text(k.room));
        sim.world_map();
        sim.g().first_run_trigger = true;
        sim.g().autosave = false;
        sim.g().widescreen = "1";
        // Starts the flag at the opposite of the expected value, so the case passes only if the
        // room really sets it.
        sim.controller()->widescreen = !k.wide;
        if (k.room != 4) eng::room_goto(k.room);
        sim.run(2);
        EXPECT_EQ(sim.controller()->widescreen, k.wide);
    }
}

TEST(RoomTable, MusicOfSharedAndNamedStreams) {
    struct Case {
        int room;
        double game::Globals::*music;
    };
    const Case cases[] = {{12, &game::Globals::m_emberwick_area_1},
                          {14, &game::Globals::m_emberwick_area_2_and_3},
                          {39, &game::Globals::m_fortress_dolvane_area_3_and_5},
                          {42, &game::Globals::m_fortress_dolvane_area_4_and_6},
                          {57, &game::Globals::m_quolmar_area_1_and_2},
                          {58, &game::Globals::m_quolmar_area_3},
                          {76, &game::Globals::m_morvaks_lair_area_7}};
    for (const Case& k : cases) {
        SCOPED_TRACE("room " + std::to_string(k.room));
        MenuSim sim;
        sim.add_room(menu_test::room_text(k.room));
        sim.world_map();
        sim.g().first_run_trigger = true;
        sim.g().autosave = false;
        // Gives the expected field a number of its own, 912 for room 12, before the room is
        // entered; a room that read another field would not yield it.
        sim.g().*k.music = 900 + k.room;
        eng::room_goto(k.room);
        sim.run(2);
        EXPECT_EQ(sim.g().music, 900 + k.room);
    }
}

} // namespace
