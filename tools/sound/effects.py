"""Colouring effects: distortion, echo and a small reverb.

The feedback loops of echo and reverb are computed a delay-length block at a time, since each block depends only on
the one before it; that keeps a half-minute track quick in plain Python.
"""

import math

from synth import RATE
import filters


def drive(signal, amount):
    """Soft clipping by tanh, scaled back so that a full-scale input stays near full scale."""
    scale = 1.0 / math.tanh(amount)
    return [math.tanh(amount * x) * scale for x in signal]


def _feedback_comb(signal, delay, feedback, tail):
    """y[n] = x[n] + feedback * y[n - delay], extended by `tail` samples."""
    y = list(signal) + [0.0] * tail
    for start in range(delay, len(y), delay):
        end = min(start + delay, len(y))
        prev = y[start - delay:end - delay]
        y[start:end] = [x + feedback * p for x, p in zip(y[start:end], prev)]
    return y


def _allpass(signal, delay, gain):
    """y[n] = -g x[n] + x[n - d] + g y[n - d]: smears transients without colouring the tone."""
    x = signal
    y = [-gain * v for v in x[:delay]]
    for start in range(delay, len(x), delay):
        end = min(start + delay, len(x))
        y.extend([-gain * a + b + gain * c for a, b, c in zip(x[start:end], x[start - delay:end - delay],
                                                               y[start - delay:end - delay])])
    return y


def echo(signal, seconds, feedback, mix, tail_seconds=None):
    delay = max(1, int(seconds * RATE))
    tail = int((tail_seconds if tail_seconds is not None else seconds * 4) * RATE)
    wet = _feedback_comb([0.0] * delay + list(signal), delay, feedback, max(0, tail - delay))
    dry = list(signal) + [0.0] * (len(wet) - len(signal))
    return [d + mix * w for d, w in zip(dry, wet)]


_COMBS = (1557, 1617, 1491, 1422)
_ALLPASSES = ((225, 0.5), (556, 0.5))


def reverb_wet(signal, size=1.0, decay_seconds=1.2, tone=4000.0, spread=0):
    """The wet part of a Schroeder reverb: parallel combs, then all-passes; `spread` offsets the delays so that two
    channels decorrelate."""
    wet = None
    tail = int(decay_seconds * RATE)
    for delay in _COMBS:
        d = int((delay + spread) * size * RATE / 44100) or 1
        feedback = 10.0 ** (-3.0 * d / (decay_seconds * RATE))
        comb = _feedback_comb(signal, d, feedback, tail)
        wet = comb if wet is None else [a + b for a, b in zip(wet, comb)]
    for delay, gain in _ALLPASSES:
        wet = _allpass(wet, int((delay + spread // 3) * RATE / 44100) or 1, gain)
    return filters.one_pole_lowpass([w * 0.25 for w in wet], tone)


def reverb(signal, mix=0.25, size=1.0, decay_seconds=1.2, tone=4000.0):
    wet = reverb_wet(signal, size, decay_seconds, tone)
    dry = list(signal) + [0.0] * (len(wet) - len(signal))
    return [d + mix * w for d, w in zip(dry, wet)]
