// The object table: every object type of the game under its number, with its parent and the
// defaults its instances start with. Rooms and saved values (last_item, pickup) store these
// numbers, so a number never changes once given; classes repeat theirs as `number`.
#pragma once

#include "engine/world/instance.hpp"
#include "engine/world/registry.hpp"

#include <memory>
#include <span>
#include <string_view>
#include <type_traits>

namespace game {

// An object type whose class is not written yet: an instance that carries nothing, so rooms and
// code can already place it, create it and test against it (and against its parents).
class Unbuilt : public eng::Instance {};

// The instance of a type without events (collision kinds, markers, event-less parents, obj_none):
// complete as it is.
class Eventless : public eng::Instance {};

// A type that code names before its class is written, declared in its family's header:
//   class obj_enemy_destroyed : public UnbuiltType<146> {};
// and made by its row (.factory = make<obj_enemy_destroyed>). Its class later replaces the base.
template <int N> class UnbuiltType : public Unbuilt {
public:
    static constexpr int number = N;
};

// A type without events that code names: class obj_solid : public EventlessType<9> {};
template <int N> class EventlessType : public Eventless {
public:
    static constexpr int number = N;
};

// How a row makes its instances. `number` is the class's own (T::number), checked against the
// row; -1 for a class that serves several rows.
struct Factory {
    std::unique_ptr<eng::Instance> (*create)() = nullptr;
    int number = -1;
    bool has_events = true; // false for the instances of types without events
};

namespace detail {
template <class T> std::unique_ptr<eng::Instance> create_instance() {
    return eng::Instance::make_of<T>();
}
template <class T> constexpr int class_number() {
    if constexpr (requires { T::number; })
        return T::number;
    else
        return -1;
}
} // namespace detail

// The factory of a class: a row switches to its class by `.factory = make<obj_player>`.
template <class T>
inline constexpr Factory make{&detail::create_instance<T>, detail::class_number<T>(),
                              !std::is_base_of_v<Eventless, T>};

// Types without events that code does not name; every other type is Unbuilt until its class
// exists.
inline constexpr Factory eventless = make<Eventless>;
inline constexpr Factory unbuilt = make<Unbuilt>;

struct ObjectRow {
    int number = -1;
    std::string_view name;
    int parent = -1;  // the parent's number, -1 for none
    int sprite = -1;  // the type's own sprite, -1 for none
    double depth = 0; // depth of an instance that a room places
    bool visible = true;
    bool persistent = false;
    bool terrain = false; // a shape without events that never moves
    Factory factory = unbuilt;
};

// Every row, in ascending number.
std::span<const ObjectRow> object_table();

// The row of a type, nullptr when there is none.
const ObjectRow* find_object(int number);
const ObjectRow* find_object(std::string_view name);

// The number of a type by name, -1 when unknown.
int object_number(std::string_view name);

// Registers every row of the table.
void register_objects(eng::Registry& registry);

} // namespace game
