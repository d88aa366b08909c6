#include "engine/audio/limiter.hpp"

#include <algorithm>
#include <cmath>

namespace eng {

MasterLimiter::MasterLimiter(int rate)
    // about 50 ms to recover from a peak: short enough to follow the music, long enough not to
    // ripple within a wave
    : release_(1 - std::exp(-1.0 / (0.05 * std::max(rate, 1)))) {}

void MasterLimiter::set_gain(double gain) {
    gain_ = std::isfinite(gain) ? std::clamp(gain, 0.0, max_boost) : 0;
    if (gain_ <= 1) reduction_ = 1;
}

double MasterLimiter::process(double sample) {
    const double v = sample * gain_;
    if (gain_ <= 1) return v;
    // Instant attack: a sample that would pass the ceiling lowers the gain before it sounds.
    const double level = std::fabs(v) * reduction_;
    if (level > ceiling) reduction_ = ceiling / std::fabs(v);
    const double out = v * reduction_;
    reduction_ += (1 - reduction_) * release_;
    return std::clamp(out, -ceiling, ceiling);
}

} // namespace eng
