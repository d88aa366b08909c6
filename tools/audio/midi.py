"""A Standard MIDI File writer: format 1, one track per part, a constant tempo."""

import struct

PPQ = 480


def _varlen(value):
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.append(0x80 | (value & 0x7F))
        value >>= 7
    return bytes(reversed(out))


def _track(events, end_tick):
    """events: (tick, order, bytes); order breaks ties so note-offs come before note-ons."""
    data = bytearray()
    now = 0
    for tick, _order, msg in sorted(events, key=lambda e: (e[0], e[1])):
        data += _varlen(tick - now) + msg
        now = tick
    data += _varlen(max(0, end_tick - now)) + b"\xff\x2f\x00"
    return b"MTrk" + struct.pack(">I", len(data)) + bytes(data)


class Song:
    def __init__(self, tempo_bpm, numerator=4, denominator=4):
        self.tempo_bpm = tempo_bpm
        self.meter = (numerator, denominator)
        self.tracks = []  # (channel, setup messages, notes)

    def add_track(self, channel, program=None, bank=None, controls=()):
        """controls: (controller, value) pairs sent at the start."""
        setup = []
        if bank is not None:
            setup.append(bytes([0xB0 | channel, 0, bank]))
        for cc, value in controls:
            setup.append(bytes([0xB0 | channel, cc, max(0, min(127, int(value)))]))
        if program is not None:
            setup.append(bytes([0xC0 | channel, program]))
        self.tracks.append((channel, setup, []))
        return len(self.tracks) - 1

    def note(self, track, start_beats, length_beats, pitch, velocity):
        if not 0 <= pitch <= 127:
            raise ValueError(f"pitch {pitch} is outside the MIDI range")
        self.tracks[track][2].append((start_beats, length_beats, pitch, max(1, min(127, velocity))))

    def to_bytes(self, end_beats):
        """The file; every track ends at end_beats, so a renderer keeps sounding until then."""
        end_tick = round(end_beats * PPQ)
        usec = round(60_000_000 / self.tempo_bpm)
        num, den = self.meter
        tempo_track = [
            (0, 0, b"\xff\x51\x03" + usec.to_bytes(3, "big")),
            (0, 0, bytes([0xFF, 0x58, 4, num, den.bit_length() - 1, 24, 8])),
        ]
        chunks = [_track(tempo_track, end_tick)]
        for channel, setup, notes in self.tracks:
            events = [(0, i - len(setup), msg) for i, msg in enumerate(setup)]
            for start, length, pitch, vel in notes:
                on = round(start * PPQ)
                off = max(on + 1, round((start + length) * PPQ))
                events.append((on, 1, bytes([0x90 | channel, pitch, vel])))
                events.append((off, 0, bytes([0x80 | channel, pitch, 0])))
            chunks.append(_track(events, end_tick))
        header = b"MThd" + struct.pack(">IHHH", 6, 1, len(chunks), PPQ)
        return header + b"".join(chunks)
