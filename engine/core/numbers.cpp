/*
 * Compares, rounds, prints and draws numbers for the engine. The tolerant comparisons all rest on
 * eq, so for two finite numbers exactly one of lt, eq and gt holds. The draws share the generator
 * in the running context: each takes a waiting scripted number first and turns to generated bits
 * only when there is none. The order of draws therefore decides every result after a reseed.
 */
#include "engine/core/numbers.hpp"

#include "engine/core/context.hpp"
#include "engine/core/log.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace eng {

bool eq(double a, double b) {
    // The tolerance is absolute and its bound excluded: 1.0 and 1.000005 are equal, 1.0 and
    // 1.00002 are not. A NaN on either side gives false, so ne gives true.
    return std::fabs(a - b) < epsilon;
}
bool ne(double a, double b) {
    return !eq(a, b);
}
bool lt(double a, double b) {
    return a < b && !eq(a, b);
}
bool le(double a, double b) {
    return a < b || eq(a, b);
}
bool gt(double a, double b) {
    return a > b && !eq(a, b);
}
bool ge(double a, double b) {
    return a > b || eq(a, b);
}

double round(double v) {
    return std::nearbyint(v);
} // default FE_TONEAREST: half to even

double sign(double v) {
    return v > 0 ? 1.0 : (v < 0 ? -1.0 : 0.0);
}

double clamp(double v, double lo, double hi) {
    // A NaN fails both tests and comes back unchanged.
    return v < lo ? lo : (v > hi ? hi : v);
}

double floor(double v) {
    return std::floor(v);
}

double abs(double v) {
    return std::fabs(v);
}

std::string to_string(double v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "inf" : "-inf";
    char buf[64];
    if (v == std::floor(v) && std::fabs(v) < 1e15) {
        std::snprintf(buf, sizeof buf, "%.0f", v);
    } else {
        std::snprintf(buf, sizeof buf, "%.2f", v);
    }
    std::string s = buf;
    // Negative zero passes the whole-number test above and prints as "-0", so its sign is dropped
    // here.
    if (s == "-0") s = "0";
    return s;
}

namespace {
std::uint64_t splitmix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}
std::uint64_t rotl(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}
} // namespace

void Random::set_seed(std::uint64_t seed) {
    std::uint64_t x = seed;
    // One seed is stretched into four state words. The mixing step maps different counters to
    // different outputs, so at most one word can be zero; an all-zero state would make next_u64
    // return 0 forever.
    for (auto& s : s_)
        s = splitmix(x);
}

std::uint64_t Random::next_u64() {
    const std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
    // Taken before the exclusive-ors below change s_[1]; those depend on their order too, and
    // reordering them gives another sequence for the same seed.
    const std::uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 45);
    return result;
}

double Random::next_unit() {
    // The top 53 bits fill a double's precision exactly, so the largest result is 1 - 2^-53 and
    // 1.0 is never reached.
    return static_cast<double>(next_u64() >> 11) * 0x1.0p-53;
}

void Random::script(const std::vector<double>& values) {
    // Numbers already drawn are removed first, so the new ones follow those still waiting and
    // next_scripted_ can restart at 0.
    script_.erase(script_.begin(), script_.begin() + static_cast<std::ptrdiff_t>(next_scripted_));
    next_scripted_ = 0;
    script_.insert(script_.end(), values.begin(), values.end());
}

bool Random::take_scripted(double& out) {
    if (next_scripted_ >= script_.size()) return false;
    out = script_[next_scripted_++];
    return true;
}

namespace {

// A scripted draw the call could not give is reported and brought into [lo, hi] (and to a whole
// number for the whole-number draws), so no caller indexes past what it asked for.
double scripted_in_range(double v, double lo, double hi, bool whole, const std::string& call) {
    double fixed = std::isfinite(v) ? std::clamp(v, lo, hi) : lo;
    // Flooring follows the clamp: for irandom(3), a scripted 2.5 becomes 2 and 9 becomes 3, and
    // both differ from v and are reported.
    if (whole) fixed = std::clamp(std::floor(fixed), lo, hi);
    if (fixed != v)
        log_warn("random: scripted " + to_string(v) + " cannot come from " + call + "; " +
                 to_string(fixed) + " is returned");
    return fixed;
}

std::string call_text(const char* name, double a) {
    return std::string(name) + "(" + to_string(a) + ")";
}

} // namespace

double irandom(double n) {
    // The tolerance lets a limit just under a whole number count as that number: 2.999999 gives 3.
    const double whole = std::floor(n + epsilon);
    if (double v = 0; ctx().random.take_scripted(v))
        return scripted_in_range(v, 0, std::max(whole, 0.0), true, call_text("irandom", n));
    if (whole <= 0) return 0;
    const auto span = static_cast<std::uint64_t>(whole) + 1;
    return static_cast<double>(ctx().random.next_u64() % span);
}

double random(double n) {
    if (double v = 0; ctx().random.take_scripted(v))
        return scripted_in_range(v, std::min(n, 0.0), std::max(n, 0.0), false,
                                 call_text("random", n));
    return ctx().random.next_unit() * n;
}

double irandom_range(double a, double b) {
    if (b < a) std::swap(a, b);
    if (double v = 0; ctx().random.take_scripted(v))
        return scripted_in_range(v, std::floor(a), std::floor(b), true,
                                 "irandom_range(" + to_string(a) + ", " + to_string(b) + ")");
    // The script is empty by now, so irandom generates its offset. For -1.5 and 2.2 the floors are
    // -2 and 2, the offset is 0 to 4 and the result -2 to 2.
    return std::floor(a) + irandom(std::floor(b) - std::floor(a));
}

void random_set_seed(std::uint64_t seed) {
    ctx().random.set_seed(seed);
}

} // namespace eng
