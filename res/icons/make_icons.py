#!/usr/bin/env python3
"""Draws Numvue's eight icons as pictures: layer tables in icon_pictures.h, from which the program
draws each icon at the size a screen's DPI asks for (support/icon_drawing.cpp follows the same steps
as Canvas below), and the icon files of the program's resources (res/icons.rc):

  icon1.ico  two overlapping windows, 16x16 and 32x32, PNG-compressed 32-bit with alpha: the
             icon Explorer shows for numvue.exe and the About box loads
  icon7.ico  green triangle pointing left, 16x16, 16 colours
  icon8.ico  green logical-not sign, 16x16, 16 colours

and, for the test that compares the program's drawing with this one, every picture drawn at its
grid size in tests/native/icon_references/. The other pictures, which the program only draws:

  icon2  white "i" on a blue disc
  icon3  red prohibition sign
  icon4  two windows, purple arrow right
  icon5  two windows, green check mark
  icon6  red cross

Standard library only; the output is the same on every run. The build does not run this: its
output is kept in the repository and written anew by hand after a change here.
`make_icons.py --preview DIR SIZE...` also writes each picture as drawn at those sizes as PNG files
into DIR, to look at.

A picture is a list of layers, each a shape painted with a colour or a gradient, painted in
order on a supersampled canvas and then averaged down, which gives smooth edges. Icon 1 has two
pictures: a plain one drawn on a 16-pixel grid and a detailed one on a 32-pixel grid. Icons 7 and 8
are plain pixel rules on the VGA palette at 16 x 16; for other sizes they have a picture of the
same shapes.

The program draws an icon of another size from the picture with the largest grid that is not
larger (or the smallest), scaled: every coordinate is multiplied by size / grid. Edges of
rectangles that lie on whole grid pixels are moved to the nearest whole pixel of the new size, so
that window frames and title bars stay sharp at 125 % and 175 % too.
"""

import math
import os
import struct
import sys
import zlib

SUPERSAMPLE = 8  # samples per pixel side at the picture's own grid size

# Coordinates are stored as whole multiples of 1/UNIT of a grid pixel (two bytes in the program's
# tables), and drawn here from the same stored numbers, so that both draw from identical values.
UNIT = 100


class Coordinate(int):
    """A stored coordinate: two bytes in the table, where other numbers take one."""


def stored(v):
    n = round(v * UNIT)
    assert abs(v * UNIT - n) < 1e-6, 'coordinate %r is no multiple of 1/%d' % (v, UNIT)
    assert 0 <= n < 32768, 'coordinate %r is negative or too large' % v
    return Coordinate(n)


def q(v):
    return stored(v) / UNIT


def _distance(dx, dy):
    # sqrt of the sum rather than math.hypot: the program computes the same expression, and both
    # round each step the same way (IEEE double), so the two drawings agree to the last bit.
    return math.sqrt(dx * dx + dy * dy)


# ---------------------------------------------------------------------------------------------
# Shapes: "is this point inside", a bounding box, in grid pixel units (pixel (i, j) covers
# [i, i+1) x [j, j+1)), and the shape as the program stores it. The operation codes are those of
# support/icon_drawing.h.

OP_FLAT, OP_VERTICAL, OP_RADIAL = 0, 1, 2
OP_RECT, OP_DISC, OP_STROKE, OP_POLYGON, OP_AND = 10, 11, 12, 13, 14


class Shape:
    def __and__(self, other):
        return Both(self, other)


class Both(Shape):
    """Where both shapes are."""

    def __init__(self, a, b):
        self.a, self.b = a, b
        self.box = (max(a.box[0], b.box[0]), max(a.box[1], b.box[1]),
                    min(a.box[2], b.box[2]), min(a.box[3], b.box[3]))

    def inside(self, x, y):
        return self.a.inside(x, y) and self.b.inside(x, y)

    def ops(self):
        return [OP_AND] + self.a.ops() + self.b.ops()

    def snapped(self, k):
        return Both(self.a.snapped(k), self.b.snapped(k))


class Rect(Shape):
    def __init__(self, x0, y0, x1, y1):
        self.x0, self.y0, self.x1, self.y1 = q(x0), q(y0), q(x1), q(y1)
        self.box = (self.x0, self.y0, self.x1, self.y1)

    def inside(self, x, y):
        return self.x0 <= x < self.x1 and self.y0 <= y < self.y1

    def ops(self):
        return [OP_RECT] + [stored(v) for v in self.box]

    def snapped(self, k):
        """The rectangle drawn at k times its grid: whole-pixel edges on whole pixels again."""
        def snap(v):
            return math.floor(v * k + 0.5) / k if v == math.floor(v) else v
        r = Rect(0, 0, 0, 0)
        r.x0, r.y0, r.x1, r.y1 = (snap(v) for v in self.box)
        r.box = (r.x0, r.y0, r.x1, r.y1)
        return r


def rect(x0, y0, x1, y1):
    return Rect(x0, y0, x1, y1)


class Disc(Shape):
    def __init__(self, cx, cy, r):
        self.cx, self.cy, self.r = q(cx), q(cy), q(r)
        self.box = (self.cx - self.r, self.cy - self.r, self.cx + self.r, self.cy + self.r)

    def inside(self, x, y):
        dx, dy = x - self.cx, y - self.cy
        return dx * dx + dy * dy <= self.r * self.r

    def ops(self):
        return [OP_DISC, stored(self.cx), stored(self.cy), stored(self.r)]

    def snapped(self, k):
        return self


def disc(cx, cy, r):
    return Disc(cx, cy, r)


def _segment_distance(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    t = ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)
    t = 0.0 if t < 0.0 else 1.0 if t > 1.0 else t
    return _distance(px - (ax + t * dx), py - (ay + t * dy))


class Stroke(Shape):
    """A polyline of the given width with round joins and caps."""

    def __init__(self, points, width):
        self.points = [(q(x), q(y)) for x, y in points]
        self.width = q(width)
        half = self.width / 2.0
        xs = [p[0] for p in self.points]
        ys = [p[1] for p in self.points]
        self.box = (min(xs) - half, min(ys) - half, max(xs) + half, max(ys) + half)

    def inside(self, x, y):
        half = self.width / 2.0
        return any(_segment_distance(x, y, a[0], a[1], b[0], b[1]) <= half
                   for a, b in zip(self.points, self.points[1:]))

    def ops(self):
        return [OP_STROKE, stored(self.width), len(self.points)] + \
            [stored(v) for p in self.points for v in p]

    def snapped(self, k):
        return self


def stroke(points, width):
    return Stroke(points, width)


class Polygon(Shape):
    """A filled polygon (even-odd rule), optionally grown outward by `grow` pixels."""

    def __init__(self, points, grow=0.0):
        self.points = [(q(x), q(y)) for x, y in points]
        self.grow = q(grow)
        xs = [p[0] for p in self.points]
        ys = [p[1] for p in self.points]
        g = self.grow
        self.box = (min(xs) - g, min(ys) - g, max(xs) + g, max(ys) + g)

    def _edges(self):
        n = len(self.points)
        return [(self.points[i], self.points[(i + 1) % n]) for i in range(n)]

    def inside(self, x, y):
        hit = False
        for (ax, ay), (bx, by) in self._edges():
            if (ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay):
                hit = not hit
        if hit:
            return True
        if self.grow > 0.0:
            return any(_segment_distance(x, y, a[0], a[1], b[0], b[1]) <= self.grow
                       for a, b in self._edges())
        return False

    def ops(self):
        return [OP_POLYGON, stored(self.grow), len(self.points)] + \
            [stored(v) for p in self.points for v in p]

    def snapped(self, k):
        return self


def polygon(points, grow=0.0):
    return Polygon(points, grow)


def inset(points, d):
    """The polygon whose edges lie d pixels inside those of a convex-cornered polygon given
    clockwise on screen (y down): each edge moved inward, each corner where two moved edges meet."""
    n = len(points)
    lines = []
    for i in range(n):
        (ax, ay), (bx, by) = points[i], points[(i + 1) % n]
        ex, ey = bx - ax, by - ay
        length = math.sqrt(ex * ex + ey * ey)
        nx, ny = -ey / length, ex / length  # inward for a clockwise polygon on a y-down screen
        lines.append(((ax + nx * d, ay + ny * d), (ex, ey)))
    corners = []
    for i in range(n):
        (p, e), (r, f) = lines[i - 1], lines[i]
        t = ((r[0] - p[0]) * f[1] - (r[1] - p[1]) * f[0]) / (e[0] * f[1] - e[1] * f[0])
        corners.append((round((p[0] + t * e[0]) * UNIT) / UNIT, round((p[1] + t * e[1]) * UNIT) / UNIT))
    return corners


# ---------------------------------------------------------------------------------------------
# Paints: RGBA colours with components 0..255, or gradients evaluated per sample.

class Flat:
    def __init__(self, rgba):
        self.rgba = rgba

    def at(self, x, y):
        return self.rgba

    def ops(self):
        return [OP_FLAT] + list(self.rgba)


def hex_colour(text, alpha=255):
    v = int(text.lstrip('#'), 16)
    return ((v >> 16) & 255, (v >> 8) & 255, v & 255, alpha)


class Vertical:
    def __init__(self, y0, top, y1, bottom):
        self.y0, self.y1 = q(y0), q(y1)
        self.top, self.bottom = hex_colour(top), hex_colour(bottom)

    def at(self, x, y):
        t = (y - self.y0) / (self.y1 - self.y0)
        t = 0.0 if t < 0.0 else 1.0 if t > 1.0 else t
        return tuple(self.top[i] + (self.bottom[i] - self.top[i]) * t for i in range(4))

    def ops(self):
        return [OP_VERTICAL, stored(self.y0), stored(self.y1)] + list(self.top) + list(self.bottom)


def vertical_gradient(y0, top, y1, bottom):
    return Vertical(y0, top, y1, bottom)


class Radial:
    def __init__(self, cx, cy, r, inner, outer):
        self.cx, self.cy, self.r = q(cx), q(cy), q(r)
        self.inner, self.outer = hex_colour(inner), hex_colour(outer)

    def at(self, x, y):
        t = _distance(x - self.cx, y - self.cy) / self.r
        t = 1.0 if t > 1.0 else t
        return tuple(self.inner[i] + (self.outer[i] - self.inner[i]) * t for i in range(4))

    def ops(self):
        return [OP_RADIAL, stored(self.cx), stored(self.cy), stored(self.r)] + \
            list(self.inner) + list(self.outer)


def radial_gradient(cx, cy, r, inner, outer):
    return Radial(cx, cy, r, inner, outer)


def paint_of(colour):
    return colour if hasattr(colour, 'at') else Flat(colour)


# ---------------------------------------------------------------------------------------------
# Canvas: premultiplied RGBA floats (0..1), SUPERSAMPLE x SUPERSAMPLE samples per pixel of a
# picture drawn at `size` pixels from a grid of `grid` pixels.

def samples_per_pixel(size, grid):
    """Fewer samples where a pixel covers less of the picture: the program draws large icons
    quickly, and edges stay as smooth as at the grid size. At the grid size itself: SUPERSAMPLE."""
    if size <= grid:
        return SUPERSAMPLE
    return max(4, -(-SUPERSAMPLE * grid // size))


class Canvas:
    def __init__(self, size, grid=None):
        self.size = size
        self.grid = grid or size
        self.k = size / self.grid
        self.s = samples_per_pixel(size, self.grid)
        self.n = size * self.s
        self.px = [[0.0, 0.0, 0.0, 0.0] for _ in range(self.n * self.n)]

    def coordinate(self, i):
        # The centre of sample i in grid pixels; at the grid size the division by k is exact.
        return (i + 0.5) / self.s / self.k

    def paint(self, shape, colour):
        colour = paint_of(colour)
        if self.k != 1.0:
            shape = shape.snapped(self.k)
        s = self.s * self.k
        x0, y0, x1, y1 = shape.box
        i0 = max(0, int(math.floor(x0 * s)))
        j0 = max(0, int(math.floor(y0 * s)))
        i1 = min(self.n, int(math.ceil(x1 * s)) + 1)
        j1 = min(self.n, int(math.ceil(y1 * s)) + 1)
        for j in range(j0, j1):
            y = self.coordinate(j)
            row = j * self.n
            for i in range(i0, i1):
                x = self.coordinate(i)
                if not shape.inside(x, y):
                    continue
                c = colour.at(x, y)
                a = c[3] / 255.0
                p = self.px[row + i]
                keep = 1.0 - a
                p[0] = c[0] / 255.0 * a + p[0] * keep
                p[1] = c[1] / 255.0 * a + p[1] * keep
                p[2] = c[2] / 255.0 * a + p[2] * keep
                p[3] = a + p[3] * keep

    def pixels(self):
        """Averages the samples down; returns rows (top first) of (r, g, b, a) in 0..255."""
        s = self.s
        count = float(s * s)
        rows = []
        for y in range(self.size):
            row = []
            for x in range(self.size):
                acc = [0.0, 0.0, 0.0, 0.0]
                for j in range(y * s, y * s + s):
                    base = j * self.n
                    for i in range(x * s, x * s + s):
                        p = self.px[base + i]
                        acc[0] += p[0]
                        acc[1] += p[1]
                        acc[2] += p[2]
                        acc[3] += p[3]
                a = acc[3] / count
                alpha = int(a * 255.0 + 0.5)
                if alpha == 0:
                    row.append((0, 0, 0, 0))
                    continue
                rgb = [min(255, int(acc[k] / acc[3] * 255.0 + 0.5)) for k in range(3)]
                row.append((rgb[0], rgb[1], rgb[2], alpha))
            rows.append(row)
        return rows


def draw(layers, grid, size):
    c = Canvas(size, grid)
    for shape, colour in layers:
        c.paint(shape, colour)
    return c.pixels()


# ---------------------------------------------------------------------------------------------
# Pieces shared by several pictures. A picture is built as a list of (shape, colour) layers.

FRAME = hex_colour('#1d3b6a')
CLIENT = hex_colour('#ffffff')
CLIENT_LINE = hex_colour('#c3cedd')


def window(layers, x0, y0, x1, y1, title, active=True, details=False, shadow=0.0):
    """A window: dark frame, blue title bar `title` pixels high, white client area."""
    if shadow:
        layers.append((rect(x0 + shadow, y0 + shadow, x1 + shadow, y1 + shadow), (0, 0, 0, 60)))
    layers.append((rect(x0, y0, x1, y1), FRAME))
    if active:
        bar = vertical_gradient(y0 + 1, '#6fb0ff', y0 + 1 + title, '#1f5fcf')
    else:
        bar = vertical_gradient(y0 + 1, '#9cc2f0', y0 + 1 + title, '#4d7fc4')
    layers.append((rect(x0 + 1, y0 + 1, x1 - 1, y0 + 1 + title), bar))
    layers.append((rect(x0 + 1, y0 + 1 + title, x1 - 1, y1 - 1), CLIENT))
    if details:
        # A close box at the right of the title bar and a few lines of text in the client.
        layers.append((rect(x1 - title, y0 + 2, x1 - 2, y0 + title), hex_colour('#e8574a')))
        top = y0 + 1 + title + 2
        for k, frac in enumerate((0.75, 0.55, 0.68)):
            ly = top + 3 * k
            if ly + 1 > y1 - 2:
                break
            lx1 = x0 + 3 + (x1 - x0 - 6) * frac
            layers.append((rect(x0 + 3, ly, lx1, ly + 1), CLIENT_LINE))


def window_pair_small(layers):
    """The two small windows behind the arrow of icon 4 and the check mark of icon 5."""
    window(layers, 0, 0, 10, 8, 2, active=False)
    window(layers, 4, 3, 14, 11, 2)


# ---------------------------------------------------------------------------------------------
# The pictures.

def picture1_16():
    layers = []
    window(layers, 0, 1, 11, 11, 3, active=False)
    window(layers, 4, 5, 16, 15, 3)
    return layers


def picture1_32():
    layers = []
    window(layers, 1, 2, 22, 21, 5, active=False, details=True)
    window(layers, 8, 10, 31, 30, 5, details=True, shadow=1.0)
    return layers


def picture2():
    white = hex_colour('#ffffff')
    return [
        (disc(8, 8, 7.6), hex_colour('#173f8a')),
        (disc(8, 8, 6.7), radial_gradient(6.2, 5.0, 9.5, '#7db8ff', '#1d59c4')),
        (disc(8, 4.4, 1.35), white),
        (rect(7, 6.5, 9, 12), white),
        (rect(6, 6.5, 7, 7.5), white),
        (rect(6, 11, 10, 12), white),
    ]


def picture3():
    red = radial_gradient(6.0, 5.0, 11.0, '#ff5a4a', '#c8140f')
    return [
        (disc(8, 8, 7.6), hex_colour('#8c0d0d')),
        (disc(8, 8, 6.9), red),
        (disc(8, 8, 5.0), hex_colour('#ffffff')),
        (stroke([(3.5, 3.5), (12.5, 12.5)], 2.3) & disc(8, 8, 5.3), red),
    ]


def picture4():
    layers = []
    window_pair_small(layers)
    # Arrow pointing right, across the lower right corner.
    arrow = [(3.5, 11.0), (9.5, 11.0), (9.5, 8.3), (15.0, 12.5),
             (9.5, 16.7), (9.5, 14.0), (3.5, 14.0)]
    layers.append((polygon(arrow, grow=0.9), hex_colour('#3d1170')))
    layers.append((polygon(arrow), vertical_gradient(8.5, '#c184ff', 15.5, '#7226c2')))
    return layers


def picture5():
    layers = []
    window_pair_small(layers)
    tick = [(5.0, 11.0), (8.0, 14.0), (14.0, 7.0)]
    layers.append((stroke(tick, 4.6), hex_colour('#0f5a12')))
    layers.append((stroke(tick, 2.8), vertical_gradient(7.0, '#74e05a', 14.5, '#1f9a22')))
    return layers


def picture6():
    # Each colour is opaque, so painting the two strokes one after the other paints their union.
    a = [(3.5, 3.5), (12.5, 12.5)]
    b = [(12.5, 3.5), (3.5, 12.5)]
    dark = hex_colour('#7e0c0c')
    red = vertical_gradient(2.5, '#ff6a5a', 13.5, '#c8140f')
    return [(stroke(a, 4.8), dark), (stroke(b, 4.8), dark), (stroke(a, 3.0), red), (stroke(b, 3.0), red)]


# ---------------------------------------------------------------------------------------------
# The 16-colour pictures: pixel masks on the standard VGA palette at 16 x 16 (None is
# transparent), and the same shapes as outlines for the other sizes.

VGA = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
DARK_GREEN = 2
GREEN = 10


def outlined(mask):
    """Colours a pixel mask: dark green edge (any 4-neighbour outside), bright green inside."""
    rows = []
    for y in range(16):
        row = []
        for x in range(16):
            if not mask(x, y):
                row.append(None)
                continue
            edge = any(not (0 <= x + dx < 16 and 0 <= y + dy < 16 and mask(x + dx, y + dy))
                       for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))
            row.append(DARK_GREEN if edge else GREEN)
        rows.append(row)
    return rows


def pixels7():
    # Rows 2..13; the left edge moves two pixels per row from the tip (rows 7, 8) to the
    # base (column 13).
    def mask(x, y):
        if not 2 <= y <= 13:
            return False
        h = min(y - 2, 13 - y)  # 0 at the top and bottom row, 5 at the tip rows
        return 3 + 2 * (5 - h) <= x <= 13
    return outlined(mask)


def pixels8():
    # A bar four pixels high across the icon, with a hook down on its right end.
    def mask(x, y):
        bar = 2 <= x <= 13 and 4 <= y <= 7
        hook = 10 <= x <= 13 and 4 <= y <= 11
        return bar or hook
    return outlined(mask)


def outline_picture(points):
    """A shape in the two greens of the 16-colour pictures: dark green, and one pixel of the
    grid further in, bright green."""
    dark = VGA[DARK_GREEN] + (255,)
    green = VGA[GREEN] + (255,)
    return [(polygon(points), dark), (polygon(inset(points, 1.0)), green)]


def picture7():
    # The triangle of the pixel rule: base on column 13, slopes of two columns per row.
    return outline_picture([(14, 2), (14, 14), (2, 8)])


def picture8():
    return outline_picture([(2, 4), (14, 4), (14, 12), (10, 12), (10, 8), (2, 8)])


# Each icon: its pictures by grid size, and what the program's resources hold of it:
#  'png'     every picture drawn at its grid size, PNG-compressed (icon 1: Explorer shows it for
#            numvue.exe, the About box loads it); the program itself draws them
#  'pixels'  the 16-colour pixel rule at 16 x 16, which the program loads (icons 7 and 8); their
#            pictures serve the other sizes
#  None      nothing: the program draws the icon at every size (icons 2 to 6)
ICONS = [
    (1, {16: picture1_16, 32: picture1_32}, 'png'),
    (2, {16: picture2}, None),
    (3, {16: picture3}, None),
    (4, {16: picture4}, None),
    (5, {16: picture5}, None),
    (6, {16: picture6}, None),
    (7, {16: picture7}, 'pixels'),
    (8, {16: picture8}, 'pixels'),
]
PIXEL_RULES = {7: pixels7, 8: pixels8}


def picture_for(pictures, size):
    """The picture the program draws at `size`: the largest grid not above it, else the smallest."""
    grids = sorted(pictures)
    fitting = [g for g in grids if g <= size]
    grid = fitting[-1] if fitting else grids[0]
    return grid, pictures[grid]()


# ---------------------------------------------------------------------------------------------
# .ico writing: ICONDIR, one ICONDIRENTRY per image, then BITMAPINFOHEADER DIBs (height doubled
# for the XOR and AND halves), rows bottom-up and padded to four bytes.

def _mask_bytes(size, transparent):
    stride = ((size + 31) // 32) * 4
    out = bytearray()
    for y in reversed(range(size)):
        row = bytearray(stride)
        for x in range(size):
            if transparent(x, y):
                row[x >> 3] |= 0x80 >> (x & 7)
        out += row
    return bytes(out)


def dib_32(rows):
    size = len(rows)
    xor = bytearray()
    for y in reversed(range(size)):
        for r, g, b, a in rows[y]:
            xor += bytes((b, g, r, a)) if a else bytes(4)
    mask = _mask_bytes(size, lambda x, y: rows[y][x][3] == 0)
    header = struct.pack('<IiiHHIIiiII', 40, size, size * 2, 1, 32, 0,
                         len(xor) + len(mask), 0, 0, 0, 0)
    return 32, 0, header + bytes(xor) + mask


def dib_4(rows):
    size = len(rows)
    palette = b''.join(bytes((b, g, r, 0)) for r, g, b in VGA)
    stride = ((size * 4 + 31) // 32) * 4
    xor = bytearray()
    for y in reversed(range(size)):
        line = bytearray(stride)
        for x in range(size):
            index = rows[y][x] or 0
            line[x >> 1] |= index << (4 if x % 2 == 0 else 0)
        xor += line
    mask = _mask_bytes(size, lambda x, y: rows[y][x] is None)
    header = struct.pack('<IiiHHIIiiII', 40, size, size * 2, 1, 4, 0,
                         len(xor) + len(mask), 0, 0, 16, 0)
    return 4, 16, header + palette + bytes(xor) + mask


def write_ico(path, images):
    """images: list of (size, (bit count, colour count, DIB bytes))."""
    out = bytearray(struct.pack('<HHH', 0, 1, len(images)))
    offset = 6 + 16 * len(images)
    for size, (bits, colours, data) in images:
        out += struct.pack('<BBBBHHII', size % 256, size % 256, colours, 0, 1, bits,
                           len(data), offset)
        offset += len(data)
    for _, (_, _, data) in images:
        out += data
    with open(path, 'wb') as f:
        f.write(out)
    return len(out)


def png_image(rows):
    return 32, 0, png_bytes(rows)


# ---------------------------------------------------------------------------------------------
# icon_pictures.h: every picture's layers as the program stores them.

HEADER_TOP = '''\
// Numvue's icon pictures as layer tables, drawn by support/icon_drawing.cpp at any size.
// Written by res/icons/make_icons.py, which draws the same pictures into the .ico files beside it:
// change the script and run it, not this file.
#pragma once
#include <cstdint>
#include "support/icon_drawing.h"

namespace icon_pictures {
'''


def layer_ops(shape, colour):
    return paint_of(colour).ops() + shape.ops()


def write_header(path):
    lines = [HEADER_TOP]
    designs, resource = [], []
    for number, pictures, held in ICONS:
        for grid in sorted(pictures):
            layers = pictures[grid]()
            ops = []
            for shape, colour in layers:
                for v in layer_ops(shape, colour):
                    if isinstance(v, Coordinate):
                        ops += [v & 0xFF, (v >> 8) & 0xFF]
                    else:
                        assert 0 <= v < 256
                        ops.append(v)
            name = 'ICON%d_GRID%d' % (number, grid)
            lines.append('constexpr uint8_t %s[] = {' % name)
            for start in range(0, len(ops), 20):
                lines.append('    ' + ', '.join(str(v) for v in ops[start:start + 20]) + ',')
            lines.append('};')
            designs.append('    {%d, %d, %d, %s},' % (number, grid, len(layers), name))
            if held == 'png':
                resource.append('    {%d, %d, true},' % (number, grid))
        if held == 'pixels':
            resource.append('    {%d, 16, false},' % number)
    lines.append('')
    lines.append('// Icon number, grid size, layer count, layers.')
    lines.append('constexpr IconPicture PICTURES[] = {')
    lines += designs
    lines.append('};')
    lines.append('')
    lines.append('// The images the program\'s icon resources hold: icon number, size, and whether the image is')
    lines.append('// the drawing of a picture at its grid size.')
    lines.append('constexpr IconImage RESOURCE_IMAGES[] = {')
    lines += resource
    lines.append('};')
    lines.append('}  // namespace icon_pictures')
    with open(path, 'w') as f:
        f.write('\n'.join(lines) + '\n')


# ---------------------------------------------------------------------------------------------
# Preview PNGs (straight RGBA), to look at a picture at some size.

def png_bytes(rows):
    """A PNG of straight RGBA pixels, best compressed; no chunk but the three it needs, so that
    the same pixels give the same bytes."""
    size = len(rows)
    raw = b''.join(b'\0' + bytes(v for px in row for v in px) for row in rows)

    def chunk(kind, data):
        return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data))
    return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', size, size, 8, 6, 0, 0, 0)) +
            chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b''))


def write_png(path, rows):
    with open(path, 'wb') as f:
        f.write(png_bytes(rows))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    if len(sys.argv) > 2 and sys.argv[1] == '--preview':
        folder, sizes = sys.argv[2], [int(v) for v in sys.argv[3:]]
        os.makedirs(folder, exist_ok=True)
        for number, pictures, _ in ICONS:
            for size in sizes:
                grid, layers = picture_for(pictures, size)
                write_png(os.path.join(folder, 'icon%d-%d.png' % (number, size)), draw(layers, grid, size))
        return
    # The resources' icons, and every picture drawn at its grid size as the reference that the
    # program's own drawing is compared with (tests/native/icon_drawing_test.cpp).
    references = os.path.join(here, '..', '..', 'tests', 'native', 'icon_references')
    os.makedirs(references, exist_ok=True)
    for number, pictures, held in ICONS:
        drawings = {grid: draw(pictures[grid](), grid, grid) for grid in sorted(pictures)}
        for grid, rows in drawings.items():
            write_ico(os.path.join(references, 'icon%d-%d.ico' % (number, grid)), [(grid, dib_32(rows))])
        if held == 'png':
            images = [(grid, png_image(rows)) for grid, rows in drawings.items()]
        elif held == 'pixels':
            images = [(16, dib_4(PIXEL_RULES[number]()))]
        else:
            continue
        n = write_ico(os.path.join(here, 'icon%d.ico' % number), images)
        print('icon%d.ico  %5d bytes' % (number, n))
    write_header(os.path.join(here, 'icon_pictures.h'))
    print('icon_pictures.h and the references in tests/native/icon_references written')


if __name__ == '__main__':
    main()
