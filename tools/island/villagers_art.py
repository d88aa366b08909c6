"""The villagers' figures: one painter per villager, each its own person in its own poses.

A painter is paint(frame, pose, size): frame 0 to 3 of the pose's cycle, the figure facing
right (the game mirrors it) with its feet on the bottom row, a fairy hovering mid-picture. Each
is drawn on a 32 by 32 grid in the style of art.figure: flat colours, shapes edged in their own
darker shade, legs and arms as thick lines, a one-pixel eye. size is the picture's: a whole
multiple of the grid scales it up; any other size keeps the grid's pixels, feet on the bottom
row (a fairy stays in the middle) and the figure centred.

Every person has the poses walk, stand, talk and give; a painter's POSES name its own besides
(the smith's chained, the daughter's wave, the hermit's yawn, the fairies' fly)."""

from PIL import Image, ImageDraw

from . import art

GRID = 32
FOOT = GRID - 1
SKIN = 0xF0C8A0
EYE = 0x000000


class Pen:
    """A 32 by 32 picture and the strokes of the villagers' style."""

    def __init__(self):
        self.im = art.blank(GRID, GRID)
        self.d = ImageDraw.Draw(self.im)

    def dot(self, x, y, c, a=255):
        if 0 <= x < GRID and 0 <= y < GRID:
            self.d.point((x, y), fill=art.rgb(c, a))

    def line(self, pts, c, w=1, a=255):
        self.d.line(pts, fill=art.rgb(c, a), width=w)

    def rect(self, box, c, edge=0.5):
        self.d.rectangle(box, fill=art.rgb(c), outline=art.rgb(art.shade(c, edge)) if edge else None)

    def poly(self, pts, c, edge=0.5, a=255):
        self.d.polygon(pts, fill=art.rgb(c, a), outline=art.rgb(art.shade(c, edge)) if edge else None)

    def oval(self, box, c, edge=0.5, a=255):
        self.d.ellipse(box, fill=art.rgb(c, a), outline=art.rgb(art.shade(c, edge)) if edge else None)


def walk_step(frame):
    """A walk's leg swing and body lift by frame: legs apart on 1 and 3, passing (and the body
    a pixel higher) on 0 and 2."""
    f = frame % 4
    return (0, 3, 0, -3)[f], (-1, 0, -1, 0)[f]


def begin(frame, pose):
    """A fresh picture, and the walk's leg swing and body lift (none in the other poses)."""
    return (Pen(),) + (walk_step(frame) if pose == "walk" else (0, 0))


def hem_feet(p, cx, swing, col, dx=0):
    """The shoes that show under a long skirt or robe, one each side of the stride."""
    for s in (-swing, swing):
        p.rect([cx - 1 + dx + s, FOOT - 1, cx + 1 + dx + s, FOOT], col, 0)


def legs(p, cx, hip, swing, col, boot=None, gap=2, w=3):
    """Two legs from the hip to the bottom row, the back one darker; boots two rows high with
    the toe forward."""
    for x0, s, c in ((cx - gap, -swing, art.shade(col, 0.75)), (cx + gap - 1, swing, col)):
        foot = x0 + s
        p.line([(x0, hip), (foot, FOOT)], c, w)
        if boot is not None:
            p.rect([foot - 1, FOOT - 1, foot + 2, FOOT], boot if c == col else art.shade(boot, 0.75), 0)


def arm(p, shoulder, hand, sleeve, skin=SKIN, w=2):
    """A sleeve from the shoulder to the wrist and the hand at its end."""
    p.line([shoulder, hand], sleeve, w)
    p.rect([hand[0], hand[1], hand[0] + 1, hand[1] + 1], skin, 0)


def stretched_arm(p, shoulder, hand, elbow, sleeve):
    """An arm bent at an elbow elbow pixels out to the side (0: straight)."""
    if elbow:
        bend = (shoulder[0] + elbow, (shoulder[1] + hand[1]) // 2 + 2)
        p.line([shoulder, bend], sleeve, 2)
        shoulder = bend
    arm(p, shoulder, hand, sleeve)


def head(p, cx, cy, skin=SKIN, r=4, eye=True):
    p.oval([cx - r, cy - r, cx + r, cy + r], skin, 0.6)
    if eye:
        p.dot(cx + 2, cy, EYE)


def mouth(p, x, y, pose, frame):
    """A talker's mouth opens on the odd frames."""
    if pose == "talk" and frame % 2:
        p.dot(x, y, 0x803030)


def spark(p, x, y, c, a=220):
    p.dot(x, y, c, a)
    for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
        p.dot(x + dx, y + dy, c, a // 2)


def person_arms(pose, frame, shoulder, swing, rest=(2, 9)):
    """Where the back and the front hand are in the common poses, as offsets from the shoulder:
    walking they swing against the legs; talking the front hand rises to a gesture; giving it
    reaches forward, palm up."""
    sx, sy = shoulder
    if pose == "walk":
        return (sx - swing // 2, sy + rest[1]), (sx + rest[0] + swing // 2, sy + rest[1])
    if pose == "talk":
        lift = (0, -1, 0, 1)[frame % 4]
        return (sx - 1, sy + rest[1]), (sx + 6, sy + 1 + lift)
    if pose == "give":
        return (sx - 1, sy + rest[1]), (sx + 7, sy + 4)
    return (sx - 1, sy + rest[1]), (sx + rest[0], sy + rest[1])


def fit(im, size, hover=False):
    """The 32 by 32 picture in a picture of size: scaled up by a whole factor, or kept at its
    pixels, centred across, its feet on the bottom row (hovering: in the middle)."""
    w, h = size
    if (w, h) == im.size:
        return im
    if w == h and w % GRID == 0:
        return im.resize((w, h), Image.NEAREST)
    out = art.blank(w, h)
    out.paste(im, ((w - GRID) // 2, (h - GRID) // 2 if hover else h - GRID))
    return out


# ---- Pelgan, the shopkeeper of Dashvel: stout, a fez, a moustache, a red waistcoat --------

def pelgan(frame, pose="stand", size=(GRID, GRID)):
    p, swing, lift = begin(frame, pose)
    cx = 15
    hip = 22 + lift
    shirt, vest, trousers = 0xD8DCE4, 0xA83030, 0x5A4030
    legs(p, cx, hip, swing, trousers, boot=0x3A2418)
    back, front = person_arms(pose, frame, (cx, 14 + lift), swing, rest=(3, 8))
    if pose == "stand":   # rubbing his hands over the belly
        rub = frame % 2
        back, front = (cx + 4, 19 + lift - rub), (cx + 5, 19 + lift + rub - 1)
    arm(p, (cx - 1, 14 + lift), back, art.shade(shirt, 0.8))
    # the belly: a round body in the shirt, the waistcoat open over it
    p.oval([cx - 6, 12 + lift, cx + 6, hip + 2], shirt)
    p.poly([(cx - 6, 15 + lift), (cx - 3, 12 + lift), (cx - 1, 12 + lift), (cx - 2, hip + 1),
            (cx - 5, hip)], vest)
    p.poly([(cx + 5, 15 + lift), (cx + 2, 12 + lift), (cx + 1, 12 + lift), (cx + 2, hip + 1),
            (cx + 5, hip)], vest)
    p.line([(cx - 5, hip - 1), (cx + 5, hip - 1)], 0xD0A030)  # the belt
    p.dot(cx + 2, 16 + lift, 0xE0C060)
    hy = 7 + lift
    head(p, cx + 1, hy, r=4)
    p.rect([cx - 3, hy - 1, cx - 2, hy + 2], 0x302018, 0)  # the hair left at the sides
    p.line([(cx + 2, hy + 2), (cx + 5, hy + 2)], 0x302018)  # the moustache
    p.dot(cx + 5, hy + 3, 0x302018)
    p.dot(cx + 5, hy + 1, art.shade(SKIN, 0.85))  # nose
    mouth(p, cx + 3, hy + 3, pose, frame)
    # the fez, its tassel swinging as he goes
    p.poly([(cx - 2, hy - 3), (cx + 4, hy - 3), (cx + 3, hy - 8), (cx - 1, hy - 8)], 0xB02828)
    tx = cx - 2 - (frame % 2 if pose == "walk" else 0)
    p.line([(cx + 1, hy - 8), (tx - 1, hy - 5)], 0x202020)
    p.dot(tx - 1, hy - 4, 0xE0C040)
    if pose == "stand":   # the elbow out, the hands together on the belly
        p.line([(cx + 1, 14), (cx + 6, 17), front], shirt, 2)
        p.rect([front[0], front[1], front[0] + 1, front[1] + 1], SKIN, 0)
    else:
        arm(p, (cx + 1, 14 + lift), front, shirt)
    if pose == "give":    # a coin on the palm
        p.dot(front[0] + 1, front[1] - 1, 0xF0D040)
    return fit(p.im, size)


# ---- Ressa, the fisherman of Emberwick: a sou'wester, an oilskin, boots, his rod ---------

def ressa(frame, pose="walk", size=(GRID, GRID)):
    p, swing, lift = begin(frame, pose)
    cx = 16
    hip = 22 + lift
    oil, boots = 0xE8C030, 0x304850
    legs(p, cx, hip, swing, 0x404858, boot=boots)
    # wellingtons to mid-shin
    for x0, s in ((cx - 2, -swing), (cx + 1, swing)):
        foot = x0 + s
        p.line([(foot + (x0 - foot) * 0.55, 26 + lift // 2), (foot, FOOT - 1)],
               boots if x0 > cx else art.shade(boots, 0.75), 3)
    sx, sy = cx, 13 + lift
    back, front = person_arms(pose, frame, (sx, sy), swing, rest=(3, 8))
    arm(p, (sx - 1, sy), back, art.shade(oil, 0.75))
    # the oilskin coat, flared to the knee
    p.poly([(cx - 5, sy - 1), (cx + 4, sy - 1), (cx + 6, 25 + lift), (cx - 6, 25 + lift)], oil)
    p.line([(cx + 1, sy + 1), (cx + 2, 24 + lift)], art.shade(oil, 0.6))
    for y in (sy + 3, sy + 6, sy + 9):
        p.dot(cx + 3, y, 0x404040)
    hy = 8 + lift
    head(p, cx, hy)
    p.poly([(cx - 1, hy + 1), (cx, hy + 1), (cx + 1, hy + 3), (cx + 4, hy + 3), (cx + 2, hy + 5),
            (cx - 1, hy + 4)], 0xB8B8B8, 0)   # grey whiskers round the jaw
    mouth(p, cx + 2, hy + 3, pose, frame)
    # the sou'wester: a crown and a brim that slopes down behind
    p.oval([cx - 4, hy - 6, cx + 4, hy], oil)
    p.poly([(cx - 8, hy + 2), (cx - 5, hy - 2), (cx + 6, hy - 2), (cx + 7, hy - 1), (cx - 4, hy + 1)],
           art.shade(oil, 0.9))
    # the rod over the shoulder, its line swinging from the tip
    if pose != "give":
        grip = (front[0], front[1]) if pose != "walk" else (sx + 3, sy + 2)
        tip = (grip[0] - 14, grip[1] - 15)
        p.line([grip, tip], 0x8A6030)
        sway = (0, 1, 0, -1)[frame % 4]
        p.line([tip, (tip[0] - 1 + sway, tip[1] + 9)], 0xD0D0D0)
        p.dot(tip[0] - 1 + sway, tip[1] + 10, 0xE04040)
        if pose == "walk":
            front = (sx + 3, sy + 2)
    arm(p, (sx + 1, sy), front, oil)
    if pose == "give":    # the blade he fished up, held out flat
        p.line([(front[0] + 1, front[1]), (front[0] + 8, front[1] - 2)], 0xE0E8F0, 2)
    return fit(p.im, size)


# ---- Sorvik, the hermit of Quolmar: wild hair and beard, no hat (the brute ate it), a crook -

def sorvik(frame, pose="stand", size=(GRID, GRID)):
    p, swing, lift = begin(frame, pose)
    cx = 15
    stretch = pose == "yawn"
    if stretch:   # he rises on his toes for the stretch's middle two frames
        lift = (0, -1, -1, 0)[frame % 4]
    hip = 22 + lift
    tunic, rope = 0x7A6038, 0xC8B070
    legs(p, cx, hip, swing, 0x6A5A40)
    for x0, s in ((cx - 2, -swing), (cx + 1, swing)):   # bare feet
        p.line([(x0 + s, FOOT), (x0 + s + 2, FOOT)], SKIN)
    sx, sy = cx, 14 + lift
    back, front = person_arms(pose, frame, (sx, sy), swing, rest=(5, 7))
    if stretch:   # both arms up over the head, the elbows out
        up = (0, 2, 2, 0)[frame % 4]
        back, front = (sx - 3, sy - 11 - up), (sx + 3, sy - 11 - up)
    elif pose == "stand":
        front = (sx + 5, sy + 3)
    # bare arms: the tunic has no sleeves
    stretched_arm(p, (sx - 1, sy), back, -6 if stretch else 0, art.shade(SKIN, 0.75))
    # the patched tunic, ragged at the hem
    p.poly([(cx - 4, sy - 1), (cx + 4, sy - 1), (cx + 5, 24 + lift), (cx + 3, 25 + lift),
            (cx + 1, 24 + lift), (cx - 1, 25 + lift), (cx - 3, 24 + lift), (cx - 5, 25 + lift)], tunic)
    p.rect([cx - 2, sy + 3, cx, sy + 5], 0x5A7040, 0)   # the patch
    p.line([(cx - 4, hip - 1), (cx + 4, hip - 1)], rope)
    p.dot(cx + 4, hip, rope)
    hy = 8 + lift
    head(p, cx, hy)
    # wild grey-brown hair standing up, a bushy beard
    hair, beard = 0x7A6850, 0xA8A498
    p.poly([(cx - 5, hy + 2), (cx - 6, hy - 1), (cx - 5, hy - 3), (cx - 6, hy - 5), (cx - 3, hy - 5),
            (cx - 3, hy - 7), (cx - 1, hy - 5), (cx + 1, hy - 7), (cx + 2, hy - 5), (cx + 4, hy - 6),
            (cx + 4, hy - 3), (cx + 1, hy - 3), (cx - 2, hy - 2), (cx - 3, hy + 1)], hair, 0.7)
    p.poly([(cx - 1, hy + 2), (cx + 4, hy + 2), (cx + 3, hy + 7), (cx, hy + 6)], beard, 0.7)
    if stretch and frame % 4 in (1, 2):   # the yawn
        p.rect([cx + 2, hy + 2, cx + 3, hy + 3], 0x602020, 0)
        p.dot(cx + 2, hy, art.shade(SKIN, 0.6))
    else:
        mouth(p, cx + 3, hy + 2, pose, frame)
    # the crook, leaned on as he stands, carried as he walks
    if not stretch:
        top = sy - 12 if pose != "walk" else sy - 11
        sxk = front[0] + 1
        p.line([(sxk, top + 2), (sxk, FOOT)], 0x8A6A40, 1 if pose == "walk" else 2)
        p.line([(sxk, top + 2), (sxk - 1, top), (sxk - 3, top), (sxk - 4, top + 2)], 0x8A6A40)
    stretched_arm(p, (sx + 3, sy), front, 4 if stretch else 0, art.shade(SKIN, 0.92))
    return fit(p.im, size)


# ---- the fish lady of Emberwick: a headscarf, an apron, hands on her hips, a fish ---------

def fish_lady(frame, pose="stand", size=(GRID, GRID)):
    p, swing, lift = begin(frame, pose)
    cx = 16
    dress, apron, scarf = 0x3A6A90, 0xF8F8F8, 0xC03838
    # the long skirt, its hem swaying; her feet show under it as she walks
    sway = swing // 3
    if pose == "walk":
        hem_feet(p, cx, swing, 0x402820)
    p.poly([(cx - 4, 18 + lift), (cx + 4, 18 + lift), (cx + 7 + sway, FOOT - 1), (cx - 7 + sway, FOOT - 1)],
           dress)
    p.poly([(cx, 19 + lift), (cx + 4, 19 + lift), (cx + 6 + sway, FOOT - 3), (cx + 1 + sway, FOOT - 3)],
           apron, 0.75)
    sx, sy = cx, 13 + lift
    if pose != "stand":
        back, front = person_arms(pose, frame, (sx, sy), swing, rest=(3, 8))
        arm(p, (sx - 1, sy), back, art.shade(dress, 0.8))
    p.rect([cx - 4, sy - 1, cx + 4, 19 + lift], dress)
    p.rect([cx + 1, sy + 1, cx + 3, 19 + lift], apron, 0.75)
    p.line([(cx + 2, 20 + lift), (cx + 3 + sway, FOOT - 4)], 0x80A8D0)   # the apron's stripe
    hy = 8 + lift
    if pose == "stand":
        # hands on her hips: the elbows out either side
        bob = frame % 2
        p.line([(cx - 3, sy), (cx - 7, sy + 3 + bob), (cx - 4, sy + 6)], art.shade(SKIN, 0.9), 2)
        p.line([(cx + 3, sy), (cx + 7, sy + 3 + bob), (cx + 4, sy + 6)], SKIN, 2)
        front = None
    # the bun under a knotted headscarf
    p.oval([cx - 6, hy - 4, cx - 2, hy], 0x6A4028)
    head(p, cx, hy)
    p.poly([(cx - 5, hy), (cx - 4, hy - 4), (cx, hy - 6), (cx + 4, hy - 4), (cx + 5, hy - 1),
            (cx - 1, hy - 2)], scarf)
    for x, y in ((cx - 2, hy - 4), (cx + 2, hy - 4)):
        p.dot(x, y, 0xF0F0F0)
    p.line([(cx - 5, hy - 1), (cx - 7, hy + 2)], scarf, 2)   # the knot's ends
    p.line([(cx + 1, hy + 3), (cx + 3, hy + 3)], 0x803030)     # a scowl
    mouth(p, cx + 3, hy + 2, pose, frame)
    if front is not None:
        arm(p, (sx + 2, sy), front, art.shade(dress, 1.25))
        if pose in ("walk", "give"):   # a fish by the tail
            fx, fy = front[0] + 1, front[1] + 2
            p.poly([(fx - 1, fy - 1), (fx + 1, fy - 1), (fx, fy + 1)], 0x8090A0, 0)
            p.oval([fx - 2, fy + 1, fx + 2, fy + 7], 0xA0B0C0, 0.6)
            p.dot(fx + 1, fy + 6, EYE)
        elif pose == "talk":            # a wagging finger
            p.dot(front[0] + 1, front[1] - 1, SKIN)
    return fit(p.im, size)


# ---- Yarsim, the wizard: a tall starry hat, a long beard, a robe to the ground, a staff ---

def yarsim(frame, pose="walk", size=(GRID, GRID)):
    p, swing, lift = begin(frame, pose)
    cx = 15
    robe, star = 0x3848A8, 0xF0D860
    sway = swing // 2
    for s in (-swing, swing):   # the toes under the hem
        if pose == "walk" and s > 0:
            p.rect([cx + 2 + s, FOOT - 1, cx + 4 + s, FOOT], 0x503020, 0)
    sx, sy = cx, 14 + lift
    back, front = person_arms(pose, frame, (sx, sy), swing, rest=(4, 6))
    arm(p, (sx - 1, sy), back, art.shade(robe, 0.7))
    p.poly([(cx - 3, sy - 2), (cx + 3, sy - 2), (cx + 7 + sway, FOOT), (cx - 7 + sway, FOOT)], robe)
    p.line([(cx - 5 + sway, FOOT - 1), (cx + 5 + sway, FOOT - 1)], star)   # the hem's trim
    for x, y in ((cx - 3, 22), (cx + 3, 26), (cx - 1, 28)):
        p.dot(x + sway // 2, y + lift, star)
    hy = 9 + lift
    head(p, cx, hy)
    # the long white beard down the chest
    beard = 0xE8E8F0
    p.poly([(cx - 1, hy + 1), (cx + 4, hy + 1), (cx + 4, hy + 6), (cx + 2, hy + 11), (cx, hy + 7)], beard, 0.7)
    p.line([(cx, hy - 1), (cx + 3, hy - 1)], beard)   # the brows
    mouth(p, cx + 3, hy + 2, pose, frame)
    # the hat: a wide brim and a tall crown whose tip droops back
    p.poly([(cx - 7, hy - 2), (cx + 7, hy - 2), (cx + 5, hy - 4), (cx - 5, hy - 4)], robe)
    droop = (0, 0, 1, 1)[frame % 4] if pose == "walk" else 0
    p.poly([(cx - 4, hy - 3), (cx + 4, hy - 3), (cx + 1, hy - 10), (cx - 3, hy - 13 - droop),
            (cx - 2, hy - 9)], robe)
    p.dot(cx, hy - 6, star)
    p.dot(cx + 2, hy - 4, star)
    # the staff with its glowing stone
    top = front[1] - 8
    p.line([(front[0] + 1, top), (front[0] + 1, min(FOOT, front[1] + 14))], 0x7A5030, 1)
    glow = (0, 1, 2, 1)[frame % 4]
    p.oval([front[0] - 1, top - 3, front[0] + 3, top + 1], 0x80E0FF, 0.6)
    p.dot(front[0] + 1, top - 1 - (glow > 1), 0xFFFFFF)
    arm(p, (sx + 1, sy), front, robe)
    return fit(p.im, size)


# ---- Tessik, the lighthouse keeper: a peaked cap, a pea coat, white whiskers, his lantern -

def tessik(frame, pose="stand", size=(GRID, GRID)):
    p, swing, lift = begin(frame, pose)
    cx = 15
    coat = 0x283868
    hip = 22 + lift
    legs(p, cx, hip, swing, 0x383840, boot=0x202020)
    sx, sy = cx, 13 + lift
    back, front = person_arms(pose, frame, (sx, sy), swing, rest=(3, 9))
    if pose == "stand":   # the lantern held up to look round
        front = (sx + 5, sy - 7 + (frame % 2))
    arm(p, (sx - 1, sy), back, art.shade(coat, 0.75))
    # the double-breasted pea coat, its brass buttons in two rows
    p.poly([(cx - 5, sy - 1), (cx + 5, sy - 1), (cx + 6, 24 + lift), (cx - 5, 24 + lift)], coat)
    for y in (sy + 2, sy + 5, sy + 8):
        p.dot(cx + 1, y, 0xE0B040)
        p.dot(cx + 4, y, 0xE0B040)
    hy = 8 + lift
    head(p, cx, hy)
    whisk = 0xF0F0F0
    p.rect([cx - 4, hy - 2, cx - 3, hy + 1], 0xC8C8C8, 0)   # grey hair under the cap
    p.poly([(cx - 1, hy - 1), (cx, hy - 1), (cx + 1, hy + 3), (cx + 3, hy + 4), (cx - 1, hy + 4)], whisk, 0)
    p.line([(cx + 2, hy + 2), (cx + 4, hy + 2)], whisk)   # mutton chops and a moustache
    mouth(p, cx + 3, hy + 3, pose, frame)
    # the white peaked cap with its black visor
    p.rect([cx - 4, hy - 6, cx + 4, hy - 3], 0xF0F0F0, 0.6)
    p.line([(cx - 4, hy - 3), (cx + 4, hy - 3)], 0x202020)
    p.line([(cx + 3, hy - 2), (cx + 6, hy - 2)], 0x202020)
    p.dot(cx + 1, hy - 5, 0xE0B040)
    arm(p, (sx + 1, sy), front, coat)
    # the oil lantern hangs from his hand, lit, swinging as he goes
    lx, ly = front[0] + 1 + ((0, 1, 0, -1)[frame % 4] if pose == "walk" else 0), front[1] + 2
    p.line([(front[0] + 1, front[1] + 1), (lx, ly)], 0x303030)
    p.rect([lx - 2, ly, lx + 2, ly + 5], 0xFFE890, 0)
    p.rect([lx - 2, ly, lx + 2, ly], 0x404040, 0)
    p.rect([lx - 2, ly + 5, lx + 2, ly + 5], 0x404040, 0)
    p.dot(lx, ly + 3, 0xFF9020)
    return fit(p.im, size)


# ---- Brisell, the smith's daughter: a long braid, a leather apron, a wave --------------------

def dovrins_daughter(frame, pose="stand", size=(GRID, GRID)):
    p, swing, lift = begin(frame, pose)
    cx = 16
    dress, apron, hair = 0x4A8A50, 0x8A5A30, 0xB05020
    sway = swing // 3
    if pose == "walk":
        hem_feet(p, cx, swing, 0x402818)
    else:
        p.rect([cx - 3, FOOT - 1, cx + 2, FOOT], 0x402818, 0)
    # a knee-long dress over stockings, the leather apron over it
    p.line([(cx - 2, 25), (cx - 2 - swing // 2, FOOT - 1)], 0x6A5048, 2)
    p.line([(cx + 1, 25), (cx + 1 + swing // 2, FOOT - 1)], 0x6A5048, 2)
    sx, sy = cx, 15 + lift
    back, front = person_arms(pose, frame, (sx, sy), swing, rest=(3, 7))
    if pose == "wave":
        wave = (0, 1, 2, 1)[frame % 4]
        front = (sx + 3 + wave, sy - 8)
    elif pose == "stand":   # the hands clasped in front
        back, front = (sx + 2, sy + 6), (sx + 3, sy + 6)
    arm(p, (sx - 1, sy), back, art.shade(dress, 0.75))
    p.poly([(cx - 4, sy - 1), (cx + 3, sy - 1), (cx + 6 + sway, 26 + lift), (cx - 6 + sway, 26 + lift)], dress)
    p.poly([(cx, sy + 1), (cx + 3, sy + 1), (cx + 5 + sway, 25 + lift), (cx + 1 + sway, 25 + lift)], apron, 0.6)
    p.line([(cx - 3, sy + 4), (cx + 3, sy + 4)], art.shade(apron, 0.7))
    hy = 10 + lift
    # the braid down her back, swinging as she goes
    bs = -swing // 3
    p.line([(cx - 3, hy), (cx - 5 + bs, hy + 8)], hair, 2)
    p.dot(cx - 5 + bs, hy + 9, 0xE0C040)
    head(p, cx, hy)
    p.poly([(cx - 4, hy), (cx - 4, hy - 3), (cx - 1, hy - 5), (cx + 3, hy - 4), (cx + 4, hy - 2),
            (cx + 1, hy - 2), (cx - 2, hy + 1)], hair, 0.7)
    p.dot(cx + 3, hy + 2, 0xE09080)   # a rosy cheek
    mouth(p, cx + 3, hy + 3, pose, frame)
    arm(p, (sx + 1, sy), front, art.shade(dress, 1.15))
    return fit(p.im, size)


# ---- Fentiro, the astronomer: tall and thin, a cap, a long coat, his telescope --------------

def fentiro(frame, pose="stand", size=(GRID, GRID)):
    p, swing, lift = begin(frame, pose)
    cx = 15
    coat, brass = 0x504080, 0xD0A040
    hip = 24 + lift
    legs(p, cx, hip, swing, 0x303038, boot=0x201818, gap=1, w=2)
    sx, sy = cx, 12 + lift
    back, front = person_arms(pose, frame, (sx, sy), swing, rest=(3, 9))
    arm(p, (sx - 1, sy), back, art.shade(coat, 0.75))
    # the long coat to the shin, split behind as he walks
    p.poly([(cx - 4, sy - 1), (cx + 3, sy - 1), (cx + 5, 27 + lift), (cx - 5 - (swing != 0), 27 + lift)], coat)
    p.dot(cx + 2, sy + 2, 0xF0F0C0)   # the crescent pin
    p.dot(cx + 1, sy + 3, 0xF0F0C0)
    hy = 7 + lift
    head(p, cx, hy, r=4)
    # round spectacles and a grey goatee
    p.d.rectangle([cx + 1, hy - 1, cx + 3, hy + 1], outline=art.rgb(0xC8D0E0))
    p.dot(cx + 2, hy, EYE)
    p.poly([(cx + 1, hy + 3), (cx + 4, hy + 3), (cx + 2, hy + 6)], 0xA0A0A8, 0.7)
    mouth(p, cx + 3, hy + 2, pose, frame)
    # the round cap with its little button
    p.oval([cx - 5, hy - 6, cx + 4, hy - 2], 0x8A2A40)
    p.dot(cx - 1, hy - 7, 0x8A2A40)
    looking = pose == "stand"
    if looking:   # the telescope to his eye, aimed at the sky
        ex, ey = cx + 3, hy
        tilt = frame % 4 in (2, 3)
        p.line([(ex, ey), (ex + 8, ey - 7 - tilt)], brass, 3)
        p.line([(ex + 6, ey - 5 - tilt), (ex + 9, ey - 8 - tilt)], art.shade(brass, 0.7), 3)
        front = (ex + 2, ey + 2)
        arm(p, (sx + 1, sy), front, coat)
    else:
        arm(p, (sx + 1, sy), front, coat)
        if pose == "walk":   # carried under the arm
            p.line([(cx - 4, sy + 4), (cx + 8, sy + 2)], brass, 2)
            p.dot(cx + 8, sy + 2, art.shade(brass, 0.6))
    return fit(p.im, size)


# ---- Jorla of Presklin: bundled in fur against the cold, her scarf blowing, shivering ------

def jorla(frame, pose="stand", size=(GRID, GRID)):
    p, swing, lift = begin(frame, pose)
    cx = 16
    shiver = (0, 1, 0, -1)[frame % 4] if pose == "stand" else 0
    cx += shiver
    coat, fur, scarf = 0xB03830, 0xF0EEE8, 0x40A0C0
    hip = 24 + lift
    legs(p, cx, hip, swing, 0x503830, boot=0x603820)
    sx, sy = cx, 14 + lift
    back, front = person_arms(pose, frame, (sx, sy), swing, rest=(3, 7))
    if pose == "stand":   # hugging herself
        back, front = (sx + 3, sy + 3), (sx + 4, sy + 5)
    arm(p, (sx - 2, sy + 1), back, art.shade(coat, 0.75), skin=art.shade(scarf, 0.8))
    # a wide padded coat with a fur hem
    p.poly([(cx - 5, sy - 1), (cx + 5, sy - 1), (cx + 7, 25 + lift), (cx - 7, 25 + lift)], coat)
    p.rect([cx - 7, 24 + lift, cx + 7, 26 + lift], fur, 0.75)
    hy = 9 + lift
    head(p, cx, hy)
    p.dot(cx + 3, hy + 2, 0xE06060)   # a red nose
    # the scarf, its end blowing behind
    p.rect([cx - 4, hy + 3, cx + 4, hy + 5], scarf, 0.6)
    flap = (0, 1, 2, 1)[frame % 4]
    p.poly([(cx - 4, hy + 4), (cx - 9, hy + 3 + flap), (cx - 9, hy + 5 + flap), (cx - 4, hy + 6)], scarf, 0.6)
    p.dot(cx - 7, hy + 4 + flap, 0xF0F0F0)
    # the round fur hat with ear flaps
    p.oval([cx - 5, hy - 7, cx + 5, hy - 1], fur, 0.7)
    p.rect([cx - 5, hy - 2, cx - 3, hy + 2], fur, 0.7)
    mouth(p, cx + 3, hy + 2, pose, frame)
    if pose == "stand" and frame % 2:   # her breath in the cold
        p.dot(cx + 6, hy + 1, 0xFFFFFF, 180)
        p.dot(cx + 7, hy, 0xFFFFFF, 120)
    arm(p, (sx + 1, sy + 1), front, coat, skin=scarf)
    if pose == "give":   # a steaming mug
        p.rect([front[0] + 1, front[1] - 3, front[0] + 3, front[1]], 0xC08040, 0.6)
        p.dot(front[0] + 2, front[1] - 5 - frame % 2, 0xFFFFFF, 160)
    return fit(p.im, size)


# ---- Iseth, the widow of Caldry: in black, a veil, a handkerchief to her eyes -------------

def iseth(frame, pose="stand", size=(GRID, GRID)):
    p, swing, lift = begin(frame, pose)
    cx = 16
    sob = (0, 1, 0, 1)[frame % 4] if pose == "stand" else 0
    black, veil = 0x302838, 0x504860
    sway = swing // 3
    if pose == "walk":
        p.rect([cx + 1 + swing, FOOT - 1, cx + 3 + swing, FOOT], 0x181818, 0)
    # a narrow black dress to the floor
    sx, sy = cx, 13 + sob
    p.poly([(cx - 4, sy), (cx + 3, sy), (cx + 5 + sway, FOOT), (cx - 5 + sway, FOOT)], black, 0.6)
    p.line([(cx - 4 + sway, FOOT - 2), (cx + 4 + sway, FOOT - 2)], 0x605870)
    hy = 8 + sob + lift
    # the grey bun under the widow's veil that falls behind
    p.poly([(cx - 3, hy - 4), (cx + 2, hy - 5), (cx - 2, hy + 7), (cx - 6, hy + 8)], veil, 0.7)
    head(p, cx, hy, eye=pose != "stand")
    p.poly([(cx - 4, hy - 1), (cx - 3, hy - 4), (cx + 2, hy - 5), (cx + 4, hy - 3), (cx - 1, hy - 2)], 0x909098, 0.7)
    p.line([(cx - 4, hy - 3), (cx + 3, hy - 5)], black, 2)   # the veil's band
    p.line([(cx + 2, hy + 3), (cx + 3, hy + 3)], 0x905050)   # the mouth turned down
    if pose == "stand":
        # the handkerchief to her eye, and a tear that falls
        p.rect([cx + 2, hy - 1, cx + 4, hy + 1], 0xF4F4F4, 0.8)
        p.line([(cx + 1, sy + 1), (cx + 3, hy + 2)], black, 2)
        tear = frame % 4
        p.dot(cx + 5, hy + 1 + 2 * tear, 0x80C0FF)
    else:
        back, front = person_arms(pose, frame, (sx, sy), swing, rest=(3, 8))
        arm(p, (sx + 1, sy), front, black)
        if pose == "give":   # her late husband's canteen
            p.oval([front[0], front[1] - 3, front[0] + 4, front[1] + 1], 0x807060, 0.6)
        else:
            p.rect([front[0], front[1] + 2, front[0] + 1, front[1] + 3], 0xF4F4F4, 0)
    return fit(p.im, size)


# ---- Emrit on Presklin's summit: a monk's habit and a bald crown, reading his book ---------

def emrit(frame, pose="stand", size=(GRID, GRID)):
    p, swing, lift = begin(frame, pose)
    cx = 15
    habit, cord = 0x7A5A3A, 0xE0D0A0
    sway = swing // 3
    if pose == "walk":
        hem_feet(p, cx, swing, SKIN)   # sandalled
    else:
        p.rect([cx + 1, FOOT - 1, cx + 4, FOOT], 0x5A3A20, 0)
    sx, sy = cx, 14 + lift
    p.poly([(cx - 5, sy - 1), (cx + 4, sy - 1), (cx + 6 + sway, FOOT - 1), (cx - 6 + sway, FOOT - 1)], habit)
    p.line([(cx - 4, sy + 7), (cx + 5, sy + 7)], cord)
    p.line([(cx + 3, sy + 7), (cx + 3, sy + 12)], cord)
    # the hood lying on his shoulders
    p.oval([cx - 6, sy - 4, cx + 2, sy + 2], art.shade(habit, 0.85))
    hy = 9 + lift
    head(p, cx + 1, hy)
    p.line([(cx - 3, hy - 1), (cx - 2, hy + 2), (cx, hy + 3)], 0xE8E8E8)   # a white fringe round the crown
    p.dot(cx + 1, hy - 3, 0xFFF0E0)                              # the crown's shine
    p.line([(cx + 2, hy - 2), (cx + 4, hy - 2)], 0xE8E8E8)      # bushy brows
    mouth(p, cx + 4, hy + 2, pose, frame)
    if pose == "stand":
        # the open book held up, a page turning on the last frame
        bx, by = cx + 4, sy + 2
        p.poly([(bx, by), (bx + 3, by - 1), (bx + 6, by), (bx + 6, by + 4), (bx + 3, by + 3), (bx, by + 4)],
               0xF0E8D0, 0.6)
        p.line([(bx + 3, by - 1), (bx + 3, by + 3)], 0x8A3A3A)
        if frame % 4 == 3:
            p.line([(bx + 3, by - 1), (bx + 5, by - 4)], 0xF8F0E0)
        p.dot(bx + 1, by + 1, 0x808080)
        p.dot(bx + 5, by + 1, 0x808080)
        arm(p, (sx + 1, sy), (bx - 1, by + 3), habit)
    else:
        back, front = person_arms(pose, frame, (sx, sy), swing, rest=(3, 8))
        arm(p, (sx + 1, sy), front, habit)
        if pose == "walk":   # the book shut under the arm
            p.rect([cx - 1, sy + 6, cx + 2, sy + 8], 0x8A3A3A, 0.6)
            p.line([(cx, sy + 7), (cx + 2, sy + 7)], 0xF0E8D0)
    return fit(p.im, size)


# ---- Dovrin, the smith of Wrenscar: burly, bald, a black beard, an apron, his hammer -------

def dovrin(frame, pose="stand", size=(GRID, GRID)):
    p, swing, lift = begin(frame, pose)
    cx = 15
    shirt, apron, iron = 0xD8CCB0, 0x6A4028, 0x505058
    hip = 22 + lift
    legs(p, cx, hip, swing, 0x3A3030, boot=0x201810, gap=3, w=4)
    sx, sy = cx, 13 + lift
    chained = pose == "chained"
    tug = (0, -1, 0, 1)[frame % 4] if chained else 0
    back, front = person_arms(pose, frame, (sx, sy), swing, rest=(5, 8))
    if chained:   # the wrists shackled together in front, tugging at the chain
        back, front = (sx + 4, sy + 7 + tug), (sx + 5, sy + 7 + tug)
    elif pose in ("stand", "walk"):   # the hammer on his shoulder
        front = (sx + 3, sy + 1)
    elif pose == "talk":               # the hammer raised to strike
        front = (sx + 4, sy - 5)
    arm(p, (sx - 2, sy), back, art.shade(SKIN, 0.85), w=3)
    # broad shoulders, a barrel chest and the leather apron
    p.poly([(cx - 5, sy - 1), (cx + 6, sy - 1), (cx + 5, hip), (cx - 4, hip)], shirt)
    p.poly([(cx - 3, sy + 2), (cx + 5, sy + 2), (cx + 6, hip + 4), (cx - 4, hip + 4)], apron, 0.6)
    p.dot(cx + 3, sy + 5, 0xC0A060)
    hy = 8 + lift
    head(p, cx, hy)
    p.dot(cx - 1, hy - 3, 0xFFF0E0)   # a bald shine
    beard = 0x3A2418
    p.poly([(cx, hy + 1), (cx + 1, hy + 2), (cx + 4, hy + 2), (cx + 4, hy + 5), (cx + 1, hy + 7),
            (cx - 1, hy + 4)], beard, 0.8)   # the black beard
    p.line([(cx + 1, hy - 2), (cx + 3, hy - 2)], beard)
    mouth(p, cx + 3, hy + 3, pose, frame)
    arm(p, (sx + 2, sy), front, SKIN, w=3)
    if chained:
        # the shackles, and the chain from them to a ring in the floor
        p.rect([front[0] - 1, front[1] - 1, front[0] + 2, front[1] + 1], iron, 0.6)
        x, y = front[0], front[1] + 2
        while y < FOOT - 1:
            p.dot(x + (y // 2) % 2, y, 0x909098)
            y += 1
        p.rect([x - 2, FOOT - 1, x + 3, FOOT], iron, 0.6)
    elif pose == "give":   # the reforged blade held out on both palms
        p.line([(front[0] - 3, front[1]), (front[0] + 7, front[1] - 1)], 0xF0F0FF, 2)
    else:
        # the hammer's haft from his fist, its head behind his shoulder (or above, raised)
        hx, hyh = (cx - 7, sy - 4) if pose != "talk" else (front[0] - 1, front[1] - 7)
        p.line([(front[0] + 1, front[1]), (hx, hyh)], 0x8A6030, 2)
        p.rect([hx - 3, hyh - 2, hx + 2, hyh + 1], iron, 0.6)
    return fit(p.im, size)


# ---- the fairies of Quillmere falls: small, winged, hovering; two sisters -----------------

def fairy(frame, pose, size, dress, hair, wing, wings, hair_style):
    p = Pen()
    cx, cy = 16, 15
    bob = (0, -1, -1, 0)[frame % 4]
    flap = frame % 4
    y = cy + bob
    # the wings behind, beating: up, level, down, level
    lift = (-4, -1, 2, -1)[flap]
    if wings == "butterfly":
        p.poly([(cx - 1, y - 1), (cx - 7, y - 6 + lift), (cx - 9, y - 1 + lift // 2), (cx - 2, y + 1)], wing, 0.6, 170)
        p.poly([(cx - 1, y + 1), (cx - 6, y + 4 + lift // 3), (cx - 3, y + 5)], wing, 0.6, 170)
    else:   # long narrow wings, one pair above the other
        p.poly([(cx - 1, y - 1), (cx - 10, y - 4 + lift), (cx - 9, y - 2 + lift), (cx - 1, y)], wing, 0.6, 170)
        p.poly([(cx - 1, y + 1), (cx - 8, y + 2 + lift // 2), (cx - 7, y + 4 + lift // 2), (cx - 1, y + 2)],
               wing, 0.6, 170)
    # a short dress, little legs
    p.line([(cx - 1, y + 5), (cx - 2, y + 8)], SKIN)
    p.line([(cx + 1, y + 5), (cx + 1, y + 8)], SKIN)
    p.poly([(cx - 2, y - 1), (cx + 2, y - 1), (cx + 3, y + 5), (cx - 3, y + 5)], dress, 0.6)
    hy = y - 4
    head(p, cx, hy, r=3)
    p.dot(cx + 2, hy, EYE)
    hair_style(p, cx, hy, hair)
    if pose == "talk":
        p.line([(cx + 1, y), (cx + 5, y - 3 + flap % 2)], SKIN)
    elif pose == "give":
        p.line([(cx + 1, y), (cx + 5, y + 1)], SKIN)
        spark(p, cx + 6, y - 1, 0xFFFFFF)
    else:
        p.line([(cx + 1, y), (cx + 3, y + 3)], SKIN)
    # the sparkles they trail
    for k in range(2):
        t = (frame + 2 * k) % 4
        p.dot(cx - 4 - t, y + 9 - t + 2 * k, 0xFFF8C0, 230 - 50 * t)
    return fit(p.im, size, hover=True)


def _long_hair(p, cx, hy, hair):
    p.poly([(cx - 3, hy + 1), (cx - 3, hy - 2), (cx, hy - 3), (cx + 3, hy - 2), (cx - 1, hy - 1),
            (cx - 1, hy + 4), (cx - 3, hy + 5)], hair, 0.7)


def _bun(p, cx, hy, hair):
    p.poly([(cx - 3, hy), (cx - 2, hy - 3), (cx + 2, hy - 3), (cx + 3, hy - 1), (cx - 1, hy - 1)], hair, 0.7)
    p.oval([cx - 3, hy - 6, cx, hy - 3], hair, 0.7)


def fairy_a(frame, pose="fly", size=(GRID, GRID)):
    return fairy(frame, pose, size, 0xF080C0, 0xF0D040, 0xF8C0F0, "butterfly", _long_hair)


def fairy_b(frame, pose="fly", size=(GRID, GRID)):
    return fairy(frame, pose, size, 0x50C0A0, 0x402860, 0xB0F0F0, "dragonfly", _bun)


# ---- Mevunda the crone: bent double, a shawl over her head, a hooked nose, her stick -------

def crone(frame, pose="stand", size=(GRID, GRID)):
    p, swing, lift = begin(frame, pose)
    cx = 14
    shawl, skirt = 0x6A4A7A, 0x3A3040
    cackle = (0, 1, 0, 1)[frame % 4] if pose in ("stand", "talk") else 0
    sway = swing // 3
    if pose == "walk":
        hem_feet(p, cx, swing, 0x201818, dx=1)
    p.poly([(cx - 4, 20), (cx + 4, 20), (cx + 6 + sway, FOOT), (cx - 6 + sway, FOOT)], skirt, 0.6)
    # the hunched back under the shawl, the head low and forward
    p.poly([(cx - 5, 22), (cx - 6, 17), (cx - 3, 13), (cx + 2, 12 + cackle), (cx + 6, 15 + cackle),
            (cx + 5, 21), (cx + 1, 23)], shawl)
    p.line([(cx - 5, 18), (cx + 4, 19)], art.shade(shawl, 0.7))
    hx, hy = cx + 5, 15 + cackle
    head(p, hx, hy, r=3)
    p.dot(hx + 1, hy - 1, EYE)
    p.poly([(hx + 3, hy - 1), (hx + 5, hy + 1), (hx + 3, hy + 1)], art.shade(SKIN, 0.85), 0)  # the nose
    p.dot(hx + 3, hy + 2, 0x80A060)   # the wart
    if pose in ("stand", "talk") and frame % 2:
        p.line([(hx + 1, hy + 2), (hx + 2, hy + 2)], 0x602020)   # heh heh
    # the hood of the shawl over the head
    p.poly([(hx - 4, hy + 2), (hx - 4, hy - 2), (hx - 1, hy - 4), (hx + 2, hy - 4), (hx + 3, hy - 2),
            (hx, hy - 2), (hx - 1, hy + 1)], art.shade(shawl, 0.9))
    p.line([(hx - 1, hy - 3), (hx - 3, hy + 3)], 0xC0C0C8)   # grey wisps
    # the crooked stick, tapped on the ground
    tap = (0, 0, 1, 0)[frame % 4] if pose == "stand" else 0
    gx = cx + 9 + (swing // 2 if pose == "walk" else 0)
    if pose in ("talk", "give"):
        front = (hx + 4, hy + 4) if pose == "talk" else (hx + 5, hy + 7)
        arm(p, (cx + 3, 17), front, shawl)
        if pose == "talk":   # a bony finger raised
            p.dot(front[0] + 1, front[1] - 1, SKIN)
        p.line([(cx + 7, 22), (cx + 8, FOOT)], 0x6A4A2A, 2)
    else:
        p.line([(gx, 19 - tap), (gx + 1, FOOT - tap)], 0x6A4A2A, 2)
        p.line([(gx, 19 - tap), (gx - 2, 18 - tap)], 0x6A4A2A, 2)
        arm(p, (cx + 3, 17), (gx - 1, 19 - tap), shawl)
    return fit(p.im, size)


# ---- Ilvane of the Wexmoor caves: tall and cold, white hair, an ice crown, a high collar ---

def ilvane(frame, pose="stand", size=(GRID, GRID)):
    p, swing, lift = begin(frame, pose)
    cx = 16
    gown, ice, hair = 0x6088C0, 0xC0F0FF, 0xF0F8FF
    skin = 0xF0D8E0
    sway = swing // 3
    # the frost at her hem
    mist = frame % 4
    for k in range(3):
        p.dot(cx - 6 + 5 * k + (mist + k) % 3, FOOT - (mist + k) % 2, 0xFFFFFF, 140)
    # a straight gown to the floor, a cape from the shoulders
    p.poly([(cx - 2, 11), (cx - 7, FOOT), (cx - 3, FOOT)], 0x304878)
    p.poly([(cx - 3, 11 + lift), (cx + 3, 11 + lift), (cx + 5 + sway, FOOT), (cx - 5 + sway, FOOT)], gown)
    p.line([(cx + 1, 14 + lift), (cx + 2 + sway, FOOT - 1)], art.shade(gown, 1.3))
    hy = 6 + lift
    # her long white hair behind, to the waist
    p.poly([(cx - 4, hy - 1), (cx - 1, hy - 3), (cx - 1, hy + 10), (cx - 5, hy + 12)], hair, 0.65)
    head(p, cx, hy, skin, r=4)
    p.dot(cx + 2, hy, 0x3060A0)
    p.poly([(cx - 4, hy), (cx - 3, hy - 3), (cx + 1, hy - 4), (cx + 3, hy - 3), (cx, hy - 2), (cx - 2, hy + 1)],
           hair, 0.65)
    # the crown of ice: three points
    for x, t in ((cx - 2, 3), (cx, 5), (cx + 2, 3)):
        p.line([(x, hy - 3), (x, hy - 3 - t)], ice)
    p.dot(cx, hy - 8, 0xFFFFFF)
    mouth(p, cx + 3, hy + 2, pose, frame)
    # the high stand-up collar, pointed either side
    p.poly([(cx - 5, hy + 2), (cx - 3, hy + 6), (cx + 3, hy + 6), (cx + 5, hy + 2), (cx + 3, hy + 4),
            (cx - 3, hy + 4)], ice, 0.6)
    sx, sy = cx, 12 + lift
    if pose == "stand":   # arms folded, frost glittering round her
        p.line([(cx - 3, sy + 3), (cx + 3, sy + 3)], gown, 2)
        p.line([(cx - 3, sy + 4), (cx + 3, sy + 4)], art.shade(gown, 0.7), 1)
        p.rect([cx + 3, sy + 2, cx + 4, sy + 3], skin, 0)
        gx, gy = [(cx + 7, 8), (cx - 7, 14), (cx + 8, 18), (cx - 8, 6)][frame % 4]
        spark(p, gx, gy, 0xE0F8FF)
    else:
        back, front = person_arms(pose, frame, (sx, sy), swing, rest=(3, 8))
        arm(p, (sx + 1, sy), front, art.shade(gown, 1.25), skin=skin)
        if pose == "give":   # the crystal on her palm, glinting
            p.poly([(front[0] + 1, front[1] - 4), (front[0] + 3, front[1] - 2), (front[0] + 1, front[1]),
                    (front[0] - 1, front[1] - 2)], 0x60E0F0, 0.6)
    return fit(p.im, size)


# ---- Ardwyn the princess: a wide gown, puffed sleeves, golden hair, a tiara ---------------

def ardwyn(frame, pose="stand", size=(GRID, GRID)):
    p, swing, lift = begin(frame, pose)
    cx = 16
    gown, gold, hair = 0xE070A8, 0xF0C830, 0xF0D060
    sway = (0, 1, 0, -1)[frame % 4] if pose == "walk" else 0
    # the bell of the gown, wide at the floor, with a ruffled hem
    p.poly([(cx - 3, 17 + lift), (cx + 3, 17 + lift), (cx + 9 + sway, FOOT), (cx - 9 + sway, FOOT)], gown)
    for x in range(cx - 8, cx + 9, 3):
        p.dot(x + sway, FOOT - 1, 0xFFD0E8)
    p.line([(cx, 19 + lift), (cx + 1 + sway, FOOT - 2)], art.shade(gown, 1.2))
    sx, sy = cx, 13 + lift
    # the long golden hair down her back
    hy = 8 + lift
    p.poly([(cx - 4, hy - 2), (cx, hy - 4), (cx - 1, hy + 9), (cx - 6, hy + 10)], hair, 0.7)
    p.rect([cx - 3, sy - 1, cx + 3, 18 + lift], gown)   # the bodice
    p.oval([cx - 5, sy - 2, cx - 1, sy + 2], art.shade(gown, 1.15))   # puffed sleeves
    head(p, cx, hy)
    p.poly([(cx - 4, hy + 1), (cx - 4, hy - 3), (cx, hy - 5), (cx + 4, hy - 3), (cx + 4, hy - 1),
            (cx, hy - 2), (cx - 2, hy + 2)], hair, 0.7)
    # the tiara with its gem
    p.line([(cx - 2, hy - 5), (cx + 3, hy - 4)], gold)
    p.line([(cx + 1, hy - 5), (cx + 1, hy - 7)], gold)
    p.dot(cx + 1, hy - 6, 0x60C0FF)
    if pose == "stand" and frame % 4 == 3:   # a blink
        p.dot(cx + 2, hy, SKIN)
        p.dot(cx + 2, hy + 1, art.shade(SKIN, 0.6))
    mouth(p, cx + 3, hy + 2, pose, frame)
    p.oval([cx + 1, sy - 2, cx + 5, sy + 2], art.shade(gown, 1.15))
    if pose == "stand":   # the hands folded at the waist
        p.line([(cx + 2, sy + 1), (cx + 3, sy + 4)], SKIN, 2)
        p.rect([cx + 2, sy + 4, cx + 4, sy + 5], SKIN, 0)
    else:
        back, front = person_arms(pose, frame, (sx, sy), swing, rest=(3, 6))
        arm(p, (sx + 3, sy + 1), front, SKIN)
    return fit(p.im, size)


# ---- Ressa's crab: a crab, its claws up, snapping --------------------------------------------

def ressas_crab(frame, pose="stand", size=(GRID, GRID)):
    p = Pen()
    cx = 16
    shell = 0xE05830
    f = frame % 4
    step = (0, 1, 0, -1)[f] if pose == "walk" else 0
    cx += step
    # legs, three a side, bent to the ground
    for k in range(3):
        lift = (f + k) % 2 if pose == "walk" else 0
        for sgn in (-1, 1):
            x0 = cx + sgn * (3 + k)
            x1 = cx + sgn * (6 + 2 * k)
            p.line([(x0, 26), (x1, 26 - lift), (x1 + sgn, FOOT - lift)], art.shade(shell, 0.7))
    # the shell
    p.oval([cx - 7, 21, cx + 7, 29], shell)
    p.line([(cx - 4, 23), (cx + 4, 23)], art.shade(shell, 1.25))
    # the eyes on stalks, looking right
    for x in (cx - 2, cx + 2):
        p.line([(x, 22), (x, 18)], art.shade(shell, 0.7))
        p.oval([x - 1, 16, x + 1, 18], 0xFFFFFF, 0.6)
        p.dot(x + 1, 17, EYE)
    # the claws held up, opening and shutting
    snap = (1, 0, 1, 2)[f] if pose != "walk" else 1
    for sgn in (-1, 1):
        ax = cx + sgn * 7
        p.line([(cx + sgn * 5, 24), (ax, 20)], shell, 2)
        p.oval([ax - 2, 14, ax + 2, 20], shell)
        p.line([(ax - sgn, 13 - snap), (ax + sgn * 2, 15)], art.shade(shell, 0.55))
        p.poly([(ax - 1, 14), (ax + 1, 14), (ax, 16 - snap)], 0x000000, 0, 0)
    return fit(p.im, size)


PAINTERS = {
    "pelgan": pelgan, "ressa": ressa, "sorvik": sorvik, "fish_lady": fish_lady, "yarsim": yarsim,
    "tessik": tessik, "dovrins_daughter": dovrins_daughter, "fentiro": fentiro, "jorla": jorla,
    "iseth": iseth, "emrit": emrit, "dovrin": dovrin, "fairy_a": fairy_a, "fairy_b": fairy_b,
    "crone": crone, "ilvane": ilvane, "ardwyn": ardwyn, "ressas_crab": ressas_crab,
}

PERSON_POSES = ("walk", "stand", "talk", "give")
POSES = {name: PERSON_POSES for name in PAINTERS}
POSES.update({"dovrin": PERSON_POSES + ("chained",), "dovrins_daughter": PERSON_POSES + ("wave",),
              "sorvik": PERSON_POSES + ("yawn",), "fairy_a": ("fly", "talk", "give"),
              "fairy_b": ("fly", "talk", "give"), "ressas_crab": ("stand", "walk")})


def paint(name, frame, pose, size=(GRID, GRID)):
    """The villager name in a pose it has."""
    assert pose in POSES[name], (name, pose)
    return PAINTERS[name](frame, pose, size)
