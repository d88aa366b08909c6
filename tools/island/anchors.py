"""The first passes of an area room: the fixed points (anchors) that ask for floor, from the
room's doors, the arrivals of faces and raft doors, what its waves create and what the game
creates at fixed points."""

from . import kinds
from . import tables
from .builder import Anchor
from .geometry import (DOOR_ORIGIN, DOOR_SIZE, EXIT_ORIGIN, EXIT_SIZE, HERO_BOTTOM,
                       HERO_BOX, HERO_ORIGIN, KEY_ORIGIN, KEY_SIZE, TILE, WALKER_BOTTOM,
                       WALKER_BOX, WALKER_ORIGIN, boss_frame, bottom_offset, floor_for)

TRIGGERS = ("enemy_spawn_trigger_a", "enemy_spawn_trigger_b", "enemy_spawn_trigger_c")
DOOR_GROUND = 24   # half the ground under a door where the room's record asks for no more


def door_rows():
    return [dict(obj=d[0], room=d[1], dest=d[2], x=d[3], y=d[4], facing=d[5], kind=d[6])
            for d in tables.DOORS]


def room_waves(number):
    """(spawner, wave, object, x, y) of what the waves of the room create."""
    return [w for w in tables.WAVES if tables.SPAWNERS[w[0]][0] == number]


def door_x(waves, bx, by, floor):
    """Where the door that the hero arrives through at (bx, by) stands. A standing kind off
    which the sword glances, made by a wave of the room on that arrival, stays there throwing
    ahead of it: the door stands wholly behind it, beside the arrival, so a hero come back to
    leave stands in the door out of its sight and its reach."""
    hero = (bx + HERO_BOX[0] - HERO_ORIGIN[0], by + HERO_BOX[1] - HERO_ORIGIN[1],
            bx + HERO_BOX[2] - HERO_ORIGIN[0], floor - 1)
    right_of_origin = DOOR_SIZE[0] - DOOR_ORIGIN[0] - 1
    for _sp, _wave, obj, x, y in waves:
        kind = kinds.ground_kinds().get(obj)
        if not (kind and kind.stands and kind.sword_proof):
            continue
        box = (x + WALKER_BOX[0] - WALKER_ORIGIN[0], y + WALKER_BOX[1] - WALKER_ORIGIN[1],
               x + WALKER_BOX[2] - WALKER_ORIGIN[0], y + WALKER_BOX[3] - WALKER_ORIGIN[1])
        if box[0] <= hero[2] and hero[0] <= box[2] and box[1] <= hero[3] and hero[1] <= box[3]:
            if obj.endswith("_r"):
                return box[0] - 1 - right_of_origin
            return box[2] + 1 + DOOR_ORIGIN[0]
    return bx


def arrivals_beside_doors():
    """The doors whose arrival door_x leaves beside the door back, not in it."""
    doors = door_rows()
    out = []
    for d in doors:
        back = [r for r in doors if r["room"] == d["dest"] and r["dest"] == d["room"]]
        if d["kind"] == "auto" or not back:
            continue
        bx, by = back[0]["x"], back[0]["y"]
        waves = room_waves(tables.ROOM_NUMBERS[d["room"]])
        if door_x(waves, bx, by, floor_for(by, HERO_BOTTOM)) != bx:
            out.append(back[0]["obj"])
    return out


def door_anchors(area):
    """Each door stands where the hero arrives through the door that leads back."""
    used_points = {}
    ground = dict(area.record.door_ground)
    for d in area.doors:
        if d["room"] != area.name or d["kind"] == "auto":
            continue
        back = [r for r in area.doors if r["room"] == d["dest"] and r["dest"] == area.name]
        if not back:
            area.notes.append(f"{d['obj']}: no door leads back from {d['dest']}")
            continue
        bx, by = back[0]["x"], back[0]["y"]
        if (bx, by) in used_points:
            area.notes.append(f"{d['obj']}: its arrival point ({bx}, {by}) is also the arrival "
                              f"point of {used_points[(bx, by)]}'s way back; placed apart")
            continue
        used_points[(bx, by)] = d["obj"]
        f = floor_for(by, HERO_BOTTOM)
        dx = door_x(area.waves, bx, by, f)
        # the ground runs under the whole door where it stands aside
        half = max(ground.get(d["obj"], DOOR_GROUND), abs(dx - bx) + DOOR_ORIGIN[0])
        area.anchors.append(Anchor(bx, f, half, d["obj"], "door"))
        area.door_points[d["obj"]] = (dx, f)


def floor_point_anchors(area):
    """The floors the room's design asks for where nothing else does."""
    for x, f in area.record.floor_points:
        area.anchors.append(Anchor(x, f, 16, f"floor {x}", "point"))


def arrival_anchors(area):
    """Where the faces of the world map and the raft doors put the hero."""
    for obj, x, y in area.faces:
        area.anchors.append(Anchor(x, floor_for(y, HERO_BOTTOM), 16, obj, "arrival"))
    for d in area.doors:
        if d["kind"] == "auto" and d["dest"] == area.name:
            area.anchors.append(Anchor(d["x"], floor_for(d["y"], HERO_BOTTOM), 16, d["obj"],
                                       "arrival"))


def wave_anchors(area):
    """What the waves create on the ground needs floor; where flyers and raft doors appear,
    the ground and the ceiling leave room."""
    for sp, _wave, obj, x, y in area.waves:
        if kinds.flies(obj):
            area.tops.append((x // TILE, y))
            area.flyer_points.append((x, y))
        elif obj in TRIGGERS:
            area.anchors.append(Anchor(x, floor_for(y, HERO_BOTTOM), 16, f"{sp}:{obj}", "trigger"))
        elif obj.startswith("obj_autodoor"):
            area.tops.append((x // TILE, y))
        else:
            area.anchors.append(Anchor(x, floor_for(y, WALKER_BOTTOM), 16, f"{sp}:{obj}", "enemy"))


def created_anchors(area):
    """The exits, keys and bosses that the game creates at fixed points of the room."""
    for obj, x, y in area.created:
        if obj.startswith("obj_tt_"):
            area.anchors.append(Anchor(x, floor_for(y, EXIT_SIZE[1] - 1 - EXIT_ORIGIN[1]), 24, obj,
                                       "exit"))
        elif obj.startswith("obj_key_"):
            area.anchors.append(Anchor(x, floor_for(y, KEY_SIZE[1] - 1 - KEY_ORIGIN[1]), 16, obj,
                                       "key"))
        else:
            area.anchors.append(Anchor(x, floor_for(y, bottom_offset(boss_frame(obj))), 32,
                                       obj, "boss"))
