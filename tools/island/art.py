"""Placeholder pixel art: small generators that draw figures, creatures, items and markers
frame by frame into PIL images. Every picture faces right; the game mirrors it."""

import math

from PIL import Image, ImageDraw, ImageFont

FONT_PATHS = [
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
]
_fonts = {}


def font(size, bold=True):
    key = (size, bold)
    if key not in _fonts:
        path = FONT_PATHS[0] if bold else FONT_PATHS[1]
        _fonts[key] = ImageFont.truetype(path, size)
    return _fonts[key]


def rgb(c, a=255):
    return ((c >> 16) & 255, (c >> 8) & 255, c & 255, a)


def shade(c, k):
    r, g, b = (c >> 16) & 255, (c >> 8) & 255, c & 255
    f = lambda v: max(0, min(255, int(v * k)))
    return (f(r) << 16) | (f(g) << 8) | f(b)


def mix(c1, c2, t):
    a = [(c1 >> s) & 255 for s in (16, 8, 0)]
    b = [(c2 >> s) & 255 for s in (16, 8, 0)]
    v = [int(x + (y - x) * t) for x, y in zip(a, b)]
    return (v[0] << 16) | (v[1] << 8) | v[2]


def blank(w, h):
    return Image.new("RGBA", (w, h), (0, 0, 0, 0))


def strip(frames):
    w, h = frames[0].size
    out = blank(w * len(frames), h)
    for i, f in enumerate(frames):
        out.paste(f, (i * w, 0))
    return out


def text_centered(d, cx, cy, s, size, fill, outline=None):
    f = font(size)
    box = d.textbbox((0, 0), s, font=f)
    x = cx - (box[2] - box[0]) / 2 - box[0]
    y = cy - (box[3] - box[1]) / 2 - box[1]
    if outline is not None:
        for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1), (1, 1), (-1, -1), (1, -1), (-1, 1)):
            d.text((x + dx, y + dy), s, font=f, fill=outline)
    d.text((x, y), s, font=f, fill=fill)


# ---- people ------------------------------------------------------------------------------

def figure(w, h, frame, frames, pose, body, skin=0xF0C8A0, hair=0x503020, hat=None,
           weapon=None):
    """A person facing right, its feet on the bottom row. pose: stand, run, attack, crouch,
    crouch_move, attack_crouch, attack_air, rise, fall, hurt, rope, ladder, ladder_end, cheer."""
    im = blank(w, h)
    d = ImageDraw.Draw(im)
    cx = w // 2
    t = frame / max(1, frames)
    crouch = pose.startswith("crouch") or pose == "attack_crouch"
    top = h - 30 if not crouch else h - 18
    head_r = 4
    hy = top + head_r
    # legs
    if pose in ("run", "crouch_move"):
        swing = int(4 * math.sin(2 * math.pi * t))
    elif pose in ("ladder", "ladder_end"):
        swing = 3 if frame % 2 else -3
    else:
        swing = 0
    leg_top = h - (8 if crouch else 12)
    if pose in ("rise", "attack_air"):
        d.line([(cx - 2, leg_top), (cx - 5, h - 4)], fill=rgb(shade(body, 0.6)), width=3)
        d.line([(cx + 2, leg_top), (cx + 4, h - 6)], fill=rgb(shade(body, 0.6)), width=3)
    elif pose == "fall":
        d.line([(cx - 2, leg_top), (cx - 4, h - 1)], fill=rgb(shade(body, 0.6)), width=3)
        d.line([(cx + 2, leg_top), (cx + 5, h - 2)], fill=rgb(shade(body, 0.6)), width=3)
    elif pose == "hurt":
        # knocked back: the hind foot braced, the front one lifted off the ground
        d.line([(cx - 2, leg_top), (cx - 5, h - 1)], fill=rgb(shade(body, 0.6)), width=3)
        d.line([(cx + 2, leg_top), (cx + 6, h - 3)], fill=rgb(shade(body, 0.6)), width=3)
    else:
        d.line([(cx - 2, leg_top), (cx - 2 - swing, h - 1)], fill=rgb(shade(body, 0.6)), width=3)
        d.line([(cx + 2, leg_top), (cx + 2 + swing, h - 1)], fill=rgb(shade(body, 0.6)), width=3)
    # body
    d.rectangle([cx - 4, hy + head_r, cx + 4, leg_top], fill=rgb(body), outline=rgb(shade(body, 0.5)))
    # head
    d.ellipse([cx - head_r, hy - head_r, cx + head_r, hy + head_r], fill=rgb(skin),
              outline=rgb(shade(skin, 0.6)))
    d.rectangle([cx - head_r, hy - head_r, cx + head_r, hy - 1], fill=rgb(hair))
    d.point((cx + 2, hy), fill=rgb(0x000000))
    if hat:
        d.polygon([(cx - 6, hy - 2), (cx + 6, hy - 2), (cx, hy - 11)], fill=rgb(hat))
    # arms and weapon
    arm_y = hy + head_r + 3
    if pose in ("attack", "attack_crouch", "attack_air"):
        reach = [4, 10, 13][frame % 3]
        d.line([(cx, arm_y), (cx + 6, arm_y)], fill=rgb(skin), width=2)
        d.line([(cx + 6, arm_y), (cx + 6 + reach, arm_y - 2)], fill=rgb(weapon or 0xE0E0F0), width=2)
    elif pose == "hurt":
        # the arms flung up and out by the blow
        d.line([(cx - 3, arm_y), (cx - 9, arm_y - 7)], fill=rgb(skin), width=2)
        d.line([(cx + 3, arm_y), (cx + 8, arm_y - 8)], fill=rgb(skin), width=2)
    elif pose in ("ladder", "ladder_end", "climb"):
        up = -4 if frame % 2 else -1
        d.line([(cx - 3, arm_y), (cx - 5, arm_y + up - 4)], fill=rgb(skin), width=2)
        d.line([(cx + 3, arm_y), (cx + 5, arm_y - up - 8)], fill=rgb(skin), width=2)
    elif pose == "rope":
        d.line([(cx, arm_y), (cx + 5, arm_y - 8 - frame)], fill=rgb(skin), width=2)
        d.line([(cx + 5, arm_y - 8 - frame), (cx + 5, 0)], fill=rgb(0xC8A060), width=1)
    elif pose == "cheer":
        d.line([(cx - 2, arm_y), (cx - 6, arm_y - 9 - frame)], fill=rgb(skin), width=2)
        d.line([(cx + 2, arm_y), (cx + 6, arm_y - 9 - frame)], fill=rgb(skin), width=2)
    else:
        sw = int(3 * math.sin(2 * math.pi * t)) if pose in ("run", "crouch_move") else 0
        d.line([(cx, arm_y), (cx + 3 + sw, arm_y + 6)], fill=rgb(skin), width=2)
        if weapon:
            d.line([(cx + 3 + sw, arm_y + 6), (cx + 3 + sw, arm_y - 2)], fill=rgb(weapon), width=1)
    if pose == "hurt":
        # the whole figure leans back from the blow, pivoting on its feet
        k = -0.12
        im = im.transform(im.size, Image.AFFINE, (1, k, -k * (h - 1), 0, 1, 0), resample=Image.NEAREST)
    return im


def flash(im, amount=0.65):
    """The picture washed toward white where it is opaque: a figure struck."""
    out = im.copy()
    px = out.load()
    for y in range(out.height):
        for x in range(out.width):
            r, g, b, a = px[x, y]
            if a:
                px[x, y] = (int(r + (255 - r) * amount), int(g + (255 - g) * amount),
                            int(b + (255 - b) * amount), a)
    return out


# ---- creatures ---------------------------------------------------------------------------

def creature(w, h, frame, frames, col, kind="beast", attack=False, eye=0xFFFFFF):
    """A ground creature facing right, standing on the bottom row."""
    im = blank(w, h)
    d = ImageDraw.Draw(im)
    t = frame / max(1, frames)
    bob = int(round(1.5 * math.sin(2 * math.pi * t)))
    dark = rgb(shade(col, 0.55))
    if kind == "worm":
        for i in range(5):
            x = 4 + i * 5
            y = h - 6 - int(3 * math.sin(2 * math.pi * t + i))
            d.ellipse([x - 4, y - 4, x + 4, y + 4], fill=rgb(col), outline=dark)
        d.point((26, h - 8), fill=rgb(0))
    elif kind == "bug":
        d.ellipse([4, h - 16 + bob, w - 5, h - 4 + bob], fill=rgb(col), outline=dark)
        for i in range(3):
            x = 9 + i * 6
            s = 2 if (frame + i) % 2 else -2
            d.line([(x, h - 6), (x + s, h - 1)], fill=dark, width=1)
        d.ellipse([w - 10, h - 13 + bob, w - 6, h - 9 + bob], fill=rgb(eye))
    elif kind == "blob":
        squash = 2 if frame % 2 else 0
        d.ellipse([5, h - 16 + squash, w - 6, h - 1], fill=rgb(col), outline=dark)
        d.ellipse([w - 13, h - 12 + squash, w - 9, h - 8 + squash], fill=rgb(eye))
    else:  # beast / armored / thrower: an upright creature
        body = [7, h - 24 + bob, w - 8, h - 6 + bob]
        d.rounded_rectangle(body, radius=4, fill=rgb(col), outline=dark)
        if kind == "armored":
            d.rectangle([9, h - 20 + bob, w - 10, h - 12 + bob], fill=rgb(shade(col, 1.3)))
        legs = 3 if frame % 2 else -3
        d.line([(12, h - 7), (12 - legs, h - 1)], fill=dark, width=3)
        d.line([(w - 13, h - 7), (w - 13 + legs, h - 1)], fill=dark, width=3)
        d.ellipse([w - 14, h - 21 + bob, w - 9, h - 16 + bob], fill=rgb(eye))
        d.point((w - 10, h - 19 + bob), fill=rgb(0))
        if kind == "thrower":
            d.line([(w - 10, h - 14 + bob), (w - 2, h - 22 - (frame % 3) * 2)], fill=dark, width=2)
    if attack:
        d.polygon([(w - 8, h - 14), (w - 1, h - 17), (w - 1, h - 11)], fill=rgb(0xFF4040))
    return im


def flyer(w, h, frame, frames, col, attack=False):
    im = blank(w, h)
    d = ImageDraw.Draw(im)
    up = frame % 2 == 0
    cy = h // 2
    dark = rgb(shade(col, 0.5))
    wing = [(w // 2 - 2, cy), (2, cy - (9 if up else -5)), (w // 2 - 10, cy + 2)]
    d.polygon(wing, fill=rgb(shade(col, 0.8)), outline=dark)
    d.ellipse([w // 2 - 6, cy - 4, w // 2 + 8, cy + 5], fill=rgb(col), outline=dark)
    wing2 = [(w // 2 + 2, cy), (w - 8, cy - (8 if up else -4)), (w // 2 + 6, cy + 2)]
    d.polygon(wing2, fill=rgb(shade(col, 0.9)), outline=dark)
    d.point((w // 2 + 5, cy - 1), fill=rgb(0xFFFFFF))
    if attack:
        d.polygon([(w // 2 + 8, cy), (w - 1, cy + 3), (w // 2 + 8, cy + 5)], fill=rgb(0xFFE040))
    return im


def orb(w, h, frame, frames, col, tail=True):
    im = blank(w, h)
    d = ImageDraw.Draw(im)
    r = min(w, h) // 2 - 1
    cx, cy = w // 2, h // 2
    if tail:
        d.polygon([(cx - r - 2, cy - 2), (cx, cy - r), (cx, cy + r), (cx - r - 2, cy + 2)],
                  fill=rgb(shade(col, 0.7), 160))
    rr = r - (frame % 2)
    d.ellipse([cx - rr, cy - rr, cx + rr, cy + rr], fill=rgb(col), outline=rgb(shade(col, 0.5)))
    d.point((cx + 1, cy - 1), fill=rgb(0xFFFFFF))
    return im


# ---- items -------------------------------------------------------------------------------

def icon(w, h, frame, symbol, col):
    """Item pictures: frame 0 is the plain item, frame 1 the icon with a frame around it."""
    im = blank(w, h)
    d = ImageDraw.Draw(im)
    cx, cy = w // 2, h // 2
    c, dark = rgb(col), rgb(shade(col, 0.5))
    light = rgb(shade(col, 1.4))
    if frame == 1:
        d.rounded_rectangle([0, 0, w - 1, h - 1], radius=3, outline=rgb(0xFFFFFF, 200))
    s = symbol
    if s in ("snowball", "bomb", "firestone", "orb"):
        d.ellipse([cx - 7, cy - 6, cx + 7, cy + 8], fill=c, outline=dark)
        if s == "bomb":
            d.line([(cx + 3, cy - 5), (cx + 6, cy - 10)], fill=rgb(0xC08040), width=2)
            d.point((cx + 7, cy - 11), fill=rgb(0xFFE040))
        d.ellipse([cx - 4, cy - 3, cx - 1, cy], fill=light)
    elif s == "rope":
        for i in range(3):
            d.ellipse([cx - 7 + i, cy - 7 + i * 2, cx + 7 - i, cy + 7 - i], outline=c, width=2)
    elif s == "glove":
        d.rounded_rectangle([cx - 6, cy - 4, cx + 6, cy + 8], radius=3, fill=c, outline=dark)
        for i in range(3):
            d.rectangle([cx - 6 + i * 4, cy - 9, cx - 4 + i * 4, cy - 3], fill=c, outline=dark)
    elif s == "bell":
        d.polygon([(cx - 7, cy + 6), (cx - 5, cy - 4), (cx, cy - 8), (cx + 5, cy - 4), (cx + 7, cy + 6)],
                  fill=c, outline=dark)
        d.ellipse([cx - 2, cy + 5, cx + 2, cy + 9], fill=dark)
    elif s == "lantern":
        d.rectangle([cx - 5, cy - 5, cx + 5, cy + 8], fill=rgb(0xFFE890), outline=dark)
        d.rectangle([cx - 3, cy - 9, cx + 3, cy - 5], fill=c)
        d.ellipse([cx - 3, cy - 1, cx + 3, cy + 5], fill=c)
    elif s == "helmet":
        d.pieslice([cx - 7, cy - 6, cx + 7, cy + 8], 180, 360, fill=c, outline=dark)
        d.polygon([(cx - 7, cy), (cx - 11, cy - 8), (cx - 4, cy - 3)], fill=rgb(0xFFFFFF))
        d.polygon([(cx + 7, cy), (cx + 11, cy - 8), (cx + 4, cy - 3)], fill=rgb(0xFFFFFF))
    elif s == "book":
        d.rectangle([cx - 7, cy - 8, cx + 7, cy + 8], fill=c, outline=dark)
        d.line([(cx - 4, cy - 8), (cx - 4, cy + 8)], fill=dark)
        d.rectangle([cx - 1, cy - 3, cx + 4, cy + 2], fill=light)
    elif s == "canteen":
        d.ellipse([cx - 7, cy - 5, cx + 7, cy + 9], fill=c, outline=dark)
        d.rectangle([cx - 2, cy - 9, cx + 2, cy - 5], fill=dark)
    elif s == "sword":
        d.line([(cx - 7, cy + 7), (cx + 7, cy - 7)], fill=rgb(0xE8E8F8), width=3)
        d.line([(cx - 6, cy + 2), (cx - 2, cy + 6)], fill=c, width=3)
        d.line([(cx - 9, cy + 9), (cx - 6, cy + 6)], fill=dark, width=3)
    elif s == "shield":
        d.polygon([(cx - 7, cy - 8), (cx + 7, cy - 8), (cx + 7, cy), (cx, cy + 9), (cx - 7, cy)],
                  fill=c, outline=dark)
        d.line([(cx, cy - 8), (cx, cy + 9)], fill=light)
    elif s in ("crystal", "diamond", "ice"):
        d.polygon([(cx, cy - 9), (cx + 7, cy - 2), (cx, cy + 9), (cx - 7, cy - 2)], fill=c, outline=dark)
        d.line([(cx - 7, cy - 2), (cx + 7, cy - 2)], fill=light)
    elif s == "berries":
        for dx, dy in ((-4, 2), (3, 3), (0, -3)):
            d.ellipse([cx + dx - 4, cy + dy - 4, cx + dx + 4, cy + dy + 4], fill=c, outline=dark)
    elif s == "necklace":
        d.arc([cx - 7, cy - 9, cx + 7, cy + 5], 0, 180, fill=rgb(0xE0C060), width=2)
        d.ellipse([cx - 3, cy + 2, cx + 3, cy + 8], fill=c, outline=dark)
    elif s == "key":
        d.ellipse([cx - 7, cy - 5, cx - 1, cy + 1], outline=c, width=2)
        d.line([(cx - 1, cy - 2), (cx + 7, cy - 2)], fill=c, width=2)
        d.line([(cx + 5, cy - 2), (cx + 5, cy + 2)], fill=c, width=2)
    else:
        d.ellipse([cx - 6, cy - 6, cx + 6, cy + 6], fill=c, outline=dark)
    return im


def ruby(w, h, frame, frames, col, flashing=False):
    im = blank(w, h)
    d = ImageDraw.Draw(im)
    cx, cy = w // 2, h // 2
    glint = frame % frames
    c = col if not flashing or frame % 2 == 0 else shade(col, 1.8)
    d.polygon([(cx, cy - 6), (cx + 5, cy - 1), (cx, cy + 6), (cx - 5, cy - 1)], fill=rgb(c),
              outline=rgb(shade(col, 0.5)))
    if glint == 0:
        d.point((cx - 1, cy - 2), fill=rgb(0xFFFFFF))
    if flashing and frame % 2:
        im.putalpha(im.getchannel("A").point(lambda a: a // 2))
    return im


def hearts(capacity, frame):
    """A row of `capacity` heart containers, `frame` halves of them filled."""
    w = 12 * capacity
    im = blank(w, 11)
    d = ImageDraw.Draw(im)
    for i in range(capacity):
        x = i * 12 + 1
        pts = [(x + 5, 10), (x, 4), (x, 2), (x + 2, 0), (x + 5, 2), (x + 8, 0), (x + 10, 2),
               (x + 10, 4)]
        d.polygon(pts, fill=rgb(0x402020), outline=rgb(0xFFFFFF))
        filled = frame - 2 * i
        if filled >= 2:
            d.polygon(pts, fill=rgb(0xE02030), outline=rgb(0xFFFFFF))
        elif filled == 1:
            d.polygon([(x + 5, 10), (x, 4), (x, 2), (x + 2, 0), (x + 5, 2)], fill=rgb(0xE02030))
            d.polygon(pts, outline=rgb(0xFFFFFF))
    return im


# ---- markers and terrain -----------------------------------------------------------------

# How many marker pictures have been painted: a sprite whose painting draws one is a stand-in
# for an unseen object, marked so in the sprite table (tools/make_sprites.py).
markers_painted = 0


def marker(w, h, col, letter="", frame=0, dashed=True, alpha=150):
    global markers_painted
    markers_painted += 1
    im = blank(w, h)
    d = ImageDraw.Draw(im)
    d.rectangle([0, 0, w - 1, h - 1], fill=rgb(col, alpha // 3))
    if dashed:
        for x in range(0, w, 4):
            d.line([(x, 0), (min(w - 1, x + 1), 0)], fill=rgb(col, 255))
            d.line([(x, h - 1), (min(w - 1, x + 1), h - 1)], fill=rgb(col, 255))
        for y in range(0, h, 4):
            d.line([(0, y), (0, min(h - 1, y + 1))], fill=rgb(col, 255))
            d.line([(w - 1, y), (w - 1, min(h - 1, y + 1))], fill=rgb(col, 255))
    else:
        d.rectangle([0, 0, w - 1, h - 1], outline=rgb(col, 255))
    if letter:
        text_centered(d, w / 2, h / 2, letter, max(6, min(w, h) // 2 - 1), rgb(0xFFFFFF), rgb(0x000000))
    return im


def terrain(w, h, kind):
    im = blank(w, h)
    d = ImageDraw.Draw(im)
    if kind == "solid":
        d.rectangle([0, 0, w - 1, h - 1], fill=rgb(0x6C5A48), outline=rgb(0x3C3024))
    elif kind == "ladder_floor":
        d.rectangle([0, 0, w - 1, 4], fill=rgb(0xB88A4C), outline=rgb(0x6A4A24))
        d.rectangle([0, 5, w - 1, h - 1], fill=rgb(0x8A6A48, 90))
    elif kind == "ladder_top":
        d.rectangle([0, 0, w - 1, 3], fill=rgb(0xD0A060))
        d.line([(3, 0), (3, h - 1)], fill=rgb(0x9A7040), width=2)
        d.line([(w - 4, 0), (w - 4, h - 1)], fill=rgb(0x9A7040), width=2)
    elif kind == "ladder":
        d.line([(3, 0), (3, h - 1)], fill=rgb(0x9A7040), width=2)
        d.line([(w - 4, 0), (w - 4, h - 1)], fill=rgb(0x9A7040), width=2)
        for y in range(2, h, 5):
            d.line([(3, y), (w - 4, y)], fill=rgb(0xC09050))
    elif kind == "kill":
        d.rectangle([0, 0, w - 1, h - 1], fill=rgb(0xC02020, 150))
        for x in range(0, w, 4):
            d.polygon([(x, h - 1), (x + 2, h - 8), (x + 4, h - 1)], fill=rgb(0xF04040))
    elif kind in ("ramp_right", "ramp_solid"):
        fill = 0x9A8A58 if kind == "ramp_right" else 0x7A6A50
        d.polygon([(0, h - 1), (w - 1, 0), (w - 1, h - 1)], fill=rgb(fill), outline=rgb(0x4A4028))
    elif kind == "guide":
        d.rectangle([0, 0, w - 1, h - 1], fill=rgb(0x40A0E0, 90), outline=rgb(0x40A0E0))
    elif kind == "border":
        d.rectangle([0, 0, w - 1, h - 1], fill=rgb(0x204080, 120))
        d.line([(0, 0), (w - 1, h - 1)], fill=rgb(0x6080C0, 180))
    else:
        d.rectangle([0, 0, w - 1, h - 1], outline=rgb(0xFFFFFF))
    return im


def door(w, h, col, locked=False):
    im = blank(w, h)
    d = ImageDraw.Draw(im)
    d.rounded_rectangle([2, 2, w - 3, h - 1], radius=10, fill=rgb(shade(col, 0.45)),
                        outline=rgb(col))
    d.rounded_rectangle([6, 8, w - 7, h - 1], radius=7, fill=rgb(0x100808))
    if locked:
        d.rectangle([w // 2 - 3, h // 2, w // 2 + 3, h // 2 + 6], fill=rgb(0xE0C040))
    return im


def screen(w, h, frame, frames, title, sub="", bg=0x182030, fg=0xF0E0A0, view_w=None):
    """A plain screen; a picture wider than the view it is composed for (view_w) keeps its
    frame and words on that view."""
    view_w = view_w or w
    im = Image.new("RGBA", (w, h), rgb(bg))
    d = ImageDraw.Draw(im)
    t = frame / max(1, frames)
    for i in range(12):
        x = int((i * 37 + frame * 5) % w)
        y = int((i * 53) % h)
        d.point((x, y), fill=rgb(0xFFFFFF))
    d.rectangle([8, 8, view_w - 9, h - 9], outline=rgb(shade(fg, 0.6)))
    text_centered(d, view_w / 2, h / 2 - 12, title, 20, rgb(fg), rgb(0x000000))
    if sub:
        text_centered(d, view_w / 2, h / 2 + 16, sub, 10, rgb(0xFFFFFF), rgb(0x000000))
    if frames > 1:
        d.rectangle([16, h - 20, 16 + int((view_w - 32) * t), h - 16], fill=rgb(fg))
    return im
