"""Builds the terrain of an area room around its fixed points.

A room is a grid of 16-pixel cells. The fixed points of a room (where the hero arrives, where
the game creates enemies, exits and keys) each ask for a floor at a given height under a
given stretch of columns. The builder lays a solid ground (a height per column) under as
many of them as fit, puts the others on one-way ledges reached by ladders, joins the ground
with steps no higher than a jump, ladders up every cliff and then adds the region's flavour
(slopes, pits, bumps, ceilings).

Terrain characters (data/rooms/legend.txt):
  #  obj_solid          ground, walls and ceilings (hidden in play)
  =  obj_ladder_floor   the top of the ground, ledges and the foot of every ladder
                        (standable, passable from below, drawn in play)
  T  obj_ladder_top     the standable top of a ladder
  /  obj_slope          a slope rising one pixel per pixel to the right (one per cell)
  \\  obj_slope_solid    the same slope on solid hills of caves and strongholds
  K  obj_kill_floor     the deadly bottom of pits
Ladders, left-rising slopes and anything off the grid are listed instances. None of these
objects is drawn in play; island/decor.py dresses the finished grid in its region's tiles.
"""

from dataclasses import dataclass, field
import random

from .geometry import TILE, ceil_to

JUMP_STEP = 32      # the highest step the hero jumps up comfortably (its jump rises 45)
JUMP_RISE = 45
# the highest floor under the room's open top: a jump from one higher carries the hero wholly
# out over the top, which sends him back to the map
TOP_FLOOR = ceil_to(JUMP_RISE + 1)
STEP_UNDER = 2      # cells: a ledge this low over the ground meets a hero walking under it
HEADROOM = 96       # free space kept above every floor in rooms with a ceiling
TOWER_STAGE = 96    # the longest ladder of a staircase of ladders


@dataclass
class Anchor:
    """A fixed point that needs floor: x and the floor's top G (a tile boundary)."""
    x: int
    floor: int
    half: int
    tag: str
    kind: str = "point"   # door, arrival, enemy, trigger, exit, key, boss, object
    on_ground: bool = False
    cols: tuple = (0, 0)
    deeper_ok: bool = True   # the floor may lie one tile lower (a longer fall)


@dataclass
class Style:
    ramps: bool = False          # 16-pixel rises become slopes
    ramp_char: str = "/"
    pits: bool = False           # narrow deadly pits in long flat stretches
    bumps: bool = False          # low mounds in long flat stretches; with ramps or bumps,
                                 # pairs of a mound and a short ledge over open ground
    ceiling: bool = False        # a ceiling follows the floor at HEADROOM
    base: int = 0                # ground level where no point asks for one (0: room-based)
    seed: int = 1


@dataclass
class Listed:
    obj: str
    x: float
    y: float
    fields: dict = field(default_factory=dict)


class Room:
    def __init__(self, width, height, style):
        assert width % TILE == 0 and height % TILE == 0
        self.width, self.height, self.style = width, height, style
        self.cols, self.rows = width // TILE, height // TILE
        self.grid = [["."] * self.cols for _ in range(self.rows)]
        self.listed = []          # terrain pieces that are not grid cells
        self.ladders = []         # (col0, ncols, top, bottom)
        self.heights = []
        self.anchors = []
        self.notes = []
        self.reserved = set()     # columns that placements must avoid (doors, ladders)
        self.door_floors = {}     # column -> the floors of the doors that reserve it
        self.ramp_cells = set()   # cells of the listed left-rising slopes: nothing stands there
        self.river_cols = set()   # a raft's water: ledges over it are reached by the raft
        self.step_cells = set()   # stepping ledges, scattered or designed: placements keep off them
        self.ledge_above = None   # points whose floor is above this stand on ledges
        self.villager_ways = []   # (x0, x1, floor) that walking villagers keep to
        self.rng = random.Random(style.seed)

    # ---- helpers -----------------------------------------------------------------
    def cell(self, c, r):
        if 0 <= c < self.cols and 0 <= r < self.rows:
            return self.grid[r][c]
        return "#"

    def set(self, c, r, ch):
        if 0 <= c < self.cols and 0 <= r < self.rows:
            self.grid[r][c] = ch

    def col_range(self, x, half):
        c0 = max(1, (x - half) // TILE)
        c1 = min(self.cols - 2, (x + half - 1) // TILE)
        return c0, c1

    def surface_below(self, c, row):
        """First row at or below `row` whose cell stands (ground, ledge, ladder top, slope)."""
        for r in range(row, self.rows):
            if self.cell(c, r) in "#=T/\\":
                return r
        return self.rows

    # ---- the ground --------------------------------------------------------------
    def lay_ground(self, anchors, sky=(), level=()):
        """sky: (x, y) points where a flyer starts, which the ground must leave open. level:
        (x0, x1, floor) stretches where the ground that no point fixes rises nowhere above the
        floor."""
        self.anchors = anchors
        for a in anchors:
            a.cols = self.col_range(a.x, a.half)
        # points a tile apart over the same columns share the lower floor (a point may fall
        # a little further), so no ledge hangs in a walker's or the hero's body
        # (a trigger is only touched, by a jump from the floor two tiles down: a ledge of its
        # own there would hang in the body of a hero walking beneath)
        band_top = self.height - 240   # only the lowest screen's points stand on the ground

        def on_ledge(a):
            # above the lowest screen, above the room's ledge line, or over a stretch kept level
            return (a.floor <= band_top or (self.ledge_above and a.floor < self.ledge_above)
                    or any(x0 < a.x + a.half and a.x - a.half < x1 and a.floor < f
                           for x0, x1, f in level))

        def floor_cols(a):
            # a point above the lowest screen gets a platform wider than itself
            if on_ledge(a):
                return self.col_range(a.x, max(a.half, 40))
            return a.cols

        for a in anchors:
            for b in anchors:
                gap = b.floor - a.floor
                if a is b or not a.deeper_ok or \
                        (gap != TILE and (a.kind != "trigger" or gap != 2 * TILE)):
                    continue
                ca, cb = floor_cols(a), floor_cols(b)
                if ca[0] <= cb[1] and cb[0] <= ca[1]:
                    a.floor = b.floor
        ground, ledges = [], []
        for a in sorted(anchors, key=lambda a: (-a.floor, a.x)):
            if on_ledge(a):
                # a platform of its own, a little wider than the point needs
                a.half = max(a.half, 40)
                a.cols = self.col_range(a.x, a.half)
                ledges.append(a)
                continue
            clash = False
            for g in ground:
                if a.cols[0] - 1 <= g.cols[1] and g.cols[0] <= a.cols[1] + 1 and g.floor != a.floor:
                    clash = True
                    break
            if clash:
                ledges.append(a)
            else:
                a.on_ground = True
                ground.append(a)
        fixed = [None] * self.cols
        for g in ground:
            for c in range(g.cols[0], g.cols[1] + 1):
                fixed[c] = g.floor if fixed[c] is None else max(fixed[c], g.floor)
        low = [0] * self.cols     # the ground may not be higher than this in a column
        for l in ledges:
            for c in range(l.cols[0] - 1, l.cols[1] + 2):
                if 0 <= c < self.cols:
                    low[c] = max(low[c], l.floor + 3 * TILE)
        for x, y in sky:
            for c in range((x - 8) // TILE, (x + 7) // TILE + 1):
                if 0 <= c < self.cols:
                    low[c] = max(low[c], ceil_to(y + 8))
        for x0, x1, f in level:
            for c in range(max(0, x0 // TILE), min(self.cols - 1, x1 // TILE) + 1):
                low[c] = max(low[c], f)
        base = self.style.base or self.height - 2 * TILE
        base = min(base, self.height - TILE)
        h = self._interpolate(fixed, base)
        h = [max(v, low[c]) if fixed[c] is None else v for c, v in enumerate(h)]
        h = [min(v, self.height - TILE) for v in h]
        # a ledge too near the room's bottom for a hero to stand under it (his head would meet
        # it and he would drop through the floor) stands on the ground instead
        for l in ledges:
            if l.floor + 3 * TILE <= self.height - TILE:
                continue
            for c in range(l.cols[0] - 1, l.cols[1] + 2):
                if 0 <= c < self.cols and fixed[c] is None:
                    h[c] = min(h[c], l.floor)
        self._flavour(h, fixed, low)
        self.heights = h
        for c in range(self.cols):
            for r in range(h[c] // TILE, self.rows):
                self.set(c, r, "#")
        for c in range(1, self.cols - 1):
            r = h[c] // TILE
            corner = h[c - 1] > h[c] or h[c + 1] > h[c]
            if not corner and self.cell(c, r) == "#":
                self.set(c, r, "=")
        for note in self.notes:
            if note[0] == "pit":
                _, c0, width, depth = note
                for c in range(c0, c0 + width):
                    self.set(c, depth // TILE - 1, "K")
                    self.reserved.add(c)   # a deadly pit gets no ladder down into it
        self._slopes(h, fixed)
        return ground, ledges

    def _interpolate(self, fixed, base):
        n = self.cols
        known = [c for c in range(n) if fixed[c] is not None]
        h = [base] * n
        if not known:
            return h
        for c in range(n):
            if fixed[c] is not None:
                h[c] = fixed[c]
        for c in range(0, known[0]):
            h[c] = fixed[known[0]]
        for c in range(known[-1] + 1, n):
            h[c] = fixed[known[-1]]
        for i in range(len(known) - 1):
            a, b = known[i], known[i + 1]
            if b - a <= 1:
                continue
            va, vb = fixed[a], fixed[b]
            free = b - a - 1
            edges = free + 1
            steps16 = abs(vb - va) // TILE
            sign = 1 if vb > va else -1
            if steps16 == 0:
                for c in range(a + 1, b):
                    h[c] = va
                continue
            if steps16 <= edges:
                size = TILE
                count = steps16
            elif steps16 <= 2 * edges:
                size = 2 * TILE
                count = -(-steps16 // 2)
            else:
                size = None
                count = 0
            if size is None:
                # too steep to walk: a cliff in the middle, ladder added later
                mid = a + 1 + free // 2
                for c in range(a + 1, b):
                    h[c] = va if c < mid else vb
                continue
            # place `count` steps evenly over the edges between a and b
            level = va
            remaining = abs(vb - va)
            placed = 0
            for e in range(edges):
                c = a + 1 + e           # the step, if any, is on the edge before column c
                want = round((e + 1) * count / edges)
                while placed < want and remaining > 0:
                    d = min(size, remaining)
                    level += sign * d
                    remaining -= d
                    placed += 1
                if c < b:
                    h[c] = level
        return h

    def _flavour(self, h, fixed, low):
        """Bumps and pits in long stretches that no fixed point uses."""
        st = self.style
        if not (st.pits or st.bumps):
            return
        c = 2
        n = self.cols
        while c < n - 3:
            # a flat run of free columns
            start = c
            while c < n - 2 and fixed[c] is None and low[c] == 0 and h[c] == h[start]:
                c += 1
            run = c - start
            if run >= 10:
                mid = start + run // 2
                if st.pits and (not st.bumps or self.rng.random() < 0.6):
                    width = 3 if run >= 14 else 2
                    depth = min(self.height - TILE, h[mid] + 4 * TILE)
                    if depth - h[mid] >= 3 * TILE:
                        for k in range(width):
                            h[mid - width // 2 + k] = depth
                        self.notes.append(("pit", mid - width // 2, width, depth))
                else:
                    width = 4 if run >= 14 else 3
                    rise = TILE if self.rng.random() < 0.5 else 2 * TILE
                    # a jump off a mound must not carry the hero out over the room's top
                    if h[mid] - rise >= TOP_FLOOR:
                        for k in range(width):
                            h[mid - width // 2 + k] -= rise
            c = max(c, start + 1)

    def _slopes(self, h, fixed):
        if not self.style.ramps:
            return
        ch = self.style.ramp_char
        obj = "obj_slope" if ch == "/" else "obj_slope_solid"
        for c in range(1, self.cols - 2):
            # rising to the right: c+1 one tile higher than c, and flat after it
            if h[c + 1] == h[c] - TILE and h[c + 2] <= h[c + 1] and fixed[c + 1] is None:
                self.set(c + 1, h[c + 1] // TILE, ch)
                self.set(c, h[c] // TILE, "=" if h[c - 1] <= h[c] else "#")
            # falling to the right: c one tile higher than c+1, flat before it
            elif (h[c + 1] == h[c] + TILE and h[c - 1] <= h[c] and fixed[c] is None
                  and c > 1):
                r = h[c] // TILE
                self.set(c, r, ".")
                self.ramp_cells.add((c, r))
                self.listed.append(Listed(obj, (c + 1) * TILE, r * TILE, {"xscale": -1}))
                nxt = h[c + 1] // TILE
                if self.cell(c + 1, nxt) == "#" and h[c + 2] <= h[c + 1]:
                    self.set(c + 1, nxt, "=")

    # ---- ledges and ladders ----------------------------------------------------------
    def lay_ledges(self, ledges):
        for l in sorted(ledges, key=lambda a: a.floor):
            r = l.floor // TILE
            for c in range(l.cols[0], l.cols[1] + 1):
                if self.cell(c, r) in ".K":
                    self.set(c, r, "=")
        for l in sorted(ledges, key=lambda a: a.floor):
            self._ledge_access(l)

    def _ledge_access(self, l):
        if all(c in self.river_cols for c in range(l.cols[0], l.cols[1] + 1)):
            return  # over a raft's water: the raft comes under it
        r = l.floor // TILE
        below = min(self.surface_below(c, r + 1) for c in range(l.cols[0], l.cols[1] + 1))
        if (below - r) * TILE <= JUMP_STEP + TILE:
            return  # within a jump of the floor below
        options = []
        for cols in ((l.cols[1] + 1, l.cols[1] + 2), (l.cols[0] - 2, l.cols[0] - 1)):
            if cols[0] < 1 or cols[1] > self.cols - 2:
                continue
            if any(self.cell(c, r) not in "." for c in cols):
                continue
            if any(c in self.reserved for c in cols):
                continue
            foot = [self.surface_below(c, r + 1) for c in cols]
            if max(foot) >= self.rows:
                continue
            options.append((abs(foot[0] - foot[1]), max(foot) - r, cols, foot))
        if not options:
            # a ladder through the ledge itself, at its far end from the point
            c = l.cols[1] - 1 if l.x - l.cols[0] * TILE < (l.cols[1] + 1) * TILE - l.x else l.cols[0]
            cols = (c, c + 1)
            foot = [self.surface_below(cc, r + 1) for cc in cols]
            options.append((abs(foot[0] - foot[1]), max(foot) - r, cols, foot))
            self.notes.append(("ladder through ledge", l.tag))
        options.sort()
        _, _, cols, foot = options[0]
        if (min(foot) - r) * TILE > TOWER_STAGE + 2 * TILE:
            outward = 1 if cols[0] > l.cols[1] else -1
            if self._tower(cols, r, outward):
                return
        self.add_ladder(cols, r, min(foot))

    def _tower(self, cols, top_row, outward):
        """Ladders down from a high ledge in stages, each ending on a landing that leads
        outward to the next, so a long climb becomes a staircase of short ladders."""
        plan = []
        c, row = cols[0], top_row
        stage_rows = TOWER_STAGE // TILE
        for _ in range(12):
            pair = (c, c + 1)
            if min(pair) < 1 or max(pair) > self.cols - 2 or any(x in self.reserved for x in pair):
                return False
            if any(self.cell(x, row) not in ".=T" for x in pair):
                return False
            foot = min(self.surface_below(x, row + 1) for x in pair)
            if foot >= self.rows:
                return False
            if foot - row <= stage_rows + 2:
                plan.append((pair, row, foot, None))
                break
            land = row + stage_rows
            nxt = c + 4 * outward
            span = range(min(c, nxt), max(c, nxt) + 2)
            if any(x < 1 or x > self.cols - 2 or self.cell(x, land) != "." or x in self.reserved
                   for x in span):
                return False
            # nothing may stand between the landing and the rows above it in the landing's span
            if any(self.cell(x, rr) != "." for x in span for rr in range(land - 2, land)):
                return False
            plan.append((pair, row, land, span))
            c, row = nxt, land
            outward = -outward   # zigzag, so the staircase stays near its ledge
        else:
            return False
        for pair, row, foot, span in plan:
            if span:
                for x in span:
                    self.set(x, foot, "=")
            self.add_ladder(pair, row, foot)
        return True

    def scatter_ledges(self, keep_clear):
        """Optional platforms over long open ground: a mound a jump high and a short ledge a
        jump above it, a column off (a ledge a jump over walkable ground would meet the head of
        a hero walking under it, and one box meeting both would stand on neither).
        keep_clear: (x0, y0, x1, y1) boxes that must stay empty."""
        c = 3
        while c < self.cols - 8:
            h = self.heights[c]
            run = 0
            while c + run < self.cols - 2 and self.heights[c + run] == h and \
                    all(self.cell(c + run, rr) == "." for rr in range(max(0, h // TILE - 6), h // TILE)):
                run += 1
            if run >= 9 and self.rng.random() < 0.7:
                x0 = c + 2
                width = 3
                ground = h // TILE
                mound = [(x, rr) for x in range(x0, x0 + width) for rr in (ground - 2, ground - 1)]
                ledge = [(x, ground - 4) for x in range(x0 + width + 1, x0 + 2 * width + 1)]
                if self._ledge_free(mound + ledge, keep_clear):
                    self._mound(x0, width, ground - 2)
                    for x, rr in ledge:
                        self.set(x, rr, "=")
                        self.step_cells.add((x, rr))
                c += run
            else:
                c += max(1, run)

    def _ledge_free(self, cells, keep_clear):
        for x, rr in cells:
            px0, py0 = x * TILE, rr * TILE
            if rr * TILE < TOP_FLOOR or x in self.reserved:
                return False
            for (bx0, by0, bx1, by1) in keep_clear:
                if px0 <= bx1 and px0 + TILE > bx0 and py0 <= by1 and py0 + TILE > by0:
                    return False
        return True

    def lay_steps(self, steps, keep_clear):
        """Ledges a level's design asks for: (x, rise, width), `width` cells from the column of
        x, `rise` cells over flat ground with nothing above them for a hero to stand. One lower
        than a hero is tall is a mound of solid ground instead (a hero walking under a one-way
        ledge that his head meets drops through the ground's top). Returns the steps that did
        not fit."""
        missed = []
        for x, rise, width in steps:
            c0 = x // TILE
            cols = range(c0, c0 + width)
            if c0 < 2 or c0 + width > self.cols - 2 or \
                    len({self.heights[c] for c in cols}) != 1:
                missed.append((x, rise, width))
                continue
            r = self.heights[c0] // TILE - rise
            cells = [(c, r) for c in cols]
            if not self._ledge_free(cells, keep_clear) or any(
                    self.cell(c, rr) != "." for c in cols for rr in range(r - 3, self.heights[c0] // TILE)):
                missed.append((x, rise, width))
                continue
            for c, rr in cells:
                self.set(c, rr, "=")
                self.step_cells.add((c, rr))
            if rise <= STEP_UNDER:
                self._mound(c0, width, r)
        return missed

    def _mound(self, c0, width, r):
        """Solid ground raised to the cell row r over `width` columns from c0, topped with
        ledge floor."""
        ground = self.heights[c0] // TILE
        for c in range(c0, c0 + width):
            self.set(c, r, "=")
            for below in range(r + 1, ground + 1):
                self.set(c, below, "#")
            self.heights[c] = r * TILE
        # the mound's edges are corners of the ground, as lay_ground makes them
        for c in (c0, c0 + width - 1):
            self.set(c, r, "#")
        for c in (c0 - 1, c0 + width):
            if self.cell(c, ground) == "=":
                self.set(c, ground, "#")

    def add_ladder(self, cols, top_row, foot_row):
        """A ladder whose standable top is the cell row top_row and whose foot stands on the
        surface at foot_row (cells in between are left free)."""
        for c in cols:
            if self.cell(c, top_row) in ".=#":
                self.set(c, top_row, "T")
            # anything standing between top and foot would cut the ladder
            for rr in range(top_row + 1, foot_row):
                if self.cell(c, rr) in "=T/\\":
                    self.set(c, rr, ".")
            if self.cell(c, foot_row) == "#":
                self.set(c, foot_row, "=")
            if self.cell(c, foot_row) in "./\\":
                self.set(c, foot_row, "=")
            self.reserved.add(c)
        c0 = min(cols)
        # a wall beside the ladder's top: a hero standing over its corner and the ladder's top
        # who climbs down is carried into the wall and sticks there, so the corner's top row
        # keeps him from getting on there (a climbing hero never reaches into the wall)
        for c in (c0 - 1, c0 + len(cols)):
            if 1 <= c < self.cols - 1 and self.cell(c, top_row) == "#" and \
                    self.cell(c, top_row + 1) == "#":
                self.listed.append(Listed("obj_ladder_block", c * TILE, top_row * TILE,
                                          {"yscale": 1 / TILE}))
        self.ladders.append((c0, len(cols), top_row * TILE, foot_row * TILE))
        self.listed.append(Listed("obj_ladder", c0 * TILE, top_row * TILE,
                                  {"xscale": len(cols), "yscale": foot_row - top_row}))

    def lay_cliff_ladders(self):
        h = self.heights
        for c in range(1, self.cols - 2):
            a, b = h[c], h[c + 1]
            if abs(a - b) <= JUMP_STEP:
                continue
            if b > a:   # the low side is on the right
                side = [c + 1, c + 2]
                side = [x for x in side if x < self.cols - 1 and h[x] == b]
            else:
                side = [c - 1, c]
                side = [x for x in side if x >= 1 and h[x] == a]
            high = min(a, b)
            low = max(a, b)
            if not side:
                self.notes.append(("cliff without ladder", c))
                continue
            top_row = high // TILE
            if any(self.cell(x, top_row) not in ".=#T" for x in side):
                continue
            if any(x in self.reserved for x in side):
                # beside a door: the column at the cliff's foot alone still carries the hero
                doors = {x for a in self.anchors if a.kind == "door"
                         for x in range(a.cols[0], a.cols[1] + 1)}
                foot = c + 1 if b > a else c
                if not all(x in doors for x in side if x in self.reserved) or \
                        foot not in side or foot in self.reserved:
                    continue
                side = [foot]
            self.add_ladder(tuple(side), top_row, low // TILE)

    # ---- walls and ceilings ----------------------------------------------------------
    def lay_walls(self):
        for r in range(self.rows):
            self.set(0, r, "#")
            self.set(self.cols - 1, r, "#")

    def lay_ceiling(self, extra_tops):
        """extra_tops: (col, y) points that need free space above them (flyer points)."""
        if not self.style.ceiling:
            return
        top = [self.heights[c] - HEADROOM for c in range(self.cols)]
        for r in range(self.rows):
            for c in range(self.cols):
                if self.grid[r][c] in "=T/\\" and r * TILE - HEADROOM < top[c]:
                    top[c] = r * TILE - HEADROOM
        for a in self.anchors:
            for c in range(a.cols[0] - 1, a.cols[1] + 2):
                if 0 <= c < self.cols:
                    top[c] = min(top[c], a.floor - HEADROOM)
        for c0, n, t, _b in self.ladders:
            for c in range(c0 - 1, c0 + n + 1):
                if 0 <= c < self.cols:
                    top[c] = min(top[c], t - HEADROOM)
        for c, y in extra_tops:
            for cc in range(c - 2, c + 3):
                if 0 <= cc < self.cols:
                    top[cc] = min(top[cc], y - 48)
        # a ceiling never dips below its neighbours' limit by more than a tile a column
        lim = [t for t in top]
        for c in range(1, self.cols):
            lim[c] = min(lim[c], lim[c - 1] + TILE)
        for c in range(self.cols - 2, -1, -1):
            lim[c] = min(lim[c], lim[c + 1] + TILE)
        for c in range(self.cols):
            last = lim[c] // TILE
            for r in range(0, max(0, last)):
                if self.grid[r][c] == ".":
                    self.grid[r][c] = "#"

    # ---- placements --------------------------------------------------------------------
    def free_spot(self, near_x, width, avoid, min_gap=40, near_floor=None, far=(), far_gap=0):
        """Flat ground for width pixels near near_x, min_gap from every x of avoid (crowded in
        closer when nothing else is free) and always far_gap from every point (x, floor) of far
        on about the same floor (a point (x, floor, gap) carries its own gap)."""
        best = None
        # with nothing to avoid every gap finds the same spot, and a gap tried twice finds it
        # again: each different gap is searched once
        gaps = (min_gap,) if not avoid else dict.fromkeys((min_gap, min_gap // 2, 8))
        for gap in gaps:
            spot = self._free_spot(near_x, width, avoid, gap, near_floor, far, far_gap)
            if spot:
                score = spot[0] + 3 * (min_gap - gap)   # crowding costs a little
                if best is None or score < best[0]:
                    best = (score, spot[1], spot[2])
        return None if best is None else (best[1], best[2])

    def _free_spot(self, near_x, width, avoid, min_gap, near_floor=None, far=(), far_gap=0):
        need = max(1, -(-width // TILE))
        best = None
        for r in range(3, self.rows):
            for c0 in range(2, self.cols - 2 - need):
                cols = range(c0, c0 + need)
                if any(self.cell(c, r) not in "=#" or (c, r) in self.step_cells for c in cols):
                    continue
                # the space above must be free for a hero to stand there
                if any(self.cell(c, rr) != "." or (c, rr) in self.ramp_cells
                       for c in cols for rr in range(r - 3, r)):
                    continue
                if any(c in self.reserved for c in cols):
                    continue
                x = c0 * TILE + need * TILE // 2
                if any(abs(x - a) < min_gap for a in avoid):
                    continue
                # a point of far is (x, floor), kept far_gap away, or (x, floor, its own gap)
                if any(abs(x - f[0]) < (f[2] if len(f) > 2 else far_gap)
                       and abs(r * TILE - f[1]) < 3 * TILE for f in far):
                    continue
                d = abs(x - near_x)
                if near_floor is not None:
                    d += 3 * abs(r * TILE - near_floor)
                if best is None or d < best[0]:
                    best = (d, x, r * TILE)
        return best

    # ---- output ------------------------------------------------------------------------
    def terrain_rows(self):
        return ["".join(row) for row in self.grid]
