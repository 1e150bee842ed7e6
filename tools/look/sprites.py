"""Interface sprites (content/sprites/<name>.png), by name.

A sprite is drawn white-on-colour where it can, so an Image's authored colour still tints it.
RECIPES holds exact names; RULES match words in a name (first match wins), so a scene naming
"icon_heart_full" or "btn_green_long" gets the obvious picture. A name no rule matches stops
the generator: add a row here.
"""

import re

import figures
from canvas import Canvas, shade

COLOURS = {
    "blue": (52, 128, 250), "green": (64, 186, 80), "red": (222, 62, 56), "yellow": (250, 204, 50),
    "orange": (246, 140, 40), "purple": (150, 80, 210), "pink": (240, 110, 170), "grey": (140, 140, 150),
    "gray": (140, 140, 150), "white": (245, 245, 245), "black": (40, 40, 46), "brown": (140, 90, 50),
}


def colour_in(name, default):
    for word, colour in COLOURS.items():
        if word in name:
            return colour
    return default


def button(colour):
    c = Canvas(192, 72)
    c.rounded_rect(0, 4, 192, 68, 18, shade(colour, 0.7))   # the raised edge
    c.rounded_rect(0, 0, 192, 64, 18, colour)
    c.rounded_rect(8, 6, 176, 20, 10, shade(colour, 1.25))  # a shine
    return c


def panel(colour):
    c = Canvas(128, 128)
    c.rounded_rect(0, 0, 128, 128, 20, shade(colour, 0.6))
    c.rounded_rect(6, 6, 116, 116, 15, colour)
    return c


def heart(colour):
    c = Canvas(64, 64)
    c.circle(20, 22, 14, colour)
    c.circle(44, 22, 14, colour)
    c.polygon([(7, 27), (57, 27), (32, 56)], colour)
    c.circle(18, 18, 4, shade(colour, 1.5))
    return c


def coin(_colour):
    c = Canvas(64, 64)
    c.circle(32, 32, 30, (206, 150, 24))
    c.circle(32, 32, 25, (250, 204, 50))
    c.rounded_rect(28, 16, 8, 32, 3, (255, 236, 140))
    return c


def star_points(cx, cy, outer, inner):
    import math
    pts = []
    for i in range(10):
        r = outer if i % 2 == 0 else inner
        a = -math.pi / 2 + i * math.pi / 5
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def star(colour):
    c = Canvas(64, 64)
    c.polygon(star_points(32, 34, 31, 13), shade(colour, 0.7))
    c.polygon(star_points(32, 32, 28, 11.5), colour)
    return c


def lock(colour):
    c = Canvas(64, 64)
    c.ring(32, 26, 16, 10, (170, 170, 180))
    c.rect(16, 26, 32, 2, (0, 0, 0, 0))
    c.rounded_rect(12, 28, 40, 32, 6, colour)
    c.circle(32, 40, 5, shade(colour, 0.45))
    c.rect(30, 42, 4, 10, shade(colour, 0.45))
    return c


def arrow(direction):
    def make(colour):
        c = Canvas(64, 64)
        pts = [(8, 32), (32, 8), (32, 22), (56, 22), (56, 42), (32, 42), (32, 56)]  # pointing left
        turn = {"left": lambda p: p, "right": lambda p: (64 - p[0], p[1]),
                "up": lambda p: (p[1], p[0]), "down": lambda p: (p[1], 64 - p[0])}[direction]
        c.polygon([turn(p) for p in pts], colour)
        return c
    return make


def tick(colour):
    c = Canvas(64, 64)
    c.thick_line([(12, 34), (26, 48), (52, 16)], 10, colour)
    return c


def cross(colour):
    c = Canvas(64, 64)
    c.thick_line([(14, 14), (50, 50)], 10, colour)
    c.thick_line([(50, 14), (14, 50)], 10, colour)
    return c


def tile(symbol):
    """A level-map or day-card face: a rounded square in the state's colour, with its mark."""
    def make(colour):
        c = Canvas(96, 96)
        c.rounded_rect(0, 4, 96, 92, 16, shade(colour, 0.7))
        c.rounded_rect(0, 0, 96, 88, 16, colour)
        if symbol:
            c.paste(symbol((255, 255, 255)), 16, 12)
        return c
    return make


def bar(colour):
    c = Canvas(256, 32)
    c.rounded_rect(0, 0, 256, 32, 16, colour)
    c.rounded_rect(6, 4, 244, 8, 4, shade(colour, 1.3))
    return c


def ring(colour):
    c = Canvas(128, 128)
    c.ring(64, 64, 62, 48, colour)
    return c


def disc(colour):
    c = Canvas(128, 128)
    c.circle(64, 64, 62, colour)
    return c


def sun(colour):
    """A sun with its rays, light on the day button's yellow."""
    import math
    c = Canvas(64, 64)
    for i in range(8):
        a = i * math.pi / 4
        c.thick_line([(32 + 20 * math.cos(a), 32 + 20 * math.sin(a)), (32 + 28 * math.cos(a), 32 + 28 * math.sin(a))], 5, colour)
    c.circle(32, 32, 16, (245, 170, 60))
    c.circle(32, 32, 13, colour)
    return c


def moon(colour):
    """A crescent: a disc with a smaller one cut from its upper right."""
    c = Canvas(64, 64)
    c.coverage_fill(lambda px, py: (px - 30) ** 2 + (py - 34) ** 2 <= 26 * 26 and (px - 42) ** 2 + (py - 24) ** 2 > 21 * 21,
                    colour, (4, 8, 56, 60))
    return c


def stick_base(_colour):
    c = Canvas(128, 128)
    c.circle(64, 64, 62, (255, 255, 255, 70))
    c.ring(64, 64, 62, 56, (255, 255, 255, 200))
    return c


def stick_knob(_colour):
    c = Canvas(96, 96)
    c.circle(48, 48, 46, (255, 255, 255, 230))
    c.circle(48, 48, 36, (235, 235, 240, 255))
    return c


def avatar(kind):
    def make(_colour):
        c = Canvas(64, 64)
        c.rounded_rect(0, 0, 64, 64, 10, (255, 255, 255))
        c.paste(figures.face_picture(figures.MONSTERS[kind], 48), 8, 8)
        return c
    return make


def skin_icon(index):
    def make(_colour):
        c = Canvas(64, 64)
        c.rounded_rect(0, 0, 64, 64, 10, (255, 255, 255))
        look = figures.hero_look(index % len(figures.HERO_SKINS))
        c.paste(figures.face_picture(look, 32), 16, 4)
        c.rect(16, 36, 32, 24, look["shirt"])
        c.rect(16, 36, 6, 24, shade(look["shirt"], 0.8))
        c.rect(42, 36, 6, 24, shade(look["shirt"], 0.8))
        return c
    return make


def pet_icon(index):
    def make(_colour):
        palette = [(240, 180, 80), (120, 120, 130), (226, 214, 190), (60, 60, 60), (200, 120, 60), (150, 200, 240)]
        body = palette[index % len(palette)]
        c = Canvas(64, 64)
        c.rounded_rect(0, 0, 64, 64, 10, (255, 255, 255))
        c.rect(14, 26, 36, 26, body)
        c.rect(14, 14, 10, 14, body)
        c.rect(40, 14, 10, 14, body)
        c.rect(22, 34, 4, 4, (30, 30, 30))
        c.rect(38, 34, 4, 4, (30, 30, 30))
        c.rect(29, 42, 6, 3, shade(body, 0.5))
        return c
    return make


MONSTER_WORDS = {"creeper": "creeper", "elderman": "elderman", "ghost": "ghost", "skeleton": "skeleton", "wither": "wither",
                 "zombiepig": "zombiepig", "zombie": "zombie", "slime": "slime", "steve": "steve", "hero": "steve"}
MONSTER_ORDER = ["creeper", "elderman", "ghost", "skeleton", "wither", "zombie", "zombiepig", "slime", "steve"]

RECIPES = {
    "stick_base": stick_base,
    "stick_knob": stick_knob,
}

# (words that must all appear, picture maker, default colour)
RULES = [
    (("heart",), heart, (230, 50, 60)),
    (("star",), star, (250, 204, 50)),
    (("coin",), coin, None),
    (("gold",), coin, None),
    (("level", "lock"), tile(lock), (140, 140, 150)),
    (("day", "lock"), tile(lock), (140, 140, 150)),
    (("lock",), lock, (250, 190, 50)),
    (("arrow", "left"), arrow("left"), (255, 255, 255)),
    (("arrow", "right"), arrow("right"), (255, 255, 255)),
    (("arrow", "up"), arrow("up"), (255, 255, 255)),
    (("arrow", "down"), arrow("down"), (255, 255, 255)),
    (("tick",), tick, (64, 186, 80)),
    (("check",), tick, (64, 186, 80)),
    (("close",), cross, (222, 62, 56)),
    (("cross",), cross, (222, 62, 56)),
    (("current",), tile(star), (246, 140, 40)),
    (("claim",), tile(tick), (64, 186, 80)),
    (("pass",), tile(tick), (64, 186, 80)),
    (("btn",), button, (52, 128, 250)),
    (("button",), button, (52, 128, 250)),
    (("panel",), panel, (250, 240, 220)),
    (("card",), panel, (250, 240, 220)),
    (("bar",), bar, (255, 255, 255)),
    (("ring",), ring, (255, 255, 255)),
    (("circle",), disc, (255, 255, 255)),
    (("sun",), sun, (255, 248, 225)),
    (("moon",), moon, (240, 242, 255)),
]


def make(name):
    """The picture for a sprite name, or None when no recipe or rule knows it."""
    if name in RECIPES:
        return RECIPES[name](None)
    base = name.rsplit("/", 1)[-1].lower()
    m = re.search(r"(?:avatar|face)_?([a-z]+)", base)
    if m and m.group(1) in MONSTER_WORDS:
        return avatar(MONSTER_WORDS[m.group(1)])(None)
    m = re.search(r"(?:avatar|face)_?(\d+)$", base)
    if m and int(m.group(1)) < len(MONSTER_ORDER):
        return avatar(MONSTER_ORDER[int(m.group(1))])(None)
    m = re.search(r"skin_?(\d+)$", base)
    if m:
        return skin_icon(int(m.group(1)))(None)
    m = re.search(r"pet_?(\d+)$", base)
    if m:
        return pet_icon(int(m.group(1)))(None)
    for words, recipe, default in RULES:
        if all(w in base for w in words):
            return recipe(colour_in(base, default))
    return None
