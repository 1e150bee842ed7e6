"""The elder-dragon level: "lessons/Level_ElderDragon", its fireball ("pools/FireBall"), the
effects its waters and egg leave behind, and the dragon's animator controller.

Called from tools/gen_content.py's main with that module, whose writer and interface helpers
it uses (so --check covers these files too).

The level is three basalt islands in a lava sea, crossed from south to north while the dragon
on its rock to the east throws fireballs across the route:
- the start island: its water puts out the fire that blocks the first bridge;
- the ledges: a lava gap to jump, and the second water on a raised step; its fire blocks the
  second bridge;
- the altar island: the third water on top of two pillars; its fire rings the altar, where the
  egg sits in its cage. The third fire out opens the cage; touching the egg brings the dragon
  down.
Falling into the lava costs a heart; each island past the first has a checkpoint. Coins mark
the route and a chest waits off it on the ledges.
"""

NAME = "Level_ElderDragon"
FIREBALL = "pools/FireBall"
FIRE_OUT = "fx/vfx_fire_out"
EGG_BURST = "fx/vfx_egg_burst"
UNROTATED = [0, 0, 0]

# Islands: name, centre (x, z), size (x, z), top height. Tops above the lava; their sides show.
ISLANDS = [
    ("StartIsland", (0, 2), (14, 14), 0),
    ("Bridge1", (4.5, 12), (3, 6), 0),
    ("Ledges1", (0, 17.5), (14, 5), 0),
    ("Ledges2", (0, 25), (14, 6), 0),
    ("Step", (-5, 26), (4, 4), 0.8),
    ("Bridge2", (-4.5, 31), (3, 6), 0),
    ("AltarIsland", (0, 41), (16, 14), 0),
    ("Pillar1", (5.5, 38), (3, 3), 0.7),
    ("Pillar2", (5.5, 41.8), (3, 3), 1.4),
    ("Altar", (0, 44), (6, 6), 0.5),
]
LAVA_TOP = -0.6

# Fires: id, name, walls ((x, y, z) centre and (x, y, z) size in world space). A wall is solid
# and kills at a touch, so a fire blocks its way until its water puts it out.
FIRES = [
    ("fire1", "Fire1", [((4.5, 0.75, 12), (3, 1.5, 0.8))]),
    ("fire2", "Fire2", [((-4.5, 0.75, 31), (3, 1.5, 0.8))]),
    ("fire3", "Fire3", [((0, 0.85, 40.7), (7.2, 1.7, 0.6)), ((0, 0.85, 47.3), (7.2, 1.7, 0.6)),
                        ((-3.3, 0.85, 44), (0.6, 1.7, 6)), ((3.3, 0.85, 44), (0.6, 1.7, 6))]),
]
# Waters: name, its fire's id, where it stands (the floor under it).
WATERS = [
    ("Water1", "fire1", (-4.5, 0, 6)),
    ("Water2", "fire2", (-5, 0.8, 26)),
    ("Water3", "fire3", (5.5, 1.4, 41.8)),
]
COINS = [(-1.5, 3), (-3, 4.5), (1.5, 7.5), (3, 8), (4.5, 13.5), (2.5, 18), (-0.5, 24.8), (-4.5, 33),
         (-2, 36.5), (1.2, 38), (5.5, 38.8), (5.5, 40.9)]
CHEST = (6, 18)
CHECKPOINTS = [("CheckPointLedges", (4.5, 15.8)), ("CheckPointAltar", (-4.5, 34.6))]

DRAGON_AT = (24, 22)     # on its rock, east of the route, facing west
DRAGON_ROCK_TOP = 3
FIREBALL_SPEED = 12
EXPLOSIONS = [(1.2, 2.0, 0.8), (-1.2, 2.4, -1.2), (0, 2.8, 2.4), (0, 3.6, 3.8)]  # on the dragon's hide


def box(g, name, centre, size, material, solid=True, extra=None, object_id=None):
    o = g.box(name, list(centre), list(size), material, collider=solid)
    o["components"] += extra or []
    if object_id:
        o["id"] = object_id
    return o


def particles(colour, loop, count, speed, size, lifetime=0.8, gravity=-1.0, duration=0.5, spread=1):
    return {"type": "engine.ParticleSystem", "playOnAwake": True, "loop": loop, "duration": duration,
            "burstCount": count, "lifetime": lifetime, "speed": speed, "spread": spread, "gravity": gravity,
            "size": size, "colour": colour}


# ---------------------------------------------------------------- the arena

def arena(g):
    ground = [box(g, "Lava", (0, LAVA_TOP - 0.5, 21), (90, 1, 100), "lava",
                  extra=[{"type": "Item_AreaDeath"}])]
    for name, (x, z), (sx, sz), top in ISLANDS:
        height = top - LAVA_TOP + 0.4  # from a little under the lava up to its top
        ground.append(box(g, name, (x, top - height / 2, z), (sx, height, sz), "basalt"))
    return {"name": "Arena", "children": ground}


def fires(g):
    out = []
    for fire_id, name, walls in FIRES:
        children = []
        for i, (centre, size) in enumerate(walls):
            children.append(box(g, f"Flames{i}", centre, size, "fire", extra=[
                {"type": "Item_AreaDeath"},
                particles([1, 0.55, 0.1, 1], True, 10, 2.5, 0.25, lifetime=0.7, gravity=-2)]))
        # The fire's own position is where a water's effect appears: the middle of its walls.
        cx = sum(c[0] for c, _ in walls) / len(walls)
        cy = sum(c[1] for c, _ in walls) / len(walls)
        cz = sum(c[2] for c, _ in walls) / len(walls)
        for child, (centre, _) in zip(children, walls):
            child["position"] = [round(centre[0] - cx, 3), round(centre[1] - cy, 3), round(centre[2] - cz, 3)]
        out.append({"name": name, "id": fire_id, "position": [cx, cy, cz], "children": children})
    return out


def waters():
    out = []
    for name, fire_id, (x, floor, z) in WATERS:
        out.append({
            "name": name, "id": name.lower(), "position": [x, floor + 0.7, z],
            "components": [{"type": "engine.BoxCollider", "isTrigger": True, "size": [1.4, 1.4, 1.4]},
                           {"type": "Item_Water", "Fire": fire_id, "Explosion": FIRE_OUT}],
            "children": [
                {"name": "Bucket", "position": [0, -0.3, 0], "scale": [0.7, 0.4, 0.7],
                 "components": [{"type": "engine.Renderer", "mesh": "Cylinder", "material": "iron"}]},
                {"name": "Water", "position": [0, -0.08, 0], "scale": [0.6, 0.04, 0.6],
                 "components": [{"type": "engine.Renderer", "mesh": "Cylinder", "material": "water"}]},
                {"name": "Drops", "position": [0, 0.3, 0],
                 "components": [particles([0.4, 0.7, 1, 1], True, 4, 0.8, 0.12, lifetime=1.0, gravity=2)]},
            ],
        })
    return out


def rewards(g):
    items = []
    for i, (x, z) in enumerate(COINS):
        top = next((t for name, (cx, cz), (sx, sz), t in reversed(ISLANDS)
                    if abs(x - cx) <= sx / 2 and abs(z - cz) <= sz / 2), 0)
        items.append({"name": f"Coin{i}", "position": [x, top + 0.9, z],
                      "components": [{"type": "engine.SphereCollider", "isTrigger": True, "radius": 0.5},
                                     {"type": "Item_Coin", "Type": 0, "Amount": 1}],
                      "children": [{"name": "Model", "rotation": [90, 0, 0], "scale": [0.5, 0.06, 0.5],
                                    "components": [{"type": "engine.Renderer", "mesh": "Cylinder",
                                                    "material": "gold"}]}]})
    x, z = CHEST
    items.append({"name": "Chest", "position": [x, 0.4, z],
                  "components": [{"type": "engine.BoxCollider", "isTrigger": True, "size": [1.2, 1, 1]},
                                 {"type": "Item_Coin", "Type": 1, "Amount": 10}],
                  "children": [box(g, "Model", (0, 0, 0), (1, 0.8, 0.7), "chest", solid=False)]})
    for name, (x, z) in CHECKPOINTS:
        point = name[0].lower() + name[1:] + "Point"
        items.append({"name": name, "position": [x, 1, z],
                      "components": [{"type": "engine.BoxCollider", "isTrigger": True, "size": [3, 2, 1]},
                                     {"type": "Item_CheckPoint", "Point": point}],
                      "children": [{"name": "Point", "id": point, "position": [0, -0.95, 0.5]}]})
    return {"name": "Rewards", "children": items}


def cage_and_egg(g):
    top = 0.5
    bars = []
    for i in range(-2, 3):
        for side, (x, z) in (("South", (i * 0.55, -1.1)), ("North", (i * 0.55, 1.1)),
                             ("West", (-1.1, i * 0.55)), ("East", (1.1, i * 0.55))):
            bars.append(box(g, f"Bar{side}{i + 2}", (x, 1.1, z), (0.12, 2.2, 0.12), "iron", solid=False))
    cage = {"name": "Cage", "id": "cage", "position": [0, top, 44],
            "components": [],
            "children": [
                # What blocks the player: four walls and a lid, drawn as bars.
                box(g, "WallSouth", (0, 1.1, -1.1), (2.4, 2.2, 0.12), "glass"),
                box(g, "WallNorth", (0, 1.1, 1.1), (2.4, 2.2, 0.12), "glass"),
                box(g, "WallWest", (-1.1, 1.1, 0), (0.12, 2.2, 2.4), "glass"),
                box(g, "WallEast", (1.1, 1.1, 0), (0.12, 2.2, 2.4), "glass"),
                box(g, "Lid", (0, 2.25, 0), (2.4, 0.12, 2.4), "iron"),
                *bars,
            ]}
    egg = {"name": "Egg", "id": "egg", "position": [0, top + 0.6, 44],
           "components": [{"type": "engine.SphereCollider", "isTrigger": True, "radius": 0.6},
                          {"type": "Item_Egg", "Dragon": "dragon", "Explosion": EGG_BURST}],
           "children": [
               {"name": "Shell", "scale": [0.8, 1.1, 0.8],
                "components": [{"type": "engine.Renderer", "mesh": "Sphere", "material": "dragon_egg"}]},
               {"name": "Glow", "components": [particles([0.75, 0.4, 1, 1], True, 3, 0.4, 0.1, lifetime=1.2,
                                                           gravity=-0.5)]},
           ]}
    return [cage, egg]


# ---------------------------------------------------------------- the dragon

def dragon(g):
    x, z = DRAGON_AT
    y = DRAGON_ROCK_TOP

    def part(name, position, scale, material="dragon", children=None):
        o = {"name": name, "position": list(position), "scale": list(scale),
             "components": [{"type": "engine.Renderer", "mesh": "Box", "material": material}]}
        if children:
            o["children"] = children
        return o

    def wing(side):
        s = 1 if side == "Right" else -1
        return {"name": f"Wing{side}", "position": [s * 1.1, 2.3, 0.2], "children": [
            part("Membrane", (s * 2.2, 0, 0), (4.4, 0.12, 2.6), "dragon_wing"),
            part("Bone", (s * 2.2, 0.08, 1.2), (4.4, 0.22, 0.25)),
        ]}

    model = {"name": "Model", "children": [
        part("Body", (0, 1.7, 0), (2.2, 1.6, 4.2)),
        part("Belly", (0, 1.2, 0.2), (1.8, 0.5, 3.2), "dragon_belly"),
        part("Neck", (0, 2.7, 2.5), (0.9, 0.9, 1.8)),
        {"name": "Head", "position": [0, 3.4, 3.6], "children": [
            part("Skull", (0, 0, 0), (1.3, 1.0, 1.6)),
            part("Jaw", (0, -0.4, 0.5), (1.0, 0.3, 1.4)),
            part("EyeLeft", (-0.5, 0.2, 0.55), (0.2, 0.18, 0.3), "dragon_eye"),
            part("EyeRight", (0.5, 0.2, 0.55), (0.2, 0.18, 0.3), "dragon_eye"),
            part("HornLeft", (-0.4, 0.65, -0.5), (0.18, 0.5, 0.18), "dragon_belly"),
            part("HornRight", (0.4, 0.65, -0.5), (0.18, 0.5, 0.18), "dragon_belly"),
        ]},
        part("Tail", (0, 1.4, -3.3), (0.8, 0.7, 2.6)),
        part("TailTip", (0, 1.2, -5.0), (0.4, 0.4, 1.2)),
        part("LegFrontLeft", (-0.8, 0.5, 1.3), (0.5, 1.0, 0.5)),
        part("LegFrontRight", (0.8, 0.5, 1.3), (0.5, 1.0, 0.5)),
        part("LegBackLeft", (-0.8, 0.5, -1.3), (0.6, 1.0, 0.6)),
        part("LegBackRight", (0.8, 0.5, -1.3), (0.6, 1.0, 0.6)),
        wing("Left"),
        wing("Right"),
    ]}
    explosions = []
    for i, at in enumerate(EXPLOSIONS):
        explosions.append({"name": f"Explosion{i}", "id": f"explosion{i}", "position": list(at), "active": False,
                           "components": [particles([1, 0.5 + 0.1 * i, 0.15, 1], False, 24, 6, 0.35,
                                                    lifetime=0.9, gravity=3, duration=0.3)],
                           "children": [{"name": "Flash", "scale": [1.8, 1.8, 1.8], "components": [
                               {"type": "engine.Renderer", "mesh": "Sphere", "material": "fire"}]}]})
    root = {
        "name": "ElderDragon", "id": "dragon", "position": [x, y, z], "rotation": [0, 270, 0],
        "components": [
            {"type": "engine.Animator", "controller": "ElderDragon"},
            {"type": "ElderDragon", "Camera": "dragonCamera", "Bullet": FIREBALL, "GunTip": "gunTip",
             "ExplosionList": [f"explosion{i}" for i in range(len(EXPLOSIONS))]},
        ],
        "children": [model, {"name": "GunTip", "id": "gunTip", "position": [0, 3.2, 4.7]}, *explosions],
    }
    rock = box(g, "DragonRock", (x, (DRAGON_ROCK_TOP + LAVA_TOP - 0.4) / 2, z),
               (8, DRAGON_ROCK_TOP - LAVA_TOP + 0.4, 8), "basalt")
    # Looks at the dragon from the route's side while it falls; drawn over the pupil's view.
    eye = {"name": "DragonCamera", "id": "dragonCamera", "active": False, "position": [12, 7.5, 13],
           "rotation": [12, 55, 0],
           "components": [{"type": "engine.Camera", "depth": 2, "fieldOfView": 55}]}
    return [rock, root, eye]


def dragon_controller():
    """Fly flaps the wings and bobs; Die rolls the dragon onto its side and drops it onto the
    rock, wings folded."""
    def keys(*pairs):
        return [[t, *v] for t, v in pairs]

    flap = 1.2
    fly = [
        {"path": "Model/WingLeft", "rotation": keys((0, (0, 0, -20)), (flap / 2, (0, 0, 25)), (flap, (0, 0, -20)))},
        {"path": "Model/WingRight", "rotation": keys((0, (0, 0, 20)), (flap / 2, (0, 0, -25)), (flap, (0, 0, 20)))},
        {"path": "Model", "position": keys((0, (0, 0, 0)), (flap / 2, (0, 0.25, 0)), (flap, (0, 0, 0)))},
        {"path": "Model/Head", "rotation": keys((0, (0, 0, 0)), (flap, (-8, 0, 0)), (2 * flap, (0, 0, 0)))},
    ]
    die = [
        {"path": "Model", "rotation": keys((0, (0, 0, 0)), (1.2, (0, 0, 85))),
         "position": keys((0, (0, 0, 0)), (1.2, (0, -0.4, 0)))},
        {"path": "Model/WingLeft", "rotation": keys((0, (0, 0, 0)), (0.8, (0, 0, 60)))},
        {"path": "Model/WingRight", "rotation": keys((0, (0, 0, 0)), (0.8, (0, 0, -60)))},
        {"path": "Model/Head", "rotation": keys((0, (0, 0, 0)), (1.2, (35, 0, 0)))},
    ]
    return {
        "parameters": [],
        "states": [
            {"name": "Fly", "length": 2 * flap, "loop": True, "tracks": fly},
            {"name": "Die", "length": 1.2, "tracks": die},
        ],
        "defaultState": "Fly",
        "blend": 0.2,
        "transitions": [],
    }


# ---------------------------------------------------------------- its interface

def tutorial(g):
    """The objective panels (put out the fires with their counter, then the egg) and the hand."""
    def panel(name, panel_id, caption, active, children=()):
        return {"name": name, "id": panel_id, "active": active,
                "components": [g.rect((0, -120), (620, 110), (0.5, 1), (0.5, 1)),
                               {"type": "engine.Image", "sprite": "panel_brown", "color": [1, 1, 1, 0.92],
                                "raycastTarget": False}],
                "children": [text(g, "Caption", (40, 18), (520, 44), caption, 30), *children,
                             {"name": "Icon", "components": [
                                 g.rect((-260, 0), (64, 64)),
                                 {"type": "engine.Image", "sprite": "circle_orange" if active else "circle_purple",
                                  "raycastTarget": False}]}]}

    fires = panel("Step.Fires", "stepFires", "PUT OUT THE FIRES WITH WATER", True,
                  [text(g, "Counter", (40, -24), (520, 40), "DESTROY <color=green>0/3</color>", 28,
                        component_id="magmaText")])
    egg = panel("Step.Egg", "stepEgg", "THE CAGE IS OPEN: TOUCH THE EGG", False)
    hand = {"name": "Hand", "id": "dragonHand", "active": False,
            "components": [g.rect((0, -220), (72, 72), (0.5, 1), (0.5, 1)),
                           {"type": "engine.Image", "sprite": "arrow_up_white", "raycastTarget": False}]}
    return {"name": "Tutorial.ElderDragon", "id": "tutorial",
            "components": [g.stretch(),
                           {"type": "UI_Tutorial_ElderDragon", "TxtNumberMagma": "magmaText",
                            "HandTutorial": "dragonHand", "TutorialList": ["stepFires", "stepEgg"]}],
            "children": [fires, egg, hand]}


def text(g, name, position, size, value, font, component_id=None):
    t = {"type": "engine.Text", "text": value, "fontSize": font, "alignment": "MiddleCenter",
         "color": [1, 1, 1, 1], "raycastTarget": False}
    if component_id:
        t["id"] = component_id
    return {"name": name, "components": [g.rect(position, size), t]}


def victory_popup(g):
    def card_button(name, position, caption, operation, sprite):
        return {"name": name, "components": [
            g.rect(position, (220, 80)),
            {"type": "engine.Image", "sprite": sprite, "color": [1, 1, 1, 1]},
            {"type": "engine.Button", "onClick": [g.bind("dragonPopup", operation)]}],
            "children": [text(g, "Label", (0, 0), (220, 80), caption, 30)]}

    panel = {"name": "Panel", "id": "dragonPopupPanel", "active": False,
             "components": [g.rect((0, 0), (640, 420)),
                            {"type": "engine.Image", "sprite": "card_purple", "color": [1, 1, 1, 1]}],
             "children": [
                 text(g, "Title", (0, 150), (600, 70), "ELDER DRAGON DEFEATED!", 44),
                 text(g, "Message", (0, 50), (560, 90), "The egg is safe and the school is proud of you.", 28),
                 {"name": "Stars", "components": [g.rect((0, -40), (300, 60))], "children": [
                     {"name": f"Star{i}", "components": [g.rect((-90 + 90 * i, 0), (60, 60)),
                                                         {"type": "engine.Image", "sprite": "star_yellow",
                                                          "raycastTarget": False}]} for i in range(3)]},
                 card_button("ElderDragon.Next", (-130, -140), "NEXT", "OnClickNext", "btn_green"),
                 card_button("ElderDragon.Menu", (130, -140), "MENU", "OnClickMenu", "btn_blue"),
             ]}
    return {"name": "PopupElderDragon", "id": "dragonPopup",
            "components": [g.stretch(),
                           {"type": "PopupElderDragon", "PopupBase": "dragonPopupAnimator", "HideList": ["tutorial"],
                            "EffectList": []},
                           dict(g.popup_base("dragonPopupPanel", "dragonPopupOverlay", "Scale", 0.3),
                                id="dragonPopupAnimator")],
            "children": [g.overlay("dragonPopupOverlay"), panel]}


def interface(g):
    level_canvas = g.canvas([tutorial(g)], name="Canvas.ElderDragon")
    # The victory card draws over the level's heads-up display.
    popup_canvas = g.canvas([victory_popup(g)], name="Canvas.ElderDragonPopup")
    popup_canvas["components"][0]["sortingOrder"] = 10
    return [level_canvas, popup_canvas]


# ---------------------------------------------------------------- files

def level(g):
    children = [
        {"name": "Sky", "components": [{"type": "engine.Sky", "colour": [0.32, 0.1, 0.08, 1], "fogStart": 30,
                                        "fogEnd": 120}]},
        {"name": "StevePosition", "id": "start", "position": [0, 0, 0]},
        arena(g),
        *fires(g),
        {"name": "Waters", "children": waters()},
        rewards(g),
        *cage_and_egg(g),
        *dragon(g),
        *interface(g),
    ]
    root = {"name": NAME,
            "components": [{"type": "LevelElderDragon", "StevePosition": "start", "Cage": "cage",
                            "WaterList": [name.lower() for name, _, _ in WATERS]}],
            "children": children}
    g.write(f"resources/lessons/{NAME}.json", {"root": root})


def fireball(g):
    root = {"name": "FireBall",
            "components": [{"type": "engine.SphereCollider", "isTrigger": True, "radius": 0.45},
                           {"type": "EnemyBullet_FireBall", "Speed": FIREBALL_SPEED}],
            "children": [
                {"name": "Core", "scale": [0.8, 0.8, 0.8],
                 "components": [{"type": "engine.Renderer", "mesh": "Sphere", "material": "fire"}]},
                {"name": "Trail", "components": [particles([1, 0.45, 0.1, 1], True, 6, 0.6, 0.3, lifetime=0.5,
                                                            gravity=-0.5)]},
            ]}
    g.write(f"resources/{FIREBALL}.json", {"root": root})


def effects(g):
    for path, colour, count in ((FIRE_OUT, [0.85, 0.88, 0.92, 1], 20), (EGG_BURST, [0.75, 0.4, 1, 1], 30)):
        name = path.rsplit("/", 1)[-1]
        g.write(f"resources/{path}.json", {"root": {"name": name, "components": [
            particles(colour, False, count, 3, 0.3, lifetime=0.9, gravity=-1.5, duration=0.3)]}})


def generate(g):
    level(g)
    fireball(g)
    effects(g)
    g.write("animators/ElderDragon.json", dragon_controller())
