/*
 * Turns the subtitle files into lists of cues, one list for each language and scene table row, and
 * keeps the set the running game reads. A file's text goes through read_subtitles to parse, which
 * appends the good cues and collects faults as messages instead of stopping. load_subtitles logs
 * those messages and puts the finished set into the globals, and subtitle_lines hands it out,
 * loading it first when there is none. check_subtitles stands apart from this path: it compares a
 * set already read with the scene table and changes nothing but the message list.
 */
#include "game/subtitles/lines.hpp"

#include "engine/core/file_read.hpp"
#include "engine/core/line_reader.hpp"
#include "engine/core/log.hpp"
#include "game/common/scene_table.hpp"
#include "game/globals.hpp"

#include <algorithm>
#include <filesystem>
#include <memory>

namespace game {

namespace {

// Capitals are left out, so a line that starts with "Intro" has a key of length 0 and parse
// refuses it.
bool is_key_char(char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

// A subtitle line is one line on screen: no tab either.
bool has_tab(std::string_view s) {
    return s.find('\t') != std::string_view::npos;
}

std::string frames_text(std::span<const int> frames) {
    std::string out;
    for (int f : frames)
        out += (out.empty() ? "" : ", ") + std::to_string(f);
    return out;
}

} // namespace

// Gives each language one empty list for each scene row, so that parse and cues can index by row
// without growing the outer lists.
SubtitleLines::SubtitleLines() {
    for (auto& lang : cues_)
        lang.resize(scene_count);
}

int SubtitleLines::parse(int lang, std::string_view text, const std::string& origin,
                         std::vector<std::string>& errors) {
    // A language outside the array adds no message; the caller sees just the 0.
    if (lang < 0 || lang >= static_cast<int>(cues_.size())) return 0;
    int read = 0;
    constexpr std::string_view bom = "\xEF\xBB\xBF";
    // The mark is reported and also cut off: left in place, its bytes would stand before the first
    // line's key.
    if (text.substr(0, bom.size()) == bom) {
        errors.push_back(origin + ":1: the file starts with a byte-order mark; save it as UTF-8 "
                                  "without one");
        text.remove_prefix(bom.size());
    }
    eng::LineReader in(text, origin, errors);
    const std::span<const Scene> table = scenes();
    while (in.next()) {
        const std::string_view line = in.text();
        std::size_t k = 0;
        while (k < line.size() && is_key_char(line[k]))
            ++k;
        const std::size_t open = line.find('"');
        const std::size_t close = line.rfind('"');
        if (k == 0 || open == std::string_view::npos || open == close ||
            line.find_first_not_of(' ', close + 1) != std::string_view::npos) {
            in.fail("expected KEY FRAME \"LINE\"");
            continue;
        }
        const std::string_view key = line.substr(0, k);
        // In intro 12 "Hi" the key ends at 5, frame_at is 6, frame_end is 8 and open is 9. With no
        // number, frame_at lands on the quote itself; with no space after the number, the first
        // space found (if there is one) lies past the quote. Both are refused below.
        const std::size_t frame_at = line.find_first_not_of(' ', k);
        const std::size_t frame_end = line.find(' ', frame_at);
        if (frame_at == k || frame_at >= open || frame_end == std::string_view::npos ||
            line.find_first_not_of(' ', frame_end) != open) {
            in.fail("expected KEY FRAME \"LINE\"");
            continue;
        }
        const int row = scene_row_of(key);
        if (row < 0) {
            in.fail("unknown scene key '" + std::string(key) + "'");
            continue;
        }
        const Scene& scene = table[static_cast<std::size_t>(row)];
        int frame = 0;
        // With a last frame of 100, a cue may stand at 1 to 99.
        if (!in.whole("the cue frame of " + std::string(key),
                      line.substr(frame_at, frame_end - frame_at), 1, scene.last_frame - 1, frame))
            continue;
        const std::string_view words = line.substr(open + 1, close - open - 1);
        // the line reader has refused other control characters and bytes that are not UTF-8
        if (has_tab(words)) {
            in.fail("a control character inside the line");
            continue;
        }
        std::vector<Cue>& cues =
            cues_[static_cast<std::size_t>(lang)][static_cast<std::size_t>(row)];
        // The test is against the last cue kept, and an equal frame is refused too. After cues at
        // 1 and 400, lines for 50 and 60 are both skipped. The lists are not emptied when parse
        // starts, so a second text for the same language has to go on above the first one's
        // frames.
        if (!cues.empty() && frame <= cues.back().frame) {
            in.fail("cue frame " + std::to_string(frame) + " of " + std::string(key) +
                    " after frame " + std::to_string(cues.back().frame) + ": a scene's cues rise");
            continue;
        }
        cues.push_back({frame, std::string(words)});
        ++read;
    }
    return read;
}

const std::vector<Cue>& SubtitleLines::cues(int lang, int row) const {
    // Gives the function something to refer to when an index is out of range. Any other result
    // refers into this object and must not outlive it.
    static const std::vector<Cue> none;
    if (lang < 0 || lang >= static_cast<int>(cues_.size()) || row < 0 || row >= scene_count)
        return none;
    return cues_[static_cast<std::size_t>(lang)][static_cast<std::size_t>(row)];
}

std::string subtitle_file_name(int lang) {
    if (lang < 0 || lang >= static_cast<int>(language_codes.size())) return {};
    return std::string(language_codes[static_cast<std::size_t>(lang)]) + ".txt";
}

SubtitleLines read_subtitles(const std::string& dir, std::vector<std::string>& errors) {
    SubtitleLines lines;
    for (int lang = 0; lang < static_cast<int>(language_codes.size()); ++lang) {
        const std::filesystem::path path = std::filesystem::path(dir) / subtitle_file_name(lang);
        std::string text;
        if (!eng::read_data_file(path, eng::file_kind::data, text, errors)) {
            // Extends the message of the failed read, so it relies on read_data_file having added
            // one; back() on an empty list is undefined.
            errors.back() += "; the scenes show no lines in this language";
            continue;
        }
        if (lines.parse(lang, text, path.string(), errors) == 0)
            errors.push_back(path.string() +
                             ": holds no cue line; the scenes show no lines in this language");
    }
    return lines;
}

void check_subtitles(const SubtitleLines& lines, int lang, bool every_scene,
                     std::vector<std::string>& errors) {
    const std::string file = subtitle_file_name(lang);
    const std::span<const Scene> table = scenes();
    for (std::size_t row = 0; row < table.size(); ++row) {
        const Scene& scene = table[row];
        const std::vector<Cue>& cues = lines.cues(lang, static_cast<int>(row));
        const std::string what = file + ": " + std::string(scene.key) + ": ";
        // Has to come before frames.front() below, which needs at least one cue.
        if (cues.empty()) {
            if (every_scene) errors.push_back(what + "no cues");
            continue;
        }
        std::vector<int> frames;
        frames.reserve(cues.size());
        for (const Cue& c : cues)
            frames.push_back(c.frame);
        if (frames.front() != 1)
            errors.push_back(what + "the first cue is at frame " + std::to_string(frames.front()) +
                             ", not 1");
        if (lang == french) continue;
        const std::span<const short> shared = scene.cues();
        // Passing both ends compares the lengths as well: 1, 40 against shared frames 1, 40, 90 is
        // a difference.
        if (!std::equal(frames.begin(), frames.end(), shared.begin(), shared.end())) {
            const std::vector<int> want(shared.begin(), shared.end());
            errors.push_back(what + "cue frames " + frames_text(frames) +
                             " differ from the shared cue frames " + frames_text(want));
        }
    }
}

void load_subtitles(const std::string& dir) {
    std::vector<std::string> errors;
    auto lines = std::make_shared<SubtitleLines>(read_subtitles(dir, errors));
    for (const std::string& e : errors)
        eng::log_warn("subtitles: " + e);
    // The set is stored even when files failed, so subtitle_lines finds a pointer and does not try
    // again. It replaces the earlier set, so a reference taken from subtitle_lines should not be
    // kept across this call.
    global().subtitle_lines = std::move(lines);
}

const SubtitleLines& subtitle_lines() {
    Globals& g = global();
    if (!g.subtitle_lines)
        load_subtitles((std::filesystem::path(GLIMSTAR_DATA_DIR) / "subtitles").string());
    return *g.subtitle_lines;
}

} // namespace game
