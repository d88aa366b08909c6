#!/usr/bin/python3
"""Builds the game's bitmap fonts in data/fonts/ from Debian's DejaVu fonts.

Run with Debian's python3 and python3-pil (fonts-dejavu-core and fonts-dejavu-extra provide the
faces). The output is committed; neither the game nor CI runs this script.

    tools/make_fonts.py                 write data/fonts/NNN_name.png and .fnt
    tools/make_fonts.py --preview F.png also draw every font's sample lines, outlined, into F.png
    tools/make_fonts.py --builtin       print the runner's built-in 5x7 ASCII font as C++ rows

Glyphs are rendered without anti-aliasing (FreeType's monochrome hinting), so text stays sharp
on the 240-pixel-high view. Each atlas holds white glyphs on transparent pixels.

The .fnt format, one item a line, '#' starts a comment line:
    font NUMBER NAME
    atlas FILE                          PNG beside the .fnt
    line_height PIXELS                  height of one line (the string height of "M")
    fallback U+XXXX                     drawn for characters the font lacks
    glyph U+XXXX SX SY W H XOFF YOFF ADVANCE
A glyph's cell (SX, SY, W, H) lies in the atlas; its top-left sits at (pen + XOFF, line top +
YOFF); the pen then moves ADVANCE pixels. Blank glyphs (the space) have W = H = 0.
"""

import argparse
import gzip
import os
import sys
import tempfile

from PIL import Image, ImageDraw, ImageFont, PcfFontFile

DEJAVU = "/usr/share/fonts/truetype/dejavu/"
MISC_FIXED_5X7 = "/usr/share/fonts/X11/misc/5x7-ISO8859-1.pcf.gz"  # xfonts-base, public domain
HERE = os.path.dirname(os.path.abspath(__file__))
OUT_DIR = os.path.join(HERE, "..", "data", "fonts")

# The game's font assets. 0 and 1 are the two font options of "language.ini"; 2 is the font of
# outlined long texts (and the language screen); 4 carries the Russian texts, menus included;
# 6 shows the hints of Spanish, French, German, Dutch and Italian, which run longer.
# Every font covers the whole repertoire below, so any font option works in any language.
# Sizes keep a line at most 15 pixels high: the tightest caller separates lines by 16.
# fmt: off
FONTS = [
    # number, name,            face file,                        pixel size
    (0,       "fnt_sans",      "DejaVuSans.ttf",                 12),
    (1,       "fnt_serif",     "DejaVuSerif.ttf",                12),
    (2,       "fnt_text",      "DejaVuSans-Bold.ttf",            12),
    (4,       "fnt_cyrillic",  "DejaVuSans-Bold.ttf",            12),
    (6,       "fnt_hint",      "DejaVuSansCondensed.ttf",        12),
]
# fmt: on


def repertoire():
    """Every code point each font promises: printable Latin-1, the French ligatures, basic
    Cyrillic and the typographic marks that translated texts use."""
    cps = list(range(0x20, 0x7F)) + list(range(0xA0, 0x100))
    cps += [0x152, 0x153, 0x178]  # Œ œ Ÿ
    cps += list(range(0x400, 0x460))  # Cyrillic, Ѐ to џ
    cps += [0x2013, 0x2014, 0x2018, 0x2019, 0x201A, 0x201C, 0x201D, 0x201E,  # – — ‘ ’ ‚ “ ” „
            0x2022, 0x2026, 0x2039, 0x203A, 0x20AC, 0x2116, 0x2122, 0xFFFD]  # • … ‹ › € № ™ �
    return cps


ATLAS_WIDTH = 256
GAP = 1  # transparent pixels between cells, so scaled drawing never bleeds a neighbour in


def ink_box(img):
    """Bounding box (x0, y0, x1, y1), exclusive, of the set pixels of a mode "1" image."""
    return img.getbbox()


def render_glyph(font, ch, ascent, descent):
    """Renders one character; returns (bitmap or None, xoff, yoff, advance)."""
    advance = int(round(font.getlength(ch, mode="1")))  # hinted for monochrome: whole pixels
    pad = max(8, ascent)
    canvas = Image.new("1", (advance + 2 * pad + 8, ascent + descent + 2 * pad), 0)
    draw = ImageDraw.Draw(canvas)
    draw.fontmode = "1"
    draw.text((pad, pad), ch, font=font, fill=1)  # anchor "la": y is the line top (ascender)
    box = ink_box(canvas)
    if box is None:
        return None, 0, 0, advance
    cell = canvas.crop(box)
    return cell, box[0] - pad, box[1] - pad, advance


def missing_glyph_signature(font, ascent, descent):
    # A private-use code point DejaVu leaves empty renders as the "no glyph" box.
    cell, xoff, yoff, adv = render_glyph(font, "\ue000", ascent, descent)
    return (cell.tobytes() if cell else b"", cell.size if cell else None, xoff, yoff, adv)


def build_font(number, name, face, size):
    # The basic layout reports FreeType's hinted advances, which the monochrome hinting of
    # DejaVu was designed with; the shaping layout's fractional ones space pixel glyphs unevenly.
    font = ImageFont.truetype(DEJAVU + face, size, layout_engine=ImageFont.Layout.BASIC)
    ascent, descent = font.getmetrics()
    line_height = ascent + descent
    notdef = missing_glyph_signature(font, ascent, descent)

    glyphs = []  # (cp, cell image or None, xoff, yoff, advance)
    for cp in repertoire():
        cell, xoff, yoff, adv = render_glyph(font, chr(cp), ascent, descent)
        sig = (cell.tobytes() if cell else b"", cell.size if cell else None, xoff, yoff, adv)
        if sig == notdef:
            sys.exit(f"{face} {size}px lacks U+{cp:04X}; pick another face")
        glyphs.append((cp, cell, xoff, yoff, adv))

    # Shelf packing in code point order.
    placed = []
    x = y = shelf = 0
    for cp, cell, xoff, yoff, adv in glyphs:
        if cell is None:
            placed.append((cp, 0, 0, 0, 0, xoff, yoff, adv))
            continue
        w, h = cell.size
        if x + w > ATLAS_WIDTH:
            x, y, shelf = 0, y + shelf + GAP, 0
        placed.append((cp, x, y, w, h, xoff, yoff, adv))
        x += w + GAP
        shelf = max(shelf, h)
    height = y + shelf

    atlas = Image.new("LA", (ATLAS_WIDTH, height), (255, 0))
    white = Image.new("LA", (ATLAS_WIDTH, height), (255, 255))
    mask = Image.new("1", (ATLAS_WIDTH, height), 0)
    for (cp, cell, *_), (_, sx, sy, w, h, *__) in zip(glyphs, placed):
        if cell is not None:
            mask.paste(cell, (sx, sy))
    atlas.paste(white, (0, 0), mask)

    stem = f"{number:03d}_{name}"
    lines = [
        f"# Glimstar bitmap font: {face[:-4]} at {size} px, 1-bit (tools/make_fonts.py)",
        f"font {number} {name}",
        f"atlas {stem}.png",
        f"line_height {line_height}",
        "fallback U+003F",
        "# glyph code sx sy w h xoffset yoffset advance",
    ]
    for cp, sx, sy, w, h, xoff, yoff, adv in placed:
        lines.append(f"glyph U+{cp:04X} {sx} {sy} {w} {h} {xoff} {yoff} {adv}")
    return stem, atlas, "\n".join(lines) + "\n", (placed, line_height)


SAMPLES = [
    "Select Language  ¿Continuar?  ¡Cerrado!  Modo Héroe  Atrás",
    "Casque Ailé  Réflexion  «œuvre»  Geflügelter Helm  Beëindig spel",
    "Modalità Eroe  Menù di Gioco  Straße  ÀÉÎÕÜ  0123456789 – — … ’",
    "Недостаточно рубинов!  Кристалл Прозрения  Ёё ЩЪЮЯ  A. Cпасти",
]


def draw_line(img, atlas, glyphs, x, y, text, colour):
    """Draws text from the atlas the way the runner does: cell at pen + offset."""
    tint = Image.new("RGB", atlas.size, colour)
    alpha = atlas.getchannel("A")
    for ch in text:
        g = glyphs.get(ord(ch)) or glyphs[0x3F]
        sx, sy, w, h, xoff, yoff, adv = g
        if w:
            box = (sx, sy, sx + w, sy + h)
            img.paste(tint.crop(box), (x + xoff, y + yoff), alpha.crop(box))
        x += adv


def preview(path, fonts):
    """Every font's samples, outlined like the game's long texts, at 2x."""
    lh = 18
    img = Image.new("RGB", (480, 8 + lh * len(fonts) * (len(SAMPLES) + 1)), (48, 64, 112))
    y = 4
    for stem, atlas, (placed, _) in fonts:
        glyphs = {p[0]: p[1:] for p in placed}
        for text in [stem] + SAMPLES:
            for dx, dy in [(1, 1), (-1, -1), (0, 1), (1, 0), (0, -1), (-1, 0), (-1, 1), (1, -1)]:
                draw_line(img, atlas, glyphs, 6 + dx, y + dy, text, (0, 0, 0))
            draw_line(img, atlas, glyphs, 6, y, text, (255, 255, 255))
            y += lh
    img.resize((img.width * 2, img.height * 2), Image.NEAREST).save(path)


def print_builtin():
    """The 5x7 misc-fixed ASCII glyphs as C++ rows: seven bytes a glyph, one per pixel row,
    bit 4 the leftmost of five columns."""
    with tempfile.TemporaryDirectory() as tmp:
        PcfFontFile.PcfFontFile(gzip.open(MISC_FIXED_5X7)).save(os.path.join(tmp, "f"))
        font = ImageFont.load(os.path.join(tmp, "f.pil"))
        for cp in range(0x20, 0x7F):
            img = Image.new("1", (5, 7), 0)
            ImageDraw.Draw(img).text((0, 0), chr(cp), font=font, fill=1)
            rows = [sum(16 >> x for x in range(5) if img.getpixel((x, y))) for y in range(7)]
            # a backslash ending a C++ comment would swallow the next line
            name = {0x20: "space", 0x5C: "backslash"}.get(cp, chr(cp))
            print("    {" + ", ".join(f"0x{r:02X}" for r in rows) + "}, // " + name)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--out", default=OUT_DIR, help="output folder (default data/fonts)")
    ap.add_argument("--preview", metavar="PNG", help="also write a preview picture")
    ap.add_argument("--builtin", action="store_true", help="print the built-in font rows")
    args = ap.parse_args()
    if args.builtin:
        print_builtin()
        return
    os.makedirs(args.out, exist_ok=True)
    built = []
    for number, name, face, size in FONTS:
        stem, atlas, fnt, layout = build_font(number, name, face, size)
        atlas.save(os.path.join(args.out, stem + ".png"), optimize=True)
        with open(os.path.join(args.out, stem + ".fnt"), "w", encoding="utf-8", newline="\n") as f:
            f.write(fnt)
        built.append((stem, atlas, layout))
        print(f"{stem}: {atlas.width}x{atlas.height}")
    if args.preview:
        preview(args.preview, built)


if __name__ == "__main__":
    main()
