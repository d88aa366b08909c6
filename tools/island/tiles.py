"""The tile sets of the rooms: which frames each look has, in which order, and how the room
builder dresses a room in them.

Every area look is one sprite, a strip of 16x16 frames. The first frames are the same in every
look (the ground pieces, ledges, ladders, slopes, hazards and doorways), so the terrain legend
can name them once for all rooms; the decoration frames that follow differ per look. The tile
painter (tools/make_tiles.py) draws the frames under these names and the room builder
(island/decor.py) places them by name.
"""

from dataclasses import dataclass, field

# Frames every area look has, at these indices. solid_M is a piece of ground whose open sides
# are the bits of M: 1 top, 2 right, 4 bottom, 8 left.
STRUCTURE = [f"solid_{m}" for m in range(16)] + [
    "ledge_l", "ledge_m", "ledge_r", "ledge_one",
    "ladder_top", "ladder", "ramp_r", "ramp_l",
    "spikes", "liquid_top", "liquid", "liquid_half",
    "door_arch_l", "door_arch_r", "door_tl", "door_tr", "door_l", "door_r", "door_bl", "door_br",
    "solid_alt",
    # ledges drawn over the look's backdrop (hills outdoors, the back wall indoors)
    "ledge_l_back", "ledge_m_back", "ledge_r_back", "ledge_one_back",
    # the two halves of a ladder two cells wide, and its standable tops
    "ladder_l", "ladder_r", "ladder_top_l", "ladder_top_r",
    "ladder_top_back", "ladder_top_l_back", "ladder_top_r_back",
    # ground far from any open cell, a shade darker
    "solid_deep",
]
FRAME = {name: i for i, name in enumerate(STRUCTURE)}

# Characters of the tile-only cells: frame i of the room's tileset is DECOR_CHARS[i]. None of
# them is a terrain character, so one legend serves the decor grid and the tile-only cells of
# the terrain grid (ladders, left-rising slopes, decoration in front of the backdrop).
DECOR_CHARS = ("0123456789abcdefghijklmnopqrstuvwxyzACDEFGIJMNOPQRSUVWXYZ"
               "!$%&*+,:;<>?@^_`{|}~'\"()[]-")
assert len(set(DECOR_CHARS)) == len(DECOR_CHARS)
assert not set(DECOR_CHARS) & set(".# =TK/\\BLH")
MAX_FRAMES = len(DECOR_CHARS)


CLOUDS = ["cloud_l", "cloud_m", "cloud_r"]
HILLS = ["hill_l", "hill_top", "hill_r", "hill_peak", "hill_fill"]
TREE = ["tree_tl", "tree_tr", "tree_ml", "tree_mr", "trunk_l", "trunk_r"]
PINE = ["pine_top", "pine_mid", "pine_base"]
HOUSE = ["house_wall", "house_window", "roof_l", "roof_m", "roof_r", "chimney"]
BACKWALL = ["wall_a", "wall_b", "wall_c"]
WINDOW = ["window_top", "window_bot"]
BANNER = ["banner_top", "banner"]
PILLAR = ["pillar_top", "pillar", "pillar_base"]
FALL = ["fall_top", "fall", "fall_foam"]
GEAR = ["gear_tl", "gear_tr", "gear_bl", "gear_br"]
STALL = ["awning_l", "awning_m", "awning_r", "stall_post", "stall_goods"]


@dataclass
class Look:
    """A look: its sprite and the rules the room builder dresses a room by.

    Props are (names bottom to top, weight); a prop stands on the ground (ground), hangs from
    a ceiling or a ledge (hang, the names top to bottom) or sits on the back wall (wall)."""
    number: int
    name: str
    scene: str                    # "outdoor": sky and backdrop; "indoor": a back wall
    decor: list                   # the decoration frames after STRUCTURE, in order
    hazard: str = "spikes"        # what a deadly pit shows: "spikes" or "liquid"
    sky: list = field(default_factory=list)     # (name or "cloud", weight)
    sky_density: float = 0.0
    sky_band: float = 1.0         # the part of the room's height (from the top) with sky props
    hills: tuple = (2, 4)         # backdrop height above the ground, in cells
    horizon: bool = False         # the backdrop is level (a lake, the sea), not hills
    ground: list = field(default_factory=list)
    ground_density: float = 0.2
    hang: list = field(default_factory=list)
    hang_density: float = 0.3
    wall: list = field(default_factory=list)
    wall_density: float = 0.04
    trees: float = 0.0            # chance of a 2x3 tree on a free stretch
    houses: bool = False          # background houses, and house fronts around doors
    falls: int = 0                # waterfalls (or lava falls) down the back
    fall_width: int = 2
    windows: int = 0              # columns between windows on the back wall (0: none)
    torches: int = 0              # columns between torches (0: none)
    banners: bool = False
    pillars: int = 0              # columns between pillars (0: none)
    gears: bool = False
    pipes: bool = False
    stalls: bool = False
    back_colour: int = 0          # room background where the look wants its own
    fringe: str = ""              # a frame hung along the room's top row (a canopy overhead)

    def frames(self):
        return STRUCTURE + self.decor


def _names(*groups):
    out = []
    for g in groups:
        out.extend(g if isinstance(g, list) else [g])
    return out


LOOKS = {
    "presklin": Look(
        720, "spr_tiles_presklin", "outdoor",
        _names(CLOUDS, HILLS, TREE, HOUSE, "grass", "flowers_a", "flowers_b", "bush", "rock",
               "fence", "lamp_top", "lamp_post", "sign", "bird"),
        sky=[("cloud", 6), ("bird", 1)], sky_density=0.035, sky_band=0.6,
        ground=[(("grass",), 5), (("flowers_a",), 3), (("flowers_b",), 2), (("bush",), 2),
                (("rock",), 1), (("fence",), 2), (("lamp_post", "lamp_top"), 1), (("sign",), 0.3)],
        ground_density=0.35, trees=0.35, houses=True),
    "presklin_house": Look(
        721, "spr_tiles_presklin_house", "indoor",
        _names(BACKWALL, WINDOW, "shelf", "picture", "clock", "lamp_hang", "barrel", "crate",
               "pot", "plant", "table", "chair", "fp_tl", "fp_tr", "fp_bl", "fp_br"),
        ground=[(("barrel",), 2), (("crate",), 2), (("pot",), 2), (("plant",), 2), (("table",), 2),
                (("chair",), 1)],
        ground_density=0.3, hang=[(("lamp_hang",), 1)], hang_density=0.12,
        wall=[(("shelf",), 2), (("picture",), 2), (("clock",), 1)], wall_density=0.06,
        windows=5, back_colour=0x5C3C24),
    "emberwick": Look(
        722, "spr_tiles_emberwick", "outdoor",
        _names(["smoke_l", "smoke_m", "smoke_r"], HILLS, HOUSE, "ember_a", "ember_b",
               "dead_top", "dead_trunk", "ash_rock", "glow_rock", "brazier", "dry_grass",
               "bones", "lamp_top", "lamp_post"),
        hazard="liquid",
        sky=[("smoke", 3), ("ember_a", 3), ("ember_b", 3)], sky_density=0.04, sky_band=0.85,
        hills=(2, 5),
        ground=[(("dry_grass",), 4), (("ash_rock",), 2), (("glow_rock",), 2), (("brazier",), 1),
                (("bones",), 1), (("dead_trunk", "dead_top"), 2), (("lamp_post", "lamp_top"), 1)],
        ground_density=0.3, houses=True),
    "dashvel": Look(
        723, "spr_tiles_dashvel", "outdoor",
        _names(CLOUDS, HILLS, HOUSE, ["awning_l", "awning_m", "awning_r"], "palm_top",
               "palm_trunk", "cactus", "cactus_top", "cactus_bot", "pot", "jar", "rock",
               "dry_grass", "skull"),
        sky=[("cloud", 1)], sky_density=0.015, sky_band=0.5,
        ground=[(("cactus",), 2), (("cactus_bot", "cactus_top"), 2), (("pot",), 2), (("jar",), 2),
                (("rock",), 2), (("dry_grass",), 4), (("skull",), 0.5),
                (("palm_trunk", "palm_trunk", "palm_top"), 1.5)],
        ground_density=0.3, houses=True),
    "dashvel_shop": Look(
        724, "spr_tiles_dashvel_shop", "indoor",
        _names(BACKWALL, WINDOW, "shelf", "shelf_b", "lamp_hang", "rug_top", "rug", "barrel",
               "crate", "pot", "sack", "jar"),
        ground=[(("barrel",), 2), (("crate",), 2), (("pot",), 2), (("sack",), 2), (("jar",), 2)],
        ground_density=0.45, hang=[(("lamp_hang",), 1)], hang_density=0.15,
        wall=[(("shelf",), 2), (("shelf_b",), 2), (("rug", "rug_top"), 1)], wall_density=0.08,
        windows=6, back_colour=0x5A3A2A),
    "ashmere": Look(
        725, "spr_tiles_ashmere", "outdoor",
        _names(CLOUDS, HILLS, ["birch_top", "birch_mid", "birch_base"], "reeds", "cattail",
               "rock", "grass", "stump", "bird", "mist_l", "mist_m", "mist_r"),
        hazard="liquid",
        sky=[("cloud", 5), ("bird", 1)], sky_density=0.03, sky_band=0.55, hills=(2, 3),
        horizon=True,
        ground=[(("reeds",), 4), (("cattail",), 3), (("rock",), 2), (("grass",), 4),
                (("stump",), 1), (("birch_base", "birch_mid", "birch_top"), 2)],
        ground_density=0.35),
    "caldry": Look(
        726, "spr_tiles_caldry", "outdoor",
        _names(CLOUDS, HILLS, "star_a", "star_b", "moon", "lh_top", "lh_mid", "lh_base",
               "rock", "grass", "driftwood", "post", "lamp_top", "lamp_post", "shell",
               "anchor"),
        sky=[("star_a", 5), ("star_b", 4), ("cloud", 1)], sky_density=0.06, sky_band=0.8,
        hills=(2, 3), horizon=True,
        ground=[(("rock",), 3), (("grass",), 4), (("driftwood",), 2), (("post",), 2),
                (("lamp_post", "lamp_top"), 1), (("shell",), 2), (("anchor",), 0.5)],
        ground_density=0.3),
    "caldry_inside": Look(
        727, "spr_tiles_caldry_inside", "indoor",
        _names(BACKWALL, WINDOW, "lantern", "crate", "barrel", "rope_coil", "chain", "map",
               "niche"),
        ground=[(("crate",), 2), (("barrel",), 2), (("rope_coil",), 2)], ground_density=0.25,
        hang=[(("chain",), 1)], hang_density=0.1,
        wall=[(("map",), 1), (("niche",), 2)], wall_density=0.012,
        windows=5, torches=7, back_colour=0x2C2C3C),
    "quillmere": Look(
        728, "spr_tiles_quillmere", "outdoor",
        _names(CLOUDS, HILLS, FALL, PINE, "fern", "moss_rock", "flowers_a", "mushroom",
               "vine", "vine_end", "spray", "river_sign"),
        hazard="liquid",
        sky=[("cloud", 4)], sky_density=0.025, sky_band=0.5, hills=(3, 6),
        ground=[(("fern",), 4), (("moss_rock",), 2), (("flowers_a",), 2), (("mushroom",), 2),
                (("pine_base", "pine_mid", "pine_top"), 2)],
        ground_density=0.35, hang=[(("vine", "vine_end"), 2), (("vine_end",), 1)],
        hang_density=0.35, falls=2),
    "wexmoor": Look(
        729, "spr_tiles_wexmoor", "indoor",
        _names(BACKWALL, "crystal_a", "crystal_b", "stalactite", "stalagmite", "mushroom",
               "moss", "drip", "wall_crystal", "bones", "rock", "lantern"),
        ground=[(("crystal_a",), 2), (("crystal_b",), 2), (("stalagmite",), 3), (("mushroom",), 2),
                (("bones",), 1), (("rock",), 2)],
        ground_density=0.3, hang=[(("stalactite",), 3), (("drip",), 2)], hang_density=0.35,
        wall=[(("wall_crystal",), 2), (("moss",), 3)], wall_density=0.04, torches=11,
        back_colour=0x23262E),
    "fdolv": Look(
        730, "spr_tiles_fdolv", "indoor",
        _names(BACKWALL, WINDOW, BANNER, PILLAR, "torch", "shield", "chain", "cobweb",
               "barrel", "crate", "bones", "skull"),
        ground=[(("barrel",), 2), (("crate",), 2), (("bones",), 1), (("skull",), 1)],
        ground_density=0.15, hang=[(("chain",), 2), (("cobweb",), 1)], hang_density=0.12,
        wall=[(("shield",), 1)], wall_density=0.005, windows=7, torches=6, banners=True,
        pillars=9, back_colour=0x50545E),
    "quibbard": Look(
        731, "spr_tiles_quibbard", "outdoor",
        _names(HILLS, STALL, ["awning_b_l", "awning_b_m", "awning_b_r"], "bunting",
               "lantern_hang", "carpet_top", "carpet", "pot", "vase", "basket", "palm_top",
               "palm_trunk", "cloud_l", "cloud_m", "cloud_r"),
        sky=[("bunting", 3), ("cloud", 2)], sky_density=0.03, sky_band=0.6, hills=(2, 5),
        ground=[(("pot",), 2), (("vase",), 2), (("basket",), 2),
                (("palm_trunk", "palm_trunk", "palm_top"), 1)],
        ground_density=0.25, hang=[(("lantern_hang",), 1)], hang_density=0.3, stalls=True),
    "brassgar": Look(
        732, "spr_tiles_brassgar", "indoor",
        _names(BACKWALL, GEAR, "pipe_h", "pipe_v", "pipe_dl", "pipe_dr", "gauge", "lamp_cage",
               "vent", "chain", "crate", "barrel", "cog"),
        ground=[(("crate",), 2), (("barrel",), 2), (("cog",), 2)], ground_density=0.2,
        hang=[(("chain",), 1)], hang_density=0.1,
        wall=[(("gauge",), 2), (("vent",), 2)], wall_density=0.005, torches=9,
        gears=True, pipes=True, back_colour=0x3E3020),
    "wrenscar": Look(
        733, "spr_tiles_wrenscar", "outdoor",
        _names(CLOUDS, HILLS, PINE, "rock", "cairn", "dry_grass", "heather", "bird", "nest",
               "stump"),
        sky=[("cloud", 5), ("bird", 2)], sky_density=0.035, sky_band=0.6, hills=(3, 5),
        ground=[(("rock",), 3), (("cairn",), 1), (("dry_grass",), 4), (("heather",), 3),
                (("nest",), 0.5), (("stump",), 1), (("pine_base", "pine_mid", "pine_top"), 2)],
        ground_density=0.3),
    "quolmar": Look(
        734, "spr_tiles_quolmar", "outdoor",
        _names(HILLS, TREE, "fern", "big_leaf", "flowers_a", "mushroom", "vine", "vine_end",
               "firefly", "moss_rock", "roots", "leaves"),
        hazard="liquid",
        sky=[("firefly", 1)], sky_density=0.03, sky_band=1.0, hills=(3, 6),
        ground=[(("fern",), 4), (("big_leaf",), 3), (("flowers_a",), 2), (("mushroom",), 2),
                (("moss_rock",), 1), (("roots",), 2)],
        ground_density=0.45, hang=[(("vine", "vine", "vine_end"), 2), (("vine", "vine_end"), 2)],
        hang_density=0.4, trees=0.5, fringe="leaves"),
    "ostrel": Look(
        735, "spr_tiles_ostrel", "outdoor",
        _names(CLOUDS, HILLS, PINE, "flake_a", "flake_b", "ice_crystal", "snow_rock", "icicle",
               "frozen_bush", "snowman_top", "snowman_bot"),
        sky=[("flake_a", 4), ("flake_b", 4), ("cloud", 2)], sky_density=0.05, sky_band=1.0,
        hills=(2, 5),
        ground=[(("ice_crystal",), 2), (("snow_rock",), 3), (("frozen_bush",), 3),
                (("pine_base", "pine_mid", "pine_top"), 3), (("snowman_bot", "snowman_top"), 0.4)],
        ground_density=0.3, hang=[(("icicle",), 1)], hang_density=0.5),
    "lonmere": Look(
        736, "spr_tiles_lonmere", "outdoor",
        _names(HILLS, TREE, "moon", "star_a", "star_b", "fern", "mushroom", "gravestone",
               "stone_top", "stone_base", "firefly", "grass"),
        sky=[("star_a", 4), ("star_b", 3), ("firefly", 3)], sky_density=0.05, sky_band=1.0,
        hills=(3, 5),
        ground=[(("fern",), 4), (("mushroom",), 2), (("gravestone",), 1),
                (("stone_base", "stone_top"), 1), (("grass",), 4)],
        ground_density=0.35, trees=0.45),
    "morvak": Look(
        737, "spr_tiles_morvak", "indoor",
        _names(BACKWALL, FALL, BANNER, "chain", "skull_torch", "crack", "bones", "skull",
               "stalagmite", "stalactite", "rune", "brazier"),
        hazard="liquid",
        ground=[(("bones",), 2), (("skull",), 1), (("stalagmite",), 3), (("brazier",), 1)],
        ground_density=0.2, hang=[(("chain",), 2), (("stalactite",), 3)], hang_density=0.3,
        wall=[(("crack",), 3), (("rune",), 1)], wall_density=0.012, torches=8, banners=True,
        falls=1, fall_width=1, back_colour=0x3C0E16),
}

for _key, _look in LOOKS.items():
    assert len(_look.frames()) <= MAX_FRAMES, (_key, len(_look.frames()))
    assert len(set(_look.frames())) == len(_look.frames()), _key

def frame_of(look, name):
    return LOOKS[look].frames().index(name)


# ---- the world map ----------------------------------------------------------------------------

# The map's own tile set: sea, coast, the land of each region and what stands on it. coast_M is
# a beach cell whose sea sides are the bits of M (1 top, 2 right, 4 bottom, 8 left).
MAP_REGIONS = ["presklin", "emberwick", "dashvel", "ashmere", "caldry", "quillmere", "wexmoor",
               "fdolv", "quibbard", "brassgar", "wrenscar", "quolmar", "ostrel", "lonmere",
               "morvak"]
MAP_FRAMES = ([f"coast_{m}" for m in range(16)] + ["sea", "sea_wave", "sea_glint", "shallow"]
              + [f"land_{r}_{v}" for r in MAP_REGIONS for v in "ab"]
              + ["m_tree", "m_pine", "m_palm", "m_dead", "m_mountain", "m_snowpeak", "m_hill",
                 "m_crag", "m_town", "m_tents", "m_castle", "m_lighthouse", "m_cave", "m_falls",
                 "m_lake", "m_volcano", "m_forge", "m_stones", "m_swamp"]
              + [f"path_{m}" for m in range(1, 16)])
MAP_TILESET = (738, "spr_tiles_world")
assert len(MAP_FRAMES) <= MAX_FRAMES, len(MAP_FRAMES)
