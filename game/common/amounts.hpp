// The carried amounts and their caps: money up to 999, each kind of ammunition and the lamp oil up
// to 99. Every gain goes through add_amount, which stops at the cap, so nothing ever reads or
// draws an amount above it (the controller's caps come a frame late for a gain made after its
// Step). Likewise the canteen's fills keep hero mode's dry canteen.
#pragma once

#include "game/globals.hpp"

#include <algorithm>
#include <limits>

namespace game {

using Amount = double Globals::*;

struct AmountCap {
    Amount amount;
    double cap;
};

inline constexpr AmountCap amount_caps[] = {
    {&Globals::rubie_amt, 999}, {&Globals::snowball_amt, 99}, {&Globals::firestone_amt, 99},
    {&Globals::rope_amt, 99},   {&Globals::bomb_amt, 99},     {&Globals::lampoil_amt, 99},
};

// The cap of a carried amount; none for any other global.
constexpr double amount_cap(Amount amount) {
    for (const AmountCap& c : amount_caps)
        if (c.amount == amount) return c.cap;
    return std::numeric_limits<double>::infinity();
}

// Raises an amount by value, to its cap at most.
inline void add_amount(Globals& g, Amount amount, double value) {
    g.*amount = std::min(g.*amount + value, amount_cap(amount));
}

// An amount filled to its cap, as the cheats give it.
inline void fill_amount(Globals& g, Amount amount) {
    g.*amount = amount_cap(amount);
}

// The canteen filled, unless hero mode keeps it dry (the controller's emptying comes a frame late
// for a fill made after its Step).
inline void fill_canteen(Globals& g) {
    if (!(g.hero_mode == true)) g.canteen_full = true;
}

} // namespace game
