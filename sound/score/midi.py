"""A small Standard MIDI File (type 1) writer.

Times are given in beats (quarter notes) as floats; they are quantised to
TICKS per beat when the file is written.
"""

import struct

TICKS = 480


def _varlen(value):
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.append(0x80 | (value & 0x7F))
        value >>= 7
    return bytes(reversed(out))


class Track:
    def __init__(self, name, channel, program=None, volume=100, pan=64,
                 reverb=40, chorus=0, bank=0, controls=True):
        self.name = name
        self.channel = channel
        self.events = []  # (tick, order, bytes)
        self._meta(0, 0x03, name.encode("ascii"))
        if not controls:
            return
        if bank:
            self._cc(0, 0, bank)
        if program is not None:
            self.events.append((0, 1, bytes([0xC0 | channel, program])))
        self._cc(0, 7, volume)
        self._cc(0, 10, pan)
        self._cc(0, 91, reverb)
        self._cc(0, 93, chorus)

    def _meta(self, tick, kind, data):
        self.events.append((tick, 0, bytes([0xFF, kind]) + _varlen(len(data)) + data))

    def _cc(self, tick, number, value):
        self.events.append((tick, 1, bytes([0xB0 | self.channel, number, value])))

    def note(self, beat, length, pitch, velocity):
        if not 0 <= pitch <= 127:
            return
        start = round(beat * TICKS)
        end = max(start + 1, round((beat + length) * TICKS))
        velocity = max(1, min(127, int(velocity)))
        # Note-offs sort before note-ons at the same tick so repeated notes retrigger.
        self.events.append((start, 3, bytes([0x90 | self.channel, pitch, velocity])))
        self.events.append((end, 2, bytes([0x80 | self.channel, pitch, 0])))

    def encode(self, end_tick):
        body = bytearray()
        last = 0
        for tick, _, data in sorted(self.events, key=lambda e: (e[0], e[1])):
            body += _varlen(tick - last) + data
            last = tick
        body += _varlen(max(0, end_tick - last)) + b"\xFF\x2F\x00"
        return b"MTrk" + struct.pack(">I", len(body)) + body


class Song:
    def __init__(self, bpm, beats_per_bar=4):
        self.bpm = bpm
        self.beats_per_bar = beats_per_bar
        self.tracks = []

    def track(self, *args, **kwargs):
        t = Track(*args, **kwargs)
        self.tracks.append(t)
        return t

    def write(self, path, end_beat):
        tempo = Track("tempo", 0, controls=False)
        tempo._meta(0, 0x51, struct.pack(">I", round(60_000_000 / self.bpm))[1:])
        tempo._meta(0, 0x58, bytes([self.beats_per_bar, 2, 24, 8]))
        end_tick = round(end_beat * TICKS)
        chunks = [tempo.encode(end_tick)] + [t.encode(end_tick) for t in self.tracks]
        with open(path, "wb") as f:
            f.write(b"MThd" + struct.pack(">IHHH", 6, 1, len(chunks), TICKS))
            for c in chunks:
                f.write(c)
