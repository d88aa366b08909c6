// Game over: the screen that asks whether to continue, and the clock square that darkens each
// digit of its countdown. The controller marks game over when health runs out and shows the
// screen once the hero and its death puff are gone; the jump verb continues in the room of the
// death, and a count run out (or, in classic mode, no continue left) returns to the world map.
#pragma once

#include "engine/world/instance.hpp"
#include "game/vars.hpp"

namespace game {

#define OWN_VARS(X)                                                                                \
    X(double, countdown) /* the digit shown */                                                     \
    X(bool, attack)      /* the player chose to continue (not the hero's global of that name) */   \
    X(double, goClock)   /* frames left to decide */
class obj_game_over : public eng::Instance {
public:
    static constexpr int number = 596;

    GLIMSTAR_VARS(eng::Instance, OWN_VARS);

    void create() override;
    void alarm_event(int n) override;
    void draw() override; // all of the screen's logic runs here, once per frame
};
#undef OWN_VARS

// A black square over the countdown digit that grows opaque during its second.
#define OWN_VARS(X)                                                                                \
    X(double, a)     /* counts up 0.03 a Draw, as the design's fading square did */                \
    X(double, clock) /* frames left to live */
class obj_goclock : public eng::Instance {
public:
    static constexpr int number = 597;

    GLIMSTAR_VARS(eng::Instance, OWN_VARS);

    void create() override;
    void step() override;
    void draw() override;
};
#undef OWN_VARS

// What every return to the world map outside a door resets: the map cursor on the region's
// place, full health, three continues and the story latches that a visit may have spent.
void return_to_map_values();

} // namespace game
