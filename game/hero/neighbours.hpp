// What the hero reads of objects that other parts of the game build: the moving platforms'
// fields. Their behaviour lives with them; only the shape the hero relies on is fixed here.
#pragma once

#include "engine/world/instance.hpp"
#include "game/objects.hpp"

namespace game {

// Parent of the moving platforms and rafts; ground seen from above for every mover.
class par_moving_platform : public eng::Instance {
public:
    static constexpr int number = 17;

    double hspd = 0;                  // pixels per frame, 1 when moving right
    bool touching_slope = false;      // the platform rides a slope
    bool touching_slope_left = false; // a slope piece beside its left side (rafts only)
    bool touching_slope_right = false;

    // The fields the riding hero reads, together.
    struct Ride {
        double hspd = 0;
        bool touching_slope = false, touching_slope_left = false, touching_slope_right = false;
    };
    Ride ride() const { return {hspd, touching_slope, touching_slope_left, touching_slope_right}; }

    void list_vars(std::map<std::string, eng::Value>& out) const override {
        out["hspd"] = hspd;
        out["touching_slope"] = touching_slope;
        out["touching_slope_left"] = touching_slope_left;
        out["touching_slope_right"] = touching_slope_right;
    }
};

// The carried platform of the rooms; its class comes with the platforms.
class obj_moving_platform : public UnbuiltType<18> {};

} // namespace game
