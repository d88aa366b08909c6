/*
 * Converts a dynamically typed value to a number, a text or a condition, and compares values of
 * mixed types. Conversions visit the stored alternative, and texts go through leading_number
 * wherever a number is needed. Comparison picks its rule by type: booleans first, then two texts,
 * then undefined, and numbers last.
 */
#include "engine/core/value.hpp"

#include "engine/core/numbers.hpp"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace eng {

std::optional<double> leading_number(const std::string& s) {
    const char* begin = s.c_str();
    while (*begin == ' ' || *begin == '\t')
        ++begin;
    char* end = nullptr;
    const double v = std::strtod(begin, &end);
    // Nothing was consumed, as with "abc" or an empty text. Characters after the number are
    // ignored, so "3abc" gives 3.
    if (end == begin) return std::nullopt;
    if (std::isnan(v) || std::isinf(v))
        return std::nullopt; // "nan"/"inf" words are not numbers here
    return v;
}

double Value::number() const {
    struct V {
        double operator()(Undefined) const { return std::numeric_limits<double>::quiet_NaN(); }
        double operator()(double d) const { return d; }
        double operator()(bool b) const { return b ? 1.0 : 0.0; }
        double operator()(const std::string& s) const {
            return leading_number(s).value_or(std::numeric_limits<double>::quiet_NaN());
        }
        double operator()(InstanceRef r) const { return r.id; }
    };
    return std::visit(V{}, v_);
}

std::string Value::string() const {
    struct V {
        std::string operator()(Undefined) const { return "undefined"; }
        std::string operator()(double d) const { return to_string(d); }
        std::string operator()(bool b) const { return b ? "1" : "0"; }
        std::string operator()(const std::string& s) const { return s; }
        std::string operator()(InstanceRef r) const { return to_string(r.id); }
    };
    return std::visit(V{}, v_);
}

namespace {
// Only a is lowered, so b must be given in lower case. The cast keeps bytes above 127 from
// reaching tolower as negative numbers.
bool iequals(const std::string& a, const char* b) {
    std::size_t i = 0;
    for (; i < a.size() && b[i]; ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != b[i]) return false;
    }
    return i == a.size() && b[i] == 0;
}
} // namespace

std::optional<bool> Value::truth() const {
    if (const auto* s = as_string()) {
        if (iequals(*s, "true")) return true;
        if (iequals(*s, "false")) return false;
        // The words were tried first because they have no leading number. The threshold is
        // exclusive: "1" is true, "0.5" is false.
        if (auto n = leading_number(*s)) return *n > 0.5;
        return std::nullopt;
    }
    if (is_undefined()) return false;
    if (is_bool()) return std::get<bool>(v_);
    return number() > 0.5;
}

bool operator==(const Value& a, bool b) {
    const auto t = a.truth();
    // A text that is neither, such as "abc", equals neither true nor false.
    return t.has_value() && *t == b;
}

bool operator==(const Value& a, double b) {
    if (a.is_bool()) return eq(a.number(), b);
    const double n = a.number();
    return !std::isnan(n) && eq(n, b);
}

bool operator==(const Value& a, const Value& b) {
    // Booleans go first so that the other side is read as a condition: true equals the text
    // "TRUE", and false equals undefined.
    if (a.is_bool()) return b == std::get<bool>(a.v_);
    if (b.is_bool()) return a == std::get<bool>(b.v_);
    if (a.is_string() && b.is_string()) return *a.as_string() == *b.as_string();
    // Undefined reads as NaN, which equals no number, so two undefined values must be matched by
    // type here.
    if (a.is_undefined() || b.is_undefined()) return a.is_undefined() && b.is_undefined();
    if (a.is_string()) return a == b.number();
    return b == a.number();
}

bool operator<(const Value& a, const Value& b) {
    // Two texts compare character by character, so "10" is less than "9"; against the number 9,
    // the text "10" is read as 10 and is not less.
    if (a.is_string() && b.is_string()) return *a.as_string() < *b.as_string();
    return lt(a.number(), b.number());
}

} // namespace eng
