// The data package's scene pictures on the screen: a frame of the intro and of the ending on the
// scrolled world map holds nothing but the scene, in the base and the wide view; the opening
// title's dark rectangles lie on flat ground when they hide and uncover the name and the prompt as
// they clear, with no band under the pictures; the credits' last piece rests on a whole page.
#include "engine/gfx/display.hpp"
#include "game/common/cutscene_fades.hpp"
#include "game/common/intro_ending.hpp"
#include "game/cutscenes/credits.hpp"
#include "game/cutscenes/logo_title.hpp"
#include "tests/game/cutscenes/cutscene_rig.hpp"

#include <optional>

namespace {

using cutscene_test::Rig;
using namespace game;

constexpr int room_map = 4;
constexpr int room_test = 900;
constexpr eng::Rgba night{16, 16, 16, 255}; // the title's rectangles' colour
constexpr eng::Rgba black{0, 0, 0, 255};

struct Scenes : Rig {
    // The pictures alone: the subtitle line stands where the view mode puts it.
    Scenes() : Rig(support::GameSim::Data::Package) {
        sim.g().subtitles_enabled = false;
        sim.video().keep_frames(true);
    }

    // A black room of the map's size without anything in it, the view where asked.
    void empty_room(int w, int h, double vx, double vy, int view_w) {
        sim.room_text("room " + std::to_string(room_test) + " test_empty\nsize " +
                      std::to_string(w) + " " + std::to_string(h) +
                      "\nbackground 0x000000\nview 0 384 240\n");
        view(vx, vy, view_w);
    }
    void view(double vx, double vy, int view_w) {
        const int cam = eng::view_camera[0];
        eng::camera_set_view_size(cam, view_w, 240);
        eng::camera_set_view_pos(cam, vx, vy);
        eng::view_set_wport(0, view_w);
        eng::surface_resize(eng::application_surface, view_w, 240);
    }
    // The frame as shown, GUI layer included.
    eng::Image frame() { return sim.video().last_frame(); }
};

int differing(const eng::Image& a, const eng::Image& b) {
    if (a.width != b.width || a.height != b.height) return -1;
    int n = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x)
            n += !(a.at(x, y) == b.at(x, y));
    return n;
}

// The intro on the world map, its view scrolled away from the map's corner, against the same
// intro in a black room: every pixel of the frame comes from the scene.
TEST(ScenePictures, TheIntroCoversTheMapInBothViews) {
    for (const int view_w : {384, 430}) {
        SCOPED_TRACE("view " + std::to_string(view_w) + " wide");
        const double dx = view_w == 430 ? 22 : 0; // the game's view point in the wide view
        Scenes map;
        map.sim.g().widescreen = view_w == 430; // the map's controller sizes the view by it
        map.sim.world().start_room(room_map);
        map.view(240, 160, view_w);
        map.sim.run(2); // the controller takes the wide view from its second frame on
        const int cam = eng::view_camera[0];
        const double vx = eng::camera_get_view_x(cam), vy = eng::camera_get_view_y(cam);
        ASSERT_GT(vx, 0) << "a view away from the map's corner";
        eng::instance_create_depth<cs_intro_bg>(vx + dx, vy, 10);
        eng::instance_create_depth<cs_intro>(vx + dx, vy, 0);
        map.sim.run(3);

        Scenes bare;
        bare.empty_room(704, 432, vx, vy, view_w);
        eng::instance_create_depth<cs_intro_bg>(vx + dx, vy, 10);
        eng::instance_create_depth<cs_intro>(vx + dx, vy, 0);
        bare.sim.run(3);
        EXPECT_EQ(map.frame().width, view_w);
        EXPECT_EQ(bare.frame().width, view_w);
        EXPECT_EQ(differing(map.frame(), bare.frame()), 0);
    }
}

// The ending, made on the scrolled map as the cutscene viewer makes it, is drawn there once
// before the credits room takes over: that frame too is the scene alone.
TEST(ScenePictures, TheEndingCoversTheMapInBothViews) {
    for (const int view_w : {384, 430}) {
        SCOPED_TRACE("view " + std::to_string(view_w) + " wide");
        const double dx = view_w == 430 ? 22 : 0;
        Scenes map;
        map.sim.g().widescreen = view_w == 430;
        map.sim.world().start_room(room_map);
        map.view(240, 160, view_w);
        map.sim.run(2); // the controller takes the wide view from its second frame on
        const int cam = eng::view_camera[0];
        const double vx = eng::camera_get_view_x(cam), vy = eng::camera_get_view_y(cam);
        eng::instance_create_depth<cs_ending>(vx + dx, vy, -10);
        map.sim.run(1);
        ASSERT_EQ(map.sim.room(), 5) << "the frame was drawn on the map";

        Scenes bare;
        bare.empty_room(704, 432, vx, vy, view_w);
        eng::instance_create_depth<cs_ending>(vx + dx, vy, -10);
        bare.sim.run(1);
        EXPECT_EQ(differing(map.frame(), bare.frame()), 0);
    }
}

// Every pixel of a rectangle and a ring of 2 around it (within the view) is the given colour.
bool flat(const eng::Image& f, const eng::DrawCall& r, eng::Rgba c) {
    for (int y = std::max(0, int(r.y) - 2); y <= std::min(f.height - 1, int(r.y2) + 2); ++y)
        for (int x = std::max(0, int(r.x) - 2); x <= std::min(f.width - 1, int(r.x2) + 2); ++x)
            if (!(f.at(x, y) == c)) return false;
    return true;
}
bool shows_something(const eng::Image& f, const eng::DrawCall& r) {
    for (int y = int(r.y); y <= int(r.y2); ++y)
        for (int x = int(r.x); x <= int(r.x2); ++x)
            if (!(f.at(x, y) == night)) return true;
    return false;
}

TEST(ScenePictures, TheTitlesRectanglesHideFlatGroundAndUncoverTheNameAndThePrompt) {
    for (const int lang : {0, 3}) {
        SCOPED_TRACE("language " + std::to_string(lang));
        Scenes s;
        s.sim.g().lang = lang;
        s.empty_room(384, 240, 0, 0, 384);
        eng::instance_create_depth<obj_fade_bootup>(0, 0, -1000);
        cs_opening_title* title = nullptr;
        for (int k = 0; k < 40 && !title; ++k) {
            s.sim.run(1);
            title = eng::first<cs_opening_title>();
        }
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->y, -20) << "raised by the boot fade";
        auto until = [&](int d) {
            while (title->duration < d)
                s.sim.run(1);
        };
        auto rects = [&](int obj) {
            const eng::Instance* fade = s.first(obj);
            return fade ? s.rects_of(fade->id) : std::vector<eng::DrawCall>{};
        };
        auto no_band = [&] {
            const eng::Image f = s.frame();
            for (int y = 220; y < 240; ++y)
                for (int x = 0; x < f.width; ++x)
                    if (f.at(x, y) == black) return false;
            return true;
        };

        until(250);
        EXPECT_TRUE(no_band()) << "the hero's picture reaches the view's foot";
        until(295); // the name's and the glint's rectangles, nearly opaque, over the hero
        const auto hiding = rects(obj_fade_cs2::number);
        ASSERT_EQ(hiding.size(), 2u);
        for (const auto& r : hiding)
            EXPECT_TRUE(flat(s.frame(), r, night)) << r.x << "," << r.y << " over the hero";
        until(320); // clearing over the name
        for (const auto& r : hiding)
            EXPECT_TRUE(shows_something(s.frame(), r)) << r.x << "," << r.y << " uncovers";
        EXPECT_TRUE(no_band());
        until(645); // the prompt's rectangle over the first language picture
        const auto prompt = rects(obj_fade_cs3::number);
        ASSERT_EQ(prompt.size(), 1u);
        EXPECT_TRUE(flat(s.frame(), prompt[0], night));
        until(700);
        EXPECT_TRUE(shows_something(s.frame(), prompt[0])) << "the prompt, uncovered";
        EXPECT_TRUE(no_band());
    }
}

// At rest the last piece shows one whole page: nothing cut at the view's top or foot, and
// lines of text between.
TEST(ScenePictures, TheCreditsLastPieceRestsOnAWholePage) {
    Scenes s;
    s.sim.runner().gfx.draw_log.enabled = false;
    s.sim.world().start_room(5);
    eng::instance_create_depth<obj_fade_ending>(0, 0, -1000);
    cs_credits_3* last = nullptr;
    for (int k = 0; k < 5000; ++k) {
        s.sim.run(1);
        last = eng::first<cs_credits_3>();
        if (last && last->end_timer == 0) break;
    }
    ASSERT_NE(last, nullptr);
    ASSERT_EQ(last->end_timer, 0);
    s.sim.run(2);
    EXPECT_EQ(last->vspeed, 0) << "at rest";
    const eng::Image f = s.frame();
    auto row_blank = [&](int y) {
        for (int x = 0; x < f.width; ++x)
            if (!(f.at(x, y) == black)) return false;
        return true;
    };
    for (int y = 0; y < 8; ++y) {
        EXPECT_TRUE(row_blank(y)) << "row " << y << " cuts a line of the list";
        EXPECT_TRUE(row_blank(f.height - 1 - y)) << "row " << f.height - 1 - y;
    }
    int lines = 0;
    for (int y = 1; y < f.height; ++y)
        lines += row_blank(y - 1) && !row_blank(y);
    EXPECT_GE(lines, 3) << "a page of several lines";
}

} // namespace
