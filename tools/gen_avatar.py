#!/usr/bin/env python3
"""Generates the pupil: its figures, the nine avatar variants with both rigs, their animator
controllers, and the level's controls, pause, settings and lose popups, under content/.

    tools/gen_avatar.py            # writes the files
    tools/gen_avatar.py --check    # exits 1 when a committed file differs from what it would write

It shares the interface helpers of tools/gen_content.py. The output is committed; running it
again gives byte-identical files.
"""
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import gen_content as g  # noqa: E402  (the scene generator's helpers and its --check switch)

from gen_content import PUPILS, bind, rect, stretch  # noqa: E402
from levels import combat  # noqa: E402  (the lesson-4 gun and the pupil's layer)
from levels import level_ui  # noqa: E402
from levels.level_ui import button, image, text  # noqa: E402

HERO_SKINS = 20
WALK_SPEED = 4.5
# The third-person camera's follow distances, cycled by the camera-distance button.
CAMERA_DISTANCES = [4.0, 5.5, 7.0]


# ---------------------------------------------------------------- animator controllers

def keys(*pairs):
    """(seconds, (x, y, z)) pairs as [seconds, x, y, z] keys."""
    return [[t, *v] for t, v in pairs]


def swing(path, amplitude, lap, phase=1):
    """A limb swinging about its pivot's x axis, forwards and back once a lap."""
    a = amplitude * phase
    return {"path": path, "rotation": keys((0, (a, 0, 0)), (lap / 2, (-a, 0, 0)), (lap, (a, 0, 0)))}


def figure_controller(shooter):
    """The blocky figure's states. Grounded breathes, Run swings arms and legs with a footstep
    at each stride, Attack lunges, Die falls on its back and stays there. The shooter holds
    both arms out, as if carrying the gun, in every living state."""
    lap = 0.6
    arms_out = [{"path": "Figure/ArmLeft", "rotation": keys((0, (-80, 0, 0)))},
                {"path": "Figure/ArmRight", "rotation": keys((0, (-80, 0, 0)))}]
    grounded = [{"path": "Figure/Head", "rotation": keys((0, (0, 0, 0)), (1, (4, 0, 0)), (2, (0, 0, 0)))},
                {"path": "Figure/Body", "scale": keys((0, (0.6, 0.6, 0.3)), (1, (0.62, 0.6, 0.32)), (2, (0.6, 0.6, 0.3)))}]
    run = [swing("Figure/LegLeft", 35, lap), swing("Figure/LegRight", 35, lap, -1),
           {"path": "Figure", "position": keys((0, (0, 0, 0)), (lap / 4, (0, 0.07, 0)), (lap / 2, (0, 0, 0)),
                                               (3 * lap / 4, (0, 0.07, 0)), (lap, (0, 0, 0)))}]
    if shooter:
        grounded += arms_out
        run += arms_out
    else:
        grounded += [{"path": "Figure/ArmLeft", "rotation": keys((0, (0, 0, 3)), (1, (0, 0, 6)), (2, (0, 0, 3)))},
                     {"path": "Figure/ArmRight", "rotation": keys((0, (0, 0, -3)), (1, (0, 0, -6)), (2, (0, 0, -3)))}]
        run += [swing("Figure/ArmLeft", 40, lap, -1), swing("Figure/ArmRight", 40, lap)]
    attack = [{"path": "Figure", "position": keys((0, (0, 0, 0)), (0.2, (0, 0, 0.35)), (0.5, (0, 0, 0)))},
              {"path": "Figure/ArmLeft", "rotation": keys((0, (0, 0, 0)), (0.2, (-110, 0, 0)), (0.5, (0, 0, 0)))},
              {"path": "Figure/ArmRight", "rotation": keys((0, (0, 0, 0)), (0.2, (-110, 0, 0)), (0.5, (0, 0, 0)))}]
    die = [{"path": "Figure", "rotation": keys((0, (0, 0, 0)), (0.6, (-90, 0, 0))),
            "position": keys((0, (0, 0, 0)), (0.6, (0, 0.15, 0)))},
           {"path": "Figure/ArmLeft", "rotation": keys((0, (0, 0, 0)), (0.6, (-160, 0, 10)))},
           {"path": "Figure/ArmRight", "rotation": keys((0, (0, 0, 0)), (0.6, (-160, 0, -10)))}]
    return controller(grounded, run, attack, die, lap)


def slime_controller():
    """The slime is one cube: it bounces to run, squashes flat to die."""
    lap = 0.5
    grounded = [{"path": "Figure/Body", "scale": keys((0, (1, 1, 1)), (1, (1.04, 0.96, 1.04)), (2, (1, 1, 1)))}]
    run = [{"path": "Figure", "position": keys((0, (0, 0, 0)), (lap / 2, (0, 0.4, 0)), (lap, (0, 0, 0)))},
           {"path": "Figure/Body", "scale": keys((0, (1.15, 0.85, 1.15)), (lap / 2, (0.92, 1.1, 0.92)),
                                                 (lap, (1.15, 0.85, 1.15)))}]
    attack = [{"path": "Figure", "position": keys((0, (0, 0, 0)), (0.2, (0, 0.2, 0.45)), (0.5, (0, 0, 0)))}]
    die = [{"path": "Figure/Body", "scale": keys((0, (1, 1, 1)), (0.6, (1.5, 0.15, 1.5)))}]
    return controller(grounded, run, attack, die, lap)


def controller(grounded, run, attack, die, lap):
    return {
        "parameters": [{"name": "Walk", "type": "int"}, {"name": "Die", "type": "trigger"},
                       {"name": "Attack", "type": "trigger"}],
        "states": [
            {"name": "Grounded", "length": 2, "loop": True, "tracks": grounded},
            {"name": "Run", "length": lap, "loop": True, "tracks": run,
             "events": [{"time": lap / 4, "operation": "FootStep"}, {"time": 3 * lap / 4, "operation": "FootStep"}]},
            {"name": "Attack", "length": 0.5, "tracks": attack},
            {"name": "Die", "length": 1, "tracks": die},
        ],
        "defaultState": "Grounded",
        "blend": 0.15,
        "transitions": [
            {"from": "Any", "to": "Die", "trigger": "Die"},
            {"from": "Grounded", "to": "Attack", "trigger": "Attack"},
            {"from": "Run", "to": "Attack", "trigger": "Attack"},
            {"from": "Grounded", "to": "Run", "conditions": [{"parameter": "Walk", "is": "equals", "value": 1}]},
            {"from": "Run", "to": "Grounded", "conditions": [{"parameter": "Walk", "is": "equals", "value": 0}]},
            {"from": "Attack", "to": "Grounded", "atEnd": True},
        ],
    }


# ---------------------------------------------------------------- figures

def mesh(name, position, scale, material, object_id=None, renderer_id=None):
    renderer = {"type": "engine.Renderer", "mesh": "Box", "material": material}
    if renderer_id:
        renderer["id"] = renderer_id
    o = {"name": name, "position": position, "scale": scale, "components": [renderer]}
    if object_id:
        o["id"] = object_id
    return o


def pivot(name, position, children):
    return {"name": name, "position": position, "children": children}


def figure(name, material, body_id=None, body=None):
    """A blocky figure 1.8 m tall with its feet at the origin, facing +Z. Limbs and head hang
    from pivots at the hips, shoulders and neck, so the animator swings them like joints.
    `material` is the body's; each other part wears its own ("<material>_head", "_arm", "_leg").
    `body`, when given, dresses the body in another material (a skin) over those parts."""
    body = body or material
    if name == "Slime":
        parts = [mesh("Body", [0, 0.5, 0], [1, 1, 1], body, renderer_id=body_id),
                 mesh("EyeLeft", [-0.2, 0.65, 0.51], [0.15, 0.15, 0.02], "pupil_eyes"),
                 mesh("EyeRight", [0.2, 0.65, 0.51], [0.15, 0.15, 0.02], "pupil_eyes")]
    else:
        parts = [
            pivot("LegLeft", [-0.15, 0.7, 0], [mesh("Mesh", [0, -0.35, 0], [0.25, 0.7, 0.25], material + "_leg")]),
            pivot("LegRight", [0.15, 0.7, 0], [mesh("Mesh", [0, -0.35, 0], [0.25, 0.7, 0.25], material + "_leg")]),
            mesh("Body", [0, 1.0, 0], [0.6, 0.6, 0.3], body, renderer_id=body_id),
            pivot("ArmLeft", [-0.42, 1.28, 0], [mesh("Mesh", [0, -0.28, 0], [0.2, 0.6, 0.2], material + "_arm")]),
            pivot("ArmRight", [0.42, 1.28, 0], [mesh("Mesh", [0, -0.28, 0], [0.2, 0.6, 0.2], material + "_arm")]),
            pivot("Head", [0, 1.3, 0], [
                mesh("Mesh", [0, 0.25, 0], [0.5, 0.5, 0.5], material + "_head"),
                mesh("EyeLeft", [-0.12, 0.3, 0.26], [0.1, 0.08, 0.02], "pupil_eyes"),
                mesh("EyeRight", [0.12, 0.3, 0.26], [0.1, 0.08, 0.02], "pupil_eyes"),
            ]),
        ]
    return {"name": "Figure", "children": parts}


def figure_template(name, material):
    """The figure alone, for scenes that only show a pupil (the menu's school yard)."""
    root = figure(name, material)
    root["name"] = "Figure_" + name
    g.write(f"resources/pupils/figures/Figure_{name}.json", {"root": root})


# ---------------------------------------------------------------- avatar variants

def variant(index, name, material):
    """One avatar variant: its Monster and SteveController on the root, a third-person rig
    (the body that walks, the figure that turns to the stick, a follow camera) and a
    first-person rig (the body that walks, a camera with the hand)."""
    hero = name == "Steve"
    slime = name == "Slime"
    capsule = {"type": "engine.CharacterController", "center": [0, 0.9, 0], "radius": 0.35, "height": 1.8}
    body = {"type": "engine.Rigidbody", "isKinematic": True, "useGravity": False}
    third = {
        "name": "ThirdPerson", "id": "tps",
        "children": [
            {"name": "TpsBody", "id": "tpsBody", "tag": "Player", "layer": combat.PLAYER_LAYER, "components": [
                capsule, body, {"type": "engine.CharacterMovement"},
                {"type": "engine.WalkingCharacter", "maxWalkSpeed": WALK_SPEED, "jumpHeight": 1.2,
                 "rotationMode": "OrientToCameraView", "rotationRate": 720, "camera": "tpsCamera"},
                {"type": "engine.CharacterAnimation", "animator": "model", "walkSpeed": 0.1},
            ], "children": [
                {"name": "Model", "id": "model", "components": [
                    {"type": "engine.Animator", "controller": "PupilSlime" if slime else "Pupil"},
                    {"type": "Steve_TPS", "Character": "tpsBody", "Movement": "tpsBody", "turnSmoothTime": 0.01},
                    {"type": "Steve_TPS_Animator", "NormalController": "PupilSlime" if slime else "Pupil",
                     **({} if slime else {"ShooterController": "PupilShooter"}),
                     "FollowPosition": [0.45, 1.7, 0], "Gun": "gunTps", "IsActiveBone": False, "BoneList": []},
                ], "children": [
                    figure(name, material, body_id="bodyTps" if hero else None),
                    combat.arm_gun(dict(mesh("Gun", [0.3, 1.05, 0.5], [0.1, 0.14, 0.6], "pupil_gun",
                                             object_id="gunTps"), active=False), "gunTps"),
                ]},
                {"name": "AimPoint", "id": "aimTps", "position": [0, 1.2, 0]},
                {"name": "FollowPoint", "id": "followPoint", "position": [0, 1.6, 0]},
            ]},
            {"name": "TpsCamera", "id": "tpsCamera", "position": [0, 2.6, -4], "components": [
                {"type": "engine.Camera", "depth": 1, "fieldOfView": 60},
                {"type": "engine.FollowCamera", "character": "tpsBody", "followPoint": "followPoint",
                 "distance": CAMERA_DISTANCES[0], "BeginYaw": 0, "BeginPitch": 15, "minPitch": -30, "maxPitch": 70},
            ]},
        ],
    }
    first = {
        "name": "FirstPerson", "id": "fps", "tag": "Player", "layer": combat.PLAYER_LAYER, "active": False,
        "components": [
            capsule, body, {"type": "engine.CharacterMovement"},
            {"type": "engine.WalkingCharacter", "maxWalkSpeed": WALK_SPEED, "jumpHeight": 1.2,
             "rotationMode": "None", "camera": "fpsCamera"},
            {"type": "engine.FirstPersonLook", "character": "fps", "body": "fpsBody", "camera": "fpsCamera",
             "minPitch": -70, "maxPitch": 70},
            {"type": "Steve_FPS", "Character": "fps", "Movement": "fps", "Hand": "hand",
             "HandMovePosition": [0.27, -0.36, 0.68]},
            {"type": "Steve_FPS_Animator", "Gun": "gunFps"},
        ],
        "children": [
            {"name": "FpsBody", "id": "fpsBody", "children": [
                {"name": "FpsCamera", "id": "fpsCamera", "position": [0, 1.6, 0], "components": [
                    {"type": "engine.Camera", "depth": 1, "fieldOfView": 70, "nearClip": 0.05},
                ], "children": [
                    mesh("Hand", [0.3, -0.3, 0.65], [0.1, 0.1, 0.3], material, object_id="hand",
                         renderer_id="handRenderer"),
                    combat.arm_gun(dict(mesh("Gun", [0.24, -0.24, 0.8], [0.07, 0.09, 0.4], "pupil_gun",
                                             object_id="gunFps"), active=False), "gunFps"),
                ]},
                {"name": "AimPoint", "id": "aimFps", "position": [0, 1.2, 0]},
            ]},
        ],
    }
    controller = {
        "type": "SteveController", "ControllerType": 0, "ViewType": 0,
        "ThirdPerson": "tps", "ThirdPersonBody": "tpsBody", "FirstPerson": "fps", "FirstPersonBody": "fpsBody",
        "PitchSensitive": 3, "YawSensitive": 2, "Anim": "model", "CamTps": "tpsCamera", "CamFps": "fpsCamera",
        "TargetBodyTps": "aimTps", "TargetBodyFps": "aimFps", "Monster": "self",
        "TPSMovement": "tpsBody", "FPSMovement": "fps", "CameraFollowPoint": "followPoint",
        "BodyThirdPersonRenderer": "bodyTps" if hero else None,
        "BodyFirstPersonRenderer": "handRenderer" if hero else None,
        "SkinList": [f"hero_skin_{i}" for i in range(HERO_SKINS)] if hero else [],
    }
    controller = {k: v for k, v in controller.items() if v is not None}
    root = {
        "name": "Pupil_" + name, "id": "self",
        "components": [{"type": "Monster", "Type": index, "ThirdPerson": "tpsBody"}, controller],
        "children": [third, first],
    }
    g.write(f"resources/pupils/Pupil_{name}.json", {"root": root})


def avatar_hubs():
    """The level's avatar and settings hubs and the play-time counter."""
    root = {"name": "AvatarHubs", "children": [
        {"name": "PlayerCallback", "components": [{"type": "PlayerCallback"}]},
        {"name": "SettingCallback", "components": [{"type": "SettingCallback", "SceneType": 1}]},
        {"name": "GameHandle", "components": [{"type": "GameHandle"}]},
    ]}
    g.write("resources/pupils/AvatarHubs.json", {"root": root})


# ---------------------------------------------------------------- interface

def game_hud():
    """The level's controls (pad, stick, camera distance), the pause button, the hearts, the
    pieces and the end-of-level chain of tools/levels/level_ui.py, and the pause popup that
    hides the controls and the pause button while it is open."""
    corner = [0, 0]
    pad_at = (200, 200)
    dpad = image("Controls.DPad", pad_at, (300, 300), (1, 1, 1, 0), object_id="dpadPanel", active=False,
                 anchor=corner)
    dpad["children"] = [
        image("PadTop", (0, 100), (90, 90), (1, 1, 1, 0.5), object_id="padTop"),
        image("PadBottom", (0, -100), (90, 90), (1, 1, 1, 0.5), object_id="padBottom"),
        image("PadLeft", (-100, 0), (90, 90), (1, 1, 1, 0.5), object_id="padLeft"),
        image("PadRight", (100, 0), (90, 90), (1, 1, 1, 0.5), object_id="padRight"),
        image("PadTopLeft", (-95, 95), (60, 60), (1, 1, 1, 0.5), object_id="padTopLeft", active=False),
        image("PadTopRight", (95, 95), (60, 60), (1, 1, 1, 0.5), object_id="padTopRight", active=False),
    ]
    dpad_touch = image("Controls.DPadTouch", pad_at, (300, 300), (1, 1, 1, 0.06), object_id="dpadTouch",
                       active=False, raycast=True, anchor=corner,
                       extra=[{"type": "engine.DirectionPad", "stick": "Left", "deadZone": 0.2}])
    stick = image("Controls.JoyStick", pad_at, (260, 260), (1, 1, 1, 0.22), object_id="stick", active=False,
                  raycast=True, anchor=corner,
                  extra=[{"type": "engine.OnScreenStick", "stick": "Left", "movementRange": 90, "knob": "stickKnob",
                          "draggable": False}])
    stick["children"] = [image("Knob", (0, 0), (110, 110), (1, 1, 1, 0.7), object_id="stickKnob")]
    camera_button = button("Controls.CameraDistance", (-90, -190), (110, 110), "CAM",
                           [bind("hud", "OnClick")], colour=(0.15, 0.15, 0.2, 0.7), anchor=[1, 1],
                           object_id="cameraButton")
    controls = {"name": "Controls", "id": "controls", "components": [stretch()],
                "children": [dpad, dpad_touch, stick, camera_button]}
    pause_button = button("Controls.Pause", (70, -70), (100, 100), "II", [bind("popupPause", "Show")],
                          colour=(0.15, 0.15, 0.2, 0.7), anchor=[0, 1], object_id="pauseButton")
    hearts = {"name": "Hearts", "id": "hearts", "components": [rect((0, -50), (440, 40), [0.5, 1], [0.5, 1])],
              "children": [image(f"Heart.{i}", (-189 + 42 * i, 0), (34, 34), (1, 1, 1, 1), object_id=f"heart{i}",
                                 sprite="icon_heart")
                           for i in range(10)]}
    pause_panel = image("Panel", (0, 0), (520, 520), (0.12, 0.14, 0.2, 0.95), object_id="pausePanel", active=False,
                        raycast=True)
    pause_panel["children"] = [
        text("Title", (0, 200), (480, 70), "PAUSED", 44),
        button("Pause.Resume", (0, 90), (360, 80), "RESUME", [bind("popupPause", "OnClickResume")],
               colour=(0.25, 0.75, 0.35, 1)),
        button("Pause.Settings", (0, -10), (360, 80), "SETTINGS", [bind("popupPause", "OnClickSetting")]),
        button("Pause.Skins", (0, -110), (360, 80), "SKINS", [bind("popupPause", "OnClickMarketPlace")],
               colour=(0.9, 0.65, 0.2, 1)),
        button("Pause.Menu", (0, -210), (360, 80), "MENU", [bind("popupPause", "OnClickMenu")],
               colour=(0.85, 0.3, 0.3, 1)),
    ]
    pause = {
        "name": "PopupPause", "id": "popupPause",
        "components": [stretch(), {"type": "PopupPause", "PopupBase": "pauseAnimator",
                                   "HideList": ["controls", "pauseButton"]},
                       dict(g.popup_base("pausePanel", "pauseOverlay", "Scale", 0.25), id="pauseAnimator")],
        "children": [g.overlay("pauseOverlay"), pause_panel],
    }
    hud_components, hud_children = level_ui.hud_pieces()
    end_components, end_children = level_ui.end_of_level()
    root = {
        "name": "GameHud", "id": "hud",
        "components": [
            stretch(),
            {"type": "UI_DPad", "Panel": "dpadPanel", "JoyStickControl": "dpadTouch", "PadLeft": "padLeft",
             "PadRight": "padRight", "PadTop": "padTop", "PadBottom": "padBottom", "PadTopLeft": "padTopLeft",
             "PadTopRight": "padTopRight", "ColorValuePress": [1, 0.85, 0.2, 1], "ColorValueIdle": [1, 1, 1, 0.5]},
            {"type": "UI_JoyStick", "JoyStickControl": "stick"},
            {"type": "UI_ButtonCameraDistance", "Panel": "cameraButton", "CameraDistanceList": CAMERA_DISTANCES},
            {"type": "UI_Heart", "HeartList": [f"heart{i}" for i in range(10)]},
            *hud_components,
            *end_components,
        ],
        "children": [controls, pause_button, hearts, *hud_children, pause, *end_children],
    }
    g.write("resources/ui/GameHud.json", {"root": root})


def arrows_row(name, y, label, row_id, text_id):
    return {"name": name, "components": [rect((0, y), (680, 70))], "children": [
        text("Label", (-220, 0), (220, 60), label, 28),
        button("Prev", (20, 0), (64, 64), "<", [bind(row_id, "OnClickPrev")]),
        text("Value", (150, 0), (190, 60), "", 26, object_id=text_id),
        button("Next", (280, 0), (64, 64), ">", [bind(row_id, "OnClickNext")]),
    ]}


def switch_row(name, y, label, row_id, kind, callback):
    key = kind.lower()
    o = {"name": name, "components": [rect((0, y), (680, 70)), {
        "type": kind, "id": row_id, "IsCallback": callback, "SwitchIcon": f"{key}Knob",
        "PositionOn": [35, 0, 0], "TxtOn": f"{key}On", "PositionOff": [-35, 0, 0], "TxtOff": f"{key}Off"}],
         "children": [
             text("Label", (-220, 0), (220, 60), label, 28),
             button("Switch", (150, 0), (150, 64), None, [bind(row_id, "OnClick")], colour=(0.3, 0.3, 0.36, 1),
                    children=[image("Knob", (-35, 0), (60, 56), (1, 1, 1, 1), object_id=f"{key}Knob"),
                              text("On", (0, -50), (150, 30), "ON", 22, object_id=f"{key}On", active=False),
                              text("Off", (0, -50), (150, 30), "OFF", 22, object_id=f"{key}Off", active=False)]),
         ]}
    return o


def settings_popup(scene, callback):
    """The settings popup; in the level its rows also apply the change at once."""
    camera = arrows_row("Settings.CameraView", 190, "CAMERA", "rowCamera", "cameraText")
    camera["components"].append({"type": "SettingCameraView", "id": "rowCamera", "IsCallback": callback,
                                 "TxtCamera": "cameraText"})
    control = arrows_row("Settings.Control", 110, "CONTROL", "rowControl", "controlText")
    control["components"].append({"type": "SettingControl", "id": "rowControl", "IsCallback": callback,
                                  "TxtControl": "controlText", "JoyStickConfig": "joyConfig"})
    drag = {"name": "Settings.JoyStickDrag", "components": [
        rect((0, 40), (680, 60)), {"type": "Setting_JoyStickConfig", "id": "joyConfig", "Panel": "joyPanel",
                                   "Tick": "joyTick"}],
        "children": [{"name": "Panel", "id": "joyPanel", "active": False, "components": [stretch()], "children": [
            text("Label", (-120, 0), (300, 50), "DRAG THE STICK", 24),
            button("CheckBox", (150, 0), (56, 56), None, [bind("joyConfig", "OnClickCheckBox")],
                   colour=(0.3, 0.3, 0.36, 1),
                   children=[image("Tick", (0, 0), (36, 36), (0.25, 0.85, 0.35, 1), object_id="joyTick",
                                   active=False)]),
        ]}]}
    sensitivity = {"name": "Settings.Sensitivity", "components": [
        rect((0, -40), (680, 70)), {"type": "SettingSensitive", "id": "rowSensitive", "IsCallback": callback,
                                    "Slider": "slider", "TxtSensitive": "sensitivityText"}],
        "children": [
            text("Label", (-220, 0), (220, 60), "SENSITIVITY", 26),
            image("Slider", (110, 0), (300, 30), (0.3, 0.3, 0.36, 1), raycast=True, object_id="sliderObject", extra=[
                {"type": "engine.Slider", "id": "slider", "minValue": 0, "maxValue": 1, "value": 0.5,
                 "onValueChanged": [bind("rowSensitive", "OnChange")], "fillRect": "sliderFill",
                 "handleRect": "sliderHandle"}]) | {"children": [
                    {"name": "Fill", "id": "sliderFill", "components": [
                        rect((0, 0), (0, 0), (0, 0), (0.5, 1)),
                        {"type": "engine.Image", "color": [0.25, 0.6, 1, 1], "raycastTarget": False}]},
                    image("Handle", (0, 0), (30, 44), (1, 1, 1, 1), object_id="sliderHandle")]},
            text("Value", (300, 0), (60, 60), "5", 28, object_id="sensitivityText"),
        ]}
    music = switch_row("Settings.Music", -130, "MUSIC", "rowMusic", "SettingMusic", False)
    sound = switch_row("Settings.Sound", -220, "SOUND", "rowSound", "SettingSound", False)
    panel = image("Panel", (0, 0), (760, 600), (0.12, 0.14, 0.2, 0.97), object_id="settingsPanel", active=False,
                  raycast=True)
    panel["children"] = [text("Title", (0, 260), (600, 60), "SETTINGS", 40), camera, control, drag, sensitivity,
                         music, sound,
                         button("Settings.Close", (340, 260), (64, 64), "X", [bind("popupSettings", "Hide")],
                                colour=(0.85, 0.3, 0.3, 1))]
    root = {
        "name": "PopupSettings", "id": "popupSettings",
        "components": [stretch(), {"type": "PopupSettings", "PopupBase": "settingsAnimator",
                                   "SettingList": ["rowCamera", "rowControl", "rowSensitive", "rowMusic", "rowSound"]},
                       dict(g.popup_base("settingsPanel", "settingsOverlay", "Scale", 0.25), id="settingsAnimator")],
        "children": [g.overlay("settingsOverlay"), panel],
    }
    g.write(f"resources/ui/PopupSettings_{scene}.json", {"root": root})


def main():
    g.write("animators/Pupil.json", figure_controller(shooter=False))
    g.write("animators/PupilShooter.json", figure_controller(shooter=True))
    g.write("animators/PupilSlime.json", slime_controller())
    for index, (name, material) in enumerate(PUPILS):
        figure_template(name, material)
        variant(index, name, material)
    avatar_hubs()
    game_hud()
    settings_popup("Game", True)
    settings_popup("Menu", False)
    g.write("resources/ui/LosePopups.json", level_ui.lose_popups())
    if g.STALE:
        print("out of date (run tools/gen_avatar.py):\n  " + "\n  ".join(g.STALE))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
