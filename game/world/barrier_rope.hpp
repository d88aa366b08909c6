// Two small room objects: the Wrenscar barrier, there only while the winged helmet is not yet
// owned when its room starts, and the practice rope, which gives a rope for every frame a sword
// swing touches it.
#pragma once

#include "engine/world/instance.hpp"
#include "game/globals.hpp"

namespace game {

// A solid (its parent is obj_solid), so it bars the hero's way while it stands.
class wrensk_wh_barrier : public eng::Instance {
public:
    static constexpr int number = 37;
    static constexpr Value Globals::*gone_once = &Globals::item_unlocked_winged_helmet;
    void create() override;
};

// No cap of its own: the controller brings rope_amt back to 99 once a frame.
class test_rope : public eng::Instance {
public:
    static constexpr int number = 551;
    void step() override;
};

} // namespace game
