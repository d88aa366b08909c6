"""The audio tool: reading scores, arranging them into notes, and making seamless loops."""

import os
import shutil
import sys
import tempfile
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools"))

from audio import build, loudness, music, ogg, score  # noqa: E402

import numpy as np  # noqa: E402

HEAD = """
tempo 120
meter 4/4
key G major
humanize 0 0
part mel program=flute octave=4 grid=4 legato=1
part bass program=acoustic_bass mode=chord low=E1 grid=4 legato=0.5
part hat drum=hat grid=4
"""


class ScoreFolder(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp(prefix="glimstar-score-test-")

    def tearDown(self):
        shutil.rmtree(self.dir)

    def write(self, name, text):
        path = os.path.join(self.dir, name)
        with open(path, "w") as f:
            f.write(text)
        return path


class ReadingScores(ScoreFolder):
    def test_faults_name_their_line(self):
        cases = [
            # body after HEAD, the line reported (HEAD has 8 lines), words of the message
            ("section A\nmel: | 1 2 3 |\nform A", 10, "has 3 steps, the grid is 4"),
            ("section A\nlead: | 1 2 3 4 |\nform A", 10, "unknown part"),
            ("part x program=kazoo\nsection A\nx: | 1 . . . |\nform A", 9, "General MIDI"),
            ("section A\nchords: | I V IX . |\nmel: | 1 . . . |\nform A", 10, "not a chord"),
            ("section A\nmel: | 1 9 . . |\nform A", 10, "not a step"),
            ("section A\nmel: | 1 . . . | 2 . . . |\nhat: | x x x x | x x x x | x x x x |\n"
             "form A", 10, "do not repeat evenly"),
            ("section A\nmel: | 1 . . . |\nform A B", 11, "no section \"B\""),
            ("tempo fast", 9, "tempo must be a number"),
            ("part mel colour=red", 9, "no key \"colour\""),
            ("section A\nhat: | x y . . |\nform A", 10, "not a drum step"),
            ("loudness 3", 9, "unknown word"),
        ]
        for body, line, words in cases:
            with self.subTest(body=body):
                path = self.write("bad.score", HEAD + body + "\n")
                with self.assertRaises(score.ScoreError) as caught:
                    score.load(path)
                self.assertIn(f"bad.score:{line}:", str(caught.exception))
                self.assertIn(words, str(caught.exception))

    def test_a_chord_tone_needs_a_chord(self):
        path = self.write("bad.score", HEAD + "section A\nbass: | r . . . |\nform A\n")
        with self.assertRaises(score.ScoreError) as caught:
            score.arrange(score.load(path))
        self.assertIn("no chord", str(caught.exception))

    def test_an_include_is_overridden_by_what_follows(self):
        self.write("_theme.score", HEAD + "section A\nmel: | 1 2 3 4 |\nform A\n")
        path = self.write("area.score", "include _theme.score\ntempo 90\nkey A minor\n"
                          "part mel octave=5\nsection A\nmel: | 5 . 3 . |\nform A A\n")
        sc = score.load(path)
        notes, beats = score.arrange(sc)
        self.assertEqual(sc.settings["tempo"], 90)
        self.assertEqual(beats, 8)
        # A minor from A5 (81): degree 5 is E6, degree 3 is C6; the theme's line is replaced
        self.assertEqual([(n.start, n.pitch) for n in notes["mel"]],
                         [(0, 88), (2, 84), (4, 88), (6, 84)])


class Arranging(ScoreFolder):
    def arrange(self, body):
        return score.arrange(score.load(self.write("t.score", HEAD + body)))

    def test_degrees_holds_chord_tones_and_drums(self):
        notes, beats = self.arrange(
            "section A\n"
            "chords: | I - V7 - | IV/1 - bVII - |\n"
            "mel:  | 1 - - 5 | #4' 3, . 1+3 |\n"
            "bass: | r f s b | b . r t |\n"
            "hat:  | x : X o |\n"
            "form A\n")
        self.assertEqual(beats, 8)
        # G major from G4 (67): 1 held three steps; 5 = D5; #4' = C#6; 3, = B3; 1+3 = G4 and B4
        self.assertEqual([(n.start, n.length, n.pitch) for n in notes["mel"]],
                         [(0, 3, 67), (3, 1, 74), (4, 1, 85), (5, 1, 59), (7, 1, 67), (7, 1, 71)])
        # over I: G1 (31), its fifth D2 (38); over V7: its seventh C2 (36), its bass D2 (38);
        # over IV/1: the slash bass G1; over bVII (F major): F1 (29) and its third A1 (33)
        self.assertEqual([(n.start, n.pitch) for n in notes["bass"]],
                         [(0, 31), (1, 38), (2, 36), (3, 38), (4, 31), (6, 29), (7, 33)])
        self.assertTrue(all(n.length == 0.5 for n in notes["bass"]))
        hats = [(n.start, n.velocity) for n in notes["hat"]]
        self.assertEqual([s for s, _ in hats], [0, 1, 1.5, 2, 3, 4, 5, 5.5, 6, 7])
        self.assertGreater(hats[3][1], hats[0][1])  # X over x, though x is on the downbeat
        self.assertLess(hats[4][1], hats[2][1])     # o under the second quick hit

    def test_form_transposes_and_chord_tones_stay_above_the_floor(self):
        notes, beats = self.arrange("section A\nchords: | I - - - |\nmel: | 1 . . . |\n"
                                    "bass: | c . . . |\nform A A+5 A-3\n")
        self.assertEqual(beats, 12)
        self.assertEqual([n.pitch for n in notes["mel"]], [67, 72, 64])
        chords = [sorted(n.pitch for n in notes["bass"] if n.start == s) for s in (0, 4, 8)]
        # G, C and E major, each in the octave from E1 (28) up
        self.assertEqual(chords, [[31, 35, 38], [28, 31, 36], [28, 32, 35]])

    def test_loop_length_follows_tempo_and_meter(self):
        cases = [("4/4", 120, 4, 8.0), ("3/4", 90, 4, 8.0), ("6/8", 90, 2, 4.0)]
        for meter, tempo, bars, seconds in cases:
            with self.subTest(meter=meter):
                steps = " ".join(["x"] * 4)
                sc = score.load(self.write(
                    "t.score", f"{HEAD}meter {meter}\ntempo {tempo}\nsection A\n"
                    f"hat: {' '.join(['| ' + steps] * bars)} |\nform A\n"))
                self.assertAlmostEqual(sc.loop_seconds(), seconds)
                self.assertEqual(music.loop_samples(sc), round(seconds * build.RATE))

    def test_repeated_pitches_never_overlap(self):
        notes, _ = score.arrange(score.load(self.write(
            "t.score", HEAD + "part mel legato=3\nsection A\nmel: | 1 1 1 1 |\nform A\n")))
        ends = [n.start + n.length for n in notes["mel"]]
        starts = [n.start for n in notes["mel"]]
        self.assertTrue(all(e < s for e, s in zip(ends, starts[1:])))


def join_bends(a, around=1024):
    """How far the first sample of a loop lands from where the last two head (the step's own
    step), and the most it does so within around frames on either side of the join."""
    w = np.vstack([a[-around - 2:], a[:around + 2]])
    bends = np.abs(np.diff(w, 2, axis=0)).max(axis=1)
    at = around + 1  # the bends that span the join: ..., last, first and last, first, second
    return bends[at - 1:at + 1].max(), max(bends[:at - 1].max(), bends[at + 1:].max())


class Loops(unittest.TestCase):
    def test_the_ring_out_lands_on_the_start(self):
        # a pass of 1000 frames whose notes ring 2500 frames past its end
        rng = np.random.default_rng(1)
        one_pass = rng.standard_normal((3500, 2)) * np.linspace(1, 0, 3500)[:, None]
        loop = music.wrap_tail(one_pass, 1000)
        self.assertEqual(loop.shape, (1000, 2))
        # the file played four times is the pass played four times without a break
        endless = np.zeros((6500, 2))
        for k in range(4):
            endless[k * 1000:k * 1000 + 3500] += one_pass
        np.testing.assert_allclose(np.tile(loop, (4, 1))[3000:4000], endless[3000:4000])


def periodic(frames, tones):
    """A stereo loop of sines (whole cycles in frames, amplitude, phase): seamless itself."""
    t = np.arange(frames)
    x = sum(a * np.sin(2 * np.pi * c * t / frames + p) for c, a, p in tones)
    return np.stack([x, np.roll(x, frames // 7)], axis=1)


@unittest.skipUnless(not build.missing_needs(["oggenc", "oggdec"]), "oggenc or oggdec is missing")
class Coding(ScoreFolder):
    def code(self, samples, loop, name="t.ogg", rate=build.RATE):
        out = os.path.join(self.dir, name)
        build.encode(samples, {}, out, rate=rate, loop=loop)
        return build.decode(out)[0]

    def test_a_loop_decodes_to_its_frames_and_joins_smoothly(self):
        # a loud low tone under quicker ones runs steeply through the join
        y = periodic(2 * build.RATE + 37, [(97, 0.4, 0.3), (331, 0.15, 1.0), (2011, 0.05, 2.0),
                                           (6007, 0.03, 0.5)])
        x = self.code(y, loop=True)
        self.assertEqual(x.shape, y.shape)
        self.assertLess(np.max(np.abs(x - y)), 0.1, "not the loop's own frames")
        join, around = join_bends(x)
        self.assertLessEqual(join, around)
        # coded as a file that ends there, the coder's edge stands out at the join
        join, around = join_bends(self.code(y, loop=False))
        self.assertGreater(join, 2 * around)

    def test_any_length_of_loop_keeps_its_frames(self):
        for frames in (3001, build.RUN_ON + 1, 44100 * 3 + 17):
            with self.subTest(frames=frames):
                y = periodic(frames, [(5, 0.3, 0.0), (40, 0.1, 1.0)])
                self.assertEqual(self.code(y, loop=True).shape, y.shape)

    def test_a_stream_is_trimmed_only_within_what_it_holds(self):
        out = os.path.join(self.dir, "short.ogg")
        build.encode(periodic(5000, [(3, 0.3, 0.0)]), {}, out)
        with open(out, "rb") as f:
            stream = ogg.Stream(f.read())
        for lead, frames in [(0, 6000), (stream.opening() + 1, 1000)]:
            with self.subTest(lead=lead, frames=frames):
                with self.assertRaises(ValueError):
                    stream.trimmed(lead, frames)

    def test_a_track_is_brought_to_its_level_under_the_decoded_ceiling(self):
        # bursts of noise at a voice's rate, far too quiet, with sharp peaks: the coder makes
        # noise louder and overshoots sharp peaks, and both are measured back out
        rate = 22050
        rng = np.random.default_rng(4)
        bursts = np.repeat(rng.random(40) < 0.6, rate // 8)
        y = (0.02 * rng.standard_normal(bursts.size) * bursts)[:, None]
        y[::rate // 5] *= 12
        out = os.path.join(self.dir, "voice.ogg")
        job = build.Job("voice", "t", out, "0" * 64, None, rate=rate, level=loudness.VOICE)
        build.encode_at_level(job, y, {}, out)
        x, got_rate = build.decode(out)
        self.assertEqual((got_rate, x.shape), (rate, y.shape))
        self.assertAlmostEqual(loudness.played(x, rate), loudness.VOICE, delta=0.3)
        self.assertLessEqual(np.max(np.abs(x)), build.CODED_PEAK)


@unittest.skipUnless(not music.build.missing_needs(music.NEEDS), "fluidsynth, oggenc or the "
                     "sound font is missing (tools/install-deps installs them)")
class Rendering(ScoreFolder):
    def test_a_held_chord_joins_its_start(self):
        # an organ holds its chord to the very end of the loop: a plain cut would click
        path = self.write("held.score", HEAD + "part org program=church_organ mode=chord "
                          "low=G3 grid=1 legato=1\nsection A\nchords: | I - - - |\n"
                          "org: | c |\nform A\n")
        tmp = tempfile.mkdtemp(dir=self.dir)
        y, comments = music.render(path, tmp)
        self.assertEqual(y.shape, (music.loop_samples(score.load(path)), 2))
        self.assertEqual(comments["LOOPLENGTH"], y.shape[0])

        def join_step(a):
            return np.max(np.abs(a[0] - a[-1]))

        def own_steps(a):  # the largest steps on either side of the join
            return max(np.max(np.abs(np.diff(a[-1025:], axis=0))),
                       np.max(np.abs(np.diff(a[:1025], axis=0))))

        self.assertLessEqual(join_step(y), own_steps(y))
        # the same pass cut without its ring-out: the check above would catch it
        raw = music.read_wav_float(os.path.join(tmp, "score.wav"))[:y.shape[0]]
        self.assertGreater(join_step(raw), 3 * own_steps(raw))

        # the file the build makes: the loop's length, at the music's level, the join unmarked
        out = os.path.join(self.dir, "held.ogg")
        build.encode_at_level(music.jobs(self.dir, self.dir)[0], y, comments, out)
        x, rate = build.decode(out)
        self.assertEqual(x.shape, y.shape)
        self.assertAlmostEqual(loudness.played(x, rate), loudness.MUSIC, delta=0.3)
        join, around = join_bends(x)
        self.assertLessEqual(join, around)


if __name__ == "__main__":
    unittest.main()
