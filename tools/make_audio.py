#!/usr/bin/python3
"""Makes the game's recorded audio: the music loops (data/music/NAME.ogg) from the scores in
tools/music, and the cutscenes' voice tracks (data/voice/...) from the subtitle lines and
tools/voices/cast.txt. Files whose sources have not changed are kept; the rest are rendered in
parallel. A missing program or a failed render is reported and the build goes on: the game
plays a missing file as silence.

Run: /usr/bin/python3 tools/make_audio.py [--strict] [--jobs N] [NAME ...]
(a music NAME without .ogg, a voice as LANG/GLOBAL: en/csa_intro, fr/csa_ending).
Needs Debian's fluidsynth, fluid-soundfont-gm, espeak-ng, vorbis-tools and python3-numpy
(tools/install-deps installs them).
"""

import argparse
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from audio import build, music, voices  # noqa: E402


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("names", nargs="*", help="only these files (by name, without .ogg)")
    ap.add_argument("--strict", action="store_true", help="exit 1 when a file could not be made")
    ap.add_argument("--jobs", type=int, help="renders at once (default: one per core)")
    args = ap.parse_args()
    started = time.monotonic()
    kinds = {"music": music.jobs, "voice": voices.jobs}
    wanted = set(args.names)
    jobs, errors = [], {}
    for kind, make in kinds.items():
        errors[kind] = []
        jobs += make(errors=errors[kind])
        if wanted:
            errors[kind] = [e for e in errors[kind] if e[0] in wanted]
    if wanted:
        jobs = [j for j in jobs if j.name in wanted]
    stale = sum(not build.fresh(j) for j in jobs)
    failed = build.build(jobs, args.jobs)
    failures = []
    for kind in kinds:
        of_kind = [f for f in failed if f[0] in {j.name for j in jobs if j.kind == kind}]
        build.report(kind, errors[kind] + of_kind,
                     sum(j.kind == kind for j in jobs) + len(errors[kind]))
        failures += errors[kind] + of_kind
    if stale - len(failed):
        print(f"audio: {stale - len(failed)} file(s) brought up to date in "
              f"{time.monotonic() - started:.1f} s")
    return 1 if failures and args.strict else 0


if __name__ == "__main__":
    sys.exit(main())
