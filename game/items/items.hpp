// The item types that other subsystems already name (the hero, weapons, enemies, the
// controller): their types and numbers. Their classes come with the items; until then they are
// Unbuilt.
#pragma once

#include "game/objects.hpp"

namespace game {

// What stands for no item: the use verb's empty choice, an enemy that leaves nothing.
class obj_none : public EventlessType<488> {};
class par_collectable : public UnbuiltType<489> {};
class obj_item_rope : public UnbuiltType<552> {}; // the thrown rope
class obj_bomb_radius : public UnbuiltType<558> {};
class obj_lifeup_cs : public UnbuiltType<601> {}; // the extra heart's animation

// What enemies leave where they die.
class obj_rubie_1 : public UnbuiltType<531> {};
class obj_rubie_5 : public UnbuiltType<532> {};
class obj_rubie_10 : public UnbuiltType<533> {};
class obj_collectable_snowball : public UnbuiltType<534> {};
class obj_collectable_firestone : public UnbuiltType<535> {};

// The thrown weapons and the bomb that enemies test for.
class obj_snowball : public UnbuiltType<553> {};
class obj_firestone_hurt_straight : public UnbuiltType<554> {};
class obj_firestone_hurt_up : public UnbuiltType<555> {};
class obj_firestone_hurt_down : public UnbuiltType<556> {};
class obj_item_bomb : public UnbuiltType<557> {};
class obj_book_of_velmora_throwable : public UnbuiltType<565> {};

} // namespace game
