import os
import pathlib
import sys
import tempfile
import unittest

ROOT = pathlib.Path(__file__).resolve().parents[3]
for folder in ("roster", "art", "sprites"):
    sys.path.insert(0, str(ROOT / "tools" / folder))

import atlas  # noqa: E402
import make_pictures  # noqa: E402
from gltf_writer import write_gltf  # noqa: E402
from recipes import heroes  # noqa: E402
from roster import HEROES  # noqa: E402


def alpha(image, x, y):
    return image.pixel(x, y)[3]


class HeroPicturesTest(unittest.TestCase):
    """The pictures are cut out of the drawn figure: the portrait and the big texture show the hero on nothing, the
    card on its element's ground."""

    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.TemporaryDirectory()
        models = os.path.join(cls.tmp.name, "art", "models")
        cls.heroes = [HEROES[0], HEROES[3]]
        for hero in cls.heroes:
            write_gltf(heroes.hero_model(hero), models)
        cls.pictures = [make_pictures.render_hero(models, hero) for hero in cls.heroes]

    @classmethod
    def tearDownClass(cls):
        cls.tmp.cleanup()

    def test_the_figure_fills_the_middle_and_the_background_stays_clear(self):
        for hero, (portrait, card, big, armor) in zip(self.heroes, self.pictures):
            with self.subTest(hero.id):
                self.assertEqual(alpha(portrait, 0, 0), 0)
                self.assertEqual(alpha(portrait, portrait.width // 2, portrait.height // 2), 255, "the face")
                self.assertEqual(alpha(big, 0, 0), 0)
                self.assertEqual(alpha(big, big.width // 2, big.height // 2), 255, "the body")
                self.assertEqual(alpha(armor, 0, 0), 0)
                self.assertEqual(alpha(armor, armor.width // 2, armor.height // 2), 255, "the back")
                self.assertTrue(all(alpha(card, x, y) == 255 for x in (0, card.width - 1) for y in (0, card.height - 1)))

    def test_the_atlas_names_a_portrait_and_a_card_per_hero(self):
        pictures = [self.pictures[i % 2] for i in range(len(HEROES))]
        make_pictures.write_atlas(pictures, self.tmp.name)
        _, _, _, placed = atlas.read(os.path.join(self.tmp.name, "sprites", "heroes.xml"))
        names = {p.name for p in placed}
        for hero in HEROES:
            self.assertLessEqual({f"hero-portrait-{hero.id}", f"hero-card-{hero.id}"}, names)


if __name__ == "__main__":
    unittest.main()
