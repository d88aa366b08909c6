/*
 * Draws sprites, tiles, rectangles and text into one software surface and hands it to the video
 * device at the end of each frame. A frame runs begin_draw, the Draw events, begin_gui, the GUI
 * events and end_frame; render does this in order, and the phase decides the view mapping and what
 * is kept. Pictures are decoded on first use and forgotten when idle, while the clear, the tile
 * layer and the copy of the composited frame are each put off or reused to save copying. For that
 * to work, code that writes pixels must first settle the pending clear, keep the rows it will
 * change and report the area to drawn_over.
 */
#include "engine/gfx/gfx.hpp"
#include "engine/world/world.hpp"

#include "engine/backend/video_device.hpp"
#include "engine/core/log.hpp"
#include "engine/core/parallel.hpp"
#include "engine/gfx/raster.hpp"
#include "engine/gfx/sprite_art.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>

namespace eng {

namespace {

constexpr int default_w = 384, default_h = 240;
// Limits the application surface, captured sprites and the cached tile layer alike.
constexpr int max_surface_side = 8192;
// The list of noted calls stops growing here; later calls are dropped.
constexpr std::size_t max_service_calls = 10000;
// A decoded picture not drawn for this many frames (ten seconds) is let go, to be decoded again
// when drawn again: a long game keeps in memory what it shows now, not all it ever showed.
constexpr long unused_picture_frames = 600;
// A picture larger than this is kept packed when its colours allow, each frame made when drawn
// and let go when not drawn for a second (making one again costs a lookup a pixel).
constexpr std::uint64_t packed_picture_bytes = std::uint64_t{2} << 20;
constexpr long unused_packed_frames = 60;

// The frame of n shown for an image index: its floor within the runner's tolerance (1.9999999,
// left by many small steps, shows frame 2), wrapped into 0..n-1.
int wrap_frame(double subimg, int n) {
    // The result is used as an index by callers that have checked for frames, so bad input gives 0
    // and not an error.
    if (n <= 0) return 0;
    if (!std::isfinite(subimg)) return 0;
    const double f = std::floor(subimg + epsilon);
    // Wrapped while still a double, so a huge index never reaches the cast to int. fmod keeps the
    // sign: with 4 frames, -1 gives -1 and then 3, and 5.5 gives 1.
    double m = std::fmod(f, static_cast<double>(n));
    if (m < 0) m += n;
    return std::clamp(static_cast<int>(m), 0, n - 1);
}

void rotation(double angle, double& cs, double& sn) {
    // Brought into 0 to 360 first, so -90 becomes 270 and matches a quarter turn below.
    double r = std::fmod(angle, 360.0);
    if (!std::isfinite(r)) r = 0;
    if (r < 0) r += 360;
    // exact quarter turns keep pixels on the grid
    constexpr double quarter_cos[4] = {1, 0, -1, 0}, quarter_sin[4] = {0, 1, 0, -1};
    // The library cosine of 90 degrees is a tiny number rather than 0, which would tilt pixels off
    // their rows; the table gives exact values.
    for (int q = 0; q < 4; ++q)
        if (r == 90.0 * q) {
            cs = quarter_cos[q];
            sn = quarter_sin[q];
            return;
        }
    const double rad = r * std::numbers::pi / 180.0;
    cs = std::cos(rad);
    sn = std::sin(rad);
}

// A picture placed at room point (x, y) with its origin (ox, oy) there, scaled, then rotated
// counter-clockwise by angle degrees about that point, then seen through the view.
Affine placement(const ViewMap& v, double x, double y, double xs, double ys, double angle,
                 double ox, double oy) {
    double cs, sn;
    rotation(angle, cs, sn);
    Affine m;
    // The y axis points down, hence the minus in c. At 90 degrees, unscaled, a step right in the
    // picture becomes a step up on the surface.
    m.a = v.sx * cs * xs;
    m.b = v.sx * sn * ys;
    m.c = -v.sy * sn * xs;
    m.d = v.sy * cs * ys;
    // Chosen so that the origin lands on the room point. With scale 2, origin 8, x 100 and an
    // unscaled view at 20, tx is 80 - 16 = 64, and picture column 8 maps to 64 + 16 = 80.
    m.tx = v.sx * (x - v.x) - (m.a * ox + m.b * oy);
    m.ty = v.sy * (y - v.y) - (m.c * ox + m.d * oy);
    return m;
}

// The first target pixel whose centre is at or after edge p (clamped far outside the surface).
int pixel_from(double p) {
    // An edge at 2.5 gives pixel 2, whose centre lies exactly on it; 2.6 gives pixel 3. The clamp
    // keeps the cast to int in range.
    const double c = std::ceil(std::clamp(p, -1e7, 1e7) - 0.5);
    return static_cast<int>(c);
}

} // namespace

// Surface and composited frame start out equal in size, and no row is marked as kept, so a frame
// read before the first drawing is the opaque black surface.
Gfx::Gfx()
    : surface_(default_w, default_h, Rgba{0, 0, 0, 255}),
      composited_(default_w, default_h, Rgba{0, 0, 0, 255}),
      kept_(static_cast<std::size_t>(default_h), 0), window_w_(default_w), window_h_(default_h) {}

Gfx::~Gfx() = default;

// ---- set-up ------------------------------------------------------------------------------

void Gfx::set_sprite_table(SpriteTable& table, std::string data_dir) {
    // The table is held by pointer and must outlive its use here. Pictures and freed numbers
    // belong to the old table, so both are dropped; raising the change count also makes the cached
    // tile layer stale.
    table_ = &table;
    data_dir_ = std::move(data_dir);
    pictures_.clear();
    ++picture_changes_;
    free_numbers_.clear();
}

// Checks or decodes the files in parallel, then applies the results one by one. Afterwards sprites
// with a precise picture mask have frames and masks, faulty files have placeholders, and the rest
// wait for picture() to decode them.
void Gfx::load_sprites(SpriteTable& table, const std::string& data_dir,
                       std::vector<std::string>& errors) {
    set_sprite_table(table, data_dir);
    std::vector<const SpriteInfo*> infos;
    table.each([&](const SpriteInfo& s) { infos.push_back(&s); });
    // Sized by the last entry, which relies on the table visiting sprites in rising number order.
    if (!infos.empty()) pictures_.resize(static_cast<std::size_t>(infos.back()->number) + 1);
    // A shape cut from the picture needs its pixels now; the rest are decoded on first use, and
    // what the file's size shows is told now. Each file on its own, a few at once.
    struct Read {
        std::vector<Image> frames;
        bool ok = true;
        std::string why;
    };
    std::vector<Read> reads(infos.size());
    const auto precise = [](const SpriteInfo& s) {
        return s.shape == MaskShape::Picture && s.precise;
    };
    // Each job writes only to its own entry of reads. Pictures, the error list and the table are
    // left alone until the loop below, so no lock is needed here.
    parallel_for(infos.size(), [&](std::size_t k) {
        const SpriteInfo& info = *infos[k];
        Read& r = reads[k];
        if (info.file.empty()) return;
        r.ok = precise(info) ? load_strip(picture_path(info), info, r.frames, r.why)
                             : check_strip(picture_path(info), info, r.why);
    });
    // in the table's order, as if one after another
    for (std::size_t k = 0; k < infos.size(); ++k) {
        // Copied, because this pass ends by adding an entry under the same number to the table.
        const SpriteInfo info = *infos[k];
        Picture& pic = pictures_[static_cast<std::size_t>(info.number)];
        Read& r = reads[k];
        if (!r.ok) {
            errors.push_back(picture_fault(info, r.why));
            // The placeholder counts as made, so a faulty file is not tried again at the first
            // draw.
            make_placeholder(info, pic);
        } else if (precise(info) && !info.file.empty()) {
            pic = Picture{};
            pic.made = true;
            ++picture_changes_;
            pic.frames = std::move(r.frames);
        } else if (precise(info)) {
            // A precise sprite without a file still needs pixels to cut a mask from, and takes
            // them from the placeholder.
            make_placeholder(info, pic);
        }
        // The others have no masks to cut. Those whose file passed the check stay unmade until
        // picture() asks for them.
        if (!precise(info)) continue;
        SpriteInfo with_masks = info;
        with_masks.masks = masks_from_frames(pic.frames);
        table.add(std::move(with_masks));
    }
}

std::string Gfx::picture_path(const SpriteInfo& info) const {
    return data_dir_.empty() ? info.file : data_dir_ + "/" + info.file;
}

std::string Gfx::picture_fault(const SpriteInfo& info, const std::string& why) const {
    return picture_path(info) + ": sprite " + std::to_string(info.number) + " (" + info.name +
           "): " + why + "; drawing placeholder art";
}

// Tries the packed form for large pictures, then the full strip, then the placeholder. With an
// error list the fault is added there; without one, as when drawing, it is logged once per path.
void Gfx::make_picture(const SpriteInfo& info, Picture& pic, std::vector<std::string>* errors) {
    if (!info.file.empty()) {
        pic = Picture{};
        pic.made = true;
        ++picture_changes_;
        // Multiplied in 64 bits, with negative sizes taken as 0. At four bytes a pixel, 8 frames
        // of 256x256 come to exactly 2 MiB and are not packed; a ninth frame tips them over.
        const std::uint64_t bytes = std::uint64_t(std::max(1, info.frames)) *
                                    std::uint64_t(std::max(0, info.width)) *
                                    std::uint64_t(std::max(0, info.height)) * sizeof(Rgba);
        if (bytes > packed_picture_bytes &&
            load_packed_strip(picture_path(info), info, pic.packed)) {
            // The frames start as empty images and are filled on demand. A non-empty frame_used is
            // how all_frames, frame_of and forget_unused_pictures recognise a packed picture, so
            // it must match frames in length.
            pic.frames.resize(pic.packed.frames.size());
            pic.frame_used.assign(pic.frames.size(), 0);
            return;
        }
        std::string why;
        if (load_strip(picture_path(info), info, pic.frames, why)) return;
        const std::string msg = picture_fault(info, why);
        if (errors)
            errors->push_back(msg);
        else
            log_warn_once("gfx.strip." + picture_path(info), msg);
    }
    // Reached without a file as well as after a failed load; make_placeholder resets the picture,
    // so nothing half loaded remains.
    make_placeholder(info, pic);
}

void Gfx::make_placeholder(const SpriteInfo& info, Picture& pic) {
    pic = Picture{};
    pic.made = true;
    ++picture_changes_;
    pic.frames = placeholder_frames(info);
    pic.placeholder = true;
}

void Gfx::set_video(VideoDevice* device) {
    // The device is not owned. Its present size and mode are taken over, so that window_set_size
    // compares against the real window; a null device leaves the last known values in place.
    video_ = device;
    if (video_) {
        window_w_ = video_->window_width();
        window_h_ = video_->window_height();
        fullscreen_ = video_->fullscreen();
    }
}

// ---- the frame -------------------------------------------------------------------------------

void Gfx::begin_draw(const World& world) {
    const Room* r = world.room_data();
    const RoomView* view0 = &world.views[0];
    const int bg = r ? r->background : 0;
    // the tile layer, behind every instance
    if (r && world.tileset() >= 0 && !r->tiles.empty()) {
        // Started without a pending clear, because a successful tile layer writes every pixel of
        // the surface itself. If it declines, the clear is asked for again before the tiles are
        // drawn singly.
        start_frame(view0, bg, false);
        if (draw_tile_layer(*r, world.tileset())) return;
        clear_pending_ = true;
        draw_each_tile(*r, world.tileset());
        return;
    }
    start_frame(view0, bg, true);
}

void Gfx::draw_each_tile(const Room& r, int tileset) {
    // The part of the room the surface shows, in room units: a surface 640 wide at scale 2 covers
    // 320.
    const double vx = map_.x, vy = map_.y;
    const double vw = surface_.width / map_.sx, vh = surface_.height / map_.sy;
    for (const Tile& t : r.tiles) {
        // Tiles are skipped by their grid square, not by the size of their picture; one that just
        // touches the edge is still drawn.
        if (t.x + r.tile < vx || t.y + r.tile < vy || t.x > vx + vw || t.y > vy + vh) continue;
        int frame = -1;
        const SpriteInfo* info = nullptr;
        const Image* img = frame_of(tileset, t.frame, &frame, &info);
        // Goes straight to blit_frame, so tiles do not appear in the draw log.
        if (img && info) blit_frame(*img, *info, t.x, t.y, 1, 1, 0, c_white, 255);
    }
}

// Keeps all tiles of the room as one picture and copies the visible part, which returns true once
// the surface is fully covered. False means nothing was written and the caller must clear and draw
// the tiles itself.
bool Gfx::draw_tile_layer(const Room& r, int tileset) {
    // Copying is pixel for pixel what drawing each tile gives only where tile placement is
    // exact: an unscaled view at a whole (or finely fractional) position, and tiles that stay
    // within their grid square, so that skipping those outside the view hides nothing.
    if (map_.sx != 1 || map_.sy != 1 || !exact_pixel_offset(map_.x) || !exact_pixel_offset(map_.y))
        return false;
    // Must run before the comparison below: it may decode the picture anew, which changes both the
    // count and the frame addresses compared there.
    Picture* pic = picture(tileset);
    const SpriteInfo* info = sprites()->find(tileset);
    if (!pic || pic->frames.empty() || !info) return false;
    // A packed picture may have let frames go; all are needed if the layer is built, and asking
    // marks them as used.
    all_frames(*pic);
    TileLayer& layer = tile_layer_;
    // The cached layer is good only while everything that shaped it is unchanged. The tile lists
    // are compared by content, since a room can change its tiles at the same address; the sizes
    // are compared first so memcmp stays within both.
    const bool same =
        layer.room == &r && layer.tileset == tileset && layer.tile == r.tile &&
        layer.background == background_ && layer.pictures == picture_changes_ &&
        layer.frames == pic->frames.data() && layer.xorig == info->xorig &&
        layer.yorig == info->yorig && layer.tiles.size() == r.tiles.size() &&
        std::memcmp(layer.tiles.data(), r.tiles.data(), r.tiles.size() * sizeof(Tile)) == 0;
    if (!same) {
        // Emptied before the checks, so a refusal leaves none of the old layer's picture behind.
        layer = TileLayer{};
        if (info->xorig != 0 || info->yorig != 0) return false;
        for (const Image& f : pic->frames)
            if (f.width > r.tile || f.height > r.tile) return false;
        // The bounding box of all tiles in room pixels. Tiles 16 wide at x 32 and 64 give left 32
        // and right 80, so the layer is 48 wide.
        long left = 0, top = 0, right = 0, bottom = 0;
        bool any = false;
        for (const Tile& t : r.tiles) {
            const Image& f = pic->frames[static_cast<std::size_t>(
                wrap_frame(t.frame, static_cast<int>(pic->frames.size())))];
            if (!any || t.x < left) left = t.x;
            if (!any || t.y < top) top = t.y;
            if (!any || t.x + long{f.width} > right) right = t.x + long{f.width};
            if (!any || t.y + long{f.height} > bottom) bottom = t.y + long{f.height};
            any = true;
        }
        if (right - left > max_surface_side || bottom - top > max_surface_side) return false;
        // Filled with the background first, so grid squares without a tile show it in the later
        // plain copy.
        layer.image =
            Image(static_cast<int>(right - left), static_cast<int>(bottom - top), background_);
        layer.left = static_cast<int>(left);
        layer.top = static_cast<int>(top);
        // Drawn in the room's order, so where tiles overlap the later one lies on top, as when
        // they are drawn singly.
        for (const Tile& t : r.tiles) {
            const Image& f = pic->frames[static_cast<std::size_t>(
                wrap_frame(t.frame, static_cast<int>(pic->frames.size())))];
            Affine m;
            m.tx = t.x - layer.left;
            m.ty = t.y - layer.top;
            blit(layer.image, f, 0, 0, f.width, f.height, m, rgba_of(c_white), 255);
        }
        layer.room = &r;
        layer.tileset = tileset;
        layer.tile = r.tile;
        layer.background = background_;
        layer.pictures = picture_changes_;
        layer.frames = pic->frames.data();
        layer.xorig = info->xorig;
        layer.yorig = info->yorig;
        layer.tiles = r.tiles;
    }
    // Surface pixel p shows the room pixel floor(p + 0.5 + view x), as each tile's blit maps it.
    const int kx = static_cast<int>(std::floor(0.5 + map_.x)) - layer.left;
    const int ky = static_cast<int>(std::floor(0.5 + map_.y)) - layer.top;
    const Image& img = layer.image;
    // Columns p0 to p1 come from the layer and the rest is background. With kx -5 the layer starts
    // at column 5; with a layer 100 wide and kx 30 it ends at column 70.
    const int p0 = std::clamp(-kx, 0, surface_.width);
    const int p1 = std::clamp(img.width - kx, p0, surface_.width);
    // Where the surface still shows this layer at this offset, only what was drawn over it since
    // is copied again.
    Shown& shown = layer.shown;
    // A scroll, a new surface height or a cleared surface means copying everything; the row ranges
    // are then set to the full width.
    const bool whole = !shown.on_surface || shown.kx != kx || shown.ky != ky ||
                       shown.lo.size() != static_cast<std::size_t>(surface_.height);
    if (whole) shown.lo.assign(static_cast<std::size_t>(surface_.height), 0);
    if (whole) shown.hi.assign(static_cast<std::size_t>(surface_.height), surface_.width);
    for (int q = 0; q < surface_.height; ++q) {
        const auto k = static_cast<std::size_t>(q);
        const int a = shown.lo[k], b = shown.hi[k]; // the columns to copy again
        // Reset to an empty range, lo above hi, so that the min and max in drawn_over start afresh
        // for what this frame draws.
        shown.lo[k] = surface_.width;
        shown.hi[k] = 0;
        if (a >= b) continue;
        Rgba* row = &surface_.pixels[k * static_cast<std::size_t>(surface_.width)];
        // Fills with background, but only within the columns due for this row.
        const auto fill = [&](int from, int to) {
            from = std::max(from, a);
            to = std::min(to, b);
            if (to > from)
                fill_pixels(row + from, static_cast<std::size_t>(to - from), background_);
        };
        const int sy = q + ky;
        // Rows above or below the layer are background from edge to edge.
        if (sy < 0 || sy >= img.height) {
            fill(0, surface_.width);
            continue;
        }
        const Rgba* src = &img.pixels[static_cast<std::size_t>(sy) * img.width];
        fill(0, p0);
        const int c0 = std::max(p0, a), c1 = std::min(p1, b);
        if (c1 > c0) // the layer is a picture of its own: never the surface
            std::memcpy(row + c0, src + c0 + kx, static_cast<std::size_t>(c1 - c0) * sizeof(Rgba));
        fill(p1, surface_.width);
    }
    shown.on_surface = true;
    shown.kx = kx;
    shown.ky = ky;
    return true;
}

// Widens the range of columns to restore in each touched row, so the next draw_tile_layer can
// repair just those. There is one range a row: drawing over 10 to 20 and 50 to 60 marks 10 to 60.
// GUI drawing counts too, since the surface carries over to the next frame.
void Gfx::drawn_over(const PixelBounds& b) {
    Shown& shown = tile_layer_.shown;
    if (!shown.on_surface) return;
    const int y0 = std::max(b.y0, 0);
    const int y1 = std::min(b.y1, static_cast<int>(shown.lo.size()));
    // Clamped to the surface, since the ranges are used as column indexes without another check.
    const int x0 = std::clamp(b.x0, 0, surface_.width), x1 = std::clamp(b.x1, 0, surface_.width);
    for (int y = y0; y < y1; ++y) {
        const auto k = static_cast<std::size_t>(y);
        shown.lo[k] = std::min(shown.lo[k], x0);
        shown.hi[k] = std::max(shown.hi[k], x1);
    }
}

void Gfx::begin_draw(const RoomView* view0, int background_rrggbb) {
    start_frame(view0, background_rrggbb, true);
}

void Gfx::start_frame(const RoomView* view0, int background_rrggbb, bool clear_surface) {
    phase_ = Phase::Draw;
    background_ = rgba_of_rrggbb(background_rrggbb);
    // cleared when first drawn on or read, unless the first drawing covers it all
    clear_pending_ = clear_surface;
    // Stays the identity when view 0 is missing, disabled or without size, which also keeps the
    // divisions below away from zero.
    map_ = ViewMap{};
    if (view0 && view0->enabled && view0->width > 0 && view0->height > 0) {
        // A port without a size takes the view's own, giving scale 1. A view 320 wide on a port of
        // 640 gives scale 2.
        const double pw = view0->port_w > 0 ? view0->port_w : view0->width;
        const double ph = view0->port_h > 0 ? view0->port_h : view0->height;
        map_ = ViewMap{view0->x, view0->y, pw / view0->width, ph / view0->height};
    }
    draw_log.clear();
}

// Carries out the clear put off by start_frame. It is const so that surface() can call it, and
// does nothing when no clear is pending. The clear wipes the tile layer from the surface, so the
// next one is copied whole.
void Gfx::settle_clear() const {
    if (!clear_pending_) return;
    clear(surface_, background_);
    clear_pending_ = false;
    tile_layer_.shown.on_surface = false;
}

const Image& Gfx::surface() const {
    settle_clear();
    return surface_;
}

void Gfx::begin_gui() {
    // An untouched frame must still become the background before it counts as composited.
    settle_clear();
    // the surface is now the composited frame; what the GUI draws over it is kept row by row
    composited_.width = surface_.width;
    composited_.height = surface_.height;
    // Only the size is set. Pixels are copied later, by keep_rows, for rows that get drawn over.
    composited_.pixels.resize(surface_.pixels.size());
    // With no row marked, composited_row reads straight from the surface, which at this point is
    // the composited frame.
    kept_.assign(static_cast<std::size_t>(surface_.height), 0);
    phase_ = Phase::Gui;
    map_ = ViewMap{};
}

// Saves rows of the composited frame just before they are overwritten, so it must be called ahead
// of the write. Drawing after end_frame is covered as well, since Draw is the one phase that keeps
// nothing.
void Gfx::keep_rows(int first, int end) {
    if (phase_ == Phase::Draw) return;
    first = std::max(first, 0);
    end = std::min(end, static_cast<int>(kept_.size()));
    const auto w = static_cast<std::size_t>(composited_.width);
    for (int y = first; y < end; ++y) {
        const auto row = static_cast<std::size_t>(y);
        // A second copy would take in what the GUI has already drawn there.
        if (kept_[row]) continue;
        std::memcpy(&composited_.pixels[row * w], &surface_.pixels[row * w], w * sizeof(Rgba));
        kept_[row] = 1;
    }
}

void Gfx::keep_all_rows() {
    keep_rows(0, static_cast<int>(kept_.size()));
}

// y must lie within the composited frame. The pointer leads into live pixels, so it holds only
// until the next drawing or resize.
const Rgba* Gfx::composited_row(int y) const {
    const auto row = static_cast<std::size_t>(y);
    const Image& from = kept_[row] ? composited_ : surface_;
    return &from.pixels[row * static_cast<std::size_t>(composited_.width)];
}

Image Gfx::last_frame() const {
    Image out(composited_.width, composited_.height);
    const auto w = static_cast<std::size_t>(out.width);
    for (int y = 0; y < out.height; ++y)
        std::memcpy(&out.pixels[static_cast<std::size_t>(y) * w], composited_row(y),
                    w * sizeof(Rgba));
    return out;
}

void Gfx::blit_surface(const Image& src, int sx, int sy, int sw, int sh, const Affine& m, Rgba tint,
                       int alpha) {
    // a picture that covers the whole surface leaves nothing of the clear to see
    if (clear_pending_ && blit_covers(surface_, src, sx, sy, sw, sh, m, alpha))
        clear_pending_ = false;
    // If the picture did not cover the surface, the clear has to land before it; otherwise this
    // does nothing.
    settle_clear();
    PixelBounds b;
    // Alpha 0 or bounds outside the surface end it here, before any row is kept or marked.
    if (alpha <= 0 || !blit_bounds(surface_, src, sx, sy, sw, sh, m, b)) return;
    // Keeping the rows must come before the blit, which destroys what they held.
    keep_rows(b.y0, b.y1);
    drawn_over(b);
    blit(surface_, src, sx, sy, sw, sh, m, tint, alpha);
}

void Gfx::end_frame() {
    // A frame without a GUI pass still needs its clear settled and its composited frame set.
    if (phase_ == Phase::Draw) begin_gui();
    phase_ = Phase::Idle;
    map_ = ViewMap{};
    if (video_) video_->present(surface_);
    // Done last, when this frame's drawing is over and its pointers to frames are no longer in
    // use.
    forget_unused_pictures();
}

void Gfx::render(World& world) {
    begin_draw(world);
    world.run_draw();
    begin_gui();
    world.run_draw_gui();
    end_frame();
}

// ---- pictures ------------------------------------------------------------------------------

int Gfx::sprite_get_number(int sprite) const {
    const SpriteTable* table = sprites();
    const SpriteInfo* info = table ? table->find(sprite) : nullptr;
    return info ? info->frames : 0;
}

// A table set explicitly wins over that of the current world. The result may be null, and callers
// test for it or rely on picture() having done so.
SpriteTable* Gfx::sprites() const {
    if (table_) return table_;
    return ctx().world ? &ctx().world->sprites : nullptr;
}

// Gives the picture of a sprite, decoding it when needed and stamping it with the current frame.
// Null means an unknown or deleted sprite. The pointer leads into a vector that may grow on a
// later call, so it should not be held across one.
Gfx::Picture* Gfx::picture(int sprite) {
    SpriteTable* table = sprites();
    if (!table || sprite < 0) return nullptr;
    const SpriteInfo* info = table->find(sprite);
    if (!info) return nullptr;
    if (pictures_.size() <= static_cast<std::size_t>(sprite))
        pictures_.resize(static_cast<std::size_t>(sprite) + 1);
    Picture& pic = pictures_[static_cast<std::size_t>(sprite)];
    // A deleted sprite stays gone even though its entry is still in the table.
    if (pic.deleted) return nullptr;
    // a sprite given anew with another shape gets its picture anew
    const bool packed = !pic.packed.frames.empty();
    // Captures are never stale. For the others the frame count is compared first and is at least
    // 1, so frames[0] exists when reached; a packed picture uses its stored size, as its frames
    // may be empty.
    const bool stale = pic.made && !pic.runtime &&
                       (pic.frames.size() != static_cast<std::size_t>(std::max(1, info->frames)) ||
                        (packed ? pic.packed.width : pic.frames[0].width) != info->width ||
                        (packed ? pic.packed.height : pic.frames[0].height) != info->height);
    if (!pic.made || stale) make_picture(*info, pic, nullptr);
    pic.used = ctx().frame;
    return &pic;
}

// Unpacks what is missing and marks each frame as just used. For an ordinary picture frame_used is
// empty, so the loop does not run.
std::vector<Image>& Gfx::all_frames(Picture& pic) {
    for (std::size_t f = 0; f < pic.frame_used.size(); ++f) {
        if (pic.frames[f].empty()) pic.frames[f] = unpack_frame(pic.packed, f);
        pic.frame_used[f] = ctx().frame;
    }
    return pic.frames;
}

// Counts unpacked pixels and packed data; a packed picture with frames in use adds to both.
std::size_t Gfx::picture_bytes() const {
    std::size_t bytes = 0;
    for (const Picture& pic : pictures_) {
        for (const Image& f : pic.frames)
            bytes += f.pixels.size() * sizeof(Rgba);
        for (const auto& f : pic.packed.frames)
            bytes += f.size();
    }
    return bytes;
}

// Only looks, where picture() would decode the sprite and mark it as used. A placeholder counts as
// decoded.
bool Gfx::sprite_is_decoded(int sprite) const {
    return sprite >= 0 && static_cast<std::size_t>(sprite) < pictures_.size() &&
           pictures_[static_cast<std::size_t>(sprite)].made;
}

void Gfx::forget_unused_pictures() {
    const long now = ctx().frame;
    if (now % 60 != 0) return; // once a second is often enough
    for (Picture& pic : pictures_) {
        // a capture cannot be made again, and a placeholder costs nothing
        if (!pic.made || pic.runtime || pic.placeholder) continue;
        // With a check every 60 frames, a picture last used in frame 10 survives the check at 600
        // and goes at 660.
        if (now - pic.used > unused_picture_frames) {
            // Back to the unmade state, so the next picture() call decodes it again. The count is
            // raised because the tile layer remembers the address of the frames.
            pic = Picture{};
            ++picture_changes_;
            continue;
        }
        // of a packed picture, each frame goes on its own (the same pixels when made again)
        for (std::size_t f = 0; f < pic.frame_used.size(); ++f)
            if (now - pic.frame_used[f] >= unused_packed_frames) pic.frames[f] = Image{};
    }
}

const std::vector<Image>* Gfx::sprite_frames(int sprite) {
    Picture* p = picture(sprite);
    return p ? &all_frames(*p) : nullptr;
}

bool Gfx::sprite_is_placeholder(int sprite) {
    Picture* p = picture(sprite);
    return p && p->placeholder;
}

// Finds the picture and the wrapped frame to draw, unpacking it when needed. When it returns null,
// frame_out is -1 and info_out is not written, so callers set that to null beforehand.
const Image* Gfx::frame_of(int sprite, double subimg, int* frame_out, const SpriteInfo** info_out) {
    *frame_out = -1;
    Picture* p = picture(sprite);
    if (!p || p->frames.empty()) {
        log_warn_once("gfx.nosprite." + std::to_string(sprite),
                      "draw: sprite " + std::to_string(sprite) + " does not exist");
        return nullptr;
    }
    // Not null here, since picture() has just used the same table.
    const SpriteTable* table = sprites();
    *info_out = table->find(sprite);
    const int f = wrap_frame(subimg, static_cast<int>(p->frames.size()));
    *frame_out = f;
    const auto k = static_cast<std::size_t>(f);
    Image& img = p->frames[k];
    // True only for packed pictures. The stamp keeps this frame from being let go while it is
    // still being drawn.
    if (k < p->frame_used.size()) {
        if (img.empty()) img = unpack_frame(p->packed, k);
        p->frame_used[k] = ctx().frame;
    }
    // a sprite's frames never change once made: their runs are made when first drawn
    if (img.runs.empty()) index_runs(img);
    return &img;
}

// Reuses the number freed last, or else takes one above the highest in the table. The table must
// exist; the caller has checked.
int Gfx::next_sprite_number() {
    if (!free_numbers_.empty()) {
        const int n = free_numbers_.back();
        free_numbers_.pop_back();
        return n;
    }
    SpriteTable* table = sprites();
    int top = -1;
    table->each([&](const SpriteInfo& s) { top = std::max(top, s.number); });
    return top + 1;
}

int Gfx::sprite_create_from_surface(int surface, double x, double y, double w, double h,
                                    bool removeback, bool smooth, int xorig, int yorig) {
    SpriteTable* table = sprites();
    if (surface != 0 || !table) {
        log_warn_once("gfx.capture.surface",
                      "sprite_create_from_surface: only the application surface can be captured");
        return -1;
    }
    // Written as a negated test so that a NaN size, which fails every comparison, is refused too.
    if (!(w >= 1 && h >= 1 && w <= max_surface_side && h <= max_surface_side) ||
        !std::isfinite(x) || !std::isfinite(y)) {
        log_warn_once("gfx.capture.size", "sprite_create_from_surface: bad area");
        return -1;
    }
    // Steps see the last composited frame; a Draw event the frame it is drawing.
    const bool drawing = phase_ == Phase::Draw;
    // The capture reads pixels, so a clear still pending has to happen first.
    settle_clear();
    const Image& src = drawing ? surface_ : composited_;
    const int ix = static_cast<int>(std::floor(std::clamp(x, -1e7, 1e7)));
    const int iy = static_cast<int>(std::floor(std::clamp(y, -1e7, 1e7)));
    const int iw = static_cast<int>(w), ih = static_cast<int>(h);
    Image cut(iw, ih);
    // Starts past the rows above the source: with y at -3 the first three rows of the cut are not
    // written. Columns are handled the same way.
    for (int py = std::max(0, -iy); py < ih && iy + py < src.height; ++py) {
        const Rgba* row = drawing ? &surface_.pixels[static_cast<std::size_t>(iy + py) *
                                                     static_cast<std::size_t>(surface_.width)]
                                  : composited_row(iy + py);
        for (int px = std::max(0, -ix); px < iw && ix + px < src.width; ++px)
            cut.at(px, py) = row[ix + px];
    }
    if (removeback) {
        // The bottom-left pixel gives the colour to remove. It is copied, not referenced, because
        // the loop changes that pixel too. Alpha plays no part in the match.
        const Rgba key = cut.at(0, ih - 1);
        for (Rgba& p : cut.pixels)
            if (p.r == key.r && p.g == key.g && p.b == key.b) p.a = 0;
    }
    (void)smooth; // nearest-neighbour pictures have no edges to soften

    SpriteInfo info;
    info.number = next_sprite_number();
    info.name = "surface_sprite_" + std::to_string(info.number);
    info.width = iw;
    info.height = ih;
    info.xorig = xorig;
    info.yorig = yorig;
    // The box edges are inclusive, so a capture 16 wide ends at 15.
    info.bbox_right = iw - 1;
    info.bbox_bottom = ih - 1;
    const int n = info.number;
    table->add(std::move(info));
    if (pictures_.size() <= static_cast<std::size_t>(n))
        pictures_.resize(static_cast<std::size_t>(n) + 1);
    Picture& pic = pictures_[static_cast<std::size_t>(n)];
    // A reused number still carries the deleted mark of its last owner; the reset removes it.
    pic = Picture{};
    pic.made = true;
    // Marks the picture as one with no file behind it: it is not forgotten or judged stale, and
    // sprite_delete may give its number out again.
    pic.runtime = true;
    ++picture_changes_;
    // After the background removal, since the runs must match the final alpha.
    index_runs(cut);
    pic.frames.push_back(std::move(cut));
    return n;
}

void Gfx::sprite_delete(int sprite) {
    Picture* p = picture(sprite);
    if (!p) {
        log_warn_once("gfx.delete." + std::to_string(sprite),
                      "sprite_delete: sprite " + std::to_string(sprite) + " does not exist");
        return;
    }
    // Read before the picture is reset, which clears the flag.
    const bool runtime = p->runtime;
    *p = Picture{};
    // From now on picture() answers null, so deleting the sprite twice gives a warning.
    p->deleted = true;
    ++picture_changes_;
    // Only numbers of captures are handed out again; a sprite from the table keeps its number
    // reserved.
    if (runtime) free_numbers_.push_back(sprite);
}

void Gfx::sprite_prefetch(int sprite) {
    // pictures are made on first use; this makes it now
    picture(sprite);
    note_call("sprite_prefetch " + std::to_string(sprite));
}

int Gfx::font_add_sprite(int sprite, int first, bool proportional, int sep) {
    Picture* p = picture(sprite);
    if (!p) {
        log_warn_once("gfx.font_add_sprite." + std::to_string(sprite),
                      "font_add_sprite: sprite " + std::to_string(sprite) + " does not exist");
        return -1;
    }
    const SpriteTable* table = sprites();
    const SpriteInfo* info = table->find(sprite);
    std::vector<const Image*> frames;
    // The frame pointers serve just this call, as the font copies the pixels. The font therefore
    // outlives a later sprite_delete.
    for (const Image& f : all_frames(*p))
        frames.push_back(&f);
    return fonts.add_sprite_font(frames, info->xorig, info->yorig,
                                 static_cast<char32_t>(std::max(0, first)), proportional, sep);
}

// ---- drawing ----------------------------------------------------------------------------------

DrawCall* Gfx::record(DrawKind kind) {
    if (!draw_log.enabled) return nullptr;
    DrawCall& c = draw_log.calls.emplace_back();
    c.kind = kind;
    c.gui = phase_ == Phase::Gui;
    if (const World* w = ctx().world)
        if (const Instance* s = w->self()) c.instance = s->id;
    return &c;
}

void Gfx::sprite_impl(int sprite, double subimg, double x, double y, double xscale, double yscale,
                      double angle, int colour, double alpha) {
    int frame = -1;
    const SpriteInfo* info = nullptr;
    const Image* img = frame_of(sprite, subimg, &frame, &info);
    // Logged before the alpha and picture tests, so a call that shows nothing still leaves an
    // entry; a missing sprite has frame -1.
    if (DrawCall* c = record(DrawKind::Sprite)) {
        c->sprite = sprite;
        c->frame = frame;
        c->x = x;
        c->y = y;
        c->xscale = xscale;
        c->yscale = yscale;
        c->angle = angle;
        c->colour = colour;
        c->colours = {colour, colour, colour, colour};
        c->alpha = alpha;
    }
    const int a8 = alpha_byte(alpha);
    if (img && info && a8 != 0) blit_frame(*img, *info, x, y, xscale, yscale, angle, colour, a8);
}

// Shared by sprites and tiles: maps the frame through the current view about the sprite's origin.
// It does not log.
void Gfx::blit_frame(const Image& img, const SpriteInfo& info, double x, double y, double xscale,
                     double yscale, double angle, int colour, int alpha8) {
    const Affine m = placement(map_, x, y, xscale, yscale, angle, info.xorig, info.yorig);
    blit_surface(img, 0, 0, img.width, img.height, m, rgba_of(colour), alpha8);
}

void Gfx::draw_self(Instance& self) {
    // Having no sprite is normal for an instance, so this leaves without the warning frame_of
    // would give.
    if (self.sprite_index < 0) return;
    sprite_impl(self.sprite_index, self.image_index, self.x, self.y, self.image_xscale,
                self.image_yscale, self.image_angle, self.image_blend, self.image_alpha);
}

void Gfx::draw_sprite(int sprite, double subimg, double x, double y) {
    // the plain form draws untinted at the global drawing alpha
    sprite_impl(sprite, subimg, x, y, 1, 1, 0, c_white, state.alpha);
}

// Uses the alpha it is given and ignores the global drawing alpha.
void Gfx::draw_sprite_ext(int sprite, double subimg, double x, double y, double xscale,
                          double yscale, double angle, int colour, double alpha) {
    sprite_impl(sprite, subimg, x, y, xscale, yscale, angle, colour, alpha);
}

void Gfx::draw_sprite_part(int sprite, double subimg, double left, double top, double w, double h,
                           double x, double y) {
    int frame = -1;
    const SpriteInfo* info = nullptr;
    const Image* img = frame_of(sprite, subimg, &frame, &info);
    if (DrawCall* c = record(DrawKind::SpritePart)) {
        c->sprite = sprite;
        c->frame = frame;
        c->x = x;
        c->y = y;
        c->x2 = w;
        c->y2 = h;
        // Scale, angle and colour keep their defaults, since a part is drawn plain.
        c->alpha = state.alpha;
    }
    const int a8 = alpha_byte(state.alpha);
    // The negated tests also refuse NaN sizes, and the position in the picture must be finite
    // before it is cast.
    if (!img || a8 == 0 || !(w >= 1) || !(h >= 1) || !std::isfinite(left) || !std::isfinite(top))
        return;
    // Rounded down, so a fractional cell starts at the pixel containing its corner: left 4.7 reads
    // from column 4.
    const int sl = static_cast<int>(std::floor(std::clamp(left, -1e7, 1e7)));
    const int st = static_cast<int>(std::floor(std::clamp(top, -1e7, 1e7)));
    const int sw = static_cast<int>(std::min(w, 1e7)), sh = static_cast<int>(std::min(h, 1e7));
    // the cell's top-left goes to (x, y); the part of it outside the picture stays empty
    const Affine m = placement(map_, x, y, 1, 1, 0, 0, 0);
    blit_surface(*img, sl, st, sw, sh, m, rgba_of(c_white), a8);
}

void Gfx::rect_impl(double x1, double y1, double x2, double y2, const std::array<int, 4>& cols,
                    bool outline) {
    // Logged with the corners as asked, before they are sorted and rounded.
    if (DrawCall* c = record(DrawKind::Rectangle)) {
        c->x = x1;
        c->y = y1;
        c->x2 = x2;
        c->y2 = y2;
        c->colour = cols[0];
        c->colours = cols;
        c->alpha = state.alpha;
        c->outline = outline;
    }
    const int a8 = alpha_byte(state.alpha);
    if (a8 == 0 || !std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) ||
        !std::isfinite(y2))
        return;
    // Sorted so that the fill runs from low to high. The corner colours are not swapped along with
    // them.
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    // whole room pixels, corners included: the rectangle spans [x1, x2 + 1) in room units
    x1 = std::floor(std::clamp(x1, -1e9, 1e9));
    y1 = std::floor(std::clamp(y1, -1e9, 1e9));
    x2 = std::floor(std::clamp(x2, -1e9, 1e9));
    y2 = std::floor(std::clamp(y2, -1e9, 1e9));
    // Corners 2 and 5 at scale 2 span room units 2 to 6, that is surface 4 to 12, and give pixels
    // 4 to 11. At scale 1 they give 2 to 5.
    const int px0 = pixel_from((x1 - map_.x) * map_.sx);
    const int py0 = pixel_from((y1 - map_.y) * map_.sy);
    // At least one pixel remains in a shrunken view: room pixel 0 at scale 0.25 would end at -1
    // and is raised to 0.
    const int px1 = std::max(px0, pixel_from((x2 + 1 - map_.x) * map_.sx) - 1);
    const int py1 = std::max(py0, pixel_from((y2 + 1 - map_.y) * map_.sy) - 1);
    const Rgba corners[4] = {rgba_of(cols[0]), rgba_of(cols[1]), rgba_of(cols[2]),
                             rgba_of(cols[3])};
    settle_clear();
    keep_rows(py0, py1 + 1);
    // The pixel corners are inclusive while bounds end one past the last pixel, hence the + 1 here
    // and in keep_rows.
    drawn_over({px0, px1 + 1, py0, py1 + 1});
    fill_rect_gradient(surface_, px0, py0, px1, py1, corners, a8, outline);
}

void Gfx::draw_rectangle(double x1, double y1, double x2, double y2, bool outline) {
    const int c = state.colour;
    rect_impl(x1, y1, x2, y2, {c, c, c, c}, outline);
}

void Gfx::draw_rectangle_colour(double x1, double y1, double x2, double y2, int c1, int c2, int c3,
                                int c4, bool outline) {
    rect_impl(x1, y1, x2, y2, {c1, c2, c3, c4}, outline);
}

// Always yields a font: the one asked for, else the table's lowest, else the built-in one. A
// negative number takes the fallback without a warning.
const Font& Gfx::current_font() const {
    if (state.font >= 0) {
        if (const Font* f = fonts.find(state.font)) return *f;
        log_warn_once("gfx.nofont." + std::to_string(state.font),
                      "draw: font " + std::to_string(state.font) +
                          " does not exist; using the fallback font");
    }
    return *fonts.fallback_font();
}

void Gfx::text_impl(double x, double y, std::string_view text, double sep, double w, double xscale,
                    double yscale, double angle, const std::array<int, 4>& cols, double alpha) {
    if (DrawCall* c = record(DrawKind::Text)) {
        c->x = x;
        c->y = y;
        c->xscale = xscale;
        c->yscale = yscale;
        c->angle = angle;
        c->colour = cols[0];
        c->colours = cols;
        c->alpha = alpha;
        c->text.assign(text);
        c->font = state.font;
        c->halign = state.halign;
        c->valign = state.valign;
        c->sep = sep;
        c->wrap = w;
    }
    const int a8 = alpha_byte(alpha);
    // The entry is already logged, so empty or invisible text is recorded although nothing is
    // drawn.
    if (a8 == 0 || text.empty() || !std::isfinite(x) || !std::isfinite(y)) return;
    const Font& font = current_font();
    // The quads are placed relative to the pen, before scale, rotation and view.
    const std::vector<GlyphQuad> quads =
        layout_text(font, text, state.halign, state.valign, sep, w);
    if (quads.empty()) return;
    // One colour for all corners skips the block measurement and the mixing for each glyph.
    const bool flat = cols[0] == cols[1] && cols[0] == cols[2] && cols[0] == cols[3];
    // corner colours spread over the whole block
    double bx0 = 0, by0 = 0, bx1 = 1, by1 = 1;
    if (!flat) {
        // Starts inside out, so the first quad sets all four sides.
        bx0 = by0 = 1e300;
        bx1 = by1 = -1e300;
        for (const GlyphQuad& q : quads) {
            bx0 = std::min(bx0, q.dx);
            by0 = std::min(by0, q.dy);
            bx1 = std::max(bx1, q.dx + q.sw);
            by1 = std::max(by1, q.dy + q.sh);
        }
    }
    const Rgba c[4] = {rgba_of(cols[0]), rgba_of(cols[1]), rgba_of(cols[2]), rgba_of(cols[3])};
    const Affine base = placement(map_, x, y, xscale, yscale, angle, 0, 0);
    for (const GlyphQuad& q : quads) {
        // The quad's offset goes through the same matrix as its pixels, so the text scales and
        // turns as one block about (x, y), not glyph by glyph.
        Affine m = base;
        m.tx += base.a * q.dx + base.b * q.dy;
        m.ty += base.c * q.dx + base.d * q.dy;
        Rgba tint = c[0];
        if (!flat) {
            // Measured at the glyph's centre, so each glyph has a single tint. In a block from 0
            // to 100, a glyph at 20 that is 10 wide gets s = 0.25. The minimum of 1 avoids
            // dividing by zero.
            const double s =
                std::clamp((q.dx + q.sw / 2.0 - bx0) / std::max(1.0, bx1 - bx0), 0.0, 1.0);
            const double t =
                std::clamp((q.dy + q.sh / 2.0 - by0) / std::max(1.0, by1 - by0), 0.0, 1.0);
            // Mixes along the top edge, then the bottom edge, then between them; colours 0 to 3
            // run clockwise from the top left. With 0 on the left and 200 on the right, s = 0.25
            // gives 50. Adding 0.5 rounds to the nearest value.
            auto mix = [&](std::uint8_t Rgba::*ch) {
                const double top = c[0].*ch + (c[1].*ch - c[0].*ch) * s;
                const double bot = c[3].*ch + (c[2].*ch - c[3].*ch) * s;
                return static_cast<std::uint8_t>(top + (bot - top) * t + 0.5);
            };
            tint = Rgba{mix(&Rgba::r), mix(&Rgba::g), mix(&Rgba::b), 255};
        }
        blit_surface(*q.atlas, q.sx, q.sy, q.sw, q.sh, m, tint, a8);
    }
}

void Gfx::draw_text(double x, double y, std::string_view text) {
    const int c = state.colour;
    text_impl(x, y, text, -1, -1, 1, 1, 0, {c, c, c, c}, state.alpha);
}

void Gfx::draw_text_ext(double x, double y, std::string_view text, double sep, double w) {
    const int c = state.colour;
    text_impl(x, y, text, sep, w, 1, 1, 0, {c, c, c, c}, state.alpha);
}

// The coloured forms take their own alpha in place of the global one.
void Gfx::draw_text_colour(double x, double y, std::string_view text, int c1, int c2, int c3,
                           int c4, double alpha) {
    text_impl(x, y, text, -1, -1, 1, 1, 0, {c1, c2, c3, c4}, alpha);
}

void Gfx::draw_text_ext_colour(double x, double y, std::string_view text, double sep, double w,
                               int c1, int c2, int c3, int c4, double alpha) {
    text_impl(x, y, text, sep, w, 1, 1, 0, {c1, c2, c3, c4}, alpha);
}

void Gfx::draw_text_transformed(double x, double y, std::string_view text, double xscale,
                                double yscale, double angle) {
    const int c = state.colour;
    text_impl(x, y, text, -1, -1, xscale, yscale, angle, {c, c, c, c}, state.alpha);
}

// Measures with the same font choice as drawing, including the fallback, so measured and drawn
// text agree.
double Gfx::string_width(std::string_view text) const {
    return text_width(current_font(), text);
}

double Gfx::string_height(std::string_view text) const {
    return text_height(current_font(), text);
}

double Gfx::string_width_ext(std::string_view text, double sep, double w) const {
    return text_width(current_font(), text, sep, w);
}

double Gfx::string_height_ext(std::string_view text, double sep, double w) const {
    return text_height(current_font(), text, sep, w);
}

// ---- the application surface ------------------------------------------------------------------

void Gfx::surface_resize(int surface, int w, int h) {
    if (surface != 0) {
        log_warn_once("gfx.surface.other", "surface_resize: only the application surface exists");
        return;
    }
    if (w < 1 || h < 1 || w > max_surface_side || h > max_surface_side) {
        log_warn_once("gfx.surface.size",
                      "surface_resize: bad size " + std::to_string(w) + "x" + std::to_string(h));
        return;
    }
    // The same size again keeps the pixels and the clear state as they are.
    if (w == surface_.width && h == surface_.height) return;
    keep_all_rows(); // the last composited frame stays as it was
    surface_ = Image(w, h, phase_ == Phase::Draw ? background_ : Rgba{0, 0, 0, 255});
    // The new surface is already filled, and what it shows is no tile layer, so the next layer is
    // copied whole.
    clear_pending_ = false;
    tile_layer_.shown.on_surface = false;
}

int Gfx::surface_get_width(int surface) const {
    if (surface != 0) return -1;
    return surface_.width;
}

int Gfx::surface_get_height(int surface) const {
    if (surface != 0) return -1;
    return surface_.height;
}

// ---- calls that change nothing here ------------------------------------------------------------

void Gfx::note_call(std::string call) {
    // Once the list is full the earliest calls are the ones kept.
    if (service_calls_.size() < max_service_calls) service_calls_.push_back(std::move(call));
}

void Gfx::gpu_set_tex_filter(bool on) {
    tex_filter_ = on;
    note_call(on ? "gpu_set_tex_filter 1" : "gpu_set_tex_filter 0");
}

// Loads nothing: pictures are decoded one by one on first use, so the call is noted and 0
// returned.
int Gfx::texturegroup_load(std::string_view group) {
    note_call("texturegroup_load " + std::string(group));
    return 0;
}

void Gfx::texturegroup_unload(std::string_view group) {
    note_call("texturegroup_unload " + std::string(group));
}

void Gfx::surface_depth_disable(bool disable) {
    note_call(disable ? "surface_depth_disable 1" : "surface_depth_disable 0");
}

// ---- the window ---------------------------------------------------------------------------------

void Gfx::window_set_size(int w, int h) {
    // Refused sizes leave the window and the remembered size unchanged.
    if (w < 1 || h < 1 || w > 16384 || h > 16384) {
        log_warn_once("gfx.window.size",
                      "window_set_size: bad size " + std::to_string(w) + "x" + std::to_string(h));
        return;
    }
    // the game asks every frame; the window hears only of a change
    if (w == window_w_ && h == window_h_) return;
    // The size asked for is remembered even without a device, and is what later requests are
    // compared with.
    window_w_ = w;
    window_h_ = h;
    if (video_) video_->set_window_size(w, h);
}

int Gfx::window_get_width() const {
    // The device is asked each time, since its window can differ from the size last requested.
    return video_ ? video_->window_width() : window_w_;
}
int Gfx::window_get_height() const {
    return video_ ? video_->window_height() : window_h_;
}

void Gfx::window_set_fullscreen(bool on) {
    // against the window's own state: it may have changed without us
    if (on == window_get_fullscreen()) return;
    // Remembered for runs without a device, where it is the value read back.
    fullscreen_ = on;
    if (video_) video_->set_fullscreen(on);
}

bool Gfx::window_get_fullscreen() const {
    return video_ ? video_->fullscreen() : fullscreen_;
}
bool Gfx::window_has_focus() const {
    // Without a window the answer is true, so a run with no display behaves as if focused.
    return video_ ? video_->has_focus() : true;
}

void Gfx::window_center() {
    if (video_) video_->center_window();
}

int Gfx::display_get_width() const {
    // Without a device a display of 1920x1080 is reported, so sizes worked out from it stay
    // usable.
    return video_ ? video_->display_width() : 1920;
}
int Gfx::display_get_height() const {
    return video_ ? video_->display_height() : 1080;
}

} // namespace eng
