// The scenes that show subtitles: the intro, the ending and the fifty story cutscenes, one row
// each, in the order the subtitle object tests for them (which is also the cutscene viewer's).
// A row names the scene's object, its subtitle key (the last part of its timelines' names), the
// frame at which its timelines stop counting, and the cue frames that every language but French
// shares.
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace game {

inline constexpr int scene_count = 52;
inline constexpr int max_cues = 16;

struct Scene {
    int number = -1;       // the cutscene object
    std::string_view name; // its object name
    std::string_view key;  // subtitle key: cs_sub_<language code>_<key>
    int last_frame = 0;    // the count at which every timeline of the scene stops
    std::array<short, max_cues> cue_frames{}; // the shared cue timing, ascending, 0 after the last

    // The shared cue frames.
    std::span<const short> cues() const;
};

// The rows in the subtitle object's order.
std::span<const Scene> scenes();
// The row of an object number or of a subtitle key; -1 when there is none.
int scene_row_of(int object);
int scene_row_of(std::string_view key);

// The language codes of the timelines' names, for lang 0 to 6.
inline constexpr std::array<std::string_view, 7> language_codes = {"en", "es", "fr", "ger",
                                                                   "nl", "it", "ru"};
inline constexpr int french = 2; // the one language with cue frames of its own

} // namespace game
