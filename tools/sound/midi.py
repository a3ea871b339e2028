"""Just enough of the MIDI file format to read what abc2midi writes and to write one voice."""

import struct
from dataclasses import dataclass, field

NOTE_OFF, NOTE_ON, CONTROL, PROGRAM, META = 0x80, 0x90, 0xB0, 0xC0, 0xFF
TEMPO, METRE, END = 0x51, 0x58, 0x2F


@dataclass
class Note:
    start: float  # seconds
    end: float
    pitch: int
    velocity: int


@dataclass
class Voice:
    program: int = 0
    controls: dict = field(default_factory=dict)
    notes: list = field(default_factory=list)


def _number(stream):
    value = 0
    while (byte := next(stream)) & 0x80:
        value = (value | byte & 0x7F) << 7
    return value | byte


def _events(track):
    """Yields (tick, kind, data). abc2midi uses no running status."""
    stream, tick, kind = iter(track), 0, None
    while kind != (META, END):
        tick += _number(stream)
        status = next(stream)
        if status == META:
            kind, size = (META, next(stream)), _number(stream)
        else:
            kind = status & 0xF0
            size = 1 if kind == PROGRAM else 2
        yield tick, kind, bytes(next(stream) for _ in range(size))


def read(data):
    """The voices of a score with one tempo and one metre, and the seconds in a bar."""
    division, at, voices = int.from_bytes(data[12:14], "big"), 14, []
    while at < len(data):
        end = at + 8 + int.from_bytes(data[at + 4:at + 8], "big")
        voice, sounding = Voice(), {}
        for tick, kind, values in _events(data[at + 8:end]):
            if kind == (META, TEMPO):
                quarter = int.from_bytes(values, "big") / 1e6
            elif kind == (META, METRE):
                quarters = 4 * values[0] / 2 ** values[1]
            elif kind == PROGRAM:
                voice.program = values[0]
            elif kind == CONTROL:
                voice.controls[values[0]] = values[1]
            elif kind == NOTE_ON:
                sounding[values[0]] = tick / division * quarter, values[1]
            elif kind == NOTE_OFF:
                start, velocity = sounding.pop(values[0])
                voice.notes.append(Note(start, tick / division * quarter, values[0], velocity))
        if voice.notes:
            voices.append(voice)
        at = end
    return voices, quarters * quarter


def write(messages, length):
    """A file of `length` seconds from (seconds, *bytes) messages."""
    track, now = bytearray(), 0
    for seconds, *message in sorted(messages, key=lambda m: m[0]) + [(length, META, END, 0)]:
        wait = round(seconds * 1000) - now
        now += wait
        track += bytes([wait >> shift & 0x7F | 0x80 for shift in (14, 7) if wait >> shift])
        track += bytes([wait & 0x7F, *message])
    # 500 ticks to the quarter at the default tempo make a tick one millisecond.
    return struct.pack(">4sIHHH4sI", b"MThd", 6, 0, 1, 500, b"MTrk", len(track)) + track
