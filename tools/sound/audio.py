"""Reading, writing and measuring sound. A clip is a flat array of interleaved floats."""

import math
import subprocess
from array import array
from operator import mul

RATE = 44100


def run(*command, data=None):
    done = subprocess.run([str(word) for word in command], input=data, capture_output=True)
    if done.returncode:
        raise SystemExit(f"{command[0]} failed: {done.stderr.decode()}")
    return done.stdout


def gain(decibels):
    return 10 ** (decibels / 20)


def decibels(ratio):
    return 20 * math.log10(max(ratio, 1e-9))


def scaled(clip, factor):
    return array("f", (sample * factor for sample in clip))


def peak(clip):
    return max(max(clip), -min(clip))


def raw_format(channels):
    return "-t", "f32", "-r", RATE, "-c", channels


def filtered(clip, channels, effects):
    """The clip after a chain of sox effects."""
    raw = raw_format(channels)
    return array("f", run("sox", *raw, "-", *raw, "-", *effects.split(), data=bytes(clip)))


def read(path, channels):
    return array("f", run("sox", path, *raw_format(channels), "-"))


def write_ogg(path, clip, channels):
    """With no dither and a fixed stream serial, the same clip always gives the same file."""
    pcm = run("sox", "-D", *raw_format(channels), "-", "-t", "s16", "-", data=bytes(clip))
    path.parent.mkdir(parents=True, exist_ok=True)
    run("oggenc", "-Q", "-r", "-C", channels, "-R", RATE, "-q", 5, "-s", 1, "-o", path, "-",
        data=pcm)


def _powers(clip, channels, span):
    """K-weighted power in windows of `span` times 50 ms. Mono counts as on both speakers."""
    weighted = filtered(clip, channels, "highpass 38 0.5q treble 4 1682 0.707q pad 0 0.2")
    hop = RATE // 20 * channels
    hops = (weighted[at:at + hop] for at in range(0, len(weighted), hop))
    powers = [2 * sum(map(mul, part, part)) / hop for part in hops]
    return [sum(powers[at:at + span]) / span for at in range(len(powers) - span + 1)]


def _lufs(powers):
    return 10 * math.log10(sum(powers) / len(powers)) - 0.691


def loudness(clip, channels):
    """Loudness over the whole clip in LUFS, leaving out its rests."""
    powers = _powers(clip, channels, 8)
    gate = sum(powers) / len(powers) / 10
    return _lufs([power for power in powers if power > gate])


def burst_loudness(clip):
    """Loudness of a mono clip's loudest 200 ms, about what the ear makes of a short sound."""
    return _lufs([max(_powers(clip, 1, 4))])


def seam(clip):
    """A stereo loop's step from its last frame to its first, and its largest within 50 ms."""
    reach = RATE // 20 * 2
    joined = clip[-reach:] + clip[:reach]
    steps = [abs(after - before) for before, after in zip(joined, joined[2:])]
    return max(steps[reach - 2:reach]), max(steps[:reach - 2] + steps[reach:])
