// The hero's weapons glance off the shopkeeper and the wizard: one deflection sound and one spark
// at most, and the shots that fly are gone.
#pragma once

#include "engine/world/instance.hpp"

namespace game {

// Tries every weapon in its order; a shot counts when its first instance's origin lies within
// `reach` of the villager's on both axes, edges included; the blast counts by touch.
void bounce_weapons(const eng::Instance& villager, double reach);

} // namespace game
