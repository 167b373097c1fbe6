"""Filters for signals: one-pole smoothing and a state-variable filter whose cutoff may move sample by sample."""

import math

from synth import RATE

_CONTROL_STEP = 16


def one_pole_lowpass(signal, cutoff):
    a = 1.0 - math.exp(-2.0 * math.pi * cutoff / RATE)
    y = 0.0
    out = []
    for x in signal:
        y += a * (x - y)
        out.append(y)
    return out


def one_pole_highpass(signal, cutoff):
    low = one_pole_lowpass(signal, cutoff)
    return [x - l for x, l in zip(signal, low)]


def _coefficients(cutoff, resonance):
    g = math.tan(math.pi * min(cutoff, RATE * 0.45) / RATE)
    k = 1.0 / resonance
    a1 = 1.0 / (1.0 + g * (g + k))
    return k, a1, g * a1, g * g * a1


def svf(signal, cutoff, resonance=0.707, mode="low"):
    """Zero-delay state-variable filter. `cutoff` is a number or a list a sample (read every few samples)."""
    moving = not isinstance(cutoff, (int, float))
    k, a1, a2, a3 = _coefficients(cutoff if not moving else cutoff[0], resonance)
    ic1 = ic2 = 0.0
    out = []
    last = len(cutoff) - 1 if moving else 0
    for i, x in enumerate(signal):
        if moving and i % _CONTROL_STEP == 0:
            k, a1, a2, a3 = _coefficients(cutoff[min(i, last)], resonance)
        v3 = x - ic2
        v1 = a1 * ic1 + a2 * v3
        v2 = ic2 + a2 * ic1 + a3 * v3
        ic1 = 2.0 * v1 - ic1
        ic2 = 2.0 * v2 - ic2
        if mode == "low":
            out.append(v2)
        elif mode == "band":
            out.append(v1 * k)
        else:
            out.append(x - k * v1 - v2)
    return out


def lowpass(signal, cutoff, resonance=0.707):
    return svf(signal, cutoff, resonance, "low")


def highpass(signal, cutoff, resonance=0.707):
    return svf(signal, cutoff, resonance, "high")


def bandpass(signal, cutoff, resonance=2.0):
    """Peak gain 1 at the centre whatever the resonance."""
    return svf(signal, cutoff, resonance, "band")


def formants(signal, bands):
    """A vocal tract: parallel band-passes given as (frequency, gain, resonance) tuples."""
    out = [0.0] * len(signal)
    for freq, gain, resonance in bands:
        band = bandpass(signal, freq, resonance)
        out = [o + gain * b for o, b in zip(out, band)]
    return out
