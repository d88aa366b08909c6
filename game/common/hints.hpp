// The hint screen's advice: which of the hint table's rows (data/texts/hints.txt) fits the
// region the hero is in and how far the story has gone there.
#pragma once

#include "game/globals.hpp"

#include <string>

namespace game {

inline constexpr int hint_rows = 34;

// The key of a row in hints.txt: "hint_01" to "hint_34".
std::string hint_key(int row);

// The row for the region (in_world) and progress in g, or 0 where the tests pick none: a region
// outside 0 to 15, or an odd lantern in the Quibbard bazaar.
int hint_row(const Globals& g);

// Writes the row's text in the current language into hint_text; a lang outside 0 to 6, or no
// row, leaves it as it was.
void scr_hints(std::string& hint_text);

} // namespace game
