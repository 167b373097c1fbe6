"""Skin weights for parts of a figure: rigid, or blended with the parent bone near the joint."""
from vecmath import length, sub


def bind_rigid(mesh, bone):
    return mesh.bound_to(bone)


def bind_blended(mesh, bone, parent, joint, reach):
    """Corners within `reach` of `joint` share up to half their weight with `parent`, so joints bend softly."""
    out = mesh.copy()
    weights = []
    for p in mesh.positions:
        share = 0.5 * max(0.0, 1.0 - length(sub(p, joint)) / reach)
        weights.append(((bone, 1.0 - share), (parent, share)) if share > 0.0 else ((bone, 1.0),))
    out.weights = weights
    return out
