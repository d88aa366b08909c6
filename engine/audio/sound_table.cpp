#include "engine/audio/sound_table.hpp"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <initializer_list>
#include <set>
#include <sstream>

namespace eng {

namespace {

bool parse_double(std::string_view s, double& out) {
    if (s.empty()) return false;
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc() && p == end && std::isfinite(out);
}

bool parse_int(std::string_view s, int& out) {
    if (s.empty()) return false;
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc() && p == end;
}

std::string short_number(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

bool valid_name(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
    return true;
}

std::vector<std::string_view> split(std::string_view s, char sep) {
    std::vector<std::string_view> out;
    std::size_t start = 0;
    while (true) {
        std::size_t at = s.find(sep, start);
        out.push_back(s.substr(start, at == std::string_view::npos ? at : at - start));
        if (at == std::string_view::npos) break;
        start = at + 1;
    }
    return out;
}

std::vector<std::string_view> words(std::string_view s) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i])))
            ++i;
        std::size_t start = i;
        while (i < s.size() && !std::isspace(static_cast<unsigned char>(s[i])))
            ++i;
        if (i > start) out.push_back(s.substr(start, i - start));
    }
    return out;
}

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
    if (w.size() < 2) return "expected NUMBER NAME kind=...";
    if (!parse_int(w[0], desc.number)) return "bad sound number '" + std::string(w[0]) + "'";
    if (desc.number < 0 || desc.number > max_sound_number)
        return "sound number " + std::string(w[0]) + " is outside 0.." +
               std::to_string(max_sound_number);
    if (!valid_name(w[1])) return "bad sound name '" + std::string(w[1]) + "'";
    desc.name = std::string(w[1]);

    std::vector<std::pair<std::string_view, std::string_view>> fields;
    const KindInfo* kind = nullptr;
    for (std::size_t i = 2; i < w.size(); ++i) {
        auto eq = w[i].find('=');
        if (eq == std::string_view::npos || eq == 0)
            return "expected key=value, found '" + std::string(w[i]) + "'";
        auto key = w[i].substr(0, eq);
        auto value = w[i].substr(eq + 1);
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

    for (auto key : kind->required) {
        bool found = false;
        for (auto& f : fields)
            found = found || f.first == key;
        if (!found) return "kind=" + std::string(kind->name) + " needs " + std::string(key) + "=";
    }
    for (auto& [key, value] : fields) {
        if (key == "kind") continue;
        if (!contains(kind->required, key) && !contains(kind->allowed, key)) {
            static const std::set<std::string_view> known = {
                "dur", "wave", "freq", "to", "notes", "vol", "attack", "release", "file"};
            if (!known.count(key)) return "unknown key '" + std::string(key) + "'";
            return "key '" + std::string(key) + "' is not used by kind=" + std::string(kind->name);
        }
        const std::string k(key);
        const std::string v(value);
        double num = 0;
        auto need_number = [&](double lo, double hi) -> std::string {
            if (!parse_double(value, num)) return "bad number '" + v + "' for " + k + "=";
            if (num < lo || num > hi)
                return k + "=" + v + " is outside " + short_number(lo) + ".." + short_number(hi);
            return {};
        };
        std::string err;
        if (key == "dur") {
            if (!(err = need_number(0, 600)).empty()) return err;
            if (num <= 0) return "dur= must be above 0";
            desc.dur = num;
        } else if (key == "freq") {
            if (!(err = need_number(1, 22000)).empty()) return err;
            desc.freq = num;
        } else if (key == "to") {
            if (!(err = need_number(1, 22000)).empty()) return err;
            desc.freq_to = num;
        } else if (key == "vol") {
            if (!(err = need_number(0, 1)).empty()) return err;
            desc.vol = num;
        } else if (key == "attack") {
            if (!(err = need_number(0, 600000)).empty()) return err;
            desc.attack_ms = num;
        } else if (key == "release") {
            if (!(err = need_number(0, 600000)).empty()) return err;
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
            for (auto note : split(value, ',')) {
                if (note == "-") {
                    desc.notes.push_back(0);
                    continue;
                }
                double hz = note_hz(note);
                if (hz < 1 || hz > 22000) return "bad note '" + std::string(note) + "'";
                desc.notes.push_back(hz);
            }
        } else if (key == "file") {
            if (value.empty()) return "file= is empty";
            desc.file = v;
        }
    }
    return {};
}

} // namespace

double note_hz(std::string_view note) {
    double hz = 0;
    if (parse_double(note, hz)) return hz;
    if (note.size() < 2) return -1;
    static constexpr int semis[] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G from C
    char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(note[0])));
    if (letter < 'A' || letter > 'G') return -1;
    int semi = semis[letter - 'A'];
    std::size_t i = 1;
    if (note[i] == '#') {
        semi += 1;
        ++i;
    } else if (note[i] == 'b') {
        semi -= 1;
        ++i;
    }
    int octave = 0;
    if (!parse_int(note.substr(i), octave) || octave < 0 || octave > 9) return -1;
    int from_a4 = (octave - 4) * 12 + semi - 9;
    return 440.0 * std::pow(2.0, from_a4 / 12.0);
}

void SoundTable::parse(std::string_view text, const std::string& origin,
                       std::vector<std::string>& errors) {
    std::set<int> numbers;
    std::set<std::string, std::less<>> names;
    for (const auto& s : sounds) {
        numbers.insert(s.number);
        names.insert(s.name);
    }
    int line_no = 0;
    for (auto line : split(text, '\n')) {
        ++line_no;
        if (auto hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        auto w = words(line);
        if (w.empty()) continue;
        SoundDesc desc;
        std::string err = parse_fields(w, desc);
        if (err.empty() && numbers.count(desc.number))
            err = "sound number " + std::to_string(desc.number) + " is used twice";
        if (err.empty() && names.count(desc.name))
            err = "sound name '" + desc.name + "' is used twice";
        if (!err.empty()) {
            errors.push_back(origin + ":" + std::to_string(line_no) + ": " + err);
            continue;
        }
        numbers.insert(desc.number);
        names.insert(desc.name);
        sounds.push_back(std::move(desc));
    }
}

void SoundTable::load(const std::string& path, std::vector<std::string>& errors) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        errors.push_back(path + ":0: cannot read the sound table");
        return;
    }
    std::ostringstream text;
    text << in.rdbuf();
    parse(text.str(), path, errors);
}

} // namespace eng
