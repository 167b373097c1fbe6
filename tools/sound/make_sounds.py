#!/usr/bin/env python3
"""Writes every sound effect and music loop of the game as WAV files into OUT/sound/."""

import argparse
import multiprocessing
import pathlib
import random
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))

import filters  # noqa: E402
import mix  # noqa: E402
import music  # noqa: E402
import sfx  # noqa: E402
import wavfile  # noqa: E402

_SEED = 20261228


def _rng(name):
    # One seed a sound, so that changing one recipe leaves the others' bytes alone.
    return random.Random(f"{_SEED}:{name}")


def _recipes():
    """Every sound by name: (recipe, peak level), with no level for music."""
    table = {recipe.__name__: (recipe, None) for recipe in music.MUSIC}
    table.update((recipe.__name__, (recipe, level)) for recipe, level in sfx.EFFECTS)
    return table


def _make(job):
    name, folder = job
    recipe, level = _recipes()[name]
    if level is None:
        wavfile.write(folder / f"{name}.wav", *recipe(_rng(name)))
        return name
    # A gentle high-pass removes any offset left by drive or a lopsided thump, so that tails settle at zero.
    signal = mix.normalize(filters.one_pole_highpass(recipe(_rng(name)), 25.0), level)
    signal = mix.fade(mix.trim_tail(signal), 0.0005, 0.01)
    wavfile.write(folder / f"{name}.wav", signal)
    return name


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", required=True, type=pathlib.Path, help="output folder; sounds go to OUT/sound/")
    parser.add_argument("--jobs", type=int, default=3, help="worker processes")
    parser.add_argument("names", nargs="*", help="only these sounds (default: all)")
    args = parser.parse_args()
    folder = args.out / "sound"
    folder.mkdir(parents=True, exist_ok=True)
    # The two music loops are the longest jobs; starting them first keeps the workers evenly busy.
    unknown = set(args.names) - set(_recipes())
    if unknown:
        parser.error(f"no such sound: {', '.join(sorted(unknown))}")
    jobs = [(name, folder) for name in _recipes() if not args.names or name in args.names]
    with multiprocessing.Pool(max(1, args.jobs)) as pool:
        for name in pool.imap_unordered(_make, jobs):
            print(f"sound/{name}.wav")


if __name__ == "__main__":
    main()
