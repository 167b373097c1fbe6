"""The rescue helicopter and its rope, and the cabin the player rides in on helicopter missions.

The helicopter is a rigged model: `HeliFlight` carries the whole craft (the rescue's prefab has an object of that
name too, which the clips move, so that the rope's door flies with it), `HeliRotor` and `HeliTailRotor` spin. Its
clips are the rescue's: the arrival from down the street to a hover with the door straight over the pick-up point, the
hover, and the pull-up, with the events that drive the rescue. The rope is a static model hanging from its top,
its grab point `rope/Rope/Bone_18` at the bottom.
"""
import math

from ambient_occlusion import bake_ambient_occlusion
from mesh import merge
from model import Model, Node
from primitives import box, limb
from rig import Clip, Skeleton
from skinning import bind_rigid

HULL = (0.16, 0.30, 0.22)
DARK = (0.10, 0.11, 0.13)
STEEL = (0.42, 0.45, 0.48)
AZURE = (0.25, 1.0, 0.99)
GOLD = (0.99, 0.91, 0.01)
RED = (1.0, 0.18, 0.12)
ROPE = (0.55, 0.45, 0.30)
KNOT = (0.42, 0.33, 0.21)

ROTOR = (0.0, 1.55, 0.2)
TAIL_ROTOR = (0.35, 1.05, -6.4)
# Where the rope hangs from, in the craft's frame: the open right-hand door.
DOOR = (1.25, -0.45, 0.5)
# Where the craft hovers over the pick-up point: the door straight above it.
HOVER = (-DOOR[0], 9.2, -DOOR[2])
ROPE_LENGTH = 7.15
ARRIVE_TIME = 9.0
PULL_UP_TIME = 4.0


def skeleton():
    s = Skeleton()
    s.add("HeliFlight", None, (0.0, 0.0, 0.0))
    s.add("HeliRotor", "HeliFlight", ROTOR)
    s.add("HeliTailRotor", "HeliFlight", TAIL_ROTOR)
    return s


def mesh():
    cabin = box((2.2, 1.9, 4.2), (0, 0.35, 0.4), HULL, bevel=0.35)
    nose = limb((0, 0.2, 2.4), (0, 0.0, 3.6), 0.95, 0.45, HULL, sides=8)
    glass = box((1.8, 0.9, 1.2), (0, 0.75, 2.4), AZURE, bevel=0.2, glow=AZURE)
    boom = limb((0, 0.6, -1.6), (0, 1.0, -6.2), 0.45, 0.2, HULL, sides=8)
    fin = box((0.14, 1.3, 0.9), (0, 1.5, -6.2), HULL, bevel=0.04)
    tailplane = box((2.0, 0.1, 0.6), (0, 1.0, -5.6), HULL)
    skids = [limb((x, -1.05, -1.2), (x, -1.05, 2.0), 0.07, 0.07, STEEL, sides=5) for x in (-1.0, 1.0)]
    struts = [limb((x, -1.05, z), (x * 0.9, -0.5, z), 0.05, 0.05, STEEL, sides=5) for x in (-1.0, 1.0) for z in (-0.6, 1.2)]
    door = box((0.05, 1.2, 1.3), (1.12, 0.15, 0.5), DARK)
    light = box((0.18, 0.12, 0.18), (0, -0.7, 3.0), GOLD, glow=GOLD)
    beacon = box((0.14, 0.14, 0.14), (0, 1.75, -6.4), RED, glow=RED)
    mast = limb((0, 1.2, 0.2), ROTOR, 0.14, 0.12, STEEL, sides=6)
    body = merge([cabin, nose, glass, boom, fin, tailplane, door, light, beacon, mast] + skids + struts)
    rotor = merge([box((0.3, 0.05, 5.6), ROTOR, DARK), box((5.6, 0.05, 0.3), ROTOR, DARK),
                   limb((ROTOR[0], ROTOR[1] - 0.12, ROTOR[2]), (ROTOR[0], ROTOR[1] + 0.1, ROTOR[2]), 0.22, 0.18,
                        STEEL, sides=8)])
    tail = merge([box((0.05, 1.4, 0.14), TAIL_ROTOR, DARK), box((0.05, 0.14, 1.4), TAIL_ROTOR, DARK)])
    parts = [bind_rigid(bake_ambient_occlusion(body, radius=0.3), "HeliFlight"), bind_rigid(rotor, "HeliRotor"),
             bind_rigid(tail, "HeliTailRotor")]
    return merge(parts)


def _spin(clip, turns_per_second):
    steps = max(3, int(clip.duration * turns_per_second * 3))
    clip.rotate_by("HeliRotor", lambda f: (0, 360 * turns_per_second * clip.duration * f, 0), steps)
    clip.rotate_by("HeliTailRotor", lambda f: (360 * turns_per_second * 1.5 * clip.duration * f, 0, 0), steps * 2)


def _ease_out(f):
    return 1 - (1 - f) ** 2


def arrive_clip():
    """From low over the far end of the street, in front of the player, to the hover over the pick-up point, nose down
    while it flies, then the rope. It comes in low over the square, under the roofs where the player looking down
    the street sees it, and climbs to the hover as it stops."""
    c = Clip("HelicopterArrive", ARRIVE_TIME + 1.0, loop=False)
    start = (HOVER[0] - 4.0, HOVER[1] - 3.0, HOVER[2] - 35.0)

    def place(f):
        t = min(1.0, f * c.duration / ARRIVE_TIME)
        k = _ease_out(t)
        x, y, z = (a + (b - a) * k for a, b in zip(start, HOVER))
        return (x, y + 0.15 * math.sin(f * c.duration * 2.2) * t, z)

    def attitude(f):
        t = min(1.0, f * c.duration / ARRIVE_TIME)
        # Nose down while it flies in, flaring nose up as it stops.
        return (14 * (1 - t) - 8 * math.sin(math.pi * min(1.0, max(0.0, (t - 0.7) / 0.3))), 0, 0)

    c.move_by("HeliFlight", place, 60)
    c.rotate_by("HeliFlight", attitude, 30)
    _spin(c, 5.0)
    c.event(ARRIVE_TIME, "OnHelicopterArrived")
    c.event(ARRIVE_TIME, "OnRopeDropped")
    return c


def hover_clip():
    c = Clip("Hover", 2.0)
    c.move_by("HeliFlight", lambda f: (HOVER[0], HOVER[1] + 0.15 * math.sin(2 * math.pi * f), HOVER[2]), 12)
    _spin(c, 5.0)
    return c


def pull_up_clip():
    """Up and away forwards with the player on the rope."""
    c = Clip("HelicopterPullUp", PULL_UP_TIME, loop=False)

    def place(f):
        k = f * f
        return (HOVER[0], HOVER[1] + 16.0 * k + 2.0 * f, HOVER[2] + 14.0 * k)

    c.move_by("HeliFlight", place, 24)
    c.rotate_by("HeliFlight", lambda f: (10 * math.sin(math.pi * min(1.0, f * 1.5)), 0, 0), 12)
    _spin(c, 5.5)
    c.event(1.5, "OnHalfwayPulled")
    c.event(PULL_UP_TIME - 0.2, "OnPullUpEnded")
    return c


def helicopter():
    return Model("rescue_helicopter", mesh(), skeleton(), [arrive_clip(), hover_clip(), pull_up_clip()],
                 extras={"kind": "prop"})


def rope():
    """A thin rope hanging from its top, with a knot at its grab point near the bottom and a loop under it."""
    line = limb((0, 0, 0), (0, -ROPE_LENGTH - 0.3, 0), 0.016, 0.016, ROPE, sides=6)
    knot = limb((0, -ROPE_LENGTH - 0.05, 0), (0, -ROPE_LENGTH + 0.1, 0), 0.032, 0.032, KNOT, sides=6)
    hanging = Node("Rope", mesh=merge([line, knot]))
    for i in range(19):
        hanging.add(Node(f"Bone_{i}", (0.0, -ROPE_LENGTH * i / 18.0, 0.0)))
    top = Node("rope")
    top.add(hanging)
    return Model("rescue_rope", nodes=[top], extras={"kind": "prop"})


def cabin():
    """The cabin around the player, whose feet are at the origin and who looks out of the open side along +z: a
    floor, a roof, the back and side walls; the rotor and the door are models of their own, which the cabin's
    controller moves."""
    floor = box((2.6, 0.08, 2.8), (0, -0.04, -0.2), DARK, bevel=0.02)
    roof = box((2.6, 0.1, 2.8), (0, 2.1, -0.2), HULL, bevel=0.03)
    back = box((2.6, 2.1, 0.08), (0, 1.05, -1.6), HULL)
    sides = [box((0.08, 2.1, 2.8), (x, 1.05, -0.2), HULL) for x in (-1.3, 1.3)]
    windows = [box((0.02, 0.6, 0.9), (x, 1.4, -0.6), AZURE, glow=AZURE) for x in (-1.25, 1.25)]
    pillars = [box((0.16, 2.1, 0.16), (x, 1.05, 1.15), STEEL) for x in (-1.22, 1.22)]
    # The grab rail runs just under the roof's edge, above the eye, so that it does not bar the view out.
    rail = box((2.3, 0.04, 0.04), (0, 2.02, 1.05), STEEL)
    seat = box((2.0, 0.45, 0.5), (0, 0.22, -1.3), DARK, bevel=0.05)
    shell = Node("mesh", mesh=bake_ambient_occlusion(merge([floor, roof, back, seat, rail] + sides + windows + pillars),
                                                     radius=0.2))
    return Model("helicopter_cabin", nodes=[shell], extras={"kind": "prop"})


def cabin_rotor():
    """The rotor over the cabin: four long blades round a hub."""
    blades = merge([box((0.3, 0.05, 8.0), (0, 0, 0), DARK), box((8.0, 0.05, 0.3), (0, 0, 0), DARK),
                    limb((0, -0.35, 0), (0, 0.1, 0), 0.18, 0.15, STEEL, sides=8)])
    return Model("helicopter_cabin_rotor", nodes=[Node("mesh", mesh=blades)], extras={"kind": "prop"})


def cabin_door():
    """The cabin's sliding door, along its own z: the cabin turns it across the opening, so that it slides aside
    backwards along its length."""
    panel = box((0.06, 2.0, 2.3), (0, 1.0, 0), HULL, bevel=0.02)
    window = box((0.02, 0.5, 0.6), (0.04, 1.4, -0.4), AZURE, glow=AZURE)
    handle = box((0.06, 0.3, 0.08), (0.06, 1.0, 0.9), STEEL)
    return Model("helicopter_cabin_door", nodes=[Node("mesh", mesh=merge([panel, window, handle]))],
                 extras={"kind": "prop"})


def build():
    return [helicopter(), rope(), cabin(), cabin_door(), cabin_rotor()]
