"""The music loops and voice tracks the build renders, decoded as the game plays them: each at
its kind's loudness, and each loop as loud where it ends as where it starts again."""

import os
import sys
import unittest
from concurrent.futures import ProcessPoolExecutor

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools"))

from audio import build, loudness, music, voices  # noqa: E402

LEVEL_SPREAD = 1.0  # LU either side of the kind's level
ENDS = 5.0          # seconds measured at each end of a loop
ENDS_SPREAD = 3.0   # LU between a loop's ends: more, and the level jumps where it starts again


def measure(job):
    """-> (level as played, loudness of the first and of the last ENDS seconds) or an error."""
    if not os.path.isfile(job.out):
        return f"{job.out} is missing: the build renders it with tools/make_audio.py"
    x, rate = build.decode(job.out)
    n = round(ENDS * rate)
    ends = (loudness.played(x[:n], rate), loudness.played(x[-n:], rate)) if job.loop else None
    return loudness.played(x, rate), ends


class RenderedAudio(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.jobs = music.jobs() + voices.jobs()
        with ProcessPoolExecutor(max(1, (os.cpu_count() or 2) // 2)) as pool:
            cls.measured = dict(zip((j.name for j in cls.jobs), pool.map(measure, cls.jobs)))

    def test_every_kind_is_there(self):
        self.assertEqual(sum(j.kind == "music" for j in self.jobs), len(music.score_paths()))
        self.assertGreater(sum(j.kind == "voice" for j in self.jobs), 0)

    def test_each_file_is_at_its_level(self):
        for job in self.jobs:
            with self.subTest(job.name):
                got = self.measured[job.name]
                self.assertNotIsInstance(got, str, got)
                self.assertAlmostEqual(got[0], job.level, delta=LEVEL_SPREAD)

    def test_a_loop_ends_as_loud_as_it_starts(self):
        loops = [j for j in self.jobs if j.loop]
        self.assertTrue(loops)
        for job in loops:
            with self.subTest(job.name):
                got = self.measured[job.name]
                self.assertNotIsInstance(got, str, got)
                first, last = got[1]
                self.assertLessEqual(abs(last - first), ENDS_SPREAD,
                                     f"the first {ENDS:g} s at {first:.1f} LUFS, the last at "
                                     f"{last:.1f}")


if __name__ == "__main__":
    unittest.main()
