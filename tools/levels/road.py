"""The courses of lessons 0 (Prison escape) and 1 (Parkour), one per monster, written by
tools/gen_content.py as content/resources/lessons/Lesson_<lesson>_<monster>.json.

Every course runs along +Z from its start point: platforms joined by jumps and drops, a solid
kill zone under every gap and one wide one under the whole course, coins along the way and a
chest on a side spur, a checkpoint before each hard part and the goal at the end. A monster's
course is drawn from its own seeded table; monster 0's is the easiest and monster 7's the
hardest, and inside a course the gaps widen towards the end. The prison adds walled yards with
patrolling guards, whose sight never reaches the lane the course means the pupil to take.

Jumps are sized against the pupil's reach: WALK_SPEED with a jump 1.2 high under 9.81 gravity
carries the body about 4.4 m over flat ground, so flat gaps stay below 2.4 m and rising ones
shrink with the rise (widest_gap()); the platform after a jump is long enough to come down on
(landing_length()). The first course of each lesson opens on a long level field, where the
controls are learnt. The scripted player's route of each course is written beside it, under
tests/play/data/routes/.
"""
import json
import math
import random

import gen_content as g
from gen_avatar import WALK_SPEED
from levels import watch

JUMP_HEIGHT = 1.2  # the pupil's WalkingCharacter jumpHeight
GRAVITY = 9.81
BODY_RADIUS = 0.35
JUMP_MARK = 0.5  # a jump's route point lies this far before the edge
# Slack in every jump: the scripted player takes off up to this far before the point (it counts
# a point reached 0.45 m short), and the body comes down this far inside the far edge.
TAKEOFF_SLACK = 0.6
LANDING_SLACK = 0.6
SKIN_MONSTERS = (1, 4, 6)  # Elderman, Wither, ZombiePig: the lessons with the skin pickup
KILL_DEPTH = 3.5  # how far below the lower edge of a gap its kill zone lies


def reach(rise):
    """Horizontal distance the body's centre covers in a running jump that lands `rise` higher."""
    v0 = math.sqrt(2 * GRAVITY * JUMP_HEIGHT)
    under = v0 * v0 - 2 * GRAVITY * rise
    if under < 0:
        return 0.0
    return WALK_SPEED * (v0 + math.sqrt(under)) / GRAVITY


def widest_gap(rise):
    """The widest edge-to-edge gap a course may ask for with that rise."""
    return reach(rise) - JUMP_MARK - TAKEOFF_SLACK - BODY_RADIUS - LANDING_SLACK


def touchdown(gap, rise):
    """How far past the far edge a jump from its route point comes down at the most."""
    return reach(rise) - gap - JUMP_MARK


def landing_length(gap, rise, wanted):
    """A platform after a jump long enough to come down on and to be standing before its own
    far edge: the scripted player, like a thumb, keeps the stick forward through the jump."""
    return r2(max(wanted, touchdown(gap, rise) + 1.7))


def lerp(a, b, t):
    return a + (b - a) * t


def r2(v):
    return round(v, 2)


def vec(*v):
    # Three places: the centre of two edges given to two places stays exact, so abutting
    # platforms meet with no sliver between them.
    return [round(x, 3) for x in v]


class Course:
    """The objects of one lesson resource and the scripted player's route through it."""

    def __init__(self, name):
        self.name = name
        self.children = []
        self.route = []
        self.counts = {}
        self.low = 0.0  # lowest platform top so far
        self.extent = [0.0, 0.0, 0.0, 0.0]  # min x, max x, min z, max z

    def unique(self, kind):
        n = self.counts.get(kind, 0)
        self.counts[kind] = n + 1
        return f"{kind}.{n}"

    def add(self, obj):
        self.children.append(obj)
        return obj

    def grow(self, x0, x1, z0, z1):
        e = self.extent
        self.extent = [min(e[0], x0), max(e[1], x1), min(e[2], z0), max(e[3], z1)]

    def go(self, x, y, z, jump=False, wait=0.0):
        point = {"at": vec(x, y, z), "jump": jump, "wait": wait}
        self.route.append(point)

    # ---- ground and walls

    def platform(self, x, z0, z1, width, top, material, kind="Platform", thickness=1.0):
        z0, z1 = r2(z0), r2(z1)
        self.low = min(self.low, top)
        self.grow(x - width / 2, x + width / 2, z0, z1)
        return self.add(g.box(self.unique(kind), vec(x, top - thickness / 2, (z0 + z1) / 2),
                              vec(width, thickness, z1 - z0), material, collider=True))

    def wall(self, x, z0, z1, width, bottom, height, material="wall"):
        return self.add(g.box(self.unique("Wall"), vec(x, bottom + height / 2, (z0 + z1) / 2),
                              vec(width, height, z1 - z0), material, collider=True))

    def kill_zone(self, x, z, width, length, top, name=None):
        """A solid, invisible volume whose touch kills: under a gap, or under the whole course."""
        name = name or self.unique("AreaDeath")
        mesh = name.replace(".", "") + "Mesh"
        return self.add({
            "name": name, "position": vec(x, top - 0.5, z), "scale": vec(width, 1, length),
            "components": [{"type": "engine.Renderer", "mesh": "Box", "material": "default", "id": mesh},
                           {"type": "engine.BoxCollider"}, {"type": "Item_AreaDeath", "Mesh": mesh}],
        })

    def start_field(self, length, width, material):
        """Open, level ground from the start point on: room to find the controls before the first hazard."""
        self.platform(0, -4, length, width, 0.0, material, kind="StartField")
        self.go(0, 0.0, 1.5)
        return length

    # ---- items

    @staticmethod
    def outline():
        # Revealed by the radar booster for the rest of the level.
        return {"type": "engine.Outline", "enabled": False, "colour": [1, 0.9, 0.3, 1], "width": 2}

    def coin(self, x, top, z, amount=1):
        return self.add({
            "name": self.unique("Coin"), "position": vec(x, top + 0.9, z),
            "components": [{"type": "engine.BoxCollider", "isTrigger": True, "size": [0.9, 1.6, 0.9]},
                           {"type": "Item_Coin", "Type": 0, "Amount": amount}],  # Type: 0 coin, 1 chest
            "children": [{"name": "Model", "rotation": [90, 0, 0], "scale": [0.6, 0.08, 0.6],
                          "components": [{"type": "engine.Renderer", "mesh": "Cylinder", "material": "coin"},
                                         self.outline()]}],
        })

    def coin_row(self, x0, z0, x1, z1, top, count):
        for i in range(count):
            t = (i + 0.5) / count
            self.coin(lerp(x0, x1, t), top, lerp(z0, z1, t))

    def chest(self, x, top, z, amount):
        return self.add({
            "name": self.unique("Chest"), "position": vec(x, top + 0.45, z),
            "components": [{"type": "engine.BoxCollider", "isTrigger": True, "size": [1.2, 1.2, 1.2]},
                           {"type": "Item_Coin", "Type": 1, "Amount": amount}],
            "children": [{"name": "Model", "scale": [0.9, 0.7, 0.7],
                          "components": [{"type": "engine.Renderer", "mesh": "Box", "material": "chest"},
                                         self.outline()]}],
        })

    def checkpoint(self, x, top, z):
        name = self.unique("CheckPoint")
        point, effect = f"{name}Point", f"{name}Effect"
        return self.add({
            "name": name, "position": vec(x, top + 1, z),
            "components": [{"type": "engine.BoxCollider", "isTrigger": True, "size": [2.4, 2, 1.2]},
                           {"type": "Item_CheckPoint", "Point": point, "Effect": effect}],
            "children": [
                {"name": "Point", "id": point, "position": [0, -1, 0.4]},
                g.box("Flag", [1.2, 0.5, 0], [0.15, 3, 0.15], "wood"),
                dict(g.box("Effect", [0, 0, 0], [0.5, 0.5, 0.5], "gold"), id=effect, active=False),
            ],
        })

    def hint(self, hint_id, x, top, z, width):
        """A hint volume across the way: walking in shows the heads-up display's hint hint_id."""
        return self.add({
            "name": self.unique("HintVolume"), "position": vec(x, top + 1, z),
            "components": [{"type": "engine.BoxCollider", "isTrigger": True, "size": vec(width, 2, 1)},
                           {"type": "Item_Tutorial_Trigger", "Id": hint_id}],
        })

    def skin(self, monster, x, top, z):
        return self.add({
            "name": "Item_Skin", "id": "skinPickup", "position": vec(x, top + 1, z),
            "components": [{"type": "engine.BoxCollider", "isTrigger": True, "size": [1.2, 2, 1.2]},
                           {"type": "Item_Skin", "Type": monster}],
            "children": [{"name": "Model", "scale": [0.6, 1.2, 0.6],
                          "components": [{"type": "engine.Renderer", "mesh": "Box",
                                          "material": f"monster_{g.PUPILS[monster][0].lower()}_skin"},
                                         self.outline()]}],
        })

    def goal(self, kind, x, top, z, width):
        self.add({
            "name": kind, "tag": "Finish", "position": vec(x, top + 1.25, z),
            "components": [{"type": "engine.BoxCollider", "isTrigger": True, "size": vec(width, 2.5, 1.5)},
                           {"type": kind}],
            "children": [
                g.box("PostLeft", vec(-width / 2 - 0.2, 0.25, 0), [0.4, 3, 0.4], "wood"),
                g.box("PostRight", vec(width / 2 + 0.2, 0.25, 0), [0.4, 3, 0.4], "wood"),
                {"name": "Banner", "position": [0, 1.85, 0], "scale": vec(width + 0.8, 0.4, 0.2),
                 "components": [{"type": "engine.Renderer", "mesh": "Box", "material": "gold"}, self.outline()]},
            ],
        })

    # ---- the route over a gap between two platforms

    def leap(self, lane, z_from, top_from, z_to, top_to):
        """A running jump along the lane from the edge at z_from to the platform from z_to on."""
        gap = z_to - z_from
        assert gap <= widest_gap(top_to - top_from) + 0.02, (self.name, gap, top_to - top_from)
        self.go(lane, top_from, z_from - JUMP_MARK, jump=True)
        # Beyond where the body comes down, so it counts as reached only on the ground.
        self.go(lane, top_to, z_to + max(1.0, touchdown(gap, top_to - top_from) + 0.55))

    def gap_zone(self, x, z_from, z_to, width, top):
        self.kill_zone(x, (z_from + z_to) / 2, width + 2, z_to - z_from + 1, top - KILL_DEPTH)

    def finish(self, root_type):
        x0, x1, z0, z1 = self.extent
        # The wide catch under everything: a fall off any side ends in a death, never a fall for ever.
        self.kill_zone((x0 + x1) / 2, (z0 + z1) / 2, x1 - x0 + 30, z1 - z0 + 30, self.low - 8, name="AreaDeath.Abyss")
        self.children.insert(0, {"name": "MonsterPosition", "id": "monsterPosition", "position": [0, 0, 0],
                                 "rotation": [0, 0, 0]})
        root = {"name": self.name, "components": [{"type": root_type, "MonsterPosition": "monsterPosition"}],
                "children": self.children}
        return root


def sky(colour):
    return {"name": "Sky", "components": [{"type": "engine.Sky", "colour": colour}]}


def title_text(text, x, z, top):
    return {"name": "Title", "position": vec(x, top + 4, z), "components": [{"type": "engine.WorldText", "text": text,
                                                                              "size": 0.6}]}


def with_skin_claim(root, monster):
    if monster in SKIN_MONSTERS:
        root["components"].append({"type": "Lesson_CheckSkinClaim", "Skin": "skinPickup",
                                   "Type": monster})  # MonsterType by number
    return root


# ---------------------------------------------------------------- lesson 1: parkour

def parkour(monster):
    """The start field, warm-up hops, a checkpoint, a climb of rising steps, a drop to the chest
    yard with the second checkpoint, then the hard run of narrow blocks whose gaps widen to the
    finish."""
    rng = random.Random(1100 + monster)
    d = monster / (g.MONSTER_COUNT - 1)
    c = Course(f"Lesson_1_{monster}")
    c.add(sky([0.5, 0.75, 0.95, 1]))
    field = 22.0 if monster == 0 else r2(rng.uniform(9.0, 12.0))
    z = c.start_field(field, 9.0, "wood")
    # Coins beside the straight line from the start, so a first run forward picks none by chance.
    c.coin_row(-3.2, 4, -3.2, field - 2, 0.0, 4)
    # The first course a new player runs teaches its moves where they are needed (the hints
    # of the heads-up display: walk, jump, the checkpoint's flag, the goal).
    teach = monster == 0
    if teach:
        c.hint(0, 0.0, 0.0, 1.5, 9.0)
        c.hint(1, -3.2, 0.0, field - 3.0, 9.0)
    c.go(-3.2, 0.0, 4.5)
    c.go(-3.2, 0.0, field - 1.0)
    state = {"z": z, "top": 0.0, "lane": -3.2}

    def hop(gap, length, width, rise, coins=1, material="wood"):
        z0 = state["z"] + gap
        top = r2(state["top"] + rise)
        length = landing_length(gap, top - state["top"], length)
        c.leap(state["lane"], state["z"], state["top"], z0, top)
        c.gap_zone(state["lane"], state["z"], z0, max(width, 3), min(state["top"], top))
        c.platform(state["lane"], z0, z0 + length, width, top, material)
        if coins:
            c.coin_row(state["lane"], z0 + 1.0, state["lane"], z0 + length - 0.3, top, coins)
        state.update(z=z0 + length, top=top)

    def sidestep(width):
        """Walks to another lane of the platform underfoot; the next one lines up with it."""
        state["lane"] = r2(state["lane"] + rng.uniform(-1, 1) * max(width / 2 - 0.5, 0))

    # Warm-up: three hops at one height.
    width = r2(lerp(3.0, 2.2, d))
    for i in range(3):
        hop(r2(lerp(1.0, 1.5, d) + 0.15 * i), r2(rng.uniform(3.0, 4.0)), width, 0.0, coins=2)
        sidestep(width)
    # A rest with the first checkpoint, before the climb.
    hop(r2(lerp(1.0, 1.4, d)), 5.0, 4.0, 0.0, coins=0, material="stone")
    c.checkpoint(state["lane"], state["top"], state["z"] - 3.5)
    if teach:
        c.hint(2, state["lane"], state["top"], state["z"] - 4.5, 4.0)

    # The climb: steps up, each a short gap higher.
    width = r2(lerp(2.6, 1.8, d))
    for i in range(3 + monster // 3):
        rise = r2(lerp(0.4, 0.7, d))
        hop(r2(min(lerp(0.9, 1.4, d) + 0.1 * i, widest_gap(rise))), r2(rng.uniform(2.4, 3.2)), width, rise)
        sidestep(width)

    # The drop: off the top step down to a wide yard, with the chest on a spur to one side.
    lane, top = state["lane"], state["top"]
    yard_top = r2(top - lerp(1.6, 2.6, d))
    side = rng.choice((-1, 1))
    yard_z0 = state["z"] + 1.0
    c.leap(lane, state["z"], top, yard_z0, yard_top)
    c.gap_zone(lane, state["z"], yard_z0, 3, yard_top)
    c.platform(lane, yard_z0, yard_z0 + 9, 6, yard_top, "stone", kind="Yard")
    spur_x = lane + side * 4.5
    c.platform(spur_x, yard_z0 + 2, yard_z0 + 5, 3, yard_top, "wood", kind="Spur")
    c.chest(spur_x + side * 0.5, yard_top, yard_z0 + 3.5, 10 + 5 * monster)
    c.go(spur_x + side * 0.5, yard_top, yard_z0 + 3.5)
    c.go(lane, yard_top, yard_z0 + 5.5)
    if monster in SKIN_MONSTERS:
        c.skin(monster, lane, yard_top, yard_z0 + 6.6)
    c.checkpoint(lane, yard_top, yard_z0 + 8.0)
    state.update(z=yard_z0 + 9, top=yard_top)

    # The hard run: narrow blocks, gaps widening to the end.
    blocks = 4 + monster // 2
    width = r2(lerp(2.0, 1.4, d))
    first, last = lerp(1.4, 2.0, d), lerp(1.8, 2.6, d)
    for i in range(blocks):
        rise = 0.3 if i < blocks - 1 and rng.random() < 0.3 else 0.0
        gap = r2(min(lerp(first, last, i / (blocks - 1)), widest_gap(rise)))
        hop(gap, r2(lerp(3.0, 2.2, d) - 0.1 * i), width, rise)
        sidestep(width)

    # The finish platform.
    hop(r2(lerp(1.4, 1.8, d)), 7.0, 5.0, 0.0, coins=0, material="gold")
    if teach:
        c.hint(3, state["lane"], state["top"], state["z"] - 6.0, 5.0)
    c.goal("Item_Finish", state["lane"], state["top"], state["z"] - 3.0, 3.0)
    c.go(state["lane"], state["top"], state["z"] - 2.5)
    c.add(title_text("Parkour", state["lane"], state["z"] - 3.0, state["top"]))
    return with_skin_claim(c.finish("Lesson_Position"), monster), c.route


# ---------------------------------------------------------------- lesson 0: prison escape

def guard(c, path, speed, view, half_angle):
    """A prison guard in the zombie's colours and a stone cap, patrolling its path (world points)."""
    name = c.unique("Guard")
    return c.add(watch.patrol_guard(name, name.replace(".", ""), [vec(*p) for p in path], speed, view, half_angle,
                                    "pupil_zombie", None, cap="stone", limbs="pupil_zombie"))


YARD_HALF = 5.5  # half the width of a prison yard
DOOR = 3.6       # the doorways' distance from the yard's middle, on the pupil's side


def end_wall(c, z, top, door_x):
    """A wall across a yard's end, open 2 m wide at door_x."""
    for lo, hi in ((-YARD_HALF - 0.5, door_x - 1.0), (door_x + 1.0, YARD_HALF + 0.5)):
        if hi - lo > 0.05:
            c.add(g.box(c.unique("Wall"), vec((lo + hi) / 2, top + 1.75, z), vec(hi - lo, 3.5, 0.5), "wall",
                        collider=True))


def yard(c, rng, d, z0, length, top, safe, guards, near_wall=True):
    """A walled yard: its guards patrol a lane on one side of the middle while the pupil's lane
    runs along the other, beyond the reach of their sight; crates between the lanes. Gives the
    route through it from the near doorway to the far one."""
    z1 = z0 + length
    door = safe * DOOR
    c.platform(0, z0, z1, 2 * YARD_HALF, top, "ground", kind="Yard")
    c.wall(-YARD_HALF - 0.25, z0, z1, 0.5, top, 3.5)
    c.wall(YARD_HALF + 0.25, z0, z1, 0.5, top, 3.5)
    for z in (z0, z1) if near_wall else (z1,):
        end_wall(c, z, top, door)
    lane = -safe * lerp(1.6, 1.2, d)
    span = (length - 3.0) / guards
    for i in range(guards):
        a = z0 + 1.5 + i * span
        guard(c, [(lane, top, a), (lane, top, a + span - (0.5 if guards > 1 else 0))],
              r2(lerp(1.4, 2.4, d) + 0.2 * i), r2(lerp(5.0, 6.5, d)), r2(lerp(30, 35, d)))
    crates = 2 + round(2 * d)
    for i in range(crates):
        cz = z0 + 2.5 + i * (length - 5.0) / max(crates - 1, 1)
        c.add(g.box(c.unique("Crate"), vec(safe * rng.uniform(1.7, 2.1), top + 0.6, cz), [1.2, 1.2, 1.2], "wood",
                    collider=True))
    c.go(door, top, z0 + 0.8)
    return z1, door


def prison(monster):
    """The cell hall, the inner yard with its guards, a broken walkway over the moat, the outer
    yard with more guards and the chest, a climb onto the outer wall and the jump down to the
    road outside, where the escape ends."""
    rng = random.Random(1000 + monster)
    d = monster / (g.MONSTER_COUNT - 1)
    c = Course(f"Lesson_0_{monster}")
    c.add(sky([0.55, 0.6, 0.68, 1]))
    top = 0.0
    safe = rng.choice((-1, 1))

    # The cell hall: level ground between the cell walls, its far end the inner yard's wall.
    hall = 22.0 if monster == 0 else r2(rng.uniform(9.0, 12.0))
    c.start_field(hall, 9.0, "stone")
    c.wall(-4.75, -4, hall, 0.5, top, 3)
    c.wall(4.75, -4, hall, 0.5, top, 3)
    c.wall(0, -4.5, -4, 10, top, 3)
    end_wall(c, hall, top, safe * DOOR)
    c.coin_row(safe * DOOR, 5, safe * DOOR, hall - 1, top, 3)
    c.go(safe * DOOR, top, 4.5)
    c.go(safe * DOOR, top, hall - 0.8)

    # Inner yard.
    z, door = yard(c, rng, d, hall, r2(lerp(12, 15, d)), top, safe, 1 + monster // 4, near_wall=False)
    c.coin_row(door, z - 9, door, z - 2, top, 3)
    c.go(door, top, z - 0.8)
    # A landing with the first checkpoint, then the broken walkway over the moat.
    c.platform(door, z, z + 5, 3, top, "stone", kind="Landing")
    c.checkpoint(door, top, z + 2.5)
    z += 5
    slabs = 3 + monster // 3
    width = r2(lerp(2.2, 1.5, d))
    for i in range(slabs):
        gap = r2(lerp(lerp(0.9, 1.3, d), lerp(1.3, 2.0, d), i / (slabs - 1)))
        length = landing_length(gap, 0, lerp(2.6, 1.8, d))
        c.leap(door, z, top, z + gap, top)
        c.gap_zone(door, z, z + gap, 3, top)
        c.platform(door, z + gap, z + gap + length, width, top, "wood", kind="Slab")
        c.coin(door, top, z + gap + length - 0.5)
        z = r2(z + gap + length)
    # The far bank, wide enough to cross to the outer yard's doorway.
    gap = r2(lerp(1.3, 2.0, d))
    c.leap(door, z, top, z + gap, top)
    c.gap_zone(door, z, z + gap, 3, top)
    z = r2(z + gap)
    c.platform(0, z, z + 5, 2 * YARD_HALF, top, "stone", kind="Bank")
    safe = -safe
    c.go(safe * DOOR, top, z + 4.2)
    z, door = yard(c, rng, d, z + 5, r2(lerp(13, 17, d)), top, safe, 1 + (monster + 2) // 4)
    # The chest waits in the far corner of the pupil's side; the skin pickup on the way to it.
    if monster in SKIN_MONSTERS:
        c.skin(monster, door, top, z - 6.0)
    c.go(door, top, z - 4.0)
    c.chest(safe * 4.6, top, z - 2.2, 15 + 5 * monster)
    c.go(safe * 4.6, top, z - 2.2)
    c.go(door, top, z - 0.8)

    # Beyond the yard, the second checkpoint and the climb onto the outer wall.
    c.platform(door, z, z + 4, 3, top, "stone", kind="Landing")
    c.checkpoint(door, top, z + 2)
    z += 4
    rise = r2(lerp(0.5, 0.7, d))
    for i in range(2):
        gap = r2(min(lerp(1.2, 1.5, d) + 0.1 * i, widest_gap(rise)))
        c.leap(door, z, top, z + gap, top + rise)
        c.gap_zone(door, z, z + gap, 3, top)
        top = r2(top + rise)
        length = landing_length(gap, rise, 2.4)
        c.platform(door, z + gap, z + gap + length, 2.4, top, "wall", kind="WallStep")
        c.coin(door, top, z + gap + length - 0.8)
        z = r2(z + gap + length)
    # Off the wall top, over the ditch and down to the road outside.
    road_top = r2(-lerp(0.0, 0.8, d))
    gap = r2(lerp(1.8, 2.6, d))  # the widest of the escape
    c.leap(door, z, top, z + gap, road_top)
    c.gap_zone(door, z, z + gap, 3, road_top)
    top = road_top
    z = r2(z + gap)
    c.platform(door, z, z + 8, 5, top, "ground", kind="Road")
    c.coin_row(door, z + 1.5, door, z + 4.5, top, 2)
    c.goal("Item_PrisonEscape_Finish", door, top, z + 5.5, 3.0)
    c.go(door, top, z + 6.0)
    c.add(title_text("Prison escape", door, z + 5.5, top))
    return with_skin_claim(c.finish("Lesson_PrisonEscape"), monster), c.route


def write_route(name, route):
    """The scripted player's route through a resource, a point a line."""
    text = "{\"route\": [\n" + ",\n".join(" " + json.dumps(p) for p in route) + "\n]}\n"
    g.write_text(f"{g.ROUTES}/{name}.json", text)


def main():
    """Writes the lesson resources of lessons 0 and 1 and the route of each."""
    for lesson_id, build in LESSONS.items():
        for monster in range(g.MONSTER_COUNT):
            root, route = build(monster)
            g.write(f"resources/lessons/Lesson_{lesson_id}_{monster}.json", {"root": root})
            write_route(root["name"], route)


LESSONS = {0: prison, 1: parkour}  # lesson id: its course
