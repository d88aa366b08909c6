// What follows the fights: the scenes the controller starts in the rooms of a fight, and the ways
// out that a fight opens (once its prize is owned, the region's travel object stays present in its
// room, at a fixed point).
#pragma once

#include "game/globals.hpp"

#include <span>
#include <string_view>

namespace game {

// What a room adds to the standard watch.
enum class FollowUpExtra {
    none,
    helmet,        // the winged helmet where the first brassgar last stood, before the closing
    quibbard_dead, // the closing sets quibbard_2_dead
    brassgar_dead, // the closing sets brassgar_2_dead
    morvak_entry,  // the latch is cleared once per visit
};

// A room watched by the standard rule: the fight's opening scene while its boss stands and the
// flag is unset, the closing once the boss is gone. Fortress 42, quolmar 62 and ashmere 21 have
// rules of their own.
struct FollowUp {
    int room;
    Value Globals::*flag; // the block acts while it is false
    int boss;
    std::string_view opening, closing;
    FollowUpExtra extra = FollowUpExtra::none;
};

std::span<const FollowUp> followup_table();

struct KeptTravel {
    int room;
    Value Globals::*flag; // the prize; the travel object stands while it is owned
    std::string_view travel;
    double x = 0, y = 0;
};

std::span<const KeptTravel> kept_travels();

} // namespace game
