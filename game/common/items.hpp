// The item types other subsystems name (the hero, weapons, targets, the controller): every item
// family's header, and what stands for no item.
#pragma once

#include "game/common/bomb.hpp"
#include "game/common/lifeup.hpp"
#include "game/common/pickups.hpp"
#include "game/common/quest_items.hpp"
#include "game/common/rope.hpp"
#include "game/common/spring.hpp"
#include "game/common/thrown.hpp"
#include "game/objects.hpp"

namespace game {

// What stands for no item: the use verb's empty choice, an enemy that leaves nothing.
class obj_none : public EventlessType<488> {};

} // namespace game
