// The ways out that a fight opens: once the fight's prize is owned, the controller keeps the
// region's travel object present in its room, at a fixed point.
#pragma once

#include "game/globals.hpp"

#include <span>
#include <string_view>

namespace game {

struct KeptTravel {
    int room;
    Value Globals::*flag; // the prize; the travel object stands while it is owned
    std::string_view travel;
    double x = 0, y = 0;
};

std::span<const KeptTravel> kept_travels();

} // namespace game
