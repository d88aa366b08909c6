// The cheat codes: a watcher follows four verb sequences within one shared time window; god mode
// and the makers' logo toggle, the world and items codes work once per run. Hero mode refuses
// every code with a box that freezes the game until the jump verb.
#pragma once

#include "engine/world/instance.hpp"
#include "game/vars.hpp"

namespace game {

// Which verb a step of a code names.
enum class CheatVerb { up, down, left, right, attack, use };

#define OWN_VARS(X)                                                                                \
    X(double, h_ind)         /* god mode */                                                        \
    X(double, w_ind)         /* world */                                                           \
    X(double, u_ind)         /* items */                                                           \
    X(double, q_ind)         /* logo */                                                            \
    X(double, cheat_counter) /* frames left in the entry window; 0: none open */
class obj_cheat : public eng::Instance {
public:
    static constexpr int number = 614;

    GLIMSTAR_VARS(eng::Instance, OWN_VARS);

    void create() override;
    void step() override;
    void draw_gui() override;
};
#undef OWN_VARS

// The refusal in hero mode.
class obj_no_cheat : public eng::Instance {
public:
    static constexpr int number = 6;
    void create() override;
    void draw() override;
};

// Every region marker of the world map shown.
void cheat_world();
// Hearts, money, equipment and amounts at their maxima.
void cheat_items();

// The four codes, in the order they are tested.
struct CheatCode {
    double obj_cheat::*progress;
    int window; // frames the first step opens
    int steps;
    CheatVerb sequence[8];
};
// clang-format off
inline constexpr CheatCode cheat_codes[] = {
    {.progress = &obj_cheat::h_ind, .window = 120, .steps = 5,
     .sequence = {CheatVerb::up, CheatVerb::up, CheatVerb::down, CheatVerb::down, CheatVerb::attack}},
    {.progress = &obj_cheat::w_ind, .window = 120, .steps = 6,
     .sequence = {CheatVerb::left, CheatVerb::right, CheatVerb::left, CheatVerb::right, CheatVerb::use, CheatVerb::attack}},
    {.progress = &obj_cheat::u_ind, .window = 160, .steps = 8,
     .sequence = {CheatVerb::up, CheatVerb::down, CheatVerb::left, CheatVerb::right, CheatVerb::up, CheatVerb::down,
                  CheatVerb::attack, CheatVerb::use}},
    {.progress = &obj_cheat::q_ind, .window = 120, .steps = 6,
     .sequence = {CheatVerb::down, CheatVerb::up, CheatVerb::down, CheatVerb::up, CheatVerb::use, CheatVerb::use}},
};
// clang-format on

} // namespace game
