// Variables named once. A struct lists its variables in one X-list, and each entry
// X(type, name) or X(type, name, initial value) becomes both a member and an entry of the name
// lookup: list_vars for an object type (by reference, so that glimstar-sim's dumps, traces,
// --set-at and the fields of room lines read and write it), each() for the globals. An object
// type's list stands just above its class (clang-format loses track of a class at a #define inside
// it), one entry a line, each line but the last ending in a backslash:
//
//   #define OWN_VARS(X)
//       X(double, clock)          /* frames left */
//       X(bool, triggered, false)
//   class obj_key : public eng::Instance {
//   public:
//       static constexpr int number = 620;
//       GLIMSTAR_VARS(eng::Instance, OWN_VARS); // after the parent's variables
//       ...
//   };
//   #undef OWN_VARS
//
// Leave the initial value out when Create always sets the variable, so that its value stands in
// Create alone; without one a number starts at 0 and a flag at false.
#pragma once

#include "engine/core/named_vars.hpp"

#include <string>

#define GLIMSTAR_VAR_MEMBER(type, name, ...) type name{__VA_ARGS__};
#define GLIMSTAR_VAR_ENTRY(type, name, ...) out[#name] = name;
#define GLIMSTAR_VAR_VISIT(type, name, ...) fn(#name, name);

#define GLIMSTAR_VARS(Base, LIST)                                                                  \
    LIST(GLIMSTAR_VAR_MEMBER)                                                                      \
    void list_vars(eng::NamedVars& out) override {                                                 \
        Base::list_vars(out);                                                                      \
        LIST(GLIMSTAR_VAR_ENTRY)                                                                   \
    }                                                                                              \
    static_assert(true, "")
