"""Combining signals: gain, envelopes, layering at offsets, fades, stereo placement and normalisation."""

import math
import operator

from synth import RATE


def gain(signal, amount):
    return [x * amount for x in signal]


def shape(signal, envelope):
    """Multiplies by an envelope; the result is as long as the shorter of the two."""
    return [x * e for x, e in zip(signal, envelope)]


def add(*signals):
    """Sums signals of any lengths, aligned at their starts."""
    out = [0.0] * max(len(s) for s in signals)
    for s in signals:
        add_at(out, s, 0)
    return out


def add_at(target, signal, offset, amount=1.0):
    """Adds `signal` into `target` at a sample offset, growing the target as needed."""
    end = offset + len(signal)
    if end > len(target):
        target.extend([0.0] * (end - len(target)))
    if amount != 1.0:
        signal = gain(signal, amount)
    target[offset:end] = list(map(operator.add, target[offset:end], signal))
    return target


def at(seconds):
    return int(round(seconds * RATE))


def fade(signal, fade_in=0.0, fade_out=0.0):
    out = list(signal)
    n_in, n_out = min(len(out), at(fade_in)), min(len(out), at(fade_out))
    for i in range(n_in):
        out[i] *= i / n_in
    for i in range(n_out):
        out[len(out) - 1 - i] *= i / n_out
    return out


def peak(signal):
    return max((abs(x) for x in signal), default=0.0)


def normalize(signal, target=0.89):
    """Scales so that the loudest sample sits at `target` (about -1 dBFS), leaving headroom for the mixer."""
    p = peak(signal)
    return gain(signal, target / p) if p > 0 else list(signal)


def trim_tail(signal, threshold=0.001):
    """Drops the inaudible end of a reverb or decay tail (below -60 dBFS by default)."""
    end = len(signal)
    while end > 0 and abs(signal[end - 1]) < threshold:
        end -= 1
    return signal[:end]


def pan(signal, position):
    """Equal-power placement: -1 left, 0 centre, 1 right. Returns (left, right)."""
    angle = (position + 1.0) * math.pi / 4.0
    return gain(signal, math.cos(angle)), gain(signal, math.sin(angle))


def wrap_loop(signal, length):
    """Folds everything past `length` back onto the start, so that tails ring on across the seam of a loop."""
    out = list(signal[:length]) + [0.0] * max(0, length - len(signal))
    for start in range(length, len(signal), length):
        chunk = signal[start:start + length]
        out[:len(chunk)] = [o + c for o, c in zip(out, chunk)]
    return out
