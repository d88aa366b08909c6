"""The placing passes of an area room that put its fixed furniture in: the boss, the doors and
their boulders, the exits, keys, wave spawners and triggers, the sky's flyer spawners, and the
room's scenery (the darkness, a skull wall, the practice rope)."""

from . import kinds
from . import tables
from .builder import Listed
from .geometry import (BOULDER_ORIGIN, BOULDER_SIZE, EXIT_ORIGIN, EXIT_SIZE, KEY_ORIGIN,
                       KEY_SIZE, MARKER_SIZE, TILE, TRIGGER_ORIGIN, TRIGGER_SIZE, boss_frame,
                       bottom_offset)

BARRIER_GAP = 56   # the barrier stands this far before the unlocking exit


def place_arena(area):
    """The boss on its arena, first of all that the room places."""
    if area.arena:
        place_boss(area.rf, area.room, area.record, area.arena)


def place_doors(area):
    """The doors where their anchors put them (one without an anchor on free ground), then the
    boulders over them and the loose boulder with its hoard."""
    rf, room, rec, width, avoid = area.rf, area.room, area.record, area.width, area.avoid
    for a in area.anchors:
        if a.kind == "door":
            rf.instances.append(Listed(a.tag, area.door_points[a.tag][0], a.floor))
    for d in area.doors:
        if d["room"] == area.name and d["kind"] != "auto" and d["obj"] not in area.door_points:
            spot = room.free_spot(width // 2, 48, avoid)
            if spot:
                rf.instances.append(Listed(d["obj"], spot[0], spot[1]))
                avoid.append(spot[0])
                area.door_points[d["obj"]] = spot
    for boulder, door in tables.BOULDERS.items():
        if door and door in area.door_points:
            x, f = area.door_points[door]
            rf.instances.append(Listed(boulder, x, f))
        elif not door and boulder == rec.loose_boulder:
            spot = room.free_spot(width * 2 // 3, BOULDER_SIZE[0], avoid)
            if spot:
                rf.instances.append(Listed(boulder, spot[0], spot[1]))
                avoid.append(spot[0])
                # solid while it stands: nothing else stands in it, no walker's way runs into it
                x0 = spot[0] - BOULDER_ORIGIN[0]
                room.reserved.update(range(x0 // TILE, (x0 + BOULDER_SIZE[0] - 1) // TILE + 1))
                # what it keeps from the hero without a bomb or the glove
                for i, pickup in enumerate(tables.SKULL_WALL_HOARD):
                    rf.instances.append(Listed(pickup, spot[0] + 40 + i * 8, spot[1] - 12))


def place_exits_and_keys(area):
    """The region's plain exit near the first arrival, the unlocking exit (the barrier before
    it), the keys laid out and the strike target that makes a key."""
    rf, room, rec, width, avoid = area.rf, area.room, area.record, area.width, area.avoid
    notes = area.notes
    first_arrival = next((a for a in area.anchors if a.kind == "arrival"), None)
    for _region, (obj, room_no) in tables.PLAIN_EXITS.items():
        if room_no == area.number:
            near = first_arrival.x if first_arrival else width // 4
            place_on_ground(rf, room, obj, near, avoid, EXIT_ORIGIN, EXIT_SIZE, notes,
                            near_floor=first_arrival.floor if first_arrival else None)
    if rec.unlock_exit:
        x = place_on_ground(rf, room, rec.unlock_exit, width - 96, avoid, EXIT_ORIGIN, EXIT_SIZE,
                            notes)
        if rec.barrier and x is not None:
            # standing on the ground, higher than a jump (its origin is 16 above its bottom)
            spot = room.free_spot(x - BARRIER_GAP, 16, avoid, 24)
            if spot:
                rf.instances.append(Listed("wrensk_wh_barrier", spot[0], spot[1] - 16))
                avoid.append(spot[0])
    # keys laid out, and the strike target that makes a key
    for obj in rec.keys:
        place_on_ground(rf, room, obj, width // 2, avoid, KEY_ORIGIN, KEY_SIZE, notes, lift=8)
    if rec.strike_target:
        place_on_ground(rf, room, rec.strike_target, width - 160, avoid, (8, 8), (16, 16), notes,
                        lift=8)


def place_spawners(area):
    """The wave spawners and the triggers the room places, the raft door's watcher, and the
    flyer spawners: those with creation codes and those in the open sky."""
    rf, room, rec, width, avoid = area.rf, area.room, area.record, area.width, area.avoid
    notes = area.notes
    for sp, (room_no, letters) in tables.SPAWNERS.items():
        if room_no != area.number:
            continue
        rf.instances.append(Listed(sp, 24, 24))
        for i, letter in enumerate(letters):
            near = width * (i + 1) // (len(letters) + 1)
            place_on_ground(rf, room, f"enemy_spawn_trigger_{letter}", near, avoid,
                            TRIGGER_ORIGIN, TRIGGER_SIZE, notes)
    # the watcher that places the raft door once the hero has passed its two trigger zones on
    # the way to the raft
    if rec.raft_door_watch:
        rf.instances.append(Listed("autodoor_trigger", 24, 40))
        for letter, frac in (("a", 3), ("b", 2)):
            place_on_ground(rf, room, f"enemy_spawn_trigger_{letter}", width // frac, avoid,
                            TRIGGER_ORIGIN, TRIGGER_SIZE, notes)
    # the flyer spawners that carry creation codes (the villagers' come with them, after; the
    # ground enemies stand with the others)
    for code, obj in rec.codes:
        if kinds.flies(obj):
            rf.instances.append(Listed(obj, width // 2, 48, {"code": code}))
    flyers = {"spawn_count": rec.sky_flyers} if rec.sky_flyers else {}
    arena = [(obj, area.arena.cols[0] * TILE + dx, area.arena.floor - up)
             for obj, dx, up in rec.arena_flyers] if area.arena else []
    for obj, x, y in area.sky + arena:
        rf.instances.append(Listed(obj, x, y, dict(flyers) if kinds.releases(obj) else {}))


def place_scenery(area):
    """The darkness overlay (it covers the view wherever it stands), the skull wall and the
    practice rope, a little past the first arrival."""
    rf, room, rec, avoid = area.rf, area.room, area.record, area.avoid
    if rec.dark:
        rf.instances.append(Listed("obj_dark_room", 0, 0))
    if rec.skull_wall:
        place_skull_wall(rf, room, rec.skull_wall, avoid, area.notes)
    if rec.practice_rope:
        first = next((a for a in area.anchors if a.kind == "arrival"), None)
        spot = room.free_spot(first.x + 96 if first else area.width // 2, 16, avoid,
                              near_floor=first.floor if first else None)
        if spot:
            rf.instances.append(Listed("test_rope", spot[0], spot[1]))
            avoid.append(spot[0])


def place_skull_wall(rf, room, wall, avoid, notes):
    """The wall on the ground near one end of the room, its hoard between it and the end wall:
    a dead end that only the broken wall opens (the wall is higher than a jump)."""
    for side in (1, -1):
        end = room.cols - 2 if side == 1 else 1
        r = room.heights[end] // TILE
        run = [end - side * k for k in range(7)]
        if any(c < 1 or c > room.cols - 2 or room.heights[c] // TILE != r or c in room.reserved
               or any(room.cell(c, rr) != "." for rr in range(r - 5, r)) for c in run):
            continue
        x = (end - side * 2) * TILE + (0 if side == 1 else TILE)
        if any(abs(x - a) < 64 for a in avoid):
            continue
        rf.instances.append(Listed(wall, x, r * TILE))
        for i, pickup in enumerate(tables.SKULL_WALL_HOARD):
            rf.instances.append(Listed(pickup, x + side * (22 + i * 8), r * TILE - 12))
        room.reserved.update(run[:4])
        avoid.append(x)
        return
    notes.append(f"{wall}: no flat dead end at either end of the room")


def place_boss(rf, room, rec, arena):
    """The boss on its arena, turn markers at the arena's ends where it walks, the fortress's
    trap beside its boss's point and a prize hanging over its arena; nothing else is placed
    on the arena."""
    x0, x1 = arena.cols[0] * TILE, (arena.cols[1] + 1) * TILE
    boss = rec.boss
    feet = arena.floor - 1 - bottom_offset(boss_frame(boss))
    if boss == "obj_dashvel_ardwyn_trap":
        rf.instances.append(Listed(boss, arena.x + 64, feet))
    elif boss in tables.STILL_BOSSES:
        rf.instances.append(Listed(boss, x1 - 40, feet))
    else:
        rf.instances.append(Listed(boss, arena.x, feet))
    if boss not in tables.STILL_BOSSES:
        rf.instances.append(Listed("obj_turn_marker", x0, arena.floor - MARKER_SIZE))
        rf.instances.append(Listed("obj_turn_marker", x1 - MARKER_SIZE,
                                   arena.floor - MARKER_SIZE))
    prize = rec.arena_prize
    if prize:
        rf.instances.append(Listed(prize, arena.x - 48, arena.floor - 40))
        # the one floor the falling bell lands on: obj_slope_solid, upside down so its top is flat
        rf.instances.append(Listed("obj_slope_solid", arena.x - 48 - TILE, arena.floor + TILE,
                                   {"xscale": 2, "yscale": -1}))
    room.reserved.update(range(arena.cols[0], arena.cols[1] + 1))


def is_villager(obj):
    return obj.startswith("obj_npc_") or obj == "cutscene_man"


def place_on_ground(rf, room, obj, near_x, avoid, origin, size, notes, code="", lift=0,
                    near_floor=None):
    """Puts obj standing on flat ground near near_x (and near_floor); returns its x or None."""
    spot = room.free_spot(near_x, max(32, size[0]), avoid, near_floor=near_floor)
    if not spot:
        notes.append(f"{obj}: no free ground")
        return None
    x, floor = spot
    y = floor - (size[1] - origin[1]) - lift
    fields = {"code": code} if code else {}
    rf.instances.append(Listed(obj, x, y, fields))
    avoid.append(x)
    return x
