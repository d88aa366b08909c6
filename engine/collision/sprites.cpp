/*
 * Turns lines of sprite text into table records and answers lookups by number or name. Loading
 * reads the whole text, parses each line into a fresh record and adds it; adding also builds the
 * mask of a geometric shape, so a sprite that is found already carries it. Records sit in a vector
 * indexed by sprite number, the name map leads back to that number, and unused slots keep number
 * -1. Masks made from picture pixels are handed to the caller, not stored here.
 */
#include "engine/collision/sprites.hpp"

#include "engine/core/file_read.hpp"
#include "engine/core/line_reader.hpp"
#include "engine/core/log.hpp"

#include <algorithm>
#include <cmath>

namespace eng {

// The pointer leads into masks and holds only while that vector is unchanged. A single mask serves
// every index, so shared shapes skip the wrapping.
const PixelMask* SpriteInfo::mask_for(double image_index) const {
    if (masks.empty()) return nullptr;
    if (masks.size() == 1) return &masks[0];
    // wrapped in doubles: an index far beyond long (or not finite) must not overflow
    const auto n = static_cast<double>(masks.size());
    // Rounding down comes before the wrap, so -0.5 becomes -1 and, with three masks, lands on the
    // last one, 2.
    double i = std::fmod(std::floor(image_index), n);
    if (!(i >= 0)) i = i < 0 ? i + n : 0; // NaN gives the first frame
    return &masks[std::min(static_cast<std::size_t>(i), masks.size() - 1)];
}

// Leaves masks untouched for sprites that are not precise, rectangles and pictures. Otherwise one
// new mask replaces whatever was there and serves all frames.
void build_shape_masks(SpriteInfo& s) {
    if (!s.precise || s.shape == MaskShape::Rect || s.shape == MaskShape::Picture) return;
    if (s.width <= 0 || s.height <= 0) return;
    PixelMask m;
    m.width = s.width;
    m.height = s.height;
    m.bits.assign(static_cast<std::size_t>(s.width) * static_cast<std::size_t>(s.height), 0);
    // in 64 bits: a box at the int limits must neither overflow nor loop for ever
    const double bw = static_cast<double>(std::int64_t{s.bbox_right} - s.bbox_left + 1);
    // The shape is measured against the whole box, even where it hangs over the sprite's edge, so
    // such a shape is cropped, not squeezed.
    const double bh = static_cast<double>(std::int64_t{s.bbox_bottom} - s.bbox_top + 1);
    // only pixels inside the sprite are stored, so only those are visited
    const int y0 = std::max(s.bbox_top, 0), y1 = std::min(s.bbox_bottom, s.height - 1);
    const int x0 = std::max(s.bbox_left, 0), x1 = std::min(s.bbox_right, s.width - 1);
    for (int py = y0; py <= y1; ++py) {
        for (int px = x0; px <= x1; ++px) {
            // sample at pixel centres, relative to the mask box
            const double u = (static_cast<double>(px) - s.bbox_left + 0.5) / bw;
            const double v = (static_cast<double>(py) - s.bbox_top + 0.5) / bh;
            bool solid = false;
            // In a 4 by 4 box the bottom left pixel has u 0.125 and v 0.875, which just reaches 1
            // - u, so RampRight is solid there and empty one row higher.
            switch (s.shape) {
            case MaskShape::RampRight:
                solid = v >= 1.0 - u;
                break; // low on the left
            case MaskShape::RampLeft:
                solid = v >= u;
                break; // low on the right
            case MaskShape::Ellipse:
                solid = (u - 0.5) * (u - 0.5) + (v - 0.5) * (v - 0.5) <= 0.25;
                break;
            default:
                solid = true;
            }
            if (solid)
                m.bits[static_cast<std::size_t>(py) * static_cast<std::size_t>(s.width) +
                       static_cast<std::size_t>(px)] = 1;
        }
    }
    s.masks.clear();
    s.masks.push_back(std::move(m));
}

// stride_bytes is the distance between row starts and may exceed width * 4; the mask is packed
// without that padding. Neither size may be negative, as both become unsigned.
PixelMask mask_from_alpha(const std::uint8_t* rgba, int width, int height, int stride_bytes) {
    PixelMask m;
    m.width = width;
    m.height = height;
    const auto w = static_cast<std::size_t>(width), stride = static_cast<std::size_t>(stride_bytes);
    m.bits.resize(w * static_cast<std::size_t>(height));
    for (std::size_t y = 0; y < static_cast<std::size_t>(height); ++y)
        for (std::size_t x = 0; x < w; ++x)
            m.bits[y * w + x] = rgba[y * stride + x * 4 + 3] > 0;
    return m;
}

// Numbers out of range are dropped without a report. Growing the vector can move every record, so
// pointers from find must not be kept across a call.
void SpriteTable::add(SpriteInfo info) {
    if (info.number < 0 || info.number > max_sprite_number) return;
    build_shape_masks(info);
    const auto n = static_cast<std::size_t>(info.number);
    // Adding number 5 to an empty table makes six slots; 0 to 4 stay at number -1, which find
    // treats as absent.
    if (sprites_.size() <= n) sprites_.resize(n + 1);
    // Must run before the record moves in: a slot still at -1 means a new sprite, while a
    // replacement leaves the count alone.
    if (sprites_[n].number < 0) ++count_;
    by_name_[info.name] = info.number;
    sprites_[n] = std::move(info);
    ++changes_;
}

const SpriteInfo* SpriteTable::find(int number) const {
    if (number < 0 || static_cast<std::size_t>(number) >= sprites_.size()) return nullptr;
    const auto& s = sprites_[static_cast<std::size_t>(number)];
    return s.number >= 0 ? &s : nullptr;
}

const SpriteInfo* SpriteTable::find(std::string_view name) const {
    const auto it = by_name_.find(std::string(name));
    return it == by_name_.end() ? nullptr : find(it->second);
}

int SpriteTable::number_of(std::string_view name) const {
    const auto* s = find(name);
    return s ? s->number : -1;
}

namespace {

// clang-format off
constexpr Named<MaskShape> shape_names[] = {
    {"rect", MaskShape::Rect},          {"ramp_right", MaskShape::RampRight},
    {"ramp_left", MaskShape::RampLeft}, {"ellipse", MaskShape::Ellipse},
    {"picture", MaskShape::Picture},
};
constexpr Named<bool> flag_names[] = {{"0", false}, {"1", true}};
// clang-format on

// One table line into s; false (reported) when any field is bad.
bool parse_sprite_line(const LineReader& in, SpriteInfo& s) {
    if (in.size() < 2) {
        in.fail("expected a sprite number and name");
        return false;
    }
    if (!in.whole("sprite number", in[0], 0, max_sprite_number, s.number)) return false;
    s.name = std::string(in[1]);
    bool has_bbox = false;
    // Fields may come in any order and a repeated key overwrites the earlier value, so checks that
    // combine fields wait until after the loop.
    for (std::size_t i = 2; i < in.size(); ++i) {
        std::string_view key, val;
        if (!split_key_value(in[i], key, val)) {
            in.fail("expected key=value, got '" + std::string(in[i]) + "'");
            return false;
        }
        bool ok = true;
        if (key == "frames") {
            ok = in.whole(key, val, 1, max_sprite_frames, s.frames);
        } else if (key == "size") {
            int v[2];
            ok = in.wholes(key, val, 'x', 1, max_sprite_side, v);
            if (ok) s.width = v[0], s.height = v[1];
        } else if (key == "origin") {
            int v[2];
            ok = in.wholes(key, val, ',', -max_sprite_side, max_sprite_side, v);
            if (ok) s.xorig = v[0], s.yorig = v[1];
        } else if (key == "bbox") {
            int v[4];
            ok = in.wholes(key, val, ',', -max_sprite_side, max_sprite_side, v);
            // Edges are inclusive, so equal left and right edges pass as a box one pixel wide.
            if (ok && (v[0] > v[2] || v[1] > v[3])) {
                in.fail("bbox " + std::string(val) +
                        " has its right or bottom before its left "
                        "or top");
                ok = false;
            }
            if (ok) {
                s.bbox_left = v[0], s.bbox_top = v[1], s.bbox_right = v[2], s.bbox_bottom = v[3];
                has_bbox = true;
            }
        } else if (key == "precise") {
            ok = in.named<bool>(key, val, flag_names, s.precise);
        } else if (key == "shape") {
            ok = in.named<MaskShape>(key, val, shape_names, s.shape);
        } else if (key == "speed") {
            ok = in.real(key, val, 0, max_sprite_speed, s.speed);
            if (ok && !(s.speed > 0)) {
                in.fail("speed must be above 0");
                ok = false;
            }
        } else if (key == "placeholder") {
            ok = in.named<bool>(key, val, flag_names, s.placeholder);
        } else if (key == "file") {
            ok = in.relative_path(key, val, s.file);
        } else {
            in.fail("unknown field '" + std::string(in[i]) + "'");
            ok = false;
        }
        if (!ok) return false;
    }
    // Widened before multiplying: the separate limits allow 4096 x 4096 x 1024, or 2^34, beyond a
    // 32-bit int.
    const std::int64_t pixels = std::int64_t{s.width} * s.height * s.frames;
    if (pixels > max_sprite_pixels) {
        in.fail("frames times size is " + std::to_string(pixels) + " pixels, above the " +
                std::to_string(max_sprite_pixels) + " a sprite may hold");
        return false;
    }
    // A size of 16x24 without a bbox gives the box 0,0,15,23.
    if (!has_bbox) {
        s.bbox_right = s.width - 1;
        s.bbox_bottom = s.height - 1;
    }
    // Overrides precise=0 wherever it stood on the line; otherwise build_shape_masks would skip
    // the shape.
    if (s.shape != MaskShape::Rect && s.shape != MaskShape::Picture) s.precise = true;
    return true;
}

} // namespace

void SpriteTable::parse_table(std::string_view text, const std::string& origin,
                              std::vector<std::string>& errors) {
    LineReader in(text, origin, errors);
    while (in.next()) {
        SpriteInfo s;
        if (!parse_sprite_line(in, s)) continue;
        // A repeated number is reported but still added, so the later line wins. Sprites already
        // in the table before this text count as repeats too.
        if (find(s.number)) in.fail("sprite number " + std::to_string(s.number) + " listed twice");
        add(std::move(s));
    }
    in.expect_some("sprite line");
}

void SpriteTable::load_table(const std::string& path, std::vector<std::string>& errors) {
    std::string text;
    // A failed read leaves the table as it was.
    if (!read_data_file(path, file_kind::data, text, errors)) return;
    parse_table(text, path, errors);
}

} // namespace eng
