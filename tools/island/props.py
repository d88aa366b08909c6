"""The decoration cells of the tile sets: one small painter a prop, found by name in PAINTERS.

A painter draws one 16x16 cell with the pen of its Cell, in the look's palette; ground props stand
on row 15, hanging ones hang from row 0. Several names that differ in a detail share a painter,
which tells them apart by cell.name. tools/make_tiles.py calls paint() for every decoration frame
that no larger picture (a house, a tree, a fall) gives.
"""

import math

from PIL import ImageDraw

from .pen import Pen, mix, rgb, rng_for, shade


class Cell:
    """The cell a painter draws: its look and name, the look's palette (and the colours most
    props share), the pen and a draw on the picture, and a random stream of its own."""

    def __init__(self, look, name, pal, im):
        self.look, self.name, self.pal = look, name, pal
        self.pen = Pen(im)
        self.draw = ImageDraw.Draw(im)
        self.rng = rng_for(look, name)
        self.leaf = pal.get("leaf", 0x4C9A3C)
        self.leaf_hi = pal.get("leaf_hi", shade(self.leaf, 1.3))
        self.leaf_lo = pal.get("leaf_lo", shade(self.leaf, 0.7))
        self.trunk = pal.get("trunk", 0x7A5030)
        self.rock = pal.get("rock", 0x909090)
        self.light = pal.get("light", 0xF0D060)


def paint(cell):
    try:
        painter = PAINTERS[cell.name]
    except KeyError:
        raise KeyError(f"no painter for '{cell.name}' ({cell.look})") from None
    painter(cell)


def grass(cell):
    look, pal, pen, leaf, n = cell.look, cell.pal, cell.pen, cell.leaf, cell.name
    g = pal.get("cap_mid", leaf) if n == "grass" else 0xC8B060
    if look == "emberwick":
        g = 0x8A6A40
    if look == "lonmere":
        g = 0x3E6E3A
    for x, h in ((3, 4), (5, 6), (7, 3), (10, 5), (12, 4)):
        pen.vline(x, 15 - h, 15, g)
        pen.dot(x + (1 if x % 2 else -1), 15 - h, shade(g, 1.25))


def flowers(cell):
    pal, pen, leaf, leaf_hi, n = cell.pal, cell.pen, cell.leaf, cell.leaf_hi, cell.name
    c = pal.get("flower_a" if n == "flowers_a" else "flower_b", 0xE04848)
    for x, h in ((3, 5), (8, 7), (12, 4)):
        pen.vline(x, 15 - h, 15, leaf)
        pen.dot(x - 1, 15 - h + 2, leaf_hi)
        pen.rect(x - 1, 15 - h - 1, x + 1, 15 - h, c)
        pen.dot(x, 15 - h - 2, c)
        pen.dot(x, 15 - h - 1, 0xFFF0A0)


def bush(cell):
    pen, leaf, leaf_hi, n = cell.pen, cell.leaf, cell.leaf_hi, cell.name
    c = leaf if n == "bush" else 0x8AA8B8
    pen.disc(5, 11, 4, shade(c, 0.85))
    pen.disc(10, 10, 5, c)
    pen.disc(8, 12, 4, c)
    pen.hline(1, 14, 15, shade(c, 0.6))
    for x, y in ((8, 7), (11, 8), (5, 9)):
        pen.dot(x, y, leaf_hi if n == "bush" else 0xFFFFFF)
    if n == "frozen_bush":
        pen.rect(5, 6, 12, 7, 0xF8FBFF)
        pen.rect(3, 8, 7, 8, 0xF8FBFF)


def rocks(cell):
    pal, pen, d, leaf, rock, n = cell.pal, cell.pen, cell.draw, cell.leaf, cell.rock, cell.name
    c = rock
    d.ellipse([2, 8, 13, 17], fill=rgb(c), outline=rgb(shade(c, 0.55)))
    pen.hline(4, 8, 9, shade(c, 1.3))
    pen.dot(4, 10, shade(c, 1.2))
    if n == "moss_rock":
        for x in range(3, 12):
            pen.dot(x, 8 + (x % 3 == 0), pal.get("cap_mid", leaf))
    if n == "snow_rock":
        pen.rect(4, 7, 11, 8, 0xFFFFFF)
        pen.rect(3, 9, 6, 9, 0xF0F6FF)
    if n == "glow_rock":
        pen.line(5, 11, 8, 14, pal.get("glow", 0xF08A30))
        pen.line(9, 10, 11, 12, pal.get("glow", 0xF08A30))


def fence(cell):
    look, pen = cell.look, cell.pen
    wood = 0xC8A070 if look != "emberwick" else 0x4A3024
    pen.rect(0, 7, 15, 8, wood)
    pen.rect(0, 11, 15, 12, wood)
    pen.hline(0, 15, 9, shade(wood, 0.6))
    pen.hline(0, 15, 13, shade(wood, 0.6))
    pen.rect(6, 4, 8, 15, shade(wood, 1.1))
    pen.dot(7, 3, shade(wood, 1.1))
    pen.vline(8, 4, 15, shade(wood, 0.7))


def lamp_post(cell):
    pen = cell.pen
    pen.rect(7, 0, 8, 15, 0x3A3A44)
    pen.vline(7, 0, 15, 0x5A5A66)
    pen.rect(5, 13, 10, 15, 0x2A2A34)


def lamp_top(cell):
    pen, light = cell.pen, cell.light
    pen.rect(7, 10, 8, 15, 0x3A3A44)
    pen.vline(7, 10, 15, 0x5A5A66)
    pen.rect(4, 3, 11, 9, 0x2A2A34)
    pen.rect(5, 4, 10, 8, light)
    pen.rect(6, 5, 9, 7, mix(light, 0xFFFFFF, 0.5))
    pen.rect(3, 2, 12, 2, 0x2A2A34)
    pen.rect(6, 1, 9, 1, 0x2A2A34)


def sign(cell):
    pen = cell.pen
    pen.rect(7, 8, 8, 15, 0x7A5030)
    pen.rect(2, 3, 13, 8, 0xB08050)
    pen.hline(2, 13, 3, 0xD0A070)
    pen.hline(2, 13, 8, 0x6A4424)
    pen.hline(4, 11, 5, 0x5A3A20)
    pen.hline(4, 9, 6, 0x5A3A20)


def river_sign(cell):
    pal, pen, trunk = cell.pal, cell.pen, cell.trunk
    wood, water = trunk, pal.get("water", (0xE8FAFF, 0x9AD8F0, 0x60B8E0))
    pen.rect(7, 9, 8, 15, shade(wood, 0.8))
    pen.rect(1, 1, 14, 9, shade(wood, 1.4))
    pen.hline(1, 14, 1, shade(wood, 1.7))
    pen.hline(1, 14, 9, shade(wood, 0.9))
    pen.hline(3, 10, 4, 0x2A2A34)
    pen.vline(10, 2, 6, 0x2A2A34)
    pen.line(11, 4, 12, 4, 0x2A2A34)
    pen.vline(11, 3, 5, 0x2A2A34)
    for x in range(3, 13):
        pen.dot(x, 7 + (x // 2) % 2, water[2])


def bird(cell):
    look, pen = cell.look, cell.pen
    c = 0x2A2A34 if look != "ashmere" else 0x4A5A64
    pen.line(3, 6, 6, 8, c)
    pen.line(6, 8, 8, 7, c)
    pen.line(8, 7, 10, 8, c)
    pen.line(10, 8, 13, 6, c)


def star(cell):
    pal, pen, r, n = cell.pal, cell.pen, cell.rng, cell.name
    c = pal.get("star", 0xF8F0C0)
    x, y = r.randrange(3, 12), r.randrange(3, 12)
    if n == "star_a":
        pen.dot(x, y, 0xFFFFFF)
        for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
            pen.dot(x + dx, y + dy, c, 150)
    else:
        pen.dot(x, y, c, 200)
        pen.dot((x + 6) % 14 + 1, (y + 5) % 14 + 1, c, 140)


def moon(cell):
    pal, pen = cell.pal, cell.pen
    c = pal.get("star", 0xF8F0C0)
    pen.disc(8, 8, 6, c)
    pen.disc(11, 6, 5.2, 0, 0)
    for y in range(16):
        for x in range(16):
            if pen.p[x, y] == (0, 0, 0, 0) or pen.p[x, y][3] == 0:
                pen.erase(x, y)


def ember(cell):
    pal, pen, n = cell.pal, cell.pen, cell.name
    g = pal.get("glow", 0xF08A30)
    pts = ((4, 5), (11, 10)) if n == "ember_a" else ((8, 3), (3, 12), (13, 7))
    for x, y in pts:
        pen.dot(x, y, mix(g, 0xFFF0A0, 0.4))
        pen.dot(x + 1, y, g, 150)
        pen.dot(x, y + 1, g, 110)


def flake(cell):
    pen, n = cell.pen, cell.name
    c = 0xFFFFFF
    if n == "flake_a":
        for dx, dy in ((0, 0), (1, 0), (-1, 0), (0, 1), (0, -1)):
            pen.dot(6 + dx, 5 + dy, c, 230 if (dx, dy) == (0, 0) else 170)
        pen.dot(12, 12, c, 200)
    else:
        pen.dot(3, 10, c, 200)
        pen.dot(10, 3, c, 220)
        pen.dot(11, 3, c, 120)


def firefly(cell):
    pen, r, light = cell.pen, cell.rng, cell.light
    c = light
    x, y = r.randrange(3, 12), r.randrange(3, 12)
    pen.dot(x, y, mix(c, 0xFFFFFF, 0.4))
    for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
        pen.dot(x + dx, y + dy, c, 90)


def bunting(cell):
    pal, pen = cell.pal, cell.pen
    a, b = pal["stripe"]
    c2 = pal["stripe_b"][0]
    for x in range(16):
        y = 2 + int(round(2 * math.sin(x / 15 * math.pi)))
        pen.dot(x, y, 0x3A2A2A)
    for x0, c in ((2, a), (7, c2), (11, b)):
        y = 3 + int(round(2 * math.sin((x0 + 1) / 15 * math.pi)))
        for k in range(4):
            pen.hline(x0 + k // 2, x0 + 3 - k // 2, y + k, c)


def lantern_hang(cell):
    pal, pen, r = cell.pal, cell.pen, cell.rng
    pen.vline(7, 0, 5, 0x3A2A2A)
    c = pal["stripe"][1] if r.random() < 0.5 else pal["stripe"][0]
    pen.rect(5, 6, 10, 12, c)
    pen.rect(4, 7, 11, 11, c)
    pen.rect(6, 7, 9, 11, mix(c, 0xFFF0C0, 0.5))
    pen.hline(5, 10, 6, 0x3A2A2A)
    pen.hline(5, 10, 12, 0x3A2A2A)
    pen.dot(7, 13, 0xE0B040)


def dead_tree(cell):
    pal, pen, trunk, n = cell.pal, cell.pen, cell.trunk, cell.name
    c = trunk
    if n == "dead_trunk":
        pen.rect(6, 0, 9, 15, c)
        pen.vline(6, 0, 15, shade(c, 1.5))
        pen.rect(4, 14, 11, 15, c)
        pen.line(9, 6, 13, 3, c)
        pen.dot(8, 9, pal.get("glow", 0xF08A30))
    else:
        pen.rect(6, 6, 9, 15, c)
        pen.vline(6, 6, 15, shade(c, 1.5))
        pen.line(6, 9, 2, 4, c)
        pen.line(2, 4, 2, 2, c)
        pen.line(9, 8, 13, 3, c)
        pen.line(7, 6, 8, 1, c)
        pen.line(4, 6, 5, 5, c)


def brazier(cell):
    pal, pen = cell.pal, cell.pen
    iron = 0x3A3436
    pen.rect(7, 10, 8, 15, iron)
    pen.rect(4, 14, 11, 15, iron)
    pen.rect(3, 7, 12, 9, iron)
    pen.hline(3, 12, 7, 0x6A5A5A)
    fire = pal.get("glow", 0xF08A30)
    for x, h in ((5, 3), (7, 5), (9, 4), (11, 2)):
        pen.vline(x, 7 - h, 6, fire)
        pen.dot(x, 7 - h, mix(fire, 0xFFF0A0, 0.6))
    pen.rect(6, 4, 9, 6, 0xFFE070)


def bones(cell):
    pen = cell.pen
    c = 0xE8E0C8
    pen.line(2, 14, 8, 12, c)
    pen.rect(1, 13, 2, 15, c)
    pen.rect(8, 11, 9, 13, c)
    pen.line(9, 15, 14, 13, shade(c, 0.85))
    pen.dot(14, 12, c)


def skull(cell):
    pen = cell.pen
    c = 0xE8E0C8
    pen.disc(8, 11, 4, c)
    pen.rect(6, 13, 10, 15, c)
    pen.rect(6, 10, 7, 11, 0x201010)
    pen.rect(9, 10, 10, 11, 0x201010)
    pen.dot(8, 13, 0x201010)
    pen.hline(6, 10, 15, shade(c, 0.7))


def palm_trunk(cell):
    pen, trunk = cell.pen, cell.trunk
    for y in range(16):
        x = 7 + (1 if y < 5 else 0)
        pen.hline(x - 1, x + 1, y, trunk if y % 3 else shade(trunk, 0.7))
        pen.dot(x - 1, y, shade(trunk, 1.3))


def palm_top(cell):
    pen, leaf, leaf_hi, leaf_lo, trunk = cell.pen, cell.leaf, cell.leaf_hi, cell.leaf_lo, cell.trunk
    pen.rect(7, 8, 9, 15, trunk)
    for ang in (-160, -120, -60, -20, 200, 160):
        a = math.radians(ang)
        for k in range(2, 9):
            x = 8 + math.cos(a) * k
            y = 7 + math.sin(a) * k * 0.6 + (k * k) * 0.06
            pen.dot(int(round(x)), int(round(y)), leaf)
            pen.dot(int(round(x)), int(round(y)) + 1, leaf_lo)
    pen.rect(6, 6, 9, 8, leaf_hi)
    pen.dot(6, 9, 0x6A4A2A)
    pen.dot(9, 9, 0x6A4A2A)


def cactus(cell):
    pal, pen = cell.pal, cell.pen
    c = pal.get("cactus", 0x4A9A4A)
    pen.rect(6, 6, 10, 15, c)
    pen.rect(7, 5, 9, 5, c)
    pen.rect(2, 9, 3, 12, c)
    pen.rect(3, 12, 5, 13, c)
    pen.rect(12, 8, 13, 11, c)
    pen.rect(11, 11, 12, 12, c)
    pen.vline(7, 6, 15, shade(c, 1.3))
    pen.vline(10, 6, 15, shade(c, 0.7))
    pen.dot(8, 4, 0xF070A0)


def tall_cactus(cell):
    pal, pen, n = cell.pal, cell.pen, cell.name
    c = pal.get("cactus", 0x4A9A4A)
    if n == "cactus_bot":
        pen.rect(6, 0, 10, 15, c)
        pen.rect(1, 2, 5, 4, c)
        pen.rect(1, 0, 3, 2, c)
        pen.vline(7, 0, 15, shade(c, 1.3))
        pen.vline(10, 0, 15, shade(c, 0.7))
    else:
        pen.rect(6, 4, 10, 15, c)
        pen.rect(7, 3, 9, 3, c)
        pen.rect(11, 9, 14, 11, c)
        pen.rect(13, 4, 14, 9, c)
        pen.rect(1, 12, 3, 15, c)
        pen.vline(7, 4, 15, shade(c, 1.3))
        pen.vline(10, 4, 15, shade(c, 0.7))


def pot(cell):
    pal, pen, d, n = cell.pal, cell.pen, cell.draw, cell.name
    c = {"pot": 0xB0603C, "jar": 0xC8A070, "vase": 0x3A70C0}[n]
    if n == "vase" and "stripe" in pal:
        c = pal["stripe_b"][0]
    if n == "pot":
        d.ellipse([3, 7, 12, 16], fill=rgb(c))
        pen.rect(5, 5, 10, 7, c)
        pen.hline(4, 11, 5, shade(c, 1.3))
    elif n == "jar":
        pen.rect(4, 6, 11, 15, c)
        pen.rect(6, 3, 9, 5, c)
        pen.hline(5, 10, 3, shade(c, 1.3))
        pen.hline(4, 11, 10, shade(c, 0.7))
    else:
        d.ellipse([3, 6, 12, 15], fill=rgb(c))
        pen.rect(6, 2, 9, 6, c)
        pen.hline(5, 10, 2, shade(c, 1.3))
        pen.hline(3, 12, 10, 0xE8C040)
    pen.vline(5, 8, 13, shade(c, 1.3))


def basket(cell):
    pen = cell.pen
    c = 0xC89A58
    pen.rect(2, 8, 13, 15, c)
    for y in range(9, 16, 2):
        for x in range(2 + (y // 2) % 2, 14, 2):
            pen.dot(x, y, shade(c, 0.7))
    pen.hline(1, 14, 8, shade(c, 1.25))
    for x, col in ((4, 0xE04030), (7, 0xF0A030), (10, 0x80C040)):
        pen.disc(x, 6.5, 1.6, col)


def sack(cell):
    pen, d = cell.pen, cell.draw
    c = 0xC8A878
    d.ellipse([2, 5, 13, 16], fill=rgb(c))
    pen.rect(6, 3, 9, 6, c)
    pen.hline(5, 10, 6, shade(c, 0.6))
    pen.vline(4, 8, 13, shade(c, 1.15))


def barrel(cell):
    pen = cell.pen
    c = 0x8A5A30
    pen.rect(3, 3, 12, 15, c)
    pen.vline(2, 5, 13, c)
    pen.vline(13, 5, 13, c)
    for y in (5, 12):
        pen.hline(2, 13, y, 0x4A4A50)
    pen.vline(5, 3, 15, shade(c, 1.3))
    pen.vline(10, 3, 15, shade(c, 0.7))
    pen.hline(3, 12, 3, shade(c, 1.2))


def crate(cell):
    pen = cell.pen
    c = 0xA87844
    pen.rect(2, 4, 13, 15, c)
    pen.rect(2, 4, 13, 4, shade(c, 1.3))
    pen.rect(2, 15, 13, 15, shade(c, 0.6))
    pen.vline(2, 4, 15, shade(c, 0.7))
    pen.vline(13, 4, 15, shade(c, 0.6))
    pen.line(3, 5, 12, 14, shade(c, 0.75))
    pen.line(3, 14, 12, 5, shade(c, 0.75))


def table(cell):
    pen = cell.pen
    c = 0x9A6A3A
    pen.rect(1, 7, 14, 8, c)
    pen.hline(1, 14, 7, shade(c, 1.3))
    pen.rect(2, 9, 3, 15, shade(c, 0.8))
    pen.rect(12, 9, 13, 15, shade(c, 0.8))
    pen.rect(6, 4, 8, 6, 0xE8E0D0)
    pen.rect(10, 5, 11, 6, 0xC04040)


def chair(cell):
    pen = cell.pen
    c = 0x9A6A3A
    pen.rect(4, 2, 5, 15, c)
    pen.rect(4, 9, 11, 10, c)
    pen.rect(10, 11, 11, 15, shade(c, 0.8))
    pen.rect(5, 4, 5, 8, shade(c, 1.3))


def plant(cell):
    pen, leaf, leaf_hi = cell.pen, cell.leaf, cell.leaf_hi
    pen.rect(5, 11, 10, 15, 0xB0603C)
    pen.hline(4, 11, 11, 0xC87850)
    for x, y in ((7, 3), (4, 6), (11, 5), (8, 7), (5, 9), (10, 9)):
        pen.disc(x, y, 2, leaf)
        pen.dot(x - 1, y - 1, leaf_hi)


def reeds(cell):
    pal, pen, n = cell.pal, cell.pen, cell.name
    c = pal.get("reed", 0x8A9A5A)
    for x, h in ((3, 10), (6, 13), (9, 9), (12, 12)):
        pen.vline(x, 15 - h, 15, c)
        pen.dot(x + (1 if x % 2 else -1), 15 - h + 2, shade(c, 1.3))
        if n == "cattail" and x in (6, 12):
            pen.rect(x, 15 - h, x + 1, 15 - h + 3, 0x6A4A2A)


def stump(cell):
    look, pen, trunk = cell.look, cell.pen, cell.trunk
    c = trunk if look != "ashmere" else 0x8A7A6A
    pen.rect(4, 9, 11, 15, c)
    pen.rect(3, 14, 12, 15, c)
    pen.hline(4, 11, 9, shade(c, 1.4))
    pen.vline(5, 10, 15, shade(c, 1.2))
    pen.vline(10, 10, 15, shade(c, 0.7))


def slim_tree(cell):
    look, pen, leaf, leaf_hi, leaf_lo, trunk, n = cell.look, cell.pen, cell.leaf, cell.leaf_hi, cell.leaf_lo, cell.trunk, cell.name
    birch = n.startswith("birch")
    bark = trunk if not birch else 0xE8E8E0
    green = leaf
    if n.endswith("base"):
        pen.rect(7, 0, 8, 15, bark)
        if birch:
            for y in (3, 8, 12):
                pen.hline(7, 8, y, 0x3A3A3A)
        else:
            pen.vline(7, 0, 15, shade(bark, 1.3))
            for y in range(0, 7):
                half = 7 - y
                pen.hline(8 - half, 7 + half, y, green if y % 3 else leaf_lo)
    elif n.endswith("mid"):
        if birch:
            pen.rect(7, 0, 8, 15, bark)
            pen.hline(7, 8, 6, 0x3A3A3A)
            pen.disc(5, 6, 4, shade(green, 0.9))
            pen.disc(11, 9, 4, green)
            pen.disc(8, 2, 3, leaf_hi)
        else:
            for y in range(16):
                half = 1 + (y % 8) * 0.8 + (y // 8) * 1.5
                half = min(7.5, half)
                pen.hline(int(8 - half), int(7 + half), y, green if (y % 8) < 6 else leaf_lo)
                pen.dot(int(8 - half), y, leaf_hi)
    else:
        if birch:
            pen.disc(8, 11, 5, green)
            pen.disc(6, 8, 4, leaf_hi)
            pen.disc(10, 13, 3, shade(green, 0.9))
        else:
            for y in range(3, 16):
                half = (y - 3) * 0.5
                pen.hline(int(8 - half), int(7 + half), y, green)
                pen.dot(int(8 - half), y, leaf_hi)
            pen.vline(8, 2, 3, leaf_hi)
    if look == "ostrel" and not birch:
        for y in range(16):
            row = [x for x in range(16) if pen.has(x, y) and pen.get(x, y) != bark]
            if row and y % 4 == (0 if n != "pine_base" else 1):
                pen.hline(row[0], row[-1], y, 0xF8FBFF)


def driftwood(cell):
    pen = cell.pen
    c = 0x9A8A78
    pen.rect(1, 12, 14, 14, c)
    pen.hline(1, 14, 12, shade(c, 1.3))
    pen.line(10, 12, 13, 9, c)
    pen.hline(1, 14, 15, shade(c, 0.6))


def post(cell):
    pen = cell.pen
    c = 0x7A6048
    pen.rect(6, 3, 9, 15, c)
    pen.vline(6, 3, 15, shade(c, 1.3))
    pen.hline(6, 9, 3, shade(c, 1.4))
    for y in (6, 8):
        pen.hline(5, 10, y, 0xC8A870)
    pen.line(10, 7, 15, 9, 0xC8A870)


def shell(cell):
    pen = cell.pen
    c = 0xF0D0C0
    pen.disc(8, 13, 3, c)
    for x in (6, 8, 10):
        pen.vline(x, 11, 15, shade(c, 0.8))
    pen.dot(4, 15, 0xF0E0D0)


def anchor(cell):
    pen = cell.pen
    c = 0x5A6070
    pen.vline(8, 4, 14, c)
    pen.hline(5, 11, 6, c)
    pen.disc(8, 3, 1.5, c)
    pen.line(3, 11, 8, 15, c)
    pen.line(13, 11, 8, 15, c)


def fern(cell):
    pen, d, leaf, leaf_hi, leaf_lo, n = cell.pen, cell.draw, cell.leaf, cell.leaf_hi, cell.leaf_lo, cell.name
    c = leaf
    if n == "fern":
        for ang in (-150, -115, -65, -30):
            a = math.radians(ang)
            for k in range(1, 9):
                x = 8 + math.cos(a) * k
                y = 15 + math.sin(a) * k + (k * k) * 0.05
                pen.dot(int(round(x)), int(round(y)), c if k % 2 else leaf_hi)
    else:
        d.ellipse([1, 4, 10, 15], fill=rgb(c))
        d.ellipse([6, 2, 15, 13], fill=rgb(shade(c, 0.85)))
        pen.line(5, 14, 5, 6, leaf_hi)
        pen.line(8, 15, 11, 4, leaf_lo)


def mushroom(cell):
    look, pal, pen, d = cell.look, cell.pal, cell.pen, cell.draw
    c = pal.get("mushroom", 0xD04040)
    pen.rect(7, 11, 8, 15, 0xE8E0D0)
    d.pieslice([3, 6, 12, 15], 180, 360, fill=rgb(c))
    pen.dot(5, 9, 0xFFFFFF)
    pen.dot(9, 8, 0xFFFFFF)
    pen.rect(11, 13, 12, 15, 0xE8E0D0)
    pen.rect(10, 11, 13, 12, c)
    if look == "wexmoor":
        pen.dot(8, 5, c, 80)
        pen.dot(4, 7, c, 80)


def vine(cell):
    pen, leaf, leaf_hi, leaf_lo, n = cell.pen, cell.leaf, cell.leaf_hi, cell.leaf_lo, cell.name
    c = leaf
    for y in range(16 if n == "vine" else 11):
        x = 7 + int(round(math.sin(y * 0.6)))
        pen.dot(x, y, c)
        pen.dot(x + 1, y, leaf_lo)
        if y % 4 == 1:
            pen.dot(x - 1, y, leaf_hi)
            pen.dot(x + 2, y + 1, leaf_hi)
    if n == "vine_end":
        pen.rect(6, 11, 9, 13, leaf_hi)


def leaves(cell):
    pen, r, leaf, leaf_hi, leaf_lo = cell.pen, cell.rng, cell.leaf, cell.leaf_hi, cell.leaf_lo
    for x0, y0, rr in ((2, 1, 4), (8, 0, 5), (13, 2, 4), (5, 4, 3), (11, 5, 3)):
        pen.disc(x0 + r.randrange(-1, 2), y0, rr, leaf_lo)
    for x0, y0, rr in ((3, 0, 3), (9, 0, 3.5), (13, 1, 2.5)):
        pen.disc(x0, y0, rr, leaf)
    for x in range(16):
        if pen.has(x, 0):
            pen.dot(x, 0, leaf_lo)
    for x, y in ((4, 2), (9, 3), (12, 1)):
        pen.dot(x, y, leaf_hi)
    for x in (6, 12):
        pen.vline(x, 5, 9 + x % 3, leaf)


def spray(cell):
    pen, r = cell.pen, cell.rng
    for _ in range(10):
        pen.dot(r.randrange(16), r.randrange(16), 0xFFFFFF, r.choice((90, 140)))


def crystal(cell):
    pal, pen, rock, n = cell.pal, cell.pen, cell.rock, cell.name
    c = pal.get("crystal_b" if n == "crystal_b" else "crystal_a", 0x60C8F0)
    pts = [(5, 15, 4), (8, 15, 10), (11, 15, 6)] if n != "wall_crystal" else [(6, 11, 6), (10, 12, 4)]
    for x0, y0, h in pts:
        for k in range(h):
            half = 1 if k < h - 2 else 0
            pen.hline(x0 - half, x0 + half, y0 - k, c if k % 3 else shade(c, 1.3))
        pen.dot(x0, y0 - h, 0xFFFFFF)
        pen.vline(x0 + 1, y0 - h + 2, y0, shade(c, 0.7))
    if n == "wall_crystal":
        pen.hline(4, 12, 12, shade(rock, 0.8))


def stalagmite(cell):
    pen, rock, n = cell.pen, cell.rock, cell.name
    c = rock
    for k in range(12):
        half = max(0, 4 - k // 3)
        y = 15 - k if n == "stalagmite" else k
        pen.hline(8 - half, 8 + half - 1, y, c)
        pen.dot(8 - half, y, shade(c, 1.3))
        pen.dot(8 + half - 1, y, shade(c, 0.7))
    if n == "stalactite":
        pen.rect(12, 0, 13, 4, c)
        pen.dot(12, 5, c)


def drip(cell):
    pen, rock = cell.pen, cell.rock
    c = 0x90B8E0
    pen.rect(7, 0, 8, 1, rock)
    pen.dot(7, 2, c)
    pen.rect(7, 7, 7, 8, c)
    pen.dot(7, 9, mix(c, 0xFFFFFF, 0.5))


def moss(cell):
    look, pen, r, leaf = cell.look, cell.pen, cell.rng, cell.leaf
    c = 0x4A7A5A if look == "wexmoor" else leaf
    for _ in range(14):
        x, y = r.randrange(3, 13), r.randrange(4, 12)
        pen.dot(x, y, c, 180)


def lantern(cell):
    pen, light = cell.pen, cell.light
    pen.rect(7, 1, 8, 3, 0x3A3A3A)
    pen.rect(4, 4, 11, 12, 0x2A2A2A)
    pen.rect(5, 5, 10, 11, light)
    pen.rect(6, 6, 9, 10, mix(light, 0xFFFFFF, 0.5))
    pen.hline(3, 12, 13, 0x2A2A2A)


def torch(cell):
    pal, pen, light, n = cell.pal, cell.pen, cell.light, cell.name
    iron = 0x3A3434
    if n == "skull_torch":
        pen.disc(8, 12, 3, 0xE8E0C8)
        pen.dot(7, 12, 0x201010)
        pen.dot(9, 12, 0x201010)
    else:
        pen.rect(7, 9, 8, 14, 0x6A4A2A)
        pen.rect(5, 13, 10, 14, iron)
    fire = pal.get("light", 0xF0A030)
    pen.rect(6, 5, 9, 8, fire)
    pen.rect(7, 2, 8, 4, mix(fire, 0xFFF0A0, 0.5))
    pen.rect(7, 6, 8, 8, 0xFFF0A0)
    pen.dot(5, 4, fire, 120)
    pen.dot(10, 3, fire, 120)


def shield(cell):
    pal, pen = cell.pal, cell.pen
    c = pal.get("banner", 0xA02828)
    pen.rect(4, 3, 11, 8, c)
    for y in range(9, 14):
        pen.hline(4 + (y - 8), 11 - (y - 8), y, c)
    pen.rect(7, 4, 8, 11, pal.get("emblem", 0xE0C040))
    pen.rect(5, 6, 10, 6, pal.get("emblem", 0xE0C040))
    pen.hline(4, 11, 3, 0xC0C0C8)


def chain(cell):
    pen = cell.pen
    c = 0x7A7A84
    for y in range(0, 16, 3):
        if (y // 3) % 2:
            pen.rect(7, y, 8, y + 2, c)
        else:
            pen.rect(6, y, 9, y + 2, c)
            pen.rect(7, y + 1, 8, y + 1, 0x000000, 0)
            pen.erase(7, y + 1)
            pen.erase(8, y + 1)


def cobweb(cell):
    pen = cell.pen
    c = 0xD8D8E0
    for k in range(0, 12, 4):
        pen.line(0, k, k, 0, c, 150)
    pen.line(0, 0, 11, 11, c, 170)
    pen.line(0, 0, 13, 4, c, 150)
    pen.line(0, 0, 4, 13, c, 150)


def shelf(cell):
    pen, d, n = cell.pen, cell.draw, cell.name
    wood = 0x9A6A3A
    pen.rect(1, 10, 14, 11, wood)
    pen.hline(1, 14, 10, shade(wood, 1.3))
    pen.line(3, 12, 5, 14, shade(wood, 0.7))
    pen.line(12, 12, 10, 14, shade(wood, 0.7))
    if n == "shelf":
        for x, c in ((2, 0xB04040), (4, 0x4060B0), (6, 0x40A060), (7, 0xC0A040)):
            pen.rect(x, 4 + (x % 3), x + 1, 9, c)
        d.ellipse([9, 5, 13, 9], fill=rgb(0xC87850))
    else:
        for x, c in ((2, 0xC8A070), (7, 0xB0603C), (11, 0x3A70C0)):
            pen.rect(x, 5, x + 3, 9, c)
            pen.hline(x, x + 3, 5, shade(c, 1.3))


def picture(cell):
    pen = cell.pen
    pen.rect(3, 3, 12, 11, 0xB08040)
    pen.rect(4, 4, 11, 10, 0x8CC8EC)
    pen.rect(4, 8, 11, 10, 0x5CB040)
    pen.disc(9, 6, 1, 0xF8E070)
    pen.dot(7, 2, 0x3A2A1A)


def clock(cell):
    pen = cell.pen
    pen.disc(8, 7, 5, 0x8A5A30)
    pen.disc(8, 7, 4, 0xF0E8D0)
    pen.vline(8, 4, 7, 0x201010)
    pen.hline(8, 10, 7, 0x201010)
    pen.rect(7, 12, 8, 15, 0x8A5A30)


def wall_map(cell):
    pen = cell.pen
    pen.rect(2, 3, 13, 12, 0xE8D8A8)
    pen.rect(4, 5, 9, 9, 0x6AA860)
    pen.rect(8, 7, 11, 10, 0x6AA860)
    pen.dot(6, 6, 0xC04040)
    pen.hline(2, 13, 3, 0xC0B080)


def niche(cell):
    pen, light = cell.pen, cell.light
    pen.rect(4, 4, 11, 13, 0x1A1A24)
    pen.hline(4, 11, 13, 0x8A8A98)
    pen.rect(7, 9, 8, 12, 0xF0E8D0)
    pen.dot(7, 8, light)
    pen.dot(8, 7, light)


def rope_coil(cell):
    d = cell.draw
    c = 0xC8A870
    for rr in (6, 4, 2):
        d.ellipse([8 - rr - 1, 15 - rr, 8 + rr, 15], outline=rgb(c if rr != 4 else shade(c, 0.75)))


def lamp_hang(cell):
    pen, light = cell.pen, cell.light
    pen.vline(8, 0, 5, 0x3A3A3A)
    pen.rect(5, 6, 11, 7, 0x3A3A3A)
    pen.rect(6, 8, 10, 11, light)
    pen.rect(7, 9, 9, 10, mix(light, 0xFFFFFF, 0.5))
    pen.hline(5, 11, 12, 0x3A3A3A)


def rug(cell):
    pal, pen, n = cell.pal, cell.pen, cell.name
    a, b, c = pal.get("rug", (0xC03830, 0xE8B040, 0x3050A0))
    top = n.endswith("top")
    if top:
        pen.rect(1, 2, 14, 2, 0x6A4A2A)
        pen.rect(3, 3, 12, 15, a)
        pen.rect(5, 6, 10, 15, c)
        pen.rect(7, 8, 8, 15, b)
        pen.hline(3, 12, 4, b)
    else:
        pen.rect(3, 0, 12, 11, a)
        pen.rect(5, 0, 10, 8, c)
        pen.rect(7, 0, 8, 6, b)
        pen.hline(3, 12, 10, b)
        for x in range(3, 13, 2):
            pen.vline(x, 12, 13, b)


def gauge(cell):
    pal, pen = cell.pal, cell.pen
    pen.disc(8, 8, 5, 0x5A5A62)
    pen.disc(8, 8, 4, 0xF0E8D0)
    pen.line(8, 8, 11, 6, 0xC02020)
    pen.dot(8, 8, 0x201010)
    pen.rect(7, 13, 8, 15, pal.get("copper", 0xC87040))


def vent(cell):
    pen = cell.pen
    pen.rect(3, 4, 12, 11, 0x3A3A42)
    for y in range(5, 11, 2):
        pen.hline(4, 11, y, 0x7A7A84)
    pen.dot(6, 2, 0xE8E8F0, 120)
    pen.dot(9, 1, 0xE8E8F0, 90)
    pen.dot(8, 3, 0xE8E8F0, 150)


def lamp_cage(cell):
    pen, light = cell.pen, cell.light
    pen.rect(5, 4, 10, 12, light)
    for x in (5, 7, 10):
        pen.vline(x, 4, 12, 0x3A3A42)
    pen.hline(4, 11, 3, 0x3A3A42)
    pen.hline(4, 11, 13, 0x3A3A42)
    pen.rect(7, 14, 8, 15, 0x3A3A42)


def cog(cell):
    pen = cell.pen
    c = 0x8A8A94
    pen.disc(8, 10, 5, c)
    for a in range(0, 360, 45):
        x = 8 + math.cos(math.radians(a)) * 6
        y = 10 + math.sin(math.radians(a)) * 6
        pen.rect(int(round(x)) - 1, int(round(y)) - 1, int(round(x)), int(round(y)), c)
    pen.disc(8, 10, 2, 0x3A3A42)
    for x in range(16):
        for y in range(16):
            if y > 15:
                pen.erase(x, y)


def pipe(cell):
    pal, pen, n = cell.pal, cell.pen, cell.name
    c = pal.get("copper", 0xC87040)
    hi, lo = shade(c, 1.3), shade(c, 0.6)
    if n == "pipe_h":
        pen.rect(0, 6, 15, 9, c)
        pen.hline(0, 15, 6, hi)
        pen.hline(0, 15, 9, lo)
        pen.rect(12, 5, 13, 10, shade(c, 0.8))
    elif n == "pipe_v":
        pen.rect(6, 0, 9, 15, c)
        pen.vline(6, 0, 15, hi)
        pen.vline(9, 0, 15, lo)
        pen.rect(5, 12, 10, 13, shade(c, 0.8))
    else:
        # an elbow from the side edge (left for pipe_dl) down to the bottom edge
        for y in range(16):
            for x in range(16):
                u = x if n == "pipe_dl" else 15 - x
                dist = math.hypot(u + 0.5, y - 15.5)
                if 6 <= dist <= 10:
                    pen.dot(x, y, hi if dist < 7 else (lo if dist > 9 else c))


def crack(cell):
    pal, pen = cell.pal, cell.pen
    g = pal.get("glow", 0xF05020)
    pen.line(4, 3, 7, 7, g)
    pen.line(7, 7, 6, 11, g)
    pen.line(7, 7, 11, 9, g)
    pen.line(6, 11, 8, 14, mix(g, 0x000000, 0.3))


def rune(cell):
    pal, pen = cell.pal, cell.pen
    g = pal.get("glow", 0xF05020)
    pen.disc(8, 8, 5, g, 60)
    pen.line(8, 3, 8, 13, g)
    pen.line(4, 6, 12, 10, g)
    pen.line(4, 10, 12, 6, g)


def gravestone(cell):
    pal, pen, leaf = cell.pal, cell.pen, cell.leaf
    c = 0x7A7E80
    pen.rect(4, 5, 11, 15, c)
    pen.rect(5, 4, 10, 4, c)
    pen.rect(6, 3, 9, 3, c)
    pen.vline(4, 5, 15, shade(c, 1.3))
    pen.vline(11, 5, 15, shade(c, 0.6))
    pen.vline(7, 7, 11, shade(c, 0.6))
    pen.hline(6, 9, 8, shade(c, 0.6))
    pen.dot(5, 14, pal.get("cap_mid", leaf))


def standing_stone(cell):
    pal, pen, leaf, light, n = cell.pal, cell.pen, cell.leaf, cell.light, cell.name
    c = 0x6A6E68
    if n == "stone_base":
        pen.rect(4, 0, 12, 15, c)
        pen.vline(4, 0, 15, shade(c, 1.25))
        pen.vline(12, 0, 15, shade(c, 0.6))
        pen.rect(3, 13, 13, 15, shade(c, 0.9))
        for x in (6, 7, 10):
            pen.dot(x, 9 + x % 3, pal.get("cap_mid", leaf))
    else:
        pen.rect(5, 4, 12, 15, c)
        pen.rect(6, 2, 11, 3, c)
        pen.vline(5, 4, 15, shade(c, 1.25))
        pen.vline(12, 4, 15, shade(c, 0.6))
        pen.line(7, 8, 9, 6, pal.get("light", 0xD8F070))


def heather(cell):
    pal, pen = cell.pal, cell.pen
    c = pal.get("heather", 0x9A5A9A)
    for x, h in ((3, 4), (5, 6), (8, 5), (11, 6), (13, 3)):
        pen.vline(x, 15 - h, 15, 0x5A6A4A)
        pen.rect(x - 1, 15 - h, x, 15 - h + 2, c)


def cairn(cell):
    pen, rock = cell.pen, cell.rock
    c = rock
    for y0, w in ((13, 5), (10, 4), (7, 3), (5, 2)):
        pen.rect(8 - w, y0, 7 + w, y0 + 2, c if y0 % 2 else shade(c, 0.85))
        pen.hline(8 - w, 7 + w, y0, shade(c, 1.25))


def nest(cell):
    pen = cell.pen
    c = 0x8A6A40
    pen.rect(3, 12, 12, 15, c)
    for x in range(3, 13, 2):
        pen.dot(x, 12, shade(c, 1.3))
    pen.disc(6, 11, 1.5, 0xE8E8F0)
    pen.disc(9, 11, 1.5, 0xD8E0F0)


def roots(cell):
    pal, pen, trunk = cell.pal, cell.pen, cell.trunk
    c = pal.get("trunk", 0x5A4028)
    pen.line(2, 15, 6, 11, c)
    pen.line(6, 11, 10, 12, c)
    pen.line(10, 12, 14, 15, c)
    pen.line(6, 11, 7, 15, shade(c, 0.8))


def icicle(cell):
    pen = cell.pen
    c = 0xD8ECFF
    for x0, h in ((3, 6), (8, 9), (12, 4)):
        for k in range(h):
            half = 1 if k < h // 2 else 0
            pen.hline(x0 - half, x0 + half, k, c if k % 3 else 0xFFFFFF)


def snowman(cell):
    pen, n = cell.pen, cell.name
    if n == "snowman_bot":
        pen.disc(8, 10, 5.5, 0xF8FBFF)
        pen.dot(8, 8, 0x202020)
        pen.dot(8, 11, 0x202020)
        pen.hline(3, 13, 15, 0xC8D8EC)
    else:
        pen.disc(8, 12, 3.5, 0xF8FBFF)
        pen.rect(5, 7, 11, 8, 0x303040)
        pen.rect(6, 3, 10, 7, 0x303040)
        pen.dot(7, 12, 0x202020)
        pen.dot(9, 12, 0x202020)
        pen.rect(10, 13, 12, 13, 0xF08030)


def chimney(cell):
    pen = cell.pen
    c = 0x9A5040
    pen.rect(5, 4, 10, 15, c)
    pen.hline(4, 11, 4, shade(c, 1.3))
    for y in (7, 10, 13):
        pen.hline(5, 10, y, shade(c, 0.7))
    pen.dot(7, 1, 0xE0E0E0, 120)
    pen.dot(9, 2, 0xE0E0E0, 160)


PAINTERS = {
    "grass": grass,
    "dry_grass": grass,
    "flowers_a": flowers,
    "flowers_b": flowers,
    "bush": bush,
    "frozen_bush": bush,
    "rock": rocks,
    "moss_rock": rocks,
    "snow_rock": rocks,
    "ash_rock": rocks,
    "glow_rock": rocks,
    "fence": fence,
    "lamp_post": lamp_post,
    "lamp_top": lamp_top,
    "sign": sign,
    "river_sign": river_sign,
    "bird": bird,
    "star_a": star,
    "star_b": star,
    "moon": moon,
    "ember_a": ember,
    "ember_b": ember,
    "flake_a": flake,
    "flake_b": flake,
    "firefly": firefly,
    "bunting": bunting,
    "lantern_hang": lantern_hang,
    "dead_trunk": dead_tree,
    "dead_top": dead_tree,
    "brazier": brazier,
    "bones": bones,
    "skull": skull,
    "palm_trunk": palm_trunk,
    "palm_top": palm_top,
    "cactus": cactus,
    "cactus_bot": tall_cactus,
    "cactus_top": tall_cactus,
    "pot": pot,
    "jar": pot,
    "vase": pot,
    "basket": basket,
    "sack": sack,
    "barrel": barrel,
    "crate": crate,
    "table": table,
    "chair": chair,
    "plant": plant,
    "reeds": reeds,
    "cattail": reeds,
    "stump": stump,
    "birch_base": slim_tree,
    "birch_mid": slim_tree,
    "birch_top": slim_tree,
    "pine_base": slim_tree,
    "pine_mid": slim_tree,
    "pine_top": slim_tree,
    "driftwood": driftwood,
    "post": post,
    "shell": shell,
    "anchor": anchor,
    "fern": fern,
    "big_leaf": fern,
    "mushroom": mushroom,
    "vine": vine,
    "vine_end": vine,
    "leaves": leaves,
    "spray": spray,
    "crystal_a": crystal,
    "crystal_b": crystal,
    "ice_crystal": crystal,
    "wall_crystal": crystal,
    "stalagmite": stalagmite,
    "stalactite": stalagmite,
    "drip": drip,
    "moss": moss,
    "lantern": lantern,
    "torch": torch,
    "skull_torch": torch,
    "shield": shield,
    "chain": chain,
    "cobweb": cobweb,
    "shelf": shelf,
    "shelf_b": shelf,
    "picture": picture,
    "clock": clock,
    "map": wall_map,
    "niche": niche,
    "rope_coil": rope_coil,
    "lamp_hang": lamp_hang,
    "rug_top": rug,
    "rug": rug,
    "carpet_top": rug,
    "carpet": rug,
    "gauge": gauge,
    "vent": vent,
    "lamp_cage": lamp_cage,
    "cog": cog,
    "pipe_h": pipe,
    "pipe_v": pipe,
    "pipe_dl": pipe,
    "pipe_dr": pipe,
    "crack": crack,
    "rune": rune,
    "gravestone": gravestone,
    "stone_base": standing_stone,
    "stone_top": standing_stone,
    "heather": heather,
    "cairn": cairn,
    "nest": nest,
    "roots": roots,
    "icicle": icicle,
    "snowman_bot": snowman,
    "snowman_top": snowman,
    "chimney": chimney,
}
