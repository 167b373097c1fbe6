"""The shop's crates: a reinforced box with a lid on a back hinge, in the colours of its crate type.

Each crate is rigged: `Crate` carries the box and shakes it while the server opens the crate, `Lid` swings open
about its back hinge and the three `Side` panels fall outwards at the burst. The clips are `Shake` (a loop) and
`Open`, whose event `CrateOpened` marks the burst; the crate camera lets the open clip play once the controller's
bool "CanOpenCrate" is set.
"""
import math

from ambient_occlusion import bake_ambient_occlusion
from mesh import merge
from model import Model
from primitives import box
from rig import Clip, Skeleton
from skinning import bind_rigid

NAVY = (0.05, 0.13, 0.28)
AZURE = (0.25, 1.0, 0.99)
GOLD = (0.99, 0.91, 0.01)
STEEL = (0.42, 0.45, 0.48)
DARK = (0.08, 0.09, 0.11)

# name, body colour, trim colour, emblem colour
KINDS = [
    ("crate_hero", (0.55, 0.10, 0.62), GOLD, GOLD),
    ("crate_item", NAVY, AZURE, AZURE),
    ("crate_tutorial", (0.10, 0.42, 0.22), AZURE, GOLD),
    ("crate_advanced", (0.30, 0.32, 0.36), GOLD, AZURE),
]

WIDTH, HEIGHT, DEPTH = 1.1, 0.75, 0.85
HINGE = (0.0, HEIGHT, -DEPTH / 2)
OPEN_TIME = 1.2
BURST_TIME = 0.35


def skeleton():
    s = Skeleton()
    s.add("Crate", None, (0.0, 0.0, 0.0))
    s.add("Lid", "Crate", HINGE)
    s.add("SideFront", "Crate", (0.0, 0.0, DEPTH / 2))
    s.add("SideLeft", "Crate", (-WIDTH / 2, 0.0, 0.0))
    s.add("SideRight", "Crate", (WIDTH / 2, 0.0, 0.0))
    return s


def mesh(body, trim, emblem):
    base = box((WIDTH, 0.12, DEPTH), (0, 0.06, 0), DARK, bevel=0.02)
    back = box((WIDTH, HEIGHT, 0.08), (0, HEIGHT / 2, -DEPTH / 2 + 0.04), body, bevel=0.02)
    core = box((WIDTH * 0.7, HEIGHT * 0.6, DEPTH * 0.6), (0, HEIGHT * 0.45, 0), emblem, glow=emblem)
    front = merge([box((WIDTH, HEIGHT, 0.08), (0, HEIGHT / 2, DEPTH / 2 - 0.04), body, bevel=0.02),
                   box((WIDTH * 1.02, 0.08, 0.1), (0, HEIGHT * 0.55, DEPTH / 2), trim, glow=trim),
                   box((0.28, 0.28, 0.06), (0, HEIGHT * 0.55, DEPTH / 2 + 0.04), emblem, bevel=0.03)])
    sides = {
        name: merge([box((0.08, HEIGHT, DEPTH - 0.1), (x, HEIGHT / 2, 0), body, bevel=0.02),
                     box((0.1, 0.08, DEPTH * 0.9), (x, HEIGHT * 0.55, 0), trim, glow=trim)])
        for name, x in (("SideLeft", -WIDTH / 2 + 0.04), ("SideRight", WIDTH / 2 - 0.04))
    }
    lid = merge([box((WIDTH * 1.06, 0.16, DEPTH * 1.06), (0, HEIGHT + 0.08, 0), body, bevel=0.04),
                 box((WIDTH * 1.08, 0.06, 0.12), (0, HEIGHT + 0.1, DEPTH * 0.3), trim, glow=trim),
                 box((WIDTH * 1.08, 0.06, 0.12), (0, HEIGHT + 0.1, -DEPTH * 0.3), trim, glow=trim),
                 box((0.12, 0.2, 0.12), (0, HEIGHT + 0.2, DEPTH * 0.5), STEEL)])
    parts = [bind_rigid(bake_ambient_occlusion(merge([base, back, core]), radius=0.2), "Crate"),
             bind_rigid(front, "SideFront"), bind_rigid(sides["SideLeft"], "SideLeft"),
             bind_rigid(sides["SideRight"], "SideRight"), bind_rigid(lid, "Lid")]
    return merge(parts)


def shake_clip():
    """A restless box: small twists and hops, faster towards the end of each cycle."""
    c = Clip("Shake", 0.8)
    c.rotate_by("Crate", lambda f: (3 * math.sin(6 * math.pi * f), 0, 6 * math.sin(4 * math.pi * f)), 16)
    c.move_by("Crate", lambda f: (0, 0.05 * abs(math.sin(4 * math.pi * f)), 0), 16)
    c.rotate_by("Lid", lambda f: (-4 * abs(math.sin(8 * math.pi * f)), 0, 0), 16)
    return c


def open_clip():
    """A last squeeze, then the lid flies open, the sides fall away and the glowing core stands free."""
    c = Clip("Open", OPEN_TIME, loop=False)
    burst = BURST_TIME / OPEN_TIME

    def after(f):
        return max(0.0, min(1.0, (f - burst) / (1 - burst)))

    def fling(f):
        k = after(f)
        return 1 - (1 - k) ** 3

    c.move_by("Crate", lambda f: (0, -0.06 * math.sin(math.pi * min(1.0, f / burst)), 0), 12)
    c.rotate_by("Lid", lambda f: (-115 * fling(f), 0, 0), 18)
    c.move_by("Lid", lambda f: (0, 0.5 * math.sin(math.pi * after(f)) + 0.1 * fling(f), -0.2 * fling(f)), 18)
    c.rotate_by("SideFront", lambda f: (80 * fling(f), 0, 0), 12)
    c.rotate_by("SideLeft", lambda f: (0, 0, 80 * fling(f)), 12)
    c.rotate_by("SideRight", lambda f: (0, 0, -80 * fling(f)), 12)
    c.event(BURST_TIME, "CrateOpened")
    return c


def crate(name, body, trim, emblem):
    return Model(name, mesh(body, trim, emblem), skeleton(), [shake_clip(), open_clip()], extras={"kind": "prop"})


def build():
    return [crate(*kind) for kind in KINDS]
