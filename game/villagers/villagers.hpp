// The villager types that other subsystems already name (weapons, the controller): their types
// and numbers. Their classes come with the villagers; until then they are Unbuilt.
#pragma once

#include "game/objects.hpp"

namespace game {

class par_npc : public UnbuiltType<300> {};
class obj_npc_jorla : public UnbuiltType<568> {};        // answers the straight firestone himself
class obj_dovrin_chains : public UnbuiltType<585> {};    // the blacksmith's chains
class obj_ardwyn_gong : public UnbuiltType<586> {};      // the princess's gong
class obj_hint_screen : public UnbuiltType<125> {};      // the hint verb's screen, made by the hero
class obj_not_enough_money : public UnbuiltType<599> {}; // the box of a price not met

} // namespace game
