"""The figures of the game's people and bosses: no boss family, no villager and not the hero is
drawn with another's figure, and no boss with that of any other walking or flying figure.

Two pictures show the same figure when they agree where it is drawn and where one colour meets
another, whatever the colours: a recolour, or a mirror image, is the same figure. The pictures are
laid on each other by their feet, the middle of their box's bottom row."""

import os
import re
import unittest

import numpy as np
from PIL import Image

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
DATA = os.environ.get("GLIMSTAR_DATA_DIR") or os.path.join(ROOT, "data")

# The share of the pictures' drawn pixels that must agree for them to be one figure: a recolour
# agrees everywhere, a figure redrawn with a small change nearly so; two figures drawn apart agree
# on a third at most.
SAME = 0.6
# the roles of the sprites that show a figure; each boss family's sprites are spr_boss_FAMILY_ROLE
ROLES = ("walk", "attack", "throw", "rest", "fly", "stand", "run")
CANVAS = (128, 88)  # wide and high enough for any figure, its feet at FEET
FEET = (64, 76)


def shape(rgba, feet):
    """What is left of a picture with its colours forgotten, on the canvas with its feet at FEET:
    for each pixel, whether it is drawn (1), whether it differs from its right neighbour (2) and
    whether from its lower one (4)."""
    h, w = rgba.shape[:2]
    packed = np.zeros((CANVAS[1] + 1, CANVAS[0] + 1), dtype=np.uint32)
    x0, y0 = FEET[0] - feet[0], FEET[1] - feet[1]
    if x0 < 0 or y0 < 0 or x0 + w > CANVAS[0] or y0 + h > CANVAS[1]:
        raise ValueError(f"a {w}x{h} picture with its feet at {feet} leaves the {CANVAS} canvas")
    px = rgba.astype(np.uint32)
    colour = (px[..., 0] << 24) | (px[..., 1] << 16) | (px[..., 2] << 8) | px[..., 3]
    colour[px[..., 3] == 0] = 0
    packed[y0:y0 + h, x0:x0 + w] = colour
    here = packed[:-1, :-1]
    return ((here != 0) * 1 + (here != packed[:-1, 1:]) * 2 + (here != packed[1:, :-1]) * 4).astype(np.uint8)


class Figure:
    """A picture (rgba, feet) as its shape, and the shapes it may take to meet another: mirrored
    or not, and a pixel either way, since the middle of a box rounds either way."""

    def __init__(self, rgba, feet):
        self.shape = shape(rgba, feet)
        self.drawn = int((self.shape & 1).sum())
        flipped = (rgba[:, ::-1], (rgba.shape[1] - 1 - feet[0], feet[1]))
        self.poses = [shape(im, (fx + dx, fy)) for im, (fx, fy) in ((rgba, feet), flipped)
                      for dx in (-1, 0, 1)]

    def same_as(self, other):
        # the agreement cannot reach SAME when one figure is much the larger
        if min(self.drawn, other.drawn) < SAME * max(self.drawn, other.drawn):
            return False
        for pose in other.poses:
            union = (self.shape | pose) & 1
            agree = ((self.shape == pose) & (union == 1)).sum()
            if agree >= SAME * union.sum():
                return True
        return False


def same_figure(a, b):
    """Whether two pictures (rgba, feet) show one figure."""
    return Figure(*a).same_as(Figure(*b))


def sprite_frames(data):
    """name -> the frames (rgba, feet) of each sprite of the package that shows a figure."""
    out = {}
    line = re.compile(r"(\d+) (\S+) frames=(\d+) size=(\d+)x\d+ origin=\S+ bbox=(\d+),(\d+),(\d+),(\d+)"
                      r" .*file=(\S+)")
    with open(os.path.join(data, "sprites", "sprites.txt"), encoding="utf-8") as f:
        for text in f:
            m = line.match(text)
            if not m:
                continue
            name = m.group(2)
            if not (name.rsplit("_", 1)[-1] in ROLES or name.startswith(("spr_char", "spr_npc_"))):
                continue
            n, w = int(m.group(3)), int(m.group(4))
            l, _t, r, b = (int(m.group(k)) for k in range(5, 9))
            strip = np.asarray(Image.open(os.path.join(data, m.group(9))).convert("RGBA"))
            out[name] = [(strip[:, i * w:(i + 1) * w], ((l + r) // 2, b)) for i in range(n)]
    return out


def family(name):
    """The boss family a sprite draws, or None."""
    m = re.fullmatch(r"spr_boss_(\w+)_[a-z]+", name) or re.fullmatch(r"spr_(hydrake_head)_[a-z]+", name)
    return m.group(1) if m else None


def person(name):
    """Whose figure a sprite draws among the hero and the villagers (spr_npc_NAME, _walk, _stand),
    or None."""
    if name.startswith("spr_char0_"):
        return "the hero"
    m = re.fullmatch(r"spr_npc_(\w+?)(_walk|_stand)?", name)
    return m.group(1) if m else None


def figure(rows):
    """A small picture from rows of letters, one colour a letter, '.' undrawn."""
    colours = {".": (0, 0, 0, 0), "a": (200, 40, 40, 255), "b": (250, 220, 60, 255),
               "c": (40, 90, 200, 255), "d": (30, 160, 60, 255)}
    rgba = np.array([[colours[ch] for ch in row] for row in rows], dtype=np.uint8)
    return rgba, (len(rows[0]) // 2, len(rows) - 1)


class SameFigure(unittest.TestCase):
    BODY = ["..aaa...", ".abbba..", ".abbbaa.", "..aaa.a.", "..a.a...", ".aa.aa.."]

    def test_a_recolour_or_a_mirror_image_is_the_same_figure(self):
        body = figure(self.BODY)
        recoloured = figure([row.replace("a", "c").replace("b", "d") for row in self.BODY])
        mirror = figure([row[::-1] for row in self.BODY])
        self.assertTrue(same_figure(body, recoloured))
        self.assertTrue(same_figure(body, mirror))

    def test_another_shape_or_other_markings_are_another_figure(self):
        body = figure(self.BODY)
        lying = figure(["........", "........", "........", ".aaaaaa.", "abbbbbba", "a.a..a.a"])
        striped = figure(["..aba...", ".ababa..", ".ababab.", "..aba.a.", "..a.a...", ".ab.ba.."])
        for other in (lying, striped):
            self.assertFalse(same_figure(body, other))


class Figures(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.frames = sprite_frames(DATA)

    def test_every_boss_family_is_drawn(self):
        families = {family(n) for n in self.frames} - {None}
        self.assertEqual(families, {"dashvel", "quibbard", "ostrel", "brassgar", "quolmar", "morvak",
                                    "hydrake", "hydrake_head", "fd_cinderwyrm"})

    def test_no_boss_family_shares_a_figure(self):
        figures = {name: [Figure(*f) for f in frames] for name, frames in self.frames.items()}
        shared = []
        for name in (n for n in figures if family(n)):
            for other, theirs in figures.items():
                if family(other) != family(name) and any(a.same_as(b) for a in figures[name] for b in theirs):
                    shared.append(f"{name} shows the figure of {other}")
        self.assertEqual(shared, [], "\n".join(shared))

    def test_no_villager_shares_the_heros_or_another_villagers_figure(self):
        people = {}
        for name, frames in self.frames.items():
            if person(name):
                people.setdefault(person(name), []).extend(Figure(*f) for f in frames)
        self.assertIn("the hero", people)
        self.assertGreaterEqual(len(people), 19)
        names = sorted(people)
        shared = [f"{a} shows the figure of {b}" for i, a in enumerate(names) for b in names[i + 1:]
                  if any(x.same_as(y) for x in people[a] for y in people[b])]
        self.assertEqual(shared, [], "\n".join(shared))


if __name__ == "__main__":
    unittest.main()
