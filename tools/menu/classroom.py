"""The classroom, its hero replay map and wiki, the level map and the leaderboard of "MenuScene".

Writes templates under content/resources/ui/menu/ through gen_content's helpers (passed in as
`g`), so tools/gen_content.py --check covers them:
  PopupClassroom    the classroom panels, with the hero replay map and the wiki on top
  PopupMap          the level map: one button per level up to the level limit
  PopupLeaderboard  one row per leaderboard row (one per monster)
Every list is laid out by the toolkit's layout groups, one slot per table row, in table order.
The 3D room they look at (its pupils' touch areas, camera placements and board) is the menu
scene's, from tools/menu/menu.py.
"""

LEVEL_LIMIT = 50            # the level counter's ceiling; one map button per level
LEADERBOARD_ROWS = 8        # one row per monster from the first run on

# Monster index = MonsterType value. The classroom cameras' numbering is the menu scene's
# (CAMERA_TYPES in tools/menu/menu.py); the hero's is 1.
MONSTERS = ["Creeper", "Elderman", "Ghost", "Skeleton", "Wither", "Zombie", "ZombiePig", "Slime"]
CAMERA_STEVE = 1
AVATARS = [f"avatar_{name.lower()}" for name in MONSTERS]


def text(g, name, value, size, position, box, colour=(1, 1, 1, 1), component_id=None, alignment="MiddleCenter",
         active=True):
    t = {"type": "engine.Text", "text": value, "fontSize": size, "alignment": alignment,
         "color": list(colour), "raycastTarget": False}
    if component_id:
        t["id"] = component_id
    o = {"name": name, "components": [g.rect(position, box), t]}
    if not active:
        o["active"] = False
    return o


def image(g, name, position, box, colour=(1, 1, 1, 1), sprite=None, object_id=None, component_id=None,
          active=True, raycast=False, children=None):
    i = {"type": "engine.Image", "color": list(colour), "raycastTarget": raycast}
    if sprite:
        i["sprite"] = sprite
    if component_id:
        i["id"] = component_id
    o = {"name": name, "components": [g.rect(position, box), i]}
    if object_id:
        o["id"] = object_id
    if not active:
        o["active"] = False
    if children:
        o["children"] = children
    return o


def close_button(g, target, operation, position):
    return g.button("Close", position, (64, 64), "X", [g.bind(target, operation)], colour=(0.85, 0.3, 0.3, 1))


def popup_root(g, name, component, animator_id, panel_id, overlay_id, panel):
    """A popup's root: the popup component with its animator, the dimming overlay, the panel."""
    return {
        "name": name,
        "id": name[0].lower() + name[1:],
        "components": [g.stretch(), component,
                       dict(g.popup_base(panel_id, overlay_id, "Scale", 0.3), id=animator_id)],
        "children": [g.overlay(overlay_id), panel],
    }


# ---------------------------------------------------------------- classroom panels

def lesson_row(g, lesson_id):
    """One lesson row of the side panel; its Play button starts the row's lesson."""
    row = f"lessonRow{lesson_id}"
    return {
        "name": f"LessonRow.{lesson_id + 1}",
        "components": [g.rect((0, 0), (400, 76)), {"type": "engine.Image", "color": [0.2, 0.24, 0.34, 1],
                                                   "raycastTarget": False},
                       {"type": "LessonSlot", "id": row, "TxtLesson": f"{row}Lesson", "TxtLessonTitle": f"{row}Title",
                        "TxtPoint": f"{row}Point", "LockIcon": f"{row}Lock", "ButtonPlay": f"{row}Play",
                        "PointCircle": f"{row}Circle"}],
        "children": [
            text(g, "Lesson", "", 22, (-90, 16), (200, 30), component_id=f"{row}Lesson", alignment="MiddleLeft"),
            # Wide up to the grade circle, so the longest title stays on one line.
            text(g, "Title", "", 22, (-77, -16), (226, 34), component_id=f"{row}Title", alignment="MiddleLeft"),
            image(g, "Grade", (70, 0), (56, 56), (0.98, 0.8, 0.2, 1), sprite="circle", object_id=f"{row}Circle",
                  active=False, children=[text(g, "Point", "", 30, (0, 0), (56, 56), (0.1, 0.1, 0.1, 1),
                                               component_id=f"{row}Point")]),
            image(g, "Lock", (150, 0), (48, 48), sprite="lock", object_id=f"{row}Lock", active=False),
            dict(g.button("Play", (150, 0), (84, 56), "Play", [g.bind(row, "OnClickPlay")],
                          colour=(0.25, 0.75, 0.35, 1), object_id=f"{row}Play"), active=False),
        ],
    }


def side_panel(g, lessons):
    # The holder sits on the screen's left edge, so the panel's local x runs from that edge.
    return {
        "name": "LessonStats",
        "components": [g.rect((0, 0), (0, 0), (0, 0.5), (0, 0.5)),
                       {"type": "UI_LessonStats", "Panel": "statsPanel", "TxtMonsterName": "statsName",
                        "Slots": [f"lessonRow{i}" for i, _ in enumerate(lessons)]}],
        "children": [{
            "name": "SidePanel", "id": "statsPanel", "active": False,
            "components": [g.rect((-229, 60), (440, 520)),
                           {"type": "engine.Image", "color": [0.1, 0.12, 0.18, 0.92]},
                           {"type": "engine.VerticalLayoutGroup", "padding": {"left": 20, "right": 20, "top": 20,
                                                                             "bottom": 20},
                            "spacing": 10, "childAlignment": "UpperCenter"}],
            "children": [
                text(g, "MonsterName", "", 38, (0, 0), (400, 50), component_id="statsName"),
                *[lesson_row(g, i) for i, _ in enumerate(lessons)],
            ],
        }],
    }


def hero_panel(g):
    return {
        "name": "LessonSteve",
        "components": [g.rect((0, 0), (0, 0), (0, 0.5), (0, 0.5)), {"type": "UI_LessonSteve", "Panel": "heroPanel"}],
        "children": [{
            "name": "HeroPanel", "id": "heroPanel", "active": False,
            "components": [g.rect((230, 60), (440, 360)), {"type": "engine.Image", "color": [0.1, 0.12, 0.18, 0.92]}],
            "children": [
                text(g, "Title", "STEVE", 40, (0, 130), (400, 56)),
                text(g, "Hint", "Replay any lesson your monsters\nhave passed, as the hero.", 24, (0, 40), (400, 90)),
                g.button("HeroMap", (0, -60), (300, 76), "HERO MAP", [g.bind("popupClassroom", "OnClickSteveMap")],
                         colour=(0.95, 0.55, 0.2, 1)),
                g.button("Wiki", (0, -140), (300, 60), "WIKI", [g.bind("popupClassroom", "OnClickWiki")],
                         colour=(0.4, 0.45, 0.6, 1)),
            ],
        }],
    }


def hero_map(g, lessons):
    slots = []
    for lesson_id, _ in enumerate(lessons):
        for index, name in enumerate(MONSTERS):
            sid = f"heroSlot{lesson_id}_{index}"
            slots.append({
                "name": f"HeroMapSlot.{lesson_id + 1}.{name}",
                "components": [g.rect((0, 0), (120, 96)),
                               {"type": "engine.Image", "id": f"{sid}Face", "color": [1, 1, 1, 1],
                                "sprite": "level_lock"},
                               {"type": "LevelSteveSlot", "id": sid, "LevelImage": f"{sid}Face",
                                "TxtLesson": f"{sid}Lesson", "TxtMonsterName": f"{sid}Name",
                                "AvatarIcon": f"{sid}Avatar", "PassSprite": "level_pass", "LockSprite": "level_lock",
                                "MonsterAvatarList": AVATARS}],
                "children": [
                    image(g, "Avatar", (0, 14), (44, 44), sprite=AVATARS[index], component_id=f"{sid}Avatar"),
                    text(g, "Lesson", "", 16, (0, -20), (116, 20), component_id=f"{sid}Lesson"),
                    text(g, "Name", "", 16, (0, -38), (116, 20), component_id=f"{sid}Name"),
                ],
            })
    ids = [s["components"][2]["id"] for s in slots]
    panel = {
        "name": "Panel", "id": "heroMapPanel", "active": False,
        "components": [g.rect((0, 0), (1160, 660)), {"type": "engine.Image", "color": [0.12, 0.14, 0.2, 0.97]}],
        "children": [
            text(g, "Title", "HERO MAP", 40, (0, 290), (600, 56)),
            {"name": "Grid",
             "components": [g.rect((0, -30), (1120, 560)),
                            {"type": "engine.GridLayoutGroup", "cellSize": [120, 96], "spacing": [14, 12],
                             "constraint": "FixedColumnCount", "constraintCount": len(MONSTERS),
                             "childAlignment": "UpperCenter"}],
             "children": slots},
            close_button(g, "popupSteveMap", "Hide", (540, 290)),
        ],
    }
    component = {"type": "PopupSteveMap", "PopupBase": "heroMapAnimator", "Slots": ids}
    return popup_root(g, "PopupSteveMap", component, "heroMapAnimator", "heroMapPanel", "heroMapOverlay", panel)


def wiki(g, lessons):
    ink = (0.1, 0.1, 0.1, 1)
    lines = [text(g, f"Lesson.{i + 1}", f"LESSON {i + 1}: {title}", 26, (0, 0), (700, 34), ink) for i, title in
             enumerate(lessons)]
    lines.append(text(g, "Pupils", "Pupils: " + ", ".join(MONSTERS), 22, (0, 0), (700, 60), ink))
    lines.append(text(g, "Grades", "Grades: A for a clean run, down to F; each pass opens the next pupil.",
                      22, (0, 0), (700, 60), ink))
    panel = {
        "name": "Panel", "id": "wikiPanel", "active": False,
        "components": [g.rect((0, 0), (800, 520)), {"type": "engine.Image", "color": [0.95, 0.93, 0.86, 1]}],
        "children": [
            text(g, "Title", "WIKI", 40, (0, 215), (600, 56), ink),
            {"name": "Lines",
             "components": [g.rect((0, -30), (740, 400)),
                            {"type": "engine.VerticalLayoutGroup", "spacing": 8, "childAlignment": "UpperCenter"}],
             "children": lines},
            close_button(g, "popupWiki", "Hide", (360, 220)),
        ],
    }
    component = {"type": "PopupWiki", "PopupBase": "wikiAnimator"}
    return popup_root(g, "PopupWiki", component, "wikiAnimator", "wikiPanel", "wikiOverlay", panel)


def popup_classroom(g, lessons):
    # No full-screen raycast target: the room's pupils are pressed through the open panel.
    panel = {
        "name": "Panel", "id": "classroomPanel", "active": False,
        "components": [g.stretch()],
        "children": [
            side_panel(g, lessons),
            hero_panel(g),
            g.button("Back", (-560, 300), (130, 70), "Back", [g.bind("popupClassroom", "OnClickBack")],
                     colour=(0.85, 0.3, 0.3, 1)),
            {"name": "ButtonSteve", "id": "buttonSteve", "active": False,
             "components": [g.rect((560, 300), (130, 70)), {"type": "engine.Image", "color": [0.95, 0.55, 0.2, 1]},
                            {"type": "UI_ButtonSteve", "Type": CAMERA_STEVE}],
             "children": [g.label("Steve", 30)]},
        ],
    }
    root = {
        "name": "PopupClassroom",
        "components": [g.stretch(),
                       {"type": "PopupClassroom", "id": "popupClassroom", "PopupBase": "classroomAnimator",
                        "ButtonSteve": "buttonSteve", "HideList": []},
                       dict(g.popup_base("classroomPanel", None, "Position", 0.3,
                                         {"From": [0, -720, 0], "To": [0, 0, 0]}), id="classroomAnimator")],
        "children": [panel, hero_map(g, lessons), wiki(g, lessons)],
    }
    del root["components"][2]["Fade"]
    g.write("resources/ui/menu/PopupClassroom.json", {"root": root})


# ---------------------------------------------------------------- level map and leaderboard

def popup_map(g):
    slots = []
    for level in range(1, LEVEL_LIMIT + 1):
        sid = f"level{level}"
        slots.append({
            "name": f"LevelSlot.{level}",
            "components": [g.rect((0, 0), (120, 120)),
                           {"type": "engine.Image", "id": f"{sid}Face", "color": [1, 1, 1, 1], "sprite": "level_lock"},
                           {"type": "LevelSlot", "id": sid, "LevelImage": f"{sid}Face", "TxtLevel": f"{sid}Number",
                            "CurrentSprite": "level_current", "LockSprite": "level_lock", "PassSprite": "level_pass"}],
            # A locked level shows only its lock; opening it shows the number.
            "children": [text(g, "Number", str(level), 44, (0, -30), (110, 50), (0.1, 0.1, 0.1, 1),
                              component_id=f"{sid}Number", active=False)],
        })
    scroll = {
        "name": "Scroll",
        "components": [g.rect((0, -20), (1040, 300)),
                       {"type": "engine.Image", "color": [0.08, 0.1, 0.14, 1], "raycastTarget": True},
                       {"type": "engine.ScrollRect", "id": "mapScroll", "content": "mapContent",
                        "viewport": "mapViewport", "horizontal": True, "vertical": False}],
        "children": [{
            "name": "Viewport", "id": "mapViewport",
            "components": [g.stretch(), {"type": "engine.RectMask"}],
            "children": [{
                "name": "Content", "id": "mapContent",
                # Grows to the right from the viewport's left edge as the slots come.
                "components": [dict(g.rect((0, 0), (0, 0), (0, 0), (0, 1)), pivot=[0, 0.5]),
                               {"type": "engine.HorizontalLayoutGroup", "spacing": 24, "childAlignment": "MiddleLeft",
                                "padding": {"left": 40, "right": 40}},
                               {"type": "engine.ContentSizeFitter", "horizontalFit": "PreferredSize"}],
                "children": slots,
            }],
        }],
    }
    panel = {
        "name": "Panel", "id": "mapPanel", "active": False,
        "components": [g.rect((0, 0), (1120, 480)), {"type": "engine.Image", "color": [0.12, 0.14, 0.2, 0.97]}],
        "children": [text(g, "Title", "LEVEL MAP", 44, (0, 190), (600, 60)), scroll,
                     close_button(g, "popupMap", "Hide", (520, 200))],
    }
    component = {"type": "PopupMap", "PopupBase": "mapAnimator", "Scroll": "mapScroll",
                 "Slots": [f"level{level}" for level in range(1, LEVEL_LIMIT + 1)]}
    g.write("resources/ui/menu/PopupMap.json",
            {"root": popup_root(g, "PopupMap", component, "mapAnimator", "mapPanel", "mapOverlay", panel)})


def popup_leaderboard(g):
    rows = []
    for rank in range(1, LEADERBOARD_ROWS + 1):
        sid = f"leader{rank}"
        rows.append({
            "name": f"LeaderSlot.{rank}",
            "components": [g.rect((0, 0), (620, 54)), {"type": "engine.Image", "color": [0.2, 0.24, 0.34, 1],
                                                       "raycastTarget": False},
                           {"type": "LeaderSlot", "id": sid, "Avatar": f"{sid}Avatar", "TxtName": f"{sid}Name",
                            "TxtPoint": f"{sid}Point", "MonsterAvatarList": AVATARS}],
            "children": [
                text(g, "Rank", str(rank), 28, (-275, 0), (50, 50)),
                image(g, "Avatar", (-215, 0), (46, 46), sprite=AVATARS[rank - 1], component_id=f"{sid}Avatar"),
                text(g, "Name", "", 28, (-40, 0), (280, 50), component_id=f"{sid}Name", alignment="MiddleLeft"),
                text(g, "Point", "", 28, (210, 0), (180, 50), (0.98, 0.8, 0.2, 1), component_id=f"{sid}Point",
                     alignment="MiddleRight"),
            ],
        })
    panel = {
        "name": "Panel", "id": "leaderboardPanel", "active": False,
        "components": [g.rect((0, 0), (700, 640)), {"type": "engine.Image", "color": [0.12, 0.14, 0.2, 0.97]}],
        "children": [
            text(g, "Title", "LEADERBOARD", 44, (0, 275), (600, 60)),
            {"name": "Rows",
             "components": [g.rect((0, -30), (640, 520)),
                            {"type": "engine.VerticalLayoutGroup", "spacing": 10, "childAlignment": "UpperCenter"}],
             "children": rows},
            close_button(g, "popupLeaderboard", "Hide", (310, 280)),
        ],
    }
    component = {"type": "PopupLeaderboard", "PopupBase": "leaderboardAnimator",
                 "Slots": [f"leader{rank}" for rank in range(1, LEADERBOARD_ROWS + 1)]}
    g.write("resources/ui/menu/PopupLeaderboard.json",
            {"root": popup_root(g, "PopupLeaderboard", component, "leaderboardAnimator", "leaderboardPanel",
                                "leaderboardOverlay", panel)})


def generate(g, lessons):
    """Writes every template; `lessons` are the lesson titles in lesson-table order."""
    popup_classroom(g, lessons)
    popup_map(g)
    popup_leaderboard(g)
