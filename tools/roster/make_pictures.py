#!/usr/bin/env python3
"""Renders the roster's pictures from the hero models: a portrait and a hero card per hero, packed into the
"heroes" sprite atlas, a big texture of the whole figure, a view of the armour from behind, and a side view of each
hero's gun.

    make_pictures.py --out DIR --icons ICONS [--jobs N]
        # reads DIR/art/models/hero_*.gltf; writes DIR/sprites/heroes.png and .xml, DIR/art/heroes/ID.png,
        # DIR/art/armors/ARMORID.png, DIR/art/weapons/WEAPONID.png and DIR/art/abilities/ABILITY.png (from the
        # ability buttons' icons)

Sprite names: "hero-portrait-ID" and "hero-card-ID". Pictures are drawn at twice their size and filtered down, with
the figure's outline as the alpha of portraits and big textures; cards stand on their element's colour.
"""
import argparse
import concurrent.futures
import dataclasses
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "art"))
sys.path.insert(0, os.path.join(HERE, "..", "sprites"))

import atlas as atlases  # noqa: E402
import manifest  # noqa: E402
import packer  # noqa: E402
import png  # noqa: E402
import render  # noqa: E402
from gltf_reader import GltfFile  # noqa: E402
from icon_set import IconSet  # noqa: E402
from image import Image  # noqa: E402
from preview import Camera, Canvas  # noqa: E402
from roster import HEROES  # noqa: E402

PORTRAIT = (192, 192)
CARD = (192, 288)
BIG = (320, 480)
ARMOR = (256, 256)
WEAPON = (256, 128)
SUPERSAMPLE = 2
NAVY = (0.047, 0.129, 0.278)
AZURE = (0.247, 1.0, 0.988)
ELEMENT_COLOURS = {"Kinetic": (1.0, 0.55, 0.18), "Toxic": (0.45, 1.0, 0.25), "Magnetic": (0.72, 0.38, 1.0),
                   "Nuclear": (1.0, 0.88, 0.2), "Electric": (0.25, 0.8, 1.0)}


def _camera(height, view, size):
    """A camera on the figure: "portrait" frames the head and shoulders, "full" the whole figure with its raised gun
    (looking a little ahead of the figure, so that a long barrel stays in the picture), "armor" the back and
    shoulders from behind, where the gun held in front hides the least of the armour."""
    width, tall = size[0] * SUPERSAMPLE, size[1] * SUPERSAMPLE
    if view == "portrait":
        target, distance, fov, yaw, pitch = (0.0, height * 0.87, 0.0), 1.45, 30.0, 24.0, 1.0
    elif view == "armor":
        target, distance, fov, yaw, pitch = (0.0, height * 0.6, 0.0), 2.9, 30.0, -155.0, 6.0
    else:
        target, distance, fov, yaw, pitch = (0.0, height * 0.54, 0.38), 3.6, 34.0, 25.0, 6.0
    y, p = math.radians(yaw), math.radians(pitch)
    direction = (-math.sin(y) * math.cos(p), math.sin(p), math.cos(y) * math.cos(p))
    eye = tuple(t + d * distance for t, d in zip(target, direction))
    return Camera(eye, target, fov, width, tall)


def _weapon_camera(size):
    """A side view of a gun lying along +z, its grip at the origin."""
    width, tall = size[0] * SUPERSAMPLE, size[1] * SUPERSAMPLE
    target = (0.0, 0.0, 0.3)
    return Camera((1.9, 0.2, 0.3), target, 30.0, width, tall)


def _draw(gltf, height, view, size):
    camera = _weapon_camera(size) if view == "weapon" else _camera(height, view, size)
    canvas = Canvas(camera.width, camera.height)
    canvas.draw(camera, gltf.triangles(), 40.0, 80.0)
    return canvas


def _background(kind, element, x, y, width, height):
    """The card's ground: navy deepening downwards, its element's light behind the figure, an azure rim."""
    if kind != "card":
        return None
    colour = ELEMENT_COLOURS[element]
    rim = 3 * SUPERSAMPLE
    if x < rim or y < rim or x >= width - rim or y >= height - rim:
        return AZURE
    cx, cy = (x / width - 0.5) * 1.6, y / height - 0.42
    glow = max(0.0, 1.0 - math.sqrt(cx * cx + cy * cy) * 1.6) ** 1.5
    fall = y / height
    return tuple(n * (1.2 - 0.6 * fall) + c * glow * 0.8 for n, c in zip(NAVY, colour))


def _picture(canvas, kind, element, size):
    """Filters the drawing down to its size; the background shows through where no face was drawn."""
    width, height = size
    big_w = canvas.width
    image = Image(width, height)
    k = SUPERSAMPLE
    for y in range(height):
        for x in range(width):
            r = g = b = cover = 0.0
            for dy in range(k):
                for dx in range(k):
                    i = (y * k + dy) * big_w + x * k + dx
                    if canvas.depth[i] == float("inf"):
                        ground = _background(kind, element, x * k + dx, y * k + dy, big_w, canvas.height)
                        if ground is None:
                            continue
                        pr, pg, pb = ground
                    else:
                        pr, pg, pb = canvas.pixels[i]
                    r, g, b, cover = r + pr, g + pg, b + pb, cover + 1
            if cover:
                j = (y * width + x) * 4
                image.pixels[j:j + 4] = bytes((_byte(r / cover), _byte(g / cover), _byte(b / cover),
                                               int(round(255 * cover / (k * k)))))
    return image


def _byte(v):
    v = v / (1.0 + 0.25 * v) * 1.25
    return max(0, min(255, int(v * 255 + 0.5)))


def render_hero(models, hero):
    """(portrait, card, big texture, armour) of one hero."""
    gltf = GltfFile(os.path.join(models, f"hero_{hero.id}.gltf"))
    root = next(n for n in gltf.doc["nodes"] if n.get("extras", {}).get("kind") == "hero")
    height = float(root["extras"]["height"])
    portrait = _picture(_draw(gltf, height, "portrait", PORTRAIT), "portrait", hero.element, PORTRAIT)
    full = _draw(gltf, height, "full", CARD)
    card = _picture(full, "card", hero.element, CARD)
    big = _picture(_draw(gltf, height, "full", BIG), "big", hero.element, BIG)
    armor = _picture(_draw(gltf, height, "armor", ARMOR), "armor", hero.element, ARMOR)
    return portrait, card, big, armor


def render_weapon(models, hero):
    gltf = GltfFile(os.path.join(models, f"weapon_{hero.weaponId}.gltf"))
    return _picture(_draw(gltf, 0.0, "weapon", WEAPON), "weapon", hero.element, WEAPON)


def _render_job(args):
    models, index = args
    return render_hero(models, HEROES[index]) + (render_weapon(models, HEROES[index]),)


def write_atlas(pictures, out):
    """Packs the portraits and cards into the "heroes" atlas."""
    named = []
    for hero, (portrait, card, *_) in zip(HEROES, pictures):
        named += [(f"hero-portrait-{hero.id}", portrait), (f"hero-card-{hero.id}", card)]
    pad = atlases.PADDING
    packed = packer.pack([(p.width + 2 * pad, p.height + 2 * pad) for _, p in named], atlases.MAX_SIZE)
    width, height, positions = packed
    sheet = Image(width, height)
    placed = []
    for (name, picture), (cx, cy) in zip(named, positions):
        x, y = cx + pad, cy + pad
        sheet.paste(picture, x, y)
        sheet.extrude(x, y, picture.width, picture.height, pad)
        placed.append(atlases.Placed(name, x, y, picture.width, picture.height, (0.5, 0.5), (0, 0, 0, 0)))
    folder = os.path.join(out, "sprites")
    os.makedirs(folder, exist_ok=True)
    png.write(os.path.join(folder, "heroes.png"), sheet)
    with open(os.path.join(folder, "heroes.xml"), "w", encoding="utf-8") as file:
        file.write(atlases.describe("heroes.png", sheet, sorted(placed, key=lambda p: p.name)))


def write_ability_textures(icons_folder, out):
    """The menus' picture of each ability: its button's icon, larger."""
    icons = IconSet(icons_folder)
    sheet = manifest.load(os.path.join(HERE, "..", "..", "content", "sprites", "roster.xml"), icons)
    folder = os.path.join(out, "art", "abilities")
    os.makedirs(folder, exist_ok=True)
    for entry in sheet.entries:
        if entry.name.startswith("ability-"):
            big = dataclasses.replace(entry, width=256, height=256)
            png.write(os.path.join(folder, entry.name[len("ability-"):] + ".png"), render.render(big, icons, entry.name))


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--out", required=True)
    parser.add_argument("--icons", required=True, help="where the icon set is installed")
    parser.add_argument("--jobs", type=int, default=3)
    args = parser.parse_args(argv)
    models = os.path.join(args.out, "art", "models")
    with concurrent.futures.ProcessPoolExecutor(max_workers=max(1, args.jobs)) as pool:
        pictures = list(pool.map(_render_job, [(models, i) for i in range(len(HEROES))]))
    write_atlas(pictures, args.out)
    write_ability_textures(args.icons, args.out)
    folder = os.path.join(args.out, "art", "heroes")
    os.makedirs(folder, exist_ok=True)
    weapons = os.path.join(args.out, "art", "weapons")
    os.makedirs(weapons, exist_ok=True)
    armors = os.path.join(args.out, "art", "armors")
    os.makedirs(armors, exist_ok=True)
    for hero, (_, _, big, armor, weapon) in zip(HEROES, pictures):
        png.write(os.path.join(folder, f"{hero.id}.png"), big)
        png.write(os.path.join(armors, f"{hero.armorId}.png"), armor)
        png.write(os.path.join(weapons, f"{hero.weaponId}.png"), weapon)


if __name__ == "__main__":
    main()
