"""A stereo loop under construction: notes and drum hits placed on a beat grid, a shared reverb send, and a render
that folds the tails past the end back onto the start so that the loop plays on without a seam."""

import effects
import mix
import synth


class Song:
    def __init__(self, bpm, bars, rng):
        self.beat = 60.0 / bpm
        self.bars = bars
        self.rng = rng
        self.length = synth.samples(bars * 4 * self.beat)
        self._dry = ([], [])
        self._send = ([], [])
        self._cache = {}

    def place(self, bar, beat, sound, position=0.0, level=1.0, send=0.2):
        """Adds a mono signal, or a (left, right) pair, at a bar and beat; `send` feeds the reverb."""
        offset = synth.samples((bar * 4 + beat) * self.beat)
        left, right = sound if isinstance(sound, tuple) else mix.pan(sound, position)
        for channel, part in enumerate((left, right)):
            part = mix.gain(part, level)
            mix.add_at(self._dry[channel], part, offset)
            if send:
                mix.add_at(self._send[channel], part, offset, send)

    def note(self, voice, midi, beats, **placement):
        """A voice from `instruments`, rendered once per pitch and length and reused."""
        key = (voice.__name__, midi, beats)
        if key not in self._cache:
            self._cache[key] = voice(synth.note_frequency(midi), beats * self.beat, self.rng)
        return self._cache[key]

    def chord(self, voice, midis, beats):
        """Several notes of one voice summed once, so that a repeated chord costs one placement."""
        key = (voice.__name__, tuple(midis), beats)
        if key not in self._cache:
            parts = [self.note(voice, midi, beats) for midi in midis]
            if isinstance(parts[0], tuple):
                self._cache[key] = (mix.add(*(p[0] for p in parts)), mix.add(*(p[1] for p in parts)))
            else:
                self._cache[key] = mix.add(*parts)
        return self._cache[key]

    def render(self, reverb_seconds=1.8):
        channels = []
        for channel in range(2):
            wet = effects.reverb_wet(self._send[channel], 1.3, reverb_seconds, 3500, spread=23 * channel)
            channels.append(mix.wrap_loop(mix.add(self._dry[channel], wet), self.length))
        scale = 0.85 / max(mix.peak(c) for c in channels)
        return [mix.gain(c, scale) for c in channels]
