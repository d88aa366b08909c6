"""The decoration painters of the tile sets."""

import os
import sys
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
sys.path.insert(0, os.path.join(ROOT, "tools"))

import make_tiles  # noqa: E402
from island import props, tiles  # noqa: E402


class Painters(unittest.TestCase):
    def test_every_painter_paints_a_frame_some_look_has(self):
        named = {name for look in tiles.LOOKS.values() for name in look.decor}
        self.assertEqual(sorted(set(props.PAINTERS) - named), [])

    def test_each_painter_draws_inside_its_cell(self):
        for look in tiles.LOOKS:
            for name in tiles.LOOKS[look].decor:
                if name not in props.PAINTERS:
                    continue  # a piece of a larger picture (a house, a tree, a fall)
                with self.subTest(look=look, name=name):
                    im = make_tiles.prop(look, name)
                    self.assertEqual(im.size, (16, 16))
                    self.assertIsNotNone(im.getchannel("A").getbbox(), "it draws nothing")

    def test_a_name_without_a_painter_is_named(self):
        with self.assertRaisesRegex(KeyError, "no painter for 'hook' \\(caldry_inside\\)"):
            make_tiles.prop("caldry_inside", "hook")


if __name__ == "__main__":
    unittest.main()
