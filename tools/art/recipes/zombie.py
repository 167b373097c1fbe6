"""The walker zombies: hunched figures in torn, muted clothes with pale green skin and glowing eyes, in the builds
of the walker, a hulking brute, a lean runner, the two throwers, the bloater, the gas bag, the spitter, and the jet
packer and its boss, who wear their packs and launchers.

Its skeleton carries the hit parts, the ragdoll bodies and the cuttable limbs in the bones' extras; its clips are
idle, walk, run, attack, hit (to the body), hit_head, jump, death, the throwers' pick-up, hold and throw, and the
moves of the other animation supports and special states: crawl, eat, roar, throw_grenade, stun, levitate,
shield_refresh and warp; and the flyers' fly, take_off and land.
"""
import math
import random

from ambient_occlusion import bake_ambient_occlusion
from loose_limbs import loose_limbs
from mesh import Mesh, merge
from model import Model, Node, Point
from primitives import box, limb
from rig import Clip, Skeleton
from skinning import bind_blended, bind_rigid
from vecmath import add, dot, lerp, mat_compose, mat_point, quat_euler, quat_mul, sub, triangle_normal

SKIN = (0.62, 0.76, 0.52)
SKIN_DARK = (0.49, 0.61, 0.42)
WOUND = (0.45, 0.10, 0.09)
SHIRT = (0.55, 0.48, 0.33)
SHIRT_DARK = (0.42, 0.36, 0.25)
TROUSERS = (0.25, 0.28, 0.36)
SHOES = (0.16, 0.14, 0.13)
HAIR = (0.14, 0.13, 0.12)
SOCKET = (0.10, 0.10, 0.08)
EYES = (1.0, 0.78, 0.22)

# Joint positions of the rest pose, left side (x < 0); the right side mirrors them.
HIP, SPINE_1, SPINE_2, SPINE_3 = (0.0, 0.95, 0.0), (0.0, 1.07, 0.03), (0.0, 1.2, 0.09), (0.0, 1.32, 0.17)
NECK, HEAD = (0.0, 1.42, 0.25), (0.0, 1.47, 0.31)
SHOULDER, ELBOW, WRIST = (-0.22, 1.37, 0.18), (-0.27, 1.11, 0.22), (-0.29, 0.87, 0.27)
THIGH, KNEE, ANKLE = (-0.11, 0.92, 0.0), (-0.12, 0.51, 0.04), (-0.12, 0.09, 0.0)


def _mirror(p):
    return (-p[0], p[1], p[2])


def build_skeleton():
    s = Skeleton()
    s.add("Hip", None, HIP, hitPart="torso", ragdoll=_body("box", (0.34, 0.2, 0.22), 0.16))
    s.add("Spine_01", "Hip", SPINE_1, hitPart="torso")
    s.add("Spine_02", "Spine_01", SPINE_2, hitPart="torso",
          ragdoll=_body("box", (0.40, 0.34, 0.24), 0.22, swing=25, twist=(-20, 20)))
    s.add("Spine_03", "Spine_02", SPINE_3, hitPart="torso")
    s.add("Neck", "Spine_03", NECK, hitPart="head")
    s.add("Head", "Neck", HEAD, hitPart="head", limb=["Head"],
          ragdoll=_body("sphere", 0.13, 0.08, swing=40, twist=(-45, 45), axis=(0, 1, 0)))
    for side, mirror in (("L", lambda p: p), ("R", _mirror)):
        shoulder, elbow, wrist = mirror(SHOULDER), mirror(ELBOW), mirror(WRIST)
        s.add("Arm_" + side, "Spine_03", shoulder, hitPart="arm", limb=[_side_tag(side), "Arm"],
              ragdoll=_capsule(shoulder, elbow, 0.06, 0.05, swing=80, twist=(-60, 60)))
        s.add("Forearm_" + side, "Arm_" + side, elbow, hitPart="arm",
              ragdoll=_capsule(elbow, wrist, 0.05, 0.04, hinge=(-140, 0)))
        s.add("Hand_" + side, "Forearm_" + side, wrist, hitPart="arm")
        thigh, knee, ankle = mirror(THIGH), mirror(KNEE), mirror(ANKLE)
        s.add("Thigh_" + side, "Hip", thigh, hitPart="leg", limb=[_side_tag(side), "Leg"],
              ragdoll=_capsule(thigh, knee, 0.08, 0.1, swing=60, twist=(-25, 25)))
        s.add("Shin_" + side, "Thigh_" + side, knee, hitPart="leg",
              ragdoll=_capsule(knee, ankle, 0.06, 0.08, hinge=(0, 140)))
        s.add("Foot_" + side, "Shin_" + side, ankle, hitPart="leg")
    s.attach("Head", Node("healthBar", add(HEAD, (0.0, 0.42, 0.0))))
    s.attach("Head", Node("headTarget", add(HEAD, (0.0, 0.1, 0.05))))
    s.attach("Spine_02", Node("bodyTarget", SPINE_2))
    # Where a thrower's rock or bottle sits in its right hand.
    s.attach("Hand_R", Node("projectileContact", add(_mirror(WRIST), (0.0, -0.1, 0.04))))
    return s


def _side_tag(side):
    return "Left" if side == "L" else "Right"


def _body(shape, size, mass, swing=0, twist=(0, 0), axis=(0, 1, 0)):
    body = {"shape": shape, "mass": mass, "axis": Point(*axis), "joint": {"swing": swing, "twist": list(twist)}}
    body["radius" if shape == "sphere" else "size"] = size if shape == "sphere" else list(size)
    return body


def _capsule(start, end, radius, mass, swing=0, twist=(0, 0), hinge=None):
    d = sub(end, start)
    length_ = math.sqrt(sum(c * c for c in d))
    joint = {"hinge": list(hinge)} if hinge else {"swing": swing, "twist": list(twist)}
    return {"shape": "capsule", "radius": radius, "length": round(length_, 4), "mass": mass,
            "axis": Point(*(c / length_ for c in d)), "joint": joint}


ARMOR = (0.36, 0.38, 0.42)
ARMOR_DARK = (0.22, 0.23, 0.26)
ARMOR_STRIPE = (1.0, 0.55, 0.15)


def brute_armor():
    """Scavenged plates strapped on: a helmet, two pauldrons and a chest plate, each a piece that can fly off.
    Each is (bone, node name, joint it sits at, mesh about that joint)."""
    helmet = merge([box((0.27, 0.12, 0.27), (0.0, 0.25, 0.0), ARMOR, bevel=0.04),
                    box((0.29, 0.03, 0.05), (0.0, 0.2, 0.12), ARMOR_STRIPE, glow=ARMOR_STRIPE)])
    chest = merge([box((0.36, 0.26, 0.07), (0.0, 0.02, 0.14), ARMOR_DARK, bevel=0.03),
                   box((0.06, 0.2, 0.02), (0.0, 0.02, 0.185), ARMOR_STRIPE, glow=ARMOR_STRIPE)])
    pauldron = box((0.16, 0.09, 0.18), (-0.03, 0.05, 0.0), ARMOR, bevel=0.03)
    return [("Head", "armor_helmet", HEAD, helmet), ("Spine_02", "armor_chest", SPINE_2, chest),
            ("Arm_L", "armor_pauldron_L", SHOULDER, pauldron),
            ("Arm_R", "armor_pauldron_R", _mirror(SHOULDER), pauldron.mirrored_x())]


JET_TANK = (0.33, 0.36, 0.3)
JET_DARK = (0.16, 0.17, 0.16)
JET_STRIPE = (0.9, 0.2, 0.1)
JET_FLAME = (1.0, 0.62, 0.2)
LAUNCHER = (0.3, 0.3, 0.34)


def jet_pack():
    """Two olive tanks on a frame across the back, with glowing nozzles under them and a small rocket pod on each
    side. About the chest bone."""
    parts = []
    for x in (-0.085, 0.085):
        parts.append(limb((x, -0.2, -0.2), (x, 0.2, -0.2), 0.075, 0.075, JET_TANK, 8))
        parts.append(box((0.16, 0.03, 0.03), (x, 0.12, -0.2), JET_STRIPE, glow=JET_STRIPE))
        parts.append(limb((x, -0.2, -0.2), (x, -0.3, -0.2), 0.05, 0.065, JET_DARK, 8))
        parts.append(box((0.07, 0.025, 0.07), (x, -0.31, -0.2), JET_FLAME, glow=JET_FLAME))
    parts.append(box((0.3, 0.34, 0.05), (0.0, 0.0, -0.12), JET_DARK, bevel=0.02))
    for x in (-0.2, 0.2):
        parts.append(box((0.08, 0.08, 0.26), (x, 0.14, -0.05), JET_TANK, bevel=0.015))
        parts.append(box((0.05, 0.05, 0.02), (x, 0.14, 0.085), JET_STRIPE, glow=JET_STRIPE))
    return merge(parts)


def launcher():
    """A boss's shoulder launcher: a box of four tubes with glowing muzzles, pointing forward. About its base."""
    parts = [box((0.22, 0.2, 0.42), (0.0, 0.0, 0.05), LAUNCHER, bevel=0.02),
             box((0.24, 0.03, 0.3), (0.0, 0.11, 0.05), JET_STRIPE, glow=JET_STRIPE)]
    for x in (-0.05, 0.05):
        for y in (-0.05, 0.05):
            parts.append(box((0.06, 0.06, 0.02), (x, y, 0.265), JET_FLAME, glow=JET_FLAME))
    return merge(parts)


def jet_packer_gear():
    return [("Spine_02", "jet_pack", SPINE_2, jet_pack())]


def jet_boss_gear():
    return jet_packer_gear() + [
        ("Spine_03", "launcher_L", add(SHOULDER, (-0.05, 0.2, -0.02)), launcher()),
        ("Spine_03", "launcher_R", add(_mirror(SHOULDER), (0.05, 0.2, -0.02)), launcher())]


class Variant:
    """A kind of walker: the same body stretched to other proportions and dressed in other colours."""

    def __init__(self, name, proportions, palette, eyes, extras, armor=None, gear=None, worn=None):
        self.name = name
        self.proportions = proportions
        self.palette = palette
        self.eyes = eyes
        self.extras = extras
        self.armor = armor or []
        # Worn pieces that stay on the body (vests, shields, horns), bound to their bones before scaling.
        self.worn = worn or []
        self.gear = gear or []

    def mesh(self, raw):
        body = raw.recoloured(lambda p, c: self.palette.get(c, c))
        body.glows = [self.eyes if g is not None else None for g in body.glows]
        if self.worn:
            body = merge([body] + [bind_rigid(piece, bone) for bone, piece in self.worn])
        return shaded(body.transformed(mat_compose(scaling=self.proportions)))

    def skeleton(self):
        skeleton = build_skeleton()
        k = sum(self.proportions) / 3.0
        for bone in skeleton.bones:
            bone.head = _scaled(bone.head, self.proportions)
            for anchor in bone.attachments:
                anchor.translation = _scaled(anchor.translation, self.proportions)
            body = bone.extras.get("ragdoll")
            if body:
                for key in ("radius", "length"):
                    if key in body:
                        body[key] = round(body[key] * k, 4)
                if "size" in body:
                    body["size"] = [round(v * p, 4) for v, p in zip(body["size"], self.proportions)]
        for bone, name, joint, piece in self.armor:
            mesh = piece.transformed(mat_compose(scaling=self.proportions))
            skeleton.attach(bone, Node(name, _scaled(joint, self.proportions), mesh=mesh, extras={"armor": True}))
        # Gear stays on: strapped to its bone, it never falls off like armour.
        for bone, name, joint, piece in self.gear:
            mesh = piece.transformed(mat_compose(scaling=self.proportions))
            skeleton.attach(bone, Node(name, _scaled(joint, self.proportions), mesh=mesh))
        return skeleton


def _scaled(p, proportions):
    return tuple(c * k for c, k in zip(p, proportions))


def build_raw_mesh(rng):
    parts = [_torso(rng), _head(), _arm(rng, torn_sleeve=False), _legs(rng), _element_marks()]
    right_arm = _arm(rng, torn_sleeve=True).mirrored_x()
    return merge(parts + [right_arm])


FRONT, BACK, OUTSIDE = ((0.0, 0.0, 1.0),), ((0.0, 0.0, -1.0),), ((0.0, 0.0, 1.0), (-1.0, 0.0, 0.0), (1.0, 0.0, 0.0))


def _glowing(size, at, tilt=(0.0, 0.0, 0.0), faces=FRONT):
    """The faces of a glowing slab about a point that look the given ways, turned by the angles: the faces that
    would lie on the body cost triangles that the figures' budgets cannot spare. Glowing parts take the enemy's
    element colour."""
    slab = box(size, (0.0, 0.0, 0.0), EYES, glow=EYES)
    seen = [t for t in range(slab.triangle_count)
            if any(dot(triangle_normal(*slab.positions[3 * t:3 * t + 3]), way) > 0.9 for way in faces)]
    return slab.subset(seen).transformed(mat_compose(at, quat_euler(*tilt)))


def _element_marks():
    """The infection glowing through the body in the element's colour, large enough to tell the element at 20 m:
    a forked crack down the chest, a seam down the back and bands round both forearms. Eyes alone vanish at that
    distance."""
    # The chest leans forward by about 25 degrees; the marks follow its front.
    crack = merge([_glowing((0.07, 0.22, 0.03), (0.02, 1.27, 0.265), (25.0, 0.0, 0.0)),
                   _glowing((0.13, 0.04, 0.03), (-0.05, 1.3, 0.275), (25.0, 0.0, 28.0)),
                   _glowing((0.11, 0.04, 0.03), (0.08, 1.22, 0.245), (25.0, 0.0, -32.0))])
    seam = _glowing((0.07, 0.24, 0.03), (0.0, 1.27, 0.0), (25.0, 0.0, 0.0), BACK)
    bands = []
    for side, mirror in (("L", lambda p: p), ("R", _mirror)):
        at = mirror(lerp(ELBOW, WRIST, 0.5))
        bands.append(bind_rigid(_glowing((0.105, 0.05, 0.105), at, faces=OUTSIDE), "Forearm_" + side))
    return merge([bind_rigid(crack, "Spine_02"), bind_rigid(seam, "Spine_02")] + bands)


def shaded(body):
    body = body.recoloured(lambda p, c: tuple(ch * (0.82 + 0.18 * min(1.0, p[1] / 1.6)) for ch in c))
    return bake_ambient_occlusion(body.jittered(7, 0.05), radius=0.12, strength=0.55, ground=0.0, ground_fade=0.25,
                                  ground_dark=0.3)


def _torso(rng):
    pelvis = bind_rigid(limb((0, 0.84, 0.0), (0, 1.03, 0.01), (0.17, 0.11), (0.17, 0.12), TROUSERS, 8), "Hip")
    belt = bind_rigid(box((0.35, 0.04, 0.24), (0, 1.02, 0.01), SHOES), "Hip")
    belly = bind_blended(limb((0, 1.0, 0.01), (0, 1.21, 0.09), (0.17, 0.12), (0.2, 0.13), SHIRT, 8),
                         "Spine_01", "Hip", SPINE_1, 0.1)
    chest = bind_blended(limb((0, 1.19, 0.09), (0, 1.38, 0.18), (0.2, 0.13), (0.23, 0.14), SHIRT, 8),
                         "Spine_02", "Spine_01", SPINE_2, 0.1)
    shoulders = bind_rigid(box((0.46, 0.11, 0.24), (0, 1.37, 0.18), SHIRT, bevel=0.04), "Spine_03")
    collar = bind_rigid(box((0.2, 0.05, 0.16), (0, 1.425, 0.2), SHIRT_DARK), "Spine_03")
    hem = bind_rigid(_torn_hem((0, 1.0, 0.01), (0.18, 0.125), 10, rng), "Spine_01")
    wound = bind_rigid(box((0.12, 0.1, 0.02), (0.07, 1.12, 0.175), WOUND), "Spine_01")
    ribs = merge([box((0.1, 0.014, 0.02), (0.06, 1.09 + 0.03 * k, 0.18), SKIN_DARK) for k in range(3)])
    rips = merge([box((0.05, 0.09, 0.02), (-0.1 + 0.12 * k, 1.28 - 0.05 * k, 0.25), SHIRT_DARK) for k in range(2)])
    back_rip = box((0.12, 0.08, 0.02), (-0.05, 1.28, -0.01), SKIN_DARK)
    return merge([pelvis, belt, belly, chest, shoulders, collar, hem, wound, bind_rigid(ribs, "Spine_01"),
                  bind_rigid(merge([rips, back_rip]), "Spine_02")])


def _torn_hem(center, radii, count, rng):
    """Ragged shirt tails: double-sided triangles hanging from the waist."""
    mesh = Mesh()
    for i in range(count):
        a0, a1 = 2 * math.pi * i / count, 2 * math.pi * (i + 1) / count
        p0 = (center[0] + math.cos(a0) * radii[0] * 1.02, center[1], center[2] + math.sin(a0) * radii[1] * 1.02)
        p1 = (center[0] + math.cos(a1) * radii[0] * 1.02, center[1], center[2] + math.sin(a1) * radii[1] * 1.02)
        tip = lerp(p0, p1, 0.3 + rng.random() * 0.4)
        tip = (tip[0] * 1.08, center[1] - 0.06 - rng.random() * 0.1, tip[2] * 1.08)
        colour = SHIRT if i % 3 else SHIRT_DARK
        mesh.add_face([p0, p1, tip], colour, outward=(p0[0] + p1[0], 0.0, p0[2] + p1[2] - 2 * center[2]))
        mesh.add_face([p0, p1, tip], colour, outward=(-(p0[0] + p1[0]), 0.0, -(p0[2] + p1[2] - 2 * center[2])))
    return mesh


def _head():
    c = add(HEAD, (0.0, 0.12, 0.03))
    skull = box((0.2, 0.2, 0.22), c, SKIN, bevel=0.045)
    brow = box((0.2, 0.04, 0.05), add(c, (0, 0.035, 0.1)), SKIN_DARK, bevel=0.012)
    jaw = box((0.16, 0.07, 0.15), add(c, (0, -0.105, 0.045)), SKIN_DARK, bevel=0.02)
    mouth = box((0.12, 0.03, 0.02), add(c, (0, -0.07, 0.12)), WOUND)
    teeth = merge([box((0.018, 0.02, 0.012), add(c, (-0.04 + 0.027 * k, -0.06, 0.128)), (0.8, 0.76, 0.6))
                   for k in range(4)])
    nose = box((0.04, 0.05, 0.04), add(c, (0, -0.01, 0.115)), SKIN_DARK)
    ear_l = box((0.03, 0.06, 0.04), add(c, (-0.105, -0.01, 0.0)), SKIN_DARK)
    parts = [skull, brow, jaw, mouth, teeth, nose, ear_l, ear_l.mirrored_x()]
    for x in (-0.05, 0.05):
        parts.append(box((0.06, 0.045, 0.02), add(c, (x, 0.003, 0.106)), SOCKET))
        parts.append(box((0.032, 0.022, 0.012), add(c, (x, 0.003, 0.117)), EYES, glow=EYES))
    hair = [box((0.07, 0.03, 0.08), add(c, (x, 0.105, z)), HAIR, bevel=0.01)
            for x, z in ((-0.05, -0.04), (0.04, 0.02), (-0.02, 0.05), (0.06, -0.06))]
    scalp_wound = box((0.07, 0.02, 0.06), add(c, (0.03, 0.1, -0.06)), WOUND)
    # A head a little large for the body reads better at a distance.
    k = 1.15
    enlarge = mat_compose(tuple(h * (1.0 - k) for h in HEAD), scaling=(k, k, k))
    head = bind_rigid(merge(parts + hair + [scalp_wound]).transformed(enlarge), "Head")
    neck = bind_blended(limb(add(NECK, (0, -0.03, -0.01)), add(HEAD, (0, 0.04, 0.02)), 0.055, 0.05, SKIN_DARK, 6),
                        "Neck", "Spine_03", NECK, 0.06)
    return merge([head, neck])


def _arm(rng, torn_sleeve):
    sleeve_end = lerp(SHOULDER, ELBOW, 0.55 if torn_sleeve else 1.05)
    upper_skin = bind_rigid(limb(SHOULDER, ELBOW, 0.055, 0.045, SKIN, 6), "Arm_L")
    sleeve = bind_blended(limb(add(SHOULDER, (0, 0.03, 0)), sleeve_end, 0.075, 0.062, SHIRT, 6),
                          "Arm_L", "Spine_03", SHOULDER, 0.08)
    fore = bind_blended(limb(ELBOW, WRIST, 0.047, 0.036, SKIN, 6), "Forearm_L", "Arm_L", ELBOW, 0.07)
    gash = bind_rigid(box((0.02, 0.07, 0.03), add(lerp(ELBOW, WRIST, 0.4), (-0.04, 0, 0.0)), WOUND), "Forearm_L")
    hand = bind_rigid(_hand(), "Hand_L")
    parts = [upper_skin, sleeve, fore, gash, hand]
    if torn_sleeve:
        parts.append(bind_rigid(_torn_hem(sleeve_end, (0.068, 0.068), 5, rng), "Arm_L"))
    return merge(parts)


def _hand():
    palm = box((0.05, 0.08, 0.08), add(WRIST, (0, -0.05, 0.01)), SKIN_DARK, bevel=0.01)
    fingers = [limb(add(WRIST, (0.0, -0.09, z)), add(WRIST, (0.01, -0.16, z + 0.03)), 0.011, 0.006, SKIN_DARK, 4)
               for z in (-0.02, 0.01, 0.04)]
    thumb = limb(add(WRIST, (0.02, -0.05, 0.05)), add(WRIST, (0.03, -0.1, 0.08)), 0.012, 0.007, SKIN_DARK, 4)
    return merge([palm, thumb] + fingers)


def _legs(rng):
    parts = []
    for side, torn in (("L", False), ("R", True)):
        m = (lambda p: p) if side == "L" else _mirror
        thigh, knee, ankle = m(THIGH), m(KNEE), m(ANKLE)
        parts.append(bind_blended(limb(add(thigh, (0, 0.04, 0)), knee, 0.095, 0.07, TROUSERS, 6),
                                  "Thigh_" + side, "Hip", thigh, 0.12))
        trouser_end = lerp(knee, ankle, 0.35 if torn else 0.92)
        parts.append(bind_blended(limb(knee, trouser_end, 0.072, 0.066 if torn else 0.06, TROUSERS, 6),
                                  "Shin_" + side, "Thigh_" + side, knee, 0.08))
        if torn:
            parts.append(bind_rigid(limb(trouser_end, ankle, 0.045, 0.038, SKIN, 6), "Shin_" + side))
            parts.append(bind_rigid(_torn_hem(trouser_end, (0.07, 0.07), 5, rng), "Shin_" + side))
        parts.append(bind_rigid(box((0.15, 0.06, 0.1), add(knee, (0, 0.02, 0.035)), TROUSERS), "Shin_" + side)
                     if side == "L" else bind_rigid(box((0.04, 0.05, 0.02), add(knee, (0, 0.0, 0.07)), WOUND),
                                                   "Shin_" + side))
        parts.append(bind_rigid(box((0.11, 0.08, 0.24), add(ankle, (0, -0.045, 0.05)), SHOES, bevel=0.025),
                                "Foot_" + side))
    return merge(parts)


# Clips. Angles are degrees about the parent's axes: +x tips an upright bone forward and a hanging one backward,
# +y turns forward towards the right, +z turns right towards up (raising the right arm, lowering the left).

def _wave(phase, shift=0.0):
    return math.sin(2 * math.pi * (phase + shift))


def idle_clip():
    c = Clip("idle", 2.4)
    c.rotate_by("Spine_01", lambda f: (10 + 2 * _wave(f), 3 * _wave(f, 0.1), -3), 8)
    c.rotate_by("Spine_03", lambda f: (12 + 3 * _wave(f, 0.2), 0, 0), 8)
    c.rotate_by("Neck", lambda f: (10, 4 * _wave(f), 14 + 5 * _wave(f, 0.3)), 8)
    c.rotate_by("Arm_L", lambda f: (-12 + 4 * _wave(f), 0, -6), 8)
    c.rotate_by("Arm_R", lambda f: (-30 + 5 * _wave(f, 0.4), 0, 8), 8)
    c.rotate_by("Forearm_L", lambda f: (-15, 0, 0), 2)
    c.rotate_by("Forearm_R", lambda f: (-35 + 6 * _wave(f, 0.25), 0, 0), 8)
    c.move_by("Hip", lambda f: (0, -0.02 + 0.01 * _wave(f * 2), 0), 8)
    c.rotate_by("Thigh_L", lambda f: (-6, 0, 0), 2)
    c.rotate_by("Shin_L", lambda f: (10, 0, 0), 2)
    c.rotate_by("Thigh_R", lambda f: (4, 0, 0), 2)
    c.rotate_by("Shin_R", lambda f: (6, 0, 0), 2)
    return c


def _gait(name, duration, stride, lean, arm_lift, bounce, knee):
    """A shambling cycle: the left foot lands at a quarter, the right at three quarters."""
    c = Clip(name, duration)
    steps = 12
    c.rotate_by("Thigh_L", lambda f: (-stride * _wave(f), 0, 0), steps)
    c.rotate_by("Thigh_R", lambda f: (stride * 0.8 * _wave(f), 0, 0), steps)
    c.rotate_by("Shin_L", lambda f: (knee * max(0.0, -_wave(f, 0.15)) + 5, 0, 0), steps)
    c.rotate_by("Shin_R", lambda f: (knee * 0.7 * max(0.0, _wave(f, 0.15)) + 5, 0, 0), steps)
    c.rotate_by("Foot_L", lambda f: (8 * _wave(f, 0.1), 0, 0), steps)
    c.rotate_by("Foot_R", lambda f: (-8 * _wave(f, 0.1), 0, 0), steps)
    c.move_by("Hip", lambda f: (0.02 * _wave(f), -bounce * abs(_wave(f, 0.25)) - 0.02, 0), steps)
    c.rotate_by("Hip", lambda f: (0, 6 * _wave(f), 5 * _wave(f)), steps)
    c.rotate_by("Spine_01", lambda f: (lean + 3 * abs(_wave(f, 0.25)), -8 * _wave(f), -4 * _wave(f)), steps)
    c.rotate_by("Spine_03", lambda f: (lean * 0.5, 0, 0), 2)
    c.rotate_by("Neck", lambda f: (5 + 6 * abs(_wave(f)), 4 * _wave(f, 0.3), 16 + 6 * _wave(f, 0.2)), steps)
    c.rotate_by("Arm_L", lambda f: (-arm_lift + 10 * _wave(f, 0.5), 0, -4), steps)
    c.rotate_by("Arm_R", lambda f: (-arm_lift * 0.6 - 10 * _wave(f, 0.5), 0, 6), steps)
    c.rotate_by("Forearm_L", lambda f: (-15 - 8 * _wave(f), 0, 0), steps)
    c.rotate_by("Forearm_R", lambda f: (-30 + 8 * _wave(f), 0, 0), steps)
    c.rotate_by("Hand_L", lambda f: (-20, 0, 0), 2)
    c.event(duration * 0.25, "Step", "L")
    c.event(duration * 0.75, "Step", "R")
    return c


def walk_clip():
    return _gait("walk", 1.3, 24, 14, 62, 0.035, 40)


def run_clip():
    return _gait("run", 0.72, 40, 30, 80, 0.07, 75)


def attack_clip():
    c = Clip("attack", 1.1, loop=False)
    keys = lambda *ks: [(t, a) for t, a in ks]  # noqa: E731
    c.rotate("Spine_01", keys((0, (12, 0, 0)), (0.35, (-8, -15, 0)), (0.5, (32, 10, 0)), (0.75, (26, 5, 0)),
                              (1.1, (12, 0, 0))))
    c.rotate("Neck", keys((0, (10, 0, 12)), (0.35, (-15, 0, 5)), (0.5, (20, 0, 0)), (1.1, (10, 0, 12))))
    for arm, sign in (("Arm_L", 1), ("Arm_R", -1)):
        c.rotate(arm, keys((0, (-30, 0, -6 * sign)), (0.35, (-165, 0, -25 * sign)), (0.5, (-50, 0, 5 * sign)),
                           (0.75, (-35, 0, 0)), (1.1, (-30, 0, -6 * sign))))
    for fore in ("Forearm_L", "Forearm_R"):
        c.rotate(fore, keys((0, (-20, 0, 0)), (0.35, (-60, 0, 0)), (0.5, (-5, 0, 0)), (1.1, (-20, 0, 0))))
    c.rotate("Thigh_L", keys((0, (-5, 0, 0)), (0.35, (5, 0, 0)), (0.5, (-30, 0, 0)), (1.1, (-5, 0, 0))))
    c.rotate("Shin_L", keys((0, (8, 0, 0)), (0.5, (30, 0, 0)), (1.1, (8, 0, 0))))
    c.rotate("Thigh_R", keys((0, (5, 0, 0)), (0.5, (15, 0, 0)), (1.1, (5, 0, 0))))
    c.move("Hip", keys((0, (0, -0.02, 0)), (0.35, (0, 0.0, -0.05)), (0.5, (0, -0.08, 0.12)),
                            (1.1, (0, -0.02, 0))))
    c.event(0.45, "DealDamage")
    c.event(1.0, "AttackEnd")
    return c


def hit_clip():
    c = Clip("hit", 0.55, loop=False)
    c.rotate("Spine_01", [(0, (12, 0, 0)), (0.1, (-18, 10, 6)), (0.3, (-5, 4, 2)), (0.55, (12, 0, 0))])
    c.rotate("Neck", [(0, (10, 0, 12)), (0.1, (-35, -10, 20)), (0.3, (0, 0, 15)), (0.55, (10, 0, 12))])
    c.rotate("Arm_L", [(0, (-30, 0, -6)), (0.1, (-60, 0, -40)), (0.55, (-30, 0, -6))])
    c.rotate("Arm_R", [(0, (-30, 0, 6)), (0.1, (-20, 0, 45)), (0.55, (-30, 0, 6))])
    c.move("Hip", [(0, (0, -0.02, 0)), (0.1, (0, -0.04, -0.1)), (0.55, (0, -0.02, 0))])
    c.rotate("Thigh_L", [(0, (0, 0, 0)), (0.1, (-20, 0, 0)), (0.55, (0, 0, 0))])
    c.rotate("Shin_L", [(0, (5, 0, 0)), (0.1, (25, 0, 0)), (0.55, (5, 0, 0))])
    return c


def hit_head_clip():
    """A shot to the head: the head snaps back and the body follows it."""
    c = Clip("hit_head", 0.6, loop=False)
    c.rotate("Neck", [(0, (10, 0, 12)), (0.07, (-50, 15, -10)), (0.25, (-20, 5, 0)), (0.6, (10, 0, 12))])
    c.rotate("Spine_01", [(0, (12, 0, 0)), (0.1, (-12, -6, 0)), (0.35, (4, 0, 0)), (0.6, (12, 0, 0))])
    c.rotate("Arm_L", [(0, (-30, 0, -6)), (0.1, (-45, 0, -30)), (0.6, (-30, 0, -6))])
    c.rotate("Arm_R", [(0, (-30, 0, 6)), (0.1, (-45, 0, 30)), (0.6, (-30, 0, 6))])
    c.move("Hip", [(0, (0, -0.02, 0)), (0.1, (0, -0.03, -0.06)), (0.6, (0, -0.02, 0))])
    return c


def jump_clip():
    c = Clip("jump", 0.9, loop=False)
    c.move("Hip", [(0, (0, 0, 0)), (0.2, (0, -0.22, 0)), (0.45, (0, 0.45, 0.15)), (0.7, (0, -0.15, 0.1)),
                        (0.9, (0, 0, 0))])
    c.rotate("Spine_01", [(0, (10, 0, 0)), (0.2, (35, 0, 0)), (0.45, (20, 0, 0)), (0.9, (12, 0, 0))])
    for side in ("L", "R"):
        c.rotate("Thigh_" + side, [(0, (0, 0, 0)), (0.2, (-50, 0, 0)), (0.45, (-75, 0, 0)), (0.7, (-30, 0, 0)),
                                 (0.9, (0, 0, 0))])
        c.rotate("Shin_" + side, [(0, (0, 0, 0)), (0.2, (80, 0, 0)), (0.45, (100, 0, 0)), (0.7, (50, 0, 0)),
                                  (0.9, (5, 0, 0))])
        c.rotate("Arm_" + side, [(0, (-30, 0, 0)), (0.2, (20, 0, 0)), (0.45, (-120, 0, 0)), (0.9, (-40, 0, 0))])
    c.event(0.25, "Jump")
    return c


def fly_clip():
    """Hanging from the pack: legs trailing, knees a little bent, arms forward and swaying as it hovers."""
    c = Clip("fly", 1.6)
    c.rotate_by("Spine_01", lambda f: (8 + 3 * _wave(f), 0, 2 * _wave(f, 0.25)), 8)
    c.move_by("Hip", lambda f: (0, 0.03 * _wave(f), 0), 8)
    for side, sign in (("L", 1), ("R", -1)):
        c.rotate_by("Thigh_" + side, lambda f, s=sign: (12 + 6 * _wave(f, 0.1 * s), 0, 4 * s), 8)
        c.rotate_by("Shin_" + side, lambda f, s=sign: (25 + 8 * _wave(f, 0.3 + 0.1 * s), 0, 0), 8)
        c.rotate_by("Arm_" + side, lambda f, s=sign: (-55 + 5 * _wave(f, 0.2), 0, 10 * s), 8)
        c.rotate_by("Forearm_" + side, lambda f: (-30, 0, 0), 2)
    return c


def take_off_clip():
    c = Clip("take_off", 0.8, loop=False)
    c.move("Hip", [(0, (0, 0, 0)), (0.25, (0, -0.2, 0)), (0.55, (0, 0.1, 0)), (0.8, (0, 0.03, 0))])
    c.rotate("Spine_01", [(0, (5, 0, 0)), (0.25, (30, 0, 0)), (0.8, (8, 0, 0))])
    for side in ("L", "R"):
        c.rotate("Thigh_" + side, [(0, (0, 0, 0)), (0.25, (-45, 0, 0)), (0.8, (12, 0, 0))])
        c.rotate("Shin_" + side, [(0, (0, 0, 0)), (0.25, (75, 0, 0)), (0.8, (25, 0, 0))])
        c.rotate("Arm_" + side, [(0, (-20, 0, 0)), (0.25, (30, 0, 0)), (0.8, (-55, 0, 0))])
    return c


def land_clip():
    c = Clip("land", 0.7, loop=False)
    c.move("Hip", [(0, (0, 0.03, 0)), (0.3, (0, -0.22, 0)), (0.7, (0, 0, 0))])
    c.rotate("Spine_01", [(0, (8, 0, 0)), (0.3, (32, 0, 0)), (0.7, (10, 0, 0))])
    for side in ("L", "R"):
        c.rotate("Thigh_" + side, [(0, (12, 0, 0)), (0.3, (-50, 0, 0)), (0.7, (0, 0, 0))])
        c.rotate("Shin_" + side, [(0, (25, 0, 0)), (0.3, (80, 0, 0)), (0.7, (0, 0, 0))])
        c.rotate("Arm_" + side, [(0, (-55, 0, 0)), (0.3, (15, 0, 0)), (0.7, (-20, 0, 0))])
    return c


def death_clip():
    c = Clip("death", 1.6, loop=False)
    c.move("Hip", [(0, (0, -0.02, 0)), (0.35, (0, -0.3, -0.05)), (0.8, (0, -0.72, -0.25)),
                        (1.0, (0, -0.8, -0.3)), (1.6, (0, -0.8, -0.3))])
    c.rotate("Hip", [(0, (0, 0, 0)), (0.35, (-10, 10, 0)), (0.8, (-70, 15, 5)), (1.0, (-88, 15, 5)),
                     (1.15, (-82, 15, 5)), (1.6, (-88, 15, 5))])
    c.rotate("Spine_01", [(0, (12, 0, 0)), (0.35, (30, 0, 0)), (0.8, (5, 0, 0)), (1.0, (-5, 0, 0)),
                          (1.6, (-5, 0, 0))])
    c.rotate("Neck", [(0, (10, 0, 12)), (0.35, (30, 0, 0)), (0.9, (-40, 25, 0)), (1.1, (-20, 35, 0)),
                      (1.6, (-25, 40, 0))])
    c.rotate("Arm_L", [(0, (-30, 0, 0)), (0.35, (-60, 0, -20)), (0.9, (-40, 0, -70)), (1.1, (-15, 0, -65)),
                       (1.6, (-12, 0, -62))])
    c.rotate("Arm_R", [(0, (-30, 0, 0)), (0.35, (-20, 0, 25)), (0.9, (-120, 0, 40)), (1.1, (-165, 0, 25)),
                       (1.6, (-170, 0, 22))])
    c.rotate("Thigh_L", [(0, (0, 0, 0)), (0.35, (-45, 0, 0)), (0.8, (-20, 0, -10)), (1.0, (-5, 0, -12)),
                       (1.6, (-5, 0, -12))])
    c.rotate("Shin_L", [(0, (5, 0, 0)), (0.35, (80, 0, 0)), (0.8, (30, 0, 0)), (1.0, (15, 0, 0)),
                        (1.6, (15, 0, 0))])
    c.rotate("Thigh_R", [(0, (0, 0, 0)), (0.35, (-30, 0, 0)), (0.8, (-40, 0, 10)), (1.0, (-30, 0, 15)),
                       (1.6, (-30, 0, 15))])
    c.rotate("Shin_R", [(0, (5, 0, 0)), (0.35, (70, 0, 0)), (0.8, (60, 0, 0)), (1.0, (55, 0, 0)),
                        (1.6, (55, 0, 0))])
    c.event(1.0, "Fall")
    return c


def crawl_clip():
    """On its hands, the legs gone: the body drags itself along the ground."""
    c = Clip("crawl", 1.6)
    c.move_by("Hip", lambda f: (0.03 * _wave(f), -0.72 + 0.03 * abs(_wave(f)), 0.05), 12)
    c.rotate_by("Hip", lambda f: (-78, 5 * _wave(f), 0), 12)
    c.rotate_by("Spine_01", lambda f: (-6 + 4 * _wave(f, 0.25), 0, 3 * _wave(f)), 12)
    c.rotate_by("Neck", lambda f: (-40, 6 * _wave(f), 0), 12)
    c.rotate_by("Arm_L", lambda f: (-150 + 35 * _wave(f), 0, -10), 12)
    c.rotate_by("Arm_R", lambda f: (-150 - 35 * _wave(f), 0, 10), 12)
    c.rotate_by("Forearm_L", lambda f: (-30 - 20 * max(0.0, _wave(f)), 0, 0), 12)
    c.rotate_by("Forearm_R", lambda f: (-30 - 20 * max(0.0, -_wave(f)), 0, 0), 12)
    return c


def eat_clip():
    """Hunched over the ground, tearing at what it found."""
    c = Clip("eat", 1.8)
    c.move_by("Hip", lambda f: (0, -0.38 + 0.02 * _wave(f * 2), -0.05), 10)
    c.rotate_by("Spine_01", lambda f: (48 + 6 * _wave(f * 2), 0, 0), 10)
    c.rotate_by("Neck", lambda f: (30 + 12 * _wave(f * 3), 8 * _wave(f), 0), 12)
    for side, sign in (("L", 1), ("R", -1)):
        c.rotate_by("Thigh_" + side, lambda f: (-70, 0, 0), 2)
        c.rotate_by("Shin_" + side, lambda f: (110, 0, 0), 2)
        c.rotate_by("Arm_" + side, lambda f, s=sign: (-70 + 20 * _wave(f * 2, 0.25 * s), 0, -5 * s), 12)
        c.rotate_by("Forearm_" + side, lambda f, s=sign: (-60 + 25 * _wave(f * 2, 0.5 * s), 0, 0), 12)
    return c


def roar_clip():
    c = Clip("roar", 1.5, loop=False)
    c.rotate("Spine_01", [(0, (12, 0, 0)), (0.35, (-18, 0, 0)), (1.1, (-14, 0, 0)), (1.5, (12, 0, 0))])
    c.rotate("Neck", [(0, (10, 0, 12)), (0.35, (-35, 0, 0)), (0.7, (-30, 8, 0)), (1.1, (-30, -8, 0)),
                      (1.5, (10, 0, 12))])
    for arm, sign in (("Arm_L", 1), ("Arm_R", -1)):
        c.rotate(arm, [(0, (-30, 0, 0)), (0.35, (-40, 0, -55 * sign)), (1.1, (-45, 0, -60 * sign)), (1.5, (-30, 0, 0))])
    return c


def throw_grenade_clip():
    c = Clip("throw_grenade", 1.2, loop=False)
    c.rotate("Spine_01", [(0, (12, 0, 0)), (0.4, (-15, -25, 0)), (0.7, (30, 20, 0)), (1.2, (12, 0, 0))])
    c.rotate("Arm_R", [(0, (-30, 0, 0)), (0.4, (-160, 0, 20)), (0.7, (-40, 0, 0)), (1.2, (-30, 0, 0))])
    c.rotate("Forearm_R", [(0, (-20, 0, 0)), (0.4, (-90, 0, 0)), (0.7, (-5, 0, 0)), (1.2, (-20, 0, 0))])
    c.event(0.05, "StartReachingFramePlayed")
    # The grenade sits in the cocked hand from the push's start to its release.
    c.event(0.4, "StartPushingFramePlayed")
    c.event(0.7, "LastPushingFramePlayed")
    c.event(1.15, "LastThrowFramePlayed")
    return c


def stun_clip():
    """Dazed: it sways on the spot with its head lolling and its arms slack."""
    c = Clip("stun", 1.8)
    c.rotate_by("Spine_01", lambda f: (20 + 4 * _wave(f), 6 * _wave(f, 0.25), 8 * _wave(f)), 12)
    c.rotate_by("Neck", lambda f: (25, 20 * _wave(f), 25 * _wave(f, 0.3)), 12)
    c.rotate_by("Arm_L", lambda f: (-5 + 5 * _wave(f), 0, -2), 8)
    c.rotate_by("Arm_R", lambda f: (-5 - 5 * _wave(f), 0, 2), 8)
    c.move_by("Hip", lambda f: (0.04 * _wave(f), -0.06, 0), 12)
    return c


def levitate_clip():
    c = Clip("levitate", 2.0)
    c.move_by("Hip", lambda f: (0, 0.25 + 0.05 * _wave(f), 0), 10)
    c.rotate_by("Spine_01", lambda f: (-10, 0, 0), 2)
    c.rotate_by("Neck", lambda f: (-25 + 5 * _wave(f), 0, 0), 8)
    for side, sign in (("L", 1), ("R", -1)):
        c.rotate_by("Arm_" + side, lambda f, s=sign: (-20, 0, -70 * s + 5 * _wave(f)), 8)
        c.rotate_by("Thigh_" + side, lambda f: (8, 0, 0), 2)
        c.rotate_by("Shin_" + side, lambda f: (30, 0, 0), 2)
    return c


# The shield held up: the body bent forward over both arms, raised before it, forearms up. (Angles of the left side.)
SHIELD_UP_SPINE, SHIELD_UP_ARM, SHIELD_UP_FOREARM = (30, 0, 0), (-95, -25, 0), (-70, 0, 0)


def shield_refresh_clip():
    c = Clip("shield_refresh", 1.4)
    c.rotate_by("Spine_01", lambda f: SHIELD_UP_SPINE, 2)
    c.rotate_by("Neck", lambda f: (20, 0, 0), 2)
    pitch, yaw, _ = SHIELD_UP_ARM
    for side, sign in (("L", 1), ("R", -1)):
        c.rotate_by("Arm_" + side, lambda f, s=sign: (pitch + 6 * _wave(f), yaw * s, 0), 8)
        c.rotate_by("Forearm_" + side, lambda f: SHIELD_UP_FOREARM, 2)
    return c


def warp_clip():
    c = Clip("warp", 0.6, loop=False)
    c.move("Hip", [(0, (0, -0.02, 0)), (0.2, (0, -0.25, 0)), (0.4, (0, 0.1, 0.2)), (0.6, (0, -0.02, 0))])
    c.rotate("Spine_01", [(0, (12, 0, 0)), (0.2, (45, 0, 0)), (0.6, (12, 0, 0))])
    return c


def _throw_keys(c, keys):
    for bone, frames in keys.items():
        c.rotate(bone, frames)


# The throw's poses: standing, bent to the ground, lifting, and the right arm cocked overhead.
_STAND = {"Spine_01": (12, 0, 0), "Arm_R": (-30, 0, 6), "Forearm_R": (-30, 0, 0), "Arm_L": (-20, 0, -6)}
_STOOP = {"Spine_01": (55, 0, 0), "Arm_R": (-75, 0, 10), "Forearm_R": (-10, 0, 0), "Arm_L": (-60, 0, -10)}
_LIFT = {"Spine_01": (20, 0, 0), "Arm_R": (-110, 0, 20), "Forearm_R": (-60, 0, 0), "Arm_L": (-50, 0, -15)}
_COCKED = {"Spine_01": (-12, -20, 0), "Arm_R": (-170, 0, 25), "Forearm_R": (-75, 0, 0), "Arm_L": (-70, 0, -20)}
_FOLLOW = {"Spine_01": (35, 15, 0), "Arm_R": (-45, 0, -10), "Forearm_R": (-5, 0, 0), "Arm_L": (-15, 0, -5)}


def _posed(times_and_poses):
    return {bone: [(t, pose[bone]) for t, pose in times_and_poses] for bone in _STAND}


def throw_pickup_clip():
    """Reaches down, rips a rock from the road and cocks it overhead."""
    c = Clip("throw_pickup", 1.3, loop=False)
    _throw_keys(c, _posed([(0, _STAND), (0.45, _STOOP), (0.7, _STOOP), (1.0, _LIFT), (1.3, _COCKED)]))
    c.move("Hip", [(0, (0, -0.02, 0)), (0.45, (0, -0.28, -0.08)), (0.7, (0, -0.26, -0.08)), (1.3, (0, -0.02, 0))])
    c.event(0.05, "StartReachingFramePlayed")
    c.event(0.45, "HitGroundFramePlayed")
    c.event(0.7, "RippingFramePlayed")
    c.event(1.25, "StartPushingFramePlayed")
    return c


def throw_hold_clip():
    """Holds the rock cocked overhead, swaying a little."""
    c = Clip("throw_hold", 1.0)
    c.rotate_by("Spine_01", lambda f: (-12 + 2 * _wave(f), -20, 0), 6)
    for bone in ("Arm_R", "Forearm_R", "Arm_L"):
        c.rotate_by(bone, lambda f, b=bone: _COCKED[b], 2)
    return c


def throw_throw_clip():
    """Hurls what the hand holds and recovers."""
    c = Clip("throw_throw", 0.9, loop=False)
    _throw_keys(c, _posed([(0, _COCKED), (0.22, _FOLLOW), (0.55, _FOLLOW), (0.9, _STAND)]))
    c.move("Hip", [(0, (0, -0.02, 0)), (0.22, (0, -0.08, 0.12)), (0.9, (0, -0.02, 0))])
    c.event(0.02, "StartPushingFramePlayed")
    c.event(0.2, "LastPushingFramePlayed")
    c.event(0.85, "LastThrowFramePlayed")
    return c


# The elites and bosses: what each wears that no walker does.

def kamikaze_gear():
    """A vest of red charges strapped round the chest, a blinking detonator on the front and wires to the hands."""
    vest = box((0.44, 0.24, 0.3), (0.0, 1.2, 0.09), (0.18, 0.17, 0.15), bevel=0.03)
    sticks = [box((0.055, 0.2, 0.055), (x, 1.2, 0.255), (0.78, 0.12, 0.08)) for x in (-0.14, -0.07, 0.07, 0.14)]
    back = [box((0.055, 0.2, 0.055), (x, 1.2, -0.075), (0.78, 0.12, 0.08)) for x in (-0.1, 0.0, 0.1)]
    detonator = box((0.1, 0.07, 0.05), (0.0, 1.24, 0.28), (0.1, 0.1, 0.1))
    light = box((0.05, 0.03, 0.02), (0.0, 1.28, 0.31), (1.0, 0.15, 0.1), glow=(1.0, 0.15, 0.1))
    tape = box((0.46, 0.03, 0.32), (0.0, 1.15, 0.09), (0.85, 0.75, 0.2))
    return [("Spine_02", merge([vest, detonator, light, tape] + sticks + back))]


def shadow_gear():
    """A ragged hood over the head and long tatters hanging from the shoulders."""
    hood = box((0.27, 0.2, 0.28), add(HEAD, (0.0, 0.15, -0.02)), (0.1, 0.08, 0.14), bevel=0.05)
    cape = box((0.44, 0.6, 0.04), (0.0, 1.05, -0.02), (0.09, 0.07, 0.12), bevel=0.01)
    return [("Head", hood), ("Spine_03", cape)]


def _grenade(at, colour):
    return merge([box((0.07, 0.09, 0.07), at, (0.25, 0.3, 0.2)),
                  box((0.03, 0.02, 0.03), add(at, (0.0, 0.055, 0.0)), colour, glow=colour)])


def elite_brute_gear(colour):
    """A bandolier of stun grenades across the chest, each with a glowing cap."""
    strap = box((0.5, 0.06, 0.3), (0.0, 1.24, 0.1), (0.22, 0.2, 0.14))
    grenades = [_grenade((x, 1.24, 0.27), colour) for x in (-0.15, -0.05, 0.05, 0.15)]
    return [("Spine_02", merge([strap] + grenades))]


RIOT = (0.12, 0.14, 0.2)
RIOT_LIGHT = (0.25, 0.28, 0.36)
VISOR = (0.25, 1.0, 0.98)


def riot_gear(shield=True):
    """A riot helmet with a glowing visor, a padded vest and, on the left forearm, a tall shield."""
    helmet = merge([box((0.26, 0.2, 0.28), add(HEAD, (0.0, 0.14, 0.02)), RIOT, bevel=0.05),
                    box((0.22, 0.06, 0.03), add(HEAD, (0.0, 0.13, 0.16)), VISOR, glow=VISOR)])
    vest = merge([box((0.46, 0.34, 0.3), (0.0, 1.2, 0.09), RIOT_LIGHT, bevel=0.04),
                  box((0.3, 0.04, 0.02), (0.0, 1.28, 0.25), VISOR, glow=VISOR)])
    gear = [("Head", helmet), ("Spine_02", vest)]
    if shield:
        board = merge([box((0.45, 0.75, 0.05), (0.0, 0.0, 0.0), RIOT, bevel=0.02),
                       box((0.05, 0.6, 0.02), (0.0, 0.0, 0.035), VISOR, glow=VISOR)])
        gear.append(("Forearm_L", _on_raised_forearm(board, RIOT_SHIELD_HELD_AT)))
    return gear


# Where the shield stands once raised: upright before the left of the chest, below the visor.
RIOT_SHIELD_HELD_AT = (-0.2, 1.0, 0.72)


def _on_raised_forearm(piece, centre):
    """Places a piece built upright about the origin so that, carried on the left forearm, it stands upright and
    facing forward at `centre` of the body when the shield is held up. Built along the hanging forearm instead,
    it would turn its edge to the front once the arm is raised."""
    spine, arm, fore = (quat_euler(*angles) for angles in (SHIELD_UP_SPINE, SHIELD_UP_ARM, SHIELD_UP_FOREARM))

    def undo(q, v):
        return mat_point(mat_compose(rotation=(-q[0], -q[1], -q[2], q[3])), v)

    # Unwinds the chain from the body down to the forearm, each bone turning about its own head.
    at = sub(add(SPINE_1, undo(spine, sub(centre, SPINE_1))), SHOULDER)
    at = sub(add(SHOULDER, undo(arm, at)), ELBOW)
    at = add(ELBOW, undo(fore, at))
    raised = quat_mul(spine, quat_mul(arm, fore))
    return piece.transformed(mat_compose(translation=at, rotation=(-raised[0], -raised[1], -raised[2], raised[3])))


def shadow_boss_gear():
    """The shadow's hood and cape, with two horns through the hood and a glowing mark on the chest."""
    horns = [limb(add(HEAD, (x, 0.22, 0.0)), add(HEAD, (x * 2.2, 0.42, -0.08)), 0.035, 0.008, (0.2, 0.16, 0.24), 5)
             for x in (-0.07, 0.07)]
    mark = box((0.12, 0.12, 0.02), (0.0, 1.25, 0.26), (0.75, 0.35, 1.0), glow=(0.75, 0.35, 1.0))
    return shadow_gear() + [("Head", merge(horns)), ("Spine_02", mark)]


def stun_boss_gear():
    """A steel back-pack of grenades with glowing coils, and the bandolier of the elite brute."""
    pack = merge([box((0.38, 0.36, 0.18), (0.0, 1.22, -0.12), (0.2, 0.24, 0.32), bevel=0.04),
                  box((0.04, 0.3, 0.04), (-0.12, 1.24, -0.22), (0.35, 0.75, 1.0), glow=(0.35, 0.75, 1.0)),
                  box((0.04, 0.3, 0.04), (0.12, 1.24, -0.22), (0.35, 0.75, 1.0), glow=(0.35, 0.75, 1.0))])
    return elite_brute_gear((0.35, 0.75, 1.0)) + [("Spine_02", pack)]


def bloater_boss_gear():
    """Glowing green boils over the swollen belly and back."""
    boils = [box((0.07, 0.07, 0.05), (x, y, z), (0.5, 0.95, 0.2), glow=(0.5, 0.95, 0.2))
             for x, y, z in ((-0.12, 1.12, 0.16), (0.1, 1.2, 0.17), (0.02, 1.05, 0.18), (-0.05, 1.28, 0.2),
                             (0.08, 1.15, -0.04), (-0.1, 1.25, -0.02))]
    return [("Spine_01", merge(boils))]


def rock_boss_gear():
    """Slabs of road strapped to both shoulders and a cracked chest that glows like a kiln."""
    stone = (0.42, 0.4, 0.37)
    slabs = [box((0.2, 0.08, 0.24), (x, 1.42, 0.02), stone, bevel=0.03) for x in (-0.2, 0.2)]
    cracks = [box((0.03, 0.16, 0.02), (x, 1.22, 0.22), (1.0, 0.5, 0.1), glow=(1.0, 0.5, 0.1)) for x in (-0.06, 0.05)]
    return [("Spine_03", merge(slabs)), ("Spine_02", merge(cracks))]


VARIANTS = [
    Variant("zombie", (1.0, 1.0, 1.0), {}, EYES, {"height": 1.72, "agentRadius": 0.4}),
    Variant("zombie_brute", (1.32, 1.16, 1.28),
            {SHIRT: (0.45, 0.20, 0.16), SHIRT_DARK: (0.33, 0.14, 0.11), SKIN: (0.50, 0.63, 0.46),
             SKIN_DARK: (0.40, 0.51, 0.37), TROUSERS: (0.31, 0.28, 0.22)}, (1.0, 0.42, 0.16),
            {"height": 2.0, "agentRadius": 0.55}, brute_armor()),
    Variant("zombie_runner", (0.88, 1.03, 0.9),
            {SHIRT: (0.30, 0.37, 0.50), SHIRT_DARK: (0.22, 0.27, 0.37), SKIN: (0.68, 0.78, 0.60),
             SKIN_DARK: (0.55, 0.64, 0.48), TROUSERS: (0.20, 0.20, 0.22)}, (0.62, 1.0, 0.32),
            {"height": 1.77, "agentRadius": 0.35}),
    # The throwers: a broad, dust-grey labourer for rocks and a lean, soot-blackened arsonist for bottles.
    Variant("zombie_rock_thrower", (1.22, 1.1, 1.2),
            {SHIRT: (0.52, 0.5, 0.46), SHIRT_DARK: (0.38, 0.36, 0.33), SKIN: (0.58, 0.6, 0.55),
             SKIN_DARK: (0.45, 0.47, 0.43), TROUSERS: (0.36, 0.3, 0.22), HAIR: (0.5, 0.5, 0.48)}, (1.0, 0.62, 0.12),
            {"height": 1.9, "agentRadius": 0.5}),
    Variant("zombie_molotov_thrower", (0.95, 1.05, 0.95),
            {SHIRT: (0.16, 0.13, 0.12), SHIRT_DARK: (0.55, 0.22, 0.06), SKIN: (0.55, 0.5, 0.42),
             SKIN_DARK: (0.35, 0.24, 0.18), TROUSERS: (0.12, 0.12, 0.14), WOUND: (0.95, 0.45, 0.08)},
            (1.0, 0.35, 0.05), {"height": 1.8, "agentRadius": 0.4}),
    # The swollen ones: the bloater, yellowed and huge; the gas bag, bruised violet; the thin, acid-green spitter.
    Variant("zombie_bloater", (1.75, 1.0, 1.7),
            {SHIRT: (0.62, 0.58, 0.3), SHIRT_DARK: (0.45, 0.42, 0.2), SKIN: (0.78, 0.74, 0.42),
             SKIN_DARK: (0.62, 0.58, 0.3), TROUSERS: (0.3, 0.26, 0.2), WOUND: (0.55, 0.75, 0.2)},
            (0.85, 1.0, 0.2), {"height": 1.75, "agentRadius": 0.7}),
    Variant("zombie_gas_bag", (1.4, 0.98, 1.4),
            {SHIRT: (0.34, 0.24, 0.4), SHIRT_DARK: (0.24, 0.16, 0.3), SKIN: (0.6, 0.52, 0.66),
             SKIN_DARK: (0.45, 0.38, 0.52), TROUSERS: (0.2, 0.18, 0.24), WOUND: (0.5, 0.85, 0.3)},
            (0.7, 1.0, 0.35), {"height": 1.72, "agentRadius": 0.6}),
    Variant("zombie_spitter", (0.82, 1.08, 0.82),
            {SHIRT: (0.2, 0.3, 0.18), SHIRT_DARK: (0.14, 0.22, 0.12), SKIN: (0.55, 0.8, 0.35),
             SKIN_DARK: (0.4, 0.62, 0.25), TROUSERS: (0.18, 0.2, 0.16), WOUND: (0.7, 1.0, 0.2)},
            (0.55, 1.0, 0.15), {"height": 1.82, "agentRadius": 0.35}),
    # The elites: the bomb-vested kamikaze, the near-invisible shadow, the grenadier brute and the riot walker.
    Variant("zombie_kamikaze", (0.95, 1.0, 0.95),
            {SHIRT: (0.3, 0.27, 0.22), SHIRT_DARK: (0.2, 0.18, 0.15), SKIN: (0.66, 0.64, 0.5),
             SKIN_DARK: (0.52, 0.5, 0.38), TROUSERS: (0.22, 0.2, 0.18)}, (1.0, 0.2, 0.1),
            {"height": 1.72, "agentRadius": 0.4}, worn=kamikaze_gear()),
    Variant("zombie_shadow", (0.86, 1.1, 0.86),
            {SHIRT: (0.12, 0.1, 0.16), SHIRT_DARK: (0.08, 0.06, 0.11), SKIN: (0.32, 0.3, 0.4),
             SKIN_DARK: (0.22, 0.2, 0.3), TROUSERS: (0.1, 0.09, 0.13), HAIR: (0.05, 0.05, 0.07)}, (0.75, 0.35, 1.0),
            {"height": 1.85, "agentRadius": 0.35}, worn=shadow_gear()),
    Variant("zombie_elite_brute", (1.3, 1.15, 1.26),
            {SHIRT: (0.3, 0.34, 0.2), SHIRT_DARK: (0.22, 0.25, 0.14), SKIN: (0.5, 0.6, 0.45),
             SKIN_DARK: (0.4, 0.48, 0.36), TROUSERS: (0.24, 0.26, 0.18)}, (0.8, 1.0, 0.2),
            {"height": 2.0, "agentRadius": 0.55}, brute_armor(), worn=elite_brute_gear((0.8, 1.0, 0.2))),
    Variant("zombie_elite_riot", (1.08, 1.06, 1.08),
            {SHIRT: RIOT_LIGHT, SHIRT_DARK: RIOT, TROUSERS: RIOT, SKIN: (0.55, 0.66, 0.5), SHOES: (0.08, 0.08, 0.1)},
            VISOR, {"height": 1.85, "agentRadius": 0.45}, worn=riot_gear()),
    # The bosses: each a giant of its kind in colours of its own.
    Variant("zombie_elite_riot_boss", (1.45, 1.28, 1.4),
            {SHIRT: (0.3, 0.16, 0.14), SHIRT_DARK: (0.12, 0.1, 0.12), TROUSERS: (0.12, 0.1, 0.12),
             SKIN: (0.5, 0.6, 0.46), SHOES: (0.08, 0.08, 0.1)}, (1.0, 0.55, 0.15),
            {"height": 2.25, "agentRadius": 0.7}, worn=riot_gear(shield=False)),
    Variant("zombie_shadow_boss", (1.3, 1.3, 1.3),
            {SHIRT: (0.1, 0.06, 0.14), SHIRT_DARK: (0.06, 0.04, 0.09), SKIN: (0.28, 0.24, 0.38),
             SKIN_DARK: (0.18, 0.15, 0.26), TROUSERS: (0.08, 0.06, 0.11), HAIR: (0.04, 0.03, 0.06)}, (0.85, 0.4, 1.0),
            {"height": 2.25, "agentRadius": 0.6}, worn=shadow_boss_gear()),
    Variant("zombie_stun_brute_boss", (1.55, 1.3, 1.5),
            {SHIRT: (0.16, 0.2, 0.3), SHIRT_DARK: (0.1, 0.13, 0.2), SKIN: (0.46, 0.56, 0.5),
             SKIN_DARK: (0.36, 0.44, 0.4), TROUSERS: (0.14, 0.15, 0.2)}, (0.35, 0.75, 1.0),
            {"height": 2.3, "agentRadius": 0.75}, brute_armor(), worn=stun_boss_gear()),
    Variant("zombie_rock_thrower_boss", (1.6, 1.3, 1.55),
            {SHIRT: (0.34, 0.3, 0.27), SHIRT_DARK: (0.24, 0.21, 0.19), SKIN: (0.5, 0.5, 0.46),
             SKIN_DARK: (0.38, 0.38, 0.35), TROUSERS: (0.3, 0.22, 0.14), HAIR: (0.3, 0.3, 0.28)}, (1.0, 0.5, 0.1),
            {"height": 2.3, "agentRadius": 0.75}, worn=rock_boss_gear()),
    Variant("zombie_bloater_boss", (2.1, 1.18, 2.0),
            {SHIRT: (0.42, 0.3, 0.46), SHIRT_DARK: (0.3, 0.2, 0.34), SKIN: (0.62, 0.7, 0.42),
             SKIN_DARK: (0.48, 0.56, 0.3), TROUSERS: (0.24, 0.2, 0.26), WOUND: (0.5, 0.95, 0.2)},
            (0.5, 0.95, 0.2), {"height": 2.05, "agentRadius": 0.95}, worn=bloater_boss_gear()),
    # The flyers: a lean jet packer in olive fatigues, and its boss, broad, in red-brown, with two launchers.
    Variant("zombie_jet_packer", (0.95, 1.0, 0.95),
            {SHIRT: (0.3, 0.34, 0.22), SHIRT_DARK: (0.22, 0.25, 0.16), TROUSERS: (0.16, 0.17, 0.14),
             SKIN: (0.6, 0.68, 0.55), SKIN_DARK: (0.48, 0.55, 0.44), SHOES: (0.1, 0.1, 0.1)}, (1.0, 0.55, 0.15),
            {"height": 1.75, "agentRadius": 0.4}, gear=jet_packer_gear()),
    Variant("zombie_jet_boss", (1.3, 1.18, 1.3),
            {SHIRT: (0.42, 0.18, 0.12), SHIRT_DARK: (0.3, 0.12, 0.08), TROUSERS: (0.14, 0.13, 0.13),
             SKIN: (0.55, 0.6, 0.5), SKIN_DARK: (0.42, 0.47, 0.38)}, (1.0, 0.25, 0.1),
            {"height": 2.1, "agentRadius": 0.55}, gear=jet_boss_gear()),
]


def riot_shield():
    """The riot boss's great shield, a model of its own so that it can be hit apart from the body: a tall slab
    of dark steel with a glowing rim, a viewing slit and ribs pressed into its face."""
    edge = (1.0, 0.55, 0.15)
    rib = (0.24, 0.26, 0.33)
    parts = [box((1.1, 1.7, 0.08), (0.0, 0.85, 0.0), (0.14, 0.15, 0.2), bevel=0.04),
             box((1.14, 0.05, 0.1), (0.0, 1.72, 0.0), edge, glow=edge),
             box((1.14, 0.05, 0.1), (0.0, 0.0, 0.0), edge, glow=edge),
             box((0.05, 1.7, 0.1), (-0.57, 0.85, 0.0), edge, glow=edge),
             box((0.05, 1.7, 0.1), (0.57, 0.85, 0.0), edge, glow=edge),
             box((0.5, 0.06, 0.1), (0.0, 1.45, 0.0), (0.25, 1.0, 0.98), glow=(0.25, 1.0, 0.98)),
             box((0.9, 0.08, 0.04), (0.0, 1.22, 0.05), rib, bevel=0.015),
             box((0.9, 0.08, 0.04), (0.0, 0.3, 0.05), rib, bevel=0.015)]
    parts += [box((0.08, 0.84, 0.04), (x, 0.76, 0.05), rib, bevel=0.015) for x in (-0.3, 0.0, 0.3)]
    return Model("prop_riot_shield", nodes=[Node("mesh", mesh=shaded(merge(parts)))], extras={"kind": "prop"})


def stun_grenade(name, colour):
    """A stun grenade as an enemy holds and throws it: a fat canister with a glowing band."""
    parts = [box((0.16, 0.22, 0.16), (0.0, 0.0, 0.0), (0.25, 0.28, 0.22), bevel=0.04),
             box((0.17, 0.05, 0.17), (0.0, 0.03, 0.0), colour, glow=colour),
             box((0.06, 0.06, 0.06), (0.0, 0.14, 0.0), (0.4, 0.4, 0.42))]
    return Model(name, nodes=[Node("mesh", mesh=merge(parts))], extras={"kind": "prop"})


def build():
    raw = build_raw_mesh(random.Random(1))
    clips = [idle_clip(), walk_clip(), run_clip(), attack_clip(), hit_clip(), hit_head_clip(), jump_clip(),
             death_clip(), throw_pickup_clip(), throw_hold_clip(), throw_throw_clip(), crawl_clip(), eat_clip(),
             roar_clip(), throw_grenade_clip(), stun_clip(), levitate_clip(), shield_refresh_clip(), warp_clip(),
             fly_clip(), take_off_clip(), land_clip()]
    models = []
    for variant in VARIANTS:
        mesh, skeleton = variant.mesh(raw), variant.skeleton()
        extras = {"kind": "zombie", "glowColor": list(variant.eyes),
                  "hitZones": ["Head", "Hip", "Arm_L", "Arm_R", "Spine_03"]}
        extras.update(variant.extras)
        models.append(Model(variant.name, mesh, skeleton, clips, nodes=loose_limbs(mesh, skeleton, WOUND),
                            extras=extras))
    return models + [riot_shield(), stun_grenade("prop_stun_grenade", (0.8, 1.0, 0.2)),
                     stun_grenade("prop_stun_grenade_targeted", (0.35, 0.75, 1.0))]
