"""The allied soldier: an upright figure in a navy uniform with an olive vest, a helmet with an azure band that
marks a friend at a distance, and a rifle shouldered, both hands on it. It shares the walkers' bones; its clips are
idle, walk, turn (stepping on the spot), shoot (its firing frame calls "OnShot"), two deaths, and the barrel
moves (pick-up calls "BarrelPicked", the throw "BarrelThrowed").
"""
import math

from ambient_occlusion import bake_ambient_occlusion
from mesh import merge
from model import Model, Node
from primitives import box, limb
from rig import Clip, quat_between, two_bone_elbow
from skinning import bind_blended, bind_rigid
from vecmath import add, length, lerp, mat_compose, mat_point, quat_euler, quat_mul, sub

from recipes.zombie import (ANKLE, ELBOW, HEAD, KNEE, NECK, SHOULDER, SPINE_1, SPINE_2, THIGH, WRIST,
                            build_skeleton)

UNIFORM = (0.10, 0.16, 0.30)
UNIFORM_DARK = (0.07, 0.11, 0.21)
VEST = (0.30, 0.36, 0.20)
VEST_DARK = (0.22, 0.27, 0.15)
SKIN = (0.78, 0.58, 0.44)
BOOTS = (0.10, 0.09, 0.08)
STEEL = (0.20, 0.21, 0.23)
AZURE = (0.25, 1.0, 0.99)
GOLD = (0.99, 0.91, 0.01)


def _mirror(p):
    return (-p[0], p[1], p[2])


def _torso():
    pelvis = bind_rigid(limb((0, 0.84, 0.0), (0, 1.03, 0.0), (0.17, 0.12), (0.17, 0.12), UNIFORM, 8), "Hip")
    belt = bind_rigid(box((0.36, 0.05, 0.26), (0, 1.0, 0.0), BOOTS), "Hip")
    pouches = bind_rigid(merge([box((0.08, 0.08, 0.05), (x, 1.0, 0.13), VEST_DARK, bevel=0.01) for x in (-0.1, 0.1)]),
                         "Hip")
    belly = bind_blended(limb((0, 1.0, 0.0), (0, 1.2, 0.01), (0.17, 0.12), (0.19, 0.13), UNIFORM, 8),
                         "Spine_01", "Hip", SPINE_1, 0.1)
    vest = bind_blended(box((0.42, 0.34, 0.28), (0, 1.28, 0.04), VEST, bevel=0.05), "Spine_02", "Spine_01",
                        SPINE_2, 0.08)
    plate = bind_rigid(box((0.3, 0.2, 0.04), (0, 1.3, 0.19), VEST_DARK, bevel=0.02), "Spine_02")
    badge = bind_rigid(box((0.08, 0.05, 0.02), (0.09, 1.36, 0.215), AZURE, glow=AZURE), "Spine_02")
    shoulders = bind_rigid(box((0.46, 0.1, 0.26), (0, 1.39, 0.06), UNIFORM, bevel=0.04), "Spine_03")
    pack = bind_rigid(box((0.3, 0.32, 0.14), (0, 1.27, -0.16), VEST_DARK, bevel=0.03), "Spine_02")
    return merge([pelvis, belt, pouches, belly, vest, plate, badge, shoulders, pack])


def _head():
    c = add(HEAD, (0.0, 0.1, 0.02))
    face = box((0.18, 0.2, 0.2), c, SKIN, bevel=0.04)
    helmet = box((0.25, 0.12, 0.27), add(c, (0, 0.09, -0.01)), VEST, bevel=0.05)
    brim = box((0.27, 0.03, 0.29), add(c, (0, 0.04, 0.0)), VEST_DARK, bevel=0.01)
    band = box((0.255, 0.025, 0.275), add(c, (0, 0.075, -0.01)), AZURE, glow=AZURE)
    goggles = box((0.16, 0.04, 0.03), add(c, (0, 0.0, 0.105)), STEEL)
    head = bind_rigid(merge([face, helmet, brim, band, goggles]), "Head")
    neck = bind_blended(limb(add(NECK, (0, -0.03, 0)), add(HEAD, (0, 0.04, 0.0)), 0.055, 0.05, SKIN, 6),
                        "Neck", "Spine_03", NECK, 0.06)
    return merge([head, neck])


def _arm():
    sleeve = bind_blended(limb(add(SHOULDER, (0, 0.03, 0)), ELBOW, 0.072, 0.06, UNIFORM, 6), "Arm_L", "Spine_03",
                          SHOULDER, 0.08)
    fore = bind_blended(limb(ELBOW, WRIST, 0.058, 0.045, UNIFORM_DARK, 6), "Forearm_L", "Arm_L", ELBOW, 0.07)
    glove = bind_rigid(box((0.06, 0.09, 0.09), add(WRIST, (0, -0.05, 0.01)), BOOTS, bevel=0.015), "Hand_L")
    return merge([sleeve, fore, glove])


def _legs():
    parts = []
    for side in ("L", "R"):
        m = (lambda p: p) if side == "L" else _mirror
        thigh, knee, ankle = m(THIGH), m(KNEE), m(ANKLE)
        parts.append(bind_blended(limb(add(thigh, (0, 0.04, 0)), knee, 0.095, 0.075, UNIFORM, 6),
                                  "Thigh_" + side, "Hip", thigh, 0.12))
        parts.append(bind_blended(limb(knee, lerp(knee, ankle, 0.75), 0.075, 0.065, UNIFORM, 6),
                                  "Shin_" + side, "Thigh_" + side, knee, 0.08))
        parts.append(bind_rigid(box((0.13, 0.16, 0.13), add(lerp(knee, ankle, 0.85), (0, 0, 0.01)), BOOTS,
                                    bevel=0.02), "Shin_" + side))
        parts.append(bind_rigid(box((0.13, 0.08, 0.26), add(ankle, (0, -0.045, 0.05)), BOOTS, bevel=0.025),
                                "Foot_" + side))
        parts.append(bind_rigid(box((0.14, 0.1, 0.06), add(knee, (0, 0.0, 0.07)), VEST_DARK, bevel=0.02),
                                "Shin_" + side))
    return merge(parts)


def _rifle():
    """Held in the right hand, pointing along +z from the grip."""
    grip = add(_mirror(WRIST), (0.0, -0.06, 0.03))
    body = box((0.07, 0.1, 0.5), add(grip, (0, 0.03, 0.12)), STEEL, bevel=0.015)
    barrel = limb(add(grip, (0, 0.05, 0.36)), add(grip, (0, 0.05, 0.66)), 0.018, 0.016, BOOTS, 6)
    stock = box((0.06, 0.12, 0.2), add(grip, (0, 0.0, -0.22)), VEST_DARK, bevel=0.02)
    magazine = box((0.05, 0.14, 0.07), add(grip, (0, -0.06, 0.12)), BOOTS)
    sight = box((0.03, 0.03, 0.08), add(grip, (0, 0.1, 0.1)), GOLD, glow=GOLD)
    return bind_rigid(merge([body, barrel, stock, magazine, sight]), "Hand_R")


def build_mesh():
    parts = [_torso(), _head(), _arm(), _arm().mirrored_x(), _legs(), _rifle()]
    return bake_ambient_occlusion(merge(parts), radius=0.1, strength=0.5, ground=0.0, ground_fade=0.25,
                                  ground_dark=0.3)


# Clips, in the walkers' angle convention: +x tips an upright bone forward and a hanging one backward.

def _wave(phase, shift=0.0):
    return math.sin(2 * math.pi * (phase + shift))


# The hold: the chest turned right so that the left shoulder leads, the rifle's butt in the right shoulder's pocket
# and its barrel straight ahead, the left hand under the fore-end, the head turned back to look down the sights.
BLADE = 35.0
POCKET = (0.13, 1.36, 0.22)
RIFLE_BUTT = (0.0, -0.06, -0.32)  # from the right wrist at rest, along the rifle
RIFLE_FORE = (0.0, -0.05, 0.22)
ELBOW_POLES = {"R": (0.8, -0.6, -0.2), "L": (-0.3, -1.0, 0.1)}


def _turned(q, p):
    return mat_point(mat_compose(rotation=q), p)


def _inverse(q):
    return (-q[0], -q[1], -q[2], q[3])


def _arm_turns(side, wrist_at, hand_turn):
    """The rotations of one arm's three bones that put its wrist at `wrist_at` and turn its hand by `hand_turn`,
    all in the chest's frame."""
    m = (lambda p: p) if side == "L" else _mirror
    shoulder, elbow, wrist = m(SHOULDER), m(ELBOW), m(WRIST)
    lengths = (length(sub(elbow, shoulder)), length(sub(wrist, elbow)))
    bent = two_bone_elbow(shoulder, wrist_at, lengths, ELBOW_POLES[side])
    arm = quat_between(sub(elbow, shoulder), sub(bent, shoulder))
    fore = quat_between(sub(wrist, elbow), _turned(_inverse(arm), sub(wrist_at, bent)))
    hand = quat_mul(_inverse(quat_mul(arm, fore)), hand_turn)
    return {"Arm_" + side: arm, "Forearm_" + side: fore, "Hand_" + side: hand}


def _hold_pose():
    """The bone turns of the hold, in the chest's frame: the chest is turned by BLADE, so the rifle is turned back by
    as much."""
    rifle = quat_euler(y=-BLADE)
    wrist = sub(POCKET, _turned(rifle, RIFLE_BUTT))
    fore = add(wrist, _turned(rifle, RIFLE_FORE))
    turns = _arm_turns("R", wrist, rifle)
    turns.update(_arm_turns("L", fore, rifle))
    return turns


HOLD = _hold_pose()


def _hold_rifle(c):
    """Both hands on the rifle, shouldered; the chest turned and the head turned back."""
    for bone, turn in HOLD.items():
        c.turn(bone, [(0.0, turn), (c.duration, turn)])
    c.rotate("Spine_02", [(0.0, (0, BLADE, 0)), (c.duration, (0, BLADE, 0))])


def idle_clip():
    c = Clip("idle", 2.6)
    _hold_rifle(c)
    # The aim drifts with the breath: the chest sways, and the rifle and both hands with it.
    c.rotate_by("Spine_02", lambda f: (0.8 * _wave(f), BLADE + 1.5 * _wave(f, 0.3), 0), 8)
    c.rotate_by("Spine_01", lambda f: (2 + 1.5 * _wave(f), 0, 0), 8)
    c.rotate_by("Neck", lambda f: (-4, -BLADE + 3 * _wave(f, 0.2), 0), 8)
    c.move_by("Hip", lambda f: (0, -0.015 + 0.006 * _wave(f * 2), 0), 8)
    return c


def _gait(name, duration, stride, lean, bounce, knee):
    c = Clip(name, duration)
    steps = 12
    _hold_rifle(c)
    c.rotate("Neck", [(0.0, (0, -BLADE, 0)), (duration, (0, -BLADE, 0))])
    c.rotate_by("Thigh_L", lambda f: (-stride * _wave(f), 0, 0), steps)
    c.rotate_by("Thigh_R", lambda f: (stride * _wave(f), 0, 0), steps)
    c.rotate_by("Shin_L", lambda f: (knee * max(0.0, -_wave(f, 0.15)) + 4, 0, 0), steps)
    c.rotate_by("Shin_R", lambda f: (knee * max(0.0, _wave(f, 0.15)) + 4, 0, 0), steps)
    c.move_by("Hip", lambda f: (0, -bounce * abs(_wave(f, 0.25)) - 0.01, 0), steps)
    c.rotate_by("Spine_01", lambda f: (lean, -4 * _wave(f), 0), steps)
    return c


def walk_clip():
    return _gait("walk", 1.0, 26, 6, 0.03, 38)


def turn_clip():
    c = _gait("turn", 0.8, 10, 2, 0.015, 30)
    c.rotate_by("Hip", lambda f: (0, 8 * _wave(f), 0), 12)
    return c


def shoot_clip():
    c = Clip("shoot", 0.3, loop=False)
    _hold_rifle(c)
    c.rotate("Neck", [(0.0, (0, -BLADE, 0)), (0.3, (0, -BLADE, 0))])
    # The kick goes into the shoulders, so the rifle and both hands rock back together.
    c.rotate("Spine_03", [(0, (0, 0, 0)), (0.05, (-6, 0, 0)), (0.15, (-2, 0, 0)), (0.3, (0, 0, 0))])
    c.event(0.04, "OnShot")
    return c


def _death(name, fall_back):
    c = Clip(name, 1.4, loop=False)
    s = 1 if fall_back else -1
    c.move("Hip", [(0, (0, 0, 0)), (0.4, (0, -0.35, -0.1 * s)), (0.9, (0, -0.8, -0.3 * s)), (1.4, (0, -0.82, -0.3 * s))])
    c.rotate("Hip", [(0, (0, 0, 0)), (0.4, (-20 * s, 10, 0)), (0.9, (-85 * s, 10, 0)), (1.4, (-88 * s, 10, 0))])
    c.turn("Arm_R", [(0, HOLD["Arm_R"]), (0.5, quat_euler(-20, 0, 40)), (1.4, quat_euler(-10, 0, 70))])
    c.turn("Arm_L", [(0, HOLD["Arm_L"]), (0.5, quat_euler(-30, 0, -40)), (1.4, quat_euler(-15, 0, -75))])
    c.rotate("Thigh_L", [(0, (0, 0, 0)), (0.4, (-40, 0, 0)), (1.4, (-10, 0, -8))])
    c.rotate("Shin_L", [(0, (4, 0, 0)), (0.4, (70, 0, 0)), (1.4, (20, 0, 0))])
    c.rotate("Thigh_R", [(0, (0, 0, 0)), (0.4, (-20, 0, 0)), (1.4, (-25, 0, 10))])
    c.rotate("Shin_R", [(0, (4, 0, 0)), (0.4, (50, 0, 0)), (1.4, (40, 0, 0))])
    return c


def pickup_clip():
    c = Clip("pickup_barrel", 1.0, loop=False)
    c.rotate("Spine_01", [(0, (0, 0, 0)), (0.45, (55, 0, 0)), (1.0, (8, 0, 0))])
    for arm, z in (("Arm_R", 12), ("Arm_L", -12)):
        c.rotate(arm, [(0, (-20, 0, z)), (0.45, (-80, 0, z)), (1.0, (-90, 0, z))])
    c.rotate("Thigh_L", [(0, (0, 0, 0)), (0.45, (-50, 0, 0)), (1.0, (0, 0, 0))])
    c.rotate("Shin_L", [(0, (4, 0, 0)), (0.45, (80, 0, 0)), (1.0, (4, 0, 0))])
    c.event(0.5, "BarrelPicked")
    return c


def throw_clip():
    c = Clip("throw_barrel", 0.9, loop=False)
    c.rotate("Spine_01", [(0, (8, 0, 0)), (0.35, (-25, 0, 0)), (0.55, (30, 0, 0)), (0.9, (5, 0, 0))])
    for arm, z in (("Arm_R", 12), ("Arm_L", -12)):
        c.rotate(arm, [(0, (-90, 0, z)), (0.35, (-170, 0, z)), (0.55, (-60, 0, z)), (0.9, (-30, 0, z))])
    c.event(0.55, "BarrelThrowed")
    return c


def build():
    clips = [idle_clip(), walk_clip(), turn_clip(), shoot_clip(), _death("death_back", True),
             _death("death_front", False), pickup_clip(), throw_clip()]
    skeleton = build_skeleton()
    skeleton.attach("Hand_R", Node("muzzle", add(_mirror(WRIST), (0.0, -0.01, 0.69))))
    skeleton.attach("Spine_02", Node("aim", add(SPINE_2, (0.0, 0.1, 6.0))))
    extras = {"kind": "ally", "height": 1.8, "agentRadius": 0.35}
    return Model("soldier", build_mesh(), skeleton, clips, extras=extras)
