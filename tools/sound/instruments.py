"""Playable voices shared by the effects and the music: each takes a frequency, a length and a random source and
returns a mono signal that has died away by its end."""

import math

import effects
import filters
import mix
import synth
from synth import RATE


def pluck(freq, seconds, rng, brightness=6.0):
    """A soft plucked string: two detuned saws through a closing low-pass."""
    length = seconds + 0.3
    tone = mix.add(synth.saw(freq, length), synth.saw(freq * 1.003, length, 0.3))
    cutoff = [freq * (1.5 + brightness * math.exp(-i / (0.08 * RATE))) for i in range(len(tone))]
    return mix.shape(filters.lowpass(tone, cutoff), synth.decay(length, seconds * 0.45, 0.003))


def bell(freq, seconds, rng):
    """Inharmonic partials, the higher ones fading first: a glassy chime."""
    length = seconds + 0.5
    out = [0.0] * synth.samples(length)
    for ratio, level, life in ((1.0, 1.0, 0.9), (2.0, 0.4, 0.5), (2.76, 0.25, 0.3), (5.4, 0.1, 0.12)):
        mix.add_at(out, mix.shape(synth.sine(freq * ratio, length), synth.decay(length, life * seconds, 0.002)), 0,
                   level)
    return mix.gain(out, 0.6)


def pad(freq, seconds, rng, warmth=2.5):
    """A slow, wide chord tone: three detuned saws under a gentle low-pass. Returns (left, right)."""
    length = seconds + 0.8
    # The detuned voices beat against each other, which gives the slow movement a pad needs.
    voices = [synth.saw(freq * d, length, rng.random()) for d in (0.995, 1.0, 1.005)]
    env = synth.adsr(seconds, 0.6, 0.4, 0.8, 0.8)
    left = mix.shape(filters.lowpass(mix.add(voices[0], mix.gain(voices[1], 0.6)), freq * warmth), env)
    right = mix.shape(filters.lowpass(mix.add(voices[2], mix.gain(voices[1], 0.6)), freq * warmth), env)
    return mix.gain(left, 0.3), mix.gain(right, 0.3)


def bass(freq, seconds, rng, grit=0.0):
    """A round bass: a sine for weight with a filtered saw for definition; `grit` adds drive."""
    length = seconds + 0.05
    body = mix.add(synth.sine(freq, length), mix.gain(synth.saw(freq, length), 0.5))
    cutoff = [freq * (2.0 + 8.0 * math.exp(-i / (0.05 * RATE))) for i in range(len(body))]
    tone = filters.lowpass(body, cutoff, 1.2)
    if grit:
        tone = mix.gain(effects.drive(tone, grit), 0.7)
    return mix.shape(tone, synth.adsr(seconds, 0.004, 0.1, 0.7, 0.05))


def drive_bass(freq, seconds, rng):
    """The bass pushed into distortion, for music that should feel urgent."""
    return bass(freq, seconds, rng, grit=2.2)


def brass(freq, seconds, rng):
    """A bright section hit: saws whose filter opens at the attack, with a little vibrato."""
    length = seconds + 0.25
    tone = mix.add(synth.saw(synth.vibrato(freq, length, 5.0, 0.004), length),
                   synth.saw(freq * 1.006, length, 0.5), mix.gain(synth.square(freq / 2, length), 0.3))
    cutoff = [freq * (3.0 + 5.0 * min(1.0, i / (0.04 * RATE)) * math.exp(-i / (0.3 * RATE)))
              for i in range(len(tone))]
    return mix.gain(mix.shape(filters.lowpass(tone, cutoff), synth.adsr(seconds, 0.02, 0.15, 0.75, 0.25)), 0.4)


def kick(rng, punch=1.0):
    body = mix.shape(synth.sine(synth.sweep(150.0 * punch, 42.0, 0.35), 0.35), synth.decay(0.35, 0.12, 0.001))
    click = mix.shape(filters.lowpass(synth.white(0.01, rng), 3000), synth.decay(0.01, 0.002))
    return mix.add(body, mix.gain(click, 0.4))


def snare(rng, tone=190.0):
    head = mix.shape(synth.sine(synth.sweep(tone * 1.4, tone, 0.08), 0.2), synth.decay(0.2, 0.04, 0.001))
    wires = mix.shape(filters.bandpass(synth.white(0.25, rng), 3500, 0.8), synth.decay(0.25, 0.06, 0.001))
    return mix.add(mix.gain(head, 0.6), wires)


def clap(rng):
    out = []
    for k, offset in enumerate((0.0, 0.011, 0.022)):
        burst = mix.shape(filters.bandpass(synth.white(0.2, rng), 1600, 1.5), synth.decay(0.2, 0.01 if k < 2 else 0.05))
        mix.add_at(out, burst, mix.at(offset))
    return mix.gain(out, 0.8)


def hat(rng, open_=False):
    length = 0.3 if open_ else 0.06
    noise = filters.highpass(synth.white(length, rng), 7000)
    metal = mix.add(*(synth.square(f, length) for f in (3140.0, 4170.0, 5400.0)))
    tone = mix.add(noise, mix.gain(filters.highpass(metal, 6000), 0.15))
    return mix.shape(tone, synth.decay(length, 0.09 if open_ else 0.012, 0.001))


def thud(rng, freq=90.0, seconds=0.25):
    """A heavy low knock: a falling sine with a burst of dark noise."""
    body = mix.shape(synth.sine(synth.sweep(freq * 1.8, freq * 0.7, seconds), seconds), synth.decay(seconds, 0.03))
    dirt = mix.shape(filters.lowpass(synth.white(seconds, rng), freq * 5), synth.decay(seconds, 0.02))
    return mix.add(body, mix.gain(dirt, 0.6))
