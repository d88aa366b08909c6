"""The voice tool: what of a subtitle line is said, by whom, when, and within its time."""

import os
import shutil
import sys
import tempfile
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools"))

from audio import build, voices  # noqa: E402

import numpy as np  # noqa: E402

CAST = """
voice a m1 pitch=40 speed=160
voice b f2 pitch=70
voice c m3 speed=200
scene talk a 60=b,c fr:70=b
scene list c
"""


class Cast(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp(prefix="glimstar-cast-test-")

    def tearDown(self):
        shutil.rmtree(self.dir)

    def read(self, text):
        path = os.path.join(self.dir, "cast.txt")
        with open(path, "w") as f:
            f.write(text)
        return voices.read_cast(path)

    def test_faults_name_their_line(self):
        for text, line, fault in [
            ("voice a m1\nvoice a m2\n", 2, "given twice"),
            ("voice a m1 pitch=120\n", 1, "pitch= is outside"),
            ("voice a m1 speed=fast\n", 1, "expected pitch=N or speed=N"),
            ("voice a m1\nscene s a 10=z\n", 2, "no voice for speaker 'z'"),
            ("voice a m1\nscene s a xx:10=a\n", 2, "unknown language 'xx'"),
            ("voice a m1\nscene s a 10\n", 2, "expected [LANG:]FRAME=SPEAKER"),
            ("voice a m1\n\nchorus a\n", 3, "unknown line 'chorus'"),
        ]:
            with self.subTest(text=text):
                with self.assertRaises(voices.VoiceError) as e:
                    self.read(text)
                self.assertIn(f"cast.txt:{line}: ", str(e.exception))
                self.assertIn(fault, str(e.exception))

    def test_voices_and_turns_read(self):
        cast = self.read(CAST)
        self.assertEqual(cast.voices["a"], voices.Voice(("m1",), 40, 160))
        self.assertEqual(cast.voices["b"], voices.Voice(("f2",), 70, 160))
        self.assertEqual(cast.scenes["talk"], ("a", {(None, 60): ("b", "c"), ("fr", 70): ("b",)}))

    def test_the_game_cast_covers_every_scene(self):
        errors = []
        jobs = voices.jobs(errors=errors)
        self.assertEqual(errors, [])
        self.assertEqual(len(jobs), 52 * len(voices.LANGUAGES))


class Lines(unittest.TestCase):
    def test_captions_are_not_said(self):
        for line, said in [
            ("(waves wash ashore) Once, Skarnvale was an island at peace.",
             "Once, Skarnvale was an island at peace."),
            ("Ich bin frei! (die Ketten fallen)", "Ich bin frei!"),
            ("Nu je zwaard. [hamerslagen]", "Nu je zwaard."),
            ("(the Quibbard deflates) (a sad squeak)", ""),
            ("[lucht ontsnapt sissend]", ""),
            ("", ""),
            ("Welcome to the summit.  ", "Welcome to the summit."),
            ("lacht) Weiter!", "lacht Weiter!"),  # a stray bracket goes, the words stay
        ]:
            with self.subTest(line=line):
                self.assertEqual(voices.spoken(line), said)

    def test_two_speakers_split_by_dashes_or_first_sentence(self):
        for text, parts in [
            ("- Thank you, Tarro. - It was nothing... really.",
             ["Thank you, Tarro.", "It was nothing... really."]),
            ("Danke, Tarro. Ach, das war doch nichts... wirklich.",
             ["Danke, Tarro.", "Ach, das war doch nichts... wirklich."]),
        ]:
            self.assertEqual(voices.turns(text, 2), parts)
        self.assertEqual(voices.turns("One. Two.", 1), ["One. Two."])
        with self.assertRaises(voices.VoiceError):
            voices.turns("No turns here", 2)


class Plan(unittest.TestCase):
    SCENE = voices.Scene("cs_talk", "talk", 400, (1, 60, 120, 200))

    def setUp(self):
        d = tempfile.mkdtemp(prefix="glimstar-plan-test-")
        self.addCleanup(shutil.rmtree, d)
        path = os.path.join(d, "cast.txt")
        with open(path, "w") as f:
            f.write(CAST)
        self.cast = voices.read_cast(path)

    def test_lines_start_at_their_cues_and_end_before_the_next(self):
        cues = [(1, "Oil."), (60, "Yes. No."), (120, "(a bell rings)"), (200, "Bye!")]
        lines = voices.plan(self.SCENE, "en", cues, self.cast)
        self.assertEqual([l.frame for l in lines], [1, 60, 200])
        self.assertEqual([l.start for l in lines], [0, 59 / 60, 199 / 60])
        # the caption's cue still ends the line before it; the last ends with the scene
        self.assertEqual([l.limit for l in lines],
                         [59 / 60 - voices.MARGIN, 119 / 60 - voices.MARGIN,
                          400 / 60 - voices.MARGIN])
        a, b, c = (self.cast.voices[k] for k in "abc")
        self.assertEqual(lines[0].turns, ((a, "Oil."),))
        self.assertEqual(lines[1].turns, ((b, "Yes."), (c, "No.")))  # the frame-60 override
        self.assertEqual(lines[2].turns, ((a, "Bye!"),))

    def test_a_growing_line_says_what_it_adds(self):
        cues = [(1, "Oil."), (40, "Oil. Rope."), (80, "Oil. Rope. Bombs.")]
        scene = voices.Scene("cs_list", "list", 400, (1, 40, 80))
        lines = voices.plan(scene, "ger", cues, self.cast)
        self.assertEqual([l.turns[0][1] for l in lines], ["Oil.", "Rope.", "Bombs."])

    def test_overrides_follow_the_cue_frames_of_the_language(self):
        a, b = self.cast.voices["a"], self.cast.voices["b"]
        # French frames of its own: the shared override does not apply, its own does
        lines = voices.plan(self.SCENE, "fr", [(1, "Un."), (60, "Deux."), (70, "Trois.")],
                            self.cast)
        self.assertEqual([l.turns[0][0] for l in lines], [a, a, b])
        with self.assertRaises(voices.VoiceError) as e:
            voices.plan(self.SCENE, "fr", [(1, "Un."), (75, "Deux.")], self.cast)
        self.assertIn("no cue at frame 70 in fr", str(e.exception))

    def test_a_scene_with_nothing_said_is_a_fault(self):
        with self.assertRaises(voices.VoiceError):
            voices.plan(self.SCENE, "en", [(1, "(silence)"), (60, ""), (120, ""), (200, "")],
                        self.cast)


@unittest.skipUnless(not build.missing_needs(voices.NEEDS), "espeak-ng or oggenc is missing")
class Speaking(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.mkdtemp(prefix="glimstar-speak-test-")
        self.addCleanup(shutil.rmtree, self.tmp)
        self.voice = voices.Voice(("m3",), 40, 150)

    def line(self, text, start, limit):
        return voices.Line(1, start, limit, ((self.voice, text),))

    def test_a_long_line_is_spoken_faster_within_its_gap(self):
        text = "Morvak's men took my father to the forge across the gorge, in heavy chains."
        free = voices.speak(self.line(text, 0, 60), "en", self.tmp)
        self.assertGreater(len(free) / voices.RATE, 3.0)
        fitted = voices.fitted(self.line(text, 0, 1.5), "en", self.tmp)
        self.assertLessEqual(len(fitted), 1.5 * voices.RATE)
        self.assertGreater(len(fitted), 1.0 * voices.RATE, "sped up, not cut off")
        # a line that fits is left at its pace
        short = voices.fitted(self.line(text, 0, 10), "en", self.tmp)
        self.assertEqual(len(short), len(free))

    def test_the_track_places_each_line_at_its_start(self):
        lines = [self.line("Hello.", 0.0, 0.9), self.line("Goodbye.", 1.0, 2.5)]
        y, comments = voices.render(lines, "en", 3.0, "t", self.tmp)
        x = np.abs(y[:, 0])
        rate = voices.RATE
        self.assertLess(x[int(0.9 * rate):int(1.0 * rate)].max(), 0.01, "quiet between lines")
        self.assertGreater(x[int(1.0 * rate):int(1.15 * rate)].max(), 0.05, "the second starts")
        self.assertLessEqual(len(y), 3.0 * rate)
        self.assertEqual(comments["TITLE"], "t")


if __name__ == "__main__":
    unittest.main()
