/*
 * Turns the state of a runner into text: CSV lines for the trace and a JSON document for a dump.
 * The functions return strings and leave printing and writing to the caller. Names should pass
 * check_trace_name before the first trace_line, which has no way to report an unknown one.
 * trace_header and trace_line must get the same names in the same order, or the columns no longer
 * match.
 */
#include "app/sim_report.hpp"

#include "engine/core/numbers.hpp"
#include "engine/world/fields.hpp"

#include <cmath>
#include <cstdio>
#include <map>

namespace app {

namespace {

int object_of(eng::Runner& r, const std::string& name) {
    return eng::object_named(r.world.registry, name);
}

std::string csv_field(const eng::Value& v) {
    // Undefined becomes an empty cell, so the column count stays the same.
    if (v.is_undefined()) return "";
    if (v.is_bool()) return v == true ? "true" : "false";
    if (v.is_number()) {
        const double d = v.number();
        // Whole numbers below 1e15 print as such; others get ten significant digits, which hides
        // rounding noise: 0.1 + 0.2 shows as 0.3. Infinity fails the size test and nan the floor
        // test, so both reach snprintf.
        if (d == std::floor(d) && std::fabs(d) < 1e15) return eng::to_string(d);
        char buf[40];
        std::snprintf(buf, sizeof buf, "%.10g", d);
        return buf;
    }
    std::string s = v.string();
    // Quoted only when a comma, a quote or a line feed would break the line. Inner quotes are
    // doubled: a"b becomes "a""b".
    if (s.find_first_of(",\"\n") == std::string::npos) return s;
    std::string q = "\"";
    for (char c : s)
        q += c == '"' ? std::string("\"\"") : std::string(1, c);
    return q + "\"";
}

std::string json_string(const std::string& s) {
    std::string out = "\"";
    // unsigned matters here. With a signed char, the bytes of UTF-8 text above 0x7f would be
    // negative, fall below 0x20 and be escaped; this way they are copied as they are.
    for (unsigned char c : s) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (c < 0x20) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", c);
                out += buf;
            } else {
                out += static_cast<char>(c);
            }
        }
    }
    return out + "\"";
}

std::string json_value(const eng::Value& v) {
    if (v.is_undefined()) return "null";
    if (v.is_bool()) return v == true ? "true" : "false";
    if (v.is_string()) return json_string(v.string());
    const double d = v.number();
    // JSON has no way to write nan or infinity, so they become null and look the same as
    // undefined.
    if (!std::isfinite(d)) return "null";
    char buf[40];
    if (d == std::floor(d) && std::fabs(d) < 1e15)
        std::snprintf(buf, sizeof buf, "%.0f", d);
    else
        std::snprintf(buf, sizeof buf, "%.17g", d);
    return buf;
}

} // namespace

// Names go in unquoted, which works because --trace splits its list at commas and so no name
// contains one.
std::string trace_header(const std::vector<std::string>& names) {
    std::string h = "frame,room";
    for (const auto& n : names)
        h += "," + n;
    return h;
}

bool check_trace_name(eng::Runner& r, const std::string& name, std::string& error) {
    if (name.starts_with("count(") && name.ends_with(")")) {
        // 6 skips "count(" and 7 also counts the closing bracket: "count(obj_a)" has 12
        // characters, so 5 are taken from position 6, obj_a. trace_line cuts the name the same way
        // and has to stay in step.
        const std::string obj = name.substr(6, name.size() - 7);
        if (object_of(r, obj) < 0) {
            error = "unknown object '" + obj + "' in --trace";
            return false;
        }
        return true;
    }
    if (eng::check_named(r.world, r.vars, name, error)) return true;
    error += " in --trace";
    return false;
}

std::string trace_line(eng::Runner& r, long frame, const std::vector<std::string>& names) {
    std::string line = std::to_string(frame) + "," + std::to_string(r.world.room());
    for (const auto& name : names) {
        line += ",";
        if (name.starts_with("count(") && name.ends_with(")")) {
            const int obj = object_of(r, name.substr(6, name.size() - 7));
            line += std::to_string(obj < 0 ? 0 : r.world.count(obj));
            continue;
        }
        line += csv_field(eng::read_named(r.world, r.vars, name));
    }
    return line;
}

std::string dump_json(eng::Runner& r, long frame) {
    std::string out = "{\n  \"frame\": " + std::to_string(frame) +
                      ",\n  \"room\": " + std::to_string(r.world.room()) + ",\n  \"globals\": {";
    // first decides the comma before an entry and afterwards tells whether there was any, so an
    // empty list closes on the same line. It is reset and used again for the instances.
    bool first = true;
    for (const auto& [name, entry] : r.vars.all()) {
        out += first ? "\n    " : ",\n    ";
        first = false;
        out += json_string(name) + ": " + json_value(entry.get());
    }
    out += first ? "},\n  \"instances\": [" : "\n  },\n  \"instances\": [";
    first = true;
    for (eng::Instance* i : r.world.all_instances()) {
        const eng::ObjectInfo* info = r.world.registry.find(i->object_index);
        out += first ? "\n    {" : ",\n    {";
        first = false;
        out += "\"id\": " + std::to_string(i->id);
        // An index that the registry does not know gives an empty name; object_index still
        // identifies it.
        out += ", \"object\": " + json_string(info ? info->name : "");
        out += ", \"object_index\": " + std::to_string(i->object_index);
        out += ", \"x\": " + json_value(double(i->x)) + ", \"y\": " + json_value(double(i->y));
        out += ", \"depth\": " + json_value(i->depth);
        out += ", \"sprite_index\": " + std::to_string(i->sprite_index);
        out += ", \"image_index\": " + json_value(i->image_index);
        out += ", \"image_alpha\": " + json_value(i->image_alpha);
        out += std::string(", \"visible\": ") + (i->visible ? "true" : "false");
        out += std::string(", \"active\": ") + (i->active() ? "true" : "false");
        eng::NamedVars own;
        i->list_vars(own);
        // The "vars" key is left out when the instance lists none, so a reader of the dump must
        // not count on it.
        if (!own.all().empty()) {
            out += ", \"vars\": {";
            bool f2 = true;
            for (const auto& [k, v] : own.all()) {
                out += (f2 ? "" : ", ") + json_string(k) + ": " + json_value(v.get());
                f2 = false;
            }
            out += "}";
        }
        out += "}";
    }
    out += first ? "]\n}\n" : "\n  ]\n}\n";
    return out;
}

} // namespace app
