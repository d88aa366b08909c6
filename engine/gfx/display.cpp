/*
 * Answers view, camera, surface and window calls from the running context. View and camera calls
 * go through view_of, which finds the entry in the running world's views, and they change or read
 * that entry directly. Surface and window calls are handed to the drawing service. When the world
 * or the service is absent, setters do nothing and getters return a fixed fallback, so callers
 * need no check of their own.
 */
#include "engine/gfx/display.hpp"
#include "engine/world/world.hpp"

#include "engine/core/log.hpp"
#include "engine/gfx/gfx.hpp"

#include <cmath>

namespace eng {

namespace {

Gfx* gfx() {
    Gfx* g = ctx().gfx;
    if (!g) log_warn_once("gfx.none.window", "window or surface call without a drawing service");
    return g;
}

// The view of a view number: nullptr outside a world or for a bad number. A bad camera number
// (cameras are the views' own) is reported and reads view 0's camera.
RoomView* view_of(int n, const char* what, bool camera = false) {
    World* w = ctx().world;
    if (!w) {
        log_warn_once("gfx.view.noworld", std::string(what) + ": no room is running");
        return nullptr;
    }
    // The sign is tested before the number is used as an index. With eight views, 0 to 7 pass and
    // 8 is reported.
    if (n < 0 || n >= static_cast<int>(w->views.size())) {
        log_warn_once(std::string("gfx.view.bad.") + what,
                      std::string(what) + ": no camera or view " + std::to_string(n));
        if (!camera) return nullptr;
        // Camera setters come through here as well, so a bad camera number moves or resizes view
        // 0.
        n = 0;
    }
    return &w->views[static_cast<std::size_t>(n)];
}

} // namespace

double camera_get_view_x(int camera) {
    const RoomView* v = view_of(camera, "camera_get_view_x", true);
    return v ? v->x : 0.0;
}

double camera_get_view_y(int camera) {
    const RoomView* v = view_of(camera, "camera_get_view_y", true);
    return v ? v->y : 0.0;
}

double camera_get_view_width(int camera) {
    const RoomView* v = view_of(camera, "camera_get_view_width", true);
    return v ? v->width : 0.0;
}

double camera_get_view_height(int camera) {
    const RoomView* v = view_of(camera, "camera_get_view_height", true);
    return v ? v->height : 0.0;
}

void camera_set_view_pos(int camera, double x, double y) {
    RoomView* v = view_of(camera, "camera_set_view_pos", true);
    // Both coordinates must be finite or neither is stored; the camera then keeps its old
    // position.
    if (!v || !std::isfinite(x) || !std::isfinite(y)) return;
    v->x = x;
    v->y = y;
}

void camera_set_view_size(int camera, double w, double h) {
    RoomView* v = view_of(camera, "camera_set_view_size", true);
    if (!v) return;
    // Written as a negated "all good" test so that NaN, for which every comparison is false, is
    // refused too. A refused size leaves both old values in place.
    if (!(w > 0 && h > 0 && std::isfinite(w) && std::isfinite(h))) {
        log_warn_once("gfx.camera.size", "camera_set_view_size: bad size");
        return;
    }
    v->width = w;
    v->height = h;
}

int view_wport(int view) {
    const RoomView* v = view_of(view, "view_wport");
    if (!v) return 0;
    // Until a port width is set, the camera's width stands in, with its fraction dropped: 320.5
    // reads as 320. It then follows camera_set_view_size.
    return v->port_w > 0 ? v->port_w : static_cast<int>(v->width);
}

int view_hport(int view) {
    const RoomView* v = view_of(view, "view_hport");
    if (!v) return 0;
    return v->port_h > 0 ? v->port_h : static_cast<int>(v->height);
}

void view_set_wport(int view, int w) {
    RoomView* v = view_of(view, "view_set_wport");
    // Zero and negative widths are ignored, so this call cannot bring back the fallback to the
    // camera's width.
    if (v && w > 0) v->port_w = w;
}

void view_set_hport(int view, int h) {
    RoomView* v = view_of(view, "view_set_hport");
    if (v && h > 0) v->port_h = h;
}

void surface_resize(int surface, int w, int h) {
    if (Gfx* g = gfx()) g->surface_resize(surface, w, h);
}

int surface_get_width(int surface) {
    Gfx* g = gfx();
    // Surface sizes fall back to -1, while window and display sizes fall back to 0.
    return g ? g->surface_get_width(surface) : -1;
}

int surface_get_height(int surface) {
    Gfx* g = gfx();
    return g ? g->surface_get_height(surface) : -1;
}

void window_set_size(int w, int h) {
    if (Gfx* g = gfx()) g->window_set_size(w, h);
}

int window_get_width() {
    Gfx* g = gfx();
    return g ? g->window_get_width() : 0;
}

int window_get_height() {
    Gfx* g = gfx();
    return g ? g->window_get_height() : 0;
}

void window_set_fullscreen(bool full) {
    if (Gfx* g = gfx()) g->window_set_fullscreen(full);
}

bool window_get_fullscreen() {
    Gfx* g = gfx();
    return g && g->window_get_fullscreen();
}

bool window_has_focus() {
    Gfx* g = gfx();
    // Without a service the answer is true, so code that pauses when focus is lost keeps running.
    return !g || g->window_has_focus();
}

void window_center() {
    if (Gfx* g = gfx()) g->window_center();
}

int display_get_width() {
    Gfx* g = gfx();
    return g ? g->display_get_width() : 0;
}

int display_get_height() {
    Gfx* g = gfx();
    return g ? g->display_get_height() : 0;
}

} // namespace eng
