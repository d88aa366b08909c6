"""The rooms' records: one a room, naming what the game has, each read by its room alone."""

import dataclasses
import io
import os
import sys
import unittest
from contextlib import redirect_stdout
from unittest import mock

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
sys.path.insert(0, os.path.join(ROOT, "tools"))

import make_rooms  # noqa: E402
from island import kinds, paths, rooms, tables, tiles  # noqa: E402
from island.records import RECORDS, Record  # noqa: E402


def text_of(number):
    return rooms.build_area(number)[0].text()


class Records(unittest.TestCase):
    def test_every_area_room_has_one(self):
        self.assertEqual(sorted(RECORDS), sorted(tables.ROOM_REGION))

    def test_they_name_what_the_game_has(self):
        objects = kinds.factories()
        for number, rec in RECORDS.items():
            named = ([rec.boss, rec.arena_prize, rec.unlock_exit, rec.strike_target,
                      rec.loose_boulder, rec.skull_wall] + list(rec.keys) + list(rec.quest_items)
                     + [h[0] for h in rec.hazards] + [v[0] for v in rec.villagers]
                     + list(rec.goods) + [p[0] for p in rec.placed] + [p[0] for p in rec.pickups]
                     + [s[3] for s in rec.steps if s[3]]
                     + ([m for m, _n in rec.cellar[1]] if rec.cellar else []))
            with self.subTest(room=number):
                self.assertEqual([o for o in named if o and o not in objects], [])
                for kind in [e for e, _f in rec.enemies] + [o for _c, o in rec.codes
                                                            if not kinds.flies(o)]:
                    kinds.ground_kind(kind)
                self.assertEqual([s for s, _f in rec.sky if not kinds.flies(s)], [])
                self.assertTrue(not rec.look or rec.look in tiles.LOOKS)


class OneRoomOneRecord(unittest.TestCase):
    ROOMS = (27, 33, 37, 70)   # a raft room, a dark cave's mouth, a cellar, the lair's lava

    def test_a_room_reads_its_own_record_alone(self):
        for number in self.ROOMS:
            with self.subTest(room=number):
                before = text_of(number)
                others = {n: Record() for n in RECORDS if n != number}
                with mock.patch.dict(RECORDS, others):
                    self.assertEqual(text_of(number), before)
                lit = dataclasses.replace(RECORDS[number], dark=not RECORDS[number].dark)
                with mock.patch.dict(RECORDS, {number: lit}):
                    self.assertTrue(text_of(number) != before, "its own record changes it")

    def test_a_room_builds_the_same_whatever_was_built_before(self):
        order = [37, 38, 39, 40, 41]
        forward = {n: text_of(n) for n in order}
        self.assertEqual({n: text_of(n) for n in reversed(order)}, forward)


class MakeRooms(unittest.TestCase):
    def run_tool(self, *argv):
        out = io.StringIO()
        with redirect_stdout(out):
            code = make_rooms.main(list(argv))
        return code, out.getvalue()

    def test_one_room_is_written_with_the_legend_and_the_headers(self):
        files, _notes = make_rooms.targets([27])
        names = {os.path.relpath(p, paths.ROOT) for p in files}
        self.assertEqual(names, {f"{paths.ROOMS_DIR}/legend.txt",
                                 f"{paths.ROOMS_DIR}/027_quillmere_falls_area_2.room",
                                 paths.POINTS_HEADER, paths.GAME_HEADER, paths.WAVES_HEADER})

    def test_a_dry_run_names_the_rooms_a_record_moves_and_writes_nothing(self):
        room = os.path.join(paths.path(paths.ROOMS_DIR), "028_quillmere_falls_area_3.room")
        with open(room, encoding="utf-8") as f:
            before = f.read()
        moved = dataclasses.replace(RECORDS[28], pickups=[("obj_rubie_5", 3, 0.5)])
        with mock.patch.dict(RECORDS, {28: moved}):
            code, out = self.run_tool("--dry-run", "--room", "28", "--room", "29")
        self.assertEqual(code, 0)
        self.assertIn("would change data/rooms/028_quillmere_falls_area_3.room", out)
        self.assertNotIn("029_", out)
        with open(room, encoding="utf-8") as f:
            self.assertEqual(f.read(), before)

    def test_a_room_that_is_not_is_refused(self):
        err = io.StringIO()
        with mock.patch("sys.stderr", err):
            code, _out = self.run_tool("--room", "99")
        self.assertEqual(code, 2)
        self.assertIn("--room takes a room number", err.getvalue())


if __name__ == "__main__":
    unittest.main()
