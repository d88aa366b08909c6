#!/usr/bin/python3
"""Draws room files as they are laid out into PNGs, for a look at whole rooms without running
the game: the tile layer (decor grid, then the terrain's tiles), then the placed instances'
sprites. With --boxes the collision shapes are outlined as well (terrain in flat colours, the
mask boxes of instances), which shows the geometry the game hides in play.

Run: /usr/bin/python3 tools/preview_rooms.py [--boxes] [--scale N] [OUT_DIR] [ROOM_NUMBER ...]
"""

import os
import sys

from PIL import Image, ImageDraw

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.join(os.path.dirname(HERE), "data")

COLOURS = {
    "obj_solid": (90, 74, 60), "obj_ladder_floor": (200, 150, 80), "obj_ladder_top": (230, 190, 90),
    "obj_kill_floor": (220, 40, 40), "obj_slope": (150, 130, 80), "obj_slope_solid": (120, 100, 70),
    "obj_map_border": (40, 70, 140), "obj_ladder": (160, 110, 50),
}
# Objects the game never draws (their shapes only collide).
HIDDEN = {"obj_solid", "obj_slope", "obj_slope_solid", "obj_ladder", "obj_ladder_top",
          "obj_ladder_floor", "obj_kill_floor", "obj_map_blank"}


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
                                  file=f.get("file"), frames=int(f["frames"]), name=parts[1])
    return out


def object_sprites():
    out = {}
    for line in open(os.path.join(DATA, "sprites", "objects.txt"), encoding="utf-8"):
        if line.startswith("#") or not line.strip():
            continue
        name, n = line.split()
        out[name] = int(n)
    return out


def legend_entry(words, legend):
    # legend CHAR OBJECT|- [single] [tile=FRAME]
    if len(words) < 3 or len(words[1]) != 1:
        return
    tile = -1
    for w in words[3:]:
        if w.startswith("tile="):
            tile = int(w[5:])
    legend[words[1]] = (words[2], tile)


def parse(path):
    legend = {}
    for line in open(os.path.join(DATA, "rooms", "legend.txt"), encoding="utf-8"):
        w = line.split()
        if w and w[0] == "legend":
            legend_entry(w, legend)
    room = dict(rows=[], decor=[], inst=[], bg=(0, 0, 0), tileset=None)
    block = None
    for line in open(path, encoding="utf-8"):
        line = line.rstrip("\n")
        if block is not None:
            if line == "end":
                block = None
            else:
                room[block].append(line)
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
        elif w[0] == "tileset":
            room["tileset"] = w[1]
        elif w[0] == "legend":
            legend_entry(w, legend)
        elif w[0] == "terrain":
            block = "rows"
        elif w[0] == "decor":
            block = "decor"
        elif w[0] == "instance":
            fields = dict(p.split("=", 1) for p in w[4:])
            room["inst"].append((w[1], float(w[2]), float(w[3]), fields))
    room["legend"] = legend
    return room


def tile_frames(room, sprites):
    ts = room["tileset"]
    if not ts:
        return None
    s = None
    for n, info in sprites.items():
        if info["name"] == ts or str(n) == ts:
            s = info
    if not s:
        print(f"{room['name']}: unknown tileset {ts}")
        return None
    strip = Image.open(os.path.join(DATA, s["file"])).convert("RGBA")
    return [strip.crop((i * s["w"], 0, i * s["w"] + s["w"], s["h"])) for i in range(s["frames"])]


def draw_tiles(im, room, frames):
    for grid in ("decor", "rows"):
        for r, row in enumerate(room[grid]):
            for c, ch in enumerate(row):
                e = room["legend"].get(ch)
                if not e or e[1] < 0 or e[1] >= len(frames):
                    continue
                im.alpha_composite(frames[e[1]], (c * 16, r * 16))


def draw_terrain_boxes(d, room):
    for r, row in enumerate(room["rows"]):
        for c, ch in enumerate(row):
            e = room["legend"].get(ch)
            if not e or e[0] == "-":
                continue
            obj = e[0]
            col = COLOURS.get(obj, (255, 0, 255))
            x, y = c * 16, r * 16
            if ch in "/\\":
                d.polygon([(x, y + 15), (x + 15, y), (x + 15, y + 15)], outline=col)
            else:
                d.rectangle([x, y, x + 15, y + 15], outline=col)


def draw(room, sprites, objsprites, scale=1, boxes=False):
    im = Image.new("RGBA", (room["w"], room["h"]), room["bg"] + (255,))
    frames = tile_frames(room, sprites)
    if frames:
        draw_tiles(im, room, frames)
    d = ImageDraw.Draw(im)
    if boxes or not frames:
        draw_terrain_boxes(d, room)
    for name, x, y, f in room["inst"]:
        xs, ys = float(f.get("xscale", 1)), float(f.get("yscale", 1))
        if name in HIDDEN:
            if boxes or not frames:
                w, h = 16 * abs(xs), 16 * ys
                x0 = x if xs > 0 else x - w
                d.rectangle([x0, y, x0 + w - 1, y + h - 1], outline=COLOURS.get(name, (255, 0, 255)))
            continue
        n = objsprites.get(name)
        s = sprites.get(n)
        if not s:
            d.rectangle([x - 3, y - 3, x + 3, y + 3], outline=(255, 0, 255))
            continue
        if s["file"] and s["w"] * s["h"] < 200000:
            pic = Image.open(os.path.join(DATA, s["file"])).convert("RGBA").crop((0, 0, s["w"], s["h"]))
            if xs < 0:
                pic = pic.transpose(Image.FLIP_LEFT_RIGHT)
            im.alpha_composite(pic, (int(x - s["ox"] if xs > 0 else x - (s["w"] - s["ox"])),
                                     int(y - s["oy"])))
        if boxes:
            l, t = x + (s["box"][0] - s["ox"]) * xs, y + (s["box"][1] - s["oy"]) * ys
            r, b = x + (s["box"][2] + 1 - s["ox"]) * xs - 1, y + (s["box"][3] + 1 - s["oy"]) * ys - 1
            colour = (255, 255, 0) if name.startswith("obj_door") else (0, 255, 255)
            d.rectangle([min(l, r), min(t, b), max(l, r), max(t, b)], outline=colour)
    im = im.convert("RGB")
    return im.resize((im.width * scale, im.height * scale), Image.NEAREST) if scale != 1 else im


def main(argv):
    boxes = "--boxes" in argv
    scale = 1
    args = []
    i = 0
    while i < len(argv):
        if argv[i] == "--boxes":
            pass
        elif argv[i] == "--scale":
            scale = int(argv[i + 1])
            i += 1
        else:
            args.append(argv[i])
        i += 1
    out = args[0] if args else "/tmp/room_previews"
    wanted = {int(a) for a in args[1:]}
    os.makedirs(out, exist_ok=True)
    sprites, objs = sprite_table(), object_sprites()
    for fn in sorted(os.listdir(os.path.join(DATA, "rooms"))):
        if not fn.endswith(".room"):
            continue
        room = parse(os.path.join(DATA, "rooms", fn))
        if wanted and room["number"] not in wanted:
            continue
        draw(room, sprites, objs, scale, boxes).save(os.path.join(out, fn.replace(".room", ".png")))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
