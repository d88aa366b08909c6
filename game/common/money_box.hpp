// The box of a price not met: a good opens it when the hero cannot pay, and the hero's own item
// verbs when the rubies fall short. The world waits until the jump verb closes it.
#pragma once

#include "engine/world/instance.hpp"

namespace game {

class obj_not_enough_money : public eng::Instance {
public:
    static constexpr int number = 599;

    void create() override;
    void draw() override;
};

} // namespace game
