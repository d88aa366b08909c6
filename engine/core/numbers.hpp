// Number rules of the runner: tolerant comparisons, rounding half to even, a seedable generator.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace eng {

// Values this close compare as equal everywhere in the runner.
inline constexpr double epsilon = 0.00001;

bool eq(double a, double b);
bool ne(double a, double b);
bool lt(double a, double b);
bool le(double a, double b);
bool gt(double a, double b);
bool ge(double a, double b);

// Exact halves go to the even neighbour: round(0.5) == 0, round(1.5) == 2, round(-2.5) == -2.
double round(double v);
double sign(double v);
double clamp(double v, double lo, double hi);
double floor(double v);
double abs(double v);
// Whole numbers print without a decimal point; others with up to two decimals, as the runner's
// string() does.
std::string to_string(double v);

// splitmix64/xoshiro-style generator; one per runner so replays never depend on earlier runs.
// A script of numbers can stand before it: the draws return those first, in order, then the
// generator's own (a test states the draws it needs).
class Random {
public:
    explicit Random(std::uint64_t seed = 1) { set_seed(seed); }
    // Reseeds the generator; a script still waiting keeps its place before it.
    void set_seed(std::uint64_t seed);
    std::uint64_t next_u64();
    double next_unit(); // [0, 1)

    // Appends numbers for the next draws to return.
    void script(const std::vector<double>& values);
    std::size_t scripted_left() const { return script_.size() - next_scripted_; }
    // The next scripted number, or false when the script is used up.
    bool take_scripted(double& out);

private:
    std::uint64_t s_[4]{};
    std::vector<double> script_;
    std::size_t next_scripted_ = 0;
};

// Draw from the current runner's generator. A scripted number is returned as the draw itself;
// one the call could never give (2.5 or 9 from irandom(3)) is reported and brought into range.
double irandom(double n);                 // whole number 0..n inclusive
double random(double n);                  // real in [0, n)
double irandom_range(double a, double b); // whole number from a to b inclusive
void random_set_seed(std::uint64_t seed);

} // namespace eng
