// Drawing inside the world's frame: order by depth, the draw state across instances and frames,
// view 0 and the GUI layer, the room's background, and screen captures during a Step.
#include "gfx_fixture.hpp"

#include "engine/gfx/display.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/runner.hpp"

#include <functional>

using namespace eng;
using gfx_test::black;

namespace {

// Runs a hook for each event a test sets. Without on_draw it falls back to Instance::draw, so an
// actor with just a sprite exercises the default Draw, while an empty on_draw draws nothing. N
// keeps Low and High apart as types, each registered under its own number.
template <int N> class Actor : public Instance {
public:
    static constexpr int number = N;
    std::function<void(Actor&)> on_step, on_draw, on_gui;
    void step() override {
        if (on_step) on_step(*this);
    }
    void draw() override {
        if (on_draw)
            on_draw(*this);
        else
            Instance::draw();
    }
    void draw_gui() override {
        if (on_gui) on_gui(*this);
    }
};
using Low = Actor<1>;
using High = Actor<2>;
// A type with the default Draw and Draw GUI.
class Plain : public Instance {
public:
    static constexpr int number = 3;
};

constexpr Rgba red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255};

// Drives a whole Runner frame by frame and reads the result in two ways: the draw log tells who
// drew and in which pass, and the surface tells what colour a pixel ended up with.
class FrameDraw : public ::testing::Test {
protected:
    FrameDraw() {
        log_set_quiet(true);
        world.registry.add<Low>("obj_low");
        world.registry.add<High>("obj_high");
        world.registry.add<Plain>("obj_plain");
        SpriteInfo dot; // one opaque pixel
        dot.number = 0;
        dot.name = "spr_dot";
        world.sprites.add(dot);
        gfx.set_sprite_table(world.sprites);
        world.start_empty_room(1000, 1000);
        gfx.draw_log.enabled = true;
    }
    ~FrameDraw() override { log_set_quiet(false); }

    // The cast is right only because the constructor registers each type under its own number; a
    // type used here must be registered there first.
    template <class T> T* make(double x, double y, double depth) {
        return static_cast<T*>(world.create(T::number, x, y, depth));
    }
    void frame() { runner.frame(); }
    Rgba px(int x, int y) const { return gfx.surface().at(x, y); }
    // Instance ids in the order of their draw calls, for one pass. An instance appears once per
    // call, so the tests that compare orders let each one draw a single thing, and an instance
    // that draws nothing is absent.
    std::vector<int> drawn_by(bool gui) const {
        std::vector<int> ids;
        for (const DrawCall& c : gfx.draw_log.calls)
            if (c.gui == gui) ids.push_back(c.instance);
        return ids;
    }

    // a Draw GUI that shows in the log
    static void mark(Instance&) { draw_rectangle(0, 0, 0, 0, false); }

    // Members are built in this order and destroyed in reverse, so the context scope outlives the
    // runner, and the two references below bind to a runner that already exists.
    ContextScope scope;
    Runner runner;
    World& world = runner.world;
    Gfx& gfx = runner.gfx;
};

TEST_F(FrameDraw, GreaterDepthFirstThenOlderFirstThenGui) {
    auto gui = [](auto&) { draw_rectangle(0, 0, 0, 0, false); };
    Low* a = make<Low>(1, 1, 10);
    High* b = make<High>(2, 2, -5);
    Low* c = make<Low>(3, 3, 10); // same depth as a, younger
    // The same depth as a and c but made last, so it follows them. b was made second and still
    // comes last, since -5 is the smallest depth.
    High* d = make<High>(4, 4, 10);
    for (Low* i : {a, c})
        i->sprite_index = 0, i->on_gui = gui;
    for (High* i : {b, d})
        i->sprite_index = 0, i->on_gui = gui;
    frame();
    EXPECT_EQ(drawn_by(false), (std::vector<int>{a->id, c->id, d->id, b->id}));
    EXPECT_EQ(drawn_by(true), (std::vector<int>{a->id, c->id, d->id, b->id}));
    // Four instances each draw a sprite in Draw and a rectangle in Draw GUI, so calls 0 to 3
    // belong to the first pass and 4 to 7 to the second.
    ASSERT_EQ(gfx.draw_log.calls.size(), 8u);
    EXPECT_FALSE(gfx.draw_log.calls[3].gui);
    EXPECT_TRUE(gfx.draw_log.calls[4].gui) << "every Draw before any Draw GUI";
    // the default Draw is the instance's sprite with its image_ settings
    EXPECT_EQ(gfx.draw_log.calls[0].sprite, 0);
    EXPECT_EQ(gfx.draw_log.calls[0].x, 1);
}

// Draw GUI follows what the Draw events left: depths, visibility, activity, new and destroyed
// instances, and a frame that changes nothing keeps its order.
TEST_F(FrameDraw, DrawGuiOrderFollowsWhatTheDrawEventsChanged) {
    // in_draw changes the world in the middle of the Draw pass, and gui gives the ids expected in
    // the Draw GUI pass that follows. gui is a function because the instances are made anew for
    // each case and their ids are not known when the table is built.
    struct Case {
        const char* what;
        std::function<void(Low& a, Low& b, Low& c)> in_draw; // run in a's Draw
        std::function<std::vector<int>(Low& a, Low& b, Low& c)> gui;
    };
    const auto ids = [](std::initializer_list<const Instance*> l) {
        std::vector<int> out;
        for (const Instance* i : l)
            out.push_back(i->id);
        return out;
    };
    const Case cases[] = {
        {"nothing", [](Low&, Low&, Low&) {},
         [&](Low& a, Low& b, Low& c) {
             return ids({&a, &b, &c});
         }},
        {"c goes deepest", [](Low&, Low&, Low& c) { c.depth = 100; },
         [&](Low& a, Low& b, Low& c) {
             return ids({&c, &a, &b});
         }},
        {"a rises above all", [](Low& a, Low&, Low&) { a.depth = -100; },
         [&](Low& a, Low& b, Low& c) {
             // At depth -100, a now comes after b at 5 and c at 0.
             return ids({&b, &c, &a});
         }},
        {"b hidden", [](Low&, Low& b, Low&) { b.visible = false; },
         [&](Low& a, Low&, Low& c) {
             return ids({&a, &c});
         }},
        {"c deactivated", [this](Low&, Low&, Low& c) { world.deactivate(c); },
         [&](Low& a, Low& b, Low&) {
             return ids({&a, &b});
         }},
        {"b destroyed", [](Low&, Low& b, Low&) { instance_destroy(&b); },
         [&](Low& a, Low&, Low& c) {
             return ids({&a, &c});
         }},
        {"one made beneath", [this](Low&, Low&, Low&) { make<High>(0, 0, 50)->on_gui = mark; },
         [&](Low& a, Low& b, Low& c) {
             // The new instance is made during the frame, so its id is looked up by type. Its
             // depth of 50 is greater than a's 10, which puts it first.
             std::vector<int> want{world.instances_by_object(High::number).front()->id};
             for (int id : ids({&a, &b, &c}))
                 want.push_back(id);
             return want;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starting the room again clears away the instances of the case before, whose depths,
        // visibility and number may have been changed.
        world.start_empty_room(1000, 1000);
        Low* a = make<Low>(1, 1, 10);
        Low* b = make<Low>(2, 2, 5);
        // Passed to the case's functions as their parameter c; here the name c is taken by the
        // case itself.
        Low* d = make<Low>(3, 3, 0);
        for (Low* i : {a, b, d})
            i->on_gui = mark;
        // a has the greatest depth of the three, so its Draw comes first and the change is made
        // before b and d have their turns.
        a->on_draw = [&](Low&) { c.in_draw(*a, *b, *d); };
        frame();
        const std::vector<int> want = c.gui(*a, *b, *d);
        EXPECT_EQ(drawn_by(true), want);
    }
}

// The passes pass by only what draws nothing: an instance of a type with the default Draw
// draws the sprite it has at its turn, even one that a Draw before it gave it in that pass.
TEST_F(FrameDraw, DefaultDrawDrawsTheSpriteItHasAtItsTurn) {
    // obj_plain is registered without a sprite, so p has nothing to draw when the pass begins. A
    // pass that picked its instances by sprite beforehand would miss it.
    Plain* p = make<Plain>(5, 5, 0);
    Low* before = make<Low>(1, 1, 10); // deeper: drawn first
    before->on_draw = [p](Low&) { p->sprite_index = 0; };
    frame();
    EXPECT_EQ(drawn_by(false), (std::vector<int>{p->id}));
    // The reverse case: p still has sprite 0 from the last frame when the pass begins and loses it
    // before its turn.
    before->on_draw = [p](Low&) { p->sprite_index = -1; };
    frame();
    EXPECT_TRUE(drawn_by(false).empty()) << "no sprite at its turn: nothing drawn";
}

TEST_F(FrameDraw, DrawStateCarriesAcrossInstancesAndFrames) {
    Low* setter = make<Low>(0, 0, 10); // drawn first
    High* user = make<High>(0, 0, 0);  // sets nothing itself
    setter->on_draw = [](Low&) {
        // Colour and alpha are set in frame 0 only, so whatever frame 1 draws with has been
        // carried over.
        if (ctx().frame == 0) {
            draw_set_colour(c_red);
            draw_set_alpha(1.5);
        }
    };
    user->on_draw = [](High&) { draw_rectangle(5, 5, 6, 6, false); };
    frame();
    frame();
    // Each of the two frames drew one rectangle, yet one call is left: the log holds the latest
    // frame only.
    ASSERT_EQ(gfx.draw_log.calls.size(), 1u);
    EXPECT_EQ(gfx.draw_log.calls[0].colour, c_red);
    // The log keeps the alpha as it was set, above 1, while the pixel below comes out as plain
    // opaque red.
    EXPECT_EQ(gfx.draw_log.calls[0].alpha, 1.5);
    EXPECT_EQ(px(5, 5), red) << "frame 1 still draws in frame 0's colour, opaque";
}

TEST_F(FrameDraw, InstancesLandThroughViewZero) {
    world.views[0].x = 120;
    world.views[0].y = 64;
    // The view's corner is taken off the room position: (130, 69) less (120, 64) is surface pixel
    // (10, 5).
    Low* i = make<Low>(120 + 10, 64 + 5, 0);
    i->sprite_index = 0;
    i->on_gui = [](Low&) { draw_rectangle(0, 0, 0, 0, false); };
    frame();
    EXPECT_NE(px(10, 5), black);
    EXPECT_NE(px(0, 0), black) << "Draw GUI works in surface pixels";
    int lit = 0;
    for (const Rgba& p : gfx.surface().pixels)
        lit += !(p == black);
    // One pixel from the sprite and one from the GUI. Rectangle corners are inclusive, so a
    // rectangle from 0, 0 to 0, 0 still covers one pixel.
    EXPECT_EQ(lit, 2);
    EXPECT_EQ(camera_get_view_x(view_camera[0]), 120);
    EXPECT_EQ(camera_get_view_y(view_camera[0]), 64);
}

TEST_F(FrameDraw, DisplayModeSettingsReachTheView) {
    // what the game does every frame for the 4:3 view after the standard one
    camera_set_view_size(view_camera[0], 384, 240);
    view_set_wport(0, 320);
    view_set_hport(0, 240);
    surface_resize(application_surface, 320, 240);
    EXPECT_EQ(view_wport(0), 320);
    EXPECT_EQ(view_hport(0), 240);
    EXPECT_EQ(camera_get_view_width(view_camera[0]), 384);
    EXPECT_EQ(camera_get_view_height(view_camera[0]), 240);
    Low* i = make<Low>(0, 0, 0);
    // 384 camera columns go into a port of 320, so x 383 lands at 383 * 320 / 384, about 319.2,
    // which is column 319, the last one. Unscaled drawing would light that column too, but the
    // surface width checked below shows that the rest has no room.
    i->on_draw = [](Low&) { draw_rectangle(0, 0, 383, 0, false); }; // the camera's full width
    frame();
    EXPECT_EQ(gfx.surface().width, 320);
    EXPECT_NE(px(319, 0), black) << "squeezed into the port";
    camera_set_view_pos(view_camera[0], 50, 60);
    EXPECT_EQ(world.views[0].x, 50);
    EXPECT_EQ(camera_get_view_y(7), 0) << "each view has its own camera";
    EXPECT_EQ(camera_get_view_x(12), 50) << "an unknown camera reads view 0's";
}

TEST_F(FrameDraw, SurfaceClearedToTheRoomsBackground) {
    Room r;
    r.number = 3;
    r.name = "rm_blue";
    // The lowest byte is the blue part, as the check against blue shows.
    r.background = 0x0000FF;
    r.views[0].enabled = true;
    world.rooms.add(r);
    world.start_room(3);
    frame();
    EXPECT_EQ(px(0, 0), blue);
}

TEST_F(FrameDraw, CaptureDuringAStepIsThePreviousFrameWithoutGui) {
    Low* i = make<Low>(0, 0, 0);
    int captured = -1;
    i->on_draw = [](Low&) {
        // Each source has its own colour: red for frame 0's Draw, blue for later Draws and lime
        // for the GUI. A captured pixel therefore tells which pass and which frame it came from.
        draw_set_colour(ctx().frame == 0 ? c_red : c_blue);
        draw_rectangle(0, 0, 3, 3, false);
    };
    i->on_gui = [](Low&) {
        draw_rectangle_colour(0, 0, 1, 1, c_lime, c_lime, c_lime, c_lime, false);
    };
    i->on_step = [&](Low&) {
        // Frame 1's Step comes before frame 1's Draw, so the newest finished picture at this point
        // is that of frame 0.
        if (ctx().frame == 1)
            captured = sprite_create_from_surface(
                application_surface, 0, 0, surface_get_width(application_surface),
                surface_get_height(application_surface), false, false, 0, 0);
    };
    frame();
    EXPECT_EQ(px(0, 0), green) << "the GUI is on the shown frame";
    frame();
    ASSERT_GE(captured, 1);
    const SpriteInfo* s = world.sprites.find(captured);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->width, 384);
    EXPECT_EQ(s->height, 240);
    const Image& pic = (*gfx.sprite_frames(captured))[0];
    EXPECT_EQ(pic.at(0, 0), red) << "frame 0's Draw, not its GUI nor frame 1's Draw";
    EXPECT_EQ(pic.at(3, 3), red);
    EXPECT_EQ(pic.at(4, 4), black);
    // The capture did not disturb the frame it was made in. Pixel 2, 2 lies outside the GUI's
    // corner of two by two pixels, so Draw's blue shows.
    EXPECT_EQ(px(2, 2), blue);

    // shown in the GUI at scale 1, as the frozen screen is
    i->on_step = nullptr;
    // Draw still paints this corner blue underneath, so red at 2, 2 can only come from the
    // captured sprite.
    i->on_gui = [&](Low&) { draw_sprite_ext(captured, 0, 0, 0, 1, 1, 0, c_white, 1); };
    frame();
    EXPECT_EQ(px(2, 2), red);

    // on_gui goes on naming this number, so the next frame draws a sprite that no longer exists
    // and must leave Draw's blue as it is.
    sprite_delete(captured);
    EXPECT_EQ(gfx.sprite_frames(captured), nullptr);
    frame(); // drawing a deleted sprite draws nothing
    EXPECT_EQ(px(2, 2), blue);
    const int again =
        sprite_create_from_surface(application_surface, 1, 1, 2, 3, false, false, 1, 2);
    EXPECT_EQ(again, captured) << "a deleted capture's number is used again";
    // Size and origin are those of the new call; nothing of the 384 by 240 capture that had this
    // number before remains.
    EXPECT_EQ(world.sprites.find(again)->width, 2);
    EXPECT_EQ(world.sprites.find(again)->xorig, 1);
    EXPECT_EQ(world.sprites.find(again)->yorig, 2);
}

// The composited frame is what Draw left, whatever is drawn over the surface after it: by Draw
// GUI (rows at the top and the bottom), by a Step between frames, and after Draw GUI changed
// the surface's size.
TEST_F(FrameDraw, CaptureIgnoresWhatIsDrawnAfterTheDrawPass) {
    Low* i = make<Low>(0, 0, 0);
    i->on_draw = [](Low&) {
        draw_set_colour(c_red);
        draw_rectangle(0, 0, 3, 3, false);
        // The bottom two rows of the 240, so that the GUI's blue line over row 239 has red beneath
        // it to hide.
        draw_rectangle(0, 238, 3, 239, false);
    };
    Image in_gui;
    i->on_gui = [&](Low&) {
        draw_rectangle_colour(0, 0, 1, 1, c_lime, c_lime, c_lime, c_lime, false);
        draw_rectangle_colour(0, 239, 383, 239, c_blue, c_blue, c_blue, c_blue, false);
        // A copy taken when the GUI has already painted over both places, so it shows whether
        // last_frame leaves that out.
        if (ctx().frame == 0) in_gui = gfx.last_frame();
        // The size changes after frame 1's Draw has finished, so the capture in frame 2 is of a
        // picture made at the old width of 384.
        if (ctx().frame == 1) surface_resize(application_surface, 320, 240);
    };
    Image pic;
    i->on_step = [&](Low&) {
        // Covers the whole surface before the capture, so a capture that read the surface as it
        // stands would be blue everywhere.
        draw_rectangle_colour(0, 0, 383, 239, c_blue, c_blue, c_blue, c_blue, false);
        const int n =
            sprite_create_from_surface(application_surface, 0, 0, 384, 240, false, false, 0, 0);
        pic = (*gfx.sprite_frames(n))[0];
    };
    frame();
    EXPECT_EQ(in_gui.at(0, 0), red) << "in Draw GUI, under what it drew";
    EXPECT_EQ(in_gui.at(0, 239), red);
    EXPECT_EQ(px(0, 0), green);
    EXPECT_EQ(px(0, 239), blue);
    // The Step of frame 1 captures what frame 0 drew, and that of frame 2 what frame 1 drew. Frame
    // 0's Step captures too, before anything has been drawn, but pic is overwritten before it is
    // checked.
    for (int f = 1; f <= 2; ++f) {
        SCOPED_TRACE("the Step of frame " + std::to_string(f));
        frame();
        EXPECT_EQ(pic.at(0, 0), red);
        EXPECT_EQ(pic.at(3, 239), red);
        EXPECT_EQ(pic.at(4, 239), black);
        EXPECT_EQ(pic.at(100, 100), black) << "not what the Step drew";
        // The capture still asks for 384 columns. Column 350 was left black by Draw, and in frame
        // 2 it lies past the surface's new width of 320.
        EXPECT_EQ(pic.at(350, 100), black) << "beyond the new surface";
    }
}

TEST_F(FrameDraw, CaptureRemovesTheBackgroundWhenAsked) {
    Low* i = make<Low>(0, 0, 0);
    i->on_draw = [](Low&) {
        draw_set_colour(c_red);
        draw_rectangle(1, 1, 1, 1, false);
    };
    frame();
    // The first true asks for the background to be removed: the black at 0, 0 becomes transparent,
    // while the red pixel that Draw put at 1, 1 stays opaque.
    const int n = sprite_create_from_surface(application_surface, 0, 0, 3, 3, true, false, 0, 0);
    const Image& pic = (*gfx.sprite_frames(n))[0];
    EXPECT_EQ(pic.at(0, 0).a, 0);
    EXPECT_EQ(pic.at(1, 1), red);
    // A capture without width makes no sprite and returns -1, so callers must not take every
    // result for a usable sprite number.
    EXPECT_EQ(sprite_create_from_surface(application_surface, 0, 0, 0, 3, false, false, 0, 0), -1);
}

} // namespace
