// The scenes that speak: the intro, the ending and the fifty story cutscenes, one row each, in
// the order the subtitle object tests for them (which is also the cutscene viewer's). A row holds
// the scene's object, its subtitle key (the last part of its timelines' names), the frame at
// which its timelines stop counting, the cue frames that every language but French shares, its
// voice, its title in the viewer and, for a story cutscene, what it adds to the template.
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace game {

struct Globals;

inline constexpr int scene_count = 52;
inline constexpr int max_cues = 16;

using SceneAction = void (*)(Globals&);

// What a story cutscene adds to the template.
struct SceneStory {
    bool dark = false;            // the darkness overlay stays awake and drawn, in any room
    int room = -1;                // the story room: the effect applies only there
    SceneAction effect = nullptr; // the Create's story effect
    SceneAction end = nullptr;    // end actions: both ways out, in any room
    SceneAction skip = nullptr;   // first on the skip path alone, in any room
};

struct Scene {
    int number = -1;       // the cutscene object
    std::string_view name; // its object name
    std::string_view key;  // subtitle key: cs_sub_<language code>_<key>
    int last_frame = 0;    // the count at which every timeline of the scene stops
    std::array<short, max_cues> cue_frames{}; // the shared cue timing, ascending, 0 after the last
    double Globals::*voice = nullptr;         // its csa_ voice handle
    std::string_view title;                   // in the cutscene viewer, in every language
    SceneStory story;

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
