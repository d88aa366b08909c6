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

    // out["hspd"] = hspd; lists the variable itself, so it can be read and written by name.
    class Slot {
    public:
        template <class T> void operator=(T& v) { owner_.add(std::move(name_), v); }
        template <class T> void operator=(const T&&) = delete; // a copy could not be written

    private:
        friend class NamedVars;
        Slot(NamedVars& owner, std::string name) : owner_(owner), name_(std::move(name)) {}
        NamedVars& owner_;
        std::string name_;
    };
    Slot operator[](std::string name) { return Slot(*this, std::move(name)); }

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

// Numbers that tools write into variables stay within this: no variable the game keeps holds
// more (a colour is below 2^24), and it is far from the limits of int.
inline constexpr double max_value_number = 1e9;
// parse_value_arg for values tools write (command lines, fields in room lines): false with why
// for a number beyond max_value_number or not finite, and for a bare word that reads as a number
// out of a double's range ("1e309"), which would else be taken as text.
bool parse_value_checked(std::string_view text, Value& out, std::string& why);

} // namespace eng
