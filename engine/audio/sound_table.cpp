/*
 * Reads sound tables from text, one sound a line, into SoundDesc records. load() fetches the file
 * and hands it to parse(), which takes each line's words from a LineReader and has parse_fields
 * check them against the kinds table. A faulty line is reported and left out while reading goes
 * on, so one pass can report faults on several lines. Duplicate numbers and names are caught in
 * parse(), since parse_fields sees one line alone.
 */
#include "engine/audio/sound_table.hpp"

#include "engine/core/file_read.hpp"
#include "engine/core/line_reader.hpp"

#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <set>

namespace eng {

namespace {

// Prints range limits for error texts without trailing zeros. %g keeps six significant digits, so
// 600000 prints in full, but a limit of 1000000 would read 1e+06.
std::string short_number(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

bool valid_name(std::string_view s) {
    // An empty name must be refused here, as the loop below would accept it.
    if (s.empty()) return false;
    for (char c : s)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
    return true;
}

// The value of key= as a number within [lo, hi]; an error text, empty on success.
std::string number_in(std::string_view key, std::string_view value, double lo, double hi,
                      double& out) {
    // out may already be overwritten when an error comes back, so callers pass a scratch variable
    // and copy it only on success.
    if (!parse_real(value, out))
        return "bad number '" + std::string(value) + "' for " + std::string(key) + "=";
    if (out < lo || out > hi)
        return std::string(key) + "=" + std::string(value) + " is outside " + short_number(lo) +
               ".." + short_number(hi);
    return {};
}

// What one kind= accepts. The initializer_lists do not own their elements; they stay valid because
// the entries of kinds are initialized in place at namespace scope. A KindInfo filled in elsewhere
// from a temporary list would dangle.
struct KindInfo {
    std::string_view name;
    SoundKind kind;
    std::initializer_list<std::string_view> required;
    std::initializer_list<std::string_view> allowed; // besides kind and the required keys
};

// clang-format off
const KindInfo kinds[] = {
    {"silence", SoundKind::Silence, {"dur"},                  {}},
    {"tone",    SoundKind::Tone,    {"dur", "freq"},          {"wave", "vol", "attack", "release"}},
    {"sweep",   SoundKind::Sweep,   {"dur", "freq", "to"},    {"wave", "vol", "attack", "release"}},
    {"noise",   SoundKind::Noise,   {"dur"},                  {"freq", "vol", "attack", "release"}},
    {"jingle",  SoundKind::Jingle,  {"dur", "notes"},         {"wave", "vol", "attack", "release"}},
    {"file",    SoundKind::File,    {"file"},                 {}},
};
// clang-format on

bool contains(std::initializer_list<std::string_view> list, std::string_view key) {
    for (auto k : list)
        if (k == key) return true;
    return false;
}

// Parses one line's fields into desc; returns an error text, empty on success.
std::string parse_fields(const std::vector<std::string_view>& w, SoundDesc& desc) {
    // Stops at the first fault and can leave desc partly filled, so the caller must discard it
    // when an error text comes back.
    if (w.size() < 2) return "expected NUMBER NAME kind=...";
    // Read as 64 bits and range-checked before narrowing, so a huge number is refused rather than
    // cut down to a valid one.
    std::int64_t number = 0;
    if (!parse_whole(w[0], number)) return "bad sound number '" + std::string(w[0]) + "'";
    if (number < 0 || number > max_sound_number)
        return "sound number " + std::string(w[0]) + " is outside 0.." +
               std::to_string(max_sound_number);
    desc.number = static_cast<int>(number);
    if (!valid_name(w[1])) return "bad sound name '" + std::string(w[1]) + "'";
    desc.name = std::string(w[1]);

    // Fields are gathered before they are judged, because kind= may stand anywhere among them and
    // decides which others are allowed. The views point into the line's words.
    std::vector<std::pair<std::string_view, std::string_view>> fields;
    const KindInfo* kind = nullptr;
    for (std::size_t i = 2; i < w.size(); ++i) {
        // Splits at the first '=', so a value may contain more: file=a=b.ogg has the value
        // a=b.ogg. A word starting with '=' has no key and is refused.
        auto eq = w[i].find('=');
        if (eq == std::string_view::npos || eq == 0)
            return "expected key=value, found '" + std::string(w[i]) + "'";
        auto key = w[i].substr(0, eq);
        auto value = w[i].substr(eq + 1);
        // Covers kind= too, so a line cannot name two kinds.
        for (auto& f : fields)
            if (f.first == key) return "key '" + std::string(key) + "' given twice";
        if (key == "kind") {
            for (const auto& k : kinds)
                if (k.name == value) kind = &k;
            if (!kind) return "unknown kind '" + std::string(value) + "'";
        }
        fields.emplace_back(key, value);
    }
    if (!kind) return "missing kind=";
    desc.kind = kind->kind;

    // Missing keys are looked for before the values are read, so a line with both faults reports
    // the missing key.
    for (auto key : kind->required) {
        bool found = false;
        for (auto& f : fields)
            found = found || f.first == key;
        if (!found) return "kind=" + std::string(kind->name) + " needs " + std::string(key) + "=";
    }
    for (auto& [key, value] : fields) {
        if (key == "kind") continue;
        if (!contains(kind->required, key) && !contains(kind->allowed, key)) {
            // Tells a misspelt key from a misplaced one: notes= on a tone is known but not used
            // there. A new key in kinds belongs in this list too, or other kinds will call it
            // unknown.
            static const std::set<std::string_view> known = {
                "dur", "wave", "freq", "to", "notes", "vol", "attack", "release", "file"};
            if (!known.count(key)) return "unknown key '" + std::string(key) + "'";
            return "key '" + std::string(key) + "' is not used by kind=" + std::string(kind->name);
        }
        const std::string v(value);
        double num = 0;
        std::string err;
        if (key == "dur") {
            if (!(err = number_in(key, value, 0, 600, num)).empty()) return err;
            // The range in number_in includes its lower end, so zero needs its own test.
            if (num <= 0) return "dur= must be above 0";
            desc.dur = num;
        } else if (key == "freq") {
            if (!(err = number_in(key, value, 1, 22000, num)).empty()) return err;
            desc.freq = num;
        } else if (key == "to") {
            if (!(err = number_in(key, value, 1, 22000, num)).empty()) return err;
            desc.freq_to = num;
        } else if (key == "vol") {
            if (!(err = number_in(key, value, 0, 1, num)).empty()) return err;
            desc.vol = num;
        } else if (key == "attack") {
            // In milliseconds, where dur= is in seconds: 600000 here equals the longest dur= of
            // 600.
            if (!(err = number_in(key, value, 0, 600000, num)).empty()) return err;
            desc.attack_ms = num;
        } else if (key == "release") {
            if (!(err = number_in(key, value, 0, 600000, num)).empty()) return err;
            desc.release_ms = num;
        } else if (key == "wave") {
            if (value == "sine")
                desc.wave = Wave::Sine;
            else if (value == "square")
                desc.wave = Wave::Square;
            else if (value == "triangle")
                desc.wave = Wave::Triangle;
            else if (value == "saw")
                desc.wave = Wave::Saw;
            else
                return "unknown wave '" + v + "'";
        } else if (key == "notes") {
            for (auto note : split_list(value, ',')) {
                // Stored as 0, which a real note cannot give since those must be at least 1.
                // "C4,-,440" becomes 261.63, 0, 440.
                if (note == "-") {
                    desc.notes.push_back(0);
                    continue;
                }
                double hz = note_hz(note);
                // The lower bound also catches the -1 that note_hz returns for text it cannot
                // read.
                if (hz < 1 || hz > 22000) return "bad note '" + std::string(note) + "'";
                desc.notes.push_back(hz);
            }
        } else if (key == "file") {
            if (value.empty()) return "file= is empty";
            if (!is_inner_path(value))
                return "file=" + v + " must be a relative path that stays inside the data folder";
            desc.file = v;
        }
    }
    return {};
}

} // namespace

// Takes either a plain frequency or a letter, an optional # or b, and an octave from 0 to 9.
// Numbers are tried first and returned without a range check; that is left to the caller.
double note_hz(std::string_view note) {
    double hz = 0;
    if (parse_real(note, hz)) return hz;
    if (note.size() < 2) return -1;
    static constexpr int semis[] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G from C
    // Lower case works too, so b is a note in first place and a flat in second: "bb3" is B flat 3.
    char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(note[0])));
    if (letter < 'A' || letter > 'G') return -1;
    int semi = semis[letter - 'A'];
    std::size_t i = 1;
    // The size test above guarantees a second character. After the sign, i may equal the length,
    // which substr still accepts, giving an empty octave.
    if (note[i] == '#') {
        semi += 1;
        ++i;
    } else if (note[i] == 'b') {
        semi -= 1;
        ++i;
    }
    std::int64_t octave = 0;
    if (!parse_whole(note.substr(i), octave) || octave < 0 || octave > 9) return -1;
    // Semitones away from A4. C4 gives 0 + 0 - 9 = -9, and 440 * 2^(-9/12) is about 261.63.
    // Accidentals cross octaves without special handling: Cb4 gives -10, the same pitch as B3. The
    // octave check above keeps the cast within int.
    const auto from_a4 = static_cast<int>((octave - 4) * 12 + semi - 9);
    return 440.0 * std::pow(2.0, from_a4 / 12.0);
}

void SoundTable::parse(std::string_view text, const std::string& origin,
                       std::vector<std::string>& errors) {
    // Seeded from the sounds already held, so several texts can be parsed into one table and a
    // clash between them is caught as well.
    std::set<int> numbers;
    std::set<std::string, std::less<>> names;
    for (const auto& s : sounds) {
        numbers.insert(s.number);
        names.insert(s.name);
    }
    LineReader in(text, origin, errors, Comments::trailing);
    while (in.next()) {
        // Made anew for each line, so that nothing from a rejected line carries over.
        SoundDesc desc;
        std::string err = parse_fields(in.words(), desc);
        // The duplicate tests run only on a line that parsed, as desc may be incomplete otherwise;
        // a line yields one error at most.
        if (err.empty() && numbers.count(desc.number))
            err = "sound number " + std::to_string(desc.number) + " is used twice";
        if (err.empty() && names.count(desc.name))
            err = "sound name '" + desc.name + "' is used twice";
        if (!err.empty()) {
            in.fail(err);
            continue;
        }
        // Both are recorded before the move below, which leaves desc.name unspecified. Rejected
        // lines do not get here, so their number and name remain free for a later line.
        numbers.insert(desc.number);
        names.insert(desc.name);
        sounds.push_back(std::move(desc));
    }
}

void SoundTable::load(const std::string& path, std::vector<std::string>& errors) {
    std::string text;
    // On failure the sounds already in the table stay as they are.
    if (!read_data_file(path, file_kind::data, text, errors)) return;
    // The path doubles as the origin that the reader is given for its error messages.
    parse(text, path, errors);
}

} // namespace eng
