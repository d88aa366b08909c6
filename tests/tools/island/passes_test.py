"""The room builder's passes, on small areas of their own and on the island's rooms."""

import os
import sys
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
sys.path.insert(0, os.path.join(ROOT, "tools"))

from island import anchors, enemies, ground, patrols, rooms, tables  # noqa: E402
from island.builder import TILE, JUMP_STEP, Room, Style  # noqa: E402
from island.geometry import (DOOR_ORIGIN, DOOR_SIZE, HERO_BOTTOM, HERO_BOX,  # noqa: E402
                             HERO_ORIGIN, WALKER_BOX, WALKER_ORIGIN, floor_for)
from island.records import Record  # noqa: E402

AREA_ROOMS = sorted(tables.ROOM_REGION)
PICKUPS = ("obj_rubie_", "obj_collectable_")


def fixture(region="presklin", record=Record(), doors=(), waves=(), faces=()):
    """A room of its own, numbered apart from the island's, with the facts it is given."""
    return rooms.Area(1000, "fx_area", region, record, list(doors), list(waves), list(faces), [])


def door(obj, room, dest, x, y, kind="plain"):
    return dict(obj=obj, room=room, dest=dest, x=x, y=y, facing=1, kind=kind)


def hero_cols(x):
    return range((x + HERO_BOX[0] - HERO_ORIGIN[0]) // TILE,
                 (x + HERO_BOX[2] - HERO_ORIGIN[0]) // TILE + 1)


def stands_there(room, x, floor):
    """The hero's feet on ground at floor, his body in the open above it."""
    r = floor // TILE
    return any(room.cell(c, r) in "#=T/\\" for c in hero_cols(x)) and \
        all(room.cell(c, rr) != "#" for c in hero_cols(x) for rr in (r - 2, r - 1))


class DoorAnchors(unittest.TestCase):
    def doors_to(self, arrival, *more):
        """A door of the fixture to the room beside and the door back, arriving at arrival."""
        return [door("obj_door_out", "fx_area", "fx_beside", 0, 0),
                door("obj_door_back", "fx_beside", "fx_area", *arrival), *more]

    def test_a_door_stands_where_its_way_back_arrives(self):
        area = fixture(doors=self.doors_to((200, 167)))
        anchors.door_anchors(area)
        floor = floor_for(167, HERO_BOTTOM)
        self.assertEqual([(a.x, a.floor, a.kind) for a in area.anchors], [(200, floor, "door")])
        self.assertEqual(area.door_points["obj_door_out"], (200, floor))

    def test_a_door_without_a_way_back_is_named(self):
        area = fixture(doors=[door("obj_door_out", "fx_area", "fx_beside", 0, 0)])
        anchors.door_anchors(area)
        self.assertEqual(area.anchors, [])
        self.assertIn("obj_door_out: no door leads back from fx_beside", area.notes)

    def test_two_doors_of_one_arrival_are_placed_apart(self):
        doors = self.doors_to((200, 167), door("obj_door_out_2", "fx_area", "fx_other", 0, 0),
                              door("obj_door_back_2", "fx_other", "fx_area", 200, 167))
        area = fixture(doors=doors)
        anchors.door_anchors(area)
        self.assertEqual([a.tag for a in area.anchors], ["obj_door_out"])
        self.assertTrue(any("obj_door_out_2: its arrival point (200, 167)" in n
                            for n in area.notes))

    def test_the_door_stands_behind_a_sword_proof_thrower_made_at_its_arrival(self):
        arrival = (300, 167)
        floor = floor_for(arrival[1], HERO_BOTTOM)
        cases = [
            # kind a wave makes on the arrival, the side the door goes to (0: it stays)
            ("obj_frostbrute_throw_stat_l", 1),
            ("obj_frostbrute_throw_stat_r", -1),
            ("obj_fire_axescale_throw_stat_l", 1),
            ("obj_hurlok_throw_stat_l", 0),      # the sword fells it
            ("obj_frostbrute_l", 0),             # it walks away
            ("obj_fire_bonewight_stat_l", 0),    # the sword fells it, whatever its name says
        ]
        for kind, side in cases:
            with self.subTest(kind=kind):
                area = fixture(doors=self.doors_to(arrival),
                               waves=[("fx_spawner", "a", kind, arrival[0] + 4, arrival[1])])
                anchors.door_anchors(area)
                dx, _f = area.door_points["obj_door_out"]
                left, right = dx - DOOR_ORIGIN[0], dx + DOOR_SIZE[0] - DOOR_ORIGIN[0] - 1
                box = (arrival[0] + 4 + WALKER_BOX[0] - WALKER_ORIGIN[0],
                       arrival[0] + 4 + WALKER_BOX[2] - WALKER_ORIGIN[0])
                if side == 0:
                    self.assertEqual(dx, arrival[0])
                    continue
                # wholly behind it, and on ground that runs under the whole door
                self.assertTrue(left > box[1] if side > 0 else right < box[0], (left, right, box))
                (a,) = area.anchors
                self.assertEqual((a.x, a.floor), (arrival[0], floor))
                self.assertLessEqual(a.x - a.half, left)
                self.assertGreaterEqual(a.x + a.half, right)


class Ground(unittest.TestCase):
    def test_every_arrival_of_the_island_has_ground_to_stand_on(self):
        for number in AREA_ROOMS:
            area = rooms.build(rooms.Area.of(number), until=ground.lay_open_sky)
            for a in area.anchors:
                if a.kind in ("door", "arrival"):
                    with self.subTest(room=area.name, anchor=a.tag):
                        self.assertTrue(stands_there(area.room, a.x, a.floor))

    def test_a_high_arrival_gets_a_ledge_reached_from_the_ground(self):
        # two arrivals a screen apart in height: the high one stands on a ledge of its own
        area = fixture(faces=[("fx_low", 120, 408), ("fx_high", 360, 150)])
        rooms.build(area, until=ground.lay_open_sky)
        room = area.room
        high = next(a for a in area.anchors if a.tag == "fx_high")
        self.assertFalse(high.on_ground)
        for a in area.anchors:
            with self.subTest(anchor=a.tag):
                self.assertTrue(stands_there(room, a.x, a.floor))
        # a ladder climbs from below to the ledge's row, beside it or through it
        ledge_row = high.floor // TILE
        reach = [l for l in room.ladders if l[2] // TILE == ledge_row and
                 high.cols[0] - 2 <= l[0] <= high.cols[1] + 1]
        self.assertTrue(reach or any(
            room.surface_below(c, ledge_row + 1) - ledge_row <= (JUMP_STEP + TILE) // TILE
            for c in range(high.cols[0], high.cols[1] + 1)), room.ladders)

    def test_flyers_level_keeps_the_ground_about_an_arrival_down_and_a_higher_point_on_a_ledge(self):
        # a face 48 pixels over another, the flyers' reach apart: without the record's word the
        # ground steps up between them; with it the high one stands on a ledge
        faces = [("fx_low", 120, 176), ("fx_high", 120 + ground.flyer_reach(), 128)]
        for level in (False, True):
            area = fixture(record=Record(flyers_level=level), faces=faces)
            rooms.build(area, until=ground.lay_open_sky)
            low, high = (next(a for a in area.anchors if a.tag == tag)
                         for tag in ("fx_low", "fx_high"))
            reach = range((low.x - ground.flyer_reach()) // TILE,
                          (low.x + ground.flyer_reach()) // TILE + 1)
            rises = any(area.room.heights[c] < low.floor for c in reach)
            with self.subTest(flyers_level=level):
                self.assertEqual(rises, not level)
                self.assertEqual(high.on_ground, not level)
                self.assertTrue(stands_there(area.room, high.x, high.floor))

    def test_a_curb_is_a_tile_of_ground_on_the_arena(self):
        area = fixture(record=Record(boss="obj_quolmar_1", arena_curbs=(32,)))
        rooms.build(area, until=ground.lay_open_sky)
        c = (area.arena.cols[0] * TILE + 32) // TILE
        self.assertEqual(area.room.cell(c, area.arena.floor // TILE - 1), "#")
        self.assertEqual(area.room.heights[c], area.arena.floor - TILE)


class Items(unittest.TestCase):
    def assert_lies_on_ground(self, rf, room):
        laid = [li for li in rf.instances if li.obj.startswith(PICKUPS)]
        for li in laid:
            c, r = int(li.x) // TILE, int(li.y) // TILE
            with self.subTest(room=rf.name, pickup=li.obj, x=li.x, y=li.y):
                self.assertNotIn(room.cell(c, r), "#=T", "inside the ground")
                # on the ground's top, a ledge, a ladder's top or a slope
                below = next((rr for rr in range(r + 1, room.rows) if room.cell(c, rr) in
                              "#=T/\\" or (c, rr) in room.ramp_cells), room.rows)
                self.assertLessEqual((below - r) * TILE, 2 * TILE, "no ground under it")
        return laid

    def test_a_rows_pickups_lie_on_ground_within_reach_of_an_arrival(self):
        area = fixture(region="fdolv", faces=[("fx_in", 80, 167)],
                       record=Record(pickups=[("obj_rubie_5", 3, 0.6), ("obj_rubie_1", 2, 0.2)]))
        rooms.build(area)
        laid = self.assert_lies_on_ground(area.rf, area.room)
        self.assertEqual(len(laid), 5)
        for li in laid:
            self.assertLessEqual(abs(li.x - 80) + abs(li.y - 167), tables.PICKUP_REACH // 2 + 16)

    def test_the_islands_pickups_never_lie_inside_the_ground(self):
        # the rows, the steps' money, the cellar's, the hoards behind a wall and a boulder
        for number in (8, 21, 37, 39, 71):
            area = rooms.build(rooms.Area.of(number))
            self.assertTrue(self.assert_lies_on_ground(area.rf, area.room), area.name)


def strip(cells):
    """A room of one floor from strings of a few rows (the bottom row solid)."""
    room = Room(len(cells[0]) * TILE, len(cells) * TILE, Style())
    room.grid = [list(row) for row in cells]
    room.heights = [next((r * TILE for r in range(len(cells)) if cells[r][c] in "#="),
                         len(cells) * TILE) for c in range(len(cells[0]))]
    return room


class Patrols(unittest.TestCase):
    ROOM = ["#......................#",
            "#......................#",
            "#......................#",
            "#==========...=========#",
            "#########.K.K##########"]
    FLOOR = 3 * TILE

    def test_a_walker_turns_at_a_wall_and_before_a_pit(self):
        way = patrols.patrol(strip(self.ROOM), 4 * TILE, self.FLOOR, [], enemies.ARRIVAL_GAP)
        self.assertEqual(way.lo, TILE + patrols.BOX_LEFT)   # the wall turns it: no marker there
        # it turns with its box still over the last cell before the pit, into which it reaches
        # a pixel at the most
        self.assertLess(way.hi - patrols.BOX_LEFT, 11 * TILE)
        self.assertGreaterEqual(way.hi + patrols.BOX_RIGHT, 11 * TILE - 1)
        self.assertLessEqual(way.hi + patrols.BOX_RIGHT, 11 * TILE)
        self.assertEqual(len(way.markers), 1)
        mx, my = way.markers[0]
        self.assertEqual(my, self.FLOOR - patrols.MARKER_SIZE)
        self.assertLessEqual(mx, way.hi + patrols.BOX_RIGHT)    # the walker's box meets it

    def test_a_walker_keeps_its_gap_from_an_arrival_on_its_floor(self):
        room = strip(self.ROOM)
        gap = enemies.PATROL_ARRIVAL_GAP
        way = patrols.patrol(room, 17 * TILE, self.FLOOR, [(21 * TILE, self.FLOOR)], gap)
        self.assertLessEqual(way.hi, 21 * TILE - gap)
        # the pit's far side turns it as the near side does
        self.assertGreaterEqual(way.lo + patrols.BOX_RIGHT, 14 * TILE)
        self.assertGreaterEqual(way.lo - patrols.BOX_LEFT, 14 * TILE - 1)
        # one standing within the gap gets no stretch; one far above the floor is no matter
        self.assertIsNone(patrols.patrol(room, 20 * TILE, self.FLOOR, [(21 * TILE, self.FLOOR)],
                                         gap))
        self.assertIsNotNone(patrols.patrol(room, 20 * TILE, self.FLOOR,
                                            [(21 * TILE, self.FLOOR - 6 * TILE)], gap))


if __name__ == "__main__":
    unittest.main()
