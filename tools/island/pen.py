"""The tile painter's colours and pen: a 16x16 cell (or any picture) drawn pixel by pixel, for
tools/make_tiles.py and the decoration painters of island/props.py."""

import random

from PIL import Image

from .geometry import TILE

S = TILE


def rgb(c, a=255):
    return ((c >> 16) & 255, (c >> 8) & 255, c & 255, a)


def shade(c, k):
    r, g, b = (c >> 16) & 255, (c >> 8) & 255, c & 255
    f = lambda v: max(0, min(255, int(round(v * k))))
    return (f(r) << 16) | (f(g) << 8) | f(b)


def mix(c1, c2, t):
    a = [(c1 >> s) & 255 for s in (16, 8, 0)]
    b = [(c2 >> s) & 255 for s in (16, 8, 0)]
    v = [int(round(x + (y - x) * t)) for x, y in zip(a, b)]
    return (v[0] << 16) | (v[1] << 8) | v[2]


def blank(w=S, h=S):
    return Image.new("RGBA", (w, h), (0, 0, 0, 0))


class Pen:
    def __init__(self, im):
        self.im, self.p = im, im.load()
        self.w, self.h = im.size

    def dot(self, x, y, c, a=255):
        if 0 <= x < self.w and 0 <= y < self.h and c is not None:
            self.p[x, y] = rgb(c, a)

    def rect(self, x0, y0, x1, y1, c, a=255):
        for y in range(max(0, y0), min(self.h - 1, y1) + 1):
            for x in range(max(0, x0), min(self.w - 1, x1) + 1):
                self.p[x, y] = rgb(c, a)

    def hline(self, x0, x1, y, c, a=255):
        self.rect(min(x0, x1), y, max(x0, x1), y, c, a)

    def vline(self, x, y0, y1, c, a=255):
        self.rect(x, min(y0, y1), x, max(y0, y1), c, a)

    def erase(self, x, y):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.p[x, y] = (0, 0, 0, 0)

    def has(self, x, y):
        return 0 <= x < self.w and 0 <= y < self.h and self.p[x, y][3] > 0

    def get(self, x, y):
        r, g, b, _a = self.p[x, y]
        return (r << 16) | (g << 8) | b

    def tint(self, x, y, k):
        if self.has(x, y):
            self.p[x, y] = rgb(shade(self.get(x, y), k), self.p[x, y][3])

    def disc(self, cx, cy, r, c, a=255):
        for y in range(int(cy - r) - 1, int(cy + r) + 2):
            for x in range(int(cx - r) - 1, int(cx + r) + 2):
                if (x - cx) ** 2 + (y - cy) ** 2 <= r * r:
                    self.dot(x, y, c, a)

    def line(self, x0, y0, x1, y1, c, a=255):
        n = max(abs(x1 - x0), abs(y1 - y0), 1)
        for i in range(n + 1):
            t = i / n
            self.dot(int(round(x0 + (x1 - x0) * t)), int(round(y0 + (y1 - y0) * t)), c, a)


def rng_for(*key):
    return random.Random(":".join(str(k) for k in key))
