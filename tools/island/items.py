"""The quest items that lie in rooms, the springs and the hazard spawners, each kept clear of
where the hero arrives."""

from . import kinds
from . import tables
from .builder import Listed, TILE
from .placing import place_on_ground

ITEM_ORIGIN, ITEM_SIZE = (12, 12), (24, 20)      # the quest items' 24x24 pictures, box to row 19
SPRING_ORIGIN, SPRING_SIZE = (16, 16), (32, 32)
PICKUP_LIFT = 12       # a pick-up lies with its origin this far above the ground, as the hoards do
PICKUP_STEP = 12       # and the pick-ups of a row this far apart
SPAWNER_ORIGIN, SPAWNER_SIZE = (8, 8), (16, 16)

CLEAR_X, HERO_TALL = 40, 56  # room kept around an arriving hero (the checker holds the exact rule)
SEEN_FROM_FLOOR = 150        # a high spawner stands at most this far above the floor below it


def path(x, y, speed, height):
    """The points a hazard released at (x, y) passes until it leaves the room, moving at speed
    (pixels a frame across and down, the game's); one with no speed is a fire that leaps out of
    the ground, climbs 12 pixels and falls back drifting one pixel a frame either way or not at
    all."""
    if speed == (0, 0):
        for drift in (-1, 0, 1):
            px, py, t = x, y, 0
            while py < height + TILE:
                t += 1
                px, py = px + drift, py + (-3 if t <= 4 else 3)
                yield px, py
        return
    h, v = speed
    px, py = x, y
    while py < height + TILE:
        px, py = px + h, py + v
        yield px, py


def clear_of(points, arrivals):
    return not any(abs(px - ax) < CLEAR_X and floor - HERO_TALL < py < floor + TILE // 2
                   for px, py in points for ax, floor in arrivals)


def high_point(room, c):
    """Where a falling hazard starts over column c: just under a ceiling, else high enough to be
    in view of a hero on the floor below."""
    floor = room.heights[c]
    y = max(TILE, floor - SEEN_FROM_FLOOR)
    r = y // TILE
    while r < floor // TILE - 4 and room.cell(c, r) != ".":
        r += 1
    return r * TILE + TILE // 2


def place_spawner(rf, room, spawner, frac, where, anchors, avoid, notes):
    arrivals = [(a.x, a.floor) for a in anchors if a.kind in ("door", "arrival")]
    width = room.cols * TILE
    near = int(width * frac)
    for step in range(0, width, TILE):
        for x in (near + step, near - step):
            if not 48 <= x <= width - 48 or any(abs(x - a) < 24 for a in avoid):
                continue
            c = x // TILE
            if where == "ground":
                spot = room.free_spot(x, SPAWNER_SIZE[0], avoid, 24)
                if not spot or abs(spot[0] - x) > TILE:
                    continue
                x, floor = spot
                y = floor - (SPAWNER_SIZE[1] - SPAWNER_ORIGIN[1])
            else:
                y = high_point(room, c)
            if clear_of(path(x, y, kinds.hazard_speed(spawner), room.rows * TILE), arrivals):
                rf.instances.append(Listed(spawner, x, y))
                avoid.append(x)
                return
    notes.append(f"{spawner}: no place whose hazards miss every arrival")


def place_pickups(rf, room, pickups, anchors, avoid, notes):
    """Each row of money or ammunition on flat ground near its place, clear of the arrivals and
    within reach of one before it flashes: a walk and a climb of at most half PICKUP_REACH."""
    arrivals = [(a.x, a.floor) for a in anchors if a.kind in ("door", "arrival")]
    width = room.cols * TILE
    for kind, count, frac in pickups:
        span = max(32, PICKUP_STEP * count + 8)
        targets = [int(width * frac)] + [ax + side * d for ax, _f in arrivals
                                         for d in (64, 96, 128, 160) for side in (1, -1)]
        for near in targets:
            spot = room.free_spot(near, span, avoid, 24, far=arrivals, far_gap=CLEAR_X)
            if spot and any(abs(spot[0] - ax) + abs(spot[1] - af) <= tables.PICKUP_REACH // 2
                            for ax, af in arrivals):
                break
        else:
            notes.append(f"{kind}: no ground within reach of an arrival")
            continue
        x0 = spot[0] - PICKUP_STEP * (count - 1) // 2
        for i in range(count):
            rf.instances.append(Listed(kind, x0 + i * PICKUP_STEP, spot[1] - PICKUP_LIFT))
        avoid.append(spot[0])


def place_items(area):
    """The room's quest items, its spring and its hazard spawners, off the ladders too, whose
    foot and top a climbing hero must find free."""
    rf, room, rec, avoid, notes = area.rf, area.room, area.record, area.avoid, area.notes
    width = room.cols * TILE
    avoid.extend(li.x + TILE * int(li.fields.get("xscale", 1)) // 2
                 for li in rf.instances if li.obj == "obj_ladder")
    for obj in rec.quest_items:
        place_on_ground(rf, room, obj, width // 3, avoid, ITEM_ORIGIN, ITEM_SIZE, notes)
    if rec.spring is not None:
        place_on_ground(rf, room, "obj_wol", int(width * rec.spring), avoid,
                        SPRING_ORIGIN, SPRING_SIZE, notes, near_floor=rec.spring_floor)
    for spawner, frac, where in rec.hazards:
        place_spawner(rf, room, spawner, frac, where, area.anchors, avoid, notes)


def place_money(area):
    """The money and ammunition last, where nothing else stands: on the design's steps, in
    rows near their places and in the cellar."""
    step_money(area.rf, area.room, area.record.steps)
    place_pickups(area.rf, area.room, area.record.pickups, area.anchors, area.avoid, area.notes)
    if area.cellar:
        lay_cellar_money(area.rf, area.cellar, area.record.cellar[1])


def step_money(rf, room, steps):
    """The money on the room's steps, laid out once everything else stands."""
    for x, rise, width, pickup, count in steps:
        top = room.heights[x // TILE] - rise * TILE
        if not pickup or room.cell(x // TILE, top // TILE) != "=":
            continue
        x0 = x + width * TILE // 2 - PICKUP_STEP * (count - 1) // 2
        for i in range(count):
            rf.instances.append(Listed(pickup, x0 + i * PICKUP_STEP, top - PICKUP_LIFT))


def lay_cellar_money(rf, cellar, rows):
    """The cellar's money, in rows on its floor beyond the ladder's foot."""
    span, floor = cellar
    x = (span.start + 5) * TILE
    for kind, count in rows:
        for _ in range(count):
            rf.instances.append(Listed(kind, x, floor - PICKUP_LIFT))
            x += PICKUP_STEP
        x += 2 * TILE
