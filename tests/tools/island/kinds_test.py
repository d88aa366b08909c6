"""The enemy kinds as the generators read them from the game's tables."""

import os
import shutil
import sys
import tempfile
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
sys.path.insert(0, os.path.join(ROOT, "tools"))

from island import kinds, paths  # noqa: E402


def clear_caches():
    for f in (kinds.factories, kinds.behaviours_that_stand, kinds.ground_kinds,
              kinds.flying_objects, kinds.hazard_speeds):
        f.cache_clear()


class GameTree(unittest.TestCase):
    """A copy of the game's tables that a test may edit; the reader reads the copy."""

    def setUp(self):
        self.dir = tempfile.mkdtemp(prefix="glimstar-kinds-test-")
        for rel in (paths.OBJECT_TABLE, paths.GROUND_BEHAVIOURS, paths.HAZARDS,
                    paths.HAZARD_SPAWNERS):
            os.makedirs(os.path.dirname(os.path.join(self.dir, rel)), exist_ok=True)
            shutil.copy(os.path.join(ROOT, rel), os.path.join(self.dir, rel))
        os.makedirs(os.path.join(self.dir, paths.ENEMY_SOURCES), exist_ok=True)
        for name in os.listdir(os.path.join(ROOT, paths.ENEMY_SOURCES)):
            if name.endswith(".cpp"):
                shutil.copy(os.path.join(ROOT, paths.ENEMY_SOURCES, name),
                            os.path.join(self.dir, paths.ENEMY_SOURCES, name))
        self.root = paths.ROOT
        paths.ROOT = self.dir
        clear_caches()

    def tearDown(self):
        paths.ROOT = self.root
        clear_caches()
        shutil.rmtree(self.dir)

    def edit(self, rel, old, new):
        path = os.path.join(self.dir, rel)
        with open(path, encoding="utf-8") as f:
            text = f.read()
        self.assertIn(old, text)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text.replace(old, new, 1))
        clear_caches()


class KindFacts(unittest.TestCase):
    def test_each_kind_as_the_game_runs_it(self):
        cases = [
            # kind, walks, stands, throws as it walks, the sword glances off it
            ("obj_hurlok_l", True, False, False, False),
            ("obj_hurlok_walk_throw_r", True, False, True, False),
            ("obj_tuskard_throw_stat_l", False, True, False, False),
            ("obj_fenfolk_r", False, True, False, False),
            ("obj_frostbrute_throw_stat_r", False, True, False, True),
            ("obj_frostbrute_l", True, False, True, True),
            ("obj_fire_axescale_r", True, False, False, True),
            # no start speed, yet no standing behaviour: a marker would set them walking
            ("obj_squidlet_stationary", False, False, False, False),
            ("obj_gripshade", False, False, False, False),
            # the sword kills the fire bonewights, whatever their name says
            ("obj_fire_bonewight_stat_l", False, True, False, False),
            ("obj_fire_bonewight_r", True, False, True, False),
            ("obj_cragsaurs_l", True, False, False, False),
        ]
        for name, walks, stands, throws, proof in cases:
            with self.subTest(kind=name):
                k = kinds.ground_kind(name)
                self.assertEqual((k.walks, k.stands, k.throws_as_it_walks, k.sword_proof),
                                 (walks, stands, throws, proof))

    def test_every_standing_kind_has_no_speed(self):
        standing = [k.name for k in kinds.ground_kinds().values() if k.stands]
        self.assertGreaterEqual(len(standing), 10)
        self.assertEqual([n for n in standing if kinds.ground_kind(n).walks], [])

    def test_flyers_are_the_flying_kinds_and_their_spawners(self):
        for name, flies in (("obj_gryfel_l", True), ("obj_cinderwyrm_r", True),
                            ("flying_enemy_spawn_purple_Stingwing_left", True),
                            ("obj_hurlok_l", False), ("enemy_spawn_trigger_a", False)):
            with self.subTest(obj=name):
                self.assertEqual(kinds.flies(name), flies)

    def test_each_hazard_spawner_moves_its_hazards_as_the_game_does(self):
        cases = (("rock_down_spawner", (0, 3)), ("rolling_rock_spawner_left", (-2, 3)),
                 ("ice_spawner", (0, 4)), ("fire_spawner", (0, 0)))
        for spawner, speed in cases:
            with self.subTest(spawner=spawner):
                self.assertEqual(kinds.hazard_speed(spawner), speed)

    def test_an_unknown_kind_is_named(self):
        with self.assertRaisesRegex(KeyError, "obj_hurlock_l is no ground kind"):
            kinds.ground_kind("obj_hurlock_l")


class ReadFromTheGame(GameTree):
    def test_a_row_changed_in_the_game_changes_the_fact(self):
        self.edit(f"{paths.ENEMY_SOURCES}/walking_kinds.cpp",
                  '{.name = "obj_boars_l", .behaviour = &walker, .hspd = -1,',
                  '{.name = "obj_boars_l", .behaviour = &walker, .hspd = 0,')
        self.assertFalse(kinds.ground_kind("obj_boars_l").walks)
        self.assertTrue(kinds.ground_kind("obj_boars_r").walks)

    def test_a_behaviour_that_stands_makes_its_kinds_stand(self):
        self.edit(paths.GROUND_BEHAVIOURS,
                  "GroundBehaviour gripshade{.step = ai_gripshade}",
                  "GroundBehaviour gripshade{.step = ai_gripshade, .stands = true}")
        self.assertTrue(kinds.ground_kind("obj_gripshade").stands)

    def test_a_hazards_speed_changed_in_the_game_changes_its_path(self):
        self.edit(paths.HAZARDS, "{.number = obj_rock_a::number, .vspeed = 3}",
                  "{.number = obj_rock_a::number, .hspeed = 1, .vspeed = 5}")
        self.assertEqual(kinds.hazard_speed("rock_down_spawner"), (1, 5))

    def test_a_kind_without_its_row_is_refused(self):
        self.edit(f"{paths.ENEMY_SOURCES}/walking_kinds.cpp",
                  '    {.name = "obj_worms_l", ', '    // {.name = "obj_worms_l", ')
        with self.assertRaisesRegex(ValueError, "no row for obj_worms_l"):
            kinds.ground_kinds()

    def test_a_row_without_its_name_is_refused(self):
        self.edit(f"{paths.ENEMY_SOURCES}/walking_kinds.cpp",
                  '{.name = "obj_worms_l", ', '{.nam = "obj_worms_l", ')
        with self.assertRaisesRegex(ValueError, r"walking_kinds.cpp:\d+: a kind's row without"):
            kinds.ground_kinds()

    def test_a_row_of_no_ground_kind_is_refused(self):
        self.edit(f"{paths.ENEMY_SOURCES}/walking_kinds.cpp",
                  '{.name = "obj_worms_l", ', '{.name = "obj_wyrms_l", ')
        with self.assertRaisesRegex(ValueError, "obj_wyrms_l is no ground kind"):
            kinds.ground_kinds()


if __name__ == "__main__":
    unittest.main()
