"""Lesson 4 for every monster: the zombie lesson (even monsters) and the fight level (odd
monsters), with the enemies, effects and the fight panel they use.

Writes, under content/:
    resources/lessons/Lesson_4_<M>.json          one level per monster
    resources/lessons/base/Lesson_4_FightPanel.json  the fight objectives and TNT counter
    resources/enemies/Zombie.json, Chaser.json   the enemy templates
    resources/pools/vfx_tnt_explosion.json      the pooled blast of the safe zone
    animators/Zombie.json, Chaser.json           the enemies' pose clips
and the scripted player's routes beside the play tests (tests/play/data/routes/).

Each level is one row of ZOMBIE_LEVELS or FIGHT_LEVELS: the arena, its obstacles, the
enemies, the rewards and the route a player takes to win it. Rows get harder monster by
monster (more spawns or crates, faster enemies, longer arenas). check_level() refuses a row
whose route runs through an obstacle or misses a crate, so a level cannot be written that its
own route cannot walk.
"""
import math

# Layers: the pupil's bodies are on PLAYER_LAYER (what the enemies' reach probes look for),
# enemies on ENEMY_LAYER (what the gun's sight looks for). Walls and ground stay on 0.
PLAYER_LAYER = 3
ENEMY_LAYER = 8
# How far a route keeps from an obstacle's faces: the pupil's radius and a margin.
ROUTE_CLEARANCE = 0.6

WALL_HEIGHT = 3.0


# ---------------------------------------------------------------- level tables

# Zombie lessons. Spawners are (x, z, count, speed); side spawners stand against a side wall
# and face the middle. Crates are barricades (x, z, size x, size z) the zombies walk round.
# Route points are (x, z, wait seconds); the last point is where the pupil holds its ground
# while the gun, which looks where the camera looks (ahead, +z), clears the rest.
ZOMBIE_LEVELS = [
    {   # a yard with two graves and one barricade line with an open middle
        "monster": 0, "length": 36, "width": 20,
        "spawners": [(-5, 30, 2, 2.2), (5, 30, 2, 2.2)],
        "crates": [(-5, 21, 4, 1.2), (5, 21, 4, 1.2)],
        "walls": [],
        "coins": [(0, 4), (0, 7), (-3, 10), (3, 12)],
        "chest": (0, 14),
        "route": [(0, 4, 0), (0, 7, 1), (-3, 10, 0), (3, 12, 0), (0, 14, 0)],
        # Hiding behind the left barricade: it hides the zombies from the gun until they come
        # round its ends, beside the pupil and outside the gun's cone.
        "caught": [(-5, 19.7, 0)],
    },
    {   # three graves, a side grave, and barricades staggered so zombies weave through
        "monster": 2, "length": 40, "width": 22,
        "spawners": [(-6, 34, 3, 2.6), (6, 34, 2, 2.6), (-10.5, 28, 2, 2.6)],
        "crates": [(-4, 24, 3, 1.2), (4, 24, 3, 1.2), (0, 30, 2, 2), (7, 19, 2, 2)],
        "walls": [],
        "coins": [(0, 4), (2, 8), (-2, 11), (0, 13)],
        "chest": (0, 16),
        "route": [(0, 4, 0), (2, 8, 0), (-2, 11, 1), (0, 13, 0), (0, 16, 0)],
    },
    {   # four graves, two of them at the sides, an L-shaped wall before the far left one
        "monster": 4, "length": 44, "width": 24,
        "spawners": [(-7, 38, 3, 3.0), (7, 38, 3, 3.0), (-11.5, 30, 2, 3.0), (11.5, 30, 2, 3.0)],
        "crates": [(-5, 27, 3, 1.2), (5, 27, 3, 1.2), (0, 33, 2, 2), (-8, 20, 2, 2)],
        "walls": [(-5, 34, 4, 0.5), (-3.25, 35.75, 0.5, 3)],
        "coins": [(0, 4), (-4, 8), (4, 12), (0, 15)],
        "chest": (0, 19),
        "route": [(0, 4, 0), (-4, 8, 0), (4, 12, 1), (0, 15, 0), (0, 19, 0)],
    },
    {   # five graves, fast zombies, two L-shaped walls and a long barricade line
        "monster": 6, "length": 48, "width": 26,
        "spawners": [(-8, 42, 4, 3.3), (8, 42, 4, 3.3), (0, 44, 3, 3.4), (-12.5, 33, 2, 3.4), (12.5, 33, 2, 3.4)],
        "crates": [(-6, 30, 3, 1.2), (0, 31, 3, 1.2), (6, 30, 3, 1.2), (-9, 22, 2, 2), (9, 22, 2, 2)],
        "walls": [(-4, 38, 4, 0.5), (-2.25, 39.75, 0.5, 3), (4, 38, 4, 0.5), (2.25, 39.75, 0.5, 3)],
        "coins": [(0, 4), (-4, 8), (4, 12), (-2, 16), (2, 18)],
        "chest": (0, 21),
        "route": [(0, 4, 0), (-4, 8, 0), (4, 12, 0), (-2, 16, 1), (2, 18, 0), (0, 21, 0)],
    },
]

# Fight levels. The chasers start in a pen behind the start, whose front wall (at z = -4) they
# must walk round; TNT crates lie along the route; the safe zone (10 x 10) is at the far end
# and opens with the last crate. Crates are obstacles (x, z, size x, size z), walls likewise.
FIGHT_LEVELS = [
    {   # three TNT, two slow chasers, a few crates
        "monster": 1, "length": 40, "width": 24, "pen": 16,
        "chasers": [(-3, -8), (3, -8)], "speed": 1.8,
        "crates": [(0, 10, 3, 3), (-6, 22, 2, 2), (6, 16, 2, 2)],
        "walls": [],
        "tnt": [(-7, 12), (7, 22), (0, 27)],
        "zone": (0, 34),
        "coins": [(-4, 8), (2, 19)],
        "route": [(0, 3, 0), (-7, 12, 0), (-2, 17, 0), (7, 22, 0), (0, 27, 0), (0, 36, 0)],
        "caught": [(0, 0, 0)],
    },
    {   # four TNT, three chasers, an L-shaped wall to go round
        "monster": 3, "length": 46, "width": 26, "pen": 18,
        "chasers": [(-4, -8), (0, -9), (4, -8)], "speed": 2.1,
        "crates": [(0, 9, 3, 3), (-7, 28, 2, 2), (8, 32, 2, 2)],
        "walls": [(4, 20, 8, 0.5), (0.25, 23, 0.5, 6)],
        "tnt": [(-8, 10), (9, 16), (-5, 24), (5, 30)],
        "zone": (0, 40),
        "coins": [(0, 14), (-2, 18)],
        "route": [(0, 3, 0), (-8, 10, 0), (0, 14, 0), (9, 16, 0), (-2, 18, 0), (-5, 24, 0), (5, 30, 0),
                  (0, 34, 0), (0, 42, 0)],
    },
    {   # five TNT, four chasers, two L-shaped walls with crates in their pockets
        "monster": 5, "length": 52, "width": 28, "pen": 20,
        "chasers": [(-5, -8), (-2, -9), (2, -9), (5, -8)], "speed": 2.4,
        "crates": [(-2, 9, 2, 2), (4, 10, 2, 2), (6, 24, 3, 3), (-8, 38, 2, 2)],
        "walls": [(-6, 18, 8, 0.5), (-2.25, 21, 0.5, 6), (5, 34, 8, 0.5), (1.25, 37, 0.5, 6)],
        "tnt": [(-10, 12), (10, 16), (-6, 26), (10, 30), (-4, 36)],
        "zone": (0, 46),
        "coins": [(0, 15), (0, 32)],
        "route": [(0, 3, 0), (-10, 12, 0), (0, 15, 0), (10, 16, 0), (2, 19, 0), (0, 26, 0), (-6, 26, 0),
                  (10, 30, 0), (0, 32, 0), (-4, 36, 0), (-3, 41, 0), (0, 48, 0)],
    },
    {   # six TNT, five quick chasers, pockets behind two L-shaped walls, a long way round
        "monster": 7, "length": 58, "width": 30, "pen": 22,
        "chasers": [(-6, -8), (-3, -9), (0, -8), (3, -9), (6, -8)], "speed": 2.7,
        "crates": [(0, 8, 3, 3), (-9, 14, 2, 2), (-6, 26, 3, 3), (8, 40, 2, 2), (-10, 44, 2, 2)],
        "walls": [(5, 16, 8, 0.5), (1.25, 19, 0.5, 6), (-5, 34, 8, 0.5), (-1.25, 37, 0.5, 6)],
        "tnt": [(-11, 8), (11, 12), (6, 22), (-11, 28), (-6, 38), (10, 46)],
        "zone": (0, 52),
        "coins": [(-4, 11), (0, 25), (-5, 43)],
        "route": [(0, 3, 0), (-11, 8, 0), (-4, 11, 0), (11, 12, 0), (11, 18, 0), (6, 22, 0), (0, 25, 0),
                  (-3, 30, 0), (-11, 28, 0), (-12, 36, 0), (-6, 38, 0), (-5, 43, 0), (4, 44, 0), (10, 46, 0),
                  (3, 50, 0), (0, 54, 0)],
    },
]

# The enemies. Health and reward per kind; the level gives the speed (the spawner or an
# override of the chaser's agent). They wear the jointed texture sets of the pupils of their kind.
ZOMBIE = {"name": "Zombie", "material": "pupil_zombie", "health": 2, "reward": 5, "attack": 1.2, "speed": 2.5}
# Chasers are meant to be led into the safe zone: the gun, should it see one, needs a while.
CHASER = {"name": "Chaser", "material": "pupil_skeleton", "health": 12, "reward": 10, "attack": 1.5, "speed": 2.0}


# ---------------------------------------------------------------- checks

def segment_hits_box(a, b, box, clearance):
    """Whether the ground segment a-b passes within `clearance` of an axis-aligned box
    (x, z, size x, size z), by sampling it every 5 cm."""
    x, z, sx, sz = box
    hx, hz = sx / 2 + clearance, sz / 2 + clearance
    steps = max(1, int(math.dist(a, b) / 0.05))
    for i in range(steps + 1):
        t = i / steps
        px, pz = a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t
        if abs(px - x) < hx and abs(pz - z) < hz:
            return True
    return False


def check_level(name, level, route_key="route", start=(0, 0)):
    """Refuses a row whose route crosses an obstacle or leaves the arena, and (for the win
    route of a fight level) one that misses a TNT crate or ends outside the safe zone."""
    obstacles = level["crates"] + level["walls"]
    half = level["width"] / 2 - 0.5 - ROUTE_CLEARANCE
    points = [start] + [(x, z) for x, z, _ in level[route_key]]
    for a, b in zip(points, points[1:]):
        for box in obstacles:
            if segment_hits_box(a, b, box, ROUTE_CLEARANCE):
                raise SystemExit(f"{name}: the route {a} -> {b} runs through the obstacle {box}")
        if abs(b[0]) > half or b[1] > level["length"] - ROUTE_CLEARANCE:
            raise SystemExit(f"{name}: the route point {b} is outside the arena")
    if route_key == "route" and "tnt" in level:
        for tnt in level["tnt"]:
            if tuple(tnt) not in points:
                raise SystemExit(f"{name}: the route misses the TNT at {tnt}")
        zx, zz = level["zone"]
        end = points[-1]
        if abs(end[0] - zx) > 3 or abs(end[1] - zz) > 3:
            raise SystemExit(f"{name}: the route ends at {end}, not deep in the safe zone at {level['zone']}")


# ---------------------------------------------------------------- pieces

def solid(name, x, z, sx, sz, height, material, y=0.0):
    return {"name": name, "position": [x, y + height / 2, z], "scale": [sx, height, sz],
            "components": [{"type": "engine.Renderer", "mesh": "Box", "material": material},
                           {"type": "engine.BoxCollider"}]}


def arena(level, floor_material, back):
    """Floor from z = back to the far wall, walls all round."""
    width, length = level["width"], level["length"]
    far = length + 2
    depth = far - back
    middle = (far + back) / 2
    return [
        solid("Floor", 0, middle, width, depth, 1, floor_material, y=-1),
        solid("Wall.Left", -width / 2 - 0.5, middle, 1, depth, WALL_HEIGHT, "wall"),
        solid("Wall.Right", width / 2 + 0.5, middle, 1, depth, WALL_HEIGHT, "wall"),
        solid("Wall.Back", 0, back - 0.5, width + 2, 1, WALL_HEIGHT, "wall"),
        solid("Wall.Far", 0, far + 0.5, width + 2, 1, WALL_HEIGHT, "wall"),
    ]


def obstacles(level):
    parts = [solid(f"Crate.{i + 1}", x, z, sx, sz, 1.4, "wood") for i, (x, z, sx, sz) in enumerate(level["crates"])]
    parts += [solid(f"Barrier.{i + 1}", x, z, sx, sz, 2.0, "stone") for i, (x, z, sx, sz) in enumerate(level["walls"])]
    return parts


def rewards(level):
    parts = []
    for i, (x, z) in enumerate(level["coins"]):
        parts.append({"name": f"Coin.{i + 1}", "position": [x, 0.8, z], "scale": [0.6, 0.6, 0.12],
                      "components": [{"type": "engine.Renderer", "mesh": "Cylinder", "material": "coin"},
                                     {"type": "engine.SphereCollider", "isTrigger": True, "radius": 1.2},
                                     {"type": "Item_Coin", "Type": 0, "Amount": 1}]})
    if "chest" in level:
        x, z = level["chest"]
        parts.append({"name": "Chest", "position": [x, 0.4, z], "scale": [0.9, 0.8, 0.7],
                      "components": [{"type": "engine.Renderer", "mesh": "Box", "material": "chest"},
                                     {"type": "engine.BoxCollider", "isTrigger": True, "size": [1.6, 1.6, 1.6]},
                                     {"type": "Item_Coin", "Type": 1, "Amount": 10}]})
    return parts


def spawner(index, x, z, count, speed, half_width):
    """A grave the zombies climb out of, facing the middle of the arena: from the far wall
    towards -z, or from a side wall towards the middle."""
    side = abs(x) > half_width - 1.5
    if side:
        facing = [-1.0 if x > 0 else 1.0, 0.0]
    else:
        facing = [0.0, -1.0]
    spawn_at = [facing[0] * 1.4, 0, facing[1] * 1.4]
    sid = f"spawner{index}"
    return {
        "name": f"Spawner.{index + 1}", "id": sid, "position": [x, 0, z],
        "components": [{"type": "Item_SpawnEnemy", "SpawnPoint": f"spawnPoint{index}", "NumberSpawn": count,
                        "EnemySpeed": speed, "EnemyList": ["enemies/Zombie"]}],
        "children": [
            {"name": "Grave", "position": [0, 0.6, 0], "scale": [1.2, 1.2, 1.2] if side else [1.6, 1.2, 0.6],
             "components": [{"type": "engine.Renderer", "mesh": "Box", "material": "stone"},
                            {"type": "engine.BoxCollider"}]},
            {"name": "SpawnPoint", "id": f"spawnPoint{index}", "position": spawn_at},
        ],
    }, sid


def level_start(level, sky):
    """The level's resource name, once its routes are checked, and its sky and start point."""
    name = f"Lesson_4_{level['monster']}"
    check_level(name, level)
    if "caught" in level:
        check_level(name, level, "caught")
    return name, [{"name": "Sky", "components": [{"type": "engine.Sky", "colour": sky}]},
                  {"name": "StartPoint", "id": "start", "position": [0, 0, 0]}]


def zombie_level(g, level):
    name, children = level_start(level, [0.45, 0.35, 0.3, 1])
    children += arena(level, "stone", -6)
    children += obstacles(level)
    ids = []
    for i, (x, z, count, speed) in enumerate(level["spawners"]):
        part, sid = spawner(i, x, z, count, speed, level["width"] / 2)
        children.append(part)
        ids.append(sid)
    children += rewards(level)
    root = {"name": name,
            "components": [{"type": "Lesson_ZombieApocalypse", "SpawnList": ids},
                           {"type": "Lesson_Position", "MonsterPosition": "start"}],
            "children": children}
    g.write(f"resources/lessons/{name}.json", {"root": root})


def fight_level(g, level):
    name, children = level_start(level, [0.3, 0.28, 0.35, 1])
    children += arena(level, "ground", -12)
    # The pen's front wall: the chasers walk round its ends.
    children.append(solid("Pen", 0, -4, level["pen"], 0.5, 2.0, "stone"))
    children += obstacles(level)
    tnt_ids = []
    for i, (x, z) in enumerate(level["tnt"]):
        tnt_ids.append(f"tnt{i}")
        children.append({"name": f"Tnt.{i + 1}", "id": f"tnt{i}", "position": [x, 0.5, z],
                         "components": [{"type": "engine.Renderer", "mesh": "Box", "material": "tnt"},
                                        {"type": "engine.BoxCollider", "isTrigger": True, "size": [1.8, 1.8, 1.8]},
                                        {"type": "Item_Tnt"}]})
    enemy_ids = []
    for i, (x, z) in enumerate(level["chasers"]):
        enemy_ids.append(f"chaser{i}")
        children.append({"template": "enemies/Chaser", "name": f"Chaser.{i + 1}", "id": f"chaser{i}",
                         "position": [x, 0, z],
                         "overrides": [{"type": "engine.NavAgent", "speed": level["speed"]}]})
    zx, zz = level["zone"]
    children.append({"name": "SafeZone", "id": "safeZone", "active": False, "position": [zx, 0, zz],
                     "components": [{"type": "engine.BoxCollider", "isTrigger": True, "center": [0, 1.5, 0],
                                     "size": [10, 3, 10]},
                                    {"type": "Item_SafeZone"}],
                     "children": [{"name": "Plate", "position": [0, 0.02, 0], "scale": [10, 0.04, 10],
                                   "components": [{"type": "engine.Renderer", "mesh": "Box", "material": "glass"}]}]})
    children += rewards(level)
    children.append({"template": "lessons/base/Lesson_4_FightPanel", "name": "FightPanel"})
    root = {"name": name,
            "components": [{"type": "LevelFight", "SafeZone": "safeZone", "StevePosition": "start",
                            "EnemyList": enemy_ids, "TntList": tnt_ids}],
            "children": children}
    g.write(f"resources/lessons/{name}.json", {"root": root})


def route_file(g, name, points):
    route = [{"at": [x, 0, z], "jump": False, "wait": float(wait)} for x, z, wait in points]
    g.write(f"{g.ROUTES}/{name}.json", {"route": route})


# ---------------------------------------------------------------- enemies

def enemy_controller(arms_out):
    """Idle sways, Run swings the legs (a zombie holds its arms out, a chaser swings them),
    Attack lunges with both arms, Die falls on its back and stays."""
    from gen_avatar import keys, swing
    lap = 0.7
    arms = ([{"path": "Figure/ArmLeft", "rotation": keys((0, (-85, 0, 0)))},
             {"path": "Figure/ArmRight", "rotation": keys((0, (-85, 0, 0)))}] if arms_out else
            [swing("Figure/ArmLeft", 40, lap, -1), swing("Figure/ArmRight", 40, lap)])
    idle = [{"path": "Figure/Head", "rotation": keys((0, (0, -6, 0)), (1, (0, 6, 0)), (2, (0, -6, 0)))}]
    if arms_out:
        idle += arms
    run = [swing("Figure/LegLeft", 35, lap), swing("Figure/LegRight", 35, lap, -1),
           {"path": "Figure", "position": keys((0, (0, 0, 0)), (lap / 4, (0, 0.06, 0)), (lap / 2, (0, 0, 0)),
                                               (3 * lap / 4, (0, 0.06, 0)), (lap, (0, 0, 0)))}] + arms
    attack = [{"path": "Figure", "position": keys((0, (0, 0, 0)), (0.25, (0, 0, 0.4)), (0.6, (0, 0, 0)))},
              {"path": "Figure/ArmLeft", "rotation": keys((0, (-85, 0, 0)), (0.25, (-140, 0, 0)), (0.6, (-85, 0, 0)))},
              {"path": "Figure/ArmRight", "rotation": keys((0, (-85, 0, 0)), (0.25, (-140, 0, 0)), (0.6, (-85, 0, 0)))}]
    die = [{"path": "Figure", "rotation": keys((0, (0, 0, 0)), (0.6, (-90, 0, 0))),
            "position": keys((0, (0, 0, 0)), (0.6, (0, 0.15, 0)))}]
    return {
        "parameters": [],
        "states": [
            {"name": "Idle", "length": 2, "loop": True, "tracks": idle},
            {"name": "Run", "length": lap, "loop": True, "tracks": run},
            {"name": "Attack", "length": 0.6, "tracks": attack},
            {"name": "Die", "length": 1, "tracks": die},
        ],
        "defaultState": "Idle",
        "blend": 0.12,
        "transitions": [{"from": "Attack", "to": "Idle", "atEnd": True}],
    }


def enemy_template(g, kind):
    """A chasing enemy: a body on the enemy layer tagged "Enemy", its navigation agent, its
    reach probe (which looks for the pupil's layer only), its health and its hit burst. The
    body is a trigger volume: enemies crowd through one another and past the fallen (one
    killed in the safe zone stays where it died, in the way of the next), and the safe zone,
    the gun's sight and the probes all take trigger volumes."""
    from gen_avatar import figure
    name = kind["name"]
    root = {
        "name": name, "tag": "Enemy", "layer": ENEMY_LAYER,
        "components": [
            {"type": "engine.BoxCollider", "isTrigger": True, "center": [0, 0.9, 0], "size": [0.7, 1.8, 0.7]},
            {"type": "engine.NavAgent", "speed": kind["speed"], "acceleration": 16, "angularSpeed": 540,
             "stoppingDistance": 0.8, "radius": 0.35, "height": 1.8},
            {"type": "engine.Animator", "controller": name},
            {"type": "EnemyFight", "id": "fight", "CastAttack": "probe", "AttackTime": kind["attack"],
             "CoinReward": kind["reward"]},
            {"type": "EnemyTakeDamage", "Enemy": "fight", "Health": kind["health"], "HitEffect": "hit"},
        ],
        "children": [
            figure(name, kind["material"]),
            {"name": "Reach", "position": [0, 0.9, 0.35],
             "components": [{"type": "SphereCast", "id": "probe", "Radius": 0.75, "Mask": 1 << PLAYER_LAYER,
                             "IsDebug": False, "ColorDebug": [1, 0, 0, 1]}]},
            {"name": "HitEffect", "position": [0, 1.3, 0], "active": False,
             "components": [{"type": "engine.ParticleSystem", "id": "hit", "playOnAwake": False, "loop": False,
                             "duration": 0.2, "burstCount": 8, "lifetime": 0.35, "speed": 2.5, "spread": 1,
                             "gravity": 6, "size": 0.1, "colour": [0.75, 0.1, 0.1, 1]}]},
        ],
    }
    g.write(f"resources/enemies/{name}.json", {"root": root})


def effects(g):
    """The TNT blast the safe zone leaves where an enemy explodes, back in its pool after 1.5 s."""
    root = {"name": "vfx_tnt_explosion", "components": [
        {"type": "engine.ParticleSystem", "playOnAwake": True, "loop": False, "duration": 0.5, "burstCount": 40,
         "lifetime": 0.9, "speed": 6, "spread": 1, "gravity": 2, "size": 0.3, "colour": [1, 0.55, 0.1, 1]},
        {"type": "Explosion", "TimeDestroy": 1.5}]}
    g.write("resources/pools/vfx_tnt_explosion.json", {"root": root})


# ---------------------------------------------------------------- fight panel

def fight_panel(g):
    """The fight level's objectives on a canvas of its own: the TNT counter at the top, one
    panel per step (find the TNT, then lead the chasers into the safe zone), and a pointing
    hand over the counter for a new player."""
    def step(index, caption):
        o = {"name": f"Fight.Step{index}", "id": f"step{index}",
             "components": [g.rect((0, -175), (720, 56), [0.5, 1], [0.5, 1]),
                            {"type": "engine.Image", "sprite": "panel_black", "color": [1, 1, 1, 0.8],
                             "raycastTarget": False}],
             "children": [g.label(caption, 30)]}
        if index:
            o["active"] = False
        return o

    from levels.level_ui import text
    root = g.canvas([
        text("Fight.Counter", (0, -120), (600, 56), "FIND <color=green>0/0</color> TNT", 40, "tntText",
             anchor=[0.5, 1]),
        step(0, "FIND EVERY TNT CRATE"),
        step(1, "LEAD THE MONSTERS INTO THE SAFE ZONE"),
        {"name": "Fight.Hand", "id": "hand", "active": False,
         "components": [g.rect((260, -120), (72, 72), [0.5, 1], [0.5, 1]),
                        {"type": "engine.Image", "sprite": "arrow_left", "color": [1, 1, 1, 1],
                         "raycastTarget": False}]},
    ], name="FightPanel")
    root["components"].append({"type": "UI_Tutorial_Fight", "TxtNumberTnt": "tntText", "HandTutorial": "hand",
                               "TutorialList": ["step0", "step1"]})
    g.write("resources/lessons/base/Lesson_4_FightPanel.json", {"root": root})


# ---------------------------------------------------------------- entry

def generate(g):
    """Writes every file of lesson 4 through the scene generator `g` (its write and helpers)."""
    for kind, arms_out in ((ZOMBIE, True), (CHASER, False)):
        g.write(f"animators/{kind['name']}.json", enemy_controller(arms_out))
        enemy_template(g, kind)
    effects(g)
    fight_panel(g)
    for level in ZOMBIE_LEVELS:
        zombie_level(g, level)
    for level in FIGHT_LEVELS:
        fight_level(g, level)
    for level in ZOMBIE_LEVELS + FIGHT_LEVELS:
        name = f"Lesson_4_{level['monster']}"
        route_file(g, name, level["route"])
        if "caught" in level:
            route_file(g, name + ".caught", level["caught"])


# ---------------------------------------------------------------- the pupil's gun

def arm_gun(gun, key):
    """Makes a rig's gun mesh (shown only in lesson 4) the automatic gun: its sight looks
    ahead for enemies, walls hiding them; a shot sound and a muzzle flash at every hit."""
    gun["components"] += [
        {"type": "Zorvath.Framework.SightDetectSystem", "id": f"{key}Sight", "range": 16, "halfAngle": 60,
         "layerMask": 1 << ENEMY_LAYER, "lineOfSight": True, "obstacleMask": 1, "includeTriggers": True},
        {"type": "engine.AudioSource", "id": f"{key}Source", "playOnAwake": False},
        {"type": "Gun", "Sight": f"{key}Sight", "FireRate": 0.5, "MuzzleFlash": f"{key}Flash",
         "Source": f"{key}Source", "Clip": "sfx_shoot"},
    ]
    gun["children"] = [{"name": "MuzzleFlash", "position": [0, 0, 0.55], "active": False,
                        "components": [{"type": "engine.ParticleSystem", "id": f"{key}Flash", "playOnAwake": False,
                                        "loop": False, "duration": 0.08, "burstCount": 6, "lifetime": 0.12,
                                        "speed": 3, "spread": 0.4, "gravity": 0, "size": 0.08,
                                        "colour": [1, 0.9, 0.4, 1]}]}]
    return gun
