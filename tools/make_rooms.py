#!/usr/bin/python3
"""Writes data/rooms/: the legend and one file per room (4, 5, 6 to 76 and 79).

Run from anywhere: /usr/bin/python3 tools/make_rooms.py [--check]
With --check nothing is written; the script exits non-zero when a file would change.
"""

import os
import shutil
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from island import tables as T  # noqa: E402
from island import rooms  # noqa: E402
from island import export  # noqa: E402

DATA = os.path.join(os.path.dirname(HERE), "data", "rooms")

LEGEND = """\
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
legend / obj_ramp single
legend \\ obj_ramp_solid single
legend B obj_map_border
"""


def all_rooms():
    out = [rooms.build_map(), rooms.build_credits()]
    for number in sorted(T.ROOM_REGION):
        rf, _room, _anchors = rooms.build_area(number)
        out.append(rf)
    out.append(rooms.build_unlock_message())
    return out


def formatted(cpp):
    """The header as clang-format leaves it (the project's format check reads it)."""
    tool = shutil.which("clang-format")
    if not tool:
        return cpp
    style = os.path.join(os.path.dirname(HERE), ".clang-format")
    return subprocess.run([tool, f"--style=file:{style}", "--assume-filename=points.hpp"],
                          input=cpp, capture_output=True, text=True, check=True).stdout


def main(argv):
    check = "--check" in argv
    files = {"legend.txt": LEGEND}
    notes = []
    for rf in all_rooms():
        files[f"{rf.number:03d}_{rf.name}.room"] = rf.text()
        for n in rf.notes:
            notes.append(f"{rf.name}: {n}")
    targets = {os.path.join(DATA, name): text for name, text in files.items()}
    targets[os.path.join(os.path.dirname(HERE), export.HEADER)] = formatted(export.render())
    changed = []
    if not check:
        os.makedirs(DATA, exist_ok=True)
        for old in os.listdir(DATA):
            if old.endswith(".room") and old not in files:
                os.remove(os.path.join(DATA, old))
    for path, text in targets.items():
        name = os.path.basename(path)
        old = open(path, encoding="utf-8").read() if os.path.exists(path) else None
        if old != text:
            changed.append(name)
            if not check:
                with open(path, "w", encoding="utf-8", newline="\n") as f:
                    f.write(text)
    for n in notes:
        print("note:", n)
    print(f"{len(files)} files, {len(changed)} {'would change' if check else 'written'}")
    return 1 if check and changed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
