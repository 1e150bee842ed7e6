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
    """A one-box figure: the whole figure on the box's front, back and sides."""
    skin, hair, shirt, legs, shoes = look["skin"], look["hair"], look["shirt"], look["legs"], look["shoes"]

    def draw(c, x, y, face):
        if face in ("top", "bottom"):
            c.rect(x, y, CELL_W, CELL_H, hair if face == "top" else shoes)
            return
        front, back = face == "front", face == "back"
        # Head.
        if front:
            draw_face(c, x, y, look)
        else:
            c.rect(x, y, CELL_W, 10, hair if back else skin)
            if not back:
                c.rect(x, y, CELL_W, 3, hair)
                c.rect(x + (4 if face == "right" else 10), y + 4, 2, 2, shade(skin, 0.8))  # an ear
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
    c = sheet((CELL_W, CELL_H), draw)
    c.noise(seed_of(name), 0.06)
    return c


def hero_look(skin_id):
    shirt, legs = HERO_SKINS[skin_id]
    look = dict(MONSTERS["steve"])
    look.update(shirt=shirt, legs=legs, hair=HERO_HAIR[skin_id % len(HERO_HAIR)])
    return look


def face_picture(look, size):
    """The face alone, square, for interface avatars: the head's 16 x 10 front, framed."""
    c = Canvas(16, 16, look["hair"])
    draw_face(c, 0, 4, look)
    c.rect(0, 14, 16, 2, shade(look["skin"], 0.7))
    return c.scaled(size // 16)


# ---------------------------------------------------------------- jointed figures
#
# The pupils' figures are jointed: a head, a body, two arms and two legs, each its own box with
# its own sheet of six faces (the same 3 x 2 layout). A part's cell has the proportions of the
# box's front, so its pixels stay square there. The slime is one box.

PART_CELLS = {"head": (16, 16), "body": (16, 16), "arm": (8, 24), "leg": (8, 24)}
JOINTED_PARTS = ("head", "body", "arm", "leg")
# Monster types in the figures' names, one per look: the material "pupil_<kind>" is the body.
PUPIL_KINDS = tuple(MONSTERS)

# What the body's front shows besides the shirt: an extra per look, by name.
BODY_MARKS = {"skeleton": "ribs", "wither": "ribs", "creeper": "mottled", "zombie": "tatters", "ghost": "wisps",
              "elderman": "plain", "zombiepig": "tatters", "steve": "collar"}

# The 20 hero skins' shirt patterns, cycled by id, so two skins differ in cut as well as colour.
HERO_PATTERNS = ["collar", "stripes", "jacket", "emblem", "hoodie", "checks", "braces", "sash", "zip", "vest"]

# The monsters that have a claimable skin, and its clothes: shirt, trim, pattern.
MONSTER_SKINS = {
    "creeper": ((220, 40, 40), (250, 220, 60), "sash"),
    "elderman": ((40, 40, 48), (200, 60, 220), "jacket"),
    "skeleton": ((40, 110, 220), (240, 240, 240), "stripes"),
    "wither": ((150, 50, 190), (250, 200, 40), "emblem"),
    "zombie": ((240, 240, 240), (220, 40, 40), "braces"),
    "zombiepig": ((250, 200, 40), (30, 30, 30), "checks"),
}


def sheet(cell, draw):
    """Six cells of `cell` size; draw(canvas, x, y, face) paints each, face one of
    front, back, top, right, left, bottom."""
    w, h = cell
    c = Canvas(w * 3, h * 2)
    for (col, row), face in {(0, 0): "front", (1, 0): "back", (2, 0): "top",
                             (0, 1): "right", (1, 1): "left", (2, 1): "bottom"}.items():
        draw(c, col * w, row * h, face)
    return c


def head_sheet(look):
    skin, hair = look["skin"], look["hair"]

    def draw(c, x, y, face):
        if face == "front":
            c.rect(x, y, 16, 16, skin)
            c.rect(x, y, 16, 2, hair)
            draw_face(c, x, y + 2, look)
            c.rect(x, y + 15, 16, 1, shade(skin, 0.75))  # the jaw's shadow
        elif face in ("top", "back"):
            c.rect(x, y, 16, 16, hair)
            if face == "back":
                c.rect(x, y + 13, 16, 3, shade(skin, 0.9))  # the nape
                c.rect(x, y + 11, 16, 1, shade(hair, 0.8))
        elif face == "bottom":
            c.rect(x, y, 16, 16, shade(skin, 0.7))
        else:  # a side: hair over the top and back, an ear
            c.rect(x, y, 16, 16, skin)
            c.rect(x, y, 16, 4, hair)
            back = range(0, 5) if face == "right" else range(11, 16)
            c.rect(x + back.start, y, 5, 11, hair)
            ear = 8 if face == "right" else 5
            c.rect(x + ear, y + 6, 3, 4, shade(skin, 0.82))
            c.rect(x + ear + 1, y + 7, 1, 2, shade(skin, 0.6))
    c = sheet(PART_CELLS["head"], draw)
    c.noise(seed_of("head" + str(look["skin"])), 0.04)
    return c


def draw_shirt_front(c, x, y, w, h, shirt, trim, skin, pattern):
    c.rect(x, y, w, h, shirt)
    if pattern == "collar":
        c.rect(x + 5, y, 6, 2, skin)
        c.rect(x + 6, y + 2, 4, 1, skin)
        for yy in (5, 8, 11):
            c.rect(x + 7, y + yy, 2, 1, trim)
    elif pattern == "stripes":
        for yy in range(1, h, 3):
            c.rect(x, y + yy, w, 1, trim)
    elif pattern == "jacket":
        c.rect(x + 6, y, 4, h, trim)
        c.rect(x + 7, y, 2, h, shade(trim, 1.3))
        c.rect(x + 2, y + 9, 3, 2, shade(shirt, 0.7))  # pockets
        c.rect(x + 11, y + 9, 3, 2, shade(shirt, 0.7))
    elif pattern == "emblem":
        c.rect(x + 5, y + 4, 6, 6, trim)
        c.rect(x + 6, y + 5, 4, 4, shade(trim, 0.6))
        c.rect(x + 7, y + 6, 2, 2, shade(trim, 1.4))
    elif pattern == "hoodie":
        c.rect(x + 3, y, 10, 3, shade(shirt, 0.75))
        c.rect(x + 6, y + 3, 1, 4, trim)
        c.rect(x + 9, y + 3, 1, 4, trim)
        c.rect(x + 4, y + 10, 8, 4, shade(shirt, 0.85))
    elif pattern == "checks":
        for yy in range(0, h, 4):
            for xx in range(0, w, 4):
                if (xx // 4 + yy // 4) % 2 == 0:
                    c.rect(x + xx, y + yy, 4, 4, trim)
    elif pattern == "braces":
        c.rect(x + 3, y, 2, h, trim)
        c.rect(x + 11, y, 2, h, trim)
        c.rect(x + 3, y + 12, 2, 1, (250, 220, 60))
        c.rect(x + 11, y + 12, 2, 1, (250, 220, 60))
    elif pattern == "sash":
        for i in range(h):
            c.rect(x + (i * w) // h, y + i, 3, 1, trim)
    elif pattern == "zip":
        c.rect(x + 7, y, 2, h, (200, 200, 210))
        c.rect(x + 7, y + 3, 2, 2, (250, 250, 255))
        c.rect(x, y + h - 3, w, 3, trim)
    elif pattern == "vest":
        c.rect(x, y, 4, h, trim)
        c.rect(x + w - 4, y, 4, h, trim)
        for yy in (4, 8, 12):
            c.rect(x + 4, y + yy, 1, 1, (250, 220, 60))
    elif pattern == "ribs":
        for yy in range(3, h - 3, 3):
            c.rect(x + 2, y + yy, w - 4, 1, shade(shirt, 0.45))
        c.rect(x + 7, y + 2, 2, h - 4, shade(shirt, 1.2))
    elif pattern == "mottled":
        rng = Random(seed_of("mottled" + str(shirt)))
        for _ in range(28):
            c.rect(x + rng.below(w), y + rng.below(h), 1 + rng.below(2), 1, shade(shirt, 0.7 + 0.1 * rng.below(4)))
    elif pattern == "tatters":
        for xx in range(0, w, 3):
            c.rect(x + xx, y + h - 2 - (xx % 2), 2, 2 + (xx % 2), skin)
        c.rect(x + 3, y + 5, 3, 2, skin)  # a tear
    elif pattern == "wisps":
        for xx in range(1, w, 4):
            c.rect(x + xx, y + 4 + (xx % 3), 2, 4, shade(shirt, 0.92))
    c.rect(x, y + h - 1, w, 1, shade(shirt, 0.7))  # the belt line


def body_sheet(look, shirt=None, trim=None, pattern=None):
    shirt = shirt or look["shirt"]
    trim = trim or shade(shirt, 0.7)
    pattern = pattern or "plain"
    skin = look["skin"]

    def draw(c, x, y, face):
        if face == "front":
            draw_shirt_front(c, x, y, 16, 16, shirt, trim, skin, pattern)
        elif face == "bottom":
            c.rect(x, y, 16, 16, look["legs"])
        elif face == "top":
            c.rect(x, y, 16, 16, shirt)
            c.rect(x + 5, y + 5, 6, 6, skin)  # the neck, under the head
        else:
            c.rect(x, y, 16, 16, shade(shirt, 0.92))
            if pattern in ("stripes", "checks", "ribs"):
                for yy in range(1, 16, 3):
                    c.rect(x, y + yy, 16, 1, shade(trim, 0.9))
            if face == "back" and pattern == "hoodie":
                c.rect(x + 3, y, 10, 5, shade(shirt, 0.75))
            c.rect(x, y + 15, 16, 1, shade(shirt, 0.7))
    c = sheet(PART_CELLS["body"], draw)
    c.noise(seed_of("body" + str(shirt) + pattern), 0.05)
    return c


def arm_sheet(look):
    shirt, skin = look["shirt"], look["skin"]
    bony = BODY_MARKS.get(look.get("kind", ""), "") == "ribs"

    def draw(c, x, y, face):
        if face == "top":
            c.rect(x, y, 8, 24, shirt)
        elif face == "bottom":
            c.rect(x, y, 8, 24, shade(skin, 0.85))
        else:
            c.rect(x, y, 8, 24, shirt)
            c.rect(x, y + 8, 8, 1, shade(shirt, 0.75))  # the sleeve's hem
            c.rect(x, y + 9, 8, 15, skin)
            if bony:
                c.rect(x, y + 9, 2, 15, shade(skin, 0.55))
                c.rect(x + 6, y + 9, 2, 15, shade(skin, 0.55))
            c.rect(x, y + 20, 8, 4, shade(skin, 0.9))  # the hand
            if face == "front":
                c.rect(x + 2, y + 23, 1, 1, shade(skin, 0.6))
                c.rect(x + 5, y + 23, 1, 1, shade(skin, 0.6))
    c = sheet(PART_CELLS["arm"], draw)
    c.noise(seed_of("arm" + str(shirt)), 0.05)
    return c


def leg_sheet(look):
    legs, shoes = look["legs"], look["shoes"]

    def draw(c, x, y, face):
        if face == "top":
            c.rect(x, y, 8, 24, legs)
        elif face == "bottom":
            c.rect(x, y, 8, 24, shade(shoes, 0.7))
        else:
            c.rect(x, y, 8, 24, legs)
            c.rect(x, y + 10, 8, 1, shade(legs, 0.8))  # the knee
            c.rect(x, y + 19, 8, 5, shoes)
            if face == "front":
                c.rect(x + 1, y + 19, 6, 1, shade(shoes, 1.3))  # the toe cap
    c = sheet(PART_CELLS["leg"], draw)
    c.noise(seed_of("leg" + str(legs)), 0.05)
    return c


def slime_sheet(look):
    """The slime is one cube: a see-through skin round a darker core, its mouth on the front
    (the eyes are boxes of their own)."""
    outer, core = look["skin"], shade(look["skin"], 0.72)

    def draw(c, x, y, face):
        c.rect(x, y, 16, 16, outer)
        c.frame(x, y, 16, 16, shade(outer, 1.2))
        c.rect(x + 4, y + 4, 8, 8, core)
        if face == "front":
            c.rect(x + 6, y + 11, 4, 1, shade(core, 0.5))
        if face == "top":
            c.rect(x + 2, y + 2, 3, 1, shade(outer, 1.5))
    c = sheet((16, 16), draw)
    c.noise(seed_of("slime"), 0.04)
    return c


def pupil_look(kind):
    look = dict(MONSTERS[kind])
    look["kind"] = kind
    return look


def part_picture(kind, part):
    """The texture of one part of a pupil's figure, or None for a part it has not."""
    if kind not in MONSTERS:
        return None
    look = pupil_look(kind)
    if kind == "slime":
        return slime_sheet(look) if part == "body" else None
    if part == "body":
        return body_sheet(look, pattern=BODY_MARKS.get(kind, "plain"))
    return {"head": head_sheet, "arm": arm_sheet, "leg": leg_sheet}[part](look) if part in PART_CELLS else None


def hero_skin_picture(skin_id):
    """The body of hero skin `skin_id` (0-19)."""
    if not 0 <= skin_id < len(HERO_SKINS):
        return None
    shirt, legs = HERO_SKINS[skin_id]
    look = dict(pupil_look("steve"), legs=legs)
    trim = legs if legs != shirt else shade(shirt, 1.6)
    return body_sheet(look, shirt, trim, HERO_PATTERNS[skin_id % len(HERO_PATTERNS)])


def monster_skin_picture(kind):
    """The body of a monster's claimable skin: its own colours under festive clothes."""
    if kind not in MONSTER_SKINS:
        return None
    shirt, trim, pattern = MONSTER_SKINS[kind]
    return body_sheet(pupil_look(kind), shirt, trim, pattern)
