"""Assembles every room of the package from the island's tables and the terrain builder."""

from dataclasses import dataclass, field

from . import records
from . import tables as T
from . import enemies as E
from . import kinds
from .builder import Anchor, Listed, Room, TILE, HEADROOM
from .geometry import (HERO_BOTTOM, HERO_BOX, HERO_ORIGIN, WALKER_BOTTOM, WALKER_BOX,
                       WALKER_ORIGIN, DOOR_SIZE, DOOR_ORIGIN, EXIT_ORIGIN, EXIT_SIZE, KEY_ORIGIN,
                       KEY_SIZE, boss_origin, BOSS_SIZE, MAP_W, MAP_H, SCREEN_W, SCREEN_H,
                       floor_for, ceil_to)
from .regions import style_for, background_for
from . import worldmap
from . import tiles as TL
from .decor import Dresser
from .items import place_items, place_pickups, PICKUP_LIFT, PICKUP_STEP
from .villagers import place_villagers
from . import rivers
from . import patrols as P

VIEW_BORDER = (128, 80)  # keeps the followed object in the middle third of a 384x240 view

TRIGGERS = ("enemy_spawn_trigger_a", "enemy_spawn_trigger_b", "enemy_spawn_trigger_c")


def instance_codes():
    """room -> the creation codes its instances carry, in the order the room lists them: the
    flyer spawners, the villagers, then the ground enemies."""
    out = {}
    for number, rec in sorted(records.RECORDS.items()):
        flyers = [c for c in rec.codes if kinds.flies(c[1])]
        villagers = [(code[0], obj) for obj, _f, _w, *code in rec.villagers if code]
        codes = flyers + villagers + [c for c in rec.codes if c not in flyers]
        if codes:
            out[number] = codes
    return out


def step_money(rf, room, steps):
    """The money on the room's steps, laid out once everything else stands."""
    for x, rise, width, pickup, count in steps:
        top = room.heights[x // TILE] - rise * TILE
        if not pickup or room.cell(x // TILE, top // TILE) != "=":
            continue
        x0 = x + width * TILE // 2 - PICKUP_STEP * (count - 1) // 2
        for i in range(count):
            rf.instances.append(Listed(pickup, x0 + i * PICKUP_STEP, top - PICKUP_LIFT))


SKY_ABOVE_GROUND = 144  # a flyer starts this high over the ground, diving at the hero's height
SKY_CLEAR = 48          # and finds no wall this far above it, nor in its own box


def door_x(number, bx, by, floor):
    """Where the door that the hero arrives through at (bx, by) stands. A standing kind off
    which the sword glances, made by a wave of the room on that arrival, stays there throwing
    ahead of it: the door stands wholly behind it, beside the arrival, so a hero come back to
    leave stands in the door out of its sight and its reach."""
    hero = (bx + HERO_BOX[0] - HERO_ORIGIN[0], by + HERO_BOX[1] - HERO_ORIGIN[1],
            bx + HERO_BOX[2] - HERO_ORIGIN[0], floor - 1)
    right_of_origin = DOOR_SIZE[0] - DOOR_ORIGIN[0] - 1
    for sp, _wave, obj, x, y in T.WAVES:
        kind = kinds.ground_kinds().get(obj)
        if T.SPAWNERS[sp][0] != number or not (kind and kind.stands and kind.sword_proof):
            continue
        box = (x + WALKER_BOX[0] - WALKER_ORIGIN[0], y + WALKER_BOX[1] - WALKER_ORIGIN[1],
               x + WALKER_BOX[2] - WALKER_ORIGIN[0], y + WALKER_BOX[3] - WALKER_ORIGIN[1])
        if box[0] <= hero[2] and hero[0] <= box[2] and box[1] <= hero[3] and hero[1] <= box[3]:
            if obj.endswith("_r"):
                return box[0] - 1 - right_of_origin
            return box[2] + 1 + DOOR_ORIGIN[0]
    return bx


def arrivals_beside_doors():
    """The doors whose arrival door_x leaves beside the door back, not in it."""
    doors = door_rows()
    out = []
    for d in doors:
        back = [r for r in doors if r["room"] == d["dest"] and r["dest"] == d["room"]]
        if d["kind"] == "auto" or not back:
            continue
        bx, by = back[0]["x"], back[0]["y"]
        if door_x(T.ROOM_NUMBERS[d["room"]], bx, by, floor_for(by, HERO_BOTTOM)) != bx:
            out.append(back[0]["obj"])
    return out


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


@dataclass
class RoomFile:
    number: int
    name: str
    width: int
    height: int
    background: int
    creation: str = ""
    view_follow: str = "obj_player"
    rows: list = field(default_factory=list)
    decor: list = field(default_factory=list)       # the decor grid (tiles only)
    tileset: str = ""
    instances: list = field(default_factory=list)   # Listed, in file order
    comment: str = ""
    notes: list = field(default_factory=list)

    def text(self):
        out = []
        if self.comment:
            for line in self.comment.splitlines():
                out.append("# " + line if line else "#")
        out.append(f"room {self.number} {self.name}")
        out.append(f"size {self.width} {self.height}")
        out.append("speed 60")
        out.append(f"background 0x{self.background:06X}")
        follow = f" follow={self.view_follow} border={VIEW_BORDER[0]},{VIEW_BORDER[1]}" \
            if self.view_follow else ""
        out.append(f"view 0 {SCREEN_W} {SCREEN_H}{follow}")
        if self.creation:
            out.append(f"creation {self.creation}")
        if self.tileset:
            out.append(f"tileset {self.tileset}")
        if self.rows:
            out.append("terrain")
            out.extend(self.rows)
            out.append("end")
        if self.decor:
            out.append("decor")
            out.extend(self.decor)
            out.append("end")
        for li in self.instances:
            fields = ""
            for k, v in li.fields.items():
                if isinstance(v, float) and v.is_integer():
                    v = int(v)
                fields += f" {k}={v}"
            out.append(f"instance {li.obj} {fmt(li.x)} {fmt(li.y)}{fields}")
        return "\n".join(out) + "\n"


def fmt(v):
    return str(int(v)) if float(v).is_integer() else f"{v:g}"


def door_rows():
    return [dict(obj=d[0], room=d[1], dest=d[2], x=d[3], y=d[4], facing=d[5], kind=d[6])
            for d in T.DOORS]


def build_area(number):
    name = T.ROOM_NAMES[number]
    region = T.ROOM_REGION[number]
    rec = records.RECORDS[number]
    doors = door_rows()
    notes = []
    anchors = []
    door_points = {}   # door object -> (x, floor)
    used_points = {}
    # doors: each stands where the hero arrives through the door that leads back
    for d in doors:
        if d["room"] != name or d["kind"] == "auto":
            continue
        back = [r for r in doors if r["room"] == d["dest"] and r["dest"] == name]
        if not back:
            notes.append(f"{d['obj']}: no door leads back from {d['dest']}")
            continue
        bx, by = back[0]["x"], back[0]["y"]
        if (bx, by) in used_points:
            notes.append(f"{d['obj']}: its arrival point ({bx}, {by}) is also the arrival point "
                         f"of {used_points[(bx, by)]}'s way back; placed apart")
            continue
        used_points[(bx, by)] = d["obj"]
        f = floor_for(by, HERO_BOTTOM)
        dx = door_x(number, bx, by, f)
        # the ground runs under the whole door where it stands aside
        half = max(dict(rec.door_ground).get(d["obj"], 24), abs(dx - bx) + DOOR_ORIGIN[0])
        anchors.append(Anchor(bx, f, half, d["obj"], "door"))
        door_points[d["obj"]] = (dx, f)
    for x, f in rec.floor_points:
        anchors.append(Anchor(x, f, 16, f"floor {x}", "point"))
    # arrivals of faces and raft doors
    for face in T.FACES:
        if face[2] == number:
            anchors.append(Anchor(face[3], floor_for(face[4], HERO_BOTTOM), 16, face[0], "arrival"))
    for d in doors:
        if d["kind"] == "auto" and T.ROOM_NUMBERS[d["dest"]] == number:
            anchors.append(Anchor(d["x"], floor_for(d["y"], HERO_BOTTOM), 16, d["obj"], "arrival"))
    # what the waves create on the ground, and where flyers fly
    tops = []
    flyer_points = []   # the ground leaves these open
    max_x = max([a.x for a in anchors] + [0])
    for sp, wave, obj, x, y in T.WAVES:
        if T.SPAWNERS[sp][0] != number:
            continue
        max_x = max(max_x, x)
        if kinds.flies(obj):
            tops.append((x // TILE, y))
            flyer_points.append((x, y))
        elif obj in TRIGGERS:
            anchors.append(Anchor(x, floor_for(y, HERO_BOTTOM), 16, f"{sp}:{obj}", "trigger"))
        elif obj.startswith("obj_autodoor"):
            tops.append((x // TILE, y))
        else:
            anchors.append(Anchor(x, floor_for(y, WALKER_BOTTOM), 16, f"{sp}:{obj}", "enemy"))
    for room_no, obj, x, y in T.CREATED_AT:
        if room_no != number:
            continue
        if obj.startswith("obj_tt_"):
            anchors.append(Anchor(x, floor_for(y, EXIT_SIZE[1] - 1 - EXIT_ORIGIN[1]), 24, obj, "exit"))
        elif obj.startswith("obj_key_"):
            anchors.append(Anchor(x, floor_for(y, KEY_SIZE[1] - 1 - KEY_ORIGIN[1]), 16, obj, "key"))
        else:
            anchors.append(Anchor(x, floor_for(y, BOSS_SIZE[1] - 1 - boss_origin(obj)[1]), 32, obj,
                                  "boss"))
    river = rivers.river_for(number, rec)
    if river:
        max_x = max(max_x, river.x1 + 2 * TILE)
    max_x = max([max_x] + [a.x for a in anchors])
    max_floor = max([a.floor for a in anchors] + [SCREEN_H - 2 * TILE])
    min_w = 432 if number in T.WIDE_ROOMS else SCREEN_W
    if not rec.one_screen:
        min_w = max(min_w, 640)
    width = max(min_w, ceil_to(max_x + 56))
    height = max(SCREEN_H, ceil_to(max_floor + TILE, SCREEN_H))
    if river:
        # the water of a raft room runs below the rafts; make sure there is room for it
        height = max(height, ceil_to((river.kill_row + 1) * TILE, SCREEN_H))
    look = rec.look or region
    style = style_for(number, region, indoors=bool(rec.look))
    if river:
        style = rivers.river_style(style, river)
    room = Room(width, height, style)
    if river:
        anchors.extend(rivers.bank_anchors(river, width))
        room.ledge_above = river.bank
    arena = boss_arena(rec.boss, width, height, style, anchors)
    for a in anchors:
        if a.kind == "door":
            for x in {a.x, door_points[a.tag][0]}:
                c0, c1 = room.col_range(x, 16)
                room.reserved.update(range(c0, c1 + 1))
    ground, ledges = room.lay_ground(
        [a for a in anchors if not (river and rivers.in_water(river, a))], flyer_points)
    if river:
        rivers.lay_river(room, river, anchors)
    if rec.crossing:
        carve_crossing(room, anchors, notes)
    room.lay_ledges(ledges)
    if river:
        rivers.finish_river(room, river)
    room.lay_cliff_ladders()
    cellar = carve_cellar(room, anchors, rec.cellar[0], notes) if rec.cellar else None
    sky = []
    for obj, frac in rec.sky:
        spot = sky_spot(room, int(width * frac), [a.x for a in anchors], [x for _o, x, _y in sky])
        if spot:
            sky.append((obj, spot[0], spot[1]))
            tops.append((spot[0] // TILE, spot[1]))
        else:
            notes.append(f"{obj}: no open sky for it")
    keep = []
    for a in anchors:
        keep.append((a.x - 40, a.floor - 112, a.x + 40, a.floor))
    if arena:
        keep.append((arena.x - arena.half, arena.floor - ARENA_HEADROOM, arena.x + arena.half,
                     arena.floor))
        tops.extend((c, arena.floor - ARENA_HEADROOM + 48)
                    for c in range(arena.cols[0], arena.cols[1] + 1))
    for c, y in tops:
        keep.append((c * TILE - 32, y - 32, c * TILE + 48, y + 32))
    if style.bumps or style.ramps:
        room.scatter_ledges(keep)
    for step in rec.steps:
        if room.lay_steps([step[:3]], keep):
            notes.append(f"step at {step[0]}: no free flat ground under it")
    room.lay_ceiling(tops)
    room.lay_walls()

    rf = RoomFile(number, name, width, height, background_for(look, region))
    entry = T.REGION_ENTRY.get(region)
    if entry and entry[0] == number:
        rf.creation = f"{name}_create"
    rf.instances.extend(room.listed)
    avoid = [a.x for a in anchors]
    if arena:
        place_boss(rf, room, rec, arena)
    # doors, then the boulders over them
    for a in anchors:
        if a.kind == "door":
            rf.instances.append(Listed(a.tag, door_points[a.tag][0], a.floor))
    for d in doors:
        if d["room"] == name and d["kind"] != "auto" and d["obj"] not in door_points:
            spot = room.free_spot(width // 2, 48, avoid)
            if spot:
                rf.instances.append(Listed(d["obj"], spot[0], spot[1]))
                avoid.append(spot[0])
                door_points[d["obj"]] = spot
    for boulder, door in T.BOULDERS.items():
        if door and door in door_points:
            x, f = door_points[door]
            rf.instances.append(Listed(boulder, x, f))
        elif not door and boulder == rec.loose_boulder:
            spot = room.free_spot(width * 2 // 3, 48, avoid)
            if spot:
                rf.instances.append(Listed(boulder, spot[0], spot[1]))
                avoid.append(spot[0])
                # what it keeps from the hero without a bomb or the glove
                for i, pickup in enumerate(T.SKULL_WALL_HOARD):
                    rf.instances.append(Listed(pickup, spot[0] + 40 + i * 8, spot[1] - 12))
    # region exits
    first_arrival = next((a for a in anchors if a.kind == "arrival"), None)
    for reg, (obj, room_no) in T.PLAIN_EXITS.items():
        if room_no == number:
            near = first_arrival.x if first_arrival else width // 4
            place_on_ground(rf, room, obj, near, avoid, EXIT_ORIGIN, EXIT_SIZE, notes,
                            near_floor=first_arrival.floor if first_arrival else None)
    if rec.unlock_exit:
        x = place_on_ground(rf, room, rec.unlock_exit, width - 96, avoid, EXIT_ORIGIN, EXIT_SIZE,
                            notes)
        if rec.barrier and x is not None:
            # standing on the ground, higher than a jump (its origin is 16 above its bottom)
            spot = room.free_spot(x - 56, 16, avoid, 24)
            if spot:
                rf.instances.append(Listed("wrensk_wh_barrier", spot[0], spot[1] - 16))
                avoid.append(spot[0])
    # keys laid out, and the strike target that makes Emberwick's second key
    for obj in rec.keys:
        place_on_ground(rf, room, obj, width // 2, avoid, KEY_ORIGIN, KEY_SIZE, notes, lift=8)
    if rec.strike_target:
        place_on_ground(rf, room, rec.strike_target, width - 160, avoid, (8, 8), (16, 16), notes,
                        lift=8)
    # wave spawners and the triggers the room places
    for sp, (room_no, letters) in T.SPAWNERS.items():
        if room_no != number:
            continue
        rf.instances.append(Listed(sp, 24, 24))
        for i, letter in enumerate(letters):
            near = width * (i + 1) // (len(letters) + 1)
            place_on_ground(rf, room, f"enemy_spawn_trigger_{letter}", near, avoid, (16, 16),
                            (32, 32), notes)
    # the watcher that places the raft door once the hero has passed its two trigger zones on
    # the way to the raft
    if rec.raft_door_watch:
        rf.instances.append(Listed("autodoor_trigger", 24, 40))
        for letter, frac in (("a", 3), ("b", 2)):
            place_on_ground(rf, room, f"enemy_spawn_trigger_{letter}", width // frac, avoid,
                            (16, 16), (32, 32), notes)
    # the flyer spawners that carry creation codes (the villagers' come with them, after; the
    # ground enemies stand with the others, below)
    for code, obj in rec.codes:
        if kinds.flies(obj):
            rf.instances.append(Listed(obj, width // 2, 48, {"code": code}))
    coded_enemies = [(obj, code) for code, obj in rec.codes if not kinds.flies(obj)]
    flyers = {"spawn_count": rec.sky_flyers} if rec.sky_flyers else {}
    for obj, x, y in sky:
        rf.instances.append(Listed(obj, x, y, dict(flyers)))
    # the ground enemies keep away from where the hero comes in, and from each other
    arrivals = [(a.x, a.floor) for a in anchors if a.kind in ("door", "arrival")]
    standing = []   # (x, floor) of the enemies placed: none crowds another

    # the markers that bound the walkers' stretches: those of the banks stand already
    bank = rivers.bank_turns(room, river) if river and rec.bank_turns else []
    patrol_marks = []
    # the barrier that stands on the ground is a wall to a walker
    room.solid_cells = {(c, r) for li in rf.instances if li.obj == "wrensk_wh_barrier"
                        for c in range((int(li.x) - 8) // TILE, (int(li.x) + 7) // TILE + 1)
                        for r in range((int(li.y) - 48) // TILE, (int(li.y) + 15) // TILE + 1)}

    def markers():
        return [(li.x, li.y) for li in room.listed + rf.instances + bank + patrol_marks
                if li.obj == "obj_turn_marker"]

    def walk_of(x, floor, kept=None, gaps=P.ARRIVAL_GAPS):
        """The walker's patrol from (x, floor), as far from the arrivals as the ground allows."""
        # a wave's walker may be born on another's marker: the marker turns it at once, away
        marks = [m for m in markers() if kept is None or abs(m[0] - x) > TILE + P.BOX_LEFT]
        for gap in gaps:
            way = P.patrol(room, x, floor, arrivals if kept is None else kept, gap, marks)
            if way:
                return way
        return None

    def stand(obj, near, floor, code, keep):
        held = set()   # the columns of stretches too short to patrol
        first = None
        gaps = P.arrival_gaps(obj)

        def score(way, floor):
            # a walking villager's way is its own: a marker on it would turn the villager
            clear = way and not any(x0 < mx + P.MARKER_SIZE and mx < x1 and abs(f - floor) < P.NEAR_FLOOR
                                    for mx, _my in way.markers
                                    for x0, x1, f in room.villager_ways)
            if not way:
                return (False, False, False, -1, -1)
            # a thrower keeps out of throwing reach of the arrivals first, a walker its length
            wide, long = way.gap >= gaps[0], way.length >= P.PATROL_MIN
            return (bool(clear),) + ((wide, long) if gaps[0] == P.THROW_GAP else (long, wide)) \
                + (way.gap, way.length)
        for _try in range(8 if P.walks(obj) else 1):
            spot = None
            saved = set(room.reserved)
            room.reserved |= held
            # closer to the arrivals, then to each other, only in a cramped room
            for apart in (E.MIN_ENEMY_GAP + 16, E.MIN_ENEMY_GAP):
                for gap in (E.ARRIVAL_GAP, E.ARRIVAL_GAP // 2, E.ARRIVAL_GAP // 3):
                    spot = spot or room.free_spot(near, 32, avoid, keep, near_floor=floor,
                                                  far=arrivals + [(x, f, apart)
                                                                  for x, f in standing],
                                                  far_gap=gap)
            room.reserved = saved
            if not spot:
                break
            if not P.walks(obj):
                first = (spot, None)
                break
            # the widest gap from the arrivals that leaves it a good stretch
            way, mark = max(((w, score(w, spot[1])) for w in
                             (walk_of(*spot, gaps=(g,)) for g in gaps)), key=lambda wm: wm[1])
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
        if P.walks(obj):
            if not way or way.length < P.PATROL_MIN:
                notes.append(f"{obj}: a stretch of {way.length if way else 0} pixels to patrol")
            patrol_marks.extend(Listed("obj_turn_marker", mx, my)
                                for mx, my in (way.markers if way else []))
        rf.instances.append(Listed(obj, spot[0], spot[1] - 16, {"code": code} if code else {}))
        avoid.append(spot[0])
        standing.append(spot)

    # the plain ones where they are placed, as close to the rest as it takes
    for obj, frac, *floor in rec.placed:
        if is_villager(obj):
            place_on_ground(rf, room, obj, int(width * frac), avoid, (16, 16), (32, 32), notes,
                            near_floor=floor[0] if floor else None)
        else:
            stand(obj, int(width * frac), floor[0] if floor else None, "", E.ENEMY_GAP // 2)
    # the darkness overlay covers the view wherever it stands
    if rec.dark:
        rf.instances.append(Listed("obj_dark_room", 0, 0))
    if rec.skull_wall:
        place_skull_wall(rf, room, rec.skull_wall, avoid, notes)
    if rec.practice_rope:
        first = next((a for a in anchors if a.kind == "arrival"), None)
        spot = room.free_spot(first.x + 96 if first else width // 2, 16, avoid,
                              near_floor=first.floor if first else None)
        if spot:
            rf.instances.append(Listed("test_rope", spot[0], spot[1]))
            avoid.append(spot[0])
    place_villagers(rf, room, rec, anchors, avoid, notes)
    place_items(rf, room, rec, anchors, avoid, notes, place_on_ground)
    # last, the region's ground enemies, kept away from where the hero comes in (and the rope
    # it practises on); a pit's columns are kept free of ladders only, so an enemy may stand on
    # ground below a hanging pit
    arrivals += [(li.x, li.y) for li in rf.instances if li.obj == "test_rope"]  # the hero stops
    reserved = set(room.reserved)
    room.reserved -= {c for n in room.notes if n[0] == "pit" for c in range(n[1], n[1] + n[2])}
    # the fractions run over the ground where they may stand, so that they spread along it
    ground_xs = sorted({s[0] for s in (room.free_spot(x, 32, [], 0, far=arrivals,
                                                       far_gap=E.ARRIVAL_GAP)
                                       for x in range(0, width, TILE)) if s})
    waved = {obj for sp, _w, obj, _x, _y in T.WAVES if T.SPAWNERS[sp][0] == number}
    # those that carry a code first, in their order and spread over the ground; then the region's
    def along(frac):
        return ground_xs[round(frac * (len(ground_xs) - 1))] if ground_xs else width // 2
    for i, (obj, code) in enumerate(coded_enemies):
        stand(obj, along((i + 1) / (len(coded_enemies) + 1)), None, code, E.ENEMY_GAP)
    for obj, frac in rec.enemies:
        if obj in waved:
            raise ValueError(f"{name}: {obj} comes with a wave of the room already")
        stand(obj, along(frac), None, "", E.ENEMY_GAP)
    room.reserved = reserved
    # the walkers that the waves bring patrol too
    for sp, _w, obj, x, y in T.WAVES:
        if T.SPAWNERS[sp][0] != number or kinds.flies(obj) or obj in TRIGGERS or \
                obj.startswith("obj_autodoor") or not P.walks(obj):
            continue
        # its point is the game's: an arrival that it is born beside is not kept from it
        floor = floor_for(y, WALKER_BOTTOM)
        way = walk_of(x, floor, [(ax, af) for ax, af in arrivals
                                 if abs(ax - x) >= E.PATROL_ARRIVAL_GAP
                                 or abs(af - floor) >= P.NEAR_FLOOR], P.arrival_gaps(obj))
        if way and not way.lo < x < way.hi:
            notes.append(f"{sp}: {obj} at {x} starts beyond its turn")
        if not way or way.length < P.PATROL_MIN:
            notes.append(f"{sp}: {obj} at {x} has a stretch of {way.length if way else 0} "
                         "pixels to patrol")
        patrol_marks.extend(Listed("obj_turn_marker", mx, my) for mx, my in
                            (way.markers if way else []))
    step_money(rf, room, rec.steps)
    # the money and ammunition last, where nothing else stands
    place_pickups(rf, room, rec.pickups, anchors, avoid, notes)
    if cellar:
        lay_cellar_money(rf, cellar, rec.cellar[1])
    if river:
        for obj, x, y in rivers.spawner_points(river, anchors):
            rf.instances.append(Listed(obj, x, y))
        rf.instances.extend(bank)
    rf.instances.extend(m for i, m in enumerate(patrol_marks)
                        if all((m.x, m.y) != (o.x, o.y) for o in patrol_marks[:i]))
    dresser = Dresser(look, room.terrain_rows(), rf.instances, number,
                      raft=rivers.decor_line(river) if river else None).dress()
    if river:
        rivers.sign_raft_door(dresser, river)
    rf.rows = dresser.terrain_rows()
    rf.decor = dresser.decor_rows()
    rf.tileset = TL.LOOKS[look].name
    rf.notes = notes + [str(n) for n in room.notes]
    rf.comment = describe(number, name, region)
    return rf, room, anchors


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


def lay_cellar_money(rf, cellar, rows):
    """The cellar's money, in rows on its floor beyond the ladder's foot."""
    span, floor = cellar
    x = (span.start + 5) * TILE
    for kind, count in rows:
        for _ in range(count):
            rf.instances.append(Listed(kind, x, floor - PICKUP_LIFT))
            x += PICKUP_STEP
        x += 2 * TILE


def place_skull_wall(rf, room, wall, avoid, notes):
    """The wall on the ground near one end of the room, its hoard between it and the end wall:
    a dead end that only the broken wall opens (the wall is higher than a jump)."""
    for side in (1, -1):
        end = room.cols - 2 if side == 1 else 1
        r = room.heights[end] // TILE
        run = [end - side * k for k in range(7)]
        if any(c < 1 or c > room.cols - 2 or room.heights[c] // TILE != r or c in room.reserved
               or any(room.cell(c, rr) != "." for rr in range(r - 5, r)) for c in run):
            continue
        x = (end - side * 2) * TILE + (0 if side == 1 else TILE)
        if any(abs(x - a) < 64 for a in avoid):
            continue
        rf.instances.append(Listed(wall, x, r * TILE))
        for i, pickup in enumerate(T.SKULL_WALL_HOARD):
            rf.instances.append(Listed(pickup, x + side * (22 + i * 8), r * TILE - 12))
        room.reserved.update(run[:4])
        avoid.append(x)
        return
    notes.append(f"{wall}: no flat dead end at either end of the room")


ARENA_HALF = 112       # a boss's arena is 224 pixels of flat floor
ARENA_HEADROOM = 160   # kept free above it, for the shots and the jumps
MARKER = 16            # the turn marker's size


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


def place_boss(rf, room, rec, arena):
    """The boss on its arena, turn markers at the arena's ends where it walks, the fortress's
    trap beside its boss's point and a prize hanging over its arena; nothing else is placed
    on the arena."""
    x0, x1 = arena.cols[0] * TILE, (arena.cols[1] + 1) * TILE
    boss = rec.boss
    feet = arena.floor - (BOSS_SIZE[1] - boss_origin(boss)[1])
    if boss == "obj_dashvel_ardwyn_trap":
        rf.instances.append(Listed(boss, arena.x + 64, feet))
    elif boss in T.STILL_BOSSES:
        rf.instances.append(Listed(boss, x1 - 40, feet))
    else:
        rf.instances.append(Listed(boss, arena.x, feet))
    if boss not in T.STILL_BOSSES:
        rf.instances.append(Listed("obj_turn_marker", x0, arena.floor - MARKER))
        rf.instances.append(Listed("obj_turn_marker", x1 - MARKER, arena.floor - MARKER))
    prize = rec.arena_prize
    if prize:
        rf.instances.append(Listed(prize, arena.x - 48, arena.floor - 40))
        # the one floor the falling bell lands on: obj_ramp_solid, upside down so its top is flat
        rf.instances.append(Listed("obj_ramp_solid", arena.x - 48 - TILE, arena.floor + TILE,
                                   {"xscale": 2, "yscale": -1}))
    room.reserved.update(range(arena.cols[0], arena.cols[1] + 1))


def is_villager(obj):
    return obj.startswith("obj_npc_") or obj == "cutscene_man"


def place_on_ground(rf, room, obj, near_x, avoid, origin, size, notes, code="", lift=0,
                    near_floor=None):
    """Puts obj standing on flat ground near near_x (and near_floor); returns its x or None."""
    spot = room.free_spot(near_x, max(32, size[0]), avoid, near_floor=near_floor)
    if not spot:
        notes.append(f"{obj}: no free ground")
        return None
    x, floor = spot
    y = floor - (size[1] - origin[1]) - lift
    fields = {"code": code} if code else {}
    rf.instances.append(Listed(obj, x, y, fields))
    avoid.append(x)
    return x


def describe(number, name, region):
    return f"{name} (room {number}), generated by tools/make_rooms.py; edit the tools, not this file."


# ---- the world map, the credits and the unlock message --------------------------------

def build_map():
    rf = RoomFile(4, "main_menu", MAP_W, MAP_H, 0x1C4C8C)
    rf.creation = "main_menu_create"
    rf.view_follow = "obj_glimstar_cursor"
    rf.rows, rf.decor = worldmap.map_tiles()
    rf.tileset = TL.MAP_TILESET[1]
    rf.comment = "main_menu (room 4), the world map; generated by tools/make_rooms.py."
    # The game's controller lives here: made on the first arrival after the title (a second one,
    # on every later arrival, leaves at once) and made again after the credits removed it. The
    # lockable faces appear at its position. First, so its Create has loaded the slot before the
    # faces and the room's code read it.
    rf.instances.append(Listed("obj_controller", 0, 0))
    rf.instances.append(Listed("obj_map_blank", 0, 0))
    # The cheat watcher and its window's count, shown over the map; its refusal box gives the
    # title menu its cursor back.
    rf.instances.append(Listed("obj_cheat", 0, 0))
    for obj, region, *_rest in T.FACES:
        if obj in T.ALWAYS_OPEN_FACES:
            x, y = T.MAP_POINTS[region][0]
            rf.instances.append(Listed(obj, x, y))
    return rf


def build_credits():
    rf = RoomFile(5, "credits", SCREEN_W, SCREEN_H, 0x000000)
    rf.view_follow = ""
    rf.comment = "credits (room 5): the ending's fades create the pieces that scroll here."
    # the ending's background, which leaves once the ending is over
    rf.instances.append(Listed("cs_ending_bg", 0, 0))
    return rf


def build_unlock_message():
    rf = RoomFile(79, "unlock_message", SCREEN_W, SCREEN_H, 0x101830)
    rf.view_follow = ""
    rf.comment = "unlock_message (room 79): the message about what beating the game unlocked."
    rf.instances.append(Listed("obj_message", SCREEN_W // 2, SCREEN_H // 2))
    return rf
