// A dynamically typed value as the runner stores it: the game keeps one wherever a global may
// hold text read from a settings file (flags stored as "1"/"0").
#pragma once

#include <optional>
#include <string>
#include <variant>

namespace eng {

struct Undefined {
    bool operator==(const Undefined&) const = default;
};
struct InstanceRef {
    int id = -4; // noone
    bool operator==(const InstanceRef&) const = default;
};

class Value {
public:
    Value() = default;
    Value(double v) : v_(v) {}
    Value(int v) : v_(double(v)) {}
    Value(long v) : v_(double(v)) {}
    Value(bool v) : v_(v) {}
    Value(const char* s) : v_(std::string(s)) {}
    Value(std::string s) : v_(std::move(s)) {}
    Value(InstanceRef r) : v_(r) {}

    bool is_undefined() const { return std::holds_alternative<Undefined>(v_); }
    bool is_number() const { return std::holds_alternative<double>(v_); }
    bool is_bool() const { return std::holds_alternative<bool>(v_); }
    bool is_string() const { return std::holds_alternative<std::string>(v_); }
    bool is_instance() const { return std::holds_alternative<InstanceRef>(v_); }

    // The number the runner reads from this value: a boolean is 0 or 1, a text its leading
    // number (NaN when it has none), undefined NaN, an instance its id.
    double number() const;
    // The text form: numbers as the runner prints them, booleans as "1"/"0".
    std::string string() const;
    const std::string* as_string() const { return std::get_if<std::string>(&v_); }

    // As a condition or against a boolean: true, false, or neither (a text such as "abc").
    std::optional<bool> truth() const;
    // A condition that is neither counts as false.
    explicit operator bool() const { return truth().value_or(false); }

    friend bool operator==(const Value& a, const Value& b);
    friend bool operator==(const Value& a, bool b);
    friend bool operator==(const Value& a, double b);
    friend bool operator==(const Value& a, int b) { return a == double(b); }
    friend bool operator==(const Value& a, const char* b) { return a == Value(b); }
    friend bool operator<(const Value& a, const Value& b);

private:
    std::variant<Undefined, double, bool, std::string, InstanceRef> v_;
};

// Parses the leading number of a text ("2.000000", " 3abc"); nullopt when there is none.
std::optional<double> leading_number(const std::string& s);

} // namespace eng
