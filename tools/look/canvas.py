"""A small RGBA canvas for pixel art, and PNG output through zlib (standard library only).

Colours are (r, g, b) or (r, g, b, a) tuples of 0-255. Every drawing call is deterministic,
so the same recipe always gives the same bytes.
"""

import struct
import zlib


def rgba(colour):
    return tuple(colour) if len(colour) == 4 else (colour[0], colour[1], colour[2], 255)


def shade(colour, factor):
    """The colour scaled towards black (factor < 1) or white (factor > 1), alpha kept."""
    c = rgba(colour)
    if factor <= 1.0:
        return (round(c[0] * factor), round(c[1] * factor), round(c[2] * factor), c[3])
    t = min(factor - 1.0, 1.0)
    return (round(c[0] + (255 - c[0]) * t), round(c[1] + (255 - c[1]) * t), round(c[2] + (255 - c[2]) * t), c[3])


def mix(a, b, t):
    a, b = rgba(a), rgba(b)
    return tuple(round(a[i] + (b[i] - a[i]) * t) for i in range(4))


class Random:
    """A tiny linear congruential generator: the same numbers on every Python."""

    def __init__(self, seed):
        self.state = (seed * 2654435761 + 12345) & 0xFFFFFFFF

    def next(self):
        self.state = (self.state * 1664525 + 1013904223) & 0xFFFFFFFF
        return self.state

    def uniform(self):
        return self.next() / 4294967296.0

    def below(self, n):
        return self.next() % n


def seed_of(text):
    """A stable seed from a name (Python's own hash changes from run to run)."""
    return zlib.crc32(text.encode("utf-8"))


class Canvas:
    def __init__(self, width, height, fill=(0, 0, 0, 0)):
        self.width = width
        self.height = height
        f = rgba(fill)
        self.pixels = [f] * (width * height)

    def get(self, x, y):
        return self.pixels[y * self.width + x]

    def set(self, x, y, colour):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.pixels[y * self.width + x] = rgba(colour)

    def blend(self, x, y, colour, coverage=1.0):
        """Paints colour over the pixel, by its alpha times coverage."""
        if not (0 <= x < self.width and 0 <= y < self.height) or coverage <= 0:
            return
        c = rgba(colour)
        a = c[3] / 255.0 * min(coverage, 1.0)
        if a <= 0:
            return
        d = self.pixels[y * self.width + x]
        da = d[3] / 255.0
        out_a = a + da * (1 - a)
        if out_a <= 0:
            return
        rgb = tuple(round((c[i] * a + d[i] * da * (1 - a)) / out_a) for i in range(3))
        self.pixels[y * self.width + x] = (rgb[0], rgb[1], rgb[2], round(out_a * 255))

    def rect(self, x, y, w, h, colour):
        for yy in range(max(y, 0), min(y + h, self.height)):
            for xx in range(max(x, 0), min(x + w, self.width)):
                self.pixels[yy * self.width + xx] = rgba(colour)

    def frame(self, x, y, w, h, colour, thickness=1):
        self.rect(x, y, w, thickness, colour)
        self.rect(x, y + h - thickness, w, thickness, colour)
        self.rect(x, y, thickness, h, colour)
        self.rect(x + w - thickness, y, thickness, h, colour)

    def coverage_fill(self, inside, colour, box, samples=4):
        """Fills where inside(x, y) holds within box (x0, y0, x1, y1), antialiased by
        samples x samples points a pixel."""
        step = 1.0 / samples
        x0, y0 = max(int(box[0]) - 1, 0), max(int(box[1]) - 1, 0)
        x1, y1 = min(int(box[2]) + 2, self.width), min(int(box[3]) + 2, self.height)
        for y in range(y0, y1):
            for x in range(x0, x1):
                n = 0
                for sy in range(samples):
                    for sx in range(samples):
                        if inside(x + (sx + 0.5) * step, y + (sy + 0.5) * step):
                            n += 1
                if n:
                    self.blend(x, y, colour, n / (samples * samples))

    def rounded_rect(self, x, y, w, h, radius, colour):
        def inside(px, py):
            cx = min(max(px, x + radius), x + w - radius)
            cy = min(max(py, y + radius), y + h - radius)
            return x <= px <= x + w and y <= py <= y + h and (px - cx) ** 2 + (py - cy) ** 2 <= radius * radius
        self.coverage_fill(inside, colour, (x, y, x + w, y + h))

    def circle(self, cx, cy, r, colour):
        self.coverage_fill(lambda px, py: (px - cx) ** 2 + (py - cy) ** 2 <= r * r, colour, (cx - r, cy - r, cx + r, cy + r))

    def ring(self, cx, cy, outer, inner, colour):
        self.coverage_fill(lambda px, py: inner * inner <= (px - cx) ** 2 + (py - cy) ** 2 <= outer * outer, colour,
                           (cx - outer, cy - outer, cx + outer, cy + outer))

    def polygon(self, points, colour):
        """A filled polygon (even-odd rule), points in pixel coordinates."""
        def inside(px, py):
            hit = False
            j = len(points) - 1
            for i in range(len(points)):
                xi, yi = points[i]
                xj, yj = points[j]
                if (yi > py) != (yj > py) and px < (xj - xi) * (py - yi) / (yj - yi) + xi:
                    hit = not hit
                j = i
            return hit
        xs, ys = [p[0] for p in points], [p[1] for p in points]
        self.coverage_fill(inside, colour, (min(xs), min(ys), max(xs), max(ys)))

    def thick_line(self, points, width, colour):
        """A polyline of the given width with round joins."""
        half = width / 2.0

        def inside(px, py):
            for (ax, ay), (bx, by) in zip(points, points[1:]):
                dx, dy = bx - ax, by - ay
                t = ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)
                t = min(max(t, 0.0), 1.0)
                if (px - ax - t * dx) ** 2 + (py - ay - t * dy) ** 2 <= half * half:
                    return True
            return False
        xs, ys = [p[0] for p in points], [p[1] for p in points]
        self.coverage_fill(inside, colour, (min(xs) - half, min(ys) - half, max(xs) + half, max(ys) + half))

    def noise(self, seed, amount, x=0, y=0, w=None, h=None):
        """Darkens or lightens each pixel a little, for texture."""
        rng = Random(seed)
        w = self.width if w is None else w
        h = self.height if h is None else h
        for yy in range(y, y + h):
            for xx in range(x, x + w):
                f = 1.0 + (rng.uniform() * 2 - 1) * amount
                self.set(xx, yy, shade(self.get(xx, yy), f))

    def paste(self, other, x, y):
        for yy in range(other.height):
            for xx in range(other.width):
                self.blend(x + xx, y + yy, other.get(xx, yy))

    def scaled(self, factor):
        """Each pixel as a factor x factor block (pixel art kept crisp)."""
        out = Canvas(self.width * factor, self.height * factor)
        for y in range(out.height):
            for x in range(out.width):
                out.pixels[y * out.width + x] = self.pixels[(y // factor) * self.width + x // factor]
        return out

    def from_rows(self, rows, palette, x=0, y=0, scale=1):
        """Draws a picture given as strings, one character a pixel, '.' transparent."""
        for j, row in enumerate(rows):
            for i, ch in enumerate(row):
                if ch != "." and ch != " ":
                    self.rect(x + i * scale, y + j * scale, scale, scale, palette[ch])

    def png(self):
        raw = bytearray()
        for y in range(self.height):
            raw.append(0)
            for p in self.pixels[y * self.width:(y + 1) * self.width]:
                raw.extend(p)

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 6, 0, 0, 0)
        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(raw), 9))
                + chunk(b"IEND", b""))
