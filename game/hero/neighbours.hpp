// What the hero reads of objects that other parts of the game build: the carried platforms.
#pragma once

#include "game/world/platforms.hpp"
