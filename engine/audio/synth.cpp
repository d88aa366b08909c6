/*
 * Turns a sound's description into mono samples. The length is settled first; a jingle is then
 * rendered note by note, while tones, sweeps and noise share one loop. Both paths multiply a raw
 * value in -1..1 by the peak level and the fade envelope before rounding it to 16 bits.
 */
#include "engine/audio/synth.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace eng {

namespace {

// One period of a wave at phase p in [0, 1), in [-1, 1].
double wave_at(Wave w, double p) {
    switch (w) {
    case Wave::Sine:
        return std::sin(2 * std::numbers::pi * p);
    case Wave::Square:
        return p < 0.5 ? 1.0 : -1.0;
    case Wave::Triangle:
        return p < 0.5 ? 4 * p - 1 : 3 - 4 * p;
    case Wave::Saw:
        return 2 * p - 1;
    }
    return 0;
}

// Linear fade-in over attack samples and fade-out over release samples, inside a span of n.
double envelope(std::size_t i, std::size_t n, double attack, double release) {
    // With an attack the first sample has gain 0; the last sample still has left = 1, so a release
    // ends just above zero. Where both fades overlap, the smaller gain wins.
    double t = static_cast<double>(i);
    double left = static_cast<double>(n - i);
    double g = 1;
    if (attack > 0 && t < attack) g = std::min(g, t / attack);
    if (release > 0 && left < release) g = std::min(g, left / release);
    return g;
}

std::int16_t to_sample(double v) {
    return static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0, 1.0) * 32767.0));
}

// Keeps fades from eating a short sound whole: together they take at most its length.
void fit_fades(double& attack, double& release, double n) {
    if (attack + release > n && attack + release > 0) {
        // Attack 100 and release 300 in 200 samples give k = 0.5, so the fades become 50 and 150.
        double k = n / (attack + release);
        attack *= k;
        release *= k;
    }
}

} // namespace

Pcm synthesize(const SoundDesc& d, int rate) {
    Pcm pcm;
    pcm.rate = rate;
    if (d.kind == SoundKind::File) return pcm;
    const auto n = static_cast<std::size_t>(std::llround(d.dur * rate));
    pcm.samples.assign(n, 0);
    if (d.kind == SoundKind::Silence || n == 0) return pcm;

    const double per_ms = rate / 1000.0;
    double attack = d.attack_ms * per_ms;
    double release_default = d.kind == SoundKind::Noise ? static_cast<double>(n) : 30 * per_ms;
    double release = d.release_ms < 0 ? release_default : d.release_ms * per_ms;

    if (d.kind == SoundKind::Jingle) {
        const std::size_t count = std::max<std::size_t>(d.notes.size(), 1);
        for (std::size_t k = 0; k < d.notes.size(); ++k) {
            // Bounds come from the total, so the notes fill n without gaps: 10 samples and three
            // notes give 0-3, 3-6 and 6-10.
            std::size_t from = n * k / count, to = n * (k + 1) / count;
            std::size_t len = to - from;
            // Copies, since fit_fades changes its arguments and the next note needs the unscaled
            // fades.
            double a = attack, r = release;
            fit_fades(a, r, static_cast<double>(len));
            double phase = 0;
            for (std::size_t i = 0; i < len; ++i) {
                double v = d.notes[k] > 0 ? wave_at(d.wave, phase) : 0;
                pcm.samples[from + i] = to_sample(v * d.vol * envelope(i, len, a, r));
                phase += d.notes[k] / rate;
                phase -= std::floor(phase);
            }
        }
        return pcm;
    }

    fit_fades(attack, release, static_cast<double>(n));
    double phase = 0;
    // Noise: xorshift seeded by the sound number, held for rate/freq samples (freq 0: white).
    std::uint32_t state = 0x9E3779B9u ^ static_cast<std::uint32_t>(d.number * 2654435761u);
    // Xorshift never leaves zero.
    if (state == 0) state = 1;
    // Starting at 1 makes the first sample draw a value. At 6000 Hz and rate 44100 a new one
    // follows about every 7.35 samples.
    double held = 0, hold_phase = 1;
    for (std::size_t i = 0; i < n; ++i) {
        double v = 0;
        if (d.kind == SoundKind::Noise) {
            hold_phase += d.freq > 0 ? d.freq / rate : 1;
            if (hold_phase >= 1) {
                hold_phase -= std::floor(hold_phase);
                state ^= state << 13;
                state ^= state >> 17;
                state ^= state << 5;
                held = static_cast<double>(state) / 2147483647.5 - 1;
            }
            v = held;
        } else {
            v = wave_at(d.wave, phase);
            double hz = d.freq;
            if (d.kind == SoundKind::Sweep)
                hz =
                    d.freq + (d.freq_to - d.freq) * static_cast<double>(i) / static_cast<double>(n);
            // Adding up the phase keeps the wave continuous while a sweep changes its pitch.
            phase += hz / rate;
            phase -= std::floor(phase);
        }
        pcm.samples[i] = to_sample(v * d.vol * envelope(i, n, attack, release));
    }
    return pcm;
}

} // namespace eng
