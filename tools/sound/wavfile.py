"""Writes and reads 16-bit PCM WAV files."""

import array
import sys
import wave

from synth import RATE


def _to_pcm(channels):
    interleaved = channels[0] if len(channels) == 1 else [x for frame in zip(*channels) for x in frame]
    frames = array.array("h", [round(max(-1.0, min(1.0, x)) * 32767) for x in interleaved])
    if sys.byteorder == "big":
        frames.byteswap()
    return frames.tobytes()


def write(path, *channels, rate=RATE):
    """One list a channel, all of the same length; values are clamped to -1..1."""
    with wave.open(str(path), "wb") as out:
        out.setnchannels(len(channels))
        out.setsampwidth(2)
        out.setframerate(rate)
        out.writeframes(_to_pcm(channels))


def read(path):
    """Returns (rate, [channel lists of floats])."""
    with wave.open(str(path), "rb") as src:
        count, width, rate = src.getnchannels(), src.getsampwidth(), src.getframerate()
        if width != 2:
            raise ValueError(f"{path}: {8 * width}-bit samples, expected 16-bit")
        frames = array.array("h", src.readframes(src.getnframes()))
    if sys.byteorder == "big":
        frames.byteswap()
    return rate, [[v / 32767 for v in frames[c::count]] for c in range(count)]
