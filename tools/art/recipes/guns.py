"""The heroes' guns: one builder of parts (receiver, barrel, stock, magazine, sight, muzzle and the extras of each
family) and a shape per gun, so that every gun reads apart by its outline and size, not only by its colours.

A gun has its grip at the origin and its barrel along +z; the bore runs at `BORE` above the grip. `build` gives
the mesh and the muzzle's place; the figure holding it and the gun alone on its stand use the same mesh.
"""
import math
from collections import namedtuple

from mesh import merge
from primitives import box, extrude, limb

BORE = 0.04
GUNMETAL = (0.13, 0.14, 0.16)
STEEL = (0.42, 0.44, 0.48)
DARK_STEEL = (0.24, 0.25, 0.28)
POLYMER = (0.09, 0.095, 0.10)

# The families' usual parts; a gun's shape changes what sets it apart.
FAMILIES = {
    "Assault": dict(receiver=(0.06, 0.08, -0.07, 0.24), barrel=(0.7, 0.013), guard=("box", 0.22, 0.46),
                    stock=("solid", 0.3), mag=("curved", 0.13), sight="dot", muzzle="flash"),
    "Sniper": dict(receiver=(0.055, 0.07, -0.06, 0.26), barrel=(1.02, 0.012), guard=("round", 0.26, 0.5),
                   stock=("cheek", 0.36), mag=("short", 0.12), sight=("scope", 0.34, 0.03), muzzle="brake",
                   bolt=True),
    "LMG": dict(receiver=(0.1, 0.12, -0.12, 0.3), barrel=(0.92, 0.02), guard=("shroud", 0.3, 0.62),
                stock=("solid", 0.28), mag=("box", 0.12), sight="carry", muzzle="flash", bipod=True),
    "Shotgun": dict(receiver=(0.07, 0.085, -0.06, 0.2), barrel=(0.72, 0.024), guard=("pump", 0.3, 0.48),
                    stock=("solid", 0.32), mag=("tube", 0.62), sight="bead", muzzle="plain"),
}

SHAPES = {
    # Rifles and carbines
    "NolanRifle": dict(sight="carry"),
    "MiraCarbine": dict(barrel=(0.56, 0.012), guard=("box", 0.22, 0.4), stock=("tube", 0.26), mag=("straight", 0.13),
                        foregrip=0.33),
    "OrrinRifle": dict(bullpup=True, barrel=(0.6, 0.013), receiver=(0.065, 0.09, -0.34, 0.2), guard=("box", 0.2, 0.4),
                       stock=("none", 0), mag=("curved", -0.2), sight=("scope", 0.16, 0.022)),
    "LyraCarbine": dict(receiver=(0.055, 0.075, -0.05, 0.2), barrel=(0.42, 0.012), guard=("box", 0.2, 0.32),
                        stock=("skeleton", 0.24), mag=("straight", 0.1), muzzle="can", sight="holo"),
    "KoviRifle": dict(guard=("round", 0.22, 0.46), mag=("banana", 0.13), sight="iron", muzzle="brake",
                      barrel=(0.76, 0.013)),
    "CinderRifle": dict(launcher=True, sight="holo"),
    "ZaneCarbine": dict(barrel=(0.52, 0.013), guard=("box", 0.22, 0.4), stock=("skeleton", 0.26), mag=("drum", 0.13),
                        sight="holo"),
    "SolRifle": dict(barrel=(0.82, 0.015), guard=("shroud", 0.22, 0.56), mag=("straight", 0.13),
                     sight=("scope", 0.2, 0.024), bipod=True, receiver=(0.065, 0.09, -0.08, 0.24)),
    # Snipers
    "AsheSniper": dict(),
    "GraySniper": dict(muzzle="can", barrel=(0.98, 0.012), stock=("thumbhole", 0.38)),
    "SableSniper": dict(stock=("skeleton", 0.32), mag=("straight", 0.12), bipod=True, bolt=False,
                        sight=("scope", 0.26, 0.026), guard=("shroud", 0.26, 0.6)),
    "TessSniper": dict(guard=("full", 0.26, 0.8), stock=("solid", 0.4), sight=("scope", 0.26, 0.024),
                       muzzle="plain", barrel=(1.0, 0.011)),
    "FrostLongshot": dict(barrel=(1.16, 0.015), sight=("scope", 0.42, 0.038), bipod=True, muzzle="brake",
                          receiver=(0.065, 0.08, -0.08, 0.3), stock=("cheek", 0.4), mag=("box", 0.14)),
    "IvoRailgun": dict(receiver=(0.08, 0.1, -0.1, 0.3), barrel=(1.05, 0.0), rails=True, coils=5,
                       guard=("none", 0, 0), mag=("cell", 0.0), sight=("scope", 0.22, 0.03), muzzle="plain",
                       bolt=False, stock=("skeleton", 0.32)),
    # Light machine guns
    "LuterLmg": dict(),
    "VexLmg": dict(mag=("drum", 0.13), guard=("round", 0.3, 0.56), sight="dot"),
    "RookLmg": dict(mag=("belt", 0.1), stock=("solid", 0.3)),
    "BramLmg": dict(rotary=True, barrel=(0.86, 0.0), guard=("none", 0, 0), stock=("handle", 0.2),
                    mag=("backpack", 0.0), sight="none", bipod=False, muzzle="plain"),
    "BrickLmg": dict(receiver=(0.12, 0.14, -0.14, 0.32), barrel=(0.95, 0.024), guard=("jacket", 0.3, 0.82),
                     mag=("box", 0.12), muzzle="brake"),
    "QuillLmg": dict(mag=("pan", 0.12), sight="none", guard=("round", 0.3, 0.56), stock=("skeleton", 0.3)),
    "MarloLmg": dict(bullpup=True, receiver=(0.095, 0.12, -0.38, 0.22), stock=("none", 0), mag=("box", -0.2),
                     guard=("shroud", 0.22, 0.66), foregrip=0.4, sight=("scope", 0.2, 0.026)),
    "TarnLmg": dict(over_under=True, guard=("fins", 0.3, 0.7), mag=("drum", 0.13), muzzle="brake"),
    # Shotguns
    "PenelopeShotgun": dict(),
    "KaraShotgun": dict(double=True, barrel=(0.7, 0.02), guard=("box", 0.22, 0.42), mag=("none", 0),
                        stock=("solid", 0.34), sight="bead"),
    "JunoShotgun": dict(mag=("drum", 0.12), guard=("box", 0.22, 0.44), stock=("skeleton", 0.3), sight="dot",
                        muzzle="brake", receiver=(0.075, 0.1, -0.07, 0.24)),
    "DaxShotgun": dict(double=True, barrel=(0.44, 0.022), guard=("box", 0.18, 0.32), mag=("none", 0),
                       stock=("none", 0), sight="none"),
    "HaleShotgun": dict(mag=("straight", 0.12), guard=("shroud", 0.22, 0.58), sight="dot", shells=True),
    "WrenShotgun": dict(bullpup=True, receiver=(0.075, 0.09, -0.36, 0.18), stock=("none", 0), mag=("twin", 0.56),
                        guard=("pump", 0.22, 0.4), sight="holo"),
    "ThorneShotgun": dict(barrel=(0.62, 0.03), guard=("fins", 0.22, 0.5), muzzle="flare", stock=("tube", 0.3),
                          shells=True),
}


def shape_of(weapon_id, hero_class):
    shape = dict(FAMILIES[hero_class])
    shape.update(SHAPES.get(weapon_id, {}))
    return shape


def muzzle_of(weapon_id, hero_class):
    """Where shots leave: the end of the barrel, past its muzzle device."""
    shape = shape_of(weapon_id, hero_class)
    return (0.0, BORE, shape["barrel"][0] + _MUZZLE_LENGTH.get(shape["muzzle"], 0.0))


_MUZZLE_LENGTH = {"flash": 0.05, "brake": 0.06, "can": 0.14, "plain": 0.0, "flare": 0.05}

# Where a figure holds a gun, in the gun's own frame: the trigger hand round the grip, the support hand under the
# fore-end, and the back of the butt that sits in the shoulder (None for a gun carried at the hip).
Hold = namedtuple("Hold", "grip fore butt")
# A gun with no stock is still raised to the eye, its back end this far behind the grip, before the shoulder.
_BARE_BUTT = 0.28


def hold_of(weapon_id, hero_class):
    s = shape_of(weapon_id, hero_class)
    w, h, z0, z1 = s["receiver"]
    grip = (0.0, BORE - h * 0.35 - 0.065, -0.02)
    kind, g0, g1 = s["guard"]
    if s.get("foregrip"):
        fore = (0.0, BORE - 0.1, s["foregrip"])
    elif kind == "none":
        fore = (0.0, BORE - 0.045, z1 + 0.04)
    else:
        fore = (0.0, _under_guard(s), g0 + 0.25 * (g1 - g0))
    stock, length = s["stock"]
    if stock == "handle":
        return Hold(grip, fore, None)
    back = z0 - 0.01 if s.get("bullpup") else z0 - length
    return Hold(grip, fore, (0.0, BORE - 0.04, min(back, -_BARE_BUTT)))


def _under_guard(s):
    """The height of the support hand's middle: just under the fore-end, so that the hand wraps it."""
    kind = s["guard"][0]
    if kind in ("pump", "full"):
        return BORE - 0.07
    return BORE - 0.045


def build(weapon_id, hero_class, trim, glow, lean=False):
    """The gun's mesh with the grip at the origin; a lean one has no bevels, for a figure that holds it within its
    own triangle budget."""
    s = shape_of(weapon_id, hero_class)
    s["lean"] = lean
    furniture = tuple(0.4 * c + 0.6 * p for c, p in zip(trim, POLYMER))
    parts = []
    parts += _receiver(s, furniture)
    parts += _barrel(s)
    parts += _guard(s, furniture, trim)
    parts += _stock(s, furniture, trim)
    parts += _magazine(s, furniture, glow)
    parts += _sight(s, glow)
    parts += _muzzle(s)
    parts += _extras(s, furniture, glow)
    parts += _grip(s, furniture)
    # The element's light: a strip along each side of the receiver.
    w, h, z0, z1 = s["receiver"]
    length = min(0.2, (z1 - z0) * 0.6)
    for side in (1, -1):
        parts.append(box((0.006, 0.012, length), (side * (w / 2 + 0.002), BORE - 0.005, (z0 + z1) / 2 + 0.02), glow,
                         glow=glow))
    return merge(parts)


def _bevel(s, amount):
    return 0.0 if s["lean"] else amount


def _receiver(s, furniture):
    w, h, z0, z1 = s["receiver"]
    body = box((w, h, z1 - z0), (0, BORE - h * 0.35 + h / 2 - 0.01, (z0 + z1) / 2), GUNMETAL, bevel=_bevel(s, 0.008))
    top = box((w * 0.8, 0.014, (z1 - z0) * 0.9), (0, BORE + h * 0.65 - 0.003, (z0 + z1) / 2 + 0.01), DARK_STEEL)
    parts = [body, top]
    if s.get("bullpup"):
        # The butt is the receiver's back end: a pad and a cheek rest in the furniture colour.
        parts.append(box((w + 0.01, h + 0.02, 0.04), (0, BORE - h * 0.35 + h / 2 - 0.01, z0 - 0.01), furniture,
                         bevel=_bevel(s, 0.008)))
    return parts


def _barrel(s):
    length, radius = s["barrel"]
    w, h, z0, z1 = s["receiver"]
    if s.get("rails"):
        # Two flat rails with the coils between them.
        rails = [box((0.014, 0.05, length - z1), (side * 0.026, BORE, (z1 + length) / 2), DARK_STEEL)
                 for side in (1, -1)]
        return rails + [box((0.06, 0.012, length - z1), (0, BORE - 0.03, (z1 + length) / 2), GUNMETAL)]
    if s.get("rotary"):
        parts = []
        for k in range(6):
            a = math.radians(60 * k + 30)
            x, y = 0.028 * math.cos(a), BORE + 0.028 * math.sin(a)
            parts.append(limb((x, y, z1), (x, y, length), 0.009, 0.009, STEEL, 5))
        parts += [limb((0, BORE, z1 + 0.05 + d), (0, BORE, z1 + 0.08 + d), 0.045, 0.045, DARK_STEEL, 8)
                  for d in (0.0, (length - z1) * 0.75)]
        return parts
    if s.get("double"):
        return [limb((side * radius, BORE, z1), (side * radius, BORE, length), radius, radius, STEEL, 7)
                for side in (1, -1)] + [box((0.006, 0.01, length - z1), (0, BORE + radius, (z1 + length) / 2),
                                            DARK_STEEL)]
    if s.get("over_under"):
        return [limb((0, BORE + dy, z1), (0, BORE + dy, length), radius * 0.8, radius * 0.8, STEEL, 7)
                for dy in (0.012, -0.032)]
    return [limb((0, BORE, z1), (0, BORE, length), radius, radius * 0.9, STEEL, 6)]


def _guard(s, furniture, trim):
    kind, g0, g1 = s["guard"]
    length = g1 - g0
    z = (g0 + g1) / 2
    r = max(s["barrel"][1], 0.012)
    if kind == "box":
        return [box((0.062, 0.066, length), (0, BORE - 0.005, z), furniture, bevel=_bevel(s, 0.012)),
                box((0.066, 0.008, length * 0.8), (0, BORE + 0.01, z), trim)]
    if kind == "round":
        return [limb((0, BORE - 0.005, g0), (0, BORE - 0.005, g1), 0.034, 0.03, furniture, 8)]
    if kind == "jacket":
        return [limb((0, BORE, g0), (0, BORE, g1), r + 0.022, r + 0.022, DARK_STEEL, 8)] + \
               [limb((0, BORE, g0 + k * length / 4), (0, BORE, g0 + k * length / 4 + 0.02), r + 0.028, r + 0.028,
                     GUNMETAL, 8) for k in range(1, 4)]
    if kind == "shroud":
        # A perforated tube: a dark core with raised bands.
        bands = max(3, int(length / 0.07))
        return [limb((0, BORE, g0), (0, BORE, g1), r + 0.016, r + 0.014, DARK_STEEL, 8)] + \
               [box((0.012, 0.01, 0.03), (side * (r + 0.016), BORE, g0 + (k + 0.5) * length / bands), GUNMETAL)
                for k in range(bands) for side in (1, -1)]
    if kind == "pump":
        return [limb((0, BORE - 0.045, g0), (0, BORE - 0.045, g1), 0.03, 0.03, furniture, 8)] + \
               [limb((0, BORE - 0.045, g0 + k * length / 5), (0, BORE - 0.045, g0 + k * length / 5 + 0.012),
                     0.033, 0.033, trim, 8) for k in (1, 2, 3, 4)]
    if kind == "full":
        # A hunting stock running under the barrel almost to its end.
        return [box((0.05, 0.045, length), (0, BORE - 0.035, z), furniture, bevel=_bevel(s, 0.01))]
    if kind == "fins":
        fins = max(4, int(length / 0.05))
        return [box((0.05, 0.05, length), (0, BORE - 0.01, z), DARK_STEEL)] + \
               [box((0.08, 0.07, 0.01), (0, BORE - 0.005, g0 + (k + 0.5) * length / fins), GUNMETAL)
                for k in range(fins)]
    return []


def _stock(s, furniture, trim):
    kind, length = s["stock"]
    w, h, z0, z1 = s["receiver"]
    back = z0 - length
    if kind == "solid":
        shape = [(z0 + 0.01, BORE + 0.02), (back + 0.02, BORE - 0.005), (back, BORE - 0.005), (back, BORE - 0.11),
                 (back + 0.03, BORE - 0.12), (z0 + 0.01, BORE - 0.05)]
        return [extrude(shape, 0.046, furniture, axis="x"),
                box((0.05, 0.11, 0.018), (0, BORE - 0.06, back - 0.006), POLYMER)]
    if kind == "cheek":
        shape = [(z0 + 0.01, BORE + 0.015), (back + 0.06, BORE + 0.005), (back, BORE + 0.005), (back, BORE - 0.125),
                 (back + 0.05, BORE - 0.125), (z0 - 0.05, BORE - 0.07), (z0 + 0.01, BORE - 0.05)]
        return [extrude(shape, 0.048, furniture, axis="x"),
                box((0.034, 0.035, length * 0.45), (0, BORE + 0.03, back + length * 0.3), trim, bevel=_bevel(s, 0.008)),
                box((0.052, 0.13, 0.02), (0, BORE - 0.06, back - 0.008), POLYMER)]
    if kind == "thumbhole":
        outer = [(z0 + 0.01, BORE + 0.02), (back, BORE + 0.0), (back, BORE - 0.13), (back + 0.06, BORE - 0.13),
                 (z0 + 0.01, BORE - 0.05)]
        return [extrude(outer, 0.046, furniture, axis="x"),
                box((0.05, 0.03, 0.1), (0, BORE - 0.06, z0 - length * 0.45), POLYMER)]
    if kind == "skeleton":
        top = limb((0, BORE + 0.005, z0), (0, BORE - 0.005, back), 0.012, 0.012, DARK_STEEL, 5)
        bottom = limb((0, BORE - 0.06, z0), (0, BORE - 0.09, back + 0.01), 0.01, 0.01, DARK_STEEL, 5)
        pad = box((0.04, 0.12, 0.025), (0, BORE - 0.045, back), furniture, bevel=_bevel(s, 0.006))
        return [top, bottom, pad]
    if kind == "tube":
        tube = limb((0, BORE - 0.01, z0), (0, BORE - 0.01, back), 0.014, 0.014, DARK_STEEL, 6)
        pad = box((0.042, 0.1, 0.05), (0, BORE - 0.03, back + 0.02), furniture, bevel=_bevel(s, 0.008))
        return [tube, pad]
    if kind == "handle":
        # A spade grip at the back, as on a mounted gun carried by hand.
        return [box((0.014, 0.1, 0.014), (side * 0.04, BORE - 0.02, z0 - 0.05), DARK_STEEL) for side in (1, -1)] + \
               [limb((-0.05, BORE - 0.05, z0 - 0.06), (0.05, BORE - 0.05, z0 - 0.06), 0.014, 0.014, furniture, 6)]
    return []


def _magazine(s, furniture, glow):
    kind, place = s["mag"]
    w, h, z0, z1 = s["receiver"]
    bottom = BORE - h * 0.35 - 0.01
    if kind in ("curved", "banana"):
        sweep = 0.05 if kind == "curved" else 0.09
        shape = [(place - 0.025, bottom), (place + 0.025, bottom), (place + 0.03 + sweep, bottom - 0.16),
                 (place - 0.015 + sweep, bottom - 0.17)]
        return [extrude(shape, 0.032, DARK_STEEL, axis="x")]
    if kind == "straight":
        return [box((0.03, 0.16, 0.05), (0, bottom - 0.075, place), DARK_STEEL, bevel=_bevel(s, 0.006))]
    if kind == "short":
        return [box((0.036, 0.05, 0.07), (0, bottom - 0.02, place), DARK_STEEL)]
    if kind == "box":
        return [box((0.09, 0.12, 0.12), (0, bottom - 0.055, place), furniture, bevel=_bevel(s, 0.012)),
                box((0.094, 0.016, 0.1), (0, bottom - 0.04, place), GUNMETAL)]
    if kind == "drum":
        return [limb((-0.045, bottom - 0.07, place), (0.045, bottom - 0.07, place), 0.07, 0.07, furniture, 10),
                limb((0.045, bottom - 0.07, place), (0.055, bottom - 0.07, place), 0.04, 0.04, GUNMETAL, 8)]
    if kind == "pan":
        return [limb((0, BORE + h * 0.6, place), (0, BORE + h * 0.6 + 0.03, place), 0.12, 0.12, furniture, 12),
                limb((0, BORE + h * 0.6 + 0.03, place), (0, BORE + h * 0.6 + 0.045, place), 0.04, 0.04, GUNMETAL, 8)]
    if kind == "belt":
        can = box((0.09, 0.12, 0.14), (0.095, bottom - 0.02, place), furniture, bevel=_bevel(s, 0.012))
        belt = [box((0.05, 0.012, 0.02), (0.055, BORE - 0.01 - 0.012 * k, place + 0.04 - 0.005 * k), STEEL)
                for k in range(4)]
        return [can] + belt
    if kind == "backpack":
        # A feed chute from the ammunition box on the back, coming in from below.
        return [limb((0.03, bottom, z0 + 0.04), (0.12, bottom - 0.22, z0 - 0.12), 0.02, 0.022, DARK_STEEL, 6),
                box((0.1, 0.1, 0.12), (0, bottom - 0.03, z0 + 0.05), furniture, bevel=_bevel(s, 0.012))]
    if kind == "tube":
        return [limb((0, BORE - 0.045, z1), (0, BORE - 0.045, place), 0.018, 0.018, DARK_STEEL, 6)]
    if kind == "twin":
        return [limb((side * 0.02, BORE - 0.04, z0 + 0.1), (side * 0.02, BORE - 0.04, place), 0.017, 0.017, DARK_STEEL,
                     6) for side in (1, -1)]
    if kind == "cell":
        return [box((0.05, 0.07, 0.09), (0, bottom - 0.02, z0 + 0.05), GUNMETAL, bevel=_bevel(s, 0.008)),
                box((0.052, 0.012, 0.07), (0, bottom - 0.03, z0 + 0.05), glow, glow=glow)]
    return []


def _sight(s, glow):
    kind = s["sight"]
    w, h, z0, z1 = s["receiver"]
    top = BORE + h * 0.65 + 0.004
    if isinstance(kind, tuple):
        _, length, radius = kind
        z = (z0 + z1) / 2 + 0.02
        y = top + radius + 0.022
        return [limb((0, y, z - length / 2), (0, y, z + length / 2), radius * 0.85, radius, DARK_STEEL, 8),
                limb((0, y, z + length / 2), (0, y, z + length / 2 + 0.03), radius * 1.25, radius * 1.3, GUNMETAL, 8),
                limb((0, y, z - length / 2 - 0.02), (0, y, z - length / 2), radius * 1.1, radius * 0.9, GUNMETAL, 8),
                box((0.014, 0.03, 0.02), (0, top + 0.01, z - length * 0.25), GUNMETAL),
                box((0.014, 0.03, 0.02), (0, top + 0.01, z + length * 0.25), GUNMETAL),
                box((0.024, 0.016, 0.02), (radius + 0.004, y, z), GUNMETAL),
                box((radius * 1.4, radius * 1.4, 0.003), (0, y, z + length / 2 + 0.031), glow, glow=glow)]
    z = z0 + (z1 - z0) * 0.45
    if kind == "dot":
        return [box((0.036, 0.012, 0.06), (0, top + 0.006, z), GUNMETAL),
                limb((0, top + 0.035, z - 0.03), (0, top + 0.035, z + 0.03), 0.022, 0.022, DARK_STEEL, 8),
                box((0.008, 0.008, 0.003), (0, top + 0.035, z + 0.031), (1.0, 0.2, 0.15), glow=(1.0, 0.2, 0.15))]
    if kind == "holo":
        return [box((0.044, 0.014, 0.08), (0, top + 0.007, z), GUNMETAL),
                box((0.006, 0.045, 0.05), (0.02, top + 0.03, z), DARK_STEEL),
                box((0.006, 0.045, 0.05), (-0.02, top + 0.03, z), DARK_STEEL),
                box((0.046, 0.008, 0.05), (0, top + 0.056, z), DARK_STEEL),
                box((0.03, 0.03, 0.002), (0, top + 0.032, z + 0.02), glow, glow=glow)]
    if kind == "carry":
        return [box((0.022, 0.05, 0.02), (0, top + 0.02, z0 + 0.04), GUNMETAL),
                box((0.022, 0.05, 0.02), (0, top + 0.02, z1 - 0.04), GUNMETAL),
                box((0.024, 0.018, z1 - z0 - 0.04), (0, top + 0.05, (z0 + z1) / 2), DARK_STEEL)]
    if kind == "iron":
        length = s["barrel"][0]
        return [box((0.02, 0.03, 0.03), (0, top + 0.01, z0 + 0.05), GUNMETAL),
                box((0.008, 0.04, 0.015), (0, BORE + 0.03, length - 0.08), GUNMETAL)]
    if kind == "bead":
        return [box((0.006, 0.008, 0.006), (0, BORE + s["barrel"][1] + 0.004, s["barrel"][0] - 0.01), glow,
                    glow=glow)]
    return []


def _muzzle(s):
    kind = s["muzzle"]
    length, radius = s["barrel"]
    r = max(radius, 0.012)
    if s.get("double") or s.get("rotary") or s.get("rails") or s.get("over_under"):
        return []
    if kind == "flash":
        return [limb((0, BORE, length), (0, BORE, length + 0.05), r * 1.5, r * 1.6, GUNMETAL, 6)]
    if kind == "brake":
        return [box((r * 3.4, r * 2.4, 0.06), (0, BORE, length + 0.03), GUNMETAL, bevel=_bevel(s, 0.004))]
    if kind == "can":
        return [limb((0, BORE, length - 0.02), (0, BORE, length + 0.14), r * 2.2, r * 2.2, DARK_STEEL, 8)]
    if kind == "flare":
        return [limb((0, BORE, length), (0, BORE, length + 0.05), r * 1.1, r * 1.7, GUNMETAL, 8)]
    return []


def _extras(s, furniture, glow):
    w, h, z0, z1 = s["receiver"]
    length = s["barrel"][0]
    parts = []
    if s.get("bipod"):
        z = length * 0.72
        parts += [limb((side * 0.012, BORE - 0.02, z), (side * 0.05, BORE - 0.2, z + 0.06), 0.006, 0.006, DARK_STEEL, 4)
                  for side in (1, -1)]
        parts.append(box((0.04, 0.02, 0.03), (0, BORE - 0.02, z), GUNMETAL))
    if s.get("foregrip"):
        z = s["foregrip"]
        parts.append(limb((0, BORE - 0.04, z), (0, BORE - 0.14, z - 0.015), 0.016, 0.014, furniture, 6))
    if s.get("launcher"):
        # A grenade launcher under the handguard, with its own trigger housing.
        parts += [limb((0, BORE - 0.075, 0.22), (0, BORE - 0.075, 0.5), 0.03, 0.03, DARK_STEEL, 8),
                  box((0.05, 0.04, 0.08), (0, BORE - 0.085, 0.2), GUNMETAL),
                  limb((0, BORE - 0.075, 0.5), (0, BORE - 0.075, 0.505), 0.022, 0.022, glow, 8)]
    if s.get("bolt"):
        parts += [limb((0.03, BORE + 0.01, z1 - 0.07), (0.075, BORE - 0.01, z1 - 0.08), 0.006, 0.006, STEEL, 4),
                  box((0.022, 0.022, 0.022), (0.08, BORE - 0.012, z1 - 0.08), DARK_STEEL)]
    if s.get("coils"):
        n = s["coils"]
        for k in range(n):
            z = z1 + 0.06 + k * (length - z1 - 0.1) / max(1, n - 1)
            parts.append(box((0.09, 0.09, 0.03), (0, BORE, z), GUNMETAL, bevel=_bevel(s, 0.01)))
            parts.append(box((0.07, 0.07, 0.034), (0, BORE, z), glow, glow=glow))
    if s.get("shells"):
        parts += [limb((0.038, BORE - 0.04 + 0.0, z0 + 0.04 + k * 0.03), (0.05, BORE - 0.04, z0 + 0.04 + k * 0.03),
                       0.011, 0.011, (0.7, 0.15, 0.1), 6) for k in range(4)]
    return parts


def _grip(s, furniture):
    w, h, z0, z1 = s["receiver"]
    bottom = BORE - h * 0.35 - 0.01
    grip = extrude([(0.02, bottom), (-0.02, bottom), (-0.045, bottom - 0.11), (-0.005, bottom - 0.12)], 0.036,
                   furniture, axis="x")
    guard = box((0.01, 0.01, 0.07), (0, bottom - 0.045, 0.04), GUNMETAL)
    trigger = box((0.006, 0.025, 0.008), (0, bottom - 0.015, 0.04), STEEL)
    return [grip, guard, trigger]
