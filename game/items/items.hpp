// The item types other subsystems name (the hero, weapons, targets, the controller): every item
// family's header, and what stands for no item.
#pragma once

#include "game/items/bomb.hpp"
#include "game/items/lifeup.hpp"
#include "game/items/pickups.hpp"
#include "game/items/quest_items.hpp"
#include "game/items/rope.hpp"
#include "game/items/spring.hpp"
#include "game/items/thrown.hpp"
#include "game/objects.hpp"

namespace game {

// What stands for no item: the use verb's empty choice, an enemy that leaves nothing.
class obj_none : public EventlessType<488> {};

} // namespace game
