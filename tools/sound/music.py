"""The two music loops: a calm menu theme and a tense battle loop, each about thirty seconds and seamless."""

import instruments
import song

# (bass root, chord tones) as MIDI notes.
_MENU_CHORDS = ((45, (57, 60, 64, 67)), (41, (53, 57, 60, 64)), (36, (55, 59, 60, 64)), (43, (55, 59, 62, 64)))
_MENU_MELODY = (
    ((0, 76, 1.5), (1.5, 74, 0.5), (2, 72, 1), (3, 69, 1)),
    ((0, 72, 1.5), (1.5, 69, 0.5), (2, 67, 2)),
    ((0, 76, 1), (1, 79, 1), (2, 76, 1), (3, 74, 1)),
    ((0, 74, 2), (2, 71, 1), (3, 72, 1)),
)


def _drum_kit(rng, variants=3):
    return {name: [make(rng) for _ in range(variants)] for name, make in (
        ("kick", instruments.kick), ("snare", instruments.snare), ("clap", instruments.clap),
        ("hat", instruments.hat), ("open", lambda r: instruments.hat(r, True)))}


def menu_theme(rng):
    tune = song.Song(96, 12, rng)
    kit = _drum_kit(rng)
    for bar in range(12):
        root, chord = _MENU_CHORDS[bar % 4]
        tune.place(bar, 0, tune.chord(instruments.pad, chord, 4), level=0.55, send=0.5)
        arp = chord + (chord[1] + 12,)
        for step in range(8):
            position = -0.5 if step % 2 == 0 else 0.5
            tune.place(bar, step * 0.5, tune.note(instruments.pluck, arp[(step * 3) % 5] + 12, 0.5),
                       position, 0.16, send=0.4)
        for beat, length, interval in ((0, 1.5, 0), (1.5, 1, 0), (2.5, 1.5, 7)):
            tune.place(bar, beat, tune.note(instruments.bass, root + interval, length), level=0.45, send=0.05)
        if bar >= 4:
            for beat, midi, length in _MENU_MELODY[bar % 4]:
                tune.place(bar, beat, tune.note(instruments.bell, midi, length), 0.2, 0.32, send=0.6)
        _menu_drums(tune, kit, bar)
    return tune.render(2.2)


def _menu_drums(tune, kit, bar):
    full = bar >= 2
    for step in range(8):
        accent = 0.09 if step % 2 == 0 else 0.05
        tune.place(bar, step * 0.5, kit["hat"][step % 3], 0.35, accent, send=0.1)
    if not full:
        return
    for beat in (0, 2.5) if bar % 2 else (0, 2):
        tune.place(bar, beat, kit["kick"][0], level=0.5, send=0.0)
    for beat in (1, 3):
        tune.place(bar, beat, kit["clap"][beat % 3], -0.15, 0.18, send=0.35)


# (bass root, chord tones, third and seventh above the root for the ostinato).
_BATTLE_CHORDS = ((38, (62, 65, 69), 3, 10), (34, (58, 62, 65), 4, 11), (36, (60, 64, 67), 4, 10),
                  (33, (61, 64, 69), 4, 10))
_OSTINATO = (0, 12, 7, 12, "third", 12, 7, "seventh")


def battle_loop(rng):
    tune = song.Song(128, 16, rng)
    kit = _drum_kit(rng)
    for bar in range(16):
        root, chord, third, seventh = _BATTLE_CHORDS[(bar // 2) % 4]
        steps = {"third": third, "seventh": seventh}
        for step in range(8):
            octave = 12 if step in (3, 7) else 0
            tune.place(bar, step * 0.5, tune.note(instruments.drive_bass, root + octave, 0.45), level=0.45, send=0.0)
        for beat in (0.5, 1.5, 3) if bar % 2 == 0 else (0.5, 2, 2.5):
            tune.place(bar, beat, tune.chord(instruments.brass, chord, 0.3), level=0.22, send=0.3)
        for step in range(16):
            interval = steps.get(_OSTINATO[step % 8], _OSTINATO[step % 8])
            position = 0.45 if step % 2 else -0.45
            tune.place(bar, step * 0.25, tune.note(instruments.pluck, root + 24 + interval, 0.25), position, 0.13,
                       send=0.25)
        if bar >= 8:
            tune.place(bar, 0, tune.note(instruments.pad, chord[-1] + 12, 4), level=0.35, send=0.5)
        _battle_drums(tune, kit, bar)
    return tune.render(1.4)


def _battle_drums(tune, kit, bar):
    for beat in range(4):
        tune.place(bar, beat, kit["kick"][beat % 2], level=0.75, send=0.0)
    for beat in (1, 3):
        tune.place(bar, beat, kit["snare"][beat % 3], level=0.45, send=0.25)
    for step in range(16):
        tune.place(bar, step * 0.25, kit["hat"][step % 3], 0.3, 0.09 if step % 4 == 2 else 0.045, send=0.05)
    tune.place(bar, 1.5, kit["open"][bar % 3], -0.3, 0.07, send=0.1)
    if bar % 8 == 7:
        for k, beat in enumerate((3, 3.25, 3.5, 3.75)):
            tune.place(bar, beat, kit["snare"][k % 3], 0.3 - 0.2 * k, 0.25 + 0.06 * k, send=0.3)


MUSIC = [menu_theme, battle_loop]
