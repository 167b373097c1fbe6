"""First-person hands in sleeves and gloves holding an assault rifle, the same hands empty for any weapon model, and
the rifle alone.

The model's origin is the camera: it looks along +z. The whole rig hangs under "Recoil", so a shot kicks hands and
rifle together; the magazine is its own bone for the reload; "muzzle" marks where shots and flashes leave.
"""
import math

from ambient_occlusion import bake_ambient_occlusion
from mesh import merge
from model import Model, Node
from primitives import box, extrude, limb
from rig import Clip, Skeleton
from skinning import bind_blended, bind_rigid
from vecmath import add, lerp

SLEEVE = (0.25, 0.32, 0.47)
SLEEVE_DARK = (0.15, 0.19, 0.29)
# Dark olive gloves: darker than the tan and yellow stocks and grips they hold, lighter than the black ones.
GLOVE = (0.2, 0.22, 0.14)
GLOVE_PAD = (0.16, 0.15, 0.15)
GUNMETAL = (0.21, 0.22, 0.25)
STEEL = (0.32, 0.34, 0.37)
FURNITURE = (0.27, 0.29, 0.25)
AZURE = (0.25, 1.0, 0.99)
RED_DOT = (1.0, 0.2, 0.15)

# Where the rig sits in front of the camera; a portrait screen sees little to the sides.
PLACE = (0.01, -0.025, 0.2)
RECOIL = (0.06, -0.20, 0.22)
WEAPON = (0.065, -0.165, 0.22)
MAGAZINE = (0.065, -0.225, 0.36)
SHOULDER_R, ELBOW_R, WRIST_R = (0.27, -0.5, -0.2), (0.2, -0.36, 0.02), (0.105, -0.25, 0.19)
SHOULDER_L, ELBOW_L, WRIST_L = (-0.27, -0.52, 0.08), (-0.16, -0.33, 0.27), (0.004, -0.15, 0.44)
FINGER_L = (0.04, -0.115, 0.52)
MUZZLE = (0.065, -0.15, 0.93)


def build_skeleton():
    s = PlacedSkeleton()
    s.add("Hands", None, PLACE)
    s.add("Recoil", "Hands", RECOIL)
    s.add("Weapon", "Recoil", WEAPON)
    s.add("Magazine", "Weapon", MAGAZINE)
    for side, shoulder, elbow, wrist in (("R", SHOULDER_R, ELBOW_R, WRIST_R), ("L", SHOULDER_L, ELBOW_L, WRIST_L)):
        s.add("Arm_" + side, "Recoil", shoulder)
        s.add("Forearm_" + side, "Arm_" + side, elbow)
        s.add("Hand_" + side, "Forearm_" + side, wrist)
    s.add("Finger_1_3_L", "Hand_L", FINGER_L)
    s.attach("Weapon", Node("muzzle", MUZZLE))
    s.attach("Weapon", Node("shellEject", (0.1, -0.15, 0.34)))
    s.attach("Hand_L", Node("_RopeGrabPoint_", add(WRIST_L, (0.0, 0.03, 0.05))))
    s.attach("Forearm_L", Node("2_lp", lerp(ELBOW_L, WRIST_L, 0.5)))
    return s


class PlacedSkeleton(Skeleton):
    """Takes bones and anchors authored around the grip to their place in front of the camera."""

    def add(self, name, parent, head, **extras):
        return super().add(name, parent, head if parent is None else add(head, PLACE), **extras)

    def attach(self, bone, node):
        node.translation = add(node.translation, PLACE)
        return super().attach(bone, node)


def build_mesh(with_rifle=True):
    parts = ([_rifle()] if with_rifle else []) + [_arm("R", SHOULDER_R, ELBOW_R, WRIST_R),
                                                  _arm("L", SHOULDER_L, ELBOW_L, WRIST_L), _right_grip(), _left_grip()]
    return bake_ambient_occlusion(merge(parts).jittered(11, 0.04), radius=0.05, strength=0.5).moved(PLACE)


def _rifle():
    x, y = WEAPON[0], WEAPON[1]
    receiver = box((0.06, 0.075, 0.26), (x, y, 0.34), GUNMETAL, bevel=0.01)
    upper = box((0.055, 0.03, 0.3), (x, y + 0.05, 0.36), STEEL, bevel=0.008)
    handguard = box((0.062, 0.062, 0.24), (x, y + 0.005, 0.6), FURNITURE, bevel=0.014)
    ribs = merge([box((0.066, 0.01, 0.02), (x, y + 0.02, 0.52 + 0.05 * k), GUNMETAL) for k in range(4)])
    barrel = limb((x, y + 0.015, 0.72), (x, y + 0.015, MUZZLE[2] - 0.06), 0.012, 0.012, STEEL, 6)
    brake = limb((x, y + 0.015, MUZZLE[2] - 0.06), (x, y + 0.015, MUZZLE[2]), 0.02, 0.02, GUNMETAL, 6)
    front_sight = box((0.012, 0.05, 0.02), (x, y + 0.05, 0.7), GUNMETAL)
    sight_base = box((0.04, 0.016, 0.07), (x, y + 0.072, 0.34), GUNMETAL)
    sight_frame = merge([box((0.006, 0.04, 0.012), (x + dx, y + 0.095, 0.36), GUNMETAL) for dx in (-0.02, 0.02)]
                        + [box((0.046, 0.006, 0.012), (x, y + 0.118, 0.36), GUNMETAL)])
    lens = box((0.006, 0.006, 0.003), (x, y + 0.098, 0.36), RED_DOT, glow=RED_DOT)
    stock = extrude([(0.0, 0.0), (-0.2, -0.03), (-0.22, -0.09), (-0.18, -0.1), (0.0, -0.04)], 0.045, FURNITURE, axis="x",
                    offset=x).moved((0.0, y + 0.03, 0.22))
    grip = extrude([(0.0, 0.0), (0.04, 0.0), (0.0, -0.11), (-0.035, -0.1)], 0.04, GUNMETAL, axis="x",
                   offset=x).moved((0.0, y - 0.035, 0.26))
    trigger_guard = box((0.012, 0.012, 0.06), (x, y - 0.075, 0.3), GUNMETAL)
    strip = box((0.004, 0.012, 0.2), (x + 0.032, y + 0.005, 0.36), AZURE, glow=AZURE)
    strip_l = box((0.004, 0.012, 0.2), (x - 0.032, y + 0.005, 0.36), AZURE, glow=AZURE)
    weapon = bind_rigid(merge([receiver, upper, handguard, ribs, barrel, brake, front_sight, sight_base, sight_frame, lens,
                               stock, grip, trigger_guard, strip, strip_l]), "Weapon")
    mag = extrude([(0.0, 0.0), (0.05, 0.0), (0.075, -0.15), (0.025, -0.16)], 0.035, STEEL, axis="x",
                  offset=x).moved((0.0, MAGAZINE[1] + 0.02, MAGAZINE[2] - 0.03))
    return merge([weapon, bind_rigid(mag, "Magazine")])


def _arm(side, shoulder, elbow, wrist):
    """A jacket sleeve: a full upper arm, a forearm that narrows to a rolled cuff with a lit band, and the glove's
    wrist coming out of the cuff."""
    cuff_at = lerp(elbow, wrist, 0.78)
    upper = bind_rigid(limb(shoulder, elbow, 0.078, 0.068, SLEEVE, 8), "Arm_" + side)
    fold = bind_rigid(limb(lerp(shoulder, elbow, 0.82), lerp(shoulder, elbow, 1.06), 0.072, 0.07, SLEEVE_DARK, 8),
                      "Arm_" + side)
    fore = bind_blended(limb(elbow, cuff_at, 0.066, 0.056, SLEEVE, 8), "Forearm_" + side, "Arm_" + side, elbow, 0.06)
    band = limb(lerp(elbow, wrist, 0.62), lerp(elbow, wrist, 0.66), 0.06, 0.059, AZURE, 8, caps=False)
    band.glows = [AZURE] * band.triangle_count
    cuff = bind_rigid(limb(lerp(elbow, wrist, 0.72), lerp(elbow, wrist, 0.84), 0.064, 0.062, SLEEVE_DARK, 8),
                      "Forearm_" + side)
    band = bind_rigid(band, "Forearm_" + side)
    glove_wrist = bind_rigid(limb(lerp(elbow, wrist, 0.8), wrist, 0.044, 0.04, GLOVE_PAD, 6), "Forearm_" + side)
    patch = bind_rigid(box((0.06, 0.05, 0.02), add(lerp(shoulder, elbow, 0.6), (0.0, 0.07, 0.0)), SLEEVE_DARK),
                       "Arm_" + side)
    return merge([upper, fold, fore, band, cuff, glove_wrist, patch])


def _finger(points, radius, color=GLOVE):
    """A finger of two or three segments through `points`, a little thinner towards the tip."""
    segments = [limb(a, b, radius * (1.0 - 0.12 * k), radius * (0.88 - 0.12 * k), color, 5)
                for k, (a, b) in enumerate(zip(points, points[1:]))]
    return merge(segments)


def _right_grip():
    """The right glove round the pistol grip: the back of the hand on its right side, three fingers round its front,
    the index finger along the trigger guard and the thumb over the top."""
    x, y = WEAPON[0], WEAPON[1]
    right = x + 0.038
    back = limb((right, -0.25, 0.195), (right - 0.002, -0.255, 0.282), (0.02, 0.042), (0.019, 0.046), GLOVE, 6)
    pad = box((0.012, 0.07, 0.03), (right + 0.018, -0.255, 0.27), GLOVE_PAD, bevel=0.004)
    fingers = [_finger([(right, h, front - 0.01), (x + 0.012, h, front + 0.022), (x - 0.03, h, front - 0.005)], 0.012)
               for h, front in ((-0.245, 0.286), (-0.267, 0.278), (-0.288, 0.27))]
    index = _finger([(right, -0.224, 0.29), (x + 0.03, y - 0.063, 0.322), (x + 0.008, y - 0.072, 0.336)], 0.011)
    thumb = _finger([(right - 0.01, -0.222, 0.215), (x + 0.015, y - 0.028, 0.245), (x - 0.026, y - 0.022, 0.272)],
                    0.013)
    return bind_rigid(merge([back, pad, index, thumb] + fingers), "Hand_R")


def _left_grip():
    """The left glove clamps the handguard from its upper left corner, where the eye sees the back of the hand: the
    thumb along the left side, the fingers over the top (their own bone, so that they can let go for the reload)."""
    x, y = WEAPON[0], WEAPON[1]
    back = limb(add(WRIST_L, (0.004, 0.006, 0.0)), FINGER_L, (0.036, 0.019), (0.042, 0.021), GLOVE, 6, twist=-35.0)
    pad = box((0.05, 0.014, 0.026), add(FINGER_L, (0.004, 0.012, -0.012)), GLOVE_PAD, bevel=0.004)
    thumb = _finger([add(WRIST_L, (0.012, -0.02, 0.012)), (x - 0.036, y - 0.012, 0.5), (x - 0.036, y - 0.014, 0.55)],
                    0.014)
    hand = bind_rigid(merge([back, pad, thumb]), "Hand_L")
    fingers = [_finger([add(FINGER_L, (0.012 * k - 0.02, 0.004 - 0.004 * k, 0.018 - 0.013 * k)),
                        (x + 0.01, y + 0.042, FINGER_L[2] + 0.034 - 0.014 * k),
                        (x + 0.04, y + 0.026, FINGER_L[2] + 0.03 - 0.014 * k)], 0.014 - 0.001 * k)
               for k in range(4)]
    return merge([hand, bind_rigid(merge(fingers), "Finger_1_3_L")])


def idle_clip():
    c = Clip("idle", 2.0)
    c.move("Recoil", [(0, (0, 0, 0)), (0.5, (0.002, 0.006, 0)), (1.0, (0, 0.008, 0.002)),
                              (1.5, (-0.002, 0.004, 0)), (2.0, (0, 0, 0))])
    c.rotate("Recoil", [(0, (0, 0, 0)), (1.0, (-0.8, 0.6, 0.4)), (2.0, (0, 0, 0))])
    return c


def fire_clip():
    c = Clip("fire", 0.16, loop=False)
    c.move("Recoil", [(0, (0, 0, 0)), (0.03, (0.004, 0.01, -0.045)), (0.08, (0.002, 0.006, -0.02)),
                              (0.16, (0, 0, 0))])
    c.rotate("Recoil", [(0, (0, 0, 0)), (0.03, (-5, 1, 1.5)), (0.08, (-2.5, 0.5, 0.5)), (0.16, (0, 0, 0))])
    c.event(0.0, "Fire")
    c.event(0.03, "Shell")
    return c


def reload_clip():
    """Magazine out with a tilt, a new one from the belt, slapped in, bolt pulled."""
    c = Clip("reload", 2.2, loop=False)
    c.rotate("Recoil", [(0, (0, 0, 0)), (0.3, (6, -8, 18)), (1.7, (6, -8, 18)), (1.9, (-4, 0, 8)), (2.2, (0, 0, 0))])
    c.move("Recoil", [(0, (0, 0, 0)), (0.3, (-0.02, 0.02, -0.03)), (1.7, (-0.02, 0.02, -0.03)),
                              (2.2, (0, 0, 0))])
    mag_keys = [(0, (0, 0, 0)), (0.45, (0, 0, 0)), (0.6, (0, -0.12, -0.02)), (0.8, (0.05, -0.6, -0.1)),
                (1.0, (0.0, -0.6, 0.0)), (1.15, (-0.02, -0.35, -0.02)), (1.4, (0, -0.05, 0)), (1.5, (0, 0, 0)),
                (2.2, (0, 0, 0))]
    c.move("Magazine", mag_keys)
    c.rotate("Arm_L", [(0, (0, 0, 0)), (0.35, (-10, -10, 0)), (0.5, (-14, -12, 0)), (0.8, (25, -5, 10)),
                       (1.0, (30, -5, 10)), (1.2, (5, -12, 0)), (1.45, (-14, -12, 0)), (1.55, (-10, -14, 0)),
                       (1.8, (-20, -2, 0)), (1.95, (-20, 5, 0)), (2.2, (0, 0, 0))])
    c.rotate("Forearm_L", [(0, (0, 0, 0)), (0.5, (10, -15, 0)), (0.8, (40, 0, 0)), (1.0, (45, 0, 0)),
                           (1.45, (10, -15, 0)), (1.8, (-15, -25, 0)), (2.2, (0, 0, 0))])
    c.rotate("Finger_1_3_L", [(0, (0, 0, 0)), (0.45, (-40, 0, 0)), (0.55, (10, 0, 0)), (1.45, (10, 0, 0)),
                              (1.55, (-30, 0, 0)), (2.2, (0, 0, 0))])
    c.event(0.55, "MagOut")
    c.event(1.5, "MagIn")
    c.event(1.85, "Bolt")
    return c


def jam_clip():
    """A fumble after a failed reload: a tug at the magazine, a slap, a look at the breech."""
    c = Clip("jam", 1.2, loop=False)
    c.rotate("Recoil", [(0, (0, 0, 0)), (0.2, (8, -12, 25)), (0.5, (10, -15, 30)), (0.8, (4, -10, 22)),
                        (1.0, (6, -12, 26)), (1.2, (0, 0, 0))])
    c.move("Recoil", [(0, (0, 0, 0)), (0.2, (-0.03, 0.03, -0.04)), (1.0, (-0.03, 0.03, -0.04)), (1.2, (0, 0, 0))])
    c.rotate("Arm_L", [(0, (0, 0, 0)), (0.25, (8, -10, 0)), (0.4, (-12, -12, 0)), (0.55, (10, -8, 0)),
                       (0.7, (-14, -12, 0)), (0.9, (-20, 0, 0)), (1.2, (0, 0, 0))])
    c.rotate("Finger_1_3_L", [(0, (0, 0, 0)), (0.3, (-40, 0, 0)), (0.6, (10, 0, 0)), (0.9, (-30, 0, 0)),
                              (1.2, (0, 0, 0))])
    c.event(0.4, "MagSlap")
    return c


def death_clip():
    """The hands drop out of view while the camera falls; the shock phase ends at about 0.66 s."""
    c = Clip("death", 2.01, loop=False)
    c.move("Recoil", [(0, (0, 0, 0)), (0.15, (0.01, 0.03, -0.02)), (0.66, (0.08, -0.3, -0.05)),
                      (1.2, (0.15, -0.7, -0.1)), (2.01, (0.15, -0.8, -0.1))])
    c.rotate("Recoil", [(0, (0, 0, 0)), (0.15, (-6, 0, 4)), (0.66, (25, 10, 35)), (1.2, (50, 15, 60)),
                        (2.01, (55, 15, 65))])
    c.rotate("Arm_L", [(0, (0, 0, 0)), (0.66, (30, 0, 20)), (2.01, (45, 0, 30))])
    return c


def _left_hand_clip(name, seconds, raise_keys, events, tap=None):
    """The left hand leaves the handguard for an ability and comes back: the rifle dips aside to make room, and
    the arm swings in and up so that what the hand holds shows low in the middle of a portrait view."""
    c = Clip(name, seconds, loop=False)
    c.rotate("Recoil", [(0, (0, 0, 0)), (0.2, (4, 8, -10)), (seconds - 0.25, (4, 8, -10)), (seconds, (0, 0, 0))])
    c.move("Recoil", [(0, (0, 0, 0)), (0.2, (0.03, -0.03, -0.02)), (seconds - 0.25, (0.03, -0.03, -0.02)),
                      (seconds, (0, 0, 0))])
    arm, forearm = raise_keys
    c.rotate("Arm_L", arm)
    c.rotate("Forearm_L", forearm)
    if tap:
        c.rotate("Finger_1_3_L", tap)
    for time, event in events:
        c.event(time, event)
    return c


def ability_clips():
    """The hands' part in the heroes' abilities; their events tell the ability when its effect may land and when
    the held object goes."""
    phone = _left_hand_clip(
        "mobile_phone", 1.6,
        ([(0, (0, 0, 0)), (0.35, (-10, -28, 0)), (1.3, (-10, -28, 0)), (1.6, (0, 0, 0))],
         [(0, (0, 0, 0)), (0.35, (0, 0, 0)), (1.3, (0, 0, 0)), (1.6, (0, 0, 0))]),
        [(0.85, "PhoneClicked"), (1.3, "HideMobilePhone")],
        tap=[(0, (0, 0, 0)), (0.7, (0, 0, 0)), (0.8, (-45, 0, 0)), (0.95, (0, 0, 0)), (1.6, (0, 0, 0))])
    stim = _left_hand_clip(
        "stim_pack", 1.4,
        ([(0, (0, 0, 0)), (0.4, (-10, -28, 0)), (1.1, (-10, -28, 0)), (1.4, (0, 0, 0))],
         [(0, (0, 0, 0)), (0.4, (0, 0, 0)), (0.8, (-8, 6, 0)), (1.1, (0, 0, 0)), (1.4, (0, 0, 0))]),
        [(0.8, "StimPackInjected"), (1.15, "StimPackHide")])
    wave = _left_hand_clip(
        "force_wave", 1.0,
        ([(0, (0, 0, 0)), (0.3, (10, 10, -25)), (0.45, (-35, 5, -10)), (0.8, (-35, 5, -10)), (1.0, (0, 0, 0))],
         [(0, (0, 0, 0)), (0.3, (40, 0, 0)), (0.45, (-10, 0, 0)), (0.8, (-10, 0, 0)), (1.0, (0, 0, 0))]),
        [(0.45, "ForcePushReady")])
    # One cycle a grenade: the launcher comes up in the left hand, kicks as it fires and drops away at the end.
    throw = Clip("grenade_throw", 0.9)
    throw.rotate("Arm_L", [(0, (0, 0, 0)), (0.15, (-10, -28, 0)), (0.4, (-10, -28, 0)), (0.45, (-18, -28, 0)),
                           (0.7, (-10, -28, 0)), (0.9, (0, 0, 0))])
    throw.rotate("Forearm_L", [(0, (0, 0, 0)), (0.15, (0, 0, 0)), (0.7, (0, 0, 0)), (0.9, (0, 0, 0))])
    throw.rotate("Recoil", [(0, (0, 0, 0)), (0.15, (3, 6, -8)), (0.75, (3, 6, -8)), (0.9, (0, 0, 0))])
    throw.event(0.15, "GrenadeLauncherSpawn")
    throw.event(0.8, "HideGrenadeLauncher")
    return [phone, stim, wave, throw] + rope_clips()


def rope_clips():
    """The rescue: the left hand reaches up and closes on the rope, then holds on while the rifle hangs low."""
    # The hand closes on the rope low in the middle of the view, a forearm ahead of the eye, so that the rope
    # rises from the fist through the centre of a portrait view.
    reach, reach_forearm, low, low_move = (-25, 25, 20), (-20, 0, 0), (14, 10, -12), (0.03, -0.1, -0.03)
    grab = Clip("rope_grab", 0.5, loop=False)
    grab.rotate("Arm_L", [(0, (0, 0, 0)), (0.35, reach), (0.5, reach)])
    grab.rotate("Forearm_L", [(0, (0, 0, 0)), (0.35, reach_forearm), (0.5, reach_forearm)])
    grab.rotate("Recoil", [(0, (0, 0, 0)), (0.3, low), (0.5, low)])
    grab.move("Recoil", [(0, (0, 0, 0)), (0.3, low_move), (0.5, low_move)])
    hold = Clip("rope_hold", 2.0)
    hold.rotate_by("Arm_L", lambda f: (reach[0] + 2 * math.sin(2 * math.pi * f), reach[1], reach[2]), 8)
    hold.rotate("Forearm_L", [(0, reach_forearm), (2.0, reach_forearm)])
    hold.rotate_by("Recoil", lambda f: (low[0] + 1.5 * math.sin(2 * math.pi * f), low[1], low[2]), 8)
    hold.move("Recoil", [(0, low_move), (2.0, low_move)])
    return [grab, hold]


def _reload_set():
    """The whole reload and the halves the reload mini-game plays, at normal and short length."""
    reload = reload_clip()
    half = 1.0
    short = reload.scaled("reload_short", 0.65)
    return [reload, reload.section("reload_start", 0.0, half), reload.section("reload_end", half, reload.duration),
            short.section("reload_start_short", 0.0, half * 0.65),
            short.section("reload_end_short", half * 0.65, short.duration)]


def _clips():
    jam = jam_clip()
    return [idle_clip(), fire_clip()] + _reload_set() + [jam, jam.section("jam_short", 0.0, 0.6),
                                                         jam.scaled("jam_long", 1.8), death_clip()] + ability_clips()


def build():
    extras = {"kind": "hands", "weapon": "rifle", "fieldOfView": 60}
    # The empty hands carry a hero's weapon model on their "Weapon" bone, which sits where the rifle's grip is.
    empty = Model("hands", build_mesh(with_rifle=False), build_skeleton(), _clips(),
                  extras={"kind": "hands", "fieldOfView": 60})
    return [Model("hands_rifle", build_mesh(), build_skeleton(), _clips(), extras=extras), empty, rifle_alone()]


def rifle_alone():
    """The rifle by itself, grip at the origin, for pictures and for dropping on the ground."""
    mesh = bake_ambient_occlusion(_rifle().jittered(11, 0.04), radius=0.05, strength=0.5).moved(
        tuple(-c for c in WEAPON))
    body = Node("mesh", mesh=mesh)
    body.add(Node("muzzle", tuple(m - w for m, w in zip(MUZZLE, WEAPON))))
    return Model("weapon_rifle", nodes=[body], extras={"kind": "weapon", "weapon": "rifle"})
