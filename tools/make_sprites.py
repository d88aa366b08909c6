#!/usr/bin/python3
"""Writes the sprite table data/sprites/sprites.txt, its PNG strips under data/sprites/png/
and data/sprites/objects.txt (the sprite each object type is drawn and collides with).

Every picture is generated placeholder art: replace a PNG by a better one of the same size
and frame count and nothing else changes. Run: /usr/bin/python3 tools/make_sprites.py
"""

import math
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from PIL import Image, ImageDraw  # noqa: E402

from island import art, bosses_art, scenes, story, tables, title, villagers_art, worldmap  # noqa: E402
from island.geometry import (HERO_BOX, HERO_CONTACT_BOX, HERO_CROUCH_BOX, WALKER_BOX,  # noqa: E402
                             DOOR_SIZE, DOOR_ORIGIN, EXIT_SIZE, EXIT_ORIGIN, BOULDER_SIZE,
                             BOULDER_ORIGIN, KEY_SIZE, KEY_ORIGIN, TRIGGER_SIZE, TRIGGER_ORIGIN,
                             boss_frame, FLYER_SIZE, FLYER_ORIGIN, FLYER_BOX, RAFT_SIZE, RAFT_ORIGIN,
                             CURSOR_SIZE, CURSOR_ORIGIN, MAP_W, MAP_H)
from island.regions import REGIONS  # noqa: E402
from audio import voices  # noqa: E402
import make_tiles  # noqa: E402
import preview_rooms  # noqa: E402

ROOT = os.path.dirname(HERE)
DATA = os.path.join(ROOT, "data")
PNG_DIR = os.path.join(DATA, "sprites", "png")


class Sprite:
    def __init__(self, number, name, frames, size, origin, paint, bbox=None, shape="rect",
                 precise=False, speed=1, palette=False):
        self.number, self.name, self.frames = number, name, frames
        self.speed = speed
        self.palette = palette  # opaque pictures of few colours, stored with a palette
        self.size, self.origin, self.paint = size, origin, paint
        self.bbox = bbox or (0, 0, size[0] - 1, size[1] - 1)
        self.shape, self.precise = shape, precise or shape != "rect"
        self.placeholder = False  # painted as a marker (art.marker): never meant to be seen

    def file(self):
        return f"sprites/png/{self.number:03d}_{self.name}.png"

    def line(self):
        l, t, r, b = self.bbox
        return (f"{self.number} {self.name} frames={self.frames} size={self.size[0]}x{self.size[1]}"
                f" origin={self.origin[0]},{self.origin[1]} bbox={l},{t},{r},{b}"
                f" precise={1 if self.precise else 0} shape={self.shape} file={self.file()}"
                + (f" speed={self.speed:.7g}" if self.speed != 1 else "")
                + (" placeholder=1" if self.placeholder else ""))


SPRITES = {}


def add(number, name, frames, size, origin, paint, **kw):
    assert number not in SPRITES, f"sprite {number} twice"
    SPRITES[number] = Sprite(number, name, frames, size, origin, paint, **kw)


def frames_of(n, fn):
    return lambda: [fn(f, n) for f in range(n)]


# ---- the hero and the other playable figures ---------------------------------------------

CHARACTERS = [
    # body, hair, hat, weapon
    (0x3060C0, 0x603010, None, 0xE0E0F0),      # the hero
    (0xD050A0, 0xF0D040, 0xF0D040, 0xF0F0FF),  # the princess
    (0x8030A0, 0xE0E0E0, 0xF0C020, 0xE0C060),  # the king
]
HERO_ROLES = [
    # role, frames, character 0, 1, 2
    ("hurt", 2, 345, 496, 244),
    ("stand", 4, 346, 503, 488),
    ("run", 6, 352, 509, 529),
    ("attack", 3, 350, 511, 171),
    ("crouch", 2, 341, 519, 476),
    ("crouch_move", 4, 342, 471, 486),
    ("attack_crouch", 3, 348, 480, 58),
    ("attack_air", 3, 349, 502, 493),
    ("rise", 2, 347, 57, 514),
    ("fall", 2, 343, 518, 473),
    ("rope", 2, 351, 474, 477),
    ("ladder", 4, 339, 489, 505),
    ("ladder_zone", 4, 340, 444, 535),
    ("ladder_end", 2, 338, 497, 491),
]


def hero_sprites():
    for role, n, *numbers in HERO_ROLES:
        for ch, number in enumerate(numbers):
            body, hair, hat, weapon = CHARACTERS[ch]
            pose = {"ladder_zone": "ladder"}.get(role, role)
            tint = body if role != "ladder_zone" else art.shade(body, 0.8)

            def paint(n=n, pose=pose, tint=tint, hair=hair, hat=hat, weapon=weapon):
                frames = [art.figure(32, 32, f, n, pose, tint, hair=hair, hat=hat, weapon=weapon)
                          for f in range(n)]
                # struck, the figure flashes: its first frame washed pale, the second in colour
                return [art.flash(frames[0])] + frames[1:] if pose == "hurt" else frames
            add(number, f"spr_char{ch}_{role}", n, (32, 32), (16, 16), paint, bbox=HERO_BOX)
    # the continue pose drawn in the frame of the jump press on the game-over screen
    for ch, number in enumerate((336, 526, 130)):
        body, hair, hat, weapon = CHARACTERS[ch]
        add(number, f"spr_char{ch}_continue", 2, (32, 32), (16, 16),
            lambda body=body, hair=hair, hat=hat: [art.figure(32, 32, f, 2, "cheer", body, hair=hair, hat=hat)
                                                   for f in range(2)], bbox=HERO_BOX)
    outline = lambda box, col: (lambda: [art.marker(32, 32, col, "", dashed=False)])
    add(354, "spr_hero_mask", 1, (32, 32), (16, 16), lambda: [box_picture(32, 32, HERO_BOX, 0x40FF40)],
        bbox=HERO_BOX)
    add(355, "spr_hero_contact", 1, (32, 32), (16, 16),
        lambda: [box_picture(32, 32, HERO_CONTACT_BOX, 0xFFFF40)], bbox=HERO_CONTACT_BOX)
    add(356, "spr_hero_contact_crouch", 1, (32, 32), (16, 16),
        lambda: [box_picture(32, 32, HERO_CROUCH_BOX, 0xFFA040)], bbox=HERO_CROUCH_BOX)
    add(335, "spr_shield", 2, (10, 16), (5, 8),
        lambda: [art.icon(10, 16, 0, "shield", c) for c in (0x8080A0, 0x40A0F0)])
    add(337, "spr_power_glove_box", 2, (24, 16), (0, 8),
        lambda: [art.icon(24, 16, f, "glove", 0xC06030) for f in range(2)])
    add(353, "spr_sword_shot", 4, (16, 8), (8, 4),
        lambda: [art.orb(16, 8, f, 4, 0x80F0FF) for f in range(4)])
    for cap, number in zip(range(3, 7), range(359, 363)):
        n = 2 * cap + 1
        add(number, f"spr_hearts_{cap}", n, (12 * cap, 11), (0, 0),
            lambda cap=cap, n=n: [art.hearts(cap, f) for f in range(n)])
    # the animation stops at frame hearts + 1, so frame f shows f - 1 full hearts
    add(485, "spr_lifeup", 8, (72, 11), (0, 0),
        lambda: [art.hearts(6, min(12, max(0, f - 1) * 2)) for f in range(8)])


def box_picture(w, h, box, col):
    """A mask box shown as a marker."""
    art.markers_painted += 1
    im = art.blank(w, h)
    d = ImageDraw.Draw(im)
    d.rectangle(list(box), fill=art.rgb(col, 90), outline=art.rgb(col))
    return im


# ---- enemies, bosses and their projectiles ------------------------------------------------

WALKERS = [
    # numbers (walk, attack...), name, colour, kind
    ((145, 146, 150), "axescale", 0x7A9A30, "thrower"),
    ((147, 148), "axescale_stat", 0x6A8A28, "thrower"),
    ((138, 133), "hurlok", 0xA06030, "beast"),
    ((136, 137), "hurlok_walk_throw", 0xB07038, "thrower"),
    ((134, 135), "hurlok_stat", 0x905828, "thrower"),
    ((142, 139), "tuskard", 0x8C7A60, "beast"),
    ((144, 143), "tuskard_walk_throw", 0x9C8A70, "thrower"),
    ((140, 141), "tuskard_stat", 0x7C6A50, "thrower"),
    ((156, 157), "stoneguard", 0x8A8A90, "armored"),
    ((158,), "boars", 0x7A4A2A, "beast"),
    ((190, 194), "bonewight", 0xE0E0D0, "beast"),
    ((193, 195), "bonewight_remastered", 0xF0F0E8, "beast"),
    ((199,), "oozelings", 0x60C060, "blob"),
    ((189,), "spiders", 0x502060, "bug"),
    ((188,), "sidesteppers", 0xE06040, "bug"),
    ((159,), "bots", 0x8090A0, "armored"),
    ((155,), "ants", 0x602010, "bug"),
    ((198,), "worms", 0xD08090, "worm"),
    ((162, 163), "webdrop", 0x404060, "bug"),
    ((184,), "shellbug", 0x40A0A0, "bug"),
    ((169, 166), "fire_axescale", 0xF06020, "thrower"),
    ((167, 168), "fire_axescale_stat", 0xE05010, "thrower"),
    ((152, 154), "frostbrute", 0x90D0F0, "thrower"),
    ((153,), "frostbrute_stat", 0x80C0E0, "thrower"),
    ((182, 183), "eyecrawler", 0xC04080, "bug"),
    ((160, 161), "ironhulk", 0x707880, "armored"),
    ((185, 187), "squidlet", 0x8060C0, "blob"),
    ((170, 174), "fire_bonewight", 0xF08040, "beast"),
    ((172, 175), "fire_bonewight_remastered", 0xF8A060, "beast"),
    ((196, 197), "gripshade", 0x303040, "armored"),
    ((165, 164), "cragsaurs", 0x806040, "beast"),
    ((200, 201), "fenfolk", 0x408070, "thrower"),
]

FLYERS = [
    ((101, 99), "gryfel", 0xB08040), ((104, 105), "gryfel_small", 0xC09050),
    ((123,), "duskbat", 0x403050), ((129, 131), "quillmere", 0x40B0C0),
    ((106, 107), "vimble", 0xE0E060), ((108, 109), "ghoulkin", 0x80A080),
    ((118,), "shadewisp_yellow", 0xF0F080), ((117,), "shadewisp_green", 0x80F080),
    ((121, 122), "stingwing_red", 0xE04040), ((119, 120), "stingwing_purple", 0xA040E0),
    ((112, 111), "flying_fish", 0x4080E0), ((103,), "wingfiend", 0x602020),
    ((128,), "cryptwisps", 0x90A0FF), ((115, 116), "gargoyles", 0x707070),
    ((124,), "glowmote", 0xFFF0A0), ((113, 114), "flying_snake", 0x60A040),
    ((126,), "cinderwyrm", 0xF04010),
]

# each family's sprites by role, its object and the pose its painter (island/bosses_art.py) draws
BOSSES = [
    ({"walk": 223, "attack": 222}, "dashvel", "obj_dashvel_1", {"attack": "throw"}),
    ({"walk": 225, "attack": 226}, "quibbard", "obj_quibbard_1", {"attack": "throw"}),
    ({"walk": 229, "attack": 228}, "ostrel", "obj_ostrel_1", {"attack": "throw"}),
    ({"walk": 232, "attack": 231}, "brassgar", "obj_brassgar_1", {"attack": "throw"}),
    ({"walk": 220, "attack": 218, "rest": 219}, "quolmar", "obj_quolmar_1", {}),
    ({"walk": 216, "attack": 217}, "morvak", "obj_morvak", {"attack": "throw"}),
    ({"walk": 177, "attack": 178}, "hydrake", "obj_hydrake", {}),
    ({"walk": 125}, "fd_cinderwyrm", "obj_fd_cinderwyrm", {}),
]
# The hydrake is never mirrored and fights a hero on its left: its pictures face left.
FACING_LEFT = {"hydrake"}

SHOTS = [
    (215, "morvak_fire", 0xFF4000), (221, "dashvel_fireball", 0xFF8020),
    (227, "ostrel_fire", 0x60C0FF), (230, "brassgar_fire", 0xFFC040),
    (208, "rising_fire_a", 0xFF6010), (209, "rising_fire_b", 0xFFA010),
    (273, "snowball", 0xF0F8FF), (276, "firestone_shot", 0xFF5020), (296, "book_throwable", 0x8040A0),
]


def enemy_sprites():
    for numbers, name, col, kind in WALKERS:
        for i, number in enumerate(numbers):
            role = ["walk", "attack", "throw"][i]
            add(number, f"spr_{name}_{role}", 4, (32, 32), (16, 16),
                lambda col=col, kind=kind, i=i: [art.creature(32, 32, f, 4, col, kind, attack=i > 0)
                                                 for f in range(4)], bbox=WALKER_BOX)
    for numbers, name, col in FLYERS:
        for i, number in enumerate(numbers):
            add(number, f"spr_{name}_{['fly', 'attack'][i]}", 2, FLYER_SIZE, FLYER_ORIGIN,
                lambda col=col, i=i: [art.flyer(*FLYER_SIZE, f, 2, col, attack=i > 0) for f in range(2)],
                bbox=FLYER_BOX)
    for numbers, name, obj, poses in BOSSES:
        size, origin, box = boss_frame(obj)
        for role, number in numbers.items():
            add(number, f"spr_boss_{name}_{role}", 4, size, origin,
                lambda name=name, pose=poses.get(role, role): [boss_picture(name, f, pose) for f in range(4)],
                bbox=box)
    for role, number in (("fly", 180), ("attack", 181)):
        add(number, f"spr_hydrake_head_{role}", 2, FLYER_SIZE, FLYER_ORIGIN,
            lambda role=role: [bosses_art.paint("hydrake_head", f, role) for f in range(2)],
            bbox=FLYER_BOX)
    for number, name, col in SHOTS:
        add(number, f"spr_{name}", 4, (12, 12), (6, 6),
            lambda col=col: [art.orb(12, 12, f, 4, col) for f in range(4)], shape="ellipse")
    add(206, "spr_spear", 1, (24, 8), (12, 4), lambda: [spear()], bbox=(0, 2, 23, 5))
    add(271, "spr_rope_throw", 12, (12, 64), (6, 60),
        lambda: [rope_frame(f) for f in range(12)], bbox=(3, 0, 8, 63))


def boss_picture(name, frame, pose):
    im = bosses_art.paint(name, frame, pose)
    return im.transpose(Image.FLIP_LEFT_RIGHT) if name in FACING_LEFT else im


def spear():
    im = art.blank(24, 8)
    d = ImageDraw.Draw(im)
    d.line([(0, 4), (18, 4)], fill=art.rgb(0x8A6A40), width=2)
    d.polygon([(18, 1), (23, 4), (18, 7)], fill=art.rgb(0xD0D0E0))
    return im


def rope_frame(f):
    im = art.blank(12, 64)
    d = ImageDraw.Draw(im)
    length = 8 + min(f, 9) * 6
    d.line([(6, 63), (6, 63 - length)], fill=art.rgb(0xC8A060), width=2)
    d.line([(3, 63 - length), (9, 63 - length)], fill=art.rgb(0x909090), width=2)
    return im


# ---- villagers ---------------------------------------------------------------------------

# Each villager is drawn by its own painter (tools/island/villagers_art.py) in the pose of each
# of its sprites; the two posers' first pose has the walking sprite's name.
VILLAGERS = [
    # numbers (walk, stand), name, the painter's pose of each
    ((312, 313), "pelgan", ("walk", "stand")), ((315,), "ressa", ("walk",)),
    ((319, 320), "sorvik", ("yawn", "stand")), ((323, 324), "fish_lady", ("walk", "stand")),
    ((325,), "yarsim", ("walk",)), ((326, 327), "tessik", ("walk", "stand")),
    ((329, 330), "dovrins_daughter", ("wave", "stand")), ((331, 332), "fentiro", ("walk", "stand")),
]


# the villagers drawn from 703 on, each in its one pose: the smith in his chains, the fairies flying
MORE_VILLAGERS = (("jorla", "stand"), ("iseth", "stand"), ("emrit", "stand"), ("dovrin", "chained"),
                  ("fairy_a", "fly"), ("fairy_b", "fly"), ("crone", "stand"), ("ilvane", "stand"),
                  ("ardwyn", "stand"), ("ressas_crab", "stand"))


def villager_frames(name, pose):
    return lambda: [villagers_art.paint(name, f, pose) for f in range(4)]


def villager_sprites():
    for numbers, name, poses in VILLAGERS:
        for i, (number, pose) in enumerate(zip(numbers, poses)):
            add(number, f"spr_npc_{name}_{['walk', 'stand'][i]}", 4, (32, 32), (16, 16),
                villager_frames(name, pose), bbox=WALKER_BOX)
    for i, (name, pose) in enumerate(MORE_VILLAGERS):
        add(703 + i, f"spr_npc_{name}", 4, (32, 32), (16, 16), villager_frames(name, pose), bbox=WALKER_BOX)


# ---- items, rubies and icons --------------------------------------------------------------

ICONS = [
    (240, "snowballs", "snowball", 0xE8F4FF), (248, "firestones", "firestone", 0xFF5020),
    (237, "rope", "rope", 0xC8A060), (236, "bombs", "bomb", 0x303040),
    (263, "power_glove", "glove", 0xC06030), (250, "bell", "bell", 0xE0C040),
    (259, "lantern", "lantern", 0x806040), (260, "magic_lantern", "lantern", 0x4080E0),
    (261, "lantern_of_vision", "lantern", 0xE040E0), (265, "winged_helmet", "helmet", 0xC0C0D0),
    (267, "book", "book", 0x8040A0), (251, "canteen_empty", "canteen", 0x807060),
    (252, "canteen_full", "canteen", 0x4090E0), (241, "sword_1", "sword", 0x806040),
    (245, "sword_2", "sword", 0x4080E0), (247, "sword_3", "sword", 0xF04040),
    (239, "shield_hero", "shield", 0x8080A0), (192, "shield_princess", "shield", 0xE080C0),
    (264, "shield_king", "shield", 0xE0C040), (249, "shield_of_reflection", "shield", 0x60E0F0),
    (253, "crystal_of_reflection", "crystal", 0x60E0F0), (254, "crystal_of_vision", "crystal", 0xE060F0),
    (255, "fire_diamond", "diamond", 0xFF4020), (257, "pomvel_berries", "berries", 0x8020A0),
    (258, "ice_crystal", "ice", 0xA0E0FF), (262, "necklace", "necklace", 0x40C060),
]


def item_sprites():
    for number, name, symbol, col in ICONS:
        add(number, f"spr_icon_{name}", 2, (24, 24), (12, 12),
            lambda symbol=symbol, col=col: [art.icon(24, 24, f, symbol, col) for f in range(2)],
            bbox=(4, 4, 19, 19))
    rubies = {277: (0x30C040, False), 278: (0x30C040, True), 279: (0x3060F0, False),
              280: (0x3060F0, True), 281: (0xE03030, False), 282: (0xE03030, True)}
    names = {277: "green", 278: "green_flash", 279: "blue", 280: "blue_flash", 281: "red",
             282: "red_flash"}
    for number, (col, flash) in rubies.items():
        add(number, f"spr_ruby_{names[number]}", 4, (16, 16), (8, 8),
            lambda col=col, flash=flash: [art.ruby(16, 16, f, 4, col, flash) for f in range(4)],
            bbox=(3, 2, 12, 13))
    add(284, "spr_snowball_pickup_flash", 2, (16, 16), (8, 8),
        lambda: [art.icon(16, 16, f, "snowball", 0xE8F4FF) for f in range(2)])
    add(287, "spr_firestone_pickup_flash", 2, (16, 16), (8, 8),
        lambda: [art.icon(16, 16, f, "firestone", 0xFF5020) for f in range(2)])


# The pouch hangs from its origin (bottom centre), so it starts just above the view's top
# edge; frame 0 is titled in English, frame 1 serves the other languages.
POUCH_SIZE, POUCH_ORIGIN = (300, 200), (150, 200)


def pouch(f):
    w, h = POUCH_SIZE
    im = menu_panel(w, h)
    d = ImageDraw.Draw(im)
    ox, oy = POUCH_ORIGIN
    if f == 0:
        art.text_centered(d, ox - 65, oy - 186, "Inventory", 12, art.rgb(0xF0E0A0), art.rgb(0))
    # the ten slots' frames, under the icons 30 px left of each slot
    for col in (0, 1):
        for row in range(5):
            cx, cy = ox - 130 + 70 * col, oy - 162 + 30 * row
            d.rectangle([cx - 13, cy - 13, cx + 12, cy + 12], outline=art.rgb(PANEL_EDGE), width=1)
    # what the three counters count
    for dy, symbol, col in ((-132, "orb", 0xE03040), (-108, "diamond", 0x30C040), (-85, "canteen", 0xE0A030)):
        mark = art.icon(16, 16, 0, symbol, col)
        im.alpha_composite(mark, (ox + 28, oy + dy - 8))
    return im


def inv_cursor():
    im = art.blank(24, 24)
    d = ImageDraw.Draw(im)
    d.rectangle([0, 0, 23, 23], outline=art.rgb(0xFFE040), width=2)
    return im


def inventory_sprites():
    add(268, "spr_magic_pouch", 2, POUCH_SIZE, POUCH_ORIGIN, lambda: [pouch(f) for f in range(2)])
    add(269, "spr_inv_select", 1, (24, 24), (12, 12), lambda: [inv_cursor()])
    # the slots' cell mask: wide enough that the cursor beside a slot meets it, shorter than a row
    add(270, "spr_inv_cell", 1, (40, 20), (20, 10), lambda: [art.blank(40, 20)])


# ---- screens: logo, title, credits, menus -------------------------------------------------

def screens():
    S = (384, 240)
    add(40, "spr_boot", 1, S, (0, 0), lambda: [art.screen(384, 240, 0, 1, "Glimstar", "loading")])
    add(470, "spr_logo", 1, (96, 24), (48, 12), lambda: [logo()])
    # The opening title, raised 20 pixels above the view by its boot fade: pictures of the
    # widest view's width and the view's height and 20 more (tools/island/title.py). The title
    # plays 36 for 140 frames, 468 for 20 and 37 for 70 before it stops it on its last frame.
    T_S = (title.W, title.H)
    add(36, "spr_title_open", 8, T_S, (0, 0), lambda: title.opening_frames(8), speed=8 / 140)
    add(468, "spr_title_island", 4, T_S, (0, 0), lambda: title.island_frames(4), speed=4 / 20)
    add(37, "spr_title_hero", 20, T_S, (0, 0), lambda: title.hero_frames(20), speed=20 / 70,
        palette=True)
    for number, lang, prompt in ((38, "en", None), (39, "en", "Press Jump"),
                                 (459, "fr", None), (191, "fr", "Appuyez sur Saut"),
                                 (469, "de", None), (524, "de", "Drücke Springen"),
                                 (500, "nl", None), (344, "nl", "Druk op Springen")):
        part = "c" if prompt is None else "d"
        add(number, f"spr_title_{part}_{lang}", 1, T_S, (0, 0), lambda prompt=prompt: [title.card(prompt)])
    # the closing pictures of the credits, at the credits room's corner
    for number, lang, text in ((41, "en", "Thank you for playing"), (501, "fr", "Merci d'avoir joué"),
                               (472, "de", "Danke fürs Spielen"), (495, "nl", "Bedankt voor het spelen")):
        add(number, f"spr_credits_end_{lang}", 1, SCENE, (0, 0),
            lambda text=text: [art.screen(SCENE[0], 240, 0, 1, "The End", text, bg=0x000000, view_w=384)])
    add(55, "spr_trap_scene", 4, S, (0, 0),
        lambda: [art.screen(384, 240, f, 4, "The Captive", "", bg=0x301010) for f in range(4)])
    story_sprites()
    scene_sprites()
    # The title's text starts at the plate's x (16 pixels further left in Dutch), a heading's
    # 0 to 15 pixels right of it; the longest heading of any language is 135 pixels with its
    # offset. The plates stand 10 pixels below the text's top.
    add(462, "spr_menu_title_back", 2, (128, 28), (28, 14),
        lambda: [menu_plate(128, 28) for f in range(2)])
    add(463, "spr_menu_heading_back", 2, (164, 24), (12, 12),
        lambda: [menu_plate(164, 24) for f in range(2)])
    # The panel behind a menu, drawn at its container: the lines stand from 175 pixels above
    # to 23 below it (the panel ends short of the version label), the title's plate from 93
    # pixels left, the entries from 40 left over up to 184 pixels (the widest of any language).
    # Its mask is the container's position alone, so the container leaves the view as a point
    # does. Frame 0 is English, 1 the other languages.
    add(464, "spr_menu_panel", 2, (260, 206), (100, 180), lambda: [menu_panel(260, 206) for f in range(2)],
        bbox=(100, 180, 100, 180))
    add(363, "spr_font_glyphs", len(GLYPH_CODES), GLYPH_FRAME, (0, 0), glyph_frames)
    # The cutscene viewer: its panel behind the list (90 pixels above the container) and the
    # back entry (40 above), which the container slides in with; its mask the container's point.
    # The list's mask is a line's box at its corner; it draws only its title.
    add(714, "spr_viewer_panel", 1, (184, 112), (56, 108), lambda: [viewer_panel(184, 112)],
        bbox=(56, 108, 56, 108))
    add(715, "spr_viewer_list", 1, (110, 16), (0, 0), lambda: [art.blank(110, 16)])
    # the viewer figure, whose reel turns at a tenth of a frame a step
    add(713, "spr_cutscene_man", 4, (32, 32), (16, 16), lambda: [storyteller(f) for f in range(4)],
        bbox=WALKER_BOX)


# Playback lengths in game frames. The logo outlasts its 577-frame countdown so it never wraps.
LOGO_FRAMES, LOGO_LENGTH = 8, 592

# A scene's picture, and with it the scene, plays until its subtitle timelines stop counting (the
# voice maker cuts every track there), and at least until the latest cue of every language has
# shown for HOLD frames. The picture moves on in the frame its maker creates the scene, the
# subtitle clock from the next: one frame more.
HOLD = 120


def scene_lengths():
    """{cutscene object name: the frames its picture plays}, from the game's scene table and
    the subtitle files, read as the voice maker reads them."""
    folder = os.path.join(DATA, "subtitles")
    lines = [voices.subtitles(f[:-4], folder) for f in sorted(os.listdir(folder)) if f.endswith(".txt")]
    out = {}
    for name, scene in voices.scene_table().items():
        latest = max(frame for lang in lines for frame, _line in lang.get(scene.key, []))
        out[name] = max(scene.last, latest + HOLD + 1)
    return out


# Scene pictures cover the widest view (the wide display mode's 430 by 240) from where their
# makers put them. Cutscenes stand at the game's view point: the base view's top-left corner,
# which the wide view puts 22 pixels right of its own edge; their origin is that point.
SCENE = (story.W, story.H)
CUTSCENE_ORIGIN = (story.MARGIN, 0)


def story_sprites():
    length = scene_lengths()
    table = voices.scene_table()
    painter = SceneArt()
    add(740, "spr_makers_logo", LOGO_FRAMES, SCENE, (0, 0), lambda: story.logo_frames(LOGO_FRAMES),
        speed=LOGO_FRAMES / LOGO_LENGTH)
    intro, ending = (table["cs_intro"].cues, length["cs_intro"]), (table["cs_ending"].cues, length["cs_ending"])
    n = story.intro_count(*intro)
    add(741, "spr_intro", n, SCENE, CUTSCENE_ORIGIN, lambda: story.intro_frames(*intro, painter),
        speed=n / intro[1], palette=True)
    add(742, "spr_intro_bg", 3, SCENE, CUTSCENE_ORIGIN,
        lambda: [story.widen(f) for f in story.intro_bg_frames()])
    n = story.ending_count(*ending)
    add(743, "spr_ending", n, SCENE, CUTSCENE_ORIGIN, lambda: story.ending_frames(*ending, painter),
        speed=n / ending[1], palette=True)
    # placed at the credits room's corner by the room
    add(744, "spr_ending_bg", len(story.ENDING_SKIES), SCENE, (0, 0), story.ending_bg_frames,
        speed=len(story.ENDING_SKIES) / ending[1])


# The story cutscenes' pictures, from 745 on in the scene table's order.
SCENE_PICTURES = 745


class SceneArt:
    """What the scene pictures draw with: the game's own figures, icons, rooms and tiles."""

    HERO_POSES = {"walk": "run", "talk": "stand", "give": "stand", "wave": "cheer"}

    def __init__(self):
        self._rooms, self._tiles = {}, {}

    def figure(self, kind, name, pose, frame):
        """A figure facing right, its feet on its bottom row."""
        if kind in ("hero", "king", "princess"):
            body, hair, hat, weapon = CHARACTERS[{"hero": 0, "princess": 1, "king": 2}[kind]]
            pose = self.HERO_POSES.get(pose, pose)
            return art.figure(32, 32, frame % 4, 4, pose, body, hair=hair, hat=hat,
                              weapon=weapon if kind == "hero" else None)
        if kind == "boss":
            poses = bosses_art.POSES[name]
            pose = pose if pose in poses else {"talk": "stand", "give": "throw"}.get(pose, poses[0])
            return bosses_art.paint(name, frame % 4, pose if pose in poses else poses[0])
        if kind == "enemy":
            col, look = next((c, k) for _n, n, c, k in WALKERS if n == name)
            return art.creature(32, 32, frame % 4, 4, col, look, attack=pose == "attack")
        poses = villagers_art.POSES[name]
        pose = pose if pose in poses else {"give": "talk", "stand": poses[0], "fly": poses[0],
                                           "wave": "give"}.get(pose, poses[0])
        return villagers_art.paint(name, frame % 4, pose if pose in poses else poses[0])

    def icon(self, name, frame):
        if name == "lamp_oil":   # the shop's oil, as its ware shows it
            return art.icon(24, 24, frame, "canteen", 0xE0A030)
        symbol, col = next((s, c) for _n, i, s, c in ICONS if i == name)
        return art.icon(24, 24, frame, symbol, col)

    def ruby(self, frame):
        return art.ruby(16, 16, frame % 4, 4, (0x30C040, 0x3060F0, 0xE03030)[frame % 3])

    def look_tiles(self, look):
        if look not in self._tiles:
            self._tiles[look] = dict(zip(make_tiles.tiles.LOOKS[look].frames(), make_tiles.look_frames(look)))
        return self._tiles[look]

    def bg_of(self, look):
        return make_tiles.bg_of(look)

    def world_map(self):
        """The world map as its room's tiles draw it."""
        if "map" not in self._rooms:
            frames = make_tiles.map_frames()
            terrain, decor = worldmap.map_tiles()
            im = Image.new("RGBA", (len(decor[0]) * 16, len(decor) * 16), (0, 0, 0, 255))
            for grid in (decor, terrain):
                for r, row in enumerate(grid):
                    for c, ch in enumerate(row):
                        i = make_tiles.tiles.DECOR_CHARS.find(ch)
                        if 0 <= i < len(frames):
                            im.alpha_composite(frames[i], (c * 16, r * 16))
            self._rooms["map"] = im
        return self._rooms["map"]

    def room(self, number):
        """A room as its file lays it out, with the frames of its tile set."""
        if number not in self._rooms:
            path = next(os.path.join(DATA, "rooms", f) for f in sorted(os.listdir(os.path.join(DATA, "rooms")))
                        if f.startswith(f"{number:03d}_"))
            room = preview_rooms.parse(path)
            look = next(k for k, lk in make_tiles.tiles.LOOKS.items() if lk.name == room["tileset"])
            frames = self.look_tiles(look)
            room.update(look=look, tiles=[frames[n] for n in make_tiles.tiles.LOOKS[look].frames()],
                        bg=(room["bg"][0] << 16) | (room["bg"][1] << 8) | room["bg"][2],
                        dark=any(i[0] == "obj_dark_room" for i in room["inst"]))
            self._rooms[number] = room
        return self._rooms[number]


def scene_sprites():
    length = scene_lengths()
    table = voices.scene_table()
    painter = SceneArt()
    for i, scene in enumerate(scenes.SCENES):
        n = scenes.count(scene, table[scene.name].cues, length[scene.name])
        add(SCENE_PICTURES + i, "spr_" + scene.name[3:], n, SCENE, CUTSCENE_ORIGIN,
            lambda scene=scene: scenes.frames(scene, table[scene.name].cues, length[scene.name], painter),
            speed=n / length[scene.name], palette=True)


def logo():
    im = art.blank(96, 24)
    d = ImageDraw.Draw(im)
    d.rounded_rectangle([0, 0, 95, 23], radius=6, fill=art.rgb(0x202040), outline=art.rgb(0xF0D060))
    art.text_centered(d, 48, 12, "GLIMSTAR", 12, art.rgb(0xF0D060))
    return im


# The menus' colours are fixed: headings and entries dark brown (83, 27, 14), the lit entry
# light beige (229, 204, 159), the title dark red (103, 20, 23). Title and headings sit on light
# parchment; the entries on a middle brown, the one ground on which both entry colours read
# (a contrast of about 3 to 1 each).
PLATE, PLATE_EDGE = 0xEEDDB8, 0x785028
PANEL, PANEL_EDGE, PANEL_LIGHT = 0x96643C, 0x5A3818, 0xB4824E


def menu_plate(w, h):
    im = art.blank(w, h)
    d = ImageDraw.Draw(im)
    d.rounded_rectangle([0, 0, w - 1, h - 1], radius=5, fill=art.rgb(PLATE), outline=art.rgb(PLATE_EDGE),
                        width=2)
    return im


def viewer_panel(w, h):
    im = menu_panel(w, h)
    d = ImageDraw.Draw(im)
    # the list's row, 90 pixels above the container, with the marks of its two steps
    y = 108 - 90 + 7
    for x, k in ((9, -1), (w - 9, 1)):
        d.polygon([(x - 3 * k, y - 5), (x - 3 * k, y + 5), (x + 3 * k, y)], fill=art.rgb(PLATE))
    return im


def storyteller(f):
    """A teller of the island's tales with a film reel that turns."""
    im = art.figure(32, 32, f, 4, "stand", 0x7040A0, hair=0xD0D0D0, hat=0xC0A030)
    d = ImageDraw.Draw(im)
    cx, cy = 24, 17
    d.ellipse([cx - 5, cy - 5, cx + 5, cy + 5], fill=art.rgb(0x303038), outline=art.rgb(0xE0E0E8))
    for k in range(4):
        a = math.pi / 2 * k + f * math.pi / 8
        d.ellipse([cx + 3 * math.cos(a) - 1, cy + 3 * math.sin(a) - 1, cx + 3 * math.cos(a) + 1,
                   cy + 3 * math.sin(a) + 1], fill=art.rgb(0xE0E0E8))
    return im


def menu_panel(w, h):
    im = art.blank(w, h)
    d = ImageDraw.Draw(im)
    d.rounded_rectangle([0, 0, w - 1, h - 1], radius=8, fill=art.rgb(PANEL), outline=art.rgb(PANEL_EDGE),
                        width=3)
    d.rounded_rectangle([4, 4, w - 5, h - 5], radius=6, outline=art.rgb(PANEL_LIGHT))
    return im


# the sprite font: proportional glyphs from code 32 up to the end of Latin Extended-A
GLYPH_CODES = list(range(32, 0x180))
# The menus' sprite font: DejaVu Sans Bold at 14 px in 18x18 frames (the widest letters fit).
# Its metrics are what the menus' fixed wrap widths are made for: the remastered entry wraps at
# 110 pixels onto two lines, its state word on the second, in every language (the space is as
# wide as the narrowest glyph, 3 pixels with the spacing).
GLYPH_FRAME = (18, 18)
GLYPH_SIZE = 14


def glyph_frames():
    f = art.font(GLYPH_SIZE, bold=True)
    out = []
    for code in GLYPH_CODES:
        im = art.blank(*GLYPH_FRAME)
        d = ImageDraw.Draw(im)
        ch = chr(code)
        if ch.isprintable() and not (0x7F <= code < 0xA0):
            d.text((0, 1), ch, font=f, fill=(255, 255, 255, 255))
        out.append(im)
    return out


# ---- the world map -----------------------------------------------------------------------

def map_sprites():
    land = worldmap.land_cells()
    add(651, "spr_map_island", 1, (MAP_W, MAP_H), (0, 0), lambda: [island_picture()], bbox=(0, 0, 7, 7))
    add(650, "spr_map_cursor", 2, CURSOR_SIZE, CURSOR_ORIGIN,
        lambda: [cursor(f) for f in range(2)])
    sites = worldmap.sites()
    for obj, region, _room, _x, _y, _f, numbers in tables.FACES:
        pix = worldmap.face_pixels(region, land)
        l, t, r, b = worldmap.face_box(pix)
        w, h = r - l + 1, b - t + 1
        if obj in tables.ALWAYS_OPEN_FACES:
            px, py = tables.MAP_POINTS[region][0]
            origin = (px - l, py - t)     # placed at its map point
        else:
            origin = (-l, -t)             # created at the controller's position, (0, 0)
        col = REGIONS[region]["accent"]
        for i, number in enumerate(numbers):
            label = tables.REGION_LABELS[region][i]
            lang = ["", "_fr", "_de", "_nl"][i]
            add(number, f"spr_face_{region}{lang}", 1, (w, h), origin,
                lambda pix=pix, l=l, t=t, w=w, h=h, col=col, label=label, site=sites[region]:
                [face_picture(pix, l, t, w, h, col, label, site)], shape="picture", precise=True)


def island_picture():
    im = art.blank(MAP_W, MAP_H)
    px = im.load()
    sites = worldmap.sites()
    for y in range(MAP_H):
        for x in range(MAP_W):
            if worldmap.is_land_px(x, y):
                region = worldmap.region_at(x, y, sites)
                base = art.mix(0x5A9A4A, REGIONS[region]["accent"], 0.35)
                if (x * 7 + y * 13) % 29 == 0:
                    base = art.shade(base, 0.85)
                r, g, b, _ = art.rgb(base)
                px[x, y] = (r, g, b, 255)
            elif any(worldmap.is_land_px(x + dx, y + dy) for dx, dy in ((3, 0), (-3, 0), (0, 3), (0, -3))):
                px[x, y] = (236, 220, 170, 255)   # the beach
    d = ImageDraw.Draw(im)
    for region, pts in tables.MAP_POINTS.items():
        for x, y in pts[:1]:
            d.ellipse([x - 3, y - 3, x + 3, y + 3], fill=art.rgb(0x402010), outline=art.rgb(0xFFFFFF))
    return im


def face_picture(pix, l, t, w, h, col, label, site):
    im = art.blank(w, h)
    p = im.load()
    c = art.rgb(col, 70)   # a tint: the island's tiles show through
    edge = art.rgb(0xFFFFFF, 255)
    for (x, y) in pix:
        inner = all((x + dx, y + dy) in pix for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))
        p[x - l, y - t] = c if inner else edge
    d = ImageDraw.Draw(im)
    sx, sy = site[0] - l, site[1] - t
    art.text_centered(d, min(max(sx, 30), w - 30), min(max(sy - 14, 8), h - 8), label, 9,
                      art.rgb(0xFFFFFF), art.rgb(0x000000))
    return im


def cursor(f):
    im = art.blank(8, 8)
    d = ImageDraw.Draw(im)
    col = 0xFFFFFF if f == 0 else 0xFFE040
    d.ellipse([0, 0, 7, 7], outline=art.rgb(col), width=2)
    d.point((3, 3), fill=art.rgb(col))
    return im


# ---- terrain, markers, doors, exits, keys ---------------------------------------------------

def world_sprites():
    T16 = (16, 16)
    add(600, "spr_solid", 1, T16, (0, 0), lambda: [art.terrain(16, 16, "solid")])
    add(601, "spr_ramp", 1, T16, (0, 0), lambda: [art.terrain(16, 16, "ramp_right")], shape="ramp_right")
    add(602, "spr_ramp_solid", 1, T16, (0, 0), lambda: [art.terrain(16, 16, "ramp_solid")], shape="ramp_right")
    add(603, "spr_ladder", 1, T16, (0, 0), lambda: [art.terrain(16, 16, "ladder")])
    add(604, "spr_ladder_top", 1, T16, (0, 0), lambda: [art.terrain(16, 16, "ladder_top")])
    add(605, "spr_ladder_floor", 1, T16, (0, 0), lambda: [art.terrain(16, 16, "ladder_floor")])
    add(606, "spr_kill_floor", 1, T16, (0, 0), lambda: [art.terrain(16, 16, "kill")])
    add(607, "spr_platform_guide", 1, T16, (0, 0), lambda: [art.terrain(16, 16, "guide")])
    add(608, "spr_platform_slope", 1, T16, (0, 0), lambda: [art.terrain(16, 16, "ramp_right")], shape="ramp_right")
    add(609, "spr_rope_anchor", 1, T16, (0, 0), lambda: [art.marker(16, 16, 0xC8A060, "o")])
    add(610, "spr_ladder_block", 1, T16, (0, 0), lambda: [art.marker(16, 16, 0xFF4040, "x")])
    add(611, "spr_climb_zone", 1, T16, (0, 0), lambda: [art.marker(16, 16, 0x80FF80, "z")])
    add(612, "spr_turn_marker", 1, T16, (0, 0), lambda: [art.marker(16, 16, 0xFF80FF, "<>")])
    add(613, "spr_raft_dock_a", 1, T16, (0, 0), lambda: [art.marker(16, 16, 0x40C0FF, "A")])
    add(614, "spr_raft_dock_b", 1, T16, (0, 0), lambda: [art.marker(16, 16, 0x40C0FF, "B")])
    add(615, "spr_raft_slope_right", 1, T16, (0, 0), lambda: [art.marker(16, 16, 0x40FFC0, "/")])
    add(616, "spr_raft_slope_left", 1, T16, (0, 0), lambda: [art.marker(16, 16, 0x40FFC0, "\\")])
    # the sea's edge of the map: it only stops the cursor (the map's tiles draw the sea)
    add(617, "spr_map_border", 1, T16, (0, 0), lambda: [art.blank(16, 16)])
    add(618, "spr_shape_marker", 1, T16, (0, 0), lambda: [art.marker(16, 16, 0xA0A0A0, "?")])
    add(620, "spr_door", 1, DOOR_SIZE, DOOR_ORIGIN, lambda: [art.door(32, 48, 0xC09060)])
    add(621, "spr_door_locked", 1, DOOR_SIZE, DOOR_ORIGIN, lambda: [art.door(32, 48, 0xE0C040, True)])
    # tall enough to meet a hero standing on a raft below the door's point
    add(622, "spr_autodoor", 1, (32, 96), (16, 32), lambda: [raft_gate(32, 96)])
    add(625, "spr_exit", 2, EXIT_SIZE, EXIT_ORIGIN, lambda: [exit_marker(f, 0x40E060) for f in range(2)])
    add(626, "spr_exit_unlock", 2, EXIT_SIZE, EXIT_ORIGIN, lambda: [exit_marker(f, 0xF0C040) for f in range(2)])
    add(630, "spr_key", 4, KEY_SIZE, KEY_ORIGIN, lambda: [key_frame(f) for f in range(4)])
    add(631, "spr_key_trigger", 1, (16, 16), (8, 8), lambda: [art.marker(16, 16, 0xF0C040, "!")])
    add(635, "spr_boulder", 1, BOULDER_SIZE, BOULDER_ORIGIN, lambda: [boulder(0x8A7A6A)], bbox=(2, 2, 45, 63))
    add(636, "spr_boulder_heavy", 1, BOULDER_SIZE, BOULDER_ORIGIN, lambda: [boulder(0x5A5A6A)], bbox=(2, 2, 45, 63))
    # higher than a jump, so the wall closes a way until it is broken
    add(637, "spr_skull_wall", 1, (32, 64), (16, 64), lambda: [skull_wall()])
    for i, letter in enumerate("abc"):
        add(640 + i, f"spr_trigger_{letter}", 1, TRIGGER_SIZE, TRIGGER_ORIGIN,
            lambda letter=letter: [art.marker(32, 32, 0xFF8040, letter.upper())])
    add(643, "spr_wave_spawner", 1, (16, 16), (8, 8), lambda: [art.marker(16, 16, 0xFF4040, "W", dashed=False)])
    add(644, "spr_flyer_spawner", 1, (16, 16), (8, 8), lambda: [art.marker(16, 16, 0xFF40FF, "F", dashed=False)])
    add(645, "spr_raft", 1, RAFT_SIZE, RAFT_ORIGIN, lambda: [raft(0x9A6A3A)])
    add(646, "spr_lava_raft", 1, RAFT_SIZE, RAFT_ORIGIN, lambda: [raft(0x505058)])
    add(647, "spr_moving_platform", 1, RAFT_SIZE, RAFT_ORIGIN, lambda: [raft(0x7A7A8A)])
    add(648, "spr_barrier", 1, (16, 64), (8, 48), lambda: [art.marker(16, 64, 0x80C0FF, "", dashed=False, alpha=255)])
    add(652, "spr_raft_spawner", 1, (32, 32), (16, 16), lambda: [art.marker(32, 32, 0x40C0FF, "R")])
    add(653, "spr_autodoor_trigger", 1, (16, 16), (8, 8), lambda: [art.marker(16, 16, 0x40E0FF, "t")])
    add(654, "spr_practice_rope", 1, (16, 48), (8, 48), lambda: [rope_frame(9).resize((16, 48))])
    # the unlock message draws only its words
    add(655, "spr_message", 1, (16, 16), (8, 8), lambda: [art.blank(16, 16)])
    add(656, "spr_player_attack", 1, (28, 16), (4, 8), lambda: [box_picture(28, 16, (0, 0, 27, 15), 0xFF4040)])
    add(657, "spr_death_puff", 6, (24, 24), (12, 12), lambda: [puff(f, 6) for f in range(6)])
    add(658, "spr_hit_spark", 4, (16, 16), (8, 8), lambda: [spark(f, 0xFFFF60) for f in range(4)])
    add(659, "spr_block_spark", 4, (16, 16), (8, 8), lambda: [spark(f, 0x80E0FF) for f in range(4)])
    for number, name, col in ((670, "axe", 0xA0A0B0), (671, "boomerang", 0xC08040),
                              (672, "coconut", 0x805030), (673, "squidlet_rock", 0x706060),
                              (674, "bonewight_fire", 0xFF6020), (675, "fenfolk_rock", 0x607060),
                              (676, "hydrake_breath", 0x60E080), (677, "quibbard_ball", 0xE0E040),
                              (678, "snowball_pickup", 0xE8F4FF), (679, "firestone_pickup", 0xFF5020)):
        add(number, f"spr_{name}", 4, (12, 12), (6, 6),
            lambda col=col: [art.orb(12, 12, f, 4, col, tail=False) for f in range(4)])
    # items lying in rooms, the bomb and its blast, hazards and their spawners
    add(690, "spr_bomb", 4, (16, 16), (8, 8), lambda: [art.icon(16, 16, f % 2, "bomb", 0x303040) for f in range(4)],
        bbox=(2, 2, 13, 13))
    # the blast area's mask, and the burst its Draw shows over its ten frames, two a picture
    add(691, "spr_bomb_blast", BLAST_FRAMES, (64, 64), (32, 32),
        lambda: [blast(f) for f in range(BLAST_FRAMES)], shape="ellipse")
    add(689, "spr_bomb_shard", 4, (8, 8), (4, 4),
        lambda: [art.orb(8, 8, f, 4, 0xFF9030, tail=False) for f in range(4)])
    add(692, "spr_lamp_oil", 2, (16, 16), (8, 8), lambda: [art.icon(16, 16, f, "canteen", 0xE0A030) for f in range(2)])
    add(693, "spr_spring", 4, (32, 32), (16, 16), lambda: [spring(f) for f in range(4)])
    add(694, "spr_trap_cage", 2, (48, 48), (24, 24), lambda: [cage(f) for f in range(2)])
    add(695, "spr_chains", 1, (32, 32), (16, 16), lambda: [art.marker(32, 32, 0x909090, "#", dashed=False)])
    add(696, "spr_gong", 1, (32, 32), (16, 16), lambda: [art.icon(32, 32, 0, "orb", 0xE0B030)])
    add(697, "spr_hazard_spawner", 1, (16, 16), (8, 8), lambda: [art.marker(16, 16, 0xFFA040, "H", dashed=False)])
    for number, name, col in ((698, "rock", 0x807060), (699, "rolling_rock", 0x706050),
                              (700, "debris", 0x908070), (701, "icicle", 0xC0E8FF),
                              (702, "falling_fire", 0xFF6020)):
        add(number, f"spr_{name}", 4, (16, 16), (8, 8),
            lambda col=col: [art.orb(16, 16, f, 4, col, tail=False) for f in range(4)], shape="ellipse")
    # the credits' pieces draw their words themselves (game/cutscenes/credits.cpp): their
    # pictures, as tall as their parts of the column, are empty
    for i, (number, height) in enumerate(((660, 1568), (661, 1760), (662, 1500), (663, 1200))):
        add(number, f"spr_credits_{i}", 1, (SCENE[0], height), (0, 0),
            lambda height=height: [art.blank(SCENE[0], height)])


BLAST_FRAMES = 5


def blast(f):
    """The burst, frame f: a white flash swells into a ragged fireball that fills the blast's
    circle, then burns down to red embers in grey smoke."""
    im = art.blank(64, 64)
    d = ImageDraw.Draw(im)
    c = 31.5

    def flame(r, spikes, depth, col, alpha=255, turn=0.0):
        pts = []
        for i in range(spikes * 2):
            a = math.pi * i / spikes + turn
            rr = r if i % 2 == 0 else r - depth
            pts.append((c + rr * math.cos(a), c + rr * math.sin(a)))
        d.polygon(pts, fill=art.rgb(col, alpha))

    def puff(x, y, r, col, alpha):
        d.ellipse([x - r, y - r, x + r, y + r], fill=art.rgb(col, alpha))

    # (outer flame, middle, core) radii; smoke from the fourth picture on, alone in the last
    rings = [(14, 10, 7), (24, 18, 11), (31, 24, 14), (30, 20, 8), (0, 10, 0)][f]
    if f >= 3:
        for i in range(8):
            a = math.pi * i / 4 + f * 0.3
            r = 7 + 2 * (f - 3)
            puff(c + (29 - r) * math.cos(a), c + (29 - r) * math.sin(a), r,
                 0x605858 if f == 3 else 0x8A8484, 210 if f == 3 else 140)
        puff(c, c, 16, 0x8A8484, 140)
    outer, middle, core = rings
    if outer:
        flame(outer, 9, 5, 0xD02808, turn=f * 0.35)
    flame(middle, 7, 4, 0xFF8A10 if f < 3 else 0xC83808, turn=0.2 + f * 0.5)
    if core:
        flame(core, 6, 3, 0xFFF4B0 if f < 2 else 0xFFD040, turn=f * 0.8)
    if f == 0:
        puff(c, c, 4, 0xFFFFFF, 255)
    return im


def raft_gate(w, h):
    """The raft's way through: a stone arch over dark water, open at the bottom."""
    im = art.blank(w, h)
    d = ImageDraw.Draw(im)
    stone, dark = 0x788070, 0x101A1C
    d.rounded_rectangle([0, 20, w - 1, h + 12], radius=14, fill=art.rgb(stone),
                        outline=art.rgb(art.shade(stone, 0.5)))
    for y in range(34, h, 12):
        d.line([(1, y), (4, y)], fill=art.rgb(art.shade(stone, 0.7)))
        d.line([(w - 5, y), (w - 2, y)], fill=art.rgb(art.shade(stone, 0.7)))
    d.rounded_rectangle([5, 26, w - 6, h + 12], radius=10, fill=art.rgb(dark))
    for y in range(h - 14, h, 4):
        d.line([(6 + (y // 4) % 3, y), (w - 8, y)], fill=art.rgb(0x2A5A70))
    return im


def spring(f):
    im = art.blank(32, 32)
    d = ImageDraw.Draw(im)
    d.rectangle([2, 22, 29, 31], fill=art.rgb(0x808890), outline=art.rgb(0x404850))
    d.ellipse([6, 16 - f, 25, 26], fill=art.rgb(0x60B0F0, 200))
    return im


def cage(f):
    im = art.blank(48, 48)
    d = ImageDraw.Draw(im)
    for x in range(4, 48, 8):
        d.line([(x, 4), (x, 47)], fill=art.rgb(0x909098), width=2)
    d.rectangle([2, 2, 45, 6], fill=art.rgb(0x707078))
    d.ellipse([18, 20 + f, 30, 32 + f], fill=art.rgb(0xF070B0))
    return im


def exit_marker(f, col):
    im = art.blank(32, 32)
    d = ImageDraw.Draw(im)
    r = 13 - f
    d.ellipse([16 - r, 16 - r, 16 + r, 16 + r], fill=art.rgb(art.shade(col, 0.4), 200), outline=art.rgb(col))
    d.polygon([(10, 16), (20, 9), (20, 23)], fill=art.rgb(0xFFFFFF))
    return im


def key_frame(f):
    im = art.icon(16, 16, 0, "key", 0xF0D040)
    if f == 1:
        ImageDraw.Draw(im).point((3, 3), fill=art.rgb(0xFFFFFF))
    return im


def boulder(col):
    im = art.blank(48, 64)
    d = ImageDraw.Draw(im)
    d.ellipse([2, 4, 45, 63], fill=art.rgb(col), outline=art.rgb(art.shade(col, 0.5)))
    d.arc([10, 12, 30, 36], 200, 300, fill=art.rgb(art.shade(col, 1.3)), width=2)
    return im


def skull_wall():
    im = art.blank(32, 64)
    d = ImageDraw.Draw(im)
    d.rectangle([0, 0, 31, 63], fill=art.rgb(0xB0A890), outline=art.rgb(0x605840))
    for y in (8, 24, 40, 56):
        d.ellipse([10, y - 6, 22, y + 4], fill=art.rgb(0xF0F0E0))
        d.point((13, y - 2), fill=art.rgb(0))
        d.point((18, y - 2), fill=art.rgb(0))
    return im


def raft(col):
    im = art.blank(48, 16)
    d = ImageDraw.Draw(im)
    for x in range(0, 48, 8):
        d.rectangle([x, 2, x + 7, 13], fill=art.rgb(col), outline=art.rgb(art.shade(col, 0.5)))
    return im


def puff(f, n):
    im = art.blank(24, 24)
    d = ImageDraw.Draw(im)
    r = 3 + f * 2
    a = 255 - f * 35
    d.ellipse([12 - r, 12 - r, 12 + r, 12 + r], fill=(230, 230, 230, a), outline=(160, 160, 160, a))
    return im


def spark(f, col):
    im = art.blank(16, 16)
    d = ImageDraw.Draw(im)
    r = 2 + f * 2
    for dx, dy in ((1, 0), (0, 1), (-1, 0), (0, -1), (1, 1), (-1, -1), (1, -1), (-1, 1)):
        d.line([(8, 8), (8 + dx * r, 8 + dy * r)], fill=art.rgb(col))
    return im


# ---- which sprite each object uses -----------------------------------------------------------

def object_names():
    src = open(os.path.join(ROOT, "game", "objects.cpp"), encoding="utf-8").read()
    return re.findall(r'\.name = "([A-Za-z0-9_]+)"', src)


ENEMY_SPRITE = {}
for numbers, name, _c, _k in WALKERS:
    ENEMY_SPRITE[name] = numbers[0]
for numbers, name, _c in FLYERS:
    ENEMY_SPRITE[name] = numbers[0]


INV_CELLS = {"obj_inv_snowballs", "obj_inv_firestones", "obj_inv_rope", "obj_inv_bombs",
             "obj_inv_power_glove", "obj_inv_bell", "obj_inv_lantern", "obj_inv_winged_helmet",
             "obj_inv_book_of_velmora", "obj_inv_canteen"}


def sprite_of_object(name):
    fixed = {
        "obj_solid": 600, "obj_slope": 601, "obj_slope_solid": 602, "obj_ladder": 603,
        "obj_ladder_top": 604, "obj_ladder_floor": 605, "obj_kill_floor": 606,
        "obj_platform_guide": 607, "obj_platform_slope": 608, "obj_rope_anchor": 609,
        "obj_ladder_block": 610, "obj_climb_sprite_zone": 611, "obj_turn_marker": 612,
        "obj_raft_dock_a": 613, "obj_raft_dock_b": 614, "obj_raft_slope_right": 615,
        "obj_raft_slope_left": 616, "obj_map_border": 617, "obj_map_blank": 651,
        "obj_glimstar_cursor": 650, "obj_main_menu": 464, "cutscene_man": 713, "cs_viewer": 714,
        "cs_select": 715, "obj_save_menu": 464,
        "obj_options_menu": 464, "obj_load_menu": 464, "obj_endgame_menu": 464,
        "obj_newgame_menu": 464, "obj_extras_menu": 464, "ewick_key_trigger": 631, "obj_raft": 645,
        "obj_lava_raft": 646, "obj_moving_platform": 647, "wrensk_wh_barrier": 648,
        "raft_spawn_left": 652, "raft_spawn_right": 652, "autodoor_trigger": 653,
        "test_rope": 654, "obj_message": 655, "obj_player_attack": 656,
        "obj_enemy_destroyed": 657, "obj_hurt": 658, "obj_block_fx": 659,
        "obj_player": 346, "obj_player_mask": 355, "obj_player_block_mask": 335,
        "obj_player_climb": 340, "obj_magic_sword_hurt": 353, "obj_player_power_glove_attack": 337,
        "obj_item_rope": 271, "obj_snowball": 273, "obj_firestone_hurt_straight": 276,
        "obj_firestone_hurt_up": 276, "obj_firestone_hurt_down": 276,
        "obj_book_of_velmora_throwable": 296, "obj_spear": 206, "obj_spear_walk": 206,
        "obj_axe": 670, "obj_boomerang": 671, "obj_coconut": 672, "obj_squidlet_rock": 673,
        "obj_fire_bonewight_fire": 674, "obj_fenfolk_rock": 675, "obj_hydrake_breath": 676,
        "obj_quibbard_ball": 677, "obj_collectable_snowball": 678, "obj_collectable_firestone": 679,
        "obj_dashvel_fireball": 221, "obj_brassgar_fire": 230, "obj_morvak_fire": 215,
        "obj_ostrel_fire": 227, "obj_fire_a": 208, "obj_fire_b": 209,
        "obj_rubie_1": 277, "obj_rubie_5": 279, "obj_rubie_10": 281,
        "obj_dashvel_1": 223, "obj_dashvel_2": 223, "obj_quibbard_1": 225, "obj_quibbard_2": 225,
        "obj_ostrel_1": 229, "obj_brassgar_1": 232, "obj_brassgar_2": 232, "obj_quolmar_1": 220,
        "obj_quolmar_2": 220, "obj_morvak": 216, "obj_hydrake": 177, "obj_fd_cinderwyrm": 125,
        "obj_hydrake_head_l": 180, "obj_hydrake_head_r": 180, "obj_gripshade": 196,
        "obj_cinderwyrm_r": 126, "obj_cinderwyrm_l": 126, "obj_npc_yarsim": 325,
        "obj_npc_pelgan": 312, "obj_npc_ressa": 315, "obj_npc_sorvik": 319,
        "obj_npc_fish_lady": 323, "obj_npc_tessik": 326, "obj_npc_dovrins_daughter": 329,
        "obj_npc_fentiro": 331, "obj_squidlet_stationary": 185,
        "cs_credits_0": 660, "cs_credits_1": 661, "cs_credits_2": 662, "cs_credits_3": 663,
        "cs_credits_4": 41, "cs_vusk_logo": 740, "cs_opening_title": 36, "cs_intro": 741,
        "cs_intro_bg": 742, "cs_ending": 743, "cs_ending_bg": 744,
        "obj_fire_diamond": 255, "obj_crystal_of_reflection": 253, "obj_crystal_of_vision": 254,
        "obj_ice_crystal": 258, "obj_pomvel_berries": 257, "obj_necklace": 262,
        "obj_book_of_velmora": 267, "obj_winged_helmet": 265, "obj_collectable_bell": 250,
        "obj_shop_lamp_oil": 692, "obj_shop_rope": 237, "obj_shop_bombs": 236,
        "obj_item_bomb": 690, "obj_bomb_radius": 691, "obj_lifeup_cs": 485, "obj_wol": 693, "obj_dashvel_ardwyn_trap": 694,
        "obj_dovrin_chains": 695, "obj_ardwyn_gong": 696, "obj_icicle": 701,
        "obj_npc_jorla": 703, "obj_npc_iseth": 704, "obj_npc_emrit": 705, "obj_npc_dovrin": 706,
        "obj_npc_fairy_a": 707, "obj_npc_fairy_b": 708, "obj_npc_crone": 709, "obj_npc_ilvane": 710,
        "obj_npc_ardwyn": 711, "obj_npc_ressas_crab": 712,
        "obj_magic_pouch": 268, "obj_inv_select": 269, "obj_none": 270,
    }
    if name in fixed:
        return fixed[name]
    if name in INV_CELLS:
        return 270
    for i, scene in enumerate(scenes.SCENES):
        if scene.name == name:
            return SCENE_PICTURES + i
    if re.fullmatch(r"object_\d+", name):
        return 618
    if name.endswith("_spawner") or name.startswith("rolling_rock_spawner"):
        return 697
    if name.startswith("obj_bomb_hurt_"):
        return 689
    for prefix, number in (("obj_rolling_rock", 699), ("obj_rock_", 698), ("obj_debris_", 700),
                           ("obj_fire_left_", 702), ("obj_fire_a_ostrel", 208)):
        if name.startswith(prefix):
            return number
    if name.startswith("obj_autodoor_"):
        return 622
    if name.startswith("obj_door_"):
        keyed = any(d[0] == name and d[6].startswith("key:") for d in tables.DOORS)
        return 621 if keyed else 620
    if name.startswith("obj_tt_"):
        return 626 if "wunlock" in name else 625
    if name.startswith("obj_key_"):
        return 630
    if name.startswith("obj_boulder_"):
        return 636 if name in ("obj_boulder_wexmoor", "obj_boulder_brassgar", "obj_boulder_quolmar") else 635
    if name.startswith("obj_skullwall_"):
        return 637
    m = re.fullmatch(r"enemy_spawn_trigger_([abc])", name)
    if m:
        return 640 + "abc".index(m.group(1))
    if name.startswith("enemy_spawn_") or name.startswith("enemy_wcaves_") or name == "enemy_spawn_parent":
        return 643
    if name.startswith("flying_enemy_spawn_"):
        return 644
    for face in tables.FACES:
        if face[0] == name:
            return face[6][0]
    m = re.fullmatch(r"obj_(\w+?)_(?:r|l|throw_stat_[lr]|walk_throw_[lr]|special_ostrel_area_3)", name)
    if m:
        base = m.group(1)
        for key in (base + ("_stat" if "throw_stat" in name else "_walk_throw" if "walk_throw" in name else ""),
                    base):
            if key in ENEMY_SPRITE:
                return ENEMY_SPRITE[key]
    return None


# ---- writing --------------------------------------------------------------------------------

def build_all():
    hero_sprites()
    enemy_sprites()
    villager_sprites()
    item_sprites()
    inventory_sprites()
    screens()
    map_sprites()
    world_sprites()
    tile_sprites()


def tile_sprites():
    """The rooms' tile sets: strips of 16x16 frames (tools/make_tiles.py paints them)."""
    for number, name, count, paint in make_tiles.tileset_sprites():
        add(number, name, count, (16, 16), (0, 0), paint)


def main(argv):
    build_all()
    os.makedirs(PNG_DIR, exist_ok=True)
    keep = set()
    lines = ["# The sprite table, written by tools/make_sprites.py. One sprite a line:",
             "# NUMBER NAME frames= size= origin= bbox= precise= shape= file= [speed=] [placeholder=1]",
             "# (see the sprite loader); placeholder=1: a marker of an unseen object, never meant to be seen."]
    for number in sorted(SPRITES):
        s = SPRITES[number]
        markers = art.markers_painted
        frames = s.paint()
        s.placeholder = art.markers_painted != markers
        assert len(frames) == s.frames, s.name
        for f in frames:
            assert f.size == s.size, (s.name, f.size, s.size)
        path = os.path.join(DATA, s.file())
        keep.add(os.path.basename(path))
        im = art.strip(frames)
        if s.palette:
            im = im.convert("RGB").quantize(colors=255, method=Image.Quantize.MEDIANCUT, dither=Image.Dither.NONE)
        im.save(path, optimize=True)
        lines.append(s.line())
    for old in os.listdir(PNG_DIR):
        if old.endswith(".png") and old not in keep:
            os.remove(os.path.join(PNG_DIR, old))
    with open(os.path.join(DATA, "sprites", "sprites.txt"), "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(lines) + "\n")
    mapping = ["# The sprite of each object type (its default sprite and collision mask), written by",
               "# tools/make_sprites.py: OBJECT SPRITE. Types that are never drawn or tested have none."]
    missing = []
    for name in object_names():
        n = sprite_of_object(name)
        if n is None:
            missing.append(name)
            continue
        assert n in SPRITES, (name, n)
        mapping.append(f"{name} {n}")
    with open(os.path.join(DATA, "sprites", "objects.txt"), "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(mapping) + "\n")
    print(f"{len(SPRITES)} sprites, {len(mapping) - 2} objects with a sprite, {len(missing)} without")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
