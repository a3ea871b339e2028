"""Plays a score: each voice is performed and recorded alone, then set to its level in the mix."""

import math
import random
import re
import tempfile
from array import array
from operator import add
from pathlib import Path

import audio
import midi

SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
ROOM = {"room-size": 0.68, "damp": 0.45, "width": 0.8, "level": 0.7}
EXPRESSION, PEDAL, REVERB = 11, 64, 91  # MIDI controllers
BOWED_OR_BLOWN = {21, 42, 49, 70, 71, 73, 74, 79}  # programs that can swell within a note
LEAD_IN = 0.03  # seconds; keeps the first attack clear of the loop's seam
TAIL = 6  # seconds for the last chord and the room to die away


def perform(voice, bar, bars, chance):
    """A voice's messages as a player would give them: a little uneven, and in phrases."""
    messages = [(0, midi.PROGRAM, voice.program), (0, midi.CONTROL, REVERB, 70)]
    messages += [(0, midi.CONTROL, *control) for control in voice.controls.items()]
    for note in voice.notes:
        start = LEAD_IN + note.start + chance.uniform(-0.007, 0.007)
        end = LEAD_IN + note.end - 0.016
        arch = math.sin(math.pi * (note.start / (4 * bar) % 1))  # over four bars
        even = 34 + 0.55 * note.velocity  # abc2midi leans too hard on the strong beats
        velocity = round(even * (0.92 + 0.12 * arch) + chance.uniform(-3, 3))
        messages += [(start, midi.NOTE_ON, note.pitch, velocity),
                     (end, midi.NOTE_OFF, note.pitch, 0)]
        if voice.program in BOWED_OR_BLOWN and end - start > 0.7:
            for step in range(33):
                swell = round(104 + 14 * math.sin(1.25 * math.pi * step / 32))
                moment = start + (end - start) * step / 32
                messages.append((moment, midi.CONTROL, EXPRESSION, swell))
    if PEDAL in voice.controls:
        for line in range(1, bars + 1):
            messages.append((LEAD_IN + line * bar - 0.01, midi.CONTROL, PEDAL, 0))
            messages.append((LEAD_IN + line * bar + 0.05, midi.CONTROL, PEDAL, 127))
    return messages


def record(messages, length, folder):
    (folder / "voice.mid").write_bytes(midi.write(messages, length))
    room = [f"-osynth.reverb.{key}={value}" for key, value in ROOM.items()]
    audio.run("fluidsynth", "-niq", "-C0", "-g0.4", f"-r{audio.RATE}", "-Ofloat", *room,
              "-osynth.dynamic-sample-loading=1", "-F", folder / "voice.wav",
              SOUND_FONT, folder / "voice.mid")
    return audio.read(folder / "voice.wav", 2)[:2 * round(length * audio.RATE)]


def play(score):
    """A score in stereo with its tail, and the number of samples before the tail."""
    levels = re.findall(r"^V:.*% (-?\d+) dB$", score.read_text(), re.MULTILINE)
    chance = random.Random(score.stem)
    with tempfile.TemporaryDirectory() as name:
        folder = Path(name)
        log = audio.run("abc2midi", score, "-o", folder / "score.mid").decode()
        if "Error" in log or "Warning" in log:
            raise SystemExit(f"{score}: {log}")
        voices, bar = midi.read((folder / "score.mid").read_bytes())
        if len(levels) != len(voices):
            raise SystemExit(f"{score}: every V: line must end with a level, such as '% -3 dB'")
        bars = math.ceil(max(note.end for voice in voices for note in voice.notes) / bar - 0.01)
        stems = []
        for voice, level in zip(voices, levels):
            stem = record(perform(voice, bar, bars, chance), bars * bar + TAIL, folder)
            stems.append(audio.scaled(stem, audio.gain(int(level) - 30 - audio.loudness(stem, 2))))
    mix = array("f", map(sum, zip(*stems)))
    return audio.filtered(mix, 2, "highpass 40 treble -2 5000"), 2 * round(bars * bar * audio.RATE)


def loop(score):
    """The score with its tail folded onto its start, so that the end rings on into it."""
    mix, length = play(score)
    tail = mix[length:]
    return array("f", map(add, mix, tail)) + mix[len(tail):length]


def jingle(score):
    """The score once, in mono, fading a second after its last bar."""
    mix, length = play(score)
    seconds = length / 2 / audio.RATE + 1
    return audio.filtered(array("f", map(add, mix[::2], mix[1::2])), 1, f"fade h 0 {seconds} 1.2")
