// The world map: faces lit under the cursor and entered on the confirm verb, region exits and
// the unlocking chain, and the cursor's moves, its border, its label and the menu verb.
#include "tests/game/world/world_fixture.hpp"

#include "engine/gfx/display.hpp"
#include "game/assets/rooms.hpp"
#include "game/assets/sounds.hpp"
#include "game/common/controller.hpp"
#include "game/common/faces.hpp"
#include "game/common/fade.hpp"
#include "game/common/map_cursor.hpp"
#include "game/common/menus.hpp"
#include "game/common/player.hpp"
#include "game/world/exits.hpp"

#include <algorithm>
#include <string>

namespace worldtest {
namespace {

// The first arrival on the map, as at start-up: the map's controller is made and starts a new
// game (its defaults reset the cursor point and the region flags, and it makes no region markers
// until the defaults are taken). It stays for every later visit; the title menu it opens on the
// first frame is not under test.
void first_arrival(WorldTest& t) {
    t.sim.world().start_room(game::rooms::main_menu);
    t.g.first_run_trigger = true;
    ASSERT_TRUE(eng::instance_exists(obj_controller::number));
}

// A region's point on the map: where its face lies and its first area stores.
struct MapPoint {
    const char* face;
    double x, y;
};
constexpr MapPoint points[] = {
    {"obj_face_presklin", 192, 100},          {"obj_face_dashvel", 329, 377},
    {"obj_face_emberwick", 512, 370},         {"obj_face_ashmere", 303, 102},
    {"obj_face_fortress_dolvane", 235, 152},  {"obj_face_morvaks_lair", 325, 216},
    {"obj_face_quolmar", 163, 265},           {"obj_face_quibbard_bazaar", 467, 111},
    {"obj_face_lonmere", 309, 294},           {"obj_face_ostrel", 124, 137},
    {"obj_face_brassgar", 580, 165},          {"obj_face_wexmoor_caves", 337, 47},
    {"obj_face_wrenscar", 456, 240},          {"obj_face_quillmere_falls", 597, 297},
    {"obj_face_caldry_lighthouse", 112, 374},
};

class Map : public WorldTest {
protected:
    game::obj_glimstar_cursor* cursor = nullptr;

    // The world map with every face on it: the lockable ones where the controller makes them
    // (by hand, as a new game's controller makes none).
    void map() {
        first_arrival(*this);
        cursor = eng::first<game::obj_glimstar_cursor>();
        ASSERT_NE(cursor, nullptr) << "the map's creation code makes the cursor";
        for (const game::FaceDesc& f : game::face_table())
            if (f.flag) make(f.name, 0, 0, 0);
    }
    void unlock_all() {
        for (const game::FaceDesc& f : game::face_table())
            if (f.flag) g.*f.flag = true;
    }
    bool lit(std::string_view face) {
        const eng::Instance* i = sim.world().first(number(face));
        return i && i->image_alpha == 2;
    }
    bool texture_loaded(std::string_view group) {
        const auto& calls = sim.runner().gfx.service_calls();
        return std::find(calls.begin(), calls.end(), "texturegroup_load " + std::string(group)) !=
               calls.end();
    }
};

TEST_F(Map, NewGameLightsAndEntersOnlyTheThreeOpenFaces) {
    map();
    for (const MapPoint& p : points) {
        SCOPED_TRACE(p.face);
        const bool open = std::string_view(p.face) == "obj_face_presklin" ||
                          std::string_view(p.face) == "obj_face_dashvel" ||
                          std::string_view(p.face) == "obj_face_emberwick";
        cursor->x = p.x;
        cursor->y = p.y;
        sim.run(1);
        EXPECT_EQ(lit(p.face), open);
        for (const MapPoint& other : points)
            if (std::string_view(other.face) != p.face) {
                EXPECT_FALSE(lit(other.face)) << other.face;
            }
        g.key_jump = true;
        sim.run(1);
        g.key_jump = false;
        EXPECT_EQ(eng::instance_exists(obj_fade::number), open);
        eng::instance_destroy(obj_fade::number);
    }
}

TEST_F(Map, OpenFacesEnterTheirRegionsFirstArea) {
    for (const game::FaceDesc& f : game::face_table()) {
        SCOPED_TRACE(std::string(f.name));
        map();
        unlock_all(); // after the arrival: a new game's defaults lock them again
        const MapPoint* p = std::find_if(std::begin(points), std::end(points),
                                         [&](const MapPoint& m) { return f.name == m.face; });
        cursor->x = p->x;
        cursor->y = p->y;
        g.key_jump = true;
        sim.run(1);
        g.key_jump = false;
        ASSERT_TRUE(eng::instance_exists(obj_fade::number));
        EXPECT_EQ(eng::instance_number(obj_fade::number), 1);
        EXPECT_EQ(g.room_destination, f.room);
        EXPECT_EQ(g.player_spawn_x, f.spawn_x);
        EXPECT_EQ(g.player_spawn_y, f.spawn_y);
        EXPECT_EQ(g.fade_flipped, f.facing);
        EXPECT_TRUE(texture_loaded(f.texture_group));
        // the room places the open faces before its code makes the cursor, so the cursor's
        // own Step sees their fade; the controller makes the lockable faces after it, and
        // holds the cursor from its next Step
        EXPECT_EQ(cursor->cursor_move, f.flag != nullptr);
        sim.run(1);
        EXPECT_FALSE(cursor->cursor_move) << "the cursor is held while the fade runs";
        sim.run(23);
        EXPECT_EQ(sim.room(), f.room);
        EXPECT_EQ(g.flipped, f.facing);
        EXPECT_EQ(g.last_area_x, p->x) << "the first area stores the region's point";
        EXPECT_EQ(g.last_area_y, p->y);
        eng::instance_destroy(obj_fade::number);
    }
}

TEST_F(Map, FacesTakeThePictureOfTheLanguage) {
    map();
    const eng::Instance* presklin = sim.world().first(number("obj_face_presklin"));
    const eng::Instance* caldry = sim.world().first(number("obj_face_caldry_lighthouse"));
    const int presklin_by_lang[] = {441, 441, 490, 525, 132, 441, 441};
    const int caldry_by_lang[] = {457, 457, 83, 370, 520, 457, 457};
    for (int lang = 0; lang <= 6; ++lang) {
        g.lang = lang;
        sim.run(1);
        EXPECT_EQ(presklin->sprite_index, presklin_by_lang[lang]) << "lang " << lang;
        EXPECT_EQ(caldry->sprite_index, caldry_by_lang[lang]) << "closed faces too, lang " << lang;
    }
}

TEST_F(Map, ConfirmDuringAFadeEntersNothing) {
    map();
    make(obj_fade::number, 0, 0, -1000);
    cursor->x = 192;
    cursor->y = 100;
    g.room_destination = 77;
    g.key_jump = true;
    sim.run(1);
    EXPECT_TRUE(lit("obj_face_presklin")) << "a fade does not change the lighting";
    EXPECT_EQ(g.room_destination, 77);
    EXPECT_EQ(eng::instance_number(obj_fade::number), 1);
}

class Exits : public WorldTest {
protected:
    // One strike on an exit in a bare room with a hero in it; returns the exit.
    eng::Instance* strike_exit(std::string_view name) {
        room();
        eng::instance_destroy(obj_fade::number); // a fade lives through room changes
        stand_in<StillHero>(game::obj_player::number);
        hero = static_cast<StillHero*>(make(game::obj_player::number, 500, 300, -400));
        eng::Instance* e = make(name, 200, 200, 0);
        sword = strike(*e);
        return e;
    }
    StillHero* hero = nullptr;
    eng::Instance* sword = nullptr;
};

TEST_F(Exits, EachStrikeIsOneFadeOneSoundAndTheCursorPoint) {
    for (const game::ExitDesc& e : game::exit_table()) {
        SCOPED_TRACE(std::string(e.name));
        if (e.opens) g.*e.opens = true; // opened already: the plain branch
        g.shop_cs_played = true;
        g.fade_flipped = -1;
        g.player_spawn_x = 7;
        strike_exit(e.name);
        const std::size_t before = sounds(game::snd_pickup);
        sim.run(e.delay + 1);
        ASSERT_TRUE(eng::instance_exists(obj_fade::number));
        EXPECT_EQ(g.room_destination, game::rooms::main_menu);
        EXPECT_EQ(g.cursor_spawn_x, e.map_x);
        EXPECT_EQ(g.cursor_spawn_y, e.map_y);
        EXPECT_FALSE(hero->can_move);
        EXPECT_EQ(g.shop_cs_played, !e.clears_shop_flag);
        EXPECT_EQ(g.fade_flipped, -1) << "exits leave the facing";
        EXPECT_EQ(g.player_spawn_x, 7);
        sim.run(5); // the swing goes on over the exit
        EXPECT_EQ(eng::instance_number(obj_fade::number), 1);
        EXPECT_EQ(sounds(game::snd_pickup), before + 1);
        eng::instance_destroy(obj_fade::number);
        sim.run(1);
    }
}

TEST_F(Exits, OnlyTheSwordBoxCounts) {
    room();
    eng::Instance* e = make("obj_tt_lonmere_to_map", 200, 200, 0);
    hero_on(*e);
    g.doorkey = true;
    sim.run(3);
    EXPECT_FALSE(eng::instance_exists(obj_fade::number));
    // a strike with no hero at all still leaves
    eng::instance_destroy(game::obj_player::number);
    strike(*e);
    sim.run(1);
    EXPECT_TRUE(eng::instance_exists(obj_fade::number));
}

TEST_F(Exits, StrikeDuringAFadeWaitsForItsEnd) {
    strike_exit("obj_tt_morvaks_lair_to_map");
    eng::Instance* f = make(obj_fade::number, 0, 0, -1000);
    g.cursor_spawn_x = 0;
    sim.run(3);
    EXPECT_EQ(g.cursor_spawn_x, 0);
    eng::instance_destroy(f);
    sim.run(1);
    EXPECT_EQ(g.cursor_spawn_x, 325);
    EXPECT_EQ(g.cursor_spawn_y, 216);
}

TEST_F(Exits, UnlockingChainOpensAllTwelveFlags) {
    // chain order: each strike opens the next region and aims the cursor at it
    const char* chain[] = {
        "obj_tt_presklin_wunlock_to_map",  "obj_tt_caldry_wunlock_to_map",
        "obj_tt_firestone_wunlock_to_map", "obj_tt_wrensk_wunlock_to_map",
        "obj_tt_ostrel_wunlock_to_map",    "obj_tt_emberwick_wunlock_to_map",
        "obj_tt_quillmere_wunlock_to_map", "obj_tt_wexmoor_wunlock_to_map",
        "obj_tt_fdolv_wunlock_to_map",     "obj_tt_dashvel_wunlock_to_map",
        "obj_tt_quibbard_wunlock_to_map",  "obj_tt_brassgar_wunlock_to_map",
    };
    int open = 0;
    for (const char* name : chain) {
        SCOPED_TRACE(name);
        const game::ExitDesc* e = game::find_exit(name);
        ASSERT_TRUE(e && e->opens);
        EXPECT_TRUE(g.*e->opens == false);
        g.shop_cs_played = true;
        strike_exit(name);
        sim.run(e->delay + 1);
        EXPECT_TRUE(g.*e->opens == true);
        EXPECT_EQ(g.cursor_spawn_x, e->first_x);
        EXPECT_EQ(g.cursor_spawn_y, e->first_y);
        EXPECT_TRUE(g.shop_cs_played) << "the opening strike leaves the shop flag";
        ++open;
        int set = 0;
        for (const game::FaceDesc& f : game::face_table())
            if (f.flag && g.*f.flag == true) ++set;
        EXPECT_EQ(set, open) << "no exit touches another flag";
        // the next strike leads to the exit's own region
        eng::instance_destroy(obj_fade::number);
        sim.run(1);
        sim.run(1);
        EXPECT_EQ(g.cursor_spawn_x, e->map_x);
        EXPECT_EQ(g.cursor_spawn_y, e->map_y);
        eng::instance_destroy(obj_fade::number);
    }
    EXPECT_EQ(open, 12);
    // the end of a chain opens nothing
    strike_exit("obj_tt_quolmar_wunlock_to_map");
    sim.run(1);
    EXPECT_EQ(g.cursor_spawn_x, 163);
    EXPECT_EQ(g.cursor_spawn_y, 265);
}

TEST_F(Exits, FirestoneExitWaitsThirtySteps) {
    strike_exit("obj_tt_firestone_wunlock_to_map");
    sim.run(30);
    EXPECT_FALSE(eng::instance_exists(obj_fade::number));
    EXPECT_TRUE(g.face_unlocked_wrenscar == false);
    sim.run(1);
    EXPECT_TRUE(eng::instance_exists(obj_fade::number));
    EXPECT_TRUE(g.face_unlocked_wrenscar == true);
}

TEST_F(Exits, LeavingPresklinOpensTheMapAtItsExitPoint) {
    first_arrival(*this);      // the controller holds the stored point through the next arrival
    sim.world().start_room(6); // presklin_area_1, with its exit
    const eng::Instance* e = sim.world().first(number("obj_tt_presklin_to_map"));
    ASSERT_NE(e, nullptr);
    strike(*e);
    sim.run(25);
    ASSERT_EQ(sim.room(), game::rooms::main_menu);
    const auto* c = eng::first<game::obj_glimstar_cursor>();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->x, 192);
    EXPECT_EQ(c->y, 60);
    EXPECT_EQ(c->depth, -10);
    EXPECT_EQ(g.in_world, 0);
    EXPECT_EQ(g.last_area_x, 192) << "the region's stored point is not the exit's";
    EXPECT_EQ(g.last_area_y, 100);
}

class Cursor : public WorldTest {
protected:
    game::obj_glimstar_cursor* cursor = nullptr;
    // The map entered a second time, with the cursor point set between the arrivals.
    void map_at(double x, double y) {
        first_arrival(*this);
        g.cursor_spawn_x = x;
        g.cursor_spawn_y = y;
        sim.world().start_room(game::rooms::main_menu);
        ASSERT_EQ(eng::instance_number(obj_controller::number), 1);
        cursor = eng::first<game::obj_glimstar_cursor>();
        ASSERT_NE(cursor, nullptr);
        ASSERT_EQ(cursor->x, x);
        ASSERT_EQ(cursor->y, y);
    }
    void hold(bool r, bool l, bool u, bool d, int frames = 1) {
        g.key_right = r;
        g.key_left = l;
        g.key_up = u;
        g.key_down = d;
        sim.run(frames);
    }
};

TEST_F(Cursor, MovesTwoSidewaysThreeUpOrDownAndStopsAtOnce) {
    struct Case {
        bool r, l, u, d;
        double dx, dy;
    };
    const Case cases[] = {
        {true, false, false, false, 2, 0},  {false, true, false, false, -2, 0},
        {false, false, true, false, 0, -3}, {false, false, false, true, 0, 3},
        {true, true, false, false, -2, 0},  {false, false, true, true, 0, 3},
        {true, false, false, true, 2, 3},
    };
    map_at(329, 300);
    for (const Case& c : cases) {
        const double x0 = cursor->x, y0 = cursor->y;
        hold(c.r, c.l, c.u, c.d);
        EXPECT_EQ(cursor->x - x0, c.dx);
        EXPECT_EQ(cursor->y - y0, c.dy);
        hold(false, false, false, false);
        EXPECT_EQ(cursor->x - x0, c.dx) << "no drift once the keys are up";
        EXPECT_EQ(cursor->y - y0, c.dy);
    }
}

TEST_F(Cursor, StopsAtTheBorderEdgeAndNeverEntersIt) {
    map_at(329, 300);
    // every direction held long enough to cross the island
    const bool dirs[][4] = {{true, false, false, false}, {false, true, false, false},
                            {false, false, true, false}, {false, false, false, true},
                            {true, false, true, false},  {false, true, false, true}};
    for (const auto& d : dirs) {
        for (int f = 0; f < 400; ++f) {
            hold(d[0], d[1], d[2], d[3]);
            ASSERT_FALSE(cursor->place_meeting(cursor->x, cursor->y, obj_map_border::number))
                << "frame " << f << " at " << cursor->x << "," << cursor->y;
        }
        // it can always leave the edge the other way
        const double x0 = cursor->x, y0 = cursor->y;
        hold(d[1], d[0], d[3], d[2], 5);
        EXPECT_TRUE(cursor->x != x0 || cursor->y != y0);
    }
}

TEST_F(Cursor, OnABorderNoKeyMovesIt) {
    map_at(329, 300);
    cursor->x = 8;
    cursor->y = 8;
    ASSERT_TRUE(cursor->place_meeting(cursor->x, cursor->y, obj_map_border::number));
    hold(true, false, false, true, 5);
    EXPECT_EQ(cursor->x, 8);
    EXPECT_EQ(cursor->y, 8);
}

TEST_F(Cursor, HeldWhileAFadeExists) {
    map_at(329, 300);
    make(obj_fade::number, 0, 0, -1000);
    hold(true, false, false, false, 3);
    EXPECT_FALSE(cursor->cursor_move);
    EXPECT_LE(cursor->x, 331) << "the keys stop moving it once the fade is seen";
    const double x0 = cursor->x;
    hold(true, false, false, false, 3);
    EXPECT_EQ(cursor->x, x0);
}

TEST_F(Cursor, LabelIsTheLastFaceUnderItFromTheNextFrame) {
    g.lang = 6;
    map_at(329, 377);
    sim.run(1);
    EXPECT_EQ(cursor->sub_text, "Dashvel");
    // leaving the marker keeps the label until another marker or a blank
    cursor->x = 600;
    cursor->y = 60;
    sim.run(1);
    EXPECT_EQ(cursor->sub_text, "Dashvel");
    g.lang = 0;
    cursor->x = 329;
    cursor->y = 377;
    sim.run(1);
    EXPECT_EQ(cursor->sub_text, "") << "English names no region";
}

TEST_F(Cursor, MenuVerbOpensTheGameMenu) {
    stand_in<Inert>(obj_main_menu::number); // the menu's own behaviour is not under test
    map_at(329, 300); // the view follows the cursor away from the map's corner
    sim.run(1);
    const double vx = eng::camera_get_view_x(eng::view_camera[0]);
    const double vy = eng::camera_get_view_y(eng::view_camera[0]);
    ASSERT_GT(vx, 0);
    ASSERT_GT(vy, 0);
    g.key_menu = true;
    g.mm_closed = true;
    g.menu_back = true;
    sim.run(1);
    const eng::Instance* menu = sim.world().first(obj_main_menu::number);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->x, vx + 192);
    EXPECT_EQ(menu->y, vy);
    EXPECT_TRUE(g.main_menu_open);
    EXPECT_FALSE(g.mm_closed);
    EXPECT_FALSE(g.menu_back);
    sim.run(1);
    EXPECT_EQ(eng::instance_number(obj_main_menu::number), 1) << "never a second menu";
}

TEST_F(Cursor, CreateBringsThePlayingMusicBackAndNoOtherSound) {
    std::vector<std::string> calls;
    sim.runner().audio.call_log = [&](std::string_view l) { calls.emplace_back(l); };
    g.music_playing = 0; // no music played yet: the first arrival from the title
    first_arrival(*this);
    for (const std::string& c : calls)
        EXPECT_EQ(c.find("audio_sound_gain"), std::string::npos) << c;
    const int music = eng::audio_play_sound(game::snd_pickup, 1, true);
    ASSERT_GE(music, 0);
    g.music_playing = music;
    eng::audio_sound_gain(music, 0, 0);
    sim.world().start_room(game::rooms::main_menu);
    EXPECT_EQ(eng::audio_sound_get_gain(music), 1) << "back at full volume at once";
    sim.runner().audio.call_log = nullptr;
}

TEST_F(Cursor, EveryMapPointIsFree) {
    map_at(329, 300);
    for (const MapPoint& p : points) {
        EXPECT_FALSE(cursor->place_meeting(p.x, p.y, obj_map_border::number)) << p.face;
    }
    EXPECT_FALSE(cursor->place_meeting(192, 60, obj_map_border::number)) << "Presklin's exit point";
}

} // namespace
} // namespace worldtest
