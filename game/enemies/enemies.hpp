// The enemy families that other subsystems already name (weapons, keys, the controller): their
// types and numbers. Their classes come with the enemies; until then they are Unbuilt.
#pragma once

#include "game/objects.hpp"

namespace game {

class obj_enemy_destroyed : public UnbuiltType<146> {}; // the death puff
class par_enemy : public UnbuiltType<148> {};
class par_fire_enemy : public UnbuiltType<156> {};
class par_ice_enemy : public UnbuiltType<178> {};

// The wave spawners and their triggers.
class flying_enemy_spawn_parent : public UnbuiltType<111> {};
class enemy_spawn_trigger_a : public UnbuiltType<112> {};
class enemy_spawn_trigger_b : public UnbuiltType<113> {};
class enemy_spawn_trigger_c : public UnbuiltType<114> {};
class enemy_spawn_parent : public UnbuiltType<116> {};

} // namespace game
