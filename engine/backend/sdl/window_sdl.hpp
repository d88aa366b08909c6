// The game's window: an SDL window and renderer that show the finished application surface,
// scaled as large as it fits and letterboxed (without a graphics device, written straight into the
// window's own pixels), and the event pump that ends the game on close and
// hands keyboard, controller and window events to the input service.
#pragma once

#include "engine/backend/video_device.hpp"
#include "engine/gfx/image.hpp"

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_SysWMinfo;

namespace eng {

class Input;

class SdlWindow final : public VideoDevice {
public:
    SdlWindow();
    ~SdlWindow() override;
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Opens the window (hardware renderer where there is one, else the window's own pixels).
    // False, with the reason in error, when SDL cannot give a window.
    bool open(const std::string& title, int w, int h, bool fullscreen, std::string& error);
    bool is_open() const { return window_ != nullptr; }
    // The input service that receives keyboard and controller events (default: ctx().input).
    void set_input(Input* input) { input_ = input; }
    // The renderer in use ("opengl", "software", "window surface" ...), for the log.
    std::string renderer_name() const;
    // Where the last frame went inside the window's drawable area, in pixels.
    struct Rect {
        int x = 0, y = 0, w = 0, h = 0;
    };
    Rect last_destination() const { return dest_; }
    // The system's own handles of the window (SDL_GetWindowWMInfo), for tests and diagnostics.
    bool native_info(SDL_SysWMinfo& info) const;

    // ---- VideoDevice --------------------------------------------------------------------
    void set_window_size(int w, int h) override;
    int window_width() const override;
    int window_height() const override;
    void set_fullscreen(bool on) override;
    bool fullscreen() const override { return fullscreen_; }
    void center_window() override;
    bool has_focus() const override { return focus_; }
    int display_width() const override;
    int display_height() const override;
    void present(const Image& frame) override;
    bool pump_events() override;
    void wait_frame(double fps) override;

private:
    void close();
    void present_direct(const Image& frame);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    int tex_w_ = 0, tex_h_ = 0;
    bool direct_ = false;      // frames go into the window's surface without a renderer
    std::vector<int> columns_; // source column of each destination column, direct drawing
    std::vector<std::uint32_t> converted_; // one source row in the window's format
    Image shown_;                          // the frame in the window now, direct drawing
    const void* shown_surface_ = nullptr;
    int shown_w_ = 0, shown_h_ = 0;
    std::vector<std::uint8_t> changed_; // rows of the frame that differ from shown_
    bool fullscreen_ = false;
    bool covering_ = false; // full screen stood in for by a borderless display-sized window
    int windowed_w_ = 1, windowed_h_ = 1; // the size asked for, for when not full screen
    bool focus_ = true;
    bool closed_ = false;
    bool vsync_ = false;
    bool sdl_started_ = false;
    Input* input_ = nullptr;
    Rect dest_;
    std::chrono::steady_clock::time_point next_frame_{}; // when the next frame is due
};

// Where a surface of sw x sh goes in an output of ow x oh: the largest scale that fits, keeping
// its shape, so that it fills the output's width or height, centred. An output of a whole
// multiple (the window of window_scale, 1152 by 720 for 384 by 240) gets that whole scale.
SdlWindow::Rect letterbox(int sw, int sh, int ow, int oh);

} // namespace eng
