"""The rivers of the raft rooms: water between two banks, the rail the raft rests on, its docks
and the two spawners.

A raft rides level: its rail runs at one height from dock A to dock B, the height at which the
lower of the room's two raft points rests. A raft made at a higher point drops onto the water
before anyone boards it. (The hero steps before any raft, which is made after it, so it reads a
raft's climb or fall a frame late; a level ride never asks it to.)

Dock markers sit just off the water's ends: a raft that arrives stops with one pixel over the
bank, where the hero steps off. The point of the spawner on the departure side of dock A lies
one pixel clear of that dock, so its raft waits at rest for the hero; the other point lies on
dock B, so its raft waits there and boarding sends it across at once.
"""

from dataclasses import dataclass, field

from . import tables
from .builder import Anchor, Listed
from .geometry import TILE, RAFT_SIZE, RAFT_ORIGIN

HALF = RAFT_SIZE[0] // 2            # the raft's box: x - 24 .. x + 23
BOTTOM = RAFT_SIZE[1] - 1 - RAFT_ORIGIN[1]  # 7: the box's bottom row below its origin
SINK = 6                            # the water line lies this far above the raft's bottom


@dataclass
class River:
    number: int
    raft: str
    left: tuple                 # (x, y) where raft_spawn_left makes the raft
    right: tuple
    rail: int                   # the rail's top: the raft rests with its box bottom at rail - 1
    x0: int                     # the water from x0 to x1 - 1 (tile boundaries)
    x1: int
    bank: int                   # the banks' top (a tile boundary at or above the raft's top)
    dock_a: int                 # x of the 16-pixel dock markers
    dock_b: int
    lava: bool = False
    walkway: tuple = None       # these three from the room's record (records.Record)
    perch: tuple = None
    spawner_on_arrival: str = ""
    listed: list = field(default_factory=list)

    @property
    def water(self):
        return self.rail - SINK

    @property
    def kill_row(self):
        return self.rail // TILE + 1

    @property
    def raft_top(self):
        return self.rail - RAFT_SIZE[1]


def river_for(number, record):
    pts = tables.RAFT_POINTS.get(number)
    if not pts:
        return None
    raft, left, right = pts
    lava = raft == "obj_lava_raft"
    rail = max(left[1], right[1]) + BOTTOM + 1
    # the bank edges: flush with the raft that waits on dock B, and within a step of the other
    lo, hi = left[0] - HALF, right[0] + HALF      # the two rafts' outer box edges
    x0 = lo // TILE * TILE
    if x0 < 3 * TILE:
        # water against the room's wall: the wall takes the part cell, so a hero who drops
        # from above the raft's point meets the wall and comes down on the raft
        x0 = -(-lo // TILE) * TILE
    x1 = -(-hi // TILE) * TILE
    bank = (rail - RAFT_SIZE[1]) // TILE * TILE
    if lava:
        # dock A is the right end: the right raft rests clear of it, the left one on dock B
        dock_a, dock_b = hi, lo - TILE + 1
    else:
        dock_a, dock_b = lo - TILE, hi - 1
    return River(number, raft, left, right, rail, x0, x1, bank, dock_a, dock_b, lava,
                 record.walkway, record.perch, record.raft_spawner_on_arrival)


def bank_anchors(rv, width):
    """Ground the hero walks on beside the water, at the banks' height (none where the water
    meets the room's wall)."""
    out = []
    if rv.x0 >= 3 * TILE:
        out.append(Anchor(rv.x0 - 40, rv.bank, 24, "bank_left", "bank", deeper_ok=False))
    if rv.x1 <= width - 3 * TILE:
        out.append(Anchor(rv.x1 + 40, rv.bank, 24, "bank_right", "bank", deeper_ok=False))
    return out


def in_water(rv, a):
    """An enemy point in the water near its surface: it stands on a rock of its own."""
    return a.kind == "enemy" and rv.x0 <= a.x < rv.x1 and a.floor <= (rv.kill_row + 4) * TILE


def lay_river(room, rv, anchors):
    """Cuts the water into the ground laid so far: open from the top of the room (or a few rows
    above the water where the river hangs over lower ground) to a deadly floor under the water,
    ground under that; fixed points of enemies in the water keep a rock to stand on."""
    kill_row = rv.kill_row
    rocks = {}
    for a in anchors:
        if in_water(rv, a):
            c0, c1 = room.col_range(a.x, a.half)
            for c in range(c0, c1 + 1):
                rocks[c] = a.floor
    for c in range(rv.x0 // TILE, rv.x1 // TILE):
        floor = rocks.get(c, kill_row * TILE)
        hanging = floor < room.heights[c] - TILE
        top = max(0, rv.bank // TILE - 6) if hanging else 0
        for r in range(top, floor // TILE):
            if room.grid[r][c] in "#=/\\T":
                room.grid[r][c] = "."
        if hanging:
            for r in range(floor // TILE, min(room.rows, floor // TILE + 2)):
                room.grid[r][c] = "#"
        else:
            for r in range(floor // TILE, room.rows):
                room.grid[r][c] = "#"
            room.heights[c] = floor
        if c not in rocks:
            room.grid[kill_row][c] = "K"
        room.reserved.add(c)
        room.river_cols.add(c)
    # water against the room's wall: the cells between wall and water are wall too
    for c in range(1, rv.x0 // TILE if rv.x0 < 3 * TILE else 1):
        for r in range(0, kill_row + 2):
            room.grid[r][c] = "#"
        room.reserved.add(c)
        room.river_cols.add(c)


def finish_river(room, rv):
    """After the ledges: the walkways, the perches, the banks' edges and the river's hidden
    pieces."""
    lay_walkway(room, rv)
    lay_perch(room, rv)
    # the bank edges are solid, so a hero on the raft jumps up onto them rather than walking in
    for c in (rv.x0 // TILE - 1, rv.x1 // TILE):
        r = rv.bank // TILE
        if 0 <= c < room.cols and room.grid[r][c] == "=":
            room.grid[r][c] = "#"
    width = rv.x1 - rv.x0
    rv.listed = [
        Listed("obj_platform_guide", rv.x0, rv.rail, {"xscale": width // TILE}),
        Listed("obj_raft_dock_a", rv.dock_a, rv.raft_top),
        Listed("obj_raft_dock_b", rv.dock_b, rv.raft_top),
    ]
    room.listed.extend(rv.listed)


def bank_turns(room, rv):
    """Turn markers on the banks a tile back from the water, where ground runs up to it, so
    that a walker turns there rather than walk into the water before the hero comes."""
    r = rv.bank // TILE
    out = []
    for c in (rv.x0 // TILE - 2, rv.x1 // TILE + 1):
        if 1 <= c < room.cols - 1 and room.cell(c, r) in "=#" and room.cell(c, r - 1) == ".":
            out.append(Listed("obj_turn_marker", c * TILE, rv.bank - TILE))
    return out


def spawner_points(rv, anchors):
    """Each spawner stands on its bank a little back from the water, where the hero walks by
    on the way to the raft."""
    y = rv.bank - 16
    out = [("raft_spawn_left", rv.x0 - 40, y), ("raft_spawn_right", rv.x1 + 40, y)]
    which = rv.spawner_on_arrival
    if which:
        a = next(a for a in anchors if a.kind == "arrival" and rv.x0 <= a.x < rv.x1)
        out = [(o, a.x, a.floor - 16) if o == which else (o, x, y) for o, x, y in out]
    return out


def place_spawners(area):
    """The raft spawners on their banks (or on an arrival over the water)."""
    if area.river:
        for obj, x, y in spawner_points(area.river, area.anchors):
            area.rf.instances.append(Listed(obj, x, y))


def lay_perch(room, rv):
    """Where the hero arrives above a raft's point, the ledge is cut back to the perch's columns,
    with a curb a tile high past its far end, so that he steps off it onto the raft below rather
    than walking into the water (and a flyer level with him passes over the curb)."""
    p = rv.perch
    if not p:
        return
    row, c0, c1, block = p
    for c in range(1, rv.x1 // TILE):
        if room.grid[row][c] == "=" and not c0 <= c <= c1:
            room.grid[row][c] = "."
    for r in range(row - 1, row + 1):
        room.grid[r][block] = "#"


def lay_walkway(room, rv):
    """A walkway high over the water, from an arrival above it back to the bank it came from."""
    w = rv.walkway
    if not w:
        return
    row, c0, c1 = w
    for c in range(c0, c1 + 1):
        if room.grid[row][c] == ".":
            room.grid[row][c] = "="


def decor_line(rv):
    """The water line for the dresser: a flat surface from bank to bank."""
    y = rv.water - 8
    return (rv.raft, (rv.x0 + HALF, y), (rv.x1 - HALF, y))


def river_style(style, rv):
    """The region's style without deadly pits, which a river room has enough of."""
    from dataclasses import replace
    return replace(style, pits=False, base=rv.bank)

RAFT_DOOR_HALF = 16             # spr_autodoor reaches this far right of the door's x


def sign_raft_door(dresser, rv):
    """A raft door draws nothing in play: a sign on the bank just past it says the ride goes on."""
    for room, _door, x, _y in tables.RAFT_DOORS:
        if room != rv.number:
            continue
        c, r = -(-(x + RAFT_DOOR_HALF) // TILE), rv.bank // TILE - 1
        assert dresser.is_air(c, r) and not dresser.F[r][c], (room, c, r)
        dresser.put(c, r, "river_sign")
