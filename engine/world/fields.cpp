/*
 * Gives access to globals and instance variables by their text names. instance_fields() builds a
 * table of getters and setters bound to one instance, and the checks, reads and writes of instance
 * fields go through it. A dotted name is split into object and field, and object_named() resolves
 * the first part to a number. Values are checked before they are stored, and a refusal comes back
 * as false with a reason, or goes to an error list or the log.
 */
#include "engine/world/fields.hpp"

#include "engine/core/log.hpp"
#include "engine/world/instance.hpp"
#include "engine/world/world.hpp"

#include <charconv>
#include <cmath>

namespace eng {

namespace {

// "OBJ.field" split at its first dot; false for a plain name.
bool split_object(std::string_view name, std::string_view& obj, std::string_view& field) {
    // "obj_a.b.c" gives "obj_a" and "b.c". Both results are views into name, so they last only as
    // long as its text; for a plain name they are left untouched.
    const auto dot = name.find('.');
    if (dot == std::string_view::npos) return false;
    obj = name.substr(0, dot);
    field = name.substr(dot + 1);
    return true;
}

// Returns false so that a caller can set the reason and leave in one statement.
bool unknown_object(std::string_view obj, std::string& why) {
    why = "unknown object '" + std::string(obj) + "'";
    return false;
}

// A field that shapes the collision box, read and written through its own assignment so that
// the world hears of the change; numbers convert as for plain fields.
NamedVars::Entry box_field(BoxVar<double>& f) {
    // Both functions hold the field by reference, so the entry must not be used after its instance
    // is gone.
    return {[&f] { return Value(double(f)); }, [&f](const Value& x) { f = x.number(); }};
}
NamedVars::Entry box_field(BoxVar<int>& f) {
    return {[&f] { return Value(int(f)); },
            [&f](const Value& x) {
                const double n = x.number();
                // Converting NaN to int is undefined in C++, so NaN is stored as 0. The cast drops
                // the fraction: 3.9 gives 3 and -3.9 gives -3.
                f = std::isnan(n) ? 0 : static_cast<int>(n);
            }};
}

} // namespace

// The entries refer to the instance's own variables, so setting one through the table changes the
// instance. A table is meant for short use: build it, read or write, and drop it while the
// instance still lives.
NamedVars instance_fields(Instance& i) {
    NamedVars v;
    v.add("x", box_field(i.x));
    v.add("y", box_field(i.y));
    v["xprevious"] = i.xprevious;
    v["yprevious"] = i.yprevious;
    v["xstart"] = i.xstart;
    v["ystart"] = i.ystart;
    v["hspeed"] = i.hspeed;
    v["vspeed"] = i.vspeed;
    // speed and direction are kept through hspeed and vspeed
    v.add("speed",
          {[&i] { return Value(i.speed()); }, [&i](const Value& x) { i.set_speed(x.number()); }});
    v.add("direction", {[&i] { return Value(i.direction()); },
                        [&i](const Value& x) { i.set_direction(x.number()); }});
    v.add("sprite_index", box_field(i.sprite_index));
    v.add("mask_index", box_field(i.mask_index));
    v["image_index"] = i.image_index;
    v["image_speed"] = i.image_speed;
    v.add("image_xscale", box_field(i.image_xscale));
    v.add("image_yscale", box_field(i.image_yscale));
    v["image_angle"] = i.image_angle;
    v["image_blend"] = i.image_blend;
    v["image_alpha"] = i.image_alpha;
    v["depth"] = i.depth;
    v["visible"] = i.visible;
    v["persistent"] = i.persistent;
    // id and object_index say which instance this is: read only
    v.add("id", {[&i] { return Value(i.id); }, [](const Value&) {}});
    v.add("object_index", {[&i] { return Value(i.object_index); }, [](const Value&) {}});
    // Each element is a variable of its own, named from alarm[0] to alarm[11].
    for (int n = 0; n < 12; ++n)
        v["alarm[" + std::to_string(n) + "]"] = i.alarm[n];
    i.list_vars(v);
    return v;
}

int object_named(const Registry& registry, std::string_view name) {
    // A registered name goes first, so a type whose name is all digits is found by that name
    // before the text is tried as a number.
    const int n = registry.number_of(name);
    if (n >= 0) return n;
    int k = -1;
    // from_chars() would accept a minus sign, so only pure digits get through: "-1" and "12a" both
    // end here.
    if (name.empty() || name.find_first_not_of("0123456789") != std::string_view::npos) return -1;
    const auto [p, ec] = std::from_chars(name.data(), name.data() + name.size(), k);
    // A number too large for int sets ec and gives -1, and so does one that no object has: "12"
    // gives 12 only when object 12 is registered.
    return ec == std::errc() && p == name.data() + name.size() && registry.find(k) ? k : -1;
}

bool fits_field(const Value& current, const Value& v, std::string& why) {
    // Tested before the kinds are compared, so NaN and infinity are refused even where the
    // variable holds a text.
    if (v.is_number() && !std::isfinite(v.number())) {
        why = "takes a finite number";
        return false;
    }
    if ((current.is_number() || current.is_bool()) && !(v.is_number() || v.is_bool())) {
        why = "takes a number or true/false, not '" + v.string() + "'";
        return false;
    }
    return true;
}

namespace {

// Whether v can be written into the field of fields; the instance's name leads the reason.
bool writable(const NamedVars& fields, const std::string& object, std::string_view field,
              const Value* v, std::string& why) {
    if (!fields.has(field)) {
        why = object + " has no field '" + std::string(field) + "'";
        return false;
    }
    // Without a value only the field's existence counts, so "id" passes a check for reading but
    // fails one for writing.
    if (!v) return true;
    if (field == "id" || field == "object_index") {
        why = object + "." + std::string(field) + " cannot be set";
        return false;
    }
    std::string mismatch;
    // The kind of a field is judged by the value it holds now, so the same text can fit a free
    // value and be refused once that holds a number.
    if (!fits_field(fields.get(field), *v, mismatch)) {
        why = object + "." + std::string(field) + " " + mismatch;
        return false;
    }
    return true;
}

} // namespace

bool check_object_field(const Registry& registry, int obj, std::string_view field, std::string& why,
                        const Value* v) {
    const ObjectInfo* info = registry.find(obj);
    // An object without a factory has no instance to read fields from, so it is reported as
    // unknown too.
    if (!info || !info->factory) return unknown_object(std::to_string(obj), why);
    // A temporary instance is made just to list its fields and is destroyed on return.
    // object_index must be set before instance_fields() runs, because list_vars() may depend on
    // it.
    const auto probe = info->factory();
    probe->object_index = obj; // types that serve several numbers list by their row
    return writable(instance_fields(*probe), info->name, field, v, why);
}

void check_room_fields(const Registry& registry, const Room& room,
                       std::vector<std::string>& errors) {
    for (const PlacedInstance& p : room.instances) {
        const int obj = p.fields.empty() ? -1 : object_named(registry, p.object);
        if (obj < 0) continue; // no fields, or an unknown object reported where it is made
        // Each faulty pair adds its own line and the loop goes on, so one load shows all of them.
        for (const auto& [name, v] : p.fields)
            if (std::string why; !check_object_field(registry, obj, name, why, &v))
                errors.push_back(room.file + ":" + std::to_string(p.line) + ": " + why);
    }
}

void check_room_views(const Registry& registry, const Room& room,
                      std::vector<std::string>& errors) {
    for (std::size_t n = 0; n < room.views.size(); ++n) {
        const RoomView& v = room.views[n];
        // Disabled views and those that follow nothing are passed over. The text is looked up as a
        // name only, unlike in object_named(), so "12" does not stand for object 12 here.
        if (v.enabled && !v.follow.empty() && registry.number_of(v.follow) < 0)
            errors.push_back(room.file + ":" + std::to_string(v.line) + ": view " +
                             std::to_string(n) + " follows '" + v.follow + "', which is no object");
    }
}

void set_placed_fields(Instance& inst, const PlacedInstance& p, const std::string& file) {
    // One table serves all pairs, and each pair is checked against the values left by those before
    // it. The order counts for linked variables: speed and direction are kept through hspeed and
    // vspeed, so a later pair can change what an earlier one set.
    NamedVars fields = instance_fields(inst);
    for (const auto& [name, v] : p.fields) {
        if (std::string why; !writable(fields, p.object, name, &v, why))
            log_warn(file + ":" + std::to_string(p.line) + ": " + why);
        else
            fields.set(name, v);
    }
}

bool check_named(const World& world, const NamedVars& globals, std::string_view name,
                 std::string& why, const Value* v) {
    std::string_view obj, field;
    // The dot alone decides between the two kinds, so a global with a dot in its name cannot be
    // reached this way.
    if (split_object(name, obj, field)) {
        const int n = object_named(world.registry, obj);
        if (n < 0) return unknown_object(obj, why);
        return check_object_field(world.registry, n, field, why, v);
    }
    if (!globals.has(name)) {
        why = "unknown global '" + std::string(name) + "'";
        return false;
    }
    std::string mismatch;
    if (v && !fits_field(globals.get(name), *v, mismatch)) {
        why = std::string(name) + " " + mismatch;
        return false;
    }
    return true;
}

Value read_named(World& world, const NamedVars& globals, std::string_view name) {
    std::string_view obj, field;
    if (!split_object(name, obj, field)) return globals.get(name);
    const int n = object_named(world.registry, obj);
    // An unknown object reads the same as one without instances, since no reason is returned;
    // check_named() tells the two apart.
    Instance* i = n < 0 ? nullptr : world.first(n);
    return i ? instance_fields(*i).get(field) : Value();
}

bool write_named(World& world, NamedVars& globals, std::string_view name, const Value& v,
                 std::string& why) {
    // The whole check comes before the first write, so a refused value changes no instance. It
    // also ensures that object_named() finds the object below.
    if (!check_named(world, globals, name, why, &v)) return false;
    std::string_view obj, field;
    if (!split_object(name, obj, field)) return globals.set(name, v);
    world.for_each(object_named(world.registry, obj), [&](Instance& i) {
        // The table is built anew for each instance because its entries are bound to one. The
        // terrain is refreshed after the write, so that it sees the new position or scale.
        instance_fields(i).set(field, v);
        world.refresh_terrain(i); // a wall moved or scaled by hand
    });
    return true;
}

} // namespace eng
