// The sprite table: what the runner knows of every sprite number (size, origin, frames, mask).
// Pictures are the drawing service's matter; collision needs only what is here.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace eng {

// A per-pixel collision shape of one frame, in sprite pixels (row-major, width*height).
struct PixelMask {
    int width = 0, height = 0;
    std::vector<std::uint8_t> bits;
    bool at(int px, int py) const {
        return px >= 0 && py >= 0 && px < width && py < height &&
               bits[static_cast<std::size_t>(py) * static_cast<std::size_t>(width) +
                    static_cast<std::size_t>(px)] != 0;
    }
};

enum class MaskShape {
    Rect,      // the mask box
    RampRight, // solid below the diagonal rising to the right (low left, high right)
    RampLeft,  // solid below the diagonal rising to the left
    Ellipse,   // ellipse inscribed in the mask box
    Picture,   // the opaque pixels of the sprite's picture
};

struct SpriteInfo {
    int number = -1;
    std::string name;
    int frames = 1;
    int width = 1, height = 1;
    int xorig = 0, yorig = 0;
    // mask box in sprite pixels, inclusive
    int bbox_left = 0, bbox_top = 0, bbox_right = 0, bbox_bottom = 0;
    bool precise = false;
    // The sprite's own playback rate in frames a game frame: the engine advances image_index
    // by image_speed times this (long animations such as cutscenes play slower than one frame
    // a step).
    double speed = 1;
    MaskShape shape = MaskShape::Rect;
    // A stand-in picture for editing (a marker of an unseen object), never meant to be seen.
    bool placeholder = false;
    std::string file;             // PNG strip relative to the data directory ("" = none)
    std::vector<PixelMask> masks; // precise shapes per frame (one shared when size 1)
    const PixelMask* mask_for(double image_index) const;
};

// What the game can use of a sprite; the table refuses more (a broken or hostile file).
inline constexpr int max_sprite_number = 9999;
inline constexpr int max_sprite_side = 4096; // size, and the reach of origin and mask box
inline constexpr int max_sprite_frames = 1024;
inline constexpr std::int64_t max_sprite_pixels = std::int64_t{1} << 24; // all frames together
inline constexpr double max_sprite_speed = 1000;

class SpriteTable {
public:
    // Adds or replaces a sprite (numbers 0 to max_sprite_number); builds the precise masks of
    // geometric shapes.
    void add(SpriteInfo info);
    const SpriteInfo* find(int number) const;
    const SpriteInfo* find(std::string_view name) const;
    int number_of(std::string_view name) const;
    std::size_t size() const { return count_; }
    // Counts adds and replacements: boxes computed from the table before may be out of date.
    std::uint64_t changes() const { return changes_; }
    template <class F> void each(F&& fn) const {
        for (const auto& s : sprites_)
            if (s.number >= 0) fn(s);
    }

    // Reads a table file; one sprite a line:
    //   NUMBER NAME frames=N size=WxH origin=X,Y bbox=L,T,R,B precise=0|1
    //          shape=rect|ramp_right|ramp_left|ellipse|picture file=PATH speed=RATE
    //          placeholder=0|1
    // Blank lines and lines starting with '#' are skipped. Numbers stay within the limits above
    // and file= within the data folder. Faults are appended to errors ("file:line: message") and
    // the line is skipped.
    void load_table(const std::string& path, std::vector<std::string>& errors);
    void parse_table(std::string_view text, const std::string& origin,
                     std::vector<std::string>& errors);

private:
    std::vector<SpriteInfo> sprites_; // indexed by number
    std::unordered_map<std::string, int> by_name_;
    std::size_t count_ = 0;
    std::uint64_t changes_ = 0;
};

// Builds the geometric masks (Rect/Ramp/Ellipse) of a sprite; Picture masks come from pixels.
void build_shape_masks(SpriteInfo& s);
// Builds a Picture mask from RGBA pixels of one frame (alpha > 0 is solid).
PixelMask mask_from_alpha(const std::uint8_t* rgba, int width, int height, int stride_bytes);

} // namespace eng
