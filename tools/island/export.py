"""Writes the fixed points of the island as a C++ header for the data checker, so that the
checker tests the rooms against the points the game's code uses, not against the builder."""

import os

from . import enemies as E
from . import tables as T
from .rooms import INSTANCE_CODES, arrivals_beside_doors
from . import villagers as V

HEADER = "tests/data/island_points.hpp"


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
    w("// (game/common/island_tables.hpp): where the raft doors put the hero, what the waves and the")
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
    extra = [(d[2], d[3], d[4], d[0]) for d in T.DOORS if d[6] == "auto"]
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
    flyers = ("obj_gryfel_", "obj_stingwing_", "obj_cryptwisps_", "flying_enemy_spawn_",
              "obj_autodoor_")
    for sp, _wave, obj, x, y in T.WAVES:
        if obj.startswith(flyers):
            continue
        pts.append((T.ROOM_NAMES[T.SPAWNERS[sp][0]], obj, x, y))
    for room, obj, x, y in T.CREATED_AT:
        pts.append((T.ROOM_NAMES[room], obj, x, y))
    w(f"ISLAND_ARRAY<FloorPoint, {len(pts)}> floor_points{{{{")
    for room, obj, x, y in pts:
        stands = ", true" if obj in T.STAND_AT_POINT else ""
        w(f"    {{{cstr(room)}, {cstr(obj)}, {x}, {y}{stands}}},")
    w("}};")
    w("")
    w("// Map points: the face whose picture must hold each point where the map cursor appears.")
    w("struct MapPoint {")
    w("    const char* face;")
    w("    int x, y;")
    w("};")
    mp = []
    for face in T.FACES:
        for x, y in T.MAP_POINTS[face[1]]:
            mp.append((face[0], x, y))
    w(f"ISLAND_ARRAY<MapPoint, {len(mp)}> map_points{{{{")
    for f, x, y in mp:
        w(f"    {{{cstr(f)}, {x}, {y}}},")
    w("}};")
    w(f"ISLAND_ARRAY<const char*, 3> always_open_faces{{"
      + ", ".join(cstr(f) for f in T.ALWAYS_OPEN_FACES) + "};")
    w("// The lockable faces are created at the controller's position.")
    w("inline constexpr int controller_x = 0, controller_y = 0;")
    w("")
    w("// Objects that stand exactly once in a given room.")
    w("struct Placed {")
    w("    const char* room;")
    w("    const char* object;")
    w("    bool on_floor; // within a short fall of the ground, so the hero can reach it")
    w("};")
    placed = []
    for reg, (obj, room) in T.PLAIN_EXITS.items():
        placed.append((T.ROOM_NAMES[room], obj))
    for obj, room in T.PLACED_UNLOCK_EXITS.items():
        placed.append((T.ROOM_NAMES[room], obj))
    for obj, room in T.PLACED_KEYS.items():
        placed.append((T.ROOM_NAMES[room], obj))
    placed.append((T.ROOM_NAMES[12], "ewick_key_trigger"))
    for sp, (room, _l) in T.SPAWNERS.items():
        placed.append((T.ROOM_NAMES[room], sp))
    for room, obj in T.BOSS_ROOMS.items():
        placed.append((T.ROOM_NAMES[room], obj))
    for room, obj in T.ARENA_PRIZES.items():
        placed.append((T.ROOM_NAMES[room], obj))
    placed.append(("unlock_message", "obj_message"))
    placed.append(("main_menu", "obj_cheat"))
    for room, rows in V.ROOM_VILLAGERS.items():
        for obj, *_rest in rows:
            placed.append((T.ROOM_NAMES[room], obj))
    for room in T.DARK_ROOMS:
        placed.append((T.ROOM_NAMES[room], "obj_dark_room"))
    for f in T.ALWAYS_OPEN_FACES:
        placed.append(("main_menu", f))
    for obj, room in T.PLACED_QUEST_ITEMS.items():
        placed.append((T.ROOM_NAMES[room], obj))
    for room in T.SPRING_ROOMS:
        placed.append((T.ROOM_NAMES[room], "obj_wol"))
    # high spawners drop their hazards from above
    aloft = set()
    for room, spawner, _frac, where in T.HAZARD_SPAWNERS:
        placed.append((T.ROOM_NAMES[room], spawner))
        if where != "ground":
            aloft.add((T.ROOM_NAMES[room], spawner))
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
    for region, (room, *_r) in sorted(T.REGION_ENTRY.items(), key=lambda kv: kv[1][0]):
        codes.append((T.ROOM_NAMES[room], T.ROOM_NAMES[room] + "_create"))
    w(f"ISLAND_ARRAY<RoomCode, {len(codes)}> room_codes{{{{")
    for room, code in codes:
        w(f"    {{{cstr(room)}, {cstr(code)}}},")
    w("}};")
    w("// Instance creation codes, in the order the room lists the instances that carry them.")
    w("struct InstanceCodes {")
    w("    const char* room;")
    w("    std::array<const char*, 5> codes; // nullptr past the last")
    w("};")
    w(f"ISLAND_ARRAY<InstanceCodes, {len(INSTANCE_CODES)}> instance_codes{{{{")
    for room, lst in sorted(INSTANCE_CODES.items()):
        names = [cstr(c) for c, _o in lst] + ["nullptr"] * (5 - len(lst))
        w(f"    {{{cstr(T.ROOM_NAMES[room])}, {{{', '.join(names)}}}}},")
    w("}};")
    w("")
    w("// The least distance between two ground enemies a room places on about the same floor.")
    w(f"namespace island {{ inline constexpr int min_enemy_gap = {E.MIN_ENEMY_GAP}; }}")
    w("// How far, walked and climbed, a pick-up a room lays out lies from a point of arrival.")
    w(f"namespace island {{ inline constexpr int pickup_reach = {T.PICKUP_REACH}; }}")
    w("// The least distance between a walking enemy and an arrival point on its way.")
    w(f"namespace island {{ inline constexpr int patrol_arrival_gap = {E.PATROL_ARRIVAL_GAP}; }}")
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

GAME_HEADER = "game/common/island_tables.hpp"


SPRITE_TABLE = os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(
    os.path.abspath(__file__)))), "data", "sprites", "sprites.txt")


def sprite_names():
    """The package's sprite names by number, as game/assets/sprites.hpp names them."""
    names = {}
    with open(SPRITE_TABLE, encoding="utf-8") as f:
        for line in f:
            words = line.split()
            if len(words) >= 2 and words[0].isdigit():
                names[int(words[0])] = words[1]
    return names


def face_flag(face):
    """The flag that opens a face, None for the faces always open."""
    return None if face in T.ALWAYS_OPEN_FACES else "face_unlocked_" + face[len("obj_face_"):]


def region_face(region):
    return next(f[0] for f in T.FACES if f[1] == region)


def exit_point(region):
    """Where a region's exits put the map cursor."""
    return T.MAP_POINTS[region][-1]


def render_game():
    out = []
    w = out.append
    key_flags = {k[1] for k in T.KEYS}
    for d in T.DOORS:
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
    for obj, room, dest, x, y, facing, kind in T.DOORS:
        if kind == "auto":
            continue
        f = [f'.name = "{obj}"', f".in = {T.ROOM_NUMBERS[room]}", f".to = {T.ROOM_NUMBERS[dest]}",
             f".spawn_x = {x}", f".spawn_y = {y}", f".facing = {facing}"]
        what, _, arg = kind.partition(":")
        if what == "key":
            f.append(f".key = &Globals::{arg}")
        elif what == "obstacle":
            f.append(f'.obstacle = "{arg}"')
        elif what == "boss":
            f.append(f'.boss = "{arg}"')
        if obj in T.DOOR_EFFECTS:
            f.append(f".effect = DoorEffect::{T.DOOR_EFFECTS[obj]}")
        w("    {" + ", ".join(f) + "},")
    w("};")
    w("")
    w("inline constexpr FaceDesc faces[] = {")
    sprite_name = sprite_names()
    for obj, _region, room, x, y, facing, sprites in T.FACES:
        for number in sprites:
            assert number in sprite_name, f"{obj}: sprite {number} is not in {SPRITE_TABLE}"
        f = [f'.name = "{obj}"']
        if face_flag(obj):
            f.append(f".flag = &Globals::{face_flag(obj)}")
        f += [f".room = {room}", f".spawn_x = {x}", f".spawn_y = {y}", f".facing = {facing}",
              f'.texture_group = "{T.FACE_TEXTURE_GROUPS[obj]}"',
              ".sprites = {" + ", ".join(sprite_name[n] for n in sprites) + "}"]
        w("    {" + ", ".join(f) + "},")
    w("};")
    w("")
    w("// The plain exits, then the unlocking exits chain by chain.")
    w("inline constexpr ExitDesc exits[] = {")
    rows = [(obj, region, None, 0) for region, (obj, _room) in T.PLAIN_EXITS.items()]
    rows += T.UNLOCK_EXITS
    for obj, region, opens, delay in rows:
        x, y = exit_point(region)
        f = [f'.name = "{obj}"', f".map_x = {x}", f".map_y = {y}"]
        if region in T.SHOP_REGIONS:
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
    for obj, flag, clock, waits in T.KEYS:
        f = [f'.name = "{obj}"', f".flag = &Globals::{flag}"]
        if clock:
            f.append(f'.clock = "{clock}"')
        if waits:
            f.append(".waits_for_puff = true")
        w("    {" + ", ".join(f) + "},")
    w("};")
    w("")
    w("inline constexpr RegionEntry regions[] = {")
    for region, (room, in_world) in T.REGION_ENTRY.items():
        x, y = T.MAP_POINTS[region][0]
        w(f'    {{.room = "{T.ROOM_NAMES[room]}", .last_area_x = {x}, .last_area_y = {y}, '
          f".in_world = {in_world}}},")
    w("};")
    w("")
    w("// The raft rooms: where each spawner makes the raft, and the door the left one makes with it.")
    w("inline constexpr RaftRoom raft_rooms[] = {")
    doors = {room: (obj, x, y) for room, obj, x, y in T.RAFT_DOORS}
    for room, (raft, (lx, ly), (rx, ry)) in sorted(T.RAFT_POINTS.items()):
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
    for obj, room, dest, x, y, facing, kind in T.DOORS:
        if kind != "auto":
            continue
        w(f'    {{.name = "{obj}", .in = {T.ROOM_NUMBERS[room]}, .to = {T.ROOM_NUMBERS[dest]}, '
          f".spawn_x = {x}, .spawn_y = {y}, .facing = {facing}}},")
    w("};")
    w("// clang-format on")
    w("")
    sx, sy = T.MAP_POINTS[T.START_REGION][0]
    w("// Where a new game puts the map cursor (cursor_spawn_x, cursor_spawn_y).")
    w(f"inline constexpr double start_map_x = {sx}, start_map_y = {sy};")
    w("")
    w("// Rooms where the wide view may be used.")
    wide = sorted(T.WIDE_ROOMS)
    w("inline constexpr int wide_rooms[] = {" + ", ".join(map(str, wide)) + "};")
    w("")
    w("} // namespace game::island")
    return "\n".join(out) + "\n"


# ---- the room waves ---------------------------------------------------------------------------

WAVES_HEADER = "game/enemies/wave_table.hpp"

WAVE_WHEN = {"a": "a", "b": "b", "c": "c", "Create": "create", "re-arm": "rearm",
             "End Step": "end_step"}


def render_waves():
    out = []
    w = out.append
    for sp, wave, *_ in T.WAVES:
        assert sp in T.SPAWNERS and wave in WAVE_WHEN, (sp, wave)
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
    for sp, (room, _letters) in T.SPAWNERS.items():
        w(f'    {{.name = "{sp}", .room = {room}}},')
    w("};")
    w("")
    w("inline constexpr WaveRow rows[] = {")
    for sp, wave, obj, x, y in T.WAVES:
        f = [f'.spawner = "{sp}"', f".when = WaveWhen::{WAVE_WHEN[wave]}", f'.object = "{obj}"',
             f".x = {x}", f".y = {y}"]
        if wave == "Create":
            f.append(".depth = 0")
        if wave == "re-arm":
            f.append(f".flag = '{obj[-1]}'")
        if (sp, obj) in T.WAVE_ONLY_IF_NONE:
            f.append(".unless_one_exists = true")
        w("    {" + ", ".join(f) + "},")
    w("};")
    w("")
    w("inline constexpr WaveRule rules[] = {")
    for sp, wave, trigger, after, watches in T.WAVE_RULES:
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
