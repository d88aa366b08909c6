/*
 * Reads and writes variables of several types through one Value interface, and parses such values
 * from text. Each typed add wraps a reference to the caller's variable in a pair of lambdas, so
 * the variable must outlive its entry, and get shows its present value. Adding a name again
 * replaces the earlier entry.
 */
#include "engine/core/named_vars.hpp"

#include "engine/core/numbers.hpp"

#include <charconv>
#include <cmath>

namespace eng {

void NamedVars::add(std::string name, double& v) {
    add(std::move(name),
        Entry{[&v] { return Value(v); }, [&v](const Value& x) { v = x.number(); }});
}

void NamedVars::add(std::string name, int& v) {
    add(std::move(name), Entry{[&v] { return Value(v); },
                               [&v](const Value& x) {
                                   const double n = x.number();
                                   // Casting NaN to int is undefined, so it becomes 0. Other
                                   // numbers lose their fraction, 2.9 giving 2, and must lie
                                   // within int's range.
                                   v = std::isnan(n) ? 0 : static_cast<int>(n);
                               }});
}

void NamedVars::add(std::string name, bool& v) {
    add(std::move(name),
        Entry{[&v] { return Value(v); }, [&v](const Value& x) { v = static_cast<bool>(x); }});
}

void NamedVars::add(std::string name, std::string& v) {
    add(std::move(name),
        Entry{[&v] { return Value(v); }, [&v](const Value& x) { v = x.string(); }});
}

void NamedVars::add(std::string name, Value& v) {
    add(std::move(name), Entry{[&v] { return v; }, [&v](const Value& x) { v = x; }});
}

Value NamedVars::get(std::string_view name) const {
    const auto it = vars_.find(name);
    return it == vars_.end() ? Value() : it->second.get();
}

bool NamedVars::set(std::string_view name, const Value& v) {
    const auto it = vars_.find(name);
    if (it == vars_.end()) return false;
    it->second.set(v);
    return true;
}

Value parse_value_arg(std::string_view text) {
    if (text == "true") return Value(true);
    if (text == "false") return Value(false);
    // Quotes are tested before numbers, so "12" in quotes stays text. The size test keeps a single
    // quote from counting as both ends.
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
        return Value(std::string(text.substr(1, text.size() - 2)));
    double d = 0;
    const auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), d);
    // The number must use up the whole text; "12px" falls through and becomes text.
    if (ec == std::errc() && p == text.data() + text.size()) return Value(d);
    return Value(std::string(text));
}

bool parse_value_checked(std::string_view text, Value& out, std::string& why) {
    const Value v = parse_value_arg(text);
    // Written as a negated <= so that NaN, for which every comparison is false, is refused too.
    if (v.is_number() && !(std::fabs(v.number()) <= max_value_number)) {
        why = "'" + std::string(text) + "' is not a number within +-" + to_string(max_value_number);
        return false;
    }
    double d = 0;
    // parse_value_arg returns text for a number out of range, so the text is parsed again to see
    // that error. Quoted text starts with '"', fails differently and is accepted.
    const auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), d);
    if (v.is_string() && ec == std::errc::result_out_of_range && p == text.data() + text.size()) {
        why = "'" + std::string(text) + "' is out of range";
        return false;
    }
    out = v;
    return true;
}

} // namespace eng
