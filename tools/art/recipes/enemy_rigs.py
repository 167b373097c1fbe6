"""The enemy figures that are not people: the zombie spider (a flayed torso carried on six legs), the head (a
huge swollen head hanging from a nest of tentacles) and the spider titan (a walking armoured crab of a machine
grown over with flesh, with launchers on its back).

Each rig carries the bones the enemy code looks for: "Head", "Hip", "Arm_L", "Arm_R", "Spine_03" and two bones
whose names contain "Thigh", with hit parts, ragdoll bodies and cuttable limbs in the bones' extras. Their clips
hold the events the special animators wait for: the spider's "SpiderTakeOff", the titan's "JumpUpEvent", and
"DealDamage" in every attack.
"""
import math

from ambient_occlusion import bake_ambient_occlusion
from loose_limbs import loose_limbs
from mesh import merge
from model import Model, Node, Point
from primitives import box, limb, sphere
from rig import Clip, Skeleton
from skinning import bind_blended, bind_rigid
from vecmath import add, sub

FLESH = (0.72, 0.42, 0.40)
FLESH_DARK = (0.52, 0.27, 0.27)
CHITIN = (0.24, 0.20, 0.22)
BONE = (0.86, 0.82, 0.70)
WOUND = (0.45, 0.10, 0.09)
GLOW = (1.0, 0.55, 0.2)
METAL = (0.34, 0.36, 0.40)
METAL_DARK = (0.20, 0.21, 0.24)


def _wave(phase, shift=0.0):
    return math.sin(2 * math.pi * (phase + shift))


def _body(shape, size, mass, swing=30, twist=(-20, 20), axis=(0, 1, 0)):
    body = {"shape": shape, "mass": mass, "axis": Point(*axis), "joint": {"swing": swing, "twist": list(twist)}}
    body["radius" if shape == "sphere" else "size"] = size if shape == "sphere" else list(size)
    return body


def _capsule(start, end, radius, mass, swing=40):
    d = sub(end, start)
    length_ = math.sqrt(sum(c * c for c in d))
    return {"shape": "capsule", "radius": radius, "length": round(length_, 4), "mass": mass,
            "axis": Point(*(c / length_ for c in d)), "joint": {"swing": swing, "twist": [-20, 20]}}


def _mirror(p):
    return (-p[0], p[1], p[2])


def _shade(mesh, ground_dark=0.3):
    return bake_ambient_occlusion(mesh.jittered(11, 0.05), radius=0.12, strength=0.5, ground=0.0, ground_fade=0.25,
                                  ground_dark=ground_dark)


# The zombie spider -----------------------------------------------------------------------------------------------

S_HIP, S_SPINE, S_HEAD = (0.0, 0.42, -0.12), (0.0, 0.45, 0.12), (0.0, 0.5, 0.32)
# Hip of each leg (left side) and where the leg touches the ground; front pair "Arm", rear pair "Thigh".
S_LEGS = [("Arm", (-0.14, 0.46, 0.22), (-0.5, 0.0, 0.55)), ("Leg", (-0.16, 0.44, 0.02), (-0.62, 0.0, 0.05)),
          ("Thigh", (-0.12, 0.42, -0.2), (-0.5, 0.0, -0.5))]


def spider_skeleton():
    s = Skeleton()
    s.add("Hip", None, S_HIP, hitPart="torso", ragdoll=_body("box", (0.3, 0.2, 0.36), 0.3))
    s.add("Spine_03", "Hip", S_SPINE, hitPart="torso", ragdoll=_body("box", (0.26, 0.18, 0.26), 0.2))
    s.add("Head", "Spine_03", S_HEAD, hitPart="head", limb=["Head"], ragdoll=_body("sphere", 0.12, 0.1))
    for side, m in (("L", lambda p: p), ("R", _mirror)):
        for name, root, foot in S_LEGS:
            knee = m(add(root, ((foot[0] - root[0]) * 0.55, 0.22, (foot[2] - root[2]) * 0.55)))
            parent = "Spine_03" if name == "Arm" else "Hip"
            tags = [("Left" if side == "L" else "Right"), "Leg" if name != "Arm" else "Arm"]
            s.add(f"{name}_{side}", parent, m(root), hitPart="leg", limb=tags,
                  ragdoll=_capsule(m(root), knee, 0.045, 0.05))
            s.add(f"{name}Low_{side}", f"{name}_{side}", knee, hitPart="leg")
    s.attach("Head", Node("healthBar", (0.0, 1.0, 0.1)))
    s.attach("Head", Node("headTarget", add(S_HEAD, (0, 0.04, 0.05))))
    s.attach("Hip", Node("bodyTarget", S_HIP))
    return s


def spider_mesh():
    parts = [bind_rigid(sphere(0.2, FLESH, S_HIP, sides=8, bands=5, squash=(1.0, 0.75, 1.25)), "Hip"),
             bind_rigid(box((0.08, 0.05, 0.3), add(S_HIP, (0, 0.15, 0)), BONE, bevel=0.02), "Hip"),
             bind_blended(sphere(0.15, FLESH_DARK, S_SPINE, sides=8, bands=4), "Spine_03", "Hip", S_SPINE, 0.1),
             bind_rigid(box((0.2, 0.16, 0.18), add(S_HEAD, (0, 0.04, 0.06)), FLESH, bevel=0.05), "Head"),
             bind_rigid(box((0.14, 0.03, 0.04), add(S_HEAD, (0, -0.02, 0.16)), WOUND), "Head")]
    for x in (-0.05, 0.05):
        parts.append(bind_rigid(box((0.035, 0.03, 0.02), add(S_HEAD, (x, 0.07, 0.15)), GLOW, glow=GLOW), "Head"))
    for side, m in (("L", lambda p: p), ("R", _mirror)):
        for name, root, foot in S_LEGS:
            r, f = m(root), m(foot)
            knee = add(r, ((f[0] - r[0]) * 0.55, 0.22, (f[2] - r[2]) * 0.55))
            parts.append(bind_rigid(limb(r, knee, 0.05, 0.04, CHITIN, 5), f"{name}_{side}"))
            parts.append(bind_rigid(limb(knee, f, 0.035, 0.012, BONE, 5), f"{name}Low_{side}"))
    return _shade(merge(parts))


def spider_walk():
    c = Clip("walk", 0.6)
    for side, sign in (("L", 1), ("R", -1)):
        for k, (name, _, _) in enumerate(S_LEGS):
            phase = 0.5 * ((k + (0 if side == "L" else 1)) % 2)
            c.rotate_by(f"{name}_{side}", lambda f, p=phase, s=sign: (0, 22 * s * _wave(f, p),
                                                                      12 * max(0.0, _wave(f, p + 0.25))), 8)
    c.move_by("Hip", lambda f: (0, 0.02 * abs(_wave(f * 2)), 0), 8)
    return c


def spider_idle():
    c = Clip("idle", 1.6)
    c.move_by("Hip", lambda f: (0, 0.015 * _wave(f), 0), 8)
    c.rotate_by("Head", lambda f: (5 * _wave(f), 10 * _wave(f, 0.3), 0), 8)
    return c


def spider_jump():
    """Crouches, springs at the face in front and hangs on: the take-off frame lets the spider leave the ground."""
    c = Clip("jump", 0.9, loop=False)
    c.move("Hip", [(0, (0, 0, 0)), (0.3, (0, -0.18, 0)), (0.45, (0, 0.3, 0.3)), (0.9, (0, 0.1, 0.2))])
    for side, sign in (("L", 1), ("R", -1)):
        for name, _, _ in S_LEGS:
            c.rotate(f"{name}_{side}", [(0, (0, 0, 0)), (0.3, (0, 0, -25)), (0.45, (0, 0, 35)), (0.9, (0, 0, 20))])
    c.event(0.4, "SpiderTakeOff")
    return c


def spider_attack():
    c = Clip("attack", 0.8, loop=False)
    for side, sign in (("L", 1), ("R", -1)):
        c.rotate(f"Arm_{side}", [(0, (0, 0, 0)), (0.3, (-50, 0, 30)), (0.45, (20, 0, -10)), (0.8, (0, 0, 0))])
    c.rotate("Head", [(0, (0, 0, 0)), (0.3, (-20, 0, 0)), (0.45, (25, 0, 0)), (0.8, (0, 0, 0))])
    c.event(0.45, "DealDamage")
    return c


def spider_hit():
    c = Clip("hit", 0.4, loop=False)
    c.move("Hip", [(0, (0, 0, 0)), (0.08, (0, -0.05, -0.08)), (0.4, (0, 0, 0))])
    c.rotate("Spine_03", [(0, (0, 0, 0)), (0.08, (-15, 8, 0)), (0.4, (0, 0, 0))])
    return c


def spider_death():
    c = Clip("death", 1.0, loop=False)
    c.move("Hip", [(0, (0, 0, 0)), (0.5, (0, -0.3, 0)), (1.0, (0, -0.36, 0))])
    for side in ("L", "R"):
        for name, _, _ in S_LEGS:
            c.rotate(f"{name}_{side}", [(0, (0, 0, 0)), (0.5, (0, 0, 50)), (1.0, (0, 0, 70))])
    return c


# The head --------------------------------------------------------------------------------------------------------

H_HIP, H_SPINE, H_HEAD = (0.0, 0.6, 0.0), (0.0, 1.0, 0.0), (0.0, 1.5, 0.0)


def head_skeleton():
    s = Skeleton()
    s.add("Hip", None, H_HIP, hitPart="torso", ragdoll=_body("sphere", 0.3, 0.3))
    s.add("Spine_03", "Hip", H_SPINE, hitPart="torso", ragdoll=_body("box", (0.4, 0.4, 0.4), 0.2))
    s.add("Head", "Spine_03", H_HEAD, hitPart="head", ragdoll=_body("sphere", 0.55, 0.3))
    tentacles = [("Arm", (-0.35, 1.05, 0.15), (-0.9, 0.3, 0.5)), ("Thigh", (-0.25, 0.65, -0.1), (-0.6, 0.0, -0.3))]
    for side, m in (("L", lambda p: p), ("R", _mirror)):
        for name, root, tip in tentacles:
            parent = "Spine_03" if name == "Arm" else "Hip"
            tags = [("Left" if side == "L" else "Right"), "Arm" if name == "Arm" else "Leg"]
            s.add(f"{name}_{side}", parent, m(root), hitPart="arm", limb=tags, ragdoll=_capsule(m(root), m(tip), 0.07, 0.05))
            mid = m(add(root, ((tip[0] - root[0]) * 0.5, (tip[1] - root[1]) * 0.5, (tip[2] - root[2]) * 0.5)))
            s.add(f"{name}Tip_{side}", f"{name}_{side}", mid, hitPart="arm")
    s.attach("Head", Node("healthBar", (0.0, 2.4, 0.0)))
    s.attach("Head", Node("headTarget", add(H_HEAD, (0, 0.05, 0.2))))
    s.attach("Spine_03", Node("bodyTarget", H_SPINE))
    return s


def head_mesh():
    parts = [bind_rigid(sphere(0.55, FLESH, H_HEAD, sides=10, bands=7, squash=(1.0, 0.95, 0.9)), "Head"),
             bind_rigid(box((0.5, 0.1, 0.1), add(H_HEAD, (0, -0.22, 0.46)), WOUND, bevel=0.03), "Head"),
             bind_rigid(box((0.46, 0.05, 0.05), add(H_HEAD, (0, -0.17, 0.5)), BONE), "Head"),
             bind_rigid(box((0.3, 0.14, 0.08), add(H_HEAD, (0, 0.28, 0.42)), FLESH_DARK, bevel=0.04), "Head"),
             bind_blended(limb(H_HIP, H_SPINE, 0.25, 0.32, FLESH_DARK, 8), "Spine_03", "Hip", H_SPINE, 0.15),
             bind_rigid(sphere(0.28, FLESH_DARK, H_HIP, sides=8, bands=4), "Hip")]
    for x in (-0.2, 0.2):
        parts.append(bind_rigid(box((0.14, 0.1, 0.04), add(H_HEAD, (x, 0.1, 0.5)), GLOW, glow=GLOW), "Head"))
    for side, m in (("L", lambda p: p), ("R", _mirror)):
        for name, root, tip in [("Arm", (-0.35, 1.05, 0.15), (-0.9, 0.3, 0.5)), ("Thigh", (-0.25, 0.65, -0.1), (-0.6, 0.0, -0.3))]:
            r, t = m(root), m(tip)
            mid = add(r, tuple((b - a) * 0.5 for a, b in zip(r, t)))
            parts.append(bind_rigid(limb(r, mid, 0.09, 0.07, FLESH_DARK, 6), f"{name}_{side}"))
            parts.append(bind_rigid(limb(mid, t, 0.07, 0.02, FLESH, 6), f"{name}Tip_{side}"))
    return _shade(merge(parts))


def head_idle():
    c = Clip("idle", 2.4)
    c.rotate_by("Head", lambda f: (4 * _wave(f), 6 * _wave(f, 0.25), 3 * _wave(f, 0.5)), 10)
    for side, sign in (("L", 1), ("R", -1)):
        c.rotate_by(f"Arm_{side}", lambda f, s=sign: (15 * _wave(f), 0, 12 * s * _wave(f, 0.3)), 10)
        c.rotate_by(f"Thigh_{side}", lambda f, s=sign: (10 * _wave(f, 0.5), 0, 8 * s * _wave(f, 0.2)), 10)
    return c


def head_attack():
    c = Clip("attack", 1.2, loop=False)
    c.rotate("Head", [(0, (0, 0, 0)), (0.4, (-25, 0, 0)), (0.6, (30, 0, 0)), (1.2, (0, 0, 0))])
    c.move("Hip", [(0, (0, 0, 0)), (0.4, (0, 0, -0.2)), (0.6, (0, 0, 0.4)), (1.2, (0, 0, 0))])
    c.event(0.6, "DealDamage")
    return c


def head_hit():
    c = Clip("hit", 0.5, loop=False)
    c.rotate("Head", [(0, (0, 0, 0)), (0.08, (-12, 8, 6)), (0.5, (0, 0, 0))])
    return c


def head_death():
    c = Clip("death", 1.4, loop=False)
    c.move("Hip", [(0, (0, 0, 0)), (1.0, (0, -0.5, 0)), (1.4, (0, -0.55, 0))])
    c.rotate("Head", [(0, (0, 0, 0)), (1.0, (40, 0, 20)), (1.4, (45, 0, 25))])
    return c


# The spider titan ------------------------------------------------------------------------------------------------

T_HIP, T_SPINE, T_HEAD = (0.0, 2.2, -0.6), (0.0, 2.4, 0.6), (0.0, 2.5, 1.6)
T_LEGS = [("Arm", (-0.9, 2.3, 1.0), (-2.4, 0.0, 2.4)), ("Leg", (-1.1, 2.2, 0.0), (-3.0, 0.0, 0.1)),
          ("Thigh", (-0.9, 2.1, -1.0), (-2.4, 0.0, -2.4))]


def titan_skeleton():
    s = Skeleton()
    s.add("Hip", None, T_HIP, hitPart="torso", ragdoll=_body("box", (2.0, 1.2, 2.0), 0.3))
    s.add("Spine_03", "Hip", T_SPINE, hitPart="torso", ragdoll=_body("box", (1.6, 1.0, 1.4), 0.2))
    s.add("Head", "Spine_03", T_HEAD, hitPart="head", ragdoll=_body("box", (0.9, 0.7, 0.8), 0.1))
    for side, m in (("L", lambda p: p), ("R", _mirror)):
        for name, root, foot in T_LEGS:
            knee = m(add(root, ((foot[0] - root[0]) * 0.55, 1.2, (foot[2] - root[2]) * 0.55)))
            parent = "Spine_03" if name == "Arm" else "Hip"
            tags = [("Left" if side == "L" else "Right"), "Arm" if name == "Arm" else "Leg"]
            s.add(f"{name}_{side}", parent, m(root), hitPart="leg", limb=tags, ragdoll=_capsule(m(root), knee, 0.25, 0.05))
            s.add(f"{name}Low_{side}", f"{name}_{side}", knee, hitPart="leg")
    for i, x in enumerate((-0.55, 0.55)):
        s.attach("Spine_03", Node(f"weaponPoint_{i + 1}", (x, 3.45, 0.9)))
    s.attach("Head", Node("healthBar", (0.0, 5.0, 0.6)))
    s.attach("Head", Node("headTarget", add(T_HEAD, (0, 0.1, 0.3))))
    s.attach("Hip", Node("bodyTarget", T_HIP))
    return s


def titan_mesh():
    parts = [bind_rigid(box((2.2, 1.2, 2.2), T_HIP, METAL, bevel=0.2), "Hip"),
             bind_rigid(sphere(0.8, FLESH, add(T_HIP, (0, 0.6, -0.3)), sides=8, bands=5, squash=(1.2, 0.6, 1.0)), "Hip"),
             bind_blended(box((1.7, 1.0, 1.5), T_SPINE, METAL_DARK, bevel=0.15), "Spine_03", "Hip", T_SPINE, 0.3),
             bind_rigid(box((1.0, 0.7, 0.9), T_HEAD, METAL, bevel=0.12), "Head"),
             bind_rigid(box((0.7, 0.12, 0.06), add(T_HEAD, (0, -0.1, 0.46)), GLOW, glow=GLOW), "Head")]
    for x in (-0.55, 0.55):
        parts.append(bind_rigid(box((0.4, 0.5, 0.9), (x, 3.1, 0.7), METAL_DARK, bevel=0.06), "Spine_03"))
        parts.append(bind_rigid(limb((x, 3.2, 1.1), (x, 3.45, 1.3), 0.12, 0.12, CHITIN, 6), "Spine_03"))
    for side, m in (("L", lambda p: p), ("R", _mirror)):
        for name, root, foot in T_LEGS:
            r, f = m(root), m(foot)
            knee = add(r, ((f[0] - r[0]) * 0.55, 1.2, (f[2] - r[2]) * 0.55))
            parts.append(bind_rigid(limb(r, knee, 0.3, 0.24, METAL, 6), f"{name}_{side}"))
            parts.append(bind_rigid(limb(knee, f, 0.22, 0.08, METAL_DARK, 6), f"{name}Low_{side}"))
            parts.append(bind_rigid(sphere(0.26, FLESH_DARK, knee, sides=6, bands=3), f"{name}Low_{side}"))
    return _shade(merge(parts), ground_dark=0.2)


def titan_walk(name="walk", side_step=0.0):
    c = Clip(name, 1.4)
    for side, sign in (("L", 1), ("R", -1)):
        for k, (leg, _, _) in enumerate(T_LEGS):
            phase = 0.5 * ((k + (0 if side == "L" else 1)) % 2)
            c.rotate_by(f"{leg}_{side}", lambda f, p=phase, s=sign: (0, 16 * s * _wave(f, p) + side_step * s,
                                                                     10 * max(0.0, _wave(f, p + 0.25))), 8)
    c.move_by("Hip", lambda f: (0.1 * side_step / 10 * _wave(f), 0.05 * abs(_wave(f * 2)), 0), 8)
    return c


def titan_idle():
    c = Clip("idle", 2.8)
    c.move_by("Hip", lambda f: (0, 0.04 * _wave(f), 0), 8)
    c.rotate_by("Head", lambda f: (3 * _wave(f), 8 * _wave(f, 0.3), 0), 8)
    return c


def titan_spawn():
    c = Clip("spawn", 2.0, loop=False)
    c.move("Hip", [(0, (0, -1.6, 0)), (1.2, (0, 0.2, 0)), (2.0, (0, 0, 0))])
    c.rotate("Head", [(0, (30, 0, 0)), (1.2, (-15, 0, 0)), (2.0, (0, 0, 0))])
    return c


def titan_jump_up():
    """Crouches and leaps up onto a ledge; the jump frame tells the behaviour it is in the air."""
    c = Clip("jump_up", 1.6, loop=False)
    c.move("Hip", [(0, (0, 0, 0)), (0.5, (0, -0.6, 0)), (0.8, (0, 1.4, 0.5)), (1.6, (0, 0, 0))])
    for side in ("L", "R"):
        for leg, _, _ in T_LEGS:
            c.rotate(f"{leg}_{side}", [(0, (0, 0, 0)), (0.5, (0, 0, -20)), (0.8, (0, 0, 25)), (1.6, (0, 0, 0))])
    c.event(0.75, "JumpUpEvent")
    return c


def titan_attack():
    c = Clip("attack", 1.5, loop=False)
    for side in ("L", "R"):
        c.rotate(f"Arm_{side}", [(0, (0, 0, 0)), (0.6, (-40, 0, 35)), (0.8, (25, 0, -15)), (1.5, (0, 0, 0))])
    c.rotate("Spine_03", [(0, (0, 0, 0)), (0.6, (-12, 0, 0)), (0.8, (10, 0, 0)), (1.5, (0, 0, 0))])
    c.event(0.8, "DealDamage")
    return c


def titan_hit():
    c = Clip("hit", 0.8, loop=False)
    c.rotate("Spine_03", [(0, (0, 0, 0)), (0.15, (-10, 6, 5)), (0.8, (0, 0, 0))])
    c.move("Hip", [(0, (0, 0, 0)), (0.15, (0, -0.15, -0.2)), (0.8, (0, 0, 0))])
    return c


def titan_death():
    c = Clip("death", 2.2, loop=False)
    c.move("Hip", [(0, (0, 0, 0)), (1.6, (0, -1.5, 0)), (2.2, (0, -1.6, 0))])
    for side in ("L", "R"):
        for leg, _, _ in T_LEGS:
            c.rotate(f"{leg}_{side}", [(0, (0, 0, 0)), (1.6, (0, 0, 40)), (2.2, (0, 0, 45))])
    return c


def drop_pieces():
    """The pieces enemies shed: a gobbet of flesh and a shard of armour plate, each with a glowing rim that takes
    the enemy's colour."""
    flesh = merge([box((0.07, 0.05, 0.06), (0, 0, 0), FLESH_DARK, bevel=0.015),
                   box((0.04, 0.03, 0.03), (0.02, 0.02, 0.02), WOUND),
                   box((0.05, 0.012, 0.012), (0, 0.028, 0), GLOW, glow=GLOW)])
    plate = merge([box((0.12, 0.02, 0.08), (0, 0, 0), METAL, bevel=0.005),
                   box((0.12, 0.022, 0.012), (0, 0.001, 0.035), GLOW, glow=GLOW)])
    return [Model("drop_flesh", nodes=[Node("mesh", mesh=flesh)]),
            Model("drop_plate", nodes=[Node("mesh", mesh=plate)])]


def _model(name, mesh, skeleton, clips, glow, height, radius, kind):
    extras = {"kind": kind, "glowColor": list(glow), "hitZones": ["Head", "Hip", "Arm_L", "Arm_R", "Spine_03"],
              "height": height, "agentRadius": radius}
    return Model(name, mesh, skeleton, clips, nodes=loose_limbs(mesh, skeleton, WOUND), extras=extras)


def build():
    spider = spider_mesh()
    head = head_mesh()
    titan = titan_mesh()
    return [
        _model("zombie_spider", spider, spider_skeleton(),
               [spider_idle(), spider_walk(), spider_jump(), spider_attack(), spider_hit(), spider_death()],
               GLOW, 0.6, 0.35, "spider"),
        _model("the_head", head, head_skeleton(), [head_idle(), head_attack(), head_hit(), head_death()],
               GLOW, 2.2, 0.7, "head"),
        _model("spider_titan", titan, titan_skeleton(),
               [titan_idle(), titan_walk(), titan_walk("strafe", 10.0), titan_spawn(), titan_jump_up(),
                titan_attack(), titan_hit(), titan_death()], GLOW, 4.5, 2.2, "spiderTitan"),
    ] + drop_pieces()
