"""The menu scene, "MenuScene": the school yard with the hero preview, the menu pet and the
elder gate, the classroom with its eight monsters and their cameras, the day and night skies,
the menu's buttons and gold counter, its reward and collection popups, and the first-run hints.

Called by tools/gen_content.py (menu_scene). Lists of cards are one card per row of the game's
tables, in table order, laid out by the toolkit's layout groups. A card's live figure stands
on the card layer with a camera of its own that draws into the card through engine.CameraImage.
"""
import gen_avatar as a
import gen_content as g
from gen_content import PUPILS, bind, rect, stretch
from levels import level_ui

# The game's tables, as far as the scene needs them (game/data/*Models.h).
HERO_SKINS = 20
MONSTER_SKINS = ["Creeper", "Elderman", "Skeleton", "Wither", "Zombie", "ZombiePig"]
DAILY_DAYS = 8
LESSONS = g.LESSONS
MONSTER_TYPE = {name: index for index, (name, _) in enumerate(PUPILS)}

CARD_LAYER = 8            # the card figures; the main camera leaves it out
MAIN_MASK = ~(1 << CARD_LAYER)
CARD_MASK = 1 << CARD_LAYER
ATTACK = "MenuFigure"     # the figures' animator: Idle, Run, Attack, Die
ATTACK_SLIME = "MenuFigureSlime"

MENU_BUTTONS = [
    ("ButtonSkin", "Skins", "OnClickSkin"),
    ("ButtonSkinMonster", "Monster skins", "OnClickSkinMonster"),
    ("ButtonAnimal", "Pets", "OnClickAnimal"),
    ("ButtonMap", "Map", "OnClickMap"),
    ("ButtonLeaderboard", "Leaderboard", "OnClickLeaderboard"),
    ("ButtonDailyReward", "Daily reward", "OnClickDailyReward"),
    ("ButtonChallenges", "Challenges", "OnClickChallenges"),
    ("ButtonSetting", "Settings", "OnClickSetting"),
]

# The ten pets: (name, body material, body [w, h, d], head size, leg length, ears, tail)
PETS = [
    ("Puppy", "wood", [0.5, 0.35, 0.8], 0.4, 0.25, True, True),
    ("Kitten", "stone", [0.4, 0.3, 0.7], 0.36, 0.22, True, True),
    ("Piglet", "pupil_zombiepig", [0.6, 0.4, 0.8], 0.42, 0.18, False, True),
    ("Chick", "gold", [0.4, 0.4, 0.4], 0.3, 0.15, False, False),
    ("Wolf", "pupil_skeleton", [0.55, 0.4, 0.9], 0.42, 0.3, True, True),
    ("Slimelet", "pupil_slime", [0.55, 0.55, 0.55], 0.0, 0.0, False, False),
    ("Bunny", "pupil_ghost", [0.4, 0.35, 0.5], 0.34, 0.12, True, False),
    ("Creepling", "pupil_creeper", [0.35, 0.5, 0.35], 0.4, 0.2, False, False),
    ("Bear", "ground", [0.7, 0.55, 1.0], 0.5, 0.3, True, False),
    ("Witherling", "pupil_wither", [0.45, 0.45, 0.45], 0.4, 0.1, False, True),
]
PET_PRICE = [0 if i % 2 == 0 else 5000 for i in range(len(PETS))]

WHITE = (1, 1, 1, 1)
DARK = (0.1, 0.1, 0.12, 1)
PANEL = (0.13, 0.15, 0.22, 0.97)
CARD = (0.95, 0.93, 0.86, 1)
GREEN = (0.25, 0.75, 0.35, 1)
RED = (0.85, 0.3, 0.3, 1)
BLUE = (0.2, 0.5, 1, 1)
ORANGE = (0.95, 0.55, 0.15, 1)


# ---------------------------------------------------------------- interface helpers

def node(name, position, size, components=(), children=(), oid=None, active=True, anchor=None):
    r = rect(position, size, anchor, anchor) if anchor else rect(position, size)
    o = {"name": name, "components": [r, *components]}
    if oid:
        o["id"] = oid
    if not active:
        o["active"] = False
    if children:
        o["children"] = list(children)
    return o


def img(colour, sprite=None, cid=None, raycast=False):
    c = {"type": "engine.Image", "color": list(colour), "raycastTarget": raycast}
    if sprite:
        c["sprite"] = sprite
    if cid:
        c["id"] = cid
    return c


def txt(value, font=28, cid=None, colour=WHITE):
    c = {"type": "engine.Text", "text": value, "fontSize": font, "alignment": "MiddleCenter",
         "color": list(colour), "raycastTarget": False}
    if cid:
        c["id"] = cid
    return c


def label(name, position, size, value, font=28, cid=None, colour=WHITE, active=True):
    return node(name, position, size, [txt(value, font, cid, colour)], active=active)


def icon(name, position, size, sprite, colour=WHITE, oid=None, active=True):
    return node(name, position, size, [img(colour, sprite)], oid=oid, active=active)


def button(name, position, size, caption, bindings, colour=BLUE, oid=None, font=26, text_id=None, children=(),
           extra=(), active=True):
    """A button that runs its bindings on a completed click."""
    kids = list(children)
    if caption is not None:
        kids.append(label("Label", (0, 0), size, caption, font, cid=text_id))
    return node(name, position, size, [img(colour, raycast=True), {"type": "engine.Button", "onClick": bindings}, *extra],
                kids, oid=oid, active=active)


def press_button(name, position, size, caption, component, colour=BLUE, text_id=None, children=(), oid=None):
    """A button that acts as the pointer goes down: its component hears the pointer itself."""
    kids = list(children) + [label("Label", (0, 0), size, caption, 28, cid=text_id)]
    return node(name, position, size, [img(colour, raycast=True), component], kids, oid=oid)


def popup(kind, key, size, title, children, close=None, tween="Scale", colour=PANEL, fields=None):
    """A popup root: the component, its animator over the panel, a dimming overlay and the panel
    with a title and a close button bound to `close` (Hide by default)."""
    component = dict({"type": kind, "id": key, "PopupBase": f"{key}Animator"}, **(fields or {}))
    panel_children = [label("Title", (0, size[1] / 2 - 40), (size[0] - 160, 60), title, 40)]
    panel_children += children
    panel_children.append(button("Close", (size[0] / 2 - 40, size[1] / 2 - 40), (60, 60), "X",
                                 [bind(key, close or "Hide")], colour=RED, font=30))
    return {
        "name": kind,
        "components": [stretch(), component,
                       dict(g.popup_base(f"{key}Panel", f"{key}Overlay", tween, 0.3), id=f"{key}Animator")],
        "children": [
            g.overlay(f"{key}Overlay"),
            node("Panel", (0, 0), size, [img(colour, "panel_dark", raycast=True)], panel_children, oid=f"{key}Panel",
                 active=False),
        ],
    }


def grid(name, position, size, cell, spacing, columns, children, oid=None):
    """Cards in rows of `columns`, from the upper left, sized to fit them (content of a scroll view)."""
    return node(name, position, size, [
        {"type": "engine.GridLayoutGroup", "cellSize": list(cell), "spacing": list(spacing), "startCorner": "UpperLeft",
         "startAxis": "Horizontal", "constraint": "FixedColumnCount", "constraintCount": columns,
         "childAlignment": "UpperCenter", "padding": {"left": 10, "right": 10, "top": 10, "bottom": 10}},
        {"type": "engine.ContentSizeFitter", "horizontalFit": "Unconstrained", "verticalFit": "PreferredSize"},
    ], children, oid=oid, anchor=None)


def scroll(name, position, size, content):
    """A vertical scroll view whose viewport masks the content; the content hangs from its top."""
    content["components"][0] = {"type": "engine.RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1],
                                "pivot": [0.5, 1], "anchoredPosition": [0, 0], "sizeDelta": [0, 0]}
    cid = content["id"]
    return node(name, position, size, [img((0, 0, 0, 0.25), raycast=True),
                                       {"type": "engine.ScrollRect", "content": cid, "viewport": f"{cid}Viewport",
                                        "horizontal": False, "vertical": True}],
                [{"name": "Viewport", "id": f"{cid}Viewport",
                  "components": [stretch(), {"type": "engine.RectMask"}], "children": [content]}])


# ---------------------------------------------------------------- 3D helpers

def on_layer(o, layer):
    o["layer"] = layer
    for c in o.get("children", []):
        on_layer(c, layer)
    return o


def animated(name, figure, position, rotation, extra=(), children=(), oid=None, active=True, layer=None, slime=False):
    """A figure under an object whose animator plays the menu figure's states."""
    o = {"name": name, "position": position, "rotation": rotation,
         "components": [{"type": "engine.Animator", "controller": ATTACK_SLIME if slime else ATTACK}, *extra],
         "children": [figure, *children]}
    if oid:
        o["id"] = oid
    if not active:
        o["active"] = False
    return on_layer(o, layer) if layer is not None else o


def pet(index):
    """A blocky pet about half a metre tall, facing +Z, its feet at the origin."""
    name, material, body, head, leg, ears, tail = PETS[index]
    w, h, d = body
    parts = [a.mesh("Body", [0, leg + h / 2, 0], body, material)]
    if head:
        hy = leg + h + head * 0.3
        parts += [a.mesh("Head", [0, hy, d / 2], [head] * 3, material),
                  a.mesh("EyeLeft", [-head * 0.25, hy + head * 0.1, d / 2 + head / 2 + 0.01], [0.06, 0.06, 0.02], "pupil_eyes"),
                  a.mesh("EyeRight", [head * 0.25, hy + head * 0.1, d / 2 + head / 2 + 0.01], [0.06, 0.06, 0.02], "pupil_eyes")]
        if ears:
            parts += [a.mesh("EarLeft", [-head * 0.3, hy + head * 0.6, d / 2], [0.1, 0.2, 0.06], material),
                      a.mesh("EarRight", [head * 0.3, hy + head * 0.6, d / 2], [0.1, 0.2, 0.06], material)]
    else:
        parts += [a.mesh("EyeLeft", [-w * 0.2, leg + h * 0.65, d / 2 + 0.01], [0.08, 0.08, 0.02], "pupil_eyes"),
                  a.mesh("EyeRight", [w * 0.2, leg + h * 0.65, d / 2 + 0.01], [0.08, 0.08, 0.02], "pupil_eyes")]
    if leg:
        for i, (x, z) in enumerate([(-1, 1), (1, 1), (-1, -1), (1, -1)]):
            parts.append(a.mesh(f"Leg{i}", [x * w * 0.3, leg / 2, z * d * 0.3], [0.12, leg, 0.12], material))
    if tail:
        parts.append(a.mesh("Tail", [0, leg + h * 0.8, -d / 2 - 0.1], [0.08, 0.08, 0.25], material))
    return {"name": "Pet", "children": parts}


def card_view(key, eye_height, distance, size, figure, clear=(0.55, 0.75, 0.95, 1)):
    """The live figure of a card: the figure on the card layer, its camera in front of it, and
    the interface rectangle the camera draws into. Figure and camera hang under the card at
    their own metre scale, so the card's layout carries both, and the next card's figure, a
    card's width away, is far outside the view."""
    camera = on_layer({"name": "CardCamera", "position": [0, eye_height, -distance], "rotation": [4, 0, 0],
                       "components": [{"type": "engine.Camera", "id": f"{key}Camera", "depth": -1, "fieldOfView": 35,
                                       "clear": "Colour", "clearColour": list(clear), "cullingMask": CARD_MASK,
                                       "drawsToScreen": False}]}, CARD_LAYER)
    view = node("View", (0, 30), size, [{"type": "engine.CameraImage", "color": [1, 1, 1, 1], "raycastTarget": False,
                                          "camera": f"{key}Camera"}])
    return [view, figure, camera]


# ---------------------------------------------------------------- the yard and the classroom

def tree(name, x, z, height=2.4):
    return {"name": name, "position": [x, 0, z], "children": [
        g.box("Trunk", [0, height / 2, 0], [0.35, height, 0.35], "wood"),
        g.box("Leaves", [0, height + 0.6, 0], [1.6, 1.4, 1.6], "pupil_creeper"),
    ]}


def school():
    """The school building behind the yard: walls, roof, door, windows and its sign."""
    windows = [g.box(f"Window{i}", [x, 2.6, -0.01], [1.2, 1.0, 0.1], "glass") for i, x in enumerate([-5, -2.5, 2.5, 5])]
    return {"name": "School", "position": [0, 0, 11], "children": [
        g.box("Walls", [0, 2.5, 1.5], [16, 5, 3], "wall"),
        g.box("Roof", [0, 5.3, 1.5], [17, 0.6, 3.6], "stone"),
        g.box("Tower", [0, 6.3, 1.5], [3, 2, 2.4], "wall"),
        g.box("Door", [0, 1.1, -0.01], [1.6, 2.2, 0.1], "wood"),
        *windows,
        {"name": "Sign", "position": [0, 6.4, 0.2], "components": [
            {"type": "engine.WorldText", "text": "MONSTER SCHOOL", "size": 0.55, "colour": [1, 0.9, 0.3, 1]}]},
    ]}


def elder_gate():
    """The elder gate at the yard's side: two dark pillars, a lintel and a glowing portal."""
    return {"name": "ElderGateModel", "id": "elderGate", "position": [4.6, 0, 4.5], "rotation": [0, -20, 0], "children": [
        g.box("PillarLeft", [-1, 1.4, 0], [0.5, 2.8, 0.5], "pupil_wither"),
        g.box("PillarRight", [1, 1.4, 0], [0.5, 2.8, 0.5], "pupil_wither"),
        g.box("Lintel", [0, 3, 0], [2.6, 0.4, 0.6], "pupil_wither"),
        g.box("Portal", [0, 1.4, 0], [1.5, 2.8, 0.1], "pupil_elderman"),
    ]}


def hero_preview():
    """The menu hero: one model per hero skin, of which the worn one shows."""
    models = []
    for skin in range(HERO_SKINS):
        models.append(animated(f"Steve.{skin}", a.figure("Steve", "pupil_steve", body=f"hero_skin_{skin}"), [0, 0, 0], [0, 0, 0],
                               extra=[{"type": "SteveSlot", "id": f"steveSlot{skin}", "Id": skin}], active=skin == 0))
    return {"name": "HeroPreview", "position": [-2.4, 0, 0.5], "rotation": [0, 160, 0],
            "components": [{"type": "UI_Steve", "Slots": [f"steveSlot{s}" for s in range(HERO_SKINS)]}],
            "children": models}


def menu_pet():
    models = [dict(pet(i), name=f"Pet.{i}", id=f"menuPet{i}", active=i == 0) for i in range(len(PETS))]
    return {"name": "MenuPet", "position": [-1.3, 0, 0.2], "rotation": [0, 200, 0],
            "components": [{"type": "UI_Animal", "AnimalList": [f"menuPet{i}" for i in range(len(PETS))]}],
            "children": models}


# ClassroomCameraType order: School 0, Steve 1, Skeleton 2, Creeper 3, Wither 4, Slime 5, Zombie 6, Ghost 7,
# Elderman 8, ZombiePig 9.
CAMERA_TYPES = ["School", "Steve", "Skeleton", "Creeper", "Wither", "Slime", "Zombie", "Ghost", "Elderman", "ZombiePig"]
CLASSROOM_X = 40


def seat(index):
    """The place of monster `index` in the classroom, in two rows of four facing the board."""
    return [CLASSROOM_X + (index % 4 - 1.5) * 2.4, 0, 2 + (index // 4) * -2.6]


def camera_slot(type_index):
    return {"type": "ClassroomCameraSlot", "id": f"cameraSlot{type_index}", "Type": type_index}


def classroom_touch(name):
    """What a press on a pupil opens: its side panel and its camera in the classroom."""
    return {"type": "ButtonMonsterSlot", "Type": MONSTER_TYPE[name], "ClassroomCameraType": CAMERA_TYPES.index(name)}


def classroom():
    """The classroom beside the yard: the room, the board, the desks, the eight monsters with
    their skins, highlights and colliders, and one camera placement per classroom camera type."""
    monsters, desks = [], []
    for index, (name, _) in enumerate(PUPILS[:8]):
        material = "pupil_" + name.lower()
        x, _, z = seat(index)
        eye = g.box("Eye", [0, 2.15, 0], [0.7, 0.06, 0.7], "gold")
        eye["active"] = False
        eye["id"] = f"classEye{index}"
        monsters.append(animated(
            f"Monster.{name}", a.figure(name, material, body_id=f"classBody{index}"), [x, 0, z], [0, 180, 0],
            extra=[{"type": "MonsterSlot", "id": f"classSlot{index}", "Type": index, "IsShowEye": False,
                    "Eye": f"classEye{index}"},
                   {"type": "MonsterSkin", "id": f"classSkin{index}", "Type": index, "BodyRenderer": f"classBody{index}",
                    "SkinList": [material] + ([f"monster_{name.lower()}_skin"] if name in MONSTER_SKINS else [])},
                   {"type": "engine.BoxCollider", "center": [0, 0.9, 0], "size": [0.9, 1.9, 0.6]},
                   classroom_touch(name)],
            children=[eye], slime=name == "Slime"))
        desks.append(g.box(f"Desk{index}", [x, 0.45, z + 0.9], [1.4, 0.9, 0.7], "wood"))
    cameras = []
    for type_index, kind in enumerate(CAMERA_TYPES):
        if kind == "School":
            continue  # the school's view is the menu's own camera
        if kind == "Steve":
            position, rotation = [CLASSROOM_X + 4.5, 2.2, 5.5], [8, 200, 0]
        else:
            x, _, z = seat(MONSTER_TYPE[kind])
            position, rotation = [x, 1.6, z + 3.2], [8, 180, 0]
        cameras.append({"name": f"ClassroomCamera.{kind}", "position": position, "rotation": rotation, "active": False,
                        "components": [{"type": "engine.Camera", "depth": 1, "fieldOfView": 55, "cullingMask": MAIN_MASK},
                                       camera_slot(type_index)]})
    room = [
        g.box("Floor", [CLASSROOM_X, -0.5, 0], [12, 1, 14], "wood"),
        g.box("WallBack", [CLASSROOM_X, 2.5, -7], [12, 5, 0.3], "wall"),
        g.box("WallFront", [CLASSROOM_X, 2.5, 9.5], [12, 5, 0.3], "wall"),
        g.box("WallLeft", [CLASSROOM_X - 6, 2.5, 1], [0.3, 5, 17], "wall"),
        g.box("WallRight", [CLASSROOM_X + 6, 2.5, 1], [0.3, 5, 17], "wall"),
        {"name": "Board", "position": [CLASSROOM_X, 2.4, -6.8],
         "components": [{"type": "UI_ClassroomBoard", "TxtLesson": "boardLesson", "TxtLessonTitle": "boardTitle"}],
         "children": [
            g.box("Slate", [0, 0, 0], [5, 2, 0.1], "pupil_wither"),
            {"name": "TxtLesson", "position": [0, 0.45, 0.1], "rotation": [0, 180, 0],
             "components": [{"type": "engine.WorldText", "id": "boardLesson", "text": "LESSON 1", "size": 0.4}]},
            {"name": "TxtLessonTitle", "position": [0, -0.3, 0.1], "rotation": [0, 180, 0],
             "components": [{"type": "engine.WorldText", "id": "boardTitle", "text": LESSONS[0][1], "size": 0.35}]},
        ]},
        g.box("TeacherDesk", [CLASSROOM_X, 0.5, -5], [2.4, 1, 1], "wood"),
    ]
    return {"name": "Classroom", "components": [
        {"type": "UI_MonsterInClass", "MonsterList": [f"classSkin{i}" for i in range(8)]},
        {"type": "UI_Monster", "TimeShowEye": 3, "Slots": [f"classSlot{i}" for i in range(8)]},
        {"type": "UI_ClassroomCamera", "Slots": [f"cameraSlot{i}" for i in range(len(CAMERA_TYPES))]},
    ], "children": room + desks + monsters + cameras}


# ---------------------------------------------------------------- the menu's own widgets

def gold_panel():
    return node("PanelGold", (0, 320), (280, 64), [img((0, 0, 0, 0.45)), {"type": "UI_PanelGold", "TxtGold": "goldText"}],
                [icon("Coin", (-105, 0), (48, 48), "icon_coin", oid="goldCoin"),
                 label("TxtGold", (20, 0), (200, 56), "0", 34, cid="goldText")], oid="panelGold")


def menu_widgets():
    buttons = []
    for i, (name, caption, operation) in enumerate(MENU_BUTTONS):
        x = -540 if i < 4 else 540
        y = 180 - (i % 4) * 110
        buttons.append(button(name, (x, y), (200, 90), caption, [bind("menuManager", operation)], font=28))
    start = press_button("ButtonStart", (0, -290), (380, 100), "LESSON 1 - Creeper",
                         {"type": "UI_ButtonStart", "TxtLesson": "startLabel", "Hand": "startHand"},
                         colour=GREEN, text_id="startLabel",
                         children=[icon("Hand", (0, 80), (56, 56), "arrow_down_white", oid="startHand")])
    lessons = press_button("ButtonClassroom", (-320, -290), (220, 90), "Lessons", {"type": "UI_ButtonClassroom"},
                           colour=(0.3, 0.6, 0.9, 1))
    mode = node("ButtonMode", (-590, 320), (80, 80), [
        img(WHITE, "btn_yellow", cid="modeImage", raycast=True),
        {"type": "UI_ButtonMode", "ButtonImage": "modeImage", "Icon": "modeIcon",
         "ModeMatList": ["sky_sunrise", "sky_night"], "SpriteList": ["btn_yellow", "btn_blue"],
         "IconList": ["icon_sun", "icon_moon"]}],
        [node("Icon", (0, 0), (52, 52), [img(WHITE, "icon_sun", cid="modeIcon")])])
    gate = press_button("ButtonElderDragon", (320, -290), (220, 90), "Elder gate",
                        {"type": "UI_ButtonElderDragon", "Gate": "elderGate"}, colour=(0.45, 0.2, 0.6, 1))
    classroom_button = button("ButtonOpenClassroom", (560, -290), (140, 90), "Classroom",
                              [bind("popupClassroom", "Show")], colour=ORANGE, font=24)
    children = [gold_panel(), mode, *buttons, start, lessons, gate, classroom_button]
    # Transparent, but a raycast target: the pupils hear presses only while the classroom hides it.
    return {"name": "Menu", "id": "menuRoot", "components": [stretch(), img((0, 0, 0, 0), raycast=True)],
            "children": children}


def hints():
    """The first-run hints: a dim over the menu and a hand at the button it points to; neither
    blocks a press."""
    def hint(name, key, at, caption):
        return {"name": name, "components": [stretch()], "children": [
            node("Panel", (0, 0), (0, 0), [img((0, 0, 0, 0.35))], [label("Caption", (at[0], at[1] + 150), (520, 60), caption, 30)],
                 oid=f"{key}Panel", active=False, anchor=None),
            icon("Hand", (at[0], at[1] + 80), (64, 64), "arrow_down_yellow", oid=f"{key}Hand", active=False),
        ]}
    school_hint = hint("HintSchool", "hintSchool", (0, -290), "TAP TO START THE LESSON")
    classroom_hint = hint("HintClassroom", "hintClassroom", (-320, -290), "PICK A LESSON HERE")
    for h in (school_hint, classroom_hint):
        h["children"][0]["components"][0] = dict(stretch())  # the dim covers the screen
    return {"name": "Hints", "components": [stretch(), {
        "type": "UI_FadeTutorialBegin", "PanelSchool": "hintSchoolPanel", "PanelClassroom": "hintClassroomPanel",
        "HandSchool": "hintSchoolHand", "HandClassroom": "hintClassroomHand"}],
        "children": [school_hint, classroom_hint]}


def collect_effect():
    """The coin burst of a claimed day: twelve coins that fly to the gold counter."""
    coins = [dict(node(f"Coin{i}", (0, 0), (56, 56), [img(WHITE, "icon_coin")], active=False), id=f"burstCoin{i}")
             for i in range(12)]
    return {"name": "CollectEffect", "components": [stretch(), {
        "type": "UI_CollectEffect", "Panel": "burstPanel", "Fade": "burstFade", "PointFly": "goldCoin",
        "ItemSprite": "icon_coin", "ItemList": [f"burstCoin{i}" for i in range(12)]}],
        "children": [
            node("Fade", (0, 0), (0, 0), [img((0, 0, 0, 0.3))], oid="burstFade", active=False),
            {"name": "Panel", "id": "burstPanel", "active": False, "components": [rect((0, 0), (10, 10))],
             "children": coins},
        ]}


# ---------------------------------------------------------------- the popups

def daily_card(day):
    key = f"day{day}"
    card = node(f"DailyRewardSlot.{day}", (0, 0), (180, 190), [
        img(WHITE, "day_lock", cid=f"{key}Image", raycast=True),
        {"type": "DailyRewardSlot", "MainImage": f"{key}Image", "GoldPanel": f"{key}Gold", "ClaimPanel": f"{key}Claimed",
         "TxtGold": f"{key}GoldText", "TxtDay": f"{key}DayText", "LockSprite": "day_lock",
         "CurrentSprite": "day_current", "ClaimSprite": "day_claim"}],
        [label("TxtDay", (0, 70), (160, 40), f"D{day}", 30, cid=f"{key}DayText", colour=DARK),
         node("GoldPanel", (0, -50), (160, 60), [], [
             icon("Coin", (-50, 0), (40, 40), "icon_coin"),
             label("TxtGold", (20, 0), (110, 40), "0", 28, cid=f"{key}GoldText", colour=DARK)], oid=f"{key}Gold"),
         node("ClaimPanel", (0, -50), (160, 60), [], [icon("Tick", (0, 0), (48, 48), "icon_tick")], oid=f"{key}Claimed",
              active=False)])
    card["id"] = f"dailySlot{day}"
    return card


def daily_popup():
    cards = [daily_card(day) for day in range(1, DAILY_DAYS + 1)]
    row = node("Days", (0, -20), (820, 420), [
        {"type": "engine.GridLayoutGroup", "cellSize": [180, 190], "spacing": [20, 20], "startCorner": "UpperLeft",
         "startAxis": "Horizontal", "constraint": "FixedColumnCount", "constraintCount": 4,
         "childAlignment": "MiddleCenter"}], cards)
    return popup("PopupDailyReward", "daily", (900, 560), "DAILY REWARD", [row],
                 fields={"Slots": [f"dailySlot{d}" for d in range(1, DAILY_DAYS + 1)]})


def challenge_row(kind, key, counters):
    """One challenge row: its description, counters, and the three state objects."""
    fields = {"type": f"Challenge{kind}Slot", "id": f"{key}Slot", "TxtDescription": f"{key}Description",
              "Description": f"{key}Goal", "ButtonClaim": f"{key}Claim", "ClaimPanel": f"{key}Claimed"}
    texts = []
    for i, (field, initial) in enumerate(counters):
        fields[field] = f"{key}{field}"
        texts.append(label(field, (100 + i * 150, 0), (140, 50), initial, 28, cid=f"{key}{field}"))
    return node(f"Challenge{kind}Slot", (0, 0), (820, 110), [img((1, 1, 1, 0.1)), fields], [
        label("TxtDescription", (-210, 0), (380, 90), "", 24, cid=f"{key}Description"),
        *texts,
        node("Description", (340, 0), (120, 60), [], [label("Goal", (0, 0), (120, 60), "GOAL", 24)], oid=f"{key}Goal",
             active=False),
        button("ButtonClaim", (340, 0), (120, 60), "CLAIM", [bind(f"{key}Row", "OnClickClaim")], colour=GREEN,
               oid=f"{key}Claim", active=False),
        node("ClaimPanel", (340, 0), (120, 60), [], [icon("Tick", (0, 0), (48, 48), "icon_tick")], oid=f"{key}Claimed",
             active=False),
    ], oid=f"{key}Row")


def challenges_popup():
    rows = [challenge_row("One", "challengeOne", [("TxtTimer", "00:00"), ("TxtLevel", "0/5")]),
            challenge_row("Two", "challengeTwo", [("TxtChest", "0/20")]),
            challenge_row("Three", "challengeThree", [("TxtLevel", "0/10")])]
    content = node("PanelContent", (0, -30), (840, 380), [
        {"type": "engine.VerticalLayoutGroup", "spacing": 20, "childAlignment": "UpperCenter",
         "controlChildWidth": False, "controlChildHeight": False}], rows, oid="challengeContent", active=False)
    require = node("PanelRequire", (0, -30), (700, 200), [], [
        icon("Lock", (0, 40), (80, 80), "icon_lock"),
        label("TxtRequire", (0, -50), (680, 60), "", 30, cid="challengeRequire")], oid="challengeRequire", active=False)
    require["id"] = "challengeRequirePanel"
    return popup("PopupChallenges", "challenges", (900, 520), "CHALLENGES", [content, require],
                 fields={"PanelContent": "challengeContent", "PanelRequire": "challengeRequirePanel",
                         "TxtRequire": "challengeRequire"})


def card_buttons(key, names):
    """The action buttons of a collection card, in one place at its foot; Config shows one."""
    out = []
    for name, caption, operation, colour, extra_children in names:
        extra = []
        if operation == "OnClickWatchAds":
            # The ad guard: the offer while an ad is ready, "LOADING" while none is.
            extra = [{"type": "UI_ButtonWatchAdsCheck", "ValuePanel": f"{key}AdValue", "LoadingPanel": f"{key}AdLoading"}]
            extra_children = [node("Value", (0, 0), (150, 50), [], extra_children, oid=f"{key}AdValue"),
                              label("Loading", (0, 0), (150, 50), "LOADING", 20, active=False)]
            extra_children[1]["id"] = f"{key}AdLoading"
        out.append(button(name, (0, -100), (150, 50), caption, [bind(f"{key}Card", operation)], colour=colour,
                          oid=f"{key}{name}", font=24, children=extra_children, extra=extra, active=False))
    return out


def skin_offers(key):
    """The buttons a skin card shares with a monster skin's: the ad, the price and equip."""
    return [
        ("ButtonWatchAds", None, "OnClickWatchAds", ORANGE,
         [icon("Play", (-45, 0), (30, 30), "arrow_right_white"), label("TxtWatchAds", (20, 0), (90, 40), "0/1", 24, cid=f"{key}Ads")]),
        ("ButtonBuy", None, "OnClickBuy", GREEN,
         [icon("Coin", (-50, 0), (30, 30), "icon_coin"), label("TxtGold", (15, 0), (110, 40), "0", 24, cid=f"{key}Gold")]),
        ("ButtonEquip", "EQUIP", "OnClickEquip", BLUE, []),
    ]


def skin_card(skin):
    key = f"skin{skin}"
    figure = animated("Preview", a.figure("Steve", "pupil_steve", body=f"hero_skin_{skin}"), [0, 0, 0], [0, 180, 0], layer=CARD_LAYER)
    buttons = card_buttons(key, skin_offers(key))
    view = card_view(key, 0.95, 3.9, (150, 160), figure)
    return node(f"SkinSlot.{skin}", (0, 0), (180, 250), [img(CARD, "card_white", raycast=True), {
        "type": "SkinSlot", "TxtGold": f"{key}Gold", "TxtWatchAds": f"{key}Ads", "ButtonWatchAds": f"{key}ButtonWatchAds",
        "ButtonBuy": f"{key}ButtonBuy", "ButtonEquip": f"{key}ButtonEquip", "EquipIcon": f"{key}Equipped",
        "LockIcon": f"{key}Lock"}], [
        *view,
        icon("LockIcon", (60, 95), (36, 36), "icon_lock", oid=f"{key}Lock", active=False),
        node("EquipIcon", (0, -100), (150, 50), [img(GREEN)], [label("Label", (0, 0), (150, 50), "EQUIPPED", 22)],
             oid=f"{key}Equipped", active=False),
        *buttons,
    ], oid=f"{key}Card")


def skin_popup():
    cards = [skin_card(s) for s in range(HERO_SKINS)]
    content = grid("Cards", (0, 0), (0, 0), (180, 250), (16, 16), 5, cards, oid="skinCards")
    return popup("PopupSkin", "skins", (1060, 640), "HERO SKINS", [scroll("Scroll", (0, -30), (1000, 540), content)],
                 fields={"Slots": [f"skin{s}Card" for s in range(HERO_SKINS)]})


def monster_skin_card(name):
    key = f"monsterSkin{name}"
    figure = animated("Preview", a.figure(name, "pupil_" + name.lower(), body=f"monster_{name.lower()}_skin"), [0, 0, 0], [0, 180, 0], layer=CARD_LAYER)
    buttons = card_buttons(key, skin_offers(key) + [("ButtonRemove", "REMOVE", "OnClickUnEquip", RED, [])])
    return node(f"SkinMonsterSlot.{name}", (0, 0), (200, 260), [img(CARD, "card_white", raycast=True), {
        "type": "SkinMonsterSlot", "TxtGold": f"{key}Gold", "TxtWatchAds": f"{key}Ads",
        "ButtonWatchAds": f"{key}ButtonWatchAds", "ButtonBuy": f"{key}ButtonBuy", "ButtonEquip": f"{key}ButtonEquip",
        "ButtonRemove": f"{key}ButtonRemove", "EquipIcon": f"{key}Equipped", "LockIcon": f"{key}Lock"}], [
        *card_view(key, 0.95, 3.9, (170, 170), figure, clear=(0.75, 0.7, 0.9, 1)),
        label("Name", (0, 110), (180, 30), name, 22, colour=DARK),
        icon("LockIcon", (70, 95), (36, 36), "icon_lock", oid=f"{key}Lock", active=False),
        node("EquipIcon", (0, -100), (150, 50), [img(GREEN)], [], oid=f"{key}Equipped", active=False),
        *buttons,
    ], oid=f"{key}Card")


def monster_skin_popup():
    cards = [monster_skin_card(n) for n in MONSTER_SKINS]
    content = node("Cards", (0, -30), (700, 560), [
        {"type": "engine.GridLayoutGroup", "cellSize": [200, 260], "spacing": [24, 20], "startCorner": "UpperLeft",
         "startAxis": "Horizontal", "constraint": "FixedColumnCount", "constraintCount": 3,
         "childAlignment": "MiddleCenter"}], cards)
    return popup("PopupSkinMonster", "monsterSkins", (800, 660), "MONSTER SKINS", [content],
                 fields={"Slots": [f"monsterSkin{n}Card" for n in MONSTER_SKINS]})


def pet_card(index):
    key = f"pet{index}"
    model = on_layer(dict(pet(index), position=[0, 0, 0], rotation=[0, 210, 0]), CARD_LAYER)
    buttons = card_buttons(key, [
        ("ButtonBuy", None, "OnClickBuy", GREEN,
         [icon("Coin", (-50, 0), (30, 30), "icon_coin"), label("TxtCoin", (15, 0), (110, 40), "0", 24, cid=f"{key}Coin")]),
        ("ButtonClaim", None, "OnClickWatchAds", ORANGE,
         [icon("Play", (-40, 0), (30, 30), "arrow_right_white"), label("Label", (15, 0), (100, 40), "FREE", 24)]),
        ("ButtonEquip", "EQUIP", "OnClickEquip", BLUE, []),
    ])
    for b in buttons:
        b["components"][0]["anchoredPosition"] = [0, -150]
    return node(f"AnimalSlot.{index}", (0, 0), (340, 380), [img(CARD, "card_white"), {
        "type": "AnimalSlot", "TxtCoin": f"{key}Coin", "ButtonBuy": f"{key}ButtonBuy", "ButtonClaim": f"{key}ButtonClaim",
        "ButtonEquip": f"{key}ButtonEquip", "PanelEquip": f"{key}Equipped"}], [
        *card_view(key, 0.45, 2.0, (300, 260), model, clear=(0.7, 0.88, 0.7, 1)),
        label("Name", (0, 165), (300, 40), PETS[index][0], 28, colour=DARK),
        node("PanelEquip", (0, -150), (150, 50), [img(GREEN)], [label("Label", (0, 0), (150, 50), "EQUIPPED", 22)],
             oid=f"{key}Equipped", active=False),
        *buttons,
    ], oid=f"{key}Card", active=False)


def pets_popup():
    cards = [pet_card(i) for i in range(len(PETS))]
    return popup("PopupAnimal", "pets", (620, 560), "PETS", [
        node("Cards", (0, -30), (340, 380), [], cards),
        button("Prev", (-250, -30), (70, 90), "<", [bind("pets", "OnClickPrev")], font=40),
        button("Next", (250, -30), (70, 90), ">", [bind("pets", "OnClickNext")], font=40),
    ], fields={"AnimalList": [f"pet{i}Card" for i in range(len(PETS))]})


# ---------------------------------------------------------------- choosers and the message box

def lesson_chooser():
    slots = []
    for lesson_id, title in LESSONS:
        slots.append({
            "name": f"LessonSlot.{lesson_id}",
            "components": [rect((0, 150 - lesson_id * 85), (520, 72)), {"type": "engine.Image", "color": [0.2, 0.5, 1, 1]},
                           {"type": "ChooseLessonSlot", "LessonId": lesson_id}],
            "children": [g.label(f"{lesson_id + 1}. {title}", 30)],
        })
    return popup_shell("PopupChooseLesson", "chooseLesson", {"type": "PopupChooseLesson"}, 0.3, (640, 600),
                       [0.12, 0.14, 0.2, 0.95], [
                           {"name": "Title", "components": [rect((0, 250), (600, 60)), {
                               "type": "engine.Text", "text": "Choose a lesson", "fontSize": 40,
                               "alignment": "MiddleCenter", "raycastTarget": False}]},
                           *slots,
                           g.button("Close", (280, 260), (64, 64), "X", [bind("chooseLesson", "Hide")], colour=RED),
                       ])


def message_box():
    return popup_shell("PopupConfirm", "confirm", {
        "type": "PopupConfirm", "TxtMessage": "confirmMessage", "TxtTitle": "confirmTitle", "TxtNo": "confirmTxtNo",
        "TxtYes": "confirmTxtYes", "ButtonYes": "confirmYes", "ButtonNo": "confirmNo"}, 0.25, (560, 340),
        [0.95, 0.93, 0.86, 1], [
            {"name": "Title", "components": [rect((0, 120), (520, 60)), {
                "type": "engine.Text", "id": "confirmTitle", "text": "", "fontSize": 38,
                "alignment": "MiddleCenter", "color": [0.1, 0.1, 0.1, 1], "raycastTarget": False}]},
            {"name": "Message", "components": [rect((0, 20), (520, 120)), {
                "type": "engine.Text", "id": "confirmMessage", "text": "", "fontSize": 28,
                "alignment": "MiddleCenter", "color": [0.1, 0.1, 0.1, 1], "raycastTarget": False}]},
            g.button("Yes", (-120, -110), (200, 72), "Yes", [bind("confirm", "OnClickYes")], object_id="confirmYes",
                     text_id="confirmTxtYes", colour=GREEN),
            g.button("No", (120, -110), (200, 72), "No", [bind("confirm", "OnClickNo")], object_id="confirmNo",
                     text_id="confirmTxtNo", colour=RED),
            g.button("Close", (250, 140), (56, 56), "X", [bind("confirm", "OnClickExit")], colour=(0.5, 0.5, 0.5, 1)),
        ])


def popup_shell(name, key, component, time, size, colour, children):
    """A popup that grows in over a plain panel."""
    panel = {"name": "Panel", "id": f"{key}Panel", "active": False,
             "components": [rect((0, 0), size), {"type": "engine.Image", "color": colour}],
             "children": children}
    return level_ui.popup(name, key, panel, component, time=time)


# ---------------------------------------------------------------- the scene

def menu_animator(controller):
    """The figures' states: the pupil's, with its resting state named Idle."""
    for state in controller["states"]:
        if state["name"] == "Grounded":
            state["name"] = "Idle"
    controller["defaultState"] = "Idle"
    for t in controller["transitions"]:
        for end in ("from", "to"):
            if t[end] == "Grounded":
                t[end] = "Idle"
    return controller


def menu_scene():
    g.write(f"animators/{ATTACK}.json", menu_animator(a.figure_controller(shooter=False)))
    g.write(f"animators/{ATTACK_SLIME}.json", menu_animator(a.slime_controller()))
    main_camera = g.camera([0, 2.4, -9], [8, 0, 0])
    main_camera["components"][0]["cullingMask"] = MAIN_MASK
    main_camera["components"].append(camera_slot(CAMERA_TYPES.index("School")))
    yard = {"name": "Yard", "children": [
        g.box("SchoolYard", [0, -0.5, 4], [30, 1, 30], "ground"),
        school(),
        tree("TreeLeft", -7, 6), tree("TreeRight", 7.5, 7, 2.8), tree("TreeBack", -9, 12, 3.2),
        g.box("FenceLeft", [-10, 0.5, 4], [0.2, 1, 16], "wood"),
        g.box("FenceRight", [10, 0.5, 4], [0.2, 1, 16], "wood"),
        elder_gate(),
        {"name": "Pupils", "children": [
            {"name": f"Pupil.{name}", "position": [(i - 3.5) * 1.2, 0, 6 + (i % 2) * 0.8], "rotation": [0, 180, 0],
             "components": [{"type": "engine.BoxCollider", "center": [0, 0.9, 0], "size": [0.9, 1.9, 0.6]},
                            classroom_touch(name)],
             "children": [{"template": f"pupils/figures/Figure_{name}", "name": f"Figure_{name}"}]}
            for i, (name, _) in enumerate(PUPILS[:8])]},
        hero_preview(),
        menu_pet(),
    ]}
    popups = [daily_popup(), challenges_popup(), skin_popup(), monster_skin_popup(), pets_popup()]
    # The hints sit over the menu's buttons and under every popup, and go with the buttons
    # while the classroom is open.
    menu = menu_widgets()
    menu["children"].append(hints())
    canvas_children = [menu, *popups, lesson_chooser()]
    # Under the message box, which shows the hero map's and the level map's locked notices.
    canvas_children += [
        {"template": "ui/menu/PopupClassroom", "name": "PopupClassroom", "id": "popupClassroom",
         "overrides": [{"type": "PopupClassroom", "HideList": ["menuRoot"]}]},
        {"template": "ui/menu/PopupMap", "name": "PopupMap"},
        {"template": "ui/menu/PopupLeaderboard", "name": "PopupLeaderboard"},
    ]
    canvas_children += [message_box(), {"template": "ui/PopupSettings_Menu", "name": "PopupSettings"}]
    canvas_children += [collect_effect(), g.fade_image("adsFade")]
    objects = [
        main_camera,
        {"name": "Sky", "components": [{"type": "engine.Sky", "material": "sky_sunrise", "colour": [0.98, 0.72, 0.5, 1]}]},
        yard,
        classroom(),
        {"name": "MenuManager", "components": [{"type": "MenuManager", "id": "menuManager"}]},
        g.sound_service(),
        g.level_services(),
        g.canvas(canvas_children),
    ]
    g.write("scenes/MenuScene.json", {"objects": objects})
