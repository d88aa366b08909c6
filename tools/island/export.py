"""Writes the fixed points of the island as a C++ header for the data checker, so that the
checker tests the rooms against the points the game's code uses, not against the builder."""

from . import enemies
from . import kinds
from . import paths
from . import records
from . import tables
from .anchors import arrivals_beside_doors
from .rooms import instance_codes


def cstr(s):
    return '"' + s + '"' if s is not None else "nullptr"


def render():
    out = []

    def w(line):
        # tables live in datacheck::island, the row types in datacheck
        if line.startswith("ISLAND_ARRAY<"):
            line = "namespace island { inline constexpr std::array<" + line[len("ISLAND_ARRAY<"):]
            out.append(("@@", line))
        else:
            out.append(("", line))
    w("// The fixed points of the island that the rooms must serve, besides the game's own rows")
    w(f"// ({paths.GAME_HEADER}): where the raft doors put the hero, what the waves and the")
    w("// game create where, the map points, and the numbers the game's code names. Written by")
    w("// tools/make_rooms.py from tools/island/tables.py, the source of the game's rows too.")
    w("#pragma once")
    w("")
    w("#include <array>")
    w("")
    w("namespace datacheck {")
    w("")
    w("struct DoorRow {")
    w("    const char* door;     // door object")
    w("    const char* room;     // the room it stands in")
    w("    const char* dest;     // the room it leads to")
    w("    int x, y;             // where the hero arrives there")
    w("    const char* boulder;  // the boulder that closes it, or nullptr")
    w("};")
    w("")
    w("// Arrivals that the game's rows do not hold: the raft doors' (which the game creates).")
    w("struct Arrival {")
    w("    const char* room;")
    w("    int x, y;")
    w("    const char* by;")
    w("};")
    extra = [(d[2], d[3], d[4], d[0]) for d in tables.DOORS if d[6] == "auto"]
    w(f"ISLAND_ARRAY<Arrival, {len(extra)}> other_arrivals{{{{")
    for room, x, y, by in extra:
        w(f"    {{{cstr(room)}, {x}, {y}, {cstr(by)}}},")
    w("}};")
    w("")
    w("// Doors whose arrival point cannot lie in their way back: two doors into one room share one")
    w("// arrival point, and one room cannot stand two doors on one spot; and a door back stands")
    w("// beside the arrival where a wave makes a thrower there that the sword cannot fell.")
    shared = ["obj_door_qbzr_area_6_to_area_5"] + arrivals_beside_doors()
    w(f"ISLAND_ARRAY<const char*, {len(shared)}> shared_arrival_doors{{" +
      ", ".join(cstr(d) for d in shared) + "};")
    w("")
    w("// Things the game creates at fixed points while a room runs; each needs floor under it, and")
    w("// one that never falls (stands) needs it right under its box.")
    w("struct FloorPoint {")
    w("    const char* room;")
    w("    const char* object;")
    w("    int x, y;")
    w("    bool stands = false;")
    w("};")
    pts = []
    for sp, _wave, obj, x, y in tables.WAVES:
        if kinds.flies(obj) or obj.startswith("obj_autodoor_"):
            continue
        pts.append((tables.ROOM_NAMES[tables.SPAWNERS[sp][0]], obj, x, y))
    for room, obj, x, y in tables.CREATED_AT:
        pts.append((tables.ROOM_NAMES[room], obj, x, y))
    w(f"ISLAND_ARRAY<FloorPoint, {len(pts)}> floor_points{{{{")
    for room, obj, x, y in pts:
        stands = ", true" if obj in tables.STAND_AT_POINT else ""
        w(f"    {{{cstr(room)}, {cstr(obj)}, {x}, {y}{stands}}},")
    w("}};")
    w("")
    w("// Map points: the face whose picture must hold each point where the map cursor appears.")
    w("struct MapPoint {")
    w("    const char* face;")
    w("    int x, y;")
    w("};")
    mp = []
    for face in tables.FACES:
        for x, y in tables.MAP_POINTS[face[1]]:
            mp.append((face[0], x, y))
    w(f"ISLAND_ARRAY<MapPoint, {len(mp)}> map_points{{{{")
    for f, x, y in mp:
        w(f"    {{{cstr(f)}, {x}, {y}}},")
    w("}};")
    w(f"ISLAND_ARRAY<const char*, 3> always_open_faces{{"
      + ", ".join(cstr(f) for f in tables.ALWAYS_OPEN_FACES) + "};")
    w("// The lockable faces are created at the controller's position.")
    w("inline constexpr int controller_x = 0, controller_y = 0;")
    w("")
    w("// Objects that stand exactly once in a given room.")
    w("struct Placed {")
    w("    const char* room;")
    w("    const char* object;")
    w("    bool on_floor; // within a short fall of the ground, so the hero can reach it")
    w("};")
    by_room = {tables.ROOM_NAMES[n]: rec for n, rec in records.RECORDS.items()}

    def each(what):
        """(room, object) for every object that what(record) gives, room by room."""
        return [(room, obj) for room, rec in by_room.items() for obj in what(rec)]
    placed = []
    for reg, (obj, room) in tables.PLAIN_EXITS.items():
        placed.append((tables.ROOM_NAMES[room], obj))
    # the unlocking exits in the order of their chains
    unlocking = {obj: room for room, obj in each(lambda r: [r.unlock_exit] if r.unlock_exit else [])}
    placed += [(unlocking[obj], obj) for obj, *_ in tables.UNLOCK_EXITS if obj in unlocking]
    placed += each(lambda r: r.keys)
    placed += each(lambda r: [r.strike_target] if r.strike_target else [])
    for sp, (room, _l) in tables.SPAWNERS.items():
        placed.append((tables.ROOM_NAMES[room], sp))
    placed += each(lambda r: [r.boss] if r.boss else [])
    placed += each(lambda r: [r.arena_prize] if r.arena_prize else [])
    placed.append(("unlock_message", "obj_message"))
    placed.append(("main_menu", "obj_cheat"))
    placed += each(lambda r: [obj for obj, *_rest in r.villagers])
    placed += each(lambda r: ["obj_dark_room"] if r.dark else [])
    for f in tables.ALWAYS_OPEN_FACES:
        placed.append(("main_menu", f))
    placed += each(lambda r: r.quest_items)
    placed += each(lambda r: ["obj_wol"] if r.spring is not None else [])
    # the hazard spawners; high spawners drop their hazards from above
    aloft = set()
    for room, (spawner, _frac, where) in each(lambda r: r.hazards):
        placed.append((room, spawner))
        if where != "ground":
            aloft.add((room, spawner))
    w(f"ISLAND_ARRAY<Placed, {len(placed)}> placed_once{{{{")
    for room, obj in placed:
        floor = not (obj.startswith("enemy_") or obj.startswith("obj_face_") or
                     obj in ("obj_message", "obj_dark_room", "obj_cheat") or (room, obj) in aloft)
        w(f"    {{{cstr(room)}, {cstr(obj)}, {'true' if floor else 'false'}}},")
    w("}};")
    w("")
    w("// Creation codes: each region's first area records the region; the map room makes the cursor.")
    w("struct RoomCode {")
    w("    const char* room;")
    w("    const char* code;")
    w("};")
    codes = [("main_menu", "main_menu_create")]
    for region, (room, *_r) in sorted(tables.REGION_ENTRY.items(), key=lambda kv: kv[1][0]):
        codes.append((tables.ROOM_NAMES[room], tables.ROOM_NAMES[room] + "_create"))
    w(f"ISLAND_ARRAY<RoomCode, {len(codes)}> room_codes{{{{")
    for room, code in codes:
        w(f"    {{{cstr(room)}, {cstr(code)}}},")
    w("}};")
    w("// Instance creation codes, in the order the room lists the instances that carry them.")
    w("struct InstanceCodes {")
    w("    const char* room;")
    w("    std::array<const char*, 5> codes; // nullptr past the last")
    w("};")
    coded = instance_codes()
    w(f"ISLAND_ARRAY<InstanceCodes, {len(coded)}> instance_codes{{{{")
    for room, lst in sorted(coded.items()):
        names = [cstr(c) for c, _o in lst] + ["nullptr"] * (5 - len(lst))
        w(f"    {{{cstr(tables.ROOM_NAMES[room])}, {{{', '.join(names)}}}}},")
    w("}};")
    w("")
    w("// The least distance between two ground enemies a room places on about the same floor.")
    w(f"namespace island {{ inline constexpr int min_enemy_gap = {enemies.MIN_ENEMY_GAP}; }}")
    w("// How far, walked and climbed, a pick-up a room lays out lies from a point of arrival.")
    w(f"namespace island {{ inline constexpr int pickup_reach = {tables.PICKUP_REACH}; }}")
    w("// The least distance between a walking enemy and an arrival point on its way.")
    w(f"namespace island {{ inline constexpr int patrol_arrival_gap = {enemies.PATROL_ARRIVAL_GAP}; }}")
    w("")
    w("} // namespace datacheck")
    # close each table's namespace after its last line
    lines, open_ns = [], False
    for tag, line in out:
        if tag == "@@":
            open_ns = True
        lines.append(line)
        if open_ns and (line.endswith("};") or line.endswith("}};")):
            lines.append("} // namespace island")
            open_ns = False
    return "\n".join(lines) + "\n"


# ---- the game's rows --------------------------------------------------------------------------

def sprite_names():
    """The package's sprite names by number, as game/assets/sprites.hpp names them."""
    names = {}
    with open(paths.path(paths.SPRITE_TABLE), encoding="utf-8") as f:
        for line in f:
            words = line.split()
            if len(words) >= 2 and words[0].isdigit():
                names[int(words[0])] = words[1]
    return names


def face_flag(face):
    """The flag that opens a face, None for the faces always open."""
    return None if face in tables.ALWAYS_OPEN_FACES else "face_unlocked_" + face[len("obj_face_"):]


def region_face(region):
    return next(f[0] for f in tables.FACES if f[1] == region)


def exit_point(region):
    """Where a region's exits put the map cursor."""
    return tables.MAP_POINTS[region][-1]


def render_game():
    out = []
    w = out.append
    key_flags = {k[1] for k in tables.KEYS}
    for d in tables.DOORS:
        if d[6].startswith("key:"):
            assert d[6][4:] in key_flags, f"{d[0]}: no key sets {d[6][4:]}"
    w("// The island's rows that the game's code runs on: doors, world-map faces, region exits, keys,")
    w("// the regions' map points, the raft rooms and the raft doors. Written by tools/make_rooms.py from tools/island/tables.py,")
    w("// the tables the rooms are built from: edit them there and run the tool (a test fails while")
    w("// this file and the tables differ).")
    w("#pragma once")
    w("")
    w('#include "game/assets/sprites.hpp"')
    w('#include "game/common/island.hpp"')
    w("")
    w("namespace game::island {")
    w("")
    w("// clang-format off")
    w("inline constexpr DoorDesc doors[] = {")
    for obj, room, dest, x, y, facing, kind in tables.DOORS:
        if kind == "auto":
            continue
        f = [f'.name = "{obj}"', f".in = {tables.ROOM_NUMBERS[room]}", f".to = {tables.ROOM_NUMBERS[dest]}",
             f".spawn_x = {x}", f".spawn_y = {y}", f".facing = {facing}"]
        what, _, arg = kind.partition(":")
        if what == "key":
            f.append(f".key = &Globals::{arg}")
        elif what == "obstacle":
            f.append(f'.obstacle = "{arg}"')
        elif what == "boss":
            f.append(f'.boss = "{arg}"')
        if obj in tables.DOOR_EFFECTS:
            f.append(f".effect = DoorEffect::{tables.DOOR_EFFECTS[obj]}")
        w("    {" + ", ".join(f) + "},")
    w("};")
    w("")
    w("inline constexpr FaceDesc faces[] = {")
    sprite_name = sprite_names()
    for obj, _region, room, x, y, facing, sprites in tables.FACES:
        for number in sprites:
            assert number in sprite_name, f"{obj}: sprite {number} is not in {paths.SPRITE_TABLE}"
        f = [f'.name = "{obj}"']
        if face_flag(obj):
            f.append(f".flag = &Globals::{face_flag(obj)}")
        f += [f".room = {room}", f".spawn_x = {x}", f".spawn_y = {y}", f".facing = {facing}",
              f'.texture_group = "{tables.FACE_TEXTURE_GROUPS[obj]}"',
              ".sprites = {" + ", ".join(sprite_name[n] for n in sprites) + "}"]
        w("    {" + ", ".join(f) + "},")
    w("};")
    w("")
    w("// The plain exits, then the unlocking exits chain by chain.")
    w("inline constexpr ExitDesc exits[] = {")
    rows = [(obj, region, None, 0) for region, (obj, _room) in tables.PLAIN_EXITS.items()]
    rows += tables.UNLOCK_EXITS
    for obj, region, opens, delay in rows:
        x, y = exit_point(region)
        f = [f'.name = "{obj}"', f".map_x = {x}", f".map_y = {y}"]
        if region in tables.SHOP_REGIONS:
            f.append(".clears_shop_flag = true")
        if opens:
            ox, oy = exit_point(opens)
            f += [f".opens = &Globals::{face_flag(region_face(opens))}", f".first_x = {ox}",
                  f".first_y = {oy}"]
        if delay:
            f.append(f".delay = {delay}")
        w("    {" + ", ".join(f) + "},")
    w("};")
    w("")
    w("inline constexpr KeyDesc keys[] = {")
    for obj, flag, clock, waits in tables.KEYS:
        f = [f'.name = "{obj}"', f".flag = &Globals::{flag}"]
        if clock:
            f.append(f'.clock = "{clock}"')
        if waits:
            f.append(".waits_for_puff = true")
        w("    {" + ", ".join(f) + "},")
    w("};")
    w("")
    w("inline constexpr RegionEntry regions[] = {")
    for region, (room, in_world) in tables.REGION_ENTRY.items():
        x, y = tables.MAP_POINTS[region][0]
        w(f'    {{.room = "{tables.ROOM_NAMES[room]}", .last_area_x = {x}, .last_area_y = {y}, '
          f".in_world = {in_world}}},")
    w("};")
    w("")
    w("// The raft rooms: where each spawner makes the raft, and the door the left one makes with it.")
    w("inline constexpr RaftRoom raft_rooms[] = {")
    doors = {room: (obj, x, y) for room, obj, x, y in tables.RAFT_DOORS}
    for room, (raft, (lx, ly), (rx, ry)) in sorted(tables.RAFT_POINTS.items()):
        f = [f".room = {room}"]
        if raft == "obj_lava_raft":
            f.append(".lava = true")
        f += [f".left_x = {lx}", f".left_y = {ly}", f".right_x = {rx}", f".right_y = {ry}"]
        if room in doors:
            obj, x, y = doors[room]
            f += [f'.door = "{obj}"', f".door_x = {x}", f".door_y = {y}"]
        w("    {" + ", ".join(f) + "},")
    w("};")
    w("")
    w("inline constexpr AutodoorDesc autodoors[] = {")
    for obj, room, dest, x, y, facing, kind in tables.DOORS:
        if kind != "auto":
            continue
        w(f'    {{.name = "{obj}", .in = {tables.ROOM_NUMBERS[room]}, .to = {tables.ROOM_NUMBERS[dest]}, '
          f".spawn_x = {x}, .spawn_y = {y}, .facing = {facing}}},")
    w("};")
    w("// clang-format on")
    w("")
    sx, sy = tables.MAP_POINTS[tables.START_REGION][0]
    w("// Where a new game puts the map cursor (cursor_spawn_x, cursor_spawn_y).")
    w(f"inline constexpr double start_map_x = {sx}, start_map_y = {sy};")
    w("")
    w("// Rooms where the wide view may be used.")
    wide = sorted(tables.WIDE_ROOMS)
    w("inline constexpr int wide_rooms[] = {" + ", ".join(map(str, wide)) + "};")
    w("")
    w("} // namespace game::island")
    return "\n".join(out) + "\n"


# ---- the room waves ---------------------------------------------------------------------------

WAVE_WHEN = {"a": "a", "b": "b", "c": "c", "Create": "create", "re-arm": "rearm",
             "End Step": "end_step"}


def render_waves():
    out = []
    w = out.append
    for sp, wave, *_ in tables.WAVES:
        assert sp in tables.SPAWNERS and wave in WAVE_WHEN, (sp, wave)
    w("// The room waves: each room spawner's creations in the order they are made, and the waves")
    w("// whose release departs from the plain rule. Written by tools/make_rooms.py from")
    w("// tools/island/tables.py, the tables the rooms are built from: edit them there and run the")
    w("// tool (a test fails while this file and the tables differ).")
    w("#pragma once")
    w("")
    w('#include "game/enemies/waves.hpp"')
    w("")
    w("namespace game::waves {")
    w("")
    w("// clang-format off")
    w("inline constexpr WaveSpawner spawners[] = {")
    for sp, (room, _letters) in tables.SPAWNERS.items():
        w(f'    {{.name = "{sp}", .room = {room}}},')
    w("};")
    w("")
    w("inline constexpr WaveRow rows[] = {")
    for sp, wave, obj, x, y in tables.WAVES:
        f = [f'.spawner = "{sp}"', f".when = WaveWhen::{WAVE_WHEN[wave]}", f'.object = "{obj}"',
             f".x = {x}", f".y = {y}"]
        if wave == "Create":
            f.append(".depth = 0")
        if wave == "re-arm":
            f.append(f".flag = '{obj[-1]}'")
        if (sp, obj) in tables.WAVE_ONLY_IF_NONE:
            f.append(".unless_one_exists = true")
        w("    {" + ", ".join(f) + "},")
    w("};")
    w("")
    w("inline constexpr WaveRule rules[] = {")
    for sp, wave, trigger, after, watches in tables.WAVE_RULES:
        f = [f'.spawner = "{sp}"', f".when = WaveWhen::{WAVE_WHEN[wave]}"]
        if trigger:
            f.append(f".trigger = '{trigger}'")
        if after:
            f.append(f".after = '{after}'")
        if watches:
            f.append(f'.watches = "{watches}"')
        w("    {" + ", ".join(f) + "},")
    w("};")
    w("// clang-format on")
    w("")
    w("} // namespace game::waves")
    return "\n".join(out) + "\n"
