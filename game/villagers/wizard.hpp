// The wizard Yarsim: walks between turn markers in the seven rooms of his visits, talks when
// struck there, stands through the bell and lets the hero's weapons glance off.
#pragma once

#include "game/vars.hpp"
#include "game/villagers/talk.hpp"
#include "game/villagers/walk.hpp"

#include <span>

namespace game {

// A room he talks in, and the conversation he starts there.
struct WizardVisit {
    int room;
    int scene;
};
std::span<const WizardVisit> wizard_visits();

// A walker without a cycle (his row), with a pull of his own that tops out.
#define OWN_VARS(X)                                                                                \
    X(double, S_GRAVITY)                                                                           \
    X(double, S_MAX_V)
class obj_npc_yarsim : public par_walker, public Talker {
public:
    static constexpr int number = 579;
    GLIMSTAR_VARS(par_walker, OWN_VARS);

    void create() override;
    int conversation(const Globals& g, int room) override;
    void step() override;
    void draw() override;
};
#undef OWN_VARS

} // namespace game
