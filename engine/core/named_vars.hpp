// Variables reachable by name from outside the code: the game registers its globals here so that
// tools (glimstar-sim's --set, --trace and --dump) can read and write them.
#pragma once

#include "engine/core/value.hpp"

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace eng {

class NamedVars {
public:
    struct Entry {
        std::function<Value()> get;
        std::function<void(const Value&)> set;
    };

    void add(std::string name, double& v);
    void add(std::string name, int& v);
    void add(std::string name, bool& v);
    void add(std::string name, std::string& v);
    void add(std::string name, Value& v);
    void add(std::string name, Entry e) { vars_[std::move(name)] = std::move(e); }

    bool has(std::string_view name) const { return vars_.find(name) != vars_.end(); }
    // Undefined for an unknown name.
    Value get(std::string_view name) const;
    // False for an unknown name. Numbers, booleans and texts convert as the variable's type needs.
    bool set(std::string_view name, const Value& v);
    // Every variable, by name.
    const std::map<std::string, Entry, std::less<>>& all() const { return vars_; }

private:
    std::map<std::string, Entry, std::less<>> vars_;
};

// Parses a value written on a command line: true/false, a number, or "text" in double quotes
// (a bare word that is no number is taken as text too).
Value parse_value_arg(std::string_view text);

} // namespace eng
