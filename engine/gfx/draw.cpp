/*
 * Forwards the drawing calls to the drawing service of the running context, looked up afresh on
 * each call. Colour, alpha, font and alignment are kept in that service's state, not here, so a
 * setting lasts across calls until it is set again. Without a service, drawing calls and setters
 * do nothing, and calls with a result return a fallback chosen here. The American spellings call
 * the British ones, so a change to the latter covers both.
 */
#include "engine/gfx/draw.hpp"
#include "engine/world/world.hpp"

#include "engine/core/log.hpp"
#include "engine/gfx/gfx.hpp"

namespace eng {

namespace {

Gfx* gfx() {
    Gfx* g = ctx().gfx;
    // Callers must test the result for null. The warning key differs from the one display.cpp
    // uses, which keeps drawing and window calls apart in the log.
    if (!g) log_warn_once("gfx.none", "drawing without a drawing service: nothing is drawn");
    return g;
}

} // namespace

void draw_self() {
    Gfx* g = gfx();
    // The instance comes from the world and not from an argument, so this draws something only
    // while a world is running and has a current instance.
    Instance* s = ctx().world ? ctx().world->self() : nullptr;
    if (g && s) g->draw_self(*s);
}

void draw_sprite(int sprite, double subimg, double x, double y) {
    if (Gfx* g = gfx()) g->draw_sprite(sprite, subimg, x, y);
}

void draw_sprite_ext(int sprite, double subimg, double x, double y, double xscale, double yscale,
                     double angle, int colour, double alpha) {
    // Arguments pass through unchecked in this layer, including the scales, the angle and the
    // alpha; the drawing state is not touched.
    if (Gfx* g = gfx())
        g->draw_sprite_ext(sprite, subimg, x, y, xscale, yscale, angle, colour, alpha);
}

void draw_sprite_part(int sprite, double subimg, double left, double top, double width,
                      double height, double x, double y) {
    if (Gfx* g = gfx()) g->draw_sprite_part(sprite, subimg, left, top, width, height, x, y);
}

void draw_rectangle(double x1, double y1, double x2, double y2, bool outline) {
    if (Gfx* g = gfx()) g->draw_rectangle(x1, y1, x2, y2, outline);
}

void draw_rectangle_colour(double x1, double y1, double x2, double y2, int c1, int c2, int c3,
                           int c4, bool outline) {
    if (Gfx* g = gfx()) g->draw_rectangle_colour(x1, y1, x2, y2, c1, c2, c3, c4, outline);
}

void draw_rectangle_color(double x1, double y1, double x2, double y2, int c1, int c2, int c3,
                          int c4, bool outline) {
    // Keep the corner order when changing either signature: all four colours are plain ints, so a
    // swap would compile unnoticed.
    draw_rectangle_colour(x1, y1, x2, y2, c1, c2, c3, c4, outline);
}

void draw_set_colour(int colour) {
    // Only the 24 colour bits are kept, so draw_get_colour can return a different number than was
    // set: -1 is stored as 0xFFFFFF, white.
    if (Gfx* g = gfx()) g->state.colour = colour & 0xFFFFFF;
}
void draw_set_color(int colour) {
    draw_set_colour(colour);
}

int draw_get_colour() {
    Gfx* g = gfx();
    // White stands in without a service. Code that saves the colour, draws and restores it still
    // works, since the restoring call then does nothing.
    return g ? g->state.colour : c_white;
}
int draw_get_color() {
    return draw_get_colour();
}

void draw_set_alpha(double alpha) {
    // Stored as given, without clamping, so draw_get_alpha returns the same number even when it is
    // above 1 or below 0.
    if (Gfx* g = gfx()) g->state.alpha = alpha;
}

double draw_get_alpha() {
    Gfx* g = gfx();
    return g ? g->state.alpha : 1.0;
}

void draw_set_font(int font) {
    if (Gfx* g = gfx()) g->state.font = font;
}

int draw_get_font() {
    Gfx* g = gfx();
    return g ? g->state.font : -1;
}

void draw_set_halign(int halign) {
    Gfx* g = gfx();
    if (!g) return;
    // Checked before the cast below, so only 0, 1 and 2 ever become an HAlign here. Any other
    // number is reported and the previous alignment stays.
    if (halign < fa_left || halign > fa_right) {
        log_warn_once("gfx.halign", "draw_set_halign: unknown alignment " + std::to_string(halign));
        return;
    }
    g->state.halign = static_cast<HAlign>(halign);
}

void draw_set_valign(int valign) {
    Gfx* g = gfx();
    if (!g) return;
    // The same rule as for the horizontal alignment, with a warning key of its own: 3 is refused
    // and the old value kept.
    if (valign < fa_top || valign > fa_bottom) {
        log_warn_once("gfx.valign", "draw_set_valign: unknown alignment " + std::to_string(valign));
        return;
    }
    g->state.valign = static_cast<VAlign>(valign);
}

int draw_get_halign() {
    Gfx* g = gfx();
    // The cast back gives the number that draw_set_halign was passed, so the result can be handed
    // to it again to restore the alignment.
    return g ? static_cast<int>(g->state.halign) : fa_left;
}

int draw_get_valign() {
    Gfx* g = gfx();
    return g ? static_cast<int>(g->state.valign) : fa_top;
}

void draw_text(double x, double y, std::string_view text) {
    if (Gfx* g = gfx()) g->draw_text(x, y, text);
}

void draw_text_ext(double x, double y, std::string_view text, double sep, double w) {
    if (Gfx* g = gfx()) g->draw_text_ext(x, y, text, sep, w);
}

void draw_text_colour(double x, double y, std::string_view text, int c1, int c2, int c3, int c4,
                      double alpha) {
    if (Gfx* g = gfx()) g->draw_text_colour(x, y, text, c1, c2, c3, c4, alpha);
}

void draw_text_color(double x, double y, std::string_view text, int c1, int c2, int c3, int c4,
                     double alpha) {
    // Text, colours and alpha keep their order; the alpha comes last and is separate from the one
    // set by draw_set_alpha.
    draw_text_colour(x, y, text, c1, c2, c3, c4, alpha);
}

void draw_text_ext_colour(double x, double y, std::string_view text, double sep, double w, int c1,
                          int c2, int c3, int c4, double alpha) {
    if (Gfx* g = gfx()) g->draw_text_ext_colour(x, y, text, sep, w, c1, c2, c3, c4, alpha);
}

void draw_text_ext_color(double x, double y, std::string_view text, double sep, double w, int c1,
                         int c2, int c3, int c4, double alpha) {
    draw_text_ext_colour(x, y, text, sep, w, c1, c2, c3, c4, alpha);
}

void draw_text_transformed(double x, double y, std::string_view text, double xscale, double yscale,
                           double angle) {
    if (Gfx* g = gfx()) g->draw_text_transformed(x, y, text, xscale, yscale, angle);
}

double string_width(std::string_view text) {
    Gfx* g = gfx();
    // Without a service a text measures 0 in both directions, so a layout that divides by a
    // measured size must allow for zero.
    return g ? g->string_width(text) : 0.0;
}

double string_height(std::string_view text) {
    Gfx* g = gfx();
    return g ? g->string_height(text) : 0.0;
}

double string_width_ext(std::string_view text, double sep, double w) {
    Gfx* g = gfx();
    // Pass the same sep and w here as to draw_text_ext, or the measured width may not match the
    // wrapped text.
    return g ? g->string_width_ext(text, sep, w) : 0.0;
}

double string_height_ext(std::string_view text, double sep, double w) {
    Gfx* g = gfx();
    return g ? g->string_height_ext(text, sep, w) : 0.0;
}

int font_add_sprite(int sprite, int first, bool proportional, int sep) {
    Gfx* g = gfx();
    // The fallback -1 is also what draw_get_font returns without a service; a returned number has
    // to be kept by the caller for draw_set_font.
    return g ? g->font_add_sprite(sprite, first, proportional, sep) : -1;
}

int sprite_create_from_surface(int surface, double x, double y, double w, double h, bool removeback,
                               bool smooth, int xorig, int yorig) {
    Gfx* g = gfx();
    // The caller keeps the returned number and passes it to sprite_delete when the sprite is no
    // longer needed. Without a service it is -1, and deleting that is harmless because
    // sprite_delete then does nothing either.
    return g ? g->sprite_create_from_surface(surface, x, y, w, h, removeback, smooth, xorig, yorig)
             : -1;
}

void sprite_delete(int sprite) {
    if (Gfx* g = gfx()) g->sprite_delete(sprite);
}

void sprite_prefetch(int sprite) {
    if (Gfx* g = gfx()) g->sprite_prefetch(sprite);
}

int sprite_get_number(int sprite) {
    Gfx* g = gfx();
    // A caller that wraps a frame index by this count must test for 0 first, since an integer
    // remainder by zero is undefined.
    return g ? g->sprite_get_number(sprite) : 0;
}

void gpu_set_tex_filter(bool on) {
    if (Gfx* g = gfx()) g->gpu_set_tex_filter(on);
}

int texturegroup_load(std::string_view group) {
    Gfx* g = gfx();
    // Only the load has a result, with -1 as its fallback; unloading takes the group's name again,
    // not this number.
    return g ? g->texturegroup_load(group) : -1;
}

void texturegroup_unload(std::string_view group) {
    if (Gfx* g = gfx()) g->texturegroup_unload(group);
}

void surface_depth_disable(bool disable) {
    if (Gfx* g = gfx()) g->surface_depth_disable(disable);
}

} // namespace eng
