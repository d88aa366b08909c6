#include "engine/backend/sdl/window_sdl.hpp"

#include "engine/backend/sdl/input_sdl.hpp"
#include "engine/core/context.hpp"
#include "engine/core/log.hpp"

#include <SDL.h>
#include <SDL_syswm.h>

#include <algorithm>
#include <cmath>

namespace eng {

SdlWindow::Rect letterbox(int sw, int sh, int ow, int oh) {
    if (sw <= 0 || sh <= 0 || ow <= 0 || oh <= 0) return {};
    const int scale = std::min(ow / sw, oh / sh);
    SdlWindow::Rect r;
    if (scale >= 1) {
        r.w = sw * scale;
        r.h = sh * scale;
    } else {
        const double k = std::min(double(ow) / sw, double(oh) / sh);
        r.w = std::max(1, static_cast<int>(std::lround(sw * k)));
        r.h = std::max(1, static_cast<int>(std::lround(sh * k)));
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
    if (sdl_started_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    sdl_started_ = false;
}

bool SdlWindow::open(const std::string& title, int w, int h, bool fullscreen, std::string& error) {
    close();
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
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | vs);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        error = std::string("SDL renderer: ") + SDL_GetError();
        close();
        return false;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0)
        vsync_ = vsync_ && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    focus_ = true; // until the window manager says otherwise
    closed_ = false;
    // Only now: making an OpenGL renderer can make the window anew, at its first place.
    if (fullscreen) set_fullscreen(true);
    return true;
}

std::string SdlWindow::renderer_name() const {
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
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    const SDL_Rect dst{dest_.x, dest_.y, dest_.w, dest_.h};
    SDL_RenderCopy(renderer_, texture_, nullptr, &dst);
    SDL_RenderPresent(renderer_);
}

bool SdlWindow::pump_events() {
    Input* input = input_ ? input_ : ctx().input;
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
    if (!(fps > 0)) fps = 60;
    const std::uint64_t freq = SDL_GetPerformanceFrequency();
    const auto period = static_cast<std::uint64_t>(static_cast<double>(freq) / fps);
    std::uint64_t now = SDL_GetPerformanceCounter();
    // a display that paces at the game's speed has already waited in present
    if (vsync_ && std::lround(fps) == 60) {
        next_frame_ = now + period;
        return;
    }
    if (next_frame_ == 0 || now > next_frame_ + period) next_frame_ = now; // started, or far behind
    while (now < next_frame_) {
        const std::uint64_t left_ms = (next_frame_ - now) * 1000 / freq;
        if (left_ms > 1) SDL_Delay(static_cast<Uint32>(left_ms - 1));
        now = SDL_GetPerformanceCounter();
    }
    next_frame_ += period;
}

} // namespace eng
