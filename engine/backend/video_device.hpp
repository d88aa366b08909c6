// What the drawing service asks of a window. The picture itself is made by the software
// renderer; a device only shows the finished application surface, tracks the window and hands
// its events on. The headless device records; the SDL one opens a real window.
#pragma once

#include "engine/gfx/image.hpp"

namespace eng {

class VideoDevice {
public:
    virtual ~VideoDevice() = default;

    virtual void set_window_size(int w, int h) = 0;
    virtual int window_width() const = 0;
    virtual int window_height() const = 0;
    virtual void set_fullscreen(bool on) = 0;
    virtual bool fullscreen() const = 0;
    virtual void center_window() = 0;
    virtual bool has_focus() const = 0;
    virtual int display_width() const = 0;
    virtual int display_height() const = 0;

    // Shows a finished frame, scaled into the window.
    virtual void present(const Image& frame) = 0;
    // Handles the window's pending events (focus, close, and hands keyboard and gamepad
    // events to the input service). False once the player has closed the window.
    virtual bool pump_events() = 0;
    // Returns when the next frame is due at fps frames a second.
    virtual void wait_frame(double fps) = 0;
};

} // namespace eng
