"""Dresses an area room in its look (island/tiles.py).

The collision objects of a room are invisible in play, so the tile layer draws the room. The
decor grid, drawn first, carries the backdrop (hills or a back wall), the ground's pieces, the
ledges, the ladder tops and the deadly pits; tile-only characters in the open cells of the
terrain grid draw what stands in front of the backdrop: the ladders and the left-rising slopes
(which the room lists as instances), doorways, houses and decoration. Ground drawn in the decor
grid keeps the terrain grid's runs (and so its instances) as the builder made them.
"""

import math
import random

from . import tiles
from .geometry import TILE

AIR = "."


class Dresser:
    def __init__(self, look, rows, listed, seed, raft=None):
        self.key = look
        self.look = tiles.LOOKS[look]
        self.frames = self.look.frames()
        self.g = [list(r) for r in rows]
        self.R, self.C = len(rows), len(rows[0])
        self.rng = random.Random(f"decor:{look}:{seed}")
        self.raft = raft
        self.listed = listed
        self.D = [[None] * self.C for _ in range(self.R)]   # the decor grid: drawn first
        self.F = [[None] * self.C for _ in range(self.R)]   # tile-only cells of the terrain grid
        self.claimed = set()
        self.ladder = {}      # cell -> "", "_l" or "_r": which part of its ladder
        self.ramp_left = set()
        for li in listed:
            if li.obj == "obj_ladder":
                c0, r0 = int(li.x) // TILE, int(li.y) // TILE
                n = int(li.fields.get("xscale", 1))
                for c in range(c0, c0 + n):
                    part = "" if n == 1 else ("_l" if c == c0 else ("_r" if c == c0 + n - 1 else ""))
                    for r in range(r0, r0 + int(li.fields.get("yscale", 1))):
                        self.ladder[(c, r)] = part
            elif li.obj in ("obj_slope", "obj_slope_solid") and li.fields.get("xscale") == -1:
                self.ramp_left.add((int(li.x) // TILE - 1, int(li.y) // TILE))
        self._classify()

    # ---- what each cell is ----------------------------------------------------------------
    def _classify(self):
        R, C, g = self.R, self.C, self.g
        f = [[False] * C for _ in range(R)]
        for r in range(R - 1, -1, -1):
            for c in range(C):
                ch = g[r][c]
                f[r][c] = ch in "#K" or (ch in "=T" and (r == R - 1 or f[r + 1][c]))
        self.filled = f

    def inside(self, c, r):
        return 0 <= c < self.C and 0 <= r < self.R

    def is_filled(self, c, r):
        return not self.inside(c, r) or self.filled[r][c]

    def is_ramp(self, c, r):
        return self.inside(c, r) and (self.g[r][c] in "/\\" or (c, r) in self.ramp_left)

    def solidish(self, c, r):
        return self.is_filled(c, r) or self.is_ramp(c, r)

    def is_ledge(self, c, r):
        return self.inside(c, r) and self.g[r][c] == "=" and not self.filled[r][c]

    def is_air(self, c, r):
        """A plain open cell: nothing stands or climbs there."""
        return (self.inside(c, r) and self.g[r][c] == AIR and (c, r) not in self.ladder
                and (c, r) not in self.ramp_left)

    def free(self, c, r):
        return self.is_air(c, r) and (c, r) not in self.claimed

    def surface(self, c, r):
        """An open cell with ground right below it."""
        return self.free(c, r) and self.inside(c, r + 1) and self.filled[r + 1][c] and \
            self.g[r + 1][c] != "K"

    def put(self, c, r, name):
        """Decoration in an open cell goes in front of the backdrop (the terrain grid's tile-only
        cells, drawn over the decor grid); anywhere else it replaces the decor grid's cell."""
        assert name in self.frames, (self.key, name)
        if self.is_air(c, r):
            self.F[r][c] = name
        else:
            self.D[r][c] = name
        self.claimed.add((c, r))

    def shown(self, c, r):
        return self.F[r][c] or self.D[r][c]

    # ---- the whole room -------------------------------------------------------------------
    def dress(self):
        self.back = [[None] * self.C for _ in range(self.R)]
        if self.look.scene == "indoor":
            self._back_wall()
        else:
            self._hills()
        for r in range(self.R):
            for c in range(self.C):
                self.D[r][c] = self.back[r][c]
        self._ground()
        for (c, r), part in self.ladder.items():
            if self.inside(c, r) and self.g[r][c] == AIR:
                self.F[r][c] = "ladder" + part
        for (c, r) in self.ramp_left:
            if self.inside(c, r) and self.g[r][c] == AIR:
                self.F[r][c] = "ramp_l"
        self._hazards()
        self._doors()
        lk = self.look
        if lk.falls:
            self._falls(lk.falls)
        if lk.scene == "indoor":
            if lk.pillars:
                self._pillars(lk.pillars)
            if lk.pipes:
                self._pipes()
            if lk.gears:
                self._gears()
            if lk.windows:
                self._on_wall(["window_top", "window_bot"], lk.windows, 2)
            if lk.banners:
                self._banners()
            if lk.torches:
                torch = next(n for n in ("skull_torch", "torch", "lamp_cage", "lantern")
                             if n in self.frames)
                self._on_wall([torch], lk.torches, 2)
            if "fp_tl" in self.frames:
                self._fireplace()
        else:
            if lk.houses:
                self._houses()
            if lk.stalls:
                self._stalls()
            if "lh_top" in self.frames:
                self._lighthouse()
            self._sky()
        if lk.fringe:
            for c in range(1, self.C - 1):
                if self.free(c, 0) and self.rng.random() < 0.8:
                    self.put(c, 0, lk.fringe)
        if lk.trees:
            self._trees(lk.trees)
        self._hangs()
        self._ground_props()
        if lk.wall:
            self._wall_props()
        return self

    # ---- backdrops --------------------------------------------------------------------------
    def _back_wall(self):
        for r in range(self.R):
            for c in range(self.C):
                if not self.filled[r][c]:
                    k = self.rng.random()
                    self.back[r][c] = "wall_c" if k < 0.06 else ("wall_b" if k < 0.2 else "wall_a")

    def ground_top(self, c):
        r = self.R - 1
        while r >= 0 and self.filled[r][c]:
            r -= 1
        return r + 1

    def _hills(self):
        lo, hi = self.look.hills
        shape_flat = self.look.horizon
        gt = [self.ground_top(c) for c in range(self.C)]
        gt[0], gt[-1] = gt[1], gt[-2]   # the side walls are no ground to stand hills on
        band = self.R - 15
        phase = self.rng.random() * 10
        ht = []
        for c in range(self.C):
            near = [gt[x] for x in range(max(0, c - 4), min(self.C, c + 5))]
            top = min(near)
            if shape_flat:
                # a level horizon a little above the ground most of the room stands on
                h = lo
                top = max(set(gt), key=lambda v: (gt.count(v), v))
            else:
                w = 0.5 + 0.5 * math.sin(c * 0.23 + phase) * math.cos(c * 0.11 + phase * 0.7)
                h = lo + int(round((hi - lo) * w))
            ht.append(max(band, top - h))
        for _ in range(self.C):
            changed = False
            for c in range(self.C):
                for n in (c - 1, c + 1):
                    if 0 <= n < self.C and ht[c] > ht[n] + 1:
                        ht[c] = ht[n] + 1
                        changed = True
            if not changed:
                break
        self.hill_top = ht
        for c in range(self.C):
            for r in range(ht[c], gt[c]):
                if self.filled[r][c]:
                    continue
                name = "hill_fill"
                if r == ht[c]:
                    left = c > 0 and ht[c - 1] > ht[c]
                    right = c < self.C - 1 and ht[c + 1] > ht[c]
                    name = "hill_peak" if left and right else (
                        "hill_l" if left else ("hill_r" if right else "hill_top"))
                    if shape_flat:
                        name = "hill_top"
                self.back[r][c] = name

    # ---- ground, ledges, hazards ------------------------------------------------------------
    def _ground(self):
        for r in range(self.R):
            for c in range(self.C):
                ch = self.g[r][c]
                if self.filled[r][c] and ch != "K":
                    m = 0
                    if not self.solidish(c, r - 1):
                        m |= 1
                    if not self.solidish(c + 1, r):
                        m |= 2
                    if not self.solidish(c, r + 1):
                        m |= 4
                    if not self.solidish(c - 1, r):
                        m |= 8
                    name = f"solid_{m}"
                    if m == 0 and self._depth(c, r) >= 3:
                        name = "solid_deep"
                    elif m == 0 and self.rng.random() < 0.22:
                        name = "solid_alt"
                    self.D[r][c] = name
                    self.claimed.add((c, r))
                elif ch == "T":
                    part = self.ladder.get((c, r), "")
                    name = f"ladder_top{part}"
                    if self.back[r][c] in ("hill_fill", "wall_a", "wall_b", "wall_c"):
                        name += "_back"
                    self.D[r][c] = name
                    self.claimed.add((c, r))
                elif self.is_ledge(c, r):
                    def joins(x):
                        return self.is_ledge(x, r) or self.is_filled(x, r) or \
                            (self.inside(x, r) and self.g[r][x] == "T")
                    lj, rj = joins(c - 1), joins(c + 1)
                    part = "m" if lj and rj else ("r" if lj else ("l" if rj else "one"))
                    name = f"ledge_{part}"
                    if self.back[r][c] in ("hill_fill", "wall_a", "wall_b", "wall_c"):
                        name += "_back"
                    self.D[r][c] = name
                    self.claimed.add((c, r))
                elif ch != AIR or (c, r) in self.ladder or (c, r) in self.ramp_left:
                    self.claimed.add((c, r))

    def _depth(self, c, r):
        """How many cells of ground lie between this one and the nearest open cell (up to 3)."""
        for d in range(1, 3):
            for dc in range(-d, d + 1):
                for dr in range(-d, d + 1):
                    if not self.solidish(c + dc, r + dr):
                        return d
        return 3

    def _hazards(self):
        channel = {}
        if self.raft:
            _obj, p1, p2 = self.raft
            if p1[0] > p2[0]:
                p1, p2 = p2, p1
            for c in range(self.C):
                x = c * TILE + 8
                if p1[0] - 24 <= x <= p2[0] + 24:
                    t = min(1.0, max(0.0, (x - p1[0]) / max(1, p2[0] - p1[0])))
                    channel[c] = p1[1] + (p2[1] - p1[1]) * t + 8
        for r in range(self.R):
            for c in range(self.C):
                if self.g[r][c] != "K":
                    continue
                self.claimed.add((c, r))
                if c in channel:
                    self.D[r][c] = "liquid"
                    self._water_column(c, r, channel[c])
                elif self.look.hazard == "liquid":
                    self.D[r][c] = "liquid_half"
                else:
                    self.D[r][c] = "spikes"

    def _water_column(self, c, k_row, water):
        """Water from the raft's water line down to the deadly floor."""
        best = None
        for name, wave in (("liquid_top", 1), ("liquid_half", 9)):
            for row in range(max(0, int(water) // TILE - 1), int(water) // TILE + 2):
                err = abs(row * TILE + wave - water)
                if row < k_row and (best is None or err < best[0]):
                    best = (err, row, name)
        if not best:
            return
        _e, top, name = best
        for r in range(top, k_row):
            if not self.is_air(c, r):
                continue
            self.D[r][c] = name if r == top else "liquid"
            self.claimed.add((c, r))

    # ---- doorways and houses ---------------------------------------------------------------------
    def _doors(self):
        for li in self.listed:
            if not li.obj.startswith("obj_door_"):
                continue
            bottom = int(li.y) // TILE - 1
            names = [["door_arch_l", "door_arch_r"], ["door_tl", "door_tr"], ["door_l", "door_r"],
                     ["door_bl", "door_br"]]
            # the door's two columns, rounded either way when it stands between cells
            left = li.x - 16
            options = {int(round(left / TILE)), int(left // TILE), int(-(-left // TILE))}
            for c0 in sorted(options, key=lambda v: (abs(v * TILE - left), v)):
                cells = {}
                for i, row in enumerate(names):
                    for k, name in enumerate(row):
                        cells[(c0 + k, bottom - 3 + i)] = name
                lower = [(c, r) for (c, r) in cells if r > bottom - 3]
                if all(self.is_air(c, r) for c, r in lower):
                    break
            else:
                # something crosses the doorway (a ledge over it): draw what is open, so the
                # door still shows where it stands
                c0 = int(round((li.x - 16) / TILE))
                cells = {(c0 + k, bottom - 3 + i): name for i, row in enumerate(names)
                         for k, name in enumerate(row)}
                if not all(self.is_air(c, bottom) for c in (c0, c0 + 1)):
                    continue
            if self.look.houses:
                self._house_around(c0, bottom)
            for (c, r), name in cells.items():
                if not self.free(c, r):
                    continue  # no room there (the lintel under a low ceiling, a ledge)
                self.put(c, r, name)

    def _house_around(self, c0, bottom):
        """A house front around a doorway: a wall column on each side (or one) and a roof."""
        rows = range(bottom - 3, bottom + 1)
        if not all(self.is_air(c, bottom - 3) for c in (c0, c0 + 1)):
            return False
        for left, right in ((c0 - 1, c0 + 2), (c0 - 1, c0 + 1), (c0, c0 + 2)):
            sides = [c for c in (left, right) if c not in (c0, c0 + 1)]
            if not all(self.free(c, r) for c in sides for r in rows):
                continue
            if not all(self.free(c, bottom - 4) for c in range(left, right + 1)):
                continue
            if not all(self.is_filled(c, bottom + 1) for c in sides):
                continue
            for c in sides:
                for r in rows:
                    self.put(c, r, "house_window" if r == bottom - 2 else "house_wall")
            for c in range(left, right + 1):
                self.put(c, bottom - 4, "roof_l" if c == left else ("roof_r" if c == right else "roof_m"))
            return True
        return False

    def _houses(self):
        c = 2
        while c < self.C - 6:
            w = self.rng.choice((3, 4, 4, 5))
            spot = self._flat(c, w, 4)
            if spot is not None and self.rng.random() < 0.45:
                r = spot
                for x in range(c, c + w):
                    for y in (r - 1, r):
                        win = (x - c) % 2 == 1 and y == r - 1
                        self.put(x, y, "house_window" if win else "house_wall")
                    self.put(x, r - 2, "roof_l" if x == c else ("roof_r" if x == c + w - 1 else "roof_m"))
                if w >= 4 and self.free(c + 1, r - 3):
                    self.put(c + 1, r - 3, "chimney")
                c += w + self.rng.randrange(4, 10)
            else:
                c += 1

    def _flat(self, c, w, h):
        """The surface row when columns c..c+w-1 stand on one level with h free cells above."""
        r = None
        for x in range(c, c + w):
            rr = self._surface_row(x)
            if rr is None or (r is not None and rr != r):
                return None
            r = rr
        if r is None or r - h + 1 < 0:
            return None
        if not all(self.free(x, y) for x in range(c, c + w) for y in range(r - h + 1, r + 1)):
            return None
        return r

    def _surface_row(self, c):
        top = self.ground_top(c)
        r = top - 1
        if r < 0 or not self.surface(c, r):
            return None
        return r

    def _stalls(self):
        c = 2
        while c < self.C - 6:
            w = self.rng.choice((3, 4, 5))
            r = self._flat(c, w, 4)
            if r is not None and self.rng.random() < 0.5:
                pre = "awning" if self.rng.random() < 0.5 else "awning_b"
                for x in range(c, c + w):
                    self.put(x, r - 2, f"{pre}_l" if x == c else (f"{pre}_r" if x == c + w - 1 else f"{pre}_m"))
                for y in (r - 1, r):
                    self.put(c, y, "stall_post")
                    self.put(c + w - 1, y, "stall_post")
                for x in range(c + 1, c + w - 1):
                    self.put(x, r, "stall_goods")
                    if self.rng.random() < 0.5:
                        self.put(x, r - 1, "carpet")
                c += w + self.rng.randrange(3, 8)
            else:
                c += 1

    def _lighthouse(self):
        if not hasattr(self, "hill_top"):
            return
        cols = list(range(3, self.C - 3))
        self.rng.shuffle(cols)
        for c in cols:
            r = self.hill_top[c]
            cells = [(c, r), (c, r - 1), (c, r - 2)]
            if r - 2 >= 0 and self.back[r][c] == "hill_top" and self.ground_top(c) - r >= 2 and \
                    all(self.free(x, y) for x, y in cells):
                self.put(c, r, "lh_base")
                self.put(c, r - 1, "lh_mid")
                self.put(c, r - 2, "lh_top")
                return

    # ---- water and lava falls ----------------------------------------------------------------
    def _falls(self, count):
        w = self.look.fall_width
        cols = list(range(3, self.C - 3 - w))
        self.rng.shuffle(cols)
        made = []
        for c in cols:
            if len(made) >= count:
                break
            if any(abs(c - m) < 8 for m in made):
                continue
            r = 0
            while r < self.R and self.filled[r][c]:
                r += 1
            start = r
            cells = []
            while r < self.R and all(self.free(c + k, r) for k in range(w)):
                cells.append(r)
                r += 1
            if len(cells) < 4 or r >= self.R or not self.filled[r][c]:
                continue
            for y in cells:
                name = "fall_top" if y == start and start > 0 else "fall"
                if y == cells[-1]:
                    name = "fall_foam"
                for k in range(w):
                    self.put(c + k, y, name)
            made.append(c)

    # ---- indoors -------------------------------------------------------------------------------
    def _on_wall(self, names, every, height):
        """Windows: on the back wall in a loose grid, clear of floors. Torches and lamps: a few
        cells above each floor, every few columns of it."""
        if len(names) > 1:
            for r0 in range(2, self.R - 2, 6):
                c = self.rng.randrange(2, 2 + every)
                while c < self.C - 2:
                    r = r0 + self.rng.randrange(0, 2)
                    cells = [(c, r + i) for i in range(len(names))]
                    below = (c, r + len(names))
                    if all(self.free(x, y) and self.back[y][x] in ("wall_a", "wall_b", "wall_c")
                           for x, y in cells) and self.free(*below) and not self.surface(*below):
                        for (x, y), name in zip(cells, names):
                            self.put(x, y, name)
                        c += every
                    else:
                        c += 1
            return
        last = {}
        for r in range(self.R - 1, 1, -1):
            for c in range(1, self.C - 1):
                if not self.surface(c, r) or c - last.get(r, -99) < every:
                    continue
                x, y = c, r - height
                if self.free(x, y) and self.free(x, y + 1) and \
                        self.back[y][x] in ("wall_a", "wall_b", "wall_c"):
                    self.put(x, y, names[0])
                    last[r] = c

    def _floor_below_run(self, c):
        """The lowest open cell above ground in column c that has free space above."""
        for r in range(self.R - 1, 0, -1):
            if self.surface(c, r) and self.free(c, r - 1):
                return r
        return None

    def _banners(self):
        c = self.rng.randrange(2, 6)
        while c < self.C - 2:
            done = False
            for r in range(1, self.R - 3):
                if self.is_filled(c, r - 1) and not self.filled[r][c] and \
                        all(self.free(c, y) for y in (r, r + 1, r + 2, r + 3)) and \
                        self.back[r][c] in ("wall_a", "wall_b", "wall_c"):
                    self.put(c, r, "banner_top")
                    self.put(c, r + 1, "banner")
                    done = True
                    break
            c += 11 if done else 1

    def _pillars(self, every):
        c = self.rng.randrange(3, every + 3)
        while c < self.C - 3:
            r = self._floor_below_run(c)
            done = False
            if r is not None:
                top = r
                while top > 0 and self.free(c, top - 1) and self.back[top - 1][c]:
                    top -= 1
                if 3 <= r - top <= 9 and self.is_filled(c, top - 1):
                    for y in range(top, r + 1):
                        self.put(c, y, "pillar_top" if y == top else ("pillar_base" if y == r else "pillar"))
                    done = True
            c += every if done else 1

    def _pipes(self):
        runs = []
        for r in range(1, self.R - 3):
            c = 1
            while c < self.C:
                if self.free(c, r) and self.is_filled(c - 1, r):
                    e = c
                    while e < self.C and self.free(e, r) and not self.surface(e, r):
                        e += 1
                    if self.is_filled(e, r) and 5 <= e - c:
                        runs.append((r, c, e))
                    c = e + 1
                else:
                    c += 1
        self.rng.shuffle(runs)
        used_rows = []
        for r, c, e in runs:
            if any(abs(r - u) < 5 for u in used_rows) or len(used_rows) >= max(1, self.R // 12):
                continue
            for x in range(c, e):
                self.put(x, r, "pipe_h")
            used_rows.append(r)
        # drops from the ceiling
        for c in range(2, self.C - 2, 9):
            for r in range(1, self.R - 4):
                if self.is_filled(c, r - 1) and all(self.free(c, y) for y in range(r, r + 4)):
                    for y in range(r, r + 2):
                        self.put(c, y, "pipe_v")
                    break

    def _gears(self):
        tries = 0
        placed = 0
        while tries < 60 and placed < max(1, self.C // 20):
            tries += 1
            c, r = self.rng.randrange(2, self.C - 3), self.rng.randrange(1, self.R - 3)
            cells = [(c, r), (c + 1, r), (c, r + 1), (c + 1, r + 1)]
            if all(self.free(x, y) for x, y in cells) and all(self.free(x, r + 2) for x in (c, c + 1)):
                for (x, y), name in zip(cells, tiles.GEAR):
                    self.put(x, y, name)
                placed += 1

    def _fireplace(self):
        for c in range(2, self.C - 3):
            r = self._flat(c, 2, 3)
            if r is not None:
                for (x, y), name in zip([(c, r - 1), (c + 1, r - 1), (c, r), (c + 1, r)],
                                        ["fp_tl", "fp_tr", "fp_bl", "fp_br"]):
                    self.put(x, y, name)
                return

    # ---- outdoors ------------------------------------------------------------------------------------
    def _sky(self):
        lk = self.look
        if not lk.sky:
            return
        names = [n for n, _w in lk.sky]
        weights = [w for _n, w in lk.sky]
        limit = int(self.R * lk.sky_band)
        for r in range(0, max(1, limit)):
            c = 1
            while c < self.C - 1:
                if self.rng.random() >= lk.sky_density:
                    c += 1
                    continue
                kind = self.rng.choices(names, weights)[0]
                if kind in ("cloud", "smoke", "bunting"):
                    w = self.rng.choice((3, 3, 4, 5)) if kind != "bunting" else self.rng.randrange(4, 9)
                    cells = [(x, r) for x in range(c, c + w)]
                    if all(self._open_sky(x, y) for x, y in cells):
                        for i, (x, y) in enumerate(cells):
                            if kind == "bunting":
                                self.put(x, y, "bunting")
                            else:
                                part = "l" if i == 0 else ("r" if i == w - 1 else "m")
                                self.put(x, y, f"{kind}_{part}")
                        c += w + 2
                        continue
                elif self._open_sky(c, r):
                    self.put(c, r, kind)
                c += 1
        if "moon" in self.frames:
            for _ in range(20):
                c, r = self.rng.randrange(2, self.C - 2), self.rng.randrange(1, 4)
                if self._open_sky(c, r):
                    self.put(c, r, "moon")
                    break
        if "mist_m" in self.frames and hasattr(self, "hill_top"):
            c = 1
            while c < self.C - 5:
                r = self.hill_top[c] - 1
                if self.rng.random() < 0.15:
                    w = self.rng.randrange(3, 6)
                    cells = [(x, self.hill_top[c] - 1) for x in range(c, c + w)]
                    if all(self.free(x, y) and self.back[y][x] is None for x, y in cells):
                        for i, (x, y) in enumerate(cells):
                            part = "l" if i == 0 else ("r" if i == w - 1 else "m")
                            self.put(x, y, f"mist_{part}")
                        c += w + 3
                        continue
                c += 1

    def _open_sky(self, c, r):
        """Free air well away from anything standing or drawn."""
        if not self.free(c, r) or self.back[r][c] is not None:
            return False
        for dc in (-1, 0, 1):
            for dr in (-1, 0, 1, 2):
                x, y = c + dc, r + dr
                if self.inside(x, y) and (not self.is_air(x, y) or self.shown(x, y) is not None):
                    return False
        return True

    def _trees(self, chance):
        c = 2
        while c < self.C - 3:
            r = self._flat(c, 2, 3)
            if r is not None and self.rng.random() < chance * 0.25:
                cells = [(c, r - 2), (c + 1, r - 2), (c, r - 1), (c + 1, r - 1), (c, r), (c + 1, r)]
                for (x, y), name in zip(cells, tiles.TREE):
                    self.put(x, y, name)
                c += self.rng.randrange(4, 9)
            else:
                c += 1

    def _hangs(self):
        lk = self.look
        if not lk.hang:
            return
        names = [n for n, _w in lk.hang]
        weights = [w for _n, w in lk.hang]
        for r in range(1, self.R):
            for c in range(1, self.C - 1):
                above_solid = self.filled[r - 1][c] and self.g[r - 1][c] != "K" and not self.solidish(c, r)
                above_ledge = self.is_ledge(c, r - 1) or (lk.fringe and self.F[r - 1][c] == lk.fringe)
                if not (above_solid or above_ledge) or not self.free(c, r):
                    continue
                if self.rng.random() >= lk.hang_density:
                    continue
                stack = self.rng.choices(names, weights)[0]
                cells = [(c, r + i) for i in range(len(stack))]
                if all(self.free(x, y) for x, y in cells) and self.free(c, r + len(stack)):
                    for (x, y), name in zip(cells, stack):
                        self.put(x, y, name)

    def _ground_props(self):
        lk = self.look
        if not lk.ground:
            return
        names = [n for n, _w in lk.ground]
        weights = [w for _n, w in lk.ground]
        for r in range(self.R - 1, 0, -1):
            for c in range(1, self.C - 1):
                if not self.surface(c, r) or self.rng.random() >= lk.ground_density:
                    continue
                stack = self.rng.choices(names, weights)[0]
                cells = [(c, r - i) for i in range(len(stack))]
                if all(self.free(x, y) for x, y in cells) and \
                        (len(stack) == 1 or self.free(c, r - len(stack))):
                    for (x, y), name in zip(cells, stack):
                        self.put(x, y, name)

    def _wall_props(self):
        lk = self.look
        names = [n for n, _w in lk.wall]
        weights = [w for _n, w in lk.wall]
        for r in range(1, self.R - 1):
            for c in range(1, self.C - 1):
                if self.rng.random() >= lk.wall_density:
                    continue
                stack = self.rng.choices(names, weights)[0]
                cells = [(c, r - i) for i in range(len(stack))]
                ok = all(self.free(x, y) and self.back[y][x] in ("wall_a", "wall_b", "wall_c")
                         for x, y in cells)
                # never where one stands: keep the cell below free of ground
                ok = ok and self.free(c, r + 1) and not self.surface(c, r)
                if ok:
                    for (x, y), name in zip(cells, stack):
                        self.put(x, y, name)

    # ---- output ------------------------------------------------------------------------------------
    def terrain_rows(self):
        g = [row[:] for row in self.g]
        index = {n: i for i, n in enumerate(self.frames)}
        for r in range(self.R):
            for c in range(self.C):
                if self.F[r][c]:
                    assert g[r][c] == AIR, (self.key, c, r, g[r][c])
                    g[r][c] = tiles.DECOR_CHARS[index[self.F[r][c]]]
        return ["".join(row) for row in g]

    def decor_rows(self):
        index = {n: i for i, n in enumerate(self.frames)}
        out = []
        for row in self.D:
            out.append("".join(AIR if n is None else tiles.DECOR_CHARS[index[n]] for n in row))
        return out


def legend_lines():
    """Legend lines of the tile-only characters: frame i of the room's tileset each."""
    lines = []
    for i, ch in enumerate(tiles.DECOR_CHARS):
        lines.append(f"legend {ch} - tile={i}")
    return lines
