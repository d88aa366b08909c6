// The window through the runner API: the device hears only of changes, headless focus and
// display are scriptable, frames are shown; and the SDL window on SDL's dummy video driver.
#include "gfx_fixture.hpp"
#include "tests/support/child_process.hpp"

#include "engine/backend/headless/video_headless.hpp"
#include "engine/backend/sdl/window_sdl.hpp"
#include "engine/core/program.hpp"
#include "engine/gfx/display.hpp"
#include "engine/gfx/draw.hpp"
#include "engine/input/codes.hpp"
#include "engine/input/input.hpp"

#include <SDL.h>
#include <SDL_syswm.h>
#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xutil.h>
#endif

#include <csignal>
#include <cstdlib>

using namespace eng;

namespace {

class Window : public gfx_test::GfxTest {
protected:
    Window() { gfx.set_video(&device); }
    HeadlessVideo device{384, 240};
};

TEST_F(Window, SizeSetEveryFrameReachesTheDeviceOnlyOnChange) {
    for (int frame = 0; frame < 30; ++frame)
        window_set_size(384, 240);
    EXPECT_EQ(device.calls().set_size, 0) << "already that size";
    for (int frame = 0; frame < 30; ++frame)
        window_set_size(1290, 720);
    EXPECT_EQ(device.calls().set_size, 1);
    EXPECT_EQ(window_get_width(), 1290);
    EXPECT_EQ(window_get_height(), 720);
    window_set_size(1290, 960);
    window_set_size(0, 960); // refused
    EXPECT_EQ(device.calls().set_size, 2);
    EXPECT_EQ(window_get_height(), 960);
}

TEST_F(Window, FullScreenReachesTheDeviceOnlyOnChange) {
    EXPECT_FALSE(window_get_fullscreen());
    for (int frame = 0; frame < 30; ++frame)
        window_set_fullscreen(true);
    EXPECT_EQ(device.calls().set_fullscreen, 1);
    EXPECT_TRUE(window_get_fullscreen());
    window_set_fullscreen(false);
    window_set_fullscreen(false);
    EXPECT_EQ(device.calls().set_fullscreen, 2);
    EXPECT_FALSE(device.fullscreen());
}

TEST_F(Window, FocusAndDisplayAreScripted) {
    EXPECT_TRUE(window_has_focus());
    device.set_focus(false);
    EXPECT_FALSE(window_has_focus());
    device.set_display_size(2560, 1440);
    EXPECT_EQ(display_get_width(), 2560);
    EXPECT_EQ(display_get_height(), 1440);
    window_center();
    EXPECT_EQ(device.calls().center, 1);
}

TEST_F(Window, FinishedFramesAreShown) {
    gfx.begin_draw(nullptr, 0x102030);
    gfx.end_frame();
    EXPECT_EQ(device.calls().present, 1);
    EXPECT_TRUE(device.last_frame().empty()) << "a copy nobody asked for";
    device.keep_frames(true);
    gfx.begin_draw(nullptr, 0x204060);
    gfx.begin_gui();
    draw_rectangle(0, 0, 0, 0, false);
    gfx.end_frame();
    EXPECT_EQ(device.calls().present, 2);
    EXPECT_EQ(device.last_frame().at(0, 0), (Rgba{255, 255, 255, 255}));
    EXPECT_EQ(device.last_frame().at(1, 0), (Rgba{0x20, 0x40, 0x60, 255}));
    EXPECT_TRUE(device.pump_events());
    device.request_close();
    EXPECT_FALSE(device.pump_events());
}

// The picture at the largest scale that fits, filling the output's width or height, centred: a
// whole scale where the output is a whole multiple (a window of window_scale), the same rule
// for every aspect (original 384, wide 430, 4:3 320 by 240) in full screen and in a window.
TEST(Letterbox, TheLargestScaleThatFitsFillsTheWidthOrTheHeight) {
    const struct {
        int sw, sh, ow, oh;
        SdlWindow::Rect r;
    } cases[] = {
        {384, 240, 384, 240, {0, 0, 384, 240}},
        {384, 240, 1152, 720, {0, 0, 1152, 720}},
        {384, 240, 1280, 720, {64, 0, 1152, 720}},
        {430, 240, 1280, 720, {0, 3, 1280, 714}},
        {320, 240, 1280, 720, {160, 0, 960, 720}},
        {430, 240, 1290, 720, {0, 0, 1290, 720}},
        {430, 240, 860, 480, {0, 0, 860, 480}},
        {384, 240, 1920, 1080, {96, 0, 1728, 1080}},
        {430, 240, 1920, 1080, {0, 4, 1920, 1072}},
        {430, 240, 2560, 1440, {0, 5, 2560, 1429}},
        {384, 240, 1024, 768, {0, 64, 1024, 640}},
        {430, 240, 800, 600, {0, 76, 800, 447}},
        {320, 240, 1290, 720, {165, 0, 960, 720}},
        {384, 240, 192, 100, {16, 0, 160, 100}},
        {384, 240, 1, 1, {0, 0, 1, 1}},
        {384, 240, 0, 0, {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.sw) + "x" + std::to_string(c.sh) + " in " +
                     std::to_string(c.ow) + "x" + std::to_string(c.oh));
        const SdlWindow::Rect r = letterbox(c.sw, c.sh, c.ow, c.oh);
        EXPECT_EQ(r.x, c.r.x);
        EXPECT_EQ(r.y, c.r.y);
        EXPECT_EQ(r.w, c.r.w);
        EXPECT_EQ(r.h, c.r.h);
        if (c.ow > 0 && c.oh > 0) {
            EXPECT_TRUE(r.w == c.ow || r.h == c.oh) << "fills the width or the height";
        }
    }
}

class SdlWindowTest : public ::testing::Test {
protected:
    SdlWindowTest() {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        log_set_quiet(true);
    }
    ~SdlWindowTest() override { log_set_quiet(false); }
    ContextScope scope;
};

TEST_F(SdlWindowTest, OpensShowsFramesAndEndsOnQuit) {
    SdlWindow window;
    std::string err;
    if (!window.open("glimstar test", 384, 240, false, err)) GTEST_SKIP() << err;
    EXPECT_EQ(window.window_width(), 384);
    EXPECT_EQ(window.window_height(), 240);

    Gfx gfx;
    gfx.set_video(&window);
    gfx.window_set_size(768, 480);
    EXPECT_EQ(window.window_width(), 768);
    gfx.begin_draw(nullptr, 0x112233);
    gfx.end_frame();
    const SdlWindow::Rect r = window.last_destination();
    EXPECT_EQ(r.w, 768);
    EXPECT_EQ(r.h, 480);
    window.wait_frame(60);
    window.wait_frame(60);

    Input input;
    window.set_input(&input);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_z;
    key.key.keysym.scancode = SDL_SCANCODE_Z;
    ASSERT_EQ(SDL_PushEvent(&key), 1);
    EXPECT_TRUE(window.pump_events());
    input.begin_frame();
    EXPECT_TRUE(input.keyboard_check('Z')) << "keys reach the input service";

    SDL_Event lost{};
    lost.type = SDL_WINDOWEVENT;
    lost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_PushEvent(&lost);
    window.pump_events();
    EXPECT_FALSE(gfx.window_has_focus());

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_FALSE(window.pump_events());
}

// A stop signal (SIGTERM, as from a window manager or `timeout`) during a long start ends the
// process at once, though the window is open: SDL's own handler would turn it into a quit event
// that only the frame loop reads. Once the loop runs, it closes the window as its close button
// does, so the game ends normally and closes its saves.
TEST_F(SdlWindowTest, AStopSignalEndsAStartAtOnceAndALoopByItsWindow) {
    for (const bool looping : {false, true}) {
        SCOPED_TRACE(looping ? "in the frame loop" : "during the start");
        const int status = support::in_child([&] {
            SdlWindow window;
            std::string err;
            if (!window.open("glimstar test", 384, 240, false, err)) return 3;
            if (looping) eng::catch_stop_signals();
            ::raise(SIGTERM);
            if (!looping) return 4; // still here: the signal was swallowed
            return window.pump_events() ? 5 : 0;
        });
        if (status == 3) GTEST_SKIP() << "no SDL window here";
        EXPECT_EQ(status, looping ? 0 : -SIGTERM)
            << "4: the signal did not end the start, 5: the window stayed open";
    }
}

// On a bare X server (no window manager) a full-screen window still fills the screen and shows
// the frame, letterboxed for the size it really has. Run under Xvfb by its own test entry,
// which sets GLIMSTAR_X11_TEST; skipped elsewhere, so that no desktop gets a full-screen window.
TEST(SdlWindowX11, FullScreenWithoutAWindowManagerShowsTheFrame) {
#if defined(SDL_VIDEO_DRIVER_X11)
    if (!std::getenv("GLIMSTAR_X11_TEST") || !std::getenv("DISPLAY"))
        GTEST_SKIP() << "run under Xvfb by the engine_gfx_window_x11 test";
    setenv("SDL_VIDEODRIVER", "x11", 1);
    log_set_quiet(true);
    ContextScope scope;
    SdlWindow window;
    std::string err;
    ASSERT_TRUE(window.open("glimstar test", 384, 240, true, err)) << err;
    Image frame(384, 240);
    for (auto& p : frame.pixels)
        p = Rgba{0x20, 0xC0, 0x60, 255};
    for (int k = 0; k < 30; ++k) { // half a second: time for the server to carry out requests
        window.set_window_size(384, 240); // as the game does in every frame
        window.pump_events();
        window.present(frame);
        SDL_Delay(16);
    }
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    ASSERT_TRUE(window.native_info(info));
    Display* d = info.info.x11.display;
    XWindowAttributes a{};
    ASSERT_NE(XGetWindowAttributes(d, info.info.x11.window, &a), 0);
    const int sw = DisplayWidth(d, DefaultScreen(d)), sh = DisplayHeight(d, DefaultScreen(d));
    EXPECT_EQ(a.x, 0);
    EXPECT_EQ(a.y, 0);
    EXPECT_EQ(a.width, sw) << "the window covers the screen";
    EXPECT_EQ(a.height, sh);
    const SdlWindow::Rect r = window.last_destination();
    const SdlWindow::Rect want = letterbox(384, 240, a.width, a.height);
    EXPECT_EQ(r.x, want.x);
    EXPECT_EQ(r.y, want.y);
    EXPECT_EQ(r.w, want.w);
    EXPECT_EQ(r.h, want.h);
    // the frame is what the screen shows: its middle in the frame's colour, the bars black
    XSync(d, False);
    XImage* img = XGetImage(d, DefaultRootWindow(d), 0, 0, static_cast<unsigned>(sw),
                            static_cast<unsigned>(sh), AllPlanes, ZPixmap);
    ASSERT_NE(img, nullptr);
    const unsigned long mid = XGetPixel(img, sw / 2, sh / 2);
    const unsigned long corner = XGetPixel(img, 0, 0);
    XDestroyImage(img);
    EXPECT_EQ((mid >> 16) & 0xff, 0x20u);
    EXPECT_EQ((mid >> 8) & 0xff, 0xC0u);
    EXPECT_EQ(mid & 0xff, 0x60u);
    if (want.x > 0 || want.y > 0) {
        EXPECT_EQ(corner & 0xffffff, 0u);
    }
    // the display loses the window's pixels (as when another window covered it): the same frame
    // shown again is drawn whole, though none of its rows changed
    const XID cover =
        XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, static_cast<unsigned>(sw),
                            static_cast<unsigned>(sh), 0, WhitePixel(d, 0), WhitePixel(d, 0));
    XMapRaised(d, cover);
    XSync(d, False);
    SDL_Delay(50);
    XDestroyWindow(d, cover);
    XSync(d, False);
    for (int k = 0; k < 5; ++k) {
        SDL_Delay(16);
        window.pump_events();
        window.present(frame);
    }
    XSync(d, False);
    img = XGetImage(d, DefaultRootWindow(d), 0, 0, static_cast<unsigned>(sw),
                    static_cast<unsigned>(sh), AllPlanes, ZPixmap);
    ASSERT_NE(img, nullptr);
    const unsigned long again = XGetPixel(img, sw / 2, sh / 2);
    XDestroyImage(img);
    EXPECT_EQ(again & 0xffffff, mid & 0xffffff) << "the frame is back after an expose";
    // every window pixel shows the frame's pixel under its centre: a frame whose pixels all
    // differ, with some rows as before (left as they are) and the rest changed
    Image varied = frame;
    for (int y = 0; y < 240; y += 2)
        for (int x = 0; x < 384; ++x)
            varied.at(x, y) = Rgba{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y),
                                   static_cast<std::uint8_t>(x >> 8), 255};
    window.present(varied);
    XSync(d, False);
    img = XGetImage(d, DefaultRootWindow(d), 0, 0, static_cast<unsigned>(sw),
                    static_cast<unsigned>(sh), AllPlanes, ZPixmap);
    ASSERT_NE(img, nullptr);
    for (int y = want.y; y < want.y + want.h; y += 7)
        for (int x = want.x; x < want.x + want.w; x += 5) {
            const int fx = static_cast<int>((2LL * (x - want.x) + 1) * 384 / (2LL * want.w));
            const int fy = static_cast<int>((2LL * (y - want.y) + 1) * 240 / (2LL * want.h));
            const Rgba p = varied.at(fx, fy);
            const unsigned long got = XGetPixel(img, x, y);
            ASSERT_EQ(got & 0xffffff, (unsigned long)p.r << 16 | (unsigned long)p.g << 8 | p.b)
                << "screen " << x << "," << y << ", frame " << fx << "," << fy;
        }
    XDestroyImage(img);
    // the original and the wide picture each fill the screen's width or height, to the edge
    for (const int fw : {384, 430}) {
        SCOPED_TRACE(std::to_string(fw) + " by 240");
        Image picture(fw, 240);
        for (auto& p : picture.pixels)
            p = Rgba{0x20, 0xC0, 0x60, 255};
        for (int k = 0; k < 5; ++k) {
            SDL_Delay(16);
            window.pump_events();
            window.present(picture);
        }
        const SdlWindow::Rect at = window.last_destination();
        EXPECT_TRUE(at.w == sw || at.h == sh) << at.x << "," << at.y << " " << at.w << "x" << at.h;
        XSync(d, False);
        img = XGetImage(d, DefaultRootWindow(d), 0, 0, static_cast<unsigned>(sw),
                        static_cast<unsigned>(sh), AllPlanes, ZPixmap);
        ASSERT_NE(img, nullptr);
        const int edges[4][2] = {{at.x, at.y + at.h / 2},
                                 {at.x + at.w - 1, at.y + at.h / 2},
                                 {at.x + at.w / 2, at.y},
                                 {at.x + at.w / 2, at.y + at.h - 1}};
        for (const auto& e : edges)
            EXPECT_EQ(XGetPixel(img, e[0], e[1]) & 0xffffff, mid & 0xffffff)
                << "the picture at " << e[0] << "," << e[1];
        XDestroyImage(img);
    }
    log_set_quiet(false);
#else
    GTEST_SKIP() << "SDL without X11";
#endif
}

} // namespace
