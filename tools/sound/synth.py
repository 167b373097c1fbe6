"""Sound sources: oscillators, noise, pitch sweeps and envelopes.

A signal is a plain list of floats at RATE samples a second, nominally within -1..1. Oscillators take either a fixed
frequency or a list of frequencies, one a sample, so that sweeps and vibrato are just lists.
"""

import math

RATE = 22050
TAU = 2.0 * math.pi


def samples(seconds):
    return max(0, int(round(seconds * RATE)))


def _frequencies(freq, count):
    if isinstance(freq, (int, float)):
        return None
    if len(freq) < count:
        return list(freq) + [freq[-1]] * (count - len(freq))
    return freq


def _blep(t, dt):
    """Polynomial band-limited step: rounds off the jump of a saw or square so that it does not alias."""
    if t < dt:
        t /= dt
        return t + t - t * t - 1.0
    if t > 1.0 - dt:
        t = (t - 1.0) / dt
        return t * t + t + t + 1.0
    return 0.0


def _phases(freq, count, phase=0.0):
    """The phase (0..1) and phase step of each sample, as two lists."""
    sweep = _frequencies(freq, count)
    steps = [f / RATE for f in sweep] if sweep else [freq / RATE] * count
    phases = []
    append = phases.append
    for dt in steps:
        append(phase)
        phase += dt
        if phase >= 1.0:
            phase -= math.floor(phase)
    return phases, steps


def sine(freq, seconds, phase=0.0):
    count = samples(seconds)
    if isinstance(freq, (int, float)):
        w = TAU * freq / RATE
        p = TAU * phase
        return [math.sin(p + w * i) for i in range(count)]
    return [math.sin(TAU * p) for p in _phases(freq, count, phase)[0]]


def saw(freq, seconds, phase=0.0):
    phases, steps = _phases(freq, samples(seconds), phase)
    # The correction only applies within one step of the jump; testing that first skips most calls.
    return [2.0 * p - 1.0 - (_blep(p, dt) if p < dt or p > 1.0 - dt else 0.0) for p, dt in zip(phases, steps)]


def square(freq, seconds, phase=0.0, width=0.5):
    out = []
    for p, dt in zip(*_phases(freq, samples(seconds), phase)):
        value = 1.0 if p < width else -1.0
        value += _blep(p, dt)
        value -= _blep((p + 1.0 - width) % 1.0, dt)
        out.append(value)
    return out


def triangle(freq, seconds, phase=0.0):
    return [1.0 - 4.0 * abs(p - 0.5) for p in _phases(freq, samples(seconds), phase + 0.25)[0]]


def white(seconds, rng):
    return [rng.uniform(-1.0, 1.0) for _ in range(samples(seconds))]


def pink(seconds, rng):
    """Pink noise by a sum of three leaky integrators (softer hiss, more body than white)."""
    b0 = b1 = b2 = 0.0
    out = []
    for _ in range(samples(seconds)):
        w = rng.uniform(-1.0, 1.0)
        b0 = 0.99765 * b0 + w * 0.0990460
        b1 = 0.96300 * b1 + w * 0.2965164
        b2 = 0.57000 * b2 + w * 1.0526913
        out.append((b0 + b1 + b2 + w * 0.1848) * 0.25)
    return out


def brown(seconds, rng):
    """Integrated white noise with a leak, for rumbles."""
    level = 0.0
    out = []
    for _ in range(samples(seconds)):
        level = 0.995 * level + rng.uniform(-1.0, 1.0) * 0.1
        out.append(level)
    return out


def sweep(start, end, seconds, curve="exp"):
    """Frequencies from start to end; an exponential sweep sounds even to the ear."""
    count = max(1, samples(seconds))
    if curve == "exp":
        ratio = end / start
        return [start * ratio ** (i / count) for i in range(count)]
    return [start + (end - start) * i / count for i in range(count)]


def vibrato(freq, seconds, rate, depth, rng=None, jitter=0.0):
    """A steady pitch with a slow wobble and optional random drift, as a voice has."""
    count = samples(seconds)
    drift = 0.0
    out = []
    for i in range(count):
        if rng and i % 64 == 0:
            drift = 0.9 * drift + rng.uniform(-jitter, jitter)
        out.append(freq * (1.0 + depth * math.sin(TAU * rate * i / RATE) + drift))
    return out


def adsr(seconds, attack, decay, sustain, release):
    """Attack, decay and sustain over `seconds`, then a release after it; the result is seconds + release long."""
    hold = samples(seconds)
    a, d, r = samples(attack), samples(decay), samples(release)
    env = []
    for i in range(hold):
        if i < a:
            env.append(i / a)
        elif i < a + d:
            env.append(1.0 - (1.0 - sustain) * (i - a) / d)
        else:
            env.append(sustain)
    last = env[-1] if env else 0.0
    env.extend(last * (1.0 - i / r) for i in range(r))
    return env


def decay(seconds, time_constant, attack=0.0):
    """A quick rise and an exponential fall: the shape of hits, plucks and clicks. The fall is lowered so that it
    reaches exactly zero at the end, so that cutting a sound to its length never leaves a step."""
    count = samples(seconds)
    a = min(samples(attack), count)
    k = 1.0 / max(1.0, time_constant * RATE)
    floor = math.exp(-(count - a) * k)
    scale = 1.0 / (1.0 - floor) if floor < 1.0 else 0.0
    rise = [i / a for i in range(a)]
    return rise + [(math.exp(-i * k) - floor) * scale for i in range(count - a)]


def note_frequency(midi):
    return 440.0 * 2.0 ** ((midi - 69) / 12.0)
