// Variables by the names tools give them (glimstar-sim's --trace, --dump and --set-at, fields in
// room lines): an instance's built-in and listed variables, and "NAME" or "OBJ.field" as a whole.
#pragma once

#include "engine/core/named_vars.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Instance;
class Registry;
class World;
struct PlacedInstance;
struct Room;

// Every variable of inst: the built-in ones (x, y, hspeed, image_index, alarm[0] ...), then those
// its type lists (Instance::list_vars).
NamedVars instance_fields(Instance& inst);

// The object a tool names: a type's name, or its number in decimal digits; -1 when none.
int object_named(const Registry& registry, std::string_view name);

// Whether v may be written into a variable that holds current: a number or flag takes numbers
// and flags only (a text would turn into NaN), a text or a free value takes anything. False with
// why on a mismatch.
bool fits_field(const Value& current, const Value& v, std::string& why);

// Checks a field of obj's instances (read off one made without its Create, so no event runs),
// and when v is given that it can be written there. False with why otherwise.
bool check_object_field(const Registry& registry, int obj, std::string_view field, std::string& why,
                        const Value* v = nullptr);

// Checks the FIELD=VALUE pairs of a room's placed instances against their objects:
// "file:line: obj_x has no field 'hspeed2'" and the like go to errors.
void check_room_fields(const Registry& registry, const Room& room,
                       std::vector<std::string>& errors);
// Checks that the object each of a room's views follows exists: a camera told to follow what is
// no object stands still, which nothing else would tell ("file:line: view 0 follows ...").
void check_room_views(const Registry& registry, const Room& room, std::vector<std::string>& errors);
// Sets a placed instance's FIELD=VALUE pairs (after its Create, before its creation code); a
// pair that cannot be set is reported with its file and line and skipped.
void set_placed_fields(Instance& inst, const PlacedInstance& p, const std::string& file);

// "NAME" is a global of globals; "OBJ.field" is the field of OBJ's instances (OBJ and its child
// types). False with why when the global, object or field is unknown, or when v is given and
// cannot be written there.
bool check_named(const World& world, const NamedVars& globals, std::string_view name,
                 std::string& why, const Value* v = nullptr);
// Reads a global, or OBJ.field of the first instance (the active one with the lowest id);
// undefined when there is none.
Value read_named(World& world, const NamedVars& globals, std::string_view name);
// Writes a global, or OBJ.field of every active instance of OBJ and its child types (none
// there: nothing). False with why as check_named.
bool write_named(World& world, NamedVars& globals, std::string_view name, const Value& v,
                 std::string& why);

} // namespace eng
