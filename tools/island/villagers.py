"""The villagers in their rooms, and the turn markers that bound the walkers' ways.

Each stands where its conversations happen: Jorla by the first house of Presklin, Emrit in
presklin_area_6, the fish lady and Ressa with his crab on Emberwick's shore, Iseth and Tessik at
the Caldry lighthouse, Fentiro in the bazaar, the smith's family in Wrenscar and Sorvik in
Quolmar. A villager stands on flat ground, clear of doors, ladders and arrival points; a walker
gets a marker at each end of a stretch of flat ground around it, so that it turns before it meets
a wall, a ladder, a door or a drop.
"""

from .builder import Listed
from .geometry import MARKER_SIZE, TILE

NPC_ORIGIN, NPC_SIZE = (16, 16), (32, 32)   # the villagers' 32x32 pictures, box to the bottom row
NPC_BOX = 16                                 # the width of their box

GOODS_NEAR, GOODS_GAP = 0.3, 32  # the first near this fraction of the width, the rest this apart
GOOD_LIFT = 16  # a good's centre this far above the floor, where the sword strikes
WALK_HALF = 144   # a walker's way reaches at most this far either side of where it stands
WALK_MIN = 48     # ... and at least this far, or it stands still between its markers
START_IN = 32   # its start lies this far inside either end of its way
# placed where another already stands: the chains hang on the smith; the unseen gong lies on the
# princess, so the swing a player aims at her rings it
SHARES_SPOT = {"obj_dovrin_chains": "obj_npc_dovrin", "obj_ardwyn_gong": "obj_npc_ardwyn"}
DOOR_GAP = 40     # its way ends this far from a door or an arrival point


def walk_way(room, x, floor, blocked):
    """The columns of flat, free ground on the walker's floor around x: (first, last). blocked:
    the (x, floor) of the doors and arrival points, which a way keeps DOOR_GAP from on its own
    floor."""
    r = floor // TILE

    def held(c):
        # a door's columns are kept from ladders on every floor, but from a way on its own alone
        doors = room.door_floors.get(c)
        return c in room.reserved and not (
            doors and all(abs(f - floor) >= 3 * TILE for f in doors)
            and not any(c0 <= c < c0 + n for c0, n, _t, _b in room.ladders))

    def free(c):
        return (room.cell(c, r) in "=#" and not held(c)
                and all(room.cell(c, rr) == "." and (c, rr) not in room.ramp_cells
                        for rr in range(r - 3, r))
                and not any(abs(c * TILE + TILE // 2 - bx) < DOOR_GAP and abs(bf - floor) < 3 * TILE
                            for bx, bf in blocked))

    c = x // TILE
    lo = hi = c
    while lo - 1 >= 2 and free(lo - 1) and (c - lo + 1) * TILE <= WALK_HALF:
        lo -= 1
    while hi + 1 <= room.cols - 3 and free(hi + 1) and (hi + 1 - c) * TILE <= WALK_HALF:
        hi += 1
    return lo, hi


def spot_for(room, near_x, avoid, arrivals, walks):
    """Flat ground near near_x for a villager; a walker takes, of the spots across the room, the
    one with the longest way (the nearer of two as long). A crowded room may leave room for the
    villager's own box only."""
    width = room.cols * TILE
    for need in (NPC_SIZE[0], NPC_BOX):
        spot = room.free_spot(near_x, need, avoid)
        if spot:
            break
    if not spot or not walks:
        return spot, None
    best = None
    # on each floor of the ground too: a ledge at the same x would hide the ground below it
    floors = [None] + sorted(set(room.heights))
    for near in range(0, width, 2 * TILE):
        for floor in floors:
            s = room.free_spot(near, NPC_SIZE[0], avoid, near_floor=floor)
            if not s or abs(s[0] - near) > 2 * TILE or floor not in (None, s[1]):
                continue
            lo, hi = walk_way(room, s[0], s[1], arrivals)
            score = (min(hi - lo + 1, 2 * WALK_HALF // TILE), -abs(s[0] - near_x))
            if best is None or score > best[0]:
                best = (score, s, (lo, hi))
    return (best[1], best[2]) if best else (spot, walk_way(room, spot[0], spot[1], arrivals))


def place_goods(rf, room, goods, anchors, avoid, notes):
    """The shop's goods in a row on flat ground, clear of the door the hero comes in by."""
    far = [(a.x, a.floor) for a in anchors if a.kind in ("door", "arrival")]
    near = int(room.cols * TILE * GOODS_NEAR)
    for obj in goods:
        spot = room.free_spot(near, TILE, avoid, GOODS_GAP, far=far, far_gap=2 * TILE)
        if not spot:
            notes.append(f"{obj}: no free ground")
            continue
        rf.instances.append(Listed(obj, spot[0], spot[1] - GOOD_LIFT))
        avoid.append(spot[0])
        near = spot[0] + GOODS_GAP


def place_villagers(area):
    """The shop's goods, then each villager where its conversations happen; a walker between
    the markers of its way."""
    rf, room, record, anchors, avoid, notes = (area.rf, area.room, area.record, area.anchors,
                                               area.avoid, area.notes)
    width = room.cols * TILE
    arrivals = [(a.x, a.floor) for a in anchors if a.kind in ("door", "arrival")]
    spots = {}
    place_goods(rf, room, record.goods, anchors, avoid, notes)
    for obj, frac, walks, *code in record.villagers:
        host = SHARES_SPOT.get(obj)
        if host in spots:
            shared = Listed(obj, *spots[host])
            if obj == "obj_dovrin_chains":
                # listed before the smith, so that a strike with the fire diamond breaks them
                # before he would speak
                smith = next(i for i, li in enumerate(rf.instances) if li.obj == host)
                rf.instances.insert(smith, shared)
            else:
                rf.instances.append(shared)
            continue
        spot, way = spot_for(room, int(width * frac), avoid, arrivals, walks)
        if not spot:
            notes.append(f"{obj}: no free ground")
            continue
        x, floor = spot
        if way:
            # it starts off its markers, or it would turn at once and walk into the way's end
            x = max(way[0] * TILE + START_IN, min(x, (way[1] + 1) * TILE - START_IN))
        spots[obj] = (x, floor - (NPC_SIZE[1] - NPC_ORIGIN[1]))
        rf.instances.append(Listed(obj, *spots[obj], {"code": code[0]} if code else {}))
        avoid.append(x)
        if not way:
            continue
        lo, hi = way
        if (hi - lo + 1) * TILE < 2 * WALK_MIN:
            notes.append(f"{obj}: only {(hi - lo + 1) * TILE} pixels of way")
        # a marker just inside each end: the walker's box enters it before the end of the way
        rf.instances.append(Listed("obj_turn_marker", lo * TILE, floor - MARKER_SIZE))
        rf.instances.append(Listed("obj_turn_marker", (hi + 1) * TILE - MARKER_SIZE,
                                   floor - MARKER_SIZE))
        avoid.extend((lo * TILE, (hi + 1) * TILE))
        room.villager_ways.append((lo * TILE, (hi + 1) * TILE, floor))
