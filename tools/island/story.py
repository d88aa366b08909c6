"""The story pictures of the makers' logo, the intro and the ending: flat-coloured scenes of the
island, its harbour and castle, its rooms and its people, shot by shot as the lines tell the
story. They carry no words: the subtitles tell it in the player's language, in the band below
the ground. Every picture is as large as the widest view (430x240) and composed for the middle of
the base view (384 wide). The logo stands at the view's corner; a cutscene stands at the game's
view point, which the wide view puts MARGIN pixels right of its edge, so a cutscene's picture
has the base view from MARGIN on (the old skies are widened by that margin: widen).

A shot starts with a cue of the scene's shared cue timing; the picture's frames are spread
evenly over the scene's length (tools/make_sprites.py sets the rate), each showing the shot
under its middle, and as many as bring every shot in close to its cue."""

import math

from PIL import Image, ImageDraw

from . import art, bosses_art, villagers_art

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


def darken_to(im, col, alpha):
    """Lays a colour over the whole picture, blending."""
    band = Image.new("RGBA", im.size, art.rgb(col, alpha))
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


# ---- shots and their timing ------------------------------------------------------------------

L0 = MARGIN          # the base view's left edge in a cutscene's picture
MID = MARGIN + CX    # and its middle
# How many frames the intro's and the ending's pictures may have: enough to bring each shot in
# within a second of its line, few enough to keep them small.
INTRO_FRAMES, ENDING_FRAMES = (30, 40), (26, 36)


def shot_frames(shots, cues, length, lo, hi):
    """The frame count in lo..hi that brings every shot's start closest to a frame's edge (each
    frame shows the shot under its middle), and the shot and its progress of every frame. shots
    are (cue index, painter(p, k))."""
    starts = [0] + [cues[c] - 1 for c, _paint in shots[1:]]

    def at(t):
        i = max(j for j, s in enumerate(starts) if s <= t)
        end = starts[i + 1] if i + 1 < len(starts) else length
        return i, (t - starts[i]) / max(1, end - starts[i])

    def worst(n):
        d = length / n
        return max(abs(s - round(s / d) * d) for s in starts)

    n = min(range(lo, hi + 1), key=lambda n: (worst(n), n))
    return [(shots[i][1], p, k) for k, (i, p) in enumerate(at((k + 0.5) * length / n) for k in range(n))]


def paint_shots(shots, cues, length, lo, hi):
    return [paint(p, k) for paint, p, k in shot_frames(shots, cues, length, lo, hi)]


# ---- the island and its places ---------------------------------------------------------------

DAY = (0x4A8AE0, 0xBCE4FF)
DUSK = (0x402060, 0xF09050)
STORM = (0x100818, 0x3A2C4C)
NIGHT = (0x06081C, 0x1C2450)
DAWN = (0x6A70C0, 0xF8C898)
SEA_DAY, SEA_DUSK, SEA_STORM, SEA_NIGHT = 0x2A66B8, 0x3C3070, 0x181830, 0x101838


def sky_of(kind):
    return sky(*kind)


def clouds(im, y, k, col=0xF4F8FF, count=4, seed=1, big=1.0):
    d = ImageDraw.Draw(im)
    for i in range(count):
        x = (seed * 97 + i * 131 + k * 3) % (W + 80) - 40
        yy = y + (i * 23 + seed * 7) % 30
        r = int((14 + (i * 7) % 10) * big)
        for dx, rr in ((-r, r * 0.7), (0, r), (r, r * 0.75)):
            d.ellipse([x + dx - rr, yy - rr * 0.6, x + dx + rr, yy + rr * 0.6], fill=art.rgb(col))


def birds(im, k, y=40, count=5, col=0x303040):
    d = ImageDraw.Draw(im)
    for i in range(count):
        x = (80 + i * 60 + k * 7) % W
        yy = y + (i * 17) % 40 + (k + i) % 2 * 2
        w = 4 if (k + i) % 2 else 3
        d.line([(x - w, yy - 2), (x, yy), (x + w, yy - 2)], fill=art.rgb(col), width=1)


def waves(im, top, col, k, rows=6):
    d = ImageDraw.Draw(im)
    light = art.rgb(art.shade(col, 1.35))
    for i in range(rows * 4):
        x = (i * 53 + k * 11 + (i % 3) * 17) % (W + 20) - 10
        y = top + 6 + (i * 13) % max(8, H - top - 10)
        d.line([(x, y), (x + 10 + i % 3 * 3, y)], fill=light)


def castle(im, x, base, scale=1.0, col=0xA8A8B8, roof=0xC04040, lit=False):
    """The king's castle standing on base at x: walls, four towers with red roofs and flags."""
    d = ImageDraw.Draw(im)
    s = scale
    dark = art.rgb(art.shade(col, 0.6))
    wall = [x - 40 * s, base - 44 * s, x + 40 * s, base]
    d.rectangle(wall, fill=art.rgb(col), outline=dark)
    for i in range(9):
        bx = x - 40 * s + i * 10 * s
        d.rectangle([bx, base - 50 * s, bx + 5 * s, base - 44 * s], fill=art.rgb(col), outline=dark)
    for tx, th in ((-46, 74), (-22, 92), (14, 100), (40, 78)):
        t0 = x + tx * s
        d.rectangle([t0, base - th * s, t0 + 12 * s, base], fill=art.rgb(art.shade(col, 1.06)), outline=dark)
        d.polygon([(t0 - 3 * s, base - th * s), (t0 + 6 * s, base - (th + 16) * s), (t0 + 15 * s, base - th * s)],
                  fill=art.rgb(roof), outline=art.rgb(art.shade(roof, 0.6)))
        d.line([(t0 + 6 * s, base - (th + 16) * s), (t0 + 6 * s, base - (th + 24) * s)], fill=dark)
        d.polygon([(t0 + 6 * s, base - (th + 24) * s), (t0 + 13 * s, base - (th + 21) * s),
                   (t0 + 6 * s, base - (th + 18) * s)], fill=art.rgb(0xF0D040))
        for wy in (0.45, 0.7):
            c = 0xFFE080 if lit else 0x303848
            d.rectangle([t0 + 4 * s, base - th * s * wy, t0 + 8 * s, base - th * s * wy + 5 * s], fill=art.rgb(c))
    d.rounded_rectangle([x - 8 * s, base - 22 * s, x + 8 * s, base], radius=int(6 * s), fill=art.rgb(0x3A2A20))


def house(im, x, base, col=0xE8D8C0, roof=0xB84838, lit=False, s=1.0):
    d = ImageDraw.Draw(im)
    d.rectangle([x - 12 * s, base - 16 * s, x + 12 * s, base], fill=art.rgb(col), outline=art.rgb(art.shade(col, 0.6)))
    d.polygon([(x - 15 * s, base - 15 * s), (x, base - 27 * s), (x + 15 * s, base - 15 * s)], fill=art.rgb(roof),
              outline=art.rgb(art.shade(roof, 0.6)))
    d.rectangle([x - 3 * s, base - 9 * s, x + 3 * s, base], fill=art.rgb(0x5A3A20))
    d.rectangle([x + 6 * s, base - 12 * s, x + 10 * s, base - 8 * s], fill=art.rgb(0xFFE080 if lit else 0x4060A0))


def island(im, k=0, mood="day", sea_y=150, castle_x=None):
    """Skarnvale across the sea: the green hills of Presklin with their village, the king's
    castle on its coast, the desert's dunes, the snow peaks of Ostrel and the smoking mountain
    of Morvak's lair at its heart."""
    d = ImageDraw.Draw(im)
    dim = {"day": 1.0, "dusk": 0.75, "storm": 0.45, "night": 0.4, "dawn": 0.85}[mood]
    c = lambda col: art.rgb(art.shade(col, dim))
    # the far mountains: the snow peaks, the dark mountain with its smoke
    for px, ph, w in ((150, 92, 60), (205, 70, 46)):
        d.polygon([(px - w, sea_y - 12), (px, sea_y - ph), (px + w, sea_y - 12)], fill=c(0x8A98B8))
        d.polygon([(px - w * 0.3, sea_y - ph * 0.72), (px, sea_y - ph), (px + w * 0.3, sea_y - ph * 0.72)], fill=c(0xF8F8FF))
    mx = 300
    d.polygon([(mx - 50, sea_y - 12), (mx - 8, sea_y - 84), (mx + 8, sea_y - 84), (mx + 52, sea_y - 12)], fill=c(0x4A2A30))
    d.polygon([(mx - 8, sea_y - 84), (mx + 8, sea_y - 84), (mx + 4, sea_y - 78), (mx - 4, sea_y - 78)], fill=c(0xE04020))
    for i in range(3):
        r = 6 + i * 3
        yy = sea_y - 92 - i * 12 - (k % 2) * 2
        d.ellipse([mx - r + i * 5, yy - r, mx + r + i * 5, yy + r], fill=art.rgb(art.shade(0x707078, dim), 200))
    # the land: the desert on the right, the green hills on the left, the beach
    d.polygon([(250, sea_y), (300, sea_y - 26), (360, sea_y - 20), (412, sea_y)], fill=c(0xE8C878))
    d.polygon([(40, sea_y), (70, sea_y - 30), (120, sea_y - 42), (170, sea_y - 30), (210, sea_y - 36),
               (260, sea_y - 18), (280, sea_y)], fill=c(0x4CA040))
    d.polygon([(60, sea_y - 8), (120, sea_y - 26), (180, sea_y - 14), (240, sea_y - 18), (270, sea_y)],
              fill=c(0x3C8A34))
    d.ellipse([24, sea_y - 6, 430, sea_y + 8], fill=c(0xE8D898))
    for hx, hb in ((96, sea_y - 30), (112, sea_y - 34), (130, sea_y - 32)):
        house(im, hx, hb, lit=mood in ("night", "dusk", "storm"), s=0.5)
    for tx in (70, 160, 232):
        d.ellipse([tx - 6, sea_y - 30, tx + 6, sea_y - 18], fill=c(0x2E7A2A))
    cx = castle_x if castle_x is not None else 380
    castle(im, cx, sea_y - 2, 0.5, col=art.shade(0xA8A8B8, dim), roof=art.shade(0xC04040, dim),
           lit=mood in ("night", "dusk", "storm"))


def open_sea(kind, sea_col, k, sea_y=150):
    im = sky_of(kind)
    d = ImageDraw.Draw(im)
    d.rectangle([0, sea_y, W - 1, H - 1], fill=art.rgb(sea_col))
    waves(im, sea_y, sea_col, k)
    return im


def ship(im, x, deck, k, col=0x8A5A2A, sail=0xF4F0E0, flag=0xC04040, s=1.0):
    """The king's ship: a hull riding at deck, a mast, a square sail, a flag."""
    d = ImageDraw.Draw(im)
    bob = (k % 2) * 1
    deck += bob
    d.polygon([(x - 50 * s, deck), (x + 56 * s, deck), (x + 42 * s, deck + 18 * s), (x - 40 * s, deck + 18 * s)],
              fill=art.rgb(col), outline=art.rgb(art.shade(col, 0.5)))
    d.line([(x - 46 * s, deck + 5 * s), (x + 52 * s, deck + 5 * s)], fill=art.rgb(art.shade(col, 1.3)))
    d.line([(x, deck), (x, deck - 84 * s)], fill=art.rgb(0x5A3A1A), width=max(2, int(3 * s)))
    d.rectangle([x - 30 * s, deck - 76 * s, x + 30 * s, deck - 30 * s], fill=art.rgb(sail), outline=art.rgb(art.shade(sail, 0.7)))
    d.line([(x - 32 * s, deck - 77 * s), (x + 32 * s, deck - 77 * s)], fill=art.rgb(0x5A3A1A), width=2)
    d.ellipse([x - 8 * s, deck - 62 * s, x + 8 * s, deck - 46 * s], fill=art.rgb(0xF0C030))
    d.polygon([(x, deck - 84 * s), (x + 16 * s, deck - 80 * s), (x, deck - 76 * s)], fill=art.rgb(flag))


def quay(im, top, k, sea_col=SEA_DAY):
    """The harbour's stone quay from the left to the middle, the sea beyond it."""
    d = ImageDraw.Draw(im)
    d.rectangle([0, top, W - 1, H - 1], fill=art.rgb(sea_col))
    waves(im, top, sea_col, k)
    d.rectangle([0, top - 4, 300, H - 1], fill=art.rgb(0x8C8C98))
    for row in range(6):
        y = top - 4 + row * 14
        off = (row % 2) * 14
        for x in range(-off, 300, 28):
            d.rectangle([x, y, x + 27, y + 13], outline=art.rgb(0x6C6C78))
    d.rectangle([0, top - 8, 300, top - 4], fill=art.rgb(0xA8A8B4))
    for bx in (60, 200):
        d.rectangle([bx, top - 16, bx + 8, top - 4], fill=art.rgb(0x4A3A2A))


def figure(art_of, kind, name, pose, k, scale=3, flip=False):
    fig = art_of.figure(kind, name, pose, k)
    fig = fig.resize((fig.width * scale, fig.height * scale), Image.NEAREST)
    return fig.transpose(Image.FLIP_LEFT_RIGHT) if flip else fig


def stand(im, fig, x, feet, alpha=1.0):
    """A figure with its feet on the row feet, its middle at x."""
    if alpha < 1:
        fig = fig.copy()
        fig.putalpha(fig.getchannel("A").point(lambda v: int(v * alpha)))
    box = fig.getbbox() or (0, 0, fig.width, fig.height)
    im.alpha_composite(fig, (int(x - fig.width // 2), int(feet - box[3])))


def band(im):
    darken(im, [0, 172, W - 1, H - 1], 150)
    return im


# Where the Presklin shots stand: the flat street of its first area, the houses of its top.
PRESKLIN_STREET, PRESKLIN_SUMMIT = 500, 200


def room_shot(art_of, number, x, feet, tint=None, alpha=0):
    """A piece of one of the game's rooms around (x, feet), as the scene pictures draw it."""
    from . import scenes
    room = art_of.room(number)
    x0 = max(0, min(room["w"] - scenes.ROOM_W, int(x - scenes.MID / 2)))
    y0 = max(0, feet - scenes.GROUND // 2)
    im = scenes.room_picture(room, x0, y0)
    if tint is not None:
        darken_to(im, tint, alpha)
    return im, (lambda rx: (rx - x0) * 2), (lambda ry: (ry - y0) * 2)


def world(art_of, cx, cy):
    """The island as the world map shows it, around (cx, cy) of the map at its own size."""
    m = art_of.world_map()
    x0 = max(0, min(m.width - W, cx - MID))
    y0 = max(0, min(m.height - H, cy - H // 2))
    return m.crop((x0, y0, x0 + W, y0 + H)).convert("RGBA"), x0, y0


def rings(im, x, y, r, col=0xF0D060, n=3, step=16, width=2):
    d = ImageDraw.Draw(im)
    for i in range(n):
        rr = r + i * step
        d.ellipse([x - rr, y - rr, x + rr, y + rr], outline=art.rgb(col), width=width)


def lightning(im, x, k, top=0, bottom=120):
    if k % 2:
        return
    d = ImageDraw.Draw(im)
    pts, y = [(x, top)], top
    i = 0
    while y < bottom:
        y += 18
        x += (14 if i % 2 else -10)
        pts.append((x, y))
        i += 1
    d.line(pts, fill=art.rgb(0xF8F8FF), width=3)
    darken_to(im, 0xFFFFFF, 40)


def speech(im, x, y, side=1):
    from . import scenes
    scenes.speech_mark(im, (x - 16, y + 12, x + 16, y + 60), toward=x + side * 100)


# ---- the intro --------------------------------------------------------------------------

def intro_bg_frames():
    """The three skies the intro's clock switches between: day, dusk, the storm. The intro's own
    pictures cover them whole; they show only behind a replayed intro's first frame."""
    day = open_sea(DAY, SEA_DAY, 0)
    island(day)
    dusk = open_sea(DUSK, SEA_DUSK, 1)
    island(dusk, mood="dusk")
    storm = open_sea(STORM, SEA_STORM, 2)
    island(storm, mood="storm")
    return [day, dusk, storm]


def intro_shots(art_of):
    """The intro's shots, each from a cue of the intro's lines (game/cutscenes/scene_table.cpp)."""

    def peace(p, k):   # (waves wash ashore) Once, Skarnvale was an island at peace.
        im = open_sea(DAY, SEA_DAY, k)
        clouds(im, 24, k)
        island(im, k)
        birds(im, k, 50, 4)
        d = ImageDraw.Draw(im)   # the surf washing up the beach in front
        d.rectangle([0, 204, W - 1, H - 1], fill=art.rgb(0xE8D898))
        reach = 200 + (k % 3) * 3
        d.polygon([(0, reach), (W - 1, reach - 4), (W - 1, reach + 6), (0, reach + 8)], fill=art.rgb(0xF4F8FF))
        return band(im)

    def king(p, k):    # King Tovrane ruled it with his daughter, Ardwyn.
        im = sky_of(DUSK)
        disc(im, 90, 120, 20, 0xFF8040, 0xFFB060)
        d = ImageDraw.Draw(im)
        d.rectangle([0, 140, W - 1, H - 1], fill=art.rgb(SEA_DUSK))
        waves(im, 140, SEA_DUSK, k)
        ship(im, 110, 150, k, s=0.45)
        ship(im, 180, 154, k + 1, s=0.35)
        castle(im, 330, 160, 1.1, lit=True)
        d.rectangle([150, 160, W - 1, H - 1], fill=art.rgb(0x8C8C98))          # the terrace
        for x in range(150, W, 16):
            d.rectangle([x, 150, x + 9, 160], fill=art.rgb(0x9C9CA8), outline=art.rgb(0x6C6C78))
        stand(im, figure(art_of, "king", "king", "stand", k), MID + 20, 164)
        stand(im, figure(art_of, "npc", "ardwyn", "talk" if k % 2 else "stand", k), MID + 70, 164)
        return band(im)

    def below(p, k):   # But deep below, something stirred...
        im = sky_of(DAY)
        d = ImageDraw.Draw(im)
        d.rectangle([0, 40, W - 1, 52], fill=art.rgb(0x4CA040))    # the island's face, and under it
        castle(im, 320, 42, 0.35)
        for x in (80, 110, 140):
            house(im, x, 42, s=0.45)
        for i, col in enumerate((0x6A4A30, 0x5A3C28, 0x4A3020, 0x3A2418, 0x2A1810)):
            d.rectangle([0, 52 + i * 24, W - 1, 76 + i * 24], fill=art.rgb(col))
        d.ellipse([MID - 110, 110, MID + 110, 210], fill=art.rgb(0x140A08))
        opened = min(1.0, p * 2.2)
        for ex in (MID - 22, MID + 22):
            h = max(1, int(7 * opened))
            d.ellipse([ex - 9, 150 - h, ex + 9, 150 + h], fill=art.rgb(0xF04020))
            d.ellipse([ex - 2, 150 - h, ex + 2, 150 + h], fill=art.rgb(0x200000))
        for j in range(6):   # the rumble: dust falling from the rock
            x = (j * 71 + k * 13) % W
            d.rectangle([x, 60 + (k * 7 + j * 11) % 90, x + 2, 62 + (k * 7 + j * 11) % 90], fill=art.rgb(0x9A7A5A))
        return band(im)

    def thunder(p, k):   # (thunder rolls)
        im = open_sea(STORM, SEA_STORM, k)
        island(im, k, "storm")
        clouds(im, 10, k, 0x281C34, 6, 3, 1.6)
        clouds(im, 40, -k, 0x1C1428, 5, 5, 1.3)
        lightning(im, 120 + (k % 3) * 90, k, 20, 130)
        return band(im)

    def morvak_rises(p, k):   # Morvak the sorcerer rose from the storm,
        im = open_sea(STORM, SEA_STORM, k)
        island(im, k, "storm")
        rise = int(60 * (1 - min(1.0, p * 1.5)))
        clouds(im, 100, k, 0x281C34, 6, 7, 1.5)
        m = figure(art_of, "boss", "morvak", "throw" if k % 2 else "stand", k, 3, flip=True)
        stand(im, m, MID + 70, 150 + rise)
        clouds(im, 130, -k, 0x1C1428, 6, 9, 1.2)
        lightning(im, MID - 60, k + 1, 0, 90)
        return band(im)

    def seized(p, k):   # seized the princess and took her away.
        im = open_sea(DUSK, SEA_DUSK, k)
        island(im, k, "dusk", castle_x=110)
        clouds(im, 20, k, 0x402848, 4, 2)
        x = MID - 40 + p * 200
        m = figure(art_of, "boss", "morvak", "stand", k, 2)
        stand(im, m, x, 110 - p * 20)
        a = figure(art_of, "npc", "ardwyn", "give", k, 2, flip=True)
        stand(im, a, x + 44, 104 - p * 20)
        d = ImageDraw.Draw(im)
        for j in range(4):    # the dark trail behind them
            d.ellipse([x - 60 - j * 26, 80 - p * 20 + j * 3, x - 40 - j * 26, 96 - p * 20 + j * 3], fill=art.rgb(0x281838, 200))
        return band(im)

    from . import scenes

    def saying(p, k):   # The old folk had a saying: 'When the storm comes, so does a hero.'
        im, rx, ry = room_shot(art_of, 11, PRESKLIN_SUMMIT, 96, 0x180C28, 120)
        lightning(im, 60 + (k % 2) * 240, k, 0, 60)
        stand(im, figure(art_of, "npc", "emrit", "talk" if k % 2 else "give", k), MID - 30, ry(96))
        stand(im, figure(art_of, "npc", "jorla", "stand", k, flip=True), MID + 40, ry(96))
        scenes.speech_mark(im, (MID - 54, ry(96) - 96, MID - 6, ry(96)), toward=MID + 40)
        scenes.bubble_at(im, ["storm", ("hero", "hero", "attack")], MID - 10, (MID - 30, ry(96) - 100), art_of)
        return band(im)

    def monsters(p, k):   # His monsters spread across the land,
        im, x0, y0 = world(art_of, 325, 200)
        darken_to(im, 0x200818, 90)
        rnd = __import__("random").Random(4)
        kinds = ["boars", "axescale", "hurlok", "frostbrute", "spiders", "bonewight", "oozelings", "fire_axescale"]
        for j, kind in enumerate(kinds):
            sx, sy = rnd.randint(40, W - 40), rnd.randint(30, 150)
            spread = p * 40
            fig = figure(art_of, "enemy", kind, "walk", k + j, 1, flip=j % 2 == 1)
            stand(im, fig, sx + (spread if j % 2 == 0 else -spread), sy + 28)
        return band(im)

    def nobody(p, k):   # and nobody dared to fight them.
        im, rx, ry = room_shot(art_of, 6, PRESKLIN_STREET, 208, 0x201030, 110)
        for j, x in enumerate((520, 556, 590)):
            kind = ("boars", "hurlok", "axescale")[j]
            stand(im, figure(art_of, "enemy", kind, "walk", k + j, 3, flip=True), rx(x) - p * 30, ry(208))
        # the villagers run from them
        stand(im, figure(art_of, "npc", "jorla", "walk", k, 3, flip=True), rx(450) - p * 50, ry(208))
        stand(im, figure(art_of, "npc", "pelgan", "walk", k + 1, 3, flip=True), rx(420) - p * 60, ry(208))
        return band(im)

    def one_man(p, k):   # Nobody... except one young man.
        im = sky_of(DAWN)
        disc(im, MID, 150, 40, 0xFFE0A0, 0xFFF0C0)
        d = ImageDraw.Draw(im)
        d.ellipse([MID - 260, 150, MID + 260, 330], fill=art.rgb(0x2E6A2A))
        hero = figure(art_of, "hero", "hero", "stand", k, 3)
        sil = Image.new("RGBA", hero.size, art.rgb(0x102010))
        sil.putalpha(hero.getchannel("A"))
        stand(im, sil, MID, 156)
        return band(im)

    def name(p, k):   # His name was Tarro.
        im, rx, ry = room_shot(art_of, 6, PRESKLIN_STREET, 208)
        stand(im, figure(art_of, "hero", "hero", "stand", k, 5), MID, ry(208))
        return band(im)

    def sword(p, k):   # He had an old sword, a stubborn heart,
        im, rx, ry = room_shot(art_of, 6, PRESKLIN_STREET, 208)
        stand(im, figure(art_of, "hero", "hero", "cheer", k, 4), MID, ry(208))
        scenes.icon_at(im, art_of, "sword_1", MID, 36, 0, 2)
        if p > 0.45:
            scenes.heart_at(im, MID + 56, 70, 4)
        return band(im)

    def swore(p, k):   # and he swore to bring Ardwyn home.
        im = open_sea(DUSK, SEA_DUSK, k, 130)
        d = ImageDraw.Draw(im)
        d.polygon([(W - 60, 130), (W - 40, 84), (W - 20, 86), (W + 10, 130)], fill=art.rgb(0x2A1420))   # the dark keep
        d.polygon([(W - 40, 84), (W - 20, 86), (W - 26, 76)], fill=art.rgb(0xE04020))
        d.polygon([(0, 160), (190, 150), (260, 176), (W - 1, 180), (W - 1, H - 1), (0, H - 1)], fill=art.rgb(0x3C7A34))
        d.polygon([(150, 152), (196, 150), (214, 160), (150, 162)], fill=art.rgb(0x7A7A70))     # the cliff's edge
        stand(im, figure(art_of, "hero", "hero", "cheer" if p > 0.5 else "stand", k, 3), 180, 156)
        scenes.bubble_at(im, [("npc", "ardwyn", "stand")], 270, (196, 70), art_of)
        return band(im)

    def road(p, k):   # His road began in the green hills of Presklin.
        im, rx, ry = room_shot(art_of, 6, PRESKLIN_STREET, 208)
        stand(im, figure(art_of, "hero", "hero", "run", k, 3), L0 + 40 + p * 300, ry(208))
        return band(im)

    def set_out(p, k):   # And so Tarro set out.
        im, x0, y0 = world(art_of, 192, 120)
        d = ImageDraw.Draw(im)
        # the hero's way from Presklin's village down the road, as the map shows it
        x, y = 192 - x0 + p * 40, 100 - y0 + p * 30
        d.ellipse([x - 7, y - 7, x + 7, y + 7], outline=art.rgb(0xFFF0A0), width=2)
        stand(im, figure(art_of, "hero", "hero", "run", k, 1), x, y + 2)
        return band(im)

    def good_luck(p, k):   # Good luck, Tarro. The whole of Skarnvale is counting on you!
        im, rx, ry = room_shot(art_of, 11, PRESKLIN_SUMMIT, 96)
        folk = [("npc", "jorla"), ("npc", "emrit"), ("npc", "pelgan"), ("npc", "ressa"),
                ("npc", "fish_lady"), ("npc", "tessik"), ("npc", "dovrins_daughter")]
        for j, (kind, who) in enumerate(folk):
            pose = "give" if (k + j) % 2 else "talk"
            stand(im, figure(art_of, kind, who, pose, k + j, 2), L0 + 30 + j * 34, ry(96))
        stand(im, figure(art_of, "hero", "hero", "run", k, 2, flip=False), L0 + 290 + p * 80, ry(96))
        return band(im)

    return [(0, peace), (1, king), (2, below), (3, thunder), (4, morvak_rises), (5, seized),
            (6, saying), (7, monsters), (8, nobody), (9, one_man), (10, name), (11, sword),
            (12, swore), (13, road), (14, set_out), (15, good_luck)]


def intro_frames(cues, length, art_of):
    return paint_shots(intro_shots(art_of), cues, length, *INTRO_FRAMES)


def intro_count(cues, length):
    return len(shot_frames(intro_shots(None), cues, length, *INTRO_FRAMES))


# ---- the ending -------------------------------------------------------------------------

ENDING_SKIES = [
    (0x100818, 0x382848, None), (0x281838, 0x604868, None), (0x403070, 0xF09050, 0xFF8040),
    (0x4080E0, 0xF0D0A0, 0xFFD080), (0x4080E0, 0xB0E0FF, 0xFFF0A0), (0x3070D0, 0xA0D8FF, 0xFFF0A0),
    (0x402060, 0xF09050, 0xFF8040), (0x080818, 0x202050, 0xF0F0E0),
]


def ending_bg_frames():
    """The ending's sky over the island, from the dark to dawn, day, dusk and night: what the
    credits room shows behind the ending."""
    out = []
    for f, (top, bottom, sun) in enumerate(ENDING_SKIES):
        im = sky(top, bottom)
        if sun is not None:
            disc(im, 60 + f * 36, 40 + abs(f - 4) * 16, 14 if f == 7 else 18, sun, art.shade(sun, 1.1))
        d = ImageDraw.Draw(im)
        d.rectangle([0, 150, W - 1, H - 1], fill=art.rgb(art.mix(0x181830, 0x2060B0, min(1.0, f / 4) if f < 6 else 0.3)))
        waves(im, 150, 0x2060B0, f)
        island(im, f, ("storm", "storm", "dusk", "dawn", "day", "day", "dusk", "night")[f])
        out.append(im)
    return out


def ending_shots(art_of):
    """The ending's shots, each from a cue of the ending's lines."""
    from . import scenes

    def gong(p, k):   # (the gong rings out)
        im, rx, ry = room_shot(art_of, 76, 200, 208)
        gx, gy = rx(224), ry(208)
        d = ImageDraw.Draw(im)
        d.rectangle([gx - 30, gy - 110, gx - 26, gy], fill=art.rgb(0x4A3A2A))
        d.rectangle([gx + 26, gy - 110, gx + 30, gy], fill=art.rgb(0x4A3A2A))
        d.rectangle([gx - 34, gy - 114, gx + 34, gy - 106], fill=art.rgb(0x5A4A3A))
        d.ellipse([gx - 24, gy - 96, gx + 24, gy - 48], fill=art.rgb(0xE0B030), outline=art.rgb(0x805010), width=2)
        d.ellipse([gx - 8, gy - 80, gx + 8, gy - 64], fill=art.rgb(0xF0D060))
        rings(im, gx, gy - 72, 30 + (k % 3) * 8, 0xF0D060, 3, 14)
        stand(im, figure(art_of, "hero", "hero", "attack", k, 3), gx - 80, gy)
        return band(im)

    def rolled(p, k):   # Its sound rolled over all of Skarnvale.
        im, x0, y0 = world(art_of, 325, 216)
        rings(im, 325 - x0, 216 - y0, 20 + p * 120 + (k % 2) * 6, 0xF0D060, 4, 28, 3)
        return band(im)

    def dust(p, k):   # Morvak's monsters crumbled into dust.
        im, rx, ry = room_shot(art_of, 6, PRESKLIN_STREET, 208, 0x201030, 60)
        for j, kind in enumerate(("boars", "hurlok", "axescale", "tuskard")):
            x = L0 + 60 + j * 90
            stand(im, figure(art_of, "enemy", kind, "walk", k + j, 3, flip=True), x, ry(208), 1 - p)
            for q in range(3):
                scenes.puff_at(im, x - 20 + q * 20, ry(208) - 10 - p * 30 - q * 8, 6 + p * 6, 0xB0A090, int(200 * p))
        return band(im)

    def clearing(p, k):   # The clouds broke apart... (birds sing)
        im = sky(art.mix(STORM[0], DAWN[0], p), art.mix(STORM[1], DAWN[1], p))
        d = ImageDraw.Draw(im)
        d.rectangle([0, 150, W - 1, H - 1], fill=art.rgb(art.mix(SEA_STORM, SEA_DAY, p)))
        waves(im, 150, SEA_DAY, k)
        island(im, k, "day" if p > 0.5 else "storm")
        gap = 30 + p * 260   # the clouds part from the middle
        for side in (-1, 1):
            for j in range(4):
                x = MID + side * (gap / 2 + 40 + j * 50)
                d.ellipse([x - 60, -20 + j * 12, x + 60, 50 + j * 12], fill=art.rgb(0x30243C))
        for j in range(5):   # the sun's rays through the gap
            x = MID - 40 + j * 20
            d.polygon([(x, 0), (x + 8, 0), (x + 30 + j * 10, 150), (x + 14 + j * 10, 150)],
                      fill=art.rgb(0xFFF0B0, int(40 + 70 * p)))
        if p > 0.55:
            birds(im, k, 60, 6)
        return band(im)

    def free(p, k):   # (cheering) The princess is free!
        im, rx, ry = room_shot(art_of, 76, 200, 208)
        x = rx(240)
        d = ImageDraw.Draw(im)
        for bx in range(x + 30, x + 86, 9):    # the cage, open
            d.line([(bx, ry(208) - 100), (bx, ry(208))], fill=art.rgb(0x909098), width=3)
        d.rectangle([x + 26, ry(208) - 106, x + 90, ry(208) - 100], fill=art.rgb(0x707078))
        stand(im, figure(art_of, "npc", "ardwyn", "give", k, 3, flip=True), x, ry(208))
        stand(im, figure(art_of, "hero", "hero", "cheer", k, 3), x - 90, ry(208))
        scenes.sparkles(im, (x - 30, ry(208) - 110, x + 30, ry(208) - 20), k)
        return band(im)

    def news(p, k):   # The news flew from village to village, (birds sing)
        im, x0, y0 = world(art_of, 300, 200)
        sites = [(192, 100), (329, 377), (512, 370), (112, 374), (597, 297), (467, 111), (163, 265)]
        d = ImageDraw.Draw(im)
        for j in range(len(sites) - 1):
            (ax, ay), (bx, by) = sites[j], sites[j + 1]
            t = (p * 3 + j * 0.37) % 1.0
            x, y = ax + (bx - ax) * t - x0, ay + (by - ay) * t - y0
            up = (k + j) % 2   # a dove with a letter, its wings beating
            d.polygon([(x - 12, y - (8 if up else -2)), (x - 2, y), (x - 6, y + 3)], fill=art.rgb(0xF0F0F0), outline=art.rgb(0x606070))
            d.polygon([(x + 12, y - (8 if up else -2)), (x + 2, y), (x + 6, y + 3)], fill=art.rgb(0xF0F0F0), outline=art.rgb(0x606070))
            d.ellipse([x - 5, y - 3, x + 5, y + 4], fill=art.rgb(0xFFFFFF), outline=art.rgb(0x606070))
            d.rectangle([x - 3, y + 4, x + 3, y + 8], fill=art.rgb(0xF0E0B0), outline=art.rgb(0x806040))
        return band(im)

    def harbour(p, k):   # and King Tovrane ran to the harbour.
        im = sky_of(DAY)
        clouds(im, 20, k)
        castle(im, 90, 150, 0.9)
        quay(im, 162, k)
        ship(im, 360, 164, k, s=0.7)
        stand(im, figure(art_of, "king", "king", "run", k, 3), L0 + 40 + p * 200, 160)
        return band(im)

    def home(p, k):   # Ardwyn was home at last, Hooray!
        im = sky_of(DAY)
        clouds(im, 20, k)
        castle(im, 90, 150, 0.9)
        quay(im, 162, k)
        sx = 430 - min(1.0, p * 2.5) * 90
        ship(im, sx, 164, k, s=0.7)
        if p < 0.4:
            stand(im, figure(art_of, "npc", "ardwyn", "give", k, 2, flip=True), sx - 14, 164)
            stand(im, figure(art_of, "hero", "hero", "stand", k, 2, flip=True), sx + 14, 164)
            stand(im, figure(art_of, "king", "king", "cheer", k, 3), 240, 160)
        else:
            stand(im, figure(art_of, "king", "king", "cheer", k, 3), 220, 160)
            stand(im, figure(art_of, "npc", "ardwyn", "give", k, 3, flip=True), 262, 160)
            stand(im, figure(art_of, "hero", "hero", "stand", k, 3, flip=True), 304, 160)
            scenes.heart_at(im, 241, 52 - (k % 2) * 4, 3)
        if p > 0.75:
            for j in range(6):
                stand(im, figure(art_of, "npc", ("jorla", "pelgan", "ressa", "fish_lady", "iseth", "tessik")[j], "give", k + j, 2),
                      L0 + 14 + j * 26, 160)
            scenes.effect(im, ("confetti", None), None, [], 0, 0, k, 0, art_of)
        return band(im)

    def feast(p, k):   # That night, every village held a feast.
        im, rx, ry = room_shot(art_of, 11, PRESKLIN_SUMMIT, 96, 0x080820, 150)
        d = ImageDraw.Draw(im)
        for j in range(5):   # fireworks
            fx, fy = 60 + j * 80, 30 + (j * 19) % 40
            if (k + j) % 3:
                scenes.effect(im, ("sparks", 0), None, [(fx - 10, fy - 10, fx + 10, fy + 10)], 0, 0, k + j, 0, art_of)
        top = ry(96) - 38
        d.rectangle([L0 + 60, top, L0 + 320, top + 6], fill=art.rgb(0x8A5A30), outline=art.rgb(0x4A2A10))
        for lx in (L0 + 66, L0 + 310):
            d.rectangle([lx, top + 6, lx + 4, ry(96)], fill=art.rgb(0x6A4020))
        for j in range(7):
            x = L0 + 80 + j * 36
            d.ellipse([x - 8, top - 8, x + 8, top + 2], fill=art.rgb((0xE0A040, 0xC04030, 0x60B040)[j % 3]))
        folk = ["jorla", "pelgan", "ressa", "emrit", "fish_lady", "yarsim", "tessik", "iseth"]
        for j, who in enumerate(folk):
            stand(im, figure(art_of, "npc", who, "talk" if (k + j) % 2 else "give", k + j, 2, flip=j % 2 == 1),
                  L0 + 50 + j * 40, ry(96))
        for lx in range(L0 + 20, L0 + 380, 60):    # lanterns on a string
            d.ellipse([lx - 5, 20, lx + 5, 32], fill=art.rgb(0xFFC040))
        d.line([(L0, 18), (L0 + 384, 22)], fill=art.rgb(0x504030))
        return band(im)

    def thanks(p, k):   # - Thank you, Tarro. - It was nothing... really.
        im, rx, ry = room_shot(art_of, 11, PRESKLIN_SUMMIT, 96, 0x080820, 140)
        d = ImageDraw.Draw(im)
        for j in range(24):
            d.point(((j * 67) % W, (j * 29) % 70), fill=art.rgb(0xFFFFFF))
        stand(im, figure(art_of, "npc", "ardwyn", "talk" if p < 0.5 else "stand", k, 3, flip=True), MID + 40, ry(96))
        stand(im, figure(art_of, "hero", "hero", "stand", k, 3), MID - 40, ry(96))
        speech(im, MID + 40 if p < 0.5 else MID - 40, ry(96) - 130, -1 if p < 0.5 else 1)
        if p >= 0.5:
            scenes.effect(im, ("sweat", 0), None, [(MID - 64, ry(96) - 96, MID - 16, ry(96))], 0, 0, k, 0, art_of)
        return band(im)

    def peace(p, k):   # And Skarnvale lived in peace once more.
        im = open_sea(DAY, SEA_DAY, k)
        clouds(im, 24, k)
        island(im, k)
        birds(im, k, 50, 5)
        return band(im)

    return [(0, gong), (1, rolled), (2, dust), (3, clearing), (5, free), (6, news), (8, harbour),
            (9, home), (11, feast), (12, thanks), (13, peace)]


def ending_frames(cues, length, art_of):
    return paint_shots(ending_shots(art_of), cues, length, *ENDING_FRAMES)


def ending_count(cues, length):
    return len(shot_frames(ending_shots(None), cues, length, *ENDING_FRAMES))
