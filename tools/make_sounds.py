#!/usr/bin/python3
"""Writes data/sounds/sounds.txt, the game's sound table. The effects are synthesized when the
table is loaded; this script only spells out the longer tunes note by note. The French, German
and Dutch voice tracks are sounds too, under the numbers of the game's voice table; their files
are made by tools/make_audio.py.

Run: /usr/bin/python3 tools/make_sounds.py
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from audio import voices  # noqa: E402

OUT = os.path.join(os.path.dirname(HERE), "data", "sounds", "sounds.txt")

# A short theme, varied for the longer pieces: scale steps over C major.
SCALE = ["C", "D", "E", "F", "G", "A", "B"]
THEME = [0, 2, 4, 7, 4, 2, 0, -1, 0, 4, 5, 4, 2, 1, 2, -1,
         5, 4, 2, 0, 2, 4, 7, 9, 7, 5, 4, 2, 0, -1, 0, -1]


def note(step, octave=5):
    if step < 0:
        return "-"
    return f"{SCALE[step % 7]}{octave + step // 7}"


def tune(repeats, shifts):
    out = []
    for i in range(repeats):
        shift = shifts[i % len(shifts)]
        out.extend(note(s + shift if s >= 0 else -1, 4 if i % 2 else 5) for s in THEME)
    return ",".join(out)


TABLE = [
    # number, name, fields
    (19, "snd_jingle_god_mode", "kind=jingle wave=triangle notes=C5,E5,G5,C6,G5,C6,E6 dur=1.4 release=60"),
    (61, "snd_deflect", "kind=tone wave=square freq=1320 dur=0.08 vol=0.35"),
    (62, "snd_pickup", "kind=jingle wave=square notes=E5,G5,C6 dur=0.24 vol=0.35"),
    (63, "snd_hit", "kind=noise freq=6000 dur=0.15 vol=0.5"),
    (64, "snd_swing_power", "kind=sweep wave=saw freq=1400 to=260 dur=0.16 vol=0.4"),
    (65, "snd_blast", "kind=noise freq=1800 dur=0.45 vol=0.6"),
    (66, "snd_swing", "kind=sweep wave=saw freq=900 to=180 dur=0.12 vol=0.35"),
    (67, "snd_title_music", f"kind=jingle wave=triangle notes={tune(2, [0, 2])} dur=16 vol=0.3 release=40"),
    (68, "snd_logo_jingle", "kind=jingle wave=sine notes=G4,C5,E5,G5,-,C6 dur=2.4 vol=0.35 release=120"),
    (71, "snd_cheat_on", "kind=sweep wave=square freq=400 to=1600 dur=0.3 vol=0.3"),
    (72, "snd_cheat_off", "kind=sweep wave=square freq=1600 to=400 dur=0.3 vol=0.3"),
    (77, "snd_jingle_characters", "kind=jingle wave=square notes=G4,B4,D5,G5,-,D5,G5 dur=1.6 vol=0.3 release=60"),
    (112, "snd_refuse", "kind=tone wave=square freq=160 dur=0.35 vol=0.35"),
    (124, "snd_jingle_hero_mode", "kind=jingle wave=triangle notes=C5,G4,C5,E5,G5,-,E5,C6 dur=1.8 release=60"),
    (135, "snd_credits_music", f"kind=jingle wave=triangle notes={tune(10, [0, 3, 4, 0, 5, 2, 0, 4, 3, 0])} dur=80 vol=0.3 release=40"),
]


def dubs():
    """The dubbed voice tracks: one file sound per voice global and language."""
    return [(number, f"snd_{name}_{lang}", f"kind=file file={voices.dub_file(lang, name)}")
            for name, numbers in voices.voice_table() for lang, number in numbers.items()]


def main():
    lines = ["# The game's sounds, written by tools/make_sounds.py: NUMBER NAME kind=... (see the",
             "# sound table loader). Every effect is synthesized at load; the dubbed voice tracks",
             "# are made into data/voice by tools/make_audio.py; music streams and English voice",
             "# tracks live outside the package."]
    table = sorted(TABLE + dubs())
    for number, name, fields in table:
        lines.append(f"{number} {name} {fields}")
    os.makedirs(os.path.dirname(OUT), exist_ok=True)
    with open(OUT, "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(lines) + "\n")
    print(f"{len(table)} sounds")
    return 0


if __name__ == "__main__":
    sys.exit(main())
