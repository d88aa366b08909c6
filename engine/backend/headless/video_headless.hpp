// The window without a window: keeps what the game asked of it, lets tests script the focus and
// the display, and keeps the last frame shown when asked to (nothing else reads it, so an
// ordinary run copies no picture).
#pragma once

#include "engine/backend/video_device.hpp"

namespace eng {

class HeadlessVideo final : public VideoDevice {
public:
    HeadlessVideo(int width = 384, int height = 240) : width_(width), height_(height) {}

    // ---- scripting ----------------------------------------------------------------------
    void set_focus(bool focused) { focus_ = focused; }
    void set_display_size(int w, int h) {
        display_w_ = w;
        display_h_ = h;
    }
    // The next pump_events reports the window closed.
    void request_close() { close_requested_ = true; }
    // From the next frame on, a copy of each frame shown stays in last_frame().
    void keep_frames(bool on) { keep_frames_ = on; }

    // ---- what the game did --------------------------------------------------------------
    struct Calls {
        int set_size = 0, set_fullscreen = 0, center = 0, present = 0, pump = 0, wait = 0;
    };
    const Calls& calls() const { return calls_; }
    // The last frame shown while keep_frames was on (empty before).
    const Image& last_frame() const { return last_frame_; }
    double last_fps() const { return last_fps_; }

    // ---- VideoDevice --------------------------------------------------------------------
    void set_window_size(int w, int h) override {
        ++calls_.set_size;
        width_ = w;
        height_ = h;
    }
    int window_width() const override { return width_; }
    int window_height() const override { return height_; }
    void set_fullscreen(bool on) override {
        ++calls_.set_fullscreen;
        fullscreen_ = on;
    }
    bool fullscreen() const override { return fullscreen_; }
    void center_window() override { ++calls_.center; }
    bool has_focus() const override { return focus_; }
    int display_width() const override { return display_w_; }
    int display_height() const override { return display_h_; }
    void present(const Image& frame) override;
    bool pump_events() override;
    // Headless runs go as fast as they can: time is counted in frames.
    void wait_frame(double fps) override {
        ++calls_.wait;
        last_fps_ = fps;
    }

private:
    int width_, height_;
    bool fullscreen_ = false;
    bool focus_ = true;
    bool close_requested_ = false;
    bool keep_frames_ = false;
    int display_w_ = 1920, display_h_ = 1080;
    double last_fps_ = 0;
    Calls calls_;
    Image last_frame_;
};

} // namespace eng
