/*
 * Turns text tables into sprite records and serves them by number or name; a second text format
 * assigns those sprites to registered objects. parse_table builds one record from a line and hands
 * it to add, which computes a mask for ramps and ellipses before storing it. Storage is a vector
 * indexed by sprite number, with gaps marked by a negative number, and names map to numbers beside
 * it. Object lines are resolved against this table and the registry, so both must be filled first.
 * Faults are appended to errors with origin and line number, and reading goes on.
 */
#include "engine/world/sprites.hpp"

#include "engine/core/log.hpp"
#include "engine/core/text_file.hpp"
#include "engine/world/registry.hpp"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace eng {

// Wraps image_index over the masks: with 4 masks, 5.7 gives mask 1 and -0.5 gives mask 3. A single
// mask serves any index, and null means there is no pixel mask. The pointer points into masks, so
// it ends with them.
const PixelMask* SpriteInfo::mask_for(double image_index) const {
    if (masks.empty()) return nullptr;
    if (masks.size() == 1) return &masks[0];
    const auto n = static_cast<long>(masks.size());
    long i = static_cast<long>(std::floor(image_index)) % n;
    // The remainder keeps the sign of the dividend: -1 % 4 is -1, which becomes 3 here.
    if (i < 0) i += n;
    return &masks[static_cast<std::size_t>(i)];
}

// Computes one mask from the shape, which mask_for then returns for any image_index. Size, box and
// shape must be final before this runs. Rect and Picture are left as they are.
void build_shape_masks(SpriteInfo& s) {
    if (!s.precise || s.shape == MaskShape::Rect || s.shape == MaskShape::Picture) return;
    PixelMask m;
    m.width = s.width;
    m.height = s.height;
    m.bits.assign(static_cast<std::size_t>(s.width * s.height), 0);
    // Box edges are inclusive: left 0 and right 15 make a width of 16.
    const int bw = s.bbox_right - s.bbox_left + 1;
    const int bh = s.bbox_bottom - s.bbox_top + 1;
    for (int py = s.bbox_top; py <= s.bbox_bottom; ++py) {
        for (int px = s.bbox_left; px <= s.bbox_right; ++px) {
            // sample at pixel centres, relative to the mask box
            const double u = (px - s.bbox_left + 0.5) / bw;
            const double v = (py - s.bbox_top + 0.5) / bh;
            bool solid = false;
            switch (s.shape) {
            case MaskShape::RampRight:
                // In a 16 by 16 box the left column has u = 0.03125, so only the bottom row (v =
                // 0.96875) is solid; in the right column 1 - u is 0.03125 and all 16 rows are.
                solid = v >= 1.0 - u;
                break; // low on the left
            case MaskShape::RampLeft:
                solid = v >= u;
                break; // low on the right
            case MaskShape::Ellipse:
                // A circle of radius 0.5 in box units, so it stretches to an ellipse that touches
                // the four sides of the box.
                solid = (u - 0.5) * (u - 0.5) + (v - 0.5) * (v - 0.5) <= 0.25;
                break;
            default:
                solid = true;
            }
            // The table does not hold the box to the sprite's size, so pixels beyond the picture
            // are dropped here instead of written past bits.
            if (solid && px >= 0 && py >= 0 && px < s.width && py < s.height)
                m.bits[static_cast<std::size_t>(py * s.width + px)] = 1;
        }
    }
    s.masks.assign(1, std::move(m));
}

// A pixel is solid as soon as its alpha, the fourth of its four bytes, is above zero. Rows start
// stride_bytes apart, which may exceed width * 4 when rows are padded.
PixelMask mask_from_alpha(const std::uint8_t* rgba, int width, int height, int stride_bytes) {
    PixelMask m;
    m.width = width;
    m.height = height;
    m.bits.resize(static_cast<std::size_t>(width * height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            m.bits[static_cast<std::size_t>(y * width + x)] =
                rgba[y * stride_bytes + x * 4 + 3] > 0;
    return m;
}

// A negative number is ignored, and a number already in use has its entry replaced without being
// counted again. Growing the vector can move the entries, so pointers from find must not be kept
// across an add.
void SpriteTable::add(SpriteInfo info) {
    if (info.number < 0) return;
    build_shape_masks(info);
    const auto n = static_cast<std::size_t>(info.number);
    if (sprites_.size() <= n) sprites_.resize(n + 1);
    if (sprites_[n].number < 0) ++count_;
    // Must come before the move below, which empties info.name.
    by_name_[info.name] = info.number;
    sprites_[n] = std::move(info);
}

// Null for a number out of range and also for a gap left by resize.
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

// Reads exactly count integers: "16x32" with 'x' and 2 gives 16 and 32. The last part takes all
// the remaining text, so a surplus "x8" fails there. On failure out may already be partly written.
bool parse_ints(std::string_view text, char sep, int* out, int count) {
    for (int i = 0; i < count; ++i) {
        const auto pos = i + 1 < count ? text.find(sep) : text.size();
        if (pos == std::string_view::npos) return false;
        const auto part = text.substr(0, pos);
        const auto [p, ec] = std::from_chars(part.data(), part.data() + part.size(), out[i]);
        if (ec != std::errc() || p != part.data() + part.size()) return false;
        // For the last part pos is the text's length, so pos + 1 must be cut back to it.
        text.remove_prefix(std::min(text.size(), pos + 1));
    }
    return true;
}

} // namespace

void SpriteTable::parse_table(std::string_view text, const std::string& origin,
                              std::vector<std::string>& errors) {
    std::istringstream in{std::string(text)};
    std::string line;
    int line_no = 0;
    while (std::getline(in, line)) {
        ++line_no;
        // Without this, a blank line ending in CR LF would hold a lone '\r' and be reported as a
        // fault.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const auto first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#') continue;
        std::istringstream fields(line);
        SpriteInfo s;
        auto fail = [&](const std::string& why) {
            errors.push_back(origin + ":" + std::to_string(line_no) + ": " + why);
        };
        if (!(fields >> s.number >> s.name) || s.number < 0) {
            fail("expected a sprite number and name");
            continue;
        }
        bool ok = true, has_bbox = false;
        std::string field;
        while (ok && fields >> field) {
            const auto eq = field.find('=');
            if (eq == std::string::npos) {
                fail("expected key=value, got '" + field + "'");
                ok = false;
                break;
            }
            const std::string key = field.substr(0, eq);
            const std::string_view val = std::string_view(field).substr(eq + 1);
            int v[4];
            // Key and value are tested together, so a known key with a bad value, such as
            // frames=0, falls through to the last branch and is reported there.
            if (key == "frames" && parse_ints(val, ',', v, 1) && v[0] >= 1) {
                s.frames = v[0];
            } else if (key == "size" && parse_ints(val, 'x', v, 2) && v[0] > 0 && v[1] > 0) {
                s.width = v[0];
                s.height = v[1];
            } else if (key == "origin" && parse_ints(val, ',', v, 2)) {
                s.xorig = v[0];
                s.yorig = v[1];
            } else if (key == "bbox" && parse_ints(val, ',', v, 4) && v[0] <= v[2] &&
                       v[1] <= v[3]) {
                s.bbox_left = v[0];
                s.bbox_top = v[1];
                s.bbox_right = v[2];
                s.bbox_bottom = v[3];
                has_bbox = true;
            } else if (key == "precise" && (val == "0" || val == "1")) {
                s.precise = val == "1";
            } else if (key == "shape") {
                if (val == "rect")
                    s.shape = MaskShape::Rect;
                else if (val == "ramp_right")
                    s.shape = MaskShape::RampRight;
                else if (val == "ramp_left")
                    s.shape = MaskShape::RampLeft;
                else if (val == "ellipse")
                    s.shape = MaskShape::Ellipse;
                else if (val == "picture")
                    s.shape = MaskShape::Picture;
                else {
                    fail("unknown shape '" + std::string(val) + "'");
                    ok = false;
                }
            } else if (key == "speed") {
                const std::string rate_text(val);
                char* end = nullptr;
                const double rate = std::strtod(rate_text.c_str(), &end);
                // Written as !(rate > 0) so that NaN is refused along with zero and negative
                // rates.
                if (rate_text.empty() || *end != 0 || !(rate > 0)) {
                    fail("bad field '" + field + "'");
                    ok = false;
                } else {
                    s.speed = rate;
                }
            } else if (key == "file") {
                s.file = std::string(val);
            } else {
                fail("bad field '" + field + "'");
                ok = false;
            }
        }
        // One bad field drops the whole line, so no half-read sprite is stored.
        if (!ok) continue;
        // Done after the last field, since size may come anywhere in the line. A width of 32 gives
        // right edge 31.
        if (!has_bbox) {
            s.bbox_right = s.width - 1;
            s.bbox_bottom = s.height - 1;
        }
        // build_shape_masks skips sprites that are not precise, so ramps and ellipses are made
        // precise even against precise=0.
        if (s.shape != MaskShape::Rect && s.shape != MaskShape::Picture) s.precise = true;
        // A repeated number is reported, yet the later line still replaces the earlier one.
        if (find(s.number)) fail("sprite number " + std::to_string(s.number) + " listed twice");
        add(std::move(s));
    }
}

void parse_object_sprites(std::string_view text, const std::string& origin, Registry& registry,
                          const SpriteTable& sprites, std::vector<std::string>& errors) {
    std::istringstream in{std::string(text)};
    std::string line;
    int line_no = 0;
    while (std::getline(in, line)) {
        ++line_no;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::istringstream fields(line);
        std::string object, sprite, extra;
        if (!(fields >> object) || object[0] == '#') continue;
        auto fail = [&](const std::string& why) {
            errors.push_back(origin + ":" + std::to_string(line_no) + ": " + why);
        };
        // A third word is accepted only when it starts a '#' comment.
        if (!(fields >> sprite) || (fields >> extra && extra[0] != '#')) {
            fail("expected 'OBJECT SPRITE'");
            continue;
        }
        const ObjectInfo* info = registry.find(object);
        if (!info) {
            fail("unknown object '" + object + "'");
            continue;
        }
        const SpriteInfo* s = sprites.find(sprite);
        // The name is tried first, so a sprite whose name begins with a digit is still found by
        // it.
        if (!s && !sprite.empty() && std::isdigit(static_cast<unsigned char>(sprite[0])))
            s = sprites.find(std::atoi(sprite.c_str()));
        if (!s) {
            fail("unknown sprite '" + sprite + "'");
            continue;
        }
        registry.set_sprite(info->number, s->number);
    }
}

// An unreadable file adds one error and leaves the registry as it was.
void load_object_sprites(const std::string& path, Registry& registry, const SpriteTable& sprites,
                         std::vector<std::string>& errors) {
    std::string text;
    if (!read_text_file(path, text)) {
        errors.push_back(path + ": cannot be read");
        return;
    }
    parse_object_sprites(text, path, registry, sprites, errors);
}

void SpriteTable::load_table(const std::string& path, std::vector<std::string>& errors) {
    std::string text;
    if (!read_text_file(path, text)) {
        errors.push_back(path + ": cannot be read");
        return;
    }
    parse_table(text, path, errors);
}

} // namespace eng
