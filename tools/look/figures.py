"""Pixel-art looks of the blocky figures: the hero's skins and the nine monsters.

A figure is one box, so its look is a sheet of the box's six faces (3 x 2 cells, each 16 x 32
pixels): front, back, top on the upper row; right, left, bottom below. The front cell holds
the whole figure: head (rows 0-9), body and arms (10-21), legs (22-31). Each look is a row of
the tables below; a new look is one row.
"""

from canvas import Canvas, Random, seed_of, shade

CELL_W, CELL_H = 16, 32

# name: skin, hair (or head top), eyes, shirt, trousers, shoes, and a face style.
MONSTERS = {
    # Monster types 0-7 and the hero (8), in their type order.
    "creeper":   dict(skin=(92, 170, 78), hair=(70, 140, 60), eyes=(20, 30, 20), shirt=(80, 160, 70), legs=(64, 128, 56), shoes=(40, 80, 36), face="round"),
    "elderman":  dict(skin=(40, 30, 50), hair=(28, 20, 36), eyes=(210, 110, 250), shirt=(34, 26, 44), legs=(30, 22, 40), shoes=(18, 12, 24), face="glow"),
    "ghost":     dict(skin=(236, 236, 244), hair=(220, 220, 232), eyes=(40, 40, 60), shirt=(226, 226, 238), legs=(214, 214, 228), shoes=(200, 200, 216), face="round"),
    "skeleton":  dict(skin=(206, 204, 196), hair=(190, 188, 180), eyes=(30, 30, 30), shirt=(180, 178, 170), legs=(170, 168, 160), shoes=(120, 118, 112), face="hollow"),
    "wither":    dict(skin=(44, 44, 48), hair=(30, 30, 34), eyes=(240, 240, 240), shirt=(54, 54, 60), legs=(40, 40, 44), shoes=(24, 24, 28), face="glow"),
    "zombie":    dict(skin=(96, 150, 110), hair=(60, 96, 70), eyes=(20, 24, 20), shirt=(48, 120, 150), legs=(70, 60, 130), shoes=(50, 50, 60), face="tired"),
    "zombiepig": dict(skin=(232, 150, 150), hair=(200, 120, 120), eyes=(30, 20, 20), shirt=(150, 110, 80), legs=(110, 80, 60), shoes=(70, 50, 40), face="snout"),
    "slime":     dict(skin=(120, 210, 90), hair=(100, 190, 76), eyes=(20, 60, 20), shirt=(110, 200, 84), legs=(100, 190, 76), shoes=(80, 160, 60), face="round"),
    "steve":     dict(skin=(222, 170, 130), hair=(40, 30, 25), eyes=(50, 120, 70), shirt=(230, 90, 50), legs=(70, 70, 80), shoes=(50, 40, 36), face="smile"),
}

# Shirt and trouser colours of the 20 hero skins (ids 0-19), each on the hero's head.
HERO_SKINS = [
    ((230, 90, 50), (70, 70, 80)), ((200, 50, 50), (40, 40, 40)), ((240, 190, 40), (60, 90, 160)),
    ((40, 140, 60), (120, 90, 60)), ((140, 60, 180), (50, 50, 70)), ((240, 120, 30), (70, 70, 70)),
    ((30, 30, 30), (30, 30, 30)), ((240, 240, 240), (90, 140, 210)), ((220, 100, 160), (80, 40, 90)),
    ((90, 200, 230), (30, 60, 120)), ((120, 80, 40), (80, 60, 40)), ((20, 90, 60), (200, 190, 150)),
    ((250, 220, 120), (200, 60, 60)), ((60, 60, 200), (240, 240, 240)), ((170, 170, 170), (60, 60, 60)),
    ((230, 60, 110), (40, 40, 40)), ((80, 180, 90), (240, 200, 60)), ((30, 40, 90), (150, 30, 30)),
    ((250, 150, 60), (40, 120, 120)), ((200, 200, 60), (60, 40, 120)),
]
# Hair colours the skins cycle through.
HERO_HAIR = [(40, 30, 25), (80, 52, 30), (200, 160, 60), (150, 60, 30), (60, 40, 30)]


def draw_face(c, x, y, look, w=16, h=10):
    """The face inside the head's front: 16 x 10 pixels at (x, y)."""
    skin, eyes, hair = look["skin"], look["eyes"], look["hair"]
    c.rect(x, y, w, h, skin)
    c.rect(x, y, w, 2, hair)  # hairline
    style = look["face"]
    if style == "glow":
        c.rect(x + 3, y + 4, 4, 2, eyes)
        c.rect(x + 9, y + 4, 4, 2, eyes)
        c.rect(x + 4, y + 4, 2, 1, shade(eyes, 1.5))
        c.rect(x + 10, y + 4, 2, 1, shade(eyes, 1.5))
    elif style == "hollow":
        c.rect(x + 3, y + 3, 3, 3, eyes)
        c.rect(x + 10, y + 3, 3, 3, eyes)
        c.rect(x + 6, y + 6, 4, 1, shade(skin, 0.6))
        for i in range(4):
            c.rect(x + 4 + i * 2, y + 8, 1, 1, eyes)
    elif style == "snout":
        c.rect(x + 3, y + 3, 3, 2, (250, 250, 250))
        c.rect(x + 4, y + 3, 1, 2, eyes)
        c.rect(x + 10, y + 3, 3, 2, (250, 250, 250))
        c.rect(x + 11, y + 3, 1, 2, eyes)
        c.rect(x + 5, y + 6, 6, 3, shade(skin, 1.2))
        c.rect(x + 6, y + 7, 1, 1, shade(skin, 0.5))
        c.rect(x + 9, y + 7, 1, 1, shade(skin, 0.5))
    elif style == "tired":
        c.rect(x + 3, y + 4, 3, 2, eyes)
        c.rect(x + 10, y + 4, 3, 2, eyes)
        c.rect(x + 3, y + 3, 3, 1, shade(skin, 0.7))
        c.rect(x + 10, y + 3, 3, 1, shade(skin, 0.7))
        c.rect(x + 5, y + 8, 6, 1, shade(skin, 0.5))
    elif style == "round":
        c.rect(x + 4, y + 4, 2, 2, eyes)
        c.rect(x + 10, y + 4, 2, 2, eyes)
        c.rect(x + 6, y + 7, 4, 2, shade(eyes, 1.2))
    else:  # smile
        c.rect(x + 3, y + 4, 3, 2, (250, 250, 250))
        c.rect(x + 4, y + 4, 2, 2, eyes)
        c.rect(x + 10, y + 4, 3, 2, (250, 250, 250))
        c.rect(x + 10, y + 4, 2, 2, eyes)
        c.rect(x + 7, y + 6, 2, 1, shade(skin, 0.8))
        c.rect(x + 5, y + 8, 6, 1, shade(skin, 0.55))
        c.rect(x + 4, y + 7, 1, 1, shade(skin, 0.55))
        c.rect(x + 11, y + 7, 1, 1, shade(skin, 0.55))


def figure_sheet(name, look):
    c = Canvas(CELL_W * 3, CELL_H * 2)
    rng_seed = seed_of(name)
    skin, hair, shirt, legs, shoes = look["skin"], look["hair"], look["shirt"], look["legs"], look["shoes"]
    for col in range(3):
        for row in range(2):
            x, y = col * CELL_W, row * CELL_H
            is_top, is_bottom = (col, row) == (2, 0), (col, row) == (2, 1)
            if is_top:
                c.rect(x, y, CELL_W, CELL_H, hair)
                continue
            if is_bottom:
                c.rect(x, y, CELL_W, CELL_H, shoes)
                continue
            front, back = (col, row) == (0, 0), (col, row) == (1, 0)
            # Head.
            if front:
                draw_face(c, x, y, look)
            else:
                c.rect(x, y, CELL_W, 10, hair if back else skin)
                if not back:
                    c.rect(x, y, CELL_W, 3, hair)
                    c.rect(x + (4 if col == 0 else 10), y + 4, 2, 2, shade(skin, 0.8))  # an ear
            # Body with arms down its sides (front and back), or one arm (sides).
            c.rect(x, y + 10, CELL_W, 12, shirt)
            if front or back:
                c.rect(x, y + 10, 3, 12, shade(shirt, 0.82))
                c.rect(x + CELL_W - 3, y + 10, 3, 12, shade(shirt, 0.82))
                c.rect(x, y + 19, 3, 3, skin)
                c.rect(x + CELL_W - 3, y + 19, 3, 3, skin)
                if front:
                    c.rect(x + 6, y + 10, 4, 2, shade(skin, 0.95))  # collar
            else:
                c.rect(x + 5, y + 10, 6, 12, shade(shirt, 0.82))
                c.rect(x + 5, y + 19, 6, 3, skin)
            # Legs and shoes.
            c.rect(x, y + 22, CELL_W, 10, legs)
            if front or back:
                c.rect(x + 7, y + 22, 2, 10, shade(legs, 0.7))
            c.rect(x, y + 30, CELL_W, 2, shoes)
    c.noise(rng_seed, 0.06)
    return c


def hero_look(skin_id):
    shirt, legs = HERO_SKINS[skin_id]
    look = dict(MONSTERS["steve"])
    look.update(shirt=shirt, legs=legs, hair=HERO_HAIR[skin_id % len(HERO_HAIR)])
    return look


def monster_skin_look(kind):
    """The claimable skin of a monster: its own face in festive clothes."""
    look = dict(MONSTERS[kind])
    rng = Random(seed_of(kind + "_skin"))
    palette = [(220, 40, 40), (250, 200, 40), (40, 110, 220), (240, 240, 240), (150, 50, 190), (30, 30, 30)]
    look.update(shirt=palette[rng.below(len(palette))], legs=palette[rng.below(len(palette))], shoes=(250, 200, 40))
    return look


def face_picture(look, size):
    """The face alone, square, for interface avatars: the head's 16 x 10 front, framed."""
    c = Canvas(16, 16, look["hair"])
    draw_face(c, 0, 4, look)
    c.rect(0, 14, 16, 2, shade(look["skin"], 0.7))
    return c.scaled(size // 16)
