"""Recipes for the game's sound effects. Each recipe takes a seeded random source and returns a mono signal; the
driver normalises it to the level listed in EFFECTS."""

import math

import effects
import filters
import instruments
import mix
import synth
from synth import RATE


def _burst(rng, seconds, centre, resonance, life, attack=0.0005):
    """Band-passed noise with a sharp attack: the building block of cracks, clicks and splats."""
    noise = filters.bandpass(synth.white(seconds, rng), centre, resonance)
    return mix.shape(noise, synth.decay(seconds, life, attack))


def _gunshot(rng, crack_hz, body_hz, boom, tail_seconds, weight):
    crack = mix.shape(filters.highpass(synth.white(0.04, rng), crack_hz), synth.decay(0.04, 0.004, 0.0003))
    body = _burst(rng, 0.3, body_hz, 0.9, 0.035)
    thump = mix.shape(synth.sine(synth.sweep(boom[0], boom[1], 0.25), 0.25), synth.decay(0.25, 0.05, 0.001))
    tail_noise = synth.pink(tail_seconds, rng)
    tail = mix.shape(filters.lowpass(tail_noise, synth.sweep(3200, 250, tail_seconds)),
                     synth.decay(tail_seconds, tail_seconds * 0.25, 0.002))
    shot = mix.add(crack, mix.gain(body, 1.3), mix.gain(thump, weight), mix.gain(tail, 0.7))
    shot = effects.drive(shot, 2.5)
    return effects.reverb(shot, 0.18, 0.8, tail_seconds, 3500)


def rifle_shot(rng):
    return _gunshot(rng, 2200, 900, (190, 48), 0.9, 1.2)


def pistol_shot(rng):
    return _gunshot(rng, 2800, 1300, (260, 80), 0.55, 0.8)


def sniper_shot(rng):
    """A heavy rifle: a sharper crack, a deep thump and a long rolling tail."""
    shot = _gunshot(rng, 3000, 700, (150, 38), 1.6, 1.7)
    echo = mix.shape(filters.lowpass(synth.pink(1.2, rng), 420), synth.decay(1.2, 0.35, 0.05))
    return mix.add_at(shot, mix.gain(echo, 0.35), mix.at(0.12))


def sniper_slow_motion(rng):
    """The sniper's shot heard through slow motion: the crack drawn out and darkened into a long, deep boom."""
    shot = filters.lowpass(_gunshot(rng, 1200, 260, (60, 18), 2.4, 2.6), 900)
    rumble = mix.shape(filters.lowpass(synth.brown(2.4, rng), 160), synth.decay(2.4, 0.6, 0.08))
    return mix.add_at(shot, mix.gain(rumble, 0.6), mix.at(0.05))


def lmg_shot(rng):
    """A machine gun's round: short and punchy, so that a burst stays clear."""
    return _gunshot(rng, 2000, 1000, (210, 60), 0.45, 1.0)


def shotgun_shot(rng):
    blast = _gunshot(rng, 1600, 550, (130, 34), 1.3, 1.8)
    # The spread of pellets and the longer barrel give a second, darker push just after the first.
    push = mix.shape(filters.lowpass(synth.brown(0.5, rng), 600), synth.decay(0.5, 0.12, 0.004))
    return mix.add_at(blast, mix.gain(push, 1.2), mix.at(0.008))


def _clack(rng, freq, level=1.0):
    """A metal part seating: a ringing burst and two short partials."""
    ring = mix.add(_burst(rng, 0.08, freq, 6.0, 0.008),
                   mix.shape(synth.sine(freq * 1.7, 0.08), synth.decay(0.08, 0.012)),
                   mix.shape(synth.sine(freq * 2.3, 0.08), synth.decay(0.08, 0.006)))
    return mix.gain(ring, level)


def _scrape(rng, seconds, start_hz, end_hz):
    noise = filters.bandpass(synth.white(seconds, rng), synth.sweep(start_hz, end_hz, seconds), 3.0)
    grain = [0.5 + 0.5 * math.sin(2 * math.pi * 90 * i / RATE) ** 2 for i in range(len(noise))]
    return mix.shape(mix.shape(noise, grain), synth.adsr(seconds * 0.7, 0.01, 0.02, 0.8, seconds * 0.3))


def empty_click(rng):
    out = mix.add(_clack(rng, 3400), mix.gain(_burst(rng, 0.02, 4500, 2.0, 0.002), 0.4))
    return mix.add_at(out, _clack(rng, 2500, 0.45), mix.at(0.035))


def reload_mag_out(rng):
    out = _scrape(rng, 0.14, 2600, 1700)
    mix.add_at(out, _clack(rng, 1300, 1.2), mix.at(0.1))
    return mix.add_at(out, mix.gain(instruments.thud(rng, 160, 0.15), 0.5), mix.at(0.1))


def reload_mag_in(rng):
    out = mix.gain(_scrape(rng, 0.09, 1700, 2400), 0.7)
    mix.add_at(out, _clack(rng, 950, 1.4), mix.at(0.08))
    return mix.add_at(out, instruments.thud(rng, 140, 0.2), mix.at(0.08))


def reload_bolt(rng):
    out = _clack(rng, 1900, 0.9)
    mix.add_at(out, mix.gain(_scrape(rng, 0.12, 2200, 3000), 0.6), mix.at(0.03))
    mix.add_at(out, _clack(rng, 1450, 1.5), mix.at(0.19))
    return mix.add_at(out, mix.gain(instruments.thud(rng, 180, 0.15), 0.5), mix.at(0.19))


def reload(rng):
    """The whole sequence, for weapons that play one sound."""
    out = reload_mag_out(rng)
    mix.add_at(out, reload_mag_in(rng), mix.at(0.55))
    return mix.add_at(out, reload_bolt(rng), mix.at(1.0))


def _chime(notes, seconds, life):
    out = [0.0] * int(seconds * RATE)
    for i, freq in enumerate(notes):
        tone = mix.add(synth.sine(freq, seconds), mix.gain(synth.sine(freq * 2, seconds), 0.3))
        mix.add_at(out, mix.shape(tone, synth.decay(seconds, life, 0.002)), mix.at(0.07 * i))
    return out


def reload_good(rng):
    """A fast reload: a bright rising pair over the magazine's seat."""
    return mix.add(mix.gain(_clack(rng, 1200, 0.8), 0.6), _chime((880, 1320), 0.5, 0.12))


def reload_perfect(rng):
    """A perfect reload: three rising notes and a sparkle."""
    sparkle = mix.shape(filters.highpass(synth.white(0.4, rng), 6000), synth.decay(0.4, 0.08, 0.01))
    return mix.add(_chime((988, 1319, 1976), 0.7, 0.16), mix.gain(sparkle, 0.2), mix.gain(_clack(rng, 1300, 0.7), 0.5))


def reload_fail(rng):
    """A missed reload: a dull falling buzz and a rattle."""
    buzz = mix.shape(filters.lowpass(synth.saw(synth.sweep(220, 140, 0.35), 0.35), 900), synth.decay(0.35, 0.15, 0.005))
    return mix.add(buzz, mix.gain(_clack(rng, 700, 0.6), 0.5))


def impact_flesh(rng):
    out = instruments.thud(rng, 110, 0.2)
    squelch = filters.bandpass(synth.pink(0.18, rng), synth.sweep(2200, 450, 0.18), 2.5)
    mix.add_at(out, mix.shape(squelch, synth.decay(0.18, 0.05, 0.002)), 0, 2.0)
    for _ in range(6):
        drop = _burst(rng, 0.03, rng.uniform(600, 1500), 5.0, 0.005)
        mix.add_at(out, drop, mix.at(rng.uniform(0.01, 0.09)), 0.5)
    return out


def impact_metal(rng):
    base = rng.uniform(1700, 2000)
    out = mix.gain(filters.highpass(_burst(rng, 0.02, 5000, 1.0, 0.002), 3000), 0.8)
    for ratio, level, life in ((1.0, 1.0, 0.09), (2.32, 0.6, 0.06), (4.25, 0.35, 0.035), (6.63, 0.2, 0.02)):
        ping = mix.shape(synth.sine(base * ratio, 0.45), synth.decay(0.45, life, 0.0005))
        mix.add_at(out, ping, 0, level * 0.6)
    whine = mix.shape(synth.sine(synth.sweep(3400, 2100, 0.3), 0.3), synth.adsr(0.15, 0.02, 0.05, 0.5, 0.15))
    return effects.reverb(mix.add_at(out, whine, mix.at(0.02), 0.12), 0.15, 0.5, 0.5, 6000)


def explosion(rng):
    boom = mix.shape(synth.sine(synth.sweep(95, 28, 1.6), 1.6), synth.decay(1.6, 0.35, 0.004))
    rumble = filters.lowpass(synth.brown(2.6, rng), synth.sweep(4500, 140, 2.6), 0.9)
    rumble = mix.shape(rumble, synth.decay(2.6, 0.55, 0.003))
    crack = mix.shape(filters.highpass(synth.white(0.12, rng), 1500), synth.decay(0.12, 0.02, 0.0005))
    out = mix.add(mix.gain(boom, 1.2), mix.gain(rumble, 6.0), crack)
    for _ in range(40):
        when = rng.uniform(0.05, 1.4)
        debris = _burst(rng, 0.03, rng.uniform(900, 4000), 3.0, 0.004)
        mix.add_at(out, debris, mix.at(when), 0.25 * math.exp(-when * 1.5))
    out = effects.drive(out, 2.8)
    return mix.fade(effects.reverb(out, 0.3, 1.4, 1.8, 2500), 0, 0.4)


_VOWELS = {
    "oo": ((330, 1.0, 6), (870, 0.5, 7), (2250, 0.2, 8)),
    "oh": ((500, 1.0, 6), (900, 0.6, 7), (2400, 0.2, 8)),
    "aa": ((730, 1.0, 5), (1090, 0.7, 6), (2440, 0.25, 8)),
    "uh": ((640, 1.0, 6), (1190, 0.6, 7), (2390, 0.25, 8)),
    "eh": ((530, 1.0, 6), (1840, 0.5, 7), (2480, 0.25, 8)),
}


def _vowel_glide(start, end, seconds):
    """Formant bands whose frequencies move from one vowel to another."""
    return [(synth.sweep(a[0], b[0], seconds), a[1], a[2]) for a, b in zip(_VOWELS[start], _VOWELS[end])]


def _voice(rng, pitch, seconds, vowels, roughness, breath, growl, undertone=0.0):
    """A throat: a jittery saw, shaken in level for roughness, with breath noise, through moving formants.
    `undertone` adds the octave below, the rattle of a throat that no longer works properly."""
    source = synth.saw(pitch, seconds)
    if undertone:
        source = mix.add(source, mix.gain(synth.saw([p * 0.5 for p in pitch], seconds, 0.25), undertone))
    flutter_hz = rng.uniform(22, 34)
    flutter = [1.0 - roughness * (0.5 + 0.5 * math.sin(2 * math.pi * flutter_hz * i / RATE + rng.uniform(0, 0.6)))
               for i in range(len(source))]
    source = mix.add(mix.shape(source, flutter), mix.gain(synth.pink(seconds, rng), breath))
    tract = filters.formants(source, _vowel_glide(vowels[0], vowels[1], seconds))
    return effects.drive(mix.normalize(tract, 1.0), growl)


def _pitch_contour(points, seconds):
    """Linear pitch through (time fraction, hertz) points, with a little drift."""
    count = synth.samples(seconds)
    out = []
    for i in range(count):
        t = i / count
        for (t0, f0), (t1, f1) in zip(points, points[1:]):
            if t0 <= t <= t1:
                out.append(f0 + (f1 - f0) * (t - t0) / (t1 - t0))
                break
    return out


def _groan(variant):
    def recipe(rng):
        seconds = 1.4 + 0.25 * variant
        base = 68 + 9 * variant
        pitch = _pitch_contour(((0, base), (0.3, base * 1.25), (0.7, base * 1.1), (1.0, base * 0.8)), seconds)
        pitch = [p * (1 + 0.03 * math.sin(i * 2 * math.pi * 4.5 / RATE)) for i, p in enumerate(pitch)]
        vowels = (("oo", "aa"), ("oh", "uh"), ("uh", "oo"), ("aa", "oh"))[variant]
        voice = _voice(rng, pitch, seconds, vowels, 0.55, 0.35, 2.0, 0.35)
        return effects.reverb(mix.shape(voice, synth.adsr(seconds - 0.4, 0.25, 0.3, 0.8, 0.4)), 0.12, 0.7, 0.8)
    recipe.__name__ = f"zombie_groan_{variant + 1}"
    return recipe


def zombie_attack(rng):
    seconds = 0.75
    pitch = _pitch_contour(((0, 120), (0.2, 210), (0.6, 180), (1.0, 110)), seconds)
    voice = _voice(rng, pitch, seconds, ("eh", "aa"), 0.7, 0.6, 4.0, 0.3)
    snarl = mix.shape(filters.bandpass(synth.white(seconds, rng), 2600, 2.0),
                      [0.5 + 0.5 * math.sin(2 * math.pi * 31 * i / RATE) for i in range(synth.samples(seconds))])
    out = mix.shape(mix.add(voice, mix.gain(snarl, 0.3)), synth.adsr(seconds - 0.2, 0.03, 0.2, 0.8, 0.2))
    swipe = filters.bandpass(synth.white(0.3, rng), synth.sweep(500, 2400, 0.3), 1.5)
    return mix.add_at(out, mix.shape(swipe, synth.adsr(0.15, 0.1, 0.05, 0.6, 0.15)), mix.at(0.35), 0.8)


def zombie_death(rng):
    seconds = 1.6
    pitch = _pitch_contour(((0, 140), (0.15, 160), (1.0, 48)), seconds)
    voice = _voice(rng, pitch, seconds, ("aa", "oo"), 0.8, 0.4, 2.5, 0.4)
    gurgle_hz = rng.uniform(9, 13)
    gurgle = [0.55 + 0.45 * math.sin(2 * math.pi * gurgle_hz * i / RATE * (1 + i / (4 * RATE)))
              for i in range(len(voice))]
    out = mix.shape(mix.shape(voice, gurgle), synth.adsr(seconds - 0.5, 0.02, 0.3, 0.7, 0.5))
    return mix.add_at(out, instruments.thud(rng, 70, 0.4), mix.at(1.35), 1.2)


def runner_screech(rng):
    """A runner closing in: a high, tearing shriek that rises as it sprints."""
    seconds = 0.9
    pitch = _pitch_contour(((0, 260), (0.3, 420), (0.8, 380), (1.0, 300)), seconds)
    voice = _voice(rng, pitch, seconds, ("eh", "aa"), 0.85, 0.6, 3.5, 0.2)
    return mix.shape(voice, synth.adsr(seconds - 0.25, 0.02, 0.15, 0.8, 0.25))


def runner_pant(rng):
    """The runner's ragged breath between screeches."""
    seconds = 0.7
    pitch = _pitch_contour(((0, 150), (0.5, 170), (1.0, 140)), seconds)
    voice = _voice(rng, pitch, seconds, ("uh", "eh"), 0.5, 0.9, 1.5)
    return mix.shape(voice, synth.adsr(seconds - 0.2, 0.05, 0.1, 0.6, 0.2))


def brute_roar(rng):
    """The brute's challenge: a deep, long roar with a rattle under it."""
    seconds = 1.9
    pitch = _pitch_contour(((0, 52), (0.25, 70), (0.7, 64), (1.0, 44)), seconds)
    voice = _voice(rng, pitch, seconds, ("aa", "oh"), 0.9, 0.3, 4.5, 0.6)
    return effects.reverb(mix.shape(voice, synth.adsr(seconds - 0.5, 0.1, 0.3, 0.85, 0.5)), 0.16, 0.75, 0.8)


def brute_stomp(rng):
    """A brute's heavy tread."""
    out = mix.gain(instruments.thud(rng, 55, 0.22), 1.0)
    return mix.add_at(out, filters.bandpass(synth.white(0.08, rng), 900, 1.5), mix.at(0.005), 0.25)


def player_hurt(rng):
    seconds = 0.42
    pitch = _pitch_contour(((0, 175), (0.25, 200), (1.0, 130)), seconds)
    voice = _voice(rng, pitch, seconds, ("uh", "oh"), 0.2, 0.15, 1.5)
    out = mix.shape(voice, synth.adsr(0.2, 0.015, 0.1, 0.7, 0.22))
    return mix.add(mix.gain(instruments.thud(rng, 80, 0.2), 0.7), out)


def _footstep(variant):
    def recipe(rng):
        out = mix.gain(instruments.thud(rng, 80 + 8 * variant, 0.12), 0.8)
        for _ in range(14 + 3 * variant):
            grain = _burst(rng, 0.012, rng.uniform(1400, 4200), 2.5, 0.002)
            mix.add_at(out, grain, mix.at(rng.uniform(0.005, 0.07)), rng.uniform(0.2, 0.45))
        return mix.fade(filters.lowpass(out, 6000), 0, 0.03)
    recipe.__name__ = f"footstep_{variant + 1}"
    return recipe


def ui_click(rng):
    out = mix.shape(synth.sine(1320, 0.12), synth.decay(0.12, 0.02, 0.001))
    mix.add_at(out, mix.shape(synth.sine(2640, 0.12), synth.decay(0.12, 0.008, 0.0005)), 0, 0.35)
    mix.add_at(out, mix.shape(synth.triangle(660, 0.12), synth.decay(0.12, 0.03, 0.001)), 0, 0.3)
    return mix.add_at(out, filters.highpass(_burst(rng, 0.01, 7000, 1.0, 0.001), 4000), 0, 0.2)


def ui_back(rng):
    out = []
    for k, freq in enumerate((880.0, 622.25)):
        tone = mix.add(synth.triangle(freq, 0.18), mix.gain(synth.sine(freq * 2, 0.18), 0.2))
        mix.add_at(out, mix.shape(tone, synth.decay(0.18, 0.04, 0.002)), mix.at(0.07 * k), 1.0 - 0.2 * k)
    return out


def _chip(freq, seconds, life):
    tone = filters.lowpass(mix.add(synth.square(freq, seconds, width=0.25), synth.sine(freq, seconds)), 5000)
    return mix.shape(tone, synth.decay(seconds, life, 0.002))


def reward_coin(rng):
    out = mix.gain(_chip(987.77, 0.08, 0.05), 0.7)
    mix.add_at(out, _chip(1318.51, 0.5, 0.14), mix.at(0.07))
    for _ in range(5):
        sparkle = mix.shape(synth.sine(rng.uniform(3000, 6000), 0.1), synth.decay(0.1, 0.02, 0.001))
        mix.add_at(out, sparkle, mix.at(rng.uniform(0.09, 0.35)), 0.15)
    return effects.echo(out, 0.09, 0.3, 0.3, 0.3)


def level_up(rng):
    out = []
    for k, midi in enumerate((67, 72, 76)):
        mix.add_at(out, instruments.brass(synth.note_frequency(midi), 0.1, rng), mix.at(0.11 * k))
    for midi in (72, 76, 79, 84, 60):
        mix.add_at(out, instruments.brass(synth.note_frequency(midi), 1.1, rng), mix.at(0.33), 0.8)
    mix.add_at(out, instruments.thud(rng, 60, 0.8), mix.at(0.33), 0.9)
    cymbal = filters.highpass(synth.white(1.4, rng), 5000)
    mix.add_at(out, mix.shape(cymbal, synth.decay(1.4, 0.35, 0.005)), mix.at(0.33), 0.25)
    for k, midi in enumerate((84, 88, 91, 96)):
        mix.add_at(out, instruments.bell(synth.note_frequency(midi), 0.5, rng), mix.at(0.45 + 0.06 * k), 0.2)
    return mix.fade(effects.reverb(out, 0.25, 1.1, 1.3), 0, 0.3)


def error_buzz(rng):
    out = []
    for k in range(2):
        tone = mix.add(synth.square(110, 0.14), synth.square(116.5, 0.14), mix.gain(synth.saw(55, 0.14), 0.5))
        tone = mix.shape(filters.lowpass(tone, 1400), synth.adsr(0.11, 0.005, 0.02, 0.8, 0.03))
        mix.add_at(out, tone, mix.at(0.18 * k))
    return out


def lock_break(rng):
    """A padlock snapping open: a metal clack, then a bright two-note chime."""
    out = mix.gain(filters.highpass(_burst(rng, 0.05, 3200, 2.5, 0.012), 900), 0.8)
    mix.add_at(out, instruments.thud(rng, 220, 0.08), 0, 0.4)
    for k, midi in enumerate((84, 91)):
        mix.add_at(out, instruments.bell(synth.note_frequency(midi), 0.45, rng), mix.at(0.06 + 0.08 * k), 0.5)
    return out


def energy_bought(rng):
    """Energy pouring in: a rising electric sweep ending on a spark."""
    sweep = synth.sweep(220, 1760, 0.45)
    tone = mix.shape(mix.add(synth.triangle(sweep, 0.45), mix.gain(synth.square(sweep, 0.45, width=0.2), 0.3)),
                     synth.adsr(0.45, 0.02, 0.1, 0.8, 0.12))
    out = filters.lowpass(tone, 6000)
    spark = mix.shape(synth.sine(2637, 0.2), synth.decay(0.2, 0.05, 0.001))
    return mix.add_at(out, spark, mix.at(0.38), 0.6)


def _tone(freq, seconds, life):
    return mix.shape(synth.sine(freq, seconds), synth.decay(seconds, life, 0.002))


def phone_call(rng):
    """Three quick key tones and a confirming chirp: the hero calls a strike in on the phone."""
    out = [0.0] * synth.samples(0.7)
    for i, (low, high) in enumerate(((697, 1209), (770, 1336), (852, 1477))):
        key = mix.add(_tone(low, 0.09, 0.05), _tone(high, 0.09, 0.05))
        mix.add_at(out, key, mix.at(0.11 * i), 0.8)
    chirp = mix.shape(synth.sine(synth.sweep(900, 1800, 0.18), 0.18), synth.decay(0.18, 0.08, 0.003))
    mix.add_at(out, chirp, mix.at(0.4), 0.9)
    return effects.reverb(out, 0.05, 0.5, 0.3, 4000)


def throw_whoosh(rng):
    """An arm swinging a weight through the air."""
    seconds = 0.45
    air = filters.bandpass(synth.pink(seconds, rng), synth.sweep(400, 1800, seconds), 1.2)
    return mix.shape(air, synth.adsr(seconds, 0.18, 0.1, 0.6, 0.17))


def molotov_burst(rng):
    """Glass breaking and the petrol catching with a roar."""
    glass = mix.add(*[_burst(rng, 0.25, rng.uniform(3000, 7000), 4.0, rng.uniform(0.01, 0.04)) for _ in range(6)])
    roar = filters.lowpass(synth.brown(1.6, rng), synth.sweep(300, 2400, 1.6), 0.7)
    roar = mix.shape(roar, synth.adsr(1.6, 0.25, 0.3, 0.7, 0.9))
    out = mix.add(glass, mix.gain(roar, 5.0))
    return effects.reverb(effects.drive(out, 1.8), 0.2, 1.0, 1.0, 3000)


def pipe_beep(rng):
    """The pipe bomb's shrill beep."""
    beep = mix.shape(synth.square(2100, 0.09, width=0.5), synth.adsr(0.09, 0.003, 0.02, 0.7, 0.03))
    return filters.lowpass(beep, 6000)


def power_up(rng):
    """A rising charge with a bright top: sharper shots for a while."""
    seconds = 0.8
    rise = mix.shape(synth.saw(synth.sweep(180, 900, seconds), seconds), synth.adsr(seconds, 0.05, 0.2, 0.7, 0.3))
    shine = mix.shape(synth.sine(synth.sweep(1200, 2600, seconds), seconds), synth.adsr(seconds, 0.3, 0.2, 0.5, 0.3))
    return effects.reverb(mix.add(filters.lowpass(rise, 3000), mix.gain(shine, 0.4)), 0.1, 0.8, 0.6, 4000)
def tutorial_glow(rng):
    """A lesson's frame lights up: a soft shimmer rising over a low hum."""
    sweep = synth.sweep(660, 1320, 0.35)
    out = mix.shape(mix.add(synth.sine(sweep, 0.35), mix.gain(synth.triangle(330, 0.35), 0.3)),
                    synth.adsr(0.35, 0.06, 0.1, 0.6, 0.15))
    for k, midi in enumerate((88, 95)):
        mix.add_at(out, instruments.bell(synth.note_frequency(midi), 0.3, rng), mix.at(0.12 + 0.08 * k), 0.25)
    return filters.lowpass(out, 7000)


def tap_to_continue(rng):
    """The screen may be tapped now: two quick, bright pips."""
    out = []
    for k, freq in enumerate((1046.5, 1568.0)):
        mix.add_at(out, mix.shape(synth.sine(freq, 0.1), synth.decay(0.1, 0.03, 0.001)), mix.at(0.07 * k), 0.8)
    return out


def hint_shown(rng):
    """The guide speaks up: a warm three-note chime."""
    out = []
    for k, midi in enumerate((72, 76, 79)):
        mix.add_at(out, instruments.bell(synth.note_frequency(midi), 0.45, rng), mix.at(0.06 * k), 0.6)
    return effects.echo(out, 0.08, 0.25, 0.25, 0.25)


def story_line(rng):
    """A voice on the radio: a short crackle and a click."""
    crackle = filters.highpass(synth.white(0.16, rng), 2500)
    out = mix.shape(crackle, synth.adsr(0.16, 0.01, 0.04, 0.3, 0.06))
    return mix.add_at(out, mix.shape(synth.square(1800, 0.03, width=0.3), synth.decay(0.03, 0.01, 0.001)), 0, 0.4)


def mission_win(rng):
    """A mission won: a rising brass fanfare over a drum hit, ending on a held chord."""
    out = []
    for k, midi in enumerate((60, 64, 67, 72)):
        mix.add_at(out, instruments.brass(synth.note_frequency(midi), 0.16, rng), mix.at(0.12 * k), 0.8)
    for midi in (60, 67, 72, 76):
        mix.add_at(out, instruments.brass(synth.note_frequency(midi), 1.3, rng), mix.at(0.5), 0.7)
    mix.add_at(out, instruments.thud(rng, 70, 0.6), mix.at(0.5), 0.9)
    return mix.fade(effects.reverb(out, 0.25, 1.2, 1.1), 0, 0.4)


def mission_lose(rng):
    """A mission lost: a falling minor line on low brass with a dull thud."""
    out = []
    for k, midi in enumerate((67, 63, 60, 55)):
        mix.add_at(out, instruments.brass(synth.note_frequency(midi), 0.42, rng), mix.at(0.28 * k), 0.8)
    mix.add_at(out, instruments.thud(rng, 55, 0.9), mix.at(0.84), 0.8)
    return mix.fade(effects.reverb(out, 0.2, 1.4, 1.0), 0, 0.5)


def star_earned(rng):
    """A star lights: a bright bell with a sparkle above it."""
    out = instruments.bell(synth.note_frequency(88), 0.6, rng)
    mix.add_at(out, instruments.bell(synth.note_frequency(95), 0.45, rng), mix.at(0.05), 0.5)
    for _ in range(4):
        sparkle = mix.shape(synth.sine(rng.uniform(4000, 7000), 0.08), synth.decay(0.08, 0.02, 0.001))
        mix.add_at(out, sparkle, mix.at(rng.uniform(0.02, 0.25)), 0.2)
    return out


def reward_drop(rng):
    """A reward tile lands: a soft thump and a short chime."""
    out = mix.gain(instruments.thud(rng, 120, 0.18), 0.9)
    mix.add_at(out, _chip(1174.66, 0.25, 0.08), mix.at(0.03), 0.6)
    return out


def rock_crack(rng):
    """A thrown slab of concrete breaking apart: a dull knock and the grit of its pieces."""
    out = mix.gain(instruments.thud(rng, 95, 0.3), 1.2)
    for _ in range(18):
        grain = _burst(rng, 0.02, rng.uniform(900, 3200), 2.0, rng.uniform(0.003, 0.01))
        mix.add_at(out, grain, mix.at(rng.uniform(0.0, 0.35)), rng.uniform(0.2, 0.6))
    return filters.lowpass(out, 5000)


def gas_hiss(rng):
    """A burst belly letting out its gas: a wet pop and a long, thinning hiss."""
    seconds = 1.8
    hiss = filters.bandpass(synth.white(seconds, rng), synth.sweep(5200, 2600, seconds), 1.4)
    hiss = mix.shape(hiss, synth.adsr(seconds, 0.05, 0.4, 0.6, 1.2))
    return mix.add(mix.gain(instruments.thud(rng, 130, 0.15), 0.8), mix.gain(hiss, 0.7))


def bloater_burst(rng):
    """A swollen body bursting: a heavy wet slap and a splatter."""
    out = mix.gain(instruments.thud(rng, 60, 0.45), 1.4)
    for _ in range(24):
        drop = _burst(rng, 0.05, rng.uniform(300, 1400), 3.0, rng.uniform(0.008, 0.02))
        mix.add_at(out, drop, mix.at(rng.uniform(0.02, 0.6)), rng.uniform(0.15, 0.5))
    return effects.reverb(filters.lowpass(out, 3500), 0.15, 0.8, 0.9)


def acid_sizzle(rng):
    """Acid eating into the road: crackling fizz that dies away."""
    seconds = 1.4
    fizz = mix.shape(filters.highpass(synth.white(seconds, rng), 3000),
                     [0.4 + 0.6 * abs(math.sin(2 * math.pi * rng.uniform(17, 23) * i / RATE))
                      for i in range(synth.samples(seconds))])
    return mix.shape(fizz, synth.adsr(seconds, 0.02, 0.3, 0.5, 1.0))


def bloater_groan(rng):
    """The bloater's deep, bubbling moan."""
    seconds = 1.7
    pitch = _pitch_contour(((0, 52), (0.4, 62), (1.0, 44)), seconds)
    voice = _voice(rng, pitch, seconds, ("oo", "oh"), 0.65, 0.3, 2.2, 0.6)
    bubble = [0.6 + 0.4 * math.sin(2 * math.pi * 7 * i / RATE) for i in range(len(voice))]
    return mix.shape(mix.shape(voice, bubble), synth.adsr(seconds - 0.4, 0.2, 0.3, 0.8, 0.4))


def spitter_hiss(rng):
    """The spitter's rasping hiss."""
    seconds = 0.9
    pitch = _pitch_contour(((0, 190), (0.3, 240), (1.0, 160)), seconds)
    voice = _voice(rng, pitch, seconds, ("eh", "aa"), 0.8, 0.9, 3.0)
    return mix.shape(voice, synth.adsr(seconds - 0.2, 0.04, 0.2, 0.7, 0.3))


GROANS = [_groan(v) for v in range(4)]
FOOTSTEPS = [_footstep(v) for v in range(4)]

# Each effect and the peak it is normalised to, so that a click stays quieter than a shot.
EFFECTS = [(f, 0.89) for f in (rifle_shot, pistol_shot, shotgun_shot, sniper_shot, sniper_slow_motion, lmg_shot,
                                          explosion)] + \
          [(f, 0.65) for f in (reload_good, reload_perfect, reload_fail)] + \
          [(f, 0.7) for f in (empty_click, reload_mag_out, reload_mag_in, reload_bolt, reload)] + \
          [(f, 0.75) for f in (impact_flesh, impact_metal)] + \
          [(f, 0.8) for f in GROANS + [zombie_attack, zombie_death, player_hurt]] + \
          [(f, 0.8) for f in (runner_screech, runner_pant, brute_roar)] + [(brute_stomp, 0.6)] + \
          [(f, 0.5) for f in FOOTSTEPS] + \
          [(f, 0.6) for f in (ui_click, ui_back, error_buzz)] + \
          [(f, 0.75) for f in (reward_coin, level_up)] + \
          [(f, 0.7) for f in (lock_break, energy_bought)] + \
          [(f, 0.6) for f in (tutorial_glow, tap_to_continue, hint_shown, story_line)] + \
          [(f, 0.75) for f in (mission_win, mission_lose, star_earned, reward_drop)] + \
          [(f, 0.75) for f in (phone_call, throw_whoosh, molotov_burst, pipe_beep, power_up)] + \
          [(f, 0.75) for f in (rock_crack, gas_hiss, bloater_burst, acid_sizzle, bloater_groan, spitter_hiss)]


def dialog_opened(rng):
    """A mission brief slides open: a soft whoosh under two rising radio blips."""
    whoosh = filters.bandpass(synth.white(0.28, rng), 1800, 1.2)
    out = mix.shape(whoosh, synth.adsr(0.28, 0.08, 0.05, 0.4, 0.12))
    for k, freq in enumerate((987.77, 1318.5)):
        blip = mix.shape(synth.sine(freq, 0.09), synth.decay(0.09, 0.03, 0.001))
        mix.add_at(out, blip, mix.at(0.06 + 0.08 * k), 0.5)
    return out


EFFECTS += [(dialog_opened, 0.55)]


# The campaign map.

def map_node_glow(rng):
    """The frontier mission's node breathing out: a soft, rising shimmer."""
    out = mix.gain(instruments.pad(synth.note_frequency(79), 0.7, rng, warmth=1.5)[0], 0.5)
    shimmer = mix.shape(synth.sine(synth.sweep(1568, 2093, 0.5), 0.5), synth.adsr(0.5, 0.15, 0.1, 0.4, 0.25))
    return mix.add_at(out, mix.gain(shimmer, 0.25), 0)


def map_mission_finished(rng):
    """A mission's node lighting up on the map: a short rising pair of bells."""
    out = instruments.bell(synth.note_frequency(76), 0.5, rng)
    return mix.add_at(out, instruments.bell(synth.note_frequency(83), 0.6, rng), mix.at(0.09), 0.8)


def map_star(rng):
    """A star landing on a node: a bright ping with a little sparkle."""
    out = mix.shape(synth.sine(synth.note_frequency(96), 0.35), synth.decay(0.35, 0.08, 0.002))
    return mix.add_at(out, mix.gain(instruments.pluck(synth.note_frequency(91), 0.25, rng), 0.5), 0)


def map_mission_unlocked(rng):
    """A node's padlock giving way: a rattle, a clack and an opening chord."""
    out = mix.gain(filters.highpass(_burst(rng, 0.04, 2600, 2.0, 0.01), 700), 0.6)
    mix.add_at(out, filters.highpass(_burst(rng, 0.04, 3000, 2.0, 0.01), 800), mix.at(0.12), 0.5)
    mix.add_at(out, instruments.thud(rng, 180, 0.08), mix.at(0.34), 0.5)
    for k, midi in enumerate((72, 76, 79)):
        mix.add_at(out, instruments.bell(synth.note_frequency(midi), 0.6, rng), mix.at(0.4 + 0.05 * k), 0.45)
    return out


def map_switch_hard(rng):
    """The map turning to Hard: a low, menacing brass hit over a falling sweep."""
    out = mix.gain(instruments.brass(synth.note_frequency(45), 0.6, rng), 0.7)
    fall = mix.shape(synth.saw(synth.sweep(440, 110, 0.5), 0.5), synth.adsr(0.5, 0.01, 0.2, 0.5, 0.2))
    return mix.add_at(out, mix.gain(filters.lowpass(fall, 1800), 0.35), 0)


def map_district_change(rng):
    """The map sliding to another district: an airy whoosh."""
    air = filters.bandpass(synth.pink(0.45, rng), 900, 1.2)
    return mix.shape(air, synth.adsr(0.45, 0.18, 0.1, 0.6, 0.2))


EFFECTS += [(f, 0.6) for f in (map_node_glow, map_mission_finished, map_star, map_mission_unlocked,
                               map_switch_hard, map_district_change)]


def shock_wave(rng):
    """A shock wave leaving the defended target: a deep boom that swells outwards under a rushing roar."""
    boom = mix.shape(synth.sine(synth.sweep(90, 38, 0.7), 0.7), synth.decay(0.7, 0.25, 0.001))
    roar = filters.lowpass(synth.brown(0.8, rng), 700)
    out = mix.shape(roar, synth.adsr(0.8, 0.12, 0.2, 0.5, 0.3))
    return mix.add_at(out, boom, 0, 1.0)


def wave_hit(rng):
    """The wave striking a body: a short, dull slap."""
    slap = filters.bandpass(synth.white(0.12, rng), 900, 1.5)
    out = mix.shape(slap, synth.decay(0.12, 0.03, 0.001))
    return mix.add_at(out, instruments.thud(rng, 95, 0.12), 0, 0.7)


def electric_zap(rng):
    """An electric hit or a lightning bolt: a crackling buzz with a sharp snap."""
    buzz = mix.shape(synth.square(synth.sweep(180, 120, 0.25), 0.25, width=0.2), synth.decay(0.25, 0.08, 0.001))
    crackle = mix.shape(filters.highpass(synth.white(0.25, rng), 3000), synth.decay(0.25, 0.05, 0.001))
    out = mix.add_at(mix.gain(buzz, 0.5), crackle, 0, 0.8)
    return mix.add_at(out, mix.shape(synth.white(0.02, rng), synth.decay(0.02, 0.005, 0.001)), 0, 1.0)


def trap_hum(rng):
    """The electric trap's humming loop: mains hum with a faint crackle, one second that repeats."""
    hum = mix.gain(synth.saw(100, 1.0), 0.25)
    mix.add_at(hum, mix.gain(synth.sine(200, 1.0), 0.3), 0)
    crackle = mix.gain(filters.highpass(synth.white(1.0, rng), 4000), 0.06)
    return mix.add_at(hum, crackle, 0)


def trap_close(rng):
    """An electric trap switching off: a falling whine and a click."""
    whine = mix.shape(synth.sine(synth.sweep(900, 120, 0.35), 0.35), synth.adsr(0.35, 0.01, 0.1, 0.6, 0.15))
    return mix.add_at(whine, mix.shape(synth.white(0.015, rng), synth.decay(0.015, 0.004, 0.001)), mix.at(0.3), 0.6)


def frenzy_rage(rng):
    """A frenzy starting: a stim's hiss and a rising growl."""
    hiss = mix.shape(filters.highpass(synth.white(0.4, rng), 2500), synth.adsr(0.4, 0.02, 0.1, 0.5, 0.2))
    growl = mix.shape(synth.saw(synth.sweep(70, 140, 0.6), 0.6), synth.adsr(0.6, 0.1, 0.2, 0.7, 0.2))
    return mix.add_at(mix.gain(hiss, 0.6), filters.lowpass(growl, 900), mix.at(0.1), 0.8)


EFFECTS += [(f, 0.8) for f in (shock_wave, wave_hit, electric_zap, trap_close, frenzy_rage)] + [(trap_hum, 0.5)]


def truck_engine(rng):
    """The convoy truck's diesel idling: a low throbbing growl with a rattle, one second that repeats."""
    growl = mix.gain(filters.lowpass(synth.saw(48, 1.0), 400), 0.5)
    mix.add_at(growl, mix.gain(synth.sine(96, 1.0), 0.25), 0)
    rattle = mix.gain(filters.highpass(synth.white(1.0, rng), 2500), 0.03)
    return mix.add_at(growl, rattle, 0)


EFFECTS += [(truck_engine, 0.5)]


def jet_flyover(rng):
    """The fire strike's gunship passing low overhead: a roar that swells, peaks as it is above and falls away in
    pitch, with the engines' whine riding on it."""
    seconds = 5.0
    roar = filters.bandpass(synth.white(seconds, rng), synth.sweep(700, 260, seconds), 0.8)
    roar = mix.shape(mix.add(roar, mix.gain(filters.lowpass(synth.brown(seconds, rng), 300), 1.5)),
                     synth.adsr(seconds, 1.8, 0.6, 0.7, 2.4))
    whine = mix.shape(synth.sine(synth.sweep(1900, 1100, seconds), seconds), synth.adsr(seconds, 1.9, 0.5, 0.6, 2.4))
    return mix.add(mix.gain(roar, 1.4), mix.gain(whine, 0.12))


EFFECTS += [(jet_flyover, 0.8)]


def heli_rotor(rng):
    """The rescue helicopter's rotor: the blades' chop, five beats a second over the turbine's whine, one second
    that repeats."""
    seconds = 1.0
    chop = mix.gain(filters.lowpass(synth.brown(seconds, rng), 500), 1.2)
    beats = [0.0] * len(chop)
    for beat in range(5):
        pulse = mix.shape(filters.bandpass(synth.white(0.12, rng), 180, 0.9), synth.decay(0.12, 0.05, 0.002))
        mix.add_at(beats, pulse, mix.at(beat * 0.2), 1.0)
    whine = mix.gain(synth.sine(1450, seconds), 0.04)
    return mix.add(mix.add(mix.gain(chop, 0.6), mix.gain(beats, 2.0)), whine)


def rope_drop(rng):
    """The rescue rope thrown from the door: a cloth-and-rope rustle falling away."""
    seconds = 0.9
    air = filters.bandpass(synth.pink(seconds, rng), synth.sweep(1600, 300, seconds), 1.0)
    return mix.shape(air, synth.adsr(seconds, 0.05, 0.2, 0.5, 0.5))


def rope_grab(rng):
    """A gloved hand closing on the rope: a short creak and a slap."""
    slap = mix.shape(filters.bandpass(synth.white(0.08, rng), 900, 1.2), synth.decay(0.08, 0.03, 0.001))
    creak = mix.shape(synth.saw(synth.sweep(220, 160, 0.25), 0.25), synth.adsr(0.25, 0.02, 0.05, 0.4, 0.15))
    return mix.add_at(slap, filters.lowpass(creak, 1200), 0, 0.35)


EFFECTS += [(heli_rotor, 0.5), (rope_drop, 0.7), (rope_grab, 0.75)]
# The heroes' missiles, beam, exploding heads and stabs.

def rocket_launch(rng):
    """A volley leaving the launcher: a hard pop and the rushing hiss of the motors."""
    pop = mix.gain(instruments.thud(rng, 140, 0.15), 0.9)
    hiss = filters.bandpass(synth.white(1.1, rng), synth.sweep(2600, 900, 1.1), 0.9)
    hiss = mix.shape(hiss, synth.adsr(1.1, 0.03, 0.3, 0.5, 0.6))
    return effects.reverb(mix.add(pop, mix.gain(hiss, 1.6)), 0.15, 0.9, 0.9, 4000)


def bomb_whistle(rng):
    """The big bomb falling from high above: a long falling whistle over a low rumble."""
    seconds = 2.2
    whistle = mix.shape(synth.sine(synth.sweep(2400, 520, seconds), seconds), synth.adsr(seconds, 0.3, 0.2, 0.8, 0.3))
    rumble = mix.shape(filters.lowpass(synth.brown(seconds, rng), 220), synth.adsr(seconds, 1.0, 0.2, 0.8, 0.6))
    return mix.add(mix.gain(whistle, 0.5), mix.gain(rumble, 2.0))


def laser_beam(rng):
    """The beam from the sky: a buzzing, wavering hum with a crackle where it burns."""
    seconds = 2.5
    hum = mix.add(synth.saw(synth.vibrato(110, seconds, 7, 0.02, rng), seconds),
                  mix.gain(synth.square(220.5, seconds, width=0.3), 0.4))
    hum = mix.shape(filters.lowpass(hum, 1800), synth.adsr(seconds, 0.08, 0.2, 0.8, 0.5))
    out = mix.gain(hum, 0.6)
    for _ in range(14):
        mix.add_at(out, _burst(rng, 0.05, rng.uniform(2500, 5000), 3.0, 0.008), mix.at(rng.uniform(0.1, 2.2)), 0.5)
    return out


def head_pop(rng):
    """A head bursting: a wet crack and a short blast."""
    crack = _burst(rng, 0.08, 1800, 1.5, 0.012)
    splat = _burst(rng, 0.3, 500, 0.8, 0.06)
    return effects.drive(mix.add(crack, mix.gain(splat, 1.3), mix.gain(instruments.thud(rng, 90, 0.2), 0.8)), 1.5)


def knife_stab(rng):
    """A blade from behind: a quick swish, a metal ring and a thump into flesh."""
    swish = mix.shape(filters.bandpass(synth.white(0.18, rng), synth.sweep(1500, 5000, 0.18), 1.2),
                      synth.adsr(0.18, 0.1, 0.03, 0.3, 0.05))
    ring = mix.shape(synth.sine(3300, 0.25), synth.decay(0.25, 0.05, 0.001))
    out = mix.add(swish, mix.gain(ring, 0.25))
    return mix.add_at(out, mix.gain(_burst(rng, 0.12, 380, 0.9, 0.03), 1.2), mix.at(0.14))


EFFECTS += [(f, 0.75) for f in (rocket_launch, bomb_whistle, laser_beam, head_pop, knife_stab)]


def _riser(rng, seconds, start_hz, end_hz):
    """Filtered noise climbing in pitch: the build-up before a card flares."""
    noise = filters.bandpass(synth.white(seconds, rng), synth.sweep(start_hz, end_hz, seconds), 1.6)
    return mix.shape(noise, synth.adsr(seconds, seconds * 0.8, 0.05, 0.9, 0.1))


def _fanfare(rng, notes, shimmer):
    """A short brass call that lands on a held chord, with bells above it."""
    out = []
    for k, midi in enumerate(notes[:-1]):
        mix.add_at(out, instruments.brass(synth.note_frequency(midi), 0.12, rng), mix.at(0.1 * k), 0.8)
    landing = mix.at(0.1 * (len(notes) - 1))
    for midi in (notes[-1], notes[-1] + 4, notes[-1] + 7):
        mix.add_at(out, instruments.brass(synth.note_frequency(midi), 0.9, rng), landing, 0.6)
    for k, midi in enumerate(shimmer):
        mix.add_at(out, instruments.bell(synth.note_frequency(midi), 0.5, rng), landing + mix.at(0.05 * k), 0.25)
    return mix.fade(effects.reverb(out, 0.3, 1.1, 1.4), 0, 0.3)


def hero_unlock(rng):
    """A new hero joins: a rising sweep into a bright fanfare."""
    out = mix.gain(_riser(rng, 0.6, 400, 3000), 0.4)
    return mix.add_at(out, _fanfare(rng, (60, 64, 67, 72), (84, 88, 91, 96)), mix.at(0.55))


def evolve_start(rng):
    """The spent cards start to drain: a low swell under a climbing hiss."""
    swell = mix.shape(synth.sine(110, 1.4), synth.adsr(1.4, 1.0, 0.1, 0.8, 0.3))
    return mix.add(mix.gain(swell, 0.5), mix.gain(_riser(rng, 1.4, 300, 2400), 0.5))


def evolve_drop(rng):
    """The card bursts: a thump and a bright crack."""
    crack = filters.highpass(_burst(rng, 0.2, 3000, 1.2, 0.05), 800)
    return mix.add(instruments.thud(rng, 70, 0.5), mix.gain(crack, 0.6))


def evolve_end(rng):
    """The new star is gained: a rising chime."""
    return _chime((880.0, 1108.7, 1318.5, 1760.0), 0.9, 0.25)


def ascend_start(rng):
    """Catalysts charge: a shimmering swell, higher than an evolve's."""
    shimmer = mix.shape(mix.add(synth.sine(440, 1.4), mix.gain(synth.sine(443, 1.4), 0.8)),
                        synth.adsr(1.4, 1.0, 0.1, 0.8, 0.3))
    return mix.add(mix.gain(shimmer, 0.35), mix.gain(_riser(rng, 1.4, 600, 4000), 0.45))


def ascend_drop(rng):
    """The catalysts burst: a deep thump under glassy shards."""
    out = instruments.thud(rng, 55, 0.6)
    for k, midi in enumerate((96, 91, 100)):
        mix.add_at(out, instruments.bell(synth.note_frequency(midi), 0.3, rng), mix.at(0.03 * k), 0.3)
    return out


def ascend_end(rng):
    """The star turns ascended: a fanfare a fifth above the evolve's."""
    return _fanfare(rng, (67, 71, 74, 79), (91, 95, 98, 103))


EFFECTS += [(f, 0.75) for f in (hero_unlock, evolve_start, evolve_drop, evolve_end, ascend_start, ascend_drop,
                                ascend_end)]
def item_upgrade_start(rng):
    """An item card flies in: a rising airy sweep with a faint shimmer."""
    sweep = synth.sweep(330, 1320, 0.6)
    tone = mix.shape(synth.triangle(sweep, 0.6), synth.adsr(0.6, 0.2, 0.1, 0.6, 0.2))
    air = mix.shape(filters.bandpass(synth.white(0.6, rng), 2600, 1.4), synth.adsr(0.6, 0.3, 0.1, 0.5, 0.2))
    return mix.add(mix.gain(tone, 0.6), mix.gain(air, 0.3))


def item_upgrade_drop(rng):
    """The card bursts: a deep thump under a bright crackle."""
    out = mix.gain(instruments.thud(rng, 90, 0.3), 0.9)
    crackle = filters.highpass(_burst(rng, 0.2, 2400, 2.0, 0.05), 700)
    return mix.add_at(out, crackle, 0, 0.5)


def item_upgrade_end(rng):
    """The upgraded item appears: three rising bell notes."""
    out = []
    for k, midi in enumerate((79, 83, 86)):
        mix.add_at(out, instruments.bell(synth.note_frequency(midi), 0.6, rng), mix.at(0.09 * k), 0.5)
    return out


EFFECTS += [(f, 0.7) for f in (item_upgrade_start, item_upgrade_drop, item_upgrade_end)]


# Enemies arriving in a mission.

def enemy_spawn(rng):
    """An enemy rising out of the street: the ground cracks open under a low swell, and a hiss climbs as it grows."""
    seconds = 0.9
    crack = mix.add(*[_burst(rng, 0.2, rng.uniform(900, 2600), 2.5, rng.uniform(0.02, 0.05)) for _ in range(4)])
    swell = mix.shape(synth.sine(synth.sweep(55, 95, seconds), seconds), synth.adsr(seconds, 0.15, 0.2, 0.7, 0.4))
    hiss = filters.bandpass(synth.pink(seconds, rng), synth.sweep(600, 3200, seconds), 1.4)
    hiss = mix.shape(hiss, synth.adsr(seconds, 0.45, 0.1, 0.5, 0.3))
    out = mix.add(mix.gain(crack, 0.8), mix.gain(swell, 1.4), mix.gain(hiss, 0.6))
    return effects.reverb(effects.drive(out, 1.4), 0.15, 0.8, 0.7, 3200)


EFFECTS += [(enemy_spawn, 0.7)]


def kamikaze_beep(rng):
    """The kamikaze's vest arming: three fast, rising beeps over its snarl."""
    seconds = 1.0
    pitch = _pitch_contour(((0, 150), (0.5, 230), (1.0, 180)), seconds)
    out = mix.gain(mix.shape(_voice(rng, pitch, seconds, ("eh", "aa"), 0.7, 0.5, 3.0),
                             synth.adsr(seconds - 0.3, 0.05, 0.2, 0.7, 0.3)), 0.6)
    for k in range(3):
        beep = mix.shape(synth.square(1800 + 250 * k, 0.07, width=0.5), synth.decay(0.07, 0.03, 0.001))
        mix.add_at(out, beep, mix.at(0.1 + 0.22 * k), 0.5)
    return out


def shadow_whisper(rng):
    """A shadow slipping away: a breathy hiss that sweeps past like a gust."""
    seconds = 0.9
    air = filters.bandpass(synth.pink(seconds, rng), synth.sweep(600, 3400, seconds), 1.6)
    pitch = _pitch_contour(((0, 210), (1.0, 130)), seconds)
    breath = _voice(rng, pitch, seconds, ("uh", "eh"), 0.4, 1.0, 1.2)
    out = mix.add(mix.gain(air, 0.8), mix.gain(breath, 0.4))
    return effects.reverb(mix.shape(out, synth.adsr(seconds, 0.2, 0.2, 0.6, 0.5)), 0.2, 0.8, 0.9)


def shield_hum(rng):
    """The riot shield lighting up: a rising electric hum with a bright shimmer."""
    seconds = 1.2
    hum = mix.shape(synth.saw(synth.sweep(90, 140, seconds), seconds), synth.adsr(seconds, 0.3, 0.2, 0.8, 0.5))
    shimmer = mix.shape(synth.sine(synth.sweep(880, 1320, seconds), seconds), synth.adsr(seconds, 0.4, 0.2, 0.5, 0.4))
    return mix.add(filters.lowpass(mix.gain(hum, 0.5), 1800), mix.gain(shimmer, 0.25))


def boss_roar(rng):
    """A boss announcing itself: a huge, slow bellow with a rattle under it."""
    seconds = 2.0
    pitch = _pitch_contour(((0, 48), (0.25, 70), (0.7, 62), (1.0, 38)), seconds)
    voice = _voice(rng, pitch, seconds, ("aa", "oh"), 0.7, 0.3, 3.5, 0.8)
    out = mix.shape(voice, synth.adsr(seconds - 0.5, 0.15, 0.3, 0.85, 0.5))
    return effects.reverb(mix.add_at(out, instruments.thud(rng, 55, 0.5), 0, 0.8), 0.25, 0.8, 0.9)


def stun_burst(rng):
    """A stun grenade going off: a sharp crack and a high, ringing whine."""
    crack = mix.shape(synth.white(0.08, rng), synth.decay(0.08, 0.02, 0.001))
    whine = mix.shape(synth.sine(synth.sweep(3200, 2400, 1.0), 1.0), synth.decay(1.0, 0.4, 0.001))
    out = mix.add_at(mix.gain(instruments.thud(rng, 90, 0.3), 0.9), crack, 0, 1.0)
    return mix.add_at(out, mix.gain(whine, 0.3), mix.at(0.03))


EFFECTS += [(f, 0.75) for f in (kamikaze_beep, shadow_whisper, shield_hum, boss_roar, stun_burst)]


# The flyers: the jet packers, the head and the spider.

def _jet(rng, seconds, rumble_hz, level):
    """A jet pack's roar: low noise that breathes, with a rumble under it."""
    roar = filters.lowpass(synth.white(seconds, rng), synth.sweep(2400, 900, seconds), 0.8)
    throb = [0.7 + 0.3 * math.sin(2 * math.pi * 11 * i / RATE) for i in range(synth.samples(seconds))]
    rumble = mix.shape(synth.saw(synth.sweep(rumble_hz, rumble_hz * 0.8, seconds), seconds, 0.3), throb)
    out = mix.add(mix.shape(roar, throb), mix.gain(filters.lowpass(rumble, 400), 0.8))
    return mix.gain(mix.shape(out, synth.adsr(seconds - 0.3, 0.15, 0.2, 0.8, 0.3)), level)


def jetpacker_shout(rng):
    """A jet packer lifting off: a harsh shout over the roar of its pack."""
    seconds = 1.3
    voice = _voice(rng, _pitch_contour(((0, 120), (0.3, 150), (1.0, 95)), seconds), seconds, ("aa", "oh"), 0.6, 0.3,
                   2.4)
    return mix.add(mix.shape(voice, synth.adsr(seconds - 0.3, 0.05, 0.2, 0.7, 0.3)), _jet(rng, seconds, 70, 0.6))


def jetpacker_hit(rng):
    """A shot ringing off a jet pack's tank."""
    return mix.add(impact_metal(rng), mix.gain(_burst(rng, 0.2, 700, 1.2, 0.03), 0.7))


def jetpacker_burst(rng):
    """A falling jet packer's pack going up: a sputter, then a blast."""
    sputter = _jet(rng, 0.5, 90, 0.5)
    out = mix.add_at(sputter, mix.gain(explosion(rng), 0.9), mix.at(0.35))
    return filters.lowpass(out, 6000)


def jetboss_roar(rng):
    """The jet packer boss: a deep bellow over two roaring packs."""
    seconds = 1.8
    voice = _voice(rng, _pitch_contour(((0, 70), (0.4, 92), (1.0, 55)), seconds), seconds, ("oh", "aa"), 0.7, 0.3,
                   2.8, 0.5)
    out = mix.shape(voice, synth.adsr(seconds - 0.4, 0.1, 0.3, 0.8, 0.4))
    return mix.add(out, _jet(rng, seconds, 48, 0.8))


def jetboss_hit(rng):
    """A heavy round denting the boss's launcher plating."""
    return mix.add(mix.gain(impact_metal(rng), 0.8), instruments.thud(rng, 110, 0.25))


def jetboss_death(rng):
    """The boss's last cry as its packs give out."""
    seconds = 2.0
    voice = _voice(rng, _pitch_contour(((0, 110), (0.2, 125), (1.0, 40)), seconds), seconds, ("aa", "uh"), 0.8, 0.4,
                   2.6, 0.5)
    out = mix.shape(voice, synth.adsr(seconds - 0.5, 0.02, 0.3, 0.7, 0.5))
    return mix.add_at(out, _jet(rng, 1.2, 60, 0.5), mix.at(0.2))


def head_wail(rng):
    """The head drifting in: a wavering, bubbling wail."""
    seconds = 1.5
    pitch = _pitch_contour(((0, 220), (0.5, 300), (1.0, 180)), seconds)
    pitch = [p * (1 + 0.08 * math.sin(2 * math.pi * 6 * i / RATE)) for i, p in enumerate(pitch)]
    voice = _voice(rng, pitch, seconds, ("oo", "eh"), 0.4, 0.5, 1.8)
    return effects.reverb(mix.shape(voice, synth.adsr(seconds - 0.3, 0.2, 0.2, 0.8, 0.3)), 0.2, 0.7, 0.8)


def head_hit(rng):
    """A bullet in swollen flesh: a wet slap and a squeal."""
    squeal = _voice(rng, _pitch_contour(((0, 420), (1.0, 300)), 0.3), 0.3, ("eh", "aa"), 0.5, 0.4, 1.6)
    return mix.add(impact_flesh(rng), mix.gain(mix.shape(squeal, synth.decay(0.3, 0.12, 0.002)), 0.5))


def head_death(rng):
    """The head bursting: a shriek cut off by a wet blast."""
    shriek = _voice(rng, _pitch_contour(((0, 320), (1.0, 520)), 0.4), 0.4, ("eh", "aa"), 0.6, 0.5, 2.0)
    return mix.add_at(mix.shape(shriek, synth.decay(0.4, 0.2, 0.002)), bloater_burst(rng), mix.at(0.3))


def spider_chitter(rng):
    """A spider scuttling: fast dry clicks over a hiss."""
    seconds = 0.9
    out = mix.gain(mix.shape(filters.highpass(synth.white(seconds, rng), 2500), synth.decay(seconds, 0.5, 0.05)), 0.2)
    for k in range(18):
        click = _burst(rng, 0.02, rng.uniform(2500, 4200), 4.0, 0.004)
        mix.add_at(out, click, mix.at(k * 0.045 + rng.uniform(0, 0.01)), rng.uniform(0.4, 0.9))
    return out


def spider_hit(rng):
    """A shot cracking a spider's shell."""
    crack = _burst(rng, 0.12, 1800, 2.0, 0.02)
    return mix.add(mix.gain(crack, 1.2), mix.gain(impact_flesh(rng), 0.6))


def spider_death(rng):
    """A spider's death screech before its body pops."""
    seconds = 0.6
    screech = _voice(rng, _pitch_contour(((0, 600), (1.0, 900)), seconds), seconds, ("eh", "aa"), 0.7, 0.8, 2.5)
    return mix.shape(screech, synth.adsr(seconds - 0.2, 0.01, 0.1, 0.6, 0.2))


EFFECTS += [(f, 0.8) for f in (jetpacker_shout, jetpacker_hit, jetpacker_burst, jetboss_roar, jetboss_hit,
                               jetboss_death, head_wail, head_hit, head_death, spider_chitter, spider_hit,
                               spider_death)]


# The shop's crates.

def crate_fly_in(rng):
    """A crate swoops in and lands: a falling whoosh and a wooden thud."""
    whoosh = filters.bandpass(synth.white(0.35, rng), 900, 1.0)
    out = mix.shape(whoosh, synth.adsr(0.35, 0.2, 0.05, 0.3, 0.1))
    thud = mix.shape(synth.sine(synth.sweep(140, 60, 0.18), 0.18), synth.decay(0.18, 0.05, 0.001))
    return mix.add_at(out, thud, mix.at(0.26), 0.9)


def crate_shake(rng):
    """A crate rattling on its own: a loop of wooden knocks, one second long."""
    out = [0.0] * synth.samples(1.0)
    for k in range(8):
        knock = mix.shape(filters.bandpass(synth.white(0.05, rng), 420 + 60 * (k % 3), 2.0),
                          synth.decay(0.05, 0.012, 0.001))
        mix.add_at(out, knock, mix.at(0.02 + 0.125 * k), 0.7 + 0.1 * (k % 2))
    return out


def crate_open(rng):
    """A crate bursts open: a crack, a bright rising chime and a sparkle."""
    crack = mix.shape(filters.bandpass(synth.white(0.12, rng), 2400, 0.8), synth.decay(0.12, 0.03, 0.001))
    out = mix.add_at([0.0] * synth.samples(0.9), crack, 0, 1.0)
    for k, freq in enumerate((783.99, 1046.5, 1567.98)):
        bell = mix.shape(synth.sine(freq, 0.5), synth.decay(0.5, 0.15, 0.001))
        mix.add_at(out, bell, mix.at(0.05 + 0.07 * k), 0.5)
    return out


EFFECTS += [(f, 0.7) for f in (crate_fly_in, crate_shake, crate_open)]


def store_purchase(rng):
    """A store slot bought: a register's two bright dings over the rattle of coins."""
    coins = mix.shape(filters.bandpass(synth.white(0.3, rng), 5200, 1.5), synth.decay(0.3, 0.08, 0.001))
    out = mix.add_at([0.0] * synth.samples(0.7), coins, 0, 0.5)
    for k, freq in enumerate((1318.5, 1975.5)):
        ding = mix.shape(synth.sine(freq, 0.45), synth.decay(0.45, 0.12, 0.001))
        mix.add_at(out, ding, mix.at(0.04 + 0.1 * k), 0.6)
    return out


def store_restock(rng):
    """A store restocked: shelves sliding in, a rising run of three chimes."""
    slide = mix.shape(filters.bandpass(synth.white(0.4, rng), 700, 1.0), synth.adsr(0.4, 0.15, 0.05, 0.4, 0.15))
    out = mix.add_at([0.0] * synth.samples(0.9), slide, 0, 0.6)
    for k, freq in enumerate((659.25, 880.0, 1318.5)):
        chime = mix.shape(synth.sine(freq, 0.35), synth.decay(0.35, 0.1, 0.001))
        mix.add_at(out, chime, mix.at(0.25 + 0.09 * k), 0.55)
    return out


def vip_level_up(rng):
    """A new VIP level: a low swell under a fanfare of four rising bells."""
    swell = mix.shape(synth.saw(110, 1.2), synth.adsr(1.2, 0.4, 0.2, 0.5, 0.5))
    out = mix.gain(filters.lowpass(swell, 900), 0.4)
    for k, midi in enumerate((72, 76, 79, 84)):
        mix.add_at(out, instruments.bell(synth.note_frequency(midi), 0.6, rng), mix.at(0.1 + 0.12 * k), 0.5)
    return effects.reverb(out, 0.08, 0.5, 0.3, 5000)


EFFECTS += [(store_purchase, 0.7), (store_restock, 0.7), (vip_level_up, 0.75)]


# The offers' dialogs.

def offer_show_up(rng):
    """An offer's content appears: a bright upward sweep that lands on a bell."""
    sweep = mix.shape(synth.sine(synth.sweep(660, 1320, 0.22), 0.22), synth.adsr(0.22, 0.02, 0.05, 0.6, 0.1))
    out = mix.add_at([0.0] * synth.samples(0.8), sweep, 0, 0.5)
    mix.add_at(out, instruments.bell(synth.note_frequency(84), 0.5, rng), mix.at(0.18), 0.6)
    return effects.echo(out, 0.09, 0.25, 0.25, 0.25)


def hero_pack_start_up(rng):
    """A hero pack's presentation opens: a deep boom under a rushing swell."""
    boom = mix.shape(filters.lowpass(synth.white(0.9, rng), 240), synth.decay(0.9, 0.25, 0.001))
    rush = mix.shape(filters.bandpass(synth.white(0.7, rng), 1500, 1.1), synth.adsr(0.7, 0.3, 0.1, 0.5, 0.3))
    out = mix.add_at([0.0] * synth.samples(1.0), boom, 0, 0.8)
    return mix.add_at(out, rush, 0, 0.35)


def hero_pack_name(rng):
    """The hero's name lands: two low, firm hits a fifth apart."""
    out = []
    for k, freq in enumerate((130.81, 196.0)):
        hit = mix.shape(synth.saw(freq, 0.35), synth.decay(0.35, 0.1, 0.001))
        mix.add_at(out, filters.lowpass(hit, 1600), mix.at(0.07 * k), 0.6)
    return out


def hero_pack_weapon(rng):
    """A box of the hero's gear pops in: a metallic clank."""
    clank = mix.shape(filters.bandpass(synth.white(0.18, rng), 3200, 2.0), synth.decay(0.18, 0.05, 0.001))
    ring = mix.shape(synth.sine(1760, 0.3), synth.decay(0.3, 0.08, 0.001))
    return mix.add_at(mix.gain(clank, 0.7), ring, mix.at(0.01), 0.35)


def hero_pack_price(rng):
    """The price and the buttons arrive: a rising pair of coin dings."""
    out = []
    for k, freq in enumerate((1174.7, 1568.0)):
        mix.add_at(out, mix.shape(synth.sine(freq, 0.3), synth.decay(0.3, 0.08, 0.001)), mix.at(0.08 * k), 0.6)
    return out


EFFECTS += [(offer_show_up, 0.7), (hero_pack_start_up, 0.8), (hero_pack_name, 0.7), (hero_pack_weapon, 0.65),
            (hero_pack_price, 0.65)]


def versus_countdown(rng):
    """A second of the versus start's countdown: a deep drum hit under a short bright bell."""
    drum = mix.shape(synth.sine(synth.sweep(160, 70, 0.35), 0.35), synth.decay(0.35, 0.09, 0.002))
    bell = mix.shape(synth.sine(880, 0.3), synth.decay(0.3, 0.07, 0.001))
    return mix.add_at(mix.gain(drum, 0.9), filters.lowpass(bell, 5000), 0, 0.45)


EFFECTS += [(versus_countdown, 0.75)]


def versus_dogtag_used(rng):
    """A hero's dog tag is spent: a light metal tag clinks and its chain rattles off."""
    clink = mix.shape(filters.bandpass(synth.white(0.12, rng), 4200, 3.0), synth.decay(0.12, 0.03, 0.001))
    ring = mix.shape(synth.sine(2637, 0.35), synth.decay(0.35, 0.09, 0.001))
    chain = mix.shape(filters.bandpass(synth.white(0.2, rng), 6000, 1.5), synth.decay(0.2, 0.06, 0.001))
    out = mix.add_at(mix.gain(clink, 0.7), ring, mix.at(0.005), 0.3)
    return mix.add_at(out, chain, mix.at(0.06), 0.25)


EFFECTS += [(versus_dogtag_used, 0.6)]
