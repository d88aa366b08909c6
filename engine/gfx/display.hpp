// The runner's view, camera, surface and window API. Each of the eight views has one camera,
// whose number is the view's: camera_get_view_x(view_camera[0]) reads view 0 of the running
// room (World::views). The view's port is where its camera lands on the application surface.
// The window calls tell the window only of a change, so the game may set them every frame.
#pragma once

#include <array>

namespace eng {

inline constexpr std::array<int, 8> view_camera{0, 1, 2, 3, 4, 5, 6, 7};
inline constexpr int application_surface = 0;

double camera_get_view_x(int camera);
double camera_get_view_y(int camera);
double camera_get_view_width(int camera);
double camera_get_view_height(int camera);
void camera_set_view_pos(int camera, double x, double y);
void camera_set_view_size(int camera, double w, double h);

// view_wport[n] and view_hport[n]: read with view_wport(n), written with view_set_wport(n, w).
int view_wport(int view);
int view_hport(int view);
void view_set_wport(int view, int w);
void view_set_hport(int view, int h);

void surface_resize(int surface, int w, int h);
int surface_get_width(int surface);
int surface_get_height(int surface);

void window_set_size(int w, int h);
int window_get_width();
int window_get_height();
void window_set_fullscreen(bool full);
bool window_get_fullscreen();
bool window_has_focus();
void window_center();
int display_get_width();
int display_get_height();

} // namespace eng
