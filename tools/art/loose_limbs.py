"""Loose copies of a figure's cuttable limbs, for when a limb flies off.

A copy holds the faces weighted mostly to the limb's bone or the bones below it, in the rest pose, with its origin
at the bone's head: placing the copy where the bone is puts it exactly over the limb it replaces. A raw stump of
wound colour closes the cut end.
"""
from mesh import merge
from model import Node
from primitives import box
from vecmath import sub


def loose_limbs(mesh, skeleton, wound_colour, stump=0.09):
    nodes = []
    for bone in skeleton.bones:
        if "limb" not in bone.extras:
            continue
        below = _subtree(skeleton, bone.name)
        copy = mesh.subset([t for t in range(mesh.triangle_count) if _dominant_bone(mesh.weights[t * 3]) in below])
        cut = box((stump, stump * 0.6, stump), bone.head, wound_colour)
        piece = merge([copy, cut]).moved(sub((0.0, 0.0, 0.0), bone.head))
        nodes.append(Node("limb_" + bone.name, bone.head, mesh=piece,
                          extras={"looseLimb": bone.name, "hidden": True}))
    return nodes


def _subtree(skeleton, name):
    names = {name}
    for bone in skeleton.bones:
        if bone.parent in names:
            names.add(bone.name)
    return names


def _dominant_bone(weights):
    return max(weights, key=lambda w: w[1])[0]
