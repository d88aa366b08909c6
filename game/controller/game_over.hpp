// Game over: the screen that asks whether to continue, and the clock square that darkens each
// digit of its countdown. The controller marks game over when health runs out and shows the
// screen once the hero and its death puff are gone; the jump verb continues in the room of the
// death, and a count run out (or, in classic mode, no continue left) returns to the world map.
#pragma once

#include "engine/world/instance.hpp"

namespace game {

class obj_game_over : public eng::Instance {
public:
    static constexpr int number = 596;

    double countdown = 5; // the digit shown
    bool attack = false;  // the player chose to continue (not the hero's global of that name)
    double goClock = 360; // frames left to decide

    void create() override;
    void alarm_event(int n) override;
    void draw() override; // all of the screen's logic runs here, once per frame
    void list_vars(std::map<std::string, eng::Value>& out) const override;
};

// A black square over the countdown digit that grows opaque during its second.
class obj_goclock : public eng::Instance {
public:
    static constexpr int number = 597;

    double a = 0;      // alpha of the square
    double clock = 60; // frames left to live

    void create() override;
    void step() override;
    void draw() override;
    void list_vars(std::map<std::string, eng::Value>& out) const override;
};

// What every return to the world map outside a door resets: the map cursor on the region's
// place, full health, three continues and the story latches that a visit may have spent.
void return_to_map_values();

} // namespace game
