"""The opening title's pictures. The title stands 20 pixels above the view's top (its boot fade
raises it so), so every picture is that much taller than the view, and as wide as the widest
view. Three near-black rectangles that the title's timeline lays over it fade out over fixed
places of the screen: they reveal the game's name and a glint of its star on the first language
picture, then the prompt on the second. So everything those rectangles may cover is painted in
their own colour, flat, and what they reveal lies inside them."""

import math

from PIL import Image, ImageDraw

from . import art

W = 430            # the widest view
VIEW_W = 384       # the base view, whose middle the pictures are composed for
CX = VIEW_W // 2
RAISE = 20         # the title stands this far above the view's top
H = 240 + RAISE

NIGHT = 0x101010   # the rectangles' colour: make_colour_rgb(16, 16, 16)
SEA, SEA_LIGHT, LAND = 0x0C1C30, 0x28486C, 0x081018
GOLD, GOLD_DARK = 0xF0D060, 0x604010
SAND = 0x5A4A30

# The rectangles in room coordinates, (x1, y1, x2, y2) inclusive, as the title's fades draw
# them; room y is picture y - RAISE.
GLINT = (253, 37, 276, 54)     # fades away from frame 290 on
NAME = (59, 87, 325, 152)      # the same fade
PROMPT = (23, 149, 360, 212)   # fades away from frame 640 on


def pic(rect):
    """A rectangle in picture coordinates."""
    x1, y1, x2, y2 = rect
    return (x1, y1 + RAISE, x2, y2 + RAISE)


def within(x, y, rect, margin):
    x1, y1, x2, y2 = pic(rect)
    return x1 - margin <= x <= x2 + margin and y1 - margin <= y <= y2 + margin


def night(keep_clear, seed=7, count=38, twinkle=0):
    """The night sky: flat NIGHT, a few stars outside the rectangles that must stay clear, the
    sea and the island's dark shape along the bottom, below every rectangle."""
    im = Image.new("RGBA", (W, H), art.rgb(NIGHT))
    d = ImageDraw.Draw(im)
    k = seed
    for i in range(count):
        k = (k * 1103515245 + 12345) & 0x7FFFFFFF
        x = k % W
        k = (k * 1103515245 + 12345) & 0x7FFFFFFF
        y = 4 + k % 200
        if any(within(x, y, r, 3) for r in keep_clear):
            continue
        lit = (i + twinkle) % 5 != 0
        c = 0xFFFFF0 if lit else 0x707880
        d.point((x, y), fill=art.rgb(c))
        if lit and i % 7 == 0:
            for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                d.point((x + dx, y + dy), fill=art.rgb(0x9098A8))
    sea_top = pic(PROMPT)[3] + 6  # below the lowest rectangle, and clear of it
    d.rectangle([0, sea_top, W - 1, H - 1], fill=art.rgb(SEA))
    for i in range(9):
        x = (i * 53 + twinkle * 7) % W
        y = sea_top + 4 + (i * 5) % max(1, H - sea_top - 6)
        d.line([(x, y), (x + 12, y)], fill=art.rgb(SEA_LIGHT))
    d.polygon([(250, sea_top + 1), (290, sea_top - 3), (330, sea_top - 1), (372, sea_top + 1)],
              fill=art.rgb(LAND))
    return im


def star(d, cx, cy, r, col):
    """A four-pointed glint."""
    pts = []
    for k in range(8):
        a = k * math.pi / 4
        rr = r if k % 2 == 0 else r * 0.28
        pts.append((cx + rr * math.sin(a), cy - rr * math.cos(a)))
    d.polygon(pts, fill=art.rgb(col))


def inside_text(d, rect, text, size, fill, outline):
    """Text centred in a rectangle (picture coordinates), checked to lie within it."""
    x1, y1, x2, y2 = pic(rect)
    f = art.font(size)
    box = d.textbbox((0, 0), text, font=f)
    w, h = box[2] - box[0], box[3] - box[1]
    x = CX - w / 2 - box[0]
    y = (y1 + y2) / 2 - h / 2 - box[1]
    assert x + box[0] - 1 >= x1 and x + box[2] + 1 <= x2, (text, "wider than", rect)
    assert y + box[1] - 1 >= y1 and y + box[3] + 1 <= y2, (text, "taller than", rect)
    for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1), (1, 1), (-1, -1), (1, -1), (-1, 1)):
        d.text((x + dx, y + dy), text, font=f, fill=art.rgb(outline))
    d.text((x, y), text, font=f, fill=art.rgb(fill))


def opening_frames(n):
    """Frames 1 to 160: the night sea before the island, stars coming out, a caption."""
    out = []
    for f in range(n):
        im = night([], seed=3, count=10 + f * 4, twinkle=f)
        d = ImageDraw.Draw(im)
        art.text_centered(d, CX, 112, "Far out at sea,", 14, art.rgb(0xC8C8D8), art.rgb(0))
        if f >= n // 3:
            art.text_centered(d, CX, 136, "an island of fifteen regions", 14, art.rgb(0xC8C8D8),
                              art.rgb(0))
        out.append(im)
    return out


def island_frames(n):
    """Frames 160 to 180, mostly under the dark fade: the island comes near."""
    out = []
    for f in range(n):
        im = night([], seed=5, twinkle=f)
        d = ImageDraw.Draw(im)
        top = pic(PROMPT)[3] + 6
        r = 60 + f * 12
        d.ellipse([CX - r * 2, top - r // 2, CX + r * 2, top + r // 2], fill=art.rgb(LAND))
        out.append(im)
    return out


def hero_frames(n):
    """Frames 180 to 300: the hero walks along the shore at the foot of the picture, under the
    words at its top; the middle stays clear night, for the rectangles laid over it at 290."""
    from .story import HERO  # the hero's colours, as in the intro
    out = []
    for f in range(n):
        im = night([GLINT, NAME], seed=11, twinkle=f // 4)
        d = ImageDraw.Draw(im)
        art.text_centered(d, CX, 44, "A Hero Sets Out", 18, art.rgb(GOLD), art.rgb(GOLD_DARK))
        d.rectangle([0, H - 14, W - 1, H - 1], fill=art.rgb(SAND))  # the shore he walks along
        feet = H - 8
        x = 40 + (VIEW_W - 100) * f / max(1, n - 1)
        fig = art.figure(32, 32, f % 4, 4, "run" if f < n - 1 else "stand", HERO["body"],
                         hair=HERO["hair"], weapon=HERO["weapon"])
        fig = fig.resize((48, 48), Image.NEAREST)
        im.alpha_composite(fig, (int(x - 24), int(feet - 48)))
        out.append(im)
    return out


def card(prompt=None):
    """The language pictures: the game's name and the glint of its star, each inside the
    rectangle that reveals it; with a prompt, the prompt inside the last rectangle."""
    im = night([GLINT, NAME, PROMPT], seed=19)
    d = ImageDraw.Draw(im)
    inside_text(d, NAME, "Glimstar", 40, GOLD, GOLD_DARK)
    x1, y1, x2, y2 = pic(GLINT)
    star(d, (x1 + x2) / 2, (y1 + y2) / 2, min(x2 - x1, y2 - y1) / 2 - 1, 0xFFF4C0)
    if prompt:
        inside_text(d, PROMPT, prompt, 16, 0xFFFFFF, 0x303030)
    return im
