// The hero's weapon objects: the sword box laid every frame of a swing, the flying sword shot of
// the higher sword levels and the power-glove punch box. None of them does damage: what they
// touch tests for them and decides for itself.
#pragma once

#include "engine/world/instance.hpp"
#include "game/vars.hpp"

namespace game {

// Invisible; lives while the swing lasts. Its shape is mirrored by the facing.
class obj_player_attack : public eng::Instance {
public:
    static constexpr int number = 615;
    void step() override;
    void draw() override;
};

// Flies straight at 4 pixels a frame the way the hero faced when it was fired and vanishes at
// the first thing it meets or when it leaves the view.
#define OWN_VARS(X) X(double, flipped) /* its own facing, fixed at creation */
class obj_magic_sword_hurt : public eng::Instance {
public:
    static constexpr int number = 550;

    GLIMSTAR_VARS(eng::Instance, OWN_VARS);

    void create() override;
    void step() override;
    void outside_view(int view) override;
    void draw() override;
};
#undef OWN_VARS

// The punch box: gone at its first Step unless a sword swing runs.
class obj_player_power_glove_attack : public eng::Instance {
public:
    static constexpr int number = 564;
    void step() override;
    void draw() override;
};

} // namespace game
