"""The ground passes of an area room: its size, the ground laid under its anchors with the
river, the chasm, the ledges, ladders and cellar, and the open sky kept for the flyers under its
ceiling and scattered ledges."""

from . import kinds
from . import rivers
from . import tables
from .builder import Anchor, HEADROOM, Listed, Room, TILE
from .geometry import FLYER_BOX, HERO_BOX, SCREEN_H, SCREEN_W, WIDE_W, ceil_to
from .regions import style_for

SKY_ABOVE_GROUND = 144  # a flyer starts this high over the ground, diving at the hero's height
SKY_CLEAR = 48          # and finds no wall this far above it, nor in its own box
ARENA_HALF = 112       # a boss's arena is 224 pixels of flat floor
ARENA_HEADROOM = 160   # kept free above it, for the shots and the jumps
AREA_W = 640           # the least width of an area room but those of one screen


def size_room(area):
    """The room's size (wide enough for every point, the waves' and the river's, and tall
    enough for the lowest floor), its style and its empty grid; the river's banks and the boss's
    arena are anchors too."""
    rec = area.record
    area.river = river = rivers.river_for(area.number, rec)
    max_x = max([a.x for a in area.anchors] + [x for *_w, x, _y in area.waves] + [0])
    if river:
        max_x = max(max_x, river.x1 + 2 * TILE)
    max_floor = max([a.floor for a in area.anchors] + [SCREEN_H - 2 * TILE])
    min_w = ceil_to(WIDE_W) if area.number in tables.WIDE_ROOMS else SCREEN_W
    if not rec.one_screen:
        min_w = max(min_w, AREA_W)
    width = max(min_w, ceil_to(max_x + 56))
    height = max(SCREEN_H, ceil_to(max_floor + TILE, SCREEN_H))
    if river:
        # the water of a raft room runs below the rafts; make sure there is room for it
        height = max(height, ceil_to((river.kill_row + 1) * TILE, SCREEN_H))
    area.width, area.height = width, height
    area.look = rec.look or area.region
    style = style_for(area.number, area.region, indoors=bool(rec.look))
    if river:
        style = rivers.river_style(style, river)
    if rec.level_air:
        style.bumps = False
    area.style = style
    area.room = room = Room(width, height, style)
    if river:
        area.anchors.extend(rivers.bank_anchors(river, width))
        room.ledge_above = river.bank
    elif rec.level_air:
        room.ledge_above = max(a.floor for a in area.anchors if a.kind in ("door", "arrival"))
    area.arena = boss_arena(rec.boss, width, height, style, area.anchors)


def lay_ground(area):
    """The ground under the anchors (the doors' columns kept free of ladders), the river cut
    into it, the chasm, the ledges with their ladders, the cliffs' ladders and the cellar."""
    room, river, anchors = area.room, area.river, area.anchors
    for a in anchors:
        if a.kind == "door":
            for x in {a.x, area.door_points[a.tag][0]}:
                c0, c1 = room.col_range(x, 16)
                room.reserved.update(range(c0, c1 + 1))
                for c in range(c0, c1 + 1):
                    room.door_floors.setdefault(c, set()).add(a.floor)
    _ground, ledges = room.lay_ground(
        [a for a in anchors if not (river and rivers.in_water(river, a))], area.flyer_points,
        flyers_level(area))
    if river:
        rivers.lay_river(room, river, anchors)
    if area.record.crossing:
        carve_crossing(room, anchors, area.notes)
    room.lay_ledges(ledges)
    if river:
        rivers.finish_river(room, river)
    room.lay_cliff_ladders()
    if area.record.cellar:
        area.cellar = carve_cellar(room, anchors, area.record.cellar[0], area.notes)


def flyer_reach():
    """How far either side of a hero a flyer level with him flies: past his box by the game's
    turn gap, its own box beyond."""
    return (kinds.turn_gap() + (HERO_BOX[2] - HERO_BOX[0] + 1) // 2 +
            FLYER_BOX[2] - FLYER_BOX[0] + 1)


def flyers_level(area):
    """Where the flyers of a room whose record asks it, level with a hero where he arrives, fly
    to and fro: (x0, x1, the floor he stands on) for each arrival, where nothing may rise into
    their way."""
    if not area.record.flyers_level:
        return []
    reach = flyer_reach()
    return [(a.x - reach, a.x + reach, a.floor) for a in area.anchors
            if a.kind in ("door", "arrival")]


def lay_curbs(area):
    """The arena's curbs: a tile of solid ground on its floor, topped as the ground is."""
    room, arena = area.room, area.arena
    for dx in area.record.arena_curbs:
        c, r = (arena.cols[0] * TILE + dx) // TILE, arena.floor // TILE
        room.set(c, r - 1, "#")
        room.heights[c] = (r - 1) * TILE


def lay_open_sky(area):
    """The sky spawners' points in open air, then what may not fill the room's open space: the
    scattered ledges and the design's steps keep clear of the anchors, the arena and the flyers,
    and the ceiling leaves them room; the side walls last."""
    room, arena, tops = area.room, area.arena, area.tops
    for obj, frac in area.record.sky:
        spot = sky_spot(room, int(area.width * frac), [a.x for a in area.anchors],
                        [x for _o, x, _y in area.sky])
        if spot:
            area.sky.append((obj, spot[0], spot[1]))
            tops.append((spot[0] // TILE, spot[1]))
        else:
            area.notes.append(f"{obj}: no open sky for it")
    keep = []
    for a in area.anchors:
        keep.append((a.x - 40, a.floor - 112, a.x + 40, a.floor))
    # the band a flyer level with a hero there flies through: his height and its own above it
    band = HERO_BOX[3] - HERO_BOX[1] + 1 + FLYER_BOX[3] - FLYER_BOX[1] + 1
    for x0, x1, floor in flyers_level(area):
        keep.append((x0, floor - band, x1, floor))
    if arena:
        keep.append((arena.x - arena.half, arena.floor - ARENA_HEADROOM, arena.x + arena.half,
                     arena.floor))
        tops.extend((c, arena.floor - ARENA_HEADROOM + 48)
                    for c in range(arena.cols[0], arena.cols[1] + 1))
    for c, y in tops:
        keep.append((c * TILE - 32, y - 32, c * TILE + 48, y + 32))
    if (area.style.bumps or area.style.ramps) and not area.record.level_air:
        room.scatter_ledges(keep)
    for step in area.record.steps:
        if room.lay_steps([step[:3]], keep):
            area.notes.append(f"step at {step[0]}: no free flat ground under it")
    room.lay_ceiling(tops)
    room.lay_walls()
    lay_curbs(area)


def sky_spot(room, near_x, avoid, others):
    """A point in the open air near near_x, 64 pixels or more from every anchor (avoid) and
    ladder, 96 from the other flyer spawners of the room."""
    for dx in sorted(range(-room.width, room.width, TILE), key=abs):
        x = (near_x + dx) // TILE * TILE + TILE // 2
        c = x // TILE
        if c < 3 or c > room.cols - 4 or any(abs(x - a) < 64 for a in avoid):
            continue
        if any(abs(x - o) < 96 for o in others):
            continue
        if any(c0 - 4 <= c < c0 + n + 4 for c0, n, _t, _b in room.ladders):
            continue
        ground = min(room.heights[cc] for cc in range(c - 2, c + 3))
        y = max(40, ground - SKY_ABOVE_GROUND)
        rows = range(max(0, (y - SKY_CLEAR) // TILE), (y + 16) // TILE + 1)
        if all(room.cell(cc, r) == "." for r in rows for cc in range(c - 2, c + 3)):
            return x, y
    return None


CHASM = 7  # tiles: wider than a running jump carries the hero


def carve_crossing(room, anchors, notes):
    """A chasm with a deadly floor cut into the longest flat stretch that no fixed point uses,
    and a moving platform that shuttles across it, level with the ground, between two turn
    markers at its edges."""
    near = set()
    for a in anchors:
        c0, c1 = room.col_range(a.x, a.half)
        near.update(range(c0 - 3, c1 + 4))
    best = None
    c = 2
    while c < room.cols - 2:
        start = c
        while (c < room.cols - 2 and room.heights[c] == room.heights[start] and c not in near
               and c not in room.reserved):
            c += 1
        if c - start >= CHASM + 4 and (best is None or c - start > best[1] - best[0]):
            best = (start, c)
        c = max(c, start + 1)
    if not best:
        notes.append("no flat stretch for the chasm")
        return
    floor = room.heights[best[0]]
    c0 = (best[0] + best[1] - CHASM) // 2
    kill = min(floor // TILE + 3, room.rows - 1)
    if kill < floor // TILE + 2:
        notes.append("no depth for the chasm")
        return
    for cc in range(c0, c0 + CHASM):
        for r in range(floor // TILE, room.rows):
            room.grid[r][cc] = "K" if r == kill else ("#" if r > kill else ".")
        room.heights[cc] = (kill + 1) * TILE
        room.reserved.add(cc)
    for cc in (c0 - 1, c0 + CHASM):
        room.grid[floor // TILE][cc] = "#"
    x0, x1 = c0 * TILE, (c0 + CHASM) * TILE
    # markers turn it at the edges while the hero is in the room; rail blocks in the edges
    # turn it a pixel further when no hero is (before one is made, or after it is gone)
    room.listed += [
        Listed("obj_platform_guide", x0, floor + TILE, {"xscale": CHASM}),
        Listed("obj_platform_guide", x0 - TILE, floor),
        Listed("obj_platform_guide", x1, floor),
        Listed("obj_turn_marker", x0 - TILE + 1, floor),
        Listed("obj_turn_marker", x1 - 1, floor),
        Listed("obj_moving_platform", x0 + CHASM * TILE // 2, floor + 8),
    ]


CELLAR_SPAN = 16  # tiles: the cellar's length, the ladder's two columns near its left end


def carve_cellar(room, anchors, frac, notes):
    """A hall under the ground where it lies high over a solid mass: a ladder from the ground
    down a shaft to the hall's floor, a tile above the room's bottom, with a jump's headroom and
    more. Returns the hall's columns and floor, or None where the ground gives no room for it."""
    near = set()
    for a in anchors:
        c0, c1 = room.col_range(a.x, a.half)
        near.update(range(c0 - 2, c1 + 3))
    foot = room.rows - 2
    want = int(room.width * frac) // TILE
    for c in sorted(range(3, room.cols - CELLAR_SPAN - 1), key=lambda k: abs(k - want)):
        cols = (c, c + 1)
        top = room.heights[c] // TILE
        span = range(c - 2, c - 2 + CELLAR_SPAN)
        if any(k in near or k in room.reserved for k in cols) or room.heights[c + 1] != \
                room.heights[c] or foot - top - 2 < HEADROOM // TILE:
            continue
        if any(room.cell(k, r) != "#" for k in span for r in range(top + 1, room.rows)):
            continue
        for k in span:
            for r in range(top + 2, foot):
                room.set(k, r, ".")
            room.set(k, foot, "=")
        for k in cols:
            room.set(k, top + 1, ".")
        room.add_ladder(cols, top, foot)
        return span, foot * TILE
    notes.append("no solid mass under the ground for the cellar")
    return None


def boss_arena(boss, width, height, style, anchors):
    """The anchor of the boss's arena: flat floor on the lowest screen, as far from the room's
    other points as the room allows (the fortress's at its boss's point)."""
    if not boss:
        return None
    if boss == "obj_dashvel_ardwyn_trap":
        a = next(a for a in anchors if a.tag == "obj_dashvel_1")
        a.half = ARENA_HALF
        a.deeper_ok = False
        return a
    floor = min(style.base or height - 2 * TILE, height - TILE)
    others = [a for a in anchors]

    def clearance(x):
        return min([abs(x - a.x) - a.half for a in others] + [10 ** 6])

    spots = range(ARENA_HALF + TILE, width - ARENA_HALF - TILE + 1, TILE)
    x = max(spots, key=lambda x: (clearance(x), -abs(x - width // 2)))
    a = Anchor(x, floor, ARENA_HALF, boss, "boss")
    a.deeper_ok = False
    anchors.append(a)
    return a
