"""Voices: every scene's subtitle lines spoken by espeak-ng, one track a scene and language.

English tracks go to data/voice/GLOBAL.ogg (Spanish, Italian and Russian play them too); the
French, German and Dutch tracks go to the files that the sound table gives for the numbers in
the game's voice table. Each spoken line starts at its cue frame; a line that would run into the
next cue is spoken faster until it fits. Who speaks which line, and how each speaker sounds, is
in tools/voices/cast.txt.
"""

import functools
import os
import re
import subprocess
from dataclasses import dataclass

from . import build, loudness

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
DATA = os.path.join(ROOT, "data")
VOICE_TABLE = os.path.join(ROOT, "game", "cutscenes", "voices.cpp")
SCENE_TABLE = os.path.join(ROOT, "game", "cutscenes", "scene_table.cpp")
CAST = os.path.join(ROOT, "tools", "voices", "cast.txt")

RATE = 22050  # espeak-ng's own rate; the mixer converts
FPS = 60
# The languages with tracks of their own, by subtitle file, and espeak-ng's voice for each.
LANGUAGES = {"en": "en-gb", "fr": "fr-fr", "ger": "de", "nl": "nl"}
DUBS = ("fr", "ger", "nl")  # the voice table's sound-number columns, in order
MARGIN = 3 / FPS  # quiet before the next cue, so one line never runs into the next
TURN_GAP = 0.15  # between the two turns of a two-speaker line
TAIL = 0.25  # kept after the last word
FADE = 0.015  # a line fades in and out: a sharper onset makes the coder ring before it
MAX_SPEED = 900  # words a minute; espeak-ng stays intelligible far past its usual 450
NEEDS = ["espeak-ng", "oggenc", "oggdec"]


class VoiceError(Exception):
    pass


# --- The tables the game holds -------------------------------------------------------------


def table_rows(path, pattern):
    """The rows of a table in the game's code, as the groups of pattern."""
    with open(path, encoding="utf-8") as f:
        rows = re.findall(pattern, f.read())
    if not rows:
        raise VoiceError(f"{path}: no table rows found")
    return rows


def voice_table(path=VOICE_TABLE):
    """-> [(global, {dub language: sound number})] in binding order."""
    rows = table_rows(path, r'\{"(csa_\w+)",\s*&Globals::(\w+),\s*(\d+),\s*(\d+),\s*(\d+)\}')
    out = []
    for name, member, *numbers in rows:
        if member != name:
            raise VoiceError(f"{path}: row {name} binds {member}")
        out.append((name, dict(zip(DUBS, map(int, numbers)))))
    return out


@dataclass
class Scene:
    object: str
    key: str
    last: int
    cues: tuple  # the shared cue frames


def scene_table(path=SCENE_TABLE):
    """-> {object name: Scene}."""
    rows = table_rows(path, r'\{\d+, "(cs_\w+)", "(\w+)", (\d+), \{([\d, ]*)\}[,}]')
    return {obj: Scene(obj, key, int(last), tuple(int(c) for c in cues.split(",") if c.strip()))
            for obj, key, last, cues in rows}


def scene_of(name, scenes):
    """The scene a voice global belongs to: its name with cs_ for csa_; the two Presklin area 6
    globals have an underscore before the 6 that their objects lack."""
    obj = "cs_" + name[len("csa_"):]
    if obj not in scenes:
        obj = re.sub(r"area_(\d)", r"area\1", obj)
    if obj not in scenes:
        raise VoiceError(f"{name}: no scene of the scene table plays it")
    return scenes[obj]


def subtitles(lang, folder=os.path.join(DATA, "subtitles")):
    """-> {scene key: [(frame, line)]} as the game reads the file: every byte between the
    first and the last double quote; '#' lines and blank lines skipped."""
    path = os.path.join(folder, lang + ".txt")
    out = {}
    with open(path, encoding="utf-8") as f:
        for number, raw in enumerate(f, 1):
            line = raw.rstrip("\n")
            if not line.strip() or line.startswith("#"):
                continue
            m = re.match(r'(\w+) (\d+) "(.*)"$', line)
            if not m:
                raise VoiceError(f"{path}:{number}: expected KEY FRAME \"LINE\"")
            out.setdefault(m.group(1), []).append((int(m.group(2)), m.group(3)))
    return out


def sound_files(path=os.path.join(DATA, "sounds", "sounds.txt")):
    """-> {sound number: the file of a kind=file sound, relative to the data folder}."""
    out = {}
    with open(path, encoding="utf-8") as f:
        for raw in f:
            words = raw.split("#", 1)[0].split()
            if len(words) < 3 or not words[0].isdigit():
                continue
            fields = dict(w.split("=", 1) for w in words[2:] if "=" in w)
            if fields.get("kind") == "file" and "file" in fields:
                out[int(words[0])] = fields["file"]
    return out


def dub_file(lang, name):
    """Where the sound table keeps a dubbed track (tools/make_sounds.py writes the rows)."""
    return f"voice/{lang}/{name}.ogg"


# --- The cast ------------------------------------------------------------------------------


@dataclass(frozen=True)
class Voice:
    variants: tuple  # espeak-ng variants; more than one speak together (a crowd)
    pitch: int
    speed: int


@dataclass
class Cast:
    voices: dict  # speaker -> Voice
    scenes: dict  # scene key -> (speaker, {(lang or None, frame): (speaker, ...)})


def read_cast(path=CAST):
    """The cast file (format at its top); faults raise VoiceError with file:line."""
    voices, scenes = {}, {}
    with open(path, encoding="utf-8") as f:
        lines = list(enumerate(f, 1))

    def fault(number, text):
        raise VoiceError(f"{path}:{number}: {text}")

    def name_of(number, words, table, usage):
        if len(words) < 3:
            fault(number, "expected: " + usage)
        if words[1] in table:
            fault(number, f"{words[0]} {words[1]} given twice")
        return words[1]

    where = {}  # scene key -> its line
    for number, raw in lines:
        words = raw.split("#", 1)[0].split()
        if not words:
            continue
        if words[0] == "voice":
            name = name_of(number, words, voices, "voice NAME VARIANT[,VARIANT] pitch=N speed=N")
            settings = {"pitch": 50, "speed": 160}
            for w in words[3:]:
                key, _, value = w.partition("=")
                if key not in settings or not value.isdigit():
                    fault(number, f"expected pitch=N or speed=N, found '{w}'")
                settings[key] = int(value)
            if not 0 <= settings["pitch"] <= 99:
                fault(number, "pitch= is outside 0..99")
            if not 80 <= settings["speed"] <= 450:
                fault(number, "speed= is outside 80..450")
            voices[name] = Voice(tuple(words[2].split(",")), settings["pitch"], settings["speed"])
        elif words[0] == "scene":
            key = name_of(number, words, scenes,
                          "scene KEY SPEAKER [[LANG:]FRAME=SPEAKER[,SPEAKER]]...")
            turns = {}
            for w in words[3:]:
                m = re.fullmatch(r"(?:(\w+):)?(\d+)=(\w+(?:,\w+)?)", w)
                if not m:
                    fault(number, f"expected [LANG:]FRAME=SPEAKER[,SPEAKER], found '{w}'")
                if m.group(1) and m.group(1) not in LANGUAGES:
                    fault(number, f"unknown language '{m.group(1)}'")
                turns[(m.group(1), int(m.group(2)))] = tuple(m.group(3).split(","))
            scenes[key] = (words[2], turns)
            where[key] = number
        else:
            fault(number, f"unknown line '{words[0]}'")
    for key, (speaker, turns) in scenes.items():
        for name in [speaker] + [s for t in turns.values() for s in t]:
            if name not in voices:
                fault(where[key], f"no voice for speaker '{name}'")
    return Cast(voices, scenes)


# --- From subtitle lines to spoken lines ---------------------------------------------------

CAPTION = re.compile(r"\([^()]*\)|\[[^\[\]]*\]")


def spoken(line):
    """What is said of a subtitle line: without its captions (bracketed sounds) and stray
    brackets; empty when nothing is said."""
    text = re.sub(r"[()\[\]]", " ", CAPTION.sub(" ", line))
    text = " ".join(text.split())
    return text if re.search(r"\w", text) else ""


def turns(text, count):
    """A line of two speakers split into their turns: each opens with "- "; where the turns
    are not marked, the first sentence is the first speaker's."""
    if count == 1:
        return [text]
    if text.startswith("- "):
        parts = [p.strip() for p in text[2:].split(" - ")]
    else:
        m = re.match(r"(.+?[.!?])\s+(.+)", text)
        parts = [m.group(1), m.group(2)] if m else [text]
    if len(parts) != count:
        raise VoiceError(f"'{text}' does not split into {count} turns")
    return parts


@dataclass(frozen=True)
class Line:
    frame: int
    start: float  # seconds from the voice's start
    limit: float  # seconds by which it must have ended
    turns: tuple  # ((Voice, text), ...)


def plan(scene, lang, cues, cast):
    """The spoken lines of one scene in one language; raises VoiceError on a cast fault."""
    if scene.key not in cast.scenes:
        raise VoiceError(f"{CAST}: no scene line for {scene.key}")
    if not cues:
        raise VoiceError(f"{lang}.txt has no lines for {scene.key}")
    speaker, overrides = cast.scenes[scene.key]
    frames = [f for f, _ in cues]
    shared = tuple(frames) == scene.cues
    for (only, frame) in overrides:
        if only is None and frame not in scene.cues:
            raise VoiceError(f"{CAST}: {scene.key} has no shared cue at frame {frame}")
        if only == lang and frame not in frames:
            raise VoiceError(f"{CAST}: {scene.key} has no cue at frame {frame} in {lang}")
    out = []
    said = ""
    for i, (frame, line) in enumerate(cues):
        text = spoken(line)
        # a line that grows (a list read out item by item) says only what it adds
        if said and text.startswith(said) and len(text) > len(said):
            new = text[len(said):].strip()
        else:
            new = text
        said = text
        if not new:
            continue
        who = overrides.get((lang, frame)) or (overrides.get((None, frame)) if shared else None)
        who = who or (speaker,)
        end = (cues[i + 1][0] - 1) / FPS if i + 1 < len(cues) else scene.last / FPS
        start = (frame - 1) / FPS
        parts = tuple(zip((cast.voices[s] for s in who), turns(new, len(who))))
        out.append(Line(frame, start, end - MARGIN, parts))
    if not out:
        raise VoiceError(f"{scene.key} has no spoken line in {lang}")
    return out


# --- Rendering -----------------------------------------------------------------------------


def espeak_version():
    try:
        r = subprocess.run(["espeak-ng", "--version"], capture_output=True, text=True, timeout=30)
        return r.stdout.strip()
    except (OSError, subprocess.SubprocessError):
        return "none"


def say(text, lang, voice, speed, tmp):
    """One voice's take of text -> mono float samples at RATE, silence trimmed."""
    import numpy as np
    takes = []
    for k, variant in enumerate(voice.variants):
        wav = os.path.join(tmp, "say.wav")
        # a crowd spreads its voices over pitch and pace a little
        args = ["espeak-ng", "-b", "1", "-v", f"{LANGUAGES[lang]}+{variant}",
                "-p", str(min(99, voice.pitch + 7 * k)), "-s", str(round(speed * (1 + 0.04 * k))),
                "-w", wav, "--stdin"]
        subprocess.run(args, input=text.encode(), check=True, capture_output=True, timeout=60)
        takes.append(trim(read_wav16(wav)))
    length = max(len(t) for t in takes)
    mix = np.zeros(length)
    for t in takes:
        mix[:len(t)] += t
    return mix / np.sqrt(len(takes))


def read_wav16(path):
    import wave
    import numpy as np
    with wave.open(path, "rb") as w:
        if w.getsampwidth() != 2 or w.getframerate() != RATE:
            raise ValueError(f"espeak-ng wrote {w.getframerate()} Hz, {8 * w.getsampwidth()} bit")
        pcm = np.frombuffer(w.readframes(w.getnframes()), dtype="<i2")
    return pcm.reshape(-1, w.getnchannels()).mean(axis=1) / 32768.0


def trim(x, threshold=0.01, keep=0.01):
    import numpy as np
    loud = np.flatnonzero(np.abs(x) > threshold)
    if loud.size == 0:
        return x[:0]
    pad = round(keep * RATE)
    return x[max(0, loud[0] - pad):loud[-1] + pad]


def fade(x, seconds=FADE):
    import numpy as np
    n = min(len(x) // 2, round(seconds * RATE))
    if n:
        ramp = np.linspace(0.0, 1.0, n)
        x[:n] *= ramp
        x[-n:] *= ramp[::-1]
    return x


def speak(line, lang, tmp, scale=1.0):
    import numpy as np
    gap = np.zeros(round(TURN_GAP * RATE))
    pieces = []
    for k, (voice, text) in enumerate(line.turns):
        if k:
            pieces.append(gap)
        # leading dots or a turn's dash would only make espeak-ng pause before the words
        words = text.lstrip(".-… ")
        pieces.append(say(words, lang, voice, min(MAX_SPEED, voice.speed * scale), tmp))
    return np.concatenate(pieces)


def fitted(line, lang, tmp):
    """The line spoken within its time: faster as often as needed, and as a last resort
    played faster still (a higher pitch) so that it never runs into the next line."""
    import numpy as np
    room = line.limit - line.start
    if room <= 0:
        raise ValueError(f"cue {line.frame}: no time to speak")
    scale = 1.0
    x = speak(line, lang, tmp)
    for _ in range(4):
        seconds = len(x) / RATE
        if seconds <= room:
            return fade(x)
        scale *= seconds / room * 1.04
        if min(v.speed for v, _ in line.turns) * scale > MAX_SPEED:
            break
        x = speak(line, lang, tmp, scale)
    n = int(room * RATE)
    if len(x) > n:
        x = np.interp(np.linspace(0, len(x) - 1, n), np.arange(len(x)), x)
    return fade(x)


def render(lines, lang, cap, title, tmp):
    """The track: each line at its start; cut no later than the scene's last frame."""
    import numpy as np
    takes = [(round(line.start * RATE), fitted(line, lang, tmp)) for line in lines]
    end = max(at + len(x) for at, x in takes) + round(TAIL * RATE)
    y = np.zeros(min(end, int(cap * RATE)))
    for at, x in takes:
        x = x[:max(0, len(y) - at)]
        y[at:at + len(x)] += x
    if not y.any():
        raise ValueError("the track is silent")
    return y.reshape(-1, 1), {"TITLE": title, "LANGUAGE": lang}


def jobs(data=DATA, errors=None):
    """One job per voice global and language with tracks of its own; a fault in the tables or
    the cast is reported in errors (by job name), not a job."""
    errors = errors if errors is not None else []
    try:
        table = voice_table()
        scenes = scene_table()
        cast = read_cast()
        sounds = sound_files(os.path.join(data, "sounds", "sounds.txt"))
        lines = {lang: subtitles(lang, os.path.join(data, "subtitles")) for lang in LANGUAGES}
    except (OSError, VoiceError) as e:
        errors.append(("voices", str(e)))
        return []
    keys = {scene.key for scene in scenes.values()}
    for key in cast.scenes:
        if key not in keys:
            errors.append(("voices", f"{CAST}: scene {key} is not in the scene table"))
    code = build.code_digest("voices.py")
    engine = espeak_version()
    result = []
    for name, numbers in table:
        for lang in LANGUAGES:
            job_name = f"{lang}/{name}"
            try:
                scene = scene_of(name, scenes)
                if lang == "en":
                    rel = f"voice/{name}.ogg"
                elif numbers[lang] in sounds:
                    rel = sounds[numbers[lang]]
                else:
                    raise VoiceError(f"sound {numbers[lang]} is no file in the sound table "
                                     "(tools/make_sounds.py writes the rows)")
                spoken_lines = plan(scene, lang, lines[lang].get(scene.key, []), cast)
            except VoiceError as e:
                errors.append((job_name, str(e)))
                continue
            cap = scene.last / FPS
            key = build.digest(code, engine, build.QUALITY, lang, cap, repr(spoken_lines))
            render_fn = functools.partial(render, spoken_lines, lang, cap, name)
            result.append(build.Job("voice", job_name, os.path.join(data, rel), key, render_fn,
                                    NEEDS, rate=RATE, level=loudness.VOICE))
    return result
