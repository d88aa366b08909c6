// The subtitle lines of every scene in the seven languages, read from the data package: one file
// a language, data/subtitles/<code>.txt, code en, es, fr, ger, nl, it or ru (lang 0 to 6).
//
// The file is UTF-8 without a byte-order mark, one cue a line:
//
//   KEY FRAME "LINE"
//
//   KEY    a subtitle key of the scene table (intro, ending, presklin_1, ... morvak_3)
//   FRAME  the cue frame: the count of the scene's timeline at which LINE is shown, a whole
//          number from 1 to one below the scene's last frame
//   LINE   every byte between the first and the last double quote of the line; nothing is
//          trimmed (spaces at either end belong to the line), there are no escapes, and the
//          line may hold double quotes itself
//
// KEY starts the line; KEY, FRAME and the opening quote are parted by spaces, and nothing but
// spaces follows the closing quote. "" is a blank cue, which clears the subtitle; a frame without
// a line in the file is no cue at all, and the line shown before stays. '#' at the start of a
// line begins a comment; blank lines are skipped; a line ends at LF (a CR before it is dropped)
// and holds no other control character.
//
// A scene's cues stand in ascending frame order, the first at frame 1. Every language but French
// uses the scene table's shared cue frames, one line for each; French has frames of its own.
// check_subtitles holds a language to these rules.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct Cue {
    int frame = 0;
    std::string line;
};

class SubtitleLines {
public:
    SubtitleLines();

    // Reads one language's file text. Faults go to errors as "origin:line: message"; the bad
    // line is skipped and the others are kept. Returns how many cues it read.
    int parse(int lang, std::string_view text, const std::string& origin,
              std::vector<std::string>& errors);
    // The cues of a scene table row in a language (empty when the file has none).
    const std::vector<Cue>& cues(int lang, int row) const;

private:
    std::array<std::vector<std::vector<Cue>>, 7> cues_; // [lang][row]
};

// The file of a language in the subtitles folder ("en.txt" for 0).
std::string subtitle_file_name(int lang);

// Reads the seven files of dir (normally the data package's "subtitles" folder); a file that
// cannot be read is a fault, and its language shows no lines.
SubtitleLines read_subtitles(const std::string& dir, std::vector<std::string>& errors);

// The scene table's rules for one language: a scene's first cue at frame 1, and, but in French,
// exactly the shared cue frames. A scene without cues is a fault only where every_scene holds.
void check_subtitles(const SubtitleLines& lines, int lang, bool every_scene,
                     std::vector<std::string>& errors);

// Makes the lines of dir the running game's; faults are reported on stderr.
void load_subtitles(const std::string& dir);
// The running game's lines: loaded on first use from the build's data package unless
// load_subtitles came first.
const SubtitleLines& subtitle_lines();

} // namespace game
