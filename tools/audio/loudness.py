"""Loudness as EBU R128 measures it (ITU-R BS.1770): K-weighting, 400 ms blocks a quarter apart,
an absolute gate at -70 LUFS and a relative gate 10 LU under the level of the blocks kept; and
the true peak, the wave's height between the samples too.

The renderer brings each file to its level with this, and the tests measure the decoded files
with it, so both read one number. A file is measured as the game plays it: the mixer puts a
mono voice on both speakers, 3 dB louder than one channel alone.
"""

import math

# The levels the files are brought to. The game plays music and voices at the same gain, and a
# scene's voice plays on over the room's music when the scene ends first.
MUSIC = -18.0          # LUFS
VOICE = MUSIC + 5.0    # speech sits clearly over the music
CEILING = 10 ** (-1 / 20)  # true peak: -1 dBFS leaves the encoder room to overshoot

BLOCK = 0.4          # seconds
HOP = 0.1            # seconds between block starts (75 % overlap)
ABSOLUTE_GATE = -70.0  # LUFS
RELATIVE_GATE = -10.0  # LU under the level of the blocks above the absolute gate
OFFSET = -0.691      # takes back what the K-weighting adds at 1 kHz
PAD = 2.0            # seconds of silence after the signal: the filters ring out into it


def k_filters(rate):
    """The two K-weighting biquads at rate, as ((b0, b1, b2), (1, a1, a2)) pairs: a high shelf
    of +4 dB around 1.7 kHz (the head's effect), then a high pass around 38 Hz. At 48 kHz these
    are the coefficients the standard tabulates; other rates take the same analog prototypes
    through the bilinear transform."""
    f0, gain_db, q = 1681.974450955533, 3.999843853973347, 0.7071752369554196
    k = math.tan(math.pi * f0 / rate)
    vh = 10 ** (gain_db / 20)
    vb = vh ** 0.4996667741545416
    a0 = 1 + k / q + k * k
    shelf = ((vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0,
             (vh - vb * k / q + k * k) / a0), (1.0, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0)
    f0, q = 38.13547087602444, 0.5003270373238773
    k = math.tan(math.pi * f0 / rate)
    a0 = 1 + k / q + k * k
    high_pass = (1.0, -2.0, 1.0), (1.0, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0)
    return shelf, high_pass


def _fast_size(n):
    """The least even length at or above n with no prime factor over 5: quick to transform."""
    best = 1 << max(1, (n - 1).bit_length())
    p5 = 1
    while p5 < best:
        p35 = p5
        while p35 < best:
            size = p35
            while size < n:
                size *= 2
            if size % 2 == 0:
                best = min(best, size)
            p35 *= 3
        p5 *= 5
    return best


def k_weight(x, rate):
    """x (n, channels) -> the K-weighted signal, PAD seconds longer. The biquads are applied as
    their frequency response over the padded length: the same as running them sample by sample,
    since what they still ring after the pad is far below the gate."""
    import numpy as np
    n = x.shape[0] + round(PAD * rate)
    size = _fast_size(n)
    z = np.exp(-1j * np.pi * np.arange(size // 2 + 1) / (size // 2))  # e^-jw at each bin
    h = np.ones_like(z)
    for b, a in k_filters(rate):
        h *= (b[0] + b[1] * z + b[2] * z * z) / (a[0] + a[1] * z + a[2] * z * z)
    return np.stack([np.fft.irfft(np.fft.rfft(c, size) * h, size)[:n] for c in x.T], axis=1)


def _columns(x):
    import numpy as np
    x = np.asarray(x, dtype=np.float64)
    return x[:, None] if x.ndim == 1 else x


def as_played(x):
    """(n,) or (n, channels) -> (n, channels) as the stereo mixer sounds it: a mono file on both
    speakers."""
    import numpy as np
    x = _columns(x)
    return np.repeat(x, 2, axis=1) if x.shape[1] == 1 else x


def block_powers(x, rate):
    """The mean square of each 400 ms block of the K-weighted signal, summed over channels."""
    import numpy as np
    x = _columns(x)
    y = k_weight(x, rate)[:x.shape[0]]
    block, hop = round(BLOCK * rate), round(HOP * rate)
    if y.shape[0] < block:
        return np.zeros(0)
    # running sums make every block's mean square one subtraction
    sums = np.vstack([np.zeros((1, y.shape[1])), np.cumsum(y * y, axis=0)])
    starts = np.arange(0, y.shape[0] - block + 1, hop)
    return ((sums[starts + block] - sums[starts]) / block).sum(axis=1)


def lufs(power):
    import numpy as np
    return OFFSET + 10 * np.log10(np.maximum(power, 1e-30))


def integrated(x, rate):
    """The integrated loudness of x (its channels as given) in LUFS; -inf when nothing is
    above the absolute gate."""
    powers = block_powers(x, rate)
    kept = powers[lufs(powers) > ABSOLUTE_GATE]
    if kept.size == 0:
        return float("-inf")
    relative = lufs(kept.mean()) + RELATIVE_GATE
    kept = kept[lufs(kept) > relative]
    return float(lufs(kept.mean()))


def played(x, rate):
    """The integrated loudness of a file as the game plays it."""
    return integrated(as_played(x), rate)


OVERSAMPLE = 4      # true peak: the peak between the samples, as a converter would draw it
TAPS = 12           # neighbours on each side that the interpolation weighs


def _between(x, f):
    """x (n,) at the points f of a sample past each sample: a windowed sinc over 2 * TAPS
    neighbours, sample m + j weighted by its distance j - f."""
    import numpy as np
    d = np.arange(2 * TAPS) - TAPS + f  # distance of the point from sample m + TAPS - q
    g = np.sinc(d) * (0.5 + 0.5 * np.cos(np.pi * d / (TAPS + 1)))
    return np.convolve(x, g)[TAPS:TAPS + x.shape[0]]


def peak_envelope(x):
    """(n, channels) -> (n,): the largest magnitude at each sample or on the way to the next,
    over the channels, as a converter draws the wave between the samples."""
    import numpy as np
    env = np.abs(x).max(axis=1)
    for p in range(1, OVERSAMPLE):
        for c in range(x.shape[1]):
            np.maximum(env, np.abs(_between(x[:, c], p / OVERSAMPLE)), out=env)
    return env


def true_peak(x):
    return float(peak_envelope(_columns(x)).max())


ATTACK = 0.002   # seconds: the limiter turns down this long before a peak
RELEASE = 20.0   # dB a second: how fast it gives the gain back


def limit(x, rate, ceiling, loop=False):
    """x with its true peaks held under ceiling by a look-ahead limiter: the gain falls in a
    straight line (in dB) over ATTACK before each peak and rises again at RELEASE, so it never
    steps. A loop is limited as it plays, its end running on into its start."""
    import numpy as np
    x = _columns(x)
    n = x.shape[0]
    if loop:
        wrapped = np.vstack([x[n - TAPS:], x, x[:TAPS]])
        env = peak_envelope(wrapped)[TAPS:TAPS + n]
    else:
        env = peak_envelope(x)
    need = np.minimum(0.0, 20 * np.log10(ceiling / np.maximum(env, 1e-12)))
    if need.min() >= 0.0:
        return x
    fall = -need.min() / max(1.0, ATTACK * rate)  # dB a sample: the deepest cut in ATTACK
    rise = RELEASE / rate
    # a loop's ramps run on across its join, as far as the deepest cut takes to fall or rise
    reach = min(n, math.ceil(-need.min() / rise) + math.ceil(ATTACK * rate) + 1) if loop else 0
    need = np.take(need, np.arange(-reach, n + reach), mode="wrap")
    at = np.arange(need.size, dtype=np.float64)
    # the gain at each sample is the least of every later need plus the fall back to it, and of
    # every earlier need plus the rise since: running minima of the needs tilted by each slope
    ahead = np.minimum.accumulate((need + fall * at)[::-1])[::-1] - fall * at
    behind = np.minimum.accumulate(need - rise * at) + rise * at
    gain = 10 ** (np.minimum(ahead, behind)[reach:reach + n] / 20)
    return x * gain[:, None]


def normalise(x, rate, target, ceiling, loop=False):
    """x brought to target LUFS as played, its true peak at most ceiling (a fraction of full
    scale): what stands over the ceiling is limited, and the level measured again."""
    y = _columns(x)
    for _ in range(6):
        level = played(y, rate)
        if not math.isfinite(level):
            raise ValueError("the render is silent")
        if abs(level - target) < 0.05:
            break
        y = limit(y * 10 ** ((target - level) / 20), rate, ceiling, loop)
    return y
