"""The audio build: makes each job's Ogg Vorbis file unless its inputs are unchanged.

A job names its output, a key (a hash of everything the output depends on) and a render
function that returns stereo samples. Outputs whose key file matches are left alone; others
come from a cache shared by the checkouts on this machine, or are rendered, several at once.
"""

import hashlib
import os
import shutil
import subprocess
import sys
import tempfile
import time
import wave
from concurrent.futures import ProcessPoolExecutor
from dataclasses import dataclass, field

from . import loudness, ogg

RATE = 44100
QUALITY = 3  # oggenc -q: about 110 kbit/s for stereo
CACHE_DAYS = 14  # cached files unused this long are removed
RUN_ON = 4096  # frames of a loop's start encoded after its end, then trimmed off again
LEAD = 128     # frames of a loop's end encoded before its start: what the opening packets give
CODED_PEAK = 10 ** (-0.3 / 20)  # the most a decoded file may reach; the coder overshoots
LEVEL_SLACK = 0.2  # LU a decoded file may miss its level by
SHARED = ["build.py", "loudness.py", "ogg.py"]  # the modules every kind renders through
HERE = os.path.dirname(os.path.abspath(__file__))


@dataclass
class Job:
    kind: str            # "music" or "voice"; the kinds share the build
    name: str
    out: str             # the .ogg path
    key: str
    render: object       # picklable callable (tmpdir) -> (samples (n, channels) float, comments)
    needs: list = field(default_factory=list)  # programs and files, checked before rendering
    rate: int = RATE
    loop: bool = False   # played over and over: its end is encoded leading into its start
    level: float = None  # the loudness (LUFS, as played) it is brought to; None keeps it


def digest(*parts):
    h = hashlib.sha256()
    for p in parts:
        h.update(p if isinstance(p, bytes) else str(p).encode())
        h.update(b"\0")
    return h.hexdigest()


def source_digest(*paths):
    """A hash of source files (the tool's own code, so that a changed renderer renders anew)."""
    contents = []
    for path in sorted(paths):
        with open(path, "rb") as f:
            contents.append(f.read())
    return digest(*contents)


def code_digest(*modules):
    """The source digest of a kind's own modules and the ones all kinds share."""
    return source_digest(*(os.path.join(HERE, m) for m in sorted(set(SHARED) | set(modules))))


def cache_dir():
    base = os.environ.get("GLIMSTAR_AUDIO_CACHE")
    if base is None:
        base = os.path.join(os.environ.get("XDG_CACHE_HOME") or os.path.expanduser("~/.cache"),
                            "glimstar", "audio")
    return base or None  # an empty value turns the cache off


def _key_file(out):
    return os.path.join(os.path.dirname(out), "." + os.path.basename(out) + ".key")


def fresh(job):
    try:
        with open(_key_file(job.out)) as f:
            return f.read().strip() == job.key and os.path.isfile(job.out)
    except OSError:
        return False


def _publish(src, dst):
    """Copies src to dst so that no reader ever sees half a file."""
    os.makedirs(os.path.dirname(dst), exist_ok=True)
    tmp = f"{dst}.{os.getpid()}.tmp"
    shutil.copyfile(src, tmp)
    os.replace(tmp, dst)


def _mark(job):
    tmp = _key_file(job.out) + f".{os.getpid()}.tmp"
    with open(tmp, "w") as f:
        f.write(job.key + "\n")
    os.replace(tmp, _key_file(job.out))


def missing_needs(needs):
    return [n for n in needs if not (os.path.isfile(n) if os.sep in n else shutil.which(n))]


def write_wav16(path, samples, seed, rate=RATE):
    import numpy as np
    rng = np.random.default_rng(seed)
    # triangular dither of one step hides the rounding of quiet endings
    noise = (rng.random(samples.shape) - rng.random(samples.shape)) / 32768.0
    pcm = np.clip(np.round((samples + noise) * 32767.0), -32768, 32767).astype("<i2")
    with wave.open(path, "wb") as w:
        w.setnchannels(samples.shape[1])
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(pcm.tobytes())


def encode(samples, comments, out, seed=0, rate=RATE, loop=False):
    """Writes samples to out as Ogg Vorbis. A loop is encoded in its context, its end before
    its start and its start after its end, and the stream trimmed to the loop again: the coder,
    which sees a cliff at a stream's ends, leaves no step where the loop starts again."""
    import numpy as np
    if not loop:
        _oggenc(samples, comments, out, seed, rate)
        return
    frames = samples.shape[0]
    lead = LEAD
    with tempfile.TemporaryDirectory(prefix="glimstar-enc-") as tmp:
        coded = os.path.join(tmp, "loop.ogg")
        for _ in range(2):
            # the frames from lead before the loop to RUN_ON after it, of the loop played on
            context = np.take(samples, np.arange(-lead, frames + RUN_ON), axis=0, mode="wrap")
            _oggenc(context, comments, coded, seed, rate)
            with open(coded, "rb") as f:
                stream = ogg.Stream(f.read())
            if stream.opening() >= lead:
                break
            lead = stream.opening()  # the coder opened with shorter blocks than usual
        data = stream.trimmed(lead, frames)
    with open(out, "wb") as f:
        f.write(data)


def _oggenc(samples, comments, out, seed, rate):
    with tempfile.TemporaryDirectory(prefix="glimstar-enc-") as tmp:
        wav = os.path.join(tmp, "in.wav")
        write_wav16(wav, samples, seed, rate)
        args = ["oggenc", "-Q", "-q", str(QUALITY), "-o", out]
        for k, v in comments.items():
            args += ["-c", f"{k}={v}"]
        subprocess.run(args + [wav], check=True, capture_output=True)


def decode(path):
    """An Ogg Vorbis file -> (samples (n, channels) float, rate), as the game's decoder reads it."""
    import numpy as np
    with tempfile.TemporaryDirectory(prefix="glimstar-dec-") as tmp:
        wav = os.path.join(tmp, "out.wav")
        subprocess.run(["oggdec", "-Q", "-o", wav, path], check=True, capture_output=True)
        with wave.open(wav, "rb") as w:
            pcm = np.frombuffer(w.readframes(w.getnframes()), dtype="<i2")
            return pcm.reshape(-1, w.getnchannels()) / 32768.0, w.getframerate()


def encode_at_level(job, samples, comments, out):
    """Encodes samples brought to the job's level, and decodes the file again to check it as
    the game will play it: where the coder overshot the true peak past CODED_PEAK, the ceiling
    comes down by the overshoot; where its noise moved the loudness, the level aimed at moves
    the other way."""
    import numpy as np
    seed = int(job.key[:8], 16)
    if job.level is None:
        encode(samples, comments, out, seed=seed, rate=job.rate, loop=job.loop)
        return
    aim, ceiling = job.level, loudness.CEILING
    for _ in range(6):
        y = loudness.normalise(samples, job.rate, aim, ceiling, loop=job.loop)
        encode(y, comments, out, seed=seed, rate=job.rate, loop=job.loop)
        x = decode(out)[0]
        peak, level = float(np.max(np.abs(x))), loudness.played(x, job.rate)
        if peak <= CODED_PEAK and abs(level - job.level) <= LEVEL_SLACK:
            return
        if peak > CODED_PEAK:
            ceiling = min(ceiling, CODED_PEAK * loudness.true_peak(y) / peak) * 0.99
        aim += job.level - level
    raise ValueError(f"decoded, the file peaks at {peak:.3f} and plays at {level:.1f} LUFS")


def _run(job):
    """In a worker: renders and encodes one job; -> (name, error text or None)."""
    try:
        with tempfile.TemporaryDirectory(prefix=f"glimstar-{job.kind}-") as tmp:
            samples, comments = job.render(tmp)
            coded = os.path.join(tmp, "out.ogg")
            encode_at_level(job, samples, comments, coded)
            cache = cache_dir()
            if cache:
                try:
                    _publish(coded, os.path.join(cache, job.key + ".ogg"))
                except OSError:
                    pass  # a read-only cache only costs time
            _publish(coded, job.out)
            _mark(job)
        return job.name, None
    except subprocess.CalledProcessError as e:
        detail = (e.stderr or b"").decode(errors="replace").strip().splitlines()
        return job.name, f"{e.cmd[0]} failed" + (f": {detail[-1]}" if detail else "")
    except Exception as e:  # one bad piece must not stop the others
        return job.name, f"{type(e).__name__}: {e}"


def build(jobs, workers=None, log=print):
    """-> list of (name, error) for the jobs that could not be made."""
    failures = []
    todo = []
    cache = cache_dir()
    for job in jobs:
        if fresh(job):
            continue
        cached = os.path.join(cache, job.key + ".ogg") if cache else None
        if cached and os.path.isfile(cached):
            _publish(cached, job.out)
            _mark(job)
            os.utime(cached)
            continue
        lacking = missing_needs(job.needs)
        if lacking:
            failures.append((job.name, "missing " + ", ".join(lacking)))
            continue
        todo.append(job)
    if todo:
        log(f"audio: rendering {len(todo)} file(s)")
        workers = workers or min(len(todo), os.cpu_count() or 1)
        with ProcessPoolExecutor(max_workers=workers) as pool:
            for name, error in pool.map(_run, todo):
                if error:
                    failures.append((name, error))
    if cache and todo:
        prune(cache)
    return failures


def prune(cache):
    """Drops cached files no checkout has used for a while (old versions of changed pieces)."""
    limit = time.time() - CACHE_DAYS * 86400
    try:
        names = os.listdir(cache)
    except OSError:
        return
    for name in names:
        path = os.path.join(cache, name)
        try:
            if os.path.getmtime(path) < limit:
                os.remove(path)
        except OSError:
            pass


def report(kind, failures, total, stream=sys.stderr):
    """One line per cause, naming the files it struck."""
    if not failures:
        return
    print(f"{kind}: {len(failures)} of {total} file(s) could not be made; the game plays them "
          "as silence:", file=stream)
    causes = {}
    for name, error in failures:
        causes.setdefault(error, []).append(name)
    for error, names in causes.items():
        shown = ", ".join(names[:3]) + (f" and {len(names) - 3} more" if len(names) > 3 else "")
        hint = " (tools/install-deps installs them)" if error.startswith("missing ") else ""
        print(f"  {error}{hint}: {shown}", file=stream)
