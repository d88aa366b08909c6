// The power glove's flash: a half-transparent white layer over the view for ten frames, during
// which the darkness of a dark room is switched off. The hero makes at most one at a time.
#pragma once

#include "engine/world/instance.hpp"

namespace game {

class obj_flash : public eng::Instance {
public:
    static constexpr int number = 594;

    double flash_timer = 10; // frames left

    void create() override;
    void step() override;
    void draw() override;
    void list_vars(std::map<std::string, eng::Value>& out) const override;
};

} // namespace game
