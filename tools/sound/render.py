#!/usr/bin/env python3
"""Renders the named clips, or all of them, into resources/audio and measures the Ogg files."""

import sys
from pathlib import Path

import audio
import effects
import music

HERE = Path(__file__).resolve().parent
OUTPUT = HERE.parents[1] / "resources" / "audio"
SCORES = {score.stem: score for score in sorted((HERE / "scores").glob("*.abc"))}
JINGLES = {"Victory": -18}  # scores that are effects, and their loudness in LUFS
MUSIC_LOUDNESS = -24
CEILING = -3  # dB below full scale


def render_music(name):
    path = OUTPUT / "Music" / f"{name}.ogg"
    clip = music.loop(SCORES[name])
    factor = audio.gain(MUSIC_LOUDNESS - audio.loudness(clip, 2))
    audio.write_ogg(path, audio.scaled(clip, factor), 2)
    heard = audio.read(path, 2)
    step, nearby = audio.seam(heard)
    if len(heard) != len(clip) or step > nearby:
        raise SystemExit(f"{path} does not loop cleanly")
    report(name, heard, 2, audio.loudness(heard, 2), f"{step:.4f} / {nearby:.4f}")


def render_effect(name, clip, loudness):
    path = OUTPUT / "Effects" / f"{name}.ogg"
    audio.write_ogg(path, audio.scaled(clip, audio.gain(loudness - audio.burst_loudness(clip))), 1)
    heard = audio.read(path, 1)
    report(name, heard, 1, audio.burst_loudness(heard), "")


def report(name, clip, channels, loudness, seam):
    peak = audio.decibels(audio.peak(clip))
    if peak > CEILING:
        raise SystemExit(f"{name} peaks at {peak:.1f} dB, above {CEILING} dB")
    seconds = len(clip) / channels / audio.RATE
    print(f"| {name} | {seconds:.2f} | {loudness:.1f} | {peak:.1f} | {seam} |", flush=True)


def main(names):
    for name in names or [*SCORES, *effects.EFFECTS]:
        if name in JINGLES:
            render_effect(name, music.jingle(SCORES[name]), JINGLES[name])
        elif name in SCORES:
            render_music(name)
        elif name in effects.EFFECTS:
            render_effect(name, effects.make(name), effects.EFFECTS[name][0])
        else:
            raise SystemExit(f"no score or effect is named {name}")


if __name__ == "__main__":
    main(sys.argv[1:])
