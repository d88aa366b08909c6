// What the throwers throw: the six aimed projectiles, which fly straight at the point where
// the hero stood when they were thrown, and the tuskards' two spears. The hero's shield stops
// them; the hero's body takes their blow.
#pragma once

#include "engine/world/instance.hpp"
#include "game/vars.hpp"

namespace game {

class par_enemy;

// Anything an enemy throws: told who threw it, right after its Create.
class Thrown : public eng::Instance {
public:
    virtual void thrown_by(const par_enemy& /*thrower*/) {}
};

// The axe, the boomerang, the coconut, the two rocks and the fire: one row each, alike but for
// their pictures (the engine draws each its own sprite).
class AimedProjectile : public Thrown {
public:
    static constexpr int number = -1; // one class for many rows

    void create() override;
    void step() override;
    void outside_view(int view) override;
};

// The spears, drawn mirrored by their facing.
#define OWN_VARS(X) X(double, flipped) /* the drawing's horizontal scale */
class Spear : public Thrown {
public:
    GLIMSTAR_VARS(Thrown, OWN_VARS);

    void step() override;
    void outside_view(int view) override;
    void draw() override;

protected:
    virtual void flight() {} // after the hero's tests, before the fade's
};
#undef OWN_VARS

// The standing tuskard's spear: level the way its thrower faces for 30 frames, then it drops.
#define OWN_VARS(X) X(bool, fall) /* dropping: vspeed gathers toward 4 */
class obj_spear : public Spear {
public:
    static constexpr int number = 174;

    GLIMSTAR_VARS(Spear, OWN_VARS);

    void create() override;
    void alarm_event(int n) override;

protected:
    void flight() override;
};
#undef OWN_VARS

// The walking tuskard's spear: straight at where the hero stood, facing the way it flies, or
// when it hangs (no hero to aim at) the way its thrower faced.
class obj_spear_walk : public Spear {
public:
    static constexpr int number = 175;

    void create() override;
    void thrown_by(const par_enemy& thrower) override;
};

} // namespace game
