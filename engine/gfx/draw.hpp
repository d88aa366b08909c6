// The runner's drawing API: free functions on the drawing service of the running context
// (ctx().gfx). Draw events draw in room coordinates through view 0, Draw GUI events in
// application-surface pixels. Colours are 0xBBGGRR; alphas above 1 draw opaque. Views,
// cameras, the surface and the window are in display.hpp, included here.
#pragma once

#include "engine/gfx/colour.hpp"
#include "engine/gfx/display.hpp"
#include "engine/gfx/text.hpp"

#include <string>
#include <string_view>

namespace eng {

inline constexpr int fa_left = 0, fa_center = 1, fa_right = 2;
inline constexpr int fa_top = 0, fa_middle = 1, fa_bottom = 2;

// ---- sprites (the image index is floored and wrapped into the sprite's frames) --------------
// The running instance's sprite with all its image_ settings.
void draw_self();
// Untinted, at the drawing alpha.
void draw_sprite(int sprite, double subimg, double x, double y);
// Negative scales mirror; angle turns counter-clockwise about the origin; colour multiplies.
void draw_sprite_ext(int sprite, double subimg, double x, double y, double xscale, double yscale,
                     double angle, int colour, double alpha);
void draw_sprite_part(int sprite, double subimg, double left, double top, double width,
                      double height, double x, double y);

// ---- shapes (corners inclusive), in the drawing colour and alpha ------------------------------
void draw_rectangle(double x1, double y1, double x2, double y2, bool outline);
// Colours of the top-left, top-right, bottom-right and bottom-left corners.
void draw_rectangle_colour(double x1, double y1, double x2, double y2, int c1, int c2, int c3,
                           int c4, bool outline);
void draw_rectangle_color(double x1, double y1, double x2, double y2, int c1, int c2, int c3,
                          int c4, bool outline);

// ---- draw state ------------------------------------------------------------------------------
void draw_set_colour(int colour);
void draw_set_color(int colour);
int draw_get_colour();
int draw_get_color();
void draw_set_alpha(double alpha);
double draw_get_alpha();
void draw_set_font(int font);
int draw_get_font();
void draw_set_halign(int halign); // fa_left, fa_center, fa_right
void draw_set_valign(int valign); // fa_top, fa_middle, fa_bottom
int draw_get_halign();
int draw_get_valign();

// ---- text, in the current font and alignment
// ------------------------------------------------------
void draw_text(double x, double y, std::string_view text);
// sep: line distance (-1: the font's); w: wrapping width (-1: none).
void draw_text_ext(double x, double y, std::string_view text, double sep, double w);
// Four corner colours and an alpha in place of the drawing colour and alpha.
void draw_text_colour(double x, double y, std::string_view text, int c1, int c2, int c3, int c4,
                      double alpha);
void draw_text_color(double x, double y, std::string_view text, int c1, int c2, int c3, int c4,
                     double alpha);
void draw_text_ext_colour(double x, double y, std::string_view text, double sep, double w, int c1,
                          int c2, int c3, int c4, double alpha);
void draw_text_ext_color(double x, double y, std::string_view text, double sep, double w, int c1,
                         int c2, int c3, int c4, double alpha);
void draw_text_transformed(double x, double y, std::string_view text, double xscale, double yscale,
                           double angle);
double string_width(std::string_view text);
double string_height(std::string_view text);
// The size of the text as draw_text_ext lays it out (sep, w as there).
double string_width_ext(std::string_view text, double sep, double w);
double string_height_ext(std::string_view text, double sep, double w);
// A font from a sprite's frames, glyph `first` upwards; returns its number.
int font_add_sprite(int sprite, int first, bool proportional, int sep);

// ---- sprites made and dropped at run time, and housekeeping
// --------------------------------------- A new sprite from the application surface (during a Step:
// the last frame, without GUI).
int sprite_create_from_surface(int surface, double x, double y, double w, double h, bool removeback,
                               bool smooth, int xorig, int yorig);
void sprite_delete(int sprite);
void sprite_prefetch(int sprite);
// The sprite's frame count; 0 for a number that names no sprite.
int sprite_get_number(int sprite);
void gpu_set_tex_filter(bool on);
int texturegroup_load(std::string_view group);
void texturegroup_unload(std::string_view group);
void surface_depth_disable(bool disable);

} // namespace eng
