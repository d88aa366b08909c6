"""The world map: the island's shape, the fifteen region faces and the sea borders.

The island is the land within reach of the map points; each region's face covers the land
nearer to its map point than to any other region's. The sea, and a ring along the room's
edges, is covered by map borders so the cursor stays on land.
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


def face_pixels(region, land=None):
    """The pixels of a region's face: land cells whose points are nearest to its site."""
    land = land or land_cells()
    s = sites()
    pix = set()
    for r, row in enumerate(land):
        for c, is_land in enumerate(row):
            if not is_land:
                continue
            for dy in range(TILE):
                for dx in range(TILE):
                    x, y = c * TILE + dx, r * TILE + dy
                    if region_at(x, y, s) == region:
                        pix.add((x, y))
    return pix


def face_box(pix):
    xs = [p[0] for p in pix]
    ys = [p[1] for p in pix]
    return min(xs), min(ys), max(xs), max(ys)


def border_rows():
    """Terrain rows for the map room: B on sea cells."""
    land = land_cells()
    return ["".join("." if cell else "B" for cell in row) for row in land]
