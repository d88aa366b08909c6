// The wizard Yarsim: walks between turn markers in the seven rooms of his visits, talks when
// struck there, stands through the bell and lets the hero's weapons glance off.
#pragma once

#include "game/vars.hpp"
#include "game/villagers/villagers.hpp"

#include <span>

namespace game {

// A room he talks in, and the conversation he starts there.
struct WizardVisit {
    int room;
    int scene;
};
std::span<const WizardVisit> wizard_visits();

#define OWN_VARS(X)                                                                                \
    X(bool, triggered) /* talk lock, until alarm 0 */                                              \
    X(double, phspd)   /* the way he walked last, taken up after a stop */                         \
    X(double, flipped) /* his own facing, not the hero's */                                        \
    X(double, S_GRAVITY)                                                                           \
    X(double, S_MAX_V)
class obj_npc_yarsim : public par_npc {
public:
    static constexpr int number = 579;
    GLIMSTAR_VARS(par_npc, OWN_VARS);

    void create() override;
    void alarm_event(int n) override;
    void step() override;
    void draw() override;
};
#undef OWN_VARS

} // namespace game
