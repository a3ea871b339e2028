"""The effects, built from three materials: wood, paper and a gull's voice."""

import math
import random
from array import array

import audio
from audio import RATE

# A small block's modes: frequency as a multiple of the lowest, and strength.
WOOD_MODES = ((1, 1), (1.58, 0.45), (2.57, 0.35), (4.1, 0.16), (6.3, 0.06))


def _times(length):
    return (index / RATE for index in range(round(length * RATE)))


def _unit(samples):
    return audio.scaled(samples, 1 / audio.peak(samples))


def _arch(position, crest):
    """Rises smoothly from 0 to 1 at `crest`, and is 0 again at position 1."""
    side = position / crest if position < crest else (1 - position) / (1 - crest)
    return math.sin(side * math.pi / 2) ** 2


def mix(*layers):
    """Layers of (start in seconds, strength, samples), summed."""
    total = array("f")
    for start, strength, samples in layers:
        first = round(start * RATE)
        total.extend([0] * (first + len(samples) - len(total)))
        for index, sample in enumerate(samples, first):
            total[index] += strength * sample
    return total


def paper(length, low, high, crest=0.3, crinkle=0.3):
    """A rustle: noise in a band that glides from `low` to `high` Hz, roughened by tiny creases."""
    chance = random.Random(f"{length} {low} {high}")
    samples, below, band, crease, soft = [], 0, 0, 0, 0
    for time in _times(length):
        position = time / length
        if chance.random() < 140 / RATE:
            crease = chance.random() * 6 * crinkle
        crease *= 0.993
        tuning = 2 * math.sin(math.pi * low * (high / low) ** position / RATE)
        below += tuning * band
        band += tuning * (chance.gauss(0, 1 + crease) - below - band)
        soft += 0.45 * (band - soft)
        samples.append(soft * _arch(position, crest))
    return _unit(samples)


def wood(pitch, ring):
    """A knock with a padded beater; `ring` is the lowest mode's decay time in seconds."""
    modes = [(1 - math.exp(-time / 0.0008)) *
             sum(strength * math.exp(-time * ratio ** 0.7 / ring) *
                 math.sin(math.tau * pitch * ratio * time) for ratio, strength in WOOD_MODES)
             for time in _times(ring * 8)]
    return mix((0, 1, _unit(modes)), (0, 0.25, paper(0.014, pitch * 4, pitch * 3, 0.15)))


def gull(length, pitch):
    """One cry: a nasal tone that leaps up to `pitch`, then sags and turns hoarse."""
    chance = random.Random(pitch)
    samples, phase, waver = [], 0, 0
    for time in _times(length):
        position = time / length
        waver += 0.01 * (chance.gauss(0, 0.16) - waver)
        contour = (1 - 0.35 * math.exp(-time / 0.018)) * (1 - 0.3 * position ** 1.6)
        frequency = pitch * (contour + waver)
        phase += math.tau * frequency / RATE
        throat = 2900 - 1100 * position
        tone = sum(math.sin(partial * phase) / (1 + ((partial * frequency - throat) / 900) ** 2)
                   / partial for partial in range(1, 7))
        rasp = 1 + 0.45 * position * math.sin(math.tau * 78 * time)
        samples.append(tone * rasp * _arch(position, 0.2) ** 0.6)
    return _unit(samples)


def wings(gaps, strengths):
    """Wing beats, each a push of air and a brush of feathers."""
    layers, start = [], 0
    for beat, (gap, strength) in enumerate(zip(gaps, strengths)):
        layers += [(start, strength, paper(0.15, 620 + 15 * beat, 280, 0.35, 0)),
                   (start + 0.02, strength * 0.3, paper(0.11, 2300 + 70 * beat, 1400))]
        start += gap
    return mix(*layers)


# name: (loudness in LUFS, recipe). The more often an effect is heard, the quieter it is.
EFFECTS = {
    "BoxClose": (-21, lambda: mix(
        (0, 0.2, paper(0.3, 1300, 450, 0.75)), (0.26, 1, wood(165, 0.045)),
        (0.275, 0.5, wood(280, 0.03)), (0.36, 0.3, wood(880, 0.01)))),
    "BoxOpen": (-21, lambda: mix(
        (0, 0.7, wood(830, 0.012)), (0.07, 0.8, wood(247, 0.035)),
        (0.1, 0.5, paper(0.5, 450, 1900, 0.5)), (0.56, 0.45, wood(370, 0.03)))),
    # No pitch and no sharp attack: nothing for the ear to catch on the hundredth time.
    "CardDrag": (-29, lambda: mix(
        (0, 1, paper(0.1, 750, 1300, 0.2, 0.1)), (0, 0.6, paper(0.05, 340, 280, 0.2, 0)))),
    "ButtonPress": (-24, lambda: mix((0, 1, wood(587, 0.02)), (0.045, 0.25, wood(880, 0.011)))),
    "CardFlip": (-24, lambda: mix(
        (0, 0.6, paper(0.16, 900, 3200, 0.75)), (0.14, 1, paper(0.05, 2000, 900, 0.12)),
        (0.15, 0.35, wood(330, 0.012)))),
    "Menu": (-23, lambda: mix(
        (0, 0.3, paper(0.22, 1000, 2100)), (0.01, 0.8, wood(440, 0.035)),
        (0.1, 1, wood(587, 0.045)))),
    "FlyingPaper": (-23, lambda: mix(
        (0, 0.7, paper(0.95, 500, 1500, 0.45, 0.1)),
        *((0.08 + 0.085 * sheet, 0.8 * _arch((sheet + 1) / 10, 0.4),
           paper(0.12, 1700 + 430 * (sheet % 3) + 40 * sheet, 2800, 0.3, 0.7))
          for sheet in range(9)))),
    "BirdReturn": (-23, lambda: mix(
        (0, 1, wings((0.25, 0.22, 0.18, 0.14, 0.12, 0), (0.3, 0.45, 0.7, 1, 0.9, 0.6))),
        (1.08, 0.4, wood(520, 0.012)), (1.15, 0.3, wood(470, 0.012)))),
    "BirdReturnCall": (-23, lambda: mix(
        (0, 1, gull(0.42, 1240)), (0.52, 0.7, gull(0.2, 1170)), (0.78, 0.5, gull(0.24, 1100)))),
    "BirdFlyAway": (-23, lambda: mix(
        (0, 0.35, wood(490, 0.01)),
        (0.02, 1, wings((0.13, 0.15, 0.18, 0.21, 0.24, 0), (1, 0.95, 0.75, 0.5, 0.3, 0.15))),
        (0.7, 0.1, gull(0.34, 1200)))),
    "CardDrop": (-26, lambda: mix(
        (0, 1, wood(262, 0.02)), (0, 0.5, paper(0.07, 1300, 600, 0.1)))),
    "CardFail": (-24, lambda: mix((0, 1, wood(294, 0.026)), (0.13, 0.9, wood(220, 0.04)))),
}


def make(name):
    """An effect in a small room, starting and ending in silence."""
    dry = audio.scaled(_unit(EFFECTS[name][1]()), 0.25)
    return audio.filtered(dry, 1, "pad 0.004 0.12 highpass 90 reverb 18 70 25 0 0 -9 channels 1 "
                                  "reverse fade h 0.1 reverse")
