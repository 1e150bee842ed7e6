"""The watching lessons: lesson 2 (the squid game: the doll and its runners for the even
monsters, the glass bridge for the odd ones) and lesson 3 (Siren Head: patrol guards), one
resource per monster, with the animators of the runners, the guards and the doll and the
pooled effect of a runner's death.

Called from tools/gen_content.py with its writer. Every level runs along +Z from the start
point at the origin; the monster index sets the difficulty: a longer field, a bigger crowd and
a faster song; more bridge rows; more guards, walking faster.
"""
import math
import random

from gen_avatar import keys, swing  # the pupil's pose-clip helpers
from gen_content import MONSTER_COUNT

# The pupil walks 4.5 m/s in a capsule of radius 0.35 m; the sizes below keep its way clear of
# what must not touch it (a wrong pane beside a right one, a guard's cone from a waiting spot).


def _box(name, position, scale, material=None, collider=None, components=(), **extra):
    parts = []
    if material:
        parts.append({"type": "engine.Renderer", "mesh": "Box", "material": material})
    if collider is not None:
        c = {"type": "engine.BoxCollider"}
        if collider == "trigger":
            c["isTrigger"] = True
        parts.append(c)
    parts.extend(components)
    o = {"name": name, "position": [round(v, 3) for v in position], "scale": scale}
    if parts:
        o["components"] = parts
    o.update(extra)
    return o


def _sky(colour):
    return {"name": "Sky", "components": [{"type": "engine.Sky", "colour": colour}]}


# ---------------------------------------------------------------- figures and animators

def _person(material, head_material=None, height=1.0, limbs=None):
    """A blocky person facing +Z with its feet at the origin; limbs hang from pivots so the
    pose clips swing them. `height` scales the whole figure. `limbs`, a pupil's material,
    gives the head, arms and legs that pupil's own ("<limbs>_head", "_arm", "_leg") under a
    body of `material`, so a skin or a uniform still shows a face."""
    head = head_material or (limbs + "_head" if limbs else material)
    arm = limbs + "_arm" if limbs else material
    leg = limbs + "_leg" if limbs else material

    def part(name, position, scale, mat):
        return {"name": name, "position": position, "scale": scale,
                "components": [{"type": "engine.Renderer", "mesh": "Box", "material": mat}]}

    def pivot(name, position, child):
        return {"name": name, "position": position, "children": [child]}

    figure = {"name": "Figure", "children": [
        pivot("LegLeft", [-0.14, 0.75, 0], part("Mesh", [0, -0.37, 0], [0.24, 0.75, 0.24], leg)),
        pivot("LegRight", [0.14, 0.75, 0], part("Mesh", [0, -0.37, 0], [0.24, 0.75, 0.24], leg)),
        part("Body", [0, 1.07, 0], [0.56, 0.64, 0.3], material),
        pivot("ArmLeft", [-0.38, 1.36, 0], part("Mesh", [0, -0.3, 0], [0.18, 0.62, 0.18], arm)),
        pivot("ArmRight", [0.38, 1.36, 0], part("Mesh", [0, -0.3, 0], [0.18, 0.62, 0.18], arm)),
        pivot("Head", [0, 1.4, 0], part("Mesh", [0, 0.22, 0], [0.42, 0.44, 0.42], head)),
    ]}
    if height != 1.0:
        figure["scale"] = [height, height, height]
    return figure


def _run_tracks(lap):
    return [swing("Figure/LegLeft", 40, lap), swing("Figure/LegRight", 40, lap, -1),
            swing("Figure/ArmLeft", 45, lap, -1), swing("Figure/ArmRight", 45, lap),
            {"path": "Figure", "position": keys((0, (0, 0, 0)), (lap / 4, (0, 0.06, 0)), (lap / 2, (0, 0, 0)),
                                                 (3 * lap / 4, (0, 0.06, 0)), (lap, (0, 0, 0)))}]


def _footsteps(lap):
    return [{"time": round(lap / 4, 4), "operation": "FootStep"},
            {"time": round(3 * lap / 4, 4), "operation": "FootStep"}]


def _idle_tracks():
    return [{"path": "Figure/Head", "rotation": keys((0, (0, 0, 0)), (1, (0, 6, 0)), (2, (0, 0, 0)))},
            {"path": "Figure/ArmLeft", "rotation": keys((0, (0, 0, 3)), (1, (0, 0, 6)), (2, (0, 0, 3)))},
            {"path": "Figure/ArmRight", "rotation": keys((0, (0, 0, -3)), (1, (0, 0, -6)), (2, (0, 0, -3)))}]


def runner_animator():
    """A runner sprints with a footstep at each stride, falls flat when the doll catches it and
    stands breathing once it has arrived."""
    lap = 0.5
    die = [{"path": "Figure", "rotation": keys((0, (0, 0, 0)), (0.5, (90, 0, 0))),
            "position": keys((0, (0, 0, 0)), (0.5, (0, 0.15, 0)))},
           {"path": "Figure/ArmLeft", "rotation": keys((0, (0, 0, 0)), (0.5, (-170, 0, 15)))},
           {"path": "Figure/ArmRight", "rotation": keys((0, (0, 0, 0)), (0.5, (-170, 0, -15)))}]
    return {
        "states": [
            {"name": "Idle", "length": 2, "loop": True, "tracks": _idle_tracks()},
            {"name": "Run", "length": lap, "loop": True, "tracks": _run_tracks(lap), "events": _footsteps(lap)},
            {"name": "Die", "length": 1, "tracks": die},
        ],
        "defaultState": "Idle",
        "blend": 0.1,
    }


def guard_animator():
    """A guard jogs its round with a footstep at each stride; once it has caught the pupil it
    stands pointing at it."""
    lap = 0.7
    attack = [{"path": "Figure/ArmRight", "rotation": keys((0, (-90, 0, 0)), (0.3, (-100, 0, 0)), (0.6, (-90, 0, 0)))},
              {"path": "Figure/Head", "rotation": keys((0, (0, 0, 0)), (0.3, (-8, 0, 0)), (0.6, (0, 0, 0)))}]
    return {
        "states": [
            {"name": "Idle", "length": 2, "loop": True, "tracks": _idle_tracks()},
            {"name": "Run", "length": lap, "loop": True, "tracks": _run_tracks(lap), "events": _footsteps(lap)},
            {"name": "Attack", "length": 0.6, "loop": True, "tracks": attack},
        ],
        "defaultState": "Run",
        "blend": 0.15,
    }


def doll_animator():
    """The doll sways its head and arms to its song; its turns are tweens of its own object."""
    sing = [{"path": "Figure/Head", "rotation": keys((0, (0, 0, -8)), (0.75, (0, 0, 8)), (1.5, (0, 0, -8)))},
            {"path": "Figure/ArmLeft", "rotation": keys((0, (0, 0, 4)), (0.75, (0, 0, 12)), (1.5, (0, 0, 4)))},
            {"path": "Figure/ArmRight", "rotation": keys((0, (0, 0, -4)), (0.75, (0, 0, -12)), (1.5, (0, 0, -4)))}]
    return {"states": [{"name": "Sing", "length": 1.5, "loop": True, "tracks": sing}], "defaultState": "Sing"}


def explosion_effect():
    """What a caught runner leaves: a red burst, pooled as "pool_explosion_squid"."""
    return {"root": {"name": "pool_explosion_squid", "components": [
        {"type": "engine.ParticleSystem", "playOnAwake": True, "loop": False, "duration": 0.6, "burstCount": 24,
         "lifetime": 0.7, "speed": 4, "spread": 180, "gravity": 6, "size": 0.14, "colour": [0.85, 0.08, 0.1, 1]}]}}


# ---------------------------------------------------------------- level items

def _coin(name, at, amount=1):
    return {"name": name, "position": [round(v, 3) for v in at], "components": [
        {"type": "engine.SphereCollider", "radius": 0.5, "isTrigger": True},
        {"type": "Item_Coin", "Type": 0, "Amount": amount},
        {"type": "RotateItem", "axis": "Y", "speed": 3},
    ], "children": [_box("Mesh", [0, 0.6, 0], [0.5, 0.5, 0.1], "coin")]}


def _chest(name, at, amount):
    return {"name": name, "position": [round(v, 3) for v in at], "components": [
        {"type": "engine.BoxCollider", "center": [0, 0.4, 0], "size": [1.2, 0.8, 1.2], "isTrigger": True},
        {"type": "Item_Coin", "Type": 1, "Amount": amount},
    ], "children": [_box("Mesh", [0, 0.35, 0], [0.9, 0.7, 0.6], "chest")]}


def _checkpoint(name, at, width, depth, object_id):
    """A volume across the way; the pupil revives on its point, facing on along +Z."""
    return {"name": name, "position": [round(v, 3) for v in at], "components": [
        {"type": "engine.BoxCollider", "center": [0, 1, 0], "size": [width, 2, depth], "isTrigger": True},
        {"type": "Item_CheckPoint", "Point": f"{object_id}Point", "Effect": f"{object_id}Effect"},
    ], "children": [
        {"name": "Point", "id": f"{object_id}Point", "position": [0, 0.05, 0]},
        dict(_box("Effect", [0, 0.2, 0], [width, 0.1, 0.3], "gold"), id=f"{object_id}Effect", active=False),
        _box("Flag", [width / 2 - 0.2, 1.2, 0], [0.12, 2.4, 0.12], "gold"),
    ]}


def _kill_zone(name, at, size, object_id):
    return {"name": name, "position": [round(v, 3) for v in at], "components": [
        {"type": "engine.BoxCollider", "size": size},
        {"type": "engine.Renderer", "id": f"{object_id}Mesh", "mesh": "Box", "material": "tnt"},
        {"type": "Item_AreaDeath", "Mesh": f"{object_id}Mesh"},
    ]}


def _finish(at, width):
    """The finish volume, tagged "Finish" so that runners arriving stop there too, under a gate."""
    return {"name": "Finish", "tag": "Finish", "position": [round(v, 3) for v in at], "components": [
        {"type": "engine.BoxCollider", "center": [0, 1.5, 0], "size": [width, 3, 1], "isTrigger": True},
        {"type": "Item_Finish"},
    ], "children": [
        _box("PostLeft", [-width / 2 + 0.3, 1.5, 0], [0.4, 3, 0.4], "wood"),
        _box("PostRight", [width / 2 - 0.3, 1.5, 0], [0.4, 3, 0.4], "wood"),
        _box("Banner", [0, 3.1, 0], [width, 0.4, 0.2], "gold"),
        _box("Line", [0, 0.01, 0], [width, 0.02, 0.4], "gold"),
    ]}


def _title(text, at):
    return {"name": "Title", "position": at, "components": [{"type": "engine.WorldText", "text": text, "size": 0.6}]}


def _walled_field(floor, z_from, z_to, half_width, wall="stone", wall_height=1.2):
    """A floor from z_from to z_to, walls on both sides and at both ends."""
    length = z_to - z_from
    mid = (z_from + z_to) / 2
    w = 2 * half_width
    h = wall_height
    return [
        _box("Floor", [0, -0.5, mid], [w, 1, length], floor, collider="solid"),
        _box("WallLeft", [-half_width - 0.25, h / 2, mid], [0.5, h, length], wall, collider="solid"),
        _box("WallRight", [half_width + 0.25, h / 2, mid], [0.5, h, length], wall, collider="solid"),
        _box("WallBack", [0, h / 2, z_from - 0.25], [w + 1, h, 0.5], wall, collider="solid"),
        _box("WallFront", [0, h / 2, z_to + 0.25], [w + 1, h, 0.5], wall, collider="solid"),
    ]


# ---------------------------------------------------------------- lesson 2: the doll

# Per step of difficulty (even monster // 2): field length to the finish line, runners, the
# doll's pitch bounds. The song (5 s at pitch 1) shortens as the pitch grows each cycle.
DOLL_LEVELS = [
    (40, 12, [0.04, 0.08]),
    (46, 18, [0.06, 0.12]),
    (52, 24, [0.08, 0.16]),
    (58, 30, [0.1, 0.2]),
]
DOLL_START_PITCH = 0.9
DOLL_HALF_WIDTH = 9.0
RUNNER_SKINS = 20  # runners wear the hero skins, so the crowd is mixed


def _runner(index, at, speed):
    return {"name": f"Runner.{index}", "id": f"runner{index}", "position": [round(v, 3) for v in at],
            "components": [
                # A trigger: runners brush past the pupil rather than shove it, since a shove
                # during a watch would be a move the doll kills for.
                {"type": "engine.BoxCollider", "center": [0, 0.9, 0], "size": [0.5, 1.8, 0.5], "isTrigger": True},
                {"type": "engine.AudioSource", "playOnAwake": False},
                {"type": "engine.NavAgent", "speed": speed, "radius": 0.3, "acceleration": 12},
                {"type": "engine.Animator", "controller": "Runner"},
                {"type": "SquidHuman", "Speed": speed, "Box": f"runner{index}", "Source": f"runner{index}",
                 "Clip": f"sfx_man_death_{index % 5 + 1}"},
            ],
            "children": [_person(f"hero_skin_{index % RUNNER_SKINS}", limbs="pupil_steve")]}


def doll_lesson(monster):
    step = monster // 2
    length, runners, pitchs = DOLL_LEVELS[step]
    rng = random.Random(200 + monster)
    hw = DOLL_HALF_WIDTH
    children = [_sky([0.95, 0.78, 0.62, 1])]
    children += _walled_field("ground", -6, length + 14, hw, wall="wall", wall_height=2.5)
    children.append({"name": "StartPoint", "id": "start", "position": [0, 0, 0]})
    children.append(_box("StartLine", [0, 0.01, 1.5], [2 * hw, 0.02, 0.3], "stone"))
    children.append(_finish([0, 0, length], 2 * hw))

    # The runners' goals lie past the line, off the pupil's lane.
    finish_x = [-7.5, -5.5, -3.5, 3.5, 5.5, 7.5]
    points = [{"name": f"FinishPoint.{i}", "id": f"finishPoint{i}", "position": [x, 0, length + 3]}
              for i, x in enumerate(finish_x)]
    children.append({"name": "FinishPoints", "children": points})

    # The crowd starts on both sides of the pupil's lane, a few rows deep.
    crowd = []
    lanes = (-8, -7, -6, -5, -4, -3, 3, 4, 5, 6, 7, 8)
    for i in range(runners):
        x = lanes[i % len(lanes)] + rng.uniform(-0.3, 0.3)
        z = -1.5 * (i // len(lanes)) + rng.uniform(-0.3, 0.3)
        crowd.append(_runner(i, [x, 0, z], round(rng.uniform(2.6, 3.4), 2)))
    children.append({"name": "Runners", "children": crowd})

    # The doll stands past the finish with its back to the field; its sight, on a child of its
    # own, turns with it. It sees through the crowd, so nobody hides behind a runner, and it sees
    # the runners' trigger boxes.
    doll_z = length + 9
    children.append(_box("Pedestal", [0, 0.4, doll_z], [3, 0.8, 3], "wood", collider="solid"))
    children.append({"name": "Doll", "id": "doll", "position": [0, 0.8, doll_z], "components": [
        {"type": "engine.AudioSource", "pitch": DOLL_START_PITCH, "playOnAwake": False},
        {"type": "engine.Animator", "controller": "Doll"},
        {"type": "Doll", "Pitchs": pitchs, "Sign": "sign", "Source": "doll", "Clip": "sfx_doll_song"},
    ], "children": [
        _person("gold", head_material="wood", height=2.2),
        {"name": "Sign", "id": "sign", "active": False, "position": [0, 3.2, 0], "components": [
            {"type": "Zorvath.Framework.SightDetectSystem", "range": length + 20, "halfAngle": 70,
             "lineOfSight": False, "includeTriggers": True}]},
    ]})
    children.append(_box("Tree", [0, 3, doll_z + 3], [1.2, 6, 1.2], "wood"))

    # Coins along the pupil's lane between the song's stops, and a chest before the line.
    coins = [_coin(f"Coin.{i}", [0, 0, z]) for i, z in enumerate(range(6, length - 4, 6))]
    coins.append(_chest("Chest", [0, 0, length - 3], 5 + 2 * step))
    children.append({"name": "Coins", "children": coins})
    children.append(_title("Squid Game", [0, 4, length]))

    root = {"name": f"Lesson_2_{monster}", "components": [
        {"type": "Lesson_SquidGame", "Doll": "doll", "MonsterPosition": "start",
         "FinishPointList": [f"finishPoint{i}" for i in range(len(finish_x))]}], "children": children}
    return {"root": root}


# ---------------------------------------------------------------- lesson 2: the glass bridge

GLASS_ROWS = [5, 7, 9, 11]
PANE = 2.0         # a pane's side
LANE_GAP = 0.5     # between the two panes of a row
BEAM = 1.2         # the stone beam between two rows
BRIDGE_FROM = 3.0  # where the first row starts
PANE_X = (PANE + LANE_GAP) / 2
CHECKPOINT_EVERY = 2  # rows


def bridge_end(layout):
    """Where the last row of a bridge ends."""
    return BRIDGE_FROM + len(layout) * (PANE + BEAM) - BEAM


def bridge_layout(monster):
    """The rows of a bridge: (z of the row's centre, side of the right pane: -1 left, 1 right),
    and the z of the beam after each row but the last."""
    rows = GLASS_ROWS[monster // 2]
    rng = random.Random(300 + monster)
    pitch = PANE + BEAM
    layout = []
    for i in range(rows):
        centre = BRIDGE_FROM + i * pitch + PANE / 2
        layout.append((round(centre, 3), rng.choice((-1, 1))))
    beams = [round(BRIDGE_FROM + i * pitch + PANE + BEAM / 2, 3) for i in range(rows - 1)]
    return layout, beams


def glass_lesson(monster):
    layout, beams = bridge_layout(monster)
    end = bridge_end(layout)
    width = 2 * PANE + LANE_GAP
    children = [_sky([0.62, 0.72, 0.9, 1])]
    # The start and the finish platforms, and the stone beams between the rows.
    children.append(_box("StartPlatform", [0, -0.5, (BRIDGE_FROM - 6) / 2], [8, 1, BRIDGE_FROM + 6], "stone",
                         collider="solid"))
    children.append(_box("FinishPlatform", [0, -0.5, end + 5], [8, 1, 10], "stone", collider="solid"))
    children.append(_box("StartWall", [0, 0.6, -6.25], [8, 1.2, 0.5], "wall", collider="solid"))
    children.append(_box("FinishWall", [0, 0.6, end + 10.25], [8, 1.2, 0.5], "wall", collider="solid"))
    children.append({"name": "StartPoint", "id": "start", "position": [0, 0, 0]})
    children.append({"name": "Beams", "children": [
        _box(f"Beam.{i}", [0, -0.2, z], [width, 0.4, BEAM], "stone", collider="solid") for i, z in enumerate(beams)]})

    # Each row: one pane that holds and one that breaks, both kinematic until the pupil lands.
    panes = []
    for i, (z, side) in enumerate(layout):
        for s, label in ((-1, "Left"), (1, "Right")):
            panes.append({"name": f"Pane.{i}.{label}", "position": [s * PANE_X, -0.1, z], "components": [
                {"type": "engine.Renderer", "mesh": "Box", "material": "glass"},
                {"type": "engine.BoxCollider"},
                {"type": "engine.Rigidbody", "isKinematic": True},
                {"type": "ItemSquidGlass", "IsDrop": s != side},
            ], "scale": [PANE, 0.2, PANE]})
    children.append({"name": "Panes", "children": panes})

    # Checkpoints on every other beam; coins on the beams between them.
    checkpoints, coins = [], []
    for i, z in enumerate(beams):
        if (i + 1) % CHECKPOINT_EVERY == 0:
            checkpoints.append(_checkpoint(f"CheckPoint.{len(checkpoints)}", [0, 0, z], width, BEAM,
                                           f"checkpoint{len(checkpoints)}"))
        else:
            coins.append(_coin(f"Coin.{len(coins)}", [0, 0, z], 2))
    coins.append(_chest("Chest", [0, 0, end + 3], 6 + 2 * (monster // 2)))
    children.append({"name": "CheckPoints", "children": checkpoints})
    children.append({"name": "Coins", "children": coins})

    # Far below: the kill zone that ends a fall through a broken pane or off the side.
    span = end - BRIDGE_FROM + 8
    children.append(_kill_zone("Chasm", [0, -14, BRIDGE_FROM + span / 2 - 4], [40, 1, span + 20], "chasm"))
    children.append(_finish([0, 0, end + 6], 8))
    children.append(_title("Squid Game", [0, 4, end + 6]))

    root = {"name": f"Lesson_2_{monster}", "components": [
        {"type": "Lesson_SquidGame_GlassBridge", "MonsterPosition": "start"}], "children": children}
    return {"root": root}


# ---------------------------------------------------------------- lesson 3: Siren Head

# Guards walk back and forth across the way along x, looking where they walk. From a waiting
# spot WAIT metres before a guard's line the pupil is out of its cone wherever the guard is;
# once the guard has passed the middle walking away, the pupil has the guard's walk to the far
# end (at least 2.6 s at the fastest guard) to get past the line and out of its cone again,
# which reaches GUARD_END * tan(GUARD_HALF_ANGLE), about 3.5 m, either side of it (2 s walk).
GUARD_HALF_ANGLE = 30
GUARD_RANGE = 8
GUARD_END = 6.0       # a guard's path runs from -GUARD_END to GUARD_END
SIREN_HALF_WIDTH = 7.5
POST_SPACING = 15.0
FIRST_POST = 10.0
WAIT = 5.0


def siren_layout(monster):
    """The guards' lines (z) and their speeds: more guards for later monsters, each faster
    than the one before it."""
    posts = 2 + monster // 2
    lines = [FIRST_POST + i * POST_SPACING for i in range(posts)]
    return lines, [round(1.2 + 0.06 * monster + 0.08 * i, 2) for i in range(posts)]


def siren_pits(monster, lines):
    """The middles of the pits between the guards' lines, from the third monster on."""
    return [lines[i] + POST_SPACING / 2 for i in range(len(lines) - 1)] if monster >= 2 else []


def patrol_guard(name, key, path, speed, view, half_angle, material="stone", head_material="wall", cap=None, limbs=None):
    """A patrol guard going back and forth along its path (world points), looking where it
    walks, with the ground its sight watches drawn faintly ahead of it so a player can read it.
    `key` prefixes the ids its guard component refers to; `cap`, a material, puts a cap on it;
    `limbs` is as for _person."""
    figure = _person(material, head_material, limbs=limbs)
    if cap:
        head = next(c for c in figure["children"] if c["name"] == "Head")
        head["children"].append(_box("Cap", [0, 0.5, 0.04], [0.48, 0.12, 0.52], cap))
    cone = _box("SightCone", [0, 0.02, 0.2 + view / 2], [round(view * math.tan(math.radians(half_angle)), 3), 0.02, view],
                "glass")
    return {"name": name, "position": path[0], "components": [
        {"type": "engine.SplineFollower", "id": f"{key}Follow", "points": path, "speed": speed,
         "loopMode": "PingPong", "faceDirection": True},
        {"type": "engine.Animator", "controller": "Guard"},
        {"type": "Enemy_Police", "Follow": f"{key}Follow", "Sight": f"{key}Sight", "Eye": f"{key}Eye"},
    ], "children": [
        figure,
        {"name": "Sight", "position": [0, 1.6, 0.2], "components": [
            {"type": "Zorvath.Framework.SightDetectSystem", "id": f"{key}Sight", "range": view,
             "halfAngle": half_angle, "lineOfSight": True}]},
        dict(_box("Eye", [0, 2.25, 0], [0.3, 0.3, 0.3], "tnt"), id=f"{key}Eye", active=False),
        cone,
    ]}


def _guard(index, z, speed, reverse):
    ends = [[-GUARD_END, 0, z], [GUARD_END, 0, z]]
    if reverse:
        ends.reverse()
    return patrol_guard(f"Guard.{index}", f"guard{index}", ends, speed, GUARD_RANGE, GUARD_HALF_ANGLE)


def siren_lesson(monster):
    lines, speeds = siren_layout(monster)
    hw = SIREN_HALF_WIDTH
    last = lines[-1]
    finish_z = last + 9
    children = [_sky([0.22, 0.25, 0.33, 1])]
    # The ground, cut by a pit between the guards' lines from the third monster on; a plank
    # bridges it on the pupil's lane.
    pits = siren_pits(monster, lines)
    pit_depth = 3.0
    far = finish_z + 6
    edges = [-6.0]
    for p in pits:
        edges += [p - pit_depth / 2, p + pit_depth / 2]
    edges.append(far)
    for i in range(0, len(edges), 2):
        a, b = edges[i], edges[i + 1]
        children.append(_box(f"Ground.{i // 2}", [0, -0.5, (a + b) / 2], [2 * hw, 1, b - a], "ground",
                             collider="solid"))
    children += [
        _box("WallLeft", [-hw - 0.25, 1, (far - 6) / 2], [0.5, 2, far + 6], "stone", collider="solid"),
        _box("WallRight", [hw + 0.25, 1, (far - 6) / 2], [0.5, 2, far + 6], "stone", collider="solid"),
        _box("WallBack", [0, 1, -6.25], [2 * hw + 1, 2, 0.5], "stone", collider="solid"),
        _box("WallFront", [0, 1, far + 0.25], [2 * hw + 1, 2, 0.5], "stone", collider="solid"),
    ]
    for i, p in enumerate(pits):
        children.append(_box(f"Plank.{i}", [0, -0.15, p], [1.6, 0.3, pit_depth + 0.4], "wood", collider="solid"))
        children.append(_kill_zone(f"Pit.{i}", [0, -5, p], [2 * hw, 1, pit_depth], f"pit{i}"))
    children.append({"name": "StartPoint", "id": "start", "position": [0, 0, 0]})

    # Guards: alternate lines start from opposite ends.
    children.append({"name": "Guards", "children": [_guard(i, z, speeds[i], i % 2 == 1) for i, z in enumerate(lines)]})

    # A checkpoint past each line but the last, out of that guard's cone; coins on the waiting
    # spots and on the planks.
    checkpoints = [_checkpoint(f"CheckPoint.{i}", [0, 0, z + WAIT - 0.8], 2 * hw, 0.6, f"checkpoint{i}")
                   for i, z in enumerate(lines[:-1])]
    children.append({"name": "CheckPoints", "children": checkpoints})
    coins = [_coin(f"Coin.{i}", [0, 0, z - WAIT - 1.5]) for i, z in enumerate(lines)]
    coins += [_coin(f"PlankCoin.{i}", [0, 0, p], 3) for i, p in enumerate(pits)]
    coins.append(_chest("Chest", [0, 0, finish_z - 3], 6 + monster))
    children.append({"name": "Coins", "children": coins})

    # Siren Head looms over the wall, and sounds now and then.
    children.append({"name": "SirenHead", "position": [hw + 6, 0, finish_z / 2],
                     "rotation": [0, -90, 0], "components": [{"type": "SirenHead"}],
                     "children": [_person("wall", head_material="stone", height=4.0),
                                  _box("Horn", [0, 8.4, 0.5], [1.6, 0.5, 0.5], "stone")]})
    children.append(_finish([0, 0, finish_z], 2 * hw))
    children.append(_title("Siren Head", [0, 4, finish_z]))

    root = {"name": f"Lesson_3_{monster}", "components": [
        {"type": "Lesson_Position", "MonsterPosition": "start"}], "children": children}
    return {"root": root}


# ---------------------------------------------------------------- the play tests' routes

# The scripted player's routes, test data beside the play tests: where a player would walk to
# win each level (the bridge's routes know the right panes), and one route per kind that loses.

def _point(x, z, **extra):
    return dict({"at": [round(x, 3), 0, round(z, 3)]}, **extra)


def doll_route(monster):
    """Straight up the lane in short legs, so each leg is walked between two watches; the test
    holds the pupil still while the doll looks."""
    length = DOLL_LEVELS[monster // 2][0]
    return [_point(0, z) for z in range(5, length, 5)] + [_point(0, length + 2)]


def glass_route(monster, wrong_row=None):
    """Beam to beam over the right pane of each row; with `wrong_row`, onto that row's wrong
    pane instead, where the walk ends."""
    layout, beams = bridge_layout(monster)
    route = [_point(0, BRIDGE_FROM - 0.8)]
    for i, (z, side) in enumerate(layout):
        if i == wrong_row:
            route.append(_point(-side * PANE_X, z, wait=5.0))  # and stand there as it gives way
            return route
        route.append(_point(side * PANE_X, z))
        if i < len(beams):
            route.append(_point(0, beams[i]))
    end = bridge_end(layout)
    return route + [_point(0, end + 3), _point(0, end + 7)]


def siren_route(monster):
    """To the waiting spot before each guard's line, over it, and on over the planks. The
    test stands the pupil on a waiting spot until the guard has passed the middle walking
    away."""
    lines, _ = siren_layout(monster)
    pits = siren_pits(monster, lines)
    zs = sorted([z - WAIT for z in lines] + [z + WAIT - 0.8 for z in lines[:-1]] +
                [p + d for p in pits for d in (-2.2, 2.2)])
    return [_point(0, z) for z in zs] + [_point(0, lines[-1] + 5), _point(0, lines[-1] + 11)]


def siren_lose_route(monster):
    """Into the first guard's line, to stand there until it comes."""
    lines, _ = siren_layout(monster)
    return [_point(0, lines[0] - WAIT), _point(0, lines[0], wait=30.0)]


def doll_lose_route(monster):
    """Straight to the line, as if there were no doll."""
    length = DOLL_LEVELS[monster // 2][0]
    return [_point(0, length + 2)]


# ---------------------------------------------------------------- writing

def generate(write, routes):
    """Writes the watching lessons, their animators, the runner's death effect and the play
    tests' routes (under `routes`, a folder the writer takes)."""
    write("animators/Runner.json", runner_animator())
    write("animators/Guard.json", guard_animator())
    write("animators/Doll.json", doll_animator())
    write("resources/pools/pool_explosion_squid.json", explosion_effect())
    for monster in range(MONSTER_COUNT):
        lesson = doll_lesson(monster) if monster % 2 == 0 else glass_lesson(monster)
        route = doll_route(monster) if monster % 2 == 0 else glass_route(monster)
        write(f"resources/lessons/Lesson_2_{monster}.json", lesson)
        write(f"{routes}/Lesson_2_{monster}.json", {"route": route})
        write(f"resources/lessons/Lesson_3_{monster}.json", siren_lesson(monster))
        write(f"{routes}/Lesson_3_{monster}.json", {"route": siren_route(monster)})
    # The losing walks: into the doll's watch, onto a wrong pane past the first checkpoint,
    # into a guard's sight.
    write(f"{routes}/Lesson_2_0_Lose.json", {"route": doll_lose_route(0)})
    write(f"{routes}/Lesson_2_1_Lose.json", {"route": glass_route(1, wrong_row=CHECKPOINT_EVERY)})
    write(f"{routes}/Lesson_3_0_Lose.json", {"route": siren_lose_route(0)})
