"""Every villager is a figure of its own: no frame of a villager's sprites shows the silhouette of
a frame of the hero's or of another villager's, whatever its colours, so a recolour (or a recolour
a pixel or two aside) is the same figure. Read from the committed sprite table and its strips."""

import os
import re
import unittest

import numpy as np
from PIL import Image

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
DATA = os.path.join(ROOT, "data")

SAME = 0.9   # two silhouettes that share this much of their union are one figure
SHIFT = 2    # ... compared this many pixels aside either way, too
POSE_SUFFIX = re.compile(r"_(walk|stand)$")


def sprite_table():
    """name -> (frames, file) of every sprite."""
    out = {}
    with open(os.path.join(DATA, "sprites", "sprites.txt"), encoding="utf-8") as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            fields = line.split()
            kv = dict(x.split("=", 1) for x in fields[2:])
            out[fields[1]] = (int(kv["frames"]), kv["file"])
    return out


def family(name):
    """The hero's sprites are one family; a villager's sprites (spr_npc_NAME, _walk, _stand) are
    another; the rest are none."""
    if name.startswith("spr_char0_"):
        return "the hero"
    if name.startswith("spr_npc_"):
        return POSE_SUFFIX.sub("", name[len("spr_npc_"):])
    return None


def silhouettes(frames, path):
    """The opaque pixels of each frame of a strip, as boolean arrays."""
    alpha = np.asarray(Image.open(path).convert("RGBA"))[:, :, 3] > 0
    w = alpha.shape[1] // frames
    return [alpha[:, i * w:(i + 1) * w] for i in range(frames)]


def shifted(mask, dx, dy):
    out = np.zeros_like(mask)
    h, w = mask.shape
    out[max(dy, 0):h + min(dy, 0), max(dx, 0):w + min(dx, 0)] = \
        mask[max(-dy, 0):h + min(-dy, 0), max(-dx, 0):w + min(-dx, 0)]
    return out


def overlap(a, b):
    """The largest share of their union two silhouettes have in common, b moved up to SHIFT
    pixels either way."""
    if a.shape != b.shape or not a.any() or not b.any():
        return 0.0
    best = 0.0
    for dy in range(-SHIFT, SHIFT + 1):
        for dx in range(-SHIFT, SHIFT + 1):
            m = shifted(b, dx, dy)
            best = max(best, (a & m).sum() / (a | m).sum())
    return best


def families():
    """family -> [(sprite name, frame, silhouette)]."""
    out = {}
    for name, (frames, file) in sorted(sprite_table().items()):
        fam = family(name)
        if fam is None:
            continue
        for i, mask in enumerate(silhouettes(frames, os.path.join(DATA, file))):
            out.setdefault(fam, []).append((name, i, mask))
    return out


class Overlap(unittest.TestCase):
    """The measure itself, on the hero's standing frame."""

    def setUp(self):
        frames, file = sprite_table()["spr_char0_stand"]
        self.rgba = np.asarray(Image.open(os.path.join(DATA, file)).convert("RGBA"))[:, :32].copy()
        self.hero = self.rgba[:, :, 3] > 0

    def test_a_recolour_is_the_same_figure(self):
        recoloured = self.rgba.copy()
        recoloured[:, :, :3] = 255 - recoloured[:, :, :3]
        for dx, dy in ((0, 0), (1, 0), (-2, 1)):
            with self.subTest(dx=dx, dy=dy):
                self.assertGreaterEqual(overlap(self.hero, shifted(recoloured[:, :, 3] > 0, dx, dy)), SAME)

    def test_a_hat_or_a_skirt_makes_another(self):
        other = self.hero.copy()
        other[0:8, 9:23] = True      # a wide hat
        other[20:32, 7:25] = True    # a skirt to the ground
        self.assertLess(overlap(self.hero, other), SAME)


def first_shared(a, b):
    """The first frame of family a that shows a frame of family b, as a line; None if none does."""
    for name, frame, mask in a:
        for oname, oframe, omask in b:
            share = overlap(mask, omask)
            if share >= SAME:
                return f"{name} frame {frame} is {oname} frame {oframe} ({share:.0%} of their outline)"
    return None


class Villagers(unittest.TestCase):
    def test_every_villager_has_a_figure_of_its_own(self):
        fams = families()
        villagers = sorted(f for f in fams if f != "the hero")
        self.assertIn("the hero", fams)
        self.assertGreaterEqual(len(villagers), 18)
        shared = []
        for i, fam in enumerate(villagers):
            for other in ["the hero"] + villagers[i + 1:]:
                line = first_shared(fams[fam], fams[other])
                if line:
                    shared.append(f"{fam} and {other}: {line}")
        self.assertEqual(shared, [], "\n".join(shared))


if __name__ == "__main__":
    unittest.main()
