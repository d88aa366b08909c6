// Colours as the runner writes them: one int, 0xBBGGRR (red in the low byte).
#pragma once

#include "engine/gfx/image.hpp"

#include <algorithm>
#include <cmath>

namespace eng {

inline constexpr int c_aqua = 0xFFFF00;
inline constexpr int c_black = 0x000000;
inline constexpr int c_blue = 0xFF0000;
inline constexpr int c_dkgray = 0x404040;
inline constexpr int c_dkgrey = 0x404040;
inline constexpr int c_fuchsia = 0xFF00FF;
inline constexpr int c_gray = 0x808080;
inline constexpr int c_grey = 0x808080;
inline constexpr int c_green = 0x008000;
inline constexpr int c_lime = 0x00FF00;
inline constexpr int c_ltgray = 0xC0C0C0;
inline constexpr int c_ltgrey = 0xC0C0C0;
inline constexpr int c_maroon = 0x000080;
inline constexpr int c_navy = 0x800000;
inline constexpr int c_olive = 0x008080;
// Read from the low byte up: red 0xFF, green 0xA0, blue 0x40.
inline constexpr int c_orange = 0x40A0FF;
inline constexpr int c_purple = 0x800080;
inline constexpr int c_red = 0x0000FF;
inline constexpr int c_silver = 0xC0C0C0;
inline constexpr int c_teal = 0x808000;
inline constexpr int c_white = 0xFFFFFF;
inline constexpr int c_yellow = 0x00FFFF;

namespace detail {
// Brings one channel into 0..255 and drops its fraction, so 127.9 gives 127. Both limits are
// handled before the cast, because converting an infinite or far too large double to int is
// undefined.
inline int colour_channel(double v) {
    if (!(v > 0)) return 0; // NaN too
    return v >= 255 ? 255 : static_cast<int>(v);
}
} // namespace detail

inline int make_colour_rgb(double r, double g, double b) {
    using detail::colour_channel;
    // Each channel is already within one byte, so the shifted parts cannot overlap. Red 255, green
    // 160, blue 64 gives 0x40A0FF, which is c_orange.
    return colour_channel(r) | colour_channel(g) << 8 | colour_channel(b) << 16;
}
inline int make_color_rgb(double r, double g, double b) {
    return make_colour_rgb(r, g, b);
}

inline int colour_get_red(int c) {
    return c & 0xFF;
}
inline int colour_get_green(int c) {
    // The mask after the shift drops blue and anything above it, so only the low 24 bits of a
    // colour matter to these getters.
    return (c >> 8) & 0xFF;
}
inline int colour_get_blue(int c) {
    return (c >> 16) & 0xFF;
}
inline int color_get_red(int c) {
    return colour_get_red(c);
}
inline int color_get_green(int c) {
    return colour_get_green(c);
}
inline int color_get_blue(int c) {
    return colour_get_blue(c);
}

// amount 0 gives c1, 1 gives c2.
inline int merge_colour(int c1, int c2, double amount) {
    // NaN is replaced before the clamp, which would let it through and turn every channel into 0.
    const double t = std::clamp(std::isnan(amount) ? 0.0 : amount, 0.0, 1.0);
    // Works in double so that a falling channel and a fraction both come out right: from 200 to
    // 100 at 0.25 gives 175. make_colour_rgb then truncates, so black to white at 0.5 gives 127 in
    // each channel.
    auto mix = [t](int a, int b) { return a + (b - a) * t; };
    return make_colour_rgb(mix(colour_get_red(c1), colour_get_red(c2)),
                           mix(colour_get_green(c1), colour_get_green(c2)),
                           mix(colour_get_blue(c1), colour_get_blue(c2)));
}
inline int merge_color(int c1, int c2, double amount) {
    return merge_colour(c1, c2, amount);
}

// A runner colour as opaque pixel values.
inline Rgba rgba_of(int c) {
    // Red is taken from the low byte: 0x40A0FF becomes 255, 160, 64.
    return Rgba{static_cast<std::uint8_t>(c & 0xFF), static_cast<std::uint8_t>((c >> 8) & 0xFF),
                static_cast<std::uint8_t>((c >> 16) & 0xFF), 255};
}
// Room backgrounds are written 0xRRGGBB in the room files.
inline Rgba rgba_of_rrggbb(int c) {
    // Red is taken from the high byte here, so passing a runner colour would swap its red and
    // blue.
    return Rgba{static_cast<std::uint8_t>((c >> 16) & 0xFF),
                static_cast<std::uint8_t>((c >> 8) & 0xFF), static_cast<std::uint8_t>(c & 0xFF),
                255};
}

// A drawing alpha as 0..255: above 1 is opaque, below 0 (or NaN) invisible.
inline int alpha_byte(double alpha) {
    if (!(alpha > 0)) return 0;
    if (alpha >= 1) return 255;
    // Adding a half rounds to the nearest step, unlike the truncation of colour channels: 0.5
    // gives 127.5, then 128.
    return static_cast<int>(alpha * 255 + 0.5);
}

} // namespace eng
