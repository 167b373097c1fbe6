"""Level pieces as models of their own, for what the game places or spawns by itself (explosive barrels, cover)."""
import level_kit as kit
from model import Model, Node


def _single(name, mesh, *children, **extras):
    root = Node("mesh", mesh=mesh)
    for child in children:
        root.add(child)
    return Model(name, nodes=[root], extras=dict(kind="prop", **extras))


def street_lamp():
    mesh, bulb = kit.street_lamp()
    anchor = Node("lightAnchor", bulb, extras={"light": {"color": list(kit.LAMP_LIGHT), "range": 12.0,
                                                         "intensity": 1.0}})
    return _single("prop_street_lamp", mesh, anchor)


def build():
    return [
        _single("prop_barrel", kit.barrel(1)),
        _single("prop_crate", kit.crate(2)),
        _single("prop_traffic_cone", kit.traffic_cone(3)),
        _single("prop_jersey_barrier", kit.jersey_barrier(), walkableObstacle={"area": 3}),
        _single("prop_rubble", kit.rubble(4)),
        _single("prop_wrecked_car", kit.wrecked_car(5)),
        _single("prop_burnt_car", kit.wrecked_car(6, burnt=True)),
        _single("prop_plank_fence", kit.plank_fence(6.0, 7)),
        street_lamp(),
    ]
