"""Pictures of the fifty story cutscenes. Each is a panel of its place and its speakers: the back
of the scene's room (its sky and hills, or its back wall) and a strip of its ground, drawn with
the tiles of the room's look at twice their size, a few of the look's props, the hero on the left
and the others on the right, larger than in play, and the place named in the top corner. The
band below the ground's top is darkened, since the subtitle line is drawn there in white.

Like the intro's, a picture is as large as the widest view and composed for the base view, which
starts MARGIN pixels in (story.py). Two frames: the one who speaks first, then the other. The
sprite table plays them at the rate that makes the animation last the scene's last frame, so the
picture's end ends the scene."""

import random

from PIL import Image, ImageDraw

from . import art, story
from .tiles import LOOKS

W, H = story.W, story.H
LEFT = story.MARGIN            # the base view's left edge in the picture
CELL = 32                      # a 16-pixel tile at twice its size
GROUND = 160                   # the ground's top row
BAND = 172                     # the subtitle band starts here
FRAMES = 2

# The hero, the speakers' kinds: ("npc", name), ("boss", name), ("item", name) for a shop's ware,
# ("caged", name) for a villager behind bars.
HERO = ("hero", "hero")

# object number, object name, room, look, the place as named in the corner, the speakers
# besides the hero (the first one speaks first)
SCENES = [
    (57, "cs_presklin_area2_1", 7, "presklin_house", "Presklin: Jorla's house", [("npc", "jorla")]),
    (58, "cs_presklin_area2_2", 7, "presklin_house", "Presklin: Jorla's house", [("npc", "jorla")]),
    (59, "cs_presklin_area6_1", 11, "presklin", "Presklin: the old wall", [("npc", "emrit")]),
    (60, "cs_presklin_area6_2", 11, "presklin", "Presklin: the old wall", [("npc", "emrit")]),
    (61, "cs_dashvel_area2_1", 17, "dashvel_shop", "Dashvel: Pelgan's shop", [("npc", "pelgan")]),
    (62, "cs_dashvel_area2_2", 17, "dashvel_shop", "Dashvel: Pelgan's shop",
     [("npc", "pelgan"), ("item", "lantern")]),
    (63, "cs_dashvel_area3_1", 18, "dashvel", "Dashvel: the dunes", [("npc", "yarsim")]),
    (64, "cs_dashvel_area4_1", 19, "dashvel", "Dashvel: the bell tower", [("boss", "dashvel")]),
    (65, "cs_dashvel_area4_2", 19, "dashvel", "Dashvel: the bell tower", [("boss", "dashvel")]),
    (66, "cs_ashmere_area2_1", 21, "ashmere", "Ashmere: the lake shore", [("npc", "yarsim")]),
    (67, "cs_fortress_dolvane6_1", 42, "fdolv", "Fortress Dolvane: the trap",
     [("caged", "ardwyn"), ("boss", "dashvel")]),
    (68, "cs_emberwick_area3_1", 14, "emberwick", "Emberwick: the fishing pier", [("npc", "ressa")]),
    (69, "cs_emberwick_area3_2", 14, "emberwick", "Emberwick: the fishing pier", [("npc", "ressa")]),
    (70, "cs_emberwick_area2_1", 13, "emberwick", "Emberwick: the fish market",
     [("npc", "fish_lady")]),
    (71, "cs_caldry_lighthouse_area2_1", 23, "caldry_inside", "Caldry: the widow's room",
     [("npc", "iseth")]),
    (72, "cs_caldry_lighthouse_area2_2", 23, "caldry_inside", "Caldry: the widow's room",
     [("npc", "iseth")]),
    (73, "cs_caldry_lighthouse_area2_3", 23, "caldry_inside", "Caldry: the widow's room",
     [("npc", "iseth"), ("item", "canteen_full")]),
    (74, "cs_caldry_lighthouse_area4_1", 25, "caldry_inside", "Caldry: the lamp room",
     [("npc", "tessik"), ("item", "lantern")]),
    (75, "cs_caldry_lighthouse_area4_2", 25, "caldry_inside", "Caldry: the lamp room",
     [("npc", "tessik")]),
    (76, "cs_quillmere_falls_area4_1", 29, "quillmere", "Quillmere: the fairies' pool",
     [("fairy", "fairy_a"), ("fairy", "fairy_b")]),
    (77, "cs_quillmere_falls_area4_2", 29, "quillmere", "Quillmere: the fairies' pool",
     [("fairy", "fairy_b"), ("fairy", "fairy_a")]),
    (78, "cs_quillmere_falls_area7_1", 32, "quillmere", "Quillmere: the crone's hut",
     [("npc", "crone")]),
    (79, "cs_quillmere_falls_area7_2", 32, "quillmere", "Quillmere: the crone's hut",
     [("npc", "crone")]),
    (80, "cs_quillmere_falls_area7_3", 32, "quillmere", "Quillmere: the crone's hut",
     [("npc", "crone"), ("item", "power_glove")]),
    (81, "cs_wexmoor_caves_area4_1", 36, "wexmoor", "Wexmoor: the deep cave", [("npc", "ilvane")]),
    (82, "cs_wexmoor_caves_area4_2", 36, "wexmoor", "Wexmoor: the deep cave",
     [("npc", "ilvane"), ("item", "shield_of_reflection")]),
    (83, "cs_quibbard_bazaar_area1_1", 43, "quibbard", "Quibbard: the bazaar gate",
     [("npc", "yarsim")]),
    (84, "cs_quibbard_bazaar_area4_1", 46, "quibbard", "Quibbard: the arena", [("boss", "quibbard")]),
    (85, "cs_quibbard_bazaar_area4_2", 46, "quibbard", "Quibbard: the arena", [("boss", "quibbard")]),
    (86, "cs_quibbard_bazaar_area5_1", 47, "quibbard", "Quibbard: the star tower",
     [("npc", "fentiro")]),
    (87, "cs_quibbard_bazaar_area5_2", 47, "quibbard", "Quibbard: the star tower",
     [("npc", "fentiro"), ("item", "magic_lantern")]),
    (88, "cs_brassgar_area1_1", 49, "brassgar", "Brassgar: the foundry door", [("npc", "yarsim")]),
    (89, "cs_brassgar_area4_1", 52, "brassgar", "Brassgar: the engine hall", [("boss", "brassgar")]),
    (91, "cs_brassgar_area4_2", 52, "brassgar", "Brassgar: the engine hall", [("boss", "brassgar")]),
    (92, "cs_wrenscar_area2_1", 54, "wrenscar", "Wrenscar: the smith's yard",
     [("npc", "dovrins_daughter")]),
    (93, "cs_wrenscar_area2_2", 54, "wrenscar", "Wrenscar: the smith's yard",
     [("npc", "dovrins_daughter")]),
    (94, "cs_wrenscar_area3_1", 55, "wrenscar", "Wrenscar: the forge", [("caged", "dovrin")]),
    (95, "cs_wrenscar_area3_2", 55, "wrenscar", "Wrenscar: the forge",
     [("npc", "dovrin"), ("item", "sword_3")]),
    (96, "cs_quolmar_area1_1", 59, "quolmar", "Quolmar: the jungle path", [("npc", "yarsim")]),
    (97, "cs_quolmar_area3_1", 58, "quolmar", "Quolmar: the hermit's glade", [("npc", "sorvik")]),
    (98, "cs_quolmar_area5_1", 60, "quolmar", "Quolmar: the sunken temple", [("boss", "quolmar")]),
    (99, "cs_quolmar_area5_2", 60, "quolmar", "Quolmar: the sunken temple", [("boss", "quolmar")]),
    (100, "cs_ostrel_area1_1", 63, "ostrel", "Ostrel: the frozen pass", [("npc", "yarsim")]),
    (101, "cs_ostrel_area4_1", 66, "ostrel", "Ostrel: the ice cave", [("boss", "quibbard")]),
    (102, "cs_ostrel_area5_1", 67, "ostrel", "Ostrel: the summit", [("boss", "ostrel")]),
    (103, "cs_ostrel_area5_2", 67, "ostrel", "Ostrel: the summit", [("boss", "ostrel")]),
    (104, "cs_lonmere_area2_1", 69, "lonmere", "Lonmere: the standing stones",
     [("npc", "yarsim"), ("item", "lantern_of_vision")]),
    (109, "cs_morvaks_lair_area3_1", 72, "morvak", "Morvak's lair: the bridge",
     [("boss", "brassgar")]),
    (106, "cs_morvaks_lair_area7_1", 75, "morvak", "Morvak's lair: the throne", [("boss", "morvak")]),
    (107, "cs_morvaks_lair_area7_2", 75, "morvak", "Morvak's lair: the throne", [("boss", "morvak")]),
]


def scale(im, k):
    return im.resize((im.width * k, im.height * k), Image.NEAREST)


def put(im, tile, col, row, y0=0):
    """A tile at twice its size in a cell of the panel (column 0 at the picture's left)."""
    im.alpha_composite(scale(tile, 2), (col * CELL, y0 + row * CELL))


def back(im, look, tiles, rnd):
    """The sky with the look's hills, or the back wall, above the ground."""
    lk = LOOKS[look]
    cols = W // CELL + 1
    if lk.scene == "indoor":
        walls = [n for n in ("wall_a", "wall_b", "wall_c") if n in tiles]
        for row in range(GROUND // CELL):
            for col in range(cols):
                put(im, tiles[walls[(col * 3 + row * 2 + (col * row) % 5) % len(walls)]], col, row)
        if "window_top" in tiles and lk.windows:
            for col in (2, 10):
                put(im, tiles["window_top"], col, 1)
                put(im, tiles["window_bot"], col, 2)
        hang = [names for names, _w in lk.hang]
        for col in (4, 8, 12):
            if hang:
                names = hang[rnd.randrange(len(hang))]
                for k, name in enumerate(names):
                    put(im, tiles[name], col, k)
        return
    sky_names = []
    for name, _w in lk.sky:
        if name == "cloud":
            sky_names.append(("cloud_l", "cloud_m", "cloud_r"))
        elif name == "smoke":
            sky_names.append(("smoke_l", "smoke_m", "smoke_r"))
        elif name in tiles:
            sky_names.append((name,))
    for col, row in ((1, 0), (5, 1), (9, 0), (12, 1)):
        if sky_names:
            for k, name in enumerate(sky_names[rnd.randrange(len(sky_names))]):
                put(im, tiles[name], col + k, row)
    # a line of hills along the back, then their fill down to the ground
    tops = ["hill_l", "hill_top", "hill_peak", "hill_top", "hill_r", None, "hill_l", "hill_peak",
            "hill_r", None, None, "hill_l", "hill_top", "hill_r", None]
    for col in range(cols):
        name = tops[col % len(tops)]
        if name:
            put(im, tiles[name], col, 3)
        put(im, tiles["hill_fill"], col, 4)


def ground(im, look, tiles, rnd, keep_clear):
    """The ground's strip, and props standing on it away from the speakers."""
    lk = LOOKS[look]
    cols = W // CELL + 1
    for col in range(cols):
        put(im, tiles["solid_1"], col, 0, GROUND)
        put(im, tiles["solid_0"], col, 1, GROUND)
        put(im, tiles["solid_deep"], col, 2, GROUND)
    props = [names for names, _w in lk.ground]
    if not props:
        return
    for col in range(cols):
        if col in keep_clear or rnd.random() < 0.45:
            continue
        names = props[rnd.randrange(len(props))]
        for k, name in enumerate(names):
            put(im, tiles[name], col, -1 - k, GROUND)


def bubble(im, x, y):
    """A speech mark over the one who speaks."""
    d = ImageDraw.Draw(im)
    d.rounded_rectangle([x - 18, y - 14, x + 18, y + 6], radius=7, fill=art.rgb(0xFFFFFF),
                        outline=art.rgb(0x202020), width=2)
    d.polygon([(x - 4, y + 6), (x + 4, y + 6), (x - 2, y + 13)], fill=art.rgb(0xFFFFFF),
              outline=art.rgb(0x202020))
    d.rectangle([x - 4, y - 1, x + 4, y + 3], fill=art.rgb(0xFFFFFF))
    for dx in (-9, 0, 9):
        d.ellipse([dx + x - 2, y - 6, dx + x + 2, y - 2], fill=art.rgb(0x202020))


def place_label(im, text):
    d = ImageDraw.Draw(im)
    f = art.font(10)
    w = d.textbbox((0, 0), text, font=f)[2]
    x0, y0 = LEFT + 6, 6
    d.rounded_rectangle([x0, y0, x0 + w + 12, y0 + 18], radius=4, fill=art.rgb(0x000000, 170))
    d.text((x0 + 6, y0 + 3), text, font=f, fill=art.rgb(0xF0E0A0))


def speakers_at(speakers):
    """The x of the middle of each speaker's place: the hero on the left, the rest on the right."""
    xs = {1: [LEFT + 288], 2: [LEFT + 246, LEFT + 322]}[len(speakers)]
    return [LEFT + 104] + xs


def frames(entry, tiles, bg, picture):
    """The two frames of a scene, with tiles (a frame of the look by name) and bg (the look's
    background colour). picture(kind, name, frame) gives a speaker's figure facing right, its
    feet on its bottom row."""
    number, _name, _room, look, place, speakers = entry
    people = [HERO] + speakers
    xs = speakers_at(speakers)
    out = []
    for f in range(FRAMES):
        rnd = random.Random(number)
        im = Image.new("RGBA", (W, H), art.rgb(bg))
        back(im, look, tiles, rnd)
        ground(im, look, tiles, rnd, {(x - 16) // CELL for x in xs} | {(x + 16) // CELL for x in xs})
        tops = []
        for i, ((kind, who), x) in enumerate(zip(people, xs)):
            fig = picture(kind, who, f * 2 + i)
            k = 2 if kind in ("boss", "item") or len(speakers) > 1 and i > 0 else 3
            fig = scale(fig, k)
            if i > 0 and kind != "item":
                fig = fig.transpose(Image.FLIP_LEFT_RIGHT)
            feet = GROUND - (40 if kind in ("fairy", "item") else 0)
            top = feet - fig.height
            im.alpha_composite(fig, (int(x - fig.width // 2), top))
            tops.append(top)
        # the first speaker speaks, then the hero answers
        talker = 1 if f == 0 else 0
        bubble(im, xs[talker], max(18, tops[talker] - 2))
        story.darken(im, [0, BAND, W - 1, H - 1], 150)
        place_label(im, place)
        out.append(im)
    return out

