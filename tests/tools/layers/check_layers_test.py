"""tools/check-layers on small trees: each case is one include, allowed or named as a fault."""
import os
import subprocess
import sys
import tempfile
import unittest

TOOL = os.path.join(os.path.dirname(__file__), "..", "..", "..", "tools", "check-layers")

# (the including file, the header it includes, whether the layers allow it)
CASES = [
    ("game/hero/player.cpp", "game/hero/player_draw.hpp", True),
    ("game/hero/player.cpp", "game/common/mover.hpp", True),
    ("game/hero/player.cpp", "game/globals.hpp", True),
    ("game/hero/player.cpp", "game/assets/sprites.hpp", True),
    ("game/hero/player.cpp", "engine/world/world.hpp", True),
    ("game/hero/player.cpp", "tests/support/fixture.hpp", True),
    ("game/hero/player.cpp", "game/world/doors.hpp", False),
    ("game/hero/player.hpp", "game/items/bomb.hpp", False),
    ("game/hero/player.cpp", "game/controller/game_over.hpp", False),
    ("game/common/fade.cpp", "game/common/view_cover.hpp", True),
    ("game/common/fade.cpp", "game/hero/player.hpp", False),
    ("game/common/fade.hpp", "game/controller/controller.hpp", False),
    ("game/controller/boot.cpp", "game/cutscenes/logo_title.hpp", True),
    ("game/objects.cpp", "game/world/rafts.hpp", True),
    ("game/globals.hpp", "game/vars.hpp", True),
    ("game/globals.hpp", "game/assets/sprites.hpp", True),
    ("game/globals.hpp", "game/common/mover.hpp", False),
    ("game/vars.hpp", "game/saves/slots.hpp", False),
    ("engine/world/world.cpp", "engine/core/value.hpp", True),
    ("engine/world/world.cpp", "game/globals.hpp", False),
]


def run(files):
    """Writes the files ({path: text}) into a fresh tree and runs the check on it."""
    with tempfile.TemporaryDirectory() as tree:
        for path, text in files.items():
            full = os.path.join(tree, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w", encoding="utf-8") as f:
                f.write(text)
        return subprocess.run([sys.executable, TOOL, tree], capture_output=True, text=True)


class Layers(unittest.TestCase):
    def test_each_include_is_allowed_or_named(self):
        for source, header, allowed in CASES:
            with self.subTest(source=source, header=header):
                done = run({source: f'// a source\n#include "{header}"\n'})
                if allowed:
                    self.assertEqual(done.returncode, 0, done.stdout)
                else:
                    self.assertEqual(done.returncode, 1, done.stdout)
                    self.assertIn(f"{source}:2: includes {header}:", done.stdout)

    def test_every_fault_of_a_tree_is_named_once(self):
        done = run({
            "game/world/doors.cpp": '#include "game/world/doors.hpp"\n#include "game/hero/player.hpp"\n',
            "game/items/bomb.cpp": '#include <vector>\n\n#include "game/enemies/kit.hpp"\n',
            "game/items/rope.cpp": '#include "game/common/terrain.hpp"\n',
        })
        self.assertEqual(done.returncode, 1)
        faults = [line for line in done.stdout.splitlines() if ": includes " in line]
        self.assertEqual([line.split(": includes ")[0] for line in faults],
                         ["game/items/bomb.cpp:3", "game/world/doors.cpp:2"])


if __name__ == "__main__":
    unittest.main()
