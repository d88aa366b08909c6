// The master gain as the mixers apply it: a boost above 1 is capped, and the boosted mix goes
// through a peak limiter, so that no gain a game asks for (the logo cheat asks 260, +48 dB)
// drives the output into harsh clipping.
#pragma once

namespace eng {

class MasterLimiter {
public:
    // The highest boost applied, +12 dB; a game asking for more gets this.
    static constexpr double max_boost = 4;
    // The limiter keeps every boosted sample within this share of full scale.
    static constexpr double ceiling = 0.9;

    explicit MasterLimiter(int rate = 44100);

    void set_gain(double gain);
    // The gain applied before limiting: the game's gain, capped.
    double applied_gain() const { return gain_; }
    // Whether samples must pass through process(): only a boost can go past full scale.
    bool active() const { return gain_ != 1; }
    // One sample of the mix as a share of full scale (-1 to 1, or beyond where voices summed
    // past it); returns it scaled, and limited when boosted.
    double process(double sample);

private:
    double gain_ = 1;
    double reduction_ = 1; // the limiter's present gain reduction, 1 for none
    double release_;       // share of the way back to no reduction per sample
};

} // namespace eng
