"""Small meshes of the shooting effects: the tracer that streaks behind a round.

The tracer hangs behind its bullet: it runs from the origin back along -z for one metre, so the bullet's trail
stretches it to the length it wants by its scale.
"""
from mesh import merge
from model import Model, Node
from primitives import box

CORE = (1.0, 0.93, 0.62)
HALO = (1.0, 0.62, 0.2)


def tracer():
    core = box((0.012, 0.012, 1.0), (0.0, 0.0, -0.5), CORE, glow=CORE)
    # A fainter, wider sheath gives the streak a soft edge under the glow.
    halo = box((0.024, 0.024, 0.85), (0.0, 0.0, -0.5), HALO, glow=HALO)
    return Model("fx_tracer", nodes=[Node("tracer", mesh=merge([core, halo]))], extras={"kind": "effect"})


def build():
    return [tracer()]
