// The row of a table by one of its members (a number, a name), the one lookup of the game's
// tables of object rows, descriptions and kinds.
#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <string>

namespace game {

// The first row of `rows` whose `key` member equals `value`; null where none does.
template <class Rows, class Key, class Value>
auto* find_row(const Rows& rows, Key key, const Value& value) {
    const auto it = std::find_if(std::begin(rows), std::end(rows),
                                 [&](const auto& r) { return std::invoke(key, r) == value; });
    return it != std::end(rows) ? &*it : nullptr;
}

// The row of an object number that a type is only ever made for: a number without one is a
// fault of the code, not of the data, and stops with its name.
template <class Rows, class Key>
const auto& row_of_number(const Rows& rows, Key key, int number, const char* table) {
    const auto* r = find_row(rows, key, number);
    if (!r)
        throw std::logic_error(std::string("no ") + table + " row for object " +
                               std::to_string(number));
    return *r;
}

} // namespace game
