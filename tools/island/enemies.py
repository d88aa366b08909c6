"""The enemy passes of an area room: the ground enemies it places, standing clear of the hero's
arrivals and of each other, each walker with the stretch it patrols and the turn markers at its
ends, the walkers that its waves bring with theirs. Each room's enemies stand in its record
(records.py); which kinds walk, stand or throw, the game's tables say (kinds.py)."""

from . import kinds
from . import patrols
from . import rivers
from .builder import Listed
from .geometry import TILE, WALKER_BOTTOM, floor_for
from .placing import is_villager, place_on_ground
from .villagers import NPC_ORIGIN, NPC_SIZE

# A placed enemy keeps this far from the points where the hero arrives, so that it does not
# meet a hero who has just come in.
ARRIVAL_GAP = 96
# ... and this far from each other and from everything else placed on the ground, where the
# ground allows; never closer than MIN_ENEMY_GAP to another enemy (the checker holds that).
ENEMY_GAP = 80
MIN_ENEMY_GAP = 48
# A walker's patrol turns this far from an arrival point at the closest (farther where its
# ground allows); the checker holds that.
PATROL_ARRIVAL_GAP = ARRIVAL_GAP // 3
# The gaps from the arrival points that a walker's turns keep, the widest its ground allows:
# the placement's, half of it, and the least that the checker holds. Those that throw as they
# walk keep out of their sight's reach of an arrival (192 pixels ahead) where they can, so that
# a hero who comes in is not met by a throw.
ARRIVAL_GAPS = (ARRIVAL_GAP, ARRIVAL_GAP // 2, PATROL_ARRIVAL_GAP)
THROW_GAP = 208


def arrival_gaps(obj):
    return ((THROW_GAP,) if kinds.ground_kind(obj).throws_as_it_walks else ()) + ARRIVAL_GAPS


def prepare(area):
    """What the enemies keep away from: where the hero comes in, each other, the markers that
    stand already (the banks') and the barrier, which is a wall to a walker."""
    room, rf = area.room, area.rf
    area.arrivals = [(a.x, a.floor) for a in area.anchors if a.kind in ("door", "arrival")]
    area.standing = []   # (x, floor) of the enemies placed: none crowds another
    area.bank = rivers.bank_turns(room, area.river) if area.river and area.record.bank_turns \
        else []
    area.patrol_marks = []
    room.solid_cells = {(c, r) for li in rf.instances if li.obj == "wrensk_wh_barrier"
                        for c in range((int(li.x) - 8) // TILE, (int(li.x) + 7) // TILE + 1)
                        for r in range((int(li.y) - 48) // TILE, (int(li.y) + 15) // TILE + 1)}


def place_placed(area):
    """The record's plain placements where they are placed, as close to the rest as it takes."""
    for obj, frac, *floor in area.record.placed:
        near, near_floor = int(area.width * frac), floor[0] if floor else None
        if is_villager(obj):
            place_on_ground(area.rf, area.room, obj, near, area.avoid, NPC_ORIGIN, NPC_SIZE,
                            area.notes, near_floor=near_floor)
        else:
            stand(area, obj, near, near_floor, "", ENEMY_GAP // 2)


def place_ground_enemies(area):
    """Last, the ground enemies that carry codes, in their order, and the region's, each near
    its part of the ground where enemies may stand, kept away from where the hero comes in and
    from the rope it practises on; a pit's columns are kept free of ladders only, so an enemy
    may stand on ground below a hanging pit."""
    room, width = area.room, area.width
    area.arrivals += [(li.x, li.y) for li in area.rf.instances if li.obj == "test_rope"]
    reserved = set(room.reserved)
    room.reserved -= {c for n in room.notes if n[0] == "pit" for c in range(n[1], n[1] + n[2])}
    # the fractions run over the ground where they may stand, so that they spread along it
    ground_xs = sorted({s[0] for s in (room.free_spot(x, 32, [], 0, far=area.arrivals,
                                                       far_gap=ARRIVAL_GAP)
                                       for x in range(0, width, TILE)) if s})

    def along(frac):
        return ground_xs[round(frac * (len(ground_xs) - 1))] if ground_xs else width // 2
    coded = [(obj, code) for code, obj in area.record.codes if not kinds.flies(obj)]
    for i, (obj, code) in enumerate(coded):
        stand(area, obj, along((i + 1) / (len(coded) + 1)), None, code, ENEMY_GAP)
    waved = {obj for _sp, _w, obj, _x, _y in area.waves}
    for obj, frac in area.record.enemies:
        if obj in waved:
            raise ValueError(f"{area.name}: {obj} comes with a wave of the room already")
        stand(area, obj, along(frac), None, "", ENEMY_GAP)
    room.reserved = reserved


def patrol_wave_walkers(area):
    """The walkers that the waves bring patrol too, from the game's point: an arrival that one
    is born beside is not kept from it."""
    for sp, _w, obj, x, y in area.waves:
        kind = kinds.ground_kinds().get(obj)
        if not kind or not kind.walks:
            continue
        floor = floor_for(y, WALKER_BOTTOM)
        way = walk_of(area, x, floor, [(ax, af) for ax, af in area.arrivals
                                       if abs(ax - x) >= PATROL_ARRIVAL_GAP
                                       or abs(af - floor) >= patrols.NEAR_FLOOR],
                      arrival_gaps(obj))
        if way and not way.lo < x < way.hi:
            area.notes.append(f"{sp}: {obj} at {x} starts beyond its turn")
        if not way or way.length < patrols.PATROL_MIN:
            area.notes.append(f"{sp}: {obj} at {x} has a stretch of {way.length if way else 0} "
                              "pixels to patrol")
        area.patrol_marks.extend(Listed("obj_turn_marker", mx, my) for mx, my in
                                 (way.markers if way else []))


def list_markers(area):
    """The banks' markers, then the patrols' (one where two patrols end on the same spot)."""
    marks = area.patrol_marks
    area.rf.instances.extend(area.bank)
    area.rf.instances.extend(m for i, m in enumerate(marks)
                             if all((m.x, m.y) != (o.x, o.y) for o in marks[:i]))


def markers(area):
    return [(li.x, li.y) for li in area.room.listed + area.rf.instances + area.bank +
            area.patrol_marks if li.obj == "obj_turn_marker"]


def walk_of(area, x, floor, kept=None, gaps=ARRIVAL_GAPS):
    """The walker's patrol from (x, floor), as far from the arrivals as the ground allows."""
    # a wave's walker may be born on another's marker: the marker turns it at once, away
    marks = [m for m in markers(area) if kept is None or abs(m[0] - x) > TILE + patrols.BOX_LEFT]
    for gap in gaps:
        way = patrols.patrol(area.room, x, floor, area.arrivals if kept is None else kept, gap,
                             marks)
        if way:
            return way
    return None


def stand(area, obj, near, floor, code, keep):
    """Stands the enemy on free ground near near (and floor), a walker where its stretch is long
    enough and clear of the walking villagers' ways, one that throws as it walks out of throwing
    reach of the arrivals where it can."""
    room, avoid, notes = area.room, area.avoid, area.notes
    walks = kinds.ground_kind(obj).walks
    held = set()   # the columns of stretches too short to patrol
    first = None
    gaps = arrival_gaps(obj)

    def score(way, floor):
        # a walking villager's way is its own: a marker on it would turn the villager
        clear = way and not any(x0 < mx + patrols.MARKER_SIZE and mx < x1
                                and abs(f - floor) < patrols.NEAR_FLOOR
                                for mx, _my in way.markers
                                for x0, x1, f in room.villager_ways)
        if not way:
            return (False, False, False, -1, -1)
        # a thrower keeps out of throwing reach of the arrivals first, a walker its length
        wide, long = way.gap >= gaps[0], way.length >= patrols.PATROL_MIN
        return (bool(clear),) + ((wide, long) if gaps[0] == THROW_GAP else (long, wide)) \
            + (way.gap, way.length)
    for _try in range(8 if walks else 1):
        spot = None
        saved = set(room.reserved)
        room.reserved |= held
        # closer to the arrivals, then to each other, only in a cramped room
        for apart in (MIN_ENEMY_GAP + 16, MIN_ENEMY_GAP):
            for gap in (ARRIVAL_GAP, ARRIVAL_GAP // 2, ARRIVAL_GAP // 3):
                spot = spot or room.free_spot(near, 32, avoid, keep, near_floor=floor,
                                              far=area.arrivals + [(x, f, apart)
                                                                   for x, f in area.standing],
                                              far_gap=gap)
        room.reserved = saved
        if not spot:
            break
        if not walks:
            first = (spot, None)
            break
        # the widest gap from the arrivals that leaves it a good stretch
        way, mark = max(((w, score(w, spot[1])) for w in
                         (walk_of(area, *spot, gaps=(g,)) for g in gaps)), key=lambda wm: wm[1])
        if not first or mark > first[2]:
            first = (spot, way, mark)
        if mark[:3] == (True, True, True):
            break
        lo, hi = (way.lo, way.hi) if way else (spot[0], spot[0])
        held.update(range(lo // TILE - 1, hi // TILE + 2))
    if not first:
        notes.append(f"{obj}: no free ground")
        return
    spot, way = first[:2]
    if way and way.lo < way.hi - 1:
        # it starts between its turns, off the markers
        spot = (min(max(spot[0], way.lo + 1), way.hi - 1), spot[1])
    if walks:
        if not way or way.length < patrols.PATROL_MIN:
            notes.append(f"{obj}: a stretch of {way.length if way else 0} pixels to patrol")
        area.patrol_marks.extend(Listed("obj_turn_marker", mx, my)
                                 for mx, my in (way.markers if way else []))
    area.rf.instances.append(Listed(obj, spot[0], spot[1] - WALKER_BOTTOM - 1,
                                    {"code": code} if code else {}))
    avoid.append(spot[0])
    area.standing.append(spot)
