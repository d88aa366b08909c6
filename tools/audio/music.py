"""Music: each score under tools/music becomes one seamless loop, data/music/NAME.ogg.

The score's form is played once through a General MIDI synthesizer with its last notes left to
ring; what rings past the loop's end is added onto its start, so that the file played over and
over sounds as the form played without end. Every loop is brought to one loudness. Files whose
names start with "_" are shared themes that other scores include.
"""

import functools
import glob
import os
import subprocess

from . import build, gm, loudness, midi, score

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
SCORES = os.path.join(ROOT, "tools", "music")
OUT = os.path.join(ROOT, "data", "music")
SOUNDFONTS = ["/usr/share/sounds/sf2/FluidR3_GM.sf2"]
NEEDS = ["fluidsynth", "oggenc", "oggdec", SOUNDFONTS[0]]
CODE = ["gm.py", "midi.py", "music.py", "score.py"]  # a change here renders anew


def score_paths(folder=SCORES):
    return sorted(p for p in glob.glob(os.path.join(folder, "*.score"))
                  if not os.path.basename(p).startswith("_"))


def loop_samples(sc):
    return round(sc.loop_beats() * 60.0 / sc.settings["tempo"] * build.RATE)


def to_midi(sc, notes, end_beats):
    num, den = sc.settings["meter"]
    song = midi.Song(sc.settings["tempo"], num, den)
    channels = iter([c for c in range(16) if c != 9])
    drums = None
    for name, attrs in sc.parts.items():
        controls = [(7, float(attrs.get("volume", 100))), (10, 64 + float(attrs.get("pan", 0))),
                    (91, float(attrs.get("reverb", 40))), (93, 0)]
        if "drum" in attrs:
            if drums is None:
                drums = song.add_track(9, gm.KITS[sc.settings["kit"]], None, controls)
            track = drums
        else:
            try:
                channel = next(channels)
            except StopIteration:
                raise score.ScoreError(f"{attrs['where']}: more than 15 melodic parts") from None
            track = song.add_track(channel, gm.PROGRAM[attrs["program"]], 0, controls)
        for n in notes[name]:
            song.note(track, n.start, n.length, n.pitch, n.velocity)
    return song.to_bytes(end_beats)


def wrap_tail(x, length):
    """One pass of the loop with its ring-out -> exactly one loop; the ring-out lands on the
    start, as it would when the loop follows itself."""
    import numpy as np
    y = np.zeros((length, x.shape[1]), dtype=np.float64)
    for start in range(0, x.shape[0], length):
        piece = x[start:start + length]
        y[:piece.shape[0]] += piece
    return y


def read_wav_float(path):
    """A 32-bit float WAV -> (n, channels) float64 (Python's wave module reads PCM only)."""
    import numpy as np
    with open(path, "rb") as f:
        data = f.read()
    if data[:4] != b"RIFF" or data[8:12] != b"WAVE":
        raise ValueError(f"{path}: not a WAV file")
    pos, channels, fmt, pcm = 12, None, None, None
    while pos + 8 <= len(data):
        tag, size = data[pos:pos + 4], int.from_bytes(data[pos + 4:pos + 8], "little")
        body = data[pos + 8:pos + 8 + size]
        if tag == b"fmt ":
            fmt = int.from_bytes(body[0:2], "little")
            channels = int.from_bytes(body[2:4], "little")
            if fmt == 0xFFFE:  # extensible: the sub-format's first two bytes
                fmt = int.from_bytes(body[24:26], "little")
        elif tag == b"data":
            pcm = body
        pos += 8 + size + (size & 1)
    if fmt != 3 or pcm is None:
        raise ValueError(f"{path}: not a float WAV")
    return np.frombuffer(pcm, dtype="<f4").reshape(-1, channels).astype(np.float64)


def render(path, tmp):
    import numpy as np
    sc = score.load(path)
    notes, loop_beats = score.arrange(sc)
    tempo = sc.settings["tempo"]
    tail = sc.settings["tail"]
    length = loop_samples(sc)
    mid = os.path.join(tmp, "score.mid")
    with open(mid, "wb") as f:
        f.write(to_midi(sc, notes, loop_beats + tail * tempo / 60.0))
    wav = os.path.join(tmp, "score.wav")
    rv = sc.settings["reverb"]
    settings = {"synth.sample-rate": build.RATE, "synth.reverb.room-size": rv["room"],
                "synth.reverb.level": rv["level"], "synth.reverb.damp": rv["damp"],
                "synth.reverb.width": rv["width"] * 100, "synth.cpu-cores": 1,
                "synth.polyphony": 512, "audio.file.type": "wav", "audio.file.format": "float",
                "synth.lock-memory": 0}
    args = ["fluidsynth", "-n", "-i", "-q", "-R", "1", "-C", "0", "-g", "0.5", "-F", wav]
    for k, v in settings.items():
        args += ["-o", f"{k}={v}"]
    subprocess.run(args + [SOUNDFONTS[0], mid], check=True, capture_output=True,
                   stdin=subprocess.DEVNULL, timeout=600)
    x = read_wav_float(wav)
    total = length + round(tail * build.RATE)
    if x.shape[0] < total:
        x = np.vstack([x, np.zeros((total - x.shape[0], x.shape[1]))])
    y = wrap_tail(x[:total], length)
    comments = {"TITLE": sc.settings["title"] or sc.name, "LOOPSTART": 0, "LOOPLENGTH": length}
    return y, comments


def jobs(out_dir=OUT, folder=SCORES, errors=None):
    """One job per score; a score that does not read is reported in errors, not a job."""
    code = build.code_digest(*CODE)
    result = []
    for path in score_paths(folder):
        name = os.path.splitext(os.path.basename(path))[0]
        try:
            sc = score.load(path)
        except score.ScoreError as e:
            if errors is not None:
                errors.append((name, str(e)))
            continue
        key = build.digest(code, name, build.QUALITY, *sc.texts, *SOUNDFONTS)
        result.append(build.Job("music", name, os.path.join(out_dir, name + ".ogg"), key,
                                functools.partial(render, path), NEEDS, loop=True,
                                level=loudness.MUSIC))
    return result
