#!/usr/bin/python3
"""Writes data/rooms/ (the legend and one file per room: 4, 5, 6 to 76 and 79) and the headers
made from the same tables: the game's rows (game/common/island_tables.hpp), the room waves
(game/enemies/wave_table.hpp) and the points the data checker tests the rooms against
(tests/data/island_points.hpp); tools/island/paths.py names them.

Run from anywhere: /usr/bin/python3 tools/make_rooms.py [--check | --dry-run] [--room N ...]
  --check     write nothing; exit non-zero when a file would change
  --dry-run   write nothing; name every file that would change
  --room N    build room N alone (again for more); the other rooms' files stay as they are
"""

import os
import shutil
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from island import export  # noqa: E402
from island import paths  # noqa: E402
from island import rooms  # noqa: E402
from island import tables  # noqa: E402
from island import tiles  # noqa: E402
from island.decor import legend_lines  # noqa: E402

LEGEND_HEAD = """\
# Terrain characters of every room file. Runs of one character merge into one stretched
# instance; slopes are one instance a cell so each rises one pixel per pixel. The top of the
# ground is ladder floor: standable, passable from below and the foot of every ladder.
#
# Creation codes that the rooms name (the game registers them under these names):
#   main_menu_create            room 4: the controller back, the map cursor, in_world 0
#   <first area>_create         the first area of each region: last_area_x/y and in_world
#   pickup_none, pickup_rubie_1, pickup_rubie_5, pickup_rubie_10,
#   pickup_key_fdolv_area_3, pickup_key_quolmar_area_2
#                               an enemy's pickup (488, 531, 532, 533, 625, 628)
#   spawn_count_2               a flyer spawner's spawn_count
#   gone_if_bell, gone_if_qbzr_area_5_key, gone_if_winged_helmet, gone_if_book_of_velmora,
#   gone_if_crystal_of_vision, gone_if_lantern_of_vision
#                               the instance destroys itself once that progress is made
# The lockable world-map faces are drawn for a controller standing at (0, 0).
legend # obj_solid
legend = obj_ladder_floor
legend T obj_ladder_top
legend K obj_kill_floor
legend / obj_slope single tile={ramp_r}
legend \\ obj_slope_solid single tile={ramp_r}
legend B obj_map_border
#
# The tile layer. Every room names its tile set; the first frames of the area sets are the same
# pieces in every set (tools/island/tiles.py), so the slopes draw their own frame. The decor grid
# draws the ground, ledges, ladder tops, pits and the backdrop; tile-only characters in the
# terrain grid draw what stands in front of it (ladders, slopes rising to the left, doorways,
# decoration). Those characters stand for the frames of the room's tile set in order:
""".format(ramp_r=tiles.FRAME["ramp_r"])
LEGEND = LEGEND_HEAD + "\n".join(legend_lines()) + "\n"

MAP, CREDITS, UNLOCK_MESSAGE = 4, 5, 79
ROOM_NUMBERS = sorted([MAP, CREDITS, UNLOCK_MESSAGE] + list(tables.ROOM_REGION))


def build_room(number):
    if number == MAP:
        return rooms.build_map()
    if number == CREDITS:
        return rooms.build_credits()
    if number == UNLOCK_MESSAGE:
        return rooms.build_unlock_message()
    return rooms.build_area(number)[0]


def formatted(cpp):
    """A header as clang-format leaves it (the project's format check reads it)."""
    tool = shutil.which("clang-format")
    if not tool:
        return cpp
    style = os.path.join(paths.ROOT, ".clang-format")
    return subprocess.run([tool, f"--style=file:{style}", "--assume-filename=points.hpp"],
                          input=cpp, capture_output=True, text=True, check=True).stdout


def targets(numbers=None):
    """{path: text} of every file the tool writes (of the rooms numbered, if numbers are given:
    the legend and the headers come with them), and the builder's notes."""
    out, notes = {paths.path(os.path.join(paths.ROOMS_DIR, "legend.txt")): LEGEND}, []
    for number in numbers or ROOM_NUMBERS:
        rf = build_room(number)
        out[paths.path(os.path.join(paths.ROOMS_DIR, f"{rf.number:03d}_{rf.name}.room"))] = \
            rf.text()
        notes += [f"{rf.name}: {n}" for n in rf.notes]
    out[paths.path(paths.POINTS_HEADER)] = formatted(export.render())
    out[paths.path(paths.GAME_HEADER)] = formatted(export.render_game())
    out[paths.path(paths.WAVES_HEADER)] = formatted(export.render_waves())
    return out, notes


def changed(files):
    """The paths whose file is missing or holds another text."""
    out = []
    for path, text in files.items():
        old = None
        if os.path.exists(path):
            with open(path, encoding="utf-8") as f:
                old = f.read()
        if old != text:
            out.append(path)
    return out


def stale(files):
    """The room files this tool wrote once that no room writes now (hand-written ones, the
    start-up rooms, stay)."""
    folder = paths.path(paths.ROOMS_DIR)
    out = []
    for name in sorted(os.listdir(folder)) if os.path.isdir(folder) else []:
        path = os.path.join(folder, name)
        if name.endswith(".room") and path not in files:
            with open(path, encoding="utf-8") as f:
                if "generated by tools/make_rooms.py" in f.read():
                    out.append(path)
    return out


def main(argv):
    check, dry_run = "--check" in argv, "--dry-run" in argv
    numbers = []
    for i, word in enumerate(argv):
        if word == "--room":
            value = argv[i + 1] if i + 1 < len(argv) else ""
            if not value.isdigit() or int(value) not in ROOM_NUMBERS:
                print(f"make_rooms: --room takes a room number ({ROOM_NUMBERS[0]} to "
                      f"{ROOM_NUMBERS[-1]}), not '{value}'", file=sys.stderr)
                return 2
            numbers.append(int(value))
    files, notes = targets(numbers)
    differ = changed(files)
    gone = [] if numbers else stale(files)
    for n in notes:
        print("note:", n)
    if check or dry_run:
        for path in differ + gone:
            print(("would remove " if path in gone else "would change ") +
                  os.path.relpath(path, paths.ROOT))
    else:
        os.makedirs(paths.path(paths.ROOMS_DIR), exist_ok=True)
        for path in gone:
            os.remove(path)
        for path in differ:
            with open(path, "w", encoding="utf-8", newline="\n") as f:
                f.write(files[path])
    verb = "would change" if check or dry_run else "written"
    print(f"{len(files)} files, {len(differ) + len(gone)} {verb}")
    return 1 if check and (differ or gone) else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
