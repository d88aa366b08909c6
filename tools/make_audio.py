#!/usr/bin/python3
"""Makes the game's streamed audio: the music loops (data/music/NAME.ogg) from the scores in
tools/music. Files whose sources have not changed are kept; the rest are rendered in parallel.
A missing program or a failed render is reported and the build goes on: the game plays a
missing file as silence.

Run: /usr/bin/python3 tools/make_audio.py [--strict] [--jobs N] [NAME ...]
Needs Debian's fluidsynth, fluid-soundfont-gm, vorbis-tools and python3-numpy
(tools/install-deps installs them).
"""

import argparse
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from audio import build, music  # noqa: E402


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("names", nargs="*", help="only these files (by name, without .ogg)")
    ap.add_argument("--strict", action="store_true", help="exit 1 when a file could not be made")
    ap.add_argument("--jobs", type=int, help="renders at once (default: one per core)")
    args = ap.parse_args()
    started = time.monotonic()
    errors = []
    jobs = music.jobs(errors=errors)
    if args.names:
        wanted = set(args.names)
        jobs = [j for j in jobs if j.name in wanted]
        errors = [e for e in errors if e[0] in wanted]
    stale = sum(not build.fresh(j) for j in jobs)
    failures = errors + build.build(jobs, args.jobs)
    build.report("music", failures, len(jobs) + len(errors))
    made = stale - (len(failures) - len(errors))
    if made:
        print(f"audio: {made} file(s) brought up to date in {time.monotonic() - started:.1f} s")
    return 1 if failures and args.strict else 0


if __name__ == "__main__":
    sys.exit(main())
