// What the subtitle lines of each language are like, beyond the file format: the cue frames of
// every scene (the shared ones, or French's own), the blank cues, the characters a language
// writes with, its sound captions and their brackets, the two-speaker line, its lengths and the
// lines that repeat. check_language returns every line that breaks them, as
// "<file>: <scene> <frame>: <what>".
#pragma once

#include "game/subtitles/lines.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace subcheck {

using Faults = std::vector<std::string>;

struct CueRef {
    std::string_view key;
    int frame = 0;
};

// The French cue frames of a scene and which of them are blank.
struct FrenchTiming {
    std::string_view key;
    std::vector<int> frames;
    std::vector<int> blanks;
};
const std::vector<FrenchTiming>& french_timing();

// The kind of a cue's line: its parts in order, S speech and C a caption ("CS": a caption, then
// speech); "2" the line of two speakers; "" a blank cue.
std::string line_shape(std::u32string_view line, char32_t open, char32_t close,
                       std::string* fault = nullptr);

Faults check_language(const game::SubtitleLines& lines, int lang);

} // namespace subcheck
