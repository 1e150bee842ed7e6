"""The level's interface and its pooled pieces: the heads-up pieces beside the controls (lesson
label, gold, avatar, boosters, zombie counter, hints, tutorial, lesson title), the end-of-level
chain (interlude, score card, skin offer, win card, coin burst), the died and reborn cards, and
the templates of the pool "Pools".

Every function here returns documents; the generator that calls it writes them, so its --check
sees them. Names a player presses are dotted and unique ("Win.Next", "Died.Respawn").
"""
from gen_content import PUPILS, bind, overlay, popup_base, rect, stretch

# Sprite names by MonsterType value 0..8 (8 the hero of Herobrine mode).
AVATARS = [f"avatar_{name.lower()}" for name, _ in PUPILS]
COIN_SPRITE = "icon_coin"
HINT_COUNT = 4
HINTS = [
    "DRAG THE STICK TO WALK",
    "PRESS JUMP TO LEAP OVER THE GAP",
    "TOUCH THE FLAG: YOU COME BACK HERE AFTER A FALL",
    "REACH THE FINISH GATE!",
]
BURST_COINS = 12
WIN_STARS = 3
# The monsters whose skin the score card offers after the level.
OFFERED_SKINS = [1, 4, 6]
# Heads-up pieces the skin offer and the win card switch off; the gold stays, as the coin
# burst flies to it.
HUD_HIDDEN = ["controls", "pauseButton", "hearts", "boosters", "lessonLabel", "avatar"]


# ---------------------------------------------------------------- widgets

def image(name, position, size, colour, object_id=None, active=True, raycast=False, anchor=None, extra=None,
          sprite=None, image_id=None):
    img = {"type": "engine.Image", "color": list(colour), "raycastTarget": raycast}
    if sprite:
        img["sprite"] = sprite
    if image_id:
        img["id"] = image_id
    components = [rect(position, size, anchor, anchor) if anchor else rect(position, size), img]
    components += extra or []
    o = {"name": name, "components": components}
    if object_id:
        o["id"] = object_id
    if not active:
        o["active"] = False
    return o


def text(name, position, size, value, font=28, object_id=None, colour=(1, 1, 1, 1), active=True, anchor=None):
    t = {"type": "engine.Text", "text": value, "fontSize": font, "alignment": "MiddleCenter",
         "color": list(colour), "raycastTarget": False}
    if object_id:
        t["id"] = object_id
    o = {"name": name, "components": [rect(position, size, anchor, anchor) if anchor else rect(position, size), t]}
    if not active:
        o["active"] = False
    return o


def button(name, position, size, caption, bindings, colour=(0.2, 0.5, 1, 1), anchor=None, object_id=None,
           children=None, active=True):
    # A white button sprite, tinted by the authored colour.
    o = image(name, position, size, colour, object_id=object_id, raycast=True, anchor=anchor, active=active,
              extra=[{"type": "engine.Button", "onClick": bindings}], sprite="btn_white")
    o["children"] = (children or []) + ([text("Label", (0, 0), size, caption, 26)] if caption else [])
    return o


def popup(name, key, panel, component, tween="Scale", time=0.25, fade_value=0.6):
    """A popup object: the popup's own component first (so a binding to the object finds its
    operations before its animator's), its animator, the dimming overlay and the panel."""
    return {
        "name": name, "id": key,
        "components": [stretch(), dict(component, PopupBase=f"{key}Animator"),
                       dict(popup_base(f"{key}Panel", f"{key}Overlay", tween, time, fade_value=fade_value),
                            id=f"{key}Animator")],
        "children": [overlay(f"{key}Overlay"), panel],
    }


def panel(key, size, colour, children):
    p = image("Panel", (0, 0), size, colour, object_id=f"{key}Panel", active=False, raycast=True)
    p["children"] = children
    return p


# ---------------------------------------------------------------- heads-up pieces

def booster(name, key, kind, caption, at):
    """A booster button: the count of charges while some are left, else the ad offer."""
    number = image("Number", (44, 44), (46, 46), (0.85, 0.2, 0.2, 1), object_id=f"{key}Number", active=False)
    number["children"] = [text("Count", (0, 0), (46, 46), "1", 24, object_id=f"{key}Count")]
    ads = image("WatchAds", (44, 44), (62, 36), (0.95, 0.75, 0.1, 1), object_id=f"{key}Ads", active=False)
    ads["children"] = [text("Label", (0, 0), (62, 36), "AD", 22, colour=(0.1, 0.1, 0.1, 1))]
    o = button(name, at, (116, 116), caption, [bind(key, "OnClick")], colour=(0.15, 0.45, 0.3, 0.85),
               object_id=key, children=[number, ads])
    o["components"].append({"type": kind, "TxtNumber": f"{key}Count", "PanelNumber": f"{key}Number",
                            "PanelWatchAds": f"{key}Ads"})
    return o


def hud_pieces():
    """The components the heads-up root carries beside the hearts, and its pieces below the
    pause popup: (components, children)."""
    top_left, top_right, top = [0, 1], [1, 1], [0.5, 1]
    # Below the banner ad, which the level keeps at the top right.
    gold = {"name": "Gold", "components": [rect((-170, -100), (230, 64), top_right, top_right)], "children": [
        image("Icon", (-80, 0), (52, 52), (1, 1, 1, 1), object_id="goldIcon", sprite=COIN_SPRITE),
        text("Amount", (36, 0), (150, 56), "0", 40, object_id="txtGold", colour=(1, 0.9, 0.3, 1)),
    ]}
    boosters = {"name": "Boosters", "id": "boosters", "components": [rect((-90, -60), (130, 300), [1, 0.5], [1, 0.5])],
                "children": [booster("Booster.Gps", "boosterGps", "BoosterGps", "GPS", (0, 72)),
                             booster("Booster.Speed", "boosterSpeed", "BoosterSpeed", "SPEED", (0, -72))]}
    zombies = image("ZombieCount", (0, -110), (280, 52), (0, 0, 0, 0.5), object_id="zombiePanel", active=False,
                    anchor=top)
    zombies["children"] = [text("Count", (0, 0), (280, 52), "0/0", 32, object_id="txtZombies")]
    title = image("LessonTitle", (0, -200), (820, 84), (0.1, 0.12, 0.2, 0.8), object_id="titlePanel", active=False,
                  anchor=top)
    title["children"] = [text("Text", (0, 0), (800, 80), "", 40, object_id="txtTitle")]
    hints = {"name": "Hints", "components": [rect((0, 110), (820, 70), [0.5, 0], [0.5, 0])], "children": [
        dict(image(f"Hint.{i}", (0, 0), (820, 70), (0.1, 0.3, 0.5, 0.85), object_id=f"hint{i}", active=False),
             children=[text("Text", (0, 0), (800, 66), HINTS[i], 30)])
        for i in range(HINT_COUNT)]}
    tutorial = image("Tutorial", (0, -40), (600, 280), (0.1, 0.14, 0.22, 0.92), object_id="tutorialPanel",
                     active=False)
    tutorial["children"] = [
        text("Title", (0, 95), (560, 60), "WELCOME TO SCHOOL!", 40),
        text("Text", (0, 10), (560, 100), "Walk with the stick, jump the gaps,\npick up gold and reach the finish.", 26),
        button("Tutorial.Ok", (0, -90), (220, 68), "OK", [bind("hud", "OnClickHide")],
               colour=(0.25, 0.75, 0.35, 1)),
    ]
    children = [
        dict(text("LessonLabel", (250, -50), (220, 50), "LESSON 1", 30, object_id="txtLesson", anchor=top_left),
             id="lessonLabel"),
        image("Avatar", (70, -190), (96, 96), (1, 1, 1, 1), object_id="avatar", anchor=top_left,
              sprite=AVATARS[0], image_id="avatarIcon"),
        gold, boosters, zombies, title, hints, tutorial,
    ]
    components = [
        {"type": "UI_Hud", "TxtLevel": "txtLesson", "ControlList": ["controls"]},
        {"type": "UI_Gold", "TxtGold": "txtGold"},
        {"type": "UI_AvatarMonster", "AvatarIcon": "avatarIcon", "AvatarSpriteList": AVATARS},
        {"type": "UI_ZombieApocalypseCount", "Panel": "zombiePanel", "TxtNumberZombie": "txtZombies"},
        {"type": "UI_TutorialTrigger", "TutorialList": [f"hint{i}" for i in range(HINT_COUNT)]},
        {"type": "UI_Tutorial", "Panel": "tutorialPanel"},
        {"type": "UI_LessonTitle", "Panel": "titlePanel", "TxtTitle": "txtTitle"},
    ]
    return components, children


# ---------------------------------------------------------------- end of the level

def interlude():
    """The classmates watching the pupil finish: one figure per monster type, the player's own
    hidden by the interlude."""
    figures = []
    for index, name in enumerate(AVATARS):
        figures.append(image(f"Figure.{index}", (-440 + 110 * index, -20), (96, 96), (1, 1, 1, 1), sprite=name,
                             object_id=f"figure{index}",
                             extra=[{"type": "MonsterSlot", "id": f"figureSlot{index}", "Type": index}]))
    p = image("Interlude", (0, 130), (1040, 210), (0.08, 0.1, 0.16, 0.85), object_id="interludePanel",
              active=False, anchor=[0.5, 0])
    p["children"] = [text("Title", (0, 70), (1000, 60), "LESSON COMPLETE!", 44, colour=(1, 0.9, 0.3, 1))] + figures
    return p, [f"figureSlot{i}" for i in range(len(AVATARS))]


def score_card():
    card = panel("popupScore", (640, 540), (0.12, 0.14, 0.22, 0.97), [
        text("Lesson", (0, 215), (600, 60), "LESSON 1", 44, object_id="txtScoreLesson"),
        text("Title", (0, 160), (600, 50), "", 32, object_id="txtScoreTitle", colour=(0.8, 0.85, 1, 1)),
        image("Avatar", (-140, 10), (170, 170), (1, 1, 1, 1), sprite=AVATARS[0], image_id="scoreAvatar"),
        text("GradeLabel", (130, 95), (220, 40), "GRADE", 28, colour=(0.8, 0.85, 1, 1)),
        text("Grade", (130, 0), (220, 150), "A", 130, object_id="txtGrade", colour=(1, 0.85, 0.2, 1)),
        button("Score.Touch", (0, -200), (560, 84), "TAP TO CONTINUE", [bind("popupScore", "Hide")],
               colour=(0.25, 0.75, 0.35, 1), object_id="scoreTouch", active=False),
    ])
    return popup("PopupScore", "popupScore", card, {
        "type": "PopupScore", "TxtLesson": "txtScoreLesson", "TxtLessonTitle": "txtScoreTitle",
        "TxtScore": "txtGrade", "ButtonTouch": "scoreTouch", "Avatar": "scoreAvatar", "AvatarSpriteList": AVATARS})


def skin_offer():
    slots = [image(f"Preview.{t}", (0, 40), (190, 190), (1, 1, 1, 1), sprite=AVATARS[t], active=False,
                   extra=[{"type": "SkinClaimSlot", "id": f"skinSlot{t}", "Type": t}]) for t in OFFERED_SKINS]
    selected = image("SkinClaim.Selected", (0, -130), (320, 70), (0.25, 0.75, 0.35, 1), object_id="skinSelected",
                     active=False)
    selected["children"] = [text("Label", (0, 0), (320, 70), "EQUIPPED!", 32)]
    card = panel("popupSkinClaim", (640, 560), (0.14, 0.12, 0.24, 0.97), [
        text("Title", (0, 225), (600, 60), "SKIN", 44, object_id="txtSkinTitle"),
        *slots,
        button("SkinClaim.Claim", (0, -130), (360, 84), "CLAIM (AD)", [bind("popupSkinClaim", "OnClickClaim")],
               colour=(0.95, 0.6, 0.1, 1), object_id="skinClaimButton"),
        selected,
        button("SkinClaim.NoThanks", (0, -225), (260, 60), "NO THANKS", [bind("popupSkinClaim", "Hide")],
               colour=(0.4, 0.4, 0.45, 1), object_id="skinNoThanks", active=False),
    ])
    return popup("PopupSkinClaim", "popupSkinClaim", card, {
        "type": "PopupSkinClaim", "ButtonClaim": "skinClaimButton", "SelectedPanel": "skinSelected",
        "ButtonNoThanks": "skinNoThanks", "TxtTitle": "txtSkinTitle", "HideList": HUD_HIDDEN,
        "Slots": [f"skinSlot{t}" for t in OFFERED_SKINS]})


def win_card():
    stars = [image(f"Star.{i}", (-130 + 130 * i, 150 + (20 if i == 1 else 0)), (96, 96), (1, 1, 1, 1),
                   sprite="icon_star", object_id=f"winStar{i}", active=False) for i in range(WIN_STARS)]
    card = panel("popupWin", (680, 580), (0.12, 0.16, 0.14, 0.97), [
        text("Title", (0, 240), (620, 60), "YOU WIN!", 48, colour=(1, 0.9, 0.3, 1)),
        *stars,
        image("GoldIcon", (-70, 40), (64, 64), (1, 1, 1, 1), sprite=COIN_SPRITE),
        text("Gold", (40, 40), (160, 64), "0", 48, object_id="txtWinGold", colour=(1, 0.9, 0.3, 1)),
        text("TimeLabel", (-70, -30), (160, 44), "TIME", 28, colour=(0.8, 0.9, 0.85, 1)),
        text("Time", (40, -30), (160, 44), "00:00", 32, object_id="txtWinTime"),
        button("Win.X3", (0, -120), (380, 84), "x3 GOLD (AD)", [bind("popupWin", "OnClickX3Gold")],
               colour=(0.95, 0.6, 0.1, 1), object_id="winX3"),
        button("Win.Menu", (-140, -225), (240, 72), "MENU", [bind("popupWin", "OnClickMenu")],
               colour=(0.4, 0.4, 0.45, 1)),
        button("Win.Next", (140, -225), (240, 72), "NEXT", [bind("popupWin", "OnClickNext")],
               colour=(0.25, 0.75, 0.35, 1)),
    ])
    return popup("PopupWin", "popupWin", card, {
        "type": "PopupWin", "TxtGoldClaim": "txtWinGold", "TxtTime": "txtWinTime", "ButtonX3": "winX3",
        "HideList": HUD_HIDDEN, "EffectList": [f"winStar{i}" for i in range(WIN_STARS)]})


def coin_burst():
    """The burst of the triple reward: a backdrop for its first second and coins that pop out of
    the centre and fly to the gold counter. Neither takes a touch, so the win card stays usable."""
    fade = image("CollectFade", (0, 0), (0, 0), (0, 0, 0, 0.45), object_id="collectFade", active=False)
    fade["components"][0] = stretch()
    coins = [image(f"Coin.{i}", (0, 0), (56, 56), (1, 1, 1, 1), object_id=f"burstCoin{i}")
             for i in range(BURST_COINS)]
    burst = {"name": "CollectEffect", "id": "collectPanel", "active": False, "components": [stretch()],
             "children": coins}
    component = {"type": "UI_CollectEffect", "Panel": "collectPanel", "Fade": "collectFade", "PointFly": "goldIcon",
                 "ItemSprite": COIN_SPRITE, "ItemList": [f"burstCoin{i}" for i in range(BURST_COINS)]}
    return [fade, burst], component


def end_of_level():
    """(components, children) of the end-of-level chain on the heads-up root, drawn over the
    heads-up pieces and the pause popup, the burst topmost."""
    interlude_panel, figures = interlude()
    burst, burst_component = coin_burst()
    components = [{"type": "UI_BeforeFinish", "Panel": "interludePanel", "MonsterLookList": figures},
                  burst_component]
    return components, [interlude_panel, score_card(), skin_offer(), win_card()] + burst


# ---------------------------------------------------------------- lose popups

def lose_popups():
    died = panel("died", (580, 440), (0.3, 0.12, 0.12, 0.95), [
        text("Title", (0, 160), (540, 70), "YOU LOST A HEART", 40),
        button("Died.Respawn", (0, 55), (380, 80), "RESPAWN", [bind("died", "OnClickReSpawn")],
               colour=(0.25, 0.75, 0.35, 1)),
        button("Died.PassLevel", (0, -45), (380, 80), "SKIP LESSON (AD)", [bind("died", "OnClickPassThisLevel")],
               colour=(0.95, 0.6, 0.1, 1)),
        button("Died.Menu", (0, -145), (380, 80), "MENU", [bind("died", "OnClickMenu")], colour=(0.4, 0.4, 0.45, 1)),
    ])
    ring = image("Circle", (0, 45), (150, 150), (0.95, 0.3, 0.3, 1), sprite="icon_ring", image_id="rebornRing")
    ring["components"][1].update({"imageType": "Filled", "fillMethod": "Radial360", "fillAmount": 1})
    reborn = panel("reborn", (580, 460), (0.18, 0.08, 0.08, 0.97), [
        text("Title", (0, 175), (540, 70), "NO HEARTS LEFT", 40),
        ring,
        text("Time", (0, 45), (150, 150), "6", 64, object_id="txtRebornTime"),
        button("Reborn.AddHearts", (0, -95), (400, 80), "REFILL HEARTS (AD)", [bind("reborn", "OnClickAddMoreHearts")],
               colour=(0.95, 0.6, 0.1, 1)),
        button("Reborn.NoThanks", (0, -185), (260, 60), "NO THANKS", [bind("reborn", "OnClickNoThank")],
               colour=(0.4, 0.4, 0.45, 1), object_id="rebornNoThanks", active=False),
    ])
    popups = [
        popup("PopupDied", "died", died, {"type": "PopupDied"}),
        popup("PopupReborn", "reborn", reborn, {"type": "PopupReborn", "TxtTime": "txtRebornTime",
                                                "ButtonNoThanks": "rebornNoThanks", "Circle": "rebornRing"}),
    ]
    return {"root": {"name": "LosePopups", "components": [stretch()], "children": popups}}


# ---------------------------------------------------------------- pool "Pools"

def pools():
    """Template path -> document: the pool and the pieces it hands out. The effects go back to
    the pool once their particles have faded."""
    def effect(name, particles):
        return {"root": {"name": name, "components": [
            dict({"type": "engine.ParticleSystem", "playOnAwake": True, "loop": False}, **particles),
            {"type": "Quillon.PooledEffect"}]}}

    return {
        "pools/Pools": {"root": {"name": "Pools", "components": [
            {"type": "Quillon.SpawnPool", "poolName": "Pools",
             "templates": ["pools/Coin_Claim", "pools/FloatText", "pools/vfx_coin", "pools/vfx_claim_skin",
                           "pools/pool_explosion_squid", "pools/vfx_tnt_explosion", "pools/FireBall"]}]}},
        "pools/Coin_Claim": {"root": {
            "name": "Coin_Claim", "id": "coin",
            "components": [
                {"type": "engine.Rigidbody", "id": "body", "mass": 1, "drag": 0.5, "useGravity": True},
                {"type": "engine.SphereCollider", "isTrigger": True, "radius": 0.6},
                {"type": "Item_Coin_Claim", "Rigid": "body"}],
            "children": [{"name": "Model", "scale": [0.4, 0.08, 0.4], "rotation": [90, 0, 0],
                          "components": [{"type": "engine.Renderer", "mesh": "Cylinder", "material": "gold"}]}]}},
        "pools/FloatText": {"root": {"name": "FloatText", "components": [
            {"type": "engine.WorldText", "id": "text", "text": "", "size": 20, "colour": [1, 0.92, 0.3, 1]},
            {"type": "UI_FloatText", "TxtMessage": "text"}]}},
        "pools/vfx_coin": effect("vfx_coin", {"duration": 0.4, "burstCount": 12, "lifetime": 0.5, "speed": 3,
                                              "spread": 1, "gravity": 4, "size": 0.12, "colour": [1, 0.85, 0.2, 1]}),
        "pools/vfx_claim_skin": effect("vfx_claim_skin", {"duration": 0.8, "burstCount": 30, "lifetime": 1,
                                                          "speed": 4, "spread": 0.6, "gravity": 0, "size": 0.15,
                                                          "colour": [0.5, 0.9, 1, 1]}),
    }
