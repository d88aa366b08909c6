"""Scores: the text format of the game's music, read into sections of parts and arranged into notes.

A score names its tempo, meter and key, declares parts (an instrument each) and writes sections
of step patterns, then plays the sections in the order its form gives; the whole form is one
loop. Lines:

    include FILE                      definitions of FILE first; later lines override them
    title TEXT
    tempo QUARTERS_PER_MINUTE
    meter 4/4
    key G major                       also minor, dorian, mixolydian, lydian, phrygian, harmonic,
                                      hijaz (phrygian dominant)
    swing 0.2                         odd steps come this part of a step late
    humanize VELOCITY MILLISECONDS    random spread, the same at every render
    kit standard                      the drum kit
    reverb room=0.5 level=0.4 damp=0.3 width=0.8
    tail SECONDS                      how long the last notes ring (wrapped onto the start)
    part NAME key=value ...           declares a part, or changes one an include declared
    part NAME off                     drops a part an include declared
    section NAME                      the lines below belong to this section
    NAME: | tokens | tokens |         a part's steps, bar by bar; a second line appends bars
    chords: | I - V - | vi - IV V |   the harmony, by default one step a beat
    form A A B A+2                    the loop: sections, each optionally transposed

Part keys: program (a General MIDI name) or drum (a percussion name; drum parts share the kit),
mode (notes: scale degrees; chord: chord tones; set by drum for drums), grid (steps a bar),
octave (of degree 1, or of the floor of chord tones), low (the floor of chord tones, a note
name like E2), vel, volume, pan (-64 to 63), reverb (send), legato (part of the last step a note
sounds), strum (milliseconds between chord notes), swing, transpose (semitones).

Tokens: "." rest, "-" holds the sounding notes, "+" joins notes into one step, "!" after a
step accents it, "?" softens it.
- notes mode: a scale degree 1 to 7 of the key, "#" or "b" before it, "'" or "," after it for
  an octave up or down (e.g. b7, 5', 1+3+5).
- chord mode: r t f s n (root, third, fifth, seventh, ninth of the chord sounding), c (the whole
  chord), b (its bass note, the slash note if any), or a scale degree; each the lowest such note
  at or above the part's floor, with octave marks as above.
- drums: x hit, X accent, o soft, ":" two quick hits.
Chords are Roman numerals on the key's scale degrees: upper case major, lower case minor, then
o (diminished), + (augmented) or h (half-diminished), then 7, maj7, 6, 9, sus2, sus4 or add9,
then /N for a scale degree in the bass; b or # before the numeral moves the root (bVII).
"""

import os
import random
import re
from dataclasses import dataclass, field

from . import gm

NOTE_NAMES = {"c": 0, "d": 2, "e": 4, "f": 5, "g": 7, "a": 9, "b": 11}
MODES = {
    "major": (0, 2, 4, 5, 7, 9, 11),
    "minor": (0, 2, 3, 5, 7, 8, 10),
    "dorian": (0, 2, 3, 5, 7, 9, 10),
    "phrygian": (0, 1, 3, 5, 7, 8, 10),
    "lydian": (0, 2, 4, 6, 7, 9, 11),
    "mixolydian": (0, 2, 4, 5, 7, 9, 10),
    "harmonic": (0, 2, 3, 5, 7, 8, 11),
    "hijaz": (0, 1, 4, 5, 7, 8, 10),
}
DEFAULTS = dict(tempo=100.0, meter=(4, 4), key=(0, MODES["major"]), swing=0.0, humanize=(6, 8.0),
                kit="standard", reverb=dict(room=0.5, level=0.4, damp=0.3, width=0.8),
                tail=4.0, title="")
PART_KEYS = {"program", "drum", "mode", "grid", "octave", "low", "vel", "volume", "pan", "reverb",
             "legato", "strum", "swing", "transpose"}


class ScoreError(Exception):
    pass


@dataclass
class Line:
    bars: list
    where: str


@dataclass
class Score:
    name: str
    settings: dict = field(default_factory=lambda: dict(DEFAULTS))
    parts: dict = field(default_factory=dict)
    sections: dict = field(default_factory=dict)
    form: list = field(default_factory=list)
    texts: list = field(default_factory=list)  # every file read, for the cache key

    def beats_per_bar(self):
        num, den = self.settings["meter"]
        return num * 4 / den

    def loop_beats(self):
        return sum(section_bars(self, name) * self.beats_per_bar() for name, _ in self.form)

    def loop_seconds(self):
        return self.loop_beats() * 60.0 / self.settings["tempo"]


def note_number(text):
    """"E2" or "f#3" or "40" -> a MIDI note number (C4 = 60)."""
    if re.fullmatch(r"\d+", text):
        return int(text)
    m = re.fullmatch(r"([a-gA-G])([#b]?)(-?\d)", text)
    if not m:
        raise ValueError(f"not a note: {text}")
    pc = NOTE_NAMES[m.group(1).lower()] + {"#": 1, "b": -1, "": 0}[m.group(2)]
    return 12 * (int(m.group(3)) + 1) + pc


def _attrs(words, where):
    out = {}
    for w in words:
        if "=" not in w:
            raise ScoreError(f"{where}: expected key=value, got \"{w}\"")
        k, v = w.split("=", 1)
        out[k] = v
    return out


def _number(text, where, what):
    try:
        return float(text)
    except ValueError:
        raise ScoreError(f"{where}: {what} must be a number, got \"{text}\"") from None


def _bars(text):
    text = text.strip()
    if text.startswith("|"):
        text = text[1:]
    if text.endswith("|"):
        text = text[:-1]
    return [bar.split() for bar in text.split("|")]


# "#" opens a comment where it stands alone; "#4" and "F#" are a degree and a key
_COMMENT = re.compile(r"(?:^|(?<=\s))#(?=\s|$)")


def load(path, name=None):
    score = Score(name or os.path.splitext(os.path.basename(path))[0])
    _read(score, path, [])
    _check(score)
    return score


def _read(score, path, stack):
    path = os.path.abspath(path)
    if path in stack:
        raise ScoreError(f"{path}: included from itself")
    try:
        with open(path, encoding="utf-8") as f:
            text = f.read()
    except OSError as e:
        raise ScoreError(f"{path}: cannot read ({e.strerror})") from None
    score.texts.append(text)
    rel = os.path.relpath(path)
    section = None
    opened = set()  # parts written in the current section block: a later line appends
    for number, raw in enumerate(text.splitlines(), 1):
        where = f"{rel}:{number}"
        line = _COMMENT.split(raw, 1)[0].strip()
        if not line:
            continue
        m = re.match(r"([A-Za-z_][\w]*)\s*:(.*)$", line)
        if m:
            if section is None:
                raise ScoreError(f"{where}: a pattern outside any section")
            part, body = m.group(1), m.group(2)
            if part != "chords" and part not in score.parts:
                raise ScoreError(f"{where}: unknown part \"{part}\"")
            lines = score.sections[section]
            if part in opened:
                lines[part].bars += _bars(body)
            else:
                lines[part] = Line(_bars(body), where)
                opened.add(part)
            continue
        words = line.split()
        word, rest = words[0], words[1:]
        if word == "include":
            if len(rest) != 1:
                raise ScoreError(f"{where}: include takes one file")
            _read(score, os.path.join(os.path.dirname(path), rest[0]), stack + [path])
        elif word == "title":
            score.settings["title"] = " ".join(rest)
        elif word in ("tempo", "swing", "tail"):
            if len(rest) != 1:
                raise ScoreError(f"{where}: {word} takes one number")
            score.settings[word] = _number(rest[0], where, word)
        elif word == "meter":
            m = re.fullmatch(r"(\d+)/(1|2|4|8|16)", " ".join(rest))
            if not m:
                raise ScoreError(f"{where}: meter must look like 3/4")
            score.settings["meter"] = (int(m.group(1)), int(m.group(2)))
        elif word == "key":
            score.settings["key"] = _key(rest, where)
        elif word == "humanize":
            if len(rest) != 2:
                raise ScoreError(f"{where}: humanize takes a velocity and milliseconds")
            score.settings["humanize"] = (_number(rest[0], where, "humanize"),
                                          _number(rest[1], where, "humanize"))
        elif word == "kit":
            if len(rest) != 1 or rest[0] not in gm.KITS:
                raise ScoreError(f"{where}: kit must be one of {', '.join(gm.KITS)}")
            score.settings["kit"] = rest[0]
        elif word == "reverb":
            rv = dict(score.settings["reverb"])
            for k, v in _attrs(rest, where).items():
                if k not in rv:
                    raise ScoreError(f"{where}: reverb has no \"{k}\"")
                rv[k] = _number(v, where, k)
            score.settings["reverb"] = rv
        elif word == "part":
            if not rest:
                raise ScoreError(f"{where}: part needs a name")
            pname = rest[0]
            if rest[1:] == ["off"]:
                score.parts.pop(pname, None)
                for lines in score.sections.values():
                    lines.pop(pname, None)
                continue
            attrs = _attrs(rest[1:], where)
            unknown = set(attrs) - PART_KEYS
            if unknown:
                raise ScoreError(f"{where}: part has no key \"{sorted(unknown)[0]}\"")
            score.parts.setdefault(pname, {"where": where}).update(attrs)
        elif word == "section":
            if len(rest) != 1:
                raise ScoreError(f"{where}: section takes one name")
            section = rest[0]
            score.sections.setdefault(section, {})
            opened = set()
        elif word == "form":
            form = []
            for w in rest:
                m = re.fullmatch(r"(\w+?)([+-]\d+)?", w)
                if not m:
                    raise ScoreError(f"{where}: bad form entry \"{w}\"")
                form.append((m.group(1), int(m.group(2) or 0)))
            score.form = form
            score.settings["form_where"] = where
        else:
            raise ScoreError(f"{where}: unknown word \"{word}\"")


def _key(words, where):
    if len(words) != 2 or words[1] not in MODES:
        raise ScoreError(f"{where}: key must be a tonic and one of {', '.join(MODES)}")
    m = re.fullmatch(r"([A-Ga-g])([#b]?)", words[0])
    if not m:
        raise ScoreError(f"{where}: bad tonic \"{words[0]}\"")
    pc = (NOTE_NAMES[m.group(1).lower()] + {"#": 1, "b": -1, "": 0}[m.group(2)]) % 12
    return (pc, MODES[words[1]])


def section_bars(score, name):
    return max(len(line.bars) for line in score.sections[name].values())


def _check(score):
    """Faults a render would meet, reported up front with their lines."""
    if not score.form:
        raise ScoreError(f"{score.name}: no form")
    for name, _ in score.form:
        if name not in score.sections:
            raise ScoreError(f"{score.settings['form_where']}: no section \"{name}\"")
        if not score.sections[name]:
            raise ScoreError(f"{score.settings['form_where']}: section \"{name}\" is empty")
    for pname, attrs in score.parts.items():
        where = attrs["where"]
        if "drum" in attrs:
            if attrs["drum"] not in gm.DRUMS:
                raise ScoreError(f"{where}: unknown drum \"{attrs['drum']}\"")
        elif attrs.get("program") not in gm.PROGRAM:
            raise ScoreError(f"{where}: part \"{pname}\" needs a General MIDI program, "
                             f"got \"{attrs.get('program')}\"")
        if attrs.get("mode", "notes") not in ("notes", "chord"):
            raise ScoreError(f"{where}: mode must be notes or chord")
        try:
            if "low" in attrs:
                note_number(attrs["low"])
        except ValueError as e:
            raise ScoreError(f"{where}: {e}") from None
        for k in ("grid", "octave", "vel", "volume", "pan", "reverb", "legato", "strum", "swing",
                  "transpose"):
            if k in attrs:
                _number(attrs[k], where, k)
    for sname, lines in score.sections.items():
        total = section_bars(score, sname)
        for pname, line in lines.items():
            if total % len(line.bars):
                raise ScoreError(f"{line.where}: {len(line.bars)} bars do not repeat evenly "
                                 f"in the {total} bars of section {sname}")
            steps = _grid(score, pname)
            for i, bar in enumerate(line.bars):
                if len(bar) != steps:
                    raise ScoreError(f"{line.where}: bar {i + 1} of {pname} has {len(bar)} "
                                     f"steps, the grid is {steps}")
            for bar in line.bars:
                for tok in bar:
                    try:
                        if pname == "chords":
                            if tok not in ("-", "."):
                                parse_chord(tok)
                        else:
                            _parse_token(score.parts[pname], tok)
                    except ValueError as e:
                        raise ScoreError(f"{line.where}: {e}") from None


def _grid(score, pname):
    if pname == "chords":
        num, den = score.settings["meter"]
        return num if den <= 4 else num // 3
    return int(float(score.parts[pname].get("grid", 8)))


# ---- chords -------------------------------------------------------------------------------------

_CHORD = re.compile(r"([b#]?)(VII|VI|IV|V|III|II|I|vii|vi|iv|v|iii|ii|i)([o+h]?)"
                    r"(maj7|7|6|9|sus2|sus4|add9)?(?:/([b#]?[1-7]))?$")
_ROMAN = {"i": 1, "ii": 2, "iii": 3, "iv": 4, "v": 5, "vi": 6, "vii": 7}


@dataclass(frozen=True)
class Chord:
    root: int            # scale degree 1..7
    shift: int           # semitones added to the root (b, #)
    intervals: tuple     # semitones above the root: root, third, fifth, [seventh], [ninth]
    bass: tuple = None   # (degree, shift) of a slash bass


def parse_chord(tok):
    m = _CHORD.match(tok)
    if not m:
        raise ValueError(f"not a chord: \"{tok}\"")
    acc, numeral, quality, ext, bass = m.groups()
    major = numeral.isupper()
    third, fifth = (4 if major else 3), 7
    seventh = None
    if quality == "o":
        third, fifth = 3, 6
    elif quality == "+":
        third, fifth = 4, 8
    elif quality == "h":
        third, fifth, seventh = 3, 6, 10
    ninth = None
    if ext == "7":
        seventh = 9 if quality == "o" else 10
    elif ext == "maj7":
        seventh = 11
    elif ext == "6":
        seventh = 9
    elif ext == "9":
        seventh, ninth = 10, 14
    elif ext == "sus2":
        third = 2
    elif ext == "sus4":
        third = 5
    elif ext == "add9":
        ninth = 14
    intervals = (0, third, fifth) + ((seventh,) if seventh is not None else ()) \
        + ((ninth,) if ninth is not None else ())
    b = None
    if bass:
        b = (int(bass[-1]), {"b": -1, "#": 1}.get(bass[0], 0) if len(bass) == 2 else 0)
    return Chord(_ROMAN[numeral.lower()], {"b": -1, "#": 1, "": 0}[acc], intervals, b)


# ---- tokens -------------------------------------------------------------------------------------

_DEGREE = re.compile(r"([#b]?)([1-7])([',]*)$")
_TONE = re.compile(r"([rtfsncb])([',]*)$")


def _octaves(marks):
    return 12 * (marks.count("'") - marks.count(","))


def _parse_token(attrs, tok):
    """-> ("rest"|"hold"|"hit", [pitch specs], accent). Pitch specs stay symbolic."""
    if tok in (".", "-"):
        return ("rest" if tok == "." else "hold", [], 0)
    accent = 0
    if tok[-1] in "!?":
        accent = 20 if tok[-1] == "!" else -25
        tok = tok[:-1]
    if "drum" in attrs:
        kinds = {"x": [0], "X": [0], "o": [0], ":": [0, 0.5]}
        if tok not in kinds:
            raise ValueError(f"not a drum step: \"{tok}\"")
        return ("hit", kinds[tok], accent + {"x": 0, "X": 25, "o": -30, ":": -10}[tok])
    specs = []
    for piece in tok.split("+"):
        m = _DEGREE.match(piece)
        if m:
            specs.append(("degree", int(m.group(2)), {"#": 1, "b": -1, "": 0}[m.group(1)],
                          _octaves(m.group(3))))
            continue
        m = _TONE.match(piece) if attrs.get("mode") == "chord" else None
        if m:
            specs.append(("tone", m.group(1), 0, _octaves(m.group(2))))
            continue
        raise ValueError(f"not a step: \"{piece}\"")
    return ("hit", specs, accent)


# ---- arranging ----------------------------------------------------------------------------------

@dataclass
class Note:
    start: float   # beats from the loop's start
    length: float  # beats
    pitch: int
    velocity: int


def _chord_pitches(chord, spec, key, low):
    """Pitch classes of a chord tone spec -> pitches at or above the floor."""
    tonic, scale = key
    root_pc = tonic + scale[chord.root - 1] + chord.shift
    kind, what, _shift, octave = spec
    tones = {"r": [0], "t": [chord.intervals[1]], "f": [chord.intervals[2]],
             "s": [chord.intervals[3]] if len(chord.intervals) > 3 else [12],
             "n": [chord.intervals[4] if len(chord.intervals) > 4 else 14],
             "c": list(chord.intervals[:4])}
    if what == "b":
        pcs = [tonic + scale[chord.bass[0] - 1] + chord.bass[1]] if chord.bass else [root_pc]
    else:
        pcs = [root_pc + i for i in tones[what]]
    return [low + (pc - low) % 12 + octave for pc in pcs]


def arrange(score):
    """-> {part name: [Note]} for one pass of the form, and the loop length in beats."""
    tempo = score.settings["tempo"]
    bar = score.beats_per_bar()
    vel_spread, time_spread_ms = score.settings["humanize"]
    time_spread = time_spread_ms / 1000.0 * tempo / 60.0
    out = {name: [] for name in score.parts}
    at = 0.0
    for index, (sname, transpose) in enumerate(score.form):
        lines = score.sections[sname]
        nbars = section_bars(score, sname)
        key = (score.settings["key"][0] + transpose, score.settings["key"][1])
        chords = _chord_timeline(score, lines.get("chords"), nbars)
        for pname, line in lines.items():
            if pname == "chords":
                continue
            attrs = score.parts[pname]
            rng = random.Random(f"{score.name}/{pname}/{index}")
            _arrange_line(score, pname, line, nbars, at, key, chords, rng, vel_spread,
                          time_spread, out[pname])
        at += nbars * bar
    for notes in out.values():
        _untangle(notes)
    return out, at


def _chord_timeline(score, line, nbars):
    """[(start beat in the section, Chord or None)], ascending."""
    if line is None:
        return []
    steps = _grid(score, "chords")
    step_len = score.beats_per_bar() / steps
    timeline = []
    bars = [line.bars[i % len(line.bars)] for i in range(nbars)]
    for b, tokens in enumerate(bars):
        for s, tok in enumerate(tokens):
            if tok == "-":
                continue
            timeline.append(((b * steps + s) * step_len, None if tok == "." else parse_chord(tok)))
    return timeline


def _chord_at(timeline, beat, where):
    current = None
    for start, chord in timeline:
        if start > beat + 1e-9:
            break
        current = (chord,)
    if current is None:
        raise ScoreError(f"{where}: a chord tone where the section has no chord")
    return current[0]


def _arrange_line(score, pname, line, nbars, origin, key, chords, rng, vel_spread, time_spread,
                  out):
    attrs = score.parts[pname]
    bar = score.beats_per_bar()
    steps = _grid(score, pname)
    step_len = bar / steps
    swing = float(attrs.get("swing", score.settings["swing"]))
    legato = float(attrs.get("legato", 0.9))
    base_vel = float(attrs.get("vel", 100 if "drum" in attrs else 90))
    octave = int(float(attrs.get("octave", 4)))
    low = note_number(attrs["low"]) if "low" in attrs else 12 * (octave + 1)
    transpose = int(float(attrs.get("transpose", 0)))
    strum = float(attrs.get("strum", 0)) / 1000.0 * score.settings["tempo"] / 60.0
    num, den = score.settings["meter"]
    pulse = 1.5 if den == 8 and num % 3 == 0 else 4 / den
    tonic, scale = key
    sounding = []  # notes still held by "-"

    def close():
        sounding.clear()

    bars = [line.bars[i % len(line.bars)] for i in range(nbars)]
    for b, tokens in enumerate(bars):
        for s, tok in enumerate(tokens):
            kind, specs, accent = _parse_token(attrs, tok)
            if kind == "rest":
                close()
                continue
            if kind == "hold":
                for n in sounding:
                    n.length += step_len
                continue
            close()
            start = b * bar + s * step_len
            if s % 2 == 1:
                start += swing * step_len
            pos = b * bar + s * step_len
            metric = 8 if s == 0 else (4 if abs(pos / pulse - round(pos / pulse)) < 1e-6 else 0)
            velocity = base_vel + accent + metric + rng.uniform(-vel_spread, vel_spread)
            jitter = rng.uniform(0, time_spread)
            if "drum" in attrs:
                for offset in specs:
                    out.append(Note(origin + start + jitter + offset * step_len,
                                    step_len * 0.45, gm.DRUMS[attrs["drum"]],
                                    round(velocity - (12 if offset else 0))))
                continue
            pitches = []
            for spec in specs:
                if spec[0] == "degree":
                    _, degree, shift, octs = spec
                    if attrs.get("mode") == "chord":
                        pc = tonic + scale[degree - 1] + shift
                        pitches.append(low + (pc - low) % 12 + octs)
                    else:
                        pitches.append(12 * (octave + 1) + tonic + scale[degree - 1] + shift
                                       + octs)
                else:
                    chord = _chord_at(chords, pos, line.where)
                    if chord is None:
                        continue
                    pitches += _chord_pitches(chord, spec, key, low)
            for i, p in enumerate(sorted(set(pitches))):
                n = Note(origin + start + jitter + i * strum, step_len * legato,
                         p + transpose, round(velocity))
                out.append(n)
                sounding.append(n)


def _untangle(notes):
    """A note ends before the next one of its pitch starts (a MIDI note-off ends both)."""
    notes.sort(key=lambda n: (n.pitch, n.start))
    for a, b in zip(notes, notes[1:]):
        if a.pitch == b.pitch and a.start + a.length > b.start - 0.01:
            a.length = max(0.01, b.start - a.start - 0.01)
    notes.sort(key=lambda n: (n.start, n.pitch))
