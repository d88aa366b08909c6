// The item types that other subsystems already name (the hero, weapons, the controller): their
// types and numbers. Their classes come with the items; until then they are Unbuilt.
#pragma once

#include "game/objects.hpp"

namespace game {

// What stands for no item: the use verb's empty choice, an enemy that leaves nothing.
class obj_none : public EventlessType<488> {};
class par_collectable : public UnbuiltType<489> {};
class obj_item_rope : public UnbuiltType<552> {}; // the thrown rope
class obj_bomb_radius : public UnbuiltType<558> {};
class obj_lifeup_cs : public UnbuiltType<601> {}; // the extra heart's animation

} // namespace game
