// The fairies of the falls, who give a heart and then fill the canteen; and the ending's room,
// the princess and her gong.
#pragma once

#include "game/common/villagers.hpp"
#include "game/villagers/talk.hpp"

namespace game {

// The fairies fly by the engine's own speeds, through walls, and turn back outside the room.
// Struck, one hides the other and talks: the extra heart first, the canteen after; the hearts
// show after either.
#define OWN_VARS(X)                                                                                \
    X(bool, triggered)  /* talk lock, released by alarm 0 */                                       \
    X(double, flipped)  /* its own facing and sideways direction */                                \
    X(bool, descending) /* sinking toward the hero */                                              \
    X(bool, ascending)  /* rising toward the hero; wins over sinking */                            \
    X(bool, line_sight) /* the hero is level with it */
class npc_fairy : public par_npc, public Talker {
public:
    GLIMSTAR_VARS(par_npc, OWN_VARS);

    void create() override;
    int conversation(const Globals& g, int room) override;
    void alarm_event(int n) override;
    void step() override;
    void outside_room() override;

private:
    void talk_when_struck();
};
#undef OWN_VARS
template <int N> class fairy : public npc_fairy {
public:
    static constexpr int number = N;
};
using obj_npc_fairy_a = fairy<581>; // sets off to the right
using obj_npc_fairy_b = fairy<582>; // sets off to the left

// The princess cannot be talked to: the sword glances off her.
class obj_npc_ardwyn : public par_npc {
public:
    static constexpr int number = 587;

    void create() override;
    void step() override;
};

// The gong, never seen: struck once while the hero is there, it starts the ending.
#define OWN_VARS(X) X(bool, triggered) /* spent for the rest of the stay */
class obj_ardwyn_gong : public eng::Instance {
public:
    static constexpr int number = 586;
    GLIMSTAR_VARS(eng::Instance, OWN_VARS);

    void create() override;
    void step() override;
};
#undef OWN_VARS

} // namespace game
