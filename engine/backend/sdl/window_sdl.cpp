#include "engine/backend/sdl/window_sdl.hpp"

#include "engine/backend/sdl/input_sdl.hpp"
#include "engine/core/context.hpp"
#include "engine/core/log.hpp"
#include "engine/core/program.hpp"

#include <SDL.h>
#include <SDL_syswm.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <thread>

namespace eng {

// In whole numbers, so that an output of a whole multiple gets that scale exactly; the other
// side rounds to the nearest pixel.
SdlWindow::Rect letterbox(int sw, int sh, int ow, int oh) {
    if (sw <= 0 || sh <= 0 || ow <= 0 || oh <= 0) return {};
    const std::int64_t w = sw, h = sh, out_w = ow, out_h = oh;
    SdlWindow::Rect r;
    if (out_w * h <= out_h * w) { // the width binds
        r.w = ow;
        r.h = std::max(1, static_cast<int>((2 * h * out_w + w) / (2 * w)));
    } else {
        r.h = oh;
        r.w = std::max(1, static_cast<int>((2 * w * out_h + h) / (2 * h)));
    }
    r.x = (ow - r.w) / 2;
    r.y = (oh - r.h) / 2;
    return r;
}

namespace {

// Whether a window manager carries out the window's full-screen requests. A bare X server (no
// window manager, as under Xvfb or a kiosk) ignores them while SDL already counts the window
// desktop-sized, so the renderer would draw for a size the window does not have. Elsewhere
// the system itself does it.
bool full_screen_is_carried_out(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return true;
    Display* d = info.info.x11.display;
    // An EWMH window manager announces itself on the root window.
    const Atom check = XInternAtom(d, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None) return false;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const int r = XGetWindowProperty(d, DefaultRootWindow(d), check, 0, 1, False, XA_WINDOW, &type,
                                     &format, &count, &after, &data);
    const bool found = r == Success && data && count == 1;
    if (data) XFree(data);
    return found;
#else
    (void)window;
    return true;
#endif
}

// Whether OpenGL here would draw on the CPU: no graphics device, or software rendering asked
// for. SDL's own software renderer then does the same work for a fraction of the time and memory
// (a CPU rasterizer spreads every small frame over all cores).
bool gl_would_draw_on_cpu() {
#if defined(__linux__)
    if (const char* soft = std::getenv("LIBGL_ALWAYS_SOFTWARE");
        soft && *soft && std::string_view(soft) != "0" && std::string_view(soft) != "false")
        return true;
    std::error_code ec;
    return !std::filesystem::exists("/dev/dri", ec) && !std::filesystem::exists("/dev/nvidia0", ec);
#else
    return false;
#endif
}

// Whether the renderer is OpenGL on a rasterizer of Mesa that runs on the CPU.
bool renderer_is_cpu_gl(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0) return false;
    const std::string_view name = info.name;
    if (name != "opengl" && name != "opengles2") return false;
    using GetString = const unsigned char* (*)(unsigned);
    constexpr unsigned gl_renderer = 0x1F01;
    const auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* text = get ? get(gl_renderer) : nullptr;
    if (!text) return false;
    const std::string_view r(reinterpret_cast<const char*>(text));
    for (std::string_view cpu : {"llvmpipe", "softpipe", "Software Rasterizer", "SWR"})
        if (r.find(cpu) != std::string_view::npos) return true;
    return false;
}

// A surface format this file writes itself: 32 bits a pixel, no palette.
bool plain_32_bit(const SDL_Surface* s) {
    return s && s->format->BytesPerPixel == 4 && !s->format->palette;
}

} // namespace

SdlWindow::SdlWindow() = default;

SdlWindow::~SdlWindow() {
    close();
}

void SdlWindow::close() {
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    texture_ = nullptr;
    renderer_ = nullptr;
    window_ = nullptr;
    direct_ = false;
    shown_surface_ = nullptr;
    if (sdl_started_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    sdl_started_ = false;
}

bool SdlWindow::open(const std::string& title, int w, int h, bool fullscreen, std::string& error) {
    close();
    // SDL's own handlers turn SIGTERM into a quit event that only the frame loop reads, so a
    // long start would not stop; the program's rules apply instead (engine/core/program.hpp).
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("SDL video: ") + SDL_GetError();
        return false;
    }
    sdl_started_ = true;
    windowed_w_ = std::max(1, w);
    windowed_h_ = std::max(1, h);
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               windowed_w_, windowed_h_, SDL_WINDOW_RESIZABLE);
    if (!window_) {
        error = std::string("SDL window: ") + SDL_GetError();
        close();
        return false;
    }
    fullscreen_ = false;
    covering_ = false;
    // Pace by the display when it runs at the game's 60 frames a second; else by the timer.
    SDL_DisplayMode mode;
    vsync_ =
        SDL_GetCurrentDisplayMode(std::max(0, SDL_GetWindowDisplayIndex(window_)), &mode) == 0 &&
        mode.refresh_rate == 60;
    const Uint32 vs = vsync_ ? SDL_RENDERER_PRESENTVSYNC : 0;
    // a renderer the user chose is left alone
    const bool chosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr;
    if (chosen || !gl_would_draw_on_cpu()) {
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | vs);
        if (renderer_ && !chosen && renderer_is_cpu_gl(renderer_)) {
            SDL_DestroyRenderer(renderer_);
            renderer_ = nullptr;
        }
    }
    if (!renderer_) {
        // the window's own pixels, not a renderer drawing into them through another one
        SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
        direct_ = plain_32_bit(SDL_GetWindowSurface(window_));
        if (!direct_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer_ && !direct_) {
        error = std::string("SDL renderer: ") + SDL_GetError();
        close();
        return false;
    }
    SDL_RendererInfo info;
    vsync_ = vsync_ && renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0 &&
             (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    focus_ = true; // until the window manager says otherwise
    closed_ = false;
    // Only now: making an OpenGL renderer can make the window anew, at its first place.
    if (fullscreen) set_fullscreen(true);
    return true;
}

std::string SdlWindow::renderer_name() const {
    if (direct_) return "window surface";
    SDL_RendererInfo info;
    if (renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0) return info.name;
    return "none";
}

bool SdlWindow::native_info(SDL_SysWMinfo& info) const {
    return window_ && SDL_GetWindowWMInfo(window_, &info);
}

void SdlWindow::set_window_size(int w, int h) {
    windowed_w_ = std::max(1, w);
    windowed_h_ = std::max(1, h);
    // a window that stands in for full screen keeps covering the display (SDL does the same
    // for a full-screen one, keeping the size for later)
    if (window_ && !covering_) SDL_SetWindowSize(window_, windowed_w_, windowed_h_);
}

int SdlWindow::window_width() const {
    int w = 0, h = 0;
    if (window_) SDL_GetWindowSize(window_, &w, &h);
    return w;
}

int SdlWindow::window_height() const {
    int w = 0, h = 0;
    if (window_) SDL_GetWindowSize(window_, &w, &h);
    return h;
}

void SdlWindow::set_fullscreen(bool on) {
    if (!window_ || (on == fullscreen_)) return;
    if (on && !full_screen_is_carried_out(window_)) {
        // Nobody would make the window full screen: it covers the display itself, borderless.
        log_info("no window manager to make the window full screen: it covers the screen "
                 "instead");
        SDL_Rect b{0, 0, 0, 0};
        if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window_)), &b) != 0 ||
            b.w <= 0 || b.h <= 0)
            return;
        SDL_SetWindowBordered(window_, SDL_FALSE);
        SDL_SetWindowSize(window_, b.w, b.h);
        SDL_SetWindowPosition(window_, b.x, b.y);
        covering_ = true;
        fullscreen_ = true;
        return;
    }
    if (!on && covering_) {
        covering_ = false;
        fullscreen_ = false;
        SDL_SetWindowBordered(window_, SDL_TRUE);
        SDL_SetWindowSize(window_, windowed_w_, windowed_h_);
        SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
        return;
    }
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        log_warn_once("sdl.fullscreen",
                      std::string("full screen not available: ") + SDL_GetError());
        return;
    }
    fullscreen_ = on;
}

void SdlWindow::center_window() {
    if (window_ && !fullscreen_)
        SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

int SdlWindow::display_width() const {
    SDL_DisplayMode mode;
    const int index = window_ ? std::max(0, SDL_GetWindowDisplayIndex(window_)) : 0;
    return SDL_GetDesktopDisplayMode(index, &mode) == 0 ? mode.w : 0;
}

int SdlWindow::display_height() const {
    SDL_DisplayMode mode;
    const int index = window_ ? std::max(0, SDL_GetWindowDisplayIndex(window_)) : 0;
    return SDL_GetDesktopDisplayMode(index, &mode) == 0 ? mode.h : 0;
}

void SdlWindow::present(const Image& frame) {
    if (direct_ && !frame.empty()) present_direct(frame);
    if (!renderer_ || frame.empty()) return;
    if (!texture_ || tex_w_ != frame.width || tex_h_ != frame.height) {
        if (texture_) SDL_DestroyTexture(texture_);
        // RGBA32 is the byte order R, G, B, A on every machine: the surface's own layout
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING,
                                     frame.width, frame.height);
        if (!texture_) {
            log_warn_once("sdl.texture",
                          std::string("cannot make the frame texture: ") + SDL_GetError());
            return;
        }
        SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
        tex_w_ = frame.width;
        tex_h_ = frame.height;
    }
    SDL_UpdateTexture(texture_, nullptr, frame.pixels.data(), frame.width * 4);
    // The size the renderer draws into now, never the desktop's: it changes with every resize,
    // full-screen switch and size event.
    int ow = 0, oh = 0;
    if (SDL_GetRendererOutputSize(renderer_, &ow, &oh) != 0) SDL_GetWindowSize(window_, &ow, &oh);
    dest_ = letterbox(frame.width, frame.height, ow, oh);
    // black only around the frame: the frame covers the rest
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    const SDL_Rect bars[4] = {{0, 0, ow, dest_.y},
                              {0, dest_.y + dest_.h, ow, oh - dest_.y - dest_.h},
                              {0, dest_.y, dest_.x, dest_.h},
                              {dest_.x + dest_.w, dest_.y, ow - dest_.x - dest_.w, dest_.h}};
    for (const SDL_Rect& bar : bars)
        if (bar.w > 0 && bar.h > 0) SDL_RenderFillRect(renderer_, &bar);
    const SDL_Rect dst{dest_.x, dest_.y, dest_.w, dest_.h};
    SDL_RenderCopy(renderer_, texture_, nullptr, &dst);
    SDL_RenderPresent(renderer_);
}

void SdlWindow::present_direct(const Image& frame) {
    SDL_Surface* win = SDL_GetWindowSurface(window_);
    if (!plain_32_bit(win)) {
        log_warn_once("sdl.surface", std::string("cannot draw into the window: ") + SDL_GetError());
        return;
    }
    dest_ = letterbox(frame.width, frame.height, win->w, win->h);
    const Rect d = dest_;
    if (d.w <= 0 || d.h <= 0) return;
    // Only rows that differ from the frame shown before are drawn and sent, unless the window
    // or the frame's shape changed since (an idle screen then costs next to nothing).
    const bool whole = win != shown_surface_ || win->w != shown_w_ || win->h != shown_h_ ||
                       frame.width != shown_.width || frame.height != shown_.height;
    if (whole) {
        shown_surface_ = win;
        shown_w_ = win->w;
        shown_h_ = win->h;
        shown_ = frame;
        const SDL_Rect bars[4] = {{0, 0, win->w, d.y},
                                  {0, d.y + d.h, win->w, win->h - d.y - d.h},
                                  {0, d.y, d.x, d.h},
                                  {d.x + d.w, d.y, win->w - d.x - d.w, d.h}};
        for (const SDL_Rect& bar : bars)
            if (bar.w > 0 && bar.h > 0) SDL_FillRect(win, &bar, SDL_MapRGB(win->format, 0, 0, 0));
        // nearest pixel under each destination pixel's centre
        columns_.resize(static_cast<std::size_t>(d.w));
        for (int x = 0; x < d.w; ++x)
            columns_[static_cast<std::size_t>(x)] =
                static_cast<int>((std::int64_t{2} * x + 1) * frame.width / (std::int64_t{2} * d.w));
        converted_.resize(static_cast<std::size_t>(frame.width));
    }
    const auto width = static_cast<std::size_t>(frame.width);
    changed_.assign(static_cast<std::size_t>(frame.height), whole ? 1 : 0);
    bool any = whole;
    if (!whole)
        for (std::size_t sy = 0; sy < changed_.size(); ++sy) {
            Rgba* before = &shown_.pixels[sy * width];
            const Rgba* now = &frame.pixels[sy * width];
            if (std::memcmp(before, now, width * sizeof(Rgba)) == 0) continue;
            std::memcpy(before, now, width * sizeof(Rgba));
            changed_[sy] = 1;
            any = true;
        }
    if (!any) return;
    if (SDL_MUSTLOCK(win) && SDL_LockSurface(win) != 0) return;
    const SDL_PixelFormat& f = *win->format;
    auto* base = static_cast<std::uint8_t*>(win->pixels);
    std::vector<SDL_Rect> sent;
    int made_from = -1;                  // the source row last drawn into the window
    const std::uint32_t* made = nullptr; // the window row that shows it
    for (int y = 0; y < d.h; ++y) {
        const int sy =
            static_cast<int>((std::int64_t{2} * y + 1) * frame.height / (std::int64_t{2} * d.h));
        if (!changed_[static_cast<std::size_t>(sy)]) continue;
        auto* out = reinterpret_cast<std::uint32_t*>(
            base + static_cast<std::ptrdiff_t>(d.y + y) * win->pitch + d.x * 4);
        if (sy != made_from) {
            // each source pixel converted once, then spread over the columns it covers
            const Rgba* src = &frame.pixels[static_cast<std::size_t>(sy) * width];
            for (std::size_t x = 0; x < width; ++x)
                converted_[x] = std::uint32_t{src[x].r} << f.Rshift |
                                std::uint32_t{src[x].g} << f.Gshift |
                                std::uint32_t{src[x].b} << f.Bshift | f.Amask;
            for (std::size_t x = 0; x < columns_.size(); ++x)
                out[x] = converted_[static_cast<std::size_t>(columns_[x])];
            made_from = sy;
            made = out;
        } else {
            std::memcpy(out, made, columns_.size() * 4); // the same source row again
        }
        if (!sent.empty() && sent.back().y + sent.back().h == d.y + y)
            ++sent.back().h;
        else
            sent.push_back({d.x, d.y + y, d.w, 1});
    }
    if (SDL_MUSTLOCK(win)) SDL_UnlockSurface(win);
    if (whole)
        SDL_UpdateWindowSurface(window_);
    else
        SDL_UpdateWindowSurfaceRects(window_, sent.data(), static_cast<int>(sent.size()));
}

bool SdlWindow::pump_events() {
    Input* input = input_ ? input_ : ctx().input;
    if (stop_requested()) closed_ = true;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT:
            closed_ = true;
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) closed_ = true;
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) focus_ = true;
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) focus_ = false;
            // what the display lost of the window (covered, hidden) is drawn whole again
            if (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
                e.window.event == SDL_WINDOWEVENT_SHOWN ||
                e.window.event == SDL_WINDOWEVENT_RESTORED)
                shown_surface_ = nullptr;
            if (input) sdl_input_handle_event(*input, e);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
        case SDL_JOYDEVICEADDED:
        case SDL_JOYDEVICEREMOVED:
        case SDL_CONTROLLERAXISMOTION:
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
        case SDL_CONTROLLERDEVICEADDED:
        case SDL_CONTROLLERDEVICEREMOVED:
        case SDL_CONTROLLERDEVICEREMAPPED:
            if (input) sdl_input_handle_event(*input, e);
            break;
        default:
            break;
        }
    }
    return !closed_;
}

void SdlWindow::wait_frame(double fps) {
    using clock = std::chrono::steady_clock;
    if (!(fps > 0)) fps = 60;
    const auto period =
        std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(1.0 / fps));
    const clock::time_point now = clock::now();
    // a display that paces at the game's speed has already waited in present
    if (vsync_ && std::lround(fps) == 60) {
        next_frame_ = now + period;
        return;
    }
    if (next_frame_ == clock::time_point{} || now > next_frame_ + period)
        next_frame_ = now; // started, or far behind
    // the system wakes a sleeper within a fraction of a millisecond: no need to spin
    std::this_thread::sleep_until(next_frame_);
    next_frame_ += period;
}

} // namespace eng
