#!/usr/bin/python3
"""Paints the tile sets of the rooms: one strip of 16x16 frames per look (island/tiles.py names
the frames and their order) and the world map's own set.

tools/make_sprites.py calls tileset_sprites() and writes the strips with the other sprites.
Run alone, this writes a contact sheet of every set for a look at them:
    /usr/bin/python3 tools/make_tiles.py [SHEET.png]
"""

import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from PIL import Image, ImageDraw  # noqa: E402

from island import props  # noqa: E402
from island import tiles  # noqa: E402
from island.pen import Pen, S, blank, mix, rgb, rng_for, shade  # noqa: E402
from island.regions import REGIONS  # noqa: E402


# ---- pictures ---------------------------------------------------------------------------------

def cut(im, cols, rows):
    """The cells of a picture of cols x rows tiles, row by row."""
    return [im.crop((c * S, r * S, c * S + S, r * S + S)) for r in range(rows) for c in range(cols)]


def over(top, bottom):
    out = bottom.copy()
    out.alpha_composite(top)
    return out


def flip(im):
    return im.transpose(Image.FLIP_LEFT_RIGHT)


def mute(im, toward, t):
    """Pulls the picture's colours toward a colour (distance, haze), keeping its alpha."""
    out = im.copy()
    p = out.load()
    tr, tg, tb = (toward >> 16) & 255, (toward >> 8) & 255, toward & 255
    for y in range(out.height):
        for x in range(out.width):
            r, g, b, a = p[x, y]
            if a:
                p[x, y] = (int(r + (tr - r) * t), int(g + (tg - g) * t), int(b + (tb - b) * t), a)
    return out


# ---- the palettes of the looks ------------------------------------------------------------------
# Ground: texture, colours, cap on open tops. Foreground pieces are bright and outlined; the
# backdrop and the back walls are pulled toward the room's background so they stay behind.

PAL = {
    "presklin": dict(
        tex="dirt", base=0x9A6A40, hi=0xB88450, lo=0x74492A, edge=0x4A2E18,
        cap="grass", cap_hi=0x9CE060, cap_mid=0x5CB040, cap_lo=0x3C8030,
        ledge="plank", ledge_col=0xB07A40, ladder="wood", ladder_col=0xA87040,
        spikes=0xB0B4BC, liquid=(0xA0E0F8, 0x4890D0, 0x3070B0),
        door="house", door_col=0x7A4A24, wall_col=0xE8D8B0, timber=0x8A5A30,
        roof=0xC0503C, hill="round", hill_col=0x6AAE60,
        cloud=0xFFFFFF, cloud_lo=0xD8E8F4, leaf=0x4C9A3C, leaf_hi=0x7CC450, leaf_lo=0x2E6A2A,
        trunk=0x7A5030, flower_a=0xE04848, flower_b=0xF0D040, rock=0x9A9AA0,
        window=0x9ACCEC),
    "presklin_house": dict(
        tex="stone", base=0x7A6A58, hi=0x948470, lo=0x5A4C3E, edge=0x2A2018,
        cap="boards", cap_hi=0xC89458, cap_mid=0xA87444, cap_lo=0x6A4424,
        ledge="plank", ledge_col=0xB07A40, ladder="wood", ladder_col=0xB07A40,
        spikes=0xA0A0A8, liquid=(0xA0E0F8, 0x4890D0, 0x3070B0),
        door="wood_in", door_col=0x8A5A30, wall_tex="planks", window=0x9ACCEC,
        curtain=0xC04848, leaf=0x4C9A3C, leaf_hi=0x7CC450, leaf_lo=0x2E6A2A, trunk=0x7A5030,
        flower_a=0xE04848, rock=0x9A9AA0),
    "emberwick": dict(
        tex="basalt", base=0x4A3A36, hi=0x645048, lo=0x30241F, edge=0x1A1210, glow=0xF08A30,
        cap="ash", cap_hi=0x9A8A80, cap_mid=0x7A6A60, cap_lo=0x5A4A44,
        ledge="plank_burnt", ledge_col=0x7A5038, ladder="wood", ladder_col=0x9A6A48,
        spikes=0x808088, liquid=(0xFFE070, 0xF07020, 0xC03810),
        door="house", door_col=0x3A2418, wall_col=0x6A4A3A, timber=0x2A1A12, roof=0x3A2A2A,
        hill="jagged", hill_col=0x5A2A20, cloud=0x4A2A24, cloud_lo=0x3A201C,
        trunk=0x2A1C16, rock=0x6A5A54, window=0xF0A040),
    "dashvel": dict(
        tex="sand", base=0xC8944C, hi=0xDCAE64, lo=0xA87434, edge=0x6A4420,
        cap="sand", cap_hi=0xF8E0A0, cap_mid=0xE8C070, cap_lo=0xD0A458,
        ledge="plank", ledge_col=0xA87448, ladder="rope", ladder_col=0xA87448,
        spikes=0xB0A890, liquid=(0xA0E0F8, 0x4890D0, 0x3070B0),
        door="house", door_col=0x7A4A28, wall_col=0xE0B478, timber=0xB88450, roof=0xC89458,
        flat_roof=True, hill="dune", hill_col=0xE8C48A, cloud=0xFFF8E8, cloud_lo=0xF4E4C4,
        leaf=0x5A9A3C, leaf_hi=0x8AC458, leaf_lo=0x3A6A28, trunk=0x9A6A3C, rock=0xB09070,
        stripe=(0xD04030, 0xF4ECD8), window=0x3A2418, cactus=0x4A9A4A),
    "dashvel_shop": dict(
        tex="block", base=0xB88858, hi=0xD0A070, lo=0x946840, edge=0x4A3018,
        cap="boards", cap_hi=0xC89458, cap_mid=0xA87444, cap_lo=0x6A4424,
        ledge="plank", ledge_col=0xB07A40, ladder="wood", ladder_col=0xB07A40,
        spikes=0xA0A0A8, liquid=(0xA0E0F8, 0x4890D0, 0x3070B0),
        door="wood_in", door_col=0x8A5A30, wall_tex="clay", window=0xF8E8A0,
        rug=(0xC03830, 0xE8B040, 0x3050A0), rock=0x9A9AA0),
    "ashmere": dict(
        tex="stone", base=0x7A8088, hi=0x9AA0A8, lo=0x5A6068, edge=0x343840,
        cap="grass", cap_hi=0xC8D8B0, cap_mid=0x9CB890, cap_lo=0x748C6C,
        ledge="plank", ledge_col=0x8A7A6A, ladder="wood", ladder_col=0x8A7A6A,
        spikes=0xA0A8B0, liquid=(0xC0E4EC, 0x5A9AAC, 0x3A7A8C),
        door="rock", door_col=0x5A6068, hill="flat", hill_col=0x7AA4B4,
        cloud=0xF0F4F4, cloud_lo=0xD0DCE0, leaf=0x8AAA70, leaf_hi=0xAAC890, leaf_lo=0x5A7A50,
        trunk=0xE8E8E0, rock=0x8A9098, reed=0x8A9A5A),
    "caldry": dict(
        tex="rock", base=0x4A4E5C, hi=0x646878, lo=0x343844, edge=0x1C1E26,
        cap="grass", cap_hi=0x5A9A7A, cap_mid=0x3A6A50, cap_lo=0x2A4A3A,
        ledge="plank", ledge_col=0x7A6048, ladder="rope", ladder_col=0x8A6A4A,
        spikes=0x9098A8, liquid=(0x90B8E0, 0x2A4A7A, 0x1A3060),
        door="stone", door_col=0x6A6E7C, hill="flat", hill_col=0x24406A,
        cloud=0x3A4A6C, cloud_lo=0x2E3C5A, star=0xF8F0C0, rock=0x5A5E6C, trunk=0x6A5040,
        light=0xF0E070),
    "caldry_inside": dict(
        tex="block", base=0x6A6E7C, hi=0x868A98, lo=0x4E525E, edge=0x24262E,
        cap="slab", cap_hi=0x9A9EAC, cap_mid=0x7A7E8C, cap_lo=0x4E525E,
        ledge="plank", ledge_col=0x7A6048, ladder="wood", ladder_col=0x8A6A4A,
        spikes=0x9098A8, liquid=(0x90B8E0, 0x2A4A7A, 0x1A3060),
        door="stone", door_col=0x868A98, wall_tex="round_stone", window=0x2A3A6C,
        star=0xF8F0C0, light=0xF0E070, trunk=0x7A5A3A, rock=0x8A8A90),
    "quillmere": dict(
        tex="stone", base=0x5A6A5E, hi=0x728A76, lo=0x3E4C42, edge=0x1E2A22,
        cap="moss", cap_hi=0x9AE070, cap_mid=0x60B050, cap_lo=0x3E8040,
        ledge="log", ledge_col=0x7A5A3A, ladder="rope", ladder_col=0x8A6A48,
        spikes=0x8A9A90, liquid=(0xD0F4FF, 0x50B0D8, 0x2A80B0),
        door="rock", door_col=0x4A5A4E, hill="cliff", hill_col=0x4A7E76,
        cloud=0xFFFFFF, cloud_lo=0xD0ECEC, leaf=0x3E8A4A, leaf_hi=0x6AC060, leaf_lo=0x24603A,
        trunk=0x5A4030, flower_a=0x8AB0F0, rock=0x6A7A70, water=(0xE8FAFF, 0x9AD8F0, 0x60B8E0)),
    "wexmoor": dict(
        tex="rock", base=0x505A6C, hi=0x6A768A, lo=0x384050, edge=0x161A22,
        cap="crust", cap_hi=0x8A9AB4, cap_mid=0x6A768A, cap_lo=0x505A6C,
        ledge="slab", ledge_col=0x6A7080, ladder="rope", ladder_col=0x8A7050,
        spikes=0x8A96B0, liquid=(0x90B8E0, 0x2A4A7A, 0x1A3060),
        door="rock", door_col=0x4A5262, wall_tex="cave", crystal_a=0x60C8F0,
        crystal_b=0xB070F0, mushroom=0x70E0C0, rock=0x5A6478, light=0xF0C060),
    "fdolv": dict(
        tex="block", base=0x8A8E98, hi=0xA6AAB4, lo=0x686C76, edge=0x2C2E34,
        cap="slab", cap_hi=0xBCC0CA, cap_mid=0x9A9EA8, cap_lo=0x686C76,
        ledge="slab", ledge_col=0x9A9EA8, ladder="wood", ladder_col=0x8A6440,
        spikes=0xC0C4CC, liquid=(0x90B8E0, 0x2A4A7A, 0x1A3060),
        door="stone", door_col=0xA6AAB4, wall_tex="brick", window=0x1C2240,
        banner=0xA02828, emblem=0xE0C040, light=0xF0A030, trunk=0x7A5A3A, rock=0x8A8A90),
    "quibbard": dict(
        tex="tile", base=0xC8704C, hi=0xE08A60, lo=0x9A5034, edge=0x4A2418, inlay=0x40B0A0,
        cap="tile", cap_hi=0x70E0D0, cap_mid=0x40B0A0, cap_lo=0xE0B040,
        ledge="rug", ledge_col=0x9A6A40, ladder="rope", ladder_col=0xB08050,
        spikes=0xC0B8A8, liquid=(0xA0E0F8, 0x4890D0, 0x3070B0),
        door="tent", door_col=0x8A3A70, hill="domes", hill_col=0x9A5478,
        stripe=(0xF0C040, 0xD03860), stripe_b=(0x40B0A0, 0xF4ECD8), rug=(0xC03830, 0xE8B040, 0x3050A0),
        cloud=0xF8D8E8, cloud_lo=0xE8B8D0, leaf=0x4A9A4A, leaf_hi=0x7AC060, leaf_lo=0x2A6A34,
        trunk=0x8A6040, rock=0xA08070, light=0xF8D060),
    "brassgar": dict(
        tex="plate", base=0x8E6E30, hi=0xAA8840, lo=0x6A5020, edge=0x2A1C08,
        cap="metal", cap_hi=0xF0D080, cap_mid=0xC09A50, cap_lo=0x7A5A24,
        ledge="girder", ledge_col=0x7A7A84, ladder="metal", ladder_col=0x9A9AA4,
        spikes=0xC0C0C8, liquid=(0xFFE070, 0xF07020, 0xC03810),
        door="metal", door_col=0x8A8A94, wall_tex="panels", metal=0x8A8A94, copper=0xC87040,
        light=0xF8E090, rock=0x8A7A60),
    "wrenscar": dict(
        tex="granite", base=0x70767E, hi=0x8A9098, lo=0x545A62, edge=0x262A30,
        cap="grass", cap_hi=0xD8D090, cap_mid=0xB0A868, cap_lo=0x847C4C,
        ledge="plank", ledge_col=0x7A6A58, ladder="rope", ladder_col=0x8A7458,
        spikes=0xA8ACB4, liquid=(0xA0E0F8, 0x4890D0, 0x3070B0),
        door="stone", door_col=0x8A9098, hill="jagged", hill_col=0x8A98A6,
        cloud=0xE8ECF0, cloud_lo=0xC4CCD4, leaf=0x3A5A4A, leaf_hi=0x5A7A60, leaf_lo=0x243A30,
        trunk=0x5A4A3C, rock=0x80868E, heather=0x9A5A9A),
    "quolmar": dict(
        tex="mud", base=0x5A4028, hi=0x74543A, lo=0x3E2A18, edge=0x1E140A,
        cap="grass", cap_hi=0x9AD040, cap_mid=0x5A9A30, cap_lo=0x3A6A20,
        ledge="log", ledge_col=0x6A4A2A, ladder="rope", ladder_col=0x8A6A44,
        spikes=0x9A9A80, liquid=(0xB0D080, 0x5A7A2A, 0x3A5A1A),
        door="rock", door_col=0x4A3A26, hill="canopy", hill_col=0x2E5026,
        leaf=0x3A8A2A, leaf_hi=0x6AB840, leaf_lo=0x1E5A1A, trunk=0x5A4028, flower_a=0xF060B0,
        mushroom=0xE07030, rock=0x6A6A50, light=0xE0F060),
    "ostrel": dict(
        tex="ice", base=0x8AA8C8, hi=0xB0CCE8, lo=0x6A88A8, edge=0x3A5070,
        cap="snow", cap_hi=0xFFFFFF, cap_mid=0xF0F6FF, cap_lo=0xC8D8EC,
        ledge="ice", ledge_col=0xB0D4F0, ladder="wood", ladder_col=0x8A6A50,
        spikes=0xD8ECFF, liquid=(0xE0F4FF, 0x80B0E0, 0x5080C0),
        door="rock", door_col=0x6A88A8, hill="snowpeaks", hill_col=0xA8BCD4,
        cloud=0xF8FBFF, cloud_lo=0xDCE6F2, leaf=0x3A6A5A, leaf_hi=0x5A8A74, leaf_lo=0x244A3E,
        trunk=0x5A4A3C, rock=0x7A8A9A, crystal_a=0xB0E8FF),
    "lonmere": dict(
        tex="peat", base=0x3E3226, hi=0x524434, lo=0x2A2018, edge=0x120C08,
        cap="moss", cap_hi=0x6AA060, cap_mid=0x3E6E3A, cap_lo=0x2A4A28,
        ledge="log", ledge_col=0x5A4630, ladder="wood", ladder_col=0x6A5034,
        spikes=0x8A8A80, liquid=(0x9AC0A0, 0x2E5A44, 0x1E3E30),
        door="rock", door_col=0x4A4A44, hill="pines", hill_col=0x1E3628,
        star=0xE8F0D0, leaf=0x2E5A34, leaf_hi=0x4A7A48, leaf_lo=0x1A3A22, trunk=0x3A2E24,
        mushroom=0xD8D0B0, rock=0x6A6E68, light=0xD8F070),
    "morvak": dict(
        tex="rock", base=0x5A2424, hi=0x743232, lo=0x3C1616, edge=0x160606, glow=0xF05020,
        cap="crust", cap_hi=0xA04040, cap_mid=0x803030, cap_lo=0x5A2424,
        ledge="grate", ledge_col=0x4A4448, ladder="metal", ladder_col=0x6A5A58,
        spikes=0xA09090, liquid=(0xFFE070, 0xF07020, 0xC03810),
        door="rock", door_col=0x4A1C1C, wall_tex="cave", banner=0x1A1014, emblem=0xD03020,
        light=0xF07020, rock=0x6A3A3A, lava=(0xFFF0A0, 0xF8A030, 0xE05010)),
}


def bg_of(look):
    lk = tiles.LOOKS[look]
    if lk.back_colour:
        return lk.back_colour
    return REGIONS[look]["bg"]


# ---- ground ------------------------------------------------------------------------------------

def texture(look, kind, base, hi, lo, seed="fill"):
    """A seamless 16x16 fill."""
    im = blank()
    pen = Pen(im)
    pen.rect(0, 0, 15, 15, base)
    r = rng_for(look, kind, seed)
    pal = PAL[look]
    if kind == "dirt":
        for _ in range(26):
            pen.dot(r.randrange(16), r.randrange(16), r.choice((hi, lo)))
        for _ in range(3):
            x, y = r.randrange(1, 14), r.randrange(1, 14)
            pen.rect(x, y, x + 1, y + 1, mix(base, 0xB0A090, 0.5))
            pen.dot(x, y, mix(base, 0xFFFFFF, 0.35))
            pen.hline(x, x + 1, y + 2, lo)
    elif kind in ("stone", "cobble"):
        rows = [(0, 5), (6, 10), (11, 15)]
        for i, (y0, y1) in enumerate(rows):
            x = [0, 5, 3][i]
            widths = [7, 6, 8, 5, 7]
            k = 0
            while x < 16 + 8:
                w = widths[(k + i) % len(widths)]
                tone = mix(base, hi if (k + i) % 3 == 0 else lo, 0.25)
                for yy in range(y0, y1 + 1):
                    for xx in range(x, x + w):
                        pen.dot(xx % 16, yy, tone)
                for xx in range(x, x + w):
                    pen.dot(xx % 16, y0, mix(tone, hi, 0.6))
                pen.vline((x + w - 1) % 16, y0, y1, lo)
                x += w
                k += 1
            pen.hline(0, 15, y1, lo)
    elif kind == "brick":
        for y in range(16):
            row = y // 4
            off = 0 if row % 2 == 0 else 4
            for x in range(16):
                if y % 4 == 3 or (x + off) % 8 == 7:
                    pen.dot(x, y, lo)
                elif y % 4 == 0:
                    pen.dot(x, y, hi)
        for _ in range(8):
            pen.dot(r.randrange(16), r.randrange(16), mix(base, lo, 0.5))
    elif kind == "block":
        for by in (0, 8):
            off = 0 if by == 0 else 8
            for bx in (0, 8):
                x0 = (bx + off // 2) % 16
                for yy in range(by, by + 8):
                    for xx in range(8):
                        x = (x0 + xx) % 16
                        if yy == by or xx == 0:
                            pen.dot(x, yy, hi)
                        elif yy == by + 7 or xx == 7:
                            pen.dot(x, yy, lo)
        for _ in range(10):
            pen.dot(r.randrange(16), r.randrange(16), mix(base, lo, 0.4))
    elif kind == "sand":
        for y in (5, 11):
            for x in range(16):
                yy = y + (1 if math.sin(x * 0.8 + y) > 0.4 else 0)
                pen.dot(x, yy, lo)
                pen.dot(x, yy - 1, mix(base, hi, 0.5))
        for _ in range(18):
            pen.dot(r.randrange(16), r.randrange(16), r.choice((hi, lo, mix(base, lo, 0.5))))
    elif kind == "plate":
        pen.hline(0, 15, 0, hi)
        pen.vline(0, 0, 15, hi)
        pen.hline(0, 15, 15, lo)
        pen.vline(15, 0, 15, lo)
        pen.hline(1, 14, 7, mix(base, lo, 0.5))
        for x, y in ((2, 2), (13, 2), (2, 12), (13, 12)):
            pen.dot(x, y, mix(hi, 0xFFFFFF, 0.4))
            pen.dot(x, y + 1, lo)
    elif kind in ("rock", "cave"):
        for _ in range(3):
            x, y = r.randrange(16), r.randrange(16)
            for _s in range(10):
                pen.dot(x % 16, y % 16, lo)
                pen.dot(x % 16, (y - 1) % 16, mix(base, hi, 0.6))
                x += r.choice((1, 1, 0))
                y += r.choice((-1, 0, 1))
        for _ in range(12):
            pen.dot(r.randrange(16), r.randrange(16), r.choice((hi, lo)))
        if pal.get("glow") and seed in ("fill", "alt"):
            for _ in range(3):
                x, y = r.randrange(16), r.randrange(16)
                pen.dot(x, y, mix(pal["glow"], base, 0.45))
    elif kind == "basalt":
        for x0 in (0, 8):
            x = x0
            for y in range(16):
                pen.dot(x % 16, y, lo)
                if y % 5 == 4:
                    x += 1 if (x0 + y) % 2 else -1
        pen.hline(0, 7, 5, lo)
        pen.hline(8, 15, 11, lo)
        glow = pal.get("glow")
        if glow:
            for x, y in ((3, 9), (4, 10), (11, 3), (12, 4), (12, 5)):
                pen.dot(x, y, mix(glow, base, 0.35))
        for _ in range(10):
            pen.dot(r.randrange(16), r.randrange(16), hi)
    elif kind == "ice":
        for k in range(-16, 16, 7):
            for x in range(16):
                y = x + k
                if 0 <= y < 16 and (x + k) % 3:
                    pen.dot(x, y, hi)
        for _ in range(6):
            pen.dot(r.randrange(16), r.randrange(16), lo)
        pen.line(2, 12, 6, 9, lo)
        pen.line(10, 4, 13, 6, lo)
    elif kind == "mud":
        for _ in range(2):
            x, y = r.randrange(16), r.randrange(16)
            for _s in range(14):
                pen.dot(x % 16, y % 16, mix(base, 0xC0A070, 0.3))
                x += 1
                y += r.choice((-1, 0, 0, 1))
        for _ in range(22):
            pen.dot(r.randrange(16), r.randrange(16), r.choice((hi, lo)))
    elif kind == "granite":
        for _ in range(44):
            pen.dot(r.randrange(16), r.randrange(16), r.choice((hi, lo, lo, mix(base, 0xFFFFFF, 0.4))))
    elif kind == "peat":
        for _ in range(30):
            pen.dot(r.randrange(16), r.randrange(16), r.choice((hi, lo)))
        for _ in range(5):
            pen.dot(r.randrange(16), r.randrange(16), mix(base, 0x4A7A40, 0.6))
    elif kind == "tile":
        inlay = pal.get("inlay", hi)
        for y in range(16):
            for x in range(16):
                if x % 8 == 7 or y % 8 == 7:
                    pen.dot(x, y, lo)
                elif abs(x % 8 - 3) + abs(y % 8 - 3) == 2:
                    pen.dot(x, y, inlay)
                elif x % 8 == 0 or y % 8 == 0:
                    pen.dot(x, y, hi)
    elif kind in ("planks", "planks_floor"):
        for x in range(16):
            if x % 4 == 3:
                pen.vline(x, 0, 15, lo)
            elif x % 4 == 0:
                pen.vline(x, 0, 15, hi)
        for _ in range(6):
            x, y = r.randrange(16), r.randrange(16)
            pen.vline(x, y, y + 2, mix(base, lo, 0.6))
        pen.dot(1, 4, lo)
        pen.dot(9, 11, lo)
    elif kind == "clay":
        for _ in range(28):
            pen.dot(r.randrange(16), r.randrange(16), r.choice((hi, lo)))
        pen.hline(0, 15, 15, mix(base, lo, 0.6))
    elif kind == "round_stone":
        for y0, off in ((0, 0), (8, 4)):
            for x0 in range(-8, 16, 8):
                for yy in range(y0, y0 + 8):
                    for xx in range(x0 + off, x0 + off + 8):
                        u, v = xx - (x0 + off), yy - y0
                        edge = u in (0, 7) or v in (0, 7)
                        corner = (u in (0, 7)) and (v in (0, 7))
                        c = lo if corner else (mix(base, lo, 0.5) if edge else base)
                        if v == 1 and 1 <= u <= 5:
                            c = hi
                        pen.dot(xx % 16, yy, c)
    elif kind == "panels":
        pen.hline(0, 15, 0, lo)
        pen.vline(0, 0, 15, lo)
        pen.hline(1, 15, 1, hi)
        pen.vline(1, 1, 15, hi)
        for x, y in ((3, 3), (13, 3), (3, 13), (13, 13)):
            pen.dot(x, y, hi)
            pen.dot(x + 1, y + 1, lo)
        pen.hline(2, 15, 8, mix(base, lo, 0.4))
    return im


def cap_depth(x, look):
    return 3 + ((x * 7 + len(look)) % 5 == 0) + ((x * 3 + 1) % 4 == 0)


def draw_cap(pen, look, kind, hi, mid, lo, open_l, open_r):
    """The top of the ground: grass, snow, sand, slabs ..."""
    for x in range(16):
        d = cap_depth(x, look)
        if kind in ("grass", "moss"):
            pen.dot(x, 0, hi if (x % 5) != 2 else mid)
            for y in range(1, 3):
                pen.dot(x, y, mid)
            for y in range(3, d + 1):
                pen.dot(x, y, lo)
            if kind == "moss" and x % 6 == 1:
                pen.dot(x, d + 1, lo)
        elif kind == "snow":
            for y in range(0, 4):
                pen.dot(x, y, hi if y == 0 else mid)
            for y in range(4, d + 2):
                pen.dot(x, y, lo)
        elif kind == "sand":
            pen.dot(x, 0, hi)
            pen.dot(x, 1, mid)
            pen.dot(x, 2, mid if x % 3 else lo)
        elif kind == "ash":
            pen.dot(x, 0, hi)
            pen.dot(x, 1, mid)
            pen.dot(x, 2, lo)
            if x % 5 == 3:
                pen.dot(x, 3, PAL[look].get("glow", lo))
        elif kind in ("slab", "crust", "boards"):
            pen.dot(x, 0, hi)
            pen.dot(x, 1, mid)
            pen.dot(x, 2, mid)
            pen.dot(x, 3, lo)
            if kind == "slab" and x % 8 == 7:
                pen.vline(x, 1, 3, lo)
            if kind == "boards" and x % 8 == 0:
                pen.vline(x, 1, 2, lo)
        elif kind == "metal":
            pen.dot(x, 0, hi)
            pen.dot(x, 1, mid)
            pen.dot(x, 2, mid)
            pen.dot(x, 3, lo)
            if x % 8 == 3:
                pen.dot(x, 2, hi)
        elif kind == "tile":
            pen.dot(x, 0, hi)
            pen.dot(x, 1, mid)
            pen.dot(x, 2, mid if x % 4 else hi)
            pen.dot(x, 3, lo)
    if open_l:
        pen.erase(0, 0)
    if open_r:
        pen.erase(15, 0)


def solid_frame(look, mask, fill):
    pal = PAL[look]
    im = fill.copy()
    pen = Pen(im)
    top, right, bottom, left = mask & 1, mask & 2, mask & 4, mask & 8
    edge = pal["edge"]
    if right:
        pen.vline(15, 0, 15, edge)
        for y in range(16):
            pen.tint(14, y, 0.82)
    if left:
        pen.vline(0, 0, 15, edge)
        for y in range(16):
            pen.tint(1, y, 0.9)
    if bottom:
        pen.hline(0, 15, 15, edge)
        for x in range(16):
            pen.tint(x, 14, 0.78)
        if pal["cap"] in ("crust",) or pal["tex"] in ("rock", "cave", "ice"):
            for x in (3, 4, 10):
                pen.dot(x, 15, shade(pal["lo"], 0.9))
    if top:
        draw_cap(pen, look, pal["cap"], pal["cap_hi"], pal["cap_mid"], pal["cap_lo"], left, right)
        if left:
            d = cap_depth(0, look)
            pen.vline(0, 1, d, shade(pal["cap_lo"], 0.8))
        if right:
            d = cap_depth(15, look)
            pen.vline(15, 1, d, shade(pal["cap_lo"], 0.8))
    if bottom and left:
        pen.erase(0, 15)
    if bottom and right:
        pen.erase(15, 15)
    return im


def ramp_frame(look, fill):
    """Ground rising to the right: filled below the diagonal, the cap along it."""
    pal = PAL[look]
    im = blank()
    pen = Pen(im)
    src = fill.load()
    for y in range(16):
        for x in range(16):
            d = y - (15 - x)
            if d < 0:
                continue
            r, g, b, _ = src[x, y]
            c = (r << 16) | (g << 8) | b
            if d == 0:
                c = pal["cap_hi"]
            elif d <= 2:
                c = pal["cap_mid"]
            elif d <= 3 + (x % 3 == 0):
                c = pal["cap_lo"]
            pen.dot(x, y, c)
    if pal["cap"] == "snow":
        for x in range(16):
            pen.dot(x, 15 - x + 3, pal["cap_mid"])
    return im


# ---- ledges, ladders, hazards ------------------------------------------------------------------

def ledge_frame(look, part):
    """part: l, m, r or one (ends on both sides)."""
    pal = PAL[look]
    kind, col = pal["ledge"], pal["ledge_col"]
    hi, lo, dark = shade(col, 1.25), shade(col, 0.75), shade(col, 0.5)
    im = blank()
    pen = Pen(im)
    left_end, right_end = part in ("l", "one"), part in ("r", "one")
    if kind in ("plank", "plank_burnt", "rug"):
        pen.rect(0, 0, 15, 4, col)
        pen.hline(0, 15, 0, hi)
        pen.hline(0, 15, 4, dark)
        for x in (0, 8):
            pen.vline(x, 1, 3, lo)
        pen.dot(3, 2, lo)
        pen.dot(11, 2, lo)
        pen.dot(5, 1, hi)
        if kind == "plank_burnt":
            for x in (2, 6, 13):
                pen.dot(x, 3, dark)
            pen.dot(9, 3, PAL[look]["glow"])
        for x in range(16):
            pen.dot(x, 5, 0x000000, 70)
        if kind == "rug":
            a, b, c = pal["rug"]
            pen.rect(0, 2, 15, 7, a)
            for x in range(16):
                pen.dot(x, 4, b if x % 4 < 2 else c)
                pen.dot(x, 8, b if x % 2 else a)
            pen.hline(0, 15, 2, shade(a, 1.3))
        if left_end:
            pen.vline(0, 0, 5, dark)
            pen.erase(0, 0)
            pen.line(1, 6, 4, 9, lo)
            pen.line(2, 5, 4, 8, col)
        if right_end:
            pen.vline(15, 0, 5, dark)
            pen.erase(15, 0)
            pen.line(14, 6, 11, 9, lo)
            pen.line(13, 5, 11, 8, col)
    elif kind == "slab":
        pen.rect(0, 0, 15, 5, col)
        pen.hline(0, 15, 0, hi)
        pen.hline(0, 15, 1, shade(col, 1.1))
        pen.hline(0, 15, 5, dark)
        pen.vline(7, 1, 4, lo)
        for x in range(16):
            pen.dot(x, 6, 0x000000, 70)
        if left_end:
            pen.vline(0, 0, 5, dark)
            pen.rect(2, 6, 5, 7, lo)
            pen.rect(3, 8, 4, 9, lo)
        if right_end:
            pen.vline(15, 0, 5, dark)
            pen.rect(10, 6, 13, 7, lo)
            pen.rect(11, 8, 12, 9, lo)
    elif kind == "girder":
        pen.rect(0, 0, 15, 1, hi)
        pen.rect(0, 2, 15, 2, col)
        pen.rect(0, 7, 15, 8, lo)
        for x in range(16):
            y = 3 + (x % 8 if x % 8 < 4 else 7 - x % 8)
            pen.dot(x, y, col)
            pen.dot(x, 9 - y + 1, col)
        for x in (3, 11):
            pen.dot(x, 1, 0xFFFFFF, 160)
        if left_end:
            pen.vline(0, 0, 8, dark)
        if right_end:
            pen.vline(15, 0, 8, dark)
    elif kind == "grate":
        pen.rect(0, 0, 15, 3, col)
        pen.hline(0, 15, 0, hi)
        for x in range(1, 16, 3):
            pen.vline(x, 1, 2, 0x100808)
        pen.hline(0, 15, 3, dark)
        for x in (4, 12):
            pen.vline(x, 4, 6, lo)
        for x in range(16):
            pen.dot(x, 4, pal.get("glow", 0xF05020), 70)
        if left_end:
            pen.vline(0, 0, 3, dark)
        if right_end:
            pen.vline(15, 0, 3, dark)
    elif kind == "log":
        pen.rect(0, 0, 15, 6, col)
        pen.hline(0, 15, 0, shade(col, 0.85))
        pen.hline(0, 15, 1, hi)
        pen.hline(0, 15, 6, dark)
        for x in range(0, 16, 5):
            pen.hline(x, x + 2, 3, lo)
        for x in range(1, 16, 6):
            pen.hline(x, x + 1, 5, lo)
        moss = pal.get("cap_mid")
        for x in (2, 3, 9, 10, 11):
            pen.dot(x, 0, moss)
        for x in range(16):
            pen.dot(x, 7, 0x000000, 60)
        if left_end:
            pen.rect(0, 0, 2, 6, shade(col, 1.4))
            pen.dot(1, 3, lo)
            pen.vline(0, 0, 6, dark)
        if right_end:
            pen.rect(13, 0, 15, 6, shade(col, 1.4))
            pen.dot(14, 3, lo)
            pen.vline(15, 0, 6, dark)
    elif kind == "ice":
        pen.rect(0, 0, 15, 4, col)
        pen.hline(0, 15, 0, 0xFFFFFF)
        pen.hline(0, 15, 4, shade(col, 0.7))
        pen.line(3, 1, 6, 3, 0xFFFFFF)
        pen.line(10, 2, 12, 3, 0xFFFFFF)
        for x, n in ((3, 4), (9, 3), (13, 2)):
            for k in range(n):
                pen.dot(x, 5 + k, shade(col, 1.1) if k < n - 1 else 0xFFFFFF)
                if k < n - 2:
                    pen.dot(x + 1, 5 + k, col)
        if left_end:
            pen.vline(0, 0, 4, shade(col, 0.6))
            pen.erase(0, 0)
        if right_end:
            pen.vline(15, 0, 4, shade(col, 0.6))
            pen.erase(15, 0)
    return im


def ladder_frame(look, top, part=""):
    """A ladder cell; part "" is a whole ladder one cell wide, "_l" and "_r" the halves of one
    two cells wide. A top carries the rung that is stood on."""
    pal = PAL[look]
    kind, col = pal["ladder"], pal["ladder_col"]
    hi, lo = shade(col, 1.3), shade(col, 0.6)
    im = blank()
    pen = Pen(im)
    rails = {"": (2, 12), "_l": (3,), "_r": (11,)}[part]
    span = {"": (4, 11), "_l": (5, 15), "_r": (0, 10)}[part]
    y0 = 3 if top else 0
    rope_like = kind in ("rope", "vine")
    for x in rails:
        for y in range(y0, 16):
            if rope_like:
                a, b = (shade(col, 1.3), shade(col, 0.8)) if y % 2 else (shade(col, 0.8), shade(col, 1.1))
                pen.dot(x, y, a)
                pen.dot(x + 1, y, b)
            else:
                pen.dot(x, y, hi)
                pen.dot(x + 1, y, col)
                pen.dot(x + 2, y, lo)
    rung = 0x8A6A44 if kind == "rope" else col
    for y in range(y0 + 3, 16, 4):
        if kind == "vine":
            pen.hline(span[0], span[1], y, shade(rung, 1.5))
            continue
        pen.hline(span[0], span[1], y, shade(rung, 1.15) if kind != "metal" else hi)
        pen.hline(span[0], span[1], y + 1, shade(rung, 0.65))
    if kind == "vine":
        for x, y in ((2, 5), (13, 9), (1, 13), (14, 2)):
            if span[0] - 2 <= x <= span[1] + 2:
                pen.dot(x, y, pal.get("cap_hi", hi))
                pen.dot(x, y + 1, col)
    if top:
        plank = col if kind != "vine" else shade(col, 0.9)
        pen.rect(0, 0, 15, 2, plank)
        pen.hline(0, 15, 0, shade(plank, 1.3))
        pen.hline(0, 15, 2, shade(plank, 0.6))
        if part in ("", "_l"):
            pen.dot(0, 0, shade(plank, 0.6))
        if part in ("", "_r"):
            pen.dot(15, 0, shade(plank, 0.6))
    return im


def spikes_frame(look):
    col = PAL[look]["spikes"]
    im = blank()
    pen = Pen(im)
    base = shade(col, 0.35)
    pen.rect(0, 12, 15, 15, base)
    pen.hline(0, 15, 12, shade(col, 0.55))
    for k in range(4):
        cx = k * 4 + 1.5
        for y in range(3, 12):
            half = (y - 3) / 9 * 2.0
            for x in range(int(math.floor(cx - half)), int(math.ceil(cx + half)) + 1):
                if abs(x - cx) <= half + 0.01:
                    pen.dot(x, y, shade(col, 1.15) if x <= cx else shade(col, 0.75))
        pen.dot(int(cx), 3, 0xFFFFFF)
    return im


def liquid_frame(look, surface_row=None):
    top, mid, deep = PAL[look]["liquid"]
    im = blank()
    pen = Pen(im)
    y0 = 0 if surface_row is None else surface_row
    lava = (top >> 16) > 0xE0 and ((top >> 8) & 255) > 0xC0 and (top & 255) < 0x90
    for y in range(y0, 16):
        for x in range(16):
            c = mix(mid, deep, min(1.0, (y - y0) / 14))
            if (x * 3 + y * 5) % 17 == 0:
                c = mix(c, top, 0.5)
            pen.dot(x, y, c)
    if surface_row is not None:
        for x in range(16):
            w = int(round(math.sin(x * math.pi / 4)))
            pen.dot(x, y0 + w, top)
            pen.dot(x, y0 + 1 + w, mix(top, mid, 0.5))
            if w > 0:
                pen.dot(x, y0, None)
                pen.erase(x, y0)
    if lava:
        for x, y in ((3, 6), (9, 10), (13, 4), (6, 13)):
            if y >= y0 + 2:
                pen.dot(x, y, top)
    return im


# ---- doorways -----------------------------------------------------------------------------------

def doorway(look):
    """A 32x64 doorway (2 cells wide, 4 high): the door stands on its bottom row."""
    pal = PAL[look]
    kind = pal["door"]
    im = blank(32, 64)
    pen = Pen(im)
    d = ImageDraw.Draw(im)
    frame = pal["door_col"]
    inside = 0x0C0806
    hi, lo = shade(frame, 1.3), shade(frame, 0.6)
    if kind == "house":
        wall = pal["wall_col"]
        pen.rect(0, 0, 31, 63, wall)
        for y in range(0, 64, 8):
            pen.hline(0, 31, y + 7, shade(wall, 0.93))
        roof = pal["roof"]
        if pal.get("flat_roof"):
            pen.rect(0, 0, 31, 5, shade(wall, 1.08))
            pen.hline(0, 31, 6, shade(wall, 0.75))
            for x in range(2, 32, 6):
                pen.rect(x, 8, x + 1, 9, shade(wall, 0.7))
        else:
            pen.rect(0, 0, 31, 9, roof)
            for y in (2, 5, 8):
                for x in range(0, 32, 4):
                    pen.dot(x + (y % 2) * 2, y, shade(roof, 0.75))
            pen.hline(0, 31, 0, shade(roof, 1.25))
            pen.hline(0, 31, 10, shade(roof, 0.5))
            pen.hline(0, 31, 11, 0x000000, 60)
        pen.rect(4, 14, 27, 63, frame)
        pen.vline(4, 14, 63, hi)
        pen.hline(4, 14, 27, hi)
        pen.rect(7, 17, 24, 63, inside)
        # the door leaf, open to the room
        pen.rect(7, 17, 11, 63, shade(frame, 0.8))
        pen.vline(11, 17, 63, lo)
        for y in range(20, 63, 10):
            pen.hline(7, 10, y, lo)
        pen.dot(10, 42, 0xE0C060)
        pen.rect(3, 60, 28, 63, shade(wall, 0.6))
        if look == "emberwick":
            pen.rect(12, 18, 24, 30, 0x3A1A10)
    elif kind == "wood_in":
        pen.rect(2, 4, 29, 63, frame)
        pen.rect(0, 2, 31, 6, shade(frame, 1.15))
        pen.hline(0, 31, 2, shade(frame, 1.4))
        pen.hline(0, 31, 6, lo)
        pen.vline(2, 7, 63, hi)
        pen.vline(29, 7, 63, lo)
        pen.rect(6, 10, 25, 63, inside)
        pen.rect(6, 10, 10, 63, shade(frame, 0.85))
        pen.vline(10, 10, 63, lo)
        pen.dot(9, 40, 0xE0C060)
        for x in range(32):
            for y in range(0, 2):
                pen.erase(x, y)
        for y in range(7, 64):
            for x in (0, 1, 30, 31):
                pen.erase(x, y)
    elif kind == "stone":
        stone = frame
        outer = lambda x, y: (y >= 14 and 1 <= x <= 30) or ((x - 15.5) ** 2 + (y - 14) ** 2 <= 15 ** 2 and y >= 0)
        inner = lambda x, y: (y >= 16 and 8 <= x <= 23) or ((x - 15.5) ** 2 + (y - 16) ** 2 <= 8 ** 2)
        for y in range(64):
            for x in range(32):
                if inner(x, y):
                    pen.dot(x, y, inside)
                elif outer(x, y):
                    # arch stones: rings above, courses on the jambs
                    if y < 16:
                        ang = math.atan2(y - 14, x - 15.5)
                        seam = int((ang + math.pi) / (math.pi / 7)) % 2
                        c = shade(stone, 1.1) if seam else shade(stone, 0.95)
                    else:
                        c = shade(stone, 1.05) if (y // 6) % 2 == (x < 16) else shade(stone, 0.9)
                        if y % 6 == 0:
                            c = shade(stone, 0.65)
                    pen.dot(x, y, c)
                    if not outer(x - 1, y) or not outer(x, y - 1):
                        pen.dot(x, y, shade(stone, 1.35))
                    if not outer(x + 1, y):
                        pen.dot(x, y, shade(stone, 0.55))
        pen.rect(13, 0, 18, 4, shade(stone, 1.3))
        pen.rect(13, 4, 18, 4, shade(stone, 0.7))
        pen.rect(2, 62, 29, 63, shade(stone, 0.7))
    elif kind == "rock":
        r = rng_for(look, "doorway")
        rock = frame
        for y in range(4, 64):
            if y < 20:
                half = 10 * math.sqrt(max(0.0, 1 - ((20 - y) / 16) ** 2))
            else:
                half = 10
            rim = 4 + r.randrange(0, 3)
            if half <= 0:
                continue
            for x in range(int(16 - half - rim), int(16 + half + rim)):
                inner = 16 - half + 1 <= x <= 16 + half - 2 and y >= 8
                pen.dot(x, y, inside if inner else r.choice((rock, shade(rock, 1.2), shade(rock, 0.85))))
            pen.dot(int(16 - half - rim), y, shade(rock, 0.5))
            pen.dot(int(16 + half + rim) - 1, y, shade(rock, 0.5))
        for y in range(8, 64):
            half = 10 * math.sqrt(max(0.0, 1 - ((20 - y) / 16) ** 2)) if y < 20 else 10
            x0 = int(16 - half + 1)
            if half > 1:
                pen.dot(x0 - 1, y, shade(rock, 1.45))
    elif kind == "metal":
        pen.rect(1, 2, 30, 63, shade(frame, 0.8))
        pen.rect(3, 4, 28, 63, frame)
        pen.hline(3, 28, 4, hi)
        for x in range(3, 29):
            c = 0xE0C040 if ((x // 3) % 2 == 0) else 0x303030
            pen.rect(x, 7, x, 10, c)
        pen.rect(7, 14, 24, 63, inside)
        pen.vline(6, 13, 63, hi)
        pen.vline(25, 13, 63, lo)
        for y in range(16, 64, 10):
            pen.dot(4, y, 0xFFFFFF, 180)
            pen.dot(27, y, 0xFFFFFF, 180)
        pen.rect(11, 17, 20, 20, shade(frame, 0.55))
    elif kind == "tent":
        a, b = pal["stripe"]
        for y in range(2, 64):
            half = min(15, 3 + (y - 2) * 0.9)
            for x in range(int(16 - half), int(16 + half)):
                pen.dot(x, y, a if (x // 4) % 2 == 0 else b)
            pen.dot(int(16 - half), y, shade(a, 0.6))
            pen.dot(int(16 + half) - 1, y, shade(a, 0.6))
        pen.vline(15, 0, 2, 0x5A3A2A)
        pen.dot(16, 0, pal.get("light", 0xF8D060))
        for y in range(22, 64):
            w = 8 - min(6, (y - 22) // 5)
            pen.rect(16 - w, y, 15 + w, y, inside)
        for y in range(22, 64):
            w = 8 - min(6, (y - 22) // 5)
            pen.dot(16 - w - 1, y, shade(b, 0.8))
            pen.dot(16 + w, y, shade(b, 0.8))
        pen.rect(5, 36, 7, 38, pal.get("light", 0xF8D060))
        pen.rect(24, 36, 26, 38, pal.get("light", 0xF8D060))
    return im


def doorway_frames(look):
    cells = cut(doorway(look), 2, 4)
    return dict(zip(["door_arch_l", "door_arch_r", "door_tl", "door_tr", "door_l", "door_r",
                     "door_bl", "door_br"], cells))


# ---- the backdrop: hills, the sea, skylines ---------------------------------------------------------

def hill_edge(shape, part, x):
    """Row of the backdrop's top edge at column x of a cell; part: top, l, r, peak."""
    if shape in ("flat",):
        return 6
    u = (x + 0.5) / 16
    if part == "l":
        base = 4 + 16 * (1 + math.cos(math.pi * u)) / 2
    elif part == "r":
        base = 4 + 16 * (1 - math.cos(math.pi * u)) / 2
    elif part == "peak":
        base = 20 - 16 * math.sin(math.pi * u) ** (0.5 if shape in ("round", "dune", "canopy") else 1)
    else:
        base = 4
    if shape == "jagged" or shape == "snowpeaks":
        base += [0, 1, 2, 1, 0, -1, 0, 2, 3, 2, 1, 0, 1, 2, 1, 0][x] * (0.6 if part == "top" else 0.4)
        if part == "peak":
            base = 2 + abs(x - 7.5) * 1.6
    elif shape == "round":
        base += 0.8 * math.sin(x * 0.7)
    elif shape == "dune":
        if part == "top":
            base = 5 + 1.0 * math.sin(x * math.pi / 15)
    elif shape == "cliff":
        base += [0, 0, 1, 1, 1, 0, 0, 0, 2, 2, 1, 1, 0, 0, 1, 0][x]
    elif shape == "canopy":
        base += 2.5 - 3 * math.sin(((x % 8) / 7) * math.pi)
    elif shape == "pines":
        base += abs((x % 6) - 2.5) * 1.6 - 1
    elif shape == "domes":
        if part == "peak":
            u = (x - 7.5) / 6
            base = 15 if abs(u) > 1.05 else 3 + 10 * (1 - math.sqrt(max(0, 1 - u * u))) * 0.8
            if abs(x - 7.5) < 1:
                base = 0
        elif part in ("l", "r"):
            tx = x if part == "l" else 15 - x
            base = 15 if tx < 4 else (2 if tx < 8 else 5)
            if 4 <= tx < 8 and tx % 2 == 1:
                base = 3
        else:
            base = 5 if (x // 2) % 2 else 4
    return int(round(max(0, min(16, base))))


def backdrop_frames(look):
    pal = PAL[look]
    shape = pal["hill"]
    bg = bg_of(look)
    col = mix(pal["hill_col"], bg, 0.25)
    hi = mix(col, 0xFFFFFF, 0.18)
    lo = mix(col, 0x000000, 0.12)
    r = rng_for(look, "hills")
    fill = blank()
    fp = Pen(fill)
    fp.rect(0, 0, 15, 15, col)
    if shape in ("flat",):
        for y in range(0, 16, 3):
            for x in range(16):
                if (x + y * 3) % 7 < 3:
                    fp.dot(x, y, mix(col, bg, 0.35) if look == "ashmere" else mix(col, 0x000000, 0.15))
        glint = pal.get("star", 0xFFFFFF)
        for _ in range(3):
            x, y = r.randrange(1, 14), r.randrange(2, 15)
            fp.hline(x, x + 2, y, mix(col, glint, 0.35))
    elif shape == "domes":
        for y in range(2, 16, 6):
            for x in range(1, 16, 5):
                fp.rect(x, y, x + 1, y + 2, mix(col, 0x000000, 0.2))
                fp.dot(x, y, mix(col, pal.get("light", 0xF8D060), 0.35))
    elif shape in ("canopy", "pines"):
        for _ in range(24):
            fp.dot(r.randrange(16), r.randrange(16), r.choice((hi, lo)))
    elif shape == "cliff":
        for x in range(0, 16, 4):
            fp.vline(x + 1, 0, 15, lo)
        for _ in range(10):
            fp.dot(r.randrange(16), r.randrange(16), hi)
    else:
        for _ in range(12):
            fp.dot(r.randrange(16), r.randrange(16), r.choice((hi, lo)))
    out = {"hill_fill": fill}
    for part in ("top", "l", "r", "peak"):
        im = blank()
        pen = Pen(im)
        src = fill.load()
        for x in range(16):
            e = hill_edge(shape, part, x)
            for y in range(e, 16):
                rr, gg, bb, aa = src[x, y]
                pen.p[x, y] = (rr, gg, bb, aa)
            pen.dot(x, e, hi)
            if shape == "snowpeaks" and part in ("peak", "top"):
                for y in range(e, min(16, e + 3)):
                    pen.dot(x, y, mix(0xFFFFFF, bg, 0.2))
            if shape == "flat":
                pen.dot(x, e, mix(col, 0xFFFFFF, 0.35))
        out["hill_" + part] = im
    return out


# ---- decoration ----------------------------------------------------------------------------------

def cloud_frames(look, prefix, col, lo, low=False):
    """Three cells of a cloud (or smoke, or mist): left end, a middle that repeats, right end."""
    im = blank(48, 16)
    pen = Pen(im)
    bottom = 13 if not low else 12

    def top_at(x):
        if low:
            m = 8 + 1.5 * math.cos((x - 16) * math.pi / 8)
        else:
            m = 7 - 4 * math.sin(max(0, min(15, x - 16)) * math.pi / 15)
        if x < 16:
            t = x / 16
            return bottom - (bottom - (7 if not low else 9.5)) * math.sin(t * math.pi / 2) - (0 if x > 3 else 0)
        if x >= 32:
            t = (47 - x) / 16
            return bottom - (bottom - (7 if not low else 9.5)) * math.sin(t * math.pi / 2)
        return m
    for x in range(48):
        t = top_at(x)
        if (x < 3 or x > 44):
            continue
        for y in range(int(round(t)), bottom + 1):
            c = col
            if y >= bottom - 1:
                c = lo
            pen.dot(x, y, c)
    return dict(zip([f"{prefix}_l", f"{prefix}_m", f"{prefix}_r"], cut(im, 3, 1)))


def prop(look, name):
    """One cell of decoration, by name (island/props.py paints it)."""
    im = blank()
    props.paint(props.Cell(look, name, PAL[look], im))
    return im


def house_frames(look):
    pal = PAL[look]
    wall, timber, roof = pal["wall_col"], pal["timber"], pal["roof"]
    flat = pal.get("flat_roof")
    out = {}
    w = blank()
    p = Pen(w)
    p.rect(0, 0, 15, 15, wall)
    for y in range(0, 16, 8):
        p.hline(0, 15, y + 7, shade(wall, 0.93))
    if not flat:
        p.vline(0, 0, 15, timber)
        p.hline(0, 15, 15, timber)
    out["house_wall"] = w
    win = w.copy()
    p = Pen(win)
    glass = pal.get("window", 0x9ACCEC)
    if flat:
        p.rect(4, 4, 11, 13, glass)
        p.rect(5, 3, 10, 3, glass)
        p.hline(4, 11, 13, shade(wall, 0.7))
    else:
        p.rect(3, 3, 12, 12, timber)
        p.rect(4, 4, 11, 11, glass)
        p.vline(7, 4, 11, timber)
        p.hline(4, 11, 7, timber)
        p.dot(5, 5, mix(glass, 0xFFFFFF, 0.6))
        p.hline(2, 13, 13, shade(timber, 1.2))
    out["house_window"] = win
    for part in ("l", "m", "r"):
        im = blank()
        p = Pen(im)
        if flat:
            p.rect(0, 8, 15, 15, wall)
            p.rect(0, 8, 15, 10, shade(wall, 1.08))
            p.hline(0, 15, 11, shade(wall, 0.75))
            if part == "l":
                for y in range(8, 16):
                    p.erase(0, y)
                p.rect(1, 5, 3, 8, shade(wall, 1.08))
            if part == "r":
                for y in range(8, 16):
                    p.erase(15, y)
                p.rect(12, 5, 14, 8, shade(wall, 1.08))
            for x in range(2, 16, 6):
                p.rect(x, 13, x + 1, 14, shade(wall, 0.7))
        else:
            for y in range(16):
                for x in range(16):
                    if part == "l" and x < 15 - y:
                        continue
                    if part == "r" and x > y:
                        continue
                    c = roof if (y // 4 + (x // 4)) % 2 else shade(roof, 0.88)
                    if y % 4 == 3:
                        c = shade(roof, 0.7)
                    p.dot(x, y, c)
            if part == "l":
                for y in range(16):
                    p.dot(15 - y, y, shade(roof, 1.3))
            if part == "r":
                for y in range(16):
                    p.dot(y, y, shade(roof, 0.6))
        out["roof_" + part] = im
    out["chimney"] = prop(look, "chimney")
    if look == "emberwick":
        out["chimney"] = mute(out["chimney"], 0x201010, 0.5)
    return out


def tree_frames(look):
    pal = PAL[look]
    leaf, hi, lo = pal["leaf"], pal["leaf_hi"], pal["leaf_lo"]
    trunk = pal["trunk"]
    im = blank(32, 48)
    p = Pen(im)
    p.rect(13, 26, 18, 47, trunk)
    p.vline(13, 26, 47, shade(trunk, 1.3))
    p.vline(18, 26, 47, shade(trunk, 0.7))
    p.rect(10, 45, 21, 47, trunk)
    p.line(18, 34, 23, 29, trunk)
    p.line(13, 32, 8, 28, trunk)
    blobs = [(16, 10, 10), (8, 18, 7), (24, 18, 7), (16, 20, 9), (10, 12, 6), (22, 11, 6)]
    if look == "lonmere":
        blobs = [(16, 9, 8), (9, 17, 7), (23, 17, 7), (16, 22, 7), (16, 15, 9)]
    for x, y, rr in blobs:
        p.disc(x, y, rr, lo)
    for x, y, rr in blobs:
        p.disc(x - 1, y - 1, rr - 1.5, leaf)
    rng = rng_for(look, "tree")
    for _ in range(26):
        x, y = rng.randrange(4, 28), rng.randrange(2, 26)
        if p.has(x, y):
            p.dot(x, y, hi)
    if look == "quolmar":
        for x in (6, 25):
            p.vline(x, 18, 34, pal["leaf"])
    cells = cut(im, 2, 3)
    return dict(zip(tiles.TREE, cells))


def fall_frames(look):
    pal = PAL[look]
    a, b, c = pal.get("water") or pal.get("lava")
    out = {}
    for name in tiles.FALL:
        im = blank()
        p = Pen(im)
        for x in range(1, 15):
            for y in range(16):
                k = (y * 2 + x * 5) % 7
                col = a if k == 0 else (b if k < 4 else c)
                if x in (1, 14):
                    col = mix(col, b, 0.5)
                p.dot(x, y, col, 230)
        if name == "fall_top":
            for y in range(16):
                for x in range(1, 15):
                    if y < 3:
                        p.erase(x, y)
            p.hline(1, 14, 3, a)
            p.hline(1, 14, 4, mix(a, b, 0.4))
        if name == "fall_foam":
            for x in range(0, 16):
                h = 5 + (x * 7) % 4
                for y in range(16 - h, 16):
                    p.dot(x, y, a if (x + y) % 3 else b)
        out[name] = im
    return out


def gear_frames(look):
    im = blank(32, 32)
    p = Pen(im)
    c = mix(0xB08A3C, bg_of(look), 0.35)
    hi, lo = shade(c, 1.25), shade(c, 0.7)
    for a in range(0, 360, 30):
        x = 16 + math.cos(math.radians(a)) * 12
        y = 16 + math.sin(math.radians(a)) * 12
        p.rect(int(round(x)) - 2, int(round(y)) - 2, int(round(x)) + 1, int(round(y)) + 1, c)
    p.disc(15.5, 15.5, 11, c)
    p.disc(15.5, 15.5, 8, lo)
    p.disc(15.5, 15.5, 7, c)
    for a in range(0, 360, 60):
        p.line(16, 16, int(16 + math.cos(math.radians(a)) * 7), int(16 + math.sin(math.radians(a)) * 7), lo)
    p.disc(15.5, 15.5, 3, hi)
    p.disc(15.5, 15.5, 1.2, lo)
    return dict(zip(tiles.GEAR, cut(im, 2, 2)))


def stall_frames(look):
    pal = PAL[look]
    out = {}
    for prefix, (a, b) in (("awning", pal["stripe"]), ("awning_b", pal.get("stripe_b", pal["stripe"]))):
        im = blank(48, 16)
        p = Pen(im)
        for x in range(48):
            col = a if (x // 4) % 2 == 0 else b
            for y in range(2, 11):
                p.dot(x, y, col)
            scallop = 11 + (1 if (x % 8) in (2, 3, 4, 5) else 0) + (1 if (x % 8) in (3, 4) else 0)
            for y in range(11, scallop + 1):
                p.dot(x, y, col)
            p.dot(x, 2, shade(col, 1.2))
        p.hline(0, 47, 1, 0x5A3A2A)
        for x in range(3):
            p.erase(x, 1)
            p.erase(47 - x, 1)
        cells = cut(im, 3, 1)
        out[f"{prefix}_l"], out[f"{prefix}_m"], out[f"{prefix}_r"] = cells
    post = blank()
    p = Pen(post)
    p.rect(7, 0, 8, 15, 0x6A4A2A)
    p.vline(7, 0, 15, 0x8A6A40)
    out["stall_post"] = post
    goods = blank()
    p = Pen(goods)
    p.rect(0, 8, 15, 15, 0x8A5A30)
    p.hline(0, 15, 8, 0xB07A40)
    p.hline(0, 15, 12, 0x6A4424)
    for x, c in ((2, 0xE04030), (5, 0xF0A030), (8, 0x80C040), (11, 0xE8D040), (13, 0xC04080)):
        p.disc(x, 6, 1.6, c)
        p.dot(x - 1, 5, mix(c, 0xFFFFFF, 0.5))
    out["stall_goods"] = goods
    return out


def window_frames(look):
    pal = PAL[look]
    glass = pal.get("window", 0x9ACCEC)
    bg = bg_of(look)
    frame = mix(shade(bg, 1.6), 0xA08060, 0.3)
    im = blank(16, 32)
    p = Pen(im)
    if look == "fdolv":
        p.rect(4, 4, 11, 28, shade(bg, 1.3))
        p.rect(6, 6, 9, 26, glass)
        p.rect(7, 4, 8, 5, shade(bg, 1.3))
        p.dot(7, 12, 0xC8D0FF)
        p.hline(3, 12, 29, shade(bg, 1.5))
    elif look == "caldry_inside":
        p.disc(7.5, 14, 7, shade(bg, 1.6))
        p.disc(7.5, 14, 5.5, glass)
        p.dot(5, 12, pal.get("star", 0xF8F0C0))
        p.dot(10, 16, pal.get("star", 0xF8F0C0))
        p.disc(10, 11, 1.2, pal.get("star", 0xF8F0C0))
        for y in range(6, 23):
            p.dot(7, y, shade(bg, 1.3)) if not (8 <= y <= 20) else None
    elif look == "dashvel_shop":
        p.rect(3, 6, 12, 28, frame)
        p.rect(4, 8, 11, 27, glass)
        p.rect(5, 5, 10, 7, frame)
        p.rect(5, 7, 10, 8, glass)
        p.line(4, 26, 10, 12, mix(glass, 0xFFFFFF, 0.5))
        p.hline(2, 13, 28, shade(frame, 0.8))
    else:
        p.rect(2, 6, 13, 26, frame)
        p.rect(3, 7, 12, 25, glass)
        p.vline(7, 7, 25, frame)
        p.hline(3, 12, 16, frame)
        p.rect(4, 8, 5, 10, mix(glass, 0xFFFFFF, 0.6))
        cur = pal.get("curtain")
        if cur:
            p.rect(2, 5, 4, 24, cur)
            p.rect(11, 5, 13, 24, cur)
            p.hline(1, 14, 5, shade(cur, 0.7))
        p.hline(1, 14, 27, shade(frame, 0.8))
    top, bot = cut(im, 1, 2)
    return {"window_top": top, "window_bot": bot}


def banner_frames(look):
    pal = PAL[look]
    c, e = pal["banner"], pal["emblem"]
    im = blank(16, 32)
    p = Pen(im)
    p.rect(1, 1, 14, 2, 0x6A5A4A)
    p.rect(3, 3, 12, 26, c)
    for y in range(27, 31):
        p.hline(3, 6 - (y - 27), y, c)
        p.hline(9 + (y - 27), 12, y, c)
    p.vline(3, 3, 26, shade(c, 1.3))
    p.vline(12, 3, 26, shade(c, 0.6))
    p.rect(6, 8, 9, 16, e)
    p.rect(5, 10, 10, 11, e)
    p.hline(3, 12, 5, e)
    top, bot = cut(im, 1, 2)
    return {"banner_top": top, "banner": bot}


def pillar_frames(look):
    c = mix(PAL[look]["base"], bg_of(look), 0.45)
    hi, lo = shade(c, 1.2), shade(c, 0.75)
    out = {}
    for name in tiles.PILLAR:
        im = blank()
        p = Pen(im)
        p.rect(4, 0, 11, 15, c)
        p.vline(5, 0, 15, hi)
        p.vline(11, 0, 15, lo)
        p.vline(8, 0, 15, shade(c, 0.9))
        if name == "pillar_top":
            p.rect(1, 0, 14, 3, c)
            p.hline(1, 14, 3, lo)
            p.rect(3, 4, 12, 5, hi)
        if name == "pillar_base":
            p.rect(2, 12, 13, 15, c)
            p.hline(2, 13, 12, hi)
            p.rect(3, 10, 12, 11, lo)
        out[name] = im
    return out


def fireplace_frames(look):
    im = blank(32, 32)
    p = Pen(im)
    stone = 0x8A8078
    p.rect(0, 4, 31, 31, stone)
    for y in range(4, 32, 4):
        off = 0 if (y // 4) % 2 else 4
        p.hline(0, 31, y, shade(stone, 0.7))
        for x in range(off, 32, 8):
            p.vline(x, y, y + 3, shade(stone, 0.7))
    p.rect(0, 2, 31, 5, 0x6A4A2A)
    p.hline(0, 31, 2, 0x8A6A40)
    p.rect(7, 14, 24, 31, 0x1A0C08)
    p.rect(9, 26, 22, 29, 0x5A3A20)
    for x, h in ((10, 6), (13, 9), (16, 11), (19, 8), (21, 5)):
        p.vline(x, 28 - h, 27, 0xF08A30)
        p.vline(x + 1, 29 - h, 27, 0xF0C040)
    p.rect(13, 22, 18, 26, 0xFFE890)
    return dict(zip(["fp_tl", "fp_tr", "fp_bl", "fp_br"], cut(im, 2, 2)))


def backwall_frames(look):
    lk = tiles.LOOKS[look]
    pal = PAL[look]
    base = lk.back_colour
    hi, lo = shade(base, 1.14), shade(base, 0.82)
    kind = pal["wall_tex"]
    a = texture(look, kind, base, hi, lo, "wall_a")
    b = texture(look, kind, base, hi, lo, "wall_b")
    pb = Pen(b)
    c = texture(look, kind, base, hi, lo, "wall_a")
    pc = Pen(c)
    r = rng_for(look, "wall_c")
    if kind in ("brick", "round_stone", "cave"):
        # a crack and some wear
        x, y = 4, 2
        for _ in range(12):
            pc.dot(x, y, shade(base, 0.65))
            x += r.choice((0, 1))
            y += 1
        for _ in range(6):
            pb.dot(r.randrange(16), r.randrange(16), shade(base, 1.25))
    elif kind == "planks" or kind == "clay":
        pc.rect(3, 5, 6, 8, shade(base, 0.75))
        pb.hline(0, 15, 10, shade(base, 0.7))
    elif kind == "panels":
        for x in range(4, 13, 2):
            pc.hline(4, 11, x, shade(base, 0.75))
    if look == "morvak":
        for x, y in ((5, 6), (6, 7), (6, 8)):
            pc.dot(x, y, mix(pal["glow"], base, 0.4))
    return {"wall_a": a, "wall_b": b, "wall_c": c}


def lighthouse_frames(look):
    bg = bg_of(look)
    im = blank(16, 48)
    p = Pen(im)
    white, red = mix(0xE8E8F0, bg, 0.3), mix(0xC04040, bg, 0.3)
    for y in range(14, 46):
        half = 2 + (y - 14) * 2.5 / 32
        col = white if ((y - 14) // 6) % 2 == 0 else red
        p.hline(int(8 - half), int(7 + half), y, col)
    p.rect(4, 9, 11, 13, 0x303844)
    p.rect(5, 10, 10, 12, 0xF8E870)
    p.rect(3, 13, 12, 13, 0x303844)
    p.rect(5, 6, 10, 8, 0x303844)
    p.dot(7, 5, 0x303844)
    for x in range(0, 5):
        p.dot(x, 10 + (x % 2), 0xF8E870, 120)
        p.dot(15 - x, 10 + (x % 2), 0xF8E870, 120)
    p.rect(1, 44, 14, 47, mix(0x4A4E5C, bg, 0.2))
    p.hline(0, 15, 47, mix(0x90B8E0, bg, 0.5))
    return dict(zip(["lh_top", "lh_mid", "lh_base"], cut(im, 1, 3)))


def look_frames(look):
    """Every frame of a look, in the order of island/tiles.py."""
    lk = tiles.LOOKS[look]
    pal = PAL[look]
    bg = bg_of(look)
    fill = texture(look, pal["tex"], pal["base"], pal["hi"], pal["lo"])
    frames = {}
    for m in range(16):
        frames[f"solid_{m}"] = solid_frame(look, m, fill)
    alt = texture(look, pal["tex"], pal["base"], pal["hi"], pal["lo"], "alt")
    frames["solid_alt"] = alt
    frames["solid_deep"] = mute(fill, 0x000000, 0.1)
    for part in ("l", "m", "r", "one"):
        frames["ledge_" + part] = ledge_frame(look, part)
    for part in ("", "_l", "_r"):
        frames["ladder_top" + part] = ladder_frame(look, True, part)
        frames["ladder" + part] = ladder_frame(look, False, part)
    frames["ramp_r"] = ramp_frame(look, fill)
    frames["ramp_l"] = flip(ramp_frame(look, flip(fill)))
    frames["spikes"] = spikes_frame(look)
    frames["liquid_top"] = liquid_frame(look, 1)
    frames["liquid"] = liquid_frame(look, None)
    frames["liquid_half"] = liquid_frame(look, 9)
    frames.update(doorway_frames(look))
    # the decoration
    decor = set(lk.decor)
    if lk.scene == "outdoor":
        frames.update(backdrop_frames(look))
        back = frames["hill_fill"]
    else:
        frames.update(backwall_frames(look))
        back = frames["wall_a"]
    for part in ("l", "m", "r", "one"):
        frames[f"ledge_{part}_back"] = over(frames["ledge_" + part], back)
    for part in ("", "_l", "_r"):
        frames[f"ladder_top{part}_back"] = over(frames["ladder_top" + part], back)
    if "cloud_m" in decor:
        if look == "caldry":
            frames.update(cloud_frames(look, "cloud", mix(pal["cloud"], bg, 0.2), pal["cloud_lo"]))
        else:
            frames.update(cloud_frames(look, "cloud", mix(pal["cloud"], bg, 0.15),
                                       mix(pal["cloud_lo"], bg, 0.15)))
    if "smoke_m" in decor:
        smoke = cloud_frames(look, "smoke", pal["cloud"], pal["cloud_lo"])
        for k, im in smoke.items():
            im.putalpha(im.getchannel("A").point(lambda a: a * 150 // 255))
        frames.update(smoke)
    if "mist_m" in decor:
        frames.update(cloud_frames(look, "mist", mix(0xF0F4F4, bg, 0.45), mix(0xE0E8EC, bg, 0.5), low=True))
    if "house_wall" in decor:
        frames.update({k: mute(v, bg, 0.3) for k, v in house_frames(look).items()})
    if "tree_tl" in decor:
        frames.update({k: mute(v, bg, 0.2) for k, v in tree_frames(look).items()})
    if "fall" in decor:
        k = 0.5 if "lava" in pal else 0.35
        frames.update({n: mute(v, bg, k) for n, v in fall_frames(look).items()})
    if "gear_tl" in decor:
        frames.update(gear_frames(look))
    if "awning_l" in decor and "stall_post" in decor:
        frames.update({k: mute(v, bg, 0.2) for k, v in stall_frames(look).items()})
    elif "awning_l" in decor:
        st = stall_frames(look)
        frames.update({k: mute(st[k], bg, 0.25) for k in ("awning_l", "awning_m", "awning_r")})
    if "window_top" in decor:
        frames.update(window_frames(look))
    if "banner_top" in decor:
        frames.update({k: mute(v, bg, 0.2) for k, v in banner_frames(look).items()})
    if "pillar" in decor:
        frames.update(pillar_frames(look))
    if "fp_tl" in decor:
        frames.update(fireplace_frames(look))
    if "lh_top" in decor:
        frames.update(lighthouse_frames(look))
    far = {"star_a", "star_b", "moon", "bird", "bunting", "firefly", "ember_a", "ember_b",
           "flake_a", "flake_b"}
    for name in lk.decor:
        if name in frames:
            continue
        im = prop(look, name)
        if lk.scene == "indoor":
            im = mute(im, bg, 0.25 if name not in ("torch", "skull_torch", "lantern", "lamp_cage",
                                                   "crack", "rune", "lamp_hang") else 0.0)
        elif name not in far:
            im = mute(im, bg, 0.12)
        frames[name] = im
    out = []
    for name in lk.frames():
        assert name in frames, (look, name)
        assert frames[name].size == (S, S), (look, name)
        out.append(frames[name])
    return out


# ---- the world map ----------------------------------------------------------------------------

MAP_LAND = {
    # region: land colour, land detail colour, overlay on some cells, landmark
    "presklin": (0x6AB04C, 0x8CCC60, "m_tree", "m_town"),
    "emberwick": (0x8A5A40, 0xB06A3C, "m_dead", "m_volcano"),
    "dashvel": (0xE0C07A, 0xC8A060, "m_palm", "m_town"),
    "ashmere": (0x9AB0A0, 0xB8C8B8, "m_dead", "m_lake"),
    "caldry": (0x5A8A6A, 0x7AA080, "m_crag", "m_lighthouse"),
    "quillmere": (0x4AA070, 0x6AC088, "m_pine", "m_falls"),
    "wexmoor": (0x7A7A80, 0x9A9AA0, "m_mountain", "m_cave"),
    "fdolv": (0x808690, 0x9AA0A8, "m_crag", "m_castle"),
    "quibbard": (0xD89A6A, 0xE8B080, "m_palm", "m_tents"),
    "brassgar": (0xB09050, 0xC8A868, "m_mountain", "m_forge"),
    "wrenscar": (0x9AA0A8, 0xB4BAC0, "m_crag", "m_mountain"),
    "quolmar": (0x3A7A34, 0x4A9440, "m_tree", "m_swamp"),
    "ostrel": (0xE8F0F8, 0xC8D8EC, "m_pine", "m_snowpeak"),
    "lonmere": (0x2E5A3A, 0x3E6E48, "m_pine", "m_stones"),
    "morvak": (0x5A2A2A, 0x7A3A30, "m_crag", "m_volcano"),
}
SEA, SEA_LO, SEA_HI = 0x1C4C8C, 0x183E78, 0x4A7AB8
SAND = 0xECD8A4


def map_overlay(name):
    im = blank()
    p = Pen(im)
    d = ImageDraw.Draw(im)
    if name == "m_tree":
        for cx, cy in ((5, 7), (11, 10)):
            p.rect(cx, cy + 2, cx, cy + 4, 0x5A3A20)
            p.disc(cx, cy, 3, 0x2E7A2A)
            p.dot(cx - 1, cy - 1, 0x7CC450)
    elif name == "m_pine":
        for cx, cy in ((5, 4), (11, 7)):
            for k in range(6):
                p.hline(cx - k // 2, cx + k // 2, cy + k, 0x1E5A3A)
            p.dot(cx, cy + 6, 0x4A3020)
    elif name == "m_palm":
        p.line(8, 14, 7, 7, 0x8A6A3C)
        for dx, dy in ((-4, 1), (4, 1), (-3, -2), (3, -2)):
            p.line(7, 6, 7 + dx, 6 + dy, 0x3A8A3A)
    elif name == "m_dead":
        p.line(8, 14, 8, 6, 0x3A2A20)
        p.line(8, 9, 5, 6, 0x3A2A20)
        p.line(8, 8, 11, 5, 0x3A2A20)
    elif name in ("m_mountain", "m_snowpeak", "m_crag", "m_hill"):
        col = {"m_mountain": 0x6A6460, "m_snowpeak": 0x8AA0B8, "m_crag": 0x5A5E66, "m_hill": 0x5A9A44}[name]
        h = {"m_mountain": 11, "m_snowpeak": 12, "m_crag": 8, "m_hill": 6}[name]
        for y in range(15 - h, 15):
            half = (y - (15 - h)) * 7 / h
            p.hline(int(8 - half), int(7 + half), y, col)
            p.dot(int(8 - half), y, shade(col, 1.3))
        if name in ("m_mountain", "m_snowpeak"):
            for y in range(15 - h, 15 - h + 4):
                half = (y - (15 - h)) * 7 / h
                p.hline(int(8 - half), int(7 + half), y, 0xF8FBFF)
    elif name == "m_town":
        for x0, c in ((2, 0xC04838), (9, 0x3A70B0)):
            p.rect(x0, 8, x0 + 5, 13, 0xF0E0C0)
            for k in range(3):
                p.hline(x0 - 1 + k, x0 + 6 - k, 7 - k, c)
            p.rect(x0 + 2, 11, x0 + 3, 13, 0x5A3A20)
    elif name == "m_tents":
        for x0, c in ((1, 0xE04060), (8, 0xF0C040)):
            for k in range(6):
                p.hline(x0 + 3 - k // 2 - 1, x0 + 3 + k // 2, 8 + k, c)
            p.vline(x0 + 3, 6, 7, 0x5A3A2A)
    elif name == "m_castle":
        p.rect(2, 6, 13, 14, 0x9A9EA8)
        for x in range(2, 14, 3):
            p.rect(x, 4, x + 1, 5, 0x9A9EA8)
        p.rect(6, 10, 9, 14, 0x2A2A34)
        p.rect(7, 1, 8, 3, 0xC03030)
        p.hline(2, 13, 14, 0x5A5E66)
    elif name == "m_lighthouse":
        for y in range(4, 15):
            half = 1 + (y - 4) * 0.25
            p.hline(int(8 - half), int(7 + half), y, 0xF0F0F0 if (y // 3) % 2 else 0xC04040)
        p.rect(6, 2, 9, 4, 0xF8E870)
        p.dot(3, 3, 0xF8E870)
        p.dot(12, 3, 0xF8E870)
    elif name == "m_cave":
        for y in range(5, 15):
            half = 7 - abs(y - 9) * 0.3
            p.hline(int(8 - half), int(7 + half), y, 0x6A6A70)
        d.pieslice([4, 8, 11, 19], 180, 360, fill=rgb(0x141418))
    elif name == "m_falls":
        p.rect(2, 3, 13, 6, 0x5A6A5E)
        p.rect(5, 4, 10, 14, 0x9AD8F0)
        for y in range(5, 15, 2):
            p.hline(6, 9, y, 0xE8FAFF)
        p.rect(3, 13, 12, 15, 0xE8FAFF)
    elif name == "m_lake":
        d.ellipse([2, 5, 13, 13], fill=rgb(0x5A9AAC))
        p.hline(5, 8, 7, 0xC0E4EC)
    elif name == "m_volcano":
        for y in range(5, 15):
            half = 1.5 + (y - 5) * 0.6
            p.hline(int(8 - half), int(7 + half), y, 0x4A2A26)
        p.rect(6, 5, 9, 6, 0xF06020)
        p.dot(7, 3, 0xF0A040)
        p.dot(9, 2, 0x808080)
        p.line(7, 7, 5, 12, 0xE05010)
    elif name == "m_forge":
        p.rect(3, 7, 12, 14, 0x6A5A40)
        p.rect(9, 2, 11, 7, 0x5A4A3A)
        p.dot(10, 1, 0xC0C0C0)
        p.rect(5, 10, 7, 12, 0xF0A030)
    elif name == "m_stones":
        for x, h in ((3, 6), (7, 8), (11, 5)):
            p.rect(x, 14 - h, x + 1, 14, 0x8A8E88)
            p.dot(x, 14 - h, 0xB0B4AE)
    elif name == "m_swamp":
        d.ellipse([2, 7, 13, 13], fill=rgb(0x4A6A2A))
        for x in (4, 9, 12):
            p.vline(x, 4, 9, 0x6A9A30)
    return im


def coast_frame(mask):
    im = blank()
    p = Pen(im)
    p.rect(0, 0, 15, 15, SAND)
    r = rng_for("coast", mask)
    for _ in range(8):
        p.dot(r.randrange(16), r.randrange(16), 0xD8C088)
    # water and foam on the sea sides
    sides = [(1, lambda x, y: y), (2, lambda x, y: 15 - x), (4, lambda x, y: 15 - y), (8, lambda x, y: x)]
    for bit, dist in sides:
        if not mask & bit:
            continue
        for y in range(16):
            for x in range(16):
                dd = dist(x, y)
                wob = 1 if ((x + y) % 5 == 0) else 0
                if dd < 4 + wob:
                    p.dot(x, y, SEA if dd < 2 + wob else 0x3A7AB8)
                elif dd == 4 + wob:
                    p.dot(x, y, 0xF8FBFF)
    return im


def map_frames():
    frames = {}
    for m in range(16):
        frames[f"coast_{m}"] = coast_frame(m)
    for name, glints in (("sea", 0), ("sea_wave", 1), ("sea_glint", 2)):
        im = blank()
        p = Pen(im)
        p.rect(0, 0, 15, 15, SEA)
        for x in range(16):
            if (x // 4) % 2 == 0:
                p.dot(x, 5, SEA_LO)
                p.dot(x, 12, SEA_LO)
        if glints == 1:
            p.line(4, 8, 6, 7, SEA_HI)
            p.line(6, 7, 8, 8, SEA_HI)
        if glints == 2:
            p.hline(9, 11, 3, SEA_HI)
            p.hline(2, 3, 10, SEA_HI)
        frames[name] = im
    im = blank()
    p = Pen(im)
    p.rect(0, 0, 15, 15, 0x2A68A8)
    p.line(3, 6, 7, 6, 0x5A98D0)
    p.line(9, 11, 12, 11, 0x5A98D0)
    frames["shallow"] = im
    for region, (col, det, _o, _l) in MAP_LAND.items():
        for v in "ab":
            im = blank()
            p = Pen(im)
            p.rect(0, 0, 15, 15, col)
            r = rng_for("land", region, v)
            for _ in range(10 if v == "a" else 16):
                x, y = r.randrange(16), r.randrange(16)
                p.dot(x, y, det)
                if region in ("presklin", "quolmar", "quillmere") and v == "b":
                    p.dot(x, y - 1, shade(det, 1.15))
            frames[f"land_{region}_{v}"] = im
    for name in tiles.MAP_FRAMES:
        if name.startswith("m_"):
            frames[name] = map_overlay(name)
    for m in range(1, 16):
        im = blank()
        p = Pen(im)
        col = 0xC8A868
        p.rect(6, 6, 9, 9, col)
        if m & 1:
            p.rect(6, 0, 9, 6, col)
        if m & 2:
            p.rect(9, 6, 15, 9, col)
        if m & 4:
            p.rect(6, 9, 9, 15, col)
        if m & 8:
            p.rect(0, 6, 6, 9, col)
        for y in range(16):
            for x in range(16):
                if p.has(x, y) and (x + y) % 4 == 0:
                    p.dot(x, y, shade(col, 0.8))
        frames[f"path_{m}"] = mute(im, 0x000000, 0.0)
    return [frames[n] for n in tiles.MAP_FRAMES]


# ---- the sprites ------------------------------------------------------------------------------

def tileset_sprites():
    """(number, name, frame count, painter) of every tile set."""
    out = []
    for key, lk in tiles.LOOKS.items():
        out.append((lk.number, lk.name, len(lk.frames()), lambda key=key: look_frames(key)))
    number, name = tiles.MAP_TILESET
    out.append((number, name, len(tiles.MAP_FRAMES), map_frames))
    return out


def sheet(path):
    sets = tileset_sprites()
    rows = []
    for number, name, _count, paint in sets:
        frames = paint()
        rows.append((name, frames))
    cols = 21
    scale = 3
    height = sum(((len(f) + cols - 1) // cols) * (S + 2) + 12 for _n, f in rows)
    im = Image.new("RGBA", ((S + 2) * cols * scale, height * scale), (40, 40, 48, 255))
    d = ImageDraw.Draw(im)
    y = 0
    for name, frames in rows:
        d.text((4, y * scale), name, fill=(255, 255, 255, 255))
        y += 12
        look = name.replace("spr_tiles_", "")
        bg = bg_of(look) if look in tiles.LOOKS else SEA
        for i, f in enumerate(frames):
            cx, cy = (i % cols) * (S + 2), y + (i // cols) * (S + 2)
            cell = Image.new("RGBA", (S, S), rgb(bg))
            cell.alpha_composite(f)
            im.paste(cell.resize((S * scale, S * scale), Image.NEAREST), (cx * scale, cy * scale))
        y += ((len(frames) + cols - 1) // cols) * (S + 2)
    im.save(path)


if __name__ == "__main__":
    sheet(sys.argv[1] if len(sys.argv) > 1 else "/tmp/tilesets.png")
    print("sheet written")
