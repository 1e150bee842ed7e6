#!/usr/bin/env python3
"""Generates the game's scenes, pupil figures and lesson resources under content/.

    tools/gen_content.py            # writes the files
    tools/gen_content.py --check    # exits 1 when a committed file differs from what it would write

The output is committed; running it again gives byte-identical files.
"""
import json
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))

ROOT = pathlib.Path(__file__).resolve().parent.parent / "content"
# The scripted player's routes: test data beside the play tests, written through write() too.
ROUTES = "../tests/play/data/routes"
# Run as a script, this module is also the "gen_content" its helper modules import.
sys.modules.setdefault("gen_content", sys.modules[__name__])

# Monster index = MonsterType value; 8 is the hero of Herobrine mode.
PUPILS = [
    ("Creeper", "pupil_creeper"),
    ("Elderman", "pupil_elderman"),
    ("Ghost", "pupil_ghost"),
    ("Skeleton", "pupil_skeleton"),
    ("Wither", "pupil_wither"),
    ("Zombie", "pupil_zombie"),
    ("ZombiePig", "pupil_zombiepig"),
    ("Slime", "pupil_slime"),
    ("Steve", "pupil_steve"),
]

# id, title; each lesson's levels come from its generator under tools/levels/.
LESSONS = [
    (0, "Prison escape"),
    (1, "Parkour"),
    (2, "Squid Game"),
    (3, "Siren Head"),
    (4, "Zombie Apocalypse"),
]
MONSTER_COUNT = 8  # a lesson has one level per monster


def write(path, document):
    write_text(path, json.dumps(document, indent=1, ensure_ascii=False) + "\n")


def write_text(path, text):
    """Writes `text` to `path` under content/, or under --check notes the file when it differs."""
    target = ROOT / path
    if CHECK:
        if not target.exists() or target.read_text(encoding="utf-8") != text:
            STALE.append(str(path))
        return
    target.parent.mkdir(parents=True, exist_ok=True)
    target.write_text(text, encoding="utf-8")


def box(name, position, scale, material, collider=False):
    components = [{"type": "engine.Renderer", "mesh": "Box", "material": material}]
    if collider:
        components.append({"type": "engine.BoxCollider"})
    return {"name": name, "position": position, "scale": scale, "components": components}


# ---------------------------------------------------------------- pupils

# The figures and the avatar variants ("pupils/figures/Figure_<name>", "pupils/Pupil_<name>")
# come from tools/gen_avatar.py.


# ---------------------------------------------------------------- interface helpers

def rect(position=(0, 0), size=(100, 100), anchor_min=None, anchor_max=None):
    r = {"type": "engine.RectTransform", "anchoredPosition": list(position), "sizeDelta": list(size)}
    if anchor_min is not None:
        r["anchorMin"] = list(anchor_min)
        r["anchorMax"] = list(anchor_max)
    return r


def stretch():
    return rect((0, 0), (0, 0), (0, 0), (1, 1))


def label(text, size=32, name="Label", component_id=None):
    t = {"type": "engine.Text", "text": text, "fontSize": size, "alignment": "MiddleCenter", "raycastTarget": False}
    if component_id:
        t["id"] = component_id
    return {"name": name, "components": [stretch(), t]}


def button(name, position, size, text, bindings, colour=(0.2, 0.5, 1, 1), object_id=None,
           text_id=None):
    o = {
        "name": name,
        "components": [
            rect(position, size),
            {"type": "engine.Image", "color": list(colour)},
            {"type": "engine.Button", "onClick": bindings},
        ],
        "children": [label(text, 30, component_id=text_id)],
    }
    if object_id:
        o["id"] = object_id
    return o


def bind(target, operation):
    return {"target": target, "operation": operation}


def canvas(children, name="Canvas"):
    return {
        "name": name,
        "components": [{"type": "engine.Canvas", "scaleMode": "ScaleWithScreenSize",
                        "referenceResolution": [1280, 720], "matchWidthOrHeight": 0.5}],
        "children": children,
    }


def overlay(object_id):
    return {"name": "Overlay", "id": object_id, "active": False,
            "components": [stretch(), {"type": "engine.Image", "color": [0, 0, 0, 0]}]}


def fade_image(object_id):
    """The full-screen image AdsFadeIn takes to opaque before a scene change after an ad."""
    return {"name": "AdsFade", "active": False,
            "components": [stretch(), {"type": "engine.Image", "id": object_id, "color": [0, 0, 0, 0],
                                       "raycastTarget": False}]}


def camera(position, rotation):
    return {"name": "Main Camera", "position": position, "rotation": rotation,
            "components": [{"type": "engine.Camera", "depth": 0, "fieldOfView": 60}]}


def sound_service():
    return {"template": "pools/SoundService", "name": "SoundManager"}


def service(name, **fields):
    return {"name": name, "components": [dict({"type": name}, **fields)]}


# The ad facade, its capping, the fade before a scene change and the app-open ad: every scene.
AD_SERVICES = [service("AdsManager"), service("AdsCapping"), service("AdsFadeIn", Fade="adsFade"),
               service("AdsAppOpenAds")]


def level_services():
    """The menu's and the level's: the ads, and the resume card when the player comes back."""
    return {"name": "Services", "children": AD_SERVICES + [service("AdsNativeSwitchApp")]}


# ---------------------------------------------------------------- scenes

def splash_scene():
    objects = [
        camera([0, 1.5, -5], [10, 0, 0]),
        {"name": "Sky", "components": [{"type": "engine.Sky", "material": "sky_sunrise"}]},
        {"name": "SplashManager", "components": [{
            "type": "SplashManager", "isTest": False, "isTestFull": False, "loadingBarImage": "loadingBar",
            "nativeAd": "nativeAd", "initialLoadDuration": 5, "extraWaitDuration": 5, "finalLoadDuration": 3}]},
        # The services that start themselves once, at launch.
        {"name": "Services", "children": AD_SERVICES + [
            service("AttributionManager"), service("RemoteServicesExecute"), service("AdsConsent", IsDebug=False),
            service("AdNativeManager")]},
        {
            # Kept across scenes: the popups of every later scene reach the end cards here.
            "name": "NativeAdHolder",
            "components": [{"type": "AdsNativeExecute", "nativeAd": "nativeAd"}],
            "children": [{
                "name": "NativeAd",
                "id": "nativeAd",
                "active": False,
                "components": [{"type": "NativeAdFullManager", "nativeAdHandler": "endCardHandler",
                                "nativeAdAppOpenHandler": "resumeHandler"}],
                "children": [
                    canvas([
                        {"template": "services/NativeAdCard", "name": "NativeAdEndCard", "id": "endCardHandler",
                         "overrides": [{"path": "", "type": "NativeAdFullHandler", "isAppOpen": False}]},
                        {"template": "services/NativeAdCard", "name": "NativeAdResumeCard", "id": "resumeHandler",
                         "overrides": [{"path": "", "type": "NativeAdFullHandler", "isAppOpen": True}]},
                    ], name="NativeAdCanvas"),
                ],
            }],
        },
        canvas([
            {"name": "Background", "components": [stretch(), {"type": "engine.Image", "color": [0.16, 0.2, 0.3, 1],
                                                               "raycastTarget": False}]},
            {"name": "Title", "components": [rect((0, 120), (900, 120)), {
                "type": "engine.Text", "text": "Monster School", "fontSize": 72, "alignment": "MiddleCenter",
                "raycastTarget": False}]},
            {"name": "LoadingBarBack", "components": [rect((0, -200), (640, 36)), {
                "type": "engine.Image", "color": [0, 0, 0, 0.5], "raycastTarget": False}],
             "children": [{"name": "LoadingBar", "components": [stretch(), {
                 "type": "engine.Image", "id": "loadingBar", "color": [0.3, 0.85, 0.35, 1], "imageType": "Filled",
                 "fillMethod": "Horizontal", "fillOrigin": 0, "fillAmount": 0, "raycastTarget": False}]}]},
            {"name": "LoadingText", "components": [rect((0, -250), (640, 40)), {
                "type": "engine.Text", "text": "Loading...", "fontSize": 28, "alignment": "MiddleCenter",
                "raycastTarget": False}]},
            fade_image("adsFade"),
        ]),
    ]
    write("scenes/SplashScene.json", {"objects": objects})


def native_card():
    """One full-screen native card with every widget its handler fills; shown by the handler."""
    def widget(name, kind, wid, position, size, extra=None):
        c = {"type": kind, "id": wid}
        if kind == "engine.Text":
            c.update({"text": "", "fontSize": 28, "alignment": "MiddleCenter", "raycastTarget": False})
        else:
            c.update({"color": [1, 1, 1, 1], "raycastTarget": False})
        if extra:
            c.update(extra)
        return {"name": name, "components": [rect(position, size), c]}

    # The card stands on its own backdrop: it outlives the end-card object, which the popups
    # hide when the interstitial behind it closes.
    content = {
        "name": "Content", "id": "content", "active": False,
        "components": [stretch(), {"type": "engine.Image", "color": [0.08, 0.08, 0.12, 1]}],
        "children": [
            widget("Icon", "engine.Image", "icon", (-500, 280), (96, 96)),
            widget("Image", "engine.Image", "image", (0, 40), (800, 420)),
            widget("Choices", "engine.Image", "choices", (600, 330), (40, 40)),
            widget("Headline", "engine.Text", "headline", (-100, 300), (700, 60)),
            widget("Body", "engine.Text", "body", (0, -220), (900, 60)),
            widget("Advertiser", "engine.Text", "advertiser", (-100, 250), (700, 40)),
            {"name": "CallToActionButton", "id": "ctaButton",
             "components": [rect((0, -300), (420, 80)), {"type": "engine.Image", "color": [0.2, 0.6, 1, 1]}],
             "children": [widget("CallToAction", "engine.Text", "cta", (0, 0), (400, 70))]},
        ],
    }
    root = {
        "name": "NativeAdCard",
        "components": [stretch(), {
            "type": "NativeAdFullHandler", "isAppOpen": False,
            "adIcon": "icon", "adImage": "image", "adChoices": "choices", "headline": "headline", "body": "body",
            "callToAction": "cta", "advertiser": "advertiser", "callToActionButtonRoot": "ctaButton",
            "loadingObject": "loading", "adContentRoot": "content", "buttonClose": "close", "endCard": "endCard",
            "timeCountdown": "countdown", "txtCountdown": "countdownText", "txtCountdownLegacy": "countdownLegacy"}],
        # The end card is the backdrop shown while the full-screen ad runs; closing the ad hides
        # it alone, so the native card beside it stays up until its own close button.
        "children": [
            {"name": "EndCard", "id": "endCard", "active": False,
             "components": [stretch(), {"type": "engine.Image", "color": [0.05, 0.05, 0.08, 0.96]}]},
            content,
            {"name": "Loading", "id": "loading", "active": False,
             "components": [rect((0, 0), (300, 60)), {"type": "engine.Text", "text": "Loading...", "fontSize": 30,
                                                      "alignment": "MiddleCenter", "raycastTarget": False}]},
            {"name": "Countdown", "id": "countdown", "active": False, "components": [rect((580, 320), (80, 80))],
             "children": [widget("CountdownText", "engine.Text", "countdownText", (0, 0), (80, 80)),
                          widget("CountdownLegacy", "engine.Text", "countdownLegacy", (0, -50), (80, 40))]},
            {"name": "Close", "id": "close", "active": False,
             "components": [rect((580, 320), (80, 80)), {"type": "engine.Image", "color": [0.3, 0.3, 0.3, 1]},
                            {"type": "engine.Button", "onClick": [bind("handler", "OnClickClose")]}],
             "children": [label("X", 36)]},
        ],
    }
    root["components"][1]["id"] = "handler"
    write("resources/services/NativeAdCard.json", {"root": root})


def loading_scene():
    objects = [
        camera([0, 1.5, -5], [10, 0, 0]),
        {"name": "Sky", "components": [{"type": "engine.Sky", "colour": [0.16, 0.2, 0.3, 1]}]},
        {"name": "LoadingManager", "components": [{"type": "LoadingManager"}]},
        canvas([
            {"name": "Background", "components": [stretch(), {"type": "engine.Image", "color": [0.16, 0.2, 0.3, 1],
                                                               "raycastTarget": False}]},
            {"name": "LoadingText", "components": [rect((0, 0), (640, 80)), {
                "type": "engine.Text", "text": "Loading...", "fontSize": 48, "alignment": "MiddleCenter",
                "raycastTarget": False}]},
        ]),
    ]
    write("scenes/LoadingScene.json", {"objects": objects})


def popup_base(panel, overlay_id, tween_type, time, stats=None, fade_value=0.6):
    c = {"type": "PopupBase", "PanelMain": panel, "Fade": overlay_id, "FadeValue": fade_value,
         "TweenType": tween_type, "Time": time, "Stats": stats or {"From": [0, 0, 0], "To": [1, 1, 1]},
         "CurveShow": "OutBack", "CurveHide": "InQuad"}
    return c


def menu_scene():
    """The menu's scene comes from tools/menu/menu.py, which shares these helpers."""
    from menu import menu
    menu.menu_scene()


def game_scene():
    variants = []
    for index, (name, _) in enumerate(PUPILS):
        variants.append({"template": f"pupils/Pupil_{name}", "name": f"Monster_{name}", "id": f"monster{index}",
                         "active": False})
    objects = [
        camera([0, 3.2, -6], [18, 0, 0]),
        {"name": "GameManager", "components": [{
            "type": "GameManager", "IsTest": False, "MonsterIndex": 0, "LessonIndex": 0,
            "MonsterList": [f"monster{i}" for i in range(len(PUPILS))]}]},
        {"name": "HerobrineContent", "components": [{"type": "HerobrineContent"}]},
        {"name": "MonsterList", "children": variants},
        {"template": "pupils/AvatarHubs", "name": "AvatarHubs"},
        sound_service(),
        {"template": "pools/Pools", "name": "Pools"},
        level_services(),
        canvas([
            {"template": "ui/GameHud", "name": "GameHud"},
            {"template": "ui/LosePopups", "name": "LosePopups"},
            {"template": "ui/PopupSettings_Game", "name": "PopupSettings"},
            fade_image("adsFade"),
        ]),
    ]
    write("scenes/GameScene.json", {"objects": objects})


CHECK = "--check" in sys.argv[1:]
STALE = []


def main():
    # Every lesson's levels come from its own generator under tools/levels/.
    from levels import combat, road, watch  # noqa: E402
    from levels import level_ui  # noqa: E402  (the level's heads-up pieces and pools)
    from menu import classroom  # noqa: E402
    road.main()
    watch.generate(write, ROUTES)
    combat.generate(sys.modules[__name__])
    native_card()
    splash_scene()
    loading_scene()
    classroom.generate(sys.modules[__name__], [title for _, title in LESSONS])
    menu_scene()
    game_scene()
    for path, document in level_ui.pools().items():
        write(f"resources/{path}.json", document)
    from levels import dragon  # noqa: E402  (writes through this module, so --check covers it)
    dragon.generate(sys.modules[__name__])
    if STALE:
        print("out of date (run tools/gen_content.py):\n  " + "\n  ".join(STALE))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
