"""The block-wise feedback loops of the echo and reverb against a sample-by-sample reference."""

import pathlib
import random
import sys
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[3] / "tools" / "sound"))

import effects  # noqa: E402
import mix  # noqa: E402


def _comb_reference(x, delay, feedback, tail):
    y = list(x) + [0.0] * tail
    for n in range(delay, len(y)):
        y[n] += feedback * y[n - delay]
    return y


def _allpass_reference(x, delay, gain):
    y = []
    for n, v in enumerate(x):
        y.append(-gain * v + (x[n - delay] + gain * y[n - delay] if n >= delay else 0.0))
    return y


class FeedbackLoopTest(unittest.TestCase):
    def setUp(self):
        rng = random.Random(7)
        self.signal = [rng.uniform(-1, 1) for _ in range(1000)]

    def test_comb_matches_reference(self):
        for delay, tail in ((1, 0), (37, 250), (999, 3000), (1500, 10)):
            with self.subTest(delay=delay):
                got = effects._feedback_comb(self.signal, delay, 0.7, tail)
                want = _comb_reference(self.signal, delay, 0.7, tail)
                self.assertEqual(len(got), len(want))
                self.assertLess(max(abs(a - b) for a, b in zip(got, want)), 1e-9)

    def test_allpass_matches_reference(self):
        for delay in (1, 113, 999, 1200):
            with self.subTest(delay=delay):
                got = effects._allpass(self.signal, delay, 0.5)
                want = _allpass_reference(self.signal, delay, 0.5)
                self.assertLess(max(abs(a - b) for a, b in zip(got, want)), 1e-9)


class WrapLoopTest(unittest.TestCase):
    def test_tail_past_the_end_lands_on_the_start(self):
        self.assertEqual(mix.wrap_loop([1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0], 3), [1 + 4 + 7, 2 + 5, 3 + 6])
        self.assertEqual(mix.wrap_loop([1.0], 3), [1.0, 0.0, 0.0])


if __name__ == "__main__":
    unittest.main()
