"""The pictures of the intro, the ending and the story cutscenes: none is drawn with words (the
subtitles say them, in the player's language), and every story scene's picture follows its
conversation in three different frames at least."""

import os
import sys
import unittest

import numpy as np
from PIL import Image, ImageDraw

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
DATA = os.environ.get("GLIMSTAR_DATA_DIR") or os.path.join(ROOT, "data")
sys.path.insert(0, os.path.join(ROOT, "tools"))

import make_sprites  # noqa: E402
from island import scenes  # noqa: E402

STORY = (741, 742, 743, 744)  # the intro, its background, the ending, its background


def story_sprites():
    make_sprites.SPRITES.clear()
    make_sprites.story_sprites()
    make_sprites.scene_sprites()
    return make_sprites.SPRITES


class StoryPictures(unittest.TestCase):
    def test_no_picture_is_drawn_with_words(self):
        said = []
        text = ImageDraw.ImageDraw.text
        ImageDraw.ImageDraw.text = lambda self, xy, words, *a, **kw: said.append(words)
        try:
            for number, sprite in sorted(story_sprites().items()):
                if number in STORY or number >= make_sprites.SCENE_PICTURES:
                    with self.subTest(sprite.name):
                        sprite.paint()
                        self.assertEqual(said, [], f"{sprite.name} writes {said}")
                        said.clear()
        finally:
            ImageDraw.ImageDraw.text = text

    def test_each_scene_shows_three_moments_at_least(self):
        table = {}
        for line in open(os.path.join(DATA, "sprites", "sprites.txt"), encoding="utf-8"):
            words = line.split()
            if words and words[0].isdigit():
                table[words[1]] = dict(w.split("=", 1) for w in words[2:])
        for scene in scenes.SCENES:
            with self.subTest(scene.name):
                row = table["spr_" + scene.name[3:]]
                strip = np.asarray(Image.open(os.path.join(DATA, row["file"])).convert("RGBA"))
                w = int(row["size"].split("x")[0])
                frames = {strip[:, i * w:(i + 1) * w].tobytes() for i in range(int(row["frames"]))}
                self.assertGreaterEqual(len(frames), 3)


if __name__ == "__main__":
    unittest.main()
