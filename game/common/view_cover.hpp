// The one shape the fades, the darkness and the flash draw: a filled rectangle over the camera of
// view 0, in the current drawing colour and alpha.
#pragma once

#include "engine/gfx/draw.hpp"

namespace game {

inline void draw_over_camera() {
    const int cam = eng::view_camera[0];
    const double cx = eng::camera_get_view_x(cam), cy = eng::camera_get_view_y(cam);
    eng::draw_rectangle(cx, cy, cx + eng::camera_get_view_width(cam),
                        cy + eng::camera_get_view_height(cam), false);
}

} // namespace game
