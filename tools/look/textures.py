"""Material textures (content/textures/<name>.png), by name.

RECIPES maps a texture name to a function making its picture; PATTERNS (checked in order)
give whole families. A texture that a material names without a recipe stops the generator.
"""

import re

import figures
from canvas import Canvas, Random, seed_of, shade


def grass():
    c = Canvas(16, 16, (86, 150, 62))
    rng = Random(seed_of("grass"))
    for _ in range(40):
        x, y = rng.below(16), rng.below(16)
        c.set(x, y, (108, 176, 72) if rng.below(2) else (70, 124, 52))
    return c


def stone():
    c = Canvas(16, 16, (128, 128, 134))
    c.noise(seed_of("stone"), 0.12)
    for x0, y0, w in ((1, 3, 5), (9, 7, 6), (3, 12, 4)):
        c.rect(x0, y0, w, 1, (96, 96, 102))
    return c


def planks():
    c = Canvas(16, 16, (150, 104, 56))
    for y in (0, 4, 8, 12):
        c.rect(0, y, 16, 1, (104, 70, 36))
    for x, y in ((5, 1), (12, 5), (3, 9), (10, 13)):
        c.rect(x, y, 1, 3, (120, 82, 42))
    c.noise(seed_of("planks"), 0.05)
    return c


def brick():
    c = Canvas(16, 16, (190, 190, 184))  # mortar
    for row in range(4):
        shift = 4 if row % 2 else 0
        for col in range(-1, 3):
            x = col * 8 + shift
            c.rect(x + 1, row * 4 + 1, 7, 3, (164, 74, 58))
    c.noise(seed_of("brick"), 0.07)
    return c


def glass():
    c = Canvas(16, 16, (210, 236, 250, 90))
    c.frame(0, 0, 16, 16, (240, 250, 255, 230))
    for i in range(4):
        c.set(3 + i, 6 - i, (255, 255, 255, 200))
        c.set(9 + i, 12 - i, (255, 255, 255, 160))
    return c


def tnt():
    """A box: red sides with a white band and the word, a fuse on top."""
    c = Canvas(48, 32)
    letters = {"T": ["###", ".#.", ".#.", ".#.", ".#."], "N": ["#.#", "###", "###", "#.#", "#.#"]}
    for col in range(3):
        for row in range(2):
            x, y = col * 16, row * 16
            if (col, row) in ((2, 0), (2, 1)):
                c.rect(x, y, 16, 16, (200, 60, 50))
                c.rect(x + 3, y + 3, 10, 10, (230, 230, 220))
                c.rect(x + 7, y + 7, 2, 2, (40, 40, 40))
                continue
            c.rect(x, y, 16, 16, (210, 52, 42))
            for yy in range(0, 16, 4):
                c.rect(x, y + yy, 16, 1, (170, 40, 32))
            c.rect(x, y + 5, 16, 6, (240, 240, 232))
            for i, ch in enumerate("TNT"):
                c.from_rows(letters[ch], {"#": (30, 30, 30)}, x + 2 + i * 4, y + 5 + 0)
    return c


def chest():
    """A wooden chest: lid seam and a golden latch on the front."""
    c = Canvas(48, 32)
    for col in range(3):
        for row in range(2):
            x, y = col * 16, row * 16
            c.rect(x, y, 16, 16, (146, 96, 44))
            c.frame(x, y, 16, 16, (92, 58, 26))
            if (col, row) == (2, 0):
                c.rect(x + 2, y + 7, 12, 2, (92, 58, 26))
                continue
            if (col, row) != (2, 1):
                c.rect(x, y + 6, 16, 1, (70, 44, 20))
            if (col, row) == (0, 0):
                c.rect(x + 6, y + 5, 4, 5, (250, 204, 60))
                c.rect(x + 7, y + 7, 2, 2, (120, 84, 20))
    c.noise(seed_of("chest"), 0.05)
    return c


def coin():
    c = Canvas(16, 16, (240, 188, 40))
    c.ring(8, 8, 8, 6.5, (200, 146, 20))
    c.rect(7, 4, 2, 8, (255, 226, 110))
    return c


def gold_block():
    c = Canvas(16, 16, (244, 200, 56))
    c.frame(0, 0, 16, 16, (206, 156, 30))
    for i in range(5):
        c.set(3 + i, 3, (255, 240, 150))
        c.set(3, 3 + i, (255, 240, 150))
    c.noise(seed_of("gold"), 0.05)
    return c


RECIPES = {
    "ground_grass": grass,
    "stone": stone,
    "wood_planks": planks,
    "wall_brick": brick,
    "glass": glass,
    "tnt": tnt,
    "chest": chest,
    "coin": coin,
    "gold_block": gold_block,
}

PATTERNS = [
    (re.compile(r"pupils/([a-z]+)_(head|body|arm|leg)$"), lambda m: figures.part_picture(m.group(1), m.group(2))),
    (re.compile(r"skins/hero_skin_(\d+)$"), lambda m: figures.hero_skin_picture(int(m.group(1)))),
    (re.compile(r"monsters/monster_([a-z]+)_skin$"), lambda m: figures.monster_skin_picture(m.group(1))),
    (re.compile(r"monsters/monster_([a-z]+)$"), lambda m: figures.figure_sheet(m.group(0), figures.MONSTERS[m.group(1)])
     if m.group(1) in figures.MONSTERS else None),
]


def make(name):
    """The picture for a texture name, or None when no recipe knows it."""
    if name in RECIPES:
        return RECIPES[name]()
    for pattern, recipe in PATTERNS:
        m = pattern.match(name)
        if m:
            return recipe(m)
    return None
