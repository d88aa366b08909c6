// Rectangles by pixels, the global draw state, the views' mapping onto the surface, colour
// helpers and the calls that only leave a record.
#include "gfx_fixture.hpp"

#include "engine/gfx/draw.hpp"
#include "engine/world/world.hpp"

using namespace eng;
using gfx_test::black;

namespace {

using Shapes = gfx_test::GfxTest;

// Both corner pixels belong to the rectangle, so a side runs floor(x2) - floor(x1) + 1 pixels: 2
// to 5 by 3 to 4 is 4 by 2, and 2.4 to 5.4 floors to the same columns. The 5 by 4 outline is 20
// pixels less its 3 by 2 inside, 14. From -5 to 2 the columns and rows 0, 1 and 2 are left on the
// surface, 9 pixels. The 1e300 case holds coordinates no int can take.
TEST_F(Shapes, RectangleCornersAreInclusive) {
    const struct {
        const char* name;
        double x1, y1, x2, y2;
        bool outline;
        std::size_t pixels;
    } cases[] = {
        {"one pixel", 0, 0, 0, 0, false, 1},
        {"one pixel outline", 3, 3, 3, 3, true, 1},
        {"4 by 2", 2, 3, 5, 4, false, 8},
        {"corners swapped", 5, 4, 2, 3, false, 8},
        {"fractions floor to the pixel", 2.4, 3.2, 5.4, 4.9, false, 8},
        {"5 by 4 filled", 2, 2, 6, 5, false, 20},
        {"5 by 4 outline", 2, 2, 6, 5, true, 14},
        {"2 by 2 outline is all edge", 2, 2, 3, 3, true, 4},
        {"partly off the surface", -5, -5, 2, 2, false, 9},
        {"far outside", -1e300, 5, -1e299, 9, false, 0},
    };
    draw_set_colour(c_white);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new frame per case, so that the count below belongs to this rectangle alone.
        blank();
        draw_rectangle(c.x1, c.y1, c.x2, c.y2, c.outline);
        EXPECT_EQ(lit().size(), c.pixels);
    }
    // The counts don't say where the pixels lie, so one outline is also probed by position: two
    // opposite corners, a pixel inside, and (7, 5), one column past the inclusive right edge.
    blank();
    draw_rectangle(2, 2, 6, 5, true);
    EXPECT_EQ(px(2, 2), (Rgba{255, 255, 255, 255}));
    EXPECT_EQ(px(6, 5), (Rgba{255, 255, 255, 255}));
    EXPECT_EQ(px(4, 3), black) << "an outline leaves the inside alone";
    EXPECT_EQ(px(7, 5), black);
}

// The opacity is the draw alpha held to 0..1 and turned into a byte, so 2 paints the colour
// unchanged and 0.5 becomes 128.
TEST_F(Shapes, RectangleUsesDrawColourAndAlpha) {
    draw_set_colour(make_colour_rgb(200, 100, 50));
    draw_set_alpha(2); // above 1: opaque
    blank();
    draw_rectangle(0, 0, 3, 3, false);
    EXPECT_EQ(px(1, 1), (Rgba{200, 100, 50, 255}));
    draw_set_alpha(0.5);
    draw_set_colour(c_white);
    // Drawn over the first rectangle with no new frame between, so it blends. Red is (255 * 128 +
    // 200 * 127 + 127) / 255 = 228; green from 100 gives 178 and blue from 50 gives 153.
    draw_rectangle(0, 0, 3, 3, false);
    EXPECT_EQ(px(1, 1), (Rgba{228, 178, 153, 255})); // half white over it
    draw_set_alpha(0);
    // Placed away from the two earlier rectangles, so black here means that alpha 0 left the
    // cleared surface as it was.
    draw_rectangle(10, 10, 12, 12, false);
    EXPECT_EQ(px(11, 11), black);
}

TEST_F(Shapes, CornerColoursOfRectangles) {
    blank();
    // The four colours go clockwise from the top-left corner. Pixel 5 is midway along the 0..10
    // top edge, so it is half red and half lime, 127.5 rounded up to 128 in both channels.
    draw_rectangle_colour(0, 0, 10, 10, c_red, c_lime, c_blue, c_white, false);
    EXPECT_EQ(px(0, 0), (Rgba{255, 0, 0, 255}));      // top-left
    EXPECT_EQ(px(10, 0), (Rgba{0, 255, 0, 255}));     // top-right
    EXPECT_EQ(px(10, 10), (Rgba{0, 0, 255, 255}));    // bottom-right
    EXPECT_EQ(px(0, 10), (Rgba{255, 255, 255, 255})); // bottom-left
    EXPECT_EQ(px(5, 0), (Rgba{128, 128, 0, 255}));
    // the game's grey frame and black box: outline then fill over the same corners
    blank();
    draw_rectangle_colour(2, 2, 8, 6, c_gray, c_gray, c_gray, c_gray, true);
    EXPECT_EQ(px(2, 4), (Rgba{128, 128, 128, 255}));
    EXPECT_EQ(px(5, 4), black);
    // The frame is 7 wide and 5 high: two rows of 7, and two sides of 3 once the corners are
    // counted with the rows.
    EXPECT_EQ(lit().size(), 2u * 7 + 2u * 3);
}

// The colour is set and read back through both spellings of the name, which share one state. It
// starts white and opaque. The values must outlast a GUI pass, the end of a frame and the start of
// the next.
TEST_F(Shapes, DrawStateStaysUntilChanged) {
    EXPECT_EQ(draw_get_colour(), c_white);
    EXPECT_EQ(draw_get_alpha(), 1);
    draw_set_color(c_red);
    draw_set_alpha(0.25);
    draw_set_font(3);
    draw_set_halign(fa_center);
    draw_set_valign(fa_bottom);
    blank(); // a new frame keeps it
    gfx.begin_gui();
    gfx.end_frame();
    blank();
    EXPECT_EQ(draw_get_color(), c_red);
    EXPECT_EQ(draw_get_alpha(), 0.25);
    EXPECT_EQ(draw_get_font(), 3);
    EXPECT_EQ(draw_get_halign(), fa_center);
    EXPECT_EQ(draw_get_valign(), fa_bottom);
    draw_set_halign(7); // not an alignment: reported, kept
    EXPECT_EQ(draw_get_halign(), fa_center);
}

// A room position has the view's corner taken off and is then scaled by port size over view size.
// Here (110, 55) less (100, 50) is (10, 5), at a scale of 1 since no port size was set.
TEST_F(Shapes, ViewMapsTheRoomOntoThePort) {
    RoomView v;
    v.enabled = true;
    v.x = 100;
    v.y = 50;
    v.width = 384;
    v.height = 240;
    gfx.begin_draw(&v, 0);
    draw_rectangle(110, 55, 110, 55, false);
    EXPECT_EQ(lit(), std::vector<std::string>{"10,5"});
    // a 384-wide camera into a 192-wide port: half size across
    v.port_w = 192;
    // The new port is put through another begin_draw, which also clears the pixel drawn above.
    // Room columns 100 to 103 are 4 wide and at 192 / 384 become 2, starting at surface column 0.
    gfx.begin_draw(&v, 0);
    draw_rectangle(100, 50, 103, 50, false);
    EXPECT_EQ(lit(), (std::vector<std::string>{"0,0", "1,0"}));
    // Draw GUI: surface pixels whatever the view
    gfx.begin_gui();
    draw_rectangle(20, 20, 21, 20, false);
    EXPECT_EQ(px(20, 20), (Rgba{255, 255, 255, 255}));
    EXPECT_EQ(px(21, 20), (Rgba{255, 255, 255, 255}));
    // Two pixels from the view's pass and two from the GUI pass: begin_gui draws on over the frame
    // and does not clear it.
    EXPECT_EQ(lit().size(), 4u);
}

// The background has red in its high byte, the reverse of the draw colours, where red is the low
// byte (c_red is 0xFF). Passing one where the other is meant would swap red and blue.
TEST_F(Shapes, SurfaceIsClearedToTheRoomBackground) {
    gfx.begin_draw(nullptr, 0x336699); // rooms write 0xRRGGBB
    EXPECT_EQ(px(0, 0), (Rgba{0x33, 0x66, 0x99, 255}));
    surface_resize(application_surface, 430, 240);
    EXPECT_EQ(surface_get_width(application_surface), 430);
    EXPECT_EQ(surface_get_height(application_surface), 240);
    surface_resize(application_surface, 0, 240); // refused
    surface_resize(5, 100, 100);                 // no such surface
    // Neither refused call may change the surface, so the width from the valid resize still
    // stands. Asking for the size of an unknown surface gives -1.
    EXPECT_EQ(gfx.surface().width, 430);
    EXPECT_EQ(surface_get_width(5), -1);
}

// A colour is red + 256 * green + 65536 * blue, so 16 in each channel is 16 * 65793 = 1052688.
TEST_F(Shapes, ColourHelpers) {
    EXPECT_EQ(make_colour_rgb(16, 16, 16), 1052688);
    EXPECT_EQ(make_color_rgb(128, 128, 128), 8421504);
    EXPECT_EQ(make_colour_rgb(255, 0, 0), c_red);
    EXPECT_EQ(make_colour_rgb(0, 0, 255), c_blue);
    // Channels are held to 0..255 before packing: 300 becomes 255, -4 becomes 0, and a blue of 0.5
    // ends as 0, which leaves just the low byte set.
    EXPECT_EQ(make_colour_rgb(300, -4, 0.5), 0xFF);
    const int c = make_colour_rgb(83, 27, 14);
    EXPECT_EQ(colour_get_red(c), 83);
    EXPECT_EQ(colour_get_green(c), 27);
    EXPECT_EQ(colour_get_blue(c), 14);
    // Both sides pass through 127.5, so this holds merge_colour to the same rounding as
    // make_colour_rgb without fixing which way that goes.
    EXPECT_EQ(merge_colour(c_black, c_white, 0.5), make_colour_rgb(127.5, 127.5, 127.5));
    EXPECT_EQ(c_white, 16777215);
}

// The count comes from the sprite's table entry, so no picture is needed here.
TEST_F(Shapes, SpriteGetNumberCountsFrames) {
    table.add(info(41, 2, 2, 5));
    EXPECT_EQ(sprite_get_number(41), 5);
    EXPECT_EQ(sprite_get_number(42), 0) << "no such sprite";
}

// The calls are listed in the order made, with the argument after the name and booleans as 1 or 0.
// Reading the filter back adds no entry, though the value set is remembered.
TEST_F(Shapes, HousekeepingCallsAreRecorded) {
    table.add(info(40, 2, 2));
    surface_depth_disable(true);
    sprite_prefetch(40);
    gpu_set_tex_filter(true);
    EXPECT_TRUE(gfx.gpu_get_tex_filter());
    EXPECT_EQ(texturegroup_load("txg_presklin"), 0);
    texturegroup_unload("txg_emberwick");
    texturegroup_unload("txg_dashvel");
    gpu_set_tex_filter(false);
    EXPECT_EQ(gfx.service_calls(),
              (std::vector<std::string>{
                  "surface_depth_disable 1", "sprite_prefetch 40", "gpu_set_tex_filter 1",
                  "texturegroup_load txg_presklin", "texturegroup_unload txg_emberwick",
                  "texturegroup_unload txg_dashvel", "gpu_set_tex_filter 0"}));
    EXPECT_FALSE(gfx.gpu_get_tex_filter());
}

// This is a plain TEST without the fixture, so the context made here has no drawing service.
// Setters and draws must then do nothing, and queries must answer with fixed defaults.
TEST(NoDrawingService, CallsAreHarmless) {
    ContextScope scope;
    log_set_quiet(true);
    draw_set_colour(c_red);
    draw_rectangle(0, 0, 5, 5, false);
    draw_text(0, 0, "x");
    // The red set above had no state to be kept in, so the default white comes back.
    EXPECT_EQ(draw_get_colour(), c_white);
    EXPECT_EQ(sprite_create_from_surface(application_surface, 0, 0, 4, 4, false, false, 0, 0), -1);
    EXPECT_TRUE(window_has_focus());
    EXPECT_EQ(camera_get_view_x(view_camera[0]), 0);
    // The checks above are EXPECTs, which carry on after a failure, so this line is still reached
    // and logging is turned back on for the tests that follow.
    log_set_quiet(false);
}

} // namespace
