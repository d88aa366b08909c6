"""Assembles every room of the package from the island's tables and the terrain builder."""

from dataclasses import dataclass, field

from . import tables as T
from . import enemies as E
from . import kinds
from .builder import Anchor, Listed, Room, Style, TILE, HEADROOM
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
from . import villagers as V
from . import rivers
from . import patrols as P

VIEW_BORDER = (128, 80)  # keeps the followed object in the middle third of a 384x240 view

TRIGGERS = ("enemy_spawn_trigger_a", "enemy_spawn_trigger_b", "enemy_spawn_trigger_c")
ENDING_ROOM = 76  # morvaks_lair_area_7: the princess and the gong

# Instance creation codes: room -> list of (code, object, where). The order is the order in
# which the room lists them (the codes' "first", "second" follow it).
INSTANCE_CODES = {
    24: [("pickup_rubie_5", "obj_sidesteppers_l"), ("pickup_rubie_5", "obj_sidesteppers_r")],
    25: [("pickup_rubie_5", "obj_sidesteppers_r"), ("pickup_rubie_5", "obj_sidesteppers_l")],
    27: [("pickup_none", "obj_hurlok_l"), ("pickup_none", "obj_hurlok_r"),
         ("pickup_rubie_10", "obj_oozelings_l")],
    38: [("pickup_rubie_10", "obj_stoneguard_r"), ("pickup_rubie_10", "obj_stoneguard_l"),
         ("pickup_rubie_10", "obj_bonewight_r"), ("pickup_rubie_10", "obj_stoneguard_l"),
         ("pickup_rubie_10", "obj_bonewight_l")],
    39: [("pickup_key_fdolv_area_3", "obj_stoneguard_l")],
    46: [("spawn_count_2", "flying_enemy_spawn_gryfel_small_left")],
    49: [("pickup_rubie_1", "obj_bots_r"),
         ("pickup_rubie_1", "obj_bots_l"), ("pickup_rubie_1", "obj_bots_r"),
         ("pickup_rubie_1", "obj_bots_l")],
    53: [("pickup_rubie_1", "obj_ants_r"), ("pickup_rubie_1", "obj_ants_l"),
         ("pickup_rubie_1", "obj_ants_r"), ("pickup_rubie_1", "obj_ants_r")],
    57: [("pickup_key_quolmar_area_2", "obj_webdrop_l"), ("pickup_rubie_5", "obj_worms_r"),
         ("pickup_rubie_5", "obj_worms_l"), ("pickup_rubie_5", "obj_worms_r")],
}


def _listing_order(room, codes):
    """A room lists its coded instances as build_area places them: the flyer spawners, the
    villagers (whose codes stand in their own table), then the ground enemies."""
    flyers = [c for c in codes if c[1].startswith("flying_enemy_spawn_")]
    villagers = [(code[0], obj) for obj, _f, _w, *code in V.ROOM_VILLAGERS.get(room, []) if code]
    return flyers + villagers + [c for c in codes if c not in flyers]


INSTANCE_CODES = {r: _listing_order(r, INSTANCE_CODES.get(r, []))
                  for r in sorted(set(INSTANCE_CODES) | set(V.ROOM_VILLAGERS))
                  if _listing_order(r, INSTANCE_CODES.get(r, []))}
# Placed without a code, near a fraction of the room's width (and near a floor's height where one
# is given): the viewer figure, and the left-facing stationary thrower of
# presklin_area_2, facing the house door, whose death brings its spawner's replacement; the heavy
# kinds in their regions: fire bonewights in Emberwick and the lair, standing squidlets by the
# falls' and the lair's water, cragsaurs and gripshades in Quolmar, Ostrel and the lair, none in a
# boss's room. The standing kinds that face left stand in the right part of their room, watching
# the way the hero comes; the one in Ressa's area stands at its far end, watching the door from
# beyond the reach of its fire.
PLAIN_PLACEMENTS = {
    6: [("cutscene_man", 0.5)],
    7: [("obj_hurlok_throw_stat_l", 0.31)],
    13: [("obj_fire_bonewight_l", 0.55), ("obj_fire_bonewight_stat_l", 0.85)],
    14: [("obj_fire_bonewight_stat_r", 0.08)],
    73: [("obj_fire_bonewight_stat_r", 0.05), ("obj_fire_bonewight_r", 0.65)],
    27: [("obj_squidlet_stationary", 0.8)],
    70: [("obj_squidlet_stationary", 0.84, 176)],
    59: [("obj_cragsaurs_l", 0.7)],
    65: [("obj_cragsaurs_r", 0.4)],
    64: [("obj_gripshade", 0.5)],
    74: [("obj_gripshade", 0.45), ("obj_cragsaurs_l", 0.75)],
}

# The flyer spawners that no wave makes, in the open sky of rooms of their regions (the dark kinds
# in the dark rooms): object, near a fraction of the room's width.
SKY_PLACEMENTS = {
    18: [("flying_enemy_spawn_gryfel_right", 0.3)],
    24: [("flying_enemy_spawn_gryfel_left", 0.4)],
    # one in each of the pass's two high rooms: two at once keep a hero whose sword glances off
    # them from the key of the third
    64: [("flying_enemy_spawn_cinderwyrm_left", 0.8)],
    65: [("flying_enemy_spawn_cinderwyrm_right", 0.4)],
    29: [("flying_enemy_spawn_duskbat_right", 0.35)],
    50: [("flying_enemy_spawn_shadewisp_yellow_right", 0.3),
         ("flying_enemy_spawn_shadewisp_yellow_left", 0.7)],
    54: [("flying_enemy_spawn_shadewisp_green_right", 0.3),
         ("flying_enemy_spawn_shadewisp_green_left", 0.7)],
    56: [("flying_enemy_spawn_red_stingwing_right", 0.3),
         ("flying_enemy_spawn_red_stingwing_left", 0.7)],
    59: [("flying_enemy_spawn_purple_Stingwing_right", 0.3),
         ("flying_enemy_spawn_purple_Stingwing_left", 0.7)],
    34: [("flying_enemy_spawn_flying_fish_right", 0.3), ("flying_enemy_spawn_flying_fish_left", 0.8),
         ("flying_enemy_spawn_glowmote_right", 0.55)],
    35: [("flying_enemy_spawn_glowmote_left", 0.7), ("flying_enemy_spawn_flying_snake_right", 0.1),
         ("flying_enemy_spawn_flying_snake_left", 0.9)],
    36: [("flying_enemy_spawn_wingfiend_right", 0.25), ("flying_enemy_spawn_wingfiend_left", 0.75),
         ("flying_enemy_spawn_gargoyles_right", 0.5)],
    74: [("flying_enemy_spawn_gargoyles_left", 0.75), ("flying_enemy_spawn_cryptwisps_right", 0.25),
         ("flying_enemy_spawn_cryptwisps_left", 0.5)],
}
# Ledges a room's design stands over its ground (nothing else is placed on them): room -> (x,
# cells above the ground, cells wide, the money on it and how many). Presklin's are pairs of steps, each a
# short jump above the one below it, with money on the upper one.
STEPS = {
    8: [(512, 2, 3, None, 0), (560, 4, 3, "obj_rubie_1", 3)],
    10: [(176, 2, 3, None, 0), (224, 4, 2, "obj_rubie_1", 2)],
}


def step_money(rf, room, number):
    """The money on the room's steps, laid out once everything else stands."""
    for x, rise, width, pickup, count in STEPS.get(number, []):
        top = room.heights[x // TILE] - rise * TILE
        if not pickup or room.cell(x // TILE, top // TILE) != "=":
            continue
        x0 = x + width * TILE // 2 - PICKUP_STEP * (count - 1) // 2
        for i in range(count):
            rf.instances.append(Listed(pickup, x0 + i * PICKUP_STEP, top - PICKUP_LIFT))


# Doors whose ground runs wider than the door: the boulder of Wexmoor's ledge takes ten bombs
# while the cave's flyer dives at the hero, so the ledge leaves room to be knocked back on.
STANDING_ROOM = {"obj_door_wexmoor_caves_area_1_to_area_4": 56}

# Rooms whose sky spawners release only this many flyers each: Wexmoor's caves come before the
# brightest lantern, which alone shows their dark kinds, so they are felt there rather than seen.
SKY_FLYERS = {34: 1, 35: 1, 36: 1}

# Floor points that shape a room where no door or wave asks for ground: (x, floor's top). The
# ice cave of Wexmoor falls away on both sides of its door, high under the room's top.
FLOOR_POINTS = {35: [(64, 160), (512, 176)]}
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
        half = max(STANDING_ROOM.get(d["obj"], 24), abs(dx - bx) + DOOR_ORIGIN[0])
        anchors.append(Anchor(bx, f, half, d["obj"], "door"))
        door_points[d["obj"]] = (dx, f)
    for x, f in FLOOR_POINTS.get(number, []):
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
    river = rivers.river_for(number)
    if river:
        max_x = max(max_x, river.x1 + 2 * TILE)
    max_x = max([max_x] + [a.x for a in anchors])
    max_floor = max([a.floor for a in anchors] + [SCREEN_H - 2 * TILE])
    # The ending's room is one screen like the credits room it leaves for, so the ending,
    # made at the view's corner, stays where the credits room's view stands.
    interior = region and number in (7, 17, ENDING_ROOM)
    min_w = 432 if number in T.WIDE_ROOMS else SCREEN_W
    if not interior:
        min_w = max(min_w, 640)
    width = max(min_w, ceil_to(max_x + 56))
    height = max(SCREEN_H, ceil_to(max_floor + TILE, SCREEN_H))
    if river:
        # the water of a raft room runs below the rafts; make sure there is room for it
        height = max(height, ceil_to((river.kill_row + 1) * TILE, SCREEN_H))
    style = style_for(number, region)
    if river:
        style = rivers.river_style(style, river)
    room = Room(width, height, style)
    if river:
        anchors.extend(rivers.bank_anchors(river, width))
        room.ledge_above = river.bank
    arena = boss_arena(number, width, height, style, anchors)
    for a in anchors:
        if a.kind == "door":
            for x in {a.x, door_points[a.tag][0]}:
                c0, c1 = room.col_range(x, 16)
                room.reserved.update(range(c0, c1 + 1))
    ground, ledges = room.lay_ground(
        [a for a in anchors if not (river and rivers.in_water(river, a))], flyer_points)
    if river:
        rivers.lay_river(room, river, anchors)
    if number in T.PLATFORM_CROSSINGS:
        carve_crossing(room, anchors, notes)
    room.lay_ledges(ledges)
    if river:
        rivers.finish_river(room, river)
    room.lay_cliff_ladders()
    cellar = carve_cellar(room, anchors, T.CELLARS[number][0], notes) if number in T.CELLARS \
        else None
    sky = []
    for obj, frac in SKY_PLACEMENTS.get(number, []):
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
    for step in STEPS.get(number, []):
        if room.lay_steps([step[:3]], keep):
            notes.append(f"step at {step[0]}: no free flat ground under it")
    room.lay_ceiling(tops)
    room.lay_walls()

    rf = RoomFile(number, name, width, height, background_for(number, region))
    entry = T.REGION_ENTRY.get(region)
    if entry and entry[0] == number:
        rf.creation = f"{name}_create"
    rf.instances.extend(room.listed)
    avoid = [a.x for a in anchors]
    if arena:
        place_boss(rf, room, number, arena)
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
        elif not door and T.LOOSE_BOULDER_ROOM.get(boulder) == number:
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
    for obj, room_no in T.PLACED_UNLOCK_EXITS.items():
        if room_no == number:
            if number == T.BARRIER_ROOM:
                x = place_on_ground(rf, room, obj, width - 96, avoid, EXIT_ORIGIN, EXIT_SIZE, notes)
                if x is not None:
                    # standing on the ground, higher than a jump (its origin is 16 above its
                    # bottom)
                    spot = room.free_spot(x - 56, 16, avoid, 24)
                    if spot:
                        rf.instances.append(Listed("wrensk_wh_barrier", spot[0], spot[1] - 16))
                        avoid.append(spot[0])
            else:
                place_on_ground(rf, room, obj, width - 96, avoid, EXIT_ORIGIN, EXIT_SIZE, notes)
    # keys laid out, and the strike target that makes Emberwick's second key
    for obj, room_no in T.PLACED_KEYS.items():
        if room_no == number:
            place_on_ground(rf, room, obj, width // 2, avoid, KEY_ORIGIN, KEY_SIZE, notes, lift=8)
    if number == 12:
        place_on_ground(rf, room, "ewick_key_trigger", width - 160, avoid, (8, 8), (16, 16), notes,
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
    # the falls' first area: the watcher that places the raft door once the hero has passed
    # its two trigger zones on the way to the raft
    if number == 26:
        rf.instances.append(Listed("autodoor_trigger", 24, 40))
        for letter, frac in (("a", 3), ("b", 2)):
            place_on_ground(rf, room, f"enemy_spawn_trigger_{letter}", width // frac, avoid,
                            (16, 16), (32, 32), notes)
    # instances that carry creation codes (the villagers' come with them, after)
    # (the ground enemies among them stand with the others, below)
    coded_enemies = []
    for code, obj in INSTANCE_CODES.get(number, []):
        if number == 55 or obj.startswith("obj_npc_"):
            continue
        if obj.startswith("flying_enemy_spawn_"):
            rf.instances.append(Listed(obj, width // 2, 48, {"code": code}))
            continue
        if not is_villager(obj):
            coded_enemies.append((obj, code))
            continue
        place_on_ground(rf, room, obj, width // 3 + len(avoid) * 37 % (width // 2), avoid,
                        (16, 16), (32, 32), notes, code=code)
    flyers = {"spawn_count": SKY_FLYERS[number]} if number in SKY_FLYERS else {}
    for obj, x, y in sky:
        rf.instances.append(Listed(obj, x, y, dict(flyers)))
    # the ground enemies keep away from where the hero comes in, and from each other
    arrivals = [(a.x, a.floor) for a in anchors if a.kind in ("door", "arrival")]
    standing = []   # (x, floor) of the enemies placed: none crowds another

    # the markers that bound the walkers' stretches: those of the banks stand already
    bank = rivers.bank_turns(room, river) if river and number in T.BANK_TURNS else []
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
    for obj, frac, *floor in PLAIN_PLACEMENTS.get(number, []):
        if is_villager(obj):
            place_on_ground(rf, room, obj, int(width * frac), avoid, (16, 16), (32, 32), notes,
                            near_floor=floor[0] if floor else None)
        else:
            stand(obj, int(width * frac), floor[0] if floor else None, "", E.ENEMY_GAP // 2)
    # the darkness overlay covers the view wherever it stands
    if number in T.DARK_ROOMS:
        rf.instances.append(Listed("obj_dark_room", 0, 0))
    for wall, rooms_of in T.SKULL_WALLS.items():
        if number in rooms_of and wall not in PLACED_WALLS:
            place_skull_wall(rf, room, wall, avoid)
    if number == T.PRACTICE_ROPE_ROOM:
        first = next((a for a in anchors if a.kind == "arrival"), None)
        spot = room.free_spot(first.x + 96 if first else width // 2, 16, avoid,
                              near_floor=first.floor if first else None)
        if spot:
            rf.instances.append(Listed("test_rope", spot[0], spot[1]))
            avoid.append(spot[0])
    place_villagers(rf, room, number, anchors, avoid, notes)
    place_items(rf, room, number, anchors, avoid, notes, place_on_ground)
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
    for obj, frac in E.ROOM_ENEMIES.get(number, []):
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
    step_money(rf, room, number)
    # the money and ammunition last, where nothing else stands
    place_pickups(rf, room, number, anchors, avoid, notes)
    if cellar:
        lay_cellar_money(rf, cellar, T.CELLARS[number][1])
    look = TL.look_for(number, region)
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


# The skull walls placed so far in this run, and their rooms.
PLACED_WALLS = {}


def place_skull_wall(rf, room, wall, avoid):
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
        PLACED_WALLS[wall] = rf.number
        return


ARENA_HALF = 112       # a boss's arena is 224 pixels of flat floor
ARENA_HEADROOM = 160   # kept free above it, for the shots and the jumps
MARKER = 16            # the turn marker's size


def boss_arena(number, width, height, style, anchors):
    """The anchor of the boss's arena: flat floor on the lowest screen, as far from the room's
    other points as the room allows (the fortress's at its boss's point)."""
    boss = T.BOSS_ROOMS.get(number)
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


def place_boss(rf, room, number, arena):
    """The boss on its arena, turn markers at the arena's ends where it walks, the fortress's
    trap beside its boss's point and a prize hanging over its arena; nothing else is placed
    on the arena."""
    x0, x1 = arena.cols[0] * TILE, (arena.cols[1] + 1) * TILE
    boss = T.BOSS_ROOMS[number]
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
    prize = T.ARENA_PRIZES.get(number)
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
