"""The stretches that the walking enemies patrol, and the turn markers at their ends.

A walker turns only at a wall or on a turn marker; anywhere else it walks on, off a ledge into
a pit or the water, or up to a door where it meets the hero coming in. Each one is given the
flat ground it stands on: from where it stands to a wall (it turns there by itself), to the last
cell before a drop, a slope, a ladder or something in its way, and no closer to an arrival point
than the gap it keeps. A marker stands at each end that is not a wall.
"""

from .geometry import MARKER_SIZE, TILE, WALKER_BOX, WALKER_ORIGIN

BOX_LEFT = WALKER_ORIGIN[0] - WALKER_BOX[0]    # a walker's box reaches this far left of its x ...
BOX_RIGHT = WALKER_BOX[2] - WALKER_ORIGIN[0]   # ... and this far right
PATROL_MIN = 144     # a shorter stretch (nine cells) is a poor place for a walker
NEAR_FLOOR = 3 * TILE  # an arrival this close in height to a walker's floor lies on its way


def _blocked(room, c, r):
    """None where a walker passes over column c on the floor of row r; "wall" where it meets a
    wall there and turns by itself; "edge" where it would walk off its stretch."""
    above = [room.cell(c, rr) for rr in (r - 1, r - 2)]
    if "#" in above or any((c, rr) in getattr(room, "solid_cells", ()) for rr in (r - 1, r - 2)):
        return "wall"
    if room.cell(c, r) not in "#=T" or (c, r) in room.ramp_cells or \
            any(ch != "." for ch in above) or any((c, rr) in room.ramp_cells for rr in (r - 1, r - 2)):
        return "edge"
    return None


def _on_ladder(room, x, floor):
    """The ladder whose columns a marker at x would meet on this floor, or None."""
    for c0, n, top, bottom in room.ladders:
        if x < (c0 + n) * TILE and x + MARKER_SIZE > c0 * TILE and top - TILE <= floor <= bottom:
            return c0, n
    return None


class Patrol:
    """A walker's stretch: the x where it turns at each end and the markers it needs."""

    def __init__(self, lo, hi, markers, gap):
        self.lo, self.hi, self.markers, self.gap = lo, hi, markers, gap

    @property
    def length(self):
        return self.hi - self.lo


def patrol(room, x, floor, arrivals, gap, markers=()):
    """The stretch that a walker standing at x on floor (the ground's top) keeps to: arrivals are
    (x, floor) points it keeps gap pixels from, markers the (x, y) of markers already standing.
    None when it stands within gap of an arrival itself."""
    r = floor // TILE
    if _blocked(room, x // TILE, r) == "wall":
        return None
    near = [ax for ax, af in arrivals if abs(af - floor) < NEAR_FLOOR]
    if any(abs(x - ax) < gap for ax in near):
        return None
    standing = [mx for mx, my in markers if my < floor and my + MARKER_SIZE > floor - 28]
    if any(mx <= x + BOX_RIGHT and x - BOX_LEFT < mx + MARKER_SIZE for mx in standing):
        return None   # a marker under it would turn it as it starts
    ends = []
    for d in (1, -1):
        c = x // TILE
        while _blocked(room, c + d, r) is None:
            c += d
        wall = _blocked(room, c + d, r) == "wall"
        # the marker stands over the cell beyond the last one, where the walker's box only
        # reaches into it; over water or a moving platform's way, on the last cell
        if not wall and c + d not in room.river_cols and c + d not in room.reserved:
            c += d
        if d == 1:
            turn = (c + 1) * TILE - 1 - BOX_RIGHT if wall else c * TILE - BOX_RIGHT
            limits = [ax - gap for ax in near if ax > x] + [mx - BOX_RIGHT for mx in standing
                                                            if mx > x]
        else:
            turn = c * TILE + BOX_LEFT if wall else c * TILE + MARKER_SIZE - 1 + BOX_LEFT
            limits = [ax + gap for ax in near if ax < x] + [mx + MARKER_SIZE - 1 + BOX_LEFT
                                                            for mx in standing if mx < x]
        mark = not wall
        closer = [t for t in limits if (t < turn if d == 1 else t > turn)]
        if closer:
            turn = min(closer) if d == 1 else max(closer)
            # a marker already standing there turns it; an arrival's gap needs one
            mark = not any(turn == (mx - BOX_RIGHT if d == 1 else mx + MARKER_SIZE - 1 + BOX_LEFT)
                           for mx in standing)
        mx = turn + BOX_RIGHT if d == 1 else turn - MARKER_SIZE + 1 - BOX_LEFT
        if mark:
            ladder = _on_ladder(room, mx, floor)
            if ladder:
                # it turns before the ladder, off its foot and top
                c0, n = ladder
                mx = c0 * TILE - MARKER_SIZE if d == 1 else (c0 + n) * TILE
                turn = mx - BOX_RIGHT if d == 1 else mx + MARKER_SIZE - 1 + BOX_LEFT
        ends.append((turn, (mx, floor - MARKER_SIZE) if mark else None))
    (hi, right), (lo, left) = ends
    return Patrol(lo, hi, [m for m in (left, right) if m], gap)
