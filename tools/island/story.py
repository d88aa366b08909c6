"""Placeholder story pictures for the makers' logo, the intro and the ending: flat-coloured
scenes (sky, sea, the island, a few figures). They carry no words: the voice track's subtitles
tell the story in the player's language, in the band a caption would take. Every picture is as large as the
widest view (430x240) and composed for the middle of the base view (384 wide). The logo stands at
the view's corner; a cutscene stands at the game's view point, which the wide view puts 22
pixels right of its edge, so cutscene pictures are widened by that margin on their left
(widen). Flat bands keep the PNG strips small; the engine plays them slowly through the sprite
table's speed field."""

import math

from PIL import Image, ImageDraw

from . import art, bosses_art

W, H = 430, 240  # the widest view
CX = 192         # the middle of the base view, 384 wide
MARGIN = 22      # the wide view's edge lies this far left of a cutscene's place
SEA_Y = 170

HERO = dict(body=0x3060C0, hair=0x603010, weapon=0xE0E0F0)
PRINCESS = dict(body=0xD050A0, hair=0xF0D040, hat=0xF0D040)


def widen(im):
    """A cutscene picture composed from x 0 moved MARGIN pixels right, the margin filled by its
    own first columns (the sky and sea bands run on)."""
    out = Image.new("RGBA", (W, H), (0, 0, 0, 0))
    out.paste(im.crop((0, 0, W - MARGIN, H)), (MARGIN, 0))
    out.paste(im.crop((0, 0, MARGIN, H)), (0, 0))
    return out


def sky(top, bottom, bands=8):
    im = Image.new("RGBA", (W, H), art.rgb(bottom))
    d = ImageDraw.Draw(im)
    step = SEA_Y // bands + 1
    for i in range(bands):
        d.rectangle([0, i * step, W - 1, (i + 1) * step], fill=art.rgb(art.mix(top, bottom, i / (bands - 1))))
    return im


def sea(im, col, frame=0):
    d = ImageDraw.Draw(im)
    d.rectangle([0, SEA_Y, W - 1, H - 1], fill=art.rgb(col))
    light = art.rgb(art.shade(col, 1.4))
    for i in range(10):
        x = (i * 41 + frame * 9) % W
        y = SEA_Y + 8 + (i * 13) % (H - SEA_Y - 12)
        d.line([(x, y), (x + 14, y)], fill=light)


def island(im, grass=0x40A040, sand=0xE0C880, castle=True, x=250):
    d = ImageDraw.Draw(im)
    d.ellipse([x - 110, SEA_Y - 18, x + 110, SEA_Y + 18], fill=art.rgb(sand))
    d.polygon([(x - 95, SEA_Y - 4), (x - 40, SEA_Y - 60), (x + 10, SEA_Y - 40), (x + 60, SEA_Y - 75),
               (x + 100, SEA_Y - 4)], fill=art.rgb(grass))
    if castle:
        c = art.rgb(0x9090A0)
        d.rectangle([x + 40, SEA_Y - 110, x + 80, SEA_Y - 70], fill=c)
        for tx in (x + 36, x + 76):
            d.rectangle([tx, SEA_Y - 124, tx + 8, SEA_Y - 70], fill=c)
            d.polygon([(tx - 2, SEA_Y - 124), (tx + 4, SEA_Y - 136), (tx + 10, SEA_Y - 124)],
                      fill=art.rgb(0xC04040))
        d.rectangle([x + 56, SEA_Y - 86, x + 64, SEA_Y - 70], fill=art.rgb(0x302020))


def disc(im, x, y, r, col, glow=None):
    if glow is not None:
        # blended over the sky, which stays opaque (drawing would leave a see-through ring)
        halo = Image.new("RGBA", im.size, (0, 0, 0, 0))
        ImageDraw.Draw(halo).ellipse([x - r - 6, y - r - 6, x + r + 6, y + r + 6],
                                     fill=art.rgb(glow, 90))
        im.alpha_composite(halo)
    ImageDraw.Draw(im).ellipse([x - r, y - r, x + r, y + r], fill=art.rgb(col))


def person(im, x, feet, who, pose="stand", frame=0, scale=2, flip=False):
    """A figure of the game's own kind, scaled up, standing on the row feet."""
    fig = art.figure(32, 32, frame, 4, pose, who["body"], hair=who["hair"], hat=who.get("hat"),
                     weapon=who.get("weapon"))
    fig = fig.resize((32 * scale, 32 * scale), Image.NEAREST)
    if flip:
        fig = fig.transpose(Image.FLIP_LEFT_RIGHT)
    im.alpha_composite(fig, (int(x - 16 * scale), int(feet - 32 * scale)))


def villain(im, x, feet, scale=3, pose="throw"):
    """Morvak as he is in play, facing right."""
    b = bosses_art.paint("morvak", 0, pose, scale)
    im.alpha_composite(b, (int(x - 24 * scale), int(feet - 48 * scale)))


def darken(im, box, alpha):
    """Darkens a band of the picture, blending: an opaque picture stays opaque."""
    band = Image.new("RGBA", im.size, (0, 0, 0, 0))
    ImageDraw.Draw(band).rectangle(box, fill=art.rgb(0x000000, alpha))
    im.alpha_composite(band)


def raft(im, x, y):
    d = ImageDraw.Draw(im)
    d.rectangle([x - 30, y - 6, x + 30, y + 2], fill=art.rgb(0x8A5A2A))
    d.line([(x, y - 6), (x, y - 60)], fill=art.rgb(0x5A3A1A), width=3)
    d.polygon([(x + 2, y - 58), (x + 30, y - 30), (x + 2, y - 24)], fill=art.rgb(0xF0F0E0))


# ---- the makers' logo -----------------------------------------------------------------

def logo_frames(n):
    out = []
    for f in range(n):
        im = Image.new("RGBA", (W, H), art.rgb(0x000000))
        d = ImageDraw.Draw(im)
        t = f / (n - 1)
        r = 10 + 40 * min(1.0, t * 1.6)
        pts = []
        for k in range(10):
            a = -math.pi / 2 + k * math.pi / 5 + t * 0.6
            rr = r if k % 2 == 0 else r * 0.45
            pts.append((CX + rr * math.cos(a), 100 + rr * math.sin(a)))
        d.polygon(pts, fill=art.rgb(art.mix(0x806020, 0xF0D060, min(1.0, t * 1.5))))
        for k in range(f):
            a = k * 1.3
            d.point((CX + 70 * math.cos(a), 100 + 50 * math.sin(a)), fill=art.rgb(0xFFFFFF))
        if t >= 0.4:
            art.text_centered(d, CX, 176, "the Glimstar team", 16, art.rgb(0xF0E0A0))
        if t >= 0.7:
            art.text_centered(d, CX, 200, "presents", 10, art.rgb(0xA0A0C0))
        out.append(im)
    return out


# ---- the intro --------------------------------------------------------------------------

def intro_bg_frames():
    """The three skies the intro's clock switches between: day, dusk, the storm."""
    day = sky(0x4080E0, 0xB0E0FF)
    disc(day, 70, 50, 18, 0xFFF0A0, 0xFFFFC0)
    sea(day, 0x2060B0)
    island(day)
    dusk = sky(0x402060, 0xF09050)
    disc(dusk, 90, 140, 22, 0xFF8040, 0xFFB060)
    sea(dusk, 0x403070, 1)
    island(dusk, grass=0x306030, sand=0xB09060)
    storm = sky(0x100818, 0x382848)
    d = ImageDraw.Draw(storm)
    d.line([(120, 0), (140, 50), (125, 55), (150, 110)], fill=art.rgb(0xF0F0FF), width=2)
    for i in range(5):
        d.ellipse([i * 80 - 20, 4, i * 80 + 80, 40], fill=art.rgb(0x281830))
    sea(storm, 0x181830, 2)
    island(storm, grass=0x203020, sand=0x605040)
    return [day, dusk, storm]


# What each picture shows; the words themselves come with the voice track.
INTRO_STORY = [
    "Long ago the island of Glimstar lay at peace.",
    "The princess kept watch from her castle by the sea.",
    "Then a dark lord rose out of the storm.",
    "He carried the princess away to his keep.",
    "The fifteen regions fell under his shadow.",
    "On the shore a young hero heard the news.",
    "He took up his sword and swore to bring her home.",
    "He set out across the sea at first light...",
    "...and the journey across the island began.",
]


def intro_frames():
    """The intro's own pictures. The first seven are figures over the
    background object; the last two are whole scenes, since the background is gone by then."""
    out = []
    for f in range(len(INTRO_STORY)):
        if f < 7:
            im = art.blank(W, H)
        else:
            im = sky(0xF0A060, 0xFFE0B0) if f == 7 else sky(0x4080E0, 0xB0E0FF)
            sea(im, 0x3070C0, f)
            island(im, castle=f == 8, x=300 if f == 7 else 230)
        if f == 0:
            person(im, 80, SEA_Y + 30, HERO)
        elif f == 1:
            person(im, 310, SEA_Y - 70, PRINCESS, scale=1)
        elif f == 2:
            villain(im, 110, SEA_Y + 40)
        elif f == 3:
            villain(im, 110, SEA_Y + 40, pose="stand")
            person(im, 190, SEA_Y + 10, PRINCESS, pose="hurt", flip=True)
        elif f == 4:
            for i, col in enumerate((0x7A9A30, 0xA06030, 0x502060)):
                c = art.creature(32, 32, i, 4, col, "beast").resize((64, 64), Image.NEAREST)
                im.alpha_composite(c, (40 + i * 80, SEA_Y - 20))
            darken(im, [0, 0, W - 1, 30], 90)
        elif f == 5:
            person(im, 90, SEA_Y + 40, HERO, frame=1, scale=3)
        elif f == 6:
            person(im, 120, SEA_Y + 40, HERO, pose="attack", frame=2, scale=3)
        elif f == 7:
            raft(im, 110, SEA_Y + 20)
            person(im, 95, SEA_Y + 14, HERO, scale=1)
        else:
            person(im, 150, SEA_Y + 2, HERO, pose="run", frame=2)
        out.append(im)
    return out


# ---- the ending -------------------------------------------------------------------------

ENDING_SKIES = [
    (0x100818, 0x382848, None), (0x281838, 0x604868, None), (0x403070, 0xF09050, 0xFF8040),
    (0x4080E0, 0xF0D0A0, 0xFFD080), (0x4080E0, 0xB0E0FF, 0xFFF0A0), (0x3070D0, 0xA0D8FF, 0xFFF0A0),
    (0x402060, 0xF09050, 0xFF8040), (0x080818, 0x202050, 0xF0F0E0),
]

# What each picture shows; the words themselves come with the voice track.
ENDING_STORY = [
    "The gong rang out across the island.",
    "The dark lord's keep crumbled into the sea.",
    "The princess was free at last.",
    "Light came back to the fifteen regions.",
    "The hero brought the princess home.",
    "The whole island sang their names.",
    "Peace returned to Glimstar.",
    "And under the stars, the story ends.",
]


def ending_bg_frames():
    """The ending's sky, from the dark keep to dawn, day, dusk and night."""
    out = []
    for f, (top, bottom, sun) in enumerate(ENDING_SKIES):
        im = sky(top, bottom)
        if sun is not None:
            disc(im, 60 + f * 36, 40 + abs(f - 4) * 16, 14 if f == 7 else 18, sun, art.shade(sun, 1.1))
        sea(im, art.mix(0x181830, 0x2060B0, min(1.0, f / 4) if f < 6 else 0.3), f)
        island(im, castle=f >= 2)
        if f == 7:
            d = ImageDraw.Draw(im)
            for i in range(24):
                d.point(((i * 67) % W, (i * 29) % 120), fill=art.rgb(0xFFFFFF))
        out.append(im)
    return out


def ending_frames():
    """The ending's figures over its sky, whole pictures: the ending stands where
    its maker was (over the map for the frame in which it leaves for the credits room), so it
    covers what lies behind by itself. The background object shows the same sky in the credits
    room once the ending is gone."""
    skies = ending_bg_frames()
    out = []
    for f in range(len(ENDING_STORY)):
        im = skies[f].copy()
        if f == 0:
            d = ImageDraw.Draw(im)
            for r in (20, 34, 48):
                d.ellipse([90 - r, 130 - r, 90 + r, 130 + r], outline=art.rgb(0xF0D060))
            disc(im, 90, 130, 12, 0xE0B030)
            person(im, 150, SEA_Y + 40, HERO, pose="attack", frame=1)
        elif f == 1:
            villain(im, 110, SEA_Y + 60, scale=2)
        elif f == 2:
            person(im, 180, SEA_Y + 40, PRINCESS, pose="cheer", frame=1)
        elif f in (4, 5, 6):
            person(im, 120, SEA_Y + 40, HERO, pose="cheer" if f == 5 else "stand", frame=f)
            person(im, 170, SEA_Y + 40, PRINCESS, pose="cheer" if f == 5 else "stand", frame=f,
                   flip=True)
        out.append(im)
    return out
