"""Writes every model of the game: make_models.py --out DIR gives DIR/art/models/NAME.gltf and NAME.bin, and the
street's baked light in DIR/art/lighting."""
import argparse
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from gltf_writer import write_gltf  # noqa: E402
import light_bake  # noqa: E402
from recipes import ability_waves  # noqa: E402
from recipes import abilities, effects, hands_rifle, heroes, props, street_map, zombie  # noqa: E402
from recipes import allies, soldier  # noqa: E402
from recipes import arena_boss, titans  # noqa: E402
from recipes import enemy_rigs  # noqa: E402
from recipes import crates  # noqa: E402
from recipes import world_maps  # noqa: E402
from recipes import grass  # noqa: E402
from recipes import glass  # noqa: E402
from recipes import rescue  # noqa: E402

RECIPES = [zombie, enemy_rigs, hands_rifle, street_map, props, heroes, effects, abilities, ability_waves, allies, soldier,
           titans, arena_boss, world_maps, glass, rescue, grass, crates]


def build_all():
    """Every model; a recipe's build() gives one model or a list of them."""
    models = []
    for recipe in RECIPES:
        built = recipe.build()
        models += built if isinstance(built, list) else [built]
    return models


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", required=True)
    args = parser.parse_args(argv)
    directory = os.path.join(args.out, "art", "models")
    for model in build_all():
        write_gltf(model, directory)
    # The street's baked light, from its model and the lightings of its scene.
    scene = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "scenes", "test",
                         "street.xml")
    light_bake.bake_street(directory, scene, os.path.join(args.out, "art", "lighting"))
    # The other worlds' maps, for each mood of their world.
    for model, world, _ in world_maps.MAPS.values():
        moods = [(name, tuple(m[k] for k in ("ambientSky", "ambientEquator", "ambientGround")),
                  tuple(m[k] for k in ("skyTop", "skyHorizon", "skyBottom")))
                 for name, m in world_maps.MOODS[world].items()]
        light_bake.bake_map(directory, model, moods, os.path.join(args.out, "art", "lighting"))


if __name__ == "__main__":
    main()
