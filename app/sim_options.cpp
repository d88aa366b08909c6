#include "app/sim_options.hpp"

#include "engine/input/names.hpp"

#include <charconv>
#include <fstream>
#include <sstream>

namespace app {

namespace {

bool to_long(std::string_view s, long& out) {
    const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return !s.empty() && ec == std::errc() && p == s.data() + s.size();
}

bool to_double(std::string_view s, double& out) {
    const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return !s.empty() && ec == std::errc() && p == s.data() + s.size();
}

// "FRAME:FILE"
bool frame_file(std::string_view s, std::pair<long, std::string>& out) {
    const auto colon = s.find(':');
    if (colon == std::string_view::npos || colon + 1 >= s.size()) return false;
    long f = 0;
    if (!to_long(s.substr(0, colon), f) || f < 0) return false;
    out = {f, std::string(s.substr(colon + 1))};
    return true;
}

std::vector<std::string> words(const std::string& line) {
    std::vector<std::string> w;
    std::istringstream in(line);
    std::string x;
    while (in >> x)
        w.push_back(x);
    return w;
}

} // namespace

std::string sim_usage() {
    return "usage: glimstar-sim [--data DIR] [--save-dir DIR] [--seed N] [--room N|NAME]\n"
           "                    [--at X,Y] [--frames N] [--input FILE] [--set NAME=VALUE]...\n"
           "                    [--trace A,B,...] [--dump FRAME:FILE]... [--png FRAME:FILE]...\n"
           "                    [--audio-log]\n";
}

std::optional<SimOptions> parse_sim_args(const std::vector<std::string>& args, std::string& error) {
    SimOptions o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--audio-log") {
            o.audio_log = true;
        } else if (a == "--data") {
            if (!value(o.data_dir)) return std::nullopt;
        } else if (a == "--save-dir") {
            if (!value(o.save_dir)) return std::nullopt;
        } else if (a == "--room") {
            if (!value(o.room)) return std::nullopt;
        } else if (a == "--seed") {
            long n = 0;
            if (!value(v)) return std::nullopt;
            if (!to_long(v, n) || n < 0) {
                error = "--seed takes a whole number, not '" + v + "'";
                return std::nullopt;
            }
            o.seed = static_cast<std::uint64_t>(n);
        } else if (a == "--frames") {
            if (!value(v)) return std::nullopt;
            if (!to_long(v, o.frames) || o.frames < 0) {
                error = "--frames takes a whole number, not '" + v + "'";
                return std::nullopt;
            }
        } else if (a == "--at") {
            if (!value(v)) return std::nullopt;
            const auto comma = v.find(',');
            double x = 0, y = 0;
            if (comma == std::string::npos || !to_double(std::string_view(v).substr(0, comma), x) ||
                !to_double(std::string_view(v).substr(comma + 1), y)) {
                error = "--at takes X,Y, not '" + v + "'";
                return std::nullopt;
            }
            o.at = {x, y};
        } else if (a == "--input") {
            if (!value(o.input_file)) return std::nullopt;
            std::ifstream in(o.input_file, std::ios::binary);
            if (!in) {
                error = "cannot read input file '" + o.input_file + "'";
                return std::nullopt;
            }
            std::ostringstream ss;
            ss << in.rdbuf();
            std::string why;
            if (!parse_input_script(ss.str(), o.input, why)) {
                error = o.input_file + ": " + why;
                return std::nullopt;
            }
        } else if (a == "--set") {
            if (!value(v)) return std::nullopt;
            const auto eq = v.find('=');
            if (eq == std::string::npos || eq == 0) {
                error = "--set takes NAME=VALUE, not '" + v + "'";
                return std::nullopt;
            }
            o.sets.emplace_back(v.substr(0, eq), v.substr(eq + 1));
        } else if (a == "--trace") {
            if (!value(v)) return std::nullopt;
            std::string item;
            std::istringstream in(v);
            while (std::getline(in, item, ','))
                if (!item.empty()) o.trace.push_back(item);
            if (o.trace.empty()) {
                error = "--trace needs at least one name";
                return std::nullopt;
            }
        } else if (a == "--dump" || a == "--png") {
            if (!value(v)) return std::nullopt;
            std::pair<long, std::string> ff;
            if (!frame_file(v, ff)) {
                error = a + " takes FRAME:FILE, not '" + v + "'";
                return std::nullopt;
            }
            (a == "--dump" ? o.dumps : o.pngs).push_back(ff);
        } else {
            error = "unknown argument '" + a + "'";
            return std::nullopt;
        }
    }
    return o;
}

bool parse_input_script(std::string_view text, std::vector<InputEvent>& out, std::string& error) {
    std::istringstream in{std::string(text)};
    std::string line;
    int n = 0;
    auto fail = [&](const std::string& why) {
        error = "line " + std::to_string(n) + ": " + why;
        return false;
    };
    while (std::getline(in, line)) {
        ++n;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const auto w = words(line);
        if (w.empty() || w[0][0] == '#') continue;
        InputEvent e;
        if (w.size() < 2 || !to_long(w[0], e.frame) || e.frame < 0)
            return fail("expected 'FRAME EVENT ...'");
        const std::string& kind = w[1];
        long pad = 0;
        if ((kind == "down" || kind == "up") && w.size() == 3) {
            std::string name = w[2];
            const auto at = name.find('@');
            if (at != std::string::npos) {
                if (!to_long(std::string_view(name).substr(at + 1), pad) || pad < 0)
                    return fail("bad pad number in '" + name + "'");
                name = name.substr(0, at);
            }
            const int button = eng::pad_button_from_name(name);
            if (button >= 0) {
                e.kind = kind == "down" ? InputEvent::Kind::ButtonDown : InputEvent::Kind::ButtonUp;
                e.code = button;
                e.pad = static_cast<int>(pad);
            } else {
                const int key = eng::key_code_from_name(name);
                if (key < 0 || at != std::string::npos) return fail("unknown key '" + w[2] + "'");
                e.kind = kind == "down" ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp;
                e.code = key;
            }
        } else if (kind == "focus" && w.size() == 3 && (w[2] == "on" || w[2] == "off")) {
            e.kind = InputEvent::Kind::Focus;
            e.value = w[2] == "on" ? 1 : 0;
        } else if ((kind == "pad-connect" || kind == "pad-disconnect") && w.size() == 3) {
            if (!to_long(w[2], pad) || pad < 0) return fail("bad pad number '" + w[2] + "'");
            e.kind = kind == "pad-connect" ? InputEvent::Kind::PadConnect
                                           : InputEvent::Kind::PadDisconnect;
            e.pad = static_cast<int>(pad);
        } else if (kind == "axis" && w.size() == 5) {
            if (!to_long(w[2], pad) || pad < 0) return fail("bad pad number '" + w[2] + "'");
            e.kind = InputEvent::Kind::Axis;
            e.pad = static_cast<int>(pad);
            e.code = eng::pad_axis_from_name(w[3]);
            if (e.code < 0) return fail("unknown axis '" + w[3] + "'");
            if (!to_double(w[4], e.value)) return fail("bad axis value '" + w[4] + "'");
        } else {
            return fail("unknown event '" + line + "'");
        }
        out.push_back(e);
    }
    return true;
}

} // namespace app
