#!/usr/bin/python3
"""Draws room files as they are laid out, terrain and instances, into PNGs for a look at the
geometry without running the game (the game hides its collision shapes in play).

Run: /usr/bin/python3 tools/preview_rooms.py [OUT_DIR] [ROOM_NUMBER ...]
"""

import os
import re
import sys

from PIL import Image, ImageDraw

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.join(os.path.dirname(HERE), "data")

COLOURS = {
    "obj_solid": (90, 74, 60), "obj_ladder_floor": (200, 150, 80), "obj_ladder_top": (230, 190, 90),
    "obj_kill_floor": (220, 40, 40), "obj_ramp": (150, 130, 80), "obj_ramp_solid": (120, 100, 70),
    "obj_map_border": (40, 70, 140), "obj_ladder": (160, 110, 50),
}


def sprite_table():
    out = {}
    for line in open(os.path.join(DATA, "sprites", "sprites.txt"), encoding="utf-8"):
        if not line[:1].isdigit():
            continue
        parts = line.split()
        f = dict(p.split("=", 1) for p in parts[2:])
        w, h = map(int, f["size"].split("x"))
        ox, oy = map(int, f["origin"].split(","))
        box = tuple(map(int, f["bbox"].split(",")))
        out[int(parts[0])] = dict(w=w, h=h, ox=ox, oy=oy, box=box, shape=f.get("shape", "rect"),
                                  file=f.get("file"), frames=int(f["frames"]))
    return out


def object_sprites():
    out = {}
    for line in open(os.path.join(DATA, "sprites", "objects.txt"), encoding="utf-8"):
        if line.startswith("#") or not line.strip():
            continue
        name, n = line.split()
        out[name] = int(n)
    return out


def parse(path):
    legend = {}
    for line in open(os.path.join(DATA, "rooms", "legend.txt"), encoding="utf-8"):
        w = line.split()
        if len(w) >= 3 and w[0] == "legend":
            legend[w[1]] = w[2]
    room = dict(rows=[], inst=[], bg=(0, 0, 0))
    in_t = False
    for line in open(path, encoding="utf-8"):
        line = line.rstrip("\n")
        if in_t:
            if line == "end":
                in_t = False
            else:
                room["rows"].append(line)
            continue
        w = line.split()
        if not w or w[0].startswith("#"):
            continue
        if w[0] == "size":
            room["w"], room["h"] = int(w[1]), int(w[2])
        elif w[0] == "room":
            room["number"], room["name"] = int(w[1]), w[2]
        elif w[0] == "background":
            v = int(w[1], 16)
            room["bg"] = ((v >> 16) & 255, (v >> 8) & 255, v & 255)
        elif w[0] == "terrain":
            in_t = True
        elif w[0] == "instance":
            fields = dict(p.split("=", 1) for p in w[4:])
            room["inst"].append((w[1], float(w[2]), float(w[3]), fields))
    room["legend"] = legend
    return room


def draw(room, sprites, objsprites, scale=2):
    im = Image.new("RGB", (room["w"], room["h"]), room["bg"])
    d = ImageDraw.Draw(im)
    for r, row in enumerate(room["rows"]):
        for c, ch in enumerate(row):
            obj = room["legend"].get(ch)
            if not obj:
                continue
            col = COLOURS.get(obj, (255, 0, 255))
            x, y = c * 16, r * 16
            if ch == "/" or ch == "\\":
                d.polygon([(x, y + 15), (x + 15, y), (x + 15, y + 15)], fill=col)
            elif obj == "obj_ladder_floor":
                d.rectangle([x, y, x + 15, y + 4], fill=col)
                d.rectangle([x, y + 5, x + 15, y + 15], fill=COLOURS["obj_solid"])
            else:
                d.rectangle([x, y, x + 15, y + 15], fill=col)
    for name, x, y, f in room["inst"]:
        xs, ys = float(f.get("xscale", 1)), float(f.get("yscale", 1))
        if name in ("obj_ramp", "obj_ramp_solid") and xs < 0:
            d.polygon([(x - 16, y), (x - 1, y + 15), (x - 16, y + 15)], fill=COLOURS[name])
            continue
        if name == "obj_ladder":
            for yy in range(int(y), int(y + 16 * ys), 4):
                d.line([(x + 2, yy), (x + 16 * xs - 3, yy)], fill=COLOURS[name])
            d.line([(x + 2, y), (x + 2, y + 16 * ys)], fill=COLOURS[name])
            d.line([(x + 16 * xs - 3, y), (x + 16 * xs - 3, y + 16 * ys)], fill=COLOURS[name])
            continue
        n = objsprites.get(name)
        s = sprites.get(n)
        if not s:
            d.rectangle([x - 3, y - 3, x + 3, y + 3], outline=(255, 0, 255))
            continue
        l, t = x + (s["box"][0] - s["ox"]) * xs, y + (s["box"][1] - s["oy"]) * ys
        r, b = x + (s["box"][2] + 1 - s["ox"]) * xs - 1, y + (s["box"][3] + 1 - s["oy"]) * ys - 1
        if s["file"] and s["w"] * s["h"] < 200000:
            pic = Image.open(os.path.join(DATA, s["file"])).convert("RGBA").crop((0, 0, s["w"], s["h"]))
            im.paste(pic, (int(x - s["ox"]), int(y - s["oy"])), pic)
        colour = (255, 255, 0) if name.startswith("obj_door") else (0, 255, 255)
        d.rectangle([min(l, r), min(t, b), max(l, r), max(t, b)], outline=colour)
    return im.resize((im.width * scale, im.height * scale), Image.NEAREST)


def main(argv):
    out = argv[0] if argv else "/tmp/room_previews"
    wanted = {int(a) for a in argv[1:]}
    os.makedirs(out, exist_ok=True)
    sprites, objs = sprite_table(), object_sprites()
    for fn in sorted(os.listdir(os.path.join(DATA, "rooms"))):
        if not fn.endswith(".room"):
            continue
        room = parse(os.path.join(DATA, "rooms", fn))
        if wanted and room["number"] not in wanted:
            continue
        draw(room, sprites, objs, 1).save(os.path.join(out, fn.replace(".room", ".png")))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
