// One-shot sparks: each plays its sprite once and removes itself. Creators choose the place,
// the depth and the sound.
#pragma once

#include "engine/world/instance.hpp"

namespace game {

// The hit spark, where something was hurt.
class obj_hurt : public eng::Instance {
public:
    static constexpr int number = 147;
    void create() override;
    void animation_end() override;
};

// The deflection spark, where a blow or a projectile was blocked.
class obj_block_fx : public eng::Instance {
public:
    static constexpr int number = 592;
    void create() override;
    void animation_end() override;
};

} // namespace game
