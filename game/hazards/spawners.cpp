#include "game/hazards/spawners.hpp"

#include "engine/core/numbers.hpp"
#include "engine/world/world.hpp"
#include "game/common/bosses.hpp"
#include "game/common/enemies.hpp"
#include "game/globals.hpp"
#include "game/hazards/hazards.hpp"

#include <algorithm>

namespace game {

namespace {

// clang-format off
constexpr SpawnerDesc spawners[] = {
    {.number = fire_spawner::number, .hazard_a = obj_fire_a::number, .hazard_b = obj_fire_b::number},
    {.number = fire_down_spawner::number, .hazard_a = obj_fire_left_a::number, .hazard_b = obj_fire_left_b::number},
    {.number = ice_spawner::number, .hazard_a = obj_icicle::number, .hazard_b = obj_icicle::number},
    {.number = rock_down_spawner::number, .hazard_a = obj_rock_a::number, .hazard_b = obj_rock_b::number},
    {.number = fire_down_ostrel_spawner::number, .first_clock = 240, .reload = 400, .hazard_a = obj_fire_a_ostrel::number},
    {.number = debris_spawner::number, .first_clock = 480, .reload = 500, .hazard_a = obj_debris_a::number, .hazard_b = obj_debris_b::number},
    {.number = rolling_rock_spawner::number, .hazard_a = obj_rolling_rock_a::number, .hazard_b = obj_rolling_rock_b::number},
    {.number = rolling_rock_spawner_left::number, .hazard_a = obj_rolling_rock_left_a::number, .hazard_b = obj_rolling_rock_left_b::number},
};
// clang-format on

constexpr double ostrel_fire_at = 300;

} // namespace

std::span<const SpawnerDesc> spawner_table() {
    return spawners;
}

const SpawnerDesc* find_spawner(int number) {
    const auto it = std::find_if(std::begin(spawners), std::end(spawners),
                                 [number](const SpawnerDesc& s) { return s.number == number; });
    return it != std::end(spawners) ? it : nullptr;
}

void obj_hazard_spawner::create() {
    desc_ = find_spawner(object_index);
    if (desc_) spawn_clock = desc_->first_clock;
}

void obj_hazard_spawner::count() {
    if (!desc_) return;
    if (!eng::eq(spawn_clock, 0)) spawn_clock -= 1;
    if (eng::eq(spawn_clock, 0)) spawn_clock = desc_->reload;
}

// Two fresh draws every frame, compared for equality: the clock is never 0 here, so A can come
// only in a cycle's last 30 frames and B in its last 60, each any number of times.
void obj_hazard_spawner::step() {
    count();
    if (!desc_) return;
    if (eng::eq(spawn_clock, eng::irandom(30)))
        eng::instance_create_depth(x, y, -300, desc_->hazard_a);
    if (eng::eq(spawn_clock, eng::irandom(60)))
        eng::instance_create_depth(x, y, -300, desc_->hazard_b);
}

void fire_down_ostrel_spawner::create() {
    // the fight has been won: nothing falls any more
    if (global().item_unlocked_crystal_of_vision == true) instance_destroy();
    obj_hazard_spawner::create();
}

// It ends in the frame the boss is gone and its puff is there, or once the crystal is owned.
void fire_down_ostrel_spawner::step() {
    count();
    if (eng::eq(spawn_clock, ostrel_fire_at))
        eng::instance_create_depth<obj_fire_a_ostrel>(x, y, -300);
    if (!eng::instance_exists<obj_ostrel_1>() && eng::instance_exists<obj_enemy_destroyed>())
        instance_destroy();
    if (global().item_unlocked_crystal_of_vision == true) instance_destroy();
}

} // namespace game
