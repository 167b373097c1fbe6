"""The roster's heroes and their weapons: stylised low-poly figures holding their guns, one build, outfit and
headgear per hero, coloured by faction and lit by their element, so that each reads apart at a glance.

Models: "hero_ID" (a figure, kind "hero") and "weapon_WEAPONID" (its gun alone, grip at the origin, kind "weapon").
The figures are static: in missions the player's hero is seen as hands and a wingman as this figure, and the menus
show these models' pictures.
"""
import os
import sys
from collections import namedtuple

from ambient_occlusion import bake_ambient_occlusion
from mesh import merge
from model import Model, Node
from primitives import box, limb, sphere
from recipes import guns
from rig import two_bone_elbow
from vecmath import add, length, mat_compose, mat_mul, mat_point, quat_euler, scale, sub

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "roster"))
from roster import HEROES  # noqa: E402

ELEMENT_GLOW = {"Kinetic": (1.0, 0.55, 0.18), "Toxic": (0.45, 1.0, 0.25), "Magnetic": (0.72, 0.38, 1.0),
                "Nuclear": (1.0, 0.88, 0.2), "Electric": (0.25, 0.8, 1.0)}
# Faction: (cloth, armor, trim)
FACTION_COLOURS = {
    "Agents": ((0.16, 0.18, 0.22), (0.30, 0.33, 0.38), (0.80, 0.80, 0.82)),
    "Dragons": ((0.55, 0.12, 0.10), (0.30, 0.10, 0.09), (0.90, 0.70, 0.25)),
    "Elites": ((0.85, 0.85, 0.88), (0.35, 0.40, 0.55), (0.95, 0.80, 0.30)),
    "Followers": ((0.45, 0.38, 0.28), (0.30, 0.26, 0.20), (0.70, 0.62, 0.45)),
    "Mercs": ((0.36, 0.40, 0.26), (0.25, 0.27, 0.20), (0.60, 0.50, 0.30)),
    "Misfits": ((0.75, 0.35, 0.55), (0.25, 0.22, 0.30), (0.95, 0.85, 0.30)),
    "Resistance": ((0.22, 0.32, 0.52), (0.40, 0.30, 0.22), (0.85, 0.75, 0.55)),
    "Syndicate": ((0.12, 0.12, 0.14), (0.45, 0.10, 0.12), (0.75, 0.75, 0.78)),
    "Warthogs": ((0.50, 0.36, 0.20), (0.35, 0.33, 0.30), (0.80, 0.30, 0.15)),
    "Order": ((0.28, 0.30, 0.42), (0.55, 0.55, 0.60), (0.90, 0.90, 0.95)),
    "RPack": ((0.20, 0.36, 0.30), (0.18, 0.22, 0.20), (0.90, 0.55, 0.20)),
    "IvoryTower": ((0.90, 0.88, 0.82), (0.65, 0.70, 0.78), (0.40, 0.60, 0.85)),
}
SKINS = [(0.96, 0.80, 0.66), (0.85, 0.64, 0.48), (0.62, 0.44, 0.32), (0.42, 0.29, 0.21), (0.93, 0.74, 0.60)]
HAIRS = [(0.12, 0.10, 0.09), (0.45, 0.28, 0.15), (0.85, 0.70, 0.40), (0.60, 0.62, 0.66), (0.70, 0.20, 0.12),
         (0.90, 0.90, 0.92)]
BOOTS = (0.14, 0.12, 0.11)
GUNMETAL = (0.22, 0.23, 0.25)
STEEL = (0.45, 0.47, 0.50)

# Class: (proportions x, y, z) of the body.
BUILDS = {"Assault": (1.0, 1.0, 1.0), "LMG": (1.14, 1.04, 1.12), "Sniper": (0.93, 1.04, 0.94),
          "Shotgun": (1.06, 0.98, 1.06)}
# id: (skin, hair, headgear, extras, slim)
LOOKS = {
    "Nolan": (1, 1, "cap", ("vest", "backpack"), False),
    "Gray": (0, 3, "hood", ("goggles", "scarf"), False),
    "Frost": (4, 5, "beanie", ("goggles", "scarf", "coat"), True),
    "Luter": (2, 3, "beret", ("pads", "beard"), False),
    "Penelope": (0, 4, "long", ("cape", "mask_eyes"), True),
    "Kara": (1, 4, "bandana", ("pads", "goggles"), True),
    "Vex": (0, 2, "mohawk", ("goggles", "backpack"), False),
    "Mira": (3, 0, "bun", ("vest", "visor"), True),
    "Rook": (2, 0, "helmet", ("pads", "beard"), False),
    "Sable": (4, 0, "hood", ("mask", "cape"), True),
    "Juno": (1, 2, "helmet", ("vest", "backpack"), True),
    "Orrin": (3, 0, "bald", ("pads", "visor"), False),
    "Tess": (0, 2, "cap", ("coat", "goggles"), True),
    "Dax": (2, 0, "bald", ("pads", "beard"), False),
    "Lyra": (4, 5, "long", ("visor", "vest"), True),
    "Bram": (1, 1, "hat", ("mask", "backpack"), False),
    "Kovi": (0, 4, "bun", ("goggles", "scarf"), True),
    "Ashe": (3, 4, "mohawk", ("coat", "visor"), True),
    "Brick": (1, 1, "helmet", ("pads", "vest"), False),
    "Cinder": (2, 0, "beanie", ("mask", "pads"), False),
    "Hale": (0, 3, "hat", ("mask", "coat"), False),
    "Ivo": (4, 2, "helmet", ("visor", "backpack"), False),
    "Quill": (3, 0, "bandana", ("goggles", "vest"), True),
    "Wren": (1, 2, "hood", ("visor", "pads"), True),
    "Zane": (2, 1, "cap", ("scarf", "backpack"), False),
    "Marlo": (0, 1, "beret", ("vest", "beard"), False),
    "Thorne": (3, 1, "hood", ("mask", "pads"), False),
    "Sol": (2, 1, "cap", ("vest", "backpack"), False),
    "Tarn": (3, 3, "helmet", ("goggles", "beard"), False),
}
# The hold: a gun with a stock is shouldered, the body turned to the right so that the support shoulder leads,
# the butt in the pocket of the right shoulder and the cheek down on the stock; a gun with a spade grip is carried at
# the hip. Points and angles are in the figure's own frame, before its build stretches it.
BLADE = 36.0
SHOULDER_POCKET = (0.12, 1.41, 0.12)
NECK_PIVOT = (0.0, 1.5, 0.02)
# The head looks down the gun: turned back to the front, tipped forward and leaning over the stock.
HEAD_TURN = quat_euler(x=7.0, y=6.0, z=-9.0)
HEAD_SHIFT = (0.03, -0.01, 0.02)
HIP_GRIP = (0.17, 1.02, 0.3)
HIP_BLADE = 12.0
# The sleeves, thick enough to read as arms in a portrait: upper arm and forearm, each as its radii at either end.
UPPER_ARM = (0.078, 0.069)
FOREARM = (0.065, 0.056)
# Long enough for the support hand to reach the fore-end of the longest gun.
ARM_LENGTHS = (0.33, 0.35)
# The support shoulder rolls forward into the hold; its hand slides back along the fore-end at most this far.
SUPPORT_ROLL = 0.05
FORE_SLIDE = 0.2
# Where the elbows point: the right one out and down, the left one down under the gun.
ELBOW_POLES = {1: (0.8, -0.6, -0.1), -1: (-0.3, -1.0, 0.0)}


def _headgear(style, cloth, armor, hair, trim, head):
    x, y, z = head
    top = y + 0.13
    if style == "cap":
        return [box((0.25, 0.08, 0.26), (x, top, z), cloth, bevel=0.02), box((0.2, 0.02, 0.12), (x, top - 0.03, z + 0.17), cloth)]
    if style == "hood":
        return [box((0.3, 0.32, 0.28), (x, y + 0.03, z - 0.03), cloth, bevel=0.05),
                box((0.34, 0.1, 0.3), (x, y - 0.16, z - 0.02), cloth, bevel=0.03)]
    if style == "beanie":
        return [box((0.25, 0.12, 0.26), (x, top + 0.01, z), trim, bevel=0.04), sphere(0.04, trim, (x, top + 0.09, z))]
    if style == "beret":
        return [box((0.28, 0.05, 0.28), (x + 0.03, top, z), cloth, bevel=0.02), box((0.24, 0.04, 0.02), (x, top - 0.02, z + 0.125), trim)]
    if style == "helmet":
        return [sphere(0.165, armor, (x, y + 0.06, z), sides=8, bands=4, squash=(1.0, 0.85, 1.05)),
                box((0.36, 0.03, 0.34), (x, y + 0.02, z), armor)]
    if style == "mohawk":
        return [box((0.05, 0.12, 0.26), (x, top + 0.03, z - 0.01), hair, bevel=0.01)]
    if style == "long":
        return [box((0.26, 0.1, 0.27), (x, top - 0.02, z - 0.01), hair, bevel=0.03),
                box((0.26, 0.34, 0.08), (x, y - 0.12, z - 0.13), hair, bevel=0.02)]
    if style == "bun":
        return [box((0.24, 0.07, 0.26), (x, top - 0.02, z - 0.01), hair, bevel=0.02), sphere(0.07, hair, (x, top + 0.02, z - 0.12))]
    if style == "bandana":
        return [box((0.25, 0.07, 0.26), (x, top - 0.01, z), hair, bevel=0.02), box((0.255, 0.05, 0.265), (x, y + 0.06, z), trim)]
    if style == "hat":
        return [box((0.48, 0.02, 0.46), (x, top - 0.02, z), cloth), box((0.24, 0.12, 0.24), (x, top + 0.05, z), cloth, bevel=0.02),
                box((0.245, 0.03, 0.245), (x, top + 0.0, z), trim)]
    return []  # bald


def _extras(names, cloth, armor, trim, skin, hair, glow):
    parts = []
    for name in names:
        if name == "vest":
            parts += [box((0.42, 0.34, 0.08), (0, 1.3, 0.12), armor, bevel=0.02),
                      box((0.42, 0.34, 0.06), (0, 1.3, -0.11), armor, bevel=0.02),
                      box((0.1, 0.08, 0.04), (-0.1, 1.22, 0.17), trim), box((0.1, 0.08, 0.04), (0.1, 1.22, 0.17), trim)]
        elif name == "pads":
            parts += [box((0.18, 0.08, 0.2), (s * 0.27, 1.5, 0.0), armor, bevel=0.03) for s in (-1, 1)]
            parts.append(box((0.4, 0.3, 0.07), (0, 1.32, 0.13), armor, bevel=0.02))
        elif name == "backpack":
            parts += [box((0.34, 0.4, 0.18), (0, 1.28, -0.24), armor, bevel=0.03),
                      box((0.3, 0.1, 0.2), (0, 1.52, -0.24), cloth, bevel=0.04)]
        elif name == "coat":
            parts += [box((0.2, 0.5, 0.05), (s * 0.11, 0.78, 0.12), cloth, bevel=0.01) for s in (-1, 1)]
            parts.append(box((0.42, 0.55, 0.05), (0, 0.78, -0.13), cloth, bevel=0.01))
        elif name == "cape":
            parts.append(box((0.46, 0.95, 0.04), (0, 1.0, -0.19), cloth, bevel=0.01))
        elif name == "scarf":
            parts.append(box((0.26, 0.08, 0.24), (0, 1.52, 0.02), trim, bevel=0.03))
        elif name == "goggles":
            parts += [box((0.25, 0.05, 0.05), (0, 1.74, 0.15), GUNMETAL),
                      box((0.07, 0.04, 0.02), (-0.06, 1.74, 0.175), glow, glow=glow),
                      box((0.07, 0.04, 0.02), (0.06, 1.74, 0.175), glow, glow=glow)]
        elif name == "visor":
            parts.append(box((0.22, 0.05, 0.03), (0, 1.71, 0.165), glow, glow=glow))
        elif name == "mask":
            parts += [box((0.2, 0.12, 0.08), (0, 1.6, 0.15), GUNMETAL, bevel=0.02),
                      limb((0, 1.58, 0.18), (0, 1.56, 0.25), 0.035, 0.04, STEEL, 6),
                      box((0.16, 0.03, 0.02), (0, 1.72, 0.162), glow, glow=glow)]
        elif name == "mask_eyes":
            parts.append(box((0.24, 0.06, 0.02), (0, 1.72, 0.158), trim))
        elif name == "beard":
            parts.append(box((0.2, 0.1, 0.06), (0, 1.58, 0.14), hair, bevel=0.02))
    return parts


def _face(skin, hair, head):
    x, y, z = head
    brow = tuple(c * 0.6 for c in hair)
    return [box((0.24, 0.27, 0.25), head, skin, bevel=0.05),
            box((0.05, 0.03, 0.02), (x - 0.058, y + 0.02, z + 0.128), (0.06, 0.05, 0.05)),
            box((0.05, 0.03, 0.02), (x + 0.058, y + 0.02, z + 0.128), (0.06, 0.05, 0.05)),
            box((0.07, 0.015, 0.02), (x - 0.058, y + 0.055, z + 0.13), brow),
            box((0.07, 0.015, 0.02), (x + 0.058, y + 0.055, z + 0.13), brow),
            box((0.08, 0.015, 0.02), (x, y - 0.08, z + 0.128), (0.45, 0.22, 0.2)),
            box((0.035, 0.06, 0.04), (x, y - 0.02, z + 0.135), tuple(c * 0.92 for c in skin))]


HEAD_EXTRAS = ("goggles", "visor", "mask", "mask_eyes", "beard")


def _body(h, shoulder, cloth, armor, trim, skin, glow):
    """Legs, hips, chest and neck, and what is worn on them."""
    extras = [e for e in LOOKS[h.id][3] if e not in HEAD_EXTRAS]
    trousers = tuple(c * 0.7 for c in armor)
    parts = []
    for s in (-1, 1):
        parts += [box((0.13, 0.12, 0.25), (s * 0.12, 0.06, 0.04), BOOTS, bevel=0.02),
                  limb((s * 0.11, 0.95, 0.0), (s * 0.12, 0.52, 0.03), 0.105, 0.085, trousers, 6),
                  limb((s * 0.12, 0.52, 0.03), (s * 0.12, 0.12, 0.0), 0.085, 0.07, trousers, 6),
                  box((0.12, 0.1, 0.06), (s * 0.12, 0.52, 0.09), armor, bevel=0.02)]
    parts += [box((0.36, 0.2, 0.22), (0, 0.96, 0.0), trousers, bevel=0.03),
              box((0.38, 0.05, 0.24), (0, 1.05, 0.0), BOOTS),
              box((0.05, 0.04, 0.02), (0, 1.05, 0.125), glow, glow=glow),
              limb((0, 1.05, 0.0), (0, 1.47, 0.02), (shoulder - 0.02, 0.12), (shoulder, 0.14), cloth, 8),
              limb((0, 1.45, 0.02), (0, 1.57, 0.03), 0.06, 0.055, skin, 6)]
    parts += _extras(extras, cloth, armor, trim, skin, None, glow)
    parts.append(box((0.12, 0.025, 0.02), (0, 1.36, 0.175 if "vest" in extras or "pads" in extras else 0.15), glow,
                     glow=glow))
    return parts


def _head(h, cloth, armor, trim, skin, hair, glow):
    _, _, headgear, extras, _ = LOOKS[h.id]
    head = (0.0, 1.68, 0.03)
    worn = [e for e in extras if e in HEAD_EXTRAS]
    return _face(skin, hair, head) + _headgear(headgear, cloth, armor, hair, trim, head) + \
        _extras(worn, cloth, armor, trim, skin, hair, glow)


def _arm(joints, colours, gun_turn):
    """A sleeve from the shoulder to the hand through the elbow, and the hand turned as the gun is."""
    shoulder_point, elbow, hand = joints
    cloth, skin = colours
    glove = box((0.07, 0.08, 0.09), (0, 0, 0), tuple(c * 0.85 for c in skin), bevel=0.02)
    return [sphere(0.075, cloth, shoulder_point, sides=6, bands=3),
            limb(shoulder_point, elbow, *UPPER_ARM, cloth, 6),
            limb(elbow, hand, *FOREARM, cloth, 6),
            glove.transformed(mat_compose(translation=hand, rotation=gun_turn))]


Pose = namedtuple("Pose", "body head gun gun_turn arms arm_lengths")


def hold_pose(h):
    """How the hero stands and holds the gun: the frames of the body, the head and the gun, and per side (1 the
    right, -1 the left) the shoulder, elbow and hand of an arm whose hand is on the gun."""
    build = BUILDS[h.heroClass]
    hold = guns.hold_of(h.weaponId, h.heroClass)
    shouldered = hold.butt is not None
    blade = BLADE if shouldered else HIP_BLADE
    body = mat_compose(rotation=quat_euler(y=blade), scaling=build)
    gun_turn = (0.0, 0.0, 0.0, 1.0) if shouldered else quat_euler(x=-4.0, y=-6.0)
    rest = hold.butt if shouldered else hold.grip
    anchor = mat_point(body, SHOULDER_POCKET) if shouldered else _scaled(HIP_GRIP, build)
    gun = mat_compose(translation=sub(anchor, mat_point(mat_compose(rotation=gun_turn), rest)), rotation=gun_turn)
    pivot = mat_point(body, NECK_PIVOT)
    head_turn = HEAD_TURN if shouldered else quat_euler(y=-blade * 0.6)
    head = mat_mul(mat_compose(translation=add(pivot, HEAD_SHIFT if shouldered else (0, 0, 0)), rotation=head_turn,
                               scaling=build), mat_compose(translation=scale(NECK_PIVOT, -1.0)))
    half = 0.23 if LOOKS[h.id][4] else 0.26
    lengths = tuple(k * build[1] for k in ARM_LENGTHS)
    arms = {}
    for side, hand in ((1, hold.grip), (-1, hold.fore)):
        shoulder_point = mat_point(body, (side * half, 1.42, SUPPORT_ROLL if side < 0 else 0.0))
        hand_point = _within_reach(shoulder_point, gun, hand, sum(lengths) * 0.98)
        elbow = two_bone_elbow(shoulder_point, hand_point, lengths, ELBOW_POLES[side])
        arms[side] = (shoulder_point, elbow, hand_point)
    return Pose(body, head, gun, gun_turn, arms, lengths)


def _within_reach(shoulder_point, gun, hand, reach):
    """The hand's place on the gun, slid back along the fore-end towards the body as far as the arm needs."""
    for back in range(0, int(FORE_SLIDE * 100) + 1):
        point = mat_point(gun, (hand[0], hand[1], hand[2] - back / 100))
        if length(sub(point, shoulder_point)) <= reach:
            break
    return point


def figure_mesh(h):
    skin_i, hair_i, _, _, slim = LOOKS[h.id]
    skin, hair = SKINS[skin_i], HAIRS[hair_i]
    cloth, armor, trim = FACTION_COLOURS[h.faction]
    glow = ELEMENT_GLOW[h.element]
    pose = hold_pose(h)
    parts = [merge(_body(h, 0.21 if slim else 0.24, cloth, armor, trim, skin, glow)).transformed(pose.body),
             merge(_head(h, cloth, armor, trim, skin, hair, glow)).transformed(pose.head)]
    for joints in pose.arms.values():
        parts += _arm(joints, (cloth, skin), pose.gun_turn)
    parts.append(guns.build(h.weaponId, h.heroClass, trim, glow, lean=True).transformed(pose.gun))
    return merge(parts)


def _scaled(p, k):
    return tuple(a * b for a, b in zip(p, k))


def hero_model(h):
    mesh = bake_ambient_occlusion(figure_mesh(h).jittered(len(h.id) * 7 + 3, 0.05), radius=0.18, strength=0.6,
                                  ground=0.0)
    return Model("hero_" + h.id, nodes=[Node("mesh", mesh=mesh)],
                 extras={"kind": "hero", "hero": h.id, "height": round(1.9 * BUILDS[h.heroClass][1], 3)})


def weapon_model(h):
    _, _, trim = FACTION_COLOURS[h.faction]
    mesh = guns.build(h.weaponId, h.heroClass, trim, ELEMENT_GLOW[h.element]).jittered(len(h.weaponId), 0.04)
    body = Node("mesh", mesh=mesh)
    # A direct child of the model's root: the mission's weapon finds its muzzle by that name.
    muzzle = Node("Muzzle", guns.muzzle_of(h.weaponId, h.heroClass))
    return Model("weapon_" + h.weaponId, nodes=[body, muzzle], extras={"kind": "weapon", "weapon": h.heroClass})


def build():
    return [hero_model(h) for h in HEROES] + [weapon_model(h) for h in HEROES]
