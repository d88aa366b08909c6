"""Pictures of the fifty story cutscenes. Each is a storyboard of its conversation, frame by
frame: the room where the game plays it, drawn from the room's own tiles at twice their size
around the spot where it plays, and the speakers in their own figures (the hero, a villager,
a boss) at three times theirs, the hero on the left. A scene that the game plays in rooms of
different looks stands on a dark stage that contradicts none of them; one that plays in rooms
of one look, on a panel of that look.

A scene's beats follow its lines: each starts with a cue of the scene's shared cue timing (or a
part of the way to the next) and says who speaks, the poses (a gesture, an item held out or
held up), what a speaker has in mind (a thought bubble of the things the line names) and
effects. The pictures carry no words: the subtitles say them in the player's language.

A picture is as large as the widest view and composed for the base view, which starts MARGIN
pixels in (story.py). The sprite table plays it at the rate that makes it last the scene's
length (tools/make_sprites.py); its frames are spread evenly over that length, each showing
the beat under its middle, as few as show every beat."""

import math
import random
from dataclasses import dataclass, field

from PIL import Image, ImageDraw

from . import art, story
from .tiles import LOOKS, FRAME

W, H = story.W, story.H
LEFT = story.MARGIN            # the base view's left edge in the picture
MID = LEFT + 192               # the base view's middle
ROOM_W, ROOM_H = W // 2, H // 2  # the part of a room that a picture shows, at twice its size
CELL = 32                      # a 16-pixel tile at twice its size
FIG = 3                        # figures at three times their size
GROUND = 160                   # where the speakers' feet stand
BAND = 172                     # the subtitle band starts here
GAP = 92                       # room pixels from the hero to the first speaker
MIN_FRAMES, MAX_FRAMES = 3, 8
STANDABLE = "#=T/\\"           # terrain characters one stands on

INK = 0x202020
WHITE = 0xFFFFFF
THOUGHT = 0xE6E0D2             # a thought bubble's paper: white things still show on it


def scale(im, k):
    return im.resize((round(im.width * k), round(im.height * k)), Image.NEAREST)


# ---- the scenes' beats ---------------------------------------------------------------------

@dataclass
class Beat:
    at: float                  # cue index of the shared timing, plus a part of the way to the next
    say: int = None            # who speaks: 0 the hero, 1 and 2 the others
    pose: dict = field(default_factory=dict)   # person -> pose
    item: tuple = None         # (icon, holder): a person's index (held out), "up" (the hero holds
                               # it up), "mid" (between them, in the air), "ground" (between them)
    think: tuple = ()          # what the speaker has in mind: icons, or (kind, name, pose) figures
    fx: tuple = ()             # effects: (name, person or None, ...)
    mod: dict = field(default_factory=dict)    # person -> {alpha, scale, tilt, dx, dy: (from, to)
                               # over the beat, turn: True (faces away), hide: True}


def B(at, say=None, **kw):
    return Beat(at, say, **kw)


@dataclass
class Scene:
    number: int
    name: str
    rooms: tuple               # the rooms the game plays it in
    cast: list                 # the others: ("npc", name), ("boss", name), ("fairy", name)
    beats: list
    at: tuple = ()             # room x of each person (hero first) where not the default
    props: tuple = ()          # (thing, picture dx from the middle between the hero and the
                               # first speaker, dy above the ground): things of the spot

    @property
    def people(self):
        return [("hero", "hero")] + list(self.cast)


HERO, ONE, TWO = 0, 1, 2
OSTREL_FIRE = 0x60C0FF         # the colour of his shots in play


# Things: icons are the item names of the sprite maker's icon table; besides them heart, soup,
# coins, cauldron, anvil, chains, cage, bell, fire, star and the ghost.
SCENES = [
    Scene(57, "cs_presklin_area2_1", (7,), [("npc", "jorla")], [
        B(0, ONE, fx=(("shiver", ONE),)),
        B(0.5, ONE, pose={ONE: "stand"}, fx=(("shiver", ONE), ("breath", ONE))),
        B(1, None, pose={ONE: "stand"}, fx=(("shiver", ONE), ("chatter", ONE))),
    ]),
    Scene(58, "cs_presklin_area2_2", (7,), [("npc", "jorla")], [
        B(0, ONE, fx=(("warm", ONE), ("shot", HERO))),
        B(1, None, pose={ONE: "stand"}, fx=(("warm", ONE), ("sparks", ONE))),
        B(2, ONE, item=("canteen_full", ONE), fx=(("warm", ONE),)),
        B(3, ONE, item=("canteen_full", "up"), fx=(("heart", HERO),)),
    ]),
    Scene(59, "cs_presklin_area6_1", (11,), [("npc", "emrit")], [
        B(0, ONE, pose={ONE: "give"}),
        B(1, ONE, think=("book",)),
        B(1.55, ONE, pose={ONE: "give"}, think=("book", ("boss", "morvak", "stand"))),
    ]),
    Scene(60, "cs_presklin_area6_2", (11,), [("npc", "emrit")], [
        B(0, None, pose={ONE: "stand"}, item=("book", "up")),
        B(1, ONE, item=("book", "up"), fx=(("sparkle", HERO),)),
        B(2, ONE, think=(("boss", "morvak", "stand"),)),
        B(3, ONE, pose={ONE: "give", HERO: "attack"}, item=("book", "mid")),
        B(4, ONE, pose={ONE: "give"}, think=(("npc", "ardwyn", "stand"),)),
    ]),
    Scene(61, "cs_dashvel_area2_1", (17,), [("npc", "pelgan")], [
        B(0, ONE, pose={ONE: "give"}, fx=(("wares", None, 1),)),
        B(1, ONE, pose={ONE: "give"}, fx=(("wares", None, 2),)),
        B(2, ONE, pose={ONE: "give"}, fx=(("wares", None, 3),)),
        B(3, ONE, fx=(("wares", None, 3), ("sparkle_wares", None))),
        B(4, ONE, pose={ONE: "stand"}, fx=(("wares", None, 3), ("coins", ONE))),
        B(5, ONE, fx=(("wares", None, 3),)),
    ]),
    Scene(62, "cs_dashvel_area2_2", (17,), [("npc", "pelgan")], [
        B(0, ONE, fx=(("wares", None, 3), ("anger", ONE))),
        B(0.55, None, pose={ONE: "stand"}, fx=(("wares", None, 3), ("empty_purse", HERO))),
        B(1, ONE, pose={ONE: "give"}, fx=(("wares", None, 3),), think=("coins",)),
    ]),
    Scene(63, "cs_dashvel_area3_1", (18,), [("npc", "yarsim")], [
        B(0, ONE),
        B(0.5, ONE, pose={ONE: "give"}, fx=(("sparkle", ONE),)),
        B(1, ONE, pose={ONE: "give"}, think=(("boss", "dashvel", "stand"), "bell")),
        B(2, ONE, think=("lantern", "firestones")),
        B(2.55, None, pose={ONE: "give"}, mod={ONE: dict(alpha=(1, 0.2))}, fx=(("vanish", ONE),)),
        B(2.85, None, mod={ONE: dict(hide=True)}, fx=(("vanish", ONE),)),
    ]),
    Scene(64, "cs_dashvel_area4_1", (19,), [("boss", "dashvel")], [
        B(0, ONE),
        B(1, ONE, pose={ONE: "throw"}),
        B(2, ONE, pose={HERO: "attack"}, fx=(("cackle", ONE),)),
    ], props=(("bell", -24, 0),)),
    Scene(65, "cs_dashvel_area4_2", (19, 42), [("boss", "dashvel")], [
        B(0, ONE, pose={HERO: "attack"}, fx=(("dizzy", ONE),), mod={ONE: dict(tilt=(8, 8))}),
        B(0.5, ONE, pose={HERO: "attack"}, fx=(("dizzy", ONE),), mod={ONE: dict(tilt=(-6, -6))}),
        B(1, None, pose={ONE: "walk"}, mod={ONE: dict(turn=True, dx=(0, 60), alpha=(1, 0.1))}),
    ]),
    Scene(66, "cs_ashmere_area2_1", (21,), [("npc", "yarsim")], [
        B(0, ONE, fx=(("sweat", ONE), ("heat", None))),
        B(1, ONE, think=(("boss", "fd_cinderwyrm", "walk"), "fire_diamond")),
        B(2, ONE, pose={ONE: "give"}, think=("sword_1", "firestones")),
        B(3, ONE, item=("snowballs", ONE)),
        B(4, ONE, pose={ONE: "give"}, fx=(("berries", None),)),
    ]),
    Scene(67, "cs_fortress_dolvane6_1", (42,), [("npc", "ardwyn")], [
        B(0, ONE, fx=(("cage", ONE),)),
        B(1, ONE, pose={ONE: "stand"}, fx=(("cage", ONE), ("tail", ONE))),
        B(2, None, pose={HERO: "attack"}, fx=(("cage", ONE), ("unmask", ONE))),
    ]),
    Scene(68, "cs_emberwick_area3_1", (14,), [("npc", "ressa")], [
        B(0, ONE, think=("sword_1",)),
        B(1, ONE, item=("sword_2", ONE)),
        B(2, ONE, item=("sword_2", "up"), think=("catch",), fx=(("sparkle", HERO),)),
        B(3, ONE, pose={ONE: "give", HERO: "attack"}),
    ], props=(("crab", -20, 0),)),
    Scene(69, "cs_emberwick_area3_2", (14,), [("npc", "ressa")], [
        B(0, ONE, item=("soup", ONE)),
        B(0.55, None, pose={ONE: "stand"}, item=("soup", "up"), fx=(("heart", HERO),)),
        B(1, ONE, pose={ONE: "give"}, fx=(("snap", None),)),
    ], props=(("crab", -20, 0),)),
    Scene(70, "cs_emberwick_area2_1", (13,), [("npc", "fish_lady")], [
        B(0, ONE, fx=(("drips", HERO),)),
        B(0.5, ONE, pose={ONE: "give"}, fx=(("drips", HERO),)),
        B(1, ONE, pose={ONE: "stand"}, think=(("npc", "ressa", "give"),)),
        B(1.5, ONE, fx=(("anger", ONE),), think=("coins",)),
    ]),
    Scene(71, "cs_caldry_lighthouse_area2_1", (23,), [("npc", "iseth")], [
        B(0, ONE),
        B(1, ONE, pose={ONE: "stand"}, fx=(("tears", ONE),)),
        B(2, ONE, think=(("boss", "hydrake_head", "fly"), "necklace")),
    ]),
    Scene(72, "cs_caldry_lighthouse_area2_2", (23,), [("npc", "iseth")], [
        B(0, ONE),
        B(0.6, None, pose={ONE: "stand"}),
        B(1, ONE, pose={ONE: "stand"}, fx=(("tears", ONE),)),
    ]),
    Scene(73, "cs_caldry_lighthouse_area2_3", (23,), [("npc", "iseth")], [
        B(0, ONE, item=("necklace", "up"), fx=(("sparkle", HERO),)),
        B(1, ONE, item=("canteen_empty", ONE)),
        B(2, ONE, pose={ONE: "stand"}, item=("canteen_empty", "up"), fx=(("tears", ONE),)),
    ]),
    Scene(74, "cs_caldry_lighthouse_area4_1", (25,), [("npc", "tessik")], [
        B(0, None, pose={ONE: "stand"}, fx=(("sweat", ONE),)),
        B(0.5, ONE, fx=(("sweat", ONE),)),
        B(1, ONE, item=("lantern", ONE)),
        B(2, ONE, item=("lantern", "up"), fx=(("glow", HERO),)),
    ]),
    Scene(75, "cs_caldry_lighthouse_area4_2", (25,), [("npc", "tessik")], [
        B(0, ONE, fx=(("hero_lantern", HERO),)),
        B(1, ONE, fx=(("hero_lantern", HERO),), think=(("npc", "pelgan", "give"), "lamp_oil")),
        B(1.6, ONE, pose={ONE: "give"}, fx=(("hero_lantern", HERO), ("coins", ONE))),
    ]),
    Scene(76, "cs_quillmere_falls_area4_1", (29,), [("fairy", "fairy_a"), ("fairy", "fairy_b")], [
        B(0, ONE, fx=(("sparkle", ONE),)),
        B(1, TWO),
        B(2, ONE, pose={ONE: "give", TWO: "give"}, fx=(("magic", HERO),)),
        B(2.5, None, pose={ONE: "give", TWO: "give"}, item=("heart", "up"), fx=(("magic", HERO),)),
    ]),
    Scene(77, "cs_quillmere_falls_area4_2", (29,), [("fairy", "fairy_b"), ("fairy", "fairy_a")], [
        B(0, ONE, fx=(("sparkle", ONE),)),
        B(1, TWO),
        B(2, ONE, pose={ONE: "give"}, item=("canteen_empty", "up")),
        B(3, TWO, pose={TWO: "give"}, item=("canteen_full", "up"), fx=(("magic", HERO),)),
    ]),
    Scene(78, "cs_quillmere_falls_area7_1", (32,), [("npc", "crone")], [
        B(0, ONE),
        B(0.5, None, pose={ONE: "stand"}, fx=(("cackle", ONE),)),
        B(1, ONE, pose={ONE: "give"}, think=("pomvel_berries", "cauldron")),
    ]),
    Scene(79, "cs_quillmere_falls_area7_2", (32,), [("npc", "crone")], [
        B(0, ONE),
        B(0.4, None, pose={ONE: "stand"}, fx=(("cackle", ONE),)),
        B(0.75, ONE, pose={ONE: "give"}),
    ]),
    Scene(80, "cs_quillmere_falls_area7_3", (32,), [("npc", "crone")], [
        B(0, ONE, item=("pomvel_berries", "up")),
        B(1, ONE, pose={ONE: "give"}, fx=(("cauldron", None), ("drop", ONE))),
        B(2, ONE, pose={ONE: "give"}, fx=(("cauldron", None), ("stir", ONE))),
        B(3, ONE, item=("power_glove", ONE), fx=(("cauldron", None),)),
        B(3.5, None, item=("power_glove", "up"), fx=(("cauldron", None), ("sparkle", HERO))),
        B(4, ONE, fx=(("cauldron", None), ("cackle", ONE))),
    ]),
    Scene(81, "cs_wexmoor_caves_area4_1", (36,), [("npc", "ilvane")], [
        B(0, ONE),
        B(1, ONE, think=(("boss", "ostrel", "stand"),)),
        B(2, ONE, think=(("boss", "ostrel", "throw"), "crystal_of_reflection")),
        B(3, ONE, pose={ONE: "give"}, think=("shield_of_reflection",), fx=(("frost", None),)),
    ]),
    Scene(82, "cs_wexmoor_caves_area4_2", (36,), [("npc", "ilvane")], [
        B(0, ONE, item=("crystal_of_reflection", "up")),
        B(1, ONE, item=("crystal_of_reflection", ONE), fx=(("sparkle", ONE),)),
        B(2, ONE, item=("shield_of_reflection", "up"), fx=(("sparkle", HERO),)),
        B(3, ONE, pose={ONE: "stand"}, fx=(("hush", None),)),
    ]),
    Scene(83, "cs_quibbard_bazaar_area1_1", (43,), [("npc", "yarsim")], [
        B(0, ONE, pose={ONE: "give"}),
        B(1, ONE, fx=(("crowd", None),)),
        B(2, ONE, pose={ONE: "give"}, fx=(("coins", HERO),)),
        B(3, ONE, think=(("npc", "fentiro", "stand"), "cage")),
        B(4, None, pose={ONE: "stand", HERO: "attack"}, fx=(("roar", None), ("startle", ONE))),
        B(5, ONE, pose={ONE: "walk", HERO: "attack"}, mod={ONE: dict(turn=True, dx=(0, 70))}),
    ]),
    Scene(84, "cs_quibbard_bazaar_area4_1", (46,), [("boss", "quibbard")], [
        B(0, ONE, fx=(("confetti", None),)),
        B(0.5, ONE, pose={ONE: "throw"}, fx=(("confetti", None),)),
        B(1, ONE, pose={ONE: "throw", HERO: "attack"}, fx=(("crowd", None),)),
    ]),
    Scene(85, "cs_quibbard_bazaar_area4_2", (46, 66), [("boss", "quibbard")], [
        B(0, None, mod={ONE: dict(scale=(1.0, 0.55))}, fx=(("hiss", ONE),)),
        B(1, ONE, mod={ONE: dict(scale=(0.5, 0.5))}),
        B(2, None, pose={HERO: "cheer"}, mod={ONE: dict(scale=(0.5, 0.5))},
          fx=(("crowd", None), ("confetti", None))),
    ]),
    Scene(86, "cs_quibbard_bazaar_area5_1", (47,), [("npc", "fentiro")], [
        B(0, ONE, pose={ONE: "give"}),
        B(1, ONE, think=("ice_crystal",)),
        B(2, ONE, think=("magic_lantern", "star")),
    ]),
    Scene(87, "cs_quibbard_bazaar_area5_2", (47,), [("npc", "fentiro")], [
        B(0, ONE, item=("ice_crystal", "up")),
        B(0.35, ONE, item=("lantern", ONE), fx=(("sparkle", ONE),)),
        B(0.7, ONE, pose={ONE: "stand"}, item=("magic_lantern", "up"), fx=(("glow", HERO),)),
    ]),
    Scene(88, "cs_brassgar_area1_1", (49,), [("npc", "yarsim")], [
        B(0, ONE, fx=(("clang", None),)),
        B(1, ONE, think=(("boss", "brassgar", "stand"), "winged_helmet")),
        B(2, ONE, pose={ONE: "give"}, think=("winged_helmet",), fx=(("steam", None),)),
    ]),
    Scene(89, "cs_brassgar_area4_1", (52,), [("boss", "brassgar")], [
        B(0, ONE),
        B(0.35, ONE, pose={ONE: "throw"}),
        B(0.7, ONE, pose={ONE: "throw", HERO: "attack"}, fx=(("roar", None),)),
    ]),
    Scene(91, "cs_brassgar_area4_2", (52, 72), [("boss", "brassgar")], [
        B(0, None, mod={ONE: dict(tilt=(0, 14))}, fx=(("sparks", ONE), ("smoke", ONE))),
        B(1, ONE, mod={ONE: dict(tilt=(18, 24), dy=(6, 10))}, fx=(("smoke", ONE),)),
    ]),
    Scene(92, "cs_wrenscar_area2_1", (54,), [("npc", "dovrins_daughter")], [
        B(0, ONE, pose={ONE: "wave"}),
        B(1, ONE, think=(("npc", "dovrin", "chained"),)),
        B(2, ONE, item=("heart", ONE)),
        B(2.5, None, pose={ONE: "stand"}, item=("heart", "up"), fx=(("sparkle", HERO),)),
    ]),
    Scene(93, "cs_wrenscar_area2_2", (54,), [("npc", "dovrins_daughter")], [
        B(0, ONE, pose={ONE: "wave"}),
        B(0.34, ONE),
        B(0.67, None, pose={ONE: "wave"}, fx=(("heart", HERO),)),
    ]),
    Scene(94, "cs_wrenscar_area3_1", (55,), [("npc", "dovrin")], [
        B(0, ONE, pose={ONE: "chained"}),
        B(1, ONE, pose={ONE: "chained"}, fx=(("curse", ONE),)),
        B(1.5, ONE, pose={ONE: "chained"}, think=("fire_diamond",), fx=(("curse", ONE),)),
    ]),
    Scene(95, "cs_wrenscar_area3_2", (55,), [("npc", "dovrin")], [
        B(0, ONE, pose={ONE: "chained"}, item=("fire_diamond", "up")),
        B(1, ONE, pose={ONE: "chained"}, item=("fire_diamond", "mid"), fx=(("melt", ONE),)),
        B(2, ONE, pose={ONE: "stand"}, fx=(("broken_chains", ONE), ("sparkle", ONE))),
        B(3, ONE, pose={ONE: "give"}, fx=(("anvil", None), ("sparks_anvil", None))),
        B(4, ONE, item=("sword_3", ONE), fx=(("anvil", None),)),
        B(4.5, None, pose={ONE: "stand"}, item=("sword_3", "up"), fx=(("anvil", None), ("sparkle", HERO))),
    ]),
    Scene(96, "cs_quolmar_area1_1", (59,), [("npc", "yarsim")], [
        B(0, ONE, think=(("boss", "quolmar", "stand"),)),
        B(1, ONE, think=(("boss", "quolmar", "attack"),)),
        B(1.6, None, pose={ONE: "stand"}, fx=(("growl", ONE),)),
        B(2, ONE, pose={ONE: "give"}, think=("bombs",)),
        B(3, ONE, think=("book",)),
    ]),
    Scene(97, "cs_quolmar_area3_1", (58,), [("npc", "sorvik")], [
        B(0, ONE, pose={ONE: "yawn"}),
        B(0.5, ONE),
        B(1, ONE, think=(("boss", "quolmar", "stand"),)),
        B(2, ONE, pose={ONE: "give"}, fx=(("anger", ONE),)),
        B(3, ONE, pose={ONE: "stand"}, fx=(("sigh", ONE),)),
    ]),
    Scene(98, "cs_quolmar_area5_1", (60,), [("boss", "quolmar")], [
        B(0, ONE),
        B(0.35, ONE, pose={ONE: "attack"}),
        B(0.7, ONE, pose={ONE: "attack", HERO: "attack"}, fx=(("drool", ONE),)),
    ]),
    Scene(99, "cs_quolmar_area5_2", (60, 62), [("boss", "quolmar")], [
        B(0, None, pose={ONE: "rest"}, fx=(("gulp", ONE),)),
        B(0.4, ONE, pose={ONE: "attack"}, mod={ONE: dict(scale=(1.0, 1.15))}),
        B(0.7, None, pose={ONE: "rest"}, fx=(("bang", ONE),)),
    ]),
    Scene(100, "cs_ostrel_area1_1", (63,), [("npc", "yarsim")], [
        B(0, ONE, fx=(("shiver", ONE),)),
        B(1, ONE, think=(("boss", "ostrel", "stand"),)),
        B(2, ONE, pose={ONE: "give"}, think=("shield_of_reflection", "fire")),
        B(3, None, pose={ONE: "stand"}, fx=(("snow", None), ("sneeze", ONE))),
    ]),
    Scene(101, "cs_ostrel_area4_1", (66,), [("boss", "quibbard")], [
        B(0, ONE, pose={ONE: "throw"}, fx=(("confetti", None),)),
        B(1, ONE, mod={ONE: dict(scale=(1.0, 1.2))}),
        B(1.5, ONE, pose={HERO: "attack"}, mod={ONE: dict(scale=(1.2, 1.2))}),
    ]),
    Scene(102, "cs_ostrel_area5_1", (67,), [("boss", "ostrel")], [
        B(0, ONE),
        B(0.4, ONE, pose={ONE: "throw"}, fx=(("fire", ONE, OSTREL_FIRE),)),
        B(0.7, ONE, pose={ONE: "throw", HERO: "attack"}, fx=(("fire", ONE, OSTREL_FIRE),)),
    ]),
    Scene(103, "cs_ostrel_area5_2", (67,), [("boss", "ostrel")], [
        B(0, ONE, fx=(("burn", ONE, OSTREL_FIRE),)),
        B(0.4, None, mod={ONE: dict(tilt=(15, 40))}, fx=(("burn", ONE, OSTREL_FIRE),)),
        B(0.75, None, mod={ONE: dict(tilt=(70, 80), dy=(10, 14))}, fx=(("snowpuff", ONE),)),
    ]),
    Scene(104, "cs_lonmere_area2_1", (69,), [("npc", "yarsim")], [
        B(0, ONE, pose={ONE: "give"}),
        B(1, ONE, think=("ghost", "ghost")),
        B(2, ONE, item=("lantern", ONE), fx=(("magic", ONE),)),
        B(2.5, None, pose={ONE: "give"}, item=("lantern_of_vision", "up"), fx=(("glow", HERO),)),
    ]),
    Scene(109, "cs_morvaks_lair_area3_1", (72,), [("boss", "brassgar")], [
        B(0, ONE, fx=(("steam", ONE),)),
        B(0.35, ONE, pose={ONE: "throw"}),
        B(0.7, ONE, pose={ONE: "throw", HERO: "attack"}),
    ]),
    Scene(106, "cs_morvaks_lair_area7_1", (75,), [("boss", "morvak")], [
        B(0, ONE),
        B(0.5, ONE, pose={ONE: "throw"}),
        B(1, ONE, pose={ONE: "throw", HERO: "attack"}, think=(("npc", "ardwyn", "stand"), "cage")),
    ]),
    Scene(107, "cs_morvaks_lair_area7_2", (75,), [("boss", "morvak")], [
        B(0, ONE, pose={HERO: "attack"}, item=("book", "mid")),
        B(0.5, ONE, fx=(("flash", None), ("burn", ONE))),
        B(1, None, mod={ONE: dict(alpha=(0.8, 0.0), dy=(0, 12))}, fx=(("lightning", None), ("smoke", ONE))),
        B(1.5, None, mod={ONE: dict(hide=True)}, fx=(("smoke", ONE), ("quake", None))),
    ]),
]


# ---- where a scene stands --------------------------------------------------------------------

@dataclass
class Stage:
    """A scene's backdrop and where its people stand in it (picture pixels)."""
    im: Image.Image
    xs: list
    feet: list
    dark: bool = False         # a dark room: light falls only around the people


# Villagers and bosses whose instance in the room has a name of its own.
SPOT_OBJECTS = {"ardwyn": "obj_dashvel_ardwyn_trap"}


def spot_of(room, kind, name):
    """The instance of the room that stands where the scene plays: the speaker's own."""
    names = ([SPOT_OBJECTS[name]] if name in SPOT_OBJECTS else []) + [
        "obj_npc_" + name, "obj_" + name, "obj_" + name + "_1", "obj_" + name + "_2"]
    for want in names:
        for inst, x, y, _f in room["inst"]:
            if inst == want:
                return x, y
    raise KeyError(f"room {room['number']} has no {kind} {name}")


def cell(room, c, r):
    rows = room["rows"]
    if 0 <= r < len(rows) and 0 <= c < len(rows[r]):
        return rows[r][c]
    return "#" if r >= len(rows) else "."


def feet_under(room, x, y):
    """The top of the ground at room x, looking down from room y; None if none is near."""
    c = int(x) // 16
    for r in range(max(0, int(y) // 16), int(y) // 16 + 8):
        ch = cell(room, c, r)
        if ch in STANDABLE:
            return r * 16 + (8 if ch in "/\\" else 0)
    return None


def room_picture(room, x0, y0):
    """The part of the room from (x0, y0), ROOM_W by ROOM_H room pixels, at twice its size: its
    colour, the decor grid's tiles, then the terrain's; below its floor, deep ground."""
    im = Image.new("RGBA", (ROOM_W, ROOM_H), art.rgb(room["bg"]))
    tiles = room["tiles"]
    deep = tiles[FRAME["solid_deep"]]
    c0, r0 = x0 // 16, y0 // 16
    for r in range(r0, (y0 + ROOM_H) // 16 + 1):
        for c in range(c0, (x0 + ROOM_W) // 16 + 1):
            at = (c * 16 - x0, r * 16 - y0)
            if r >= len(room["rows"]):
                im.alpha_composite(deep, at)
                continue
            for grid in ("decor", "rows"):
                row = room[grid][r] if r < len(room[grid]) else ""
                e = room["legend"].get(row[c] if c < len(row) else ".")
                if e and 0 <= e[1] < len(tiles):
                    im.alpha_composite(tiles[e[1]], at)
    return scale(im, 2)


def room_stage(scene, room):
    """The scene where it plays in its room: the speaker at its own spot, the hero GAP room
    pixels from it on the same floor (on its left where there is floor, else on its right; or
    where the scene puts the people), the middle of them at the base view's middle and the
    speaker's feet on GROUND, kept within the room across."""
    kind, name = scene.cast[0]
    sx, sy = spot_of(room, kind, name)
    base = feet_under(room, sx, sy) or sy + 16
    hero = None
    for side in (-1, 1):
        for dx in (0, 8, -8, 16, -16, 24, -24, 32):
            x = sx + side * GAP + dx
            if 24 <= x <= room["w"] - 24 and feet_under(room, x, base - 40) == base:
                hero = x
                break
        if hero is not None:
            break
    hero = sx - GAP if hero is None else hero
    side = -1 if hero < sx else 1
    xs = [hero, sx] + [sx - side * 38 * k for k in range(1, len(scene.cast))]
    for i, x in enumerate(scene.at):
        if x is not None:
            xs[i] = x
    feet = [feet_under(room, x, base - 40) or base for x in xs]
    feet = [f if abs(f - base) <= 16 else base for f in feet]
    centre = (xs[0] + sum(xs[1:]) / (len(xs) - 1)) / 2
    x0 = int(round(centre - MID / 2))
    x0 = max(0, min(room["w"] - ROOM_W, x0))
    y0 = max(0, base - GROUND // 2)
    im = room_picture(room, x0, y0)
    return Stage(im, [(x - x0) * 2 for x in xs], [(f - y0) * 2 for f in feet], room["dark"])


def look_stage(scene, look, tiles, bg):
    """A panel of a look for a scene that plays in several rooms of it: its sky and hills (or
    its back wall) and a strip of its ground, tiles at twice their size, none of its rooms."""
    rnd = random.Random(scene.number)
    im = Image.new("RGBA", (W, H), art.rgb(bg))
    xs = people_xs(len(scene.cast))
    back(im, look, tiles, rnd)
    ground(im, look, tiles, rnd, {(x - 24) // CELL for x in xs} | {(x + 24) // CELL for x in xs})
    return Stage(im, xs, [GROUND] * len(xs))


def dark_stage(scene):
    """A dark stage for a scene that plays in rooms of different looks: a pool of light on a
    floor that belongs to none of them."""
    im = Image.new("RGBA", (W, H), art.rgb(0x0C0A10))
    d = ImageDraw.Draw(im)
    for i in range(12):
        y = GROUND - 150 + i * 12
        d.rectangle([0, y, W - 1, y + 12], fill=art.rgb(art.mix(0x0C0A10, 0x241E2C, i / 11)))
    d.rectangle([0, GROUND, W - 1, H - 1], fill=art.rgb(0x18141C))
    d.ellipse([MID - 190, GROUND - 14, MID + 190, GROUND + 26], fill=art.rgb(0x2C2634))
    d.ellipse([MID - 120, GROUND - 8, MID + 120, GROUND + 16], fill=art.rgb(0x383040))
    xs = people_xs(len(scene.cast))
    return Stage(im, xs, [GROUND] * len(xs))


def people_xs(others):
    """The hero's and the others' middles on a panel."""
    return [LEFT + 104] + {1: [LEFT + 288], 2: [LEFT + 246, LEFT + 322]}[others]


def back(im, look, tiles, rnd):
    """The sky with the look's hills, or the back wall, above the ground."""
    lk = LOOKS[look]
    cols = W // CELL + 1
    put = lambda name, col, row, y0=0: im.alpha_composite(scale(tiles[name], 2), (col * CELL, y0 + row * CELL))
    if lk.scene == "indoor":
        walls = [n for n in ("wall_a", "wall_b", "wall_c") if n in tiles]
        for row in range(GROUND // CELL):
            for col in range(cols):
                put(walls[(col * 3 + row * 2 + (col * row) % 5) % len(walls)], col, row)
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
                put(name, col + k, row)
    tops = ["hill_l", "hill_top", "hill_peak", "hill_top", "hill_r", None, "hill_l", "hill_peak",
            "hill_r", None, None, "hill_l", "hill_top", "hill_r", None]
    for col in range(cols):
        if tops[col % len(tops)]:
            put(tops[col % len(tops)], col, 3)
        put("hill_fill", col, 4)


def ground(im, look, tiles, rnd, keep_clear):
    """The ground's strip, and props standing on it away from the speakers."""
    lk = LOOKS[look]
    cols = W // CELL + 1
    put = lambda name, col, row: im.alpha_composite(scale(tiles[name], 2), (col * CELL, GROUND + row * CELL))
    for col in range(cols):
        put("solid_1", col, 0)
        put("solid_0", col, 1)
        put("solid_deep", col, 2)
    props = [names for names, _w in lk.ground]
    for col in range(cols):
        if not props or col in keep_clear or rnd.random() < 0.45:
            continue
        for k, name in enumerate(props[rnd.randrange(len(props))]):
            put(name, col, -1 - k)


def stage_of(scene, art_of):
    """The scene's stage: its room; a panel of the look that its rooms share; or the dark stage."""
    rooms = [art_of.room(n) for n in scene.rooms]
    if len(rooms) == 1:
        return room_stage(scene, rooms[0])
    looks = {r["look"] for r in rooms}
    if len(looks) == 1:
        look = looks.pop()
        return look_stage(scene, look, art_of.look_tiles(look), art_of.bg_of(look))
    return dark_stage(scene)


# ---- timing ----------------------------------------------------------------------------------

def beat_starts(beats, cues, length):
    """The frame each beat starts on, from the shared cue frames."""
    out = []
    for b in beats:
        k = int(b.at)
        start = cues[k]
        end = cues[k + 1] if k + 1 < len(cues) else length
        out.append(start + (b.at - k) * (end - start) - 1)
    out[0] = 0
    return out


def frame_count(starts, length):
    """As few evenly spread frames as show every beat under the middle of one of them."""
    best = MAX_FRAMES
    for n in range(MIN_FRAMES, MAX_FRAMES + 1):
        shown = {beat_at(starts, (k + 0.5) * length / n) for k in range(n)}
        if len(shown) == len(starts):
            best = n
            break
    return best


def count(scene, cues, length):
    """How many frames the scene's picture has."""
    return frame_count(beat_starts(scene.beats, cues, length), length)


def beat_at(starts, t):
    i = 0
    while i + 1 < len(starts) and starts[i + 1] <= t:
        i += 1
    return i


# ---- drawing ---------------------------------------------------------------------------------

def poses_of(scene, beat):
    out = []
    for i, (kind, _name) in enumerate(scene.people):
        if i == HERO:
            pose = "stand"
        elif kind == "boss":
            pose = "stand"
        elif kind == "fairy":
            pose = "talk" if beat.say == i else "fly"
        else:
            pose = "talk" if beat.say == i else "stand"
        if beat.item and beat.item[1] == i:
            pose = "give"
        if beat.item and beat.item[1] == "up" and i == HERO:
            pose = "cheer"
        out.append(beat.pose.get(i, pose))
    return out


def lerp(v, p):
    return v[0] + (v[1] - v[0]) * p if isinstance(v, tuple) else v


def person(im, stage, i, kind, name, pose, k, mod, p, art_of, shake=0):
    """Draws a person at its place; returns the box of what was drawn."""
    if mod.get("hide"):
        return None
    fig = art_of.figure(kind, name, pose, k)
    fig = scale(fig, FIG * lerp(mod.get("scale", 1), p))
    other = stage.xs[ONE] if i == HERO else stage.xs[HERO]
    left_facing = other < stage.xs[i]          # everyone faces the one they talk with
    if left_facing != bool(mod.get("turn")):
        fig = fig.transpose(Image.FLIP_LEFT_RIGHT)
    tilt = lerp(mod.get("tilt", 0), p)
    if tilt:   # leaning back, away from the other
        fig = fig.rotate(-tilt if left_facing else tilt, resample=Image.NEAREST, expand=True)
    alpha = lerp(mod.get("alpha", 1), p)
    if alpha < 1:
        a = fig.getchannel("A").point(lambda v: int(v * alpha))
        fig.putalpha(a)
    x = stage.xs[i] + lerp(mod.get("dx", 0), p) * (1 if other < stage.xs[i] else -1) + shake
    feet = stage.feet[i] + lerp(mod.get("dy", 0), p)
    if kind == "fairy":
        feet -= 40 + (k % 2) * 3
    box = fig.getbbox() or (0, 0, fig.width, fig.height)
    left, top = int(x - fig.width // 2), int(feet - box[3])   # what is drawn stands on the feet
    im.alpha_composite(fig, (left, top))
    return (left + box[0], top + box[1], left + box[2], top + box[3])


def frames(scene, cues, length, art_of):
    """The scene's pictures: art_of gives the figures, icons, rooms and looks (make_sprites)."""
    stage = stage_of(scene, art_of)
    starts = beat_starts(scene.beats, cues, length)
    n = frame_count(starts, length)
    out = []
    for k in range(n):
        t = (k + 0.5) * length / n
        i = beat_at(starts, t)
        end = starts[i + 1] if i + 1 < len(starts) else length
        p = min(1.0, max(0.0, (t - starts[i]) / max(1, end - starts[i])))
        out.append(picture(scene, stage, scene.beats[i], p, k, art_of))
    return out


def picture(scene, stage, beat, p, k, art_of):
    im = stage.im.copy()
    fx = {f[0]: f for f in beat.fx}
    if stage.dark:
        lantern_light(im, stage)
    mid = (stage.xs[HERO] + stage.xs[ONE]) // 2
    ground_y = stage.feet[ONE]
    for thing, dx, dy in scene.props:
        prop(im, thing, mid + dx, ground_y - dy, k, art_of)
    behind(im, stage, fx, mid, ground_y, k, p, art_of)
    poses = poses_of(scene, beat)
    boxes = []
    for i, (kind, name) in enumerate(scene.people):
        mod = beat.mod.get(i, {})
        shake = (k % 2 * 2 - 1) * 2 if ("shiver", i) in [f[:2] for f in beat.fx] else 0
        if ("unmask", i) in [f[:2] for f in beat.fx]:
            kind, name, pose = "boss", "dashvel", "throw"
        else:
            pose = poses[i]
        boxes.append(person(im, stage, i, kind, name, pose, k, mod, p, art_of, shake))
    for f in beat.fx:
        effect(im, f, stage, boxes, mid, ground_y, k, p, art_of)
    if beat.item:
        held(im, beat.item, stage, boxes, mid, ground_y, k, art_of)
    if beat.say is not None and boxes[beat.say]:
        speech_mark(im, boxes[beat.say], toward=stage.xs[HERO] if beat.say else stage.xs[ONE])
    if beat.think:
        thought(im, beat.think, boxes[beat.say if beat.say is not None else ONE], stage, k, art_of)
    story.darken(im, [0, BAND, W - 1, H - 1], 150)
    return im


# ---- pieces of a picture ---------------------------------------------------------------------

def lantern_light(im, stage):
    """A dark room as the hero's lantern shows it: black but for pools of light around the
    people."""
    dark = Image.new("L", im.size, 210)
    d = ImageDraw.Draw(dark)
    for x, f in zip(stage.xs, stage.feet):
        for r, a in ((120, 150), (96, 90), (72, 30), (56, 0)):
            d.ellipse([x - r, f - 60 - r, x + r, f - 60 + r], fill=a)
    shade_im = Image.new("RGBA", im.size, art.rgb(0x000000))
    shade_im.putalpha(dark)
    im.alpha_composite(shade_im)


def icon_at(im, art_of, name, cx, cy, k, size=2):
    ic = scale(art_of.icon(name, k), size)
    im.alpha_composite(ic, (int(cx - ic.width // 2), int(cy - ic.height // 2)))


def star_at(d, x, y, r, col=0xFFF4A0):
    d.line([(x - r, y), (x + r, y)], fill=art.rgb(col))
    d.line([(x, y - r), (x, y + r)], fill=art.rgb(col))
    if r > 2:
        d.point([(x - 1, y - 1), (x + 1, y + 1), (x - 1, y + 1), (x + 1, y - 1)], fill=art.rgb(WHITE))


def sparkles(im, box, k, col=0xFFF4A0, count=5):
    d = ImageDraw.Draw(im)
    x0, y0, x1, y1 = box
    rnd = random.Random(k * 31 + x0)
    for _ in range(count):
        star_at(d, rnd.randint(x0 - 10, x1 + 10), rnd.randint(y0 - 10, y1), rnd.choice((2, 3, 4)), col)


def heart_at(im, cx, cy, s=3, col=0xE03040):
    d = ImageDraw.Draw(im)
    rows = ["01100110", "11111111", "11111111", "11111111", "01111110", "00111100", "00011000"]
    x0, y0 = cx - 4 * s, cy - 4 * s
    for r, row in enumerate(rows):
        for c, v in enumerate(row):
            if v == "1":
                c2 = WHITE if (r, c) in ((1, 1), (1, 2)) else col
                d.rectangle([x0 + c * s, y0 + r * s, x0 + c * s + s - 1, y0 + r * s + s - 1], fill=art.rgb(c2))
    d.rectangle([x0 - 1, y0 - 1, x0 + 8 * s, y0 + 7 * s], outline=None)


def puff_at(im, x, y, r, col=0xE8E8E8, a=220):
    d = ImageDraw.Draw(im)
    for dx, dy, rr in ((0, 0, r), (-r * 0.7, r * 0.3, r * 0.7), (r * 0.7, r * 0.25, r * 0.75)):
        d.ellipse([x + dx - rr, y + dy - rr, x + dx + rr, y + dy + rr], fill=art.rgb(col, a),
                  outline=art.rgb(art.shade(col, 0.7), a))


def flame_at(im, x, y, r, k, col=0xFF6010):
    d = ImageDraw.Draw(im)
    for rr, c in ((r, col), (r * 0.65, 0xFFB030), (r * 0.35, 0xFFF0A0)):
        lick = rr * (1.5 + 0.3 * (k % 2))
        d.polygon([(x - rr, y), (x - rr * 0.5, y - lick * 0.6), (x, y - lick), (x + rr * 0.5, y - lick * 0.6),
                   (x + rr, y), (x, y + rr * 0.6)], fill=art.rgb(c))


def marks(im, box, k, col=INK, side=1):
    """Little strokes beside a head: a cackle, a start, a sneeze."""
    d = ImageDraw.Draw(im)
    x0, y0, x1, _y1 = box
    x = x0 - 6 if side < 0 else x1 + 6
    for j in range(3):
        a = -0.6 + j * 0.6
        dx, dy = math.cos(a) * 10 * side, math.sin(a) * 10
        d.line([(x, y0 + 14), (x + dx, y0 + 14 + dy)], fill=art.rgb(col), width=2)


def speech_mark(im, box, toward):
    """A speech bubble by the speaker's head, its tail to the mouth: who speaks."""
    d = ImageDraw.Draw(im)
    x0, y0, x1, _y1 = box
    side = -1 if toward < x0 else 1
    x = (x0 + 10 if side < 0 else x1 - 10)
    y = max(14, y0 - 12)
    if y0 < 30:                       # a tall figure: beside its head instead
        x, y = (x0 - 20 if side < 0 else x1 + 20), y0 + 14
    d.rounded_rectangle([x - 16, y - 11, x + 16, y + 7], radius=7, fill=art.rgb(WHITE), outline=art.rgb(INK), width=2)
    tx = x + 6 * -side
    d.polygon([(tx - 3, y + 6), (tx + 3, y + 6), (tx - side * 6, y + 13)], fill=art.rgb(WHITE), outline=art.rgb(INK))
    d.rectangle([tx - 3, y + 2, tx + 3, y + 5], fill=art.rgb(WHITE))
    for dx in (-8, 0, 8):
        d.ellipse([x + dx - 2, y - 4, x + dx + 2, y], fill=art.rgb(INK))


def thought(im, things, box, stage, k, art_of):
    """A thought bubble high between the hero and the speaker, showing what the line names."""
    bx0, by0, bx1, _ = box
    bubble_at(im, things, (stage.xs[HERO] + (bx0 + bx1) // 2) // 2, ((bx0 + bx1) // 2, by0 - 4), art_of)


def bubble_at(im, things, cx, head, art_of):
    """A thought bubble at the top of the picture around x cx, its trail of little bubbles down
    to the thinker's head; things are icons, things of THINGS, figures (kind, name, pose), or
    "cage" (bars over the thing before)."""
    pics = []
    for t in things:
        if isinstance(t, tuple):
            fig = art_of.figure(*t, 0)
            pics.append(scale(fig, 2 if fig.height <= 32 else 1))
        elif t == "cage":
            pics.append(None)
        elif t in THINGS:
            pics.append(scale(THINGS[t](art_of), 2))
        else:
            pics.append(scale(art_of.icon(t, 0), 2))
    w = sum(p.width for p in pics if p) + 8 * (len(pics) - 1) + 28
    h = max(p.height for p in pics if p) + 20
    x0 = int(max(LEFT + 6, min(LEFT + 378 - w, cx - w // 2)))
    y0 = 6
    d = ImageDraw.Draw(im)
    d.rounded_rectangle([x0, y0, x0 + w, y0 + h], radius=16, fill=art.rgb(THOUGHT), outline=art.rgb(INK), width=2)
    hx, hy = head[0], max(y0 + h + 14, head[1])
    for j, r in enumerate((6, 4, 3)):
        t = (j + 1) / 4
        x, y = x0 + w // 2 + (hx - x0 - w // 2) * t, y0 + h + (hy - y0 - h) * t
        d.ellipse([x - r, y - r, x + r, y + r], fill=art.rgb(THOUGHT), outline=art.rgb(INK), width=1)
    x = x0 + 14
    last = None
    for pic in pics:
        if pic is None:   # bars over the figure before
            if last:
                lx, ly, lw, lh = last
                for bx in range(lx + 2, lx + lw, 7):
                    d.line([(bx, ly), (bx, ly + lh)], fill=art.rgb(0x505058), width=2)
                d.line([(lx, ly), (lx + lw, ly)], fill=art.rgb(0x505058), width=3)
            continue
        y = int(y0 + 10 + (h - 20 - pic.height) // 2)
        im.alpha_composite(pic, (x, y))
        last = (x, y, pic.width, pic.height)
        x += pic.width + 8


def coins_thing(art_of):
    im = art.blank(24, 24)
    for j, (x, y) in enumerate(((0, 8), (8, 4), (6, 10))):
        im.alpha_composite(art_of.ruby(j), (x, y))
    return im


def star_thing(_art_of):
    im = art.blank(24, 24)
    d = ImageDraw.Draw(im)
    pts = [(12 + math.cos(a * math.pi / 5 - math.pi / 2) * (10 if a % 2 == 0 else 4),
            12 + math.sin(a * math.pi / 5 - math.pi / 2) * (10 if a % 2 == 0 else 4)) for a in range(10)]
    d.polygon(pts, fill=art.rgb(0xFFE060), outline=art.rgb(0xA07010))
    return im


def fire_thing(_art_of):
    im = art.blank(24, 24)
    flame_at(im, 12, 20, 7, 0)
    return im


def ghost_thing(_art_of):
    im = art.blank(24, 24)
    d = ImageDraw.Draw(im)
    d.pieslice([4, 2, 20, 18], 180, 360, fill=art.rgb(0xC8D8F0, 150))
    d.polygon([(4, 10), (20, 10), (20, 22), (16, 19), (12, 22), (8, 19), (4, 22)], fill=art.rgb(0xC8D8F0, 150))
    d.point([(9, 8), (14, 8)], fill=art.rgb(0x203040))
    return im


def cauldron_thing(_art_of):
    im = art.blank(24, 24)
    d = ImageDraw.Draw(im)
    d.pieslice([2, 4, 22, 24], 0, 180, fill=art.rgb(0x303038), outline=art.rgb(0x101018))
    d.ellipse([2, 11, 22, 17], fill=art.rgb(0x60C040), outline=art.rgb(0x101018))
    d.ellipse([8, 3, 12, 7], outline=art.rgb(0xA0F080))
    return im


def storm_thing(_art_of):
    im = art.blank(24, 24)
    d = ImageDraw.Draw(im)
    for x, y, r in ((8, 9, 6), (15, 8, 7), (12, 12, 6)):
        d.ellipse([x - r, y - r, x + r, y + r * 0.7], fill=art.rgb(0x504060))
    d.line([(13, 14), (10, 18), (14, 18), (11, 23)], fill=art.rgb(0xFFF070), width=2)
    return im


def catch_thing(art_of):
    """A blade on a fishing line, fished from the waves."""
    im = art.blank(24, 24)
    d = ImageDraw.Draw(im)
    d.rectangle([0, 17, 23, 23], fill=art.rgb(0x3070C0))
    for x in range(0, 24, 6):
        d.arc([x, 14, x + 6, 20], 180, 360, fill=art.rgb(0xC0E0FF))
    d.line([(20, 0), (20, 6)], fill=art.rgb(0xE0E0E0))
    sword = art.icon(24, 24, 0, "sword", 0x4080E0).resize((16, 16), Image.NEAREST)
    im.alpha_composite(sword, (12, 4))
    return im


THINGS = {"catch": catch_thing, "storm": storm_thing, "coins": coins_thing, "star": star_thing, "fire": fire_thing, "ghost": ghost_thing,
          "cauldron": cauldron_thing}


def held(im, item, stage, boxes, mid, ground_y, k, art_of):
    name, holder = item
    if holder == "up":
        b = boxes[HERO]
        cx, cy = (b[0] + b[2]) // 2, b[1] - 22
        glow = Image.new("RGBA", im.size, (0, 0, 0, 0))
        ImageDraw.Draw(glow).ellipse([cx - 26, cy - 26, cx + 26, cy + 26], fill=art.rgb(0xFFF4C0, 90))
        im.alpha_composite(glow)
        d = ImageDraw.Draw(im)
        for a in range(8):
            ang = a * math.pi / 4 + k * 0.2
            d.line([(cx + math.cos(ang) * 24, cy + math.sin(ang) * 24),
                    (cx + math.cos(ang) * 31, cy + math.sin(ang) * 31)], fill=art.rgb(0xFFF4A0), width=2)
    elif holder == "mid":
        cx, cy = mid, ground_y - 70 - (k % 2) * 4
    elif holder == "ground":
        cx, cy = mid, ground_y - 16
    else:
        b = boxes[holder]
        toward = -1 if stage.xs[HERO] < stage.xs[holder] else 1
        cx = (b[0] + 8) if toward < 0 else (b[2] - 8)
        cx += toward * 14
        cy = b[1] + (b[3] - b[1]) * 0.45
    if name == "heart":
        heart_at(im, cx, cy, 4)
    elif name == "soup":
        soup_at(im, cx, cy, k)
    else:
        icon_at(im, art_of, name, cx, cy, 0)


def soup_at(im, cx, cy, k):
    d = ImageDraw.Draw(im)
    d.pieslice([cx - 16, cy - 12, cx + 16, cy + 14], 0, 180, fill=art.rgb(0xC07840), outline=art.rgb(0x603818), width=2)
    d.ellipse([cx - 16, cy - 4, cx + 16, cy + 4], fill=art.rgb(0xE0A040), outline=art.rgb(0x603818))
    for j in range(3):
        x = cx - 8 + j * 8
        d.line([(x, cy - 8), (x + 3 * (1 - 2 * ((j + k) % 2)), cy - 16), (x, cy - 24)], fill=art.rgb(0xF0F0F0, 200), width=2)


def prop(im, thing, x, y, k, art_of):
    """A thing of the spot, standing on the ground at (x, y)."""
    d = ImageDraw.Draw(im)
    if thing == "crab":
        fig = scale(art_of.figure("npc", "ressas_crab", "stand", k), 2)
        im.alpha_composite(fig, (int(x - fig.width // 2), int(y - fig.height)))
    elif thing == "bell":    # his bell, where the room keeps it
        icon_at(im, art_of, "bell", x, y - 18, 0, 2)
    elif thing == "shelf":
        d.rectangle([x - 56, y - 6, x + 56, y], fill=art.rgb(0x8A5A30), outline=art.rgb(0x4A2A10))
        for lx in (x - 46, x + 42):
            d.polygon([(lx, y), (lx + 4, y), (lx + 4, y + 10)], fill=art.rgb(0x6A4020))
    elif thing == "cauldron":
        d.line([(x - 30, y), (x - 22, y - 30)], fill=art.rgb(0x4A3A2A), width=3)
        d.line([(x + 30, y), (x + 22, y - 30)], fill=art.rgb(0x4A3A2A), width=3)
        d.pieslice([x - 26, y - 44, x + 26, y + 4], 0, 180, fill=art.rgb(0x303038), outline=art.rgb(0x101018), width=2)
        d.ellipse([x - 26, y - 26, x + 26, y - 16], fill=art.rgb(0x60C040), outline=art.rgb(0x101018), width=2)
        for j in range(3):
            bx = x - 12 + j * 12 + (k % 2) * 3
            r = 3 + (j + k) % 3
            d.ellipse([bx - r, y - 28 - r * 2, bx + r, y - 28], outline=art.rgb(0xA0F080), width=1)
        flame_at(im, x, y + 2, 8, k)
    elif thing == "anvil":
        d.polygon([(x - 24, y - 30), (x + 20, y - 30), (x + 30, y - 24), (x + 14, y - 20), (x + 10, y - 10),
                   (x + 16, y), (x - 16, y), (x - 10, y - 10), (x - 14, y - 20), (x - 24, y - 24)],
                  fill=art.rgb(0x505560), outline=art.rgb(0x202328))
        d.line([(x - 22, y - 29), (x + 18, y - 29)], fill=art.rgb(0x8088A0))


def behind(im, stage, fx, mid, ground_y, k, p, art_of):
    """Effects that stand behind the people."""
    if "warm" in fx:
        b_x, b_f = stage.xs[fx["warm"][1]], stage.feet[fx["warm"][1]]
        glow = Image.new("RGBA", im.size, (0, 0, 0, 0))
        g = ImageDraw.Draw(glow)
        for r, a in ((80, 50), (60, 60), (40, 70)):
            g.ellipse([b_x - r, b_f - 50 - r, b_x + r, b_f - 50 + r], fill=art.rgb(0xFFA040, a))
        im.alpha_composite(glow)
    if "glow" in fx:   # the lantern's light around the one who holds it up
        x, f = stage.xs[fx["glow"][1]], stage.feet[fx["glow"][1]]
        glow = Image.new("RGBA", im.size, (0, 0, 0, 0))
        g = ImageDraw.Draw(glow)
        for r, a in ((96, 40), (68, 50)):
            g.ellipse([x - r, f - 120 - r, x + r, f - 120 + r], fill=art.rgb(0xFFE890, a))
        im.alpha_composite(glow)
    if "crowd" in fx:
        rnd = random.Random(7)
        d = ImageDraw.Draw(im)
        for j in range(16):
            x = j * 28 + rnd.randint(-4, 4)
            top = ground_y - 44 - rnd.randint(0, 8) - (k + j) % 2 * 3
            col = art.rgb(art.shade(0x403048, 0.9 + 0.2 * rnd.random()))
            d.ellipse([x - 7, top - 14, x + 7, top], fill=col)
            d.rounded_rectangle([x - 11, top - 2, x + 11, ground_y], radius=5, fill=col)
    for name in ("wares", "cauldron", "anvil"):
        if name in fx:
            if name == "wares":   # on the shop's shelf, above the people's heads
                prop(im, "shelf", mid - 24, ground_y - 104, k, art_of)
                for j, ware in enumerate(("lamp_oil", "rope", "bombs")[:fx["wares"][2]]):
                    icon_at(im, art_of, ware, mid - 58 + j * 34, ground_y - 120, 0)
            else:
                prop(im, name, mid, ground_y, k, art_of)
    if "heat" in fx:
        d = ImageDraw.Draw(im)
        for j in range(6):
            x = 40 + j * 70 + (k % 2) * 6
            pts = [(x + 4 * math.sin(t * 0.7 + k), 30 + t * 6) for t in range(10)]
            d.line(pts, fill=art.rgb(0xFFD090, 120), width=2)


def effect(im, f, stage, boxes, mid, ground_y, k, p, art_of):
    """An effect in front of the people; f is (name, person or None, ...)."""
    name, who = f[0], f[1] if len(f) > 1 else None
    box = boxes[who] if isinstance(who, int) and who < len(boxes) else None
    d = ImageDraw.Draw(im)
    cx = (box[0] + box[2]) // 2 if box else mid
    if name == "shiver" and box:
        for side in (-1, 1):
            x = box[0] - 6 if side < 0 else box[2] + 6
            for j in range(3):
                y = box[1] + 30 + j * 12
                d.line([(x, y), (x + side * 6, y + 3)], fill=art.rgb(0x90D0FF), width=2)
    elif name == "breath" and box:
        puff_at(im, box[0] - 6 - (k % 2) * 6, box[1] + 24, 5, 0xF0F8FF, 170)
    elif name == "chatter" and box:
        x = box[0] - 4
        d.line([(x, box[1] + 20), (x - 4, box[1] + 24), (x, box[1] + 28), (x - 4, box[1] + 32)], fill=art.rgb(0x90D0FF), width=2)
    elif name == "shot" and who is not None:
        x = stage.xs[HERO] + 60 + p * 80
        y = stage.feet[HERO] - 50
        d.polygon([(x - 26, y - 2), (x, y - 6), (x, y + 6), (x - 26, y + 2)], fill=art.rgb(0xFF8030, 150))
        d.ellipse([x - 7, y - 7, x + 7, y + 7], fill=art.rgb(0xFF5020), outline=art.rgb(0x802010))
    elif name == "sparks" and box:
        sparkles(im, box, k, 0xFFB040, 6)
    elif name == "heart" and box:
        heart_at(im, cx, box[1] - 18 - (k % 2) * 4, 3)
    elif name in ("sparkle", "vanish", "magic") and box:
        sparkles(im, box, k, 0xFFF4A0 if name != "magic" else 0xF8C0FF, 6 if name != "vanish" else 12)
        if name == "magic":
            for j in range(8):
                t = j / 8
                x = stage.xs[ONE] + (stage.xs[HERO] - stage.xs[ONE]) * t
                y = stage.feet[HERO] - 110 + math.sin(t * 6 + k) * 14
                star_at(d, int(x), int(y), 3, 0xF8C0FF)
    elif name == "sparkle_wares":
        sparkles(im, (mid - 40, ground_y - 60, mid + 40, ground_y - 36), k)
    elif name == "coins" and box:
        for j in range(3):
            r = scale(art_of.ruby(k + j), 2)
            im.alpha_composite(r, (int(cx - 30 + j * 18), int(box[1] - 30 - (j % 2) * 6)))
    elif name == "anger" and box:
        x, y = box[2] - 8, box[1] + 4
        for dx, dy in ((-5, -5), (5, -5), (-5, 5), (5, 5)):
            d.line([(x + dx // 2, y + dy // 2), (x + dx, y + dy)], fill=art.rgb(0xE02020), width=3)
    elif name == "empty_purse" and box:
        x, y = box[2] + 4, box[1] + 50
        d.ellipse([x - 9, y - 6, x + 9, y + 12], fill=art.rgb(0x8A6030), outline=art.rgb(0x4A3010), width=2)
        d.line([(x - 4, y - 7), (x + 4, y - 7)], fill=art.rgb(0x4A3010), width=2)
        for j in range(2):
            d.line([(x - 10 + j * 16, y - 18), (x - 6 + j * 16, y - 14)], fill=art.rgb(0x808080), width=1)
    elif name in ("cackle", "startle", "sneeze", "roar_mark") and box:
        marks(im, box, k, INK if name != "sneeze" else 0xA0D0FF, -1)
        if name == "sneeze":
            puff_at(im, box[0] - 14, box[1] + 22, 6, 0xF0F8FF, 200)
    elif name == "dizzy" and box:
        for j in range(3):
            a = k * 1.2 + j * 2.1
            star_at(d, int(cx + math.cos(a) * 22), int(box[1] + 6 + math.sin(a) * 6), 4)
    elif name == "berries":
        icon_at(im, art_of, "pomvel_berries", stage.xs[ONE] + 70, ground_y - 20, 0)
        sparkles(im, (stage.xs[ONE] + 56, ground_y - 36, stage.xs[ONE] + 84, ground_y - 10), k, count=2)
    elif name == "cage" and box:
        x0, x1 = box[0] - 10, box[2] + 10
        y0 = box[1] - 10
        for x in range(x0, x1 + 1, 9):
            d.line([(x, y0), (x, stage.feet[who])], fill=art.rgb(0x909098), width=3)
        d.rectangle([x0 - 4, y0 - 6, x1 + 4, y0], fill=art.rgb(0x707078), outline=art.rgb(0x404048))
        d.rectangle([x0 - 4, stage.feet[who] - 4, x1 + 4, stage.feet[who]], fill=art.rgb(0x707078))
    elif name == "tail" and box:
        x, y = box[2] - 4, box[3] - 24
        d.line([(x, y), (x + 10, y - 6), (x + 14, y - 18)], fill=art.rgb(0xC03030), width=3)
        d.polygon([(x + 10, y - 22), (x + 18, y - 20), (x + 14, y - 14)], fill=art.rgb(0xC03030))
        for hx in (cx - 8, cx + 8):
            d.polygon([(hx - 3, box[1] + 4), (hx + 3, box[1] + 4), (hx, box[1] - 6)], fill=art.rgb(0xF0E8D0))
    elif name == "unmask" and box:
        puff_at(im, box[0] + 4, box[1] + 10, 10, 0xF0A0C8, 180)
        d.polygon([(box[2] + 8, box[3] - 8), (box[2] + 30, box[3] - 2), (box[2] + 20, box[3])], fill=art.rgb(0xE070B0))
    elif name == "snap":
        x = mid - 20
        for side in (-1, 1):
            d.line([(x + side * 16, ground_y - 40), (x + side * 24, ground_y - 48)], fill=art.rgb(INK), width=2)
    elif name == "drips" and box:
        for j in range(3):
            x = box[0] + 12 + j * 14
            y = box[3] - 30 + ((k + j) % 3) * 10
            d.ellipse([x - 2, y - 3, x + 2, y + 3], fill=art.rgb(0x60A0E0))
        d.ellipse([box[0] + 2, box[3] - 3, box[2] - 2, box[3] + 4], fill=art.rgb(0x4080C0, 200))
    elif name == "tears" and box:
        x = box[0] + 16
        for j in range(2):
            y = box[1] + 24 + ((k + j) % 2) * 8 + j * 10
            d.ellipse([x - 3 - j * 6, y - 3, x + 1 - j * 6, y + 4], fill=art.rgb(0x70B8F0))
    elif name == "sweat" and box:
        for j, (dx, dy) in enumerate(((-16, 2), (14, -2), (0, -10))):
            x, y = cx + dx, box[1] + dy + (k % 2) * 3
            d.polygon([(x, y - 5), (x + 3, y + 1), (x, y + 4), (x - 3, y + 1)], fill=art.rgb(0x90C8F0))
    elif name == "hero_lantern" and box:
        x, y = box[2] + 2, box[1] + 60
        glow = Image.new("RGBA", im.size, (0, 0, 0, 0))
        ImageDraw.Draw(glow).ellipse([x - 22, y - 22, x + 22, y + 22], fill=art.rgb(0xFFE890, 80))
        im.alpha_composite(glow)
        icon_at(im, art_of, "lantern", x, y, 0, 1)
    elif name == "drop" and box:
        icon_at(im, art_of, "pomvel_berries", mid + 8, ground_y - 56 - (k % 2) * 10, 0, 1)
    elif name == "stir" and box:
        x = mid + (k % 2 * 2 - 1) * 8
        d.line([(x, ground_y - 22), (x + 10, ground_y - 70)], fill=art.rgb(0x7A5A3A), width=4)
        for j in range(3):
            a = k * 0.8 + j * 2.1
            d.arc([mid - 18, ground_y - 28, mid + 18, ground_y - 16], int(a * 57) % 360, int(a * 57 + 90) % 360,
                  fill=art.rgb(0xC0FFA0), width=1)
    elif name == "frost":
        rnd = random.Random(k)
        for _ in range(26):
            star_at(d, rnd.randint(0, W - 1), rnd.randint(0, BAND), 2, 0xC0E8FF)
    elif name == "hush":
        story.darken(im, [0, 0, W - 1, H - 1], 70)
    elif name == "roar":
        for j in range(5):
            y = 40 + j * 24
            d.line([(W - 4, y), (W - 40 - (k % 2) * 10, y + 4)], fill=art.rgb(0xF0E0E0), width=3)
        if box:
            marks(im, box, k)
    elif name == "confetti":
        rnd = random.Random(k + 3)
        for _ in range(40):
            x, y = rnd.randint(0, W - 1), rnd.randint(0, BAND - 20)
            c = rnd.choice((0xF04040, 0xF0D040, 0x40C0F0, 0x60E060, 0xF080F0))
            d.rectangle([x, y, x + 3, y + 2 + rnd.randint(0, 2)], fill=art.rgb(c))
    elif name == "hiss" and box:
        for j in range(3):
            puff_at(im, box[0] - 8 - j * 14 - (k % 2) * 6, box[1] + 40 + j * 8, 5 - j, 0xF0F0F0, 160)
    elif name == "clang":
        x, y = mid + 120, 50
        for a in range(8):
            ang = a * math.pi / 4
            d.line([(x + math.cos(ang) * 6, y + math.sin(ang) * 6), (x + math.cos(ang) * 16, y + math.sin(ang) * 16)],
                   fill=art.rgb(0xFFF0A0), width=2)
    elif name == "steam":
        x = box[2] + 6 if box else mid + 130
        y = box[1] + 10 if box else 90
        for j in range(3):
            puff_at(im, x + j * 6, y - j * 16 - (k % 2) * 6, 8 - j, 0xF0F0F0, 170)
    elif name == "smoke" and box:
        for j in range(4):
            puff_at(im, box[0] + 10 + j * (box[2] - box[0] - 20) // 3, box[1] + 10 - (j + k) % 2 * 8, 12, 0x909098, 170)
    elif name == "curse" and box:
        glow = Image.new("RGBA", im.size, (0, 0, 0, 0))
        ImageDraw.Draw(glow).ellipse([box[0] - 12, box[1] + 30, box[2] + 12, box[3] + 6], fill=art.rgb(0xA040E0, 70 + (k % 2) * 30))
        im.alpha_composite(glow)
    elif name == "melt" and box:
        glow = Image.new("RGBA", im.size, (0, 0, 0, 0))
        ImageDraw.Draw(glow).ellipse([box[0] - 12, box[1] + 30, box[2] + 12, box[3] + 6], fill=art.rgb(0xFF8020, 110))
        im.alpha_composite(glow)
        sparkles(im, box, k, 0xFFB040, 6)
    elif name == "broken_chains" and box:
        for j in range(3):
            x = box[0] - 10 + j * 22
            y = stage.feet[who] - 4
            d.ellipse([x - 5, y - 4, x + 5, y + 2], outline=art.rgb(0x707078), width=3)
    elif name == "sparks_anvil":
        sparkles(im, (mid - 20, ground_y - 60, mid + 20, ground_y - 34), k, 0xFFC040, 7)
    elif name == "growl" and box:
        y = box[1] + (box[3] - box[1]) * 0.6
        for side in (-1, 1):
            x = box[0] - 4 if side < 0 else box[2] + 4
            d.line([(x, y - 6), (x + side * 5, y - 2), (x, y + 2), (x + side * 5, y + 6)], fill=art.rgb(INK), width=2)
    elif name == "sigh" and box:
        puff_at(im, box[0] - 10, box[1] + 24, 5, 0xF0F0F0, 170)
    elif name == "drool" and box:
        d.ellipse([box[0] + 18, box[1] + 70 + (k % 2) * 6, box[0] + 24, box[1] + 80 + (k % 2) * 6], fill=art.rgb(0xA0E0F0))
    elif name == "gulp" and box:
        icon_at(im, art_of, "bombs", box[0] + 10, box[1] + 60, 0)
    elif name == "bang" and box:
        for r, c in ((70, 0xFFA030), (50, 0xFFE060), (26, WHITE)):
            pts = []
            for a in range(16):
                ang = a * math.pi / 8
                rr = r if a % 2 == 0 else r * 0.6
                pts.append((cx + math.cos(ang) * rr, (box[1] + box[3]) / 2 + math.sin(ang) * rr))
            d.polygon(pts, fill=art.rgb(c))
    elif name == "snow":
        rnd = random.Random(k + 11)
        for _ in range(60):
            x, y = rnd.randint(0, W - 1), rnd.randint(0, BAND)
            d.line([(x, y), (x - 6, y + 2)], fill=art.rgb(WHITE, 220), width=2)
    elif name == "fire" and box:   # a shot of the boss's own fire, flying at the hero
        x = box[0] - 20 - p * 60
        flame_at(im, x, box[1] + 60, 12, k, f[2] if len(f) > 2 else 0xFF6010)
    elif name == "burn" and box:
        col = f[2] if len(f) > 2 else 0xFF6010
        for j in range(3):
            flame_at(im, box[0] + 16 + j * (box[2] - box[0] - 32) // 2, box[1] + 50 + j % 2 * 20, 12, k + j, col)
    elif name == "snowpuff" and box:
        for j in range(4):
            puff_at(im, box[0] + j * (box[2] - box[0]) // 3, stage.feet[who] - 10, 14, WHITE, 230)
    elif name == "flash":
        if k % 2 == 0:
            story.darken_to(im, 0xFFFFFF, 110)
    elif name == "lightning":
        d.line([(90, 0), (110, 40), (96, 46), (124, 100)], fill=art.rgb(0xF8F8FF), width=3)
        d.line([(330, 0), (316, 34), (330, 38), (312, 80)], fill=art.rgb(0xF8F8FF), width=2)
    elif name == "quake":
        rnd = random.Random(k)
        for _ in range(10):
            x = rnd.randint(0, W - 1)
            d.rectangle([x, rnd.randint(0, 120), x + 2, rnd.randint(0, 120) + 3], fill=art.rgb(0x806060))
