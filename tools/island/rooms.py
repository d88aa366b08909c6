"""Assembles every room of the package: an area room from its record (records.py) and the
island's fixed facts (tables.py), pass by pass; the world map, the credits and the unlock
message.

An area room is built by the passes of PASSES in their order, each a named function of the
Area that the passes before it filled in: the anchors (the fixed points that ask for floor) from
the doors, the arrivals, the waves and what the game creates; the room's size and ground; its
furniture, villagers, items, enemies and money; then its decor.
"""

from dataclasses import dataclass, field

from . import anchors
from . import enemies
from . import ground
from . import items
from . import kinds
from . import placing
from . import records
from . import rivers
from . import tables
from . import tiles
from . import villagers
from . import worldmap
from .builder import Anchor, Listed, Room, Style
from .decor import Dresser
from .geometry import MAP_H, MAP_W, SCREEN_H, SCREEN_W
from .regions import background_for

VIEW_BORDER = (128, 80)  # keeps the followed object in the middle third of a 384x240 view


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


@dataclass
class Area:
    """An area room as its passes build it: the facts it starts from, then what each pass adds.
    A test may start one from facts of its own."""
    number: int
    name: str
    region: str
    record: records.Record
    doors: list          # every door row of the island (anchors.door_rows)
    waves: list          # (spawner, wave, object, x, y) that the room's waves create
    faces: list          # (face, x, y) of the world-map faces that arrive here
    created: list        # (object, x, y) that the game creates here
    notes: list = field(default_factory=list)
    anchors: list = field(default_factory=list)
    door_points: dict = field(default_factory=dict)   # door -> (x, floor) where it stands
    tops: list = field(default_factory=list)          # (column, y) kept open above
    flyer_points: list = field(default_factory=list)  # (x, y) the ground leaves open
    # the size pass
    river: rivers.River = None
    width: int = 0
    height: int = 0
    look: str = ""
    style: Style = None
    room: Room = None
    arena: Anchor = None      # the boss's arena
    # the ground and sky passes
    cellar: tuple = None      # (its columns, its floor)
    sky: list = field(default_factory=list)           # (spawner, x, y) in open sky
    # the placing passes
    rf: "RoomFile" = None
    avoid: list = field(default_factory=list)         # x of what stands on the ground
    arrivals: list = field(default_factory=list)      # (x, floor) the enemies keep from
    standing: list = field(default_factory=list)      # (x, floor) of the enemies placed
    bank: list = field(default_factory=list)          # the banks' turn markers
    patrol_marks: list = field(default_factory=list)  # the walkers' turn markers

    @classmethod
    def of(cls, number):
        return cls(number, tables.ROOM_NAMES[number], tables.ROOM_REGION[number],
                   records.RECORDS[number], anchors.door_rows(), anchors.room_waves(number),
                   [(f[0], f[3], f[4]) for f in tables.FACES if f[2] == number],
                   [(obj, x, y) for room, obj, x, y in tables.CREATED_AT if room == number])


def open_file(area):
    """The room file, with the terrain's listed pieces; the ground keeps what stands on it
    apart from the anchors."""
    rf = RoomFile(area.number, area.name, area.width, area.height,
                  background_for(area.look, area.region))
    entry = tables.REGION_ENTRY.get(area.region)
    if entry and entry[0] == area.number:
        rf.creation = f"{area.name}_create"
    rf.instances.extend(area.room.listed)
    area.rf = rf
    area.avoid = [a.x for a in area.anchors]


def dress(area):
    """The decor: the room's look laid over the finished terrain (the raft room's water line
    and the sign by its raft door), and the file's rows, notes and comment."""
    rf, river = area.rf, area.river
    dresser = Dresser(area.look, area.room.terrain_rows(), rf.instances, area.number,
                      raft=rivers.decor_line(river) if river else None).dress()
    if river:
        rivers.sign_raft_door(dresser, river)
    rf.rows = dresser.terrain_rows()
    rf.decor = dresser.decor_rows()
    rf.tileset = tiles.LOOKS[area.look].name
    rf.notes = area.notes + [str(n) for n in area.room.notes]
    rf.comment = describe(area.number, area.name, area.region)


# The passes of an area room, in their order.
PASSES = (
    anchors.door_anchors,
    anchors.floor_point_anchors,
    anchors.arrival_anchors,
    anchors.wave_anchors,
    anchors.created_anchors,
    ground.size_room,
    ground.lay_ground,
    ground.lay_open_sky,
    open_file,
    placing.place_arena,
    placing.place_doors,
    placing.place_exits_and_keys,
    placing.place_spawners,
    enemies.prepare,
    enemies.place_placed,
    placing.place_scenery,
    villagers.place_villagers,
    items.place_items,
    enemies.place_ground_enemies,
    enemies.patrol_wave_walkers,
    items.place_money,
    rivers.place_spawners,
    enemies.list_markers,
    dress,
)


def build(area, until=None):
    """Runs the passes on area up to and with until (all of them by default)."""
    for step in PASSES:
        step(area)
        if step is until:
            break
    return area


def build_area(number):
    area = build(Area.of(number))
    return area.rf, area.room, area.anchors


def describe(number, name, region):
    return f"{name} (room {number}), generated by tools/make_rooms.py; edit the tools, not this file."


# ---- the world map, the credits and the unlock message --------------------------------

def build_map():
    rf = RoomFile(4, "main_menu", MAP_W, MAP_H, 0x1C4C8C)
    rf.creation = "main_menu_create"
    rf.view_follow = "obj_glimstar_cursor"
    rf.rows, rf.decor = worldmap.map_tiles()
    rf.tileset = tiles.MAP_TILESET[1]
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
    for obj, region, *_rest in tables.FACES:
        if obj in tables.ALWAYS_OPEN_FACES:
            x, y = tables.MAP_POINTS[region][0]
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
