// The drawing service: the global draw state, the sprites' pictures, the application surface and
// the view that maps the room onto it, the window, and the record of this frame's draw calls.
// One software renderer draws for every backend; a window only shows the finished surface.
#pragma once

#include "engine/gfx/colour.hpp"
#include "engine/gfx/draw_log.hpp"
#include "engine/gfx/font.hpp"
#include "engine/gfx/image.hpp"
#include "engine/gfx/sprite_art.hpp"
#include "engine/gfx/text.hpp"
#include "engine/world/draw_hook.hpp"
#include "engine/world/room.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class VideoDevice;
class World;
struct Affine;
struct PixelBounds;
struct SpriteInfo;
class SpriteTable;

// Stays as the last code left it, across instances and frames.
struct DrawState {
    int colour = c_white;
    double alpha = 1;
    int font = -1; // -1: the fallback font
    HAlign halign = HAlign::Left;
    VAlign valign = VAlign::Top;
};

// Where drawing lands on the surface: surface = (p - origin) * scale.
struct ViewMap {
    double x = 0, y = 0;
    double sx = 1, sy = 1;
};

class Gfx final : public DrawSelfHook {
public:
    Gfx();
    ~Gfx() override;
    Gfx(const Gfx&) = delete;
    Gfx& operator=(const Gfx&) = delete;

    FontTable fonts;
    DrawState state;
    DrawLog draw_log;

    // ---- set-up ---------------------------------------------------------------------------
    // Takes the pictures of every sprite of the table: its PNG strip under data_dir, or
    // placeholder art. Fills the collision shapes of precise Picture sprites from the pixels now;
    // other pictures are decoded on first use. Faults (unreadable files, strips of the wrong
    // size) are appended to errors.
    void load_sprites(SpriteTable& table, const std::string& data_dir,
                      std::vector<std::string>& errors);
    // Uses the table without loading anything now: pictures are made on first use.
    void set_sprite_table(SpriteTable& table, std::string data_dir = {});
    // The window, or nullptr for none (the window calls then only keep their values).
    void set_video(VideoDevice* device);
    VideoDevice* video() const { return video_; }

    // ---- the frame -------------------------------------------------------------------------
    // Clears the surface to the room's background and maps drawing through view 0.
    void begin_draw(const World& world);
    void begin_draw(const RoomView* view0, int background_rrggbb);
    // Keeps the frame drawn so far as the last composited frame; Draw GUI then draws in surface
    // pixels.
    void begin_gui();
    // Ends the frame and shows it in the window.
    void end_frame();
    // One frame's drawing: the three steps above around the world's Draw and Draw GUI passes.
    void render(World& world);

    const Image& surface() const;
    // The last composited frame, without GUI: what a capture during the next Step sees (asked
    // for outside Draw).
    Image last_frame() const;
    const ViewMap& view_map() const { return map_; }
    bool in_gui() const { return phase_ == Phase::Gui; }

    // ---- drawing (the runner's draw_ functions) ---------------------------------------------
    void draw_self(Instance& self) override;
    void draw_sprite(int sprite, double subimg, double x, double y);
    void draw_sprite_ext(int sprite, double subimg, double x, double y, double xscale,
                         double yscale, double angle, int colour, double alpha);
    // The part (left, top, w, h) of the frame with its top-left at (x, y).
    void draw_sprite_part(int sprite, double subimg, double left, double top, double w, double h,
                          double x, double y);
    // Corners inclusive: (0,0) to (0,0) covers one pixel.
    void draw_rectangle(double x1, double y1, double x2, double y2, bool outline);
    // Colours of the top-left, top-right, bottom-right and bottom-left corners.
    void draw_rectangle_colour(double x1, double y1, double x2, double y2, int c1, int c2, int c3,
                               int c4, bool outline);
    void draw_text(double x, double y, std::string_view text);
    void draw_text_ext(double x, double y, std::string_view text, double sep, double w);
    void draw_text_colour(double x, double y, std::string_view text, int c1, int c2, int c3, int c4,
                          double alpha);
    void draw_text_ext_colour(double x, double y, std::string_view text, double sep, double w,
                              int c1, int c2, int c3, int c4, double alpha);
    void draw_text_transformed(double x, double y, std::string_view text, double xscale,
                               double yscale, double angle);
    double string_width(std::string_view text) const;
    double string_height(std::string_view text) const;
    double string_width_ext(std::string_view text, double sep, double w) const;
    int sprite_get_number(int sprite) const; // its frames; 0 for no such sprite
    double string_height_ext(std::string_view text, double sep, double w) const;
    // The font drawn with now (the fallback when the current one does not exist).
    const Font& current_font() const;

    // ---- sprites' pictures ----------------------------------------------------------------
    // Frame images of a sprite; nullptr for an unknown or deleted sprite.
    const std::vector<Image>* sprite_frames(int sprite);
    bool sprite_is_placeholder(int sprite);
    // Whether the sprite's picture is in memory now (pictures not drawn for ten seconds are let
    // go at the end of a frame, and made again when next drawn).
    bool sprite_is_decoded(int sprite) const;
    // The bytes that the pictures in memory hold.
    std::size_t picture_bytes() const;
    // A new sprite (a new number in the table) cut from the application surface: the frame
    // being drawn during Draw, else the last composited frame (without GUI). removeback makes
    // the colour of the cut's bottom-left pixel transparent; smooth changes nothing here.
    int sprite_create_from_surface(int surface, double x, double y, double w, double h,
                                   bool removeback, bool smooth, int xorig, int yorig);
    void sprite_delete(int sprite);
    void sprite_prefetch(int sprite);
    // font_add_sprite: the sprite's frames become glyphs from `first` upwards.
    int font_add_sprite(int sprite, int first, bool proportional, int sep);

    // ---- the application surface ------------------------------------------------------------
    void surface_resize(int surface, int w, int h);
    int surface_get_width(int surface) const;
    int surface_get_height(int surface) const;

    // ---- calls that change nothing in a software renderer ------------------------------------
    // Kept in call order ("texturegroup_unload txg_presklin"), for tests and --trace.
    void gpu_set_tex_filter(bool on);
    bool gpu_get_tex_filter() const { return tex_filter_; }
    int texturegroup_load(std::string_view group);
    void texturegroup_unload(std::string_view group);
    void surface_depth_disable(bool disable);
    const std::vector<std::string>& service_calls() const { return service_calls_; }

    // ---- the window: the device hears only of changes -----------------------------------------
    void window_set_size(int w, int h);
    int window_get_width() const;
    int window_get_height() const;
    void window_set_fullscreen(bool on);
    bool window_get_fullscreen() const;
    bool window_has_focus() const;
    void window_center();
    int display_get_width() const;
    int display_get_height() const;

private:
    enum class Phase { Idle, Draw, Gui };
    struct Picture {
        std::vector<Image> frames;    // of a packed picture, those drawn lately (the rest empty)
        PackedStrip packed;           // a large picture of few colours, each frame made when drawn
        std::vector<long> frame_used; // of a packed picture: the frame each was last asked for
        bool made = false;            // frames hold the sprite's picture (or its placeholder)
        bool placeholder = false;
        bool deleted = false;
        bool runtime = false; // made by sprite_create_from_surface: its number is reused
        long used = 0;        // the frame it was last asked for
    };

    // The table given at set-up, else the running world's.
    SpriteTable* sprites() const;
    Picture* picture(int sprite);
    // Every frame of the picture made.
    std::vector<Image>& all_frames(Picture& pic);
    void make_picture(const SpriteInfo& info, Picture& pic, std::vector<std::string>* errors);
    void make_placeholder(const SpriteInfo& info, Picture& pic);
    std::string picture_path(const SpriteInfo& info) const;
    std::string picture_fault(const SpriteInfo& info, const std::string& why) const;
    const Image* frame_of(int sprite, double subimg, int* frame_out, const SpriteInfo** info_out);
    DrawCall* record(DrawKind kind);
    // A whole frame through the view, unrecorded (tiles) or for a recorded call.
    void blit_frame(const Image& img, const SpriteInfo& info, double x, double y, double xscale,
                    double yscale, double angle, int colour, int alpha8);
    void sprite_impl(int sprite, double subimg, double x, double y, double xscale, double yscale,
                     double angle, int colour, double alpha);
    void rect_impl(double x1, double y1, double x2, double y2, const std::array<int, 4>& cols,
                   bool outline);
    void text_impl(double x, double y, std::string_view text, double sep, double w, double xscale,
                   double yscale, double angle, const std::array<int, 4>& cols, double alpha);
    void note_call(std::string call);
    int next_sprite_number();

    // Drawing onto the surface. During Draw GUI and between frames the surface holds the last
    // composited frame under what is drawn over it: rows about to change are kept first.
    void blit_surface(const Image& src, int sx, int sy, int sw, int sh, const Affine& m, Rgba tint,
                      int alpha);
    void keep_rows(int first, int end);
    // Drawing landed on these pixels: the tile layer's copy there is gone.
    void drawn_over(const PixelBounds& b);
    void keep_all_rows();
    // Row y of the last composited frame.
    const Rgba* composited_row(int y) const;

    // What of the tile layer the surface shows: at this offset, all but the columns lo..hi-1 of
    // each row, which were drawn over since it was copied.
    struct Shown {
        bool on_surface = false;
        int kx = 0, ky = 0;
        std::vector<int> lo, hi;
    };
    // The room's background and tile layer composed once; each frame copies the view's part.
    struct TileLayer {
        const Room* room = nullptr;
        int tileset = -1;
        int tile = 0;
        Rgba background;
        std::uint64_t pictures = 0; // picture_changes_ when composed
        const Image* frames = nullptr;
        int xorig = 0, yorig = 0;
        std::vector<Tile> tiles;
        Image image;
        int left = 0, top = 0; // room position of the image's top-left pixel
        Shown shown;
    };
    // Draws the tile layer from tile_layer_, or returns false when this view or these tiles do
    // not allow it (then each tile is drawn on its own).
    bool draw_tile_layer(const Room& r, int tileset);
    void draw_each_tile(const Room& r, int tileset);
    void forget_unused_pictures();
    // Sets up the frame; clear_surface false when the caller covers every pixel itself.
    void start_frame(const RoomView* view0, int background_rrggbb, bool clear_surface);

    mutable TileLayer tile_layer_;      // mutable: a clear when the surface is read drops its copy
    std::uint64_t picture_changes_ = 0; // counts pictures made, cut and deleted

    SpriteTable* table_ = nullptr;
    std::string data_dir_;
    std::vector<Picture> pictures_; // by sprite number
    std::vector<int> free_numbers_; // deleted run-time sprites, for reuse

    // Cleared lazily: a frame whose first drawing covers the whole surface (a full-screen
    // picture) is never cleared. Reading it (surface(), a capture, the GUI) clears it first.
    mutable Image surface_;
    mutable bool clear_pending_ = false;
    void settle_clear() const;
    // The rows of the last composited frame that drawing since has changed on the surface (only
    // the rows marked in kept_ hold anything): the frame is never copied whole for a capture
    // that may not come.
    Image composited_;
    std::vector<std::uint8_t> kept_;
    Rgba background_{0, 0, 0, 255};
    ViewMap map_;
    Phase phase_ = Phase::Idle;

    VideoDevice* video_ = nullptr;
    int window_w_, window_h_;
    bool fullscreen_ = false;

    bool tex_filter_ = false;
    std::vector<std::string> service_calls_;
};

} // namespace eng
