"""The bosses' figures: one painter for each boss family, in the poses its fight shows.

Every painter is called as painter(frame, pose, scale=1) and gives the figure facing right with its
feet on the bottom row, scaled up by the whole number scale; the game mirrors it. The sprite
maker draws the sprites with them and the scene pictures the speakers, so a boss looks the same
in play and in its scenes.

The figures share the look of the hero and the ordinary enemies: flat colours with one shade
below and one light above, a dark outline of each part's own colour around it, white eyes with a
black pupil. Each part is drawn on its own layer and outlined there, so the near arm stands out
against the body behind it.

A throw lasts fewer game frames than one frame of the sprite at the bosses' animation speed, so
each throw frame shows the whole throw by itself: the frames of a throw only flicker.
"""

import math

from PIL import Image, ImageDraw

from . import art
from .geometry import FLYER_SIZE, boss_frame

OUTLINE = 0.45   # the outline's shade of its part's colour
SHADOW = 0.72    # the shade below
LIGHT = 1.3      # the light above


def c(col, a=255):
    return art.rgb(col, a)


def outlined(layer, edge):
    """The layer with a one-pixel outline of colour edge around everything drawn on it."""
    alpha = layer.getchannel("A").point(lambda v: 255 if v else 0)
    ring = Image.new("L", layer.size, 0)
    for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
        ring.paste(alpha, (dx, dy), alpha)
    ring.paste(0, (0, 0), alpha)
    out = art.blank(*layer.size)
    out.paste(c(edge), (0, 0), ring)
    out.alpha_composite(layer)
    return out


class Part:
    """A part of a figure: drawn on a layer of its own, outlined in its colour's dark shade and
    laid over the parts drawn before it. `with Part(fig, col) as d:` draws with d."""

    def __init__(self, fig, col, outline=True):
        self.fig, self.col, self.outline = fig, col, outline
        self.layer = art.blank(*fig.size)

    def __enter__(self):
        return ImageDraw.Draw(self.layer)

    def __exit__(self, *exc):
        layer = outlined(self.layer, art.shade(self.col, OUTLINE)) if self.outline else self.layer
        self.fig.alpha_composite(layer)
        return False


def ball(d, box, col, light=True):
    """An ellipse lit from the upper left: its shade below and right, a light spot above."""
    x0, y0, x1, y1 = box
    w, h = x1 - x0, y1 - y0
    d.ellipse(box, fill=c(art.shade(col, SHADOW)))
    d.ellipse([x0, y0, x1 - max(1, w // 7), y1 - max(1, h // 6)], fill=c(col))
    if light and w >= 6 and h >= 6:
        lx, ly = x0 + w // 4, y0 + h // 5
        d.ellipse([lx, ly, lx + max(1, w // 5), ly + max(1, h // 6)], fill=c(art.shade(col, LIGHT)))


def slab(d, box, col, radius=3):
    """A rounded block lit from above: its shade along the bottom and the right."""
    x0, y0, x1, y1 = box
    d.rounded_rectangle(box, radius=radius, fill=c(art.shade(col, SHADOW)))
    d.rounded_rectangle([x0, y0, x1 - 1, y1 - 2], radius=radius, fill=c(col))
    d.line([(x0 + radius, y0 + 1), (x1 - radius - 1, y0 + 1)], fill=c(art.shade(col, LIGHT)))


def curve(p0, p1, p2, n=10):
    """Points along the quadratic curve from p0 to p2 drawn toward p1."""
    out = []
    for i in range(n + 1):
        t = i / n
        a, b, k = (1 - t) ** 2, 2 * (1 - t) * t, t * t
        out.append((a * p0[0] + b * p1[0] + k * p2[0], a * p0[1] + b * p1[1] + k * p2[1]))
    return out


def limb(d, pts, width, col):
    """A limb or a neck along pts, with rounded joints and ends."""
    d.line(pts, fill=c(col), width=width, joint="curve")
    r = (width - 1) / 2
    for x, y in (pts[0], pts[-1]):
        d.ellipse([x - r, y - r, x + r, y + r], fill=c(col))


def taper(d, pts, w0, w1, col):
    """A neck or a tail along pts, w0 wide at its start and w1 at its end."""
    for i, (x, y) in enumerate(pts):
        r = (w0 + (w1 - w0) * i / max(1, len(pts) - 1)) / 2
        d.ellipse([x - r, y - r, x + r, y + r], fill=c(col))


def eye(d, x, y, w=3, h=3, pupil=0x000000, white=0xFFFFFF, look=1):
    """A white eye with its pupil toward the way the figure looks (right)."""
    d.ellipse([x, y, x + w - 1, y + h - 1], fill=c(white))
    px = x + w - 1 - (1 if w > 3 else 0) if look > 0 else x
    d.rectangle([px - (1 if w > 4 else 0), y + h // 2 - (1 if h > 4 else 0), px, y + h // 2],
                fill=c(pupil))


def flame(d, x, y, r, frame, col=0xFF6010, core=0xFFE060):
    """A flickering fire ball of radius r around (x, y), licking upward."""
    k = 1 + (frame % 2)
    d.polygon([(x - r, y), (x - r // 2, y - r - k), (x, y - r // 2 - k), (x + r // 2, y - r - 2 * k + 1),
               (x + r, y), (x, y + r)], fill=c(col))
    d.ellipse([x - r, y - r + 1, x + r, y + r], fill=c(col))
    rr = max(1, r // 2)
    d.ellipse([x - rr, y - rr + 1, x + rr, y + rr], fill=c(core))


def stride(frame):
    """The walk's four frames: legs apart, passing, apart the other way, passing."""
    return (1, 0, -1, 0)[frame % 4]


def lift(frame):
    """The body rises a pixel as the legs pass."""
    return (0, -1, 0, -1)[frame % 4]


def gait(frame, pose):
    """The stride and the lift of a walking frame; a figure stands still in its other poses."""
    return (stride(frame), lift(frame)) if pose == "walk" else (0, 0)


PAINTERS = {}   # family -> painter(frame, pose, scale=1)
SIZES = {}      # family -> (w, h) of its pictures
POSES = {}      # family -> the poses it is drawn in


def painter(family, size, poses):
    """Registers a figure function fn(fig, frame, pose) as the family's painter."""
    def wrap(fn):
        def paint(frame, pose, scale=1):
            assert pose in poses, (family, pose)
            fig = art.blank(*size)
            fn(fig, frame, pose)
            return fig if scale == 1 else fig.resize((size[0] * scale, size[1] * scale), Image.NEAREST)
        PAINTERS[family], SIZES[family], POSES[family] = paint, size, poses
        return paint
    return wrap


def paint(family, frame, pose, scale=1):
    return PAINTERS[family](frame, pose, scale)


# ---- the dashvel: a horned desert imp, a cackling trickster with fire in his hand ----------

IMP_SKIN, IMP_VEST, IMP_PANTS, IMP_GOLD, IMP_HORN = 0xC03030, 0x3C2858, 0xD8C490, 0xE0B040, 0xF0E8D0


@painter("dashvel", boss_frame("obj_dashvel_1")[0], ("walk", "throw", "stand"))
def dashvel(fig, frame, pose):
    s, up = gait(frame, pose)
    throw = pose == "throw"
    lean = 1 if throw else 0
    # the tail, behind everything, its spade tip swaying
    with Part(fig, IMP_SKIN) as d:
        sway = (0, 1, 0, -1)[frame % 4]
        pts = curve((18, 35 + up), (4, 38), (6, 22 + sway))
        limb(d, pts, 2, art.shade(IMP_SKIN, 0.85))
        tx, ty = pts[-1]
        d.polygon([(tx - 3, ty + 1), (tx, ty - 4), (tx + 3, ty + 1), (tx, ty + 2)], fill=c(IMP_SKIN))
    # the far leg and arm, in shadow
    far = art.shade(IMP_PANTS, 0.75)
    fx = 24 - 5 * s - (3 if throw else 0)
    with Part(fig, far) as d:
        taper(d, curve((22, 34 + up), ((22 + fx) // 2 + 2, 39), (fx, 43)), 6, 4, far)
        d.polygon([(fx - 2, 44), (fx + 3, 44), (fx + 6, 42), (fx + 5, 47), (fx - 2, 47)],
                  fill=c(art.shade(IMP_GOLD, 0.7)))
    with Part(fig, IMP_SKIN) as d:
        if throw:
            limb(d, [(22, 25), (17, 29), (14, 33)], 3, art.shade(IMP_SKIN, 0.7))
        elif pose == "stand":
            limb(d, [(21, 25), (17, 29), (20, 33)], 3, art.shade(IMP_SKIN, 0.7))
        else:
            limb(d, [(22, 25), (22 + 4 * s, 32)], 3, art.shade(IMP_SKIN, 0.7))
    # baggy trousers and the near leg
    nx = 25 + 5 * s + (3 if throw else 0)
    with Part(fig, IMP_PANTS) as d:
        d.rounded_rectangle([19 + lean, 30 + up, 30 + lean, 36 + up], radius=2, fill=c(IMP_PANTS))
        taper(d, curve((26, 34 + up), ((26 + nx) // 2 + 2, 39), (nx, 43)), 7, 4, IMP_PANTS)
        d.line([(nx - 1, 42), (nx + 2, 42)], fill=c(art.shade(IMP_PANTS, SHADOW)))
    with Part(fig, IMP_GOLD) as d:
        d.polygon([(nx - 2, 44), (nx + 3, 44), (nx + 6, 42), (nx + 7, 40), (nx + 6, 47), (nx - 2, 47)],
                  fill=c(IMP_GOLD))
    # the chest, the open vest over it and the sash
    with Part(fig, IMP_SKIN) as d:
        d.polygon([(19 + lean, 22 + up), (31 + lean, 22 + up), (30 + lean, 32 + up), (20 + lean, 32 + up)],
                  fill=c(IMP_SKIN))
        d.polygon([(19 + lean, 22 + up), (25 + lean, 22 + up), (24 + lean, 32 + up), (20 + lean, 32 + up)],
                  fill=c(IMP_VEST))
        d.line([(20 + lean, 23 + up), (20 + lean, 31 + up)], fill=c(art.shade(IMP_VEST, LIGHT)))
        d.rectangle([19 + lean, 30 + up, 31 + lean, 32 + up], fill=c(IMP_GOLD))
        d.point((29 + lean, 31 + up), fill=c(art.shade(IMP_GOLD, 0.6)))
    # the head: big pointed ear, two curled horns, a yellow eye and a wide grin
    hx, hy = 18 + lean * 2, 7 + up
    with Part(fig, IMP_HORN) as d:
        d.polygon([(hx + 4, hy + 3), (hx + 2, hy - 3), (hx + 4, hy - 6), (hx + 5, hy - 2), (hx + 7, hy + 2)],
                  fill=c(IMP_HORN))
        d.polygon([(hx + 10, hy + 2), (hx + 12, hy - 4), (hx + 15, hy - 6), (hx + 14, hy - 3), (hx + 13, hy + 2)],
                  fill=c(IMP_HORN))
    with Part(fig, IMP_SKIN) as d:
        d.polygon([(hx + 2, hy + 6), (hx - 6, hy + 1), (hx - 1, hy + 9)], fill=c(IMP_SKIN))
        ball(d, [hx, hy, hx + 15, hy + 14], IMP_SKIN)
        # the pointed chin and the long nose
        d.polygon([(hx + 6, hy + 12), (hx + 13, hy + 11), (hx + 10, hy + 17)], fill=c(IMP_SKIN))
        d.polygon([(hx + 14, hy + 5), (hx + 19, hy + 8), (hx + 14, hy + 9)], fill=c(IMP_SKIN))
    d = ImageDraw.Draw(fig)
    d.point((hx - 3, hy + 3), fill=c(art.shade(IMP_SKIN, 0.6)))
    d.rectangle([hx + 10, hy + 4, hx + 12, hy + 6], fill=c(0xFFE040))
    d.line([(hx + 12, hy + 4), (hx + 12, hy + 6)], fill=c(0x000000))
    d.line([(hx + 8, hy + 2), (hx + 13, hy + 3)], fill=c(art.shade(IMP_SKIN, 0.45)))
    grin = 2 if throw else 1
    d.polygon([(hx + 5, hy + 10), (hx + 15, hy + 10), (hx + 13, hy + 10 + grin), (hx + 7, hy + 10 + grin)],
              fill=c(0x401010))
    d.line([(hx + 6, hy + 10), (hx + 14, hy + 10)], fill=c(0xFFFFFF))
    d.point((hx + 15, hy + 9), fill=c(0x401010))
    # the near arm: swinging, thrusting a fire forward, or on the hip
    with Part(fig, IMP_SKIN) as d:
        if throw:
            limb(d, [(28, 24), (33, 20), (38, 17)], 3, IMP_SKIN)
        elif pose == "stand":
            limb(d, [(28, 24), (33, 28), (30, 31)], 3, IMP_SKIN)
        else:
            limb(d, [(28, 24), (28 - 4 * s, 32)], 3, IMP_SKIN)
    if throw:
        with Part(fig, 0xFF6010) as d:
            flame(d, 41, 13, 4, frame)


# ---- the quibbard: a puffed-up showman, round as a balloon, juggling balls -----------------

QB_SKIN, QB_COAT, QB_HAT, QB_BALL = 0xE0A020, 0xC02838, 0x302838, 0xE0E040


@painter("quibbard", boss_frame("obj_quibbard_1")[0], ("walk", "throw", "stand"))
def quibbard(fig, frame, pose):
    s = stride(frame) if pose == "walk" else 0
    throw = pose == "throw"
    # a bounce: up as the feet pass, squashed as they land; puffed up to throw
    up = (0, -2, 0, -2)[frame % 4] if pose == "walk" else 0
    squash = 1 if pose == "walk" and frame % 2 == 0 else 0
    puff = 2 if throw else 0
    x0, x1 = 8 - squash - puff, 40 + squash + puff
    y0, y1 = 13 + up + squash - puff, 42 + up
    cx = (x0 + x1) // 2
    # the legs and the shoes below the body
    for k, col in ((-1, art.shade(QB_HAT, 0.8)), (1, QB_HAT)):
        fx = 24 + k * 4 + 3 * s * k
        with Part(fig, col) as d:
            limb(d, [(24 + k * 4, y1 - 2), (fx, 45)], 3, art.shade(QB_SKIN, 0.6 if k < 0 else 0.8))
            d.rounded_rectangle([fx - 2, 44, fx + 4, 47], radius=1, fill=c(col))
    # the coat tails flaring out behind
    with Part(fig, QB_COAT) as d:
        flap = (0, 1, 0, 1)[frame % 4]
        d.polygon([(x0 + 5, y0 + 18), (x0 - 6, y1 - 3 + flap), (x0 - 2, y1 + 1 + flap), (x0 + 3, y1 - 2),
                   (x0 + 9, y1 - 3)], fill=c(QB_COAT))
    # the round body, spotted like a ball, a red sash across it
    with Part(fig, QB_SKIN) as d:
        ball(d, [x0, y0, x1, y1], QB_SKIN)
        for px, py in ((x0 + 6, y0 + 18), (x0 + 11, y1 - 7), (x0 + 4, y0 + 9)):
            d.ellipse([px - 1, py - 1, px + 2, py + 1], fill=c(art.shade(QB_SKIN, 0.85)))
        d.line([(x0 + 3, y0 + 9), (cx + 1, y1 - 1)], fill=c(QB_COAT), width=4)
        d.line([(x0 + 5, y0 + 8), (cx + 3, y1 - 2)], fill=c(0xF0D050))
    d = ImageDraw.Draw(fig)
    # the face: two round eyes, a red nose, a curled moustache over a wide grin, a bow tie
    ex, ey = cx + 2, y0 + 4
    if throw:
        d.line([(ex, ey + 2), (ex + 3, ey + 1)], fill=c(0x000000))
        d.line([(ex + 6, ey + 1), (ex + 9, ey + 2)], fill=c(0x000000))
        d.ellipse([x1 - 7, ey + 6, x1 - 2, ey + 10], fill=c(art.shade(QB_SKIN, 1.2)))
    else:
        eye(d, ex, ey, 4, 5)
        eye(d, ex + 6, ey, 4, 5)
    d.arc([ex + 3, ey + 7, ex + 13, ey + 14], 20, 160, fill=c(0x501818), width=1)
    must = c(0x5A3010)
    d.line([(ex + 5, ey + 9), (ex + 9, ey + 8), (ex + 13, ey + 9)], fill=must, width=2)
    d.line([(ex + 4, ey + 7), (ex + 5, ey + 9)], fill=must)
    d.line([(ex + 14, ey + 7), (ex + 13, ey + 9)], fill=must)
    d.ellipse([ex + 8, ey + 5, ex + 11, ey + 8], fill=c(0xE04040))
    bx, by = cx + 7, y0 + 18
    d.polygon([(bx - 4, by - 2), (bx, by), (bx - 4, by + 2)], fill=c(0xD02030))
    d.polygon([(bx + 4, by - 2), (bx, by), (bx + 4, by + 2)], fill=c(0xD02030))
    d.point((bx, by), fill=c(0x801018))
    # the top hat, tipped back
    hx = cx - 6
    with Part(fig, QB_HAT) as d:
        d.rectangle([hx - 3, y0 - 2, hx + 12, y0], fill=c(QB_HAT))
        d.rectangle([hx, y0 - 11, hx + 9, y0 - 2], fill=c(QB_HAT))
        d.rectangle([hx, y0 - 5, hx + 9, y0 - 3], fill=c(0xD02030))
        d.line([(hx + 1, y0 - 10), (hx + 1, y0 - 6)], fill=c(art.shade(QB_HAT, 2.0)))
    # the arms in red sleeves, white gloves: swinging, holding up a ball, or spread to the crowd
    hy = y0 + 21
    with Part(fig, QB_COAT) as d:
        if throw:
            limb(d, [(x1 - 6, y0 + 16), (x1 + 1, y0 + 8)], 3, QB_COAT)
            hand = (x1 + 1, y0 + 5)
        elif pose == "stand":
            limb(d, [(x1 - 5, hy), (x1 + 3, hy - 5)], 3, QB_COAT)
            hand = (x1 + 4, hy - 7)
        else:
            limb(d, [(x1 - 6, hy - 2), (x1 - 2 - 2 * s, hy + 3)], 3, QB_COAT)
            hand = (x1 - 2 - 2 * s, hy + 4)
    with Part(fig, 0xF0F0F0) as d:
        d.ellipse([hand[0] - 2, hand[1] - 2, hand[0] + 2, hand[1] + 2], fill=c(0xF0F0F0))
    if throw:
        with Part(fig, QB_BALL) as d:
            bxx, byy = x1 + 1, y0 - 2 - (frame % 2)
            ball(d, [bxx - 4, byy - 4, bxx + 4, byy + 4], QB_BALL)
            d.line([(bxx - 4, byy), (bxx + 4, byy)], fill=c(0xD02030))


# ---- the brassgar: a furnace on legs, riveted brass, a chimney on its head -----------------

BRASS, IRON, GLOW, SMOKE = 0xC09030, 0x4C4C58, 0xFF8020, 0xA8A0A0


@painter("brassgar", boss_frame("obj_brassgar_1")[0], ("walk", "throw", "stand"))
def brassgar(fig, frame, pose):
    s, up = gait(frame, pose)
    throw = pose == "throw"
    # smoke puffs from the chimney, drifting back
    with Part(fig, SMOKE, outline=False) as d:
        k = frame % 4
        for i in range(2):
            r = 2 + i + (k % 2)
            px, py = 14 - i * 5 - k, 1 + (k % 2) - i
            d.ellipse([px - r, py - r + 3, px + r, py + r + 3], fill=c(SMOKE, 190 - 60 * i))
    # the far arm and leg, in shadow
    dark = art.shade(IRON, 0.8)
    with Part(fig, dark) as d:
        limb(d, [(19, 36 + up), (20 - 4 * s, 45)], 6, dark)
        d.rounded_rectangle([16 - 4 * s, 44, 25 - 4 * s, 47], radius=1, fill=c(art.shade(BRASS, 0.6)))
        if throw:
            limb(d, [(12, 20), (7, 28)], 5, dark)
            ball(d, [3, 26, 10, 33], art.shade(BRASS, 0.65), light=False)
        else:
            limb(d, [(12, 20), (9 - 2 * s, 30)], 5, dark)
            ball(d, [5 - 2 * s, 28, 12 - 2 * s, 35], art.shade(BRASS, 0.65), light=False)
    # the near leg: a short piston
    with Part(fig, IRON) as d:
        limb(d, [(28, 36 + up), (28 + 4 * s, 45)], 6, IRON)
        d.line([(27, 38 + up), (27 + 4 * s, 43)], fill=c(art.shade(IRON, LIGHT)))
    with Part(fig, BRASS) as d:
        slab(d, [24 + 4 * s, 43, 34 + 4 * s, 47], BRASS, 1)
    # the body: a barrel of brass plates with its furnace door
    with Part(fig, BRASS) as d:
        slab(d, [10, 12 + up, 37, 37 + up], BRASS, 5)
        d.line([(11, 24 + up), (36, 24 + up)], fill=c(art.shade(BRASS, SHADOW)))
        for x in (13, 34):
            for y in (15, 21, 28, 34):
                d.point((x, y + up), fill=c(art.shade(BRASS, 0.5)))
    d = ImageDraw.Draw(fig)
    blaze = throw or frame % 2 == 0
    d.rounded_rectangle([19, 19 + up, 31, 31 + up], radius=2, fill=c(0x281810),
                        outline=c(art.shade(BRASS, 0.5)))
    fire = 0xFFE060 if throw else (GLOW if blaze else 0xE05010)
    for i in range(3):
        d.rectangle([21 + i * 4, 22 + up, 22 + i * 4, 29 + up], fill=c(fire))
    if throw:
        d.rectangle([20, 20 + up, 30, 21 + up], fill=c(0xFFF0A0))
    # the head sunk between the shoulders: a riveted helm with a glowing slit, and the chimney
    with Part(fig, IRON) as d:
        d.rectangle([13, 0 + up, 17, 10 + up], fill=c(IRON))
        d.rectangle([12, 0 + up, 18, 2 + up], fill=c(art.shade(IRON, 0.8)))
    with Part(fig, BRASS) as d:
        slab(d, [17, 2 + up, 32, 14 + up], BRASS, 4)
    d = ImageDraw.Draw(fig)
    d.rectangle([24, 6 + up, 32, 8 + up], fill=c(0x201010))
    d.rectangle([28, 6 + up, 31, 7 + up], fill=c(0xFFE060 if throw else GLOW))
    for x in (25, 27, 29):
        d.line([(x, 10 + up), (x, 12 + up)], fill=c(art.shade(BRASS, 0.5)))
    # the shoulder plate and the near arm: swinging, or thrust out with fire in the palm
    with Part(fig, BRASS) as d:
        ball(d, [27, 14 + up, 40, 24 + up], BRASS)
    with Part(fig, IRON) as d:
        if throw:
            limb(d, [(34, 19), (41, 19)], 5, IRON)
        else:
            limb(d, [(34, 20 + up), (37 + 2 * s, 29)], 5, IRON)
    with Part(fig, BRASS) as d:
        if throw:
            ball(d, [39, 15, 46, 23], BRASS)
        else:
            ball(d, [34 + 2 * s, 27, 42 + 2 * s, 35], BRASS)
    if throw:
        with Part(fig, GLOW) as d:
            flame(d, 43, 11, 4, frame, GLOW)


# ---- the quolmar: a hungry one-eyed jungle brute that walks on its knuckles ---------------

QM_SKIN, QM_BELLY, QM_MOUTH, QM_TOOTH = 0x60A040, 0xB8D880, 0x601020, 0xF0ECD0


@painter("quolmar", boss_frame("obj_quolmar_1")[0], ("walk", "attack", "rest", "stand"))
def quolmar(fig, frame, pose):
    s, up = gait(frame, pose)
    rest = pose == "rest"
    bite = pose == "attack"
    sink = 5 if rest else 0
    breathe = (0, 1, 1, 0)[frame % 4] if rest else 0
    top = 7 + up + sink - breathe
    dark = art.shade(QM_SKIN, 0.72)
    # the far arm, knuckles down (raised to grab), and the far leg
    with Part(fig, dark) as d:
        if bite:
            limb(d, [(16, top + 16), (11, top + 6), (12, top)], 5, dark)
        elif rest:
            limb(d, [(16, top + 16), (10, top + 26), (14, 46)], 5, dark)
        else:
            limb(d, [(16, top + 16), (10 - 3 * s, top + 26), (12 - 4 * s, 46)], 5, dark)
        if not rest:
            limb(d, [(19, 40), (19 - 3 * s, 45)], 6, dark)
    # the back spines
    with Part(fig, 0xC0A040) as d:
        for i, (x, y) in enumerate(((10, top + 12), (12, top + 5), (17, top))):
            d.polygon([(x - 1, y + 5), (x - 4 - i % 2, y - 3), (x + 4, y + 2)],
                      fill=c(art.shade(0xC0A040, 0.9)))
    # the near leg (stretched out when it sits)
    with Part(fig, QM_SKIN) as d:
        if rest:
            limb(d, [(26, 42), (34, 45)], 6, QM_SKIN)
            d.ellipse([33, 42, 39, 47], fill=c(QM_SKIN))
        else:
            limb(d, [(27, 40), (27 + 3 * s, 45)], 6, QM_SKIN)
            d.rectangle([24 + 3 * s, 45, 32 + 3 * s, 47], fill=c(QM_SKIN))
    # the body: a great pear, head and belly in one
    with Part(fig, QM_SKIN) as d:
        ball(d, [9, top, 39, top + 34], QM_SKIN)
        d.ellipse([17, top + 18, 37, top + 34 - breathe], fill=c(QM_BELLY))
        d.arc([19, top + 20, 35, top + 32], 200, 300, fill=c(art.shade(QM_BELLY, LIGHT)))
    d = ImageDraw.Draw(fig)
    # the one big eye under a heavy brow
    ex, ey = 23, top + 2
    if rest:
        d.ellipse([ex, ey + 1, ex + 11, ey + 10], fill=c(art.shade(QM_SKIN, 0.85)))
        d.arc([ex + 1, ey + 1, ex + 10, ey + 8], 20, 160, fill=c(art.shade(QM_SKIN, 0.4)))
    else:
        d.ellipse([ex, ey, ex + 11, ey + 10], fill=c(0xFFFFF0), outline=c(art.shade(QM_SKIN, 0.45)))
        d.ellipse([ex + 5, ey + 2 + (1 if bite else 0), ex + 9, ey + 7], fill=c(0xE0A020))
        d.rectangle([ex + 7, ey + 3, ex + 8, ey + 6], fill=c(0x000000))
        d.point((ex + 3, ey + 2), fill=c(0xFFFFFF))
    d.line([(ex - 1, ey - 1), (ex + 6, ey - 2), (ex + 12, ey + (2 if bite else 0))],
           fill=c(art.shade(QM_SKIN, 0.45)), width=2)
    # the mouth: a wide toothy grin, gaping to bite, a drooling slit at rest
    my = top + 16
    if bite:
        d.ellipse([24, my - 3, 43, my + 11], fill=c(QM_MOUTH), outline=c(art.shade(QM_SKIN, 0.45)))
        d.ellipse([28, my + 5, 39, my + 10], fill=c(0xE06070))
        for x in range(26, 42, 3):
            d.polygon([(x, my - 1), (x + 2, my - 1), (x + 1, my + 2)], fill=c(QM_TOOTH))
        for x in range(28, 40, 3):
            d.polygon([(x, my + 9), (x + 2, my + 9), (x + 1, my + 6)], fill=c(QM_TOOTH))
    elif rest:
        d.line([(29, my + 1), (38, my)], fill=c(QM_MOUTH), width=2)
        if frame % 2:
            d.line([(37, my + 2), (37, my + 5)], fill=c(0xC0E8FF))
    else:
        d.chord([25, my - 4, 41, my + 5], 0, 180, fill=c(QM_MOUTH))
        for x in range(27, 40, 3):
            d.polygon([(x, my + 1), (x + 2, my + 1), (x + 1, my + 3)], fill=c(QM_TOOTH))
        d.polygon([(38, my + 1), (40, my + 1), (40, my - 3)], fill=c(QM_TOOTH))
    # the near arm: long, knuckles on the ground; raised to grab; folded on the belly at rest
    with Part(fig, QM_SKIN) as d:
        if bite:
            limb(d, [(22, top + 26), (33, top + 31), (42, top + 28)], 5, QM_SKIN)
            for k in range(3):
                d.polygon([(44, top + 25 + 2 * k), (47, top + 26 + 2 * k), (44, top + 27 + 2 * k)],
                          fill=c(QM_TOOTH))
        elif rest:
            limb(d, [(22, top + 20), (32, top + 26), (24, top + 29)], 5, QM_SKIN)
        else:
            limb(d, [(22, top + 20), (32 + 2 * s, top + 27), (37 + 4 * s, 45)], 5, QM_SKIN)
            d.ellipse([34 + 4 * s, 42, 41 + 4 * s, 47], fill=c(QM_SKIN))
    if rest and frame % 4 >= 2:
        d = ImageDraw.Draw(fig)
        zx, zy = 40, top - 5 - (frame % 2)
        d.line([(zx, zy), (zx + 4, zy), (zx, zy + 4), (zx + 4, zy + 4)], fill=c(0xFFFFFF))


# ---- the ostrel: a great frost bird of the summit, breathing cold fire ----------------------

OS_BLUE, OS_BELLY, OS_CREST, OS_BEAK, OS_FIRE = 0x6090E0, 0xD8E8FF, 0xE8F8FF, 0xF0B030, 0x60C0FF


@painter("ostrel", boss_frame("obj_ostrel_1")[0], ("walk", "throw", "stand"))
def ostrel(fig, frame, pose):
    s, up = gait(frame, pose)
    throw = pose == "throw"
    wing = art.shade(OS_BLUE, 0.7)
    # the far wing spread up behind when it breathes
    if throw:
        with Part(fig, wing) as d:
            flap = frame % 2
            d.polygon([(14, 20), (0, 9 - flap), (3, 6 - flap), (7, 8 - flap), (8, 2 - flap), (12, 6 - flap),
                       (16, 2 - flap), (22, 16)], fill=c(art.shade(OS_BLUE, 0.6)))
    # the tail plumes
    with Part(fig, OS_BLUE) as d:
        d.polygon([(13, 22 + up), (1, 14 + up), (3, 19 + up), (0, 22 + up), (4, 25 + up), (14, 28 + up)],
                  fill=c(wing))
        d.line([(3, 18 + up), (12, 24 + up)], fill=c(OS_CREST))
    # the long legs: knees bent back, talons spread
    for k, col in ((-1, art.shade(OS_BEAK, 0.7)), (1, OS_BEAK)):
        fx = 22 + k * (6 * s) + (k * 3 if throw else 0)
        with Part(fig, col) as d:
            limb(d, [(21 + k, 30 + up), (18 + k + (2 * s * k) // 2, 38), (fx, 45)], 2, col)
            d.line([(fx - 2, 47), (fx + 4, 47)], fill=c(col))
            d.line([(fx, 46), (fx + 4, 45)], fill=c(col))
    # the body and the folded wing
    with Part(fig, OS_BLUE) as d:
        ball(d, [10, 15 + up, 34, 33 + up], OS_BLUE)
        d.chord([16, 19 + up, 36, 34 + up], 300, 120, fill=c(OS_BELLY))
    if not throw:
        with Part(fig, wing) as d:
            d.polygon([(14, 18 + up), (28, 19 + up), (26, 28 + up), (10, 29 + up), (6, 27 + up)],
                      fill=c(wing))
            for i in range(3):
                d.line([(12 + 5 * i, 21 + up), (9 + 5 * i, 28 + up)], fill=c(art.shade(OS_BLUE, 0.5)))
    # the neck, drawn back to breathe, and the head with its crest and hooked beak
    hx, hy = (31, 5) if not throw else (29, 6)
    if pose == "walk":
        hx += (0, 1, 0, 1)[frame % 4]
    hy += up
    with Part(fig, OS_BLUE) as d:
        taper(d, curve((26, 20 + up), (hx - 2, hy + 12), (hx + 3, hy + 5)), 7, 5, OS_BLUE)
        d.line([(hx + 1, hy + 9), (27, 19 + up)], fill=c(OS_BELLY), width=2)
    with Part(fig, OS_CREST) as d:
        for i in range(3):
            d.polygon([(hx + 1, hy + 2 + i), (hx - 7 + i, hy - 3 + 2 * i), (hx + 2, hy + i)],
                      fill=c(OS_CREST))
    with Part(fig, OS_BLUE) as d:
        ball(d, [hx, hy, hx + 10, hy + 9], OS_BLUE)
    with Part(fig, OS_BEAK) as d:
        if throw:
            d.polygon([(hx + 8, hy + 2), (hx + 15, hy + 3), (hx + 9, hy + 5)], fill=c(OS_BEAK))
            d.polygon([(hx + 8, hy + 6), (hx + 14, hy + 9), (hx + 8, hy + 8)], fill=c(OS_BEAK))
        else:
            d.polygon([(hx + 8, hy + 2), (hx + 14, hy + 3), (hx + 15, hy + 6), (hx + 13, hy + 5),
                       (hx + 8, hy + 6)], fill=c(OS_BEAK))
    d = ImageDraw.Draw(fig)
    eye(d, hx + 5, hy + 2, 3, 3)
    d.line([(hx + 4, hy + 1), (hx + 8, hy + 2)], fill=c(art.shade(OS_BLUE, 0.4)))
    if throw:
        with Part(fig, OS_FIRE) as d:
            flame(d, 44, hy + 7, 3, frame, OS_FIRE, 0xF0FFFF)
        # the near wing raised
        with Part(fig, wing) as d:
            flap = frame % 2
            d.polygon([(17, 25), (6, 12 - flap), (10, 9 - flap), (13, 11 - flap), (15, 4 - flap),
                       (19, 9 - flap), (23, 5 - flap), (27, 21)], fill=c(wing))
            for x0, y0 in ((10, 10), (15, 6), (22, 7)):
                d.line([(x0, y0 - flap), (21, 22)], fill=c(art.shade(OS_BLUE, 0.5)))


# ---- morvak: the dark sorcerer in his robe, a fire orb on his staff --------------------------

MV_ROBE, MV_TRIM, MV_FACE, MV_BEARD, MV_STAFF, MV_FIRE = (0x502060, 0xE04020, 0xD8C8A8, 0xECECF4,
                                                         0x3A2A2A, 0xFF5010)


@painter("morvak", boss_frame("obj_morvak")[0], ("walk", "throw", "stand"))
def morvak(fig, frame, pose):
    throw = pose == "throw"
    walk = pose == "walk"
    sway = (0, 1, 0, -1)[frame % 4] if walk else 0
    back = art.shade(MV_ROBE, 0.7)
    # the cape behind, its high collar spiking up
    with Part(fig, back) as d:
        flare = 3 if throw else 0
        d.polygon([(17, 12), (12, 8), (14, 15), (9 - flare, 47), (30, 47), (26, 12)], fill=c(back))
    # the staff, held in the far hand or raised behind
    with Part(fig, MV_STAFF) as d:
        if throw:
            d.line([(14, 6), (18, 46)], fill=c(MV_STAFF), width=2)
            ox, oy = 13, 3
        else:
            sx = 36 + sway // 2
            d.line([(sx, 6), (sx + 1, 47)], fill=c(MV_STAFF), width=2)
            ox, oy = sx, 3
        d.polygon([(ox - 3, oy + 4), (ox - 3, oy - 1), (ox, oy + 2), (ox + 3, oy - 1), (ox + 3, oy + 4)],
                  fill=c(MV_STAFF))
    with Part(fig, MV_FIRE) as d:
        r = 2 + (frame % 2)
        d.ellipse([ox - r, oy - r, ox + r, oy + r], fill=c(MV_FIRE))
        d.point((ox - 1, oy - 1), fill=c(0xFFE080))
    # the robe: a bell to the floor, trimmed at the hem and down the front, the hem sweeping
    with Part(fig, MV_ROBE) as d:
        hem = [(9 - sway, 47), (13, 46), (17 + sway, 47), (22, 46), (27 - sway, 47), (32, 46), (37 + sway, 47)]
        d.polygon([(19, 13), (29, 13), (37 + (2 if throw else 0), 46)] + hem[::-1], fill=c(MV_ROBE))
        d.polygon([(25, 14), (29, 13), (37 + (2 if throw else 0), 46), (30, 46)], fill=c(art.shade(MV_ROBE, SHADOW)))
        d.line([(10 - sway, 45), (37 + sway, 45)], fill=c(MV_TRIM), width=2)
        d.line([(27, 16), (31, 45)], fill=c(MV_TRIM), width=1)
        d.line([(20, 16), (14, 40)], fill=c(art.shade(MV_ROBE, LIGHT)))
        d.rectangle([19, 26, 30, 27], fill=c(0xE0B040))
    # the hood, its face in shadow with red eyes, the long beard and the spiked crown
    with Part(fig, MV_ROBE) as d:
        d.polygon([(17, 16), (15, 8), (19, 2), (26, 0), (32, 4), (33, 12), (30, 18)], fill=c(MV_ROBE))
        d.polygon([(23, 5), (31, 4), (33, 13), (26, 16)], fill=c(0x1C0C20))
    d = ImageDraw.Draw(fig)
    d.polygon([(26, 7), (31, 7), (32, 10), (30, 12), (26, 12)], fill=c(MV_FACE))
    d.line([(26, 7), (26, 11)], fill=c(art.shade(MV_FACE, SHADOW)))
    d.polygon([(31, 8), (34, 11), (31, 11)], fill=c(MV_FACE))
    d.line([(27, 7), (31, 8)], fill=c(0x1C0C20))
    eye_col = 0xFFF060 if throw else 0xFF3020
    d.rectangle([29, 8, 30, 9], fill=c(eye_col))
    d.point((27, 9), fill=c(eye_col))
    with Part(fig, MV_BEARD) as d:
        d.polygon([(26, 12), (29, 11), (32, 12), (33, 17), (31, 25 + sway // 2), (29, 20), (26, 16)],
                  fill=c(MV_BEARD))
        d.line([(29, 14), (30, 21)], fill=c(art.shade(MV_BEARD, SHADOW)))
    with Part(fig, 0xE0B040) as d:
        for i, x in enumerate((18, 22, 26)):
            d.polygon([(x - 1, 3 + i // 2), (x + 1, -1 + i // 2 if i else 0), (x + 2, 3)], fill=c(0xE0B040))
        d.line([(17, 3), (27, 2)], fill=c(0xE0B040), width=2)
    # the near arm in its wide sleeve: on the staff, or thrust out with a fire in the hand
    with Part(fig, MV_ROBE) as d:
        if throw:
            d.polygon([(25, 17), (31, 16), (42, 18), (43, 23), (38, 24), (27, 24)], fill=c(art.shade(MV_ROBE, 1.15)))
            d.line([(41, 18), (41, 23)], fill=c(MV_TRIM), width=2)
        else:
            sx = 36 + sway // 2
            d.polygon([(25, 17), (30, 16), (sx, 22), (sx + 1, 27), (sx - 4, 28), (26, 25)],
                      fill=c(art.shade(MV_ROBE, 1.15)))
            d.line([(sx - 3, 27), (sx + 1, 22)], fill=c(MV_TRIM), width=1)
    d = ImageDraw.Draw(fig)
    if throw:
        d.ellipse([43, 19, 45, 22], fill=c(MV_FACE))
        with Part(fig, MV_FIRE) as d:
            flame(d, 44, 14, 3 + (frame % 2), frame, MV_FIRE)
    else:
        sx = 36 + sway // 2
        d.rectangle([sx - 1, 20, sx + 2, 22], fill=c(MV_FACE))


# ---- the hydrake: a three-headed dragon of the falls --------------------------------------

HY_SKIN, HY_BELLY, HY_FIN, HY_MOUTH, HY_HORN = 0x308060, 0xC8D890, 0x58B0A0, 0x802030, 0xE8E0C0


def hydrake_head(d, x, y, col, open_by=0, horn=True):
    """A head of the hydrake at (x, y), its snout to the right; its jaw open_by pixels."""
    if horn:
        d.polygon([(x + 1, y + 1), (x - 5, y - 3), (x + 4, y - 1)], fill=c(HY_HORN))
        d.polygon([(x + 3, y), (x - 1, y - 6), (x + 6, y - 1)], fill=c(HY_HORN))
    ball(d, [x, y - 2, x + 9, y + 6], col)
    d.polygon([(x + 6, y), (x + 14, y + 1), (x + 14, y + 4), (x + 7, y + 5)], fill=c(col))
    if open_by:
        d.polygon([(x + 4, y + 5), (x + 13, y + 5 + open_by), (x + 11, y + 7 + open_by), (x + 3, y + 7)],
                  fill=c(art.shade(col, 0.85)))
        d.polygon([(x + 7, y + 4), (x + 13, y + 4), (x + 12, y + 5 + open_by), (x + 6, y + 6)],
                  fill=c(HY_MOUTH))
        d.point((x + 12, y + 4), fill=c(0xFFFFFF))
        d.point((x + 10, y + 5 + open_by), fill=c(0xFFFFFF))
    else:
        d.line([(x + 6, y + 4), (x + 13, y + 4)], fill=c(art.shade(col, 0.45)))
    d.rectangle([x + 5, y, x + 7, y + 1], fill=c(0xFFE040))
    d.point((x + 7, y), fill=c(0x000000))
    d.point((x + 13, y + 1), fill=c(0x000000))


@painter("hydrake", boss_frame("obj_hydrake")[0], ("walk", "attack"))
def hydrake(fig, frame, pose):
    attack = pose == "attack"
    t = frame / 4 * 2 * math.pi
    dark = art.shade(HY_SKIN, 0.75)
    # the tail, sweeping back
    with Part(fig, HY_SKIN) as d:
        tip = 1 if frame % 2 else 0
        taper(d, curve((16, 50), (2, 56), (3, 40 - tip)), 9, 2, HY_SKIN)
        d.polygon([(3, 35 - tip), (0, 40 - tip), (6, 40 - tip)], fill=c(HY_FIN))
    # the far legs
    with Part(fig, dark) as d:
        for x in (18, 42):
            limb(d, [(x, 52), (x - 2, 60)], 6, dark)
            d.rectangle([x - 6, 60, x + 1, 63], fill=c(dark))
    # the fins along the back
    with Part(fig, HY_FIN) as d:
        for i, x in enumerate(range(16, 42, 6)):
            h = 5 if i % 2 else 7
            d.polygon([(x - 3, 38), (x - 1, 38 - h), (x + 3, 38)], fill=c(HY_FIN))
    # the three necks and heads, swaying out of step; they lunge to breathe
    heads = [((38, 42), (36, 16), (44, 6), 0.0), ((42, 44), (54, 30), (56, 18), 2.1),
             ((44, 50), (60, 50), (61, 33), 4.2)]
    for i, (root, bend, head, phase) in enumerate(heads):
        dx = round(1.5 * math.sin(t + phase)) + (3 if attack else 0)
        dy = round(1.2 * math.cos(t + phase)) + (1 if attack else 0)
        hx, hy = head[0] + dx, head[1] + dy
        col = HY_SKIN if i != 1 else art.shade(HY_SKIN, 0.85)
        with Part(fig, col) as d:
            pts = curve(root, (bend[0] + dx // 2, bend[1]), (hx + 2, hy + 3))
            taper(d, pts, 10, 6, col)
            for k in range(2, len(pts) - 2, 2):
                x, y = pts[k]
                d.point((x - 3, y), fill=c(HY_FIN))
            hydrake_head(d, hx, hy, col, open_by=(3 + frame % 2) if attack else 0)
    # the body
    with Part(fig, HY_SKIN) as d:
        ball(d, [8, 34, 50, 58], HY_SKIN)
        d.chord([12, 42, 50, 60], 0, 180, fill=c(HY_BELLY))
        for x in range(18, 48, 5):
            d.line([(x, 52), (x + 1, 58)], fill=c(art.shade(HY_BELLY, SHADOW)))
        d.arc([14, 37, 36, 50], 200, 280, fill=c(art.shade(HY_SKIN, LIGHT)))
    # the near legs with their claws
    with Part(fig, HY_SKIN) as d:
        for x in (22, 44):
            limb(d, [(x, 52), (x + 1, 60)], 7, HY_SKIN)
            d.rectangle([x - 3, 60, x + 5, 63], fill=c(HY_SKIN))
    d = ImageDraw.Draw(fig)
    for x in (22, 44):
        for k in range(3):
            d.point((x - 2 + 3 * k, 63), fill=c(HY_HORN))


@painter("hydrake_head", FLYER_SIZE, ("fly", "attack"))
def hydrake_head_flyer(fig, frame, pose):
    # the head torn from its neck, the stump writhing behind it
    wave = 2 if frame % 2 else -2
    with Part(fig, HY_SKIN) as d:
        pts = curve((3, 12 + wave), (9, 12 - 2 * wave), (16, 11), 8)
        taper(d, pts, 3, 8, HY_SKIN)
        for k in (3, 5):
            x, y = pts[k]
            d.point((x, y - 2), fill=c(HY_FIN))
        hydrake_head(d, 15, 9, HY_SKIN, open_by=4 if pose == "attack" else 0)


# ---- the fire-diamond cinderwyrm: a fire dragon lying in wait ----------------------------

CW_SKIN, CW_BELLY, CW_WING, CW_HORN = 0xF06000, 0xFFC040, 0xA02010, 0x402020


@painter("fd_cinderwyrm", boss_frame("obj_fd_cinderwyrm")[0], ("walk",))
def fd_cinderwyrm(fig, frame, pose):
    breathe = (0, 1, 1, 0)[frame % 4]
    b = breathe
    # the folded wing on its back: a bone from the shoulder to the wrist, its skin scalloped
    with Part(fig, CW_WING) as d:
        d.polygon([(40, 31 - b), (30, 10 - b), (22, 8 - b), (8, 16 - b), (14, 20 - b), (17, 27 - b),
                   (23, 24 - b), (27, 31 - b)], fill=c(CW_WING))
        d.line([(40, 31 - b), (30, 10 - b), (22, 8 - b), (8, 16 - b)], fill=c(art.shade(CW_WING, 1.5)))
        for x, y in ((14, 20), (23, 24)):
            d.line([(22, 9 - b), (x, y - b)], fill=c(art.shade(CW_WING, 1.3)))
        d.polygon([(22, 8 - b), (21, 4 - b), (24, 8 - b)], fill=c(CW_HORN))
    # the tail curled along the ground, a flame at its tip
    with Part(fig, CW_SKIN) as d:
        taper(d, curve((16, 40), (0, 46), (4, 30)), 9, 3, CW_SKIN)
    with Part(fig, 0xFF3010) as d:
        flame(d, 4, 27, 3, frame, 0xFF3010)
    # the body lying low
    with Part(fig, CW_SKIN) as d:
        ball(d, [10, 28 - b, 50, 47], CW_SKIN)
        d.chord([16, 36, 50, 50], 0, 180, fill=c(CW_BELLY))
        for x in range(20, 48, 5):
            d.line([(x, 43), (x + 1, 47)], fill=c(art.shade(CW_BELLY, SHADOW)))
    # small flames along the spine, flickering
    with Part(fig, 0xFF3010) as d:
        for i, x in enumerate(range(13, 45, 8)):
            h = 3 + ((frame + i) % 2) * 2
            d.polygon([(x - 2, 31 - b), (x + (1 if (frame + i) % 2 else -1), 31 - h - b), (x + 2, 31 - b)],
                      fill=c(0xFFA020))
    # the neck raised and the head, glaring, smoke curling from its nose
    with Part(fig, CW_SKIN) as d:
        taper(d, curve((44, 36), (52, 32), (52, 22 - b)), 11, 8, CW_SKIN)
        d.line([(46, 40), (55, 24)], fill=c(CW_BELLY), width=2)
    hy = 16 - b
    with Part(fig, CW_HORN) as d:
        d.polygon([(50, hy + 1), (43, hy - 5), (52, hy - 1)], fill=c(CW_HORN))
        d.polygon([(52, hy), (49, hy - 7), (55, hy - 1)], fill=c(CW_HORN))
    with Part(fig, CW_SKIN) as d:
        ball(d, [49, hy - 1, 60, hy + 9], CW_SKIN)
        d.polygon([(56, hy + 1), (63, hy + 3), (63, hy + 7), (56, hy + 8)], fill=c(CW_SKIN))
        d.line([(55, hy + 7), (62, hy + 6)], fill=c(art.shade(CW_SKIN, 0.45)))
    d = ImageDraw.Draw(fig)
    d.rectangle([54, hy + 2, 56, hy + 3], fill=c(0xFFF060))
    d.point((56, hy + 2), fill=c(0x000000))
    d.line([(53, hy + 1), (57, hy + 2)], fill=c(art.shade(CW_SKIN, 0.4)))
    d.point((62, hy + 3), fill=c(0x000000))
    with Part(fig, 0xA0A0A0, outline=False) as d:
        k = frame % 4
        d.ellipse([60 - k // 2, hy - 2 - k, 62 - k // 2 + 1, hy - k], fill=c(0xB0A8A8, 200 - k * 30))
    # the front claws
    with Part(fig, CW_SKIN) as d:
        limb(d, [(42, 42), (48, 46)], 5, CW_SKIN)
    d = ImageDraw.Draw(fig)
    for k in range(3):
        d.point((48 + 2 * k, 47), fill=c(0xF0E8D0))
