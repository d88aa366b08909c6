"""The loudness meter, against what the standard fixes and its reference signals; the limiter."""

import os
import sys
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools"))

from audio import loudness  # noqa: E402

import numpy as np  # noqa: E402

RATE = 48000


def sine(dbfs, seconds, rate=RATE, hz=1000.0, phase=0.0):
    t = np.arange(round(seconds * rate)) / rate
    return 10 ** (dbfs / 20) * np.sin(2 * np.pi * hz * t + phase)


def stereo(x):
    return np.stack([x, x], axis=1)


def biquad(x, b, a):
    """The filter run sample by sample, as its difference equation reads."""
    y = np.zeros_like(x)
    x1 = x2 = y1 = y2 = 0.0
    for i, v in enumerate(x):
        out = b[0] * v + b[1] * x1 + b[2] * x2 - a[1] * y1 - a[2] * y2
        x2, x1, y2, y1 = x1, v, y1, out
        y[i] = out
    return y


class Meter(unittest.TestCase):
    def test_the_k_filters_at_48_khz_are_the_standards(self):
        shelf, high_pass = loudness.k_filters(48000)
        np.testing.assert_allclose(shelf[0], (1.53512485958697, -2.69169618940638,
                                              1.19839281085285), rtol=1e-9)
        np.testing.assert_allclose(shelf[1], (1.0, -1.69065929318241, 0.73248077421585),
                                   rtol=1e-9)
        np.testing.assert_allclose(high_pass[0], (1.0, -2.0, 1.0))
        np.testing.assert_allclose(high_pass[1], (1.0, -1.99004745483398, 0.99007225036621),
                                   rtol=1e-9)

    def test_the_weighting_is_the_filters_run_sample_by_sample(self):
        for rate in (22050, 44100):
            with self.subTest(rate=rate):
                x = np.random.default_rng(3).standard_normal(rate // 4) * 0.3
                slow = x
                for b, a in loudness.k_filters(rate):
                    slow = biquad(slow, b, a)
                fast = loudness.k_weight(x[:, None], rate)[:x.size, 0]
                np.testing.assert_allclose(fast, slow, atol=1e-9)

    def test_reference_signals_read_their_levels(self):
        # EBU Tech 3341's first five: stereo 1 kHz sines in steps of level (dBFS, seconds);
        # the quiet steps fall to one gate or the other, the last three each read -23
        cases = [
            ([(-23, 20)], -23.0),
            ([(-33, 20)], -33.0),
            ([(-36, 10), (-23, 60), (-36, 10)], -23.0),
            ([(-72, 10), (-36, 10), (-23, 60), (-36, 10), (-72, 10)], -23.0),
            ([(-26, 20), (-20, 20.1), (-26, 20)], -23.0),
        ]
        for steps, expected in cases:
            with self.subTest(steps=steps):
                x = np.concatenate([sine(db, s) for db, s in steps])
                self.assertAlmostEqual(loudness.integrated(stereo(x), RATE), expected, delta=0.1)

    def test_channels_sum_and_a_mono_file_plays_on_both_speakers(self):
        x = sine(-20, 5)
        self.assertAlmostEqual(loudness.integrated(x, RATE), -23.0, delta=0.05)
        self.assertAlmostEqual(loudness.integrated(stereo(x), RATE), -20.0, delta=0.05)
        self.assertAlmostEqual(loudness.played(x, RATE), -20.0, delta=0.05)
        self.assertEqual(loudness.integrated(np.zeros((RATE, 2)), RATE), float("-inf"))

    def test_the_weighting_hears_little_of_the_lowest_notes(self):
        # the same level at 30 Hz reads well under 1 kHz; at 4 kHz the head's lift reads higher
        low, mid, high = (loudness.integrated(sine(-20, 5, hz=hz), RATE) for hz in (30, 1000, 4000))
        self.assertLess(low, mid - 3)
        self.assertGreater(high, mid + 2)


class Peaks(unittest.TestCase):
    def test_the_true_peak_lies_between_the_samples(self):
        # a quarter of the rate, sampled halfway between its crests: every sample at 0.707
        x = sine(0, 0.1, hz=RATE / 4, phase=np.pi / 4)
        self.assertAlmostEqual(float(np.max(np.abs(x))), 0.7071, places=3)
        self.assertAlmostEqual(loudness.true_peak(x[100:-100]), 1.0, delta=0.02)

    def test_the_limiter_holds_the_ceiling_without_a_step(self):
        rng = np.random.default_rng(5)
        x = 0.1 * rng.standard_normal((2 * RATE, 2))
        x[RATE:RATE + 200] *= 8  # a burst far over the ceiling
        ceiling = 0.5
        y = loudness.limit(x, RATE, ceiling)
        self.assertLessEqual(loudness.true_peak(y), ceiling * 1.01)
        gain = y[:, 0] / x[:, 0]
        self.assertLess(np.max(np.abs(np.diff(20 * np.log10(gain)))), 0.2, "the gain steps")
        # the quiet stretch well before the burst is untouched
        np.testing.assert_allclose(y[:RATE // 2], x[:RATE // 2])

    def test_a_loop_is_limited_across_its_join(self):
        x = 0.1 * np.random.default_rng(6).standard_normal((RATE, 2))
        x[:100] *= 9  # a peak where the loop starts: its end turns down towards it
        y = loudness.limit(x, RATE, 0.5, loop=True)
        gain = np.abs(y[:, 0] / x[:, 0])
        self.assertAlmostEqual(gain[-1], gain[0], delta=0.02)
        self.assertLess(gain[-1], 0.9)
        flat = loudness.limit(x, RATE, 0.5)
        self.assertAlmostEqual(abs(flat[-1, 0] / x[-1, 0]), 1.0, places=6)

    def test_normalising_reaches_the_level_under_the_ceiling(self):
        # a quiet signal with sharp peaks: brought up, its peaks are limited
        x = 0.01 * np.random.default_rng(7).standard_normal((10 * RATE, 1))
        x[::RATE // 3] = 0.2
        y = loudness.normalise(x, RATE, -13.0, loudness.CEILING)
        self.assertAlmostEqual(loudness.played(y, RATE), -13.0, delta=0.1)
        self.assertLessEqual(loudness.true_peak(y), loudness.CEILING * 1.01)


if __name__ == "__main__":
    unittest.main()
