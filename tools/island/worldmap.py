"""The world map: the island's shape, the fifteen region faces and the sea borders.

The island is the land within reach of the map points; each region's face covers the land
nearer to its map point than to any other region's. The sea, and a ring along the room's
edges, is covered by map borders so the cursor stays on land. The room's tiles draw the island
under the faces.
"""

import math

from .geometry import MAP_W, MAP_H, TILE
from . import tables

LAND_REACH = 78   # land extends this far around every map point


def sites():
    """One site per region: the mean of its map points."""
    out = {}
    for region, pts in tables.MAP_POINTS.items():
        out[region] = (sum(p[0] for p in pts) / len(pts), sum(p[1] for p in pts) / len(pts))
    return out


def _wobble(x, y):
    # a fixed ripple along the coast so the island does not look like a row of discs
    return 10 * math.sin(x * 0.045 + y * 0.021) + 7 * math.sin(y * 0.06 - x * 0.013)


def is_land_px(x, y):
    if x < TILE or y < TILE or x >= MAP_W - TILE or y >= MAP_H - TILE:
        return False
    reach = LAND_REACH + _wobble(x, y)
    for pts in tables.MAP_POINTS.values():
        for px, py in pts:
            if (x - px) ** 2 + (y - py) ** 2 <= reach * reach:
                return True
    return False


def land_cells():
    """Cells (16x16) that count as land: every pixel of the cell's inner part is land, so
    a cursor inside a land cell never touches the sea; holes in the land are filled."""
    cols, rows = MAP_W // TILE, MAP_H // TILE
    land = [[False] * cols for _ in range(rows)]
    for r in range(rows):
        for c in range(cols):
            x0, y0 = c * TILE, r * TILE
            land[r][c] = all(is_land_px(x0 + dx, y0 + dy) for dx in (2, 8, 13) for dy in (2, 8, 13))
    # fill enclosed sea
    seen = [[False] * cols for _ in range(rows)]
    stack = [(r, c) for r in range(rows) for c in range(cols)
             if (r in (0, rows - 1) or c in (0, cols - 1)) and not land[r][c]]
    for r, c in stack:
        seen[r][c] = True
    while stack:
        r, c = stack.pop()
        for dr, dc in ((1, 0), (-1, 0), (0, 1), (0, -1)):
            rr, cc = r + dr, c + dc
            if 0 <= rr < rows and 0 <= cc < cols and not seen[rr][cc] and not land[rr][cc]:
                seen[rr][cc] = True
                stack.append((rr, cc))
    for r in range(rows):
        for c in range(cols):
            if not land[r][c] and not seen[r][c]:
                land[r][c] = True
    return land


def region_at(x, y, site_map=None):
    s = site_map or sites()
    best, bd = None, None
    for region, (sx, sy) in s.items():
        d = (x - sx) ** 2 + (y - sy) ** 2
        if bd is None or d < bd:
            best, bd = region, d
    return best


_FACES = {}


def _faces(land):
    """Every land pixel, by the region whose site is nearest: worked out once for all faces."""
    key = tuple(tuple(row) for row in land)
    if key not in _FACES:
        s = sites()
        faces = {}
        for r, row in enumerate(land):
            for c, is_land in enumerate(row):
                if not is_land:
                    continue
                for dy in range(TILE):
                    for dx in range(TILE):
                        x, y = c * TILE + dx, r * TILE + dy
                        faces.setdefault(region_at(x, y, s), set()).add((x, y))
        _FACES[key] = faces
    return _FACES[key]


def face_pixels(region, land=None):
    """The pixels of a region's face: land cells whose points are nearest to its site."""
    land = land or land_cells()
    return set(_faces(land).get(region, ()))


def face_box(pix):
    xs = [p[0] for p in pix]
    ys = [p[1] for p in pix]
    return min(xs), min(ys), max(xs), max(ys)


def border_rows():
    """Terrain rows for the map room: B on sea cells."""
    land = land_cells()
    return ["".join("." if cell else "B" for cell in row) for row in land]


# ---- the map's tiles ----------------------------------------------------------------------

def _path_cells(land, site_cells):
    """Roads between the regions: a spanning tree of the sites (nearest first), each road an L of
    cells over land; roads that would cross the sea are left out."""
    names = list(site_cells)
    joined, edges = {names[0]}, []
    while len(joined) < len(names):
        best = None
        for a in [n for n in names if n in joined]:   # in a fixed order: ties go the same way
            for b in names:
                if b in joined:
                    continue
                (ca, ra), (cb, rb) = site_cells[a], site_cells[b]
                d = abs(ca - cb) + abs(ra - rb)
                if best is None or d < best[0]:
                    best = (d, a, b)
        _d, a, b = best
        joined.add(b)
        edges.append((a, b))
    cells = set()
    for a, b in edges:
        (c0, r0), (c1, r1) = site_cells[a], site_cells[b]
        for corner in ((c1, r0), (c0, r1)):
            route = []
            c, r = c0, r0
            for tc, tr in (corner, (c1, r1)):
                while (c, r) != (tc, tr):
                    route.append((c, r))
                    c += (tc > c) - (tc < c)
                    r += (tr > r) - (tr < r)
            route.append((c1, r1))
            if all(land[rr][cc] for cc, rr in route):
                cells.update(route)
                break
    return cells


def map_tiles():
    """The map room's tile layer: (terrain rows, decor rows). The decor grid draws the sea, the
    beaches and the land of each region; tile-only cells of the terrain grid put roads, woods,
    hills and each region's landmark on the land, and the sea keeps its borders (B)."""
    import random
    from .tiles import MAP_FRAMES, DECOR_CHARS
    land = land_cells()
    rows, cols = len(land), len(land[0])
    index = {n: i for i, n in enumerate(MAP_FRAMES)}
    ch = lambda name: DECOR_CHARS[index[name]]
    rng = random.Random("world map")
    s = sites()

    def is_land(c, r):
        return 0 <= r < rows and 0 <= c < cols and land[r][c]

    decor = [["."] * cols for _ in range(rows)]
    region = [[None] * cols for _ in range(rows)]
    coast = set()
    for r in range(rows):
        for c in range(cols):
            if land[r][c]:
                region[r][c] = region_at(c * TILE + 8, r * TILE + 8, s)
                m = 0
                for bit, (dc, dr) in ((1, (0, -1)), (2, (1, 0)), (4, (0, 1)), (8, (-1, 0))):
                    if not is_land(c + dc, r + dr):
                        m |= bit
                if m:
                    coast.add((c, r))
                    decor[r][c] = ch(f"coast_{m}")
                else:
                    decor[r][c] = ch(f"land_{region[r][c]}_{'ab'[rng.random() < 0.35]}")
            else:
                near = any(is_land(c + dc, r + dr) for dc, dr in ((0, -1), (1, 0), (0, 1), (-1, 0)))
                k = rng.random()
                decor[r][c] = ch("shallow" if near else ("sea_wave" if k < 0.12 else
                                                        ("sea_glint" if k < 0.18 else "sea")))
    terrain = [["." if land[r][c] else "B" for c in range(cols)] for r in range(rows)]
    from .tables import MAP_POINTS
    marks = {}
    for reg, pts in MAP_POINTS.items():
        x, y = pts[0]
        marks[reg] = (x // TILE, y // TILE)
    roads = _path_cells(land, marks) - coast
    for (c, r) in roads:
        m = 0
        for bit, (dc, dr) in ((1, (0, -1)), (2, (1, 0)), (4, (0, 1)), (8, (-1, 0))):
            if (c + dc, r + dr) in roads:
                m |= bit
        if m:
            terrain[r][c] = ch(f"path_{m}")
    from .tiles import MAP_REGIONS
    assert set(MAP_REGIONS) == set(MAP_POINTS)
    overlay = {
        "presklin": ("m_tree", "m_hill"), "emberwick": ("m_dead", "m_crag"),
        "dashvel": ("m_palm", "m_hill"), "ashmere": ("m_dead", "m_hill"),
        "caldry": ("m_crag", "m_hill"), "quillmere": ("m_pine", "m_tree"),
        "wexmoor": ("m_mountain", "m_crag"), "fdolv": ("m_crag", "m_mountain"),
        "quibbard": ("m_palm", "m_hill"), "brassgar": ("m_mountain", "m_crag"),
        "wrenscar": ("m_crag", "m_mountain"), "quolmar": ("m_tree", "m_swamp"),
        "ostrel": ("m_pine", "m_snowpeak"), "lonmere": ("m_pine", "m_stones"),
        "morvak": ("m_crag", "m_volcano"),
    }
    landmark = {
        "presklin": "m_town", "emberwick": "m_volcano", "dashvel": "m_town", "ashmere": "m_lake",
        "caldry": "m_lighthouse", "quillmere": "m_falls", "wexmoor": "m_cave", "fdolv": "m_castle",
        "quibbard": "m_tents", "brassgar": "m_forge", "wrenscar": "m_mountain",
        "quolmar": "m_swamp", "ostrel": "m_snowpeak", "lonmere": "m_stones", "morvak": "m_volcano",
    }
    for reg, (c, r) in marks.items():
        if is_land(c, r):
            terrain[r][c] = ch(landmark[reg])
    for r in range(rows):
        for c in range(cols):
            if terrain[r][c] != "." or (c, r) in coast:
                continue
            if rng.random() < 0.3:
                a, b = overlay[region[r][c]]
                terrain[r][c] = ch(a if rng.random() < 0.7 else b)
    return ["".join(row) for row in terrain], ["".join(row) for row in decor]
